// Plastic interaction check of member sections (EN 1993-1-1, 6.2).
#include "stahl_ec3/sections/xsectplast.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/sections/xsectbeul.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectelast.h"
#include "stahl_ec3/sections/xsectvals.h"

namespace {

// Checks a section stage by stage with plastic resistances: torsion, shear, normal force, then
// bending, where the earlier stages lower the resistances used by the later ones.
// Xsect_Check_Plastic fills one Work record and passes it through the steps, which leave their
// results in it, so the order of the calls is fixed. The Plastic_Ctx inside it keeps the governing
// utilisation, and a utilisation above 1 ends the run early. Forces are held in N, N·mm and N·mm²,
// lengths in mm and stresses in N/mm²; the factors in the print calls convert them for the report.
constexpr double SQRT3 = 1.7320508075688772;

double sqr(double x) { return x * x; }
// A force this small counts as absent. The limit is far below the 10 N and 100 N·mm of
// Classify_Forces, so a force can be printed and still not start a stage of its own.
bool present(double v) { return std::fabs(v) > 0.001; }

// The check state: the governing utilisation and whether a check exceeded 1.
struct Plastic_Ctx {
    FILE *doc;
    bool print;
    double U_res = 0;
    bool stop = false;
    const char *dot = doc_mult_dot;
    const char *prefix = doc_message_prefix;

    // One check line; a utilisation above 1 ends the check.
    void check(const std::string &ratio, double U)
    {
        // The value is rounded first, so that the kept maximum, the printed figure and the verdict
        // all rest on the same number.
        U = Nachweis_Round_U(U);
        U_res = Nachweis_Max_U(U_res, U);
        if (doc) {
            Doc_Printf(doc, "%s%s%s = ", prefix, print ? "Nachweis: " : "", ratio.c_str());
            Nachweis_Print_U(doc, U);
            Doc_Printf(doc, "╬r\n");
        }
        // The flag is set here and not cleared again; the stages and Xsect_Check_Plastic read it
        // after a check to decide whether to go on.
        if (!Nachweis_U_Ok(U)) stop = true;
    }
};

// Items of a list line: no separator before the first of a line, at most
// `first_line` items on the first line.
struct Item_List {
    FILE *doc;
    int first_line;
    int items = 0;
    const char *sep()
    {
        // With first_line 3 the calls return nothing, a comma, a comma, then break the line and
        // return nothing. The extra increment carries the count past first_line, so the break
        // comes only once. The break is printed while the arguments of the caller's Doc_Printf are
        // evaluated, and so stands before the item itself.
        if (items == first_line) {
            Doc_Printf(doc, "\n%s  ", doc_message_prefix);
            ++items;
            return "";
        }
        return items++ == 0 ? "" : ", ";
    }
};

// The working values of one plastic check, shared by its steps.
struct Work {
    // Members are initialised in the order of their declaration, not in that of the constructor's
    // list. The print flag must therefore stay before the context c, and the used forces before
    // the single components that are copied from them.
    Xsect_Rec *s;
    double gamma_M0;
    int no_raise, fire, verify;
    double *U_max_out, *U_res_out, *U_ct_out;
    FILE *doc;
    int detail;
    bool print;
    Plastic_Ctx c;
    const char *p = doc_message_prefix;
    const char *dot = doc_mult_dot;
    // The forces without their small values; a circular tube's resultants
    // replace M_y and V_z.
    Xsect_Forces_Rec used;
    // Working copies that Tube_Resultants and Warping_Refused may change. The c/t and the plate
    // buckling checks get the used record instead, which keeps the components as they came in,
    // less the small values.
    double N, T_t, M_y, M_z, V_y, V_z, T_w, B;
    bool I_like, hollow, flat, tube, rhs;
    bool heading = false;
    double U_ct = 0;
    // Clear web height between the flanges: h = 300 mm with flanges of 10.7 mm each gives 278.6
    // mm.
    double f_y, E, h_w;
    // plastic resistances
    double fyd = 0, N_pl = 0, M_pl_y = 0, M_pl_z = 0, V_pl_y = 0, V_pl_z = 0;
    const char *g;
    // which forces act
    bool moment = false, torsion = false, shear = false, normal = false;
    // torsion and the shear resistances it leaves
    double tau_Rd = 0, tau_t = 0, W_t = 0;
    // The index texts of the resistances. A reduction appends its letter, so the report shows
    // which ones went in: the shear resistance grows from pl to pl,T and the bending resistance up
    // to pl,V,N.
    std::string iVz = "pl,", iVy = "pl,";
    double V_Rd_z = 0, V_Rd_y = 0;
    // reduction factors of the yield strength
    double rho_y = 0, rho_z = 0;
    // Set once shear and torsion are settled. The normal force and bending stages read it to
    // choose between the full and the reduced resistance.
    bool reduced = false;
    // normal force resistance and the areas it is reduced by
    std::string iN = "pl,";
    double N_Rd = 0, A_red = 0, A_f = 0, A_w = 0;
    // bending resistances
    std::string iMy = "pl,", iMz = "pl,";
    double M_Rd_y = 0, M_Rd_z = 0;
    // Degree of use of the normal force resistance, |N|/N_Rd, where N_Rd is already reduced for
    // shear or torsion. It is 0 while no normal force counts.
    double n = 0;

    Work(Xsect_Rec *s_, double gamma_M0_, int no_raise_, int fire_, int verify_,
         const Xsect_Forces_Rec &forces, double *U_max, double *U_res, double *U_ct_, FILE *doc_, int detail_)
        : s(s_), gamma_M0(gamma_M0_), no_raise(no_raise_), fire(fire_), verify(verify_), U_max_out(U_max),
          U_res_out(U_res), U_ct_out(U_ct_), doc(doc_), detail(detail_),
          print(doc_ && detail_ >= 1), c{doc_, print}, used(Xsect_Drop_Small_Forces(forces)), N(used.N),
          T_t(used.T_t), M_y(used.M_y), M_z(used.M_z), V_y(used.V_y), V_z(used.V_z), T_w(used.T_w), B(used.B),
          I_like(Xsect_Is_In_Class(4, s_->type)), hollow(Xsect_Is_In_Class(9, s_->type)),
          flat(s_->type == XSECT_FLAT), tube(s_->type == XSECT_TUBE), rhs(s_->type == XSECT_RHS),
          f_y(s_->matl.f_y), E(s_->matl.E), h_w(s_->h - s_->t_fo - s_->t_fu), g(fire_ ? ",fi" : "0")
    {}

    // The outputs of a check that ran to its end or stopped at a stage.
    int finish()
    {
        // A utilisation above 1 still ends with return value 0: the code says that the check was
        // made, and the caller has to read the verdict from the utilisations. The c/t value enters
        // only the overall maximum, not U_res.
        if (U_res_out) *U_res_out = c.U_res;
        if (U_max_out) *U_max_out = Nachweis_Max_U(U_ct, c.U_res);
        return 0;
    }
};

bool All_Forces_Zero(const Work &w)
{
    // As the comparison is negated, a force that is not a number keeps the check going.
    for (double f : {w.N, w.M_y, w.M_z, w.V_y, w.V_z, w.T_t, w.T_w, w.B})
        if (!(std::fabs(f) < 0.001)) return false;
    return true;
}

// Sections the method does not treat, and a strength or partial factor that
// leaves no resistance: the reason goes into the report.
bool Refused(const Work &w)
{
    const Xsect_Rec *s = w.s;
    const char *refusal = nullptr;
    int kind = NACHWEIS_RED_CALC;
    // The tests run from the source of the section to its type, then to the flanges and at last to
    // the numbers, and the first that applies gives the reason. Flanges may differ by a tenth of
    // the larger value: widths of 200 and 185 mm pass, 200 and 175 mm do not. The reason is
    // printed only with a report, but the refusal holds without one too.
    if (s->source == XSECT_SOURCE_IMPORTED)
        refusal = "Orvo-Skarn-Profil: Berechnung nicht möglich";
    else if (s->type == XSECT_ROUND || !(w.I_like || w.hollow || w.flat))
        refusal = "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich";
    else if (w.I_like && (std::fabs(s->b_fo - s->b_fu) > 0.1 * std::max(s->b_fo, s->b_fu) ||
                          std::fabs(s->t_fo - s->t_fu) > 0.1 * std::max(s->t_fo, s->t_fu)))
        refusal = "I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich";
    // Without a positive strength and partial factor every resistance would be
    // zero or infinite and the utilisations meaningless: refused as well.
    else if (!(s->matl.f_y > 0) || !(w.gamma_M0 > 0) || !std::isfinite(s->matl.f_y / w.gamma_M0)) {
        refusal = "Fehler in den Eingabedaten: f╬\\y╬r/└╬\\M0╬r ungültig";
        kind = NACHWEIS_RED_INPUT;
    }
    if (!refusal) return false;
    Nachweis_Red_Line(w.print ? w.doc : nullptr, kind, "%s", refusal);
    return true;
}

// The c/t utilisation against the class 3 limits, when it is asked for.
void Ct_Utilisation(Work &w)
{
    // Flat bars get no classification here, and a null U_ct_out switches it off for the other
    // sections as well.
    if (!w.verify || !w.U_ct_out || w.flat) return;
    w.U_ct =
        Xsect_Get_Profile_Ct_Utilisation(w.s, 0, w.used, w.gamma_M0, w.no_raise, w.fire, w.doc, w.detail);
    *w.U_ct_out = w.U_ct;
    // Written at once, because a refusal further on returns without finish(); the c/t utilisation
    // is then still delivered.
    if (w.U_max_out) *w.U_max_out = w.U_ct;
    if (w.detail >= 2 && w.print && w.U_ct > 0.001) Doc_Add_Space(0.3);
}

// A circular tube carries the resultants of the shear forces and moments.
void Tube_Resultants(Work &w)
{
    if (!w.verify || !w.tube) return;
    const bool both_V = present(w.V_y) && present(w.V_z), both_M = present(w.M_y) && present(w.M_z);
    // A tube is the same about every axis, so one resultant replaces two components: shear forces
    // of 30 and 40 kN become 50 kN. The components are cleared only afterwards, and from here on a
    // tube has no M_z and no V_y, which is why its formulas use the y moment and the z shear force
    // alone. The signs are lost, the resultants are never negative.
    w.V_z = std::hypot(w.V_y, w.V_z), w.M_y = std::hypot(w.M_y, w.M_z);
    w.V_y = w.M_z = 0;
    if (!w.print || !(both_V || both_M)) return;
    FILE *doc = w.doc;
    Doc_Printf(doc, "%sKreis-Hohlprofil:  ", w.p);
    if (both_V) Doc_Printf(doc, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN", 0.001 * w.V_z);
    if (both_V && both_M) Doc_Printf(doc, ",  ");
    if (both_M) Doc_Printf(doc, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm", 1e-6 * w.M_y);
    Doc_Printf(doc, "\n");
}

void Print_Heading(const Work &w)
{
    // The heading flag is set only for a verification with a report; computing resistances alone
    // prints no heading.
    if (!w.heading) return;
    FILE *doc = w.doc;
    Doc_Printf(doc, "%splastischer Spannungsnachweis für  ", w.p);
    Item_List l{doc, 4};
    if (present(w.N)) Doc_Printf(doc, "%sN╬\\Ed╬r = %.2lf kN", l.sep(), 0.001 * w.N);
    if (w.tube) {
        if (present(w.M_y)) Doc_Printf(doc, "%sM╬\\Ed╬r = %.2lf kNm", l.sep(), 1e-6 * w.M_y);
        if (present(w.V_z)) Doc_Printf(doc, "%sV╬\\Ed╬r = %.2lf kN", l.sep(), 0.001 * w.V_z);
    } else {
        if (present(w.M_y)) Doc_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", l.sep(), "y", 1e-6 * w.M_y);
        if (present(w.V_z)) Doc_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", l.sep(), "z", 0.001 * w.V_z);
        if (present(w.M_z)) Doc_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", l.sep(), "z", 1e-6 * w.M_z);
        if (present(w.V_y)) Doc_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", l.sep(), "y", 0.001 * w.V_y);
    }
    if (present(w.T_t)) Doc_Printf(doc, "%sT╬\\t,Ed╬r = %.2lf kNm", l.sep(), 1e-6 * w.T_t);
    if (present(w.T_w)) Doc_Printf(doc, "%sM╬\\ð,Ed╬r = %.2lf kNm", l.sep(), 1e-6 * w.T_w);
    if (present(w.B)) Doc_Printf(doc, "%sB╬\\Ed╬r = %.2lf kNm²", l.sep(), 1e-9 * w.B);
    Doc_Printf(doc, "\n");
}

// An I section that could buckle locally or in shear needs a more exact
// verification than this one.
bool Needs_Buckling_Check(const Work &w)
{
    if (!w.verify || !w.I_like) return false;
    FILE *out = w.detail >= 1 ? w.doc : nullptr;
    bool exact = false;
    // Plate buckling is examined first, shear buckling only if that raised no objection and a
    // shear force above 10 N acts. One objection is enough to refuse the section.
    if (std::fabs(w.N) > 10 || std::fabs(w.M_y) > 10 || std::fabs(w.M_z) > 10)
        exact = Xsect_Check_Profile_Buckling(w.s, 1, w.used, w.gamma_M0, out, 1) != 0;
    if (!exact && (std::fabs(w.V_y) > 10 || std::fabs(w.V_z) > 10))
        exact = Xsect_Check_Shear_Buckling(w.h_w, w.s->t_w, w.f_y, w.E, out, 1) != 0;
    if (exact) Nachweis_Red_Line(w.heading ? w.doc : nullptr, NACHWEIS_RED_CALC, "Nachweis nicht möglich");
    return exact;
}

// Warping torsion: left out for tubes and flat bars, not verifiable for the
// other sections (true: refused).
bool Warping_Refused(Work &w)
{
    if (!w.verify || !(present(w.T_w) || present(w.B))) return false;
    if (w.tube || w.flat) {
        if (w.heading)
            Doc_Printf(w.doc, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n",
                       w.p, w.tube ? "Hohlprofil" : "Flachstahl");
        // Cleared so that no later step meets a warping moment or bimoment on a tube or flat bar.
        // This happens after the heading, which therefore still lists both values.
        w.T_w = w.B = 0;
        return false;
    }
    Nachweis_Red_Line(w.heading ? w.doc : nullptr, NACHWEIS_RED_CALC,
                      "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich");
    return true;
}

// The section completed with its plastic moduli and its plastic resistances.
void Calc_Plastic_Resistances(Work &w)
{
    Xsect_Rec *s = w.s;
    // The flag is a global switch for Xsect_Complete_Values. It is set for this one call and reset
    // right after it, so that other completions are not affected. The call writes into the
    // caller's record, which keeps the plastic moduli after the check.
    Xsect_Set_Plastic_Moduli_Flag(1);
    Xsect_Complete_Values(s); // completed before; this adds the plastic moduli
    Xsect_Set_Plastic_Moduli_Flag(0);
    w.fyd = w.f_y / w.gamma_M0;
    // With A = 5380 mm², f_y = 235 N/mm² and a partial factor of 1.0, N_pl is 1264300 N, printed
    // as 1264.30 kN.
    w.N_pl = s->A * w.fyd, w.M_pl_y = s->W_pl_y * w.fyd, w.M_pl_z = s->W_pl_z * w.fyd;
    // The shear strength is f_y/√3: A_vz = 2570 mm² at 235 N/mm² gives about 348.7 kN.
    w.V_pl_y = s->A_vy * w.f_y / (SQRT3 * w.gamma_M0), w.V_pl_z = s->A_vz * w.f_y / (SQRT3 * w.gamma_M0);
}

void Print_Plastic_Resistances(const Work &w)
{
    if (!w.print) return;
    FILE *doc = w.doc;
    const char *dot = w.dot, *g = w.g;
    Doc_Printf(doc, "%splastische Kenngrößen: ", w.p);
    Item_List l{doc, 3};
    if (present(w.N))
        Doc_Printf(doc, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN", l.sep(), dot, g, 0.001 * w.N_pl);
    if (w.tube) {
        if (present(w.M_y))
            Doc_Printf(doc, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.sep(), dot, g,
                       1e-6 * w.M_pl_y);
        if (present(w.V_z))
            Doc_Printf(doc, "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN", l.sep(), dot,
                       dot, g, 0.001 * w.V_pl_z);
    } else {
        // The moment about one axis with the shear force across it.
        auto axis = [&](const char *m, double M, double M_pl, const char *v, double V, double V_pl) {
            if (present(M))
                Doc_Printf(doc, "%sM╬\\pl,%s,Rd╬r = W╬\\pl,%s╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.sep(), m,
                           m, dot, g, 1e-6 * M_pl);
            if (present(V))
                Doc_Printf(doc, "%sV╬\\pl,%s,Rd╬r = A╬\\v%s╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                           l.sep(), v, v, dot, dot, g, 0.001 * V_pl);
        };
        // The moment about y is paired with the shear force along z, and the other way round,
        // since these two act together in bending. Pairs without a force print nothing.
        axis("y", w.M_y, w.M_pl_y, "z", w.V_z, w.V_pl_z);
        axis("z", w.M_z, w.M_pl_z, "y", w.V_y, w.V_pl_y);
    }
    Doc_Printf(doc, "\n");
}

void Classify_Forces(Work &w)
{
    // These limits decide which stages run. They are absolute values in N and N·mm, so tiny
    // remainders from the analysis neither open a stage nor trigger a reduction.
    w.moment = std::fabs(w.M_y) > 100 || std::fabs(w.M_z) > 100;
    w.torsion = std::fabs(w.T_t) > 100;
    w.shear = std::fabs(w.V_y) > 10 || std::fabs(w.V_z) > 10;
    w.normal = std::fabs(w.N) > 10;
    w.tau_Rd = Matl_Shear_Design_Strength(w.f_y, w.gamma_M0);
    // The shear resistances start at their full plastic value. Shear_Reduced_For_Torsion lowers
    // them only when torsion and shear act together.
    w.V_Rd_z = w.V_pl_z, w.V_Rd_y = w.V_pl_y;
}

// The smallest torsional modulus of the section.
double Torsion_Modulus(const Work &w)
{
    const Xsect_Rec *s = w.s;
    double W_t = 0;
    if (w.tube) {
        // Thin-walled closed ring, twice the enclosed area times the wall, with the radius taken
        // to the middle of the wall. A tube of 110 mm with a 10 mm wall has r_m = 50 mm and W_t =
        // 157080 mm³.
        const double r_m = (s->h - s->t_w) / 2;
        W_t = 2 * M_PI * s->t_w * r_m * r_m;
    } else if (w.rhs) {
        const double b = s->b_fo, hm = s->h - s->t_fo, bm = b - s->t_w;
        double A_m = hm * bm;
        if (s->rolled) {
            double r1 = 0, r3 = 0;
            Xsect_Get_Corner_Sizes(s, &r1, nullptr, &r3);
            // The centre line of a rolled section turns its corners with the mean radius r. The
            // next line is the full rectangle less (4-π)r²: for hm = bm = 90 mm and r = 10 mm,
            // 8014 mm² remain of 8100 mm².
            const double r = (r1 + r3) / 2;
            A_m = bm * (hm - 2 * r) + (M_PI * r + 2 * (bm - 2 * r)) * r;
        }
        // The shear flow round a closed section is constant, so the thinnest wall has the highest
        // stress.
        W_t = 2 * std::min(s->t_w, s->t_fo) * A_m;
    } else if (w.I_like) {
        // In an open section the torsional stress grows with the plate thickness, so here the
        // thickest part governs, unlike in the closed sections above.
        W_t = s->I_T / std::max({s->t_fu, s->t_fo, s->t_w});
    } else {
        Xsect_Calc_Rect_Torsion(s->t_w, s->h, &W_t);
    }
    return W_t;
}

// The torsion shear stress; checked alone when no moment acts.
void Check_Torsion(Work &w)
{
    if (!w.torsion) return;
    w.W_t = Torsion_Modulus(w);
    w.tau_t = w.W_t > 0.001 ? std::fabs(w.T_t) / w.W_t : 0;
    double U_T = w.tau_t / w.tau_Rd;
    // A stress within 0.01 N/mm² of the limit is set equal to it, so that rounding alone cannot
    // push a fully used section over 1. The corrected stress also serves the reductions that
    // follow.
    if (std::fabs(w.tau_t - w.tau_Rd) < 0.01) w.tau_t = w.tau_Rd, U_T = 1;
    if (w.print) {
        FILE *doc = w.doc;
        const char *p = w.p;
        Doc_Printf(doc, "%s╬_Torsion\n", p);
        if (w.tube) {
            Doc_Printf(doc, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²", p, w.tau_t);
            if (w.detail != 1) Doc_Printf(doc, ",  W╬\\t╬r = %.2lf cm·", 0.001 * w.W_t);
        } else {
            Doc_Printf(doc, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²", p, w.tau_t);
            Doc_Printf(doc, ",  min W╬\\t╬r = %.2lf cm·", 0.001 * w.W_t);
        }
        Doc_Printf(doc, "\n");
    }
    // With a moment acting, torsion gets no line of its own. It then works through the reduced
    // shear resistance or, without shear, through the reduced yield strength.
    if (!w.moment && U_T > 0.001) w.c.check("Í╬\\t,Ed╬r/Í╬\\Rd╬r", U_T);
}

// The shear resistance along one axis (z, else y) reduced for torsion.
void Reduce_Shear_For_Torsion(Work &w, bool z)
{
    const Xsect_Rec *s = w.s;
    const char *ax = z ? "z" : "y";
    std::string &idx = z ? w.iVz : w.iVy;
    double &V_Rd = z ? w.V_Rd_z : w.V_Rd_y;
    const double V_pl = z ? w.V_pl_z : w.V_pl_y;
    const double ratio = w.tau_t / w.tau_Rd;
    // The linear rule holds for the hollow sections along z, for the
    // rectangular ones along y; the web of an I section takes 1.25 τ_Rd.
    const bool linear = z ? w.hollow : w.rhs;
    const double t_ref = z ? s->t_w : std::max(s->t_fo, s->t_fu), limit = z ? 1.25 * w.tau_Rd : w.tau_Rd;
    double f_T = 0, tau = w.tau_t;
    if (linear)
        f_T = std::max(0.0, 1 - ratio);
    else if (w.flat)
        f_T = ratio > 1 ? 0 : std::sqrt(1 - ratio);
    else if (w.I_like) {
        tau = s->I_T > 0 ? std::fabs(w.T_t) * t_ref / s->I_T : NAN;
        const double q = tau / limit;
        f_T = q > 1 ? 0 : std::sqrt(1 - q);
    }
    V_Rd = f_T * V_pl;
    idx += "T,";
    if (!w.print) return;
    FILE *doc = w.doc;
    const char *p = w.p, *dot = w.dot;
    if (z && w.tube) {
        Doc_Printf(doc, "%sAbminderung:  ", p);
        if (w.detail != 1)
            Doc_Printf(doc, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²,  W╬\\t╬r = %.2lf cm·\n%s  ",
                       p, w.tau_t, 0.001 * w.W_t, p);
        Doc_Printf(doc,
                   "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf  ê  V╬\\%sRd╬r = "
                   "V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n",
                   f_T, idx.c_str(), dot, 0.001 * V_Rd);
        return;
    }
    Doc_Printf(doc, "%sAbminderung V╬\\%s╬r:  ", p, ax);
    if (w.detail != 1)
        Doc_Printf(doc,
                   "%sÍ╬\\t,%s,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,%s╬r = %.2lf N/mm²,  W╬\\t,%s╬r = "
                   "%.2lf cm·\n%s  ",
                   p, ax, ax, tau, ax, 0.001 * (tau > 0 ? std::fabs(w.T_t) / tau : 0), p);
    if (w.rhs)
        Doc_Printf(doc, "f╬\\T,%s╬r = 1 - Í╬\\t,%s,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", ax, ax, f_T);
    else {
        Doc_Printf(doc, "f╬\\T,%s╬r = ", ax);
        if (f_T > 0.001)
            Doc_Printf(doc, "(1 - Í╬\\t,%s,Ed╬r/%s)╬/1/2╬r", ax,
                       z && w.I_like ? (std::string("(1.25") + dot + "Í╬\\Rd╬r)").c_str() : "Í╬\\Rd╬r");
        Doc_Printf(doc, " = %.3lf", f_T);
    }
    Doc_Printf(doc, "  ê  V╬\\%s%s,Rd╬r = V╬\\pl,%s,Rd╬r%sf╬\\T,%s╬r = %.2lf kN\n", idx.c_str(), ax, ax, dot,
               ax, 0.001 * V_Rd);
}

void Shear_Reduced_For_Torsion(Work &w)
{
    // Torsion alone leaves the shear resistances untouched; it is then dealt with by
    // Torsion_Reduction.
    if (!w.torsion || !w.shear) return;
    if (w.print) Doc_Printf(w.doc, "%s╬_Querkraft und Torsion\n", w.p);
    if (std::fabs(w.V_z) > 10) Reduce_Shear_For_Torsion(w, true);
    if (std::fabs(w.V_y) > 10) Reduce_Shear_For_Torsion(w, false);
}

// The reduction factor ρ of the yield strength for the shear force V along one axis.
double Shear_Reduction(const Work &w, double V, double V_Rd, const std::string &idx, const char *axis,
                       const char *part)
{
    FILE *doc = w.doc;
    const char *p = w.p, *dot = w.dot;
    // Shear up to half of V_Rd costs no strength. Above that, ρ = (2V/V_Rd - 1)²: with V_Rd = 400
    // kN and V = 300 kN the half is 200 kN and ρ = (1.5-1)² = 0.25. V_Rd has to be reduced for
    // torsion before this call.
    const double half = 0.5 * V_Rd;
    // No reduction while half of V_Rd is not below |V_Ed|.
    const Nachweis_Condition_Rec no_reduction =
        Nachweis_Condition(half, NACHWEIS_AT_LEAST, std::fabs(V), NACHWEIS_TOLERANCE_FINE);
    double raw = 0;
    // With practically no shear resistance left the quotient would divide by zero, so the whole
    // strength is taken away at once.
    if (half < 0.001)
        raw = 1;
    else if (!no_reduction.ok)
        raw = sqr(std::fabs(V) / half - 1);
    // At most the whole strength can be taken away: V = 500 kN against V_Rd = 400 kN gives a raw
    // value of 2.25 and ρ = 1. The report shows the raw value together with the cap.
    const double rho = std::min(raw, 1.0);
    if (!w.print) return rho;
    // For a tube the text continues a line that Check_Shear has begun without a line break, so no
    // prefix is printed here.
    if (w.tube)
        Doc_Printf(doc, "%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN", 0.5, dot, idx.c_str(),
                   0.001 * half, no_reduction.relation, 0.001 * std::fabs(V));
    else
        Doc_Printf(doc, "%s%s%.1lf%sV╬\\%s%s,Rd╬r = %.2lf kN  %s  |V╬\\%s,Ed╬r| = %.2lf kN", p, part, 0.5,
                   dot, idx.c_str(), axis, 0.001 * half, no_reduction.relation, axis, 0.001 * std::fabs(V));
    const std::string r = w.tube ? "╦" : std::string("╦╬\\") + axis + "╬r";
    if (raw > 0.001) {
        if (w.tube)
            Doc_Printf(doc, ":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf", 0.5, dot, idx.c_str(), raw);
        else
            Doc_Printf(doc, ":  %s = (|V╬\\%s,Ed╬r|/(%.1lf%sV╬\\%s%s,Rd╬r) - 1)² = %.3lf", r.c_str(), axis,
                       0.5, dot, idx.c_str(), axis, raw);
    } else {
        Doc_Printf(doc, ":  %s = %.0lf  (keine Abminderung)", r.c_str(), 0.0);
    }
    if (raw > 1.001) Doc_Printf(doc, " > 1  ê  %s = 1", r.c_str());
    Doc_Printf(doc, "\n");
    return rho;
}

// The shear forces checked alone (no moment), else the reduction factors for
// shear. True when the check ends here.
bool Check_Shear(Work &w)
{
    const bool tube = w.tube, I_like = w.I_like;
    if (w.print) Doc_Printf(w.doc, "%s╬_Querkraft\n", w.p);
    // Without a moment the shear forces get their own utilisation. A resistance near zero gives
    // 1000 instead of a division by zero, which surely exceeds 1 and stops the check.
    if (!w.moment) {
        if (std::fabs(w.V_z) > 10)
            w.c.check(tube ? "V╬\\Ed╬r/V╬\\" + w.iVz + "Rd╬r" : "|V╬\\z,Ed╬r|/V╬\\" + w.iVz + "z,Rd╬r",
                      w.V_Rd_z > 0.001 ? std::fabs(w.V_z) / w.V_Rd_z : 1000);
        if (w.c.stop) return true;
        if (std::fabs(w.V_y) > 10)
            w.c.check("|V╬\\y,Ed╬r|/V╬\\" + w.iVy + "y,Rd╬r",
                      w.V_Rd_y > 0.001 ? std::fabs(w.V_y) / w.V_Rd_y : 1000);
        // With neither moment nor normal force nothing is left to verify. With a normal force the
        // reduction factors are still needed for N_Rd.
        if (w.c.stop || !w.normal) return true;
    }
    if (w.moment || w.normal) {
        if (w.print) Doc_Printf(w.doc, tube ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n", w.p);
        if (std::fabs(w.V_z) > 10)
            w.rho_z = Shear_Reduction(w, w.V_z, w.V_Rd_z, w.iVz, "z", I_like ? "Steg:  " : "z-Ri:  ");
        if (std::fabs(w.V_y) > 10)
            w.rho_y = Shear_Reduction(w, w.V_y, w.V_Rd_y, w.iVy, "y", I_like ? "Flansche:  " : "y-Ri:  ");
        // A tube has one factor for its whole area. Copying it keeps the two factors equal for the
        // steps that read either of them.
        if (tube) w.rho_y = w.rho_z;
    }
    return false;
}

// Torsion without shear force reduces the yield strength for the moments and
// the normal force.
void Torsion_Reduction(Work &w)
{
    // Shear stress and normal stress share the yield strength, so √(1-q²) of it is left for the
    // normal stress. A torsion stress of 0.6 τ_Rd leaves √0.64 = 0.8, that is ρ = 0.2, and it
    // holds for web and flanges alike.
    const double q = w.tau_t / w.tau_Rd;
    double rho = 1 - std::sqrt(std::max(0.0, 1 - q * q));
    // Torsion beyond τ_Rd leaves no strength: ρ = 1 instead of the root of
    // a negative number.
    if (!(q <= 1)) rho = 1;
    w.rho_y = w.rho_z = rho;
    if (!w.print) return;
    Doc_Printf(w.doc,
               w.tube ? "%sAbminderungsfaktor:  ╦ = " : "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = ", w.p);
    if (rho <= 0.001)
        Doc_Printf(w.doc, "%.0lf  (keine Abminderung)", 0.0);
    else
        Doc_Printf(w.doc, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", rho);
    Doc_Printf(w.doc, "\n");
}

// The areas of flanges and web and the normal force resistance reduced for
// shear or torsion.
void Calc_Normal_Resistance(Work &w)
{
    const Xsect_Rec *s = w.s;
    // Without any reduction these start values stand, and N_Rd is the plastic resistance.
    w.N_Rd = w.N_pl, w.A_red = s->A;
    if (w.I_like) {
        w.A_f = s->b_fo * s->t_fo + s->b_fu * s->t_fu;
        w.A_w = s->A - w.A_f;
    } else if (w.flat) {
        // A flat bar has no web or flanges, so its area is shared out by its proportions: upright
        // bars count as web, lying ones as flange. In between the web part is h/(5t): a bar 30 x
        // 10 mm counts 0.6 of its area as web. In every branch A_w and A_f add up to A, which the
        // reduction below relies on.
        if (s->h >= 5 * s->t_w)
            w.A_w = s->A;
        else if (5 * s->h <= s->t_w)
            w.A_f = s->A;
        else {
            w.A_w = s->A * s->h / (5 * s->t_w);
            w.A_f = s->A - w.A_w;
        }
    } else {
        w.A_w = s->A_vz;
        w.A_f = s->A - s->A_vz;
    }
    if (!w.reduced) return;
    w.iN += "V,";
    if (w.tube) {
        w.N_Rd = (1 - w.rho_z) * s->A * w.fyd;
        w.A_red = (1 - w.rho_z) * s->A;
    } else {
        // Shear along z weakens the web, shear along y the flanges. With A = 5380 mm², A_w = 2170
        // mm², ρ_z = 0.25 and ρ_y = 0, 4837.5 mm² remain.
        w.A_red = s->A - w.rho_z * w.A_w - w.rho_y * w.A_f;
        w.N_Rd = w.A_red * w.fyd;
    }
}

void Print_Normal_Resistance(const Work &w)
{
    // Without a normal force nothing is printed, although N_Rd has been computed;
    // Check_Normal_Force still tests it after a reduction.
    if (!w.normal || !w.print) return;
    FILE *doc = w.doc;
    const char *p = w.p, *dot = w.dot;
    const bool reduced = w.reduced;
    Doc_Printf(doc, reduced ? "%s╬_Normalkraft und Querkraft%s\n" : "%s╬_Normalkraft%s\n", p,
               reduced && w.torsion ? "/Torsion" : "");
    if (reduced && w.tube)
        Doc_Printf(doc, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n", p, w.iN.c_str(), "",
                   dot, dot, 0.001 * w.N_Rd);
    else if (reduced) {
        if (w.detail >= 2 && w.rho_z > 0.001)
            Doc_Printf(doc, "%s%súA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²\n", p,
                       w.I_like ? "Steg:  " : "z-Ri:  ", dot, 0.01 * w.rho_z * w.A_w, 0.01 * w.A_w);
        if (w.detail >= 2 && w.rho_y > 0.001)
            Doc_Printf(doc, "%s%súA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²\n", p,
                       w.I_like ? "Flansche:  " : "y-Ri:  ", dot, 0.01 * w.rho_y * w.A_f, 0.01 * w.A_f);
        Doc_Printf(doc, "%s  ê  N╬\\%sRd╬r = A╬\\red╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", p, w.iN.c_str(), dot,
                   0.001 * w.N_Rd);
        if (w.detail != 1) {
            Doc_Printf(doc, ",  A╬\\red╬r = A%s%s = %.2lf cm²\n",
                       w.rho_z * w.A_w > 0.001 ? " - úA╬\\w╬r" : "",
                       w.rho_y * w.A_f > 0.001 ? " - úA╬\\f╬r" : "", 0.01 * w.A_red);
        } else {
            Doc_Printf(doc, "\n");
        }
    }
}

// The normal force resistance used up by shear, else the normal force
// checked alone (no moment). True when the check ends here.
bool Check_Normal_Force(Work &w)
{
    if (!(w.normal || w.reduced)) return false;
    // Shear or torsion has used up the whole area. The check ends with -1 in place of a
    // utilisation, overwriting earlier results, so a reader of U_res must expect this negative
    // value.
    if (w.reduced && w.N_Rd < 0.001) {
        w.c.U_res = -1;
        return true;
    }
    // With a moment acting, the normal force is not checked by itself but lowers the bending
    // resistances in Bending_With_Normal_Force.
    if (w.normal && !w.moment) {
        w.c.check("|N╬\\Ed╬r|/N╬\\" + w.iN + "Rd╬r", w.N_Rd > 0.001 ? std::fabs(w.N) / w.N_Rd : 1000);
        if (w.c.stop) return true;
    }
    return false;
}

// The bending resistance about one axis (y, else z) of a section that is not
// a tube, reduced for shear.
void Reduce_Bending_For_Shear(Work &w, bool y)
{
    const Xsect_Rec *s = w.s;
    FILE *doc = w.doc;
    const char *p = w.p, *dot = w.dot;
    // Bending about y is weakened by the shear force along z, and bending about z by the one along
    // y, hence the crossed factors.
    const double rho = y ? w.rho_z : w.rho_y;
    // Without a reduction, the full plastic value set by Bending_With_Shear stays.
    if (!(rho > 0.001 && present(y ? w.M_y : w.M_z))) return;
    std::string &idx = y ? w.iMy : w.iMz;
    idx += "V,";
    double W_V;
    if (w.flat) {
        W_V = (1 - rho) * (y ? s->W_pl_y : s->W_pl_z);
        if (w.print)
            Doc_Printf(doc,
                       y ? "%sz-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n"
                         : "%sy-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n",
                       p, dot, 0.001 * W_V);
    } else if (y) {
        // Plastic modulus of the flanges alone: each area times its distance from the axis, with
        // z_s measured from the upper edge. The rest of W_pl,y belongs to the web, and only that
        // part loses strength. For W_pl,y = 628.4 cm³ and W_f = 464.3 cm³, ρ_z = 0.25 takes a
        // quarter of 164.1 cm³ and leaves 587.4 cm³.
        const double W_f =
            s->b_fu * s->t_fu * (s->h - s->z_s - s->t_fu / 2) + s->b_fo * s->t_fo * (s->z_s - s->t_fo / 2);
        const double W_w = s->W_pl_y - W_f;
        W_V = s->W_pl_y - rho * W_w;
        if (w.print)
            Doc_Printf(doc,
                       "%s%sW╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = "
                       "W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = "
                       "2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = "
                       "%.2lf cm·\n",
                       p, w.I_like ? "Steg:  " : "z-Ri:  ", dot, 0.001 * W_V, 0.001 * W_w, dot, dot, dot,
                       0.001 * W_f);
    } else {
        // About z each flange is an upright rectangle with the modulus t·b²/4. Here the flanges
        // carry the reduction and the rest of the section keeps its full share.
        const double W_f = (s->t_fu * sqr(s->b_fu) + s->t_fo * sqr(s->b_fo)) / 4;
        W_V = s->W_pl_z - rho * W_f;
        if (w.print)
            Doc_Printf(doc,
                       "%s%sW╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = "
                       "2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n",
                       p, w.I_like ? "Flansche:  " : "y-Ri:  ", dot, 0.001 * W_V, dot, dot, dot, 0.001 * W_f);
    }
    double &M_Rd = y ? w.M_Rd_y : w.M_Rd_z;
    M_Rd = W_V * w.fyd;
    if (w.print)
        Doc_Printf(doc, "%s  ê  M╬\\%s%s,Rd╬r = W╬\\V,%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", p, idx.c_str(),
                   y ? "y" : "z", y ? "y" : "z", dot, 1e-6 * M_Rd);
}

// The bending resistances reduced for shear or torsion.
void Bending_With_Shear(Work &w)
{
    // Set in every case, since the normal force stage multiplies these values and the bending
    // check divides by them.
    w.M_Rd_y = w.M_pl_y, w.M_Rd_z = w.M_pl_z;
    if (!w.reduced) return;
    if (w.print) Doc_Printf(w.doc, "%s╬_Biegung und Querkraft%s\n", w.p, w.torsion ? "/Torsion" : "");
    if (w.tube) {
        w.iMy += "V,";
        w.M_Rd_y = (1 - w.rho_z) * w.M_pl_y;
        if (w.print)
            Doc_Printf(w.doc, "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", w.p,
                       w.iMy.c_str(), w.dot, w.dot, 1e-6 * w.M_Rd_y);
        return;
    }
    Reduce_Bending_For_Shear(w, true);
    Reduce_Bending_For_Shear(w, false);
}

// The bending resistance about one axis (0 y, 1 z) reduced for the normal force.
void Reduce_Bending_For_Normal_Force(Work &w, int axis)
{
    const Xsect_Rec *s = w.s;
    FILE *doc = w.doc;
    const char *p = w.p, *dot = w.dot;
    const double n = w.n, rho_y = w.rho_y, rho_z = w.rho_z, A_red = w.A_red;
    auto clamp01 = [](double x) { return std::min(1.0, std::max(0.0, x)); };
    const std::string iA = w.reduced ? "red" : "";
    // An axis without a moment is skipped and keeps its resistance; Check_Bending makes no use of
    // it either.
    const double M = axis == 0 ? w.M_y : w.M_z;
    if (!present(M)) return;
    double &M_Rd = axis == 0 ? w.M_Rd_y : w.M_Rd_z;
    std::string &idx = axis == 0 ? w.iMy : w.iMz;
    const char *ax = axis == 0 ? "y" : "z";
    const bool print = w.print, full = print && w.detail != 1;
    if (print) Doc_Printf(doc, "%sAbminderung M╬\\%s╬r:  ", p, ax);
    // The sign of a factor f_N against 1: up to 1.001 it reads as the 1 it
    // is capped to.
    auto f_sign = [](double raw) {
        return Nachweis_Condition(raw, NACHWEIS_AT_MOST, 1.0, NACHWEIS_TOLERANCE_FINE);
    };
    // "f = ... = value  <sign>  1", the cap at 1 and the n text
    auto f_line = [&](const char *formula, double raw) {
        if (!full) return;
        const Nachweis_Condition_Rec c = f_sign(raw);
        Doc_Printf(doc, "f╬\\N,%s╬r = %s = %.3lf  %s  1", ax, formula, std::min(raw, 1.0), c.relation);
        if (!c.ok) Doc_Printf(doc, " ê f╬\\N,%s╬r = 1", ax);
        Doc_Printf(doc, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf", w.iN.c_str(), n);
    };
    // "a = (A-A_f)/A ≤ 0.5" and the area line of the part taken off
    auto a_lines = [&](double a, bool flanges, double part_area, double rho) {
        if (!full) return;
        Doc_Printf(doc, ",  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n", iA.c_str(),
                   flanges ? "f" : "w", iA.c_str(), a);
        if (flanges)
            Doc_Printf(doc, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r", p, dot, dot);
        else
            Doc_Printf(doc, "%s  A╬\\w╬r = 2%sh╬\\w╬r%st╬\\w╬r", p, dot, dot);
        if (rho > 0.001) Doc_Printf(doc, "%s(1-╦╬\\%s╬r)", dot, flanges ? "y" : "z");
        Doc_Printf(doc, " = %.2lf cm²,  A╬\\%s╬r = %.2lf cm²", 0.01 * part_area, iA.c_str(), 0.01 * A_red);
    };
    double f_N = 1;
    const char *lead = "  ê  ";
    if (w.flat) {
        // For n = 0.5 a flat bar keeps 1-0.25 = 0.75 of its bending resistance. An n above 1 gives
        // 0, not a negative resistance.
        f_N = n * n > 1 ? 0 : 1 - n * n;
        f_line("1-n²", f_N);
    } else if (w.tube) {
        // For n = 0.5 a tube keeps 1-0.5^1.7 = 0.692.
        const double q = std::pow(n, 1.7);
        f_N = q > 1 ? 0 : 1 - q;
        f_line("1-n╬/1.7╬r", f_N);
        if (full) Doc_Printf(doc, "\n");
    } else if (w.rhs) {
        const bool flanges = axis == 0;
        // The part taken off lies across the bending axis: the flanges for bending about y, both
        // webs for bending about z. Each is counted with the strength that shear has left it, to
        // match A_red.
        const double part = flanges ? (1 - rho_y) * (s->b_fo * s->t_fo + s->b_fu * s->t_fu)
                                    : (1 - rho_z) * 2 * w.h_w * s->t_w;
        const double a = A_red > 0 ? std::min(0.5, (A_red - part) / A_red) : 0;
        // With a = 0.4, n = 0.5 gives 0.5/0.8 = 0.625. A small n = 0.1 gives 1.125, which is
        // capped at 1: a light normal force costs no bending resistance.
        const double raw = (1 - n) / (1 - 0.5 * a);
        f_N = clamp01(raw);
        if (full) {
            const std::string formula = std::string("(1-n)/(1-0.5") + dot + "a)";
            f_line(formula.c_str(), raw);
        }
        a_lines(a, flanges, part, flanges ? rho_y : rho_z);
    } else {
        const double A_w_red = w.h_w * s->t_w * (1 - rho_z);
        const double A_f_red = (1 - rho_y) * (s->b_fo * s->t_fo + s->b_fu * s->t_fu);
        // The limit of 0.5 also keeps 1-a in the formula for the z axis at 0.5 or more, so its
        // division is sound.
        const double a = A_red > 0 ? std::min(0.5, (A_red - A_f_red) / A_red) : 0;
        // About y the force must stay below a quarter of N_Rd as well as half the web's
        // resistance; about z the web may carry it alone in full.
        const double N_lim = axis == 0 ? std::min(0.25 * w.N_Rd, 0.5 * A_w_red * w.fyd) : A_w_red * w.fyd;
        const bool full_moment = std::fabs(w.N) <= N_lim + 0.001 || (axis == 1 && n <= a + 0.001);
        double raw = 1;
        if (!full_moment) {
            // About z, n = 0.6 with a = 0.3 gives 1-(0.3/0.7)² = 0.816. With n above 1 the value
            // turns negative and is set to 0 below.
            raw = axis == 0 ? (1 - n) / (1 - 0.5 * a) : 1 - sqr((n - a) / (1 - a));
            f_N = axis == 0 ? clamp01(raw) : std::max(0.0, raw);
        }
        if (full && w.detail >= 2) {
            if (axis == 0)
                Doc_Printf(doc,
                           "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN",
                           dot, w.iN.c_str(), dot, dot, 0.001 * N_lim);
            else
                Doc_Printf(doc, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", dot, 0.001 * N_lim);
            Doc_Printf(doc, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r", dot);
            if (rho_z > 0.001) Doc_Printf(doc, "%s(1-╦╬\\z╬r)", dot);
            Doc_Printf(doc, " = %.2lf cm²\n", 0.01 * A_w_red);
            if (full_moment) {
                Doc_Printf(doc,
                           axis == 0 ? "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1"
                                     : "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1",
                           p);
            } else if (axis == 0) {
                Doc_Printf(doc, "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1", p,
                           dot, f_N, f_sign(raw).relation);
                Doc_Printf(doc, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf", w.iN.c_str(), n);
                a_lines(a, true, A_f_red, rho_y);
            } else {
                Doc_Printf(doc,
                           "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = "
                           "%.3lf  %s  1\n",
                           p, f_N, f_sign(raw).relation);
                Doc_Printf(doc, "%s", p);
            }
        }
    }
    // Multiplies the resistance already reduced for shear, so Bending_With_Shear must have run
    // before. Each axis may pass here only once.
    M_Rd *= f_N;
    idx += "N,";
    if (print) {
        if (full) Doc_Printf(doc, "%s", lead);
        Doc_Printf(doc, "M╬\\%s%s,Rd╬r = M╬\\pl,%s,Rd╬r%sf╬\\N,%s╬r = %.2lf kNm", idx.c_str(), ax, ax, dot,
                   ax, 1e-6 * M_Rd);
        if (!full) Doc_Printf(doc, ",  f╬\\N,%s╬r = %.3lf", ax, f_N);
        Doc_Printf(doc, "\n");
    }
}

void Bending_With_Normal_Force(Work &w)
{
    // If N_Rd is practically zero, 1000 stands for n; the factors then fall to 0 and the bending
    // check fails clearly.
    w.n = w.normal ? (w.N_Rd > 0.001 ? std::fabs(w.N) / w.N_Rd : 1000) : 0;
    if (!w.normal) return;
    if (w.print) Doc_Printf(w.doc, "%s╬_Biegung und Normalkraft\n", w.p);
    for (int axis = 0; axis < 2; ++axis) Reduce_Bending_For_Normal_Force(w, axis);
}

// The moments against the reduced bending resistances, biaxial with the
// exponents α and β.
void Check_Bending(Work &w)
{
    FILE *doc = w.doc;
    const double n = w.n;
    if (w.print) Doc_Printf(doc, "%s╬_Biegung\n", w.p);
    auto term = [](double M, double M_Rd, double e) {
        // A resistance that has vanished yields 1000 whatever the exponent, so the check fails
        // without a division by zero.
        return M_Rd <= 0.001 ? 1000.0 : std::pow(std::fabs(M) / M_Rd, e);
    };
    if (present(w.M_y) && present(w.M_z)) {
        double alpha = 1, beta = 1;
        if (w.rhs)
            alpha = beta = std::min(6.0, std::max(1.0, 1.66 / (1 - 1.13 * n * n)));
        else if (w.tube)
            alpha = beta = 2;
        else if (w.I_like)
            alpha = 2, beta = std::max(1.0, 5 * n);
        // 1.66/(1 − 1.13 n²) with a negative denominator lies below 1: α = β = 1
        if (w.rhs && !(1 - 1.13 * n * n > 0)) alpha = beta = 1;
        const double u_y = term(w.M_y, w.M_Rd_y, alpha), u_z = term(w.M_z, w.M_Rd_z, beta);
        const double U_M = std::max(0.0, u_y + u_z);
        std::string ratio =
            w.flat
                ? "|M╬\\y,Ed╬r|/M╬\\" + w.iMy + "y,Rd╬r + |M╬\\z,Ed╬r|/M╬\\" + w.iMz + "z,Rd╬r"
                : "(|M╬\\y,Ed╬r|/M╬\\" + w.iMy + "y,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\" + w.iMz + "z,Rd╬r)╬/╗╬r";
        // The two summands go into the ratio text, so that the check line shows them before the
        // total.
        if (w.detail >= 1) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " = %.3lf + %.3lf", u_y, u_z);
            ratio += buf;
        }
        w.c.check(ratio, U_M);
        if (w.print && !w.flat) {
            Doc_Printf(doc, "%s  mit ║ = %.2lf,  ╗ = %.2lf", w.p, alpha, beta);
            if (w.I_like) Doc_Printf(doc, " = 5%sn ‗ 1", w.dot);
            Doc_Printf(doc, "\n");
        }
    } else if (present(w.M_y)) {
        w.c.check("|M╬\\y,Ed╬r|/M╬\\" + w.iMy + "y,Rd╬r", term(w.M_y, w.M_Rd_y, 1));
    } else {
        w.c.check("|M╬\\z,Ed╬r|/M╬\\" + w.iMz + "z,Rd╬r", term(w.M_z, w.M_Rd_z, 1));
    }
}

} // namespace

// The closed-form plastic check of EN 1993-1-1, 6.2, one of the member stress
// checks beside Xsect_Check_Elastic. No report of the program runs it: the
// member checks verify the plastic method on the thin-walled check model
// (Xsect_Check_Elastic with a method of 1 or more), which also takes the
// sections this check refuses. It is kept, tested, for a member check that
// wants the stage-by-stage interaction formulas of 6.2.6 to 6.2.9 in its
// report; calling it from a module would change that module's reports.
int Xsect_Check_Plastic(Xsect_Rec *s, double gamma_M0, int no_raise, int fire, int verify,
                        const Xsect_Forces_Rec &forces, double *U_max_out, double *U_res_out,
                        double *U_ct_out, FILE *doc, int detail)
{
    for (double *o : {U_max_out, U_res_out, U_ct_out})
        if (o) *o = 0;
    // Must stand before the Work record is made, whose constructor reads the section. The value 2
    // means that no verification was possible, as for the refusals below.
    if (!s) return 2;
    Work w(s, gamma_M0, no_raise, fire, verify, forces, U_max_out, U_res_out, U_ct_out, doc, detail);
    // Comes before the refusals: without forces even a section that the method does not treat
    // returns 0.
    if (verify && All_Forces_Zero(w)) {
        if (w.print)
            Doc_Printf(doc, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", w.p,
                       Doc_Get_Mark_Violet());
        return 0;
    }
    if (Refused(w)) return 2;
    // Has to precede the steps that can still refuse, so that the c/t utilisation is delivered
    // with a refusal too.
    Ct_Utilisation(w);
    Tube_Resultants(w);
    w.heading = verify && w.print;
    Print_Heading(w);
    // The first refusal ends the line of tests, so the report gets one reason. Both stand before
    // the resistances, which would be of no use for such a section.
    if (Needs_Buckling_Check(w) || Warping_Refused(w)) return 2;
    Calc_Plastic_Resistances(w);
    Print_Plastic_Resistances(w);
    // Without verification the job ends with the resistances in the report and the plastic moduli
    // in the section; the utilisations stay 0.
    if (!verify) return 0;
    Classify_Forces(w);
    Check_Torsion(w);
    if (w.c.stop) return w.finish();
    Shear_Reduced_For_Torsion(w);
    // Torsion enters by one way only: with shear through the reduced shear resistance and its ρ,
    // without shear directly through the yield strength. Doing both would count it twice.
    if (w.shear) {
        if (Check_Shear(w)) return w.finish();
    } else if (w.torsion && (w.moment || w.normal)) {
        Torsion_Reduction(w);
    }
    // Either way above may have set the factors, so this line has to follow both and come before
    // the resistances.
    w.reduced = w.rho_y > 0.001 || w.rho_z > 0.001;
    Calc_Normal_Resistance(w);
    Print_Normal_Resistance(w);
    // Without a moment the normal force was the last stage. Otherwise bending closes the check,
    // first reduced for shear, then for the normal force.
    if (Check_Normal_Force(w) || !w.moment) return w.finish();
    Bending_With_Shear(w);
    Bending_With_Normal_Force(w);
    Check_Bending(w);
    return w.finish();
}
