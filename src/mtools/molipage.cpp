// Page layout calls and the position stack of the output-list writer.
#include "mtools/molipage.h"

#include <cmath>

#include "mtools/mavo.h"
#include "platform/quorgrft.h"

// Turns report lines into centimetres for the output-list library, keeps a copy of both margins
// and hands out ten numbered slots for remembered vertical positions. With a null stream the
// layout calls pass nothing to the library, though the margins are still stored. A slot taken by
// Oli_Push_Position stays taken until it is popped, released or cleared with the others, so a push
// needs a matching end.
Oli_Margins_Rec oli_margins = {0.0f, 0.0f};
double oli_text_width = 17.0;

namespace {
const double line_height = 0.38;
const double small_line_height = 0.286;
int line_format_code = 7;
int position_slots[10];
} // namespace

double Oli_Get_Text_Width() { return oli_text_width; }
void Oli_Set_Text_Width(double cm) { oli_text_width = cm; }
int Oli_Get_Line_Format() { return line_format_code; }
void Oli_Set_Line_Format(int code) { line_format_code = code; }

void Oli_Move_Lines(FILE *stream, double n)
{
    if (stream) OLI_setYPositionCM(stream, 1, static_cast<float>(n * line_height));
}

void Oli_Move_Cm(FILE *stream, double d)
{
    if (stream) OLI_setYPositionCM(stream, 1, static_cast<float>(d));
}

void Oli_Reserve_Lines(FILE *stream, double n)
{
    if (stream) OLI_reserveSpaceCM(stream, static_cast<float>(n * line_height));
}

void Oli_Reserve_Small_Lines(FILE *stream, double n)
{
    if (stream) OLI_reserveSpaceCM(stream, static_cast<float>(n * small_line_height));
}

void Oli_Set_Y_Position_Mode4(FILE *stream)
{
    if (stream) OLI_setYPositionCM(stream, 4, 0.0f);
}

void Oli_Store_Margins(FILE *stream, double left, double right)
{
    oli_margins.left = static_cast<float>(left);
    oli_margins.right = static_cast<float>(right);
    if (stream) OLI_setMarginsCM(stream, 1, oli_margins.left, oli_margins.right);
}

// The library call takes both margins at once, so the stored right one is passed along unchanged.
void Oli_Set_Left_Margin(FILE *stream, double cm) { Oli_Store_Margins(stream, cm, oli_margins.right); }
void Oli_Set_Right_Margin(FILE *stream, double cm) { Oli_Store_Margins(stream, oli_margins.left, cm); }
double Oli_Get_Left_Margin() { return oli_margins.left; }
double Oli_Get_Right_Margin() { return oli_margins.right; }

int Oli_Push_Position(FILE *stream)
{
    if (!stream) return -1;
    // The lowest free number is taken, so a freed slot is used again before higher free ones.
    for (int slot = 0; slot < 10; ++slot) {
        if (!position_slots[slot]) {
            position_slots[slot] = 1;
            OLI_storeYPosition(stream, slot);
            return slot;
        }
    }
    Util_Console_Printf("Fehler in 'moliwrt': Kein Positionierungsindex mehr frei!\n");
    fflush(nullptr);
    return -1;
}

void Oli_Pop_Position(FILE *stream, int slot)
{
    if (!stream || slot < 0 || slot > 9) return;
    if (position_slots[slot]) OLI_restoreYPosition(stream, slot);
    position_slots[slot] = 0;
}

void Oli_Return_To_Position(FILE *stream, int slot)
{
    if (stream && slot >= 0 && slot < 10 && position_slots[slot]) OLI_restoreYPosition(stream, slot);
}

void Oli_Release_Position(int slot)
{
    // Takes no stream: the slot is freed without moving the output back.
    if (slot >= 0 && slot <= 9) position_slots[slot] = 0;
}

void Oli_Clear_Positions()
{
    for (int &s : position_slots) s = 0;
}

int Oli_Chars_Per_Line(int format_code)
{
    static const int chars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    int c = format_code >= 0 && format_code <= 10 ? chars[format_code] : 96;
    // The negated test also catches a NaN width, besides avoiding a division by zero.
    if (!(oli_text_width > 0)) return c;
    // Code 7 with a left margin of 2 cm and a width of 17 cm gives 106 * 15 / 17 = 93.5, so 94.
    // The right margin plays no part.
    return static_cast<int>(lround(c * (oli_text_width - oli_margins.left) / oli_text_width));
}

int Oli_Line_Chars_Per_Line() { return Oli_Chars_Per_Line(line_format_code); }
