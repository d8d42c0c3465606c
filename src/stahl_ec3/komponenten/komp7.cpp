/*
 * Computes the compression a beam or column flange can carry as the moment resistance of the
 * section divided by the lever arm h - t_f. A shear force may first reduce the yield strength, and
 * the flange welds may afterwards cap the result. Comp7_Calc works from the stored h, t_f, W, A_v
 * and material, so with a library profile Comp7_Check has to run before it to derive them. Values
 * are held in N and mm and converted for printing alone. Reading and writing share one fixed field
 * order, with later fields depending on the file version.
 */
#include "stahl_ec3/komponenten/komp7.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliarrow.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "stahl_ec3/sections/xsectvals.h"

namespace {

// One tolerance for quantities of different units: forces in N, lengths in mm, strengths in N/mm²
// and plain factors.
constexpr double EPS = 0.001;

// A force that is not a number counts as present, so that it is not skipped.
bool force_is_present(double v) { return !(std::fabs(v) <= EPS); }

// The section values of the library profile: h, the mean flange thickness,
// the weld length (lower flange width), the shear area, the material and the
// modulus of the class. A beam higher than 600 mm counts with a fifth of its
// web thickness in the moduli; the stored profile keeps its own.
void derive_section_values(Comp7_Rec *rec, FILE *doc, int report_all)
{
    const char *P = doc_message_prefix;
    const bool print = doc && report_all;
    // A reference, not a copy: the thinner web set below goes into the stored profile and has to
    // be taken back before returning.
    Xsect_Rec &p = rec->profile;
    (void)Xsect_Set_Plastic_Moduli_Flag(1);
    Xsect_Complete_Values(&p);
    rec->h = p.h;
    rec->t_f = 0.5 * (p.t_fo + p.t_fu);
    rec->l_eff = p.b_fu;
    // Read before the web is thinned, so the shear area keeps the full web even for a beam higher
    // than 600 mm.
    rec->A_v = p.A_vz;
    Matl_Copy(&p.matl, &rec->material);
    const double t_w = p.t_w;
    // The small excess over 600 keeps a beam of exactly 600 mm out of the rule. At h = 700 and t_w
    // = 12 the moduli are computed with 2.4 mm.
    if (p.h > 600.001 && t_w > EPS) {
        p.t_w = 0.2 * t_w;
        Xsect_Complete_Values(&p);
        if (print) {
            Doc_Printf(doc, "%sHöhe des Trägers h╬\\b╬r = %.1lf mm > 600 mm", P, p.h);
            Doc_Printf(doc, "  ê  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm (für W╬\\el╬r, W╬\\pl╬r)\n",
                       doc_mult_dot, p.t_w);
        }
    }
    if (rec->section_class == 1 || rec->section_class == 2) {
        rec->W = p.W_pl_y;
        if (print)
            Doc_Printf(doc, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n", P,
                       Unit_mm3_To_cm3(rec->W));
    } else {
        // The larger distance to an outer fibre gives the smaller modulus: h = 300 and z_s = 120
        // give z = 180, so W = I_y / 180. Class 4 uses this elastic value too, and so does an
        // invalid class, which Comp7_Check then rejects.
        const double z = std::max(p.z_s, p.h - p.z_s);
        rec->W = z > EPS ? p.I_y / z : 0.0;
        if (print && rec->section_class == 3)
            Doc_Printf(doc, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm·\n", P,
                       Unit_mm3_To_cm3(rec->W));
        if (print && rec->section_class == 4)
            Doc_Printf(doc, "%seffektives Widerstandsmoment W╬\\eff,min╬r = W╬\\el,min╬r = %.2lf cm·\n", P,
                       Unit_mm3_To_cm3(rec->W));
    }
    // Without this the next call would start from the thinned web, and 12 mm would go to 2.4 and
    // then to 0.48. The last completion below brings the profile's other values back in line;
    // rec->W is already taken and keeps the reduced-web value.
    p.t_w = t_w;
    (void)Xsect_Set_Plastic_Moduli_Flag(0);
    Xsect_Complete_Values(&p);
}

// EN 1993-1-1 6.2.8: with V_Ed above V_pl,Rd / 2 the yield strength of the
// section is reduced by rho = (2 V_Ed / V_pl,Rd - 1)². Returns false when no
// yield strength is left.
bool shear_interaction(Comp7_Rec *rec, double &f_y, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const double V = std::fabs(rec->V_Ed);
    // With A_v = 2500 mm², f_y = 235 and gamma_M0 = 1.0 this is about 339.2 kN. The caller makes
    // sure that gamma_M0 is above EPS, and Comp7_Check demands a shear area when there is a shear
    // force.
    rec->V_pl_Rd = rec->A_v * (f_y / std::sqrt(3.0)) / rec->gamma_M0;
    const double f = 2.0 * V / rec->V_pl_Rd;
    const bool pr = doc && detail >= 1, full = detail >= 2;
    if (pr) {
        if (full) {
            Doc_Printf(doc, "%s╬HBeanspruchung durch Biegung mit Querkraft╬r\n", P);
            Comp_Indent(0.3);
            Doc_Printf(
                doc,
                "%sV╬\\pl,Rd╬r = A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.1lf kN,  A╬\\v╬r = %.2lf cm²\n",
                P, X, Unit_N_To_kN(rec->V_pl_Rd), Unit_mm2_To_cm2(rec->A_v));
        } else {
            Doc_Printf(doc, "%sBeanspruchung durch Biegung mit Querkraft:  ", P);
        }
    }
    bool ok = true;
    // NaN takes the reducing branch, whose strength then fails the test below.
    if (!Nachweis_U_Over(f)) {
        if (pr) {
            // The factor 0.0005 halves the resistance and turns N into kN in one step.
            Doc_Printf(doc, "%sV╬\\Ed╬r = %.1lf kN ¾ %.1lf kN = V╬\\pl,Rd╬r/2  ê  kein Einfluss",
                       full ? P : "", Unit_N_To_kN(V), rec->V_pl_Rd * 0.0005);
            if (full) Doc_Printf(doc, " auf die Biegetragfähigkeit !");
            Doc_Printf(doc, "\n");
        }
    } else {
        // For example f = 1.2 gives rho = 0.04 and lowers 235 to 225.6 N/mm². At f = 2, where V_Ed
        // reaches V_pl,Rd, rho is 1 and nothing is left.
        const double rho = (f - 1.0) * (f - 1.0);
        const double f_y_red = (1.0 - rho) * f_y;
        ok = f_y_red >= EPS;
        // A strength reduced to nothing is filed whether or not its line is printed.
        const char *mark =
            ok ? ""
               : Nachweis_Mark_Red_Line(pr ? doc : nullptr, NACHWEIS_RED_CALC,
                                        "f╬\\y╬r* = (1-╦)╬/.f╬\\y╬r = %.1lf N/mm² ¾ 0", f_y_red);
        if (pr) {
            Doc_Printf(doc, "%sV╬\\Ed╬r > V╬\\pl,Rd╬r/2 = %.1lf kN  ê  Streckgrenze abmindern !\n",
                       full ? P : "", rec->V_pl_Rd * 0.0005);
            if (!full) {
                Doc_Printf(doc, "f╬\\y╬r* = (1-╦)%sf╬\\y╬r = %.1lf N/mm²", X, f_y_red);
                if (!ok) Doc_Printf(doc, " ¾ 0 %s╬r", mark);
                Doc_Printf(doc, "  mit  ╦ = %.3lf\n", rho);
            } else {
                Doc_Printf(doc, "%sf = 2%sV╬\\Ed╬r/V╬\\pl,Rd╬r = %.3lf %s 1  mit  V╬\\Ed╬r = %.1lf kN", P, X,
                           f, Nachweis_Condition_U(f, NACHWEIS_AT_MOST).relation, Unit_N_To_kN(V));
                Doc_Printf(doc, " ê  ╦ = (f-1)² = %.3lf\n", rho);
                Doc_Printf(doc, "%sf╬\\y╬r* = (1-╦)%sf╬\\y╬r = %.1lf N/mm²", P, X, f_y_red);
                if (!ok) Doc_Printf(doc, " ¾ 0 %s╬r", mark);
                Doc_Printf(doc, ",  f╬\\y╬r = %.1lf N/mm²\n", f_y);
            }
        }
        // Handed back through the reference even when the strength is used up; the caller must
        // look at the return value before using it.
        f_y = f_y_red;
    }
    if (pr && full) Comp_Indent(-0.3);
    return ok;
}

// Returns 0 for a class outside 1 to 4 or a gamma_M0 below EPS, so no division by zero occurs. W
// already belongs to the class, hence one formula for all: 1,000,000 mm³ at 235 N/mm² and gamma_M0
// = 1.0 give 235 kNm.
double moment_resistance(const Comp7_Rec *rec, double f_y, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const int k = rec->section_class;
    const bool valid = k >= 1 && k <= 4 && rec->gamma_M0 >= EPS;
    const double M = valid ? rec->W * f_y / rec->gamma_M0 : 0.0;
    if (!doc || detail < 1) return M;
    if (detail >= 2) {
        Doc_Printf(doc, "%s╬HBeanspruchung für Querschnittsklasse %d\n", P, k);
        Comp_Indent(0.3);
    }
    const double M_kNm = Unit_Nmm_To_kNm(M), W_cm3 = Unit_mm3_To_cm3(rec->W);
    if (k == 1 || k == 2)
        Doc_Printf(doc,
                   "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm,  "
                   "W╬\\pl╬r = %.2lf cm·",
                   P, X, M_kNm, W_cm3);
    else if (k == 3)
        Doc_Printf(
            doc,
            "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r = (W╬\\el,min╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm,  "
            "W╬\\el,min╬r = %.2lf cm·",
            P, X, M_kNm, W_cm3);
    else if (k == 4)
        Doc_Printf(doc,
                   "%sTragfähigkeit M╬\\c,Rd╬r = (W╬\\eff,min╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm,  "
                   "W╬\\eff,min╬r = %.2lf cm·",
                   P, X, M_kNm, W_cm3);
    Doc_Printf(doc, "\n");
    if (detail >= 2) Comp_Indent(-0.3);
    return M;
}

// The flange welds: F_c,f,w,Rd = sqrt 2 f1w,d a_f l_eff; the smaller of
// flange and welds governs.
void limit_by_welds(Comp7_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    Plate_Rec plate{};
    Plate_Init(&plate);
    plate.t = rec->t_f;
    Matl_Copy(&rec->material, &plate.material);
    // The same plate is passed for both joined parts, so the flange's own material and thickness
    // determine the weld strength.
    const double f1w =
        Weld_Calc_Strength_Cond1(&plate, &plate, rec->gamma_M2, detail >= 1 ? doc : nullptr, detail);
    // If f1w,d were 208 N/mm², a_f = 5 and l_eff = 200 mm would give about 294.2 kN.
    const double F_w = std::sqrt(2.0) * f1w * rec->a_f * rec->l_eff;
    if (doc) {
        Doc_Printf(doc, "%sDrucktragfähigkeit der Schweißnähte:  F╬\\c,f,w,Rd╬r", P);
        if (detail >= 1) Doc_Printf(doc, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r", X, X, X);
        Doc_Printf(doc, " = %.2lf kN", Unit_N_To_kN(F_w));
    }
    // The 0.01 N margin lets equal strengths count as not governing. A weld strength that is not a
    // number fails this comparison and goes on to the lines below.
    if (F_w >= rec->F_c_fb_Rd - 0.01) {
        if (doc) Doc_Printf(doc, "  (‗ %.2lf kN, nicht maßgebend)\n", Unit_N_To_kN(rec->F_c_fb_Rd));
        return;
    }
    // A weld strength that is not a number leaves no resistance.
    rec->F_c_fb_Rd = std::isnan(F_w) ? 0.0 : F_w;
    if (doc) {
        if (detail >= 2) Doc_Printf(doc, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", rec->a_f, rec->l_eff);
        Doc_Printf(doc, "\n%sGesamttragfähigkeit des Flanschs:  F╬\\c,f,Rd╬r = F╬\\c,f,w,Rd╬r = %.2lf kN\n",
                   P, Unit_N_To_kN(rec->F_c_fb_Rd));
    }
}

// Indexed by section class minus one.
const char *const class_texts[4] = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität",
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    "örtliches Beulen vor Erreichen der Streckgrenze",
};

} // namespace

// Gives an empty text for a class outside 1 to 4, so the result can be printed without a test.
const char *Comp7_Class_Description(int section_class)
{
    return section_class >= 1 && section_class <= 4 ? class_texts[section_class - 1] : "";
}

// Returns nonzero for a null record or when shear uses up the yield strength; otherwise the
// closing rule decides from the final resistance.
int Comp7_Calc(Comp7_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    // Cleared first, so that an early return leaves a resistance of 0 and not the one from an
    // earlier run.
    Comp7_Clear_Result(rec);
    const char *P = doc_message_prefix;
    // A local copy takes the shear reduction. Reducing rec->material itself would lower the
    // strength again with each calculation.
    double f_y = rec->material.f_y;
    if (force_is_present(rec->V_Ed) && rec->gamma_M0 > EPS) {
        if (!shear_interaction(rec, f_y, doc, detail)) return 1;
    }
    const double M = moment_resistance(rec, f_y, doc, detail);
    // The distance between the flange centre lines: h = 300 and t_f = 10 give 290 mm, and 235 kNm
    // then becomes about 810.3 kN. A lever of zero or less yields no resistance.
    const double lever = rec->h - rec->t_f;
    rec->F_c_fb_Rd = lever > EPS ? M / lever : 0.0;
    if (doc) {
        Doc_Printf(doc, "%s%sTragfähigkeit eines Flanschs (und Stegs) mit Druck\n", P,
                   detail >= 2 ? "╬H" : "");
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sF╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = %.2lf kN", P,
                   Unit_N_To_kN(rec->F_c_fb_Rd));
        if (detail >= 2) Doc_Printf(doc, ",  (h - t╬\\f╬r) = %.1lf mm", lever);
        Doc_Printf(doc, "\n");
    }
    // Comes after the flange value because the welds can lower F_c_fb_Rd but not raise it. Without
    // a usable throat or gamma_M2 the step is skipped.
    if (rec->weld_flag && rec->a_f > 0.1 && rec->gamma_M2 > EPS) limit_by_welds(rec, doc, detail);
    const int result = Comp_Apply_Closing_Rule(rec->F_c_fb_Rd, doc);
    if (doc) Comp_Indent(-0.3);
    return result;
}

// Resets the two results alone; W, A_v and the other derived section values are inputs to the
// calculation and stay.
void Comp7_Clear_Result(Comp7_Rec *rec)
{
    if (!rec) return;
    rec->F_c_fb_Rd = 0.0;
    rec->V_pl_Rd = 0.0;
}

void Comp7_Init(Comp7_Rec *rec)
{
    if (!rec) return;
    *rec = Comp7_Rec{};
    rec->normed = 1;
    Matl_Init(&rec->material);
    Xsect_Init(&rec->profile);
    rec->profile.source = XSECT_SOURCE_LIBRARY;
}

// Overwrites the factors only when normed is set; the user's own values are left alone.
void Comp7_Refresh(Comp7_Rec *rec)
{
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M0 = f.gamma[0];
    rec->gamma_M2 = f.gamma[2];
}

// The order matters: the section class must be set before the section values are derived, since it
// selects W, and the material is completed last because that needs t_f.
void Comp7_Set_Defaults(Comp7_Rec *rec)
{
    if (!rec) return;
    Comp7_Init(rec);
    Comp7_Refresh(rec);
    Matl_Set_From_Grade(&rec->material);
    rec->profile_flag = 1;
    (void)Xsect_Set_Default_HE280A(&rec->profile);
    rec->section_class = 1;
    derive_section_values(rec, nullptr, 0);
    Matl_Complete(&rec->material, rec->t_f);
    rec->V_Ed = 0.0;
}

int Comp7_Check(Comp7_Rec *rec, FILE *doc, int report_all, int msg)
{
    if (!rec) return 0;
    // With a profile, the typed h, t_f, W, A_v, l_eff and material are overwritten here before
    // they are tested.
    if (rec->profile_flag) derive_section_values(rec, doc, report_all);
    int failed = 0;
    // The comparisons are negated so that a value that is not a number fails as well.
    if (!(rec->h >= 0.01) || !(rec->t_f >= 0.01) || !(rec->gamma_M0 >= 0.01)) failed = 1;
    if (rec->section_class < 1 || rec->section_class > 4) failed = 1;
    if (!(rec->W >= 0.01)) failed = 1;
    if (force_is_present(rec->V_Ed) && !(rec->A_v >= 0.01)) failed = 1;
    // Joined with |= so that the material check and its messages still run after an earlier
    // failure.
    failed |= Matl_Check(&rec->material, rec->t_f, doc, msg, "Flansch: ");
    Matl_Complete(&rec->material, rec->t_f);
    return failed ? 1 : 0;
}

void Comp7_Copy(const Comp7_Rec *src, Comp7_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp7_Init, Comp7_Clear_Result);
    // The profile is copied in a step of its own, and both pointers must be valid before their
    // members are addressed.
    if (!src || !dst) return;
    (void)Xsect_Copy(&src->profile, &dst->profile);
}

int Comp7_Write(FILE *file, const Comp7_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP7_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %d\n", rec->section_class) < 0) return 1;
    // The constant 0.0 holds a place that Comp7_Read reads and discards. Dropping it would shift
    // h, t_f and A_v by one field in every file.
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf\n", rec->V_Ed, rec->gamma_M0, rec->W, 0.0, rec->h,
                rec->t_f, rec->A_v) < 0)
        return 1;
    if (Matl_Write(file, &rec->material)) return 1;
    if (fprintf(file, " %d", rec->normed) < 0) return 1;
    if (fprintf(file, " %d\n", rec->profile_flag) < 0) return 1;
    if (Xsect_Write(file, &rec->profile)) return 1;
    if (fprintf(file, " %d %lf %lf %lf\n", rec->weld_flag, rec->a_f, rec->gamma_M2, rec->l_eff) < 0) return 1;
    return ferror(file) ? 1 : 0;
}

// Fields that an older file lacks keep the value the record had, so it should be initialised
// beforehand. After a failure the record may be partly filled.
int Comp7_Read(FILE *file, Comp7_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP7_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // A version of zero or below that passes the version test ends reading with success and leaves
    // the record as it was.
    if (version <= 0) return 0;
    double reserved = 0.0;
    if (Util_Read_Fields(file, &rec->section_class) != 1) return 1;
    if (Util_Read_Fields(file, &rec->V_Ed, &rec->gamma_M0, &rec->W, &reserved, &rec->h, &rec->t_f,
                         &rec->A_v) != 7)
        return 1;
    if (Matl_Read(file, &rec->material)) return 1;
    if (version >= 2 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    // The steps follow the order of Comp7_Write: normed from version 2, the profile from 3, the
    // weld data from 4. A new field belongs at the end under a higher version.
    if (version >= 3) {
        if (Util_Read_Fields(file, &rec->profile_flag) != 1) return 1;
        if (Xsect_Read(file, &rec->profile)) return 1;
    }
    if (version >= 4 && Util_Read_Fields(file, &rec->weld_flag, &rec->a_f, &rec->gamma_M2, &rec->l_eff) != 4)
        return 1;
    return 0;
}

void Comp7_Report_Input(const Comp7_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Doc_Printf(doc, "%sTräger / Stütze:\n", P);
    Comp_Indent(0.3);
    if (rec->profile_flag) {
        // Printing works on a copy because the record is const here.
        Xsect_Rec profile{};
        (void)Xsect_Copy(&rec->profile, &profile);
        Xsect_Print(&profile, doc, 0, 0, 1);
    } else {
        Doc_Printf(doc, "%sProfilhöhe h = %.1lf mm,  ", P, rec->h);
        Doc_Printf(doc, "Flanschdicke t╬\\f╬r = %.1lf mm,  ", rec->t_f);
        if (rec->weld_flag) Doc_Printf(doc, "-breite b╬\\f╬r = %.1lf mm,  ", rec->l_eff);
        Matl_Print(&rec->material, doc, 0, extra_info, "");
    }
    Comp_Indent(-0.3);
    Doc_Printf(doc, "%sQuerschnittsklasse %d ╬S(%s)\n", P, rec->section_class,
               Comp7_Class_Description(rec->section_class));
    // For typed values only; with a profile the modulus is printed by derive_section_values during
    // the check.
    if (!rec->profile_flag) {
        const int k = rec->section_class;
        const double W = Unit_mm3_To_cm3(rec->W);
        if (k == 1 || k == 2)
            Doc_Printf(doc, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n", P, W);
        else if (k == 3)
            Doc_Printf(doc, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm·\n", P, W);
        else if (k == 4)
            Doc_Printf(doc, "%seffektives Widerstandsmoment W╬\\eff╬r = %.3lf cm·\n", P, W);
    }
    if (force_is_present(rec->V_Ed)) {
        Doc_Printf(doc, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed╬r = %.2lf kN", P,
                   Unit_N_To_kN(rec->V_Ed));
        if (!rec->profile_flag) Doc_Printf(doc, ",  Schubfläche A╬\\v╬r = %.1lf mm²", rec->A_v);
        Doc_Printf(doc, "\n");
    }
    if (rec->weld_flag) Doc_Printf(doc, "%sSchweißnähte:  Nahtdicke a╬\\f╬r = %.1lf mm\n", P, rec->a_f);
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, rec->gamma_M0);
    if (rec->weld_flag) Doc_Printf(doc, ",  └╬\\M2╬r = %.2lf", rec->gamma_M2);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp7_Get_Sketch_Extents(const Comp7_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    // Each extent is h because the view shows a piece of beam as long as it is high.
    if (w1) *w1 = rec->h;
    if (w2) *w2 = rec->h;
    if (h) *h = rec->h;
}

// One view: a piece of the beam in side view standing on (x0, y0) and
// reaching to x0 + h, with the flange forces and, with a shear force, the
// shear arrows.
void Comp7_Draw_Sketch(const Comp7_Rec *rec, FILE *, double scale, double x0, double y0, double,
                       double dim_dy, int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view != 1) return;
    const double h = rec->h, t = rec->t_f, D = dim_dy * scale;
    // Areas are filled before their edges are drawn, so that the fills do not cover the lines.
    Comp_Sketch_Style_Rect(x0, y0, x0 + h, y0 + h, 7);
    Comp_Sketch_Style_Rect(x0, y0 + h, x0 + h, y0 + h - t, 1);
    Comp_Sketch_Edge(x0, y0 + h, x0 + h, y0 + h);
    Comp_Sketch_Edge(x0, y0 + h - t, x0 + h, y0 + h - t);
    Comp_Sketch_Style_Rect(x0, y0, x0 + h, y0 + t, 1);
    Comp_Sketch_Edge(x0, y0, x0 + h, y0);
    Comp_Sketch_Edge(x0, y0 + t, x0 + h, y0 + t);
    // The flange thickness is dimensioned at distance D and the full height at 2D, which keeps the
    // two apart.
    Comp_Sketch_Dimension(x0 + h + D, y0 + h - t, x0 + h + D, y0 + h, -2);
    Comp_Sketch_Dimension(x0 + h + 2.0 * D, y0, x0 + h + 2.0 * D, y0 + h, -2);
    // A quarter of the height, but at least 0.6 times the scale, so that arrows on a low beam stay
    // visible: h = 280 at scale 100 gives 70, h = 200 gives 60.
    const double J = std::max(0.25 * h, 0.6 * scale), y = y0 + h - t / 2.0;
    Comp_Sketch_Arrows_Begin();
    Plot_Draw_Arrow_Horizontal(x0 + 0.3 * h, y, J, "Fc");
    Plot_Draw_Arrow_Horizontal(x0 + 0.7 * h, y, -J, "Fc");
    // The arrows need more than 0.1 N, a coarser limit than the calculation's EPS, and a force
    // that is not a number draws none.
    if (std::fabs(rec->V_Ed) > 0.1) {
        Comp_Sketch_Arrows_Begin_Colour(13);
        Plot_Draw_Arrow_Vertical(x0 + 0.15 * h, y0 + h / 2.0 - J / 2.0, -J, "V");
        Plot_Draw_Arrow_Vertical(x0 + 0.85 * h, y0 + h / 2.0 + J / 2.0, J, "V");
    }
    Comp_Sketch_Arrows_End();
}
