// One side of a load case, the bearing of the main beam's web under both
// sides, and the safety of the model.
#include "stahl_ec3/gelenkanschl/gelenkrot.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/gelenkanschl/gelenkkap.h"
#include "stahl_ec3/gelenkanschl/gelenkschr.h"
#include "stahl_ec3/gelenkanschl/gelenkwid.h"
#include "stahl_ec3/komponenten/komp12.h"

namespace {

// Each side gets a numbered section of its own when both sides are present.
struct Side_Frame {
    FILE *out;
    bool on;
    int level;
    // The heading level is saved in the initialiser list, before the body raises it. With one side
    // only, or without output, the frame stays off and changes nothing.
    Side_Frame(FILE *o, const Hinge_Geom_Rec &g, int side)
        : out(o), on(o && g.side[0].present && g.side[1].present), level(report_heading_level)
    {
        if (!on) return;
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 3.0);
        Oli_Printf_Heading_Bookmark(out, report_heading_level, 16, "Anschluss %s",
                                    side == HINGE_RIGHT ? "rechts" : "links");
        ++report_heading_level;
        Doc_Add_Space(0.3);
    }
    // Restores the saved level instead of decrementing, so the level is right again whatever was
    // printed in between.
    ~Side_Frame()
    {
        if (!on) return;
        Doc_End_Paragraph(out);
        OLI_setBookmark(out, 17, 0);
        report_heading_level = level;
    }
};

// Tests magnitudes, so a purely negative force counts as load too. The limit of 0.001 applies to
// each component alone.
bool Side_Loaded(const Hinge_Result_Tab *e, int s)
{
    for (double v : {e->n_ed[s], e->m_ed[s], e->vz_ed[s], e->mz_ed[s], e->vy_ed[s]})
        if (std::fabs(v) > 0.001) return true;
    return false;
}

// The smaller of two resistances, a value of at most 0.001 counting as none.
double Min_Resistance(double a, double b)
{
    // So (80, 120) gives 80 and (0, 120) gives 120, since a missing resistance must not govern as
    // zero. The negated comparison treats a value that is not a number as missing as well.
    if (!(a > 0.001)) return b;
    if (!(b > 0.001)) return a;
    return std::fmin(a, b);
}

// Design mode: the thickness of the main member's plate that the bearing of
// its bolts needs for the side's smallest shear resistance (at least 3 mm).
void Required_Thickness(Hinge_Geom_Rec &g, int side, FILE *out, int detail)
{
    // Reads min_v_rd of the side, so the resistances have to be calculated first; both callers run
    // Hinge_Calc_Side_Resistance before this. The result goes to req_plate_t, which keeps its
    // former value when the bearing calculation fails.
    Hinge_Side_Rec &s = g.side[side];
    const char *p = doc_message_prefix, *x = doc_multiply_sign;
    // Distance of the inner bolt column from the middle of the connection. A half width of 100 and
    // an edge distance of 30 give 70; with four columns at a pitch of 40 the inner column is at
    // 30.
    double w = Hinge_Get_Element_Half_Width(HINGE_TYPE_END_PLATE, &s) - s.ht_edge_x;
    if (s.ht_cols > 2) w -= s.ht_pitch_x;
    if (out && detail > 0) {
        Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬_Erforderliche Blechdicke╬r aus %s (HT) mit Lochleibung:\n", p,
                   g.support == 0   ? "Trägersteg"
                   : g.support == 1 ? "Stützenflansch"
                                    : "Blech");
    }
    const bool flange = g.support == HINGE_SUPPORT_FLANGE;
    // The right side is connected to the flange with the index fu, the left one to fo; the width b
    // below has to follow the same choice.
    const double t =
        flange ? (side == HINGE_RIGHT ? g.ht_section.t_fu : g.ht_section.t_fo) : g.ht_section.t_w;
    double e_2 = 0;
    if (flange) {
        const double b = side == HINGE_RIGHT ? g.ht_section.b_fu : g.ht_section.b_fo;
        // Edge distance of the outermost column. Continuing the four columns with w = 30 and a
        // pitch of 40, a flange of b = 200 leaves 100 - 30 - 40 = 30. For a web e_2 stays 0.
        e_2 = b / 2 - w;
        if (s.ht_cols > 2) e_2 -= s.ht_pitch_x;
    }
    Comp12_Rec r;
    Comp12_Init(&r);
    r.normed = 0;
    r.gamma_M2 = g.gamma.gamma_M2;
    Bolt_Copy(&s.ht_bolt, &r.bolt);
    Matl_Copy(&g.ht_section.matl, &r.plate.material);
    r.plate.t = t;
    r.bolts_per_row_1 = r.bolts_per_row_2 = 1;
    r.e1 = 0, r.e2 = e_2;
    double p_1 = 0;
    // Finds the smallest vertical pitch; the first one is taken because p_1 starts at 0. The
    // second condition keeps the index inside the pitch array, and a single row leaves p_1 at 0.
    for (int i = 0; i + 1 < s.ht_rows && i < HINGE_SPACINGS; ++i)
        if (p_1 < 0.001 || s.ht_pitch_z[i] < p_1) p_1 = s.ht_pitch_z[i];
    r.p1 = p_1;
    // The two inner columns are 2w apart across the middle. With w = 30 and a pitch of 40 the
    // smaller distance is min(60, 40) = 40.
    r.p2 = s.ht_cols > 2 ? std::fmin(2 * w, s.ht_pitch_x) : 2 * w;
    // With both sides present the same bolts pass through the plates of both, which gives two
    // shear planes.
    r.shear_planes = (g.side[0].present && g.side[1].present) ? 2 : 1;
    r.single_row_single_shear = 0;
    if (Comp12_Check(&r, out, detail, 0)) {
        Hinge_Print_Component_Error(out);
        return;
    }
    // F_b_Rd is a divisor further down, so a resistance that is not positive ends the calculation
    // here.
    if (Comp12_Calc(&r, detail != 0 ? out : nullptr, detail) || !(r.F_b_Rd > 0.001)) {
        Hinge_Print_Component_Error(out);
        return;
    }
    const int n = s.ht_rows * s.ht_cols;
    // The bearing resistance grows in proportion to the thickness, so the present t can be scaled
    // without iteration. For 300 kN, t = 10, six bolts and F_b,Rd = 80 kN: 300 * 10 / 480 = 6.25
    // mm. For 100 kN it would be 2.08 mm, raised to 3.0 in the next line.
    const double t_req = n > 0 ? s.min_v_rd * t / (n * r.F_b_Rd) : 0.0;
    s.req_plate_t = t_req < 3.0 ? 3.0 : t_req;
    if (out && detail > 0) {
        const char *sub = !flange ? "w" : side == HINGE_RIGHT ? "fu" : "fo";
        Doc_Printf(out, "%serf t╬\\%s╬r = min V╬\\Rd,%s╬r%st/(%d%sF╬\\b,Rd╬r) = %.2lf mm", p, sub, "p", x, n,
                   x, t_req);
        if (t_req < 3.0 && t_req > 0.001) Doc_Printf(out, "  < 3.0 mm  ê  erf t╬\\%s╬r = %.1lf mm", sub, 3.0);
        Doc_Printf(out, "\n");
        Doc_Add_Space(0.3);
    }
}

} // namespace

// Calculates the resistances the connection type needs, then stores the smallest ones as case_min
// values in the entry and, with embedded_a set, derives the required thickness of the main member.
// An absent or unloaded side returns 0 and leaves the entry untouched, as do null pointers and a
// side other than 0 or 1.
int Hinge_Calc_Side_Load_Case(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out, int detail,
                              int intermediate, int explain, const Hinge_Case_Setup_Rec *setup)
{
    if (!geom || !entry || side < 0 || side > 1) return 0;
    Hinge_Side_Rec &s = geom->side[side];
    if (!s.present || !Side_Loaded(entry, side)) return 0;
    // Has to stay a named local: its destructor closes the section and resets the heading level
    // when the function returns, after the thickness calculations have printed.
    Side_Frame frame(out, *geom, side);
    // Kept because the calculations below receive the entry for writing; the last step puts this
    // value back, so a change of n_ed made there does not outlast the call.
    const double n_ed = entry->n_ed[side];
    int result = 0;
    const int type = geom->conn_type;
    switch (type) {
    case HINGE_TYPE_ANGLES_BOLTED:
        result = Hinge_Calc_Side_Resistance(geom, entry, 0, side, out, detail, intermediate, 0);
        // The capacity at the secondary beam is calculated only once the resistance at the support
        // has succeeded; otherwise the first error code is returned.
        if (!result)
            result =
                Hinge_Calc_Connection_Capacity(geom, entry, side, out, detail, intermediate, explain, setup);
        break;
    case HINGE_TYPE_ANGLES_WELDED:
        result = Hinge_Calc_Side_Resistance(geom, entry, 0, side, out, detail, intermediate, 0);
        if (result || geom->conn_type != HINGE_TYPE_ANGLES_WELDED) break;
        // Only a hollow secondary beam needs the capacity calculation here. For the others the
        // report refers to the weld check.
        if (Hinge_Side_Is_Hollow_NT(&s)) {
            result =
                Hinge_Calc_Connection_Capacity(geom, entry, side, out, detail, intermediate, explain, setup);
        } else if (out && detail >= 1) {
            Doc_End_Paragraph(out);
            Oli_Printf_Heading(out, report_heading_level, "Winkelschenkel am Nebenträger");
            Doc_Add_Space(0.3);
            Doc_Printf(out,
                       "%ss. Schweißnahtnachweis für den Anschluss des Nebenträgers an die Winkelschenkel\n",
                       doc_message_prefix);
        }
        break;
    case HINGE_TYPE_END_PLATE:
        result = Hinge_Calc_Side_Resistance(geom, entry, 0, side, out, detail, intermediate, 0);
        break;
    case HINGE_TYPE_FIN_PLATE:
        result = Hinge_Calc_Connection_Capacity(geom, entry, side, out, detail, intermediate, explain, setup);
        break;
    default:
        break;
    }
    // After a failure the case_min values keep what they held before the call, and no required
    // thickness is derived.
    if (!result) {
        if (type == HINGE_TYPE_ANGLES_WELDED || type == HINGE_TYPE_END_PLATE) {
            entry->case_min_v_rd[side] = s.min_v_rd;
            entry->case_min_n_rd[side] = s.min_n_rd;
            Hinge_Clear_Governing_Names(&s);
        } else if (type == HINGE_TYPE_ANGLES_BOLTED) {
            // Both ends of the angles can govern. With 180 kN at the support and a capacity of 150
            // kN the case gets 150; a capacity that is 0 is passed over and leaves 180.
            entry->case_min_v_rd[side] = Min_Resistance(s.min_v_rd, s.cap_v_rd);
            entry->case_min_n_rd[side] = Min_Resistance(s.min_n_rd, s.cap_n_rd);
            // The capacity's names stand only where it governs: the resistances at the support
            // are not named.
            if (entry->case_min_v_rd[side] != s.cap_v_rd) s.cap_v_name[0] = '\0', s.cap_v_index = 0;
            // Comparing doubles exactly works here because Min_Resistance returns one of its
            // arguments unchanged. If the support governs with 180 against a capacity of 220, the
            // values differ and the name is cleared.
            if (entry->case_min_n_rd[side] != s.cap_n_rd) s.cap_n_name[0] = '\0', s.cap_n_index = 0;
            const double v = entry->case_min_v_rd[side], n = entry->case_min_n_rd[side];
            if ((v > 0.001 || n > 0.001) && out && detail > 0) {
                Doc_End_Paragraph(out);
                Oli_Printf_Heading(out, report_heading_level, "Minimale Tragfähigkeit");
                // Raised for the lines of this block only; the matching decrement must stay at its
                // end, as the frame resets the level no earlier than on return.
                ++report_heading_level;
                Doc_Add_Space(0.3);
                Doc_Printf(out, "%s", doc_message_prefix);
                if (v > 0.001) Doc_Printf(out, "min V╬\\Rd╬r = %.1lf kN", Unit_N_To_kN_Div(v));
                if (v > 0.001 && n > 0.001) Doc_Printf(out, ",  ");
                if (n > 0.001) Doc_Printf(out, "min N╬\\Rd╬r = %.1lf kN", Unit_N_To_kN_Div(n));
                Doc_Printf(out, "\n");
                Doc_Add_Space(0.3);
                --report_heading_level;
            }
        } else if (type == HINGE_TYPE_FIN_PLATE) {
            entry->case_min_v_rd[side] = s.cap_v_rd;
            entry->case_min_n_rd[side] = s.cap_n_rd;
        }
        if (geom->embedded_a && type == HINGE_TYPE_END_PLATE) Required_Thickness(*geom, side, out, detail);
        if (geom->embedded_a && type != HINGE_TYPE_END_PLATE)
            Hinge_Calc_Required_Main_Thickness(geom, entry, side, out, detail, intermediate);
    }
    entry->n_ed[side] = n_ed;
    return result;
}

// Resistances of one side without a load case: a null entry is passed on and no case_min values
// are written. Only the resistance calculation decides the return value; the thickness derived for
// end plates does not affect it.
int Hinge_Calc_Side_Capacity(Hinge_Geom_Rec *geom, int side, int skip_normal, FILE *out, int detail,
                             int intermediate)
{
    if (!geom || side < 0 || side > 1 || !geom->side[side].present) return 0;
    Side_Frame frame(out, *geom, side);
    const int r = Hinge_Calc_Side_Resistance(geom, nullptr, skip_normal, side, out, detail, intermediate, 0);
    if (geom->embedded_a && geom->conn_type == HINGE_TYPE_END_PLATE)
        Required_Thickness(*geom, side, out, detail);
    return r;
}

// Both sides press on the same holes in the main beam's web, so their bearing utilisations are
// added: for end plates per side, otherwise bolt by bolt. Where the sides share no web, because
// one is absent or the support is a flange, the function returns 0 and leaves u_ht_bearing alone.
int Hinge_Calc_Two_Sided_Bearing(Hinge_Rec *rec, Hinge_Result_Tab *entry, FILE *out, int detail)
{
    if (!rec || !entry) return 0;
    const Hinge_Geom_Rec &g = rec->geom;
    const Hinge_Side_Rec &R = g.side[HINGE_RIGHT], &L = g.side[HINGE_LEFT];
    if (g.support == HINGE_SUPPORT_FLANGE || !R.present || !L.present || g.conn_type > 2) return 0;
    const char *p = doc_message_prefix;
    if (out) {
        const double tabs_1[3] = {10, 23, 30}, tabs[3] = {10, 19, 26};
        Doc_Set_Tabs(2, nullptr, detail == 1 ? tabs_1 : tabs, 3);
        Doc_Printf(out, "%s", p);
        if (detail >= 2) Doc_Printf(out, "╬H");
        Doc_Printf(out, "╬_beidseitiger Anschluss");
        if (detail >= 1) Doc_Printf(out, " am Hauptträger");
        Doc_Printf(out, ":\n");
        if (detail >= 2) Doc_Add_Space(0.3);
        if (detail >= 1) Doc_Printf(out, "%sTrägersteg (HT) mit Lochleibung:\n", p);
    }
    double U = 0.0;
    if (g.conn_type == HINGE_TYPE_END_PLATE) {
        const double u_r =
            R.ht_bearing_v_rd > 0.001 ? std::fabs(entry->vz_ed[HINGE_RIGHT]) / R.ht_bearing_v_rd : 0;
        const double u_l =
            L.ht_bearing_v_rd > 0.001 ? std::fabs(entry->vz_ed[HINGE_LEFT]) / L.ht_bearing_v_rd : 0;
        // Utilisations of 0.35 on the left and 0.40 on the right add up to 0.75. The sum is
        // rounded before it is stored and judged, so the report shows the value that decides.
        U = Nachweis_Round_U(u_l + u_r);
        if (U > -0.001 && U < 0) U = 0;
        if (out && detail > 0 && U > 0.001)
            Doc_Printf(out,
                       "%sU╬\\b╬r = V╬\\Ed╬r/V╬\\Rd,%d,links╬r + V╬\\Ed╬r/V╬\\Rd,%d,rechts╬r = %.3lf + %.3lf "
                       "= %.3lf\n",
                       p, L.ht_bearing_index, R.ht_bearing_index, u_l, u_r, U);
    } else {
        // Half of the columns lie on each side of the web's axis. Three rows with four columns
        // give m = 2 and n = 6; the limit keeps k inside the arrays of bolt utilisations.
        const int m = R.ht_cols / 2;
        const int n = std::min(R.ht_rows * m, static_cast<int>(HINGE_BOLTS_PER_SIDE));
        bool undetermined = false;
        for (int k = 0; k < n; ++k) {
            auto sum = [&](const double(&right)[HINGE_BOLTS_PER_SIDE],
                           const double(&left)[HINGE_BOLTS_PER_SIDE]) {
                const double r = right[k], l = left[k];
                // A negative utilisation marks a bolt that could not be determined. It must not be
                // added, or -1.0 + 0.6 would pass for a number, so the sum becomes -1.0 as well.
                return (r > -0.001 && l > -0.001) ? Nachweis_Round_U(r + l) : -1.0;
            };
            const double uy = sum(R.case_bolt_u_y, L.case_bolt_u_y),
                         uz = sum(R.case_bolt_u_z, L.case_bolt_u_z);
            const bool bad = uy < 0 || uz < 0;
            if (bad) undetermined = true;
            // Once a bolt is undetermined the maximum no longer matters, as U is set to -1.0 after
            // the loop. The loop still runs on to print the other bolts.
            if (!undetermined) U = std::fmax(U, std::fmax(uy, uz));
            if (out && detail > 0) {
                Doc_Printf(out, "%sSchraube %d: ", p, k + 1);
                if (detail == 1 || bad) {
                    if (uz > 0.001) Doc_Printf(out, "╬tU╬\\b,z,%d╬r = %.3lf", k + 1, uz);
                    if (uy > 0.001) Doc_Printf(out, "╬tU╬\\b,y,%d╬r = %.3lf", k + 1, uy);
                    if (bad) Doc_Printf(out, "╬t%s", Nachweis_Verdict(out, false));
                    Doc_Printf(out, "\n");
                } else {
                    if (uz > 0.001)
                        Doc_Printf(out, "╬tvertikal:  ╬tU╬\\b,z,%d╬r = %.3lf + %.3lf = %.3lf\n", k + 1,
                                   R.case_bolt_u_z[k], L.case_bolt_u_z[k], uz);
                    if (uy > 0.001)
                        Doc_Printf(out, "╬thorizontal:  ╬tU╬\\b,y,%d╬r = %.3lf + %.3lf = %.3lf\n", k + 1,
                                   R.case_bolt_u_y[k], L.case_bolt_u_y[k], uy);
                }
            }
        }
        if (undetermined) U = -1.0;
    }
    entry->u_ht_bearing = U;
    if (out) {
        Doc_Printf(out, "%s", p);
        if (detail > 0) Doc_Printf(out, "Nachweis: ╬t");
        Doc_Printf(out, "max U╬\\b╬r = ");
    }
    // Called without output as well, because its return value decides the result of this function.
    const double u = Nachweis_Print_U_Check(
        out, {nullptr, "max U╬\\b╬r", nullptr, 1.0, nullptr, nullptr, 1.0, "U"}, 0.0, 0.0, U);
    if (out && detail > 0) Doc_Add_Space(0.3);
    return Nachweis_Check_Ok(u) ? 0 : 1;
}

namespace {

// The full-strength throat of a fillet weld on both sides of a plate of
// thickness t (EN 1993-1-8 4.9(6)): a = beta_w/√2 · f_y/f_u · gamma_M2/gamma_M0 · t.
double Full_Strength_Throat(double beta_w, double f_y, double f_u, double g2, double g0, double t)
{
    // Guards the two divisions. For beta_w = 0.8, f_y/f_u = 235/360, partial factors 1.25 and 1.0
    // and t = 10 the formula gives 0.8 / 1.414 * 0.653 * 1.25 * 10 = 4.62 mm.
    if (!(f_u > 0.001) || !(g0 > 0.001)) return 0.0;
    return beta_w / std::sqrt(2.0) * f_y / f_u * g2 / g0 * t;
}

// a_w against the full-strength throat; `sub` the subscripts of f_y, f_u and t.
bool Throat_Check(FILE *out, double a_w, double erf, int intermediate, const char *fy, const char *fu,
                  const char *t, bool *printed)
{
    const Nachweis_Condition_Rec c =
        Nachweis_Condition(a_w, NACHWEIS_AT_LEAST, erf, NACHWEIS_TOLERANCE_COARSE);
    // The function returns true when the weld is too thin, not when it passes. The flag behind
    // printed is only ever set, so earlier output of the caller is not forgotten.
    const bool f = !c.ok;
    if (out && (f || intermediate)) {
        const char *x = doc_multiply_sign;
        Doc_Printf(out,
                   "%sa╬\\w╬r = %.1lf mm %s erf a╬\\w╬r = "
                   "╗╬\\w╬r/2╬/1/2╬r%sf╬\\%s╬r/f╬\\%s╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\%s╬r",
                   doc_message_prefix, a_w, c.relation, x, fy, fu, x, x, t);
        Doc_Printf(out, " = %.2lf mm %s╬r", erf, Nachweis_Condition_Verdict(out, c.ok, NACHWEIS_FAILS_RED));
        if (intermediate) Doc_Printf(out, "  (s. EC 3-1-8, 4.9(6))");
        Doc_Printf(out, "\n");
        *printed = true;
    }
    return f;
}

// The end of both model-safety checks: the verdict line and the result.
[[nodiscard]] int Safety_End(const Hinge_Geom_Rec *geom, FILE *out, bool failed, bool printed)
{
    // The shared end decides what a failure means: under the ECCS method it adds the warning line,
    // and with eccs_checks_info_only the result is 0 although that line has been printed.
    const bool eccs = geom->method != 0;
    if (failed && eccs && out)
        Doc_Printf(out, "%s%sSicherheit nicht gewährleistet !!%s\n", doc_message_prefix, Doc_Get_Color_Red(),
                   Doc_Get_Color_Reset());
    if (printed && out) Doc_Add_Space(0.3);
    if (eccs && geom->eccs_checks_info_only) return 0;
    return failed ? 1 : 0;
}

} // namespace

// Checks on the main member's side whether the connection can act as a hinge: under the ECCS
// method the plate length, the rotation and the ductility of plate or main member, then, for
// full-strength welds of an end plate, the throat. Conditions are printed when they fail or when
// intermediate results are wanted. With embedded_a set the throat is not checked but chosen and
// written to the side.
int Hinge_Check_Model_Safety_HT(Hinge_Geom_Rec *geom, int side, FILE *out, int intermediate)
{
    if (!geom || side < 0 || side > 1) return 0;
    Hinge_Side_Rec &s = geom->side[side];
    if (!s.present) return 0;
    const char *p = doc_message_prefix, *x = doc_multiply_sign;
    const bool eccs = geom->method != 0;
    const bool end_plate = geom->conn_type == HINGE_TYPE_END_PLATE;
    if (out && intermediate && (eccs || (end_plate && geom->full_strength_welds)))
        Doc_Printf(out, "%s╬_Sicherheit der Modellbildung (HT)\n", p);
    bool failed = false, printed = false;
    const double t_p = s.end_plate.t, l_p = s.end_plate.l, d_w = s.nt_section.d_w;
    if (eccs) {
        const Nachweis_Condition_Rec len =
            Nachweis_Condition(l_p, NACHWEIS_AT_MOST, d_w, NACHWEIS_TOLERANCE_COARSE);
        const bool len_fail = !len.ok;
        // With embedded_a set, a plate that is too long is reported but does not fail the check.
        if (len_fail && !geom->embedded_a) failed = true;
        if (out && (len_fail || intermediate)) {
            Doc_Printf(out, "%sl╬\\p╬r = %.1lf mm %s d╬\\w╬r = %.1lf mm %s\n", p, l_p, len.relation, d_w,
                       Nachweis_Condition_Verdict(out, len.ok, NACHWEIS_FAILS_RED));
            printed = true;
        }
        const double e_u = s.notch_bottom_e, u_u = s.overhang_bottom;
        // Where the plate reaches further down than the notch, the beam can turn only until that
        // overhang is used up: t_p = 10 with 150 - 50 gives 0.1. The value is just printed, next
        // to a note that the required rotation is to be ensured; it never sets failed.
        if (out && intermediate && u_u > e_u + 0.001) {
            Doc_Printf(out,
                       "%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Ñ╬\\vorh╬r = "
                       "t╬\\p╬r/(ü╬\\u╬r-e╬\\u╬r) = %.3lf ‗ Ñ╬\\erf╬r %s\n",
                       p, t_p / (u_u - e_u), Doc_Get_Mark_Violet());
            printed = true;
        }
        // Ductility: d/t >= 2.8 (f_y/f_ub)^1/2 of the plate or of the main member.
        const double f_ub =
            s.ht_bolt.f_ub > 0.001 ? s.ht_bolt.f_ub : Bolt_Get_Class_Fub(s.ht_bolt.class_index, 0);
        // For f_y = 235 and f_ub = 800 the limit is 2.8 * 0.542 = 1.518. A 20 mm bolt in a 10 mm
        // plate reaches 2.0 and passes, in a 15 mm plate 1.33 and fails.
        const double lambda = f_ub > 0.001 ? 2.8 * std::sqrt(s.end_plate.material.f_y / f_ub) : 0.0;
        const double d = s.ht_bolt.d;
        const bool flange = geom->support == HINGE_SUPPORT_FLANGE;
        const double t_ht = flange ? (side == HINGE_RIGHT ? geom->ht_section.t_fu : geom->ht_section.t_fo)
                                   : geom->ht_section.t_w;
        // A thickness of no size fails its rule (its ratio is not a number).
        const double plate_ratio = t_p > 0.001 ? d / t_p : std::nan(""),
                     ht_ratio = t_ht > 0.001 ? d / t_ht : std::nan("");
        const Nachweis_Condition_Rec plate =
            Nachweis_Condition(plate_ratio, NACHWEIS_AT_LEAST, lambda, NACHWEIS_TOLERANCE_FINE);
        const Nachweis_Condition_Rec ht =
            Nachweis_Condition(ht_ratio, NACHWEIS_AT_LEAST, lambda, NACHWEIS_TOLERANCE_COARSE);
        const bool plate_fail = !plate.ok, ht_fail = !ht.ok;
        // A web with connections on both sides cannot stand in for a plate that is too thick, so
        // in that case the plate's own condition decides.
        const bool one_sided = !flange && geom->side[0].present && geom->side[1].present && plate_fail;
        // One ductile part is enough: a thick plate on a thin flange passes, and both have to fail
        // before the connection does.
        const bool duct_fail = plate_fail && (ht_fail || one_sided);
        if (duct_fail) failed = true;
        if (out && (intermediate || duct_fail)) {
            printed = true;
            Doc_Printf(out, "%sd/t╬\\p╬r = %.3lf %s 2.8%s(f╬\\y%s╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf %s\n", p,
                       d / t_p, plate.relation, x, end_plate ? "p" : "2", lambda,
                       Nachweis_Condition_Verdict(out, plate.ok, NACHWEIS_FAILS_HINT));
            if (one_sided)
                Doc_Printf(out, "%sAnschluss nur einseitig möglich %s\n", p, Nachweis_Mark_Red(out));
            const char *w = flange ? "f" : "w";
            Doc_Printf(out, "%sd/t╬\\%s╬r = %.3lf %s 2.8%s(f╬\\y╬\\%s╬r╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf %s\n", p,
                       w, d / t_ht, ht.relation, x, w, lambda,
                       Nachweis_Condition_Verdict(out, ht.ok, NACHWEIS_FAILS_HINT));
            if (duct_fail) {
                Doc_Printf(out, "%skeine Bedingung erfüllt %s", p, Nachweis_Mark_Red(out));
                // The condition d/t >= limit solved for t: with d = 20 and a limit of 1.518 the
                // thickness may be at most 13.18 mm. The hint is left out for a one-sided failure,
                // where the main member may well be thin enough.
                if (!one_sided)
                    Doc_Printf(out, "╬r  ê  min t = %.1lf mm > max erf t = %.2lf mm", std::fmin(t_p, t_ht),
                               lambda > 0.001 ? d / lambda : 0.0);
                Doc_Printf(out, "\n");
            }
        }
    }
    if (end_plate && geom->full_strength_welds) {
        const Matl_Rec &m = s.nt_section.matl;
        const double erf = Full_Strength_Throat(m.beta_w, m.f_y, m.f_u, geom->gamma.gamma_M2,
                                                geom->gamma.gamma_M0, s.nt_section.t_w);
        if (geom->embedded_a) {
            // Design result, stored in the side and replacing any earlier throat: 4.62 stays as it
            // is, while 2.3 is raised to the minimum of 3 mm.
            s.weld_a = std::fmax(erf, 3.0);
            if (out) {
                Doc_Printf(out,
                           "%serf a╬\\w╬r = ╗╬\\w╬r/2╬/1/2╬r%sf╬\\y╬r/f╬\\u╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\w╬r = "
                           "%.2lf mm",
                           p, x, x, x, erf);
                if (erf < 2.99) Doc_Printf(out, " < 3 mm  ê  erf a╬\\w╬r = 3 mm");
                Doc_Printf(out, "\n");
                printed = true;
            }
        } else if (s.weld_a > 0.001) {
            if (Throat_Check(out, s.weld_a, erf, intermediate, "y", "u", "w", &printed)) failed = true;
        }
    }
    return Safety_End(geom, out, failed, printed);
}

// Counterpart for the secondary beam's side: under the ECCS method the plate width against the web
// and the available rotation, then the full-strength weld of a fin plate. The side is only read;
// failures go through Safety_End as on the main member's side.
int Hinge_Check_Model_Safety_NT(Hinge_Geom_Rec *geom, int side, FILE *out, int intermediate)
{
    if (!geom || side < 0 || side > 1) return 0;
    Hinge_Side_Rec &s = geom->side[side];
    if (!s.present) return 0;
    const bool fin = geom->conn_type == HINGE_TYPE_FIN_PLATE;
    // For fin plates the whole check depends on plate_check_at_bolts; without it nothing is
    // printed and 0 is returned.
    if (fin && !geom->plate_check_at_bolts) return 0;
    const char *p = doc_message_prefix;
    const bool eccs = geom->method != 0;
    const bool weld = fin && geom->full_strength_welds && s.weld_a > 0.001;
    if (out && intermediate && (eccs || weld)) Doc_Printf(out, "%s╬_Sicherheit der Modellbildung (NT)\n", p);
    bool failed = false, printed = false;
    const double b_F = s.fin_plate.b, l_F = s.fin_plate.l, d_w = s.nt_section.d_w;
    if (eccs) {
        const Nachweis_Condition_Rec width =
            Nachweis_Condition(b_F, NACHWEIS_AT_MOST, d_w, NACHWEIS_TOLERANCE_COARSE);
        const bool f = !width.ok;
        if (f) failed = true;
        if (out && (f || intermediate)) {
            Doc_Printf(out, "%sb╬\\F╬r = %.1lf mm %s d╬\\w╬r = %.1lf mm %s\n", p, b_F, width.relation, d_w,
                       Nachweis_Condition_Verdict(out, width.ok, NACHWEIS_FAILS_RED));
            printed = true;
        }
        // Available rotation of the fin plate from its geometry.
        double off = 0, sum = 0;
        // Adds up the distances of the columns from the first one, which itself counts as 0. Three
        // columns at a pitch of 60 give 60 + 120 = 180, and divided by 3 the centroid of the group
        // lies 60 behind the first column.
        for (int j = 1; j < s.nt_cols && j <= HINGE_SPACINGS; ++j) {
            off += s.nt_pitch_x[j - 1];
            sum += off;
        }
        const double c = s.nt_cols >= 2 ? sum / s.nt_cols : 0.0;
        // Distance from the welded end of the plate to the centroid of the bolts, about which the
        // beam turns. A plate of 150 with an edge distance of 40 and c = 30 gives z = 80.
        const double z = l_F - s.nt_edge_x - c;
        const double a = b_F / 2 + (s.overhang_bottom - s.notch_bottom_e);
        // Distance from the centre of rotation to the lower corner of the beam end. With z = 80, a
        // gap of 10 and a = 100 it is the root of 70² + 100², about 122.1.
        const double z_lim = std::sqrt(Util_Sqr(z - s.gap_s) + Util_Sqr(a));
        if (out && intermediate) {
            Doc_Printf(out,
                       "%sHebelarm z = %.1lf mm,  z╬\\lim╬r = ((z-s)² + "
                       "(b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r)²)╬/1/2╬r = %.1lf "
                       "mm\n",
                       p, z, z_lim);
            // The corner can touch the support only if it is at least z away from the centre of
            // rotation. This also keeps the argument of asin at 1 or below; otherwise the rotation
            // is reported as unlimited.
            if (z <= z_lim) {
                // Angle at which the corner meets the support minus its angle at rest: for z = 80
                // and z_lim = 122.1 that is 0.715 - 0.611 = 0.104 rad.
                const double phi = std::asin(z / z_lim) - std::atan2(z - s.gap_s, a);
                Doc_Printf(out,
                           "%sRotationskapazität Ñ╬\\vorh╬r = arcsin(z/z╬\\lim╬r) - "
                           "arctan((z-s)/(b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r))) = %.3lf\n",
                           p, phi);
                Doc_Printf(
                    out,
                    "%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Ñ╬\\vorh╬r = %.3lf ‗ "
                    "Ñ╬\\erf╬r %s\n",
                    p, phi, Doc_Get_Mark_Violet());
            } else {
                Doc_Printf(out, "%sRotationskapazität Ñ╬\\vorh╬r = ý\n", p);
            }
            printed = true;
        }
    }
    if (weld) {
        const Matl_Rec &m = s.fin_plate.material;
        const double erf = Full_Strength_Throat(s.nt_section.matl.beta_w, m.f_y, m.f_u, geom->gamma.gamma_M2,
                                                geom->gamma.gamma_M0, s.fin_plate.t);
        if (Throat_Check(out, s.weld_a, erf, intermediate, "yF", "uF", "F", &printed)) failed = true;
    }
    return Safety_End(geom, out, failed, printed);
}

void Hinge_Empty_Hook(void) {}
