/*
 * Calculates a thermal separating layer, an elastomer pad clamped between two steel end plates,
 * together with the bolts through it, and also stores, reports and sketches that component.
 * Comp15_Calc clears the results and runs Comp15_Calc_Layer_And_Bolts, which passes one
 * Layer_State from the elastic edge stresses through zero line, bolt tension and effective length
 * to the pad check and the bolt shear check. The allowed pad stress left in the record then gives
 * the resistance under the beam flange. Comp15_Calc does not validate its input, so Comp15_Check
 * has to accept the record first. Forces are in N, lengths in mm and moments in N mm; only
 * printing converts them.
 */
#include "stahl_ec3/komponenten/komp15.h"

#include <algorithm>
#include <cmath>

#include "mtools/mavo.h"
#include "mtools/moliarrow.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_text.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltcalc.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltconn.h"
#include "stahl_ec3/elements/boltpre.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "ui/plotpens.h"

namespace {

// One tolerance for different quantities: 0.001 N for forces, 0.001 mm for lengths and 0.001 N/mm²
// for stresses.
constexpr double EPS = 0.001;

// The rows the arrays hold: a count outside 0..20 is cut to that range.
int row_count(const Comp15_Rec *rec) { return std::clamp(rec->n_s, 0, (int)COMP15_MAX_ROWS); }

// German ending for "Schraubenreihe": one row prints without it, while 0, 2 or more rows print
// "Schraubenreihen".
const char *plural(int n) { return n == 1 ? "" : "n"; }

// The elastic state of the layer under N, M and the whole preload as
// compression, about the layer's centre (z downward, compression negative).
struct Layer_State {
    // The fields are filled in stages and each stage reads the earlier ones: layer_state sets e to
    // z_t except z0 and h_0, zero_line sets those two, and tension_bolts sets the sums and the row
    // count. Until then the later fields are 0. Positive N1 is compression, and a positive M_e
    // compresses the bottom edge.
    double e, M_e, P, N1;    // eccentricity of the system axis, moment about the centre, preload, N + P
    double sigma_o, sigma_u; // edge stresses at the top and the bottom
    bool equal;              // the edge stresses differ by no more than 0.001
    bool bottom;             // the bottom is the compressed edge
    double z0, h_0, z_t;     // zero line, compressed length, edge on the tension side
    double sum_F, sum_Fz;    // bolt forces in the tension zone and their moment
    double preload_moment;   // n_sr F_p,C sum z'_i, 0 when it does not count
    int tension_rows;
};

// Moves a row position from the system axis to the layer's centre, the origin of all the
// equilibrium sums. With z_se = 170 and l_e = 320, e is 10, so a row at z_r = -105 lies at z' =
// -95.
double zprime(const Comp15_Rec *rec, const Layer_State &s, int i) { return rec->z_r[i] + s.e; }

// A row lies outside the compressed zone of length h_0 at the compressed edge.
bool in_tension_zone(const Comp15_Rec *rec, const Layer_State &s, int i)
{
    // The test measures h_0 from the compressed edge, so zero_line must have run before. With l_e
    // = 320, compression at the top and h_0 = 256.7 the border is at z' = 96.7: a row at 105 is in
    // tension, one at -105 is not.
    const double l_e = rec->layer.l, z = zprime(rec, s, i);
    return s.bottom ? z < l_e / 2.0 - s.h_0 : z > -l_e / 2.0 + s.h_0;
}

void print_forces(const Comp15_Rec *rec, const Layer_State &s, FILE *doc)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Doc_Printf(doc, "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) ", P, s.e);
    Doc_Printf(doc, "N = %.2lf kN", Unit_N_To_kN(rec->N));
    Doc_Printf(doc, ",  M = %.2lf kNm\n", Unit_Nmm_To_kNm(s.M_e));
    (void)X;
}

// Bolt forces in the tension zone (step 5 of the layer calculation).
void tension_bolts(const Comp15_Rec *rec, Layer_State &s, FILE *doc, int detail)
{
    // Takes the bolt forces in one of two ways. Without `uniform` the entered row forces count;
    // with it the bolts together carry the resultant of the elastic tensile stresses. The sums
    // later enter the equilibrium in effective_length and mean_compression, so this must run
    // before both.
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const int n = row_count(rec);
    const double l_e = rec->layer.l;
    const bool full = doc && detail >= 2;
    s.sum_F = s.sum_Fz = s.preload_moment = 0.0;
    s.tension_rows = 0;
    // Stays true for entered row forces; only the uniform branch can switch the preload moment
    // off.
    bool preload_counts = true;
    if (!rec->uniform) {
        // Equal edge stresses mean there is no tension side, so the loop is skipped and both sums
        // stay 0.
        for (int i = 0; i < n && !s.equal; i++) {
            if (rec->F_r[i] > EPS && in_tension_zone(rec, s, i)) {
                // F_r counts as the force of the whole row: it is added once and not multiplied by
                // n_sr. Rows with a force of 0.001 N or less do not take part.
                s.sum_F += rec->F_r[i];
                s.sum_Fz += rec->F_r[i] * zprime(rec, s, i);
                s.tension_rows++;
            }
        }
        if (full)
            Doc_Printf(doc,
                       "%sSchraubenzugkraft ▓F╬\\r,i╬r = %.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf kNm\n", P,
                       Unit_N_To_kN(s.sum_F), X, Unit_Nmm_To_kNm(s.sum_Fz));
    } else {
        // Integral of the elastic stress times the layer width from the zero line to the tension
        // edge; the width cancels out. With N1 = 340000, M_e = -30000000, l_e = 320, z0 = 96.7 and
        // z_t = 160 the two terms are about -67200 and 89200, so T is about 22000 N.
        double T =
            (s.z0 - s.z_t) * s.N1 / l_e + 6.0 * s.M_e * (s.z0 * s.z0 - s.z_t * s.z_t) / (l_e * l_e * l_e);
        // With the bottom compressed the tension edge is at -l_e/2 and the integral runs against
        // z, so its sign has to be turned to keep tension positive.
        if (s.bottom) T = -T;
        // If the zero line lies outside the layer, everything is compressed and T comes out
        // negative. Then the bolts get no tensile force and the preload adds no moment, though it
        // still counts as normal force in N1.
        preload_counts = T > EPS;
        double sum_z = 0.0;
        for (int i = 0; i < n && !s.equal; i++) {
            if (in_tension_zone(rec, s, i)) {
                s.tension_rows++;
                sum_z += zprime(rec, s, i);
            }
        }
        // Needs at least one row in the tension zone, which also keeps the division below from
        // dividing by 0. Without such a row sum_F and sum_Fz stay 0 even if T is positive.
        if (T > EPS && s.tension_rows > 0) {
            s.sum_F = T;
            // Equal forces in the rows make the moment T times the mean z'. One row at 105 mm with
            // T = 22000 N gives 2310000 N mm.
            s.sum_Fz = T * sum_z / s.tension_rows;
            if (full) Doc_Printf(doc, "%sAnnahme: Schraubenkräfte gleichmäßig verteilt\n", P);
        }
        if (full)
            Doc_Printf(
                doc,
                "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) ▓F╬\\r,i╬r = %.1lf kN,  "
                "▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf kNm\n",
                P, s.tension_rows, plural(s.tension_rows), Unit_N_To_kN(s.sum_F), X,
                Unit_Nmm_To_kNm(s.sum_Fz));
    }
    // The preload acts in every row, so all rows are summed here and not just those in tension.
    // Rows placed symmetrically about the layer's centre cancel: -105 and 105 give no moment. With
    // e = 10 they become -95 and 115, the sum is 20 mm, and 2 bolts of 80000 N per row give
    // 3200000 N mm.
    double sum_z_all = 0.0;
    for (int i = 0; i < n; i++) sum_z_all += zprime(rec, s, i);
    if (preload_counts && rec->F_p_C > EPS && std::fabs(sum_z_all) > 0.1)
        s.preload_moment = rec->n_sr * rec->F_p_C * sum_z_all;
    // The total preload is printed even when its moment was left out; the moment then shows as 0.
    if (full && rec->F_p_C > EPS) {
        Doc_Printf(doc, "%sVorspannkraft insgesamt ▓F╬\\p,C╬r = n%s%d%sF╬\\p,C╬r = %.1lf kN", P, X, rec->n_sr,
                   X, Unit_N_To_kN(s.P));
        Doc_Printf(doc, ",  %d%sF╬\\p,C╬r%s▓z╬\\r,i╬r = %.1lf kNm\n", rec->n_sr, X, X,
                   Unit_Nmm_To_kNm(s.preload_moment));
    }
}

// Number of bolts in the window of length h_m at the compressed edge.
int bolts_in_compression(const Comp15_Rec *rec, const Layer_State &s, double h_m, bool compressed)
{
    // The result is a number of rows, not of bolts, and the caller multiplies it by n_sr.
    if (!compressed) return 0;
    const double l_e = rec->layer.l;
    double lo = 0.0, hi = 0.0;
    // Under uniform compression neither edge is the decisive one, so the window is centred on the
    // layer. Otherwise it starts at the compressed edge.
    const bool both = s.sigma_o < -EPS && s.sigma_u < -EPS && s.equal;
    if (both) {
        lo = -h_m / 2.0;
        hi = h_m / 2.0;
    } else if (s.bottom) {
        lo = l_e / 2.0 - h_m;
        hi = l_e / 2.0;
    } else {
        lo = -l_e / 2.0;
        hi = -l_e / 2.0 + h_m;
    }
    int rows = 0;
    for (int i = 0; i < row_count(rec); i++) {
        const double z = zprime(rec, s, i);
        // Only rows strictly inside the window count; a row axis on its border does not. With l_e
        // = 320, h_m = 167 and the top compressed the window runs from -160 to 7, so of the rows
        // at -105 and 105 only the first is found.
        if (z > lo + EPS && z < hi - EPS) rows++;
    }
    return rows;
}

// The bolts for the shear force as pins through the layer; -1 on failure.
[[nodiscard]] int shear_bolts(Comp15_Rec *rec, int n_d, bool compressed, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    // Without a shear force there is nothing to check. U_b keeps the 0 that Comp15_Clear_Result
    // gave it.
    if (!(std::fabs(rec->V_Ed) > EPS)) return 0;
    const bool pr = doc && detail >= 1, full = doc && detail >= 2;
    if (!compressed) n_d = rec->n_s;
    if (n_d < 0) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC,
                          "╬HDie Querkraft kann nicht übertragen werden (0 Schrauben im Druckbereich)");
        return -1;
    }
    if (pr) Doc_Printf(doc, "%sNachweis der Schrauben:\n", P);
    if (pr) Comp_Indent(0.3);
    if (n_d == 0) {
        // With no bolt in the compressed zone the whole shear force goes to n_d = 1, which also
        // keeps V / n_d defined.
        n_d = 1;
        if (full)
            Doc_Printf(doc,
                       "%skeine Schraube im Druckbereich der Trennschicht  ê  Nachweis für n╬\\d╬r = %d "
                       "Schraubenreihe.\n",
                       P, 1);
    }
    // The sign of V_Ed plays no part in the bolt check, so only its amount is used.
    const double V = std::fabs(rec->V_Ed), F_Ed = V / n_d, t_e = rec->layer.t;
    // The lever arm is the full pad thickness: 5000 N across a 10 mm pad give 50000 N mm.
    const double M_Ed = F_Ed * t_e; // N mm
    const Bolt_Rec &b = rec->bolt;
    // Diameter of a solid round pin with the same area as the bolt's stress area, so that the
    // thread in the shear plane is accounted for. An area_s of 245 mm² gives 17.66 mm.
    const double d_pin = 2.0 * std::sqrt(b.area_s / M_PI);
    if (pr) {
        if (rec->F_p_C > 0.1)
            Doc_Printf(doc,
                       "%s╬SDie Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht "
                       "berücksichtigt.\n",
                       P);
        Doc_Printf(doc, "%sBemessungsgröße V╬\\Ed╬r = %.2lf kN\n", P, Unit_N_To_kN(V));
        Doc_Printf(doc, "%sAbscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = %.1lf kN\n", P, Unit_N_To_kN(F_Ed));
        Doc_Printf(doc, "%sBiegemoment:  M╬\\Ed╬r = V╬\\Ed╬r %s t╬\\e╬r / n╬\\d╬r = %.2lf kNm", P, X,
                   Unit_Nmm_To_kNm(M_Ed));
        if (detail == 2) Doc_Printf(doc, ", t╬\\e╬r = %.1lf mm, n╬\\d╬r = %d", t_e, n_d);
        Doc_Printf(doc, "\n");
        Doc_Printf(doc, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n", P);
        Doc_Printf(doc, "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A╬\\s╬r/╔)╬/1/2╬r = %.2lf mm\n", P,
                   X, d_pin);
    }
    // The general connection check is reused by describing the bolt as a pin with the forces
    // already worked out here. The partial factors come from the record and overwrite what the
    // init call put in.
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M0 = rec->gamma_M0;
    gamma.gamma_M2 = rec->gamma_M2;
    Bolt_Conn_Rec conn{};
    Bolt_Conn_Init(&conn);
    Bolt_Init(&conn.bolt);
    conn.bolt.type = BOLT_TYPE_PIN;
    conn.bolt.pin_diameter = d_pin;
    // The hole stays that of the real bolt, its diameter plus clearance, and is not derived from
    // the smaller pin diameter.
    conn.bolt.bore_diameter = b.d + b.delta_d;
    conn.bolt.fastener_material = 2;
    Matl_Init(&conn.bolt.material);
    // The bolt's own strengths are entered as user values, the same for every thickness range, so
    // that the choice of a range cannot change them.
    conn.bolt.material.user_values = 1;
    conn.bolt.material.f_y_40 = conn.bolt.material.f_y_80 = conn.bolt.material.f_y_over_80 = b.f_yb;
    conn.bolt.material.f_u_40 = conn.bolt.material.f_u_80 = conn.bolt.material.f_u_over_80 = b.f_ub;
    conn.bolt.material.f_y = b.f_yb;
    conn.bolt.material.f_u = b.f_ub;
    conn.bolt.material.E = 210000.0;
    Plate_Copy(&rec->layer, &conn.plate1);
    Plate_Init(&conn.plate2);
    conn.plate2.t = rec->t_p;
    // The moment is handed over through m_ed instead of being derived from the plates, and bearing
    // of the pin is left out of this check.
    conn.options = BOLT_CONN_PIN_MOMENTS_GIVEN | BOLT_CONN_NO_PIN_BEARING;
    conn.check_shear = 1;
    conn.f_v_ed = F_Ed;
    // The connection record takes this moment in N m, while the calculation here uses N mm: 50000
    // N mm become 50 N m.
    conn.m_ed = M_Ed * 0.001; // N m
    conn.with_loads = 1;
    // Points to a local record, which is enough because conn is used only within this function.
    conn.gamma = &gamma;
    const int failed = Bolt_Conn_Calc(&conn, pr ? doc : nullptr, detail);
    // The utilisation is stored before the verdict is looked at, so a failed check leaves its U_b
    // in the record too.
    rec->U_b = conn.u_max;
    if (pr) Comp_Indent(-0.3);
    return failed ? -1 : 0;
}

// The short check line of the pad: "Auslastung der Trennschicht <U>  <sign>  1  <verdict>".
void print_pad_u(FILE *doc, double U)
{
    Doc_Printf(doc, "%sAuslastung der Trennschicht ", doc_message_prefix);
    Nachweis_Print_U(doc, U);
    Doc_Printf(doc, "\n");
}

// The edge stresses of the pad under N + preload and M, and its compressed edge.
Layer_State layer_state(const Comp15_Rec *rec)
{
    const double b_e = rec->layer.b, l_e = rec->layer.l;
    const int n = row_count(rec);
    Layer_State s{};
    // z_se is measured from the layer's top edge, so e is positive when the system axis lies below
    // the layer's centre.
    s.e = rec->z_se - l_e / 2.0;
    // Moves N from the system axis to the layer's centre. The preload is not included here: its
    // moment is worked out row by row in tension_bolts.
    s.M_e = rec->N * s.e + rec->M;
    // All bolts of all rows are preloaded: 2 rows of 2 bolts with 80000 N each give 320000 N.
    s.P = n * rec->n_sr * rec->F_p_C;
    s.N1 = rec->N + s.P;
    const double A = b_e * l_e, I = b_e * l_e * l_e * l_e / 12.0;
    // For a layer of 130 x 320 mm with N1 = 340000 N and M_e = -30000000 N mm the axial part is
    // -8.17 and the bending part 13.52 N/mm². That gives -21.69 at the top and 5.35 at the bottom,
    // so the top is the compressed edge.
    s.sigma_o = -s.N1 / A + s.M_e / I * (l_e / 2.0);
    s.sigma_u = -s.N1 / A - s.M_e / I * (l_e / 2.0);
    // Nearly equal edge stresses are set to their mean. Otherwise zero_line would divide by a tiny
    // difference and put the zero line far outside the layer.
    if (std::fabs(s.sigma_o - s.sigma_u) < 0.01) s.sigma_o = s.sigma_u = 0.5 * (s.sigma_o + s.sigma_u);
    s.equal = std::fabs(s.sigma_o - s.sigma_u) <= EPS;
    // Equal stresses count as compression at the top, so z_t is then +l_e/2.
    s.bottom = s.sigma_u < s.sigma_o;
    s.z_t = s.bottom ? -l_e / 2.0 : l_e / 2.0;
    return s;
}

// The zero line of the elastic stresses and the compressed length h_0.
void zero_line(const Comp15_Rec *rec, Layer_State &s, FILE *doc, bool full)
{
    const char *P = doc_message_prefix;
    const double l_e = rec->layer.l;
    // Linear interpolation between the edge stresses, measured from the top and shifted to the
    // centre. -21.69 and 5.35 over 320 mm give 256.7 mm from the top, so z0 = 96.7. Equal stresses
    // have no zero line; z0 = l_e/2 then makes h_0 the full length.
    s.z0 = s.equal ? l_e / 2.0 : s.sigma_o / (s.sigma_o - s.sigma_u) * l_e - l_e / 2.0;
    // A zero line outside the layer means that it is compressed over its full length or not at
    // all. The limits turn these cases into h_0 = l_e or h_0 = 0, while z0 itself stays uncut for
    // the tension integral.
    s.h_0 = std::clamp(s.bottom ? l_e / 2.0 - s.z0 : s.z0 + l_e / 2.0, 0.0, l_e);
    if (!full || !rec->uniform) return;
    Doc_Printf(doc, "%selastische Spannungen%s oben/unten ╠╬\\o╬r = %.2lf N/mm²,  ╠╬\\u╬r = %.2lf N/mm²\n", P,
               rec->F_p_C > EPS ? " (einschl. Vorspannung)" : "", s.sigma_o, s.sigma_u);
    Doc_Printf(doc, "%sNulldurchgang z╬\\0╬r = %.1lf mm", P, s.z0);
    if (s.z0 >= l_e / 2.0)
        Doc_Printf(doc, "  ‗  %.1lf mm  (überdrückt)", l_e / 2.0);
    else if (s.z0 <= -l_e / 2.0)
        Doc_Printf(doc, "  ¾  %.1lf mm  (überdrückt)", -l_e / 2.0);
    Doc_Printf(doc, "\n");
}

// The effective length h_m from the equilibrium of the compressed zone with
// N, M and the forces C and M_b of the bolts in tension, at most h_0.
double effective_length(const Comp15_Rec *rec, const Layer_State &s, double C, double M_b, FILE *doc,
                        int detail)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const bool pr = doc && detail >= 1, full = doc && detail >= 2;
    const double sign = s.bottom ? -1.0 : 1.0;
    // A constant stress block at the compressed edge must have its centre on the line of action of
    // C, at (M_e + M_b) / C from the layer's centre. With z_t = 160, C = 362000 N and a moment of
    // -27690000 N mm the centre is at -76.5 and h_m = 2 (160 - 76.5) = 167 mm. If C is practically
    // 0 that position is undefined and h_0 is used.
    double h_m = std::fabs(C) > EPS ? sign * 2.0 * (s.z_t + (s.M_e + M_b) / C) : s.h_0;
    if (pr) {
        Doc_Printf(doc, "%seffektive Trennschichtlänge h╬\\m╬r", P);
        if (full) {
            Doc_Printf(doc, " = %s2%s(z + (M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)", s.bottom ? "-" : "", X, X);
            if (std::fabs(s.preload_moment) > 0.0)
                Doc_Printf(doc, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r", rec->n_sr, X, X);
            Doc_Printf(doc, ")/(N+▓F╬\\r,i╬r");
            if (rec->F_p_C > EPS) Doc_Printf(doc, "+▓F╬\\p,C╬r");
            Doc_Printf(doc, "))");
        }
        Doc_Printf(doc, " = %.1lf mm", h_m);
        if (full) Doc_Printf(doc, ",  z = %.1lf mm", s.z_t);
        Doc_Printf(doc, "\n");
    }
    // The block may not reach beyond the elastic compression zone. A value of 0 or less is passed
    // on unchanged, and the caller treats it as a failure.
    if (h_m > s.h_0 + 0.01) {
        if (pr) Doc_Printf(doc, "%sh╬\\m╬r > h╬\\0╬r  ê  h╬\\m╬r = h╬\\0╬r = %.1lf mm\n", P, s.h_0);
        h_m = s.h_0;
    }
    return h_m;
}

// The mean compression over the effective length.
double mean_compression(const Comp15_Rec *rec, const Layer_State &s, double C, double M_b, FILE *doc,
                        int detail)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const double b_e = rec->layer.b;
    const double sign = s.bottom ? -1.0 : 1.0;
    // C times the distance from the compressed block's centre to the tension edge z_t, with its
    // sign.
    const double denominator = s.M_e + M_b + s.z_t * C;
    // The same equilibrium solved for the stress: C / (b_e h), with h as the formula in
    // effective_length gives it before the cut to h_0. For C = 362000 N, b_e = 130 and h = 167
    // this is 16.7 N/mm².
    const double sigma_m = std::fabs(denominator) > EPS ? sign * C * C / (2.0 * b_e * denominator) : 0.0;
    if (doc && detail >= 1) {
        Doc_Printf(doc, "%smittlere Druckspannung ╠╬\\m╬r", P);
        if (detail >= 2)
            Doc_Printf(doc,
                       " = %s(N+▓F╬\\r,i╬r)² / (b╬\\e╬r%s[2%sz%s(N+▓F╬\\r,i╬r) + "
                       "2%s(M+▓(F╬\\r,i╬r%sz╬\\r,i╬r))])",
                       s.bottom ? "-" : "", X, X, X, X, X);
        Doc_Printf(doc, " = %.2lf N/mm²\n", sigma_m);
    }
    return sigma_m;
}

// The pad's shape factor with the n_d holes in its effective area, the
// allowed mean compression and the pad's check; true when it holds.
bool check_pad(Comp15_Rec *rec, double h_m, double sigma_m, int n_d, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const bool pr = doc && detail >= 1, full = doc && detail >= 2;
    const double b_e = rec->layer.b, t_e = rec->layer.t;
    // Holes are taken with their clearance, both for the area they remove and for the perimeter
    // they add.
    const double d_0 = rec->bolt.d + rec->bolt.delta_d;
    const double A_s = M_PI * d_0 * d_0 / 4.0, U_s = M_PI * d_0;
    const double S_den = t_e * (2.0 * (h_m + b_e) + n_d * U_s);
    // Loaded area without holes, divided by the free surface at the outer edges and the hole
    // walls. A thinner pad therefore has a larger S. If the denominator is not positive, S is 0.
    const double S = S_den > 0.0 ? (h_m * b_e - n_d * A_s) / S_den : 0.0;
    // S = 2 gives 10 N/mm² and S = 4 gives exactly 30, so the upper limit governs above S = 4. S²
    // + S + 1 cannot fall below 0.75, so the division by the allowed stress further down is always
    // defined.
    const double uncapped = (S * S + S + 1.0) / 0.7;
    // sigma_m,zul is at most 30 N/mm².
    const Nachweis_Condition_Rec capped =
        Nachweis_Condition(uncapped, NACHWEIS_AT_MOST, 30.0, NACHWEIS_TOLERANCE_NONE);
    // The condition above only supplies the relation sign and verdict for the report. The limited
    // value is set here, and Comp15_Calc later needs it for F_c_e_Rd.
    rec->sigma_m_zul = std::min(uncapped, 30.0);
    // The rounded utilisation is the one stored, printed and judged, so the report and the verdict
    // cannot disagree.
    const double U = Nachweis_Round_U(sigma_m / rec->sigma_m_zul);
    rec->U_e = U;
    const bool ok = Nachweis_U_Ok(U);
    if (pr) {
        Doc_Printf(doc, "%sNachweis der Trennschicht:\n", P);
        Comp_Indent(0.3);
        // Turns bolts back into rows for the text; the lower limit of 1 prevents a division by 0.
        const int rows = n_d / std::max(rec->n_sr, 1);
        if (full) {
            Doc_Printf(doc,
                       "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n╬\\d╬r = %d\n",
                       P, rows, plural(rows), n_d);
            Doc_Printf(doc,
                       "%sFormfaktor S = (h╬\\m╬r%sb╬\\e╬r-n╬\\d╬r%sA╬\\s╬r) / "
                       "(t╬\\e╬r%s(2%s(h╬\\m╬r+b╬\\e╬r)+n╬\\d╬r%sU╬\\s╬r)) = %.3lf",
                       P, X, X, X, X, X, S);
            Doc_Printf(doc, ",  A╬\\s╬r = ╔%s(d+úd)²/4 = %.1lf mm²,  U╬\\s╬r = ╔%s(d+úd) = %.1lf mm\n", X,
                       A_s, X, U_s);
            Doc_Printf(doc,
                       "%szulässige mittlere Druckspannung ╠╬\\m,zul╬r = (S²+S+1)/0.7 = %.2lf N/mm²  %s  "
                       "30 N/mm²",
                       P, uncapped, capped.relation);
            if (!capped.ok) Doc_Printf(doc, "  ê  ╠╬\\m,zul╬r = %.2lf N/mm²", rec->sigma_m_zul);
            Doc_Printf(doc, "\n");
            Doc_Printf(doc, "%sAuslastung der Trennschicht ╠╬\\m╬r/╠╬\\m,zul╬r = ", P);
            Nachweis_Print_U(doc, U);
            Doc_Printf(doc, "\n");
        } else {
            Doc_Printf(doc, "%sFormfaktor S = %.3lf für %d Schrauben im Druckbereich\n", P, S, n_d);
            Doc_Printf(doc, "%szulässige mittlere Druckspannung ╠╬\\m,zul╬r = %.2lf N/mm²\n", P,
                       rec->sigma_m_zul);
            print_pad_u(doc, U);
        }
        Comp_Indent(-0.3);
    } else if (doc && !ok) {
        // At detail 0 the utilisation line appears only when the pad fails, so that the report
        // shows the reason.
        print_pad_u(doc, U);
    }
    return ok;
}

} // namespace

double Comp15_Calc_Layer_And_Bolts(Comp15_Rec *rec, int detail, FILE *doc)
{
    // Returns h_m in mm, 0 when no part of the layer is compressed, and -1 when the effective
    // length, the pad or the bolts fail. U_e, sigma_m_zul and U_b are set in the record along the
    // way, as far as the calculation gets.
    if (!rec) return -1.0;
    const char *P = doc_message_prefix;
    const bool pr = doc && detail >= 1, full = doc && detail >= 2;
    // Returns before the heading and the indent are written, so it does not need to go through
    // `finish`.
    if (!(std::fabs(rec->N) >= EPS) && !(std::fabs(rec->M) >= EPS) && !(rec->F_p_C >= EPS)) return 0.0;
    Layer_State s = layer_state(rec);

    if (doc) {
        Doc_Printf(doc, "%s%seffektive Trennschichtlänge:\n", P, "╬H");
        Comp_Indent(0.3);
        if (full) print_forces(rec, s, doc);
    }
    // Every exit from here on has to go through `finish`, which takes back the indent opened
    // above. A plain return would leave the rest of the report shifted.
    auto finish = [&](double value) {
        if (doc) Comp_Indent(-0.3);
        return value;
    };

    // One compressed edge is enough. With tension at both edges h_m and n_d stay 0, but the bolts
    // are still checked for shear further down.
    const bool compressed = s.sigma_o < -EPS || s.sigma_u < -EPS;
    double h_m = 0.0;
    int n_d = 0;
    if (!compressed) {
        if (pr)
            Doc_Printf(
                doc,
                "%sTrennschicht überzogen: nur Zugspannungen vorhanden  ê  effektive Trennschichtlänge "
                "h╬\\m╬r = 0\n",
                P);
    } else {
        zero_line(rec, s, doc, full);
    }
    if (compressed && !(s.h_0 >= EPS)) {
        if (pr)
            Doc_Printf(doc,
                       "%sTrennschicht überzogen: keine Druckzone vorhanden  ê  effektive Trennschichtlänge "
                       "h╬\\m╬r = 0\n",
                       P);
    } else if (compressed) {
        tension_bolts(rec, s, doc, detail);
        // Bolt tension presses on the pad like an external force, so it is added to N and the
        // preload. M_b holds the moments of the bolt tension and the preload about the layer's
        // centre.
        const double C = s.N1 + s.sum_F, M_b = s.sum_Fz + s.preload_moment;
        h_m = effective_length(rec, s, C, M_b, doc, detail);
        // NaN fails here as well.
        if (!(h_m >= EPS)) {
            Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "h╬\\m╬r ¾ 0  ê  Fehler: kein Druckbereich vorhanden");
            return finish(-1.0);
        }
        const double sigma_m = mean_compression(rec, s, C, M_b, doc, detail);
        // Needs the final h_m, already limited to h_0, because the pad check subtracts the holes
        // inside exactly this length.
        n_d = rec->n_sr * bolts_in_compression(rec, s, h_m, compressed);
        // A pad that fails ends the calculation here, so the shear check is not run and U_b keeps
        // its previous value.
        if (!check_pad(rec, h_m, sigma_m, n_d, doc, detail)) return finish(-1.0);
    }
    const bool zone = compressed && h_m >= EPS;
    if (shear_bolts(rec, n_d, zone, doc, detail) < 0) return finish(-1.0);
    return finish(h_m);
}

int Comp15_Calc(Comp15_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    // Cleared first, so that any early return leaves zeros instead of the results of an earlier
    // run.
    Comp15_Clear_Result(rec);
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    if (doc) {
        Doc_Printf(doc,
                   "%sDas Berechnungsverfahren folgt den Bemessungsregeln für bewehrte Elastomerlager als "
                   "thermische Trennschicht.\n",
                   P);
        Doc_Printf(doc,
                   "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an eine "
                   "Stahlbetonstütze.\n",
                   P);
        // This is only a recommendation in the report and does not change the result. With a 10 mm
        // layer it appears for an edge distance u_e below 10 mm.
        if (rec->u_e < rec->layer.t - EPS) {
            const double tab = 5.5;
            Doc_Set_Tabs(2, nullptr, &tab, 1);
            Doc_Printf(doc,
                       "%sü╬\\e╬r ╬H<╬r t╬\\e╬r: ╬tEs wird empfohlen, allseitig einen Randabstand gleich der "
                       "Dicke der\n",
                       P);
            Doc_Printf(doc, "╬tthermischen Trennschicht zu verwenden %s\n", Doc_Get_Mark_Violet());
        }
        if (rec->F_p_C > 0.1)
            Doc_Printf(doc,
                       "%sBei der Berechnung wird eine Vorspannkraft der Schrauben von F╬\\p,C╬r = %.1lf kN "
                       "berücksichtigt.\n",
                       P, Unit_N_To_kN(rec->F_p_C));
        Doc_Add_Space(0.1);
    }
    const double h_m = Comp15_Calc_Layer_And_Bolts(rec, detail, doc);
    // Only the -1 of a failed check is an error. A length of 0 is a valid outcome, handled next as
    // an unloaded layer with no resistance.
    if (h_m < -EPS) return 1;
    if (h_m < EPS) {
        rec->A_eff = rec->F_c_e_Rd = 0.0;
        if (doc) Doc_Printf(doc, "%sTrennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n", P);
        return 0;
    }
    // Callers that set this flag get only the checks and the allowed stress; A_eff and F_c_e_Rd
    // stay 0.
    if (rec->no_layer_result) return 0;

    // The layer under the compressed beam flange.
    const double t_e = rec->layer.t, l_e = rec->layer.l;
    // Overhang of the layer beyond the lower edge of the beam, both measured from the system axis.
    // With l_e = 320, z_se = 160, h_b = 300 and z_s = 150 it is 10 mm. It turns negative when the
    // layer ends short of the beam, which reduces b_eff.
    const double u_b = (l_e - rec->z_se) - (rec->h_b - rec->z_s);
    // Spread of the flange force on one side through weld, end plate and half the layer. With a_p
    // = 0, t_p = 20 and t_e = 10 this is 25 + 5 = 30 mm.
    const double s = std::sqrt(2.0) * rec->a_p + 1.25 * rec->t_p + t_e / 2.0;
    // Towards the inside the full spread counts, towards the edge no more than the layer actually
    // overhangs. A 10.7 mm flange with s = 30 and u_b = 10 gives 50.7 mm, and a 130 mm wide layer
    // then has A_eff = 6591 mm².
    const double b_eff = rec->t_fb + s + std::min(u_b, s);
    rec->A_eff = rec->layer.b * b_eff;
    rec->F_c_e_Rd = rec->gamma_Me > EPS ? rec->A_eff * rec->sigma_m_zul / rec->gamma_Me : 0.0;
    if (doc) {
        Doc_Printf(doc, "%s╬HTragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n", P);
        if (detail == 0) {
            Doc_Printf(doc, "%sF╬\\c,e,Rd╬r = A╬\\eff╬r %s f╬\\e╬r / └╬\\Me╬r = %.1lf kN\n", P, X,
                       Unit_N_To_kN(rec->F_c_e_Rd));
        } else {
            Comp_Indent(0.3);
            if (detail >= 2) {
                Doc_Printf(doc, "%seffektive Breite der Trennschicht b╬\\eff╬r = t╬\\fb╬r", P);
                const bool weld = rec->a_p > EPS;
                // The printed formula has to follow the case chosen by the minimum above: the
                // spread twice, or once plus the overhang.
                if (u_b >= s) {
                    if (weld) Doc_Printf(doc, " + 2%s2╬/1/2╬r%sa╬\\p╬r", X, X);
                    Doc_Printf(doc, " + 2.5%st╬\\p╬r + t╬\\e╬r", X);
                } else {
                    if (weld) Doc_Printf(doc, " + 2╬/1/2╬r%sa╬\\p╬r", X);
                    Doc_Printf(doc, " + 1.25%st╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r", X);
                }
                Doc_Printf(doc, " = %.1lf mm", b_eff);
                if (u_b < s) Doc_Printf(doc, ",  ü╬\\b╬r = %.1lf mm", u_b);
                if (weld) Doc_Printf(doc, ",  a╬\\p╬r = %.1lf mm", rec->a_p);
                Doc_Printf(doc, "\n");
                Doc_Printf(doc,
                           "%seffektive Fläche der Trennschicht A╬\\eff╬r = b╬\\e╬r%sb╬\\eff╬r = %.2lf cm²\n",
                           P, X, Unit_mm2_To_cm2(rec->A_eff));
            }
            Doc_Printf(doc, "%sF╬\\c,e,Rd╬r = A╬\\eff╬r %s f╬\\e╬r / └╬\\Me╬r = %.1lf kN", P, X,
                       Unit_N_To_kN(rec->F_c_e_Rd));
            if (detail == 1) Doc_Printf(doc, ",  A╬\\eff╬r = %.2lf cm²", Unit_mm2_To_cm2(rec->A_eff));
            Doc_Printf(doc, ",  f╬\\e╬r = ╠╬\\m,zul╬r = %.2lf N/mm²", rec->sigma_m_zul);
            Doc_Printf(doc, ",  └╬\\Me╬r = %.2lf\n", rec->gamma_Me);
            Comp_Indent(-0.3);
        }
    }
    return Comp_Apply_Closing_Rule(rec->F_c_e_Rd, doc);
}

void Comp15_Clear_Result(Comp15_Rec *rec)
{
    if (!rec) return;
    // Every field a calculation writes must be listed here, otherwise an old value survives an
    // early return. Inputs stay untouched.
    rec->A_eff = rec->sigma_m_zul = rec->F_c_e_Rd = rec->U_e = rec->U_b = 0.0;
}

void Comp15_Init(Comp15_Rec *rec)
{
    if (!rec) return;
    *rec = Comp15_Rec{};
    // The partial factors are not filled in here. That takes Comp15_Refresh, which acts only while
    // this flag is set.
    rec->normed = 1;
    rec->uniform = 1;
    Plate_Init(&rec->layer);
    Bolt_Init(&rec->bolt);
}

void Comp15_Refresh(Comp15_Rec *rec)
{
    // Without `normed` the user's own factors must survive, so nothing is changed. gamma_Me does
    // not come from the annex and is never touched here.
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M2 = f.gamma[2];
}

void Comp15_Set_Defaults(Comp15_Rec *rec)
{
    if (!rec) return;
    // Init has to come before Refresh: it sets `normed`, without which Refresh would leave the
    // partial factors unset.
    Comp15_Init(rec);
    Comp15_Refresh(rec);
    rec->n_s = 2;
    rec->n_sr = 2;
    rec->uniform = 1;
    rec->layer.b = 130.0;
    rec->layer.l = 320.0;
    rec->layer.t = 10.0;
    rec->gamma_Me = 1.0;
    rec->z_se = 160.0;
    rec->t_p = 20.0;
    rec->t_fb = 10.7;
    rec->h_b = 300.0;
    rec->z_s = 150.0;
    rec->u_e = 10.0;
    // With `uniform` set these row forces are not used in the calculation; they become effective
    // when the user switches to individual forces.
    rec->F_r[0] = rec->F_r[1] = 22000.0;
    // Positions relative to the system axis, negative above it.
    rec->z_r[0] = -105.0;
    rec->z_r[1] = 105.0;
    Bolt_Set_Defaults(&rec->bolt);
    rec->F_p_C = 80000.0;
    rec->N = 20000.0;
    // Negative, so it compresses the top edge of the layer and puts the row at 105 mm on the
    // tension side.
    rec->M = -30000000.0;
    rec->V_Ed = 0.0;
}

int Comp15_Check(Comp15_Rec *rec, FILE *doc, int, int msg)
{
    if (!rec) return 0;
    // Shear alone is not accepted as a load, because the layer calculation needs N, M or a
    // preload.
    if (!(std::fabs(rec->N) >= EPS) && !(std::fabs(rec->M) >= EPS) && !(std::fabs(rec->F_p_C) >= EPS)) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT,
                          "keine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar");
        return 1;
    }
    // Failures are collected up to the common return, so that one pass can report the problems of
    // both plate and bolt. Both records are completed even when their check has failed.
    int failed = 0;
    if (Plate_Check(&rec->layer, doc, msg, 0x70, "Trennschicht: ")) failed = 1;
    Plate_Complete(&rec->layer);
    if (Bolt_Check(&rec->bolt, doc, msg)) failed = 1;
    Bolt_Complete(&rec->bolt);
    for (double v :
         {rec->gamma_Me, rec->gamma_M0, rec->gamma_M2, rec->z_s, rec->z_se, rec->t_p, rec->t_fb, rec->h_b})
        if (!(v >= 0.01)) failed = 1;
    if (rec->n_sr != 2 && rec->n_sr != 4) failed = 1;
    // The row arrays hold 20 rows.
    if (rec->n_s < 0 || rec->n_s > COMP15_MAX_ROWS) failed = 1;
    if (failed) return 1;
    // Changes the record: an edge distance above the layer thickness is cut to that thickness, and
    // a negative one becomes 0. It must wait until the layer has passed its check.
    rec->u_e = std::clamp(rec->u_e, 0.0, rec->layer.t);
    if (rec->layer.t > rec->t_p + EPS) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT,
                          "Die Trennschichtdicke ist größer als die Stirnblechdicke");
        return 1;
    }
    // Positive when the beam projects beyond the layer at the top or the bottom. With z_s = 150,
    // z_se = 160, h_b = 300 and l = 320 both are -10, so the layer covers the beam. A projecting
    // beam is refused only if an edge distance is given as well.
    const double above = rec->z_s - rec->z_se, below = (rec->h_b - rec->z_s) - (rec->layer.l - rec->z_se);
    if ((above > EPS || below > EPS) && rec->u_e > EPS) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT,
                          "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab");
        return 1;
    }
    if (rec->F_p_C > 0.01) {
        // The limit depends on the bolt's tensile strength and stress area, so both have to be
        // available in the bolt record by now.
        const double allowed = Bolt_Calc_Preload(rec->bolt.f_ub, rec->bolt.area_s, 0.0, nullptr, 0);
        if (!(rec->F_p_C <= allowed + EPS)) {
            Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT,
                              "Vorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = %.1lf kN > zul "
                              "F╬\\p,C╬r = %.1lf kN)",
                              Unit_N_To_kN(rec->F_p_C), Unit_N_To_kN(allowed));
            return 1;
        }
    }
    return 0;
}

void Comp15_Copy(const Comp15_Rec *src, Comp15_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp15_Init, Comp15_Clear_Result);
}

int Comp15_Write(FILE *file, const Comp15_Rec *rec)
{
    if (!file || !rec) return 1;
    if (rec->n_s < 0 || rec->n_s > COMP15_MAX_ROWS) return 1; // its reader would refuse the block
    // The order from here on is the file format: version, 17 values, one pair per row, layer,
    // bolt, a_p. Comp15_Read takes them in the same order, so a change in one has to be made in
    // the other. Results and no_layer_result are not stored.
    if (fprintf(file, " %d\n", (int)COMP15_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %d %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->gamma_Me,
                rec->normed, rec->gamma_M0, rec->gamma_M2, rec->uniform, rec->n_sr, rec->n_s, rec->F_p_C,
                rec->N, rec->M, rec->V_Ed, rec->z_se, rec->t_p, rec->t_fb, rec->h_b, rec->u_e, rec->z_s) < 0)
        return 1;
    for (int i = 0; i < rec->n_s; i++)
        if (fprintf(file, " %lf %lf", rec->F_r[i], rec->z_r[i]) < 0) return 1;
    if (rec->n_s > 0 && fprintf(file, "\n") < 0) return 1;
    if (Plate_Write(file, &rec->layer)) return 1;
    if (Bolt_Write(file, &rec->bolt)) return 1;
    if (fprintf(file, " %lf\n", rec->a_p) < 0) return 1;
    // Also catches write errors that the called functions did not report themselves.
    return ferror(file) ? 1 : 0;
}

int Comp15_Read(FILE *file, Comp15_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP15_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of 0 or less counts as an empty block: success, with the record left as it was.
    if (version <= 0) return 0;
    // Read into a local variable first, so that a damaged count never reaches the record, where it
    // would drive loops over the row arrays. Other values may already be overwritten when reading
    // fails, so a record is not usable after a return of 1.
    int n_s = 0;
    if (Util_Read_Fields(file, &rec->gamma_Me, &rec->normed, &rec->gamma_M0, &rec->gamma_M2, &rec->uniform,
                         &rec->n_sr, &n_s, &rec->F_p_C, &rec->N, &rec->M, &rec->V_Ed, &rec->z_se, &rec->t_p,
                         &rec->t_fb, &rec->h_b, &rec->u_e, &rec->z_s) != 17)
        return 1;
    // A row count the arrays cannot hold is a damaged block.
    if (n_s < 0 || n_s > COMP15_MAX_ROWS) return 1;
    rec->n_s = n_s;
    // Rows from n_s onwards are not reset and keep what the record held before.
    for (int i = 0; i < n_s; i++)
        if (Util_Read_Fields(file, &rec->F_r[i], &rec->z_r[i]) != 2) return 1;
    if (Plate_Read(file, &rec->layer)) return 1;
    if (Bolt_Read(file, &rec->bolt)) return 1;
    if (Util_Read_Fields(file, &rec->a_p) != 1) return 1;
    return 0;
}

void Comp15_Report_Input(const Comp15_Rec *rec, FILE *doc, int extra_info)
{
    // Each indent opened below is closed by its negative counterpart; a return in between would
    // shift the rest of the report.
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sThermische Trennschicht:\n", P);
    Comp_Indent(0.3);
    Plate_Print_Dimensions(&rec->layer, doc, 0x70, extra_info, "e");
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwert └╬\\Me╬r = %.2lf\n", P, rec->gamma_Me);
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sTräger:  ", P);
    Doc_Printf(doc, "Höhe h╬\\b╬r = %.1lf mm,  Flanschdicke t╬\\fb╬r = %.1lf mm\n", rec->h_b, rec->t_fb);
    Doc_Printf(doc, "%sStirnblech:  ", P);
    Doc_Printf(doc, "Blechdicke t╬\\p╬r = %.1lf mm", rec->t_p);
    if (rec->a_p > 0.1) Doc_Printf(doc, ",  Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = %.1lf mm", rec->a_p);
    Doc_Printf(doc, "\n");
    Doc_Printf(doc, "%sVerbindungsmittel:\n", P);
    Comp_Indent(0.3);
    Bolt_Print(&rec->bolt, -1, 14, doc, extra_info);
    Doc_Printf(doc, "%sn╬\\s╬r = %d Schraubenreihen mit je n╬\\sr╬r = %d Schrauben je Reihe\n", P, rec->n_s,
               rec->n_sr);
    if (rec->uniform) {
        Doc_Printf(doc, "%seinheitliche Schraubenkräfte\n", P);
    } else {
        Doc_Printf(doc, "%sSchraubenkraft F╬\\r╬r, Schraubenachsenabstand z╬\\r╬r:\n", P);
        for (int i = 0; i < row_count(rec); i++)
            Doc_Printf(doc, "%sReihe %d: ╬tF╬\\r,%d╬r = %.1lf kN  ╬tz╬\\r,%d╬r = %.1lf mm\n", P, i + 1, i + 1,
                       Unit_N_To_kN(rec->F_r[i]), i + 1, rec->z_r[i]);
    }
    // Printed only for uniform bolt forces. With individual forces the preload still enters the
    // calculation, and Comp15_Calc mentions it there.
    if (rec->uniform)
        Doc_Printf(doc, "%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN\n", P, Unit_N_To_kN(rec->F_p_C));
    if (rec->V_Ed > EPS) {
        Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf", P, rec->gamma_M0,
                   rec->gamma_M2);
        Comp_Print_Normed(doc, rec->normed);
    }
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sSchnittgrößen:\n", P);
    Comp_Indent(0.3);
    Doc_Printf(doc, "%sAbstand der Systemachse von Oberkante Trennschicht z╬\\se╬r = %.1lf mm\n", P,
               rec->z_se);
    Doc_Printf(
        doc, "%scharakteristische Normalkraft, Biegemoment in der Systemachse N = %.1lf kN,  M = %.1lf kNm\n",
        P, Unit_N_To_kN(rec->N), Unit_Nmm_To_kNm(rec->M));
    if (rec->V_Ed > EPS)
        Doc_Printf(doc, "%sQuerkraft am Stirnblech V╬\\Ed╬r = %.1lf kN\n", P, Unit_N_To_kN(rec->V_Ed));
    Comp_Indent(-0.3);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp15_Get_Sketch_Extents(const Comp15_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    // Length of the beam stub on each side: half the beam height, but at least ten plate
    // thicknesses so that a low beam stays recognisable. h_b = 300 and t_p = 20 give 200 mm, and
    // with a 10 mm layer the total width is 450 mm.
    const double L_s = std::max(rec->h_b / 2.0, 10.0 * rec->t_p);
    if (w1) *w1 = 2.0 * rec->t_p + rec->layer.t + 2.0 * L_s;
    // The sketch has a single view, so the second width is 0. Each output pointer may be null.
    if (w2) *w2 = 0.0;
    if (h) *h = 2.0 * rec->u_e + rec->layer.l;
}

void Comp15_Draw_Sketch(const Comp15_Rec *rec, FILE *, double s, double x0, double y0, double dx, double dy,
                        int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    // Only view 1 exists; for any other the pens are set up but nothing is drawn.
    if (view != 1) return;
    const double t_e = rec->layer.t, l_e = rec->layer.l, t_p = rec->t_p, u = rec->u_e, t = rec->t_fb;
    double w1 = 0.0;
    // Takes the width from the same function that reports the extents, so the drawing cannot
    // outgrow the space reserved for it.
    Comp15_Get_Sketch_Extents(rec, &w1, nullptr, nullptr);
    // x0 is the middle of the joint and y0 the upper edge of the end plates; y grows in the
    // direction of z.
    const double x_L = x0 - w1 / 2.0, x_R = x0 + w1 / 2.0;
    const double x_pl = x0 - t_e / 2.0 - t_p, x_pr = x0 + t_e / 2.0 + t_p;
    // The beam is placed through the system axis, which lies z_se from the layer's edge and z_s
    // from the beam's. With u = 10, z_se = 160, z_s = 150 and h_b = 300, y_1 is y0 + 20 and y_top
    // is y0 + 320.
    const double y_1 = y0 + u + rec->z_se - rec->z_s, y_top = y_1 + rec->h_b;
    // Beam stubs.
    for (const auto &[a, b] : {std::pair{x_L, x_pl}, std::pair{x_pr, x_R}}) {
        Comp_Sketch_Style_Rect(a, y_1, b, y_1 + t, 7);
        Sketch_Draw_Rectangle(a, y_1 + t, b, y_top - t, 5, 43, -1, 0);
        Comp_Sketch_Style_Rect(a, y_top - t, b, y_top, 7);
        for (double y : {y_1, y_1 + t, y_top - t, y_top}) Comp_Sketch_Edge(a, y, b, y);
    }
    // End plates and the layer.
    const Comp_Sketch_Style &plate = sketch_style_tab[5], &pad = sketch_style_tab[0];
    // Both end plates project beyond the layer by u at each end, so their height is 2 u + l_e.
    Sketch_Draw_Rectangle(x_pl, y0, x0 - t_e / 2.0, y0 + 2.0 * u + l_e, plate.colour, plate.filling, 1, 0);
    Sketch_Draw_Rectangle(x0 + t_e / 2.0, y0, x_pr, y0 + 2.0 * u + l_e, plate.colour, plate.filling, 1, 0);
    Sketch_Draw_Rectangle(x0 - t_e / 2.0, y0 + u, x0 + t_e / 2.0, y0 + u + l_e, pad.colour, pad.filling, 1,
                          0);
    // Dimensions.
    const double y_d = y0 + 2.0 * u + l_e + dy * s;
    // Right to left, as every horizontal dimension of the sketches, so that
    // the texts stand upright; the plate thicknesses outside their plates.
    Comp_Sketch_Dimension(x0 - t_e / 2.0, y_d, x_pl, y_d, 2);
    Comp_Sketch_Dimension(x_pr, y_d, x0 + t_e / 2.0, y_d, -2);
    Comp_Sketch_Dimension(x0 + t_e / 2.0, y_d, x0 - t_e / 2.0, y_d, 0);
    Comp_Sketch_Dimension(x_R, y0 + u, x_R, y_1, -2);
    Comp_Sketch_Dimension(x_R, y_1, x_R, y_1 + t, 2);
    // The dimension columns are spaced by multiples of dx s, which keeps the lines and texts of
    // the three columns apart.
    Comp_Sketch_Dimension(x_R + dx * s, y_1, x_R + dx * s, y_top, 2);
    Comp_Sketch_Dimension(x_R + 2.0 * dx * s, y0 + u, x_R + 2.0 * dx * s, y0 + u + l_e, 2);
    // Bolts and their distances from the system axis.
    const Bolt_Rec &b = rec->bolt;
    const double y_axis = y0 + u + rec->z_se;
    for (int i = 0; i < row_count(rec); i++) {
        const double y_i = y_axis + rec->z_r[i];
        Comp_Sketch_Bolt_Side(&b, x_pr, y_i, x_pl, y_i);
        Comp_Sketch_Bolt_Label(&b, x_pl - b.washer_t - 2.0 * b.nut_m, y_i, 1);
        // Each row gets its own column, one step further out than the last, because the dimensions
        // all start at the system axis and would otherwise cover each other.
        const double x_z = x_pr + b.washer_t + b.nut_m + (i + 1) * dx * s;
        // Ordered by size, so that rows above and below the axis are dimensioned in the same
        // direction.
        Comp_Sketch_Dimension(x_z, std::min(y_axis, y_i), x_z, std::max(y_axis, y_i), 0);
    }
    Comp_Sketch_Dimension(x_L + dx * s, y0 + u, x_L + dx * s, y_axis, 0);
    Comp_Sketch_Dimension(x_L + 2.0 * dx * s, y_axis - rec->z_s, x_L + 2.0 * dx * s, y_axis, 0);
    // The system axis, dash-dotted.
    Plot_Set_Line_Type(3);
    Form_Plot_Line(x_L, y_axis, x_R, y_axis, 2, 2);
    // The line type is a global setting and has to go back to 0, otherwise whatever is drawn next
    // would be dash-dotted too.
    Plot_Set_Line_Type(0);
    // The arrow length follows the plate thickness but has a minimum tied to the scale s, so it
    // stays visible with thin plates. Both arrows lie on the centre line of the flange at y_top.
    const double a = std::max(3.0 * t_p, 0.6 * s), y_f = y_top - t / 2.0;
    Comp_Sketch_Arrows_Begin();
    Plot_Draw_Arrow_Horizontal(x_pl - a / 2.0, y_f, a, "Fc");
    // The negative length mirrors the arrow of the other side, so the pair shows the force acting
    // from both beams.
    Plot_Draw_Arrow_Horizontal(x_pr + a / 2.0, y_f, -a, "Fc");
    Comp_Sketch_Arrows_End();
}
