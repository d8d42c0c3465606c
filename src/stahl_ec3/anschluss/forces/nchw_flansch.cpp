// Flange forces of a joint side from its design forces.
#include "stahl_ec3/anschluss/forces/nchw_flansch.h"

#include <cmath>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"

namespace {

constexpr double DEG = M_PI / 180.0;

// The name of the lever arm behind "z" in the formula lines: the equivalent
// lever arm of the rows (load kind 0), the lever arm of the beam (1), or none.
const char *Lever_Arm_Name(int load_kind)
{
    return load_kind == 0 ? " = z╬\\eq╬r" : load_kind == 1 ? " = z╬\\b╬r" : "";
}

// The flange force stored with the design forces, projected onto the
// beam axis: the tension flange by the beam inclination (not for a frame
// corner of variant 1 that is not mirrored), the compression flange by the
// beam or, when haunched, the haunch inclination.
double Stored_Flange_Force(const Joint_Geom_Rec &g, const Joint_Result_Side_Rec &b, bool tension)
{
    const Joint_Side_Rec *m = b.model ? &b.model->side : nullptr;
    if (tension) {
        if (!m || !m->inclined) return b.n_b_t;
        if (g.state == JOINT_FRAME_CORNER && g.variant == 1 && !b.mirrored) return b.n_b_t;
        return std::cos(m->incl_deg * DEG) * b.n_b_t;
    }
    double a = 0.0;
    if (m && m->inclined) a = m->incl_deg;
    if (m && m->haunched) a = m->haunch_incl_deg;
    return std::cos(a * DEG) * b.n_b_c;
}

void Print_Formula(FILE *out, const Joint_Result_Side_Rec &b, bool tension, double v, double z, double arm,
                   double M)
{
    const char *f = tension ? "t" : "c";
    const char *sign = tension ? "-" : "";
    const char *P = doc_message_prefix;
    if (std::fabs(v) <= 0.001) {
        Doc_Printf(out, "%sN'╬\\b,%s╬r = N╬\\b,%s╬r\n", P, f, f);
        return;
    }
    const bool m_term = std::fabs(M) > 0.001;
    if (std::fabs(z - arm) >= 0.001) {
        Doc_Printf(out, "%sN'╬\\b,%s╬r = (%sN╬\\d╬r%sz╬\\b%s╬r", P, f, sign, doc_mult_dot,
                   tension ? "u" : "o");
        if (m_term) Doc_Printf(out, " + M╬\\d╬r");
        Doc_Printf(out, ") / z = %.2lf kN", Unit_N_To_kN(v));
        Doc_Printf(out, ",  z%s = %.1lf mm,  z╬\\b%s╬r = %.1lf mm", Lever_Arm_Name(b.load_kind), z,
                   tension ? "u" : "o", arm);
    } else {
        Doc_Printf(out, "%sN'╬\\b,%s╬r = %sN╬\\d╬r", P, f, sign);
        if (m_term)
            Doc_Printf(out, " + M╬\\d╬r/z = %.2lf kN,  z%s = %.1lf mm", Unit_N_To_kN(v),
                       Lever_Arm_Name(b.load_kind), z);
        else
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(v));
    }
    if (v < -0.001) Doc_Printf(out, " ╬t< 0 (nicht relevant)");
    Doc_Printf(out, "\n");
}

double Flange_Force(const Joint_Geom_Rec *geom, int side, const Joint_Result_Side_Rec *block, FILE *out,
                    int level, bool tension)
{
    if (!geom || !block || side < 0 || side > 1) return 0.0;
    const Joint_Side_Rec &S = geom->side[side];
    const Joint_Result_Side_Rec &b = *block;
    double v = 0.0;
    if (S.conn_type != JOINT_CONN_WELDED) {
        double z_o = 0.0, z_u = 0.0;
        const double z = Joint_Calc_Lever_Arm(geom, side, block, &z_o, &z_u, nullptr, 0);
        double arm = tension ? z_u : z_o;
        // A lever arm that cannot be computed gives no force: the checks
        // that use it fail.
        if (!std::isfinite(z) || !std::isfinite(arm)) return std::nan("");
        if (S.conn_type == JOINT_CONN_END_PLATE) {
            // The end plate's thickness along the inclined joint plane
            // shifts the centres of tension and compression.
            const double joint_deg = b.model ? b.model->side.joint_incl_deg : 0.0;
            const double shift = std::tan(joint_deg * DEG) * S.end_plate.t;
            arm += tension ? -shift : shift;
        }
        const double N = b.n_d;
        double M = b.m_d;
        if (z > 0.001) {
            v = tension ? (M - N * arm) / z : (N * arm + M) / z;
            if (std::fabs(v) < 0.001) v = 0.0;
        } else {
            v = tension ? -N : N;
            M = 0.0;
        }
        if (out && level >= 1) Print_Formula(out, b, tension, v, z, arm, M);
    }
    if (std::fabs(v) < 0.001) return Stored_Flange_Force(*geom, b, tension);
    return v;
}

} // namespace

double Joint_Calc_Flange_Tension_Force(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block, FILE *stream, int level)
{
    return Flange_Force(geom, side, block, stream, level, true);
}

double Joint_Calc_Flange_Compression_Force(const Joint_Geom_Rec *geom, int side,
                                           const Joint_Result_Side_Rec *block, FILE *stream, int level)
{
    return Flange_Force(geom, side, block, stream, level, false);
}
