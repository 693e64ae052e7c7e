/*
 * Turns dialog text into an int: CheckDialogInteger lets DialogInteger parse it, then tests the
 * range, both limits included, and returns a message that is empty on success.
 */
#include "text/IntegerEntry.h"
#include <QCoreApplication>

std::optional<int> DialogInteger(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString CheckDialogInteger(const QString &text, int min, int max, int *value)
{
    const std::optional<int> number = DialogInteger(text);
    if (!number) {
        return QCoreApplication::translate("IntegerEntry", "Please enter an integer.");
    }
    if (*number < min || *number > max) {
        return QCoreApplication::translate("IntegerEntry",
                                           "Please enter an integer between %1 and %2.")
            .arg(min)
            .arg(max);
    }
    // value may be null when just the check is wanted; a refused entry leaves it untouched.
    if (value) {
        *value = *number;
    }
    return QString();
}
