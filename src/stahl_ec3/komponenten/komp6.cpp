/*
 * Calculates the tension resistance of an angle cleat whose bolted leg bends like a T-stub flange,
 * and also checks, stores, reports and draws its input. Comp6_Check comes before Comp6_Calc: it
 * takes the leg values from the profile when one is used and completes material and bolt, while
 * Comp6_Calc works with the values it finds. The calculation hands leg 1 to the T-stub code, may
 * lower the result by a bending check at the leg's root, and leaves F_a_Rd and l_eff in the
 * record. Writing and reading depend on the same field order, with later fields tied to the data
 * version. The two sketch views draw from the same extents that callers can query.
 */
#include "stahl_ec3/komponenten/komp6.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliarrow.h"
#include "mtools/moliplot_text.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/tstub.h"
#include "stahl_ec3/elements/tstubres.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

// Lower limit for lengths and factors that are divided by or must count as present.
constexpr double EPS = 0.001;

// Leg values and material of the angle profile: leg 1 is the profile's
// horizontal leg (b_fo, t_fo), leg 2 its vertical leg (h, t_w).
void take_profile(Comp6_Rec *rec)
{
    // Overwrites whatever leg values were typed in. The profile is completed first, so that
    // derived values are there before they are copied.
    Xsect_Rec &p = rec->profile;
    Xsect_Complete_Values(&p);
    rec->t_1a = p.t_fo;
    rec->l_1a = p.b_fo;
    rec->t_2a = p.t_w;
    rec->r_a = p.r;
    Matl_Copy(&p.matl, &rec->material);
}

// Leg 1 in bending at its root: F_T,f,Rd = 2 W_pl / a f_y / gamma_M0 with
// W_pl = l_eff t_1a² / 4 and the lever arm a = l_1a - t_2a - e_1 - r_a.
void root_bending(Comp6_Rec *rec, FILE *doc, int detail)
{
    // For l_1a = 100, t_2a = 10, e_1 = 40 and r_a = 12 the arm is 38. With l_eff = 130 and t_1a =
    // 10, W_pl is 3250 mm³, and f_y = 235 with a factor of 1 gives about 40.2 kN. Needs F_a_Rd and
    // l_eff from the T-stub calculation, so it must run after it.
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const double a = rec->l_1a - rec->t_2a - rec->e_1 - rec->r_a;
    const double W_pl = Comp_Calc_Rect_W_Pl(rec->l_eff, rec->t_1a);
    // The strength is looked up for the thickness of leg 1 in a local copy, which leaves the
    // record's material as it is.
    Matl_Rec m{};
    Matl_Copy_For_Thickness(&rec->material, &m, rec->t_1a);
    // A lever arm that is not positive leaves no bending resistance.
    const double F = a > EPS && rec->gamma_M0 > EPS ? 2.0 * W_pl / a * m.f_y / rec->gamma_M0 : 0.0;
    // The margin of 0.001 N keeps a practically equal value from being reported as governing. A
    // resistance of zero from a non-positive lever arm does govern and brings the result down to
    // zero.
    const bool governs = F < rec->F_a_Rd - 0.001;
    if (doc && detail >= 1) {
        Doc_Printf(doc, "%s", P);
        if (detail == 1) {
            Doc_Printf(doc, "Biegung des Winkelschenkels:\n");
            Comp_Indent(0.3);
            Doc_Printf(doc, "%sZugtragfähigkeit F╬\\T,f,Rd╬r = %.2lf kN", P, Unit_N_To_kN(F));
        } else {
            Doc_Printf(doc, "╬HBiegung des Winkelschenkels\n");
            Comp_Indent(0.3);
            Doc_Printf(doc, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", P, a);
            Doc_Printf(doc, "%sZugtragfähigkeit F╬\\T,f,Rd╬r = 2%sW╬\\pl╬r/a %s f╬\\y╬r/└╬\\M0╬r= %.2lf kN",
                       P, X, X, Unit_N_To_kN(F));
            Doc_Printf(doc, ",  W╬\\pl╬r = %.2lf cm·", Unit_mm3_To_cm3(W_pl));
        }
        if (governs) Doc_Printf(doc, "  (maßgebend)");
        Doc_Printf(doc, "\n");
        Comp_Indent(-0.3);
    }
    // Stands outside the printing block, so the result is the same with and without a document.
    if (governs) rec->F_a_Rd = F;
}

void print_result(const Comp6_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%s%sTragfähigkeit eines Winkels mit Biegung╬r  ", P, detail >= 2 ? "╬H" : "");
    // Detail 0 keeps heading and value on one line and returns before any indent is set; the
    // longer form undoes its own indent at the end.
    if (detail == 0) {
        Doc_Printf(doc, "F╬\\a,Rd╬r = %.2lf kN\n", Unit_N_To_kN(rec->F_a_Rd));
        return;
    }
    Doc_Printf(doc, "\n");
    Comp_Indent(0.3);
    Doc_Printf(doc, "%sF╬\\a,Rd╬r = %.2lf kN", P, Unit_N_To_kN(rec->F_a_Rd));
    if (rec->l_eff > EPS) Doc_Printf(doc, ",  zugeh. l╬\\eff╬r = %.1lf mm", rec->l_eff);
    Doc_Printf(doc, "\n");
    Comp_Indent(-0.3);
}

} // namespace

// Distance from the bolt axis to the line where leg 1 is held. With t_1a = 10 the limit for the
// gap is 4 mm. For l_1a = 100, t_2a = 10, r_a = 12 and e_1 = 40, a gap of 3 gives 100 - 10 - 9.6 -
// 40 = 40.4, and a gap of 12 gives 100 - 10 + 5 - 40 = 55.
double Comp6_Calc_M(const Comp6_Rec *rec)
{
    if (!rec) return 0.0;
    if (rec->g_a <= 0.4 * rec->t_1a) return rec->l_1a - rec->t_2a - 0.8 * rec->r_a - rec->e_1;
    return rec->l_1a - rec->t_2a + rec->t_1a / 2.0 - rec->e_1;
}

// Returns non-zero on a null record or when the T-stub cannot be calculated; otherwise the closing
// rule decides the return value. A null doc calculates without printing.
int Comp6_Calc(Comp6_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    // Clearing first means that the error returns below leave zeros and not the results of an
    // earlier run.
    Comp6_Clear_Result(rec);
    const char *P = doc_message_prefix, *X = doc_mult_dot;

    // Lives in this function because the T-stub record just keeps a pointer to it; it has to exist
    // until Tstub_Calc_Resistance has returned.
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M0 = rec->gamma_M0;
    gamma.gamma_M2 = rec->gamma_M2;
    gamma.gamma_M7 = rec->gamma_M7;

    // Leg 1 as the flange of a T-stub with one row of two bolts and the
    // effective lengths given.
    Tstub_Rec t{};
    Tstub_Init(&t);
    t.flange.t = rec->t_1a;
    t.flange.l = rec->b_a;
    Matl_Copy(&rec->material, &t.flange.material);
    Bolt_Copy(&rec->bolt, &t.bolt);
    t.t2 = rec->t_2;
    t.kind = TSTUB_KIND_EXTENSION;
    t.gamma = &gamma;
    // The row flags, edge distances and effective lengths are set after this reset, so that it
    // cannot undo them.
    Tstub_Reset_Geometry(&t);
    // Tells the T-stub code to use the effective lengths set below. Init, Copy and Read set the
    // switch to 1.
    t.leff_given = rec->tstub_switch;
    t.n_b = 1;
    t.row_individual = 1;
    t.row_inner = 0;
    t.row_next_to_stiffener = 1;
    t.e = rec->e_1;
    t.b_p = rec->b_a;
    // Both failure modes use half the cleat width: b_a = 260 gives 130 mm.
    t.sum_leff_1 = t.sum_leff_2 = 0.5 * rec->b_a;

    const double m = Comp6_Calc_M(rec);
    t.e_min = rec->e_1;
    t.m = t.m_calc = m;

    if (doc && detail >= 1) {
        Doc_Printf(doc, "%s%sirksame Länge des T-Stummelflanschs (Winkel)%s\n", P, detail == 1 ? "w" : "╬HW",
                   detail == 1 ? ":" : "");
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sfür Modus 1+2:  ▓l╬\\eff╬r = 0.5%sb╬\\a╬r = %.1lf mm\n", P, X, t.sum_leff_1);
    }
    const bool lines = doc && detail >= 1;
    // Written as a negated comparison so that NaN is caught as well. The indent opened above has
    // to be taken back before returning.
    if (!(t.sum_leff_1 >= EPS)) {
        const int error = Comp_Report_Tstub_Length_Error(doc);
        if (lines) Comp_Indent(-0.3);
        return error;
    }
    if (doc && detail >= 2) {
        if (rec->g_a <= 0.4 * rec->t_1a)
            Doc_Printf(
                doc,
                "%sAbstand der Schraubenachse vom 2. Schenkel m = l╬\\1a╬r-t╬\\2a╬r-0.8%sr╬\\a╬r-e╬\\1╬r = "
                "%.1lf mm  für  g╬\\a╬r ¾ 0.4%st╬\\1a╬r = %.1lf mm\n",
                P, X, m, X, 0.4 * rec->t_1a);
        else
            Doc_Printf(
                doc,
                "%sAbstand der Schraubenachse vom 2. Schenkel m = l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = "
                "%.1lf mm  für  g╬\\a╬r > 0.4%st╬\\1a╬r = %.1lf mm\n",
                P, m, X, 0.4 * rec->t_1a);
    }
    if (lines) Comp_Indent(-0.3);
    // Tested after the printing above, so the report still shows the value of m that led to the
    // error.
    if (!(m >= EPS) || !(rec->e_1 >= EPS)) return Comp_Report_Tstub_Length_Error(doc);
    if (Tstub_Calc_Resistance(&t, doc, detail, 1)) {
        return Comp_Report_Tstub_Resistance_Error(doc);
    }
    // Both values are needed before the next line, because root_bending compares with F_a_Rd and
    // uses l_eff.
    rec->F_a_Rd = t.F_T_Rd;
    rec->l_eff = t.leff_weld;
    if (rec->root_bending) root_bending(rec, doc, detail);
    if (doc) print_result(rec, doc, detail);
    return Comp_Apply_Closing_Rule(rec->F_a_Rd, doc);
}

// Resets just the two results and leaves the input alone. Comp6_Copy also passes it on as the
// function that clears the copy's results.
void Comp6_Clear_Result(Comp6_Rec *rec)
{
    if (!rec) return;
    rec->F_a_Rd = 0.0;
    rec->l_eff = 0.0;
}

// Empties the whole record first, then lets the parts set their own starting values, so the order
// matters. Dimensions stay zero, and such a record does not pass Comp6_Check.
void Comp6_Init(Comp6_Rec *rec)
{
    if (!rec) return;
    *rec = Comp6_Rec{};
    rec->normed = 1;
    Matl_Init(&rec->material);
    Bolt_Init(&rec->bolt);
    Xsect_Init(&rec->profile);
    rec->profile.source = XSECT_SOURCE_LIBRARY;
    rec->tstub_switch = 1;
}

void Comp6_Refresh(Comp6_Rec *rec)
{
    // With normed off, the factors are the user's own and stay untouched.
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M2 = f.gamma[2];
    rec->gamma_M7 = f.gamma[7];
}

// Gives a complete example that can be calculated. The grade must be set on the profile before
// take_profile, which copies the profile's material into the record.
void Comp6_Set_Defaults(Comp6_Rec *rec)
{
    if (!rec) return;
    Comp6_Init(rec);
    rec->profile_flag = 1;
    (void)Xsect_Set_Default_L150x100x10(&rec->profile);
    Matl_Set_From_Grade(&rec->profile.matl);
    take_profile(rec);
    // One material record serves both legs, so it is completed for the thickness of each.
    Matl_Complete(&rec->material, rec->t_1a);
    Matl_Complete(&rec->material, rec->t_2a);
    rec->b_a = 260.0;
    rec->g_a = 12.0;
    rec->e_1 = 40.0;
    Bolt_Set_Defaults(&rec->bolt);
    Bolt_Complete(&rec->bolt);
    Comp6_Refresh(rec);
}

// Returns 0 for acceptable input and 1 otherwise; a null record also gives 0, unlike in
// Comp6_Calc. It changes the record: leg values are refreshed from the profile, and material and
// bolt are completed.
int Comp6_Check(Comp6_Rec *rec, FILE *doc, int, int msg)
{
    if (!rec) return 0;
    if (rec->profile_flag) take_profile(rec);
    // Dimensions under 0.01 mm, or NaN, end the check without a message. The gap g_a is not
    // tested, as zero is a possible value for it.
    if (!(rec->t_1a >= 0.01) || !(rec->l_1a >= 0.01) || !(rec->t_2a >= 0.01) || !(rec->b_a >= 0.01) ||
        !(rec->e_1 >= 0.01))
        return 1;
    // The results are collected with |= so that a failure in one part does not keep the later
    // parts from being checked and reported.
    int failed = 0;
    failed |= Matl_Check(&rec->material, rec->t_1a, doc, msg, "Winkelschenkel 1: ");
    Matl_Complete(&rec->material, rec->t_1a);
    failed |= Matl_Check(&rec->material, rec->t_2a, doc, msg, "Winkelschenkel 2: ");
    Matl_Complete(&rec->material, rec->t_2a);
    failed |= Bolt_Check(&rec->bolt, doc, msg);
    Bolt_Complete(&rec->bolt);
    return failed ? 1 : 0;
}

void Comp6_Copy(const Comp6_Rec *src, Comp6_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp6_Init, Comp6_Clear_Result);
    // The profile is copied separately with its own function, once both pointers are known to be
    // valid.
    if (!src || !dst) return;
    (void)Xsect_Copy(&src->profile, &dst->profile);
    dst->tstub_switch = 1;
}

// The order here is a contract with read_groups: a new field goes at the end, with a higher data
// version and a matching version test there. The results are not stored, so they have to be
// calculated again after loading. Returns 0 on success.
int Comp6_Write(FILE *file, const Comp6_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP6_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->r_a, rec->b_a, rec->t_1a, rec->l_1a,
                rec->t_2a, rec->g_a, rec->gamma_M0, rec->gamma_M2, rec->e_1) < 0)
        return 1;
    if (Bolt_Write(file, &rec->bolt)) return 1;
    if (Matl_Write(file, &rec->material)) return 1;
    if (fprintf(file, " %d", rec->normed) < 0) return 1;
    if (fprintf(file, " %lf", rec->t_2) < 0) return 1;
    if (fprintf(file, " %d\n", rec->profile_flag) < 0) return 1;
    if (Xsect_Write(file, &rec->profile)) return 1;
    if (fprintf(file, " %lf %d\n", rec->gamma_M7, rec->root_bending) < 0) return 1;
    // Also catches a write error that an earlier call left on the stream.
    return ferror(file) ? 1 : 0;
}

namespace {

// Fields newer than the file's version keep the value they had on entry, so the record should be
// initialised beforehand. A version 3 file, for example, ends after t_2 and leaves profile_flag,
// profile, gamma_M7 and root_bending as they were.
[[nodiscard]] int read_groups(FILE *file, Comp6_Rec *rec, int version)
{
    if (Util_Read_Fields(file, &rec->r_a, &rec->b_a, &rec->t_1a, &rec->l_1a, &rec->t_2a, &rec->g_a,
                         &rec->gamma_M0, &rec->gamma_M2, &rec->e_1) != 9)
        return 1;
    if (Bolt_Read(file, &rec->bolt)) return 1;
    if (Matl_Read(file, &rec->material)) return 1;
    if (version >= 2 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 3 && Util_Read_Fields(file, &rec->t_2) != 1) return 1;
    if (version >= 4) {
        if (Util_Read_Fields(file, &rec->profile_flag) != 1) return 1;
        if (Xsect_Read(file, &rec->profile)) return 1;
    }
    if (version >= 5 && Util_Read_Fields(file, &rec->gamma_M7) != 1) return 1;
    if (version >= 6 && Util_Read_Fields(file, &rec->root_bending) != 1) return 1;
    return 0;
}

} // namespace

int Comp6_Read(FILE *file, Comp6_Rec *rec)
{
    if (!file || !rec) return 1;
    // The switch is not part of the file, so it is set here.
    rec->tstub_switch = 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP6_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of zero or less counts as success with nothing more to read; the record keeps its
    // other values.
    if (version <= 0) return 0;
    return read_groups(file, rec, version);
}

void Comp6_Report_Input(const Comp6_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sFlanschwinkel:\n", P);
    Comp_Indent(0.3);
    if (rec->profile_flag) {
        // The record is const, so a local copy of the profile is printed.
        Xsect_Rec profile{};
        (void)Xsect_Copy(&rec->profile, &profile);
        Xsect_Print(&profile, doc, 0, 0, 1);
    } else {
        Doc_Printf(doc, "%sSchenkel 1 an der Stütze:  ", P);
        Doc_Printf(doc, "Schenkeldicke t╬\\1a╬r = %.1lf mm,  Schenkellänge l╬\\1a╬r = %.1lf mm\n", rec->t_1a,
                   rec->l_1a);
        Doc_Printf(doc, "%sSchenkel 2 am Träger:  ", P);
        Doc_Printf(doc, "Schenkeldicke t╬\\2a╬r = %.1lf mm\n", rec->t_2a);
        Doc_Printf(doc, "%sAusrundungsradius r╬\\a╬r = %.1lf mm\n", P, rec->r_a);
    }
    Doc_Printf(doc, "%sBreite des Flanschwinkels b╬\\a╬r = %.1lf mm\n", P, rec->b_a);
    // With a profile, the material is left out here, since it belongs to the profile.
    if (!rec->profile_flag) Matl_Print(&rec->material, doc, 0, extra_info, "");
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sAbstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = %.1lf mm\n", P, rec->g_a);
    Doc_Printf(doc, "%sVerbindungsmittel:\n", P);
    Comp_Indent(0.3);
    Bolt_Print(&rec->bolt, -1, 6, doc, extra_info);
    // The same limit of 0.1 decides in the sketch whether t_2 or a substitute thickness is drawn.
    if (rec->t_2 > 0.1) Doc_Printf(doc, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", P, rec->t_2);
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e╬\\1╬r = %.1lf mm\n", P,
               rec->e_1);
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf",
               P, rec->gamma_M0, rec->gamma_M2, rec->gamma_M7);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

namespace {

// The connected plate as drawn: t_2, or a twentieth of the cleat width without one.
double drawn_t2(const Comp6_Rec *rec) { return rec->t_2 > 0.1 ? rec->t_2 : 0.05 * rec->b_a; }

void draw_section(const Xsect_Rec *section, FILE *doc, double scale, double x, double y, int fill)
{
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.x = x;
    param.y = y;
    param.scale = scale;
    param.fill_pen = fill;
    param.line = 1;
    param.line_pen = 0;
    param.xsect = section;
    (void)Sketch_Draw_Xsect(&param, doc, 0, 0, 0);
}

// Positions shared by both views, so that bolt axis and beam flange lie at the same height in
// each.
struct Cleat_Geometry {
    // Drawn plate thickness, length of the beam part, height of the bolt axis, height of the face
    // where leg 2 meets the beam flange, and total height of the view.
    double t2, W, Y_b, Y_t, H;
};

Cleat_Geometry cleat_geometry(const Comp6_Rec *rec, double y0)
{
    Cleat_Geometry g{};
    const double e_b = rec->bolt.head_e;
    g.t2 = drawn_t2(rec);
    g.W = std::max(1.5 * rec->l_1a, rec->g_a + e_b);
    // Leg 1 begins one head_e beyond y0. With y0 = 0, head_e = 30, e_1 = 40 and l_1a = 100, Y_b is
    // 70 and Y_t is 130, so leg 1 covers 30 to 130.
    g.Y_b = y0 + e_b + rec->e_1;
    g.Y_t = g.Y_b + rec->l_1a - rec->e_1;
    Comp6_Get_Sketch_Extents(rec, nullptr, nullptr, &g.H);
    return g;
}

// View 1: the cleat in side view between the column flange and the beam
// flange, with the bolt of leg 1.
void draw_side(const Comp6_Rec *rec, FILE *doc, double s, double x0, double y0, double dx, double dy)
{
    const Cleat_Geometry g = cleat_geometry(rec, y0);
    const Bolt_Rec &b = rec->bolt;
    double w1 = 0.0;
    Comp6_Get_Sketch_Extents(rec, &w1, nullptr, nullptr);
    const double D_x = dx * s, D_y = dy * s, H = g.H, t2 = g.t2;
    // x0 is the middle of the view. X_f is the column face that the cleat bears on, set off from
    // the left edge by the web zone and the flange.
    const double x_l = x0 - w1 / 2.0, X_f = x_l + 0.3 * rec->b_a + t2;
    // Column flange and the web zone behind it.
    Comp_Sketch_Style_Rect(X_f, y0, X_f - t2, y0 + H, 7);
    Comp_Sketch_Edge(X_f, y0, X_f, y0 + H);
    Sketch_Draw_Rectangle(X_f - t2, y0, x_l, y0 + H, 5, 43, -1, 0);
    Comp_Sketch_Edge(X_f - t2, y0, X_f - t2, y0 + H);
    Comp_Sketch_Dashed_Begin();
    Form_Plot_Line(X_f - t2 - 0.1 * rec->b_a, y0, X_f - t2 - 0.1 * rec->b_a, y0 + H,
                   sketch_style_tab[7].colour, 1);
    Comp_Sketch_Dashed_End();
    // Beam flange and web.
    const double x_g = X_f + rec->g_a, x_e = x_g + b.head_e + g.W;
    Comp_Sketch_Style_Rect(x_g, g.Y_t, x_e, g.Y_t + t2, 7);
    Comp_Sketch_Edge(x_g, g.Y_t, x_e, g.Y_t);
    Sketch_Draw_Rectangle(x_g, g.Y_t + t2, x_e, g.Y_t + rec->b_a / 2.0, 5, 43, -1, 0);
    Comp_Sketch_Edge(x_g, g.Y_t + t2, x_e, g.Y_t + t2);
    Comp_Sketch_Edge(x_g, g.Y_t, x_g, g.Y_t + rec->b_a / 2.0);
    Comp_Sketch_Dimension(X_f + rec->g_a, y0 + H + D_y, X_f, y0 + H + D_y, -2);
    // The cleat.
    Xsect_Rec angle{};
    if (rec->profile_flag) {
        (void)Xsect_Copy(&rec->profile, &angle);
    } else {
        // Without a profile an angle is put together from the typed values. The record holds no
        // length for leg 2, so the drawn one is taken from the view's proportions.
        Xsect_Init(&angle);
        angle.source = XSECT_SOURCE_PARAM;
        angle.type = XSECT_ANGLE;
        angle.rolled = 1;
        angle.h = g.W;
        angle.b_fo = rec->l_1a;
        angle.t_w = rec->t_2a;
        angle.t_fo = rec->t_1a;
        angle.r = rec->r_a;
    }
    // Needed for the angle built by hand, whose remaining values have not been derived yet.
    Xsect_Complete_Values(&angle);
    // The outer corner of the angle lies where the column face meets the beam flange.
    draw_section(&angle, doc, s, X_f, g.Y_t, sketch_style_tab[5].colour);
    if (angle.rolled)
        Sketch_Draw_Radius_Label(X_f + rec->t_1a + rec->r_a / 4.0, g.Y_t - rec->r_a / 4.0 - rec->t_2a,
                                 rec->r_a, 0, s, sketch_style_tab[3].colour, -1, 0);
    Comp_Sketch_Dimension(x0 + w1 / 2.0 + D_x, g.Y_t - rec->t_2a, x0 + w1 / 2.0 + D_x, g.Y_t, 2);
    Comp_Sketch_Dimension(X_f + rec->t_1a, y0 - D_y, X_f, y0 - D_y, -2);
    // The bolt of leg 1.
    Comp_Sketch_Bolt_Side(&b, X_f + rec->t_1a, g.Y_b, X_f - t2, g.Y_b);
    Comp_Sketch_Bolt_Label(&b, X_f + rec->t_1a + b.washer_t + b.head_k + 0.1 * s, g.Y_b, 3);
    if (rec->e_1 > 0.1)
        Comp_Sketch_Dimension(x0 + w1 / 2.0 + D_x, g.Y_b - rec->e_1, x0 + w1 / 2.0 + D_x, g.Y_b, -2);
    // The arrow is at least 0.6 times the scale long, so it does not vanish on a narrow cleat. The
    // two forces get opposite signs and pull the joint apart.
    const double A = std::max(0.1 * rec->b_a, 0.6 * s);
    Comp_Sketch_Arrows_Begin();
    Plot_Draw_Arrow_Horizontal(X_f - t2 - b.washer_t - b.head_k - 0.1 * rec->b_a - A, g.Y_b, -A, "Fa");
    Plot_Draw_Arrow_Horizontal(X_f + g.W + A / 2.0, g.Y_t - rec->t_2a / 2.0, A, "Fa");
    Comp_Sketch_Arrows_End();
}

// View 2: leg 1 in front view with its two bolts in plan and the connected
// flange in section.
void draw_front(const Comp6_Rec *rec, FILE *doc, double s, double x0, double y0, double dx, double dy)
{
    const Cleat_Geometry g = cleat_geometry(rec, y0);
    const Bolt_Rec &b = rec->bolt;
    // Here x0 is the right edge of the view, not its middle as in draw_side, and x_c is the centre
    // of the cleat.
    const double b_a = rec->b_a, x_c = x0 - b_a / 2.0, t2 = g.t2, H = g.H;
    Sketch_Draw_Rectangle(x_c - b_a / 2.0, y0, x_c + b_a / 2.0, y0 + H, 5, 43, -1, 0);
    Comp_Sketch_Edge(x_c - b_a / 2.0, y0, x_c - b_a / 2.0, y0 + H);
    Comp_Sketch_Edge(x_c + b_a / 2.0, y0, x_c + b_a / 2.0, y0 + H);
    Xsect_Rec tee{};
    // A T-section represents the connected flange and web. Its web thickness and radius are
    // proportions for the drawing and not input.
    Xsect_Init(&tee);
    tee.source = XSECT_SOURCE_PARAM;
    tee.type = XSECT_T;
    tee.rolled = 1;
    tee.h = b_a / 2.0;
    tee.b_fo = b_a;
    tee.t_fo = t2;
    tee.t_w = 0.8 * t2;
    tee.r = 0.1 * b_a;
    Xsect_Complete_Values(&tee);
    draw_section(&tee, doc, s, x_c, g.Y_t, sketch_style_tab[7].colour);
    // Spans the web's thickness of 0.8 t2 at its far end, where the section is cut off.
    Form_Plot_Line(x_c - 0.4 * t2, g.Y_t + b_a / 2.0, x_c + 0.4 * t2, g.Y_t + b_a / 2.0, 1, 1);
    const Comp_Sketch_Style &leg = sketch_style_tab[5];
    // Drawn after the T-section so that the leg lies on top. Its height from Y_b - e_1 to Y_t is
    // exactly l_1a.
    Sketch_Draw_Rectangle(x_c - b_a / 2.0, g.Y_b - rec->e_1, x_c + b_a / 2.0, g.Y_t, leg.colour, leg.filling,
                          1, 0);
    Comp_Sketch_Edge(x_c - b_a / 2.0, g.Y_t - rec->t_2a, x_c + b_a / 2.0, g.Y_t - rec->t_2a);
    Comp_Sketch_Dashed_Begin();
    // Dashed line where the root radius runs out into the flat part of leg 1.
    Form_Plot_Line(x_c - b_a / 2.0, g.Y_t - rec->t_2a - rec->r_a, x_c + b_a / 2.0,
                   g.Y_t - rec->t_2a - rec->r_a, leg.colour, 1);
    Comp_Sketch_Dashed_End();
    Comp_Sketch_Dimension(x0 + dx * s, g.Y_b - rec->e_1, x0 + dx * s, g.Y_t, -2);
    Comp_Sketch_Dimension(x_c + b_a / 2.0, y0 - dy * s, x_c - b_a / 2.0, y0 - dy * s, -2);
    // The bolt spacing is not an input, so the bolts go to the quarter points: for b_a = 260, 65
    // mm to either side of the centre.
    for (double x : {x_c - b_a / 4.0, x_c + b_a / 4.0}) Comp_Sketch_Bolt_Plan(&b, x, g.Y_b);
}

} // namespace

// Each output pointer may be null. A null record leaves the outputs untouched, so callers should
// give them a value first.
void Comp6_Get_Sketch_Extents(const Comp6_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    const double e = rec->bolt.head_e;
    // Has to agree with drawn_t2, otherwise the view would no longer fill the width given here.
    const double t2 = rec->t_2 > 0.1 ? rec->t_2 : rec->b_a / 20.0;
    if (w1) *w1 = 0.3 * rec->b_a + (rec->g_a + e) + std::max(1.5 * rec->l_1a, rec->g_a + e) + t2;
    if (w2) *w2 = rec->b_a;
    // Reaches from y0 to the cut end of the beam web at Y_t + b_a / 2. With l_1a = 100, head_e =
    // 30 and b_a = 260 that is 260 mm.
    if (h) *h = rec->l_1a + e + rec->b_a / 2.0;
}

// The setup runs first because both views use the shared sketch styles. A view other than 1 or 2
// draws nothing.
void Comp6_Draw_Sketch(const Comp6_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view == 1) draw_side(rec, doc, scale, x0, y0, dim_dx, dim_dy);
    if (view == 2) draw_front(rec, doc, scale, x0, y0, dim_dx, dim_dy);
}
