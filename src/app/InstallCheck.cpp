/*
 * Collects what the running program finds of its plugins, icons, menu entry and own modules into a
 * plain-text report. Two lists grow side by side: one tells the findings, with "-" for nothing
 * found, the other names what is missing. A lack does not end the run, so the later checks are
 * still made. At the end the missing entries are added to the text, and the report counts as good
 * only when there are none. The application object has to exist first, since its path and platform
 * name are read here.
 */
#include "app/InstallCheck.h"

#include "remote/RemoteService.h"
#include "remote/RemoteShow.h"
#include "scripture/Scripture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QStringList>

InstallReport CheckInstall()
{
    QStringList lines;
    QStringList missing;
    lines << QStringLiteral("Program: %1 (Vesperon %2, Qt %3)")
                 .arg(QCoreApplication::applicationFilePath(),
                      QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()));
    lines << QStringLiteral("Qt plugins: %1").arg(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    lines << QStringLiteral("Platform: %1").arg(QGuiApplication::platformName());

    const QStringList drivers = QSqlDatabase::drivers();
    lines << QStringLiteral("SQL drivers: %1").arg(drivers.join(QLatin1Char(' ')));
    // Just this driver is required; the others are listed for information.
    if (!drivers.contains(QLatin1String("QSQLITE"))) {
        missing << QStringLiteral("the SQLite driver (package libqt6sql6-sqlite)");
    }

    QStringList formats;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        formats << QString::fromLatin1(format);
    }
    lines << QStringLiteral("Image formats: %1").arg(formats.join(QLatin1Char(' ')));
    if (!formats.contains(QLatin1String("svg"))) {
        missing << QStringLiteral("the SVG image format (package libqt6svg6)");
    }

    // The icon and the menu entry as the desktop finds them: in the XDG
    // data folders.
    const QString icon =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("icons/hicolor/scalable/apps/vesperon.svg"));
    const QString png =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("icons/hicolor/48x48/apps/vesperon.png"));
    lines << QStringLiteral("Icon: %1").arg(icon.isEmpty() ? QStringLiteral("-") : icon);
    lines << QStringLiteral("Icon 48x48: %1").arg(png.isEmpty() ? QStringLiteral("-") : png);
    // Being found is not enough: the picture must also decode. Without the SVG format an existing
    // icon therefore counts as missing too, so one lack can give two entries.
    if (icon.isEmpty() || QImage(icon).isNull()) {
        missing << QStringLiteral("the icon hicolor/scalable/apps/vesperon.svg");
    }
    // An unreadable file gives a null image of size 0x0, so one comparison catches both a broken
    // picture and a wrong size such as 64x64.
    if (png.isEmpty() || QImage(png).size() != QSize(48, 48)) {
        missing << QStringLiteral("the icon hicolor/48x48/apps/vesperon.png");
    }
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                                 QStringLiteral("vesperon.desktop"));
    lines << QStringLiteral("Menu entry: %1").arg(entry.isEmpty() ? QStringLiteral("-") : entry);
    if (entry.isEmpty()) {
        missing << QStringLiteral("the menu entry vesperon.desktop");
    }

    // The program's own modules, loaded as the program loads them; the
    // remote server is made (and not switched on).
    QString reason;
    // Answers with default values, so the service can be made with no real show behind it.
    struct NoShow final : RemoteShow
    {
        RemoteState state() const override { return {}; }
        Outcome run(const RemoteCommand &) override { return {}; }
    } noShow;
    if (CreateRemoteService(noShow, &reason)) {
        lines << QStringLiteral("Remote server module: loaded");
    } else {
        lines << QStringLiteral("Remote server module: -");
        missing << QStringLiteral("the remote server module (%1)").arg(reason);
    }
    // Assigned anew, so no text from the remote check is carried over; empty means the module is
    // available.
    reason = Scripture::unavailable();
    lines << QStringLiteral("Bible texts module: %1")
                 .arg(reason.isEmpty() ? QStringLiteral("loaded") : QStringLiteral("-"));
    if (!reason.isEmpty()) {
        missing << QStringLiteral("the Bible texts module (%1)").arg(reason);
    } else {
        QStringList bibles;
        for (const Scripture::Bible &b : Scripture::installedBibles()) {
            bibles << b.name;
        }
        lines << QStringLiteral("Bible translations: %1")
                     .arg(bibles.isEmpty() ? QStringLiteral("-") : bibles.join(QLatin1Char(' ')));
        // Reached only when the module is loaded: without it a single entry names the module, and
        // no second one asks for a translation.
        if (bibles.isEmpty()) {
            missing << QStringLiteral("a Bible translation (one of the packages %1)")
                           .arg(Scripture::biblePackages(QStringLiteral(", ")));
        }
    }

    for (const QString &m : missing) {
        lines << QStringLiteral("missing: %1").arg(m);
    }
    // The join puts newlines between the lines only, so the last line gets its own here.
    return InstallReport{lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), missing.isEmpty()};
}
