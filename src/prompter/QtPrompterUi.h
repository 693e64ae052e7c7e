/*
 * Declares the prompter that answers through Qt windows, with a parent for its message boxes that
 * can be changed later.
 */
#pragma once

#include "prompter/Prompter.h"

class QWidget;

// The desktop prompter: Qt message boxes and modal dialogs.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &text, Icon icon = Icon::Information) override;
    Answer question(const QString &text, Answer defaultAnswer) override;
    Answer questionWithCancel(const QString &text, Answer defaultAnswer) override;
    Conflict changedMeanwhile(const QString &text) override;
    int exec(QDialog &dialog) override;

private:
    // Not owned, and must outlive its use here; with null, message boxes stay modal to the whole
    // program.
    QWidget *m_parent;
};
