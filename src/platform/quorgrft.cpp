// Stand-in for the desktop's output-list library: layout records, display
// length, number formatting and the tables of "#SHOWTABLE" records.
#include "platform/quorgrft.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "platform/textline.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

template <typename... Args>
int Record(FILE *stream, const char *format, Args... args)
{
    if (!stream) return -1;
    const Stdio_Fct_Tab *tab = KIV_STDIO_FCT;
    int n = tab && tab->fprintf_fct ? tab->fprintf_fct(stream, format, args...)
                                    : std::fprintf(stream, format, args...);
    return n < 0 ? -1 : 0;
}

// A record of a head, whole numbers and reals, "%d" and "%.6g" as fprintf
// writes them: put together here with the library's exact conversions
// (to_chars with a precision converts as printf does) and written at once
// when the desktop's table writes with the runtime's own fprintf; through
// the table's fprintf with format otherwise.
struct Record_Text {
    char text[160];
    char *p = text;
    void Head(const char *head)
    {
        const size_t n = std::strlen(head);
        std::memcpy(p, head, n);
        p += n;
    }
    void Int(int v) { p = std::to_chars(p, text + sizeof text, v).ptr; }
    void Real(double v)
    {
        if (Fixed_Six(v)) return;
        if (std::isfinite(v))
            p = std::to_chars(p, text + sizeof text, v, std::chars_format::general, 6).ptr;
        else // the library's own texts of the infinities and of what is not a number
            p += std::snprintf(p, 16, "%.6g", v);
    }
    // "%.6g" of a zero and of a value it writes without an exponent (six
    // significant digits from 1e-4 on, below 999999.5), worked out exactly
    // here; false for any other value, which is left to the library.
    bool Fixed_Six(double v)
    {
        if (v == 0) {
            if (std::signbit(v)) *p++ = '-';
            *p++ = '0';
            return true;
        }
        const double a = std::fabs(v);
        if (!(a >= 9e-5 && a < 1e6)) return false;
        // The decimal exponent x of a, then its six digits at x; a guess from
        // the nearest doubles to the powers of ten is put right by the digits.
        int x = 5;
        while (x > -4 && a < powers_of_ten[x + 4]) x--;
        uint64_t n = Six_Digits(a, x);
        if (n <= 100000) {
            // a may lie below 10^x and have six digits of its own one place
            // further on (9.999994e-4 rounds to 0.001 at 1e-3, to 0.000999999
            // at 1e-4).
            if (x == -4) return false;
            const uint64_t finer = Six_Digits(a, x - 1);
            if (finer < 1000000) {
                x--;
                n = finer;
            }
        }
        if (n >= 1000000) {
            // Rounded up to the next power of ten.
            if (x == 5) return false;
            x++;
            n = 100000;
        }
        if (n < 100000 || n >= 1000000) return false;
        int decimals = 5 - x;
        for (; decimals > 0 && n % 10 == 0; decimals--) n /= 10;
        if (v < 0) *p++ = '-';
        char digits[8];
        const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
        if (decimals >= count) {
            *p++ = '0';
            *p++ = '.';
            for (int i = count; i < decimals; i++) *p++ = '0';
            std::memcpy(p, digits, static_cast<size_t>(count));
            p += count;
        } else {
            const int whole = count - decimals;
            std::memcpy(p, digits, static_cast<size_t>(whole));
            p += whole;
            if (decimals > 0) {
                *p++ = '.';
                std::memcpy(p, digits + whole, static_cast<size_t>(decimals));
                p += decimals;
            }
        }
        return true;
    }
    // The nearest doubles to 1e-4 .. 1e5.
    static constexpr double powers_of_ten[10] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5};
    // a * 10^(5 - x) rounded to a whole number, a tie to the even one, exactly:
    // a is m * 2^-shift with a whole m of 53 bits, so the product is the whole
    // m * 10^(5 - x) (at most 83 bits) shifted right,
    // and -4 <= x <= 5 (shift 33 .. 66 for 9e-5 <= a < 1e6).
    static uint64_t Six_Digits(double a, int x)
    {
        static constexpr uint64_t scale[10] = {1000000000, 100000000, 10000000, 1000000, 100000,
                                               10000,      1000,      100,      10,      1};
        uint64_t bits;
        std::memcpy(&bits, &a, sizeof bits);
        const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
        const int shift = 1075 - static_cast<int>(bits >> 52);
        const unsigned __int128 product = static_cast<unsigned __int128>(m) * scale[x + 4];
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        const unsigned __int128 rest = product & ((half << 1) - 1);
        uint64_t q = static_cast<uint64_t>(product >> shift);
        if (rest > half || (rest == half && (q & 1) != 0)) q++;
        return q;
    }
    void Blank() { *p++ = ' '; }
};

bool Runtime_Fprintf(void)
{
    const Stdio_Fct_Tab *tab = KIV_STDIO_FCT;
    return !tab || !tab->fprintf_fct || tab->fprintf_fct == &std::fprintf;
}

int Write_Record(FILE *stream, Record_Text &r)
{
    *r.p++ = '\n';
    const size_t n = static_cast<size_t>(r.p - r.text);
    return std::fwrite(r.text, 1, n, stream) == n ? 0 : -1;
}

int table_colours[OLI_TABLE_COLOUR_COUNT] = {
    0xffffff, 0xe0e0e0, 0x000000, 0x808080, 0xc0c0c0, 0x000080, 0xffffff, 0x000000,
};

std::string Text_Line(const std::string &line)
{
    return !line.empty() && line[0] == ' ' ? line.substr(1) : line;
}

std::vector<double> Numbers(const std::string &line)
{
    std::vector<double> v;
    const char *p = line.c_str();
    for (;;) {
        char *end = nullptr;
        double d = std::strtod(p, &end);
        if (end == p) break;
        v.push_back(d);
        p = end;
    }
    return v;
}

bool Is_Record(const std::string &line, const char *name)
{
    size_t n = std::strlen(name);
    if (line.compare(0, n, name) != 0) return false;
    for (size_t i = n; i < line.size(); i++)
        if (line[i] != ' ' && line[i] != '\t') return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Layout records

int OLI_setFlags(FILE *stream, unsigned flags) { return Record(stream, "#OLI_SETFLAGS 0x%x\n", flags); }

int OLI_setLayout(FILE *stream, int layout) { return Record(stream, "#OLI_LAYOUT %d\n", layout); }

int OLI_setYPositionCM(FILE *stream, int mode, double cm)
{
    if (!stream || !Runtime_Fprintf()) return Record(stream, "#OLI_YPOS %d %.6g\n", mode, cm);
    Record_Text r;
    r.Head("#OLI_YPOS ");
    r.Int(mode);
    r.Blank();
    r.Real(cm);
    return Write_Record(stream, r);
}

int OLI_reserveSpaceCM(FILE *stream, double cm)
{
    if (!stream || !Runtime_Fprintf()) return Record(stream, "#OLI_RESERVE %.6g\n", cm);
    Record_Text r;
    r.Head("#OLI_RESERVE ");
    r.Real(cm);
    return Write_Record(stream, r);
}

int OLI_setMarginsCM(FILE *stream, int mode, double left, double right)
{
    if (!stream || !Runtime_Fprintf())
        return Record(stream, "#OLI_MARGINS %d %.6g %.6g\n", mode, left, right);
    Record_Text r;
    r.Head("#OLI_MARGINS ");
    r.Int(mode);
    r.Blank();
    r.Real(left);
    r.Blank();
    r.Real(right);
    return Write_Record(stream, r);
}

int OLI_pushMargins(FILE *stream) { return Record(stream, "#OLI_PUSHMARGINS\n"); }

int OLI_popMargins(FILE *stream, unsigned flags) { return Record(stream, "#OLI_POPMARGINS 0x%x\n", flags); }

int OLI_storeYPosition(FILE *stream, int slot) { return Record(stream, "#OLI_STOREYPOS %d\n", slot); }

int OLI_restoreYPosition(FILE *stream, int slot) { return Record(stream, "#OLI_RESTOREYPOS %d\n", slot); }

int OLI_setBookmark(FILE *stream, int kind, const char *text)
{
    if (!stream) return -1;
    std::string t = text ? text : "";
    for (char &c : t)
        if (c == '\n' || c == '\r') c = ' ';
    return Record(stream, "#OLI_BOOKMARK %d «%s»\n", kind, t.c_str());
}

int OLI_resetMaxMargin(FILE *stream) { return Record(stream, "#OLI_RESETMAXMARGIN\n"); }

int OLI_setConvertionFlags(FILE *stream, int flags) { return Record(stream, "#OLI_CONVFLAGS %d\n", flags); }

// ---------------------------------------------------------------------------
// Texts and numbers

const char *MT_Skip_Markup_Code(const char *p)
{
    if (*p == '{') {
        while (*p && *p != '}' && *p != '\n') p++;
        if (*p == '}') p++;
    } else if (*p) {
        p++;
    }
    return p;
}

int MT_String_Length(const char *text)
{
    if (!text) return 0;
    const unsigned char markup = static_cast<unsigned char>('╬');
    int n = 0;
    for (const char *p = text; *p;) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == markup) {
            p = MT_Skip_Markup_Code(p + 1);
            continue;
        }
        if (c != '\n' && c != '\r') n++;
        p++;
    }
    return n;
}

int formatNumber(double value, int flags, int width, int /*count*/, int decimals, char *out)
{
    const int max_len = 63;
    if (!out) return -1;
    if (width < 0) width = 0;
    if (width > max_len) width = max_len;
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;

    char number[400];
    int n = std::snprintf(number, sizeof number, "%.*f", decimals, value);
    if (n < 0 || n >= static_cast<int>(sizeof number)) {
        n = 0;
        number[0] = '\0';
    }
    std::string s(number, static_cast<size_t>(n));
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1); // a value that rounds to zero
    if ((flags & 0x10) && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s.empty() || static_cast<int>(s.size()) > max_len) {
        int w = width > 0 ? width : 1;
        std::memset(out, '*', static_cast<size_t>(w));
        out[w] = '\0';
        return w;
    }
    if (!(flags & 0x100) && static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    std::memcpy(out, s.c_str(), s.size() + 1);
    return static_cast<int>(s.size());
}

// ---------------------------------------------------------------------------
// Tables

OLI_Table_Rec *readOLITableFromFILE(FILE *stream)
{
    if (!stream) return nullptr;
    try {
        std::string line;
        bool found = false;
        while (Text_Read_Line(stream, line))
            if (Is_Record(line, "#SHOWTABLE")) {
                found = true;
                break;
            }
        if (!found) return nullptr;

        std::unique_ptr<OLI_Table_Rec> table(new OLI_Table_Rec());
        table->complete = 0;
        std::memset(table->header_counts, 0, sizeof table->header_counts);
        enum { COUNTS, HEADER, LAYOUT, RULES, ROWS } part = COUNTS;
        long header_left = 0;
        while (Text_Read_Line(stream, line)) {
            if (Is_Record(line, "#END_OF_TEXT")) {
                table->complete = 1;
                break;
            }
            if (!line.empty() && line[0] == '#') continue;
            switch (part) {
            case COUNTS: {
                std::vector<double> c = Numbers(line);
                for (size_t i = 0; i < 3 && i < c.size(); i++) {
                    table->header_counts[i] = static_cast<int>(c[i]);
                    if (c[i] > 0) header_left += static_cast<long>(c[i]);
                }
                part = header_left > 0 ? HEADER : LAYOUT;
                break;
            }
            case HEADER:
                table->header_lines.push_back(Text_Line(line));
                if (--header_left <= 0) part = LAYOUT;
                break;
            case LAYOUT:
                table->layout = Numbers(line);
                part = table->layout.size() >= 5 && table->layout[4] > 0 ? RULES : ROWS;
                break;
            case RULES:
                table->rules = Numbers(line);
                part = ROWS;
                break;
            case ROWS:
                table->rows.push_back(Text_Line(line));
                break;
            }
        }
        return table.release();
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

int deleteOLITable(OLI_Table_Rec *table)
{
    if (!table) return -1;
    delete table;
    return 0;
}

int OLITablePropSheet(OLI_Table_Rec * /*table*/, const char * /*title*/, int * /*settings*/) { return 0; }

int getOLITableColours(int *colours)
{
    if (!colours) return 0;
    std::memcpy(colours, table_colours, sizeof table_colours);
    return 1;
}

int setOLITableColours(const int *colours)
{
    if (!colours) return 0;
    std::memcpy(table_colours, colours, sizeof table_colours);
    return 1;
}

void Draw_TreeViewImage(const void *image, int x, int y, int colour)
{
    const Tree_View_Image *img = static_cast<const Tree_View_Image *>(image);
    if (!img || !img->pixels || img->width <= 0 || img->height <= 0) return;
    int old = pxQFgc(), left = x - img->width / 2, top = y - img->height / 2;
    // Each run of pixels of one colour in a row is one rectangle.
    for (int r = 0; r < img->height; ++r) {
        const int *row = img->pixels + r * img->width;
        for (int c = 0; c < img->width;) {
            const int p = row[c];
            int end = c + 1;
            while (end < img->width && row[end] == p) ++end;
            if (p >= 0) {
                pxFgc(p == 0 ? colour : p);
                pxRect(left + c, top + r, left + end - 1, top + r);
            }
            c = end;
        }
    }
    pxFgc(old);
}
