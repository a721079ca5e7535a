#pragma once

#include <QByteArray>
#include <QString>

// The file format keeps texts as Windows code page 1251 bytes; the program holds Unicode.

// True when the character has a place in code page 1251.
bool isCp1251(QChar c);
// The index of the first character without a place in code page 1251 (of its first half,
// for a character outside the basic plane), or -1 when every one has a place.
qsizetype firstNonCp1251(const QString &text);
// The character at that index, whole (both halves of a pair).
QString characterAt(const QString &text, qsizetype index);
// Encodes; a character without a place becomes '?'. Writers of files check with
// firstNonCp1251() first, so that nothing is turned into '?' unseen.
QByteArray toCp1251(const QString &text);
QString fromCp1251(const QByteArray &bytes);
