// Verification of the bolted cover-plate splice of spliced flat bars.
#include "stahl_ec3/anschluss/laschnchw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp12.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

constexpr int WEB_GROUP = 1;
// The bolt pattern of one beam is bounded by the tables of the bolt forces.
constexpr int MAX_WEB_BOLTS = 50;

const Splice_Bolt_Pattern_Rec &Pattern(const Splice_Plate_Group_Rec &g, int side)
{
    return side == 0 ? g.bolts_left : g.bolts_right;
}

// A utilisation of a loaded part: force over resistance, rounded; a
// resistance that is not positive gives the failure marker.
double Ratio(double e, double r)
{
    if (!(r > 0.001)) return -1.0;
    return Nachweis_Round_U(e / r);
}

// The fold of the splice: a failed value (below -0.1) replaces and stays,
// otherwise the larger one.
void Raise(double &field, double u)
{
    if (field < -0.1) return;
    if (u < -0.1 || !std::isfinite(u) || u > field) field = u;
}

// Depth of the upper edge of the web plates below the beam's top edge.
double Plate_Top_In_Beam(const Joint_Geom_Rec &g, int side)
{
    const Xsect_Rec &s = g.side[side].section;
    const double b_p = g.plate_group[WEB_GROUP].outer_plate.b;
    const double e = g.splice_plate_offset - b_p / 2 + s.z_s;
    return side == 0 ? e : e - g.splice_axis_offset;
}

void Print_Check(FILE *out, const char *e_name, const char *r_name, double e, double r, double &field)
{
    const double u = Ratio(e, r);
    if (out) {
        Doc_Printf(out, "%sNachweis: ", doc_message_prefix);
        if (u < -0.1)
            Doc_Print_Calc_Error(out, Util_Format_Static("%s = 0", r_name));
        else
            Nachweis_Print_Check(out, {"╬t", e_name, "%.2lf kN", 0.001, r_name, "%.2lf kN", 0.001, "U"}, e,
                                 r);
    }
    Raise(field, u);
}

struct Beam_Forces {
    double N, M, V;
};

// The web plates and the bar as plates through basic component 9, in
// tension or compression and in shear. With plates 1 the resistance of one
// plate is doubled (two plates, half of the force each).
int Plate_Checks(const Joint_Rec &j, const Xsect_Rec &bar, const Splice_Bolt_Pattern_Rec &pat, int plates,
                 const Beam_Forces &f, FILE *out, int D, double &field)
{
    const Plate_Rec &p = j.geom.plate_group[WEB_GROUP].outer_plate;
    Comp9_Rec c{};
    Comp9_Init(&c);
    c.normed = 0;
    c.gamma_M0 = j.gamma.gamma_M0;
    c.gamma_M2 = j.gamma.gamma_M2;
    const double d0 = Bolt_Get_Hole_Diameter(&pat.bolt);
    if (plates) {
        Matl_Copy(&p.material, &c.material);
        c.thickness = p.t;
        c.width = p.b;
    } else {
        Matl_Copy(&bar.matl, &c.material);
        c.thickness = bar.t_w;
        c.width = bar.h;
    }
    c.length = 2 * c.width;
    c.tension = f.N > 0.001;
    c.compression = f.N < -0.001;
    c.shear = std::fabs(f.V) > 0.001;
    c.section_class = 1;
    // Both the plates and the bar are checked on their net width as well
    // (0.9 A_net f_u / gamma_M2 beside A f_y / gamma_M0).
    if (c.tension) c.net_width = c.width - pat.per_row * d0;
    if (out) {
        Doc_Printf(out, "%s╬_%s%s%s\n", doc_message_prefix,
                   c.tension       ? "Zug"
                   : c.compression ? "Druck"
                                   : "",
                   (c.tension || c.compression) && c.shear ? " und " : "", c.shear ? "Schub" : "");
    }
    if (Comp9_Check(&c, out, j.out_opts.extra_info, 0) != 0) {
        Doc_Print_Data_Check_Error(out, "");
        return 1;
    }
    if (Comp9_Calc(&c, D >= 1 ? out : nullptr, D >= 2 ? 1 : 0) != 0) return 1;
    const double n = plates ? 2.0 : 1.0;
    if (c.tension) Print_Check(out, "F╬\\Ed╬r", "F╬\\t,Rd╬r", f.N, n * c.N_t_Rd, field);
    if (c.compression) Print_Check(out, "F╬\\Ed╬r", "F╬\\c,Rd╬r", -f.N, n * c.N_c_Rd, field);
    if (c.shear) Print_Check(out, "V╬\\Ed╬r", "V╬\\Rd╬r", std::fabs(f.V), n * c.V_Rd, field);
    return 0;
}

// The web bolts of beam `side`: forces, double shear, bearing in the two
// directions and the plastic shear over the plate height. 1 when a check
// could not be carried out.
int Bolt_Checks(const Joint_Rec &j, int side, const Beam_Forces &f, double M_star, FILE *out, int D,
                Splice_Part_Result_Rec &web)
{
    const Joint_Geom_Rec &g = j.geom;
    const Splice_Plate_Group_Rec &grp = g.plate_group[WEB_GROUP];
    const Splice_Bolt_Pattern_Rec &pat = Pattern(grp, side);
    const Xsect_Rec &bar = g.side[side].section;
    const Plate_Rec &plate = grp.outer_plate;
    const int n = pat.rows * pat.per_row;
    if (n < 1 || n > MAX_WEB_BOLTS) {
        Doc_Print_Calc_Error(out, Util_Format_Static("%d Schrauben je Träger (1 bis %d)", n, MAX_WEB_BOLTS));
        return 1;
    }
    const bool report = j.report_pass != 0;
    if (out) Doc_Printf(out, "%s╬HSchrauben\n", doc_message_prefix);

    // Bolt positions: x along the beam from the joint axis, z down from the
    // plates' upper edge; row 0 is the row nearest the joint.
    const double s = side == 1 ? -1.0 : 1.0;
    std::vector<double> x(n), z(n), F(n), Ty(n), Tz(n);
    for (int i = 0; i < pat.rows; i++)
        for (int k = 0; k < pat.per_row; k++) {
            x[i * pat.per_row + k] = s * (grp.w1 / 2 + i * pat.p1);
            z[i * pat.per_row + k] = pat.e2 + k * pat.p2;
        }
    const double z_ref = plate.b / 2 - g.splice_plate_offset;
    for (int b = 0; b < n; b++)
        F[b] = Xsect_Calc_Bolt_Group_Forces(n, x.data(), z.data(), nullptr, -s * f.N, s * f.V, s * M_star,
                                            0.0, z_ref, b, 0, &Ty[b], &Tz[b], nullptr, nullptr, 0);
    int governing = 0;
    for (int b = 1; b < n; b++)
        if (F[b] > F[governing]) governing = b;

    // Double shear, one bolt; the joint length lets EN 1993-1-8 3.8 reduce it.
    Comp11_Rec c11{};
    Comp11_Init(&c11);
    c11.normed = 0;
    c11.gamma_M2 = j.gamma.gamma_M2;
    c11.gamma_M3 = j.gamma.gamma_M3;
    c11.shear_options = pat.thread_in_shear_plane == 1 ? COMP11_THREAD_IN_SHEAR_PLANE : 0;
    Bolt_Copy(&pat.bolt, &c11.bolt);
    c11.shear_planes = 2;
    c11.bolt_count = 1;
    c11.joint_length = (plate.l - g.splice_gap) / 2 - pat.e1 - pat.e11;
    double packing = 0.0;
    if (side == 1 && grp.step_outer_face > 0.001) packing = grp.step_outer_face;
    if (side == 0 && grp.step_outer_face < -0.001) packing = -grp.step_outer_face;
    c11.packing_thickness = packing;
    if (out) Doc_Printf(out, "%s╬_Abscheren\n", doc_message_prefix);
    if (Comp11_Check(&c11, out, j.out_opts.extra_info, 0) != 0) {
        Doc_Print_Data_Check_Error(out, "");
        return 1;
    }
    if (Comp11_Calc(&c11, D >= 1 ? out : nullptr, D >= 2 ? 1 : 0) != 0) return 1;
    // The long-joint reduction can govern: the standard report names it too.
    if (D == 1) (void)Bolt_Calc_Long_Joint_Factor(c11.joint_length, c11.bolt.d, out, 2);
    if (report) Print_Check(out, "F╬\\Ed╬r", "F╬\\v,Rd╬r", F[governing], c11.F_v_Rd, web.u_bolt_shear);

    // Bearing per bolt and direction: the bar once, the plates twice. The
    // end distance of the bar lies at the row nearest the joint, that of
    // the plates at their outer end; the bar's edge distances across are
    // measured from its own edges.
    if (out) Doc_Printf(out, "%s╬_Lochleibung╬r (getrennt nach den Richtungen)\n", doc_message_prefix);
    const double top = Plate_Top_In_Beam(g, side);
    const double e22 = pat.e22;
    bool failed = false;
    double u_bearing = 0.0;
    for (int i = 0; i < pat.rows; i++)
        for (int k = 0; k < pat.per_row; k++) {
            const int b = i * pat.per_row + k;
            const double bar_e2 = std::min(top + z[b], bar.h - top - z[b]);
            const bool first_k = k == 0, last_k = k == pat.per_row - 1;
            double plate_e2 = 0.0;
            if (first_k) plate_e2 = pat.e2;
            if (last_k) plate_e2 = first_k ? std::min(pat.e2, e22) : e22;
            struct Ply {
                int plate;
                double e1, e2, p1, p2;
            };
            const double p1 = pat.rows > 1 ? pat.p1 : 0.0, p2 = pat.per_row > 1 ? pat.p2 : 0.0;
            const double bar_e1 = i == 0 ? pat.e11 : 0.0, plate_e1 = i == pat.rows - 1 ? pat.e1 : 0.0;
            const double bar_e2_here = (first_k || last_k) ? bar_e2 : 0.0;
            const Ply plies[4] = {{0, bar_e1, bar_e2_here, p1, p2},
                                  {0, bar_e2_here, bar_e1, p2, p1},
                                  {1, plate_e1, plate_e2, p1, p2},
                                  {1, plate_e2, plate_e1, p2, p1}};
            double F_b[2] = {0.0, 0.0}; // horizontal, vertical
            for (int q = 0; q < 4; q++) {
                const Ply &ply = plies[q];
                Comp12_Rec c12{};
                Comp12_Init(&c12);
                c12.normed = 0;
                c12.gamma_M2 = j.gamma.gamma_M2;
                Bolt_Copy(&pat.bolt, &c12.bolt);
                c12.packing_thickness = packing;
                Plate_Init(&c12.plate);
                if (ply.plate) {
                    Plate_Copy(&plate, &c12.plate);
                } else {
                    c12.plate.t = bar.t_w;
                    c12.plate.b = bar.h;
                    c12.plate.l = plate.l;
                    Matl_Copy(&bar.matl, &c12.plate.material);
                }
                c12.bolts_per_row_1 = c12.bolts_per_row_2 = 1;
                c12.e1 = ply.e1;
                c12.e2 = ply.e2;
                c12.p1 = ply.p1;
                c12.p2 = ply.p2;
                c12.shear_planes = 2;
                c12.single_row_single_shear = 0;
                const bool printed = b == governing && D >= 1;
                if (Comp12_Check(&c12, printed ? out : nullptr, j.out_opts.extra_info, 0) != 0 ||
                    Comp12_Calc(&c12, printed ? out : nullptr, 0) != 0) {
                    failed = true;
                    continue;
                }
                const double r = ply.plate ? 2 * c12.F_b_Rd : c12.F_b_Rd;
                double &kept = F_b[q % 2];
                if (r > 0.001 && (kept <= 0.0 || r < kept)) kept = r;
            }
            if (!report) continue;
            if (std::fabs(Ty[b]) > 0.001) Raise(u_bearing, Ratio(std::fabs(Ty[b]), F_b[0]));
            if (std::fabs(Tz[b]) > 0.001) Raise(u_bearing, Ratio(std::fabs(Tz[b]), F_b[1]));
            if (out && b == governing) {
                Doc_Printf(out,
                           "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = %.2lf kN,  min "
                           "F╬\\b,v,Rd╬r = %.2lf kN\n",
                           doc_message_prefix, F_b[0] * 0.001, F_b[1] * 0.001);
                double unused = 0.0;
                if (std::fabs(Ty[b]) > 0.001)
                    Print_Check(out, "F╬\\Ed╬r", "F╬\\b,Rd╬r", std::fabs(Ty[b]), F_b[0], unused);
                if (std::fabs(Tz[b]) > 0.001)
                    Print_Check(out, "F╬\\Ed╬r", "F╬\\b,Rd╬r", std::fabs(Tz[b]), F_b[1], unused);
            }
        }
    if (report) Raise(web.u_bolt_bearing, u_bearing);
    if (u_bearing < -0.1) failed = true;

    // Plastic shear over the plate height in the middle of the bolt pattern
    // (EN 1993-1-1 6.2.6, gross section).
    if (pat.rows > 1) {
        double sum = 0.0;
        for (int b = 0; b < n; b++) sum += std::hypot(Ty[b], Tz[b]);
        const double V_Ed = sum / 2;
        if (out)
            Doc_Printf(out,
                       "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n%smax V╬\\Ed╬r ¸ "
                       "▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n",
                       doc_message_prefix, doc_message_prefix, V_Ed * 0.001);
        FILE *o = D >= 1 ? out : nullptr;
        const double V_bar = Plate_Calc_Shear_Resistance(bar.matl.f_y, bar.matl.f_u, bar.t_w, plate.b,
                                                         plate.b, j.gamma.gamma_M0, 0.0, o, D, "V╬\\pl,Rd╬r");
        const double V_plate =
            Plate_Calc_Shear_Resistance(plate.material.f_y, plate.material.f_u, plate.t, plate.b, plate.b,
                                        j.gamma.gamma_M0, 0.0, o, D, "V╬\\pl,Rd╬r");
        const double V_Rd = std::min(V_bar, 2 * V_plate);
        if (out)
            Doc_Printf(out,
                       "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf kN\n",
                       doc_message_prefix, V_bar * 0.001, doc_multiply_sign, V_plate * 0.001, V_Rd * 0.001);
        if (report) Print_Check(out, "max V╬\\Ed╬r", "min V╬\\Rd╬r", V_Ed, V_Rd, web.u_bolt_shear);
    }
    if (web.u_bolt_shear < -0.1) failed = true;
    return failed ? 1 : 0;
}

// Steps of one beam; 1 when the beam failed.
int Verify_Beam(Joint_Rec &j, int side, Joint_Result_Rec &r, FILE *out, int D)
{
    Joint_Geom_Rec &g = j.geom;
    const Joint_Result_Side_Rec &forces = r.sides[side == 1 ? 0 : 1];
    Joint_Result_Side_Rec &res = r.sides[side];
    Beam_Forces f{-forces.n_d, -forces.m_d, forces.v_d};
    if (std::fabs(f.N) * 0.001 < 0.01) f.N = 0.0;
    if (std::fabs(f.M) * 1e-6 < 0.01) f.M = 0.0;
    if (std::fabs(f.V) * 0.001 < 0.01) f.V = 0.0;
    if (out) Doc_Printf(out, "%s╬_Träger %s\n", doc_message_prefix, side == 1 ? "rechts" : "links");

    Splice_Cut_Stress_Rec cut{};
    if (Splice_Calc_Cut_Stresses(&g, side, &cut, f.N, f.M, 0, out, D, j.out_opts.intermediate) != 0) {
        Doc_Printf(out, "%sQuerschnittsspannungen nicht ermittelbar %s\n", doc_message_prefix,
                   Doc_Get_Mark_Red());
        return 1;
    }
    // The whole force of a flat bar goes to the web part.
    Splice_Part_Result_Rec &web = res.web;
    web.normal_force = f.N;
    web.moment = f.M + f.N * g.splice_plate_offset;
    web.shear_force = f.V;
    const Splice_Plate_Group_Rec &grp = g.plate_group[WEB_GROUP];
    if (!grp.has_outer_plates || (std::fabs(web.normal_force) < 0.001 && std::fabs(web.moment) < 0.001 &&
                                  std::fabs(web.shear_force) < 0.001))
        return 0;
    const Xsect_Rec &bar = g.side[side].section;
    const Splice_Bolt_Pattern_Rec &pat = Pattern(grp, side);
    const Beam_Forces wf{web.normal_force, web.moment, web.shear_force};
    if (out) {
        Doc_Printf(out, "%sSchnittgrößen im Träger:", doc_message_prefix);
        if (std::fabs(wf.N) > 0.001) Doc_Printf(out, " N = N╬\\w╬r = %.2lf kN", wf.N * 0.001);
        if (std::fabs(wf.M) > 0.001) Doc_Printf(out, ", M = M╬\\y,w╬r = %.2lf kNm", wf.M * 1e-6);
        if (std::fabs(wf.V) > 0.001) Doc_Printf(out, ", V = V╬\\z,w╬r = %.2lf kN", wf.V * 0.001);
        Doc_Printf(out, "\n%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n", doc_message_prefix, 50.0);
    }
    const double b_p = grp.outer_plate.b;
    const bool bending =
        std::fabs(wf.M) > 0.001 && (std::fabs(wf.N) < 0.001 || std::fabs(wf.M / wf.N) > 0.1 * b_p);
    int failed = 0;
    double M_star = wf.M;
    if (bending || std::fabs(wf.N) > 0.001) {
        // The bar's stresses at its cut section with the holes.
        const double sigma_Rd = bar.matl.f_y / j.gamma.gamma_M0;
        const double tau_Rd = sigma_Rd / std::sqrt(3.0);
        const double sigma = std::fabs(cut.sigma_web);
        const double tau = bar.A_vz > 0.001 ? std::fabs(wf.V) / bar.A_vz : 0.0;
        const double sigma_v = tau > 0.001 && sigma > 0.001 ? std::sqrt(3 * tau * tau + sigma * sigma) : 0.0;
        web.u_sigma = sigma / sigma_Rd;
        web.u_tau = tau / tau_Rd;
        web.u_sigma_v = sigma_v / sigma_Rd;
        web.u_stresses = Nachweis_Round_U(std::max({web.u_sigma, web.u_tau, web.u_sigma_v}));
        if (!(sigma_Rd > 0.001 && std::isfinite(sigma_Rd))) {
            // A partial factor or strength of 0 leaves no resistance: the beam fails.
            Doc_Print_Calc_Error(out, "╠╬\\Rd╬r");
            return 1;
        }
        if (out) {
            Doc_Printf(out, "%s╬HTräger╬r\n%sNachweis: ", doc_message_prefix, doc_message_prefix);
            Nachweis_Print_Check(
                out, {"╬t", "╠╬\\x╬r", "%.2lf N/mm²", 1.0, "╠╬\\Rd╬r", "%.2lf N/mm²", 1.0, "U╬\\╠x╬r"}, sigma,
                sigma_Rd);
            if (web.u_tau > 0.001)
                Nachweis_Print_Check(
                    out, {"╬t", "Í", "%.2lf N/mm²", 1.0, "Í╬\\Rd╬r", "%.2lf N/mm²", 1.0, "U╬\\Í╬r"}, tau,
                    tau_Rd);
            if (web.u_sigma_v > 0.001)
                Nachweis_Print_Check(
                    out, {"╬t", "╠╬\\v╬r", "%.2lf N/mm²", 1.0, "╠╬\\Rd╬r", "%.2lf N/mm²", 1.0, "U"}, sigma_v,
                    sigma_Rd);
        }
    }
    if (out) Doc_Printf(out, "%s╬HLaschen╬r\n", doc_message_prefix);
    if (bending) {
        // Web plates in bending at the crack line through the row nearest the joint.
        const double f_u = side == 1 ? g.splice_axis_offset - g.splice_plate_offset : -g.splice_plate_offset;
        M_star = wf.M + wf.N * f_u;
        const double a_r = side == 1 ? grp.w1 / 2 : -grp.w1 / 2;
        const double M_r = M_star + a_r * wf.V;
        Splice_Cut_Stress_Rec ps{};
        if (Splice_Calc_Cut_Stresses(&g, side, &ps, wf.N / 2, M_r / 2, 1, out, D, j.out_opts.intermediate) !=
            0) {
            Doc_Printf(out, "%sQuerschnittsspannungen nicht ermittelbar %s\n", doc_message_prefix,
                       Doc_Get_Mark_Red());
            return 1;
        }
        const Plate_Rec &p = grp.outer_plate;
        const double sigma_Rd = p.material.f_y / j.gamma.gamma_M0, tau_Rd = sigma_Rd / std::sqrt(3.0);
        if (!(sigma_Rd > 0.001 && std::isfinite(sigma_Rd))) {
            Doc_Print_Calc_Error(out, "╠╬\\Rd╬r");
            return 1;
        }
        const double sigma = std::fabs(ps.sigma_web), tau = std::fabs(wf.V / 2) / (p.b * p.t);
        const double sigma_v = tau > 0.001 && sigma > 0.001 ? std::sqrt(3 * tau * tau + sigma * sigma) : 0.0;
        const double u = std::max({sigma / sigma_Rd, tau / tau_Rd, sigma_v / sigma_Rd});
        Raise(web.u_outer_plates, sigma_Rd > 0.001 ? Nachweis_Round_U(u) : -1.0);
        if (out) {
            Doc_Printf(out, "%sNachweis: ", doc_message_prefix);
            Nachweis_Print_Check(out,
                                 {"╬t", "╠╬\\v╬r", "%.2lf N/mm²", 1.0, "╠╬\\Rd╬r", "%.2lf N/mm²", 1.0, "U"},
                                 std::max(sigma_v, sigma), sigma_Rd);
        }
    } else {
        if (j.report_pass && Plate_Checks(j, bar, pat, 1, wf, out, D, web.u_outer_plates) != 0) failed = 1;
        if (out) Doc_Printf(out, "%s╬HTräger╬r\n", doc_message_prefix);
        if (j.report_pass && Plate_Checks(j, bar, pat, 0, wf, out, D, web.u_outer_plates) != 0) failed = 1;
        if (web.u_outer_plates < -0.1) failed = 1;
    }
    if (Bolt_Checks(j, side, wf, M_star, out, D, web) != 0) failed = 1;
    return failed;
}

// Part maximum and side fold.
void Fold_Beam(Joint_Result_Side_Rec &res, bool failed)
{
    Splice_Part_Result_Rec &w = res.web;
    w.u_max = 0.0;
    for (double u : {w.u_outer_plates, w.u_bolt_shear, w.u_bolt_bearing, w.u_stresses}) Raise(w.u_max, u);
    res.u_splice_l = failed ? -1.0 : w.u_max;
}

} // namespace

int Splice_Calc_Cut_Stresses(const Joint_Geom_Rec *geom, int side, Splice_Cut_Stress_Rec *out, double N,
                             double M_y, int plates, FILE *stream, int detail, int print_points)
{
    if (!geom || !out || side < 0 || side > 1) return 1;
    *out = Splice_Cut_Stress_Rec{};
    if (std::fabs(N) < 0.001 && std::fabs(M_y) < 0.001) return 0;
    const Splice_Plate_Group_Rec &grp = geom->plate_group[WEB_GROUP];
    const Xsect_Rec &s = geom->side[side].section;
    double h, t, hole_top;
    if (plates) {
        h = grp.outer_plate.b;
        t = grp.outer_plate.t;
        hole_top = 0.0;
    } else {
        if (s.type != XSECT_FLAT) return 1;
        h = s.h;
        t = s.t_w;
        hole_top = Plate_Top_In_Beam(*geom, side);
    }
    if (!(h > 0.001 && t > 0.001)) return 1;
    // Net section of the bar: the rectangle less the holes of one row.
    const Splice_Bolt_Pattern_Rec &pat = Pattern(grp, side);
    const double d0 = grp.has_outer_plates ? Bolt_Get_Hole_Diameter(&pat.bolt) : 0.0;
    double A = h * t, S = A * h / 2, I0 = t * h * h * h / 3;
    for (int k = 0; grp.has_outer_plates && k < pat.per_row; k++) {
        const double zc = hole_top + pat.e2 + k * pat.p2;
        const double a = d0 * t;
        A -= a;
        S -= a * zc;
        I0 -= a * (zc * zc + d0 * d0 / 12);
    }
    if (!(A > 0.001)) return 1;
    const double z_n = S / A, I = I0 - A * z_n * z_n;
    if (!(I > 0.001)) return 1;
    // The force acts at the gross centroid.
    const double M_n = M_y + N * (h / 2 - z_n);
    const double sigma_top = N / A + M_n * (0.0 - z_n) / I, sigma_bottom = N / A + M_n * (h - z_n) / I;
    out->sigma_web = std::fabs(sigma_bottom) > std::fabs(sigma_top) ? sigma_bottom : sigma_top;
    if (stream && detail >= 1 && print_points) {
        Doc_Printf(stream, "%sNettoquerschnitt: A╬\\net╬r = %.2lf cm²,  I╬\\net╬r = %.2lf cm╬/4╬r\n",
                   doc_message_prefix, A * 0.01, I * 1e-4);
        Doc_Printf(stream, "%sPkt.  1: ╬ty = 0.0 mm  ╬tz = 0.0 mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n",
                   doc_message_prefix, sigma_top);
        Doc_Printf(stream, "%sPkt.  2: ╬ty = 0.0 mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n",
                   doc_message_prefix, h, sigma_bottom);
    }
    return 0;
}

int Splice_Verify(Joint_Rec *joint, int case_index, Joint_Result_Rec *result, FILE *stream, int)
{
    if (!joint || !result) return 1;
    Joint_Geom_Rec &g = joint->geom;
    const int D = std::min(joint->out_opts.results, 2);
    const char *P = doc_message_prefix;
    const Splice_Plate_Group_Rec *grp = g.plate_group;
    if (!grp[0].has_outer_plates && !grp[1].has_outer_plates && !grp[2].has_outer_plates) {
        Doc_Printf(stream, "%skeine Laschen vorhanden  ê  kein Nachweis %s\n", P, Doc_Get_Mark_Red());
        return 1;
    }
    if (g.side[0].section.type != XSECT_FLAT || g.side[1].section.type != XSECT_FLAT ||
        grp[0].has_outer_plates || grp[2].has_outer_plates) {
        // Spliced profiles and flange cover plates are not built in.
        Doc_Print_Calc_Error(stream, "Laschenstoß nur für Flachstähle mit Steglaschen");
        result->sides[0].u_splice_l = result->sides[1].u_splice_l = -1.0;
        result->u_case = -1.0;
        return 1;
    }
    bool single = false;
    if (std::fabs(g.splice_axis_offset) > 0.001) {
        if (stream && D >= 1)
            Doc_Printf(
                stream,
                "%sVersatzmoment úM╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf kNm mit úz╬\\s╬r = %.1lf mm\n"
                "%sDie Laschen werden für die Schnittgrößen in den Trägern links und rechts bemessen %s\n",
                P, doc_multiply_sign, (result->sides[0].m_d - result->sides[1].m_d) * 1e-6,
                g.splice_axis_offset, P, Doc_Get_Mark_Violet());
    } else if (Xsect_Equal(&g.side[0].section, &g.side[1].section) &&
               Splice_Compare_Bolt_Pattern(&grp[0].bolts_left, &grp[0].bolts_right) &&
               Splice_Compare_Bolt_Pattern(&grp[1].bolts_left, &grp[1].bolts_right) &&
               Splice_Compare_Bolt_Pattern(&grp[2].bolts_left, &grp[2].bolts_right)) {
        if (stream && D >= 1) Doc_Printf(stream, "%sEs wird nur eine Trägerseite betrachtet.\n", P);
        single = true;
    }
    int failed_any = 0;
    int skipped = -1;
    for (int side : {1, 0}) {
        const Joint_Result_Side_Rec &fb = result->sides[side == 1 ? 0 : 1];
        const double MV = fb.m_d * fb.v_d;
        if (single && side == 1 && MV > 0) {
            skipped = 1;
            continue;
        }
        if (single && side == 0 && MV < 0) {
            skipped = 0;
            break;
        }
        const int failed = Verify_Beam(*joint, side, *result, stream, D);
        Joint_Result_Side_Rec &res = result->sides[side];
        Fold_Beam(res, failed != 0);
        if (failed) failed_any = 1;
        if (res.u_splice_l < -0.1)
            result->u_case = -1.0;
        else if (result->u_case > -0.1)
            result->u_case = std::max(result->u_case, res.u_splice_l);
        if (stream) {
            const double u = res.u_splice_l;
            Doc_Add_Space(0.3);
            if (failed || u < -0.1) {
                Doc_Print_Calc_Error(stream, "");
            } else {
                Doc_Printf(stream, "%s╬HNachweisergebnis╬r  Maximale Ausnutzung:  max U╬\\%s╬r = ", P,
                           side == 1 ? "rechts" : "links");
                Nachweis_Print_U(stream, u);
                Doc_Printf(stream, "\n");
            }
        }
    }
    if (stream && case_index >= 0 && !single && result->u_case > 0.001) {
        Doc_Printf(stream, "%s╬HNachweisergebnis gesamt╬r  Maximale Ausnutzung:  max U╬\\Lf%d╬r = ", P,
                   case_index + 1);
        Nachweis_Print_U(stream, result->u_case);
        Doc_Printf(stream, "\n");
    }
    // A beam left out as the mirror of the other carries the same values.
    if (skipped >= 0) {
        result->sides[skipped].web = result->sides[1 - skipped].web;
        result->sides[skipped].u_splice_l = result->sides[1 - skipped].u_splice_l;
    }
    return failed_any;
}
