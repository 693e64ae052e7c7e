#include "app/CommandRouter.h"

#include "app/Prompter.h"

void CommandTarget::on(int id, Handler handler, Rule rule)
{
    m_handlers[id] = std::move(handler);
    if (rule) {
        m_rules[id] = std::move(rule);
    }
}

void CommandTarget::rule(int id, Rule rule)
{
    m_rules[id] = std::move(rule);
}

bool CommandTarget::handles(int id) const
{
    return m_handlers.count(id) != 0;
}

const CommandTarget::Rule *CommandTarget::ruleFor(int id) const
{
    auto it = m_rules.find(id);
    return it == m_rules.end() ? nullptr : &it->second;
}

void CommandTarget::run(int id) const
{
    auto it = m_handlers.find(id);
    if (it != m_handlers.end() && it->second) {
        it->second();
    }
}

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
