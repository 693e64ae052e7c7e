#pragma once

#include "commands/CommandTarget.h"

#include <vector>

// Offers a command to its targets in order (view, document, frame,
// application); the first that handles it runs it, guarded: a failure is
// shown once and abandons the command. The enabling state comes
// from the first rule found in the same order; without a rule a command is
// enabled when some target handles it and disabled otherwise.
class CommandRouter
{
public:
    void setTargets(std::vector<const CommandTarget *> targets) { m_targets = std::move(targets); }
    bool run(int id) const;
    CommandState state(int id) const;

private:
    std::vector<const CommandTarget *> m_targets;
};
