// Welds of the beam profile of a joint side and the deviation forces of
// inclined flanges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "side_fixture.h"
#include "stahl_ec3/anschluss/verify/nchw_umlenk.h"

namespace {

// A welded beam-to-column side: the beam I 300 x 200 x 15 / 10 (S235, a = 5)
// on the column flange (the same section), flange welds a = 5 mm, web welds
// a = 4 mm, gamma_M2 = 1.25, the simplified weld method.
class Profile_Welds : public side_test::Side_Test {
protected:
    void SetUp() override
    {
        Side_Test::SetUp();
        Side().conn_type = JOINT_CONN_WELDED;
        joint.geom.state = JOINT_BEAM_TO_COLUMN;
        joint.geom.column = Model().section;
        joint.gamma.gamma_M2 = 1.25;
        joint.simplified_welds = 1;
        joint.verify_requested = 1;
        for (Weld_Rec *w : {&model[0].weld_tf, &model[0].weld_web, &model[0].weld_cf}) {
            Weld_Init(w);
            w->theta = 90.0;
        }
        model[0].weld_tf.a = model[0].weld_cf.a = 5.0;
        model[0].weld_web.a = 4.0;
    }
    int Verify(FILE *out = nullptr, int level = 1)
    {
        return Joint_Verify_Deviation_Forces(&joint, 0, &result, nullptr, out, level, 0);
    }
};

// Simplified method, fillet welds of throat a: f_vw,d = f_u/(√3·beta_w·gamma_M2)
// = 360/(√3·0.8·1.25) = 207.85 N/mm².
const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
// Weld lengths at the column flange (b_c = 200): outer flange welds 200 mm,
// inner ones (200 - 10)/2 - 5·√2 = 87.93 mm, web welds d_w = 300 - 30 - 2·5·√2
// = 255.86 mm; ΣA_w = 2·200·5 + 4·87.93·5 + 2·255.86·4 = 5805.5 mm².
const double r_corner = 5.0 * std::sqrt(2.0);
const double A_w = 2 * 200.0 * 5 + 4 * (95.0 - r_corner) * 5 + 2 * (270.0 - 2 * r_corner) * 4;

// Axial tension of 300 kN spreads evenly over the weld group:
// sigma_w = 300000/5805.5 = 51.68 N/mm², U = 51.68/207.85 = 0.249.
TEST_F(Profile_Welds, AxialTensionSpreadsOverTheWeldGroup)
{
    Block().n_d = -300e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream(), 1));
    const double U = 300e3 / A_w / f_vw_d;
    EXPECT_NEAR(U, Block().u_welds, 1e-5);
    EXPECT_NEAR(U, Block().u_side, 1e-5);
    EXPECT_NEAR(U, result.u_case, 1e-5);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(
        t, "Naht 1:  Trägerflansch mit Zug außen ╬tNähte 2,3:  Trägerflansch mit Zug innen\n"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, " ╬tNähte 4,5:  Trägersteg beidseitig\n")) << t;
    EXPECT_FALSE(testutil::Contains(t, "Umlenkkräfte")) << t; // the flanges are not inclined
    // The same without a stream.
    Block().u_welds = Block().u_side = result.u_case = 0.0;
    EXPECT_EQ(0, Verify());
    EXPECT_NEAR(U, result.u_case, 1e-5);
}

// Deviation forces by basic component 19: the compression flange weld takes
// what contact leaves, (1 - min(0.9, 0.75))·400 = 100 kN against 250 kN.
TEST_F(Profile_Welds, CompressionFlangeDeviationLessTheContactShare)
{
    Block().n_d = -300e3;
    Block().n_b_c = 400e3;
    Block().v_b_c = 30e3;
    Side().contact_share = 0.9;
    Block().resist.F_w_Rd_bottom = 250e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream(), 2));
    EXPECT_NEAR(0.4, Block().u_welds, 1e-9);
    EXPECT_NEAR(0.4, result.u_case, 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Nachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)")) << t;
    EXPECT_TRUE(testutil::Contains(
        t, "Druckflansch: F╬\\Rd╬r = F╬\\w,Rd╬r = 250.0 kN,  F╬\\Ed╬r = N╬\\b,c╬r = 400.00 kN\n"))
        << t;
    EXPECT_TRUE(
        testutil::Contains(t, "F╬\\Ed╬r = 100.0 kN  <  F╬\\Rd╬r = 250.0 kN  ê  U╬\\w,f╬r = 0.400  <  1"))
        << t;
}

// The weld group cannot be checked (a normal force that is no number gives
// its marker -1); the deviation force of the compression flange that is no
// finite number, (1 - 0.75)·∞ against 250 kN, fails as well. The first
// failure marker stays, as in every fold of case utilisations.
TEST_F(Profile_Welds, TheFirstFailureMarkerOfTheWeldsStays)
{
    Block().n_d = std::numeric_limits<double>::quiet_NaN();
    Block().n_b_c = std::numeric_limits<double>::infinity();
    Block().v_b_c = 30e3;
    Side().contact_share = 0.9;
    Block().resist.F_w_Rd_bottom = 250e3;
    EXPECT_NE(0, Verify());
    EXPECT_EQ(-1.0, Block().u_welds);
    EXPECT_EQ(-1.0, Block().u_side);
    EXPECT_EQ(-1.0, result.u_case);
}

// A loaded flange weld without a resistance of component 19, or deviation
// forces that are only to be announced, give the red announcement and leave
// the weld group's utilisation.
TEST_F(Profile_Welds, DeviationForcesWithoutCheckAreAnnounced)
{
    Block().n_d = -300e3;
    Block().n_b_t = 400e3;
    Block().v_b_t = 30e3;
    const double U = 300e3 / A_w / f_vw_d;
    for (int simplified : {1, 0}) {
        SCOPED_TRACE(simplified);
        joint.simplified_welds = simplified;
        joint.deviation_forces_announce_only = !simplified;
        Block().u_welds = 0.0;
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, Verify(doc.stream(), 1));
        EXPECT_TRUE(
            testutil::Contains(doc.text(), "Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen"))
            << doc.text();
        if (simplified) {
            EXPECT_NEAR(U, Block().u_welds, 1e-5);
        }
    }
}

// Directional method: the inclined tension flange's two fillet welds over
// l_w = (b_f + 2·c_f)/2 = (200 + 2·87.93)/2 = 187.93 mm, checked for N_b,t.
TEST_F(Profile_Welds, InclinedTensionFlangeWeldByTheDirectionalMethod)
{
    joint.simplified_welds = 0;
    Block().n_d = -300e3;
    Block().n_b_t = 400e3;
    Block().v_b_t = 40e3;
    model[0].weld_tf.theta = 80.0;
    Model().incl_deg = 10.0;
    Model().inclined = 1;
    testutil::Doc_Capture doc;
    Verify(doc.stream(), 2);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Nachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)")) << t;
    EXPECT_TRUE(testutil::Contains(t, "Zugkraft N╬\\b,t╬r = 400.0 kN")) << t;
    EXPECT_TRUE(testutil::Contains(t, "beidseitige Kehlnaht mit a = 5.0 mm")) << t;
    EXPECT_TRUE(testutil::Contains(
        t, "Nahtlänge l╬\\w╬r = (b╬\\f╬r + 2╬/.╬rc╬\\f╬r)/2 = 187.9 mm,  Flanschwinkel ┌ = 80.0°"))
        << t;
    // 400 kN on two welds of 5 mm over 187.93 mm is far more than the
    // weld group's 300 kN over 5805 mm²: the flange weld governs.
    EXPECT_GT(Block().u_welds, 300e3 / A_w / f_vw_d + 0.5);
}

// A welded splice without intermediate plate whose partially penetrated butt
// welds break the throat rules (a = 14 mm at 15 mm flanges, more than
// t - max(0.2·t, 3) = 12 mm) is not verified.
TEST_F(Profile_Welds, SpliceWeldsBreakingTheThroatRulesFail)
{
    joint.geom.state = JOINT_BEAM_SPLICE;
    joint.geom.geom_option_a = 1;
    Side().weld_both_sides = 2;
    for (Weld_Rec &w : Side().weld) {
        Weld_Init(&w);
        w.type = WELD_BUTT;
        w.a = 14.0;
    }
    Block().n_d = -300e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(1, Verify(doc.stream(), 1));
    EXPECT_EQ(-1.0, Block().u_welds);
    EXPECT_EQ(-1.0, Block().u_side);
    EXPECT_EQ(-1.0, result.u_case);
}

} // namespace
