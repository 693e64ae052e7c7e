#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

// What an enabling rule decides for a command.
struct CommandState
{
    bool enabled = true;
    std::optional<bool> checked; // none: the command has no check mark
};

// One command target (view, document, frame or application): the commands
// it handles and the enabling rules it knows.
class CommandTarget
{
public:
    using Handler = std::function<void()>;
    using Rule = std::function<CommandState()>;

    void on(int id, Handler handler, Rule rule = {});
    void rule(int id, Rule rule);

    bool handles(int id) const;
    const Rule *ruleFor(int id) const;
    void run(int id) const;

private:
    std::map<int, Handler> m_handlers;
    std::map<int, Rule> m_rules;
};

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
