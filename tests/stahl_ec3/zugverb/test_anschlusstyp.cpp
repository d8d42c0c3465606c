// A new position's connection of each type and the switch from one type to
// another: what the user gets passes the record check, and the new
// positions are verified with the utilisation worked out by hand.
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialtyp.h"

#include "nad/registry.h"
#include "output/olidoc.h"
#include "stahl_ec3/check_complete.h"
#include "zvtest.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Type_Test : ::testing::Test {
    Axial_Rec rec{};
    void SetUp() override
    {
        zvtest::Set_Desktop(zvtest::Test_Dir("anschlusstyp"));
        EXPECT_EQ(NAD_Select_By_Name("Deutschland"), 0); // gamma_M0 = 1.0, gamma_M2 = 1.25
    }
    void TearDown() override { Axial_Free(&rec); }

    std::string Document() { return zvtest::Report(&rec); }
};

// The remaining edge distance e_x,2 the page shows.
double E_X2(const Axial_Rec &r) { return Axial_Overlap_Length(&r) - r.e_x1 - (r.bolts_along - 1) * r.p_x; }

} // namespace

TEST_F(Type_Test, ANewPositionOfEachTypeIsVerified)
{
    struct Case {
        int type;
        double u; // the governing utilisation by hand
    };
    const Case cases[] = {
        // Two flat bars 20 x 160 S355 lapped once, the eccentricity e = (20 +
        // 20)/2 = 20 mm bends each (EN 1993-1-1 6.2.1): A = 3200 mm²,
        // W = 160 x 20² / 6 = 10666.7 mm³,
        // N_Rd = f_y / gamma_M0 / (1/A + e/W) = 355 / (1/3200 + 20/10666.7)
        // = 162.29 kN; 140 kN: U = 0.8627.
        {AXIAL_TYPE_BOLTED_DIRECT, 140e3 / (355.0 / (1.0 / 3200 + 20.0 / (160.0 * 20 * 20 / 6)))},
        // The bar 140 x 20 S355 at its net section (EN 1993-1-1 6.2.3, two
        // holes d0 = 22): N_u,Rd = 0.9 (140 - 2 x 22) 20 x 490 / 1.25 =
        // 677.38 kN; 580 kN: U = 0.8562.
        {AXIAL_TYPE_BOLTED_COVER, 580e3 / (0.9 * (140 - 2 * 22) * 20 * 490 / 1.25)},
        // The full-penetration butt weld carries the weaker plate's
        // resistance (EN 1993-1-8 4.7.1): sigma = 520000 / (20 x 140) =
        // 185.71 N/mm² against f_y / gamma_M0 = 235: U = 0.7903.
        {AXIAL_TYPE_BUTT_WELD, 520e3 / (20 * 140) / 235},
        // Two plate-parallel fillet welds a = 6, l = 120, directional method
        // (EN 1993-1-8 4.5.3.2): sigma_perp = tau_perp = N / (2 a l sqrt 2) =
        // 191.51 N/mm², sqrt(sigma² + 3 tau²) = 383.02 against
        // f_u / (beta_w gamma_M2) = 490 / (0.9 x 1.25) = 435.56: U = 0.8794.
        {AXIAL_TYPE_FILLET_TEE, 2 * 390e3 / (2 * 6 * 120 * std::sqrt(2.0)) / (490 / (0.9 * 1.25))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        Axial_Set_Type_Defaults(&rec, c.type);
        EXPECT_EQ(rec.type, c.type);
        EXPECT_EQ(Axial_Check_And_Complete(&rec, nullptr, 0), 0);
        const std::string doc = Document();
        EXPECT_EQ(rec.calc_error, 0);
        EXPECT_NEAR(rec.max_utilisation, c.u, 5e-4);
        EXPECT_LT(rec.max_utilisation, 1.0);
        EXPECT_NE(doc.find("Nachweis erbracht"), std::string::npos);
        EXPECT_EQ(doc.find("Fehler"), std::string::npos);
    }
}

TEST_F(Type_Test, SwitchingEachTypeToEachOtherGivesAConsistentRecord)
{
    for (int from = 0; from < AXIAL_TYPE_COUNT; ++from)
        for (int to = 0; to < AXIAL_TYPE_COUNT; ++to) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            Axial_Set_Type_Defaults(&rec, from);
            Axial_Set_Type(&rec, to);
            EXPECT_EQ(rec.type, to);
            EXPECT_EQ(Axial_Input_Error_Texts(&rec), std::vector<std::string>{});
            if (Axial_Type(to)->bolted) {
                // The bolts lie inside both plates.
                EXPECT_GT(E_X2(rec), 0.0);
                EXPECT_GT(rec.e_z1, 0.0);
                EXPECT_GE(rec.bolts_along, 1);
                EXPECT_GE(rec.bolts_across, 1);
            } else {
                EXPECT_GT(rec.l_w, 0.0);
                EXPECT_LE(rec.l_w, rec.plate_1.b);
            }
            // The loads stay.
            Axial_Rec before{};
            Axial_Set_Type_Defaults(&before, from);
            EXPECT_EQ(rec.loads[0].N_Ed, before.loads[0].N_Ed);
            Axial_Free(&before);
        }
}

TEST_F(Type_Test, ASwitchedTypeTakesWhatTheOldOneDidNotHave)
{
    // The butt-welded splice as its file holds it (no cover plate length),
    // switched to the cover-plate splice: the cover plate of the type's
    // defaults, l = 475, and its bolts: e_x,2 = (475 - 5)/2 - 40 - 2 x 80 = 35 mm
    // (not (0 - 5)/2 - 40 - 160 = -202.5 mm).
    Axial_Set_Type_Defaults(&rec, AXIAL_TYPE_BUTT_WELD);
    rec.plate_1.l = 0.0;
    rec.bolts_along = rec.bolts_across = 0;
    Axial_Set_Type(&rec, AXIAL_TYPE_BOLTED_COVER);
    EXPECT_DOUBLE_EQ(rec.plate_1.l, 475.0);
    EXPECT_DOUBLE_EQ(E_X2(rec), 35.0);
    EXPECT_EQ(rec.bolts_along, 3);
    EXPECT_EQ(rec.bolts_across, 2);
    // The plates stay: cover 20 x 140, bar 20 x 160; the rows centred on
    // the cover: e_z1 = (140 - 70)/2 = 35.
    EXPECT_DOUBLE_EQ(rec.plate_1.t, 20.0);
    EXPECT_DOUBLE_EQ(rec.plate_2.b, 160.0);
    EXPECT_DOUBLE_EQ(rec.e_z1, 35.0);

    // Between the bolted types the bolts keep their distance to the other
    // plate's end: the lap's overlap 150 gives a cover plate 2 x 150 + 5 =
    // 305 and back the overlap (305 - 5)/2 = 150; e_x,2 = 150 - 40 - 70 = 40.
    Axial_Set_Type_Defaults(&rec, AXIAL_TYPE_BOLTED_DIRECT);
    Axial_Set_Type(&rec, AXIAL_TYPE_BOLTED_COVER);
    EXPECT_DOUBLE_EQ(rec.plate_1.l, 305.0);
    EXPECT_DOUBLE_EQ(E_X2(rec), 40.0);
    EXPECT_EQ(rec.bolt.size_index, 5); // the M16 stays
    Axial_Set_Type(&rec, AXIAL_TYPE_BOLTED_DIRECT);
    EXPECT_DOUBLE_EQ(rec.overlap, 150.0);
    EXPECT_DOUBLE_EQ(E_X2(rec), 40.0);

    // To the butt weld: across the narrower plate, l_w = min(160, 140) = 140.
    rec.plate_2.b = 140.0;
    Axial_Set_Type(&rec, AXIAL_TYPE_BUTT_WELD);
    EXPECT_DOUBLE_EQ(rec.l_w, 140.0);
    // To the T-joint: the throat 6 mm of its defaults unless the thinner
    // plate takes less: t_min = 5 gives 0.7 x 5 = 3.5 mm.
    rec.plate_2.t = 5.0;
    Axial_Set_Type(&rec, AXIAL_TYPE_FILLET_TEE);
    EXPECT_DOUBLE_EQ(rec.a_w, 3.5);
    // Back from the T-joint, whose base plate has no width: b2 = b1; the
    // weld length the T-joint had stays.
    rec.plate_1.b = 180.0;
    rec.plate_2.b = 0.0;
    Axial_Set_Type(&rec, AXIAL_TYPE_BUTT_WELD);
    EXPECT_DOUBLE_EQ(rec.plate_2.b, 180.0);
    EXPECT_DOUBLE_EQ(rec.l_w, 140.0);
}
