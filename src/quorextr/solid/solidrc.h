// Reinforced solid section builder and the section-state queries of the
// current-section requests (plane from fibre strains, forces, ultimate
// state, reinforcement design, compression zone).
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solideq.h"
#include "quorextr/solid/solidstate.h"

struct Solid_Design_Rec;

// Point slots of a section state. A section with more points than this
// makes the point states fail instead of writing past the record.
const int solid_state_points = 256;

struct Solid_Section_State_Rec {
    double request[3];
    double N, My, Mz; // about the centroid of the type-1 groups
    double load_factor;
    double plane_angle; // degrees
    double axis_angle;  // neutral axis, degrees
    double axis_y, axis_z;
    double strain0;
    double extremes[4]; // lowest type-2, lowest type-1, highest type-1, highest type-2
    double reinforcement_factor;
    double yc, zc;
    double stress[solid_state_points];
    double strain[solid_state_points];
};

struct Solid_Compression_Zone_Rec {
    double request[3];
    double first[3];  // force, y, z
    double second[3]; // force, y, z
    double lever;
    double depth_x;
    double depth_d;
    double compressed[2];
    double stretched[2];
};

union Solid_Request_Result_Rec {
    Solid_Section_State_Rec state;
    Solid_Compression_Zone_Rec zone;
};

Solid_Section_Rec *Solid_New_Reinforced_Section(int id, int n, const double *y, const double *z, int nbars,
                                                const double *by, const double *bz, const double *areas,
                                                const Solid_Material_Rec *concrete,
                                                const Solid_Material_Rec *steel);
[[nodiscard]] int Solid_Point_States(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                     Solid_Section_State_Rec *state);
[[nodiscard]] int Solid_State_For_Fibre_Strains(Solid_Section_Rec *s, const double *theta_e1_e2, int selector,
                                                Solid_Section_State_Rec *state);
[[nodiscard]] int Solid_State_For_Forces(Solid_Section_Rec *s, Solid_Forces_Rec *forces,
                                         Solid_Section_State_Rec *state);
[[nodiscard]] int Solid_Ultimate_State_For_Forces(Solid_Section_Rec *s, Solid_Forces_Rec *forces,
                                                  Solid_Section_State_Rec *state);
[[nodiscard]] int Solid_Design_State_For_Forces(Solid_Section_Rec *s, Solid_Forces_Rec *forces,
                                                const Solid_Design_Rec *design,
                                                Solid_Section_State_Rec *state);
[[nodiscard]] int Solid_Design_State_Estimate(Solid_Section_Rec *s, Solid_Forces_Rec *forces,
                                              const Solid_Design_Rec *design, const double *reference,
                                              Solid_Section_State_Rec *state);
[[nodiscard]] int Solid_Compression_Zone_Values(Solid_Section_Rec *s, const double *theta_e1_e2, int selector,
                                                Solid_Compression_Zone_Rec *zone);
[[nodiscard]] int Solid_Extreme_Fibre_Points(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                             Solid_Compression_Zone_Rec *zone);
const Solid_Material_Rec *Solid_Find_Predefined_Material_By_Name(const char *name);
[[nodiscard]] int Solid_Solve_Equilibrium_Continued(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                                    double factor, const Solid_Solver_Control_Rec *control,
                                                    Solid_Equilibrium_Result_Rec *result, int flags);
[[nodiscard]] int Solid_Equilibrium_Plane_For_Forces(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                                     Solid_Strain_Plane_Rec *out);
[[nodiscard]] int Solid_Set_Current_Section(Solid_Section_Rec *s, int mode, int reset);
int Solid_Clear_Current_Section(void);
// Requests 1, 2, 3 and 5 on the current section (1 returned; a failed query
// leaves the cleared block). The design request 4 is not available: it
// returns 0 with the cleared block.
[[nodiscard]] int Solid_Current_Request(int request, const double *values, Solid_Request_Result_Rec *result);
