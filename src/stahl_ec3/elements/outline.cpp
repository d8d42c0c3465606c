// Outline points and outline marks of the plate lines of a section model.
#include "stahl_ec3/elements/outline.h"

#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "ui/plotpens.h"

namespace {

// Segment parameter of division point j of b (exactly +1 for the last).
double Division(int j, int b) { return j == b ? 1.0 : j * (2.0 / b) - 1.0; }

// Both walks ask this before touching the source, so a null source, a disallowed model or a
// missing callback ends them with 0 and no callback is called.
bool Usable(const Outline_Source_Rec *src)
{
    return src && src->allowed && src->get_segments && src->point_at;
}

} // namespace

int Outline_Segment_Chords(const Outline_Segment_Info *seg, int index)
{
    if (!seg) return 0;
    if (!(seg->flags & OUTLINE_SEGMENT_VALID) || (seg->flags & OUTLINE_SEGMENT_NOT_IN_USE)) return 0;
    // An arc with chord_count 6 gives 6 chords, or 12 as segment 2 or 7. An arc with a count of 1
    // or less falls through to a single straight chord, and for a segment without the arc bit
    // chord_count is not read.
    if ((seg->flags & OUTLINE_SEGMENT_ARC) && seg->chord_count > 1)
        return index == 2 || index == 7 ? 2 * seg->chord_count : seg->chord_count;
    return 1;
}

int Outline_Collect_Points(const Outline_Source_Rec *src, double *ys, double *zs, int n)
{
    if (!Usable(src) || !ys || !zs || n <= 0) return 0;
    int total = 0;
    for (int k = 0; k < src->line_count; k++) {
        Outline_Segment_Info seg[OUTLINE_SEGMENTS_PER_LINE];
        // seg is uninitialised until the callback fills it, so a line that reports 0 must be
        // skipped before its segments are read.
        if (!src->get_segments(src->user, k, seg)) continue;
        int count = 0;
        // n limits one line, not the whole walk: with n = 5, two segments of 4 chords store 4 + 1
        // points, and the next line starts with a fresh count.
        for (int s = 0; s < OUTLINE_SEGMENTS_PER_LINE && count < n; s++) {
            const int b = Outline_Segment_Chords(&seg[s], s);
            for (int j = 1; j <= b && count < n; j++) {
                // For b = 4 the parameters are -0.5, 0, 0.5 and 1.
                src->point_at(src->user, k, s, Division(j, b), &ys[total + count], &zs[total + count]);
                count++;
            }
        }
        // The total grows by the points really stored, so lines with fewer than n points leave no
        // gaps in the arrays.
        total += count;
    }
    return total;
}

int Outline_Plot_Lines(const Outline_Source_Rec *src, double x0, double y0, double k)
{
    if (!Usable(src)) return 0;
    for (int line = 0; line < src->line_count; line++) {
        Outline_Segment_Info seg[OUTLINE_SEGMENTS_PER_LINE];
        if (!src->get_segments(src->user, line, seg)) continue;
        // The element is opened after the lookup has succeeded, so that a skipped line leaves no
        // open or empty element behind.
        Plot_Begin_Element();
        Form_Select_Plot_Pen(13);
        Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 2);
        for (int s = 0; s < OUTLINE_SEGMENTS_PER_LINE; s++) {
            const int b = Outline_Segment_Chords(&seg[s], s);
            if (b == 0) continue;
            double y, z;
            src->point_at(src->user, line, s, -1.0, &y, &z);
            for (int j = 1; j <= b; j++) {
                double y2, z2;
                src->point_at(src->user, line, s, Division(j, b), &y2, &z2);
                Plot_Draw_Line(x0 + k * y, y0 + k * z, x0 + k * y2, y0 + k * z2);
                // The end of one chord is the start of the next; b chords therefore need b + 1
                // point calls.
                y = y2;
                z = z2;
            }
        }
        Plot_End_Element();
    }
    // Lines skipped above are counted too, so the result does not tell how many were drawn.
    return src->line_count;
}

// ---------------------------------------------------------------------------
// Binding to the thin-walled model

#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

const DWQB_Segment_Rec *Model_Segments(int k)
{
    const DWQB_Compact_Table_Rec &t = dwqb_compact_table;
    if (k < 0 || k >= t.line_count || k >= DWQB_COMPACT_MAX) return nullptr;
    return DWQB_Find_Line_Segments(t.line_id[k]);
}

int Model_Get_Segments(void *, int k, Outline_Segment_Info out[OUTLINE_SEGMENTS_PER_LINE])
{
    // When the line is not found, out stays untouched and the walk must not read it.
    const DWQB_Segment_Rec *seg = Model_Segments(k);
    if (!seg) return 0;
    for (int s = 0; s < OUTLINE_SEGMENTS_PER_LINE; ++s) {
        out[s].flags = (unsigned)seg[s].flags;
        out[s].chord_count = seg[s].chords;
    }
    return 1;
}

void Model_Point_At(void *, int k, int s, double x, double *y, double *z)
{
    const DWQB_Segment_Rec *seg = Model_Segments(k);
    // a missing segment gives the point (0, 0): this callback has no result to report it in
    (void)DWQB_Line_Point_At(x, seg && s >= 0 && s < OUTLINE_SEGMENTS_PER_LINE ? &seg[s] : nullptr, y, z);
}

Outline_Source_Rec Model_Source()
{
    // The count is clamped to 0..DWQB_COMPACT_MAX, the same range Model_Segments accepts, so the
    // walks ask for no index outside the table.
    const int count = dwqb_compact_table.line_count;
    return Outline_Source_Rec{nullptr, DWQB_Topology_Switch_Allowed(),
                              count < 0 ? 0 : (count > DWQB_COMPACT_MAX ? DWQB_COMPACT_MAX : count),
                              Model_Get_Segments, Model_Point_At};
}

} // namespace

int DWQB_Collect_Outline_Points(double *ys, double *zs, int n)
{
    // The source is built anew for every call, so it follows the table as it is now.
    const Outline_Source_Rec src = Model_Source();
    return Outline_Collect_Points(&src, ys, zs, n);
}

int DWQB_Plot_Line_Outlines(double x0, double y0, double k)
{
    const Outline_Source_Rec src = Model_Source();
    return Outline_Plot_Lines(&src, x0, y0, k);
}
