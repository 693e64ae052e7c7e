#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CConfigSet;
class CVesperonDoc;

// The settings the Configuration dialog edits, as the configuration row
// holds them. Colours are colour IDs (rows of Colours), the default VPD is a
// VPD ID and the default layouts are layout codes.
struct ConfigurationValues
{
    int maxFont = 0;    // tenths of a point
    int normalFont = 0; // tenths of a point
    int foreground1 = 0;
    int foreground2 = 0;
    int foreground3 = 0;
    int foreground4 = 0;
    int background = 0;
    int chordScreen = 0;
    int barScreen = 0;
    int vpdDefault = 0;
    int titleLayout = 0;
    int songLayout = 0;
    int liturgyLayout = 0;
    int chordsLayout = 0;
    int pictureLayout = 0;
    int chordPrinted = 0;
    int barPrinted = 0;
    int printFont = 0; // tenths of a point
    int margin = 0;    // drawing units of a printed page
    bool kensington = false;
    bool tabletMode = false;
    QString flag1;
    QString flag2;
    QString flag3;
    QString flag4;

    bool operator==(const ConfigurationValues &) const = default;
};

namespace Configuration {

constexpr int kMinMargin = 0;
constexpr int kMaxMargin = 1500;
// Font sizes, in tenths of a point: 6 to 400 points. A size of 0 or less
// draws specks on the screen and leaves a printed page blank.
constexpr int kMinFontSize = 60;
constexpr int kMaxFontSize = 4000;
// The width of a flag caption column in a library of the current version.
constexpr int kFlagCaptionLength = 30;

// One entry of a default-layout list: what it shows and the code it stands for.
struct LayoutChoice
{
    QString name;
    int code = 0;
};

// The layouts a new item may be given by default, in list order; the
// picture list also offers "Picture" (code 50) at its end.
std::vector<LayoutChoice> defaultLayoutChoices(bool withPicture);

// The configuration record set's current row.
ConfigurationValues read(const CConfigSet &config);

enum class WriteOutcome
{
    Written,
    ChangedMeanwhile
};

// Writes values into the configuration row in one statement (nothing when
// nothing changed) and reads the document's switches and show colours
// again. A switch whose meaning did not change keeps the value stored for
// it. loaded is the row as the dialog showed it: when the row holds
// something else now (someone else saved meanwhile), nothing is written and
// changed (when given) says in words what differs. Throws DatabaseError,
// leaving the row, the record set and the document's copies as they were.
WriteOutcome write(CVesperonDoc &doc, const ConfigurationValues &loaded,
                   const ConfigurationValues &values, QStringList *changed = nullptr);

// Columns of the configuration row in the operator's words, once each.
QStringList fieldWords(const QStringList &columns);

} // namespace Configuration
