#include "LibraryBackup.h"

#include <QFile>
#include <QFileInfo>

QString LibraryBackup::freeName(const QString &libraryPath, const QDateTime &when)
{
    const QString base =
        libraryPath + QStringLiteral(".bak-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = base + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

bool LibraryBackup::copyFile(const QString &from, const QString &to, QString *reason)
{
    QFile source(from);
    if (source.copy(to)) {
        return true;
    }
    if (reason) {
        *reason = source.errorString();
    }
    return false;
}
