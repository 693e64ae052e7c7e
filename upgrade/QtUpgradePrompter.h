#pragma once

#include "UpgradePrompter.h"

class QWidget;

// The window's prompter: Qt message boxes with an OK button.
class CQtUpgradePrompter : public CUpgradePrompter
{
public:
    void setParent(QWidget *parent) { m_parent = parent; }
    void message(const QString &text) override;
    int exec(QDialog &dialog) override;

private:
    QWidget *m_parent = nullptr;
};
