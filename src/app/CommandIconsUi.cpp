#include "app/CommandIconsUi.h"

#include "commands/CommandIds.h"

#include <QImageReader>
#include <QPixmap>

namespace {

// The program's own icons, drawn for 16 to 32 pixels on light and dark
// toolbars alike (resources/icons/*.svg), rendered to PNG at the toolbar's
// size and twice it when built.
QIcon own(const char *name)
{
    QIcon icon;
    for (int size : {24, 48}) {
        icon.addPixmap(ProgramPixmap(
            QStringLiteral(":/vesperon/toolbar/%1/%2.png").arg(size).arg(QLatin1String(name))));
    }
    return icon;
}

// The desktop theme's icon where the desktop has a theme, else the
// program's own.
QIcon themed(const char *name, const char *ownName)
{
    return DesktopIconTheme() ? QIcon::fromTheme(QString::fromLatin1(name), own(ownName))
                              : own(ownName);
}

} // namespace

QPixmap ProgramPixmap(const QString &resource)
{
    // As PNG, and only as PNG: a reader left to detect the format asks
    // every image-format plugin first, loading each.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

bool DesktopIconTheme()
{
    // Read once. Without a desktop theme Qt falls back to hicolor, which
    // holds programs' own icons only (none of the commands'), and reading
    // its index, thousands of lines, would be all the look-up did.
    static const bool desktop = [] {
        const QString theme = QIcon::themeName();
        return !theme.isEmpty() && theme != QLatin1String("hicolor");
    }();
    return desktop;
}

QIcon commandIcon(int id)
{
    switch (id) {
    case Cmd::New:
        return themed("document-new", "document-new");
    case Cmd::ExportPlayer:
        return themed("document-export", "document-export");
    case Cmd::Cut:
        return themed("edit-cut", "edit-cut");
    case Cmd::Copy:
        return themed("edit-copy", "edit-copy");
    case Cmd::Paste:
        return themed("edit-paste", "edit-paste");
    case Cmd::Print:
        return themed("document-print", "print");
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
        return themed("view-refresh", "view-refresh");
    case Cmd::About:
        return themed("help-about", "help-about");
    default:
        return QIcon();
    }
}
