#include "TestRegistry.h"

#include "prompter/QtPrompterUi.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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
};

VESPERON_TEST(TestQtPrompter);
#include "tst_qtprompter.moc"
