// Plate groups of the bolted cover-plate splice.
#include "stahl_ec3/anschluss/laschen.h"

#include <cmath>
#include <initializer_list>

#include "output/datafld.h"

namespace {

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

int Write_Pattern(FILE *stream, const Splice_Bolt_Pattern_Rec &p)
{
    if (Bolt_Write(stream, &p.bolt)) return 1;
    return fprintf(stream, " %d %d %lf %lf %lf %lf\n", p.rows, p.per_row, p.e1, p.p1, p.e2, p.p2) < 0 ||
           fprintf(stream, " %d\n", p.thread_in_shear_plane) < 0;
}

int Read_Pattern(FILE *stream, Splice_Bolt_Pattern_Rec &p, int version)
{
    Splice_Bolt_Pattern_Rec r = p;
    if (Bolt_Read(stream, &r.bolt)) return 1;
    if (Util_Read_Fields(stream, &r.rows, &r.per_row, &r.e1, &r.p1, &r.e2, &r.p2) != 6) return 1;
    if (r.rows < 0 || r.per_row < 0) return 1;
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

void Splice_Set_Plate_Group_Defaults(Splice_Plate_Group_Rec *group, int kind)
{
    if (!group) return;
    Splice_Init_Plate_Group(group);
    const bool web = kind == 1;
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

int Splice_Compare_Bolt_Pattern(const Splice_Bolt_Pattern_Rec *a, const Splice_Bolt_Pattern_Rec *b)
{
    if (!a || !b) return 0;
    return Bolt_Compare(&a->bolt, &b->bolt) && a->rows == b->rows && a->per_row == b->per_row &&
           a->thread_in_shear_plane == b->thread_in_shear_plane && Near(a->e1, b->e1) && Near(a->p1, b->p1) &&
           Near(a->e2, b->e2) && Near(a->p2, b->p2) && Near(a->e11, b->e11) && Near(a->e22, b->e22);
}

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

int Splice_Write_Plate_Group(FILE *stream, const Splice_Plate_Group_Rec *group)
{
    if (!stream || !group) return 1;
    if (fprintf(stream, " %d %d\n", group->has_outer_plates, group->has_inner_plates) < 0) return 1;
    if (Plate_Write(stream, &group->outer_plate) || Plate_Write(stream, &group->inner_plate)) return 1;
    if (Write_Pattern(stream, group->bolts_left) || Write_Pattern(stream, group->bolts_right)) return 1;
    return fprintf(stream, " %d\n", group->web_plate_ignores_corners) < 0;
}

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
