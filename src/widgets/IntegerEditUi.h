#pragma once

class QLineEdit;

// Checks an edit's number as CheckDialogInteger does: when it is refused,
// shows the refusal as a warning, puts the focus on the edit and selects its
// text. value, when given, receives an accepted number.
bool CheckIntegerEdit(QLineEdit *edit, int min, int max, int *value = nullptr);
