/*
 * Tests the phrase search from the typed phrase to the saved text. RunPhraseSearch takes a
 * PhraseSearchRequest, looks through the items or, for chord sheets, through the table tempsearch
 * with its stripped text, and leaves hits, phrase and scope in the document, from where the
 * clipboard and file texts are made. Much of what is tested turns on that table: when it is
 * rebuilt, when it is used as it stands, and what happens if the library refuses the write.
 * Planted rows and triggers make these cases visible. Excerpts and page layout are tested on their
 * own, without a library.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "search/ContextExcerpt.h"
#include "search/PhraseSearch.h"
#include "search/PhraseSearchDlg.h"
#include "search/SearchPage.h"
#include "search/SearchResultsText.h"
#include "store/Database.h"
#include "store/DatabaseError.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Values of items.Subtype, as kinds() prints them; the statements further down write the 3 of a
// chord sheet out as a number.
const int kSong = 1;
const int kChordSheet = 3;

// Keeps the order of the hits, so a comparison with its result checks the sorting too.
QStringList titles(const std::vector<SearchHit> &hits)
{
    QStringList t;
    for (const SearchHit &h : hits) {
        t << h.Title;
    }
    return t;
}

// "title:kind" per hit.
QStringList kinds(const std::vector<SearchHit> &hits)
{
    QStringList t;
    for (const SearchHit &h : hits) {
        t << QStringLiteral("%1:%2").arg(h.Title).arg(h.Subtype);
    }
    return t;
}

// Songs and chord sheets in two VPDs, "Main" (1) and "Youth" (2).
struct Library
{
    // Declared before doc and so destroyed after it: the document goes first, then the library it
    // was opened on.
    TestLibrary lib;
    std::unique_ptr<CVesperonDoc> doc;

    Library()
    {
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        // Deliberately not in title order, so that sorted results are not just the order in which
        // the songs were added.
        song("Be Still", "Be still my soul, how still");
        song("Amazing Grace", "Amazing grace, how sweet the sound");
        song("amazing love", "Amazing love, how can it be");
        // This song and the next form a pair: with "%" taken as a wildcard, "100%" would find
        // both. In the same way "a_b" would find "axb" if "_" stood for any letter.
        song("Percent", "give 100% to God");
        song("Spelled out", "give 100 percent");
        song("Underscore", "a_b");
        song("Letter", "axb");
        song("Apostrophe", "the Lord's prayer");
        song("Bang", "Wow!");
        song("Brackets", "see [chorus]");
        song("Hymn of Youth", "how young we are", 2);
        lib.addItem("Sheet", 7, "", "{G}Amazing {D}grace, how {C}sweet", kChordSheet);
        // Has a note between two ¬ inside a word, bars and a chord, all of which have to go: what
        // is left is "xy peace".
        const int youthSheet = lib.addItem(
            "Youth sheet", 7, "", QStringLiteral("x\u00ACnote\u00ACy |{C}peace|"), kChordSheet);
        lib.exec(QString("UPDATE items SET VPD=2 WHERE ID=%1").arg(youthSheet));
        doc = lib.openDocument();
    }

    // A new item lies in VPD 1, so another VPD needs an update of the row.
    int song(const QString &title, const QString &text, int vpd = 1)
    {
        const int id = lib.addItem(title, 4, "", text, kSong);
        if (vpd != 1) {
            lib.exec(QString("UPDATE items SET VPD=%1 WHERE ID=%2").arg(vpd).arg(id));
        }
        return id;
    }

    // The chord sheets' rows; row 0 notes what the table was built from.
    QStringList tempRows()
    {
        // Reads through the library's own connection, not through the document, and so sees what
        // is really stored.
        QSqlQuery q(lib.db().db());
        q.exec(testSql("SELECT Title, VPD, Field1 FROM tempsearch WHERE ID<>0 ORDER BY Title"));
        QStringList rows;
        while (q.next()) {
            rows << QString("%1|%2|%3")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        }
        return rows;
    }

    // The songs, or with useTemp the chord sheets.
    bool search(const QString &phrase, bool useTemp = false, bool only = false,
                bool rebuild = false)
    {
        // Fields not set here keep the request's defaults. The scope is always named, so the
        // default scope needs tests with a request of their own.
        PhraseSearchRequest r;
        r.phrase = phrase;
        r.scope = useTemp ? SearchScope::ChordSheets : SearchScope::Songs;
        r.onlyCurrentVPD = only;
        r.rebuildTempTable = rebuild;
        return RunPhraseSearch(*doc, r);
    }
};

} // namespace

// Tests that need a library build a new one, so planted rows, triggers and stale tables do not
// carry over from one test to the next.
class TestPhraseSearch : public QObject
{
    Q_OBJECT
private slots:
    void excerpt_data()
    {
        QTest::addColumn<int>("at");         // where the phrase stands; -1: not in the text
        QTest::addColumn<int>("textLength"); // of the whole text
        QTest::addColumn<int>("start");      // of the excerpt in the text
        QTest::addColumn<int>("length");
        // "grace" is 5 long: an excerpt is at most 105.
        QTest::newRow("at the start") << 0 << 300 << 0 << 105;
        QTest::newRow("at 30") << 30 << 300 << 0 << 105;
        QTest::newRow("at 49") << 49 << 300 << 0 << 105;
        QTest::newRow("at 50") << 50 << 300 << 0 << 105;
        // The first position with more than 50 characters before it: 51 - 50 = 1.
        QTest::newRow("at 51") << 51 << 300 << 1 << 105;
        QTest::newRow("at 120") << 120 << 300 << 70 << 105;
        // 295 - 50 = 245, and from there the text has only 300 - 245 = 55 characters left.
        QTest::newRow("at the end of the text") << 295 << 300 << 245 << 55;
        QTest::newRow("short text") << 3 << 20 << 0 << 20;
        // Without the phrase in the text, the excerpt is simply the text's beginning.
        QTest::newRow("not found") << -1 << 300 << 0 << 105;
    }
    void excerpt()
    {
        QFETCH(int, at);
        QFETCH(int, textLength);
        QFETCH(int, start);
        QFETCH(int, length);
        // Every position holds a letter of its own, so a slice shows where it came from.
        QString text;
        // Gives "bccbcc" and so on, a filling in which "grace" cannot turn up by chance.
        for (int i = 0; i < textLength; ++i) {
            text += QChar(u'a' + (i % 3 == 0 ? 1 : 2));
        }
        if (at >= 0) {
            // Replaces as many characters as it puts in, so the text keeps its length. The odd
            // case makes sure that the phrase is found whatever its case.
            text.replace(at, 5, QStringLiteral("GrAcE"));
        }
        const ContextExcerpt e = MakeContextExcerpt(text, QStringLiteral("grace"));
        QCOMPARE(e.text, text.mid(start, length));
        // Counted from the start of the excerpt, not of the text: for a phrase at 120 the excerpt
        // starts at 70, which gives 50. -1 means that the phrase is not in the text.
        QCOMPARE(e.phraseAt, qsizetype(at < 0 ? -1 : at - start));
        if (at >= 0) {
            // In the text's own case.
            QCOMPARE(e.text.mid(e.phraseAt, 5), QString("GrAcE"));
        }
    }

    void phraseMatchesWhatWasTyped_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("found");
        // Sorted by character code, "amazing love" would come last, after all titles that begin
        // with a capital.
        QTest::newRow("any case, title order ignoring case")
            << "HOW" << QStringList{"Amazing Grace", "amazing love", "Be Still", "Hymn of Youth"};
        QTest::newRow("apostrophe") << "lord's" << QStringList{"Apostrophe"};
        QTest::newRow("percent sign") << "100%" << QStringList{"Percent"};
        // As a wildcard this would find every song there is.
        QTest::newRow("percent sign alone") << "%" << QStringList{"Percent"};
        QTest::newRow("underscore") << "a_b" << QStringList{"Underscore"};
        // The character that takes the special meaning from others has to be escaped itself to be
        // found as typed.
        QTest::newRow("escape character") << "!" << QStringList{"Bang"};
        QTest::newRow("brackets") << "[chorus]" << QStringList{"Brackets"};
        // The quotes have to reach the search as text: the statement still runs, and no song holds
        // such a phrase.
        QTest::newRow("quote that would end the statement") << "' OR ''='" << QStringList{};
        QTest::newRow("nothing") << "hallelujah" << QStringList{};
    }
    void phraseMatchesWhatWasTyped()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, found);
        Library l;
        // True says that the search was carried out, not that it found something; the rows with an
        // empty list expect it as well.
        QVERIFY(l.search(phrase));
        // Songs of every VPD, none of the chord sheets.
        QCOMPARE(titles(l.doc->search().hits), found);
    }

    // Any case matches for every letter, not A-Z only: in the songs and in
    // the chord sheets' table, through SQLite, ODBC and the server alike.
    void caseFoldsEveryLetter_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("useTemp");
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QStringList>("found");
        // The same four searches are made through both ways of access.
        for (const bool odbc : {false, true}) {
            const QString via = odbc ? ", ODBC" : "";
            QTest::newRow(qPrintable("songs, capitals" + via))
                << QString("GR\u00c2CE") << false << odbc << QStringList{"Gr\u00e2ce"};
            QTest::newRow(qPrintable("songs, capital first" + via))
                << QString("\u00c9COLE") << false << odbc << QStringList{"Ecole"};
            // Besides the case this needs the stripped text: on the sheet a chord stands between
            // the two words.
            QTest::newRow(qPrintable("chord sheets, capitals" + via))
                << QString("GR\u00c2CE INFINIE") << true << odbc << QStringList{"Feuille"};
            // Only case is folded, not the accent: "Ä" is another letter than "â".
            QTest::newRow(qPrintable("chord sheets, other letter" + via))
                << QString("GR\u00c4CE") << true << odbc << QStringList{};
        }
    }
    void caseFoldsEveryLetter()
    {
        QFETCH(QString, phrase);
        QFETCH(bool, useTemp);
        QFETCH(bool, odbc);
        QFETCH(QStringList, found);
        const QString driver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
        // The ODBC rows open the library's SQLite file through the driver, so they need both the
        // file and the driver.
        if (odbc && (TestLibrary::onServer() || !QFile::exists(driver))) {
            QSKIP("the SQLite ODBC driver is not installed, or no SQLite file");
        }
        Library l;
        l.song("Gr\u00e2ce", "gr\u00e2ce infinie");
        l.song("Ecole", "\u00e0 l'\u00e9cole du ciel");
        l.lib.addItem("Feuille", 7, "", "{G}Sainte gr\u00e2ce {D}infinie", kChordSheet);
        if (odbc) {
            // Replaces the document by one that reads the same file through ODBC, with the songs
            // and the sheet just added.
            l.doc = std::make_unique<CVesperonDoc>();
            l.doc->OnNewDocument(QString("ODBC;DRIVER=%1;Database=%2").arg(driver, l.lib.path()));
        }
        QVERIFY(l.search(phrase, useTemp));
        QCOMPARE(titles(l.doc->search().hits), found);
    }

    void onlyCurrentVPD()
    {
        Library l;
        // Sets the document's selection directly. "how" stands in four songs, but only one of them
        // is in VPD 2.
        DocumentTestAccess::selection(*l.doc).currentVPD = 2;
        QVERIFY(l.search("how", false, true));
        QCOMPARE(titles(l.doc->search().hits), QStringList{"Hymn of Youth"});
        QVERIFY(l.doc->search().onlyCurrentVPD);
    }

    void rebuildStripsEveryChordSheet()
    {
        Library l;
        // A row without an item behind it: it goes only if the rebuild empties the table first and
        // does not merely add to it.
        l.lib.exec(
            "INSERT INTO tempsearch (ID, VPD, Field1, Title) VALUES (999, 1, 'stale', 'Old')");
        RebuildTempSearch(l.lib.db());
        // Chords, bars and the note are gone, and every sheet keeps its own VPD.
        QCOMPARE(l.tempRows(),
                 (QStringList{"Sheet|1|Amazing grace, how sweet", "Youth sheet|2|xy peace"}));
    }

    void searchesTheTableItIsTold_data()
    {
        QTest::addColumn<bool>("useTemp");
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<bool>("stale"); // the stale row is still in the table afterwards
        // A table not built from the library as it stands is built first.
        QTest::newRow("temporary table out of date")
            << true << false << QStringList{"Sheet"} << false;
        QTest::newRow("temporary table rebuilt") << true << true << QStringList{"Sheet"} << false;
        // The rebuild is done because it was asked for, although the songs are not searched in
        // this table.
        QTest::newRow("rebuilt, then the songs")
            << false << true << QStringList{"Amazing Grace"} << false;
        // The songs are read from the items, so nothing touches the table, and the stale row
        // survives.
        QTest::newRow("songs, table left alone")
            << false << false << QStringList{"Amazing Grace"} << true;
    }
    void searchesTheTableItIsTold()
    {
        QFETCH(bool, useTemp);
        QFETCH(bool, rebuild);
        QFETCH(QStringList, found);
        QFETCH(bool, stale);
        Library l;
        // Its text holds the phrase searched for, so a search of the table as it stands would list
        // "Old" among the hits.
        l.lib.exec("INSERT INTO tempsearch (ID, VPD, Field1, Title) VALUES (999, 1, "
                   "'amazing grace, stale', 'Old')");
        QVERIFY(l.search("amazing grace", useTemp, false, rebuild));
        QCOMPARE(titles(l.doc->search().hits), found);
        QCOMPARE(l.tempRows().join(' ').contains("stale"), stale);
    }

    // The temporary table follows the chord sheets: a search after a change
    // builds it anew, a search after none uses it as it is.
    void tableFollowsTheChordSheets_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("found");
        // The planted row is found only if the second search leaves the table alone; a rebuild
        // would have dropped it.
        QTest::newRow("nothing changed: the table is used as it is")
            << ""
            << "zzz" << QStringList{"Planted"};
        QTest::newRow("sheet added")
            << "INSERT INTO items (Title, Type, Subtype, VPD, Field1) VALUES "
               "('New sheet', 7, 3, 1, '{G}grace new')"
            << "grace" << QStringList{"New sheet", "Sheet"};
        QTest::newRow("sheet deleted") << "DELETE FROM items WHERE Title='Sheet'"
                                       << "grace" << QStringList{};
        QTest::newRow("text changed")
            << "UPDATE items SET Field1='{G}Amazing {D}mercy' WHERE Title='Sheet'"
            << "mercy" << QStringList{"Sheet"};
        QTest::newRow("title changed") << "UPDATE items SET Title='Renamed' WHERE Title='Sheet'"
                                       << "grace" << QStringList{"Renamed"};
        // The search keeps to the current VPD, which is 1, so the sheet is no longer found once
        // the table has its new VPD.
        QTest::newRow("moved to another VPD") << "UPDATE items SET VPD=2 WHERE Title='Sheet'"
                                              << "grace" << QStringList{};
        // Being a chord sheet is a matter of Subtype alone: the item keeps the Type it had as a
        // song.
        QTest::newRow("song turned into a chord sheet")
            << "UPDATE items SET Subtype=3 WHERE Title='Be Still'"
            << "soul" << QStringList{"Be Still"};
    }
    void tableFollowsTheChordSheets()
    {
        QFETCH(QString, change);
        QFETCH(QString, phrase);
        QFETCH(QStringList, found);
        Library l;
        // Builds the table, so that whatever happens below starts from a current one.
        QVERIFY(l.search("grace", true));
        QCOMPARE(titles(l.doc->search().hits), QStringList{"Sheet"});
        // A row the program never writes shows whether the table was built again.
        l.lib.exec("INSERT INTO tempsearch (ID, VPD, Field1, Title) VALUES (5000, 1, 'zzz', "
                   "'Planted')");
        if (!change.isEmpty()) {
            l.lib.exec(change);
        }
        // Restricted to the current VPD, so that a sheet moved to another VPD makes a difference;
        // the planted row lies in VPD 1 and is still found.
        QVERIFY(l.search(phrase, true, true));
        QCOMPARE(titles(l.doc->search().hits), found);
    }

    // The Search command with the dialog's own choices on a library whose
    // temporary table was never built: every item with words, each hit with
    // its kind.
    void commandDefaultsSearchEveryItemWithWords()
    {
        ScriptedPrompter p;
        Library l;
        // Fills in the phrase and leaves the other controls as the dialog sets them, since it is
        // those defaults that are tested.
        p.dialogs.push_back([&](QDialog &dlg) {
            dlg.findChild<QLineEdit *>("phrase")->setText("grace");
            return int(QDialog::Accepted);
        });
        RunPhraseSearchCommand(*l.doc, nullptr);
        QCOMPARE(kinds(l.doc->search().hits), (QStringList{"Amazing Grace:1", "Sheet:3"}));
        QCOMPARE(l.doc->search().scope, SearchScope::AllWords);
        QCOMPARE(p.messages, QStringList{});
    }

    // Every item that shows words is searched by default, by the words its
    // screens show: texts and headings, markup stripped; pictures are not.
    void everyItemWithWords_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("found"); // title:kind
        QTest::addColumn<QString>("saved");     // search.txt's first line; empty: not checked
        // The phrase stands near the beginning, so the excerpt runs from the start for 105
        // characters, which is why it stops at "Was". A line break shows as two blanks.
        QTest::newRow("the starter library's song")
            << "grace" << QStringList{"Amazing Grace:1"}
            << "Amazing Grace\tAmazing grace! how sweet the sound  That saved a wretch like me!  "
               "I once was lost, but now am found;  Was";
        QTest::newRow("a title's words are its heading")
            << "welcome to our" << QStringList{"Welcome:0"} << "Welcome\tWelcome to our service";
        QTest::newRow("liturgy") << "joyful noise" << QStringList{"Call to Worship (Psalm 95):2"}
                                 << "Call to Worship (Psalm 95)\tO come, let us sing unto the "
                                    "LORD:  let us make a joyful noise  to the rock of our "
                                    "salvation.  &  Let us come be";
        QTest::newRow("a chord sheet without its chords")
            << "praise god, from whom" << QStringList{"Doxology:3"}
            << "Doxology\tIntro:   Praise God, from whom all blessings flow;  Praise him, all "
               "creatures here below;  &  Praise him above, ye heaven";
        // Here the excerpt begins 50 characters before the phrase, in the middle of a word: after
        // the title come a tab, written \t, and then "ree persons".
        QTest::newRow("a song's second text")
            << "all the saints adore" << QStringList{"Holy, Holy, Holy:1"}
            << "Holy, Holy, Holy\tree persons, blessed Trinity!  Holy, holy, holy!  All the saints "
               "adore thee,  Casting down their golden crowns  around t";
        // The phrase is found in a heading and not in the song's text, so no saved line is
        // compared.
        QTest::newRow("a heading: the author")
            << "john newton" << QStringList{"Amazing Grace:1"} << "";
        QTest::newRow("several kinds, title order")
            << "lord"
            << QStringList{"Be Thou My Vision:1", "Call to Worship (Psalm 95):2",
                           "Holy, Holy, Holy:1", "O Come, All Ye Faithful:3",
                           "The Blessing (Numbers 6):2"}
            << "";
        QTest::newRow("a picture has no words") << "sunrise" << QStringList{} << "No results";
    }
    void everyItemWithWords()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, found);
        QFETCH(QString, saved);
        TestLibrary lib(TestLibrary::Content::Starter);
        auto doc = lib.openDocument();
        // The scope is left at its default, which has to cover songs, texts, liturgy and chord
        // sheets alike.
        PhraseSearchRequest r;
        r.phrase = phrase;
        QVERIFY(RunPhraseSearch(*doc, r));
        QCOMPARE(kinds(doc->search().hits), found);
        if (!saved.isEmpty()) {
            QCOMPARE(SearchFileText(*doc).section('\n', 0, 0), saved);
        }
    }

    // A show PC may only read the library: the chord sheets are searched
    // without writing, from the temporary table when it is current, else
    // from the chord sheets themselves; the table is left as it was.
    void readOnlyLibraryIsNotWritten_data()
    {
        QTest::addColumn<QString>("table"); // never built, stale, current
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("saved"); // search.txt's first line
        // The expected results are the same with and without the rebuild asked for: in a library
        // open for reading only the wish has no effect, and it is no error either.
        for (const bool rebuild : {false, true}) {
            const QString asked = rebuild ? ", rebuild asked for" : "";
            QTest::newRow(qPrintable("never built" + asked))
                << "never built" << rebuild << "grace" << QStringList{"New sheet", "Sheet"}
                << "New sheet\tgrace new\n";
            QTest::newRow(qPrintable("stale" + asked))
                << "stale" << rebuild << "grace" << QStringList{"New sheet", "Sheet"}
                << "New sheet\tgrace new\n";
            QTest::newRow(qPrintable("current" + asked))
                << "current" << rebuild << "peace" << QStringList{"Youth sheet"}
                << "Youth sheet\txy peace\n";
        }
    }
    void readOnlyLibraryIsNotWritten()
    {
        QFETCH(QString, table);
        QFETCH(bool, rebuild);
        QFETCH(QString, phrase);
        QFETCH(QStringList, found);
        QFETCH(QString, saved);
        Library l;
        // The order of these two steps makes the three states. A rebuild followed by a new sheet
        // gives a stale table, a rebuild alone a current one, and a new sheet alone one never
        // built.
        if (table != "never built") {
            RebuildTempSearch(l.lib.db());
        }
        if (table != "current") {
            l.lib.addItem("New sheet", 7, "", "{G}grace {D}new", kChordSheet);
        }
        const QStringList before = l.tempRows();
        // A second document on the same library, open for reading only, while l goes on writing
        // and reading through its own connection.
        CVesperonDoc doc;
        doc.OnNewDocument(l.lib.connectText(), true);
        QVERIFY(doc.isReadOnly());
        PhraseSearchRequest r;
        r.phrase = phrase;
        r.scope = SearchScope::ChordSheets;
        r.rebuildTempTable = rebuild;
        QVERIFY(RunPhraseSearch(doc, r));
        QCOMPARE(titles(doc.search().hits), found);
        const QString file = SearchFileText(doc);
        // Takes the first line with its line break. Without any break indexOf gives -1 and the
        // result is empty, so "No results" could not pass for a saved line.
        QCOMPARE(file.left(file.indexOf('\n') + 1), saved);
        QCOMPARE(l.tempRows(), before);
        // Every kind, and the songs, need no table at all.
        r.scope = SearchScope::AllWords;
        QVERIFY(RunPhraseSearch(doc, r));
        QVERIFY(titles(doc.search().hits).contains(found.first()));
    }

    // A library that refuses the first write although it was not opened
    // read-only (a server that makes every session read-only, a file the
    // user may not write) is searched as one opened read-only.
    void refusedRebuildSearchesTheChordSheets()
    {
        Library l;
        l.lib.addItem("New sheet", 7, "", "{G}grace {D}new", kChordSheet);
        // On the server the setting holds for sessions begun after it, so the document has to be
        // opened below and not before.
        if (TestLibrary::onServer()) {
            TestLibrary::serverAdmin(
                QString("ALTER DATABASE \"%1\" SET default_transaction_read_only = on")
                    .arg(l.lib.serverDatabase()));
        } else {
            // For a SQLite file a trigger plays the refusal, with the words SQLite itself uses for
            // a file it may not write.
            l.lib.exec("CREATE TRIGGER refuse BEFORE INSERT ON tempsearch BEGIN "
                       "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END");
        }
        CVesperonDoc doc;
        doc.OnNewDocument(l.lib.connectText());
        // The document does not know yet that it cannot write; it learns so from the refused
        // rebuild, and isReadOnly is true after the search.
        QVERIFY(!doc.isReadOnly());
        PhraseSearchRequest r;
        r.phrase = "grace";
        r.scope = SearchScope::ChordSheets;
        QVERIFY(RunPhraseSearch(doc, r));
        QCOMPARE(titles(doc.search().hits), (QStringList{"New sheet", "Sheet"}));
        QVERIFY(doc.isReadOnly());
        // The refused rebuild leaves no rows behind; both hits come from the chord sheets
        // themselves.
        QCOMPARE(l.tempRows(), QStringList{});
    }

    void rebuildTellsItsProgress()
    {
        Library l;
        QList<QPair<int, int>> calls;
        RebuildTempSearch(l.lib.db(),
                          [&](int done, int total) { calls << qMakePair(done, total); });
        QVERIFY(!calls.isEmpty());
        // The library has two chord sheets, so the total is 2. The first call comes before any
        // sheet is done and the last after both; how many come between is left open.
        QCOMPARE(calls.first(), qMakePair(0, 2));
        QCOMPARE(calls.last(), qMakePair(2, 2));
    }

    // Words are found and shown as the screen shows them: without colour
    // marks, chords, bars and notes.
    void markupIsNotSearched_data()
    {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("saved"); // empty: not found
        QTest::newRow("colour marks inside the phrase") << kSong << "Amazing [2]grace[0]! how sweet"
                                                        << "amazing grace"
                                                        << "Amazing grace! how sweet";
        // Nothing may take the chord's place, or the word would read "Amaz ing".
        QTest::newRow("chords inside a word") << kSong << "{G}Amaz{D}ing grace"
                                              << "amazing grace"
                                              << "Amazing grace";
        // The blank before the note is the only one between the two words, and it has to stay.
        QTest::newRow("bars and notes")
            << kSong << QStringLiteral("how |sweet ¬D7¬the sound") << "sweet the"
            << "how sweet the sound";
        QTest::newRow("colour mark of two digits") << kSong << "A[12]ma[0]zing"
                                                   << "amazing"
                                                   << "Amazing";
        // Taking out the mark leaves two blanks in a row, which have to become one for the phrase
        // to match.
        QTest::newRow("blanks around a mark fold") << kSong << "Amazing [2] grace"
                                                   << "amazing grace"
                                                   << "Amazing grace";
        // A colour mark is a number between two brackets. A word in brackets is none, nor is a
        // number whose bracket is not closed.
        QTest::newRow("brackets that are no colour mark stay") << kSong << "see [chorus] [3"
                                                               << "[chorus] [3"
                                                               << "see [chorus] [3";
        // The phrase is taken as typed and compared with text that has no marks left, so it finds
        // nothing.
        QTest::newRow("markup typed into the phrase") << kSong << "Amazing [2]grace[0]"
                                                      << "[2]grace"
                                                      << "";
        QTest::newRow("colour marks on a chord sheet") << kChordSheet << "Amazing [2]{G}grace[0]!"
                                                       << "amazing grace"
                                                       << "Amazing grace!";
    }
    void markupIsNotSearched()
    {
        QFETCH(int, subtype);
        QFETCH(QString, text);
        QFETCH(QString, phrase);
        QFETCH(QString, saved);
        TestLibrary lib;
        lib.addItem("Hymn", 7, "", text, subtype);
        auto doc = lib.openDocument();
        PhraseSearchRequest r;
        r.phrase = phrase;
        // A chord sheet is searched through the table and a song through the items, so both ways
        // of stripping the markup are covered.
        r.scope = subtype == kChordSheet ? SearchScope::ChordSheets : SearchScope::Songs;
        QVERIFY(RunPhraseSearch(*doc, r));
        QCOMPARE(SearchFileText(*doc),
                 saved.isEmpty() ? QString("No results") : "Hymn\t" + saved + "\n");
    }

    void starterLibraryFindsAmazingGrace()
    {
        TestLibrary lib(TestLibrary::Content::Starter);
        auto doc = lib.openDocument();
        PhraseSearchRequest r;
        r.phrase = "amazing grace";
        r.scope = SearchScope::Songs;
        QVERIFY(RunPhraseSearch(*doc, r));
        QVERIFY(titles(doc->search().hits).contains("Amazing Grace"));
        // The song does not only have to be found: no bracket of a colour mark may be left in what
        // is saved.
        QVERIFY(!SearchFileText(*doc).contains('['));
    }

    // A rebuild that fails leaves the table and the last results as they were.
    void failedRebuildKeepsTheOldTable()
    {
        Library l;
        // Gives the table and the results a good state first, which the failure then has to leave
        // alone.
        RebuildTempSearch(l.lib.db());
        QVERIFY(l.search("grace", true));
        const QStringList before = l.tempRows();
        l.lib.addItem("Boom", 7, "", "text", kChordSheet);
        // Fires for the new sheet only, so other sheets may have been written before the failure.
        // The table can be as before only if the whole rebuild is taken back.
        l.lib.exec("CREATE TRIGGER boom BEFORE INSERT ON tempsearch WHEN NEW.Title = 'Boom' "
                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        // The error reaches the caller, and the hits and the phrase in the document stay those of
        // the search before: they may be replaced only once the new search has succeeded.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, l.search("peace", true, false, true));
        QCOMPARE(l.tempRows(), before);
        QCOMPARE(titles(l.doc->search().hits), QStringList{"Sheet"});
        QCOMPARE(l.doc->search().lastSearchPhrase, QString("grace"));
    }

    void emptyPhraseOnlyTells()
    {
        ScriptedPrompter p;
        Library l;
        QVERIFY(l.search("grace"));
        DocumentTestAccess::modes(*l.doc).mainView = MainViewMode::Statistics;
        // An empty phrase is refused with a message, and the call returns false before it touches
        // the results or the view.
        QVERIFY(!l.search(""));
        QCOMPARE(p.messages, QStringList{"Please enter something to search for"});
        QCOMPARE(titles(l.doc->search().hits), QStringList{"Amazing Grace"});
        QVERIFY(l.doc->modes().statistics() && !l.doc->modes().searchResults());
    }

    // The command asks with the last phrase and the usual choices, then
    // shows the results from the first in place of any other picture.
    void commandAsksThenShowsTheResults()
    {
        ScriptedPrompter p;
        Library l;
        DocumentTestAccess::search(*l.doc).lastSearchPhrase = "earlier";
        // A page far into earlier results; the new ones have to start at 0 again.
        DocumentTestAccess::search(*l.doc).firstResult = 90;
        DocumentTestAccess::modes(*l.doc).mainView = MainViewMode::Statistics;
        DocumentTestAccess::modes(*l.doc).mainView = MainViewMode::PrintableItem;
        int updates = 0;
        QObject::connect(l.doc.get(), &CVesperonDoc::viewsNeedUpdate, [&] { ++updates; });
        QString preset;
        // Each starts as the opposite of what is expected, so the check below fails if the answer
        // never runs.
        bool only = true, allWords = false, rebuild = true;
        p.dialogs.push_back([&](QDialog &dlg) {
            auto *phrase = dlg.findChild<QLineEdit *>("phrase");
            preset = phrase->text();
            only = dlg.findChild<QCheckBox *>("onlyCurrentVPD")->isChecked();
            allWords = dlg.findChild<QRadioButton *>("allWords")->isChecked();
            rebuild = dlg.findChild<QCheckBox *>("rebuildTempTable")->isChecked();
            phrase->setText("grace");
            // Ticked so that the search also takes the way through a rebuild.
            dlg.findChild<QCheckBox *>("rebuildTempTable")->setChecked(true);
            return int(QDialog::Accepted);
        });
        RunPhraseSearchCommand(*l.doc, nullptr);
        QCOMPARE(preset, QString("earlier"));
        QVERIFY(!only && allWords && !rebuild);
        QCOMPARE(titles(l.doc->search().hits), (QStringList{"Amazing Grace", "Sheet"}));
        QCOMPARE(l.doc->search().lastSearchPhrase, QString("grace"));
        QCOMPARE(l.doc->search().firstResult, 0);
        QVERIFY(l.doc->modes().searchResults() && l.doc->modes().newResults);
        QVERIFY(!l.doc->modes().statistics() && !l.doc->modes().printableItem());
        QCOMPARE(updates, 1);

        // Cancel changes nothing.
        RunPhraseSearchCommand(*l.doc, nullptr);
        QCOMPARE(p.dialogRuns, 2);
        QCOMPARE(l.doc->search().lastSearchPhrase, QString("grace"));
        QCOMPARE(updates, 1);
    }

    void copyAndSaveTexts_data()
    {
        QTest::addColumn<bool>("only");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("saved");
        // In the copied text a title is followed by its VPD in brackets, and a line break becomes
        // \r\n. The saved text has one line per hit, so the break turns into two blanks there.
        QTest::newRow("every VPD")
            << false
            << "Amazing Grace[Main]\n\rAmazing grace,\r\nhow sweet the sound\n\r\n\r"
               "Hymn of Youth[Youth]\n\rhow young we are\n\r\n\r"
               "Lost[*UNKNOWN*]\n\rhow lost\n\r\n\r"
            << "Amazing Grace\tAmazing grace,  how sweet the sound\n"
               "Hymn of Youth\thow young we are\nLost\thow lost\n";
        // With the search limited to one VPD its name would say nothing new and is left out.
        QTest::newRow("current VPD")
            << true << "Amazing Grace\n\rAmazing grace,\r\nhow sweet the sound\n\r\n\r"
            << "Amazing Grace\tAmazing grace,  how sweet the sound\n";
    }
    void copyAndSaveTexts()
    {
        QFETCH(bool, only);
        QFETCH(QString, copied);
        QFETCH(QString, saved);
        TestLibrary lib;
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        lib.addItem("Amazing Grace", 4, "", "Amazing grace,\nhow sweet the sound", kSong);
        const int youth = lib.addItem("Hymn of Youth", 4, "", "how young we are", kSong);
        const int lost = lib.addItem("Lost", 4, "", "how lost", kSong);
        lib.exec(QString("UPDATE items SET VPD=2 WHERE ID=%1").arg(youth));
        // The table VPD has no row 7, so the copied text has to show "*UNKNOWN*" in place of a
        // name.
        lib.exec(QString("UPDATE items SET VPD=7 WHERE ID=%1").arg(lost));
        auto doc = lib.openDocument();
        PhraseSearchRequest r;
        r.phrase = "how";
        r.onlyCurrentVPD = only;
        r.scope = SearchScope::Songs;
        QVERIFY(RunPhraseSearch(*doc, r));
        QCOMPARE(SearchClipboardText(*doc), copied);
        QCOMPARE(SearchFileText(*doc), saved);
    }

    void saveWritesSearchTxt()
    {
        ScriptedPrompter p;
        Library l;
        l.song("Café", "où est la grâce");
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // Sets the working directory back however the test ends, as a failing QVERIFY returns at
        // once. Declared after dir, it is destroyed first, so the folder is no longer the current
        // one when it is removed.
        struct Back
        {
            QString path;
            ~Back() { QDir::setCurrent(path); }
        } back{previous};

        // No hits is not a failure of saving: the file is still written and says so.
        QVERIFY(l.search("zzz"));
        QVERIFY(OnSaveSearchResults(*l.doc));
        QFile file(dir.filePath("search.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("No results"));
        file.close();

        QVERIFY(l.search("grâce"));
        QVERIFY(OnSaveSearchResults(*l.doc));
        // The first file is replaced and not added to: "No results" may no longer stand before the
        // new line.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One byte for each accented letter, so é is E9, and \r\n at the end of the line. The
        // literal is split after \xe2 because the letters c and e are hex digits too and would be
        // read as part of the number.
        QCOMPARE(file.readAll(), QByteArray("Caf\xe9\to\xf9 est la gr\xe2"
                                            "ce\r\n"));
        QCOMPARE(p.messages, (QStringList{"search.txt created", "search.txt created"}));
    }

    void saveSaysWhyItFailed()
    {
        ScriptedPrompter p;
        Library l;
        QTemporaryDir dir;
        // A folder with the file's name makes the save fail even for a user who may write
        // everywhere.
        QVERIFY(QDir(dir.path()).mkdir("search.txt"));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QVERIFY(l.search("grace"));
        const bool saved = OnSaveSearchResults(*l.doc);
        // Set back before the result is checked, since a failing check leaves the test at once.
        QDir::setCurrent(previous);
        QVERIFY(!saved);
        QCOMPARE(p.messages.size(), 1);
        QVERIFY2(p.messages.first().contains("It is a folder."), qPrintable(p.messages.first()));
        QVERIFY(!p.messages.first().contains("created"));
    }

    void paging_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("next");
        // 1500 / 15: 100 lines fill a page exactly; 1500 / 16: 93 lines and a rest.
        QTest::newRow("fewer than a page") << 40 << 0 << 15 << 40 << false << 40;
        QTest::newRow("one short of a page") << 99 << 0 << 15 << 99 << false << 99;
        // A full page says that there is more even if the rows end right there: it shows only that
        // the height is used up.
        QTest::newRow("page filled exactly") << 100 << 0 << 15 << 100 << true << 100;
        // The page that follows is then empty, and next stays at 100, so paging goes no further.
        QTest::newRow("after an exactly filled page") << 100 << 100 << 15 << 100 << false << 100;
        QTest::newRow("one more than a page") << 101 << 0 << 15 << 100 << true << 100;
        QTest::newRow("second page") << 101 << 100 << 15 << 101 << false << 101;
        // 93 lines of 16 take 1488; the 12 left are too few for another line, and no line is shown
        // in part.
        QTest::newRow("page with a rest") << 200 << 0 << 16 << 93 << true << 93;
        QTest::newRow("no rows") << 0 << 0 << 16 << 0 << false << 0;
    }
    void paging()
    {
        QFETCH(int, rows);
        QFETCH(int, first);
        QFETCH(int, lineHeight);
        QFETCH(int, end);
        QFETCH(bool, more);
        QFETCH(int, next);
        const SearchPage page = LayOutSearchPage(rows, first, lineHeight, 1500);
        QCOMPARE(page.first, first);
        QCOMPARE(page.end, end);
        QCOMPARE(page.more, more);
        QCOMPARE(page.next, next);
        // One bottom edge for each row on the page, none if the page is empty.
        QCOMPARE(int(page.bottoms.size()), end - first);
        if (end > first) {
            QCOMPARE(page.bottoms.back(), (end - first) * lineHeight);
            QVERIFY(page.bottoms.back() <= 1500);
            // A press finds the line it falls on; below the last line, none.
            QCOMPARE(page.rowAt(0), first);
            // A bottom edge still belongs to its own line: with lines of 15, a press at 15 falls
            // on the first row and one at 16 on the second.
            QCOMPARE(page.rowAt(lineHeight), first);
            QCOMPARE(page.rowAt(lineHeight + 1), first + 1 < end ? first + 1 : -1);
            QCOMPARE(page.rowAt(page.bottoms.back() + 1), -1);
        }
    }
};

VESPERON_TEST(TestPhraseSearch);
#include "tst_phrasesearch.moc"
