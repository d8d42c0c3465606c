// Message system, message display, progress window and busy box.
#include "ui/widgetmsg.h"

#include "mtools/mavo.h"
#include "mtools/molilist.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgetdialog.h"
#include "ui/widgetfield.h"
#include "ui/widgetlabel.h"
#include "ui/widgetworld.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

enum { CONTEXTS = 10, SLOT = 500 };

struct Message_Context {
    int free = 1;
    int count = 0;
    int capacity = 0;
    char *slots = nullptr;
    char title[200] = "";
    int symbol = -1;
};

struct Message_State {
    int on = 1;
    int mode = 0;
    void *console = nullptr;
    int current = 0;
    int shown = -1;
    int line_x = 15, line_y = 20;
    int window_width = 0;
    int background = -1;
    int opt_out = 0;
    const char *check_text = nullptr;
    int check_value = 0;
} msg;

Message_Context contexts[CONTEXTS];

Message_Context *Open_Context(int k)
{
    if (k < 0 || k >= CONTEXTS || contexts[k].free) return nullptr;
    return &contexts[k];
}

char *Slot(Message_Context &c, int k) { return c.slots + static_cast<long>(k) * SLOT; }

const char *Skip_Codes(const char *t)
{
    while (t[0] == '^' && t[1]) t += 2;
    return t;
}

void Collect(const char *text)
{
    Message_Context *c = Open_Context(msg.current);
    if (!c) return;
    const size_t len = std::strlen(text);
    if (len > 2)
        for (int k = 0; k < c->count; ++k)
            if (std::strncmp(Slot(*c, k), text, len) == 0) return;
    if (c->count >= c->capacity) {
        c->capacity += 10;
        c->slots = static_cast<char *>(Util_Realloc_Counted(c->slots, long(c->capacity) * SLOT, 0));
    }
    std::snprintf(Slot(*c, c->count), SLOT, "%.498s\n", text);
    ++c->count;
}

void Window_Line(const char *text)
{
    std::string t(text);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    int font = 0x1000, step = 16;
    size_t p = 0;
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

int Vprint(const char *format, va_list ap)
{
    if (!msg.on || !format || !*format) return 0;
    char *buf = static_cast<char *>(Util_Realloc_Counted(nullptr, 501, 1));
    const int n = std::vsnprintf(buf, 501, format, ap);
    Route(buf);
    Util_Free_And_Null(&buf);
    return n;
}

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
    if (!msg.on || !format || !*format) return 0;
    char inner[500], text[500];
    std::vsnprintf(inner, sizeof inner, format, ap);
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
    return static_cast<int>(std::strlen(text));
}

int Ask(int default_button)
{
    Message_Context *c = Open_Context(msg.current);
    if (!msg.on || !c || msg.mode == 1) return 0;
    Init_Message();
    for (int k = 0; k < c->count; ++k) {
        char *s = Slot(*c, k);
        const size_t len = std::strlen(s);
        if (len && s[len - 1] == '\n') s[len - 1] = 0;
        Fill_Message(Skip_Codes(s));
    }
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_button);
}

} // namespace

void Widget_Messages_Off(void) { msg.on = 0; }
void Widget_Messages_On(void) { msg.on = 1; }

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

#define WIDGET_PREFIXED(name, mode_expr, wrapper)                                                            \
    {                                                                                                        \
        va_list ap;                                                                                          \
        va_start(ap, format);                                                                                \
        const int n = Vprint_Prefixed(mode_expr, wrapper, format, ap);                                       \
        va_end(ap);                                                                                          \
        return n;                                                                                            \
    }

int Widget_Error_Printf(const char *format, ...)
    WIDGET_PREFIXED(Error, -1, "^bFEHLER: %s!") int Widget_Warning_Printf(const char *format, ...)
        WIDGET_PREFIXED(Warning, -1, "^bWARNUNG: %s!") int Widget_Hint_Printf(const char *format, ...)
            WIDGET_PREFIXED(Hint, -1, "^bHINWEIS: %s.") int Widget_Error_Printf_Mode(int mode,
                                                                                     const char *format, ...)
                WIDGET_PREFIXED(Error, mode,
                                "^bFEHLER: %s!") int Widget_Warning_Printf_Mode(int mode, const char *format,
                                                                                ...)
                    WIDGET_PREFIXED(Warning, mode,
                                    "^bWARNUNG: %s!") int Widget_Hint_Printf_Mode(int mode,
                                                                                  const char *format, ...)
                        WIDGET_PREFIXED(Hint, mode, "^bHINWEIS: %s.")

                            int Widget_Open_Message_Context(void)
{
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

const char *Widget_Get_Message(int c, int k)
{
    Message_Context *m = Open_Context(c);
    return m && k >= 0 && k < m->count ? Slot(*m, k) : nullptr;
}

int Widget_Ask_Messages(void) { return Ask(1); }
int Widget_Ask_Messages_Alt(void) { return Ask(0); }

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
        if (open == std::string::npos || open + 1 >= n) return;
        const char code = t[open + 1];
        const size_t close = t.find(esc, open + 2);
        const std::string seg =
            t.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
        if (code == 'C' || code == 'c') {
            char *end = nullptr;
            const long colour = std::strtol(seg.c_str(), &end, 10);
            const size_t blank = seg.find(' ');
            if (end != seg.c_str() && blank != std::string::npos && blank + 1 < seg.size()) {
                const int old = Widget_Get_Text_Color();
                Widget_Set_Text_Color(static_cast<int>(colour));
                x += Widget_Add_Text(x, y, seg.c_str() + blank + 1, nullptr);
                Widget_Set_Text_Color(old);
            }
        } else if (code == 'B' || code == 'b') {
            if (!seg.empty()) x += Widget_Add_Bold_Text(x, y, seg.c_str(), nullptr);
        }
        if (close == std::string::npos || close + 2 >= n) return;
        pos = close + 2;
    }
}
