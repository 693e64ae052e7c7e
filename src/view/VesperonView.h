#pragma once

#include "commands/CommandTarget.h"
#include "show/ShowNavigator.h"

#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CVesperonDoc;
class CFullScreenWnd;
class CShowPanes;
class QPrinter;
class ViewCanvas;

// The main view: between shows a scrolling picture 1000 units wide and as
// tall as it needs (the current schedule's list; search results, which page
// by 1500 units; statistics); during
// a show it holds the show's state and handles every key, drawing screens
// into the display window.
class CVesperonView : public QScrollArea, public ShowHost
{
    Q_OBJECT
public:
    explicit CVesperonView(CVesperonDoc *doc, QWidget *parent = nullptr);
    ~CVesperonView() override;

    CVesperonDoc *GetDocument() const { return m_doc; }
    CShowNavigator &navigator() { return m_nav; }
    const CommandTarget &commands() const { return m_commands; }
    CFullScreenWnd *showWindow() const { return m_showWindow.get(); }
    QRect drawingArea() const { return m_drawingArea; }

    // The view's commands.
    void OnGo();
    void OnStop();
    void OnKeyboard();
    // Draws the view again (after anything it shows has changed).
    void OnRefresh();
    // The Refresh command: during a show, back to the show's list first.
    void OnRefreshCommand();
    void OnScreen();
    // Search results and statistics.
    void OnSearchMore();
    void OnEditCopy();
    void OnFileSave();
    // Printing what the view shows: the song sheet page by page, any other
    // picture on one page, on the printer Print Setup set up.
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    // A right click at pos (in picture units) on a search result tells that
    // item's usage.
    void OnRightButtonDown(const QPoint &pos);
    // The page of search results shown leaves rows for a next one.
    bool moreResults() const;
    // After New / Open: back to the top, drawn again.
    void OnInitialUpdate();

    // Item itemId was saved in the library (the item editor, during a show):
    // the show's songs of it are built anew; the show stays on the same
    // screen of the same song, the display is drawn again only when what it
    // shows changed, and the console follows.
    void OnItemSaved(int itemId);

    // Keys typed into the view or posted to it.
    void OnKeyDown(int key);
    // A double click at pos (in picture units): during a show, on an entry
    // of the schedule's list, the show goes to that song as Goto would.
    void OnLeftButtonDblClk(const QPoint &pos);

    // The operator's Live and Next panes, fed while a show runs (after the
    // display window has its screen); nullptr for none.
    void setShowPanes(CShowPanes *panes);
    // Draws the panes again soon (they were hidden while the show went on).
    void refreshPanesSoon();
    // The schedule entry on the display, counted from 0; -1 when none.
    int liveEntry() const { return m_liveEntry; }
    // The screen the display window shows, -1 before the first; whether it
    // shows the blackout.
    int composedIndex() const { return m_lastComposed ? m_lastComposed->index : -1; }
    bool composedBlackout() const
    {
        return m_lastComposed && m_lastComposed->mode == DrawMode::Blackout;
    }

    // The tallest line of the current picture (the search results' line, else
    // 0); Page Up / Down scroll by 20 of them.
    int lineHeight = 0;

    // ShowHost
    void composeScreen(int index, DrawMode mode, const ScreenHooks &hooks) override;
    void postKey(int code) override;
    void postStop() override;
    void toggleDisplayWindow() override;
    int runGotoDialog() override;
    int runShowMenu() override;
    int runShortShowMenu() override;
    void scrollMainView(int lines) override;

signals:
    // The show started, stopped, drew a screen or has a new list.
    void showStateChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct ComposedScreen
    {
        int index;
        DrawMode mode;
    };

    void buildCommands();
    void compose(int index, DrawMode mode, const ScreenHooks &hooks);
    // From the configuration, for the display window where it stands now.
    void updateDrawingArea();
    void redrawShowWindow();
    // Runs a show action as a key is run: after the current key, with the
    // keys that came meanwhile after it.
    void runShowAction(const std::function<void()> &action);
    void refreshPanes();
    void drawNextPane();
    void followLiveEntry();
    void setLiveEntry(int entry);
    // Whether the schedule's list still holds the entries the show was built
    // from (the schedule may be edited while its show runs).
    bool listMatchesShow() const;
    QWidget *popupParent();
    QPrinter &printer();

    CVesperonDoc *m_doc;
    CShowNavigator m_nav;
    CommandTarget m_commands;
    std::unique_ptr<CFullScreenWnd> m_showWindow;
    QRect m_drawingArea;
    QRect m_areaWindow; // where the display window stood when the area was set
    std::optional<ComposedScreen> m_lastComposed; // what the display window shows
    ViewCanvas *m_canvas;
    bool m_handlingKey = false;
    bool m_stopPending = false;
    std::deque<int> m_deferredKeys;
    std::unique_ptr<QPrinter> m_printer; // made when first printed or set up
    QPointer<CShowPanes> m_panes;
    bool m_panesPosted = false; // a pane refresh waits in the event queue
    int m_liveEntry = -1;
    std::vector<int> m_showItems; // the list's items when the show began
    bool m_listChanged = false;   // the list may have changed since the highlight was set
};
