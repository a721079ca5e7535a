#pragma once

#include <QFontMetrics>
#include <QStringList>

// The texts of the help and about window, each laid out in lines for the font and the text
// width (in pixels) of the memo that shows it. Every text of the window lives in helptexts.cpp.
namespace HelpTexts
{

QString aboutCaption();     // Label1
QString helpCaption();      // Label2
QString referenceCaption(); // Label3

// A few lines about this program and how it was made.
QStringList aboutLines(const QFontMetrics &metrics, int width);

// The user guide: an introduction, one section per window under a centred heading, and a
// closing paragraph after an empty line; hard-wrapped and hyphenated.
QStringList helpLines(const QFontMetrics &metrics, int width);

// The reference data on the solar system: the sun's block alone and centred, the planets in
// pairs of blocks side by side, the last planet alone and centred, then the note on the
// date of the planets' parade. The blocks are padded with spaces into character columns,
// so they line up in a monospace font.
QStringList referenceLines(const QFontMetrics &metrics, int width);

} // namespace HelpTexts
