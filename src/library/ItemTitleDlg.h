#pragma once

#include <QDialog>

class QLineEdit;

// "Title for Item": asks for the title of a new item. It starts empty; the
// caller reads the title after OK.
class CItemTitleDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("edit1007", "button1").
    enum class Control
    {
        Ok = 1,
        Cancel = 2,
        TitleEdit = 1007,
    };

    explicit CItemTitleDlg(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // The title exactly as typed.
    QString title() const;

private:
    QLineEdit *m_edit;
};
