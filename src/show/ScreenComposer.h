#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class CVesperonDoc;
struct ScreenList;
class QPainter;

// What drawing a screen asks of the show around it.
struct ScreenHooks
{
    // The menu screen has been filled: show the short pop-up menu and act on
    // its choice.
    std::function<void()> menuScreen;
    // A previewed item reached its end screen: switch the preview off and
    // post the Stop command.
    std::function<void()> previewEnded;
    // A picture screen whose picture the document's slot does not hold: the
    // picture for its path, or a null image. Lets a screen other than the
    // one on view be drawn without loading its picture into the slot.
    std::function<QImage(const QString &)> picture;
};

enum class DrawMode
{
    Screen = 0,
    Blackout = 1,
    AfterBlackout = 2
};

// Draws screen nextScreen of the document's screen list into area (the
// drawing area in the painter's coordinates: left, top, and right and bottom
// just outside it). Blackout fills the area with that screen's background
// colour only. Outside the area nothing is touched except the top-left
// corner of the device, where the "Next: " preview, the end-screen text and
// the error text stand, and the pixel at (0, 0) that marks a drawn screen.
void DrawScreen(QPainter &painter, const CVesperonDoc &doc, const QRect &area, int nextScreen,
                DrawMode mode, const ScreenHooks &hooks = {});
// The same from a screen list of the caller's (a preview's) instead of the
// document's; the colours and fonts still come from the document.
void DrawScreen(QPainter &painter, const CVesperonDoc &doc, const ScreenList &list,
                const QRect &area, int nextScreen, DrawMode mode, const ScreenHooks &hooks = {});

// What drawing screen nextScreen needs in the document (a picture screen's
// picture, loaded into its slot). Drawing changes nothing, so the code that
// moves the show to a screen calls this first.
void PrepareScreen(CVesperonDoc &doc, int nextScreen, DrawMode mode);

// The name the "Next: " preview gives the screen record that follows: its
// words only, without colour marks, chords, notes or barlines.
QString NextPreviewName(const QString &record);
// A marked text as the preview shows it: colour marks, chords, inline
// chords and notes, and barlines removed, blanks folded.
QString PreviewText(const QString &text);

// A text as a body is drawn: the line cut at "&" that begins a piece
// removed, with its CR LF.
QString DropMarkerLine(const QString &text);

inline constexpr unsigned kScreenMarkerRgb = 0xFF00FF; // RGB(255, 0, 255)
