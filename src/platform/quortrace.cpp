// The record of drawing calls.
#include "platform/quortrace.h"

#include <utility>

namespace {

struct Draw_Trace {
    bool on = false;
    std::vector<Quorwin_Draw_Rec> log;
};

Draw_Trace trace;

} // namespace

void Quorwin_Record_Draws(int on)
{
    if (on) trace.log.clear();
    trace.on = on != 0;
}

const std::vector<Quorwin_Draw_Rec> &Quorwin_Draw_Log(void) { return trace.log; }

int Quorwin_Recording_Draws(void) { return trace.on ? 1 : 0; }

void Quorwin_Log_Draw(Quorwin_Draw_Kind kind, int colour, int width, unsigned pattern, int font,
                      std::vector<int> v, const char *text, int mode)
{
    if (!trace.on) return;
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
    if (!trace.on) return;
    try {
        trace.log.push_back(std::move(rec));
    } catch (...) {
    }
}
