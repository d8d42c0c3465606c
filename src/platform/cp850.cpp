// Code page 850 as Unicode, and the UTF-8 encoder.
#include "platform/cp850.h"

namespace {

// Code page 850, bytes 0x80 to 0xFF, as Unicode. The table is numeric on
// purpose: literals of these glyphs would be compiled back into code-page
// bytes by the execution character set.
const char16_t cp850_high[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // 0xF8
};

} // namespace

char32_t Cp850_Char(unsigned char byte) { return byte < 0x80 ? byte : cp850_high[byte - 0x80]; }

void Utf8_Append(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Cp850_To_Utf8(const char *text, size_t length)
{
    std::string out;
    for (size_t i = 0; text && i < length && text[i]; ++i)
        Utf8_Append(out, Cp850_Char(static_cast<unsigned char>(text[i])));
    return out;
}

namespace {

// The continuation bytes a UTF-8 lead byte announces, -1 for a byte that
// leads no character (a stray continuation byte, 0xF8 and above).
int Announced(unsigned char lead)
{
    if (lead < 0x80) return 0;
    if ((lead & 0xE0) == 0xC0) return 1;
    if ((lead & 0xF0) == 0xE0) return 2;
    if ((lead & 0xF8) == 0xF0) return 3;
    return -1;
}

} // namespace

size_t Utf8_Char_Length(const char *text)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    if (!p || !*p) return 0;
    const int extra = Announced(*p);
    size_t n = 1;
    for (int i = 0; i < extra && (p[n] & 0xC0) == 0x80; ++i) ++n;
    return n;
}

std::string Utf8_To_Cp850(const char *text)
{
    std::string out;
    if (!text) return out;
    for (size_t n; (n = Utf8_Char_Length(text)) > 0; text += n) {
        const unsigned char lead = static_cast<unsigned char>(*text);
        const int extra = Announced(lead);
        // A stray byte or a sequence broken off is one character that the code page has not.
        if (extra < 0 || n != static_cast<size_t>(extra) + 1) {
            out += '?';
            continue;
        }
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (size_t i = 1; i < n; ++i) code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        char byte = '?';
        if (code < 0x80) {
            byte = static_cast<char>(code);
        } else {
            for (int b = 0; b < 128; ++b)
                if (cp850_high[b] == code) {
                    byte = static_cast<char>(0x80 + b);
                    break;
                }
        }
        out += byte;
    }
    return out;
}
