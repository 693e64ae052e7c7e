#pragma once

#include <functional>
#include <map>
#include <optional>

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
