// The program's example connection as a type-0 lap splice through the hinged
// module: plates 20 x 140 (fin plate) and 30 x 160 (the wider plate), S235,
// 3 x 2 bolts M20 10.9 (shank in the shear plane), e_x = 40, p_x = 80,
// e_z = 35, p_z = 70, overlap 240; gamma_M0 = 1.0, gamma_M2 = 1.25.
#include <gtest/gtest.h>

#include <string>

#include "type2_fixture.h"

namespace {

class Type0_Capacity : public Type2_Fixture {
protected:
    Type0_Capacity() : Type2_Fixture("type0cap") {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        rec.type = AXIAL_TYPE_BOLTED_DIRECT;
    }
};

TEST_F(Type0_Capacity, NetSectionOfTheFinPlateGovernsWithoutEccentricity)
{
    // bolts 6·0.6·1000·314.2/1.25 = 904.8 kN; bearing 6·174.55 = 1047.3 kN;
    // fin plate N_pl = 140·20·235 = 658.0 kN, N_u = 0.9·(140-2·22)·20·360/1.25 = 497.66 kN;
    // block tearing of the fin plate, the smallest block: torn out on one side, from the top edge
    // across both rows, one shear plane of 40 + 160 - 2.5·22 = 145 mm (eq. 3.9, the group in the
    // middle): 360·20·(24 + 48)/1.25 + 235·20·145/√3 = 414.72 + 393.46 = 808.2 kN (between the
    // rows and the two edge strips both 360·20·48/1.25 + 235·2·20·145/√3 = 1063.4 kN); the
    // wider plate is stronger.
    // U = 400 / 497.66 = 0.804
    rec.neglect_eccentricity = 1;
    Set_Loads({400e3});
    const std::string doc = Document();
    EXPECT_EQ(rec.calc_error, 0);
    EXPECT_NEAR(rec.max_utilisation, 400.0 / 497.664, 0.0005);
    EXPECT_NE(doc.find("N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 497.66 kN"),
              std::string::npos);
    EXPECT_EQ(doc.find("mit Biegung"), std::string::npos);
    EXPECT_NE(doc.find("Anschlussblech mit Zug und Schub (Blockversagen, einseitig oben)"),
              std::string::npos);
    EXPECT_NE(doc.find("N╬\\Rd,4╬r = 808.2 kN"), std::string::npos);
}

TEST_F(Type0_Capacity, SingleLapBendingGovernsWithItsEccentricity)
{
    // the fin plate bends under e_y = (20 + 30)/2 = 25 mm:
    // N_Rd = 235 / (1/(140·20) + 25/(20²·140/6)) = 77.41 kN; U = 40 / 77.41 = 0.517
    Set_Loads({40e3, -60e3});
    Document();
    EXPECT_EQ(rec.calc_error, 0);
    // the compression case governs with 60 / 77.41 = 0.775
    EXPECT_EQ(rec.governing_case, 2);
    EXPECT_NEAR(rec.max_utilisation, 60.0 / 77.412, 0.0005);
}

} // namespace
