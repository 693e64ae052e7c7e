#include "app/CommandIconsUi.h"

#include "commands/CommandIds.h"

#include <QApplication>
#include <QStyle>

namespace {

// The program's own icons, drawn for 16 to 32 pixels on light and dark
// toolbars alike (resources/icons/*.svg), rendered to PNG at the toolbar's
// size and twice it when built.
QIcon own(const char *name)
{
    QIcon icon;
    for (int size : {24, 48}) {
        icon.addFile(
            QStringLiteral(":/vesperon/toolbar/%1/%2.png").arg(size).arg(QLatin1String(name)),
            QSize(size, size));
    }
    return icon;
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
        return QIcon::fromTheme(QStringLiteral("edit-cut"), own("edit-cut"));
    case Cmd::Copy:
        return QIcon::fromTheme(QStringLiteral("edit-copy"), own("edit-copy"));
    case Cmd::Paste:
        return QIcon::fromTheme(QStringLiteral("edit-paste"), own("edit-paste"));
    case Cmd::Print:
        return QIcon::fromTheme(QStringLiteral("document-print"), own("print"));
    case Cmd::SelectSchedule:
        return own("select-schedule");
    case Cmd::Go:
        return own("go");
    case Cmd::Stop:
        return own("stop");
    case Cmd::ShowPrevious:
        return own("previous");
    case Cmd::ShowNext:
        return own("next");
    case Cmd::ShowBlank:
        return own("blank");
    case Cmd::TransposeDown:
        return own("transpose-down");
    case Cmd::TransposeUp:
        return own("transpose-up");
    case Cmd::Database:
        return own("database");
    case Cmd::Schedule:
        return own("schedule");
    case Cmd::CopyItem:
        return own("copy-item");
    case Cmd::Search:
        return own("search");
    case Cmd::Scripture:
        return own("scripture");
    case Cmd::SearchMore:
        return own("search-more");
    case Cmd::VpdSelecter:
    case Cmd::VpdManager:
        return own("vpd");
    case Cmd::DisplayFile:
        return own("display-file");
    case Cmd::Screen:
        return own("screen");
    case Cmd::Refresh:
        return themed("view-refresh", QStyle::SP_BrowserReload);
    case Cmd::About:
        return themed("help-about", QStyle::SP_MessageBoxInformation);
    default:
        return QIcon();
    }
}
