#include "prompter/QtPrompterUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A box or dialog of the main window (or of one of its dialogs) is modal to
// that window only: the show's display window, a window of its own, keeps
// its keys and clicks while the operator answers. One that asks for more
// (the show's own pop-ups) or has no window to belong to is left as it is.
void modalToItsWindow(QDialog &dialog)
{
    if (dialog.windowModality() == Qt::NonModal && dialog.parentWidget()) {
        dialog.setWindowModality(Qt::WindowModal);
    }
}

// A message box is made modal to the whole program; ours to its window only.
void modalToItsWindow(QMessageBox &box)
{
    if (box.parentWidget()) {
        box.setWindowModality(Qt::WindowModal);
    }
}

} // namespace

void QtPrompter::message(const QString &text, Icon icon)
{
    const QMessageBox::Icon qicon = icon == Icon::Error     ? QMessageBox::Critical
                                    : icon == Icon::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox box(qicon, QApplication::applicationName(), text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText); // titles and names as typed, never as markup
    modalToItsWindow(box);
    box.exec();
}

Prompter::Answer QtPrompter::question(const QString &text, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    modalToItsWindow(box);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Prompter::Answer QtPrompter::questionWithCancel(const QString &text, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultAnswer == Answer::Yes  ? QMessageBox::Yes
                         : defaultAnswer == Answer::No ? QMessageBox::No
                                                       : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

Prompter::Conflict QtPrompter::changedMeanwhile(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                    QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *theirs = box.addButton(QCoreApplication::translate("QtPrompter", "Show theirs"),
                                        QMessageBox::RejectRole);
    QPushButton *mine = box.addButton(QCoreApplication::translate("QtPrompter", "Keep mine"),
                                      QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Enter must neither overwrite someone else's work nor drop the
    // operator's own: it writes nothing and keeps the typing on screen.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    modalToItsWindow(box);
    box.exec();
    if (box.clickedButton() == mine) {
        return Conflict::KeepMine;
    }
    if (box.clickedButton() == theirs) {
        return Conflict::ShowTheirs;
    }
    return Conflict::Cancel;
}

int QtPrompter::exec(QDialog &dialog)
{
    modalToItsWindow(dialog);
    return dialog.exec();
}
