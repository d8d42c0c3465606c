/*
 * Computes the resistance of a weld joining two plates and supplies the record handling, input
 * report and sketch around it. The calculation copies the input into a working record for the
 * general weld check, then stores either one total resistance or, for the directional method,
 * separate strengths. A fully penetrated butt weld also gets a strength check of the weaker plate,
 * and one shared predicate decides this for calculation, input check and report alike. Partial
 * factors come from the national annex or from the user, so a normed record needs its refresh
 * before calculating. The sketch takes its size from the extents function.
 */
#include "stahl_ec3/komponenten/komp19.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliplot.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"

namespace {

// The total resistance: kN with a weld length, kN/cm per length without.
void print_resistance_value(FILE *doc, double F_w_Rd, double l_w)
{
    // The same variable carries two units: N once a weld length has been applied, N per metre
    // before. So 120000 N prints as 120.0 kN, and 500000 N/m as 5.00 kN/cm.
    if (l_w >= 0.1)
        Doc_Printf(doc, " %.1lf kN\n", Unit_N_To_kN(F_w_Rd));
    else
        Doc_Printf(doc, " %.2lf kN/cm\n", Unit_N_per_m_To_kN_per_cm(F_w_Rd));
}

// gamma_M0 of the plate check is the annex's and not the position's own: while
// the factors are normed, or for a component without one (0: a component file
// carries none), which the report then says.
bool annex_gamma_M0(const Comp19_Rec *rec) { return rec->normed || rec->gamma_M0 == 0.0; }

// Both the calculation and the input report take gamma_M0 from here, so the printed factor is the
// one divided by, even when the record holds 0.
double plate_gamma_M0(const Comp19_Rec *rec)
{
    if (!annex_gamma_M0(rec)) return rec->gamma_M0;
    // Zeroed first: if no factor is filled in, gamma_M0 stays 0 and plate_strength returns 0
    // instead of dividing by it.
    double factors[9] = {};
    Matl_Fill_Gamma_From_NAD(0, factors);
    return factors[0];
}

// Yield strength of a plate for its own thickness band.
double plate_f_y(const Plate_Rec &plate)
{
    // The strength is looked up into a local copy, so the plate's stored material keeps its
    // values.
    Matl_Rec m{};
    Matl_Copy_For_Thickness(&plate.material, &m, Plate_Get_Nominal_Thickness(&plate));
    return m.f_y;
}

// Condition 3 of a fully penetrated butt weld: its resistance is that of the
// weaker plate joined, f_y,d = f_y / gamma_M0 with the smaller f_y of the two.
double plate_strength(const Comp19_Rec *rec, FILE *doc, int detail)
{
    double f_y = std::min(plate_f_y(rec->plate_1), plate_f_y(rec->plate_2));
    double gamma_M0 = plate_gamma_M0(rec);
    // With f_y of 235 and 355 N/mm² and gamma_M0 = 1.1 the result is 235 / 1.1 = 213.64 N/mm². A
    // factor of practically zero gives no resistance.
    double f_y_d = gamma_M0 > 1e-12 ? f_y / gamma_M0 : 0.0;
    if (!doc) return f_y_d;
    const char *P = doc_message_prefix;
    if (detail <= 0) {
        Doc_Printf(doc, "%sTragfähigkeit des schwächeren Blechs:  f╬\\y,d╬r = %.2lf N/mm²\n", P, f_y_d);
        return f_y_d;
    }
    // At detail 2 the line joins the weld's own block of conditions.
    if (detail >= 2) {
        // The indent is taken back at the end under the same detail condition; a return added in
        // between would leave the rest of the report shifted.
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        Doc_Printf(doc, "%sBedingung 3:\n", P);
    }
    Doc_Printf(doc, "%sTragfähigkeit des schwächeren Blechs (Bed.3):  ", P);
    Doc_Printf(doc, "f╬\\y,d╬r = f╬\\y╬r / └╬\\M0╬r = %.2lf N/mm²", f_y_d);
    if (detail >= 2) {
        Doc_Printf(doc, ",  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf", f_y, gamma_M0);
        if (!rec->normed && annex_gamma_M0(rec)) Doc_Printf(doc, " (nationaler Anhang)");
    }
    Doc_Printf(doc, "\n");
    if (detail >= 2) Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    return f_y_d;
}

} // namespace

int Comp19_Has_Plate_Check(const Comp19_Rec *rec)
{
    // The calculation, the input check and the report all ask here, so f3_d, the check of gamma_M0
    // and its line in the report appear together. A null record counts as having no plate check.
    return rec && rec->weld.type == WELD_BUTT && rec->weld.full_penetration ? 1 : 0;
}

// Returns 1 without a record, otherwise the code of the closing rule if it is nonzero, else the
// code of the weld check. The simplified method fills F_w_Rd, the directional one f1w_d and f2w_d,
// and the other group stays at zero from the clearing at the start.
int Comp19_Calc(Comp19_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    // No result of an earlier run survives: a failed calculation leaves zeros.
    Comp19_Clear_Result(rec);

    // Working record of the weld check, with its own partial factors.
    Weld_Conn_Rec conn{};
    Weld_Conn_Init(&conn);
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M2 = rec->gamma_M2;
    // Points to a local record, so conn must not outlive this call.
    conn.gamma = &gamma;
    Weld_Copy(&rec->weld, &conn.weld);
    // Set after the copy and on the copy only; the flag in the caller's record stays as it was.
    conn.weld.full_length = 1;
    Plate_Copy(&rec->plate_1, &conn.plate1);
    Plate_Copy(&rec->plate_2, &conn.plate2);
    conn.side = rec->weld_side;
    // A packing plate that is switched on but has no real thickness is treated as absent.
    if (rec->packing_plate && rec->t_p > 0.1) {
        conn.filler = 1;
        conn.t_p = rec->t_p;
    }
    conn.options = rec->directional ? WELD_OPT_DIRECTIONAL : 0;

    // Runs before the plate strength because both write to the report: condition 3 has to follow
    // the weld's own conditions.
    int code = Weld_Calc(&conn, doc, detail, 0, "");
    bool plate_check = Comp19_Has_Plate_Check(rec) != 0;
    if (plate_check) rec->f3_d = plate_strength(rec, doc, detail);

    // This branch returns before F_w_Rd is set, since the directional method yields stresses and
    // no single force.
    if (rec->directional) {
        rec->f1w_d = conn.f_w1_d;
        rec->f2w_d = conn.f_w2_d;
        // Every strength passes the closing rule, the lowest one decides.
        double lowest = std::min(rec->f1w_d, rec->f2w_d);
        if (plate_check) lowest = std::min(lowest, rec->f3_d);
        int closing = Comp_Apply_Closing_Rule(lowest, doc);
        return closing ? closing : code;
    }

    double F = conn.F_w_Rd; // N per metre of weld
    if (rec->weld.l_w > 0.001) {
        // l_eff is in mm and F in N per metre, hence the 0.001: 500000 N/m over 200 mm gives
        // 100000 N, or 100 kN. Without a weld length F stays a value per metre.
        F = F * conn.l_eff * 0.001;
        if (doc && detail >= 2)
            Doc_Printf(doc, "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n",
                       doc_message_prefix, conn.l_eff, doc_mult_dot, Unit_N_To_kN(F));
    }
    // Side 0 means that both sides are welded. The value up to here is for one fillet, so 100 kN
    // becomes 200 kN; a fillet restricted to side 1 or 2 is not doubled.
    bool both_sided_fillet = rec->weld.type == WELD_FILLET && rec->weld_side == 0;
    if (both_sided_fillet) {
        F = 2.0 * F;
        if (doc && detail >= 2) {
            Doc_Printf(doc, "%sbeidseitige Naht  ê  2%sF╬\\w,Rd╬r =", doc_message_prefix, doc_mult_dot);
            print_resistance_value(doc, F, rec->weld.l_w);
        }
    }
    // At detail 1 the steps above print nothing, so the total is given once, and only if a length
    // or the second fillet has changed the value.
    if (doc && detail == 1 && (rec->weld.l_w > 0.001 || both_sided_fillet)) {
        Doc_Printf(doc, "%sGesamt F╬\\w,Rd╬r =", doc_message_prefix);
        print_resistance_value(doc, F, rec->weld.l_w);
    }
    rec->F_w_Rd = F;
    int closing = Comp_Apply_Closing_Rule(F, doc);
    // F is a force and f3_d a stress, so they cannot be reduced to one minimum as in the
    // directional branch. Each passes the closing rule on its own, the plate only if the weld has
    // passed.
    if (!closing && plate_check) closing = Comp_Apply_Closing_Rule(rec->f3_d, doc);
    return closing ? closing : code;
}

void Comp19_Clear_Result(Comp19_Rec *rec)
{
    // All results go: strengths kept from an earlier directional run
    // would let a verification pass against an input they were not computed for.
    if (!rec) return;
    rec->F_w_Rd = 0.0;
    rec->f1w_d = 0.0;
    rec->f2w_d = 0.0;
    rec->f3_d = 0.0;
}

// Leaves both partial factors at 0 although normed is set; Comp19_Refresh has to run before the
// record is used for a calculation.
void Comp19_Init(Comp19_Rec *rec)
{
    if (!rec) return;
    *rec = Comp19_Rec{};
    rec->normed = 1;
    Weld_Reset(&rec->weld);
    Plate_Init(&rec->plate_1);
    Plate_Init(&rec->plate_2);
}

// Changes nothing for a record with user-defined factors, so it can be called on any record
// without overwriting them.
void Comp19_Refresh(Comp19_Rec *rec)
{
    if (!rec || !rec->normed) return;
    double factors[9] = {};
    Matl_Fill_Gamma_From_NAD(0, factors);
    // Entry 0 of the annex table is gamma_M0 and entry 2 is gamma_M2; plate_gamma_M0 relies on the
    // same position.
    rec->gamma_M0 = factors[0];
    rec->gamma_M2 = factors[2];
}

void Comp19_Set_Defaults(Comp19_Rec *rec)
{
    if (!rec) return;
    Comp19_Init(rec);
    Weld_Init(&rec->weld);
    rec->weld_side = 0;
    rec->plate_1.t = 13.0;
    rec->plate_2.t = 20.0;
    Matl_Set_From_Grade(&rec->plate_1.material);
    Matl_Set_From_Grade(&rec->plate_2.material);
    rec->directional = 0;
    // Must come after Comp19_Init, which sets normed and zeroes the factors this call fills in.
    Comp19_Refresh(rec);
}

int Comp19_Check(Comp19_Rec *rec, FILE *doc, int report_all, int msg)
{
    if (!rec) return 0;
    // All three checks run, so that every violated rule is reported.
    int failed = Weld_Check_Throat_Rules(&rec->weld, rec->plate_1.t, rec->plate_2.t, rec->weld_side, 0, doc,
                                         msg, "", report_all);
    // Completion changes the record, so it follows the check, which thereby sees the values as
    // entered. The plates below keep the same order.
    Weld_Complete_Throat_Rules(&rec->weld);
    int flags = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
    // The results are joined with |= and not with a logical or, which would skip the remaining
    // checks and their messages after the first failure.
    failed |= Plate_Check(&rec->plate_1, doc, msg, flags, "Blech 1: ");
    Plate_Complete(&rec->plate_1);
    failed |= Plate_Check(&rec->plate_2, doc, msg, flags, "Blech 2: ");
    Plate_Complete(&rec->plate_2);
    // Partial factors the user gave must be resistance factors; the annex's
    // are checked where the annex file is read.
    if (!rec->normed) {
        failed |= Matl_Check_Partial_Factor(rec->gamma_M2, "M2", doc, msg);
        // gamma_M0 is tested only if the calculation will use the user's value. A stored 0 means
        // the annex value and is not reported as an error.
        if (Comp19_Has_Plate_Check(rec) && !annex_gamma_M0(rec))
            failed |= Matl_Check_Partial_Factor(rec->gamma_M0, "M0", doc, msg);
    }
    return failed ? 1 : 0;
}

// The target is reset before the source is read, so the two must be different records. Results are
// not copied and are 0 in the target; a null source leaves it merely initialised.
void Comp19_Copy(const Comp19_Rec *src, Comp19_Rec *dst)
{
    if (!dst) return;
    Comp19_Init(dst);
    if (!src) return;
    dst->normed = src->normed;
    dst->gamma_M2 = src->gamma_M2;
    dst->gamma_M0 = src->gamma_M0;
    Weld_Copy(&src->weld, &dst->weld);
    Plate_Copy(&src->plate_1, &dst->plate_1);
    Plate_Copy(&src->plate_2, &dst->plate_2);
    dst->packing_plate = src->packing_plate;
    dst->t_p = src->t_p;
    dst->weld_side = src->weld_side;
    dst->mode_flag = src->mode_flag;
    dst->directional = src->directional;
}

// The order of the fields is the file format and has to match Comp19_Read. gamma_M0 and the
// results are not written.
int Comp19_Write(FILE *file, const Comp19_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP19_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %d %d %lf\n", rec->gamma_M2, rec->weld_side, rec->packing_plate, rec->t_p) < 0)
        return 1;
    if (Weld_Write(file, &rec->weld) || Plate_Write(file, &rec->plate_1) || Plate_Write(file, &rec->plate_2))
        return 1;
    if (fprintf(file, " %d %d\n", rec->normed, rec->directional) < 0) return 1;
    return ferror(file) ? 1 : 0;
}

// Fields missing from an older file keep what the record held before, so the caller should pass an
// initialised one. gamma_M0 is not read either: if it is 0, the annex value applies even with
// user-defined factors.
int Comp19_Read(FILE *file, Comp19_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP19_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of 0 or less marks a record without data: this counts as success and leaves the
    // target untouched.
    if (version <= 0) return 0;
    if (Util_Read_Fields(file, &rec->gamma_M2, &rec->weld_side, &rec->packing_plate, &rec->t_p) != 4)
        return 1;
    if (Weld_Read(file, &rec->weld) || Plate_Read(file, &rec->plate_1) || Plate_Read(file, &rec->plate_2))
        return 1;
    // The two switches were appended to the format one after the other: version 1 ends before
    // normed, version 2 before directional.
    if (version >= 2 && fscanf(file, "%d", &rec->normed) != 1) return 1;
    if (version >= 3 && fscanf(file, "%d", &rec->directional) != 1) return 1;
    return 0;
}

void Comp19_Report_Input(const Comp19_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *p = doc_message_prefix;
    Doc_Printf(doc, "%sSchweißnaht:\n", p);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    Weld_Print(&rec->weld, rec->weld_side, rec->packing_plate, doc, 2);
    // Welds that come in pairs (fillet, partially penetrated butt) may be computed on one side.
    bool paired_kind =
        rec->weld.type == WELD_FILLET || (rec->weld.type == WELD_BUTT && !rec->weld.full_penetration);
    if (paired_kind && (rec->weld_side == 1 || rec->weld_side == 2))
        Doc_Printf(doc, "%swie beidseitige Schweißnaht, nur die %s Seite wird berechnet\n", p,
                   rec->weld_side == 1 ? "linke" : "rechte");
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    Doc_Printf(doc, "%sVerbindungsbleche:\n", p);
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    const bool plate_check = Comp19_Has_Plate_Check(rec) != 0;
    // Thickness, width and grade of each plate; where the plates' own check
    // follows, the strengths it uses as well (those of the plate's thickness).
    const int flags = 0x61;
    const Plate_Rec *plates[2] = {&rec->plate_1, &rec->plate_2};
    for (int i = 0; i < 2; i++) {
        const Plate_Rec &plate = *plates[i];
        Doc_Printf(doc, "%sBlech %d:  ", p, i + 1);
        // Plate_Print_Dimensions leaves the line open, as the strengths may follow on it.
        Plate_Print_Dimensions(&plate, doc, flags, extra_info, i == 0 ? "1" : "2");
        // Own strengths are listed with the grade already.
        if (!plate_check || extra_info || plate.material.user_values) continue;
        Matl_Rec m{};
        Matl_Copy_For_Thickness(&plate.material, &m, Plate_Get_Nominal_Thickness(&plate));
        Doc_Printf(doc, "%s  f╬\\y%d╬r = %.1lf N/mm²,  f╬\\u%d╬r = %.1lf N/mm²", p, i + 1, m.f_y, i + 1,
                   m.f_u);
        // A plate narrower than it is thick takes its band by its width.
        if (Plate_Get_Nominal_Thickness(&plate) != plate.t)
            Doc_Printf(doc, "  (Erzeugnisdicke min(t╬\\%d╬r, b╬\\%d╬r) = %.1lf mm)", i + 1, i + 1,
                       Plate_Get_Nominal_Thickness(&plate));
        Doc_Printf(doc, "\n");
    }
    // The f_u and beta_w the weld's conditions 1 and 2 compute with.
    Plate_Rec banded[2];
    for (int i = 0; i < 2; i++) {
        Plate_Copy(plates[i], &banded[i]);
        // Overwrites the copied material with that for the plate's thickness. Working on copies
        // keeps the record const and gives the weld text the banded values.
        Matl_Copy_For_Thickness(&plates[i]->material, &banded[i].material,
                                Plate_Get_Nominal_Thickness(plates[i]));
    }
    Weld_Print_Governing_Material(doc, &banded[0], &banded[1], "");
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    if (rec->weld.type == WELD_FILLET && rec->packing_plate && rec->t_p > 0.1)
        Doc_Printf(doc, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n", p, rec->t_p);
    if (plate_check) {
        // Uses the resolved factor and not the field, which may hold 0 when the annex supplies the
        // value.
        Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf", p, plate_gamma_M0(rec));
        if (!rec->normed && annex_gamma_M0(rec)) Doc_Printf(doc, " (nationaler Anhang)");
        Doc_Printf(doc, ",  └╬\\M2╬r = %.2lf", rec->gamma_M2);
    } else {
        Doc_Printf(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", p, rec->gamma_M2);
    }
    Doc_Printf(doc, "%s\n", rec->normed ? "  (genormt)" : "  (benutzerdefiniert)");
    // Both alternatives are format strings and need exactly one %s for the prefix.
    Doc_Printf(doc, rec->directional ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n", p);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp19_Get_Sketch_Extents(const Comp19_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    double t1 = rec->plate_1.t, t2 = rec->plate_2.t, a = rec->weld.a;
    double W, H;
    // Butt weld with the plates in line: thicknesses of 13 and 20 mm give a width of 60 and a
    // height of 20.
    if (rec->weld.type == WELD_BUTT && rec->weld.theta < 0.001) {
        W = 3.0 * std::max(t1, t2);
        H = std::max(t1, t2);
    } else {
        double G, S0 = 0.0, T0 = t1;
        if (rec->weld.type == WELD_FILLET) {
            double t_p = rec->packing_plate ? rec->t_p : 0.0;
            T0 = t1 + t_p;
            G = a * std::sqrt(2.0);
            // A packing plate thicker than the weld leg needs more room. With a = 5 the leg is
            // 7.07, so a 10 mm plate adds S0 = 10.
            if (t_p > a * std::sqrt(2.0)) S0 = 2.0 * a;
        } else if (rec->weld.type == WELD_BUTT && !rec->weld.full_penetration) {
            G = a;
        } else if (rec->weld.type == WELD_BUTT) {
            G = t2;
            if (t2 < 0.0) S0 = 2.0 * t2;
        } else {
            G = a * std::sqrt(2.0);
        }
        // S is the length shown beyond the joint. For a fillet with a = 5, t1 = 13 and t2 = 20
        // without packing plate, 1.5 * 13 = 19.5 exceeds 1.2 * 7.07 = 8.49, so S = 19.5, W = 59
        // and H = 32.5. With the 10 mm packing plate S = 29.5, W = 79 and H = 52.5.
        double S = S0 + std::max(1.2 * G, 1.5 * t1);
        W = 2.0 * S + t2;
        H = std::max(0.0, T0 + S);
    }
    if (w1) *w1 = W;
    if (w2) *w2 = W;
    if (h) *h = H;
}

void Comp19_Draw_Sketch(const Comp19_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view != 1) return;
    double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
    double t_a = t1, t_b = t2;
    int label_a = 1, label_b = 2;
    // For plates in line the thicker one is passed first. The labels change places with the
    // thicknesses, so with 13 and 20 mm the first plate drawn is still marked as plate 2.
    if (rec->weld.type == WELD_BUTT && rec->weld.theta < 0.001 && t1 < t2) {
        t_a = t2;
        t_b = t1;
        label_a = 2;
        label_b = 1;
    }
    // Same condition as in Comp19_Get_Sketch_Extents; if the two differed, the height reserved
    // there would not fit the packing plate drawn here.
    double t_f = (rec->weld.type == WELD_FILLET && rec->packing_plate) ? rec->t_p : 0.0;
    double W = 0.0, H = 0.0;
    Comp19_Get_Sketch_Extents(rec, &W, nullptr, &H);
    double y_T = y0 + std::max(H, 0.0);
    double s = scale;
    // y_T is the far edge of the drawing, so y_T - t_a is the near face of the first plate. For
    // plates in line H equals t_a and this is y0 itself. x0 is the middle of the width W.
    Weld_Draw_Joint(doc, s, x0, y_T - t_a, &rec->weld, rec->weld_side, t_f, t_a, t_b, label_a, label_b,
                    x0 + dim_dx * s - W / 2.0, y0 - dim_dy * s, x0 + dim_dx * s + W / 2.0, y_T + dim_dy * s);
    // Gets the same reference point and packing thickness as the joint, otherwise the welds would
    // not sit on the plate edges.
    Weld_Draw_Welds(doc, s, x0, y_T - t_a, &rec->weld, rec->weld_side, t_f, t_b);
    if (rec->weld.l_w > 0.1) Plot_Printf(x0, y_T + 0.2 * dim_dy * s, 0, 4, "lw = %.1lf mm", rec->weld.l_w);
}
