// Section values of a member cross section from the thin-walled engine: the
// section described as nodes and plate lines (bolt holes cut gaps into the
// plates, plate blocks split plates into panels with stiffeners at their
// boundaries, stress points are placed on the lines), the engine's values
// written back in mm units, and the closed forms of the round bar and the
// stocky flat bar.
//
// Model frame: y horizontal, z pointing down, mm; z = 0 at the top edge and,
// for sections symmetric about the web, y = 0 on the web centre line. The
// engine gets every length times 0.1 (cm).
#pragma once

#include "stahl_ec3/sections/xsect.h"

// While not 0 the section values include W_pl_y and W_pl_z. 0 at start.
extern int xsect_plastic_moduli_flag;

int Xsect_Set_Plastic_Moduli_Flag(int value);

enum { XSECT_HOLES = 21, XSECT_PANELS = 20 };

// Holes of one plate group; hole i exists when d[i] > 0.001. Positions along
// the plate's run (mm).
struct Xsect_Hole_Block {
    double d[XSECT_HOLES];
    double pos[XSECT_HOLES];
};

// Panels and stiffeners of one plate group.
struct Xsect_Part_Block {
    int n_junctions;     // 0 one panel (only hole 0 is used); < 0 neither holes nor junctions
    Xsect_Rec stiffener; // attached at every junction (type 0: none)
    double panel_len[XSECT_PANELS];
    int panel_hole_no[XSECT_PANELS];
    int side; // web of I-like types: 0 direction -1, 1 +1, 2 both, else none
};

// Plate masks of the stress points.
enum {
    XSECT_PLATE_TOP = 32,
    XSECT_PLATE_BOTTOM = 64,
    XSECT_PLATE_WEB = 128,
    XSECT_PLATE_WEB_LEFT = 256,
};

struct Xsect_Stress_Point {
    int number;  // negative: no point
    int plate;   // XSECT_PLATE_* mask
    int line;    // written here: the model line holding the point, 0 none
    double y, z; // model coordinates, mm
    double sigma, tau, sigma_v;
};

// Plate groups of the block arrays (three entries each): 0 web (single
// plate, both webs of hollow and box sections), 1 top flange, 2 bottom flange.
// 0 when the values were computed, nonzero when the section cannot be
// computed (the engine's code or 1). Blocks and points may be null.
[[nodiscard]] int Xsect_Calc_Section_Values(Xsect_Rec *section, const Xsect_Part_Block *blocks,
                                            const Xsect_Hole_Block *holes, int mirrored, int point_count,
                                            Xsect_Stress_Point *points);
// The same computation with its two outcomes apart: 0 when the values were
// computed, else as above; *placed (may be null) whether every point of the
// list lies on a line of the model (Xsect_Calc_Section_Values gives 1 when one
// does not).
[[nodiscard]] int Xsect_Calc_Section_Values_At_Points(Xsect_Rec *section, const Xsect_Part_Block *blocks,
                                                      const Xsect_Hole_Block *holes, int mirrored,
                                                      int point_count, Xsect_Stress_Point *points,
                                                      bool *placed);
// 0 at once for an imported section, else Xsect_Calc_Section_Values.
[[nodiscard]] int Xsect_Update_Section_Values(Xsect_Rec *section, const Xsect_Part_Block *blocks,
                                              const Xsect_Hole_Block *holes, int mirrored, int point_count,
                                              Xsect_Stress_Point *points);
// Adds line `id` between nodes a and b with line type 0; the nine values of
// the line input (thickness at a and b, arc rise, two further plate values,
// corner sizes at a first/second side and at b first/second side) in mm.
void Xsect_Model_Add_Line(int id, int a, int b, const double *input);
