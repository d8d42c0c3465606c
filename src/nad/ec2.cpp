// EN 1992 section: defaults (recommended and per design standard), the "#EC2"
// block with its versions up to 18, check, compare, copy and the German set.
#include "nad/ec2.h"

#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/datafld.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// Fills an array from its first element on. The size comes from the array type, so surplus values
// are dropped, and a shorter list leaves the remaining elements as they were.
template <size_t N>
void Set(double (&dst)[N], std::initializer_list<double> values)
{
    size_t i = 0;
    for (double v : values) {
        if (i < N) dst[i++] = v;
    }
}

// Calls f(pointer, count) for every real field but the two spares, in memory order.
template <class Rec, class F>
void Each_Real(Rec *r, F f)
{
    // NAD_EC2_Compare pairs the values of two records by their position in this walk, so a real
    // field added to the record must be added here too, with its exact element count, or a
    // difference in it goes unnoticed.
    f(r->c_min_dur, 12);
    f(r->dc_dur_gamma, 12);
    f(r->gamma_c, 4);
    f(r->gamma_s, 4);
    f(r->gamma_c_br, 4);
    f(r->gamma_s_br, 4);
    for (auto *p :
         {&r->gamma_c_sls, &r->gamma_s_sls, &r->dc_dev, &r->dc_dur_st, &r->dc_dur_add, &r->alpha_cc,
          &r->alpha_ct, &r->alpha_cc_pl, &r->alpha_ct_pl, &r->alpha_lcc, &r->alpha_lct, &r->gamma_ce,
          &r->as_min_beam, &r->as_min_column, &r->as_vmin_wall, &r->as_min_beam_low, &r->as_min_column_low})
        f(p, 1);
    f(r->redis_k, 6);
    for (auto *p : {&r->redis_extra, &r->c_rd_c, &r->nu_min, &r->k1_shear, &r->nu_v, &r->nu_t, &r->c_lrd_c,
                    &r->nu_l_min, &r->k_l1, &r->nu_l, &r->nu_l_t, &r->cot_theta_min, &r->cot_theta_max,
                    &r->nu_1, &r->nu_1l, &r->alpha_cw, &r->k_flange})
        f(p, 1);
    f(r->joint_c, 4);
    f(r->joint_mu, 4);
    f(r->joint_nu, 4);
    for (auto *p : {&r->rho_w_min, &r->cot_theta_f_t, &r->cot_theta_f_c, &r->k_p, &r->k3_crack, &r->k4_crack,
                    &r->k1_fatigue, &r->gamma_f_fat})
        f(p, 1);
    f(r->k_slender, 5);
    for (auto *p : {&r->k1_spacing, &r->beta_1, &r->beta_2, &r->theta_0_den, &r->conductivity_factor,
                    &r->k_hsc_fire, &r->k_m_hsc_fire, &r->lambda_lim, &r->alpha_cc_br, &r->alpha_ct_br,
                    &r->c_rd_c_br, &r->nu_min_br, &r->k1_shear_br, &r->cot_theta_min_br, &r->cot_theta_max_br,
                    &r->alpha_cw_br, &r->nu_1_br, &r->k1_fatigue_br})
        f(p, 1);
    f(r->stress_k, 5);
    f(&r->as_min_column_br, 1);
    f(&r->as_min_column_low_br, 1);
    f(r->r_sup, 2);
    f(r->r_inf, 2);
}

// Calls f(pointer) for the int fields. The version is left out on purpose: it tells where the
// values came from, so two records with equal values from blocks of different versions still
// compare as equal.
template <class Rec, class F>
void Each_Int(Rec *r, F f)
{
    for (auto *p : {&r->de_rules,
                    &r->sw_as_min_beam,
                    &r->sw_as_min_column,
                    &r->sw_as_vmin_wall,
                    &r->sw_k2,
                    &r->sw_k4,
                    &r->sw_nu_min,
                    &r->sw_nu_v,
                    &r->sw_nu_l_min,
                    &r->sw_nu_l,
                    &r->sw_nu_1,
                    &r->sw_nu_1l,
                    &r->sw_rho_w_min,
                    &r->conductivity_choice,
                    &r->steel_class_x,
                    &r->hsc_class,
                    &r->sw_lambda_lim,
                    &r->sw_as_min_column_br,
                    &r->sw_nu_min_br,
                    &r->sw_nu_1_br,
                    &r->rule_variant})
        f(p);
}

// Fills the fixed-width labels. NAD_EC2_Write does not store them and NAD_EC2_Compare does not
// look at them, so a record has them from its initialisation or from a copy. The buffer size
// passed on counts the terminating zero: "sehr glatt" has 10 characters and needs the full 11 of
// joint_name.
void Set_Names(NAD_EC2_Rec *rec)
{
    static const char *const exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char *const joint[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    static const char *const situation[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben",
                                             "außergewöhnlich"};
    for (int i = 0; i < 12; i++)
        NAD_Copy_Text(exposure[i], rec->exposure_name[i], sizeof rec->exposure_name[i]);
    for (int i = 0; i < 4; i++) NAD_Copy_Text(joint[i], rec->joint_name[i], sizeof rec->joint_name[i]);
    for (int i = 0; i < 4; i++)
        NAD_Copy_Text(situation[i], rec->situation_name[i], sizeof rec->situation_name[i]);
}

// Where a real field of the record lies: its first value and their count.
struct Real_Field {
    // Points into the record itself, so it is valid for as long as that record is.
    double *values;
    size_t count;
};

// Turns a member pointer into a plain function, so that arrays of different lengths and single
// doubles fit into one table column. For gamma_c it yields the array with count 4, for k_p the
// address of the double with count 1.
template <auto Member>
Real_Field At(NAD_EC2_Rec *r)
{
    auto &field = r->*Member;
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(field)>>)
        return {field, std::extent_v<std::remove_reference_t<decltype(field)>>};
    else
        return {&field, 1};
}

// One real field of the two built-in value sets: its recommended values
// (EN 1992-1-1 and EN 1992-2) and those of the other design standards (DIN
// 1045-1 and the DIN-Fachberichte), which leave the field as it is where
// other_left is set.
struct Real_Row {
    // An instance of At, which finds the field in whichever record is being filled.
    Real_Field (*field)(NAD_EC2_Rec *);
    // Twelve is the length of the longest field. A row with fewer initialisers is padded with
    // zeros, and just the field's own count is copied: {0} for dc_dur_gamma means twelve zeros,
    // while a field of four values needs all four written out.
    double recommended[12];
    double other[12];
    // When set, the values in other are placeholders and are not copied.
    bool other_left;
};

// The bridge values and the joints' values of the other standards follow
// from other fields and the edition; Set_Other_Standard sets them.
const Real_Row real_rows[] = {
    {At<&NAD_EC2_Rec::c_min_dur>,
     {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5},
     {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0},
     false},
    {At<&NAD_EC2_Rec::dc_dur_gamma>, {0}, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0}, false},
    {At<&NAD_EC2_Rec::gamma_c>, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}, false},
    {At<&NAD_EC2_Rec::gamma_s>, {1.15, 1.15, 1.15, 1.0}, {1.15, 1.15, 1.15, 1.0}, false},
    {At<&NAD_EC2_Rec::gamma_c_br>, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}, false},
    {At<&NAD_EC2_Rec::gamma_s_br>, {1.15, 1.15, 1.15, 1.0}, {1.15, 1.15, 1.15, 1.0}, false},
    {At<&NAD_EC2_Rec::gamma_c_sls>, {1.0}, {1.0}, false},
    {At<&NAD_EC2_Rec::gamma_s_sls>, {1.0}, {1.0}, false},
    {At<&NAD_EC2_Rec::dc_dev>, {1.0}, {1.5}, false},
    {At<&NAD_EC2_Rec::dc_dur_st>, {0}, {0}, false},
    {At<&NAD_EC2_Rec::dc_dur_add>, {0}, {0}, false},
    {At<&NAD_EC2_Rec::alpha_cc>, {1.0}, {0.85}, false},
    {At<&NAD_EC2_Rec::alpha_ct>, {1.0}, {1.0}, false},
    {At<&NAD_EC2_Rec::alpha_cc_pl>, {0.8}, {0.85}, false},
    {At<&NAD_EC2_Rec::alpha_ct_pl>, {0.8}, {1.0}, false},
    {At<&NAD_EC2_Rec::alpha_lcc>, {0.85}, {0.75}, false},
    {At<&NAD_EC2_Rec::alpha_lct>, {0.85}, {1.0}, false},
    {At<&NAD_EC2_Rec::gamma_ce>, {1.2}, {1.5}, false},
    {At<&NAD_EC2_Rec::as_min_beam>, {0.26}, {1.0}, false},
    {At<&NAD_EC2_Rec::as_min_column>, {0.1}, {0.15}, false},
    {At<&NAD_EC2_Rec::as_vmin_wall>, {0.002}, {0.0015}, false},
    {At<&NAD_EC2_Rec::as_min_beam_low>, {0.0013}, {0}, false},
    {At<&NAD_EC2_Rec::as_min_column_low>, {0.002}, {0}, false},
    {At<&NAD_EC2_Rec::redis_k>, {0.44, 1.25, 0.54, 1.25, 0.7, 0.8}, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85}, false},
    {At<&NAD_EC2_Rec::redis_extra>, {0.7}, {0.8}, false},
    {At<&NAD_EC2_Rec::c_rd_c>, {0.18}, {0.15}, false},
    {At<&NAD_EC2_Rec::nu_min>, {0.0525}, {0}, false},
    {At<&NAD_EC2_Rec::k1_shear>, {0.15}, {0.12}, false},
    {At<&NAD_EC2_Rec::nu_v>, {0.6}, {0.75}, false},
    {At<&NAD_EC2_Rec::nu_t>, {0.6}, {0.75}, false},
    {At<&NAD_EC2_Rec::c_lrd_c>, {0.15}, {0.15}, false},
    {At<&NAD_EC2_Rec::nu_l_min>, {0.042}, {0}, false},
    {At<&NAD_EC2_Rec::k_l1>, {0.15}, {0.12}, false},
    {At<&NAD_EC2_Rec::nu_l>, {0.5}, {0.75}, false},
    {At<&NAD_EC2_Rec::nu_l_t>, {0.5}, {0.75}, false},
    {At<&NAD_EC2_Rec::cot_theta_min>, {1.0}, {0.5773503}, false},
    {At<&NAD_EC2_Rec::cot_theta_max>, {2.5}, {3.0}, false},
    {At<&NAD_EC2_Rec::nu_1>, {0.6}, {0.75}, false},
    {At<&NAD_EC2_Rec::nu_1l>, {0.5}, {0.75}, false},
    {At<&NAD_EC2_Rec::alpha_cw>, {1.0}, {1.0}, false},
    {At<&NAD_EC2_Rec::k_flange>, {0.4}, {0}, false},
    {At<&NAD_EC2_Rec::joint_c>, {0.5, 0.4, 0.2, 0.05}, {}, true},
    {At<&NAD_EC2_Rec::joint_mu>, {0.9, 0.7, 0.6, 0.5}, {}, true},
    {At<&NAD_EC2_Rec::joint_nu>, {0.6, 0.6, 0.6, 0.6}, {}, true},
    {At<&NAD_EC2_Rec::rho_w_min>, {0.08}, {0.16}, false},
    {At<&NAD_EC2_Rec::cot_theta_f_t>, {1.0}, {1.0}, false},
    {At<&NAD_EC2_Rec::cot_theta_f_c>, {1.2}, {1.2}, false},
    {At<&NAD_EC2_Rec::k_p>, {1.5}, {1.0}, false},
    {At<&NAD_EC2_Rec::k3_crack>, {3.4}, {0}, false},
    {At<&NAD_EC2_Rec::k4_crack>, {0.425}, {0.2777777777777778}, false},
    {At<&NAD_EC2_Rec::k1_fatigue>, {0.85}, {1.0}, false},
    {At<&NAD_EC2_Rec::gamma_f_fat>, {1.0}, {1.0}, false},
    {At<&NAD_EC2_Rec::k_slender>, {1.0, 1.3, 1.5, 1.2, 0.4}, {1.0, 0.8, 0.6, 0.7, 2.4}, false},
    {At<&NAD_EC2_Rec::k1_spacing>, {1.0}, {1.0}, false},
    {At<&NAD_EC2_Rec::beta_1>, {0.15}, {0.25}, false},
    {At<&NAD_EC2_Rec::beta_2>, {0.25}, {0.25}, false},
    {At<&NAD_EC2_Rec::theta_0_den>, {200}, {200}, false},
    {At<&NAD_EC2_Rec::conductivity_factor>, {0.5}, {0}, false},
    {At<&NAD_EC2_Rec::k_hsc_fire>, {1.1}, {1.0}, false},
    {At<&NAD_EC2_Rec::k_m_hsc_fire>, {0.95}, {1.0}, false},
    {At<&NAD_EC2_Rec::lambda_lim>, {10.78}, {16.0}, false},
    {At<&NAD_EC2_Rec::alpha_cc_br>, {0.85}, {}, true},
    {At<&NAD_EC2_Rec::alpha_ct_br>, {1.0}, {}, true},
    {At<&NAD_EC2_Rec::c_rd_c_br>, {0.18}, {}, true},
    {At<&NAD_EC2_Rec::nu_min_br>, {0.0525}, {}, true},
    {At<&NAD_EC2_Rec::k1_shear_br>, {0.15}, {}, true},
    {At<&NAD_EC2_Rec::cot_theta_min_br>, {1.0}, {}, true},
    {At<&NAD_EC2_Rec::cot_theta_max_br>, {2.5}, {}, true},
    {At<&NAD_EC2_Rec::alpha_cw_br>, {1.0}, {}, true},
    {At<&NAD_EC2_Rec::nu_1_br>, {0.6}, {}, true},
    {At<&NAD_EC2_Rec::k1_fatigue_br>, {0.85}, {1.0}, false},
    {At<&NAD_EC2_Rec::stress_k>, {0.6, 0.45, 0.8, 1.0, 0.65}, {}, true},
    {At<&NAD_EC2_Rec::as_min_column_br>, {0.1}, {}, true},
    {At<&NAD_EC2_Rec::as_min_column_low_br>, {0.002}, {}, true},
    {At<&NAD_EC2_Rec::r_sup>, {1.05, 1.10}, {}, true},
    {At<&NAD_EC2_Rec::r_inf>, {0.95, 0.90}, {}, true},
    {At<&NAD_EC2_Rec::spare_1>, {0}, {0}, false},
    {At<&NAD_EC2_Rec::spare_2>, {0}, {0}, false},
};

// One whole-number field of the two sets, as above.
struct Int_Row {
    // A plain member pointer is enough here, because each of these fields is a single int.
    int NAD_EC2_Rec::*field;
    int recommended;
    int other;
    bool other_left;
};

// de_rules and version have no row; Set_From_Table assigns them itself. The zeros in the rows with
// other_left set are placeholders, and Set_Other_Standard fills those three bridge switches from
// the building switches.
const Int_Row int_rows[] = {
    {&NAD_EC2_Rec::sw_as_min_beam, 2, 2, false},
    {&NAD_EC2_Rec::sw_as_min_column, 2, 2, false},
    {&NAD_EC2_Rec::sw_as_vmin_wall, 2, 2, false},
    {&NAD_EC2_Rec::sw_k2, 2, 1, false},
    {&NAD_EC2_Rec::sw_k4, 2, 1, false},
    {&NAD_EC2_Rec::sw_nu_min, 2, 2, false},
    {&NAD_EC2_Rec::sw_nu_v, 2, 2, false},
    {&NAD_EC2_Rec::sw_nu_l_min, 2, 2, false},
    {&NAD_EC2_Rec::sw_nu_l, 2, 2, false},
    {&NAD_EC2_Rec::sw_nu_1, 2, 2, false},
    {&NAD_EC2_Rec::sw_nu_1l, 2, 2, false},
    {&NAD_EC2_Rec::sw_rho_w_min, 2, 2, false},
    {&NAD_EC2_Rec::conductivity_choice, 1, 1, false},
    {&NAD_EC2_Rec::steel_class_x, 0, 0, false},
    {&NAD_EC2_Rec::hsc_class, 1, 1, false},
    {&NAD_EC2_Rec::sw_lambda_lim, 2, 2, false},
    {&NAD_EC2_Rec::sw_as_min_column_br, 2, 0, true},
    {&NAD_EC2_Rec::sw_nu_min_br, 2, 0, true},
    {&NAD_EC2_Rec::sw_nu_1_br, 2, 0, true},
    {&NAD_EC2_Rec::rule_variant, 0, 0, false},
};

// Writes one of the two sets into r: the names, then every row's values.
void Set_From_Table(NAD_EC2_Rec *r, bool recommended)
{
    // Either set starts without the German rules. NAD_EC2_Init_DE and NAD_EC2_Read can bring in
    // another value later.
    r->de_rules = 0;
    r->version = 1;
    Set_Names(r);
    for (const Real_Row &row : real_rows) {
        // The field keeps what the record held before, so the caller must have filled it or must
        // fill it afterwards.
        if (!recommended && row.other_left) continue;
        Real_Field f = row.field(r);
        const double *values = recommended ? row.recommended : row.other;
        // The count is taken from the field and not from the row, so a field longer than twelve
        // values would be read past the end of the row.
        std::copy(values, values + f.count, f.values);
    }
    for (const Int_Row &row : int_rows)
        if (recommended || !row.other_left) r->*row.field = recommended ? row.recommended : row.other;
}

// The values of the design standards other than EN 1992-1-1 and EN 1992-2
// (DIN 1045-1 and the DIN-Fachberichte); stress_k, r_sup and r_inf are left.
// A bridge value is the building value; the joints' values depend on the
// edition.
void Set_Other_Standard(NAD_EC2_Rec *r)
{
    // Has to run first: the joint and bridge assignments below read fields that this call fills,
    // such as nu_v and alpha_cc.
    Set_From_Table(r, false);
    // Edition 1 takes one set of joint values, and any other edition takes the second one.
    if (NAD_Get_Standard_Edition() == 1) {
        Set(r->joint_c, {2.4, 2.0, 1.4, 0});
        Set(r->joint_mu, {1.0, 0.7, 0.6, 0.5});
        // nu_v is 0.75 at this point, so the four joint types get 0.75 each.
        Set(r->joint_nu, {r->nu_v, r->nu_v, r->nu_v, r->nu_v});
    } else {
        Set(r->joint_c, {0.5, 0.4, 0.2, 0});
        Set(r->joint_mu, {0.9, 0.7, 0.6, 0.5});
        Set(r->joint_nu, {0.7, 0.5, 0.2, 0});
    }
    // The building values have to be final before they are copied. With the table above,
    // alpha_cc_br becomes 0.85, c_rd_c_br 0.15 and cot_theta_max_br 3.0. The bridge partial
    // factors and k1_fatigue_br are not copied here, because they have values of their own in the
    // table.
    r->alpha_cc_br = r->alpha_cc;
    r->alpha_ct_br = r->alpha_ct;
    r->c_rd_c_br = r->c_rd_c;
    r->nu_min_br = r->nu_min;
    r->k1_shear_br = r->k1_shear;
    r->cot_theta_min_br = r->cot_theta_min;
    r->cot_theta_max_br = r->cot_theta_max;
    r->alpha_cw_br = r->alpha_cw;
    r->nu_1_br = r->nu_1;
    r->as_min_column_br = r->as_min_column;
    r->as_min_column_low_br = r->as_min_column_low;
    // A switch tells how its value is to be used, so it has to be taken over together with the
    // value copied above.
    r->sw_as_min_column_br = r->sw_as_min_column;
    r->sw_nu_min_br = r->sw_nu_min;
    r->sw_nu_1_br = r->sw_nu_1;
}

// Reads one word as fscanf's "%63s" reads it into word (64 bytes): white
// space, then up to 63 characters before the next white space, which stays
// in the stream. False at the end of the stream.
[[nodiscard]] bool Read_Word(FILE *f, char *word)
{
    // An int, so that EOF stays distinct from every character and the value is in the range that
    // isspace accepts.
    int c;
    do c = std::getc(f);
    while (c != EOF && std::isspace(c));
    if (c == EOF) return false;
    int n = 0;
    word[n++] = static_cast<char>(c);
    // Leaves room for the terminating zero. The rest of a longer word stays in the stream and
    // becomes the next word: of 70 characters, 63 are returned now and 7 by the next call.
    while (n < 63) {
        c = std::getc(f);
        // A word that ends with the stream is still a word; the next call then returns false.
        if (c == EOF) break;
        if (std::isspace(c)) {
            std::ungetc(c, f);
            break;
        }
        word[n++] = static_cast<char>(c);
    }
    word[n] = '\0';
    return true;
}

// Reads a block as far as it goes; false at the first item that does not read.
[[nodiscard]] bool Read_Block(FILE *f, NAD_EC2_Rec *r, int *version_out)
{
    // These helpers succeed when the whole group was read. Joined with ||, they run strictly from
    // left to right, which is the order of the items in the block, and stop at the first failure.
    // Fields after that point keep what NAD_EC2_Init gave them.
    auto ii = [f](int *a, int *b) { return Util_Read_Fields(f, a, b) == 2; };
    auto id = [f](int *a, double *b) { return Util_Read_Fields(f, a, b) == 2; };
    auto dd = [f](double *a, double *b) { return Util_Read_Fields(f, a, b) == 2; };
    auto d1 = [f](double *a) { return Util_Read_Fields(f, a) == 1; };
    // Partial factors: a refused one keeps its recommended value (NAD_Read_Factor).
    auto gg = [f](double *a, double *b) { return NAD_Read_Factor(f, a) && NAD_Read_Factor(f, b); };
    // Consumes one word without interpreting it, for the places where version 12 holds text
    // instead of a number.
    auto skip = [f]() {
        char word[64];
        return Read_Word(f, word);
    };

    // The sequence is the file format and must match NAD_EC2_Write item by item. Items are told
    // apart by position alone, so one swapped or missing entry would shift every later value into
    // the wrong field.
    if (!ii(&r->sw_k2, &r->sw_k4) || !ii(&r->sw_as_min_beam, &r->sw_nu_min) ||
        !ii(&r->sw_nu_v, &r->sw_nu_l_min) || !ii(&r->sw_nu_l, &r->sw_nu_1) ||
        !id(&r->sw_rho_w_min, &r->dc_dev) || !dd(&r->dc_dur_st, &r->dc_dur_add) ||
        !dd(&r->gamma_f_fat, &r->alpha_ct) || !dd(&r->as_min_beam, &r->rho_w_min) ||
        !dd(&r->cot_theta_f_t, &r->cot_theta_f_c) || !dd(&r->redis_k[0], &r->redis_k[1]) ||
        !dd(&r->redis_k[2], &r->redis_k[3]) || !dd(&r->redis_k[4], &r->redis_k[5]) ||
        !dd(&r->nu_t, &r->c_rd_c) || !dd(&r->nu_min, &r->k1_shear) || !dd(&r->nu_v, &r->c_lrd_c) ||
        !dd(&r->nu_l_min, &r->k_l1) || !dd(&r->nu_l, &r->cot_theta_min) || !d1(&r->cot_theta_max))
        return false;
    // The word after cot_theta_max is spare_2, except in blocks of version 12,
    // which held a text there.
    char held[64];
    // The version number comes further on in the block, so it is not yet known whether this word
    // is a number. It is kept as text and converted once the version has been read.
    if (!Read_Word(f, held)) return false;
    if (!dd(&r->nu_1, &r->alpha_cw) || !dd(&r->k_flange, &r->k1_fatigue) || !dd(&r->k3_crack, &r->k4_crack))
        return false;
    for (int i = 0; i < 4; i++)
        if (!dd(&r->joint_c[i], &r->joint_mu[i])) return false;
    for (int i = 0; i < 12; i++)
        if (!d1(&r->c_min_dur[i])) return false;
    for (int i = 0; i < 12; i++)
        if (!d1(&r->dc_dur_gamma[i])) return false;

    // The version stands behind the part that blocks of every version share. It decides which of
    // the following groups are present.
    int v = 0;
    if (Util_Read_Int(f, &v) != 0) return false;
    if (!NAD_Block_Version_Ok(v, NAD_EC2_BLOCK_VERSION)) {
        // The leading items have already been stored, so the record is reset to the recommended
        // values; otherwise it would mix values of a refused block with defaults. Version 0 marks
        // it as not read.
        NAD_EC2_Init(r);
        r->version = 0;
        return false;
    }
    if (v != 12 && Util_Parse_Finite(held, nullptr, &r->spare_2) != 0) return false;
    // From here on the groups are cumulative: a block of version v holds each group up to v and
    // none above it. A version 4 block ends after k_slender, for example, so alpha_cc and k_p keep
    // their recommended 1.0 and 1.5.
    if (v >= 1) {
        if (!id(&r->sw_nu_1l, &r->nu_1l)) return false;
        if (v == 12 ? !skip() : !d1(&r->spare_1)) return false;
    }
    if (v >= 2) {
        if (!id(&r->sw_as_min_column, &r->as_min_column) || !id(&r->sw_as_vmin_wall, &r->as_vmin_wall))
            return false;
    }
    if (v >= 3) {
        if (!id(&r->conductivity_choice, &r->conductivity_factor) || Util_Read_Int(f, &r->steel_class_x) != 0)
            return false;
    }
    if (v >= 4) {
        for (int i = 0; i < 5; i++)
            if (!d1(&r->k_slender[i])) return false;
    }
    // Three separate reads, as the group has an odd number of values. On a failure the ones
    // already read stay in the record.
    if (v >= 5 && (!d1(&r->alpha_cc) || !d1(&r->alpha_cc_pl) || !d1(&r->alpha_ct_pl))) return false;
    if (v >= 6 && !d1(&r->k_p)) return false;
    // Here an old 0.035 becomes 0.0525, the present recommended value, and the nu_t read further
    // up is overwritten by nu_v. Such blocks carry no de_rules either, so it stays 0 from the
    // initialisation and the German branches below do not apply to them.
    if (v <= 6) {
        // Old blocks stored nu_min without the factor 1.5 and had one nu for
        // shear and torsion.
        r->nu_min *= 1.5;
        r->nu_t = r->nu_v;
        r->nu_l_t = r->nu_l;
    } else {
        if (!dd(&r->beta_1, &r->nu_l_t) || !dd(&r->k1_spacing, &r->beta_2)) return false;
        // Version 12 has two text words in this place. They are skipped, and both factors are set
        // to 1.0 further down.
        if (v == 12 ? (!skip() || !skip()) : !gg(&r->gamma_c_sls, &r->gamma_s_sls)) return false;
        if (!dd(&r->as_min_column_low, &r->as_min_beam_low)) return false;
        for (int i = 0; i < 4; i++)
            if (!gg(&r->gamma_c[i], &r->gamma_s[i])) return false;
        // de_rules has to be known before the bridge groups, because it selects the substitute
        // values for blocks that lack them.
        if (!ii(&r->rule_variant, &r->de_rules)) return false;
        for (int i = 0; i < 4; i++)
            if (!d1(&r->joint_nu[i])) return false;
        if (!dd(&r->alpha_lcc, &r->alpha_lct)) return false;
    }
    if (v >= 8 && !id(&r->hsc_class, &r->k_hsc_fire)) return false;
    if (v >= 9 && !d1(&r->gamma_ce)) return false;
    if (v >= 10 && !d1(&r->k_m_hsc_fire)) return false;
    if (v >= 11 && !id(&r->sw_lambda_lim, &r->lambda_lim)) return false;
    if (v >= 12 && !d1(&r->redis_extra)) return false;
    // Up to version 13 the two factors are fixed at 1.0 whatever the block contained, so this must
    // follow the reading above. From version 14 on the stored factors count. Versions 13 and 14
    // add no items of their own.
    if (v <= 13) {
        r->gamma_c_sls = 1.0;
        r->gamma_s_sls = 1.0;
    }
    if (v >= 15) {
        // The order of the pointers is the order in the file and must match the line in
        // NAD_EC2_Write that starts with alpha_cc_br.
        double *br[12] = {&r->alpha_cc_br,      &r->alpha_ct_br,      &r->c_rd_c_br,
                          &r->nu_min_br,        &r->k1_shear_br,      &r->cot_theta_min_br,
                          &r->cot_theta_max_br, &r->alpha_cw_br,      &r->nu_1_br,
                          &r->k1_fatigue_br,    &r->as_min_column_br, &r->as_min_column_low_br};
        for (double *p : br)
            if (!d1(p)) return false;
        if (Util_Read_Fields(f, &r->sw_as_min_column_br, &r->sw_nu_min_br, &r->sw_nu_1_br) != 3) return false;
    } else if (r->de_rules) {
        // A German block of versions 7 to 14 has no bridge values and gets these:
        // cot_theta_max_br, for example, becomes 1.75 instead of the recommended 2.5. Switch value
        // 1 makes 0.75 the parameter nu_1_br itself and not a coefficient. Without de_rules the
        // recommended values from the initialisation stay.
        r->sw_as_min_column_br = 2;
        r->sw_nu_min_br = 2;
        r->sw_nu_1_br = 1;
        r->alpha_cc_br = 0.85;
        r->alpha_ct_br = 1.0;
        r->c_rd_c_br = 0.15;
        r->nu_min_br = 0.0525;
        r->k1_shear_br = 0.12;
        r->cot_theta_min_br = 1.0;
        r->cot_theta_max_br = 1.75;
        r->alpha_cw_br = 1.0;
        r->nu_1_br = 0.75;
        r->k1_fatigue_br = 1.0;
        r->as_min_column_br = 0.15;
        r->as_min_column_low_br = 0.003;
    }
    if (v >= 16) {
        for (int i = 0; i < 5; i++)
            if (!d1(&r->stress_k[i])) return false;
    } else if (r->de_rules) {
        // The same five numbers that NAD_EC2_Init sets, so older blocks end up with equal stress_k
        // values with or without the German rules.
        Set(r->stress_k, {0.6, 0.45, 0.8, 1.0, 0.65});
    }
    if (v >= 17) {
        // The bridge factors come in pairs per design situation, concrete before steel, like the
        // building factors above.
        for (int i = 0; i < 4; i++)
            if (!gg(&r->gamma_c_br[i], &r->gamma_s_br[i])) return false;
        if (!dd(&r->r_sup[0], &r->r_inf[0]) || !dd(&r->r_sup[1], &r->r_inf[1])) return false;
    } else {
        // Blocks before version 17 get fixed bridge factors. The two rule sets differ in the
        // fourth situation alone, with 1.3 for concrete under the German rules and 1.2 otherwise.
        Set(r->gamma_c_br, {1.5, 1.5, 1.5, r->de_rules ? 1.3 : 1.2});
        Set(r->gamma_s_br, {1.15, 1.15, 1.15, 1.0});
        if (r->de_rules) {
            Set(r->r_sup, {1.05, 1.10});
            Set(r->r_inf, {0.95, 0.90});
        } else {
            // Unlike other items absent from old blocks, these do not keep the recommended 1.05,
            // 1.10, 0.95 and 0.90: without the German rules an older block gets 1.0 throughout.
            Set(r->r_sup, {1.0, 1.0});
            Set(r->r_inf, {1.0, 1.0});
        }
    }
    // The version is handed out after this last item, so the caller's variable is left untouched
    // when the block breaks off earlier.
    if (v >= 18 && !d1(&r->theta_0_den)) return false;
    *version_out = v;
    return true;
}

// Partial factors read from a file must be usable; zero or garbage falls back
// to the recommended value.
void Sanitize(NAD_EC2_Rec *r)
{
    // A complete recommended record serves as the source of the fallbacks, so they cannot drift
    // from the table. A theta_0_den of 0 or -5, for example, is replaced by its 200.
    NAD_EC2_Rec d;
    NAD_EC2_Init(&d);
    // Each design situation has its own fallback: index 3 falls back to 1.2 for concrete and 1.0
    // for steel, the other three to 1.5 and 1.15.
    for (int i = 0; i < 4; i++) {
        r->gamma_c[i] = NAD_Valid_Resistance_Factor(r->gamma_c[i], d.gamma_c[i]);
        r->gamma_s[i] = NAD_Valid_Resistance_Factor(r->gamma_s[i], d.gamma_s[i]);
        r->gamma_c_br[i] = NAD_Valid_Resistance_Factor(r->gamma_c_br[i], d.gamma_c_br[i]);
        r->gamma_s_br[i] = NAD_Valid_Resistance_Factor(r->gamma_s_br[i], d.gamma_s_br[i]);
    }
    r->gamma_c_sls = NAD_Valid_Resistance_Factor(r->gamma_c_sls, d.gamma_c_sls);
    r->gamma_s_sls = NAD_Valid_Resistance_Factor(r->gamma_s_sls, d.gamma_s_sls);
    r->gamma_ce = NAD_Valid_Factor(r->gamma_ce, d.gamma_ce);
    r->gamma_f_fat = NAD_Valid_Factor(r->gamma_f_fat, d.gamma_f_fat);
    // theta_0 = 1/n: n must be a positive number.
    if (!(std::isfinite(r->theta_0_den) && r->theta_0_den > 0)) r->theta_0_den = d.theta_0_den;
}

} // namespace

void NAD_EC2_Init(NAD_EC2_Rec *r)
{
    if (!r) return;
    // Clears the unused ends of the texts and the padding as well, which the table does not write.
    // This is allowed because the record is plain data without pointers or constructors.
    std::memset(r, 0, sizeof *r);
    Set_From_Table(r, true);
}

// Standards 4 and 21 get the recommended set with the record cleared first. For any other number
// the record is not cleared, and stress_k, r_sup and r_inf keep their previous contents, so the
// caller must have initialised them, for instance with NAD_EC2_Init.
void NAD_EC2_Init_For_Standard(int standard, NAD_EC2_Rec *rec)
{
    if (!rec) return;
    if (standard == 4 || standard == 21)
        NAD_EC2_Init(rec);
    else
        Set_Other_Standard(rec);
}

void NAD_EC2_Init_DE(NAD_EC2_Rec *rec)
{
    // The German set is read once from the built-in annex file. Without that
    // file it holds the recommended values, never an empty (all-zero) section.
    static NAD_Set_Rec german{};
    // The set is shared by all calls and each caller receives a copy, so changing that copy does
    // not affect later calls.
    static bool loaded = false;
    if (!loaded) {
        // Set before loading, so a call that comes back here during the load does not start a
        // second one. A failed load is not repeated either.
        loaded = true;
        NAD_Reset_Set(&german);
        // Without the file the set keeps the recommended values of its reset.
        (void)NAD_File_Load(0, "Deutschland", &german);
    }
    // Tested after the loading, so a call with a null pointer still loads the set.
    if (!rec) return;
    // NAD_EC2_Copy keeps these three fields of its destination. They are set first, because the
    // caller's record may not have been initialised.
    rec->version = 1;
    rec->spare_1 = 0;
    rec->spare_2 = 0;
    NAD_EC2_Copy(&german.ec2, rec);
}

// Writes the values in exactly the order in which Read_Block expects them; any change here needs
// the same change there and a new block version. Six decimals are stored, so a k4_crack of
// 0.2777777777777778 comes back as 0.277778, well within the tolerance of NAD_EC2_Compare.
void NAD_EC2_Write(FILE *f, const NAD_EC2_Rec *r)
{
    if (!f || !r) return;
    std::fprintf(f, " %d %d", r->sw_k2, r->sw_k4);
    std::fprintf(f, " %d %d", r->sw_as_min_beam, r->sw_nu_min);
    std::fprintf(f, " %d %d", r->sw_nu_v, r->sw_nu_l_min);
    std::fprintf(f, " %d %d", r->sw_nu_l, r->sw_nu_1);
    std::fprintf(f, " %d %lf", r->sw_rho_w_min, r->dc_dev);
    std::fprintf(f, " %lf %lf", r->dc_dur_st, r->dc_dur_add);
    std::fprintf(f, " %lf %lf\n", r->gamma_f_fat, r->alpha_ct);
    std::fprintf(f, " %lf %lf", r->as_min_beam, r->rho_w_min);
    std::fprintf(f, " %lf %lf", r->cot_theta_f_t, r->cot_theta_f_c);
    std::fprintf(f, " %lf %lf", r->redis_k[0], r->redis_k[1]);
    std::fprintf(f, " %lf %lf\n", r->redis_k[2], r->redis_k[3]);
    std::fprintf(f, " %lf %lf", r->redis_k[4], r->redis_k[5]);
    std::fprintf(f, " %lf %lf", r->nu_t, r->c_rd_c);
    std::fprintf(f, " %lf %lf", r->nu_min, r->k1_shear);
    std::fprintf(f, " %lf %lf", r->nu_v, r->c_lrd_c);
    std::fprintf(f, " %lf %lf\n", r->nu_l_min, r->k_l1);
    std::fprintf(f, " %lf %lf", r->nu_l, r->cot_theta_min);
    // spare_2 is written as a number, which Read_Block needs: it converts this word after it has
    // seen the version.
    std::fprintf(f, " %lf %lf", r->cot_theta_max, r->spare_2);
    std::fprintf(f, " %lf %lf", r->nu_1, r->alpha_cw);
    std::fprintf(f, " %lf %lf", r->k_flange, r->k1_fatigue);
    std::fprintf(f, " %lf %lf\n", r->k3_crack, r->k4_crack);
    for (int i = 0; i < 4; i++) std::fprintf(f, " %lf %lf", r->joint_c[i], r->joint_mu[i]);
    std::fputc('\n', f);
    for (int i = 0; i < 12; i++) std::fprintf(f, " %lf", r->c_min_dur[i]);
    std::fputc('\n', f);
    for (int i = 0; i < 12; i++) std::fprintf(f, " %lf", r->dc_dur_gamma[i]);
    std::fputc('\n', f);
    // The block gets the current version, not r->version, because every group up to that version
    // follows. A record read from a version 7 block is therefore stored as version 18, with the
    // substituted values included.
    std::fprintf(f, " %d\n", NAD_EC2_BLOCK_VERSION);
    std::fprintf(f, " %d %lf %lf\n", r->sw_nu_1l, r->nu_1l, r->spare_1);
    std::fprintf(f, " %d %lf %d %lf\n", r->sw_as_min_column, r->as_min_column, r->sw_as_vmin_wall,
                 r->as_vmin_wall);
    std::fprintf(f, " %d %lf %d\n", r->conductivity_choice, r->conductivity_factor, r->steel_class_x);
    for (int i = 0; i < 5; i++) std::fprintf(f, " %lf", r->k_slender[i]);
    std::fputc('\n', f);
    std::fprintf(f, " %lf %lf %lf\n", r->alpha_cc, r->alpha_cc_pl, r->alpha_ct_pl);
    std::fprintf(f, " %lf\n", r->k_p);
    // One line holds four pairs for the reader. Line breaks are just white space to it, so the
    // sequence matters and the layout does not.
    std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_1, r->nu_l_t, r->k1_spacing, r->beta_2,
                 r->gamma_c_sls, r->gamma_s_sls, r->as_min_column_low, r->as_min_beam_low);
    for (int i = 0; i < 4; i++) std::fprintf(f, " %lf %lf", r->gamma_c[i], r->gamma_s[i]);
    std::fputc('\n', f);
    // rule_variant comes before de_rules, the reverse of their order in the record.
    std::fprintf(f, " %d %d\n", r->rule_variant, r->de_rules);
    for (int i = 0; i < 4; i++) std::fprintf(f, " %lf", r->joint_nu[i]);
    std::fputc('\n', f);
    std::fprintf(f, " %lf %lf\n", r->alpha_lcc, r->alpha_lct);
    std::fprintf(f, " %d %lf\n", r->hsc_class, r->k_hsc_fire);
    std::fprintf(f, " %lf\n", r->gamma_ce);
    std::fprintf(f, " %lf\n", r->k_m_hsc_fire);
    std::fprintf(f, " %d %lf\n", r->sw_lambda_lim, r->lambda_lim);
    std::fprintf(f, " %lf\n", r->redis_extra);
    std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->alpha_cc_br, r->alpha_ct_br,
                 r->c_rd_c_br, r->nu_min_br, r->k1_shear_br, r->cot_theta_min_br, r->cot_theta_max_br,
                 r->alpha_cw_br, r->nu_1_br, r->k1_fatigue_br, r->as_min_column_br, r->as_min_column_low_br);
    std::fprintf(f, " %d %d %d\n", r->sw_as_min_column_br, r->sw_nu_min_br, r->sw_nu_1_br);
    std::fprintf(f, " %lf  %lf  %lf  %lf %lf\n", r->stress_k[0], r->stress_k[1], r->stress_k[2],
                 r->stress_k[3], r->stress_k[4]);
    // Concrete and steel factors alternate per situation, as Read_Block takes them in pairs.
    for (int i = 0; i < 4; i++) std::fprintf(f, " %lf %lf", r->gamma_c_br[i], r->gamma_s_br[i]);
    std::fputc('\n', f);
    // Stored as pairs of one r_sup and one r_inf with the same index, not as two arrays in a row.
    std::fprintf(f, " %lf %lf", r->r_sup[0], r->r_inf[0]);
    std::fprintf(f, " %lf %lf", r->r_sup[1], r->r_inf[1]);
    std::fputc('\n', f);
    std::fprintf(f, " %lf\n", r->theta_0_den);
}

int NAD_EC2_Read(FILE *stream, NAD_EC2_Rec *rec)
{
    if (!stream || !rec) return 1;
    // Gives every field a value before reading, so a short or broken block leaves a complete
    // record.
    NAD_EC2_Init(rec);
    rec->version = 0;
    int v = 0;
    bool ok = Read_Block(stream, rec, &v);
    // Runs before the result is examined, because a partly read record also goes back to the
    // caller and its factors must be usable as divisors.
    Sanitize(rec);
    if (!ok) {
        // With version 0, NAD_EC2_Compare reports no difference from any other record.
        rec->version = 0;
        return 1;
    }
    // The record remembers the version of the file, although fields missing there have been filled
    // in. The call below then replaces the fire factors of a German record, whatever the file
    // contained.
    if (v != 0) rec->version = v;
    // Out-of-range switches stay as read: every value but 1 counts as 2.
    NAD_EC2_Apply_Rules_Fire_Factors(rec);
    return 0;
}

// Replaces k_hsc_fire and k_m_hsc_fire, which are 1.1 and 0.95 in the recommended set. The
// previous values are lost, so clearing de_rules later does not bring them back.
void NAD_EC2_Apply_Rules_Fire_Factors(NAD_EC2_Rec *r)
{
    if (!r || !r->de_rules) return;
    r->k_hsc_fire = 1.0;
    r->k_m_hsc_fire = 1.0;
}

void NAD_EC2_Set_Rules_Flag(NAD_EC2_Rec *rec, int de_rules)
{
    // Changes the flag alone. The fire factors follow when NAD_EC2_Apply_Rules_Fire_Factors or
    // NAD_EC2_Check is called next.
    if (rec) rec->de_rules = de_rules;
}

int NAD_EC2_Check(NAD_EC2_Rec *r, int repair)
{
    if (!r) return 0;
    // Happens with repair equal to 0 as well, so even a pure check can change a German record.
    // These two factors are not counted.
    NAD_EC2_Apply_Rules_Fire_Factors(r);
    int count = 0;
    // Counts an invalid field whether or not it is repaired, so the result is the number found,
    // not the number remaining. After a repair, a second call returns 0.
    auto check = [&](int *field, bool valid, int repair_value) {
        if (valid) return;
        count++;
        if (repair) *field = repair_value;
    };
    for (int *sw :
         {&r->sw_k2, &r->sw_k4, &r->sw_as_min_beam, &r->sw_as_min_column, &r->sw_as_vmin_wall, &r->sw_nu_min,
          &r->sw_nu_v, &r->sw_nu_l_min, &r->sw_nu_l, &r->sw_nu_1, &r->sw_nu_1l, &r->sw_rho_w_min,
          &r->sw_lambda_lim, &r->sw_as_min_column_br, &r->sw_nu_min_br, &r->sw_nu_1_br})
        check(sw, *sw == 1 || *sw == 2, 2);
    check(&r->steel_class_x, r->steel_class_x == 0 || r->steel_class_x == 1, 0);
    // The repair value 1 differs from the 0 that the initialisation sets, although 0 is accepted
    // as well.
    check(&r->rule_variant, r->rule_variant >= 0 && r->rule_variant <= 2, 1);
    check(&r->hsc_class, r->hsc_class >= 1 && r->hsc_class <= 3, 1);
    return count;
}

int NAD_EC2_Compare(const NAD_EC2_Rec *a, const NAD_EC2_Rec *b)
{
    // A missing record counts as different, even when both pointers are null.
    if (!a || !b) return 1;
    // A record that was not read has nothing to compare and counts as equal. This test precedes
    // the values, so it holds however much they differ.
    if (a->version <= 0 || b->version <= 0) return 0;
    std::vector<int> ia, ib;
    Each_Int(a, [&](const int *p) { ia.push_back(*p); });
    Each_Int(b, [&](const int *p) { ib.push_back(*p); });
    // Whole numbers must match exactly. de_rules is among them, so two records with different
    // non-zero flags differ even though both follow the German rules.
    if (ia != ib) return 1;
    std::vector<double> da, db;
    Each_Real(a, [&](const double *p, int n) { da.insert(da.end(), p, p + n); });
    Each_Real(b, [&](const double *p, int n) { db.insert(db.end(), p, p + n); });
    // Both lists come from the same walk and have the same length. The tolerance is absolute and
    // absorbs the rounding to six decimals in the file, but for small values it is coarse: 0.0013
    // and 0.00135 count as equal.
    for (size_t i = 0; i < da.size(); i++) {
        if (std::fabs(da[i] - db[i]) > 0.0001) return 1;
    }
    return 0;
}

// Copies the values and names but lets the destination keep its version and spares. Those three
// must hold something meaningful beforehand, which is why NAD_EC2_Init_DE sets them first.
void NAD_EC2_Copy(const NAD_EC2_Rec *src, NAD_EC2_Rec *dst)
{
    if (!dst || !src) return;
    // Saved because the assignment below overwrites the whole record.
    const int version = dst->version;
    const double spare_1 = dst->spare_1;
    const double spare_2 = dst->spare_2;
    *dst = *src;
    dst->version = version;
    dst->spare_1 = spare_1;
    dst->spare_2 = spare_2;
}
