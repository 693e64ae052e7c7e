#include "show/ShowMenuShortDlg.h"

#include "show/ShowMenuChoices.h"

#include <QPushButton>
#include <QVBoxLayout>

CShowMenuShortDlg::CShowMenuShortDlg(QWidget *parent)
    : QDialog(parent), m_choice(ShortMenuChoice::None)
{
    setWindowTitle(QStringLiteral("RClick"));
    new QVBoxLayout(this);
    // Enter goes back to the last screen: an advance too many must not end
    // the show or jump away.
    QPushButton *goBack =
        addChoice(QStringLiteral("Go &Back"), QStringLiteral("goBack"), ShortMenuChoice::GoBack);
    addChoice(QStringLiteral("Go &Home"), QStringLiteral("goHome"), ShortMenuChoice::GoHome);
    addChoice(QStringLiteral("&Quit"), QStringLiteral("quit"), ShortMenuChoice::Quit);
    goBack->setDefault(true);
    goBack->setFocus();
}

QPushButton *CShowMenuShortDlg::addChoice(const QString &text, const QString &name, int choice)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, choice] {
        m_choice = choice;
        accept();
    });
    layout()->addWidget(button);
    return button;
}
