// Abbreviation and literature lists of the output-list writer.
#include "mtools/moliabbr.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/moliline.h"
#include "mtools/molilist.h"
#include "mtools/molipage.h"
#include "output/olidoc.h"
#include "platform/quorgrft.h"

namespace {
const size_t max_abbreviations = 75;
const size_t max_references = 20;
// Stands between key and description in every stored line, and Oli_Write_Abbreviations searches
// for it to take the line apart again, so both sides must use this one constant.
const char separator[] = "╬r - ";

struct Abbreviation_Rec {
    std::string key;         // at most 25 characters
    std::string description; // at most 200 characters
    std::string line;        // at most 235 characters
};

// Only count says which entries are live. Clearing, dropping and going back to the mark change
// count and leave the vector alone, so it can hold more than count entries until the next add
// trims it.
struct Abbreviation_List_Rec {
    std::vector<Abbreviation_Rec> entries; // the first count are in use
    int count = 0;
    int mark = 0;
};
Abbreviation_List_Rec oli_abbreviations;
std::vector<std::string> oli_references;

std::string cut(const std::string &s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// A text already formatted, to stand verbatim inside a format.
std::string escaped(const std::string &s)
{
    // Doubles each percent sign: "5%" becomes "5%%", which vsnprintf turns back into "5%".
    std::string out;
    for (char c : s) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

std::string format1(const char *format, int n)
{
    char buf[256];
    // Leaves an empty string as the result when format is null. Longer results are cut to 255
    // characters.
    snprintf(buf, sizeof buf, "%s", "");
    if (format) snprintf(buf, sizeof buf, format, n);
    return buf;
}

// Adds an entry: key and description as stored, the two formats of the line.
void add_entry(const std::string &key, const std::string &description, const std::string &key_format,
               const std::string &description_format, va_list ap)
{
    Abbreviation_List_Rec &a = oli_abbreviations;
    // The key is cut before the comparison, so keys that agree in their first 25 characters count
    // as the same and the first entry stays. The key compared is the text passed in, not its
    // formatted form in the line.
    const std::string k = cut(key, 25);
    for (int i = 0; i < a.count; ++i)
        if (a.entries[static_cast<size_t>(i)].key == k) return;
    if (static_cast<size_t>(a.count) >= max_abbreviations) return;
    const std::string format = key_format + separator + description_format + "╬r";
    char line[236];
    // Cuts the finished line to 235 characters. The arguments run through the key format first and
    // then the description format, and ap is used up afterwards.
    vsnprintf(line, sizeof line, format.c_str(), ap);
    // Discards leftovers beyond count, so that the new entry lands at index count.
    a.entries.resize(static_cast<size_t>(a.count));
    a.entries.push_back({k, cut(description, 200), line});
    a.count += 1;
}

void add(const std::string &key, const std::string &description, const std::string &key_format,
         const std::string &description_format, ...)
{
    va_list ap;
    va_start(ap, description_format);
    add_entry(key, description, key_format, description_format, ap);
    va_end(ap);
}
} // namespace

void Oli_Clear_Abbreviations() { oli_abbreviations.count = 0; }

void Oli_Add_Abbreviation(const char *key, const char *description, ...)
{
    const std::string k = key ? key : "", d = description ? description : "";
    va_list ap;
    va_start(ap, description);
    add_entry(k, d, k, d, ap);
    va_end(ap);
}

void Oli_Add_Abbreviation_Int(const char *key_format, const char *description, int n)
{
    const std::string key = format1(key_format, n), d = description ? description : "";
    // The key already contains n and is escaped to pass through unchanged, which leaves n for the
    // description. With "M%d", "Moment %d" and 3, the key is "M3" and the description prints as
    // "Moment 3".
    add(key, d, escaped(key), d, n);
}

void Oli_Add_Abbreviation_Reference(const char *key_format, const char *description_format,
                                    const char *reference)
{
    const std::string key = key_format ? key_format : "";
    // The reference is registered before add looks for duplicates, so it enters the literature
    // list even when the abbreviation is then rejected. Its number fills the integer conversion of
    // the description; with a full list that number is 0.
    const std::string description = format1(description_format, Oli_Add_Reference(reference));
    // The key serves as a format without arguments here, so a literal percent sign in it has to be
    // passed doubled.
    add(key, description, key, escaped(description));
}

void Oli_Add_Abbreviation_Int_Reference(const char *key_format, const char *description_format, int n,
                                        const char *reference)
{
    const std::string key = format1(key_format, n);
    const std::string description = format1(description_format, Oli_Add_Reference(reference));
    add(key, description, escaped(key), escaped(description));
}

int Oli_Count_Abbreviations() { return oli_abbreviations.count; }
void Oli_Mark_Abbreviations() { oli_abbreviations.mark = oli_abbreviations.count; }

void Oli_Back_To_Abbreviation_Mark()
{
    // Entries added after a clear or drop may have left the vector shorter than the mark. With a
    // mark of 10 and 4 entries stored, count becomes 4, which keeps the writers' indexing inside
    // the vector.
    oli_abbreviations.count =
        std::min(oli_abbreviations.mark, static_cast<int>(oli_abbreviations.entries.size()));
}

void Oli_Drop_Abbreviations(int n) { oli_abbreviations.count = std::max(oli_abbreviations.count - n, 0); }

void Oli_Write_Abbreviations_Inline(FILE *stream)
{
    const Abbreviation_List_Rec &a = oli_abbreviations;
    if (!stream || a.count <= 0) return;
    const double width = Oli_Get_Text_Width();
    // Scales a full row of 160 characters down to the share of the width right of the margin:
    // width 16 and margin 2 give 140. Without a positive width the full 160 apply, which also
    // avoids the division by zero.
    const double limit = width > 0 ? std::round((width - Oli_Get_Left_Margin()) * 160.0 / width) : 160.0;
    std::vector<std::string> rows(1);
    double running = 0;
    for (int i = 0; i < a.count; ++i) {
        const std::string &line = a.entries[static_cast<size_t>(i)].line;
        const double length = static_cast<double>(line.size()) + 4;
        // An entry is never split between rows; one that would pass the limit starts a new row.
        if (running + length > limit) {
            rows.emplace_back();
            running = 0;
        }
        running += length;
        rows.back() = cut(rows.back() + line + "     ", 160);
    }
    std::string &last = rows.back();
    // Shortens the blanks that follow the final entry. The size test keeps the unsigned
    // subtraction from wrapping.
    last.resize(last.size() > 3 ? last.size() - 3 : 0);
    last = cut(last, 159);
    OLI_setYPositionCM(stream, 1, 0.1);
    // Rows go through "%s" because their text is already formatted and may contain percent signs.
    for (const std::string &row : rows) Oli_Printf_Line(stream, "%s", row.c_str());
    OLI_setYPositionCM(stream, 1, 0.4);
}

void Oli_Write_Abbreviations(FILE *stream)
{
    const Abbreviation_List_Rec &a = oli_abbreviations;
    if (!stream || a.count <= 0) return;
    OLI_setYPositionCM(stream, 1, 0.1);
    Oli_Set_List_Format(3);
    // The key column is sized from the stored keys, before any cell is written, with one extra for
    // spacing.
    int widest = 0;
    for (int i = 0; i < a.count; ++i)
        widest = std::max(widest, MT_String_Length(a.entries[static_cast<size_t>(i)].key.c_str()));
    Oli_Begin_List_2(0, widest + 1);
    for (int i = 0; i < a.count; ++i) {
        // The cells come from the printed line, so that a description that
        // takes arguments shows their values.
        const std::string &line = a.entries[static_cast<size_t>(i)].line;
        const size_t at = line.find(separator);
        // Fallback when the separator is not found, for instance because the line was cut before
        // it: the stored key and the whole line.
        std::string key = a.entries[static_cast<size_t>(i)].key, description = line;
        if (at != std::string::npos) {
            // The search stops in front of the separator, whose first two characters belong to the
            // key cell, so they are put back. The description still has its own from add_entry.
            key = line.substr(0, at) + "╬r";
            description = line.substr(at + strlen(separator));
        }
        Oli_Printf_List_Cell(stream, "%s", key.c_str());
        Oli_Printf_List_Cell(stream, "%s", description.c_str());
    }
    Oli_End_List(stream);
}

void Oli_Clear_References() { oli_references.clear(); }

int Oli_Add_Reference(const char *text)
{
    // Cut before the comparison, so texts equal in their first 200 characters share one number.
    // Null counts as an empty text and takes a number too.
    const std::string t = cut(text ? text : "", 200);
    for (size_t i = 0; i < oli_references.size(); ++i)
        if (oli_references[i] == t) return static_cast<int>(i) + 1;
    // A known text still gets its number when the list is full; only a new one returns 0.
    if (oli_references.size() >= max_references) return 0;
    oli_references.push_back(t);
    // Numbers are positions counted from 1, the same ones Oli_Write_References prints in brackets.
    // They hold until the list is cleared, while descriptions formatted earlier keep the old
    // number.
    return static_cast<int>(oli_references.size());
}

void Oli_Write_References(FILE *stream)
{
    if (!stream || oli_references.empty()) return;
    const int count = static_cast<int>(oli_references.size());
    // Reserves height for the entries plus three more lines before anything is written: 5
    // references give 8 * 0.286 = 2.288 cm.
    OLI_reserveSpaceCM(stream, (count + 3) * 0.286);
    Util_Fprintf(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Util_Fprintf(stream, "0 0 -1 -1\n");
    Util_Fprintf(stream, "#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.8);
    // Switched on for the reference table only and set back to 0 at the end, so later output does
    // not inherit it.
    OLI_setConvertionFlags(stream, 1);
    // The count announced here has to match the number of rows the loop writes.
    Util_Fprintf(stream, "#SHOWTABLE\n 0 0 %d\n", count);
    for (int i = 0; i < count; ++i)
        Util_Fprintf(stream, "  [%d] %s\n", i + 1, oli_references[static_cast<size_t>(i)].c_str());
    Util_Fprintf(stream, "0 0 -1 -1\n");
    Util_Fprintf(stream, "#END_OF_TEXT\n");
    OLI_setConvertionFlags(stream, 0);
}
