#pragma once

#include "UpgradePrompter.h"

#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

// Records every message and answers dialogs from a script.
class CRecordingPrompter : public CUpgradePrompter
{
public:
    void message(const QString &text) override { messages << text; }
    int exec(QDialog &dialog) override;

    QStringList messages;
    // Called in turn with each dialog run; returns its result. Empty: Rejected.
    std::deque<std::function<int(QDialog &)>> dialogs;
    int dialogRuns = 0;
};

// An SQLite connection for looking into a library from a test; closed and
// removed with the object.
class CPeek
{
public:
    explicit CPeek(const QString &path);
    ~CPeek();
    QString name() const { return m_name; }
    QStringList columns(const QString &table) const;
    // The first row's value of a column; an invalid QVariant when it fails.
    QVariant value(const QString &table, const QString &column) const;
    QList<QVariant> values(const QString &table, const QString &column) const;

private:
    QString m_name;
};
