/*
 * Computes the plastic shear resistance V_wp,Rd of a column web panel and covers the rest of its
 * record's life: defaults, completion, checking, file storage, input report and sketch. Comp1_Calc
 * first tests the web slenderness, then builds the resistance from the shear area, adds the frame
 * action of transverse stiffeners and may reduce the sum by the welds of the web plate. Input
 * comes from typed-in dimensions or a rolled or welded profile, and one table, pass_row, holds the
 * input rules that completion and validation share. Comp1_Refresh has to run before sketching,
 * since the sketches take the corner size from s_c. Lengths are in mm and forces in N; the Unit_
 * functions convert for the report text.
 */
#include "stahl_ec3/komponenten/komp1.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliarrow.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/komponenten/kompsteg.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "ui/plotpens.h"

namespace {

// The corner at the web that the sketches show: 0.1 d_wc when typed in, the
// root radius of a rolled profile, sqrt 2 a_u of a welded one (0 through-welded).
double corner_size(const Comp1_Rec *rec)
{
    if (!rec->from_profile) return 0.1 * rec->d_wc;
    const Xsect_Rec &p = rec->profile;
    if (p.rolled) return p.r;
    return p.thru_welded_u ? 0.0 : std::sqrt(2.0) * p.a_u;
}

// Frame action of the flanges and the transverse stiffeners (6.2.6.1(4)):
// V_wp,add,Rd = 4 M_pl,fc,Rd / d_s <= (2 M_pl,fc,Rd + 2 M_pl,st,Rd) / d_s.
double stiffener_resistance(const Comp1_Rec *rec, double f_y, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    Matl_Rec st{};
    // The stiffener gets its own yield strength for its own thickness, in a local copy, so the
    // record keeps the material as entered.
    Matl_Copy_For_Thickness(&rec->stiffener.material, &st, rec->stiffener.t);
    const double W_fc = Comp_Calc_Rect_W_Pl(rec->b_fc, rec->t_fc);
    // The width is 2 b because one stiffener stands on either side of the web; the web thickness
    // between them is not counted.
    const double W_st = Comp_Calc_Rect_W_Pl(2.0 * rec->stiffener.b, rec->stiffener.t);
    const double M_fc = W_fc * f_y / rec->gamma_M0, M_st = W_st * st.f_y / rec->gamma_M0;
    // Divides by d_st, which the input check demands to be at least 0.01 mm when stiffeners are
    // present. The limit governs when M_st is smaller than M_fc. With M_fc = 10 kNm, M_st = 6 kNm
    // and d_st = 400 mm, V_add is 100 kN and V_lim is 2 * 16 / 0.4 = 80 kN, so 80 kN is returned.
    const double V_add = 4.0 * M_fc / rec->d_st, V_lim = 2.0 * (M_fc + M_st) / rec->d_st;
    if (doc && detail > 1) {
        Doc_Printf(
            doc,
            "%splastisches Widerstandsmoment eines Stützenflanschs W╬\\pl,fc╬r = b╬\\fc╬r%st╬\\fc╬r²/4 = "
            "%.2lf cm·\n",
            P, x, Unit_mm3_To_cm3(W_fc));
        Doc_Printf(
            doc,
            "%splastisches Widerstandsmoment einer Stegsteife W╬\\pl,st╬r = 2%sb╬\\st╬r%st╬\\st╬r²/4 = "
            "%.2lf cm·\n",
            P, x, x, Unit_mm3_To_cm3(W_st));
        Doc_Printf(
            doc,
            "%splastische Biegetragfähigkeit des Stützenflanschs M╬\\pl,fc,Rd╬r = (W╬\\pl,fc╬r%sf╬\\y,c╬r) "
            "/ └╬\\M0╬r = %.2lf kNm\n",
            P, x, Unit_Nmm_To_kNm(M_fc));
        Doc_Printf(
            doc,
            "%splastische Biegetragfähigkeit der Stegsteife M╬\\pl,st,Rd╬r = (W╬\\pl,st╬r%sf╬\\y,st╬r) / "
            "└╬\\M0╬r = %.2lf kNm\n",
            P, x, Unit_Nmm_To_kNm(M_st));
    }
    // The margin of 0.001 N keeps rounding from reporting a reduction when both moments are equal.
    // The flag steers the text and the returned value alike, so the report and the result agree.
    const bool limited = V_add > V_lim + 0.001;
    if (doc && detail >= 1) {
        Doc_Printf(doc,
                   "%szusätzliche Tragfähigkeit %s╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/d╬\\st╬r = %.1lf kN", P,
                   "V", x, Unit_N_To_kN(V_add));
        if (V_add < V_lim + 0.001)
            Doc_Printf(doc, "  ¾  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.1lf kN  %s", x,
                       Unit_N_To_kN(V_lim), Nachweis_Verdict(doc, true));
        Doc_Printf(doc, "\n");
        if (limited) {
            Doc_Printf(doc,
                       "%s  %s╬\\wp,add,Rd╬r  >  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.1lf kN  ê  "
                       "%s╬\\wp,add,Rd╬r = %.1lf kN",
                       P, "V", x, Unit_N_To_kN(V_lim), "V", Unit_N_To_kN(V_lim));
            if (detail != 1) Doc_Printf(doc, ",  d╬\\st╬r = %.1lf mm", rec->d_st);
            Doc_Printf(doc, "\n");
        }
    }
    return limited ? V_lim : V_add;
}

// The welds around the web plate carry its share of the shear:
// V' = V_wp,Rd (A_v - A_vc) / A_v against F_w,Rd = f_vw,d a_s b_s.
void limit_by_welds(Comp1_Rec *rec, double A_v, FILE *doc, int detail)
{
    // Runs after V_wp_Rd holds its full value, including any stiffener addition, because the
    // plate's share is taken from that sum. A scratch plate carries the column's material, as the
    // weld strength is derived from the two parts joined.
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    Plate_Rec column{};
    Plate_Init(&column);
    Matl_Copy(&rec->matl, &column.material);
    const double f_vw = Weld_Calc_Shear_Strength(&column, &rec->web_plate, rec->gamma_M2,
                                                 detail >= 1 ? doc : nullptr, detail);
    const double F_w = rec->a_s * rec->web_plate.b * f_vw;
    // The share is the part of the resistance that belongs to the area the plate added. With
    // V_wp,Rd = 1000 kN, A_v = 5000 mm² and A_vc = 4000 mm² it is 200 kN. A shear area of zero
    // gives a share of zero instead of a division by zero.
    const double share = A_v > 0.0 ? rec->V_wp_Rd * (A_v - rec->A_vc) / A_v : 0.0;
    const bool governs = F_w < share - 0.01;
    if (doc) {
        Doc_Printf(doc, "%sTragfähigkeit der Schweißnähte am Stegblech:  F╬\\w,Rd╬r", P);
        if (detail < 1) {
            Doc_Printf(doc, " = %.2lf kN", Unit_N_To_kN(F_w));
        } else {
            Doc_Printf(doc, " = f╬\\vw,d╬r%sa%sl╬\\eff╬r = %.2lf kN", x, x, Unit_N_To_kN(F_w));
            if (detail > 1)
                Doc_Printf(doc, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", rec->a_s, rec->web_plate.b);
        }
        Doc_Printf(doc, "\n%santeilige Schubtragfähigkeit V╬\\wp,Rd╬r'", P);
        if (detail > 1) Doc_Printf(doc, " = V╬\\wp,Rd╬r%súA╬\\v╬r/A╬\\v╬r", x);
        Doc_Printf(doc, " = %.2lf kN", Unit_N_To_kN(share));
    }
    // Swaps the plate's share for what the welds can carry and leaves the rest alone: with 1000
    // kN, a share of 200 kN and F_w = 150 kN the result is 950 kN. This happens before the return
    // for a null doc, so silent and reported runs give the same value.
    if (governs) rec->V_wp_Rd = rec->V_wp_Rd - share + F_w;
    if (!doc) return;
    if (governs) {
        Doc_Printf(doc, "  >  %.2lf kN\n", Unit_N_To_kN(F_w));
        Doc_Printf(doc, "%sGesamtschubtragfähigkeit:  V╬\\wp,Rd╬r = %.2lf kN\n", P,
                   Unit_N_To_kN(rec->V_wp_Rd));
    } else {
        Doc_Printf(doc, "  (¾ %.2lf kN, nicht maßgebend)\n", Unit_N_To_kN(F_w));
    }
}

} // namespace

// Returns 1 for a null record, 2 when the web is too slender for the method, and otherwise the
// code of the closing rule. A null doc calculates silently; detail controls how much of the
// derivation is printed. The record should have passed the input check, since the safety factors
// and the stiffener distance are used as divisors without a test here.
int Comp1_Calc(Comp1_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    // Cleared first, so that a run that stops at the slenderness test leaves zero and not the
    // result of an earlier run.
    rec->V_wp_Rd = 0.0;
    Matl_Rec m{};
    // The yield strength follows the thickness of the bare web, not the thickness with the web
    // plate. It also serves for the column flange in stiffener_resistance.
    Matl_Copy_For_Thickness(&rec->matl, &m, rec->t_wc);
    const double f_y = m.f_y;
    const double eps = Xsect_Calc_Epsilon(f_y, m.E, nullptr);
    const double limit = 69.0 * eps;
    const bool detailed = doc && detail > 1;
    if (detailed) {
        Doc_Printf(doc, "%s╬HVoraussetzung\n", P);
        // Each indent of 0.3 must be taken back by one of -0.3 on every path, the early return
        // included, or the rest of the report stays shifted.
        Comp_Indent(0.3);
    }
    // One supplementary web plate counts, with at most the web's thickness.
    const int n_s = rec->n_web_plates;
    const double t_w = rec->t_wc, t_s = rec->web_plate.t;
    double t_eff = t_w;
    if (n_s > 0) {
        // A plate thickness below 0.1 mm counts as not entered and is taken as the web thickness.
        // For t_w = 10 mm, a t_s of 0 gives 20 mm, 8 mm gives 18 mm and 15 mm is capped to give 20
        // mm.
        t_eff = t_w + (t_s < 0.1 ? t_w : std::min(t_s, t_w));
        if (detailed) {
            Doc_Printf(doc, "%sAnordnung von zusätzlichen Stegblechen", P);
            if (n_s > 1) Doc_Printf(doc, " (nur ein Stegblech zulässig)");
            Doc_Printf(doc, ":\n");
            Comp_Indent(0.3);
            if (t_s > t_w + 0.1)
                Doc_Printf(doc, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n", P,
                           t_w);
            Doc_Printf(doc, "%sStegdicke einschl. Verstärkung t╬\\wc╬r = %.1lf mm\n", P, t_eff);
            Comp_Indent(-0.3);
        } else if (doc && detail == 1) {
            Doc_Printf(doc, "%sStegdicke einschl. Verstärkung t╬\\wc╬r = %.1lf mm\n", P, t_eff);
        }
    }
    // d_c / t_w <= 69 epsilon; NaN fails the test.
    const double s = t_eff > 0.0 ? rec->d_wc / t_eff : NAN;
    const Nachweis_Rule_Rec rule{"Schlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r",
                                 "%.2lf",
                                 "69╬/.¥",
                                 "%.2lf",
                                 "Verfahren nicht anwendbar",
                                 NACHWEIS_FAILS_RED};
    const Nachweis_Condition_Rec slender =
        Nachweis_Rule_Condition(rule, s, NACHWEIS_AT_MOST, limit, NACHWEIS_TOLERANCE_FINE);
    const bool applicable = slender.ok;
    if (doc) {
        Doc_Printf(doc, "%sSchlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = %.2lf  %s  69%s¥ = %.2lf", P, s,
                   slender.relation, x, limit);
        if (detailed) Doc_Printf(doc, ",  ¥ = %.2lf", eps);
        if (!applicable)
            Doc_Printf(doc, "  ê  Verfahren nicht anwendbar %s\n", Nachweis_Mark_Red(doc));
        else
            Doc_Printf(doc, "  ê  Verfahren anwendbar\n");
    }
    if (!applicable) {
        if (detailed) Comp_Indent(-0.3);
        return 2;
    }

    if (detailed) {
        Comp_Indent(-0.3);
        Doc_Printf(doc, "%s╬HSchubfläche\n", P);
        Comp_Indent(0.3);
    }
    // A_v stays beside rec->A_vc instead of replacing it, because limit_by_welds finds the plate's
    // share from the difference of the two.
    const double A_v = Comp_Add_Web_Plate_Shear_Area(rec->A_vc, n_s, rec->web_plate.b, t_s, t_w, doc, detail);
    if (detailed) {
        Comp_Indent(-0.3);
        Doc_Printf(doc, "%s╬Hplastische Schubtragfähigkeit\n", P);
        Comp_Indent(0.3);
    }
    // The factor 0.9 and the root of 3 belong to the panel formula of EN 1993-1-8, 6.2.6.1. With
    // f_y = 235 N/mm², A_v = 4000 mm² and gamma_M0 = 1.0 the result is 488.4 kN.
    rec->V_wp_Rd = 0.9 * f_y * A_v / (std::sqrt(3.0) * rec->gamma_M0);
    if (doc) {
        const bool stiff = rec->has_stiffeners != 0;
        Doc_Printf(doc,
                   "%splastische Schubtragfähigkeit%s V╬\\wp,Rd╬r = (0.9%sf╬\\y,w╬r%sA╬\\v╬r) / "
                   "(3╬/1/2╬r%s└╬\\M0╬r) "
                   "= %.1lf kN",
                   P, stiff ? " ohne Steifen" : "", x, x, x, Unit_N_To_kN(rec->V_wp_Rd));
        Doc_Printf(doc, "\n");
        if (stiff && detail >= 1) {
            Doc_Printf(doc, "%sAnordnung von zwischenliegenden Stegsteifen:\n", P);
            // In this branch a detail other than 1 means a detail above 1, so this indent matches
            // the one taken back under detailed after the stiffener lines.
            if (detail != 1) Comp_Indent(0.3);
        } else if (stiff) {
            Doc_Printf(doc, "\n");
        }
    }
    if (rec->has_stiffeners) {
        rec->V_wp_Rd += stiffener_resistance(rec, f_y, doc, detail);
        if (doc) {
            Doc_Printf(doc, "%splastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = %.1lf kN\n", P,
                       Unit_N_To_kN(rec->V_wp_Rd));
            if (detailed) Comp_Indent(-0.3);
        }
    }
    // Skipped without a plate, with a weld size up to 0.1 mm or with a plate that has no width. It
    // also stays off as long as no_weld_check holds the 1 that Comp1_Init sets; a caller that
    // wants the welds checked has to clear that flag.
    if (n_s > 0 && !rec->no_weld_check && rec->a_s > 0.1 && rec->web_plate.b > 0.001)
        limit_by_welds(rec, A_v, doc, detail);
    const int closing = Comp_Apply_Closing_Rule(rec->V_wp_Rd, doc);
    if (detailed) Comp_Indent(-0.3);
    return closing;
}

void Comp1_Clear_Result(Comp1_Rec *rec)
{
    // V_wp_Rd is the one field that the calculation writes into the record, so resetting it
    // removes the whole result and leaves the input in place.
    if (rec) rec->V_wp_Rd = 0.0;
}

void Comp1_Init(Comp1_Rec *rec)
{
    if (!rec) return;
    Comp_Column_Init(rec);
    // Set after the shared initialisation, so that call cannot overwrite it.
    rec->no_weld_check = 1;
}

void Comp1_Refresh(Comp1_Rec *rec)
{
    if (!rec) return;
    // With normed set, the factors of the current annex replace whatever the record holds;
    // otherwise the entered values stay. The corner size is derived again in both cases, so this
    // has to run after a change of d_wc or of the profile.
    if (rec->normed) {
        const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
        rec->gamma_M0 = f.gamma[0];
        rec->gamma_M2 = f.gamma[2];
    }
    rec->s_c = corner_size(rec);
}

void Comp1_Set_Defaults(Comp1_Rec *rec)
{
    if (!rec) return;
    Comp_Column_Set_Defaults(rec, Comp1_Init, Comp1_Complete);
    // Runs last, so that s_c and the factors follow from the values the defaults have left in the
    // record.
    Comp1_Refresh(rec);
}

namespace {

// The input pass of component 1: the column's flange width from the
// profile; with stiffeners their distance and the flange that limits their
// outstand to (b_fc - t_wc) / 2 are required. Written so that a value that is
// not a number is missing.
const Comp_Column_Pass_Rec<Comp1_Rec> pass_row = {
    &Comp1_Rec::d_wc,
    &Comp1_Rec::b_eff_c,
    &Comp1_Rec::b_eff_t,
    "Stützensteg: ",
    true,
    false,
    [](Comp1_Rec *rec, const Xsect_Rec &p) { rec->b_fc = p.b_fo; },
    [](const Comp1_Rec &rec) { return !(rec.d_wc >= 0.01) || !(rec.t_wc >= 0.01) || !(rec.A_vc >= 0.01); },
    [](const Comp1_Rec &rec) { return !(rec.d_st >= 0.01) || !(rec.t_fc >= 0.01) || !(rec.b_fc >= 0.01); },
    [](Comp1_Rec *rec) {
        // Without the flange the outstand is not limited.
        if (!(rec->t_fc >= 0.01) || !(rec->b_fc >= 0.01)) return;
        // A flange of 200 mm and a web of 10 mm leave 95 mm on either side, so an entered width of
        // 120 mm becomes 95 mm, while 80 mm stays as it is.
        const double outstand = 0.5 * (rec->b_fc - rec->t_wc);
        if (rec->stiffener.b > outstand) rec->stiffener.b = outstand;
    },
};

} // namespace

void Comp1_Complete(Comp1_Rec *rec) { Comp_Column_Complete(rec, pass_row); }

// Takes the record as const and judges it by the same pass_row that Comp1_Complete works with, so
// a new input rule belongs in that table. Comp1_Check passes both functions on and therefore needs
// a writable record.
int Comp1_Validate(const Comp1_Rec *rec, FILE *doc, int report_all, int msg)
{
    return Comp_Column_Check(rec, pass_row, doc, msg, report_all);
}

int Comp1_Check(Comp1_Rec *rec, FILE *doc, int report_all, int msg)
{
    return Comp_Check_Then_Complete(rec, Comp1_Validate, Comp1_Complete, doc, report_all, msg);
}

void Comp1_Copy(const Comp1_Rec *src, Comp1_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp1_Init, Comp1_Clear_Result);
}

// The order of the fields is the file format and must match Comp1_Read. New fields go to the end,
// under a higher version number. The result and s_c are not stored, as both can be derived again.
// Returns 1 on any failed write, 0 on success.
int Comp1_Write(FILE *file, const Comp1_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP1_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", rec->d_wc, rec->t_wc, rec->t_fc, rec->b_fc, rec->A_vc,
                rec->gamma_M0) < 0)
        return 1;
    if (fprintf(file, " %d %d %lf %lf %lf %lf\n", rec->has_stiffeners, rec->n_web_plates, rec->d_st, rec->a_s,
                rec->b_eff_t, rec->b_eff_c) < 0)
        return 1;
    if (Matl_Write(file, &rec->matl) || Plate_Write(file, &rec->stiffener) ||
        Plate_Write(file, &rec->web_plate))
        return 1;
    if (fprintf(file, " %d", rec->normed) < 0 || fprintf(file, " %d\n", rec->from_profile) < 0) return 1;
    if (Xsect_Write(file, &rec->profile)) return 1;
    // Catches an error the stream has recorded even though the calls above reported success.
    return ferror(file) ? 1 : 0;
}

// Returns 0 on success and 1 on failure. Fields are read straight into the record, so a failure
// halfway leaves it partly overwritten. Fields that an older file lacks keep what the caller had
// in them, so the record should be initialised before the call.
int Comp1_Read(FILE *file, Comp1_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP1_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version below 1 that passes the version check counts as a success without data, and the
    // record stays unchanged.
    if (version < 1) return 0;
    if (Util_Read_Fields(file, &rec->d_wc, &rec->t_wc, &rec->t_fc, &rec->b_fc, &rec->A_vc, &rec->gamma_M0) !=
        6)
        return 1;
    if (Util_Read_Fields(file, &rec->has_stiffeners, &rec->n_web_plates, &rec->d_st, &rec->a_s, &rec->b_eff_t,
                         &rec->b_eff_c) != 6)
        return 1;
    if (Matl_Read(file, &rec->matl) || Plate_Read(file, &rec->stiffener) || Plate_Read(file, &rec->web_plate))
        return 1;
    // Later fields are read by version: a file of version 2 supplies normed but leaves
    // from_profile and the profile untouched. Asking for them regardless would make older files
    // fail.
    if (version >= 2 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 3) {
        if (Util_Read_Fields(file, &rec->from_profile) != 1) return 1;
        return Xsect_Read(file, &rec->profile) ? 1 : 0;
    }
    return 0;
}

void Comp1_Report_Input(const Comp1_Rec *rec, FILE *doc, int extra_info, int with_sketch)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    const bool plates = rec->n_web_plates > 0;
    Doc_Printf(doc, "%sStütze:\n", P);
    Comp_Indent(0.3);
    if (rec->from_profile) {
        // Xsect_Print takes a writable pointer while the record is const here, so it gets a local
        // copy.
        Xsect_Rec profile = rec->profile;
        Xsect_Print(&profile, doc, 1, extra_info, 1);
    } else {
        Doc_Printf(doc, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", P, rec->d_wc);
        // Ends without a line break on purpose: the flange dimensions or the material text
        // continue the same line.
        Doc_Printf(doc, "%sStegdicke t╬\\wc╬r = %.1lf mm", P, rec->t_wc);
    }
    if (plates || with_sketch) {
        if (!rec->from_profile) {
            Doc_Printf(doc, ",  Flanschdicke t╬\\fc╬r = %.1lf mm", rec->t_fc);
            Doc_Printf(doc, ",  Flanschbreite b╬\\fc╬r = %.1lf mm", rec->b_fc);
        }
        // The text of the effective widths starts with a line break that closes the open line and
        // ends with another. Without these widths, a typed-in column gets a comma before its
        // material, and a profile just the line break.
        if (rec->b_eff_t > 0.1 || rec->b_eff_c > 0.1)
            Doc_Printf(
                doc,
                "\n%seffektive Stegbreiten b╬\\eff,t,wc╬r = %.1lf mm (Querzug),  b╬\\eff,c,wc╬r = %.1lf mm "
                "(Querdruck)\n",
                P, rec->b_eff_t, rec->b_eff_c);
        else
            Doc_Printf(doc, rec->from_profile ? "\n" : ",  ");
    }
    if (!rec->from_profile) {
        Matl_Print(&rec->matl, doc, 0, extra_info, "");
        Doc_Printf(doc, "%sSchubfläche ", P);
        if (plates) Doc_Printf(doc, "(ohne Verstärkung) ");
        Doc_Printf(doc, "A╬\\vc╬r = %.1lf mm²\n", rec->A_vc);
    }
    Comp_Indent(-0.3);
    Comp_Print_Web_Plates(doc, rec->n_web_plates, &rec->web_plate, rec->a_s, extra_info,
                          "Nahtdicke der Kehlnaht um das Stegblech herum");
    if (rec->has_stiffeners)
        Comp_Print_Stiffeners(doc, &rec->stiffener, 97, extra_info, "Abstand der Stegsteifen", rec->d_st,
                              0.0);
    Doc_Printf(doc, "%sSicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, rec->gamma_M0);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

namespace {

// The corner size that Refresh keeps for the sketches.
double comp1_corner(const Comp1_Rec *rec) { return rec->s_c; }

// Column depth from the clear web height outwards: d_wc = 200 mm, a corner of 20 mm and flanges of
// 15 mm give 200 + 2 * 35 = 270 mm.
double comp1_h_c(const Comp1_Rec *rec) { return rec->d_wc + 2.0 * (comp1_corner(rec) + rec->t_fc); }

// Chooses the drawn column length so that stiffeners and web plate fit with some column beyond
// them, but at least the column depth. With d_wc = 200, d_st = 300 and stiffeners 10 mm thick, A
// is 390 and a web plate needs 80 + 280 = 360, so 390 mm is used if the depth is 270 mm.
double comp1_height(const Comp1_Rec *rec)
{
    const double d = rec->d_wc;
    const double A = rec->has_stiffeners ? rec->d_st + rec->stiffener.t + 0.4 * d : 0.0;
    const double B = rec->has_stiffeners ? rec->d_st - 2.0 * rec->stiffener.t : 0.8 * d;
    const double C = rec->n_web_plates > 0 ? std::max(A, 0.4 * d + B) : A;
    return std::max(comp1_h_c(rec), C);
}

Comp_Column_Sketch comp1_column(const Comp1_Rec *rec)
{
    // The description holds pointers into rec, so it must not outlive the record. A null profile
    // marks a column with typed-in dimensions.
    Comp_Column_Sketch c{};
    c.profile = rec->from_profile ? &rec->profile : nullptr;
    c.d = rec->d_wc;
    c.t_w = rec->t_wc;
    c.t_f = rec->t_fc;
    c.s = comp1_corner(rec);
    c.b_1 = rec->b_fc;
    c.web_plates = rec->n_web_plates;
    c.web_plate = &rec->web_plate;
    c.a_s = rec->a_s;
    c.stiffeners = rec->has_stiffeners;
    c.stiffener = &rec->stiffener;
    c.last_option = 1;
    return c;
}

} // namespace

// Gives the widths of view 1 and view 2 and the height of view 2 in mm, without the dimension
// lines around them. The 0.6 d_wc is the beam stub that Comp1_Draw_Sketch puts beside the column,
// so both places must change together. Null outputs are skipped.
void Comp1_Get_Sketch_Extents(const Comp1_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    if (w1) *w1 = rec->b_fc;
    if (w2) *w2 = comp1_h_c(rec) + 0.6 * rec->d_wc;
    if (h) *h = comp1_height(rec);
}

void Comp1_Draw_Sketch(const Comp1_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    // View 1 is the cross-section, centred on x0; view 2 is the side view, where x0 is the free
    // end of the beam stub and the column lies to the left. Other views draw nothing.
    if (!rec || (view != 1 && view != 2)) return;
    Comp_Sketch_Setup();
    const Comp_Column_Sketch c = comp1_column(rec);
    const double D_x = dim_dx * scale, D_y = dim_dy * scale;
    const bool plates = rec->n_web_plates > 0;
    const double t_st = rec->stiffener.t, b_st = rec->stiffener.b, l_st = rec->stiffener.l;
    if (view == 1) {
        Xsect_Rec s{};
        // Has to come before the dimensions, which take their positions from the section data in
        // s.
        Comp_Sketch_Column_Section(c, doc, scale, x0, y0, D_y, &s);
        Comp_Sketch_Dimension(x0 + s.b_fo / 2.0, y0 - D_y, x0 - s.b_fo / 2.0, y0 - D_y, 2);
        Comp_Sketch_Dimension(x0 + s.t_w / 2.0, y0 + s.h + D_y, x0 - s.t_w / 2.0, y0 + s.h + D_y, 2);
        const double x_r = x0 + rec->b_fc / 2.0 + D_x;
        Comp_Sketch_Dimension(x_r, y0, x_r, y0 + s.t_fo, -2);
        Comp_Sketch_Section_Plate_Dims(c, s, x0, y0, x0 + rec->b_fc / 2.0);
        if (!rec->has_stiffeners) {
            Comp_Sketch_Dimension(x_r, y0 + s.h - s.d_w, x_r, y0 + s.h, 2);
            return;
        }
        if (l_st > 0.1) Comp_Sketch_Dimension(x_r, y0 + s.t_fo, x_r, y0 + s.t_fo + l_st, 2);
        if (b_st > 0.1)
            Comp_Sketch_Dimension(x0 + s.t_w / 2.0 + b_st, y0 + s.h + D_y, x0 + s.t_w / 2.0, y0 + s.h + D_y,
                                  -2);
        return;
    }
    // X_r is the column face at the beam, and the column extends from there to the left. The beam
    // flange thickness f is a drawing proportion of the height and not a value of the record.
    const double d = rec->d_wc, H = comp1_height(rec), X_r = x0 - 0.6 * d;
    const double y_m = y0 + H / 2.0, f = 0.03 * H, d_st = rec->d_st;
    const double L_p = rec->has_stiffeners ? d_st - 2.0 * t_st : 0.8 * H;
    const double inner = X_r - c.t_f;
    Comp_Sketch_Column_Side(c, X_r, y0, H);
    Comp_Sketch_Dimension(X_r, y0 + H + D_y, inner, y0 + H + D_y, -2);
    Comp_Sketch_Dimension(inner - c.s, y0 + H + D_y, inner - c.s - d, y0 + H + D_y, 2);
    Comp_Sketch_Doubler_Plate(c, scale, X_r, y_m, L_p, rec->has_stiffeners ? y_m : y0 - D_y);
    if (rec->has_stiffeners) {
        const double L_st = Comp_Sketch_Stiffener_Length(l_st, 2.0 * c.s + d, 0.0);
        // Places the strips so that their centre lines are d_st apart. With y_m = 200, d_st = 300
        // and t_st = 10, the lower strip runs from 45 to 55 and the upper one from 345 to 355,
        // with centres at 50 and 350.
        const double y_low = y_m - 0.5 * (d_st + t_st), y_up = y_m + 0.5 * (d_st + t_st);
        Comp_Sketch_Stiffener_Strip(inner, L_st, y_low + t_st, t_st);
        Comp_Sketch_Stiffener_Strip(inner, L_st, y_up, t_st);
        Comp_Sketch_Dimension(x0 + D_x, y_low, x0 + D_x, y_low + t_st, -2);
        Comp_Sketch_Dimension(x0 + D_x, y_up - t_st, x0 + D_x, y_up, 2);
        Comp_Sketch_Dimension(x0 + 2.0 * D_x, y_m - d_st / 2.0, x0 + 2.0 * D_x, y_m + d_st / 2.0, 2);
        Comp_Sketch_Dimension(inner, y0 - D_y, inner - L_st, y0 - D_y, 2);
    }
    // The beam stub with its flanges.
    const double y_b = rec->has_stiffeners ? y_m - 0.5 * (f + d_st) : y0 + 0.2 * H;
    // With stiffeners, the centre lines of the stub's flanges fall on those of the stiffeners;
    // without them, the stub covers the middle 60 percent of the height.
    const double y_t = rec->has_stiffeners ? y_m + 0.5 * (f + d_st) : y0 + 0.8 * H;
    Comp_Sketch_Style_Rect(X_r, y_b, x0, y_t, 1);
    Comp_Sketch_Edge(X_r, y_b, X_r, y_t);
    for (double y : {y_b, y_t, y_b + f, y_t - f}) Form_Plot_Line(X_r, y, x0, y, 2, 1);
    // Shear arrows at the two corners of the panel (of the doubler plate when there is one).
    const double A = std::max(0.25 * d, 0.6 * scale), half = A / 2.0;
    const double b_s = rec->web_plate.b;
    // The arrow positions lie half an arrow length inside the edge of the web or, with a web
    // plate, of the plate. For X_r = 0, t_f + s = 35, d = 200, b_s = 160 and A = 50, the plate's
    // right edge is at -55 and x_1 at -80; its left edge is at -215 and x_2 at -190.
    const double x_1 = X_r - half - (c.t_f + c.s) + (plates ? (b_s - d) / 2.0 : 0.0);
    const double y_1 = plates ? y0 + (H - L_p) / 2.0 + half : y0 + 0.2 * H + f / 2.0;
    const double x_2 =
        plates ? X_r + half - (c.t_f + c.s + b_s / 2.0 + d / 2.0) : X_r + half - d - (c.t_f + c.s);
    const double y_2 = plates ? y0 - half + (L_p + H) / 2.0 : y0 + 0.8 * H - f / 2.0;
    Comp_Sketch_Arrows_Begin();
    Plot_Draw_Arrow_Horizontal(x_1, y_1, A, "");
    Plot_Draw_Arrow_Vertical(x_1, y_1 + half, -A, "");
    // The length of zero leaves just the label, set 0.2 scale off the arrow's position. The arrows
    // at the second corner have the opposite signs, so the two pairs show opposing shear.
    Plot_Draw_Arrow_Vertical(x_1, y_1 + half - 0.2 * scale, 0.0, "Vwp");
    Plot_Draw_Arrow_Horizontal(x_2, y_2, -A, "");
    Plot_Draw_Arrow_Vertical(x_2, y_2 - half, A, "");
    Plot_Draw_Arrow_Vertical(x_2, y_2 - half + 0.2 * scale, 0.0, "Vwp");
    Comp_Sketch_Arrows_End();
}
