#include "view/VesperonView.h"

#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "search/SearchResultsText.h"
#include "search/UsageStatistics.h"
#include "show/FullScreenWnd.h"
#include "show/GotoItemDlg.h"
#include "show/ScreenPositionDlg.h"
#include "show/ShowKeyList.h"
#include "show/ShowKeys.h"
#include "show/ShowMenuDlg.h"
#include "show/ShowMenuShortDlg.h"
#include "show/ShowPlacement.h"
#include "store/ConfigSet.h"
#include "store/DatabaseError.h"
#include "view/MainViewPicture.h"
#include "view/PrintJobUi.h"
#include "view/ScheduleListPicture.h"
#include "view/SearchResultsPicture.h"
#include "view/ShowPanesUi.h"
#include "view/ViewCanvasUi.h"
#include "widgets/ClipboardTextUi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>
#include <functional>

namespace {

// The Stop command, queued behind the keys already posted.
const QEvent::Type kStopEvent = QEvent::Type(QEvent::registerEventType());
// The operator's panes and list follow the display: posted with the display
// window's own paint request's low priority, after it, so that the display
// gets its screen first.
const QEvent::Type kConsoleEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

CVesperonView::CVesperonView(CVesperonDoc *doc, QWidget *parent)
    : QScrollArea(parent), m_doc(doc), m_nav(*doc, *this)
{
    setObjectName(QStringLiteral("CVesperonView"));
    m_canvas = new ViewCanvas(doc, this);
    setWidget(m_canvas);
    m_canvas->rightPress = [this](const QPoint &pos) { OnRightButtonDown(pos); };
    m_canvas->doubleClick = [this](const QPoint &pos) { OnLeftButtonDblClk(pos); };
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    connect(doc, &CVesperonDoc::viewsNeedUpdate, this, &CVesperonView::OnRefresh);
    connect(doc, &CVesperonDoc::screenListChanged, this, &CVesperonView::drawNextPane);
    buildCommands();
}

CVesperonView::~CVesperonView() = default;

void CVesperonView::buildCommands()
{
    auto notRunning = [this] { return CommandState{!m_nav.showRunning, {}}; };
    m_commands.on(
        Cmd::Go, [this] { OnGo(); },
        [this] {
            const int id = m_doc->selection().currentScheduleID;
            return CommandState{
                m_doc->show().previewItem || (!m_nav.showRunning && (id > 0 || id == -1)), {}};
        });
    m_commands.on(
        Cmd::Stop, [this] { OnStop(); },
        [this] {
            return CommandState{m_nav.showRunning, {}};
        });
    // The show's keys from the toolbar, posted as the display window posts
    // its keys.
    const std::pair<int, int> showButtons[] = {{Cmd::ShowPrevious, ShowKey::Up},
                                               {Cmd::ShowNext, ShowKey::Down},
                                               {Cmd::ShowBlank, ShowKey::B},
                                               {Cmd::TransposeDown, ShowKey::Left},
                                               {Cmd::TransposeUp, ShowKey::Right}};
    for (const auto &[id, key] : showButtons) {
        m_commands.on(
            id, [this, key = key] { postKey(key); },
            [this] {
                return CommandState{m_nav.showRunning, {}};
            });
    }
    m_commands.on(Cmd::Keyboard, [this] { OnKeyboard(); });
    m_commands.on(Cmd::Refresh, [this] { OnRefreshCommand(); });
    m_commands.on(
        Cmd::Screen, [this] { OnScreen(); }, notRunning);
    m_commands.on(
        Cmd::SearchMore, [this] { OnSearchMore(); },
        [this] {
            return CommandState{moreResults(), {}};
        });
    m_commands.on(
        Cmd::Copy, [this] { OnEditCopy(); },
        [this] {
            return CommandState{m_doc->modes().searchResults() || m_doc->modes().statistics(), {}};
        });
    m_commands.on(
        Cmd::Save, [this] { OnFileSave(); },
        [this] {
            return CommandState{m_doc->modes().searchResults(), {}};
        });
    m_commands.on(Cmd::Print, [this] { OnFilePrint(); });
    m_commands.on(Cmd::PrintPreview, [this] { OnFilePrintPreview(); });
    m_commands.on(Cmd::PrintSetup, [this] { OnFilePrintSetup(); });
}

void CVesperonView::OnGo()
{
    auto wnd = std::make_unique<CFullScreenWnd>(this);
    if (!wnd->Create()) {
        prompter().message(tr("What window?"));
        return;
    }
    m_showWindow = std::move(wnd);
    m_lastComposed.reset();
    try {
        const CConfigSet &config = m_doc->configSet();
        const bool fullScreen = config.m_Full_Screen != 0;
        const bool blank = config.m_BlankScreen != 0;
        // Off the operator's display where it can be: the display chosen on
        // this PC, or on a library never set up, the projector.
        m_showWindow->setMainWindow(window());
        m_showWindow->Place(ShowWindowMaximized(fullScreen, blank), ShowTargetFor(config));
        updateDrawingArea();
        // The console says when the display is hidden or gone.
        connect(m_showWindow.get(), &CFullScreenWnd::displayStateChanged, this,
                &CVesperonView::refreshPanesSoon);
        m_nav.Start();
        setFocus(); // the operator's keys in the main window drive the show
    } catch (...) {
        // No show without its screens.
        OnStop();
        throw;
    }
    // The entries the show was built from, to know the list by.
    m_canvas->readShowList();
    m_showItems.clear();
    if (m_canvas->showList) {
        for (const ScheduleListLine &line : m_canvas->showList->lines) {
            m_showItems.push_back(line.itemId);
        }
    }
    emit showStateChanged();
}

void CVesperonView::OnStop()
{
    m_showWindow.reset();
    m_nav.Stop();
    if (m_panes) {
        m_panes->clear();
    }
    setLiveEntry(-1);
    m_showItems.clear();
    m_canvas->showList.reset();
    m_canvas->update(); // drawn from the library again
    emit showStateChanged();
}

void CVesperonView::OnItemSaved(int itemId)
{
    if (!m_nav.showRunning) {
        return; // the next Go reads the library anew
    }
    // The save is done whatever happens here: a failure to read the item
    // back is told, and the show goes on with the screens it has.
    runGuarded([&] {
        const ScreenList before = m_doc->screens();
        const std::optional<ScreenRemap> remap = m_doc->RebuildItemScreens(itemId);
        if (!remap) {
            return;
        }
        const int onView = m_lastComposed ? m_lastComposed->index : -1;
        m_nav.followRebuiltScreens(*remap, onView);
        if (m_lastComposed) {
            const int now = remap->map(onView);
            m_lastComposed->index = now;
            if (!before.drawsAlike(onView, m_doc->screens(), now)) {
                // Only drawn: a blackout stays black and the menu screen
                // does not open its pop-up again.
                PrepareScreen(*m_doc, now, m_lastComposed->mode);
                compose(now, m_lastComposed->mode, {});
            }
        }
        refreshPanesSoon();
        emit showStateChanged();
    });
}

void CVesperonView::OnKeyboard()
{
    const ConfigCopies &modes = m_doc->configCopies();
    prompter().message(ShowKeyList::text(modes.kensington, modes.tabletMode));
}

void CVesperonView::OnRefresh()
{
    // A new search or its next page is read from the top.
    if (m_doc->takeNewResults()) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    lineHeight = m_doc->modes().searchResults() && !m_doc->search().hits.empty()
                     ? SearchResultsLineHeight(*m_canvas)
                     : 0;
    // Measured again: the library may have changed behind the picture.
    m_canvas->fitToPicture();
    if (m_nav.showRunning) {
        m_canvas->readShowList();
        m_listChanged = true;
        followLiveEntry();
    }
    m_canvas->update();
    viewport()->update();
}

void CVesperonView::OnRefreshCommand()
{
    // During a show Refresh brings back the list the show follows, hidden
    // by search results, statistics or a song sheet chosen meanwhile.
    if (m_nav.showRunning) {
        m_doc->showList(); // refreshes the view
    } else {
        OnRefresh();
    }
}

void CVesperonView::OnScreen()
{
    RunScreenCommand(*m_doc, this);
}

bool CVesperonView::moreResults() const
{
    return m_doc->modes().searchResults() && SearchResultsPage(*m_doc, *m_canvas).more;
}

void CVesperonView::OnSearchMore()
{
    if (!m_doc->modes().searchResults()) {
        return;
    }
    const SearchPage page = SearchResultsPage(*m_doc, *m_canvas);
    m_doc->showSearchResultsFrom(page.next);
}

void CVesperonView::OnEditCopy()
{
    QString text;
    if (m_doc->modes().searchResults()) {
        text = SearchClipboardText(*m_doc);
    } else if (m_doc->modes().statistics()) {
        text = StatisticsClipboardText(*m_doc);
    } else {
        return;
    }
    PutTextOnClipboard(text);
}

void CVesperonView::OnFileSave()
{
    if (m_doc->modes().searchResults()) {
        OnSaveSearchResults(*m_doc);
    }
}

QPrinter &CVesperonView::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

void CVesperonView::OnFilePrint()
{
    RunPrint(*m_doc, printer(), window());
}

void CVesperonView::OnFilePrintPreview()
{
    RunPrintPreview(*m_doc, printer(), window());
}

void CVesperonView::OnFilePrintSetup()
{
    RunPrintSetup(printer(), window());
}

void CVesperonView::OnRightButtonDown(const QPoint &pos)
{
    if (!m_doc->modes().searchResults()) {
        return;
    }
    runGuarded([&] {
        const int row = SearchResultsPage(*m_doc, *m_canvas).rowAt(pos.y());
        if (row < 0) {
            return;
        }
        prompter().message(ItemUsageText(*m_doc, m_doc->search().hits[size_t(row)].ID));
    });
}

void CVesperonView::OnInitialUpdate()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    OnRefresh();
}

void CVesperonView::OnKeyDown(int key)
{
    // A pop-up opened while a key is handled runs its own event loop, which
    // delivers queued keys too: those wait until the current key is done.
    if (m_handlingKey) {
        m_deferredKeys.push_back(key);
        return;
    }
    runShowAction([&] { m_nav.OnKeyDown(key); });
}

void CVesperonView::OnLeftButtonDblClk(const QPoint &pos)
{
    // Not while a pop-up of the show is open: its choice comes first.
    if (!m_nav.showRunning || m_handlingKey || !MainViewShowsScheduleList(*m_doc)) {
        return;
    }
    // The show's songs are the entries it was built from, in order; a list
    // edited since would lead to another song than the one clicked.
    if (!listMatchesShow()) {
        return;
    }
    const int entry = ScheduleListRowAt(*m_canvas->showList, pos.y());
    if (entry < 0 || entry >= m_doc->screens().songTitles.size()) {
        return;
    }
    runShowAction([&] { m_nav.GotoSong(entry + 1); });
}

void CVesperonView::runShowAction(const std::function<void()> &action)
{
    m_handlingKey = true;
    runGuarded(action);
    while (!m_deferredKeys.empty()) {
        const int next = m_deferredKeys.front();
        m_deferredKeys.pop_front();
        if (m_nav.showRunning || !m_stopPending) {
            runGuarded([&] { m_nav.OnKeyDown(next); });
        }
    }
    m_handlingKey = false;
    if (m_stopPending) {
        m_stopPending = false;
        if (m_nav.showRunning) {
            OnStop();
        }
    }
}

void CVesperonView::composeScreen(int index, DrawMode mode, const ScreenHooks &hooks)
{
    m_lastComposed = ComposedScreen{index, mode};
    compose(index, mode, hooks);
}

void CVesperonView::compose(int index, DrawMode mode, const ScreenHooks &hooks)
{
    if (!m_showWindow) {
        return;
    }
    // The display changed its size or place (another resolution, the
    // projector back): the area is worked out again before drawing.
    if (m_showWindow->isShown() && m_showWindow->geometry() != m_areaWindow) {
        updateDrawingArea();
    }
    // Painted now, not at the next turn of the event loop: the congregation
    // sees the new screen before anything else the key set off (the
    // console's panes, idle updates) is done.
    const auto draw = [&](QPainter &painter, const ScreenHooks &with) {
        // Drawing only inside a rectangle of the display ("Blank rest of
        // screen"): what stood around it before (the last "Next: " line, a
        // heading placed from the top) goes, and a blackout covers it all.
        const QRect window = m_showWindow->rect();
        if (!m_drawingArea.contains(window)) {
            painter.fillRect(window, Qt::black);
        }
        DrawScreen(painter, *m_doc, m_drawingArea, index, mode, with);
    };
    // Worked out without the pop-up menu or the end of a preview: those
    // happen once, when the screen is drawn.
    ScreenHooks quiet;
    quiet.picture = hooks.picture;
    m_showWindow->drawScreen([&](QPainter &painter) { draw(painter, hooks); },
                             [&](QPainter &painter) { draw(painter, quiet); });
    refreshPanesSoon();
    emit showStateChanged();
}

void CVesperonView::updateDrawingArea()
{
    // The configured rectangle where it lies on the show's display.
    const CConfigSet &config = m_doc->configSet();
    m_drawingArea = ShowDrawingArea(config.m_Full_Screen != 0, config.m_BlankScreen != 0,
                                    m_showWindow->showRect(), m_showWindow->clientRect(),
                                    m_showWindow->clientOrigin());
    m_areaWindow = m_showWindow->geometry();
}

void CVesperonView::setShowPanes(CShowPanes *panes)
{
    m_panes = panes;
}

void CVesperonView::refreshPanesSoon()
{
    if (m_nav.showRunning && !m_panesPosted) {
        m_panesPosted = true;
        QCoreApplication::postEvent(this, new QEvent(kConsoleEvent), Qt::LowEventPriority);
    }
}

void CVesperonView::refreshPanes()
{
    if (!m_panes || !m_panes->isVisible() || !m_nav.showRunning || !m_showWindow) {
        return;
    }
    if (m_lastComposed) {
        // The badge says what the display shows: black only while the last
        // screen composed is the blackout (the show's blackedOut stays set
        // after an advance, though the words are back).
        m_panes->showLive(*m_doc, m_lastComposed->index, m_lastComposed->mode, m_drawingArea,
                          m_areaWindow.size(), m_lastComposed->mode == DrawMode::Blackout);
    }
    drawNextPane();
    m_panes->setDisplayNote(
        ShowDisplayNote(m_showWindow->displayState(), m_showWindow->displays()));
}

void CVesperonView::drawNextPane()
{
    // Also called when the show's list is built anew: what comes next is
    // read from the new list at once, while Live keeps what the display
    // shows until the show moves.
    if (!m_panes || !m_panes->isVisible() || !m_nav.showRunning || !m_showWindow) {
        return;
    }
    const ScreenList &screens = m_doc->screens();
    const int next = std::clamp(m_nav.nextScreen, 0, std::max(0, screens.lastScreen));
    m_panes->showNext(*m_doc, next, m_drawingArea, m_areaWindow.size());
}

void CVesperonView::followLiveEntry()
{
    int entry = -1;
    if (m_nav.showRunning && m_lastComposed && MainViewShowsScheduleList(*m_doc)) {
        entry = m_doc->screens().SongOfScreen(m_lastComposed->index);
    }
    setLiveEntry(entry);
}

void CVesperonView::setLiveEntry(int entry)
{
    if (entry == m_liveEntry && !m_listChanged) {
        return;
    }
    m_listChanged = false;
    if (entry >= 0 && (!listMatchesShow() || entry >= int(m_canvas->showList->lines.size()))) {
        entry = -1;
    }
    if (entry != m_liveEntry) {
        m_liveEntry = entry;
        m_canvas->liveEntry = entry;
        m_canvas->update();
    }
    if (entry >= 0) {
        const ScheduleListLine &line = m_canvas->showList->lines[size_t(entry)];
        // In sight with a line above and below where there is one.
        ensureVisible(0, line.top + line.height / 2, 0, line.height / 2 + line.height);
    }
}

bool CVesperonView::listMatchesShow() const
{
    const std::optional<ScheduleListLayout> &list = m_canvas->showList;
    if (!list || list->lines.empty() || list->lines.size() != m_showItems.size()) {
        return false;
    }
    for (size_t i = 0; i < m_showItems.size(); ++i) {
        if (list->lines[i].itemId != m_showItems[i]) {
            return false;
        }
    }
    return true;
}

void CVesperonView::redrawShowWindow()
{
    if (!m_nav.showRunning) {
        return;
    }
    if (!m_lastComposed) {
        OnKeyDown(ShowKey::A); // the show's first screen
        return;
    }
    // What the congregation saw last, drawn only: a blackout stays black and
    // the menu screen does not open its pop-up again.
    runGuarded([&] { compose(m_lastComposed->index, m_lastComposed->mode, {}); });
}

void CVesperonView::postKey(int code)
{
    postShowKey(this, code);
}

void CVesperonView::postStop()
{
    QCoreApplication::postEvent(this, new QEvent(kStopEvent));
}

void CVesperonView::toggleDisplayWindow()
{
    if (m_showWindow) {
        m_showWindow->TogglePlacement();
    }
}

QWidget *CVesperonView::popupParent()
{
    return ShowPopupParent(m_showWindow.get(), window());
}

int CVesperonView::runGotoDialog()
{
    // The list opens on the song on the display; past the last song, on the
    // last one.
    const ScreenList &screens = m_doc->screens();
    const int onView = m_lastComposed ? m_lastComposed->index : 0;
    int song = screens.SongOfScreen(onView);
    if (song < 0 && onView > 0) {
        song = int(screens.songTitles.size()) - 1;
    }
    CGotoItemDlg dlg(*m_doc, song, popupParent());
    return prompter().exec(dlg) == QDialog::Accepted ? dlg.itemNumber() : 0;
}

int CVesperonView::runShowMenu()
{
    CShowMenuDlg dlg(popupParent());
    return prompter().exec(dlg) == QDialog::Accepted ? dlg.choice() : 0;
}

int CVesperonView::runShortShowMenu()
{
    CShowMenuShortDlg dlg(popupParent());
    return prompter().exec(dlg) == QDialog::Accepted ? dlg.choice() : 0;
}

void CVesperonView::scrollMainView(int lines)
{
    if (lineHeight > 0) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + lines * lineHeight);
    }
}

bool CVesperonView::event(QEvent *event)
{
    if (event->type() == ShowKeyEvent::eventType()) {
        OnKeyDown(static_cast<ShowKeyEvent *>(event)->code());
        return true;
    }
    if (event->type() == ShowRedrawEvent::eventType()) {
        redrawShowWindow();
        return true;
    }
    if (event->type() == QEvent::KeyPress && m_nav.showRunning) {
        // Tab too is a show key while a show runs, not a move to the toolbar.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    if (event->type() == kConsoleEvent) {
        m_panesPosted = false;
        refreshPanes();
        followLiveEntry();
        return true;
    }
    if (event->type() == kStopEvent) {
        if (m_handlingKey) {
            m_stopPending = true; // after the key that is being handled
        } else if (m_nav.showRunning) {
            OnStop();
        }
        return true;
    }
    return QScrollArea::event(event);
}

void CVesperonView::keyPressEvent(QKeyEvent *event)
{
    const bool showRunning = m_nav.showRunning;
    const int code = showKeyCode(*event);
    if (code != 0) {
        OnKeyDown(code);
    }
    // While a show runs its keys go to the show only: the picture behind it
    // must not scroll away. Between shows the page keys scroll the picture
    // themselves.
    if (showRunning || code == ShowKey::PageUp || code == ShowKey::PageDown) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}
