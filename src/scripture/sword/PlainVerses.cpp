#include "scripture/sword/PlainVerses.h"

#include "scripture/sword/VerseWords.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <cstdint>
#include <markupfiltmgr.h>
#include <swmodule.h>

namespace Scripture {

namespace {

// The verse text without markup: section marks and line breaks go, runs of
// white space become one space.
QString cleanText(const QString &rendered)
{
    QString t = rendered;
    t.remove(QChar(0x00B6)); // pilcrow
    // Tags the plain filters let through, such as "<G1520>" Strong's
    // numbers in the Reina-Valera.
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    t.remove(tag);
    return t.simplified();
}

} // namespace

char EntryReplacement::processText(sword::SWBuf &buf, const sword::SWKey *key,
                                   const sword::SWModule *)
{
    // A compressed module runs its raw filters over each compressed block as
    // well, with a direction (0 or 1) for the key: those are left alone.
    if (text && reinterpret_cast<std::uintptr_t>(key) > 1) {
        buf.setSize(0);
        buf.append(text->constData(), text->size());
    }
    return 0;
}

// Loaded here, not by SWMgr's constructor, so that every module made gets
// the replacement filter (a base constructor would not call ours).
PlainVerses::PlainVerses()
    : sword::SWMgr(nullptr, nullptr, false, new sword::MarkupFilterMgr(sword::FMT_PLAIN))
{
    load();
    for (const char *option :
         {"Strong's Numbers", "Morphological Tags", "Footnotes", "Cross-references", "Headings",
          "Words of Christ in Red", "Lemmas", "Morpheme Segmentation", "Glosses",
          "Transliterated Forms", "Enumerations"}) {
        setGlobalOption(option, "Off");
    }
}

void PlainVerses::addRawFilters(sword::SWModule *module, sword::ConfigEntMap &section)
{
    sword::SWMgr::addRawFilters(module, section);
    // Last, so that it stands in for what the module's own filters made.
    module->addRawFilter(&m_replacement);
}

QString PlainVerses::verseText(sword::SWModule &module)
{
    return markupText(module, QString::fromUtf8(module.getRawEntry()));
}

QString PlainVerses::markupText(sword::SWModule &module, const QString &markup)
{
    // Rendered as the module's own entry, not as a buffer handed in: SWORD
    // takes a psalm's title out of the verse only when it reads the entry.
    return cleanText(VerseWords::plainText(markup, [&](const QByteArray &text) {
        m_replacement.text = &text;
        const auto restore = qScopeGuard([this] { m_replacement.text = nullptr; });
        const sword::SWBuf rendered = module.renderText();
        return QString::fromUtf8(rendered.c_str(), qsizetype(rendered.size()));
    }));
}

} // namespace Scripture
