#include "ui/stabstahl.h"

#include "mtools/mavo.h"
#include "output/einheit.h"
#include "ui/widget.h"
#include "ui/widgetdialog.h"
#include "ui/widgetfield.h"
#include "ui/widgetlabel.h"

#include <climits>
#include <cmath>
#include <cstdio>

const double Rebar_Diameter_Tab[REBAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                         0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kPi = 3.14159265358979323846;

double Round6(double x) { return Util_Round_Decimals(x, 6); }
double Bar_Area(double d) { return kQuarterPi * d * d; }

// A count that does not fit an int (an area that is no number, or absurdly
// large) gives 0 rather than an undefined conversion.
int To_Count(double v)
{
    if (!(v > -1e9 && v < 1e9)) return 0;
    return static_cast<int>(v);
}

} // namespace

double Rebar_Next_Smaller_Diameter(double d)
{
    if (d > Rebar_Diameter_Tab[REBAR_DIAMETER_COUNT - 1]) return Rebar_Diameter_Tab[REBAR_DIAMETER_COUNT - 1];
    for (int i = REBAR_DIAMETER_COUNT - 1; i >= 0; i--)
        if (Rebar_Diameter_Tab[i] < d) return Rebar_Diameter_Tab[i];
    return -1.0;
}

double Rebar_Axis_Distance(double cover, double second, int n, double d)
{
    return cover + second + ((n == 0 || n == 1) ? d / 2.0 : d);
}

int Rebar_Count_For_Area(double area, double d) { return To_Count(std::ceil(area / Bar_Area(d))); }

int Rebar_Groups_For_Area(double area, double d, int n, double present)
{
    return To_Count(std::ceil((area - present) / (std::abs(n) * Bar_Area(d))));
}

double Rebar_Spacing_For_Area(double area, double d)
{
    if (!(std::fabs(area) >= 1e-8)) return 0.0;
    const double c = Bar_Area(d) / area * 100.0;
    const double f = std::floor(c);
    return c - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

double Rebar_Spacing_Exact(double area, double d)
{
    if (!(std::fabs(area) >= 1e-8)) return 0.0;
    return Round6(Bar_Area(d) / area);
}

double Rebar_Area(int n, double d) { return Round6(n * Bar_Area(d)); }

double Rebar_Bundle_Area(int n, int k, double d)
{
    if (k < 0) return 0.0;
    const double a =
        n * kQuarterPi * (std::sqrt(static_cast<double>(k)) * d) * (std::sqrt(static_cast<double>(k)) * d);
    return a < 0.0 ? 0.0 : a;
}

int Rebar_Find_Diameter(double area, int n, int m)
{
    for (int i = 0; i < REBAR_DIAMETER_COUNT; i++) {
        const double d = Rebar_Diameter_Tab[i];
        if (Round6(Round6(d * d * n * kQuarterPi) * m - area) >= 0.0) return i;
    }
    return -1;
}

int Rebar_Find_Count_And_Diameter(double area, int start_count, int first, int last, int m, int *count,
                                  int *index)
{
    // Without a pair that can qualify the search would never end: refuse
    // what the caller must not pass.
    if (m <= 0 || !std::isfinite(area) || first < 0 || last > REBAR_DIAMETER_COUNT - 1 || first > last)
        return -1;
    // No bar layout has more than 10000 bars: an area that needs more gets
    // no count (instead of a search that would run for ever in effect).
    const int most_bars = 10000;
    for (int c = start_count < 0 ? 0 : start_count; c <= most_bars; c++) {
        for (int i = first; i <= last; i++) {
            const double d = Rebar_Diameter_Tab[i];
            if (m * Round6(kQuarterPi * c * d * d) >= area) {
                *count = c;
                *index = i;
                return c;
            }
        }
    }
    return -1;
}

int Rebar_Count_Over_Length(double length, double spacing)
{
    const int n = To_Count(length / spacing + 1.0);
    return n < 2 ? 2 : n;
}

int Rebar_Gaps_In_Width(double width, double cover, double clear_spacing, double d)
{
    const double g = width - 2.0 * cover - d;
    if (!(clear_spacing + d <= g)) return 0;
    return To_Count(g / (clear_spacing + d));
}

double Rebar_Circle_Spacing(int n, double r)
{
    if (n < 1) return 1e100;
    return 2.0 * r * std::sin(kPi / n);
}

double Rebar_Line_Spacing(int n, double length)
{
    if (n < 2) return 1e100;
    return length / (n - 1);
}

int Rebar_Circle_Count(double spacing, double r) { return To_Count(kPi / std::asin(spacing / (2.0 * r))); }

// ------------------------------------------------------------------ the dialog

namespace {

constexpr int kDialogRows = 9; // 6 ... 28 mm
double rebar_dialog_counts[kDialogRows] = {};
double rebar_dialog_sum = 0.0;

double Row_Area(int k)
{
    const double d = Rebar_Diameter_Tab[k];
    return Round6(d * d * std::trunc(rebar_dialog_counts[k]) * kQuarterPi);
}

void Area_Builder(int, int)
{
    static int enabled = 1;
    double sum = 0.0;
    for (int k = 0; k < kDialogRows; k++) {
        const int y = 12 + 25 * k;
        Widget_Add_Bounded_Number_Field(13, y - 4, &rebar_dialog_counts[k], 1.0, 2, 0, 0.0, 99.0, nullptr,
                                        &enabled);
        char label[16];
        std::snprintf(label, sizeof label,
                      "\x8C %2d =", static_cast<int>(std::lround(Unit_m_To_mm(Rebar_Diameter_Tab[k]))));
        Widget_Add_Label(68, y, label, &enabled);
        const double a = Row_Area(k);
        sum += a;
        char text[32];
        std::snprintf(text, sizeof text, "%6.2f cm²", Unit_m2_To_cm2(a));
        Widget_Add_Label(123, y, text, &enabled);
    }
    Widget_Add_World_Line(80, 12 + 25 * kDialogRows - 3, 203, 12 + 25 * kDialogRows - 3);
    Widget_Add_Label(91, 12 + 25 * kDialogRows, "\xB2 =", &enabled);
    char text[32];
    std::snprintf(text, sizeof text, "%6.2f cm²", Unit_m2_To_cm2(sum));
    Widget_Add_Label(123, 12 + 25 * kDialogRows, text, &enabled);
    rebar_dialog_sum = sum;
}

} // namespace

double Rebar_Area_Dialog(void)
{
    Widget_Dialog_Rec dialog;
    Widget_Page_Rec page;
    Widget_Dialog_Init(&dialog);
    Widget_Dialog_Pages_Init(1, &page);
    std::snprintf(dialog.title, sizeof dialog.title, "%s", "Bew.fläche Stabstahl");
    dialog.height = 300;
    dialog.width = 218;
    page.builder = Area_Builder;
    if (!Widget_Run_Page_Dialog(&dialog, &page)) return -1.0;
    // The counts are whole bars: the sum is formed again from the stored
    // counts, as the last build showed it.
    double sum = 0.0;
    for (int k = 0; k < kDialogRows; k++) sum += Row_Area(k);
    rebar_dialog_sum = sum;
    return sum;
}
