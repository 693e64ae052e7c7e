/*
 * Connects the scripture dialog to the document: the hooks let it measure text, draw previews and
 * make a schedule, and the command runs it with hooks made afresh each time, under the rule
 * notWhileShowRuns.
 */
#include "app/ScriptureCommandsUi.h"

#include "app/ScriptureMeasure.h"
#include "app/ScripturePreview.h"
#include "commands/CommandIds.h"
#include "prompter/Prompter.h"
#include "schedules/ScheduleContent.h"
#include "schedules/ScheduleNameDlg.h"

#include <QCoreApplication>

ScriptureDlgHooks ScriptureHooks(CVesperonDoc &doc)
{
    // The hooks copy this pointer and use it later, so the document must outlive them.
    CVesperonDoc *d = &doc;
    ScriptureDlgHooks hooks;
    hooks.measure = [d] { return ScriptureMeasure(*d); };
    hooks.preview = [d](const QString &heading, const QStringList &screens, int index,
                        const QSize &size) {
        return DrawScripturePreview(*d, heading, screens, index, size);
    };
    // Returns the new schedule's ID, or 0 when none was made: cancelled, or a name of blanks only.
    hooks.newSchedule = [d](QWidget *owner) {
        CScheduleNameDlg nameDlg(owner);
        nameDlg.setName(QString());
        if (prompter().exec(nameDlg) != QDialog::Accepted) {
            return 0;
        }
        const QString name = nameDlg.name().trimmed();
        if (name.isEmpty()) {
            prompter().message(
                QCoreApplication::translate("ScriptureCommands", "A schedule needs a name."),
                Prompter::Icon::Warning);
            return 0;
        }
        // Stays 0 unless Create returns an ID.
        int id = 0;
        runGuarded([&] { id = ScheduleContent::Create(*d, name, {}); });
        return id;
    };
    return hooks;
}

void buildScriptureCommands(CommandTarget &target, const DocumentCommandContext &c)
{
    CVesperonDoc *doc = c.doc;
    QWidget *parent = c.parent;
    target.on(
        Cmd::Scripture, [=] { RunScripture(*doc, parent, ScriptureHooks(*doc)); },
        notWhileShowRuns(c));
}
