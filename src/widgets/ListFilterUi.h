#pragma once

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QString;
class QWidget;

// A line above a list that narrows it as the operator types: only the rows
// whose text holds what was typed, in any case, stay shown, in their order.
// Up and Down in the line move the list's selection among the shown rows,
// so that a title is found and chosen without leaving the keyboard.

// Makes the line for list, owned by owner; the list is narrowed whenever
// its text changes.
QLineEdit *MakeListFilter(QListWidget &list, QWidget *owner);

// Shows only the rows of list whose text holds text (all of them for an
// empty text). A hidden row does not stay selected: nothing unseen can be
// chosen.
void ApplyListFilter(QListWidget &list, const QString &text);

// The row that Return in the line chooses: the selected row when it is
// shown, else the only row shown; null when there is none, or several and
// none selected.
QListWidgetItem *ListFilterChoice(const QListWidget &list);
