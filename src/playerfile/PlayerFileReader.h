#pragma once

#include "document/VesperonDoc.h"

#include <QIODevice>
#include <QString>
#include <memory>

// Reads the songs of a player file as screen records, for the screen-list
// builder while the document shows a player file. Items of layouts 3, 4, 7
// and 8 are cut at "&" by the document's piece cutter, exactly as records
// made from the database are.
//
// The file comes from outside, so reading is bounded: a line keeps at most
// kMaxLineBytes (the rest of it is skipped), a heading or text at most
// kMaxFieldChars, and one pass over the file hands out at most
// kMaxCharsPerPass characters of records before it reports the end.
class CPlayerFileReader : public CPlayerFileSource
{
public:
    static constexpr qint64 kMaxLineBytes = 1 << 20;
    static constexpr qsizetype kMaxFieldChars = 4 << 20;
    static constexpr qint64 kMaxCharsPerPass = 32 << 20;

    // The device must be open for reading and able to seek.
    explicit CPlayerFileReader(std::unique_ptr<QIODevice> device);

    // Whether the first line is exactly the header "VXP file".
    bool hasValidHeader();

    void rewindPastHeader() override;
    SourcedScreenRecord nextScreenRecord(CVesperonDoc &doc, PieceCutter &pieces) override;

    QIODevice &device() { return *m_device; }

private:
    // The next line without its LF and a CR before it; false at the end.
    bool readLine(QString &line);
    void readSong(bool &bad);
    // Joins lines up to the line stop (or one beginning with it when
    // prefixOnly); each line is followed by LF when withLineEnds.
    QString readField(const QString &stop, bool prefixOnly, bool withLineEnds);
    SourcedScreenRecord charged(SourcedScreenRecord r);

    std::unique_ptr<QIODevice> m_device;
    SourcedScreenRecord m_song; // values of the song read last, for all its pieces
    int m_type = 0;
    QString m_heading1, m_heading2, m_text1, m_text2;
    qint64 m_charsHandedOut = 0;
};
