/*
 * Joins six text parts into a grouped SELECT, runs it and walks the result forwards. Open already
 * reads the first group, so a caller tests IsEOF before using the values and calls MoveNext after.
 */
#include "store/CountOccurrenceSet.h"

#include "store/Database.h"

#include <QSqlQuery>

CCountOccurrenceSet::CCountOccurrenceSet(CDatabase *db) : m_db(db) {}

// Defined here because the header only declares QSqlQuery, and unique_ptr needs the whole type to
// delete it.
CCountOccurrenceSet::~CCountOccurrenceSet() = default;

QString CCountOccurrenceSet::statement() const
{
    return QStringLiteral("SELECT ") + m_ListColumn + QStringLiteral(" AS LISTNUM, ") +
           m_CountExpression + QStringLiteral(" AS TOTAL FROM ") + m_From +
           QStringLiteral(" GROUP BY ") + m_GroupBy + QStringLiteral(" HAVING ") + m_Having +
           QStringLiteral(" ORDER BY ") + m_CountExpression + QStringLiteral(" ") + m_Direction;
}

void CCountOccurrenceSet::Open()
{
    Close();
    auto q = std::make_unique<QSqlQuery>(m_db->db());
    q->setForwardOnly(true);
    // A failure throws before m_query is set, so the set stays closed and at its end.
    m_db->check(q->exec(m_db->sql(statement())), *q);
    m_query = std::move(q);
    fetch();
}

void CCountOccurrenceSet::Close()
{
    m_query.reset();
    m_eof = true;
}

void CCountOccurrenceSet::MoveNext()
{
    if (m_query) {
        fetch();
    }
}

void CCountOccurrenceSet::fetch()
{
    if (!m_query->next()) {
        // m_LISTNUM and m_TOTAL keep the last group's values here.
        m_eof = true;
        return;
    }
    m_eof = false;
    const QVariant list = m_query->value(0);
    const QVariant total = m_query->value(1);
    m_LISTNUM = list.isNull() ? 0 : list.toInt();
    m_totalNull = total.isNull();
    // A group whose aggregate has no value counts as 0.
    m_TOTAL = m_totalNull ? 0 : total.toInt();
}
