// Cross-section class by c/t (EN 1993-1-1 Table 5.2).
#include "stahl_ec3/sections/xsectclass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "quorextr/checks/sclassct.h"
#include "stahl_ec3/sections/boltgroup.h"

namespace {

// Classifies a cross section from 1 to 4 by the slenderness of its plate elements, with 0 for
// nothing to classify. Xsect_Classify_Profile gets a stress ratio α and a governing edge stress
// for each element from Xsect_Calc_Element_Stress_Ratios, passes them with c/t to
// Xsect_Classify_Element and takes the worst class. Between these steps α is a coded value: 1000
// marks compression over the whole width, a negative value an outstand with its tip in tension,
// and 0 no compression. Forces come in tension positive, but stresses are compression positive
// throughout. The derived section values must be filled in beforehand, and nothing is kept between
// calls.
constexpr double TOL = 0.001;

// The angle kinds count as outstands too: they start from the outstand limits, and the callers
// then replace only their class 3 limit.
bool is_outstand(int kind)
{
    return kind == XSECT_ELEMENT_OUTSTAND || kind == XSECT_ELEMENT_ANGLE_LEG ||
           kind == XSECT_ELEMENT_ANGLE_MEAN;
}

// The factor by which a compression stress below f_y/gamma_M0 raises the
// class 3 limit (square root but for tubes); 1 when it does not raise.
double raise_factor(int kind, double f_y, double sigma_com, double gamma_M0)
{
    // A gamma_M0 of 0 is how Xsect_Classify_Profile switches the raise off. Both tests are negated
    // so that a value that is no number also leaves the limit as it is.
    if (!(sigma_com > 0.1) || !(gamma_M0 > TOL)) return 1.0;
    double f = f_y / (gamma_M0 * sigma_com);
    // The tube limit goes with ε², so its factor stays unrooted. With f_y = 235, gamma_M0 = 1 and
    // a stress of 100 the quotient is 2.35: a tube gets 2.35, other elements 1.53, which lifts a
    // limit of 15 to 23.0.
    if (kind != XSECT_ELEMENT_TUBE) f = std::sqrt(f);
    return f > 1.0 ? f : 1.0;
}

// The limits must ascend, and a value exactly on a limit keeps the better class: with limits 9, 10
// and 15, r = 10 is class 2. An r that is no number would come out as class 1, so the callers turn
// such values away first.
int class_of(double r, const double lim[3])
{
    if (r > lim[2]) return 4;
    if (r > lim[1]) return 3;
    if (r > lim[0]) return 2;
    return 1;
}

// For classes 1 to 3 this is the limit that is kept, for class 4 the class 3 limit that is
// exceeded.
double printed_limit(int cls, const double lim[3]) { return cls <= 1 ? lim[0] : cls == 2 ? lim[1] : lim[2]; }

// " für" and the element text: c/t with the support text, or the tube and
// angle-leg forms; alpha is printed only when given (>= 0).
void print_element_text(FILE *doc, int kind, double c_over_t, double alpha, const char *support,
                        const char *stress)
{
    Doc_Printf(doc, " für");
    if (kind == XSECT_ELEMENT_ANGLE_LEG) {
        Doc_Printf(doc, " c/t = %.2lf", c_over_t);
        Doc_Printf(doc, " (knickstabähnl. Verhalten)");
    } else if (kind == XSECT_ELEMENT_TUBE) {
        Doc_Printf(doc, " c/t = %.2lf", c_over_t);
        Doc_Printf(doc, " (runder Hohlquerschnitt)");
    } else {
        if (alpha >= 0.0) Doc_Printf(doc, " ║ = %.3lf, ", alpha);
        Doc_Printf(doc, " c/t = %.2lf", c_over_t);
        Doc_Printf(doc, " (%s gestützt", support);
        // "Druck" has five characters, so plain compression is left out and only the longer stress
        // texts are printed.
        if (stress && std::string(stress).size() > 5) Doc_Printf(doc, ", %s", stress);
        Doc_Printf(doc, ")");
    }
}

// r has already been divided by ε (twice for a tube) and is compared with the bare limit; the line
// then multiplies the limit by ε again so that it can be read against the plain c/t. A limit of 15
// with ε = 0.8 prints as 12.00.
void print_relation(FILE *doc, int kind, double r, double limit, double eps)
{
    bool tube = kind == XSECT_ELEMENT_TUBE;
    // The class follows r against its limits as they stand.
    Doc_Printf(doc, " %s %.2lf%s¥",
               Nachweis_Condition(r, NACHWEIS_AT_MOST, limit, NACHWEIS_TOLERANCE_NONE).relation, limit,
               doc_mult_dot);
    if (tube) Doc_Printf(doc, "²");
    Doc_Printf(doc, " = %.2lf", tube ? limit * eps * eps : limit * eps);
}

} // namespace

// Class of a single element under uniform compression. N is compression positive here, unlike in
// Xsect_Forces_Rec, and is spread over the element's own area c·t.
int Xsect_Check_Element_Ct(int kind, double c, double t, double f_y, double N, double gamma_M0, FILE *doc,
                           int detail)
{
    bool print = doc && detail > 0;
    // Prints the class and hands it back. The early exits return through it; the main path calls
    // it just for the print, so that the class stands before the element text.
    auto finish = [&](int cls) {
        if (print) Doc_Printf(doc, "%sQ-Klasse %d", doc_message_prefix, cls);
        return cls;
    };
    if (!(c >= TOL) || !(t >= TOL)) return finish(0);
    double eps = Xsect_Calc_Epsilon(f_y, 0.0, nullptr);
    if (!(eps > 0.0)) return finish(0);
    double r = c / (t * eps);
    if (!(r >= TOL)) return finish(0);
    // The second division by ε makes the tube ratio c/(t·ε²), to match limits that are multiplied
    // by ε².
    if (kind == XSECT_ELEMENT_TUBE) r /= eps;

    // The part code passed below is -1 for a tube, 0 for an outstand and 2 for an internal part;
    // the two values 1.0 are α and ψ of uniform compression.
    double lim[3];
    const char *support = "beidseitig";
    // Pure compression: the table's compression rows.
    Sclass_Steel_Ct_Limits(kind == XSECT_ELEMENT_TUBE ? -1 : is_outstand(kind) ? 0 : 2, 1.0, 1.0, lim);
    if (is_outstand(kind)) {
        // The angle values must be in place before the raise further down, which multiplies
        // whatever stands in lim[2].
        if (kind == XSECT_ELEMENT_ANGLE_LEG) lim[2] = 15;
        if (kind == XSECT_ELEMENT_ANGLE_MEAN) lim[2] = 11.5;
        support = "einseitig";
    }
    lim[2] *= raise_factor(kind, f_y, N / (c * t), gamma_M0);
    int cls = class_of(r, lim);
    finish(cls);
    if (print && detail >= 2) {
        print_element_text(doc, kind, c / t, 1.0, support, nullptr);
        print_relation(doc, kind, r, printed_limit(cls, lim), eps);
    }
    return cls;
}

// Takes c/t without ε and α in the coded form of the stress helpers. An index from 1 on also asks
// for the utilisation against the limit of that class; index 0 leaves it at 0. The result is 0
// when there is no slenderness or no compressed part.
int Xsect_Classify_Element(int kind, int index, double *U_out, double c_over_t, double f_y, double E,
                           double alpha, double sigma_com, double gamma_M0, FILE *doc, int detail,
                           const char *label)
{
    if (U_out) *U_out = 0.0;
    bool print = doc && detail > 0;
    const char *prefix = doc_message_prefix;
    auto head = [&](int cls) {
        if (!print) return;
        Doc_Printf(doc, "%s", prefix);
        if (label && *label) {
            Doc_Printf(doc, "%s", label);
            if (detail == 1)
                Doc_Printf(doc, ": ");
            else
                Doc_Printf(doc, "\n%s  ", prefix);
        }
        Doc_Printf(doc, "Q-Klasse %d", cls);
    };

    double eps = Xsect_Calc_Epsilon(f_y, E, nullptr);
    // An ε that is not positive gives r = 0 and so leaves through the class 0 exit below instead
    // of dividing by it.
    double r = eps > 0.0 ? c_over_t / eps : 0.0;
    if (!(r >= TOL)) {
        head(0);
        return 0;
    }
    bool outstand = is_outstand(kind);
    bool tip_tension = false;
    // The sign carries just the position of the compressed part. It is remembered in tip_tension,
    // which selects the limits later, and α goes on as a positive share. Internal parts and tubes
    // keep a negative α and leave with class 0.
    if (outstand && alpha < 0.0) {
        tip_tension = true;
        alpha = -alpha;
    }
    if (!(alpha >= 0.01)) {
        head(0);
        return 0;
    }
    double psi;
    // The marker is resolved here, before α is used as a number in the limits or the printed text.
    if (alpha >= 1000.0) {
        psi = 1.0;
        alpha = 1.0;
    } else {
        // Follows from α = s_c / (s_c - s_o), which makes ψ = s_o / s_c the same as 1 - 1/α.
        // Bending with α = 0.5 gives -1 and α = 0.25 gives -3; smaller α would go further down and
        // is held at -3.
        psi = std::max(1.0 - 1.0 / alpha, -3.0);
    }

    double lim[3];
    const char *support = "beidseitig";
    char stress[80] = "Druck";
    if (kind == XSECT_ELEMENT_TUBE) {
        Sclass_Steel_Ct_Limits(-1, 1.0, 1.0, lim);
        r /= eps;
        snprintf(stress, sizeof stress, "Biegung/Druck");
    } else if (outstand) {
        support = "einseitig";
        if (alpha > 0.99) {
            Sclass_Steel_Ct_Limits(0, 1.0, 1.0, lim);
        } else {
            // 1 selects the limits for a compressed root with the tip in tension, 0 those for a
            // compressed tip.
            const int part = tip_tension ? 1 : 0;
            Sclass_Steel_Ct_Limits(part, alpha, psi, lim);
            snprintf(stress, sizeof stress, "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)", psi,
                     Sclass_K_Sigma(part, psi));
        }
        // Set after the branches above, since each of them fills all three limits.
        if (kind == XSECT_ELEMENT_ANGLE_LEG) lim[2] = 15.0;
        if (kind == XSECT_ELEMENT_ANGLE_MEAN) lim[2] = 11.5;
    } else {
        if (alpha > 0.99) {
            Sclass_Steel_Ct_Limits(2, 1.0, 1.0, lim);
        } else if (std::fabs(alpha - 0.5) < 0.01) {
            // An α within 0.01 of one half is taken as exact pure bending, so small rounding in
            // the stresses does not shift the limits or the text.
            Sclass_Steel_Ct_Limits(2, 0.5, -1.0, lim);
            snprintf(stress, sizeof stress, "Biegung");
        } else {
            Sclass_Steel_Ct_Limits(2, alpha, psi, lim);
            snprintf(stress, sizeof stress, "Druck+Biegung (Ê = %.2lf)", psi);
        }
    }

    bool tube = kind == XSECT_ELEMENT_TUBE;
    const char *exp = tube ? "²" : "";
    char raise_text[200] = "";
    double f = raise_factor(kind, f_y, sigma_com, gamma_M0);
    if (f > 1.0) {
        // Kept for the explanatory text, which shows factor, unraised limit and raised limit in
        // one line.
        double old3 = lim[2];
        lim[2] *= f;
        double shown = tube ? lim[2] * eps * eps : lim[2] * eps;
        snprintf(raise_text, sizeof raise_text,
                 "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf", sigma_com, f,
                 doc_mult_dot, old3, doc_mult_dot, exp, lim[2], doc_mult_dot, exp, shown);
    }

    int cls = class_of(r, lim);
    double U = 0.0;
    // Index values above 3 are held at class 3, the last limit in the table. Index 0 makes k - 1
    // negative, which is why lim[k - 1] is read only after index >= 1 or a U above TOL has been
    // established.
    int k = std::min(index, 3);
    // Both sides are free of ε, so this equals c/t over the permitted c/t: r = 12 against a limit
    // of 10 gives 1.2. For index 3 the limit already includes the raise.
    if (index >= 1) U = Nachweis_Round_U(r / lim[k - 1]);
    if (U_out) *U_out = U;

    if (print) {
        head(cls);
        if (detail == 1) {
            if (U > TOL) Doc_Printf(doc, ",  Ausnutzung U╬\\c/t╬r = %.3lf", U);
        } else {
            // -1 suppresses the α text. The value is shown just for full compression, because the
            // stress text describes the other cases through ψ.
            print_element_text(doc, kind, c_over_t, alpha > 0.99 ? alpha : -1.0, support, stress);
            print_relation(doc, kind, r, printed_limit(cls, lim), eps);
            // The raise changes only the class 3 limit, so its text explains the utilisation only
            // when that is measured against class 3.
            bool raised = index > 2 && raise_text[0];
            if (raised) Doc_Printf(doc, "\n%s  %s", prefix, raise_text);
            if (U > TOL) {
                Doc_Printf(doc, "\n%s  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = %.3lf", prefix, U);
                if (!raised) {
                    Doc_Printf(doc, ",  max c/t = %.2lf%s¥%s", lim[k - 1], doc_mult_dot, exp);
                    // Dividing c/t by U gives back the limit times ε, or times ε² for a tube,
                    // without a separate case.
                    Doc_Printf(doc, " = %.2lf", c_over_t / U);
                }
            }
        }
    }
    return cls;
}

namespace {

// Linear elastic compressive stress (compression positive) at (y, z) measured
// from the centroid.
struct Stress_Plane {
    // The stress at the centroid and its change per mm along y and z.
    double s_N = 0, k_y = 0, k_z = 0;
    double at(double y, double z) const { return s_N + k_y * y + k_z * z; }
};

// alpha of an element whose ends carry the stresses s_a and s_b (internal part).
double internal_alpha(double s_a, double s_b)
{
    double s_c = std::max(s_a, s_b), s_o = std::min(s_a, s_b);
    if (!(s_c > 0.0)) return 0.0;
    // Equal end stresses would divide by zero below; they mean uniform compression and get the
    // marker.
    if (std::fabs(s_c - s_o) < 1e-9 * std::max(1.0, std::fabs(s_c))) return 1000.0;
    // The compressed share of the width: 100 and -100 give 0.5, 100 and -300 give 0.25. With both
    // ends in compression the value exceeds 1, as 100 and 50 give 2, and the classification then
    // uses the limits for pure compression.
    double a = s_c / (s_c - s_o);
    return a > 0.01 ? a : 0.0;
}

// alpha of an outstand from its tip and root stresses; negative when the tip
// is in tension.
double outstand_alpha(double s_tip, double s_root)
{
    if (!(std::max(s_tip, s_root) > 0.0)) return 0.0;
    if (std::fabs(s_tip - s_root) < 1e-9 * std::max(1.0, std::fabs(s_tip))) return 1000.0;
    double a;
    if (s_tip >= s_root) {
        // The tip is the more compressed end. Tip 100 and root -100 give 0.5; tip 100 and root 20
        // give 1.25, which is compression over the whole width and becomes the marker.
        a = s_tip / (s_tip - s_root);
        if (a > 0.99 && s_root > 0.0) return 1000.0;
    } else {
        // The root is the more compressed end, shown by the minus sign. Root 100 and tip -50 give
        // -0.667; with the tip at 20 the value is -1.25, and the marker replaces it because the
        // tip is not in tension after all.
        a = -s_root / (s_root - s_tip);
        if (a < -0.99 && s_tip > 0.0) return 1000.0;
    }
    return std::fabs(a) > 0.01 ? a : 0.0;
}

// sigma is the higher of the two edge stresses. The zeros stand for an element that the section
// type does not have.
struct Element_Result {
    double alpha = 0, sigma = 0;
};

Element_Result internal_element(const Stress_Plane &p, double y1, double z1, double y2, double z2)
{
    double a = p.at(y1, z1), b = p.at(y2, z2);
    return {internal_alpha(a, b), std::max(a, b)};
}

// A flange with two outstands about the root at y_axis ± root: the more
// compressed side governs.
Element_Result flange_outstands(const Stress_Plane &p, double y_axis, double z, double half_b, double root)
{
    double tl = p.at(y_axis - half_b, z), rl = p.at(y_axis - root, z);
    double tr = p.at(y_axis + half_b, z), rr = p.at(y_axis + root, z);
    // The sides are compared by their highest stress, and tip and root are then taken from the
    // same side, so α and sigma belong together. Equal sides use the left one.
    bool left = std::max(tl, rl) >= std::max(tr, rr);
    double tip = left ? tl : tr, rt = left ? rl : rr;
    return {outstand_alpha(tip, rt), std::max(tip, rt)};
}

Element_Result outstand_element(const Stress_Plane &p, double y_tip, double z_tip, double y_root,
                                double z_root)
{
    double tip = p.at(y_tip, z_tip), rt = p.at(y_root, z_root);
    return {outstand_alpha(tip, rt), std::max(tip, rt)};
}

// The numbers are the XSECT_ type codes. A new type has to be entered in these lists as well as in
// the switch of Xsect_Classify_Profile.
bool has_top_flange(int type)
{
    return (type >= 3 && type <= 8) || (type >= 10 && type <= 13) || type == 15 || type == 16;
}
bool has_bottom_flange(int type)
{
    return type == 4 || type == 5 || type == 7 || type == 8 || type == 10 || type == 13 || type == 16;
}
bool has_web(int type) { return type == 1 || has_top_flange(type); }

} // namespace

void Xsect_Calc_Element_Stress_Ratios(const Xsect_Rec *s, double *alpha_top, double *alpha_bottom,
                                      const Xsect_Forces_Rec &forces, double *alpha_web, double *sigma_top,
                                      double *sigma_bottom, double *sigma_web, FILE *doc)
{
    // The element stresses are worked out compression positive.
    const double N = -forces.N, M_y = -forces.M_y, M_z = -forces.M_z;
    double dummy[6];
    // The three α come first and the three stresses follow in the same order, so out[i + 3] is the
    // stress that goes with out[i]. Null outputs are pointed at dummy, which spares every later
    // write a test.
    double *out[6] = {alpha_top, alpha_bottom, alpha_web, sigma_top, sigma_bottom, sigma_web};
    for (int i = 0; i < 6; ++i) {
        if (!out[i]) out[i] = &dummy[i];
        *out[i] = 0.0;
    }
    if (!s) return;
    // Moments below 0.1 N·mm count as none; the negated comparison puts moments that are no number
    // there too.
    bool no_moments = !(std::fabs(M_y) >= 0.1) && !(std::fabs(M_z) >= 0.1);
    if (no_moments) {
        // Pure compression marks all three elements alike, whatever the type. Under pure tension
        // the zeros stay, which leads to class 0.
        if (std::fabs(N) >= 0.1 && N > TOL) {
            double sN = s->A > 0.0 ? N / s->A : 0.0;
            for (int i = 0; i < 3; ++i) *out[i] = 1000.0, *out[i + 3] = sN;
        }
        return;
    }
    double sN = s->A > 0.0 ? N / s->A : 0.0;
    if (s->type == XSECT_ROUND || s->type == XSECT_TUBE) {
        // Without a second moment the bending part cannot be worked out, so the normal stress
        // alone decides.
        if (s->I_y == 0.0) {
            *out[2] = sN > 0.0 ? 1000.0 : 0.0;
            *out[5] = sN;
            return;
        }
        // A circle has the same stiffness about every axis, so the two moments act as one
        // resultant. With h = 100, moments of 3e6 and 4e6 and I_y = 5e6 this gives 50; on top of a
        // normal stress of 20 the edges carry 70 and -30, and α is 0.7.
        double sM = s->h / 2.0 * std::hypot(M_y, M_z) / s->I_y;
        double sc = sN + sM, so = sN - sM;
        *out[2] = internal_alpha(sc, so);
        *out[5] = sc;
        return;
    }
    // Determinant of the second moments, needed because y and z need not be principal axes. When
    // it is 0 the bending is left out and the normal stress applies to all elements.
    double D = s->I_y * s->I_z - s->I_yz * s->I_yz;
    if (D == 0.0) {
        for (int i = 0; i < 3; ++i) *out[i] = sN > 0.0 ? 1.0 : 0.0, *out[i + 3] = sN;
        return;
    }
    Stress_Plane p;
    p.s_N = sN;
    // Both slopes couple the moments through I_yz, which matters for an angle. With I_yz = 0 they
    // shrink to -M_z/I_z and M_y/I_y, the signs of the stress formula at Xsect_Forces_Rec.
    p.k_y = -(s->I_y * M_z + s->I_yz * M_y) / D;
    p.k_z = (s->I_z * M_y + s->I_yz * M_z) / D;

    double top_c, bottom_c, r2;
    Xsect_Get_Corner_Sizes(s, &top_c, &bottom_c, &r2);
    int t = s->type;
    // The wider flange spans the bounding box, so the web axis of a section with unequal flanges
    // lies at half of this width.
    double bmax = std::max(s->b_fo, s->b_fu);
    // Coordinates from the centroid: section y of a point minus y_s.
    auto Y = [&](double y) { return y - s->y_s; };
    auto Z = [&](double z) { return z - s->z_s; };
    // Flange stresses are taken at mid-thickness of each flange.
    double zt = s->t_fo / 2.0, zb = s->h - s->t_fu / 2.0;
    Element_Result top, bottom, web;

    if (t == XSECT_ANGLE) {
        // Heel at y = 0, z = h; leg 1 vertical, leg 2 along the bottom edge.
        double zl2 = s->h - s->t_fo / 2.0;
        // For an angle the top slot holds the horizontal leg 2 and the web slot the vertical leg
        // 1, the same assignment that Xsect_Classify_Profile uses for its labels.
        top = outstand_element(p, Y(-s->b_fo), Z(zl2), Y(-(s->t_w + top_c)), Z(zl2));
        double yl1 = -s->t_w / 2.0;
        web = outstand_element(p, Y(yl1), Z(0.0), Y(yl1), Z(s->h - s->t_fo - bottom_c));
    } else if (t == XSECT_RHS || t == XSECT_BOX) {
        double ya = -bmax / 2.0;
        // Half of the flat part between the corners: b_fo = 200, t_w = 10 and r2 = 15 leave 75, so
        // 150 mm in all.
        double half_top = s->b_fo / 2.0 - r2 - s->t_w, half_bot = s->b_fu / 2.0 - r2 - s->t_w;
        top = internal_element(p, Y(ya - half_top), Z(zt), Y(ya + half_top), Z(zt));
        if (has_bottom_flange(t))
            bottom = internal_element(p, Y(ya - half_bot), Z(zb), Y(ya + half_bot), Z(zb));
        // Both webs on their centre lines; the more compressed governs.
        double yw = s->b_fo / 2.0 - s->t_w / 2.0;
        Element_Result w1 =
            internal_element(p, Y(ya - yw), Z(s->t_fo + r2), Y(ya - yw), Z(s->h - s->t_fu - r2));
        Element_Result w2 =
            internal_element(p, Y(ya + yw), Z(s->t_fo + r2), Y(ya + yw), Z(s->h - s->t_fu - r2));
        web = w1.sigma >= w2.sigma ? w1 : w2;
    } else if (t == XSECT_C || t == XSECT_U) {
        // Web at the back (y = 0), flanges reaching to y = -b.
        double yw = -s->t_w / 2.0;
        // The tip is the free edge at -b_fo and the root lies where the corner filling at the web
        // ends.
        top = outstand_element(p, Y(-s->b_fo), Z(zt), Y(-(s->t_w + top_c)), Z(zt));
        web = internal_element(p, Y(yw), Z(s->t_fo + top_c), Y(yw), Z(s->h - s->t_fu - bottom_c));
    } else if (t == XSECT_FLAT) {
        web = internal_element(p, Y(-s->t_w / 2.0), Z(0.0), Y(-s->t_w / 2.0), Z(s->h));
    } else {
        double ya = -bmax / 2.0;
        if (has_top_flange(t)) top = flange_outstands(p, Y(ya), Z(zt), s->b_fo / 2.0, s->t_w / 2.0 + top_c);
        if (has_bottom_flange(t))
            bottom = flange_outstands(p, Y(ya), Z(zb), s->b_fu / 2.0, s->t_w / 2.0 + bottom_c);
        if (has_web(t)) {
            // The straight part of the web starts below the flange and its corner filling.
            double z1 = s->t_fo + top_c;
            if (t == XSECT_T || t == XSECT_HALF_I) {
                // The stem of a tee is an outstand with its tip at the bottom edge.
                web = outstand_element(p, Y(ya), Z(s->h), Y(ya), Z(z1));
            } else {
                web = internal_element(p, Y(ya), Z(z1), Y(ya), Z(s->h - s->t_fu - bottom_c));
            }
        }
    }
    *out[0] = top.alpha, *out[1] = bottom.alpha, *out[2] = web.alpha;
    *out[3] = top.sigma, *out[4] = bottom.sigma, *out[5] = web.sigma;
    // Pure normal force, round sections and a zero determinant have returned before this point and
    // so never print the note.
    if (doc) {
        bool elastic = false;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(*out[i] - 1.0) > 0.01) elastic = true;
        if (elastic) Doc_Printf(doc, "%sDer Beiwert ║ wird elastisch ermittelt.\n", doc_message_prefix);
    }
}

// Returns 1 only for class 4. N is the compression in the stiffener, compression positive, and is
// spread over b·t.
int Xsect_Check_Stiffener_Class(double b, double t, double f_y, double E, double N, double gamma_M0,
                                FILE *doc, int detail)
{
    (void)E;
    bool print = doc && detail > 0;
    if (print) {
        Doc_Printf(doc, "%sVoraussetzung: Steifen nicht beulgefährdet:", doc_message_prefix);
        if (detail == 1) {
            Doc_Printf(doc, "  ");
            if (t < TOL) {
                // No stiffener: nothing can buckle.
                Doc_Printf(doc, " ¾ %d", 3);
                Doc_Printf(doc, "  %s", Nachweis_Condition_Verdict(doc, true, NACHWEIS_FAILS_RED));
                Doc_Printf(doc, "\n");
                return 0;
            }
        } else {
            Doc_Printf(doc, "\n%s", doc_message_prefix);
        }
    }
    int cls = 0;
    // A stiffener without dimensions keeps class 0 and, with a document, runs on to the common
    // closing line, where 0 meets the limit of 3.
    if (!(t >= TOL) || !(b >= TOL)) {
        if (!doc) return 0;
        if (detail == 0) Doc_Printf(doc, "%sQ-Klasse der Steifen %d", doc_message_prefix, 0);
    } else {
        // Classified as an outstand in uniform compression (α = 1) without utilisation. The stress
        // N/(b·t) may raise the class 3 limit.
        cls = Xsect_Classify_Element(XSECT_ELEMENT_OUTSTAND, 0, nullptr, b / t, f_y, 0.0, 1.0, N / (b * t),
                                     gamma_M0, doc, detail, nullptr);
        if (cls > 3) {
            const Nachweis_Rule_Rec rule{"Q-Klasse der Steifen", "%.0lf", nullptr, "%.0lf", nullptr,
                                         NACHWEIS_FAILS_RED};
            Nachweis_Record_Rule(rule, cls, ">", 3.0);
        }
        if (!doc) return cls > 3 ? 1 : 0;
        // At detail 0 Xsect_Classify_Element prints nothing, so the class is written here.
        if (detail == 0) Doc_Printf(doc, "%sQ-Klasse der Steifen %d", doc_message_prefix, cls);
        if (cls > 3) {
            Doc_Printf(doc, " %s╬H>╬r%s ", Doc_Get_Color_Red(), Doc_Get_Color_Reset());
            Doc_Printf(doc, "%d", 3);
            Doc_Printf(doc, "  %s", Nachweis_Verdict(doc, false));
            Doc_Printf(doc, "\n");
            return 1;
        }
    }
    const Nachweis_Condition_Rec kept =
        Nachweis_Condition(cls, NACHWEIS_AT_MOST, 3.0, NACHWEIS_TOLERANCE_NONE);
    if (detail > 0) Doc_Printf(doc, " %s %d", kept.relation, 3);
    Doc_Printf(doc, "  %s", Nachweis_Condition_Verdict(doc, kept.ok, NACHWEIS_FAILS_RED));
    Doc_Printf(doc, "\n");
    return 0;
}

// Returns the worst element class, 0 when nothing is classified, or -1 for a null section or an
// unknown type code. On -1 the output pointers are left untouched, so callers have to initialise
// them or test the result.
int Xsect_Classify_Profile(const Xsect_Rec *s, const Xsect_Forces_Rec &forces, double gamma_M0, int no_raise,
                           int use_matl_E, int *class_top, int *class_bottom, int *class_web, int index,
                           double *U_out, FILE *doc, int detail, const char *label)
{
    auto set_outputs = [&](int top, int bottom, int web, double U) {
        if (class_top) *class_top = top;
        if (class_bottom) *class_bottom = bottom;
        if (class_web) *class_web = web;
        if (U_out) *U_out = U;
    };
    if (!s) return -1;
    // Compression positive, as the element stresses are worked out.
    const double N = -forces.N, M_y = -forces.M_y, M_z = -forces.M_z;
    // Tension without bending compresses nothing. This test runs before the one on the type, so an
    // unknown type without such forces gives 0, not -1.
    if ((!(N > 0.01) && !(std::fabs(M_y) > 0.0001) && !(std::fabs(M_z) > 0.0001)) ||
        s->source == XSECT_SOURCE_IMPORTED) {
        set_outputs(0, 0, 0, 0.0);
        return 0;
    }
    int t = s->type;
    if (t <= XSECT_DEFAULT || t >= XSECT_TYPE_COUNT) return -1;
    if (t == XSECT_TRAPEZ) {
        set_outputs(0, 0, 0, 0.0);
        return 0;
    }
    double f_y = s->matl.f_y;
    double E = use_matl_E ? s->matl.E : 210000.0;
    // A zero gamma makes raise_factor return 1 for every element.
    double gamma = no_raise ? 0.0 : gamma_M0;
    bool print = doc && detail > 0;
    const char *prefix = doc_message_prefix;
    if (print) {
        if (detail == 1) {
            if (index > 0) Doc_Printf(doc, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n", prefix, index);
        } else {
            Doc_Printf(doc, "%sQuerschnittsklasse", prefix);
            if (label) Doc_Printf(doc, "%s", label);
            Doc_Printf(doc, " (¥ = %.2lf)", Xsect_Calc_Epsilon(f_y, E, nullptr));
            if (index > 0) Doc_Printf(doc, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", index);
            Doc_Printf(doc, ": ");
            if (t != XSECT_ROUND) Doc_Printf(doc, "\n");
        }
    }
    // A solid round bar has no thin plate that could buckle, so it is class 1, reported through
    // the web output.
    if (t == XSECT_ROUND) {
        set_outputs(0, 0, 1, 0.0);
        return 1;
    }

    // The Z section is not passed to the stress calculation. Its branch in the switch assumes
    // uniform compression, and with a stress of 0 the class 3 limit is not raised.
    double a_top = 1.0, a_bot = 1.0, a_web = 1.0, s_top = 0.0, s_bot = 0.0, s_web = 0.0;
    if (t != XSECT_Z)
        Xsect_Calc_Element_Stress_Ratios(s, &a_top, &a_bot, forces, &a_web, &s_top, &s_bot, &s_web,
                                         doc && detail >= 2 ? doc : nullptr);
    double U = 0.0;
    // Classifies one element and keeps the largest utilisation in U, so the order of the calls
    // affects only the report.
    auto element = [&](int kind, double ct, double alpha, double sigma, const char *name) {
        double u = 0.0;
        int c = Xsect_Classify_Element(kind, index, &u, ct, f_y, E, alpha, sigma, gamma, doc, detail, name);
        U = Nachweis_Max_U(U, u);
        if (print) Doc_Printf(doc, "\n");
        return c;
    };
    // A missing thickness gives c/t = 0, which Xsect_Classify_Element answers with class 0, so the
    // element drops out of the maximum.
    auto ratio = [](double c, double th) { return th > 0.0 ? c / th : 0.0; };
    double ct_fo = ratio(s->c_fo, s->t_fo), ct_fu = ratio(s->c_fu, s->t_fu), ct_w = ratio(s->d_w, s->t_w);
    int top = 0, bottom = 0, web = 0;
    const int IN = XSECT_ELEMENT_INTERNAL, OUT = XSECT_ELEMENT_OUTSTAND;
    auto wholly_compressed = [](double a) { return a >= 1000.0 || std::fabs(std::fabs(a) - 1.0) <= 0.01; };
    switch (t) {
    case XSECT_FLAT:
        web = element(IN, ratio(s->h, s->t_w), a_web, s_web, "");
        break;
    case XSECT_ANGLE:
        // Both legs wholly compressed (1000 is the marker of α = 1): the angle rules of Table 5.2.
        if (wholly_compressed(a_top) && wholly_compressed(a_web)) {
            // These rules use the full leg lengths, not the clear widths. For 100 x 60 x 8 mm the
            // ratios are 12.5 and 7.5: the larger is held against 15 and the mean of 10 against
            // 11.5. With ε = 1 both stay within class 3; with ε = 0.8 they become 15.6 and 12.5,
            // and both are class 4.
            double h_t = ratio(s->h, s->t_w), b_t = ratio(s->b_fo, s->t_fo);
            top = element(XSECT_ELEMENT_ANGLE_LEG, std::max(h_t, b_t), a_top, s_top, "Bedingung 1");
            web = element(XSECT_ELEMENT_ANGLE_MEAN, (h_t + b_t) / 2.0, a_web, s_web, "Bedingung 2");
        } else {
            top = element(OUT, ct_fo, a_top, s_top, "Schenkel 2");
            web = element(OUT, ct_w, a_web, s_web, "Schenkel 1");
        }
        break;
    case XSECT_I:
    case XSECT_H:
    case XSECT_DIL:
    case XSECT_S:
    case XSECT_W:
        top = element(OUT, ct_fo, a_top, s_top, "Flansch oben");
        bottom = element(OUT, ct_fu, a_bot, s_bot, "Flansch unten");
        web = element(IN, ct_w, a_web, s_web, "Steg");
        break;
    case XSECT_C:
    case XSECT_U:
        top = element(OUT, ct_fo, a_top, s_top, "Flansche");
        web = element(IN, ct_w, a_web, s_web, "Steg");
        break;
    case XSECT_RHS:
        top = element(IN, ct_fo, a_top, s_top, "Flansch oben");
        bottom = element(IN, ct_fu, a_bot, s_bot, "Flansch unten");
        web = element(IN, ct_w, a_web, s_web, "Stege");
        break;
    case XSECT_TUBE:
        // The slenderness of a tube is its full outer diameter h over the wall thickness.
        web = element(XSECT_ELEMENT_TUBE, ratio(s->h, s->t_w), a_web, s_web, "");
        break;
    case XSECT_T:
    case XSECT_HALF_I:
        top = element(OUT, ct_fo, a_top, s_top, "Flansch");
        web = element(OUT, ct_w, a_web, s_web, "Steg");
        break;
    case XSECT_Z:
        top = element(OUT, ct_fo, 1.0, 0.0, "Flansche");
        web = element(IN, ct_w, 1.0, 0.0, "Steg");
        break;
    case XSECT_BOX:
        top = element(IN, ct_fo, a_top, s_top, "Flansch oben");
        // The overhang beyond the web is an outstand in uniform compression with the flange's edge
        // stress. It is checked only if the inner part is compressed, and the worse of the two
        // becomes the flange class.
        if (top >= 1 && s->b_ueo > TOL)
            top = std::max(top, element(OUT, ratio(s->b_ueo, s->t_fo), 1.0, s_top, "Überstand oben"));
        bottom = element(IN, ct_fu, a_bot, s_bot, "Flansch unten");
        if (bottom >= 1 && s->b_ueu > TOL)
            bottom = std::max(bottom, element(OUT, ratio(s->b_ueu, s->t_fu), 1.0, s_bot, "Überstand unten"));
        web = element(IN, ct_w, a_web, s_web, "Stege");
        break;
    default:
        break;
    }
    int overall = std::max({top, bottom, web, 0});
    // A utilisation that is no number stays visible instead of being reported as 0.
    U = Nachweis_Round_U(std::isnan(U) ? U : std::max(U, 0.0));
    set_outputs(top, bottom, web, U);
    // Flats and tubes fill only the web class, which their element line already states when detail
    // is on, so the total is printed just for sections with a classified flange.
    if (doc && overall >= 1 && std::max(top, bottom) >= 1) {
        Doc_Printf(doc, "%s", prefix);
        if (detail >= 1) Doc_Printf(doc, "Gesamt: ");
        Doc_Printf(doc, "Q-Klasse %d", overall);
        if (U > TOL) {
            Doc_Printf(doc, ",  ");
            if (detail >= 1) Doc_Printf(doc, "c/t-Ausnutzung ");
            Doc_Printf(doc, "U╬\\c/t╬r = ");
            Nachweis_Print_U(doc, U);
            Doc_Printf(doc, "╬r");
        }
        Doc_Printf(doc, "\n");
    }
    return overall;
}

double Xsect_Get_Profile_Ct_Utilisation(const Xsect_Rec *s, int method, const Xsect_Forces_Rec &forces,
                                        double gamma_M0, int no_raise, int use_matl_E, FILE *doc, int detail)
{
    if (method < 0 || !s || s->source == XSECT_SOURCE_IMPORTED) return 0.0;
    double U = 0.0;
    // Only the utilisation is wanted here. It is measured against class 3 for method 0 and class 2
    // for a positive method, and stays at the initial 0 when the type is unknown.
    Xsect_Classify_Profile(s, forces, gamma_M0, no_raise, use_matl_E, nullptr, nullptr, nullptr,
                           method == 0 ? 3 : 2, &U, doc, detail, "");
    return U;
}
