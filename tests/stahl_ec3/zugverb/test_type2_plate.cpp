// Connection type 2, the butt-welded splice: the fully penetrated butt weld
// carries no more than the weaker plate joined (EN 1993-1-8 4.7.1(1)).
// Besides the weld's conditions 1 and 2 the splice stress is checked against
//   condition 3: f_y,d = f_y / gamma_M0 (f_y of the weaker plate).
// Position defaults: plates 20 x 140 and 30 x 160, l_w = 140, a = min(t1, t2) = 20:
// l_w a = 2800 mm², f = |N_Ed| / 2800. German annex: gamma_M0 = 1.0, gamma_M2 = 1.25.
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialout.h"

#include "nad/registry.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "type2_fixture.h"
#include "zvtest.h"

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double AREA = 140.0 * 20.0; // l_w a, mm²

struct Type2_Plate_Test : Type2_Fixture {
    Type2_Plate_Test() : Type2_Fixture("type2_plate") {}
};

} // namespace

TEST_F(Type2_Plate_Test, TheS235SpliceOf700kNFails)
{
    // f = 700000 / 2800 = 250 N/mm²: U1 = 250 / 360 = 0.694, U2 = 250 / 259.2 = 0.965,
    // U3 = 250 / 235 = 1.0638 (N_pl,Rd of the weaker plate = 2800 * 235 / 1.0 = 658 kN).
    Set_Loads({700000.0});
    std::string doc = Document();
    EXPECT_NEAR(rec.max_utilisation, 700000.0 / AREA / 235.0, 1e-12);
    EXPECT_EQ(rec.governing_case, 1);
    EXPECT_NE(
        doc.find(
            "Tragfähigkeit des schwächeren Blechs (Bed.3):  f╬\\y,d╬r = f╬\\y╬r / └╬\\M0╬r = 235.00 N/mm²\n"),
        std::string::npos)
        << doc;
    EXPECT_NE(doc.find("U = 0.965  <  1  "), std::string::npos) << doc;
    EXPECT_NE(doc.find("╬t╠╬\\Ed╬r = 250.00 N/mm²  >  f╬\\y,d╬r = 235.00 N/mm²  ê  U = 1.064  >  1  " +
                       std::string(Doc_Get_Verdict_Not_Ok())),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("maximale Ausnutzung U╬\\max╬r╬H = 1.064"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos) << doc;
    EXPECT_NE(doc.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos) << doc;

    // 500 kN: f = 178.571 N/mm², U2 = 0.689, U3 = 178.571 / 235 = 0.760 governs and passes.
    Set_Loads({500000.0});
    doc = Document();
    EXPECT_NEAR(rec.max_utilisation, 500000.0 / AREA / 235.0, 1e-12);
    EXPECT_NE(doc.find("maximale Ausnutzung U╬\\max╬r╬H = 0.760"), std::string::npos) << doc;
    EXPECT_NE(doc.find("Nachweis erbracht"), std::string::npos) << doc;
}

TEST_F(Type2_Plate_Test, InS355TheWeldConditionGoverns)
{
    // S355 (t <= 40): f_y = 355, f_u = 490, beta_w = 0.9.
    // f1 = 490 / (0.9 * 1.25) = 435.6, f2 = 0.9 * 490 / 1.25 = 352.8, f3 = 355 / 1.0 = 355:
    // condition 2 governs. 500 kN: U2 = 178.571 / 352.8 = 0.506 (U3 = 0.503).
    rec.material.grade = 2;
    Set_Loads({500000.0});
    std::string doc = Document();
    const Comp19_Rec &c = axial_comp_rec.comp19;
    EXPECT_NEAR(c.f1w_d, 490.0 / (0.9 * 1.25), 1e-9);
    EXPECT_NEAR(c.f2w_d, 352.8, 1e-9);
    EXPECT_NEAR(c.f3_d, 355.0, 1e-9);
    EXPECT_NEAR(rec.max_utilisation, 500000.0 / AREA / 352.8, 1e-12);
    EXPECT_NE(doc.find("= 355.00 N/mm²"), std::string::npos) << doc;
    EXPECT_NE(doc.find("maximale Ausnutzung U╬\\max╬r╬H = 0.506"), std::string::npos) << doc;
}

TEST_F(Type2_Plate_Test, TheSmallerYieldStrengthOfThePlatesGovernsNotTheThinnerPlates)
{
    // S355 plates t1 = 40 (f_y = 355) and t2 = 40.5 (40 < t <= 80: f_y = 335),
    // a = 40, l_w = 140: 1960 kN give sigma = 1960000 / 5600 = 350 N/mm².
    // Condition 3 takes the smaller f_y of the two, 335: U = 350 / 335 =
    // 1.045 (the thinner plate's 355 would give 0.986). Condition 2: the
    // weld's f_u is 490 (the German annex takes the band t <= 40 for a part
    // over 40 mm), 0.9 * 490 / 1.25 = 352.8, U = 0.992; its rule line says
    // why a fully penetrated butt weld is held to it.
    rec.material.grade = 2;
    rec.plate_1.t = 40.0;
    rec.plate_2.t = 40.5;
    Set_Loads({1960000.0});
    const std::string doc = Document();
    const Comp19_Rec &c = axial_comp_rec.comp19;
    EXPECT_NEAR(c.f3_d, 335.0, 1e-9);
    EXPECT_NEAR(c.f2w_d, 352.8, 1e-9);
    EXPECT_NEAR(rec.max_utilisation, 350.0 / 335.0, 1e-9);
    EXPECT_NE(doc.find("maximale Ausnutzung U╬\\max╬r╬H = 1.045"), std::string::npos) << doc;
    EXPECT_NE(doc.find("U = 0.992"), std::string::npos) << doc;
    EXPECT_NE(
        doc.find("Tragfähigkeit einer Schweißnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / └╬\\M2╬r = "
                 "352.80 N/mm²  (Bedingung des richtungsbezogenen Verfahrens EN 1993-1-8 4.5.3.2(6), "
                 "auch für die durchgeschweißte Naht: strenger als 4.7.1, wo f╬\\2w,d╬r < f╬\\y,d╬r)\n"),
        std::string::npos)
        << doc;
}

TEST_F(Type2_Plate_Test, ThePositionsOwnGammaM0IsHandedIn)
{
    // User-defined factors gamma_M0 = 1.1, gamma_M2 = 1.25:
    // f2 = 259.2, f3 = 235 / 1.1 = 213.64 N/mm². 500 kN: U3 = 178.571 / 213.64 = 0.836.
    rec.partial_factors.from_annex = 0;
    rec.partial_factors.gamma_M0 = 1.1;
    rec.partial_factors.gamma_M2 = 1.25;
    Set_Loads({500000.0});
    std::string doc = Document();
    EXPECT_EQ(axial_comp_rec.comp19.normed, 0);
    EXPECT_DOUBLE_EQ(axial_comp_rec.comp19.gamma_M0, 1.1);
    EXPECT_NEAR(axial_comp_rec.comp19.f3_d, 235.0 / 1.1, 1e-9);
    EXPECT_NEAR(rec.max_utilisation, 500000.0 / AREA / (235.0 / 1.1), 1e-12);
    EXPECT_NE(doc.find("= 213.64 N/mm²"), std::string::npos) << doc;
    EXPECT_NE(doc.find("U = 0.836"), std::string::npos) << doc;
}
