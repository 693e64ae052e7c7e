// The yardstick for the start-up comparison (bench/start-compare): a bare
// Qt main window with the program's menus, toolbar and status bar, and
// nothing behind them. Its menus come from the same command table; its
// toolbar buttons use the style's own icons.
//
//   bare_window [--show-window LEFT,TOP,WIDTH,HEIGHT]
//
// --show-window adds the least a show needs: a frameless window over that
// rectangle (the second monitor), a line of text drawn on black. (Qt reads
// --display itself, as the X display's name.)
#include "app/CommandTable.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <map>
#include <memory>

namespace {

class DisplayWindow : public QWidget
{
public:
    DisplayWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setWindowTitle(QStringLiteral("Bare display"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setPixelSize(height() / 12);
        p.setFont(font);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Amazing grace, how sweet the sound"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    std::map<int, QAction *> actions;
    for (const QString &title : menuTitles()) {
        QMenu *menu = window.menuBar()->addMenu(commandText(title.toUtf8().constData()));
        for (const CommandInfo &info : commandTable()) {
            if (!info.menu || QString::fromUtf8(info.menu) != title) {
                continue;
            }
            auto *a = menu->addAction(commandText(info.text).section(QLatin1Char('\t'), 0, 0));
            a->setStatusTip(commandText(info.prompt));
            QList<QKeySequence> keys;
            for (const QString &k : info.shortcuts) {
                keys << QKeySequence(k);
            }
            a->setShortcuts(keys);
            actions[info.id] = a;
        }
    }
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Toolbar"));
    toolBar->setIconSize(QSize(24, 24));
    int icon = 0;
    for (int id : toolbarLayout()) {
        if (id == 0) {
            toolBar->addSeparator();
        } else if (actions.count(id)) {
            QAction *a = actions[id];
            a->setIcon(app.style()->standardIcon(QStyle::StandardPixmap(icon++ % 20)));
            toolBar->addAction(a);
        }
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.showMaximized();
    std::unique_ptr<DisplayWindow> display;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--show-window"));
        at > 0 && at + 1 < args.size()) {
        const QStringList r = args.at(at + 1).split(QLatin1Char(','));
        if (r.size() == 4) {
            display = std::make_unique<DisplayWindow>();
            display->setGeometry(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
            display->show();
        }
    }
    return app.exec();
}
