/*
 * Turns a typeface into a QFont by way of one constant table. Asking for a face's families first
 * registers every row's files with Qt, once per process, and keeps the family names Qt reports in
 * a single shared record. Those names head the list each font asks for; where a file gave none,
 * the table's own name takes its place. A finished font can then be shrunk step by step until a
 * text fits a box.
 */
#include "platform/fontfiles.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <array>

namespace FontFiles
{
namespace
{

// Rows are found by their face value, while Loaded::families runs parallel to them by index. The
// first row is also what indexOf() falls back on.
constexpr std::array<FontFile, 4> Files{{
    {Face::Sans, "DejaVu Sans", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "Liberation Sans,sans-serif",
     QFont::SansSerif},
    {Face::SansNarrow, "Liberation Sans Narrow", "fonts-liberation",
     "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
     "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
     "DejaVu Sans Condensed,Liberation Sans,DejaVu Sans,sans-serif", QFont::SansSerif},
    {Face::Serif, "Liberation Serif", "fonts-liberation",
     "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
     "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf", "DejaVu Serif,serif",
     QFont::Serif},
    {Face::Mono, "DejaVu Sans Mono", "fonts-dejavu-core",
     "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", "Liberation Mono,monospace",
     QFont::Monospace},
}};

constexpr int SmallestFittedSize = 6;

struct Loaded {
    bool done = false;
    QStringList missing;
    // The family each face's regular file declared, where it could be read.
    std::array<QString, Files.size()> families;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

QString addFile(const char *path, QStringList &missing)
{
    const QString file = QString::fromUtf8(path);
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    // An id below zero and a registered file that names no family both count as missing.
    if (families.isEmpty()) {
        missing += file;
        return QString();
    }
    return families.first();
}

std::size_t indexOf(Face face)
{
    for (std::size_t i = 0; i < Files.size(); ++i)
        if (Files[i].face == face)
            return i;
    return 0;
}

} // namespace

std::span<const FontFile> table()
{
    return Files;
}

const FontFile &file(Face face)
{
    return Files[indexOf(face)];
}

QStringList load()
{
    Loaded &state = loaded();
    if (!state.done) {
        // Set before the files are tried, so one that fails is not tried again by later calls.
        state.done = true;
        for (std::size_t i = 0; i < Files.size(); ++i) {
            state.families[i] = addFile(Files[i].regular, state.missing);
            // The bold file's family name is dropped: font() asks for bold through setBold() on
            // the regular file's family.
            addFile(Files[i].bold, state.missing);
        }
    }
    return state.missing;
}

QStringList families(Face face)
{
    load();
    const FontFile &row = file(face);
    QStringList list;
    const QString declared = loaded().families[indexOf(face)];
    list += declared.isEmpty() ? QString::fromUtf8(row.family) : declared;
    for (const QString &standIn : QString::fromUtf8(row.standIns).split(QLatin1Char(',')))
        if (!list.contains(standIn))
            list += standIn;
    return list;
}

QFont font(Face face, int pixelSize, bool bold)
{
    QFont f;
    f.setFamilies(families(face));
    f.setStyleHint(file(face).hint);
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    return f;
}

QFont fitted(QFont font, const QString &text, QSize box)
{
    // pixelSize() is -1 for a font set in points; the search then starts and ends at the smallest
    // size.
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : SmallestFittedSize;
    for (int size = largest; size >= SmallestFittedSize; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height())
            return font;
    }
    // A font that came in smaller keeps its size: at 4 pixels the loop never runs and min(4, 6)
    // leaves 4.
    font.setPixelSize(std::min(largest, SmallestFittedSize));
    return font;
}

QStringList packages()
{
    QStringList list;
    for (const FontFile &row : Files)
        if (!list.contains(QString::fromUtf8(row.package)))
            list += QString::fromUtf8(row.package);
    return list;
}

} // namespace FontFiles
