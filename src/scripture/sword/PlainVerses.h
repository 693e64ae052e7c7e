#pragma once

#include <QByteArray>
#include <QString>
#include <swfilter.h>
#include <swmgr.h>

namespace sword {
class SWModule;
}

namespace Scripture {

// Stands in for a module's entry while markup of our own is read as if it
// were the verse at the module's key.
class EntryReplacement : public sword::SWFilter
{
public:
    const QByteArray *text = nullptr;
    char processText(sword::SWBuf &buf, const sword::SWKey *key,
                     const sword::SWModule *module) override;
};

// SWORD's manager as the program reads Bibles: plain text, without notes,
// headings, Strong's numbers or anything else that would come through as
// words, and with one blank kept where a dropped note stood between words.
class PlainVerses : public sword::SWMgr
{
public:
    PlainVerses();

    // The words of the module's verse at its key.
    QString verseText(sword::SWModule &module);
    // The words of markup read as the verse at the module's key.
    QString markupText(sword::SWModule &module, const QString &markup);

protected:
    void addRawFilters(sword::SWModule *module, sword::ConfigEntMap &section) override;

private:
    EntryReplacement m_replacement;
};

} // namespace Scripture
