// Equivalent T-stub in tension: record, init, copy and the data block.
#include "stahl_ec3/elements/tstub.h"

#include <cstring>

#include "output/datafld.h"

namespace {

// Serves both Tstub_Init and Tstub_Reset_Geometry, which check the pointer beforehand. A new
// geometry or option field needs its start value here, or both would leave it as it was.
void Init_Geometry(Tstub_Rec *r)
{
    r->n_sr = 0;
    // One row is the smallest count that Tstub_Write and Tstub_Read accept.
    r->n_b = 1;
    r->row_individual = 0;
    r->row_inner = 0;
    r->row_next_to_stiffener = 0;
    r->stored_option = 0;
    r->e = r->p = r->m = r->m2 = r->e1 = r->m_x = r->w_x = r->b_p = r->w = r->b_st = r->a_st = 0.0;
    r->method_4 = 2;
    r->leff_given = 0;
    r->edge_check = 1;
    r->sum_leff_1 = r->sum_leff_2 = 0.0;
}

// Tstub_Copy comes through here by way of Tstub_Init and copies none of these fields, so its
// target ends up with a null gamma and the default switches and has to be linked again.
void Init_Links(Tstub_Rec *r)
{
    r->host_value = 0;
    r->with_loads = 0;
    r->print_summary = 0;
    r->gamma = nullptr;
    r->e_min = 0.0;
    r->m_calc = 0.0;
    r->ultimate = 0;
    r->weld_simplified = 1;
}

// Takes the return value of fprintf, which is negative on failure. The stream's error flag stays
// set once raised, so an earlier failure is caught here too.
bool Put(FILE *fp, int n) { return n >= 0 && !std::ferror(fp); }

} // namespace

int Tstub_Bolts_Per_Row(int n_sr) { return n_sr == 4 ? 4 : 2; }

// The return value is 0 for null as well and tells nothing about success. The result fields are
// not touched.
int Tstub_Init(Tstub_Rec *r)
{
    if (!r) return 0;
    Init_Geometry(r);
    Plate_Init(&r->flange);
    Plate_Init(&r->stiffener);
    r->backing_plates = 0;
    r->t_bp = 0.0;
    Bolt_Init(&r->bolt);
    r->kind = 0;
    r->t62_method = 0;
    r->t2 = 0.0;
    r->t_w = 0.0;
    r->ih2 = 0;
    r->no_weld_check = 0;
    r->l_stub = 0;
    r->one_bolt_ext = 0;
    // Clears all 20 slots and not just the n_b in use, so a row count raised later starts with
    // zero loads.
    for (double &f : r->F_t_Ed) f = 0.0;
    Init_Links(r);
    return 0;
}

// Plates, bolt, loads and links keep their values, while n_b drops back to 1.
Tstub_Rec *Tstub_Reset_Geometry(Tstub_Rec *r)
{
    if (r) Init_Geometry(r);
    return r;
}

// Source and target must be two different records: the target is initialised before the first
// field is read from the source. A new stored field needs its line here, otherwise the copy shows
// its init value.
void Tstub_Copy(const Tstub_Rec *s, Tstub_Rec *d)
{
    if (!d) return;
    Tstub_Init(d);
    if (!s) return;
    d->n_sr = s->n_sr;
    d->n_b = s->n_b;
    d->row_individual = s->row_individual;
    d->row_inner = s->row_inner;
    d->row_next_to_stiffener = s->row_next_to_stiffener;
    d->stored_option = s->stored_option;
    d->e = s->e;
    d->p = s->p;
    d->m = s->m;
    d->m2 = s->m2;
    d->e1 = s->e1;
    d->m_x = s->m_x;
    d->w_x = s->w_x;
    d->b_p = s->b_p;
    d->w = s->w;
    d->b_st = s->b_st;
    d->a_st = s->a_st;
    d->method_4 = s->method_4;
    d->leff_given = s->leff_given;
    d->edge_check = s->edge_check;
    d->sum_leff_1 = s->sum_leff_1;
    d->sum_leff_2 = s->sum_leff_2;
    Plate_Copy(&s->flange, &d->flange);
    Plate_Copy(&s->stiffener, &d->stiffener);
    d->backing_plates = s->backing_plates;
    d->t_bp = s->t_bp;
    Bolt_Copy(&s->bolt, &d->bolt);
    d->kind = s->kind;
    d->t62_method = s->t62_method;
    d->t2 = s->t2;
    d->t_w = s->t_w;
    d->ih2 = s->ih2;
    d->no_weld_check = s->no_weld_check;
    d->l_stub = s->l_stub;
    d->one_bolt_ext = s->one_bolt_ext;
    std::memcpy(d->F_t_Ed, s->F_t_Ed, sizeof d->F_t_Ed);
}

// The order of the values is the file format and must match Tstub_Read step by step. A new value
// needs a higher version number and a branch on it in the reader. %lf writes six decimals, so
// 0.1234567 is stored as 0.123457. A failure midway leaves the part already written in the stream.
int Tstub_Write(FILE *fp, const Tstub_Rec *r)
{
    if (!fp || !r) return 1;
    // Checked before the first output, so a refused record leaves the stream as it was. The count
    // also bounds the loop over F_t_Ed below.
    if (r->n_b < 1 || r->n_b > TSTUB_MAX_ROWS) return 1;
    if (!Put(fp, std::fprintf(fp, " %d\n", (int)TSTUB_BLOCK_VERSION))) return 1;
    if (!Put(fp, std::fprintf(fp, " %d\n", (int)TSTUB_GEOMETRY_VERSION))) return 1;
    if (!Put(fp, std::fprintf(fp, " %d %d %d\n", r->leff_given, r->row_inner, r->row_next_to_stiffener)))
        return 1;
    if (!Put(fp, std::fprintf(fp, " %lf %lf", r->sum_leff_1, r->sum_leff_2))) return 1;
    if (!Put(fp, std::fprintf(fp, " %lf %lf %d %lf %lf %lf %lf %lf\n", r->e, r->e1, r->n_b, r->p, r->m,
                              r->b_p, r->m2, r->m_x)))
        return 1;
    if (!Put(fp, std::fprintf(fp, " %d", r->row_individual))) return 1;
    if (!Put(fp, std::fprintf(fp, " %d %lf %lf %lf", r->n_sr, r->w, r->b_st, r->a_st))) return 1;
    if (!Put(fp, std::fprintf(fp, " %d", r->method_4))) return 1;
    if (!Put(fp, std::fprintf(fp, " %lf", r->w_x))) return 1;
    if (!Put(fp, std::fprintf(fp, " %d\n", r->stored_option))) return 1;
    if (Plate_Write(fp, &r->flange)) return 1;
    // The backing plates are stored as a plate block of which only the
    // thickness is read back.
    Plate_Rec bp;
    Plate_Init(&bp);
    // The thickness is stored whether or not backing_plates is set; the switch itself follows
    // after the loads.
    bp.t = r->t_bp;
    if (Plate_Write(fp, &bp)) return 1;
    if (Bolt_Write(fp, &r->bolt)) return 1;
    // The first load shares this line with the two options because blocks of version 0 hold only
    // this one. With n_b = 3 the loop adds the loads of rows 1 and 2.
    if (!Put(fp, std::fprintf(fp, " %d %d %lf", r->kind, r->t62_method, r->F_t_Ed[0]))) return 1;
    for (int i = 1; i < r->n_b; i++)
        if (!Put(fp, std::fprintf(fp, " %lf", r->F_t_Ed[i]))) return 1;
    if (!Put(fp, std::fprintf(fp, "\n"))) return 1;
    if (!Put(fp, std::fprintf(fp, " %d", r->backing_plates))) return 1;
    if (!Put(fp, std::fprintf(fp, " %lf\n", r->t2))) return 1;
    if (Plate_Write(fp, &r->stiffener)) return 1;
    if (!Put(fp, std::fprintf(fp, " %lf %d %d %d %d\n", r->t_w, r->ih2, r->no_weld_check, r->l_stub,
                              r->one_bolt_ext)))
        return 1;
    return 0;
}

// Two version numbers steer the read: `geometry` decides which geometry values exist, `version`
// everything after them. Several values an older block lacks, such as n_sr, method_4 or l_stub,
// are not set here and keep what the record held, so it should be initialised beforehand. After a
// failure the record may be partly overwritten.
int Tstub_Read(FILE *fp, Tstub_Rec *r)
{
    if (!fp || !r) return 1;
    int version = 0, geometry = 0;
    if (Util_Read_Int(fp, &version) != 0) return 1;
    if (!Util_Check_File_Version(version, TSTUB_BLOCK_VERSION, FILE_VERSION_INPUT)) return 1;
    if (Util_Read_Int(fp, &geometry) != 0) return 1;
    if (!Util_Check_File_Version(geometry, TSTUB_GEOMETRY_VERSION, FILE_VERSION_INPUT)) return 1;

    if (Util_Read_Fields(fp, &r->leff_given, &r->row_inner, &r->row_next_to_stiffener) != 3) return 1;
    if (Util_Read_Fields(fp, &r->sum_leff_1, &r->sum_leff_2) != 2) return 1;
    // The row count sizes the loads below: a count outside the 20 slots is
    // a damaged block, and nothing of this line is taken over.
    double e, e1, p, m, b_p, m2, m_x;
    int n_b;
    if (Util_Read_Fields(fp, &e, &e1, &n_b, &p, &m, &b_p, &m2, &m_x) != 8) return 1;
    if (n_b < 1 || n_b > TSTUB_MAX_ROWS) return 1;
    r->e = e;
    r->e1 = e1;
    r->n_b = n_b;
    r->p = p;
    r->m = m;
    r->b_p = b_p;
    r->m2 = m2;
    r->m_x = m_x;
    // Each geometry version appended values at the end of this part. A block of geometry version
    // 2, for example, gives row_individual, n_sr, w, b_st and a_st, and leaves method_4, w_x and
    // stored_option alone.
    if (geometry > 0 && Util_Read_Int(fp, &r->row_individual) != 0) return 1;
    if (geometry > 1) {
        if (Util_Read_Fields(fp, &r->n_sr, &r->w) != 2) return 1;
        if (Util_Read_Fields(fp, &r->b_st, &r->a_st) != 2) return 1;
    }
    if (geometry > 2 && Util_Read_Int(fp, &r->method_4) != 0) return 1;
    if (geometry > 3 && Util_Read_Fields(fp, &r->w_x) != 1) return 1;
    if (geometry > 4 && Util_Read_Int(fp, &r->stored_option) != 0) return 1;

    if (Plate_Read(fp, &r->flange)) return 1;
    Plate_Rec bp;
    Plate_Init(&bp);
    if (Plate_Read(fp, &bp)) return 1;
    r->t_bp = bp.t;
    if (Bolt_Read(fp, &r->bolt)) return 1;

    if (Util_Read_Fields(fp, &r->kind, &r->t62_method, &r->F_t_Ed[0]) != 3) return 1;
    // A version 0 block has a load for the first row only; the other rows keep their values.
    if (version >= 1)
        for (int i = 1; i < r->n_b; i++)
            if (Util_Read_Fields(fp, &r->F_t_Ed[i]) != 1) return 1;

    if (version < 2) {
        // Older blocks kept the flange length in the plate's width.
        r->flange.l = r->flange.b;
        // Cleared only after l has taken the value over; the other way round the flange length
        // would be lost.
        r->flange.b = 0.0;
    }
    // Blocks up to version 2 have no switch, so it follows from the thickness: 8 mm gives 1, 0 mm
    // gives 0.
    if (version <= 2) {
        r->backing_plates = r->t_bp > 0.1 ? 1 : 0;
    } else if (Util_Read_Int(fp, &r->backing_plates) != 0) {
        return 1;
    }
    if (version < 4) {
        // 0 stands for a connected plate as thick as the flange.
        r->t2 = 0.0;
    } else if (Util_Read_Fields(fp, &r->t2) != 1) {
        return 1;
    }
    // Without a stored stiffener its length comes from b_st of the geometry part, which therefore
    // has to be read first. t_w is not in these blocks either and stays as it was.
    if (version < 5) {
        Plate_Init(&r->stiffener);
        r->ih2 = 0;
        r->stiffener.l = r->b_st;
    } else {
        if (Plate_Read(fp, &r->stiffener)) return 1;
        if (Util_Read_Fields(fp, &r->t_w, &r->ih2) != 2) return 1;
    }
    // The weld-check switch is kept as stored; blocks older than the switch
    // hold no welds to verify.
    if (version >= 6) {
        if (Util_Read_Int(fp, &r->no_weld_check) != 0) return 1;
    } else {
        r->no_weld_check = 1;
    }
    if (version >= 7 && Util_Read_Int(fp, &r->l_stub) != 0) return 1;
    if (version >= 8 && Util_Read_Int(fp, &r->one_bolt_ext) != 0) return 1;
    return 0;
}

// gamma is linked by address: later changes of the host's factors are seen, but the host must
// outlive the link, and a host copied to another place has to be attached again. host_value and
// with_loads are taken over as they are now. Set `ultimate` or `weld_simplified` after this call,
// since it resets both.
void Tstub_Attach_Host(Tstub_Host_Rec *host)
{
    if (!host) return;
    Tstub_Rec *t = &host->tstub;
    t->gamma = &host->gamma;
    t->host_value = host->host_value;
    t->with_loads = host->with_loads;
    t->print_summary = 1;
    t->ultimate = 0;
    t->weld_simplified = 1;
}

int Tstub_Is_L_Stub(const Tstub_Rec *r)
{
    if (!r) return 0;
    // With l_stub set, an end plate (kind 1) gives 0 as long as its lengths are calculated, and 1
    // once leff_given is set.
    return r->l_stub && (r->leff_given || r->kind == TSTUB_KIND_EXTENSION) ? 1 : 0;
}
