/*
 * Opens the real main frame over a starter library and checks where its window comes up. One test
 * starts with no stored geometry and expects a maximised window. The other places a frame, closes
 * it and expects a second frame to take the same rectangle. Each test builds library, document,
 * app and frame in that order, as each is handed to the next.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "document/VesperonDoc.h"
#include "store/AppSettings.h"

#include <QSettings>
#include <QTest>

// The main window opens where the operator left it; the first time
// maximised.
class TestWindowPlace : public QObject
{
    Q_OBJECT
private slots:
    // Cleared on both sides of a test, so that a place stored by an earlier one cannot decide the
    // result.
    void init() { AppSettings().remove(QStringLiteral("Main Window/Geometry")); }
    void cleanup() { AppSettings().remove(QStringLiteral("Main Window/Geometry")); }

    void firstStartIsMaximised()
    {
        TestLibrary lib{TestLibrary::Content::Starter};
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        CVesperonApp app{doc.get()};
        CMainFrame frame{doc.get(), &app};
        frame.showAtStart();
        QVERIFY(frame.isMaximized());
    }

    void laterStartsComeBackWhereTheWindowWas()
    {
        TestLibrary lib{TestLibrary::Content::Starter};
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        CVesperonApp app{doc.get()};
        QRect left;
        {
            CMainFrame frame{doc.get(), &app};
            frame.show();
            frame.setGeometry(QRect(40, 50, 1100, 900));
            // A window system may apply a new size late, so the test waits for it before reading
            // the rectangle to compare with.
            QTRY_COMPARE(frame.geometry().size(), QSize(1100, 900));
            left = frame.geometry();
            frame.close(); // keeps the place
        }
        CMainFrame again{doc.get(), &app};
        again.showAtStart();
        QVERIFY(!again.isMaximized());
        QTRY_COMPARE(again.geometry(), left);
    }
};

VESPERON_TEST(TestWindowPlace);
#include "tst_windowplace.moc"
