// Rotational stiffness of one side of a moment joint (EN 1993-1-8 6.3.1):
// S_j,ini = E z² / sum(1/k_i), the stiffness ratio mu above 2/3 M_j,Rd, S_j
// and the rotation phi_j,Ed, with the check that the beam's axial force
// stays within 5 % of its plastic resistance (6.3.1(1)).
#include <cmath>
#include <string>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"

namespace {

// Same marker as in the coefficient routines, used here both for rigid components and for an
// infinite joint stiffness.
constexpr double INF = JOINT_STIFF_INFINITE;
constexpr double DEG = 0.017453292519943295;
// A load table of this kind carries no axial force (and no web-panel term).
constexpr int LOADS_WITHOUT_AXIAL_FORCE = 3;

// Sum of the reciprocal coefficients; false when a coefficient that counts
// is unusable.
struct Sum {
    // Holds only the terms accepted so far, so it must not be used before ok has been tested.
    double value = 0.0;
    // Once false it stays false, so a chain of additions needs a single test at its end.
    bool ok = true;
    // The factor multiplies the flexibility of a component that occurs several times: k = 40 with
    // factor 2 adds 0.05. A rigid component is accepted and adds nothing, while 0, the error value
    // -1 and NaN fail the first test.
    void add(double k, double factor = 1.0)
    {
        if (!(k > 0.001)) {
            ok = false;
            return;
        }
        if (k < INF) value += factor / k;
    }
};

// The text has to match the decision whether k_1 was added, so that the printed formula agrees
// with the printed value.
const char *K1_Part(bool k1) { return k1 ? "1/k╬\\1╬r + 1/k╬\\2╬r" : "1/k╬\\2╬r"; }

// The working values of one side's rotational stiffness, shared by its steps.
struct Stiffness_Work {
    const Joint_Rec *joint;
    int side;
    // G must stay declared before S, because members are initialised in the order of their
    // declaration and S is bound to an element of G.
    const Joint_Geom_Rec &G;
    const Joint_Side_Rec &S;
    // Refers directly to the caller's result, so an assignment through it is at once visible
    // outside. The steps only read it, and the stiffness values are written at the very end.
    Joint_Result_Side_Rec &B;
    FILE *stream;
    int level;
    // Set by Joint_Actions and dereferenced without a test in the later steps, which therefore
    // must not run before it.
    const Xsect_Rec *x = nullptr;
    // Inclination, lever arm and centre of compression, the joint's actions.
    double alpha = 0.0, z = 0.0, e_c = 0.0, M_j_Ed = 0.0, N_b_Ed = 0.0, M_j_Rd = 0.0;
    bool no_axial = false, k1_counts = false;
    Sum sum;
    double S_ini = 0.0, S_j = 0.0, phi = 0.0;

    // Dereferences the joint and the result and indexes both side arrays, so the pointers and the
    // side number have to be checked before construction.
    Stiffness_Work(const Joint_Rec *j, int s, Joint_Result_Rec *result, FILE *o, int l)
        : joint(j), side(s), G(j->geom), S(G.side[s]), B(result->sides[s]), stream(o), level(l)
    {}
};

// False, with the note why, when the side has no rotational stiffness: it is
// not loaded in bending or it has a thermal separation layer.
bool Stiffness_Applies(const Stiffness_Work &w)
{
    const char *P = doc_message_prefix;
    FILE *stream = w.stream;
    // This and the next refusal count as not applicable, not as errors: the caller returns 0 and
    // leaves the stiffness values in the block as they were.
    if (w.B.load_kind != 0) {
        if (stream)
            Doc_Printf(
                stream,
                "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt %s\n", P,
                Doc_Get_Mark_Violet());
        return false;
    }
    if (w.S.separation_layer) {
        if (stream)
            Doc_Printf(stream,
                       "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht "
                       "ermittelt "
                       "%s\n",
                       P, Doc_Get_Mark_Violet());
        return false;
    }
    return true;
}

// Lever arm, centre of compression and the joint's moment and axial force.
void Joint_Actions(Stiffness_Work &w)
{
    const Joint_Side_Rec &S = w.S;
    const Joint_Result_Side_Rec &B = w.B;
    w.x = &Joint_Model_Section(w.G, S, w.B);
    // When the side block carries a calculation model, the inclination of that model takes
    // precedence over the entered one.
    w.alpha = (B.model ? B.model->side.incl_deg : S.incl_deg) * DEG;
    if (S.conn_type == JOINT_CONN_WELDED || S.conn_type == JOINT_CONN_CLEATS ||
        S.conn_type == JOINT_CONN_END_PLATE) {
        // Mainly needed for e_c, since an end-plate side gets a new z in Initial_Stiffness. For
        // other connection types z and e_c stay 0, and the moment below is then not shifted.
        w.z = Joint_Calc_Lever_Arm(&w.G, w.side, &w.B, nullptr, &w.e_c, nullptr, 0);
        // Moves the reference point through the thickness of the end plate along the inclined
        // beam: t = 20 mm at 5 degrees changes e_c by 1.75 mm.
        if (S.conn_type == JOINT_CONN_END_PLATE) w.e_c -= S.end_plate.t * std::tan(w.alpha);
    }
    w.no_axial = w.joint->loads.type == LOADS_WITHOUT_AXIAL_FORCE;
    const double N = B.n_d, M = B.m_d, V = B.v_d;
    // Transfers the moment from the centroid to the centre of compression. M = 50 kNm and N = 100
    // kN with e_c = 150 mm give 50 - 15 = 35 kNm, and with the opposite sign of N 65 kNm.
    w.M_j_Ed = std::fabs(M - w.e_c * N);
    // Less than 0.1 kNm counts as no moment. Secant_Stiffness uses the same bound, so the two
    // values belong together.
    if (w.M_j_Ed < 1e5) w.M_j_Ed = 0.0;
    // Projects the joint forces onto the axis of the inclined beam, because the 5 % limit refers
    // to the axial force in the beam.
    w.N_b_Ed = w.no_axial ? 0.0 : std::fabs(N * std::cos(w.alpha) + V * std::sin(w.alpha));
    w.M_j_Rd = B.m_j_rd;
    // When m_d and m_d2 are equal within 0.001, k_1 is left out of the sum and of the printed
    // formula.
    w.k1_counts = !w.no_axial && std::fabs(M - B.m_d2) > 0.001;
}

// The sum of a beam splice with end plates: the end plates and bolts of the
// row(s) alone.
Sum Splice_Coefficients(const Stiffness_Work &w, int n, bool lines)
{
    const char *P = doc_message_prefix;
    const char *X = doc_multiply_sign;
    FILE *stream = w.stream;
    Sum sum;
    if (n == 1) {
        // With a single row its own flexibility sum is used directly, without the detour over the
        // equivalent stiffness.
        Joint_Row_Stiffness R = Joint_Eval_Row_Stiffness(w.G, w.side, w.B, 0, stream, w.level);
        if (R.k_eff < 0) sum.ok = false;
        if (R.k15_counts) R.sum -= 1.0 / R.k15;
        sum.value = R.sum;
        // A failed row returns without a line, and the caller reports the error.
        if (!lines || !sum.ok) return sum;
        if (R.form == JOINT_ROW_FORM_SPLICE_FOUR_SIMPLE)
            Doc_Printf(stream,
                       "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + "
                       "1/(2%sk╬\\10╬r) = %.3lf\n",
                       P, X, sum.value);
        else if (R.form == JOINT_ROW_FORM_SPLICE_TWO_PART)
            Doc_Printf(stream,
                       "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1 / "
                       "(1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + "
                       "1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) = %.3lf\n",
                       P, sum.value);
        else {
            Doc_Printf(stream, "%sSumme der Steifigkeitskoeffizienten ", P);
            Doc_Printf(stream, "▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r");
            Doc_Printf(stream, " = %.3lf\n", sum.value);
        }
        return sum;
    }
    const double k_eq = Joint_Calc_Equivalent_Stiffness(&w.G, w.side, &w.B, stream, w.level);
    // Unlike Sum::add, an infinite k_eq is refused here. A splice without tension rows also ends
    // here, because its k_eq is 0.
    if (!(k_eq > 0.001 && k_eq < INF))
        sum.ok = false;
    else
        sum.value = 1.0 / k_eq;
    if (lines && sum.ok)
        Doc_Printf(stream, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\eq╬r = %.3lf\n", P,
                   sum.value);
    return sum;
}

// The sum of the reciprocal stiffness coefficients of the connection type.
Sum Sum_Coefficients(const Stiffness_Work &w)
{
    const char *P = doc_message_prefix;
    const char *X = doc_multiply_sign;
    const Joint_Geom_Rec &G = w.G;
    const Joint_Side_Rec &S = w.S;
    FILE *stream = w.stream;
    const int side = w.side, level = w.level;
    const bool k1_counts = w.k1_counts;
    // The row is fixed at 0, so this serves the components of the side as a whole and those of a
    // single bolt row. Several rows go through the equivalent stiffness instead.
    const auto k = [&](int comp) {
        return Joint_Calc_Stiffness_Coefficient(&G, side, 0, comp, &w.B, stream, level);
    };
    Sum sum;
    // Comes first so that the printed coefficients follow the order of the formula.
    if (k1_counts) sum.add(k(1));
    const bool lines = stream && level >= 2;
    // A format with one %s for the line prefix. The branches append their own part, so the prefix
    // has to be the first argument, followed by the arguments of that part.
    const char *head = "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = ";
    const int n = Joint_Tension_Row_Count(G, w.B);
    if (S.conn_type == JOINT_CONN_WELDED) {
        sum.add(k(2));
        sum.add(k(3));
        if (lines && sum.ok)
            Doc_Printf(stream, (std::string(head) + "%s + 1/k╬\\3╬r = %.3lf\n").c_str(), P,
                       K1_Part(k1_counts), sum.value);
    } else if (S.conn_type == JOINT_CONN_CLEATS) {
        // The cleat joint has one tension row, so its coefficients enter one by one without an
        // equivalent stiffness.
        for (int c : {2, 3, 4, 6, 10}) sum.add(k(c));
        // Component 11 enters twice and component 12 four times, as the printed formula shows.
        // k_11 = 40 and k_12 = 80 add 0.05 each.
        sum.add(k(11), 2.0);
        sum.add(k(12), 4.0);
        if (lines && sum.ok)
            Doc_Printf(stream,
                       (std::string(head) +
                        "%s + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + 1/k╬\\10╬r + 2%s1/k╬\\11╬r + "
                        "4%s1/k╬\\12╬r = %.3lf\n")
                           .c_str(),
                       P, K1_Part(k1_counts), X, X, sum.value);
    } else if (S.conn_type == JOINT_CONN_END_PLATE && G.state != JOINT_BEAM_SPLICE) {
        // Belongs to the side and not to a bolt row, so it is added for one row and for several
        // alike.
        sum.add(k(2));
        if (n == 1) {
            for (int c : {3, 4, 5, 10}) sum.add(k(c));
            if (lines && sum.ok)
                Doc_Printf(
                    stream,
                    (std::string(head) + "%s + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf\n")
                        .c_str(),
                    P, K1_Part(k1_counts), sum.value);
        } else {
            // The equivalent stiffness already contains components 3, 4, 5 and 10 of the rows, so
            // adding these as well would count them twice. With k_2 = 8 and k_eq = 4.90 the sum is
            // 0.125 + 0.204 = 0.329. Without tension rows k_eq is 0 and the sum becomes unusable.
            sum.add(Joint_Calc_Equivalent_Stiffness(&G, side, &w.B, stream, level));
            if (lines && sum.ok)
                Doc_Printf(stream, (std::string(head) + "%s + 1/k╬\\eq╬r = %.3lf\n").c_str(), P,
                           K1_Part(k1_counts), sum.value);
        }
    } else if (S.conn_type == JOINT_CONN_END_PLATE) {
        // Assigned, not added: the splice result replaces whatever was summed before, including a
        // k_1 term.
        sum = Splice_Coefficients(w, n, lines);
    }
    return sum;
}

// The initial stiffness S_j,ini = E z² / sum(1/k_i); false when the lever arm
// is unusable.
bool Initial_Stiffness(Stiffness_Work &w)
{
    const char *P = doc_message_prefix;
    const char *X = doc_multiply_sign;
    FILE *stream = w.stream;
    const Joint_Side_Rec &S = w.S;
    // Replaces the lever arm from Joint_Actions, which may be an approximation, by the one that
    // matches k_eq. A single row with finite stiffness simply gets its own lever arm back.
    if (S.conn_type == JOINT_CONN_END_PLATE)
        w.z = Joint_Calc_Equivalent_Lever_Arm(&w.G, w.side, &w.B, nullptr, 0);
    const double z = w.z;
    // Also catches the -1 that stands for an equivalent lever arm that cannot be determined.
    if (!(z > 0.001)) {
        Doc_Print_Calc_Error(stream, "der Rotationssteifigkeit");
        return false;
    }
    const double E = w.x->matl.E;
    // The division relies on the caller having dealt with sums below 0.001. E = 210000, z = 300
    // and a sum of 0.3 give 6.3e10 N·mm/rad, printed as 63000 kNm/rad.
    w.S_ini = E * z * z / w.sum.value;
    if (!stream) return true;
    Doc_Printf(stream, "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad",
               P, X, Unit_Nmm_To_kNm(w.S_ini));
    if (w.level >= 1) {
        if (S.conn_type == JOINT_CONN_END_PLATE && w.B.row_count > 1)
            Doc_Printf(stream, ",  z = z╬\\eq╬r = %.1lf mm", z);
        else
            Doc_Printf(stream, ",  z = %.1lf mm", z);
    }
    // The long form has already printed the sum on a line of its own, so only the shorter levels
    // repeat it here.
    if (w.level <= 1) Doc_Printf(stream, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r", w.sum.value);
    Doc_Printf(stream, "\n");
    return true;
}

// The joint's moments and the check that the beam's axial force stays within
// 5 % of its plastic resistance.
void Print_Axial_Force_Check(const Stiffness_Work &w)
{
    const char *P = doc_message_prefix;
    const char *X = doc_multiply_sign;
    FILE *stream = w.stream;
    const int level = w.level;
    const double N_b_Ed = w.N_b_Ed;
    if (level >= 2)
        Doc_Printf(stream,
                   "%sBiegemomente im Anschluss ╬Sbzgl. des Druckpunkts╬r: M╬\\j,Ed╬r = %.2lf kNm,  "
                   "M╬\\j,Rd╬r = %.2lf kNm\n",
                   P, Unit_Nmm_To_kNm(w.M_j_Ed), Unit_Nmm_To_kNm(w.M_j_Rd));
    // Returns before the indent is raised, so the indent stays balanced.
    if (!(N_b_Ed > 0.1)) return;
    if (level >= 2) {
        Doc_Printf(stream, "%s", P);
        Doc_Printf(stream, "Normalkraft im Träger: N╬\\b,Ed╬r");
        // For a beam without inclination the projection is N alone, and the shorter formula is
        // printed.
        if (std::fabs(w.alpha) <= 0.001 * DEG)
            Doc_Printf(stream, " = N╬\\d╬r");
        else
            Doc_Printf(stream, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", X, X);
        Doc_Printf(stream, " = %.2lf kN\n", Unit_N_To_kN(N_b_Ed));
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    }
    // A = 5380 mm² with f_y = 235 and a partial factor of 1.0 gives 1264.3 kN, so the limit is
    // 63.2 kN.
    const double N_pl = w.x->A * w.x->matl.f_y / w.joint->gamma.gamma_M0;
    const double limit = 0.05 * N_pl;
    // The rule is declared as a hint: exceeding the limit adds a remark on the accuracy, and the
    // stiffness is calculated all the same.
    const Nachweis_Rule_Rec rule{
        "|N╬\\b,Ed╬r|",     "%.2lf kN", "5%╬/.╬rN╬\\pl,Rd╬r", "%.2lf kN", "Rotationssteifigkeit ggf. ungenau",
        NACHWEIS_FAILS_HINT};
    const Nachweis_Condition_Rec small = Nachweis_Rule_Condition(rule, N_b_Ed, NACHWEIS_AT_MOST, limit,
                                                                 NACHWEIS_TOLERANCE_FINE, Unit_N_To_kN(1.0));
    // The relation sign comes from the evaluated condition, so the sign and the verdict follow the
    // same tolerance.
    Doc_Printf(stream, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN", P, Unit_N_To_kN(N_b_Ed),
               small.relation, X, Unit_N_To_kN(limit));
    if (small.ok)
        Doc_Printf(stream, "  %s", Nachweis_Condition_Verdict(stream, small.ok, NACHWEIS_FAILS_HINT));
    else
        Doc_Printf(stream, "  ê  Rotationssteifigkeit ggf. ungenau %s", Doc_Get_Mark_Violet());
    Doc_Printf(stream, "\n");
    if (level >= 2) {
        Doc_Printf(stream, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n", P, X,
                   Unit_N_To_kN(N_pl));
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    }
}

// The stiffness ratio mu, S_j = S_j,ini / mu and the rotation phi_j,Ed.
void Secant_Stiffness(Stiffness_Work &w)
{
    const char *P = doc_message_prefix;
    const char *X = doc_multiply_sign;
    FILE *stream = w.stream;
    const double M_j_Ed = w.M_j_Ed, M_j_Rd = w.M_j_Rd;
    // Stays 1 without a moment and up to 2/3 of the resistance, where the joint keeps its initial
    // stiffness.
    double mu = 1.0;
    if (M_j_Ed >= 1e5) {
        if (M_j_Ed <= 2.0 / 3.0 * M_j_Rd + 0.001) {
            if (stream)
                Doc_Printf(stream,
                           "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = %.0lf\n", P,
                           Unit_Nmm_To_kNm(M_j_Ed), Unit_Nmm_To_kNm(2.0 / 3.0 * M_j_Rd), mu);
        } else {
            const double psi = w.S.conn_type == JOINT_CONN_CLEATS ? 3.1 : 2.7;
            // At exactly 2/3 M_j,Rd the base is 1, so the stiffness has no jump at the limit.
            // M_j,Ed = 90 and M_j,Rd = 100 kNm give 1.35^2.7 = 2.249, which reduces 63000 to about
            // 28020 kNm/rad. The exponent also applies above the resistance, as mu has no upper
            // bound here. The caller keeps a resistance near 0 away from this division.
            mu = std::pow(1.5 * M_j_Ed / M_j_Rd, psi);
            if (stream)
                Doc_Printf(stream,
                           "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = "
                           "((1.5%sM╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n",
                           P, Unit_Nmm_To_kNm(M_j_Ed), Unit_Nmm_To_kNm(2.0 / 3.0 * M_j_Rd), X, mu, psi);
        }
    }
    // Without a moment the joint stays in its initial range: S_j = S_j,ini.
    w.S_j = w.S_ini / mu;
    // The rotation is kept in radians and converted to degrees only for printing: 90 kNm / 28020
    // kNm/rad = 0.0032 rad, or 0.184°.
    if (w.S_j > 0.001) w.phi = M_j_Ed / w.S_j;
    if (stream && M_j_Ed >= 1e5) {
        Doc_Printf(stream, "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad", P,
                   Unit_Nmm_To_kNm(w.S_j));
        Doc_Printf(stream, "\n");
        if (w.phi > 1e-8)
            Doc_Printf(stream, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n", P,
                       w.phi * 57.29577951308232);
    }
}

} // namespace

int Joint_Calc_Rotational_Stiffness(const Joint_Rec *joint, int side, Joint_Result_Rec *result, double unused,
                                    FILE *stream, int level)
{
    (void)unused;
    // Missing records or an invalid side count as not applicable, and the test has to precede the
    // construction of the working values.
    if (!joint || !result || side < 0 || side > 1) return 0;
    Stiffness_Work w(joint, side, result, stream, level);
    const char *P = doc_message_prefix;
    const char *X = doc_multiply_sign;
    if (!Stiffness_Applies(w)) return 0;
    // Must run before the coefficients are summed, because it decides whether k_1 counts, and
    // before the stiffness, which needs the section.
    Joint_Actions(w);

    if (stream && level >= 1) Doc_Printf(stream, "%s╬HSteifigkeitskoeffizienten\n", P);
    w.sum = Sum_Coefficients(w);
    // Besides a flagged sum this stops NaN, infinity and a sum equal to the 1e20 marker. Nothing
    // has been written to the side block up to here.
    if (!w.sum.ok || !std::isfinite(w.sum.value) || std::fabs(w.sum.value - INF) < 1.0) {
        Doc_Print_Calc_Error(stream, "der Steifigkeitskoeffizienten");
        return 1;
    }

    if (stream && level >= 1) Doc_Printf(stream, "%s╬HRotationssteifigkeit\n", P);
    // Practically no flexibility: the division is skipped and both stiffnesses get the marker. The
    // rotation keeps its initial 0, and neither the lever arm nor the resistance is looked at.
    if (w.sum.value < 0.001) {
        if (stream) {
            Doc_Printf(stream, "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý", P, X, X);
            Doc_Printf(stream, ",  ▓(1/k╬\\i╬r) = 0");
            Doc_Printf(stream, "\n");
        }
        w.S_ini = w.S_j = INF;
    } else {
        if (!Initial_Stiffness(w)) return 1;
        // Without a resistance mu would divide by 0. The initial stiffness is still stored, while
        // S_j and the rotation are 0.
        if (w.M_j_Rd < 0.001) {
            w.S_j = 0.0;
            if (stream)
                Doc_Printf(stream,
                           "%sM╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n",
                           P, Doc_Get_Mark_Violet());
        } else {
            if (stream && !w.no_axial) Print_Axial_Force_Check(w);
            Secant_Stiffness(w);
        }
    }
    if (w.S_j < -0.001) {
        Doc_Print_Calc_Error(stream, "der Rotationssteifigkeit");
        return 1;
    }
    Joint_Result_Side_Rec &B = w.B;
    // The only place where results reach the side block, after the last possible error, so a
    // failed run leaves the three earlier values together and unchanged.
    B.s_j_ini = w.S_ini;
    B.s_j = w.S_j;
    B.phi_j = w.phi;
    return 0;
}
