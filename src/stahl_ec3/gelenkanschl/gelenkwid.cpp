/*
 * Turns section values, lever arms and a yield strength into design resistances of a cross section
 * and, given a stream, writes the German report lines that go with them. A calculation rejects
 * unusable input with 0, computes its number, and returns it at once when there is no stream, so
 * printing has no influence on the result. The flags that select the terms of the calculation also
 * select the terms of the printed formula, value list and derivation. The printing shares the
 * document's left indent, so every raise must be matched by an equal lowering before the function
 * returns.
 */
#include "stahl_ec3/gelenkanschl/gelenkwid.h"

#include <cmath>
#include <string>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"

namespace {

// Raises (or lowers) the left indent of the following paragraphs.
void Shift_Indent(double cm) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + cm); }

// Which stress terms take part. The sum and the printed strings read the same flags, so the report
// shows the terms that entered the result. Shear and torsion share one square, hence any_tau.
struct Shear_Terms {
    bool bend, shear, tors;
    bool any_tau() const { return shear || tors; }
};

// "(b'/W_el)² + 3·(1/A' + h'/W_t)²" with the terms present.
std::string Shear_Term_List(const Shear_Terms &t)
{
    std::string s;
    if (t.bend) s += "(b'/W╬\\el╬r)²";
    // The plus sign needs a term on both sides: bending with torsion gives (b'/W_el)² +
    // 3·(h'/W_t)², torsion alone starts with the 3.
    if (t.bend && t.any_tau()) s += " + ";
    if (t.any_tau()) {
        s += "3";
        s += doc_multiply_sign;
        s += "(";
        if (t.shear) s += "1/A'";
        if (t.shear && t.tors) s += " + ";
        if (t.tors) s += "h'/W╬\\t╬r";
        s += ")²";
    }
    return s;
}

// Leaves out the separator while a is still empty, so a list can grow from an empty string without
// a test for the first item.
std::string Join(const std::string &a, const std::string &sep, const std::string &b)
{
    if (a.empty()) return b;
    return a + sep + b;
}

} // namespace

// All stresses grow linearly with V, so V factors out and sqrt(S) is the equivalent stress per
// newton. With W_el = 100000, b' = 50, A_v = 1000, no torsion, f_y = 235 and gamma_M0 = 1: k_sigma
// = 0.0005, k_tau = 0.001, S = 3.25e-6, V_Rd = about 130354 N, printed as 130.35 kN.
double Hinge_Calc_Section_Shear_Resistance(FILE *out, int detail, int explain, double W_el, double b_lever,
                                           double A_v, double W_t, double h_lever, double f_y,
                                           double gamma_M0, const char *sub)
{
    // Written as a negated comparison so that a NaN factor is refused too; gamma_M0 < 0.001 would
    // let it through.
    if (!(gamma_M0 >= 0.001)) return 0.0;
    if (W_el < 0.001 && A_v < 0.001 && W_t < 0.001) return 0.0;
    const Shear_Terms t{W_el > 0.001, A_v > 0.001, W_t > 0.001};
    // The flag guards the division, so the lever of an absent term is ignored.
    const double k_sigma = t.bend ? b_lever / W_el : 0.0;
    const double k_tau = (t.shear ? 1.0 / A_v : 0.0) + (t.tors ? h_lever / W_t : 0.0);
    // Von Mises: the shear stresses add up first and are squared together. The sign of b_lever
    // drops out here.
    const double S = k_sigma * k_sigma + 3.0 * k_tau * k_tau;
    // Catches what passes the first tests yet leaves nothing to divide by, such as W_el given with
    // b_lever = 0 and no other term.
    if (!(S > 1e-16)) return 0.0;
    const double V_Rd = f_y / (gamma_M0 * std::sqrt(S));
    if (!out) return V_Rd;

    const char *p = doc_message_prefix;
    const std::string terms = Shear_Term_List(t);
    Doc_Printf(out, "%s", p);
    Doc_Printf(out, "Querkrafttragfähigkeit ");
    Doc_Printf(out, "V╬\\Rd%s╬r", sub ? sub : "");
    if (detail >= 1) Doc_Printf(out, " = f╬\\y╬r/└╬\\M0╬r / (%s)╬/1/2╬r", terms.c_str());
    Doc_Printf(out, " = %.2lf kN\n", Unit_N_To_kN_Div(V_Rd));
    if (detail >= 2) {
        // Stays raised through the explanation below and is taken back at the end under the same
        // condition, detail >= 2.
        Shift_Indent(0.3);
        std::string items;
        char buf[120];
        if (t.bend) {
            std::snprintf(buf, sizeof buf, "W╬\\el╬r = %.2lf cm·,  b' = %.1lf mm", Unit_mm3_To_cm3_Div(W_el),
                          b_lever);
            items = Join(items, ",  ", buf);
        }
        if (t.shear) {
            std::snprintf(buf, sizeof buf, "A' = %.2lf cm²", Unit_mm2_To_cm2_Div(A_v));
            items = Join(items, ",  ", buf);
        }
        if (t.tors) {
            std::snprintf(buf, sizeof buf, "W╬\\t╬r = %.2lf cm·,  h' = %.1lf mm", Unit_mm3_To_cm3_Div(W_t),
                          h_lever);
            items = Join(items, ",  ", buf);
        }
        Doc_Printf(out, "%smit  %s\n", p, items.c_str());
    }
    // Independent of detail: the derivation can follow even the bare result line.
    if (explain) {
        std::string line = "Erläuterung:  ╠╬\\v╬r = (";
        if (t.bend) line += "╠╬\\x╬r²";
        if (t.bend && t.any_tau()) line += " + ";
        if (t.any_tau()) {
            line += "3";
            line += doc_multiply_sign;
            line += "Í²";
        }
        line += ")╬/1/2╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r";
        if (t.bend) line += ",  ╠╬\\x╬r = M╬\\y╬r/W╬\\el╬r";
        if (t.any_tau()) {
            line += ",  Í = ";
            if (t.shear) line += "V╬\\z╬r/A'";
            if (t.shear && t.tors) line += " + ";
            if (t.tors) line += "M╬\\x╬r/W╬\\t╬r";
        }
        Doc_Printf(out, "%s%s\n", p, line.c_str());
        // A second step for the line with the substituted forces, undone right after it.
        Shift_Indent(0.3);
        std::string as;
        const std::string x = doc_multiply_sign;
        // The internal forces are written as multiples of V_Rd, which is the substitution that
        // leads to the printed terms.
        if (t.bend) as = Join(as, ",  ", "M╬\\y╬r = V╬\\Rd╬r" + x + "b'");
        if (t.shear) as = Join(as, ",  ", "V╬\\z╬r = V╬\\Rd╬r");
        if (t.tors) as = Join(as, ",  ", "M╬\\x╬r = V╬\\Rd╬r" + x + "h'");
        Doc_Printf(out, "%s%s  ê  f╬\\y╬r/└╬\\M0╬r = V╬\\Rd╬r%s(%s)╬/1/2╬r  ê  V╬\\Rd╬r\n", p, as.c_str(),
                   doc_multiply_sign, terms.c_str());
        Shift_Indent(-0.3);
    }
    if (detail >= 2) Shift_Indent(-0.3);
    return V_Rd;
}

// Converts the elastic moment resistance into the shear force that produces it at the lever. With
// W_el = 100000, f_y = 235, gamma_M0 = 1 and b' = 50, M_el is 23.5 kNm and V_Rd 470 kN. W_el = 0
// needs no guard, it gives 0.
double Hinge_Calc_Shear_From_Bending(FILE *out, int detail, double W_el, double b_lever, double f_y,
                                     double gamma_M0)
{
    // A missing lever or factor has no bending-limited shear resistance.
    if (!(gamma_M0 >= 0.001) || !(std::fabs(b_lever) >= 0.001)) return 0.0;
    const double M_el = W_el * f_y / gamma_M0;
    const double V_Rd = M_el / b_lever;
    if (!out) return V_Rd;
    const char *p = doc_message_prefix;
    if (detail >= 1) {
        Doc_Printf(out, "%sBiegetragfähigkeit M╬\\el,Rd╬r = (W╬\\el╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm", p,
                   doc_multiply_sign, Unit_Nmm_To_kNm_Div(M_el));
        if (detail >= 2) Doc_Printf(out, ",  W╬\\el╬r = %.2lf cm·", Unit_mm3_To_cm3_Div(W_el));
        Doc_Printf(out, "\n");
    }
    Doc_Printf(out, "%s", p);
    Doc_Printf(out, "Querkrafttragfähigkeit ");
    Doc_Printf(out, "V╬\\Rd╬r = M╬\\el,Rd╬r / b' = %.2lf kN", Unit_N_To_kN_Div(V_Rd));
    if (detail >= 2) Doc_Printf(out, ",  b' = %.1lf mm", b_lever);
    Doc_Printf(out, "\n");
    return V_Rd;
}

// Normal and bending stresses act in the same direction, so their shares per newton add up without
// squares. With A = 1000, W_y = 100000, e_z = 50 and no W_z: k = 0.001 + 0.0005 = 0.0015, and f_y
// = 235 with gamma_M0 = 1 gives about 156667 N.
double Hinge_Calc_Section_Normal_Resistance(FILE *out, int detail, int explain, double A, double W_y,
                                            double e_z, double W_z, double e_y, double f_y, double gamma_M0)
{
    if (!(gamma_M0 >= 0.001)) return 0.0;
    if (A < 0.001 && W_y < 0.001 && W_z < 0.001) return 0.0;
    // The moments N·e_z and N·e_y raise the stress at the section's most
    // stressed corner whichever side of the axes N lies on: N/A + |M_y|/W_y +
    // |M_z|/W_z. An eccentricity counts by its size, and is printed so.
    e_z = std::fabs(e_z);
    e_y = std::fabs(e_y);
    const bool has_a = A > 0.001;
    // A bending term needs its modulus and an eccentricity; a centric force therefore leaves the
    // term out of the printed formula as well.
    const bool has_y = W_y > 0.001 && e_z >= 0.001;
    const bool has_z = W_z > 0.001 && e_y >= 0.001;
    const double k = (has_a ? 1.0 / A : 0.0) + (has_y ? e_z / W_y : 0.0) + (has_z ? e_y / W_z : 0.0);
    // Reached with k = 0 when moduli are given without area and the force is centric: 0 is
    // returned instead of a division by zero.
    if (!(k > 1e-8)) return 0.0;
    const double N_Rd = f_y / (gamma_M0 * k);
    if (!out) return N_Rd;

    const char *p = doc_message_prefix;
    std::string terms;
    if (has_a) terms = Join(terms, "+", "1/A");
    if (has_y) terms = Join(terms, "+", "e╬\\z╬r/W╬\\y╬r");
    if (has_z) terms = Join(terms, "+", "e╬\\y╬r/W╬\\z╬r");
    Doc_Printf(out, "%s", p);
    Doc_Printf(out, "Normalkrafttragfähigkeit ");
    Doc_Printf(out, "N╬\\Rd%s╬r", "");
    if (detail >= 1) Doc_Printf(out, " = f╬\\y╬r/└╬\\M0╬r / (%s)", terms.c_str());
    Doc_Printf(out, " = %.2lf kN\n", Unit_N_To_kN_Div(N_Rd));
    if (detail >= 2) {
        Shift_Indent(0.3);
        std::string items;
        char buf[120];
        if (has_a) {
            std::snprintf(buf, sizeof buf, "A = %.2lf cm²", Unit_mm2_To_cm2_Div(A));
            items = Join(items, ",  ", buf);
        }
        if (has_y) {
            std::snprintf(buf, sizeof buf, "W╬\\y╬r = %.2lf cm·,  e╬\\z╬r = %.1lf mm",
                          Unit_mm3_To_cm3_Div(W_y), e_z);
            items = Join(items, ",  ", buf);
        }
        if (has_z) {
            std::snprintf(buf, sizeof buf, "W╬\\z╬r = %.2lf cm·,  e╬\\y╬r = %.1lf mm",
                          Unit_mm3_To_cm3_Div(W_z), e_y);
            items = Join(items, ",  ", buf);
        }
        Doc_Printf(out, "%smit  %s\n", p, items.c_str());
    }
    if (explain) {
        std::string stress;
        if (has_a) stress = Join(stress, "+", "N/A");
        if (has_y) stress = Join(stress, "+", "M╬\\y╬r/W╬\\y╬r");
        if (has_z) stress = Join(stress, "+", "M╬\\z╬r/W╬\\z╬r");
        Doc_Printf(out, "%sErläuterung:  ╠╬\\v╬r = ╠╬\\x╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r,  ╠╬\\x╬r = %s\n", p,
                   stress.c_str());
        Shift_Indent(0.3);
        const std::string x = doc_multiply_sign;
        std::string as;
        if (has_a) as = Join(as, ",  ", "N = N╬\\Rd╬r");
        if (has_y) as = Join(as, ",  ", "M╬\\y╬r = N╬\\Rd╬r" + x + "e╬\\z╬r");
        if (has_z) as = Join(as, ",  ", "M╬\\z╬r = N╬\\Rd╬r" + x + "e╬\\y╬r");
        Doc_Printf(out, "%s%s  ê  f╬\\y╬r/└╬\\M0╬r = N╬\\Rd╬r%s(%s)  ê  N╬\\Rd╬r\n", p, as.c_str(),
                   doc_multiply_sign, terms.c_str());
        Shift_Indent(-0.3);
    }
    // Must mirror the raise above, or every later paragraph of the report would stand 0.3 further
    // in.
    if (detail >= 2) Shift_Indent(-0.3);
    return N_Rd;
}

void Hinge_Print_Component_Error(FILE *out)
{
    if (out)
        Doc_Printf(out, "%s%sFehler beim Datencheck %s%s !%s\n", doc_message_prefix, Doc_Get_Color_Red(), "",
                   "", Doc_Get_Color_Reset());
}

// The format is passed on with name as its sole argument, so it may consume one string at most.
// The open paragraph is ended first.
void Hinge_Print_Check_Heading(FILE *out, const char *format, const char *name)
{
    if (!out) return;
    Doc_End_Paragraph(out);
    Oli_Printf_Heading(out, 0, format, name);
}
