#pragma once

#include <QString>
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
