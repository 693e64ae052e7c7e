/*
 * Hooks the search commands to a command target; Search carries a rule that depends on the show,
 * while the four statistics come from one table and have no rule.
 */
#include "app/SearchCommandsUi.h"

#include "commands/CommandIds.h"
#include "search/PhraseSearchDlg.h"
#include "search/UsageStatistics.h"

#include <utility>

void buildSearchCommands(CommandTarget &target, const DocumentCommandContext &c)
{
    CVesperonDoc *doc = c.doc;
    QWidget *parent = c.parent;
    target.on(
        Cmd::Search, [=] { RunPhraseSearchCommand(*doc, parent); }, notWhileShowRuns(c));
    const std::pair<int, Statistic> stats[] = {
        {Cmd::StatsMostRecent, Statistic::MostRecentlyUsed},
        {Cmd::StatsMostUsed, Statistic::MostUsed},
        {Cmd::StatsLeastRecent, Statistic::LeastRecentlyUsed},
        {Cmd::StatsLeastUsed, Statistic::LeastUsed},
    };
    for (const auto &[id, which] : stats) {
        // A structured binding cannot be captured by plain name before C++20, hence the
        // init-capture.
        target.on(id, [doc, which = which] { ShowStatistics(*doc, which); });
    }
}
