// Outline points and screen drawing of profile line models.
#include "quorextr/profdraw.h"

#include <cmath>
#include <vector>

#include "output/basepath.h"
#include "quorextr/dwqb.h"
#include "quorextr/dwqbvals.h"

namespace {

// Hands a line model to the DWQB section engine and turns the plate segments found there into
// outline points. Prof_Model_Build_Outline runs Prof_Model_Load_Engine first, samples the segments
// of each line and widens the model's bounds by the points. The engine's model is shared state,
// released at the start of each load. Node and line indices serve as the engine's numbers, which
// is how results are matched to lines.
constexpr double deg_to_rad = 0.017453292519943295;

// A negative flags value takes a segment out even when DWQB_SEG_SET is present.
bool Segment_In_Use(const DWQB_Segment_Rec &s) { return (s.flags & DWQB_SEG_SET) && s.flags >= 0; }

// Points a segment contributes to a plate outline: one for a straight
// segment or a short arc, the arc's chords otherwise (twice as many on the
// two faces, numbers 2 and 7).
int Segment_Points(const DWQB_Segment_Rec &s, int number)
{
    if (!(s.flags & DWQB_SEG_ARC) || s.chords < 2) return 1;
    return number == 2 || number == 7 ? 2 * s.chords : s.chords;
}

} // namespace

int Prof_Model_Load_Engine(const Prof_Model_Rec *model)
{
    DWQB_Release_Model();
    // A null model still releases the engine's former one.
    if (!model) return dwqb_model_status;
    // the plate outlines are built only by the topology way
    dwqb_compact_table.options |= DWQB_OPT_TOPOLOGY;
    for (int i = 0; i < model->node_count; ++i) {
        const Prof_Model_Node_Rec &n = *model->nodes[i];
        // Nodes with mark 0 are left out, but the others keep their model index, so node_a and
        // node_b still fit.
        if (n.mark != 0) DWQB_Add_Node(i, n.y, n.z);
    }
    for (int i = 0; i < model->line_count; ++i) {
        const Prof_Model_Line_Rec &l = *model->lines[i];
        DWQB_Line_Input_Rec input{l.t_a,
                                  l.t_b,
                                  l.rise,
                                  {l.end_angle_a * deg_to_rad, l.end_angle_b * deg_to_rad, l.radius_1a,
                                   l.radius_2a, l.radius_1b, l.radius_2b}};
        DWQB_Add_Line(i, 0, l.node_a, l.node_b, &input);
    }
    return DWQB_Compute_Section_Values();
}

void Prof_Model_Build_Outline(Prof_Model_Rec *model)
{
    if (!model) return;
    Prof_Model_Load_Engine(model);
    bool started = false;
    for (int i = 0; i < model->line_count; ++i) {
        Prof_Model_Line_Rec &l = *model->lines[i];
        l.point_count = 0;
        Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_y);
        Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_z);
        l.outline_y = l.outline_z = nullptr;
        const DWQB_Segment_Rec *seg = DWQB_Find_Line_Segments(i);
        if (!seg) continue;
        // Counting uses the same two helpers as the filling below, so the arrays have room for
        // just the points written.
        int count = 0;
        for (int k = 0; k < 10; ++k)
            if (Segment_In_Use(seg[k])) count += Segment_Points(seg[k], k);
        if (count == 0) continue;
        l.outline_y = (double *)Util_Malloc(__FILE__, __LINE__, "Prof_Model outline", count * sizeof(double));
        l.outline_z = (double *)Util_Malloc(__FILE__, __LINE__, "Prof_Model outline", count * sizeof(double));
        if (!l.outline_y || !l.outline_z) {
            Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_y);
            Util_Free(__FILE__, __LINE__, "Prof_Model outline", l.outline_z);
            l.outline_y = l.outline_z = nullptr;
            continue;
        }
        int p = 0;
        for (int k = 0; k < 10; ++k) {
            if (!Segment_In_Use(seg[k])) continue;
            const int n = Segment_Points(seg[k], k);
            for (int j = 0; j < n; ++j) {
                // The parameter starts at -1 and the end at 1 is left out: four points fall at -1,
                // -0.5, 0 and 0.5, a single one at -1.
                DWQB_Line_Point_At(j * (2.0 / n) - 1, &seg[k], &l.outline_y[p], &l.outline_z[p]);
                ++p;
            }
        }
        l.point_count = p;
        for (int j = 0; j < p; ++j) {
            // The first point of the whole model resets the old bounds; without any points they
            // stay as they were.
            if (!started) {
                model->y_min = model->y_max = l.outline_y[j];
                model->z_min = model->z_max = l.outline_z[j];
                started = true;
            }
            model->y_min = std::fmin(model->y_min, l.outline_y[j]);
            model->y_max = std::fmax(model->y_max, l.outline_y[j]);
            model->z_min = std::fmin(model->z_min, l.outline_z[j]);
            model->z_max = std::fmax(model->z_max, l.outline_z[j]);
        }
    }
}

// The comparison is exact, so an edge end must carry the node's coordinates without rounding. One
// end on a node with mark 2 or more is enough.
int Prof_Model_Edge_Hidden(const Prof_Model_Rec *model, const Prof_Model_Line_Rec *line, double y1, double z1,
                           double y2, double z2)
{
    for (int end : {line->node_a, line->node_b}) {
        const Prof_Model_Node_Rec &n = *model->nodes[end];
        if (n.mark < 2) continue;
        if ((y1 == n.y && z1 == n.z) || (y2 == n.y && z2 == n.z)) return 1;
    }
    return 0;
}
