/*
 * Converts between Windows-1252 bytes and UTF-16, one byte for one unit. Bytes 0x80 to 0x9F go
 * through a table that decode() indexes and encode() searches; all others equal their code point.
 */
#include "Cp1252.h"

#include <array>

namespace vintoral::cp1252 {

namespace {

// 0x80..0x9F. The five unassigned bytes map to the C1 control of the same number, as
// Windows itself does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar decode(char byte)
{
    // Where char is signed, 0x80 and above would be negative and miss the table without this cast.
    const auto u = static_cast<unsigned char>(byte);
    return QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes)
        *out++ = decode(b);
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<char>(u);
        } else {
            // U+20AC is found at index 0 and gives 0x80.
            for (size_t i = 0; i < kHigh.size(); ++i) {
                if (kHigh[i] == u) {
                    b = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        *out++ = b;
    }
    return bytes;
}

bool canEncode(QStringView text)
{
    // A replaced character comes back as "?" and differs from the original, while a real "?" comes
    // back equal.
    return decode(encode(text)) == text;
}

} // namespace vintoral::cp1252
