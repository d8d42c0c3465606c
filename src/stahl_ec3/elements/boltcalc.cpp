// Bolted connection verification: shear categories A, B, C, the M12 rule,
// injection resin, tension categories D, E, shear with tension, block tearing,
// angles connected by one leg, and the closing summary.
#include "stahl_ec3/elements/boltcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "material/ctools.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltpin.h"
#include "stahl_ec3/elements/boltpre.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/boltstd.h"
#include "stahl_ec3/elements/plate.h"

namespace {

// Stands in for a %s in the formula texts, so a format string needs as many X() arguments as it
// has times signs; a changed formula must change both together.
const char *X(void) { return doc_times_sign; }
// At level 2 the formula follows a lead-in text and needs the colon; at lower levels the text runs
// straight on, so the empty string fills the same %s.
const char *Sep(int level) { return level >= 2 ? ": " : ""; }

// Heading mark handed to Bolt_Std_Heading for checks that sit below a category heading;
// Outside_Heading replaces it by the category's own mark at the full level.
constexpr const char *IN_CATEGORY = "╬_";

// The part of F_v,Ed that falls on one shear plane: with two planes 100 kN on the bolt count as 50
// kN per plane; a plane count other than 2 takes the whole force. Plate 2 uses the same share for
// its bearing, while plate 1 takes the full force.
double Shear_Share(const Bolt_Conn_Rec *c) { return c->n_shear_planes == 2 ? 0.5 : 1.0; }

// Shear forces load the fastener whatever their sign (a compression splice
// may hand them over with the sign of its axial force): they are verified by
// their magnitude, never as a negative utilisation.
double Mag(double force) { return std::fabs(force); }

// Forces and resistances are kept in N, and the factor 0.001 brings them to the kN of the two
// print formats. Callers therefore pass unscaled values to Bolt_Std_Result.
const Bolt_Std_Check KN_CHECK(const char *e_name, const char *r_name, int bits)
{
    return Bolt_Std_Check{e_name, r_name, "%.1lf kN", "%.2lf kN", 0.001, bits};
}

// Opens an indent of 0.3 only with an output stream and at level 2 or above. Category_End tests
// the same two things, so both must get the same out and level, or the following text stays
// shifted.
void Category_Heading(FILE *out, int level, const char *text)
{
    if (!out || level < 2) return;
    Doc_Printf(out, "%s╬H%s\n", doc_message_prefix, text);
    Bolt_Std_Indent(0.3);
}

void Category_End(FILE *out, int level)
{
    if (out && level >= 2) Bolt_Std_Indent(-0.3);
}

// The note that the demand is halved makes sense only where there is a demand, so it needs loads
// as well as two shear planes; otherwise it is empty text and the heading stays unchanged.
const char *Suffix_Half(const Bolt_Conn_Rec *c, int level)
{
    return (level >= 1 && c->n_shear_planes == 2 && c->with_loads) ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)" : "";
}

void Check_Shear(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const bool two = c->n_shear_planes == 2;
    Bolt_Std_Heading(out, level, "Abscheren", Suffix_Half(c, level), IN_CATEGORY);
    // The calculation stands in a statement of its own because f_v_rd is read as an argument of
    // the result call below: C++ doesn't fix the order in which arguments are evaluated, so a
    // nested call could hand over the old value.
    bool err = Bolt_Calc_Shear(c, out, level) != 0;
    Bolt_Std_Result(c, out, level, KN_CHECK(two ? "F╬\\v,Ed╬r/2" : "F╬\\v,Ed╬r", "F╬\\v,Rd╬r", 0x3),
                    Shear_Share(c) * Mag(c->f_v_ed), c->f_v_rd, err);
    Bolt_Std_Heading_End(out, level);
}

// Bearing of plate 1 and, unless it is not verified, plate 2.
void Check_Bearing(Bolt_Conn_Rec *c, FILE *out, int level, bool plate2_named_bolt)
{
    // Plate 1 is checked against the full F_v,Ed and plate 2 against its share: with two shear
    // planes and 100 kN, plate 1 gets 100 kN and plate 2 gets 50 kN.
    const bool rivet = c->bolt.type == BOLT_TYPE_RIVET;
    const bool no_plate2 = c->options & BOLT_CONN_NO_PLATE2;
    const char *word = rivet ? "Niet" : "Schraube";
    char heading[64];
    // The long heading that names plate 1 is needed only to tell it from plate 2, so a connection
    // without plate 2, or the brief level 0, gets the single word.
    if (level >= 1 && !no_plate2)
        snprintf(heading, sizeof heading, "Lochleibung von Blech 1 und %s", word);
    else
        snprintf(heading, sizeof heading, "Lochleibung");
    Bolt_Std_Heading(out, level, heading, nullptr, IN_CATEGORY);
    bool err = Bolt_Calc_Bearing(c, out, level, 1) != 0;
    Bolt_Std_Result(c, out, level, KN_CHECK("F╬\\v,Ed╬r", "F╬\\b,Rd╬r", 0x101), Mag(c->f_v_ed), c->f_b_rd_1,
                    err);
    Bolt_Std_Heading_End(out, level);

    // Leaving here keeps f_b_rd_2 at the zero set by Clear_Results, and Check_M12 takes that zero
    // as a sign that there is no second plate to compare.
    if (no_plate2) return;
    const bool two = c->n_shear_planes == 2;
    // At level 0 plate 2 opens no heading of its own. The closing call at the end of the function
    // has the same condition, so that headings and their ends stay paired.
    if (level >= 1) {
        snprintf(heading, sizeof heading, "Lochleibung von Blech 2 und %s╬r",
                 plate2_named_bolt ? "Schraube" : word);
        Bolt_Std_Heading(out, level, heading, (two && c->with_loads) ? "  ╬S(mit F╬\\v,Ed╬r╬S/2)" : "",
                         IN_CATEGORY);
    }
    err = Bolt_Calc_Bearing(c, out, level, 2) != 0;
    Bolt_Std_Result(c, out, level, KN_CHECK(two ? "F╬\\v,Ed╬r/2" : "F╬\\v,Ed╬r", "F╬\\b,Rd╬r", 0x101),
                    Shear_Share(c) * Mag(c->f_v_ed), c->f_b_rd_2, err);
    if (level >= 1) Bolt_Std_Heading_End(out, level);
}

// The texts name slots by the direction of the force, so the index must be the kind converted for
// slip, not the bolt's own kind_of_hole. Their order is that of the hole kinds; a kind outside the
// table gives an empty text instead of a read past its end.
const char *Slip_Hole_Text(int kind)
{
    static const char *const texts[BOLT_HOLE_KIND_COUNT] = {
        "Normales Lochspiel",
        "Übergroßes Loch",
        "Kurzes Langloch, Längsachse quer zur Kraftrichtung",
        "Kurzes Langloch, Längsachse parallel zur Kraftrichtung",
        "Großes Langloch, Längsachse quer zur Kraftrichtung",
        "Großes Langloch, Längsachse parallel zur Kraftrichtung",
    };
    return (kind >= 0 && kind < BOLT_HOLE_KIND_COUNT) ? texts[kind] : "";
}

// Slip resistance at the serviceability limit state (category B).
void Check_Slip_Ser(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const Bolt_Rec &b = c->bolt;
    // The three branches below report against this one description, with the serviceability force
    // f_v_ed_ser as demand, not the design force used for shear and bearing.
    const Bolt_Std_Check check = KN_CHECK("F╬\\v,Ed,ser╬r", "F╬\\s,Rd,ser╬r", 0x3);
    Bolt_Std_Heading(out, level, "Gleiten", nullptr, IN_CATEGORY);
    if (b.type == BOLT_TYPE_RIVET) {
        c->f_s_rd_ser = 0.0;
        Bolt_Std_Result(c, out, level, check, Mag(c->f_v_ed_ser), 0.0, false);
    } else if (!b.slip_resistant) {
        Doc_Print_Red_Message(out, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        // The failure is recorded directly, because without loads this branch makes no result call
        // that could report it. The stored resistance f_s_rd_ser keeps its cleared zero.
        c->result_flags |= 0x3;
        if (c->with_loads)
            Bolt_Std_Result(c, out, level, check, Mag(c->f_v_ed_ser), 0.0, true);
        else if (level <= 0)
            Doc_Printf(out, "%sF╬\\s,Rd,ser╬r = %.2lf kN\n", doc_message_prefix, 0.0);
    } else {
        // The converted kind feeds both the factor k_s and the printed hole text, so the report
        // can't name one slot direction and calculate with the other.
        const int kind = Bolt_Get_Hole_Kind_For_Slip_And_Deduction(&b);
        const double k_s = Bolt_Get_Slip_Factor_Ks(kind);
        const double mu = Bolt_Conn_Get_Slip_Factor_Mu(c->slip_class);
        const int n = c->n_shear_planes;
        // Below level 1 the formula lines go to a null stream, while Bolt_Std_Result further down
        // still gets the real one, so the brief report keeps its result.
        FILE *lines = level >= 1 ? out : nullptr;
        if (level >= 2) {
            Doc_Printf(out, "%sBemessungswert des Gleitwiderstands im GZG:\n", doc_message_prefix);
            Doc_Printf(out, "%s%s", doc_message_prefix, Slip_Hole_Text(kind));
            Doc_Printf(out, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
            Doc_Printf(out, "%sAnzahl Reibflächen n = %d\n", doc_message_prefix, n);
        }
        Doc_Printf(lines, "%sVorspannkraft ", doc_message_prefix);
        // The call gets the same stream between the printed prefix and the line break, so the
        // preload formula completes the line begun above; moving it would tear that line apart.
        const double f_p_c = Bolt_Calc_Preload(b.f_ub, b.area_s, 0.0, lines, level);
        Doc_Printf(lines, "\n");
        c->f_p_c_used = f_p_c;
        // Tension reduces the clamping force only for an ordinary bolt with loads, a service
        // tension above 0.001 N and a tension category set. In the other cases the full preload
        // counts and the simpler formula is printed.
        const bool combined =
            b.type == BOLT_TYPE_BOLT && c->with_loads && c->f_t_ed_ser > 0.001 && c->tension_category >= 1;
        // Without a set of partial factors g becomes 0, and the test below then gives a resistance
        // of 0 instead of dividing by zero.
        const double g = c->gamma ? c->gamma->gamma_M3_ser : 0.0;
        // Worked example: F_p,C = 100 kN and F_t,Ed,ser = 25 kN leave 100 - 0.8·25 = 80 kN. With
        // k_s = 1.0, n = 2, mu = 0.5 and a partial factor of 1.1 the slip resistance is 72.7 kN.
        const double base = combined ? f_p_c - 0.8 * c->f_t_ed_ser : f_p_c;
        const double f = g > 0.001 ? k_s * n * mu * base / g : 0.0;
        c->f_s_rd_ser = f;
        if (combined) {
            Doc_Printf(lines, "%sGleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)%s\n",
                       doc_message_prefix, Sep(level));
            Doc_Printf(lines,
                       "%s  F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r "
                       "= %.2lf kN",
                       doc_message_prefix, X(), X(), X(), X(), Unit_N_To_kN(f));
        } else {
            Doc_Printf(lines,
                       "%sGleitwiderstand im GZG%s F╬\\s,Rd,ser╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / "
                       "└╬\\M3,ser╬r = %.2lf kN",
                       doc_message_prefix, Sep(level), X(), X(), X(), Unit_N_To_kN(f));
        }
        if (level == 1) Doc_Printf(lines, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
        Doc_Printf(lines, "\n");
        // The resistance turns negative once the tension exceeds 1.25 times the preload: 130 kN
        // against 100 kN leaves -4 kN. The last argument then marks an error; the margin of 0.001
        // N keeps rounding around zero from doing so.
        Bolt_Std_Result(c, out, level, check, Mag(c->f_v_ed_ser), f, f < -0.001);
    }
    Bolt_Std_Heading_End(out, level);
}

void Check_Slip_Uls(Bolt_Conn_Rec *c, FILE *out, int level)
{
    Bolt_Std_Heading(out, level, "Gleiten", nullptr, IN_CATEGORY);
    bool err = Bolt_Calc_Slip(c, out, level) != 0;
    Bolt_Std_Result(c, out, level, KN_CHECK("F╬\\v,Ed╬r", "F╬\\s,Rd╬r", 0x3), Mag(c->f_v_ed), c->f_s_rd, err);
    Bolt_Std_Heading_End(out, level);
}

// Net section along the critical line through the holes (EN 1993-1-1 6.2.3(4)).
void Check_Net_Section(Bolt_Conn_Rec *c, FILE *out, int level)
{
    Bolt_Std_Heading(out, level, "Querschnittsversagen", nullptr, IN_CATEGORY);
    // Stays 0 for a rivet, for which no net section resistance is calculated; the zero is stored
    // and passed on to the result like a calculated value.
    double n_net = 0.0;
    if (c->bolt.type != BOLT_TYPE_RIVET) {
        const double g = c->gamma ? c->gamma->gamma_M0 : 0.0;
        if (out && level >= 2)
            Doc_Printf(out,
                       "%sBemessungswert für den plastischen Widerstand des Nettoquerschnitts längs der "
                       "kritischen Risslinie durch die Löcher:\n",
                       doc_message_prefix);
        n_net = Plate_Calc_Net_Yield_Resistance(c->a_net, c->plate1.material.f_y, g, out, level);
    }
    // The demand here is sum_f_v_ed, not the force of one fastener, because the net section along
    // the critical line has to carry the force of the group.
    c->n_net_rd = n_net;
    Bolt_Std_Result(c, out, level, KN_CHECK("▓F╬\\v,Ed╬r", "N╬\\net,Rd╬r", 0x7), Mag(c->sum_f_v_ed), n_net,
                    n_net < -0.001);
    Bolt_Std_Heading_End(out, level);
}

void Category_A(Bolt_Conn_Rec *c, FILE *out, int level)
{
    Category_Heading(out, level, "Scherverbindung Kategorie A:  Scher-/Lochleibungsverbindung");
    if (c->check_shear) Check_Shear(c, out, level);
    if (c->check_bearing) Check_Bearing(c, out, level, false);
    Category_End(out, level);
}

// Shear and bearing are checked under the design force as in category A; slip is added under the
// service force, since here the joint may slip at the ultimate limit state but not in service.
void Category_B(Bolt_Conn_Rec *c, FILE *out, int level)
{
    Category_Heading(out, level, "Scherverbindung Kategorie B:  Gleitfeste Verbindung im GZG");
    if (c->check_shear) Check_Shear(c, out, level);
    if (c->check_bearing) Check_Bearing(c, out, level, true);
    if (c->check_slip) Check_Slip_Ser(c, out, level);
    Category_End(out, level);
}

void Category_C(Bolt_Conn_Rec *c, FILE *out, int level)
{
    Category_Heading(out, level, "Scherverbindung Kategorie C:  Gleitfeste Verbindung im GZT");
    // In category C the shear switch selects slip at the ultimate limit state in place of shearing
    // of the shank, because the force is to be carried by friction even under the design load.
    if (c->check_shear) Check_Slip_Uls(c, out, level);
    if (c->check_bearing) Check_Bearing(c, out, level, true);
    // A net area of 0.1 mm² or less counts as not given, so the check is left out and doesn't fail
    // with a resistance of nearly zero.
    if (c->check_net_section && c->a_net > 0.1) Check_Net_Section(c, out, level);
    Category_End(out, level);
}

// Heading of the checks that indent twice at the full level.
void Double_Heading(FILE *out, int level, const char *text)
{
    // At level 0 the heading ends without a line break, so that the result continues on the same
    // line. At level 2 the indent grows by 0.3 before and after the heading line, 0.6 in total.
    if (!out) return;
    if (level <= 0) {
        Doc_Printf(out, "%s%s: ", doc_message_prefix, text);
        return;
    }
    if (level >= 2) Bolt_Std_Indent(0.3);
    Doc_Printf(out, "%s╬_%s\n", doc_message_prefix, text);
    if (level >= 2) Bolt_Std_Indent(0.3);
}

void Double_Heading_End(FILE *out, int level)
{
    // Takes back both steps of Double_Heading at once; a change to either indent there must be
    // matched here.
    if (out && level >= 2) Bolt_Std_Indent(-0.6);
}

// M12 bolts in holes with up to 2 mm clearance (EN 1993-1-8 Table 3.4, note 3; the rule of
// Bolt_Get_Clearance_Factor): the bearing resistance must not be below the shear resistance.
void Check_M12(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const Bolt_Rec &b = c->bolt;
    // The two resistances come from the shear category's checks, so this has to run after them.
    // Where shear or the bearing of plate 1 was not calculated, the cleared zeros end the function
    // here.
    if (!(c->f_v_rd > 0.001 && c->f_b_rd_1 > 0.001 && Bolt_Get_Clearance_Factor(&b, nullptr))) return;
    // The weaker plate governs, but a plate 2 without a result must not win with its zero: 80 kN
    // and 60 kN give 60 kN, while 80 kN and 0 give 80 kN.
    const double f_b = (c->f_b_rd_2 < c->f_b_rd_1 && c->f_b_rd_2 > 0.001) ? c->f_b_rd_2 : c->f_b_rd_1;
    Double_Heading(out, level, Bolt_Clearance_Rule_Title(&b));
    // Bearing equal to shear keeps the rule (F_b,Rd >= F_v,Rd).
    const Nachweis_Rule_Rec rule{"F╬\\v,Rd╬r", "%.2lf kN", "F╬\\b,Rd╬r",
                                 "%.2lf kN",   nullptr,    NACHWEIS_FAILS_RED};
    // Unit_N_To_kN(1.0) yields the bare conversion factor, so the values are passed in N and
    // compared as they would be printed in kN. No tolerance is granted: 50.00 kN of shear against
    // 49.99 kN of bearing breaks the rule.
    const Nachweis_Condition_Rec kept = Nachweis_Rule_Condition(rule, c->f_v_rd, NACHWEIS_AT_MOST, f_b,
                                                                NACHWEIS_TOLERANCE_NONE, Unit_N_To_kN(1.0));
    Doc_Printf(out, "%s", doc_message_prefix);
    if (out)
        Doc_Printf(out, "F╬\\v,Rd╬r = %.2lf kN %s %.2lf kN = F╬\\b,Rd╬r  %s", Unit_N_To_kN(c->f_v_rd),
                   kept.relation, Unit_N_To_kN(f_b), Nachweis_Verdict(out, kept.ok));
    // The rule yields no utilisation, so the flags are the only trace of a violation that the
    // summary and the return value can pick up.
    if (!kept.ok) c->result_flags |= 0x3;
    Doc_Printf(out, "\n");
    Double_Heading_End(out, level);
}

// Bearing of the resin of injection bolts (EN 1993-1-8 3.6.2, Table 3.5).
void Check_Resin(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const Bolt_Rec &b = c->bolt;
    // The duration factor k_t is 1.0 for the serviceability limit state, which goes with category
    // B, and 1.2 for the ultimate limit state.
    const double k_t = c->shear_category == BOLT_CAT_B ? 1.0 : 1.2;
    const bool oversized = b.kind_of_hole == 1;
    // Both clearances are counted from the bolt diameter, so their difference is what the hole has
    // beyond a normal one: 6 mm against 2 mm gives 1 - 0.1·4 = 0.6. Beyond 10 mm of difference the
    // raw value turns negative; it is kept for the report, while the calculation uses the value
    // limited to 0.
    const double k_s_raw = oversized ? 1.0 - 0.1 * (b.extra_clearance - b.delta_d) : 1.0;
    const double k_s = std::max(k_s_raw, 0.0);
    const double t1 = c->plate1.t, t2 = c->plate2.t, d = b.d;
    // A missing plate 2 gives the ratio 0 and so falls into the branch for thin outer plates, with
    // beta = 4/3 and plate 1 setting the effective thickness.
    const double r = t2 > 0.001 ? t1 / t2 : 0.0;
    double t_b, beta;
    // Example: t1 = 15 mm, t2 = 10 mm and d = 20 mm give r = 1.5, beta = 5/3 - 0.5 = 1.167 and t_b
    // = min(15, 30) = 15 mm. The branches meet without a jump: beta is 4/3 at r = 1 and 1.0 at r =
    // 2, where t1 equals 2·t2.
    if (r < 2.0) {
        t_b = std::min(t1, 1.5 * d);
        beta = r <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - r / 3.0;
    } else {
        t_b = std::min(2.0 * t2, 1.5 * d);
        beta = 1.0;
    }
    const double g = c->gamma ? c->gamma->gamma_M4 : 0.0;
    const double f = g > 0.001 ? k_t * k_s * beta * t_b * d * b.f_b_resin / g : 0.0;
    c->f_b_rd_resin = f;

    Double_Heading(out, level, "Lochleibung des Injektionsharzes");
    if (level >= 2) {
        Doc_Printf(out, "%s%s", doc_message_prefix, oversized ? "Übergroßes Loch" : "Normales Lochspiel");
        if (oversized)
            Doc_Printf(out, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf", X(), k_s_raw);
        else
            Doc_Printf(out, "  ê  Beiwert k╬\\s╬r = %.1lf", k_s_raw);
        if (k_s_raw < 0.0) Doc_Printf(out, " < 0  ê  ks = 0");
        Doc_Printf(out, "\n");
        Doc_Printf(
            out,
            "%sBeiwerte aus Tabelle 3.5 für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n",
            doc_message_prefix, r, beta, t_b);
    }
    if (level >= 1) {
        Doc_Printf(out,
                   "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = "
                   "(k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN",
                   doc_message_prefix, Sep(level), X(), X(), X(), X(), X(), Unit_N_To_kN(f));
        if (level == 1) Doc_Printf(out, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf", k_t, k_s);
        Doc_Printf(out, "\n");
        if (level >= 2)
            Doc_Printf(out, "%s  mit k╬\\t╬r = %.1lf  (%s)\n", doc_message_prefix, k_t,
                       c->shear_category == BOLT_CAT_B ? "GZG" : "GZT");
    }
    Bolt_Std_Result(c, out, level, KN_CHECK("F╬\\v,Ed╬r", "F╬\\b,Rd,resin╬r", 0x101), Mag(c->f_v_ed), f,
                    f < -0.001);
    Double_Heading_End(out, level);
}

void Tension_Category(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const bool rivet = c->bolt.type == BOLT_TYPE_RIVET;
    // The flag is cleared before Bolt_Calc_Tension gets the record. It is written into the
    // caller's own record and is still 0 after the calculation.
    if (c->tension_category == BOLT_CAT_D) {
        // Category D: the bolt counts as not preloaded.
        c->bolt.preloadable = 0;
        Category_Heading(out, level, "Zugverbindung Kategorie D:  Nicht vorgespannt");
    } else {
        Category_Heading(out, level, "Zugverbindung Kategorie E:  Vorgespannt");
    }
    if (c->check_tension) {
        // A rivet gets no heading for the tension check, and the closing call below has the same
        // condition to keep the pair matched.
        if (!rivet) Bolt_Std_Heading(out, level, "Zugversagen", nullptr, IN_CATEGORY);
        bool err = Bolt_Calc_Tension(c, out, level) != 0;
        // The tension force goes in with its sign, unlike the shear forces: a negative value is
        // compression and must not count as a tension load through its magnitude.
        Bolt_Std_Result(c, out, level, KN_CHECK("F╬\\t,Ed╬r", "F╬\\t,Rd╬r", 0x5), c->f_t_ed, c->f_t_rd, err);
        if (!rivet) Bolt_Std_Heading_End(out, level);
    }
    if (c->check_punching && !rivet) {
        Bolt_Std_Heading(out, level, "Durchstanzen", nullptr, IN_CATEGORY);
        bool err = Bolt_Calc_Punching(c, out, level) != 0;
        Bolt_Std_Result(c, out, level, KN_CHECK("F╬\\t,Ed╬r", "B╬\\p,Rd╬r", 0x401), c->f_t_ed, c->b_p_rd,
                        err);
        Bolt_Std_Heading_End(out, level);
    }
    Category_End(out, level);
}

// Heading of a check outside the categories: "╬H" at the full level.
void Outside_Heading(FILE *out, int level, const char *text)
{
    Bolt_Std_Heading(out, level, text, nullptr, level >= 2 ? "╬H" : IN_CATEGORY);
}

// Combined shear and tension (EN 1993-1-8 Table 3.4).
void Check_Shear_Tension(Bolt_Conn_Rec *c, FILE *out, int level)
{
    // Shear and tension add up linearly, with tension reduced by 1.4: 50 kN of 100 kN in shear and
    // 70 kN of 100 kN in tension give 0.5 + 70/140 = 1.0. The divisions rely on the caller, which
    // comes here only with both resistances above 0.001 N.
    const bool two = c->n_shear_planes == 2;
    // A compressive (negative) F_t,Ed does not relieve the bolt in shear.
    c->u_shear_tension =
        Shear_Share(c) * Mag(c->f_v_ed) / c->f_v_rd + std::max(c->f_t_ed, 0.0) / (1.4 * c->f_t_rd);
    Outside_Heading(out, level, "Kombination von Abscheren und Zug");
    const std::string expression = std::string(two ? "(F╬\\v,Ed╬r/2)" : "F╬\\v,Ed╬r") +
                                   "/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4" + X() + "F╬\\t,Rd╬r)";
    Bolt_Std_Interaction(c, out, expression.c_str(), c->u_shear_tension, 0x7);
    Bolt_Std_Heading_End(out, level);
}

// Block tearing of a bolt group (EN 1993-1-8 3.10.2).
void Check_Block_Tearing(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const double g0 = c->gamma ? c->gamma->gamma_M0 : 0.0;
    const double g2 = c->gamma ? c->gamma->gamma_M2 : 0.0;
    const bool centric = c->options & BOLT_CONN_CENTRIC_GROUP;
    const char *text = "Blockversagen von Schraubengruppen";
    if (out) {
        if (level <= 0) {
            Doc_Printf(out, "%s%s: ", doc_message_prefix, text);
        } else {
            Doc_Printf(out, "%s%s%s\n", doc_message_prefix, level >= 2 ? "╬H" : "╬_", text);
            Doc_Printf(out, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n",
                       doc_message_prefix);
            // This heading is written by hand because a subtitle line follows it. The indent
            // opened here is left for Bolt_Std_Heading_End at the end of the function to close.
            if (level >= 2) {
                Bolt_Std_Indent(0.3);
                Doc_Printf(out, "%sBemessungswert für den Widerstand gegen Blockversagen:\n",
                           doc_message_prefix);
            }
        }
    }
    // The record holds the net areas themselves: thickness 1 turns them into the formula's areas.
    const double v = Bolt_Calc_Block_Tearing(centric, 1.0, c->a_nt, c->a_nv, c->plate1.material.f_y,
                                             c->plate1.material.f_u, g0, g2, out, level);
    // The demand is v_eff_ed, a force on the whole bolt group, taken by its magnitude.
    c->v_eff_rd = v;
    Bolt_Std_Result(c, out, level, KN_CHECK("V╬\\eff,Ed╬r", "V╬\\eff,Rd╬r", 0x1), Mag(c->v_eff_ed), v,
                    v < -0.001);
    Bolt_Std_Heading_End(out, level);
}

// Angles connected by one leg (EN 1993-1-8 3.10.3, Table 3.8).
void Check_Angle(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const double d0 = Bolt_Get_Hole_Diameter(&c->bolt);
    const double t = c->plate1.t, f_u = c->plate1.material.f_u;
    const double g = c->gamma ? c->gamma->gamma_M2 : 0.0;
    const char *text = "Einseitig angeschlossene Winkel unter Zugbeanspruchung";
    if (out) {
        if (level <= 0) {
            Doc_Printf(out, "%s%s: ", doc_message_prefix, text);
            Doc_Printf(out, "\n");
        } else {
            Doc_Printf(out, "%s%s%s\n", doc_message_prefix, level >= 2 ? "╬H" : "╬_", text);
            Doc_Printf(out, "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n", doc_message_prefix);
            if (level >= 2) {
                Bolt_Std_Indent(0.3);
                Doc_Printf(
                    out, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n",
                    doc_message_prefix);
                Doc_Printf(out, "%sAnschluss mit %d Schraube(n):\n", doc_message_prefix, c->angle_bolts);
            }
        }
    }
    double n_u;
    // A spacing below 0.001 mm counts as none, so the angle is then treated like one with a single
    // bolt. Example: e2 = 30 mm, d0 = 18 mm, t = 8 mm, f_u = 360 N/mm² and a factor of 1.25 give
    // 2·21·8·360/1.25 = 96768 N, or 96.8 kN. An edge distance below d0/2 makes the value negative,
    // which is reported as an error below.
    if (c->angle_bolts == 1 || c->p1 < 0.001) {
        n_u = g > 0.001 ? 2.0 * (c->e2 - 0.5 * d0) * t * f_u / g : 0.0;
        if (level >= 1) {
            Doc_Printf(
                out,
                "%sTragfähigkeit N╬\\u,Rd╬r = 2%s(e╬\\2╬r-0.5%sd╬\\0╬r)%st%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
                doc_message_prefix, X(), X(), X(), X(), Unit_N_To_kN(n_u));
            if (level >= 2) Doc_Printf(out, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
            Doc_Printf(out, "\n");
        }
    } else {
        const bool two = c->angle_bolts == 2;
        // Two bolts start from 0.4; a larger number starts from 0.5. Both reach 0.7 at wide
        // spacing.
        const double low = two ? 0.4 : 0.5;
        double beta;
        // Between 2.5·d0 and 5·d0 the factor grows linearly, outside it stays constant. With two
        // bolts and d0 = 20 mm, 50 mm gives 0.4, 75 mm gives 0.55 and 100 mm gives 0.7. One of the
        // three branches sets beta, which has no value before.
        if (c->p1 < 2.5 * d0 + 0.001)
            beta = low;
        else if (c->p1 > 5.0 * d0 - 0.001)
            beta = 0.7;
        else
            Geom2d_Interpolate_Linear(2.5 * d0, low, 5.0 * d0, 0.7, c->p1, &beta);
        // Uses the net area of the angle, a_net_angle, which is a field apart from the a_net of
        // the category C net section.
        n_u = g > 0.001 ? beta * c->a_net_angle * f_u / g : 0.0;
        if (level >= 2)
            Doc_Printf(out,
                       two ? "%sAbminderungsbeiwert ╗╬\\2╬r = %.2lf für p╬\\1╬r = %.1lf mm\n"
                           : "%sAbminderungsbeiwert ╗╬\\3╬r = %.2lf für p╬\\1╬r = %.1lf mm\n",
                       doc_message_prefix, beta, c->p1);
        if (level >= 1) {
            Doc_Printf(
                out,
                two ? "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\2╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"
                    : "%sTragfähigkeit N╬\\u,Rd╬r = (╗╬\\3╬r%sA╬\\net,L╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
                doc_message_prefix, X(), X(), Unit_N_To_kN(n_u));
            if (level >= 2) Doc_Printf(out, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
            Doc_Printf(out, "\n");
        }
    }
    c->n_u_rd = n_u;
    Bolt_Std_Result(c, out, level, KN_CHECK("N╬\\Ed╬r", "N╬\\u,Rd╬r", 0x1), c->n_ed_angle, n_u, n_u < -0.001);
    Bolt_Std_Heading_End(out, level);
}

void Summary(Bolt_Conn_Rec *c, FILE *out, int level)
{
    const bool failed = c->result_flags & BOLT_RESULT_FAILED;
    // Nothing is printed for a passing connection without a noticeable utilisation. A failure gets
    // through even with u_max at 0 or -1, so it can't vanish from the report.
    if (!c->with_loads || !c->print_summary || !out ||
        !(c->u_max > 0.001 || failed || Nachweis_U_Failed(c->u_max)))
        return;
    Doc_Add_Space(0.3);
    Doc_Printf(out, "%s%sMaximale Ausnutzung", doc_message_prefix, level >= 2 ? "╬H" : "");
    // The -1 set after a refused input, a value of 999.999 or more and NaN fail this test and lead
    // to the text that no utilisation can be given.
    if (c->u_max > 0.001 && c->u_max < 999.999) {
        Doc_Printf(out, " U╬\\max╬r = ");
        Nachweis_Print_U(out, c->u_max);
        Doc_Printf(out, "\n");
        if (c->result_flags & BOLT_RESULT_PIN_GEOMETRY)
            Doc_Print_Red_Message(out, "Voraussetzungen nicht erfüllt (Geometrie)");
    } else {
        // Failed without a utilisation to show, or one that is not a number.
        Doc_Printf(out, " nicht ermittelbar\n");
    }
    // The verdict needs both inputs, since a broken rule such as the M12 one sets flags without
    // raising the utilisation.
    Nachweis_Print_Case_Verdict(out, level, Nachweis_Case_Ok(c->u_max, failed));
    Doc_Print_EC3_Condition_Hint(out);
}

// The checks add bits to result_flags and read a zero resistance as not calculated, so values from
// an earlier run would bring in false failures or comparisons. A new result field has to be reset
// here too.
void Clear_Results(Bolt_Conn_Rec *c)
{
    c->result_flags = 0;
    c->f_v_rd = c->f_b_rd_1 = c->f_b_rd_ser_1 = c->f_b_rd_2 = c->f_b_rd_ser_2 = 0.0;
    c->f_t_rd = c->b_p_rd = c->u_shear_tension = c->f_p_c_used = c->f_s_rd = c->f_s_rd_ser = 0.0;
    c->n_net_rd = c->v_eff_rd = c->n_u_rd = c->f_b_rd_resin = c->m_rd = c->m_rd_ser = 0.0;
    c->u_shear_bending = c->sigma_h_ed_1 = c->f_h_rd_1 = c->sigma_h_ed_2 = c->f_h_rd_2 = 0.0;
    c->u_max = 0.0;
}

} // namespace

// Returns 0 when no failure was recorded and a nonzero value otherwise: 1 for a null record or
// refused input, else the failure bit. Callers should test for nonzero, not for 1.
int Bolt_Conn_Calc(Bolt_Conn_Rec *c, FILE *out, int level)
{
    if (!c) return 1;
    // Clearing comes before the input check, so that a refused record doesn't keep resistances
    // from an earlier calculation.
    Clear_Results(c);

    if (Bolt_Conn_Check(c, out, 0)) {
        c->result_flags |= BOLT_RESULT_FAILED;
        // The negative utilisation marks that nothing was calculated; the summary then prints no
        // number.
        c->u_max = -1.0;
        if (!c->with_loads) return 1;
        Summary(c, out, level);
        return 1;
    }

    const int type = c->bolt.type;
    // Pins have their own checks and leave before the categories, block tearing and angle checks.
    // The geometry check runs only with loads, and the summary comes last because it reads the
    // flag for failed geometry.
    if (type == BOLT_TYPE_PIN) {
        if (c->with_loads) Pin_Check_Geometry(c, out, level);
        Pin_Check_Resistances(c, out, level);
        Summary(c, out, level);
        return c->result_flags & BOLT_RESULT_FAILED;
    }

    // At most one shear category runs. With no category set, f_v_rd stays 0, and the M12 rule and
    // the combined check skip themselves.
    switch (c->shear_category) {
    case BOLT_CAT_B:
        Category_B(c, out, level);
        break;
    case BOLT_CAT_C:
        Category_C(c, out, level);
        break;
    case BOLT_CAT_A:
        Category_A(c, out, level);
        break;
    default:
        break;
    }

    if (type == BOLT_TYPE_BOLT) Check_M12(c, out, level);
    // An injection bolt whose bearing is checked ends with the resin check and its own summary;
    // with that switch off it goes on through the checks below.
    if (type == BOLT_TYPE_INJECTION && c->check_bearing) {
        Check_Resin(c, out, level);
        Summary(c, out, level);
        return c->result_flags & BOLT_RESULT_FAILED;
    }

    if (c->tension_category == BOLT_CAT_D || c->tension_category == BOLT_CAT_E)
        Tension_Category(c, out, level);

    // Has to follow the shear and tension checks, whose resistances are its divisors. If either
    // was switched off or came out as zero, there is nothing to combine.
    if (c->with_loads && c->f_v_rd > 0.001 && c->f_t_rd > 0.001) Check_Shear_Tension(c, out, level);

    if (type != BOLT_TYPE_RIVET) {
        if (c->check_block_tearing) Check_Block_Tearing(c, out, level);
        if (c->check_angle) Check_Angle(c, out, level);
    }
    Summary(c, out, level);
    return c->result_flags & BOLT_RESULT_FAILED;
}
