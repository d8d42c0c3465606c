// Shared pieces of the plate buckling and shear panel tests: the Euler
// stress of a plate strip, the factor eta of the national annex for one
// test, and a welded girder section.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "nad/nadset.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/sections/xsectcomp.h"

namespace beul_test {

// sigma_E = pi²·E·t² / (12·(1-nu²)·b²) with E 210000, nu 0.3.
inline double Sigma_E(double t, double b) { return M_PI * M_PI * 210000.0 * t * t / (12.0 * 0.91 * b * b); }

// The factor eta of the national annex for one test, restored afterwards.
struct Eta_Guard {
    double old;
    explicit Eta_Guard(double eta) : old(NAD_Get_EC3_Set()->ec3_8.eta) { NAD_Get_EC3_Set()->ec3_8.eta = eta; }
    ~Eta_Guard() { NAD_Get_EC3_Set()->ec3_8.eta = old; }
};

// A welded I-section of S235: h 600, flanges 300 x 20, web t_w, throats 4 mm:
// A = 12000 + 560 t_w, z_s = 300, d_w = 560 - 2·4·√2 = 548.69 mm.
inline void Set_Girder(Xsect_Rec &s, double t_w)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.h = 600.0;
    s.t_w = t_w;
    s.b_fo = s.b_fu = 300.0;
    s.t_fo = s.t_fu = 20.0;
    s.rolled = 0;
    s.a_o = s.a_u = 4.0;
    Matl_Init(&s.matl);
    Matl_Set_From_Grade(&s.matl);
    ASSERT_EQ(0, Xsect_Complete(&s, nullptr, 0, nullptr));
    ASSERT_EQ(235.0, s.matl.f_y);
}

// A beam-to-column joint of one welded side (the girder with an 8 mm web as
// beam) on a girder column of web t_w with stiffener pairs 15 x 140 over the
// whole web at d_st; gamma_M0 1.0, gamma_M1 1.1, gamma_M2 1.25.
class Panel_Joint_Test : public ::testing::Test {
protected:
    void Build(double t_w, double d_st)
    {
        Joint_Init(&j);
        Joint_Geom_Rec &g = j.geom;
        g.state = JOINT_BEAM_TO_COLUMN;
        g.sides = 0;
        Set_Girder(g.column, t_w);
        g.col_stiffeners = 1;
        g.col_stiffener_full = 1;
        g.col_diag_present = 0;
        Plate_Init(&g.col_stiffener);
        Matl_Copy(&g.column.matl, &g.col_stiffener.material);
        g.col_stiffener.t = 15.0;
        g.col_stiffener.b = 140.0;
        g.col_stiffener_dist = d_st;
        g.side[0].conn_type = JOINT_CONN_WELDED;
        Set_Girder(g.side[0].section, 8.0);
        Set_Girder(g.side[0].joint_section, 8.0);
        j.gamma.gamma_M0 = 1.0;
        j.gamma.gamma_M1 = 1.1;
        j.gamma.gamma_M2 = 1.25;
    }
    void TearDown() override { Joint_Free(&j); }
    Joint_Result_Side_Rec &B() { return r.sides[0]; }
    Joint_Rec j{};
    Joint_Result_Rec r{};
};

} // namespace beul_test
