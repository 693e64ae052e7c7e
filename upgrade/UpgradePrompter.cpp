#include "UpgradePrompter.h"

#include <QDialog>
#include <cstdio>

void CStdoutPrompter::message(const QString &text)
{
    // Database texts may carry line breaks of their own; keep one message a line.
    QString line = text.trimmed();
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int CStdoutPrompter::exec(QDialog &)
{
    return QDialog::Rejected;
}
