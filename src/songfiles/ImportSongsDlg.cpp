/*
 * Brings songs from files into a document and writes one item back out as a file. For import, the
 * dialog gathers paths without opening them; once it is accepted, RunImportSongs expands them with
 * SongImport::collect, imports the result and shows a report, also when the import was
 * interrupted. Export needs no dialog of its own: it turns the item into a SongFile, asks for a
 * path and writes the bytes. The import and the export each run inside runGuarded.
 */
#include "songfiles/ImportSongsDlg.h"

#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "songfiles/ImportReportDlg.h"
#include "songfiles/SongImport.h"
#include "store/RegularFile.h"
#include "widgets/FileDialogUi.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Imports of more files than this show their progress.
constexpr int kQuietImport = 5;

// Two filters parted by ";;", as QFileDialog expects; the second lets songs with other extensions
// be picked.
const char *kSongFilter =
    "Song files (*.cho *.chordpro *.chopro *.crd *.pro *.xml *.txt);;All files (*)";

} // namespace

CImportSongsDlg::CImportSongsDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Import Songs"));
    m_paths = new QListWidget(this);
    m_paths->setObjectName(QStringLiteral("paths"));
    m_paths->setMinimumSize(480, 200);
    m_skip = new QCheckBox(tr("Skip songs whose title is in the library already"), this);
    m_skip->setObjectName(QStringLiteral("skipExisting"));
    auto *files = new QPushButton(tr("Add &files..."), this);
    auto *folder = new QPushButton(tr("Add f&older..."), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("Import"));
    // The list starts empty, so there is nothing to import until addPaths has put an entry in.
    m_ok->setEnabled(false);
    connect(files, &QPushButton::clicked, this, &CImportSongsDlg::addFiles);
    connect(folder, &QPushButton::clicked, this, &CImportSongsDlg::addFolder);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *add = new QHBoxLayout;
    add->addWidget(files);
    add->addWidget(folder);
    add->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("ChordPro, OpenLyrics and plain text songs become items of the current VPD."), this));
    layout->addWidget(m_paths, 1);
    layout->addLayout(add);
    layout->addWidget(m_skip);
    layout->addWidget(buttons);
}

// Both buttons and RunImportSongs add through here. Only an entry with exactly the same text
// counts as a duplicate: "/songs" given twice is listed once, while "/songs" and "/songs/a.cho"
// both stay.
void CImportSongsDlg::addPaths(const QStringList &paths)
{
    for (const QString &p : paths) {
        if (m_paths->findItems(p, Qt::MatchExactly).isEmpty()) {
            m_paths->addItem(p);
        }
    }
    m_ok->setEnabled(m_paths->count() > 0);
}

// The entries in list order, folders still unexpanded.
QStringList CImportSongsDlg::paths() const
{
    QStringList p;
    for (int i = 0; i < m_paths->count(); ++i) {
        p << m_paths->item(i)->text();
    }
    return p;
}

bool CImportSongsDlg::skipExisting() const
{
    return m_skip->isChecked();
}

void CImportSongsDlg::addFiles()
{
    // Cancelling gives an empty list, which adds nothing.
    addPaths(QFileDialog::getOpenFileNames(this, tr("Import songs"), QString(),
                                           QString::fromLatin1(kSongFilter)));
}

void CImportSongsDlg::addFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Import a folder of songs"));
    // A cancelled folder dialog gives an empty string, which would otherwise become an entry and
    // enable Import.
    if (!folder.isEmpty()) {
        addPaths({folder});
    }
}

void RunImportSongs(CVesperonDoc &doc, QWidget *parent, const QStringList &paths)
{
    CImportSongsDlg dlg(parent);
    dlg.addPaths(paths);
    if (prompter().exec(dlg) != QDialog::Accepted) {
        return;
    }
    // An accepted list can still yield no files, for instance from a folder without songs, hence
    // the test below.
    const QStringList files = SongImport::collect(dlg.paths());
    if (files.isEmpty()) {
        prompter().message(CImportSongsDlg::tr("There are no song files to import there."));
        return;
    }
    SongImport::Options options;
    options.skipExisting = dlg.skipExisting();

    std::unique_ptr<QProgressDialog> progress;
    // Five files run without a progress dialog, six get one with the range 0 to 6. Without a
    // parent window none is made.
    if (files.size() > kQuietImport && parent) {
        progress = std::make_unique<QProgressDialog>(CImportSongsDlg::tr("Importing songs..."),
                                                     CImportSongsDlg::tr("Cancel"), 0,
                                                     int(files.size()), parent);
        progress->setWindowModality(Qt::WindowModal);
        // Shows the dialog at once instead of after Qt's default delay.
        progress->setMinimumDuration(0);
    }
    // Declared outside the guarded lambda because the report below reads them after it has ended.
    std::vector<SongImport::Outcome> outcomes;
    QString failure;
    runGuarded([&] {
        try {
            outcomes = SongImport::importFiles(doc, files, options, [&](int done, int) {
                if (!progress) {
                    return true;
                }
                // For a modal dialog setValue also processes events, which is how a click on
                // Cancel gets noticed before the next line asks for it.
                progress->setValue(done);
                return !progress->wasCanceled();
            });
        } catch (const SongImport::Interrupted &e) {
            // The report names what earlier batches wrote, and what not.
            outcomes = e.outcomes();
            // importFiles threw instead of returning, so its result was never assigned; both
            // values come from the exception.
            failure = e.text();
        }
    });
    // Closes the progress dialog before the report opens. The views are refreshed after an
    // interruption too, since earlier batches may already be in the document.
    progress.reset();
    doc.refreshViews();

    CImportReportDlg report(SongImport::reportText(outcomes, files.size(), failure), parent);
    prompter().exec(report);
}

void ExportItemAsSongFile(CVesperonDoc &doc, int itemId, QWidget *parent)
{
    runGuarded([&] {
        SongFile song;
        if (!SongImport::songOfItem(doc, itemId, song)) {
            prompter().message(CImportSongsDlg::tr("The item is no longer in the library."));
            return;
        }
        FileDialogRequest request;
        request.title = CImportSongsDlg::tr("Export song");
        request.save = true;
        request.filter = CImportSongsDlg::tr("ChordPro (*.cho);;OpenLyrics (*.xml)");
        request.suffix = QStringLiteral("cho");
        // A slash would read as a folder separator: "Kyrie/Gloria" is proposed as "Kyrie-Gloria".
        request.proposed = QString(song.title).replace(QLatin1Char('/'), QLatin1Char('-'));
        const QString path = AskForFile(parent, request);
        if (path.isEmpty()) {
            return;
        }
        // The chosen path decides the format, not the filter picked; whatever is not OpenLyrics is
        // written as ChordPro.
        const bool openLyrics = SongFiles::formatOf(path) == SongFiles::Format::OpenLyrics;
        const QByteArray bytes =
            openLyrics ? SongFiles::writeOpenLyrics(song) : SongFiles::writeChordPro(song);
        QString why;
        // Both strings go to one arg call, so a "%2" inside the path is not mistaken for the place
        // of the reason.
        if (!RegularFile::replaceWith(path, bytes, &why)) {
            prompter().message(CImportSongsDlg::tr("Cannot write %1:\n%2")
                                   .arg(QDir::toNativeSeparators(path), why),
                               Prompter::Icon::Error);
        }
    });
}
