#include "app/CommandIconsUi.h"

#include "document/CommandIds.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {

// A rounded tile with a short label, for commands no theme names.
QIcon labelIcon(const QString &label, const QColor &colour)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(label.size() > 2 ? 11 : 15);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, label);
    return QIcon(pm);
}

QIcon shapeIcon(const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pm);
}

QIcon themed(const char *name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name),
                            QApplication::style()->standardIcon(fallback));
}

} // namespace

QIcon commandIcon(int id)
{
    switch (id) {
    case Cmd::New:
        return themed("document-new", QStyle::SP_FileIcon);
    case Cmd::ExportPlayer:
        return themed("document-export", QStyle::SP_DialogSaveButton);
    case Cmd::Cut:
        return QIcon::fromTheme(QStringLiteral("edit-cut"), labelIcon("Cut", QColor(120, 120, 120)));
    case Cmd::Copy:
        return QIcon::fromTheme(QStringLiteral("edit-copy"), labelIcon("Cp", QColor(120, 120, 120)));
    case Cmd::Paste:
        return QIcon::fromTheme(QStringLiteral("edit-paste"), labelIcon("Pst", QColor(120, 120, 120)));
    case Cmd::Print:
        return QIcon::fromTheme(QStringLiteral("document-print"), labelIcon("Prn", QColor(70, 70, 70)));
    case Cmd::SelectSchedule:
        return themed("view-list-details", QStyle::SP_FileDialogDetailedView);
    case Cmd::Go:
        return QIcon::fromTheme(QStringLiteral("media-playback-start"),
                                shapeIcon([](QPainter &p) {
                                    p.setPen(Qt::NoPen);
                                    p.setBrush(QColor(0, 150, 0));
                                    p.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(27, 16), QPointF(8, 27)}));
                                }));
    case Cmd::Stop:
        return QIcon::fromTheme(QStringLiteral("media-playback-stop"),
                                shapeIcon([](QPainter &p) {
                                    p.setPen(Qt::NoPen);
                                    p.setBrush(QColor(200, 0, 0));
                                    p.drawRect(QRectF(7, 7, 18, 18));
                                }));
    case Cmd::Database:
        return labelIcon("DB", QColor(40, 90, 160));
    case Cmd::Schedule:
        return labelIcon("Sch", QColor(40, 120, 120));
    case Cmd::CopyItem:
        return labelIcon("Cpy", QColor(110, 70, 150));
    case Cmd::Search:
        return QIcon::fromTheme(QStringLiteral("edit-find"), labelIcon("?", QColor(160, 110, 0)));
    case Cmd::SearchMore:
        return labelIcon("?+", QColor(160, 110, 0));
    case Cmd::VpdSelecter:
        return labelIcon("VPD", QColor(90, 90, 140));
    case Cmd::DisplayFile:
        return labelIcon("F", QColor(90, 120, 60));
    case Cmd::Refresh:
        return themed("view-refresh", QStyle::SP_BrowserReload);
    case Cmd::About:
        return themed("help-about", QStyle::SP_MessageBoxInformation);
    default:
        return QIcon();
    }
}
