/*
 * Stands in for the installed prompter and turns each box into a record and a queued answer.
 * Nothing is shown unless a queued dialog function does so itself. An empty queue falls back to a
 * fixed answer, so an unexpected box never blocks the test.
 */
#include "ScriptedPrompter.h"

#include <QDialog>

ScriptedPrompter::ScriptedPrompter() : m_previous(&prompter())
{
    setPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    // Nested prompters must go in reverse order of creation, or a destroyed one is put back.
    setPrompter(m_previous);
}

void ScriptedPrompter::message(const QString &text, Icon)
{
    messages << text;
}

Prompter::Answer ScriptedPrompter::question(const QString &text, Answer defaultAnswer)
{
    questions << text;
    if (answers.empty()) {
        return defaultAnswer;
    }
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

Prompter::Conflict ScriptedPrompter::changedMeanwhile(const QString &text)
{
    conflicts << text;
    if (conflictAnswers.empty()) {
        return Conflict::Cancel;
    }
    const Conflict c = conflictAnswers.front();
    conflictAnswers.pop_front();
    return c;
}

int ScriptedPrompter::exec(QDialog &dialog)
{
    ++dialogRuns;
    if (dialogs.empty()) {
        return QDialog::Rejected;
    }
    // Moved out and popped before the call, so that a dialog opened from within f takes the next
    // entry.
    auto f = std::move(dialogs.front());
    dialogs.pop_front();
    return f(dialog);
}
