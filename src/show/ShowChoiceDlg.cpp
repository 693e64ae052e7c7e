#include "show/ShowChoiceDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

CShowChoiceDlg::CShowChoiceDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("RClick"));
    new QVBoxLayout(this);
}

QPushButton *CShowChoiceDlg::addChoice(const QString &text, const QString &name, int choice)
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
