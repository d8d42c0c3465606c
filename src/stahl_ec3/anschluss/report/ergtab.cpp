// Result tables of the moment-joint report.
#include "stahl_ec3/anschluss/report/ergtab.h"

#include <cmath>
#include <cstring>
#include <string>

#include "mtools/oliframe.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/model/geometrie.h"

namespace {

// Prints the utilisation, stiffness and equilibrium results of a joint as fixed-width text tables
// with a legend. A side table first scans the load cases for the columns that hold a value, then
// writes head, unit line, rows and legend from the same flags, so that the cells stay under their
// headers. The final table works in the same two steps, but joins both sides in one row and adds
// the residuals of the force equilibrium, calculated anew for each load case. The joint is only
// read.
constexpr double RAD_TO_DEG = 57.29577951308232;

// Table layout flags around a table and after it.
constexpr unsigned FLAGS_TABLE = 0x280, FLAGS_TEXT = 0x380;

// Ends the table body and opens the paragraph of its legend.
void Close_Table_Open_Legend(FILE *stream)
{
    // Ends the body that was started with #SHOWTABLE, so no more rows may be written after this
    // call.
    std::fputs("#END_OF_TEXT\n", stream);
    OLI_setYPositionCM(stream, 1, -0.5);
    OLI_setFlags(stream, FLAGS_TEXT);
    Doc_Set_Para_Format(3);
    Doc_Printf(stream, "%s", doc_message_prefix);
}

// A utilisation that is shown: above the zero tolerance, or a failed value
// (the negative marker or no number), which must never vanish from a table.
bool Shown(double u) { return u > 0.001 || Nachweis_U_Failed(u); }

// S_j,ini, S_j and phi_j of a side block.
void Print_Stiffness_Cells(FILE *stream, const Joint_Case_Side_Result_Rec &b)
{
    // Written as a negation so that a stiffness that is not a number also takes this branch. The
    // dashes fill three cells of eight characters, which keeps later columns in place.
    if (!(b.s_j_ini >= 0.1)) {
        std::fputs("    ---     ---     --- ", stream);
        return;
    }
    for (double s : {b.s_j_ini, b.s_j}) {
        // From 1e20 on a stiffness is shown as a sign in a cell of the same eight characters,
        // because its digits would overrun %7.1lf.
        if (s >= 1e20)
            std::fputs("   ý    ", stream);
        else
            std::fprintf(stream, "%7.1lf ", Unit_Nmm_To_MNm(s));
    }
    // The rotation is held in radians and shown in degrees: 0.01 becomes 0.573. Values up to 1e-8,
    // negative ones included, are shown as a plain 0.
    if (b.phi_j <= 1e-8)
        std::fputs("   0    ", stream);
    else
        std::fprintf(stream, "%7.3lf ", b.phi_j * RAD_TO_DEG);
}

// The maximum that the tables mark: the governing of the values, nothing
// (-1) after a failed calculation or when a case failed.
template <class F>
double Marked_Maximum(const Joint_Rec &j, F value)
{
    if (j.calc_failed) return -1.0;
    // The fold starts at 0, so a joint without load cases gives 0. The failure test comes after
    // the last case, on the folded value.
    double m = 0.0;
    for (int i = 0; i < j.loads.count; i++) m = Nachweis_Max_Case(m, value(j.results[i]));
    return Nachweis_U_Failed(m) ? -1.0 : m;
}

// ---------------------------------------------------------------------------
// Utilisations per side

struct Column_Rec {
    // Without the ╬ codes each header is eight characters wide, like the cells and the dashes of
    // the unit line; another width would shift the headers after it.
    const char *header;
    const char *legend;
    // A pointer to member, so that one loop can read the same check from whichever side result it
    // is applied to.
    double Joint_Case_Side_Result_Rec::*field;
};

// Upper index bounds of the column groups: 0 to 2 are the stress utilisations of the sections, 3
// to 13 the further checks before the U column, 14 and 15 the separation-layer columns after it.
enum { COL_SECTIONS = 3, COL_COMPONENTS = 14, COL_ALL = 16 };

// The order is part of the table logic. The group bounds, COL_BENDING, index 0 and index 2 are
// used as fixed positions further down, so a new column has to go into its group and the constants
// must move with it.
const Column_Rec COLUMNS[COL_ALL] = {
    {"  U╬\\╠,b╬r  ", "U╬\\╠,b╬r: Spannungsausnutzung am Träger", &Joint_Case_Side_Result_Rec::u_sect_beam},
    {"  U╬\\╠,c╬r  ", "U╬\\╠,c╬r: Spannungsausnutzung an der Stütze",
     &Joint_Case_Side_Result_Rec::u_sect_column},
    {"  U╬\\╠,v╬r  ", "U╬\\╠,v╬r: Spannungsausnutzung am Träger (Voutenanschnitt)",
     &Joint_Case_Side_Result_Rec::u_sect_haunch},
    {"  U╬\\m╬r    ", "U╬\\m╬r: Ausnutzung aus Biegung", &Joint_Case_Side_Result_Rec::u_bending},
    {"  U╬\\v╬r    ", "U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung",
     &Joint_Case_Side_Result_Rec::u_shear_bolts},
    {"  U╬\\v2╬r   ", "U╬\\v2╬r: Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)",
     &Joint_Case_Side_Result_Rec::u_shear_flange},
    {"  U╬\\wp╬r   ", "U╬\\wp╬r: Ausnutzung aus Schub im Stützensteg",
     &Joint_Case_Side_Result_Rec::u_shear_column_web},
    {"  U╬\\pl╬r   ", "U╬\\pl╬r: Ausnutzung aus Schub (plastisch)",
     &Joint_Case_Side_Result_Rec::u_shear_beam_web},
    {"  U╬\\ep╬r   ", "U╬\\ep╬r: Ausnutzung aus Schub im Stirnblech",
     &Joint_Case_Side_Result_Rec::u_shear_end_plate},
    {"  U╬\\sb╬r   ", "U╬\\sb╬r: Ausnutzung aus Schweißnaht", &Joint_Case_Side_Result_Rec::u_welds},
    {"  U╬\\ss╬r   ", "U╬\\ss╬r: Ausnutzung aus Steifen/Rippen", &Joint_Case_Side_Result_Rec::u_stiffeners},
    {"  U╬\\Gk╬r   ", "U╬\\Gk╬r: Ausnutzung aus Teilschnittgrößen",
     &Joint_Case_Side_Result_Rec::u_partial_forces},
    {"  U╬\\sc╬r   ", "U╬\\sc╬r: Ausnutzung aus Beulen", &Joint_Case_Side_Result_Rec::u_buckling},
    {"  U╬\\sw╬r   ", "U╬\\sw╬r: Ausnutzung aus Schubfeld", &Joint_Case_Side_Result_Rec::u_shear_panel},
    {"  U╬\\tt╬r   ", "U╬\\tt╬r: Auslastung der thermischen Trennschicht",
     &Joint_Case_Side_Result_Rec::u_comp15_a},
    {"  U╬\\ts╬r   ", "U╬\\ts╬r: Auslastung der Schrauben (Trennschicht)",
     &Joint_Case_Side_Result_Rec::u_comp15_b},
};
// Index of the u_bending entry, whose header and legend are exchanged when the MNV interaction
// applies.
constexpr int COL_BENDING = 3;

// Three cells of eight characters, 24 without the ╬ codes, to match what Print_Stiffness_Cells
// writes per row.
const char *const STIFFNESS_HEADER = "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   ";
const char *const STIFFNESS_UNITS = "  MNm/rad MNm/rad  °    ";
const char *const STIFFNESS_LEGEND[3] = {"S╬\\j,ini╬r: Anfangsrotationssteifigkeit",
                                         "S╬\\j╬r: Rotationssteifigkeit", "┌╬\\j╬r: Verdrehung"};

// Finds the columns needed for side s, derives the layout numbers from their count and prints
// head, rows and legend in one column order: checks, U, separation layer, stiffness.
void Print_Side_Table(const Joint_Rec &j, int s, FILE *stream, const char *title)
{
    const int count = j.results ? j.loads.count : 0;
    const bool both = j.geom.sides == 2;
    // The interaction option belongs to the whole joint, but it renames the bending column only on
    // a side with an end plate.
    const bool mnv = j.geom.side[s].conn_type == JOINT_CONN_END_PLATE && j.geom.mnv_interaction;

    bool exists[COL_ALL] = {};
    bool stiffness = false;
    for (int i = 0; i < count; i++) {
        const Joint_Case_Side_Result_Rec &b = j.results[i].sides[s];
        // One load case with a shown value is enough to open a column for the whole table. A
        // failed value opens it too, since Shown accepts it.
        for (int k = 0; k < COL_ALL; k++)
            if (Shown(b.*COLUMNS[k].field)) exists[k] = true;
        if (b.s_j_ini > 0.001) stiffness = true;
    }
    const double maximum =
        Marked_Maximum(j, [s](const Joint_Case_Result_Rec &r) { return r.sides[s].u_side; });
    // Running totals: a counts the section columns, b adds the other checks, c adds the separation
    // layer. With beam stress, bending, welds and one layer column shown, a = 1, b = 3 and c = 4;
    // stiffness then makes d = 7.
    int a = 0, b = 0, c = 0;
    for (int k = 0; k < COL_ALL; k++) {
        if (!exists[k]) continue;
        if (k < COL_SECTIONS) a++;
        if (k < COL_COMPONENTS) b++;
        c++;
    }
    const int d = c + (stiffness ? 3 : 0);
    // With a single check and no stiffness the column of the check is dropped and U alone remains.
    // This has to happen before the flags are read for the layer, the head and the legend.
    if (d == 1)
        for (bool &e : exists) e = false;
    const bool layer = exists[COL_COMPONENTS] || exists[COL_COMPONENTS + 1];

    const char *P = doc_message_prefix;
    Doc_Printf(stream, "%s╬HAusnutzung", P);
    if (stiffness) Doc_Printf(stream, "/Rotation");
    // Two-sided joints name the side and ignore the title.
    if (both)
        Doc_Printf(stream, " je Anschlussseite (%s)", s == 0 ? "rechts" : "links");
    else if (title && std::strlen(title) > 1)
        Doc_Printf(stream, " %s", title);
    Doc_Printf(stream, "\n");
    Doc_End_Paragraph(stream);

    OLI_setFlags(stream, FLAGS_TABLE);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 8", stream);
    // d + 1 includes the U column, so the extra parameters are appended from nine other columns
    // on, or from the 21st load case.
    if (d + 1 > 9 || count > 20) std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    // Positions in characters, eight per column after the load-case number. With a = 1, b = 3, c =
    // 4 and d = 7 they are 12.4, 12.6, 28.5, 36.5, 44.5 and 68.5, which follow the ends of the
    // section columns, the checks, U, the separation layer and the stiffness block.
    if (count > 0)
        std::fprintf(stream, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", 8.0 * a + 4.4, 8.0 * a + 4.6,
                     8.0 * b + 4.5, 8.0 * (b + 1) + 4.5, 8.0 * (c + 1) + 4.5, 8.0 * (d + 1) + 4.5);
    else
        std::fputs("\n4.4 4.6 4.5 12.5 12.5 12.5\n", stream);

    auto header = [&](int k) { return k == COL_BENDING && mnv ? "  U╬\\MNV╬r  " : COLUMNS[k].header; };
    std::fputs(" Lk  ", stream);
    // The layer columns come after U, so the head needs two loops. The rows and the legend split
    // at COL_COMPONENTS in the same way.
    for (int k = 0; k < COL_COMPONENTS; k++)
        if (exists[k]) std::fputs(header(k), stream);
    std::fputs("   U    ", stream);
    for (int k = COL_COMPONENTS; k < COL_ALL; k++)
        if (exists[k]) std::fputs(header(k), stream);
    if (stiffness) std::fputs(STIFFNESS_HEADER, stream);
    std::fputs("\n --  ", stream);
    // One loop is enough here because the dashes are the same for each column, whether it stands
    // before or after U.
    for (int k = 0; k < COL_ALL; k++)
        if (exists[k]) std::fputs("  ---   ", stream);
    std::fputs("  ---   ", stream);
    if (stiffness) std::fputs(STIFFNESS_UNITS, stream);
    std::fputc('\n', stream);

    for (int i = 0; i < count; i++) {
        const Joint_Case_Side_Result_Rec &r = j.results[i].sides[s];
        // Such a case gets a message across the row in place of its cells. Its values have still
        // taken part in the choice of columns and in the maximum.
        if (r.flags & JOINT_FLAG_METHOD_NOT_APPLICABLE) {
            std::fprintf(stream, " %s%-4d  Verfahren nicht anwendbar%s\n", Doc_Get_Color_Red(), i + 1,
                         Doc_Get_Color_Reset());
            continue;
        }
        std::fprintf(stream, " %-4d", i + 1);
        for (int k = 0; k < COL_COMPONENTS; k++)
            if (exists[k]) Doc_Print_Utilisation_Cell(stream, r.u_side, r.*COLUMNS[k].field);
        // The flag !both is also the condition for the line that explains the * below the table,
        // so the two have to be changed together.
        Nachweis_Print_Marked_Cell(stream, r.u_side, maximum, !both, "  ---   ");
        // A separation-layer column that the head does not show is not printed
        // either, so that the cells stay under their headers.
        for (int k = COL_COMPONENTS; layer && k < COL_ALL; k++) {
            if (!exists[k]) continue;
            const double u = r.*COLUMNS[k].field;
            // A value over the limit that did not fail is written here in red, in eight
            // characters; the others go through the general cell.
            if (Nachweis_U_Over(u) && !Nachweis_U_Failed(u))
                std::fprintf(stream, "%s %7.3lf%s", Doc_Get_Color_Red(), u, Doc_Get_Color_Reset());
            else
                Doc_Print_Utilisation_Cell(stream, r.u_side, u);
        }
        if (stiffness) Print_Stiffness_Cells(stream, r);
        std::fputc('\n', stream);
    }
    Close_Table_Open_Legend(stream);
    // Counts only the items printed, so the list index runs without gaps when columns are absent.
    int index = 0;
    // The legend of the beam stress gets an addition when the haunch column at index 2 is present.
    // The string lives outside the loop because its c_str() is handed to the list call.
    std::string first = COLUMNS[0].legend;
    if (exists[2]) first += " (Anschnitt)";
    for (int k = 0; k < COL_COMPONENTS; k++) {
        if (!exists[k]) continue;
        const char *legend = k == 0                    ? first.c_str()
                             : k == COL_BENDING && mnv ? "U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion"
                                                       : COLUMNS[k].legend;
        Doc_Print_List_Item(stream, index++, 3, legend);
    }
    Doc_Print_List_Item(stream, index++, 3,
                        both ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
    for (int k = COL_COMPONENTS; k < COL_ALL; k++)
        if (exists[k]) Doc_Print_List_Item(stream, index++, 3, COLUMNS[k].legend);
    if (stiffness)
        for (const char *item : STIFFNESS_LEGEND) Doc_Print_List_Item(stream, index++, 3, item);
    Doc_Printf(stream, "\n");
    if (!both) Doc_Printf(stream, "╬H*╬r) maximale Ausnutzung\n");
    Doc_Set_Para_Format(4);
    Doc_Add_Space(0.3);
}

} // namespace

// The selector 0 leaves side 0 alone, 1 leaves side 1 alone, and 2 gives both tables, side 0
// first.
void Joint_Print_Result_Tables(const Joint_Rec *joint, FILE *stream, const char *title)
{
    if (!joint || !stream) return;
    for (int s = 0; s < 2; s++) {
        if (s == 0 && joint->geom.sides == 1) continue;
        if (s == 1 && joint->geom.sides == 0) continue;
        Print_Side_Table(*joint, s, stream, title);
    }
}

// ---------------------------------------------------------------------------
// Final table

Joint_Equilibrium_Rec Joint_Calc_Equilibrium(const Joint_Rec *joint, int load_case)
{
    // Zero-initialised, so the early returns give residuals of 0. load_case counts from 0, while
    // the tables print it from 1.
    Joint_Equilibrium_Rec e{};
    if (!joint) return e;
    const Joint_Rec &j = *joint;
    const Joint_Load_Rec *loads = Joint_Load_Active_Array(&j.loads);
    if (!loads || load_case < 0 || load_case >= j.loads.count) return e;
    const Joint_Load_Rec &q = loads[load_case];
    const Joint_Geom_Rec &g = j.geom;
    const Joint_Side_Rec &s0 = g.side[0], &s1 = g.side[1];
    const int sel = g.sides;

    // A joint with only side 0 takes the negated angle for the opposite side: 10 gives a1 = -10.
    // With only side 1, a0 stays 0, so the terms of side 0 keep cosine 1 and sine 0.
    double a0 = 0.0, a1 = 0.0; // degrees
    if (sel == 0 || sel == 2) {
        a0 = s0.joint_incl_deg;
        a1 = sel == 2 ? s1.joint_incl_deg : -a0;
    } else if (sel == 1) {
        a1 = s1.joint_incl_deg;
    }
    const double r0 = a0 / RAD_TO_DEG, r1 = a1 / RAD_TO_DEG;
    const double c0 = std::cos(r0), sn0 = std::sin(r0), t0 = std::tan(r0);
    const double c1 = std::cos(r1), sn1 = std::sin(r1), t1 = std::tan(r1);

    // Lever arms of the vertical force components: z_s divides the height h, so h = 300 and z_s =
    // 120 give 120 and 180.
    double e_top = g.column.z_s, e_bot = g.column.h - g.column.z_s;
    const double d_st = g.col_stiffener_dist;
    const bool end0 = s0.conn_type == JOINT_CONN_END_PLATE, end1 = s1.conn_type == JOINT_CONN_END_PLATE;
    // Lever arms of the horizontal force components. One that is not set below stays 0, as L_l for
    // side 0 alone, and its force then adds no moment.
    double L_r = 0.0, L_l = 0.0;
    if (sel == 0 || sel == 2) {
        L_r = d_st + g.col_value - Joint_Calc_Side_Length_At_Joint(&s0, 0);
        // An inclined end plate shortens the arm by its thickness times the tangent: 20 mm at 10
        // degrees takes off about 3.5 mm.
        if (end0) L_r -= s0.end_plate.t * t0;
    }
    if (sel == 2) {
        // With two sides the left arm is derived from the right one. L_r must therefore be
        // complete here, and e_top and e_bot must still hold the values from z_s.
        L_l = L_r - Joint_Calc_Haunched_Depth(&g) + t1 * e_top - t0 * e_bot;
    } else if (sel == 1) {
        L_l = d_st + g.col_value - Joint_Calc_Side_Length_At_Joint(&s1, 0);
        if (end1) L_l -= t1 * s1.end_plate.t;
    }
    // A separation layer replaces the vertical arm of its side by half the layer thickness. This
    // stands after L_l, whose formula needs the arms from z_s.
    if (end0 && s0.separation_layer) e_bot = 0.5 * s0.layer.t;
    if (end1 && s1.separation_layer) e_top = 0.5 * s1.layer.t;

    const double N1 = q.n_b, M1 = q.m_b, V1 = q.v_b, N2 = q.n_b2, M2 = q.m_b2, V2 = q.v_b2;
    const double Nc1 = q.n_c1, Mc1 = q.m_c1, Vc1 = q.v_c1, Nc2 = q.n_c2, Mc2 = q.m_c2, Vc2 = q.v_c2;
    // The load type decides the signs and whether lever arms enter. JOINT_LOADS_NODE sums the
    // moments alone; JOINT_LOADS_FACE_4 has the same force sums but adds the forces times their
    // arms. With both angles 0 the horizontal sum is N1 - N2 + Vc2 - Vc1, so N1 = Vc1 = 50 kN with
    // the others 0 leaves no residual.
    switch (j.loads.type) {
    case JOINT_LOADS_NODE:
    case JOINT_LOADS_FACE_4:
        e.sum_h = std::fabs(sn0 * V1 + c0 * N1 - c1 * N2 + sn1 * V2 + Vc2 - Vc1);
        e.sum_v = std::fabs(c0 * V1 - sn0 * N1 - c1 * V2 - sn1 * N2 + Nc1 - Nc2);
        e.sum_m = M1 - M2 - Mc1 + Mc2;
        if (j.loads.type == JOINT_LOADS_FACE_4)
            e.sum_m += -(c0 * V1 - sn0 * N1) * e_bot - (sn0 * V1 + c0 * N1) * L_r +
                       (c1 * N2 - sn1 * V2) * L_l - d_st * Vc2 - (c1 * V2 + sn1 * N2) * e_top;
        // The magnitude is taken last, since the arm terms are added to the signed moment.
        e.sum_m = std::fabs(e.sum_m);
        break;
    case JOINT_LOADS_FACE:
        // Vc1 and Vc2 enter with the same sign here, where the two types above take their
        // difference; so do V1 and V2 in the vertical sum.
        e.sum_h = std::fabs(sn0 * V1 - c0 * N1 + c1 * N2 - sn1 * V2 + Vc1 + Vc2);
        e.sum_v = std::fabs(c0 * V1 + sn0 * N1 + c1 * V2 + sn1 * N2 + Nc2 - Nc1);
        e.sum_m = std::fabs(M1 - M2 - Mc1 + Mc2 + (c1 * N2 - sn1 * V2) * L_l + d_st * Vc2 +
                            (c0 * V1 + sn0 * N1) * e_bot + (sn0 * V1 - c0 * N1) * L_r -
                            (sn1 * N2 + c1 * V2) * e_top);
        break;
    case JOINT_LOADS_NORMAL:
        // The same sums as for JOINT_LOADS_FACE with sines 0 and cosines 1: the forces are not
        // rotated, though L_r and L_l still depend on the inclinations.
        e.sum_h = std::fabs(Vc2 - N1 + Vc1 + N2);
        e.sum_v = std::fabs(V2 + V1 + Nc2 - Nc1);
        e.sum_m = std::fabs(V1 * e_bot + Vc2 * d_st + M1 + Mc2 - M2 - Mc1 + N2 * L_l - N1 * L_r - V2 * e_top);
        break;
    default:
        break;
    }
    return e;
}

namespace {

// Takes the value already converted to kN or kNm. From 1e7 on a sign replaces the number; a value
// that is not a number fails the comparison and goes to the numeric format.
void Print_Residual(FILE *stream, double printed)
{
    if (printed >= 1e7)
        std::fputs("   ý    ", stream);
    else
        std::fprintf(stream, "%7.2lf ", printed);
}

} // namespace

// Decides first which column groups exist and prints nothing when there are none. Stiffness and
// utilisation appear only for two sides; a one-sided joint has them in its side table, so only the
// equilibrium is left for it here.
void Joint_Print_Final_Table(const Joint_Rec *joint, FILE *stream)
{
    if (!joint || !stream) return;
    const Joint_Rec &j = *joint;
    const int state = j.geom.state;
    if (state != JOINT_BEAM_TO_COLUMN && state != JOINT_T_JOINT) return;
    const int count = j.results ? j.loads.count : 0;
    const int sel = j.geom.sides;

    bool right = false, left = false, util = false, equil = false;
    if (sel == 2) {
        for (int i = 0; i < count; i++) {
            const Joint_Case_Result_Rec &r = j.results[i];
            if (r.sides[0].s_j_ini > 0.001) right = true;
            if (r.sides[1].s_j_ini > 0.001) left = true;
            if (Shown(r.u_case)) util = true;
        }
        util = util && j.verify_requested;
        // For two sides, column_forces_from_equilibrium suppresses the residuals only in a T-joint
        // of variant 1; for one side it suppresses them in either joint state.
        equil = j.equilibrium_columns &&
                !(state == JOINT_T_JOINT && j.geom.variant == 1 && j.column_forces_from_equilibrium);
    } else {
        equil = j.equilibrium_columns && !j.column_forces_from_equilibrium;
    }
    if (!right && !left && !util && !equil) return;
    const double maximum = Marked_Maximum(j, [](const Joint_Case_Result_Rec &r) { return r.u_case; });

    const char *P = doc_message_prefix;
    const bool stiff = right || left;
    if (stiff || util) {
        Doc_Printf(stream, "%s╬H", P);
        if (util) Doc_Printf(stream, "Ausnutzung");
        if (util && stiff) Doc_Printf(stream, "/");
        if (stiff) Doc_Printf(stream, "Rotation");
        Doc_Printf(stream, " der Verbindung\n");
        Doc_End_Paragraph(stream);
    } else {
        OLI_setYPositionCM(stream, 1, 0.3);
    }

    // Controls both the leading 2 or 1 of the layout line and the additional head line written
    // below, so the two cannot disagree.
    const bool group_line = sel == 2 || equil;
    OLI_setFlags(stream, FLAGS_TABLE);
    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n%d 1 -1 -1 5", group_line ? 2 : 1);
    if (count > 20) std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    // A stiffness block is three cells wide. With both sides and the utilisation the positions are
    // 28.5, 52.5 and 60.5; without the utilisation the last one falls on 52.5.
    const int rn = right ? 3 : 0, ln = left ? 3 : 0;
    if (stiff || util)
        std::fprintf(stream, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8.0 * rn + 4.5, 8.0 * (rn + ln) + 4.5,
                     8.0 * (rn + ln) + 4.5 + (util ? 8.0 : 0.0));
    else
        std::fputs("\n4.4 4.6 4.5 4.5 4.5\n", stream);
    if (group_line) {
        std::fputs("     ", stream);
        if (right) std::fputs(sel == 2 ? "         rechts         " : "                        ", stream);
        if (left) std::fputs(sel == 2 ? "          links         " : "                        ", stream);
        if (util) std::fputs("        ", stream);
        if (equil) std::fputs("       Gleichgewicht  ", stream);
        std::fputc('\n', stream);
    }
    std::fputs(" Lk  ", stream);
    for (bool g : {right, left})
        if (g) std::fputs(STIFFNESS_HEADER, stream);
    if (util) std::fputs("   U╬\\j╬r   ", stream);
    if (equil) std::fputs("    ▓H      ▓V      ▓M", stream);
    std::fputs("\n --  ", stream);
    for (bool g : {right, left})
        if (g) std::fputs(STIFFNESS_UNITS, stream);
    if (util) std::fputs("        ", stream);
    if (equil) std::fputs("    kN      kN      kNm              ", stream);
    std::fputc('\n', stream);

    for (int i = 0; i < count; i++) {
        const Joint_Case_Result_Rec &r = j.results[i];
        std::fprintf(stream, " %-4d", i + 1);
        if (right) Print_Stiffness_Cells(stream, r.sides[0]);
        if (left) Print_Stiffness_Cells(stream, r.sides[1]);
        if (util) Nachweis_Print_Marked_Cell(stream, r.u_case, maximum, true, "  ---   ");
        if (equil) {
            const Joint_Equilibrium_Rec e = Joint_Calc_Equilibrium(&j, i);
            // The table shows kN and kNm, while the conditions below compare N and N·mm: a sum_h
            // of 1500 is printed as 1.50 and exceeds the limit of 1000.
            Print_Residual(stream, Unit_N_To_kN(e.sum_h));
            Print_Residual(stream, Unit_N_To_kN(e.sum_v));
            Print_Residual(stream, Unit_Nmm_To_kNm(e.sum_m));
            // A residual that is not a number fails its condition; each one
            // that fails is filed as a hint.
            const Nachweis_Rule_Rec h{"Gleichgewicht ▓H", "%.3lf kN", nullptr,
                                      "%.0lf kN",         nullptr,    NACHWEIS_FAILS_HINT};
            const Nachweis_Rule_Rec v{"Gleichgewicht ▓V", "%.3lf kN", nullptr,
                                      "%.0lf kN",         nullptr,    NACHWEIS_FAILS_HINT};
            const Nachweis_Rule_Rec m{"Gleichgewicht ▓M", "%.3lf kNm", nullptr,
                                      "%.0lf kNm",        nullptr,     NACHWEIS_FAILS_HINT};
            const bool ok_h = Nachweis_Rule_Condition(h, e.sum_h, NACHWEIS_AT_MOST, 1000.0,
                                                      NACHWEIS_TOLERANCE_NONE, Unit_N_To_kN(1.0))
                                  .ok;
            const bool ok_v = Nachweis_Rule_Condition(v, e.sum_v, NACHWEIS_AT_MOST, 1000.0,
                                                      NACHWEIS_TOLERANCE_NONE, Unit_N_To_kN(1.0))
                                  .ok;
            const bool ok_m = Nachweis_Rule_Condition(m, e.sum_m, NACHWEIS_AT_MOST, 1e6,
                                                      NACHWEIS_TOLERANCE_NONE, Unit_Nmm_To_kNm(1.0))
                                  .ok;
            // The three conditions are evaluated beforehand and not inside this expression, where
            // && would stop at the first failure and leave later hints unfiled.
            const bool ok = ok_h && ok_v && ok_m;
            std::fprintf(stream, " %s ", Nachweis_Condition_Verdict(stream, ok, NACHWEIS_FAILS_HINT));
        }
        std::fputc('\n', stream);
    }
    Close_Table_Open_Legend(stream);
    int index = 0;
    if (stiff)
        for (const char *item : STIFFNESS_LEGEND) Doc_Print_List_Item(stream, index++, 5, item);
    char tolerance[80];
    // The two values of 1.0 restate the limits 1000.0 N and 1e6 N·mm used in the rows; a change
    // there has to be repeated here.
    std::snprintf(tolerance, sizeof tolerance, "Gleichgewichtstoleranzen %.0lf kN / %.0lf kNm", 1.0, 1.0);
    if (util) Doc_Print_List_Item(stream, index++, 5, "U╬\\j╬r: Ausnutzung der Verbindung");
    if (equil) Doc_Print_List_Item(stream, index++, 5, tolerance);
    Doc_Printf(stream, "\n");
    if (util) Doc_Printf(stream, "╬H*╬r) maximale Ausnutzung\n");
    Doc_Set_Para_Format(4);
    Doc_Add_Space(0.3);
}
