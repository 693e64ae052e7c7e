#include "app/CommandRouter.h"

#include "prompter/Prompter.h"

bool CommandRouter::run(int id) const
{
    for (const CommandTarget *t : m_targets) {
        if (t->handles(id)) {
            // The one guard of every command: a database failure abandons
            // the command, its text is shown, and the program goes on.
            runGuarded([&] { t->run(id); });
            return true;
        }
    }
    return false;
}

CommandState CommandRouter::state(int id) const
{
    for (const CommandTarget *t : m_targets) {
        if (const CommandTarget::Rule *r = t->ruleFor(id)) {
            return (*r)();
        }
    }
    CommandState s;
    s.enabled = false;
    for (const CommandTarget *t : m_targets) {
        if (t->handles(id)) {
            s.enabled = true;
            break;
        }
    }
    return s;
}
