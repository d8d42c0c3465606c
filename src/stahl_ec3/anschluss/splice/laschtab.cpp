// The table of utilisations of a cover-plate splice.
#include "stahl_ec3/anschluss/splice/laschtab.h"

#include <algorithm>
#include <cmath>

#include "mtools/oliframe.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

// The three values of a beam's block, in the order of the columns.
double Value(const Joint_Case_Side_Result_Rec &b, int column)
{
    // Column 0 is the plates' utilisation, 1 the stress utilisation and 2 the c/t utilisation.
    // Titles, cells and legend use the same numbering and must be changed together.
    return column == 0 ? b.u_splice_l : column == 1 ? b.u_splice_sigma : b.u_splice_ct;
}

} // namespace

// Works in two passes over the load cases: the first finds the columns with content and the
// overall maximum E, the second prints the rows. The column widths have to be known before the
// first table line is written, so the passes cannot be merged.
void Splice_Print_Utilisation_Table(const Joint_Rec *joint, FILE *stream)
{
    if (!joint || !stream) return;
    const Joint_Rec &j = *joint;
    const Joint_Geom_Rec &g = j.geom;
    // The beams count as equal only if the axes coincide within 0.001 mm, the sections match and
    // the left and right bolts match in all three plate groups. The loop ends at the first
    // mismatch.
    bool symmetric =
        std::fabs(g.splice_axis_offset) <= 0.001 && Xsect_Equal(&g.side[0].section, &g.side[1].section);
    for (int k = 0; symmetric && k < 3; k++)
        symmetric =
            Splice_Compare_Bolt_Pattern(&g.plate_group[k].bolts_left, &g.plate_group[k].bolts_right) != 0;
    // Without results the count is 0: both loops are skipped and the table consists of its header
    // and the U column.
    const int count = j.results ? j.loads.count : 0;

    // Shown columns: [side][value]; the symmetric splice shows the right beam only.
    bool shown[2][3] = {};
    double E = 0.0;
    for (int i = 0; i < count; i++)
        for (int s = symmetric ? 1 : 0; s < 2; s++) {
            const Joint_Case_Side_Result_Rec &b = j.results[i].sides[s];
            // A column appears as soon as one load case has a value above 0.001 in it.
            for (int c = 0; c < 3; c++)
                if (Value(b, c) > 0.001) shown[s][c] = true;
            // One failed value sets E to -1, and the next branch never raises a failed E again, so
            // the failure survives all later cases. The c/t value does not enter E.
            if (Nachweis_U_Failed(b.u_splice_sigma) || Nachweis_U_Failed(b.u_splice_l))
                E = -1.0;
            else if (!Nachweis_U_Failed(E))
                E = std::max({E, b.u_splice_sigma, b.u_splice_l});
        }
    if (j.calc_failed) E = -1.0;
    int n_left = 0, n = 0;
    for (int s = 0; s < 2; s++)
        for (int c = 0; c < 3; c++)
            if (shown[s][c]) {
                n++;
                if (s == 0) n_left++;
            }
    // If just one value column is left it is removed too and only U remains. Both counts go back
    // to 0 so that the widths below still fit.
    const bool drop_single = n == 1;
    if (drop_single) {
        for (auto &side : shown)
            for (bool &c : side) c = false;
        n = n_left = 0;
    }
    // Each value column is 8 characters wide, like its title and dashes. Three columns per beam
    // give 8 · 3 + 4.5 = 28.5 and 8 · 6 + 4.5 = 52.5.
    const double w_left = 8.0 * n_left + 4.5, w_all = 8.0 * n + 4.5;

    const char *P = doc_message_prefix;
    Doc_Printf(stream, "%s╬HAusnutzungen", P);
    if (!symmetric) {
        if (n_left > 1)
            Doc_Printf(stream, "\n%s                     Träger links                        Träger rechts",
                       P);
        else
            Doc_Printf(stream, "\n%s           links       rechts", P);
    }
    Doc_Printf(stream, "\n");
    Doc_End_Paragraph(stream);

    OLI_setFlags(stream, 640);
    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", 4);
    if (count > 20) std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    std::fprintf(stream, "\n4.4 4.6 %.1lf %.1lf\n", w_left, w_all);
    static const char *const titles[3] = {"   U╬\\l╬r   ", "   U╬\\╠╬r   ", "   U╬\\c/t╬r "};
    std::fprintf(stream, " Lk  ");
    for (int s = 0; s < 2; s++)
        for (int c = 0; c < 3; c++)
            if (shown[s][c]) std::fprintf(stream, "%s", titles[c]);
    std::fprintf(stream, "   U    \n --  ");
    for (int s = 0; s < 2; s++)
        for (int c = 0; c < 3; c++)
            if (shown[s][c]) std::fprintf(stream, "   ---  ");
    std::fprintf(stream, "  ---   \n");
    for (int i = 0; i < count; i++) {
        const Joint_Case_Result_Rec &r = j.results[i];
        // The flag of the right beam decides for the whole row, which then holds the message
        // instead of cells.
        if (r.sides[1].flags & JOINT_FLAG_METHOD_NOT_APPLICABLE) {
            std::fprintf(stream, "%s%-4d  Verfahren nicht anwendbar%s\n", Doc_Get_Color_Red(), i + 1,
                         Doc_Get_Color_Reset());
            continue;
        }
        std::fprintf(stream, " %-4d", i + 1);
        // Same loop order and same shown test as for the titles; otherwise values would slip under
        // the wrong heading.
        for (int s = 0; s < 2; s++)
            for (int c = 0; c < 3; c++)
                if (shown[s][c]) Doc_Print_Utilisation_Cell(stream, r.u_case, Value(r.sides[s], c));
        // E goes along with the case's own U so that the cell can mark the maximum.
        Nachweis_Print_Marked_Cell(stream, r.u_case, E, true, "  ---   ");
        std::fprintf(stream, "\n");
    }
    std::fprintf(stream, "#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.5);
    OLI_setFlags(stream, 896);

    Doc_Set_Para_Format(3);
    Doc_Printf(stream, "%s", P);
    int index = 0;
    // Joins both beams, so each value is explained once even if it has a column on either side.
    // After a dropped single column only the entry for U is left.
    bool any[3] = {};
    for (auto &side : shown)
        for (int c = 0; c < 3; c++) any[c] = any[c] || side[c];
    if (any[0]) Doc_Print_List_Item(stream, index++, 3, "U╬\\l╬r: Ausnutzung der Laschen");
    if (any[1]) Doc_Print_List_Item(stream, index++, 3, "U╬\\╠╬r: Spannungsausnutzung der Träger");
    if (any[2]) Doc_Print_List_Item(stream, index++, 3, "U╬\\c/t╬r: c/t-Ausnutzung der Träger");
    Doc_Print_List_Item(stream, index++, 3, "U: Ausnutzung der Verbindung");
    // Begins with a comma and passes 0 instead of the running index, so it reads on from the U
    // entry before it.
    Doc_Print_List_Item(stream, 0, 3, ", ╬H*╬r) maximale Ausnutzung");
    Doc_Printf(stream, "\n");
    Doc_Set_Para_Format(4);
    Doc_Add_Space(0.3);
}
