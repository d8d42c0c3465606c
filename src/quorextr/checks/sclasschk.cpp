// Elastic section checks, c/t step and flexural buckling.
#include "quorextr/checks/sclasschk.h"

#include <cmath>
#include <cstring>

#include "output/nachweis.h"
#include "quorextr/checks/sclassct.h"
#include "quorextr/checks/sclassprt.h"
#include "quorextr/grades/alguete.h"
#include "quorextr/grades/stguete.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/thinwalled/dwqbvals.h"
#include "stahl_ec3/elements/knicken.h"

namespace {

// Computes the elastic stress utilisations, the c/t ratios and the flexural buckling utilisation
// of one section. The steps share one Sclass_Check_Ctx and read the section values from the global
// dwqb_section_values, which must already be filled. Sclass_Modulus_Factors has to run before
// Sclass_Elastic_Checks, which multiplies the forces by its k factors. The check word is input and
// output at once: the modulus and elastic steps clear El. bits that do not apply and set them
// again where a rule was used. Sclass_Ct_Step follows the elastic step because that may raise
// level from 0 to 1.
constexpr double pi = 3.14159265358979323846;

int Type_Code_Of_Name(const char *name)
{
    // The first four characters are a prefix that takes no part in the type lookup; null and names
    // of up to four characters give type 0.
    return name && std::strlen(name) > 4 ? Prof_Type_Code(name + 4) : 0;
}

// 1e6/W with W the modulus of El. 750 for one axis; 0 and false when W <= 0.
bool Axis_Factor(double W1, double W2, double W_pl, bool en, double *k)
{
    const double W_min = std::fmin(std::fabs(W1), std::fabs(W2));
    // Outside code 1 and 2 the plastic modulus counts only up to 1.25 times the smaller elastic
    // one: W_min 400 and W_pl 600 give 500, so k is 2000 and 100 kNm yields 0.001 * 2000 * 100 =
    // 200 N/mm².
    const double W = en ? W_pl : std::fmin(1.25 * W_min, W_pl);
    *k = W > 0 ? 1000000.0 / W : 0;
    return W > 0;
}

} // namespace

void Sclass_Modulus_Factors(Sclass_Check_Ctx *c)
{
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    // A null section and an imported one (type 99) both count as n = 0, which rules out El. 750
    // and leaves the factors at zero.
    const int n = c->section && c->section->type != 99 ? c->section->n : 0;
    c->k_N = c->k_y = c->k_z = c->k_B = 0;
    if (n <= 0) {
        c->check &= ~SCLASS_CHK_EL750;
        return;
    }
    c->k_N = v.A > 0 ? 10000.0 / v.A : 0;
    const bool en = c->code == 1 || c->code == 2;
    bool usable = Axis_Factor(v.W_xi_max, v.W_xi_min, v.W_pl_y, en, &c->k_y);
    if (c->spatial) {
        // Axis_Factor stands first in the expression so that k_z is written even when the first
        // axis has already failed.
        usable = Axis_Factor(v.W_eta_max, v.W_eta_min, v.W_pl_z, en, &c->k_z) && usable;
        const double om = std::fmin(std::fabs(v.omega_min), std::fabs(v.omega_max));
        c->k_B = v.I_omega > 0 ? 100000000.0 * om / v.I_omega : 0;
        // With warping stiffness but no usable ordinate k_B would be 0 and the bimoment stress
        // would silently vanish, so El. 750 is dropped instead.
        if (v.I_omega > 0 && !(om > 0)) usable = false;
    }
    if (!usable || Type_Code_Of_Name(c->name) != 1) c->check &= ~SCLASS_CHK_EL750;
}

void Sclass_Elastic_Checks(Sclass_Check_Ctx *c)
{
    if (!(c->check & SCLASS_CHK_ELASTIC)) return;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double f_yd = c->f_yd;
    double U_s = 0, U_s750 = 0, U_v750 = 0, s750 = 0;
    bool have_750 = false;
    // 1. normal stress, with the local plastification of El. 750
    if (c->check & SCLASS_CHK_SIGMA) {
        U_s = c->sigma_abs / f_yd;
        if (c->check & SCLASS_CHK_EL750) {
            // Absolute values are added so that opposite signs of N and the moments cannot cancel
            // each other.
            s750 = 0.001 * (std::fabs(c->k_N * c->f.N) + std::fabs(c->k_y * c->f.M_y) +
                            (c->spatial ? std::fabs(c->k_z * c->f.M_z) : 0));
            if (c->f.B != 0) s750 += 0.001 * std::fabs(c->k_B * c->f.B);
            U_s750 = s750 / f_yd;
            U_v750 = std::sqrt(s750 * s750 + 3 * c->tau_max * c->tau_max) / f_yd;
            have_750 = true;
            // Cleared for now; step 4 sets the bit again only if the El. 750 values are adopted,
            // so afterwards it means "applied", not "requested".
            c->check &= ~SCLASS_CHK_EL750;
        }
    }
    // 2. shear
    const double tau_Rd = f_yd * 0.5773502691896258;
    const double U_t = (c->check & SCLASS_CHK_TAU) ? c->tau_max / tau_Rd : 0;
    const double U_pl = Nachweis_Max_U(c->U_plastic, U_t);
    // 3. comparison stress
    double s_vRd = f_yd, U_v = 0;
    c->el747_exempt = false;
    if (c->check & SCLASS_CHK_SIGMA_V) {
        // The comparison stress is needed only when both stresses exceed half their limits. With
        // f_yd = 240, a normal stress of 100 is below 120, so U_v stays 0 whatever the shear.
        if ((c->check & SCLASS_CHK_EL747) && !(c->sigma_abs > 0.5 * f_yd && c->tau_max > 0.5 * tau_Rd)) {
            U_v = 0;
            c->check &= ~SCLASS_CHK_EL749;
            c->el747_exempt = true;
        } else {
            if (c->check & SCLASS_CHK_EL749) {
                c->check &= ~SCLASS_CHK_EL749;
                bool pass;
                if (!c->spatial) {
                    pass = c->sigma_abs <= 0.8 * f_yd;
                } else {
                    const double sN = 0.001 * c->f.N * c->k_N;
                    const double W[4] = {v.W_xi_max, v.W_xi_min, v.W_eta_max, v.W_eta_min};
                    pass = true;
                    if (W[0] != 0 && W[1] != 0 && W[2] != 0 && W[3] != 0) {
                        // N is combined with one moment at a time, at both edges of each axis; the
                        // two moments are not superposed here.
                        const double s[4] = {sN + 1000 * c->f.M_y / W[0], sN + 1000 * c->f.M_y / W[1],
                                             sN - 1000 * c->f.M_z / W[2], sN - 1000 * c->f.M_z / W[3]};
                        for (double x : s) pass = pass && std::fabs(x) <= 0.8 * f_yd;
                    }
                }
                if (pass) {
                    c->check |= SCLASS_CHK_EL749;
                    // Limit raised by 10 %: with f_yd = 240 the normal stresses must stay within
                    // 192, and the comparison stress may then reach 264.
                    s_vRd = 1.1 * f_yd;
                }
            }
            if (c->code == 2) s_vRd *= std::sqrt(sclass_alu_c);
            c->check &= ~SCLASS_CHK_EL747;
            U_v = c->sigma_v_max / s_vRd;
        }
    }
    // 4. El. 750 accepted where it lowers a failing utilisation
    if (have_750 && ((U_s > 1 && U_s750 < U_s) || (U_v > 1 && U_v750 < U_v))) {
        c->check &= ~SCLASS_CHK_EL747;
        c->check |= SCLASS_CHK_EL750;
        U_s = U_s750;
        U_v = U_v750;
        // U_v750 was formed with plain f_yd, so the reported limit must go back to it.
        s_vRd = f_yd;
        if (c->level == 0) c->level = 1;
    }
    // 5. utilisation of the section check
    c->U = Nachweis_Max_U(Nachweis_Max_U(U_v, U_s), U_pl);
    c->result |= SCLASS_RES_U;
    c->U_sigma = U_s;
    c->U_tau = U_t;
    c->U_v = U_v;
    c->tau_Rd = tau_Rd;
    c->sigma_v_Rd = s_vRd;
    if (c->rec) {
        // The record holds stresses in kN/cm², hence the factor 0.1.
        c->rec->f_yd = 0.1 * f_yd;
        c->rec->tau_Rd = 0.1 * tau_Rd;
        c->rec->sigma_v_Rd = 0.1 * s_vRd;
        c->rec->U_sigma = U_s;
        c->rec->U_tau = U_t;
        c->rec->U_v = U_v;
        c->rec->U_el = c->U;
    }
    // 6. governing stress when no plastic method remains
    if (!(c->check & SCLASS_CHK_PLASTIC)) {
        c->result |= SCLASS_RES_GOVERNING;
        // Expresses the utilisation as a stress comparable with f_yd: U = 0.9 and f_yd = 240 give
        // 216.
        c->governing = c->U * f_yd;
    }
    Sclass_Trace_Elastic(c);
}

void Sclass_Ct_Step(Sclass_Check_Ctx *c)
{
    if (!(c->check & SCLASS_CHK_CT)) return;
    const bool fire = (c->check & SCLASS_CHK_FIRE) != 0;
    int flags = 1;
    if (c->code == 2) {
        const bool class_b = Grade_Alu_Is_Class_B(c->key) == 1;
        const int n = c->section && c->section->type != 99 ? c->section->n : 0;
        if (n > 0)
            flags = class_b ? 0x1001 : 1;
        else
            flags = class_b ? 0x3001 : 0x2001;
    }
    if (fire) flags |= 0x4;
    const Sclass_Ct_Request_Rec q{c->words ? c->words[0] : 0, flags,  c->f_y_grade, c->E, c->f_yd,
                                  fire ? 0.85 : 1.0,          nullptr};
    Sclass_Ct_Result_Rec r{};
    // Level 0, 1, 2 picks entry 2, 1, 0 of the result arrays, so level must stay within 0 to 2.
    const int i = 2 - c->level;
    // Zeroed first so that a false return below leaves defined values; SCLASS_RES_CT is set in
    // either case.
    c->ct_internal = c->ct_outstand = c->ct_eps = 0;
    if (Sclass_Ct_Check_Parts(&q, &r)) {
        c->ct_internal = r.internal[i];
        c->ct_outstand = r.outstand[i];
        c->ct_eps = r.eps[i];
    }
    c->result |= SCLASS_RES_CT;
    if (c->rec) {
        c->rec->ct_internal = c->ct_internal;
        c->rec->ct_outstand = c->ct_outstand;
        c->rec->class_index = i;
        c->rec->ct_max = Nachweis_Max_U(c->ct_internal, c->ct_outstand);
    }
    Sclass_Trace_Ct(c);
}

// Returns the curve index for buckling about one axis, or -1 where no curve is assigned;
// Sclass_Buckling_Step then calculates with curve d.
int Sclass_Buckling_Curve(int axis, int key, int type, double h_b, double t, int n)
{
    enum { A0, A, B, C, D };
    // Only the low 16 bits of the key identify the grade here.
    const int g = key & 0xffff;
    const bool s460 = g == 12 || g == 13;
    if (n > 0) {
        if (type == 1) {
            // The limits carry a margin of 0.001 so that nominal values such as h/b = 1.2 or t =
            // 40 mm do not tip over through rounding. Example: h/b = 2, t = 10.7 and an ordinary
            // grade give A for axis 0 and B for axis 1.
            if (h_b > 1.201) {
                if (t <= 40.001) return axis == 0 ? (s460 ? A0 : A) : (s460 ? A0 : B);
                if (t <= 100.001) return axis == 0 ? (s460 ? A : B) : (s460 ? A : C);
                return -1;
            }
            if (t <= 100.001) return axis == 0 ? (s460 ? A : B) : (s460 ? A : C);
            return s460 ? C : D;
        }
        switch (type) {
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case 11:
        case 12:
            return C;
        case 5:
            return B;
        default:
            return -1;
        }
    }
    switch (type) {
    case 1:
    case 2:
        if (t <= 40.001) return axis == 0 ? B : C;
        return axis == 0 ? C : D;
    case 3:
    case 4:
    case 7:
    case 11:
    case 12:
        return C;
    case 5:
        return B;
    default:
        return -1;
    }
}

void Sclass_Buckling_Step(Sclass_Check_Ctx *c)
{
    const int requested = c->check & (SCLASS_CHK_BUCKLING_1 | SCLASS_CHK_BUCKLING_2 | SCLASS_CHK_BUCKLING_3);
    if (!requested) return;
    c->U_b = 0;
    if (c->f.N >= 0) {
        // Without compression the requested directions count as done with U_b = 0. Masking check
        // bits with result flags requires both sets to use the same bit values.
        c->result |= requested & (SCLASS_RES_BUCKLING_1 | SCLASS_RES_BUCKLING_2);
        Sclass_Trace_Buckling_Tension(c);
        return;
    }
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const Sclass_Section_Rec *s = c->section;
    const bool imported = s && s->type == 99;
    const int n = s && !imported ? s->n : 0;
    // A leading '-' marks a section turned by 90 degrees: h/b is then taken as dy / dz and the
    // curve axes are swapped below.
    const bool turned = n > 0 && c->name && c->name[0] == '-';
    const int type = imported ? 99 : (n > 0 ? Type_Code_Of_Name(c->name) : (s ? s->type : 0));
    const int key = Sclass_Grade_Key_Of_Code(c->code, s ? s->grade : 0);
    double f_y, G = 81000, E;
    if (c->code == 2) {
        f_y = Grade_Alu_Get_Fo(key);
        E = Grade_Alu_Get_E_G(key, &G);
    } else {
        f_y = Grade_Steel_Get_Fy(key, 10 * v.t_max);
        E = Grade_Steel_Get_E_G(key, &G);
    }
    if ((c->check & SCLASS_CHK_FIRE) && c->work) {
        f_y *= c->work->k_y_theta;
        E *= c->work->k_E_theta;
        G *= c->work->k_E_theta;
    }
    // a partial factor that is not a positive number fails the check
    const double N_pld = c->gamma_M1 > 0 ? 0.1 * f_y / c->gamma_M1 * v.A : NAN;
    // Reference slenderness; E = 210000 and f_y = 235 give about 93.9. In fire both values are
    // already reduced.
    const double lambda_1 = pi * std::sqrt(E / f_y);
    const double dy = v.y_max - v.y_min, dz = v.z_max - v.z_min;
    const double h_b = turned ? (dz != 0 ? dy / dz : 0) : (dy != 0 ? dz / dy : 0);
    const double t = 10 * v.t_max;
    const bool axes = std::fabs(v.alpha) <= 0.001;
    double U_b = 0;
    int done = 0;
    for (int dir = 0; dir < 2; ++dir) {
        if (!(c->check & (dir == 0 ? SCLASS_CHK_BUCKLING_1 : SCLASS_CHK_BUCKLING_2))) continue;
        // principal moments: about y and z themselves when the axes are not turned
        const double I = c->spatial || axes ? (dir == 0 ? v.I_xi : v.I_eta) : std::fmin(v.I_xi, v.I_eta);
        // A direction with practically no stiffness is skipped, and its result flag stays unset.
        if (!(I > 1e-8)) continue;
        const double beta = c->work ? (dir == 0 ? c->work->beta_1 : c->work->beta_2) : 0;
        const double L = c->work ? (dir == 0 ? c->work->L_1 : c->work->L_2) : 0;
        Sclass_Buckling_Rec b{};
        b.direction = dir;
        b.beta = beta;
        b.L = 100 * L;
        b.L_cr = beta * 100 * L;
        // Lengths are in cm to match the radius of gyration: L = 4 m and beta = 0.7 give 280 cm,
        // and with a radius of 5 cm the slenderness is 56 / 93.9 = 0.60.
        b.lambda = b.L_cr / (std::sqrt(I / v.A) * lambda_1);
        b.curve = Sclass_Buckling_Curve(dir == 0 ? (turned ? 1 : 0) : (turned ? 0 : 1), key, type, h_b, t, n);
        // A curve index outside a0..d is taken as curve d.
        const Buckling_Reduction_Rec r = Buckling_Calc_Reduction(
            b.lambda,
            b.curve >= BUCKLING_CURVE_A0 && b.curve <= BUCKLING_CURVE_D ? b.curve : BUCKLING_CURVE_D);
        b.alpha = r.alpha;
        b.Phi = r.Phi;
        b.chi = r.chi;
        b.N_pld = N_pld;
        b.N_bRd = b.chi * N_pld;
        // N is negative here, so the minus makes U positive: N = -470 against 940 gives 0.5.
        b.U = -c->f.N / b.N_bRd;
        if (b.U < 0) b.U = 0;
        U_b = done ? Nachweis_Max_U(U_b, b.U) : b.U;
        done |= dir == 0 ? SCLASS_RES_BUCKLING_1 : SCLASS_RES_BUCKLING_2;
        Sclass_Trace_Buckling(c, &b);
    }
    c->U_b = U_b;
    // Reports only the directions actually calculated, not all that were requested.
    c->result |= done;
}
