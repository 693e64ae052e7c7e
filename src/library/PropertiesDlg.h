#pragma once

#include "library/ItemProperties.h"

#include <QDialog>
#include <optional>

class CVesperonDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Properties": the title, colours, kind, layout, transposition, flat
// preference, VPD and tempo of the items record set's current row. The
// dialog only shows and collects; RunItemProperties writes the result back.
class CPropertiesDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("combo1031", "edit1021").
    enum class Control
    {
        Save = 1,
        Cancel = 2,
        TempoEdit = 1007,
        ForegroundCombo = 1017,
        BackgroundCombo = 1018,
        KindCombo = 1019,
        LayoutCombo = 1020,
        NameEdit = 1021,
        Foreground2Combo = 1022,
        TransposeEdit = 1026,
        PreferFlatsCheck = 1027,
        VpdCombo = 1031,
    };

    // Reads the current row of doc's items record set (which it does not
    // move) and fills the lists from the Colours and VPD record sets. May
    // throw DatabaseError.
    explicit CPropertiesDlg(CVesperonDoc &doc, QWidget *parent = nullptr);

    // What the controls hold; read it after Save. A list in which nothing
    // is chosen gives the row's own value back, so an item whose colour,
    // kind or layout has no entry keeps it.
    ItemProperties::Values values() const;
    // Puts values (as values() gave them) back into the controls: the
    // operator's typed values, shown again after a save was cancelled.
    void setValues(const ItemProperties::Values &values);

public slots:
    // Save: checks the transposition and the tempo, closes when both are
    // whole numbers in range, else says so and selects the faulty edit.
    void onSave();

private:
    void fillVPDs();
    void loadRow();

    CVesperonDoc &m_doc;
    ItemProperties::Values m_stored; // the row as it was read
    QLineEdit *m_name;
    QComboBox *m_foreground;
    QComboBox *m_background;
    QComboBox *m_foreground2;
    QLineEdit *m_transpose;
    QComboBox *m_kind;
    QCheckBox *m_preferFlats;
    QComboBox *m_layout;
    QComboBox *m_vpd;
    QLineEdit *m_bpm;
};
