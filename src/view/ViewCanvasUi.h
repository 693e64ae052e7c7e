#pragma once

#include "view/ScheduleListPicture.h"

#include <QWidget>
#include <functional>
#include <optional>

class CVesperonDoc;
class QMouseEvent;
class QPainter;
class QPaintEvent;

// The picture between shows, drawn at its full size inside the scroll area.
class ViewCanvas : public QWidget
{
public:
    ViewCanvas(CVesperonDoc *doc, QWidget *parent);

    // The scroll area grows with the picture, so that the end of a long
    // schedule's list can be scrolled to. Measured in this widget's fonts.
    void fitToPicture();

    // While a show runs the schedule's list is drawn from what was read
    // when the show began or the library last changed, so that following
    // the show never waits on the library.
    std::optional<ScheduleListLayout> showList;
    void readShowList();

    // The entry on the display during a show, -1 for none.
    int liveEntry = -1;
    std::function<void(const QPoint &)> rightPress;
    std::function<void(const QPoint &)> doubleClick;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // What fn measures with a painter on this widget's fonts; draws nothing.
    template <typename Fn> auto measured(Fn fn);

    CVesperonDoc *m_doc;
};
