// Weld checks of the hinged connection and the weld-versus-plate control.
#include <cmath>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/gelenkanschl/gelenknchw.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectweld.h"

namespace {

const char *Side_Word(int s) { return s == HINGE_LEFT ? "links" : "rechts"; }

// The weld group of a flat section h x t welded to a plate: throats on the
// edges 1..4 (1 and 4 of length t, 2 and 3 of length h).
struct Weld_Setup {
    // Only the material is taken from this plate. The pointer is borrowed, so the plate must live
    // until Run_Weld_Group returns.
    const Plate_Rec *plate_from; // grade of the plate; its thickness below
    double plate_t;
    double h, t;
    const Matl_Rec *matl;
    // Index 0 belongs to edge 1. A throat of 0.1 mm or less means that the edge has no weld.
    double a[4];
    // Switches in the order all round, shear split, no length check, no throat check, as
    // Run_Weld_Group copies them.
    int opt[4];
    double N, M_y, M_z, V_y, V_z, M_x;
};

// Builds the section module's weld group from the set-up and the global settings. When the flat
// section cannot be completed it returns 1 and leaves U_w untouched, which is why the callers
// preset U_w to -1.
[[nodiscard]] int Run_Weld_Group(const Weld_Setup &w, Hinge_Result_Tab *entry, FILE *out, int detail,
                                 int sketch, int intermediate, double *U_w)
{
    const Hinge_Rec &h = hinge_work_rec;
    Xsect_Weld_Group_Rec g;
    Xsect_Weld_Group_Init(&g);
    g.gamma_M2 = h.geom.gamma.gamma_M2;
    g.line_mode = h.checks_active ? 1 : 0;
    g.directional = h.geom.weld_method;
    Matl_Copy(&w.plate_from->material, &g.plate.material);
    g.plate.t = w.plate_t;
    g.plate.b = g.plate.l = 0;
    Plate_Complete(&g.plate);
    g.xsect.source = 0;
    g.xsect.type = XSECT_FLAT;
    g.xsect.h = w.h;
    g.xsect.t_w = w.t;
    Matl_Copy(w.matl, &g.xsect.matl);
    if (Xsect_Complete(&g.xsect, nullptr, 0, "")) return 1;
    for (int e = 0; e < 4; ++e) {
        // An edge keeps its own number even when others are missing: throats on edges 2 and 3
        // alone give 0, 2, 3, 0.
        g.weld_no[e] = w.a[e] > 0.1 ? e + 1 : 0;
        g.a_w[e] = w.a[e];
    }
    g.angle = 90.0;
    g.all_round = w.opt[0];
    g.shear_split = w.opt[1];
    g.no_length_check = w.opt[2];
    g.no_throat_check = w.opt[3];
    g.N = w.N, g.M_y = w.M_y, g.M_z = w.M_z, g.V_y = w.V_y, g.V_z = w.V_z, g.M_x = w.M_x;
    const Output_Options_Rec &o = h.output_options;
    // The group check reports one level lower than the caller: detail 3 becomes 2 and detail 1
    // becomes 0. At detail 0 it gets no stream, and Short_Result prints the one-line result
    // instead.
    const int r = Xsect_Weld_Group_Check(&g, detail > 0 ? out : nullptr, std::max(detail, 1) - 1,
                                         o.extra_info, sketch, intermediate);
    (void)entry;
    *U_w = g.U_w;
    return r;
}

// Keeps the weld utilisation of the side and merges it into the side's connection utilisation.
// Weld_Vs_Plate needs the value from before this merge, so the callers store last.
void Store_Weld(Hinge_Result_Tab *e, int s, double U_w, bool hollow)
{
    (hollow ? e->u_weld_hollow : e->u_weld)[s] = U_w;
    double &U_a = e->u_conn[s];
    U_a = Nachweis_Max_Case(U_a, U_w);
}

// Stands in for the group check's own report, which is silent at detail 0. At higher levels it
// prints nothing, so that the result does not appear twice.
void Short_Result(FILE *out, int detail, double U_w)
{
    if (!out || detail != 0) return;
    Doc_Printf(out, "%sU╬\\w╬r = ", doc_message_prefix);
    Nachweis_Print_U(out, U_w, Nachweis_U_Ok(U_w) && !Nachweis_U_Failed(U_w));
    Doc_Printf(out, "\n");
    Doc_Add_Space(0.3);
}

void Weld_Heading(FILE *out)
{
    if (!out) return;
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 3.0);
    Oli_Printf_Heading(out, report_heading_level, "Schweißnahtnachweis");
    Doc_Add_Space(0.3);
}

// With one side present the heading would tell nothing, so it is printed only when both sides
// exist.
void Side_Heading(FILE *out, int detail, int s)
{
    const Hinge_Geom_Rec &g = hinge_work_rec.geom;
    if (!out || !g.side[0].present || !g.side[1].present) return;
    Doc_Printf(out, "%s", doc_message_prefix);
    if (detail > 1) Doc_Printf(out, "╬H");
    Doc_Printf(out, "╬_Anschluss %s:\n", Side_Word(s));
    if (detail > 1) Doc_Add_Space(0.3);
}

// Returns true when the side has no weld to verify. The callers then go on to the next side
// without marking the check as failed.
bool No_Weld(FILE *out, int detail, double a)
{
    if (a >= 0.1) return false;
    if (out) {
        Doc_Print_Violet_Hint(out, "keine Schweißnaht vorhanden  ê  Nachweis wird nicht geführt");
        if (detail > 0) Doc_Add_Space(0.3);
    }
    return true;
}

// Tells whether the side has forces worth a check, so that an unloaded side yields neither heading
// nor result. The transverse pair M_z and V_y counts only with all_five, which the fin plate sets.
bool Loaded(const Hinge_Result_Tab *e, int s, bool all_five)
{
    if (std::fabs(e->n_ed[s]) > 0.001 || std::fabs(e->m_ed[s]) > 0.001 || std::fabs(e->vz_ed[s]) > 0.001)
        return true;
    return all_five && (std::fabs(e->mz_ed[s]) > 0.001 || std::fabs(e->vy_ed[s]) > 0.001);
}

// Either the check itself reported an error or its utilisation does not pass. The preset -1 comes
// with a nonzero r.
bool Weld_Failed(int r, double U_w) { return r != 0 || !Nachweis_Check_Ok(U_w); }

// The weld must not be weaker than the plate (EC 3-1-8, 4.9(6)): U_w <= U_a.
bool Weld_Vs_Plate(Hinge_Result_Tab *e, double U_w, double U_a, FILE *out, int detail, bool fin)
{
    const Hinge_Geom_Rec &g = hinge_work_rec.geom;
    // Full-strength welds need no comparison. Without a positive plate utilisation there is
    // nothing to compare with, and the negated test also catches a U_a that is not a number.
    if (g.full_strength_welds || !(U_a > 0.001)) return false;
    // A weld utilisation that is not a number fails the condition.
    const Nachweis_Condition_Rec c = Nachweis_Condition(U_w, NACHWEIS_AT_MOST, U_a, NACHWEIS_TOLERANCE_FINE);
    const char *p = doc_message_prefix;
    // A fin plate reports this control even at detail 0, an end plate only from detail 1 on.
    if (out && (fin || detail > 0)) {
        Doc_Printf(out,
                   fin ? "%sKontrolle der Gelenkrotation (EC 3-1-8, 4.9(6)):\n"
                       : "%sKontrolle der Schweißnahttragfähigkeit:\n",
                   p);
        // The rotation control of a fin plate writes the equality within the
        // tolerance as "=": the weld as strong as the plate.
        Doc_Printf(out, "%sU╬\\w╬r = %.3lf  %s  U╬\\a╬r = %.3lf", p, U_w,
                   fin ? Nachweis_Side_Sign(c) : c.relation, U_a);
        Doc_Printf(out, "  %s\n", Nachweis_Verdict(out, c.ok));
        Doc_Add_Space(0.3);
    }
    if (!c.ok) {
        if (fin && out && detail > 0)
            Doc_Print_Red_Message(out,
                                  "Die Tragfähigkeit der Schweißnaht darf die Fahnenblechtragfähigkeit nicht "
                                  "unterschreiten (EC 3-1-8, 4.9(6))");
        if (!fin && out)
            Doc_Print_Red_Message(out,
                                  "Die Tragfähigkeit der Schweißnaht darf die Stirnblechtragfähigkeit nicht "
                                  "unterschreiten (EC 3-1-8, 4.9(6))");
        // The flag stays in the result entry, so the cause can still be told apart after the
        // return value has been merged with other failures.
        e->result_flags |= HINGE_FLAG_WELD_VS_PLATE;
    }
    return !c.ok;
}

// Verifies the welds between the angle legs and the secondary beam's web, and the welds at hollow
// sections for other connection types too. For each loaded side it moves the forces to the middle
// of the weld group, halves them and runs the group check. With own_heading false the caller has
// already printed the heading.
[[nodiscard]] int Angles(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch, int intermediate,
                         bool own_heading)
{
    Hinge_Rec &h = hinge_work_rec;
    Hinge_Geom_Rec &g = h.geom;
    // Without a hollow section only welded angles have welds here. Bolted angles leave with 0
    // before a heading is printed.
    if (!Hinge_Any_Beam_Is_Hollow(&g) && g.conn_type != HINGE_TYPE_ANGLES_WELDED) return 0;
    if (own_heading) Weld_Heading(out);
    int result = 0;
    for (int sd : {HINGE_LEFT, HINGE_RIGHT}) {
        Hinge_Side_Rec &s = g.side[sd];
        if (!s.present || !Loaded(entry, sd, false)) continue;
        Side_Heading(out, detail, sd);
        const bool hollow = Hinge_Side_Beam_Is_Hollow(&s) != 0;
        if (No_Weld(out, detail, hollow ? s.weld_a_s : s.weld_a)) continue;
        const double leg = s.angle_section.h;
        // The leg starts at the support and the web only behind the gap, so the overlap is shorter
        // than the leg: a leg of 90 mm and a gap of 10 mm leave 80 mm.
        double t = leg - s.gap_s;
        if (!hollow && g.conn_type == HINGE_TYPE_ANGLES_WELDED && s.web_reinforcement) {
            const double r = s.notch_with_hole ? s.notch_radius : 0.0;
            // A notch shortens the overlap, and the larger loss counts. With a hole of radius 10
            // and a notch 50 mm long, 80 mm shrinks to 20 mm.
            t -= std::fmax(s.nt_web_flag_b ? r + s.notch_bottom_a : 0.0,
                           s.nt_web_flag_a ? r + s.notch_top_a : 0.0);
        }
        const double L = g.conn_type == HINGE_TYPE_FIN_PLATE ? s.fin_plate.l : leg;
        // Lever from the support's axis to the middle between the start of the overlap and the end
        // of the element. A half thickness of 5, a gap of 10 and L = 90 give 5 + 50 = 55 mm.
        const double e_y = g.support_half_thickness + (s.gap_s + L) / 2;
        const double e_z = g.conn_type == HINGE_TYPE_FIN_PLATE ? s.nt_force_z : s.ht_force_z;
        const double N = entry->n_ed[sd], M_y = entry->m_ed[sd], V_z = entry->vz_ed[sd],
                     M_z = entry->mz_ed[sd], V_y = entry->vy_ed[sd];
        Weld_Setup w{};
        // The weld group wants a plate as its base, so the web of the secondary beam is presented
        // as one, with the beam's material and web thickness.
        Plate_Rec web{};
        Plate_Init(&web);
        Matl_Copy(&s.nt_section.matl, &web.material);
        w.plate_from = &web;
        w.plate_t = s.nt_section.t_w;
        w.h = s.angle_length, w.t = t, w.matl = &s.angle_section.matl;
        if (hollow) {
            // the weld to the hollow section on the edges 1 and 3
            w.a[0] = w.a[2] = s.weld_a_s;
            w.opt[1] = 1;
        } else {
            w.a[0] = s.weld_a;
            w.a[1] = s.weld_a, w.a[2] = s.weld_a;
            // The fourth edge carries a weld only with web reinforcement, and with its own throat.
            w.a[3] = (s.web_reinforcement && s.weld_a_s > 0.1) ? s.weld_a_s : 0.0;
        }
        w.opt[3] = 1;
        // In the plane of the angle leg; each of the two angles takes half.
        const double Np = V_y, Vyp = -N, Vzp = V_z, Myp = V_y * e_z, Mzp = V_y * e_y + M_z,
                     Mxp = M_y + V_z * e_y + N * e_z;
        // The primed forces follow the plane of the leg: the beam's V_y acts as normal force, its
        // N as negative V_y, and M_y turns into torsion. The report shows them for the whole
        // connection, before they are halved.
        if (out && intermediate && detail > 1 &&
            (std::fabs(V_y) > 0.1 || std::fabs(N) > 0.1 || std::fabs(V_z) > 0.1 || std::fabs(Myp) > 0.1 ||
             std::fabs(Mzp) > 0.1)) {
            const char *p = doc_message_prefix;
            Doc_Printf(out, "%s╬HSchnittrößen:\n", p);
            if (std::fabs(Np) > 0.1)
                Doc_Printf(out, "%sNormalkraft N╬\\Ed╬r' = V╬\\y,Ed╬r = %.2lf kN\n", p, Unit_N_To_kN(Np));
            if (std::fabs(Vyp) > 0.1)
                Doc_Printf(out, "%sQuerkraft V╬\\y,Ed╬r' = -N╬\\Ed╬r = %.2lf kN\n", p, Unit_N_To_kN(Vyp));
            if (std::fabs(V_z) > 0.1)
                Doc_Printf(out, "%sQuerkraft V╬\\z,Ed╬r' = V╬\\z,Ed╬r = %.2lf kN\n", p, Unit_N_To_kN(V_z));
            if (std::fabs(Mxp) > 0.1 || std::fabs(Myp) > 0.1 || std::fabs(Mzp) > 0.1) {
                Doc_Printf(out, "%saus Exzentrizität:\n", p);
                // One moment line: its terms (value, text, lever in m) as far as they count.
                struct Term {
                    // The value is the term's finished moment in Nmm and decides whether the term
                    // is printed. A lever of 0 means that the text stands without a factor.
                    double value;
                    const char *text;
                    double lever;
                };
                // Terms up to 0.1 Nmm are dropped, and "=" goes before the first term that
                // remains. This way a line never starts with a plus sign when its first term is
                // missing.
                auto line = [&](const char *name, double total, std::initializer_list<Term> terms) {
                    if (!(std::fabs(total) > 0.1)) return;
                    Doc_Printf(out, "%s%s", p, name);
                    bool first = true;
                    for (const Term &t : terms) {
                        if (!(std::fabs(t.value) > 0.1)) continue;
                        Doc_Printf(out, "%s %s", first ? " =" : " +", t.text);
                        if (t.lever != 0) Doc_Printf(out, "%s%.3lf", doc_multiply_sign, t.lever);
                        first = false;
                    }
                    Doc_Printf(out, " = %.2lf kNm\n", Unit_Nmm_To_kNm(total));
                };
                line("Biegemoment M╬\\y,Ed╬r'", Myp, {{V_y * e_z, "V╬\\y,Ed╬r", Unit_mm_To_m(e_z)}});
                line("Biegemoment M╬\\z,Ed╬r'", Mzp,
                     {{M_z, "M╬\\z,Ed╬r", 0}, {V_y * e_y, "V╬\\y,Ed╬r", Unit_mm_To_m(e_y)}});
                line("Torsionsmoment M╬\\x,Ed╬r'", Mxp,
                     {{M_y, "M╬\\y,Ed╬r", 0},
                      {V_z * e_y, "V╬\\z,Ed╬r", Unit_mm_To_m(e_y)},
                      {N * e_z, "N╬\\Ed╬r", Unit_mm_To_m(e_z)}});
            }
            Doc_Add_Space(0.3);
        }
        // The check covers one angle, so every force and moment is halved. V_z = 100 kN at e_y =
        // 55 mm gives a torsion of 5.5 kNm, of which one angle takes 2.75 kNm together with 50 kN.
        w.N = Np / 2, w.V_y = Vyp / 2, w.V_z = Vzp / 2, w.M_y = Myp / 2, w.M_z = Mzp / 2, w.M_x = Mxp / 2;
        double U_w = -1;
        const int r = Run_Weld_Group(w, entry, out, detail, sketch, intermediate, &U_w);
        if (U_w > 0.001) Short_Result(out, detail, U_w);
        Store_Weld(entry, sd, U_w, hollow);
        if (Weld_Failed(r, U_w)) result = 1;
    }
    return result;
}

} // namespace

// Entry for angle connections. The fin plate check calls the same routine without the heading,
// because it has printed one itself.
int Hinge_Check_Welds_Angles(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch, int intermediate)
{
    return Angles(entry, out, detail, sketch, intermediate, true);
}

// Verifies the two fillet welds between the secondary beam's web and the end plate, and then
// compares them with the plate. The plate's utilisation must already be in u_conn, otherwise the
// comparison is skipped.
int Hinge_Check_Welds_End_Plate(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch, int intermediate)
{
    Hinge_Geom_Rec &g = hinge_work_rec.geom;
    if (g.conn_type != HINGE_TYPE_END_PLATE) return 0;
    Weld_Heading(out);
    int result = 0;
    for (int sd : {HINGE_LEFT, HINGE_RIGHT}) {
        Hinge_Side_Rec &s = g.side[sd];
        if (!s.present || !Loaded(entry, sd, false)) continue;
        Side_Heading(out, detail, sd);
        if (No_Weld(out, detail, s.weld_a)) continue;
        const Xsect_Rec &nt = s.nt_section;
        double l_w = s.end_plate.l;
        // H and B are the depths at the top and bottom where the web offers no straight edge for
        // the weld: the flange thickness, or the notch depth where that is larger.
        double H = nt.t_fo, B = nt.t_fu;
        if (s.notch_top && s.notch_top_e > 0.01 && s.notch_top_a > 0.01) H = std::fmax(H, s.notch_top_e);
        if (s.notch_bottom && s.notch_bottom_e > 0.01 && s.notch_bottom_a > 0.01)
            B = std::fmax(B, s.notch_bottom_e);
        // Only the part of the plate that overlaps this depth is lost. A plate of 200 mm that
        // starts 4 mm below the beam's top, with a flange of 10 mm, keeps 194 mm.
        if (H > s.overhang_top) l_w -= H - s.overhang_top;
        if (B > s.overhang_bottom) l_w -= B - s.overhang_bottom;
        const double e = g.support_half_thickness, t_p = s.end_plate.t;
        const double N = entry->n_ed[sd], M_y = entry->m_ed[sd], V_z = entry->vz_ed[sd],
                     M_z = entry->mz_ed[sd], V_y = entry->vy_ed[sd];
        Weld_Setup w{};
        w.plate_from = &s.end_plate;
        w.plate_t = t_p;
        w.h = l_w, w.t = nt.t_w, w.matl = &nt.matl;
        // Edges 2 and 3 run along the web, one weld on each face. The short edges stay without a
        // weld.
        w.a[1] = w.a[2] = s.weld_a;
        w.opt[3] = 1;
        w.N = N, w.V_y = V_y, w.V_z = V_z;
        // The shear force is moved from the support's axis to the weld plane behind the plate: 100
        // kN at e = 5 and t_p = 10 mm adds 1.5 kNm. The normal force acts at the beam's centroid
        // and adds its distance from the middle of the weld.
        w.M_y = V_z * (e + t_p) + M_y + N * (nt.z_s - s.overhang_top - l_w / 2);
        w.M_z = V_y * (e + t_p) + M_z;
        double U_w = -1;
        const int r = Run_Weld_Group(w, entry, out, detail, detail >= 2 ? sketch : 0, intermediate, &U_w);
        Short_Result(out, detail, U_w);
        // Read before Store_Weld. Afterwards u_conn would already include U_w, and the weld could
        // no longer come out weaker than the plate.
        const double U_a = entry->u_conn[sd];
        const bool vs = Weld_Vs_Plate(entry, U_w, U_a, out, detail, false);
        Store_Weld(entry, sd, U_w, false);
        if (Weld_Failed(r, U_w) || vs) result = 1;
    }
    return result;
}

// Verifies the weld that runs round the fin plate at the support, after the welds at hollow
// sections where there are any. The sub-headings appear from detail 1 on.
int Hinge_Check_Welds_Fin_Plate(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch, int intermediate)
{
    Hinge_Geom_Rec &g = hinge_work_rec.geom;
    if (g.conn_type != HINGE_TYPE_FIN_PLATE) return 0;
    Weld_Heading(out);
    int result = 0;
    const bool headings = out && detail > 0;
    if (Hinge_Any_Beam_Is_Hollow(&g)) {
        if (headings) {
            // The heading level is global to the report, so each step down needs its step back up.
            // A return in between would shift all later headings.
            ++report_heading_level;
            Oli_Printf_Heading(out, report_heading_level, "Hohlprofil");
            Doc_Add_Space(0.3);
        }
        if (Angles(entry, out, detail, sketch, intermediate, false)) result = 1;
        if (headings) {
            --report_heading_level;
            if (detail != 1) Doc_Add_Space(0.3);
        }
    }
    if (headings) {
        ++report_heading_level;
        Oli_Printf_Heading(out, report_heading_level, "Fahnenblech");
        Doc_Add_Space(0.3);
    }
    for (int sd : {HINGE_LEFT, HINGE_RIGHT}) {
        Hinge_Side_Rec &s = g.side[sd];
        if (!s.present || !Loaded(entry, sd, true)) continue;
        Side_Heading(out, detail, sd);
        if (No_Weld(out, detail, s.weld_a)) continue;
        const double b_F = s.fin_plate.b, t_F = s.fin_plate.t, e = g.support_half_thickness;
        // The plate lies beside the web, so the two centre planes are half of both thicknesses
        // apart: a web of 8 mm and a plate of 10 mm give 9 mm.
        const double e_y0 = (s.nt_section.t_w + t_F) / 2;
        // Height between the beam's centroid and the middle of the plate, positive when the
        // centroid lies lower.
        const double e_z = s.nt_section.z_s - s.overhang_top - b_F / 2;
        const double N = entry->n_ed[sd], M_y = entry->m_ed[sd], V_z = entry->vz_ed[sd],
                     M_z = entry->mz_ed[sd], V_y = entry->vy_ed[sd];
        // The main beam the plate is welded to: its web, or the flange of its side.
        Plate_Rec support{};
        Plate_Init(&support);
        Matl_Copy(&g.ht_section.matl, &support.material);
        const double t_support = g.support == HINGE_SUPPORT_WEB
                                     ? g.ht_section.t_w
                                     : (sd == HINGE_LEFT ? g.ht_section.t_fo : g.ht_section.t_fu);
        Weld_Setup w{};
        w.plate_from = &support;
        w.plate_t = t_support;
        w.h = b_F, w.t = t_F, w.matl = &s.fin_plate.material;
        // All four edges carry the same throat, and the first switch below tells the group check
        // that the weld runs all round.
        w.a[0] = w.a[1] = w.a[2] = w.a[3] = s.weld_a;
        w.opt[0] = 1, w.opt[3] = 1;
        w.N = N, w.V_y = V_y, w.V_z = V_z;
        // The forces are moved from the support's axis to the weld at its face and from the web's
        // plane to the plate's. V_z = 100 kN at e = 5 mm adds 0.5 kNm to M_y.
        w.M_y = M_y + e * V_z + e_z * N;
        w.M_z = M_z + e * V_y + e_y0 * N;
        w.M_x = -(e_z * V_y + e_y0 * V_z);
        double U_w = -1;
        const int r = Run_Weld_Group(w, entry, out, detail, sketch, intermediate, &U_w);
        Short_Result(out, detail, U_w);
        const double U_a = entry->u_conn[sd];
        const bool vs = Weld_Vs_Plate(entry, U_w, U_a, out, detail, true);
        Store_Weld(entry, sd, U_w, false);
        if (Weld_Failed(r, U_w) || vs) result = 1;
    }
    if (headings) --report_heading_level;
    return result;
}
