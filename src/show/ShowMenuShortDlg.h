#pragma once

#include "show/ShowChoiceDlg.h"

// "RClick": the menu shown with the show's menu screen. Each button records
// its choice (ShortMenuChoice) and closes the dialog with OK; closing it any
// other way chooses nothing.
class CShowMenuShortDlg : public CShowChoiceDlg
{
    Q_OBJECT
public:
    explicit CShowMenuShortDlg(QWidget *parent = nullptr);
};
