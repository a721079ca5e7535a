#include "platform/cp1251.h"

#include <array>

namespace
{

// The characters of the bytes 0x80..0xBF; 0xC0..0xFF are the letters А..я in order.
// Byte 0x98 has no character; it is held as the control U+0098 so that such a byte in a
// file survives being read and written again.
constexpr std::array<char16_t, 64> UpperHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

constexpr char16_t FirstLetter = u'\u0410'; // А, byte 0xC0
constexpr char16_t LastLetter = u'\u044F';  // я, byte 0xFF

// The byte of a character, or -1 when code page 1251 has no place for it.
int byteOf(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= FirstLetter && c <= LastLetter)
        return 0xC0 + (c - FirstLetter);
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == c)
            return 0x80 + static_cast<int>(i);
    }
    return -1;
}

} // namespace

bool isCp1251(QChar c)
{
    return byteOf(c.unicode()) >= 0;
}

qsizetype firstNonCp1251(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (byteOf(text[i].unicode()) < 0)
            return i;
    }
    return -1;
}

QString characterAt(const QString &text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        return {};
    const bool pair = text[index].isHighSurrogate() && index + 1 < text.size() &&
                      text[index + 1].isLowSurrogate();
    return text.mid(index, pair ? 2 : 1);
}

QByteArray toCp1251(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is one '?', not one per half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const int byte = byteOf(c.unicode());
        bytes.append(byte >= 0 ? static_cast<char>(byte) : '?');
    }
    return bytes;
}

QString fromCp1251(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80)
            text.append(QChar(byte));
        else if (byte < 0xC0)
            text.append(QChar(UpperHalf[byte - 0x80]));
        else
            text.append(QChar(static_cast<char16_t>(FirstLetter + (byte - 0xC0))));
    }
    return text;
}
