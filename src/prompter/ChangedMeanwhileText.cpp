/*
 * Words the conflict box: columnWords turns column names into plain words without repeats, and
 * changedMeanwhileText joins such words through joinedInWords and adds what the three answers do.
 */
#include "prompter/ChangedMeanwhileText.h"

#include <QCoreApplication>

QString joinedInWords(const QStringList &words)
{
    // value(0) gives an empty string for an empty list, where last() would need at least one word.
    if (words.size() < 2) {
        return words.value(0);
    }
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("ChangedMeanwhile", " and ") + words.last();
}

QString changedMeanwhileText(const QString &what, const QStringList &fields)
{
    // Both places are filled by one arg call, so a "%1" inside a field word or a title stays as
    // typed.
    const QString change =
        fields.isEmpty()
            ? QCoreApplication::translate("ChangedMeanwhile",
                                          "Someone else changed %1 since you opened it.")
                  .arg(what)
            : QCoreApplication::translate("ChangedMeanwhile",
                                          "Someone else changed %1 of %2 since you opened it.")
                  .arg(joinedInWords(fields), what);
    return change +
           QCoreApplication::translate("ChangedMeanwhile",
                                       "\n\nShow theirs: show what is stored now; your changes are "
                                       "dropped.\nKeep mine: store your version over theirs.\n"
                                       "Cancel: store nothing and go on with your changes.");
}

QStringList columnWords(const QStringList &columns,
                        std::span<const std::pair<const char *, const char *>> words)
{
    QStringList result;
    for (const QString &column : columns) {
        QString word = column;
        // The search runs on after a match, so with a column listed twice the later word wins.
        for (const auto &[name, text] : words) {
            if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                word = QCoreApplication::translate("ChangedMeanwhile", text);
            }
        }
        // Compared after translation: two columns that share one word are told once, at the place
        // of the first.
        if (!result.contains(word)) {
            result << word;
        }
    }
    return result;
}
