#pragma once

#include "document/DocumentState.h"
#include "document/ScreenList.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDatabase;
class CColoursSet;
class CConfigSet;
class CItemsSet;
class CScheduleItemSet;
class CScheduleSet;
class CTempSearchSet;
class CVPDSet;
class CPlayerFileSource;
class LibraryWatcher;

// One screen record with what the screen-list builder needs besides the
// record: transposition (999 already replaced), colour numbers, flat
// preference and title. The player-file reader gives these for every record.
struct SourcedScreenRecord
{
    QString record;
    int transpose = 0;
    int foreground = 0;
    int foreground2 = 0;
    int background = 0;
    bool preferFlats = false;
    QString title;
};

// Source of screen records while a player file is shown (the reader of
// player files plugs in here).
class CPlayerFileSource
{
public:
    virtual ~CPlayerFileSource() = default;
    // Back to the start of the file, past its header line.
    virtual void rewindPastHeader() = 0;
    // The next record; one beginning with "99" ends the list. An item's
    // text is cut into screens with the builder's cutter, pieces.
    virtual SourcedScreenRecord nextScreenRecord(class CVesperonDoc &doc, PieceCutter &pieces) = 0;
};

// The document: owns the connection, the record sets and all shared state.
// Created once at start-up and kept for the whole run.
class CVesperonDoc : public QObject
{
    Q_OBJECT
public:
    explicit CVesperonDoc(QObject *parent = nullptr);
    ~CVesperonDoc() override;

    // Opens the library named by connectText (empty: environment, settings,
    // then the embedded default) and sets the document up. Throws
    // DatabaseError with the reason when the library cannot be used.
    // readOnly: --read-only was given (the setting may ask for it too).
    void OnNewDocument(const QString &connectText = QString(), bool readOnly = false);
    bool isCreated() const { return m_db != nullptr; }
    // Whether the library is only read: asked for, a user without the right
    // to write, or a write the database refused. Writing commands are off.
    bool isReadOnly() const;
    // Why, in a few words for the status bar; empty when it may be written.
    QString readOnlyNote() const;

    // --- a library shared on a server ------------------------------------
    // While hold says yes (a show runs, a dialog is open), what other PCs
    // change is shown only after it lets go.
    void setLibraryRefreshHold(std::function<bool()> hold);
    // Another PC changed the library: the schedule's entries and the
    // configuration are read again and the views redrawn.
    void libraryChangedElsewhere();
    // The watcher of other PCs' changes; none on a library without them.
    LibraryWatcher *libraryWatcher() { return m_watcher.get(); }

    // --- record sets, created on the one shared connection -------------
    CDatabase &database() { return *m_db; }
    CColoursSet &coloursSet() { return *m_pColoursSet; }
    CConfigSet &configSet() { return *m_pConfigSet; }
    const CConfigSet &configSet() const { return *m_pConfigSet; }
    CItemsSet &itemsSet() { return *m_pItemsSet; }             // main items set
    CItemsSet &lookupItemsSet() { return *m_pLookupItemsSet; } // for lookups only
    CScheduleItemSet &scheduleItemSet() { return *m_pScheduleItemSet; }
    CScheduleSet &scheduleSet() { return *m_pScheduleSet; }
    CTempSearchSet &tempSearchSet() { return *m_pTempSearchSet; }
    CVPDSet &vpdSet() { return *m_pVPDSet; }

    // --- lookups ----------------------------------------------------------
    // What the item and schedule lookups give when nothing is found, and
    // what VPDName gives then.
    static const QString kUnknownName; // "**unknown**"
    static const QString kUnknownVPD;  // "*UNKNOWN*"
    QString VPDClause() const;         // " and VPD=%d"
    QString VPDName(int vpdId);
    QString ItemTitle(int itemId);
    QString ItemHeading2(int itemId);
    QString ItemFileName(int itemId);
    QString ItemTexts(int itemId);
    QString ScheduleName(int scheduleId);
    // The colour of a colour number, read from the colours record set (each
    // component held to 0-255); none when the number has no row.
    std::optional<QColor> PaletteColour(int colourNumber);
    // The same as a 24-bit value (red in the low byte); 0 when the number
    // has no row.
    std::uint32_t ColourValue(int colourNumber);

    // --- document title -----------------------------------------------------
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The title as the operator sees it and as a file name is proposed from
    // it: a schedule's name keeps the list filler, which is never shown.
    QString shownTitle() const;

    // --- screen list ----------------------------------------------------------
    // Builds the show's list from the current source and says so
    // (screenListChanged).
    void BuildScreenList();
    // The screens of the items record set's current row, as a preview of it
    // would show them, built into a list of their own: the document's screen
    // list, which a running show may be drawing from, and the preview state
    // stay as they were.
    ScreenList BuildItemScreens();
    // The screens of the current source, built apart in the same way.
    ScreenList BuildSourceScreens();
    QString ScreenRecordFromItem(int &transpose, QString &title);
    // Item itemId was saved while the show's list holds it: its songs are
    // built anew, aside, and swapped into the list, keeping the key the show
    // has for them. Says where the screens went; none when the list does not
    // hold the item or it is gone (the list then stays as it was). The show
    // moves its place by the remap; screenListChanged is not emitted.
    std::optional<ScreenRemap> RebuildItemScreens(int itemId);
    // Transposes the song of screen 'screen' by delta semitones in the
    // show's list (the Left and Right keys).
    void transposeSong(int screen, int delta) { m_screens.TransposeSong(screen, delta); }
    const ScreenList &screens() const { return m_screens; }

    // Command 32788: the alternative second heading for the next build.
    void OnAltH2() { m_show.useAltHeading2 = !m_show.useAltHeading2; }

    void setPlayerFileSource(std::unique_ptr<CPlayerFileSource> source);
    CPlayerFileSource *playerFileSource() { return m_playerFile.get(); }

    // --- shared state, by concern -------------------------------------------
    // Read by everyone; written only through the document's functions below,
    // which tell the views (viewsNeedUpdate) when what they show changes.
    const Selection &selection() const { return m_selection; }
    const ShowState &show() const { return m_show; }
    const ViewModes &modes() const { return m_modes; }
    const SearchState &search() const { return m_search; }
    const PrintValues &print() const { return m_print; }
    const StatisticsTable &stats() const { return m_stats; }
    const LoadedPicture &picture() const { return m_picture; }
    // Cutting an item at "&"; the player-file reader cuts with it too.
    const PieceCutter &pieces() const { return m_pieces; }

    // The VPD whose items and schedules are worked on.
    void setCurrentVPD(int vpdId, const QString &name);
    // The schedule the next screen list is built from, for a batch job (the
    // window selects one with SelectSchedule, which lists it).
    void setCurrentScheduleId(int scheduleId);
    // Whether the next build uses the alternative second headings.
    void setAltHeading2(bool alt);
    // Whether the screen list is the item editor's current item alone.
    void setPreviewItem(bool previewItem);

    // The main view's picture. Each says so to the views.
    // The phrase search's results, from their first page.
    void showSearchResults(SearchState results);
    // The page of results from row 'first' on.
    void showSearchResultsFrom(int first);
    // Whether a page of results waits to be drawn from its top; the view
    // asks once per page (the flag is then cleared).
    bool takeNewResults();
    // The usage statistics' table (SetStatistics fills it without showing it).
    void setStatistics(StatisticsTable table);
    void showStatistics();
    // The song sheet of the items record set's current row, printed with
    // these values.
    void showPrintableItem(const PrintValues &values);
    // New print values for the song sheet already shown.
    void setPrintValues(const PrintValues &values);
    // Back to the list of what is shown (a schedule or a player file).
    void showList();
    // The main items record set was moved away from the rows the search
    // results were read with: the results are no longer shown. The views are
    // told after the current work, as callers are often part way through
    // record sets that the main view's picture reads too.
    void leaveSearchResults();
    // Command 32796: file names in place of second headings, and back.
    void toggleDisplayFile();

    // The current schedule's entries read again (a dialog may have changed
    // them), with no item left cut part way.
    void rereadScheduleEntries();

    // Something the views show changed apart from the state above (the
    // library was written, the configuration changed, a dialog closed): they
    // read it and draw it again.
    void refreshViews();

    // The picture a picture screen shows, loaded from path.
    void holdPicture(QImage image, const QString &path, const QString &stamp = QString());
    void clearPicture();

    // Reads the configuration's switches and colours into the copies.
    void ReadConfigCopies();
    const ConfigCopies &configCopies() const { return m_config; }

    // A schedule of the current VPD becomes the one listed and shown, in
    // place of any other picture.
    void SelectSchedule(int scheduleId, const QString &name);
    // The player file fileName takes the schedule's place.
    void ShowPlayerFile(const QString &fileName);

signals:
    void titleChanged(const QString &title);
    // Everything the main view shows may have changed. Emitted only by the
    // document's own functions.
    void viewsNeedUpdate();
    // The show's screen list was built anew.
    void screenListChanged();

private:
    friend struct DocumentTestAccess; // tests set up state directly

    void tearDown();
    // The main view goes back to the list when it shows 'mode'; the views
    // are not told (the caller is part way through a build).
    void leaveMainView(MainViewMode mode);
    // Builds from the current source; in preview mode the item is item's
    // current row.
    void buildScreensInto(ScreenList &s, CItemsSet &item);
    QString screenRecordFrom(CItemsSet &item, int &transpose, QString &title);
    ScreenList buildScreensApart(bool previewItem, CItemsSet &item, bool altHeading2);

    std::unique_ptr<CDatabase> m_db;
    std::unique_ptr<CColoursSet> m_pColoursSet;
    std::unique_ptr<CConfigSet> m_pConfigSet;
    std::unique_ptr<CItemsSet> m_pItemsSet;
    std::unique_ptr<CItemsSet> m_pLookupItemsSet;
    std::unique_ptr<CScheduleItemSet> m_pScheduleItemSet;
    std::unique_ptr<CScheduleSet> m_pScheduleSet;
    std::unique_ptr<CTempSearchSet> m_pTempSearchSet;
    std::unique_ptr<CVPDSet> m_pVPDSet;
    std::unique_ptr<CPlayerFileSource> m_playerFile;
    std::unique_ptr<LibraryWatcher> m_watcher;
    std::function<bool()> m_refreshHold;

    PieceCutter m_pieces;
    Selection m_selection;
    ShowState m_show;
    ViewModes m_modes;
    SearchState m_search;
    PrintValues m_print;
    StatisticsTable m_stats;
    LoadedPicture m_picture;
    ConfigCopies m_config;
    QString m_title = QStringLiteral("Untitled");
    ScreenList m_screens;
};
