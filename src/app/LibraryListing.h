#pragma once

#include <QString>
#include <optional>

class CVesperonDoc;

// What --list prints, so that a script can find the IDs the other batch
// options take: one line per row, the ID, a tab and the name; items also
// with their kind and their VPD's name.
namespace LibraryListing {

enum class What
{
    Schedules,
    Items,
    Vpds
};

// "schedules", "items" or "vpds"; nothing for any other word.
std::optional<What> parse(const QString &word);

// The lines in ID order, each ending in a line feed. vpd limits schedules and
// items to one VPD; 0 lists every VPD's.
QString text(CVesperonDoc &doc, What what, int vpd);

} // namespace LibraryListing
