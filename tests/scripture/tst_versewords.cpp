/*
 * Checks that the verse text read for the screens holds SWORD's own words, with none lost, added
 * or run together. markupFragments passes short pieces of OSIS markup through PlainVerses and
 * compares the result with a text written out in the table. wholeTranslations walks a SWORD key
 * through a whole module and sets each verse from Scripture::lookUp against two renderings: the
 * one without notes tells which characters belong to the verse, the one with notes tells where its
 * words part. Faults are gathered on the way and reported together at the end.
 */
#include "TestRegistry.h"

#include "scripture/Scripture.h"
#include "scripture/sword/PlainVerses.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <markupfiltmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <memory>

namespace {

// The runs of letters, digits and marks of a text, as a reader tells words.
QStringList wordsOf(const QString &text)
{
    // Anything other than a letter, digit or mark ends a word, so "God’s" gives "God" and "s".
    // Marks count as part of the word, or a letter written with a combining accent would be cut in
    // two.
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    // A text that ends in a letter has no closing character to push its last word.
    if (!word.isEmpty()) {
        words << word;
    }
    return words;
}

// Whether every word of part comes in whole, in order, among those of whole.
bool inOrderAmong(const QStringList &part, const QStringList &whole)
{
    // Each word is matched with the earliest one still free, which leaves the most for the words
    // after it, so going back is not needed. {God, created} is found in {God, A, note, created},
    // but {Godcreated} is not. An empty part is in order among anything.
    qsizetype at = 0;
    for (const QString &w : part) {
        while (at < whole.size() && whole[at] != w) {
            ++at;
        }
        if (at == whole.size()) {
            return false;
        }
        // Steps past the word just matched, so a word that stands twice in part needs two in
        // whole.
        ++at;
    }
    return true;
}

// Reduces a text to its characters without blanks, so that two renderings can be compared whatever
// their spacing. It cannot tell "God created" from "Godcreated"; that is left to inOrderAmong.
QString withoutBlanks(QString text)
{
    // What the program drops: the pilcrow, and tags that come through
    // SWORD's plain rendering ("<H2416>", a word's second Strong's number).
    text.remove(QChar(0x00B6));
    // Static, so the pattern is compiled once and not again for each of the many thousand verses.
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    text.remove(tag);
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

// SWORD's plain rendering, as the program asks for it but with notes and
// cross-references shown (in brackets, a blank either side) or not.
std::unique_ptr<sword::SWMgr> plainManager(bool notes)
{
    // The manager takes ownership of the filter manager handed to it and deletes it.
    auto mgr = std::make_unique<sword::SWMgr>(new sword::MarkupFilterMgr(sword::FMT_PLAIN));
    for (const char *option :
         {"Strong's Numbers", "Morphological Tags", "Footnotes", "Cross-references", "Headings",
          "Words of Christ in Red", "Lemmas", "Morpheme Segmentation", "Glosses",
          "Transliterated Forms", "Enumerations"}) {
        mgr->setGlobalOption(option, "Off");
    }
    // Has to follow the loop, which switches these two off with all the others.
    if (notes) {
        mgr->setGlobalOption("Footnotes", "On");
        mgr->setGlobalOption("Cross-references", "On");
    }
    return mgr;
}

} // namespace

// A note written straight between two words ("God<note>…</note>created",
// as the World English Bible does 435 times) leaves the words apart.
#ifdef __SANITIZE_ADDRESS__
// Under the sanitizers a whole Bible takes minutes: a chapter in fifteen
// still meets every kind of markup the translations use.
constexpr int kChapterStep = 15;
#else
// Any number leaves no remainder when divided by 1, so no chapter is skipped.
constexpr int kChapterStep = 1;
#endif

class TestVerseWords : public QObject
{
    Q_OBJECT
private slots:
    void markupFragments_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("text");
        // Holds a reference and words of its own, so that anything of the note that leaks into the
        // verse shows in the comparison.
        const QString note = QStringLiteral(
            R"(<note placement="foot"><reference type="annotateRef">1:1 </reference>A note.</note>)");
        QTest::newRow("footnote between words")
            << R"(<w lemma="strong:H0430">God</w>)" + note +
                   R"(<w lemma="strong:H1254">created</w> the heavens.)"
            << "God created the heavens.";
        QTest::newRow("footnote ends a quotation's words")
            << R"(<q who="Jesus">his only born</q>)" + note + R"(<q who="Jesus">Son, that</q>)"
            << "his only born Son, that";
        // Two notes in a row still give a single blank.
        QTest::newRow("two notes between words") << "God" + note + note + "spoke"
                                                 << "God spoke";
        QTest::newRow("cross-reference between words")
            << R"(word<note type="crossReference"><reference osisRef="Gen.1.1">Gen 1:1</reference></note>word)"
            << "word word";
        QTest::newRow("heading between sentences")
            << R"(the end.<title type="section">A Heading</title>Then)"
            << "the end. Then";
        QTest::newRow("note at the end of a verse") << "and the earth." + note << "and the earth.";
        QTest::newRow("note at the start of a verse") << note + "In the beginning"
                                                      << "In the beginning";
        QTest::newRow("blanks around the note stay one") << "God " + note + " created"
                                                         << "God created";
        // A note parts what stands around it only where a blank belongs: none comes before a
        // comma, a closing quote, a bracket or a dash, while a word, an opening quote or "¿" after
        // the note gets one.
        QTest::newRow("punctuation right after a note")
            << "the world" + note + ", that he gave" + note + "."
            << "the world, that he gave.";
        QTest::newRow("closing quotes and brackets after a note")
            << "is Corban" + note + "”’ (twenty gerahs" + note + ")"
            << "is Corban”’ (twenty gerahs)";
        QTest::newRow("a word after punctuation and a note")
            << "Jesus Christ," + note + "the son of David." + note + "The"
            << "Jesus Christ, the son of David. The";
        QTest::newRow("closing quote, note, word") << "not sacrifice,’" + note + "for I came"
                                                   << "not sacrifice,’ for I came";
        QTest::newRow("opening quote after a note") << "and said," + note + "“Let there be"
                                                    << "and said, “Let there be";
        QTest::newRow("dash after a note") << "Christ" + note + "—who is"
                                           << "Christ—who is";
        QTest::newRow("Spanish question after a note") << "y dijo:" + note + "¿Quién eres?"
                                                       << "y dijo: ¿Quién eres?";
        QTest::newRow("Strong's numbers keep the words as written")
            << R"(<w lemma="strong:G2316">God</w> <w lemma="strong:G3779">so</w> <w lemma="strong:G0025">loved</w>)"
            << "God so loved";
        // SWORD's plain rendering leaves the second number in the text as "<H2416>". It has to go
        // without leaving a blank before the comma.
        QTest::newRow("a second Strong's number before punctuation")
            << R"(en que <w lemma="strong:H5315 H2416">hay vida</w>, toda)"
            << "en que hay vida, toda";
        QTest::newRow("a second Strong's number between words")
            << R"(<w lemma="strong:H5315 H2416">Conque</w> Dios)"
            << "Conque Dios";
        // Other markup than a note parts nothing: "bless" and "ed" stay one word.
        QTest::newRow("markup inside a word drops nothing and parts nothing")
            << R"(bless<transChange type="added">ed</transChange> <w lemma="strong:H3068">God</w>’s)"
            << "blessed God’s";
        QTest::newRow("a line break is a blank") << "one<lb/>two"
                                                 << "one two";
        // The first 30 characters hold the whole opening tag, 23 long, and the beginning of the
        // next tag, but no closing one. All that follows, "created" included, therefore counts as
        // note.
        QTest::newRow("an unclosed note drops the rest") << "God" + note.left(30) + "created"
                                                         << "God";
        // U+E000 has to come through as it is. Unlike in the rows above, the note between b and c
        // leaves no blank here.
        QTest::newRow("private-use letters of the text's own")
            << QStringLiteral("a\uE000b<note>x</note>c") << QStringLiteral("a\uE000bc");
    }
    void markupFragments()
    {
        QFETCH(QString, markup);
        Scripture::PlainVerses mgr;
        sword::SWModule *web = mgr.getModule("engWEB2015eb");
        if (!web) {
            QSKIP("The World English Bible (sword-text-web) is not installed.");
        }
        // The fragment is rendered by a real module, which has to stand at a verse; the same verse
        // is then read again below.
        web->setKey("Genesis 1:1");
        QTEST(mgr.markupText(*web, markup), "text");
        // The module's own text is read as it stands after it.
        QVERIFY(mgr.verseText(*web).startsWith(QLatin1String("In the beginning, God created")));
    }

    // Every verse of every installed translation: the words the program
    // reads are SWORD's own, none lost, none added, and each stands in
    // SWORD's rendering with the notes shown, where a note is set apart by
    // blanks; so no two are glued.
    void wholeTranslations_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("King James Version") << "engKJV2006eb";
        QTest::newRow("World English Bible") << "engWEB2015eb";
        QTest::newRow("Reina-Valera 1909") << "spaRV1909eb";
    }
    void wholeTranslations()
    {
        QFETCH(QString, module);
        // Kept in a variable so that the pointer from constData stays valid for both getModule
        // calls.
        const QByteArray name = module.toLatin1();
        // Two managers, since the options hold for a manager as a whole and the two renderings are
        // needed side by side. The modules belong to their managers, which must live as long as
        // the walk does.
        const std::unique_ptr<sword::SWMgr> withoutNotes = plainManager(false);
        const std::unique_ptr<sword::SWMgr> withNotes = plainManager(true);
        sword::SWModule *plain = withoutNotes->getModule(name.constData());
        sword::SWModule *noted = withNotes->getModule(name.constData());
        if (!plain || !noted) {
            QSKIP(qPrintable(module + QStringLiteral(" is not installed.")));
        }
        std::unique_ptr<sword::VerseKey> key(dynamic_cast<sword::VerseKey *>(plain->createKey()));
        QVERIFY(key);
        // Gives the references in the fault list in English, whatever the system's locale.
        key->setLocale("en_US");
        int verses = 0;
        QStringList faults;
        key->setPosition(sword::TOP);
        int chapters = 0;
        // Each turn deals with one chapter, and the inner loops move the key. popError returns the
        // key's error and clears it; moving past the last verse sets one, which ends both loops.
        for (bool end = key->popError() != 0; !end;) {
            const int testament = key->getTestament();
            const int book = key->getBook();
            const int chapter = key->getChapter();
            // With a step of 15 the chapters counted 0, 15, 30 and so on are read, the others
            // stepped over verse by verse. Testament and book are compared as well as the chapter:
            // SWORD numbers the books of each testament from 1, and after a book of one chapter
            // the next book's chapter 1 would look like the same chapter.
            if (chapters++ % kChapterStep != 0) {
                do {
                    key->increment();
                    end = key->popError() != 0;
                } while (!end && key->getTestament() == testament && key->getBook() == book &&
                         key->getChapter() == chapter);
                continue;
            }
            const Scripture::Passage p = Scripture::lookUp(
                module, QStringLiteral("%1 %2").arg(key->getOSISBookName()).arg(chapter));
            // Keyed by verse number: a verse that lookUp did not return reads as an empty text
            // below and so is listed as a fault.
            QMap<int, QString> read;
            for (const Scripture::Verse &v : p.verses) {
                read.insert(v.verse, v.text);
            }
            do {
                plain->setKey(*key);
                noted->setKey(*key);
                const QString expected = QString::fromUtf8(plain->renderText().c_str());
                // A verse for which SWORD has no text, or nothing but a pilcrow or tags, is
                // neither compared nor counted.
                if (!withoutBlanks(expected).isEmpty()) {
                    ++verses;
                    const QString reference = QString::fromUtf8(key->getText());
                    const QString text = read.value(key->getVerse());
                    const QString shown = QString::fromUtf8(noted->renderText().c_str());
                    // Checks first that the characters agree. Only then is spacing judged:
                    // "Godcreated" passes this comparison, but the rendering with notes has "God"
                    // and "created" apart, so the second check lists it.
                    if (withoutBlanks(text) != withoutBlanks(expected)) {
                        faults << reference + QStringLiteral(": ") + text +
                                      QStringLiteral("\n    SWORD: ") + expected;
                    } else if (!inOrderAmong(wordsOf(text), wordsOf(shown))) {
                        faults << reference + QStringLiteral(" has words glued: ") + text;
                    }
                }
                key->increment();
                end = key->popError() != 0;
            } while (!end && key->getTestament() == testament && key->getBook() == book &&
                     key->getChapter() == chapter);
        }
        // Guards against a walk that ends early and finds no faults for that reason. With a step
        // of 15 more than 1000 verses have to be compared, otherwise more than 15000.
        QVERIFY2(verses > 15000 / kChapterStep, qPrintable(QString::number(verses)));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + QStringLiteral(" verses, such as\n") +
                            faults.mid(0, 10).join(QLatin1Char('\n'))));
    }
};

VESPERON_TEST(TestVerseWords);
#include "tst_versewords.moc"
