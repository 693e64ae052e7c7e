#pragma once

#include <QString>
#include <memory>

class CDatabase;
class QSqlQuery;

// Read-only grouped count: one row per group with its key LISTNUM and its
// aggregate TOTAL. The caller assigns all six parts before Open; each part is
// inserted verbatim. The set runs on the connection it is given.
class CCountOccurrenceSet
{
public:
    explicit CCountOccurrenceSet(CDatabase *db);
    ~CCountOccurrenceSet();

    QString m_From;
    QString m_ListColumn;
    QString m_GroupBy;
    QString m_CountExpression;
    QString m_Having;
    QString m_Direction;

    int m_LISTNUM = 0;
    int m_TOTAL = 0;

    QString statement() const;
    void Open();
    void Close();
    bool IsOpen() const { return m_query != nullptr; }
    bool IsEOF() const { return m_eof; }
    void MoveNext();
    bool IsFieldNullTotal() const { return m_totalNull; }

private:
    void fetch();

    CDatabase *m_db;
    std::unique_ptr<QSqlQuery> m_query;
    bool m_eof = true;
    bool m_totalNull = false;
};
