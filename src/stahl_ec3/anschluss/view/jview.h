// The moment joint on screen: the elevation of the joint drawn from its
// geometry record into a box of a page, at a scale fitted to the box or
// given by the caller. Only the connection page calls it, for the bolted
// cover-plate splice (view mode 1: elevation only).
#pragma once

struct Joint_Geom_Rec;
struct Splice_Plate_Group_Rec;

// 0: elevation and the strip of section views below it; any other value:
// the elevation only.
extern int joint_view_mode;
// With both sides of a joint: 0 draws side record 0, 1 side record 1, 2 both.
extern int joint_view_side;
extern int joint_view_palette_ready;

// Room the drawing needs, in mm, per side record and in total. Filled when
// the view chooses its scale; all 0 when the caller gives one.
struct Joint_View_Extents {
    double extent[2];
    double half_depth[2];
    double top_margin[2];
    double bottom_margin[2];
    double depth[2];
    double total_width, total_height;
    double axis_distance;  // joint axis from the drawing's left edge
    double strip_width[2]; // view mode 0: width of each side's section view
};
extern Joint_View_Extents joint_view_extents;

// The first call sets up the palette; stores mode and side.
void Joint_View_Set_Mode(int mode, int side);
// Draws the joint into the pixel box (x1, y1)-(x2, y2). scale in pixels per
// mm; below 0.001 the view fits it to the box. The height of the box used,
// or 0 when nothing was drawn (a member section the joint cannot have, or a
// drawing smaller than 1 mm).
int Joint_View_Draw(int x1, int y1, int x2, int y2, double scale, const Joint_Geom_Rec *geom);
// Measures the extents of the sides into joint_view_extents.
void Joint_View_Measure_Extents(const Joint_Geom_Rec *geom);
// One flange plate group in plan: x is the joint axis, *y the plate's top
// edge on entry and its bottom edge on return (unchanged for an empty group).
void Joint_View_Draw_Splice_Plate_Group(int x, int *y, const Splice_Plate_Group_Rec *group, double scale,
                                        double gap);
