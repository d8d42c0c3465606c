// Panel, flange and weld components of the moment joint.
#include "stahl_ec3/anschluss/resistance/komp_joint.h"

#include <algorithm>
#include <cmath>

#include "nad/nadset.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/report/hinweise.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_rippe.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe.h"
#include "stahl_ec3/anschluss/resistance/rippen.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"
#include "stahl_ec3/komponenten/komp1.h"
#include "stahl_ec3/komponenten/komp15.h"
#include "stahl_ec3/komponenten/komp19.h"
#include "stahl_ec3/komponenten/komp2.h"
#include "stahl_ec3/komponenten/komp20.h"
#include "stahl_ec3/komponenten/komp6.h"
#include "stahl_ec3/komponenten/komp7.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

// Calculates the shear panel, flange and weld components of one side of a moment joint and stores
// their resistances in that side's result block. Joint_Calc_Flange_Component gathers the inputs in
// a Ctx and picks the component; its Calc function fills a record, has it checked, sketched and
// calculated, and copies the result back. Status 0 also covers components that do not apply, so
// the done bits tell which calculations were reached. Section class, V_Ed, compression stresses
// and stiffener flags have to stand in the side block beforehand, and component 15 also reads the
// tension row resistances.
constexpr double DEG = 0.017453292519943295;
constexpr double SQRT2 = 1.4142135623730951;

// What every component of this file reads: the joint, the side, its side
// block with the calculation model, and the report settings.
struct Ctx {
    // The members are references to objects of the caller, so a Ctx is valid only during the call
    // that built it. B is the one block open to writing; results stored through it are in the
    // caller's record at once.
    const Joint_Rec &J;
    const Joint_Geom_Rec &G;
    const Joint_Side_Rec &S;  // the side as entered
    Joint_Result_Side_Rec &B; // the side block of the load case
    const Joint_Side_Rec &m;  // the model side (the entered one without a model)
    const Xsect_Rec &mb;      // model beam
    const Xsect_Rec &js;      // beam section in the connection plane
    const Weld_Rec &weld_top; // flange welds of the model
    const Weld_Rec &weld_bottom;
    int side;
    FILE *out;
    int detail;
    int sketch;
    int extra_info;
};

// Done flag of component n in the side block.
void Set_Done(Ctx &c, int n) { c.B.comp.done_flags |= 1 << (n - 1); }

// Corner size of the column at its web: r rolled, √2·a welded, 0 through-welded.
double Corner_Size(const Xsect_Rec &x)
{
    // The order matters: a rolled section uses its radius even if weld data are present. For a
    // welded one the throat becomes the leg length, so a_o = 5 mm gives 7.07 mm.
    if (x.rolled) return x.r;
    if (x.thru_welded_o) return 0.0;
    return SQRT2 * x.a_o;
}

// The explanatory sketch of a component with its two views, between the lines
// of the report.
template <typename Rec>
void Sketch(const Ctx &c, const Rec &r, void (*extents)(const Rec *, double *, double *, double *),
            void (*draw)(const Rec *, FILE *, double, double, double, double, double, int),
            double extra = 0.0)
{
    // Without a stream or with sketches switched off not even the paragraph is ended, so the
    // components call this without a test of their own. They do so after the record has passed its
    // check.
    if (!c.out || !c.sketch) return;
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    extents(&r, &w1, &w2, &h);
    Doc_End_Paragraph(c.out);
    const double u =
        static_cast<double>(Joint_Sketch_Open(w1, w2, h, 0.6 + extra, 0.6, 0.6, 0.6, 0.0, c.out));
    // An empty drawing opens no frame.
    if (!(u > 0.0)) return;
    draw(&r, c.out, u, 0.5 * w1, 0.0, 0.6, 0.6, 1);
    draw(&r, c.out, u, w1 + w2 + 1.2 * u, 0.0, 0.6, 0.6, 2);
    Joint_Sketch_Close(c.out);
}

// A failed input check: the data-check error and its result as the status.
[[nodiscard]] int Check_Failed(const Ctx &c, int rc, const char *text = "")
{
    Doc_Print_Data_Check_Error(c.out, text);
    // A code of 0 would read as success in the caller, so it becomes 1; other codes pass through
    // unchanged.
    return rc != 0 ? rc : 1;
}

// The panel note for a web panel the component cannot verify.
int Panel_Elsewhere(const Ctx &c)
{
    // The return value is the status of the panel: 1 when no shear field check is requested, as
    // the panel then stays unverified, and 0 when that check takes over.
    if (!c.J.check_shear_field) {
        Doc_Print_Red_Message(c.out, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)");
        return 1;
    }
    if (c.out)
        Doc_Printf(c.out, "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n",
                   doc_message_prefix, Doc_Get_Mark_Violet());
    return 0;
}

// Distance of the column stiffeners of a frame corner of variant 1 with an
// inclined model (components 1 and 2), else d_st.
double Stiffener_Distance(const Ctx &c)
{
    const Joint_Geom_Rec &G = c.G;
    if (G.state == JOINT_FRAME_CORNER && G.variant == 1 && c.m.inclined) {
        if (G.col_option == 0) {
            // The distance entered is corrected for the slope of the beam across the column. With
            // h = 300, both flanges 20, an angle of 5° and 400 entered, the terms are -11.4 and
            // -1.7, which leaves about 386.9 mm.
            const double tan_b = std::tan(c.m.incl_deg * DEG);
            const Xsect_Rec &col = G.column;
            return std::fabs(tan_b) * (col.t_fo + col.t_fu - col.h) / 2.0 - col.t_fu * tan_b +
                   G.col_stiffener_dist;
        }
        // Any other col_option takes the distance between the flange centrelines of the model
        // beam: h = 400 with two flanges of 15 gives 385 mm.
        return c.mb.h - (c.mb.t_fo + c.mb.t_fu) / 2.0;
    }
    return G.col_stiffener_dist;
}

// The column stiffener lines of a two-sided joint at the top and the bottom
// flange of the side's connection plane: 1 when a line lies there; d the
// distance between the line at the top and the one at the bottom.
struct Stiffener_Lines {
    bool top = false, bottom = false;
    double d = 0.0;
};

// Matches the stiffener lines of the column with the flanges of this side; component 2 needs to
// know whether one lies at the compression flange and how far apart the two are.
Stiffener_Lines Find_Stiffener_Lines(const Ctx &c)
{
    double lines[4], tol = 0.0;
    // The returned count bounds the loop, so it must not exceed the four places of the array.
    const int n = Joint_Get_Stiffener_Lines(&c.G, c.side, lines, &tol);
    Stiffener_Lines s;
    double y_top = 0.0, y_bottom = 0.0;
    for (int i = 0; i < n; i++) {
        // The first line within the tolerance wins at each flange, and later matches do not
        // replace it. The two tests are independent, so one line may serve both flanges.
        if (!s.top && Joint_Line_At_Flange(lines[i], tol, &c.js, 0)) {
            s.top = true;
            y_top = lines[i];
        }
        if (!s.bottom && Joint_Line_At_Flange(lines[i], tol, &c.js, 1)) {
            s.bottom = true;
            y_bottom = lines[i];
        }
    }
    // The distance stays 0 unless both lines were found; a caller has to test both flags before
    // using d.
    if (s.top && s.bottom) s.d = std::fabs(y_bottom - y_top);
    return s;
}

// The column's web doubler plate with the throat of its welds into a
// component record; nothing when the column has none.
template <typename Rec>
void Column_Web_Plate(const Ctx &c, Rec &r)
{
    // Returning here leaves the plate fields as the record's Init set them. The template serves
    // components 1 and 2, whose records share these field names.
    if (c.G.col_web_plates < 1) return;
    int exists = 0;
    double unused = 0.0;
    Joint_Get_Web_Plate(&c.G, c.side, c.B.mirrored, &exists, &unused, &r.web_plate, 0);
    // The joint may have plates while none is reported for this side; the count is then 0,
    // although the weld throat is still filled in.
    r.n_web_plates = exists ? c.G.col_web_plates : 0;
    r.a_s = c.G.col_web_plate_a;
}

// ---------------------------------------------------------------------------
// Component 1, column web panel in shear.

[[nodiscard]] int Calc_Comp1(Ctx &c)
{
    const Joint_Geom_Rec &G = c.G;
    const char *P = doc_message_prefix;
    if (G.sides == 2) {
        const double h0 = G.side[0].joint_section.h, h1 = G.side[1].joint_section.h;
        // The panel is treated as one only if the two beam depths differ by no more than a tenth
        // of the column depth. A 300 mm column allows 30 mm, so depths of 400 and 440 end the
        // component without V_wp_Rd and without its done bit.
        if (!(std::fabs(h0 - h1) <= 0.1 * G.column.h)) {
            if (c.out)
                Doc_Printf(c.out,
                           "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden "
                           "(Trägerhöhen unterschiedlich).\n",
                           P);
            Panel_Elsewhere(c);
            return 0;
        }
    }
    // Diagonal stiffeners carry the panel shear unless they are switched off;
    // one without a thickness carries nothing.
    const double t_diag = G.col_diag_stiffener.t;
    // Leaving here writes neither V_wp_Rd nor the done bit, so a reader of the results must not
    // take the status 0 for a calculated panel.
    if (Joint_Has_Diag_Stiffeners(G) && t_diag > 0.001 && !Comp_Is_In_Range_0_2_5(t_diag)) {
        if (c.out) {
            Doc_Printf(c.out, "%sKraftübertragung durch Diagonalsteifen  ê  ", P);
            Joint_Print_Component_Not_Needed(c.out);
            if (c.detail > 0) {
                Doc_Printf(c.out, "%sAnforderungen an die Steifen: ", P);
                if (c.J.check_stiffeners)
                    Doc_Printf(c.out, "s. Nachweis der Stegsteifen\n");
                else
                    Doc_Printf(c.out, "Nachweis der Stegsteifen erforderlich %s\n", Doc_Get_Mark_Violet());
            }
        }
        return 0;
    }

    Comp1_Rec r;
    Comp1_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    r.gamma_M2 = c.J.gamma.gamma_M2;
    const Xsect_Rec &col = G.column;
    r.d_wc = col.d_w;
    r.t_wc = col.t_w;
    r.t_fc = col.t_fo;
    r.b_fc = col.b_fo;
    r.A_vc = col.A_vz;
    Matl_Copy(&col.matl, &r.matl);
    // The flag of the preparation only opens the question; whether this side really has a
    // stiffener is decided by the lookup, whose unwanted outputs are passed as null.
    if (c.B.comp.col_stiffener_flag) {
        int exists = 0;
        Joint_Get_Web_Stiffener(&G, c.side, c.B.mirrored, &exists, nullptr, nullptr, nullptr, &r.stiffener);
        r.has_stiffeners = exists;
        r.d_st = Stiffener_Distance(c);
    }
    r.s_c = Corner_Size(col);
    // Has to precede the weld test below, which reads the throat and the plate thickness filled in
    // here.
    Column_Web_Plate(c, r);
    // Fillet welds thinner than the plate limit its share of the shear.
    if (G.col_web_plates >= 1 && r.a_s > 0.001 && r.a_s < r.web_plate.t - 0.001) r.no_weld_check = 0;
    const int rc = Comp1_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    Sketch(c, r, Comp1_Get_Sketch_Extents, Comp1_Draw_Sketch);
    const int calc = Comp1_Calc(&r, c.out, c.detail);
    // Status 2 means that the component cannot verify this panel. It becomes a failure only if no
    // shear field check is requested; other nonzero codes are passed on as they are.
    if (calc == 2) return Panel_Elsewhere(c);
    if (calc != 0) return calc;
    c.B.resist.V_wp_Rd = r.V_wp_Rd;
    Set_Done(c, 1);
    return 0;
}

// ---------------------------------------------------------------------------
// Component 2, column web in transverse compression at both flanges.

// Flange thickness and weld (or cleat root radius) at the flange, and the
// dispersion length through the end plate with its overhang u.
void Comp2_Flange(const Ctx &c, Comp2_Rec &r, bool top)
{
    // With cleats the angle takes the place of flange and weld: a_b then carries its root radius,
    // or 0 if it is not rolled. The values are the same for top and bottom, and s_p keeps its
    // initial value.
    if (c.S.conn_type == JOINT_CONN_CLEATS) {
        r.t_fb = c.S.section2.t_fo;
        r.a_b = c.S.section2.rolled ? c.S.section2.r : 0.0;
        return;
    }
    r.t_fb = top ? c.js.t_fo : c.js.t_fu;
    r.a_b = top ? c.weld_top.a : c.weld_bottom.a;
    if (c.S.conn_type != JOINT_CONN_END_PLATE) return;
    const double t_p = c.S.end_plate.t;
    double u = top ? c.B.plate_ext_a : c.B.plate_ext_b;
    const double leg = SQRT2 * r.a_b;
    // A haunch on the bottom flange removes the bottom weld from the dispersion, and the top weld
    // drops out only with haunches on both sides. The overhang then counts in full, as it does
    // when it is shorter than the weld leg.
    const bool no_weld = top ? (c.m.haunched && c.m.haunch_both_sides) : c.m.haunched != 0;
    if (no_weld || u < leg)
        r.a_b = 0.0;
    else
        u -= leg;
    // The dispersion length lies between t_p and 2 t_p. With t_p = 20 and a = 6 the leg is 8.5, so
    // an overhang of 25 leaves 16.5 and gives 36.5 mm; an overhang of 5 drops the weld and gives
    // 25 mm.
    r.s_p = t_p + std::min(u, t_p);
}

// One record serves both flanges. The bottom flange comes first and alone supplies b_eff_c_wc; the
// done bit is set after it, so it stays set even if the top flange fails afterwards.
[[nodiscard]] int Calc_Comp2(Ctx &c)
{
    const Joint_Geom_Rec &G = c.G;
    const Xsect_Rec &col = G.column;
    Comp2_Rec r;
    Comp2_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    r.gamma_M1 = c.J.gamma.gamma_M1;
    r.d_wc = col.d_w;
    r.t_wc = col.t_w;
    r.A_vc = col.A_vz;
    Matl_Copy(&col.matl, &r.matl);
    r.beta = c.B.comp.beta_j;
    r.sigma_com_Ed = c.B.comp.sigma_com_col;
    // The connection type is used directly as the kind of the record, held within 0 to 2.
    // Renumbering the connection types would therefore change what the component calculates.
    r.conn_kind = std::clamp(c.S.conn_type, 0, 2);
    r.t_fc = col.t_fo;
    r.s_c = Corner_Size(col);
    Comp2_Flange(c, r, false);
    Column_Web_Plate(c, r);
    if (c.B.comp.col_stiffener_flag) {
        int exists = 0;
        Joint_Get_Web_Stiffener(&G, c.side, c.B.mirrored, &exists, nullptr, nullptr, nullptr, &r.stiffener);
        r.has_stiffeners = exists;
        r.c_st = G.col_stiffener_cut;
        // This is the starting value; an inclined frame corner of variant 1 or a two-sided joint
        // with lines at both flanges replaces it below.
        r.d_st = G.col_stiffener_dist;
        if (G.state == JOINT_FRAME_CORNER && G.variant == 1 && c.m.inclined) {
            r.d_st = Stiffener_Distance(c);
        } else if (G.sides == 2) {
            const Stiffener_Lines L = Find_Stiffener_Lines(c);
            // On a mirrored side the compression flange is matched by the top line. A single line
            // at the compression flange keeps the stiffener with the entered distance, whereas a
            // line only at the other flange, or none, switches it off.
            const bool at_compression = c.B.mirrored ? L.top : L.bottom;
            if (L.top && L.bottom)
                r.d_st = L.d;
            else if (!at_compression)
                r.has_stiffeners = 0;
        }
    }
    int rc = Comp2_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    if (c.out && c.sketch) {
        // The sketch shows the dispersion through an end plate with effective stiffeners as 2 t_p.
        Comp2_Rec drawn = r;
        // Only the copy is changed; the calculation below still uses the s_p of Comp2_Flange.
        if (r.conn_kind == 1 && r.has_stiffeners) drawn.s_p = 2.0 * c.S.end_plate.t;
        Sketch(c, drawn, Comp2_Get_Sketch_Extents, Comp2_Draw_Sketch);
    }
    rc = Comp2_Calc(&r, c.out, c.detail);
    if (rc != 0) return rc;
    c.B.resist.F_c_wc_Rd_bottom = r.F_c_wc_Rd;
    c.B.comp.b_eff_c_wc = r.b_eff_c_wc;
    Set_Done(c, 2);
    if (c.S.conn_type == JOINT_CONN_CLEATS) {
        // Both flanges get the same value, since Comp2_Flange would fill the record identically
        // for the top.
        c.B.resist.F_c_wc_Rd_top = r.F_c_wc_Rd;
        return 0;
    }
    // Other connection types end here with a bottom value only.
    if (c.S.conn_type != JOINT_CONN_WELDED && c.S.conn_type != JOINT_CONN_END_PLATE) return 0;
    if (c.out && c.detail > 0) {
        Doc_Add_Space(0.3);
        Doc_Printf(c.out, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", doc_message_prefix);
    }
    // Renews just the flange thickness, the weld and, for an end plate, the dispersion length;
    // column, doubler plate and stiffener data carry over from the bottom flange. The changed
    // record must be checked again before it is calculated.
    Comp2_Flange(c, r, true);
    rc = Comp2_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    rc = Comp2_Calc(&r, c.out, c.detail);
    if (rc != 0) return rc;
    c.B.resist.F_c_wc_Rd_top = r.F_c_wc_Rd;
    return 0;
}

// ---------------------------------------------------------------------------
// Component 6, flange cleat in bending.

[[nodiscard]] int Calc_Comp6(Ctx &c)
{
    // The cleat is calculated for exactly two bolts per row; any other number ends with a
    // data-check error before a record is filled.
    if (c.S.bolts_per_row != 2) return Check_Failed(c, 1, "(Anzahl Schrauben je Reihe)");
    const Xsect_Rec &a = c.S.section2;
    Comp6_Rec r;
    Comp6_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    r.gamma_M2 = c.J.gamma.gamma_M2;
    r.gamma_M7 = c.J.gamma.gamma_M7;
    // The angle is stored as a section: its flange supplies the thickness and length of the first
    // leg, its web the thickness of the second.
    r.t_1a = a.t_fo;
    r.l_1a = a.b_fo;
    r.t_2a = a.t_w;
    r.r_a = a.rolled ? a.r : 0.0;
    r.b_a = c.S.cleat_length;
    r.g_a = c.S.cleat_gap;
    r.e_1 = c.B.edge_top;
    Matl_Copy(&a.matl, &r.material);
    Bolt_Copy(&c.S.bolt, &r.bolt);
    r.t_2 = c.G.column.t_fo;
    r.profile_flag = 0;
    r.root_bending = c.G.check_cleat_bending;
    int rc = Comp6_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    Sketch(c, r, Comp6_Get_Sketch_Extents, Comp6_Draw_Sketch);
    rc = Comp6_Calc(&r, c.out, c.detail);
    if (rc != 0) return rc;
    c.B.resist.F_t_Rd_cleat = r.F_a_Rd;
    Set_Done(c, 6);
    return 0;
}

// ---------------------------------------------------------------------------
// Component 7, beam flange and web in compression, with the triangular rib.

// The rib's addition to F_c,fb,Rd at one flange, at most 20 % of it.
double Rib_Addition(const Ctx &c, double F_c_fb_Rd, bool top)
{
    const Joint_Side_Rec &S = c.S;
    Plate_Rec rib;
    Plate_Copy(&S.tri_rib, &rib);
    // The width must be settled before the length is cut back below. A rib entered with l = 100
    // and no width keeps b = 100 even if an overhang of 60 then shortens l to 60. The work is done
    // on a copy, so the entered rib is unchanged for the other flange.
    if (rib.b < 0.001) rib.b = rib.l;
    const double a = S.tri_rib_a;
    double cut = S.tri_rib_cut;
    // Without an entered cut-out the corner is cleared by one and a half weld legs: a throat of 4
    // mm gives 8.5 mm.
    if (cut < 0.001) cut = 1.5 * SQRT2 * (top ? c.weld_top.a : c.weld_bottom.a);
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        const double u = top ? c.B.plate_ext_a : c.B.plate_ext_b;
        // With no overhang at this flange the cut-out is at least the end plate thickness. With an
        // overhang, the rib can be no longer than the plate projects.
        if (u < 0.001 && cut < S.end_plate.t) cut = S.end_plate.t;
        if (u > 0.001 && u < rib.l) rib.l = u;
    }
    const double dF =
        Joint_Calc_Rib_Resistance(&rib, c.out, c.detail, cut, a, c.J.gamma.gamma_M0, c.J.gamma.gamma_M2);
    // Written as a negation so that a result that is not a number also counts as no addition.
    if (!(dF > 0.001)) return 0.0;
    const char *P = doc_message_prefix;
    double add = dF;
    // The limit refers to the flange alone. For 500 kN and a rib of 130 kN only 100 kN are added,
    // 600 kN in all.
    if (dF > 0.2 * F_c_fb_Rd) {
        add = 0.2 * F_c_fb_Rd;
        if (c.out && c.detail > 0) {
            const double indent = Doc_Get_Left_Indent();
            Doc_Set_Left_Indent(indent + (c.detail >= 2 ? 0.6 : 0.3));
            Doc_Printf(c.out, "%súF╬\\c,f,Rd╬r > 20%%%sF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = %.2lf kN\n", P,
                       doc_multiply_sign, Unit_N_To_kN(add));
            Doc_Set_Left_Indent(indent);
        }
    }
    if (c.out && c.detail > 0)
        Doc_Printf(c.out, "%s%sTragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n", P, c.detail == 1 ? "" : "╬H",
                   Unit_N_To_kN(F_c_fb_Rd + add));
    return add;
}

// The record of component 7 for the beam section in the connection plane,
// with the class and V_Ed of the preparation.
void Comp7_Fill(const Ctx &c, Comp7_Rec &r)
{
    Comp7_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    r.section_class = c.B.comp.section_class;
    r.profile_flag = 1;
    r.V_Ed = c.B.comp.v_ed;
    Xsect_Copy(&c.js, &r.profile);
    r.weld_flag = 0;
}

// Calculates the bottom flange first and then reuses the same record for the top one. Each flange
// gets its own rib addition, because weld and plate overhang differ, and the done bit belongs to
// the bottom flange.
[[nodiscard]] int Calc_Comp7(Ctx &c)
{
    const int cls = c.B.comp.section_class;
    // Class 0 stands for a class that has not been determined, and the compression resistance
    // cannot be calculated without one.
    if (cls == 0) return Check_Failed(c, 1, "(Querschnittsklasse des Trägers)");
    Comp7_Rec r;
    Comp7_Fill(c, r);
    int rc = Comp7_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    Sketch(c, r, Comp7_Get_Sketch_Extents, Comp7_Draw_Sketch);
    rc = Comp7_Calc(&r, c.out, c.detail);
    if (rc != 0) return rc;
    double F = r.F_c_fb_Rd;
    if (c.B.tri_rib_active) F += Rib_Addition(c, F, false);
    c.B.resist.F_c_fb_Rd_bottom = F;
    c.B.resist.V_pl_Rd_web = 0.0;
    Set_Done(c, 7);

    // The top flange: the section values of the check with the mean flange thickness.
    if (c.out && c.detail > 0) {
        Doc_Add_Space(0.3);
        Doc_Printf(c.out, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", doc_message_prefix);
    }
    // This must follow a check with profile_flag 1, which takes the values from the profile. With
    // the flag at 0 they remain and only t_f is replaced, for instance by 14 mm for flanges of 16
    // and 12.
    r.profile_flag = 0;
    r.t_f = (c.js.t_fo + c.js.t_fu) / 2.0;
    rc = Comp7_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    rc = Comp7_Calc(&r, c.out, c.detail);
    if (rc != 0) return rc;
    F = r.F_c_fb_Rd;
    if (c.B.tri_rib_active) F += Rib_Addition(c, F, true);
    c.B.resist.F_c_fb_Rd_top = F;
    return 0;
}

// ---------------------------------------------------------------------------
// Component 9, the tension flange of a welded side as a plate in tension.

[[nodiscard]] int Calc_Comp9(Ctx &c)
{
    // For bolted sides the component is only reported as not calculated: status 0, no resistance
    // and no done bit.
    if (c.S.conn_type != JOINT_CONN_WELDED) {
        Doc_Print_Not_Calculated(c.out, "kein geschweißter Anschluss");
        return 0;
    }
    Comp9_Rec r;
    Joint_Set_Plate_Component(&r, &c.js.matl, c.js.t_fo, c.js.b_fo, 0, 1, c.J.gamma.gamma_M0,
                              c.J.gamma.gamma_M2);
    if (Comp9_Check(&r, c.out, c.extra_info, 0) != 0) return Check_Failed(c, 1);
    Sketch(c, r, Comp9_Get_Sketch_Extents, Comp9_Draw_Sketch, 0.6);
    // The detail level passed on is always 0, and at detail 0 the calculation prints nothing at
    // all. The closing result line below appears whenever there is a stream.
    if (Comp9_Calc(&r, c.detail ? c.out : nullptr, 0) != 0) return 1;
    c.B.resist.F_t_Rd_plate = r.N_t_Rd;
    Set_Done(c, 9);
    if (c.out)
        Doc_Printf(c.out, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n", doc_message_prefix,
                   Unit_N_To_kN(r.N_t_Rd));
    return 0;
}

// ---------------------------------------------------------------------------
// Component 15, end-plate splice with a thermal separation layer.

// The distance e_c of the beam's centroid from the centre of compression,
// from the lever arm of the side; false when there is none.
bool Centroid_To_Compression(const Ctx &c, double *e_c)
{
    // The lever arm z serves only as a test that a centre of compression exists; the distance e_c
    // is what the caller needs. Nothing is printed, as no stream is passed.
    const double z = Joint_Calc_Lever_Arm(&c.G, c.side, &c.B, nullptr, e_c, nullptr, 0);
    return z > 0.001 && std::isfinite(*e_c);
}

// Needs the tension row resistances and u_nmv in the side block, so the bolt rows have to be
// calculated first. Sides without an end plate or with another side_option_a are passed over with
// status 0.
[[nodiscard]] int Calc_Comp15(Ctx &c)
{
    const Joint_Side_Rec &S = c.S;
    if (S.conn_type != JOINT_CONN_END_PLATE || S.side_option_a != 1) return 0;
    if (S.bolts_per_row != 2 && S.bolts_per_row != 4)
        return Check_Failed(c, 1, "(Anzahl Schrauben je Reihe)");
    double e_c = 0.0;
    if (!Centroid_To_Compression(c, &e_c)) {
        Doc_Print_Calc_Error(c.out, "der Grundkomponente 15 (Hebelarm nicht ermittelbar)");
        return 1;
    }
    Comp15_Rec r;
    Comp15_Init(&r);
    r.gamma_Me = S.layer_gamma;
    Plate_Copy(&S.layer, &r.layer);
    // The clamp protects the row arrays of the record; rows beyond its capacity are ignored.
    const int rows = std::clamp(S.rows, 0, static_cast<int>(COMP15_MAX_ROWS));
    r.n_s = rows;
    r.uniform = 1;
    r.F_p_C = S.layer_preload;
    r.n_sr = S.bolts_per_row;
    const int n_t = std::clamp(c.B.tension_row_count, 0, static_cast<int>(JOINT_RESIST_MAX_ROWS));
    // The row forces are the resistances scaled by the utilisation factor u_nmv: 200 kN at 0.8
    // gives 160 kN. Rows outside the tension group keep their initial value.
    for (int i = 0; i < n_t && i < rows; i++) r.F_r[i] = c.B.resist.u_nmv * c.B.resist.F_tr_Rd[i];
    // Rows from the top of the model, their distances from the system axis.
    const Xsect_Rec &x = S.joint_section;
    const bool mirrored = c.B.mirrored != 0;
    // Height of the first row above the centreline of the compression flange. With h = 300, an
    // overhang of 80, a flange of 10 and an edge distance of 40, y is 335. A mirrored side starts
    // from the other end, with the opposite overhang, flange and edge distance.
    double y = mirrored ? x.h + S.end_plate_h_u - (x.t_fo / 2.0 + S.e_u)
                        : x.h + S.end_plate_h_o - (x.t_fu / 2.0 + S.e_o);
    for (int i = 0; i < rows; i++) {
        // The pitches are entered from the top, so a mirrored side reads them backwards: with
        // three rows, pitch 1 and then pitch 0.
        if (i > 0) y -= mirrored ? S.row_pitch[rows - 1 - i] : S.row_pitch[i - 1];
        // Rows above the system axis become negative: e_c = 145 and y = 335 give -190.
        r.z_r[i] = e_c - y;
    }
    Bolt_Copy(&S.bolt, &r.bolt);
    const double l_e = S.layer.l, l_p = S.end_plate.l;
    // Distance from the upper edge of the layer to the beam's centroid, with the layer centred on
    // the plate. For layer and plate of 400, a lower overhang of 20, a flange of 10 and e_c = 145
    // it is 375 - 145 = 230 mm.
    r.z_se = (l_e - l_p) / 2.0 - e_c + (l_p - c.B.plate_ext_b - c.js.t_fu / 2.0);
    // Axial force and moment enter divided by 1.4, so 140 becomes 100, while the shear force below
    // is taken in full.
    r.N = c.B.n_d * 0.7142857142857143;
    r.M = c.B.m_d * 0.7142857142857143;
    r.u_e = S.layer_edge;
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    r.gamma_M2 = c.J.gamma.gamma_M2;
    r.t_p = S.end_plate.t;
    r.a_p = c.weld_bottom.a;
    r.h_b = c.js.h;
    r.t_fb = c.js.t_fu;
    r.z_s = c.js.z_s;
    r.V_Ed = c.B.v_d;
    int rc = Comp15_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    Sketch(c, r, Comp15_Get_Sketch_Extents, Comp15_Draw_Sketch);
    rc = Comp15_Calc(&r, c.out, c.detail);
    // A calculation may succeed without a usable compression resistance; the done bit is then left
    // out although the status is 0.
    if (rc == 0 && r.F_c_e_Rd > 0.001) {
        c.B.resist.F_c_e_Rd = r.F_c_e_Rd;
        c.B.comp.a_eff_layer = r.A_eff;
        Set_Done(c, 15);
    }
    // Both utilisations are stored whatever the status, so they replace earlier values even after
    // a failed calculation.
    c.B.resist.U_e_layer = r.U_e;
    c.B.resist.U_b_layer = r.U_b;
    return rc;
}

// ---------------------------------------------------------------------------
// Component 19, welds of inclined beam flanges.

bool Inclined_Weld(const Weld_Rec &w) { return w.a > 0.1 && std::fabs(w.theta - 90.0) > 0.1; }

// Plate 1 of a flange weld by the connection type: the model beam's web of a
// welded splice, the column flange of other welded joints, or the end plate.
void Weld_Plate_1(const Ctx &c, Plate_Rec &p, double t_splice)
{
    Plate_Init(&p);
    if (c.S.conn_type == JOINT_CONN_END_PLATE) {
        Plate_Copy(&c.S.end_plate, &p);
    } else if (c.G.state == JOINT_BEAM_SPLICE) {
        Matl_Copy(&c.mb.matl, &p.material);
        // The thickness is the caller's choice: Flange_Weld passes its projected flange thickness,
        // the sketch the web thickness. The other two branches ignore it.
        p.t = t_splice;
    } else {
        Matl_Copy(&c.G.column.matl, &p.material);
        p.t = c.G.column.t_fo;
    }
}

// One flange weld: 0 done, the status otherwise; `checked` false when its
// input check failed.
[[nodiscard]] int Flange_Weld(Ctx &c, bool top, double *F_w_Rd, bool *checked)
{
    const char *P = doc_message_prefix;
    const char *what = top ? "Trägerflansch mit Zug" : "Trägerflansch mit Druck";
    const double indent = Doc_Get_Left_Indent();
    if (c.out) {
        Doc_Printf(c.out, "%s", P);
        if (c.detail > 0)
            Doc_Printf(c.out, "%s%s%s", "╬H", what, "\n");
        else
            Doc_Printf(c.out, "%s%s", what, ": ");
        if (c.detail >= 2) Doc_Set_Left_Indent(indent + 0.3);
    }
    const double cos_a = std::cos((top ? c.m.incl_deg : c.m.haunch_incl_deg) * DEG);
    // The flange thickness is projected with the slope of its own flange, that of the beam at the
    // top and that of the haunch at the bottom: 15 mm at 10° counts as 14.8 mm.
    const double t = cos_a * (top ? c.mb.t_fo : c.mb.t_fu);
    Comp19_Rec r;
    Comp19_Init(&r);
    r.normed = 0;
    r.gamma_M2 = c.J.gamma.gamma_M2;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    Weld_Plate_1(c, r.plate_1, t);
    Plate_Init(&r.plate_2);
    Matl_Copy(&c.mb.matl, &r.plate_2.material);
    r.plate_2.t = t;
    Weld_Copy(top ? &c.weld_top : &c.weld_bottom, &r.weld);
    r.weld_side = 1;
    const double b_f = top ? c.mb.b_fo : c.mb.b_fu, c_f = top ? c.mb.c_fo : c.mb.c_fu;
    const bool add = !(r.weld.type == WELD_BUTT && c.S.weld_both_sides);
    // The weld runs along the full outer width and both inner outstands: b = 180 and c = 75 give
    // 330 mm. A butt weld on both sides counts with b alone.
    r.weld.l_w = b_f + (add ? 2.0 * c_f : 0.0);
    if (c.out && c.detail >= 2) {
        Doc_Printf(c.out, "%sNahtlänge l╬\\w╬r = b╬\\f╬r", P);
        if (add) Doc_Printf(c.out, " + 2%sc╬\\f╬r", doc_multiply_sign);
        Doc_Printf(c.out, " = %.1lf mm", r.weld.l_w);
        Doc_Printf(c.out, ",  Winkel ┌ = %.1lf°", r.weld.theta);
        Doc_Printf(c.out, "\n");
    }
    // Set before the check, so the bit stays set even if the input check or the calculation fails.
    Set_Done(c, 19);
    int status = 0;
    *checked = true;
    // A failed check is reported through checked with status 0, a failed calculation through
    // status 1. In both cases F_w_Rd is not touched and keeps the caller's starting value.
    if (Comp19_Check(&r, c.out, c.extra_info, 0) != 0) {
        Doc_Print_Data_Check_Error(c.out, "");
        *checked = false;
    } else if (Comp19_Calc(&r, c.out, c.detail) != 0) {
        status = 1;
    } else {
        *F_w_Rd = r.F_w_Rd;
    }
    if (c.out) Doc_Set_Left_Indent(indent);
    return status;
}

// Verifies only flange welds that deviate from 90° by more than 0.1°. Having no welds at all is
// reported, whereas welds at right angles end the component without a message.
[[nodiscard]] int Calc_Comp19(Ctx &c)
{
    if (c.weld_top.a <= 0.1 && c.weld_bottom.a <= 0.1) {
        Doc_Print_Not_Calculated(c.out, "keine Schweißnähte vorhanden");
        return 0;
    }
    const bool top = Inclined_Weld(c.weld_top), bottom = Inclined_Weld(c.weld_bottom);
    if (!top && !bottom) return 0;
    if (c.out && c.sketch) {
        Comp19_Rec r;
        Comp19_Init(&r);
        r.normed = 0;
        r.gamma_M2 = c.J.gamma.gamma_M2;
        const Weld_Rec &w = top ? c.weld_top : c.weld_bottom;
        const double t_f = top ? c.mb.t_fo : c.mb.t_fu;
        Weld_Plate_1(c, r.plate_1, c.mb.t_w);
        Weld_Copy(&w, &r.weld);
        r.weld.theta = 90.0;
        // The sketch uses a record of its own with a right angle and half the weld length, 165 mm
        // for b = 180 and c = 75. None of this reaches the verification.
        r.weld.l_w = (2.0 * (top ? c.mb.c_fo : c.mb.c_fu) + (top ? c.mb.b_fo : c.mb.b_fu)) / 2.0;
        Plate_Init(&r.plate_2);
        Matl_Copy(&c.mb.matl, &r.plate_2.material);
        r.plate_2.t = t_f;
        // The check runs without a stream, so a record that cannot be drawn costs only the sketch
        // and prints no error.
        if (Comp19_Check(&r, nullptr, 0, 0) == 0) Sketch(c, r, Comp19_Get_Sketch_Extents, Comp19_Draw_Sketch);
    }
    if (c.out && c.detail > 0)
        Doc_Printf(c.out, "%sBerechnung mit dem vereinfachten Verfahren\n", doc_message_prefix);
    int status = 0;
    bool checked = true;
    if (top) {
        double F = 0.0;
        status = Flange_Weld(c, true, &F, &checked);
        // A failed input check of the top weld ends the component without a failure.
        if (!checked) return 0;
        // After a failed calculation this stores 0, and the bottom weld is still verified; the
        // failure is kept in status.
        c.B.resist.F_w_Rd_top = F;
    }
    if (bottom) {
        double F = 0.0;
        if (Flange_Weld(c, false, &F, &checked) != 0) status = 1;
        if (checked) c.B.resist.F_w_Rd_bottom = F;
    }
    return status;
}

// ---------------------------------------------------------------------------
// Component 20, haunched beam in compression.

[[nodiscard]] int Calc_Comp20(Ctx &c)
{
    const char *P = doc_message_prefix;
    const Joint_Side_Rec &m = c.m;
    const bool inclined = m.inclined && m.incl_deg > 0.001;
    const double cos_b = inclined ? std::cos(m.incl_deg * DEG) : 1.0;
    const double tan_b = inclined ? std::tan(m.incl_deg * DEG) : 0.0;
    // Slope of the haunch relative to the beam axis: a haunch at 25° on a beam at 5° gives 20°.
    const double delta = m.haunch_incl_deg - m.incl_deg;
    const double cos_d = std::cos(delta * DEG), cos_v = std::cos(m.haunch_incl_deg * DEG);
    const int cls = c.B.comp.section_class;
    // Under the German rules a missing class is accepted for the haunch itself. It still fails
    // further down when the top flange has no haunch and has to be calculated as component 7.
    if (!NAD_Get_DE_Rules_Flag() && cls == 0) return Check_Failed(c, 1, "(Querschnittsklasse des Trägers)");

    Comp20_Rec r;
    Comp20_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.J.gamma.gamma_M0;
    r.gamma_M1 = c.J.gamma.gamma_M1;
    r.t_w_v = m.haunch_t_w;
    r.b_f_v = m.haunch_b_f;
    r.t_f_v = m.haunch_t_f;
    // Converts the haunch length into the plane of the inclined beam. For 1000 mm, 5° and a beam
    // depth of 400 this is 1003.8 - 35.0 = 968.8 mm; a horizontal beam keeps the entered length.
    const double L_v = m.haunch_length / cos_b - c.mb.h * tan_b;
    r.L_v = L_v;
    r.alpha_v = delta;
    r.a_v = m.haunch_a;
    Matl_Copy(&c.mb.matl, &r.material);
    Xsect_Copy(&c.mb, &r.profile);
    r.profile_flag = 1;
    r.section_class = cls;
    r.V_Ed_v = c.B.comp.v_ed;
    r.sigma_com_Ed = c.B.comp.sigma_com_beam;
    const bool corner_off =
        c.S.conn_type == JOINT_CONN_WELDED && c.G.state == JOINT_FRAME_CORNER && c.G.variant == 1;
    r.stiffener_flag = 0;
    // At a welded frame corner of variant 1 the haunch stiffener is disregarded even if the
    // preparation has flagged it.
    if (c.B.comp.haunch_stiffener_flag && !corner_off) {
        r.stiffener_flag = 1;
        Plate_Copy(&m.rib, &r.stiffener);
        if (r.stiffener.b < 0.1) r.stiffener.b = Joint_Calc_Flange_Outstand(&c.mb);
        r.c_st = m.rib_cut;
    }
    // Decides only about the printed explanation. The limit is in radians, about 0.06°, so the
    // smallest slopes are calculated but not mentioned.
    const bool transformed = inclined && m.incl_deg * DEG > 0.001;
    if (c.out && c.detail > 0 && transformed) {
        Doc_Printf(c.out,
                   "%sTransformation in die Betrachtungsebene (wg. Trägerneigung): L╬\\v,Gk20╬r = "
                   "L╬\\v╬r%scos ║╬\\b╬r = %.1lf mm,  ║╬\\v,Gk20╬r = %.2lf°",
                   P, "/", L_v, delta);
        Doc_Printf(c.out, "\n");
    }
    int rc = Comp20_Check(&r, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    Sketch(c, r, Comp20_Get_Sketch_Extents, Comp20_Draw_Sketch);
    rc = Comp20_Calc(&r, c.out, c.detail);
    // The bit and the bottom value are written before the status is examined, so both are present
    // even when the calculation fails.
    Set_Done(c, 20);
    // Turns the force back from the beam's plane: 500 kN with a haunch at 25° and a relative slope
    // of 20° gives 500 · 0.906 / 0.940 = 482 kN. Near a right angle the division is avoided and
    // the result is 0.
    const double F_v = cos_d > 0.001 ? cos_v * r.F_c_v_Rd / cos_d : 0.0;
    c.B.resist.F_c_v_Rd_bottom = F_v;
    if (c.out && c.detail > 0 && transformed && F_v > 0.001)
        Doc_Printf(
            c.out,
            "%sRücktransformation (wg. Trägerneigung) F╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos ║╬\\v,Gk20╬r = %.2lf "
            "kN\n",
            P, doc_multiply_sign, Unit_N_To_kN(F_v));
    if (rc != 0) return rc;
    if (m.haunch_both_sides) {
        c.B.resist.F_c_v_Rd_top = F_v;
        if (c.out && c.detail > 0) {
            Doc_Add_Space(0.3);
            Doc_Printf(c.out, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", P);
            Doc_Printf(c.out, "%sF╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos ║╬\\v,Gk20╬r = %.2lf kN\n", P,
                       doc_multiply_sign, Unit_N_To_kN(F_v));
        }
        return 0;
    }
    // The top flange without a haunch is that of component 7.
    if (c.out && c.detail > 0) {
        Doc_Add_Space(0.3);
        Doc_Printf(c.out, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n", P);
    }
    if (cls == 0) return Check_Failed(c, 1, "(Querschnittsklasse des Trägers)");
    Comp7_Rec r7;
    Comp7_Fill(c, r7);
    // This first check with the profile supplies the section values; the second one, after
    // profile_flag is cleared, accepts the mean flange thickness. Leaving out the first would
    // leave the record without them.
    rc = Comp7_Check(&r7, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    r7.profile_flag = 0;
    r7.t_f = (c.js.t_fo + c.js.t_fu) / 2.0;
    rc = Comp7_Check(&r7, c.out, c.extra_info, 0);
    if (rc != 0) return Check_Failed(c, rc);
    rc = Comp7_Calc(&r7, c.out, c.detail);
    if (rc != 0) return rc;
    // Stored as the top value of component 20 and without a rib addition; the results of component
    // 7 itself are not touched.
    c.B.resist.F_c_v_Rd_top = r7.F_c_fb_Rd;
    return 0;
}

} // namespace

// This list guards the dispatcher below, whose default branch is component 20. A number added here
// without a case of its own there would be calculated as a haunch.
int Joint_Is_Flange_Component(int n)
{
    switch (n) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 9:
    case 15:
    case 19:
    case 20:
        return 1;
    default:
        return 0;
    }
}

int Joint_Calc_Flange_Component(int n, const Joint_Rec *joint, int side, Joint_Result_Rec *results,
                                FILE *stream, int detail, int with_sketch)
{
    // Unsuitable arguments return 0, just like a successful calculation, and leave the results
    // unchanged. The number is tested here so that the switch sees only known components.
    if (!joint || !results || side < 0 || side > 1 || !Joint_Is_Flange_Component(n)) return 0;
    const Joint_Geom_Rec &G = joint->geom;
    Joint_Result_Side_Rec &B = results->sides[side];
    const Joint_Side_Rec &m = *Joint_Get_Model_Side(&G, side, &B);
    const Joint_Side_Rec &S = G.side[side];
    // With a calculation model its tension and compression flange welds apply, otherwise the first
    // and third entered weld of the side.
    const Weld_Rec &w_top = B.model ? B.model->weld_tf : S.weld[0];
    const Weld_Rec &w_bottom = B.model ? B.model->weld_cf : S.weld[2];
    // The values are assigned by position and must follow the member order of Ctx. Several
    // neighbours share a type, such as the two sections or the two welds, so a swap would compile
    // and exchange top and bottom.
    Ctx c{*joint, G,        S,    B,      m,      m.section,   m.joint_section,
          w_top,  w_bottom, side, stream, detail, with_sketch, joint->out_opts.extra_info};
    switch (n) {
    case 1:
        return Calc_Comp1(c);
    case 2:
        return Calc_Comp2(c);
    case 6:
        return Calc_Comp6(c);
    case 7:
        return Calc_Comp7(c);
    case 9:
        return Calc_Comp9(c);
    case 15:
        return Calc_Comp15(c);
    case 19:
        return Calc_Comp19(c);
    default:
        return Calc_Comp20(c);
    }
}
