#pragma once

#include <QByteArray>
#include <QString>

// The file format keeps texts as Windows code page 1251 bytes; the program holds Unicode.

// True when the character has a place in code page 1251.
bool isCp1251(QChar c);
// Encodes; a character without a place becomes '?'.
QByteArray toCp1251(const QString &text);
QString fromCp1251(const QByteArray &bytes);
