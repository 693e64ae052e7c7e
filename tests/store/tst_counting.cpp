/*
 * Checks two record sets that build a counting query from their public members: first the exact
 * SQL text, then the values a real library returns for it. Each test fills a fresh TestLibrary,
 * sets the members, opens the set and reads its fields. A changed member takes effect at the next
 * Open, so the tests call Close and Open again between cases. An aggregate without a value must
 * read as 0, and broken SQL must surface as a DatabaseError.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/CountOccurrenceSet.h"
#include "store/DatabaseError.h"
#include "store/SQLCountSet.h"

#include <QTest>

class TestCounting : public QObject
{
    Q_OBJECT
private slots:
    // The statement's shape depends on how many columns are distinct. One column fits into
    // COUNT(DISTINCT VPD), but SQLite takes no column list there, so two columns become a derived
    // table of distinct pairs whose rows are then counted.
    void sqlCountStatements_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("distinct");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("statement");
        QTest::newRow("rows") << "[items]"
                              << "[VPD]=7"
                              << ""
                              << ""
                              << "SELECT COUNT(*) AS TOTAL FROM [items] WHERE [VPD]=7";
        QTest::newRow("distinct one") << "[items]"
                                      << ""
                                      << "VPD"
                                      << ""
                                      << "SELECT COUNT(DISTINCT VPD) AS TOTAL FROM [items]";
        QTest::newRow("distinct several")
            << "[items]"
            << ""
            << "VPD, Type"
            << ""
            << "SELECT COUNT(*) AS TOTAL FROM (SELECT DISTINCT VPD, Type FROM [items]) table1";
        // The condition has to sit inside the derived table: Subtype is not one of its result
        // columns, so a WHERE outside could not see it.
        QTest::newRow("distinct several with where")
            << "[items]"
            << "Subtype=3"
            << "VPD, Type"
            << ""
            << "SELECT COUNT(*) AS TOTAL FROM (SELECT DISTINCT VPD, Type FROM [items] WHERE "
               "Subtype=3) table1";
        QTest::newRow("expression") << "[items]"
                                    << ""
                                    << ""
                                    << "MAX(ID)"
                                    << "SELECT MAX(ID) AS TOTAL FROM [items]";
        // SUM(1) runs over the derived table, so the expression sees the rows after duplicates are
        // gone and each distinct pair adds 1.
        QTest::newRow("expression with several distinct")
            << "[items]"
            << ""
            << "VPD, Type"
            << "SUM(1)"
            << "SELECT SUM(1) AS TOTAL FROM (SELECT DISTINCT VPD, Type FROM [items]) table1";
    }
    void sqlCountStatements()
    {
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(QString, distinct);
        QFETCH(QString, total);
        QFETCH(QString, statement);
        TestLibrary lib;
        for (int i = 0; i < 3; ++i) {
            lib.addItem(QString("I%1").arg(i), 3 + i % 2, "", "", 3);
        }
        SQLCountSet set(&lib.db());
        set.m_Table = table;
        set.m_Where = where;
        set.m_DistinctColumns = distinct;
        set.m_TotalExpression = total;
        QCOMPARE(set.statement(), statement);
        set.Open(); // the database accepts every form
        QVERIFY(!set.IsEOF());
    }

    void sqlCountValues()
    {
        TestLibrary lib;
        lib.addItem("a", 3, "", "", 3);
        lib.addItem("b", 4, "", "", 3);
        lib.addItem("c", 4, "", "", 1);
        SQLCountSet set(&lib.db());
        set.m_Table = "[items]";
        set.m_Where = "[VPD]=1";
        set.Open();
        QCOMPARE(set.m_TOTAL, 3);
        set.m_Where.clear();
        set.m_DistinctColumns = "Type, Subtype";
        set.Close();
        set.Open();
        // The pairs (3,3), (4,3) and (4,1) all differ and give 3, whereas the types alone are 3,
        // 4, 4 and give 2 below.
        QCOMPARE(set.m_TOTAL, 3);
        set.m_DistinctColumns = "Type";
        set.Close();
        set.Open();
        QCOMPARE(set.m_TOTAL, 2);
        // No value at all reads as 0.
        set.m_DistinctColumns.clear();
        set.m_TotalExpression = "MAX(ID)";
        set.m_Where = "ID<0";
        set.Close();
        set.Open();
        QCOMPARE(set.m_TOTAL, 0);
    }

    void countOccurrence()
    {
        TestLibrary lib;
        const int a = lib.addItem("a", 1, "", "");
        const int b = lib.addItem("b", 1, "", "");
        const int s1 = lib.addSchedule("one");
        const int s2 = lib.addSchedule("two");
        // Item a is in both schedules and b in one, so the totals are 2 and 1, and the descending
        // order brings a first.
        lib.addEntry(s1, a, 1);
        lib.addEntry(s1, b, 2);
        lib.addEntry(s2, a, 1);
        CCountOccurrenceSet set(&lib.db());
        set.m_ListColumn = "[Item ID]";
        set.m_CountExpression = "COUNT(*)";
        set.m_From =
            "Schedules INNER JOIN [schedule items] ON Schedules.ID = [schedule items].Schedule_ID";
        // Schedules.VPD is grouped too because HAVING names it outside an aggregate, which
        // PostgreSQL rejects for an ungrouped column.
        set.m_GroupBy = "[schedule items].[Item ID], Schedules.VPD";
        set.m_Having = "Schedules.VPD=1";
        set.m_Direction = "DESC";
        QCOMPARE(
            set.statement(),
            QString("SELECT [Item ID] AS LISTNUM, COUNT(*) AS TOTAL FROM Schedules INNER JOIN "
                    "[schedule items] ON Schedules.ID = [schedule items].Schedule_ID GROUP BY "
                    "[schedule items].[Item ID], Schedules.VPD HAVING Schedules.VPD=1 ORDER BY "
                    "COUNT(*) DESC"));
        set.Open();
        QCOMPARE(set.m_LISTNUM, a);
        QCOMPARE(set.m_TOTAL, 2);
        set.MoveNext();
        QCOMPARE(set.m_LISTNUM, b);
        QCOMPARE(set.m_TOTAL, 1);
        set.MoveNext();
        QVERIFY(set.IsEOF());

        // A group whose aggregate has no value reads TOTAL 0.
        set.m_CountExpression = "min(NULL)";
        set.m_Direction = "ASC";
        set.Close();
        set.Open();
        // The groups still exist, so a row comes back. IsFieldNullTotal is what tells a missing
        // value from a real total of 0.
        QVERIFY(!set.IsEOF());
        QCOMPARE(set.m_TOTAL, 0);
        QVERIFY(set.IsFieldNullTotal());

        // An empty part leaves a keyword without its text: the database says so.
        set.m_Having.clear();
        set.Close();
        // HAVING is now followed directly by ORDER BY. The syntax error appears at Open, when the
        // text reaches the database, not when the member is cleared.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, set.Open());
    }
};

VESPERON_TEST(TestCounting);
#include "tst_counting.moc"
