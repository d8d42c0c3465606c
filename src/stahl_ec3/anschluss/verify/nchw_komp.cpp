// Component-method verification of one joint side for one load case.
#include "stahl_ec3/anschluss/verify/nchw_komp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/buckling/beulnchw.h"
#include "stahl_ec3/anschluss/buckling/beulschub.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/verify/nchw_steifen.h"
#include "stahl_ec3/anschluss/verify/nchw_teilschnitt.h"
#include "stahl_ec3/anschluss/verify/nchw_umlenk.h"
#include "stahl_ec3/anschluss/verify/nchw_zwischenblech.h"
#include "stahl_ec3/oliprops.h"

namespace {

// Whether the moment resistance left the bending part in for a flange load
// of kind 1 or 2; until it tells, the moment about the member axis is
// verified (the bending part is never dropped on a guess).
int Moment_Flag(int) { return 1; }

// ---------------------------------------------------------------------------

// The common rule of a ratio: 0 without a resistance, 0 below 0.001, else
// rounded as every check rounds it. A value that is not a number stays one.
double Ratio(double e, double r)
{
    // A missing resistance gives 0 and not a failure: 5000 N against 0 returns 0. Callers that
    // must fail in that case have to test the resistance themselves. NaN passes both comparisons,
    // since each is false for it, and so reaches the caller.
    if (r <= 0.001) return 0.0;
    const double u = e / r;
    if (u < 0.001) return 0.0;
    return Nachweis_Round_U(u);
}

// A ratio is stored only when it has a value (a failed one always).
bool Has_Value(double u) { return u > 0.001 || Nachweis_U_Failed(u); }

// The limit itself is kept: with 0.01, a force of 0.009 N becomes 0 and 0.01 N stays. NaN is
// returned unchanged because the comparison is false.
double Zero_Small(double x, double limit) { return std::fabs(x) < limit ? 0.0 : x; }

void Space(FILE *stream)
{
    if (stream) Doc_Add_Space(0.3);
}

// "<prefix><text> = " and the end of the check line of the kit.
void Print_Verdict(FILE *stream, const char *text, double u)
{
    // The text is handed over as an argument and not as the format, so a percent sign in it would
    // be printed as it stands.
    if (!stream) return;
    if (Nachweis_U_Failed(u)) {
        // No number to show: the resistance of the check is missing.
        Doc_Printf(stream, "%s%s: ", doc_message_prefix, text);
        Doc_Print_Red_Message(stream, "╬HTragfähigkeit nicht vorhanden");
        return;
    }
    Doc_Printf(stream, "%s%s = ", doc_message_prefix, text);
    Nachweis_Print_U(stream, u);
    Doc_Printf(stream, "\n");
}

// With a member the text is used as a format and needs exactly one %s for it; without a member it
// is printed literally. Callers must therefore pass a member just when the text holds the
// placeholder.
void Print_Heading_Line(FILE *stream, bool detailed, const char *text, const char *member = nullptr)
{
    if (!stream || !detailed) return;
    Doc_Printf(stream, "%s", doc_message_prefix);
    if (member)
        Doc_Printf(stream, text, member);
    else
        Doc_Printf(stream, "%s", text);
}

void Set_Tabs(const double *positions, int count) { Doc_Set_Tabs(2, nullptr, positions, count); }

// Forces are in N, moments in Nmm and lengths in mm. A positive n_d is compression, since
// Verify_Bending sets it against n_j_c_rd. Values too small to matter have already been cut to
// exactly 0, so later tests against 0.001 are clear-cut.
struct Side_Forces {
    double alpha;             // radians
    double z_bu;              // lever arm about the compression point
    double n_b, abs_n_b;      // N_b,Ed
    double m_d, abs_m_d;      // M_d
    double m_ed;              // about the compression point
    double n_d, abs_n_d, v_d; // |V_d|
    double n_fl;              // flange force (flange cleats)
    double v_cw, v_bw;        // column-web and beam-web shear
};

// Step "design forces": the forces of the side in the calculation model.
Side_Forces Design_Forces(const Joint_Rec &j, int side, const Joint_Result_Rec &r, FILE *stream, bool splice)
{
    const Joint_Result_Side_Rec &b = r.sides[side];
    const Joint_Side_Rec &s = j.geom.side[side];
    const Joint_Side_Rec *ms = b.model ? &b.model->side : &s;
    Side_Forces f{};
    // The lever arm about the compression point from the bolt rows, not the
    // approximation of the panel checks.
    joint_panel_check_active = 0;
    // Both switches are globals that have to be cleared before the lever arm is computed, and they
    // are not restored: code that runs afterwards finds them at 0.
    joint_approx_lever_arm = 0;
    f.alpha = ms->joint_incl_deg * 0.017453292519943295;
    // z_bu: the distance of the section's centroid from the centre of compression.
    (void)Joint_Calc_Lever_Arm(&j.geom, side, &b, nullptr, &f.z_bu, nullptr, 0);
    // On an inclined joint the reference point shifts along the plate thickness: with 10 degrees
    // and a 20 mm plate, z_bu drops by 0.176 * 20 = 3.5 mm. Without an inclination nothing
    // changes.
    if (s.conn_type == JOINT_CONN_END_PLATE) f.z_bu -= std::tan(f.alpha) * s.end_plate.t;
    // The joint forces are turned into the beam axis. With n_d = 100 kN, v_d = 20 kN and 10
    // degrees this gives 98.5 + 3.5 = 102.0 kN. It needs the signed shear force, whereas f.v_d
    // below holds only its size.
    f.n_b = b.n_d * std::cos(f.alpha) + b.v_d * std::sin(f.alpha);
    f.m_d = b.m_d;
    // Moving the moment to the compression point takes in the axial force. For m_d = 50 kNm and
    // z_bu = 150 mm, 100 kN of compression leaves 50 - 15 = 35 kNm, while 100 kN of tension raises
    // it to 65 kNm.
    f.m_ed = b.m_d - b.n_d * f.z_bu;
    f.n_d = b.n_d;
    f.v_d = std::fabs(b.v_d);
    f.n_fl = std::max(b.n_b_t, b.n_b_c);
    // Small values are cut only after the derived forces have been formed from the full inputs,
    // and before the absolute values are taken, so that each signed value and its absolute value
    // agree on what is 0.
    f.n_b = Zero_Small(f.n_b, 0.01);
    f.m_d = Zero_Small(f.m_d, 0.01);
    f.m_ed = Zero_Small(f.m_ed, 0.01);
    f.n_d = Zero_Small(f.n_d, 0.01);
    f.v_d = Zero_Small(f.v_d, 0.01);
    f.n_fl = Zero_Small(f.n_fl, 0.01);
    f.abs_n_b = std::fabs(f.n_b);
    f.abs_m_d = std::fabs(f.m_d);
    f.abs_n_d = std::fabs(f.n_d);
    // Switching shear off clears only the shear force of the checks; the share of v_d in n_b has
    // already been added and stays.
    if (!j.consider_shear) f.v_d = 0.0;
    if (s.conn_type != JOINT_CONN_CLEATS) f.n_fl = 0.0;
    // Otherwise v_cw keeps the 0 from the initialisation, and the column web is then neither
    // printed nor checked. The small-value cut also removes numerical residue of the shear
    // calculation.
    if (b.v_wp_rd_joint > 0.01 && !splice)
        f.v_cw = Zero_Small(std::fabs(Joint_Calc_Column_Web_Shear(&j.geom, side, &r, stream, 0)), 0.01);
    f.v_bw = Zero_Small(std::fabs(b.v_b_w), 0.01);
    return f;
}

// The derivation of the column-web shear force, or its value at level 0.
void Print_Column_Web_Shear(const Joint_Rec &j, int side, const Joint_Result_Rec &r, FILE *stream, int level,
                            double v_cw, bool splice, bool detailed)
{
    // Level 0 shows just the number that was passed in; higher levels have the derivation written
    // out from the geometry and the results. A stream is required, and both callers run only with
    // one.
    if (level == 0) {
        Doc_Printf(stream, "%sV╬\\c,w,Ed╬r = %.2lf kN\n", doc_message_prefix, Unit_N_To_kN(v_cw));
        return;
    }
    Doc_Printf(stream, "%sSchubkraft: ╬t", doc_message_prefix);
    if (!splice) Joint_Print_Column_Web_Shear(&j.geom, side, &r, stream, 1);
    Doc_Printf(stream, "\n");
    if (detailed) Doc_Printf(stream, "%s╬Sim Stützensteg\n", doc_message_prefix);
}

// Step "M-N-V interaction": prints the utilisation the resistance stored.
void Print_Interaction(const Joint_Rec &j, int side, const Joint_Result_Rec &r, FILE *stream, int level,
                       const Side_Forces &f, bool splice, bool detailed)
{
    // This only reports: the caller must have stored u_bending before, because the verdict line
    // reads it from the result block.
    const Joint_Result_Side_Rec &b = r.sides[side];
    const char *P = doc_message_prefix;
    if (detailed) {
        Doc_Printf(stream, "%sresultierende Zugkraft F╬\\t,Rd╬r = %.1lf kN  bei  h╬\\t╬r = %.1lf mm\n", P,
                   Unit_N_To_kN(b.f_t_rd), b.h_t);
        Doc_Printf(stream, "%sresultierende Druckkraft F╬\\c,Rd╬r = %.1lf kN", P, Unit_N_To_kN(b.f_c_rd));
        if (std::fabs(b.h_c) > 0.1) Doc_Printf(stream, "  bei  h╬\\c╬r = %.1lf mm", b.h_c);
        Doc_Printf(stream, "\n");
    }
    if (f.v_cw > 0.001) Print_Column_Web_Shear(j, side, r, stream, level, f.v_cw, splice, detailed);
    if (detailed) {
        Doc_Add_Space(0.3);
        Doc_Printf(stream, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n", P);
    }
    Print_Verdict(stream, "U╬\\MNV╬r", b.u_bending);
}

// The record is filled in two stages. Bending_Forces sets the forces and the limit, then
// Verify_Bending sets the two failure flags and may clear m_ed. The caller reads the flags to
// decide whether the shear checks still make sense.
struct Bending_Rec {
    double m_ed;
    double limit;
    bool axial;      // the axial force takes part
    bool kind0;      // the 5 % rule applies
    double n_pl;     // N_pl,Rd
    bool missing;    // a resistance is missing
    bool not_number; // a value of the check is not a number
};

// The moment and the axial force the check takes: with load kind 0 the
// axial force takes part above 5 % of N_pl,Rd.
Bending_Rec Bending_Forces(const Joint_Rec &j, const Joint_Result_Side_Rec &b, const Joint_Side_Rec &ms,
                           const Side_Forces &f)
{
    Bending_Rec k{};
    // For A = 5000 mm², f_y = 235 N/mm² and gamma_M0 = 1.0 this is 1175000 N, so the 5 % limit
    // below comes to 58750 N. Without an axial force it stays 0, which also suppresses the printed
    // comparison.
    k.n_pl = f.abs_n_b > 0.001 ? ms.joint_section.A * ms.joint_section.matl.f_y / j.gamma.gamma_M0 : 0.0;
    k.m_ed = f.m_ed;
    // This limit stays for load kinds 1 and 2, so there practically any axial force takes part,
    // however small it is next to N_pl,Rd.
    k.limit = 0.001;
    if (b.load_kind == 1 || b.load_kind == 2) {
        k.m_ed = Moment_Flag(b.load_kind) ? f.m_d : 0.0;
    } else {
        k.kind0 = true;
        // With the 58750 N from above, an axial force of 50000 N stays out of the sum and acts
        // through the moment about the compression point. At 60000 N the moment about the member
        // axis is used instead and the axial force is verified beside it, so it is not counted
        // twice.
        k.limit = 0.05 * k.n_pl + 0.001;
        if (f.abs_n_b > k.limit) k.m_ed = f.m_d;
    }
    // This flag steers only the printed echo of the forces; Verify_Bending makes its own
    // comparison of abs_n_b with the limit.
    k.axial = f.abs_n_d > 0.001 && f.abs_n_b > k.limit;
    return k;
}

// The axial force against 5 % of N_pl,Rd and the resistance it leads to.
void Print_Five_Percent_Rule(FILE *stream, int level, bool detailed, const Joint_Side_Rec &ms,
                             const Side_Forces &f, const Bending_Rec &k, const char *member)
{
    const char *P = doc_message_prefix;
    const double five = 0.05 * k.n_pl;
    if (!(k.kind0 && five > 0.001 && f.abs_n_b > 0.001)) return;
    // The sign of the decision Side_Bending takes: above 5 % by more than 0.001 N.
    const char *rel = Nachweis_Condition(f.abs_n_b, NACHWEIS_AT_MOST, five, NACHWEIS_TOLERANCE_FINE).relation;
    Doc_Printf(stream, "%s", P);
    if (level == 0) {
        Doc_Printf(stream, "N╬\\b,Ed╬r");
        Doc_Printf(stream, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r", Unit_N_To_kN(f.abs_n_b), rel,
                   doc_multiply_sign);
    } else {
        Doc_Printf(stream, "Normalkraft: ╬t");
        Doc_Printf(stream, "N╬\\b,Ed╬r");
        // The inclination decides only which formula is shown. The number printed after it
        // contains the inclined share in either case.
        if (std::fabs(ms.joint_incl_deg) > 0.1)
            Doc_Printf(stream, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|", doc_multiply_sign,
                       doc_multiply_sign);
        else
            Doc_Printf(stream, " = |N╬\\d╬r|");
        Doc_Printf(stream, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r", Unit_N_To_kN(f.abs_n_b), rel,
                   doc_multiply_sign);
        Doc_Printf(stream, " = %.2lf kN", Unit_N_To_kN(five));
    }
    if (f.abs_m_d > 0.001) {
        // The sign of n_b names the kind of check: above the limit it is compression, below the
        // negative limit tension, and in between bending alone, which is mentioned only from level
        // 1 on.
        if (f.n_b > k.limit)
            Doc_Printf(stream, "  ê  Biege-/Drucktragfähigkeit");
        else if (f.n_b < -k.limit)
            Doc_Printf(stream, "  ê  Biege-/Zugtragfähigkeit");
        else if (level >= 1)
            Doc_Printf(stream, "  ê  Biegetragfähigkeit");
    }
    Doc_Printf(stream, "\n");
    if (detailed) {
        Doc_Printf(stream, "%s╬Sbzgl. der %sachse", P, member);
        Doc_Printf(stream, "╬r╬t  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN",
                   doc_multiply_sign, Unit_N_To_kN(k.n_pl));
        Doc_Printf(stream, "\n");
    }
}

// The echo of the forces the check takes.
void Print_Bending_Forces(const Joint_Rec &j, int side, const Joint_Result_Rec &r, FILE *stream, int level,
                          bool detailed, const Side_Forces &f, const Bending_Rec &k, const char *member,
                          bool splice)
{
    const char *P = doc_message_prefix;
    if (k.axial) {
        Doc_Printf(stream, "%s", P);
        if (level >= 1) Doc_Printf(stream, "Normalkraft: ╬t");
        Doc_Printf(stream, "N╬\\Ed╬r = |N╬\\d╬r| = %.2lf kN\n", Unit_N_To_kN(f.abs_n_d));
        if (detailed) Doc_Printf(stream, "%s╬Ssenkr. z. Anschlussebene\n", P);
    }
    if (std::fabs(k.m_ed) > 0.001) {
        Doc_Printf(stream, "%s", P);
        if (level >= 1) Doc_Printf(stream, "Biegemoment: ╬t");
        // Equal values mean that the moment about the member axis was taken, or that n_d is 0 and
        // the shift n_d * z_bu vanishes. Only a real shift is written out with its lever arm.
        if (std::fabs(k.m_ed - f.m_d) < 0.001) {
            Doc_Printf(stream, "M╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n", Unit_Nmm_To_kNm(k.m_ed));
            if (detailed) Doc_Printf(stream, "%s╬Ssenkr. z. Anschlussebene\n", P);
        } else {
            Doc_Printf(stream, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm", doc_multiply_sign,
                       Unit_Nmm_To_kNm(k.m_ed));
            if (level >= 1) Doc_Printf(stream, ",  z╬\\bu╬r = %.1lf mm", f.z_bu);
            Doc_Printf(stream, "\n");
            if (detailed) Doc_Printf(stream, "%s╬Sbzgl. des Druckpunkts\n", P);
        }
    }
    if (f.v_d > 0.001) {
        Doc_Printf(stream, "%s", P);
        if (level >= 1) Doc_Printf(stream, "Querkraft: ╬t");
        Doc_Printf(stream, "V╬\\Ed╬r = |V╬\\d╬r| = %.2lf kN\n", Unit_N_To_kN(f.v_d));
        if (detailed) Doc_Printf(stream, "%s╬Sparal. z. Anschlussebene\n", P);
    }
    if (f.n_fl > 0.001) {
        Doc_Printf(stream, "%s", P);
        if (level >= 1) Doc_Printf(stream, "Normalkraft im %sflansch: ╬t", member);
        Doc_Printf(stream, "N╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n", Unit_N_To_kN(f.n_fl));
    }
    if (f.v_cw > 0.001) Print_Column_Web_Shear(j, side, r, stream, level, f.v_cw, splice, detailed);
    if (f.v_bw > 0.001) {
        Doc_Printf(stream, "%s", P);
        if (level >= 1) Doc_Printf(stream, "Schubkraft: ╬t");
        Doc_Printf(stream, "V╬\\b,w,Ed╬r = %.2lf kN\n", Unit_N_To_kN(f.v_bw));
        if (detailed) Doc_Printf(stream, "%s╬Sim Trägersteg\n", P);
    }
    if (level >= 1) Doc_Add_Space(0.3);
}

// The utilisation of the moment and the axial force against the joint's
// resistances; only a moment in the positive sense of the calculation model
// is verified.
void Verify_Bending(Joint_Result_Side_Rec &b, FILE *stream, bool detailed, const Side_Forces &f,
                    Bending_Rec &k)
{
    // This has to come before the test for missing resistances, otherwise a moment of negative
    // sense would demand an m_j_rd that is not needed. A NaN moment is not caught here and goes on
    // to the ratio.
    if (k.m_ed < 0.001) k.m_ed = 0.0;
    // Missing resistances must be found before the ratios are formed, because Ratio would turn
    // them into a harmless 0. Only the resistance that the acting force needs is asked for:
    // tension does not require n_j_c_rd.
    k.missing = (b.m_j_rd < 0.001 && k.m_ed > 0.001) || (b.n_j_t_rd < 0.001 && f.n_d < -0.001) ||
                (b.n_j_c_rd < 0.001 && f.n_d > 0.001);
    if (k.missing) {
        b.u_bending = -1.0;
        if (stream) {
            Doc_Print_Red_Message(stream, "╬HTragfähigkeit nicht vorhanden");
            Doc_Add_Space(0.3);
        }
        return;
    }
    double abs_n = f.abs_n_d;
    // Below the limit the moment about the compression point already contains the axial force, so
    // adding its ratio would count it twice. Without a moment resistance the axial force is kept,
    // since nothing else would cover it.
    if (b.m_j_rd >= 0.001 && f.abs_n_b < k.limit) abs_n = 0.0;
    const double u_m = Ratio(k.m_ed, b.m_j_rd);
    // The sign of n_d lets at most one of the two axial ratios differ from 0, so the branches
    // below never have to combine tension with compression.
    const double u_t = f.n_d < -0.001 ? Ratio(abs_n, b.n_j_t_rd) : 0.0;
    const double u_c = f.n_d > 0.001 ? Ratio(abs_n, b.n_j_c_rd) : 0.0;
    if (std::isnan(u_m) || std::isnan(u_t) || std::isnan(u_c)) {
        // A force or a resistance of the check is not a number: the check
        // cannot be made and fails.
        k.not_number = true;
        b.u_bending = -1.0;
        Doc_Print_Calc_Error(stream, "der Biegetragfähigkeit");
        Space(stream);
        return;
    }
    char line[160];
    // Both shares are added linearly, each already rounded: 0.312 from the axial force and 0.540
    // from the moment give 0.852. If no ratio exceeds 0.001, none of these branches runs and
    // u_bending keeps the value it had on entry.
    if (u_t > 0.001 && u_m > 0.001) {
        b.u_bending = u_t + u_m;
        Print_Heading_Line(stream, detailed, "╬HBiege-/Zugtragfähigkeit\n");
        std::snprintf(line, sizeof line, "N╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf", u_t,
                      u_m);
        Print_Verdict(stream, line, b.u_bending);
    } else if (u_c > 0.001 && u_m > 0.001) {
        b.u_bending = u_c + u_m;
        Print_Heading_Line(stream, detailed, "╬HBiege-/Drucktragfähigkeit\n");
        std::snprintf(line, sizeof line, "N╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf", u_c,
                      u_m);
        Print_Verdict(stream, line, b.u_bending);
    } else if (u_m > 0.001) {
        b.u_bending = u_m;
        Print_Heading_Line(stream, detailed, "╬HBiegetragfähigkeit\n");
        Print_Verdict(stream, "M╬\\Ed╬r/M╬\\j,Rd╬r", u_m);
    } else if (u_t > 0.001) {
        b.u_bending = u_t;
        Print_Heading_Line(stream, detailed, "╬HZugtragfähigkeit\n");
        Print_Verdict(stream, "N╬\\Ed╬r/N╬\\j,t,Rd╬r", u_t);
    } else if (u_c > 0.001) {
        b.u_bending = u_c;
        Print_Heading_Line(stream, detailed, "╬HDrucktragfähigkeit\n");
        Print_Verdict(stream, "N╬\\Ed╬r/N╬\\j,c,Rd╬r", u_c);
    }
}

// Step "bending and axial force", the echo of the forces included.
Bending_Rec Bending(Joint_Rec &j, int side, Joint_Result_Rec &r, FILE *stream, int level, Side_Forces &f,
                    const char *member, bool splice)
{
    Joint_Result_Side_Rec &b = r.sides[side];
    const Joint_Side_Rec *ms = b.model ? &b.model->side : &j.geom.side[side];
    const bool detailed = stream && level >= 2;
    Bending_Rec k = Bending_Forces(j, b, *ms, f);
    if (stream) {
        Print_Five_Percent_Rule(stream, level, detailed, *ms, f, k, member);
        Print_Bending_Forces(j, side, r, stream, level, detailed, f, k, member, splice);
    }
    // The forces are printed before this call because it sets a negative moment to 0; in the other
    // order the report would lose the moment that really acts.
    Verify_Bending(b, stream, detailed, f, k);
    return k;
}

// The taken (shear) rows of a side: the last shear_row_count of its rows.
void Shear_Rows(const Joint_Rec &j, int side, const Joint_Result_Side_Rec &b, int &n, int &first)
{
    // With 4 rows and 2 shear rows, first becomes 2 and the loops take the indices 2 and 3. A
    // shear row count above the number of rows starts at 0, and a negative one leaves an empty
    // range, so the row arrays are never overrun.
    n = std::clamp(j.geom.side[side].rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    first = std::clamp(n - b.shear_row_count, 0, n);
}

// Whether the shear resistance of the bolts is reduced for their tension.
bool Reduction_Applies(const Joint_Rec &j, int side, const Joint_Result_Side_Rec &b)
{
    if (j.geom.side[side].conn_type != JOINT_CONN_END_PLATE || j.geom.shear_with_tension) return false;
    // The comparisons are negated so that a NaN utilisation also ends here and no recalculation is
    // based on it.
    if (!(b.u_bending < 0.901) || !(b.u_shear_bolts > 0.001)) return false;
    if (!(b.u_shear_bolts > std::max(b.u_shear_beam_web, b.u_shear_end_plate) + 0.001)) return false;
    int n = 0, first = 0;
    Shear_Rows(j, side, b, n, first);
    // The shear sum runs over all rows and the tension sum over the shear rows alone. Without
    // tension resistance in the shear rows the factor of each row would be 1, and recalculating
    // would bring nothing.
    double sum_v = 0.0, sum_t = 0.0;
    for (int i = 0; i < n; i++) sum_v += b.f_v_rd[i];
    for (int i = first; i < n; i++) sum_t += b.f_tr_rd[i];
    return sum_v > 0.001 && sum_t > 0.001;
}

// Step "bolts in shear and bearing".
void Bolt_Shear(Joint_Rec &j, int side, Joint_Result_Side_Rec &b, FILE *stream, int level,
                const Side_Forces &f)
{
    const bool detailed = stream && level >= 2;
    const char *P = doc_message_prefix;
    const int t = j.geom.side[side].conn_type;
    double u_v = Ratio(f.v_d, b.v_j_rd);
    // A bolted side under shear without a shear resistance of its bolts
    // cannot be verified.
    if ((t == JOINT_CONN_END_PLATE || t == JOINT_CONN_CLEATS) && f.v_d > 0.001 && !(b.v_j_rd > 0.001))
        u_v = -1.0;
    // Without a noticeable shear force nothing is stored or printed, and u_shear_bolts stays as it
    // was on entry.
    if (!Has_Value(u_v)) return;
    // The first ratio must be stored before Reduction_Applies is asked, because that function
    // reads it from the result block.
    b.u_shear_bolts = u_v;
    const bool reduce = Reduction_Applies(j, side, b);
    if (t == JOINT_CONN_CLEATS)
        Print_Heading_Line(stream, detailed, "╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n");
    else
        Print_Heading_Line(stream, detailed,
                           "╬HAbscher-/Lochleibungstragfähigkeit bei 100%-iger Ausnutzung der "
                           "Biegetragfähigkeit\n");
    // When the resistance is recalculated, the short report leaves out this first verdict and
    // shows only the final one.
    if (detailed || !reduce) Print_Verdict(stream, "V╬\\Ed╬r/V╬\\j,Rd╬r", u_v);
    if (!reduce) return;

    int n = 0, first = 0;
    Shear_Rows(j, side, b, n, first);
    if (stream) {
        Doc_Printf(stream, "%s", P);
        if (!detailed) {
            Doc_Printf(stream, "Abscher-/Lochleibungstragfähigkeit ");
            Doc_Printf(stream, "bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit", 100.0 * b.u_bending);
        } else {
            Doc_Printf(stream, "╬H");
            Doc_Printf(stream, "Abscher-/Lochleibungstragfähigkeit ");
            Doc_Printf(stream, "bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit", 100.0 * b.u_bending);
            Doc_Printf(stream, "\n");
            const double tabs[2] = {7.0, 32.0};
            Set_Tabs(tabs, 2);
        }
    }
    // All rows start from their full value, so rows above the shear rows, and those skipped in the
    // next loop, still hold a defined resistance.
    for (int i = 0; i < n; i++) b.f_vr_rd[i] = b.f_v_rd[i];
    for (int i = first; i < n; i++) {
        // A row without bolt tension resistance would divide by zero below; it keeps its full
        // shear resistance instead.
        if (!(b.f_vr_rd[i] > 0.001) || !(b.bolt_row_ft_rd > 0.001)) continue;
        // Example: with u_bending = 0.70, a row force of 150 kN and a bolt resistance of 200 kN, x
        // = 105 / 280 = 0.375 and f_v = 0.625, so 180 kN of shear resistance become 112.5 kN.
        const double x = b.u_bending * b.f_tr_rd[i] / (1.4 * b.bolt_row_ft_rd);
        // Written this way round, an x above 1 and a NaN both give the factor 0, so the row
        // carries no shear and the resistance cannot turn negative.
        const double f_v = x <= 1.0 ? 1.0 - x : 0.0;
        const double f_v_rd = b.f_vr_rd[i];
        b.f_vr_rd[i] = f_v_rd * f_v;
        if (detailed) {
            Doc_Printf(stream, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN", P, i + 1,
                       doc_multiply_sign, Unit_N_To_kN(f_v_rd), Unit_N_To_kN(b.f_vr_rd[i]));
            Doc_Printf(stream, "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n",
                       b.u_bending, doc_multiply_sign, doc_multiply_sign, f_v);
        }
    }
    double v_j = 0.0;
    for (int i = first; i < n; i++) v_j += b.f_vr_rd[i];
    // This overwrites the stored shear resistance of the side: whoever reads v_j_rd afterwards
    // gets the value for the present bending utilisation and not the one at full utilisation.
    b.v_j_rd = v_j;
    if (stream) {
        if (!detailed)
            Doc_Printf(stream, " V╬\\j,Rd╬r");
        else
            Doc_Printf(stream, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r", P);
        Doc_Printf(stream, " = %.1lf kN\n", Unit_N_To_kN(v_j));
    }
    // The ratio is formed again with the new resistance. If all rows have dropped to 0 while shear
    // acts, the side fails with -1. A ratio too small to count leaves the first one in place.
    u_v = Ratio(f.v_d, b.v_j_rd);
    if (f.v_d > 0.001 && !(b.v_j_rd > 0.001)) u_v = -1.0;
    if (Has_Value(u_v)) {
        Print_Verdict(stream, "V╬\\Ed╬r/V╬\\j,Rd╬r", u_v);
        b.u_shear_bolts = u_v;
    }
}

// Step "flange, webs and end plate".
void Shear_Checks(Joint_Result_Side_Rec &b, FILE *stream, int level, const Side_Forces &f, const char *member)
{
    const bool detailed = stream && level >= 2;
    // The pointer to member lets one loop store each ratio in its own result field, so a further
    // check takes just one more table row.
    struct Check {
        double e, r;
        double Joint_Result_Side_Rec::*field;
        const char *heading;
        const char *verdict;
    };
    const Check checks[4] = {
        {f.n_fl, b.v_j_b_rd, &Joint_Result_Side_Rec::u_shear_flange,
         "╬HAbscher-/Lochleibungstragfähigkeit am %sflansch\n", "N╬\\b,Ed╬r/V╬\\j,b,Rd╬r"},
        {f.v_cw, b.v_wp_rd_joint, &Joint_Result_Side_Rec::u_shear_column_web,
         "╬HSchubtragfähigkeit des Stützenstegs\n", "V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r"},
        {f.v_d, b.v_pl_rd_half, &Joint_Result_Side_Rec::u_shear_beam_web,
         "╬HSchubtragfähigkeit des %sstegs\n", "V╬\\Ed╬r/V╬\\pl,Rd╬r"},
        {f.v_bw, b.v_ep_rd, &Joint_Result_Side_Rec::u_shear_end_plate,
         "╬HSchubtragfähigkeit des Stirnblechs\n", "V╬\\b,w,Ed╬r/V╬\\ep,Rd╬r"},
    };
    for (const Check &c : checks) {
        double u = Ratio(c.e, c.r);
        // A shear force without its resistance cannot be verified: the check
        // fails instead of being left out.
        if (c.e > 0.001 && !(c.r > 0.001)) u = -1.0;
        // A part without force leaves its field untouched and prints no line.
        if (!Has_Value(u)) continue;
        b.*c.field = u;
        Print_Heading_Line(stream, detailed, c.heading, std::strstr(c.heading, "%s") ? member : nullptr);
        Print_Verdict(stream, c.verdict, u);
    }
    Space(stream);
}

// The bit selects the error text when the check itself could not be carried out; otherwise the
// field's value decides whether the failure text is printed.
struct Red_Message {
    int bit;
    const char *error;
    const char *failure;
    double Joint_Result_Side_Rec::*field;
};

// The failure texts are used as formats with the line prefix and the utilisation, so each needs a
// %s followed by a floating-point placeholder. The order of the rows is the order of the messages
// in the report.
const Red_Message EXTRA_CHECKS[] = {
    {JOINT_FAIL_PARTIAL_FORCES, "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen",
     "%sVersagen beim Nachweis mit Teilschnittgrößen: U = %.3lf\n", &Joint_Result_Side_Rec::u_partial_forces},
    {JOINT_FAIL_WELDS, "Fehler bei Berechnung der Schweißnähte",
     "%sVersagen beim Nachweis der Schweißnähte: U = %.3lf\n", &Joint_Result_Side_Rec::u_welds},
    {JOINT_FAIL_STIFFENERS, "Fehler bei Berechnung der Stegsteifen (Rippen)",
     "%sVersagen beim Nachweis der Stegsteifen: U = %.3lf\n", &Joint_Result_Side_Rec::u_stiffeners},
    {JOINT_FAIL_SHEAR_PANEL, "Fehler bei Berechnung des Schubfelds",
     "%sVersagen beim Schubfeldnachweis: U = %.3lf\n", &Joint_Result_Side_Rec::u_shear_panel},
    {JOINT_FAIL_BUCKLING, "Fehler bei Berechnung der Beultragfähigkeit",
     "%sVersagen beim Beulnachweis: U = %.3lf\n", &Joint_Result_Side_Rec::u_buckling},
};
const char *const BENDING_ERROR = "Fehler bei Berechnung der Biegetragfähigkeit";
const char *const LAYER_ERROR = "Fehler bei Berechnung der Trennschicht";
const char *const INTER_PLATE_ERROR = "Fehler bei Berechnung des Zwischenblechs";

// Failed values are excluded because they carry no number worth printing; they are reported
// through the error messages.
bool Above_One(double u) { return !Nachweis_U_Ok(u) && !Nachweis_U_Failed(u); }

// Step "chapter Nachweisergebnis".
void Print_Result_Chapter(const Joint_Rec &j, const Joint_Result_Side_Rec &b, FILE *stream, int failures)
{
    const char *P = doc_message_prefix;
    Doc_End_Paragraph(stream);
    Oli_Printf_Heading(stream, report_heading_level, "Nachweisergebnis");
    // The test below is written so that -1 and NaN both count as errors, while 0.85 and 1.25 are
    // results; whether a result passes is shown by the printed utilisation.
    const double u_s = b.u_side;
    // A side utilisation that is not a number is a calculation error as well.
    const bool error = !(u_s > -0.1);
    auto max_line = [&] {
        Doc_Printf(stream, "%sMaximale Ausnutzung: max U = ", P);
        Nachweis_Print_U(stream, u_s);
        Doc_Printf(stream, "\n");
    };
    // The short form ends here with the maximum or the error line alone, without naming the check
    // that caused it.
    if (j.out_opts.results <= 0) {
        if (!error)
            max_line();
        else
            Doc_Print_Calc_Error(stream, "");
        Doc_Add_Space(0.3);
        return;
    }
    Doc_Add_Space(0.3);
    if (error) {
        Doc_Print_Calc_Error(stream, "");
        Doc_Set_Para_Format(3);
        // A failed section check is named on its own; the causes from the failure bits are listed
        // only when the sections did not fail.
        if (Nachweis_U_Failed(b.u_sect_beam) || Nachweis_U_Failed(b.u_sect_column) ||
            Nachweis_U_Failed(b.u_sect_haunch)) {
            Doc_Print_Red_Message(stream, "Fehler beim Querschnittsnachweis");
        } else {
            if (failures & JOINT_FAIL_BENDING) Doc_Print_Red_Message(stream, BENDING_ERROR);
            for (const Red_Message &m : EXTRA_CHECKS)
                if (failures & m.bit) Doc_Print_Red_Message(stream, m.error);
            if (failures & JOINT_FAIL_SEPARATION_LAYER) Doc_Print_Red_Message(stream, LAYER_ERROR);
        }
        Doc_Set_Para_Format(4);
    } else {
        max_line();
        Doc_Set_Para_Format(3);
        if (Above_One(b.u_sect_column) || Above_One(b.u_sect_column_ct))
            Doc_Printf(stream,
                       "%sVersagen beim Nachweis des Stützenquerschnitts: U = %.3lf,  U╬\\c/t╬r = %.3lf\n", P,
                       b.u_sect_column, b.u_sect_column_ct);
        if (Above_One(b.u_sect_beam) || Above_One(b.u_sect_beam_ct))
            Doc_Printf(stream,
                       "%sVersagen beim Nachweis des Trägerquerschnitts: U = %.3lf,  U╬\\c/t╬r = %.3lf\n", P,
                       b.u_sect_beam, b.u_sect_beam_ct);
        if (Above_One(b.u_sect_haunch) || Above_One(b.u_sect_haunch_ct))
            Doc_Printf(
                stream,
                "%sVersagen beim Nachweis des Trägerquerschnitts am Anschnitt Voute-Träger: U = %.3lf,  "
                "U╬\\c/t╬r = %.3lf\n",
                P, b.u_sect_haunch, b.u_sect_haunch_ct);
        // After a failure of the component check its individual ratios are not listed, since some
        // of them may never have been formed.
        if (failures & JOINT_FAIL_BENDING) {
            Doc_Print_Red_Message(stream, BENDING_ERROR);
        } else {
            if (Above_One(b.u_bending))
                Doc_Printf(stream, "%sVersagen beim Nachweis für Biegung: U = %.3lf\n", P, b.u_bending);
            if (Above_One(b.u_shear_bolts) || Above_One(b.u_shear_flange))
                Doc_Printf(stream, "%sVersagen beim Nachweis für Abscheren/Lochleibung: U = %.3lf\n", P,
                           std::max(b.u_shear_bolts, b.u_shear_flange));
            if (Above_One(b.u_shear_beam_web))
                Doc_Printf(stream, "%sVersagen beim Nachweis für Schub im Trägersteg: U = %.3lf\n", P,
                           b.u_shear_beam_web);
            if (Above_One(b.u_shear_end_plate))
                Doc_Printf(stream, "%sVersagen beim Nachweis für Schub im Stirnblech: U = %.3lf\n", P,
                           b.u_shear_end_plate);
            if (Above_One(b.u_shear_column_web))
                Doc_Printf(stream, "%sVersagen beim Nachweis Schub im Stützensteg: U = %.3lf\n", P,
                           b.u_shear_column_web);
        }
        for (const Red_Message &m : EXTRA_CHECKS) {
            // The failure bit takes precedence over the number, so a check that broke off does not
            // appear as a plain exceedance with a leftover value.
            if (failures & m.bit)
                Doc_Print_Red_Message(stream, m.error);
            else if (Above_One(b.*m.field))
                Doc_Printf(stream, m.failure, P, b.*m.field);
        }
        if (failures & JOINT_FAIL_SEPARATION_LAYER) Doc_Print_Red_Message(stream, LAYER_ERROR);
        if (failures & JOINT_FAIL_INTER_PLATE) Doc_Print_Red_Message(stream, INTER_PLATE_ERROR);
        Doc_Set_Para_Format(4);
    }
    Doc_Add_Space(0.3);
}

// Both exits that have written the chapter heading pass through here, so the closing paragraph and
// bookmark follow in either case.
void Close_Chapter(FILE *stream)
{
    Doc_End_Paragraph(stream);
    OLI_setBookmark(stream, 17, nullptr);
}

} // namespace

// Runs the component check first and then the optional extra checks, collecting failures as bits.
// The maxima in the result are only raised and never reset here, so they must be initialised
// before the call. Returns 1 for invalid arguments or when a check could not be carried out; this
// function does not treat a utilisation above the limit as a failure by itself.
int Joint_Verify_Components(Joint_Rec *joint, int side, Joint_Result_Rec *result, int caller_state,
                            const char *member_name, FILE *stream, int level, int sketches)
{
    if (!joint || !result || side < 0 || side > 1) return 1;
    Joint_Rec &j = *joint;
    Joint_Result_Side_Rec &b = result->sides[side];
    const Joint_Side_Rec &s = j.geom.side[side];
    const char *member = member_name ? member_name : "Träger";
    const bool splice = j.geom.state == JOINT_BEAM_SPLICE;
    const int t = s.conn_type;
    const char *P = doc_message_prefix;

    if (stream) {
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 4.0);
        Oli_Printf_Heading_Bookmark(stream, report_heading_level, 16, "Nachweise");
        Doc_Add_Space(0.3);
        // This exit comes before the heading level is raised, so it has nothing to undo.
        if (j.loaded_case_count == 0) {
            Doc_Print_No_Load(stream);
            Doc_Add_Space(0.3);
            Close_Chapter(stream);
            return 0;
        }
        if (level >= 2 && t == JOINT_CONN_END_PLATE) {
            if (!j.calc_stiffness || b.load_kind != 0)
                (void)Joint_Calc_Lever_Arm(&j.geom, side, &b, nullptr, nullptr, stream, level);
            else
                Doc_Printf(stream,
                           "%sZur Berechnung des inneren Hebelarms z╬\\eq╬r s. Rotationssteifigkeit\n", P);
        }
        Doc_Add_Space(0.3);
        // The checks below print their headings one level deeper. The level is global and is
        // lowered again only at the end, so a return added in between would leave it shifted for
        // the rest of the report.
        report_heading_level++;
    }
    const bool detailed = stream && level >= 2;
    int ret = 0;

    const bool mnv = t == JOINT_CONN_END_PLATE && j.geom.mnv_interaction;
    const bool resistance_check =
        j.component_method && !(t == JOINT_CONN_WELDED && splice) && j.component_choice != 2;
    if (resistance_check) {
        // The forces are computed without a stream because they are needed first to decide whether
        // there is anything to verify; their derivation is printed later by the individual steps.
        Side_Forces f = Design_Forces(j, side, *result, nullptr, splice);
        // If no force counts, the whole step is left out, heading and maxima included, and the
        // side's utilisation stays as it was.
        const bool something = Has_Value(f.abs_n_d) || Has_Value(std::fabs(f.m_ed)) || Has_Value(f.v_cw) ||
                               Has_Value(f.v_d) || Has_Value(f.n_fl) || Has_Value(f.v_bw);
        if (something) {
            if (stream) {
                Doc_End_Paragraph(stream);
                if (level >= 1) {
                    Oli_Printf_Heading(stream, report_heading_level,
                                       "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode");
                    Doc_Add_Space(0.3);
                } else {
                    Oli_Printf_Heading(stream, report_heading_level, "Nachweis der Anschlusstragfähigkeit");
                }
                const double tab = 13.0;
                Set_Tabs(&tab, 1);
            }
            bool missing = false;
            // The N-M-V distribution gives the side's utilisation under the
            // design forces (the reciprocal of its load factor); when it did
            // not succeed the side is verified without it, as its message says.
            const double u_nmv = b.resist.u_nmv;
            // A load factor of 1.25 corresponds to u_nmv = 0.8, which replaces the separate
            // bending and bolt checks. Zero, negative, infinite and NaN values take the ordinary
            // path instead.
            if (mnv && std::isfinite(u_nmv) && u_nmv > 0.0) {
                b.u_bending = Nachweis_Round_U(u_nmv);
                if (stream) Print_Interaction(j, side, *result, stream, level, f, splice, detailed);
            } else {
                const Bending_Rec k = Bending(j, side, *result, stream, level, f, member, splice);
                missing = k.missing || k.not_number;
                if (!missing) Bolt_Shear(j, side, b, stream, level, f);
            }
            // Without a usable bending result the shear checks are skipped as well, and the side
            // is reported as failed.
            if (!missing)
                Shear_Checks(b, stream, level, f, member);
            else
                ret = 1;

            const double values[8] = {b.u_bending,         b.u_shear_column_web, b.u_shear_beam_web,
                                      b.u_shear_end_plate, b.u_shear_bolts,      b.u_shear_flange,
                                      b.u_comp15_a,        b.u_comp15_b};
            // All values enter the side's maximum even after one has failed, and a single failed
            // value is enough for the return code 1.
            for (double v : values) {
                b.u_side = Nachweis_Max_Case(b.u_side, v);
                if (Nachweis_U_Failed(v)) ret = 1;
            }
            result->u_case = Nachweis_Max_Case(result->u_case, b.u_side);
        }
    }

    // From here on each check only adds its bit and none ends the function, so the report can name
    // every check that broke off.
    int failures = ret ? JOINT_FAIL_BENDING : 0;
    if (j.partial_forces && Joint_Verify_Partial_Forces(&j, side, result, stream, level) != 0)
        failures |= JOINT_FAIL_PARTIAL_FORCES;
    const Joint_Model_Side_Rec *model = b.model;
    // The weld check needs a calculation model and at least one profile weld of 0.1 mm or more;
    // otherwise neither its heading nor its result appears.
    if (j.verify_profile_welds && j.geom.side[0].conn_type != JOINT_CONN_CLEATS && model &&
        (model->weld_tf.a >= 0.1 || model->weld_web.a >= 0.1 || model->weld_cf.a >= 0.1)) {
        if (stream) {
            Doc_End_Paragraph(stream);
            Oli_Printf_Heading(stream, report_heading_level, "Nachweis der Schweißnähte am %sprofil", member);
            if (level >= 1) Doc_Add_Space(0.3);
        }
        if (Joint_Verify_Deviation_Forces(&j, side, result, member_name, stream, level, sketches) != 0)
            failures |= JOINT_FAIL_WELDS;
    }
    // The separation layer and the intermediate plate belong to the joint as a whole, so they are
    // tied to side 0 and not repeated when side 1 is verified.
    if (side == 0) {
        const Joint_Side_Rec &s0 = j.geom.side[0];
        // Level 0 is raised to 1 for this calculation, but the sketches are then switched off to
        // keep the short report short.
        if (s0.separation_layer && !j.out_opts.intermediate &&
            Joint_Calc_Component_Resistances(15, &j, 0, result, stream, level ? level : 1,
                                             level ? sketches : 0) != 0)
            failures |= JOINT_FAIL_SEPARATION_LAYER;
        const bool corner3 = j.geom.state == JOINT_FRAME_CORNER && j.geom.variant == 3;
        // The plate is verified only for this caller state and only when it has a real thickness;
        // the same result record serves as both result arguments.
        if (caller_state == 1 && (splice || corner3) && s0.conn_type == JOINT_CONN_WELDED &&
            j.geom.inter_plate.t > 0.1 &&
            Joint_Verify_Intermediate_Plate(&j, result, result, stream, level) != 0)
            failures |= JOINT_FAIL_INTER_PLATE;
    }
    // The stiffener, shear panel and buckling checks print at the level of the results option and
    // not at the level passed in for the component check.
    const int result_level = j.out_opts.results;
    if (j.check_stiffeners &&
        Joint_Verify_Stiffeners(&j, side, result, caller_state == 2 ? 1 : 0, stream, result_level) != 0)
        failures |= JOINT_FAIL_STIFFENERS;
    if (j.check_shear_field && Joint_Check_Shear_Panel(&j, side, result, stream, result_level) != 0)
        failures |= JOINT_FAIL_SHEAR_PANEL;
    if (j.check_buckling && Joint_Check_Plate_Buckling(&j, side, result, stream, result_level) != 0)
        failures |= JOINT_FAIL_BUCKLING;
    // With any bit set the function reports failure, even if the component check itself went
    // through.
    if (failures) ret = 1;
    if (!stream) return ret;

    // The result chapter has to be written before the heading level goes back down, because it is
    // a subsection of the chapter opened at the start.
    Print_Result_Chapter(j, b, stream, failures);
    report_heading_level--;
    Close_Chapter(stream);
    return ret;
}
