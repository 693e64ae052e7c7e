/*
 * Tests the record sets, whose member variables are bound to the columns of a table. Open() or
 * Query() loads the first row into the members; AddNew() or Edit() starts a change, assignments
 * fill it in and Update() writes it; Requery() or a second set then shows what the database really
 * holds. Each test makes its own TestLibrary, so row counts and IDs start out known. The library
 * is declared before the sets because they keep working on its database.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/ColoursSet.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"
#include "store/TempSearchSet.h"
#include "store/VPDSet.h"

#include <QSqlQuery>
#include <QTest>

class TestRecordSet : public QObject
{
    Q_OBJECT
private slots:
    void bindsColumnsInOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        // The lists are compared with boundColumns() as they stand, so order, spelling and case
        // all count.
        QTest::newRow("Colours") << "Colours" << QStringList{"ID", "Name", "Red", "Green", "Blue"};
        QTest::newRow("items") << "items"
                               << QStringList{"Title",        "Heading1",    "Heading2",
                                              "Field1",       "Field2",      "ID",
                                              "Type",         "Subtype",     "Background",
                                              "Foreground",   "Foreground2", "VPD",
                                              "Heading2_alt", "Transpose",   "PreferFlats",
                                              "FileName",     "Flag1",       "Flag2",
                                              "Flag3",        "Flag4",       "BPM"};
        QTest::newRow("Schedules") << "Schedules" << QStringList{"Name", "ID", "VPD"};
        // The table name and "Item ID" contain blanks; Open() below works only if the statement
        // quotes them.
        QTest::newRow("schedule items")
            << "schedule items"
            << QStringList{"Schedule_ID", "Item ID", "ID", "Item_Order", "Transpose"};
        QTest::newRow("VPD") << "VPD" << QStringList{"Name", "ID"};
        QTest::newRow("tempsearch") << "tempsearch" << QStringList{"ID", "VPD", "Field1", "Title"};
    }
    void bindsColumnsInOrder()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        // The default library already has a VPD row, which would make the IsEOF() check fail for
        // that table.
        TestLibrary lib(TestLibrary::Content::Empty);
        // Stays null when no branch below matches, so a new data row needs its own branch or the
        // test crashes on the first use of the set.
        std::unique_ptr<CRecordSet> set;
        if (table == "Colours")
            set = std::make_unique<CColoursSet>(&lib.db());
        if (table == "items")
            set = std::make_unique<CItemsSet>(&lib.db());
        if (table == "Schedules")
            set = std::make_unique<CScheduleSet>(&lib.db());
        if (table == "schedule items")
            set = std::make_unique<CScheduleItemSet>(&lib.db());
        if (table == "VPD")
            set = std::make_unique<CVPDSet>(&lib.db());
        if (table == "tempsearch")
            set = std::make_unique<CTempSearchSet>(&lib.db());
        QCOMPARE(set->boundColumns(), columns);
        // An empty table leaves the set at end at once.
        set->Open();
        QVERIFY(set->IsOpen());
        QVERIFY(set->IsEOF());
    }

    void configHasAllColumns()
    {
        TestLibrary lib;
        CConfigSet config(&lib.db());
        // The size and both ends are checked instead of the full list; a column added or moved at
        // either end has to be followed here.
        QCOMPARE(config.boundColumns().size(), 32);
        QCOMPARE(config.boundColumns().first(), QString("Max Font"));
        QCOMPARE(config.boundColumns().last(), QString("Flag4"));
        config.Open();
        QVERIFY(!config.IsEOF());
        QCOMPARE(config.m_Normal_Font, 400);
        QCOMPARE(config.m_Version, QString("6.0"));
        // The single row is written without a key.
        config.Edit();
        config.m_Margin = 75;
        config.m_Flag2 = "Harvest";
        config.Update();
        // A second set reads from the database; config's own members would show the new values
        // even if nothing had been written.
        CConfigSet again(&lib.db());
        again.Open();
        QCOMPARE(again.m_Margin, 75);
        QCOMPARE(again.m_Flag2, QString("Harvest"));
        // Not assigned above: Update() must leave the other columns as they were.
        QCOMPARE(again.m_Max_Font, 600);
    }

    void textsRoundTripUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        // The quote would end an SQL literal if the text were pasted into the statement instead of
        // bound as a value.
        QTest::newRow("quotes") << QString("It's \"quoted\"; DROP TABLE items; --");
        // Statements use brackets to quote names; brackets inside a value must not be treated that
        // way.
        QTest::newRow("brackets") << QString("[1]grace[0] {G}word | bar ]]");
        // "%1" would be swallowed if the text passed through QString::arg(), "%d" and "%s" by
        // printf-style formatting.
        QTest::newRow("percent") << QString("100% %d %s %1");
        // The last part is a backslash followed by the letters x00, not a null character.
        QTest::newRow("backslash") << QString("C:\\songs\\new\\x00");
        // Some of these letters are outside Latin-1, so a detour through an 8-bit encoding would
        // lose them.
        QTest::newRow("non-ascii") << QString::fromUtf8("Großer Gott, wir loben dich – ¬G¬ Æ ő ✝");
        QTest::newRow("crlf") << QString("line one\r\nline two\r\n");
    }
    void textsRoundTripUnchanged()
    {
        QFETCH(QString, text);
        TestLibrary lib;
        CItemsSet items(&lib.db());
        // Matches no row: the set is open but at its end, and AddNew() must work from there.
        items.Query("[ID]=0", QString());
        items.AddNew();
        items.m_Title = text;
        items.m_Field1 = text;
        items.m_Heading2_alt = text;
        items.Update();
        // The new row's number is not known here; with the highest ID first it is the current row.
        items.Query(QString(), "ID DESC");
        QVERIFY(!items.IsEOF());
        QCOMPARE(items.m_Title, text);
        QCOMPARE(items.m_Field1, text);
        QCOMPARE(items.m_Heading2_alt, text);
        // And through an edit.
        items.Edit();
        items.m_Field2 = text + text;
        items.Update();
        items.Requery();
        QCOMPARE(items.m_Field2, text + text);
    }

    void addEditDeleteByKey()
    {
        TestLibrary lib;
        const int a = lib.addItem("A", 1, "", "");
        const int b = lib.addItem("B", 1, "", "");
        const int c = lib.addItem("C", 1, "", "");
        CItemsSet items(&lib.db());
        items.Query(QString(), "ID");
        QCOMPARE(items.GetRecordCount(), 3);
        QCOMPARE(items.m_ID, a);

        // New rows are numbered by the database, seen only after a new query.
        items.AddNew();
        items.m_Title = "D";
        items.Update();
        QCOMPARE(items.m_ID, a); // back on the row current before
        // Also goes back to the first row, so the MoveNext() below lands on b.
        items.Requery();
        QCOMPARE(items.GetRecordCount(), 4);

        // Edit changes only its own row.
        items.MoveNext();
        QCOMPARE(items.m_ID, b);
        items.Edit();
        items.m_Title = "B2";
        items.Update();
        // Delete, then move next to the following row.
        items.MoveFirst();
        items.Delete();
        // The place of the deleted row is kept, so one step gives b and does not skip to c. The
        // title is already "B2" although no query has run since that Update().
        items.MoveNext();
        QCOMPARE(items.m_ID, b);
        QCOMPARE(items.m_Title, QString("B2"));

        items.Query(QString(), "ID");
        QStringList titles;
        while (!items.IsEOF()) {
            titles << items.m_Title;
            items.MoveNext();
        }
        QCOMPARE(titles, (QStringList{"B2", "C", "D"}));
        // Positions count from 1: of B2, C and D the second is c. The loop has left the set at its
        // end, and the jump must work from there.
        items.SetAbsolutePosition(2);
        QCOMPARE(items.m_ID, c);
    }

    void filterAndSortAreUsedAsGiven()
    {
        TestLibrary lib;
        // One VPD row exists already, so Youth gets ID 2 and Choir ID 3.
        lib.exec("INSERT INTO VPD (Name) VALUES ('Youth'), ('Choir')");
        CVPDSet vpd(&lib.db());
        vpd.m_strFilter = "ID=2";
        vpd.Open();
        QCOMPARE(vpd.m_Name, QString("Youth"));
        // No sort was given, so the set's own order by [ID] is used. The filter goes in word for
        // word, without added brackets.
        QCOMPARE(vpd.selectStatement(),
                 QString("SELECT [Name], [ID] FROM [VPD] WHERE ID=2 ORDER BY [ID]"));
        // A filter left behind restricts the next requery.
        vpd.Requery();
        QCOMPARE(vpd.GetRecordCount(), 1);
        // The empty filter replaces "ID=2", so the row that was there and the two new ones are all
        // found; sorted by name, Choir comes first.
        vpd.Query(QString(), "Name");
        QCOMPARE(vpd.GetRecordCount(), 3);
        QCOMPARE(vpd.m_Name, QString("Choir"));
    }

    void nullsReadAsZeroAndAreReported()
    {
        TestLibrary lib;
        // NULL is written out because a column left out would take its default, if it has one.
        lib.exec("INSERT INTO items (Title, Transpose, FileName) VALUES ('N', NULL, NULL)");
        CItemsSet items(&lib.db());
        items.Open();
        QCOMPARE(items.m_Transpose, 0);
        // The member reads 0 either way, so only this call tells a null from a stored zero. The
        // field is identified by the address of its member.
        QVERIFY(items.IsFieldNull(&items.m_Transpose));
        QVERIFY(items.IsFieldNull(&items.m_FileName));
        QVERIFY(!items.IsFieldNull(&items.m_Title));
    }

    void databaseErrorsCarryTheDriverText()
    {
        TestLibrary lib;
        CItemsSet items(&lib.db());
        items.m_strFilter = "NoSuchColumn=1";
        try {
            items.Open();
            QFAIL("no error raised");
        } catch (const DatabaseError &e) {
            // Case is ignored because a server may fold the name: PostgreSQL turns unquoted names
            // into lower case.
            QVERIFY2(e.text().contains("NoSuchColumn", Qt::CaseInsensitive), qPrintable(e.text()));
        }
        // Editing with no current row is refused, not a crash.
        items.Query("ID=-1", QString());
        // The same set is used again after its failed Open(): Query() has replaced the bad filter,
        // and "ID=-1" finds no row.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, items.Edit());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, items.Delete());
    }

    void tempSearchKeepsTheGivenId()
    {
        TestLibrary lib;
        CTempSearchSet t(&lib.db());
        t.Open();
        t.AddNew();
        // In this table the ID comes from the caller, unlike in items, so Update() has to write
        // it. A number counted up in an empty table would not be 42.
        t.m_ID = 42;
        t.m_VPD = 1;
        t.m_Field1 = "stripped";
        t.m_Title = "T";
        t.Update();
        t.Requery();
        QCOMPARE(t.m_ID, 42);
    }
};

VESPERON_TEST(TestRecordSet);
#include "tst_recordset.moc"
