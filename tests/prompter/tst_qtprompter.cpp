#include "TestRegistry.h"

#include "prompter/QtPrompterUi.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Reads the text of the message box that opens next, as the operator sees
// it (tags drawn or shown), and closes it.
struct BoxReader
{
    QString shown;
    Qt::TextFormat format = Qt::AutoText;

    void readNext()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                readNext(); // not open yet
                return;
            }
            shown = box->text();
            format = box->textFormat();
            box->done(QMessageBox::No);
        });
    }
};

} // namespace

class TestQtPrompter : public QObject
{
    Q_OBJECT
private slots:
    // Titles and names come from the library and are shown as typed: a
    // title such as "<Verse> one" or "<b>Grace</b>" is not taken for markup.
    void textsAreShownAsTyped()
    {
        QtPrompter prompter;
        const QString text = QStringLiteral("Save edited item as <b>Grace</b> & <Verse> one?");
        BoxReader reader;
        reader.readNext();
        prompter.message(text);
        QCOMPARE(reader.shown, text);
        QCOMPARE(reader.format, Qt::PlainText);
        reader.readNext();
        QCOMPARE(prompter.question(text, Prompter::Answer::Yes), Prompter::Answer::No);
        QCOMPARE(reader.format, Qt::PlainText);
    }

    // Enter on the conflict box drops nothing: neither their change nor what
    // the operator typed. Escape likewise.
    void conflictKeysCancel_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void conflictKeysCancel()
    {
        QFETCH(int, key);
        QtPrompter prompter;
        int tries = 0;
        std::function<void()> press = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box && ++tries < 1000) {
                QTimer::singleShot(10, press); // not open yet
                return;
            }
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key(key));
        };
        QTimer::singleShot(0, press);
        QCOMPARE(prompter.changedMeanwhile(QStringLiteral("Someone else changed the words.")),
                 Prompter::Conflict::Cancel);
    }
};

VESPERON_TEST(TestQtPrompter);
#include "tst_qtprompter.moc"
