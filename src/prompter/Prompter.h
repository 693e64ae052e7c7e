#pragma once

#include <QString>

class QDialog;

// Every message box and every modal dialog goes through the current
// Prompter: the desktop one shows Qt dialogs, batch runs print to stderr and
// tests script the answers.
class Prompter
{
public:
    enum class Icon
    {
        Information,
        Warning,
        Error
    };
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };
    // What to do when a save found the stored row changed by someone else
    // since it was loaded.
    enum class Conflict
    {
        ShowTheirs, // load what is stored now; nothing is written
        KeepMine,   // write the typed values over what is stored
        Cancel      // write nothing and keep the typed values on screen
    };

    virtual ~Prompter() = default;

    // An OK box.
    virtual void message(const QString &text, Icon icon = Icon::Information) = 0;
    // A Yes/No box; defaultAnswer is the button that Enter presses.
    virtual Answer question(const QString &text, Answer defaultAnswer) = 0;
    // A Yes/No/Cancel box, asked before typed work is left ("Save the
    // changes to ...?"); Cancel and Escape mean: stay as it was. A prompter
    // with no third button asks the Yes/No box.
    virtual Answer questionWithCancel(const QString &text, Answer defaultAnswer)
    {
        return question(text, defaultAnswer);
    }
    // Show theirs / Keep mine / Cancel, after text has said who changed
    // what. Cancel, Enter and Escape write nothing. A prompter that cannot ask
    // shows the text and cancels, so nobody's change is overwritten unseen.
    virtual Conflict changedMeanwhile(const QString &text)
    {
        message(text, Icon::Warning);
        return Conflict::Cancel;
    }
    // Runs a modal dialog and returns its result (QDialog::Accepted / Rejected).
    virtual int exec(QDialog &dialog) = 0;
};

// The program-wide prompter. Never null: until one is installed, messages go
// to stderr and questions take their default answer.
Prompter &prompter();
// Installs p (not owned); nullptr restores the stderr prompter.
void setPrompter(Prompter *p);

// Runs a command body; a DatabaseError (or any other exception) abandons the
// command and its text is shown in a message box. Returns whether the body
// completed. Qt never sees an exception.
template <class F> bool runGuarded(F &&body);

namespace prompter_detail {
void reportFailure(const QString &text);
}

#include "store/DatabaseError.h"
#include <exception>

template <class F> bool runGuarded(F &&body)
{
    try {
        body();
        return true;
    } catch (const DatabaseError &e) {
        prompter_detail::reportFailure(e.text());
    } catch (const std::exception &e) {
        prompter_detail::reportFailure(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
