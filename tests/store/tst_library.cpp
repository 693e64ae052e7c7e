/*
 * Tests how a library is chosen, opened, checked and first created, working through
 * LibraryConnection, Schema and the record sets. Failures are expected as DatabaseError, and the
 * tests look for the words that tell the operator what is wrong. The longest test lets an empty
 * connect text create the default library, then reads it table by table, carrying colour ids and
 * chord texts forward to check later records against them. The environment variable, the stored
 * setting and the default library file outlive a single test, so init clears the first two and the
 * creation test deletes the third.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/ColoursSet.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/LibraryConnection.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"
#include "store/Schema.h"
#include "store/VPDSet.h"
#include "text/ChordTransposer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the spelling check needs from one item, copied out while the items are read, because the
// check runs later, once the schedule entries are known too.
struct StarterChords
{
    QString title, text;
    int transpose;
    bool preferFlats;
    int id;
};

// The first chord of a text that, shown at this transposition, has an
// accidental the key it is in does not use; empty when all are right.
QString misspeltChord(const QString &text, int semitones, bool preferFlats)
{
    // Chords stand either in braces or between two U+00AC signs. Only one of the two groups
    // captures in any match and the other stays empty, so joining them gives the chord whichever
    // form was used.
    static const QRegularExpression chord(
        QString::fromUtf8("\\{([^}]*)\\}|\u00AC([^\u00AC]*)\u00AC"));
    // Anchored to the start or to a slash, so only the root and the bass note count: "Bb" and
    // "G/Bb" are flats, while the altered fifth in "C7b5" is not.
    static const QRegularExpression sharp("(^|/)[A-G]#"), flat("(^|/)[A-G]b");
    // Keys named by their tonic chord, as the first chord of a hymn is.
    static const QStringList flatKeys{"F",  "Bb", "Eb", "Ab", "Db",  "Gb",
                                      "Dm", "Gm", "Cm", "Fm", "Bbm", "Ebm"};
    // C and Am are in neither list, so a text in those keys passes with sharps or flats.
    static const QStringList sharpKeys{"G",  "D",  "A",  "E",   "B",   "F#",
                                       "C#", "Em", "Bm", "F#m", "C#m", "G#m"};
    QStringList shown;
    for (auto m = chord.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        shown << TransposeChords(match.captured(1) + match.captured(2), semitones, preferFlats);
    }
    // Without a chord there is no key to judge by, and first() below needs a list that is not
    // empty.
    if (shown.isEmpty()) {
        return {};
    }
    // Reduces the first chord to its tonic: "Bb7/D" loses the bass and then the 7, leaving "Bb". A
    // chord that still matches no listed key, such as "Gsus4", turns the check off for that text.
    const QString key = shown.first().section(' ', 0, 0).section('/', 0, 0).remove("7");
    for (const QString &c : shown) {
        // With "F" first and "A#" later, the key is F and the result is "A# in the key of F".
        if ((flatKeys.contains(key) && c.contains(sharp)) ||
            (sharpKeys.contains(key) && c.contains(flat))) {
            return QString("%1 in the key of %2").arg(c, key);
        }
    }
    return {};
}

} // namespace

class TestLibraryStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so a source set by one test
    // cannot decide which library the next one opens.
    void init()
    {
        qunsetenv(LibraryConnection::kEnvironmentVariable);
        QSettings("Quillmoor", "Vesperon").remove(LibraryConnection::kSettingsKey);
    }

    void connectTextPrecedence()
    {
        QCOMPARE(LibraryConnection::chooseConnectText(QString()), QString());
        // Each step adds a stronger source while the weaker ones stay set, so the results prove
        // the order: argument, then environment, then stored setting.
        QSettings("Quillmoor", "Vesperon").setValue(LibraryConnection::kSettingsKey, "SQLITE;/s");
        QCOMPARE(LibraryConnection::chooseConnectText(QString()), QString("SQLITE;/s"));
        qputenv(LibraryConnection::kEnvironmentVariable, "ODBC;DSN=Env");
        QCOMPARE(LibraryConnection::chooseConnectText(QString()), QString("ODBC;DSN=Env"));
        QCOMPARE(LibraryConnection::chooseConnectText("SQLITE;/cli"), QString("SQLITE;/cli"));
        // init runs before tests, not after the last one, so the test removes its own traces here.
        qunsetenv(LibraryConnection::kEnvironmentVariable);
        QSettings("Quillmoor", "Vesperon").remove(LibraryConnection::kSettingsKey);
    }

    void badConnectTextsAreClearErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing file") << "SQLITE;/nonexistent/dir/lib.sqlite"
                                      << "does not exist";
        QTest::newRow("no path") << "SQLITE;"
                                 << "No library file";
        QTest::newRow("unknown kind") << "MDB;x.mdb"
                                      << "Unknown connect text";
        QTest::newRow("odbc without dsn") << "ODBC;DSN=NoSuchSourceAnywhere"
                                          << "";
    }
    void badConnectTextsAreClearErrors()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CDatabase db;
        try {
            LibraryConnection::open(db, text);
            QFAIL("opened");
        } catch (const DatabaseError &e) {
            QVERIFY(!e.text().isEmpty());
            QVERIFY2(e.text().contains(expected), qPrintable(e.text()));
        }
        QVERIFY(!QFileInfo::exists("/nonexistent/dir/lib.sqlite"));
    }

    // A failed statement says what the database said, without the
    // driver's tail ("QPSQL: Unable to create query", "Unable to execute
    // statement"), which tells the operator nothing.
    void aFailedStatementGivesTheDatabasesWords()
    {
        TestLibrary lib;
        try {
            lib.db().query(QStringLiteral("SELECT [NoSuchColumn] FROM [items]"));
            QFAIL("ran");
        } catch (const DatabaseError &e) {
            // Case is ignored because a database may fold the column name before repeating it in
            // its message.
            QVERIFY2(e.text().contains("nosuchcolumn", Qt::CaseInsensitive), qPrintable(e.text()));
            QVERIFY2(!e.text().contains("QPSQL") && !e.text().contains("Unable to"),
                     qPrintable(e.text()));
        }
    }

    void notADatabaseIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("junk.sqlite");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file needs content: SQLite takes a file of zero bytes for a valid empty database. It
        // is also closed before the open, so that the bytes are on disk.
        f.write(QByteArray(4096, 'x'));
        f.close();
        CDatabase db;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, LibraryConnection::open(db, "SQLITE;" + path));
    }

    void missingTablesAndColumnsAreNamed()
    {
        TestLibrary lib(TestLibrary::Content::Empty);
        // Shows that the fresh schema is complete, so whatever is reported later comes from the
        // two statements below.
        QVERIFY(Schema::missingParts(lib.db()).isEmpty());
        lib.exec("ALTER TABLE items DROP COLUMN BPM");
        lib.exec("DROP TABLE tempsearch");
        const QStringList missing = Schema::missingParts(lib.db());
        // The order counts in this comparison. A lost column is named within its table, while a
        // lost table gives one entry without its columns.
        QCOMPARE(missing, (QStringList{"table [items]: column [BPM]", "table [tempsearch]"}));
        try {
            Schema::verify(lib.db());
            QFAIL("accepted");
        } catch (const DatabaseError &e) {
            QVERIFY(e.text().contains("column [BPM]"));
            QVERIFY(e.text().contains("table [tempsearch]"));
        }
    }

    void embeddedDefaultIsCreatedWithStarterLibrary()
    {
        const QString path = LibraryConnection::defaultLibraryPath();
        QVERIFY2(path.contains(".qttest"), qPrintable(path)); // never the user's own
        // A failed check above returns from the test, so this line is reached only for a path in
        // the test location. Deleting the file forces the open below to create it.
        QFile::remove(path);
        CDatabase db;
        LibraryConnection::open(db, QString());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + ".new"));

        // Palette numbered 1, 2, 3 ... in table order.
        CColoursSet colours(&db);
        colours.Open();
        int expected = 1;
        QSet<int> colourIds;
        while (!colours.IsEOF()) {
            QCOMPARE(colours.m_ID, expected++);
            colourIds << colours.m_ID;
            colours.MoveNext();
        }
        // The counter ends one past the last id, so six colours leave it at 7: the palette must
        // hold at least six.
        QVERIFY(expected > 6);

        CConfigSet config(&db);
        config.Open();
        QCOMPARE(config.m_Version, QString("6.0"));
        // These settings hold palette ids, not colour values, so each must be among the ids
        // collected above.
        for (int c : {config.m_Background_Default, config.m_Foreground_Default,
                      config.m_Foreground2_Default, config.m_Bar_colour, config.m_Chord_colour,
                      config.m_Bar_screen, config.m_Chord_screen, config.m_Foreground3,
                      config.m_Foreground4}) {
            QVERIFY(colourIds.contains(c));
        }
        QVERIFY(config.m_Normal_Font > 0 && config.m_Max_Font >= config.m_Normal_Font);
        QVERIFY(config.m_Background_Default != config.m_Foreground_Default);
        QVERIFY(config.m_Chord_screen != config.m_Background_Default);

        // Presenter remotes send Page Up / Page Down: a new library steps
        // one screen with them.
        QCOMPARE(config.m_Kensington, 1);

        CVPDSet vpd(&db);
        vpd.Open();
        QCOMPARE(vpd.GetRecordCount(), 1);
        QCOMPARE(vpd.m_ID, config.m_VPD_Default);

        // Every kind and every layout, texts with CR LF only, the markup in use.
        CItemsSet items(&db);
        items.Open();
        QSet<int> kinds, layouts;
        QString allText;
        QString picture;
        QList<StarterChords> chordItems;
        while (!items.IsEOF()) {
            kinds << items.m_Subtype;
            layouts << items.m_Type;
            allText += items.m_Field1 + items.m_Field2;
            QVERIFY(!items.m_Field1.contains(QRegularExpression("[^\r]\n")));
            QVERIFY(colourIds.contains(items.m_Background));
            QVERIFY(colourIds.contains(items.m_Foreground));
            // For this layout m_Heading1 holds the path of the picture. The last one found is
            // checked after the loop.
            if (items.m_Type == 50) {
                picture = items.m_Heading1;
            }
            // The second heading is the author line: never the title again.
            QVERIFY2(items.m_Heading2 != items.m_Title, qPrintable(items.m_Title));
            // Both fields are joined so that the first chord of the whole item sets the key for
            // all of it.
            chordItems.append({items.m_Title, items.m_Field1 + items.m_Field2, items.m_Transpose,
                               items.m_PreferFlats != 0, items.m_ID});
            items.MoveNext();
        }
        QCOMPARE(kinds, (QSet<int>{0, 1, 2, 3, 4}));
        // Every layout that draws something: layout 2 shows only its
        // background, which a newcomer takes for a fault.
        QCOMPARE(layouts, (QSet<int>{1, 3, 4, 5, 6, 7, 8, 50}));
        QVERIFY(allText.contains("\r\n"));
        QVERIFY(allText.contains("\r\n&\r\n"));
        QVERIFY(allText.contains("{G}"));
        QVERIFY(allText.contains("|"));
        QVERIFY(allText.contains("[2]"));
        QVERIFY(allText.contains(QChar(0xAC)));
        QVERIFY(QFileInfo(picture).isAbsolute());
        QVERIFY(QFileInfo::exists(picture));

        CScheduleSet schedules(&db);
        schedules.Open();
        QCOMPARE(schedules.GetRecordCount(), 1);
        CScheduleItemSet entries(&db);
        entries.Query(QString("Schedule_ID=%1").arg(schedules.m_ID), "Item_Order");
        QSet<int> transpositions;
        while (!entries.IsEOF()) {
            transpositions << entries.m_Transpose;
            entries.MoveNext();
        }
        QVERIFY(transpositions.contains(999));
        // 999 is one of the three, so at least two other transpositions must occur.
        QVERIFY(transpositions.size() >= 3);

        // Chords as a musician reads them in every key the starter library
        // shows them in: flats in a flat key (F's B flat, not A#), sharps in
        // a sharp key.
        for (const StarterChords &item : chordItems) {
            // Starts with the item's own transposition and adds those of its entries, in whatever
            // schedule. An item at 2 with entries 999, 5 and 5 is checked at 2 and 5: 999 is not
            // used as a number of semitones, and the set drops repeats.
            QSet<int> shownIn{item.transpose};
            entries.Query(QString("[Item ID]=%1").arg(item.id), "Item_Order");
            for (; !entries.IsEOF(); entries.MoveNext()) {
                if (entries.m_Transpose != 999) {
                    shownIn << entries.m_Transpose;
                }
            }
            for (int semitones : shownIn) {
                const QString problem = misspeltChord(item.text, semitones, item.preferFlats);
                QVERIFY2(problem.isEmpty(), qPrintable(item.title + ": " + problem));
            }
        }
        // Closed before the file time is read, so a late write by this connection cannot be
        // mistaken for a change made by the second open.
        db.close();

        // A second start opens the same file and changes nothing.
        const QDateTime before = QFileInfo(path).lastModified();
        CDatabase again;
        LibraryConnection::open(again, QString());
        QCOMPARE(QFileInfo(path).lastModified(), before);
    }
};

VESPERON_TEST(TestLibraryStore);
#include "tst_library.moc"
