#pragma once

#include <QString>

class QWidget;

// The file dialogs of the main window's commands, run through the prompter so
// that tests can answer them. An empty result is Cancel.
struct FileDialogRequest
{
    QString title;
    bool save = false;
    QString filter;   // e.g. "VX Player files (*.vxp)"; empty: all files
    QString suffix;   // added to a saved name that has none
    QString proposed; // the name offered first
};

// Asks for a file. When saving over an existing file, asks "... already
// exists. Do you want to replace it?" (default No); any answer but Yes opens
// the dialog again, so that another name can be chosen or the save cancelled.
QString AskForFile(QWidget *parent, const FileDialogRequest &request);
