#pragma once

#include "document/CommandTarget.h"
#include "show/ShowNavigator.h"

#include <QRect>
#include <QScrollArea>
#include <deque>
#include <memory>
#include <optional>

class CVesperonDoc;
class CFullScreenWnd;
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
    void OnRefresh();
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

    // Keys typed into the view or posted to it.
    void OnKeyDown(int key);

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
    void redrawShowWindow();
    QWidget *popupParent();
    QPrinter &printer();

    CVesperonDoc *m_doc;
    CShowNavigator m_nav;
    CommandTarget m_commands;
    std::unique_ptr<CFullScreenWnd> m_showWindow;
    QRect m_drawingArea;
    std::optional<ComposedScreen> m_lastComposed; // what the display window shows
    ViewCanvas *m_canvas;
    bool m_handlingKey = false;
    bool m_stopPending = false;
    std::deque<int> m_deferredKeys;
    std::unique_ptr<QPrinter> m_printer; // made when first printed or set up
};
