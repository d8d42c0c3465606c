// The web of a spliced beam of I-like section: the report lines of the beam
// web's stress check, the head of the web plates' bending check, and the
// beam web taken as a plate of the plates' width through basic component 9.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// The web's forces (N, N·mm) and stresses of the beam web's check (N/mm²).
struct Splice_Web_Stress_Rec {
    int kind; // 0 bending, 1 tension, 2 compression
    double N, M, V;
    double sigma, tau, sigma_v, sigma_Rd, tau_Rd;
};

// The report of a stress check (its utilisations are those of `web`): for
// the beam web (plate 0) its heading, the kind of load and the hole
// deduction; then the stresses, the design stresses and the check lines at
// the given detail. plate 1 prints one web plate in bending, whose shear
// stress is taken over the plate's own area.
void Splice_Print_Web_Stresses(FILE *out, int detail, const Splice_Web_Stress_Rec *s,
                               const Splice_Part_Result_Rec *web, int plate);

// The head of the web plates' bending check: the load, the hole deduction,
// the forces M' = M_w + N_w·f_u (intermediate results) and the crack line
// a_r with M_r = M' + a_r·V_w.
void Splice_Print_Plate_Bending_Head(FILE *out, int detail, int intermediate, double N, double M_prime,
                                     double V, double a_r, double M_r);

// The beam web taken as a plate of the web plates' width b_p and length
// 2·b_p through basic component 9: tension on the gross section,
// compression in the class of an internal element c = b_p, shear. The
// report pass forms its utilisations into u_beam_web; show_boxes lets
// the component's input check show its message boxes. 1 when the
// component's check or calculation failed or a utilisation failed.
[[nodiscard]] int Splice_Check_Beam_Web_As_Plate(const Joint_Rec *joint, const Xsect_Rec *beam, double b_p,
                                                 double N, double V, FILE *out, int detail, int show_boxes,
                                                 Splice_Part_Result_Rec *web);
