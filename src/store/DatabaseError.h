#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

// A failure reported by the database layer. Carries the driver's own text so
// that the operator sees what the database said.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text)
    {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Saving found the row changed (or deleted) by someone else since it was
// read: nothing was written. Names the row and the columns that differ, so
// that the operator can be told who changed what.
class ChangedMeanwhile : public DatabaseError
{
public:
    ChangedMeanwhile(const QString &table, const QVariant &id, const QStringList &columns,
                     bool deleted)
        : DatabaseError(deleted ? QStringLiteral("Someone else deleted this row of %1 since it "
                                                 "was read.")
                                      .arg(table)
                                : QStringLiteral("Someone else changed %1 of this row of %2 "
                                                 "since it was read.")
                                      .arg(columns.join(QStringLiteral(", ")), table)),
          m_table(table), m_id(id), m_columns(columns), m_deleted(deleted)
    {}
    const QString &table() const { return m_table; }
    const QVariant &id() const { return m_id; }
    const QStringList &columns() const { return m_columns; }
    bool deleted() const { return m_deleted; }

private:
    QString m_table;
    QVariant m_id;
    QStringList m_columns;
    bool m_deleted;
};

// The database refused to write: the user may only read, or the library was
// opened for reading. Nothing was written.
class WritingRefused : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};
