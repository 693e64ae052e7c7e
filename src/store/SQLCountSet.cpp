/*
 * Turns the public fields into one SELECT and keeps its single value, so set the fields before
 * Open and read m_TOTAL after it; Close leaves m_TOTAL as it was.
 */
#include "store/SQLCountSet.h"

#include "store/Database.h"

#include <QSqlQuery>

SQLCountSet::SQLCountSet(CDatabase *db) : m_db(db) {}

QString SQLCountSet::statement() const
{
    // A comma marks several columns, which COUNT(DISTINCT ...) does not take on SQLite: "a, b"
    // becomes SELECT COUNT(*) AS TOTAL FROM (SELECT DISTINCT a, b FROM t) table1.
    const bool multiColumn = !m_DistinctColumns.isEmpty() && m_DistinctColumns.contains(',');
    QString sql = QStringLiteral("SELECT ");
    if (!m_TotalExpression.isEmpty()) {
        sql += m_TotalExpression;
    } else {
        sql += QStringLiteral("COUNT(");
        if (!m_DistinctColumns.isEmpty() && !multiColumn) {
            sql += QStringLiteral("DISTINCT ") + m_DistinctColumns;
        } else {
            sql += QStringLiteral("*");
        }
        sql += QStringLiteral(")");
    }
    sql += QStringLiteral(" AS TOTAL FROM ");
    if (multiColumn) {
        sql += QStringLiteral("(SELECT DISTINCT ") + m_DistinctColumns + QStringLiteral(" FROM ");
    }
    sql += m_Table;
    if (!m_Where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + m_Where;
    }
    if (multiColumn) {
        sql += QStringLiteral(") table1");
    }
    return sql;
}

void SQLCountSet::Open()
{
    QSqlQuery q(m_db->db());
    q.setForwardOnly(true);
    m_db->check(q.exec(m_db->sql(statement())), q);
    m_open = true;
    m_eof = !q.next();
    m_TOTAL = 0;
    // An expression such as a SUM over no rows gives NULL, which leaves the 0 set above.
    if (!m_eof && !q.value(0).isNull()) {
        m_TOTAL = q.value(0).toInt();
    }
}

void SQLCountSet::Close()
{
    m_open = false;
    m_eof = true;
}
