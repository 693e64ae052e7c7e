#pragma once

#include <QString>

// A database failure met by VXupgrade, carrying the database's own error text.
class CUpgradeError
{
public:
    explicit CUpgradeError(QString text) : m_text(std::move(text)) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
