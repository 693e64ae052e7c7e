/*
 * Draws reduced copies of two screens of a show, the live one and the next, and stacks them in a
 * column with headings and captions. Both pass through renderScreen, which paints the full window
 * layout at a smaller scale. The live picture is kept without the display note, so the note can be
 * laid over it or taken away without composing the screen again. clear returns the widget to its
 * state before a show.
 */
#include "view/ShowPanesUi.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "show/Picture.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A 16:9 pane: a window of 1920 by 1080 fills it at a scale of 0.25, and other shapes get black
// bars.
constexpr int kPaneWidth = 480;
constexpr int kPaneHeight = 270;

QLabel *pictureLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFixedSize(kPaneWidth, kPaneHeight);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("background: black; color: #aaa;"));
    return l;
}

QLabel *heading(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The labels are children of this widget, so Qt deletes them with it and the members need no
// clean-up.
CShowPanes::CShowPanes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("showPanes"));
    m_livePicture = pictureLabel(this, "livePane");
    m_nextPicture = pictureLabel(this, "nextPane");
    m_liveCaption = new QLabel(this);
    m_liveCaption->setObjectName(QStringLiteral("liveCaption"));
    m_liveNote = new QLabel(this);
    m_liveNote->setObjectName(QStringLiteral("liveNote"));
    m_liveNote->setStyleSheet(QStringLiteral("background: #ffd24d; color: black; padding: 4px;"));
    m_liveNote->setWordWrap(true);
    m_liveNote->hide();
    m_nextCaption = new QLabel(this);
    m_nextCaption->setObjectName(QStringLiteral("nextCaption"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading(this, tr("Live")));
    layout->addWidget(m_liveNote);
    layout->addWidget(m_livePicture);
    layout->addWidget(m_liveCaption);
    layout->addSpacing(12);
    layout->addWidget(heading(this, tr("Next")));
    layout->addWidget(m_nextPicture);
    layout->addWidget(m_nextCaption);
    layout->addStretch();
    // Has to come last, because it writes to the labels created above.
    clear();
}

QSize CShowPanes::paneSize() const
{
    return QSize(kPaneWidth, kPaneHeight);
}

void CShowPanes::setPane(QLabel *picture, const QImage &image)
{
    // A QLabel shows either a text or a pixmap, so this also removes the "No show running" text.
    picture->setPixmap(QPixmap::fromImage(image));
}

void CShowPanes::showLive(const CVesperonDoc &doc, int index, DrawMode mode, const QRect &area,
                          const QSize &windowSize, bool blackedOut)
{
    // The display's picture is drawn there: the document's slot holds it.
    QImage pane = renderScreen(doc, index, area, windowSize, paneSize(), mode);
    if (blackedOut) {
        // The painter lives only in this block, so it has finished with pane before the image is
        // shared with m_live and the label.
        QPainter p(&pane);
        // Centred on the pane: at 480 by 270 the badge starts at x 170, y 111.
        const QRect badge(pane.width() / 2 - 70, pane.height() / 2 - 24, 140, 48);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(200, 0, 0));
        p.drawRoundedRect(badge, 8, 8);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(26);
        p.setFont(f);
        p.drawText(badge, Qt::AlignCenter, QStringLiteral("BLANK"));
    }
    // The kept image includes the badge but never the note, which markLive paints on a copy.
    m_live = pane;
    setPane(m_livePicture, pane);
    m_liveCaption->setText(captionOf(doc.screens(), index));
}

void CShowPanes::setDisplayNote(const QString &note)
{
    m_displayNote = note;
    m_liveNote->setText(note);
    m_liveNote->setVisible(!note.isEmpty());
    // Reads m_displayNote, so the new note has to be stored first.
    markLive();
}

void CShowPanes::markLive()
{
    // Before the first showLive and after clear there is no picture to mark, and the label keeps
    // its text.
    if (m_live.isNull()) {
        return;
    }
    if (m_displayNote.isEmpty()) {
        setPane(m_livePicture, m_live);
        return;
    }
    // The screen stays readable, dimmed, under the note: it is where the
    // show stands, not what the congregation sees.
    QImage marked = m_live;
    // Painting detaches marked from the image data it shares with m_live, which stays undimmed for
    // when the note goes away.
    QPainter p(&marked);
    // Black at alpha 160 of 255 leaves a little over a third of the brightness: white, 255, comes
    // out at about 95.
    p.fillRect(marked.rect(), QColor(0, 0, 0, 160));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(QColor(255, 210, 77));
    p.drawText(marked.rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap,
               m_displayNote);
    p.end();
    setPane(m_livePicture, marked);
}

ScreenHooks CShowPanes::pictureFromFile()
{
    ScreenHooks hooks;
    // One picture is remembered by its path, so drawing the same screen again does not read the
    // file again. The hook uses this object's members and must not outlive it.
    hooks.picture = [this](const QString &path) {
        if (path != m_picturePath) {
            m_picturePath = path;
            m_picture = ReadPicture(path);
        }
        return m_picture;
    };
    return hooks;
}

void CShowPanes::showNext(const CVesperonDoc &doc, int index, const QRect &area,
                          const QSize &windowSize)
{
    m_next =
        renderScreen(doc, index, area, windowSize, paneSize(), DrawMode::Screen, pictureFromFile());
    setPane(m_nextPicture, m_next);
    m_nextCaption->setText(captionOf(doc.screens(), index));
}

void CShowPanes::clear()
{
    m_live = QImage();
    m_next = QImage();
    m_livePicture->setPixmap(QPixmap());
    m_nextPicture->setPixmap(QPixmap());
    // The texts are set after the pixmaps: setting a pixmap drops a label's text, so the other
    // order would lose the message.
    m_livePicture->setText(tr("No show running"));
    m_nextPicture->setText(QString());
    m_liveCaption->clear();
    m_nextCaption->clear();
    m_displayNote.clear();
    m_liveNote->clear();
    m_liveNote->hide();
    // Forgets the remembered picture, so the next show reads it from its file again.
    m_picturePath.clear();
    m_picture = QImage();
}

QImage CShowPanes::renderScreen(const CVesperonDoc &doc, int index, const QRect &area,
                                const QSize &windowSize, const QSize &paneSize, DrawMode mode,
                                const ScreenHooks &hooks)
{
    QImage pane(paneSize, QImage::Format_RGB32);
    pane.fill(Qt::black);
    // An empty window size would make the scale below divide by zero; the pane just stays black.
    if (windowSize.isEmpty()) {
        return pane;
    }
    // The window's layout, drawn small: the same fonts and places as on the
    // display, scaled with the aspect kept.
    const double scale = std::min(double(paneSize.width()) / windowSize.width(),
                                  double(paneSize.height()) / windowSize.height());
    QPainter painter(&pane);
    // Moves first and scales second, so the offset counts in pane pixels. A window of 1024 by 768
    // in a pane of 480 by 270 gets the scale 0.3516 and is 360 wide, which leaves bars of 60 on
    // the left and right and none above.
    painter.translate((paneSize.width() - windowSize.width() * scale) / 2,
                      (paneSize.height() - windowSize.height() * scale) / 2);
    painter.scale(scale, scale);
    // Given in window coordinates, as the scale is already set; it keeps the drawing off the bars.
    painter.setClipRect(QRect(QPoint(0, 0), windowSize));
    DrawScreen(painter, doc, area, index, mode, hooks);
    return pane;
}

QString CShowPanes::captionOf(const ScreenList &screens, int index)
{
    if (screens.items.isEmpty()) {
        return QString();
    }
    // The list's last places are not song screens: with lastScreen 10, index 9 is the end of the
    // show and 10 or more the menu, so only 0 to 8 get a song caption.
    if (index >= screens.lastScreen - 1) {
        return index >= screens.lastScreen ? tr("Menu") : tr("End of show");
    }
    const int song = screens.SongOfScreen(index);
    // A screen whose song number is outside the title list gets an empty title.
    const QString title =
        song >= 0 && song < screens.songTitles.size() ? screens.songTitles.at(song) : QString();
    return tr("%1 - screen %2 of %3")
        .arg(title)
        .arg(screens.ScreenNumberInSong(index))
        .arg(screens.ScreensInSong(index));
}
