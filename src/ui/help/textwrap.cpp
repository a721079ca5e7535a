/*
 * Breaks Russian text into lines by measured pixel width. breakPoints turns a word into letter
 * classes, finds its runs of Cyrillic letters and has addRunBreaks match the syllable patterns
 * within each run. wrapParagraph fills lines greedily and asks for those points only when a whole
 * word does not fit. centredLine works apart from both and pads one line with spaces. No state is
 * kept between calls.
 */
#include "ui/help/textwrap.h"
#include <algorithm>
#include <array>

namespace TextWrap
{
namespace
{

// Letter classes of the hyphenation rules: g vowel, s consonant, x the letters й, ъ and ь
// that never begin a syllable, o anything that is not a Cyrillic letter.
char letterClass(QChar c)
{
    static const QString vowels = QStringLiteral("аеёиоуыэюя");
    static const QString signs = QStringLiteral("йъь");
    const QChar lower = c.toLower();
    // The two lists are tested before the range below, which contains their letters too, except ё:
    // that one is known only from the vowel list.
    if (vowels.contains(lower))
        return 'g';
    if (signs.contains(lower))
        return 'x';
    if (lower >= QChar(u'а') && lower <= QChar(u'я'))
        return 's';
    return 'o';
}

struct Rule {
    const char *pattern;
    int breakAt; // the break lies before this index of the pattern
};

// The syllable rules of Russian hyphenation, as letter-class patterns.
constexpr std::array<Rule, 10> Rules = {{{"xgg", 1},
                                         {"xgs", 1},
                                         {"xsg", 1},
                                         {"xss", 1},
                                         {"gssssg", 3},
                                         {"gsssg", 3},
                                         {"sgsg", 2},
                                         {"gssg", 2},
                                         {"sggg", 2},
                                         {"sggs", 2}}};

bool matchesAt(const QByteArray &classes, int at, const char *pattern)
{
    for (int i = 0; pattern[i]; ++i) {
        if (at + i >= classes.size() || classes.at(at + i) != pattern[i])
            return false;
    }
    return true;
}

// Break points inside the run of letters [begin, end) of the word's classes.
void addRunBreaks(const QByteArray &classes, int begin, int end, QList<BreakPoint> &points)
{
    const auto hasVowel = [&](int from, int to) {
        return std::find(classes.begin() + from, classes.begin() + to, 'g') != classes.begin() + to;
    };
    for (int at = begin; at < end; ++at) {
        // "работа" has the classes sgsgsg: "sgsg" matches at 0 and at 2, which gives the breaks
        // ра-бота and рабо-та.
        for (const Rule &rule : Rules) {
            const int length = int(qstrlen(rule.pattern));
            if (at + length > end || !matchesAt(classes, at, rule.pattern))
                continue;
            const int position = at + rule.breakAt;
            // In "тьма" (sxsg) the rule "xsg" gives position 2, with two letters on each side, but
            // "ть" has no vowel, so the point is dropped.
            if (position - begin >= 2 && end - position >= 2 && hasVowel(begin, position) &&
                hasVowel(position, end))
                points.append({position, true});
        }
    }
}

bool isLatinOrDigit(QChar c)
{
    return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('z'));
}

} // namespace

QList<BreakPoint> breakPoints(const QString &word)
{
    QList<BreakPoint> points;
    // One Latin letter or digit rules out every break in the word, even one after a hyphen.
    if (std::any_of(word.begin(), word.end(), isLatinOrDigit))
        return points;
    QByteArray classes(word.size(), 'o');
    for (int i = 0; i < word.size(); ++i)
        classes[i] = letterClass(word.at(i));
    for (int i = 0; i < word.size();) {
        if (classes.at(i) == 'o') {
            // A hyphen at either end of the word gives no break. In "какой-то" it stands at index
            // 5, so the break is at 6.
            if (word.at(i) == QLatin1Char('-') && i > 0 && i + 1 < word.size())
                points.append({i + 1, false});
            ++i;
            continue;
        }
        int end = i;
        while (end < word.size() && classes.at(end) != 'o')
            ++end;
        addRunBreaks(classes, i, end, points);
        i = end;
    }
    std::sort(points.begin(), points.end(),
              [](const BreakPoint &a, const BreakPoint &b) { return a.position < b.position; });
    // unique drops only equal neighbours, so it relies on the sort before it.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

QStringList wrapParagraph(const QString &paragraph, const QFontMetrics &metrics, int width)
{
    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(text) <= width; };
    QStringList lines;
    QString line;
    for (QString word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        for (;;) {
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fits(joined)) {
                line = joined;
                break;
            }
            const QString lead = line.isEmpty() ? QString() : line + QLatin1Char(' ');
            const QList<BreakPoint> points = breakPoints(word);
            int taken = 0;
            // From the last point backwards, so the longest head that fits is taken.
            for (auto point = points.rbegin(); point != points.rend() && taken == 0; ++point) {
                const QString head = word.left(point->position) +
                                     (point->addsHyphen ? QStringLiteral("-") : QString());
                if (fits(lead + head)) {
                    lines << lead + head;
                    taken = point->position;
                }
            }
            // The rest of the word starts an empty line and goes through the loop again, where it
            // may be broken once more.
            if (taken > 0) {
                word = word.mid(taken);
                line.clear();
                continue;
            }
            // Even an empty line cannot take the word or a head of it; without this exit the loop
            // would never end.
            if (line.isEmpty()) {
                line = word;
                break;
            }
            lines << line;
            line.clear();
        }
    }
    // An empty paragraph still gives one empty line.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

QString centredLine(const QString &text, const QFontMetrics &metrics, int width)
{
    // Spaces have fractional advances, so the run of spaces is measured as a whole.
    const double target = (width - metrics.horizontalAdvance(text)) / 2.0;
    QString spaces;
    while (metrics.horizontalAdvance(spaces + QLatin1Char(' ')) <= target)
        spaces += QLatin1Char(' ');
    // One more space is taken only if it lands strictly nearer. With 4-pixel spaces and a target
    // of 51, 12 spaces give 48 and 13 give 52, so 13 win; at a target of 50 the tie keeps 12.
    const QString more = spaces + QLatin1Char(' ');
    if (metrics.horizontalAdvance(more) - target < target - metrics.horizontalAdvance(spaces) &&
        metrics.horizontalAdvance(more + text) <= width)
        spaces = more;
    return spaces + text;
}

} // namespace TextWrap
