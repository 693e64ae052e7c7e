/*
 * Compares the icons of the style made by StyleWithDeferredOverflowIcons with those of the
 * application's own style, then puts that style on a real toolbar that is too narrow. The first
 * test covers the pictures pixel by pixel, the second that the overflow button really appears with
 * one. The deferred style is set only on the widgets under test, so the application's style stays
 * usable as the reference.
 */
#include "TestRegistry.h"

#include "app/DeferredStyleIconsUi.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

class TestDeferredStyleIcons : public QObject
{
    Q_OBJECT
private slots:
    // The overflow buttons' pictures, read late, are the style's own; the
    // others come from the style as they are.
    void picturesAreTheStylesOwn_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("toolbar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("dock close") << int(QStyle::SP_DockWidgetCloseButton);
        QTest::newRow("file") << int(QStyle::SP_FileIcon);
    }
    void picturesAreTheStylesOwn()
    {
        QFETCH(int, which);
        const auto sp = QStyle::StandardPixmap(which);
        std::unique_ptr<QStyle> style(StyleWithDeferredOverflowIcons());
        const QIcon deferred = style->standardIcon(sp);
        const QIcon own = QApplication::style()->standardIcon(sp);
        // Two null icons would agree in all the comparisons below, so a missing picture has to be
        // caught here.
        QVERIFY(!deferred.isNull());
        // Sizes and disabled pictures are compared too, since an icon can match at one size and
        // differ at another or in its greyed form.
        for (int side : {8, 16, 24}) {
            QCOMPARE(deferred.actualSize(QSize(side, side)), own.actualSize(QSize(side, side)));
            QCOMPARE(deferred.pixmap(side).toImage(), own.pixmap(side).toImage());
            QCOMPARE(deferred.pixmap(side, QIcon::Disabled).toImage(),
                     own.pixmap(side, QIcon::Disabled).toImage());
        }
    }

    // A toolbar too narrow for its buttons shows its overflow button with
    // the picture.
    void aNarrowToolbarShowsItsOverflowButton()
    {
        // Declared before the window so that it is destroyed after it: setStyle does not take
        // ownership, and the widgets must not outlive their style.
        std::unique_ptr<QStyle> style(StyleWithDeferredOverflowIcons());
        QMainWindow window;
        window.setStyle(style.get());
        QToolBar *bar = window.addToolBar(QStringLiteral("bar"));
        // A style set on a widget does not pass to its children, so the toolbar needs it set
        // separately from the window.
        bar->setStyle(style.get());
        // Twenty icon buttons do not fit into the 200 pixels given to the window below, which
        // forces the overflow button to appear.
        for (int i = 0; i < 20; ++i) {
            bar->addAction(QApplication::style()->standardIcon(QStyle::SP_FileIcon),
                           QStringLiteral("action %1").arg(i));
        }
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolButton *overflow = nullptr;
        for (QToolButton *b : bar->findChildren<QToolButton *>()) {
            // The toolbar's action buttons are QToolButtons as well; Qt's internal object name is
            // what tells the overflow button from them.
            if (b->objectName() == QLatin1String("qt_toolbar_ext_button")) {
                overflow = b;
            }
        }
        QVERIFY(overflow);
        QTRY_VERIFY(overflow->isVisible());
        QVERIFY(!overflow->icon().pixmap(16).isNull());
    }
};

VESPERON_TEST(TestDeferredStyleIcons);
#include "tst_deferredstyleicons.moc"
