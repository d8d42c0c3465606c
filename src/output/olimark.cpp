// Report markup: colour escapes, verdict texts, comparison signs and a few
// complete report lines.
#include "output/olimark.h"

#include "output/diagnose.h"
#include "output/olidoc.h"
#include "platform/quorgrft.h"

#include <cstdarg>
#include <cstring>
#include <string>

// Supplies marked-up texts for reports and prints complete report lines through Doc_Printf. The
// getters hand out constant literals, while the message formatters build coloured text in static
// buffers. The print functions put these behind the shared prefix, and the error lines reach the
// diagnostics sink before the stream is tested, so a compute-only run still records them.
// Doc_Print_Failed raises the shared failed-check flag when a red mark goes into a document, and
// nothing here clears it. Doc_Strip_Markup works the other way and takes markup out of a text.
int doc_plain_text_mode = 0;
int doc_failed_check_flag = 0;
int doc_ec3_hint_pending = 0;
const char *doc_message_prefix = "";
// Four separate pointers with equal text: pointing one of them at another sign leaves the other
// three as they are.
const char *doc_times_sign = "╬/.╬r";
const char *doc_mult_dot = "╬/.╬r";
const char *doc_multiplication_dot = "╬/.╬r";
const char *doc_multiply_sign = "╬/.╬r";
const char *doc_index_perp = "s";
const char *doc_index_par = "p";

namespace {

// "colour, content, colour reset" into the caller's static buffer.
const char *Coloured(char *buffer, size_t size, const char *colour, const char *content)
{
    // The buffers are sized for the longest text; a cut one still ends in a zero byte.
    if (std::snprintf(buffer, size, "%s%s%s", colour, content, Doc_Get_Color_Reset()) < 0) buffer[0] = '\0';
    // After a failed snprintf the buffer holds the empty text, so nothing left from an earlier
    // message is printed.
    return buffer;
}

// Null and "" count as the same absent text, so callers can leave out the separator together with
// an optional part.
bool Empty(const char *text) { return !text || !*text; }

// Adds the result of one Doc_Printf to a running result: the first failure stays.
void Keep(int &result, int r)
{
    // With results 0, -1, 0 the running result ends as -1. The later parts of a line are still
    // attempted after a failure.
    if (result == 0 && r != 0) result = r;
}

// Code page 850 to 1252, for the upper half; the lower half is kept but for
// three graphic control characters.
const unsigned char cp850_to_1252_high[128] = {
    0xc7, 0xfc, 0xe9, 0xe2, 0xe4, 0xe0, 0xe5, 0xe7, 0xea, 0xeb, 0xe8, 0xef, 0xee, 0xec, 0xc4, 0xc5,
    0xc9, 0xe6, 0xc6, 0xf4, 0xf6, 0xf2, 0xfb, 0xf9, 0xff, 0xd6, 0xdc, 0xf8, 0xa3, 0xd8, 0xd7, 0x83,
    0xe1, 0xed, 0xf3, 0xfa, 0xf1, 0xd1, 0xaa, 0xba, 0xbf, 0xae, 0xac, 0xbd, 0xbc, 0xa1, 0xab, 0xbb,
    0x5f, 0x5f, 0x5f, 0xa6, 0xa6, 0xc1, 0xc2, 0xc0, 0xa9, 0xa6, 0xa6, 0x2b, 0x2b, 0xa2, 0xa5, 0x2b,
    0x2b, 0x2d, 0x2d, 0x2b, 0x2d, 0x2b, 0xe3, 0xc3, 0x2b, 0x2b, 0x2d, 0x2d, 0xa6, 0x2d, 0x2b, 0xa4,
    0xf0, 0xd0, 0xca, 0xcb, 0xc8, 0x69, 0xcd, 0xce, 0xcf, 0x2b, 0x2b, 0x5f, 0x5f, 0xa6, 0xcc, 0xb7,
    0xd3, 0xdf, 0xd4, 0xd2, 0xf5, 0xd5, 0xb5, 0xfe, 0xde, 0xda, 0xdb, 0xd9, 0xfd, 0xdd, 0xaf, 0xb4,
    0xad, 0xb1, 0x5f, 0xbe, 0xb6, 0xa7, 0xf7, 0xb8, 0xb0, 0xa8, 0xb7, 0xb9, 0xb3, 0xb2, 0x5f, 0x20,
};

// Takes an unsigned byte because plain char may be signed, and a negative value would miss the
// upper-half test. The table has no zero entry, so a converted text keeps its length.
unsigned char To_1252(unsigned char c)
{
    // Byte 0x80 takes entry 0 and 0xFF entry 127, which exactly covers the table.
    if (c >= 0x80) return cp850_to_1252_high[c - 0x80];
    switch (c) {
    case 0x0F:
        return 0xA4;
    case 0x14:
        return 0xB6;
    case 0x15:
        return 0xA7;
    default:
        return c;
    }
}

// Kept unsigned for the same reason: text bytes are cast to unsigned char before they are compared
// with it.
const unsigned char markup_byte = static_cast<unsigned char>('╬');

} // namespace

// ---------------------------------------------------------------------------
// Colour escapes, verdicts and marks: constant texts, written once here.

// The colour escapes "╬{C 1 r g b}" and the reset "╬{C 768}" as literals, so
// that every text built from them is one constant.
#define OLIMARK_GREY "╬{C 1 110 110 110}"
#define OLIMARK_VIOLET "╬{C 1 165 75 165}"
#define OLIMARK_BLUE "╬{C 1 40 140 255}"
#define OLIMARK_RED "╬{C 1 230 0 0}"
#define OLIMARK_RESET "╬{C 768}"

const char *Doc_Get_Color_Grey(void) { return OLIMARK_GREY; }
const char *Doc_Get_Color_Violet(void) { return OLIMARK_VIOLET; }
const char *Doc_Get_Color_Blue(void) { return OLIMARK_BLUE; }
const char *Doc_Get_Color_Red(void) { return OLIMARK_RED; }
const char *Doc_Get_Color_Reset(void) { return OLIMARK_RESET; }

const char *Doc_Get_Verdict_Text(bool ok, bool bold)
{
    if (doc_plain_text_mode) return "";
    // Adjacent literals join into one constant, so these pointers stay valid for the whole run and
    // several can be used in one print call. The formatters with static buffers don't allow that
    // for two results of the same function.
    if (ok) return bold ? OLIMARK_BLUE "╬Hok" OLIMARK_RESET : OLIMARK_BLUE "ok" OLIMARK_RESET;
    return bold ? OLIMARK_RED "╬Hnicht ok !!" OLIMARK_RESET : OLIMARK_RED "nicht ok !!" OLIMARK_RESET;
}

const char *Doc_Get_Verdict_Ok(void) { return Doc_Get_Verdict_Text(true, true); }

const char *Doc_Get_Verdict_Not_Ok(void) { return Doc_Get_Verdict_Text(false, true); }

const char *Doc_Get_Verdict_EC3_Condition(void)
{
    if (doc_plain_text_mode) return "";
    return OLIMARK_RED "EC 3-Bedingung !!" OLIMARK_RESET;
}

const char *Doc_Get_Mark_Red(void)
{
    if (doc_plain_text_mode) return "";
    return OLIMARK_RED "╬H!!" OLIMARK_RESET;
}

const char *Doc_Get_Mark_Violet(void)
{
    if (doc_plain_text_mode) return "";
    return OLIMARK_VIOLET "╬H!!" OLIMARK_RESET;
}

// Independent of plain-text mode, unlike the verdicts and marks above; the same holds for the
// capacity text below.
const char *Doc_Get_Text_Proof_Done(void) { return OLIMARK_BLUE "Nachweis erbracht" OLIMARK_RESET; }

const char *Doc_Get_Text_Capacity_Not_Ensured(void)
{
    return OLIMARK_RED "Tragfähigkeit nicht gewährleistet !!" OLIMARK_RESET;
}

const char *Doc_Print_Failed(FILE *out, const char *failed_text)
{
    if (!out || !failed_text) return "";
    // Only a non-empty text counts as a printed failure. The flag rises while the caller's
    // arguments are evaluated, before the write, so it stays raised even if that write fails.
    if (*failed_text) doc_failed_check_flag = 1;
    return failed_text;
}

// ---------------------------------------------------------------------------
// Messages

namespace {

// The not-ok verdict in place of a message too long for its buffer: a failed
// verdict produced, which raises the failed-check flag.
const char *Too_Long_Message()
{
    const char *text = Doc_Get_Verdict_Not_Ok();
    if (*text) doc_failed_check_flag = 1;
    return text;
}

} // namespace

// The text must not be an earlier result of this same function, because snprintf would then read
// and write the same buffer.
const char *Doc_Format_Red_Message(const char *text)
{
    static char buffer[300];
    if (!text) text = "";
    // The limit keeps the result inside the buffer: 200 characters, 27 of markup and exclamation
    // marks and the zero byte make 228 of 300. Raise both numbers together.
    if (std::strlen(text) > 200) return Too_Long_Message();
    doc_failed_check_flag = 1;
    std::snprintf(buffer, sizeof buffer, "%s╬H%s !!%s", Doc_Get_Color_Red(), text, Doc_Get_Color_Reset());
    return buffer;
}

const char *Doc_Format_Violet_Message(const char *text)
{
    static char buffer[300];
    if (!text) text = "";
    if (std::strlen(text) > 200) return Too_Long_Message();
    // Unlike the red message, this one leaves the failed-check flag alone unless the text is too
    // long.
    return Coloured(buffer, sizeof buffer, Doc_Get_Color_Violet(), text);
}

const char *Doc_Format_Grey_Message(const char *text)
{
    static char buffer[300];
    if (!text) text = "";
    if (std::strlen(text) > 200) return Too_Long_Message();
    return Coloured(buffer, sizeof buffer, Doc_Get_Color_Grey(), text);
}

// ---------------------------------------------------------------------------
// Comparison signs

const char *Doc_Get_Red_Sign(const char *sign)
{
    // Compares contents, not pointers, and turns null into "", which ends at the "?" sign. The
    // results are literals, so none depends on this local string.
    const std::string s = sign ? sign : "";
    if (s == "<") return OLIMARK_RED "╬H<╬r" OLIMARK_RESET;
    if (s == ">") return OLIMARK_RED "╬H>╬r" OLIMARK_RESET;
    if (s == "=") return OLIMARK_RED "╬H=╬r" OLIMARK_RESET;
    if (s == "!=") return OLIMARK_RED "╬H!=╬r" OLIMARK_RESET;
    return OLIMARK_RED "╬H?╬r" OLIMARK_RESET;
}

const char *Doc_Get_Relation_Symbol_Le(double a, double b)
{
    if (a < b) return "<";
    if (a == b) return "¾";
    if (a > b) return ">";
    // Reached only when a value is NaN, since all three comparisons are then false.
    return "?";
}

const char *Doc_Get_Relation_Symbol_Ge(double a, double b)
{
    if (a < b) return "<";
    if (a == b) return "‗";
    if (a > b) return ">";
    return "?";
}

// ---------------------------------------------------------------------------
// Report lines

int Doc_Print_Proof_Failed(FILE *stream, const char *reference)
{
    // The sink text is built apart from the printed line so that it carries neither prefix nor
    // markup. For the reference "4.2" it ends in ", s. 4.2".
    if (Diag_Active()) {
        std::string text = "Der Nachweis konnte nicht erbracht werden";
        if (!Empty(reference)) text += std::string(", s. ") + reference;
        Diag_Add_Text(DIAG_CALC_ERROR, text.c_str());
    }
    if (!stream) return 0;
    int result = 0;
    // The line is written in pieces and only the last one ends it with a line feed, so all of them
    // land on the same line.
    Keep(result, Doc_Printf(stream, "%s╬HDer Nachweis konnte nicht erbracht werden", doc_message_prefix));
    if (!Empty(reference)) Keep(result, Doc_Printf(stream, ", s. %s", reference));
    Keep(result, Doc_Printf(stream, " %s\n", Doc_Print_Failed(stream, Doc_Get_Mark_Red())));
    return result;
}

namespace {

// The record of an error line for the diagnostics sink: "<what> <message>".
void Add_Error(int kind, const char *what, const char *message)
{
    // Leaves before any string is built when no sink is active.
    if (!Diag_Active()) return;
    std::string text = what;
    if (!Empty(message)) text += std::string(" ") + message;
    Diag_Add_Text(kind, text.c_str());
}

int Print_Error(FILE *stream, const char *what, const char *message)
{
    if (!stream) return 0;
    int result = 0;
    Keep(result, Doc_Printf(stream, "%s╬H%s%s", doc_message_prefix, Doc_Get_Color_Red(), what));
    if (!Empty(message)) Keep(result, Doc_Printf(stream, " %s", message));
    // The colour is reset before the mark, which brings its own red and reset. In plain-text mode
    // the mark is empty, so the line keeps its blank and raises no flag.
    Keep(result,
         Doc_Printf(stream, "%s %s\n", Doc_Get_Color_Reset(), Doc_Print_Failed(stream, Doc_Get_Mark_Red())));
    return result;
}

} // namespace

int Doc_Print_Calc_Error(FILE *stream, const char *message)
{
    Add_Error(DIAG_CALC_ERROR, "Fehler bei der Berechnung", message);
    return Print_Error(stream, "Fehler bei der Berechnung", message);
}

int Doc_Print_Data_Check_Error(FILE *stream, const char *message)
{
    // The record goes out as an input error, not a calculation error; printing is left to the line
    // function, which doesn't touch the sink.
    Add_Error(DIAG_INPUT_ERROR, "Fehler beim Datencheck", message);
    return Doc_Print_Data_Check_Line(stream, message);
}

int Doc_Print_Data_Check_Line(FILE *stream, const char *message)
{
    return Print_Error(stream, "Fehler beim Datencheck", message);
}

int Doc_Print_Red_Message(FILE *stream, const char *message)
{
    if (Diag_Active()) Diag_Add_Text(DIAG_CALC_ERROR, message);
    if (!stream) return 0;
    int result = 0;
    Keep(result, Doc_Printf(stream, "%s%s%s%s", doc_message_prefix, Doc_Get_Color_Red(),
                            message ? message : "", Doc_Get_Color_Reset()));
    Keep(result, Doc_Printf(stream, " %s\n", Doc_Print_Failed(stream, Doc_Get_Mark_Red())));
    return result;
}

int Doc_Print_Ok_Line(FILE *stream, const char *text)
{
    if (!stream) return 0;
    return Doc_Printf(stream, "%s%s  %s\n", doc_message_prefix, text ? text : "", Doc_Get_Verdict_Ok());
}

int Doc_Print_EC3_Condition_Hint(FILE *stream)
{
    // A null stream leaves the hint pending, so a later call with a document can still print it.
    if (!stream || !doc_ec3_hint_pending) return 0;
    int result = Doc_Printf(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden !!%s\n",
                            doc_message_prefix, Doc_Get_Color_Red(), Doc_Get_Color_Reset());
    // Cleared whatever the print returned: a failed write isn't repeated, and several checks that
    // set the flag share one hint.
    doc_ec3_hint_pending = 0;
    return result;
}

int Doc_Print_Not_Calculated(FILE *stream, const char *item)
{
    if (!stream) return 0;
    int result = 0;
    Keep(result, Doc_Printf(stream, "%s", doc_message_prefix));
    if (!Empty(item)) Keep(result, Doc_Printf(stream, "%s: ", item));
    // The violet mark doesn't pass through Doc_Print_Failed, so a skipped calculation doesn't
    // count as a failed check.
    Keep(result, Doc_Printf(stream, "Berechnung nicht durchgeführt %s\n", Doc_Get_Mark_Violet()));
    return result;
}

const char *const DOC_NO_LOAD_WHAT = "keine Belastung";

int Doc_Print_No_Load(FILE *stream)
{
    // One constant serves sink and document, which keeps the two wordings equal.
    static const char *const text = "keine Belastung vorhanden  ê  Nachweise werden nicht geführt";
    Diag_Add_Text(DIAG_HINT, text, DOC_NO_LOAD_WHAT);
    if (!stream) return 0;
    return Doc_Printf(stream, "%s%s %s\n", doc_message_prefix, text, Doc_Get_Mark_Violet());
}

int Doc_Print_Cases_Without_Forces(FILE *stream, const int *numbers, int count)
{
    if (!stream || !numbers || count < 1) return 0;
    std::string list;
    // The separator goes before each number but the first. The list grows as needed, so the count
    // has no upper limit here.
    for (int i = 0; i < count; i++) list += (i ? ", " : "") + std::to_string(numbers[i]);
    return Doc_Printf(stream, "Lk %s: ohne Schnittgrößen, nicht berechnet\n", list.c_str());
}

int Doc_Print_Violet_Hint(FILE *stream, const char *message)
{
    if (!stream) return 0;
    return Doc_Printf(stream, "%s%s%s !%s\n", doc_message_prefix, Doc_Get_Color_Violet(),
                      message ? message : "", Doc_Get_Color_Reset());
}

// ---------------------------------------------------------------------------
// Other

void Doc_Set_Plain_Text_Mode(int mode) { doc_plain_text_mode = mode; }

void Doc_Get_Page_Area_CM(FILE * /*stream*/, double *width, double *height)
{
    // Either pointer may be null when the caller wants only one measure.
    if (width) *width = 18.0;
    if (height) *height = 24.0;
}

const char *Util_Format_Static(const char *format, ...)
{
    static char buffer[100];
    // Emptied before the arguments are read, so an earlier result of this function can't be passed
    // back in as a "%s" argument; copy it first.
    buffer[0] = '\0';
    if (!format) return buffer;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the length the whole text needs. 99 characters still fit with the zero
    // byte; 100 would be cut, so "" is returned instead.
    if (n < 0 || static_cast<size_t>(n) >= sizeof buffer) buffer[0] = '\0';
    return buffer;
}

void Doc_Strip_Markup(char *text, int strip, int convert)
{
    if (!text) return;
    // Stripping comes first, because the conversion remaps the upper half, where the markup byte
    // lies, and the codes could no longer be found.
    if (strip) {
        char *out = text;
        const char *p = text;
        while (*p) {
            if (static_cast<unsigned char>(*p) != markup_byte) {
                *out++ = *p++;
                continue;
            }
            // Copying in place relies on the returned position lying behind the marker, so that
            // the write position never passes the read position.
            p = MT_Skip_Markup_Code(p + 1);
        }
        *out = '\0';
    }
    if (convert)
        for (char *p = text; *p; p++) *p = static_cast<char>(To_1252(static_cast<unsigned char>(*p)));
}
