#pragma once

// Choices of the show's pop-up menus; 0 when a menu closed without one.
namespace ShowMenuChoice {
constexpr int None = 0;
constexpr int GoBack = 1;
constexpr int GoHome = 2;
constexpr int KeyUp = 3;
constexpr int KeyDown = 4;
constexpr int Quit = 5;
constexpr int GoTo = 6;
} // namespace ShowMenuChoice

// The short menu shown with the menu screen.
namespace ShortMenuChoice {
constexpr int None = 0;
constexpr int GoBack = 1;
constexpr int GoHome = 2;
constexpr int Quit = 3;
} // namespace ShortMenuChoice

// The Goto list's result: the selected line counted from 1, 0 for none.
constexpr int GotoItemNumber(int selectedRow)
{
    return selectedRow < 0 ? 0 : selectedRow + 1;
}
