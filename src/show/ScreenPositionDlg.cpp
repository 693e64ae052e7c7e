/*
 * Lets the operator choose where the show appears, try the rectangle in a test window and store
 * the result. RunScreenCommand fills the dialog, runs it and, after OK, writes the configuration
 * and, where needed, the display choice. Inside the dialog, typed text becomes values through
 * takeValues, which OK and Start Test both go through; until it succeeds, the values last set or
 * accepted stay in force. Picking a display rewrites the four edits at once. However the dialog
 * ends, the test window goes with it.
 */
#include "show/ScreenPositionDlg.h"

#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "show/FullScreenWnd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CScreenPositionDlg::CScreenPositionDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Display Screen Position"));

    m_displayList = new QListWidget(this);
    m_displayList->setObjectName(QStringLiteral("displays"));
    m_displayList->setMaximumHeight(m_displayList->fontMetrics().height() * 5);
    m_fullScreen = new QRadioButton(tr("Full Screen"), this);
    m_customPosition = new QRadioButton(tr("Custom Position"), this);
    m_position = new QButtonGroup(this);
    m_position->addButton(m_fullScreen, 0);
    m_position->addButton(m_customPosition, 1);

    const auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(80);
        return e;
    };
    m_top = edit("top");
    m_left = edit("left");
    m_bottom = edit("bottom");
    m_right = edit("right");
    m_blankScreen = new QCheckBox(tr("Blank rest of screen"), this);

    m_startTest = new QPushButton(tr("&Start Test"), this);
    m_endTest = new QPushButton(tr("&End Test"), this);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_ok->setDefault(true);
    // An auto-default button takes over the default role while it has the focus. With that
    // switched off for these three, Enter keeps meaning OK.
    for (QPushButton *b : {m_startTest, m_endTest, m_cancel}) {
        b->setAutoDefault(false);
    }

    auto *rectangle = new QGridLayout;
    const auto labelled = [&](int row, int column, const QString &label, QLineEdit *e) {
        auto *l = new QLabel(label, this);
        l->setBuddy(e);
        // Each label and edit pair takes two grid columns: column 1 puts its label in grid column
        // 2 and its edit in 3.
        rectangle->addWidget(l, row, column * 2);
        rectangle->addWidget(e, row, column * 2 + 1);
    };
    labelled(0, 0, tr("Top"), m_top);
    labelled(0, 1, tr("Left"), m_left);
    labelled(1, 0, tr("Bottom"), m_bottom);
    labelled(1, 1, tr("Right"), m_right);

    auto *choice = new QVBoxLayout;
    choice->addWidget(m_fullScreen);
    choice->addWidget(m_customPosition);
    auto *indented = new QVBoxLayout;
    indented->setContentsMargins(20, 0, 0, 0);
    indented->addLayout(rectangle);
    indented->addWidget(m_blankScreen);
    choice->addLayout(indented);

    auto *test = new QHBoxLayout;
    test->addWidget(m_startTest);
    test->addWidget(m_endTest);
    test->addStretch();

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    auto *displaysLabel = new QLabel(tr("&Display for the show:"), this);
    displaysLabel->setBuddy(m_displayList);
    left->addWidget(displaysLabel);
    left->addWidget(m_displayList);
    left->addSpacing(8);
    left->addLayout(choice);
    left->addSpacing(8);
    left->addLayout(test);
    auto *top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addSpacing(12);
    top->addLayout(buttons);

    // The two radio buttons exclude each other, so listening to one covers a switch in either
    // direction.
    connect(m_customPosition, &QRadioButton::toggled, this, &CScreenPositionDlg::updateEnabling);
    connect(m_displayList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling) {
            pickDisplay(row);
        }
    });
    connect(m_startTest, &QPushButton::clicked, this, &CScreenPositionDlg::OnStartTest);
    connect(m_endTest, &QPushButton::clicked, this, &CScreenPositionDlg::OnEndTest);
    connect(m_ok, &QPushButton::clicked, this, &CScreenPositionDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CScreenPositionDlg::reject);

    setValues(m_values);
}

CScreenPositionDlg::~CScreenPositionDlg()
{
    // Covers a dialog destroyed without passing through done(). The button that OnEndTest enables
    // again still exists here, because the base class deletes the child widgets later.
    OnEndTest();
}

void CScreenPositionDlg::setValues(const ScreenPositionValues &values)
{
    m_values = values;
    // The baseline for displayChosen. takeValues changes m_values but not this copy, so a
    // difference between them means that accepted input departs from what the dialog was given.
    m_given = values;
    (values.position == 0 ? m_fullScreen : m_customPosition)->setChecked(true);
    m_top->setText(QString::number(values.top));
    m_left->setText(QString::number(values.left));
    m_bottom->setText(QString::number(values.bottom));
    m_right->setText(QString::number(values.right));
    m_blankScreen->setChecked(values.blankScreen);
    // The toggled signal comes only when the checked state changes, so the enabling is also set
    // here for the case where the same choice is set again.
    updateEnabling();
}

void CScreenPositionDlg::setDisplays(const QList<ShowDisplay> &displays, int current)
{
    // Clearing, filling and selecting in the list can all emit currentRowChanged. Without this
    // flag pickDisplay would take that for the operator's pick and overwrite the rectangle set by
    // setValues.
    m_filling = true;
    m_displays = displays;
    m_displayList->clear();
    for (const ShowDisplay &display : displays) {
        m_displayList->addItem(DescribeDisplay(display, displays));
    }
    m_displayList->setCurrentRow(current);
    m_filling = false;
}

bool CScreenPositionDlg::displayChosen() const
{
    // Text typed but not yet accepted by takeValues does not count here, so the answer is
    // meaningful after OK.
    return m_picked || m_values != m_given;
}

// Reads the edits as they stand, without the range check or messages of takeValues. One edit that
// is empty or not a number makes ok false; the rectangle is then not to be used.
QRect CScreenPositionDlg::editedRect(bool *ok) const
{
    bool all = true;
    const auto value = [&all](const QLineEdit *edit) {
        bool one = false;
        const int v = edit->text().trimmed().toInt(&one);
        all = all && one;
        return v;
    };
    const int top = value(m_top);
    const int left = value(m_left);
    const int bottom = value(m_bottom);
    const int right = value(m_right);
    if (ok) {
        *ok = all;
    }
    return RectFromEdges(top, left, bottom, right);
}

void CScreenPositionDlg::showRect(const QRect &rect)
{
    m_top->setText(QString::number(rect.top()));
    m_left->setText(QString::number(rect.left()));
    // Bottom and right are the edges just outside the rectangle, so they are computed from the
    // size: left 1920 and width 1280 give 3200, where QRect::right() would give 3199.
    m_bottom->setText(QString::number(rect.top() + rect.height()));
    m_right->setText(QString::number(rect.left() + rect.width()));
}

void CScreenPositionDlg::pickDisplay(int row)
{
    // The row is -1 when the list has no current item.
    if (row < 0 || row >= m_displays.size()) {
        return;
    }
    // Set before the rectangle is looked at, so the pick counts even when the edits cannot be read
    // and stay unchanged.
    m_picked = true;
    const QRect to = m_displays[row].geometry;
    if (m_fullScreen->isChecked()) {
        showRect(to);
        return;
    }
    // The custom rectangle keeps its place on its display, moved onto the
    // one picked; a rectangle not written as numbers is left as typed.
    bool ok = false;
    const QRect rect = editedRect(&ok);
    if (!ok) {
        return;
    }
    // The first display stands in when none holds the rectangle's top-left corner. The row check
    // above guarantees that the list is not empty.
    QRect from = m_displays.first().geometry;
    for (const ShowDisplay &display : std::as_const(m_displays)) {
        if (display.geometry.contains(rect.topLeft())) {
            from = display.geometry;
            break;
        }
    }
    // The size stays and the offset from the display's corner is kept: a rectangle at left 100,
    // top 50 on a display at (0, 0) goes to left 2020, top 50 on one at (1920, 0).
    showRect(rect.translated(to.topLeft() - from.topLeft()));
}

void CScreenPositionDlg::updateEnabling()
{
    const bool custom = m_customPosition->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_top), static_cast<QWidget *>(m_left),
                       static_cast<QWidget *>(m_bottom), static_cast<QWidget *>(m_right),
                       static_cast<QWidget *>(m_blankScreen)}) {
        w->setEnabled(custom);
    }
}

bool CScreenPositionDlg::takeValues()
{
    // Collected in a local first, so a refused field leaves both m_values and m_valuesDisplay as
    // they were.
    ScreenPositionValues values;
    values.position = m_fullScreen->isChecked() ? 0 : 1;
    const std::pair<QLineEdit *, int *> fields[] = {
        {m_top, &values.top},
        {m_left, &values.left},
        {m_bottom, &values.bottom},
        {m_right, &values.right},
    };
    // Checked in the order top, left, bottom, right, stopping at the first refusal, so the
    // operator sees one message at a time.
    for (const auto &[edit, value] : fields) {
        const QString refusal = CheckDialogInteger(edit->text(), kMin, kMax, value);
        if (!refusal.isEmpty()) {
            prompter().message(refusal, Prompter::Icon::Warning);
            // The dialog stays open on the faulty field, even while the
            // field is disabled (Full Screen): the operator can switch.
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    values.blankScreen = m_blankScreen->isChecked();
    // The display the rectangle stands on, by name: the one picked when it
    // holds the corner.
    const QPoint corner(values.left, values.top);
    // The selected row is tried first because displays can share the same area, as mirrored ones
    // do; a plain search would then name the first of them instead of the one picked.
    const int row = m_displayList->currentRow();
    m_valuesDisplay.clear();
    if (row >= 0 && row < m_displays.size() && m_displays[row].geometry.contains(corner)) {
        m_valuesDisplay = m_displays[row].name;
    } else {
        for (const ShowDisplay &display : std::as_const(m_displays)) {
            if (display.geometry.contains(corner)) {
                m_valuesDisplay = display.name;
                break;
            }
        }
    }
    m_values = values;
    return true;
}

void CScreenPositionDlg::OnStartTest()
{
    // The test shows accepted values, so a refused number opens no window.
    if (m_testing || !takeValues()) {
        return;
    }
    auto *wnd = new CFullScreenWnd(nullptr, this);
    if (!wnd->Create()) {
        delete wnd;
        prompter().message(tr("What window?"), Prompter::Icon::Error);
        return;
    }
    // The custom rectangle, whatever the radio buttons say.
    wnd->Place(false, m_values.top, m_values.left, m_values.bottom, m_values.right);
    const QRect client = wnd->clientRect();
    // The rectangle is captured by value because the painting function is kept by the window and
    // can run after this method has returned.
    wnd->setStandingPicture([client](QPainter &painter) {
        DrawScreenPositionTest(painter, client.width(), client.height());
    });
    m_testWnd = wnd;
    m_testing = true;
    m_startTest->setEnabled(false);
}

void CScreenPositionDlg::OnEndTest()
{
    // Makes repeated calls harmless: the button, done() and the destructor all come here.
    if (!m_testing) {
        return;
    }
    // The QPointer turns null if the window has already been destroyed, and deleting null does
    // nothing. m_testing is what tells that the button still needs enabling.
    delete m_testWnd.data();
    m_testWnd = nullptr;
    m_testing = false;
    m_startTest->setEnabled(true);
}

void CScreenPositionDlg::accept()
{
    // On a refusal the base class is not called, so the dialog stays open and a running test goes
    // on.
    if (!takeValues()) {
        return;
    }
    QDialog::accept();
}

void CScreenPositionDlg::done(int result)
{
    // Accepting and rejecting both end in done(), so the test window is closed here for either
    // result.
    OnEndTest();
    QDialog::done(result);
}

void RunScreenCommand(CVesperonDoc &doc, QWidget *parent)
{
    CScreenPositionDlg dlg(parent);
    const ShowTarget target = ShowTargetFor(doc.configSet());
    const QList<ShowDisplay> displays =
        CurrentDisplays(parent ? parent->window()->screen() : nullptr);
    const ShowPlace place = ChooseShowPlace(target, displays);
    ScreenPositionValues values = ReadScreenPosition(doc.configSet());
    // A rectangle never chosen, with a projector: the dialog shows where the
    // show goes (the whole projector, or the rectangle moved onto it), and
    // OK keeps it.
    const bool projectorForStarter = target.starter && displays.size() > 1;
    if (projectorForStarter) {
        const QRect shown = values.position == 0 ? displays[place.display].geometry : place.rect;
        values.top = shown.top();
        values.left = shown.left();
        values.bottom = shown.top() + shown.height();
        values.right = shown.left() + shown.width();
    }
    // The adjusted rectangle becomes the dialog's baseline, so pressing OK without a change leaves
    // displayChosen() false. That is why projectorForStarter is tested separately when the choice
    // is written.
    dlg.setValues(values);
    dlg.setDisplays(displays, place.display);
    if (prompter().exec(dlg) != QDialog::Accepted) {
        return;
    }
    const ScreenPositionValues &chosen = dlg.values();
    WriteScreenPosition(doc.configSet(), chosen);
    if (dlg.displayChosen() || projectorForStarter) {
        ShowDisplayChoice choice;
        choice.chosen = true;
        choice.name = dlg.valuesDisplay();
        for (const ShowDisplay &display : displays) {
            // The name is empty when no display holds the rectangle's corner; the first test keeps
            // it from matching a display that has no name itself.
            if (!choice.name.isEmpty() && display.name == choice.name) {
                choice.display = display.geometry;
                break;
            }
        }
        choice.rect = RectFromEdges(chosen.top, chosen.left, chosen.bottom, chosen.right);
        WriteShowDisplayChoice(choice);
    }
}
