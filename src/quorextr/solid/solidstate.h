// State shared by the strain-plane solvers and their hybrid Powell
// callbacks, the control record, the result of the ultimate search and the
// target basis (the target direction and an orthonormal basis of its complement).
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"
#include "quorextr/solver/hybrj.h"

struct Solid_Solver_Control_Rec {
    double tolerance; // on the residual norm
    int limit;        // iteration limit of the driver
};

struct Solid_Ultimate_Result_Rec {
    Solid_Strain_Plane_Rec plane;
    Solid_Forces_Rec forces;
    double residual;
    int iterations;
    double load_factor;
    double utilisation;
    int status; // 0 converged, else driver info + 1
};

struct Solid_Solver_State_Rec {
    int basis_valid;
    double angle_weight1, angle_weight0;
    double target_moment;
    double ref_z, ref_y;
    double tol2;
    double factor;
    Solid_Section_Rec *section;
    double t[4];
    double u3[4], u2[4], u1[4];
    double scales[4];
    double *target;
    int jac_count, eval_count;
    int counting;
};

extern Solid_Solver_State_Rec solid_solver_state;
extern double solid_target_utilisation;
extern double solid_design_safety_factor;

int Solid_Build_Target_Basis(const double *target);
void Solid_Solver_Reset_Counts(void);
void Solid_Solver_Get_Counts(int *evaluations, int *jacobians);
int Solid_Solver_Set_Counting(int on);

// Helpers of the solvers.
// Tolerance and iteration limit of a control record (0.0001 and 100 when absent).
Solid_Solver_Control_Rec Solid_Control_Or_Default(const Solid_Solver_Control_Rec *c);
// Plane from the variables (-eps0, kappa cos, kappa sin[, w]); angle in [0, 2 pi) when positive is set.
Solid_Strain_Plane_Rec Solid_Plane_From_Variables(const double *x, int n, bool positive);
void Solid_Variables_From_Plane(const Solid_Strain_Plane_Rec *p, int n, double *x);
// (N, My - z_r N, Mz + y_r N, W) with the reference point of the state.
void Solid_Reduce_Forces(const Solid_Forces_Rec &f, double *out);
// Runs the driver with n variables; fvec receives the final residuals. Returns info.
[[nodiscard]] int Solid_Run_Driver(Solid_Hybrj_Fcn fcn, int n, double *x, double tol, int limit, double *fvec,
                                   int *iter);
// Fills the state for a direction solve (limit state, ultimate plane): factor,
// tolerance, section, working target, unit scales and weights, reference point,
// basis to be rebuilt.
void Solid_State_Begin(Solid_Section_Rec *s, double factor, const Solid_Solver_Control_Rec &c, double *target,
                       double y_r, double z_r);
// Counts an evaluation (and a Jacobian) while counting is on.
void Solid_Count_Evaluation(bool jacobian);
double Solid_Norm(const double *v, int n);
