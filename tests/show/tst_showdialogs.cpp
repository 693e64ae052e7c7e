/*
 * Drives the show's pop-up menus and its goto list with simulated clicks and keys, then reads back
 * how each dialog closed and what was picked. The menu tests run the same steps on the full and
 * the short menu, through a reference to a shared base class, with the expected constants taken
 * from the menu under test. The goto tests put three titles straight into the document's screens
 * before building the dialog, and expect song numbers that count from 1 while list rows count from
 * 0.
 */
#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "show/GotoItemDlg.h"
#include "show/ShowMenuChoices.h"
#include "show/ShowMenuDlg.h"
#include "show/ShowMenuShortDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestShowDialogs : public QObject
{
    Q_OBJECT
private slots:
    void showMenuButtons_data()
    {
        QTest::addColumn<bool>("shortMenu");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("choice"); // 0: closes without OK
        QTest::newRow("Go Back") << false << "goBack"
                                 << "Go Back" << ShowMenuChoice::GoBack;
        QTest::newRow("Go Home") << false << "goHome"
                                 << "Go Home" << ShowMenuChoice::GoHome;
        QTest::newRow("Go To") << false << "goTo"
                               << "Go To" << ShowMenuChoice::GoTo;
        QTest::newRow("Key up") << false << "keyUp"
                                << "Key up" << ShowMenuChoice::KeyUp;
        QTest::newRow("Key down") << false << "keyDown"
                                  << "Key down" << ShowMenuChoice::KeyDown;
        QTest::newRow("Quit") << false << "quit"
                              << "Quit" << ShowMenuChoice::Quit;
        QTest::newRow("Cancel") << false << "cancel"
                                << "Cancel" << 0;
        // The short menu uses the same button names as the full one but has its own set of choice
        // constants, so its rows must not borrow from ShowMenuChoice.
        QTest::newRow("short Go Back") << true << "goBack"
                                       << "Go Back" << ShortMenuChoice::GoBack;
        QTest::newRow("short Go Home") << true << "goHome"
                                       << "Go Home" << ShortMenuChoice::GoHome;
        QTest::newRow("short Quit") << true << "quit"
                                    << "Quit" << ShortMenuChoice::Quit;
    }
    void showMenuButtons()
    {
        QFETCH(bool, shortMenu);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, choice);
        CShowMenuDlg menu;
        CShowMenuShortDlg shortMenu_;
        // Both dialogs exist in each row and the reference picks one. The cast gives the two
        // operands a common type; without it the conditional would not compile.
        QDialog &dlg = shortMenu ? static_cast<QDialog &>(shortMenu_) : menu;
        QCOMPARE(dlg.windowTitle(), QString("RClick"));
        auto *b = dlg.findChild<QPushButton *>(button);
        QVERIFY(b);
        // The ampersand marks the access key in the button's text; it is dropped from a copy, so
        // the button keeps it.
        QCOMPARE(b->text().remove('&'), text);
        // A new QDialog already has the result 0, which equals Rejected. Starting from -1 proves
        // that the click on Cancel really closed the dialog.
        dlg.setResult(-1);
        QTest::mouseClick(b, Qt::LeftButton);
        // A choice of 0 stands for a button that rejects; the others must accept.
        QCOMPARE(dlg.result(), choice ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(shortMenu ? shortMenu_.choice() : menu.choice(), choice);
    }

    void shortMenuHasNoCancel()
    {
        CShowMenuShortDlg dlg;
        // Go Back, Go Home and Quit. Escape is therefore the way out without a choice, and it must
        // leave None behind.
        QCOMPARE(dlg.findChildren<QPushButton *>().size(), 3);
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.choice(), ShortMenuChoice::None);
    }

    void enterGoesBack()
    {
        CShowMenuDlg menu;
        CShowMenuShortDlg shortMenu;
        // No button is given the focus first, so Return has to reach the default of a freshly
        // opened dialog. The casts give the list a single element type.
        for (QDialog *dlg : {static_cast<QDialog *>(&menu), static_cast<QDialog *>(&shortMenu)}) {
            dlg->show();
            QTest::keyClick(dlg, Qt::Key_Return);
            QCOMPARE(dlg->result(), int(QDialog::Accepted));
        }
        QCOMPARE(menu.choice(), ShowMenuChoice::GoBack);
        QCOMPARE(shortMenu.choice(), ShortMenuChoice::GoBack);
    }

    // A remote held down or pressed again while a pop-up is open: its keys
    // take the default, Go Back, and never walk to Quit or Go Home. The
    // other choices come by their access key, with or without Alt.
    void remoteKeysTakeTheDefault_data()
    {
        QTest::addColumn<bool>("shortMenu");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("choice");
        // More presses than a menu may need to close: the test stops sending once the dialog is
        // gone.
        const QList<int> held{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return};
        for (bool shortMenu : {false, true}) {
            // The prefix keeps the row names apart, since both menus go through the same loop.
            const char *menu = shortMenu ? "short " : "";
            const int back = shortMenu ? ShortMenuChoice::GoBack : ShowMenuChoice::GoBack;
            const int quit = shortMenu ? ShortMenuChoice::Quit : ShowMenuChoice::Quit;
            const int home = shortMenu ? ShortMenuChoice::GoHome : ShowMenuChoice::GoHome;
            QTest::addRow("%sdown held, then enter", menu) << shortMenu << held << 0 << back;
            QTest::addRow("%stab, then enter", menu)
                << shortMenu << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << 0 << back;
            // Each of these is sent alone, with no Return after it, so the key itself must choose
            // Go Back.
            for (int key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_PageDown,
                            Qt::Key_PageUp, Qt::Key_Space, Qt::Key_Enter}) {
                // The key code is printed in hexadecimal: Space is 0x20, giving "key 20" and
                // "short key 20".
                QTest::addRow("%skey %x", menu, key) << shortMenu << QList<int>{key} << 0 << back;
            }
            QTest::addRow("%sQ", menu) << shortMenu << QList<int>{Qt::Key_Q} << 0 << quit;
            QTest::addRow("%sAlt+H", menu)
                << shortMenu << QList<int>{Qt::Key_H} << int(Qt::AltModifier) << home;
            QTest::addRow("%sEscape", menu) << shortMenu << QList<int>{Qt::Key_Escape} << 0 << 0;
        }
        // Outside the loop because Key up is a choice of the full menu only.
        QTest::newRow("U is Key up")
            << false << QList<int>{Qt::Key_U} << 0 << ShowMenuChoice::KeyUp;
    }
    void remoteKeysTakeTheDefault()
    {
        QFETCH(bool, shortMenu);
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(int, choice);
        CShowMenuDlg menu;
        CShowMenuShortDlg shortMenu_;
        // QDialog would not do here, because choice() is read through the reference as well.
        CShowChoiceDlg &dlg = shortMenu ? static_cast<CShowChoiceDlg &>(shortMenu_) : menu;
        dlg.show();
        // Qt delivers shortcuts only to the active window, so the Alt row depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        for (int key : keys) {
            // An earlier key may have closed the dialog already, as the first Down of a held
            // remote can; the rest must not be sent to a hidden window.
            if (!dlg.isVisible()) {
                break;
            }
            QTest::keyClick(&dlg, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        // An access key with Alt clicks its button as a shortcut does, a
        // moment later.
        QTRY_COMPARE(dlg.choice(), choice);
        // Waiting for the choice is not enough: 0 only says that nothing was picked, so the
        // closing is checked separately.
        QTRY_VERIFY(!dlg.isVisible());
    }

    void gotoList_data()
    {
        QTest::addColumn<int>("row"); // -1: nothing selected
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("expected");
        // 0 means no song. Real picks are the row plus one, so row 2 gives 3.
        QTest::newRow("nothing selected") << -1 << false << 0;
        QTest::newRow("first") << 0 << false << 1;
        QTest::newRow("last") << 2 << false << 3;
        QTest::newRow("double click") << 1 << true << 2;
    }
    void gotoList()
    {
        QFETCH(int, row);
        QFETCH(bool, doubleClick);
        QFETCH(int, expected);
        TestLibrary lib;
        auto doc = lib.openDocument();
        // Not sorted: the titles stay in show order.
        DocumentTestAccess::screens(*doc).songTitles =
            QStringList{"Welcome", "Amazing Grace", "Blessing"};
        CGotoItemDlg dlg(*doc, 0);
        QCOMPARE(dlg.windowTitle(), QString("Goto Item"));
        auto *list = dlg.findChild<QListWidget *>("items");
        QCOMPARE(list->count(), 3);
        // In alphabetical order this title would come first; finding it in the second line shows
        // that the list was not sorted.
        QCOMPARE(list->item(1)->text(), QString("Amazing Grace"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (doubleClick) {
            // The item's rectangle is in viewport coordinates, so the mouse events go to the
            // viewport and not to the list itself.
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QVERIFY(!dlg.isVisible());
        } else if (row >= 0) {
            list->setCurrentRow(row);
        } else {
            // The list opens with a line selected, so it has to be cleared. Clearing keeps Qt's
            // current row, which means that itemNumber() must go by the selection to return 0.
            list->clearSelection();
        }
        QCOMPARE(dlg.itemNumber(), expected);
    }

    // The list opens with the song on view selected and framed: Return goes
    // there, Down and Return to the song after it. A song past the list's
    // ends is held to the nearest line.
    void gotoOpensOnTheCurrentSong_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("expected");
        QTest::newRow("first, Return") << 0 << false << 1;
        QTest::newRow("first, Down, Return") << 0 << true << 2;
        QTest::newRow("middle, Return") << 1 << false << 2;
        QTest::newRow("middle, Down, Return") << 1 << true << 3;
        // With three titles, index 7 is held to row 2 and gives song 3; in the next row -1 is held
        // to row 0 and gives song 1.
        QTest::newRow("past the end") << 7 << false << 3;
        QTest::newRow("none") << -1 << false << 1;
    }
    void gotoOpensOnTheCurrentSong()
    {
        QFETCH(int, current);
        QFETCH(bool, down);
        QFETCH(int, expected);
        TestLibrary lib;
        auto doc = lib.openDocument();
        DocumentTestAccess::screens(*doc).songTitles =
            QStringList{"Welcome", "Amazing Grace", "Blessing"};
        CGotoItemDlg dlg(*doc, current);
        auto *list = dlg.findChild<QListWidget *>("items");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The operator must be able to press keys at once, without clicking into the list first.
        QTRY_VERIFY(list->hasFocus());
        // Works back from the expected song to the opening row. For "middle, Down, Return" that is
        // 3 - 1 - 1 = 1, the row passed in.
        QCOMPARE(list->currentRow(), expected - 1 - (down ? 1 : 0));
        // Qt keeps the current row and the selection apart, so a correct current row does not
        // prove that the line is selected.
        QCOMPARE(list->selectedItems().size(), 1);
        if (down) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.itemNumber(), expected);
    }
};

VESPERON_TEST(TestShowDialogs);
#include "tst_showdialogs.moc"
