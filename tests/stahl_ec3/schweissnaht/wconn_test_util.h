// Test helpers of the welded connection module: a record that owns its
// arrays, filled as the axial-force program fills it for its fillet-welded
// T-joint (a flat bar on a base plate).
#pragma once

#include <cstring>
#include <gtest/gtest.h>

#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/schweissnaht/schweissnaht.h"
#include "stahl_ec3/sections/xsectcomp.h"

namespace wconn_test {

struct Wconn_Holder {
    Wconn_Rec rec{};
    Wconn_Holder() { Wconn_Reset(&rec); }
    ~Wconn_Holder() { Wconn_Free(&rec); }
    Wconn_Holder(const Wconn_Holder &) = delete;
    Wconn_Holder &operator=(const Wconn_Holder &) = delete;
};

// Flat bar b x t of the default grade (S235) on a base plate of thickness
// t_p: welds on the two faces (slots 1, 2) of throat a and length l; all
// round when all_round is set.
inline void Fill_Flat_Tee(Wconn_Rec *rec, double b, double t, double t_p, double a, double l, int all_round)
{
    Wconn_Reset(rec);
    rec->gamma.from_annex = 1;
    Matl_Gamma_Refresh_From_NAD(&rec->gamma);
    Wconn_Weld_Rec &w = rec->weld;
    w.uniform_grade = 1;
    Matl_Set_From_Grade(&w.material);
    Plate_Rec bar{};
    Plate_Init(&bar);
    bar.t = t;
    bar.b = b;
    Matl_Copy(&w.material, &bar.material);
    EXPECT_EQ(0, Xsect_Set_Flat_From_Plate(&bar, &w.section));
    Plate_Init(&w.plate);
    w.plate.t = t_p;
    Matl_Copy(&w.material, &w.plate.material);
    w.seam_type = 0;
    w.fillet_full = 1;
    w.all_round = all_round;
    w.a_w = a;
    w.weld_count = 4;
    const int numbers[4] = {1, 2, 3, 4};
    const double throats[4] = {0, a, a, 0}, lengths[4] = {0, l, l, 0};
    for (int i = 0; i < 4; i++) {
        w.weld_number[i] = numbers[i];
        w.weld_a[i] = throats[i];
        w.weld_l[i] = lengths[i];
    }
    w.shear_split = -1;
    EXPECT_EQ(0, Wconn_Check_And_Complete_Input(&w, nullptr, 0, 0));
}

} // namespace wconn_test
