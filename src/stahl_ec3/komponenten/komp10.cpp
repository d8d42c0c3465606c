/*
 * Works out what a group of equal bolts carries in tension and takes the record behind it through
 * defaults, input check, storage and report. The calculation gives copies of bolt and plate to the
 * bolted-connection operations, takes the smaller of the requested single-bolt values and
 * multiplies it by the number of bolts. The check also completes the record and raises a bolt
 * count below 1, so it belongs before the calculation, which uses the record as it stands. Partial
 * factors come from the national annex while normed is set; otherwise those in the record are used
 * unchanged.
 */
#include "stahl_ec3/komponenten/komp10.h"

#include <algorithm>

#include "mtools/moliarrow.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/boltsketch.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"

int Comp10_Calc(Comp10_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    Comp10_Clear_Result(rec);
    const char *P = doc_message_prefix;
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M2 = rec->gamma_M2;
    gamma.gamma_M7 = rec->gamma_M7;
    Bolt_Conn_Rec conn{};
    Bolt_Conn_Init(&conn);
    Bolt_Copy(&rec->bolt, &conn.bolt);
    // The record holds a single connected plate, so both sides of the connection receive the same
    // thickness and material.
    Plate_Copy(&rec->plate, &conn.plate1);
    Plate_Copy(&rec->plate, &conn.plate2);
    conn.options = rec->conn_option;
    // The connection only points at this local record, so gamma has to stay in scope until both
    // bolt operations have run.
    conn.gamma = &gamma;
    const bool e = Comp_Bolt_Is_Friction_Grip(&rec->bolt) != 0;
    conn.tension_category = e ? BOLT_CAT_E : BOLT_CAT_D;
    if (doc && detail >= 2) Doc_Printf(doc, "%sSchraubenkategorie %s:\n", P, e ? "E" : "D");

    // Both parts run; a failure of either leaves the group without resistance.
    bool failed = false;
    if (rec->tension && Bolt_Calc_Tension(&conn, doc, detail) != 0) failed = true;
    if (rec->punching && Bolt_Calc_Punching(&conn, doc, detail) != 0) failed = true;
    // The result was cleared on entry, so F_tp_Rd is still 0 on this path even if one of the two
    // parts succeeded.
    if (failed) return Comp_Apply_Closing_Rule(0.0, doc);

    const bool both = rec->tension && rec->punching;
    // With neither part requested this stays 0, and so does the group resistance.
    double per_bolt = 0.0;
    if (both)
        per_bolt = std::min(conn.f_t_rd, conn.b_p_rd);
    else if (rec->tension)
        per_bolt = conn.f_t_rd;
    else if (rec->punching)
        per_bolt = conn.b_p_rd;
    const int n = rec->bolt_count;
    // In newtons. With F_t,Rd = 141 kN, B_p,Rd = 120 kN and 4 bolts, both parts requested, the
    // group carries 4 * 120 = 480 kN; with tension alone it would be 564 kN.
    rec->F_tp_Rd = n * per_bolt;

    if (doc && (rec->tension || rec->punching)) {
        const double F = Unit_N_To_kN(rec->F_tp_Rd);
        // At detail 0 or below one result line is printed. Above that, a single bolt gets a line
        // only for the minimum of two values, because with one part the group value equals the
        // single-bolt value.
        if (detail <= 0) {
            if (both)
                Doc_Printf(doc, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN\n", P, F);
            else if (rec->tension)
                Doc_Printf(doc, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN\n", P, F);
            else
                Doc_Printf(doc, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN\n", P, F);
        } else if (n < 2) {
            if (both)
                Doc_Printf(
                    doc,
                    "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n",
                    P, F);
        } else if (both) {
            Doc_Printf(doc,
                       "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ▓F╬\\tp,Rd╬r = %d%smin(F╬\\t,Rd╬r, "
                       "B╬\\p,Rd╬r) = %.2lf kN\n",
                       P, n, n, doc_mult_dot, F);
        } else if (rec->tension) {
            Doc_Printf(doc, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                       P, n, n, doc_mult_dot, F);
        } else {
            Doc_Printf(
                doc, "%sDurchstanztragfähigkeit für %d Schrauben:  ▓B╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r = %.2lf kN\n",
                P, n, n, doc_mult_dot, F);
        }
    }
    return Comp_Apply_Closing_Rule(rec->F_tp_Rd, doc);
}

void Comp10_Clear_Result(Comp10_Rec *rec)
{
    if (rec) rec->F_tp_Rd = 0.0;
}

void Comp10_Init(Comp10_Rec *rec)
{
    if (!rec) return;
    *rec = Comp10_Rec{};
    rec->normed = 1;
    Bolt_Init(&rec->bolt);
    Plate_Init(&rec->plate);
    rec->bolt_count = 1;
    // Neither flag is stored in the data block and Comp10_Read leaves both alone, so a record
    // initialised here computes both parts after loading unless the caller switches one off.
    rec->tension = 1;
    rec->punching = 1;
}

void Comp10_Refresh(Comp10_Rec *rec)
{
    // Factors entered by the user stay untouched; the annex factors are indexed by their number,
    // gamma[2] being gamma_M2.
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M2 = f.gamma[2];
    rec->gamma_M7 = f.gamma[7];
}

void Comp10_Set_Defaults(Comp10_Rec *rec)
{
    if (!rec) return;
    // Init comes first because it resets the whole record; it also sets normed, which lets the
    // closing Comp10_Refresh fill in the factors.
    Comp10_Init(rec);
    Bolt_Set_Defaults(&rec->bolt);
    rec->plate.t = 20.0;
    Matl_Set_From_Grade(&rec->plate.material);
    Comp10_Refresh(rec);
}

// Changes the record as well as judging it. The third parameter is ignored: failures are gathered
// with |=, so a bad bolt does not keep the plate and the factors from being checked.
int Comp10_Check(Comp10_Rec *rec, FILE *doc, int, int msg)
{
    if (!rec) return 0;
    if (rec->bolt_count <= 0) rec->bolt_count = 1;
    int failed = Bolt_Check(&rec->bolt, doc, msg);
    Bolt_Complete(&rec->bolt);
    failed |=
        Plate_Check(&rec->plate, doc, msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Anschlussblech: ");
    Plate_Complete(&rec->plate);
    if (!rec->normed) {
        failed |= Matl_Check_Partial_Factor(rec->gamma_M2, "M2", doc, msg);
        // A gamma_M7 of 0 passes as not given; data blocks before version 5 do not contain it.
        if (rec->gamma_M7 != 0.0) failed |= Matl_Check_Partial_Factor(rec->gamma_M7, "M7", doc, msg);
    }
    return failed ? 1 : 0;
}

void Comp10_Copy(const Comp10_Rec *src, Comp10_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp10_Init, Comp10_Clear_Result);
}

// The order of the fields is the file format and has to match Comp10_Read. A new field goes at the
// end together with a higher COMP10_DATA_VERSION, so that older blocks stay readable.
int Comp10_Write(FILE *file, const Comp10_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP10_DATA_VERSION) < 0) return 1;
    if (fprintf(file, " %lf\n", rec->gamma_M2) < 0) return 1;
    if (Bolt_Write(file, &rec->bolt)) return 1;
    if (fprintf(file, " %d", rec->normed) < 0) return 1;
    if (fprintf(file, " %d\n", rec->bolt_count) < 0) return 1;
    if (Plate_Write(file, &rec->plate)) return 1;
    if (fprintf(file, " %lf\n", rec->gamma_M7) < 0) return 1;
    return ferror(file) ? 1 : 0;
}

// Fields that an older block lacks keep the value they had, so the record should be initialised
// beforehand. A version 3 block, for example, gives gamma_M2, bolt, normed and bolt_count, but
// neither plate nor gamma_M7. A failure midway leaves the fields read so far in place.
int Comp10_Read(FILE *file, Comp10_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP10_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // Version 0 or below counts as an empty block: success, with the record unchanged.
    if (version <= 0) return 0;
    if (Util_Read_Fields(file, &rec->gamma_M2) != 1) return 1;
    if (Bolt_Read(file, &rec->bolt)) return 1;
    if (version >= 2 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 3 && Util_Read_Fields(file, &rec->bolt_count) != 1) return 1;
    if (version >= 4 && Plate_Read(file, &rec->plate)) return 1;
    if (version >= 5 && Util_Read_Fields(file, &rec->gamma_M7) != 1) return 1;
    return 0;
}

void Comp10_Report_Input(const Comp10_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Comp_Report_Bolt_And_Plate(&rec->bolt, &rec->plate, doc, extra_info);
    if (rec->bolt_count > 1) Doc_Printf(doc, "%sAnzahl Schrauben n╬\\s╬r = %d\n", P, rec->bolt_count);
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf,  └╬\\M7╬r = %.2lf", P, rec->gamma_M2,
               rec->gamma_M7);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp10_Get_Sketch_Extents(const Comp10_Rec *rec, double *w1, double *w2, double *h)
{
    if (rec) Comp_Bolt_Sketch_Extents(&rec->bolt, 4.15, w1, w2, h);
}

void Comp10_Draw_Sketch(const Comp10_Rec *rec, FILE *doc, double scale, double x0, double y0, double, double,
                        int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view != 1) return;
    const Bolt_Rec &b = rec->bolt;
    const double s = scale, d = b.d;
    Bolt_Draw_Connection(doc, s, x0, y0 + 2.0 * d + b.head_k + b.washer_t, &b, d, d, 0.0, 0.0, 1);
    // The arrow length follows the bolt but does not fall below 0.6 * scale: d = 20 and scale = 10
    // give max(16, 6) = 16.
    const double E = std::max(0.8 * d, 0.6 * s);
    double top = 0.0; // the sketch's height
    // Only the height is needed, to place the upper arrow; the two widths are passed as null.
    Comp10_Get_Sketch_Extents(rec, nullptr, nullptr, &top);
    Comp_Sketch_Arrows_Begin();
    Plot_Draw_Arrow_Vertical(x0, y0 - 0.8 * s + d - E, -E, "Ft");
    Plot_Draw_Arrow_Vertical(x0, y0 + 0.5 * s + E - d + top, E, "Ft");
    Comp_Sketch_Arrows_End();
}
