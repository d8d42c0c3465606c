// Fastener tables and their accessors.
#include "stahl_ec3/elements/bolttab.h"

#include <cmath>
#include <cstdio>

#include "stahl_ec3/elements/bolt.h"

// Keeps fastener data in parallel arrays and hands out single values from them by index. One size
// or class index picks the same bolt in each column, so the order of the entries is part of the
// interface and a new entry must go into all columns of its table at the same place. The accessors
// test the index before they touch an array and answer a bad one with the caller's fallback or an
// empty text. Head, nut and washer dimensions share one lookup that chooses between the normal and
// the HV columns. User strengths are matched to a class through the family lists.
const Bolt_Size_Table Bolt_Size_Tab = {
    {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36},
    {0.142, 0.201, 0.366, 0.58, 0.843, 1.57, 2.45, 3.03, 3.53, 4.59, 5.61, 8.17},
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3},
    {8, 10, 13, 16, 18, 24, 30, 34, 36, 41, 46, 55},
    {8.63, 10.89, 14.2, 18.72, 20.88, 26.17, 32.95, 35.72, 39.55, 45.2, 50.85, 60.74},
    {1.0, 1.6, 1.6, 2.0, 2.5, 3.0, 3.0, 3.0, 4.0, 4.0, 4.0, 5.0},
    {10, 12, 16, 20, 24, 30, 37, 39, 44, 50, 56, 66},
    {3.5, 4.0, 5.3, 6.4, 7.5, 10.0, 12.5, 14.0, 15.0, 17.0, 18.7, 22.5},
    {5.6, 6.1, 7.9, 9.5, 12.2, 15.9, 19.0, 20.2, 22.3, 24.7, 26.4, 31.5},
    {0, 0, 0, 0, 22, 27, 32, 36, 41, 46, 50, 60},
    {0, 0, 0, 0, 23.91, 29.56, 35.03, 39.55, 45.2, 50.85, 55.37, 66.44},
    {0, 0, 0, 0, 3, 4, 4, 4, 4, 5, 5, 6},
    {0, 0, 0, 0, 24, 30, 37, 39, 44, 50, 56, 66},
    {0, 0, 0, 0, 7.5, 10, 12.5, 14, 15, 17, 18.7, 22.5},
    {0, 0, 0, 0, 10, 13, 16, 18, 20, 22, 24, 29},
};

// Indexes 0 to 6 are carbon steel and 7 to 9 stainless. That split is written as "class_index <=
// 6" in several functions and as index lists in Bolt_Get_Class_Family, so inserting a class means
// changing those as well.
const Bolt_Class_Table Bolt_Class_Tab = {
    {4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9, 50, 70, 80},
    {240, 320, 300, 400, 480, 640, 900, 210, 450, 600},
    {400, 400, 500, 500, 600, 800, 1000, 500, 700, 800},
    // Stainless classes: the minimum elongation after fracture is
    // factor * d (mm); the percentage follows from the bolt length.
    {22, 22, 20, 20, 20, 12, 9, 0.6, 0.4, 0.3},
    {0, 0, 0, 0, 0, 0, 0, 39.1, 24.1, 20.1},
};

// The rivet and pin accessors test for index 0 or 1 literally, so a longer table would not be
// reachable without changing them.
const Bolt_Material_Entry Rivet_Material_Tab[2] = {
    {"USt 36", 205, 225},
    {"RSt 38", 330, 370},
};

// The second name fills its 22-character slot with blanks, and is used so.
const Bolt_Material_Entry Pin_Material_Tab[2] = {
    {"Festigkeitsklasse 4.8", 340, 420},
    {"S235J2 + C450         ", 350, 450},
};

// EN 1090-2 Table 11, columns M12, M14, M16, M18, M20, M22, M24, M27 and larger.
const Bolt_Hole_Class_Row Bolt_Hole_Class_Tab[BOLT_HOLE_CLASS_ROWS] = {
    {12, 1, 3, 4}, {14, 1, 3, 4}, {16, 2, 4, 6}, {18, 2, 4, 6},
    {20, 2, 4, 6}, {22, 2, 4, 6}, {24, 2, 6, 8}, {27, 3, 8, 10},
};

// The rows must stay in ascending order of d, as the search stops at the first row that begins
// above the given diameter. For d = 25 it passes the row of 24, stops before 27 and returns
// clearances 2, 6 and 8.
const Bolt_Hole_Class_Row &Bolt_Get_Hole_Class_Row(double d)
{
    int row = 0;
    // Written so that NaN stays in the first row.
    while (row + 1 < BOLT_HOLE_CLASS_ROWS && d >= Bolt_Hole_Class_Tab[row + 1].d) row++;
    return Bolt_Hole_Class_Tab[row];
}

namespace {

bool Size_Ok(int i) { return i >= 0 && i < BOLT_SIZE_COUNT; }
bool Class_Ok(int i) { return i >= 0 && i < BOLT_CLASS_COUNT; }
// The HV columns hold zeros below index 4 (M12). A smaller bolt therefore takes its normal
// dimensions even when HV is asked for: M10 gives 16 across flats, not 0.
bool Use_Hv(int size_index, int hv) { return hv && size_index >= 4; }

// Both column pointers must belong to the same dimension. The index is tested first because either
// column is read without a further check.
double Size_Value(const double *normal, const double *hv_set, int size_index, double fallback, int hv)
{
    if (!Size_Ok(size_index)) return fallback;
    return Use_Hv(size_index, hv) ? hv_set[size_index] : normal[size_index];
}

} // namespace

// The lists are static, so the returned pointer stays valid after the call. Indexes 1 and 3 get
// the steel family although they are not members of it.
Bolt_Class_Family Bolt_Get_Class_Family(int class_index)
{
    static const int steel[] = {0, 2, 4, 5, 6};
    static const int stainless[] = {7, 8, 9};
    if (!Class_Ok(class_index)) return {nullptr, 0};
    if (class_index <= 6) return {steel, 5};
    return {stainless, 3};
}

// The result can differ from class_index even when the strength fits exactly: index 1 (4.8) with
// f_ub = 400 gives index 0 (4.6).
int Bolt_Get_Nearest_Class(int class_index, double f_ub)
{
    const Bolt_Class_Family family = Bolt_Get_Class_Family(class_index);
    if (family.count == 0) return class_index;
    int best = family.classes[0];
    // The strict comparison lets the earlier class win a tie: 550 lies 50 away from both 5.6 and
    // 6.8, and 5.6 stays. With NaN no comparison holds, so the first class of the family is
    // returned.
    for (int i = 1; i < family.count; ++i)
        if (std::fabs(Bolt_Class_Tab.f_ub[family.classes[i]] - f_ub) <
            std::fabs(Bolt_Class_Tab.f_ub[best] - f_ub))
            best = family.classes[i];
    return best;
}

const char *Bolt_Get_Class_Name(int class_index)
{
    static char buf[16];
    buf[0] = '\0';
    // Carbon steel classes need their decimal ("8.8"), stainless ones are whole numbers ("50").
    if (Class_Ok(class_index))
        snprintf(buf, sizeof buf, class_index <= 6 ? "%.1lf" : "%.0lf", Bolt_Class_Tab.number[class_index]);
    return buf;
}

const char *Bolt_Get_Size_Name(int size_index)
{
    static char buf[16];
    buf[0] = '\0';
    if (Size_Ok(size_index)) snprintf(buf, sizeof buf, "M%.0lf", Bolt_Size_Tab.d[size_index]);
    return buf;
}

const char *Bolt_Get_Rivet_Material_Name(int index)
{
    static char buf[24];
    buf[0] = '\0';
    if (index >= 0 && index <= 1) snprintf(buf, sizeof buf, "%s", Rivet_Material_Tab[index].name);
    return buf;
}

const char *Bolt_Get_Pin_Material_Name(int index)
{
    static char buf[24];
    buf[0] = '\0';
    if (index >= 0 && index <= 1) snprintf(buf, sizeof buf, "%s", Pin_Material_Tab[index].name);
    return buf;
}

double Bolt_Get_Class_Fyb(int class_index, double fallback)
{
    return Class_Ok(class_index) ? Bolt_Class_Tab.f_yb[class_index] : fallback;
}

double Bolt_Get_Class_Fub(int class_index, double fallback)
{
    return Class_Ok(class_index) ? Bolt_Class_Tab.f_ub[class_index] : fallback;
}

// Carbon steel has a fixed percentage and ignores d and L. For stainless the tabulated factor
// times d is a length, which is related to L here: class 50 with d = 20 and L = 100 gives 0.6 * 20
// / 100 * 100 = 12 %.
double Bolt_Get_Class_Elongation(int class_index, double d, double L, double fallback)
{
    if (!Class_Ok(class_index)) return fallback;
    if (class_index <= 6) return Bolt_Class_Tab.elongation[class_index];
    // Keeps a zero, negative or NaN length out of the division; such a length yields the fallback.
    if (L > 0.001) return Bolt_Class_Tab.elongation[class_index] * d / L * 100.0;
    return fallback;
}

double Bolt_Get_Rivet_Fy(int index, double fallback)
{
    return (index >= 0 && index <= 1) ? Rivet_Material_Tab[index].f_y : fallback;
}

double Bolt_Get_Rivet_Fu(int index, double fallback)
{
    return (index >= 0 && index <= 1) ? Rivet_Material_Tab[index].f_u : fallback;
}

double Bolt_Get_Pin_Fy(int index, double fallback)
{
    return (index >= 0 && index <= 1) ? Pin_Material_Tab[index].f_y : fallback;
}

double Bolt_Get_Pin_Fu(int index, double fallback)
{
    return (index >= 0 && index <= 1) ? Pin_Material_Tab[index].f_u : fallback;
}

// A fitted bolt has a shank 1 mm thicker than the nominal size, so a fitted M20 counts as 21 mm.
double Bolt_Get_Diameter(int size_index, double fallback, int fitted)
{
    if (!Size_Ok(size_index)) return fallback;
    return Bolt_Size_Tab.d[size_index] + (fitted ? 1.0 : 0.0);
}

// Uses the shank diameter including the fitted allowance: M20 gives about 314 mm², fitted about
// 346 mm².
double Bolt_Get_Gross_Area(int size_index, double fallback, int fitted)
{
    if (!Size_Ok(size_index)) return fallback;
    double d = Bolt_Get_Diameter(size_index, 0.0, fitted);
    return M_PI / 4.0 * d * d;
}

double Bolt_Get_Stress_Area(int size_index, double fallback)
{
    // The table holds cm²; the factor 100 turns it into mm², so M20 gives 245, in the same unit as
    // the gross area.
    return Size_Ok(size_index) ? Bolt_Size_Tab.a_s[size_index] * 100.0 : fallback;
}

// Belongs together with Bolt_Get_Diameter: the hole is the sum of both. M20 gives 20 + 2 = 22 mm,
// fitted 21 + 0 = 21 mm, so the same `fitted` flag must go to both calls.
double Bolt_Get_Hole_Clearance(int size_index, double fallback, int fitted)
{
    if (!Size_Ok(size_index)) return fallback;
    return fitted ? 0.0 : Bolt_Size_Tab.delta_d[size_index];
}

double Bolt_Get_Width_Across_Flats(int size_index, double fallback, int hv)
{
    return Size_Value(Bolt_Size_Tab.s, Bolt_Size_Tab.hv_s, size_index, fallback, hv);
}

double Bolt_Get_Width_Across_Corners(int size_index, double fallback, int hv)
{
    return Size_Value(Bolt_Size_Tab.e, Bolt_Size_Tab.hv_e, size_index, fallback, hv);
}

double Bolt_Get_Washer_Thickness(int size_index, double fallback, int hv)
{
    return Size_Value(Bolt_Size_Tab.t_p, Bolt_Size_Tab.hv_t_p, size_index, fallback, hv);
}

double Bolt_Get_Washer_Diameter(int size_index, double fallback, int hv)
{
    return Size_Value(Bolt_Size_Tab.d_p, Bolt_Size_Tab.hv_d_p, size_index, fallback, hv);
}

double Bolt_Get_Head_Height(int size_index, double fallback, int hv)
{
    return Size_Value(Bolt_Size_Tab.k, Bolt_Size_Tab.hv_k, size_index, fallback, hv);
}

double Bolt_Get_Nut_Height(int size_index, double fallback, int hv)
{
    return Size_Value(Bolt_Size_Tab.m, Bolt_Size_Tab.hv_m, size_index, fallback, hv);
}
