/*
 * Builds the prompter, the document and the frame in the order in which they depend on each other,
 * and takes them down in reverse.
 */
#include "VXupgradeApp.h"

#include "MainFrame.h"
#include "QtUpgradePrompter.h"
#include "VXupgradeDoc.h"

#include <QCoreApplication>

CVXupgradeApp::CVXupgradeApp() = default;

CVXupgradeApp::~CVXupgradeApp()
{
    // The frame uses the document and the prompter: it goes first.
    m_frame.reset();
    m_doc.reset();
}

void CVXupgradeApp::setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QCoreApplication::setApplicationName(QStringLiteral("VXupgrade"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

void CVXupgradeApp::InitInstance(const QString &commandLineConnect)
{
    m_prompter = std::make_unique<CQtUpgradePrompter>();
    m_doc = std::make_unique<CVXupgradeDoc>(*m_prompter, commandLineConnect);
    m_frame = std::make_unique<CMainFrame>(m_doc.get(), *m_prompter);
    // The prompter has to exist before the frame that becomes its parent, so the link is made
    // afterwards.
    m_prompter->setParent(m_frame.get());
    m_frame->showNormal();
}
