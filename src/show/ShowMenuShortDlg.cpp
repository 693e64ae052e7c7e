#include "show/ShowMenuShortDlg.h"

#include "show/ShowMenuChoices.h"

#include <QPushButton>

CShowMenuShortDlg::CShowMenuShortDlg(QWidget *parent) : CShowChoiceDlg(parent)
{
    // Enter goes back to the last screen: an advance too many must not end
    // the show or jump away.
    QPushButton *goBack =
        addChoice(tr("Go &Back"), QStringLiteral("goBack"), ShortMenuChoice::GoBack);
    addChoice(tr("Go &Home"), QStringLiteral("goHome"), ShortMenuChoice::GoHome);
    addChoice(tr("&Quit"), QStringLiteral("quit"), ShortMenuChoice::Quit);
    setDefaultChoice(goBack);
}
