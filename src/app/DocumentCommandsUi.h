#pragma once

#include "app/CommandRouter.h"

#include <QString>
#include <functional>

class CVesperonDoc;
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
