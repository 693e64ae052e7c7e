/*
 * Registers the scripture command and hands its dialog two callbacks, one for measuring and one
 * for drawing, so that the dialog need not know the show code. Both work on the document at each
 * call, so a measure uses the font settings of that moment.
 */
#include "app/ScriptureCommandsUi.h"

#include "app/ScriptureMeasure.h"
#include "app/ScripturePreview.h"
#include "commands/CommandIds.h"
#include "scripture/ScriptureDlg.h"

void buildScriptureCommands(CommandTarget &target, const DocumentCommandContext &c)
{
    CVesperonDoc *doc = c.doc;
    QWidget *parent = c.parent;
    target.on(
        Cmd::Scripture,
        [=] {
            ScriptureDlgHooks hooks;
            hooks.measure = [doc] { return ScriptureMeasure(*doc); };
            hooks.preview = [doc](const QString &heading, const QStringList &screens, int index,
                                  const QSize &size) {
                return DrawScripturePreview(*doc, heading, screens, index, size);
            };
            RunScripture(*doc, parent, hooks);
        },
        notWhileShowRuns(c));
}
