#include "show/ShowMenuDlg.h"

#include "show/ShowMenuChoices.h"

#include <QLayout>
#include <QPushButton>

CShowMenuDlg::CShowMenuDlg(QWidget *parent) : CShowChoiceDlg(parent)
{
    // Mnemonics and Enter on the first button keep it quick from a keyboard
    // or a remote; going back is what the menu stands in for.
    QPushButton *goBack =
        addChoice(QStringLiteral("Go &Back"), QStringLiteral("goBack"), ShowMenuChoice::GoBack);
    addChoice(QStringLiteral("Go &Home"), QStringLiteral("goHome"), ShowMenuChoice::GoHome);
    addChoice(QStringLiteral("Go &To"), QStringLiteral("goTo"), ShowMenuChoice::GoTo);
    addChoice(QStringLiteral("Key &up"), QStringLiteral("keyUp"), ShowMenuChoice::KeyUp);
    addChoice(QStringLiteral("Key &down"), QStringLiteral("keyDown"), ShowMenuChoice::KeyDown);
    addChoice(QStringLiteral("&Quit"), QStringLiteral("quit"), ShowMenuChoice::Quit);
    QPushButton *cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setDefaultChoice(goBack);
}
