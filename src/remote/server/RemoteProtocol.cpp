/*
 * Turns incoming JSON text into checked requests and builds the JSON that goes back. parse() takes
 * a message through size, JSON form, id, type, member names and argument range in that order and
 * stops at the first failure, returning an error code and, once it has been read, the id. kTypes
 * steers the later checks, so a new message type starts as a row there. The builders are
 * independent of parsing, and nothing here keeps state between calls.
 */
#include "remote/server/RemoteProtocol.h"

#include "remote/server/StageText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace RemoteProtocol {

namespace {

struct TypeRule
{
    const char *name;
    Kind kind;
    RemoteAction action;
    const char *argument; // the one further member the type takes, or nullptr
};

// Hello and State name RemoteAction::Next only to fill the column; the server runs the command of
// Kind::Command requests alone. A new row with an argument also needs its own case in the switch
// in parse(), as the default there checks for transpose steps.
const TypeRule kTypes[] = {
    {"hello", Kind::Hello, RemoteAction::Next, nullptr},
    {"state", Kind::State, RemoteAction::Next, nullptr},
    {"next", Kind::Command, RemoteAction::Next, nullptr},
    {"previous", Kind::Command, RemoteAction::Previous, nullptr},
    {"nextItem", Kind::Command, RemoteAction::NextItem, nullptr},
    {"previousItem", Kind::Command, RemoteAction::PreviousItem, nullptr},
    {"startOfItem", Kind::Command, RemoteAction::StartOfItem, nullptr},
    {"goto", Kind::Command, RemoteAction::GotoItem, "item"},
    {"blank", Kind::Command, RemoteAction::Blank, "on"},
    {"transpose", Kind::Command, RemoteAction::Transpose, "steps"},
};

// Also bounds the sender's own text quoted in error details, so that a reply stays short.
constexpr qsizetype kMaxIdChars = 64;

Parsed invalid(const QString &detail, const QJsonValue &id = {})
{
    return Parsed{std::nullopt, QStringLiteral("invalid"), detail, id};
}

// A whole number held exactly by a JSON number, within [low, high].
std::optional<int> wholeNumber(const QJsonValue &value, int low, int high)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double d = value.toDouble();
    // 2.0 passes as 2, while 2.5 becomes 2 in the cast, no longer equals itself and is refused.
    if (d != double(qint64(d)) || d < low || d > high) {
        return std::nullopt;
    }
    return int(d);
}

// QJsonObject keeps its keys sorted, so equal objects give equal bytes. RemoteServer::push()
// relies on this to recognise an unchanged state.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// Checks the form alone; whether a device holds the token is for the pairing to say. Upper-case
// digits are refused, so a token has one spelling.
bool isTokenForm(const QString &token)
{
    if (token.size() != 32) {
        return false;
    }
    for (const QChar c : token) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) {
            return false;
        }
    }
    return true;
}

Parsed parse(const QByteArray &message)
{
    // Checked before parsing, so that an oversized message costs no parsing work.
    if (message.size() > kMaxMessageBytes) {
        return Parsed{std::nullopt,
                      QStringLiteral("too-large"),
                      QStringLiteral("A message holds at most %1 bytes.").arg(kMaxMessageBytes),
                      {}};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return Parsed{std::nullopt,
                      QStringLiteral("not-json"),
                      QStringLiteral("A message is one JSON object."),
                      {}};
    }
    const QJsonObject object = document.object();

    // The id first, so that every later refusal can name the message.
    QJsonValue id;
    if (object.contains(QLatin1String("id"))) {
        const QJsonValue value = object.value(QLatin1String("id"));
        const bool shortText = value.isString() && value.toString().size() <= kMaxIdChars;
        // An id of 1.5, true or null is refused, which leaves a null id free to mean that none was
        // given.
        if (!shortText && !wholeNumber(value, -1000000000, 1000000000)) {
            return invalid(QStringLiteral("\"id\" is a whole number or a text of at most %1 "
                                          "characters.")
                               .arg(kMaxIdChars));
        }
        id = value;
    }

    const QJsonValue typeValue = object.value(QLatin1String("type"));
    if (!typeValue.isString()) {
        return invalid(QStringLiteral("\"type\" is missing."), id);
    }
    const QString type = typeValue.toString();
    const TypeRule *rule = nullptr;
    for (const TypeRule &r : kTypes) {
        if (type == QLatin1String(r.name)) {
            rule = &r;
            break;
        }
    }
    if (!rule) {
        return invalid(QStringLiteral("Unknown type \"%1\".").arg(type.left(kMaxIdChars)), id);
    }

    // Token and id may come with every type, and the type's own argument joins them. A "next" with
    // an "item" is refused, since its row names no argument.
    QSet<QString> allowed{QStringLiteral("type"), QStringLiteral("token"), QStringLiteral("id")};
    if (rule->argument) {
        allowed.insert(QLatin1String(rule->argument));
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key())) {
            return invalid(
                QStringLiteral("\"%1\" takes no \"%2\".").arg(type, it.key().left(kMaxIdChars)),
                id);
        }
    }

    Request request;
    request.kind = rule->kind;
    request.id = id;
    request.command.action = rule->action;
    if (object.contains(QLatin1String("token"))) {
        const QJsonValue token = object.value(QLatin1String("token"));
        if (!token.isString() || !isTokenForm(token.toString())) {
            return invalid(QStringLiteral("\"token\" is the text the pairing gave."), id);
        }
        request.token = token.toString();
    }
    if (rule->argument) {
        // An absent argument reads as undefined and fails the checks below, which makes it
        // required.
        const QJsonValue value = object.value(QLatin1String(rule->argument));
        switch (rule->action) {
        case RemoteAction::GotoItem: {
            const std::optional<int> item = wholeNumber(value, 1, kMaxGotoItem);
            if (!item) {
                return invalid(
                    QStringLiteral("\"item\" is a whole number from 1 to %1.").arg(kMaxGotoItem),
                    id);
            }
            request.command.value = *item;
            break;
        }
        case RemoteAction::Blank:
            if (!value.isBool()) {
                return invalid(QStringLiteral("\"on\" is true or false."), id);
            }
            request.command.value = value.toBool() ? 1 : 0;
            break;
        // Transpose is the one action in kTypes that gets here. With a limit of 11 the range is
        // -11 to 11, and 0 is refused because it would change nothing.
        default: {
            const std::optional<int> steps =
                wholeNumber(value, -kMaxTransposeSteps, kMaxTransposeSteps);
            if (!steps || *steps == 0) {
                return invalid(QStringLiteral("\"steps\" is a whole number from -%1 to %1, not 0.")
                                   .arg(kMaxTransposeSteps),
                               id);
            }
            request.command.value = *steps;
            break;
        }
        }
    }
    return Parsed{request, {}, {}, id};
}

QByteArray welcome(bool control)
{
    return compact({{QStringLiteral("type"), QStringLiteral("welcome")},
                    {QStringLiteral("control"), control}});
}

QByteArray accepted(const QJsonValue &id)
{
    QJsonObject object{{QStringLiteral("type"), QStringLiteral("ok")}};
    // A message without an id leaves it null, and the reply then has no "id" member at all.
    if (!id.isUndefined() && !id.isNull()) {
        object.insert(QStringLiteral("id"), id);
    }
    return compact(object);
}

QByteArray refused(const QString &error, const QString &detail, const QJsonValue &id)
{
    QJsonObject object{{QStringLiteral("type"), QStringLiteral("error")},
                       {QStringLiteral("error"), error},
                       {QStringLiteral("message"), detail}};
    if (!id.isUndefined() && !id.isNull()) {
        object.insert(QStringLiteral("id"), id);
    }
    return compact(object);
}

// Each line goes out in two forms: through StageLine() with the transposition and the choice of
// flats, and as bare words joined by line breaks in "text". "item" counts from 1 as "goto" does,
// so song 0 goes out as item 1.
QJsonObject screenObject(const StageScreen &screen)
{
    QJsonArray lines;
    QStringList words;
    for (const QString &line : screen.lines) {
        lines.append(StageLine(line, screen.semitones, screen.preferFlats));
        words.append(StageWords(line));
    }
    return {{QStringLiteral("title"), screen.title},
            {QStringLiteral("item"), screen.song + 1},
            {QStringLiteral("screen"), screen.screen},
            {QStringLiteral("screens"), screen.screens},
            {QStringLiteral("heading"), StageWords(screen.heading)},
            {QStringLiteral("lines"), lines},
            {QStringLiteral("text"), words.join(QLatin1Char('\n'))},
            {QStringLiteral("transpose"), screen.semitones},
            {QStringLiteral("picture"), screen.picture},
            {QStringLiteral("end"), screen.end}};
}

// maxChars counts UTF-16 units, includes the ellipsis and must be at least 2. With maxChars 10,
// "Amazing grace how" has its last blank in reach at index 7, so the result is "Amazing" plus the
// ellipsis, 8 units.
QString lowerThirdText(const StageScreen &screen, int maxChars)
{
    QStringList parts;
    if (!screen.heading.isEmpty()) {
        parts.append(StageWords(screen.heading));
    }
    for (const QString &line : screen.lines) {
        parts.append(StageWords(line));
    }
    // simplified() trims the ends and folds runs of blanks, so an empty line leaves no gap and a
    // blank found below is never at index 0.
    const QString text = parts.join(QLatin1Char(' ')).simplified();
    if (text.size() <= maxChars) {
        return text;
    }
    // Cut before the last blank that leaves room for the ellipsis; a single
    // word longer than that is cut inside, never inside a surrogate pair.
    qsizetype cut = text.lastIndexOf(QLatin1Char(' '), maxChars - 1);
    if (cut <= 0) {
        cut = maxChars - 1;
        if (text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
    }
    return text.left(cut).trimmed() + QChar(0x2026);
}

QByteArray stateMessage(const RemoteState &state)
{
    QJsonObject object{{QStringLiteral("type"), QStringLiteral("state")},
                       {QStringLiteral("running"), state.running},
                       {QStringLiteral("blank"), state.blank},
                       {QStringLiteral("songs"), QJsonArray::fromStringList(state.songs)}};
    // Without a running show these members are left out rather than sent empty.
    if (state.running) {
        object.insert(QStringLiteral("current"), screenObject(state.current));
        object.insert(QStringLiteral("next"), screenObject(state.next));
        // Blanking empties this text alone; "current" and "next" still carry their screens.
        object.insert(QStringLiteral("lowerThird"),
                      state.blank ? QString() : lowerThirdText(state.current));
    }
    return compact(object);
}

} // namespace RemoteProtocol
