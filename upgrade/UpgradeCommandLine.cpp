/*
 * Turns the program's arguments into a connect text and a headless flag, or into a text to print.
 * Faults, help and version all return false with the text in error; helpOrVersion tells an answer
 * the user asked for from a fault. The output structure is filled only on success, so on false it
 * still holds what the caller put there.
 */
#include "UpgradeCommandLine.h"

#include "AboutDlg.h"

#include <QCommandLineParser>
#include <QCoreApplication>

bool parseUpgradeCommandLine(const QStringList &arguments, UpgradeCommandLine &out, QString &error,
                             bool &helpOrVersion)
{
    helpOrVersion = false;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "UpgradeCommandLine",
        "VXupgrade brings an older Vesperon library up to the current schema."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("UpgradeCommandLine", "Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("UpgradeCommandLine", "Show the version."));
    const QCommandLineOption connect(
        QStringLiteral("connect"),
        QCoreApplication::translate(
            "UpgradeCommandLine",
            "Library to upgrade: \"SQLITE;<file>\", \"ODBC;DSN=<name>\" or "
            "\"PSQL;host=<server>;port=<port>;dbname=<database>;user=<name>\"."),
        QStringLiteral("TEXT"));
    const QCommandLineOption upgrade(
        QStringLiteral("upgrade"),
        QCoreApplication::translate("UpgradeCommandLine",
                                    "Run Upgrade without a window, print its messages and exit."));
    parser.addOptions({help, version, connect, upgrade});

    // parse() only reports a fault, where process() would print it and end the program. An unknown
    // option is therefore refused even beside --help.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // Checked before the version and stray arguments, so --help wins over both.
    if (parser.isSet(help)) {
        // Parsed before the application object exists, which would name the program.
        error = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                          QStringLiteral("vxupgrade")) +
                QCoreApplication::translate(
                    "UpgradeCommandLine",
                    "\nExit codes of --upgrade: 0 upgraded, 1 bad option, 2 the library "
                    "could not be opened, 3 nothing to do (already upgraded), 4 the "
                    "backup copy failed and nothing was changed, 5 an error stopped "
                    "the upgrade (run it again to finish it).\n");
        helpOrVersion = true;
        return false;
    }
    if (parser.isSet(version)) {
        error = CAboutDlg::versionText();
        helpOrVersion = true;
        return false;
    }
    // There is no bare file argument: "vxupgrade my.db" ends here with "Unexpected argument:
    // my.db".
    if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("UpgradeCommandLine", "Unexpected argument: %1")
                    .arg(parser.positionalArguments().first());
        return false;
    }
    // Without --connect the value is empty, the same as for an empty text given with it.
    out.connect = parser.value(connect);
    out.upgrade = parser.isSet(upgrade);
    return true;
}
