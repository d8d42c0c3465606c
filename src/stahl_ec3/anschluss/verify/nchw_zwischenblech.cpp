// Column web shear force and the intermediate plate of a welded splice.
#include "stahl_ec3/anschluss/verify/nchw_zwischenblech.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/resistance/rippen.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/oliprops.h"

namespace {

const Xsect_Rec &Joint_Section(const Joint_Geom_Rec &g, int side, const Joint_Result_Side_Rec &b)
{
    return b.model ? b.model->side.joint_section : g.side[side].joint_section;
}

void Print_Column_Web_Shear(FILE *out, int level, const Joint_Geom_Rec &g, const Joint_Side_Rec &s,
                            const Joint_Result_Side_Rec &b, double z, double V)
{
    const bool no_arm = z <= 0.001;
    const char *moments;
    if (g.state == JOINT_FRAME_CORNER)
        moments = no_arm ? "-" : g.variant == 3 ? "M╬\\d╬r/z - " : "(M╬\\d1╬r-M╬\\d2╬r)/z - ";
    else
        moments = no_arm ? "-" : g.sides == 2 ? "(M╬\\d1╬r-M╬\\d2╬r)/z - " : "M╬\\d╬r/z - ";
    Doc_Printf(out, "%sV╬\\c,w,Ed╬r", doc_message_prefix);
    if (g.state == JOINT_FRAME_CORNER)
        Doc_Printf(out, " = %sV╬\\c╬r/2", moments);
    else
        Doc_Printf(out, " = %s(V╬\\c1╬r-V╬\\c2╬r)/2", moments);
    Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(V));
    if (!no_arm) {
        if (level >= 2)
            Doc_Printf(out, "\n%sz", doc_message_prefix);
        else
            Doc_Printf(out, ",  z");
        if (s.conn_type > 0 && b.load_kind == 0) Doc_Printf(out, " = z╬\\eq╬r");
        if (s.conn_type > 0 && b.load_kind == 1) Doc_Printf(out, " = z╬\\b╬r");
        Doc_Printf(out, " = %.1lf mm", z);
    }
    Doc_Printf(out, "\n");
}

// The check of one part of the plate; `u` of both entries takes a computed
// ratio, the side and case maxima follow.
struct Plate_Run {
    Joint_Rec &joint;
    Joint_Result_Rec &ra, &rb;
    FILE *out;
    int level;
    bool printing() const { return out && level >= 1; }
    Joint_Result_Side_Rec &a() const { return ra.sides[0]; }
    Joint_Result_Side_Rec &b() const { return rb.sides[0]; }
};

// The ratio of a part in both entries and in their side and case maxima;
// true when it marks a failure.
bool Store_U(const Plate_Run &r, double U)
{
    r.a().u_inter_plate = r.b().u_inter_plate = U;
    r.a().u_side = Nachweis_Max_Case(r.a().u_side, U);
    r.ra.u_case = Nachweis_Max_Case(r.ra.u_case, r.a().u_side);
    r.b().u_side = Nachweis_Max_Case(r.b().u_side, r.b().u_inter_plate);
    r.rb.u_case = Nachweis_Max_Case(r.rb.u_case, r.b().u_side);
    return Nachweis_U_Failed(U);
}

// The plate as basic component 9: mode 0 tension, 1 compression, 2 shear,
// over the length between the projections. Non-zero when the data are
// refused (reported) or the resistances cannot be computed.
[[nodiscard]] int Plate_Component(const Plate_Run &r, int mode, Comp9_Rec &c)
{
    const Joint_Geom_Rec &g = r.joint.geom;
    const Plate_Rec &p = g.inter_plate;
    // Held between the beam ends the plate reaches its full section in
    // compression (class 1).
    Joint_Set_Plate_Component(&c, &p.material, p.t, p.b, mode, 1, r.joint.gamma.gamma_M0,
                              r.joint.gamma.gamma_M2);
    c.length = p.l - g.inter_plate_h_u - g.inter_plate_h_o;
    const int refused = Comp9_Check(&c, r.out, 1, 0);
    if (refused) Doc_Print_Data_Check_Error(r.out, "");
    const int error =
        refused ? refused : Comp9_Calc(&c, r.level >= 2 ? r.out : nullptr, r.level >= 2 ? 1 : 0);
    // A plate that cannot be computed is not verified.
    if (error) Store_U(r, -1.0);
    return error;
}

// Ratio of one part against the plate's resistance and its verdict line;
// the stored ratio of entry a when the part has nothing to compare. A loaded
// plate without resistance fails.
bool Plate_Verdict(const Plate_Run &r, const char *e_name, const char *r_name, double E, double R)
{
    double U = -1.0;
    // A resistance the guard refuses (below 0.001) prints its line and leaves
    // the part not verified, as does one that is no number.
    if (Nachweis_Guard_Resistance(r.out, r_name, R) == NACHWEIS_RESISTANCE_OK && R > 0.001) {
        const std::string lead = std::string(doc_message_prefix) + (r.printing() ? "Nachweis:  " : "");
        U = Nachweis_Print_Check(
            r.out, {lead.c_str(), e_name, "%.1lf kN", 0.001, r_name, "%.1lf kN", 0.001, "U╬\\zp╬r"}, E, R);
    }
    return Store_U(r, U);
}

void Print_Not_Needed(const Plate_Run &r)
{
    if (!r.out) return;
    Doc_Printf(r.out, "%sNachweis nicht erforderlich %s\n", r.printing() ? "  ê  " : doc_message_prefix,
               Doc_Get_Mark_Violet());
}

// The line of the local force of a part (its derivation from level 2);
// false, with the note that no check is needed, when there is none.
bool Local_Load(const Plate_Run &r, const char *head, const char *derivation, double F)
{
    if (r.printing()) {
        Doc_Printf(r.out, "%s%s", doc_message_prefix, head);
        if (r.level >= 2) Doc_Printf(r.out, "%s", derivation);
        Doc_Printf(r.out, " = %.2lf kN", Unit_N_To_kN(F));
    }
    if (F <= 0.001) {
        Print_Not_Needed(r);
        return false;
    }
    if (r.printing()) Doc_Printf(r.out, "\n");
    return true;
}

[[nodiscard]] int Normal_Force(const Plate_Run &r)
{
    const double S_t = r.a().v_b_t + r.b().v_b_t, S_c = r.a().v_b_c + r.b().v_b_c;
    const bool by_tension_flange = std::fabs(S_t) >= std::fabs(S_c);
    const double F = by_tension_flange ? std::fabs(S_t) : std::fabs(S_c);
    const bool tension = (by_tension_flange ? S_t : S_c) > 0.0;
    if (!Local_Load(r, "╬HNormalkraft:╬r lokale Beanspruchung F╬\\zp,Ed╬r", " = max(▓V╬\\b,t╬r,▓V╬\\b,c╬r)",
                    F))
        return 0;
    Comp9_Rec c{};
    if (const int error = Plate_Component(r, tension ? 0 : 1, c)) return error;
    const double R = tension ? c.N_t_Rd : c.N_c_Rd;
    if (r.printing())
        Doc_Printf(r.out, "%sTragfähigkeit des Zwischenblechs:  F╬\\zp,Rd╬r = %.2lf kN\n", doc_message_prefix,
                   Unit_N_To_kN(R));
    return Plate_Verdict(r, "F╬\\zp,Ed╬r", "F╬\\zp,Rd╬r", F, R) ? 1 : 0;
}

// The welds of the plate to the web of one entry's beam: two fillet welds
// over the web depth between the flanges.
double Web_Welds(const Plate_Run &r, const Joint_Result_Side_Rec &e, int entry, double length)
{
    const Joint_Geom_Rec &g = r.joint.geom;
    const Xsect_Rec &x = Joint_Section(g, 0, e);
    const double a = e.model ? e.model->weld_web.a : 0.0;
    const double l_w = length - (x.t_fo + x.t_fu);
    Plate_Rec web;
    Plate_Init(&web);
    Matl_Copy(&x.matl, &web.material);
    web.t = x.t_w;
    FILE *detail = r.level >= 2 ? r.out : nullptr;
    const bool simplified = r.joint.simplified_welds != 0;
    const double gM2 = r.joint.gamma.gamma_M2;
    const double F = simplified
                         ? Weld_Calc_Shear_Strength(&g.inter_plate, &web, gM2, detail, r.level) * l_w * 2 * a
                         : Weld_Calc_Strength_Cond1(&g.inter_plate, &web, gM2, detail, r.level) * l_w *
                               1.1547005383792517 * a;
    if (r.printing()) {
        Doc_Printf(r.out,
                   entry == 0 ? "%sSchweißnähte am Träger:  F╬\\w,Rd╬r"
                              : "%sSchweißnähte an der Stütze:  F╬\\w,Rd╬r",
                   doc_message_prefix);
        const char *X = doc_mult_dot;
        if (r.level >= 2)
            Doc_Printf(r.out,
                       simplified ? " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r"
                                  : " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r",
                       X, X, X);
        Doc_Printf(r.out, " = %.2lf kN\n", Unit_N_To_kN(F));
    }
    return F;
}

[[nodiscard]] int Shear_Force(const Plate_Run &r)
{
    const double V = std::max(std::fabs(r.a().v_b_w), std::fabs(r.b().v_b_w));
    if (r.printing() && r.level >= 2) Doc_Add_Space(0.3);
    if (!Local_Load(r, "╬HQuerkraft:╬r lokale Beanspruchung V╬\\zp,Ed╬r", " = |V╬\\b,w╬r|", V)) return 0;
    Comp9_Rec c{};
    if (const int error = Plate_Component(r, 2, c)) return error;
    double R = c.V_Rd;
    if (r.printing())
        Doc_Printf(r.out, "%sBlech:  V╬\\zp,Rd╬r = %.2lf kN\n", doc_message_prefix, Unit_N_To_kN(R));
    const Joint_Geom_Rec &g = r.joint.geom;
    const double length = g.inter_plate.l - g.inter_plate_h_u - g.inter_plate_h_o;
    const Joint_Result_Side_Rec *entries[2] = {&r.a(), &r.b()};
    for (int e = 0; e < 2; e++) {
        const Joint_Result_Side_Rec &b = *entries[e];
        if (b.model && b.model->weld_web.a > 0.1) R = std::min(R, Web_Welds(r, b, e, length));
    }
    if (r.printing())
        Doc_Printf(r.out, "%sTragfähigkeit des Zwischenblechs:  V╬\\zp,Rd╬r = %.2lf kN\n", doc_message_prefix,
                   Unit_N_To_kN(R));
    return Plate_Verdict(r, "V╬\\zp,Ed╬r", "V╬\\zp,Rd╬r", V, R) ? 1 : 0;
}

// V_c,w,Ed of the column web panel and the lever arm z it is derived with.
struct Web_Shear {
    double z, V;
};
Web_Shear Column_Web_Shear(const Joint_Geom_Rec &geom, int side, const Joint_Result_Rec &result)
{
    const Joint_Side_Rec &s = geom.side[side];
    const Joint_Result_Side_Rec &b = result.sides[side];
    const double z = s.conn_type == JOINT_CONN_END_PLATE
                         ? Joint_Calc_Lever_Arm(&geom, side, &b, nullptr, nullptr, nullptr, 0)
                         : Joint_Calc_Inner_Lever_Arm(&Joint_Section(geom, side, b), 0.0, 0.0, nullptr,
                                                      nullptr, nullptr, 0);
    // Written so that a lever arm that is no number gives no number.
    const double moments = z <= 0.001 ? 0.0 : (b.m_d - b.m_d2) / z;
    const double V = moments + (b.v_c2 - b.v_c) / 2.0;
    return {z, std::fabs(V) < 0.001 ? 0.0 : V};
}

} // namespace

double Joint_Calc_Column_Web_Shear(const Joint_Geom_Rec *geom, int side, const Joint_Result_Rec *result,
                                   FILE *stream, int level)
{
    if (!geom || !result || side < 0 || side > 1) return 0.0;
    const Web_Shear w = Column_Web_Shear(*geom, side, *result);
    if (w.V == 0.0) return 0.0;
    if (stream && level >= 1)
        Print_Column_Web_Shear(stream, level, *geom, geom->side[side], result->sides[side], w.z, w.V);
    return w.V;
}

void Joint_Print_Column_Web_Shear(const Joint_Geom_Rec *geom, int side, const Joint_Result_Rec *result,
                                  FILE *stream, int level)
{
    if (!geom || !result || side < 0 || side > 1 || !stream || level < 1) return;
    const Web_Shear w = Column_Web_Shear(*geom, side, *result);
    if (w.V != 0.0)
        Print_Column_Web_Shear(stream, level, *geom, geom->side[side], result->sides[side], w.z, w.V);
}

int Joint_Verify_Intermediate_Plate(Joint_Rec *joint, Joint_Result_Rec *result_a, Joint_Result_Rec *result_b,
                                    FILE *stream, int level)
{
    if (!joint || !result_a || !result_b) return 1;
    const Plate_Run r{*joint, *result_a, *result_b, stream, std::max(level, 0)};
    if (stream) {
        Doc_End_Paragraph(stream);
        Oli_Printf_Heading(stream, report_heading_level, "Nachweis des Zwischenblechs");
        Doc_Add_Space(0.3);
    }
    const int normal = Normal_Force(r);
    const int shear = Shear_Force(r);
    return normal || shear ? 1 : 0;
}
