#pragma once

#include "scripture/Scripture.h"
#include "scripture/ScriptureScreens.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>

class CVesperonDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// What the dialog asks of the show, which it does not see: how a body is
// measured, and a screen drawn small as the show would draw it.
struct ScriptureDlgHooks
{
    std::function<Scripture::ScreenMeasure()> measure;
    std::function<QImage(const QString &heading, const QStringList &screens, int index,
                         const QSize &size)>
        preview;
    // Asks for a name and makes an empty schedule of the current VPD: its
    // ID, 0 when none was made (the reason told through the Prompter).
    std::function<int(QWidget *owner)> newSchedule;
};

// Tools > Scripture: a passage of an installed translation, previewed as
// screens, added to the library and, if asked, to a schedule.
class CScriptureDlg : public QDialog
{
    Q_OBJECT
public:
    enum class Control
    {
        Schedule = 1,
        NewSchedule = 2,
        AddToLibrary = 3,
        AddToSchedule = 4,
    };

    CScriptureDlg(CVesperonDoc &doc, const ScriptureDlgHooks &hooks, QWidget *parent = nullptr);

    // The controls' choices, for the buttons and the tests.
    void setBible(const QString &name);
    QString bible() const;
    void setReference(const QString &reference);
    void setVerseNumbers(bool on);
    void setOneVersePerScreen(bool on);
    void setSchedule(int scheduleId);
    int schedule() const;

    // Looks the reference up and cuts the screens; false, with the reason
    // shown, when there is no passage.
    bool lookUp();
    const Scripture::Passage &passage() const { return m_passage; }
    const QStringList &screens() const { return m_screens; }
    QString statusText() const;

    // "Add to library" / "Add to schedule": the item's ID, 0 when nothing
    // was added (the reason told through the Prompter). The passage is
    // made an item once: adding it to a schedule afterwards adds that item.
    int addToLibrary(bool toSchedule);
    // "New schedule...": makes a schedule and chooses it; its ID, or 0.
    int newSchedule();

    void searchWords(const QString &words, bool phrase);
    QStringList hits() const;
    // As a double-click on hit row does: its reference into the line.
    void useHit(int row);

    void showScreen(int index);
    int shownScreen() const { return m_shown; }

private:
    void fillBibles();
    void fillSchedules();
    void recut();
    void updatePreview();
    void updateButtons();
    // Before the first search of a translation without an index: offers to
    // make it, with its progress shown.
    void offerSearchIndex();

    CVesperonDoc &m_doc;
    ScriptureDlgHooks m_hooks;
    Scripture::Passage m_passage;
    QStringList m_screens;
    int m_shown = 0;

    QComboBox *m_bible;
    QLineEdit *m_reference;
    QCheckBox *m_numbers;
    QComboBox *m_perScreen;
    QLabel *m_heading;
    QLabel *m_status;
    QLabel *m_preview;
    QLabel *m_screenCount;
    QPushButton *m_previous;
    QPushButton *m_next;
    QComboBox *m_schedule;
    QPushButton *m_newSchedule;
    QPushButton *m_addLibrary;
    QPushButton *m_addSchedule;
    QLineEdit *m_words;
    QCheckBox *m_phrase;
    QListWidget *m_hits;
    QTimer *m_typing;
    // The item the passage was last added as, and what it was made of.
    struct Added
    {
        int itemId = 0;
        QString title;
        QString heading;
        QStringList screens;
    } m_added;
    bool isAdded() const;
    std::vector<Scripture::Verse> m_hitVerses;
    QStringList m_indexDeclined;
};

// Runs the dialog modally through the Prompter.
void RunScripture(CVesperonDoc &doc, QWidget *parent, const ScriptureDlgHooks &hooks);
