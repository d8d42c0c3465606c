// Thin-walled models of the standard profiles and their section values.
#include "profmodel.h"

#include <cmath>
#include <string>

#include "quorextr/drawing/profdraw.h"
#include "quorextr/profiles/proflib.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"

Prof_Model_Rec *Profgen_Build_Model(const Profgen_Shape_Rec &s)
{
    // The shape as the database record the library builds its models from.
    Prof_Db_Rec r{};
    r.type = s.kind;
    r.series = s.series;
    float *f = r.values;
    f[0] = static_cast<float>(s.h), f[1] = static_cast<float>(s.b);
    f[2] = static_cast<float>(s.t_w), f[3] = static_cast<float>(s.t_f);
    f[26] = static_cast<float>(s.r1), f[27] = static_cast<float>(s.r2), f[28] = static_cast<float>(s.r3);
    f[37] = static_cast<float>(s.p), f[38] = static_cast<float>(s.q);
    return Prof_Model_From_Database(&r);
}

int Profgen_Section_Values(const Profgen_Shape_Rec &shape, Profgen_Values_Rec *out, std::string *error)
{
    Prof_Model_Rec *model = Profgen_Build_Model(shape);
    if (!model || model->line_count == 0 || !out) {
        Prof_Model_Free(model);
        if (error) *error = "no model for the kind of " + shape.name1;
        return 0;
    }
    // The library counts as opened: the engine then integrates over the true
    // plate outlines with their fillets (topology way, exact strips).
    prof_library_ready = 1;
    prof_library_engine_switch = 1;
    DWQB_Reset_Model();
    int status = Prof_Model_Load_Engine(model);
    Prof_Model_Free(model);
    if (status != 0) {
        if (error) *error = "the thin-walled engine answers status " + std::to_string(status);
        return 0;
    }
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    *out = Profgen_Values_Rec{v.A,      v.y_s,    v.z_s,      v.alpha,    v.I_y,       v.I_z,
                              v.I_xi,   v.I_eta,  v.W_xi_max, v.W_xi_min, v.W_eta_max, v.W_eta_min,
                              v.W_pl_y, v.W_pl_z, v.I_T,      v.I_omega,  v.y_M,       v.z_M};
    // The engine's torsion constant leaves out the root fillets, which carry
    // up to 29 % of a rolled I section's published value (HEA200).
    if (shape.kind == 'D') out->I_T = Profgen_Rolled_I_Torsion(shape);
    const double *all = &out->A;
    for (size_t i = 0; i < sizeof(Profgen_Values_Rec) / sizeof(double); i++) {
        if (!std::isfinite(all[i])) {
            if (error) *error = "the thin-walled engine gives a value that is not a finite number";
            return 0;
        }
    }
    if (!(v.A > 0)) {
        if (error) *error = "the thin-walled engine gives no area";
        return 0;
    }
    return 1;
}

double Profgen_Rolled_I_Torsion(const Profgen_Shape_Rec &s)
{
    const double b = s.b, h = s.h, t_f = s.t_f, t_w = s.t_w, r = s.r1;
    const double D = ((r + t_w / 2) * (r + t_w / 2) + (r + t_f) * (r + t_f) - r * r) / (2 * r + t_f);
    return 2.0 / 3.0 * (b - 0.63 * t_f) * std::pow(t_f, 3) + 1.0 / 3.0 * (h - 2 * t_f) * std::pow(t_w, 3) +
           2 * (t_w / t_f) * (0.145 + 0.1 * r / t_f) * std::pow(D, 4);
}
