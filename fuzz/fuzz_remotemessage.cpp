// Feeds arbitrary bytes to the remote's message reader, and as a marked line
// to the stage page's chord placement. A message it accepts must name a known
// command with its value in range; the replies and the state must be JSON.
#include "remote/server/RemoteProtocol.h"
#include "remote/server/StageText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdlib>

namespace {
void expectObject(const QByteArray &json)
{
    if (!QJsonDocument::fromJson(json).isObject()) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const RemoteProtocol::Parsed parsed = RemoteProtocol::parse(bytes);
    if (parsed.request) {
        const RemoteCommand &c = parsed.request->command;
        const bool inRange =
            (c.action != RemoteAction::GotoItem ||
             (c.value >= 1 && c.value <= RemoteProtocol::kMaxGotoItem)) &&
            (c.action != RemoteAction::Transpose ||
             (c.value != 0 && std::abs(c.value) <= RemoteProtocol::kMaxTransposeSteps)) &&
            (c.action != RemoteAction::Blank || c.value == 0 || c.value == 1);
        if (!inRange || bytes.size() > RemoteProtocol::kMaxMessageBytes ||
            !(parsed.request->token.isEmpty() ||
              RemoteProtocol::isTokenForm(parsed.request->token))) {
            std::abort();
        }
        expectObject(RemoteProtocol::accepted(parsed.request->id));
    } else {
        expectObject(RemoteProtocol::refused(parsed.error, parsed.detail, parsed.id));
    }

    // The same bytes as the words of a screen.
    RemoteState state;
    state.running = true;
    state.current.lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    state.current.semitones = int(size % 23) - 11;
    state.next = state.current;
    state.songs << QString::fromUtf8(bytes);
    expectObject(RemoteProtocol::stateMessage(state));
    if (RemoteProtocol::lowerThirdText(state.current).size() > RemoteProtocol::kLowerThirdChars) {
        std::abort();
    }
    return 0;
}
