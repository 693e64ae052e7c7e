#pragma once

#include <QString>

class CDatabase;

// Read-only single count: how many rows of m_Table match m_Where, or how many
// distinct values (or value combinations) of m_DistinctColumns there are, or
// the value of m_TotalExpression. TOTAL is 0 when the database gives no value.
class SQLCountSet
{
public:
    explicit SQLCountSet(CDatabase *db);

    QString m_Table;
    QString m_Where;
    QString m_DistinctColumns;
    QString m_TotalExpression;

    int m_TOTAL = 0;

    QString statement() const;
    void Open();
    void Close();
    bool IsOpen() const { return m_open; }
    bool IsEOF() const { return m_eof; }
    void MoveNext() { m_eof = true; }

private:
    CDatabase *m_db;
    bool m_open = false;
    bool m_eof = true;
};
