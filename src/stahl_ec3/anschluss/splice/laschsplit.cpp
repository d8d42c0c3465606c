// The load split of a spliced I-like beam by the stiffnesses of its cover
// plates, and the report of the part forces.
#include "stahl_ec3/anschluss/splice/laschsplit.h"

#include <cmath>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"

#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectweld.h"

namespace {

// The slots of the line section in the order their lines are numbered.
constexpr int SLOT_ORDER[8] = {0, 1, 5, 2, 6, 3, 4, 7};

struct Line_Rec {
    double t = 0.0, l = 0.0; // thickness (the slot's throat) and length; 0: not used
};

// The lines of one flange: its own flange when it bears by contact in
// compression, else its outer plate and, with inner plates, the inner plate
// on both sides of the web.
void Flange_Lines(const Splice_Plate_Group_Rec &grp, bool contact, double t_f, double b_f, Line_Rec &outer,
                  Line_Rec &inner_a, Line_Rec &inner_b)
{
    if (contact) {
        outer = {t_f, b_f};
        return;
    }
    if (!grp.has_outer_plates) return;
    outer = {grp.outer_plate.t, grp.outer_plate.b};
    if (grp.has_inner_plates) inner_a = inner_b = {grp.inner_plate.t, grp.inner_plate.b};
}

// Normal force of the used lines among `slots`: the mean of the line's
// extreme stresses over its area.
double Lines_Force(const Xsect_Weld_Group_Rec &w, const Line_Rec *lines, std::initializer_list<int> slots)
{
    double N = 0.0;
    for (int s : slots)
        if (lines[s].t > 0.0) N += (w.sig_max[s] + w.sig_min[s]) / 2 * lines[s].t * lines[s].l;
    return N;
}

void Print_Force(FILE *out, const char *&sep, const char *format, double value)
{
    if (std::fabs(value) > 0.001) {
        Doc_Printf(out, format, sep, value);
        sep = ", ";
    }
}

// The web part's forces that are not 0, the first without a separator.
void Print_Web_Forces(FILE *out, const Splice_Part_Result_Rec &w)
{
    const char *sep = "";
    Print_Force(out, sep, "%sN╬\\w╬r = %.2lf kN", Unit_N_To_kN(w.normal_force));
    Print_Force(out, sep, "%sM╬\\y,w╬r = %.2lf kNm", Unit_Nmm_To_kNm(w.moment));
    Print_Force(out, sep, "%sV╬\\z,w╬r = %.2lf kN", Unit_N_To_kN(w.shear_force));
    Doc_Printf(out, "\n");
}

} // namespace

void Splice_Print_Flat_Bar_Forces(FILE *out, int D, double web_plate_z, const Splice_Part_Result_Rec *web)
{
    if (!out || D < 1 || !web || !(std::fabs(web_plate_z) > 0.001)) return;
    if (D >= 2) Doc_Printf(out, "%s╬HSchnittgrößenverteilung\n", doc_message_prefix);
    Doc_Printf(out, "%sTräger: ", doc_message_prefix);
    Print_Web_Forces(out, *web);
    if (D >= 2) Doc_Add_Space(0.3);
}

void Splice_Print_Split_Heading(FILE *out, int D, int by_plates)
{
    if (!out || D < 1) return;
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 3.0);
    Oli_Printf_Heading(out, report_heading_level, "Lastaufteilung (%s) am Bruttoquerschnitt",
                       by_plates ? "Laschen" : "Profil");
    Doc_Add_Space(0.3);
}

namespace {

// Runs the line section of beam `x` with the used `lines` (numbered in the
// order of SLOT_ORDER) under N, M and V, the engine's report at detail 1 and
// above. `profile` marks the profile's own parts as lines (fully penetrated
// butt welds, the top flange's line in the middle of the flange). The part
// forces go to `res`: the flanges from their lines; the web from slot 2,
// which stands for both web plates (`web_lines` 2) or for the beam web (1).
// 1 when the line section cannot carry the forces.
[[nodiscard]] int Run_Lines(const Xsect_Rec &x, const Line_Rec *lines, bool profile, int web_lines, double N,
                            double M, double V, Joint_Result_Side_Rec *res, FILE *out, int D, int sketch)
{
    Xsect_Weld_Group_Rec w{};
    Xsect_Weld_Group_Init(&w);
    w.line_mode = -1;
    w.no_length_check = w.no_throat_check = 1;
    if (profile) {
        w.weld_type = WELD_BUTT;
        w.full_pen = 1;
    }
    (void)Xsect_Copy(&x, &w.xsect);
    w.N = N;
    w.M_y = M;
    w.V_z = V;
    int number = 0;
    for (int s : SLOT_ORDER) {
        if (!(lines[s].t > 0.0)) continue;
        w.a_w[s] = lines[s].t;
        w.l_w[s] = lines[s].l;
        w.weld_no[s] = ++number;
    }
    FILE *o = D >= 1 ? out : nullptr;
    if (number == 0 || Xsect_Weld_Group_Check(&w, o, D <= 1 ? 0 : D, 0, sketch, 0) != 0) {
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "Fehler: Lastaufteilung nicht ermittelbar");
        return 1;
    }
    res->top_flange.normal_force = Lines_Force(w, lines, {0, 1, 5});
    res->bottom_flange.normal_force = Lines_Force(w, lines, {3, 4, 7});
    Splice_Part_Result_Rec &web = res->web;
    web.normal_force = web.moment = web.shear_force = 0.0;
    if (lines[2].t > 0.0) {
        // The mean stress and the linear part of the line's stresses over
        // its length, times the number of lines slot 2 stands for.
        const double A = lines[2].t * lines[2].l, ds = w.sig_max[2] - w.sig_min[2];
        web.normal_force = web_lines * A * (w.sig_max[2] + w.sig_min[2]) / 2;
        web.moment = std::fabs(ds) > 0.1 ? web_lines * (lines[2].l / 12) * A * ds : 0.0;
        if (M < 0 && web.moment > 0) web.moment = -web.moment;
        web.shear_force = w.tau_z_max[2] * A;
        if (lines[6].t > 0.0) web.shear_force += w.tau_z_max[6] * lines[6].t * lines[6].l;
    }
    return 0;
}

} // namespace

int Splice_Split_By_Plates(const Joint_Geom_Rec *geom, int side, const Splice_Split_Parts_Rec *parts,
                           double sigma_top, double sigma_bottom, double N, double M, double V,
                           Joint_Result_Side_Rec *res, FILE *out, int D, int sketch)
{
    if (!geom || !parts || !res || side < 0 || side > 1) return 1;
    const Joint_Geom_Rec &g = *geom;
    const Xsect_Rec &x = g.side[side].section;
    Splice_Print_Split_Heading(out, D, 1);
    Line_Rec lines[8];
    const bool contact = g.splice_contact == 1;
    if (parts->top)
        Flange_Lines(g.plate_group[0], contact && sigma_top < -0.001, x.t_fo, x.b_fo, lines[0], lines[1],
                     lines[5]);
    if (parts->web) lines[2] = lines[6] = {g.plate_group[1].outer_plate.t, g.plate_group[1].outer_plate.b};
    if (parts->bottom)
        Flange_Lines(g.plate_group[2], contact && sigma_bottom < -0.001, x.t_fu, x.b_fu, lines[3], lines[4],
                     lines[7]);
    if (Run_Lines(x, lines, false, 2, N, M, V, res, out, D, sketch) != 0) return 1;
    Splice_Print_Part_Forces(out, D, parts, res, 0);
    return 0;
}

int Splice_Split_By_Profile(const Joint_Geom_Rec *geom, int side, const Splice_Split_Parts_Rec *parts,
                            double N, double M, double V, Joint_Result_Side_Rec *res, FILE *out, int D,
                            int sketch)
{
    if (!geom || !parts || !res || side < 0 || side > 1) return 1;
    const Xsect_Rec &x = geom->side[side].section;
    Splice_Print_Split_Heading(out, D, 0);
    Line_Rec lines[8];
    const double d = x.type == XSECT_FLAT ? x.h : x.h - x.t_fo - x.t_fu;
    if (parts->top) lines[0] = {x.t_fo, x.b_fo};
    if (parts->web) lines[2] = {x.t_w, d};
    if (parts->bottom) lines[3] = {x.t_fu, x.b_fu};
    // The line section takes N at the centroid of its lines. When the parts
    // that take part do not share the section's centroid (a flange left out),
    // N acts off their centroid: that moment goes with M, the parts taken at
    // the mid-planes of the flanges and the middle of the clear web.
    double A = 0.0, S = 0.0;
    if (parts->top) A += x.t_fo * x.b_fo, S += x.t_fo * x.b_fo * x.t_fo / 2;
    if (parts->web) A += x.t_w * d, S += x.t_w * d * (x.t_fo + d / 2);
    if (parts->bottom) A += x.t_fu * x.b_fu, S += x.t_fu * x.b_fu * (x.h - x.t_fu / 2);
    const double z_s = x.z_s > 0.001 ? x.z_s : x.h / 2;
    const double M_lines = A > 0.001 ? M + N * (z_s - S / A) : M;
    if (Run_Lines(x, lines, true, 1, N, M_lines, V, res, out, D, sketch) != 0) return 1;
    Splice_Print_Part_Forces(out, D, parts, res, 0);
    return 0;
}

void Splice_Print_Part_Forces(FILE *out, int D, const Splice_Split_Parts_Rec *parts,
                              const Joint_Result_Side_Rec *res, int flat_bar)
{
    if (!out || D < 1 || !parts || !res) return;
    const char *P = doc_message_prefix;
    const double tab = D >= 2 ? 10.0 : 8.0;
    Doc_Set_Tabs(2, nullptr, &tab, 1);
    Doc_Add_Space(0.3);
    const double indent = Doc_Get_Left_Indent();
    if (D >= 2) {
        Doc_Printf(out, "%s╬HSchnittgrößenverteilung:\n", P);
        Doc_Set_Left_Indent(indent + 0.3);
    }
    const char *first = "";
    if (parts->top) {
        Doc_Printf(out, "%sObergurt: ╬t", P);
        if (Unit_N_To_kN(std::fabs(res->top_flange.normal_force)) > 0.001)
            Doc_Printf(out, "%sN╬\\fo╬r = %.2lf kN", first, Unit_N_To_kN(res->top_flange.normal_force));
        Doc_Printf(out, "\n");
    }
    if (parts->web) {
        Doc_Printf(out, flat_bar ? "%sTräger: ╬t" : "%sSteg: ╬t", P);
        Print_Web_Forces(out, res->web);
    }
    if (parts->bottom) {
        Doc_Printf(out, "%sUntergurt: ╬t", P);
        if (Unit_N_To_kN(std::fabs(res->bottom_flange.normal_force)) > 0.001)
            Doc_Printf(out, "%sN╬\\fu╬r = %.2lf kN", first, Unit_N_To_kN(res->bottom_flange.normal_force));
        Doc_Printf(out, "\n");
    }
    Doc_Set_Left_Indent(indent);
}
