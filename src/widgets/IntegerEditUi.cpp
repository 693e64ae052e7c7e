#include "widgets/IntegerEditUi.h"

#include "text/IntegerEntry.h"

#include "prompter/Prompter.h"

#include <QLineEdit>

// The edit's side of the integer check, with the widgets.
bool CheckIntegerEdit(QLineEdit *edit, int min, int max, int *value)
{
    const QString refusal = CheckDialogInteger(edit->text(), min, max, value);
    if (refusal.isEmpty()) {
        return true;
    }
    prompter().message(refusal, Prompter::Icon::Warning);
    edit->setFocus();
    edit->selectAll();
    return false;
}
