#pragma once

#include "prompter/Prompter.h"

#include <QStringList>
#include <deque>
#include <functional>

// A prompter for tests: records every text it is shown and answers from
// queues. Installed for its lifetime; restores the previous one after.
class ScriptedPrompter : public Prompter
{
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    void message(const QString &text, Icon icon) override;
    Answer question(const QString &text, Answer defaultAnswer) override;
    Conflict changedMeanwhile(const QString &text) override;
    int exec(QDialog &dialog) override;

    QStringList messages;                 // texts of message boxes, in order
    QStringList questions;                // texts of questions, in order
    std::deque<Answer> answers;           // empty: the default answer
    QStringList conflicts;                // texts of Show theirs / Keep mine / Cancel boxes
    std::deque<Conflict> conflictAnswers; // empty: Cancel
    // Called with each dialog run; returns the dialog's result. Empty: Rejected.
    std::deque<std::function<int(QDialog &)>> dialogs;
    int dialogRuns = 0;

private:
    Prompter *m_previous;
};
