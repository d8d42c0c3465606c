// Internal forces of the moment joint in its calculation model.
#include "stahl_ec3/anschluss/forces/schnittgroessen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/model/geometrie.h"

// Turns the forces of a load case into the design forces of one joint side, in two stages.
// Joint_Transform_Forces maps the input to EC 3 signs, rotates it into the connection planes and
// adds the forces at the haunch cut and in the column; its results go to the shared
// joint_design_forces, which must be cleared beforehand. Joint_Calc_Design_Forces copies them into
// the side's result block, turns them for a mirrored model and derives flange forces and tension
// rows. The steps hand values on through two work structs, so their order matters. Printing is
// woven into the steps, but a null stream still calculates everything.
Joint_Design_Force_Set joint_design_forces;

namespace {

constexpr double DEG = 0.017453292519943295;

// The threshold is in the base units, N or Nmm, so only numerical residue is suppressed. NaN
// compares false and therefore counts as not big.
bool Big(double v) { return std::fabs(v) > 0.001; }
double Clean(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

// One value of a value line: its symbol, its value (N or Nmm) and whether it
// is a moment.
struct Value {
    const char *symbol;
    double v;
    bool moment;
};

// Value lines: the values come in groups (one member each); a group starts
// a new line once more than one value has been written on the current one.
void Print_Values(FILE *out, std::initializer_list<std::initializer_list<Value>> groups)
{
    if (!out) return;
    int on_line = 0;
    bool open = false;
    for (const auto &group : groups) {
        // The break depends on how many values were really written, not on the group: after N, M
        // and V the next member starts a new line, but after a lone N it continues on the same
        // one.
        if (on_line > 1) {
            Doc_Printf(out, "\n");
            on_line = 0;
            open = false;
        }
        for (const Value &x : group) {
            if (!Big(x.v)) continue;
            if (!open) {
                // The prefix is written with the first visible value of a line, so groups without
                // any value leave neither prefix nor empty line behind.
                Doc_Printf(out, "%s", doc_message_prefix);
                open = true;
            }
            // Values are held in N and Nmm and printed in kN and kNm: 125000 N appears as 125.00
            // kN, 92500000 Nmm as 92.50 kNm.
            Doc_Printf(out, x.moment ? "%s%s = %.2lf kNm" : "%s%s = %.2lf kN", on_line ? ",  " : "", x.symbol,
                       x.v * (x.moment ? 1e-6 : 0.001));
            on_line++;
        }
    }
    if (open) Doc_Printf(out, "\n");
}

bool Any_Big(std::initializer_list<double> v)
{
    for (double x : v)
        if (Big(x)) return true;
    return false;
}

// A labelled block of values: the label line, the values indented 0.3 cm.
void Print_Block(FILE *out, const char *label, std::initializer_list<std::initializer_list<Value>> groups)
{
    if (!out) return;
    Doc_Printf(out, "%s%s\n", doc_message_prefix, label);
    // The old indent is read back and restored, so blocks can be nested in an already indented
    // chapter.
    const double indent = Doc_Get_Left_Indent();
    Doc_Set_Left_Indent(indent + 0.3);
    Print_Values(out, groups);
    Doc_Set_Left_Indent(indent);
}

// The forces of a member triple (N, M, V) under the names of one input kind.
struct Triple {
    double n, m, v;
};

// The order of the four triples is fixed: this beam, the other beam, column below, column above.
// The name tables hold N, M, V for each in that same order, so an entry must not be moved in one
// place alone.
void Print_Twelve(FILE *out, const char *label, const char *names[12], const Triple t[4])
{
    Print_Block(out, label,
                {{{names[0], t[0].n, false}, {names[1], t[0].m, true}, {names[2], t[0].v, false}},
                 {{names[3], t[1].n, false}, {names[4], t[1].m, true}, {names[5], t[1].v, false}},
                 {{names[6], t[2].n, false}, {names[7], t[2].m, true}, {names[8], t[2].v, false}},
                 {{names[9], t[3].n, false}, {names[10], t[3].m, true}, {names[11], t[3].v, false}}});
}

// Three name sets for the same twelve values: at the node, at the faces of the members, and as
// design values in the connection planes. Print_Mapping and Rotate_Into_Planes choose the set that
// fits the step being shown.
const char *NAMES_NODE[12] = {"N╬\\j,b,Ed╬r",  "M╬\\j,b,Ed╬r",  "V╬\\j,b,Ed╬r",  "N╬\\j,b2,Ed╬r",
                              "M╬\\j,b2,Ed╬r", "V╬\\j,b2,Ed╬r", "N╬\\j,c,Ed╬r",  "M╬\\j,c,Ed╬r",
                              "V╬\\j,c,Ed╬r",  "N╬\\j,c2,Ed╬r", "M╬\\j,c2,Ed╬r", "V╬\\j,c2,Ed╬r"};
const char *NAMES_FACE[12] = {"N╬\\b,Ed╬r",  "M╬\\b,Ed╬r",  "V╬\\b,Ed╬r",  "N╬\\b2,Ed╬r",
                              "M╬\\b2,Ed╬r", "V╬\\b2,Ed╬r", "N╬\\c,Ed╬r",  "M╬\\c,Ed╬r",
                              "V╬\\c,Ed╬r",  "N╬\\c2,Ed╬r", "M╬\\c2,Ed╬r", "V╬\\c2,Ed╬r"};
const char *NAMES_DESIGN[12] = {"N╬\\d╬r", "M╬\\d╬r", "V╬\\d╬r", "N╬\\d2╬r", "M╬\\d2╬r", "V╬\\d2╬r",
                                "N╬\\c╬r", "M╬\\c╬r", "V╬\\c╬r", "N╬\\c2╬r", "M╬\\c2╬r", "V╬\\c2╬r"};

// The inclination line of this side (report head, step 2).
void Print_Angles(FILE *out, int level, int type, bool partial, bool cut, double b, double b_b, double b_v)
{
    const bool face = type == JOINT_LOADS_FACE || type == JOINT_LOADS_NODE || type == JOINT_LOADS_FACE_4;
    // The differences of the mean angle and of the haunch angle from the beam angle. They decide
    // which angles can share one equals chain in the printed line.
    const double d = b - b_b, d_v = b_v - b_b;
    const char *P = doc_message_prefix;
    const double R = 1.0 / DEG;
    // A mean angle of zero does not mean a horizontal beam: -5° for the beam and 5° for the haunch
    // also average to zero, which is why the haunch angle is still tested and printed here.
    if (std::fabs(b) <= 0.001) {
        Doc_Printf(out, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║ = ", P);
        if (std::fabs(b_v) < 0.001) Doc_Printf(out, "║╬\\v╬r = ");
        if (cut) {
            if (face && std::fabs(d) < 0.001) Doc_Printf(out, "ú║ = ");
            if (partial && std::fabs(d_v) < 0.001) Doc_Printf(out, "ú║╬\\v╬r = ");
            Doc_Printf(out, "0°");
            if (std::fabs(b_v) > 0.001) Doc_Printf(out, ",  ║╬\\v╬r = %.2lf°", b_v * R);
            if (face && std::fabs(d) > 0.001) Doc_Printf(out, ",  ú║ = ║-║╬\\b╬r = %.2lf°", d * R);
            if (partial && std::fabs(d_v) > 0.001)
                Doc_Printf(out, ",  ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.2lf°", d_v * R);
        } else {
            Doc_Printf(out, "0°");
            if (std::fabs(b_v) > 0.001) Doc_Printf(out, ",  ║╬\\v╬r = %.2lf°", b_v * R);
        }
    } else if (std::fabs(d_v) <= 0.001) {
        Doc_Printf(out, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°", P, b * R);
        if (level >= 2 && cut && (face || partial)) {
            Doc_Printf(out, ",  ");
            if (type == JOINT_LOADS_FACE || type == JOINT_LOADS_NODE) Doc_Printf(out, "ú║ = ");
            if (partial) Doc_Printf(out, "ú║╬\\v╬r = ");
            Doc_Printf(out, "0°");
        }
    } else {
        Doc_Printf(
            out,
            "%sNeigungswinkel:  ╬t║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = (║╬\\b╬r+║╬\\v╬r)/2 = %.2lf°",
            P, b_b * R, b_v * R, b * R);
        if (cut) {
            if (face) Doc_Printf(out, ",  ú║ = ║-║╬\\b╬r = %.2lf°", d * R);
            if (partial) Doc_Printf(out, ",  ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.2lf°", d_v * R);
        }
    }
    Doc_Printf(out, "\n");
}

// A beam triple referred to the inclined system axis (node forces on the
// unhaunched axis of a haunched beam).
Triple To_Inclined_Axis(const Triple &t, double d_beta, double beta, double dz)
{
    Triple r;
    // Rotation by the angle between the beam axis and the system axis; the shear needs the
    // unrotated normal force as well, so both are read from t and written to r.
    r.n = t.n * std::cos(d_beta) - t.v * std::sin(d_beta);
    r.v = t.v * std::cos(d_beta) + t.n * std::sin(d_beta);
    // The moment changes by the offset dz between the axes and must use the rotated forces just
    // computed. For beta = 0, a normal force of 100 kN and dz = 50 mm it drops by 5 kNm.
    r.m = t.m + (std::sin(beta) * r.v - std::cos(beta) * r.n) * dz;
    return r;
}

// The working values of one transformation of a load case, shared by its
// steps.
struct Transform_Work {
    const Joint_Rec &J;
    const Joint_Geom_Rec &G;
    // S is the side being calculated, O the opposite one. O can be bound even in a one-sided
    // joint, but its values are used as a second beam only where `two` is set or `variant` calls
    // for it.
    const Joint_Side_Rec &S, &O;
    int side, level, sketch, intermediate, variant;
    // `out` carries the head and the intermediate steps (level 0 and up),
    // `stream` the forces perpendicular to the connection planes.
    FILE *stream, *out;
    bool two;
    int type;
    bool face_types;
    bool steps = false;
    // Angles (rad) and the cuts they call for.
    double b_b = 0.0, beta = 0.0, d_beta = 0.0, b_v = 0.0, beta2 = 0.0, b_b2 = 0.0, d_beta2 = 0.0;
    bool haunch_active = false, haunch_tilted = false, end_plate_splice = false, haunch_cut = false;
    bool corner_t1 = false, corner2 = false;
    // Distances e1 ... e8 of the explanatory sketch.
    double e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0, e6 = 0, e7 = 0, e8 = 0;
    // This beam, the other beam, the column below and above, in EC 3 signs.
    Triple b{}, b2{}, c{}, c2{};
    // The forces in the connection planes of both beams.
    double N_d = 0.0, M_d = 0.0, V_d = 0.0, N_d2 = 0.0, M_d2 = 0.0, V_d2 = 0.0;
    // Set when the column forces come from the node equilibrium instead of the input; the output
    // then lists them separately as computed.
    bool below_computed = false, above_computed = false;

    // The initialisers rely on the declaration order of the members: G before S and O, and type
    // before face_types. The load type is taken from the whole load table, not from the single
    // case.
    Transform_Work(const Joint_Rec &j, int s, FILE *st, int l, int sk, int im, int v)
        : J(j), G(j.geom), S(G.side[s]), O(G.side[1 - s]), side(s), level(l), sketch(sk), intermediate(im),
          variant(v), stream(st), out(l >= 0 ? st : nullptr), two(G.sides == 2), type(j.loads.type),
          face_types(type == JOINT_LOADS_FACE || type == JOINT_LOADS_NODE || type == JOINT_LOADS_FACE_4)
    {
        // The intermediate steps need an output, level 2 and the caller's request together. A
        // negative level leaves `out` null, so head and steps are dropped while `stream` can still
        // receive the plane forces.
        steps = out && level >= 2 && intermediate;
    }
};

void Angles_And_Flags(Transform_Work &w)
{
    const Joint_Side_Rec &S = w.S, &O = w.O;
    const Joint_Geom_Rec &G = w.G;
    w.b_b = S.inclined ? S.incl_deg * DEG : 0.0;
    w.beta = S.joint_incl_deg * DEG;
    w.d_beta = w.beta - w.b_b;
    // Without a haunch the lower edge is parallel to the beam, so its angle falls back to the
    // beam's own.
    w.b_v = S.haunched ? S.haunch_incl_deg * DEG : w.b_b;
    // In a one-sided joint the second angle is this side's angle with its sign turned, as if the
    // beam axis ran straight on through the column.
    w.beta2 = w.two ? O.joint_incl_deg * DEG : -S.joint_incl_deg * DEG;
    w.b_b2 = w.two && O.inclined ? O.incl_deg * DEG : 0.0;
    w.d_beta2 = w.two ? w.beta2 - w.b_b2 : 0.0;
    // Stored in radians as a side effect on the shared set; Store_Beam_Forces later turns it into
    // degrees.
    joint_design_forces.angle2 = w.beta2;

    w.haunch_active = S.haunched && w.J.check_haunch_connection;
    // The sine is tested because Sketch_Distances divides by it; a haunch parallel to the beam
    // must take the plain haunch length instead.
    w.haunch_tilted = w.haunch_active && std::sin(w.d_beta) != 0.0;
    w.end_plate_splice = G.state == JOINT_FRAME_CORNER && w.variant == 1 &&
                         S.conn_type == JOINT_CONN_WELDED && S.beam_end_plate_splice;
    // A second cut along the beam is needed for a checked haunch, for an end-plate splice in the
    // beam, or for checked full ribs at a haunch. Design_Work repeats this condition for the
    // picture row, so both must change together.
    w.haunch_cut =
        w.haunch_active || w.end_plate_splice || (w.J.check_stiffeners && S.haunched && S.ribs && S.rib_full);
    w.corner_t1 = G.state == JOINT_T_JOINT && w.variant == 1;
    w.corner2 = G.state == JOINT_FRAME_CORNER && w.variant == 2;
}

// The distances e1 ... e8 of the explanatory sketch.
void Sketch_Distances(Transform_Work &w)
{
    const Joint_Geom_Rec &G = w.G;
    const Joint_Side_Rec &S = w.S;
    if (G.state != JOINT_BEAM_SPLICE) {
        const Xsect_Rec &C = G.column;
        // The column's centroid splits its depth: e5 = z_s and e1 = h - z_s, both 150 mm for a
        // symmetric section of 300 mm.
        w.e5 = C.z_s;
        w.e1 = C.h - C.z_s;
        w.e6 = G.col_stiffener_dist;
        const double L = Joint_Calc_Side_Length_At_Joint(&S, w.corner2);
        // Vertical position of the connection relative to the column reference: the two column
        // distances less the beam's own length at the joint. The second side also loses its
        // offset, and an end plate shifts the plane by its thickness times the slope.
        w.e3 = G.col_stiffener_dist + G.col_value - L;
        if (w.side == 1) w.e3 -= G.side_offset;
        if (S.conn_type == JOINT_CONN_END_PLATE) w.e3 -= std::tan(w.beta) * S.end_plate.t;
        // e2 is e3 carried back along the inclined axis to the column centroid: with e1 = 150 mm
        // and beta = 5° it is 13.1 mm smaller.
        w.e2 = w.e3 - w.e1 * std::tan(w.beta);
        const double d = Joint_Calc_Haunched_Depth(&G);
        // The other beam lies the haunched depth d away from this one, and the sign depends on the
        // side viewed. e7 then follows from e8 just as e2 relates to e3, but over e5 and the other
        // angle.
        w.e8 = w.side == 0 ? w.e2 - d : w.e2 + d;
        w.e7 = w.e8 + w.e5 * std::tan(w.beta2);
    }
    if (w.haunch_tilted)
        w.e4 = S.haunch_length -
               0.5 * (std::cos(w.b_b) * S.haunch_t_f - std::cos(w.b_v) * S.section.t_fu) / std::sin(w.d_beta);
    else if (w.haunch_cut)
        w.e4 = S.haunch_length;
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        if (S.separation_layer) w.e1 = 0.5 * S.layer.t;
        // The lever from the connection plane to the haunch cut also crosses the end plate, so its
        // thickness is added after the haunch length is set.
        if (w.haunch_cut) w.e4 += S.end_plate.t;
    } else if (G.state == JOINT_BEAM_SPLICE && S.conn_type == JOINT_CONN_WELDED && G.inter_plate.t > 0.1) {
        // At a beam splice e1 is not a column distance but half the thickness of the plate between
        // the beams, up to the middle of the joint.
        w.e1 = 0.5 * G.inter_plate.t;
    }
}

void Print_Sign_Convention(const Transform_Work &w)
{
    FILE *out = w.out;
    const char *P = doc_message_prefix;
    const double tab = 23.0;
    Doc_Set_Tabs(2, nullptr, &tab, 1);
    Doc_Set_Para_Format(3);
    // Only node forces get the extra lines on the structural sign convention, since these are
    // explained as being transformed to the EC 3 signs that follow.
    if (w.type == JOINT_LOADS_NODE)
        Doc_Printf(out,
                   "%sVorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet ╬_Zug╬r, ein "
                   "positives Moment erzeugt ╬_unten╬r Zug\n%s ê Transformation nach EC3: ╬t",
                   P, P);
    else
        Doc_Printf(out, "%sVorzeichendefinition des EC3: ╬t", P);
    Doc_Printf(out,
               "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug\n");
    Doc_Set_Para_Format(4);
    Doc_Add_Space(0.3);
}

// The inclination line of the other beam.
void Print_Angles_Second(const Transform_Work &w)
{
    FILE *out = w.out;
    const char *P = doc_message_prefix;
    const Joint_Side_Rec &O = w.O;
    const double beta2 = w.beta2, b_b2 = w.b_b2;
    const double b_v2 = O.haunched ? O.haunch_incl_deg * DEG : b_b2;
    const double d_v2 = b_v2 - b_b2;
    const double R = 1.0 / DEG;
    // For a horizontal second beam the line is left out at level 1; an inclined one is printed
    // from level 1 on, because Print_Head lets nothing below that through.
    if (std::fabs(beta2) <= 0.001) {
        if (w.level >= 2) {
            Doc_Printf(out, "%sNeigungswinkel:  ╬t║╬\\b2╬r = ║╬\\2╬r = ", P);
            if (std::fabs(b_v2) < 0.001) Doc_Printf(out, "║╬\\v2╬r = ");
            Doc_Printf(out, "0°");
            if (std::fabs(b_v2) > 0.001) Doc_Printf(out, ",  ║╬\\v2╬r = %.2lf°", b_v2 * R);
            Doc_Printf(out, "\n");
        }
    } else if (std::fabs(d_v2) <= 0.001) {
        Doc_Printf(out, "%s  ╬t║╬\\b2╬r = ║╬\\v2╬r = ║╬\\2╬r = %.2lf°\n", P, beta2 * R);
    } else {
        Doc_Printf(out,
                   "%s  ╬t║╬\\b2╬r = %.2lf°,  ║╬\\v2╬r = %.2lf°  ê  ║╬\\2╬r = (║╬\\b2╬r+║╬\\v2╬r)/2 "
                   "= %.2lf°",
                   P, b_b2 * R, b_v2 * R, beta2 * R);
        if (w.haunch_cut && w.face_types)
            Doc_Printf(out, ",  ú║╬\\2╬r = ║╬\\2╬r-║╬\\b2╬r = %.2lf°", w.d_beta2 * R);
        Doc_Printf(out, "\n");
    }
}

void Print_Distances(const Transform_Work &w)
{
    FILE *out = w.out;
    const char *P = doc_message_prefix;
    if (w.G.state == JOINT_BEAM_SPLICE) {
        if (w.haunch_cut) Doc_Printf(out, "%sAbstände:  e╬\\4╬r = %.1lf mm\n", P, w.e4);
    } else {
        Doc_Printf(out, "%sAbstände:  e╬\\1╬r = %.1lf mm,  e╬\\3╬r = %.1lf mm,  e╬\\2╬r = %.1lf mm", P, w.e1,
                   w.e3, w.e2);
        if (w.two) Doc_Printf(out, ",  e╬\\5╬r = %.1lf mm,  e╬\\7╬r = %.1lf mm", w.e5, w.e7);
        // e6 is skipped when two beams and a haunch cut already fill the line with e5, e7 and e4.
        if (!(w.two && w.haunch_cut)) Doc_Printf(out, ",  e╬\\6╬r = %.1lf mm", w.e6);
        if (w.haunch_cut) Doc_Printf(out, ",  e╬\\4╬r = %.1lf mm", w.e4);
        Doc_Printf(out, "\n");
    }
    if (!(w.level == 1 && w.G.state == JOINT_BEAM_SPLICE && !w.haunch_cut && std::fabs(w.beta) <= 0.001))
        Doc_Add_Space(0.3);
}

// The report head: sign convention, angles and distances.
void Print_Head(const Transform_Work &w)
{
    // All head output ends here below level 1, so the helpers called from this point on need not
    // test the stream again.
    if (!w.out || w.level < 1) return;
    if (w.level >= 2) Print_Sign_Convention(w);
    const double tab = 13.0;
    Doc_Set_Tabs(2, nullptr, &tab, 1);
    Print_Angles(w.out, w.level, w.type, w.J.partial_forces != 0, w.haunch_cut, w.beta, w.b_b, w.b_v);
    if (w.two) Print_Angles_Second(w);
    Doc_Clear_Tabs();
    if (w.sketch) Print_Distances(w);
}

// Node forces given on the unhaunched axis of a haunched beam, referred to
// the inclined system axis.
void Refer_To_Inclined_Axis(const Transform_Work &w, Joint_Load_Rec &E)
{
    const Joint_Side_Rec &S = w.S, &O = w.O;
    FILE *out = w.out;
    const char *P = doc_message_prefix;
    // Offset between the unhaunched beam axis and the system axis at the column centreline. With a
    // side length of 300, e1 = 150, beta = 5°, z_s = 150 and a horizontal beam it is 300 + 13.1 -
    // 150 = 163.1 mm.
    const double dz = Joint_Calc_Side_Length_At_Joint(&S, w.corner2) + w.e1 * std::tan(w.beta) -
                      S.section.z_s / std::cos(w.b_b);
    Triple t = To_Inclined_Axis({E.n_b, E.m_b, E.v_b}, w.d_beta, w.beta, dz);
    // E is the caller's copy of the load case, so overwriting its beam forces does not alter the
    // load table.
    E.n_b = t.n, E.m_b = t.m, E.v_b = t.v;
    double dz2 = 0.0;
    if (w.two) {
        const double b2a = O.inclined ? O.incl_deg * DEG : 0.0;
        // The same offset for the other beam, measured over e5, the column part on its side.
        dz2 = Joint_Calc_Side_Length_At_Joint(&O, w.corner2) + w.e5 * std::tan(w.beta2) -
              O.section.z_s / std::cos(b2a);
        Triple u = To_Inclined_Axis({E.n_b2, E.m_b2, E.v_b2}, w.d_beta2, w.beta2, dz2);
        E.n_b2 = u.n, E.m_b2 = u.m, E.v_b2 = u.v;
    }
    if (!w.steps) return;
    Doc_Printf(out, "%sTrägerschnittgrößen bezogen auf die geneigte Systemachse\n", P);
    const double indent = Doc_Get_Left_Indent();
    Doc_Set_Left_Indent(indent + 0.3);
    Print_Values(
        out,
        {{{"N╬\\j,b,Ed╬r", E.n_b, false}, {"M╬\\j,b,Ed╬r", E.m_b, true}, {"V╬\\j,b,Ed╬r", E.v_b, false}}});
    Doc_Printf(out, "%s  (úz = %.1lf mm)\n", P, dz);
    if (w.two) {
        Print_Values(out, {{{"N╬\\j,b2,Ed╬r", E.n_b2, false},
                            {"M╬\\j,b2,Ed╬r", E.m_b2, true},
                            {"V╬\\j,b2,Ed╬r", E.v_b2, false}}});
        Doc_Printf(out, "%s  (úz = %.1lf mm)\n", P, dz2);
    }
    Doc_Set_Left_Indent(indent);
}

// The load case in EC 3 signs: this beam, the other beam, the column below
// and above (a left connection exchanges the beams and turns the column).
void To_Model_Signs(Transform_Work &w, const Joint_Load_Rec &E)
{
    Joint_Design_Force_Set &F = joint_design_forces;
    Triple &b = w.b, &b2 = w.b2, &c = w.c, &c2 = w.c2;
    const double e1 = w.e1, e2 = w.e2, e5 = w.e5, e6 = w.e6, e8 = w.e8;
    // The lever from node to face runs along the inclined beam axis, so for the node forces e1 is
    // divided by this cosine.
    const double cb = std::cos(w.beta);
    const int side = w.side;
    switch (w.type) {
    // These forces already have EC 3 signs. Only the other beam's shear is turned; a left
    // connection exchanges the two beams, and the column, seen from the other side, turns moment
    // and shear but keeps its normal force.
    case JOINT_LOADS_FACE:
        if (side == 0) {
            b = {E.n_b, E.m_b, E.v_b};
            b2 = {E.n_b2, E.m_b2, -E.v_b2};
            c = {E.n_c1, E.m_c1, E.v_c1};
            c2 = {E.n_c2, E.m_c2, E.v_c2};
        } else {
            b = {E.n_b2, E.m_b2, E.v_b2};
            b2 = {E.n_b, E.m_b, -E.v_b};
            c = {E.n_c1, -E.m_c1, -E.v_c1};
            c2 = {E.n_c2, -E.m_c2, -E.v_c2};
        }
        // The moment as it stands at the face is kept apart from the design moment for this beam
        // and the other one.
        F.m_b_joint = b.m;
        F.m_b2_joint = b2.m;
        break;
    // Four-sided face forces carry structural signs: normal forces and moments turn for every
    // member, while the sign of the shear depends on member and side.
    case JOINT_LOADS_FACE_4:
        if (side == 0) {
            b = {-E.n_b, -E.m_b, E.v_b};
            b2 = {-E.n_b2, -E.m_b2, E.v_b2};
            c = {-E.n_c1, -E.m_c1, -E.v_c1};
            c2 = {-E.n_c2, -E.m_c2, E.v_c2};
        } else {
            b = {-E.n_b2, -E.m_b2, -E.v_b2};
            b2 = {-E.n_b, -E.m_b, -E.v_b};
            c = {-E.n_c1, E.m_c1, E.v_c1};
            c2 = {-E.n_c2, E.m_c2, -E.v_c2};
        }
        F.m_b_joint = b.m;
        F.m_b2_joint = b2.m;
        break;
    case JOINT_LOADS_NODE:
        if (side == 0) {
            // Besides the sign change the moment is moved from the node to the face. With M = -100
            // kNm, V = 50 kN, e1 = 150 mm and beta = 0 it becomes 100 - 7.5 = 92.5 kNm.
            b = {-E.n_b, -E.m_b - e1 * E.v_b / cb, E.v_b};
            b2 = {-E.n_b2, e5 * E.v_b2 / cb - E.m_b2, E.v_b2};
            // The column moments are moved vertically from the node to the cuts below (e2) and
            // above (e8 - e6), each with the shear of its own column part.
            c = {-E.n_c1, e2 * E.v_c1 - E.m_c1, -E.v_c1};
            c2 = {-E.n_c2, (e8 - e6) * E.v_c2 - E.m_c2, E.v_c2};
            // Here the node moment is stored with its sign turned but without the lever part, so
            // it differs from b.m as soon as there is shear.
            F.m_b_joint = -E.m_b;
            F.m_b2_joint = -E.m_b2;
        } else {
            b = {-E.n_b2, -E.m_b2 + e1 * E.v_b2 / cb, -E.v_b2};
            b2 = {-E.n_b, -e5 * E.v_b / cb - E.m_b, -E.v_b};
            c = {-E.n_c1, E.m_c1 - e2 * E.v_c1, E.v_c1};
            c2 = {-E.n_c2, E.m_c2 - (e8 - e6) * E.v_c2, -E.v_c2};
            F.m_b_joint = -E.m_b2;
            F.m_b2_joint = -E.m_b;
        }
        break;
    // Forces given perpendicular to the connection planes need only the exchange of sides. The
    // joint moments are not set here, because Rotate_Into_Planes does so for this type.
    case JOINT_LOADS_NORMAL:
        if (side == 0) {
            b = {E.n_b, E.m_b, E.v_b};
            b2 = {E.n_b2, E.m_b2, E.v_b2};
            c = {E.n_c1, E.m_c1, E.v_c1};
            c2 = {E.n_c2, E.m_c2, E.v_c2};
        } else {
            b = {E.n_b2, E.m_b2, E.v_b2};
            b2 = {E.n_b, E.m_b, E.v_b};
            c = {E.n_c1, -E.m_c1, -E.v_c1};
            c2 = {E.n_c2, -E.m_c2, -E.v_c2};
        }
        break;
    default:
        break;
    }
}

// The intermediate steps of the mapping: the input after the exchange of
// the sides, then after the sign change.
void Print_Mapping(const Transform_Work &w)
{
    if (!w.steps) return;
    FILE *out = w.out;
    const int type = w.type;
    const Triple &b = w.b, &b2 = w.b2, &c = w.c, &c2 = w.c2;
    if (w.face_types) {
        const char **names = type == JOINT_LOADS_NODE ? NAMES_NODE : NAMES_FACE;
        // Undoes the sign change of normal forces and moments for structural input, so that the
        // first table shows the exchange of sides on its own.
        const double s4 = type == JOINT_LOADS_FACE ? 1.0 : -1.0;
        if (w.side == 1) {
            const Triple raw[4] = {{s4 * b.n, s4 * b.m, b.v},
                                   {s4 * b2.n, s4 * b2.m, b2.v},
                                   {s4 * c.n, s4 * c.m, c.v},
                                   {s4 * c2.n, s4 * c2.m, c2.v}};
            Print_Twelve(out, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)", names,
                         raw);
        }
        if (type != JOINT_LOADS_FACE) {
            const Triple t[4] = {b, b2, c, c2};
            Print_Twelve(out, "Transformation Statik-KoS -> EC3-KoS", names, t);
        }
        if (type == JOINT_LOADS_NODE) {
            const Triple t[4] = {b, b2, c, c2};
            Print_Twelve(out, "Transformation Knotengrößen -> Anschlussgrößen", NAMES_FACE, t);
        }
    } else if (type == JOINT_LOADS_NORMAL && w.side == 1) {
        const Triple t[4] = {b, b2, c, c2};
        Print_Twelve(out, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)",
                     NAMES_DESIGN, t);
    }
}

// Load case `load_index` of the active load array in EC 3 signs.
void Map_Loads(Transform_Work &w, int load_index)
{
    const Joint_Load_Rec *arr = Joint_Load_Active_Array(&w.J.loads);
    // With no active array or an index outside the table the triples stay zero, and the following
    // steps run on with zero input forces.
    if (!arr || load_index < 0 || load_index >= w.J.loads.count) return;
    // Worked on as a copy, because referring the forces to the inclined axis changes it.
    Joint_Load_Rec E = arr[load_index];
    // Must come before the sign mapping: the conversion expects the input signs, and the levers in
    // To_Model_Signs then apply to the inclined axis.
    if (w.type == JOINT_LOADS_NODE && w.J.loads.unhaunched_axis && w.haunch_active)
        Refer_To_Inclined_Axis(w, E);
    To_Model_Signs(w, E);
    Print_Mapping(w);
}

// The beam forces rotated into the connection planes, stored with the
// column forces.
void Rotate_Into_Planes(Transform_Work &w)
{
    Joint_Design_Force_Set &F = joint_design_forces;
    const Triple &b = w.b, &b2 = w.b2, &c = w.c, &c2 = w.c2;
    const double beta = w.beta, beta2 = w.beta2;
    if (w.type == JOINT_LOADS_NORMAL) {
        // This input is already perpendicular to the planes; rotating it would count the
        // inclination twice.
        w.N_d = b.n, w.M_d = b.m, w.V_d = b.v;
        w.N_d2 = b2.n, w.M_d2 = b2.m, w.V_d2 = b2.v;
        F.m_b_joint = w.M_d;
        F.m_b2_joint = w.M_d2;
    } else {
        // Rotation by the joint angle: N = 100 kN and V = 50 kN at 10° give N_d = 98.48 - 8.68 =
        // 89.80 kN and V_d = 49.24 + 17.36 = 66.60 kN. The moment is not affected.
        w.N_d = b.n * std::cos(beta) - b.v * std::sin(beta);
        w.V_d = b.v * std::cos(beta) + b.n * std::sin(beta);
        w.M_d = b.m;
        w.N_d2 = b2.n * std::cos(beta2) + b2.v * std::sin(beta2);
        // The second beam's shear comes out with the opposite sign convention to the first: for
        // beta2 = 0, V_d2 is simply -b2.v.
        w.V_d2 = b2.n * std::sin(beta2) - b2.v * std::cos(beta2);
        w.M_d2 = b2.m;
    }
    // Stores the column forces as entered; Column_From_Equilibrium may overwrite them, so it has
    // to run later.
    F.n_d = w.N_d, F.m_d = w.M_d, F.v_d = w.V_d;
    F.n_d2 = w.N_d2, F.m_d2 = w.M_d2, F.v_d2 = w.V_d2;
    F.n_c = c.n, F.m_c = c.m, F.v_c = c.v;
    F.n_c2 = c2.n, F.m_c2 = c2.m, F.v_c2 = c2.v;
    if (w.steps && w.face_types) {
        const Triple t[4] = {{w.N_d, w.M_d, w.V_d}, {w.N_d2, w.M_d2, w.V_d2}, c, c2};
        Print_Twelve(w.out, "Transformation Anschlussgrößen -> Bemessungsgrößen", NAMES_DESIGN, t);
    }
}

// The forces at the cut between haunch and beam (or at the end-plate splice
// of the beam).
void Haunch_Cut_Forces(const Transform_Work &w)
{
    // Without a cut the three values keep whatever the shared set held, which is zero after the
    // caller's reset.
    if (!w.haunch_cut) return;
    Joint_Design_Force_Set &F = joint_design_forces;
    const double N_d = w.N_d, M_d = w.M_d, V_d = w.V_d, b_b = w.b_b;
    // Turns the plane forces to the direction of the unhaunched beam axis, hence the beam angle
    // b_b and not the mean angle.
    F.n_vd = N_d * std::cos(b_b) + V_d * std::sin(b_b);
    F.v_vd = V_d * std::cos(b_b) - N_d * std::sin(b_b);
    // The moment is carried along the beam over e4. With M_d = 200 kNm, V_d = 100 kN, e4 = 500 mm
    // and no inclination, 150 kNm remain at the cut.
    F.m_vd = M_d + (N_d * std::tan(w.beta) - V_d) * w.e4;
    if (w.steps)
        Print_Block(
            w.out,
            w.end_plate_splice ? "Schnittgrößen am Stirnblechstoß (Träger)"
                               : "Schnittgrößen am Anschnitt Voute-Träger",
            {{{"N╬\\v,d╬r", F.n_vd, false}, {"M╬\\v,d╬r", F.m_vd, true}, {"V╬\\v,d╬r", F.v_vd, false}}});
}

// The column forces from the equilibrium of the node.
void Column_From_Equilibrium(Transform_Work &w)
{
    Joint_Design_Force_Set &F = joint_design_forces;
    const Joint_Geom_Rec &G = w.G;
    const double N_d = w.N_d, M_d = w.M_d, V_d = w.V_d, N_d2 = w.N_d2, M_d2 = w.M_d2, V_d2 = w.V_d2;
    const double e1 = w.e1, e3 = w.e3, e5 = w.e5, e6 = w.e6, e7 = w.e7;
    const int variant = w.variant;
    // A frame corner derives the column below in every case, a T-joint of variant 1 only when the
    // option asks for it.
    if (G.state == JOINT_FRAME_CORNER || (w.corner_t1 && w.J.column_forces_from_equilibrium)) {
        // Moment of this beam about the column axis. M_d = 100 kNm, N_d = 20 kN, V_d = 50 kN, e1 =
        // 150 and e3 = 200 mm give 100 - 4 + 7.5 = 103.5 kNm.
        double Mc = M_d - e3 * N_d + e1 * V_d;
        if (G.state == JOINT_FRAME_CORNER) {
            // At the corner the roles change: the beam's shear becomes the column's normal force
            // and the beam's normal force its shear. The variants below replace this result with
            // one that includes a second member.
            F.n_c = V_d;
            F.v_c = N_d;
            F.m_c = Mc;
        }
        if (variant == 1 || w.corner_t1) {
            // With a second beam its forces join the balance, its normal force acting against that
            // of this beam.
            F.n_c = V_d + V_d2;
            F.v_c = N_d - N_d2;
            F.m_c = Mc - M_d2 - e5 * V_d2 + e7 * N_d2;
        } else if (variant == 2 && G.state == JOINT_FRAME_CORNER) {
            // With a column part above, the entered upper column forces join the balance, the
            // shear through its lever e6.
            F.n_c = V_d + F.n_c2;
            F.v_c = N_d - F.v_c2;
            F.m_c = Mc + e6 * F.v_c2 + F.m_c2;
        }
        w.below_computed = true;
    } else if (G.state == JOINT_BEAM_TO_COLUMN && !w.two && w.J.column_forces_from_equilibrium) {
        F.n_c2 = F.v_c2 = F.m_c2 = 0.0;
        // For a one-sided beam-to-column joint the lower column is given and the upper one
        // follows: n_c = 500 kN and V_d = 100 kN leave 400 kN above, if the other beam terms are
        // zero.
        F.n_c2 = F.n_c - V_d - V_d2;
        F.v_c2 = N_d - F.v_c - N_d2;
        F.m_c2 = F.m_c + F.v_c * e6 - M_d - V_d * e1 - N_d * (e6 - e3) + M_d2 + V_d2 * e5 + N_d2 * (e6 - e7);
        w.above_computed = true;
    }
}

const char *const SYM_D[3] = {"N╬\\d╬r", "M╬\\d╬r", "V╬\\d╬r"};
const char *const SYM_V[3] = {"N╬\\v,d╬r", "M╬\\v,d╬r", "V╬\\v,d╬r"};
const char *const SYM_D2[3] = {"N╬\\d2╬r", "M╬\\d2╬r", "V╬\\d2╬r"};
const char *const SYM_C[3] = {"N╬\\c╬r", "M╬\\c╬r", "V╬\\c╬r"};
const char *const SYM_C2[3] = {"N╬\\c2╬r", "M╬\\c2╬r", "V╬\\c2╬r"};

// One cut with its label (from level 1) and its forces, if any.
void Print_Cut(const Transform_Work &w, const char *label, const char *suffix, const char *const sym[3],
               Triple t)
{
    // A cut without any noticeable force vanishes together with its label, so no empty heading is
    // left.
    if (!Any_Big({t.n, t.m, t.v})) return;
    if (w.level >= 1) Doc_Printf(w.stream, "%s%s%s\n", doc_message_prefix, label, suffix);
    Print_Values(w.stream, {{{sym[0], t.n, false}, {sym[1], t.m, true}, {sym[2], t.v, false}}});
}

// How the forces at the column above follow from the equilibrium.
void Print_Upper_Column_Formulas(const Transform_Work &w, double indent)
{
    const Joint_Design_Force_Set &F = joint_design_forces;
    FILE *stream = w.stream;
    const char *P = doc_message_prefix;
    Doc_Printf(stream, "%sBerechnung der Schnittgrößen am Anschnitt Stütze (oben)\n", P);
    if (w.level >= 2) Doc_Set_Left_Indent(indent + 0.3);
    const char *x = doc_multiply_sign;
    // The printed formulas repeat the terms of Column_From_Equilibrium, so a change there has to
    // be made here too. Terms of the other beam appear only where they exceed 0.1 in base units.
    if (Big(F.n_c2))
        Doc_Printf(stream, "%sN╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r%s = %.2lf kN\n", P,
                   std::fabs(w.V_d2) > 0.1 ? " - V╬\\d2╬r" : "", Unit_N_To_kN(F.n_c2));
    if (Big(F.v_c2))
        Doc_Printf(stream, "%sV╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r%s = %.2lf kN\n", P,
                   std::fabs(w.N_d2) > 0.1 ? " - N╬\\d2╬r" : "", Unit_N_To_kN(F.v_c2));
    if (Big(F.m_c2)) {
        Doc_Printf(stream,
                   "%sM╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r%se╬\\6╬r - M╬\\d╬r - V╬\\d╬r%se╬\\1╬r - "
                   "N╬\\d╬r%s(e╬\\6╬r-e╬\\3╬r)",
                   P, x, x, x);
        if (std::fabs(w.M_d2) > 0.1 || std::fabs(w.V_d2) > 0.1 || std::fabs(w.N_d2) > 0.1)
            Doc_Printf(stream, " + M╬\\d2╬r + V╬\\d2╬r%se╬\\5╬r + N╬\\d2╬r%s(e╬\\6╬r-e╬\\7╬r)", x, x);
        Doc_Printf(stream, " = %.2lf kNm\n", Unit_Nmm_To_kNm(F.m_c2));
    }
    if (w.level >= 2) Doc_Set_Left_Indent(indent);
}

// The forces perpendicular to the connection planes; column forces found
// from the equilibrium are listed after them as computed.
void Print_Plane_Forces(const Transform_Work &w)
{
    FILE *stream = w.stream;
    if (!stream || w.S.conn_type == JOINT_CONN_COVER_PLATES) return;
    const Joint_Design_Force_Set &F = joint_design_forces;
    const int level = w.level;
    const double indent = Doc_Get_Left_Indent();
    // Computed column forces are replaced by zeros for the first list, which makes Print_Cut skip
    // them; they follow separately below.
    const Triple below = w.below_computed ? Triple{} : Triple{F.n_c, F.m_c, F.v_c};
    const Triple above = w.above_computed ? Triple{} : Triple{F.n_c2, F.m_c2, F.v_c2};
    if (Big(w.N_d) || Big(w.M_d) ||
        Any_Big({w.V_d, w.N_d2, w.M_d2, w.V_d2, F.n_vd, F.m_vd, F.v_vd, above.n, above.m, above.v})) {
        if (level >= 1)
            Doc_Printf(stream, "%s╬HSchnittgrößen senkrecht zu den Anschlussebenen\n", doc_message_prefix);
        if (level >= 2) Doc_Set_Left_Indent(indent + 0.3);
        Print_Cut(w, "Anschnitt Träger", w.two ? " (rechts)" : "", SYM_D, {w.N_d, w.M_d, w.V_d});
        if (w.haunch_cut)
            Print_Cut(w, w.end_plate_splice ? "Stirnblechstoß (Träger)" : "Anschnitt Voute-Träger", "", SYM_V,
                      {F.n_vd, F.m_vd, F.v_vd});
        Print_Cut(w, "Anschnitt Träger", w.two ? " (links)" : "", SYM_D2, {w.N_d2, w.M_d2, w.V_d2});
        Print_Cut(w, "Anschnitt Stütze (unten)", "", SYM_C, below);
        Print_Cut(w, "Anschnitt Stütze (oben)", "", SYM_C2, above);
        if (level >= 2) Doc_Set_Left_Indent(indent);
    }
    if (w.below_computed && level >= 1) {
        if (level >= 2) Doc_Set_Left_Indent(indent + 0.3);
        Print_Cut(w, "Anschnitt Stütze (unten, berechnet)", "", SYM_C, {F.n_c, F.m_c, F.v_c});
        if (level >= 2) Doc_Set_Left_Indent(indent);
    } else if (w.below_computed) {
        // At level 0 the computed forces of the lower column are written as bare values without a
        // label.
        Print_Values(stream, {{{SYM_C[0], F.n_c, false}, {SYM_C[1], F.m_c, true}, {SYM_C[2], F.v_c, false}}});
    }
    if (w.above_computed && level >= 1 && Any_Big({F.n_c2, F.m_c2, F.v_c2}))
        Print_Upper_Column_Formulas(w, indent);
}

} // namespace

void Joint_Transform_Forces(const Joint_Rec *joint, int load_index, int side, FILE *stream, int level,
                            int sketch, int intermediate, int variant)
{
    if (!joint || side < 0 || side > 1) return;
    // The order is binding: the distances need the angles and flags, node loads need the
    // distances, and the cut and the equilibrium need the rotated forces. Rotation also writes the
    // column forces that the equilibrium reads or replaces. The shared result set is not cleared
    // here, so a caller has to reset it beforehand.
    Transform_Work w(*joint, side, stream, level, sketch, intermediate, variant);
    Angles_And_Flags(w);
    Sketch_Distances(w);
    Print_Head(w);
    Map_Loads(w, load_index);
    Rotate_Into_Planes(w);
    Haunch_Cut_Forces(w);
    Column_From_Equilibrium(w);
    Print_Plane_Forces(w);
}

namespace {

// The picture row of the chapter "Bemessungsgrößen": the sign conventions
// and distances for the joint kind.
void Print_Picture_Row(FILE *out, const Joint_Rec &J, int variant, bool haunch_cut)
{
    const int state = J.geom.state, type = J.loads.type;
    const bool d = variant == 3 && (state == JOINT_BEAM_SPLICE || state == JOINT_FRAME_CORNER);
    const bool k = state == JOINT_FRAME_CORNER && (variant == 1 || variant == 2);
    const bool r = state == JOINT_FRAME_CORNER, s = state == JOINT_BEAM_SPLICE;
    const bool a1 = state == JOINT_T_JOINT && variant == 1;
    const bool a2 = variant == 2 && (state == JOINT_BEAM_TO_COLUMN || state == JOINT_T_JOINT);
    const bool captions = state == JOINT_BEAM_TO_COLUMN || state == JOINT_T_JOINT;
    // Builds the picture name from position and joint kind, first match wins. A frame corner of
    // variant 1 gives "1k" for the first picture but "4r" for the fourth, which has no k form; a
    // T-joint of variant 1 gives "1a1" and "4a".
    auto code = [&](int pos, bool with_k, bool with_a2) {
        std::string c = std::to_string(pos);
        if (d) return c + "d";
        if (with_k && k) return c + "k";
        if (r) return c + "r";
        if (s) return c + "s";
        if (a1) return c + (with_a2 ? "a1" : "a");
        if (with_a2 && a2) return c + "a2";
        return c + "2";
    };
    struct Picture {
        bool shown;
        std::string code;
        double w;
        const char *caption;
    };
    const Picture pictures[5] = {
        {type == JOINT_LOADS_NODE, code(1, true, true), 3.5, " Knotenschnittgrößen"},
        {type == JOINT_LOADS_FACE || type == JOINT_LOADS_NODE || type == JOINT_LOADS_FACE_4,
         code(2, true, true), 3.5, " Anschnitt Anschluss"},
        {true, code(3, true, true), captions ? 4.5 : 3.5, " ç zur Anschlussebene"},
        {true, code(4, false, false), 3.5, " Teilschnittgrößen"},
        {haunch_cut, state == JOINT_FRAME_CORNER ? "5r" : "52", captions ? 3.0 : 3.5, " Voute-Träger"},
    };
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 5.0);
    // The pictures stand side by side: the vertical position is stored once and restored after
    // each picture, while the left margin grows by the picture's width.
    OLI_storeYPosition(out, 1);
    double left = 0.0;
    for (const Picture &p : pictures) {
        if (!p.shown) continue;
        if (captions) {
            OLI_setYPositionCM(out, 1, 0.3);
            Doc_Printf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n%s\n#END_OF_TEXT\n", p.caption);
            OLI_setYPositionCM(out, 1, -0.6);
        }
        Doc_Write_Font_Picture(out, ("schnittgroessen_" + p.code).c_str(), p.w, 3.5);
        OLI_restoreYPosition(out, 1);
        left += p.w;
        OLI_setMarginsCM(out, 0, left, 0.0);
    }
    OLI_setYPositionCM(out, 4, -0.5);
    // The margin must go back to zero, or the text after the row would stay squeezed to the right
    // of the last picture.
    OLI_setMarginsCM(out, 0, 0.0, 0.0);
}

void Print_Mirrored_Forces(FILE *out, const Joint_Result_Side_Rec &B)
{
    Print_Values(out,
                 {{{"N╬\\d╬r", B.n_d, false}, {"M╬\\d╬r", B.m_d, true}, {"V╬\\d╬r", B.v_d, false}},
                  {{"N╬\\v,d╬r", B.n_vd, false}, {"M╬\\v,d╬r", B.m_vd, true}, {"V╬\\v,d╬r", B.v_vd, false}},
                  {{"N╬\\d2╬r", B.n_d2, false}, {"M╬\\d2╬r", B.m_d2, true}, {"V╬\\d2╬r", B.v_d2, false}},
                  {{"N╬\\c╬r", B.n_c, false}, {"M╬\\c╬r", B.m_c, true}, {"V╬\\c╬r", B.v_c, false}},
                  {{"N╬\\c2╬r", B.n_c2, false}, {"M╬\\c2╬r", B.m_c2, true}, {"V╬\\c2╬r", B.v_c2, false}}});
}

// Stores each value, values within a thousandth of zero as zero.
void Store(std::initializer_list<std::pair<double *, double>> values)
{
    for (const auto &[field, v] : values) *field = Clean(v);
}

// The working values of the design forces of one side, shared by its steps.
struct Design_Work {
    Joint_Rec &J;
    Joint_Geom_Rec &G;
    // Not const: Rows_Of_The_Model writes the model's bolts per row into the entered side, and
    // Switch_To_Partial_Forces changes settings in J.
    Joint_Side_Rec &S;
    const Joint_Side_Rec &O;
    Joint_Result_Rec *R;
    Joint_Result_Side_Rec &B;
    int s, level, variant;
    FILE *stream;
    bool splice, haunch_cut, note_off, corner2;
    bool printing = false;
    // The side data of the model (the mirrored one where the model is
    // mirrored) and its angles (rad).
    const Joint_Side_Rec *M = nullptr;
    double b_b = 0.0, beta = 0.0, b_v = 0.0;
    double indent = 0.0;
    // Unrounded moment at the connection section, set by Connection_Moment and used by
    // Flange_Forces.
    double M_conn = 0.0;

    Design_Work(Joint_Rec &j, Joint_Result_Rec *r, int side, FILE *st, int l, int v)
        : J(j), G(j.geom), S(G.side[side]), O(G.side[1 - side]), R(r), B(r->sides[side]), s(side), level(l),
          variant(v), stream(st)
    {
        splice = Joint_Is_Cover_Plate_Splice(&G) != 0;
        haunch_cut = (S.haunched && J.check_haunch_connection) ||
                     (G.state == JOINT_FRAME_CORNER && variant == 1 && S.conn_type == JOINT_CONN_WELDED &&
                      S.beam_end_plate_splice) ||
                     (J.check_stiffeners && S.haunched && S.ribs && S.rib_full);
        note_off = S.conn_type == JOINT_CONN_END_PLATE && G.mnv_interaction;
        corner2 = G.state == JOINT_FRAME_CORNER && variant == 2;
    }
    // Valid only after Mirror_Model has set M; before that the pointer is null.
    const Xsect_Rec &section() const { return M->joint_section; }
};

// The chapter heading with its picture row; the splice has no chapter.
void Begin_Chapter(Design_Work &w, int sketch)
{
    // Dropping the stream silences the later steps without skipping their calculation.
    if (!w.J.out_opts.design_forces || w.splice) w.stream = nullptr;
    w.printing = w.stream && w.level >= 1;
    if (!w.stream) return;
    Doc_End_Paragraph(w.stream);
    OLI_reserveSpaceCM(w.stream, 3.0);
    Oli_Printf_Heading(w.stream, report_heading_level, "Bemessungsgrößen");
    Doc_Add_Space(0.3);
    if (sketch) Print_Picture_Row(w.stream, w.J, w.variant, w.haunch_cut);
}

// The transformed forces of the beams and the section data of the other
// beam, stored in the result block.
void Store_Beam_Forces(Design_Work &w, int load_index, int sketch, int intermediate)
{
    Joint_Result_Side_Rec &B = w.B;
    // The transformation fills some fields only under certain conditions, so values of an earlier
    // side or case would otherwise remain, for example at a haunch cut that this side does not
    // have.
    joint_design_forces = Joint_Design_Force_Set{};
    Joint_Transform_Forces(&w.J, load_index, w.s, w.stream, w.level, sketch, intermediate, w.variant);
    const Joint_Design_Force_Set &F = joint_design_forces;
    Store({{&B.m_d, F.m_d},
           {&B.n_d, F.n_d},
           {&B.v_d, F.v_d},
           {&B.m_vd, F.m_vd},
           {&B.n_vd, F.n_vd},
           {&B.v_vd, F.v_vd},
           {&B.m_b_joint, F.m_b_joint},
           {&B.m_b2_joint, F.m_b2_joint},
           {&B.n_d2, F.n_d2},
           {&B.v_d2, F.v_d2},
           {&B.m_d2, F.m_d2}});
    B.alpha2_deg = F.angle2 * 180.0 / M_PI;
    if (w.G.sides == 2) {
        const Joint_Side_Rec &O = w.O;
        B.h2 = O.joint_section.h;
        B.t_fo2 = O.joint_section.t_fo;
        B.t_fu2 = O.joint_section.t_fu;
        B.z_s2 = Joint_Calc_Side_Length_At_Joint(&O, w.corner2);
    }
}

// The splice takes the forces of both beams.
void Store_Splice_Forces(const Design_Work &w)
{
    const Joint_Result_Side_Rec &B = w.B;
    Joint_Result_Side_Rec &B1 = w.R->sides[1];
    B1.n_d = B.n_d;
    // The moment is moved to the axis of the splice: a normal force of 100 kN with an offset of 10
    // mm adds 1 kNm. Normal force and shear are taken over unchanged.
    B1.m_d = Clean(B.m_d + B.n_d * w.G.splice_axis_offset);
    B1.v_d = B.v_d;
}

void Store_Column_Forces(Design_Work &w)
{
    Joint_Result_Side_Rec &B = w.B;
    const Joint_Design_Force_Set &F = joint_design_forces;
    Store({{&B.m_c, F.m_c},
           {&B.n_c, F.n_c},
           {&B.v_c, F.v_c},
           {&B.m_c2, F.m_c2},
           {&B.n_c2, F.n_c2},
           {&B.v_c2, F.v_c2}});
}

void Print_Mirroring(const Design_Work &w, bool beam_only)
{
    FILE *stream = w.stream;
    const Joint_Result_Side_Rec &B = w.B;
    const double b_b = w.b_b, beta = w.beta, b_v = w.b_v;
    Doc_Printf(stream, "%s%snegatives Biegemoment M╬\\d╬r  ê  %s", doc_message_prefix,
               w.level >= 2 ? "╬H" : "",
               Doc_Format_Violet_Message(beam_only ? "Träger wird gespiegelt" : "Modell wird gespiegelt"));
    const double R_ = 180.0 / M_PI;
    if (w.level >= 1 && std::fabs(beta) > 0.001) {
        if (std::fabs(b_v - b_b) <= 0.001)
            Doc_Printf(stream, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)", beta * R_);
        else
            Doc_Printf(stream, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)", b_b * R_, b_v * R_,
                       beta * R_);
    }
    Doc_Printf(stream, "\n");
    if (Any_Big({B.n_d, B.m_d, B.v_d, B.n_vd, B.m_vd, B.v_vd, B.n_d2, B.m_d2, B.v_d2, B.n_c, B.m_c, B.v_c,
                 B.n_c2, B.m_c2, B.v_c2})) {
        const double indent = Doc_Get_Left_Indent();
        if (w.level >= 2) Doc_Set_Left_Indent(indent + 0.3);
        Print_Mirrored_Forces(stream, B);
        Doc_Set_Left_Indent(indent);
    }
}

// The mirrored model reads its own side data; its forces turn their signs.
void Mirror_Model(Design_Work &w)
{
    Joint_Result_Side_Rec &B = w.B;
    const Joint_Geom_Rec &G = w.G;
    // Without mirroring the entered side is read directly, so its later steps do not depend on the
    // model copy.
    const Joint_Side_Rec &M = B.mirrored && B.model ? B.model->side : w.S;
    w.M = &M;
    w.b_b = M.inclined ? M.incl_deg * DEG : 0.0;
    w.beta = M.joint_incl_deg * DEG;
    w.b_v = M.haunched ? M.haunch_incl_deg * DEG : w.b_b;
    if (!B.mirrored) return;
    Joint_Design_Force_Set &F = joint_design_forces;
    // Seen upside down, moments and shear forces turn their sign and normal forces keep it. The
    // result block and the shared set are turned alike so that both describe the same model.
    for (double *v : {&B.m_d, &B.v_d, &B.m_vd, &B.v_vd, &B.m_d2, &B.v_d2}) *v = -*v;
    for (double *v : {&F.m_d, &F.v_d, &F.m_vd, &F.v_vd, &F.m_d2, &F.v_d2}) *v = -*v;
    B.alpha2_deg = -B.alpha2_deg;
    if (G.sides == 2) {
        const Joint_Side_Rec &O = w.O;
        // The other beam is turned as well: its flanges trade places and its axis distance is
        // counted from the opposite edge.
        B.t_fo2 = O.joint_section.t_fu;
        B.t_fu2 = O.joint_section.t_fo;
        B.z_s2 = O.joint_section.h - Joint_Calc_Side_Length_At_Joint(&O, w.corner2);
    }
    const bool a1 = G.state == JOINT_T_JOINT && w.variant == 1;
    if (G.state == JOINT_FRAME_CORNER || a1) {
        // Only the result block's column values change here, not those in the shared set. At a
        // corner or this T-joint the signs of moment and normal force turn, while the shear stays.
        B.m_c = -B.m_c;
        B.n_c = -B.n_c;
    } else if (G.state == JOINT_BEAM_TO_COLUMN) {
        // In a joint with a continuous column, turning it upside down makes the part below the
        // part above, so the two sets trade places.
        std::swap(B.n_c, B.n_c2);
        std::swap(B.m_c, B.m_c2);
        std::swap(B.v_c, B.v_c2);
    }
    if (w.stream) Print_Mirroring(w, G.state == JOINT_FRAME_CORNER || a1);
}

// End plates verified with the rows of the elastic tension zone only: the
// rows below the zero line of the elastic stresses drop out; 1 when none is
// left.
[[nodiscard]] int Elastic_Tension_Zone(Design_Work &w)
{
    Joint_Result_Side_Rec &B = w.B;
    FILE *stream = w.stream;
    const char *P = doc_message_prefix;
    const Xsect_Rec &JS = w.section();
    int result = 0;
    double z_o = 0.0, z_u = 0.0;
    const double z_b = Joint_Calc_Inner_Lever_Arm(&JS, B.plate_ext_a, B.plate_ext_b, &z_o, &z_u, nullptr, 0);
    const double A = JS.A, I = JS.I_y;
    // Stresses with tension positive, whereas B.n_d is positive in compression, hence the minus
    // sign. A section without area or moment of inertia gives zero stress on both edges.
    const double s_o = A > 0.001 && I > 0.001 ? -B.n_d / A + (B.m_d / I) * z_o : 0.0;
    const double s_u = A > 0.001 && I > 0.001 ? -B.n_d / A - (B.m_d / I) * z_u : 0.0;
    const int n = std::min(B.tension_row_count, static_cast<int>(JOINT_MAX_ROWS));
    // Height of the zero line by linear interpolation: z_b = 300, s_o = 100 and s_u = -100 give
    // 150. The small deduction keeps a row lying exactly on the line; equal stresses have no zero
    // line, and the division is avoided.
    const double z0 = s_u != s_o ? z_b * s_u / (s_u - s_o) - 0.001 : 0.0;
    // The first row has the largest arm, so if it lies below the zero line no row is left. The
    // count becomes zero and the caller gets 1.
    if (n < 1 || B.row_lever_arm[0] < z0) {
        if (stream)
            Doc_Print_Red_Message(stream, "keine Schraubenreihe in der elastischen Zugzone vorhanden");
        if (n >= 1) B.flags |= JOINT_FLAG_ELASTIC_TENSION_ZONE;
        B.tension_row_count = 0;
        result = 1;
    } else {
        int k = n;
        for (int i = 0; i < n; i++)
            if (B.row_lever_arm[i] < z0) {
                k = i;
                break;
            }
        if (k < n) {
            B.tension_row_count = k;
            B.flags |= JOINT_FLAG_ELASTIC_TENSION_ZONE;
            if (w.printing)
                Doc_Printf(stream,
                           "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  %d Reihe%s maßgebend "
                           "(╠╬\\o╬r = "
                           "%.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n",
                           P, w.level >= 2 ? "╬H" : "", k, k >= 2 ? "n" : "", s_o, s_u,
                           Doc_Get_Mark_Violet());
        } else if ((B.flags & JOINT_FLAG_ELASTIC_TENSION_ZONE) && w.printing) {
            Doc_Printf(stream,
                       "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  %d Reihe%s maßgebend %s\n", P,
                       w.level >= 2 ? "╬H" : "", n, n >= 2 ? "n" : "", Doc_Get_Mark_Violet());
        }
    }
    // Keeps the rule that no more rows are used in bending than are available in tension.
    B.row_count = std::min(B.row_count, B.tension_row_count);
    return result;
}

// A large axial force verifies with partial internal forces.
void Switch_To_Partial_Forces(Design_Work &w)
{
    Joint_Rec &J = w.J;
    const Joint_Result_Side_Rec &B = w.B;
    // Applies only while the component method is active, neither partial forces nor further
    // settings are chosen, and the side is welded or has no M-N-V interaction.
    if (!(J.component_method && !J.partial_forces && !J.further_settings &&
          (w.S.conn_type == JOINT_CONN_WELDED || !w.G.mnv_interaction)))
        return;
    const Xsect_Rec &JS = w.section();
    FILE *stream = w.stream;
    const char *P = doc_message_prefix;
    // Rotates the plane forces back to the beam axis: 89.80 kN and 66.60 kN at 10° give 100 kN
    // again. Mirroring turned both angle and shear, so their product is unaffected.
    const double N_b = std::fabs(B.n_d * std::cos(w.beta) + B.v_d * std::sin(w.beta));
    // Plastic resistance of the section: A = 5380 mm² with f_y = 235 N/mm² and a factor of 1.0
    // gives 1264.3 kN, so the limit of 5 % is 63.2 kN. A factor that is not positive gives zero.
    const double N_pl = J.gamma.gamma_M0 > 0.0 ? JS.A * JS.matl.f_y / J.gamma.gamma_M0 : 0.0;
    const Nachweis_Condition_Rec small =
        Nachweis_Condition(N_b, NACHWEIS_AT_MOST, 0.05 * N_pl, NACHWEIS_TOLERANCE_FINE);
    // A force that is no number takes the partial forces, the safe side.
    if (small.ok) return;
    // The choice is written to the joint record itself and not taken back here, so it also governs
    // what is calculated from this record afterwards.
    J.partial_forces = 1;
    J.component_method = 0;
    if (!w.printing) return;
    Doc_Printf(stream, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN  ê  %s\n", P,
               Unit_N_To_kN(N_b), small.relation, doc_multiply_sign, Unit_N_To_kN(0.05 * N_pl),
               Doc_Format_Violet_Message("Nachweis mit Teilschnittgrößen"));
    if (w.level >= 2)
        Doc_Printf(stream, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n", P,
                   doc_multiply_sign, Unit_N_To_kN(N_pl));
}

// The heading of the partial internal forces and the moment at the section
// of the connection (end plate: at the face of the plate, cleats: at the
// gap).
void Connection_Moment(Design_Work &w)
{
    const Joint_Rec &J = w.J;
    const Joint_Side_Rec &S = w.S;
    Joint_Result_Side_Rec &B = w.B;
    FILE *stream = w.stream;
    const char *P = doc_message_prefix;
    const bool printing = w.printing;
    // Remembered for End_Chapter, which restores it; the indented part of the chapter spans all
    // steps between.
    w.indent = Doc_Get_Left_Indent();
    const bool loaded = std::fabs(B.m_d) >= 0.1 || std::fabs(B.n_d) >= 0.1 || std::fabs(B.v_d) >= 0.1;
    if (printing && !loaded && (J.component_method || J.partial_forces))
        Doc_Printf(stream, "%skeine Trägerschnittgrößen vorhanden %s\n", P, Doc_Get_Mark_Violet());
    if (printing) {
        Doc_Add_Space(0.3);
        Doc_Printf(stream, "%s╬HTeilschnittgrößen%s\n", P,
                   B.mirrored ? " bezogen auf das gespiegelte Modell" : "");
        if (w.level >= 2) Doc_Set_Left_Indent(w.indent + 0.3);
    }
    double M_conn = B.m_d;
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        const double t_p = S.end_plate.t;
        // The moment is moved through the plate to its beam side. With beta = 0, V_d = 100 kN and
        // a 20 mm plate it drops by 2 kNm.
        M_conn = B.m_d + (B.n_d * std::tan(w.beta) - B.v_d) * t_p;
        if (printing) {
            Doc_Printf(stream, "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r", P);
            if (std::fabs(std::tan(w.beta)) > 0.001)
                Doc_Printf(stream, " + N╬\\d╬r%st╬\\p╬r%stan(║)", doc_multiply_sign, doc_multiply_sign);
            Doc_Printf(stream, " - V╬\\d╬r%st╬\\p╬r = %.2lf kNm\n", doc_multiply_sign,
                       Unit_Nmm_To_kNm(M_conn));
        }
    } else if (S.conn_type == JOINT_CONN_CLEATS) {
        // The lever is the gap between beam and support; here the normal force makes no
        // contribution.
        M_conn = B.m_d - B.v_d * S.cleat_gap;
        if (printing)
            Doc_Printf(stream,
                       "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = %.2lf kNm\n", P,
                       doc_multiply_sign, Unit_Nmm_To_kNm(M_conn));
    }
    w.M_conn = M_conn;
    // The stored copy is cleaned for output and comparison, while the flange forces go on with the
    // exact value.
    B.m_d_conn = Clean(M_conn);
}

// The forces of the tension and the compression flange and the shear each
// flange and the web carry.
void Flange_Forces(Design_Work &w)
{
    const Joint_Side_Rec &S = w.S, &M = *w.M;
    Joint_Result_Side_Rec &B = w.B;
    FILE *stream = w.stream;
    const char *P = doc_message_prefix;
    const double M_conn = w.M_conn, b_b = w.b_b, b_v = w.b_v;
    const bool ep = S.conn_type == JOINT_CONN_END_PLATE;
    double z_o = 0.0, z_u = 0.0;
    // The plate extensions enter only for end plates; the other connections use the bare section.
    const double z = Joint_Calc_Inner_Lever_Arm(&w.section(), ep ? B.plate_ext_a : 0.0,
                                                ep ? B.plate_ext_b : 0.0, &z_o, &z_u, nullptr, 0);
    const char *x = doc_multiply_sign;
    const char *prime = S.conn_type == JOINT_CONN_WELDED ? "" : "'";
    // Without a usable lever arm the flange forces already in the block are left as they are,
    // which avoids dividing by zero.
    if (z > 0.001) {
        // M' = 150 kNm, N_d = 60 kN, z = 300 and z_u = 150 mm give (150 - 9) / 0.3 = 470 kN. The
        // cosine turns the horizontal component into the force along the inclined flange.
        B.n_b_t = Clean((M_conn - B.n_d * z_u) / (std::cos(b_b) * z));
        if (stream && Big(B.n_b_t)) {
            Doc_Printf(
                stream, "%sN╬\\b,t╬r ╬t= %s-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r%s = %.2lf kN", P,
                M.inclined ? "(" : "", x, prime, M.inclined ? ") / cos(║╬\\b╬r)" : "", Unit_N_To_kN(B.n_b_t));
            if (w.level >= 1) Doc_Printf(stream, ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm", z, z_u);
            if (B.n_b_t < -0.001)
                Doc_Printf(stream, " ╬t< 0 %s", Doc_Format_Violet_Message("(Druckanschluss)"));
            Doc_Printf(stream, "\n");
        }
        // The same numbers with z_o = 150 mm give (9 + 150) / 0.3 = 530 kN; the surplus over the
        // tension side is the normal force of 60 kN. The divisor uses the haunch angle, which
        // equals the beam's where there is no haunch.
        B.n_b_c = Clean((B.n_d * z_o + M_conn) / (std::cos(b_v) * z));
        if (stream && Big(B.n_b_c)) {
            const char *close = M.haunched ? ") / cos(║╬\\v╬r)" : (M.inclined ? ") / cos(║╬\\b╬r)" : "");
            Doc_Printf(stream, "%sN╬\\b,c╬r ╬t= %sN╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r%s = %.2lf kN",
                       P, M.inclined ? "(" : "", x, prime, close, Unit_N_To_kN(B.n_b_c));
            Doc_Printf(stream, ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm", z, z_o);
            if (B.n_b_c < -0.001)
                Doc_Printf(stream, " ╬t< 0 %s", Doc_Format_Violet_Message("(Zugverbindung)"));
            Doc_Printf(stream, "\n");
        }
    }
    // Inclined flanges carry part of the shear and the web takes the rest. A compression flange
    // force of 530 kN at 10° carries 92 kN, so of V_d = 100 kN only 8 kN stay for the web if the
    // tension flange is horizontal.
    B.v_b_t = Clean(-B.n_b_t * std::sin(b_b));
    B.v_b_c = Clean(B.n_b_c * std::sin(b_v));
    B.v_b_w = Clean(B.v_d - B.v_b_t - B.v_b_c);
    if (stream && (B.v_b_t > 0.001 || B.v_b_c > 0.001 || B.v_b_w > 0.001))
        Doc_Printf(stream,
                   "%sV╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  V╬\\b,c╬r = "
                   "N╬\\b,c╬r%ssin(║╬\\v╬r) = %.2lf "
                   "kN,  V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n",
                   P, x, Unit_N_To_kN(B.v_b_t), x, Unit_N_To_kN(B.v_b_c), Unit_N_To_kN(B.v_b_w));
}

// Bending or compression with bending: the rows below the centre of
// compression drop out.
void Drop_Rows_Below_Compression(Design_Work &w)
{
    Joint_Result_Side_Rec &B = w.B;
    const int n = std::min(B.tension_row_count, static_cast<int>(JOINT_MAX_ROWS));
    int count = n;
    bool dropped = false;
    for (int i = 0; i < n; i++)
        if (B.row_lever_arm[i] < 0.001) {
            B.row_lever_arm[i] = 0.0;
            if (i > 0) B.row_pitch[i - 1] = 0.0;
            count--;
            dropped = true;
        }
    B.tension_row_count = count;
    B.row_count = std::min(B.row_count, count);
    double sum = 0.0;
    for (int i = 0; i + 1 < count && i < JOINT_MAX_ROWS; i++) sum += B.row_pitch[i];
    // The remaining plate below the last counted row becomes its edge distance: l = 460, a top
    // edge of 30 and one remaining pitch of 100 give 330.
    B.edge_bottom = w.S.end_plate.l - B.edge_top - sum;
    if (dropped && w.printing)
        Doc_Printf(w.stream, "%s%s: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n",
                   doc_message_prefix, B.load_kind == 0 ? "Biegung" : "Druck mit Biegung",
                   Doc_Get_Mark_Violet());
}

// Tension: the row in the extension of an unsymmetric plate drops out, and
// a bolt group off the beam's centroid is noted.
void Tension_Rows(Design_Work &w)
{
    Joint_Result_Side_Rec &B = w.B;
    FILE *stream = w.stream;
    const char *P = doc_message_prefix;
    const Xsect_Rec &JS = w.section();
    const int n = std::min(B.tension_row_count, static_cast<int>(JOINT_MAX_ROWS));
    bool off = false;
    // A row lies in an extension when the extension is larger than the edge distance. If that
    // holds at one end only, the outermost row there is taken out of tension; its shear bolts and
    // the row counts stay.
    if (B.plate_ext_b > B.edge_bottom && B.edge_top > B.plate_ext_a && n >= 1) {
        B.row_bolts_tension[n - 1] = 0;
        off = true;
    } else if (B.plate_ext_b < B.edge_bottom && B.edge_top < B.plate_ext_a && n >= 1) {
        B.row_bolts_tension[0] = 0;
        off = true;
    }
    if (off && w.printing)
        Doc_Printf(stream,
                   "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird ignoriert %s\n", P,
                   Doc_Get_Mark_Violet());
    // Taken after the outer row has been cleared and with this block passed along. For h = 300,
    // z_s = 150, t_fo = 10 and a centroid of 145 the difference is 0; the note appears above 1 %
    // of the height.
    const double c = Joint_Calc_Bolt_Group_Centroid(&w.G, w.s, &B);
    const double delta = JS.z_s - ((JS.h - 0.5 * JS.t_fo) - c);
    if (std::fabs(delta) > 0.01 * JS.h && stream)
        Doc_Printf(stream,
                   "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein (ú = %.1lf "
                   "mm) %s\n",
                   P, delta, Doc_Get_Mark_Violet());
}

// The load kind, the rows in tension and the bolts per row of the model.
void Rows_Of_The_Model(Design_Work &w)
{
    Joint_Result_Side_Rec &B = w.B;
    Joint_Side_Rec &S = w.S;
    // 1 means both flanges in compression, 2 both in tension, 0 bending. The compression force is
    // positive in compression and the tension force in tension, so opposite signs mean the same
    // kind of load.
    B.load_kind = B.n_b_c > 0.1 && B.n_b_t < -0.1 ? 1 : (B.n_b_c < -0.1 && B.n_b_t > 0.1 ? 2 : 0);
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        if (B.load_kind <= 1)
            Drop_Rows_Below_Compression(w);
        else
            Tension_Rows(w);
    }
    // Counted after rows have been dropped or cleared, so a row without tension bolts is not
    // included.
    B.rows_in_tension = 0;
    for (int i = 0; i < B.row_count && i < JOINT_MAX_ROWS; i++)
        if (B.row_bolts_tension[i] > 0) B.rows_in_tension++;
    // The model uses four bolts per row only if every row has four; a mixed arrangement is
    // calculated with two.
    S.model_bolts_per_row = 2;
    if (S.bolts_per_row == 4) {
        bool all = true;
        for (int i = 0; i < S.rows && i < JOINT_MAX_ROWS; i++)
            if (S.row_bolts[i] != 4) all = false;
        if (all) S.model_bolts_per_row = 4;
    }
}

// The note on the method and the end of the chapter.
void End_Chapter(const Design_Work &w)
{
    FILE *stream = w.stream;
    // The note is tied to axial load kinds 1 and 2 and is omitted for end plates with M-N-V
    // interaction.
    if (!w.note_off && w.B.load_kind > 0 && w.level >= 1 && stream)
        Doc_Printf(
            stream,
            "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend biegebeanspruchte Anschlüsse %s\n",
            doc_message_prefix, Doc_Get_Mark_Violet());
    if (stream && w.level >= 2) Doc_Set_Left_Indent(w.indent);
    if (stream) Doc_Add_Space(0.3);
}

} // namespace

int Joint_Calc_Design_Forces(Joint_Rec *joint, Joint_Result_Rec *R, int load_index, int s, FILE *stream,
                             int level, int sketch, int intermediate, int variant)
{
    // Invalid input returns 0, the same as success; 1 is reserved for an elastic tension zone
    // without any bolt row.
    if (!joint || !R || s < 0 || s > 1 || load_index < 0 || load_index >= joint->loads.count) return 0;
    Design_Work w(*joint, R, s, stream, level, variant);
    Begin_Chapter(w, sketch);
    Store_Beam_Forces(w, load_index, sketch, intermediate);
    if (w.splice) {
        // A splice needs neither column nor flange forces and no mirroring, so it leaves before
        // those steps.
        Store_Splice_Forces(w);
        return 0;
    }
    // Has to precede the mirroring, which turns or exchanges the stored column values. The block's
    // mirrored flag and rows must already come from Joint_Setup_Calc_Model.
    Store_Column_Forces(w);
    Mirror_Model(w);
    int result = 0;
    // Runs on the mirrored forces and rows, and before Rows_Of_The_Model reduces the rows further.
    // Even when no row is left, the remaining forces are still calculated and the result is
    // returned at the end.
    if (w.S.conn_type == JOINT_CONN_END_PLATE && w.G.tension_zone_rows_only && w.G.tension_zone_per_case)
        result = Elastic_Tension_Zone(w);
    Switch_To_Partial_Forces(w);
    Connection_Moment(w);
    Flange_Forces(w);
    Rows_Of_The_Model(w);
    End_Chapter(w);
    return result;
}
