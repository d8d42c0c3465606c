// Plate groups of the bolted cover-plate splice.
#include "stahl_ec3/anschluss/model/laschen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "output/datafld.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltprint.h"

namespace {

// Zero counts mark a pattern without bolts. The widths pass stops at a zero count and leaves the
// derived distances at 0, so a group that has just been initialised yields no lengths.
void Init_Pattern(Splice_Bolt_Pattern_Rec &p)
{
    p.rows = p.per_row = p.thread_in_shear_plane = 0;
    Bolt_Init(&p.bolt);
    p.e1 = p.p1 = p.e2 = p.p2 = p.e11 = p.e22 = 0.0;
}

void Set_Plate(Plate_Rec &p, double t, double b, double l)
{
    p.t = t;
    p.b = b;
    p.l = l;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 0.01; }

// Writes the bolt, then counts and distances, then the thread flag on a line of its own. The order
// has to match Read_Pattern. e11 and e22 are left out because the widths pass derives them again
// from the plate and the sections.
[[nodiscard]] int Write_Pattern(FILE *stream, const Splice_Bolt_Pattern_Rec &p)
{
    if (Bolt_Write(stream, &p.bolt)) return 1;
    return fprintf(stream, " %d %d %lf %lf %lf %lf\n", p.rows, p.per_row, p.e1, p.p1, p.e2, p.p2) < 0 ||
           fprintf(stream, " %d\n", p.thread_in_shear_plane) < 0;
}

// Reads into a copy and hands it over at the end, so a failed read leaves p as it was. The copy
// starts from p, so whatever an older file lacks keeps the value p had before.
[[nodiscard]] int Read_Pattern(FILE *stream, Splice_Bolt_Pattern_Rec &p, int version)
{
    Splice_Bolt_Pattern_Rec r = p;
    if (Bolt_Read(stream, &r.bolt)) return 1;
    if (Util_Read_Fields(stream, &r.rows, &r.per_row, &r.e1, &r.p1, &r.e2, &r.p2) != 6) return 1;
    // Zero is accepted and means no bolts. A negative count would turn the pitch terms in
    // Row_Extent and Far_Edge around, so it ends the read.
    if (r.rows < 0 || r.per_row < 0) return 1;
    // Files before version 32 end the pattern after the distances. Reading the flag from them
    // would consume the first number of whatever comes next.
    if (version >= 32 && Util_Read_Int(stream, &r.thread_in_shear_plane)) return 1;
    p = r;
    return 0;
}

} // namespace

void Splice_Init_Plate_Group(Splice_Plate_Group_Rec *group)
{
    if (!group) return;
    group->has_outer_plates = group->has_inner_plates = 0;
    Plate_Init(&group->outer_plate);
    Plate_Init(&group->inner_plate);
    Init_Pattern(group->bolts_left);
    Init_Pattern(group->bolts_right);
    group->web_plate_ignores_corners = 0;
    group->step_outer_face = group->step_inner_face = group->w1 = group->w2 = 0.0;
}

// Fills a group with start values that fit together. With a gap of 0 the rows reach 30 + 2 * 60 =
// 150 mm from each plate end, which leaves w1 = 400 - 150 - 150 = 100 mm. The web plate gets a far
// edge of 190 - 30 - 2 * 65 = 30 mm, equal to e2; the flange plate gets w2 = 260 - 50 - 50 = 160
// mm.
void Splice_Set_Plate_Group_Defaults(Splice_Plate_Group_Rec *group, int kind)
{
    if (!group) return;
    // Clears the derived values and the corner flag first, as the lines below set neither.
    Splice_Init_Plate_Group(group);
    const bool web = kind == 1;
    // The inner-plate flag is set for a web group too; Check_Web_Group clears it again in the
    // widths pass.
    group->has_outer_plates = group->has_inner_plates = 1;
    Set_Plate(group->outer_plate, 8.0, web ? 190.0 : 260.0, 400.0);
    Set_Plate(group->inner_plate, 8.0, 100.0, 400.0);
    for (Splice_Bolt_Pattern_Rec *p : {&group->bolts_left, &group->bolts_right}) {
        Bolt_Set_Defaults(&p->bolt);
        p->rows = 3;
        p->per_row = web ? 3 : 1;
        p->e1 = 30.0;
        p->p1 = 60.0;
        p->e2 = web ? 30.0 : 50.0;
        p->p2 = web ? 65.0 : 0.0;
        p->thread_in_shear_plane = 0;
    }
}

// Copies member by member, the derived e11 and e22 included, so a new field of the record has to
// be added here and in the comparison as well. A null argument or a copy onto itself changes
// nothing.
void Splice_Copy_Bolt_Pattern(const Splice_Bolt_Pattern_Rec *source, Splice_Bolt_Pattern_Rec *target)
{
    if (!source || !target || source == target) return;
    target->rows = source->rows;
    target->per_row = source->per_row;
    target->thread_in_shear_plane = source->thread_in_shear_plane;
    Bolt_Copy(&source->bolt, &target->bolt);
    target->e1 = source->e1;
    target->p1 = source->p1;
    target->e2 = source->e2;
    target->p2 = source->p2;
    target->e11 = source->e11;
    target->e22 = source->e22;
}

void Splice_Copy_Plate_Group(const Splice_Plate_Group_Rec *source, Splice_Plate_Group_Rec *target)
{
    if (!source || !target || source == target) return;
    target->has_outer_plates = source->has_outer_plates;
    target->has_inner_plates = source->has_inner_plates;
    Plate_Copy(&source->outer_plate, &target->outer_plate);
    Plate_Copy(&source->inner_plate, &target->inner_plate);
    Splice_Copy_Bolt_Pattern(&source->bolts_left, &target->bolts_left);
    Splice_Copy_Bolt_Pattern(&source->bolts_right, &target->bolts_right);
    target->web_plate_ignores_corners = source->web_plate_ignores_corners;
    target->step_outer_face = source->step_outer_face;
    target->step_inner_face = source->step_inner_face;
    target->w1 = source->w1;
    target->w2 = source->w2;
}

// Returns 0 when either argument is null, even if both are. The derived e11 and e22 take part, so
// compare patterns at the same stage: with equal entries, one that has been through the widths
// pass can differ from one that has not. The bolt completion and the spacing judgement use the
// result to decide whether the right pattern is handled separately.
int Splice_Compare_Bolt_Pattern(const Splice_Bolt_Pattern_Rec *a, const Splice_Bolt_Pattern_Rec *b)
{
    if (!a || !b) return 0;
    return Bolt_Compare(&a->bolt, &b->bolt) && a->rows == b->rows && a->per_row == b->per_row &&
           a->thread_in_shear_plane == b->thread_in_shear_plane && Near(a->e1, b->e1) && Near(a->p1, b->p1) &&
           Near(a->e2, b->e2) && Near(a->p2, b->p2) && Near(a->e11, b->e11) && Near(a->e22, b->e22);
}

// The face steps, w1 and w2 are left out because they follow from the entries and the sections.
// e11 and e22 still count through the pattern comparison.
int Splice_Compare_Plate_Group(const Splice_Plate_Group_Rec *a, const Splice_Plate_Group_Rec *b)
{
    if (!a || !b) return 0;
    return a->has_outer_plates == b->has_outer_plates && a->has_inner_plates == b->has_inner_plates &&
           Plate_Compare(&a->outer_plate, &b->outer_plate) &&
           Plate_Compare(&a->inner_plate, &b->inner_plate) &&
           Splice_Compare_Bolt_Pattern(&a->bolts_left, &b->bolts_left) &&
           Splice_Compare_Bolt_Pattern(&a->bolts_right, &b->bolts_right) &&
           a->web_plate_ignores_corners == b->web_plate_ignores_corners;
}

// Writes the newest layout whatever version the data came from, so the version stored with the
// joint has to be one for which the reader expects the thread flag and the corner flag.
int Splice_Write_Plate_Group(FILE *stream, const Splice_Plate_Group_Rec *group)
{
    if (!stream || !group) return 1;
    if (fprintf(stream, " %d %d\n", group->has_outer_plates, group->has_inner_plates) < 0) return 1;
    if (Plate_Write(stream, &group->outer_plate) || Plate_Write(stream, &group->inner_plate)) return 1;
    if (Write_Pattern(stream, group->bolts_left) || Write_Pattern(stream, group->bolts_right)) return 1;
    return fprintf(stream, " %d\n", group->web_plate_ignores_corners) < 0;
}

// Flags and plates are read straight into the group, so a failure part way leaves it partly
// changed. A file before version 30 has no corner flag and the group keeps its old one; initialise
// the group beforehand. The derived values are not in the file and need a widths pass afterwards.
int Splice_Read_Plate_Group(FILE *stream, Splice_Plate_Group_Rec *group, int version)
{
    if (!stream || !group) return 1;
    if (Util_Read_Fields(stream, &group->has_outer_plates, &group->has_inner_plates) != 2) return 1;
    if (Plate_Read(stream, &group->outer_plate) || Plate_Read(stream, &group->inner_plate)) return 1;
    if (Read_Pattern(stream, group->bolts_left, version) || Read_Pattern(stream, group->bolts_right, version))
        return 1;
    if (version >= 30 && Util_Read_Int(stream, &group->web_plate_ignores_corners)) return 1;
    return 0;
}

namespace {

struct Beam_Values {
    double c_top = 0.0, c_bottom = 0.0, t_fo = 0.0, t_fu = 0.0;
};

// A null section gives zeros throughout. A flat section has no flanges to subtract, so its
// thicknesses stay 0. Without corners the web plate may reach up to the inner faces of the
// flanges.
Beam_Values Get_Beam_Values(const Xsect_Rec *s, bool corners)
{
    Beam_Values v;
    if (!s) return v;
    if (corners) Xsect_Get_Corner_Sizes(s, &v.c_top, &v.c_bottom, nullptr);
    if (s->type != XSECT_FLAT) {
        v.t_fo = s->t_fo;
        v.t_fu = s->t_fu;
    }
    return v;
}

// Distance from the plate end to the innermost row. Three rows with e1 = 30 and p1 = 60 give 30 +
// 2 * 60 = 150 mm.
double Row_Extent(const Splice_Bolt_Pattern_Rec &p) { return p.e1 + (p.rows - 1) * p.p1; }

// What is left of the width b beyond the last bolt across the force. It turns negative when the
// bolts do not fit on the plate; the value is passed on as it is.
double Far_Edge(double b, const Splice_Bolt_Pattern_Rec &p) { return b - p.e2 - (p.per_row - 1) * p.p2; }

// The group passes complete the derived values; judged (judge set) they
// check the plates and their widths and positions as well.
[[nodiscard]] int Check_Web_Group(Splice_Plate_Group_Rec &g, const Xsect_Rec *left, const Xsect_Rec *right,
                                  double dz, double web_z, FILE *stream, int show_boxes, const char *label,
                                  bool judge)
{
    // The word is completed by "asche" in the messages: "Lasche" on a flat section, "Steglasche"
    // otherwise.
    const bool flat = left && left->type == XSECT_FLAT;
    const char *word = flat ? "L" : "Stegl";
    g.has_inner_plates = 0;
    // The plate is judged as entered, before Plate_Complete works on it. When judge is false the
    // check is skipped by the short circuit, while the completion runs in both modes.
    int error = judge && Plate_Check(&g.outer_plate, stream, show_boxes, 0x71, label) ? 1 : 0;
    Plate_Complete(&g.outer_plate);
    // Without both sections there is no room to measure, and e22 and the face step keep the 0 that
    // Plate_Widths gave them.
    if (!left || !right) return error;
    const bool corners = !g.web_plate_ignores_corners;
    const Beam_Values L = Get_Beam_Values(left, corners), R = Get_Beam_Values(right, corners);
    // Free web height above and below the left beam's axis, for both beams. The right axis lies dz
    // lower, so the right beam loses dz above and gains it below. With h = 300, z_s = 150, flanges
    // of 10.7, corners of 15 and dz = 20 on equal sections, the left has 124.3 both ways and the
    // right 104.3 above and 144.3 below. The widest plate is then 104.3 + 124.3 = 228.6 mm.
    const double up_left = left->z_s - L.t_fo - L.c_top;
    const double down_left = left->h - left->z_s - L.t_fu - L.c_bottom;
    const double up_right = right->z_s - dz - R.t_fo - R.c_top;
    const double down_right = right->h - right->z_s + dz - R.t_fu - R.c_bottom;
    const double max_b = std::min(up_left, up_right) + std::min(down_left, down_right);
    const double b = g.outer_plate.b;
    // The 0.001 mm keeps a plate of exactly the permitted width from failing through rounding.
    if (judge && b > max_b + 0.001) {
        Joint_Report_Rule(
            stream, show_boxes, NACHWEIS_MARK_RED,
            Nachweis_Format_Text("Breite der %sasche %.1lf mm > max b = %.1lf mm", word, b, max_b),
            Nachweis_Format_Text("%sasche zu breit !", word));
        error = 1;
    }
    g.bolts_left.e22 = Far_Edge(b, g.bolts_left);
    g.bolts_right.e22 = Far_Edge(b, g.bolts_right);
    // Upper plate edge above the left beam's axis; web_z counts downwards. With b = 190 and web_z
    // = 10 the plate reaches 85 mm up and 105 mm down.
    const double top = b / 2.0 - web_z;
    if (judge && (top > up_left + 0.001 || top > up_right + 0.001)) {
        // The printed value is the smaller remaining clearance of the two beams and is negative
        // here: 80 mm of room and an edge at 85 mm show -5.0.
        Joint_Report_Rule(stream, show_boxes, NACHWEIS_MARK_RED,
                          Nachweis_Format_Text("%sasche zu weit oben (úz = %.1lf mm)", word,
                                               std::min(up_right - top, up_left - top)),
                          Nachweis_Format_Text("%sasche zu weit oben !", word));
    }
    const double bottom = web_z + b / 2.0;
    if (judge && (bottom > down_left + 0.001 || bottom > down_right + 0.001)) {
        Joint_Report_Rule(stream, show_boxes, NACHWEIS_MARK_RED,
                          Nachweis_Format_Text("%sasche zu weit unten (úz = %.1lf mm)", word,
                                               std::min(down_right - bottom, down_left - bottom)),
                          Nachweis_Format_Text("%sasche zu weit unten !", word));
    }
    // Taking both webs as centred, half the difference in thickness is the step on one face: 10
    // and 8 mm give 1 mm, positive where the left web is thicker.
    g.step_outer_face = (left->t_w - right->t_w) / 2.0;
    return error;
}

[[nodiscard]] int Check_Flange_Group(Splice_Plate_Group_Rec &g, const Xsect_Rec *left, const Xsect_Rec *right,
                                     double dz, int kind, FILE *stream, int show_boxes, const char *label,
                                     bool judge)
{
    const bool both = left && right;
    const bool top = kind == 0;
    int error = judge && Plate_Check(&g.outer_plate, stream, show_boxes, 0x71, "Außenlasche: ") ? 1 : 0;
    Plate_Complete(&g.outer_plate);
    const double b = g.outer_plate.b;
    if (judge && both) {
        // The narrower of the two flanges limits the outer plate, since it lies on both.
        const double max_b = top ? std::min(left->b_fo, right->b_fo) : std::min(left->b_fu, right->b_fu);
        if (b > max_b + 0.001) {
            Joint_Report_Rule(
                stream, show_boxes, NACHWEIS_MARK_RED,
                Nachweis_Format_Text("%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm", label, b, max_b),
                Nachweis_Format_Text("%sAußenlasche zu breit !", label));
            error = 1;
        }
    }
    const Splice_Bolt_Pattern_Rec &pl = g.bolts_left, &pr = g.bolts_right;
    // Clear distance between the bolt groups on both sides of the web, from the full plate width.
    // With equal patterns of one bolt per half, b = 260 and e2 = 50 give 160 mm.
    g.w2 = b - (pl.e2 + pr.e2) - (pl.per_row - 1) * pl.p2 - (pr.per_row - 1) * pr.p2;
    const Beam_Values L = Get_Beam_Values(left, true), R = Get_Beam_Values(right, true);
    // Difference of the outer flange faces, positive where the left face lies further out. Equal
    // sections with dz = 5 give +5 at the top flange and -5 at the bottom flange.
    if (both)
        g.step_outer_face =
            top ? dz + left->z_s - right->z_s : (left->h - right->h) + (right->z_s - dz) - left->z_s;
    if (g.has_inner_plates) {
        // The inner plates take the outer plate's length before they are checked, so an entered
        // length of their own has no effect.
        g.inner_plate.l = g.outer_plate.l;
        if (judge && Plate_Check(&g.inner_plate, stream, show_boxes, 0x60, "Innenlasche: ")) error = 1;
        Plate_Complete(&g.inner_plate);
        const double b_i = g.inner_plate.b;
        if (judge && both) {
            // Room for one inner plate: from the outer plate's edge to the web, less the corner.
            // With b = 260, a web of 10 and a corner of 15 this is 125 - 15 = 110 mm.
            const double max_b_i = (b - left->t_w) / 2.0 - (top ? L.c_top : L.c_bottom);
            if (b_i > max_b_i + 0.001) {
                Joint_Report_Rule(
                    stream, show_boxes, NACHWEIS_MARK_RED,
                    Nachweis_Format_Text("%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm", label, b_i,
                                         max_b_i),
                    Nachweis_Format_Text("%sInnenlasche zu breit !", label));
                error = 1;
            }
        }
        // With inner plates the far edge is the one next to the web: b_i = 100, e2 = 50 and one
        // bolt per half leave 50 mm. Without them e22 stays 0.
        g.bolts_left.e22 = Far_Edge(b_i, g.bolts_left);
        g.bolts_right.e22 = Far_Edge(b_i, g.bolts_right);
    }
    // Here the sign is the reverse of the outer step: positive where the right inner face lies
    // further from the axis. With level outer faces and flanges of 12 mm left and 10 mm right the
    // result is +2.
    if (both)
        g.step_inner_face = top ? (L.t_fo - R.t_fo) + (right->z_s - dz) - left->z_s
                                : (right->h - right->z_s - R.t_fu) + (L.t_fu + left->z_s) + (dz - left->h);
    return error;
}

// The order e1, p1, e2, p2 has to match the zero flags set in Splice_Judge_Bolt_Spacing, as the
// printing uses one index for both.
const char *const Zero_Texts[4] = {
    "Schraubenabstand e╬\\1╬r = 0",
    "Schraubenabstand p╬\\1╬r = 0",
    "Schraubenabstand e╬\\2╬r = 0",
    "Schraubenabstand p╬\\2╬r = 0",
};

// The widths pass: the derived values always; the rules only when judged
// (error not null), their verdict into *error.
void Plate_Widths(Splice_Plate_Group_Rec *group, const Xsect_Rec *left, const Xsect_Rec *right, double dz,
                  double web_z, double gap, int kind, FILE *stream, int show_boxes, const char *label,
                  int *error)
{
    if (!group || !group->has_outer_plates) return;
    Splice_Plate_Group_Rec &g = *group;
    // Reset before the counts are tested, so that an early return leaves zeros and not the values
    // of an earlier input.
    for (Splice_Bolt_Pattern_Rec *p : {&g.bolts_left, &g.bolts_right}) p->e11 = p->e22 = 0.0;
    g.step_outer_face = g.step_inner_face = g.w1 = g.w2 = 0.0;
    if (g.bolts_left.rows == 0 || g.bolts_left.per_row == 0 || g.bolts_right.rows == 0 ||
        g.bolts_right.per_row == 0)
        return;
    const double l = g.outer_plate.l;
    const double u_left = Row_Extent(g.bolts_left), u_right = Row_Extent(g.bolts_right);
    g.w1 = l - u_left - u_right;
    // Half the plate, less half the gap between the beams, less the rows. For l = 400, a gap of 10
    // and rows reaching 150 mm, e11 is 195 - 150 = 45, and 45 + 10 + 45 is again w1 = 100.
    g.bolts_left.e11 = (l - gap) / 2.0 - u_left;
    g.bolts_right.e11 = (l - gap) / 2.0 - u_right;
    if (!label) label = "";
    const bool judge = error != nullptr;
    const int found = kind == 1
                          ? Check_Web_Group(g, left, right, dz, web_z, stream, show_boxes, label, judge)
                          : Check_Flange_Group(g, left, right, dz, kind, stream, show_boxes, label, judge);
    if (error) *error = found;
}

} // namespace

int Splice_Check_Plate_Widths(Splice_Plate_Group_Rec *group, const Xsect_Rec *left, const Xsect_Rec *right,
                              double dz, double web_z, double gap, int kind, FILE *stream, int show_boxes,
                              [[maybe_unused]] int level, const char *label)
{
    // Needs its start value: the pass returns without touching it when the group has no outer
    // plate or a bolt count is 0.
    int error = 0;
    Plate_Widths(group, left, right, dz, web_z, gap, kind, stream, show_boxes, label, &error);
    return error;
}

void Splice_Complete_Plate_Widths(Splice_Plate_Group_Rec *group, const Xsect_Rec *left,
                                  const Xsect_Rec *right, double dz, double gap, int kind)
{
    // The null error pointer switches the judging off. web_z can be passed as 0 because it enters
    // the position rules alone and none of the derived values.
    Plate_Widths(group, left, right, dz, 0.0, gap, kind, nullptr, 0, nullptr, nullptr);
}

void Splice_Complete_Bolts(Splice_Plate_Group_Rec *group)
{
    if (!group || !group->has_outer_plates) return;
    // Compared before the first completion, since completing the left bolt could make equal
    // patterns look different.
    const bool same = Splice_Compare_Bolt_Pattern(&group->bolts_left, &group->bolts_right) != 0;
    Bolt_Complete(&group->bolts_left.bolt);
    if (!same) Bolt_Complete(&group->bolts_right.bolt);
}

// The distances e11, e22, w1 and w2 are taken from the group as they stand, so the widths pass has
// to run first. Equal patterns are judged once, through the left one; the right one gets its own
// entry when it differs.
Splice_Spacing_Judgement_Rec Splice_Judge_Bolt_Spacing(Splice_Plate_Group_Rec *group, const Xsect_Rec *left,
                                                       const Xsect_Rec *right, int kind)
{
    Splice_Spacing_Judgement_Rec judged;
    if (!group || !group->has_outer_plates) return judged;
    Splice_Plate_Group_Rec &g = *group;
    const bool same = Splice_Compare_Bolt_Pattern(&g.bolts_left, &g.bolts_right) != 0;
    for (int k = 0; k < (same ? 1 : 2); k++) {
        Splice_Bolt_Pattern_Rec &p = k == 0 ? g.bolts_left : g.bolts_right;
        Splice_Pattern_Spacing_Rec &j = judged.patterns.emplace_back();
        j.right = k == 1;
        // The bolt's rules see the record as entered; the spacing rules below work on the
        // completed one.
        j.bolt_error = Bolt_Judge(&p.bolt, j.bolt);
        Bolt_Complete(&p.bolt);
        // The thinnest of the plate and the two connected parts counts: a plate of 8 on parts of
        // 10.7 and 9 gives 8. If a section is missing, the plate's thickness stands alone.
        double t_min = g.outer_plate.t;
        if (left && right) {
            const auto part = [kind](const Xsect_Rec *s) {
                return kind == 0 ? s->t_fo : kind == 1 ? s->t_w : s->t_fu;
            };
            t_min = std::min({t_min, part(left), part(right)});
        }
        const int weathering = Grade_Is_Weathering(g.outer_plate.material.grade);
        const Bolt_Rec *b = &p.bolt;
        // Each distance as entered; the judgement measures a slot's as EN 1993-1-8 Table 3.3
        // does. Vertical distances run across the bars' force, horizontal ones along it.
        const int code[5] = {
            Bolt_Judge_Spacing(b, t_min, p.e2, p.per_row >= 2 ? p.p2 : 0.0, 0, false, weathering,
                               "vertikal:  ", 1, j.lists[0]),
            Bolt_Judge_Spacing(b, t_min, p.e22, kind == 1 ? 0.0 : g.w2, 0, false, weathering,
                               "vertikal:  ", 1, j.lists[1]),
            Bolt_Judge_Spacing(b, t_min, p.e1, p.rows >= 2 ? p.p1 : 0.0, 1, true, weathering,
                               "horizontal:", 1, j.lists[2]),
            Bolt_Judge_Spacing(b, t_min, 0.0, g.w1, 1, true, weathering, "horizontal:", 1, j.lists[3]),
            Bolt_Judge_Spacing(b, t_min, p.e11, 0.0, 1, true, weathering, "horizontal:", 1, j.lists[4]),
        };
        // Gathers the result bits of the five calls. A pitch that does not exist was passed to
        // them as 0, such as p2 with one bolt per row.
        for (int c : code) {
            j.min_violated = j.min_violated || (c & BOLT_SPACING_MIN_VIOLATED);
            j.max_exceeded = j.max_exceeded || (c & BOLT_SPACING_MAX_EXCEEDED);
        }
        j.slot = Bolt_Slot_Text(b);
        // A pitch counts as missing from two rows, or two bolts per row, upwards; a single row
        // needs no p1. Negative entries fall under the same limit.
        j.zero[0] = p.e1 < 0.01;
        j.zero[1] = p.rows > 1 && p.p1 < 0.01;
        j.zero[2] = p.e2 < 0.01;
        j.zero[3] = p.per_row >= 2 && p.p2 < 0.01;
        const bool any_zero = j.zero[0] || j.zero[1] || j.zero[2] || j.zero[3];
        // An exceeded maximum distance is not an input error; it leads to a printed advice.
        if (j.bolt_error || any_zero || j.min_violated) judged.error = 1;
    }
    return judged;
}

void Splice_Print_Bolt_Spacing(const Splice_Spacing_Judgement_Rec &judged, const Xsect_Rec *left, int kind,
                               FILE *stream, int show_boxes, int level)
{
    const bool all = level > 0;
    const bool one = judged.patterns.size() == 1;
    bool error = false;
    for (const Splice_Pattern_Spacing_Rec &j : judged.patterns) {
        // Filed for a null stream as well, so the outcomes do not depend on whether anything is
        // printed.
        Nachweis_File_Outcomes(j.bolt.outcomes);
        Bolt_Print_Judgement(stream, j.bolt);
        if (show_boxes) Nachweis_Show_Outcome_Boxes(j.bolt.outcomes);
        error = error || j.bolt_error;
        if (stream && all) {
            // The flag carries over from the patterns before, so the space also separates this
            // heading from their messages.
            if (error) Doc_Add_Space(0.3);
            Doc_Printf(stream, "%s╬_", doc_message_prefix);
            // The beam is named when both patterns were judged; a single entry stands for both
            // beams.
            if (!one) Doc_Printf(stream, "%s Träger: ", j.right ? "rechter" : "linker");
            Doc_Printf(stream, "Schraubenabstände");
            if (kind == 0)
                Doc_Printf(stream, " am Obergurt");
            else if (kind == 1 && !(left && left->type == XSECT_FLAT))
                Doc_Printf(stream, " am Steg");
            else if (kind == 2)
                Doc_Printf(stream, " am Untergurt");
            Doc_Printf(stream, "\n");
        }
        // The slot the distances are measured in; below the standard level only above a refused
        // distance measured in it.
        if (stream && !j.slot.empty() && (all || j.min_violated))
            Doc_Printf(stream, "%s%s\n", doc_message_prefix, j.slot.c_str());
        if (stream && !j.slot.empty() && all)
            Doc_Printf(stream, "%s%s\n", doc_message_prefix, Bolt_Table_Distance_Note());
        for (int z = 0; z < 4; z++) {
            if (!j.zero[z]) continue;
            // One text for the line, the sink (filed with or without a
            // stream) and the box.
            Doc_Print_Red_Message(stream, Zero_Texts[z]);
            if (show_boxes) PrintMessage(Nachweis_Box_Text(Zero_Texts[z]).c_str());
            error = true;
        }
        for (const Bolt_Distance_List &list : j.lists) {
            Bolt_File_Spacing(list);
            Bolt_Print_Spacing(stream, list, all);
        }
        if (j.max_exceeded && stream) {
            Doc_Printf(stream, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       doc_message_prefix);
            Doc_Printf(stream, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
        }
        if (j.min_violated) {
            Joint_Report_Min_Spacing(stream, show_boxes, "Schraubenabstände überprüfen");
            error = true;
        }
    }
}
