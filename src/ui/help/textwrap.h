#pragma once

#include <QFontMetrics>
#include <QList>
#include <QString>
#include <QStringList>

// Hard wrapping of Russian text to a width in pixels, with words hyphenated at line ends,
// for the read-only texts of the help window.
namespace TextWrap
{

// A place where a word may be broken: before the character at `position`. A break inside a
// run of letters adds a hyphen; a break after a hyphen the word already holds adds none.
struct BreakPoint {
    int position = 0;
    bool addsHyphen = true;
    bool operator==(const BreakPoint &) const = default;
};

// The break points of a word, in increasing order. Runs of Cyrillic letters are split by
// the syllable rules of Russian hyphenation, leaving at least two letters and a vowel on
// each side; Latin words and numbers are never split.
QList<BreakPoint> breakPoints(const QString &word);

// The paragraph's words in lines no wider than `width` in the font of `metrics`; a word
// that does not fit at a line's end is hyphenated where a head of it fits. A word too long
// for a line of its own and without a fitting break point stands alone on its line.
QStringList wrapParagraph(const QString &paragraph, const QFontMetrics &metrics, int width);

// The text after as many spaces as bring its middle nearest to the middle of the width.
QString centredLine(const QString &text, const QFontMetrics &metrics, int width);

} // namespace TextWrap
