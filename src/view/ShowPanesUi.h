#pragma once

#include "show/ScreenComposer.h"

#include <QImage>
#include <QWidget>

class CVesperonDoc;
class QLabel;
struct ScreenList;

// The operator's console beside the schedule list: the screen on the
// display now ("Live") and the one the next advance shows ("Next"), each
// with its song's title and place in the song.
class CShowPanes : public QWidget
{
    Q_OBJECT
public:
    explicit CShowPanes(QWidget *parent = nullptr);

    // The screen on the display: screen index drawn in mode as the display
    // window drew it (area in a window of windowSize), scaled to the pane;
    // while blacked out with a badge that says so.
    void showLive(const CVesperonDoc &doc, int index, DrawMode mode, const QRect &area,
                  const QSize &windowSize, bool blackedOut);
    // Draws screen index of the document's list as the display window would
    // (area in a window of windowSize), scaled to the pane. A picture screen
    // is read from its file when the document's slot holds another one.
    void showNext(const CVesperonDoc &doc, int index, const QRect &area, const QSize &windowSize);
    // No show runs.
    void clear();
    // What the Live pane must not hide: the display window is shrunk or its
    // display is gone, so the congregation does not see the screen shown
    // here. Empty while the display shows it.
    void setDisplayNote(const QString &note);
    QString displayNote() const { return m_displayNote; }

    QImage liveImage() const { return m_live; }
    QImage nextImage() const { return m_next; }
    QSize paneSize() const;

    // Screen index of a window of windowSize, drawn at the pane's size.
    static QImage renderScreen(const CVesperonDoc &doc, int index, const QRect &area,
                               const QSize &windowSize, const QSize &paneSize,
                               DrawMode mode = DrawMode::Screen, const ScreenHooks &hooks = {});
    // "<title> - screen i of n" for screen index of the list.
    static QString captionOf(const ScreenList &screens, int index);

private:
    void setPane(QLabel *picture, const QImage &image);
    void markLive();
    ScreenHooks pictureFromFile();

    QLabel *m_livePicture;
    QLabel *m_liveCaption;
    QLabel *m_liveNote;
    QString m_displayNote;
    QLabel *m_nextPicture;
    QLabel *m_nextCaption;
    QImage m_live;
    QImage m_next;
    // The last picture read for the Next pane, and its path.
    QString m_picturePath;
    QImage m_picture;
};
