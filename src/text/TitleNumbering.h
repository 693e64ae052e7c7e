#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The titles an item may not take again, and how a second item of a title
// is named when one is added from outside the editor (song import,
// Scripture): "Title (2)", "Title (3)", ... For every title it keeps the
// highest number used after it, so that the next one is found at once
// however many copies there are.
class TitleNumbering
{
public:
    TitleNumbering() = default;
    explicit TitleNumbering(const QSet<QString> &titles);

    void add(const QString &title);
    bool contains(const QString &title) const { return m_titles.contains(title); }

    // title (cut to maxLength) when it is free, else "title (n)" with n above
    // every number in use after it, title cut so that the whole stays within
    // maxLength. Not taken until it is added.
    QString numbered(const QString &title, qsizetype maxLength) const;

private:
    QSet<QString> m_titles;
    QHash<QString, int> m_highest; // base title -> highest n of "base (n)" taken
};
