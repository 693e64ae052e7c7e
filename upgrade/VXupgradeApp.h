#pragma once

#include <QString>
#include <memory>

class CMainFrame;
class CQtUpgradePrompter;
class CVXupgradeDoc;

// The application: settings under "Quillmoor", one document, its frame and
// view, the main window shown in its normal size.
class CVXupgradeApp
{
public:
    CVXupgradeApp();
    ~CVXupgradeApp();

    // Sets the program's identity for its settings; call after the Qt
    // application object exists.
    static void setIdentity();

    // Creates the document, the frame and the view and shows the window.
    void InitInstance(const QString &commandLineConnect);

    CMainFrame *mainFrame() const { return m_frame.get(); }

private:
    std::unique_ptr<CQtUpgradePrompter> m_prompter;
    std::unique_ptr<CVXupgradeDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
};
