// Single report lines of the output-list writer.
#include "mtools/moliline.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "mtools/mavo.h"
#include "mtools/molimark.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "platform/quorgrft.h"

namespace {
// Writes single report lines: plain, title, formula, indented, version and check lines. Text is
// formatted into at most 255 bytes and then takes one of two routes: from a set format level on it
// becomes a document paragraph, below that a #SHOWTABLE block followed by a step back in height;
// indented lines always take the paragraph route. Check lines are built as formula lines and get a
// margin mark when they fail. The zero trimming, the output switch and the version reader are
// shared by all calls and stay in force until set again.
const void *zero_trim = nullptr;
int line_output = 1;
Oli_Version_Reader version_reader = nullptr;
const int para_level = 335;

std::string cut(const char *text)
{
    // Null becomes an empty text, and the limit of 255 bytes matches what Oli_Format_Text can
    // return.
    std::string s = text ? text : "";
    if (s.size() > 255) s.resize(255);
    return s;
}

// Compares directly instead of calling isdigit, which must not be given a negative char.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Drops trailing zeros of every decimal number (a digit, '.', a digit) and a
// point with no digit left after it.
std::string trim_zeros(const std::string &s)
{
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        // "1.50" becomes "1.5" and "2.00" becomes "2", while "100" has no point and stays.
        // Anything of this shape is trimmed, so a section number 3.10 in the text turns into 3.1.
        if (is_digit(s[i]) && i + 2 < s.size() && s[i + 1] == '.' && is_digit(s[i + 2])) {
            out += s[i];
            size_t j = i + 2;
            while (j < s.size() && is_digit(s[j])) ++j;
            size_t end = j;
            while (end > i + 2 && s[end - 1] == '0') --end;
            // The point is copied only together with a digit that survived after it.
            if (end > i + 2) out.append(s, i + 1, end - (i + 1));
            i = j;
            continue;
        }
        out += s[i++];
    }
    return out;
}

bool ends_with_newline(const std::string &s) { return !s.empty() && s.back() == '\n'; }

void write_paragraph(FILE *stream, int format_code, const std::string &text)
{
    Doc_Set_Para_Format(format_code);
    // The text goes through "%s" so that a percent sign in it is not taken as a format.
    Doc_Printf(stream, "%s", text.c_str());
    if (!ends_with_newline(text)) Doc_Printf(stream, "\n");
    Doc_End_Paragraph(stream);
}

void write_formula(FILE *stream, const std::string &formatted)
{
    // Trimming must come before the markup is put in, because the markup contains digits of its
    // own.
    std::string text = zero_trim ? trim_zeros(formatted) : formatted;
    // Every replacement adds its markup and the codes in force there (at most
    // six of two bytes), so the buffer always holds the whole line.
    size_t specials = 0;
    for (char c : text)
        if (c == '\xFD' || c == '\xFA') ++specials;
    std::string buffer(text.size() + 20 + specials * 20, '\0');
    memcpy(buffer.data(), text.c_str(), text.size());
    const int size = static_cast<int>(buffer.size());
    Oli_Replace_With_Markup(buffer.data(), "\xFD", "╬/2╬r", size);
    Oli_Replace_With_Markup(buffer.data(), "\xFA", "╬/3╬r", size);
    text = buffer.c_str();
    if (!stream) return;
    if (Oli_Get_Format_Level() >= para_level) {
        write_paragraph(stream, Oli_Get_Line_Format(), text);
        return;
    }
    const bool underlined = text.find("╬_") != std::string::npos;
    Util_Fprintf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Util_Fprintf(stream, " %s%s", text.c_str(), ends_with_newline(text) ? "" : "\n");
    // An underlined line gets an extra blank line and, in return, an extra step back below; the
    // two belong together.
    if (underlined) Util_Fprintf(stream, " \n");
    Util_Fprintf(stream, "#END_OF_TEXT\n");
    if (underlined) OLI_setYPositionCM(stream, 1, -0.38);
    OLI_setYPositionCM(stream, 1, -0.6011333f);
}

// The bold "!!" in the right margin, on the line just written.
void write_violation_mark(FILE *stream)
{
    const double left = Oli_Get_Left_Margin();
    // Steps back up to the line just written, so nothing may be written between that line and this
    // call. The left margin is moved for the mark only and then put back.
    OLI_setYPositionCM(stream, 1, -0.38);
    Oli_Set_Left_Margin(stream, Oli_Get_Text_Width());
    Oli_Printf_Formula(stream, "╬b!!");
    Oli_Set_Left_Margin(stream, left);
}

void write_line(FILE *stream, const std::string &text)
{
    // The output switch is tested only here; title, formula and indented lines ignore it.
    if (!stream || !line_output) return;
    if (Oli_Get_Format_Level() >= para_level) {
        write_paragraph(stream, 3, text);
        return;
    }
    Util_Fprintf(stream, "#SHOWTABLE\n 0 0 1\n");
    Util_Fprintf(stream, " %s%s", text.c_str(), ends_with_newline(text) ? "" : "\n");
    Util_Fprintf(stream, " 0 0 0 0\n");
    OLI_setYPositionCM(stream, 1, -0.85);
}

void write_indented(FILE *stream, double position, const std::string &text)
{
    if (!stream) return;
    Doc_Set_Para_Format(Oli_Get_Line_Format());
    // The single tab stop is for this paragraph alone and is cleared so that later ones don't
    // inherit it.
    Doc_Set_Tabs(50, nullptr, &position, 1);
    Doc_Printf(stream, "%s", text.c_str());
    Doc_Clear_Tabs();
    Doc_End_Paragraph(stream);
}

double rounded(double x, int decimals) { return Util_Round_Decimals(x, decimals); }

// Whether the check relation holds; a NaN value or limit holds never.
int relation_holds(double value, const char *relation, double limit, int decimals, bool *known)
{
    // The difference is rounded before the test, so a limit counts as met within the shown
    // decimals: 1.004 <= 1.00 holds with two decimals, while 1.004 < 1.00 does not. An unknown
    // relation yields 0 and clears the known flag.
    const double d = rounded(value - limit, decimals);
    const std::string r = relation ? relation : "";
    *known = true;
    if (r == "<=" || r == "=<") return d <= 0;
    if (r == ">=" || r == "=>") return d >= 0;
    if (r == "<") return d < 0;
    if (r == ">") return d > 0;
    *known = false;
    return 0;
}

std::string comparison(double a, char c, double b, int decimals)
{
    char buf[256];
    snprintf(buf, sizeof buf, "%.*f %c %.*f", decimals, a, c, decimals, b);
    return buf;
}
} // namespace

std::string Oli_Format_Text(const char *format, va_list ap)
{
    char buf[256];
    // A null format gives an empty text. Starting and ending the argument list is left to the
    // caller.
    if (!format) return std::string();
    vsnprintf(buf, sizeof buf, format, ap);
    return buf;
}

const void *Oli_Get_Zero_Trim() { return zero_trim; }
// The pointer is used as a switch: it is compared with null here, and what it points to is not
// read.
void Oli_Set_Zero_Trim(const void *on) { zero_trim = on; }
int Oli_Get_Line_Output() { return line_output; }
void Oli_Set_Line_Output(int on) { line_output = on; }

void Oli_Printf_Formula(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Oli_Format_Text(format, ap);
    va_end(ap);
    write_formula(stream, text);
}

void Oli_Printf_Formula_Mark(FILE *stream, const char *text, int status)
{
    write_formula(stream, cut(text));
    // Only a status of exactly 0 brings the mark; any other value counts as fulfilled. The text is
    // taken literally, not as a format.
    if (stream && status == 0) write_violation_mark(stream);
}

void Oli_Printf_Line(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Oli_Format_Text(format, ap);
    va_end(ap);
    write_line(stream, text);
}

void Oli_Printf_Line_Forced(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Oli_Format_Text(format, ap);
    va_end(ap);
    // The switch is turned on for this one line and then restored, so a caller's setting survives.
    const int before = line_output;
    line_output = 1;
    write_line(stream, text);
    line_output = before;
}

void Oli_Printf_Title_Line(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Oli_Format_Text(format, ap);
    va_end(ap);
    if (!stream) return;
    if (Oli_Get_Format_Level() >= para_level) {
        write_paragraph(stream, 5, text);
        return;
    }
    Util_Fprintf(stream, "#SHOWTABLE\n 1 0 0\n");
    Util_Fprintf(stream, " %s%s", text.c_str(), ends_with_newline(text) ? "" : "\n");
    Util_Fprintf(stream, " 0 0 0 0\n");
    OLI_setYPositionCM(stream, 1, -0.9);
}

void Oli_Write_Indented(FILE *stream, double position, const char *text)
{
    write_indented(stream, position, cut(text));
}

void Oli_Printf_Indented(FILE *stream, double position, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Oli_Format_Text(format, ap);
    va_end(ap);
    write_indented(stream, position, text);
}

void Oli_Set_Version_Reader(Oli_Version_Reader reader) { version_reader = reader; }

void Oli_Write_Version_Line(FILE *stream, const char *folder)
{
    const char *version = version_reader && folder ? version_reader(folder) : nullptr;
    std::string text;
    if (version) {
        text = cut(version);
    } else if (folder && *folder) {
        std::string name(folder, strnlen(folder, 99));
        // toupper needs a value in the unsigned char range, and letters beyond ASCII may be
        // negative as char.
        for (char &c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        text = cut((name + " Version: ???").c_str());
    }
    if (text.empty()) return;
    const double left = Oli_Get_Left_Margin();
    // Sets the text against the right edge by counting 0.13333 per byte: 16 characters take 2.13,
    // so the line starts 1.13 before the end of the text width.
    Oli_Set_Left_Margin(stream,
                        left + Oli_Get_Text_Width() + 1.0 - 0.13333 * static_cast<double>(text.size()));
    Oli_Printf_Line(stream, "%s", text.c_str());
    Oli_Set_Left_Margin(stream, left);
}

int Oli_Write_Check_Line(FILE *stream, const char *prefix, double value, const char *relation, double limit,
                         int decimals, const char *suffix, const char *fulfilled, const char *violated)
{
    bool known;
    const int holds = relation_holds(value, relation, limit, decimals, &known);
    const char *bold = holds ? "" : "╬b";
    // The sign printed is the actual relation, not the required one. Value 3.2 with "<=" and limit
    // 2.5 prints "3.2 > 2.5" in bold with the violated text, and returns 0. An unknown relation is
    // treated as violated too.
    const std::string cmp = comparison(value, Oli_Relation_Char(value, limit, decimals), limit, decimals);
    const char *verdict = holds ? fulfilled : violated;
    char line[256];
    snprintf(line, sizeof line, "%s %s%s╬r %s %s%s", prefix ? prefix : "", bold, cmp.c_str(),
             suffix ? suffix : "", bold, verdict ? verdict : "");
    Oli_Printf_Formula(stream, "%s", line);
    // Without a violated text there is no margin mark, although the numbers are still bold.
    if (!holds && violated && stream) write_violation_mark(stream);
    return holds;
}

char *Oli_Format_Check(const char *name, double value, const char *relation, double limit, int decimals,
                       char *out)
{
    if (!out) return out;
    bool known;
    const int holds = relation_holds(value, relation, limit, decimals, &known);
    std::string text = comparison(value, Oli_Relation_Char(value, limit, decimals), limit, decimals);
    // Here an unknown relation adds nothing; only a check that really failed gets the name and the
    // limit appended.
    if (known && !holds) {
        char tail[256];
        snprintf(tail, sizeof tail, "  ê  %s = %.*f", name ? name : "", decimals, limit);
        text += tail;
    }
    // The caller's buffer must hold 256 bytes.
    snprintf(out, 256, "%s", text.c_str());
    return out;
}

const char *Oli_Format_Comparison(double a, double b, int decimals, double tolerance, int type,
                                  const char *name, const char *unit)
{
    // The result lives in this one buffer and is overwritten by the next call, so it must be used
    // or copied before then.
    static char buffer[256];
    const char c = Oli_Relation_Char_Tol(a, b, decimals, tolerance);
    if (unit)
        snprintf(buffer, sizeof buffer, "%.*f %s %c %.*f %s", decimals, a, unit, c, decimals, b, unit);
    else
        snprintf(buffer, sizeof buffer, "%.*f %c %.*f", decimals, a, c, decimals, b);
    if (!name) return buffer;
    const double d = rounded(a - b, decimals);
    bool add = false;
    double governing = a;
    // Types 2 and 3 append the larger number, type 4 and the default the smaller. With a = 3, b =
    // 5 and type 3, "x = 5.0" is added at one decimal. Numbers equal after rounding add nothing.
    switch (type) {
    case 2:
        add = d > 0;
        break;
    case 3:
        add = d < 0;
        governing = b;
        break;
    case 4:
        add = d > 0;
        governing = b;
        break;
    default:
        add = d < 0;
        break;
    }
    if (add) {
        const size_t used = strlen(buffer);
        snprintf(buffer + used, sizeof buffer - used, "  ê %s = %.*f %s", name, decimals, governing,
                 unit ? unit : "");
    }
    return buffer;
}

char Oli_Relation_Char(double a, double b, int decimals)
{
    // Equality is judged on the rounded difference: with two decimals 1.004 against 1.00 gives
    // '=', and 1.006 gives '>'.
    if (rounded(fabs(a - b), decimals) == 0) return '=';
    if (rounded(a - b, decimals) > 0) return '>';
    return '<';
}

char Oli_Relation_Char_Tol(double a, double b, int decimals, double tolerance)
{
    const char c = Oli_Relation_Char(a, b, decimals);
    if (c != '<') return c;
    // Only a shortfall is softened. With two decimals and tolerance 0.05, 1.00 against 1.04 gives
    // the special sign, while 1.00 against 1.10 stays '<'.
    if (rounded(fabs(a - b) - tolerance, decimals) <= 0) return '\xF7';
    return '<';
}

int Oli_Trimmed_Length(const char *text)
{
    if (!text) return 0;
    // Only blanks are dropped, not tabs or newlines; a text of blanks alone has length 0.
    int n = static_cast<int>(strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}
