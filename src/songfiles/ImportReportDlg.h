#pragma once

#include <QDialog>

// The report of a song import: every file's line in a scrolling text, and
// "Copy report" to keep it, since a long import is worth reading at leisure.
class CImportReportDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CImportReportDlg(const QString &report, QWidget *parent = nullptr);

private:
    QString m_report;
};
