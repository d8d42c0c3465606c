// The record of drawing calls.
#include "platform/quortrace.h"

#include <utility>

namespace {

bool trace_on = false;

// The recorded calls, made when first used: a refresh records nothing, and a
// table with a destructor would cost every start a registration of it.
std::vector<Quorwin_Draw_Rec> &Trace_Log(void)
{
    static std::vector<Quorwin_Draw_Rec> log;
    return log;
}

} // namespace

void Quorwin_Record_Draws(int on)
{
    if (on) Trace_Log().clear();
    trace_on = on != 0;
}

const std::vector<Quorwin_Draw_Rec> &Quorwin_Draw_Log(void) { return Trace_Log(); }

int Quorwin_Recording_Draws(void) { return trace_on ? 1 : 0; }

void Quorwin_Log_Draw(Quorwin_Draw_Kind kind, int colour, int width, unsigned pattern, int font,
                      std::vector<int> v, const char *text, int mode)
{
    if (!trace_on) return;
    try {
        Quorwin_Draw_Rec rec;
        rec.kind = kind;
        rec.colour = colour;
        rec.width = width;
        rec.pattern = pattern;
        rec.font = font;
        rec.v = std::move(v);
        rec.text = text ? text : "";
        rec.mode = mode;
        Quorwin_Log_Draw_Rec(std::move(rec));
    } catch (...) {
        // A record that cannot grow loses the entry; the drawing goes on.
    }
}

void Quorwin_Log_Draw_Rec(Quorwin_Draw_Rec rec)
{
    if (!trace_on) return;
    try {
        Trace_Log().push_back(std::move(rec));
    } catch (...) {
    }
}
