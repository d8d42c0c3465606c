// Value clamps and picture buttons of the input masks.
#include "ui/maskbutton.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

// NaN passes none of the comparisons below; the clamps leave it to the
// record's check, which refuses values that are not numbers.
double *Mask_Clamp_Non_Negative(double *value)
{
    if (*value < 0) *value = 0;
    return value;
}

double *Mask_Clamp_Min_One(double *value)
{
    if (*value < 1) *value = 1;
    return value;
}

double *Mask_Clamp_Unit_Range(double *value)
{
    if (*value < 0) *value = 0;
    if (*value > 1) *value = 1;
    return value;
}

double *Mask_Clamp_Absolute(double *value)
{
    if (*value < 0) *value = -*value;
    return value;
}

void Mask_Clamp_Non_Negative_Fct(void *value) { Mask_Clamp_Non_Negative(static_cast<double *>(value)); }
void Mask_Clamp_Min_One_Fct(void *value) { Mask_Clamp_Min_One(static_cast<double *>(value)); }
void Mask_Clamp_Unit_Range_Fct(void *value) { Mask_Clamp_Unit_Range(static_cast<double *>(value)); }
void Mask_Clamp_Absolute_Fct(void *value) { Mask_Clamp_Absolute(static_cast<double *>(value)); }

bool Mask_Clamp_Range(void (*fct)(void *), double *minimum, double *maximum)
{
    const double none = std::numeric_limits<double>::infinity();
    const struct {
        void (*fct)(void *);
        double minimum, maximum;
    } ranges[] = {{Mask_Clamp_Non_Negative_Fct, 0, none},
                  {Mask_Clamp_Min_One_Fct, 1, none},
                  {Mask_Clamp_Unit_Range_Fct, 0, 1}};
    for (const auto &r : ranges)
        if (fct && r.fct == fct) {
            if (minimum) *minimum = r.minimum;
            if (maximum) *maximum = r.maximum;
            return true;
        }
    return false;
}

namespace {

// A button item stores an int into its cell; the caller's pointer is kept
// in this table and the item stores the pointer's number (from 1). Made when
// first used: a refresh builds no mask.
std::vector<int *> &Button_Targets(void)
{
    static std::vector<int *> targets;
    return targets;
}

int Target_Number(int *out)
{
    for (size_t i = 0; i < Button_Targets().size(); ++i)
        if (Button_Targets()[i] == out) return static_cast<int>(i) + 1;
    Button_Targets().push_back(out);
    return static_cast<int>(Button_Targets().size());
}

// The pending pointer and the latch of one button function.
struct Latch {
    int *pending = nullptr;
    int cell = 0;
};

// Sets *out to `result` when the latch holds the press of this pointer.
void Take_Press(Latch &latch, int *out, int result)
{
    if (latch.cell > 0 && latch.pending == out && Button_Targets()[latch.cell - 1] == out) {
        *out = result;
        latch.cell = 0;
        latch.pending = nullptr;
    }
}

Latch action_latch, work_latch, rect_latch, updown_upper, updown_lower;

void Attach_Caption(int area, const char *caption)
{
    Form_Set_Button_Value(area, 18);
    if (caption && *caption)
        Form_Set_Button_Tooltip(area, caption, mask_palette.font_normal, mask_palette.black, 0);
}

int Picture_Button(Latch &latch, const char *picture, int area, int x, int y, int *out, const char *caption,
                   int draw_caption)
{
    latch.pending = out;
    Form_Add_Box(area, x - 20, y - 9, x - 7, y + 4, Nearest_RGB_Color(255, 255, 255));
    Form_Add_Picture(area, picture, x - 20, y - 9, x - 7, y + 4, -1);
    int right = x - 7;
    int len = caption ? static_cast<int>(strlen(caption)) : 0;
    if (len > 0 && draw_caption) {
        Form_Add_Label(area, x, y, caption, mask_palette.font_normal, mask_palette.black, 0);
        // The button reaches to the caption's end as drawn, however wide its letters.
        right = std::max(right + 6 * len, x + Form_Text_Width_In_Font(caption, mask_palette.font_normal));
    }
    Form_Add_Button(area, x - 20, y - 9, right, y + 4, Target_Number(out), &latch.cell);
    Attach_Caption(area, caption);
    Take_Press(latch, out, 1);
    return y;
}

} // namespace

int Mask_Add_Action_Button(int area, int x, int y, int *out, const char *caption, int no_label)
{
    return Picture_Button(action_latch, "act_but.bmp", area, x, y, out, caption, !no_label);
}

int Mask_Add_Work_Button(int area, int x, int y, int *out, const char *caption)
{
    return Picture_Button(work_latch, "work_but.bmp", area, x, y, out, caption, 1);
}

int Mask_Add_Up_Down_Button(int area, int x, int y, int *out)
{
    updown_upper.pending = updown_lower.pending = out;
    Form_Add_Picture(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    int number = Target_Number(out);
    Form_Add_Button(area, x, y - 12, x + 15, y - 3, number, &updown_upper.cell);
    Form_Add_Button(area, x, y - 3, x + 15, y + 5, number, &updown_lower.cell);
    if (updown_upper.cell > 0 && Button_Targets()[updown_upper.cell - 1] == out)
        *out = 1;
    else if (updown_lower.cell > 0 && Button_Targets()[updown_lower.cell - 1] == out)
        *out = 2;
    else
        return y;
    updown_upper = Latch{};
    updown_lower = Latch{};
    return y;
}

int Mask_Add_Button_Rect(int area, int left, int top, int right, int bottom, int *out, const char *caption)
{
    rect_latch.pending = out;
    Form_Add_Button(area, left, top, right, bottom, Target_Number(out), &rect_latch.cell);
    if (caption) Attach_Caption(area, caption);
    Take_Press(rect_latch, out, 1);
    return bottom;
}
