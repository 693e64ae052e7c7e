/*
 * Narrows a list by hiding rows rather than removing them, so row numbers and anything kept with
 * the entries stay as they were. Each change of the line's text runs ApplyListFilter, while an
 * event filter on the line turns Up and Down into selection steps. ListFilterChoice then reads the
 * outcome from the rows' own hidden and selected states, as no other record is kept. Rows added
 * later therefore stay shown until the text changes or ApplyListFilter is called again.
 */
#include "widgets/ListFilterUi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace {

// Up and Down typed into the line step the list's selection over the rows
// shown, as they would in the list itself.
class StepsList : public QObject
{
public:
    StepsList(QListWidget &list, QObject *parent) : QObject(parent), m_list(&list) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key != Qt::Key_Down && key != Qt::Key_Up) || !m_list) {
            return QObject::eventFilter(watched, event);
        }
        step(key == Qt::Key_Down ? 1 : -1);
        return true;
    }

private:
    void step(int by)
    {
        QListWidget &list = *m_list;
        const QListWidgetItem *current = list.currentItem();
        // ApplyListFilter takes away a hidden row's selection but leaves it current, so being
        // current is not enough to step from.
        const bool chosen = current && current->isSelected() && !current->isHidden();
        // Without a chosen row, Down starts at -1 and tries row 0 first; Up in a list of 5 starts
        // at 5 and tries row 4.
        int row = chosen ? list.row(current) : (by > 0 ? -1 : list.count());
        for (row += by; row >= 0 && row < list.count(); row += by) {
            if (!list.item(row)->isHidden()) {
                list.setCurrentRow(row);
                list.scrollToItem(list.item(row));
                return;
            }
        }
    }

    // The line may outlive the list while their dialog goes.
    QPointer<QListWidget> m_list;
};

} // namespace

QLineEdit *MakeListFilter(QListWidget &list, QWidget *owner)
{
    auto *line = new QLineEdit(owner);
    line->setPlaceholderText(QCoreApplication::translate("ListFilter", "Type part of a title"));
    line->setClearButtonEnabled(true);
    line->installEventFilter(new StepsList(list, line));
    // With the list as context object the connection ends when the list goes, so the captured
    // reference is not used after that.
    QObject::connect(line, &QLineEdit::textChanged, &list,
                     [&list](const QString &text) { ApplyListFilter(list, text); });
    return line;
}

void ApplyListFilter(QListWidget &list, const QString &text)
{
    const QString wanted = text.trimmed();
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem *item = list.item(row);
        const bool shown = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (!shown && item->isSelected()) {
            item->setSelected(false);
        }
    }
}

QListWidgetItem *ListFilterChoice(const QListWidget &list)
{
    QListWidgetItem *only = nullptr;
    int shown = 0;
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem *item = list.item(row);
        if (item->isHidden()) {
            continue;
        }
        if (item->isSelected()) {
            return item;
        }
        only = item;
        ++shown;
    }
    return shown == 1 ? only : nullptr;
}
