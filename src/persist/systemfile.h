#pragma once

#include "model/systemstate.h"
#include "model/tplanet.h"
#include "model/tsun.h"
#include "platform/numbers.h"
#include <QByteArray>
#include <QString>
#include <vector>

// The planet-system text file: one value per line, in a fixed order, code page 1251, each
// line ending in CR LF. A file for N planets has 9 + 8 x N lines.

// A planet as the file holds it: its eight values (name, radius, speed, mass, type, orbit, year,
// angle), the quantities derived from them left to PlanetPlace. The file's lines are listed
// once, in systemfile.cpp, for the reader and the writer alike.
using LoadedPlanet = TPlanet;

// A system read completely from a file and checked, waiting to replace the live one.
struct LoadedSystem {
    Extended SimYears = 0.0L;
    TSun Sun;
    std::vector<LoadedPlanet> Planets; // planet 1 first
    int ActivePlanet = 0;
    Real48 OrbitScale;
    Real48 RadiusScale;
    int TimeStep = 0;
};

// Writes the system through TextFileWriter (a failed save leaves an earlier file whole; links,
// permissions, owner and group stay). Numbers use the display's decimal separator when the
// file can hold it and the reader takes it ("." or ","), and "." otherwise. Throws
// InOutError, or ConvertError before anything is written when a name or type holds a
// character code page 1251 cannot hold.
void SaveSystemFile(const SystemState &state, const QString &path);

// Reads and checks a whole file without touching the live system: a file larger than 1 MB,
// a pipe, a device or a folder is refused before reading. Throws InOutError when the file
// cannot be read, ConvertError for a line that is not a number of its kind, and
// SystemFileError for a value outside what a system can hold (SystemLimits) or a text code
// page 1251 cannot hold (from a file read as UTF-8). Every message ends with the line and,
// when given, the file's name: " on line 8 of system.orv".
LoadedSystem ReadSystemFile(const QString &path);
LoadedSystem ParseSystemFile(const QByteArray &bytes, const QString &fileName = QString());

// Makes a checked system the live one: each new planet is made as a random planet (drawing
// from the generator as creating one does), given the file's values and placed (PlanetPlace),
// aside first, so a failure there leaves `state` whole; then they, the sun, the clock, the
// active body, the scales and the time step replace the old ones. Paused and the held flags
// stay as they are.
void ApplyLoadedSystem(SystemState &state, const LoadedSystem &loaded);
