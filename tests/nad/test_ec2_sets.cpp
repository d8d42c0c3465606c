// The two built-in value sets of the EN 1992 section: the recommended values
// and those of the other design standards (in both editions), every field at
// full precision, against the record as it was written out by hand.
#include "nad/ec2.h"
#include "nad/normen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace {

// Appends one line: the name, then the values with a blank before each. A single field is passed
// by its address with a count of 1, so numbers of different types, alone or in arrays, share one
// format.
template <class T>
void Put(std::string &o, const char *name, const T *values, size_t count)
{
    o += name;
    for (size_t i = 0; i < count; i++) {
        // The shortest of 15 and 17 digits that reads back as the same number.
        double v = static_cast<double>(values[i]);
        // Room enough for a blank, a sign, 17 digits, a point and an exponent.
        char text[40];
        std::snprintf(text, sizeof text, " %.15g", v);
        // Most values pass with 15 digits, so 0.26 is printed as 0.26. The k4_crack of the second
        // set needs 17 and appears as 0.27777777777777779; cutting it to 15 would hide a change in
        // the last bits.
        if (std::strtod(text, nullptr) != v) std::snprintf(text, sizeof text, " %.17g", v);
        o += text;
    }
    o += "\n";
}

// Appends the name and the texts of a two-dimensional character array, whose sizes the compiler
// deduces. The brackets make trailing blanks visible, as in "[X0 ]".
template <size_t N, size_t M>
void Put_Texts(std::string &o, const char *name, const char (&texts)[N][M])
{
    o += name;
    // strnlen stops at the M characters of the row. A row that a set leaves filled with 0x41 has
    // no terminator, and strlen would run on into the memory behind it.
    for (const auto &text : texts) o += " [" + std::string(text, strnlen(text, M)) + "]";
    o += "\n";
}

// Every field of the record, one line each.
std::string Dump(const NAD_EC2_Rec &r)
{
    // The order of these lines is the order of the expected texts, and the whole dump is compared
    // as one string. A new field of the record needs a line here and one at the same place in both
    // written-out texts; without a line here, a wrong value in it goes unnoticed.
    std::string o;
    Put(o, "de_rules", &r.de_rules, 1);
    Put(o, "version", &r.version, 1);
    Put_Texts(o, "exposure_name", r.exposure_name);
    Put_Texts(o, "joint_name", r.joint_name);
    Put_Texts(o, "situation_name", r.situation_name);
    // std::size takes the length from the record itself, so an array that grows or shrinks changes
    // its line and the comparison fails.
    Put(o, "c_min_dur", r.c_min_dur, std::size(r.c_min_dur));
    Put(o, "dc_dur_gamma", r.dc_dur_gamma, std::size(r.dc_dur_gamma));
    // The four entries follow situation_name: persistent, fatigue, earthquake, accidental. The
    // last one therefore differs, 1.2 in the recommended set and 1.3 in the other.
    Put(o, "gamma_c", r.gamma_c, std::size(r.gamma_c));
    Put(o, "gamma_s", r.gamma_s, std::size(r.gamma_s));
    Put(o, "gamma_c_br", r.gamma_c_br, std::size(r.gamma_c_br));
    Put(o, "gamma_s_br", r.gamma_s_br, std::size(r.gamma_s_br));
    Put(o, "gamma_c_sls", &r.gamma_c_sls, 1);
    Put(o, "gamma_s_sls", &r.gamma_s_sls, 1);
    Put(o, "dc_dev", &r.dc_dev, 1);
    Put(o, "dc_dur_st", &r.dc_dur_st, 1);
    Put(o, "dc_dur_add", &r.dc_dur_add, 1);
    Put(o, "alpha_cc", &r.alpha_cc, 1);
    Put(o, "alpha_ct", &r.alpha_ct, 1);
    Put(o, "alpha_cc_pl", &r.alpha_cc_pl, 1);
    Put(o, "alpha_ct_pl", &r.alpha_ct_pl, 1);
    Put(o, "alpha_lcc", &r.alpha_lcc, 1);
    Put(o, "alpha_lct", &r.alpha_lct, 1);
    Put(o, "gamma_ce", &r.gamma_ce, 1);
    Put(o, "as_min_beam", &r.as_min_beam, 1);
    Put(o, "as_min_column", &r.as_min_column, 1);
    Put(o, "as_vmin_wall", &r.as_vmin_wall, 1);
    Put(o, "as_min_beam_low", &r.as_min_beam_low, 1);
    Put(o, "as_min_column_low", &r.as_min_column_low, 1);
    Put(o, "redis_k", r.redis_k, std::size(r.redis_k));
    Put(o, "redis_extra", &r.redis_extra, 1);
    Put(o, "c_rd_c", &r.c_rd_c, 1);
    Put(o, "nu_min", &r.nu_min, 1);
    Put(o, "k1_shear", &r.k1_shear, 1);
    Put(o, "nu_v", &r.nu_v, 1);
    Put(o, "nu_t", &r.nu_t, 1);
    Put(o, "c_lrd_c", &r.c_lrd_c, 1);
    Put(o, "nu_l_min", &r.nu_l_min, 1);
    Put(o, "k_l1", &r.k_l1, 1);
    Put(o, "nu_l", &r.nu_l, 1);
    Put(o, "nu_l_t", &r.nu_l_t, 1);
    // The other set holds 0.5773503, the root of 1/3 rounded to seven digits. Computing it at full
    // precision instead would print more digits here and fail the comparison.
    Put(o, "cot_theta_min", &r.cot_theta_min, 1);
    Put(o, "cot_theta_max", &r.cot_theta_max, 1);
    Put(o, "nu_1", &r.nu_1, 1);
    Put(o, "nu_1l", &r.nu_1l, 1);
    Put(o, "alpha_cw", &r.alpha_cw, 1);
    Put(o, "k_flange", &r.k_flange, 1);
    // The three joint lines are the ones in which the two editions of the other set differ; the
    // test rewrites exactly these in the expected text, so their names and spacing have to match
    // there.
    Put(o, "joint_c", r.joint_c, std::size(r.joint_c));
    Put(o, "joint_mu", r.joint_mu, std::size(r.joint_mu));
    Put(o, "joint_nu", r.joint_nu, std::size(r.joint_nu));
    Put(o, "rho_w_min", &r.rho_w_min, 1);
    Put(o, "cot_theta_f_t", &r.cot_theta_f_t, 1);
    Put(o, "cot_theta_f_c", &r.cot_theta_f_c, 1);
    Put(o, "k_p", &r.k_p, 1);
    Put(o, "k3_crack", &r.k3_crack, 1);
    Put(o, "k4_crack", &r.k4_crack, 1);
    Put(o, "k1_fatigue", &r.k1_fatigue, 1);
    Put(o, "gamma_f_fat", &r.gamma_f_fat, 1);
    Put(o, "k_slender", r.k_slender, std::size(r.k_slender));
    Put(o, "k1_spacing", &r.k1_spacing, 1);
    Put(o, "beta_1", &r.beta_1, 1);
    Put(o, "beta_2", &r.beta_2, 1);
    Put(o, "theta_0_den", &r.theta_0_den, 1);
    Put(o, "conductivity_factor", &r.conductivity_factor, 1);
    Put(o, "k_hsc_fire", &r.k_hsc_fire, 1);
    Put(o, "k_m_hsc_fire", &r.k_m_hsc_fire, 1);
    Put(o, "lambda_lim", &r.lambda_lim, 1);
    // The _br fields are stored separately from the fields of similar name and can differ: in the
    // recommended set alpha_cc is 1 and alpha_cc_br 0.85.
    Put(o, "alpha_cc_br", &r.alpha_cc_br, 1);
    Put(o, "alpha_ct_br", &r.alpha_ct_br, 1);
    Put(o, "c_rd_c_br", &r.c_rd_c_br, 1);
    Put(o, "nu_min_br", &r.nu_min_br, 1);
    Put(o, "k1_shear_br", &r.k1_shear_br, 1);
    Put(o, "cot_theta_min_br", &r.cot_theta_min_br, 1);
    Put(o, "cot_theta_max_br", &r.cot_theta_max_br, 1);
    Put(o, "alpha_cw_br", &r.alpha_cw_br, 1);
    Put(o, "nu_1_br", &r.nu_1_br, 1);
    Put(o, "k1_fatigue_br", &r.k1_fatigue_br, 1);
    // The other set does not write stress_k, nor r_sup and r_inf below. Their expected lines show
    // the filler number 2261634.5098039214, which records that the caller's contents remain.
    Put(o, "stress_k", r.stress_k, std::size(r.stress_k));
    Put(o, "as_min_column_br", &r.as_min_column_br, 1);
    Put(o, "as_min_column_low_br", &r.as_min_column_low_br, 1);
    Put(o, "r_sup", r.r_sup, std::size(r.r_sup));
    Put(o, "r_inf", r.r_inf, std::size(r.r_inf));
    Put(o, "sw_as_min_beam", &r.sw_as_min_beam, 1);
    Put(o, "sw_as_min_column", &r.sw_as_min_column, 1);
    Put(o, "sw_as_vmin_wall", &r.sw_as_vmin_wall, 1);
    Put(o, "sw_k2", &r.sw_k2, 1);
    Put(o, "sw_k4", &r.sw_k4, 1);
    Put(o, "sw_nu_min", &r.sw_nu_min, 1);
    Put(o, "sw_nu_v", &r.sw_nu_v, 1);
    Put(o, "sw_nu_l_min", &r.sw_nu_l_min, 1);
    Put(o, "sw_nu_l", &r.sw_nu_l, 1);
    Put(o, "sw_nu_1", &r.sw_nu_1, 1);
    Put(o, "sw_nu_1l", &r.sw_nu_1l, 1);
    Put(o, "sw_rho_w_min", &r.sw_rho_w_min, 1);
    Put(o, "conductivity_choice", &r.conductivity_choice, 1);
    Put(o, "steel_class_x", &r.steel_class_x, 1);
    Put(o, "hsc_class", &r.hsc_class, 1);
    Put(o, "sw_lambda_lim", &r.sw_lambda_lim, 1);
    Put(o, "sw_as_min_column_br", &r.sw_as_min_column_br, 1);
    Put(o, "sw_nu_min_br", &r.sw_nu_min_br, 1);
    Put(o, "sw_nu_1_br", &r.sw_nu_1_br, 1);
    // The spare fields are dumped as well: both sets write 0 to them, and a set that stopped doing
    // so would show the filler here.
    Put(o, "spare_1", &r.spare_1, 1);
    Put(o, "spare_2", &r.spare_2, 1);
    Put(o, "rule_variant", &r.rule_variant, 1);
    return o;
}

// A record whose every byte is 0x41, so that a field a set leaves alone shows
// (as 2261634.5098039214, or 1094795585 for a whole number).
NAD_EC2_Rec Filled()
{
    // Left uninitialised because the next line writes all of its bytes. Filling it this way is
    // valid only as long as the record stays a plain structure, without members such as
    // std::string.
    NAD_EC2_Rec r;
    std::memset(&r, 0x41, sizeof r);
    return r;
}

// The edition is a setting of the whole program, not of the record. The guard keeps the value
// found at its construction and puts it back at the end of the scope, also when a failed ASSERT
// leaves the test early, so later tests do not see the edition set here.
struct Edition_Guard {
    int old = NAD_Get_Standard_Edition();
    ~Edition_Guard() { NAD_Set_Standard_Edition(old); }
};

} // namespace

// Fills a marked record with each set, dumps it and compares the text with the written-out one.
// Two cases carry their full text; the third is derived from the second, because the older edition
// changes three lines.
TEST(Ec2_Sets, EveryFieldOfBothSetsAsBefore)
{
    // Must stand before the first NAD_Set_Standard_Edition, or it would keep a value set by the
    // test itself.
    Edition_Guard guard;
    struct Case {
        const char *name;
        int standard;
        int edition;
        // Borrowed, not owned: a literal in the first two cases, null in the third until the
        // derived text is ready. The + 1 behind the literals skips the line break that follows the
        // opening bracket, so the text starts with de_rules, as the dump does.
        const char *expected;
    } cases[] = {
        {"recommended", 4, 1, R"(
de_rules 0
version 1
exposure_name [---] [X0 ] [XC1] [XC2] [XC3] [XC4] [XD1] [XD2] [XD3] [XS1] [XS2] [XS3]
joint_name [verzahnt] [rau] [glatt] [sehr glatt]
situation_name [ständig/veränderlich] [Ermüdung] [Erdbeben] [außergewöhnlich]
c_min_dur 0 1 1.5 2.5 2.5 3 3.5 4 4.5 3.5 4 4.5
dc_dur_gamma 0 0 0 0 0 0 0 0 0 0 0 0
gamma_c 1.5 1.5 1.5 1.2
gamma_s 1.15 1.15 1.15 1
gamma_c_br 1.5 1.5 1.5 1.2
gamma_s_br 1.15 1.15 1.15 1
gamma_c_sls 1
gamma_s_sls 1
dc_dev 1
dc_dur_st 0
dc_dur_add 0
alpha_cc 1
alpha_ct 1
alpha_cc_pl 0.8
alpha_ct_pl 0.8
alpha_lcc 0.85
alpha_lct 0.85
gamma_ce 1.2
as_min_beam 0.26
as_min_column 0.1
as_vmin_wall 0.002
as_min_beam_low 0.0013
as_min_column_low 0.002
redis_k 0.44 1.25 0.54 1.25 0.7 0.8
redis_extra 0.7
c_rd_c 0.18
nu_min 0.0525
k1_shear 0.15
nu_v 0.6
nu_t 0.6
c_lrd_c 0.15
nu_l_min 0.042
k_l1 0.15
nu_l 0.5
nu_l_t 0.5
cot_theta_min 1
cot_theta_max 2.5
nu_1 0.6
nu_1l 0.5
alpha_cw 1
k_flange 0.4
joint_c 0.5 0.4 0.2 0.05
joint_mu 0.9 0.7 0.6 0.5
joint_nu 0.6 0.6 0.6 0.6
rho_w_min 0.08
cot_theta_f_t 1
cot_theta_f_c 1.2
k_p 1.5
k3_crack 3.4
k4_crack 0.425
k1_fatigue 0.85
gamma_f_fat 1
k_slender 1 1.3 1.5 1.2 0.4
k1_spacing 1
beta_1 0.15
beta_2 0.25
theta_0_den 200
conductivity_factor 0.5
k_hsc_fire 1.1
k_m_hsc_fire 0.95
lambda_lim 10.78
alpha_cc_br 0.85
alpha_ct_br 1
c_rd_c_br 0.18
nu_min_br 0.0525
k1_shear_br 0.15
cot_theta_min_br 1
cot_theta_max_br 2.5
alpha_cw_br 1
nu_1_br 0.6
k1_fatigue_br 0.85
stress_k 0.6 0.45 0.8 1 0.65
as_min_column_br 0.1
as_min_column_low_br 0.002
r_sup 1.05 1.1
r_inf 0.95 0.9
sw_as_min_beam 2
sw_as_min_column 2
sw_as_vmin_wall 2
sw_k2 2
sw_k4 2
sw_nu_min 2
sw_nu_v 2
sw_nu_l_min 2
sw_nu_l 2
sw_nu_1 2
sw_nu_1l 2
sw_rho_w_min 2
conductivity_choice 1
steel_class_x 0
hsc_class 1
sw_lambda_lim 2
sw_as_min_column_br 2
sw_nu_min_br 2
sw_nu_1_br 2
spare_1 0
spare_2 0
rule_variant 0
)" + 1},
        {"other, edition 1", 1, 1, R"(
de_rules 0
version 1
exposure_name [---] [X0 ] [XC1] [XC2] [XC3] [XC4] [XD1] [XD2] [XD3] [XS1] [XS2] [XS3]
joint_name [verzahnt] [rau] [glatt] [sehr glatt]
situation_name [ständig/veränderlich] [Ermüdung] [Erdbeben] [außergewöhnlich]
c_min_dur 0 0 1 2 2 2.5 4 4 4 4 4 4
dc_dur_gamma 0 0 0 0 0 0 1 0.5 0 1 0.5 0
gamma_c 1.5 1.5 1.5 1.3
gamma_s 1.15 1.15 1.15 1
gamma_c_br 1.5 1.5 1.5 1.3
gamma_s_br 1.15 1.15 1.15 1
gamma_c_sls 1
gamma_s_sls 1
dc_dev 1.5
dc_dur_st 0
dc_dur_add 0
alpha_cc 0.85
alpha_ct 1
alpha_cc_pl 0.85
alpha_ct_pl 1
alpha_lcc 0.75
alpha_lct 1
gamma_ce 1.5
as_min_beam 1
as_min_column 0.15
as_vmin_wall 0.0015
as_min_beam_low 0
as_min_column_low 0
redis_k 0.64 0.8 0.72 0.8 0.7 0.85
redis_extra 0.8
c_rd_c 0.15
nu_min 0
k1_shear 0.12
nu_v 0.75
nu_t 0.75
c_lrd_c 0.15
nu_l_min 0
k_l1 0.12
nu_l 0.75
nu_l_t 0.75
cot_theta_min 0.5773503
cot_theta_max 3
nu_1 0.75
nu_1l 0.75
alpha_cw 1
k_flange 0
joint_c 2.4 2 1.4 0
joint_mu 1 0.7 0.6 0.5
joint_nu 0.75 0.75 0.75 0.75
rho_w_min 0.16
cot_theta_f_t 1
cot_theta_f_c 1.2
k_p 1
k3_crack 0
k4_crack 0.27777777777777779
k1_fatigue 1
gamma_f_fat 1
k_slender 1 0.8 0.6 0.7 2.4
k1_spacing 1
beta_1 0.25
beta_2 0.25
theta_0_den 200
conductivity_factor 0
k_hsc_fire 1
k_m_hsc_fire 1
lambda_lim 16
alpha_cc_br 0.85
alpha_ct_br 1
c_rd_c_br 0.15
nu_min_br 0
k1_shear_br 0.12
cot_theta_min_br 0.5773503
cot_theta_max_br 3
alpha_cw_br 1
nu_1_br 0.75
k1_fatigue_br 1
stress_k 2261634.5098039214 2261634.5098039214 2261634.5098039214 2261634.5098039214 2261634.5098039214
as_min_column_br 0.15
as_min_column_low_br 0
r_sup 2261634.5098039214 2261634.5098039214
r_inf 2261634.5098039214 2261634.5098039214
sw_as_min_beam 2
sw_as_min_column 2
sw_as_vmin_wall 2
sw_k2 1
sw_k4 1
sw_nu_min 2
sw_nu_v 2
sw_nu_l_min 2
sw_nu_l 2
sw_nu_1 2
sw_nu_1l 2
sw_rho_w_min 2
conductivity_choice 1
steel_class_x 0
hsc_class 1
sw_lambda_lim 2
sw_as_min_column_br 2
sw_nu_min_br 2
sw_nu_1_br 2
spare_1 0
spare_2 0
rule_variant 0
)" + 1},
        {"other, edition 0", 1, 0, nullptr},
    };
    // The older edition differs only in the joints' values.
    std::string other_edition_0 = cases[1].expected;
    // The pairs deduce to plain character pointers, so texts of different lengths fit into one
    // list. Each search text includes the field name, because the values alone could also match
    // another line.
    for (const auto &[from, to] : {std::pair{"joint_c 2.4 2 1.4 0", "joint_c 0.5 0.4 0.2 0"},
                                   std::pair{"joint_mu 1 0.7 0.6 0.5", "joint_mu 0.9 0.7 0.6 0.5"},
                                   std::pair{"joint_nu 0.75 0.75 0.75 0.75", "joint_nu 0.7 0.5 0.2 0"}}) {
        size_t at = other_edition_0.find(from);
        // If the second set's text is edited and a line no longer matches, the test stops here
        // with that line named, before replace is called with an invalid position.
        ASSERT_NE(at, std::string::npos) << from;
        other_edition_0.replace(at, std::strlen(from), to);
    }
    // Taken after the last replacement, since replace may move the string's storage. The string
    // has to live until the loop below has used the pointer.
    cases[2].expected = other_edition_0.c_str();
    for (const Case &c : cases) {
        // Adds the name of the case to a failure message, as all cases share the same comparison.
        SCOPED_TRACE(c.name);
        // The edition has to be set before the record is filled: for standard 1 it decides whether
        // joint_c starts with 2.4 or 0.5.
        NAD_Set_Standard_Edition(c.edition);
        // A fresh record for each case. If one were reused, stress_k would still hold 0.6 0.45 0.8
        // 1 0.65 from the recommended set when the other set is dumped, and the fields it leaves
        // alone would not show.
        NAD_EC2_Rec r = Filled();
        NAD_EC2_Init_For_Standard(c.standard, &r);
        // The left side is a std::string, so the characters are compared and not the addresses.
        EXPECT_EQ(Dump(r), c.expected);
    }
    // The recommended set is the same through either entry.
    NAD_EC2_Rec a = Filled(), b = Filled();
    // Both records start with the same filler, so a field written through one entry and left out
    // by the other shows as a difference. Standard 21 stands for a number that gets the
    // recommended values, like 4 in the first case. The edition is still 0 here, from the last
    // case.
    NAD_EC2_Init(&a);
    NAD_EC2_Init_For_Standard(21, &b);
    EXPECT_EQ(Dump(a), Dump(b));
}
