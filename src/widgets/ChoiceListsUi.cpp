/*
 * Fills drop-down lists from the colours record set and translates between an entry and the number
 * kept as its data.
 */
#include "widgets/ChoiceListsUi.h"

#include "document/VesperonDoc.h"
#include "store/ColoursSet.h"

#include <QComboBox>

void FillColourLists(CVesperonDoc &doc, std::initializer_list<QComboBox *> lists)
{
    CColoursSet &colours = doc.coloursSet();
    colours.Query(QString(), QStringLiteral("[ID]"));
    for (; !colours.IsEOF(); colours.MoveNext()) {
        for (QComboBox *list : lists) {
            list->addItem(colours.m_Name, colours.m_ID);
        }
    }
    colours.m_strSort.clear();
}

void SelectByData(QComboBox *list, int value)
{
    // findData gives -1 for an unknown value, which clears the choice; ChosenData then returns
    // stored.
    list->setCurrentIndex(list->findData(value));
}

int ChosenData(const QComboBox *list, int stored)
{
    return list->currentIndex() < 0 ? stored : list->currentData().toInt();
}
