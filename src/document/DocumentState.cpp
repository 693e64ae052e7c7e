#include "document/DocumentState.h"

void PieceCutter::start(const QString &text, const QString &heading)
{
    m_pendingText = text;
    m_pendingFrom = 0;
    m_pendingHeading = heading;
    m_pieceCount = 0;
    m_started = true;
}

QString PieceCutter::take()
{
    if (m_started) {
        m_started = false;
    } else {
        ++m_pieceCount;
    }
    // Searching on from the last cut, never copying what is left, keeps
    // cutting an item of any length linear.
    const qsizetype from = qBound<qsizetype>(0, m_pendingFrom, m_pendingText.size());
    const qsizetype cut =
        m_pendingText.size() - from > 2 ? m_pendingText.indexOf(QLatin1Char('&'), from + 2) : -1;
    if (cut < 0) {
        QString piece = m_pendingText.mid(from);
        dropRest();
        return piece;
    }
    m_pendingFrom = cut;
    return m_pendingText.mid(from, cut - from);
}
