#pragma once

#include <QString>
#include <QVariant>
#include <unordered_map>
#include <vector>

class CDatabase;

// Base of every table record set. A derived set binds its columns once, in
// binding order, to its own fields. Reads are snapshots: open and requery run
// the SELECT and keep the rows, moves happen in memory. Writes go to the
// database at once, located by the row's ID (a table without an ID column,
// config, is written as its only row). Every value written is a bound
// parameter; filter and sort texts are the callers' own fixed texts.
class CRecordSet
{
public:
    enum class FieldType
    {
        Long,
        Short,
        Byte,
        Bool,
        Text,
        Memo
    };

    CRecordSet(CDatabase *db, QString tableText);
    virtual ~CRecordSet();
    CRecordSet(const CRecordSet &) = delete;
    CRecordSet &operator=(const CRecordSet &) = delete;

    QString m_strFilter; // condition without WHERE
    QString m_strSort;   // order list without ORDER BY

    void Open();
    bool IsOpen() const { return m_open; }
    void Requery();
    void Close();
    // Assigns filter and sort, then requeries when open, else opens.
    void Query(const QString &filter, const QString &sort);

    bool IsEOF() const;

    // Rows read ahead for a run of one-row queries by ID (a schedule's items
    // while its screens are built): LoadAhead(filter) reads the rows the
    // filter selects, adding to those read before; QueryLoaded(id, filter)
    // then holds the row of that ID, or none, as Query(filter, sort) with
    // filter "ID=<id>" would, without asking the database. It is false, and
    // does nothing, when nothing was read ahead. DropLoaded() forgets them.
    void LoadAhead(const QString &filter);
    bool QueryLoaded(int id, const QString &filter);
    void DropLoaded();
    bool IsBOF() const { return IsEOF(); }
    void MoveNext();
    void MoveFirst();
    void SetAbsolutePosition(int row); // 1 = first row
    int GetRecordCount() const { return int(m_rows.size()); }

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

    // Whether the bound field at this member read no value (SQL NULL).
    bool IsFieldNull(const void *member) const;

    // The SELECT statement the set runs with its current filter and sort.
    QString selectStatement() const;
    QString tableText() const { return m_tableText; }
    QStringList boundColumns() const;
    // The table's name without brackets, as the database knows it.
    QString tableName() const;

protected:
    void bindLong(const char *column, int *member);
    void bindShort(const char *column, int *member);
    void bindByte(const char *column, int *member);
    void bindBool(const char *column, int *member);
    void bindText(const char *column, QString *member);
    void bindMemo(const char *column, QString *member);
    // ID of a database-numbered key: never written by an insert.
    void setNumberedKey(const char *column) { m_numberedKey = QString::fromLatin1(column); }

private:
    struct Binding
    {
        QString column;
        FieldType type;
        int *intMember = nullptr;
        QString *textMember = nullptr;
    };
    enum class Pending
    {
        None,
        AddNew,
        Edit
    };

    void bind(const char *column, FieldType type, int *i, QString *t);
    void run();
    std::vector<QVariantList> fetch(const QString &statement) const;
    void loadCurrent();
    void clearFields();
    QVariantList fieldValues() const;
    QVariant fieldValue(const Binding &b) const;
    int keyIndex() const;
    // "[ID]=? AND [col]=? ..." holding for the row as read; appends the values.
    QStringList unchangedConditions(const QVariantList &row, QVariantList &binds) const;
    [[noreturn]] void throwChangedMeanwhile(const QVariantList &row) const;
    static QString quoted(const QString &column);

    CDatabase *m_db;
    QString m_tableText;
    QString m_numberedKey;
    std::vector<Binding> m_bindings;
    std::vector<QVariantList> m_rows;
    std::unordered_map<qlonglong, QVariantList> m_ahead;
    bool m_aheadLoaded = false;
    std::vector<bool> m_nulls;
    int m_pos = 0;
    bool m_open = false;
    bool m_afterDelete = false;
    Pending m_pending = Pending::None;
    QVariantList m_before; // field values when AddNew/Edit began
};
