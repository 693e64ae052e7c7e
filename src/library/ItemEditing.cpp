/*
 * Turns an item's stored row into the texts an editor shows and writes typed texts back with as
 * few changed values as possible. columnsOf decides from the layout code which texts take part,
 * and editText and storedText form a pair: the second uses the first to see whether a text was
 * changed at all. writeEdits works on the current row of the set it is given, writeEditsOver runs
 * it on a freshly read row, and insertCopy builds a new row from the old one. snapshotOf and
 * differingColumns find what changed between two readings of a row, and fieldWords words the
 * result. The record sets passed in are moved or edited in place, so callers must mind which row
 * they stand on.
 */
#include "library/ItemEditing.h"
#include "prompter/ChangedMeanwhileText.h"

#include "document/ItemUsage.h"
#include "document/VesperonDoc.h"
#include "store/DatabaseError.h"
#include "store/ItemCodes.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include <QCoreApplication>

namespace ItemEditing {

// The braces fill LayoutColumns by position: heading1, field1, heading2, field2, printable.
// ChordsTopRightTitle, for example, gives field1, heading2 and printable. Reordering the struct's
// members would silently change every layout here.
LayoutColumns columnsOf(int layoutCode)
{
    switch (Layout(layoutCode)) {
    case Layout::SingleLineOne:
    case Layout::Picture: // Heading1 holds the picture's path
        return {true, false, false, false, false};
    case Layout::SingleScreenNoTitle:
    case Layout::ChordsNoTitle:
        return {false, true, false, false, true};
    case Layout::SingleScreenTitle:
        return {true, true, false, false, false};
    case Layout::SingleScreenTitleTwo:
        return {true, true, true, false, false};
    case Layout::DoubleScreenTitle:
        return {true, true, true, true, false};
    case Layout::ChordsTopRightTitle:
        return {false, true, true, false, true};
    // A code without a case shows no text column, so writeEdits then touches only the file name
    // and the flags.
    default:
        return {};
    }
}

QString editText(const QString &stored)
{
    // An edit knows one line break; a lone CR breaks the line there too.
    QString text = stored;
    // CR LF has to go first: were lone CRs replaced before it, "a\r\nb" would become "a\n\nb",
    // with an extra blank line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString storedText(const QString &edited, const QString &stored)
{
    // Stored "a\rb" is shown as "a\nb"; if that comes back untouched, the lone CR is kept rather
    // than rewritten as CR LF.
    if (edited == editText(stored)) {
        return stored;
    }
    // Reducing every break to LF first keeps a CR LF already in the typed text from growing into
    // CR CR LF in the next step.
    QString text = editText(edited);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

int storedFlag(bool checked, int stored)
{
    // Stored -1 with the box checked stays -1, and unchecked it becomes 0; stored 0 with the box
    // checked becomes 1.
    return checked == (stored != 0) ? stored : (checked ? 1 : 0);
}

// The order of the pairs matters, since differingColumns matches them by position. The names are
// also the keys of the table in fieldWords, so a new column belongs in both places, and in
// insertCopy if copies are to carry it.
ItemSnapshot snapshotOf(const CItemsSet &i)
{
    return {{"Title", i.m_Title},
            {"Heading1", i.m_Heading1},
            {"Heading2", i.m_Heading2},
            {"Field1", i.m_Field1},
            {"Field2", i.m_Field2},
            {"ID", i.m_ID},
            {"Type", i.m_Type},
            {"Subtype", i.m_Subtype},
            {"Background", i.m_Background},
            {"Foreground", i.m_Foreground},
            {"Foreground2", i.m_Foreground2},
            {"VPD", i.m_VPD},
            {"Heading2_alt", i.m_Heading2_alt},
            {"Transpose", i.m_Transpose},
            {"PreferFlats", i.m_PreferFlats},
            {"FileName", i.m_FileName},
            {"Flag1", i.m_Flag1},
            {"Flag2", i.m_Flag2},
            {"Flag3", i.m_Flag3},
            {"Flag4", i.m_Flag4},
            {"BPM", i.m_BPM}};
}

QStringList differingColumns(const ItemSnapshot &a, const ItemSnapshot &b)
{
    QStringList columns;
    // Only positions present in both are compared, so a snapshot that was never filled yields no
    // differences rather than all of them.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].second != b[i].second) {
            columns << a[i].first;
        }
    }
    return columns;
}

QString typedText(const EditedTexts &edited)
{
    QStringList parts;
    for (const QString *text :
         {&edited.heading1, &edited.field1, &edited.heading2, &edited.field2, &edited.fileName}) {
        // Empty texts are skipped so that they leave no stray blank lines; the flags are not part
        // of the result.
        if (!text->isEmpty()) {
            parts << *text;
        }
    }
    return parts.join(QStringLiteral("\n\n"));
}

QStringList fieldWords(const QStringList &columns)
{
    // QT_TRANSLATE_NOOP only marks the words for translation and leaves the English text in the
    // table. The four flag columns share one wording, as the operator is told of them together.
    static const std::pair<const char *, const char *> kWords[] = {
        {"Title", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the title")},
        {"Heading1", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the heading")},
        {"Heading2", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the second heading")},
        {"Field1", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the words")},
        {"Field2", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the second text")},
        {"Type", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the layout")},
        {"Subtype", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the kind")},
        {"Background", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the background colour")},
        {"Foreground", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the text colour")},
        {"Foreground2", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the alternative colour")},
        {"VPD", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the VPD")},
        {"Heading2_alt", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the alternative heading")},
        {"Transpose", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the transposition")},
        {"PreferFlats", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the choice of flats or sharps")},
        {"FileName", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the file name")},
        {"Flag1", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flags")},
        {"Flag2", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flags")},
        {"Flag3", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flags")},
        {"Flag4", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flags")},
        {"BPM", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the tempo")}};
    return columnWords(columns, kWords);
}

// A plain search from the first row after the requery. On false the set has run past its last row,
// so its fields must not be read as an item.
bool readAgain(CItemsSet &items, int itemId)
{
    items.Requery();
    for (; !items.IsEOF(); items.MoveNext()) {
        if (items.m_ID == itemId) {
            return true;
        }
    }
    return false;
}

void writeEdits(CItemsSet &items, const EditedTexts &edited, const LayoutColumns &columns)
{
    // Each text is compared with the value the row holds at that moment, so unchanged ones are
    // assigned back as they were. A column the layout hides is not assigned at all, whatever its
    // edit contains.
    try {
        items.Edit();
        if (columns.heading1) {
            items.m_Heading1 = storedText(edited.heading1, items.m_Heading1);
        }
        if (columns.field1) {
            items.m_Field1 = storedText(edited.field1, items.m_Field1);
        }
        if (columns.heading2) {
            items.m_Heading2 = storedText(edited.heading2, items.m_Heading2);
        }
        if (columns.field2) {
            items.m_Field2 = storedText(edited.field2, items.m_Field2);
        }
        // File name and flags belong to every layout, so no column switch guards them.
        items.m_FileName = storedText(edited.fileName, items.m_FileName);
        int *flags[4] = {&items.m_Flag1, &items.m_Flag2, &items.m_Flag3, &items.m_Flag4};
        for (int i = 0; i < 4; ++i) {
            *flags[i] = storedFlag(edited.flags[i], *flags[i]);
        }
        items.Update();
    } catch (...) {
        items.CancelUpdate(); // the row as the database still holds it
        // Rethrowing the same exception keeps its type, so a caller can still tell
        // ChangedMeanwhile from other errors.
        throw;
    }
}

void writeEditsOver(CDatabase &db, int itemId, const EditedTexts &edited,
                    const LayoutColumns &columns)
{
    // A record set of its own reads the row as it is now, which makes that row the basis of the
    // comparison in writeEdits and leaves the editor's shared set where it stands.
    CItemsSet row(&db);
    row.m_strFilter = QStringLiteral("[ID]=%1").arg(itemId);
    row.Open();
    if (row.IsEOF()) {
        throw ChangedMeanwhile(row.tableName(), itemId, {}, true);
    }
    writeEdits(row, edited, columns);
}

void insertCopy(CItemsSet &items, const EditedTexts &edited, const QString &title, int vpd)
{
    // m_Type holds the layout and m_Subtype the kind. Everything wanted from the old row is copied
    // into locals before AddNew, because the new row is filled through the same members.
    const LayoutColumns columns = columnsOf(items.m_Type);
    auto text = [](bool shown, const QString &typed, const QString &stored) {
        return shown ? storedText(typed, stored) : stored;
    };
    const QString heading1 = text(columns.heading1, edited.heading1, items.m_Heading1);
    const QString field1 = text(columns.field1, edited.field1, items.m_Field1);
    const QString heading2 = text(columns.heading2, edited.heading2, items.m_Heading2);
    const QString field2 = text(columns.field2, edited.field2, items.m_Field2);
    const QString fileName = storedText(edited.fileName, items.m_FileName);
    const QString heading2Alt = items.m_Heading2_alt;
    const int kind = items.m_Subtype, layout = items.m_Type;
    const int foreground = items.m_Foreground, foreground2 = items.m_Foreground2,
              background = items.m_Background;
    const int transpose = items.m_Transpose, preferFlats = items.m_PreferFlats, bpm = items.m_BPM;
    const int stored[4] = {items.m_Flag1, items.m_Flag2, items.m_Flag3, items.m_Flag4};
    int flags[4];
    for (int i = 0; i < 4; ++i) {
        flags[i] = storedFlag(edited.flags[i], stored[i]);
    }
    try {
        items.AddNew();
        // Title and VPD come from the caller, the rest from the locals. m_ID is not assigned, so
        // the old item's number is not carried over.
        items.m_Title = title;
        items.m_Heading1 = heading1;
        items.m_Field1 = field1;
        items.m_Heading2 = heading2;
        items.m_Field2 = field2;
        items.m_Heading2_alt = heading2Alt;
        items.m_FileName = fileName;
        items.m_Subtype = kind;
        items.m_Type = layout;
        items.m_Foreground = foreground;
        items.m_Foreground2 = foreground2;
        items.m_Background = background;
        items.m_Transpose = transpose;
        items.m_PreferFlats = preferFlats;
        items.m_BPM = bpm;
        items.m_Flag1 = flags[0];
        items.m_Flag2 = flags[1];
        items.m_Flag3 = flags[2];
        items.m_Flag4 = flags[3];
        items.m_VPD = vpd;
        items.Update();
    } catch (...) {
        items.CancelUpdate();
        throw;
    }
}

QString usageReport(CVesperonDoc &doc, int itemId)
{
    CScheduleItemSet &entries = doc.scheduleItemSet();
    // Each schedule entry gives one line, so a schedule that holds the item twice is named twice.
    entries.Query(QStringLiteral("[Item ID]=%1").arg(itemId), QStringLiteral("ID DESC"));
    QString text = QCoreApplication::translate("ItemEditing", "Item used in:");
    for (; !entries.IsEOF(); entries.MoveNext()) {
        text += QLatin1Char('\n') + doc.ScheduleName(entries.m_Schedule_ID);
    }
    text += QStringLiteral("\n\n") + TotalUsageText(doc, itemId);
    // The set belongs to the document and is used elsewhere, so this report's descending order
    // must not linger in it.
    entries.m_strSort.clear();
    return text;
}

} // namespace ItemEditing
