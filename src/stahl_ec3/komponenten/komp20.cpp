/*
 * Computes the resistance of a haunched beam in compression as the smaller of two parts, one where
 * the haunch flange meets the column and one where it meets the beam, each handed to another
 * component and then turned into the common plane by the haunch angle. One record carries inputs
 * and results. Comp20_Check must run before Comp20_Calc, because it takes the beam dimensions from
 * the profile and completes the material as well as judging the input. The rest saves and loads
 * the inputs, prints them and draws a side view and a cross section from the same dimensions.
 */
#include "stahl_ec3/komponenten/komp20.h"

#include <algorithm>
#include <cmath>

#include "mtools/mavo.h"
#include "mtools/moliarrow.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_shapes.h"
#include "mtools/moliplot_text.h"
#include "nad/nadset.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/komponenten/komp2.h"
#include "stahl_ec3/komponenten/komp7.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "stahl_ec3/sections/xsectvals.h"
#include "ui/plotpens.h"

namespace {

// Below this a length, force, sine or cosine counts as zero, which guards the divisions and drops
// optional lines from the report.
constexpr double EPS = 0.001;
// Turns a weld throat into its leg and back: a throat of 5 mm has a leg of 7.07 mm.
const double SQRT2 = std::sqrt(2.0);
// alpha_v is stored in degrees, so it is multiplied by this before each sine, cosine or tangent.
const double DEG = M_PI / 180.0;

// The beam as a parametrised rolled I-section of its dimensions, completed.
Xsect_Rec rolled_beam(const Comp20_Rec *rec)
{
    Xsect_Rec s{};
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.rolled = 1;
    s.h = rec->h_b;
    s.t_w = rec->t_w_b;
    // The record knows a single beam flange, so both flanges get the same width and, below, the
    // same thickness.
    s.b_fo = s.b_fu = rec->b_f_b;
    s.t_fo = s.t_fu = rec->t_f_b;
    s.r = rec->s_b;
    // Has to follow the dimensions, since derived values such as the shear area A_vz, which
    // haunch_beam prints, are worked out from them.
    Xsect_Complete_Values(&s);
    return s;
}

// The beam dimensions of the library profile: the lower flange, the corner
// at the web (root radius, or the leg of the web weld) and the clear web depth.
void take_profile(Comp20_Rec *rec)
{
    // A reference, so the record's own profile is completed in place; the beam dimensions entered
    // before are then overwritten.
    Xsect_Rec &p = rec->profile;
    Xsect_Complete_Values(&p);
    rec->h_b = p.h;
    rec->t_w_b = p.t_w;
    rec->t_f_b = p.t_fu;
    rec->b_f_b = p.b_fu;
    // A rolled profile gives its root radius directly, a welded one the leg of its lower weld: a_u
    // = 5 mm gives s_b = 7.07 mm.
    rec->s_b = p.rolled ? p.r : SQRT2 * p.a_u;
    rec->d_b = p.d_w;
}

// One dimension rule of the haunch, a against b by relation (tolerance
// 0.001, NaN breaks), filed where it is broken; printed when broken or when
// all are asked for: "<what> = <a> <sign> [<limit_name> = ]<b>" and the
// verdict.
bool dimension_rule(FILE *doc, bool print_all, const Nachweis_Rule_Rec &rule, double a, int relation,
                    double b)
{
    // Evaluated before the test for doc, so a broken rule is filed even when nothing is printed.
    const Nachweis_Condition_Rec c = Nachweis_Rule_Condition(rule, a, relation, b, NACHWEIS_TOLERANCE_FINE);
    if (doc && (print_all || !c.ok)) {
        Doc_Printf(doc, "%s%s = ", doc_message_prefix, rule.what);
        Doc_Printf(doc, rule.value_format, a);
        Doc_Printf(doc, " %s ", c.relation);
        // The angle rule passes no limit name, so its bare 45° follows the sign.
        if (rule.limit_name) Doc_Printf(doc, "%s = ", rule.limit_name);
        Doc_Printf(doc, rule.limit_format, b);
        Doc_Printf(doc, "    %s\n", Nachweis_Verdict(doc, c.ok));
    }
    return c.ok;
}

// The four dimension rules; 1 when one is broken.
[[nodiscard]] int check_dimension_rules(const Comp20_Rec *rec, FILE *doc, int print_all)
{
    const Nachweis_Rule_Rec web{"Stegblechdicke der Voute t╬\\wv╬r",
                                "%.1lf mm",
                                "Trägerstegdicke t╬\\wb╬r",
                                "%.1lf mm",
                                nullptr,
                                NACHWEIS_FAILS_RED};
    const Nachweis_Rule_Rec flange{"Flanschdicke der Voute t╬\\fv╬r",
                                   "%.1lf mm",
                                   "Trägerflanschdicke t╬\\fb╬r",
                                   "%.1lf mm",
                                   nullptr,
                                   NACHWEIS_FAILS_RED};
    const Nachweis_Rule_Rec width{"Flanschbreite der Voute b╬\\fv╬r",
                                  "%.1lf mm",
                                  "Trägerflanschbreite b╬\\fb╬r",
                                  "%.1lf mm",
                                  nullptr,
                                  NACHWEIS_FAILS_RED};
    const Nachweis_Rule_Rec angle{"Winkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r",
                                  "%.1lf°",
                                  nullptr,
                                  "%.0lf°",
                                  nullptr,
                                  NACHWEIS_FAILS_RED};
    int failed = 0;
    const bool all = print_all != 0;
    // Each rule is evaluated even after an earlier one has failed, so one run reports all the
    // broken ones. Equal values pass: a haunch web of 8 mm on a beam web of 8 mm is accepted.
    if (!dimension_rule(doc, all, web, rec->t_w_v, NACHWEIS_AT_LEAST, rec->t_w_b)) failed = 1;
    if (!dimension_rule(doc, all, flange, rec->t_f_v, NACHWEIS_AT_LEAST, rec->t_f_b)) failed = 1;
    if (!dimension_rule(doc, all, width, rec->b_f_v, NACHWEIS_AT_LEAST, rec->b_f_b)) failed = 1;
    if (!dimension_rule(doc, all, angle, rec->alpha_v, NACHWEIS_AT_MOST, 45.0)) failed = 1;
    if (doc && all) Doc_Add_Space(0.3);
    return failed;
}

// Prints the heading of one part with the number and name of the component that computes it.
// Detail 0 uses the short form, detail 1 sets the title off, and detail 2 also adds space above
// it.
void part_caption(FILE *doc, int detail, const char *title, int number)
{
    if (!doc) return;
    if (detail >= 2) Doc_Add_Space(0.3);
    Doc_Printf(doc, "%s%s%s╬r ╬S(%s %d: %s)╬r\n", doc_message_prefix, detail >= 1 ? "╬H" : "", title,
               detail == 0 ? "Gk" : "Grundkomponente", number, Comp_Get_Name(number, 1));
}

// The haunch at the column as component 7 on the beam with the haunch; 0 when
// it was computed, F_c_f then holds its value times cos alpha_v.
[[nodiscard]] int haunch_column(Comp20_Rec *rec, FILE *doc, int detail, double cos_a, double tan_a)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    part_caption(doc, detail, "Anschluss Voute-Stütze:", 7);
    const bool lines = doc && detail >= 1, full = doc && detail >= 2;
    if (lines) Comp_Indent(0.3);
    // Depth at the column face, where the haunch is deepest. With h_b = 270 mm, L_v = 1200 mm and
    // 20° this is 270 + 436.8 = 706.8 mm.
    const double h_v = rec->L_v * tan_a, h = rec->h_b + h_v;
    Xsect_Rec s{};
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.rolled = 0;
    s.h = h;
    // The section has one web thickness over its whole depth, so the thinner of haunch web and
    // beam web is used for both. The upper flange below is the beam's, the lower one the haunch's.
    s.t_w = std::min(rec->t_w_v, rec->t_w_b);
    s.b_fo = rec->b_f_b;
    s.t_fo = rec->t_f_b;
    s.b_fu = rec->b_f_v;
    s.t_fu = rec->t_f_v;
    // The combined section is described as welded and needs a throat, while s_b is a radius or
    // leg, hence the division: s_b = 24 mm becomes 16.97 mm.
    s.a_o = rec->s_b / SQRT2;
    s.a_u = rec->a_v;
    Matl_Copy(&rec->material, &s.matl);

    double W_pl = 0.0, W_el = 0.0, A_v = 0.0, V = rec->V_Ed_v;
    int k = rec->section_class;
    if (!NAD_Get_DE_Rules_Flag()) {
        (void)Xsect_Set_Plastic_Moduli_Flag(1);
        // The flag for plastic moduli stays set through both completions, because W_pl_y is read
        // from the last one.
        Xsect_Complete_Values(&s);
        // A depth of exactly 600 mm keeps its full web; the extra 0.001 absorbs rounding. Above
        // that the web counts with a fifth of its thickness, so 8 mm becomes 1.6 mm, and the
        // section must be completed again or moduli and shear area would still belong to the full
        // web.
        if (h > 600.001) {
            s.t_w *= 0.2;
            Xsect_Complete_Values(&s);
        }
        (void)Xsect_Set_Plastic_Moduli_Flag(0);
        W_pl = s.W_pl_y;
        // The distance to the farther edge gives the smaller elastic modulus: for h = 700 mm and
        // z_s = 300 mm, z is 400 mm. A section without depth gets W_el = 0 instead of a division
        // by zero.
        const double z = std::max(s.z_s, h - s.z_s);
        W_el = z > EPS ? s.I_y / z : 0.0;
        A_v = s.A_vz;
        if (lines && h > 600.001) {
            Doc_Printf(doc, "%s", P);
            if (full) Doc_Printf(doc, "Höhe des Trägers einschließlich Voute ");
            Doc_Printf(doc, "h = h╬\\b╬r+h╬\\v╬r = %.1lf mm > 600 mm", h);
            Doc_Printf(doc, "  ê  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm\n", X, s.t_w);
            if (full) {
                Doc_Printf(doc, "%sFlanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm\n", P, rec->t_f_b,
                           rec->t_f_v);
                // The added letter makes the German word plural when both moduli are printed; the
                // comma further down depends on the same test.
                Doc_Printf(doc, "%sWiderstandsmoment%s", P, W_pl > 0.01 && W_el > 0.01 ? "e" : "");
                if (W_pl > 0.01) Doc_Printf(doc, " W╬\\pl,v╬r = %.3lf cm·", Unit_mm3_To_cm3(W_pl));
                if (W_el > 0.01)
                    Doc_Printf(doc, "%s W╬\\el,v╬r = %.3lf cm·", W_pl > 0.01 ? "," : "",
                               Unit_mm3_To_cm3(W_el));
                Doc_Printf(doc, "\n");
            }
        }
        // The shear area is listed only when a shear force acts, as it matters just for the
        // interaction of moment and shear.
        if (full && std::fabs(V) > 0.1 && A_v > EPS)
            Doc_Printf(doc, "%sSchubfläche A╬\\v,v╬r = %.2lf mm²\n", P, A_v);
    } else {
        // German annex: only the compressed flange counts, plastic, class 2,
        // with a width of at most 42 t_f,v epsilon.
        Matl_Rec m{};
        // The yield strength depends on the plate thickness, so it is taken for the haunch flange,
        // the only part that counts here.
        Matl_Copy_For_Thickness(&rec->material, &m, rec->t_f_v);
        if (lines)
            Doc_Printf(
                doc,
                "%sTragfähigkeit nur des Druckflanschs (NA-DE: ohne Steganteil, plastisch ê Q-Klasse 2)\n",
                P);
        const double eps = Xsect_Calc_Epsilon(m.f_y, m.E, nullptr);
        // For t_f,v = 15 mm and epsilon = 1 the limit is 630 mm, so a flange 280 mm wide counts in
        // full.
        const double b_max = 42.0 * rec->t_f_v * eps;
        const Nachweis_Condition_Rec within =
            Nachweis_Condition(rec->b_f_v, NACHWEIS_AT_MOST, b_max, NACHWEIS_TOLERANCE_HUNDREDTH);
        const bool ok = within.ok;
        // A flange that is too wide does not fail the calculation; it is just cut down to the
        // limit.
        const double b = ok ? rec->b_f_v : b_max;
        if (lines) {
            Doc_Printf(doc, "%sFlanschbreite der Voute b╬\\f,v╬r = %.1lf mm  %s  max b╬\\f,v╬r", P,
                       rec->b_f_v, within.relation);
            if (detail == 1)
                Doc_Printf(doc, " = %.1lf mm", b_max);
            else
                Doc_Printf(doc, " = 42%st╬\\f,v╬r%s¥ = %.1lf mm  (¥ = %.2lf)", X, X, b_max, eps);
            if (ok)
                Doc_Printf(doc, "  %s", Nachweis_Verdict(doc, true));
            else
                Doc_Printf(doc, "  ê  b╬\\f,v╬r = %.1lf mm", b);
            Doc_Printf(doc, "\n");
        }
        // Flange area times the distance between the flange centre lines. With h = 706.8 mm and
        // flanges of 13 and 15 mm the lever arm is 692.8 mm, and a flange of 280 x 15 mm gives
        // about 2910 cm³.
        W_pl = b * rec->t_f_v * (h - (rec->t_f_b + rec->t_f_v) / 2.0);
        // Class 2 makes the choice of c7.W further down take W_pl, whatever class was entered.
        // W_el and A_v stay zero in this branch, and V is cleared to match.
        k = 2;
        V = 0.0;
        if (full) {
            Doc_Printf(
                doc,
                "%sHöhe des Trägers einschließlich Voute h = h╬\\b╬r+h╬\\v╬r = %.1lf mm,  Flanschdicken "
                "t╬\\fo╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm\n",
                P, h, rec->t_f_b, rec->t_f_v);
            Doc_Printf(doc, "%sWiderstandsmoment%s", P, "");
            Doc_Printf(doc, " W╬\\pl,v╬r = b╬\\f,v╬r%st╬\\f,v╬r%s(h-t╬\\f╬r) = %.3lf cm·", X, X,
                       Unit_mm3_To_cm3(W_pl));
            Doc_Printf(doc, "\n");
        }
    }
    Comp7_Rec c7{};
    Comp7_Init(&c7);
    // In Comp20_Refresh a record with normed = 0 keeps its own factors; the same setting goes here
    // with a gamma_M0 handed over from the haunch record.
    c7.normed = 0;
    c7.gamma_M0 = rec->gamma_M0;
    c7.h = h;
    // The mean flange thickness gives h - t_f as the distance between the flange centre lines, the
    // same lever arm that W_pl uses under the German annex. Change both together.
    c7.t_f = (rec->t_f_b + rec->t_f_v) / 2.0;
    c7.V_Ed = V;
    c7.section_class = k;
    // Classes 1 and 2 use the plastic modulus, 3 and 4 the elastic one.
    c7.W = k <= 2 ? W_pl : W_el;
    c7.A_v = A_v;
    Matl_Copy(&rec->material, &c7.material);
    // The calculation runs only on input that has passed the component's own check.
    int failed = Comp7_Check(&c7, doc, 0, 0);
    if (!failed) failed = Comp7_Calc(&c7, doc, detail);
    if (!failed) {
        // The flange force follows the slope of the haunch, and only its part along the beam
        // counts: at 20°, 1000 kN becomes 939.7 kN. The stored value already includes the cosine,
        // so Comp20_Calc must not apply it again.
        rec->F_c_f = cos_a * c7.F_c_fb_Rd;
        if (lines)
            Doc_Printf(doc, "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos ║╬\\v╬r = %.2lf kN\n", P,
                       X, Unit_N_To_kN(rec->F_c_f));
    }
    // Reached after a failure too, so the indentation set above is taken back in either case.
    if (lines) Comp_Indent(-0.3);
    return failed ? 1 : 0;
}

// The haunch at the beam as component 2 on the beam web under the haunch
// flange, loaded over s_s = t_f,v / sin alpha_v; 0 when it was computed.
[[nodiscard]] int haunch_beam(Comp20_Rec *rec, FILE *doc, int detail, double sin_a, double cot_a)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    part_caption(doc, detail, "Anschluss Voute-Träger:", 2);
    const bool lines = doc && detail >= 1;
    if (lines) Comp_Indent(0.3);
    Comp2_Rec c2{};
    Comp2_Init(&c2);
    c2.normed = 0;
    c2.gamma_M0 = rec->gamma_M0;
    c2.gamma_M1 = rec->gamma_M1;
    c2.beta = 1.0;
    Matl_Copy(&rec->material, &c2.matl);
    c2.sigma_com_Ed = rec->sigma_com_Ed;
    c2.conn_kind = 0;
    // Cutting the sloping flange parallel to the beam flange lengthens it: 15 mm at 20° gives 15 /
    // 0.342 = 43.9 mm. An angle near zero would make this endless and gets 0 instead.
    c2.t_fb = sin_a > EPS ? rec->t_f_v / sin_a : 0.0;
    c2.a_b = 0.0;
    c2.from_profile = 1;
    if (rec->profile_flag) {
        (void)Xsect_Copy(&rec->profile, &c2.profile);
    } else {
        c2.profile = rolled_beam(rec);
        // Printed only for a beam built from single dimensions; a library profile is copied as it
        // stands.
        if (lines) Doc_Printf(doc, "%sSchubfläche A╬\\v,b╬r = %.2lf mm²\n", P, c2.profile.A_vz);
    }
    // The beam is of the haunch's steel.
    Matl_Copy(&rec->material, &c2.profile.matl);
    // The stiffener plate is copied whether or not it is switched on; has_stiffeners carries the
    // choice.
    c2.has_stiffeners = rec->stiffener_flag;
    Plate_Copy(&rec->stiffener, &c2.stiffener);
    c2.d_st = rec->L_v;
    c2.c_st = rec->c_st;
    // As with component 7, the calculation is skipped when the check fails, and F_c_w then stays
    // at the zero set by Comp20_Clear_Result.
    int failed = Comp2_Check(&c2, doc, 0, 0);
    if (!failed) failed = Comp2_Calc(&c2, doc, detail);
    if (!failed) {
        // Unlike F_c_f, this is stored without its angle factor. The cotangent is applied for the
        // printed line here and once more in Comp20_Calc, so anyone who reads F_c_w has to apply
        // it too.
        rec->F_c_w = c2.F_c_wc_Rd;
        if (lines)
            Doc_Printf(
                doc,
                "%sTragfähigkeit bezogen auf die Betrachtungsebene F╬\\c,w,Rd╬r%scot ║╬\\v╬r = %.2lf kN\n", P,
                X, Unit_N_To_kN(rec->F_c_w * cot_a));
    }
    if (lines) Comp_Indent(-0.3);
    return failed ? 1 : 0;
}

} // namespace

// Returns 0 when a resistance was found and 1 on failure. The local buckling check of the haunch
// flange comes first and ends the run if it fails; then the switched-on parts are computed and the
// smaller value is kept. After a failure F_c_v_Rd is 0, though F_c_f or F_c_w may hold the value
// of the part that did succeed.
int Comp20_Calc(Comp20_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    Comp20_Clear_Result(rec);
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const double a = rec->alpha_v * DEG;
    const double tan_a = std::tan(a), cos_a = std::cos(a), sin_a = std::sin(a);
    // At an angle of zero the tangent is zero as well; the cotangent is then set to 0 rather than
    // dividing by it.
    const double cot_a = std::fabs(tan_a) > 0.0 ? 1.0 / tan_a : 0.0;

    // The haunch flange must not buckle locally: class 3 at most as an outstand.
    Matl_Rec m{};
    Matl_Copy_For_Thickness(&rec->material, &m, rec->t_f_v);
    // Free width on one side of the web, less the web and the legs of both welds. For b_f,v = 280
    // mm, a_v = 5 mm and t_w,v = 8 mm it is (280 - 14.1 - 8) / 2 = 128.9 mm.
    const double c = (rec->b_f_v - 2.0 * SQRT2 * rec->a_v - rec->t_w_v) / 2.0;
    const int k =
        Xsect_Check_Element_Ct(XSECT_ELEMENT_OUTSTAND, c, rec->t_f_v, m.f_y, 0.0, rec->gamma_M0, nullptr, 0);
    // The lower bound matters too: a result below 1 is no valid class and counts as a failure.
    const bool class_ok = k >= 1 && k <= 3;
    const char *class_relation =
        Nachweis_Condition(k, NACHWEIS_AT_MOST, 3.0, NACHWEIS_TOLERANCE_NONE).relation;
    if (!class_ok) {
        const Nachweis_Rule_Rec rule{
            "Querschnittsklasse des Voutenflanschs", "%.0lf", nullptr, "%.0lf", nullptr, NACHWEIS_FAILS_RED};
        // Filed independently of doc, so the failure is recorded in a run without a report.
        Nachweis_Record_Rule(rule, k, class_relation, 3.0);
    }
    if (doc) {
        Doc_Printf(doc,
                   detail == 0 ? "%sQuerschnittsklasse des Voutenflanschs "
                               : "%sVoraussetzung: Voutenflansch nicht beulgefährdet:  ",
                   P);
        Doc_Printf(doc, "%d %s %d", k, class_relation, 3);
        Doc_Printf(doc, "  %s\n", Nachweis_Verdict(doc, class_ok));
    }
    if (!class_ok) return 1;

    // Both parts run even if the first one fails, so the report shows the problems of both before
    // the function gives up.
    int failed = 0;
    if (rec->haunch_column) failed |= haunch_column(rec, doc, detail, cos_a, tan_a);
    if (rec->haunch_beam) failed |= haunch_beam(rec, doc, detail, sin_a, cot_a);
    if (failed) return 1;

    // Used only for the printed formula, which needs min( , ) when two values compete.
    const bool both = rec->haunch_column && rec->haunch_beam;
    double R = 0.0;
    bool any = false;
    if (rec->haunch_column) {
        R = rec->F_c_f;
        any = true;
    }
    if (rec->haunch_beam) {
        // Turns the force across the beam into one along it. At 20° the cotangent is 2.747, so
        // F_c_w = 300 kN counts as 824.2 kN; against F_c_f = 900 kN the beam side governs.
        const double R_w = rec->F_c_w * cot_a;
        R = any ? std::min(R, R_w) : R_w;
        any = true;
    }
    rec->F_c_v_Rd = R;
    if (doc) {
        Doc_Printf(doc, "%s%sGesamttragfähigkeit╬r eines gevouteten Trägers mit Druckbeanspruchung\n", P,
                   detail >= 1 ? "╬H" : "");
        if (detail >= 1) Comp_Indent(0.3);
        Doc_Printf(doc, "%sF╬\\c,v,Rd╬r = ", P);
        if (both) Doc_Printf(doc, "min(");
        if (rec->haunch_column) Doc_Printf(doc, "F╬\\c,f,Rd╬r%scos ║╬\\v╬r", X);
        if (both) Doc_Printf(doc, ",");
        if (rec->haunch_beam) Doc_Printf(doc, "F╬\\c,w,Rd╬r%scot ║╬\\v╬r", X);
        if (both) Doc_Printf(doc, ")");
        Doc_Printf(doc, " = %.2lf kN\n", Unit_N_To_kN(R));
        if (detail >= 1) Comp_Indent(-0.3);
    }
    // With neither part switched on there is no resistance: F_c,v,Rd = 0 is
    // never a success.
    if (!any) return Comp_Apply_Closing_Rule(R, doc);
    return 0;
}

// Resets the three results and leaves the inputs alone, so it can be called before each new
// calculation.
void Comp20_Clear_Result(Comp20_Rec *rec)
{
    if (!rec) return;
    rec->F_c_f = rec->F_c_w = rec->F_c_v_Rd = 0.0;
}

// Empties the whole record first and then sets up material, stiffener and profile; the other way
// round the assignment would wipe what their own set-up had done. Both parts of the haunch still
// have to be switched on by the caller.
void Comp20_Init(Comp20_Rec *rec)
{
    if (!rec) return;
    *rec = Comp20_Rec{};
    // Lets Comp20_Refresh fill in the partial factors from the national annex; at 0 the entered
    // factors stay.
    rec->normed = 1;
    rec->dimension_rules = 1;
    Matl_Init(&rec->material);
    Plate_Init(&rec->stiffener);
    Xsect_Init(&rec->profile);
    rec->profile.source = XSECT_SOURCE_LIBRARY;
}

void Comp20_Refresh(Comp20_Rec *rec)
{
    // A record with its own factors passes through unchanged, so calling this after a change of
    // annex does not overwrite entered values.
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M1 = f.gamma[1];
}

// Fills the record with a complete example: both parts on and a haunch of 1200 mm at 20° under an
// HE 280 A. Anything the caller had entered is lost.
void Comp20_Set_Defaults(Comp20_Rec *rec)
{
    if (!rec) return;
    Comp20_Init(rec);
    Matl_Set_From_Grade(&rec->material);
    rec->section_class = 1;
    rec->haunch_beam = rec->haunch_column = 1;
    rec->t_f_v = 15.0;
    rec->t_w_v = 8.0;
    rec->b_f_v = 280.0;
    rec->alpha_v = 20.0;
    rec->L_v = 1200.0;
    rec->profile_flag = 1;
    (void)Xsect_Set_Default_HE280A(&rec->profile);
    // Needs the profile loaded just before. It brings the single beam dimensions into line with
    // it, which the dimension rules and the sketch read.
    take_profile(rec);
    // The material is completed for a plate thickness, so t_f_v has to be set by now.
    Matl_Complete(&rec->material, rec->t_f_v);
    rec->stiffener_flag = 0;
    rec->sigma_com_Ed = 0.0;
    // Takes effect because Comp20_Init has set normed to 1; without it the partial factors would
    // still be missing.
    Comp20_Refresh(rec);
}

// Returns 1 for unusable input and 0 otherwise; a null record gives 0, whereas Comp20_Calc returns
// 1 for it. This is more than a test, as it updates the beam dimensions, d_b, the material and the
// stiffener in the record.
int Comp20_Check(Comp20_Rec *rec, FILE *doc, int report_all, int msg)
{
    if (!rec) return 0;
    // Without a library profile only d_b is derived: h_b = 270, t_f_b = 13 and s_b = 24 mm give
    // 270 - 2 * 37 = 196 mm.
    if (rec->profile_flag)
        take_profile(rec);
    else
        rec->d_b = rec->h_b - 2.0 * (rec->t_f_b + rec->s_b);
    int failed = 0;
    // The material is checked only once the haunch dimensions make sense. A NaN fails each of
    // these comparisons and so ends in the else branch.
    if (rec->t_w_v >= 0.01 && rec->b_f_v >= 0.01 && rec->alpha_v >= -0.01) {
        if (Matl_Check(&rec->material, rec->t_f_v, doc, msg, "Voute: ")) failed = 1;
        Matl_Complete(&rec->material, rec->t_f_v);
    } else {
        failed = 1;
    }
    // Written as a negated comparison so that NaN is rejected too; t_w_b < 0.01 would let it
    // through.
    if (!(rec->t_w_b >= 0.01) || !(rec->b_f_b >= 0.01)) failed = 1;
    // The class is needed for the column part alone, and there only without the German annex,
    // which sets class 2 by itself.
    const bool bad_class = rec->section_class < 1 || rec->section_class > 4;
    if (!(rec->L_v >= 0.01) || !(rec->t_f_v >= 0.01) ||
        (rec->haunch_column && !NAD_Get_DE_Rules_Flag() && bad_class)) {
        // With the beam part off there is nothing more to examine. Otherwise the check goes on, so
        // that errors of the stiffener are still reported.
        if (!rec->haunch_beam) return 1;
        failed = 1;
    }
    if (rec->haunch_beam) {
        // A clear web depth this small means that flanges and corners use up the whole height of
        // the beam.
        if (!(rec->t_f_b >= 0.01) || !(rec->h_b >= 0.01) || !(rec->d_b >= 0.01)) {
            if (rec->stiffener_flag) {
                // The stiffener's own errors are reported too; the haunch fails either way.
                if (Plate_Check(&rec->stiffener, doc, msg, 0x61, "Trägersteifen: ")) failed = 1;
                Plate_Complete(&rec->stiffener);
            }
            return 1;
        }
        if (rec->stiffener_flag) {
            // The result is kept until the plate has been completed, so its derived values are
            // brought up to date even when the check fails.
            const int stiffener_failed = Plate_Check(&rec->stiffener, doc, msg, 0x61, "Trägersteifen: ");
            Plate_Complete(&rec->stiffener);
            if (stiffener_failed) return 1;
        }
    }
    // The dimension rules come last, so they compare only values that have passed the basic tests.
    if (failed) return 1;
    if (rec->dimension_rules && check_dimension_rules(rec, doc, report_all)) return 1;
    return 0;
}

// Copies the inputs and gives the target no results of its own. The profile is copied in a
// separate step, which needs both pointers.
void Comp20_Copy(const Comp20_Rec *src, Comp20_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp20_Init, Comp20_Clear_Result);
    if (!src || !dst) return;
    (void)Xsect_Copy(&src->profile, &dst->profile);
    // The copy gets the dimension rules switched on even if the source had them off.
    dst->dimension_rules = 1;
}

// Writes the inputs in the order in which Comp20_Read expects them; the two must change together,
// and a new field needs a higher data version. Results, d_b and the dimension_rules switch are not
// stored. Numbers keep six decimals. Any failed write returns 1.
int Comp20_Write(FILE *file, const Comp20_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP20_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf\n", rec->t_w_v, rec->t_f_v, rec->b_f_v, rec->alpha_v) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %d %lf %lf\n", rec->t_w_b, rec->t_f_b, rec->b_f_b, rec->section_class,
                rec->gamma_M0, rec->gamma_M1) < 0)
        return 1;
    if (Matl_Write(file, &rec->material)) return 1;
    // The two trailing zeros, like the one in the next line, are placeholders that keep the number
    // of fields; Comp20_Read skips over them.
    if (fprintf(file, " %d %lf %lf %lf %lf %lf\n", rec->haunch_column, rec->L_v, rec->a_v, rec->V_Ed_v, 0.0,
                0.0) < 0)
        return 1;
    if (fprintf(file, " %d %lf %lf %lf %lf %lf\n", rec->haunch_beam, rec->sigma_com_Ed, 0.0, rec->h_b,
                rec->c_st, rec->s_b) < 0)
        return 1;
    if (fprintf(file, " %d", rec->normed) < 0) return 1;
    if (fprintf(file, " %d\n", rec->stiffener_flag) < 0) return 1;
    if (Plate_Write(file, &rec->stiffener)) return 1;
    if (fprintf(file, " %d\n", rec->profile_flag) < 0) return 1;
    if (Xsect_Write(file, &rec->profile)) return 1;
    if (fprintf(file, " %d\n", 0) < 0) return 1;
    // Also catches an error that is marked on the stream although the single calls reported
    // success.
    return ferror(file) ? 1 : 0;
}

// Reads any accepted version, taking each later group of fields only from the version that brought
// it in. Fields an older file lacks keep the values they had, so the record should be initialised
// first. On failure it returns 1 and the fields read so far stay changed.
int Comp20_Read(FILE *file, Comp20_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP20_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // Such a file holds no data after its version, so this counts as success and leaves the record
    // untouched.
    if (version <= 0) return 0;
    // Takes up the placeholder fields; its value is not used.
    double zero = 0.0;
    int reserved = 0;
    if (Util_Read_Fields(file, &rec->t_w_v, &rec->t_f_v, &rec->b_f_v, &rec->alpha_v) != 4) return 1;
    if (Util_Read_Fields(file, &rec->t_w_b, &rec->t_f_b, &rec->b_f_b, &rec->section_class, &rec->gamma_M0) !=
        5)
        return 1;
    // Version 1 lines end with gamma_M0, so gamma_M1 is asked for separately.
    if (version >= 2 && Util_Read_Fields(file, &rec->gamma_M1) != 1) return 1;
    if (Matl_Read(file, &rec->material)) return 1;
    if (Util_Read_Fields(file, &rec->haunch_column, &rec->L_v, &rec->a_v, &rec->V_Ed_v, &zero, &zero) != 6)
        return 1;
    if (Util_Read_Fields(file, &rec->haunch_beam, &rec->sigma_com_Ed, &zero, &rec->h_b, &rec->c_st,
                         &rec->s_b) != 6)
        return 1;
    if (version >= 3 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    // From here the groups build on each other: a version 4 file has the stiffener but not yet the
    // profile, and gamma_M1 and normed were read above.
    if (version >= 4) {
        if (Util_Read_Fields(file, &rec->stiffener_flag) != 1) return 1;
        if (Plate_Read(file, &rec->stiffener)) return 1;
    }
    if (version >= 5) {
        if (Util_Read_Fields(file, &rec->profile_flag) != 1) return 1;
        if (Xsect_Read(file, &rec->profile)) return 1;
    }
    if (version >= 6 && Util_Read_Fields(file, &reserved) != 1) return 1;
    return 0;
}

// Prints the inputs without changing the record. Lines that matter to one part only appear when
// that part is switched on.
void Comp20_Report_Input(const Comp20_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Doc_Printf(doc, "%sMaterial:\n", P);
    Comp_Indent(0.3);
    Matl_Print(&rec->material, doc, 4, extra_info, "");
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sTräger:\n", P);
    Comp_Indent(0.3);
    if (rec->profile_flag) {
        // The record is constant here, so the print routine is given a local copy of the profile.
        Xsect_Rec profile{};
        (void)Xsect_Copy(&rec->profile, &profile);
        Xsect_Print(&profile, doc, 0, 0, 0);
    } else {
        Doc_Printf(doc, "%sHöhe h╬\\b╬r = %.1lf mm,  ", P, rec->h_b);
        Doc_Printf(doc, "Stegdicke t╬\\w,b╬r = %.1lf mm,  ", rec->t_w_b);
        Doc_Printf(doc, "Flanschdicke t╬\\f,b╬r = %.1lf mm,  ", rec->t_f_b);
        Doc_Printf(doc, "Flanschbreite b╬\\f,b╬r = %.1lf mm\n", rec->b_f_b);
        if (rec->haunch_beam) {
            Doc_Printf(doc, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\b╬r = %.1lf mm\n",
                       P, rec->s_b);
            // The depth is worked out again from the printed dimensions rather than read from d_b,
            // so it is right even before Comp20_Check has run.
            Doc_Printf(doc,
                       "%sSteghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - 2%s(t╬\\f,b╬r+s╬\\b╬r) = "
                       "%.1lf mm\n",
                       P, X, rec->h_b - 2.0 * (rec->t_f_b + rec->s_b));
        }
    }
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sVoute:\n", P);
    Comp_Indent(0.3);
    Doc_Printf(doc, "%sStegdicke t╬\\w,v╬r = %.1lf mm,  ", P, rec->t_w_v);
    Doc_Printf(doc, "Flanschdicke t╬\\f,v╬r = %.1lf mm,  ", rec->t_f_v);
    Doc_Printf(doc, "Flanschbreite b╬\\f,v╬r = %.1lf mm\n", rec->b_f_v);
    if (rec->a_v > EPS)
        Doc_Printf(doc, "%sDicke der Schweißnaht zwischen Voutenflansch und -steg a╬\\v╬r = %.1lf mm\n", P,
                   rec->a_v);
    const double a = rec->alpha_v * DEG;
    Doc_Printf(doc, "%sLänge L╬\\v╬r = %.1lf mm,  ", P, rec->L_v);
    Doc_Printf(doc, "Neigungswinkel ║╬\\v╬r = %.1lf°  ê  Höhe h╬\\v╬r = L╬\\v╬r%stan(║╬\\v╬r) = %.2lf mm\n",
               rec->alpha_v, X, rec->L_v * std::tan(a));
    // The same cut length that haunch_beam passes on as t_fb, with the same guard for a flat
    // angle.
    if (rec->haunch_beam) {
        const double s = std::sin(a);
        Doc_Printf(
            doc,
            "%sSchnittlänge des Voutenflanschs parallel zum Trägerflansch s╬\\s╬r = t╬\\f,v╬r/sin(║╬\\v╬r) = "
            "%.2lf mm\n",
            P, s > EPS ? rec->t_f_v / s : 0.0);
    }
    Comp_Indent(-0.3);
    if (rec->haunch_column) {
        Doc_Printf(doc, "%sAnschnitt Voute-Stütze:\n", P);
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sQuerschnittsklasse der Stütze %d ╬S(%s)\n", P, rec->section_class,
                   Comp7_Class_Description(rec->section_class));
        if (std::fabs(rec->V_Ed_v) > EPS)
            Doc_Printf(doc, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed,v╬r = %.2lf kN\n", P,
                       Unit_N_To_kN(rec->V_Ed_v));
        Comp_Indent(-0.3);
    }
    if (rec->haunch_beam && rec->stiffener_flag) {
        Doc_Printf(doc, "%sAnschnitt Voute-Träger:\n", P);
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sVerstärkung des Trägerstegs durch Stegsteifen:\n", P);
        Comp_Indent(0.3);
        Plate_Print_Dimensions(&rec->stiffener, doc, 0x61, extra_info, "st");
        if (rec->c_st > EPS)
            Doc_Printf(doc, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", P, rec->c_st);
        // Takes back both indentations of 0.3 in one step.
        Comp_Indent(-0.6);
    }
    // The line is left open, without a line break, for Comp_Print_Normed to continue.
    Doc_Printf(doc, "%sSicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf", P, rec->gamma_M0,
               rec->gamma_M1);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp20_Get_Sketch_Extents(const Comp20_Rec *rec, double *w1, double *w2, double *h)
{
    // Each output pointer may be null, so a caller can ask for one measure alone; draw_side asks
    // only for the width.
    if (!rec) return;
    // A strip of six flange thicknesses for the column, the haunch, and another six of beam beyond
    // its tip: 12 * 13 + 1200 = 1356 mm.
    if (w1) *w1 = 12.0 * rec->t_f_b + rec->L_v;
    if (w2) *w2 = std::max(rec->b_f_v, rec->b_f_b);
    // Six flange thicknesses before the beam and twelve beyond the haunch. Both views repeat this
    // sum for the end of the column, so a change here has to be made there too.
    if (h) *h = 18.0 * rec->t_f_b + rec->h_b + rec->L_v * std::tan(rec->alpha_v * DEG);
}

namespace {

// Fills the shape in its colour and then draws the outline over it with pen 0, all as one plot
// element. The outline comes second so the filling does not cover it.
void filled_polygon(int n, const double *xs, const double *ys, int colour, int filling)
{
    Plot_Begin_Element();
    Form_Select_Plot_Pen(colour);
    Plot_Set_Filling(filling);
    Plot_Fill_Polygon(n, xs, ys);
    Form_Select_Plot_Pen(0);
    Plot_Draw_Polyline(n, xs, ys);
    Plot_End_Element();
}

// Draws one cross section, with the stiffeners if a record is given. The haunch's T passes null,
// since the stiffeners belong to the beam web.
void draw_section(const Xsect_Rec *section, FILE *doc, double scale, double x, double y, int fill,
                  const Comp20_Rec *rec)
{
    // Mirrored about the reference height: the haunch's T hangs from its
    // flange toward the beam.
    Sketch_Xsect_Param_Rec param;
    Comp_Sketch_Section_Param(&param, section, scale, x, y, fill);
    param.flip_vertical = 1;
    if (rec && rec->haunch_beam && rec->stiffener_flag) {
        param.stiffeners = 1;
        param.stiffener = &rec->stiffener;
        param.stiffener_snipe = rec->c_st;
    }
    (void)Sketch_Draw_Xsect(&param, doc, 0, 0, 0);
}

// View 1: the haunch in side view between the column face and the beam.
void draw_side(const Comp20_Rec *rec, double s, double x0, double y0, double dx, double dy)
{
    // Spacing in the sketch follows the beam flange thickness, so the proportions hold for small
    // and large beams alike.
    const double t = rec->t_f_b, D = 6.0 * t, a = rec->alpha_v * DEG;
    const double h_v = rec->L_v * std::tan(a), sin_a = std::sin(a), cos_a = std::cos(a);
    // Lengths of the sloping flange where it is cut, along the beam by the sine and along the
    // column by the cosine. For 15 mm at 20° they are 43.9 and 16.0 mm.
    const double t_sin = sin_a > EPS ? rec->t_f_v / sin_a : 0.0,
                 t_cos = cos_a > EPS ? rec->t_f_v / cos_a : 0.0;
    double w1 = 0.0;
    Comp20_Get_Sketch_Extents(rec, &w1, nullptr, nullptr);
    // x0 is the middle of this view; x_L is its left edge and x_a the column face where beam and
    // haunch begin.
    const double x_L = x0 - w1 / 2.0, x_a = x_L + D, y_T = y0 + 18.0 * t + rec->h_b + h_v;
    Sketch_Draw_Rectangle(x_L, y0, x_a, y_T, 5, 26, -1, 0);
    Comp_Sketch_Edge(x_a, y0, x_a, y_T);
    Comp_Sketch_Edge(x_a - 0.3 * D, y0, x_a - 0.3 * D, y_T);
    // y grows from the beam toward the haunch: y_1 and y_2 are the outer faces of the beam
    // flanges, and the haunch starts at y_2. x_b falls on the right edge of the view.
    const double y_1 = y0 + D, y_2 = y_1 + rec->h_b, x_b = x_a + D + rec->L_v;
    Comp_Sketch_Style_Rect(x_a, y_1, x_b, y_1 + t, 7);
    Comp_Sketch_Edge(x_a, y_1, x_b, y_1);
    Sketch_Draw_Rectangle(x_a, y_1 + t, x_b, y_2 - t, 5, 43, -1, 0);
    Comp_Sketch_Edge(x_a, y_1 + t, x_b, y_1 + t);
    Comp_Sketch_Style_Rect(x_a, y_2 - t, x_b, y_2, 7);
    Comp_Sketch_Edge(x_a, y_2 - t, x_b, y_2 - t);
    Comp_Sketch_Edge(x_a, y_2, x_b, y_2);
    // The dashed lines mark where the corners at the web end, which is of interest only for the
    // beam part.
    if (rec->haunch_beam) {
        Comp_Sketch_Dashed_Begin();
        Form_Plot_Line(x_a, y_2 - t - rec->s_b, x_b, y_2 - t - rec->s_b, sketch_style_tab[7].colour, 1);
        Form_Plot_Line(x_a, y_1 + t + rec->s_b, x_b, y_1 + t + rec->s_b, sketch_style_tab[7].colour, 1);
        Comp_Sketch_Dashed_End();
    }
    Comp_Sketch_Edge(x_a, y_1, x_a, y_2);
    if (rec->haunch_beam && rec->stiffener_flag) {
        // Centres the stiffener on the cut length of the haunch flange, where the force enters the
        // beam web.
        const double t_st = rec->stiffener.t, x_s = x_a + rec->L_v - t_sin / 2.0;
        double l = rec->h_b - 2.0 * t;
        // A length of at least 0.1 mm shortens the stiffener, measured from the flange at the
        // haunch; otherwise it spans the clear height between the flanges.
        if (rec->stiffener.l >= 0.1) l = std::min(l, rec->stiffener.l);
        const Comp_Sketch_Style &st = sketch_style_tab[6];
        Sketch_Draw_Rectangle(x_s - t_st / 2.0, y_2 - t - l, x_s + t_st / 2.0, y_2 - t, st.colour, st.filling,
                              1, 2);
    }
    // The haunch web is the triangle between column face, beam flange and the inner face of the
    // haunch flange, so it ends t_cos and t_sin short of the outer corners.
    const double web_x[3] = {x_a, x_a, x_a + rec->L_v - t_sin};
    const double web_y[3] = {y_2, y_2 + h_v - t_cos, y_2};
    filled_polygon(3, web_x, web_y, 15, 26);
    const double fl_x[4] = {x_a, x_a, x_a + rec->L_v, x_a + rec->L_v - t_sin};
    const double fl_y[4] = {y_2 + h_v - t_cos, y_2 + h_v, y_2, y_2};
    filled_polygon(4, fl_x, fl_y, 16, 43);
    const double x_d = x0 + w1 / 2.0 + dx * s;
    Comp_Sketch_Dimension(x_d, y_2, x_d, y_2 + h_v, 2);
    Comp_Sketch_Dimension(x_d, y_2 - t, x_d, y_2, rec->haunch_beam ? 0 : -2);
    if (rec->haunch_beam)
        Comp_Sketch_Dimension(x_d, y_2 - t - rec->s_b - rec->d_b, x_d, y_2 - t - rec->s_b, -2);
    // Middle of the outer flange face. Going back by t_f_v times sine and cosine runs square to
    // the slope, so the dimension line is exactly t_f_v long.
    const double x_m = x_a + rec->L_v / 2.0, y_m = y_2 + h_v - rec->L_v / 2.0 * std::tan(a);
    Comp_Sketch_Dimension(x_m, y_m, x_m - rec->t_f_v * sin_a, y_m - rec->t_f_v * cos_a, -2);
    Comp_Sketch_Dimension(x_a + rec->L_v, y_T + dy * s, x_a, y_T + dy * s, -2);
    if (rec->haunch_beam) Comp_Sketch_Dimension(x_a + rec->L_v, y_2, x_a + rec->L_v - t_sin, y_2, 2);
    Plot_Begin_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 7);
    // Half the angle places the number on the bisector of the web's tip, between the beam and the
    // sloping flange.
    Plot_Printf(x_a + rec->L_v - t_sin - 0.8 * s, y_2 + 0.8 * s * std::tan(a / 2.0), 4, 1, "%.0lf°",
                rec->alpha_v);
    Plot_End_Element();
    // The arrows are at least as long as the column strip is wide, so they stay visible at small
    // scales.
    const double r = std::max(0.6 * s, D);
    Comp_Sketch_Arrows_Begin();
    if (rec->haunch_column) {
        // Two opposed arrows meet at the middle of the flange's cut at the column; the beam part
        // does the same with vertical arrows on its cut length.
        const double y = y_2 + h_v - t_cos / 2.0;
        Plot_Draw_Arrow_Horizontal(x_a, y, r, "");
        Plot_Draw_Arrow_Horizontal(x_a + 2.0 * rec->t_f_v, y, -r, "Fcf");
    }
    if (rec->haunch_beam) {
        const double x = x_a + rec->L_v - t_sin / 2.0;
        Plot_Draw_Arrow_Vertical(x, y_2 - t, r, "");
        Plot_Draw_Arrow_Vertical(x, y_2 + rec->t_f_v, -r, "Fcw");
    }
    Comp_Sketch_Arrows_End();
}

// View 2: the cross sections of beam and haunch seen along the beam.
void draw_sections(const Comp20_Rec *rec, FILE *doc, double s, double x0, double y0, double dx, double dy)
{
    // Unlike in draw_side, x0 is the right edge of this view; the sections are centred on x_c,
    // half the larger flange width to its left.
    const double t = rec->t_f_b, D = 6.0 * t, a = rec->alpha_v * DEG;
    const double h_v = rec->L_v * std::tan(a), cos_a = std::cos(a);
    const double B = std::max(rec->b_f_v, rec->b_f_b), x_c = x0 - B / 2.0;
    const double top = y0 + 18.0 * t + rec->h_b + h_v;
    Sketch_Draw_Rectangle(x_c - B / 2.0, y0, x0, top, 5, 26, -1, 0);
    // Drawn from the single dimensions even for a library profile, so those must have been taken
    // over from it before.
    const Xsect_Rec beam = rolled_beam(rec);
    draw_section(&beam, doc, s, x_c, y0 + D, sketch_style_tab[7].colour, rec);
    Form_Plot_Line(x_c - rec->t_w_b / 2.0, y0, x_c + rec->t_w_b / 2.0, y0, 1, 1);
    Comp_Sketch_Dimension(x_c + rec->b_f_b / 2.0, y0 - dy * s, x_c - rec->b_f_b / 2.0, y0 - dy * s, -2);
    Comp_Sketch_Dimension(x0 + dx * s, y0 + D, x0 + dx * s, y0 + D + rec->h_b, -2);
    const double y_w = y0 + D + rec->h_b / 2.0;
    Comp_Sketch_Dimension(x_c + rec->t_w_b / 2.0, y_w, x_c - rec->t_w_b / 2.0, y_w, -2);
    // The haunch without the beam, cut at the column face where its height is h_v. Its flange is
    // entered as the upper one because draw_section turns the section over.
    Xsect_Rec tee{};
    Xsect_Init(&tee);
    tee.source = XSECT_SOURCE_PARAM;
    tee.type = XSECT_T;
    tee.rolled = 0;
    tee.h = h_v;
    tee.t_w = rec->t_w_v;
    tee.b_fo = rec->b_f_v;
    // A vertical cut through the sloping flange is thicker than the plate: 15 mm at 20° shows as
    // 16.0 mm.
    tee.t_fo = cos_a > EPS ? rec->t_f_v / cos_a : rec->t_f_v;
    tee.a_o = rec->a_v;
    Xsect_Complete_Values(&tee);
    const double y_h = y0 + D + rec->h_b;
    draw_section(&tee, doc, s, x_c, y_h + h_v, 16, nullptr);
    // These two welds join the haunch web to the beam flange and are drawn with the leg of a_v,
    // the throat at the haunch flange.
    const double leg = rec->a_v * SQRT2;
    Sketch_Draw_Weld_Triangle(x_c - rec->t_w_v / 2.0, y_h, leg, 2, sketch_style_tab[3].colour, 1, 0);
    Sketch_Draw_Weld_Triangle(x_c + rec->t_w_v / 2.0, y_h, leg, 3, sketch_style_tab[3].colour, 1, 0);
    Comp_Sketch_Dimension(x_c + rec->b_f_v / 2.0, top + dy * s, x_c - rec->b_f_v / 2.0, top + dy * s, -2);
    const double y_v = y_h + h_v / 2.0;
    Comp_Sketch_Dimension(x_c + rec->t_w_v / 2.0, y_v, x_c - rec->t_w_v / 2.0, y_v, -2);
}

} // namespace

// Draws view 1, the side view, or view 2, the cross sections; any other number draws nothing. The
// common sketch set-up runs before either. x0 is the middle of view 1 but the right edge of view
// 2, and the dimension offsets are multiplied by the scale.
void Comp20_Draw_Sketch(const Comp20_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view == 1) draw_side(rec, scale, x0, y0, dim_dx, dim_dy);
    if (view == 2) draw_sections(rec, doc, scale, x0, y0, dim_dx, dim_dy);
}
