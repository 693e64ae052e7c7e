/*
 * Tests Bible lookup and search against installed modules. Scripture::lookUp turns a translation
 * name and a typed reference into a Passage that holds either verses or an error, and the data
 * tables pair such input with the expected result. Scripture::search is run both with a search
 * index and without one. The tests share state outside the class: the index folder in the test
 * cache and the modules known to the process, which is why the search test sets up its index state
 * itself and the damaged module comes at the end.
 */
#include "TestRegistry.h"

#include "scripture/Scripture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Scripture::Passage;

// Against the King James Version, World English Bible and Reina-Valera 1909
// modules that scripts/setup installs.
class TestScripture : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the input, the heading, the number of verses, and the reference and opening
    // or closing words of the first and last verse. Comparing only the ends keeps long passages
    // short here, and the count covers what lies between.
    void passages_data()
    {
        QTest::addColumn<QString>("bible");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstStart");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("lastEnd");

        QTest::newRow("range") << "engKJV2006eb"
                               << "John 3:16-18"
                               << "John 3:16-18 (KJV)" << 3 << "John 3:16"
                               << "For God so loved the world"
                               << "John 3:18"
                               << "the only begotten Son of God.";
        // John 3 has 36 verses, so 16 to 36 are 21, and two of chapter 4 make 23. The typed en
        // dash comes back as a hyphen in the heading, and the lower-case translation name finds
        // the same module.
        QTest::newRow("abbreviation and en dash across chapters")
            << "kjv"
            << "Jn 3:16–4:2"
            << "John 3:16-4:2 (KJV)" << 23 << "John 3:16"
            << "For God so loved"
            << "John 4:2"
            << "but his disciples,)";
        // A chapter without verses means all of it, and the typed "Psalm" becomes the book's own
        // name, "Psalms".
        QTest::newRow("whole chapter, 176 verses") << "KJV"
                                                   << "Psalm 119"
                                                   << "Psalms 119 (KJV)" << 176 << "Psalms 119:1"
                                                   << "Blessed are the undefiled in the way"
                                                   << "Psalms 119:176"
                                                   << "for I do not forget thy commandments.";
        QTest::newRow("two verses") << "KJV"
                                    << "Psalm 117"
                                    << "Psalms 117 (KJV)" << 2 << "Psalms 117:1"
                                    << "O praise the LORD, all ye nations"
                                    << "Psalms 117:2"
                                    << "Praise ye the LORD.";
        // The heading carries the full book name with a Roman numeral, whichever short form was
        // typed.
        QTest::newRow("numbered book") << "KJV"
                                       << "1 Cor 13:4-7"
                                       << "I Corinthians 13:4-7 (KJV)" << 4 << "I Corinthians 13:4"
                                       << "Charity suffereth long"
                                       << "I Corinthians 13:7"
                                       << "endureth all things.";
        // Verse 28 plus the nine from 31 to 39 make 10. The verses 29 and 30 were not asked for,
        // so they do not count as missing.
        QTest::newRow("list") << "KJV"
                              << "Romans 8:28, 31-39"
                              << "Romans 8:28, 31-39 (KJV)" << 10 << "Romans 8:28"
                              << "And we know that all things"
                              << "Romans 8:39"
                              << "which is in Christ Jesus our Lord.";
        QTest::newRow("Spanish names") << "spaRV1909eb"
                                       << "Juan 3:16"
                                       << "Juan 3:16 (RV1909)" << 1 << "Juan 3:16"
                                       << "Porque de tal manera amó Dios"
                                       << "Juan 3:16"
                                       << "mas tenga vida eterna.";
        // English book names are understood in every row of this table that uses one, but
        // references and heading follow the language of the module.
        QTest::newRow("English names in the Spanish module")
            << "RV1909"
            << "John 3:16"
            << "Juan 3:16 (RV1909)" << 1 << "Juan 3:16"
            << "Porque"
            << "Juan 3:16"
            << "vida eterna.";
        // The psalm's title stands before verse 1 in the module, so the text must open with the
        // verse's own words.
        QTest::newRow("psalm title is no verse text") << "KJV"
                                                      << "Psalm 3:1"
                                                      << "Psalms 3:1 (KJV)" << 1 << "Psalms 3:1"
                                                      << "LORD, how are they increased"
                                                      << "Psalms 3:1"
                                                      << "rise up against me.";
    }
    void passages()
    {
        QFETCH(QString, bible);
        QFETCH(QString, reference);
        QFETCH(QString, heading);
        QFETCH(int, count);
        const Passage p = Scripture::lookUp(bible, reference);
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.heading(), heading);
        // Also guards the front() and back() calls below: the expected counts are all at least 1,
        // so an empty result stops the test here. The cast matches the int column, because
        // QCOMPARE needs equal types.
        QCOMPARE(int(p.verses.size()), count);
        QVERIFY(p.missing.isEmpty());
        // QTEST fetches the column of the given name itself, which is why "first" and "last" have
        // no QFETCH.
        QTEST(p.verses.front().reference(), "first");
        QFETCH(QString, firstStart);
        QFETCH(QString, lastEnd);
        QVERIFY2(p.verses.front().text.startsWith(firstStart), qPrintable(p.verses.front().text));
        QTEST(p.verses.back().reference(), "last");
        QVERIFY2(p.verses.back().text.endsWith(lastEnd), qPrintable(p.verses.back().text));
    }

    // Strong's numbers, notes, titles, paragraph marks and red-letter tags
    // never reach the words.
    void markupNeverInTheText_data()
    {
        // Whole chapters, so that many verses with different markup pass through the check. The
        // psalm rows include chapters that carry titles.
        QTest::addColumn<QString>("bible");
        QTest::addColumn<QString>("reference");
        QTest::newRow("KJV, Strong's and paragraphs") << "KJV"
                                                      << "John 3";
        QTest::newRow("KJV, psalm titles") << "KJV"
                                           << "Psalm 3-5";
        QTest::newRow("WEB, red letters and notes") << "WEB"
                                                    << "Matthew 5";
        QTest::newRow("WEB, psalm titles") << "WEB"
                                           << "Psalm 51";
        QTest::newRow("RV1909") << "RV1909"
                                << "Juan 1";
    }
    void markupNeverInTheText()
    {
        QFETCH(QString, bible);
        QFETCH(QString, reference);
        const Passage p = Scripture::lookUp(bible, reference);
        QVERIFY2(p.ok(), qPrintable(p.error));
        // Matches angle brackets, paragraph signs, line breaks and tabs; double, leading or
        // trailing blanks, which removed tags can leave behind; G or H followed by at least two
        // digits as a word of its own, such as G2316; and a few words that belong to titles or
        // tags.
        const QRegularExpression markup(QStringLiteral(
            R"([<>¶\n\r\t]|  |^ | $|\b[GH]\d{2,}\b|A Psalm of David|strong:|lemma)"));
        for (const Scripture::Verse &v : p.verses) {
            QVERIFY2(!v.text.contains(markup), qPrintable(v.reference() + ": " + v.text));
            // An empty text would pass the pattern above, so it is checked on its own.
            QVERIFY(!v.text.isEmpty());
        }
    }

    // The messages are fragments, since the test looks for them within the error. That lets the
    // first row stop after "Installed: ", where the names of the modules follow.
    void refusals_data()
    {
        QTest::addColumn<QString>("bible");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown module lists the installed")
            << "NoSuchBible"
            << "John 3:16"
            << "There is no Bible translation \"NoSuchBible\". "
               "Installed: ";
        QTest::newRow("no book") << "KJV"
                                 << "Hezekiah 3:1"
                                 << "is not a Bible reference";
        // Blanks alone count as no input and get their own message instead of the one for an
        // unknown book.
        QTest::newRow("nothing typed") << "KJV"
                                       << "  "
                                       << "Type a reference";
        QTest::newRow("chapter beyond the book") << "KJV"
                                                 << "John 22:1"
                                                 << "John has no chapter 22";
        QTest::newRow("Psalm 151") << "KJV"
                                   << "Psalm 151"
                                   << "Psalms has no chapter 151";
        QTest::newRow("verse beyond the chapter") << "KJV"
                                                  << "John 3:37"
                                                  << "John 3 has no verse 37";
        // The start, 3:16, exists, so this shows that the end of a range is checked as well and
        // not cut down to the last verse.
        QTest::newRow("range end beyond the chapter") << "KJV"
                                                      << "John 3:16-40"
                                                      << "John 3 has no verse 40";
        // A second number without a colon is a verse of the same chapter, so this runs from 18
        // back to 16.
        QTest::newRow("backwards") << "KJV"
                                   << "John 3:18-16"
                                   << "runs backwards";
        // Here the verse numbers rise while the chapters fall, so the order has to be judged by
        // chapter first.
        QTest::newRow("backwards over chapters") << "KJV"
                                                 << "John 4:2-3:16"
                                                 << "runs backwards";
        QTest::newRow("too long") << "KJV"
                                  << "Psalm 1-150"
                                  << "more than 500 verses";
        // A book name alone means the whole book, which puts John above the limit.
        QTest::newRow("whole book") << "KJV"
                                    << "John"
                                    << "more than 500 verses";
        // SWORD's parser overruns its buffers on a few thousand characters.
        QTest::newRow("endless text")
            << "KJV" << QString(5000, QLatin1Char('x')) << "at most 200 characters";
    }
    void refusals()
    {
        QFETCH(QString, bible);
        QFETCH(QString, reference);
        QFETCH(QString, message);
        const Passage p = Scripture::lookUp(bible, reference);
        // If the lookup succeeds against expectation, the failure message names the reference it
        // understood.
        QVERIFY2(!p.ok(), qPrintable(p.reference));
        QVERIFY2(p.error.contains(message), qPrintable(p.error));
        // A refusal brings no partial passage along with the error.
        QVERIFY(p.verses.empty());
    }

    // The World English Bible leaves Acts 8:37 out: the passage goes on
    // without it and says so.
    void versesTheModuleLacksAreSkipped()
    {
        const Passage p = Scripture::lookUp(QStringLiteral("WEB"), QStringLiteral("Acts 8:36-38"));
        QVERIFY2(p.ok(), qPrintable(p.error));
        // Three verses were asked for and two come back. The gap is no error: ok() stays true and
        // the absent reference is reported in missing.
        QCOMPARE(int(p.verses.size()), 2);
        QCOMPARE(p.verses.back().reference(), QStringLiteral("Acts 8:38"));
        QCOMPARE(p.missing, QStringList{QStringLiteral("Acts 8:37")});
    }

    // The error gives the full module names, although a translation can also be asked for by its
    // abbreviation.
    void unknownModuleNamesTheInstalledOnes()
    {
        const Passage p = Scripture::lookUp(QStringLiteral("nope"), QStringLiteral("John 3:16"));
        QVERIFY(p.error.contains(QLatin1String("engKJV2006eb")));
        QVERIFY(p.error.contains(QLatin1String("spaRV1909eb")));
    }

    void installedBibles()
    {
        QStringList names;
        for (const Scripture::Bible &b : Scripture::installedBibles()) {
            names << b.name;
            // The fields are checked for one module only. Should it be absent, this branch never
            // runs, and the loop over the names below reports it.
            if (b.name == QLatin1String("engKJV2006eb")) {
                QCOMPARE(b.abbreviation, QStringLiteral("KJV"));
                QCOMPARE(b.language, QStringLiteral("en"));
                QCOMPARE(b.description, QStringLiteral("King James Version"));
                QCOMPARE(b.copyright, QStringLiteral("PUBLIC DOMAIN"));
            }
        }
        for (const char *name : {"engKJV2006eb", "engWEB2015eb", "spaRV1909eb"}) {
            QVERIFY2(names.contains(QLatin1String(name)), name);
        }
    }

    // The same search through SWORD's index (KJV, made once into the test
    // cache) and by reading every verse (WEB, without one).
    void search_data()
    {
        // In expected and absent an empty string means that nothing is checked; otherwise the
        // reference must be among the hits, or must not be.
        QTest::addColumn<QString>("bible");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("absent");
        // The kind travels as an int, because a data column needs a type known to Qt's meta-type
        // system; the test casts it back.
        const int words = int(Scripture::SearchKind::Words);
        const int phrase = int(Scripture::SearchKind::Phrase);
        for (const char *bible : {"KJV", "WEB"}) {
            const QString b = QString::fromLatin1(bible);
            // The verse has "loved" before "world" in small letters, so both order and case are
            // ignored.
            QTest::addRow("%s: words anywhere", bible) << b << "world LOVED" << words << "John 3:16"
                                                       << "Genesis 1:1";
            // John 3:19 contains both "world" and "loved" but not the phrase, so it must stay out.
            QTest::addRow("%s: phrase", bible)
                << b << "God so loved the world" << phrase << "John 3:16"
                << "John 3:19";
            // The words in the wrong order are no phrase of John 3:16, though the search for words
            // does find that verse.
            QTest::addRow("%s: phrase keeps the order", bible) << b << "world loved" << phrase << ""
                                                               << "John 3:16";
        }
        QTest::newRow("endless words") << "KJV" << QString(5000, QLatin1Char('x')) << words << ""
                                       << "";
        // The quotation mark, the parenthesis and the asterisk mean something to an index query.
        // They have to be taken as plain text, leaving the words "loved" and "world".
        QTest::newRow("query syntax is words") << "KJV"
                                               << "loved\" (world*" << words << "John 3:16"
                                               << "";
    }
    void search()
    {
        QFETCH(QString, bible);
        QFETCH(QString, words);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        QFETCH(QString, absent);
        QString error;
        // Building is needed only when the cache has no index yet, so later rows and later runs
        // reuse it.
        if (bible == QLatin1String("KJV") && !Scripture::hasSearchIndex(bible)) {
            QVERIFY2(Scripture::buildSearchIndex(bible, error), qPrintable(error));
        }
        // Removes an index left in the cache, so that the search has to read the verses. The path
        // uses the full module name, not the abbreviation.
        if (bible == QLatin1String("WEB")) {
            QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                 QStringLiteral("/sword-index/engWEB2015eb"))
                .removeRecursively();
        }
        // Makes sure that each translation really takes its intended way; otherwise both could be
        // searched alike without anyone noticing.
        QCOMPARE(Scripture::hasSearchIndex(bible), bible == QLatin1String("KJV"));
        const Scripture::SearchResult r =
            Scripture::search(bible, words, Scripture::SearchKind(kind));
        // Over-long input is refused as it is for references, so the row ends here, before the
        // check that the search succeeded.
        if (words.size() > Scripture::kMaxReference) {
            QVERIFY(r.error.contains(QLatin1String("at most 200 characters")));
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.error));
        QStringList refs;
        for (const Scripture::Verse &v : r.verses) {
            refs << v.reference();
            QVERIFY(!v.text.isEmpty());
        }
        if (!expected.isEmpty()) {
            QVERIFY2(refs.contains(expected), qPrintable(refs.join(", ")));
        }
        if (!absent.isEmpty()) {
            QVERIFY2(!refs.contains(absent), qPrintable(refs.join(", ")));
        }
    }

    // Runs last: the broken module stays known to the process afterwards.
    void zDamagedModuleIsRefused()
    {
        // Qt Test runs the slots in the order of their declaration, so the place at the end of the
        // class is what makes this the last one.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("mods.d")));
        // The folder that DataPath names exists but stays empty: the configuration is valid and
        // the text is absent.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("modules/texts/ztext/broken")));
        QFile conf(dir.path() + QStringLiteral("/mods.d/broken.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[BrokenBible]\nDataPath=./modules/texts/ztext/broken/\nModDrv=zText\n"
                   "Encoding=UTF-8\nLang=en\nDescription=A broken Bible\nVersification=KJV\n");
        // Closing writes out the buffered text, which has to be on disk before the folder is
        // added.
        conf.close();
        Scripture::addModuleFolder(dir.path());
        Scripture::Bible bible;
        QString error;
        // Finding the translation succeeds, as that takes only the configuration. The damage must
        // come up when the text is read, and as an error, not as a passage without verses.
        QVERIFY2(Scripture::findBible(QStringLiteral("BrokenBible"), bible, error),
                 qPrintable(error));
        const Passage p =
            Scripture::lookUp(QStringLiteral("BrokenBible"), QStringLiteral("John 3:16"));
        QVERIFY(!p.ok());
        QVERIFY2(p.error.contains(QLatin1String("missing or damaged")), qPrintable(p.error));
    }
};

VESPERON_TEST(TestScripture);
#include "tst_scripture.moc"
