#pragma once

#include "app/CommandRouter.h"

#include <QString>
#include <functional>

class CVesperonDoc;
class QObject;
class QWidget;

// The document's commands: the handlers run their dialogs here and leave
// every decision and write to the document.
struct DocumentCommandContext
{
    CVesperonDoc *doc = nullptr;
    QWidget *parent = nullptr;
    std::function<bool()> showRunning;
    // Starts the show in the view (its Go command).
    std::function<void()> showGo;
    // Calls changed whenever the show starts, stops or moves on, for as
    // long as receiver lives.
    std::function<void(QObject *receiver, std::function<void()> changed)> followShow;
    // A library item was saved: a running show that holds it follows.
    std::function<void(int itemId)> itemSaved;
    // A file the document was saved to joins the recent-file list.
    std::function<void(const QString &)> addRecentFile;
};

// The rule of a command that waits while a show runs.
inline CommandTarget::Rule notWhileShowRuns(const DocumentCommandContext &context)
{
    return [context] { return CommandState{!context.showRunning(), {}}; };
}

// The rule of a command that writes to the library: off while the library is
// only read; waitsForShow: also while a show runs.
CommandTarget::Rule writesLibrary(const DocumentCommandContext &context, bool waitsForShow);

void buildDocumentCommands(CommandTarget &target, const DocumentCommandContext &context);
