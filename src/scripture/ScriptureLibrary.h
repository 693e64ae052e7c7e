#pragma once

#include "scripture/Scripture.h"

#include <QString>
#include <QStringList>

class CVesperonDoc;

// A passage as a liturgy item of the current VPD: the heading on every
// screen, the text cut into screens at "&" lines.
namespace Scripture {

struct AddResult
{
    int itemId = 0;
    QString title;        // the title the item got ("… (2)" when the VPD had it)
    bool newItem = false; // false: the item made before was used
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Adds the item, and with scheduleId (not 0) appends it to the end of that
// schedule of the current VPD, in one transaction: a failure leaves nothing
// behind. With madeBefore (an item this passage was added as before), that
// item goes into the schedule instead of a new one, as long as the current
// VPD still holds it. Throws nothing; a database failure comes back as
// error.
AddResult addToLibrary(CVesperonDoc &doc, const Passage &passage, const QStringList &screens,
                       int scheduleId = 0, int madeBefore = 0);

} // namespace Scripture
