// Bolt forces of a group at the main beam turning about the element's
// contact point: T_y,i = V_y/n - M/I_p·(z_i - z_R), T_z,i = V_z/n + M/I_p·(y_i - y_R)
// with M = V_z·(y_F - y_R) + V_y·(z_R - z_F), I_p = Σ(y_i - y_R)² + (z_i - z_R)².
#include <gtest/gtest.h>

#include "stahl_ec3/gelenkanschl/gelenkschr.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Doc_Capture;

namespace {

void Set_Bolts(std::initializer_list<std::pair<double, double>> pts)
{
    int i = 0;
    for (auto [y, z] : pts) {
        hinge_ht_bolt_y[i] = y;
        hinge_ht_bolt_z[i] = z;
        ++i;
    }
}

TEST(HingeBoltGroup, RowLoadedAtTheReferencePointSharesEqually)
{
    // two bolts at y = ±40 mm, V_z = 100 kN at the centre of rotation: M = 0, 50 kN each
    Set_Bolts({{40, 0}, {-40, 0}});
    double ty = 1, tz = 1, mu = 1;
    EXPECT_NEAR(Hinge_Calc_Bolt_Group_Forces(2, 1, 0, 100e3, 0, 0, 0, 0, &ty, &tz, &mu, nullptr, 0), 50e3,
                1e-6);
    EXPECT_NEAR(tz, 50e3, 1e-6);
    EXPECT_EQ(ty, 0.0);
    EXPECT_EQ(mu, 0.0);
}

TEST(HingeBoltGroup, EccentricShearAboutTheContactPoint)
{
    // bolts (40, 0) and (40, 70), centre of rotation (40, 35), V_z = 100 kN at y_F = 0:
    // M = 100e3·(0 - 40) = -4e6 Nmm, I_p = 35² + 35² = 2450 mm²
    // bolt 1: T_y = -(-4e6/2450)·(0 - 35) = -57142.9 N, T_z = 50000 N, T = 75929.6 N
    Set_Bolts({{40, 0}, {40, 70}});
    double ty = 0, tz = 0;
    EXPECT_NEAR(Hinge_Calc_Bolt_Group_Forces(2, 0, 0, 100e3, 0, 0, 40, 35, &ty, &tz, nullptr, nullptr, 0),
                75929.6, 0.1);
    EXPECT_NEAR(ty, -57142.9, 0.1);
    EXPECT_NEAR(tz, 50000.0, 0.1);
    // the largest of both (k < 0) is the same by symmetry
    EXPECT_NEAR(
        Hinge_Calc_Bolt_Group_Forces(2, -1, 0, 100e3, 0, 0, 40, 35, nullptr, nullptr, nullptr, nullptr, 0),
        75929.6, 0.1);
}

TEST(HingeBoltGroup, SingleBoltCannotCarryTheEccentricMoment)
{
    // one bolt at the centre of rotation (40, 50): I_p = 0, the bolt takes V_z = 100 kN,
    // M_u = -M = -(100e3·(0 - 40)) = 4e6 Nmm, reported with the violet hint
    Set_Bolts({{40, 50}});
    double ty = 0, tz = 0, mu = 0;
    Doc_Capture doc;
    EXPECT_NEAR(Hinge_Calc_Bolt_Group_Forces(1, 0, 0, 100e3, 0, 50, 40, 50, &ty, &tz, &mu, doc.stream(), 1),
                100e3, 1e-6);
    EXPECT_NEAR(mu, 4e6, 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "M' = 4.00 kNm kann nicht aufgenommen werden (n╬\\x╬r╬/.╬rn╬\\z╬r < 2)")) << t;
    EXPECT_TRUE(Contains(t, "Schraube 1: ╬ty╬\\1╬r = 40.0 mm ╬tz╬\\1╬r = 50.0 mm ╬t")) << t;
}

TEST(HingeBoltGroup, NoLoadOrNoBoltsGivesZeroAndNoLine)
{
    Set_Bolts({{40, 0}});
    Doc_Capture doc;
    double mu = 7;
    EXPECT_EQ(Hinge_Calc_Bolt_Group_Forces(1, 0, 0.0005, 0.0005, 0, 0, 0, 0, nullptr, nullptr, &mu,
                                           doc.stream(), 1),
              0.0);
    EXPECT_EQ(mu, 0.0);
    EXPECT_EQ(
        Hinge_Calc_Bolt_Group_Forces(0, 0, 0, 100e3, 0, 0, 0, 0, nullptr, nullptr, nullptr, doc.stream(), 1),
        0.0);
    EXPECT_EQ(doc.text(), "");
}

} // namespace
