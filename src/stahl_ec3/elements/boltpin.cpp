// Pin connections: eye bar geometry, pin resistances and combinations.
#include "stahl_ec3/elements/boltpin.h"

#include <algorithm>
#include <cmath>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/boltstd.h"

namespace {

// Short name for the multiplication sign that the printed formulas insert through %s.
const char *X(void) { return doc_times_sign; }
// The colon after a label appears only from detail level 2 on; at level 1 the label runs straight
// into the formula.
const char *Sep(int level) { return level >= 2 ? ": " : ""; }

// The force of the eye bars loads pin and plates whatever its sign.
double Pin_Force(const Bolt_Conn_Rec *c) { return std::fabs(c->f_v_ed); }
double Pin_Force_Ser(const Bolt_Conn_Rec *c) { return std::fabs(c->f_v_ed_ser); }

// One requirement line "<what> = <value> mm  <sign>  <limit_name> = <limit> mm"
// and the verdict of the condition of value against limit (its relation and
// tolerance), decided once by the kit, which files it where it does not
// hold. With snap, a value within the tolerance of its limit is shown as the
// limit.
bool Requirement(FILE *out, const char *what, double value, int relation, const char *limit_name,
                 double limit, double tolerance, bool snap = false)
{
    // The rule carries names and number formats for the kit; its formats match those of the line
    // printed below, so a filed failure reads like the listing.
    const Nachweis_Rule_Rec rule{what, "%.1lf mm", limit_name, "%.1lf mm", nullptr, NACHWEIS_FAILS_RED};
    // Evaluated before the test of the stream, so the verdict and the filing do not depend on
    // whether anything is printed.
    const Nachweis_Condition_Rec c = Nachweis_Rule_Condition(rule, value, relation, limit, tolerance);
    // Without this, rounding could make a passing line look wrong: 48.049 against a minimum of
    // 48.051 would print as 48.0 against 48.1. With snap both show 48.1.
    const double shown = snap && c.side == 0 ? limit : value;
    if (out)
        Doc_Printf(out, "%s%s = %.1lf mm  %s  %s = %.1lf mm  %s\n", doc_message_prefix, what, shown,
                   c.relation, limit_name, limit, Nachweis_Verdict(out, c.ok));
    return c.ok;
}

// A distance against its minimum (EN 1993-1-8 Table 3.9): within 0.01 mm of
// the minimum it counts as the minimum, is shown as it and keeps the rule.
bool Distance(FILE *out, const char *what, double value, const char *min_name, double min)
{
    return Requirement(out, what, value, NACHWEIS_AT_LEAST, min_name, min, NACHWEIS_TOLERANCE_HUNDREDTH,
                       true);
}

// Returns true only if every requirement of eye bar k holds. Option 1 (A) derives the edge
// distances from thickness and bore and returns early; otherwise the given geometry is checked
// (B). The results are joined with &=, which does not short-circuit, so each requirement is
// evaluated and printed even after one has failed.
bool Eye_Bar_Geometry(Bolt_Conn_Rec *c, FILE *out, int level, int k, bool eye_bar_1_verified)
{
    const Plate_Rec &p = k == 2 ? c->plate2 : c->plate1;
    // Eye bar 2 consists of two outer plates that share the force: with 100 kN in the connection,
    // bar 1 is checked with 100 kN and one plate of bar 2 with 50 kN.
    const double force = k == 2 ? 0.5 * Pin_Force(c) : Pin_Force(c);
    const double t = p.t, f_y = p.material.f_y;
    const double g0 = c->gamma ? c->gamma->gamma_M0 : 0.0;
    const double d0 = c->bolt.bore_diameter;
    bool ok = true;

    if (c->pin_geometry_option == 1) {
        // The test keeps a thickness or yield strength of zero out of the divisor. Example: 100000
        // N, factor 1.0, t = 20 mm and f_y = 235 N/mm² give 100000 / 9400 = 10.6 mm; with a 30 mm
        // bore c_min is 20.6 mm and a_min 30.6 mm.
        const double base = (t > 0.001 && f_y > 0.001) ? force * g0 / (2.0 * t * f_y) : 0.0;
        const double c_min = base + d0 / 3.0;
        const double a_min = c_min + d0 / 3.0;
        if (level >= 2)
            Doc_Printf(out,
                       k == 2 ? "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                "F╬\\Ed╬r/2 = %.1lf kN\n"
                              : "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                                "F╬\\Ed╬r = %.2lf kN\n",
                       doc_message_prefix, t, d0, Unit_N_To_kN(force));
        if (level >= 1)
            Doc_Printf(out,
                       "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = "
                       "(F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + 2/3%sd╬\\0╬r = %.1lf mm\n",
                       doc_message_prefix, X(), X(), X(), X(), a_min);
        // e1 runs from the hole centre to the plate edge, while the requirement counts from the
        // edge of the hole, so half the bore is taken off: 50 - 15 = 35 mm for a 30 mm bore. The
        // same holds for e2 below.
        const double a = c->e1 - 0.5 * d0;
        ok &= Requirement(out, "a = e╬\\1╬r-0.5╬/.╬rd╬\\0╬r", a, NACHWEIS_AT_LEAST, "a╬\\min╬r", a_min,
                          NACHWEIS_TOLERANCE_FINE);
        if (level >= 1)
            Doc_Printf(out,
                       "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = "
                       "(F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n",
                       doc_message_prefix, X(), X(), X(), c_min);
        const double cc = c->e2 - 0.5 * d0;
        ok &= Requirement(out, "c = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r", cc, NACHWEIS_AT_LEAST, "c╬\\min╬r", c_min,
                          NACHWEIS_TOLERANCE_FINE);
        return ok;
    }

    // Option B: the geometry is given.
    const double t_min = f_y > 0.001 ? 0.7 * std::sqrt(std::max(force * g0 / f_y, 0.0)) : 0.0;
    // Each outer plate of eye bar 2 is an eye bar of its own: d0 <= 2.5 t2, as
    // its thickness is checked with its own share F_Ed/2.
    const double d0_max = 2.5 * t;
    if (level >= 2)
        Doc_Printf(out,
                   k == 2 ? "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n"
                          : "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n",
                   doc_message_prefix, Unit_N_To_kN(force));
    // With 100000 N, factor 1.0 and f_y = 235 N/mm², the minimum is 0.7 times the root of 425.5,
    // or 14.4 mm. The larger of zero and the quotient is taken before the root, so its argument is
    // not negative.
    if (level >= 1)
        Doc_Printf(out,
                   "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n",
                   doc_message_prefix, X(), X(), t_min);
    ok &= Requirement(out, "t", t, NACHWEIS_AT_LEAST, "t╬\\min╬r", t_min, NACHWEIS_TOLERANCE_FINE);
    if (level >= 1)
        Doc_Printf(out, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n", doc_message_prefix,
                   X(), d0_max);
    ok &= Requirement(out, "d╬\\0╬r", d0, NACHWEIS_AT_MOST, "d╬\\0,max╬r", d0_max, NACHWEIS_TOLERANCE_FINE);

    // The distances below depend only on e1, e2 and the bore, which both eye bars share, so a
    // second run would repeat the same lines. The flag says that bar 1 is being checked, not that
    // it passed; a failure there is already in the result of the caller.
    if (k == 2 && eye_bar_1_verified) {
        Doc_Printf(out, "%sKontrolle der Abstände s. Augenstab 1\n", doc_message_prefix);
        return ok;
    }
    // For a 30 mm bore the minima are e1 = 48, c = 22.5, e1 - e2 = 9 and e2 = 37.5 mm. The
    // difference needs its own test: e1 = 48 and e2 = 40 meet the other three, but their
    // difference of 8 mm fails.
    const double min_e1 = 1.6 * d0, min_c = 0.75 * d0, min_diff = 0.3 * d0, min_e2 = 1.25 * d0;
    if (level >= 1) {
        Doc_Printf(out, "%sMinimale Abstände:\n", doc_message_prefix);
        Doc_Printf(out, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, ", doc_message_prefix, X(), min_e1);
        Doc_Printf(out, "min c = 0.75%sd╬\\0╬r = %.1lf mm, ", X(), min_c);
        Doc_Printf(out, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, ", doc_message_prefix, X(),
                   min_diff);
        Doc_Printf(out, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n", X(), X(), min_e2);
    }
    ok &= Distance(out, "e╬\\1╬r", c->e1, "min e╬\\1╬r", min_e1);
    // As c is e2 less half the bore, this limit of 0.75 d0 states the same condition as 1.25 d0
    // for e2; both are shown because both dimensions are in use.
    ok &= Distance(out, "c = e╬\\2╬r-d╬\\0╬r/2", c->e2 - d0 / 2.0, "min c", min_c);
    ok &= Distance(out, "e╬\\1╬r-e╬\\2╬r", c->e1 - c->e2, "min (e╬\\1╬r-e╬\\2╬r)", min_diff);
    ok &= Distance(out, "e╬\\2╬r", c->e2, "min e╬\\2╬r", min_e2);
    return ok;
}

// Opens an indent that Section_End takes back. Both must be called with the same stream and level,
// and a return between them would leave the indent shifted, since nothing restores it
// automatically.
void Section_Heading(FILE *out, int level, const char *text)
{
    if (!out) return;
    Doc_Printf(out, "%s╬H%s\n", doc_message_prefix, text);
    if (level >= 2) Bolt_Std_Indent(0.3);
}

void Section_End(FILE *out, int level)
{
    if (out && level >= 2) Bolt_Std_Indent(-0.3);
}

// The factor 0.001 turns the forces of the record from N into kN for display. The effect is shown
// with one decimal, the resistance with two.
Bolt_Std_Check Kn(const char *e_name, const char *r_name, int bits)
{
    return Bolt_Std_Check{e_name, r_name, "%.1lf kN", "%.2lf kN", 0.001, bits};
}

// Bearing of one eye bar on the pin, with the serviceability checks of a replaceable pin.
void Eye_Bar_Bearing(Bolt_Conn_Rec *c, FILE *out, int level, int k)
{
    // Eye bar 2 is checked per outer plate, with half the force and its own plate and result
    // fields.
    const bool half = k == 2;
    const double e = half ? 0.5 * Pin_Force(c) : Pin_Force(c);
    const double e_ser = half ? 0.5 * Pin_Force_Ser(c) : Pin_Force_Ser(c);
    const Plate_Rec &p = half ? c->plate2 : c->plate1;

    // Must run before the result line, which reads the resistance of eye bar k from the record
    // after this call.
    bool err = Bolt_Calc_Bearing(c, out, level, k) != 0;
    Bolt_Std_Result(c, out, level,
                    Kn(half ? "F╬\\b,Ed╬r = F╬\\Ed╬r/2" : "F╬\\b,Ed╬r = F╬\\Ed╬r", "F╬\\b,Rd╬r", 0x101), e,
                    half ? c->f_b_rd_2 : c->f_b_rd_1, err);
    // The serviceability bearing and the contact stress concern only a pin that is meant to be
    // taken out again.
    if (!c->bolt.pin_replaceable) return;

    err = Pin_Calc_Bearing_Ser(c, out, level, k) != 0;
    Bolt_Std_Result(c, out, level,
                    Kn(half ? "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2" : "F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r",
                       "F╬\\b,Rd,ser╬r", 0x101),
                    e_ser, half ? c->f_b_rd_ser_2 : c->f_b_rd_ser_1, err);

    // Stays zero without loads, so the line at the end then shows only the resistance against no
    // stress.
    double sigma = 0.0;
    if (c->with_loads) {
        // A stress that cannot be computed is an error of the check.
        const bool failed = Pin_Calc_Bearing_Stress(c, out, level, k) != 0;
        // Read only after the calculation, which leaves the stress of eye bar k in the record.
        sigma = half ? c->sigma_h_ed_2 : c->sigma_h_ed_1;
        if (failed) {
            Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "╬HFehler╬r: ╠╬\\h,Ed╬r < 0");
            // Set directly because the result line below is told only about errors of the
            // resistance, not of the stress.
            c->result_flags |= 0x101;
        }
    }
    // The weaker of the two materials in contact governs: with 235 and 355 N/mm² and a factor of
    // 1.0 the permitted stress is 2.5 x 235 = 587.5 N/mm².
    const double f_y = std::min(c->bolt.material.f_y, p.material.f_y);
    const double g = c->gamma ? c->gamma->gamma_M6_ser : 0.0;
    // A missing or zero partial factor gives a resistance of zero instead of a division by zero.
    const double f_h = g > 0.001 ? 2.5 * f_y / g : 0.0;
    (half ? c->f_h_rd_2 : c->f_h_rd_1) = f_h;
    if (level >= 1) {
        Doc_Printf(out,
                   "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²",
                   doc_message_prefix, Sep(level), X(), f_h);
        if (level >= 2) Doc_Printf(out, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
        Doc_Printf(out, "\n");
    }
    // The factor is 1.0 because stress and strength are already in N/mm², the unit shown.
    Bolt_Std_Result(c, out, level,
                    Bolt_Std_Check{"╠╬\\h,Ed╬r", "f╬\\h,Rd╬r", "%.1lf N/mm²", "%.2lf N/mm²", 1.0, 0x101},
                    sigma, f_h, f_h < -0.001);
}

// Moments are held in N·m, so 0.001 brings them to kNm; an extra decimal compared with forces
// keeps small pin moments readable.
Bolt_Std_Check Knm(const char *e_name, const char *r_name)
{
    return Bolt_Std_Check{e_name, r_name, "%.2lf kNm", "%.3lf kNm", 0.001, 0x81};
}

// 1. Shear: f is the share of the force that one shear plane takes.
void Pin_Shear(Bolt_Conn_Rec *c, FILE *out, int level, double f)
{
    // Changes only the printed name of the force. The share itself comes in as f, so the caller
    // has to choose it by the same option: 1.0 for a bolt, 0.5 for a pin.
    const bool is_bolt = c->options & BOLT_CONN_PIN_IS_BOLT;
    Section_Heading(out, level, "Abscheren");
    // Leaves f_v_rd in the record, which is read here and again as the divisor in both
    // combinations.
    const bool err = Bolt_Calc_Shear(c, out, level) != 0;
    Bolt_Std_Result(c, out, level,
                    Kn(is_bolt ? "F╬\\v,Ed╬r = F╬\\Ed╬r" : "F╬\\v,Ed╬r = F╬\\Ed╬r/2", "F╬\\v,Rd╬r", 0x3),
                    f * Pin_Force(c), c->f_v_rd, err);
    Section_End(out, level);
}

// 2. Bearing of the eye bars.
void Pin_Bearings(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const bool bar1 = !(c->options & BOLT_CONN_NO_PLATE1);
    const bool bar2 = !(c->options & BOLT_CONN_NO_PLATE2);
    // Returns before the heading, so that no empty section appears when both eye bars are
    // excluded.
    if (!bar1 && !bar2) return;
    Section_Heading(out, level, "Lochleibung");
    // At low detail a single eye bar needs no subheading; with two bars the lines could not be
    // told apart without one.
    const bool headings = level >= 2 || (bar1 && bar2);
    for (int k = 1; k <= 2; k++) {
        if (!(k == 1 ? bar1 : bar2)) continue;
        if (headings)
            Doc_Printf(out, k == 1 ? "%s╬_Augenstab 1 und Bolzen\n" : "%s╬_Augenstab 2 und Bolzen╬r\n",
                       doc_message_prefix);
        if (out && level >= 2) Bolt_Std_Indent(0.3);
        // Eye_Bar_Bearing may return early for a pin that is not replaceable; the indent is opened
        // and closed out here, so it stays balanced.
        Eye_Bar_Bearing(c, out, level, k);
        if (out && level >= 2) Bolt_Std_Indent(-0.3);
    }
    Section_End(out, level);
}

// The section moduli of the pin and the material it bends with.
struct Pin_Bending_Rec {
    bool is_bolt, hv; // a bolt of class 10.9 (HV) bends elastically
    double lever;     // (t1 + 4 gap + 2 t2) / 8
    // False when the moments are given, when there are no loads or when the lever is practically
    // zero; the moments in the record then stay as they are.
    bool compute_moments;
    double w_el, w_pl, f_yp;
};

// Gathers what the moment and resistance steps have in common, so the ultimate and serviceability
// checks work with the same lever and section values. It reads the record and changes nothing in
// it.
Pin_Bending_Rec Pin_Bending_Values(const Bolt_Conn_Rec *c)
{
    const Bolt_Rec &b = c->bolt;
    Pin_Bending_Rec w{};
    w.is_bolt = c->options & BOLT_CONN_PIN_IS_BOLT;
    w.hv = w.is_bolt && b.eff_class_index == 6;
    // With t1 = 20, a gap of 2 and t2 = 12 mm the lever is (20 + 8 + 24) / 8 = 6.5 mm. The gap
    // counts fourfold, so a small clearance raises the moment noticeably.
    w.lever = (c->plate1.t + 4.0 * c->pin_gap + 2.0 * c->plate2.t) / 8.0;
    w.compute_moments = c->with_loads && !(c->options & BOLT_CONN_PIN_MOMENTS_GIVEN) && w.lever > 0.001;
    const double d = b.pin_diameter;
    // For d = 30 mm this gives 2650.7 mm³. The plastic modulus below multiplies it by 16 / (3 pi),
    // which comes to d³/6 = 4500 mm³.
    w.w_el = M_PI * d * d * d / 32.0;
    w.w_pl = w.w_el * 16.0 / (3.0 * M_PI);
    w.f_yp = b.material.f_y;
    return w;
}

// The bending moment of the pin from the force, in N·m; `ser` of the serviceability state.
void Pin_Moment(Bolt_Conn_Rec *c, const Pin_Bending_Rec &w, FILE *out, int level, bool ser)
{
    // Leaves m_ed and m_ed_ser untouched, so given moments pass unchanged into the checks.
    if (!w.compute_moments) return;
    if (ser) {
        // Force in N times lever in mm is N·mm; the factor 0.001 makes it the N·m of the record.
        // Only the serviceability field is written in this branch.
        c->m_ed_ser = Pin_Force_Ser(c) * w.lever * 0.001;
        if (level >= 1)
            Doc_Printf(out,
                       "%sBiegemoment im GZG%s M╬\\Ed,ser╬r = F╬\\Ed,ser╬r %s "
                       "(t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm\n",
                       doc_message_prefix, Sep(level), X(), X(), X(), Unit_Nm_To_kNm(c->m_ed_ser));
        return;
    }
    // A force of 100000 N on a lever of 6.5 mm gives 650 N·m, printed as 0.65 kNm.
    c->m_ed = Pin_Force(c) * w.lever * 0.001;
    if (level >= 1) {
        Doc_Printf(out, "%sBiegemoment%s M╬\\Ed╬r = F╬\\Ed╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
                   doc_message_prefix, Sep(level), X(), X(), X(), Unit_Nm_To_kNm(c->m_ed));
        if (level >= 2)
            Doc_Printf(out, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm", c->plate1.t,
                       c->plate2.t, c->pin_gap);
        Doc_Printf(out, "\n");
    }
}

// The bending resistance M_Rd: 1.5 f_yp W_el / gamma_M0 of a pin, 0.9 f_yp
// W_pl (W_el for HV) / gamma_M0 of a bolt.
void Pin_Bending_Resistance(Bolt_Conn_Rec *c, const Pin_Bending_Rec &w, FILE *out, int level)
{
    const double g0 = c->gamma ? c->gamma->gamma_M0 : 0.0;
    double m_rd;
    // For a 30 mm pin with f_yp = 235 N/mm² and a factor of 1.0 this is 1.5 x 235 x 2650.7 =
    // 934379 N·mm, stored as 934.4 N·m. A missing partial factor gives zero, which later keeps the
    // combination with shear from dividing by it.
    if (!w.is_bolt)
        m_rd = g0 > 0.001 ? 1.5 * w.f_yp * w.w_el / g0 : 0.0;
    else
        m_rd = g0 > 0.001 ? 0.9 * w.f_yp * (w.hv ? w.w_el : w.w_pl) / g0 : 0.0;
    c->m_rd = m_rd * 0.001;
    const char *P = doc_message_prefix;
    if (level >= 2) {
        if (w.hv)
            Doc_Printf(out,
                       "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem "
                       "elastischen Widerstandsmoment berechnet.\n",
                       P);
        Doc_Printf(out, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·", P,
                   w.is_bolt ? "der Schraube" : "des Bolzens", ": ", X(), Unit_mm3_To_cm3(w.w_el));
        if (w.is_bolt && !w.hv)
            Doc_Printf(out, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·\n", X(), X(),
                       Unit_mm3_To_cm3(w.w_pl));
        Doc_Printf(out, "\n");
    }
    if (level >= 1) {
        // The coefficient and the index of the modulus must follow the same cases as the
        // calculation above: "pl" appears only for a bolt that is not HV.
        Doc_Printf(out, "%sBiegewiderstand%s M╬\\Rd╬r = (%s%sf╬\\yp╬r%sW╬\\%s╬r) / └╬\\M0╬r", P, Sep(level),
                   w.is_bolt ? "0.9" : "1.5", X(), X(), w.is_bolt && !w.hv ? "pl" : "el");
        Doc_Printf(out, " = %.3lf kNm", Unit_Nm_To_kNm(c->m_rd));
        if (level >= 2) Doc_Printf(out, ",  f╬\\yp╬r = %.1lf N/mm²", w.f_yp);
        Doc_Printf(out, "\n");
    }
}

// The serviceability bending resistance of a replaceable pin, 0.8 f_yp W_el / gamma_M6,ser.
void Pin_Bending_Resistance_Ser(Bolt_Conn_Rec *c, const Pin_Bending_Rec &w, FILE *out, int level)
{
    const double g6 = c->gamma ? c->gamma->gamma_M6_ser : 0.0;
    // Uses the elastic modulus in every case, as the pin must not deform for good if it is to be
    // taken out. The 30 mm pin with 235 N/mm² and a factor of 1.0 reaches 0.8 x 235 x 2650.7 N·mm,
    // about 498.3 N·m.
    c->m_rd_ser = (g6 > 0.001 ? 0.8 * w.f_yp * w.w_el / g6 : 0.0) * 0.001;
    const char *P = doc_message_prefix;
    if (level >= 2)
        Doc_Printf(out, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n", P, ": ", X(),
                   Unit_mm3_To_cm3(w.w_el));
    if (level >= 1) {
        Doc_Printf(out,
                   "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = "
                   "%.3lf kNm",
                   P, Sep(level), X(), X(), Unit_Nm_To_kNm(c->m_rd_ser));
        if (level >= 2) Doc_Printf(out, ",  f╬\\yp╬r = %.1lf N/mm²", w.f_yp);
        Doc_Printf(out, "\n");
    }
}

// 3. Bending of the pin; the record holds moments in N·m. A given moment
// bends the pin whatever its sign.
void Pin_Bending(Bolt_Conn_Rec *c, FILE *out, int level)
{
    Section_Heading(out, level, "Biegung");
    const Pin_Bending_Rec w = Pin_Bending_Values(c);
    // Moment and resistance are computed first because the result line reads both from the record.
    Pin_Moment(c, w, out, level, false);
    Pin_Bending_Resistance(c, w, out, level);
    Bolt_Std_Result(c, out, level, Knm("M╬\\Ed╬r", "M╬\\Rd╬r"), std::fabs(c->m_ed), c->m_rd,
                    c->m_rd < -0.001);
    // The same section values serve a second pass with the serviceability force and its own
    // resistance, and both passes share one heading and indent.
    if (c->bolt.pin_replaceable) {
        Pin_Moment(c, w, out, level, true);
        Pin_Bending_Resistance_Ser(c, w, out, level);
        Bolt_Std_Result(c, out, level, Knm("M╬\\Ed,ser╬r", "M╬\\Rd,ser╬r"), std::fabs(c->m_ed_ser),
                        c->m_rd_ser, c->m_rd_ser < -0.001);
    }
    Section_End(out, level);
}

// 4. Tension.
void Pin_Tension(Bolt_Conn_Rec *c, FILE *out, int level)
{
    Section_Heading(out, level, "Zug");
    // Fills f_t_rd, which the result line and the combination of shear and tension use.
    const bool err = Bolt_Calc_Tension(c, out, level) != 0;
    Bolt_Std_Result(c, out, level,
                    Bolt_Std_Check{"F╬\\t,Ed╬r", "F╬\\t,Rd╬r", "%.2lf kN", "%.3lf kN", 0.001, 0x81},
                    c->f_t_ed, c->f_t_rd, err);
    Section_End(out, level);
}

// The heading of a combination, "Kombination von Abscheren und <what>".
void Combination_Heading(FILE *out, int level, const char *what)
{
    // Opens the indent that each combination closes through Section_End at the same level.
    Doc_Printf(out, "%s╬HKombination von Abscheren", doc_message_prefix);
    Doc_Printf(out, " und %s\n", what);
    if (out && level >= 2) Bolt_Std_Indent(0.3);
}

// 5. Shear with bending: (F_v,Ed/F_v,Rd)² + (M_Ed/M_Rd)² <= 1.
void Pin_Shear_And_Bending(Bolt_Conn_Rec *c, FILE *out, int level, double f)
{
    // Both divisors must be above zero, which Pin_Check_Resistances tests before the call. A
    // negative given moment does no harm here, because the ratio is squared: ratios of 0.6 and
    // -0.7 give 0.36 + 0.49 = 0.85.
    const double s = f * Pin_Force(c) / c->f_v_rd, m = c->m_ed / c->m_rd;
    c->u_shear_bending = s * s + m * m;
    Combination_Heading(out, level, "Biegung");
    Bolt_Std_Interaction(c, out, "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²", c->u_shear_bending, 0x1);
    Section_End(out, level);
}

// 5. Shear with tension: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
void Pin_Shear_And_Tension(Bolt_Conn_Rec *c, FILE *out, int level, double f)
{
    // The same rounding as every other check, not a limit of 1.01 that
    // would show a utilisation of up to 1.0099 as 1.000.
    const double u = Nachweis_Round_U(f * Pin_Force(c) / c->f_v_rd + c->f_t_ed / (1.4 * c->f_t_rd));
    // A negative sum is the failure marker of the kit, as for every check.
    const bool fails = !Nachweis_Check_Ok(u);
    // Example for the sum: a shear ratio of 0.6 and a tension ratio of 0.7 give 0.6 + 0.7 / 1.4 =
    // 1.1 and fail.
    Combination_Heading(out, level, "Zug");
    if (out) {
        Doc_Printf(out, "%sF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = ", doc_message_prefix, X());
        Nachweis_Print_U(out, u, !fails);
        Doc_Printf(out, "\n");
    }
    // Kept outside the output block, like the flag below, so a run without a stream reaches the
    // same utilisation and verdict.
    c->u_max = Nachweis_Max_U(c->u_max, u);
    // A "nicht ok" line always fails the connection.
    if (fails) c->result_flags |= 0x1;
    Section_End(out, level);
}

} // namespace

// Checks the plates around the hole before or apart from any resistance; it reads the force,
// thickness, bore and edge distances and writes only result flags.
void Pin_Check_Geometry(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const bool bar1 = !(c->options & BOLT_CONN_NO_PLATE1);
    const bool bar2 = !(c->options & BOLT_CONN_NO_PLATE2);
    // Lets only options 1 and 2 through, so the part of Eye_Bar_Geometry after option A can take
    // the geometry as given. Without loads there is no force to derive minimum sizes from.
    if (!c->with_loads || (c->pin_geometry_option != 1 && c->pin_geometry_option != 2) || (!bar1 && !bar2))
        return;

    Doc_Printf(out, "%s╬HGeometrische Anforderungen\n", doc_message_prefix);
    if (out && level >= 2) Bolt_Std_Indent(0.3);
    const bool headings = level >= 2 || (bar1 && bar2);
    // Collects the verdicts of both bars, so the flags are set once at the end and bar 2 is still
    // checked after a failure of bar 1.
    bool ok = true;
    if (bar1) {
        if (headings) Doc_Printf(out, "%s╬_Augenstab 1\n", doc_message_prefix);
        if (out && level >= 2) Bolt_Std_Indent(0.3);
        ok &= Eye_Bar_Geometry(c, out, level, 1, bar1);
        if (out && level >= 2) Bolt_Std_Indent(-0.3);
    }
    if (bar2) {
        if (headings) {
            Doc_Printf(out, "%s╬_Augenstab 2╬r", doc_message_prefix);
            // At level 1 the line with the halved force is not printed for option A or B, so the
            // heading says which force was used.
            if (level == 1) Doc_Printf(out, "  ╬S(mit F╬\\Ed╬r╬S/2)");
            Doc_Printf(out, "\n");
        }
        if (out && level >= 2) Bolt_Std_Indent(0.3);
        // Passing bar1 lets option B refer back to the distances already listed; if eye bar 1 is
        // excluded, they are checked here instead.
        ok &= Eye_Bar_Geometry(c, out, level, 2, bar1);
        if (out && level >= 2) Bolt_Std_Indent(-0.3);
    }
    if (!ok) c->result_flags |= BOLT_RESULT_PIN_GEOMETRY | BOLT_RESULT_FAILED;
    if (out && level >= 2) Bolt_Std_Indent(-0.3);
}

// Runs the single checks first and the combinations last, since the combinations divide by
// resistances that the single checks leave in the record.
void Pin_Check_Resistances(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const bool is_bolt = c->options & BOLT_CONN_PIN_IS_BOLT;
    // A pin shears in two planes: each takes half the force; a bolt the whole.
    const double f = is_bolt ? 1.0 : 0.5;
    if (!(c->options & BOLT_CONN_NO_PIN_SHEAR)) Pin_Shear(c, out, level, f);
    if (!(c->options & BOLT_CONN_NO_PIN_BEARING)) Pin_Bearings(c, out, level);
    // Bending has no switch of its own and runs for every pin, also without loads, where no moment
    // is derived from the force.
    Pin_Bending(c, out, level);
    // A tension force up to 0.1 N counts as none, and a negative one, being compression, is not
    // checked.
    if (c->f_t_ed > 0.1) Pin_Tension(c, out, level);
    // The shear resistance is a divisor in both combinations, so neither is possible without it.
    if (!c->with_loads || c->f_v_rd <= 0.001) return;
    // Each combination also needs its own second resistance above zero. Both can run for the same
    // pin, one after the other.
    if (c->m_rd > 0.001) Pin_Shear_And_Bending(c, out, level, f);
    if (c->f_t_rd > 0.001) Pin_Shear_And_Tension(c, out, level, f);
}
