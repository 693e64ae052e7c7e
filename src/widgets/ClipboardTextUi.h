#pragma once

#include <QString>

// Puts a copied text on the desktop's clipboard as Unicode text, so that
// every target another program asks for (UTF8_STRING, STRING, text/plain with
// or without a charset) carries the same characters, converted by Qt. The
// 8-bit Windows-1252 bytes of the same text ride along under a format of the
// program's own. False when there is no clipboard to put it on.
bool PutTextOnClipboard(const QString &text);

// The format that holds the Windows-1252 bytes.
inline constexpr const char *kWindows1252ClipboardFormat =
    "application/x-vesperon-text-windows-1252";
