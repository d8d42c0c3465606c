// Bolt-row tension resistances of an end-plate side.
#include "stahl_ec3/anschluss/resistance/momwid_reihen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis.h"
#include "stahl_ec3/anschluss/resistance/momwid.h"

namespace {

// Start value, in N, for the search for the smallest resistance. A row still above 1e9 at the end
// of Single_Rows met no determined component and becomes 0 there, so this value never enters a sum
// of rows.
constexpr double NO_VALUE = 1e10;
constexpr int N_MAX = JOINT_RESIST_MAX_ROWS;

// The working state handed from stage to stage. F holds the current resistance of each row in N,
// and each stage starts from what the one before left in it, so the order of the stages matters. J
// and B are references: a copy of a Stage has its own F, lim and governing but still writes to the
// same side block.
struct Stage {
    const Joint_Rec &J;
    Joint_Result_Side_Rec &B;
    FILE *out; // null in the silent second pass
    int detail;
    // True only when out is set. The printing code guarded by it therefore uses out without a null
    // test, and whoever clears out must clear this flag too.
    bool derivation; // the derivation lines are printed
    bool gov_lines;  // the lines that name the governing components
    int n;           // tension rows
    // Kept at or below n, because the group loops run over n0 and F is filled only up to n.
    int n0;          // tension rows without the bottom-extension row
    double F[N_MAX];
    // Bolt limit of each row in N; 0 stands for no limit when the rows are cut to it.
    double lim[N_MAX];
    // Bit c - 1 is set once component c has lowered a row. Bits are only added, so a component
    // stays marked even if another one lowers the same row further. Components 5 and 10 together
    // give 16 + 512 = 528.
    int governing = 0;
};

// Component c sits at bit c - 1, the same numbering as the governing mask.
bool Done(const Joint_Result_Side_Rec &B, int c) { return (B.comp.done_flags >> (c - 1)) & 1; }

// Prints in paragraph format 3 and leaves format 4 set for the text that follows.
void Gov_Line(const Stage &s, const char *text)
{
    if (!s.gov_lines || !s.out) return;
    Doc_Set_Para_Format(3);
    Doc_Printf(s.out, "%s%s\n", doc_message_prefix, text);
    Doc_Set_Para_Format(4);
}

// The second tab moves out by half a unit from ten rows on, to make room for two-digit row
// numbers.
void Row_Tabs(const Stage &s)
{
    const double t[3] = {2.0, s.n > 9 ? 7.5 : 7.0, 36.0};
    Doc_Set_Tabs(2, nullptr, t, 3);
}

void List_Rows(const Stage &s, const double *F)
{
    for (int r = 0; r < s.n; r++)
        Doc_Printf(s.out, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", doc_message_prefix, r + 1,
                   Unit_N_To_kN(F[r]));
}

// One reduction of row r to ΔF = max(0, G - S) by component c, printed as
// "<line>" followed by the row's value before and after.
void Reduce(Stage &s, int r, int c, double G, double S, const char *line)
{
    // S is the sum of the rows before r, so ΔF is what the limit G leaves for this row. With G =
    // 400 kN and S = 320 kN, ΔF = 80 kN and a row of 180 kN falls to 80 kN; a row of 60 kN stays.
    // Once S reaches G, ΔF is 0 and the row carries nothing.
    const double dF = std::max(0.0, G - S);
    // Kept because the printed line shows the value before and after, and F[r] is changed before
    // the printing.
    const double before = s.F[r];
    const Nachweis_Condition_Rec within =
        Nachweis_Condition(before, NACHWEIS_AT_MOST, dF, NACHWEIS_TOLERANCE_FINE);
    // Only a row above ΔF drops to it; no number on either side drops
    // nothing and reads "?".
    if (within.side > 0) {
        s.F[r] = dF;
        s.governing |= 1 << (c - 1);
    }
    if (s.derivation) {
        Doc_Printf(s.out, line, doc_message_prefix, Unit_N_To_kN(dF));
        Doc_Printf(s.out, "╬tF╬\\tr,Rd╬r = %.1lf kN  %s  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = %.1lf kN\n",
                   Unit_N_To_kN(before), Nachweis_Rule_Sign(within), Unit_N_To_kN(s.F[r]));
    }
}

// The head of a row in a group or in (7): the sum of the rows named.
void Row_Head(const Stage &s, int r, int first, double S, bool from)
{
    if (!s.derivation) return;
    Doc_Printf(s.out, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  ", doc_message_prefix, r + 1, Unit_N_To_kN(S));
    // Row indices start at 0 and printed numbers at 1. The rows summed are first to r - 1, printed
    // as first + 1 to r: first = 0 and r = 3 read "Reihen 1 bis 3". The first row of a group has
    // no rows before it and names none.
    if (r - first == 1)
        Doc_Printf(s.out, from ? "(aus Reihe %d)" : "(Reihe %d)", first + 1);
    else if (r - first > 1)
        Doc_Printf(s.out, from ? "(aus Reihen %d bis %d)" : "(Reihen %d bis %d)", first + 1, r);
    Doc_Printf(s.out, "\n");
}

// The row at index `to` is left out, so Sum(F, start, r) gives the rows before r without r itself.
double Sum(const double *F, int from, int to)
{
    double S = 0.0;
    for (int i = from; i < to; i++) S += F[i];
    return S;
}

// Format texts for Reduce. Each must take the message prefix and then ΔF in kN, in this order, and
// must not end the line, since Reduce continues it with the comparison.
const char *const LINE3 = "%s╬tGk 3:╬túF╬\\tr,Rd╬r = F╬\\t,wc,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN";
const char *const LINE4 = "%s╬tGk 4:╬túF╬\\tr,Rd╬r = F╬\\t,fc,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN";
const char *const LINE5 = "%s╬tGk 5:╬túF╬\\tr,Rd╬r = F╬\\t,ep,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN";
const char *const LINE8 = "%s╬tGk 8:╬túF╬\\tr,Rd╬r = F╬\\t,wb,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN";

// 6.2.7.2 (6): each row alone.
void Single_Rows(Stage &s)
{
    // Rows are only lowered from what F already holds. The first pass starts from NO_VALUE and so
    // finds the smallest component value; the second pass starts from the redistributed rows and
    // cuts those above their own components.
    const Joint_Comp_Side_Rec &C = s.B.comp;
    const bool any = Done(s.B, 3) || Done(s.B, 4) || Done(s.B, 5) || Done(s.B, 8);
    const char *P = doc_message_prefix;
    // With none of components 3, 4, 5 and 8 done, the bolts alone give the row resistance. This
    // holds whatever limit_bolt_resistance says, as that option is not read here.
    if (!any) {
        if (Done(s.B, 10))
            for (int r = 0; r < s.n; r++)
                if (s.lim[r] > 0.001 && s.lim[r] < s.F[r]) {
                    s.F[r] = s.lim[r];
                    s.governing |= 1 << 9;
                }
        if (s.derivation)
            Doc_Printf(s.out, "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) der Schraubenreihen\n", P);
        Gov_Line(s, "maßgebende Grundkomponente: 10");
    } else {
        for (int r = 0; r < s.n; r++) {
            // A component that is not done enters as 0 and is passed over by the 0.001 threshold
            // below, just like a value that was not determined.
            const double v[4] = {Done(s.B, 3) ? C.F_t_wc_row[r] : 0.0, Done(s.B, 4) ? C.F_t_fc_row[r] : 0.0,
                                 Done(s.B, 5) ? C.F_t_ep_row[r] : 0.0, Done(s.B, 8) ? C.F_t_wb_row[r] : 0.0};
            const int comp[4] = {3, 4, 5, 8};
            int gov = 0;
            // Values of 250, 180, 210 and 0 kN for components 3, 4, 5 and 8 give F = 180 kN with
            // gov = 4. On equal values the component earlier in the list keeps the row.
            for (int k = 0; k < 4; k++)
                if (v[k] > 0.001 && v[k] < s.F[r]) {
                    s.F[r] = v[k];
                    gov = comp[k];
                }
            // Marked after the loop, so of these four only the component with the smallest value
            // counts for the row, not those that were briefly the smallest.
            if (gov) s.governing |= 1 << (gov - 1);
        }
        if (s.derivation) {
            // In this setting Groups returns without doing anything, so the heading here names (8)
            // as well.
            const bool grouped = s.J.geom.auto_bolt_groups && s.J.geom.group_consideration == 1;
            Doc_Printf(s.out,
                       grouped ? "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6)+(8)\n"
                               : "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) für Schraubenreihen einzeln "
                                 "betrachtet\n",
                       P);
        }
        std::string t = s.J.geom.state == JOINT_BEAM_SPLICE ? "maßgebende Grundkomponenten: 5, 8"
                                                            : "maßgebende Grundkomponenten: 3, 4, 5, 8";
        // The same condition under which Limit_To_Bolts runs later, hence component 10 is named in
        // advance.
        if (s.J.geom.limit_bolt_resistance == 0 && Done(s.B, 10)) t += ", 10";
        Gov_Line(s, t.c_str());
    }
    // Rows without any determined value still hold the start value here and get no resistance.
    for (int r = 0; r < s.n; r++)
        if (s.F[r] > 1e9) s.F[r] = 0.0;
    if (s.derivation) {
        const double t = s.n > 9 ? 7.5 : 7.0;
        Doc_Set_Tabs(2, nullptr, &t, 1);
        List_Rows(s, s.F);
        Doc_Add_Space(0.3);
    }
}

// 6.2.7.2 (8): groups of rows.
void Groups(Stage &s)
{
    // A group needs at least two rows.
    if (s.n0 < 2) return;
    const Joint_Geom_Rec &G = s.J.geom;
    const Joint_Comp_Side_Rec &C = s.B.comp;
    const int mode = G.auto_bolt_groups, reduction = G.group_consideration;
    const char *P = doc_message_prefix;
    if (mode && reduction == 1) return;
    const bool d3 = Done(s.B, 3), d4 = Done(s.B, 4), d5 = Done(s.B, 5), d8 = Done(s.B, 8);
    // Past this test only automatic groups with group_consideration 2 remain, which carry their
    // own first and last rows. Everything else works with one flagged group per side: the column
    // side first, then the end plate, which starts from the rows the column has already reduced.
    if (!mode || (reduction != 1 && reduction != 2)) {
        // The rows of the governing group, contiguous from its first flagged row.
        for (int side = 0; side < 2; side++) {
            const int *flags = side == 0 ? C.fc_gov_rows : C.ep_gov_rows;
            if (side == 0 ? !(d3 || d4) : !(d5 || d8)) continue;
            // A side whose flagged rows no longer carry anything is skipped together with its
            // heading.
            bool any = false;
            for (int r = 0; r < s.n0; r++)
                if (flags[r] && s.F[r] >= 0.001) any = true;
            if (!any) continue;
            if (s.derivation) {
                Row_Tabs(s);
                Doc_Printf(s.out,
                           side == 0
                               ? "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil "
                                 "einer Gruppe (Stütze)\n"
                               : "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil "
                                 "einer Gruppe (Stirnblech)\n",
                           P);
            }
            Gov_Line(s,
                     side == 0 ? "maßgebende Grundkomponenten: 3, 4" : "maßgebende Grundkomponenten: 5, 8");
            // The group starts at its first flagged row that still carries a force. Unflagged rows
            // further down are not reduced, but their forces count in S.
            int start = -1;
            for (int r = 0; r < s.n0; r++) {
                if (!flags[r] || s.F[r] < 0.001) continue;
                if (start < 0) start = r;
                // Taken from the current F, so reductions of earlier rows benefit later ones. For
                // a limit of 400 kN and three rows of 180 kN, the third has S = 360 kN and falls
                // to 40 kN; the sum is then exactly 400 kN.
                const double S = Sum(s.F, start, r);
                Row_Head(s, r, start, S, false);
                if (side == 0) {
                    if (d3 && C.F_t_wc_single_group > 0.001) Reduce(s, r, 3, C.F_t_wc_single_group, S, LINE3);
                    if (d4 && C.F_t_fc_gov > 0.001) Reduce(s, r, 4, C.F_t_fc_gov, S, LINE4);
                } else {
                    // With group_consideration 0 one value holds for the whole group; otherwise
                    // the value is read at the index of the row.
                    const double G5 = reduction == 0 ? C.F_t_ep_gov : C.F_t_ep_group[r];
                    const double G8 = reduction == 0 ? C.F_t_wb_single_group : C.F_t_wb_group[r];
                    if (d5 && G5 > 0.001) Reduce(s, r, 5, G5, S, LINE5);
                    if (d8 && G8 > 0.001) Reduce(s, r, 8, G8, S, LINE8);
                }
            }
            if (s.derivation) Doc_Add_Space(0.3);
        }
        return;
    }
    // Explicit groups, each with its first and last row.
    for (int side = 0; side < 2; side++) {
        if (side == 0 ? !(d3 || d4) : !(d5 || d8)) continue;
        // The column flange value, or the end-plate value, decides whether a group exists.
        // Components 3 and 8 only add a second limit to a group found this way, so they have a
        // threshold of their own below while 4 and 5 need none.
        const double *value = side == 0 ? C.F_t_fc_group : C.F_t_ep_group;
        const int *first = side == 0 ? C.fc_group_first : C.ep_group_first;
        const int *last = side == 0 ? C.fc_group_last : C.ep_group_last;
        bool any = false;
        // n0 rows have at most n0 - 1 group entries here.
        for (int g = 0; g < s.n0 - 1; g++)
            if (value[g] > 0.001) any = true;
        if (!any) continue;
        if (s.derivation) {
            Row_Tabs(s);
            Doc_Printf(s.out,
                       side == 0
                           ? "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil einer "
                             "Gruppe (Stütze)\n"
                           : "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil einer "
                             "Gruppe (Stirnblech)\n",
                       P);
        }
        Gov_Line(s, side == 0 ? "maßgebende Grundkomponenten: 3, 4" : "maßgebende Grundkomponenten: 5, 8");
        for (int g = 0; g < s.n0 - 1; g++) {
            if (!(value[g] >= 0.001)) continue;
            // First and last are row indices from 0 and are held inside the rows of the group
            // stage. If last lies before first, the loop below does nothing.
            const int f = std::clamp(first[g], 0, s.n0 - 1), l = std::clamp(last[g], 0, s.n0 - 1);
            if (s.derivation) Doc_Printf(s.out, "%s╬HGruppe %d\n", P, g + 1);
            for (int r = f; r <= l; r++) {
                // Groups may overlap, and a later one sees the rows as the earlier ones left them.
                // Three rows of 200 kN with 320 kN for rows 1 to 2 and 450 kN for rows 1 to 3: row
                // 2 falls to 120 kN, then row 3 to 450 - 320 = 130 kN.
                const double S = Sum(s.F, f, r);
                Row_Head(s, r, f, S, true);
                if (side == 0) {
                    if (d3 && C.F_t_wc_group[g] > 0.001) Reduce(s, r, 3, C.F_t_wc_group[g], S, LINE3);
                    if (d4) Reduce(s, r, 4, C.F_t_fc_group[g], S, LINE4);
                } else {
                    if (d5) Reduce(s, r, 5, C.F_t_ep_group[g], S, LINE5);
                    if (d8 && C.F_t_wb_group[g] > 0.001) Reduce(s, r, 8, C.F_t_wb_group[g], S, LINE8);
                }
            }
        }
        if (s.derivation) Doc_Add_Space(0.3);
    }
}

// 6.2.7.2 (7): the compression zone limits the sum of the rows.
void Compression_Reductions(Stage &s)
{
    const Joint_Result_Side_Rec &B = s.B;
    // Must come before the return below: the flange resistances belong in the side block even when
    // no compression component is done and no row is reduced.
    Joint_Form_Flange_Resistances(&s.B, {1, 2, 7, 20, 15});
    if (!(Done(B, 1) || Done(B, 2) || Done(B, 7) || Done(B, 15) || Done(B, 20))) return;
    const char *P = doc_message_prefix;
    const bool haunched = B.model && B.model->side.haunched;
    if (s.derivation) {
        Row_Tabs(s);
        Doc_Printf(s.out, "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(7)\n", P);
    }
    if (s.gov_lines) {
        std::string t;
        if (s.J.geom.state == JOINT_BEAM_SPLICE)
            t = std::string("maßgebende Grundkomponente: ") + (haunched ? "20" : "7") +
                (Done(B, 15) ? ", 15" : "");
        else
            t = std::string("maßgebende Grundkomponenten: 1, 2, ") + (haunched ? "20" : "7");
        Gov_Line(s, t.c_str());
    }
    // Here the sum runs from the first row, not from the start of a group, because the compression
    // zone has to balance all rows together. Rows of 190 kN each against 450 kN: the third has S =
    // 380 kN and keeps 70 kN. The rows at the end of the order thus lose their force first.
    for (int r = 0; r < s.n; r++) {
        if (s.F[r] < 0.001) continue;
        const double S = Sum(s.F, 0, r);
        Row_Head(s, r, 0, S, false);
        for (int c : {1, 2, 7, 20, 15}) {
            if (!Done(B, c)) continue;
            // Component 1 enters as V_wp,Rd/β_j. With β_j near 0 the web panel sets no limit and
            // the quotient could not be formed, so the component is left out.
            if (c == 1 && B.comp.beta_j < 0.001) {
                if (s.derivation)
                    Doc_Printf(s.out,
                               "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n",
                               P);
                continue;
            }
            const char *line =
                c == 1 ? "%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r = %.1lf kN"
                : c == 2 ? "%s╬tGk 2:╬túF╬\\tr,Rd╬r = F╬\\c,w,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN"
                : c == 7 ? "%s╬tGk 7:╬túF╬\\tr,Rd╬r = F╬\\c,f,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN"
                : c == 20 ? "%s╬tGk 20:╬túF╬\\tr,Rd╬r = F╬\\c,v,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN"
                          : "%s╬tGk 15:╬túF╬\\tr,Rd╬r = F╬\\c,e,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN";
            // The last argument 0 selects the bottom flange. Several components may cut the same
            // row one after the other; S stays the same, since it covers only the rows before it.
            Reduce(s, r, c, std::max(0.0, Joint_Flange_Component_Value(&B, c, 0)), S, line);
        }
    }
    if (s.derivation) Doc_Add_Space(0.3);
}

// 2. and 3. without any tension: only the flanges' compression resistance.
void Flanges_Only(Stage &s)
{
    Joint_Result_Side_Rec &B = s.B;
    FILE *stream = s.out;
    const char *P = doc_message_prefix;
    Joint_Form_Flange_Resistances(&B, {1, 2, 7, 20, 15});
    // Written before the test for a stream, so the result does not depend on printing. Entries
    // past the tension rows are set to 0.
    for (int r = 0; r < N_MAX; r++) B.resist.F_tr_Rd[r] = r < s.n ? s.F[r] : 0.0;
    if (!stream) return;
    const bool haunched = B.model && B.model->side.haunched;
    std::string t = s.J.geom.state == JOINT_BEAM_SPLICE
                        ? std::string("maßgebende Grundkomponente: ") + (haunched ? "20" : "7") +
                              (Done(B, 15) ? ", 15" : "")
                        : std::string("maßgebende Grundkomponenten: 1, 2, ") + (haunched ? "20" : "7");
    Gov_Line(s, t.c_str());
    Doc_Printf(stream, "%s%sTragfähigkeit der Flansche\n", P, s.derivation ? "╬H" : "");
    Doc_Printf(stream, "%s▓F╬\\c,Rd%s╬r", P, "╬/*");
    Doc_Printf(stream, " = %.1lf kN\n", Unit_N_To_kN(B.resist.F_c_Rd_bottom + B.resist.F_c_Rd_top));
    if (s.derivation) Doc_Add_Space(0.3);
}

// 4. The bolt limit 0.95 n_b,r F_t,Rd on each row.
void Limit_To_Bolts(Stage &s)
{
    FILE *stream = s.out;
    const char *P = doc_message_prefix;
    if (s.derivation) {
        Row_Tabs(s);
        Doc_Printf(stream, "%s╬HBegrenzung der Schraubentragfähigkeit\n", P);
    }
    // The printed comparison and the cut are separate steps: the cut below also runs when nothing
    // is printed.
    for (int r = 0; r < s.n; r++) {
        if (s.derivation) {
            Doc_Printf(stream, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN", P, r + 1, Unit_N_To_kN(s.F[r]));
            if (s.lim[r] > 0.001) {
                // The line reads the row against its limit to a tenth of a
                // newton; the limit itself is applied as it stands, below.
                const Nachweis_Condition_Rec against =
                    Nachweis_Condition(s.F[r], NACHWEIS_AT_MOST, s.lim[r], NACHWEIS_TOLERANCE_COARSE);
                Doc_Printf(stream, "  %s  lim F╬\\t,Rd╬r = %.1lf kN", Nachweis_Side_Sign(against),
                           Unit_N_To_kN(s.lim[r]));
                if (!against.ok) Doc_Printf(stream, "  ê  F╬\\tr,Rd╬r = %.1lf kN", Unit_N_To_kN(s.lim[r]));
            }
            Doc_Printf(stream, "\n");
        }
        if (s.lim[r] > 0.001 && s.lim[r] < s.F[r]) {
            s.F[r] = s.lim[r];
            s.governing |= 1 << 9;
        }
    }
    if (s.derivation) Doc_Add_Space(0.3);
}

// The resistance of each tension row and their sum.
void Print_Row_Resistances(const Stage &s, double sum)
{
    // Shows the rows after the groups but before the compression zone reduces them, so these
    // figures can be higher than the final F_tr,Rd.
    FILE *stream = s.out;
    const char *P = doc_message_prefix;
    Doc_Printf(stream, "%s%sTragfähigkeit je Schraubenreihe%s%s", P, "╬H", "╬r (Zug)", "\n");
    const double t = s.n >= 10 ? 7.5 : 7.0;
    Doc_Set_Tabs(2, nullptr, &t, 1);
    List_Rows(s, s.F);
    Doc_Printf(stream, "%s╬t▓F╬\\tr,Rd%s╬r = %.1lf kN\n", P, "╬/*", Unit_N_To_kN(sum));
    Doc_Clear_Tabs();
    Doc_Add_Space(0.3);
}

// 8. 6.2.7.2 (9): below the first row whose bolts limited it, the rows
// follow a linear distribution from that row. The test uses the
// resistance before the limit: after it no row lies above its limit.
void Linear_Distribution(Stage &s, const double *before_limit)
{
    const Joint_Result_Side_Rec &B = s.B;
    FILE *stream = s.out;
    const char *P = doc_message_prefix;
    const double t[2] = {s.n > 9 ? 7.5 : 7.0, 20.0};
    if (s.derivation) {
        Doc_Set_Tabs(2, nullptr, t, 2);
        Doc_Printf(stream, "%s╬HKontrolle nach EC 3-1-8, 6.2.7.2(9)\n", P);
    }
    Gov_Line(s, "maßgebende Grundkomponente: 10");
    // The last row is not tested, as it has no row below it to adjust.
    for (int x = 0; x + 1 < s.n; x++) {
        if (s.F[x] < 0.001) continue;
        const double h_x = B.row_lever_arm[x];
        if (s.derivation)
            Doc_Printf(stream, "%sReihe %d: ╬tF╬\\tx,Rd╬r = %.1lf kN,  h╬\\x╬r = %.1lf mm", P, x + 1,
                       Unit_N_To_kN(s.F[x]), h_x);
        // F[x] may have been cut to its limit already, so the comparison needs the value saved
        // before Limit_To_Bolts.
        const Nachweis_Condition_Rec within =
            Nachweis_Condition(before_limit[x], NACHWEIS_AT_MOST, s.lim[x], NACHWEIS_TOLERANCE_FINE);
        if (within.side <= 0) {
            if (s.derivation)
                Doc_Printf(stream, "  ê  F╬\\tx,Rd╬r ¾ lim F╬\\tx,Rd╬r = %.1lf kN,  keine Abminderung\n",
                           Unit_N_To_kN(s.lim[x]));
            continue;
        }
        const double indent = Doc_Get_Left_Indent();
        if (s.derivation) {
            Doc_Printf(stream, "\n");
            Doc_Set_Left_Indent(indent + 0.3);
            Doc_Printf(stream,
                       "%sF╬\\tx,Rd╬r %s lim F╬\\tx,Rd╬r = %.1lf kN  ê  für alle Reihen r>x gilt:  "
                       "F╬\\tr,Rd╬r ¾ F╬\\tx,Rd╬r%sh╬\\r╬r/h╬\\x╬r\n",
                       P, Nachweis_Rule_Sign(within), Unit_N_To_kN(s.lim[x]), doc_multiply_sign);
        }
        // A row at or below the centre of compression takes nothing.
        for (int r = x + 1; r < s.n; r++) {
            // This replaces the row's value and can also raise it, which is why the checks are
            // repeated below. With F_x = 190 kN at h_x = 400 mm, a row at 300 mm gets 142.5 kN. A
            // lever arm h_x of practically 0 allows no ratio, and the rows below get 0.
            s.F[r] = h_x > 0.001 ? s.F[x] * std::max(0.0, B.row_lever_arm[r]) / h_x : 0.0;
            if (s.derivation)
                Doc_Printf(
                    stream,
                    "%sF╬\\t%d,Rd╬r = %.1lf kN = F╬\\tx,Rd╬r%sh╬\\%d╬r/h╬\\x╬r,  h╬\\%d╬r = %.1lf mm\n", P,
                    r + 1, Unit_N_To_kN(s.F[r]), doc_multiply_sign, r + 1, r + 1, B.row_lever_arm[r]);
        }
        s.governing |= 1 << 9;
        if (s.derivation) {
            Doc_Set_Left_Indent(indent);
            Doc_Add_Space(0.3);
            if (s.detail >= 2) {
                Doc_Printf(stream, "%sKontrolle der Tragfähigkeiten (Wiederholung)\n", P);
                Doc_Add_Space(0.3);
            }
        }
        // The second pass, silent: each row alone, the groups and the
        // compression zone again on the redistributed rows.
        Stage again = s;
        again.out = nullptr;
        again.derivation = again.gov_lines = false;
        // The same order as in the first pass, since groups and compression zone build on the rows
        // already cut singly.
        Single_Rows(again);
        Groups(again);
        Compression_Reductions(again);
        // Only F is copied back: the reference members rule out assigning the whole Stage, and the
        // output settings of s must stay as they are.
        std::copy(again.F, again.F + N_MAX, s.F);
        s.governing |= again.governing;
        // Only the first row above its bolt limit starts a distribution; the rows below already
        // follow from it.
        break;
    }
}

} // namespace

// Runs the stages for one side and leaves F_tr,Rd, F_tr,Rd* and the flange resistances in the side
// block. The result tells whether a row carries tension and which components lowered a row, as a
// bit mask. Invalid arguments return no tension and an empty mask and leave block and
// joint_bolt_row_limits untouched.
Joint_Row_Stage_Rec Joint_Calc_Bolt_Row_Resistances(const Joint_Rec *joint, int side,
                                                    Joint_Result_Side_Rec *block, FILE *stream, int detail,
                                                    int intermediate)
{
    Joint_Row_Stage_Rec result{false, 0};
    if (!joint || !block || side < 0 || side > 1) return result;
    Joint_Result_Side_Rec &B = *block;
    const Joint_Side_Rec &S = joint->geom.side[side];
    // The values follow the order of the members in Stage, so a new member has to be added in both
    // places. The two empty braces set F and lim to 0.
    Stage s{*joint,
            B,
            stream,
            detail,
            stream && detail >= 1 && intermediate,
            stream && joint->component_choice == 0 && detail >= 1 && intermediate,
            Joint_Count_Tension_Rows(joint, &B),
            std::clamp(B.row_count, 0, N_MAX),
            {},
            {}};
    s.n0 = std::min(s.n0, s.n);

    // 1. Bolt limits 0.95 n_b,r F_t,Rd per bolt.
    for (double &l : joint_bolt_row_limits) l = 0.0;
    const bool d10 = Done(B, 10);
    const int per_row = S.bolts_per_row > 0 ? S.bolts_per_row : 2;
    for (int r = 0; r < s.n; r++) {
        // The row resistance is divided by the bolts per row and multiplied by the bolts of this
        // row that take tension. F_t_Rd_row = 200 kN with 2 bolts per row gives 100 kN per bolt,
        // and 2 tension bolts give a limit of 190 kN.
        s.lim[r] = d10 ? B.row_bolts_tension[r] * 0.95 * (B.comp.F_t_Rd_row / per_row) : 0.0;
        joint_bolt_row_limits[r] = s.lim[r];
        s.F[r] = NO_VALUE;
    }
    // The value 0 of the option switches the limit on. It also decides on the linear distribution,
    // so both run together or not at all.
    const bool limited = joint->geom.limit_bolt_resistance == 0 && d10;

    // 2. and 3. Each row alone; without any tension only the flanges.
    Single_Rows(s);
    // Without tension in the rows, groups, bolt limit and distribution have nothing to work on.
    if (Sum(s.F, 0, s.n) <= 0.001) {
        Flanges_Only(s);
        result.governing = s.governing;
        return result;
    }
    result.has_tension = true;

    // 4. The bolt limit; the resistance before it decides on (9).
    double before_limit[N_MAX];
    std::copy(s.F, s.F + N_MAX, before_limit);
    if (limited) Limit_To_Bolts(s);

    // 5. Groups, 6. the copy before (7), 7. the compression zone.
    Groups(s);
    // Saved before Compression_Reductions because N_j,t,Rd is formed from these values, and pure
    // tension is not limited by the compression zone. For load_kind 1 the field is left as it was.
    if (B.load_kind != 1)
        for (int r = 0; r < N_MAX; r++) B.resist.F_tr_Rd_star[r] = r < s.n ? s.F[r] : 0.0;
    const double sum = Sum(s.F, 0, s.n);
    if (stream && detail > 0 && sum > 0.001) Print_Row_Resistances(s, sum);
    Compression_Reductions(s);

    // 8. The linear distribution below a row its bolts limited.
    if (s.n >= 2 && limited) Linear_Distribution(s, before_limit);
    // The final values go to the side block only here, after all reductions, with 0 in the entries
    // past the tension rows.
    for (int r = 0; r < N_MAX; r++) B.resist.F_tr_Rd[r] = r < s.n ? s.F[r] : 0.0;
    result.governing = s.governing;
    return result;
}
