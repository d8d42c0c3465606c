// Transformed working copies of frame corners and T-joints.
#include "stahl_ec3/anschluss/forces/modelltrafo.h"

#include <cmath>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/model/last_anschluss.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace {

// Turns the geometry and load cases of a frame corner or T-joint, held in a working copy, into the
// joint model that the checks calculate with. Joint_Transform_Host_Model picks the path: it first
// mirrors the shear forces of a left corner, then checks the copy as it is, rebuilds it as a beam
// splice, or exchanges beam and column. Only the exchange also rewrites the member forces, and it
// does so after the rebuilt geometry has been checked and completed, because the lever arms are
// read from that geometry. The caller's record is only read and supplies the original members
// while the copy is being overwritten.
struct Triple {
    double n, m, v;
};

// The member symbols of the force lines by load table type.
struct Symbols {
    const char *beam, *beam2, *column;         // input
    const char *model_b, *model_c1, *model_c2; // model before the final signs
    const char *run_b, *run_c1, *run_c2;       // stored entry
    const char *left_b, *left_b2, *left_c;     // left turned right
};

// Gives null for a load table type without symbols; Rotate_Forces then leaves the forces of the
// table unchanged.
const Symbols *Symbols_Of(int type)
{
    static const Symbols node{"j,b,Ed", "j,b2,Ed", "j,c,Ed",  "j,b,Ed", "j,c,Ed",  "j,c2,Ed",
                              "j,b,Ed", "j,c,Ed",  "j,c2,Ed", "j,b,Ed", "j,b2,Ed", "j,c,Ed"};
    static const Symbols face4{"b,Ed", "b2,Ed", "c,Ed",  "d",    "c",     "c2",
                               "b,Ed", "c,Ed",  "c2,Ed", "b,Ed", "b2,Ed", "c,Ed"};
    static const Symbols face{"b,Ed", "b2,Ed", "c,Ed", "d",    "c",     "c2",
                              "d",    "c",     "c2",   "b,Ed", "b2,Ed", "c,Ed"};
    static const Symbols normal{"d", "d2", "c", "d", "c", "c2", "d", "c", "c2", "d", "d2", "c"};
    switch (type) {
    case JOINT_LOADS_NODE:
        return &node;
    case JOINT_LOADS_FACE_4:
        return &face4;
    case JOINT_LOADS_FACE:
        return &face;
    case JOINT_LOADS_NORMAL:
        return &normal;
    default:
        return nullptr;
    }
}

// A value in kN or kNm as it is printed: what rounds to zero is written
// without a sign.
double Shown(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }

// Three lines N, M, V of one member (kN, kNm).
void Print_Block(FILE *stream, const char *sym, const Triple &t)
{
    const char *P = doc_message_prefix;
    Doc_Printf(stream, "%sN╬\\%s╬r = %.2lf kN\n", P, sym, Shown(Unit_N_To_kN(t.n)));
    Doc_Printf(stream, "%sM╬\\%s╬r = %.2lf kNm\n", P, sym, Shown(Unit_Nmm_To_kNm(t.m)));
    Doc_Printf(stream, "%sV╬\\%s╬r = %.2lf kN\n", P, sym, Shown(Unit_N_To_kN(t.v)));
}

// The values above 0.001 of three members on as few lines as read well: a
// new line after the first member when it wrote two or more values, and
// after the second when the line then holds two or more.
void Print_Run(FILE *stream, const char *const sym[3], const Triple t[3])
{
    const char *P = doc_message_prefix;
    Doc_Printf(stream, "%s", P);
    int on_line = 0;
    bool new_line = false;
    for (int g = 0; g < 3; g++) {
        const double values[3] = {t[g].n, t[g].m, t[g].v};
        static const char *const letter[3] = {"N", "M", "V"};
        static const char *const unit[3] = {"kN", "kNm", "kN"};
        static const double scale[3] = {0.001, 1e-6, 0.001};
        for (int k = 0; k < 3; k++) {
            // The limit applies to the raw values in N and Nmm, before scaling. A shear force of
            // -3 N therefore passes and is printed as 0.00, without a sign thanks to Shown. The
            // negated comparison also skips a value that is not a number.
            if (!(std::fabs(values[k]) > 0.001)) continue;
            if (new_line) {
                Doc_Printf(stream, "\n%s", P);
                new_line = false;
            } else if (on_line > 0) {
                Doc_Printf(stream, ",  ");
            }
            Doc_Printf(stream, "%s╬\\%s╬r = %.2lf %s", letter[k], sym[g], Shown(values[k] * scale[k]),
                       unit[k]);
            on_line++;
        }
        // The break is only noted here and written before the next value, so members without
        // values leave no empty line. Example: N and M of the first member fill line one; a single
        // N of the second opens line two with a count of 1, and the third member continues there.
        if (g < 2 && on_line >= 2) {
            new_line = true;
            on_line = 0;
        }
    }
    Doc_Printf(stream, "\n");
}

void Print_Heading(FILE *stream, int n)
{
    Doc_Printf(stream, "%s╬HTransformation der Schnittgrößen in das Berechnungsmodell für Lk %d\n",
               doc_message_prefix, n);
}

Triple Get(const Joint_Load_Rec &e, int which)
{
    switch (which) {
    case 0:
        return {e.n_b, e.m_b, e.v_b};
    case 1:
        return {e.n_b2, e.m_b2, e.v_b2};
    case 2:
        return {e.n_c1, e.m_c1, e.v_c1};
    default:
        return {e.n_c2, e.m_c2, e.v_c2};
    }
}

// Uses the same member index as Get, but which must lie in 0 to 3 since it addresses the table
// directly.
void Set(Joint_Load_Rec &e, int which, const Triple &t)
{
    double *f[4][3] = {{&e.n_b, &e.m_b, &e.v_b},
                       {&e.n_b2, &e.m_b2, &e.v_b2},
                       {&e.n_c1, &e.m_c1, &e.v_c1},
                       {&e.n_c2, &e.m_c2, &e.v_c2}};
    *f[which][0] = t.n;
    *f[which][1] = t.m;
    *f[which][2] = t.v;
}

// The lever arms of the rotated model: e of the old column (now the member),
// d3 .. d6 from the old beam (now the column), a the member's angle.
struct Arms {
    double c, s, t, d3, d4, d5, d6;
};

// Needs the geometry after the exchange of beam and column and its completion. The e * r.s terms
// cancel in d3 + d4, so this sum is col.h less half of both flange thicknesses at any angle. At
// angle 0, d5 and d6 both equal e; with col.h = 300, col.z_s = 150 and flanges of 10, d3 and d4
// are 145 each.
Arms Arms_Of(const Joint_Geom_Rec &g)
{
    const Joint_Side_Rec &s0 = g.side[0];
    const double a = s0.joint_incl_deg * M_PI / 180.0;
    Arms r{};
    r.c = std::cos(a);
    r.s = std::sin(a);
    r.t = std::tan(a);
    const Xsect_Rec &m = s0.section, &col = g.column;
    const double e = m.h - m.z_s;
    r.d3 = col.h - col.z_s - col.t_fu / 2.0 - e * r.s;
    r.d4 = col.z_s - col.t_fo / 2.0 + e * r.s;
    r.d5 = r.d3 * r.t + e * r.c;
    r.d6 = e * r.c - r.d4 * r.t;
    return r;
}

// The column forces (N_c, M_c, V_c) of the rotated model from the beams.
Triple Column_From_Beams(int type, const Arms &A, const Triple &b, const Triple &b2)
{
    const double c = A.c, s = A.s;
    Triple k{};
    switch (type) {
    // Both types share the resultants of N and V. At angle 0 they reduce to N = b.v - b2.v, V =
    // b2.n - b.n and, for node forces, M = b2.m - b.m.
    case JOINT_LOADS_NODE:
    case JOINT_LOADS_FACE_4:
        k.n = c * (b.v - b2.v) + s * (b2.n - b.n);
        k.v = c * (b2.n - b.n) - s * (b.v - b2.v);
        k.m = b2.m - b.m;
        // Forces at the member faces also turn about the node, so each component adds its moment
        // over the lever arms. At angle 0, b.v = 10 kN with d3 = 145 mm contributes 1.45 kNm.
        if (type == JOINT_LOADS_FACE_4)
            k.m = (-s * b2.n + c * b2.v) * A.d4 + (s * b.v + c * b.n) * A.d5 + (b2.m - b.m) -
                  (c * b2.n + s * b2.v) * A.d6 + (c * b.v - s * b.n) * A.d3;
        break;
    // Here the shear forces of the two beams add up instead of being subtracted, and the moment
    // difference has the opposite sense: b.m = 50 and b2.m = 20 give 30 kNm, where node forces
    // give -30, which Rotate_Forces later negates.
    case JOINT_LOADS_FACE:
        k.n = c * (b.v + b2.v) + s * (b.n - b2.n);
        k.m = (s * b2.n - c * b2.v) * A.d4 + (s * b.v - c * b.n) * A.d5 + (b.m - b2.m) +
              (c * b2.n + s * b2.v) * A.d6 + (s * b.n + c * b.v) * A.d3;
        k.v = c * (b.n - b2.n) - s * (b.v + b2.v);
        break;
    default: // normal forces: already in the member's axes
        k.n = b.v + b2.v;
        k.m = b.m - b2.m + A.d3 * b.v - A.d4 * b2.v - A.d5 * b.n + A.d6 * b2.n;
        k.v = b.n - b2.n;
        break;
    }
    return k;
}

// Tells for which table types Rotate_Forces changes signs on the way into and out of the model,
// and for which a left corner needs its shear forces reversed. Both uses must agree on the same
// types.
bool Statics_Signs(int type) { return type == JOINT_LOADS_NODE || type == JOINT_LOADS_FACE_4; }

// Forces of the rotated model for every case; the chosen case `written`
// (0-based, -1 none) is reported.
void Rotate_Forces(Joint_Rec &w, bool computed, FILE *stream, int L, int written)
{
    Joint_Load_Rec *a = Joint_Load_Active_Array(&w.loads);
    const int type = w.loads.type;
    const Symbols *sym = Symbols_Of(type);
    if (!a || !sym) return;
    // The lever arms depend on the geometry alone, so one set serves all load cases.
    const Arms A = Arms_Of(w.geom);
    const bool statics = Statics_Signs(type);
    for (int i = 0; i < w.loads.count; i++) {
        Joint_Load_Rec &e = a[i];
        // All input is copied before the first Set, because the results go into the same fields:
        // the beam entry receives the column's forces, and the column entries receive those of the
        // beams.
        const Triple b = Get(e, 0), b2 = Get(e, 1), c1 = Get(e, 2);
        Triple k;
        if (computed)
            k = Column_From_Beams(type, A, b, b2);
        else
            k = statics ? Triple{-c1.n, -c1.m, -c1.v} : c1;
        // For the statics types the two sign changes cancel in N and M, leaving only V reversed
        // when the column forces were entered: c1 = (100, 20, 5) gives k = (-100, -20, -5) and is
        // stored as (100, 20, -5).
        const Triple nb = statics ? Triple{-k.n, -k.m, k.v} : k;
        const Triple nc1 = statics ? Triple{b.n, b.m, -b.v} : b;
        const Triple nc2 = statics ? Triple{b2.n, b2.m, -b2.v} : b2;
        Set(e, 0, nb);
        // The old column is the only beam of the rotated model, so the second beam carries
        // nothing; the two old beams become the two column parts.
        Set(e, 1, Triple{0.0, 0.0, 0.0});
        Set(e, 2, nc1);
        Set(e, 3, nc2);
        // Every case has been stored by now; what follows only reports the chosen one.
        if (i != written || !stream) continue;
        const char *P = doc_message_prefix;
        if (L >= 2) {
            Doc_Printf(stream, "%sEingabewerte:\n", P);
            Print_Block(stream, sym->beam, b);
            Print_Block(stream, sym->beam2, b2);
            if (!computed) Print_Block(stream, sym->column, c1);
        }
        if (statics && L >= 2) {
            Doc_Printf(stream, "%sTransformation: Statik-KoS -> EC3-KoS\n", P);
            Print_Block(stream, sym->beam, Triple{-b.n, -b.m, b.v});
            Print_Block(stream, sym->beam2, Triple{-b2.n, -b2.m, -b2.v});
            if (computed) Doc_Printf(stream, "%sberechnete Werte: Stütze\n", P);
            Print_Block(stream, sym->column, k);
            Doc_Printf(stream, "%sTransformation: Stütze -> Träger\n", P);
            // These are intermediate values in the signs of the model. The stored entry is nb, nc1
            // and nc2, printed by Print_Run below.
            Print_Block(stream, sym->model_b, k);
            Print_Block(stream, sym->model_c1, Triple{-b.n, -b.m, b.v});
            Print_Block(stream, sym->model_c2, Triple{-b2.n, -b2.m, -b2.v});
        }
        if (L >= 1) {
            if (type == JOINT_LOADS_NODE && L >= 2) {
                Doc_Printf(stream, "%sTransformation: EC3-KoS -> Statik-KoS\n", P);
            } else {
                Doc_Printf(stream, "%sTransformation: Stütze -> Träger", P);
                if (computed) Doc_Printf(stream, " (Trägergrößen berechnet)");
                Doc_Printf(stream, "\n");
            }
            const char *const names[3] = {sym->run_b, sym->run_c1, sym->run_c2};
            const Triple t[3] = {nb, nc1, nc2};
            Print_Run(stream, names, t);
            Doc_Add_Space(0.3);
        }
    }
}

// Beam and column of a lying connection exchanged (corner 2, T-joint 2).
void Rebuild_Lying(Joint_Rec &w, const Joint_Rec &caller, bool corner2)
{
    Joint_Geom_Rec &g = w.geom;
    const Joint_Geom_Rec &cg = caller.geom;
    // Members are read from the caller's record, on the side that is really connected, because the
    // column and side 0 of the copy are overwritten step by step below.
    const Joint_Side_Rec &cs = cg.side[cg.sides == 1 ? 1 : 0];
    if (corner2) {
        g.variant = 1;
    } else {
        g.state = JOINT_BEAM_TO_COLUMN;
        g.side[0].e_1_col = 0.0;
    }
    g.head_plate_t = 0.0;
    (void)Joint_Reset_Column_Part(&g);
    (void)Xsect_Copy(&cs.section, &g.column);
    Xsect_Complete_Values(&g.column);
    // Web plates and ribs of the old beam belong to the member that is now the column, so they
    // become its web plates and stiffeners, with their welds and cut-outs.
    g.col_web_plates = cs.web_plates;
    Plate_Copy(&cs.web_plate, &g.col_web_plate);
    g.col_web_plate_a = cs.web_plate_a;
    g.col_stiffeners = cs.ribs;
    Plate_Copy(&cs.rib, &g.col_stiffener);
    g.col_diag_stiffener.t = cs.diag_rib.t;
    g.col_stiffener_a_f = cs.rib_a_f;
    g.col_stiffener_a_w = cs.rib_a_w;
    g.col_stiffener_cut = cs.rib_cut;
    Joint_Side_Rec &d = g.side[0];
    d.inter_stiffeners = 0;
    // The legs of the triangular rib change places with the members: b = 80 and l = 120 become b =
    // 120 and l = 80.
    if (cs.tri_rib.b > 0.1) {
        d.tri_rib.b = cs.tri_rib.l;
        d.tri_rib.l = cs.tri_rib.b;
    }
    (void)Joint_Clear_Side_Rec(&cs, &d);
    (void)Xsect_Copy(&cg.column, &d.section);
    // Without a haunch that is carried over, both angles stay at the beam's inclination.
    d.incl_deg = d.haunch_incl_deg = cs.incl_deg;
    if (cs.haunched &&
        ((!corner2 && cs.haunch_both_sides) || (corner2 && cs.conn_type == JOINT_CONN_END_PLATE))) {
        // Seen from the other member, the haunch rises by the complementary angle: an inclination
        // of 10° with a haunch at 35° gives 90 - 25 = 65°. The old haunch height accordingly
        // becomes the new length.
        d.haunch_incl_deg = 90.0 - (cs.haunch_incl_deg - cs.incl_deg);
        d.haunch_length =
            Joint_Calc_Haunch_Height(cs.haunch_length, cs.incl_deg, cs.haunch_incl_deg, nullptr);
    }
    // The stiffening taken over by the column must not stay on the new beam as well, or it would
    // count for both members.
    d.web_plates = d.ribs = d.beam_end_plate_splice = 0;
    // The derived values of the rebuilt member (its angle in the joint plane).
    Joint_Complete_Input(&d, 0, nullptr);
}

// The mitred corner as a beam splice: the beam leans against the plate
// between the members as the beam meets it.
void Corner3_As_Beam_Splice(Joint_Rec &w, const Joint_Rec &caller)
{
    Joint_Geom_Rec &g = w.geom;
    const int cs = caller.geom.sides == 1 ? 1 : 0;
    const double beta = Joint_Corner3_Plate_Angle(&caller.geom, cs);
    // The inclination is measured against the plate instead of the column: a beam at 10° and a
    // plate at 85° give v = 5°.
    const double v = caller.geom.side[cs].incl_deg + beta - 90.0;
    Joint_Corner3_As_Splice(&g, v, &g, 0);
    // The plate keeps the corner's angle: the column model built from this
    // copy must not derive it again from the splice's inclination.
    g.side[0].derived_angle = beta;
}

} // namespace

void Joint_Corner3_As_Splice(Joint_Geom_Rec *geom, double v_deg, const Joint_Geom_Rec *from, int from_side)
{
    if (!geom || !from || from_side < 0 || from_side > 1) return;
    Joint_Geom_Rec &g = *geom;
    // Read before writing: `from` may be the geometry itself.
    const double ep_o = from->side[from_side].end_plate_h_o, ep_u = from->side[from_side].end_plate_h_u;
    const double ip_o = from->inter_plate_h_o, ip_u = from->inter_plate_h_u;
    Joint_Side_Rec &d = g.side[0];
    g.state = JOINT_BEAM_SPLICE;
    d.beam_end_plate_splice = d.ribs = d.web_plates = 0;
    g.col_stiffeners = g.col_web_plates = 0;
    d.incl_deg = d.haunch_incl_deg = v_deg;
    const double t = std::tan(v_deg * M_PI / 180.0 - M_PI / 2.0);
    // At v = 90° the tangent vanishes and the shift would divide by zero. The overhangs then keep
    // their values, though the joint is already a splice at this point; an angle that is not a
    // number ends here too.
    if (!(std::fabs(t) > 1e-9)) return;
    if (d.conn_type == JOINT_CONN_END_PLATE) {
        // The tangent is negative for v between 0 and 90°, so the top overhang shrinks and the
        // bottom one grows by the same amount. With v = 10° and a 20 mm plate the tangent is -5.67
        // and each end moves by 3.5 mm.
        d.end_plate_h_o = ep_o + d.end_plate.t / t;
        d.end_plate_h_u = ep_u - d.end_plate.t / t;
    } else if (g.inter_plate.t > 0.1) {
        g.inter_plate_h_o = ip_o + 0.5 * g.inter_plate.t / t;
        g.inter_plate_h_u = ip_u - 0.5 * g.inter_plate.t / t;
    }
}

int Joint_Transform_Host_Model(Joint_Rec *work, const Joint_Rec *caller, FILE *stream, int show_boxes)
{
    if (!work || !caller) return 0;
    Joint_Rec &w = *work;
    const Joint_Geom_Rec &cg = caller->geom;
    const bool corner = cg.state == JOINT_FRAME_CORNER, tjoint = cg.state == JOINT_T_JOINT;
    if (!corner && !tjoint) return 0;
    const bool corner1 = corner && cg.variant == 1, corner2 = corner && cg.variant == 2,
               corner3 = corner && cg.variant == 3;
    const bool tjoint1 = tjoint && cg.variant == 1, tjoint2 = tjoint && cg.variant == 2;
    const Output_Options_Rec &o = w.out_opts;
    // Maps the results option to a print level: 3 and 4 print like level 1, 5 like level 2, and
    // other values are taken as they are.
    const int L = o.results == 3 || o.results == 4 ? 1 : o.results == 5 ? 2 : o.results;
    // A negative detail_case encodes the chosen case, counted from 1: -3 selects index 2. The
    // result is -1 when nothing is to be reported, and has_written then also rules out an index
    // beyond the table.
    const int written =
        stream && o.detail_case < 0 && (o.results == 3 || o.results == 5) ? -o.detail_case - 1 : -1;
    const bool has_written = written >= 0 && written < w.loads.count;
    const int type = w.loads.type;
    const Symbols *sym = Symbols_Of(type);

    // A left connection (the driver has copied it into side 0) becomes a
    // right one: the shear forces change their sense.
    if ((corner1 || corner2 || corner3) && cg.sides == 1) {
        Joint_Load_Rec *a = Joint_Load_Active_Array(&w.loads);
        const bool turn = Statics_Signs(type);
        for (int i = 0; a && turn && i < w.loads.count; i++) {
            // Only the beams' shear forces are reversed; normal forces, moments and the entered
            // column forces keep their signs.
            a[i].v_b = -a[i].v_b;
            a[i].v_b2 = -a[i].v_b2;
        }
        if (has_written && L >= 2) {
            Print_Heading(stream, written + 1);
            if (turn && sym && a) {
                Doc_Printf(stream,
                           "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n",
                           doc_message_prefix);
                const char *const names[3] = {sym->left_b, sym->left_b2, sym->left_c};
                const Triple t[3] = {Get(a[written], 0), Get(a[written], 1), Get(a[written], 2)};
                Print_Run(stream, names, t);
            }
            Doc_Add_Space(0.3);
        }
        w.geom.sides = 0;
    }
    const int mode = corner2 ? 1 : 0;
    auto check_and_complete = [&](int frame_corner_mode) {
        // The check comes before the completion, and a refusal does not stop it: the copy is
        // completed either way and the caller learns of the refusal from the return value.
        const int refused = Joint_Check_Data(&w.geom, frame_corner_mode, stream, L, show_boxes) != 0 ? 1 : 0;
        Joint_Complete_Data(&w.geom, frame_corner_mode);
        return refused;
    };
    if (corner1 || tjoint1) return check_and_complete(0);
    if (corner3) {
        Corner3_As_Beam_Splice(w, *caller);
        return check_and_complete(0);
    }
    // Any other variant leaves without an input check and without a refusal.
    if (!(corner2 || tjoint2)) return 0;
    Rebuild_Lying(w, *caller, corner2);
    const int refused = check_and_complete(mode);
    // A corner of variant 2 always gets its column forces from the equilibrium of the beams; a
    // T-joint does so only when the caller asks for it and otherwise uses the entered column
    // forces.
    const bool computed = corner2 || caller->column_forces_from_equilibrium;
    if (has_written) {
        Doc_Add_Space(0.3);
        Print_Heading(stream, written + 1);
    }
    // Runs for every load case even if the check refused the joint or nothing is printed; -1
    // merely suppresses the report.
    Rotate_Forces(w, computed, stream, L, has_written ? written : -1);
    return refused;
}
