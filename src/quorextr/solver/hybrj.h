// Hybrid Powell solver for n nonlinear equations in n unknowns with a
// Jacobian supplied by the caller (the method of MINPACK's hybrj: dogleg
// steps in a trust region, Broyden rank-one updates of a QR-factored
// Jacobian), with a step hook, the iteration count and an iteration limit.
#pragma once

// Residual and Jacobian callback. fjac is column-major with leading
// dimension ldfjac. On entry *iflag says what to do:
//   1  put the residuals at x into fvec,
//   2  put the Jacobian at x into fjac (fvec unchanged),
//   3  fvec holds the step just computed; it may be scaled in place, and
//      the solver then moves to x - step.
// A negative *iflag left by the callback ends the solve with that code.
using Solid_Hybrj_Fcn = void (*)(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);

// Solves fcn(x) = 0 from the start x. tol is the relative tolerance on the
// iterates; maxfev is the iteration limit (below 1 it becomes 200 and is
// written back); wa holds lwa >= n(n+13)/2 doubles. info on return:
//   < 0  the callback ended the solve with this iflag
//     0  improper input (nothing was called)
//     1  the relative change of x is at most tol
//     2  the iteration limit was reached
//     3  tol is too small: no further improvement of x is possible
//     4  the iteration is not making good progress
// iter receives the number of iterations. When the callback ends the solve
// while it evaluates a trial point, x and fvec hold that trial point and
// its residuals.
void Solid_Hybrj1_Driver(Solid_Hybrj_Fcn fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                         double *tol, int *maxfev, int *info, double *wa, int *lwa, int *iter);
