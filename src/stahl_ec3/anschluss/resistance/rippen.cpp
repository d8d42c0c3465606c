// Ribs, stiffeners and the head plate of the moment joint.
#include "stahl_ec3/anschluss/resistance/rippen.h"

#include <algorithm>
#include <cmath>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/elements/weldcalc.h"
#include "stahl_ec3/elements/weldconn.h"
#include "stahl_ec3/komponenten/komp19.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/sections/xsectclass.h"

namespace {

// The running state of one operation: its largest utilisation and its
// error flag.
struct Run {
    // The stream may be null: Head then prints nothing and still returns the indent, and the
    // callers test it before their own lines.
    FILE *out;
    // Never below 0, because both entry functions clamp the caller's level when they build the
    // record. Higher levels print more.
    int level;
    double u = 0.0;
    // Set by the helpers and never cleared, so one failed step makes the whole operation return 1
    // even when later steps succeed.
    bool error = false;
};

// The verdict line of a check: force against resistance (kN or kN/cm). A
// check without force gives nothing; a loaded part without resistance fails
// the operation (it is never counted as verified).
void Verdict(Run &r, double F_Ed, double F_Rd, bool per_length)
{
    // A force of 0.001 or less, negative values included, leaves the run unchanged: neither the
    // utilisation nor the error flag moves.
    if (!(F_Ed > 0.001)) return;
    const char *name = "F╬\\Rd╬r";
    if (Nachweis_Guard_Resistance(r.out, name, F_Rd) != NACHWEIS_RESISTANCE_OK) {
        r.error = true;
        return;
    }
    // Forces arrive in N, forces per length in N/m. One N/m is 0.001 kN over 100 cm, hence 1e-5:
    // 250000 N/m prints as 2.50 kN/cm.
    const double scale = per_length ? 1e-5 : 0.001;
    const Nachweis_Line_Rec line{nullptr, "F╬\\Ed╬r", per_length ? "%.2lf kN/cm" : "%.2lf kN",
                                 scale,   name,       per_length ? "%.2lf kN/cm" : "%.2lf kN",
                                 scale,   "U"};
    const double u = Nachweis_Print_Check(r.out, line, F_Ed, F_Rd);
    r.u = Nachweis_Max_U(r.u, u);
}

// The head of a checked section or weld group; returns the indent to restore.
double Head(const Run &r, const char *what, const char *place)
{
    // Read before the stream test, so that the caller can restore the returned indent whether or
    // not anything was printed.
    const double indent = Doc_Get_Left_Indent();
    if (!r.out) return indent;
    Doc_Printf(r.out, "%s%s%s%s%s", doc_message_prefix, r.level >= 1 ? "╬_" : "", what, place,
               r.level == 0 ? ":  " : "\n");
    // The shift starts at level 2 only. Callers must put the returned indent back before the next
    // head, otherwise the shifts add up.
    if (r.level >= 2) Doc_Set_Left_Indent(indent + 0.3);
    return indent;
}

// A plate through basic component 9: 0 tension, 1 compression, 2 shear.
// Returns its resistance, 0 when refused or failed (error flag set).
double Plate_Resistance(Run &r, const Matl_Rec &m, double t, double b, int mode, int section_class,
                        double gamma_M0, double gamma_M2, int calc_level)
{
    // The record is local and filled anew for every call, so nothing carries over from one cross
    // section to the next.
    Comp9_Rec c{};
    Joint_Set_Plate_Component(&c, &m, t, b, mode, section_class, gamma_M0, gamma_M2);
    // The calculation runs only when the check has returned 0. The check gets the stream at every
    // level, the calculation only from level 1 on.
    if (Comp9_Check(&c, r.out, 0, 0) != 0 ||
        Comp9_Calc(&c, r.level >= 1 ? r.out : nullptr, calc_level) != 0) {
        r.error = true;
        return 0.0;
    }
    // The field read here has to match the flag that Joint_Set_Plate_Component sets for the same
    // mode; anything other than 0 and 1 reads the shear resistance.
    return mode == 0 ? c.N_t_Rd : (mode == 1 ? c.N_c_Rd : c.V_Rd);
}

// A weld by the directional method: the components per unit length (N/m)
// on the weld record; its utilisation joins the run, a failed calculation
// sets the error flag.
void Directional_Weld(Run &r, int type, double a, const Matl_Rec &m1, double t1, const Matl_Rec &m2,
                      double t2, double perpendicular, double parallel, double gamma_M2, int level)
{
    // Both Init calls come before the assignments, since they would otherwise overwrite the values
    // set below.
    Weld_Conn_Rec w{};
    Weld_Conn_Init(&w);
    Weld_Init(&w.weld);
    w.weld.type = type;
    w.weld.a = a;
    // No weld length is given because the loads are already per unit length; the caller has
    // divided by the length.
    w.weld.l_w = 0.0;
    w.weld.full_penetration = type == WELD_BUTT ? 1 : 0;
    w.side = 1;
    w.plate1.t = t1;
    Matl_Copy(&m1, &w.plate1.material);
    w.plate2.t = t2;
    Matl_Copy(&m2, &w.plate2.material);
    w.filler = 0;
    w.options = WELD_OPT_DIRECTIONAL;
    w.load_mode = 1;
    w.with_loads = 1;
    // The weld record keeps only a pointer to this local record, so it must live until Weld_Calc
    // has returned. Only gamma_M2 is replaced, the other factors stay as initialised.
    Matl_Gamma_Rec g{};
    Matl_Gamma_Init(&g);
    g.gamma_M2 = gamma_M2;
    w.gamma = &g;
    // Two components load the weld: one perpendicular to it and one along it. The third is set to
    // zero explicitly.
    w.F_sigma = perpendicular;
    w.F_tau_s = 0.0;
    w.F_tau_p = parallel;
    // A weld that could not be computed, or whose utilisation is no usable number, fails the
    // check (left as it was, the run would read as verified).
    if (Weld_Calc(&w, r.out, level, 0, "") != 0 || !(w.U_max > -0.001 && w.U_max < 999.0)) {
        r.error = true;
        return;
    }
    // The utilisation is rounded before it competes for the maximum of the run.
    r.u = Nachweis_Max_U(r.u, Nachweis_Round_U(w.U_max));
}

// The resistance per unit length (N/m) of a weld by the simplified method of
// basic component 19; 0 and the error flag on a refusal.
double Simplified_Weld(Run &r, int type, double a, const Matl_Rec &m1, double t1, const Matl_Rec &m2,
                       double t2, double gamma_M2, int level)
{
    // Same plates and throat as in Directional_Weld, but this path yields a resistance instead of
    // a utilisation. The caller works out the resultant and compares the two with Verdict.
    Comp19_Rec c{};
    Comp19_Init(&c);
    c.normed = 0;
    c.gamma_M2 = gamma_M2;
    c.mode_flag = 0;
    c.directional = 0;
    c.packing_plate = 0;
    c.t_p = 0.0;
    c.weld_side = 1;
    Weld_Init(&c.weld);
    c.weld.type = type;
    c.weld.a = a;
    // With no length given the result is a resistance per unit length, so it must be compared with
    // a force in N/m and not with the total force.
    c.weld.l_w = 0.0;
    c.weld.full_penetration = type == WELD_BUTT ? 1 : 0;
    c.plate_1.t = t1;
    Matl_Copy(&m1, &c.plate_1.material);
    c.plate_2.t = t2;
    Matl_Copy(&m2, &c.plate_2.material);
    // On failure the 0 returned is no resistance to work with; callers compare the error flag
    // before and after the call to notice it.
    if (Comp19_Check(&c, r.out, 0, 0) != 0 || Comp19_Calc(&c, r.level >= 1 ? r.out : nullptr, level) != 0) {
        r.error = true;
        return 0.0;
    }
    return c.F_w_Rd;
}

void Nachweis_Block(const Run &r, int level_weld, double &indent)
{
    // Stored even when no heading follows, because the callers restore the indent from this
    // variable unconditionally.
    indent = Doc_Get_Left_Indent();
    // The weld level is one below the operation's level, so this heading appears from operation
    // level 3 on.
    if (r.out && level_weld > 1) {
        Doc_Printf(r.out, "%s╬HNachweis\n", doc_message_prefix);
        Doc_Set_Left_Indent(indent + 0.3);
    }
}

// The sentence naming the weld method, when a weld is checked at all.
void Method_Sentence(FILE *out, double a_f, double a_w, int directional)
{
    // A throat of 0.1 mm or less means there is no weld, the same limit that decides later whether
    // a weld is checked. The stream is not tested here; both callers do that first.
    if (a_f > 0.1 || a_w > 0.1)
        Doc_Printf(out, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", doc_message_prefix,
                   directional == 1 ? "richtungsbezogenen" : "vereinfachten");
}

// The working values of one rib check, shared by its steps.
struct Rib_Work {
    // Section and rib are borrowed from the caller and not copied, so they must outlive the check.
    // The steps fill the remaining members in a fixed order: dimensions, forces, class, then
    // sections and welds.
    const Xsect_Rec *x;
    const Plate_Rec *rib;
    int kind, directional, n;
    // F is the force on the whole set of ribs in N, while contact is a fraction: 0.6 stands for 60
    // %.
    double F, c_st, a_f, a_w, contact, gamma_M0, gamma_M2;
    FILE *stream;
    // Must stay declared before L. Members are initialised in declaration order, and L takes the
    // clamped level from r.
    Run r;
    int L;
    const char *sym, *at_flange, *at_web;
    // Dimensions and lever arms of the rib.
    double outstand = 0.0, b_R = 0.0, r_R = 0.0, b_1 = 0.0, e_F = 0.0, clear = 0.0, l_R = 0.0, l_1 = 0.0;
    double e_H = 0.0, t_R = 0.0;
    // Whether width and length came from the input or from the section only changes the printed
    // text; two_sided also changes the lever arm, the cross-section check and the web weld.
    bool b_given = false, l_given = false, two_sided = false;
    // Forces of one rib and its class.
    double F_1 = 0.0, share = 0.0, H = 0.0;
    int section_class = 1;
    // The welds: their print level and the share the contact leaves them.
    int Lw = 0;
    // True when contact relieves the welds. Then f holds the remaining fraction and Contact_Line
    // prints its sentence.
    bool reduce = false;
    double f = 1.0;

    // The kind selects the wording: tension prints the symbol t, a diagonal d, and both
    // compression and the column-beam rib c. Only the column-beam rib names column and beam
    // instead of flange and web.
    Rib_Work(const Xsect_Rec *xs, int k, int dir, double force, int count, const Plate_Rec *plate, double c,
             double af, double aw, double con, double g0, double g2, FILE *out, int level)
        : x(xs), rib(plate), kind(k), directional(dir), n(count), F(force), c_st(c), a_f(af), a_w(aw),
          contact(con), gamma_M0(g0), gamma_M2(g2), stream(out), r{out, std::max(level, 0)}, L(r.level),
          sym(k == JOINT_RIB_TENSION ? "t" : (k == JOINT_RIB_DIAGONAL ? "d" : "c")),
          at_flange(k == JOINT_RIB_COLUMN_BEAM ? " an der Stütze" : " am Flansch"),
          at_web(k == JOINT_RIB_COLUMN_BEAM ? " am Träger" : " am Steg")
    {}
};

// 1. Dimensions.
void Rib_Dimensions(Rib_Work &w)
{
    const Xsect_Rec *x = w.x;
    const double c_st = w.c_st;
    w.outstand = std::max(0.0, ((x->b_fo - x->t_w) + std::min(x->b_fo - x->b_fu, 0.0)) / 2);
    // Sizes below 0.1 mm count as not given. The width then falls back to the flange outstand and
    // the length to the clear height between the flanges.
    w.b_given = w.rib->b >= 0.1;
    w.l_given = w.rib->l >= 0.1;
    w.b_R = w.b_given ? w.rib->b : w.outstand;
    // The cut-out is the given size if there is one, otherwise a default from the root radius of a
    // rolled section or from a_u of a welded one. A rolled section with r = 18 mm gives 27 mm.
    w.r_R = c_st > 0.001 ? c_st : (x->rolled ? 1.5 * x->r : 2.121320343559643 * x->a_u);
    // A negative input means no cut-out. It has to override the line above, which has just put in
    // the default for it.
    if (c_st < -0.001) w.r_R = 0.0;
    w.b_1 = c_st < -0.001 ? w.b_R : w.b_R - w.r_R;
    // The connected length b_1 starts behind the cut-out, so its middle lies this far from the
    // web. With b_R = 95.5 and r_R = 27 mm, b_1 is 68.5 and e_F is 61.25 mm.
    w.e_F = w.b_R - 0.5 * w.b_1;
    // The height between the flanges: h = 200 with two flanges of 15 mm leaves 170 mm.
    w.clear = x->h - x->t_fo - x->t_fu;
    w.l_R = w.l_given ? w.rib->l : w.clear;
    // A rib shorter than the clear height ends in front of the second flange, so it is joined to
    // one flange and the web only. The tolerance keeps a rib of exactly the clear height
    // three-sided.
    w.two_sided = w.l_R > 0.001 && w.l_R < w.clear - 0.001;
    // A two-sided rib loses one cut-out, a three-sided one loses two. With r_R = 27 mm, l_R = 100
    // leaves 73 mm and l_R = 170 leaves 116 mm.
    w.l_1 = w.two_sided ? w.l_R - w.r_R : w.l_R - 2 * w.r_R;
    // The lever arm of H: the whole length for a three-sided rib, and up to a third of l_1 before
    // its end for a two-sided one, for example 100 - 73 / 3 = 75.7 mm.
    w.e_H = w.two_sided ? w.l_R - w.l_1 / 3 : w.l_R;
    w.t_R = w.rib->t;
}

// 2. Head texts: the dimensions and lever arms of the rib.
void Print_Dimensions(const Rib_Work &w)
{
    FILE *stream = w.stream;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    // At level 1 this heading is the only output here; the line of forces below it comes from
    // Rib_Forces.
    if (stream && w.L == 1) Doc_Printf(stream, "%s╬_Kräfte%s\n", P, w.n >= 2 ? " je Rippe" : "");
    if (!stream || w.L < 2) return;
    Method_Sentence(stream, w.a_f, w.a_w, w.directional);
    Doc_Printf(stream, "%s╬_Abmessungen, Hebelarme, Kräfte%s\n", P, w.n >= 2 ? " je Rippe" : "");
    // The shift is left in force on return, so that the forces printed next stand in the same
    // block. Joint_Check_Rib_Welds restores the indent after them.
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    Doc_Printf(stream, "%s", P);
    if (w.b_given)
        Doc_Printf(stream, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  ", w.b_R);
    else
        Doc_Printf(stream, "b╬\\R╬r = %.1lf mm (maximale Breite),  ", w.b_R);
    Doc_Printf(stream, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm",
               w.b_1, X, w.e_F);
    Doc_Printf(stream,
               w.c_st > 0.001 ? "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm\n" : "  mit  r╬\\R╬r = %.1lf mm\n",
               w.r_R);
    // A rib without a given length always lands here, because its length then equals the clear
    // height.
    if (!w.two_sided) {
        Doc_Printf(stream, "%sdreiseitiger Rippenanschluss:\n%s", P, P);
        if (w.l_given)
            Doc_Printf(stream, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", w.l_R);
        else
            Doc_Printf(stream, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  ", X, w.l_R);
        Doc_Printf(stream, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  e╬\\H╬r = l╬\\R╬r = %.1lf mm,  ", X,
                   w.l_1, w.e_H);
    } else {
        Doc_Printf(stream, "%szweiseitiger Rippenanschluss:\n%s", P, P);
        Doc_Printf(stream,
                   "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  e╬\\H╬r = "
                   "l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  ",
                   w.l_R, w.l_1, w.e_H);
    }
    Doc_Printf(stream, "t╬\\R╬r = %.1lf mm\n", w.t_R);
}

// 3. Forces of one rib; a rolled section feeds the ribs only outside its
// root radii.
void Rib_Forces(Rib_Work &w)
{
    FILE *stream = w.stream;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    const Xsect_Rec *x = w.x;
    const int n = w.n;
    // The entry function has refused n below 1, so the division is defined.
    w.F_1 = w.F / n;
    // Only the flange parts outside web and root radii load the ribs. With b_fu = 200, r = 18 and
    // t_w = 9 mm the factor is 155 / 200 = 0.775, so 400 kN on two ribs gives 155 kN each.
    if (x->rolled && x->b_fu > 0.001) w.F_1 = w.F_1 * (x->b_fu - 2 * x->r - x->t_w) / x->b_fu;
    // What the ribs do not take stays in the web: 400 - 2 · 155 = 90 kN in the same example. For a
    // welded section nothing is left over.
    w.share = std::max(0.0, w.F - n * w.F_1);
    // H balances the moment of the eccentric force, F_1 · e_F = H · e_H. With 155 kN, 61.25 mm and
    // 170 mm this is 55.8 kN. A lever arm of practically zero gives H = 0 instead of a division by
    // zero.
    w.H = w.e_H > 0.001 ? w.e_F * w.F_1 / w.e_H : 0.0;
    if (!stream || w.L < 1) return;
    Doc_Printf(stream, "%sF = ", P);
    if (n > 1) Doc_Printf(stream, "%.1lf%s", 1.0 / n, X);
    Doc_Printf(stream, "F╬\\%s,Ed╬r", w.sym);
    if (x->rolled) Doc_Printf(stream, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", X, X);
    Doc_Printf(stream, " = %.2lf kN,  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN\n", Unit_N_To_kN(w.F_1), X,
               Unit_N_To_kN(w.H));
    if (w.share > 0.1)
        Doc_Printf(stream, "%sSteglastanteil F╬\\%s,Ed╬r - %d%sF = %.2lf kN\n", P, w.sym, n, X,
                   Unit_N_To_kN(w.share));
}

// 4. Class of a rib in compression; false when the rib is refused.
bool Rib_Class(Rib_Work &w)
{
    // A tension rib keeps class 1 from the initialisation and cannot be refused here.
    if (w.kind == JOINT_RIB_TENSION) return true;
    // For a two-sided rib the shorter of its two sides governs the slenderness.
    const double width = w.two_sided ? std::min(w.b_R, w.l_R) : w.b_R;
    const Matl_Rec &m = w.rib->material;
    // This call prints and can refuse the rib. The one after it is silent and only fetches the
    // class number that the compression resistance needs.
    if (Xsect_Check_Stiffener_Class(width, w.t_R, m.f_y, m.E, w.F_1, w.gamma_M0, w.stream, w.L) != 0)
        return false;
    w.section_class =
        Xsect_Check_Element_Ct(XSECT_ELEMENT_OUTSTAND, width, w.t_R, m.f_y, w.F_1, w.gamma_M0, nullptr, 0);
    // Class 4 produces a note but does not fail the rib; the check goes on with that class.
    if (w.section_class > 3)
        Nachweis_Red_Line(w.stream, NACHWEIS_RED_CALC, "Hinweis: Drucksteife in Querschnittsklasse 4");
    return true;
}

// 5. The weld cannot be wrapped round a rib wider than the flange allows.
void Print_Wrap_Note(const Rib_Work &w)
{
    if (!w.stream || w.L < 1) return;
    // The weld needs room beside the rib edge, √2 times its throat. An outstand of 95.5 mm with
    // a_f = 5 mm leaves 88.4 mm for the rib.
    const double b_lim = w.outstand - std::sqrt(2.0) * w.a_f;
    if (w.c_st > 0.001 && (w.b_R < 0.1 || w.b_R > b_lim + 0.001))
        Doc_Printf(w.stream,
                   "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf Korrosionsschutz "
                   "achten %s\n",
                   doc_message_prefix, b_lim, Doc_Get_Mark_Violet());
}

// 6. Cross sections of the rib at the flange and at the web.
void Check_Rib_Sections(Rib_Work &w)
{
    FILE *stream = w.stream;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    Run &r = w.r;
    const int L = w.L;
    const double F_1 = w.F_1, H = w.H;
    const Matl_Rec &m = w.rib->material;
    // Diagonal and column-beam ribs are treated as compression too; only the tension kind uses the
    // tension resistance.
    const int mode = w.kind == JOINT_RIB_TENSION ? 0 : 1;
    double indent = Head(r, "Querschnitt", w.at_flange);
    double F_Rd = Plate_Resistance(r, m, w.t_R, w.b_1, mode, w.section_class, w.gamma_M0, w.gamma_M2, 0);
    // At the flange F_1 acts normal to the section and H as shear, which counts three times in the
    // squared sum. 155 kN and 55.8 kN give 182.7 kN.
    double F_Ed = std::sqrt(F_1 * F_1 + 3 * H * H);
    if (stream && L >= 1)
        Doc_Printf(stream, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n", P, X,
                   Unit_N_To_kN(F_Ed));
    Verdict(r, F_Ed, F_Rd, false);
    // Restored before the next Head reads the indent, otherwise the web block would be shifted
    // twice.
    Doc_Set_Left_Indent(indent);
    indent = Head(r, "Querschnitt", w.at_web);
    if (!w.two_sided) {
        // The web section of a three-sided rib is checked in pure shear under F_1. The class
        // passed has no effect, as it is stored for compression only.
        F_Rd = Plate_Resistance(r, m, w.t_R, w.l_1, 2, 1, w.gamma_M0, w.gamma_M2, 0);
        F_Ed = F_1;
        if (stream && L >= 1)
            Doc_Printf(stream, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n", P, Unit_N_To_kN(F_Ed));
    } else {
        F_Rd = Plate_Resistance(r, m, w.t_R, w.l_1, mode, w.section_class, w.gamma_M0, w.gamma_M2, 0);
        // For a two-sided rib the roles are swapped against the flange: H is now the normal force
        // and F_1 the shear.
        F_Ed = std::sqrt(H * H + 3 * F_1 * F_1);
        if (stream && L >= 1)
            Doc_Printf(stream, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n", P, X,
                       Unit_N_To_kN(F_Ed));
    }
    Verdict(r, F_Ed, F_Rd, false);
    Doc_Set_Left_Indent(indent);
}

// The share of the force a compression contact takes from the welds.
void Contact_Line(const Rib_Work &w)
{
    // Prints the share carried by contact, while the welds are calculated with f, the rest:
    // contact 0.6 prints 60 % and leaves f = 0.4.
    if (w.reduce && w.stream && w.L >= 1)
        Doc_Printf(w.stream, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", doc_message_prefix,
                   w.contact * 100);
}

// The directional method: the components per unit length along the flange
// (b_1) or along the web (l_1).
void Directional_Rib_Weld(Rib_Work &w, bool web)
{
    FILE *stream = w.stream;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    if (!web) {
        // Two fillets, one on each face of the rib, share the force, and 1000 turns N/mm into N/m.
        // 155 kN over 2 · 68.5 mm is 11.31 kN/cm.
        const double perp = w.f * w.F_1 / (2 * w.b_1) * 1000, par = w.f * w.H / (2 * w.b_1) * 1000;
        if (stream && w.L >= 2) Doc_Printf(stream, "%sKehlnaht mit a = %.1lf mm\n", P, w.a_f);
        if (stream && w.L >= 1) {
            Doc_Printf(stream,
                       "%sBemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = F / (2%sb╬\\1╬r) = %.2lf kN/cm,  "
                       "F╬\\Ed╬r(Í╬\\%s╬r) = H / (2%sb╬\\1╬r) = %.2lf kN/cm",
                       P, "s", X, Unit_N_per_m_To_kN_per_cm(perp), "p", X, Unit_N_per_m_To_kN_per_cm(par));
            Doc_Printf(stream, w.L == 1 ? ",  b╬\\1╬r = %.1lf mm\n" : "\n", w.b_1);
        }
        Contact_Line(w);
        Directional_Weld(w.r, WELD_FILLET, w.a_f, w.rib->material, w.t_R, w.x->matl, w.x->t_fu, perp, par,
                         w.gamma_M2, w.Lw);
        return;
    }
    // At the web F_1 runs along the weld. H acts across it only when the rib is two-sided; a
    // three-sided rib has no perpendicular component here.
    const double perp = w.two_sided ? w.f * w.H / (2 * w.l_1) * 1000 : 0.0,
                 par = w.f * w.F_1 / (2 * w.l_1) * 1000;
    if (stream && w.L >= 2) Doc_Printf(stream, "%sKehlnaht mit a = %.1lf mm\n", P, w.a_w);
    if (stream && w.L >= 1) {
        if (w.two_sided)
            Doc_Printf(stream,
                       "%sBemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = H / (2%sl╬\\1╬r) = %.2lf kN/cm,  "
                       "F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/cm",
                       P, "s", X, Unit_N_per_m_To_kN_per_cm(perp), "p", X, Unit_N_per_m_To_kN_per_cm(par));
        else
            Doc_Printf(stream, "%sBemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/cm", P,
                       "p", X, Unit_N_per_m_To_kN_per_cm(par));
        Doc_Printf(stream, w.L == 1 ? ",  l╬\\1╬r = %.1lf mm\n" : "\n", w.l_1);
    }
    Contact_Line(w);
    Directional_Weld(w.r, WELD_FILLET, w.a_w, w.rib->material, w.t_R, w.x->matl, w.x->t_w, perp, par,
                     w.gamma_M2, w.Lw);
}

// The simplified method: the resultant per unit length along the flange
// (b_1) or along the web (l_1) against the weld's resistance.
void Simplified_Rib_Weld(Rib_Work &w, bool web)
{
    FILE *stream = w.stream;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    Run &r = w.r;
    // The flag may already be set by a cross section. Comparing with the earlier state lets this
    // weld still be checked in that case.
    const bool before = r.error;
    const double R = Simplified_Weld(r, WELD_FILLET, web ? w.a_w : w.a_f, w.rib->material, w.t_R, w.x->matl,
                                     web ? w.x->t_w : w.x->t_fu, w.gamma_M2, w.Lw);
    if (r.error != before) return;
    double block = 0.0;
    Nachweis_Block(r, w.Lw, block);
    const double F_1 = w.F_1, H = w.H, f = w.f, b_1 = w.b_1, l_1 = w.l_1;
    double E = 0.0;
    if (!web) {
        // Both components are combined without weighting their directions. 155 kN and 55.8 kN give
        // 164.8 kN, which over 2 · 68.5 mm is 12.03 kN/cm.
        E = f * std::sqrt(F_1 * F_1 + H * H) / (2 * b_1) * 1000;
        if (stream && w.L >= 1) {
            Doc_Printf(stream, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = %.2lf kN/cm",
                       P, X, Unit_N_per_m_To_kN_per_cm(E));
            Doc_Printf(stream, w.L == 1 ? ",  b╬\\1╬r = %.1lf mm\n" : "\n", b_1);
        }
    } else {
        // A three-sided rib leaves H out at the web: 155 kN over 2 · 116 mm is 6.68 kN/cm.
        E = w.two_sided ? f * std::sqrt(F_1 * F_1 + H * H) / (2 * l_1) * 1000 : f * F_1 / (2 * l_1) * 1000;
        if (stream && w.L >= 1) {
            if (w.two_sided)
                Doc_Printf(
                    stream,
                    "%szweiseitiger Rippenanschluss:\n%sBemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / "
                    "(2%sl╬\\1╬r) = %.2lf kN/cm",
                    P, P, X, Unit_N_per_m_To_kN_per_cm(E));
            else
                Doc_Printf(
                    stream,
                    "%sdreiseitiger Rippenanschluss:\n%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = "
                    "%.2lf kN/cm",
                    P, P, X, Unit_N_per_m_To_kN_per_cm(E));
            Doc_Printf(stream, w.L == 1 ? ",  l╬\\1╬r = %.1lf mm\n" : "\n", l_1);
        }
    }
    Contact_Line(w);
    Verdict(r, E, R, true);
    Doc_Set_Left_Indent(block);
}

// 7. The welds at the flange and at the web, each under its own head.
void Rib_Welds(Rib_Work &w)
{
    for (const bool web : {false, true}) {
        const double a = web ? w.a_w : w.a_f, length = web ? w.l_1 : w.b_1;
        // Skips the head as well as the check when there is no weld. The length test also protects
        // the divisions by b_1 and l_1, which can reach zero or less when the cut-outs use up the
        // rib.
        if (!(a > 0.1 && length > 0.001)) continue;
        const double indent = Head(w.r, "Schweißnähte", web ? w.at_web : w.at_flange);
        // Exactly 1 selects the directional method; any other value takes the simplified one.
        if (w.directional == 1)
            Directional_Rib_Weld(w, web);
        else
            Simplified_Rib_Weld(w, web);
        Doc_Set_Left_Indent(indent);
    }
}

} // namespace

void Joint_Set_Plate_Component(Comp9_Rec *c, const Matl_Rec *m, double t, double b, int mode,
                               int section_class, double gamma_M0, double gamma_M2)
{
    // Has to come first, since it resets the record. Fields not set afterwards, such as the class
    // outside compression, keep its defaults.
    Comp9_Init(c);
    c->normed = 0;
    c->gamma_M0 = gamma_M0;
    c->gamma_M2 = gamma_M2;
    Matl_Copy(m, &c->material);
    c->thickness = t;
    c->width = b;
    // Exactly one of the three flags is set for modes 0 to 2, and Plate_Resistance reads the
    // resistance belonging to it.
    c->tension = mode == 0;
    c->compression = mode == 1;
    c->shear = mode == 2;
    // The net width equals the gross width, so no holes are deducted.
    if (mode == 0) c->net_width = b;
    if (mode == 1) {
        c->section_class = section_class;
        if (section_class >= 4) c->eff_width = b;
    }
}

int Joint_Check_Rib_Welds(const Xsect_Rec *x, int kind, int check_sections, int directional, double F, int n,
                          const Plate_Rec *rib, double c_st, double a_f, double a_w, double contact,
                          double gamma_M0, double gamma_M2, double *utilisation, double *web_share,
                          FILE *stream, int level)
{
    // Cleared before the inputs are tested, so a refused call still leaves a defined value.
    if (utilisation) *utilisation = 0.0;
    if (!x || !rib || n < 1) return 1;
    Rib_Work w(x, kind, directional, F, n, rib, c_st, a_f, a_w, contact, gamma_M0, gamma_M2, stream, level);
    Rib_Dimensions(w);
    // Taken before Print_Dimensions shifts the indent, and put back once the forces are printed.
    const double indent0 = Doc_Get_Left_Indent();
    Print_Dimensions(w);
    Rib_Forces(w);
    // Handed over before the class check, so the caller gets the web's part even when the rib is
    // refused.
    if (web_share) *web_share = w.share;
    Doc_Set_Left_Indent(indent0);
    if (!Rib_Class(w)) {
        if (utilisation) *utilisation = w.r.u;
        return 1;
    }
    Print_Wrap_Note(w);
    // Without this switch only the welds decide the utilisation, although the class check above
    // has still run.
    if (check_sections) Check_Rib_Sections(w);

    // 7. Welds; a compression contact takes its share of the force.
    w.Lw = std::max(w.L, 1) - 1;
    // The fraction left for the welds: contact 0.6 gives 0.4. For the other kinds 0 serves as a
    // marker for no reduction, which leaves f at 1.
    const double k_c = kind == JOINT_RIB_COMPRESSION ? 1.0 - contact : 0.0;
    w.reduce = k_c > 0.001 && k_c < 0.999;
    w.f = w.reduce ? k_c : 1.0;
    Rib_Welds(w);
    if (utilisation) *utilisation = w.r.u;
    return w.r.error ? 1 : 0;
}

int Joint_Check_Head_Plate(const Xsect_Rec *c, int kind, int directional, double F, const Plate_Rec *plate,
                           int butt, double a_f, double a_w, double gamma_M0, double gamma_M2,
                           double *utilisation, FILE *stream, int level)
{
    if (utilisation) *utilisation = 0.0;
    if (!c || !plate) return 1;
    Run r{stream, std::max(level, 0)};
    // The welds print one level lower, but not below 0: levels 0 and 1 give 0, level 3 gives 2.
    const int L = r.level, Lw = std::max(L, 1) - 1;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    // A plate without a width counts as being as wide as the column flange, in the cross section
    // and in the flange weld alike.
    const double b_z = plate->b < 0.1 ? c->b_fo : plate->b;
    const double t_pk = plate->t;

    // 2-3. The plate's cross section.
    const double indent0 = Doc_Get_Left_Indent();
    if (stream && L >= 2) {
        Method_Sentence(stream, a_f, a_w, directional);
        Doc_Printf(stream, "%s╬_Abmessungen\n", P);
        Doc_Set_Left_Indent(indent0 + 0.3);
        Doc_Printf(stream, "%st╬\\pk╬r = %.1lf mm, b╬\\pk╬r = %.1lf mm,  l╬\\pk╬r = %.1lf mm\n", P, t_pk,
                   plate->b, plate->l);
        Doc_Set_Left_Indent(indent0);
    }
    const double indent = Head(r, "Querschnitt", "");
    int section_class = 1;
    // Only compression needs a class; tension stays at 1. Results below 1 from the check are
    // raised to 1.
    if (kind == 1) {
        // The width that carries: the column flange's when the plate has none.
        section_class =
            std::max(1, Xsect_Check_Element_Ct(XSECT_ELEMENT_OUTSTAND, b_z, t_pk, plate->material.f_y, F,
                                               gamma_M0, L >= 2 ? stream : nullptr, L));
        if (stream && L >= 1) Doc_Printf(stream, "\n");
        if (section_class >= 4)
            Nachweis_Red_Line(L >= 1 ? stream : nullptr, NACHWEIS_RED_CALC,
                              "Hinweis: Drucksteife in Querschnittsklasse 4");
    }
    const double F_Rd = Plate_Resistance(r, plate->material, t_pk, b_z, kind == 1 ? 1 : 0, section_class,
                                         gamma_M0, gamma_M2, Lw);
    if (stream && L >= 2) Doc_Printf(stream, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n", P, Unit_N_To_kN(F));
    // The plate is checked with the full F; the reduction for the root radii below applies to the
    // welds only.
    Verdict(r, F, F_Rd, false);
    Doc_Set_Left_Indent(indent);

    // 4. The force of the welds; a rolled column feeds fillet welds only
    // outside its root radii.
    const bool reduced = c->rolled && !butt && c->b_fu > 0.001;
    // With b_fu = 200, r = 18 and t_w = 9 mm, 400 kN becomes 310 kN. Butt welds and welded columns
    // keep the full force.
    const double Fw = reduced ? F * (c->b_fu - 2 * c->r - c->t_w) / c->b_fu : F;

    // 5. Weld at the flange.
    if (a_f > 0.1 && b_z > 0.001) {
        const double i2 = Head(r, directional == 1 ? "Schweißnähte Flansch" : "Schweißnaht Flansch", "");
        // Two fillets carry half each, a butt weld carries everything. 310 kN over 200 mm is 7.75
        // kN/cm per fillet, while 400 kN on a butt weld is 20 kN/cm.
        const double per = Fw / b_z * 1000 * (butt ? 1.0 : 0.5);
        if (stream && L >= 2) {
            if (butt)
                Doc_Printf(stream, "%sdurchgeschweißte Stumpfnaht\n", P);
            else
                Doc_Printf(stream, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", P, a_f);
            Doc_Printf(stream, "%sF = F╬\\t,Ed╬r", P);
            if (reduced) Doc_Printf(stream, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", X, X);
            Doc_Printf(stream, directional == 1 ? " = %.1lf kN\n" : " = %.2lf kN\n", Unit_N_To_kN(Fw));
        }
        if (stream && L >= 1) {
            Doc_Printf(stream,
                       directional == 1 ? "%sBemessungsgröße:  F╬\\Ed╬r(╠╬\\s╬r) = "
                                        : "%sBemessungsgröße:  F╬\\Ed╬r = ",
                       P);
            if (!butt) Doc_Printf(stream, "0.5%s", X);
            Doc_Printf(stream, "F / b╬\\z╬r = %.2lf kN/cm,  b╬\\z╬r = %.1lf mm",
                       Unit_N_per_m_To_kN_per_cm(per), b_z);
            if (L == 1)
                Doc_Printf(stream, directional == 1 ? ",  F = %.1lf kN" : ",  F = %.2lf kN",
                           Unit_N_To_kN(Fw));
            Doc_Printf(stream, "\n");
        }
        const int type = butt ? WELD_BUTT : WELD_FILLET;
        if (directional == 1) {
            // For a butt weld the flange thickness replaces the throat; a_f then only says that a
            // weld exists.
            Directional_Weld(r, type, butt ? c->t_fo : a_f, plate->material, c->t_fo, c->matl, t_pk, per, 0.0,
                             gamma_M2, Lw);
        } else {
            const bool before = r.error;
            const double R = Simplified_Weld(r, type, butt ? c->t_fo : a_f, plate->material, c->t_fo, c->matl,
                                             t_pk, gamma_M2, Lw);
            // A failure skips the verdict of this weld but not the web weld after it; the flag
            // still makes the function return 1.
            if (r.error == before) {
                double block = 0.0;
                Nachweis_Block(r, Lw, block);
                Verdict(r, per, R, true);
                Doc_Set_Left_Indent(block);
            }
        }
        Doc_Set_Left_Indent(i2);
    }

    // 6. Weld at the web.
    if (a_w > 0.1 && c->d_w > 0.001) {
        const double i2 = Head(r, "Schweißnähte am Steg", "");
        // The web weld is checked for the whole weld force too, without deducting what the flange
        // weld carries. 310 kN over 2 · 134 mm is 11.57 kN/cm. The test on d_w above prevents a
        // division by zero.
        const double par = Fw / (2 * c->d_w) * 1000;
        if (stream && L >= 2) Doc_Printf(stream, "%sKehlnaht mit a = %.1lf mm\n", P, a_w);
        if (stream && L >= 1) {
            Doc_Printf(stream,
                       directional == 1
                           ? "%sBemessungsgröße:  F╬\\Ed╬r(Í╬\\p╬r) = F / (2%sd╬\\w╬r) = %.2lf kN/cm"
                           : "%sBemessungsgröße:  F╬\\Ed╬r = F / (2%sd╬\\w╬r) = %.2lf kN/cm",
                       P, X, Unit_N_per_m_To_kN_per_cm(par));
            Doc_Printf(stream, directional == 1 ? ",  F = %.1lf kN" : ",  F = %.2lf kN", Unit_N_To_kN(Fw));
            if (L >= 2) Doc_Printf(stream, ",  d╬\\w╬r = %.1lf mm", c->d_w);
            Doc_Printf(stream, "\n");
        }
        if (directional == 1) {
            Directional_Weld(r, WELD_FILLET, a_w, plate->material, t_pk, c->matl, c->t_w, 0.0, par, gamma_M2,
                             Lw);
        } else {
            const bool before = r.error;
            const double R =
                Simplified_Weld(r, WELD_FILLET, a_w, plate->material, t_pk, c->matl, c->t_w, gamma_M2, Lw);
            // Nothing follows the web weld, so a failure ends the function here, with the indent
            // restored and the utilisation reached so far handed over.
            if (r.error != before) {
                Doc_Set_Left_Indent(i2);
                if (utilisation) *utilisation = r.u;
                return 1;
            }
            double block = 0.0;
            Nachweis_Block(r, Lw, block);
            Verdict(r, par, R, true);
            Doc_Set_Left_Indent(block);
        }
        Doc_Set_Left_Indent(i2);
    }
    if (utilisation) *utilisation = r.u;
    return r.error ? 1 : 0;
}
