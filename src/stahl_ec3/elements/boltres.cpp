// Fastener resistances of a bolted plate connection.
#include "stahl_ec3/elements/boltres.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltpre.h"
#include "stahl_ec3/elements/bolttab.h"

namespace {

const char *X(void) { return doc_times_sign; }

// Division by a partial factor; a missing factor gives no resistance.
double Div(double value, double gamma) { return gamma > 0.001 ? value / gamma : 0.0; }

// Without a set of partial factors the result is 0, which Div turns into a resistance of 0 instead
// of a division by zero.
double Gamma(const Bolt_Conn_Rec *c, double Matl_Gamma_Rec::*field)
{
    return c->gamma ? c->gamma->*field : 0.0;
}

const char *Sep(int detail) { return detail >= 2 ? ": " : ""; }

// Any number other than 2 selects plate 1, the same rule as in the functions that take a plate
// argument.
const Plate_Rec &Plate_Of(const Bolt_Conn_Rec *c, int plate) { return plate == 2 ? c->plate2 : c->plate1; }

// The diameter of the packing rule: the hole of a rivet, else the shank.
double Packing_Diameter(const Bolt_Rec &b)
{
    if (b.type == BOLT_TYPE_RIVET) return b.bore_diameter;
    // A pin uses its own diameter only when the shank diameter d is not filled in.
    if (b.type == BOLT_TYPE_PIN && b.d < 0.001) return b.pin_diameter;
    return b.d;
}

// Whether the joint is longer than 15 d (EN 1993-1-8 3.8).
bool Is_Long_Joint(double l_j, double d) { return d > 0.001 && l_j > 15.0 * d + 0.001; }

double Long_Joint_Beta(double l_j, double d)
{
    return std::clamp(1.0 - (l_j - 15.0 * d) / (200.0 * d), 0.75, 1.0);
}

// beta_Lf of a joint longer than 15 d, with its line at the full detail
// level; 1 for a shorter joint.
double Long_Joint_Factor(const Bolt_Conn_Rec *c, double d, FILE *out, int detail)
{
    if (!Is_Long_Joint(c->l_j, d)) return 1.0;
    if (detail >= 2) Bolt_Print_Long_Joint_Factor(c->l_j, d, out);
    return Long_Joint_Beta(c->l_j, d);
}

// The reduction of a resistance by packing plates thicker than d/3
// (EN 1993-1-8 3.6.1(12)), with its line; `what` names the packing, `r_name`
// the resistance. Returns the reduced resistance.
double Packing_Reduction(const Bolt_Conn_Rec *c, double d, const char *what, const char *r_name, double f,
                         FILE *out, int detail)
{
    // Up to a third of the diameter the packing costs nothing; the 0.001 mm keeps a plate of
    // exactly d/3 on this side despite rounding.
    if (c->filler_t <= d / 3.0 + 0.001) {
        if (detail >= 2)
            Doc_Printf(
                out,
                "%s%s mit t╬\\p╬r ¾ d/3 = %.1lf mm:  Schertragfähigkeit muss nicht abgemindert werden!\n",
                doc_message_prefix, what, d / 3.0);
        return f;
    }
    // At t_p = d/3 the formula gives 9d / 9d = 1, so there is no jump at the limit. For d = 24 mm
    // and 10 mm of packing it gives 216 / (192 + 30) = 0.97.
    const double beta_p = std::min(1.0, 9.0 * d / (8.0 * d + 3.0 * c->filler_t));
    f *= beta_p;
    if (detail >= 1)
        Doc_Printf(out,
                   "%s%s mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r = "
                   "9%sd/(8%sd+3%st╬\\p╬r) = %.2lf  ê  %s = %.2lf kN\n",
                   doc_message_prefix, what, c->filler_t, d / 3.0, X(), X(), X(), beta_p, r_name,
                   Unit_N_To_kN(f));
    return f;
}

// Bearing of a pin: 1.5 f_y,min d t / gamma_M0.
double Pin_Bearing(const Bolt_Conn_Rec *c, const Plate_Rec &p, FILE *out, int detail)
{
    const Bolt_Rec &b = c->bolt;
    // The weaker of plate and pin governs. With f_y,min = 235 N/mm², t = 20 mm, d = 40 mm and
    // gamma_M0 = 1.0 the resistance is 282000 N.
    const double f_y_min = std::min(p.material.f_y, b.material.f_y);
    const double f = Div(1.5 * p.t * b.pin_diameter * f_y_min, Gamma(c, &Matl_Gamma_Rec::gamma_M0));
    if (detail >= 1) {
        Doc_Printf(
            out, "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN",
            doc_message_prefix, Sep(detail), X(), X(), X(), Unit_N_To_kN(f));
        if (detail >= 2) Doc_Printf(out, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y_min, p.t);
        Doc_Printf(out, "\n");
    }
    return f;
}

// The values of the bearing check of a bolt or rivet in one plate
// (EN 1993-1-8 Table 3.4).
struct Bearing_Rec {
    const Plate_Rec *p;
    int k; // the plate, 1 or 2
    bool rivet, bolt_like, stainless;
    const char *word; // the fastener in the lines' ends
    // d is the diameter that carries the bearing, d0 the hole. f_u and t are the plate's values
    // after the corrections for stainless bolts and for countersinking, so they can be lower than
    // those of *p.
    double d, d0, f_ub, e1, f_u, depth, t;
    // The inner value a_i and the edge value a_a stay 0 when their distance is not given; they
    // must then not be read as a result.
    double ratio = 0.0, a_i = 0.0, a_a = 0.0, alpha_b = 0.0;
    // k1 keeps 2.5 when no distance across the force is given. product is k1 times alpha_b after
    // the single-row limit, and it is what the resistance is computed from.
    double k1_i = 2.5, k1_a = 0.0, k1 = 2.5, product = 0.0, f = 0.0;
    bool has_k1_a = false, single_row = false;
};

// Collects the inputs for plate k and computes nothing yet. The thickness t stays 0 until
// Bearing_Thickness sets it, so that step has to run before the resistance is formed.
Bearing_Rec Bearing_Inputs(const Bolt_Conn_Rec *c, int k)
{
    const Bolt_Rec &b = c->bolt;
    Bearing_Rec w{};
    w.p = &Plate_Of(c, k);
    w.k = k;
    w.rivet = b.type == BOLT_TYPE_RIVET;
    w.bolt_like = !w.rivet;
    w.word = w.rivet ? "r Niet" : " Schraube";
    // A rivet counts with the diameter of its hole, a bolt with that of its shank.
    w.d = w.rivet ? b.bore_diameter : b.d;
    w.d0 = Bolt_Get_Hole_Diameter(&b);
    w.f_ub = w.rivet ? b.material.f_u : b.f_ub;
    // The end distance is kept separately for the two plates, while p1, p2 and e2 are shared by
    // both.
    w.e1 = k == 2 ? c->e1_2 : c->e1;
    w.f_u = w.p->material.f_u;
    // The countersink belongs to the side it is cut into: the head's depth t_ks to plate 1, the
    // nut's depth t_ms to plate 2.
    w.depth = b.type == BOLT_TYPE_BOLT && b.countersunk ? (k == 2 ? b.t_ms : b.t_ks) : 0.0;
    w.stainless = b.type == BOLT_TYPE_BOLT && b.class_index > 6;
    w.k1_i = w.k1 = 2.5;
    return w;
}

// Without an end distance or a spacing in the force direction, and without a
// hole, the bearing factors are unknown: the resistance cannot be computed.
bool Bearing_Unknown(const Bearing_Rec &w, const Bolt_Conn_Rec *c, FILE *out)
{
    // One of p1 and e1 is enough, because alpha_b can be formed from either. The hole diameter is
    // a divisor in alpha_b and k1, so this test has to come before both are calculated.
    if (!(w.d0 <= 0.001 || (c->p1 <= 0.1 && w.e1 <= 0.1))) return false;
    Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "%s",
                      w.d0 <= 0.001 ? "╬HFehler╬r: Lochleibung ohne Lochdurchmesser d╬\\0╬r"
                                    : "╬HFehler╬r: Lochleibung ohne Rand- oder Lochabstand in Kraftrichtung");
    return true;
}

// The strength of a stainless plate and the bearing thickness of a
// countersunk bolt.
void Bearing_Thickness(Bearing_Rec &w, const Bolt_Conn_Rec *c)
{
    const Bolt_Rec &b = c->bolt;
    // Both strengths are read from the plate's record, not from the working copy. A plate with f_y
    // = 220 and f_u = 520 N/mm² is reduced to 110 + 312 = 422 N/mm².
    if (w.stainless) w.f_u = std::min(w.f_u, 0.5 * w.p->material.f_y + 0.6 * w.p->material.f_u);
    w.t = w.p->t;
    if (c->n_shear_planes == 2 && w.depth > 0.001) {
        if (w.k == 2) w.t -= 0.5 * std::max(b.t_ks, b.t_ms);
    } else {
        // Half the depth of the countersink is taken off the bearing thickness: a plate of 20 mm
        // with a 12 mm deep countersink counts with 14 mm.
        w.t -= 0.5 * w.depth;
    }
}

// alpha_b in the force direction.
void Calc_Alpha_B(Bearing_Rec &w, const Bolt_Conn_Rec *c)
{
    // A plate without a strength gives the ratio 1.0, so nothing is divided by zero and the ratio
    // does not govern.
    w.ratio = w.f_u > 0.001 ? w.f_ub / w.f_u : 1.0;
    w.alpha_b = std::min(w.ratio, 1.0);
    // Smallest of the strength ratio, 1.0 and the values from the distances given. For d0 = 22 mm,
    // p1 = 70 mm gives 70/66 - 0.25 = 0.81 and e1 = 40 mm gives 40/66 = 0.61, so the edge governs.
    // A distance of 0.1 mm or less means that there is no such neighbour or edge, and it is left
    // out.
    if (c->p1 > 0.1) {
        w.a_i = c->p1 / (3.0 * w.d0) - 0.25;
        w.alpha_b = std::min(w.alpha_b, w.a_i);
    }
    if (w.e1 > 0.1) {
        w.a_a = w.e1 / (3.0 * w.d0);
        w.alpha_b = std::min(w.alpha_b, w.a_a);
    }
}

// Shows the values Calc_Alpha_B has stored, so it has to run after it. The conditions on p1 and e1
// repeat those of the calculation; change them together, or an unset value is printed.
void Print_Alpha_B(const Bearing_Rec &w, const Bolt_Conn_Rec *c, FILE *out)
{
    const char *P = doc_message_prefix;
    if (c->p1 > 0.1)
        Doc_Printf(out,
                   "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  (innen "
                   "liegende%s)\n",
                   P, X(), w.a_i, w.word);
    if (w.e1 > 0.1)
        Doc_Printf(out,
                   "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am Rand "
                   "liegende%s)\n",
                   P, X(), w.a_a, w.word);
    Doc_Printf(out,
               "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  "
               "oder  1.0)\n",
               P, w.alpha_b, w.ratio);
    if (w.stainless)
        Doc_Printf(out,
                   "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n", P,
                   X(), X(), w.f_u);
}

// k_1 perpendicular to the force.
void Calc_K1(Bearing_Rec &w, const Bolt_Conn_Rec *c)
{
    // For d0 = 22 mm, p2 = 60 mm gives 84/22 - 1.7 = 2.12 for the inner fasteners. An edge
    // distance e2 = 28 mm gives 78.4/22 - 1.7 = 1.86 for those at the edge, and the smaller value
    // becomes k1.
    if (c->p2 > 0.001) w.k1_i = 1.4 * c->p2 / w.d0 - 1.7;
    if (c->e2 > 0.001) {
        w.has_k1_a = true;
        w.k1_a = 2.8 * c->e2 / w.d0 - 1.7;
        // A fastener at the edge also has a neighbour across the force when p2 is given, so the
        // spacing limits its value as well.
        if (c->p2 > 0.001) w.k1_a = std::min(w.k1_a, 1.4 * c->p2 / w.d0 - 1.7);
    }
    // With neither p2 nor e2 given nothing is known across the force, and k1 stays at the upper
    // bound 2.5.
    if (c->p2 > 0.1 || c->e2 > 0.1) {
        w.k1 = std::min(w.k1_i, 2.5);
        if (w.has_k1_a) w.k1 = std::min(w.k1, w.k1_a);
    }
}

void Print_K1(const Bearing_Rec &w, const Bolt_Conn_Rec *c, FILE *out)
{
    const char *P = doc_message_prefix;
    if (c->p2 > 0.001)
        Doc_Printf(out,
                   "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  "
                   "(innen liegende%s)\n",
                   P, X(), w.k1_i, w.word);
    if (w.has_k1_a) {
        // The formula text is assembled from the terms that took part in the minimum, so the
        // printed line matches what Calc_K1 did.
        std::string terms = std::string("2.8") + X() + "e╬\\2╬r/d╬\\0╬r-1.7";
        if (c->p2 > 0.001) terms += std::string(", 1.4") + X() + "p╬\\2╬r/d╬\\0╬r-1.7";
        Doc_Printf(out,
                   "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(%s) = %.2lf  (am Rand liegende%s)\n",
                   P, terms.c_str(), w.k1_a, w.word);
    }
    if (c->p2 > 0.1 || c->e2 > 0.1)
        Doc_Printf(out, "%s  ê  k╬\\1╬r = %.2lf  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n", P, w.k1);
    else
        Doc_Printf(out, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.2lf\n", P, w.k1);
}

// Single-lap joint with one bolt row (EN 1993-1-8 3.6.1(10)): k_1 alpha_b is at most 1.5.
void Single_Row_Limit(Bearing_Rec &w, const Bolt_Conn_Rec *c, FILE *out, int detail)
{
    // The product is set here for every fastener, also where the limit does not apply, because
    // Bolt_Calc_Bearing forms the resistance from it. Leaving this step out would give a
    // resistance of 0.
    w.product = w.k1 * w.alpha_b;
    // The limit needs all of these: a bolt rather than a rivet, one shear plane, no spacing in the
    // force direction and the single-row option of the connection.
    w.single_row =
        w.bolt_like && c->n_shear_planes == 1 && c->p1 < 0.001 && (c->options & BOLT_CONN_SINGLE_ROW);
    if (!w.single_row) return;
    const Nachweis_Condition_Rec within =
        Nachweis_Condition(w.product, NACHWEIS_AT_MOST, 1.5, NACHWEIS_TOLERANCE_NONE);
    if (detail >= 2)
        Doc_Printf(out,
                   "%s1-schnittiger Anschluss mit nur einer Schraubenreihe:  k╬\\1╬r%s║╬\\b╬r = %.2lf %s 1.5",
                   doc_message_prefix, X(), w.product, within.relation);
    if (!within.ok) {
        // With k1 = 2.5 and alpha_b = 0.8 the product 2.0 is cut to 1.5. k1 and alpha_b themselves
        // stay unchanged, and the record of the limit is the product.
        w.product = 1.5;
        if (detail >= 2) Doc_Printf(out, "  ê  k╬\\1╬r%s║╬\\b╬r = %.2lf", X(), w.product);
    }
    if (detail >= 2) Doc_Printf(out, "\n");
}

// Prints the resistance before the reductions for holes and packing. Those print their own lines
// with the reduced value, so the last line printed holds the final result.
void Print_Bearing(const Bearing_Rec &w, FILE *out, int detail)
{
    Doc_Printf(out,
               "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\1╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r "
               "= %.2lf kN",
               doc_message_prefix, Sep(detail), X(), X(), X(), X(), Unit_N_To_kN(w.f));
    if (detail == 1) {
        // When the single-row limit was examined, the product is shown instead of the two factors,
        // since they no longer have to multiply to the value used.
        if (w.single_row)
            Doc_Printf(out, ",  k╬\\1╬r%s║╬\\b╬r = %.2lf", X(), w.product);
        else
            Doc_Printf(out, ",  k╬\\1╬r = %.2lf,  ║╬\\b╬r = %.2lf", w.k1, w.alpha_b);
    } else {
        Doc_Printf(out, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm", w.f_u, w.stainless ? " (s.o.)" : "",
                   w.t);
        if (w.depth > 0.001)
            Doc_Printf(out, " (Senkschraube)");
        else
            Doc_Printf(out, ",  d = %.1lf mm", w.d);
    }
    Doc_Printf(out, "\n");
}

// Slotted and oversized holes reduce the bearing resistance f; returns the reduced one.
double Hole_Reduction(const Bolt_Conn_Rec *c, double f, FILE *out, int detail)
{
    const Bolt_Rec &b = c->bolt;
    const char *P = doc_message_prefix;
    const int kind = b.kind_of_hole;
    // Kinds 2 and 4 are the short and the long slot across the force, kinds 3 and 5 those along
    // it. Across the force the reduction is fixed at 0.6; along it the connection's percentage
    // decides.
    if (kind == 2 || kind == 4) {
        f *= 0.6;
        if (detail >= 1)
            Doc_Printf(out,
                       "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 "
                       "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                       P, Unit_N_To_kN(f));
    } else if (kind == 3 || kind == 5) {
        // Above 99.9 percent the slot bears fully, below 0.1 percent not at all, and in between
        // the resistance is scaled: 50 percent halves it. The lower limit must agree with
        // Bolt_Slot_Has_No_Bearing, which answers the same question for other callers.
        const double pct = c->slot_bearing_percent;
        if (pct > 99.9) {
            if (detail >= 1)
                Doc_Printf(out,
                           "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird voll angesetzt\n",
                           P);
        } else if (pct >= 0.1) {
            f *= pct / 100.0;
            if (detail >= 1)
                Doc_Printf(out,
                           "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit %.1lf "
                           "abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n",
                           P, pct / 100.0, Unit_N_To_kN(f));
        } else {
            // No bearing is a valid result here and not an error; Bolt_Calc_Bearing stores the 0
            // and reports success.
            f = 0.0;
            if (detail >= 1) Bolt_Print_Slot_No_Bearing(out);
        }
    } else if (Bolt_Oversized_Bearing_Reduced(&b)) {
        f *= 0.8;
        if (detail >= 1)
            Doc_Printf(out,
                       "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert "
                       "(F╬\\b,Rd╬r = %.2lf kN)\n",
                       P, Unit_N_To_kN(f));
    }
    return f;
}

} // namespace

// True for an oversized hole whose clearance exceeds the nominal one, unless the 2 mm clearance
// rule covers the bolt. Hole_Reduction takes its factor 0.8 by this test.
bool Bolt_Oversized_Bearing_Reduced(const Bolt_Rec *b)
{
    return b->kind_of_hole == 1 && !Bolt_Hole_Within(b->extra_clearance, b->delta_d) &&
           !Bolt_Get_Clearance_Factor(b, nullptr);
}

void Bolt_Print_Oversized_Bearing_Reduction(FILE *out)
{
    Doc_Printf(out, "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert\n",
               doc_message_prefix);
}

// The 2 mm rule exempts ordinary bolts only; an injection bolt in an oversized hole loses its
// shear resistance even where that rule would fit. Rivets and pins give false.
bool Bolt_Oversized_Has_No_Shear(const Bolt_Rec *b)
{
    const bool bolt_like = b->type == BOLT_TYPE_BOLT || b->type == BOLT_TYPE_INJECTION;
    const bool m12 = b->type == BOLT_TYPE_BOLT && Bolt_Get_Clearance_Factor(b, nullptr);
    return bolt_like && !m12 && b->kind_of_hole == 1 && !Bolt_Hole_Within(b->extra_clearance, b->delta_d);
}

const char *Bolt_Oversized_No_Shear_Text()
{
    return "Eine Abschertragfähigkeit wird bei Schraubenlöchern mit großem Lochspiel nicht angesetzt";
}

void Bolt_Print_Oversized_No_Shear(FILE *out)
{
    Doc_Printf(out, "%s%s.\n", doc_message_prefix, Bolt_Oversized_No_Shear_Text());
}

// Takes the hole kind and the percentage as plain values, so it can be asked without a connection
// record. It has to use the same limit of 0.1 percent as Hole_Reduction.
bool Bolt_Slot_Has_No_Bearing(int bearing_kind, double slot_bearing_percent)
{
    return (bearing_kind == 3 || bearing_kind == 5) && slot_bearing_percent < 0.1;
}

const char *Bolt_Slot_No_Bearing_Text()
{
    return "Langloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit";
}

void Bolt_Print_Slot_No_Bearing(FILE *out)
{
    Doc_Printf(out, "%s%s (F╬\\b,Rd╬r = 0)\n", doc_message_prefix, Bolt_Slot_No_Bearing_Text());
}

// Checks the length itself, so callers may call it for any joint; a joint of up to 15 d prints
// nothing.
void Bolt_Print_Long_Joint_Factor(double l_j, double d, FILE *out)
{
    if (!Is_Long_Joint(l_j, d)) return;
    Doc_Printf(out,
               "%slanger Anschluss:  ╗╬\\Lf╬r = 1 - (L╬\\j╬r-15%sd)/(200%sd) = %.2lf ‗ 0.75,  L╬\\j╬r = "
               "%.1lf mm\n",
               doc_message_prefix, X(), X(), Long_Joint_Beta(l_j, d), l_j);
}

// Gives two answers: the return value says whether the 2 mm rule applies, and *factor receives the
// shear reduction. The two are independent, since the rule can apply with a factor of 1.0, so a
// caller must not infer one from the other. factor may be null and is otherwise written in every
// case, with 1.0 when the rule does not apply.
int Bolt_Get_Clearance_Factor(const Bolt_Rec *b, double *factor)
{
    double f = 1.0;
    int applies = 0;
    if (Bolt_Takes_Two_Mm_Clearance(b)) {
        // Above the normal clearance of EN 1090-2 Table 11 (1 mm) and at most 2 mm, by the one
        // rule of the hole class limits.
        const double c = Bolt_Get_Clearance(b);
        if (!Bolt_Hole_Within(c, Bolt_Get_Hole_Class_Row(b->d).normal) &&
            Bolt_Hole_Within(c, BOLT_M12_RULE_CLEARANCE)) {
            applies = 1;
            // Under the rule, class index 3 gets 0.85, while class index 0 keeps the full shear
            // resistance.
            const int k = b->eff_class_index;
            if (k == 1 || k == 3 || k == 4 || k == 5 || k == 6) f = 0.85;
        }
    }
    if (factor) *factor = f;
    return applies;
}

// The title follows the row of the hole class table and not the size name, so it also works for an
// entered diameter. A null bolt gets the M12 title.
const char *Bolt_Clearance_Rule_Title(const Bolt_Rec *b)
{
    return b && Bolt_Get_Hole_Class_Row(b->d).d >= 14.0
               ? "M14-Schraube mit vergrößertem Lochspiel von maximal 2 mm"
               : "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm";
}

// A hole recorded as normal but drilled under the 2 mm rule is reported as oversized.
// Bolt_Calc_Slip therefore takes the k_s of kind 1 for it; recorded kinds other than 0 pass
// unchanged.
int Bolt_Get_Hole_Kind_For_Slip_And_Deduction(const Bolt_Rec *b)
{
    if (!b) return 0;
    return b->kind_of_hole == 0 && Bolt_Get_Clearance_Factor(b, nullptr) ? 1 : b->kind_of_hole;
}

// Compares the group's bearing with its shear resistance and returns whether the 2 mm clearance
// may stay. With a null list only this verdict is formed; with a list one outcome is added in
// either case, and a failed one also carries its rule.
bool Bolt_Judge_Clearance_Group(const Bolt_Rec *b, const Bolt_Clearance_Group_Rec &g,
                                Nachweis_Outcome_List *list)
{
    const std::string what =
        Nachweis_Format_Text("Lochleibung der Schraubengruppe (%s) %s", g.plate, g.b_name);
    const std::string limit = Nachweis_Format_Text("Abscheren der Schraubengruppe %s", g.v_name);
    // The rule holds plain pointers into the two strings above, so these must live as long as the
    // rule is used.
    const Nachweis_Rule_Rec rule{what.c_str(),
                                 g.format,
                                 limit.c_str(),
                                 g.format,
                                 "2 mm Lochspiel nicht zulässig (EN 1993-1-8 3.6.1(5))",
                                 NACHWEIS_FAILS_RED};
    // Bearing equal to shear keeps the rule; NaN fails it.
    const Nachweis_Condition_Rec kept =
        Nachweis_Condition(g.b_rd, NACHWEIS_AT_LEAST, g.v_rd, NACHWEIS_TOLERANCE_FINE);
    if (!list) return kept.ok;
    // The comparison above was made in N. The converted values serve the texts only, so rounding
    // for display cannot change the verdict.
    const double b_kN = Unit_N_To_kN(g.b_rd), v_kN = Unit_N_To_kN(g.v_rd);
    const std::string line = std::string(doc_message_prefix) + Bolt_Clearance_Rule_Title(b) + ":  " +
                             Nachweis_Rule_Text(rule, b_kN, kept.relation, v_kN) + "  ê  2 mm Lochspiel " +
                             (kept.ok ? "zulässig" : "nicht zulässig") + " (EN 1993-1-8 3.6.1(5))";
    if (kept.ok) {
        Nachweis_Add_Outcome(*list, NACHWEIS_OUTCOME_OK, 0, line, NACHWEIS_MARK_NONE);
        return true;
    }
    Nachweis_Outcome_Rec &o =
        Nachweis_Add_Outcome(*list, NACHWEIS_OUTCOME_ERROR, 0, line + " ", NACHWEIS_MARK_RED);
    Nachweis_Set_Outcome_Rule(o, rule, b_kN, kept.relation, v_kN);
    // The plain text is put together last, from line and tail as they stand after the rule has
    // been attached.
    o.entry.text = Diag_Plain_Text((o.line + o.tail).c_str());
    return false;
}

const char *Bolt_Clearance_Group_Failed_Text()
{
    return "2 mm Lochspiel nicht zulässig: Lochleibung der Schraubengruppe < Abscheren der Schraubengruppe "
           "(EN 1993-1-8 3.6.1(5))";
}

// Computes the resistance per shear plane in N and stores it in f_v_rd. The basic value comes
// first, then the reduction for packing, then the factor of the 2 mm rule; each step works on the
// result of the one before. Returns 1 for a null connection or a negative result, otherwise 0.
int Bolt_Calc_Shear(Bolt_Conn_Rec *c, FILE *out, int detail)
{
    if (!c) return 1;
    const Bolt_Rec &b = c->bolt;
    const double g_m2 = Gamma(c, &Matl_Gamma_Rec::gamma_M2);
    const bool bolt_like = b.type == BOLT_TYPE_BOLT || b.type == BOLT_TYPE_INJECTION;
    double m12_factor = 1.0;
    const bool m12 = b.type == BOLT_TYPE_BOLT && Bolt_Get_Clearance_Factor(&b, &m12_factor);
    double f = 0.0;

    // A missing shear resistance is a result and not a failure: 0 is stored, 0 is returned, and
    // the later reductions are skipped.
    if (Bolt_Oversized_Has_No_Shear(&b)) {
        if (detail >= 1) Bolt_Print_Oversized_No_Shear(out);
        c->f_v_rd = 0.0;
        return 0;
    }

    if (bolt_like) {
        // Starts from the shank in the shear plane: the gross area with 0.6. The thread branch
        // below replaces both values together.
        double alpha_v = 0.6, a = b.area;
        if (!(c->options & BOLT_CONN_THREAD_IN_SHEAR_PLANE)) {
            if (detail >= 2) {
                Doc_Printf(out, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²",
                           doc_message_prefix, alpha_v, Unit_mm2_To_cm2_Div(a));
                Doc_Printf(out, "\n");
            }
        } else {
            const int k = b.eff_class_index;
            // Class indices 0, 2 and 5 keep 0.6, the others get 0.5, and the stress area replaces
            // the gross one. For A_s = 245 mm², f_ub = 800 N/mm², alpha_v = 0.6 and gamma_M2 =
            // 1.25 the resistance is 94080 N.
            alpha_v = (k == 0 || k == 2 || k == 5) ? 0.6 : 0.5;
            a = b.area_s;
            if (detail >= 2) {
                Doc_Printf(out, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf", doc_message_prefix, alpha_v);
                if (!b.user_strengths) Doc_Printf(out, " für FK %s", Bolt_Get_Class_Name(b.class_index));
                Doc_Printf(out, ",  A = %.2lf cm²", Unit_mm2_To_cm2_Div(a));
                Doc_Printf(out, "\n");
            }
        }
        const double beta_lf = Long_Joint_Factor(c, b.d, out, detail);
        f = Div(alpha_v * a * b.f_ub * beta_lf, g_m2);
        if (detail >= 1) {
            Doc_Printf(out, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = ", doc_message_prefix,
                       Sep(detail));
            // The factor is always part of the calculation, but its symbol appears only below
            // 0.99, so that short joints print the plain formula.
            if (beta_lf < 0.99) Doc_Printf(out, "╗╬\\Lf╬r%s", X());
            Doc_Printf(out, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN", X(), X(), Unit_N_To_kN(f));
            if (detail == 1) {
                Doc_Printf(out, ",  ║╬\\v╬r = %.2lf", alpha_v);
                if (beta_lf < 0.99) Doc_Printf(out, ",  ╗╬\\Lf╬r = %.2lf", beta_lf);
            } else {
                Doc_Printf(out, ",  f╬\\ub╬r = %.1lf N/mm²", b.f_ub);
            }
            Doc_Printf(out, "\n");
        }
    } else if (b.type == BOLT_TYPE_RIVET) {
        // A rivet is calculated with the area of its hole. For d0 = 21 mm that is 346.4 mm²; with
        // f_ur = 400 N/mm² and gamma_M2 = 1.25 this gives about 66.5 kN per shear plane.
        const double d0 = b.bore_diameter;
        const double a0 = M_PI * d0 * d0 / 4.0;
        if (detail >= 2)
            Doc_Printf(out, "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n",
                       doc_message_prefix, X(), Unit_mm2_To_cm2_Div(a0));
        // Long joints reduce rivets as well (EN 1993-1-8 3.8); a rivet's diameter is its hole.
        const double beta_lf = Long_Joint_Factor(c, d0, out, detail);
        f = Div(beta_lf * 0.6 * b.material.f_u * a0, g_m2);
        if (detail >= 1) {
            Doc_Printf(out, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = ", doc_message_prefix,
                       Sep(detail));
            if (beta_lf < 0.99) Doc_Printf(out, "╗╬\\Lf╬r%s", X());
            Doc_Printf(out, "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN", X(), X(), Unit_N_To_kN(f));
            if (detail == 1 && beta_lf < 0.99) Doc_Printf(out, ",  ╗╬\\Lf╬r = %.2lf", beta_lf);
            if (detail >= 2) Doc_Printf(out, ",  f╬\\ur╬r = %.1lf N/mm²", b.material.f_u);
            Doc_Printf(out, "\n");
        }
    } else if (b.type == BOLT_TYPE_PIN) {
        const double d = b.pin_diameter;
        const double a = M_PI * d * d / 4.0;
        const bool is_bolt = c->options & BOLT_CONN_PIN_IS_BOLT;
        const int k = b.eff_class_index;
        // A bolt used as a pin takes its factor from the class index, as a thread in the shear
        // plane does; a real pin takes 0.6. Both use the strength in material.f_u, not f_ub.
        const double alpha = !is_bolt ? 0.6 : ((k == 0 || k == 2 || k == 5) ? 0.6 : 0.5);
        if (detail >= 2)
            Doc_Printf(out, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n", doc_message_prefix,
                       is_bolt ? "der Schraube" : "des Bolzens", X(), Unit_mm2_To_cm2_Div(a));
        f = Div(alpha * a * b.material.f_u, g_m2);
        if (detail >= 1) {
            Doc_Printf(out,
                       "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = "
                       "%.2lf kN",
                       doc_message_prefix, Sep(detail), alpha, X(), X(), Unit_N_To_kN(f));
            if (detail >= 2) Doc_Printf(out, ",  f╬\\up╬r = %.1lf N/mm²", b.material.f_u);
            Doc_Printf(out, "\n");
        }
    }
    // Stored before the packing step, which reads the value back from the record and overwrites
    // it.
    c->f_v_rd = f;

    // Packing plates (EN 1993-1-8 3.6.1(12)).
    const bool packing_type = b.type == BOLT_TYPE_BOLT || b.type == BOLT_TYPE_RIVET ||
                              b.type == BOLT_TYPE_INJECTION ||
                              (b.type == BOLT_TYPE_PIN && (c->options & BOLT_CONN_PIN_IS_BOLT));
    // The filler flag has to be set as well as a thickness. A real pin is not reduced for packing,
    // but a bolt used as a pin is, and its packing is then named "Trennschicht".
    if (c->filler && packing_type) {
        const double d = Packing_Diameter(b);
        c->f_v_rd = Packing_Reduction(c, d, b.type == BOLT_TYPE_PIN ? "Trennschicht" : "Futterblech",
                                      "F╬\\v,Rd╬r", c->f_v_rd, out, detail);
    }

    if (m12) {
        // The reduction is applied last, so the resistance printed in this line includes the
        // packing. With a factor of 1.0 nothing is printed.
        c->f_v_rd *= m12_factor;
        if (m12_factor < 0.999 && detail >= 1)
            Doc_Printf(out, "%s%s:  Abminderungsfaktor %.2lf  ê  F╬\\v,Rd╬r = %.2lf kN\n", doc_message_prefix,
                       Bolt_Clearance_Rule_Title(&b), m12_factor, Unit_N_To_kN(c->f_v_rd));
    }
    return c->f_v_rd < -0.001 ? 1 : 0;
}

// Runs the bearing steps for one plate in the order in which they depend on each other: inputs,
// check for missing distances, thickness, alpha_b, k1, single-row limit, resistance, then the
// reductions. Each step reads what earlier ones left in the working record. The result in N goes
// to the field of the chosen plate.
int Bolt_Calc_Bearing(Bolt_Conn_Rec *c, FILE *out, int detail, int plate)
{
    if (!c) return 1;
    const Bolt_Rec &b = c->bolt;
    const int k = plate == 2 ? 2 : 1;
    // A reference into the connection, so each assignment to result below writes the field of the
    // chosen plate directly.
    double &result = k == 2 ? c->f_b_rd_2 : c->f_b_rd_1;
    if (b.type == BOLT_TYPE_PIN) {
        result = Pin_Bearing(c, Plate_Of(c, k), out, detail);
        return result < -0.001 ? 1 : 0;
    }
    if (b.type < BOLT_TYPE_BOLT || b.type > BOLT_TYPE_PIN) return 0;

    Bearing_Rec w = Bearing_Inputs(c, k);
    // Stores 0 before returning the error, so that no resistance of an earlier calculation remains
    // in the record.
    if (Bearing_Unknown(w, c, out)) {
        result = 0.0;
        return 1;
    }
    Bearing_Thickness(w, c);
    Calc_Alpha_B(w, c);
    if (detail >= 2) Print_Alpha_B(w, c, out);
    Calc_K1(w, c);
    if (detail >= 2) Print_K1(w, c, out);
    Single_Row_Limit(w, c, out, detail);
    // With k1 = 2.5, alpha_b = 40/66, f_u = 360 N/mm², d = 20 mm, t = 10 mm and gamma_M2 = 1.25
    // the resistance is about 87.3 kN.
    w.f = Div(w.product * w.f_u * w.d * w.t, Gamma(c, &Matl_Gamma_Rec::gamma_M2));
    if (detail >= 1) Print_Bearing(w, out, detail);
    // The hole reductions are for bolts; a rivet is taken to fill its hole. The packing reduction
    // after this covers both and multiplies with the one for the hole.
    if (w.bolt_like) w.f = Hole_Reduction(c, w.f, out, detail);
    if (c->filler) w.f = Packing_Reduction(c, w.d, "Futterblech", "F╬\\b,Rd╬r", w.f, out, detail);
    result = w.f;
    return w.f < -0.001 ? 1 : 0;
}

// The serviceability counterpart of Pin_Bearing, with 0.6 instead of 1.5 and gamma_M6_ser. With
// f_y,min = 235 N/mm², d = 40 mm, t = 20 mm and a factor of 1.0 it gives 112800 N, stored in the
// separate field of the plate.
int Pin_Calc_Bearing_Ser(Bolt_Conn_Rec *c, FILE *out, int detail, int plate)
{
    if (!c) return 1;
    const int k = plate == 2 ? 2 : 1;
    const Plate_Rec &p = Plate_Of(c, k);
    const double f_y_min = std::min(c->bolt.material.f_y, p.material.f_y);
    const double f = Div(0.6 * f_y_min * c->bolt.pin_diameter * p.t, Gamma(c, &Matl_Gamma_Rec::gamma_M6_ser));
    if (detail >= 1) {
        Doc_Printf(out,
                   "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / "
                   "└╬\\M6,ser╬r = %.2lf kN",
                   doc_message_prefix, Sep(detail), X(), X(), X(), Unit_N_To_kN(f));
        if (detail >= 2) Doc_Printf(out, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", f_y_min, p.t);
        Doc_Printf(out, "\n");
    }
    (k == 2 ? c->f_b_rd_ser_2 : c->f_b_rd_ser_1) = f;
    return f < -0.001 ? 1 : 0;
}

// Returns 0 without writing anything when the fastener is not a pin. For a pin the stress of the
// chosen plate is stored each time, and -1 together with the return value 1 marks a stress that
// cannot be computed.
int Pin_Calc_Bearing_Stress(Bolt_Conn_Rec *c, FILE *out, int detail, int plate)
{
    if (!c || c->bolt.type != BOLT_TYPE_PIN) return 0;
    const int k = plate == 2 ? 2 : 1;
    const Plate_Rec &p = Plate_Of(c, k);
    // With two shear planes plate 2 stands for both outer plates, and each of them takes half the
    // force.
    const bool half = k == 2 && c->n_shear_planes == 2;
    const double force = (half ? 0.5 : 1.0) * std::fabs(c->f_v_ed_ser);
    const double d = c->bolt.pin_diameter, d0 = c->bolt.bore_diameter;
    const double cc = p.t * d * d;
    double sigma = -1.0;
    int err = 1;
    if (cc > 0.001) {
        // A force of 100 kN, a play d0 - d of 1 mm, E = 210000 N/mm², t = 20 mm and d = 40 mm give
        // r = 656250 and a stress of about 478.8 N/mm².
        const double r = force * (d0 - d) * p.material.E / cc;
        // A tiny negative value from rounding counts as no play and gives a stress of 0. A hole
        // clearly smaller than the pin makes r negative, and the stress stays at -1.
        if (r > -0.001) {
            sigma = r < 0.001 ? 0.0 : 0.591 * std::sqrt(r);
            err = 0;
        }
    }
    (k == 2 ? c->sigma_h_ed_2 : c->sigma_h_ed_1) = sigma;
    if (out) {
        if (detail >= 1) {
            Doc_Printf(out,
                       "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = "
                       "0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = %.1lf N/mm²",
                       doc_message_prefix, Sep(detail), X(), X(), X(), X(), sigma);
            if (detail >= 2 && half) Doc_Printf(out, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2");
        }
        Doc_Printf(out, "\n");
    }
    return err;
}

double Bolt_Calc_Tension_Resistance(const Bolt_Rec *b, int fracture, double gamma, double gamma_m7, FILE *out,
                                    int detail)
{
    if (!b || gamma < 0.001) return 0.0;
    const bool rivet = b->type == BOLT_TYPE_RIVET;
    // A factor of 1.0 changes only the wording: the result is then labelled as the characteristic
    // value, and the division by gamma_M2 is left out of the formula.
    const bool characteristic = std::fabs(gamma - 1.0) < 0.001;
    double f, k2, a0 = 0.0;
    double limit = 0.0;
    if (rivet) {
        a0 = M_PI * b->bore_diameter * b->bore_diameter / 4.0;
        k2 = 0.6;
        f = 0.6 * b->material.f_u * a0 / gamma;
    } else {
        // For fracture the full strength counts, with or without a countersunk head; otherwise
        // such a head lowers k2 from 0.9 to 0.63. For f_ub = 800 N/mm², A_s = 245 mm², k2 = 0.9
        // and gamma = 1.25 the resistance is 141120 N.
        k2 = fracture ? 1.0 : (b->countersunk ? 0.63 : 0.9);
        f = k2 * b->f_ub * b->area_s / gamma;
        // A slip-resistant bolt keeps its design preload.
        if (b->type == BOLT_TYPE_BOLT && b->preloadable && b->slip_resistant && gamma_m7 > 0.01)
            limit = b->f_p_c > 0.01 ? b->f_p_c / gamma_m7
                                    : Bolt_Calc_Preload(b->f_ub, b->area_s, gamma_m7, nullptr, 0);
    }

    // The preload governs when it is the smaller value. With f_ub = 1000 N/mm², A_s = 245 mm²,
    // gamma = 1.25 and gamma_M7 = 1.1 the bolt gives 176400 N but the preload 155909 N, which is
    // returned. A limit of 0 means that there is none.
    if (limit > 0.001 && limit < f - 0.001) {
        if (out) {
            Doc_Printf(out, "F╬\\t,Rd╬r = ");
            // Mirrors how the limit was obtained above: an entered preload is printed as such,
            // otherwise Bolt_Calc_Preload prints its formula with the same arguments as in the
            // silent call.
            if (b->f_p_c > 0.01) {
                const bool divided = gamma_m7 > 0.1;
                Doc_Printf(out, "F╬\\p,C%s╬r = %.1lf", divided ? "d" : "", Unit_N_To_kN(b->f_p_c));
                if (divided) Doc_Printf(out, " / └╬\\M7╬r");
                Doc_Printf(out, " = %.1lf kN", Unit_N_To_kN(limit));
            } else {
                Bolt_Calc_Preload(b->f_ub, b->area_s, gamma_m7, out, detail);
            }
        }
        return limit;
    }

    if (!out) return f;
    Doc_Printf(out, characteristic ? "F╬\\t,Rk╬r = " : "F╬\\t,Rd╬r = ");
    if (detail == 0) {
        Doc_Printf(out, "%.2lf kN", Unit_N_To_kN(f));
    } else if (rivet) {
        Doc_Printf(out,
                   characteristic ? "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"
                                  : "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN",
                   X(), X(), Unit_N_To_kN(f));
        if (detail >= 2)
            Doc_Printf(out, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²", b->material.f_u, a0);
    } else if (fracture) {
        Doc_Printf(out,
                   characteristic ? "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN"
                                  : "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN",
                   X(), Unit_N_To_kN(f));
        if (detail >= 2) Doc_Printf(out, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²", b->f_ub);
    } else {
        Doc_Printf(out,
                   characteristic ? "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"
                                  : "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN",
                   X(), X(), Unit_N_To_kN(f));
        Doc_Printf(out, ",  k╬\\2╬r = %.2lf", k2);
        if (detail >= 2) {
            if (b->countersunk) Doc_Printf(out, " (Senkschraube)");
            Doc_Printf(out, ",  f╬\\ub╬r = %.1lf N/mm²", b->f_ub);
        }
    }
    return f;
}

// Puts the line around the fragment of Bolt_Calc_Tension_Resistance and stores the result. For an
// injection bolt it returns 0 and leaves f_t_rd as it was.
int Bolt_Calc_Tension(Bolt_Conn_Rec *c, FILE *out, int detail)
{
    if (!c) return 1;
    if (c->bolt.type == BOLT_TYPE_INJECTION) return 0;
    if (out) {
        Doc_Printf(out, "%s", doc_message_prefix);
        if (detail >= 1)
            Doc_Printf(out,
                       c->bolt.type == BOLT_TYPE_RIVET ? "Zugtragfähigkeit eines Niets%s "
                                                       : "Zugtragfähigkeit einer Schraube%s ",
                       Sep(detail));
    }
    c->f_t_rd =
        Bolt_Calc_Tension_Resistance(&c->bolt, c->tension_fracture, Gamma(c, &Matl_Gamma_Rec::gamma_M2),
                                     Gamma(c, &Matl_Gamma_Rec::gamma_M7), out, detail);
    if (out) Doc_Printf(out, "\n");
    return c->f_t_rd < -0.001 ? 1 : 0;
}

int Bolt_Calc_Punching(Bolt_Conn_Rec *c, FILE *out, int detail)
{
    if (!c) return 1;
    const Bolt_Rec &b = c->bolt;
    if (b.type == BOLT_TYPE_RIVET) return 0;
    double t_p = c->plate2.t, f_u = c->plate2.material.f_u;
    // In single shear the plate with the smaller product of thickness and strength governs, not
    // the thinner or the weaker one: 10 mm with 510 N/mm² gives 5100 and governs over 15 mm with
    // 360 N/mm², which gives 5400. With two shear planes plate 2 is taken without a comparison.
    if (c->n_shear_planes != 2 && c->plate1.t * c->plate1.material.f_u < t_p * f_u) {
        t_p = c->plate1.t;
        f_u = c->plate1.material.f_u;
    }
    // The mean of the width across flats and across corners: 30 and 33 mm give 31.5 mm. With t_p =
    // 10 mm, f_u = 360 N/mm² and gamma_M2 = 1.25 the resistance is about 171 kN. A countersunk
    // head counts with at most its countersink diameter.
    double d_m = (b.head_s + b.head_e) / 2.0;
    if (b.type == BOLT_TYPE_BOLT && b.countersunk) d_m = std::min(d_m, b.countersink_diameter);
    const double f = Div(0.6 * M_PI * d_m * t_p * f_u, Gamma(c, &Matl_Gamma_Rec::gamma_M2));
    c->b_p_rd = f;
    if (detail >= 1) {
        Doc_Printf(out,
                   "%sDurchstanztragfähigkeit%s B╬\\p,Rd╬r = (0.6%s╔%sd╬\\m╬r%st╬\\p╬r%sf╬\\u╬r)) / └╬\\M2╬r "
                   "= %.2lf kN",
                   doc_message_prefix, Sep(detail), X(), X(), X(), X(), Unit_N_To_kN(f));
        if (detail == 1) {
            Doc_Printf(out, ",  t╬\\p╬r = %.1lf mm", t_p);
        } else {
            Doc_Printf(out, ",  d╬\\m╬r = %.1lf mm", d_m);
            Doc_Printf(out, ",  t╬\\p╬r = %.1lf mm", t_p);
            Doc_Printf(out, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
        }
        Doc_Printf(out, "\n");
    }
    return f < -0.001 ? 1 : 0;
}

// Computes the slip resistance of one bolt over all its friction surfaces and stores it in f_s_rd.
// A rivet returns 0 at once; a bolt that is not slip-resistant gives a red message and 1. In both
// cases the field is left untouched.
int Bolt_Calc_Slip(Bolt_Conn_Rec *c, FILE *out, int detail)
{
    if (!c) return 1;
    const Bolt_Rec &b = c->bolt;
    if (b.type == BOLT_TYPE_RIVET) return 0;
    if (!b.slip_resistant) {
        if (out) Doc_Print_Red_Message(out, "Schraube nicht gleitfest (kontrolliert voll) vorgespannt");
        return 1;
    }
    const int n = c->n_shear_planes;
    // A 2 mm hole of an M12 is an oversized hole for the slip, whichever kind the file names.
    const int kind = Bolt_Get_Hole_Kind_For_Slip_And_Deduction(&b);
    const double k_s = Bolt_Get_Slip_Factor_Ks(kind);
    const double mu = Bolt_Conn_Get_Slip_Factor_Mu(c->slip_class);
    if (detail >= 2) {
        Doc_Printf(out, "%sBemessungswert des Gleitwiderstands:\n", doc_message_prefix);
        Doc_Printf(out, "%s", doc_message_prefix);
        switch (kind) {
        case 0:
            Doc_Printf(out, "Normales Lochspiel");
            break;
        case 1:
            Doc_Printf(out, "Übergroßes Loch");
            break;
        case 2:
        case 3:
            Doc_Printf(out, "Kurzes Langloch %s zur Kraftrichtung", kind == 2 ? "s" : "p");
            break;
        case 4:
        case 5:
            Doc_Printf(out, "Großes Langloch %s zur Kraftrichtung", kind == 4 ? "s" : "p");
            break;
        default:
            break;
        }
        Doc_Printf(out, "  ê  Beiwert k╬\\s╬r = %.2lf\n", k_s);
        Doc_Printf(out, "%sAnzahl Reibflächen n = %d\n", doc_message_prefix, n);
        Doc_Printf(out, "%sVorspannkraft ", doc_message_prefix);
    } else if (detail == 1) {
        Doc_Printf(out, "%sVorspannkraft ", doc_message_prefix);
    }
    // The full preload is computed silently first, because it decides which of the two values is
    // printed.
    double f_p_c = Bolt_Calc_Preload(b.f_ub, b.area_s, 0.0, nullptr, detail);
    // An entered preload is used as long as it does not exceed the full one, with 0.1 N of
    // tolerance. A larger one is ignored and the full value takes its place.
    if (b.f_p_c > 0.001 && b.f_p_c < f_p_c + 0.1) {
        f_p_c = b.f_p_c;
        Doc_Printf(out, "F╬\\p,C╬r = %.1lf kN", Unit_N_To_kN(f_p_c));
    } else {
        Bolt_Calc_Preload(b.f_ub, b.area_s, 0.0, out, detail);
    }
    // Keeps the preload that was really used, since it may differ from the entered one in the bolt
    // record.
    c->f_p_c_used = f_p_c;
    if (detail >= 1) Doc_Printf(out, "\n");

    const double g_m3 = Gamma(c, &Matl_Gamma_Rec::gamma_M3);
    // The tension reduces the friction only when loads are considered, the connection has a
    // tension category and a tensile force acts. The printed formula follows the same condition.
    const bool combined =
        b.type == BOLT_TYPE_BOLT && c->with_loads && c->tension_category >= 1 && c->f_t_ed > 0.001;
    // With k_s = 1.0, n = 2, mu = 0.5, a preload of 171500 N and gamma_M3 = 1.25 the resistance is
    // 137200 N. A tension of 50000 N lowers it to 131500 / 1.25 = 105200 N.
    const double f =
        combined ? Div(k_s * n * mu * (f_p_c - 0.8 * c->f_t_ed), g_m3) : Div(k_s * n * mu * f_p_c, g_m3);
    if (detail >= 1) {
        if (combined) {
            Doc_Printf(out, "%sGleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)%s\n",
                       doc_message_prefix, Sep(detail));
            Doc_Printf(out,
                       "%s  F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)) / └╬\\M3╬r = %.2lf kN",
                       doc_message_prefix, X(), X(), X(), X(), Unit_N_To_kN(f));
        } else {
            Doc_Printf(
                out,
                "%sGleitwiderstand im GZT%s F╬\\s,Rd╬r = (k╬\\s╬r%sn%sã%sF╬\\p,C╬r) / └╬\\M3╬r = %.2lf kN",
                doc_message_prefix, Sep(detail), X(), X(), X(), Unit_N_To_kN(f));
        }
        if (detail == 1) Doc_Printf(out, ",  k╬\\s╬r = %.2lf,  n = %d", k_s, n);
        Doc_Printf(out, "\n");
    }
    c->f_s_rd = f;
    // A tension of more than 1.25 times the preload makes the bracket negative. The negative value
    // stays in f_s_rd, and the return value 1 reports it.
    return f < -0.001 ? 1 : 0;
}

// Prints a value that has already been calculated and checks nothing against it, so v, centric and
// the strengths must come from the same calculation.
void Bolt_Print_Block_Tearing(int centric, double v, double f_y, double f_u, FILE *out, int detail)
{
    if (!out || detail < 1) return;
    if (detail >= 2)
        Doc_Printf(out,
                   centric ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:\n"
                           : "%sSchraubengruppe unter exzentrischer Belastung:\n",
                   doc_message_prefix);
    if (centric)
        Doc_Printf(out,
                   "%sSchubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + "
                   "(A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN",
                   doc_message_prefix, X(), X(), Unit_N_To_kN(v));
    else
        Doc_Printf(out,
                   "%sSchubwiderstand V╬\\eff,Rd╬r = (0.5%sA╬\\nt╬r%sf╬\\u╬r) / └╬\\M2╬r + "
                   "(A╬\\nv╬r%sf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.2lf kN",
                   doc_message_prefix, X(), X(), X(), Unit_N_To_kN(v));
    if (detail >= 2) Doc_Printf(out, ",  f╬\\u╬r = %.1lf N/mm²,  f╬\\y╬r = %.1lf N/mm²", f_u, f_y);
    Doc_Printf(out, "\n");
}

double Bolt_Calc_Block_Tearing(int centric, double t, double l_nt, double l_nv, double f_y, double f_u,
                               double gamma_m0, double gamma_m2, FILE *out, int detail)
{
    // A missing partial factor gives 0 and prints nothing.
    if (gamma_m2 < 0.001 || gamma_m0 < 0.001) return 0.0;
    const double a_nt = t * l_nt, a_nv = t * l_nv;
    // An eccentric load halves the tension part but not the shear part. With t = 10 mm, l_nt = 48
    // mm, l_nv = 100 mm, f_u = 360, f_y = 235 N/mm², gamma_M2 = 1.25 and gamma_M0 = 1.0 the
    // centric value is 138240 + 135677 N, about 273.9 kN; the eccentric one is 204.8 kN.
    const double tension = (centric ? 1.0 : 0.5) * f_u * a_nt / gamma_m2;
    const double v = tension + f_y * a_nv / (std::sqrt(3.0) * gamma_m0);
    Bolt_Print_Block_Tearing(centric, v, f_y, f_u, out, detail);
    return v;
}

namespace {

// The group reads the same from either edge (tolerance 0.1 mm).
bool Block_Group_Symmetric(const Bolt_Block_Geom_Rec &g)
{
    // Without free edges there is no side to compare, and the pitches are not looked at.
    if (!g.free_edges) return true;
    // The negated comparison makes a distance that is not a number count as unsymmetric, which
    // leads to the lower, eccentric resistance.
    if (!(std::fabs(g.e_first - g.e_second) <= 0.1)) return false;
    const size_t n = g.pitch.size();
    // Compares the first pitch with the last and so on inwards. An empty list, that is a single
    // bolt line, passes.
    for (size_t i = 0; i < n; ++i)
        if (!(std::fabs(g.pitch[i] - g.pitch[n - 1 - i]) <= 0.1)) return false;
    return true;
}

// A tension plane made of pieces; its length and its shortest piece.
struct Block_Plane {
    // The shortest piece starts far above any real length, so the first piece added replaces it.
    double length = 0.0, shortest = 1e300;
    void add(double piece)
    {
        length += piece;
        // The comparison lets a piece that is not a number through as the shortest.
        if (!(piece >= shortest)) shortest = piece;
    }
};

} // namespace

// Lists the blocks that can tear out, rates each one and returns the index of the governing one,
// or -1 when there is no block at all, as with a single bolt line and no free edges. The list is
// cleared first, so the index refers to the blocks of this call.
int Bolt_Calc_Block_Patterns(const Bolt_Block_Geom_Rec &g, std::vector<Bolt_Block_Rec> *blocks)
{
    blocks->clear();
    const bool lines = !g.pitch.empty();
    Block_Plane inner;
    // Between two bolt lines the net length is the pitch less one hole, and at an edge the
    // distance less half a hole: with d_t = 22 mm a pitch of 70 mm leaves 48 mm and an edge of 40
    // mm leaves 29 mm.
    for (double p : g.pitch) inner.add(p - g.d_t);
    auto plane = [&](std::initializer_list<double> edges, bool with_inner) {
        Block_Plane q = with_inner ? inner : Block_Plane{};
        for (double e : edges) q.add(e - g.d_t / 2);
        return q;
    };
    const int centric = Block_Group_Symmetric(g) ? 1 : 0;
    // Pitches lie between bolt lines, so there is one line more than there are pitches.
    const int n = static_cast<int>(g.pitch.size()) + 1;
    auto add = [&](Bolt_Block_Kind kind, const Block_Plane &q, int planes, int freed) {
        // The values are given by position and must follow the order of the fields in
        // Bolt_Block_Rec.
        Bolt_Block_Rec b{kind,       q.length, planes * g.l_v, planes, centric, false,
                         q.shortest, 0.0,      freed,          n,      0.0};
        // The shear length competes with the pieces of the tension plane for the shortest length.
        // A single piece of zero or less rules the block out even when the total is positive:
        // V_eff then stays 0, and so does N_Rd.
        if (!(g.l_v >= b.l_short)) b.l_short = g.l_v;
        b.lengths_ok = b.l_short > 0.0;
        if (b.lengths_ok)
            b.V_eff = Bolt_Calc_Block_Tearing(centric, g.t, b.l_nt, b.l_nv, g.f_y, g.f_u, g.gamma_M0,
                                              g.gamma_M2, nullptr, 0);
        // Scales the block to the force of the whole joint, assuming that each line carries the
        // same share. A block that frees 2 of 4 lines with V_eff = 300 kN corresponds to N_Rd =
        // 600 kN. This makes blocks that free different numbers of lines comparable.
        b.N_Rd = b.V_eff * n / freed;
        blocks->push_back(b);
    };
    // What each block frees: the central block and the blocks to one edge
    // hold every line, the edge strips the two outer lines.
    if (lines) {
        // The central block needs at least two lines, because its tension plane runs between them.
        // It shears along both outer lines, hence two planes.
        add(BOLT_BLOCK_CENTRAL, inner, 2, n);
        if (g.free_edges) add(BOLT_BLOCK_EDGE_STRIPS, plane({g.e_first, g.e_second}, false), 2, 2);
    }
    if (g.free_edges) {
        // A block to one edge takes in all the pieces between the lines and the one edge piece,
        // and shears along a single plane on the far side.
        add(BOLT_BLOCK_FIRST_EDGE, plane({g.e_first}, true), 1, n);
        add(BOLT_BLOCK_SECOND_EDGE, plane({g.e_second}, true), 1, n);
    }
    // The largest utilisation N / N_Rd governs. Of blocks equal but for
    // rounding (the two one-sided blocks of a symmetric group) the first
    // governs: a later one must be smaller by more than a micronewton.
    int gov = -1;
    for (size_t i = 0; i < blocks->size(); ++i) {
        const double v = (*blocks)[i].N_Rd;
        // Written as a negation so that a value that is not a number becomes the governing one
        // instead of being passed over.
        if (gov < 0 || !(v >= (*blocks)[gov].N_Rd - 1e-6)) gov = static_cast<int>(i);
        // Without this stop the next block would replace the undefined value, since comparisons
        // with it are false, and the defect in the input would go unnoticed.
        if (std::isnan(v)) break;
    }
    return gov;
}

// The return value tells whether the block holds fewer lines than the joint, also without a
// stream. For 2 of 4 lines the force is shown with the share 2/4. The line is left open for the
// caller.
bool Bolt_Print_Block_Share(FILE *out, const Bolt_Block_Rec &b, const char *sym)
{
    if (!(b.lines_freed < b.lines)) return false;
    if (out)
        Doc_Printf(out,
                   "%sDer Block trägt die Schrauben von %d der %d Schraubenreihen in Kraftrichtung:  "
                   "%s╬\\Ed,Block╬r = %d/%d%s%s╬\\Ed╬r",
                   doc_message_prefix, b.lines_freed, b.lines, sym, b.lines_freed, b.lines, X(), sym);
    return true;
}

void Bolt_Print_Block_Length_Error(FILE *out, const Bolt_Block_Rec &b)
{
    // Silent for a usable block, so it can be called for each one. The length shown is the
    // shortest piece, the one that ruled the block out.
    if (b.lengths_ok) return;
    Nachweis_Red_Line(
        out, NACHWEIS_RED_CALC,
        "Ein Loch schneidet in den Rand oder in das Nachbarloch: Nettolänge %.1lf mm, V╬\\eff,Rd╬r = 0 ",
        b.l_short);
}

namespace {

// The terms of a bolt's elongation length L_b for the clamped thickness
// t_total: washers under the head and the nut, or for a countersunk bolt
// the head and the nut that stand out.
struct Elongation_Terms {
    bool countersunk;
    int washers;      // plain bolt: under the nut, and under the head with 2
    bool head, nut;   // countersunk bolt: head or nut not sunk
    bool head_washer; // countersunk bolt: the washer under a head not sunk
    // The sum in mm; the flags above record which terms went into it, so that the printed formula
    // can be built from them.
    double l;
};

Elongation_Terms Elongation_Of(const Bolt_Rec &b, double t_total)
{
    const int i = b.size_index;
    // The table is asked only for a valid size index. An entered diameter may have none, and then
    // the washer's own thickness is used.
    const double t_p =
        (i >= 0 && i < BOLT_SIZE_COUNT) ? Bolt_Get_Washer_Thickness(i, b.washer_t, b.hv_set) : b.washer_t;
    const double k = b.head_k, m = b.nut_m;
    Elongation_Terms e{};
    e.countersunk = b.countersunk != 0;
    if (!e.countersunk) {
        // Any washer count other than 2 is treated as one washer.
        e.washers = b.washer_count == 2 ? 2 : 1;
        // Half the head and half the nut stretch along with the clamped part. For t_total = 30 mm,
        // two washers of 3 mm, k = 12.5 mm and m = 16 mm the length is 30 + 6 + 14.25 = 50.25 mm.
        e.l = t_total + e.washers * t_p + (k + m) / 2.0;
        return e;
    }
    e.l = t_total;
    // A sink depth of zero means that the part stands out and adds to the length; a sunk one adds
    // nothing, because it lies within the clamped thickness.
    e.head = b.t_ks < 0.001;
    e.nut = b.t_ms < 0.001;
    e.head_washer = e.head && b.washer_count == 2;
    if (e.head) e.l += k / 2.0 + (e.head_washer ? t_p : 0.0);
    // The nut that stands out brings its washer with it, whatever the washer count. With a sunk
    // head, t_total = 30 mm, t_p = 3 mm and m = 16 mm the length is 30 + 3 + 8 = 41 mm.
    if (e.nut) e.l += t_p + m / 2.0;
    return e;
}

// Builds the formula from the flags of the terms and does not recalculate. At detail 1 it is a
// fragment that the caller ends; from detail 2 it is a complete line with its own label.
void Print_Elongation(const Elongation_Terms &e, double t_total, FILE *out, int detail)
{
    if (!out || detail < 1) return;
    if (!e.countersunk) {
        if (detail >= 2) Doc_Printf(out, "%sDehnlänge einer Schraube ", doc_message_prefix);
        std::string two = e.washers == 2 ? std::string("2") + X() : std::string();
        Doc_Printf(out, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm", two.c_str(), e.l);
    } else {
        if (detail >= 2) Doc_Printf(out, "%sDehnlänge einer Senkschraube ", doc_message_prefix);
        Doc_Printf(out, "L╬\\b╬r = t╬\\ges╬r");
        if (e.head) Doc_Printf(out, " + t╬\\k╬r/2");
        if (e.head_washer) Doc_Printf(out, " + t╬\\p╬r");
        if (e.nut) Doc_Printf(out, " + t╬\\p╬r + t╬\\m╬r/2");
        Doc_Printf(out, " = %.1lf mm", e.l);
    }
    Doc_Printf(out, ",  t╬\\ges╬r = %.1lf mm", t_total);
    if (detail >= 2) Doc_Printf(out, "\n");
}

} // namespace

// Calculation and output share one set of terms, so the printed formula cannot differ from the
// value returned. A null stream gives the value alone, a null bolt gives 0.
double Bolt_Calc_Elongation_Length(const Bolt_Rec *b, double t_total, FILE *out, int detail)
{
    if (!b) return 0.0;
    const Elongation_Terms e = Elongation_Of(*b, t_total);
    Print_Elongation(e, t_total, out, detail);
    return e.l;
}

// For callers that need only the line: it derives the terms again from the bolt and prints the
// same text as Bolt_Calc_Elongation_Length.
void Bolt_Print_Elongation_Length(const Bolt_Rec *b, double t_total, FILE *out, int detail)
{
    if (b) Print_Elongation(Elongation_Of(*b, t_total), t_total, out, detail);
}
