// Message system, message display, progress window and busy box.
#include "ui/widgetmsg.h"

#include "mtools/mavo.h"
#include "mtools/molilist.h"
#include "platform/quorwin.h"
#include "ui/busyanim.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/textfile.h"
#include "ui/widget.h"
#include "ui/widgetdialog.h"
#include "ui/widgetfield.h"
#include "ui/widgetlabel.h"
#include "ui/widgetworld.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Messages printed in mode 2 end up in one of ten contexts, each a single block of 500-byte slots.
// A slot holds up to 498 characters, a line feed and the terminating zero.
enum { CONTEXTS = 10, SLOT = 500 };

// A context with free set owns nothing. Its slots block is allocated by Collect on the first
// message and belongs to the context until Widget_Close_Message_Context releases it.
struct Message_Context {
    int free = 1;
    int count = 0;
    int capacity = 0;
    char *slots = nullptr;
    char title[200] = "";
    // Only a symbol above 0 is passed on by the message box display, so -1 means none.
    int symbol = -1;
};

// State shared by the printers and the message window. The window is drawn in a callback, so
// shown, window_width, opt_out and check_text carry what Widget_Show_Messages and its callers know
// over to Window_Builder.
struct Message_State {
    int on = 1;
    int mode = 0;
    void *console = nullptr;
    // Starts at context 0, which is not open yet. Until a context is opened, collected messages
    // are dropped.
    int current = 0;
    int shown = -1;
    int line_x = 15, line_y = 20;
    int window_width = 0;
    // A negative colour selects the default tint in Window_Builder.
    int background = -1;
    int opt_out = 0;
    // Null means no check box with a text of the caller's own; an empty string still produces the
    // box.
    const char *check_text = nullptr;
    int check_value = 0;
} msg;

Message_Context contexts[CONTEXTS];

// The common guard for context numbers: null for a number outside 0 to 9 and for a context that is
// not open. msg.current may name a closed context, so it goes through here as well.
Message_Context *Open_Context(int k)
{
    if (k < 0 || k >= CONTEXTS || contexts[k].free) return nullptr;
    return &contexts[k];
}

// The address points into a block that Collect may move when it grows, so it must not be kept
// across further collecting.
char *Slot(Message_Context &c, int k) { return c.slots + static_cast<long>(k) * SLOT; }

// Drops the leading caret pairs for outputs that cannot show them: "^2^bText" becomes "Text". A
// caret that is the last character stays, because a pair needs two characters.
const char *Skip_Codes(const char *t)
{
    while (t[0] == '^' && t[1]) t += 2;
    return t;
}

void Collect(const char *text)
{
    // Without an open current context the message is lost silently.
    Message_Context *c = Open_Context(msg.current);
    if (!c) return;
    const size_t len = std::strlen(text);
    // A text of more than two characters is dropped when a stored message already begins with it:
    // after "Datei fehlt" a second "Datei fehlt" adds nothing. Shorter texts, such as blank
    // separator lines, may repeat.
    if (len > 2)
        for (int k = 0; k < c->count; ++k)
            if (std::strncmp(Slot(*c, k), text, len) == 0) return;
    // Grows by ten slots at a time, so the 11th message enlarges the block from 5000 to 10000
    // bytes.
    if (c->count >= c->capacity) {
        c->capacity += 10;
        c->slots = static_cast<char *>(Util_Realloc_Counted(c->slots, long(c->capacity) * SLOT, 0));
    }
    // The precision 498 leaves room for the line feed and the zero within the 500 bytes, so even a
    // cut message keeps its line feed.
    std::snprintf(Slot(*c, c->count), SLOT, "%.498s\n", text);
    ++c->count;
}

// Draws one line of the message window at the running position and moves that position down. It
// relies on the area begun by Window_Builder and on line_x and line_y having been reset before the
// first line.
void Window_Line(const char *text)
{
    std::string t(text);
    // Stored messages end in a line feed, which has no place in a drawn label.
    if (!t.empty() && t.back() == '\n') t.pop_back();
    // Each line starts again from the normal font and a step of 16 pixels, so codes never carry
    // over to the next line.
    int font = 0x1000, step = 16;
    size_t p = 0;
    // Reads caret pairs only at the start. For "^b^2Summe" the bold bit is set, the step becomes 8
    // and p ends at 4, where "Summe" begins. Unknown codes are skipped without effect.
    while (p + 1 < t.size() && t[p] == '^') {
        const char code = t[p + 1];
        if (code == 'b')
            font |= 0x10000;
        else if (code == 'p')
            font ^= 0x1000;
        else if (code == '2')
            step = 8;
        p += 2;
    }
    Widget_Set_Font(font);
    Widget_Add_Markup_Line(msg.line_x, msg.line_y, t.c_str() + p);
    msg.line_y += step;
}

// Sends a finished text (never read as a format) where the mode says.
void Route(const char *text)
{
    // With a console set, modes 0 and 4 turn into 1. The change is made in msg.mode itself, so it
    // outlasts this message unless the caller restores the mode, as Vprint_Mode does.
    if (msg.console && (msg.mode == 0 || msg.mode == 4)) msg.mode = 1;
    switch (msg.mode) {
    case 1:
        std::puts(Skip_Codes(text));
        break;
    case 2:
        Collect(text);
        break;
    case 3:
        break;
    case 4:
        Window_Line(text);
        break;
    default:
        PrintMessage(Skip_Codes(text));
        break;
    }
}

// Formats at most 500 characters and routes them. The result is the length vsnprintf reports,
// which for a longer text exceeds what was delivered; it is 0 when messages are off or the format
// is null or empty.
int Vprint(const char *format, va_list ap)
{
    if (!msg.on || !format || !*format) return 0;
    char *buf = static_cast<char *>(Util_Realloc_Counted(nullptr, 501, 1));
    const int n = std::vsnprintf(buf, 501, format, ap);
    Route(buf);
    Util_Free_And_Null(&buf);
    return n;
}

// Prints in another mode and then puts the old one back. If the old mode is the window mode, the
// line position returns to the top, just as when that mode is set directly.
int Vprint_Mode(int mode, const char *format, va_list ap)
{
    const int old = msg.mode;
    msg.mode = mode;
    const int n = Vprint(format, ap);
    msg.mode = old;
    if (old == 4) {
        msg.line_x = 15;
        msg.line_y = 20;
    }
    return n;
}

// "^bFEHLER: %s!" and its kin around a formatted text, in a mode (negative: the current one).
int Vprint_Prefixed(int mode, const char *wrapper, const char *format, va_list ap)
{
    // Tested before formatting, so an empty format yields no bare prefix.
    if (!msg.on || !format || !*format) return 0;
    char inner[500], text[500];
    std::vsnprintf(inner, sizeof inner, format, ap);
    // The wrapper is the format here and the finished text its argument, so percent signs in the
    // text stay literal. "Datei fehlt" becomes "^bFEHLER: Datei fehlt!".
    std::snprintf(text, sizeof text, wrapper, inner);
    const int old = msg.mode;
    if (mode >= 0) msg.mode = mode;
    if (msg.on) Route(text);
    if (mode >= 0) {
        msg.mode = old;
        if (old == 4) {
            msg.line_x = 15;
            msg.line_y = 20;
        }
    }
    // Unlike Vprint, this counts the delivered text with its prefix and caret code: 22 for the
    // example "^bFEHLER: Datei fehlt!".
    return static_cast<int>(std::strlen(text));
}

// Puts the current context's messages into a message box and asks about them. Nothing is asked,
// and the answer is 0, when messages are off, no context is open or the mode is the console.
int Ask(int default_button)
{
    Message_Context *c = Open_Context(msg.current);
    if (!msg.on || !c || msg.mode == 1) return 0;
    Init_Message();
    for (int k = 0; k < c->count; ++k) {
        char *s = Slot(*c, k);
        const size_t len = std::strlen(s);
        // The line feed is cut in the slot itself. Later readers of this context must therefore
        // accept messages with and without one.
        if (len && s[len - 1] == '\n') s[len - 1] = 0;
        Fill_Message(Skip_Codes(s));
    }
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_button);
}

} // namespace

void Widget_Messages_Off(void) { msg.on = 0; }
void Widget_Messages_On(void) { msg.on = 1; }

// Choosing the window mode also moves the line position back to the top left, so a new window does
// not continue below the lines of the last one.
int Widget_Set_Message_Mode(int mode)
{
    msg.mode = mode;
    if (mode == 4) {
        msg.line_x = 15;
        msg.line_y = 20;
    }
    return mode;
}

int Widget_Get_Message_Mode(void) { return msg.mode; }

// The pointer is only tested for null, never written to; console output goes to stdout.
void *Widget_Set_Message_Console(void *p)
{
    msg.console = p;
    return p;
}

int Widget_Message_Printf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int n = Vprint(format, ap);
    va_end(ap);
    return n;
}

int Widget_Message_Printf_Mode(int mode, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int n = Vprint_Mode(mode, format, ap);
    va_end(ap);
    return n;
}

int Widget_Collect_Printf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int n = Vprint_Mode(2, format, ap);
    va_end(ap);
    return n;
}

// Serves as the whole body of a variadic function, since va_start must stand in the function that
// owns the dots. It expects the last named parameter to be called format.
#define WIDGET_PREFIXED(mode_expr, wrapper)                                                                  \
    {                                                                                                        \
        va_list ap;                                                                                          \
        va_start(ap, format);                                                                                \
        const int n = Vprint_Prefixed(mode_expr, wrapper, format, ap);                                       \
        va_end(ap);                                                                                          \
        return n;                                                                                            \
    }

// The six printers differ only in wrapper and mode; -1 leaves the current mode untouched.
int Widget_Error_Printf(const char *format, ...)
    WIDGET_PREFIXED(-1, "^bFEHLER: %s!") int Widget_Warning_Printf(const char *format, ...)
        WIDGET_PREFIXED(-1, "^bWARNUNG: %s!") int Widget_Hint_Printf(const char *format, ...)
            WIDGET_PREFIXED(-1, "^bHINWEIS: %s.") int Widget_Error_Printf_Mode(int mode, const char *format,
                                                                               ...)
                WIDGET_PREFIXED(mode, "^bFEHLER: %s!") int Widget_Warning_Printf_Mode(int mode,
                                                                                      const char *format, ...)
                    WIDGET_PREFIXED(mode, "^bWARNUNG: %s!") int Widget_Hint_Printf_Mode(int mode,
                                                                                        const char *format,
                                                                                        ...)
                        WIDGET_PREFIXED(mode, "^bHINWEIS: %s.")

                            int Widget_Open_Message_Context(void)
{
    // Takes the lowest free number and makes it the current context, so collecting can start at
    // once. With all ten in use it returns -1 and the current context stays as it was.
    for (int k = 0; k < CONTEXTS; ++k)
        if (contexts[k].free) {
            contexts[k].free = 0;
            contexts[k].count = 0;
            contexts[k].capacity = 0;
            contexts[k].slots = nullptr;
            contexts[k].title[0] = 0;
            contexts[k].symbol = -1;
            msg.current = k;
            return k;
        }
    return -1;
}

int Widget_Select_Message_Context(int k)
{
    if (k < 0 || k >= CONTEXTS) return 2;
    if (contexts[k].free) return 1;
    msg.current = k;
    return 0;
}

int Widget_Set_Message_Context_Title(int k, const char *title)
{
    if (k < 0 || k >= CONTEXTS) return 2;
    if (contexts[k].free) return 1;
    // A null title clears the title, and a longer one is cut to 199 characters.
    std::snprintf(contexts[k].title, sizeof contexts[k].title, "%s", title ? title : "");
    return 0;
}

int Widget_Get_Message_Count(int k)
{
    const Message_Context *c = Open_Context(k);
    return c ? c->count : 0;
}

int Widget_Get_Current_Message_Count(void) { return Widget_Get_Message_Count(msg.current); }
void Widget_Set_Message_Background(int colour) { msg.background = colour; }

void Widget_Set_Message_Symbol(int k, int symbol)
{
    if (Message_Context *c = Open_Context(k)) c->symbol = symbol;
}

// Frees the messages and gives the number back for reuse. msg.current is not changed, so after
// closing the current context another must be opened or selected before collecting works again.
void Widget_Close_Message_Context(int k)
{
    Message_Context *c = Open_Context(k);
    if (!c) return;
    c->title[0] = 0;
    if (c->capacity > 0) Util_Free_And_Null(&c->slots);
    c->slots = nullptr;
    c->count = c->capacity = 0;
    c->free = 1;
}

// The pointer refers to the slot itself. It ends with the closing of the context and may end
// earlier, when a new message makes the block grow.
const char *Widget_Get_Message(int c, int k)
{
    Message_Context *m = Open_Context(c);
    return m && k >= 0 && k < m->count ? Slot(*m, k) : nullptr;
}

int Widget_Ask_Messages(void) { return Ask(1); }
int Widget_Ask_Messages_Alt(void) { return Ask(0); }

// Lists the current context's messages in bold, working on copies so that the slots keep their
// line feeds.
void Widget_Write_Messages_To_Doc(FILE *stream)
{
    Message_Context *c = Open_Context(msg.current);
    if (!c) return;
    Oli_Begin_Column_List(4);
    for (int k = 0; k < c->count; ++k) {
        std::string s(Slot(*c, k));
        if (!s.empty() && s.back() == '\n') s.pop_back();
        Oli_Printf_Column_List(4, "╬b%s", s.c_str());
    }
    Oli_Write_Column_List(stream, 4, -1);
}

// Splits the text at the escape character. Each segment is escape, code letter, content, escape
// and one more character that is skipped; x advances by the width each label call returns. With E
// for the escape, "AEbBEbC" gives plain "A", bold "B" and plain "C".
void Widget_Add_Markup_Line(int x, int y, const char *text)
{
    if (!text) return;
    const std::string t(text);
    const size_t n = t.size();
    const char esc = static_cast<char>(0xCE);
    size_t pos = 0;
    for (;;) {
        const size_t open = t.find(esc, pos);
        const std::string plain = t.substr(pos, open == std::string::npos ? std::string::npos : open - pos);
        if (!plain.empty()) x += Widget_Add_Text(x, y, plain.c_str(), nullptr);
        // An escape without a code letter behind it ends the line.
        if (open == std::string::npos || open + 1 >= n) return;
        const char code = t[open + 1];
        // A segment without a closing escape runs to the end of the text.
        const size_t close = t.find(esc, open + 2);
        const std::string seg =
            t.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
        if (code == 'C' || code == 'c') {
            char *end = nullptr;
            const long colour = std::strtol(seg.c_str(), &end, 10);
            const size_t blank = seg.find(' ');
            // A colour segment needs a number, a blank and some text, as in "12 Summe". Anything
            // else is left out, as are segments with an unknown code.
            if (end != seg.c_str() && blank != std::string::npos && blank + 1 < seg.size()) {
                // The colour applies to this segment alone, so the previous one is put back for
                // the pieces that follow.
                const int old = Widget_Get_Text_Color();
                Widget_Set_Text_Color(static_cast<int>(colour));
                x += Widget_Add_Text(x, y, seg.c_str() + blank + 1, nullptr);
                Widget_Set_Text_Color(old);
            }
        } else if (code == 'B' || code == 'b') {
            if (!seg.empty()) x += Widget_Add_Bold_Text(x, y, seg.c_str(), nullptr);
        }
        if (close == std::string::npos || close + 2 >= n) return;
        // Steps over the closing escape and the character after it.
        pos = close + 2;
    }
}

// ---------------------------------------------------------------------------
// Display of a context.

namespace {

// Kept between displays: it is initialised once, while sliders and builder are set anew for each
// window.
Widget_Page_Rec window_page;
bool window_page_ready = false;

// Draws the content of the message window for the context in msg.shown. It prints through the
// normal message printer and therefore depends on Widget_Show_Messages having set mode 4.
void Window_Builder(int area, int)
{
    Widget_Begin_Area(area);
    const int background = msg.background < 0 ? Nearest_RGB_Color(255, 245, 220) : msg.background;
    Widget_Set_Fill_Color(background);
    Form_Set_Area_Data(area, background);
    Widget_Set_Text_Color(Nearest_RGB_Color(0, 0, 0));
    // Each build starts at the top again; otherwise a second build would continue below the first.
    msg.line_x = 15;
    msg.line_y = 20;
    if (Message_Context *c = Open_Context(msg.shown))
        for (int k = 0; k < c->count; ++k) Widget_Message_Printf("%s", Slot(*c, k));
    if (!msg.opt_out && !msg.check_text) return;
    // line_y now lies below the last message. Three plain lines move it from 20 to 68, which puts
    // the check box at 93.
    const int y = msg.line_y + 25;
    // Centres the 245 pixels of the check box: a window 285 wide gives 20.
    const int x = Widget_Round((msg.window_width - 245) / 2.0);
    if (msg.check_text) {
        Widget_Set_Text_Color(Nearest_RGB_Color(0, 0, 0));
        Widget_Add_Check_Box(x, y, msg.check_text, &msg.check_value, nullptr);
    } else {
        Widget_Set_Text_Color(Nearest_RGB_Color(130, 130, 130));
        Widget_Add_Check_Box(x, y, "Diesen Hinweis nicht nochmal anzeigen", &msg.check_value, nullptr);
    }
    Widget_Set_Text_Color(Nearest_RGB_Color(0, 0, 0));
}

} // namespace

// Shows a context in the window (4), on the console (1) or, for any other mode, in a message box.
// The mode stays set afterwards. Only the window returns the dialog's result; the other ways
// return 0.
int Widget_Show_Messages(int k, int mode)
{
    Message_Context *c = Open_Context(k);
    if (!msg.on || !c) return 0;
    msg.mode = mode;
    if (mode == 4) {
        msg.line_x = 15;
        msg.line_y = 20;
        Widget_Dialog_Rec d;
        Widget_Dialog_Init(&d);
        if (!window_page_ready) {
            Widget_Dialog_Pages_Init(1, &window_page);
            window_page_ready = true;
        }
        msg.shown = k;
        d.type = 1;
        std::snprintf(d.title, sizeof d.title, "%.99s", c->title);
        // Sixteen pixels per message plus 50 for the margins, and 20 more for a check box: three
        // messages with a box need 118.
        d.height = 16 * c->count + 50 + (msg.opt_out || msg.check_text ? 20 : 0);
        int width = 0;
        for (int i = 0; i < c->count; ++i) width = std::max(width, Widget_Text_Width(Slot(*c, i), 0x1000));
        width += 40;
        // Wide enough for the check box (245 pixels, centred), which a
        // window of short messages would otherwise push off its left edge.
        if (msg.opt_out || msg.check_text) width = std::max(width, 285);
        window_page.hslider = 0;
        // The width is capped at 800 pixels and the horizontal slider reaches the rest. A widest
        // message of 300 gives 340 without a slider, one of 900 gives 800 with it.
        if (width > 800) {
            width = 800;
            window_page.hslider = 1;
        }
        window_page.vslider = 1;
        // The builder needs the final width to centre the check box, so it is stored before the
        // dialog runs.
        d.width = msg.window_width = width;
        window_page.builder = Window_Builder;
        while (M_LEFT) Get_Mouse_Event();
        return Widget_Run_Dialog(&d, 1, &window_page);
    }
    if (mode == 1) {
        for (int i = 0; i < c->count; ++i) Route(Slot(*c, i));
        return 0;
    }
    Init_Message();
    for (int i = 0; i < c->count; ++i) {
        char *s = Slot(*c, i);
        const size_t len = std::strlen(s);
        if (len && s[len - 1] == '\n') s[len - 1] = 0;
        Fill_Message(Skip_Codes(s));
    }
    if (c->symbol > 0) Set_Message_Symbol(c->symbol, 1, 0, 0);
    Draw_Message();
    return 0;
}

int Widget_Show_Current_Messages(int mode) { return Widget_Show_Messages(msg.current, mode); }

// Returns 1 while the hint should go on being shown, which includes the case that nothing could be
// displayed, and 0 once the user has ticked the box.
int Widget_Show_Hint_Opt_Out(void)
{
    if (!msg.on || !Open_Context(msg.current)) return 1;
    msg.opt_out = 1;
    msg.check_value = 0;
    Widget_Show_Messages(msg.current, 4);
    // Cleared again so that the next ordinary message window has no check box.
    msg.opt_out = 0;
    return msg.check_value == 0;
}

// Returns 1 only if the box was ticked. A null text becomes an empty one, since null in check_text
// would mean no check box.
int Widget_Show_Messages_Check(const char *text)
{
    msg.check_value = 0;
    if (!msg.on || !Open_Context(msg.current)) return 0;
    msg.check_text = text ? text : "";
    Widget_Show_Messages(msg.current, 4);
    msg.check_text = nullptr;
    return msg.check_value != 0;
}

// ---------------------------------------------------------------------------
// Progress window.

namespace {

// State of the one progress window. The caller's record is kept by pointer and read at each
// redraw, so it must stay alive until the window is closed. A bar is active while its maximum is
// above 0.
struct Progress_State {
    Widget_Progress_Rec *rec = nullptr;
    int allowed = 1;
    int area = -1;
    int max[5] = {0, 0, 0, 0, 0};
    int value[5] = {0, 0, 0, 0, 0};
    char text[5][100] = {};
    // The centre of the window, kept from one opening to the next.
    int centre_set = 0, cx = 0, cy = 0;
    int bar = 0, background = 0;
    Quorwin_Saved_Rect *saved = nullptr;
} progress;

bool Bar_Index(int k) { return k >= 0 && k < 5; }

// Limits the bar count of the header row to 1 to 5, the size of the arrays, whatever the caller
// entered.
int Bar_Count()
{
    const int n = progress.rec ? progress.rec->rows[0].second_int : 0;
    return n < 1 ? 1 : (n > 5 ? 5 : n);
}

// Clears and redraws the whole window for each change. The kit's transform and line switch are
// global, so they are saved first and restored at the end for whatever the caller is drawing.
void Progress_Redraw()
{
    if (!progress.rec || !progress.allowed || progress.area < 0) return;
    double ox, oy, angle, scale;
    Widget_Get_Transform(&ox, &oy, &angle, &scale);
    const int lines = Widget_Get_Lines_Enabled();
    // The bars are drawn in the area's pixels.
    Widget_Set_Transform(0, 0, 0, 1);
    Widget_Set_Lines_Enabled(1);
    Form_Clear_Area(progress.area);
    Widget_Begin_Area(progress.area);
    Form_Set_Area_Data(progress.area, progress.background);
    // The bars span the width the window was opened with (a width left at
    // -1 by the init would turn them inside out).
    const int W = std::min(NPIXEL_X - 44, std::max(200, progress.rec->rows[0].first_int));
    for (int k = 0; k < Bar_Count(); ++k) {
        // Each bar takes 47 pixels, so the third begins at 124.
        const int y = 30 + 47 * k;
        const bool active = progress.max[k] > 0;
        Widget_Set_Font(0x1000);
        Widget_Set_Text_Color(active ? Nearest_RGB_Color(0, 0, 0) : Nearest_RGB_Color(120, 120, 120));
        Widget_Add_Text(20, y, progress.rec->rows[k + 1].text, nullptr);
        // An inactive bar gets a grey title and an empty grey trough, without counter or text,
        // which also avoids a division by its maximum.
        if (!active) {
            Widget_Set_Text_Color(Nearest_RGB_Color(80, 80, 80));
            Widget_Add_Rect_Frame(20, y + 7, W - 40, y + 22);
            Widget_Set_Fill_Color(Nearest_RGB_Color(225, 225, 225));
            Widget_Add_Filled_Rect(22, y + 9, W - 42, y + 20);
            continue;
        }
        Widget_Set_Text_Color(Nearest_RGB_Color(0, 0, 0));
        if (progress.text[k][0]) {
            Widget_Set_Font(0x1002);
            Widget_Add_Aligned_Text((W - 60) / 2 + 20, y, progress.text[k], 2, 4, nullptr);
        }
        Widget_Set_Font(0);
        char counter[64];
        std::snprintf(counter, sizeof counter,
                      progress.rec->rows[k + 1].second_int == 1 ? "%d von maximal %d" : "%d von %d",
                      progress.value[k], progress.max[k]);
        Widget_Add_Aligned_Text(W - 40, y, counter, 2, 1, nullptr);
        Widget_Set_Fill_Color(Nearest_RGB_Color(255, 255, 225));
        Widget_Add_Filled_Rect(20, y + 7, W - 40, y + 22);
        Widget_Add_Rect_Frame(20, y + 7, W - 40, y + 22);
        // The filled part stays inside the trough whatever the value.
        const double share = std::clamp(static_cast<double>(progress.value[k]) / progress.max[k], 0.0, 1.0);
        // The fill runs from 22 to at most W - 42, the inside of the trough. With W = 400 and 3 of
        // 12 done, 0.25 * 336 + 22 gives 106.
        const int p = Widget_Round(share * (W - 64)) + 22;
        // Strips laid over each other, each starting a pixel lower and ending a pixel higher in
        // another shade, give the bar a rounded look.
        for (int j = 0; j < 7; ++j) {
            Widget_Set_Fill_Color(j == 0 ? progress.bar : Color_Shade(progress.bar, 10 * j));
            Widget_Add_Filled_Rect(22, y + 9 + j, p, y + 20 - j);
        }
    }
    Form_Set_Area_Active(progress.area, 1);
    Form_Show_Area(progress.area);
    Quorwin_Present();
    Widget_Set_Transform(ox, oy, angle, scale);
    Widget_Set_Lines_Enabled(lines);
}

} // namespace

void Widget_Progress_Enable(void) { progress.allowed = 1; }
void Widget_Progress_Disable(void) { progress.allowed = 0; }

// Prepares a record before the caller fills in title, width and bars. The count is stored as given
// and limited by its readers; the loop stops at 5 because the record has only five bar rows.
void Widget_Progress_Init(Widget_Progress_Rec *rec, int n)
{
    if (!rec) return;
    rec->rows[0].text[0] = rec->rows[0].second[0] = 0;
    rec->rows[0].first_int = -1;
    rec->rows[0].second_int = n;
    for (int k = 1; k <= n && k <= 5; ++k) {
        rec->rows[k].text[0] = 0;
        rec->rows[k].first_int = 0;
        rec->rows[k].second_int = 0;
    }
}

// Opens the window centred on the remembered point and takes the initial maxima from the record.
// It does not draw the bars itself; the setters do that through Progress_Redraw.
void Widget_Progress_Open(Widget_Progress_Rec *rec)
{
    if (!progress.allowed || !rec) return;
    // There is only one window, so one still open is closed first and its screen background
    // restored.
    if (progress.rec) Widget_Progress_Close();
    progress.bar = Nearest_RGB_Color(0, 88, 176);
    progress.background = Nearest_RGB_Color(233, 240, 245);
    for (int k = 0; k < 5; ++k) {
        progress.value[k] = 0;
        progress.text[k][0] = 0;
        progress.max[k] = rec->rows[k + 1].first_int;
    }
    if (!progress.centre_set) {
        progress.centre_set = 1;
        progress.cx = NPIXEL_X / 2;
        progress.cy = NPIXEL_Y / 2;
    }
    const int buffer = pxBuff(-1);
    const int n = std::clamp(rec->rows[0].second_int, 1, 5);
    // The width is held between 200 and the screen width less 44, then 14 are added for the frame.
    // The -1 left by the init thus gives 214.
    const int W = std::min(NPIXEL_X - 44, std::max(200, rec->rows[0].first_int)) + 14;
    // Two bars need 48 * 2 + 31 = 127 pixels, and 42 more for the title and frame.
    const int H = std::min(NPIXEL_Y - 87, 48 * n + 31) + 42;
    int left = progress.cx - W / 2, top = progress.cy - H / 2;
    Dlg_Keep_On_Screen(&left, &top, W, H);
    const int right = left + W - 1, bottom = top + H - 1;
    // The centre is taken again after the window was moved onto the screen, so the next one opens
    // where this one really stood.
    progress.cx = left + W / 2;
    progress.cy = top + H / 2;
    // The returned rectangle is what Widget_Progress_Close needs to restore the screen, so it must
    // be kept until then.
    progress.saved = Dlg_Draw_Frame(left, top, right, bottom, rec->rows[0].text, 33);
    Define_Prop_Sheet();
    progress.area = Form_Add_Area(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    progress.rec = rec;
}

int Widget_Progress_Is_Open(void) { return progress.rec && progress.allowed ? 1 : 0; }

void Widget_Progress_Set_Text(int k, const char *text)
{
    if (!Bar_Index(k) || !text) return;
    std::snprintf(progress.text[k], sizeof progress.text[k], "%.99s", text);
    Progress_Redraw();
}

// Starts the bar afresh: the value returns to 0, and a maximum of 0 or less makes the bar
// inactive.
void Widget_Progress_Set_Max(int k, int max)
{
    if (!Bar_Index(k)) return;
    progress.max[k] = max;
    progress.value[k] = 0;
    Progress_Redraw();
}

void Widget_Progress_Step(int k)
{
    if (!Bar_Index(k) || progress.max[k] <= 0) return;
    // The value may pass the maximum. The counter then shows the real number, such as "13 von 12",
    // while the fill stops at the end of the trough.
    ++progress.value[k];
    Progress_Redraw();
}

void Widget_Progress_Step_Text(int k, const char *text)
{
    if (!Bar_Index(k)) return;
    // Stored without a redraw, because the step that follows draws text and value together. A null
    // text keeps the old one.
    if (text) std::snprintf(progress.text[k], sizeof progress.text[k], "%.99s", text);
    Widget_Progress_Step(k);
}

void Widget_Progress_Set_Value(int k, int value)
{
    if (!Bar_Index(k) || progress.max[k] <= 0) return;
    progress.value[k] = value;
    Progress_Redraw();
}

// Returns -1 for a bar number outside 0 to 4.
int Widget_Progress_Get_Value(int k) { return Bar_Index(k) ? progress.value[k] : -1; }

void Widget_Progress_Clear_Bar(int k)
{
    if (!Bar_Index(k)) return;
    progress.value[k] = 0;
    // A negative maximum makes the bar inactive, so steps and values are ignored until a new
    // maximum is set.
    progress.max[k] = -1;
    Progress_Redraw();
}

void Widget_Progress_Close(void)
{
    if (progress.rec && progress.allowed && progress.area >= 0) {
        // Undoes the opening in reverse: first the area, then its sheet, last the screen under the
        // frame.
        Form_Delete_Area(progress.area);
        Undefine_Prop_Sheet();
        Restore_Screen_Rectangle(progress.saved);
        progress.saved = nullptr;
        progress.area = -1;
        Quorwin_Present();
    }
    progress.rec = nullptr;
}

// ---------------------------------------------------------------------------
// Busy box.

namespace {

struct Busy_State {
    int shown = 0;
    char line[256] = "";
    char work[256] = "";
    Quorwin_Saved_Rect *saved = nullptr;
} busy;

// Draws the box and starts its animation on the first call only; later calls replace just the
// status line.
void Busy_Show(const char *format, va_list ap)
{
    // Formatting goes through a second buffer, so a caller may pass the text from Widget_Busy_Line
    // as an argument without it being overwritten while it is read.
    std::vsnprintf(busy.work, sizeof busy.work, format, ap);
    std::snprintf(busy.line, sizeof busy.line, "%s", busy.work);
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!busy.shown) {
        // The box: six empty lines, the request to wait, an empty line.
        const char *wait = "................... Bitte etwas Geduld ...................";
        // Half the width of the waiting text plus a margin of 16, but at least 140, which leaves
        // room for the status line reaching from 131 left to 123 right of the centre.
        const int half = std::max(140, Form_Text_Width_In_Font(wait, 0x1000) / 2 + 16);
        busy.saved = Dlg_Draw_Frame(cx - half, cy - 80, cx + half, cy + 70, nullptr, 0);
        const int old = Pop_RFont(0x1000);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxBTxt(cx, cy + 30, cx, cy + 30, wait, static_cast<int>(std::strlen(wait)), 210);
        Push_RFont(old);
        Tool_Start_Busy_Animation(cx - 48, cy - 62);
    }
    pxFgc(GetKIVColor(-1));
    // Wipes the previous status line first, or a shorter new one would leave its ends visible.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    const int old = Quorwin_Current_Font();
    pxSFnt(0x1002);
    pxBTxt(cx, cy + 53, cx, cy + 53, busy.line, static_cast<int>(std::strlen(busy.line)), 210);
    pxSFnt(old);
    pxFlsh();
    busy.shown = 1;
}

} // namespace

void Widget_Busy_Printf(const char *format, ...)
{
    if (!msg.on || !format) return;
    va_list ap;
    va_start(ap, format);
    Busy_Show(format, ap);
    va_end(ap);
}

// Changes the line of a box already shown but never opens one, so it does nothing before
// Widget_Busy_Printf or after the closing.
void Widget_Busy_Update_Printf(const char *format, ...)
{
    if (!msg.on || !format || !busy.shown) return;
    va_list ap;
    va_start(ap, format);
    Busy_Show(format, ap);
    va_end(ap);
}

void Widget_Busy_Close(void)
{
    if (!msg.on || !busy.shown) return;
    // The animation is stopped before the background comes back, so that no further picture lands
    // on the restored screen.
    Tool_Stop_Busy_Animation();
    Restore_Screen_Rectangle(busy.saved);
    busy.saved = nullptr;
    busy.shown = 0;
    Quorwin_Present();
}

int Widget_Busy_Is_Shown(void) { return busy.shown; }

const char *Widget_Busy_Line(void) { return busy.line; }
