// The concrete factors taken from the active annex: situations mapped from
// the annex's order, f_cd = alpha_cc · f_ck / gamma_c, and a change of the
// annex's values seen at the next call.
#include "nad/betonnad.h"
#include "nad/ec2.h"
#include "nadtest.h"

#include <cmath>

namespace {

using nadtest::Annex_Test;

class Concrete_Factors : public Annex_Test {};

TEST_F(Concrete_Factors, SituationsAndDesignStrengthFollowTheActiveAnnex)
{
    NAD_EC2_Rec *ec2 = NAD_Get_EC2_Set();
    ASSERT_TRUE(ec2);
    // The annex's order: persistent, fatigue, earthquake, accidental.
    const double gamma_c[4] = {1.5, 1.35, 1.4, 1.2};
    const double gamma_s[4] = {1.15, 1.1, 1.05, 1.0};
    for (int i = 0; i < 4; i++) {
        ec2->gamma_c[i] = gamma_c[i];
        ec2->gamma_s[i] = gamma_s[i];
    }
    ec2->alpha_cc = 1.0;
    ec2->alpha_lct = 0.85;
    ec2->gamma_c_sls = 1.0;
    ec2->gamma_s_sls = 1.0;
    ec2->de_rules = 1;

    // f_cd = 1.0 · 30 / 1.5 = 20 N/mm²; accidental 1.0 · 30 / 1.2 = 25 N/mm²
    EXPECT_DOUBLE_EQ(Concrete_Nad_F_Cd(30000, 0), 20000.0);
    EXPECT_DOUBLE_EQ(Concrete_Nad_F_Cd(30000, 1), 25000.0);
    const double c_expect[5] = {1.5, 1.2, 1.4, 1.35, 1.2};
    const double s_expect[5] = {1.15, 1.0, 1.05, 1.1, 1.0};
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(Concrete_Nad_Gamma_C(i), c_expect[i]) << i;
        EXPECT_DOUBLE_EQ(Concrete_Nad_Gamma_S(i), s_expect[i]) << i;
    }
    EXPECT_TRUE(std::isnan(Concrete_Nad_Gamma_C(5)));
    EXPECT_TRUE(std::isnan(Concrete_Nad_F_Cd(30000, -1)));
    const Concrete_Nad_Cache_Rec *cache = Concrete_Nad_Factors();
    EXPECT_DOUBLE_EQ(cache->alpha_lct, 0.85);
    EXPECT_EQ(Concrete_Nad_Rules_Flag(), 1);

    // A changed annex counts at once: alpha_cc 0.85 gives 0.85 · 30 / 1.5 = 17
    ec2->alpha_cc = 0.85;
    ec2->de_rules = 0;
    EXPECT_DOUBLE_EQ(Concrete_Nad_F_Cd(30000, 0), 17000.0);
    EXPECT_EQ(Concrete_Nad_Rules_Flag(), 0);
}

} // namespace
