#pragma once

#include <QDialog>

class QLineEdit;

// "Schedule Name": one edit for a schedule's name. The caller presets the
// name and reads it back after OK.
class CScheduleNameDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CScheduleNameDlg(QWidget *parent = nullptr);

    void setName(const QString &name);
    // The name as edited; read it after OK.
    QString name() const;

private:
    QLineEdit *m_edit;
};
