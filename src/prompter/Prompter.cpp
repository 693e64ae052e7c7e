/*
 * Keeps the pointer to the current prompter and the stderr one that stands in while none is
 * installed; runGuarded's failures reach the same prompter through reportFailure.
 */
#include "prompter/Prompter.h"

#include <cstdio>

namespace {

class StderrPrompter : public Prompter
{
public:
    void message(const QString &text, Icon) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    Answer question(const QString &text, Answer defaultAnswer) override
    {
        std::fprintf(stderr, "%s [%s]\n", text.toLocal8Bit().constData(),
                     defaultAnswer == Answer::Yes  ? "Yes"
                     : defaultAnswer == Answer::No ? "No"
                                                   : "Cancel");
        return defaultAnswer;
    }
    // 0 is QDialog::Rejected, so a dialog that cannot be shown counts as cancelled.
    int exec(QDialog &) override { return 0; }
};

StderrPrompter g_stderrPrompter;
Prompter *g_prompter = nullptr;

} // namespace

Prompter &prompter()
{
    return g_prompter ? *g_prompter : static_cast<Prompter &>(g_stderrPrompter);
}

void setPrompter(Prompter *p)
{
    // p must stay alive until another prompter or nullptr replaces it.
    g_prompter = p;
}

void prompter_detail::reportFailure(const QString &text)
{
    prompter().message(text, Prompter::Icon::Error);
}
