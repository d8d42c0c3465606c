// A beam-to-column joint for the component method, filled as the joint
// driver fills it before the components run: a welded column I 300 x 300 x
// 20 / 11 (a = 5), a welded beam I 400 x 180 x 13.5 / 8.6 (a = 6) on side 0,
// both S235 (f_y 235, E 210000), gamma_M0 = gamma_M1 = 1.0, gamma_M2 = 1.25;
// the side block of one load case with its calculation model (not mirrored)
// and flange welds of a = 6 mm at 90°.
#pragma once

#include <memory>

#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/sections/xsectcomp.h"

namespace joint_comp_test {

inline void Set_Welded_I(Xsect_Rec &x, double h, double b, double t_f, double t_w, double a)
{
    Xsect_Init(&x);
    x.source = XSECT_SOURCE_PARAM;
    x.type = XSECT_I;
    x.h = h;
    x.b_fo = x.b_fu = b;
    x.t_fo = x.t_fu = t_f;
    x.t_w = t_w;
    x.rolled = 0;
    x.a_o = x.a_u = a;
    Matl_Init(&x.matl);
    Matl_Set_From_Grade(&x.matl);
    (void)Xsect_Complete(&x, nullptr, 0, "");
}

// A plate t x b x l of the default steel S235.
inline void Set_S235_Plate(Plate_Rec &p, double t, double b, double l)
{
    Plate_Init(&p);
    Matl_Init(&p.material);
    Matl_Set_From_Grade(&p.material);
    p.t = t;
    p.b = b;
    p.l = l;
}

struct Joint_Fixture {
    std::unique_ptr<Joint_Rec> joint = std::make_unique<Joint_Rec>();
    std::unique_ptr<Joint_Result_Rec> result = std::make_unique<Joint_Result_Rec>();
    std::unique_ptr<Joint_Model_Side_Rec> model = std::make_unique<Joint_Model_Side_Rec>();
    Joint_Geom_Rec &G = joint->geom;
    Joint_Side_Rec &S = joint->geom.side[0];
    Joint_Result_Side_Rec &B = result->sides[0];

    Joint_Fixture()
    {
        joint->gamma.gamma_M0 = 1.0;
        joint->gamma.gamma_M1 = 1.0;
        joint->gamma.gamma_M2 = 1.25;
        joint->check_column_web = 1;
        joint->consider_shear = 1;
        G.state = JOINT_BEAM_TO_COLUMN;
        G.sides = 0;
        Set_Welded_I(G.column, 300.0, 300.0, 20.0, 11.0, 5.0);
        Set_Welded_I(S.section, 400.0, 180.0, 13.5, 8.6, 6.0);
        S.joint_section = S.section;
        S.conn_type = JOINT_CONN_WELDED;
        for (Weld_Rec &w : S.weld) {
            Weld_Init(&w);
            w.a = 6.0;
            w.theta = 90.0;
        }
        Sync_Model();
        B.comp.beta_j = 1.0;
        B.comp.section_class = 1;
    }
    // The model copy of the side as the driver makes it for a case that is not mirrored.
    void Sync_Model()
    {
        model->side = S;
        model->weld_tf = S.weld[0];
        model->weld_web = S.weld[1];
        model->weld_cf = S.weld[2];
        B.model = model.get();
        B.plate_ext_a = S.end_plate_h_o;
        B.plate_ext_b = S.end_plate_h_u;
    }
};

} // namespace joint_comp_test
