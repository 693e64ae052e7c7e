#pragma once

#include <QString>

// Library files for benchmarks, built once per run in a temporary folder, or,
// when VESPERON_TEST_LIBRARY is "psql", databases on the test server named by
// VESPERON_TEST_PG (see tests/common/TestLibrary.h and bench/pg-compare).
namespace BenchLibrary {
// The connect text of a new library with no tables yet: a file in folder
// named name, or a fresh database on the test server.
QString empty(const QString &folder, const QString &name);

// A library of itemCount items (chord sheets cut into 3 pieces each, and
// songs) and one schedule of entryCount chord-sheet entries; returns the
// connect text. The schedule's ID is 1.
QString create(const QString &folder, int itemCount, int entryCount);

// The common large library: 10,000 items and a schedule of 150 entries,
// made at the first call in a temporary folder that lasts the run.
const QString &large();
} // namespace BenchLibrary
