#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// A verse's words from its markup. SWORD's filters drop a footnote, a
// heading or a cross-reference together with its text and put nothing in
// its place, so a module that writes a note straight between two words
// ("God<note>…</note>created", 435 times in the World English Bible) would
// read "Godcreated". Here, wherever markup with text in it was dropped
// between two characters that are not blanks, one blank stands instead,
// unless the character after it is punctuation that closes (",", ".",
// "”", ")") or the one before opens ("“", "("). A tag the filters let
// through ("<H2416>", a word's second Strong's number) goes with the blank
// the filter set before it.
namespace Scripture::VerseWords {

// The filters of the module the verse comes from: markup in, plain text out.
using Render = std::function<QString(const QByteArray &markup)>;

QString plainText(const QString &markup, const Render &render);

} // namespace Scripture::VerseWords
