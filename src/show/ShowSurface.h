#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QSize>
#include <QString>
#include <memory>

class QPaintDevice;
class QPainter;

// The colours a marked line may switch between: the screen's first and
// second foreground colours, the configuration's third and fourth, the chord
// colour and the barline colour.
struct MarkupPalette
{
    QColor foreground1 = Qt::white;
    QColor foreground2 = Qt::white;
    QColor foreground3 = Qt::white;
    QColor foreground4 = Qt::white;
    QColor chord = Qt::yellow;
    QColor barline = Qt::gray;
};

// A painter with the drawing state the show's text functions share: the
// current font (face "Arial", size in tenths of a point, created for the
// device drawn on), the text colour and the background mode. Text is placed
// by its top-left corner, and every text measures the font's full line
// height, however short it is.
class ShowSurface
{
public:
    ShowSurface(QPainter &painter, const MarkupPalette &palette);
    ~ShowSurface();
    ShowSurface(const ShowSurface &) = delete;
    ShowSurface &operator=(const ShowSurface &) = delete;

    QPainter &painter() { return m_painter; }
    const QPaintDevice *device() const;
    const MarkupPalette &palette() const { return m_palette; }

    // Selects Arial at size tenths of a point; sizes of 0 and below give the
    // smallest font there is. Returns the size selected before.
    int selectFont(int tenthsOfPoint);
    int fontSize() const { return m_size; }
    // The device's default font instead of Arial (the error text).
    void selectDefaultFont();

    QSize textExtent(const QString &text);
    // text cut to width in the current font, an ellipsis marking the cut.
    QString elidedText(const QString &text, int width);
    int fontHeight() const;

    QColor textColour() const { return m_textColour; }
    // Returns the colour it replaces.
    QColor setTextColour(const QColor &colour);
    // Opaque: text cells are filled with the background colour first.
    void setOpaqueBackground(bool opaque, const QColor &colour = Qt::white);

    void drawText(int x, int y, const QString &text);

    struct CachedFont; // per size and resolution, shared between surfaces

private:
    QPainter &m_painter;
    MarkupPalette m_palette;
    int m_size = -1;
    std::shared_ptr<CachedFont> m_font;
    QColor m_textColour = Qt::black;
    bool m_opaque = false;
    QColor m_backColour = Qt::white;
};
