// Writer of the output document's paragraph layer: paragraph records, tab
// lists, the graphic header, picture records and the picture information block.
#include "output/olidoc.h"

#include "output/basepath.h"
#include "output/datafld.h"
#include "output/textfmt.h"
#include "platform/kiv.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>

Doc_Writer_State_Rec doc_writer_state;

namespace {

const Doc_Para_Rec para_defaults = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr,
};

// Bits of the flags word that the block writer recomputes from the settings.
const unsigned computed_bits = 0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800;

// While the text writer starts or switches a paragraph, the records it
// writes and the text that follows them are gathered here and go out in one
// write (Gathering below); otherwise this is null.
std::string *gathered = nullptr;
FILE *gathered_stream = nullptr;

// Writes text through the fwrite slot of the desktop's table (the runtime's
// fwrite where the table has none); false when it failed. While the text
// writer gathers (above), the text goes into the gathered records instead.
bool Put(FILE *stream, const char *text, size_t length)
{
    if (length == 0) return true;
    if (gathered && stream == gathered_stream) {
        gathered->append(text, length);
        return true;
    }
    const Stdio_Fct_Tab *tab = KIV_STDIO_FCT;
    const auto write = tab && tab->fwrite_fct ? tab->fwrite_fct : &std::fwrite;
    return write(text, 1, length, stream) == length;
}

// One formatted write (formatted once, then written); false when it failed.
bool Out(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
bool Out(FILE *stream, const char *format, ...)
{
    if (!std::strchr(format, '%')) return Put(stream, format, std::strlen(format));
    std::string text;
    va_list args;
    va_start(args, format);
    int r = Util_Vformat_Append(text, format, args);
    va_end(args);
    return r == 0 && Put(stream, text.data(), text.size());
}

// The most frequent records, "0x%x\n" and "%d\n", written without a format.
bool Out_Hex_Line(FILE *stream, unsigned value)
{
    char text[16];
    char *p = text + sizeof text;
    *--p = '\n';
    do {
        *--p = "0123456789abcdef"[value & 15];
        value >>= 4;
    } while (value);
    *--p = 'x';
    *--p = '0';
    return Put(stream, p, static_cast<size_t>(text + sizeof text - p));
}

// The record line "%d %.6g\n" of a unit code and a real.
bool Out_Unit_Real(FILE *stream, int code, double value)
{
    char text[UTIL_FIXED_MAX + 24];
    const std::to_chars_result c = std::to_chars(text, text + 16, code);
    *c.ptr = ' ';
    const int n = Util_Format_General(c.ptr + 1, value, 6);
    if (n < 0) return false;
    char *end = c.ptr + 1 + n;
    *end++ = '\n';
    return Put(stream, text, static_cast<size_t>(end - text));
}

bool Out_Int_Line(FILE *stream, int value)
{
    char text[16];
    char *p = text + sizeof text;
    *--p = '\n';
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) *--p = '-';
    return Put(stream, p, static_cast<size_t>(text + sizeof text - p));
}

// The texts of the text writer, kept from call to call so that a line costs
// no allocation. A call made while they are in use (an item writer that
// writes text) takes texts of its own.
struct Scratch_Texts {
    std::string text, lines, records;
};
Scratch_Texts writer_texts;
bool writer_texts_busy = false;

struct Scratch_Use {
    std::optional<Scratch_Texts> own; // made only for a call inside a call
    Scratch_Texts *texts;
    bool shared;
    Scratch_Use() : texts(writer_texts_busy ? &own.emplace() : &writer_texts), shared(!writer_texts_busy)
    {
        writer_texts_busy = true;
        texts->text.clear();
        texts->lines.clear();
    }
    ~Scratch_Use()
    {
        if (shared) writer_texts_busy = false;
    }
    Scratch_Use(const Scratch_Use &) = delete;
    Scratch_Use &operator=(const Scratch_Use &) = delete;
};

// Gathers what Put writes to a stream from Start to Flush, which writes it
// in one piece (or to the destructor, whose failure is lost: callers flush).
// Item writers of the caller's may write to the stream directly, so whatever
// is gathered goes out before one is called (Call_Item_Writer).
class Gathering {
public:
    explicit Gathering(std::string &text) : text_(text) {}
    ~Gathering() { Flush(); }
    Gathering(const Gathering &) = delete;
    Gathering &operator=(const Gathering &) = delete;

    void Start(FILE *stream)
    {
        if (gathered) return; // an outer gathering takes this one's text too
        text_.clear();
        gathered = &text_;
        gathered_stream = stream;
        owner_ = true;
    }
    bool Flush()
    {
        if (!owner_) return true;
        gathered = nullptr;
        owner_ = false;
        bool ok = Put(gathered_stream, text_.data(), text_.size());
        text_.clear();
        return ok;
    }

private:
    std::string &text_;
    bool owner_ = false;
};

// Calls an item writer. It may write to the stream by other means than Put:
// what is gathered goes out first and the writer's own writes are not
// gathered, unless it is this file's tab writer, which writes through Put.
int Call_Item_Writer(Doc_Item_Writer writer, FILE *stream, void *user_data)
{
    if (!gathered || writer == Doc_Write_Tab_List) return writer(stream, user_data);
    std::string *text = gathered;
    gathered = nullptr;
    int result = Put(gathered_stream, text->data(), text->size()) ? writer(stream, user_data) : 0;
    text->clear();
    gathered = text;
    return result;
}

bool Same_Real(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The records are compared as a whole: every field, reals bit by bit. The
// fields lie in three runs without padding between them (the layout is
// checked below), each compared as bytes in one go.
constexpr size_t para_run_2 = offsetof(Doc_Para_Rec, item_writer_1);
constexpr size_t para_run_2_end = offsetof(Doc_Para_Rec, format_code);
constexpr size_t para_run_3 = offsetof(Doc_Para_Rec, space_before);
static_assert(para_run_2_end == para_run_2 + 2 * sizeof(Doc_Item_Writer) &&
                  offsetof(Doc_Para_Rec, measure) == para_run_3 + 8 &&
                  offsetof(Doc_Para_Rec, space_unit) == para_run_3 + 16 &&
                  offsetof(Doc_Para_Rec, measure_unit) == para_run_3 + 20 &&
                  offsetof(Doc_Para_Rec, left_indent) == para_run_3 + 24 &&
                  offsetof(Doc_Para_Rec, second_indent) == para_run_3 + 32 &&
                  offsetof(Doc_Para_Rec, left_indent_unit) == para_run_3 + 40 &&
                  offsetof(Doc_Para_Rec, second_indent_unit) == para_run_3 + 44 &&
                  offsetof(Doc_Para_Rec, factor) == para_run_3 + 48 &&
                  offsetof(Doc_Para_Rec, int_a) == para_run_3 + 56 &&
                  offsetof(Doc_Para_Rec, int_b) == para_run_3 + 60 &&
                  offsetof(Doc_Para_Rec, item_writer_3) == para_run_3 + 64 &&
                  offsetof(Doc_Para_Rec, user_data) == para_run_3 + 72 &&
                  sizeof(Doc_Para_Rec) == para_run_3 + 80 && para_run_2 % 8 == 0 && para_run_3 % 8 == 0 &&
                  (para_run_2_end - para_run_2) % 16 == 0 && (sizeof(Doc_Para_Rec) - para_run_3) % 16 == 0,
              "the paragraph record's fields lie as Para_Equal compares them");
// The bytes [from, to) of two records are the same; to - from is a multiple
// of 16 (compared 16 bytes at a time).
bool Same_Words(const unsigned char *x, const unsigned char *y, size_t from, size_t to)
{
    typedef uint64_t Pair __attribute__((vector_size(16)));
    Pair differ = {0, 0};
    for (size_t i = from; i < to; i += 16) {
        Pair u, v;
        std::memcpy(&u, x + i, 16);
        std::memcpy(&v, y + i, 16);
        differ |= u ^ v;
    }
    return (differ[0] | differ[1]) == 0;
}
bool Para_Equal(const Doc_Para_Rec &a, const Doc_Para_Rec &b)
{
    const auto *x = reinterpret_cast<const unsigned char *>(&a);
    const auto *y = reinterpret_cast<const unsigned char *>(&b);
    return a.flags == b.flags && a.format_code == b.format_code &&
           Same_Words(x, y, para_run_2, para_run_2_end) && Same_Words(x, y, para_run_3, sizeof(Doc_Para_Rec));
}

// The next paragraph's settings or the open paragraph's may differ: set by
// every setter (through Changing) and every new paragraph, cleared where the
// two are found or made equal. Texts in between need not compare them.
bool settings_changed = true;

void Init_State(void)
{
    settings_changed = true;
    Doc_Writer_State_Rec &s = doc_writer_state;
    s.next_para = para_defaults;
    s.open_para = para_defaults;
    s.tab_count = 0;
    s.written_version = 0;
    s.settings_version = 0;
    s.state = 1;
}

Doc_Writer_State_Rec &State(void)
{
    if (doc_writer_state.state == 0) Init_State();
    return doc_writer_state;
}

// The state for a setter, which may change the paragraph settings.
Doc_Writer_State_Rec &Changing(void)
{
    settings_changed = true;
    return State();
}

void Tabs_Changed(void)
{
    Doc_Writer_State_Rec &s = Changing();
    s.settings_version++;
    s.next_para.item_writer_3 = Doc_Write_Tab_List;
}

// Flags of a switch or close record taken from the paragraph being closed.
unsigned Close_Flags(const Doc_Writer_State_Rec &s)
{
    unsigned flags = 0;
    if ((s.open_para.flags & 0x80) && (s.next_para.flags & 0x80)) flags |= 0x100;
    if (s.open_para.flags & 0x2000) flags |= 0x2000;
    return flags;
}

bool Write_Tab_Lines(FILE *stream, unsigned unit, const unsigned *units, const double *positions, int count)
{
    for (int i = 0; i < count; i++) {
        unsigned u = units ? units[i] : unit;
        if (!Out_Unit_Real(stream, Doc_Unit_Code(u), positions[i])) return false;
    }
    return true;
}

} // namespace

void Doc_Init_Para_Rec(Doc_Para_Rec *para)
{
    if (para) *para = para_defaults;
}

int Doc_Unit_Code(unsigned unit_word)
{
    if (unit_word & 2) return 2;
    if (unit_word & 1) return 1;
    return 4;
}

// ---------------------------------------------------------------------------
// Text writer

namespace {

// The records of the last paragraph switch and the settings they were
// written from. A report switches paragraphs with the same settings over
// and over (a tab step before each line of a list): the same settings write
// the same records, which are then taken as they stand.
struct Switch_Memo {
    bool valid = false;
    Doc_Para_Close_Rec close{};
    Doc_Para_Rec para{};
    int tab_count = 0;
    double tab_positions[DOC_MAX_TABS] = {};
    unsigned tab_units[DOC_MAX_TABS] = {};
    std::string records;
};
Switch_Memo switch_memo;

// The settings of a switch are those of the memo. Only paragraphs whose
// records come from the settings alone are kept: no item writer but the tab
// writer of this file.
bool Switch_Cacheable(const Doc_Para_Rec &para)
{
    return !para.item_writer_1 && !para.item_writer_2 &&
           (!para.item_writer_3 || para.item_writer_3 == Doc_Write_Tab_List);
}

bool Same_Switch(const Switch_Memo &m, const Doc_Para_Close_Rec &close, const Doc_Writer_State_Rec &s)
{
    if (!m.valid || m.close.flags != close.flags || !Same_Real(m.close.space, close.space) ||
        m.close.unit_word != close.unit_word || !Para_Equal(m.para, s.next_para))
        return false;
    if (!s.next_para.item_writer_3) return true; // no tabs written
    if (m.tab_count != s.tab_count) return false;
    const int n = s.tab_count == -1 ? 1 : s.tab_count;
    for (int i = 0; i < n; i++)
        if (!Same_Real(m.tab_positions[i], s.tab_positions[i]) || m.tab_units[i] != s.tab_units[i])
            return false;
    return true;
}

// The end of the text, the switch record of the next paragraph and the end
// mark; false when a write failed.
bool Write_Switch_Records(FILE *stream, const Doc_Para_Close_Rec &close, const Doc_Writer_State_Rec &s)
{
    // The memo serves while the records are gathered for this stream.
    const bool memo = gathered && gathered_stream == stream && Switch_Cacheable(s.next_para);
    if (memo && Same_Switch(switch_memo, close, s)) {
        gathered->append(switch_memo.records);
        return true;
    }
    const size_t start = gathered ? gathered->size() : 0;
    if (Doc_Write_End_Of_Text(stream) != 0 || Doc_Write_Para_Switch(stream, &close, &s.next_para) != 0 ||
        Doc_Write_End_Mark(stream) != 0)
        return false;
    if (memo) {
        Switch_Memo &m = switch_memo;
        m.records.assign(*gathered, start, std::string::npos);
        m.close = close;
        m.para = s.next_para;
        m.tab_count = s.tab_count;
        const int n = s.tab_count == -1 ? 1 : s.tab_count;
        for (int i = 0; i < n; i++) {
            m.tab_positions[i] = s.tab_positions[i];
            m.tab_units[i] = s.tab_units[i];
        }
        m.valid = true;
    }
    return true;
}

// The open paragraph takes the next text as it stands: its settings are
// those of the next paragraph.
bool Paragraph_Stands(const Doc_Writer_State_Rec &s)
{
    if ((s.state != 2 && s.state != 3) || s.written_version != s.settings_version) return false;
    if (!settings_changed) return true;
    if (!Para_Equal(s.open_para, s.next_para)) return false;
    settings_changed = false;
    return true;
}

// Writes a text of size bytes (at least one) behind the blank at text[-1]
// that has no line break but perhaps at its end, in an open paragraph: as
// it stands, with the blank when it begins a line.
bool Put_One_Line(FILE *stream, const char *text, size_t size)
{
    Doc_Writer_State_Rec &s = doc_writer_state;
    const bool begins_line = s.state != 3;
    s.state = text[size - 1] == '\n' ? 2 : 3;
    return Put(stream, begins_line ? text - 1 : text, begins_line ? size + 1 : size);
}

// Writes the size bytes of text behind the blank at text[-1]: the paragraph
// records its settings call for, then the text line by line. one_line: the
// text has no line feed but perhaps its last byte.
int Write_Text(FILE *stream, const char *text, size_t size, Scratch_Texts &scratch, bool one_line = false)
{

    Doc_Writer_State_Rec &s = doc_writer_state;
    if (s.state == 0) Init_State();
    if (s.state < 1 || s.state > 3) return -1;

    // A paragraph that starts or switches writes its records and the text in
    // one piece.
    Gathering gathering(scratch.records);
    if (s.state == 1) {
        gathering.Start(stream);
        if (Doc_Write_Para_Block(stream, &s.next_para, 1) != 0 || Doc_Write_End_Mark(stream) != 0) return -1;
        s.state = 2;
        s.written_version = 0;
        s.settings_version = 0;
        s.next_para.space_before = 0.0;
        s.open_para = s.next_para;
        settings_changed = false;
    } else if (!Paragraph_Stands(s)) {
        Doc_Para_Close_Rec close;
        close.flags = Close_Flags(s);
        close.space = s.next_para.space_before;
        close.unit_word = s.next_para.space_unit;
        // A switch with the settings of the kept one and no space before
        // (which the switch would clear) writes the kept records straight
        // to the stream, and the text behind them, without gathering.
        const bool kept = !gathered && Same_Real(close.space, 0.0) && Switch_Cacheable(s.next_para) &&
                          Same_Switch(switch_memo, close, s);
        if (!kept) gathering.Start(stream);
        if (s.state == 3) {
            if (!Out(stream, "\n")) return -1;
            s.state = 2;
        }
        s.next_para.space_before = 0.0;
        if (kept ? !Put(stream, switch_memo.records.data(), switch_memo.records.size())
                 : !Write_Switch_Records(stream, close, s))
            return -1;
        s.open_para = s.next_para;
        settings_changed = false;
        s.written_version = s.settings_version;
    }

    // Line by line: a line begins with one blank, so that no text can be
    // taken for a record. The lines go out in one write.
    if (size == 0) return gathering.Flush() ? 0 : -1;
    if (one_line || !std::memchr(text, '\n', size - 1)) {
        const bool ok = Put_One_Line(stream, text, size);
        return gathering.Flush() && ok ? 0 : -1;
    }
    std::string &lines = scratch.lines;
    try {
        size_t pos = 0;
        while (pos < size) {
            const char *end = static_cast<const char *>(std::memchr(text + pos, '\n', size - pos));
            size_t len = (end ? static_cast<size_t>(end - text) : size) - pos;
            if (s.state != 3) {
                lines.push_back(' ');
                s.state = 3;
            }
            lines.append(text + pos, len);
            if (!end) break;
            lines.push_back('\n');
            s.state = 2;
            pos += len + 1;
        }
    } catch (const std::bad_alloc &) {
        return -1;
    }
    bool ok = Put(stream, lines.data(), lines.size());
    return gathering.Flush() && ok ? 0 : -1;
}

} // namespace

int Doc_Vprintf(FILE *stream, const char *format, va_list args)
{
    if (!stream || !format) return -1;

    // The text is formatted whole, whatever its length, in one pass.
    // It goes behind one blank, which begins the line when it begins one.
    Scratch_Use scratch;
    try {
        scratch.texts->text.push_back(' ');
        std::string &text = scratch.texts->text;
        if (Util_Vformat_Append(text, format, args) != 0) return -1;
        return Write_Text(stream, text.data() + 1, text.size() - 1, *scratch.texts);
    } catch (const std::bad_alloc &) {
        return -1;
    }
}

int Doc_Write_Text(FILE *stream, const char *text, size_t size)
{
    if (!stream || (!text && size > 0)) return -1;
    Scratch_Use scratch;
    try {
        std::string &blank_text = scratch.texts->text;
        blank_text.push_back(' ');
        blank_text.append(text, size);
        return Write_Text(stream, blank_text.data() + 1, size, *scratch.texts);
    } catch (const std::bad_alloc &) {
        return -1;
    }
}

int Doc_Write_Blank_Text(FILE *stream, const char *blank_text, size_t size)
{
    if (!stream || !blank_text || blank_text[0] != ' ') return -1;
    // A text with no line feed before its last byte is one line.
    if (size > 0 && !std::memchr(blank_text + 1, '\n', size - 1))
        return Doc_Write_Blank_Line(stream, blank_text, size);
    Scratch_Use scratch;
    return Write_Text(stream, blank_text + 1, size, *scratch.texts);
}

int Doc_Write_Blank_Line(FILE *stream, const char *blank_text, size_t size)
{
    if (!stream || !blank_text || blank_text[0] != ' ') return -1;
    // Most lines go on in the paragraph of the line before.
    if (size > 0 && Paragraph_Stands(doc_writer_state))
        return Put_One_Line(stream, blank_text + 1, size) ? 0 : -1;
    Scratch_Use scratch;
    return Write_Text(stream, blank_text + 1, size, *scratch.texts, true);
}

int Doc_Printf(FILE *stream, const char *format, ...)
{
    if (!stream) return -1;
    va_list args;
    va_start(args, format);
    int result = Doc_Vprintf(stream, format, args);
    va_end(args);
    return result;
}

int Doc_End_Paragraph(FILE *stream)
{
    settings_changed = true;
    Doc_Writer_State_Rec &s = doc_writer_state;
    int result = -1;
    if (s.state == 0) {
        s.open_para = para_defaults;
        s.written_version = 0;
        s.settings_version = 0;
    } else if (s.state == 2 || s.state == 3) {
        if (stream) {
            result = 0;
            if (s.state == 3 && !Out(stream, "\n")) result = -1;
            if (result == 0) {
                Doc_Para_Close_Rec close;
                close.flags = Close_Flags(s);
                close.space = s.next_para.space_before;
                close.unit_word = s.next_para.space_unit;
                if (Doc_Write_End_Of_Text(stream) != 0 || Doc_Write_Para_Close(stream, &close) != 0)
                    result = -1;
            }
        }
    }
    s.settings_version++;
    s.next_para = para_defaults;
    s.tab_count = 0;
    s.state = 1;
    return result;
}

void Doc_Start_New_Paragraph(void)
{
    Doc_Writer_State_Rec &s = Changing();
    s.next_para = para_defaults;
    s.tab_count = 0;
    s.settings_version++;
}

// ---------------------------------------------------------------------------
// Settings of the next paragraph

int Doc_Set_Para_Format(int code)
{
    Changing().next_para.format_code = code;
    return code;
}

int Doc_Get_Para_Format(void) { return State().next_para.format_code; }

void Doc_Add_Space(double space) { Changing().next_para.space_before += space; }

void Doc_Set_Left_Indent(double indent) { Changing().next_para.left_indent = indent; }

double Doc_Get_Left_Indent(void) { return State().next_para.left_indent; }

void Doc_Set_Second_Indent(double indent) { Changing().next_para.second_indent = indent; }

double Doc_Get_Second_Indent(void) { return State().next_para.second_indent; }

void Doc_Set_Para_Measure(double measure) { Changing().next_para.measure = measure; }

double Doc_Get_Para_Measure(void) { return State().next_para.measure; }

void Doc_Set_Para_Factor(double factor) { Changing().next_para.factor = factor; }

double Doc_Get_Para_Factor(void) { return State().next_para.factor; }

void Doc_Set_Para_Style_Bits(unsigned bits)
{
    const unsigned style = 0x8 | 0x80 | 0x100;
    Doc_Para_Rec &p = Changing().next_para;
    p.flags = (p.flags & ~style) | (bits & style);
}

void Doc_Set_Para_Close_Flag(void) { Changing().open_para.flags |= 0x2000; }

void Doc_Clear_Tabs(void)
{
    Doc_Writer_State_Rec &s = State();
    if (s.tab_count == 0) return;
    s.tab_count = 0;
    Tabs_Changed();
}

void Doc_Set_Tabs(unsigned unit, const unsigned *units, const double *positions, int count)
{
    Doc_Writer_State_Rec &s = State();
    if (count < 1 || !positions) {
        Doc_Clear_Tabs();
        return;
    }
    if (count > DOC_MAX_TABS) count = DOC_MAX_TABS;
    for (int i = 0; i < count; i++) {
        s.tab_positions[i] = positions[i];
        s.tab_units[i] = units ? units[i] : unit;
    }
    s.tab_count = count;
    Tabs_Changed();
}

void Doc_Set_Tab_Step(unsigned unit, double step)
{
    Doc_Writer_State_Rec &s = State();
    if (!(step > 0.0)) {
        Doc_Clear_Tabs();
        return;
    }
    s.tab_positions[0] = step;
    s.tab_units[0] = unit;
    s.tab_count = -1;
    Tabs_Changed();
}

// ---------------------------------------------------------------------------
// Explicit records

int Doc_Write_Para_Block(FILE *stream, const Doc_Para_Rec *para, int with_showpara)
{
    if (!stream) return -1;
    const Doc_Para_Rec &p = para ? *para : para_defaults;

    unsigned flags = p.flags & ~computed_bits;
    if (p.item_writer_1) flags |= 0x1;
    if (p.item_writer_2) flags |= 0x2;
    if (p.space_before != 0.0) flags |= 0x10;
    if (p.left_indent != 0.0 || p.second_indent != 0.0) flags |= 0x20;
    if (p.item_writer_3) flags |= 0x40;
    if (p.int_a != 0 || p.int_b != 0) flags |= 0x200;
    if (p.factor != 1.0) flags |= 0x400;
    if (p.measure != 0.0) flags |= 0x800;

    if (with_showpara && !Out(stream, "\n#SHOWPARA\n")) return -1;
    if (!Out_Hex_Line(stream, flags)) return -1;
    if ((flags & 0x1) && !Call_Item_Writer(p.item_writer_1, stream, p.user_data)) return -1;
    if ((flags & 0x2) && !Call_Item_Writer(p.item_writer_2, stream, p.user_data)) return -1;
    if (!Out_Int_Line(stream, p.format_code)) return -1;
    if ((flags & 0x10) && !Out_Unit_Real(stream, Doc_Unit_Code(p.space_unit), p.space_before)) return -1;
    if ((flags & 0x20) && !Out(stream, "%d %.6g %d %.6g\n", Doc_Unit_Code(p.left_indent_unit), p.left_indent,
                               Doc_Unit_Code(p.second_indent_unit), p.second_indent))
        return -1;
    if ((flags & 0x40) && !Call_Item_Writer(p.item_writer_3, stream, p.user_data)) return -1;
    if ((flags & 0x400) && !Out(stream, "%.6g\n", p.factor)) return -1;
    if ((flags & 0x800) && !Out_Unit_Real(stream, Doc_Unit_Code(p.measure_unit), p.measure)) return -1;
    if ((flags & 0x200) && !Out(stream, "%d %d\n", p.int_a, p.int_b)) return -1;
    return 0;
}

int Doc_Write_Para_Open(FILE *stream, const Doc_Para_Rec *para)
{
    return Doc_Write_Para_Block(stream, para, 1);
}

int Doc_Write_Para_Switch(FILE *stream, const Doc_Para_Close_Rec *close, const Doc_Para_Rec *para)
{
    if (!stream) return -1;
    bool with_space = close && close->space != 0.0;
    unsigned flags = 0x4;
    if (close) flags = with_space ? (close->flags | 0x1004) : ((close->flags & ~0x1000u) | 0x4);
    if (!Out_Hex_Line(stream, flags)) return -1;
    if (with_space && !Out_Unit_Real(stream, Doc_Unit_Code(close->unit_word), close->space)) return -1;
    return Doc_Write_Para_Block(stream, para, 0);
}

int Doc_Write_Para_Close(FILE *stream, const Doc_Para_Close_Rec *close)
{
    if (!stream) return -1;
    bool with_space = close && close->space != 0.0;
    unsigned flags = 0;
    if (close) flags = with_space ? ((close->flags & ~0x4u) | 0x1000) : (close->flags & ~0x1004u);
    if (!Out_Hex_Line(stream, flags)) return -1;
    if (with_space && !Out_Unit_Real(stream, Doc_Unit_Code(close->unit_word), close->space)) return -1;
    return Doc_Write_End_Mark(stream);
}

int Doc_Write_End_Mark(FILE *stream)
{
    if (!stream) return -1;
    return Out(stream, "-1\n") ? 0 : -1;
}

int Doc_Write_End_Of_Text(FILE *stream)
{
    if (!stream) return -1;
    return Out(stream, "#END_OF_TEXT\n") ? 0 : -1;
}

int Doc_Write_Tab_List(FILE *stream, void * /*user_data*/)
{
    const Doc_Writer_State_Rec &s = State();
    if (s.tab_count == -1) return Doc_Write_Tab_Step(stream, s.tab_units[0], s.tab_positions[0]);
    return Doc_Write_Tabs(stream, 0, s.tab_units, s.tab_positions, s.tab_count);
}

int Doc_Write_Tabs(FILE *stream, unsigned unit, const unsigned *units, const double *positions, int count)
{
    if (!stream || count < 0 || (count > 0 && !positions)) return 0;
    if (!Out(stream, "0x%x %d\n", 0u, count)) return 0;
    return Write_Tab_Lines(stream, unit, units, positions, count) ? 1 : 0;
}

int Doc_Write_Tab_Step(FILE *stream, unsigned unit, double step)
{
    if (!stream) return 0;
    if (!Out_Hex_Line(stream, 2u) || !Out_Unit_Real(stream, Doc_Unit_Code(unit), step)) return 0;
    return 1;
}

int Doc_Write_Zero_Record(FILE *stream)
{
    if (!stream) return -1;
    return Out(stream, "0\n\n") ? 0 : -1;
}

// ---------------------------------------------------------------------------
// Graphic header and pictures

void Doc_Init_Graphic_Header(Doc_Graphic_Header_Rec *header)
{
    if (!header) return;
    *header = Doc_Graphic_Header_Rec{};
    header->kind = 1;
    header->window[0] = 0.0;
    header->window[1] = 10.0;
    header->window[2] = 0.0;
    header->window[3] = 5.0;
    header->kind3_value = 50.0;
}

int Doc_Write_Graphic_Header(FILE *stream, const Doc_Graphic_Header_Rec *header)
{
    if (!stream) return -1;
    if (!Out(stream, "\n\n#SHOWGRAFIC\n")) return -1;
    if (!header)
        return Out(stream, "0 0 0\n0 0 0\n%d\n%.6g %.6g %.6g %.6g\n", 1, 0.0, 10.0, 0.0, 5.0) ? 0 : -1;

    const Doc_Graphic_Header_Rec &h = *header;
    if (h.caption_writer_1 ? !h.caption_writer_1(stream, h.user_data) : !Out(stream, "0 0 0\n")) return -1;
    if (h.caption_writer_2 ? !h.caption_writer_2(stream, h.user_data) : !Out(stream, "0 0 0\n")) return -1;
    if (h.flags != 0 && !Out(stream, "-999 %d ", static_cast<int>(h.flags))) return -1;
    if (!Out_Int_Line(stream, h.kind)) return -1;
    if ((h.flags & 0x10000) && !Out(stream, "%.6g %.6g %.6g %.6g\n", h.second_box[0], h.second_box[1],
                                    h.second_box[2], h.second_box[3]))
        return -1;
    if (!Out(stream, "%.6g %.6g %.6g %.6g\n", h.window[0], h.window[1], h.window[2], h.window[3])) return -1;
    if (h.kind == 3 && !Out(stream, "%.6g\n", h.kind3_value)) return -1;
    return 0;
}

void Doc_Init_Picture_Rec(Doc_Picture_Rec *options)
{
    if (!options) return;
    options->flags = 0;
    options->value = 300;
    options->first[0] = options->first[1] = 1.0;
    options->second[0] = options->second[1] = 10.0;
}

int Doc_Write_Picture(FILE *stream, double x, double y, const char *path, const Doc_Picture_Rec *options)
{
    if (!stream || !path) return -1;
    Doc_Picture_Rec o;
    Doc_Init_Picture_Rec(&o);
    if (options) o = *options;

    const bool embed = (o.flags & 0x1000) != 0;
    const char *name = path;
    if (embed) {
        // The extension of the file name (a dot in a folder name does not count).
        const char *last = path;
        for (const char *p = path; *p; p++)
            if (*p == '\\' || *p == '/' || *p == ':') last = p + 1;
        const char *dot = std::strrchr(last, '.');
        name = dot ? dot : "";
    }

    if (!Out(stream, "75 %d %.6g %.6g", static_cast<int>(o.flags), x, y)) return -1;
    if ((o.flags & 0x30) && !Out(stream, " %d", o.value)) return -1;
    if ((o.flags & 0x1) && !Out(stream, " %.6g %.6g", o.first[0], o.first[1])) return -1;
    if ((o.flags & 0xE) && !Out(stream, " %.6g %.6g", o.second[0], o.second[1])) return -1;
    if (!Out(stream, " «%s»\n", name)) return -1;
    if (!embed) return 0;

    FILE *picture = Util_Fopen_Path(path, "rb");
    if (!picture) return -1;
    int result = Out(stream, "{") ? 0 : -1;
    int c;
    long count = 0;
    while (result == 0 && (c = std::fgetc(picture)) != EOF) {
        if (!Out(stream, "%02x", static_cast<unsigned>(c)))
            result = -1;
        else if (++count % 64 == 0 && !Out(stream, "\n"))
            result = -1;
    }
    if (result == 0 && std::ferror(picture)) result = -1;
    std::fclose(picture);
    if (result == 0 && !Out(stream, "}\n")) result = -1;
    return result;
}

void Doc_Init_Picture_Info(Doc_Picture_Info_Rec *info)
{
    if (!info) return;
    std::snprintf(info->name, sizeof info->name, "%s", "???");
    info->a = 0;
    info->b = 0;
    info->c = 300;
    info->r1 = 0.0;
    info->r2 = 0.0;
}

int Doc_Write_Picture_Info(FILE *stream, const Doc_Picture_Info_Rec *info)
{
    if (!stream) return 0;
    Doc_Picture_Info_Rec i;
    Doc_Init_Picture_Info(&i);
    if (info) i = *info;
    i.name[sizeof i.name - 1] = '\0';
    int n = std::fprintf(stream, "OLI_GRAPHIC_Picture_Info\n«%s»\n%d %d\n%d\n%.4f %.4f\n", i.name, i.a, i.b,
                         i.c, i.r1, i.r2);
    return n >= 0 ? 1 : 0;
}

int Doc_Read_Picture_Info(FILE *stream, Doc_Picture_Info_Rec *info)
{
    if (!info) return 0;
    Doc_Init_Picture_Info(info);
    if (!stream) return 0;
    char word[100];
    if (std::fscanf(stream, " %99s", word) != 1 || std::strcmp(word, "OLI_GRAPHIC_Picture_Info") != 0)
        return 0;
    char name[100];
    int c = Util_Skip_White(stream);
    if (c != static_cast<unsigned char>('«')) return 0;
    std::ungetc(c, stream);
    size_t len = static_cast<size_t>(Util_Read_Quoted(stream, name));
    if (len > sizeof info->name - 1) len = sizeof info->name - 1;
    std::memcpy(info->name, name, len);
    info->name[len] = '\0';
    if (std::fscanf(stream, " %d", &info->a) != 1 || std::fscanf(stream, " %d", &info->b) != 1) return 0;
    if (std::fscanf(stream, " %d", &info->c) != 1) return 0;
    if (Util_Read_Fields(stream, &info->r1, &info->r2) != 2) return 0;
    return 1;
}

int Doc_Get_Picture_Info(const char *path, Doc_Picture_Info_Rec *info)
{
    if (!info) return 0;
    Doc_Init_Picture_Info(info);
    if (!path) return 0;

    char temp_name[UTIL_MAX_PATH + 1] = "";
    if (!Util_Make_Temp_Name(temp_name) || temp_name[0] == '\0') return 0;

    int result = 0;
    const char *exec = KIVGetEnv("EXEC");
    if (exec) {
        try {
            std::string tool = std::string(exec) + "\\ncvtinfo.exe";
            const char *argv[] = {tool.c_str(), path, temp_name, nullptr};
            // The answer file tells whether the tool ran; a cancelled one wrote none.
            (void)KIVSpawnv(0, tool.c_str(), argv);
        } catch (const std::bad_alloc &) {
        }
        FILE *answer = Util_Fopen_Path(temp_name, "r");
        if (answer) {
            result = Doc_Read_Picture_Info(answer, info);
            std::fclose(answer);
        }
    }
    // A temporary file that cannot be removed does no harm to the result.
    (void)KIVRemoveFile(temp_name);
    return result;
}
