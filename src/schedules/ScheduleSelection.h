#pragma once

#include <QString>

class CVesperonDoc;

// What the Select Schedule command does with the dialog's answer. Accepted:
// the schedule of entryText (its ID after the last ':', 0 for an empty text)
// becomes current, the schedule-items record set is filtered on it in item
// order, its name (text before the last ':', filler kept) becomes the current
// name and the document title, the pending cut text is dropped and the player
// file and every display mode of the main view are switched off. Cancelled:
// the current schedule stays as it was. Either way the views are updated.
void ApplyScheduleSelection(CVesperonDoc &doc, bool accepted, const QString &entryText);
