/*
 * Shows the configuration row in a dialog, collects what the operator enters and sees it written
 * back. RunConfiguration drives it: it reads the row, builds a dialog on those values, takes
 * values() after OK and passes both sets to Configuration::write, which can refuse when the row
 * has changed meanwhile. Inside the dialog the constructor makes the controls, fills the lists and
 * only then selects the stored values, while onOk lets the dialog close once the numbers are in
 * range. The dialog itself writes nothing, so closing it with Cancel leaves the row alone.
 */
#include "configuration/ConfigurationDlg.h"

#include "document/VesperonDoc.h"
#include "prompter/ChangedMeanwhileText.h"
#include "prompter/Prompter.h"
#include "store/ConfigSet.h"
#include "store/VPDSet.h"
#include "text/IntegerEntry.h"
#include "widgets/ChoiceListsUi.h"
#include "widgets/DialogControlsUi.h"
#include "widgets/IntegerEditUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using Control = CConfigurationDlg::Control;

QComboBox *makeList(QWidget *owner, Control id)
{
    auto *list = MakeControl<QComboBox>(id, owner);
    list->setEditable(false); // only a chosen entry counts
    return list;
}

QLineEdit *makeEdit(QWidget *owner, Control id)
{
    return MakeControl<QLineEdit>(id, owner);
}

// text arrives untranslated and is looked up here, so callers wrap it in QT_TR_NOOP: the
// translation tools cannot see a string that reaches tr() through a variable.
QCheckBox *makeCheck(QWidget *owner, const char *text, Control id)
{
    return MakeControl<QCheckBox>(id, CConfigurationDlg::tr(text), owner);
}

// A caption longer than its column would not be written whole: the edit
// takes no more, but a longer caption already stored is kept.
void setCaption(QLineEdit *edit, const QString &caption)
{
    // The limit is set before the text because QLineEdit cuts a text to the limit in force. A
    // stored caption of 12 characters gives max(30, 12) = 30; one of 42 gives 42, so it is shown
    // and read back whole.
    edit->setMaxLength(std::max<int>(Configuration::kFlagCaptionLength, int(caption.size())));
    edit->setText(caption);
}

// An edit with its unit after it: the numbers mean nothing without one.
QHBoxLayout *withUnit(QLineEdit *edit, const char *unit)
{
    // The row has no parent yet: the form it is added to takes it over, and the label with it. The
    // same goes for the column built in withMeaning.
    auto *row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(new QLabel(CConfigurationDlg::tr(unit)));
    return row;
}

// A check box with a line under it saying in words what it does.
QVBoxLayout *withMeaning(QCheckBox *check, const char *meaning)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(check);
    auto *words = new QLabel(CConfigurationDlg::tr(meaning));
    words->setWordWrap(true);
    words->setContentsMargins(20, 0, 0, 0); // under the box's text, not its square
    column->addWidget(words);
    return column;
}

} // namespace

// Keeps a reference to doc, which must outlive the dialog, but its own copy of stored. The
// controls are plain pointers that the dialog never deletes itself: the layouts place them in
// group boxes that are children of the dialog, and Qt deletes them along with it.
CConfigurationDlg::CConfigurationDlg(CVesperonDoc &doc, const ConfigurationValues &stored,
                                     QWidget *parent)
    : QDialog(parent), m_doc(doc), m_stored(stored),
      m_maxFont(makeEdit(this, Control::MaxFontEdit)),
      m_normalFont(makeEdit(this, Control::NormalFontEdit)),
      m_foreground1(makeList(this, Control::Foreground1Combo)),
      m_foreground2(makeList(this, Control::Foreground2Combo)),
      m_foreground3(makeList(this, Control::Foreground3Combo)),
      m_foreground4(makeList(this, Control::Foreground4Combo)),
      m_background(makeList(this, Control::BackgroundCombo)),
      m_chordScreen(makeList(this, Control::ChordScreenCombo)),
      m_barScreen(makeList(this, Control::BarScreenCombo)),
      m_vpd(makeList(this, Control::VpdCombo)),
      m_titleLayout(makeList(this, Control::TitleLayoutCombo)),
      m_songLayout(makeList(this, Control::SongLayoutCombo)),
      m_liturgyLayout(makeList(this, Control::LiturgyLayoutCombo)),
      m_chordsLayout(makeList(this, Control::ChordsLayoutCombo)),
      m_pictureLayout(makeList(this, Control::PictureLayoutCombo)),
      m_chordPrinted(makeList(this, Control::ChordPrintedCombo)),
      m_barPrinted(makeList(this, Control::BarPrintedCombo)),
      m_printFont(makeEdit(this, Control::PrintFontEdit)),
      m_margin(makeEdit(this, Control::MarginEdit)),
      m_kensington(makeCheck(this, QT_TR_NOOP("Kensington mode"), Control::KensingtonCheck)),
      m_tabletMode(makeCheck(this, QT_TR_NOOP("Tablet mode"), Control::TabletModeCheck)),
      m_flag1(makeEdit(this, Control::Flag1Edit)), m_flag2(makeEdit(this, Control::Flag2Edit)),
      m_flag3(makeEdit(this, Control::Flag3Edit)), m_flag4(makeEdit(this, Control::Flag4Edit))
{
    setWindowTitle(tr("Configuration"));

    // Returns the box for the grid and its form for the rows. Titles are marked with QT_TR_NOOP at
    // the call and translated here.
    auto group = [this](const char *title) {
        auto *box = new QGroupBox(tr(title), this);
        auto *form = new QFormLayout(box);
        return std::make_pair(box, form);
    };
    auto [fontsBox, fonts] = group(QT_TR_NOOP("Fonts"));
    fonts->addRow(tr("Maximum Font Size"),
                  withUnit(m_maxFont, QT_TR_NOOP("tenths of a point (600 = 60 pt)")));
    fonts->addRow(tr("Normal Font Size"),
                  withUnit(m_normalFont, QT_TR_NOOP("tenths of a point (400 = 40 pt)")));
    auto [coloursBox, colours] = group(QT_TR_NOOP("Screen colours"));
    colours->addRow(tr("Foreground Colour 1"), m_foreground1);
    colours->addRow(tr("Foreground Colour 2"), m_foreground2);
    colours->addRow(tr("Foreground Colour 3"), m_foreground3);
    colours->addRow(tr("Foreground Colour 4"), m_foreground4);
    colours->addRow(tr("Background Colour"), m_background);
    colours->addRow(tr("Screen chord Colour"), m_chordScreen);
    colours->addRow(tr("Screen barline Colour"), m_barScreen);
    auto [defaultsBox, defaults] = group(QT_TR_NOOP("Defaults"));
    defaults->addRow(tr("Default VPD"), m_vpd);
    defaults->addRow(tr("Title Screen default type"), m_titleLayout);
    defaults->addRow(tr("Song Screen default type"), m_songLayout);
    defaults->addRow(tr("Liturgy Screen default type"), m_liturgyLayout);
    defaults->addRow(tr("Chords Screen default type"), m_chordsLayout);
    defaults->addRow(tr("Picture Screen default type"), m_pictureLayout);
    auto [printBox, print] = group(QT_TR_NOOP("Printing"));
    print->addRow(tr("Printed chord colour"), m_chordPrinted);
    print->addRow(tr("Printed barline colour"), m_barPrinted);
    print->addRow(tr("Printed Font Size"),
                  withUnit(m_printFont, QT_TR_NOOP("tenths of a point (120 = 12 pt)")));
    print->addRow(tr("Printed Margin"),
                  withUnit(m_margin, QT_TR_NOOP("pixels at 96 per inch (48 = half an inch)")));
    auto [keysBox, keys] = group(QT_TR_NOOP("Keys"));
    // A layout added without a label spans both columns of the form, which gives the explanation
    // the full width to wrap in.
    keys->addRow(withMeaning(
        m_kensington,
        QT_TR_NOOP("Page Up / Page Down step one screen, as a presenter remote sends them")));
    keys->addRow(withMeaning(
        m_tabletMode, QT_TR_NOOP("Up and a right click open the show menu instead of going back")));
    auto [flagsBox, flags] = group(QT_TR_NOOP("Item flags"));
    flags->addRow(tr("Item Flag 1"), m_flag1);
    flags->addRow(tr("Item Flag 2"), m_flag2);
    flags->addRow(tr("Item Flag 3"), m_flag3);
    flags->addRow(tr("Item Flag 4"), m_flag4);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = NameControl(buttons->button(QDialogButtonBox::Ok), Control::Ok);
    ok->setDefault(true);
    NameControl(buttons->button(QDialogButtonBox::Cancel), Control::Cancel);
    // OK goes to onOk rather than straight to accept(), so that a number out of range keeps the
    // dialog open. Cancel needs no check and closes at once.
    connect(buttons, &QDialogButtonBox::accepted, this, &CConfigurationDlg::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(fontsBox, 0, 0);
    // The two columns break at different rows: on the left fonts take row 0 and colours rows 1 and
    // 2, on the right defaults take rows 0 and 1 and printing row 2. Keys and flags share row 3.
    grid->addWidget(coloursBox, 1, 0, 2, 1);
    grid->addWidget(defaultsBox, 0, 1, 2, 1);
    grid->addWidget(printBox, 2, 1);
    grid->addWidget(keysBox, 3, 0);
    grid->addWidget(flagsBox, 3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // The lists must be full before showValues runs, since only an entry already present can be
    // selected. A combo box also selects its first entry as soon as that is added, so without
    // showValues the lists would show choices nobody made.
    FillColourLists(m_doc,
                    {m_foreground1, m_foreground2, m_foreground3, m_foreground4, m_background,
                     m_chordScreen, m_barScreen, m_chordPrinted, m_barPrinted});
    fillVPDs();
    fillLayouts();
    showValues(m_stored);
    m_maxFont->setFocus();
}

// Walks the document's own VPD record set, not a copy, and leaves it past its last row. Code that
// needs a current VPD row afterwards has to position the set again.
void CConfigurationDlg::fillVPDs()
{
    CVPDSet &vpds = m_doc.vpdSet();
    vpds.Query(QString(), QStringLiteral("[ID]"));
    for (; !vpds.IsEOF(); vpds.MoveNext()) {
        m_vpd->addItem(vpds.m_Name, vpds.m_ID);
    }
    // The set lives on in the document, so the sort order is not left behind for its next user.
    vpds.m_strSort.clear();
}

// Each entry carries its layout code as item data, which is what showValues and values() work
// with; the name is only for display. The picture list is filled apart because it alone offers the
// extra "Picture" entry.
void CConfigurationDlg::fillLayouts()
{
    for (QComboBox *list : {m_titleLayout, m_songLayout, m_liturgyLayout, m_chordsLayout}) {
        for (const Configuration::LayoutChoice &c : Configuration::defaultLayoutChoices(false)) {
            list->addItem(c.name, c.code);
        }
    }
    for (const Configuration::LayoutChoice &c : Configuration::defaultLayoutChoices(true)) {
        m_pictureLayout->addItem(c.name, c.code);
    }
}

void CConfigurationDlg::showValues(const ConfigurationValues &v)
{
    m_maxFont->setText(QString::number(v.maxFont));
    m_normalFont->setText(QString::number(v.normalFont));
    SelectByData(m_foreground1, v.foreground1);
    SelectByData(m_foreground2, v.foreground2);
    SelectByData(m_foreground3, v.foreground3);
    SelectByData(m_foreground4, v.foreground4);
    SelectByData(m_background, v.background);
    SelectByData(m_chordScreen, v.chordScreen);
    SelectByData(m_barScreen, v.barScreen);
    SelectByData(m_vpd, v.vpdDefault);
    SelectByData(m_titleLayout, v.titleLayout);
    SelectByData(m_songLayout, v.songLayout);
    SelectByData(m_liturgyLayout, v.liturgyLayout);
    SelectByData(m_chordsLayout, v.chordsLayout);
    SelectByData(m_pictureLayout, v.pictureLayout);
    SelectByData(m_chordPrinted, v.chordPrinted);
    SelectByData(m_barPrinted, v.barPrinted);
    m_printFont->setText(QString::number(v.printFont));
    m_margin->setText(QString::number(v.margin));
    m_kensington->setChecked(v.kensington);
    m_tabletMode->setChecked(v.tabletMode);
    setCaption(m_flag1, v.flag1);
    setCaption(m_flag2, v.flag2);
    setCaption(m_flag3, v.flag3);
    setCaption(m_flag4, v.flag4);
}

// The counterpart of showValues: a new field of ConfigurationValues has to be added to both. One
// left out here would come back as 0, false or empty, and could then be written over the stored
// value as if the operator had changed it.
ConfigurationValues CConfigurationDlg::values() const
{
    const ConfigurationValues &s = m_stored;
    ConfigurationValues v;
    // OK lets only whole numbers through; the stored ones stand in should
    // the dialog be read some other way.
    v.maxFont = DialogInteger(m_maxFont->text()).value_or(s.maxFont);
    v.normalFont = DialogInteger(m_normalFont->text()).value_or(s.normalFont);
    // The second argument is what a list without a selection gives back. If the stored default VPD
    // is 7 and no VPD has that ID any more, the list shows nothing and 7 is returned, so an OK for
    // some other setting does not alter it.
    v.foreground1 = ChosenData(m_foreground1, s.foreground1);
    v.foreground2 = ChosenData(m_foreground2, s.foreground2);
    v.foreground3 = ChosenData(m_foreground3, s.foreground3);
    v.foreground4 = ChosenData(m_foreground4, s.foreground4);
    v.background = ChosenData(m_background, s.background);
    v.chordScreen = ChosenData(m_chordScreen, s.chordScreen);
    v.barScreen = ChosenData(m_barScreen, s.barScreen);
    v.vpdDefault = ChosenData(m_vpd, s.vpdDefault);
    v.titleLayout = ChosenData(m_titleLayout, s.titleLayout);
    v.songLayout = ChosenData(m_songLayout, s.songLayout);
    v.liturgyLayout = ChosenData(m_liturgyLayout, s.liturgyLayout);
    v.chordsLayout = ChosenData(m_chordsLayout, s.chordsLayout);
    v.pictureLayout = ChosenData(m_pictureLayout, s.pictureLayout);
    v.chordPrinted = ChosenData(m_chordPrinted, s.chordPrinted);
    v.barPrinted = ChosenData(m_barPrinted, s.barPrinted);
    v.printFont = DialogInteger(m_printFont->text()).value_or(s.printFont);
    v.margin = DialogInteger(m_margin->text()).value_or(s.margin);
    v.kensington = m_kensington->isChecked();
    v.tabletMode = m_tabletMode->isChecked();
    v.flag1 = m_flag1->text();
    v.flag2 = m_flag2->text();
    v.flag3 = m_flag3->text();
    v.flag4 = m_flag4->text();
    return v;
}

// The checks stop at the first edit that fails, so the operator is told of one problem at a time,
// in the order written here. A font size of 50 (5 pt) is below the minimum of 60 and is refused;
// 600 passes. The lists, check boxes and captions need no check.
void CConfigurationDlg::onOk()
{
    constexpr int kLow = Configuration::kMinFontSize;
    constexpr int kHigh = Configuration::kMaxFontSize;
    if (!CheckIntegerEdit(m_maxFont, kLow, kHigh) || !CheckIntegerEdit(m_normalFont, kLow, kHigh) ||
        !CheckIntegerEdit(m_printFont, kLow, kHigh) ||
        !CheckIntegerEdit(m_margin, Configuration::kMinMargin, Configuration::kMaxMargin)) {
        return;
    }
    accept();
}

// Three sets of values go round the loop: loaded is the row the write is compared against, shown
// is what the next dialog opens on, and typed is what the operator last confirmed. A DatabaseError
// is not caught here; it reaches the caller, and what was typed is lost.
bool RunConfiguration(CVesperonDoc &doc, QWidget *parent)
{
    ConfigurationValues loaded = Configuration::read(doc.configSet());
    ConfigurationValues shown = loaded;
    bool keepMine = false;
    ConfigurationValues typed;
    for (;;) {
        // After Keep mine the dialog is skipped and typed is tried again as it stands. The dialog
        // is built anew on each other pass, so its lists are filled afresh, and it is gone before
        // the conflict question appears.
        if (!keepMine) {
            CConfigurationDlg dlg(doc, shown, parent);
            if (prompter().exec(dlg) != QDialog::Accepted) {
                return false;
            }
            typed = dlg.values();
        }
        // Declared inside the loop, so the words of an earlier conflict are not carried into the
        // next question.
        QStringList changed;
        if (Configuration::write(doc, loaded, typed, &changed) ==
            Configuration::WriteOutcome::Written) {
            return true;
        }
        const Prompter::Conflict choice = prompter().changedMeanwhile(
            changedMeanwhileText(CConfigurationDlg::tr("the configuration"), changed));
        // Worked out anew after each conflict, so Cancel and Show theirs both lead back to the
        // dialog. If the row changes yet again after Keep mine, the operator is asked again.
        keepMine = choice == Prompter::Conflict::KeepMine;
        if (choice == Prompter::Conflict::Cancel) {
            shown = typed; // open again as typed, still against the old row
            continue;
        }
        // Reached for Show theirs and Keep mine. The record set is refreshed before it is read, as
        // read() takes its current row; with the old row still in loaded, the next write could
        // meet the same conflict again. Example for Keep mine: typed has a maximum font of 600 and
        // someone stored 500; loaded becomes 500, typed stays 600, and the next write puts 600
        // over it. For Show theirs the dialog opens on 500 and typed is replaced at the next OK.
        doc.configSet().Requery();
        doc.ReadConfigCopies();
        loaded = Configuration::read(doc.configSet());
        shown = loaded;
    }
}
