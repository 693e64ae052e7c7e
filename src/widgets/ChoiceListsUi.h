#pragma once

#include <initializer_list>

class CVesperonDoc;
class QComboBox;

// Drop-down lists whose entries keep the ID or code they stand for.

// Adds every colour, in ID order, to each of lists, each entry keeping its
// colour ID: once a colour has been deleted the IDs have gaps, so a position
// in a list does not name a colour. Moves the document's colours record set
// (its sort is emptied after). May throw DatabaseError.
void FillColourLists(CVesperonDoc &doc, std::initializer_list<QComboBox *> lists);

// Chooses the entry that keeps value, or none when no entry does.
void SelectByData(QComboBox *list, int value);

// What the chosen entry keeps; stored when no entry is chosen.
int ChosenData(const QComboBox *list, int stored);
