/*
 * Words the box shown when a stored row was changed by someone else, asks it through the current
 * prompter, and rescues the typed text when the answer gives it up. Column names can first become
 * readable words, which are then strung into one phrase inside the question. Nothing here loads or
 * stores a row: the caller has to act on the returned choice.
 */
#include "prompter/ChangedMeanwhileText.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

QString joinedInWords(const QStringList &words)
{
    // An empty list gives an empty string, as value(0) tolerates a missing index; last() below
    // needs at least one element.
    if (words.size() < 2) {
        return words.value(0);
    }
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("ChangedMeanwhile", " and ") + words.last();
}

QString changedMeanwhileText(const QString &what, const QStringList &fields, bool keepsTyped)
{
    // Both texts go in with a single arg() call, so a "%2" inside the field words is not taken for
    // a placeholder.
    const QString change =
        fields.isEmpty()
            ? QCoreApplication::translate("ChangedMeanwhile",
                                          "Someone else changed %1 since you opened it.")
                  .arg(what)
            : QCoreApplication::translate("ChangedMeanwhile",
                                          "Someone else changed %1 of %2 since you opened it.")
                  .arg(joinedInWords(fields), what);
    const QString theirs =
        keepsTyped ? QCoreApplication::translate("ChangedMeanwhile",
                                                 "Show theirs: show what is stored now; what you "
                                                 "typed is put on the clipboard.")
                   : QCoreApplication::translate(
                         "ChangedMeanwhile",
                         "Show theirs: show what is stored now; your changes are dropped.");
    return change + QStringLiteral("\n\n") + theirs +
           QCoreApplication::translate("ChangedMeanwhile",
                                       "\nKeep mine: store your version over theirs.\n"
                                       "Cancel: store nothing and go on with your changes.");
}

Prompter::Conflict askChangedMeanwhile(const QString &what, const QStringList &fields,
                                       const QString &typed)
{
    const Prompter::Conflict choice =
        prompter().changedMeanwhile(changedMeanwhileText(what, fields, true));
    // Only Show theirs gives up the typed text, so the other answers leave the clipboard's content
    // alone.
    if (choice != Prompter::Conflict::ShowTheirs) {
        return choice;
    }
    // Their version replaces the typed one on screen: the typed one is kept
    // where the operator can paste it back, whole.
    QClipboard *clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    if (clipboard) {
        clipboard->setText(typed);
        prompter().message(QCoreApplication::translate(
            "ChangedMeanwhile", "What you typed is on the clipboard: paste it (Ctrl+V) to use it "
                                "again."));
    } else {
        // No clipboard to keep it on: the operator still has the words.
        prompter().message(
            QCoreApplication::translate("ChangedMeanwhile", "What you typed, now replaced:\n\n%1")
                .arg(typed));
    }
    return choice;
}

QStringList columnWords(const QStringList &columns,
                        std::span<const std::pair<const char *, const char *>> words)
{
    QStringList result;
    for (const QString &column : columns) {
        QString word = column;
        // The search goes on after a match: if a name is listed twice, the later entry wins.
        for (const auto &[name, text] : words) {
            if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                word = QCoreApplication::translate("ChangedMeanwhile", text);
            }
        }
        // Columns sharing a word give it once, at the first one's place: words x, y, x become x,
        // y. Unlike the name match, this comparison heeds case.
        if (!result.contains(word)) {
            result << word;
        }
    }
    return result;
}
