/*
 * Keeps the result of a SELECT in memory and moves one row at a time between it and the member
 * variables a derived set has bound. Binding order is the shared index: column i of the SELECT, of
 * each kept row, of m_nulls and of m_before all belong to binding i. Reading goes from
 * selectStatement through fetch into m_rows, and loadCurrent copies the row at m_pos into the
 * members. Writing starts with AddNew or Edit, goes on with the caller changing the members, and
 * ends with Update, which builds the statement from them.
 */
#include "store/RecordSet.h"

#include "store/Database.h"
#include "store/DatabaseError.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <limits>

CRecordSet::CRecordSet(CDatabase *db, QString tableText)
    : m_db(db), m_tableText(std::move(tableText))
{}

CRecordSet::~CRecordSet() = default;

// Exactly one of i and t is set, and loadCurrent, clearFields and fieldValue rely on that to
// choose the member. The member is emptied so that it has a defined value before the first row is
// read. The pointer is kept, so the member must live as long as the set is used.
void CRecordSet::bind(const char *column, FieldType type, int *i, QString *t)
{
    Binding b;
    b.column = QString::fromUtf8(column);
    b.type = type;
    b.intMember = i;
    b.textMember = t;
    if (i) {
        *i = 0;
    }
    if (t) {
        t->clear();
    }
    m_bindings.push_back(b);
}

void CRecordSet::bindLong(const char *c, int *m)
{
    bind(c, FieldType::Long, m, nullptr);
}
void CRecordSet::bindShort(const char *c, int *m)
{
    bind(c, FieldType::Short, m, nullptr);
}
void CRecordSet::bindByte(const char *c, int *m)
{
    bind(c, FieldType::Byte, m, nullptr);
}
void CRecordSet::bindBool(const char *c, int *m)
{
    bind(c, FieldType::Bool, m, nullptr);
}
void CRecordSet::bindText(const char *c, QString *m)
{
    bind(c, FieldType::Text, nullptr, m);
}
void CRecordSet::bindMemo(const char *c, QString *m)
{
    bind(c, FieldType::Memo, nullptr, m);
}

QString CRecordSet::quoted(const QString &column)
{
    return QLatin1Char('[') + column + QLatin1Char(']');
}

QStringList CRecordSet::boundColumns() const
{
    QStringList cols;
    for (const Binding &b : m_bindings) {
        cols << b.column;
    }
    return cols;
}

// "[config]" becomes "config"; a text without both brackets is returned as it stands.
QString CRecordSet::tableName() const
{
    QString t = m_tableText;
    if (t.startsWith('[') && t.endsWith(']')) {
        t = t.mid(1, t.size() - 2);
    }
    return t;
}

QString CRecordSet::selectStatement() const
{
    QStringList cols;
    for (const Binding &b : m_bindings) {
        cols << quoted(b.column);
    }
    QString sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM ") + m_tableText;
    if (!m_strFilter.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + m_strFilter;
    }
    if (!m_strSort.isEmpty()) {
        sql += QStringLiteral(" ORDER BY ") + m_strSort;
    } else if (keyIndex() >= 0) {
        // The table's own order: what SQLite gives unasked (rows by ID), and
        // what a server that keeps rows where they fit must be asked for.
        sql += QStringLiteral(" ORDER BY [ID]");
    }
    return sql;
}

// Takes as many values per row as there are bindings, by position, so the statement must select
// the bound columns in binding order. Rows are copied out as they pass, which is why a
// forward-only query is enough.
std::vector<QVariantList> CRecordSet::fetch(const QString &statement) const
{
    QSqlQuery q(m_db->db());
    q.setForwardOnly(true);
    m_db->check(q.exec(m_db->sql(statement)), q);
    std::vector<QVariantList> rows;
    const int n = int(m_bindings.size());
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) {
            row.append(q.value(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void CRecordSet::run()
{
    m_pending = Pending::None;
    m_afterDelete = false;
    // Fetched before the position changes: if this throws, the earlier rows and position are still
    // there, but a pending AddNew or Edit is already dropped.
    m_rows = fetch(selectStatement());
    m_open = true;
    m_pos = 0;
    loadCurrent();
}

void CRecordSet::LoadAhead(const QString &filter)
{
    const int key = keyIndex();
    // Without an ID there is nothing to find a row by. m_aheadLoaded stays false, so QueryLoaded
    // returns false and the caller has to query.
    if (key < 0) {
        return;
    }
    const QString saved = m_strFilter;
    m_strFilter = filter;
    const QString statement = selectStatement();
    // Put back before the fetch, so that a failing read cannot leave the set with the borrowed
    // filter.
    m_strFilter = saved;
    for (QVariantList &row : fetch(statement)) {
        const qlonglong id = row.at(key).toLongLong();
        // A row read again replaces the earlier copy, so the latest read counts.
        m_ahead.insert_or_assign(id, std::move(row));
    }
    m_aheadLoaded = true;
}

// The filter is only stored, so that a later Requery asks the database for the same row. The row
// is copied out of m_ahead, which Update and Delete do not touch: after a write, the copy there is
// still the one read ahead until DropLoaded forgets it.
bool CRecordSet::QueryLoaded(int id, const QString &filter)
{
    if (!m_aheadLoaded) {
        return false;
    }
    m_strFilter = filter;
    m_pending = Pending::None;
    m_afterDelete = false;
    m_rows.clear();
    const auto found = m_ahead.find(id);
    if (found != m_ahead.end()) {
        m_rows.push_back(found->second);
    }
    m_open = true;
    m_pos = 0;
    loadCurrent();
    return true;
}

void CRecordSet::DropLoaded()
{
    m_ahead.clear();
    m_aheadLoaded = false;
}

void CRecordSet::Open()
{
    run();
}

void CRecordSet::Requery()
{
    run();
}

void CRecordSet::Query(const QString &filter, const QString &sort)
{
    m_strFilter = filter;
    m_strSort = sort;
    run();
}

// The bound members keep their last values, and rows read ahead stay available.
void CRecordSet::Close()
{
    m_open = false;
    m_rows.clear();
    m_pos = 0;
    m_pending = Pending::None;
}

bool CRecordSet::IsEOF() const
{
    return !m_open || m_pos >= int(m_rows.size());
}

void CRecordSet::loadCurrent()
{
    m_nulls.assign(m_bindings.size(), false);
    // Past the last row the members are left as they were; only the null marks are reset. Check
    // IsEOF() before using them.
    if (IsEOF()) {
        return;
    }
    const QVariantList &row = m_rows[size_t(m_pos)];
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const Binding &b = m_bindings[i];
        const QVariant &v = row.at(int(i));
        m_nulls[i] = v.isNull();
        if (b.textMember) {
            *b.textMember = v.isNull() ? QString() : v.toString();
            continue;
        }
        // NULL becomes 0 here, and only IsFieldNull tells it from a stored 0.
        qlonglong n = 0;
        if (v.typeId() == QMetaType::Bool) {
            n = v.toBool() ? 1 : 0;
        } else if (!v.isNull()) {
            n = v.toLongLong();
        }
        // Clamped rather than cut off by the cast to int: a Byte of 300 reads as 255 and one of -1
        // as 0, and a Long of 3000000000 reads as 2147483647. Short gets the int range as well.
        switch (b.type) {
        case FieldType::Byte:
            n = std::clamp<qlonglong>(n, 0, 255);
            break;
        default:
            n = std::clamp<qlonglong>(n, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max());
            break;
        }
        *b.intMember = int(n);
    }
}

void CRecordSet::MoveNext()
{
    // With rows A, B, C and B deleted, position 1 already holds C; stepping on would skip it.
    if (m_afterDelete) {
        // The deleted row is gone; the row after it already stands here.
        m_afterDelete = false;
    } else if (m_pos < int(m_rows.size())) {
        ++m_pos;
    }
    loadCurrent();
}

void CRecordSet::MoveFirst()
{
    m_afterDelete = false;
    m_pos = 0;
    loadCurrent();
}

// With 5 rows, 1 or less gives the first row, 5 the last, and 6 or more the place after the last,
// where IsEOF() is true.
void CRecordSet::SetAbsolutePosition(int row)
{
    m_afterDelete = false;
    m_pos = qBound(0, row - 1, int(m_rows.size()));
    loadCurrent();
}

void CRecordSet::clearFields()
{
    for (const Binding &b : m_bindings) {
        if (b.intMember) {
            *b.intMember = 0;
        } else {
            b.textMember->clear();
        }
    }
}

// Yields a number or a text but never a null value, so neither an insert nor an update sets a
// column to NULL from a bound field.
QVariant CRecordSet::fieldValue(const Binding &b) const
{
    if (b.textMember) {
        // A null QString would be written as NULL; an empty text is meant.
        return b.textMember->isNull() ? QVariant(QStringLiteral("")) : QVariant(*b.textMember);
    }
    return QVariant(*b.intMember);
}

QVariantList CRecordSet::fieldValues() const
{
    QVariantList values;
    for (const Binding &b : m_bindings) {
        values.append(fieldValue(b));
    }
    return values;
}

// Looks for a column named exactly "ID". The result of -1 means that the set has no default order,
// cannot read ahead and cannot delete.
int CRecordSet::keyIndex() const
{
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        if (m_bindings[i].column == QLatin1String("ID")) {
            return int(i);
        }
    }
    return -1;
}

// The member is recognised by its address, so pass a pointer to the bound field itself. The size
// check covers a set that has not loaded anything yet, where the answer is false.
bool CRecordSet::IsFieldNull(const void *member) const
{
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const Binding &b = m_bindings[i];
        if (b.intMember == member || b.textMember == member) {
            return i < m_nulls.size() && m_nulls[i];
        }
    }
    return false;
}

void CRecordSet::AddNew()
{
    m_pending = Pending::AddNew;
    clearFields();
    m_before = fieldValues();
}

void CRecordSet::Edit()
{
    if (IsEOF()) {
        throw DatabaseError(QStringLiteral("No current record."));
    }
    m_pending = Pending::Edit;
    // Call Edit before changing the members, since Update writes only what differs from this copy.
    // It is taken from the members and not from m_rows, so a conversion is no change: a NULL
    // number reads as 0, and if it stays 0 it is not written.
    m_before = fieldValues();
}

// Brings back the values of the kept row without asking the database.
void CRecordSet::CancelUpdate()
{
    m_pending = Pending::None;
    loadCurrent();
}

void CRecordSet::Update()
{
    const Pending pending = m_pending;
    // Cleared before anything can fail, so after an Update that throws, a new AddNew or Edit is
    // needed.
    m_pending = Pending::None;
    if (pending == Pending::None) {
        throw DatabaseError(QStringLiteral("Update without AddNew or Edit."));
    }
    const QVariantList values = fieldValues();

    if (pending == Pending::AddNew) {
        // Every bound column is written, but for the key the database numbers.
        QStringList cols;
        QStringList marks;
        QVariantList binds;
        for (size_t i = 0; i < m_bindings.size(); ++i) {
            // Unless the derived set has named a numbered key, ID is inserted from its member like
            // any other column.
            if (m_bindings[i].column == m_numberedKey) {
                continue;
            }
            cols << quoted(m_bindings[i].column);
            marks << QStringLiteral("?");
            binds << values.at(int(i));
        }
        m_db->query(QStringLiteral("INSERT INTO ") + m_tableText + QStringLiteral(" (") +
                        cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                    binds);
        // Like a fresh dynaset: back on the row that was current before.
        loadCurrent();
        // The new row is in the database but not in m_rows; a Requery is needed to see it here.
        return;
    }

    // Edit: write only what changed, located by the row's key as read.
    if (IsEOF()) {
        throw DatabaseError(QStringLiteral("No current record."));
    }
    QStringList sets;
    QVariantList binds;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        if (values.at(int(i)) != m_before.at(int(i))) {
            sets << quoted(m_bindings[i].column) + QStringLiteral("=?");
            binds << values.at(int(i));
        }
    }
    // With nothing changed no statement runs, so another PC's change goes unnoticed here.
    if (sets.isEmpty()) {
        return;
    }
    // Written only while the row still holds what was read: another PC's
    // save in between is reported, never overwritten.
    QVariantList &row = m_rows[size_t(m_pos)];
    // The marks are filled by position, so the values for SET must already be in binds when those
    // for WHERE are appended.
    const QStringList conditions = unchangedConditions(row, binds);
    const QString sql = QStringLiteral("UPDATE ") + m_tableText + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                        conditions.join(QStringLiteral(" AND "));
    // No row matched the conditions, so it was changed or deleted since it was read.
    if (m_db->query(sql, binds).numRowsAffected() == 0) {
        throwChangedMeanwhile(row);
    }
    row = values;
    m_nulls.assign(m_bindings.size(), false);
}

void CRecordSet::Delete()
{
    if (IsEOF()) {
        throw DatabaseError(QStringLiteral("No current record."));
    }
    const int key = keyIndex();
    if (key < 0) {
        throw DatabaseError(
            QStringLiteral("Rows of %1 cannot be deleted one by one.").arg(m_tableText));
    }
    // Only the ID locates the row; unlike in Update, the other columns are not compared.
    m_db->query(QStringLiteral("DELETE FROM ") + m_tableText + QStringLiteral(" WHERE [ID]=?"),
                {m_rows[size_t(m_pos)].at(key)});
    m_rows.erase(m_rows.begin() + m_pos);
    // The members still hold the deleted row's values until a move loads others; m_pos already
    // stands on the following row, if there is one.
    m_afterDelete = true;
}

QStringList CRecordSet::unchangedConditions(const QVariantList &row, QVariantList &binds) const
{
    QStringList conditions;
    const int key = keyIndex();
    if (key >= 0) {
        conditions << QStringLiteral("[ID]=?");
        binds << row.at(key);
    }
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        if (int(i) == key) {
            continue;
        }
        const QVariant &read = row.at(int(i));
        // In SQL "=NULL" is never true, so a NULL needs its own test, which takes no value. A row
        // with ID 7, a NULL in column a and 3 in column b gives "[ID]=? AND [a] IS NULL AND [b]=?"
        // with the values 7 and 3.
        if (read.isNull()) {
            conditions << quoted(m_bindings[i].column) + QStringLiteral(" IS NULL");
        } else {
            conditions << quoted(m_bindings[i].column) + QStringLiteral("=?");
            binds << read;
        }
    }
    return conditions;
}

// Reads the row once more to tell the two cases apart: no row means it was deleted, otherwise the
// differing columns are named. The list can be empty when the row has been changed back by the
// time of this read.
void CRecordSet::throwChangedMeanwhile(const QVariantList &row) const
{
    const int key = keyIndex();
    QStringList cols;
    for (const Binding &b : m_bindings) {
        cols << quoted(b.column);
    }
    QString sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM ") + m_tableText;
    QVariantList values;
    if (key >= 0) {
        sql += QStringLiteral(" WHERE [ID]=?");
        values << row.at(key);
    }
    QSqlQuery q = m_db->query(sql, values);
    const QVariant id = key >= 0 ? row.at(key) : QVariant();
    if (!q.next()) {
        throw ChangedMeanwhile(tableName(), id, {}, true);
    }
    QStringList changed;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const QVariant now = q.value(int(i));
        const QVariant &read = row.at(int(i));
        // Compared as text, so that the same value in another variant type is no difference; the
        // null test is separate because NULL and an empty text both turn into "".
        if (now.isNull() != read.isNull() || now.toString() != read.toString()) {
            changed << m_bindings[i].column;
        }
    }
    throw ChangedMeanwhile(tableName(), id, changed, false);
}
