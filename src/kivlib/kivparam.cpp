// Parameter blocks: header and value set records and their text form.
#include "kivlib/kivparam.h"

#include "output/basepath.h"
#include "output/datafld.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Keeps parameter headers and value sets in memory and moves them to and from a self-describing
// text form. A value set is three arrays with their counts; Param_Resize_Values is where the
// arrays are sized, and copying, mapped setting and reading go through it first, so count and
// array agree even after a failed allocation. Param_Write_Values puts the counts ahead of the
// values, and Param_Read_Values uses them to stay in step with the stream. Comments travel as text
// blocks, quoted pieces between the two bytes defined here. Records must be initialised before
// first use, because setters release what they hold.
constexpr int QUOTE_OPEN = 0xAE;
constexpr int QUOTE_CLOSE = 0xAF;
const char EMPTY_TEXT[] = "";
// No block of the family holds more values of a kind; a larger count is a
// damaged file, not a reason to allocate gigabytes.
constexpr int PARAM_MAX_COUNT = 1000000;

char *Copy_Text(const char *text) { return Util_Strdup(__FILE__, __LINE__, "param text", text); }

void Free_Text(char **text)
{
    Util_Free(__FILE__, __LINE__, "param text", *text);
    *text = nullptr;
}

// Resizes one array to n entries of size bytes, new entries zeroed; 0 when
// the allocation fails (the array is then unchanged).
[[nodiscard]] int Resize_Array(void **array, int old_n, int n, size_t size)
{
    if (n == old_n) return 1;
    // Zero entries are freed here rather than passed to realloc, where a null result could not be
    // told from a failed allocation.
    if (n == 0) {
        Util_Free(__FILE__, __LINE__, "param values", *array);
        *array = nullptr;
        return 1;
    }
    void *p = Util_Realloc(__FILE__, __LINE__, "param values", *array, static_cast<size_t>(n) * size);
    if (p == nullptr) return 0;
    // Growing clears the new tail: from 3 to 6 four-byte integers, bytes 12 to 23 are zeroed. Text
    // slots thus start as null, which a later Free_Text on the slot depends on.
    if (n > old_n)
        memset(static_cast<char *>(p) + static_cast<size_t>(old_n) * size, 0,
               static_cast<size_t>(n - old_n) * size);
    *array = p;
    return 1;
}

bool Is_Skipped(int c) { return c == ' ' || c == '\t' || c == '\n'; }

int Written(int result) { return result < 0 ? 0 : 1; }

} // namespace

// ---------------------------------------------------------------------------
// Text blocks

int Text_Block_Read_Chunk(FILE *stream, char *buffer)
{
    if (!stream || !buffer) return -1;
    buffer[0] = '\0';
    int c;
    do c = fgetc(stream);
    while (Is_Skipped(c));
    // The offending character is already consumed at this point and is not put back; -1 sets this
    // case apart from an empty piece, which gives 0.
    if (c != QUOTE_OPEN) return -1;
    int n = 0;
    while (n < 255) {
        c = fgetc(stream);
        if (c == EOF || c == QUOTE_CLOSE) break;
        buffer[n++] = static_cast<char>(c);
    }
    // A piece of exactly 255 characters leaves the loop with its closing quote still unread, so it
    // is taken here; another byte is pushed back for the next read.
    if (n == 255) {
        c = fgetc(stream);
        if (c != QUOTE_CLOSE && c != EOF) ungetc(c, stream);
    }
    buffer[n] = '\0';
    return n;
}

void Text_Block_Write(FILE *stream, const char *text)
{
    if (!stream) return;
    size_t len = text ? strlen(text) : 0;
    fprintf(stream, "TXB%d\n", static_cast<int>(len));
    // A text of 250 characters becomes pieces of 100, 100 and 50. Line feeds travel as 0x01 so
    // that a piece stays on one line, which means a 0x01 already in the text reads back as a line
    // feed.
    for (size_t at = 0; at < len; at += 100) {
        fputc(QUOTE_OPEN, stream);
        for (size_t i = at; i < len && i < at + 100; ++i) fputc(text[i] == '\n' ? 0x01 : text[i], stream);
        fputc(QUOTE_CLOSE, stream);
        fputc('\n', stream);
    }
}

char *Text_Block_Read(FILE *stream)
{
    if (!stream) return nullptr;
    int c;
    do c = fgetc(stream);
    while (c == ' ' || c == '\n' || c == '\r');
    int length = 0;
    // The T is already read, so the scan goes on with XB. Length 0 gives null as a missing block
    // does, so callers cannot tell an empty text from none.
    if (c != 'T' || fscanf(stream, "XB%d", &length) != 1 || length <= 0) return nullptr;
    // Zeroed memory with one spare byte keeps the text terminated even when fewer characters
    // arrive than announced.
    char *text = static_cast<char *>(calloc(static_cast<size_t>(length) + 1, 1));
    if (!text) return nullptr;
    // used counts copied characters and remaining the announced ones not yet read: for 250 it
    // falls to 150, 50 and 0, which ends the loop. The limit on rounds stops a file of endless
    // empty pieces.
    int used = 0, remaining = length;
    for (int k = 0; k < 100000; ++k) {
        char chunk[256];
        int n = Text_Block_Read_Chunk(stream, chunk);
        if (n < 0) break;
        // Chunks beyond the announced length are cut: the text never grows
        // past the buffer it was given.
        int take = std::min(n, length - used);
        for (int i = 0; i < take; ++i) text[used + i] = chunk[i] == 0x01 ? '\n' : chunk[i];
        used += take;
        int before = remaining;
        remaining -= n;
        if (n == before || remaining <= 0) break;
    }
    return text;
}

// ---------------------------------------------------------------------------
// Header

int Param_Init_Header(Param_Header *header)
{
    if (header == nullptr) return 0;
    *header = Param_Header{};
    return 1;
}

int Param_Set_Header(int type, int number, int id, const char *name, Param_Header *header)
{
    if (header == nullptr) return 0;
    header->type = type;
    header->number = number;
    header->id = id;
    // Releases the old name, so the header must be zeroed or initialised beforehand; a stray
    // pointer would be freed. The comment is left alone.
    Free_Text(&header->name);
    if (name == nullptr) return 1;
    header->name = Copy_Text(name);
    return header->name ? 1 : 0;
}

int Param_Set_Comment(char *text, Param_Header *header)
{
    if (header == nullptr) return 1;
    Free_Text(&header->comment);
    header->comment = text;
    return 1;
}

void Param_Free_Header(Param_Header *header)
{
    if (header == nullptr) return;
    Free_Text(&header->name);
    Free_Text(&header->comment);
}

int Param_Write_Header(FILE *stream, const Param_Header *header)
{
    if (stream == nullptr || header == nullptr) return 0;
    const int has_comment = header->comment ? 1 : 0;
    // Type 2, number 1 and id 0 without a comment give 0x2 1, the quoted name, then 0 0. The last
    // number tells Param_Read_Header whether a text block follows.
    if (fprintf(stream, "0x%x %d ", static_cast<unsigned>(header->type), header->number) < 0) return 0;
    if (Util_Write_Quoted(stream, header->name) != 0) return 0;
    if (fprintf(stream, " %d %d\n", header->id, has_comment) < 0) return 0;
    if (has_comment) {
        Text_Block_Write(stream, header->comment);
        if (fprintf(stream, "#EOC\n") < 0) return 0;
    }
    return ferror(stream) ? 0 : 1;
}

int Param_Read_Header(FILE *stream, Param_Header *header)
{
    if (header == nullptr) return 0;
    (void)Param_Init_Header(header); // fails only for a null header
    if (stream == nullptr) return 0;
    int type = 0, number = 0;
    // The %i conversion accepts the hexadecimal form as well as plain decimal, and the leading
    // blank skips the empty line KXP_Write_Object puts before an object.
    if (fscanf(stream, " %i%d", &type, &number) != 2) return 0;
    header->type = type;
    header->number = number;
    char name[200];
    if (Util_Read_Delimited(stream, name, sizeof name, QUOTE_OPEN, QUOTE_CLOSE) < 0) return 0;
    int rest[2] = {0, 0};
    // A missing id or comment flag is not an error: both fall back to 0 and no comment is read.
    if (!Util_Read_Int_Line(stream, rest, 2)) rest[0] = rest[1] = 0;
    header->id = rest[0];
    header->name = Copy_Text(name);
    if (header->name == nullptr) return 0;
    if (rest[1] & 1) {
        header->comment = Text_Block_Read(stream);
        (void)Util_Seek_Keyword_Line(stream, "#EOC", 0); // a missing end leaves the stream at its end
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Value set

int Param_Init_Values(Param_Values *set)
{
    if (set == nullptr) return 0;
    *set = Param_Values{};
    return 1;
}

int Param_Resize_Values(Param_Values *set, int int_count, int double_count, int text_count)
{
    if (set == nullptr) return 0;
    int_count = std::max(int_count, 0);
    double_count = std::max(double_count, 0);
    text_count = std::max(text_count, 0);
    // Each count is stored right after its array, so a failure further down leaves the set
    // consistent, with the earlier arrays already resized. The untyped local is needed because
    // Resize_Array works on void pointers.
    void *p = set->ints;
    if (!Resize_Array(&p, set->int_count, int_count, sizeof(int))) return 0;
    set->ints = static_cast<int *>(p);
    set->int_count = int_count;
    p = set->doubles;
    if (!Resize_Array(&p, set->double_count, double_count, sizeof(double))) return 0;
    set->doubles = static_cast<double *>(p);
    set->double_count = double_count;
    if (text_count == set->text_count) return 1;
    // Texts beyond the new count go first; on a failed allocation the set
    // keeps its old size, with null entries for the freed texts.
    for (int i = text_count; i < set->text_count; ++i) Free_Text(&set->texts[i]);
    p = set->texts;
    if (!Resize_Array(&p, set->text_count, text_count, sizeof(char *))) return 0;
    set->texts = static_cast<char **>(p);
    set->text_count = text_count;
    return 1;
}

void Param_Free_Values(Param_Values *set)
{
    if (set == nullptr) return;
    (void)Param_Resize_Values(set, 0, 0, 0); // shrinking to nothing allocates nothing
}

void Param_Clear_Values(Param_Values *set)
{
    if (set == nullptr) return;
    for (int i = 0; i < set->int_count && set->ints; ++i) set->ints[i] = 0;
    for (int i = 0; i < set->double_count && set->doubles; ++i) set->doubles[i] = 0.0;
    for (int i = 0; i < set->text_count && set->texts; ++i) Free_Text(&set->texts[i]);
}

int Param_Has_Values(const Param_Values *set)
{
    if (set == nullptr) return 0;
    for (int i = 0; i < set->int_count && set->ints; ++i)
        if (set->ints[i] != 0) return 1;
    for (int i = 0; i < set->double_count && set->doubles; ++i)
        if (set->doubles[i] != 0.0) return 1;
    for (int i = 0; i < set->text_count && set->texts; ++i)
        if (set->texts[i]) return 1;
    return 0;
}

int Param_Copy_Values(Param_Values *target, const Param_Values *source)
{
    if (target == nullptr) return 0;
    if (source == nullptr) return Param_Resize_Values(target, 0, 0, 0);
    // Copying a set onto itself would free the texts it is about to read.
    if (target == source) return 1;
    if (!Param_Resize_Values(target, source->int_count, source->double_count, source->text_count)) return 0;
    if (source->int_count > 0) memcpy(target->ints, source->ints, sizeof(int) * source->int_count);
    if (source->double_count > 0)
        memcpy(target->doubles, source->doubles, sizeof(double) * source->double_count);
    int ok = 1;
    for (int i = 0; i < source->text_count; ++i) {
        Free_Text(&target->texts[i]);
        if (source->texts[i] == nullptr) continue;
        target->texts[i] = Copy_Text(source->texts[i]);
        // The loop goes on after a failed copy, so the remaining entries are still copied and the
        // failed one is null.
        if (target->texts[i] == nullptr) ok = 0;
    }
    return ok;
}

int Param_Get_Int(const Param_Values *set, int index)
{
    if (set == nullptr || set->ints == nullptr || index < 0 || index >= set->int_count) return 0;
    return set->ints[index];
}

double Param_Get_Double(const Param_Values *set, int index)
{
    if (set == nullptr || set->doubles == nullptr || index < 0 || index >= set->double_count) return 0.0;
    return set->doubles[index];
}

const char *Param_Get_String(const Param_Values *set, int index)
{
    if (set == nullptr || set->texts == nullptr || index < 0 || index >= set->text_count) return EMPTY_TEXT;
    return set->texts[index];
}

int Param_Get_Values(const Param_Values *set, int *ints, const int *int_defaults, int int_count,
                     double *doubles, const double *double_defaults, int double_count, const char **texts,
                     const char *const *text_defaults, int text_count)
{
    if (set == nullptr) return 0;
    // Defaults apply just to indexes past the end of the set: with 5 stored numbers and 8 asked
    // for, entries 5 to 7 take the default or 0. A stored null text is handed on as null. Texts
    // are the set's own pointers, valid while the set keeps them.
    for (int i = 0; ints && i < int_count; ++i)
        ints[i] = i < set->int_count ? set->ints[i] : int_defaults ? int_defaults[i] : 0;
    for (int i = 0; doubles && i < double_count; ++i)
        doubles[i] = i < set->double_count ? set->doubles[i] : double_defaults ? double_defaults[i] : 0.0;
    for (int i = 0; texts && i < text_count; ++i)
        texts[i] = i < set->text_count ? set->texts[i] : text_defaults ? text_defaults[i] : EMPTY_TEXT;
    return 1;
}

namespace {

// The count a kind needs: the largest target index + 1, or the count itself.
int Needed(int count, const int *target_map)
{
    if (target_map == nullptr) return std::max(count, 0);
    int n = 0;
    // A target map of 0, 4, 2 needs 5 entries; a target of -1 adds nothing, since -1 + 1 is 0.
    for (int i = 0; i < count; ++i) n = std::max(n, target_map[i] + 1);
    return n;
}

struct Map_Entry {
    int source;
    int target;
};

Map_Entry Entry(int i, const int *source_map, const int *target_map)
{
    return {source_map ? source_map[i] : i, target_map ? target_map[i] : i};
}

} // namespace

int Param_Set_Values(Param_Values *set, const int *ints, const int *int_source_map, int int_count,
                     const int *int_target_map, const double *doubles, const int *double_source_map,
                     int double_count, const int *double_target_map, const char *const *texts,
                     const int *text_source_map, int text_count, const int *text_target_map)
{
    if (set == nullptr) return 0;
    // The set can grow here but not shrink, and a null source array leaves its kind untouched.
    const int ni = ints ? std::max(set->int_count, Needed(int_count, int_target_map)) : set->int_count;
    const int nd =
        doubles ? std::max(set->double_count, Needed(double_count, double_target_map)) : set->double_count;
    const int nt = texts ? std::max(set->text_count, Needed(text_count, text_target_map)) : set->text_count;
    if (!Param_Resize_Values(set, ni, nd, nt)) return 0;
    for (int i = 0; ints && i < int_count; ++i) {
        // Negative indexes on either side skip the pair: with source map 2, -1 and no target map,
        // entry 0 takes ints[2] and entry 1 keeps its value. Source indexes are not checked
        // upwards, so the caller's array must cover them.
        const Map_Entry e = Entry(i, int_source_map, int_target_map);
        if (e.source >= 0 && e.target >= 0) set->ints[e.target] = ints[e.source];
    }
    for (int i = 0; doubles && i < double_count; ++i) {
        const Map_Entry e = Entry(i, double_source_map, double_target_map);
        if (e.source >= 0 && e.target >= 0) set->doubles[e.target] = doubles[e.source];
    }
    for (int i = 0; texts && i < text_count; ++i) {
        const Map_Entry e = Entry(i, text_source_map, text_target_map);
        if (e.source < 0 || e.target < 0) continue;
        // Copied before the old entry is released, since the source may be that very entry, as
        // when a text from KXP_Get_Section_Data is set back.
        char *copy = texts[e.source] ? Copy_Text(texts[e.source]) : nullptr;
        if (texts[e.source] && copy == nullptr) return 0;
        Free_Text(&set->texts[e.target]);
        set->texts[e.target] = copy;
    }
    return 1;
}

int Param_Write_Values(FILE *stream, const Param_Values *set)
{
    if (stream == nullptr || set == nullptr) return 0;
    const int ni = set->ints ? set->int_count : 0;
    const int nd = set->doubles ? set->double_count : 0;
    const int nt = set->texts ? set->text_count : 0;
    if (fprintf(stream, "%d %d %d\n", ni, nd, nt) < 0) return 0;
    if (ni > 0) {
        for (int i = 0; i < ni; ++i)
            if (fprintf(stream, " %d", set->ints[i]) < 0) return 0;
        if (fputc('\n', stream) == EOF) return 0;
    }
    if (nd > 0) {
        // Six decimals keep seven significant digits: 0.123456789 goes out as 1.234568e-01, so a
        // round trip rounds.
        for (int i = 0; i < nd; ++i)
            if (fprintf(stream, " %.6e", set->doubles[i]) < 0) return 0;
        if (fputc('\n', stream) == EOF) return 0;
    }
    for (int i = 0; i < nt; ++i)
        if (Util_Write_Quoted(stream, set->texts[i]) != 0 || fputc('\n', stream) == EOF) return 0;
    return Written(ferror(stream) ? -1 : 0);
}

int Param_Read_Values(FILE *stream, int int_count, int double_count, int text_count, Param_Values *set,
                      int flags)
{
    if (set == nullptr) return 0;
    (void)Param_Init_Values(set); // fails only for a null set
    if (stream == nullptr) return 0;
    int given[3] = {int_count, double_count, text_count};
    int in_file[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (given[k] < 0) continue;
        if (Util_Read_Int(stream, &in_file[k]) != 0 || in_file[k] < 0 || in_file[k] > PARAM_MAX_COUNT)
            return 0;
    }
    const int *size = (flags & 1) ? in_file : given;
    if (!Param_Resize_Values(set, size[0], size[1], size[2])) return 0;
    // Runs over the stream's count rather than the set's: with 2 integers wanted and 3 in the
    // file, the third is read and dropped, which keeps the position right for the numbers after
    // it.
    for (int i = 0; i < in_file[0]; ++i) {
        int v = 0;
        if (Util_Read_Int(stream, &v) != 0) return 0;
        if (i < set->int_count) set->ints[i] = v;
    }
    for (int i = 0; i < in_file[1]; ++i) {
        double v = 0.0;
        if (Util_Read_Finite(stream, &v) != 0) return 0;
        if (i < set->double_count) set->doubles[i] = v;
    }
    for (int i = 0; i < in_file[2]; ++i) {
        char text[100];
        (void)Util_Read_Quoted(stream, text); // a missing text reads as the empty one
        if (i >= set->text_count) continue;
        set->texts[i] = Copy_Text(text);
        if (set->texts[i] == nullptr) return 0;
    }
    return 1;
}
