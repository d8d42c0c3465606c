// One fastener of a connection: bolt, rivet, injection bolt or pin, with its
// size, strength class or material, hole, preloading and countersinking
// options and the dimensions taken from the fastener tables.
#pragma once

#include <cstdio>
#include <vector>

#include "stahl_ec3/elements/matl.h"

enum {
    BOLT_TYPE_BOLT = 0,      // "Schraube"
    BOLT_TYPE_RIVET = 1,     // "Niet"
    BOLT_TYPE_INJECTION = 2, // "Injektionsschraube"
    BOLT_TYPE_PIN = 3,       // "Bolzen"
};

// Hole kinds: 0 normal clearance, 1 oversized, 2/3 short slot perpendicular /
// parallel to the force, 4/5 long slot perpendicular / parallel; a bolt that is not
// slip resistant has 2 and 3 only, as a horizontal and a vertical slot.
enum { BOLT_HOLE_KIND_COUNT = 6 };

enum { BOLT_DATA_VERSION = 5 };

struct Bolt_Rec {
    int type;
    int size_index;  // 0..11 (M5..M36)
    int class_index; // 0..9 (4.6..10.9, stainless 50, 70, 80)
    int kind_of_hole;
    double extra_clearance; // hole kind 1: large clearance; slots: extra length
    int hv_set;             // HV head and nut ("große Schlüsselweite")
    int fitted;             // fitted bolt ("Passschraube")
    int slip_resistant;     // slip-resistant, controlled preloading
    int countersunk;        // "Senkschraube"
    double t_ks;            // countersink depth at the head
    double t_ms;            // countersink depth at the nut
    double countersink_diameter;
    int fastener_material; // rivets, pins: 0/1 table row, 2 steel grade in `material`
    int pin_replaceable;   // pins: "Bolzen austauschbar"
    Matl_Rec material;     // steel of rivets and pins
    double bore_diameter;  // d0 of a rivet or pin hole
    double pin_diameter;   // d of a pin
    double f_b_resin;      // bearing strength of the injection resin
    double f_p_c;          // preload per bolt given by the user (N); 0: full preload
    int user_strengths;    // f_yb, f_ub entered ("Vorgabe")
    double f_yb, f_ub;
    double elongation; // %
    int user_diameter; // d, delta_d, areas and dimensions entered
    double d;
    double delta_d;
    double area;           // gross (shank) area, mm²
    double area_s;         // tensile stress area, mm²
    double head_s, head_e; // width across flats / corners
    double washer_t, washer_d;
    double head_k, nut_m;
    int washer_count;    // 1 one side, 2 both sides
    int eff_class_index; // derived by Bolt_Check
    int eff_size_index;  // derived by Bolt_Check
    int preloadable;     // derived by Bolt_Check
};

void Bolt_Init(Bolt_Rec *bolt);
void Bolt_Set_Defaults(Bolt_Rec *bolt);
void Bolt_Copy(const Bolt_Rec *src, Bolt_Rec *dst);
int Bolt_Compare(const Bolt_Rec *a, const Bolt_Rec *b);
[[nodiscard]] int Bolt_Write(FILE *fp, const Bolt_Rec *bolt);
[[nodiscard]] int Bolt_Read(FILE *fp, Bolt_Rec *bolt);
// The same block through a field reader (output/datafld.h). In line mode the
// type, strength class, size and hole kind must be rows of their tables; any
// other index is a damaged file. version (may be null) gets the block's
// version, whose fields the block holds.
[[nodiscard]] int Bolt_Read_Fields(Util_Fields_Rec *r, Bolt_Rec *bolt, int *version = nullptr);

// The hole diameter d0: a rivet's bore, else d plus the clearance (the large
// clearance for an oversized hole).
double Bolt_Get_Hole_Diameter(const Bolt_Rec *bolt);
// The clearance c used for d0 (not for rivets).
double Bolt_Get_Clearance(const Bolt_Rec *bolt);

// The long axis of the bolt's slots in the connection's own axes, in which the connection's
// force runs horizontally (x). A bolt that is not slip resistant names its slots by the axes
// (hole kinds 2 and 4 horizontal, 3 and 5 vertical: the window's "Langloch horizontal" and
// "Langloch vertikal"); a slip-resistant bolt names them by that force, as its slip factor k_s
// reads them (2 and 4 across it, so vertical; 3 and 5 along it, so horizontal). None for a round
// or oversized hole and for a rivet.
enum { BOLT_SLOT_NONE = 0, BOLT_SLOT_HORIZONTAL = 1, BOLT_SLOT_VERTICAL = 2 };
int Bolt_Get_Slot_Axis(const Bolt_Rec *bolt);
// Takes the HV set from the bolt, and with it the preload and the slip resistance (the next
// completion clears them). Its slots keep their direction: those of a slip-resistant bolt, named
// by the force, are named by the axes from then on (2 horizontal, 3 vertical).
void Bolt_Drop_Preload(Bolt_Rec *bolt);

// One hole of the bolt as a check in a plate meets it, for a force that runs horizontally or
// vertically in that check's own axes: a slot is along the force where its long axis
// (Bolt_Get_Slot_Axis) runs the force's way, else across it. The slot's width
// is d0 = d + Δd, its length d0 plus the extra length; an oversized hole is d + Δd_groß both
// ways, a round one d0.
struct Bolt_Hole_Size_Rec {
    double across;    // width across the force (mm): what a net section across the force deducts
    double along;     // length along the force (mm): what a shear plane along the force deducts
    int bearing_kind; // the hole kind for the bearing resistance: 2, 4 slot across the force,
                      // 3, 5 slot along it (0 and 1 as the bolt's)
};
Bolt_Hole_Size_Rec Bolt_Get_Hole_Size(const Bolt_Rec *bolt, bool force_horizontal);

// The slot's extra length (its length less its width d0) where its long axis runs horizontally
// or vertically, as `horizontal` says; 0 for any other hole and direction.
double Bolt_Get_Slot_Extra_Along(const Bolt_Rec *bolt, bool horizontal);

// The hole kind's name as the report says it: "normales Lochspiel", "übergroßes Loch", the
// slots of a slip-resistant bolt by the force ("kurzes Langloch senkrecht zur Kraftrichtung",
// "großes Langloch parallel zur Kraftrichtung"), every other bolt's by the axes ("Langloch
// horizontal", "Langloch vertikal"); empty for a kind outside the six.
const char *Bolt_Get_Hole_Kind_Name(const Bolt_Rec *bolt);

// One size of the bolt's hole against the largest that its kind allows by EN 1090-2 Table 11
// (Bolt_Get_Hole_Class_Row): a round hole's diameter d0 = d + Δd (normal) or d + Δd_groß
// (oversized) against d plus the kind's clearance, a slot's width d0 = d + Δd against d plus the
// normal clearance and its length d0 + its extra length against d plus the short slot's
// clearance, or 1.5·d for a long slot. A bolt that is not slip resistant has one kind of slot
// for both (its kinds 2 and 3): it may be as long as a long slot. The normal round hole of a
// bolt that the M12 rule holds (an M12, or of user dimensions an M14) may have 2 mm clearance
// (EN 1993-1-8 3.6.1(5); Bolt_Get_Clearance_Factor gives its rule). Every limit is judged by
// Bolt_Hole_Within.
enum { BOLT_HOLE_DIAMETER = 0, BOLT_HOLE_WIDTH = 1, BOLT_HOLE_LENGTH = 2 };
struct Bolt_Hole_Limit_Rec {
    int what;         // BOLT_HOLE_*
    double base;      // what the size is counted from: d, or d0 for a slot's length (mm)
    double added;     // the record's field added to it: Δd, Δd_groß, the slot's extra length
    double size;      // base + added (mm)
    double allowance; // the kind's clearance over d (mm)
    bool long_slot;   // the allowance is a long slot's 1.5·d
    double limit;     // d + allowance (mm)
    bool exceeded;    // size above limit (NaN too)
};
// The one rule of every hole class limit: a size within its limit, where no excess counts but
// the binary rounding of a sum of file values (below 0.000000001 mm); NaN is never within.
bool Bolt_Hole_Within(double size, double limit);
// Whether the bolt is one the M12 rule's 2 mm clearance may hold (EN 1993-1-8 3.6.1(5)): a bolt
// of size M12 or, of user dimensions, of a diameter nearest to it, M14 included. Its clearance
// limit is BOLT_M12_RULE_CLEARANCE; Bolt_Get_Clearance_Factor gives the rule.
bool Bolt_Takes_Two_Mm_Clearance(const Bolt_Rec *bolt);
inline constexpr double BOLT_M12_RULE_CLEARANCE = 2.0;
// Every size of the hole of a bolt or injection bolt (none for a rivet, a pin or a kind outside
// the six), in the order diameter or width, then length.
std::vector<Bolt_Hole_Limit_Rec> Bolt_Judge_Hole_Size(const Bolt_Rec *bolt);
// The same sizes against the largest class of the hole's shape: a round hole of kind 0 or 1
// against the oversized hole's clearance (a fitted or countersunk bolt's against the normal one), a slot's
// width against the normal clearance, its length against a long slot's 2.5·d. A size above these has no class
// of EN 1090-2 Table 11.
std::vector<Bolt_Hole_Limit_Rec> Bolt_Judge_Largest_Hole_Class(const Bolt_Rec *bolt);
// The kind of that largest class (the bolt's own where no larger class of its shape exists).
int Bolt_Get_Largest_Hole_Class_Kind(const Bolt_Rec *bolt);
// A hole's class follows from its size: the kind a completed bolt's hole is computed as, its
// own where its kind holds it, else the larger class of the same shape where that holds it (a
// normal hole up to the oversized clearance is the oversized hole, 1, but for a fitted or
// countersunk bolt, whose hole the completion makes normal; a short slot of a slip-resistant
// bolt up to 2.5·d the long slot of its direction, 2 → 4, 3 → 5), else its own (the record check
// refuses it).
int Bolt_Get_Hole_Class_Kind(const Bolt_Rec *bolt);
// Takes that kind on a completed bolt; true where it changed. A normal hole taken as the
// oversized hole keeps its diameter: its Δd becomes Δd_groß (field 25) and Δd the normal
// clearance of Table 11.
bool Bolt_Take_Hole_Class(Bolt_Rec *bolt);

// The normal clearance of the bolt's hole (mm): the size table's for a size of the table,
// else Δd.
double Bolt_Get_Normal_Clearance(const Bolt_Rec *bolt);
// A hole no larger than a normal one is a normal hole, whatever kind the record names: an
// oversized hole whose clearance is at most the normal clearance (Bolt_Get_Normal_Clearance),
// a slot with no extra length. True for such a bolt or injection bolt.
bool Bolt_Hole_Is_Normal_Size(const Bolt_Rec *bolt);
// Takes such a hole as the normal hole (hole kind 0); true where it did. Run before
// Bolt_Complete, which then completes a normal hole (its washers too).
bool Bolt_Take_Normal_Hole(Bolt_Rec *bolt);

// An end or edge distance e and a spacing p of the bolt's holes, given between hole centres (and
// from a centre to the plate's edge) in the horizontal or the vertical direction, as EN 1993-1-8
// Table 3.3 and Figure 3.1 measure them: for a slot whose long axis runs that way, from the
// centre of the slot's end radius, so e loses half the slot's extra length and p, between two
// slots in line, the whole of it. Every other hole and direction keeps the distance. A distance
// of at most 0.01 mm (none) stays as it is; a measured one is not taken below 0.2 mm, so that
// the spacing check still judges it.
double Bolt_Get_Table_Edge_Distance(const Bolt_Rec *bolt, double e, bool horizontal);
double Bolt_Get_Table_Spacing(const Bolt_Rec *bolt, double p, bool horizontal);
// The report's note beside such distances of a slotted bolt: how a slot's distances are measured.
const char *Bolt_Table_Distance_Note();
