#pragma once

#include "show/ShowChoiceDlg.h"

// "RClick": the pop-up menu of a running show in tablet mode. Each button but
// Cancel records its choice (ShowMenuChoice) and closes the dialog with OK.
class CShowMenuDlg : public CShowChoiceDlg
{
    Q_OBJECT
public:
    explicit CShowMenuDlg(QWidget *parent = nullptr);
};
