// The fastener record: defaults, copy, comparison and its data-file block.
#include "stahl_ec3/elements/bolt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "nad/nadset.h"
#include "output/datafld.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/bolttab.h"

// Manages a fastener's record and interprets its hole: defaults, copy, comparison, the versioned
// text block, hole sizes, class limits and table distances. Hole kind 0 is normal, 1 oversized and
// 2 to 5 are slots, whose direction also depends on slip_resistant; Bolt_Get_Slot_Axis settles
// that for the size, preload and distance functions. For kind 1 extra_clearance replaces delta_d,
// while for slots it is the length added to the round hole. The judging functions only report on a
// hole, and the Bolt_Take functions change its kind where the judgement allows it.
void Bolt_Init(Bolt_Rec *bolt)
{
    if (!bolt) return;
    std::memset(bolt, 0, sizeof *bolt);
    // Must follow the memset, which would wipe out whatever it sets.
    Matl_Init(&bolt->material);
}

// The values form one matching set for a 20 mm bolt: area is 100 * pi, the full circle of d = 20,
// and area_s the smaller stress area. Change them together with size_index.
void Bolt_Set_Defaults(Bolt_Rec *bolt)
{
    if (!bolt) return;
    Bolt_Init(bolt);
    bolt->type = BOLT_TYPE_BOLT;
    bolt->size_index = 6;
    bolt->class_index = 6;
    bolt->hv_set = 1;
    bolt->kind_of_hole = 0;
    bolt->user_diameter = 0;
    bolt->user_strengths = 0;
    bolt->f_b_resin = 150.0;
    bolt->d = 20.0;
    bolt->delta_d = 2.0;
    bolt->area = 100.0 * M_PI;
    bolt->area_s = 245.0;
    bolt->head_s = 32.0;
    bolt->head_e = 35.03;
    bolt->washer_t = 4.0;
    bolt->washer_d = 37.0;
    bolt->head_k = 12.5;
    bolt->nut_m = 16.0;
    bolt->washer_count = 1;
    NAD_Get_EC3_Set();
    // Comes last because it works on the record with its type, size and class already set.
    Bolt_Complete_Strengths(bolt);
}

// The material is copied through Matl_Copy into a local and put back after the plain assignment,
// which would otherwise replace it with a member-by-member copy. Copying a record onto itself does
// nothing.
void Bolt_Copy(const Bolt_Rec *src, Bolt_Rec *dst)
{
    if (!src || !dst || src == dst) return;
    Matl_Rec material;
    Matl_Copy(&src->material, &material);
    *dst = *src;
    dst->material = material;
}

// Returns 1 for equal and 0 for different, and a null record equals nothing. Switches and indexes
// must match exactly, while measured values may differ by up to 0.01.
int Bolt_Compare(const Bolt_Rec *a, const Bolt_Rec *b)
{
    if (!a || !b) return 0;
    // A NaN on either side fails this test, so the records then count as different.
    auto same = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    if (a->type != b->type || a->size_index != b->size_index || a->class_index != b->class_index ||
        a->kind_of_hole != b->kind_of_hole || a->hv_set != b->hv_set || a->fitted != b->fitted ||
        a->slip_resistant != b->slip_resistant || a->countersunk != b->countersunk ||
        a->fastener_material != b->fastener_material || a->pin_replaceable != b->pin_replaceable ||
        a->user_strengths != b->user_strengths || a->user_diameter != b->user_diameter)
        return 0;
    const double pairs[][2] = {
        {a->extra_clearance, b->extra_clearance},
        {a->t_ks, b->t_ks},
        {a->t_ms, b->t_ms},
        {a->countersink_diameter, b->countersink_diameter},
        {a->bore_diameter, b->bore_diameter},
        {a->pin_diameter, b->pin_diameter},
        {a->f_b_resin, b->f_b_resin},
        {a->f_p_c, b->f_p_c},
        {a->f_yb, b->f_yb},
        {a->f_ub, b->f_ub},
        {a->elongation, b->elongation},
        {a->d, b->d},
        {a->delta_d, b->delta_d},
        {a->area, b->area},
        {a->area_s, b->area_s},
        {a->head_s, b->head_s},
        {a->head_e, b->head_e},
        {a->washer_t, b->washer_t},
        {a->washer_d, b->washer_d},
        {a->head_k, b->head_k},
        {a->nut_m, b->nut_m},
    };
    for (const auto &p : pairs)
        if (!same(p[0], p[1])) return 0;
    return Matl_Compare(&a->material, &b->material) ? 1 : 0;
}

// Returns 0 on success and nonzero on failure. The order of the 34 values is the file format:
// Bolt_Read_Fields reads them in the same order and names places such as 27 or 34 in its range
// checks, so new fields belong at the end with a higher version.
int Bolt_Write(FILE *fp, const Bolt_Rec *b)
{
    if (!fp || !b) return 1;
    if (fprintf(fp, " %d\n", (int)BOLT_DATA_VERSION) < 0) return 1;
    int n = fprintf(fp,
                    " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                    " %lf %lf %lf %lf %d %d %d %lf %lf %lf %lf %d\n",
                    b->type, b->class_index, b->slip_resistant, b->kind_of_hole, b->t_ks, b->hv_set,
                    b->fitted, b->size_index, b->user_strengths, b->user_diameter, b->f_yb, b->f_ub, b->d,
                    b->delta_d, b->bore_diameter, b->area, b->area_s, b->head_s, b->head_e, b->washer_t,
                    b->washer_d, b->head_k, b->nut_m, b->f_b_resin, b->extra_clearance, b->pin_diameter,
                    b->pin_replaceable, b->fastener_material, b->countersunk, b->t_ms,
                    b->countersink_diameter, b->elongation, b->f_p_c, b->washer_count);
    if (n < 0) return 1;
    return Matl_Write(fp, &b->material);
}

int Bolt_Read(FILE *fp, Bolt_Rec *bolt)
{
    if (!fp) return 1;
    Util_Fields_Rec r = Util_Fields_Open(fp, 0);
    return Bolt_Read_Fields(&r, bolt);
}

// Reads one block of any supported version and checks it before the record is touched. Fields that
// an older block lacks keep the value the caller's record had, so the caller should pass a record
// with sensible defaults. The version is handed out only on success.
int Bolt_Read_Fields(Util_Fields_Rec *in, Bolt_Rec *bolt, int *block_version)
{
    if (!in || !in->stream || !bolt) return 1;
    int version = 0;
    if (Util_Fields_Version(in, &version, BOLT_DATA_VERSION, 0) != 0) return 1;

    // Read into a copy, so that a block that breaks off leaves the record as it was.
    Bolt_Rec r = *bolt;
    if (Util_Fields_Read(in, &r.type, &r.class_index, &r.slip_resistant, &r.kind_of_hole, &r.t_ks, &r.hv_set,
                         &r.fitted, &r.size_index, &r.user_strengths, &r.user_diameter, &r.f_yb, &r.f_ub,
                         &r.d, &r.delta_d, &r.bore_diameter, &r.area, &r.area_s, &r.head_s, &r.head_e,
                         &r.washer_t, &r.washer_d, &r.head_k, &r.nut_m, &r.f_b_resin, &r.extra_clearance,
                         &r.pin_diameter, &r.pin_replaceable, &r.fastener_material) != 0)
        return 1;
    // The first block version numbered the sizes from M12 (its indexes 0..7).
    if (version == 0 && r.size_index >= 0 && r.size_index < BOLT_SIZE_COUNT - 4) r.size_index += 4;
    // Each later version only appended fields, so these steps must run in ascending order to stay
    // in step with the line.
    if (version >= 2 && Util_Fields_Read(in, &r.countersunk, &r.t_ms, &r.countersink_diameter) != 0) return 1;
    if (version >= 3 && Util_Fields_Double(in, &r.elongation) != 0) return 1;
    if (version >= 4 && Util_Fields_Double(in, &r.f_p_c) != 0) return 1;
    if (version >= 5 && Util_Fields_Int(in, &r.washer_count) != 0) return 1;
    // The table indexes and the switches, by their place on the line; the
    // fields of newer versions only where the block holds them.
    if (Util_Fields_Index(in, 1, "Verbindungsmittel", r.type, BOLT_TYPE_PIN + 1) != 0 ||
        Util_Fields_Index(in, 2, "Festigkeitsklasse", r.class_index, BOLT_CLASS_COUNT) != 0 ||
        Util_Fields_Range(in, 3, "Schalter \"gleitfest\"", r.slip_resistant, 0, 1) != 0 ||
        Util_Fields_Index(in, 4, "Lochart", r.kind_of_hole, BOLT_HOLE_KIND_COUNT) != 0 ||
        Util_Fields_Range(in, 6, "Schalter \"HV-Garnitur\"", r.hv_set, 0, 1) != 0 ||
        Util_Fields_Range(in, 7, "Schalter \"Passschraube\"", r.fitted, 0, 1) != 0 ||
        Util_Fields_Index(in, 8, "Schraubengröße", r.size_index, BOLT_SIZE_COUNT) != 0 ||
        Util_Fields_Range(in, 9, "Schalter \"Festigkeiten vorgegeben\"", r.user_strengths, 0, 1) != 0 ||
        Util_Fields_Range(in, 10, "Schalter \"Abmessungen vorgegeben\"", r.user_diameter, 0, 1) != 0 ||
        Util_Fields_Range(in, 27, "Schalter \"Bolzen austauschbar\"", r.pin_replaceable, 0, 1) != 0 ||
        Util_Fields_Range(in, 28, "Werkstoff des Verbindungsmittels", r.fastener_material, 0, 2) != 0 ||
        (version >= 2 && Util_Fields_Range(in, 29, "Schalter \"Senkschraube\"", r.countersunk, 0, 1) != 0) ||
        (version >= 5 && Util_Fields_Range(in, 34, "Anzahl der Unterlegscheiben", r.washer_count, 1, 2) != 0))
        return 1;
    // The material follows on its own line, so the rest of the bolt's line has to be finished
    // first.
    if (Util_Fields_End_Line(in) != 0 || Matl_Read_Fields(in, &r.material) != 0) return 1;
    *bolt = r;
    if (block_version) *block_version = version;
    return 0;
}

// Only the oversized hole takes its clearance from extra_clearance; slots use delta_d, which gives
// their width.
double Bolt_Get_Clearance(const Bolt_Rec *bolt)
{
    if (!bolt) return 0.0;
    return bolt->kind_of_hole == 1 ? bolt->extra_clearance : bolt->delta_d;
}

// A rivet has its hole stored directly. For a slot this is the width, not the length: d = 20 with
// delta_d = 2 gives 22.
double Bolt_Get_Hole_Diameter(const Bolt_Rec *bolt)
{
    if (!bolt) return 0.0;
    if (bolt->type == BOLT_TYPE_RIVET) return bolt->bore_diameter;
    return bolt->d + Bolt_Get_Clearance(bolt);
}

// The same kind number means different things: without slip resistance 2 and 4 are horizontal,
// with it 3 and 5 are. Code that changes slip_resistant therefore has to adjust the kind as well,
// as Bolt_Drop_Preload does.
int Bolt_Get_Slot_Axis(const Bolt_Rec *bolt)
{
    if (!bolt || bolt->type == BOLT_TYPE_RIVET) return BOLT_SLOT_NONE;
    const int kind = bolt->kind_of_hole;
    const bool kind_2 = kind == 2 || kind == 4, kind_3 = kind == 3 || kind == 5;
    if (!kind_2 && !kind_3) return BOLT_SLOT_NONE;
    // Kinds 2 and 4 of a slip-resistant bolt lie across the connection's horizontal force.
    const bool horizontal = bolt->slip_resistant ? kind_3 : kind_2;
    return horizontal ? BOLT_SLOT_HORIZONTAL : BOLT_SLOT_VERTICAL;
}

void Bolt_Drop_Preload(Bolt_Rec *bolt)
{
    if (!bolt) return;
    // The axis has to be read while slip_resistant is still set, because clearing it would turn
    // the slot's meaning round.
    const int axis = Bolt_Get_Slot_Axis(bolt);
    // Keeps the slot pointing the same way under the plain numbering: a slip-resistant kind 3 or 5
    // is horizontal and becomes 2, while 2 or 4 becomes 3.
    if (bolt->slip_resistant && axis != BOLT_SLOT_NONE)
        bolt->kind_of_hole = axis == BOLT_SLOT_HORIZONTAL ? 2 : 3;
    bolt->hv_set = 0;
    bolt->slip_resistant = 0;
}

// Gives the hole's size across the force, its size along the force, and the kind seen relative to
// that force. With d = 20, delta_d = 2 and extra_clearance = 6, a horizontal slot yields 22 by 28
// under a horizontal force and 28 by 22 under a vertical one.
Bolt_Hole_Size_Rec Bolt_Get_Hole_Size(const Bolt_Rec *bolt, bool force_horizontal)
{
    if (!bolt) return {0.0, 0.0, 0};
    const double d0 = Bolt_Get_Hole_Diameter(bolt);
    const int axis = Bolt_Get_Slot_Axis(bolt);
    if (axis == BOLT_SLOT_NONE) return {d0, d0, bolt->kind_of_hole};
    // A negative extra length counts as zero, so a slot is never shorter than its width.
    const double length = d0 + std::max(bolt->extra_clearance, 0.0);
    const bool slot_along = (axis == BOLT_SLOT_HORIZONTAL) == force_horizontal;
    const bool short_slot = bolt->kind_of_hole <= 3;
    if (slot_along) return {d0, length, short_slot ? 3 : 5};
    return {length, d0, short_slot ? 2 : 4};
}

const char *Bolt_Get_Hole_Kind_Name(const Bolt_Rec *bolt)
{
    static const char *const slip_names[BOLT_HOLE_KIND_COUNT] = {
        "normales Lochspiel",
        "übergroßes Loch",
        "kurzes Langloch senkrecht zur Kraftrichtung",
        "kurzes Langloch parallel zur Kraftrichtung",
        "großes Langloch senkrecht zur Kraftrichtung",
        "großes Langloch parallel zur Kraftrichtung",
    };
    static const char *const plain_names[BOLT_HOLE_KIND_COUNT] = {
        "normales Lochspiel", "übergroßes Loch", "Langloch horizontal", "Langloch vertikal", "", "",
    };
    // The range check keeps a bad kind from indexing past the tables; plain bolts have no names
    // for kinds 4 and 5.
    if (!bolt || bolt->kind_of_hole < 0 || bolt->kind_of_hole >= BOLT_HOLE_KIND_COUNT) return "";
    return (bolt->slip_resistant ? slip_names : plain_names)[bolt->kind_of_hole];
}

namespace {

// Guards the class functions: only bolts and injection bolts with a kind inside the table are
// judged.
bool Has_Hole_Kind(const Bolt_Rec *bolt)
{
    return bolt && (bolt->type == BOLT_TYPE_BOLT || bolt->type == BOLT_TYPE_INJECTION) &&
           bolt->kind_of_hole >= 0 && bolt->kind_of_hole < BOLT_HOLE_KIND_COUNT;
}

// Size and limit are both full dimensions, not clearances: the size is base plus added, the limit
// is d plus the allowance.
Bolt_Hole_Limit_Rec Hole_Limit(int what, double d, double base, double added, double allowance,
                               bool long_slot)
{
    const double size = base + added, limit = d + allowance;
    return {what, base, added, size, allowance, long_slot, limit, !Bolt_Hole_Within(size, limit)};
}

// The same hole as the larger class of its shape: a round one as the oversized hole of its
// diameter (its clearance the oversized one, Δd the table's normal one), a short slot of a
// slip-resistant bolt as the long slot of its direction. Every other hole stays as it is, and so
// does the normal hole that the completion gives a fitted or countersunk bolt.
Bolt_Rec Larger_Class(const Bolt_Rec *bolt)
{
    Bolt_Rec larger = *bolt;
    const int kind = bolt->kind_of_hole;
    if (kind == 0 && !bolt->fitted && !bolt->countersunk) {
        larger.kind_of_hole = 1;
        larger.extra_clearance = bolt->delta_d;
        // extra_clearance takes the old delta_d first, so the hole keeps its diameter; delta_d is
        // then capped at the normal clearance. With a table value of 2, a delta_d of 3 becomes an
        // oversized hole with 3 extra and delta_d 2.
        larger.delta_d = std::min(bolt->delta_d, Bolt_Get_Hole_Class_Row(bolt->d).normal);
    } else if ((kind == 2 || kind == 3) && bolt->slip_resistant) {
        larger.kind_of_hole = kind + 2;
    }
    return larger;
}

// Rivets, pins and null give an empty list and so count as not exceeded.
bool Any_Exceeded(const Bolt_Rec *bolt)
{
    for (const Bolt_Hole_Limit_Rec &hole : Bolt_Judge_Hole_Size(bolt))
        if (hole.exceeded) return true;
    return false;
}

} // namespace

bool Bolt_Takes_Two_Mm_Clearance(const Bolt_Rec *bolt)
{
    return bolt && bolt->type == BOLT_TYPE_BOLT && bolt->eff_size_index == 4;
}

bool Bolt_Hole_Within(double size, double limit)
{
    // Only the binary rounding of a sum of file values is no excess; NaN is never within.
    return size <= limit + 1e-9;
}

// Returns one entry for a round hole and two for a slot, its width and its length; an empty list
// means the hole cannot be judged.
std::vector<Bolt_Hole_Limit_Rec> Bolt_Judge_Hole_Size(const Bolt_Rec *bolt)
{
    if (!Has_Hole_Kind(bolt)) return {};
    const double d = bolt->d;
    const Bolt_Hole_Class_Row &row = Bolt_Get_Hole_Class_Row(d);
    const int kind = bolt->kind_of_hole;
    if (kind == 0) {
        // EN 1993-1-8 3.6.1(5): an M12 or M14 bolt may stand in a 2 mm clearance hole.
        const double normal =
            Bolt_Takes_Two_Mm_Clearance(bolt) ? std::max(row.normal, BOLT_M12_RULE_CLEARANCE) : row.normal;
        return {Hole_Limit(BOLT_HOLE_DIAMETER, d, d, bolt->delta_d, normal, false)};
    }
    if (kind == 1) return {Hole_Limit(BOLT_HOLE_DIAMETER, d, d, bolt->extra_clearance, row.oversized, false)};
    // A plain slot is measured against the long limit whatever its kind, since only slip-resistant
    // bolts distinguish short from long here.
    const bool long_slot = kind >= 4 || !bolt->slip_resistant;
    const double d0 = d + bolt->delta_d;
    // The length starts from the slot's width, but its limit starts from d. With d = 20, delta_d =
    // 2 and extra_clearance = 28, a long slot is 50 long against a limit of 20 + 1.5 * 20 = 50,
    // which still fits.
    return {Hole_Limit(BOLT_HOLE_WIDTH, d, d, bolt->delta_d, row.normal, false),
            Hole_Limit(BOLT_HOLE_LENGTH, d, d0, bolt->extra_clearance, long_slot ? 1.5 * d : row.short_slot,
                       long_slot)};
}

// Judges the hole as if it had already moved to the larger class, working on a copy so the bolt
// stays unchanged.
std::vector<Bolt_Hole_Limit_Rec> Bolt_Judge_Largest_Hole_Class(const Bolt_Rec *bolt)
{
    if (!Has_Hole_Kind(bolt)) return {};
    const Bolt_Rec larger = Larger_Class(bolt);
    return Bolt_Judge_Hole_Size(&larger);
}

int Bolt_Get_Largest_Hole_Class_Kind(const Bolt_Rec *bolt)
{
    if (!Has_Hole_Kind(bolt)) return bolt ? bolt->kind_of_hole : 0;
    return Larger_Class(bolt).kind_of_hole;
}

// Proposes the larger class only when the present one is exceeded and the larger one holds. If
// both are exceeded the present kind stays, because changing it would not help.
int Bolt_Get_Hole_Class_Kind(const Bolt_Rec *bolt)
{
    if (!Has_Hole_Kind(bolt)) return bolt ? bolt->kind_of_hole : 0;
    if (!Any_Exceeded(bolt)) return bolt->kind_of_hole;
    const Bolt_Rec larger = Larger_Class(bolt);
    return Any_Exceeded(&larger) ? bolt->kind_of_hole : larger.kind_of_hole;
}

// Takes over the whole converted record, not just the kind, because an oversized hole also needs
// its two clearances rearranged. Returns whether anything changed.
bool Bolt_Take_Hole_Class(Bolt_Rec *bolt)
{
    if (!bolt || Bolt_Get_Hole_Class_Kind(bolt) == bolt->kind_of_hole) return false;
    *bolt = Larger_Class(bolt);
    return true;
}

// With user dimensions the record's own delta_d counts, otherwise the table's clearance for the
// size. The pointer is not checked here, so the caller must pass a valid bolt.
double Bolt_Get_Normal_Clearance(const Bolt_Rec *bolt)
{
    return bolt->user_diameter ? bolt->delta_d
                               : Bolt_Get_Hole_Clearance(bolt->size_index, bolt->delta_d, bolt->fitted);
}

// Tells whether a hole called oversized or slotted is in fact no larger than a normal one: a slot
// with no extra length, or an oversized hole whose clearance stays within the normal clearance.
bool Bolt_Hole_Is_Normal_Size(const Bolt_Rec *bolt)
{
    if (!Has_Hole_Kind(bolt) || bolt->kind_of_hole == 0) return false;
    if (bolt->kind_of_hole > 1) return Bolt_Hole_Within(bolt->extra_clearance, 0.0);
    return Bolt_Hole_Within(bolt->extra_clearance, Bolt_Get_Normal_Clearance(bolt));
}

// Changes the kind alone, so from here on delta_d gives the clearance and extra_clearance is no
// longer used for the hole size.
bool Bolt_Take_Normal_Hole(Bolt_Rec *bolt)
{
    if (!Bolt_Hole_Is_Normal_Size(bolt)) return false;
    bolt->kind_of_hole = 0;
    return true;
}

// Zero unless the slot runs in the direction asked for, which lets callers subtract the result
// without testing the hole first.
double Bolt_Get_Slot_Extra_Along(const Bolt_Rec *bolt, bool horizontal)
{
    const int axis = Bolt_Get_Slot_Axis(bolt);
    if (axis == BOLT_SLOT_NONE || (axis == BOLT_SLOT_HORIZONTAL) != horizontal) return 0.0;
    return std::max(bolt->extra_clearance, 0.0);
}

namespace {

double Table_Distance(double distance, double reduction)
{
    // A distance of practically zero is passed through unchanged, so an unset value does not turn
    // into a real one.
    if (std::fabs(distance) <= 0.01 || reduction <= 0.0) return distance;
    // The floor of 0.2 lies above the 0.01 threshold, so a reduced distance is never mistaken for
    // zero later.
    return std::max(distance - reduction, 0.2);
}

} // namespace

// Only half the extra length comes off, because the end radius centre lies half of it from the
// slot's middle: e = 40 with 12 extra gives 34.
double Bolt_Get_Table_Edge_Distance(const Bolt_Rec *bolt, double e, bool horizontal)
{
    return Table_Distance(e, Bolt_Get_Slot_Extra_Along(bolt, horizontal) / 2.0);
}

// Two neighbouring slots each reach half the extra length towards the other, so the full length
// comes off: p = 70 with 12 extra gives 58.
double Bolt_Get_Table_Spacing(const Bolt_Rec *bolt, double p, bool horizontal)
{
    return Table_Distance(p, Bolt_Get_Slot_Extra_Along(bolt, horizontal));
}

const char *Bolt_Table_Distance_Note()
{
    return "Langlöcher: Abstände in Richtung der Längsachse ab dem Mittelpunkt des Endradius (EN 1993-1-8 "
           "Bild 3.1)";
}
