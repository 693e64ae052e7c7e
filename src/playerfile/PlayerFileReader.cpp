#include "playerfile/PlayerFileReader.h"

#include "playerfile/PlayerFileFormat.h"
#include "store/ItemCodes.h"
#include "text/Windows1252.h"

using namespace PlayerFileFormat;

namespace {

// Each record also costs the screen list its arrays and bookkeeping.
constexpr qint64 kRecordOverhead = 64;

// The decimal number right after key (blanks and a sign allowed, 0 without
// digits), as C's atoi reads it; beyond nine digits the value stays at
// +/-999999999 so that later arithmetic on it cannot overflow.
bool valueAfter(const QString &line, const QString &key, int &value)
{
    const qsizetype at = line.indexOf(key);
    if (at < 0) {
        return false;
    }
    qsizetype i = at + key.size();
    const qsizetype n = line.size();
    while (i < n &&
           (line[i] == QLatin1Char(' ') || (line[i] >= QChar(9) && line[i] <= QChar(13)))) {
        ++i;
    }
    bool negative = false;
    if (i < n && (line[i] == QLatin1Char('+') || line[i] == QLatin1Char('-'))) {
        negative = line[i] == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 kLimit = 999999999;
    qint64 v = 0;
    while (i < n && line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9')) {
        v = qMin(kLimit, v * 10 + (line[i].unicode() - u'0'));
        ++i;
    }
    value = int(negative ? -v : v);
    return true;
}

} // namespace

CPlayerFileReader::CPlayerFileReader(std::unique_ptr<QIODevice> device)
    : m_device(std::move(device))
{}

bool CPlayerFileReader::readLine(QString &line)
{
    line.clear();
    if (!m_device || !m_device->isReadable()) {
        return false;
    }
    // Read in chunks: asking the device for a whole line of the greatest
    // length would reserve that much for every line.
    constexpr qint64 kChunk = 64 * 1024;
    char chunk[kChunk];
    QByteArray bytes;
    bool endOfLine = false;
    bool any = false;
    while (!endOfLine) {
        const qint64 n = m_device->readLine(chunk, kChunk);
        if (n <= 0) {
            break;
        }
        any = true;
        endOfLine = chunk[n - 1] == '\n';
        // Longer than a line may be: the rest of it is skipped (two bytes
        // more are kept for the line end).
        if (bytes.size() < kMaxLineBytes + 2) {
            bytes.append(chunk, qMin(n, kMaxLineBytes + 2 - bytes.size()));
        }
    }
    if (!any) {
        return false;
    }
    if (endOfLine && bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r')) {
            bytes.chop(1);
        }
    }
    bytes.truncate(kMaxLineBytes);
    line = Windows1252::decode(bytes);
    return true;
}

bool CPlayerFileReader::hasValidHeader()
{
    QString line;
    return m_device && m_device->seek(0) && readLine(line) && line == kHeader;
}

void CPlayerFileReader::rewindPastHeader()
{
    m_song = SourcedScreenRecord();
    m_type = 0;
    m_charsHandedOut = 0;
    QString header;
    if (m_device && m_device->seek(0)) {
        readLine(header);
    }
}

QString CPlayerFileReader::readField(const QString &stop, bool prefixOnly, bool withLineEnds)
{
    QString field;
    QString line;
    while (readLine(line)) {
        if (prefixOnly ? line.startsWith(stop) : line == stop) {
            break;
        }
        // A field beyond its bound keeps its beginning; the file is still
        // read through to the marker.
        if (field.size() + line.size() + 1 <= kMaxFieldChars) {
            field += line;
            if (withLineEnds) {
                field += QLatin1Char('\n');
            }
        }
    }
    return field;
}

void CPlayerFileReader::readSong(bool &bad)
{
    QString line;
    readLine(m_song.title);
    readLine(line);
    const QString keys[] = {QStringLiteral("TYPE: "), QStringLiteral("TRANSPOSE: "),
                            QStringLiteral("FOREGROUND: "), QStringLiteral("FORE2GROUND: "),
                            QStringLiteral("BACKGROUND: ")};
    int *values[] = {&m_type, &m_song.transpose, &m_song.foreground, &m_song.foreground2,
                     &m_song.background};
    for (int k = 0; k < 5; ++k) {
        if (!valueAfter(line, keys[k], *values[k])) {
            bad = true;
            return;
        }
    }
    const QString preferKey = QStringLiteral("PREFER: ");
    const qsizetype at = line.indexOf(preferKey);
    if (at < 0) {
        bad = true;
        return;
    }
    const qsizetype prefer = at + preferKey.size();
    m_song.preferFlats = prefer < line.size() && line[prefer] == QLatin1Char('Y');

    readLine(line);
    if (line != kHeading1) {
        bad = true;
        return;
    }
    m_heading1 = readField(kHeading2, false, false);
    m_heading2 = readField(kField1, false, false);
    m_text1 = readField(kField2, false, true);
    m_text2 = readField(kMarkerStart, true, true);
}

SourcedScreenRecord CPlayerFileReader::charged(SourcedScreenRecord r)
{
    m_charsHandedOut += r.record.size() + kRecordOverhead;
    if (m_charsHandedOut > kMaxCharsPerPass) {
        // More than any schedule holds: end the list here.
        r.record = kNotFound;
    }
    return r;
}

SourcedScreenRecord CPlayerFileReader::nextScreenRecord(CVesperonDoc &doc, PieceCutter &pieces)
{
    // Text left over without a song being cut (not from this reader): drop it.
    if (pieces.piecesLeft() && !IsCutLayout(m_type)) {
        pieces.dropRest();
    }
    if (m_charsHandedOut > kMaxCharsPerPass) {
        pieces.dropRest();
        SourcedScreenRecord end = m_song;
        end.record = kNotFound;
        return end;
    }
    if (!pieces.piecesLeft()) {
        m_song = SourcedScreenRecord();
        m_type = 0;
        m_heading1.clear();
        m_heading2.clear();
        m_text1.clear();
        m_text2.clear();
        QString line;
        readLine(line);
        if (line == kEndOfFile) {
            SourcedScreenRecord end;
            end.record = ScreenRecords::endOfSource();
            return end;
        }
        bool bad = line != kNewSong;
        readSong(bad);
        doc.leaveSearchResults();
        if (bad) {
            SourcedScreenRecord r = m_song;
            r.record = kNotFound;
            m_type = 0;
            return r;
        }
    }

    SourcedScreenRecord r = m_song;
    const int type = m_type;
    if (IsCutLayout(type)) {
        if (!pieces.piecesLeft()) {
            pieces.start(m_text1, type == LayoutCode(Layout::SingleScreenTitle)     ? m_heading1
                                  : type == LayoutCode(Layout::ChordsTopRightTitle) ? m_heading2
                                                                                    : QString());
        }
        r.record = ScreenRecords::piece(type, pieces.pendingHeading(), pieces.take());
        return charged(r);
    }
    r.record = ScreenRecords::whole(type, m_heading1, m_heading2, m_text1, m_text2);
    pieces.shownWhole();
    return charged(r);
}
