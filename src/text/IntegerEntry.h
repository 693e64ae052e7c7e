#pragma once

#include <QString>
#include <optional>

// Whole numbers typed into dialog edits, read and refused the same way in
// every dialog.

// The number a dialog's text holds: surrounding blanks are ignored, a sign
// may lead; nothing for an empty text, other characters or an overflow.
std::optional<int> DialogInteger(const QString &text);

// A number typed into a dialog, checked as the dialog framework checks it:
// the text of the message that refuses it, or an empty text and the value.
QString CheckDialogInteger(const QString &text, int min, int max, int *value);
