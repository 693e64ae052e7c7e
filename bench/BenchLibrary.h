#pragma once

#include <QString>

// Library files for benchmarks, built once per run in a temporary folder.
namespace BenchLibrary {
// A library of itemCount items (chord sheets cut into 3 pieces each, and
// songs) and one schedule of entryCount chord-sheet entries; returns the
// connect text. The schedule's ID is 1.
QString create(const QString &folder, int itemCount, int entryCount);

// The common large library: 10,000 items and a schedule of 150 entries,
// made at the first call in a temporary folder that lasts the run.
const QString &large();
} // namespace BenchLibrary
