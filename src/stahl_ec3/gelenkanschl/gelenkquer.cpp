// Notch section check of the secondary beam.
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
#include "stahl_ec3/sections/xsectelast.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

// Verifies the secondary beam's cross section where notches weaken it and, unless
// notch_region_only is set, behind them. Hinge_Check_Notch_Section takes the geometry from
// hinge_work_rec and runs Check_Side for the sides that are present; Check_Side builds up to three
// sections and hands them in turn to Check_Section. There the web is reduced for bolt holes, the
// connection forces are moved to the section's place, and Elastic_Check writes the utilisations
// into the result entry. The section record is changed on the way, so reinforcement, hole
// deduction, sketch and check must keep their order. A negative utilisation means that no
// verification was possible.
struct Notch_Section {
    Xsect_Rec x;
    // dx_n runs along the beam from its end to the section. dz is how far the section's centroid
    // lies below that of the full section, so a normal force acting at the full section's centroid
    // gets a lever arm.
    double dx_n, dz;
    bool mirrored;
    int index; // 0 both notches, 1 one notch, 2 the full section
};

// The sections of one side in their order (see Hinge_Check_Notch_Section).
int Build_Sections(const Hinge_Rec &h, const Hinge_Side_Rec &s, Notch_Section out[3])
{
    const Xsect_Rec &nt = s.nt_section;
    const bool top = s.nt_web_flag_a != 0, bot = s.nt_web_flag_b != 0;
    const double a_o = s.notch_top_a, a_u = s.notch_bottom_a, r = s.notch_with_hole ? s.notch_radius : 0.0;
    const bool reinforce = h.geom.conn_type == HINGE_TYPE_ANGLES_WELDED && s.web_reinforcement;
    const double t_1 = 2.0 * s.angle_section.t_w;
    int n = 0;
    // The output array arrives uninitialised: each branch must call start first and then set dx_n,
    // dz and index itself.
    auto start = [&](Notch_Section &ns) {
        Xsect_Copy(&nt, &ns.x);
        ns.mirrored = false;
    };
    auto complete = [](Xsect_Rec &x) {
        x.source = 0;
        return Xsect_Complete(&x, nullptr, 0, "") == 0;
    };
    if (top && bot) {
        Notch_Section &ns = out[n++];
        start(ns);
        // The two corner radii overlap along the beam when the notch ends are less than 2r apart;
        // then both reduce the height of the remaining web, otherwise only that of the shorter
        // notch.
        const bool both_r = 2 * r > std::fabs(a_o - a_u);
        ns.x.type = XSECT_FLAT;
        // With h = 300, notches 40 and 30 deep and r = 10, equal lengths leave 300 - 40 - 30 - 20
        // = 210; lengths 100 and 150 leave 220, since 2r = 20 is less than 50.
        ns.x.h = nt.h - s.notch_top_e - s.notch_bottom_e - r - (both_r ? r : 0.0);
        if (reinforce) ns.x.t_w += t_1;
        // Completion has to precede the dz line below, which reads the z_s of the reduced section.
        complete(ns.x);
        ns.dx_n = std::fmin(a_o, a_u);
        // The top radius moves the centroid down only where it is cut at this place: when both
        // radii overlap or when the top notch is the shorter one.
        ns.dz = ns.x.z_s + s.notch_top_e - nt.z_s + ((r > 0 && (both_r || a_o < a_u - 0.01)) ? r : 0.0);
        ns.index = 0;
    }
    // A second section arises only if one notch reaches at least 0.01 further than the other. With
    // a_o = 150 and a_u = 100 the flat section sits at 100 and this one, notched at the top alone,
    // at 150.
    const bool top_longer = top && (!bot || a_o > a_u + 0.01);
    const bool bot_longer = bot && (!top || a_u > a_o + 0.01);
    if (top_longer || bot_longer) {
        Notch_Section &ns = out[n++];
        start(ns);
        if (nt.type != XSECT_FLAT) ns.x.type = XSECT_T;
        if (top_longer) {
            ns.x.h = nt.h - s.notch_top_e - r;
            // The T section carries its flange at the top. With the top notched the bottom flange
            // is the one that remains, so its dimensions go into the top flange's fields and the
            // section is marked as mirrored.
            ns.x.b_fo = nt.b_fu, ns.x.t_fo = nt.t_fu, ns.x.a_o = nt.a_u;
            if (reinforce && !bot) ns.x.t_w += t_1;
            complete(ns.x);
            ns.dx_n = a_o;
            // The z_s of the mirrored section counts from the beam's bottom edge. With h = 300,
            // nt.z_s = 150 and ns.x.z_s = 60 the centroid lies 300 - 150 - 60 = 90 below that of
            // the full section.
            ns.dz = nt.h - nt.z_s - ns.x.z_s;
            ns.mirrored = true;
        } else {
            ns.x.h = nt.h - s.notch_bottom_e - r;
            if (reinforce && !top) ns.x.t_w += t_1;
            complete(ns.x);
            ns.dx_n = a_u;
            ns.dz = ns.x.z_s - nt.z_s;
        }
        ns.index = 1;
    }
    if (!h.notch_region_only) {
        Notch_Section &ns = out[n++];
        start(ns);
        if (reinforce && !bot) ns.x.t_w += t_1;
        if (reinforce && !bot) complete(ns.x);
        // The full section is checked at the end of the longer notch, or at the beam end (0) if
        // there is no notch.
        ns.dx_n = std::fmax(top ? a_o : 0.0, bot ? a_u : 0.0);
        ns.dz = 0;
        ns.index = 2;
    }
    return n;
}

// Keeps the largest utilisation, but a value below -0.001 replaces even a larger one: 0.8 followed
// by -1.0 becomes -1.0, which Elastic_Check then reports as not verifiable.
void Raise(double &slot, double u)
{
    if (u > slot || u < -0.001) slot = u;
}

// The working values of the check of one side, shared by its steps.
struct Notch_Work {
    Hinge_Rec &h;
    const Hinge_Side_Rec &s;
    Hinge_Result_Tab *entry;
    FILE *out;
    int detail, sketch, sd, num;
    bool biax, holes;
    // Forces at the connection in N and Nmm; Check_Section derives the moments at each section
    // from them.
    double N, My0, Vz, Mz0, Vy;
};

// The web weakened by the holes of the bolt rows; false (with the report
// line) when the holes take the whole web and nothing is left to carry the
// forces.
bool Net_Web(const Notch_Work &w, Notch_Section &ns, double *tw_net)
{
    const Hinge_Side_Rec &s = w.s;
    const double d_w = ns.x.d_w;
    *tw_net = d_w > 0.001 ? ns.x.t_w * (d_w - s.nt_rows * (s.nt_bolt.d + s.nt_bolt.delta_d)) / d_w : 0.0;
    // The negated comparison also sends a value that is not a number into the error path. For
    // scale: t_w = 8, d_w = 250 and three holes of 20 + 2 give 8 * (250 - 66) / 250 = 5.89 mm.
    if (!(*tw_net > 0.001)) {
        if (w.out)
            Doc_Printf(w.out,
                       "%sNettostegdicke t╬\\w╬r' = %.2lf mm ¾ 0: Der Nachweis kann nicht "
                       "geführt werden %s\n",
                       doc_message_prefix, *tw_net, Nachweis_Mark_Red(w.out));
        w.entry->u_sigma[w.sd] = -1.0;
        return false;
    }
    ns.x.t_w = *tw_net;
    ns.x.source = 0;
    Xsect_Complete_Values(&ns.x); // a thinner web than the completed one: nothing new to refuse
    return true;
}

// "Nachweis bei úx = ..." with the notches and the holes of the section.
void Print_Section_Heading(const Notch_Work &w, const Notch_Section &ns, double dx, double tw_net)
{
    if (!(w.out && w.detail > 0)) return;
    FILE *out = w.out;
    Doc_Printf(out, "%s", doc_message_prefix);
    Doc_Printf(out, "Nachweis bei úx = %.1lf mm (bez. auf die HT-Achse)", dx);
    if (ns.index < 2) Doc_Printf(out, " mit %s", ns.index == 0 ? "2 Ausklinkungen" : "Ausklinkung");
    if (w.holes) {
        Doc_Printf(out, ", Lochabzug");
        if (w.detail != 1)
            Doc_Printf(out, " (t╬\\w╬r' = A╬\\w,net╬r/A╬\\w╬r%st╬\\w╬r = %.2lf mm)", doc_multiply_sign,
                       tw_net);
    }
    Doc_Printf(out, "\n");
}

// A mirrored section is stored with its flange on top, so it is flipped back here to appear as it
// sits in the beam. The sketch shows the net web, because Net_Web has already changed ns.x.
void Draw_Section_Sketch(FILE *out, Notch_Section &ns)
{
    Sketch_Xsect_Param_Rec sp;
    Sketch_Init_Xsect_Param(&sp);
    sp.xsect = &ns.x;
    sp.flip_vertical = ns.mirrored ? 1 : 0;
    Doc_End_Paragraph(out);
    OLI_storeYPosition(out, 3);
    Sketch_Set_Max_Height(5.0);
    Sketch_Draw_Xsect(&sp, out, 0, 0, 0);
}

// The moments at the section: M_y = M_Ed + V_z·úx - N·úz, M_z = M_z,Ed + V_y·úx.
void Print_Section_Moments(const Notch_Work &w, const Notch_Section &ns, double dx, double M_y, double M_z)
{
    FILE *out = w.out;
    const char *p = doc_message_prefix, *X = doc_multiply_sign;
    const int num = w.num;
    Doc_Add_Space(0.3);
    // The line for M_z below is tied to this condition as well: without a noticeable M_y neither
    // moment is printed.
    if (!(std::fabs(Unit_Nmm_To_kNm(M_y)) > 0.001 && w.h.checks_active)) return;
    Doc_Printf(out, "%s", p);
    if (w.biax)
        Doc_Printf(out, "%sM╬\\y,Ed╬r = M╬\\%dy,Ed╬r + V╬\\%dz,Ed╬r%sú╬\\x╬r", p, num, num, X);
    else
        Doc_Printf(out, "%sM╬\\Ed╬r = M╬\\%d,Ed╬r + V╬\\%d,Ed╬r%sú╬\\x╬r", p, num, num, X);
    if (std::fabs(Unit_N_To_kN(w.N)) > 0.001)
        Doc_Printf(out, " - N╬\\%d,Ed╬r%sú╬\\z╬r = %.2lf kNm,  úx = %.1lf mm,  úz = %.1lf mm", num, X,
                   Unit_Nmm_To_kNm(M_y), dx, ns.dz);
    else
        Doc_Printf(out, " = %.2lf kNm,  úx = %.1lf mm", Unit_Nmm_To_kNm(M_y), dx);
    Doc_Printf(out, "\n");
    if (w.biax)
        Doc_Printf(out, "%sM╬\\z,Ed╬r = M╬\\%dz,Ed╬r + V╬\\%dy,Ed╬r%sú╬\\x╬r = %.2lf kNm\n", p, num, num, X,
                   Unit_Nmm_To_kNm(M_z));
}

// The elastic check of the section and its utilisations; 1 when it cannot be
// verified.
[[nodiscard]] int Elastic_Check(const Notch_Work &w, Notch_Section &ns, const Xsect_Forces_Rec &forces)
{
    Hinge_Rec &h = w.h;
    Hinge_Result_Tab *entry = w.entry;
    const int sd = w.sd;
    double U = 0, U_sig = 0, U_ct = 0;
    // The c/t utilisation is requested for the full section only; for notched sections a null
    // pointer is passed and u_ct stays as it is.
    const unsigned f = Xsect_Check_Elastic(
        &ns.x, h.geom.gamma.gamma_M0, 0, 0, h.checks_active, h.notch_plastic, forces, &U, &U_sig,
        ns.index == 2 ? &U_ct : nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, w.out, w.detail);
    if (!(f & XSECT_CHECK_DONE)) {
        if (w.out)
            Doc_Printf(w.out, "%s%s %s\n", doc_message_prefix,
                       (f & XSECT_CHECK_GRADE_UNUSABLE)
                           ? "Für diese Stahlgüte kann der Nachweis nicht geführt werden"
                           : "Der Nachweis kann nicht geführt werden",
                       Nachweis_Mark_Red(w.out));
        entry->u_sigma[sd] = -1.0;
        return 1;
    }
    if ((f & XSECT_CHECK_NOT_VERIFIABLE) || (h.notch_plastic && !(f & XSECT_CHECK_RESULT))) return 1;
    Raise(entry->u_sigma[sd], U);
    if (ns.index == 2) Raise(entry->u_ct[sd], U_ct);
    // Looks at the stored values of the side, not just at those of this section.
    return (entry->u_sigma[sd] < -0.001 || entry->u_ct[sd] < -0.001) ? 1 : 0;
}

// One section of the side: its net web, the forces at its place and the
// check; 1 when it cannot be verified.
[[nodiscard]] int Check_Section(const Notch_Work &w, Notch_Section &ns)
{
    const Hinge_Geom_Rec &g = w.h.geom;
    const Hinge_Side_Rec &s = w.s;
    FILE *out = w.out;
    // Must come before Net_Web: reinforcement is recognised by a web thicker than that of the
    // beam, and the hole deduction would hide it.
    if (w.detail > 1 && out && ns.x.t_w > s.nt_section.t_w + 1e-9)
        Doc_Printf(out, "%sStegverstärkung durch angeschweißte Winkelschenkel t╬\\1╬r = %.1lf mm\n",
                   doc_message_prefix, ns.x.t_w);
    // The lever arm counts from the axis of the main beam's web: a notch of 80, a web of 8 and a
    // gap of 10 give 80 + 4 + 10 = 94 mm.
    const double dx = ns.dx_n + g.ht_section.t_w / 2 + s.gap_s;
    double tw_net = ns.x.t_w;
    if (w.holes && !Net_Web(w, ns, &tw_net)) return 1;
    // With V_z = 50 kN, dx = 94, N = 10 kN, dz = 20 and no moment at the connection: 4.7 - 0.2 =
    // 4.5 kNm.
    const double M_y = w.My0 + w.Vz * dx - w.N * ns.dz;
    const double M_z = w.Mz0 + w.Vy * dx;
    double n_k = Unit_N_To_kN(w.N), vz = Unit_N_To_kN(w.Vz), vy = Unit_N_To_kN(w.Vy);
    double my = Unit_Nmm_To_kNm(M_y), mz = Unit_Nmm_To_kNm(M_z);
    if (std::fabs(n_k) <= 0.001 && std::fabs(vz) <= 0.001 && std::fabs(vy) <= 0.001 &&
        std::fabs(my) <= 0.001 && std::fabs(mz) <= 0.001)
        return 0;
    Print_Section_Heading(w, ns, dx, tw_net);
    if (w.sketch && out) Draw_Section_Sketch(out, ns);
    if (ns.mirrored) {
        vz = -vz, my = -my, vy = -vy, mz = -mz;
        if (out && w.detail > 1 &&
            (std::fabs(vz) > 0.001 || std::fabs(my) > 0.001 || std::fabs(vy) > 0.001 ||
             std::fabs(mz) > 0.001))
            Doc_Printf(out, "%sProfilquerschnitt an der y-Achse gespiegelt  ê\n", doc_message_prefix);
    }
    if (out && w.detail > 1) Print_Section_Moments(w, ns, dx, M_y, M_z);
    // The check takes the forces in N and Nmm, in the frame of the (mirrored) section.
    const double sign = ns.mirrored ? -1.0 : 1.0;
    // N keeps its sign under the mirroring, while moments and shear forces change theirs: 4.5 kNm
    // reaches the check of a mirrored section as -4.5 kNm.
    const int result = Elastic_Check(
        w, ns, {.N = w.N, .M_y = sign * M_y, .M_z = sign * M_z, .V_y = sign * w.Vy, .V_z = sign * w.Vz});
    if (out && w.detail > 0) Doc_Add_Space(0.3);
    return result;
}

// The sections of side sd in their order; 1 when one cannot be verified.
[[nodiscard]] int Check_Side(Hinge_Rec &h, Hinge_Result_Tab *entry, int sd, FILE *out, int detail, int sketch,
                             bool biax)
{
    const Hinge_Geom_Rec &g = h.geom;
    const Hinge_Side_Rec &s = g.side[sd];
    // The initialiser is positional. The five forces at its end are all doubles, so a swapped pair
    // would compile without complaint; keep the order of Notch_Work's fields.
    Notch_Work w{h,
                 s,
                 entry,
                 out,
                 detail,
                 sketch,
                 sd,
                 sd == HINGE_RIGHT ? 1 : 2,
                 biax,
                 false,
                 entry->n_ed[sd],
                 entry->m_ed[sd],
                 entry->vz_ed[sd],
                 entry->mz_ed[sd],
                 entry->vy_ed[sd]};
    if (std::fabs(w.N) <= 0.001 && std::fabs(w.My0) <= 0.001 && std::fabs(w.Vz) <= 0.001 &&
        std::fabs(w.Mz0) <= 0.001 && std::fabs(w.Vy) <= 0.001)
        return 0;
    const bool bolted = g.conn_type == HINGE_TYPE_ANGLES_BOLTED || g.conn_type == HINGE_TYPE_FIN_PLATE;
    // Holes are deducted only if the connection itself has a positive N or a moment. The moment
    // that V_z builds up along dx does not count, so pure shear keeps the gross web.
    w.holes = bolted && (w.N > 0.001 || std::fabs(w.My0) > 0.001);
    if (out && g.side[0].present && g.side[1].present) {
        Doc_Printf(out, "%s", doc_message_prefix);
        if (detail > 1) {
            Doc_Printf(out, "╬H╬_Träger %s:\n", sd == HINGE_LEFT ? "links" : "rechts");
            Doc_Add_Space(0.3);
        } else {
            Doc_Printf(out, "╬_Träger %s:\n", sd == HINGE_LEFT ? "links" : "rechts");
        }
    }
    Notch_Section secs[3];
    const int count = Build_Sections(h, s, secs);
    int result = 0;
    // The loop goes on after a failure, so that the report and the utilisations cover the
    // remaining sections too.
    for (int i = 0; i < count; ++i)
        if (Check_Section(w, secs[i])) result = 1;
    return result;
}

} // namespace

int Hinge_Check_Notch_Section(Hinge_Result_Tab *entry, FILE *out, int detail, int sketch)
{
    Hinge_Rec &h = hinge_work_rec;
    Hinge_Geom_Rec &g = h.geom;
    bool any_notch = false;
    for (const Hinge_Side_Rec &s : g.side)
        if (s.present && (s.nt_web_flag_a || s.nt_web_flag_b)) any_notch = true;
    // Without a notch there is still the full section to check, unless the check is limited to the
    // notch region.
    if (!any_notch && h.notch_region_only) return 0;
    if (detail <= 0) sketch = 0;
    if (sketch && out) Form_Init_Plot_Pens();
    if (out) {
        const double tab = 8.0;
        Doc_Set_Tabs(2, nullptr, &tab, 1);
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 3.0);
        Oli_Printf_Heading(out, report_heading_level, "%s",
                           h.checks_active ? "Querschnittsnachweis des Nebenträgers"
                                           : "Querschnittstragfähigkeit");
        Doc_Add_Space(0.3);
    }
    // Only selects the wording of the moment lines; M_z and V_y enter the check regardless.
    const bool biax = h.shear_y != 0;
    int result = 0;
    for (int sd : {HINGE_LEFT, HINGE_RIGHT})
        if (g.side[sd].present && Check_Side(h, entry, sd, out, detail, sketch, biax)) result = 1;
    if (out && detail == 0) Doc_Add_Space(0.3);
    return result;
}
