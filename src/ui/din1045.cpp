#include "ui/din1045.h"

#include <cstdio>

const Din1045_Concrete_Rec din1045_concrete_tab[DIN1045_CONCRETE_COUNT] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 2.6e7},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 3.0e7},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 3.4e7},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 3.7e7},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 3.9e7},
};

const Din1045_Steel_Rec din1045_steel_tab[DIN1045_STEEL_COUNT] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 2.1e8},
    {"BSt 420 S", 420000, 0.005, 1.3, 2.1e8},
    {"BSt 500 S", 500000, 0.005, 1.4, 2.1e8},
};

namespace {
const char kStandard[] = "DIN 1045 (7.88)";

// Copies row index of the table, an index above the last row taken as the
// last; a negative index is taken as the first row, which the table has no
// row before.
template <class Rec, int N>
void Set_Row(Rec *rec, const Rec (&tab)[N], int index)
{
    if (index > N - 1) index = N - 1;
    if (index < 0) index = 0;
    *rec = tab[index];
}
} // namespace

void Din1045_Set_Concrete_Grade(Din1045_Concrete_Rec *rec, int index)
{
    Set_Row(rec, din1045_concrete_tab, index);
}

int Din1045_Free_Concrete(Din1045_Concrete_Rec *rec)
{
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", kStandard, "B25");
    Din1045_Set_Concrete_Grade(rec, 1);
    return 1;
}

int Din1045_Check_Concrete(const Din1045_Concrete_Rec *) { return 1; }

void Din1045_Set_Steel_Grade(Din1045_Steel_Rec *rec, int index) { Set_Row(rec, din1045_steel_tab, index); }

int Din1045_Free_Steel(Din1045_Steel_Rec *rec)
{
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", kStandard, "BSt 500 S");
    Din1045_Set_Steel_Grade(rec, 2);
    return 1;
}

int Din1045_Check_Steel(const Din1045_Steel_Rec *) { return 1; }
