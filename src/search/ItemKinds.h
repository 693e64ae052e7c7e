#pragma once

// The kinds of item (items column Subtype) that phrase search and usage
// statistics tell apart.
namespace ItemKind {
inline constexpr int Song = 1;
inline constexpr int ChordSheet = 3;
} // namespace ItemKind
