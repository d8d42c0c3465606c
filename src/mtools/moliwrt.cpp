// Report headings and bookmarks of the output-list writer.
#include "mtools/moliwrt.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>

#include "mtools/mavo.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "output/textfmt.h"
#include "platform/quorgrft.h"

namespace {
const int max_levels = 6;
// Counts bytes, not characters; cut applies it to the formatted text and again once a number has
// been put in front.
const size_t max_text = 255;

// Index 0 of the arrays is level 1.
struct Oli_Heading_State_Rec {
    int counters[max_levels];
    int styles[max_levels];
    double widths[max_levels];
    // May hold 0 or less after Reset_Headings; effective_levels_in_use reads that as 1.
    // count_heading raises it when a deeper heading arrives, and only a reset lowers it.
    int levels_in_use;
    int bookmark_depth;
    int bookmark_nesting_depth;
    // -1 while no nested bookmark has been written since the last reset.
    int last_bookmark_level;
    int numbers_off;
    int numbers_inline;
    int print_on;
    // Six counters of at most 11 characters, each with its point, need 72 bytes, so a full number
    // fits.
    char last_number[100];
};

Oli_Heading_State_Rec oli_heading_state = {{0, 0, 0, 0, 0, 0},
                                           {1, 1, 1, 1, 1, 1},
                                           {0.28, 0.28, 0.28, 0.28, 0.28, 0.28},
                                           3,
                                           2,
                                           3,
                                           -1,
                                           0,
                                           0,
                                           1,
                                           "???"};

double style_width(int style) { return style == 1 ? 0.28 : 0.48; }

// The widths are derived from the styles, so this has to run after each change of styles;
// otherwise the number column keeps its old width.
void widths_from_styles()
{
    for (int i = 0; i < max_levels; ++i)
        oli_heading_state.widths[i] = style_width(oli_heading_state.styles[i]);
}

int effective_levels_in_use()
{
    return oli_heading_state.levels_in_use <= 0 ? 1 : oli_heading_state.levels_in_use;
}

// Width of the number column: every heading's text starts at this tab.
double number_column_width()
{
    int k = effective_levels_in_use();
    if (k > max_levels) k = max_levels;
    double w = 0;
    for (int i = 0; i < k; ++i) w += oli_heading_state.widths[i];
    // The extra gap depends on the number of levels. Three levels of 0.28 give 0.84 + 0.3 = 1.14;
    // one level of 0.48 gives 0.48 + 0.35 = 0.83.
    return w + (k == 3 ? 0.3 : (k == 4 ? 0.2 : 0.35));
}

int clamp_level(int level) { return level < 1 ? 1 : (level > max_levels ? max_levels : level); }

std::string cut(std::string s)
{
    if (s.size() > max_text) s.resize(max_text);
    return s;
}

// The heading's text, at most max_text characters long.
std::string format_text(const char *format, va_list ap)
{
    std::string text;
    if (!format) return text;
    (void)Util_Vformat_Append(text, format, ap); // a format it cannot print keeps what came before
    return cut(std::move(text));
}

// Common start of both forms: count the heading; the level used.
int count_heading(int level)
{
    int l = level > max_levels ? max_levels : level;
    int in_use = effective_levels_in_use();
    // A deeper heading than planned widens the number column from here on; headings already
    // written keep their narrower one.
    oli_heading_state.levels_in_use = in_use > l ? in_use : l;
    oli_heading_state.counters[l - 1] += 1;
    // Deeper levels start again below the new heading: with counters 2, 1, 3 a level 2 heading
    // gives 2, 2, 0, and the next level 3 heading is 2.2.1.
    for (int i = l; i < max_levels; ++i) oli_heading_state.counters[i] = 0;
    return l;
}

// With counters 2 and 1 and l = 2 this returns "2.1.". It is also the one place that updates
// last_number, so a form that needs no joined number still has to call it.
std::string number_text(int l)
{
    // "%d." for each level, without the library's formatter.
    std::string number;
    for (int i = 0; i < l; ++i) {
        char part[16];
        // The limit of one byte less than the array keeps room for the point; an int takes at most
        // 11 characters.
        char *end = std::to_chars(part, part + sizeof part - 1, oli_heading_state.counters[i]).ptr;
        *end++ = '.';
        number.append(part, static_cast<size_t>(end - part));
    }
    // Kept as the last number, cut to fit as snprintf cuts.
    char *last = oli_heading_state.last_number;
    const size_t n = std::min(number.size(), sizeof oli_heading_state.last_number - 1);
    std::memcpy(last, number.data(), n);
    last[n] = '\0';
    return number;
}

// Expects a level from 0 to 6, already limited by the callers. Level 0 is written directly and
// returns, so it changes no counter and enters no bookmark, whatever enter_bookmark and kind say.
void write_heading(FILE *stream, int level, const std::string &text, int enter_bookmark, int kind)
{
    if (level == 0) {
        int remembered = Doc_Get_Para_Format();
        OLI_setYPositionCM(stream, 1, 0.114f);
        if (remembered == 4)
            Doc_Printf(stream, "╬H%s╬r\n", text.c_str());
        else {
            Doc_Set_Para_Format(4);
            Doc_Printf(stream, "╬H%s╬r\n", text.c_str());
            // The caller's paragraph format is put back, so that an unnumbered heading does not
            // change the format of the text after it.
            Doc_Set_Para_Format(remembered);
        }
        Doc_End_Paragraph(stream);
        return;
    }
    if (Oli_Get_Format_Level() > 334)
        Oli_Write_Heading_Para(stream, level, text.c_str(), enter_bookmark, kind);
    else
        Oli_Write_Heading_Graphic(stream, level, text.c_str(), enter_bookmark, kind);
    if (level == 1) OLI_setYPositionCM(stream, 1, -0.19f);
}

void heading_nested(FILE *stream, int level, const std::string &text)
{
    if (!stream || level < 0) return;
    if (level > max_levels) level = max_levels;
    // Nesting ends one level above the bookmark depth, or earlier at the nesting depth. Depth 6
    // with nesting depth 1 gives a limit of 1: only level 1 nests, and levels 2 to 6 are entered
    // with kind 0.
    int limit = oli_heading_state.bookmark_depth - 1;
    if (oli_heading_state.bookmark_nesting_depth < limit) limit = oli_heading_state.bookmark_nesting_depth;
    int kind = 0;
    if (level >= 1 && level <= limit) {
        int last = oli_heading_state.last_bookmark_level;
        // A heading closes its own level and the deeper ones before it is entered: after level 3,
        // a level 2 heading closes 3 - 2 + 1 = 2. A deeper heading closes none, and neither does
        // the first one, where last is -1.
        int closes = last == level ? 1 : (last > level ? last - level + 1 : 0);
        for (int i = 0; i < closes; ++i) OLI_setBookmark(stream, 17, nullptr);
        oli_heading_state.last_bookmark_level = level;
        kind = 16;
    }
    write_heading(stream, level, text, 1, kind);
}
} // namespace

void Oli_Printf_Heading(FILE *stream, int level, const char *format, ...)
{
    if (!stream || level < 0) return;
    va_list ap;
    va_start(ap, format);
    std::string text = format_text(format, ap);
    va_end(ap);
    heading_nested(stream, level, text);
}

void Oli_Printf_Heading_Bookmark(FILE *stream, int level, int kind, const char *format, ...)
{
    if (!stream || level < 0) return;
    va_list ap;
    va_start(ap, format);
    std::string text = format_text(format, ap);
    va_end(ap);
    // The caller's kind goes straight through, so last_bookmark_level is not touched and the
    // nesting of later headings does not take this bookmark into account.
    write_heading(stream, level > max_levels ? max_levels : level, text, 1, kind);
}

void Oli_Printf_Heading_No_Bookmark(FILE *stream, int level, const char *format, ...)
{
    if (!stream || level < 0) return;
    va_list ap;
    va_start(ap, format);
    std::string text = format_text(format, ap);
    va_end(ap);
    // Only the bookmark is left out; a level of 1 or more is still counted and numbered.
    write_heading(stream, level > max_levels ? max_levels : level, text, 0, 0);
}

void Oli_Printf_Heading_Silent(FILE *stream, int level, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = format_text(format, ap);
    va_end(ap);
    // The paragraph form tests this flag after it has counted the heading and entered its
    // bookmark. It must be set again afterwards, since it is shared by all later headings.
    oli_heading_state.print_on = 0;
    heading_nested(stream, level, text);
    oli_heading_state.print_on = 1;
}

void Oli_Close_Bookmarks(FILE *stream)
{
    if (!stream) return;
    // With last_bookmark_level at -1 the loop does not run, so nothing is closed when no heading
    // was nested.
    for (int i = 0; i < oli_heading_state.last_bookmark_level; ++i) OLI_setBookmark(stream, 17, nullptr);
}

// Leaves both bookmark depths, print_on and last_number as they are; a caller that needs other
// depths sets them separately, as Doc_Open_Output does after this call.
void Reset_Headings(int levels, int style, int flags)
{
    for (int i = 0; i < max_levels; ++i) {
        oli_heading_state.counters[i] = 0;
        oli_heading_state.styles[i] = style;
    }
    widths_from_styles();
    oli_heading_state.levels_in_use = levels < max_levels ? levels : max_levels;
    oli_heading_state.last_bookmark_level = -1;
    // Flags 1 gives inline numbers; flags 3 sets both switches, and then numbers_off wins, because
    // both output forms test it first.
    oli_heading_state.numbers_inline = flags & 1;
    oli_heading_state.numbers_off = (flags >> 1) & 1;
}

void Oli_Set_Bookmark_Depth(int n) { oli_heading_state.bookmark_depth = n; }
void Oli_Set_Bookmark_Nesting_Depth(int n) { oli_heading_state.bookmark_nesting_depth = n; }
int Oli_Get_Heading_Number(int level) { return oli_heading_state.counters[clamp_level(level) - 1]; }
// Sets the count already reached, not the next number: after a 4 the next heading of this level is
// number 5. Deeper counters are kept until that heading clears them.
void Oli_Set_Heading_Number(int level, int n) { oli_heading_state.counters[clamp_level(level) - 1] = n; }
// Unlike count_heading, this neither clears the deeper counters nor raises the levels in use.
void Oli_Step_Heading_Number(int level) { oli_heading_state.counters[clamp_level(level) - 1] += 1; }

void Oli_Set_Heading_Styles(const int *styles)
{
    // The array must hold one entry for each level in use. With none in use nothing is read from
    // it, and the old styles stay.
    int n = oli_heading_state.levels_in_use > max_levels ? max_levels : oli_heading_state.levels_in_use;
    if (styles)
        for (int i = 0; i < n; ++i) oli_heading_state.styles[i] = styles[i];
    widths_from_styles();
}

void Oli_Heading_Numbers_Off() { oli_heading_state.numbers_off = 1; }
void Oli_Heading_Numbers_On() { oli_heading_state.numbers_off = 0; }

const char *Oli_Get_Last_Heading_Number()
{
    return oli_heading_state.numbers_off ? nullptr : oli_heading_state.last_number;
}

void Oli_Write_Heading_Para(FILE *stream, int level, const char *text, int enter_bookmark, int kind)
{
    if (level < 1) return;
    // Counting comes before the stream and print_on tests, so a heading that prints nothing still
    // advances the numbering.
    int l = count_heading(level);
    if (!stream) return;
    const std::string t = text ? text : "";
    const int format_code = l == 1 ? 5 : 4;
    const char *line_format = l == 1 ? "%s\n" : "╬H%s╬r\n";
    if (oli_heading_state.print_on) {
        Oli_Store_Margins(stream, 0.0, oli_margins.right);
        OLI_setYPositionCM(stream, 1, 0.254f);
        OLI_reserveSpaceCM(stream, 3.0f);
    }
    std::string line, bookmark;
    double column = 0;
    bool tab = false;
    if (oli_heading_state.numbers_off) {
        line = bookmark = cut(t);
    } else {
        std::string number = number_text(l);
        tab = !oli_heading_state.numbers_inline;
        line = cut("\xCE@" + number + (tab ? "╬t" : " ") + t);
        // The bookmark always joins number and text by a blank, since the tab mark serves only the
        // printed line.
        bookmark = cut("\xCE@" + number + " " + t);
        // Read after count_heading, so the column already includes a level that this heading has
        // just brought into use.
        if (tab) column = number_column_width();
    }
    if (enter_bookmark && l <= oli_heading_state.bookmark_depth)
        OLI_setBookmark(stream, kind, bookmark.c_str());
    // A silent heading ends here, with its number and bookmark done and the paragraph format, tabs
    // and margins untouched.
    if (!oli_heading_state.print_on) return;
    Doc_Set_Para_Format(format_code);
    if (tab) Doc_Set_Tabs(17, nullptr, &column, 1);
    // The heading is passed as an argument, so a percent sign in it is printed as it stands.
    Doc_Printf(stream, line_format, line.c_str());
    if (l == 1) {
        Doc_Add_Space(0.1);
        Doc_End_Paragraph(stream);
        OLI_setYPositionCM(stream, 1, 0.1f);
    } else {
        Doc_End_Paragraph(stream);
    }
    // The text below a tab-numbered heading starts under the heading's text.
    Oli_Store_Margins(stream, column, oli_margins.right);
}

void Oli_Write_Heading_Graphic(FILE *stream, int level, const char *text, int enter_bookmark, int kind)
{
    if (level < 1) return;
    int l = count_heading(level);
    if (!stream) return;
    const std::string t = text ? text : "";
    const int font = l == 1 ? 5 : 4;
    const double y = l == 1 ? 0.2 : 0.1;
    const double height = l == 1 ? 0.8 : 0.7;
    const bool overprint = l == 2 || l == 3;

    Oli_Store_Margins(stream, 0.0, oli_margins.right);
    OLI_reserveSpaceCM(stream, 3.0f);
    Util_Fprintf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Util_Fprintf(stream, "%d\n", -1);
    Util_Fprintf(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Util_Fprintf(stream, " 7 %d\n", font);
    auto text_record = [&](double x, const std::string &s) {
        std::string c = cut(s);
        Util_Fprintf(stream, " 2 %lf %lf «%s»\n", x, y, c.c_str());
        // Levels 2 and 3 are drawn four times, shifted by 0.01 in x and y, which thickens the
        // strokes.
        if (overprint) {
            Util_Fprintf(stream, " 2 %lf %lf «%s»\n", x + 0.01, y, c.c_str());
            Util_Fprintf(stream, " 2 %lf %lf «%s»\n", x, y + 0.01, c.c_str());
            Util_Fprintf(stream, " 2 %lf %lf «%s»\n", x + 0.01, y + 0.01, c.c_str());
        }
    };
    // This becomes the bookmark text. Only the inline form puts the number into it; with a number
    // column the bookmark holds the text alone.
    std::string written = t;
    bool tab = false;
    double column = number_column_width();
    if (oli_heading_state.numbers_off) {
        text_record(0.0, t);
    } else if (oli_heading_state.numbers_inline) {
        written = number_text(l) + " " + t;
        text_record(0.0, written);
    } else {
        tab = true;
        // Called only to update last_number; the parts are drawn one by one below.
        number_text(l);
        char part[16];
        for (int k = 1; k <= l; ++k) {
            snprintf(part, sizeof part, "%d.", oli_heading_state.counters[k - 1]);
            // Each part gets its own place in the column: with all widths 0.28, "2.1.3." is drawn
            // as "2." at 0, "1." at 0.28 and "3." at 0.56.
            text_record((k - 1) * oli_heading_state.widths[k - 1], part);
        }
        text_record(column, t);
    }
    Util_Fprintf(stream, " -1\n");
    if (enter_bookmark && l <= oli_heading_state.bookmark_depth) {
        OLI_setBookmark(stream, kind, cut(written).c_str());
        OLI_setBookmark(stream, 15, "");
    }
    OLI_setYPositionCM(stream, 1, -0.6f);
    // Text below the heading lines up with the heading's text when there is a number column, and
    // otherwise starts at the left edge.
    Oli_Store_Margins(stream, tab ? column : 0.0, oli_margins.right);
}
