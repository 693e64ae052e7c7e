/*
 * Joins a prefix and a decimal number: "combo" and 1031 give "combo1031".
 */
#include "widgets/DialogControlsUi.h"

QString ControlName(const char *prefix, int number)
{
    return QString::fromLatin1(prefix) + QString::number(number);
}
