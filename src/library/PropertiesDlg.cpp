/*
 * Shows one item row in a form and gives the edited values back without writing anything. The
 * constructor builds the controls, fills the lists and then loads the row, in that order, because
 * an entry can only be selected once it is in its list. The row is kept in m_stored as well as in
 * the controls, and values() falls back on that copy where a colour, kind or layout has no
 * selection or a number cannot be read. Save goes through onSave, so its checks come before the
 * caller reads values().
 */
#include "library/PropertiesDlg.h"

#include "document/VesperonDoc.h"
#include "store/ItemsSet.h"
#include "store/VPDSet.h"
#include "text/IntegerEntry.h"
#include "widgets/ChoiceListsUi.h"
#include "widgets/DialogControlsUi.h"
#include "widgets/IntegerEditUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using Control = CPropertiesDlg::Control;

QComboBox *makeList(QWidget *owner, Control id)
{
    auto *list = MakeControl<QComboBox>(id, owner);
    list->setEditable(false); // only a chosen entry counts
    return list;
}

} // namespace

// Qt's default Tab order follows the order in which widgets are created. Members are initialised
// in the order the header declares them, so moving a field there also changes how Tab goes through
// the form.
CPropertiesDlg::CPropertiesDlg(CVesperonDoc &doc, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_name(MakeControl<QLineEdit>(Control::NameEdit, this)),
      m_foreground(makeList(this, Control::ForegroundCombo)),
      m_background(makeList(this, Control::BackgroundCombo)),
      m_foreground2(makeList(this, Control::Foreground2Combo)),
      m_transpose(MakeControl<QLineEdit>(Control::TransposeEdit, this)),
      m_kind(makeList(this, Control::KindCombo)),
      m_preferFlats(
          MakeControl<QCheckBox>(Control::PreferFlatsCheck, tr("Prefer Flats to Sharps"), this)),
      m_layout(makeList(this, Control::LayoutCombo)), m_vpd(makeList(this, Control::VpdCombo)),
      m_bpm(MakeControl<QLineEdit>(Control::TempoEdit, this))
{
    setWindowTitle(tr("Properties"));
    m_preferFlats->setLayoutDirection(Qt::RightToLeft); // its text on the left
    m_name->setMaxLength(ItemProperties::kMaxTitle);

    auto *save = MakeControl<QPushButton>(Control::Save, tr("Save"), this);
    save->setDefault(true);
    auto *cancel = MakeControl<QPushButton>(Control::Cancel, tr("Cancel"), this);
    // Connected to onSave and not to accept, so that Enter, which presses the default button, goes
    // through the checks too.
    connect(save, &QPushButton::clicked, this, &CPropertiesDlg::onSave);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    // QT_TR_NOOP only marks a literal for the translation tools; the lookup happens here, in the
    // dialog's own context, so a new label needs the macro where it is passed in.
    auto label = [&](const char *text, QWidget *buddy, int row, int column) {
        auto *l = new QLabel(CPropertiesDlg::tr(text), this);
        l->setBuddy(buddy);
        grid->addWidget(l, row, column);
    };
    label(QT_TR_NOOP("Name"), m_name, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    label(QT_TR_NOOP("Colours"), m_foreground, 1, 0);
    grid->addWidget(m_foreground, 1, 1);
    label(QT_TR_NOOP("on"), m_background, 1, 2);
    grid->addWidget(m_background, 1, 3);
    label(QT_TR_NOOP("Alternative"), m_foreground2, 2, 0);
    grid->addWidget(m_foreground2, 2, 1);
    label(QT_TR_NOOP("Transpose"), m_transpose, 2, 2);
    grid->addWidget(m_transpose, 2, 3);
    label(QT_TR_NOOP("Type"), m_kind, 3, 0);
    grid->addWidget(m_kind, 3, 1);
    grid->addWidget(m_preferFlats, 3, 2, 1, 2, Qt::AlignLeft);
    label(QT_TR_NOOP("Layout"), m_layout, 4, 0);
    grid->addWidget(m_layout, 4, 1, 1, 3);
    label(QT_TR_NOOP("VPD"), m_vpd, 5, 0);
    grid->addWidget(m_vpd, 5, 1);
    label(QT_TR_NOOP("BPM (song start)"), m_bpm, 5, 2);
    grid->addWidget(m_bpm, 5, 3);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // An entry's position in this list is the kind's stored number, so the order of kindNames()
    // must match the stored data. Layouts are converted between code and position instead.
    m_kind->addItems(ItemProperties::kindNames());
    m_layout->addItems(ItemProperties::layoutNames());
    FillColourLists(m_doc, {m_foreground, m_background, m_foreground2});
    fillVPDs();
    loadRow();
    m_name->setFocus();
}

// Gives each entry the VPD's ID as its data, which selection and values() go by. This runs the
// document's own VPD record set to its end, so its current row is lost.
void CPropertiesDlg::fillVPDs()
{
    CVPDSet &vpds = m_doc.vpdSet();
    vpds.Query(QString(), QStringLiteral("[Name]"));
    for (; !vpds.IsEOF(); vpds.MoveNext()) {
        m_vpd->addItem(vpds.m_Name, vpds.m_ID);
    }
    // The editor lists only the current VPD's items, so this is the item's own.
    SelectByData(m_vpd, m_doc.selection().currentVPD);
}

// The kind comes from m_Subtype and the layout from m_Type. The VPD is not part of this copy;
// fillVPDs() takes it from the document's selection.
void CPropertiesDlg::loadRow()
{
    const CItemsSet &items = m_doc.itemsSet();
    m_stored.title = items.m_Title;
    m_stored.foreground = items.m_Foreground;
    m_stored.foreground2 = items.m_Foreground2;
    m_stored.background = items.m_Background;
    m_stored.kind = items.m_Subtype;
    m_stored.layout = items.m_Type;
    m_stored.transpose = items.m_Transpose;
    m_stored.preferFlats = items.m_PreferFlats != 0;
    m_stored.bpm = items.m_BPM;

    // A title stored longer than the edit's limit is kept whole, not cut.
    m_name->setMaxLength(std::max<int>(ItemProperties::kMaxTitle, int(m_stored.title.size())));
    // Must come after the new limit is set, since QLineEdit cuts the text to the limit in force.
    m_name->setText(m_stored.title);
    SelectByData(m_background, m_stored.background);
    SelectByData(m_foreground, m_stored.foreground);
    SelectByData(m_foreground2, m_stored.foreground2);
    const int kinds = m_kind->count();
    // A number outside the list selects nothing, and values() then returns it unchanged: with
    // three kinds, a stored 5 gives index -1 here and 5 again on Save. The explicit -1 is needed
    // because a filled QComboBox starts on its first entry.
    m_kind->setCurrentIndex(m_stored.kind >= 0 && m_stored.kind < kinds ? m_stored.kind : -1);
    m_layout->setCurrentIndex(ItemProperties::layoutPosition(m_stored.layout));
    m_transpose->setText(QString::number(m_stored.transpose));
    m_preferFlats->setChecked(m_stored.preferFlats);
    m_bpm->setText(QString::number(m_stored.bpm));
}

ItemProperties::Values CPropertiesDlg::values() const
{
    ItemProperties::Values v;
    v.title = m_name->text();
    v.foreground = ChosenData(m_foreground, m_stored.foreground);
    v.foreground2 = ChosenData(m_foreground2, m_stored.foreground2);
    v.background = ChosenData(m_background, m_stored.background);
    v.kind = m_kind->currentIndex() < 0 ? m_stored.kind : m_kind->currentIndex();
    v.layout = m_layout->currentIndex() < 0
                   ? m_stored.layout
                   : ItemProperties::layoutCodeAt(m_layout->currentIndex());
    // Save lets only whole numbers in range through; the row's own values
    // stand in should the dialog be closed some other way.
    v.transpose = DialogInteger(m_transpose->text()).value_or(m_stored.transpose);
    v.preferFlats = m_preferFlats->isChecked();
    v.bpm = DialogInteger(m_bpm->text()).value_or(m_stored.bpm);
    v.vpdName = m_vpd->currentIndex() < 0 ? QString() : m_vpd->currentText();
    // m_stored holds no VPD, so without a choice the ID is 0 and the name above is empty.
    v.vpdId = ChosenData(m_vpd, 0);
    return v;
}

// Leaves m_stored alone, so the fallbacks in values() are still the row this dialog read.
void CPropertiesDlg::setValues(const ItemProperties::Values &v)
{
    m_name->setMaxLength(std::max<int>(ItemProperties::kMaxTitle, int(v.title.size())));
    m_name->setText(v.title);
    SelectByData(m_foreground, v.foreground);
    SelectByData(m_foreground2, v.foreground2);
    SelectByData(m_background, v.background);
    m_kind->setCurrentIndex(v.kind >= 0 && v.kind < m_kind->count() ? v.kind : -1);
    m_layout->setCurrentIndex(ItemProperties::layoutPosition(v.layout));
    m_transpose->setText(QString::number(v.transpose));
    m_preferFlats->setChecked(v.preferFlats);
    m_bpm->setText(QString::number(v.bpm));
    SelectByData(m_vpd, v.vpdId);
}

void CPropertiesDlg::onSave()
{
    // The tempo is checked only once the transposition has passed, so two wrong entries are
    // reported one at a time.
    if (!CheckIntegerEdit(m_transpose, ItemProperties::kMinTranspose,
                          ItemProperties::kMaxTranspose) ||
        !CheckIntegerEdit(m_bpm, ItemProperties::kMinBPM, ItemProperties::kMaxBPM)) {
        return;
    }
    accept();
}
