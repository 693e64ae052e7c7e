#pragma once

#include "configuration/ConfigurationValues.h"

#include <QDialog>

class CVesperonDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Configuration": fonts, colours, default VPD and layouts, printing, the
// remote's key handling and the item flag captions. Every list entry keeps
// the ID or code it stands for; a stored value that no entry stands for
// shows no selection and is given back unchanged unless the operator
// chooses another. The dialog only shows and collects; RunConfiguration
// writes the result.
class CConfigurationDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("combo1031", "edit1039").
    enum class Control
    {
        Ok = 1,
        Cancel = 2,
        Flag1Edit = 1007,
        Flag2Edit = 1008,
        Flag4Edit = 1009,
        Flag3Edit = 1010,
        Foreground1Combo = 1017,
        BackgroundCombo = 1018,
        Foreground3Combo = 1019,
        PrintFontEdit = 1020,
        Foreground4Combo = 1021,
        Foreground2Combo = 1022,
        ChordScreenCombo = 1023,
        BarScreenCombo = 1024,
        MarginEdit = 1025,
        VpdCombo = 1031,
        TitleLayoutCombo = 1032,
        SongLayoutCombo = 1033,
        LiturgyLayoutCombo = 1034,
        PictureLayoutCombo = 1035,
        ChordsLayoutCombo = 1036,
        ChordPrintedCombo = 1037,
        BarPrintedCombo = 1038,
        MaxFontEdit = 1039,
        NormalFontEdit = 1040,
        KensingtonCheck = 1042,
        TabletModeCheck = 1051,
    };

    // Fills the colour and VPD lists from doc's record sets. May throw
    // DatabaseError.
    CConfigurationDlg(CVesperonDoc &doc, const ConfigurationValues &stored,
                      QWidget *parent = nullptr);

    // What the controls hold; read it after OK.
    ConfigurationValues values() const;

public slots:
    // OK: closes when every number edit holds a whole number and the font
    // sizes and the margin are in range, else says what is wrong and
    // selects the edit.
    void onOk();

private:
    void fillVPDs();
    void fillLayouts();
    void showValues(const ConfigurationValues &v);

    CVesperonDoc &m_doc;
    ConfigurationValues m_stored;

    QLineEdit *m_maxFont;
    QLineEdit *m_normalFont;
    QComboBox *m_foreground1;
    QComboBox *m_foreground2;
    QComboBox *m_foreground3;
    QComboBox *m_foreground4;
    QComboBox *m_background;
    QComboBox *m_chordScreen;
    QComboBox *m_barScreen;
    QComboBox *m_vpd;
    QComboBox *m_titleLayout;
    QComboBox *m_songLayout;
    QComboBox *m_liturgyLayout;
    QComboBox *m_chordsLayout;
    QComboBox *m_pictureLayout;
    QComboBox *m_chordPrinted;
    QComboBox *m_barPrinted;
    QLineEdit *m_printFont;
    QLineEdit *m_margin;
    QCheckBox *m_kensington;
    QCheckBox *m_tabletMode;
    QLineEdit *m_flag1;
    QLineEdit *m_flag2;
    QLineEdit *m_flag3;
    QLineEdit *m_flag4;
};

// The Configuration command: runs the dialog on the configuration row and,
// on OK, writes it back (Configuration::write). When someone else saved the
// configuration meanwhile, asks Show theirs (the dialog opens again on what
// is stored), Keep mine (written over it) or Cancel (the dialog opens again
// as typed). Returns whether it was written.
bool RunConfiguration(CVesperonDoc &doc, QWidget *parent);
