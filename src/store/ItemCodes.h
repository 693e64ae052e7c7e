#pragma once

// The codes items and schedule entries store in the library.

// An item's layout (items.Type): how its screens are composed, which
// columns the item editor shows, how many lines a printed page holds.
enum class Layout : int
{
    None = 0,                 // made under the item editor's "All" filter
    SingleLineOne = 1,        // "Single line of text - one element"
    SingleLineTwo = 2,        // "Single line of text - two elements"
    SingleScreenNoTitle = 3,  // "Single screen no title"
    SingleScreenTitle = 4,    // "Single screen with title - one element"
    SingleScreenTitleTwo = 5, // "Single screen with title - two elements"
    DoubleScreenTitle = 6,    // "Double screen with title - two elements"
    ChordsNoTitle = 7,        // "Single screen no title - chords"
    ChordsTopRightTitle = 8,  // "Single screen with top right title (first screen) - chords"
    Picture = 50,
};

// The layouts in the order the dialogs list them, with the names they show.
struct LayoutName
{
    Layout layout;
    const char *name;
};
inline constexpr LayoutName kLayoutNames[] = {
    {Layout::SingleLineOne, "Single line of text - one element"},
    {Layout::SingleLineTwo, "Single line of text - two elements"},
    {Layout::SingleScreenNoTitle, "Single screen no title"},
    {Layout::SingleScreenTitle, "Single screen with title - one element"},
    {Layout::SingleScreenTitleTwo, "Single screen with title - two elements"},
    {Layout::DoubleScreenTitle, "Double screen with title - two elements"},
    {Layout::ChordsNoTitle, "Single screen no title - chords"},
    {Layout::ChordsTopRightTitle, "Single screen with top right title (first screen) - chords"},
    {Layout::Picture, "Picture"},
};

constexpr int LayoutCode(Layout layout)
{
    return int(layout);
}

// Layouts whose text is cut into one screen per piece at "&".
constexpr bool IsCutLayout(int type)
{
    return type == LayoutCode(Layout::SingleScreenNoTitle) ||
           type == LayoutCode(Layout::SingleScreenTitle) ||
           type == LayoutCode(Layout::ChordsNoTitle) ||
           type == LayoutCode(Layout::ChordsTopRightTitle);
}

// The greatest tempo an item keeps (items.BPM), in beats per minute.
inline constexpr int kMaxBPM = 999;

// An item's kind (items.Subtype), in the order the dialogs list them.
namespace ItemKind {
inline constexpr int Title = 0;
inline constexpr int Song = 1;
inline constexpr int Liturgy = 2;
inline constexpr int ChordSheet = 3;
inline constexpr int Picture = 4;
} // namespace ItemKind

// A schedule entry's transposition that means "the item's own".
inline constexpr int kNoTranspose = 999;
