// Markup state, replacement and rule markups of the output-list writer.
#include "mtools/molimark.h"

#include <cstring>
#include <string>

#include "mtools/mavo.h"

namespace {
// Answers which markups are open at a position of a text, replaces patterns without losing those
// markups, and writes rule and box markups to a stream. The state is not stored but found anew
// from the text before the position each time, and the replacement relies on that same search. The
// rule and box writers limit their fractions to 0 to 1 before printing them.
const char markup_byte = '\xCE';

int open_with(const char *text, char second, int pos)
{
    const char code[3] = {markup_byte, second, '\0'};
    return Oli_Markup_Open_At(text, code, pos);
}

double clamp01(double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); }

// Patterns above 64 become 0 and a set flag adds 3840, so pattern 12 with the flag gives 3852 and
// pattern 70 gives 3840.
int pattern_code(int flag, int pattern) { return (pattern > 64 ? 0 : pattern) + (flag ? 3840 : 0); }
} // namespace

// Looks for the last such code before pos and reports it open unless a reset follows it, also
// before pos. Repeating the code does not close it. With M as the markup byte, "MbabMrcd" gives 1
// at position 4 and 0 at position 6.
int Oli_Markup_Open_At(const char *text, const char *code, int pos)
{
    if (!text || !code || strlen(code) < 2 || pos <= 0) return 0;
    std::string part(text, strnlen(text, static_cast<size_t>(pos)));
    size_t last = part.rfind(std::string(code, 2));
    if (last == std::string::npos) return 0;
    const char reset[3] = {markup_byte, 'r', '\0'};
    return part.find(reset, last + 2) == std::string::npos ? 1 : 0;
}

int Oli_Subscript_Open_At(const char *text, int pos) { return open_with(text, '\\', pos); }
int Oli_Superscript_Open_At(const char *text, int pos) { return open_with(text, '/', pos); }
int Oli_Subheading_Open_At(const char *text, int pos) { return open_with(text, '_', pos); }
int Oli_Bold_Open_At(const char *text, int pos) { return open_with(text, 'b', pos); }
int Oli_Small_Open_At(const char *text, int pos) { return open_with(text, 's', pos); }

// Replaces every hit in place; size includes the terminating null, and longer results are cut.
// Inserted text is not searched again.
void Oli_Replace_With_Markup(char *text, const char *pattern, const char *replacement, int size)
{
    if (!text || !pattern || !*pattern || size < 1) return;
    if (!replacement) replacement = "";
    static const char kept_codes[] = {'\\', '/', '_', 'u', 'b', 's'};
    const std::string in = text;
    const size_t plen = strlen(pattern);
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = in.find(pattern, pos)) != std::string::npos; pos = hit + plen) {
        out.append(in, pos, hit - pos);
        out += replacement;
        // A replacement may contain a reset, so the codes open at the hit in the input are issued
        // again after it. Replacing x by "MrQ" in "MbxyMr" gives "MbMrQMbyMr", and y stays bold.
        for (char c : kept_codes) {
            if (open_with(in.c_str(), c, static_cast<int>(hit))) {
                out += markup_byte;
                out += c;
            }
        }
    }
    out.append(in, pos, std::string::npos);
    size_t n = out.size() < static_cast<size_t>(size - 1) ? out.size() : static_cast<size_t>(size - 1);
    memcpy(text, out.data(), n);
    text[n] = '\0';
}

void Oli_Write_Rule_Markup(FILE *stream, double a, double b, double c, double d)
{
    Util_Fprintf(stream, " ╬{╬L 0 %f %f %f %f } ", a, b, clamp01(c), clamp01(d));
}

void Oli_Write_Full_Rule_Markup(FILE *stream, double x)
{
    x = clamp01(x);
    Util_Fprintf(stream, " ╬{╬L 0 -1 -1 %f %f }", x, x);
}

void Oli_Write_Double_Rule_Markup(FILE *stream, double x)
{
    // Limited before the offsets are applied: 0.5 gives rules at 0.4 and 0.6, and 1.3 gives 0.9
    // and 1.1.
    x = clamp01(x);
    Util_Fprintf(stream, " ╬{╬L 0 -1 -1 %f %f } ", x - 0.1, x - 0.1);
    Util_Fprintf(stream, " ╬{╬L 0 -1 -1 %f %f } ", x + 0.1, x + 0.1);
}

void Oli_Write_Box_Markup(FILE *stream, int flag, int pattern, double a, double b, double c, double d)
{
    // After limiting, the smaller value is printed first, so 1.2 and 0.3 come out as 0.3 and 1.
    c = clamp01(c);
    d = clamp01(d);
    Util_Fprintf(stream, " ╬{╬R %d %f %f %f %f } ", pattern_code(flag, pattern), a, b, c < d ? c : d,
                 c < d ? d : c);
}

void Oli_Write_Full_Box_Markup(FILE *stream, int flag, int pattern)
{
    Util_Fprintf(stream, " ╬{╬R %d -1 -1 -1 -1} ", pattern_code(flag, pattern));
}
