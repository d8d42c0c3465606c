// The hinged connection on screen: the elevation drawn into the sketch box
// of a page from the geometry of the record, at a scale fitted to the box;
// and the side view of one side at the same scale.
#pragma once

struct Hinge_Geom_Rec;

// What the view keeps between calls: the box's size (the height becomes the
// drawing's height after a fit), the scale in pixels per mm (0: no fit) and
// the point buffers of the polygons.
struct Hinge_View_State {
    int width, height;
    double scale;
    int elevation_x[32], elevation_y[32];
    int side_x[32], side_y[32];
};
extern Hinge_View_State hinge_view_state;

// Stores the box, fits the scale and draws the elevation (also without a fit:
// every length is then 0 pixels).
void Hinge_Draw_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom);
// The elevation at the stored scale.
void Hinge_Draw_Elevation(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom);
// The fit alone, on the stored width and height; draws nothing.
void Hinge_Fit_View_Scale(const Hinge_Geom_Rec *geom);
// The connection seen along the secondary beam of one side (0 right, 1 left)
// at the stored scale.
void Hinge_Draw_Side_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom, int side);
void Hinge_Draw_Right_Side_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom);
void Hinge_Draw_Left_Side_View(int x1, int y1, int x2, int y2, const Hinge_Geom_Rec *geom);
