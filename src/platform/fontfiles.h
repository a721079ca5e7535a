#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>

// The program's typefaces, each read from a named file of a Debian font package that the
// project installs (scripts/install-deps.sh, and the Debian package's Depends), so that every
// machine draws the same letters: the windows' captions and fields, and the asset generator's
// pictures with words. Where a file is missing, the family of that name found elsewhere on
// the machine, and then like families, stand in.
//
// The files are registered with Qt's font database on first use, which needs a
// QGuiApplication.
namespace FontFiles
{

enum class Face {
    Sans,       // the windows' 10-pixel text; most words in the pictures
    SansNarrow, // the main window's fields; captions in narrow places of the pictures
    Serif,      // the help window's headings
    Mono,       // the solar-system table of the help window
};

struct FontFile {
    Face face;
    const char *family;  // the family the files hold
    const char *package; // the Debian package that ships them
    const char *regular; // the files, absolute paths
    const char *bold;
    const char *standIns; // like families, comma-separated, the last a generic one
    QFont::StyleHint hint;
};

// Every face with its files, one row each.
std::span<const FontFile> table();
const FontFile &file(Face face);

// Registers every file once; returns the paths that could not be read (nothing on a machine
// set up by the project's scripts).
QStringList load();

// The families to ask for, the face's own first.
QStringList families(Face face);

// The face at `pixelSize` pixels (never below 1).
QFont font(Face face, int pixelSize, bool bold = false);

// `font` at the largest pixel size, at most its own, at which `text` fits into `box` in one
// line; at the smallest size tried (6 pixels) when none does.
QFont fitted(QFont font, const QString &text, QSize box);

// The Debian packages the table names, each once, in table order.
QStringList packages();

} // namespace FontFiles
