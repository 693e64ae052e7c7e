/*
 * Keeps handlers and rules in two maps keyed by command number, so a target can hold a rule for a
 * command it does not handle.
 */
#include "commands/CommandTarget.h"

void CommandTarget::on(int id, Handler handler, Rule rule)
{
    m_handlers[id] = std::move(handler);
    // An empty rule leaves an earlier one for this id in force.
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
    // Unknown ids are ignored; calling an empty std::function would throw.
    if (it != m_handlers.end() && it->second) {
        it->second();
    }
}
