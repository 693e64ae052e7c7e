#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QListWidget;
class QListWidgetItem;

// The lists of schedules and items whose entries carry numbers the operator
// does not see ("<text><filler> : <numbers>"). A row shows only the visible
// text, whatever the list's width; the whole entry stays with the row under
// EntryRole, and the code reads it back from there.
inline constexpr int EntryRole = Qt::UserRole;

// Single selection, and no focus frame on a row that is not selected: a
// frame alone looks like a choice that Return would take.
void PrepareEntryList(QListWidget &list);

void AddEntries(QListWidget &list, const QStringList &entries);

// Makes item the row of entry: its visible text shown, the whole kept.
void SetEntry(QListWidgetItem &item, const QString &entry);

// The whole entry of a row, filler and numbers included.
QString EntryText(const QListWidgetItem &item);

// The whole entry of the selected row; empty when no row is selected.
QString SelectedEntryText(const QListWidget &list);
