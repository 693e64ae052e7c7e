/*
 * Plays the user's part in upgrade tests and looks into the resulting library over a separate
 * SQLite connection.
 */
#include "RecordingPrompter.h"

#include <QDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

int CRecordingPrompter::exec(QDialog &dialog)
{
    // Counted even when no script is left to answer.
    ++dialogRuns;
    if (dialogs.empty()) {
        return QDialog::Rejected;
    }
    // The script leaves the queue before it runs, so a dialog opened from inside it gets the next
    // script.
    auto script = std::move(dialogs.front());
    dialogs.pop_front();
    return script(dialog);
}

CPeek::CPeek(const QString &path)
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("peek-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    db.open();
}

CPeek::~CPeek()
{
    {
        // This handle must be gone before removeDatabase, or Qt warns that the connection is still
        // in use; false avoids reopening it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QStringList CPeek::columns(const QString &table) const
{
    QStringList names;
    const QSqlRecord record = QSqlDatabase::database(m_name).record(table);
    for (int i = 0; i < record.count(); ++i) {
        names << record.fieldName(i);
    }
    return names;
}

QVariant CPeek::value(const QString &table, const QString &column) const
{
    const QList<QVariant> all = values(table, column);
    return all.isEmpty() ? QVariant() : all.first();
}

QList<QVariant> CPeek::values(const QString &table, const QString &column) const
{
    QList<QVariant> out;
    QSqlQuery q(QSqlDatabase::database(m_name));
    // Brackets allow names with spaces, such as "schedule items". A failed query gives an empty
    // list.
    if (q.exec(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY rowid").arg(column, table))) {
        while (q.next()) {
            out << q.value(0);
        }
    }
    return out;
}
