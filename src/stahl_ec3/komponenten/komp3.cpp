/*
 * Works out the resistance of a column web to transverse tension from a beam connection. Defaults
 * or a data file fill the record, the check validates the inputs and then completes derived ones,
 * and the calculation combines effective width, effective web thickness and a shear reduction into
 * F_t_wc_Rd, printing its steps when given a document. Column handling common to several
 * components is driven by a table of field pointers and small functions. The sketch functions read
 * the same record, and their size helpers keep the reported extents in step with what is drawn.
 */
#include "stahl_ec3/komponenten/komp3.h"

#include <algorithm>
#include <cmath>

#include "mtools/moliarrow.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/komponenten/kompsteg.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "ui/plotpens.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;

// Effective width of a welded tension flange (6.2.6.3(3), the dispersion of
// 6.2.6.2(1)); near a column end the dispersion is halved on that side.
double welded_width(const Comp3_Rec *rec, double *s_used)
{
    // r is the weld leg, the throat times the square root of 2. For t_fb = 10, a_b = 7, t_fc = 15
    // and s_c = 20 it is 9.9 mm, and the width far from a column end is 10 + 19.8 + 175 = 204.8
    // mm.
    const double e = rec->end_dist, r = SQRT2 * rec->a_b, t_fc = rec->t_fc, s = rec->s_c, t_fb = rec->t_fb;
    *s_used = s;
    // The tests run from the nearest end outwards and the first match decides. With the numbers
    // above the limits are 9.9, 47.4 and 97.4 mm and the widths 107.4, 117.3 and 154.8 mm. A
    // distance of zero means there is no column end nearby. The halved s_used is only handed back
    // for the report; the width does not depend on it.
    if (e > 0.001) {
        if (e < r) {
            *s_used = 0.5 * s;
            return t_fb + r + 2.5 * (t_fc + s);
        }
        if (e < 2.5 * t_fc + r) {
            *s_used = 0.5 * s;
            return t_fb + 2.0 * r + 2.5 * (t_fc + s);
        }
        if (e < r + 2.5 * (t_fc + s)) {
            *s_used = 0.5 * s;
            return t_fb + 2.0 * r + 5.0 * t_fc + 2.5 * s;
        }
    }
    return t_fb + 2.0 * r + 5.0 * (t_fc + s);
}

void sub_heading(FILE *doc, int detail, const char *text)
{
    // With full detail the heading gets its own line and an indent, which end_sub_heading must
    // take back with the same detail value. At lower detail the line stays open and the caller's
    // value follows on it.
    if (detail >= 2) {
        Doc_Printf(doc, "%s╬H%s\n", doc_message_prefix, text);
        Comp_Indent(0.3);
    } else {
        Doc_Printf(doc, "%s%s", doc_message_prefix, text);
    }
}

void end_sub_heading(int detail)
{
    if (detail >= 2) Comp_Indent(-0.3);
}

// Effective web thickness with web plates (6.2.6.3(8)): full-penetration butt
// welds 0.5 n t_s more, fillet welds with a >= t_s / sqrt 2 0.4 t_s (S235 to
// S355) or 0.3 t_s (S420, S460) more; thinner fillet welds add nothing.
double web_thickness(const Comp3_Rec *rec, FILE *doc, int detail)
{
    const int n = rec->n_web_plates;
    const double t_wc = rec->t_wc;
    // Leaves before anything is printed or indented, so the indent further down is set and taken
    // back only when plates exist.
    if (n < 1) return t_wc;
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    const double t_s = rec->web_plate.t, a_s = rec->a_s;
    const bool lines = doc && detail >= 1;
    if (doc) {
        if (detail >= 2) {
            Doc_Printf(doc, "%s╬HVerstärkung des Stützenstegs durch %d Stegblech%s\n", P, n,
                       n == 2 ? "e" : "");
            Comp_Indent(0.3);
            if (a_s > 0.001) Doc_Printf(doc, "%sSchweißnaht um das Stegblech herum:\n", P);
            if (t_s > t_wc + 0.1)
                Doc_Printf(doc, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n", P,
                           t_wc);
        } else if (detail == 1) {
            Doc_Printf(doc, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n", P, n,
                       n == 2 ? "e" : "");
        }
    }
    // At most the column web's own thickness counts for a plate, and a thickness below 0.1 mm is
    // taken as equal to the web. A 12 mm plate on an 8 mm web counts as 8. The weld tests below
    // still compare with the given t_s.
    const double t = t_s >= 0.1 ? std::min(t_s, t_wc) : t_wc;
    double t_w = t_wc;
    if (a_s > t_s - 0.001) {
        // Only this case depends on the number of plates: two plates on an 8 mm web, with t capped
        // at 8, give 8 + 0.5 · 2 · 8 = 16 mm.
        t_w = t_wc + 0.5 * n * t;
        if (lines) {
            Doc_Printf(doc, "%sdurchgeschweißte Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = %.1lf mm: ", P, t_s);
            Doc_Printf(doc, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.5%sn╬\\s╬r%st╬\\s╬r = %.1lf mm\n", x,
                       x, t_w);
        }
    } else if (a_s <= t_s * 0.7071067811865475 - 0.01) {
        // The margin of 0.01 mm lets a throat rounded to two decimals pass: a 10 mm plate needs
        // 7.071 mm, so 7.07 counts as sufficient while 7.0 leaves the web at t_wc.
        if (lines)
            Doc_Printf(doc,
                       "%swirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  (a╬\\s╬r < t╬\\s╬r%s  ê  "
                       "Verstärkung "
                       "nicht wirksam)\n",
                       P, t_w, "/2╬/1/2╬r");
    } else {
        if (lines) Doc_Printf(doc, "%sKehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = %.1lf mm: ", P, t_s / SQRT2);
        const int g = rec->web_plate.material.grade;
        const char *name = Grade_Get_EC3_Name(0, g);
        // The plate's grade decides here, not the column's. One or two plates give the same gain:
        // with t = 8 on an 8 mm web it is 3.2 mm for S355 and 2.4 mm for S460. A grade in neither
        // group leaves t_wc unchanged.
        if (Grade_Is_S235(g) || Grade_Is_S275(g) || Grade_Is_S355(g)) {
            t_w = t_wc + 0.4 * t;
            if (lines)
                Doc_Printf(doc, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.4%st╬\\s╬r = %.1lf mm  für %s\n",
                           x, t_w, name ? name : "");
        } else if (Grade_Is_S420(g) || Grade_Is_S460(g)) {
            t_w = t_wc + 0.3 * t;
            if (lines)
                Doc_Printf(doc, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.3%st╬\\s╬r = %.1lf mm  für %s\n",
                           x, t_w, name ? name : "");
        } else if (lines) {
            // The line about the fillet weld has already been started, so it still has to be
            // closed when no thickness follows.
            Doc_Printf(doc, "\n");
        }
    }
    if (doc && detail >= 2) Comp_Indent(-0.3);
    return t_w;
}

} // namespace

// Expects a record that has passed Comp3_Check, since gamma_M0 is used as a divisor without a
// test. Results are cleared first, so a return of 1 for a missing width or reduction factor leaves
// F_t_wc_Rd at zero. Without a document it calculates silently.
int Comp3_Calc(Comp3_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    const char *P = doc_message_prefix, *x = doc_mult_dot;
    Comp3_Clear_Result(rec);
    Matl_Rec m{};
    // The strength is looked up for the web thickness in a local copy, so the material stored in
    // the record stays as entered.
    Matl_Copy_For_Thickness(&rec->matl, &m, rec->t_wc);
    const double f_y = m.f_y;
    const double h_w = rec->d_c + 2.0 * rec->s_c;
    const Plate_Rec &st = rec->stiffener;

    // A welded flange with full-height stiffeners: the stiffeners with the web carry the tension.
    if (rec->conn_kind == 0 && rec->has_stiffeners && (st.l < 0.1 || st.l > h_w - 0.1)) {
        Matl_Rec ms{};
        Matl_Copy_For_Thickness(&st.material, &ms, st.t);
        // Both outstands count together with the web between them: for t_wc = 9, b = 80 and t = 10
        // the area is 169 · 10 = 1690 mm², which at 235 N/mm² and gamma_M0 = 1 carries about 397
        // kN.
        const double A_st = (rec->t_wc + 2.0 * st.b) * st.t;
        rec->F_t_wc_Rd = A_st * ms.f_y / rec->gamma_M0;
        if (doc && detail >= 1) {
            Doc_Printf(doc, "%s%sVerstärkung des Stegs durch Quersteifen:\n", P, detail >= 2 ? "╬H" : "");
            Doc_Printf(doc,
                       "%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r = "
                       "%.2lf cm²\n",
                       P, x, x, Unit_mm2_To_cm2(A_st));
            Doc_Printf(
                doc,
                "%sTragfähigkeit eines Stützenstegs mit Querzug F╬\\t,wc,Rd╬r = A╬\\st╬r%sf╬\\y,st╬r / "
                "└╬\\M0╬r = %.1lf kN",
                P, x, Unit_N_To_kN(rec->F_t_wc_Rd));
            if (detail >= 2) Doc_Printf(doc, ",  f╬\\y,st╬r = %.1lf N/mm²", ms.f_y);
            Doc_Printf(doc, "\n");
        } else if (doc) {
            Doc_Printf(doc, "%sF╬\\t,wc,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(rec->F_t_wc_Rd));
        }
        return Comp_Apply_Closing_Rule(rec->F_t_wc_Rd, doc);
    }

    // Effective width.
    double b_eff = 0.0;
    const bool lines = doc && detail >= 1;
    if (lines) sub_heading(doc, detail, "wirksame Breite");
    if (rec->conn_kind != 0) {
        // For a bolted connection the width is an input, usually the effective length found by
        // component 4, so column end and weld are not looked at.
        b_eff = rec->b_eff_t_given;
        if (lines) {
            if (detail >= 2) Doc_Printf(doc, "%swirksame Breite des Stützenstegs für Querzug", P);
            Doc_Printf(doc, " b╬\\eff,t╬r = %.1lf mm  (l╬\\eff╬r aus Gk 4)\n", b_eff);
        }
    } else {
        double s_used = 0.0;
        b_eff = welded_width(rec, &s_used);
        if (lines) {
            if (detail >= 2) Doc_Printf(doc, "%swirksame Breite des Stützenstegs für Querzug", P);
            Doc_Printf(doc, " b╬\\eff,t╬r");
            if (rec->end_dist < 0.1)
                Doc_Printf(doc, " = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", x, x, x);
            Doc_Printf(doc, " = %.1lf mm", b_eff);
            if (detail >= 2) Doc_Printf(doc, ",  s╬\\c╬r = %.1lf mm", s_used);
            if (rec->end_dist > 0.1) Doc_Printf(doc, " (Stützenende)");
            Doc_Printf(doc, "\n");
        }
    }
    if (lines) end_sub_heading(detail);
    rec->b_eff_t_wc = b_eff;
    // Written as a negated comparison so that a width that is not a number also ends the
    // calculation.
    if (!(b_eff >= 0.001)) return 1;

    const double t_w = web_thickness(rec, doc, detail);

    // Interaction with shear (table 6.3).
    double omega = 1.0;
    // Despite its name, by_beta is true when beta is outside 0 to 2 or not a number. The shear
    // interaction is then left out and omega stays 1, so a beta of 3 switches the reduction off.
    const bool by_beta = !(rec->beta > -0.001 && rec->beta < 2.001);
    if (!by_beta) {
        if (doc && detail >= 2) Doc_Printf(doc, "%s╬HSchubfläche\n", P);
        // The shear area includes the web plates, while A_vc in the record is the bare column's.
        // Adding them to A_vc beforehand would count them twice.
        const double A_v =
            Comp_Add_Web_Plate_Shear_Area(rec->A_vc, rec->n_web_plates, rec->web_plate.b, rec->web_plate.t,
                                          rec->t_wc, detail >= 2 ? doc : nullptr, detail);
        if (doc && detail >= 2) Doc_Printf(doc, "%s╬HInteraktion mit der Schubbeanspruchung\n", P);
        omega = Comp_Calc_Omega(b_eff, t_w, A_v, rec->beta, doc, detail);
        if (!(omega >= 0.001)) return 1;
    }
    // With omega = 0.9, a width of 204.8 mm, a 9 mm web, 235 N/mm² and gamma_M0 = 1 this gives
    // about 389800 N. The record keeps newtons, and only the report converts to kN.
    rec->F_t_wc_Rd = omega * b_eff * t_w * f_y / rec->gamma_M0;
    if (doc) {
        Doc_Printf(doc, "%s%sTragfähigkeit eines Stützenstegs mit Querzug\n", P, detail >= 2 ? "╬H" : "");
        Comp_Indent(0.3);
        if (detail >= 1 && by_beta)
            Doc_Printf(
                doc,
                "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht berücksichtigt, d.h. ð = "
                "1.\n",
                P);
        Doc_Printf(doc, "%sF╬\\t,wc,Rd╬r = ð %s (b╬\\eff,t╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r = %.1lf kN", P,
                   x, x, x, Unit_N_To_kN(rec->F_t_wc_Rd));
        if (detail >= 2) Doc_Printf(doc, ",  f╬\\y,wc╬r = %.1lf N/mm²", f_y);
        Doc_Printf(doc, "\n");
        Comp_Indent(-0.3);
    }
    return Comp_Apply_Closing_Rule(rec->F_t_wc_Rd, doc);
}

void Comp3_Clear_Result(Comp3_Rec *rec)
{
    if (!rec) return;
    rec->b_eff_t_wc = 0.0;
    rec->F_t_wc_Rd = 0.0;
}

void Comp3_Init(Comp3_Rec *rec)
{
    if (rec) Comp_Column_Init(rec);
}

void Comp3_Refresh(Comp3_Rec *rec)
{
    if (!rec) return;
    // With the annex factors switched on, a typed gamma_M0 is replaced at each refresh; it lasts
    // only while normed is 0.
    if (rec->normed) rec->gamma_M0 = Comp_Get_Annex_Factors().gamma[0];
    // The web plate has no independent material: it takes the column's, and its grade later
    // selects the gain for fillet welds in web_thickness.
    Matl_Copy(&rec->matl, &rec->web_plate.material);
}

void Comp3_Set_Defaults(Comp3_Rec *rec)
{
    if (!rec) return;
    // The common column defaults come first because the lines below set this component's own
    // values on top. The refresh at the end brings in the partial factor and the plate's material.
    Comp_Column_Set_Defaults(rec, Comp3_Init, Comp3_Complete);
    rec->conn_kind = 1;
    rec->b_eff_t_given = 100.0;
    rec->t_fb = 10.0;
    rec->a_b = 7.0;
    rec->beta = 1.0;
    Comp3_Refresh(rec);
}

namespace {

// The input pass of component 3: the column's corner s_c from the profile;
// a bolted connection needs its given b_eff,t, a welded one the beam flange,
// the column flange and s_c. Written so that a value that is not a number is
// missing.
const Comp_Column_Pass_Rec<Comp3_Rec> pass_row = {
    &Comp3_Rec::d_c,
    &Comp3_Rec::b_eff_t_wc,
    &Comp3_Rec::b_eff_c,
    "Stützensteg: ",
    true,
    true,
    [](Comp3_Rec *rec, const Xsect_Rec &p) { rec->s_c = p.rolled ? p.r : SQRT2 * p.a_o; },
    [](const Comp3_Rec &rec) {
        const bool column = rec.d_c >= 0.01 && rec.t_wc >= 0.01 && rec.A_vc >= 0.01;
        // Returns true when an input is missing. The connection kind decides which ones are
        // needed: a bolted joint does not ask for flange thicknesses or s_c, and a welded one does
        // not ask for the given width.
        if (rec.conn_kind != 0) return !(std::fabs(rec.b_eff_t_given) >= 0.01) || !column;
        return !column || !(rec.t_fb >= 0.01) || !(rec.t_fc >= 0.01) || !(rec.s_c >= 0.01);
    },
    nullptr,
    nullptr,
};

} // namespace

void Comp3_Complete(Comp3_Rec *rec) { Comp_Column_Complete(rec, pass_row); }

int Comp3_Validate(const Comp3_Rec *rec, FILE *doc, int report_all, int msg)
{
    // The shared check takes msg before report_all, the reverse of this function's own order. Both
    // are int, so a mix-up would compile without complaint.
    return Comp_Column_Check(rec, pass_row, doc, msg, report_all);
}

int Comp3_Check(Comp3_Rec *rec, FILE *doc, int report_all, int msg)
{
    // Validation leaves the record untouched; only the completing step writes to it. A caller that
    // needs the derived inputs must therefore use this function and not Comp3_Validate.
    return Comp_Check_Then_Complete(rec, Comp3_Validate, Comp3_Complete, doc, report_all, msg);
}

void Comp3_Copy(const Comp3_Rec *src, Comp3_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp3_Init, Comp3_Clear_Result);
}

// Writes inputs only, in exactly the order Comp3_Read expects. The constant 0 and 0.0 at two row
// ends hold places that the reader consumes and drops, so they cannot be left out without a new
// file version. The first failed write returns 1.
int Comp3_Write(FILE *file, const Comp3_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP3_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %lf %d %lf %d\n", rec->d_c, rec->t_wc, rec->A_vc, rec->gamma_M0,
                rec->beta, rec->b_eff_c, rec->n_web_plates, rec->a_s, 0) < 0)
        return 1;
    if (fprintf(file, " %d %lf %lf %lf %lf %lf\n", rec->conn_kind, rec->t_fb, rec->a_b, rec->t_fc, rec->s_c,
                rec->b_eff_t_given) < 0)
        return 1;
    if (Matl_Write(file, &rec->matl) || Plate_Write(file, &rec->web_plate)) return 1;
    if (fprintf(file, " %d", rec->normed) < 0 || fprintf(file, " %d\n", rec->from_profile) < 0) return 1;
    if (Xsect_Write(file, &rec->profile) || Plate_Write(file, &rec->stiffener)) return 1;
    if (fprintf(file, " %d %lf\n", rec->has_stiffeners, 0.0) < 0) return 1;
    return ferror(file) ? 1 : 0;
}

// Older files end earlier, and reading then stops with success: a version 3 file ends after
// normed, a version 4 file after the profile. Later fields keep what they held, so the caller
// should pass a record with defaults. Nothing is refreshed or completed here.
int Comp3_Read(FILE *file, Comp3_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP3_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    if (version <= 0) return 0;
    if (Util_Read_Fields(file, &rec->d_c, &rec->t_wc, &rec->A_vc, &rec->gamma_M0, &rec->beta, &rec->b_eff_c,
                         &rec->n_web_plates, &rec->a_s) != 8)
        return 1;
    // The last value of the row exists from version 2 on and is dropped.
    int dropped = 0;
    if (version >= 2 && Util_Read_Fields(file, &dropped) != 1) return 1;
    if (Util_Read_Fields(file, &rec->conn_kind, &rec->t_fb, &rec->a_b, &rec->t_fc, &rec->s_c,
                         &rec->b_eff_t_given) != 6)
        return 1;
    if (Matl_Read(file, &rec->matl) || Plate_Read(file, &rec->web_plate)) return 1;
    if (version < 3) return 0;
    if (Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version < 4) return 0;
    if (Util_Read_Fields(file, &rec->from_profile) != 1 || Xsect_Read(file, &rec->profile)) return 1;
    if (version < 5) return 0;
    double spare = 0.0;
    if (Plate_Read(file, &rec->stiffener) || Util_Read_Fields(file, &rec->has_stiffeners, &spare) != 2)
        return 1;
    return 0;
}

void Comp3_Report_Input(const Comp3_Rec *rec, FILE *doc, int extra_info, int with_sketch)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    const bool welded = rec->conn_kind == 0, plates = rec->n_web_plates > 0;
    Doc_Printf(doc, "%s╬H%s Verbindung\n", P, welded ? "geschweißte" : "geschraubte");
    Doc_Printf(doc, "%sStütze:\n", P);
    Comp_Indent(0.3);
    if (rec->from_profile) {
        // Printing works on a local copy of the profile, so the const record stays untouched.
        Xsect_Rec profile = rec->profile;
        Xsect_Print(&profile, doc, 1, extra_info, 1);
    } else {
        Doc_Printf(doc, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", P, rec->d_c);
        Doc_Printf(doc, "%sStegdicke t╬\\wc╬r = %.1lf mm\n", P, rec->t_wc);
        // Flange thickness and root size enter the effective width of a welded flange only. For a
        // bolted joint they are listed just when the sketch that shows them is printed too.
        if (welded || with_sketch) {
            Doc_Printf(doc, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n", P, rec->t_fc);
            Doc_Printf(doc, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n",
                       P, rec->s_c);
        }
        Matl_Print(&rec->matl, doc, 0, extra_info, "");
        Doc_Printf(doc, "%sSchubfläche %sA╬\\vc╬r = %.1lf mm²\n", P, plates ? "(ohne Verstärkung) " : "",
                   rec->A_vc);
    }
    if (!welded)
        Doc_Printf(
            doc,
            "%seffektive Stegbreite aus Querzug b╬\\eff,t╬r = %.1lf mm  (i.A. ▓l╬\\eff╬r aus Grundkomponente "
            "4)\n",
            P, rec->b_eff_t_given);
    if (plates && rec->b_eff_c > 0.1)
        Doc_Printf(doc, "%seffektive Stegbreite aus Querdruck b╬\\eff,c╬r = %.1lf mm\n", P, rec->b_eff_c);
    Comp_Indent(-0.3);
    if (welded || with_sketch) {
        Doc_Printf(doc, "%sTräger:\n", P);
        Comp_Indent(0.3);
        Doc_Printf(doc, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", P, rec->t_fb);
        Doc_Printf(doc, "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = %.1lf mm\n", P,
                   rec->a_b);
        Comp_Indent(-0.3);
    }
    Comp_Print_Web_Plates(doc, rec->n_web_plates, &rec->web_plate, rec->a_s, extra_info,
                          "Nahtdicke um das Stegblech herum");
    if (rec->has_stiffeners) Comp_Print_Stiffeners(doc, &rec->stiffener, 97, extra_info, nullptr, 0.0, 0.0);
    Doc_Printf(doc, "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds ╗ = %.2lf\n", P,
               rec->beta);
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, rec->gamma_M0);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

namespace {

double comp3_h_c(const Comp3_Rec *rec) { return rec->d_c + 2.0 * (rec->t_fc + rec->s_c); }

// Height of the zone drawn around the tension flange: the given width when bolted, 0.6 of the web
// depth when welded. Half of it must match `half` in Comp3_Draw_Sketch.
double comp3_D(const Comp3_Rec *rec) { return rec->conn_kind != 0 ? rec->b_eff_t_given : 0.6 * rec->d_c; }

double comp3_height(const Comp3_Rec *rec)
{
    const double h_c = comp3_h_c(rec), D = comp3_D(rec);
    double G = 0.0;
    if (rec->n_web_plates > 0) {
        const double G0 =
            rec->has_stiffeners ? h_c - rec->t_fb - 2.0 * rec->stiffener.t - 2.0 * rec->a_b : h_c + D / 2.0;
        // G0 is the web plate's drawn length, the same expression as L_p in Comp3_Draw_Sketch. The
        // extra 0.4 d_c leaves 0.2 d_c free at each end of the centred plate, so both places must
        // change together.
        G = 0.4 * rec->d_c + G0;
    }
    // For h_c = 270, t_fb = 10 and a bolted width of 100 the first term gives 360. With web plates
    // on a 200 mm web and no stiffeners G is 80 + 320 = 400 and governs.
    return std::max({h_c - rec->t_fb + D, h_c, G});
}

// Gathers the column data for the shared sketch helpers. The result points into the record for
// profile, web plate and stiffener, so it must not outlive it.
Comp_Column_Sketch comp3_column(const Comp3_Rec *rec)
{
    Comp_Column_Sketch c{};
    c.profile = rec->from_profile ? &rec->profile : nullptr;
    c.d = rec->d_c;
    c.t_w = rec->t_wc;
    c.t_f = rec->t_fc;
    c.s = rec->s_c;
    // A typed-in column has no flange width, so one is assumed for drawing: 1.3 web depths, or
    // just enough to enclose the stiffeners, for example 9 + 5 + 2 · 80 = 174 mm.
    c.b_1 = rec->has_stiffeners ? rec->t_wc + 5.0 + 2.0 * rec->stiffener.b : 1.3 * rec->d_c;
    c.web_plates = rec->n_web_plates;
    c.web_plate = &rec->web_plate;
    c.a_s = rec->a_s;
    c.stiffeners = rec->has_stiffeners;
    c.stiffener = &rec->stiffener;
    return c;
}

} // namespace

void Comp3_Get_Sketch_Extents(const Comp3_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    const double h_c = comp3_h_c(rec);
    const double E = rec->conn_kind != 0 ? h_c + 1.2 * rec->t_fc : h_c;
    if (w1) *w1 = rec->from_profile ? rec->profile.b_fo : comp3_column(rec).b_1;
    // Adds up weld leg, beam stub, column depth and, for bolted joints, the plate gap.
    // Comp3_Draw_Sketch places the same pieces from x0 - w2, which puts the beam's free end
    // exactly at x0.
    if (w2) *w2 = rec->a_b * std::sqrt(2.0) + 0.6 * rec->d_c + E;
    if (h) *h = comp3_height(rec);
}

void Comp3_Draw_Sketch(const Comp3_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view)
{
    if (!rec || (view != 1 && view != 2)) return;
    Comp_Sketch_Setup();
    const Comp_Column_Sketch c = comp3_column(rec);
    const double D_x = dim_dx * scale, D_y = dim_dy * scale;
    double w1 = 0.0, w2 = 0.0, H = 0.0;
    Comp3_Get_Sketch_Extents(rec, &w1, &w2, &H);
    // View 1 is the column's cross-section and is centred on x0. The side view below instead takes
    // x0 as its right-hand edge.
    if (view == 1) {
        Xsect_Rec s{};
        Comp_Sketch_Column_Section(c, doc, scale, x0, y0, D_y, &s);
        Form_Plot_Line(x0 - c.t_w / 2.0, y0 + c.t_f + c.d + c.s, x0 + c.t_w / 2.0, y0 + c.t_f + c.d + c.s, 1,
                       1);
        Form_Select_Plot_Pen(0);
        const double y_d = y0 + s.h + D_y;
        if (rec->has_stiffeners && rec->stiffener.b > 0.1)
            Comp_Sketch_Outstand_Dims(s, rec->stiffener.b, x0, y_d);
        else
            Comp_Sketch_Dimension(x0 + s.t_w / 2.0, y_d, x0 - s.t_w / 2.0, y_d, -2);
        Comp_Sketch_Column_Stack_Dims(c, x0 + w1 / 2.0 + D_x, y0, 2);
        Comp_Sketch_Section_Plate_Dims(c, s, x0, y0, x0 + w1 / 2.0);
        return;
    }
    const double d = rec->d_c, h_c = comp3_h_c(rec), t_fb = rec->t_fb, a_b = rec->a_b;
    const double X_r = x0 - w2 + h_c;
    const bool bolted = rec->conn_kind != 0;
    const double leg = a_b * std::sqrt(2.0), e_0 = bolted ? 1.2 * rec->t_fc : 0.0;
    const double half = bolted ? rec->b_eff_t_given / 2.0 : 0.3 * d;
    // The two beam flanges sit at equal distances from the lower and upper limits of the drawn
    // height, so the beam's depth in the sketch follows from H and is not to scale.
    const double Y_m = y0 + half, Y_top = y0 + H - half;
    const double t_st = rec->stiffener.t;
    const double L_p = rec->has_stiffeners ? h_c - t_fb - 2.0 * t_st - 2.0 * a_b : half + h_c;
    Comp_Sketch_Column_Side(c, X_r, y0, H);
    Comp_Sketch_Column_Side_Dims(c, X_r, y0 + H + D_y);
    Comp_Sketch_Doubler_Plate(c, scale, X_r, y0 + H / 2.0, L_p, y0 - D_y);
    if (rec->has_stiffeners) {
        const double l_st = rec->stiffener.l;
        const double L_st = Comp_Sketch_Stiffener_Length(l_st, 2.0 * c.s + d, 0.1);
        // With flange cleats the stiffeners move outwards by one cleat thickness, away from the
        // beam on both sides, so that they line up with the cleat legs.
        const double shift = rec->conn_kind == 2 ? t_fb : 0.0;
        const double Y_l = Y_m + t_st / 2.0 - shift;
        Comp_Sketch_Stiffener_Strip(X_r - c.t_f, L_st, Y_top + t_st / 2.0 + shift, t_st);
        Comp_Sketch_Stiffener_Strip(X_r - c.t_f, L_st, Y_l, t_st);
        if (l_st > 0.1 && l_st < d + c.s - 0.1)
            Comp_Sketch_Dimension(X_r - c.t_f, y0 - D_y, X_r - c.t_f - L_st, y0 - D_y, 2);
        Comp_Sketch_Dimension(X_r - h_c / 2.0, Y_l - t_st, X_r - h_c / 2.0, Y_l, -2);
    }
    // The beam with the welds of its tension flange.
    const double x_1 = X_r + e_0, x_2 = x_1 + 0.6 * d + leg;
    Comp_Sketch_Beam_Side(x_1, x_2, Y_m, Y_top, t_fb);
    Comp_Sketch_Flange_Weld_Triangles(x_1, Y_m - t_fb / 2.0, Y_m + t_fb / 2.0, leg);
    Sketch_Draw_Double_Fillet_Weld_Symbol(x_1 + leg / 2.0, Y_m + t_fb / 2.0 + leg / 2.0, a_b, 3, scale, -1, 1,
                                          0);
    Comp_Sketch_Dimension(x0 + D_x, Y_m - t_fb / 2.0, x0 + D_x, Y_m + t_fb / 2.0, -2);
    if (bolted) {
        const double b = rec->b_eff_t_given;
        // The given width is centred on the tension flange and dimensioned one step further out
        // than the flange thickness, so the two dimension lines do not overlap.
        Comp_Sketch_Dimension(x0 + 2.0 * D_x, Y_m - b / 2.0, x0 + 2.0 * D_x, Y_m + b / 2.0, -2);
    }
    // Only kind 1 gets an end plate, filling the gap e_0 and reaching two weld throats beyond each
    // flange. The other bolted kind keeps the gap open.
    if (rec->conn_kind == 1)
        Sketch_Draw_Rectangle(X_r, Y_m - t_fb / 2.0 - 2.0 * a_b, x_1, Y_top + t_fb / 2.0 + 2.0 * a_b,
                              sketch_style_tab[5].colour, sketch_style_tab[5].filling, 1, 0);
    // The arrows take 0.2 of the web depth but at least 0.6 times the scale, so they stay readable
    // on small columns.
    const double A = std::max(0.6 * scale, 0.2 * d);
    const double x_a = X_r - c.t_f - c.s - A, x_b = x_1 + t_fb + A;
    Comp_Sketch_Arrow_Pair(x_a, x_b, Y_m, A, scale, "Ft");
}
