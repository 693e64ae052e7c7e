#pragma once

#include <QString>
#include <QStringList>

// The options of vesperon's command line. Without a batch option the window
// opens; with one, the job runs headless and the program exits.
struct CommandLine
{
    QString connect; // --connect TEXT
    bool hasSchedule = false;
    int schedule = 0;         // --schedule ID
    bool debugShowGo = false; // --debug-show-go
    bool altHeading = false;  // --alt-heading
    QString renderFolder;     // --render DIR
    int renderWidth = 1920;   // --size WxH
    int renderHeight = 1080;
    QString exportPlayer; // --export-player FILE
    QString importPlayer; // --import-player FILE: shows this file instead of a schedule

    bool render() const { return !renderFolder.isEmpty(); }
    bool exportsPlayer() const { return !exportPlayer.isEmpty(); }
    bool importsPlayer() const { return !importPlayer.isEmpty(); }
    bool isBatch() const { return debugShowGo || render() || exportsPlayer(); }
};

// Parses arguments (the program name first). On a fault returns false with a
// one-line message in error; --help and --version answer through error too,
// with helpOrVersion set.
bool parseCommandLine(const QStringList &arguments, CommandLine &out, QString &error,
                      bool *helpOrVersion = nullptr);
