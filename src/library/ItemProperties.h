#pragma once

#include "store/ItemCodes.h"

#include <QString>
#include <QStringList>

class CVesperonDoc;

// Everything of an item that is not its text: title, colours, kind, layout,
// transposition, flat preference, VPD and tempo, as the properties dialog
// shows and collects them, and how they are written back.
namespace ItemProperties {

constexpr int kMaxTitle = 100;
constexpr int kMinTranspose = -12;
constexpr int kMaxTranspose = 12;
constexpr int kMinBPM = 0;
constexpr int kMaxBPM = ::kMaxBPM;

// The layout names in list order; the last one, "Picture", is code 50.
QStringList layoutNames();
// The layout code of list position 'position'; 0 for no position (-1).
int layoutCodeAt(int position);
// The list position of a layout code; -1 for a code with no entry (0 among them).
int layoutPosition(int code);

// The kind names in list order; a kind's code is its position.
QStringList kindNames();

// What the dialog collects on Save. A colour is a colour ID (a row of the
// Colours table), a kind and a layout are their codes.
struct Values
{
    QString title;
    int foreground = 0;
    int foreground2 = 0;
    int background = 0;
    int kind = 0;
    int layout = 0;
    int transpose = 0;
    bool preferFlats = false;
    int bpm = 0;
    QString vpdName; // the chosen VPD; found again by name when written
    int vpdId = 0;   // the chosen entry's VPD, preferred among VPDs of that name
};

// Writes values into the items record set's current row. The VPD is looked
// up again by exact name in the VPD table: the chosen VPD when it still has
// that name, else the first of that name in name order; when none has that
// name the operator is told and the item keeps its VPD. A row
// that would not change is not written. A changed transposition is written
// and the operator warned that schedules keep their own. Returns whether
// the row was written. Throws DatabaseError, leaving the row as it was in
// the database and in the record set.
bool write(CVesperonDoc &doc, const Values &values);

} // namespace ItemProperties
