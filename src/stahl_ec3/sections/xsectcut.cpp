// Cut-section values and point stresses.
#include "stahl_ec3/sections/xsectcut.h"

#include <cmath>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/sections/xsectcomp.h"

// Filled when Xsect_Calc_Cut_Section_Stresses is called without forces and read when it is called
// with them. The calls for two cuts must therefore not be interleaved; callers that need several
// cuts at once pass their own table to the set-up and evaluation functions.
DWQB_Stress_Point_Rec xsect_stress_point_tab[XSECT_CUT_POINTS];

namespace {

void print_not_computable(FILE *doc)
{
    Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "Querschnittswerte nicht ermittelbar");
}

// The stress factors of the first n points of the cut on the model the
// engine has just computed for it: 0 done, 1 when a point has none.
int init_factors(const Xsect_Cut_Section_Rec &cut, int n, DWQB_Stress_Point_Rec *factors)
{
    // A point that fails does not end the loop: the remaining points still get their factors, and
    // the failure is reported once at the end.
    int result = 0;
    for (int i = 0; i < n; ++i) {
        // Cleared before the skip below, so that an unused slot does not keep factors of an
        // earlier cut.
        factors[i] = DWQB_Stress_Point_Rec{};
        const Xsect_Stress_Point &p = cut.points[i];
        // A negative number marks an unused slot; Xsect_Eval_Stress_Points skips the same slots.
        // For the others the factor 0.1 turns mm into the engine's cm, so y = 125 mm goes in as
        // 12.5.
        if (p.number < 0) continue;
        // Normal stresses about the centroid, shear about the shear centre.
        if (!DWQB_Init_Stress_Point(p.line, p.y * 0.1, p.z * 0.1, 0, 1, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0,
                                    &factors[i]))
            result = 1;
    }
    return result;
}

} // namespace

void Xsect_Init_Cut_Section(Xsect_Cut_Section_Rec *cut)
{
    if (!cut) return;
    Xsect_Init(&cut->xsect);
    for (int i = 0; i < 3; ++i) {
        Xsect_Part_Block &b = cut->parts[i];
        b.n_junctions = 0;
        Xsect_Init(&b.stiffener);
        b.stiffener.type = XSECT_DEFAULT;
        for (int k = 0; k < XSECT_PANELS; ++k) b.panel_len[k] = 0.0, b.panel_hole_no[k] = 0;
        b.side = 0;
        for (int k = 0; k < XSECT_HOLES; ++k) cut->holes[i].d[k] = cut->holes[i].pos[k] = 0.0;
    }
    cut->mirrored = 0;
    cut->n_points = 0;
    // Resets the whole array and not just the first n_points, so raising n_points later exposes no
    // old points.
    for (Xsect_Stress_Point &p : cut->points) p = Xsect_Stress_Point{};
}

int Xsect_Calc_Cut_Section_Values(const Xsect_Cut_Section_Rec *cut, Xsect_Rec *section, double *gross_y_s)
{
    if (!cut || !section) return 1;
    // Completion comes first because it writes the gross values, which the net calculation then
    // replaces in the same record.
    int err = Xsect_Complete(section, nullptr, 0, "");
    if (err) return err;
    // Must be read here: the next call overwrites y_s with the net value, and the printed shift of
    // the centroid needs the gross one.
    if (gross_y_s) *gross_y_s = section->y_s;
    // An imported section keeps the values it came with; holes and panel splits of the cut do not
    // change them.
    if (section->source != XSECT_SOURCE_IMPORTED &&
        Xsect_Calc_Section_Values(section, cut->parts, cut->holes, cut->mirrored, 0, nullptr) != 0)
        return XSECT_CUT_VALUES_FAILED;
    return 0;
}

void Xsect_Print_Cut_Section_Result(const Xsect_Rec *section, double gross_y_s, int code, FILE *doc, int mode,
                                    int with_moduli)
{
    // This stands before the test of mode, so the failure is noted even for a caller that wants no
    // values printed (mode 0).
    if (code == XSECT_CUT_VALUES_FAILED) print_not_computable(doc);
    if (code != 0 || !section || !doc || mode <= 0) return;
    const char *prefix = doc_message_prefix;
    Doc_Printf(doc, "%s", prefix);
    if (mode == 1)
        Doc_Printf(doc, "Querschnittswerte: ");
    else
        Doc_Printf(doc, "╬_Querschnittswerte\n%s", prefix);
    // z_s is printed as it stands, but y_s as the shift against the gross section: a gross 150.0
    // mm and a net 148.5 mm print as -1.5 mm.
    Doc_Printf(
        doc,
        "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf "
        "cm╬/4╬r\n",
        Unit_mm2_To_cm2_Div(section->A), section->z_s, Unit_mm4_To_cm4_Div(section->I_y),
        section->y_s - gross_y_s, Unit_mm4_To_cm4_Div(section->I_z));
    if (with_moduli && (section->W_pl_y > 0.1 || section->W_pl_z > 0.1))
        Doc_Printf(doc, "%sW╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r\n", prefix,
                   Unit_mm3_To_cm3_Div(section->W_pl_y), Unit_mm3_To_cm3_Div(section->W_pl_z));
}

int Xsect_Print_Cut_Section_Values(const Xsect_Cut_Section_Rec *cut, Xsect_Rec *section, FILE *doc, int mode,
                                   int with_moduli)
{
    double gross_y_s = 0.0;
    const int code = Xsect_Calc_Cut_Section_Values(cut, section, &gross_y_s);
    Xsect_Print_Cut_Section_Result(section, gross_y_s, code, doc, mode, with_moduli);
    // Callers of this function see a failed net calculation as 1, the same as a completion error;
    // the separate code -1 is used only between the two halves.
    return code == XSECT_CUT_VALUES_FAILED ? 1 : code;
}

int Xsect_Setup_Cut_Section_Points(Xsect_Cut_Section_Rec *cut, DWQB_Stress_Point_Rec *factors, FILE *doc)
{
    if (!cut || !factors) return 1;
    int n = cut->n_points < XSECT_CUT_POINTS ? cut->n_points : XSECT_CUT_POINTS;
    // Set-up clears the stresses, so results of an earlier force set do not survive it.
    for (int i = 0; i < n; ++i) cut->points[i].sigma = cut->points[i].tau = cut->points[i].sigma_v = 0.0;
    // No geometry is computed for an imported section. Its factors are taken from what the engine
    // holds at that moment, since init_factors passes only line numbers and coordinates.
    if (cut->xsect.source == XSECT_SOURCE_IMPORTED) {
        if (n <= 0) return 0;
    } else {
        // The net values land in cut->xsect itself, so its gross values are gone afterwards.
        // Xsect_Setup_Cut_Section writes them into a separate section instead. The call is made
        // even without points, so that a cut that cannot be computed is still reported.
        if (Xsect_Calc_Section_Values(&cut->xsect, cut->parts, cut->holes, cut->mirrored, n, cut->points) !=
            0) {
            print_not_computable(doc);
            return 1;
        }
        if (n <= 0) return 0;
    }
    return init_factors(*cut, n, factors);
}

int Xsect_Setup_Cut_Section(Xsect_Cut_Section_Rec *cut, Xsect_Rec *section, DWQB_Stress_Point_Rec *factors,
                            int *values_code)
{
    if (values_code) *values_code = 0;
    if (!cut || !section || !factors) return 1;
    const int n = cut->n_points < XSECT_CUT_POINTS ? cut->n_points : XSECT_CUT_POINTS;
    for (int i = 0; i < n; ++i) cut->points[i].sigma = cut->points[i].tau = cut->points[i].sigma_v = 0.0;
    if (section->source != XSECT_SOURCE_IMPORTED) {
        // Separates two failures. If the values fail, values_code says so; if only a point cannot
        // be placed, the function returns 1 while values_code stays 0, because the net values in
        // section are usable.
        bool placed = true;
        if (Xsect_Calc_Section_Values_At_Points(section, cut->parts, cut->holes, cut->mirrored, n,
                                                cut->points, &placed) != 0) {
            if (values_code) *values_code = XSECT_CUT_VALUES_FAILED;
            return 1;
        }
        if (!placed) return 1;
    }
    if (n <= 0) return 0;
    return init_factors(*cut, n, factors);
}

int Xsect_Eval_Stress_Points(const DWQB_Stress_Point_Rec *factors, int n, Xsect_Stress_Point *points,
                             const Xsect_Forces_Rec *f)
{
    if (!factors || !f || (n > 0 && !points)) return 1;
    if (n > XSECT_CUT_POINTS) n = XSECT_CUT_POINTS;
    // T_t counts as a force here although it is not passed on below: with torsion alone the points
    // are evaluated for forces of zero. A NaN counts as a force too.
    const double v[6] = {f->N, f->M_y, f->V_z, f->M_z, f->V_y, f->T_t};
    bool any = false;
    for (double x : v) any = any || !(std::fabs(x) < 0.001);
    if (!any) return 0;
    // kN and kNcm for the engine; torsion and warping take no part.
    DWQB_Internal_Forces_Rec F{};
    // From N and Nmm: a moment of 25 kNm arrives as 25,000,000 Nmm and becomes 2500 kNcm. Index 1
    // pairs M_y with V_y and index 2 pairs M_z with V_z.
    F.N = f->N / 1000.0;
    F.M_1 = f->M_y / 10000.0;
    F.M_2 = f->M_z / 10000.0;
    F.V_1 = f->V_y / 1000.0;
    F.V_2 = f->V_z / 1000.0;
    for (int i = 0; i < n; ++i) {
        Xsect_Stress_Point &p = points[i];
        if (p.number < 0) continue;
        double out[3];
        // On a failure the points before this one already carry their new stresses, so after a
        // return of 1 the array is to be discarded as a whole.
        if (!DWQB_Stress_Point_Stresses(&factors[i], &F, out)) return 1;
        // From kN/cm² to N/mm²: 23.5 becomes 235.
        p.sigma = out[0] * 10.0, p.tau = out[1] * 10.0, p.sigma_v = out[2] * 10.0;
    }
    return 0;
}

int Xsect_Calc_Cut_Section_Stresses(Xsect_Cut_Section_Rec *cut, const Xsect_Forces_Rec *f, FILE *doc)
{
    if (!cut) return 1;
    // Without forces the call is the set-up, which must run once before calls with forces; those
    // reuse its factors for each force set.
    if (!f) return Xsect_Setup_Cut_Section_Points(cut, xsect_stress_point_tab, doc);
    return Xsect_Eval_Stress_Points(xsect_stress_point_tab, cut->n_points, cut->points, f);
}
