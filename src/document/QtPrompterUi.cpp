/*
 * Shows messages and questions as modal Qt message boxes over m_parent and turns the button
 * pressed into an Answer. Each box is titled with the application's name and takes its text as
 * plain text.
 */
#include "document/QtPrompterUi.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

void QtPrompter::message(const QString &text, Icon icon)
{
    // An icon that is neither Error nor Warning is shown as Information.
    const QMessageBox::Icon qicon = icon == Icon::Error     ? QMessageBox::Critical
                                    : icon == Icon::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox box(qicon, QApplication::applicationName(), text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText); // titles and names as typed, never as markup
    box.exec();
}

Prompter::Answer QtPrompter::question(const QString &text, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Whatever is not Yes counts as No, so leaving the box with Escape answers No even when Yes is
    // the default.
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Prompter::Answer QtPrompter::questionWithCancel(const QString &text, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText);
    // Enter presses the default button; an answer other than Yes or No makes that Cancel.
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
        return Answer::Cancel; // Cancel, Escape or the title bar's close
    }
}

int QtPrompter::exec(QDialog &dialog)
{
    // Blocks until the dialog closes and passes its result code on unchanged.
    return dialog.exec();
}
