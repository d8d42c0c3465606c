/*
 * Works out the shear resistance of a bolt group and, on request, the tension resistance of the
 * same bolts, and handles the defaults, check, storage, report and sketch of the record behind
 * them. Whether the bolt is a friction-grip bolt decides the path: bearing-type shear with
 * category D tension, or slip resistance with category E tension. Shear is calculated first, and
 * without a shear resistance the tension part is not reached. The check completes the bolt and
 * raises a bolt count below 1, so it belongs before the calculation.
 */
#include "stahl_ec3/komponenten/komp11.h"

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

namespace {

// Shear of the group, category A or C. Returns 0, or the code of the failed
// part: a bolt that carries nothing in shear is a failure too.
[[nodiscard]] int calc_shear(Comp11_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix;
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M2 = rec->gamma_M2;
    gamma.gamma_M3 = rec->gamma_M3;
    Bolt_Conn_Rec conn{};
    Bolt_Conn_Init(&conn);
    Bolt_Copy(&rec->bolt, &conn.bolt);
    conn.gamma = &gamma;
    conn.filler_t = rec->packing_thickness;
    // A thickness of 0.001 mm or less counts as no filler plate; the input report uses the same
    // limit.
    conn.filler = rec->packing_thickness > 0.001 ? 1 : 0;
    // The joint length lets the long-joint factor of EN 1993-1-8 3.8 reduce the shear resistance.
    conn.l_j = rec->joint_length;
    // The two option words have their own bit values, so the bit is translated and not copied.
    if (rec->shear_options & COMP11_THREAD_IN_SHEAR_PLANE) conn.options |= BOLT_CONN_THREAD_IN_SHEAR_PLANE;

    const int m = rec->shear_planes, n = rec->bolt_count;
    const bool slip = Comp_Bolt_Is_Friction_Grip(&rec->bolt) != 0;
    double per_bolt = 0.0;
    int code = 0;
    if (!slip) {
        if (doc && detail >= 2) Doc_Printf(doc, "%sSchraubenkategorie A:\n", P);
        conn.shear_category = BOLT_CAT_A;
        code = Bolt_Calc_Shear(&conn, doc, detail);
        // This value is for one shear plane; the number of planes is multiplied in further down.
        per_bolt = conn.f_v_rd;
    } else {
        conn.shear_category = BOLT_CAT_C;
        // The slip operation is told the number of friction surfaces itself, unlike the category A
        // branch, which leaves this field as initialised.
        conn.n_shear_planes = m;
        conn.slip_class = rec->friction_class;
        // The friction class with its slip factor, which the slip resistance's line takes.
        if (doc && detail >= 1)
            Doc_Printf(doc, "%sSchraubenkategorie C (Gleitflächenklasse %c, ã = %.2lf):\n", P,
                       Bolt_Conn_Get_Slip_Class_Letter(rec->friction_class),
                       Bolt_Conn_Get_Slip_Factor_Mu(rec->friction_class));
        code = Bolt_Calc_Slip(&conn, doc, detail);
        per_bolt = conn.f_s_rd;
        // Stored before the resistance is judged, so the preload remains in the record even if the
        // slip resistance turns out too small.
        rec->F_p_C = conn.f_p_c_used;
    }
    // Below 0.001 N the bolt carries nothing: the group has no resistance,
    // which is a failure even where the bolt operation reports none.
    if (!(per_bolt >= 0.001)) return code ? code : 1;

    // The slip resistance already holds all m friction surfaces.
    const int planes = slip ? 1 : m;
    // Category A with m = 2, n = 4 and 60 kN per plane gives 2 * 4 * 60 = 480 kN. Category C with
    // 100 kN per bolt over both surfaces gives 1 * 4 * 100 = 400 kN; multiplying by m again would
    // count the surfaces twice.
    rec->F_v_Rd = planes * n * per_bolt;
    if (doc) {
        if (detail <= 0) {
            Doc_Printf(doc, "%sF╬\\v,Rd╬r = %.2lf kN\n", P, Unit_N_To_kN(rec->F_v_Rd));
        } else if (n >= 2 || planes >= 2) {
            if (n >= 2)
                Doc_Printf(doc,
                           "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = %d%s", P,
                           n, "n", m, n, doc_mult_dot);
            else
                Doc_Printf(doc, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = ", P, m);
            if (planes > 1) Doc_Printf(doc, "%d%s", planes, doc_mult_dot);
            Doc_Printf(doc, "F╬\\v,Rd╬r = %.2lf kN\n", Unit_N_To_kN(rec->F_v_Rd));
        }
    }
    return Comp_Apply_Closing_Rule(rec->F_v_Rd, doc);
}

// Tension of the same bolts, category D or E.
[[nodiscard]] int calc_tension(Comp11_Rec *rec, FILE *doc, int detail)
{
    const char *P = doc_message_prefix;
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M2 = rec->gamma_M2;
    // A fresh connection keeps the filler, joint length and thread option of the shear part out of
    // the tension calculation.
    Bolt_Conn_Rec conn{};
    Bolt_Conn_Init(&conn);
    Bolt_Copy(&rec->bolt, &conn.bolt);
    conn.gamma = &gamma;
    const bool e = Comp_Bolt_Is_Friction_Grip(&rec->bolt) != 0;
    conn.tension_category = e ? BOLT_CAT_E : BOLT_CAT_D;
    if (doc && detail >= 2) Doc_Printf(doc, "%sSchraubenkategorie %s:\n", P, e ? "E" : "D");
    // On failure F_t_Rd keeps the 0 set by the clearing, and the lines below print that 0. Four
    // bolts of 90 kN each give 360 kN.
    if (Bolt_Calc_Tension(&conn, doc, detail) == 0) rec->F_t_Rd = rec->bolt_count * conn.f_t_rd;
    if (doc) {
        if (detail <= 0)
            Doc_Printf(doc, "%sF╬\\t,Rd╬r = %.2lf kN\n", P, Unit_N_To_kN(rec->F_t_Rd));
        else if (rec->bolt_count > 1)
            Doc_Printf(doc, "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.2lf kN\n",
                       P, rec->bolt_count, rec->bolt_count, doc_mult_dot, Unit_N_To_kN(rec->F_t_Rd));
    }
    return Comp_Apply_Closing_Rule(rec->F_t_Rd, doc);
}

} // namespace

int Comp11_Calc(Comp11_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    Comp11_Clear_Result(rec);
    const int shear = calc_shear(rec, doc, detail);
    // A bolt without shear resistance ends the calculation before the tension part.
    if (shear && !(rec->F_v_Rd >= 0.001)) return shear;
    const int tension = rec->with_tension ? calc_tension(rec, doc, detail) : 0;
    return shear || tension ? 1 : 0;
}

void Comp11_Clear_Result(Comp11_Rec *rec)
{
    if (!rec) return;
    rec->F_v_Rd = 0.0;
    rec->F_t_Rd = 0.0;
    // Only the slip branch writes the preload, so without this a bolt changed to a bearing type
    // would keep the value of an earlier run.
    rec->F_p_C = 0.0;
}

void Comp11_Init(Comp11_Rec *rec)
{
    if (!rec) return;
    *rec = Comp11_Rec{};
    rec->normed = 1;
    // Planes and bolts are factors of the resistance, so the 0 left by the reset would make it
    // vanish. For the other inputs 0 is a usable start: friction class A, no filler plate, no long
    // joint, no tension part.
    rec->shear_planes = 1;
    rec->bolt_count = 1;
    Bolt_Init(&rec->bolt);
}

void Comp11_Refresh(Comp11_Rec *rec)
{
    // Does nothing for user factors, so it can be called on any record without losing input.
    if (!rec || !rec->normed) return;
    const Comp_Annex_Factors f = Comp_Get_Annex_Factors();
    rec->gamma_M2 = f.gamma[2];
    rec->gamma_M3 = f.gamma[3];
}

void Comp11_Set_Defaults(Comp11_Rec *rec)
{
    if (!rec) return;
    Comp11_Init(rec);
    Bolt_Set_Defaults(&rec->bolt);
    Comp11_Refresh(rec);
}

// Changes the record as well as judging it: a count of 0 or less becomes 1 and the bolt is
// completed. The third parameter is ignored.
int Comp11_Check(Comp11_Rec *rec, FILE *doc, int, int msg)
{
    if (!rec) return 0;
    if (rec->bolt_count <= 0) rec->bolt_count = 1;
    int failed = Bolt_Check(&rec->bolt, doc, msg);
    Bolt_Complete(&rec->bolt);
    // The only option is the thread in the shear plane, which a fitted bolt cannot have.
    if (rec->shear_options != 0 && !(rec->shear_options & COMP11_THREAD_IN_SHEAR_PLANE)) failed = 1;
    if ((rec->shear_options & COMP11_THREAD_IN_SHEAR_PLANE) && rec->bolt.fitted) failed = 1;
    if (!rec->normed) {
        failed |= Matl_Check_Partial_Factor(rec->gamma_M2, "M2", doc, msg);
        // gamma_M3 matters only to the slip resistance, so a bearing-type bolt passes with
        // whatever value it holds.
        if (Comp_Bolt_Is_Friction_Grip(&rec->bolt))
            failed |= Matl_Check_Partial_Factor(rec->gamma_M3, "M3", doc, msg);
    }
    return failed ? 1 : 0;
}

void Comp11_Copy(const Comp11_Rec *src, Comp11_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp11_Init, Comp11_Clear_Result);
}

int Comp11_Write(FILE *file, const Comp11_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP11_DATA_VERSION) < 0) return 1;
    // The leading 0 is a placeholder that Comp11_Read reads and discards; dropping it would shift
    // the fields after it.
    if (fprintf(file, " %d %d %lf\n", 0, rec->shear_options, rec->gamma_M2) < 0) return 1;
    if (Bolt_Write(file, &rec->bolt)) return 1;
    if (fprintf(file, " %lf", rec->packing_thickness) < 0) return 1;
    if (fprintf(file, " %d", rec->normed) < 0) return 1;
    if (fprintf(file, " %d\n", rec->bolt_count) < 0) return 1;
    // These five fields joined the format in versions 5 to 8 and have to stay in this order, which
    // is the order Comp11_Read takes them in.
    if (fprintf(file, " %d %lf %d %d %lf\n", rec->friction_class, rec->gamma_M3, rec->with_tension,
                rec->shear_planes, rec->joint_length) < 0)
        return 1;
    return ferror(file) ? 1 : 0;
}

// Later fields are read only if the block's version has them; the rest keep their previous values,
// so the record should come from Comp11_Init. A version 6 block ends with with_tension, which
// leaves one shear plane and joint length 0 after such an init.
int Comp11_Read(FILE *file, Comp11_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP11_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    if (version <= 0) return 0;
    int reserved = 0;
    if (Util_Read_Fields(file, &reserved, &rec->shear_options, &rec->gamma_M2) != 3) return 1;
    if (Bolt_Read(file, &rec->bolt)) return 1;
    if (version == 1) {
        // The first version held the filler plate as a whole plate block.
        Plate_Rec filler{};
        Plate_Init(&filler);
        if (Plate_Read(file, &filler)) return 1;
        // Only the thickness survives; the rest of the old plate block is read just to move past
        // it.
        rec->packing_thickness = filler.t;
    } else if (Util_Read_Fields(file, &rec->packing_thickness) != 1) {
        return 1;
    }
    if (version >= 3 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 4 && Util_Read_Fields(file, &rec->bolt_count) != 1) return 1;
    if (version >= 5 && Util_Read_Fields(file, &rec->friction_class, &rec->gamma_M3) != 2) return 1;
    if (version >= 6 && Util_Read_Fields(file, &rec->with_tension) != 1) return 1;
    if (version >= 7 && Util_Read_Fields(file, &rec->shear_planes) != 1) return 1;
    if (version >= 8 && Util_Read_Fields(file, &rec->joint_length) != 1) return 1;
    return 0;
}

void Comp11_Report_Input(const Comp11_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Bolt_Print(&rec->bolt, (rec->shear_options & COMP11_THREAD_IN_SHEAR_PLANE) ? 1 : 0,
               rec->with_tension ? 1 : 2, doc, extra_info);
    Doc_Printf(doc, "%s%d-schnittige Verbindung", P, rec->shear_planes);
    if (rec->packing_thickness > 0.001)
        Doc_Printf(doc, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm", rec->packing_thickness);
    Doc_Printf(doc, "\n");
    if (rec->joint_length > 0.001)
        Doc_Printf(doc, "%sLanger Anschluss mit L╬\\j╬r = %.1lf mm\n", P, rec->joint_length);
    const bool slip = Comp_Bolt_Is_Friction_Grip(&rec->bolt) != 0;
    if (slip)
        Doc_Printf(doc, "%sGleiten:  Gleitflächenklasse %c (Reibungszahl ã = %.2lf)\n", P,
                   Bolt_Conn_Get_Slip_Class_Letter(rec->friction_class),
                   Bolt_Conn_Get_Slip_Factor_Mu(rec->friction_class));
    if (rec->bolt_count > 1) Doc_Printf(doc, "%sAnzahl Schrauben n╬\\s╬r = %d\n", P, rec->bolt_count);
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M2╬r = %.2lf", P, rec->gamma_M2);
    // gamma_M3 is shown only where the slip resistance uses it, the same condition under which the
    // check judges it.
    if (slip) Doc_Printf(doc, ",  └╬\\M3╬r = %.2lf", rec->gamma_M3);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

void Comp11_Get_Sketch_Extents(const Comp11_Rec *rec, double *w1, double *w2, double *h)
{
    if (rec) Comp_Bolt_Sketch_Extents(&rec->bolt, 2.15, w1, w2, h);
}

void Comp11_Draw_Sketch(const Comp11_Rec *rec, FILE *doc, double scale, double x0, double y0, double, double,
                        int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view != 1) return;
    const Bolt_Rec &b = rec->bolt;
    const double s = scale, d = b.d;
    // Height of the joint between the two plates: washer, head and one plate drawn d thick lie
    // between it and y0.
    const double y_c = y0 + b.washer_t + d + b.head_k;
    Bolt_Draw_Connection(doc, s, x0, y_c, &b, d, d, 0.0, 0.0,
                         rec->shear_options & COMP11_THREAD_IN_SHEAR_PLANE);
    // Arrow length with a lower limit of 0.6 * scale: d = 20 and scale = 10 give max(40, 6) = 40.
    const double T = std::max(2.0 * d, 0.6 * s);
    Comp_Sketch_Arrows_Begin();
    Plot_Draw_Arrow_Horizontal(x0 + T / 2.0, y_c - 0.2 * d, T, "Fv");
    // The negative length turns this arrow against the first one. The two lie 0.2 d on either side
    // of the joint, showing the plates pulled in opposite directions.
    Plot_Draw_Arrow_Horizontal(x0 - T / 2.0, y_c + 0.2 * d, -T, "Fv");
    Comp_Sketch_Arrows_End();
}
