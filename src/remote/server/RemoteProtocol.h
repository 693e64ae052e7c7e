#pragma once

#include "remote/RemoteShow.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// The WebSocket messages of the remote: one JSON object per text message.
// README ("Remote control API") describes them for other programs.
namespace RemoteProtocol {

inline constexpr qsizetype kMaxMessageBytes = 4096;
inline constexpr int kMaxGotoItem = 999; // the show's jump takes three digits
inline constexpr int kMaxTransposeSteps = 11;
// A lower-third line holds about this many characters; two lines at most.
inline constexpr int kLowerThirdChars = 110;

enum class Kind
{
    Hello, // subscribe to the show's state (with a token, or on an open stage)
    State, // send the state now
    Command
};

struct Request
{
    Kind kind = Kind::Hello;
    QString token; // empty when none was given
    RemoteCommand command;
    QJsonValue id; // echoed in the reply: a number or a short text
};

struct Parsed
{
    std::optional<Request> request;
    QString error;  // a short code: "too-large", "not-json", "invalid"
    QString detail; // what was wrong, for the sender
    QJsonValue id;  // the message's id where it could be read
};

// Reads one message against the schema: an object whose "type" is known,
// with exactly the members that type allows, each of its type and range.
Parsed parse(const QByteArray &message);

// A token as the pairing hands it out: 32 lower-case hex digits.
bool isTokenForm(const QString &token);

// The replies.
QByteArray welcome(bool control);
QByteArray accepted(const QJsonValue &id);
QByteArray refused(const QString &error, const QString &detail, const QJsonValue &id = {});
// The state pushed on every change.
QByteArray stateMessage(const RemoteState &state);
QJsonObject screenObject(const StageScreen &screen);

// The words of a screen on at most two lines: line breaks become blanks,
// markup goes, and a longer text is cut at a word with an ellipsis.
QString lowerThirdText(const StageScreen &screen, int maxChars = kLowerThirdChars);

} // namespace RemoteProtocol
