#pragma once

#include <QRect>
#include <QString>

class CDatabase;

namespace StarterLibrary {

// The configuration row's display rectangle in a new library: a 1024 x 768
// screen at the desktop's corner, a value no operator has chosen yet.
inline constexpr QRect kScreenRect(0, 0, 1024, 768);

// Fills a database that holds the empty current schema with the starter
// library: palette, configuration row, one VPD, a few public-domain items of
// every kind and layout, and one schedule. pictureFolder is where the starter
// picture is written; the picture item names it by absolute path.
void populate(CDatabase &db, const QString &pictureFolder);

// Creates a new SQLite library file at path with schema and starter content.
// Nothing is left at path when this fails.
void createFile(const QString &path);

} // namespace StarterLibrary
