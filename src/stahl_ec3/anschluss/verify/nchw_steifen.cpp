// Stiffener forces and stiffener verification of a joint side.
#include "stahl_ec3/anschluss/verify/nchw_steifen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/forces/nchw_flansch.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/resistance/rippen.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

constexpr double DEG = M_PI / 180.0;

// Forces below 0.001 N become an exact 0.0, so the later tests against 0.0 work: -0.0004 turns
// into 0.0 and prints no formula line.
double Zero_Small(double F) { return std::fabs(F) < 0.001 ? 0.0 : F; }

// Design forces in N, each with its own sign rule: t and z are positive in tension, c, dg and b
// are positive in compression. A negative value therefore reverses the role of the part, and the
// checks switch the kind of rib accordingly. A force that is not computed stays 0, which later
// drops the part from the checks.
struct Forces {
    double t = 0.0, c = 0.0, z = 0.0, dg = 0.0, b = 0.0; // N_R,t, N_R,c, N_R,z, N_R,dg, N_R,b
};

// Context handed to every step of one side. It holds references, so joint and result must outlive
// it, and a const Run still gives write access to the result side through b().
struct Run {
    Joint_Rec &joint;
    int side;
    Joint_Result_Rec &result;
    int corner;
    FILE *out;
    int L;
    const Joint_Geom_Rec &g() const { return joint.geom; }
    const Joint_Side_Rec &s() const { return joint.geom.side[side]; }
    Joint_Result_Side_Rec &b() const { return result.sides[side]; }
    // Dereferences the calculation model without a test, so a Run may only be used once the side
    // is known to have a model. The values here come from the model's copy of the side, while s()
    // reads the joint geometry.
    const Joint_Side_Rec &m() const { return result.sides[side].model->side; }
    bool fc1() const { return g().state == JOINT_FRAME_CORNER && g().variant == 1; }
    bool tj1() const { return g().state == JOINT_T_JOINT && g().variant == 1; }
    bool welded() const { return s().conn_type == JOINT_CONN_WELDED; }
    bool mirrored() const { return b().mirrored != 0; }
    bool column() const { return g().state != JOINT_BEAM_SPLICE; }
    bool beam_ribs() const { return joint.check_haunch_connection && m().haunched && m().ribs; }
    // Formula lines of the forces: only at the detailed level.
    FILE *formulas() const { return L >= 2 ? out : nullptr; }
};

// The angles (radians) of the beam and of the haunch at the joint.
double Beam_Angle(const Joint_Side_Rec &m) { return m.inclined ? m.incl_deg * DEG : 0.0; }
// Without a haunch this is the beam angle, so both angles agree for a plain beam and their
// difference vanishes.
double Haunch_Angle(const Joint_Side_Rec &m) { return m.haunched ? m.haunch_incl_deg * DEG : Beam_Angle(m); }

// The angles of the compression and the tension flange against the column
// by the kind of joint; `head_row` tells whether the case is one of the two
// in which a bolted side with an effective head plate takes the shear term.
struct Flange_Angles {
    // Both angles are in radians; 0 means the flange force is taken without inclination.
    double c = 0.0, t = 0.0;
    bool head_row = false;
};

// The order of the branches matters: the frame corner and the T-joint of variant 1 are decided
// first, and the later branches rely on that. A side that meets no condition, such as a mirrored
// one without corner in another kind of joint, keeps both angles at 0 and head_row false.
Flange_Angles Angles_Of(const Run &r, double beta)
{
    const Joint_Side_Rec &m = r.m();
    const double a_b = Beam_Angle(m), a_h = Haunch_Angle(m);
    const bool plain = !m.haunched, corner = r.corner != 0;
    Flange_Angles a;
    if (r.fc1() && r.mirrored()) {
        a.c = a_h;
        a.t = corner && plain ? a_b : 0.0;
    } else if (r.tj1() && r.mirrored()) {
        a.c = beta;
        a.t = corner && plain ? a_b : 0.0;
    } else if (r.tj1()) {
        a.c = corner && plain ? a_h : 0.0;
        // A welded side or an effective head plate follows the column head angle beta, whose sign
        // the caller has set for the side; otherwise the beam angle counts.
        a.t = r.welded() || r.g().head_plate_effective ? beta : a_b;
        a.head_row = true;
    } else if (!r.mirrored() && (r.fc1() || corner)) {
        a.c = corner && plain ? a_h : 0.0;
        a.t = a_b;
        a.head_row = true;
    } else if (!r.fc1() && r.mirrored() && corner) {
        a.c = plain ? a_h : 0.0;
        a.t = plain ? a_b : 0.0;
    }
    return a;
}

// The formula line of a flange force: N_R,t (tension) or N_R,c.
void Print_Flange_Force(const Run &r, bool tension, double F, double angle, double z_f, double arm,
                        bool shear, double ds)
{
    FILE *out = r.formulas();
    // The exact comparison is enough because the callers pass forces that went through Zero_Small.
    if (!out || F == 0.0) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const char *f = tension ? "t" : "c";
    const bool inclined = std::fabs(angle) > 0.001;
    Doc_Printf(out,
               tension ? "%sN╬\\R,t╬r = (-N╬\\d╬r%sz╬\\bu╬r + M╬\\d╬r"
                       : "%sN╬\\R,c╬r = (N╬\\d╬r%sz╬\\bo╬r + M╬\\d╬r",
               P, X);
    // The optional terms must follow the same conditions as the calculation in Stiffener_Forces,
    // or the printed formula would no longer give the printed force.
    if (shear) Doc_Printf(out, " + V╬\\d╬r%sús", X);
    if (inclined)
        Doc_Printf(out, ") / (z%scos(║╬\\%s╬r))", X, f);
    else
        Doc_Printf(out, ") / z");
    Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(F));
    if (inclined)
        Doc_Printf(out, "  (geneigt)\n%s  ", P);
    else
        Doc_Printf(out, ",  ");
    Doc_Printf(out, "z%s", r.welded() ? " = z╬\\b╬r" : " = z╬\\eq╬r");
    if (inclined && shear) Doc_Printf(out, "%sús%stan(║╬\\%s╬r)", tension ? "-" : "+", X, f);
    Doc_Printf(out, " = %.1lf mm,  z╬\\b%s╬r = %.1lf mm", z_f, tension ? "u" : "o", arm);
    if (shear) Doc_Printf(out, ",  ús = t╬\\fc╬r/2 = %.1lf mm", ds);
    if (inclined) Doc_Printf(out, ",  ║╬\\%s╬r = %.2lf°", f, angle / DEG);
    if (F < -0.001) Doc_Printf(out, tension ? " < 0 (Druckkraft)" : " < 0 (Zugkraft)");
    Doc_Printf(out, "\n");
}

// The part of the tension force that an intermediate stiffener takes.
void Intermediate_Force(const Run &r, Forces &f, double z_t)
{
    const Joint_Side_Rec &s = r.s();
    if (!s.inter_stiffener_set || r.b().load_kind != 0) return;
    const Joint_Geom_Rec &g = r.g();
    const double d_st = g.col_stiffener_dist;
    // On a mirrored side the distance is counted from the other end of the stiffener spacing: with
    // a spacing of 300 mm and an entry of 100 mm, d is 200 mm.
    const double d = r.mirrored() ? d_st - s.inter_stiffener_d : s.inter_stiffener_d;
    bool ratio = false;
    // An intermediate stiffener closer to the tension line than one column stiffener thickness
    // takes the whole force: z_t = 295 mm, d = 300 mm and t = 10 mm give f.t = 0. If z_t lies
    // below d by that thickness or more, neither branch applies and the force stays in f.t.
    if (std::fabs(z_t - d) < g.col_stiffener.t) {
        f.z = f.t;
        f.t = 0.0;
    } else if (z_t > d) {
        f.z = f.t * (d_st - z_t) / d;
        if (s.inter_stiffener_l > 0.1) {
            const Xsect_Rec &col = g.column;
            // Without an entered length the column stiffener counts as filling the clear height
            // between the flanges, for example 290 - 14 - 14 = 262 mm. An intermediate stiffener
            // of 131 mm then takes half of its share.
            const double l_st = g.col_stiffener.l > 0.1 ? g.col_stiffener.l : col.h - col.t_fo - col.t_fu;
            if (l_st > 0.001) {
                f.z *= s.inter_stiffener_l / l_st;
                ratio = true;
            }
        }
        // Rounding before the subtraction keeps the balance: a share too small to count becomes 0
        // and remains in f.t instead of getting lost.
        f.z = Zero_Small(f.z);
        f.t -= f.z;
    }
    f.t = Zero_Small(f.t);
    if (FILE *out = r.formulas(); out && f.z != 0.0) {
        const char *X = doc_mult_dot;
        Doc_Printf(out, "%sN╬\\R,z╬r = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r", doc_message_prefix, X);
        if (ratio) Doc_Printf(out, " %s l╬\\st,z╬r/l╬\\st╬r", X);
        Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(f.z));
        if (f.z < -0.001) Doc_Printf(out, " < 0 (Druckkraft)");
        Doc_Printf(out, "  ê  N╬\\R,t╬r = %.2lf kN\n", Unit_N_To_kN(f.t));
    }
}

// The force of a diagonal stiffener of the column.
void Diagonal_Force(const Run &r, Forces &f)
{
    const Joint_Geom_Rec &g = r.g();
    if (!(g.col_diag_angle > 0.1)) return;
    const Joint_Result_Side_Rec &b = r.b();
    const double a_d = g.col_diag_angle * DEG;
    double z_top = 0.0, z_cu = 0.0;
    const double z_c = Joint_Calc_Inner_Lever_Arm(&g.column, 0.0, 0.0, &z_top, &z_cu, nullptr, 0);
    double N_clt = 0.0;
    if (z_c > 0.001) {
        // The column flange force is found from the moment and axial force of both column
        // sections, and the one larger in magnitude is used with its sign: 80 kN and -120 kN give
        // -120 kN. Without a usable lever arm it stays 0.
        const double below = (b.m_c - b.n_c * z_cu) / z_c, above = (b.m_c2 - b.n_c2 * z_cu) / z_c;
        N_clt = std::fabs(above) > std::fabs(below) ? above : below;
    }
    N_clt = Zero_Small(N_clt);
    const double added = r.fc1() || r.corner ? Beam_Angle(r.m()) : 0.0;
    // An unmirrored side works with the tension force, already reduced by the intermediate
    // stiffener, a mirrored one with the compression force and the opposite sign of the column
    // term. With 45 degrees, no added angle, 100 kN in the flange and 50 kN in the column this
    // gives 70.7 + 35.4 = 106.1 kN, or 35.4 kN when mirrored.
    const double flange = r.mirrored() ? f.c : f.t;
    const double sign = r.mirrored() ? -1.0 : 1.0;
    f.dg = Zero_Small(flange * std::cos(a_d + added) + sign * N_clt * std::sin(a_d));
    FILE *out = r.formulas();
    if (!out) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Doc_Printf(out, "%sDiagonalsteife (║╬\\d╬r = %.2lf°):\n", P, g.col_diag_angle);
    if (N_clt != 0.0) {
        Doc_Printf(out,
                   "%sN╬\\c,l,t╬r = -N╬\\c,Ed╬r%sz╬\\cu╬r/z╬\\c╬r + M╬\\c,Ed╬r/z╬\\c╬r = %.2lf kN,  z╬\\c╬r "
                   "= %.1lf mm,  "
                   "z╬\\cu╬r = %.1lf mm",
                   P, X, Unit_N_To_kN(N_clt), z_c, z_cu);
        if (N_clt < -0.001) Doc_Printf(out, " < 0 (Druckkraft)");
        Doc_Printf(out, "\n");
    }
    Doc_Printf(out, "%sN╬\\R,dg╬r = N╬\\R,%s╬r%scos(║╬\\d╬r", P, r.mirrored() ? "c" : "t", X);
    if (added != 0.0) Doc_Printf(out, "+║╬\\b╬r");
    Doc_Printf(out, ") %s N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN", r.mirrored() ? "-" : "+", X,
               Unit_N_To_kN(f.dg));
    if (f.dg < -0.001) Doc_Printf(out, " < 0 (Zugkraft)");
    Doc_Printf(out, "\n");
}

// The deviation force at the knee of a haunch (beam ribs only).
void Haunch_Force(const Run &r, Forces &f)
{
    // Needs no column, so it also runs for a beam splice. The test comes first because the
    // compression force is of use only with ribs at the knee.
    if (!r.beam_ribs()) return;
    const Joint_Side_Rec &m = r.m();
    const double N =
        r.mirrored() ? 0.0 : Joint_Calc_Flange_Compression_Force(&r.g(), r.side, &r.b(), r.formulas(), r.L);
    const double a_b = Beam_Angle(m), a_h = Haunch_Angle(m);
    // The part of the flange force that the change of direction at the knee sets free: a
    // horizontal beam, a haunch at 30 degrees and N = 100 kN give 100 * 0.5 / 0.866 = 57.7 kN. A
    // mirrored side has N = 0 and so no force here.
    f.b = Zero_Small(N * std::sin(a_h - a_b) / std::cos(a_h));
    if (FILE *out = r.formulas(); out && f.b != 0.0)
        Doc_Printf(out, "%sN╬\\R,b╬r = N'╬\\b,c╬r%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = %.2lf kN\n",
                   doc_message_prefix, doc_mult_dot, Unit_N_To_kN(f.b));
}

// The design forces of the stiffeners from the design forces of the side.
Forces Stiffener_Forces(const Run &r)
{
    Forces f;
    if (r.column()) {
        const Joint_Geom_Rec &g = r.g();
        const Joint_Side_Rec &m = r.m();
        const Joint_Result_Side_Rec &b = r.b();
        double z_bo = 0.0, z_bu = 0.0;
        const double z =
            r.welded() ? Joint_Calc_Inner_Lever_Arm(&m.joint_section, 0.0, 0.0, &z_bo, &z_bu, nullptr, 0)
                       : Joint_Calc_Lever_Arm(&g, r.side, &b, &z_bo, &z_bu, nullptr, 0);
        if (r.s().conn_type == JOINT_CONN_END_PLATE) {
            // The inclined end plate moves the reference point along its thickness: 20 mm at 10
            // degrees shift both arms by 3.5 mm in opposite directions, so their sum stays the
            // same.
            const double shift = r.s().end_plate.t * std::tan(m.joint_incl_deg * DEG);
            z_bu -= shift;
            z_bo += shift;
        }
        // Without a lever arm the moment cannot be split into a pair of forces, and dividing by z
        // would fail. The tension force of the side is taken over directly, and c, z and dg stay
        // 0.
        if (z < 0.001) {
            f.t = Zero_Small(b.n_b_t);
            if (FILE *out = r.formulas(); out && f.t != 0.0)
                Doc_Printf(out, "%sN╬\\R,t╬r = N╬\\t╬r = %.2lf kN\n", doc_message_prefix, Unit_N_To_kN(f.t));
        } else {
            // The column head angle changes its sign with the side, so that both sides can use the
            // same formulas.
            const double beta = (r.side == 0 ? 1.0 : -1.0) * Joint_Calc_Column_Head_Angle(&g, 0);
            const Flange_Angles a = Angles_Of(r, beta);
            const double ds = g.column.t_fu / 2;
            const bool shear_t = r.welded() || (g.head_plate_effective && a.head_row);
            const double z_t = shear_t ? z - ds * std::tan(a.t) : z;
            // Equilibrium about the compression point, with a positive axial force meaning
            // compression. For M = 100 kNm, N = 50 kN, both arms 150 mm, z = 300 mm and no
            // inclination or shear term, tension is (100 - 7.5) / 0.3 = 308.3 kN and compression
            // below is (100 + 7.5) / 0.3 = 358.3 kN; they differ by N.
            f.t = Zero_Small((b.m_d - b.n_d * z_bu + (shear_t ? b.v_d * ds : 0.0)) / (std::cos(a.t) * z_t));
            Print_Flange_Force(r, true, f.t, a.t, z_t, z_bu, shear_t && ds > 0.1, ds);
            Intermediate_Force(r, f, z_t);
            const bool shear_c = r.welded();
            // The inclination lengthens the lever arm here, while it shortens it on the tension
            // side. Only a welded side gets the shear term in compression; an effective head plate
            // changes nothing.
            const double z_c = shear_c ? z + ds * std::tan(a.c) : z;
            f.c = Zero_Small((b.n_d * z_bo + b.m_d + (shear_c ? b.v_d * ds : 0.0)) / (std::cos(a.c) * z_c));
            Print_Flange_Force(r, false, f.c, a.c, z_c, z_bo, shear_c && ds > 0.1, ds);
            Diagonal_Force(r, f);
        }
    }
    Haunch_Force(r, f);
    return f;
}

// ---------------------------------------------------------------------------
// The checks.

// A plate of the column with its cut-out and weld throats, as the joint
// geometry gives it.
struct Column_Plate {
    int exists = 0;
    double c = 0.0, a_f = 0.0, a_w = 0.0;
    Plate_Rec plate{};
    std::string inclined_text; // ", l_st/cos(alpha) = ... (geneigt)" at level 2
};

// Shared settings of the checks. The member u refers to the stiffener utilisation in the result,
// so every check writes straight into it; -1 stands for a failed check.
struct Checks {
    const Run &r;
    double &u;
    double k;
    bool directional;
    // A check's result: a failure marks the side for good, a utilisation
    // raises it unless it is already marked.
    void take(bool failed, double value, const char *message)
    {
        if (failed) {
            u = -1.0;
            if (message) Doc_Print_Red_Message(r.out, message);
        } else if (!Nachweis_U_Failed(u)) {
            u = Nachweis_Max_U(u, Nachweis_Round_U(value));
        }
    }
    // Called when a force acts on a plate that does not exist. The side is then marked as failed
    // rather than passed over.
    void missing(const char *message)
    {
        u = -1.0;
        Doc_Print_Red_Message(r.out, message);
    }
    // Returns true when the check failed; the utilisation comes back through value. With
    // simplified set, the directional method is switched off whatever the joint's own setting.
    bool rib(const Xsect_Rec &x, int kind, double F, int n, const Plate_Rec &p, double c, double a_f,
             double a_w, double *value, bool simplified = false) const
    {
        const double gM0 = r.joint.gamma.gamma_M0, gM2 = r.joint.gamma.gamma_M2;
        return Joint_Check_Rib_Welds(&x, kind, 1, simplified ? 0 : directional, F, n, &p, c, a_f, a_w, k, gM0,
                                     gM2, value, nullptr, r.out, r.L) != 0;
    }
    bool head_plate(int kind, double F, const Column_Plate &p, double *value) const
    {
        const double gM0 = r.joint.gamma.gamma_M0, gM2 = r.joint.gamma.gamma_M2;
        return Joint_Check_Head_Plate(&r.g().column, kind, directional, F, &p.plate, 0, p.a_f, p.a_w, gM0,
                                      gM2, value, r.out, r.L) != 0;
    }
};

// The force line of a part: "F_x,Ed [= N_R,y] = ... kN" with the text of an
// inclined plate length.
void Print_Part_Force(const Run &r, const char *name, const char *source, double F, const std::string &extra)
{
    if (!r.out || r.L < 1) return;
    Doc_Printf(r.out, "%s%s%s = %.2lf kN%s\n", doc_message_prefix, name, r.L >= 2 ? source : "",
               Unit_N_To_kN(F), extra.c_str());
}

// The text is used as the format string, so it must contain a %s for the prefix, a floating-point
// format for the force in kN and a %s for the mark, in this order.
void Print_Hint(const Run &r, const char *text, double F)
{
    if (r.out && r.L >= 1)
        Doc_Printf(r.out, text, doc_message_prefix, Unit_N_To_kN(F), Doc_Get_Mark_Violet());
}

void Compression_Stiffener(Checks &k, double F, const Column_Plate &p)
{
    const Run &r = k.r;
    if (!p.exists) return k.missing("keine Drucksteifen vorhanden");
    Print_Part_Force(r, "F╬\\c,Ed╬r", " = N╬\\R,c╬r", F, p.inclined_text);
    const bool tie = F < -0.001;
    if (tie) Print_Hint(r, "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n", -F);
    double u = 0.0;
    const bool failed = r.mirrored() && r.g().head_plate_effective
                            ? k.head_plate(1, std::fabs(F), p, &u)
                            : k.rib(r.g().column, tie ? JOINT_RIB_TENSION : JOINT_RIB_COMPRESSION,
                                    std::fabs(F), 2, p.plate, p.c, p.a_f, p.a_w, &u);
    k.take(failed, u, "Fehler beim Nachweis der Drucksteife");
}

void Tension_Stiffener(Checks &k, double F, const Column_Plate &p, bool tension_plate)
{
    const Run &r = k.r;
    if (!p.exists) return k.missing("keine Zugsteifen vorhanden");
    Print_Part_Force(r, "F╬\\t,Ed╬r", " = N╬\\R,t╬r", F, p.inclined_text);
    double u = 0.0;
    bool failed;
    if (tension_plate) {
        // A tension plate under compression gets no utilisation from this branch: u stays 0, so a
        // passed check leaves the result unchanged and a failed one marks the side.
        if (F < -0.001) {
            if (r.out && r.L >= 1)
                Doc_Printf(r.out, "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n", doc_message_prefix,
                           Doc_Get_Mark_Violet());
            const Matl_Rec &m = p.plate.material;
            // Only the buckling of the plate is checked; a class 4 plate fails.
            failed = Xsect_Check_Stiffener_Class(p.plate.b, p.plate.t, m.f_y, m.E, -F, r.joint.gamma.gamma_M0,
                                                 r.out, r.L) != 0;
        } else {
            failed = k.head_plate(0, F, p, &u);
        }
    } else if (!r.mirrored() && r.g().head_plate_effective) {
        failed = k.head_plate(0, F, p, &u);
    } else if (F < -0.001) {
        Print_Hint(r, "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n", -F);
        failed = k.rib(r.g().column, JOINT_RIB_COMPRESSION, -F, 2, p.plate, p.c, p.a_f, p.a_w, &u);
    } else {
        failed = k.rib(r.g().column, JOINT_RIB_TENSION, F, 2, p.plate, p.c, p.a_f, p.a_w, &u);
    }
    k.take(failed, u, "Fehler beim Nachweis der Zugsteife");
}

// The plate, cut-out and welds are borrowed from the compression stiffener, so a missing
// compression stiffener fails this check too. Length and thickness are replaced only by own
// entries above 0.1 mm; the copy keeps the borrowed plate unchanged.
void Intermediate_Stiffener(Checks &k, double F, const Column_Plate &compression)
{
    const Run &r = k.r;
    if (!compression.exists) return k.missing("keine Drucksteifen vorhanden");
    Plate_Rec p = compression.plate;
    if (r.s().inter_stiffener_l > 0.1) p.l = r.s().inter_stiffener_l;
    if (r.s().inter_stiffener_t > 0.1) p.t = r.s().inter_stiffener_t;
    Print_Part_Force(r, "F╬\\z,Ed╬r", " = N╬\\R,z╬r", F, "");
    double u = 0.0;
    const Column_Plate &c = compression;
    bool failed;
    if (F < -0.001) {
        Print_Hint(r, "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n", -F);
        failed = k.rib(r.g().column, JOINT_RIB_COMPRESSION, -F, 2, p, c.c, c.a_f, c.a_w, &u);
    } else {
        failed = k.rib(r.g().column, JOINT_RIB_TENSION, F, 2, p, c.c, c.a_f, c.a_w, &u);
    }
    k.take(failed, u, nullptr);
}

void Diagonal_Stiffener(Checks &k, double F)
{
    const Run &r = k.r;
    const Joint_Geom_Rec &g = r.g();
    Print_Part_Force(r, "F╬\\d,Ed╬r", " = N╬\\R,dg╬r", F, "");
    double u = 0.0;
    // The sign runs opposite to that of the tension stiffener: a negative diagonal force is
    // tension.
    const bool tension = F < -0.001;
    const bool failed = k.rib(g.column, tension ? JOINT_RIB_TENSION : JOINT_RIB_DIAGONAL, std::fabs(F), 2,
                              g.col_diag_stiffener, tension ? -1.0 : g.col_stiffener_cut, g.col_stiffener_a_f,
                              g.col_stiffener_a_w, &u);
    k.take(failed, u, nullptr);
}

// A plate along an inclined flange is longer by 1/cos of the angle.
void Incline(const Run &r, Column_Plate &p, double c, const char *angle)
{
    p.plate.l /= c;
    if (r.L >= 2) {
        char text[120];
        std::snprintf(text, sizeof text, ", l╬\\st╬r/cos(║╬\\%s╬r) = %.1lf mm  (geneigt)", angle, p.plate.l);
        p.inclined_text = text;
    }
}

void Column_Parts(Checks &k, const Forces &f)
{
    const Run &r = k.r;
    const Joint_Geom_Rec &g = r.g();
    const Joint_Side_Rec &s = r.s();
    const bool fc1_welded = r.fc1() && r.welded();
    // Yields the force only if the part is present, the force exceeds 0.001 N and
    // Comp_Is_In_Range_0_2_5 does not hold for the thickness. Otherwise 0 is returned and the part
    // is skipped without failing.
    auto taken = [](bool when, double F, double t) {
        return when && std::fabs(F) > 0.001 && !Comp_Is_In_Range_0_2_5(t) ? F : 0.0;
    };
    const bool stiffeners = g.col_stiffeners != 0;
    // A welded frame corner of variant 1 is checked even without column stiffeners, but on one
    // flange only: compression when mirrored, tension when not.
    const double F_c = taken(stiffeners || (fc1_welded && r.mirrored()), f.c, g.col_stiffener.t);
    const double F_t = taken(stiffeners || (fc1_welded && !r.mirrored()), f.t, g.col_stiffener.t);
    const double F_z = taken(s.inter_stiffener_set != 0, f.z, s.inter_stiffener_t);
    const double F_dg = taken(g.col_diag_present != 0, f.dg, g.col_diag_stiffener.t);
    // Coarser than the limit in taken: a force of 0.05 N passes there but is not checked. The same
    // test drives the count, so headings and checks agree.
    auto loaded = [](double F) { return std::fabs(F) > 0.1; };
    const int count = loaded(F_c) + loaded(F_t) + loaded(F_z) + loaded(F_dg);
    if (count == 0) return;
    FILE *out = r.out;
    const char *P = doc_message_prefix;
    const double indent = Doc_Get_Left_Indent();
    if (out && r.beam_ribs()) {
        Doc_Printf(out, "%s╬HStütze\n", P);
        if (r.L >= 2) Doc_Set_Left_Indent(indent + 0.3);
    }
    // Both plates are fetched before anything is checked, because the intermediate stiffener also
    // needs the compression plate.
    Column_Plate tension, compression;
    Joint_Get_Tension_Plate(&g, r.side, r.b().mirrored, &tension.exists, &tension.c, &tension.a_f,
                            &tension.a_w, &tension.plate);
    Joint_Get_Web_Stiffener(&g, r.side, r.b().mirrored, &compression.exists, &compression.c, &compression.a_f,
                            &compression.a_w, &compression.plate);
    const Joint_Side_Rec &m = r.m();
    if ((r.fc1() || r.tj1() || r.corner) && std::fabs(m.incl_deg) > 0.001) {
        const double c = r.tj1() ? std::cos((r.side == 0 ? 1.0 : -1.0) * Joint_Calc_Column_Head_Angle(&g, 0))
                                 : std::cos(m.incl_deg * DEG);
        const bool corner_plain = r.corner && !m.haunched;
        // Lengthening must precede the checks, which use the plate length. The intermediate
        // stiffener inherits the longer compression plate unless it has its own length. A plain
        // beam at a corner inclines both plates, otherwise only the one on the inclined side
        // changes.
        if (r.mirrored() || corner_plain) Incline(r, compression, c, "c");
        if (!r.mirrored() || corner_plain) Incline(r, tension, c, "t");
    }
    // A single part needs no title of its own below the detailed level, since the chapter heading
    // already covers it.
    auto title = [&](const char *text) {
        if (out && (count >= 2 || r.L >= 2)) Doc_Printf(out, "%s%s%s", P, r.L >= 1 ? "╬H" : "", text);
    };
    if (loaded(F_c)) {
        title(r.mirrored() && g.head_plate_effective ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n");
        Compression_Stiffener(k, F_c, compression);
    }
    if (loaded(F_t)) {
        const bool tension_plate = fc1_welded && !r.mirrored();
        title(tension_plate ? "Zugblech\n" : "Zugsteife (oben)\n");
        Tension_Stiffener(k, F_t, tension, tension_plate);
    }
    if (loaded(F_z)) {
        title("Zwischensteife\n");
        Intermediate_Stiffener(k, F_z, compression);
    }
    if (loaded(F_dg)) {
        title("Diagonalsteife\n");
        Diagonal_Stiffener(k, F_dg);
    }
    // Undoes the indent set for the column block; the early return above lies before that change
    // and needs no reset.
    if (out && r.beam_ribs()) Doc_Set_Left_Indent(indent);
}

void Beam_Ribs(Checks &k, const Forces &f, bool column_parts)
{
    const Run &r = k.r;
    const Joint_Side_Rec &m = r.m();
    const double F = std::fabs(f.b) > 0.001 && !Comp_Is_In_Range_0_2_5(m.rib.t) ? f.b : 0.0;
    FILE *out = r.out;
    const char *P = doc_message_prefix;
    const double indent = Doc_Get_Left_Indent();
    if (out && column_parts) {
        Doc_Printf(out, "%s╬HTräger\n", P);
        if (r.L >= 2) Doc_Set_Left_Indent(indent + 0.3);
    }
    Print_Part_Force(r, "F╬\\c,Ed╬r", " = N╬\\R,b╬r", F, "");
    // Only a compressed rib is checked. With zero or negative force the utilisation stays as it
    // is, and the remark is printed only if a column block came before.
    if (!(F > 0.001)) {
        if (out && column_parts)
            Doc_Printf(out, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P, Doc_Get_Mark_Violet());
    } else {
        double u = 0.0;
        // The rib stands in the beam, so the beam section is passed here and not the column.
        const bool failed =
            k.rib(m.section, JOINT_RIB_COMPRESSION, F, 2, m.rib, m.rib_cut, m.rib_a_f, m.rib_a_w, &u);
        k.take(failed, u, nullptr);
    }
    if (out && column_parts) Doc_Set_Left_Indent(indent);
}

// The triangular rib between column and beam takes a fifth of the
// compression force.
void Triangular_Rib(Checks &k, const Forces &f)
{
    const Run &r = k.r;
    const Joint_Side_Rec &s = r.s();
    const Joint_Geom_Rec &g = r.g();
    Plate_Rec p = s.tri_rib;
    // Width and length change places for the rib check: l = 100 and b = 150 give a width of 100 mm
    // and a length of 150 mm. Without an entered b the rib has equal legs of length l.
    p.b = s.tri_rib.l;
    p.l = s.tri_rib.b < 0.001 ? s.tri_rib.l : s.tri_rib.b;
    double c = s.tri_rib_cut;
    // Without an entered cut-out it follows from the weld throat: a = 5 mm gives 10.6 mm.
    if (c < 0.001) c = 2.121320343559643 * r.b().model->weld_cf.a;
    if (s.conn_type == JOINT_CONN_END_PLATE) {
        // If the end plate does not project, the cut-out must at least clear its thickness. A
        // projection smaller than the rib limits the width: 60 mm cuts a 100 mm rib to 60 mm,
        // while 150 mm leaves it alone.
        const double d = r.b().plate_ext_b;
        if (d < 0.001)
            c = std::max(c, s.end_plate.t);
        else if (d < p.b)
            p.b = d;
    }
    // The section the rib stands in: flanges of the column's flange
    // thickness, a web of the beam's flange thickness.
    Xsect_Rec x;
    (void)Xsect_Set_Default_HE280A(&x); // a template, its dimensions are set below
    const double t_fc = g.column.t_fu;
    x.t_fo = x.t_fu = t_fc;
    x.t_w = r.m().section.t_fu;
    Matl_Copy(&s.tri_rib.material, &x.matl);
    x.rolled = 0;
    // The height grows with the rib so that it fits between the flanges: l = 150 mm and t = 15 mm
    // give 1.5 * 180 = 270 mm, which leaves 240 mm clear.
    x.h = 1.5 * (p.l + 2 * t_fc);
    const double F = 0.2 * f.c;
    FILE *out = r.out;
    const char *P = doc_message_prefix;
    if (out) {
        Doc_Printf(out, "%s%sDreieckrippe (Druck)\n", P, r.L >= 1 ? "╬H" : "");
        if (r.L == 1) Doc_Printf(out, "%sF╬\\c,Ed╬r = %.2lf kN\n", P, Unit_N_To_kN(F));
        if (r.L >= 2)
            Doc_Printf(out, "%sAnnahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r = %.2lf kN\n", P, doc_mult_dot,
                       Unit_N_To_kN(F));
    }
    if (f.dg < -0.001) {
        if (out) Doc_Printf(out, "%sDie Zugsteife wird nicht nachgewiesen %s\n", P, Doc_Get_Mark_Violet());
        return;
    }
    double u = 0.0;
    const bool failed = k.rib(x, JOINT_RIB_COLUMN_BEAM, F, 1, p, c, s.tri_rib_a, s.tri_rib_a, &u, true);
    k.take(failed, u, nullptr);
}

} // namespace

// Computes the forces once, runs the checks that apply and passes the worst utilisation up to the
// side and the load case. A return of 0 also covers invalid arguments and a side without anything
// to check, so it does not prove that a check took place.
int Joint_Verify_Stiffeners(Joint_Rec *joint, int side, Joint_Result_Rec *result, int corner, FILE *stream,
                            int L)
{
    if (!joint || !result || side < 0 || side > 1) return 0;
    Joint_Result_Side_Rec &B = result->sides[side];
    if (!B.model) {
        // Without the calculation model of the side nothing can be verified.
        B.u_stiffeners = B.u_side = result->u_case = -1.0;
        return 1;
    }
    // Built only after the test for the model, because m() and beam_ribs() dereference it.
    // Negative levels are treated as 0.
    const Run r{*joint, side, *result, corner, stream, std::max(L, 0)};
    const bool column_parts = r.column() && (joint->geom.col_stiffeners != 0 || (r.fc1() && r.welded()));
    const bool tri_rib = B.tri_rib_active && r.column();
    if (!column_parts && !r.beam_ribs() && !B.tri_rib_active) return 0;

    const char *P = doc_message_prefix;
    if (stream) {
        Doc_End_Paragraph(stream);
        Oli_Printf_Heading(stream, report_heading_level,
                           r.fc1() && r.welded() ? "Nachweis der Stegsteifen / Zugblech"
                                                 : "Nachweis der Stegsteifen");
        if (r.L >= 1) Doc_Add_Space(0.3);
    }
    // The forces get their own indented block only if column and beam parts both follow; the
    // indent is reset before the checks, which set their own.
    const bool design_block = stream && r.L >= 2 && column_parts && r.beam_ribs();
    const double indent = Doc_Get_Left_Indent();
    if (design_block) {
        Doc_Printf(stream, "%s╬_Bemessungsgrößen\n", P);
        Doc_Set_Left_Indent(indent + 0.3);
    }
    const Forces f = Stiffener_Forces(r);
    if (design_block) Doc_Set_Left_Indent(indent);

    // The contact share is capped: 0.9 counts as 0.75, 0.5 stays. The utilisation is not reset
    // here, so a value already stored is only raised, and a failure already marked persists.
    Checks k{r, B.u_stiffeners, std::min(joint->geom.side[side].contact_share, 0.75),
             joint->simplified_welds == 0};
    if (column_parts) Column_Parts(k, f);
    if (r.beam_ribs()) Beam_Ribs(k, f, column_parts);
    if (tri_rib && f.c > 0.001) Triangular_Rib(k, f);

    const double u = B.u_stiffeners;
    // The stiffeners go into the side first and the side into the case afterwards; in the other
    // order the case would miss this result.
    B.u_side = Nachweis_Max_Case(B.u_side, u);
    result->u_case = Nachweis_Max_Case(result->u_case, B.u_side);
    if (stream) Doc_Add_Space(0.3);
    return Nachweis_U_Failed(u) ? 1 : 0;
}
