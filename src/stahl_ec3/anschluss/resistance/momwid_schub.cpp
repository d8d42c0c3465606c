// Shear resistances of a moment-joint side.
#include "stahl_ec3/anschluss/resistance/momwid_schub.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_liste.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/oliprops.h"

namespace {

// Row capacity of the arrays here; the loops that store into the block's per-row fields run over
// this full length.
constexpr int N_MAX = JOINT_MAX_ROWS;

// Component numbers count from 1 and sit one bit lower in done_flags, so component 10 is tested at
// bit 9. A component value in the block is used only after this test.
bool Done(const Joint_Result_Side_Rec &B, int c) { return (B.comp.done_flags >> (c - 1)) & 1; }

// Names the governing basic components in paragraph format 3, then sets format 4, so callers must
// be working in format 4. Silent without a stream, without intermediate output or when
// component_choice is not 0.
void Gov_Line(FILE *out, const Joint_Rec &J, int detail, int intermediate, const char *text)
{
    if (!out || J.component_choice != 0 || detail < 1 || !intermediate) return;
    Doc_Set_Para_Format(3);
    Doc_Printf(out, "%s%s\n", doc_message_prefix, text);
    Doc_Set_Para_Format(4);
}

// The bolt rows in shear of one side, shared by the steps of their check.
struct Shear_Rows {
    const Joint_Rec &J;
    const Joint_Side_Rec &S;
    Joint_Result_Side_Rec &B;
    // May be null while the stream itself exists: Bolt_Rows withholds it during an N-M-V run and
    // sets it again before the clearance rule.
    FILE *out;
    int detail, intermediate;
    bool ep = false, cleats = false;
    int per_row = 2, s0 = 0, s1 = 0; // rows s0 to s1 - 1 carry shear
    // Forces in N, indexed by row from 0. Entries outside s0 to s1 - 1 stay zero, which lets
    // Bolt_Rows sum and store the whole array.
    double F[N_MAX] = {};
    double tab = 7.0;

    void gov_line(const char *text) const { Gov_Line(out, J, detail, intermediate, text); }
};

// Each row's F_v,Rd from bolt shear (11) and bearing (12).
void Row_Shear_Resistances(Shear_Rows &w)
{
    const Joint_Result_Side_Rec &B = w.B;
    double *F = w.F;
    // 1e10 stands for "no limit yet", so that the minimum below works whichever of the two
    // components was calculated.
    for (int r = w.s0; r < w.s1; r++) F[r] = 1e10;
    for (int r = w.s0; r < w.s1; r++) {
        if (Done(B, 11)) {
            // F_v_Rd_row holds for a full row of per_row bolts. An end-plate row with fewer bolts
            // in shear gets its share: 1 of 2 bolts at 180 kN per row gives 90 kN.
            const int n_v = w.ep ? B.row_bolts_shear[r] : w.per_row;
            if (n_v > 0) F[r] = std::min(F[r], static_cast<double>(n_v) / w.per_row * B.comp.F_v_Rd_row);
        }
        if (Done(B, 12)) {
            // End-plate rows have their own bearing values. With cleats, row 0 is the row on the
            // column flange and the later rows lie on the beam flange, hence two separate values.
            const double F_b = w.ep     ? B.comp.F_b_Rd_row[r]
                               : r == 0 ? B.comp.F_b_Rd_cleat_col
                                        : B.comp.F_b_Rd_cleat_beam;
            F[r] = std::min(F[r], F_b);
        }
        // A row that met neither limit still holds the start value and must become 0, or it would
        // add 1e10 N to the sums.
        if (F[r] > 1e9) F[r] = 0.0;
    }
    if (w.out && w.detail >= 2) {
        Doc_Set_Tabs(2, nullptr, &w.tab, 1);
        for (int r = w.s0; r < w.s1; r++)
            if (F[r] > 0.001)
                Doc_Printf(w.out, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", doc_message_prefix, r + 1,
                           Unit_N_To_kN(F[r]));
        Doc_Add_Space(0.3);
    }
}

// Reduction for the tension of the row: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1.
void Tension_Reduction(Shear_Rows &w)
{
    const Joint_Result_Side_Rec &B = w.B;
    FILE *out = w.out;
    const char *P = doc_message_prefix;
    const bool lines = out && w.detail >= 2;
    const int per_row = w.per_row;
    double *F = w.F;
    bool other_count = false;
    for (int r = w.s0; r < w.s1; r++)
        if (B.row_bolts_shear[r] != per_row) other_count = true;
    if (lines) {
        const double t[2] = {w.tab, 32.0};
        Doc_Set_Tabs(2, nullptr, t, 2);
        Doc_Printf(out, "%s╬HAbminderungen aufgrund der Zugkraft%s\n", P,
                   w.ep ? "╬r (bei voller Ausnutzung der Biegetragfähigkeit)" : "");
        w.gov_line("maßgebende Grundkomponente: 10");
    }
    for (int r = w.s0; r < w.s1; r++) {
        // With cleats only the first row, the one on the column flange, is reduced for tension;
        // the beam flange rows keep their shear resistance.
        if (w.cleats && r > w.s0) break;
        // Rows without shear resistance are listed but not reduced. The negated comparison also
        // catches a NaN.
        if (!(F[r] > 0.001)) {
            if (lines)
                Doc_Printf(out, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", P, r + 1, Unit_N_To_kN(F[r]));
            continue;
        }
        // Tension resistance of the bolts that act in tension in this row, scaled from the full
        // row in the same way as the shear value.
        const double F_t_row = static_cast<double>(B.row_bolts_tension[r]) / per_row * B.comp.F_t_Rd_row;
        // Load kind 2 takes the starred row resistances, other kinds the final ones. Both are read
        // from the block, so the tension stage has to run before this one.
        const double F_tr = B.load_kind == 2 ? B.resist.F_tr_Rd_star[r] : B.resist.F_tr_Rd[r];
        // The interaction formula solved for the shear share. With F_tr = 100 kN and F_t_row = 200
        // kN the factor is 1 - 100/280 = 0.643; at full use of the bolts it is 1 - 1/1.4 = 0.286.
        // A row without tension bolts gets 1.0, which also avoids the division by zero, and the
        // lower bound of 0 prevents a negative resistance.
        const double f_vt = F_t_row <= 0.001 ? 1.0 : std::max(0.0, 1.0 - F_tr / (1.4 * F_t_row));
        const double before = F[r];
        F[r] *= f_vt;
        if (lines) {
            Doc_Printf(out, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\vt╬r %s %.1lf kN = %.1lf kN", P, r + 1,
                       doc_multiply_sign, Unit_N_To_kN(before), Unit_N_To_kN(F[r]));
            Doc_Printf(out, "╬tmit  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf",
                       doc_multiply_sign, f_vt);
            if (other_count) Doc_Printf(out, ",  ▓F╬\\t,Rd╬r = %.1lf kN", Unit_N_To_kN(F_t_row));
            Doc_Printf(out, "\n");
        }
    }
    if (lines) Doc_Add_Space(0.3);
}

// M12 bolts in holes with up to 2 mm clearance: the bolt shear resistance
// may not exceed the bearing resistance of the row; k is the clearance factor.
void Clearance_Rule(const Shear_Rows &w, double k, Joint_Shear_Stage_Rec &res)
{
    const Joint_Result_Side_Rec &B = w.B;
    FILE *out = w.out;
    const char *P = doc_message_prefix;
    if (out && w.detail >= 2) {
        Doc_Printf(out, "%s╬H%s\n", P, Bolt_Clearance_Rule_Title(&w.S.bolt));
        w.gov_line("maßgebende Grundkomponenten: 11, 12");
    }
    // The check runs with or without a stream and leaves F unchanged; F only tells which rows to
    // skip.
    for (int r = w.s0; r < w.s1; r++) {
        if (!(w.F[r] > 0.001)) continue;
        // Formed afresh from the component value, because F may already be limited by bearing and
        // reduced for tension. Dividing by k raises the value when k is below 1: 80 kN with k =
        // 0.8 is compared as 100 kN.
        const double F_v = (w.ep ? static_cast<double>(B.row_bolts_shear[r]) / w.per_row * B.comp.F_v_Rd_row
                                 : B.comp.F_v_Rd_row) /
                           k;
        const double F_b = w.ep       ? B.comp.F_b_Rd_row[r]
                           : w.cleats ? (r == 0 ? B.comp.F_b_Rd_cleat_col : B.comp.F_b_Rd_cleat_beam)
                                      : 0.0;
        const Nachweis_Rule_Rec rule{"F'╬\\vr,Rd╬r", "%.2lf kN", "F╬\\br,Rd╬r",
                                     "%.2lf kN",     nullptr,    NACHWEIS_FAILS_RED};
        const Nachweis_Condition_Rec kept = Nachweis_Rule_Condition(
            rule, F_v, NACHWEIS_AT_MOST, F_b, NACHWEIS_TOLERANCE_FINE, Unit_N_To_kN(1.0));
        const bool ok = kept.ok;
        if (out) {
            Doc_Printf(out, "%sReihe %d: ╬tF'╬\\vr,Rd╬r = %.2lf kN %s %.2lf kN = F╬\\br,Rd╬r", P, r + 1,
                       Unit_N_To_kN(F_v), kept.relation, Unit_N_To_kN(F_b));
            Doc_Printf(out, "  ╬t%s\n", Nachweis_Verdict(out, ok));
        }
        // One failing row is enough; later rows that pass do not reset the flag.
        if (!ok) res.failed = true;
    }
    if (out && w.detail >= 2) Doc_Add_Space(0.3);
}

// The final rows and V_j,Rd (and V_j,b,Rd of the beam's cleat rows).
void Print_Final_Rows(const Shear_Rows &w, double total)
{
    const Joint_Result_Side_Rec &B = w.B;
    FILE *out = w.out;
    const int detail = w.detail;
    const char *P = doc_message_prefix;
    Doc_Set_Tabs(2, nullptr, &w.tab, 1);
    Doc_Printf(out, "%s%sTragfähigkeit je Schraubenreihe%s\n", P, detail >= 1 ? "╬H" : "",
               w.cleats || detail >= 2 ? "╬r (endgültig)" : "");
    // Rows with zero resistance are printed too, unlike in the intermediate list of
    // Row_Shear_Resistances.
    for (int r = w.s0; r < w.s1; r++)
        Doc_Printf(out, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", P, r + 1, Unit_N_To_kN(w.F[r]));
    // No total for cleats, since their rows belong to two different flanges and are summed up
    // separately below.
    if (detail >= 1 && !w.cleats && total > 0.001)
        Doc_Printf(out, "%s╬t▓F╬\\vr,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(total));
    if (detail >= 1) Doc_Add_Space(0.3);
    Doc_Printf(out, "%s%sAbscher-/Lochleibungstragfähigkeit\n", P, detail >= 1 ? "╬H" : "");
    if (w.ep) {
        Doc_Printf(out, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(B.v_j_rd));
    } else if (w.cleats) {
        Doc_Set_Tab_Step(2, 14.0);
        Doc_Printf(out, "%sStützenflansch╬tV╬\\j,Rd╬r = F╬\\v1,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(B.v_j_rd));
        if (B.v_j_b_rd > 0.001) {
            Doc_Printf(out, "%sTrägerflansch╬tV╬\\j,b,Rd╬r = ▓F╬\\vr,Rd╬r = %.1lf kN  (Reihe 2", P,
                       Unit_N_To_kN(B.v_j_b_rd));
            // Row 1 is on the column, so the beam rows end at cleat_rows + 1: three cleat rows
            // print as "Reihe 2 bis 4".
            if (w.S.cleat_rows > 1) Doc_Printf(out, " bis %d", w.S.cleat_rows + 1);
            Doc_Printf(out, ")\n");
        }
    }
    Doc_Add_Space(0.3);
}

// The shear forces of the rows that the N-M-V distribution stored: forces of
// the distribution, not resistances, under their own heading.
void Print_Nmv_Rows(const Shear_Rows &w)
{
    FILE *out = w.out;
    const char *P = doc_message_prefix;
    Doc_Set_Tabs(2, nullptr, &w.tab, 1);
    Doc_Printf(out, "%s%sQuerkraft je Schraubenreihe╬r (MNV-Interaktion)\n", P, w.detail >= 1 ? "╬H" : "");
    // The values come from the block, not from w.F, which in this case holds only the resistances
    // formed for the M12 rule.
    for (int r = w.s0; r < w.s1; r++)
        Doc_Printf(out, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n", P, r + 1, Unit_N_To_kN(w.B.f_vr_rd[r]));
    if (w.detail >= 1) Doc_Add_Space(0.3);
}

// Bolt rows in shear, with the reductions for tension and the M12 rule.
// With the N-M-V distribution the rows' shear forces and V_j,Rd are the
// distribution's: the resistances are formed silently, for the M12 rule
// only, and neither reduced for tension nor stored over those forces.
void Bolt_Rows(const Joint_Rec &J, const Joint_Side_Rec &S, Joint_Result_Side_Rec &B, FILE *out, int detail,
               int intermediate, bool nmv, Joint_Shear_Stage_Rec &res)
{
    const char *P = doc_message_prefix;
    // A null stream keeps the resistance steps silent under N-M-V; their results must not appear
    // beside the forces of the distribution.
    Shear_Rows w{J, S, B, nmv ? nullptr : out, detail, intermediate};
    w.ep = S.conn_type == JOINT_CONN_END_PLATE;
    w.cleats = S.conn_type == JOINT_CONN_CLEATS;
    const int rows = std::clamp(S.rows, 0, N_MAX);
    // per_row is a divisor in the steps below, so a missing bolt count falls back to 2.
    w.per_row = S.bolts_per_row > 0 ? S.bolts_per_row : 2;
    if (w.ep) {
        w.s1 = rows;
        // The shear rows of an end plate are the last ones: 5 rows with a shear_row_count of 2
        // give s0 = 3, printed as rows 4 and 5. The clamp keeps s0 from going negative.
        w.s0 = rows - std::clamp(B.shear_row_count, 0, rows);
    } else {
        w.s0 = 0;
        // Cleats have one row on the column plus cleat_rows on the beam, so three cleat rows give
        // indices 0 to 3.
        w.s1 = std::clamp(w.cleats ? S.cleat_rows + 1 : B.shear_row_count, 0, N_MAX);
    }
    // More than nine rows bring two-digit row numbers, which need a wider first column.
    w.tab = w.s1 - w.s0 > 9 ? 7.5 : 7.0;
    if (w.out) {
        Doc_End_Paragraph(out);
        Oli_Printf_Heading(out, report_heading_level, "Abscher-/Lochleibungstragfähigkeit");
        if (detail >= 1) Doc_Add_Space(0.3);
        if (detail >= 2) {
            Doc_Printf(out, "%s╬HTragfähigkeit je Schraubenreihe╬r%s", P, "\n");
            w.gov_line("maßgebende Grundkomponenten: 11, 12");
        }
    }
    Row_Shear_Resistances(w);
    double sum = 0.0;
    for (int r = 0; r < N_MAX; r++) {
        // f_v_rd keeps the values before the tension reduction, also in an N-M-V run. Running to
        // N_MAX overwrites entries left from an earlier calculation with zero.
        B.f_v_rd[r] = w.F[r];
        sum += w.F[r];
    }
    // Component 10 supplies F_t_Rd_row, so without it there is no reduction. It must follow the
    // storing of f_v_rd above.
    if (!nmv && sum > 0.001 && Done(B, 10)) Tension_Reduction(w);
    // From here on the output is wanted under N-M-V as well: the clearance rule and the rows of
    // the distribution.
    w.out = out;
    double k = 1.0;
    // The rule compares bolt shear with bearing and so needs both components. The lower limit on k
    // protects the division in Clearance_Rule.
    if (Done(B, 11) && Done(B, 12) && Bolt_Get_Clearance_Factor(&S.bolt, &k) && k > 0.001)
        Clearance_Rule(w, k, res);
    // Leaves before f_vr_rd, v_j_rd and v_j_b_rd are written, since these keep the values of the
    // distribution.
    if (nmv) {
        if (!out) return;
        Print_Nmv_Rows(w);
        res.reported++;
        return;
    }

    // Final rows and V_j,Rd.
    double total = 0.0;
    for (int r = w.s0; r < w.s1; r++) total += w.F[r];
    for (int r = 0; r < N_MAX; r++) B.f_vr_rd[r] = w.F[r];
    // Cleared first, so that a value from an earlier connection type does not survive.
    B.v_j_b_rd = 0.0;
    if (w.ep) {
        B.v_j_rd = total;
    } else if (w.cleats) {
        // The column row alone gives V_j,Rd; the others form the beam flange value. Rows of 60, 90
        // and 90 kN yield 60 kN and 180 kN.
        B.v_j_rd = w.F[0];
        B.v_j_b_rd = total - w.F[0];
    } else {
        B.v_j_rd = 0.0;
    }
    if (!out) return;
    Print_Final_Rows(w, total);
    res.reported++;
}

// The end plate in shear over the beam's web depth, limited by its web welds.
void End_Plate(const Joint_Rec &J, const Joint_Side_Rec &S, Joint_Result_Side_Rec &B, FILE *out, int detail,
               bool alone, Joint_Shear_Stage_Rec &res)
{
    const char *P = doc_message_prefix;
    // The section stored with the calculation model takes precedence over the input; the web weld
    // thickness below is chosen the same way.
    const Xsect_Rec &js = B.model ? B.model->side.joint_section : S.joint_section;
    const double tau = Matl_Shear_Design_Strength(S.end_plate.material.f_y, J.gamma.gamma_M0);
    const double t = S.end_plate.t, l_eff = js.d_w;
    // In N from N/mm² and mm: 135 N/mm² on 10 mm by 200 mm gives 270 kN.
    double V = tau * t * l_eff;
    if (out && detail >= 1) {
        Doc_Printf(out, "%s%s%s", P, "╬H", "Schubtragfähigkeit des Stirnblechs\n");
        Doc_Printf(out, alone ? "%sBlech:  V╬\\ep,Rd╬r" : "%sStirnblech:  V╬\\ep,Rd╬r", P);
        if (detail == 1) {
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(V));
        } else {
            Doc_Printf(out, " = Í╬\\Rd╬r%st%sl╬\\eff╬r", doc_multiply_sign, doc_multiply_sign);
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(V));
            if (alone)
                Doc_Printf(out, ",  t = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm", t, l_eff);
            else
                Doc_Printf(out, ",  Í╬\\Rd╬r = %.1lf N/mm²,  t = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm",
                           tau, t, l_eff);
        }
        Doc_Printf(out, "\n");
    }
    const double a = B.model ? B.model->weld_web.a : S.weld[1].a;
    // A thickness up to 0.1 mm counts as no weld, and the plate alone then determines the
    // resistance.
    if (a > 0.1) {
        // The weld functions expect two plates, so the beam web is presented as one with the
        // section's material and web thickness.
        Plate_Rec beam;
        Plate_Init(&beam);
        Matl_Copy(&js.matl, &beam.material);
        beam.t = js.t_w;
        FILE *wout = detail >= 1 ? out : nullptr;
        const bool simplified = Joint_Opt_Simplified_Welds(&J) != 0;
        double F_w;
        if (simplified) {
            const double f = Weld_Calc_Shear_Strength(&S.end_plate, &beam, J.gamma.gamma_M2, wout, detail);
            // Simplified method: f is a shear strength, applied to two fillet welds of throat a
            // along l_eff.
            F_w = f * a * 2.0 * l_eff;
        } else {
            const double f = Weld_Calc_Strength_Cond1(&S.end_plate, &beam, J.gamma.gamma_M2, wout, detail);
            // The constant is 2/√3: two welds, with the strength divided by √3 because the stress
            // acts purely along the weld. With f = 360 N/mm², a = 4 mm and l_eff = 200 mm this
            // gives 332.6 kN.
            F_w = f * a * 1.1547005383792517 * l_eff;
        }
        if (out && detail >= 1) {
            Doc_Printf(out, "%sSchweißnähte:  F╬\\w,Rd╬r", P);
            if (detail >= 2) {
                if (simplified)
                    Doc_Printf(out, " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r", doc_multiply_sign, doc_multiply_sign,
                               doc_multiply_sign);
                else
                    Doc_Printf(out, " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r", doc_multiply_sign,
                               doc_multiply_sign, doc_multiply_sign);
            }
            Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(F_w));
            // The margin of 0.01 N affects only the text, so that equal values are reported as the
            // plate governing; the minimum below decides the result.
            if (V - 0.01 <= F_w) {
                Doc_Printf(out, "  (‗ %.2lf kN, nicht maßgebend)\n", Unit_N_To_kN(V));
            } else {
                if (detail >= 2)
                    Doc_Printf(out, ",  a = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm", a, l_eff);
                Doc_Printf(
                    out,
                    alone ? "\n%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = F╬\\w,Rd╬r = %.2lf kN\n"
                          : "\n%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = F╬\\w,Rd╬r = %.2lf kN\n",
                    P, Unit_N_To_kN(F_w));
            }
        }
        V = std::min(V, F_w);
    }
    // At detail 0 a single line appears, and only here, because V must already include the weld
    // limit.
    if (out && detail == 0)
        Doc_Printf(out,
                   alone ? "%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = %.2lf kN\n"
                         : "%sSchubtragfähigkeit des Stirnblechs:  V╬\\ep,Rd╬r = %.2lf kN\n",
                   P, Unit_N_To_kN(V));
    B.v_ep_rd = V;
    if (out) res.reported++;
}

// Prints one web resistance, given in N. At detail 0 text and value share a line; otherwise the
// text becomes a heading with the value below it.
void Web_Line(const Joint_Rec &J, FILE *out, int detail, int intermediate, bool alone, const char *what,
              const char *gov, const char *name, double V)
{
    const char *P = doc_message_prefix;
    Doc_Printf(out, "%s", P);
    if (detail == 0) {
        Doc_Printf(out, "%s", what);
    } else {
        Doc_Printf(out, "%s%s\n%s", "╬H", what, P);
        // Gov_Line does not fit here: the prefix of the value line has already been written, so it
        // has to be repeated after the inserted line.
        if (J.component_choice == 0 && intermediate) {
            Doc_Set_Para_Format(3);
            if (alone) Doc_Printf(out, "%s", P);
            Doc_Printf(out, "%s\n", gov);
            Doc_Set_Para_Format(4);
            Doc_Printf(out, "%s", P);
        }
    }
    Doc_Printf(out, "%s = %.1lf kN\n", name, Unit_N_To_kN(V));
}

} // namespace

// Expects the component values and, for the tension reduction, the row tension resistances already
// in the block. Results are stored with or without a stream, while the count in reported rises
// only for printed parts.
Joint_Shear_Stage_Rec Joint_Calc_Shear_Resistances(const Joint_Rec *joint, int side,
                                                   Joint_Result_Side_Rec *block, FILE *stream, int detail,
                                                   int intermediate, bool alone, bool nmv)
{
    Joint_Shear_Stage_Rec res{false, 0};
    if (!joint || !block || side < 0 || side > 1) return res;
    const Joint_Rec &J = *joint;
    const Joint_Side_Rec &S = J.geom.side[side];
    Joint_Result_Side_Rec &B = *block;
    // Relies on the order of the connection types: those from the end plate upwards count as
    // bolted.
    const bool bolted = S.conn_type >= JOINT_CONN_END_PLATE;
    const bool ep = S.conn_type == JOINT_CONN_END_PLATE;
    const bool bolt_shear = Joint_Opt_Bolt_Shear(&J) != 0;
    const bool ep_shear = J.geom.geom_option_d != 0;

    // One of the two components is enough to form the rows. N-M-V forces apply to end plates only;
    // other bolted types take the normal path even when nmv is set.
    if (!alone && bolt_shear && bolted && (Done(B, 11) || Done(B, 12)))
        Bolt_Rows(J, S, B, stream, detail, intermediate, nmv && ep, res);

    const bool col_web = Done(B, 1) && B.resist.V_wp_Rd > 0.001;
    const bool beam_web = Done(B, 7) && B.resist.V_pl_Rd_web > 0.001;
    const bool plate = bolt_shear && ep && ep_shear;
    // Returns before the heading is printed, so no empty section appears; res still carries the
    // outcome of the bolt rows.
    if (!(col_web || beam_web || plate)) return res;
    if (stream) {
        Doc_End_Paragraph(stream);
        Oli_Printf_Heading(stream, report_heading_level, "Schubtragfähigkeit");
        if (detail >= 1) Doc_Add_Space(0.3);
    }
    if (plate) End_Plate(J, S, B, stream, detail, alone, res);
    if (col_web) {
        // Copied only when the component was calculated and is above zero; otherwise the field
        // keeps its previous content. The beam web below follows the same rule.
        B.v_wp_rd_joint = B.resist.V_wp_Rd;
        if (stream) {
            Web_Line(J, stream, detail, intermediate, alone, "Schubtragfähigkeit des Stützenstegs  ",
                     "maßgebende Grundkomponente: 1", "V╬\\wp,Rd╬r", B.v_wp_rd_joint);
            res.reported++;
        }
    }
    if (beam_web) {
        B.v_pl_rd_half = B.resist.V_pl_Rd_web;
        if (stream) {
            Web_Line(J, stream, detail, intermediate, alone, "plastische Schubtragfähigkeit  ",
                     "maßgebende Grundkomponente: 7", "V╬\\pl,Rd╬r", B.v_pl_rd_half);
            res.reported++;
        }
    }
    if (stream) Doc_Add_Space(0.3);
    return res;
}
