#include "show/ShowMenuDlg.h"

#include "show/ShowMenuChoices.h"

#include <QLayout>
#include <QPushButton>

CShowMenuDlg::CShowMenuDlg(QWidget *parent) : CShowChoiceDlg(parent)
{
    // Mnemonics and Enter on the first button keep it quick from a keyboard
    // or a remote; going back is what the menu stands in for.
    QPushButton *goBack =
        addChoice(tr("Go &Back"), QStringLiteral("goBack"), ShowMenuChoice::GoBack);
    addChoice(tr("Go &Home"), QStringLiteral("goHome"), ShowMenuChoice::GoHome);
    addChoice(tr("Go &To"), QStringLiteral("goTo"), ShowMenuChoice::GoTo);
    addChoice(tr("Key &up"), QStringLiteral("keyUp"), ShowMenuChoice::KeyUp);
    addChoice(tr("Key &down"), QStringLiteral("keyDown"), ShowMenuChoice::KeyDown);
    addChoice(tr("&Quit"), QStringLiteral("quit"), ShowMenuChoice::Quit);
    QPushButton *cancel = addButton(tr("Cancel"), QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setDefaultChoice(goBack);
}
