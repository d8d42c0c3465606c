// The profile generator's shapes: one rolled or standard profile by its
// dimensions, the thin-walled model of its plates (mid-plane lines with
// thicknesses, root and toe radii as corner radii, tapered flanges as lines of
// varying thickness with inclined end faces, tubes as circular arcs), and the
// section values the thin-walled engine computes for that model.
#pragma once

#include <string>
#include <vector>

#include "quorextr/profiles/profmod.h"

// Dimensions in cm, as the profile tables hold them.
struct Profgen_Shape_Rec {
    char kind;               // database kind letter: D U T L R K F
    int series;              // database series code
    std::string name1;       // sort key of the database
    std::string name2;       // second name, the name shown
    std::string profil_name; // name in the older profile file
    double h, b, t_w, t_f;   // for L: legs h (along z) and b (along y), t_w = t_f = t;
                             // for R and K: t_w = t_f = wall; for K: h = b = D; for F: h = t, b = width
    double r1, r2, r3;       // root, toe and web-toe radii (R: outer and inner corner)
    double p, q;             // flange and web slopes in per cent (0: parallel)
};

// The line model of a shape (the library's model of the database record
// with the shape's dimensions), in the frame y from 0 to the width, z from 0
// to the height; null for a kind without a model. The caller frees it.
Prof_Model_Rec *Profgen_Build_Model(const Profgen_Shape_Rec &shape);

// Section values of a shape, in cm units, in the frame of its model.
struct Profgen_Values_Rec {
    double A;
    double y_s, z_s;    // centroid
    double alpha;       // principal angle, radians
    double I_y, I_z;    // about centroidal axes parallel to y and z
    double I_xi, I_eta; // principal moments
    double W_xi_max, W_xi_min, W_eta_max, W_eta_min;
    double W_pl_y, W_pl_z;
    double I_T, I_w;
    double y_M, z_M; // shear centre
};

// Builds the model in the thin-walled engine and reads its section values
// back: 1 on success; 0 with a message in `error` when the engine cannot
// compute them. A rolled I or H section (kind D) takes the torsion constant
// of Profgen_Rolled_I_Torsion instead of the engine's.
int Profgen_Section_Values(const Profgen_Shape_Rec &shape, Profgen_Values_Rec *out, std::string *error);

// Torsion constant of a rolled I or H section with its root fillets, in cm⁴,
// as the rolled-section catalogues compute it:
//   I_T = 2/3·(b − 0.63·t_f)·t_f³ + 1/3·(h − 2·t_f)·t_w³
//         + 2·(t_w/t_f)·(0.145 + 0.1·r/t_f)·D⁴,
//   D = ((r + t_w/2)² + (r + t_f)² − r²)/(2r + t_f)
// (D is the diameter of the circle inscribed in the flange-web junction).
double Profgen_Rolled_I_Torsion(const Profgen_Shape_Rec &shape);
