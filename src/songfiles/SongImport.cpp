#include "songfiles/SongImport.h"

#include "document/VesperonDoc.h"
#include "songfiles/SongKey.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemCodes.h"
#include "store/ItemRows.h"
#include "store/ItemsSet.h"
#include "store/RegularFile.h"
#include "text/ChordTransposer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
          m_titles(ItemRows::titlesInVpd(doc.database(), doc.selection().currentVPD)),
          m_savepoints(!SqlDialect::beginWriting(doc.database().kind()).isEmpty())
    {}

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
        const SongParse parsed = SongFiles::parse(QFileInfo(path).fileName(), bytes);
        if (!parsed.ok) {
            o.reason = parsed.error;
            return o;
        }
        o.unknownDirectives = parsed.song.unknownDirectives;
        const QString title = titleFor(parsed.song.title.left(kMaxTitle));
        if (title.isEmpty()) {
            o.reason = QCoreApplication::translate(
                "SongImport", "a song of this title is in the library already");
            o.existing = true;
            return o;
        }
        insert(parsed.song, title, QFileInfo(path).fileName());
        m_titles.insert(title);
        o.imported = true;
        o.title = title;
        return o;
    }

private:
    // The title the new item gets; empty when it is to be skipped.
    QString titleFor(const QString &title)
    {
        if (m_options.skipExisting && m_titles.contains(title)) {
            return QString();
        }
        return ItemRows::numberedTitle(m_titles, title);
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
            items.m_Heading1 = song.title.left(kMaxTitle);
            items.m_Heading2 = song.heading2.left(kMaxTitle);
            items.m_Field1 = crlf(song.text);
            items.m_Field2 = crlf(song.copyright);
            items.m_FileName = fileName.left(kMaxFileName);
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
    CVesperonDoc &m_doc;
    Options m_options;
    QSet<QString> m_titles;
    bool m_savepoints;
};

} // namespace

QString Outcome::reportLine() const
{
    if (!imported) {
        return QCoreApplication::translate("SongImport", "%1: skipped: %2")
            .arg(QDir::toNativeSeparators(path), reason);
    }
    QString line = QCoreApplication::translate("SongImport", "%1: imported \"%2\"")
                       .arg(QDir::toNativeSeparators(path), title);
    if (unknownDirectives > 0) {
        line += QCoreApplication::translate("SongImport", " (%1 unknown directives dropped)")
                    .arg(unknownDirectives);
    }
    return line;
}

QString reportText(const std::vector<Outcome> &outcomes, qsizetype total)
{
    QStringList refused;
    QStringList imported;
    for (const Outcome &o : outcomes) {
        (o.imported ? imported : refused) << o.reportLine();
    }
    QString text = QCoreApplication::translate("SongImport", "%1 of %2 files imported.")
                       .arg(imported.size())
                       .arg(total);
    if (qsizetype(outcomes.size()) < total) {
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
        const QFileInfo info(path);
        if (!info.isDir()) {
            files << path;
            continue;
        }
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            if (SongFiles::formatOf(entry.fileName()) != SongFiles::Format::Unknown) {
                files << entry.filePath();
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
    try {
        for (int i = 0; i < total; ++i) {
            if (importer.batched() && !open) {
                // The write lock before the first file: a library another
                // program holds fails the import here once, rather than each
                // file after its own wait for the lock.
                open = db.beginWriting();
            }
            outcomes.push_back(importer.importInBatch(files[i]));
            if (open && ((i + 1) % kFilesPerTransaction == 0 || i + 1 == total)) {
                db.commit();
                open = false;
            }
            if (progress && !progress(i + 1, total)) {
                break;
            }
        }
        if (open) {
            db.commit();
        }
    } catch (...) {
        if (open) {
            db.rollback();
        }
        throw;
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
    song.copyright = plain(items.m_Field2);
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
