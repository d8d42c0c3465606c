// One fastener of a connection: bolt, rivet, injection bolt or pin, with its
// size, strength class or material, hole, preloading and countersinking
// options and the dimensions taken from the fastener tables.
#pragma once

#include <cstdio>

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

// One hole of the bolt as a check in a plate meets it, for a force that runs horizontally or
// vertically in that check's own axes. Hole kinds 2 and 4 are slots whose long axis is
// horizontal, 3 and 5 vertical (the window's "Langloch horizontal" and "Langloch vertikal"),
// except for a slip-resistant bolt, whose 2 and 4 lie across the force and 3 and 5 along it
// whatever its direction (as its slip factor k_s takes them). The slot's width
// is d0 = d + Δd, its length d0 plus the extra length; an oversized hole is d + Δd_groß both
// ways, a round one d0.
struct Bolt_Hole_Size_Rec {
    double across;    // width across the force (mm): what a net section across the force deducts
    double along;     // length along the force (mm): what a shear plane along the force deducts
    int bearing_kind; // the hole kind for the bearing resistance: 2, 4 slot across the force,
                      // 3, 5 slot along it (0 and 1 as the bolt's)
};
Bolt_Hole_Size_Rec Bolt_Get_Hole_Size(const Bolt_Rec *bolt, bool force_horizontal);
