// Tension resistance of the equivalent T-stub, with its report.
#include "stahl_ec3/elements/tstubres.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/tstubcheck.h"
#include "stahl_ec3/elements/weldres.h"

namespace {

// Calculates the design tension resistance of a T-stub flange to EN 1993-1-8 and writes the German
// report as it goes. Tstub_Calc_Resistance fills one Work record and passes it through steps in a
// fixed order: input checks, lever arms, plastic moments, bolt tension, then either the branch
// without prying or modes 1 to 3, and last the welds and the loads. Later steps read fields set by
// earlier ones, and several fields left at zero mean that their case does not apply. Results go
// into the caller's Tstub_Rec, where F_T_Rd is lowered step by step. Forces are in N, lengths in
// mm and moments in N mm; the report converts them to kN and kNm.
constexpr double kSqrt2 = 1.4142135623730951;
// Same title in two shapes: this one ends its line, while the next ends in a colon so that a
// message can follow on the same line.
const char *const kPrefixBox = "Äquivalenter T-Stummel (Zug)\n";
const char *const kPrefixDoc = "Äquivalenter T-Stummel (Zug): ";

// Summary of a verified T-stub: maximum utilisation and the final verdict.
[[nodiscard]] int Summary(Tstub_Rec *r, FILE *out, int detail)
{
    // Printing depends on loads being verified, but the returned flag does not: callers get a
    // nonzero value for a failed T-stub even when nothing is printed.
    if (r->with_loads && r->print_summary)
        Nachweis_Print_Summary(out, detail, r->U_max, (r->result_flags & TSTUB_RESULT_FAILED) != 0);
    return r->result_flags & TSTUB_RESULT_FAILED;
}

// Two-line or one-line printout of a pair of plastic moments.
void Print_Moments(FILE *o, bool full, bool same, bool ultimate, bool stiffener, double M1, double M2,
                   double t, double f, double gamma)
{
    // A null file means that the detail level is too low for this line.
    if (!o) return;
    const char *X = doc_mult_dot, *P = doc_message_prefix;
    // The names differ between the flange and the stiffener, the strength and
    // its safety factor between yield and ultimate; the lines are the same.
    const char *pl = stiffener ? "pl,st" : "pl";
    const char *tn = stiffener ? "st" : "f";
    const char *fn = ultimate ? (stiffener ? "u,st" : "u") : (stiffener ? "y,st" : "y");
    const char *gn = ultimate ? "M2" : "M0";
    // With equal effective lengths both moments coincide, so one line shows M1 for modes 1 and 2
    // and M2 is left out.
    if (same)
        Doc_Printf(o,
                   "%sfür Modus 1+2:  M╬\\%s,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = "
                   "%.2lf kNm",
                   P, pl, X, X, tn, X, fn, gn, Unit_Nmm_To_kNm(M1));
    else
        Doc_Printf(o,
                   "%sfür Modus 1:  M╬\\%s,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r "
                   "= %.2lf kNm",
                   P, pl, X, X, tn, X, fn, gn, Unit_Nmm_To_kNm(M1));
    // Extends the line just written, which is why neither branch above ends it; the newline
    // follows below.
    if (full)
        Doc_Printf(o, ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf", tn, t, fn, f, gn,
                   gamma);
    Doc_Printf(o, "\n");
    if (!same)
        Doc_Printf(o,
                   "%sfür Modus 2:  M╬\\%s,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r "
                   "= %.2lf kNm\n",
                   P, pl, X, X, tn, X, fn, gn, Unit_Nmm_To_kNm(M2));
}

// Tab positions count in steps of 0.3 of the indent, so the tabs move along with the indented
// block. An indent of 0.6 with 22 and 31 gives positions 24 and 33.
void Set_Tabs(double indent, double first, double second)
{
    const double positions[2] = {indent / 0.3 + first, indent / 0.3 + second};
    Doc_Set_Tabs(2, nullptr, positions, 2);
}

// The working values of one resistance calculation, shared by its steps.
struct Work {
    // The caller's record is both input and output; Work does not own it or the file.
    Tstub_Rec *r;
    FILE *out;
    int detail, embedded;
    const Matl_Gamma_Rec *g = nullptr;
    int kind = 0, method = 0, n_b = 0, n_sr = 0;
    bool four = false, l_stub = false;
    double t_f = 0.0, t2 = 0.0, t_bp = 0.0;
    // Printing: o1 from detail 1, o2 from detail 2, null below; `base` is the
    // indent of the heading's block.
    bool pr = false, full = false;
    // Print calls can be written without a condition by passing o1 or o2, which relies on
    // Doc_Printf accepting a null file.
    FILE *o1 = nullptr, *o2 = nullptr;
    double indent0 = 0.0, base = 0.0, formula_indent = 0.0;
    // Effective lengths and lever arms.
    double S1 = 0.0, S2 = 0.0, e_min = 0.0, m = 0.0;
    double w1 = 0.0, w2 = 0.0, n = 0.0, n1 = 0.0, n2 = 0.0, m_s = 0.0, n_s = 0.0;
    // Plastic moments (N mm) and their strength.
    bool ult = false, same = false;
    // The stiffener and backing plate moments stay zero where they do not apply; modes 1 and 2
    // test the stiffener ones against 0.001 to choose their formula.
    double f = 0.0, gm = 0.0, M1 = 0.0, M2 = 0.0, Mst1 = 0.0, Mst2 = 0.0, M_bp = 0.0;
    // Bolts and prying.
    double F_t = 0.0, sum_F_t = 0.0, L_b = 0.0, L_b_star = 0.0;
    double psi_F = 0.0, psi_S = 0.0, kappa_Fi = 0.0, kappa_Fa = 0.0, e_acc = 0.0, e_w = 0.0;
    // The modes: the formula each one used and its values.
    int mode1 = 0, mode2 = 0;
    bool with_st1 = false, with_st2 = false, has_F2F = false, reduced = false;
    double F1 = 0.0, F1F = 0.0, F1S = 0.0, F2 = 0.0, F2F = 0.0, F2S = 0.0, F2p = 0.0, F2np = 0.0;
    double F3 = 0.0, F4 = 0.0;

    Work(Tstub_Rec *rec, FILE *o, int d, int e) : r(rec), out(o), detail(d), embedded(e) {}
    // Indents are measured from the heading's block, not from the current indent, so repeated
    // calls do not add up and at(0.0) returns to the block.
    void at(double deeper) const
    {
        if (pr) Doc_Set_Left_Indent(base + deeper);
    }
    // Gives back the indent found by Begin. Each way out of the calculation after Begin has to
    // pass here, or the caller's report stays indented.
    void end_heading() const
    {
        if (pr) Doc_Set_Left_Indent(indent0);
    }
};

// The formulas of mode 1 (EN 1993-1-8 Table 6.2 and the four-bolt sources).
enum {
    MODE1_PLAIN,     // 4 M_pl,1 / m
    MODE1_EW,        // method 2 of Table 6.2 with e_w
    MODE1_BP,        // with backing plates
    MODE1_BP_EW,     // with backing plates and e_w
    MODE1_SPLIT,     // four bolts by the dissertation: flange and web parts
    MODE1_ECC_EXT,   // the same with e', extension row
    MODE1_ECC_SPLIT, // the same with e', flange and web parts
};
// The formulas of mode 2.
enum {
    MODE2_PLAIN,    // (2 M_pl,2 + n sum F_t) / (m + n)
    MODE2_HANDBOOK, // four bolts by the handbook
    MODE2_SPLIT,    // four bolts by the dissertation: flange and web parts
    MODE2_PATTERNS, // four bolts by the research report: two patterns
};

// Preparation and the input checks; 1 on an input error.
[[nodiscard]] int Prepare_And_Check(Work &w)
{
    // Checks run on after an error so that one pass reports all input problems together. The
    // results are cleared first, so an early return leaves no resistance from a previous run in
    // the record.
    Tstub_Rec *r = w.r;
    FILE *out = w.out;
    // Must come before the row checks and before `four` is set, since both work with the
    // normalised number of bolts per row.
    r->n_sr = Tstub_Bolts_Per_Row(r->n_sr);
    r->result_flags = 0;
    r->F_T_Rd = r->leff_weld = r->psi_F = r->reserved_result = r->U_max = 0.0;
    r->flange.b = r->stiffener.b = 0.0;
    w.kind = Tstub_Prepare_Input(r);
    const double d_p = r->bolt.washer_d;
    int input_error = Tstub_Check_Rows(r, w.kind, d_p, out, 1);
    w.four = r->n_sr == 4;
    w.g = r->gamma;
    const Matl_Gamma_Rec *g = w.g;
    // Later steps dereference g and divide by both factors without testing them again; this check
    // is what allows that.
    if (!g || g->gamma_M0 < 0.001 || g->gamma_M2 < 0.001) {
        input_error = 1;
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT, "%sTeilsicherheitsbeiwerte └╬\\M0╬r, └╬\\M2╬r fehlen",
                          kPrefixDoc);
    }
    // The upper limit also protects Verify_Loads, which reads F_t_Ed for n_b rows.
    if (r->n_b < 1 || r->n_b > TSTUB_MAX_ROWS) {
        input_error = 1;
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT, "%sAnzahl Schraubenreihen n╬\\b╬r = %d unzulässig",
                          kPrefixDoc, r->n_b);
    }
    if (Tstub_Check_Flange_Dimensions(r, d_p, out, 1, kPrefixBox, kPrefixDoc)) input_error = 1;
    if (Plate_Check(&r->flange, out, 1, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, kPrefixDoc))
        input_error = 1;
    Plate_Complete(&r->flange);
    // The stiffener's plate matters here just for four bolts in a row, and a thickness up to 0.1
    // mm counts as not given.
    if (w.four && r->stiffener.t > 0.1) {
        if (Plate_Check(&r->stiffener, out, 1, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, kPrefixDoc))
            input_error = 1;
        Plate_Complete(&r->stiffener);
    }
    if (Bolt_Check(&r->bolt, out, 1)) input_error = 1;
    Bolt_Complete(&r->bolt);
    return input_error;
}

// The checked inputs the steps read, and the heading of the report.
void Begin(Work &w)
{
    Tstub_Rec *r = w.r;
    w.t_f = r->flange.t;
    // Without a second plate thickness of its own the connection is taken as two equal flanges;
    // the value enters the clamped length in Elongation_Lengths.
    w.t2 = r->t2 > 0.1 ? r->t2 : w.t_f;
    // Backing plates count for two bolts in a row; with four the thickness stays zero and adds
    // nothing.
    w.t_bp = !w.four && r->backing_plates ? r->t_bp : 0.0;
    w.l_stub = Tstub_Is_L_Stub(r) != 0;
    w.method = r->method_4;
    w.n_b = r->n_b;
    w.n_sr = r->n_sr;
    // Detail 0 still writes the short result lines through `out` itself, so these flags cover the
    // fuller report and not all printing.
    w.pr = w.out && w.detail >= 1;
    w.full = w.out && w.detail >= 2;
    w.o1 = w.pr ? w.out : nullptr;
    w.o2 = w.full ? w.out : nullptr;
    w.indent0 = Doc_Get_Left_Indent();
    w.base = w.indent0 + 0.3;
    // At detail 1 the formulas stay level with their headings; from detail 2 they move in by one
    // step.
    w.formula_indent = w.full ? 0.3 : 0.0;
    w.S1 = r->sum_leff_1;
    w.S2 = r->sum_leff_2;
    w.e_min = r->e_min;
    w.m = r->m_calc;
    if (w.pr) {
        Doc_Printf(w.out, "%s", doc_message_prefix);
        if (w.detail == 1)
            Doc_Printf(w.out, "Grenzzugkraft des T-Stummelflanschs:");
        else
            Doc_Printf(w.out, "╬HGrenzzugkraft des T-Stummelflanschs");
        Doc_Printf(w.out, "\n");
        // This indent stays in force through all following steps until end_heading.
        Doc_Set_Left_Indent(w.base);
    }
}

// The lever arms n (and n1, n2, m_s, n_s of four bolts in a row).
void Lever_Arms(Work &w)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Tstub_Rec *r = w.r;
    const double m = w.m, e_min = w.e_min;
    // w1 is what remains of the plate width between the two outer bolt pairs: with b_p = 300, w =
    // 60 and e = 40 it is 300 - 2 * 100 = 100 mm.
    w.w2 = r->w;
    w.w1 = r->b_p - 2.0 * (w.w2 + r->e);
    if (!w.four || w.kind == TSTUB_KIND_EXTENSION) {
        // The edge distance limits where the prying force can act. With m = 40 and e_min = 45 the
        // cap 1.25 * 40 = 50 is not reached and n = 45 mm.
        w.n = std::min(e_min, 1.25 * m);
        Doc_Printf(w.o2, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n", P,
                   X, w.n, e_min, m);
    } else if (w.method == 1) {
        // This method takes n from m alone; e_min does not limit it here.
        w.n = 1.25 * m;
        Doc_Printf(w.o2, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", P, X, w.n, m);
        // Without m2 both flange-direction arms stay zero. Mode 2 then drops its flange part,
        // because it would divide by their sum.
        if (r->m2 > 0.001) {
            w.m_s = r->m2;
            w.n_s = 1.25 * w.m_s;
            Doc_Printf(w.o2, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n", P, X,
                       w.n_s, w.m_s);
        }
    } else {
        // For four bolts n1 reaches from the inner to the outer bolt and n2 from there to the
        // prying force. With m = 40, w = 60 and e_min = 35: n = min(50, 95) = 50 and n2 = min(35,
        // 50 + 60) = 35 mm.
        w.n1 = w.w2;
        w.n = std::min(1.25 * m, w.w2 + e_min);
        w.n2 = std::min(e_min, 1.25 * m + w.n1);
        Doc_Printf(w.o2, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n", P, m, X, w.n);
        Doc_Printf(w.o2,
                   "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  "
                   "e╬\\min╬r = %.1lf mm\n",
                   P, w.n1, X, w.n2, e_min);
    }
}

// The plastic moments of the flange, of the beam flange as a stiffener and of
// the backing plates.
void Plastic_Moments(Work &w)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Tstub_Rec *r = w.r;
    const Matl_Gamma_Rec *g = w.g;
    const double S1 = w.S1, S2 = w.S2, t_f = w.t_f;
    w.ult = r->ultimate != 0;
    // Strength and safety factor switch together: f_u goes with gamma_M2 and f_y with gamma_M0.
    // Changing one line without the other would mix two design concepts.
    w.f = w.ult ? r->flange.material.f_u : r->flange.material.f_y;
    w.gm = w.ult ? g->gamma_M2 : g->gamma_M0;
    const double f = w.f, gm = w.gm;
    // Plastic section modulus of a plate strip, l * t² / 4, times the design strength. For S1 =
    // 200, t_f = 20, f = 235 and a factor of 1.0 this is 0.25 * 200 * 400 * 235 = 4,700,000 N mm,
    // or 4.7 kNm.
    w.M1 = 0.25 * S1 * t_f * t_f * f / gm;
    w.M2 = 0.25 * S2 * t_f * t_f * f / gm;
    // Affects the printout alone; the modes keep using M1 and M2 as calculated.
    w.same = std::fabs(S1 - S2) < 0.1;
    if (w.full) {
        Doc_Printf(w.out, "%saufnehmbare plastische Momente:\n", P);
        w.at(0.3);
    }
    Print_Moments(w.o1, w.full, w.same, w.ult, false, w.M1, w.M2, t_f, f, gm);
    // Outside these conditions Mst1 and Mst2 stay zero, and modes 1 and 2 then use the flange's
    // own moment at every yield line.
    if (w.four && w.method == 1 && r->row_inner && r->row_next_to_stiffener && r->ih2) {
        const double t_st = r->stiffener.t;
        const double f_st = w.ult ? r->stiffener.material.f_u : r->stiffener.material.f_y;
        // Same effective lengths and safety factor as the flange; thickness and strength are the
        // stiffener's, so the smaller of the two moments can be picked directly.
        w.Mst1 = 0.25 * S1 * t_st * t_st * f_st / gm;
        w.Mst2 = 0.25 * S2 * t_st * t_st * f_st / gm;
        Print_Moments(w.o1, w.full, w.same, w.ult, true, w.Mst1, w.Mst2, t_st, f_st, gm);
    }
    if (!w.four && w.kind == TSTUB_KIND_COLUMN_FLANGE && r->backing_plates) {
        // The plates are calculated with the flange's strength f and the mode 1 length, as they
        // strengthen that mode.
        w.M_bp = 0.25 * S1 * w.t_bp * w.t_bp * f / gm;
        Doc_Printf(w.o1,
                   w.ult
                       ? "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\u╬r) "
                         "/ └╬\\M2╬r = %.2lf kNm"
                       : "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\y╬r) "
                         "/ └╬\\M0╬r = %.2lf kNm",
                   P, X, X, X, Unit_Nmm_To_kNm(w.M_bp));
        Doc_Printf(w.o2,
                   w.ult ? ",  f╬\\u╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"
                         : ",  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf",
                   f, gm);
        Doc_Printf(w.o1, "\n");
    }
    // Opens the block for the bolt and mode 3 lines; Bolt_Tension moves the indent back at its
    // end.
    if (w.full) {
        w.at(0.0);
        Doc_Printf(w.out, "%sBemessungswert der Zugtragfähigkeit:\n", P);
        w.at(0.3);
    }
}

// The tension resistance of one bolt and of all bolts (mode 3).
void Bolt_Tension(Work &w)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    FILE *out = w.out;
    Doc_Printf(w.o2, "%sZugtragfähigkeit einer Schraube:  ", P);
    // Called whether or not anything is printed, because modes 2 and 3 need the value; it is a
    // strength per bolt.
    w.F_t =
        Bolt_Calc_Tension_Resistance(&w.r->bolt, w.r->ultimate, w.g->gamma_M2, w.g->gamma_M7, out, w.detail);
    // All rows are taken as equally loaded: two rows of two bolts at 90 kN give 360 kN.
    w.sum_F_t = w.n_b * w.n_sr * w.F_t;
    if (w.pr) {
        Doc_Printf(out, "\n");
        Doc_Printf(out, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN", P, w.n_sr, X, X,
                   Unit_N_To_kN(w.sum_F_t));
        if (w.full) Doc_Printf(out, ",  n╬\\b╬r = %d", w.n_b);
        Doc_Printf(out, "\n");
    } else if (out) {
        Doc_Printf(out, "\n");
    }
    if (w.full) w.at(0.0);
}

// Prying: the elongation length of bolts that are not preloaded and its limit L_b*.
void Elongation_Lengths(Work &w)
{
    // Both lengths stay zero for four bolts in a row and for preloaded bolts. The caller's
    // comparison then fails and the calculation goes on with prying forces.
    if (w.four || w.r->bolt.slip_resistant) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const double m = w.m, t_f = w.t_f;
    // The clamped package is both flanges plus the backing plate, if there is one.
    w.L_b = Bolt_Calc_Elongation_Length(&w.r->bolt, w.t2 + t_f + w.t_bp, w.o2, w.detail);
    // Bolts longer than this stretch enough for the flange to lift off without prying. With m =
    // 40, area_s = 245, n_b = 1, S1 = 200 and t_f = 20 the limit is 8.8 * 64,000 * 245 / (200 *
    // 8,000) = 86.2 mm. The caller has already refused an S1 near zero.
    w.L_b_star = 8.8 * m * m * m * w.r->bolt.area_s * w.n_b / (w.S1 * t_f * t_f * t_f);
    Doc_Printf(w.o2,
               "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / "
               "(▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm",
               P, X, X, X, X, w.L_b_star);
    Doc_Printf(w.o2, ",  n╬\\b╬r = %d", w.n_b);
    Doc_Printf(w.o2, "\n");
}

// The halving of an L-stub and the line of the flange's resistance, with the
// modes it is the least of.
void Flange_Resistance(Work &w, const char *modes)
{
    const char *P = doc_message_prefix;
    // Changes the record in place, so this function may run once per calculation; a second call
    // would halve again. The modes printed before it show the values of the full T-stub.
    if (w.l_stub) {
        w.r->F_T_Rd /= 2.0;
        Doc_Printf(w.o1, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", P);
    }
    // An embedded calculation at detail 0 stays silent here, as its caller reports the result in
    // its own way.
    if (w.out && !(w.embedded && w.detail == 0)) {
        Doc_Printf(w.out, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", P);
        if (w.pr) Doc_Printf(w.out, " = min(%s)", modes);
        Doc_Printf(w.out, " = %.2lf kN\n", Unit_N_To_kN(w.r->F_T_Rd));
    }
}

// No prying forces: modes 1 and 2 together, mode 3.
void Without_Prying(Work &w)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    FILE *out = w.out;
    // Without prying the flange yields along the lines at the web and not at the bolts as well,
    // which gives half of the plain mode 1 value 4 * M1 / m. For M1 = 4.7 kNm and m = 40 mm F12 is
    // 235 kN.
    const double F12 = 2.0 * w.M1 / w.m, F3 = w.sum_F_t;
    if (w.pr) {
        if (w.L_b_star > 0.001) {
            Doc_Printf(out, "%s", P);
            Doc_Printf(out, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  ", w.L_b, w.L_b_star);
            Doc_Printf(out, "keine Abstützkräfte !\n");
        }
        Doc_Printf(out,
                   "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit "
                   "Schraubenversagen\n",
                   P);
        w.at(w.formula_indent);
        Doc_Printf(out, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", P, X, Unit_N_To_kN(F12));
        w.at(0.0);
        Doc_Printf(out, "%sModus 3: Schraubenversagen\n", P);
        w.at(w.formula_indent);
        Doc_Printf(out, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n", P, Unit_N_To_kN(F3));
        w.at(0.0);
    }
    w.r->F_T_Rd = std::min(F12, F3);
    // Flange_Welds reads this length afterwards, so this branch has to set it just as
    // Governing_Mode does.
    w.r->leff_weld = w.S1;
    w.r->psi_F = 0.0;
    Flange_Resistance(w, "F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r");
}

// The lines that open the calculation with prying forces.
void Print_Prying(const Work &w)
{
    if (!w.pr) return;
    const char *P = doc_message_prefix;
    // A length above zero shows that the elongation check was made. Otherwise there is nothing to
    // compare, and the reason is printed from detail 2 on.
    if (w.L_b > 0.001)
        Doc_Printf(w.out,
                   "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n", P,
                   w.L_b, w.L_b_star);
    else if (w.full)
        Doc_Printf(w.out,
                   !w.four && w.r->bolt.slip_resistant
                       ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                       : "%sAbstützkräfte treten immer auf !\n",
                   P);
    Doc_Printf(w.out, "%sBerechnung mit dem %sVerfahren\n", P,
               w.r->t62_method == 1 ? "alternativen " : "Standard-");
}

// Four bolts by the dissertation: the weighting factors of the flange and the
// web part, and the eccentricity e'.
void Weighting_Factors(Work &w)
{
    // In the other methods the factors and e' stay zero and are not used by their formulas.
    if (!(w.four && w.method == 1)) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Tstub_Rec *r = w.r;
    FILE *out = w.out;
    const double m = w.m, w1 = w.w1, w2 = w.w2;
    // An extension row has no web part to share with, so psi_F and psi_S stay zero and its modes
    // use the undivided formulas.
    if (w.kind == TSTUB_KIND_EXTENSION) {
        w.kappa_Fa = 1.0;
    } else {
        // Each distance is a divisor below; if one is missing, both factors stay zero.
        if (r->m2 >= 0.001 && w2 >= 0.001 && m >= 0.001) {
            const double l3 = m + w2;
            // The four distances from a bolt to its supports share the load by stiffness, 1 / l³,
            // with m2 counted twice. For m2 = 40, m = 40 and w = 60 the flange part is 0.653 and
            // the web part 0.347; together they make 1.
            const double S = 2.0 / std::pow(r->m2, 3) + 1.0 / std::pow(l3, 3) + 1.0 / std::pow(m, 3);
            w.psi_F = (2.0 / std::pow(r->m2, 3)) / S;
            w.psi_S = (1.0 / std::pow(l3, 3) + 1.0 / std::pow(m, 3)) / S;
        }
        if (w.full) {
            Set_Tabs(Doc_Get_Left_Indent(), 22, 31);
            Doc_Printf(out, "%sGewichtungsfaktoren für den ", P);
            Doc_Printf(out, "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n",
                       w.psi_F);
            Doc_Printf(out, "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n",
                       w.psi_S);
            if (w.detail >= 3)
                Doc_Printf(out,
                           "╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm, "
                           " l╬\\4╬r = m = "
                           "%.1lf mm\n",
                           r->m2, m + w2, m);
        }
        if (r->b_st >= 0.001 && w2 >= 0.001 && w1 >= 0.001) {
            // Splits the stiffener's width into an inner and an outer share that add up to 1: w1 =
            // 100, w2 = 60 and b_st = 200 give 0.8 and 0.2. Mode 2 gives the inner share to the
            // web part and the outer one to the flange part.
            w.kappa_Fi = (w1 + w2) / r->b_st;
            w.kappa_Fa = 1.0 - w.kappa_Fi;
        }
        if (w.full) {
            Set_Tabs(Doc_Get_Left_Indent(), 22, 35);
            Doc_Printf(out, "%sGewichtungsfaktoren für den ", P);
            Doc_Printf(out, "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n",
                       w.kappa_Fi);
            Doc_Printf(out, "╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n", w.kappa_Fa);
            if (w.detail >= 3)
                Doc_Printf(out,
                           "╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  "
                           "b╬\\st╬r = %.1lf mm\n",
                           X, w1, w2, r->b_st);
        }
    }
    // Applies to extension rows too, hence outside the branches above. With d = 20, delta_d = 2,
    // head_s = 30 and head_e = 33, e' is 22 / 4 + 63 / 8 = 13.4 mm.
    if (r->t62_method == 1) {
        w.e_acc = (r->bolt.d + r->bolt.delta_d) / 4.0 + (r->bolt.head_s + r->bolt.head_e) / 8.0;
        Doc_Printf(w.o2, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n", P, w.e_acc);
    }
}

// e_w of method 2 of Table 6.2.
void Bolt_Eccentricity(Work &w)
{
    const char *P = doc_message_prefix;
    const Tstub_Rec *r = w.r;
    // With the standard method e_w stays zero, and four bolts by method 1 use e' instead.
    // Calc_Mode_1 relies on that zero.
    if (r->t62_method != 1 || (w.four && w.method == 1)) return;
    // The washer for two bolts in a row, the width across corners for four.
    const double d_w = w.four ? r->bolt.head_e : r->bolt.washer_d;
    w.e_w = d_w / 4.0;
    Doc_Printf(w.o2,
               w.four ? "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = "
                        "d╬\\w╬r/4 = %.1lf mm\n"
                      : "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = "
                        "d╬\\w╬r/4 = %.1lf mm\n",
               P, d_w, w.e_w);
}

// Mode 1: complete yielding of the flange.
void Calc_Mode_1(Work &w)
{
    const Tstub_Rec *r = w.r;
    const double M1 = w.M1, m = w.m, n = w.n, e_w = w.e_w;
    // Common denominator of the formulas with e_w. At e_w = 0 it is 2 * m * n, and those formulas
    // shrink to the ones without e_w.
    const double den_w = 2.0 * m * n - e_w * (m + n);
    const bool alternative = r->t62_method == 1;
    if (!w.four) {
        const bool bp = w.kind == TSTUB_KIND_COLUMN_FLANGE && r->backing_plates;
        if (!bp && !alternative) {
            w.mode1 = MODE1_PLAIN;
            w.F1 = 4.0 * M1 / m;
        } else if (!bp) {
            w.mode1 = MODE1_EW;
            // Spreading the bolt force over the washer raises the resistance. M1 = 4,700,000, m =
            // 40, n = 45 and e_w = 9 give 342 * M1 / 2,835 = 567 kN, against 470 kN from 4 * M1 /
            // m.
            w.F1 = (8.0 * n - 2.0 * e_w) * M1 / den_w;
        } else if (!alternative) {
            w.mode1 = MODE1_BP;
            // Backing plates add their moment at two of the four yield lines, hence 2 * M_bp
            // beside 4 * M1.
            w.F1 = (4.0 * M1 + 2.0 * w.M_bp) / m;
        } else {
            w.mode1 = MODE1_BP_EW;
            w.F1 = ((8.0 * n - 2.0 * e_w) * M1 + 4.0 * n * w.M_bp) / den_w;
        }
    } else if (w.method == 2) {
        // This method has a single mode 1 formula, whatever t62_method says.
        w.mode1 = MODE1_PLAIN;
        w.F1 = 4.0 * M1 / m;
    } else if (w.method == 0) {
        w.mode1 = MODE1_EW;
        // Serves both variants of Table 6.2: under the standard method e_w is zero and the result
        // equals 4 * M1 / m.
        w.F1 = (8.0 * n - 2.0 * e_w) * M1 / den_w;
    } else if (!alternative) {
        if (w.kind == TSTUB_KIND_EXTENSION) {
            w.mode1 = MODE1_PLAIN;
            w.F1 = 4.0 * M1 / m;
        } else {
            // m_s > 0 here: the input check refuses the dissertation's
            // method without m_2.
            w.mode1 = MODE1_SPLIT;
            w.with_st1 = w.Mst1 > 0.001;
            // Next to a stiffener two of the four yield lines may form in it instead, at the
            // smaller moment. With M1 = 4.7 and Mst1 = 3.0 kNm the sum is 9.4 + 6.0 = 15.4 instead
            // of 18.8 kNm.
            const double M_F = w.with_st1 ? 2.0 * M1 + 2.0 * std::min(M1, w.Mst1) : 4.0 * M1;
            w.F1F = M_F * w.psi_F / w.m_s;
            w.F1S = 4.0 * M1 * w.psi_S / m;
            w.F1 = w.F1F + w.F1S;
        }
    } else {
        const double e_acc = w.e_acc;
        if (w.kind == TSTUB_KIND_EXTENSION) {
            w.mode1 = MODE1_ECC_EXT;
            // Multiplied out by 2 * n this is the e_w formula with e' in place of e_w, so e' = 0
            // leads back to 4 * M1 / m.
            w.F1 = (4.0 - e_acc / n) * M1 / (m - (m + n) * e_acc / (2.0 * n));
        } else {
            w.mode1 = MODE1_ECC_SPLIT;
            const double m_s = w.m_s, n_s = w.n_s;
            // The same formula once per direction, each with its own lever arms and weighted by
            // its share of the load.
            w.F1F = w.psi_F * M1 * (4.0 - e_acc / n_s) / (m_s - (m_s + n_s) * e_acc / (2.0 * n_s));
            w.F1S = w.psi_S * M1 * (4.0 - e_acc / n) / (m - (m + n) * e_acc / (2.0 * n));
            w.F1 = w.F1F + w.F1S;
        }
    }
}

// The heading of a mode; its formula follows on the next line, indented at
// the full detail.
void Mode_Heading(const Work &w, const char *title)
{
    Doc_Printf(w.o1, "%s%s\n", doc_message_prefix, title);
    // The indent stays at the formula until the next mode or the end of the printout resets it,
    // and the open prefix lets the caller append its formula.
    w.at(w.formula_indent);
    Doc_Printf(w.o1, "%s", doc_message_prefix);
}

// The sum line of a mode of flange and web parts.
void Print_Mode_Sum(const Work &w, int mode, double F)
{
    Doc_Printf(w.o1, "%sF╬\\T,%d,Rd╬r = F╬\\T,%d,F,Rd╬r + F╬\\T,%d,S,Rd╬r = %.2lf kN\n", doc_message_prefix,
               mode, mode, mode, Unit_N_To_kN(F));
}

void Print_Mode_1(const Work &w)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    FILE *o1 = w.o1, *o2 = w.o2;
    // The tabs line up the direction labels of the split formulas here and in Print_Mode_2, which
    // sets none of its own.
    if (w.pr) Set_Tabs(w.base + w.formula_indent, 15, 27);
    Mode_Heading(w, "Modus 1: Vollständiges Fließen des T-Stummelflanschs");
    switch (w.mode1) {
    case MODE1_PLAIN:
        Doc_Printf(o1, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", X, Unit_N_To_kN(w.F1));
        break;
    case MODE1_EW:
        Doc_Printf(
            o1, "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN\n",
            X, X, X, X, X, X, Unit_N_To_kN(w.F1));
        break;
    case MODE1_BP:
        Doc_Printf(o1, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n", X, X,
                   Unit_N_To_kN(w.F1));
        break;
    case MODE1_BP_EW:
        Doc_Printf(o1,
                   "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / "
                   "(2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN\n",
                   X, X, X, X, X, X, X, X, Unit_N_To_kN(w.F1));
        break;
    case MODE1_SPLIT:
        // The direction label goes to o2 and the formula to o1, so detail 1 shows the formula
        // without the label.
        Doc_Printf(o2, "in Flanschrichtung ╬t");
        if (w.with_st1)
            Doc_Printf(o1,
                       "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r "
                       "/ m╬\\s╬r = %.2lf kN\n",
                       X, X, X, Unit_N_To_kN(w.F1F));
        else
            Doc_Printf(o1, "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf kN\n", X, X,
                       Unit_N_To_kN(w.F1F));
        // Starts the second line by hand, since Mode_Heading wrote the prefix for the first one
        // alone.
        Doc_Printf(o1, "%s", P);
        Doc_Printf(o2, "in Stegrichtung ╬t");
        Doc_Printf(o1, "F╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN\n", X, X,
                   Unit_N_To_kN(w.F1S));
        Print_Mode_Sum(w, 1, w.F1);
        break;
    case MODE1_ECC_EXT:
        Doc_Printf(o1, "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN\n",
                   X, X, X, Unit_N_To_kN(w.F1));
        break;
    case MODE1_ECC_SPLIT:
        Doc_Printf(o2, "in Flanschrichtung ╬t");
        Doc_Printf(o1,
                   "F╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - "
                   "((m╬\\s╬r+n╬\\s╬r)%se') / (2%sn╬\\s╬r)) = %.2lf kN",
                   X, X, X, X, Unit_N_To_kN(w.F1F));
        Doc_Printf(o1, "\n%s", P);
        Doc_Printf(o2, "in Stegrichtung ╬t");
        Doc_Printf(
            o1, "F╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / 2%sn) = %.2lf kN\n",
            X, X, X, X, Unit_N_To_kN(w.F1S));
        Print_Mode_Sum(w, 1, w.F1);
        break;
    }
}

// Mode 2: bolt failure with yielding of the flange.
void Calc_Mode_2(Work &w)
{
    const double M1 = w.M1, M2 = w.M2, m = w.m, n = w.n, n1 = w.n1, n2 = w.n2, sum_F_t = w.sum_F_t;
    if (!w.four || w.kind == TSTUB_KIND_EXTENSION) {
        w.mode2 = MODE2_PLAIN;
        // Yielding at the web combined with the bolts turning about the prying force. M2 =
        // 4,700,000, n = 45, a bolt sum of 360,000 and m = 40 give 25,600,000 / 85 = 301 kN.
        w.F2 = (2.0 * M2 + n * sum_F_t) / (m + n);
    } else if (w.method == 2) {
        w.mode2 = MODE2_HANDBOOK;
        const double N = n1 + n2;
        // The bracket says how much of the bolt sum takes part, as the inner and outer bolts are
        // not equally strained. For n1 = 60 and n2 = 35 it is 3.6 - 1.01 = 2.59, so about 65 % of
        // the sum acts.
        w.F2 = (2.0 * M2 + N * 0.25 * sum_F_t * (3.6 - 1.6 * n1 / N)) / (m + N);
    } else if (w.method == 1) {
        w.mode2 = MODE2_SPLIT;
        // Uses the strength of one bolt, not the sum. The moment shares here and in F2F, kappa_Fi
        // * psi_F + psi_S and kappa_Fa * psi_F, add up to 1 when all factors are set, so no part
        // of M2 is counted twice.
        w.F2S = 2.0 * ((w.kappa_Fi * w.psi_F + w.psi_S) * M2 + n * w.F_t) / (m + n);
        w.F2 = w.F2S;
        // F2F divides by m_s + n_s, which are zero when m2 was not given; the web part then stands
        // alone.
        w.has_F2F = w.m_s > 0.001 && w.n_s > 0.001;
        if (w.has_F2F) {
            w.with_st2 = w.Mst2 > 0.001;
            // The weaker of flange and stiffener yields first and limits the flange part.
            const double M_p = w.with_st2 ? std::min(M2, w.Mst2) : M2;
            w.F2F = 2.0 * (w.kappa_Fa * w.psi_F * M_p + w.n_s * w.F_t) / (w.m_s + w.n_s);
            w.F2 = w.F2F + w.F2S;
        }
    } else {
        w.mode2 = MODE2_PATTERNS;
        // F2p lets both bolt lines take part with M2; F2np leaves the outer part out and uses M1.
        // With both moments 4,700,000, m = 40, n1 = 60, n2 = 35 and a bolt sum of 360,000 they are
        // 213 and 202 kN, so F2np governs.
        w.F2p = (2.0 * M2 + 0.5 * sum_F_t * (n1 * n1 + 2.0 * n2 * n2 + 2.0 * n1 * n2) / (n1 + n2)) /
                (m + n1 + n2);
        w.F2np = (2.0 * M1 + 0.5 * sum_F_t * n1) / (m + n1);
        w.F2 = std::min(w.F2p, w.F2np);
    }
}

void Print_Mode_2(const Work &w)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    FILE *o1 = w.o1, *o2 = w.o2;
    // Takes back the formula indent that Print_Mode_1 left in place, before the next heading is
    // written.
    w.at(0.0);
    Mode_Heading(w, "Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs");
    switch (w.mode2) {
    case MODE2_PLAIN:
        Doc_Printf(o1, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN\n", X, X,
                   Unit_N_To_kN(w.F2));
        break;
    case MODE2_HANDBOOK:
        Doc_Printf(o1,
                   "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - "
                   "1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                   X, X, X, X, X, Unit_N_To_kN(w.F2));
        break;
    case MODE2_SPLIT:
        // Skips the flange line when that part was not calculated; the sum line below then shows
        // the web part alone.
        if (w.has_F2F) {
            Doc_Printf(o2, "in Flanschrichtung ╬t");
            if (w.with_st2)
                Doc_Printf(o1,
                           "F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s╦╬\\Fa╬r%s¢╬\\F╬r + "
                           "2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                           X, X, X, X, X, Unit_N_To_kN(w.F2F));
            else
                Doc_Printf(
                    o1,
                    "F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / "
                    "(m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                    X, X, X, X, X, Unit_N_To_kN(w.F2F));
            Doc_Printf(o1, "\n%s", P);
        }
        Doc_Printf(o2, "in Stegrichtung ╬t");
        Doc_Printf(o1,
                   "F╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) "
                   "/ (m+n) = %.2lf kN\n",
                   X, X, X, X, X, Unit_N_To_kN(w.F2S));
        Print_Mode_Sum(w, 2, w.F2);
        break;
    case MODE2_PATTERNS:
        Doc_Printf(o1,
                   "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + "
                   "0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/"
                   "(n╬\\1╬r+n╬\\2╬r)) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                   P, X, X, X, X, X, X, Unit_N_To_kN(w.F2p));
        Doc_Printf(o1,
                   "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / (m+n╬\\1╬r) = "
                   "%.2lf kN\n",
                   P, X, X, X, Unit_N_To_kN(w.F2np));
        Doc_Printf(o1, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n", P,
                   Unit_N_To_kN(w.F2));
        break;
    }
    w.at(0.0);
}

// Mode 3: bolt failure, with the additional mode 4 of the handbook.
void Calc_Mode_3(Work &w)
{
    // Four bolts in a row do not share the load evenly, so two of the methods take 90 % of the
    // bolt sum. Method 1 and extension rows keep the full sum.
    w.reduced = w.four && w.method != 1 && w.kind != TSTUB_KIND_EXTENSION;
    w.F3 = w.reduced ? 0.9 * w.sum_F_t : w.sum_F_t;
    // F4 stays zero in all other cases, which Print_Mode_3 and Governing_Mode take as not
    // applicable. With M1 = 4,700,000, m = 40 and n1 = 60 the second formula gives 16,920,000 /
    // 120 = 141 kN.
    if (w.four && w.method == 2)
        w.F4 = w.kind == TSTUB_KIND_EXTENSION ? 2.0 * w.M1 / w.m : 3.6 * w.M1 / (1.8 * w.m + 0.8 * w.n1);
}

void Print_Mode_3(const Work &w)
{
    if (!w.pr) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    FILE *out = w.out;
    Doc_Printf(out, "%sModus 3: Schraubenversagen\n", P);
    w.at(w.formula_indent);
    // Kept in a named string so that the pointer from c_str() is still valid in the print call.
    const std::string factor = w.reduced ? std::string("0.9") + X : std::string();
    Doc_Printf(out, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN", P, factor.c_str(), Unit_N_To_kN(w.F3));
    if (w.F4 > 0.001) {
        if (w.kind == TSTUB_KIND_EXTENSION)
            Doc_Printf(out, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", X, Unit_N_To_kN(w.F4));
        else
            Doc_Printf(out, ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN", X,
                       X, X, Unit_N_To_kN(w.F4));
    }
    Doc_Printf(out, "\n");
    w.at(0.0);
}

// The governing mode.
void Governing_Mode(Work &w)
{
    Tstub_Rec *r = w.r;
    r->F_T_Rd = std::min(w.F1, w.F2);
    // Set before the beam flange and weld checks, which both read it from the record.
    r->leff_weld = w.S1;
    r->psi_F = w.psi_F;
    // F4 counts just when mode 3 governs. With F1 = 470, F2 = 301, F3 = 280 and F4 = 141 the
    // result is 141 kN; with F3 = 324 mode 2 governs and F4 is ignored.
    if (w.F3 < r->F_T_Rd) {
        r->F_T_Rd = w.F3;
        if (w.F4 > 0.001) {
            r->F_T_Rd = std::min(w.F3, w.F4);
            Doc_Printf(w.o1,
                       "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  "
                       "F╬\\T,3,Rd╬r = %.2lf kN\n",
                       doc_message_prefix, Unit_N_To_kN(r->F_T_Rd));
        }
    }
    Flange_Resistance(w, "F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r");
}

// Four bolts by the dissertation: the tension capacity of the beam flange
// (with its web next to a stiffener) limits the resistance.
void Beam_Flange_Capacity(Work &w)
{
    if (!(w.four && w.method == 1)) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Tstub_Rec *r = w.r;
    FILE *o1 = w.o1, *o2 = w.o2;
    const double b_st = r->b_st, t_st = r->stiffener.t, f_y_st = r->stiffener.material.f_y;
    const double gamma_M0 = w.g->gamma_M0;
    const char *half = w.l_stub ? "/2" : "";
    double A_F = b_st * t_st;
    // The areas are halved because Flange_Resistance has already halved F_T_Rd of an L-stub; both
    // sides of the comparison must describe the same half.
    if (w.l_stub) A_F /= 2.0;
    // The web's share comes from psi_S, so Weighting_Factors has to run first. For an extension
    // row psi_S is zero and the area is not used.
    double A_S = r->leff_weld * r->t_w * w.psi_S;
    if (w.l_stub) A_S /= 2.0;
    // The negative value marks that no capacity was found. It remains for missing areas and for
    // rows that are neither in the extension nor next to a stiffener, and F_T_Rd is then left
    // alone.
    double max_F = -1.0;
    if (A_F <= 0.001) {
        Doc_Printf(
            o1,
            "%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann "
            "nicht durchgeführt werden!\n",
            P);
    } else if (w.kind == TSTUB_KIND_EXTENSION) {
        // The flange alone carries the load here: b_st = 200, t_st = 10 and f_y = 235 with a
        // factor of 1.0 give 470 kN.
        max_F = A_F * f_y_st / gamma_M0;
        Doc_Printf(o1,
                   "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) / "
                   "└╬\\M0╬r = %.2lf kN",
                   P, X, Unit_N_To_kN(max_F));
    } else if (r->row_next_to_stiffener) {
        if (A_S <= 0.001) {
            Doc_Printf(o1,
                       "%sA╬\\S╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug "
                       "kann nicht durchgeführt werden!\n",
                       P);
        } else {
            max_F = (A_F + A_S) * f_y_st / gamma_M0;
            Doc_Printf(
                o1,
                "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / "
                "└╬\\M0╬r = %.2lf kN",
                P, X, Unit_N_To_kN(max_F));
        }
    }
    if (max_F < 0.0) return;
    // Compared without tolerance, in line with the plain minimum at the end; the result chooses
    // the text, not the resistance.
    const Nachweis_Condition_Rec kept =
        Nachweis_Condition(max_F, NACHWEIS_AT_LEAST, r->F_T_Rd, NACHWEIS_TOLERANCE_NONE);
    Doc_Printf(o1, " %s F╬\\T,Rd╬r", kept.relation);
    if (kept.ok)
        Doc_Printf(o1, "  %s", Nachweis_Condition_Verdict(o1, kept.ok, NACHWEIS_FAILS_RED));
    else
        Doc_Printf(o1, "  ê  F╬\\T,Rd╬r = %.1lf kN", Unit_N_To_kN(max_F));
    Doc_Printf(o1, "\n");
    if (w.kind == TSTUB_KIND_EXTENSION) {
        Doc_Printf(o2, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²", P, X, half, A_F);
        Doc_Printf(o2, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²", b_st, t_st,
                   f_y_st);
        Doc_Printf(o2, "\n");
    } else {
        Doc_Printf(o2,
                   "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = "
                   "l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²",
                   P, X, half, A_F, X, X, half, A_S);
        Doc_Printf(o2, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n", X, r->leff_weld, X, w.psi_S,
                   r->leff_weld * w.psi_S);
        Doc_Printf(o2,
                   "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  "
                   "t╬\\w╬r = %.1lf mm",
                   P, b_st, t_st, f_y_st, r->t_w);
        Doc_Printf(o2, "\n");
    }
    // Comes last because the lines above print and compare the resistance from before this limit.
    r->F_T_Rd = std::min(r->F_T_Rd, max_F);
}

// The welds at the beam tension flange limit the resistance.
void Flange_Welds(Work &w)
{
    Tstub_Rec *r = w.r;
    // Written as a negated comparison so that a weld size that is not a number also counts as not
    // given.
    if (r->no_weld_check || !(r->a_st > 0.1)) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    FILE *out = w.out;
    FILE *wo = w.pr ? out : nullptr;
    double F_w;
    if (r->weld_simplified) {
        const double f_vw = Weld_Calc_Shear_Strength(&r->flange, &r->stiffener, w.g->gamma_M2, wo, w.detail);
        // Two welds, one on each side of the beam flange: 200 N/mm², a = 5 and a length of 200 mm
        // give 2 * 200 * 5 * 200 = 400 kN.
        F_w = 2.0 * f_vw * r->a_st * r->leff_weld;
    } else {
        const double f_1w = Weld_Calc_Strength_Cond1(&r->flange, &r->stiffener, w.g->gamma_M2, wo, w.detail);
        // Pulled square to its length, a 45° fillet weld has equal normal and shear stress s in
        // its throat, and the combined stress is sqrt(s² + 3 * s²) = 2 * s. Two welds carry 2 *
        // sqrt(2) * s per throat area, which is sqrt(2) times the limit of the combined stress.
        F_w = kSqrt2 * f_1w * r->a_st * r->leff_weld;
    }
    if (out && !(w.embedded && w.detail == 0)) {
        Doc_Printf(out, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", P);
        if (w.pr)
            Doc_Printf(out,
                       r->weld_simplified ? " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"
                                          : " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r",
                       X, X, X);
        Doc_Printf(out, " = %.2lf kN", Unit_N_To_kN(F_w));
        // The allowance of 0.01 N just picks the wording, so that equal values read as not
        // governing; the minimum below is exact.
        if (r->F_T_Rd - 0.01 <= F_w) {
            Doc_Printf(out, "  (‗ %.2lf kN, nicht maßgebend)\n", Unit_N_To_kN(r->F_T_Rd));
        } else {
            if (w.full) Doc_Printf(out, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_st, r->leff_weld);
            Doc_Printf(
                out, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN\n",
                P, Unit_N_To_kN(F_w));
        }
    }
    r->F_T_Rd = std::min(r->F_T_Rd, F_w);
}

// The verification of the rows' loads.
void Verify_Loads(Work &w)
{
    Tstub_Rec *r = w.r;
    if (!r->with_loads) return;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    FILE *out = w.out;
    const int n_b = w.n_b, n_sr = w.n_sr;
    double F_Ed = 0.0;
    // The loads are given per bolt, so each row counts n_sr times. Rows with 50 and 40 kN and two
    // bolts each give 180 kN.
    for (int i = 0; i < n_b; i++) F_Ed += r->F_t_Ed[i] * n_sr;
    // Without a load there is nothing to verify; a load that is not a number fails below.
    if (F_Ed <= 0.001) return;
    const bool one = w.kind == TSTUB_KIND_EXTENSION && !w.four && r->one_bolt_ext;
    double F_Rd = r->F_T_Rd;
    int count = n_sr;
    // Load and resistance are both halved, so the utilisation does not change; the printed values
    // are then those of one bolt.
    if (one) {
        F_Ed /= 2.0;
        F_Rd /= 2.0;
        count = 1;
    }
    if (w.pr) {
        Doc_Printf(out, "%s╬HNachweis", P);
        if (one) Doc_Printf(out, " für nur eine Schraube im Überstand");
        Doc_Printf(out, "\n");
        // Uses indent0 directly, since end_heading has already closed the block of the resistance.
        Doc_Set_Left_Indent(w.indent0 + 0.3);
    }
    // A load without a resistance (negative or zero) is not verified.
    if (Nachweis_Guard_Resistance(out, "F╬\\T,Rd╬r", F_Rd) != NACHWEIS_RESISTANCE_OK) {
        // No utilisation can be formed here, so U_max keeps its value and the flag alone reports
        // the failure.
        r->result_flags |= TSTUB_RESULT_FAILED;
    } else {
        std::string e_name = "F╬\\T,Ed╬r", r_name = "F╬\\T,Rd╬r";
        // The names must be finished before `line` is built, because it holds pointers into these
        // strings and a later append could move them.
        if (w.pr) {
            e_name.append(" = ").append(std::to_string(count)).append(X).append(n_b > 1 ? "▓" : "");
            e_name.append("F╬\\t,Ed╬r");
        }
        if (one && w.pr) r_name.append("/").append(std::to_string(n_sr));
        // The factors 1e-3 turn the forces from N into the kN of the formats.
        const Nachweis_Line_Rec line{P,          e_name.c_str(), "%.1lf kN",    1e-3, r_name.c_str(),
                                     "%.2lf kN", 1e-3,           "Ausnutzung U"};
        const double U = Nachweis_Print_Check(out, line, F_Ed, F_Rd);
        r->U_max = Nachweis_Max_U(r->U_max, U);
        if (!Nachweis_U_Ok(U)) r->result_flags |= TSTUB_RESULT_FAILED;
    }
    if (w.pr) Doc_Set_Left_Indent(w.indent0);
}

} // namespace

// Returns zero when the T-stub holds and nonzero on failure or bad input; the values are in the
// record. With `embedded` set, an input error returns at once and leaves the summary to the
// caller.
int Tstub_Calc_Resistance(Tstub_Rec *r, FILE *out, int detail, int embedded)
{
    if (!r) return 1;
    Work w(r, out, detail, embedded);
    if (Prepare_And_Check(w)) {
        r->result_flags |= TSTUB_RESULT_FAILED;
        if (embedded) return 1;
        // A utilisation of -1 marks that none could be calculated, as opposed to 0 for no load.
        r->U_max = -1.0;
        return Summary(r, out, detail);
    }
    Begin(w);
    Lever_Arms(w);
    // These four are divisors or factors in the steps below. Lever_Arms may run before the test
    // because it does not divide, and its printed lines show which value is missing.
    if (w.S1 < 0.001 || w.S2 < 0.001 || w.e_min < 0.001 || w.m < 0.001) {
        r->result_flags |= TSTUB_RESULT_FAILED;
        r->U_max = -1.0;
        w.end_heading();
        return Summary(r, out, detail);
    }
    Plastic_Moments(w);
    Bolt_Tension(w);
    Elongation_Lengths(w);
    // Long bolts lift off without prying. When Elongation_Lengths returned early both lengths are
    // zero, 0 >= 0.001 is false, and the modes with prying are used.
    if (w.L_b >= w.L_b_star + 0.001) {
        Without_Prying(w);
    } else {
        Print_Prying(w);
        // The order matters: the weighting factors and eccentricities feed modes 1 and 2, and
        // Governing_Mode needs all modes before Beam_Flange_Capacity can limit its result.
        Weighting_Factors(w);
        Bolt_Eccentricity(w);
        Calc_Mode_1(w);
        Print_Mode_1(w);
        Calc_Mode_2(w);
        Print_Mode_2(w);
        Calc_Mode_3(w);
        Print_Mode_3(w);
        Governing_Mode(w);
        Beam_Flange_Capacity(w);
    }
    // Applies to both branches, each of which has set F_T_Rd and leff_weld by now.
    Flange_Welds(w);
    w.end_heading();
    // Comes after the last reduction of F_T_Rd, so that the loads are compared with the final
    // resistance.
    Verify_Loads(w);
    return Summary(r, out, detail);
}
