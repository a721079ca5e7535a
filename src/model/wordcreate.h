#pragma once

#include <QString>

// Random planet names: 1 to 5 syllables, each a capital vowel then a capital consonant,
// drawn from the program's generator in that order.
namespace NameAlphabet
{
inline const QString Vowels = QStringLiteral("АЕЁИОУЫЭЮЯ");
inline const QString Consonants = QStringLiteral("БВГДЖЗЙКЛМНПРСТФХЦЧШЩ");
} // namespace NameAlphabet

QString WordCreate();
