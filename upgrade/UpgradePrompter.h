#pragma once

#include <QString>

class QDialog;

// Every message box and modal dialog of VXupgrade goes through a prompter:
// the window shows Qt message boxes, the headless run prints lines and the
// tests record the texts.
class CUpgradePrompter
{
public:
    virtual ~CUpgradePrompter() = default;
    // An OK box.
    virtual void message(const QString &text) = 0;
    // Runs a modal dialog; returns its result.
    virtual int exec(QDialog &dialog) = 0;
};

// The headless run's prompter: one line on stdout per message.
class CStdoutPrompter : public CUpgradePrompter
{
public:
    void message(const QString &text) override;
    int exec(QDialog &dialog) override;
};
