// Solid section preparation.
#include "quorextr/solid/solidprep.h"

#include "quorextr/solid/solidlaw.h"

#include <cmath>
#include <cstring>

namespace {

// Keeps the derived data of a section up to date: node coordinates in the calculation axes, strain
// limits, law segments and the mark for active initial strains. A bit in s->flags records each as
// done; Solid_Prepare clears the bits of its mask and rebuilds what then lacks its bit. Setters do
// no rebuilding: an option change drops the law bit, while new axes are noticed by comparing them
// with the axes last applied.
const int solid_prepare_bits =
    solid_flag_axes | solid_flag_limits | solid_flag_laws | solid_flag_initial_checked;

} // namespace

int Solid_Invert_Axes(const double *src, double *dst, int flags)
{
    if (!src || !dst) return 0;
    // Read before writing, so src and dst may be the same array.
    const double y0 = src[0], z0 = src[1], a = src[2];
    if (!(flags & 1)) {
        dst[0] = y0, dst[1] = z0, dst[2] = a;
        return 1;
    }
    // The formula below can give -0.0 here, which the byte comparison in Solid_Prepare tells from
    // 0.0.
    if (y0 == 0.0 && z0 == 0.0) {
        dst[0] = 0.0, dst[1] = 0.0, dst[2] = -a;
        return 1;
    }
    const double c = std::cos(a), s = std::sin(a);
    // The old origin seen from the moved axes: origin (2, 0) with a quarter turn becomes (0, 2)
    // with the turn reversed.
    dst[0] = -(y0 * c + z0 * s);
    dst[1] = y0 * s - z0 * c;
    dst[2] = -a;
    return 1;
}

int Solid_Set_Axes(Solid_Section_Rec *s, double y0, double z0, double angle, int flags)
{
    if (!s) return 0;
    const double a[3] = {y0, z0, angle};
    return Solid_Invert_Axes(a, s->axes, flags);
}

int Solid_Copy_Axes(Solid_Section_Rec *s, const double *axes, int flags)
{
    if (!s || !axes) return 0;
    return Solid_Invert_Axes(axes, s->axes, flags);
}

int Solid_Apply_Axes(Solid_Section_Rec *s)
{
    if (!s) return 0;
    const double y0 = s->axes[0], z0 = s->axes[1], c = std::cos(s->axes[2]), sn = std::sin(s->axes[2]);
    for (int i = 0; i < Solid_Node_Count(s); ++i) {
        Solid_Node_Rec *n = Solid_Node_At(s, i);
        if (!n) continue;
        n->yc = c * (n->y - y0) + sn * (n->z - z0);
        n->zc = c * (n->z - z0) - sn * (n->y - y0);
    }
    std::memcpy(s->applied_axes, s->axes, sizeof s->axes);
    s->flags |= solid_flag_axes;
    return 1;
}

int Solid_Components_To_Axes(const Solid_Plane_Components_Rec *p, double y0, double z0, double angle,
                             Solid_Plane_Components_Rec *out)
{
    if (!out) return 0;
    if (!p) {
        *out = Solid_Plane_Components_Rec{};
        return 0;
    }
    const double c = std::cos(angle), s = std::sin(angle);
    const Solid_Plane_Components_Rec q = *p;
    // The strain moves to the new origin along both gradients: e0 = 1, ky = 2, kz = 0 and y0 = 3
    // give 7.
    out->e0 = q.e0 + y0 * q.ky + z0 * q.kz;
    out->ky = c * q.ky + s * q.kz;
    out->kz = c * q.kz - s * q.ky;
    out->w = q.w;
    return 1;
}

int Solid_Update_Strain_Limits(Solid_Section_Rec *s)
{
    if (!s) return 0;
    bool has1 = false, has2 = false;
    double lc = 0, lt = 0, l2 = 0, u2 = 0;
    for (int i = 0; i < Solid_Material_Count(s); ++i) {
        const Solid_Material_Rec *m = Solid_Material_At(s, i);
        double lo = 0, hi = 0;
        const int cls = Solid_Material_Strain_Limits(m, &lo, &hi);
        if (cls == 1) {
            // The first line of a class sets the values; later ones can only widen them, so limits
            // of -5 to 5 and -10 to 10 give -10 to 10.
            lc = has1 ? std::fmin(lc, lo) : lo;
            lt = has1 ? std::fmax(lt, m->params.epsD) : m->params.epsD;
            has1 = true;
        } else if (cls == 2) {
            l2 = has2 ? std::fmin(l2, lo) : lo;
            u2 = has2 ? std::fmax(u2, hi) : hi;
            has2 = true;
        }
    }
    // A class without lines takes the limits of the other; with no lines at all the limits stay
    // zero.
    if (has1 && !has2) l2 = lc, u2 = lt;
    if (has2 && !has1) lc = l2, lt = u2;
    s->limits[0] = lc, s->limits[1] = lt, s->limits[2] = l2, s->limits[3] = u2;
    s->reserved0 = 0.0;
    for (double &r : s->reserved) r = 0.0;
    s->flags |= solid_flag_limits;
    return 1;
}

int Solid_Set_Analysis_Option(Solid_Section_Rec *s, const Solid_Options_Rec *options)
{
    if (!s) return 0;
    const Solid_Options_Rec o = options ? *options : Solid_Options_Rec{};
    // The law segments are built from the options, so they go stale only when one of these
    // differs.
    if (o.option != s->options.option || o.option_int != s->options.option_int || o.value != s->options.value)
        s->flags &= ~solid_flag_laws;
    s->options = o;
    return 1;
}

int Solid_Get_Analysis_Option(const Solid_Section_Rec *s, Solid_Options_Rec *out)
{
    if (!s || !out) return 0;
    *out = s->options;
    return 1;
}

int Solid_Prepare_All_Materials(Solid_Section_Rec *s)
{
    if (!s) return 0;
    int ok = 1;
    s->flags &= ~(solid_flag_hull_valid | solid_flag_pre_strain);
    for (int i = 0; i < Solid_Material_Count(s); ++i) {
        Solid_Material_Rec *m = Solid_Material_At(s, i);
        if (!m || !Solid_Prepare_Material_Law(m, &s->options)) {
            ok = 0;
            continue;
        }
        if (m->pre_plane.strain != 0.0 || m->pre_plane.curvature != 0.0) s->flags |= solid_flag_pre_strain;
    }
    s->flags |= solid_flag_laws;
    return ok;
}

// Builds the full laws, then empties the segments of one side: mode 1 the leading ones ending at
// or below zero strain, mode 2 the trailing ones ending above it. Segments must be ordered by
// upper_strain. One that spans zero stays in mode 1 and goes in mode 2. The law bit stays set, so
// Solid_Prepare keeps the result until that bit is dropped.
int Solid_Prepare_Materials_One_Sided(Solid_Section_Rec *s, int mode)
{
    if (!s) return 0;
    const int ok = Solid_Prepare_All_Materials(s);
    Solid_Law_Segment_Rec empty{};
    empty.scale = 1.0;
    empty.kind = -1;
    for (int i = 0; i < Solid_Material_Count(s); ++i) {
        Solid_Material_Rec *m = Solid_Material_At(s, i);
        if (!m) continue;
        if (mode == 1) {
            for (int j = 0; j < m->n_segments && m->segments[j].upper_strain <= 0.0; ++j)
                m->segments[j] = empty;
        } else if (mode == 2) {
            for (int j = m->n_segments - 1; j >= 0 && m->segments[j].upper_strain > 0.0; --j)
                m->segments[j] = empty;
        }
    }
    return ok;
}

int Solid_Invalidate(Solid_Section_Rec *s, int mask)
{
    if (!s) return 0;
    // Bits outside the four preparation steps are left alone, whatever the mask holds.
    s->flags &= ~(mask & solid_prepare_bits);
    return 1;
}

int Solid_Check_Initial_Strains(Solid_Section_Rec *s)
{
    if (!s) return 0;
    s->flags &= ~solid_flag_initial_active;
    const int saved = solid_global_flags;
    // The global flags are replaced for the test alone; the loop leaves by break, not return, so
    // that they are put back.
    solid_global_flags = 0x10000;
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        if (g && Solid_Initial_Strain_Active(&g->initial)) {
            s->flags |= solid_flag_initial_active;
            break;
        }
    }
    solid_global_flags = saved;
    s->flags |= solid_flag_initial_checked;
    return 1;
}

int Solid_Prepare(Solid_Section_Rec *s, int mask)
{
    if (!s) return 0;
    int ok = Solid_Invalidate(s, mask);
    // Compares bytes, which finds axes set since the last call even though their flag is still up.
    if (!(s->flags & solid_flag_axes) || std::memcmp(s->applied_axes, s->axes, sizeof s->axes) != 0) {
        ok &= Solid_Apply_Axes(s);
    } else {
        s->flags |= solid_flag_axes;
    }
    if (!(s->flags & solid_flag_limits)) ok &= Solid_Update_Strain_Limits(s);
    if (!(s->flags & solid_flag_laws)) ok &= Solid_Prepare_All_Materials(s);
    if (!(s->flags & solid_flag_initial_checked)) ok &= Solid_Check_Initial_Strains(s);
    return ok;
}
