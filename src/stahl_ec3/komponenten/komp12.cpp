/*
 * Sums the bearing resistance of a plate bolt by bolt and checks, stores, reports and draws the
 * record behind it. The inputs come from Comp12_Init, Comp12_Set_Defaults or Comp12_Read;
 * Comp12_Refresh then sets gamma_M2 while `normed` is on, and Comp12_Check raises the counts to at
 * least 1. Comp12_Calc does not run that check itself and changes nothing in the record but
 * F_b_Rd. Extents and both sketch views take their spacings and counts from sketch_pattern, so
 * sizes and drawing agree. Lengths are in mm and forces in N; kN appears only in printed text.
 */
#include "stahl_ec3/komponenten/komp12.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliarrow.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_text.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/boltsketch.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "ui/plotpens.h"

// All four conditions must hold. The pitch counts as well as the row count: one row with p1 = 60
// returns 0, because an entered pitch stands for neighbouring bolts along the force. A null record
// returns 0.
int Comp12_Single_Row_Rule(const Comp12_Rec *rec)
{
    return rec && rec->single_row_single_shear && rec->shear_planes == 1 && rec->p1 < 0.01 &&
                   rec->bolts_per_row_1 == 1
               ? 1
               : 0;
}

// Returns 1 for a null record or when the bearing of a bolt fails; a nonzero code of the closing
// rule takes precedence. With 2 rows of 3 bolts the first row has e1, the second has none, and
// bolts 1 and 3 of each row have e2, so up to four different values enter the sum.
int Comp12_Calc(Comp12_Rec *rec, FILE *doc, int detail)
{
    if (!rec) return 1;
    // The loop below adds to F_b_Rd, so a second call would pile its sum on the first without this
    // reset.
    Comp12_Clear_Result(rec);
    const char *P = doc_message_prefix;
    Matl_Gamma_Rec gamma{};
    Matl_Gamma_Init(&gamma);
    gamma.gamma_M2 = rec->gamma_M2;
    Bolt_Conn_Rec conn{};
    Bolt_Conn_Init(&conn);
    // The calculation works on a local connection filled with copies. Both sides get the same
    // plate, and only the value of the first, f_b_rd_1, is added up.
    Bolt_Copy(&rec->bolt, &conn.bolt);
    Plate_Copy(&rec->plate, &conn.plate1);
    Plate_Copy(&rec->plate, &conn.plate2);
    // The connection keeps a pointer to the local factors, so `gamma` must live as long as `conn`
    // is used.
    conn.gamma = &gamma;
    conn.filler_t = rec->packing_thickness;
    conn.filler = rec->packing_thickness > 0.001 ? 1 : 0;
    conn.n_shear_planes = rec->shear_planes;
    conn.p1 = rec->p1;
    conn.p2 = rec->p2;
    conn.slot_bearing_percent = rec->slot_bearing_percent;

    int rows = rec->bolts_per_row_1;
    if (Comp12_Single_Row_Rule(rec)) {
        conn.options |= BOLT_CONN_SINGLE_ROW;
        rows = 1;
    }
    const int per_row = rec->bolts_per_row_2;
    bool failed = false;
    for (int r = 1; r <= rows; r++) {
        // The end distance belongs to the first row only.
        conn.e1 = conn.e1_2 = r == 1 ? rec->e1 : 0.0;
        if (doc && detail >= 2 && rows > 1) Doc_Printf(doc, "%sSchraubenreihe %d:\n", P, r);
        // With one bolt per row, b is first and last at once, so that bolt gets e2.
        for (int b = 1; b <= per_row; b++) {
            // The edge distance belongs to the first and the last bolt of a row.
            conn.e2 = (b == 1 || b == per_row) ? rec->e2 : 0.0;
            if (doc && detail >= 1 && per_row > 1)
                Doc_Printf(doc, detail >= 2 ? "%sSchraube %d: \n" : "%sSchraube %d: ", P, b);
            // A failure ends this row only; the next row is still calculated. F_b_Rd then holds a
            // partial sum, which is why the return value must be looked at.
            if (Bolt_Calc_Bearing(&conn, doc, detail, 1) != 0) {
                failed = true;
                break;
            }
            rec->F_b_Rd += conn.f_b_rd_1;
        }
    }
    if (doc) {
        const int total = rows * per_row;
        // Detail 0 or less prints one result line, with the suffix if label_index is set. Higher
        // levels print a sum only for more than one bolt, since a single bolt has nothing to add
        // up.
        if (detail <= 0) {
            Doc_Printf(doc, "%s%sF╬\\b,Rd", P, total > 1 ? "▓" : "");
            if (rec->label_index > 0) Doc_Printf(doc, ",%d", rec->label_index);
            Doc_Printf(doc, "╬r = %.2lf kN\n", Unit_N_To_kN(rec->F_b_Rd));
        } else if (total > 1) {
            Doc_Printf(doc, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n", P,
                       rows, per_row, Unit_N_To_kN(rec->F_b_Rd));
        }
    }
    // The rule sees the sum even after a failed bolt, and its code is returned before the plain
    // failure code.
    const int closing = Comp_Apply_Closing_Rule(rec->F_b_Rd, doc);
    if (closing) return closing;
    return failed ? 1 : 0;
}

// Touches the result alone, so it can be called at any time without losing inputs; Comp12_Copy
// passes it on as a callback.
void Comp12_Clear_Result(Comp12_Rec *rec)
{
    if (rec) rec->F_b_Rd = 0.0;
}

// The whole record is zeroed first; done later, this would wipe what Bolt_Init and Plate_Init set.
// Distances stay 0, which the rest of the code reads as "not given".
void Comp12_Init(Comp12_Rec *rec)
{
    if (!rec) return;
    *rec = Comp12_Rec{};
    // gamma_M2 is still 0 here although the annex value is selected; Comp12_Refresh has to fill it
    // before a calculation.
    rec->normed = 1;
    Bolt_Init(&rec->bolt);
    Plate_Init(&rec->plate);
    rec->bolts_per_row_1 = 1;
    rec->bolts_per_row_2 = 2;
    rec->shear_planes = 1;
    rec->single_row_single_shear = 1;
}

// Overwrites gamma_M2 only while `normed` is set; a factor entered by the user survives.
void Comp12_Refresh(Comp12_Rec *rec)
{
    if (!rec || !rec->normed) return;
    rec->gamma_M2 = Comp_Get_Annex_Factors().gamma[2];
}

// Builds a complete 2 x 2 example: both pitches are given, so the pitch tests of Comp12_Check
// pass. The refresh comes last because Comp12_Init leaves the factor at 0.
void Comp12_Set_Defaults(Comp12_Rec *rec)
{
    if (!rec) return;
    Comp12_Init(rec);
    Bolt_Set_Defaults(&rec->bolt);
    rec->plate.t = 20.0;
    Matl_Set_From_Grade(&rec->plate.material);
    rec->bolts_per_row_1 = 2;
    rec->bolts_per_row_2 = 2;
    rec->e1 = 40.0;
    rec->e2 = 30.0;
    rec->p1 = 120.0;
    rec->p2 = 80.0;
    Comp12_Refresh(rec);
}

// Not a pure test: it raises counts below 1 to 1, completes bolt and plate, and may reset
// label_index. Returns 1 on failed input, but 0 for a null record.
int Comp12_Check(Comp12_Rec *rec, FILE *doc, int, int msg)
{
    if (!rec) return 0;
    if (rec->bolts_per_row_1 <= 0) rec->bolts_per_row_1 = 1;
    if (rec->bolts_per_row_2 <= 0) rec->bolts_per_row_2 = 1;
    int failed = Bolt_Check(&rec->bolt, doc, msg);
    Bolt_Complete(&rec->bolt);
    // Results are gathered with |= so that a bad bolt does not keep the plate from being checked
    // and completed.
    failed |=
        Plate_Check(&rec->plate, doc, msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, "Anschlussblech: ");
    Plate_Complete(&rec->plate);
    // Several rows or several bolts in a row need their pitch.
    if (rec->bolts_per_row_1 > 1 && !(rec->p1 >= 0.01)) failed = 1;
    // Written as a negated >= so that a NaN pitch fails too; `p2 < 0.01` would let it through. A
    // missing pitch sets the return value without printing a message here.
    if (rec->bolts_per_row_2 > 1 && !(rec->p2 >= 0.01)) failed = 1;
    // The factor is tested only when the user supplies it.
    if (!rec->normed) failed |= Matl_Check_Partial_Factor(rec->gamma_M2, "M2", doc, msg);
    // The suffix stays only for a single row of several bolts: 1 x 3 keeps it, 2 x 2 and 1 x 1
    // lose it.
    if (!(rec->bolts_per_row_1 == 1 && rec->bolts_per_row_2 > 1)) rec->label_index = 0;
    return failed ? 1 : 0;
}

void Comp12_Copy(const Comp12_Rec *src, Comp12_Rec *dst)
{
    Comp_Copy_Inputs(src, dst, Comp12_Init, Comp12_Clear_Result);
}

// The field order must match Comp12_Read at the current version; a new field needs a higher
// COMP12_DATA_VERSION and its own branch there. label_index, slot_bearing_percent and F_b_Rd are
// not stored.
int Comp12_Write(FILE *file, const Comp12_Rec *rec)
{
    if (!file || !rec) return 1;
    if (fprintf(file, " %d\n", (int)COMP12_DATA_VERSION) < 0) return 1;
    // The leading 0 fills the reserved field, which Comp12_Read reads and drops.
    if (fprintf(file, " %d %lf\n", 0, rec->gamma_M2) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf %lf\n", rec->e1, rec->e2, rec->p1, rec->p2) < 0) return 1;
    if (Bolt_Write(file, &rec->bolt) || Plate_Write(file, &rec->plate)) return 1;
    if (fprintf(file, " %d", rec->normed) < 0) return 1;
    if (fprintf(file, " %d", rec->bolts_per_row_2) < 0) return 1;
    if (fprintf(file, " %d %lf\n", rec->single_row_single_shear, rec->packing_thickness) < 0) return 1;
    if (fprintf(file, " %d %d\n", rec->shear_planes, rec->bolts_per_row_1) < 0) return 1;
    return ferror(file) ? 1 : 0;
}

namespace {

// Blocks older than version 6 knew no row count: a pitch along the force
// meant two rows.
void derive_row_count(Comp12_Rec *rec)
{
    // p1 must already hold its value here. The message appears only when two rows are assumed,
    // since the load may then no longer fit the bolt count.
    if (rec->p1 > 0.01) {
        rec->bolts_per_row_1 = 2;
        PrintMessage("Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung "
                     "festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung.");
    } else {
        rec->bolts_per_row_1 = 1;
    }
}

} // namespace

// Expects an initialised record: fields that an older block lacks keep the value they had. A
// version 4 block, for example, leaves packing_thickness and shear_planes untouched. After a
// return of 1 the record may be partly filled.
int Comp12_Read(FILE *file, Comp12_Rec *rec)
{
    if (!file || !rec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP12_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // Such a block has no fields after its version number, so the row count follows from the p1
    // already in the record.
    if (version <= 0) {
        derive_row_count(rec);
        return 0;
    }
    int reserved = 0;
    if (Util_Read_Fields(file, &reserved, &rec->gamma_M2) != 2) return 1;
    if (Util_Read_Fields(file, &rec->e1, &rec->e2, &rec->p1, &rec->p2) != 4) return 1;
    if (Bolt_Read(file, &rec->bolt) || Plate_Read(file, &rec->plate)) return 1;
    if (version == 1) {
        // The former filler plate block is read and dropped.
        Plate_Rec filler{};
        Plate_Init(&filler);
        if (Plate_Read(file, &filler)) return 1;
    }
    if (version >= 3 && Util_Read_Fields(file, &rec->normed) != 1) return 1;
    if (version >= 4 && Util_Read_Fields(file, &rec->bolts_per_row_2) != 1) return 1;
    if (version >= 5) {
        if (Util_Read_Fields(file, &rec->single_row_single_shear, &rec->packing_thickness) != 2) return 1;
        // The flag stored by version 5 is read to keep the position in the file, then replaced by
        // 1.
        if (version == 5) rec->single_row_single_shear = 1;
    }
    if (version >= 6) {
        if (Util_Read_Fields(file, &rec->shear_planes, &rec->bolts_per_row_1) != 2) return 1;
    } else {
        derive_row_count(rec);
    }
    return 0;
}

void Comp12_Report_Input(const Comp12_Rec *rec, FILE *doc, int extra_info)
{
    if (!rec || !doc) return;
    const char *P = doc_message_prefix;
    Comp_Report_Bolt_And_Plate(&rec->bolt, &rec->plate, doc, extra_info);
    Doc_Printf(doc, "%s%d-schnittige Verbindung", P, rec->shear_planes);
    if (rec->packing_thickness != 0.0) {
        Doc_Printf(doc, " mit Futterblech, Blechdicke");
        Doc_Printf(doc, " t╬\\p╬r = %.1lf mm", rec->packing_thickness);
    }
    Doc_Printf(doc, "\n");
    // Distances up to 0.001 mm count as not given. If both are missing, the whole paragraph is
    // dropped, including the row count.
    if (rec->e1 > 0.001 || rec->p1 > 0.001) {
        Doc_Printf(doc, "%sLochleibung in Kraftrichtung", P);
        Doc_Printf(doc, ":\n");
        // The indent is changed relative to its current value and taken back by the same 0.3
        // below, so an indent set by the caller survives.
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        if (rec->bolts_per_row_1 > 1)
            Doc_Printf(doc, "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n", P, rec->bolts_per_row_1);
        Doc_Printf(doc, "%s", P);
        if (rec->e1 > 0.001) Doc_Printf(doc, "Randabstand e╬\\1╬r = %.1lf mm", rec->e1);
        if (rec->e1 > 0.001 && rec->p1 > 0.001) Doc_Printf(doc, ",  ");
        if (rec->p1 > 0.001) Doc_Printf(doc, "Lochabstand p╬\\1╬r = %.1lf mm", rec->p1);
        Doc_Printf(doc, "\n");
        if (Comp12_Single_Row_Rule(rec))
            Doc_Printf(doc, "%seinschnittige Verbindung mit einer Schraubenreihe\n", P);
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    }
    if (rec->e2 > 0.001 || rec->p2 > 0.001) {
        Doc_Printf(doc, "%sLochleibung quer zur Kraftrichtung", P);
        Doc_Printf(doc, ":\n");
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        if (rec->bolts_per_row_2 > 1)
            Doc_Printf(doc, "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n", P, rec->bolts_per_row_2);
        Doc_Printf(doc, "%s", P);
        if (rec->e2 > 0.001) Doc_Printf(doc, "Randabstand e╬\\2╬r = %.1lf mm", rec->e2);
        if (rec->e2 > 0.001 && rec->p2 > 0.001) Doc_Printf(doc, ",  ");
        if (rec->p2 > 0.001) Doc_Printf(doc, "Lochabstand p╬\\2╬r = %.1lf mm", rec->p2);
        Doc_Printf(doc, "\n");
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    }
    Doc_Printf(doc, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf", P, rec->gamma_M2);
    Comp_Print_Normed(doc, rec->normed);
}

// ---------------------------------------------------------------------------
// Report sketch

namespace {

// The substitutes of missing distances and the bolt counts a sketch shows.
struct Pattern {
    double p1, e2, p2; // p1*, e2*, p2*
    // Counts to draw, which can exceed those of the record: a pitch given for a single bolt shows
    // a second one.
    int n1, n2;        // N_1, N_2
};

// With d = 20 and no distances given, p1 becomes 100, and e2 and p2 become 60 each. A count of 1
// with p2 = 80 gives n2 = 2, the second bolt standing for the neighbour the pitch implies.
Pattern sketch_pattern(const Comp12_Rec *rec)
{
    const double d = rec->bolt.d;
    Pattern p{};
    p.p1 = rec->p1 > 0.1 ? rec->p1 : 5.0 * d;
    p.e2 = rec->e2 > 0.1 ? rec->e2 : 3.0 * d;
    p.p2 = rec->p2 > 0.1 ? rec->p2 : 3.0 * d;
    p.n1 = rec->bolts_per_row_1 >= 2 ? rec->bolts_per_row_1 : (rec->p1 > 0.1 ? 2 : 1);
    p.n2 = rec->bolts_per_row_2 >= 2 ? rec->bolts_per_row_2 : (rec->p2 > 0.1 ? 2 : 1);
    return p;
}

} // namespace

// Sizes are true mm without dimension lines. Each output pointer may be null; a null record leaves
// the outputs untouched.
void Comp12_Get_Sketch_Extents(const Comp12_Rec *rec, double *w1, double *w2, double *h)
{
    if (!rec) return;
    const Bolt_Rec &b = rec->bolt;
    const double d = b.d, t = rec->plate.t;
    const Pattern p = sketch_pattern(rec);
    double L;
    // The three cases all equal n1 * p1 of the pattern, which leaves half a pitch free beyond the
    // outer bolts. Two rows at 120 with e1 = 40 give 2 * 120 + 40 = 280.
    if (rec->bolts_per_row_1 >= 2)
        L = rec->bolts_per_row_1 * p.p1;
    else if (rec->p1 > 0.1)
        L = 2.0 * rec->p1;
    else
        L = 5.0 * d;
    L += rec->e1;
    // H1 is the stack of the section view: plates, filler, head, nut and washers. H2 below is the
    // plate width in plan, and the larger one serves both views so that their dimension lines sit
    // at equal height.
    const double H1 = (rec->shear_planes > 1 ? t / 2.0 : 0.0) + 0.5 * b.head_k + t / 2.0 + b.nut_m +
                      b.head_k + rec->packing_thickness + t + 0.15 * d + 2.0 * b.washer_t;
    double P = 0.0;
    if (rec->bolts_per_row_2 >= 2)
        P = (rec->bolts_per_row_2 - 1) * p.p2;
    else if (rec->p2 > 0.1)
        P = rec->p2;
    const double H2 = P + 2.0 * p.e2;
    if (w1) *w1 = L;
    if (w2) *w2 = L;
    if (h) *h = std::max(H1, H2);
}

namespace {

// View 1: section through the plates along the force.
void draw_section(const Comp12_Rec *rec, FILE *doc, double s, double x0, double y0, double dx, double dy)
{
    const Bolt_Rec &b = rec->bolt;
    const double t = rec->plate.t, t_p = rec->packing_thickness, e1 = rec->e1;
    const Pattern p = sketch_pattern(rec);
    double w1 = 0.0, h = 0.0;
    Comp12_Get_Sketch_Extents(rec, &w1, nullptr, &h);
    const double left = x0 - w1 / 2.0, right = x0 + w1 / 2.0;
    const bool two_planes = rec->shear_planes >= 2;
    // Levels from the head side up: y_b is the start of the plates, y_1 and y_2 bound the plate in
    // bearing, and y_3 is the top of the stack. Two planes with t = 20 and no filler give y_1 =
    // y_b + 10, y_2 = y_b + 30 and y_3 = y_b + 40.
    const double y_b = y0 + b.head_k + b.washer_t;
    const double y_1 = two_planes ? y_b + t / 2.0 : y_b;
    const double y_2 = y_1 + t;
    const double y_3 = y_2 + t_p + t / 2.0;
    const double x_1 = left + e1 + p.p1 / 2.0;
    // Half the gap the strips leave at a hole, wider than the shank by the clearance on either
    // side.
    const double half = b.d / 2.0 + Bolt_Get_Clearance(&b);
    const int holes = p.n1;

    // Strips of a plate between the holes, from x_from to x_to.
    auto strips = [&](double x_from, double x_to, double ya, double yb, int style, bool top_edge) {
        double x = x_from;
        // n holes leave n + 1 strips; the last one runs to x_to instead of to a hole.
        for (int i = 0; i <= holes; i++) {
            const double x_end = i < holes ? x_1 + i * p.p1 - half : x_to;
            // A hole reaching past the plate end would give a strip of negative width; it is
            // skipped, yet the hole edges are still drawn.
            if (x_end > x) {
                Comp_Sketch_Style_Rect(x, ya, x_end, yb,
                                       i == 0 || i == holes ? style : (style == 7 ? 2 : style));
                Comp_Sketch_Edge(x, ya, x_end, ya);
                if (top_edge) Comp_Sketch_Edge(x, yb, x_end, yb);
            }
            if (i < holes) {
                Comp_Sketch_Edge(x_end, ya, x_end, yb);
                Comp_Sketch_Edge(x_end + 2.0 * half, ya, x_end + 2.0 * half, yb);
                x = x_end + 2.0 * half;
            }
        }
    };

    // The connected plate.
    const double plate_start = e1 > 0.1 ? x_1 - e1 : left;
    // Filled up to y_3, the top of the stack. The filler and the outer plate are painted over the
    // part above y_2 afterwards, so this call must come first.
    strips(plate_start, right, y_1, y_3, 7, false);
    if (e1 > 0.1) Comp_Sketch_Edge(plate_start, y_1, plate_start, y_3);
    // The outer plates of the shear planes and the filler of the first one.
    for (int i = 0; i < rec->shear_planes; i++) {
        if (i == 0) {
            strips(left, right, y_2 + t_p, y_2 + t_p + t / 2.0, 1, true);
            if (t_p > 0.1) strips(plate_start, right, y_2, y_2 + t_p, 0, true);
        } else {
            strips(left, right, y_b, y_1, 1, true);
        }
    }
    // The bolts.
    const double t_bolt_1 = two_planes ? t + t / 2.0 : t;
    // The first bolt is drawn outside the loop so that it keeps its labels in any case.
    Bolt_Draw_Connection(doc, s, x_1, y_2, &b, t_bolt_1, t / 2.0, t_p, 0.0, 8);
    if (holes > 1 && rec->p1 > 0.1) {
        // A second bolt that only the pitch implies gets no labels. The switch outlasts the call,
        // so it is turned on again right after the loop.
        const bool derived = rec->bolts_per_row_1 < 2;
        if (derived) Bolt_Set_Sketch_Labels(0);
        for (int i = 1; i < holes; i++)
            Bolt_Draw_Connection(doc, s, x_1 + i * p.p1, y_2, &b, t_bolt_1, t / 2.0, t_p, 0.0, 8);
        if (derived) Bolt_Set_Sketch_Labels(1);
    }
    // Dimensions.
    const double y_d = y0 + h + dy * s;
    if (e1 > 0.1) Comp_Sketch_Dimension(x_1, y_d, x_1 - e1, y_d, 2);
    if (holes > 1 && rec->p1 > 0.1)
        for (int i = 1; i < holes; i++)
            Comp_Sketch_Dimension(x_1 + (i - 1) * p.p1, y_d, x_1 + i * p.p1, y_d, 0);
    const double x_d = right + dx * s;
    Comp_Sketch_Dimension(x_d, y_1, x_d, y_2, -2);
    if (t_p > 0.1) Comp_Sketch_Dimension(x_d, y_2, x_d, y_2 + t_p, 2);
}

// View 2: the plate seen from above.
void draw_plan(const Comp12_Rec *rec, double s, double x0, double y0, double dx, double dy)
{
    const Bolt_Rec &b = rec->bolt;
    const double e1 = rec->e1;
    const Pattern p = sketch_pattern(rec);
    double w2 = 0.0, h = 0.0;
    Comp12_Get_Sketch_Extents(rec, nullptr, &w2, &h);
    // x0 is the right edge of this view, whereas draw_section takes it as the centre.
    const double left = x0 - w2;
    const double y_t = y0 + 2.0 * p.e2 + (p.n2 - 1) * p.p2;
    // The last column sits half a pitch from the right edge. With x0 = 280, p1 = 120 and two
    // columns, c_1 = 280 - 60 - 120 = 100, the same distance from the left edge as in the section.
    const double c_1 = x0 - p.p1 / 2.0 - (p.n1 - 1) * p.p1;
    // With an end distance the plate stops at `end`, and the outer plate shows to the left of it
    // in the style it has in the section. Without one, a single plate fills the view.
    if (e1 > 0.1) {
        const double end = c_1 - e1;
        Comp_Sketch_Style_Rect(left, y0, end, y_t, 1);
        Comp_Sketch_Edge(left, y0, end, y0);
        Comp_Sketch_Edge(left, y_t, end, y_t);
        Comp_Sketch_Style_Rect(end, y0, x0, y_t, 2);
        Comp_Sketch_Edge(end, y0, x0, y0);
        Comp_Sketch_Edge(end, y_t, x0, y_t);
        Comp_Sketch_Edge(end, y0, end, y_t);
    } else {
        Comp_Sketch_Style_Rect(left, y0, x0, y_t, 7);
        Comp_Sketch_Edge(left, y0, x0, y0);
        Comp_Sketch_Edge(left, y_t, x0, y_t);
    }
    const bool countersunk = b.countersunk && b.t_ks > 0.1;
    const double washer = b.washer_count == 2 ? std::round(b.washer_d / 2.0) : 0.0;
    for (int j = 0; j < p.n2; j++) {
        const double y = y0 + p.e2 + j * p.p2;
        for (int i = 0; i < p.n1; i++) {
            const double x = c_1 + i * p.p1;
            // Bolts beyond the record's count, drawn only because p2 is given, get a different
            // line value.
            const int line = j < rec->bolts_per_row_2 ? 2 : 1;
            if (countersunk)
                Sketch_Draw_Bolt_Plan_View(x, y, 0.0, b.d / 2.0, b.head_s / 2.0, sketch_style_tab[4].colour,
                                           sketch_style_tab[4].filling, sketch_style_tab[5].colour, line);
            else
                Sketch_Draw_Bolt_Plan_View(x, y, b.d / 2.0, b.head_e / 2.0, washer, 8, 59, 10, line);
        }
    }
    const double y_d = y0 + h + dy * s;
    if (e1 > 0.1) Comp_Sketch_Dimension(c_1, y_d, c_1 - e1, y_d, 2);
    if (p.n1 > 1 && rec->p1 > 0.1)
        for (int i = 1; i < p.n1; i++)
            Comp_Sketch_Dimension(c_1 + (i - 1) * p.p1, y_d, c_1 + i * p.p1, y_d, 0);
    const double x_d = x0 + dx * s;
    if (rec->e2 > 0.1) Comp_Sketch_Dimension(x_d, y0, x_d, y0 + p.e2, -2);
    if (rec->p2 > 0.1 && p.n2 > 1)
        for (int j = 1; j < p.n2; j++)
            Comp_Sketch_Dimension(x_d, y0 + p.e2 + (j - 1) * p.p2, x_d, y0 + p.e2 + j * p.p2, 0);
    if (rec->e2 > 0.1) Comp_Sketch_Dimension(x_d, y_t - p.e2, x_d, y_t, 2);

    // Taken from the record, not from the drawn pattern, so implied bolts carry no share: 2 x 2
    // bolts label each arrow Fb/4, and the arrows stand only at counted bolts.
    const int total = rec->bolts_per_row_1 * rec->bolts_per_row_2;
    // The lower bound grows with the scale factor and keeps the arrows readable for small bolts.
    const double r = std::max(2.0 * b.d, 0.6 * s);
    Comp_Sketch_Arrows_Begin();
    for (int j = 0; j < rec->bolts_per_row_2; j++) {
        const double y = y0 + p.e2 + j * p.p2;
        Plot_Draw_Arrow_Horizontal(c_1 - r, y, -r, "");
        if (total < 2)
            Plot_Printf(c_1 - 1.5 * r, y, 4, 1, "Fb");
        else
            Plot_Printf(c_1 - 1.5 * r, y, 4, 1, "Fb/%d", total);
    }
    Comp_Sketch_Arrows_End();
}

} // namespace

// Setup must precede either view. x0 is the centre for view 1 and the right edge for view 2;
// another view number draws nothing more.
void Comp12_Draw_Sketch(const Comp12_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view)
{
    if (!rec) return;
    Comp_Sketch_Setup();
    if (view == 1) draw_section(rec, doc, scale, x0, y0, dim_dx, dim_dy);
    if (view == 2) draw_plan(rec, scale, x0, y0, dim_dx, dim_dy);
}
