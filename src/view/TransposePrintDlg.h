#pragma once

#include <QDialog>

class CVesperonDoc;
class QCheckBox;
class QLineEdit;

// The values the song sheet is printed with.
struct TransposePrintValues
{
    int transpose = 0; // semitones, -12 to 12
    bool preferFlats = false;
    bool blackAndWhite = false;
};

// "Transpose for Printing": the transposition and colour choice of the song
// sheet. Preview and Continue take the values shown (a transposition that is
// not a whole number from -12 to 12 is refused and the dialog stays open);
// Preview ends the run with Accepted, Continue with kContinued. Escape and
// closing take nothing.
class CTransposePrintDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("edit1026", "button1").
    enum class Control
    {
        Preview = 1,
        Continue = 2,
        TransposeEdit = 1026,
        PreferFlatsCheck = 1058,
        BlackAndWhiteCheck = 1060,
    };

    static constexpr int kMinTranspose = -12;
    static constexpr int kMaxTranspose = 12;
    static constexpr int kContinued = 2;

    explicit CTransposePrintDlg(const TransposePrintValues &values, QWidget *parent = nullptr);

    // The values of the last Preview; those given at the start until then.
    TransposePrintValues values() const { return m_values; }
    // Shows values in the controls, as the next run starts with them.
    void setValues(const TransposePrintValues &values);

    void OnPreview();
    void OnContinue();

private:
    // Takes the values shown; false when the transposition is refused.
    bool takeValues();

    TransposePrintValues m_values;
    QLineEdit *m_transpose;
    QCheckBox *m_preferFlats;
    QCheckBox *m_blackAndWhite;
};

// After the item editor was left with Printable: the dialog runs until
// Continue; every Preview puts its values into the document and draws the
// song sheet again with them. Black and white starts off each time.
void RunTransposeForPrinting(CVesperonDoc &doc, QWidget *parent);
