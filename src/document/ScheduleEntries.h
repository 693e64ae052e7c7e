#pragma once

#include <QString>
#include <QStringList>

class CVesperonDoc;

// Entries of the schedule and item lists carry numbers the operator does not
// see: the visible text, then a filler far wider than the list, then the
// numbers. They are read back from the text after the last ':'.

// Exactly 100 blanks.
QString ListFiller();

// "<name><filler> : <id>", as the Select Schedule list shows a schedule.
QString ScheduleEntry(const QString &name, int scheduleId);

// The number after the last ':' the way atoi reads it: leading blanks, an
// optional sign, then digits. 0 when there is no ':', no digit, or the number
// does not fit an int.
int IdAfterLastColon(const QString &entry);

// Everything before the last ':', filler included; empty without a ':'.
QString NameBeforeLastColon(const QString &entry);

// "<title><filler> : <itemId>:<transpose>", an entry of a schedule's content
// list.
QString ContentEntry(const QString &title, int itemId, int transpose);

// The item ID of a content entry: the number between the last-but-one and the
// last ':'; 0 when the entry has fewer than two.
int ItemIdOfContentEntry(const QString &entry);

// The title of a content entry: the text before its first ':' without
// trailing blanks (a title holding ':' is cut there).
QString TitleOfContentEntry(const QString &entry);

// What the operator sees of an entry: the text before the filler (the
// whole text when it holds no filler).
QString VisibleTextOfEntry(const QString &entry);

// The text with its trailing blanks removed.
QString TrimTrailingBlanks(const QString &text);

// Orders of the Select Schedule list.
enum class ScheduleOrder
{
    Alphabetic = 0,
    RecentAddition = 1
};

// The entries of the current VPD's schedules in the given order (newest
// first for RecentAddition). Moves the document's schedule record set.
QStringList ScheduleEntries(CVesperonDoc &doc, ScheduleOrder order);
