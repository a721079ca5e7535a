/*
 * Builds a random name of 2 to 10 letters.
 */
#include "model/wordcreate.h"

#include "platform/random.h"

QString WordCreate()
{
    const int syllables = 1 + Random::below(5);
    QString word;
    word.reserve(2 * syllables);
    for (int i = 0; i < syllables; ++i) {
        // Separate statements fix the order of the two draws, on which the names from a given
        // generator state depend.
        word += NameAlphabet::Vowels.at(Random::below(NameAlphabet::Vowels.size()));
        word += NameAlphabet::Consonants.at(Random::below(NameAlphabet::Consonants.size()));
    }
    return word;
}
