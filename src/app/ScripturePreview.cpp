/*
 * Draws one screen of a scripture passage that need not be in the library yet. A temporary screen
 * list is built from the heading and the cut pieces, the show's own drawing code paints it at full
 * screen size, and the result is scaled down, so line breaks and proportions match the display.
 * The document supplies colours and settings.
 */
#include "app/ScripturePreview.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/ItemCodes.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

struct Rgb
{
    std::uint8_t r, g, b;
};

// Read apart, so that the document's colours record set stays where it is.
Rgb colourOf(CVesperonDoc &doc, int number, Rgb fallback)
{
    QSqlQuery q = doc.database().query(
        QStringLiteral("SELECT [Red], [Green], [Blue] FROM [Colours] WHERE [ID]=?"), {number});
    // A colour number without a row gives the fallback, so the preview still draws, white on
    // black.
    if (!q.next()) {
        return fallback;
    }
    return {std::uint8_t(q.value(0).toInt()), std::uint8_t(q.value(1).toInt()),
            std::uint8_t(q.value(2).toInt())};
}

// The list the screen list builder would make of such an item: one record
// per piece, later pieces beginning with the "&" line, in the library's
// default colours for new items.
ScreenList previewList(CVesperonDoc &doc, const QString &heading, const QStringList &screens)
{
    const CConfigSet &config = doc.configSet();
    const Rgb fore = colourOf(doc, config.m_Foreground_Default, {255, 255, 255});
    const Rgb fore2 = colourOf(doc, config.m_Foreground2_Default, {255, 255, 255});
    const Rgb back = colourOf(doc, config.m_Background_Default, {0, 0, 0});
    ScreenList s;
    const int n = int(screens.size());
    for (int i = 0; i < n; ++i) {
        const QString text = i == 0 ? screens[i] : QStringLiteral("&\r\n") + screens[i];
        s.items.append(ScreenRecords::piece(LayoutCode(Layout::SingleScreenTitle), heading, text));
        // These lists run parallel to the items: entry i of each belongs to piece i, so every pass
        // must append to all of them.
        for (auto [r, g, b, c] : {std::tuple{&s.FRcol, &s.FGcol, &s.FBcol, fore},
                                  std::tuple{&s.F2Rcol, &s.F2Gcol, &s.F2Bcol, fore2},
                                  std::tuple{&s.BRcol, &s.BGcol, &s.BBcol, back}}) {
            r->push_back(c.r);
            g->push_back(c.g);
            b->push_back(c.b);
        }
        s.Transpose.push_back(12);
        s.PreferFlats.push_back(0);
        // Of three pieces the first is marked MoreFollow, the second both ways and the third
        // NotFirst; a single piece gets no flag.
        s.scheduleflags.push_back(std::uint8_t((i + 1 < n ? ScreenFlag::MoreFollow : 0) |
                                               (i > 0 ? ScreenFlag::NotFirst : 0)));
        // The counts are held in one byte and stop at 255 instead of wrapping round to 0.
        s.schedulecount.push_back(std::uint8_t(std::min(i + 1, 255)));
        s.schedulecountof.push_back(std::uint8_t(std::min(n, 255)));
    }
    // The list closes with an end and a menu record, so three pieces make five items and
    // lastScreen is 4. The loop below gives these two their flags and counts.
    s.items.append(ScreenRecords::endScreen());
    s.items.append(ScreenRecords::menuScreen());
    s.lastScreen = int(s.items.size()) - 1;
    for (int i = 0; i < 2; ++i) {
        s.scheduleflags.push_back(0);
        s.schedulecount.push_back(1);
        s.schedulecountof.push_back(1);
    }
    s.songTitles << heading;
    s.scheduleitemnames << heading;
    s.songCount = 1;
    return s;
}

} // namespace

QImage DrawScripturePreview(CVesperonDoc &doc, const QString &heading, const QStringList &screens,
                            int index, const QSize &size, const QSize &screen)
{
    QImage image(screen, QImage::Format_RGB32);
    image.fill(Qt::black);
    // An index outside the pieces, or an empty passage, gives a plain black picture; this also
    // keeps the end and menu records from being drawn.
    if (index < 0 || index >= screens.size()) {
        return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Drawn from a list of its own: the show's list stays as it is.
    const ScreenList preview = previewList(doc, heading, screens);
    {
        // The inner block ends the painter before the image is read for scaling.
        QPainter painter(&image);
        DrawScreen(painter, doc, preview, QRect(QPoint(0, 0), screen), index, DrawMode::Screen);
    }
    // The shape of the screen is kept, so the result may be smaller than size: 1920 by 1080 fitted
    // into 400 by 400 gives 400 by 225.
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
