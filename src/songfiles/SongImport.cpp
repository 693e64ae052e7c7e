#include "songfiles/SongImport.h"

#include "document/VesperonDoc.h"
#include "songfiles/SongKey.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/FileNames.h"
#include "store/ItemCodes.h"
#include "store/ItemRows.h"
#include "store/ItemsSet.h"
#include "store/RegularFile.h"
#include "text/ChordTransposer.h"
#include "text/FieldText.h"
#include "text/ItemNotes.h"
#include "text/TitleNumbering.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace SongImport {

namespace {

// Files of one transaction; each file has its own savepoint inside it.
constexpr int kFilesPerTransaction = 200;
constexpr int kMaxTitle = 255;
constexpr int kMaxFileName = 100;

QString crlf(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

// Reads a song file, refusing what is no regular file or too large.
bool readSongFile(const QString &path, QByteArray &bytes, QString &why)
{
    QFile file;
    if (!RegularFile::openForReading(file, path, &why, SongFiles::kMaxFileBytes)) {
        return false;
    }
    bytes = file.read(SongFiles::kMaxFileBytes + 1);
    if (bytes.size() > SongFiles::kMaxFileBytes) {
        why = QCoreApplication::translate("SongImport", "file too large");
        return false;
    }
    return true;
}

class Importer
{
public:
    Importer(CVesperonDoc &doc, const Options &options)
        : m_doc(doc), m_options(options),
          m_savepoints(!SqlDialect::beginWriting(doc.database().kind()).isEmpty())
    {}

    // The VPD's titles as they are now; called once the write lock is held,
    // so that no other import adds a title between this reading and the
    // rows written under the same lock.
    void readTitles()
    {
        m_titles =
            TitleNumbering(ItemRows::titlesInVpd(m_doc.database(), m_doc.selection().currentVPD));
    }

    Outcome importOne(const QString &path)
    {
        Outcome o;
        o.path = path;
        QByteArray bytes;
        QString why;
        if (!readSongFile(path, bytes, why)) {
            o.reason = why;
            return o;
        }
        // A name's bytes that the locale cannot read are shown as "\xE8" in
        // a title made of the name and in the item's file name.
        const QString fileName =
            FileNames::display(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        const SongParse parsed = SongFiles::parse(fileName, bytes);
        if (!parsed.ok) {
            o.reason = parsed.error;
            return o;
        }
        o.unknownDirectives = parsed.song.unknownDirectives;
        o.notes = int(parsed.song.comments.size()) + (parsed.song.capo > 0 ? 1 : 0);
        if (!m_savepoints) {
            // One transaction a file: its titles are read inside it, after
            // a write that makes another writer wait for this one.
            lockAndReadTitles(parsed.song.title);
        }
        const QString title = titleFor(parsed.song.title);
        if (title.isEmpty()) {
            o.reason = QCoreApplication::translate(
                "SongImport", "a song of this title is in the library already");
            o.existing = true;
            return o;
        }
        insert(parsed.song, title, fileName);
        m_titles.add(title);
        o.imported = true;
        o.title = title;
        return o;
    }

private:
    void lockAndReadTitles(const QString &title)
    {
        CDatabase &db = m_doc.database();
        db.execute(QStringLiteral("UPDATE [config] SET [VPD_Default]=[VPD_Default]"));
        // Numbered copies of a long title are cut shorter than the title.
        const QString prefix = FitToField(title, kMaxTitle - kNumberRoom);
        for (const QString &t :
             ItemRows::titlesStartingWith(db, m_doc.selection().currentVPD, prefix)) {
            m_titles.add(t);
        }
    }

    // The title the new item gets; empty when it is to be skipped.
    QString titleFor(const QString &title)
    {
        if (m_options.skipExisting && m_titles.contains(FitToField(title, kMaxTitle))) {
            return QString();
        }
        return m_titles.numbered(title, kMaxTitle);
    }

    void insert(const SongFile &song, const QString &title, const QString &fileName)
    {
        const CConfigSet &config = m_doc.configSet();
        CItemsSet &items = m_doc.itemsSet();
        try {
            items.AddNew();
            items.m_Title = title;
            // "Title (2)" tells two songs apart in the lists; the screen
            // shows the song's own title.
            items.m_Heading1 = FitToField(song.title, kMaxTitle);
            items.m_Heading2 = FitToField(song.heading2, kMaxTitle);
            items.m_Field1 = crlf(song.text);
            // The layouts songs take never show the second text element:
            // the copyright and the musicians' notes are kept there.
            items.m_Field2 = crlf(ItemNotes::write({song.copyright, song.capo, song.comments}));
            items.m_FileName = FitToField(fileName, kMaxFileName);
            items.m_Subtype = song.hasChords ? ItemKind::ChordSheet : ItemKind::Song;
            items.m_Type = song.hasChords ? config.m_Screen4_default : config.m_Screen2_default;
            items.m_Foreground = config.m_Foreground_Default;
            items.m_Foreground2 = config.m_Foreground2_Default;
            items.m_Background = config.m_Background_Default;
            items.m_VPD = m_doc.selection().currentVPD;
            items.m_Transpose = song.transpose;
            items.m_PreferFlats = song.preferFlats ? 1 : 0;
            items.m_BPM = qBound(0, song.tempo, kMaxBPM);
            items.Update();
        } catch (...) {
            items.CancelUpdate();
            throw;
        }
    }

public:
    // One file inside the batch's transaction: a savepoint keeps a failed
    // file's row out while the others stay.
    Outcome importInBatch(const QString &path)
    {
        CDatabase &db = m_doc.database();
        if (!m_savepoints) {
            db.beginTransaction();
            try {
                Outcome o = importOne(path);
                db.commit();
                return o;
            } catch (const WritingRefused &) {
                // The library takes no file at all: one message for the
                // import, not the same reason for every file.
                db.rollback();
                throw;
            } catch (const DatabaseError &e) {
                db.rollback();
                Outcome o;
                o.path = path;
                o.reason = e.text();
                return o;
            }
        }
        db.execute(QStringLiteral("SAVEPOINT song_file"));
        try {
            Outcome o = importOne(path);
            db.execute(QStringLiteral("RELEASE song_file"));
            return o;
        } catch (const WritingRefused &) {
            throw; // the batch's transaction is rolled back whole
        } catch (const DatabaseError &e) {
            db.execute(QStringLiteral("ROLLBACK TO song_file"));
            db.execute(QStringLiteral("RELEASE song_file"));
            Outcome o;
            o.path = path;
            o.reason = e.text();
            return o;
        }
    }

    bool batched() const { return m_savepoints; }

private:
    // Room for " (99999)" after a cut title.
    static constexpr int kNumberRoom = 8;

    CVesperonDoc &m_doc;
    Options m_options;
    TitleNumbering m_titles;
    bool m_savepoints;
};

} // namespace

QString Outcome::reportLine() const
{
    if (!imported) {
        return QCoreApplication::translate("SongImport", "%1: skipped: %2")
            .arg(QDir::toNativeSeparators(FileNames::display(path)), reason);
    }
    QString line = QCoreApplication::translate("SongImport", "%1: imported \"%2\"")
                       .arg(QDir::toNativeSeparators(FileNames::display(path)), title);
    if (notes > 0) {
        line += QCoreApplication::translate("SongImport",
                                            " (%1 notes kept for the song sheet, not shown)")
                    .arg(notes);
    }
    if (unknownDirectives > 0) {
        line += QCoreApplication::translate("SongImport", " (%1 unknown directives dropped)")
                    .arg(unknownDirectives);
    }
    return line;
}

QString reportText(const std::vector<Outcome> &outcomes, qsizetype total, const QString &failure)
{
    QStringList refused;
    QStringList imported;
    for (const Outcome &o : outcomes) {
        (o.imported ? imported : refused) << o.reportLine();
    }
    QString text = QCoreApplication::translate("SongImport", "%1 of %2 files imported.")
                       .arg(imported.size())
                       .arg(total);
    if (!failure.isEmpty()) {
        text += QCoreApplication::translate("SongImport",
                                            " The import stopped: the library could not be "
                                            "written (%1).")
                    .arg(failure);
    } else if (qsizetype(outcomes.size()) < total) {
        text += QCoreApplication::translate("SongImport", " The import was stopped.");
    }
    // What went wrong comes first: it is what the operator has to act on.
    if (!refused.isEmpty()) {
        text += QCoreApplication::translate("SongImport", "\n\nNot imported:\n") +
                refused.join(QLatin1Char('\n'));
    }
    if (!imported.isEmpty()) {
        text += QCoreApplication::translate("SongImport", "\n\nImported:\n") +
                imported.join(QLatin1Char('\n'));
    }
    return text;
}

QStringList collect(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        if (!FileNames::isFolder(path)) {
            files << path;
            continue;
        }
        // Listed by their bytes: a name the locale cannot read is a file
        // like any other, not one passed over.
        QStringList names = FileNames::filesIn(path);
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
        const QString folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        for (const QString &name : std::as_const(names)) {
            if (SongFiles::formatOf(name) != SongFiles::Format::Unknown) {
                files << folder + name;
            }
        }
    }
    return files;
}

std::vector<Outcome> importFiles(CVesperonDoc &doc, const QStringList &files,
                                 const Options &options,
                                 const std::function<bool(int, int)> &progress)
{
    std::vector<Outcome> outcomes;
    Importer importer(doc, options);
    CDatabase &db = doc.database();
    const int total = int(files.size());
    bool open = false;
    size_t committed = 0; // the outcomes whose rows are in the library for good
    try {
        for (int i = 0; i < total; ++i) {
            if (importer.batched() && !open) {
                // The write lock before the first file: a library another
                // program holds fails the import here once, rather than each
                // file after its own wait for the lock. The titles are read
                // under it, so that another import's are among them.
                open = db.beginWriting();
                importer.readTitles();
            }
            outcomes.push_back(importer.importInBatch(files[i]));
            if (!open) {
                committed = outcomes.size();
            } else if ((i + 1) % kFilesPerTransaction == 0 || i + 1 == total) {
                db.commit();
                open = false;
                committed = outcomes.size();
            }
            if (progress && !progress(i + 1, total)) {
                break;
            }
        }
        if (open) {
            db.commit();
            committed = outcomes.size();
        }
    } catch (const DatabaseError &e) {
        if (open) {
            db.rollback();
        }
        if (committed > 0) {
            doc.leaveSearchResults();
        }
        // Every file is named: those of earlier batches are in the library,
        // so that a second run can leave them out.
        for (size_t k = committed; k < outcomes.size(); ++k) {
            Outcome &o = outcomes[k];
            if (o.imported) {
                o.imported = false;
                o.title.clear();
                o.reason = QCoreApplication::translate(
                    "SongImport", "not saved: the library could not be written");
            }
        }
        for (qsizetype k = qsizetype(outcomes.size()); k < total; ++k) {
            Outcome o;
            o.path = files[k];
            o.reason = QCoreApplication::translate(
                "SongImport", "not read: the import stopped at a library error");
            outcomes.push_back(o);
        }
        throw Interrupted(e.text(), std::move(outcomes));
    }
    doc.leaveSearchResults();
    return outcomes;
}

bool songOfItem(CVesperonDoc &doc, int itemId, SongFile &song)
{
    CItemsSet &items = doc.lookupItemsSet();
    items.Query(QStringLiteral("[ID]=%1").arg(itemId), items.m_strSort);
    if (items.IsEOF()) {
        return false;
    }
    auto plain = [](QString t) {
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return t;
    };
    song = SongFile();
    song.title = items.m_Title;
    song.heading2 = items.m_Heading2;
    const ItemNotes::Notes notes = ItemNotes::read(items.m_Field2);
    song.copyright = notes.copyright;
    song.capo = notes.capo;
    song.comments = notes.comments;
    song.text = plain(items.m_Field1);
    song.tempo = items.m_BPM;
    // The library keeps no key: the text's first chord stands for it, as
    // the item is shown (transposed, spelled as the item prefers), so that
    // the file says the flat preference and reads back with it.
    song.transpose = items.m_Transpose;
    if (qAbs(song.transpose) > SongKey::kMaxSemitones) {
        song.transpose %= 12; // the same chord names, in a range files carry
    }
    song.preferFlats = items.m_PreferFlats != 0;
    song.key = TransposeChord(SongKey::ofText(song.text), song.transpose, song.preferFlats);
    song.hasChords =
        items.m_Subtype == ItemKind::ChordSheet || song.text.contains(QLatin1Char('{'));
    return true;
}

} // namespace SongImport
