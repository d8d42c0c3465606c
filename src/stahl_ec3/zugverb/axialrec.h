// The axial-force connection record: everything the program knows about one
// position (connection elements, bolt pattern or weld, connection type, check
// switches, load combinations, output options, results of the last
// calculation), its initialisation, reset and defaults, and the consistency
// step that every calculation and output runs first.
//
// Units: lengths in mm, forces in N.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "nad/nadio.h"
#include "output/einheit.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/oliprops.h"

// Connection types (field `type`).
enum {
    AXIAL_TYPE_BOLTED_DIRECT = 0, // hinged module, as a fin-plate connection
    AXIAL_TYPE_BOLTED_COVER = 1,  // moment-joint module, as a cover-plate splice
    AXIAL_TYPE_BUTT_WELD = 2,     // basic component 19 (weld)
    AXIAL_TYPE_FILLET_TEE = 3,    // welded connection module
    AXIAL_TYPE_COUNT = 4,
};

// Size of a load combination's name field: 40 characters and the terminator.
constexpr int AXIAL_LOAD_NAME_SIZE = 41;

// One load combination. An empty name is " ".
struct Axial_Load_Rec {
    char name[AXIAL_LOAD_NAME_SIZE];
    double N_Ed; // axial force, N
};

// A combination has a force when |N_Ed| exceeds 0.001 N. The modules leave
// one without out of their calculation, and the report and the window say
// that it is not computed.
inline bool Axial_Load_Has_Force(const Axial_Load_Rec &load) { return std::fabs(load.N_Ed) > 0.001; }

// The utilisation of one load combination as the module reported it; a
// negative value means the module cannot verify it.
struct Axial_Result_Rec {
    double utilisation;
};

// A value of the input file that its completion replaced (axialabgleich.h):
// the row of the completion's table, the value used instead and the hint
// that says so.
struct Axial_File_Note {
    int row;
    double used;
    std::string text;
};

struct Axial_Rec {
    Matl_Gamma_Rec partial_factors;
    Matl_Rec material;         // steel grade of both plates
    Bolt_Rec bolt;             // fastener of the bolted types
    int thread_in_shear_plane; // 0 shank, 1 thread in the shear plane
    Plate_Rec plate_1;         // "Blech 1" / "Lasche" / "Blech" by type
    Plate_Rec plate_2;         // "Blech 2" / "Blech" / "Platte" by type
    int bolts_along;           // bolts in the force direction (x)
    int bolts_across;          // bolt rows across the plate width (z)
    double e_x1;               // edge distance in x to the end of the plate
    double p_x;                // bolt spacing in x
    double e_z1;               // edge distance in z; derived for types 0 and 1
    double p_z;                // bolt spacing in z
    double overlap;            // overlap of the two plates (type 0)
    double gap;                // gap between the joined plate ends (type 1)
    int neglect_eccentricity;  // "Exzentrizität vernachlässigen" (type 0)
    double a_w;                // weld throat (type 3)
    double l_w;                // weld length (types 2 and 3)
    int weld_two_sided;     // type 2: 1 "beidseitig"; type 3: 0 "umlaufend", 1 "blechparallel (beidseitig)"
    int type;               // AXIAL_TYPE_*
    int weld_method;        // welded module: 1 directional method, 0 simplified
    int check_bolt_spacing; // "Schraubenabstände überprüfen"
    int check_weld_length;  // "Nahtlängen überprüfen"
    int export_flag;        // 1 only while the output routine is to write the exchange file
    int load_count;         // number of load combinations, at least 1
    Axial_Load_Rec *loads;  // owned, load_count entries
    Output_Options_Rec output_options;
    int auto_calc;             // automatic calculation after every change
    Axial_Result_Rec *results; // owned, result_count entries
    int result_count;          // entries of results (load_count after a calculation)
    double max_utilisation;    // largest utilisation of the last calculation
    int governing_case;        // number (from 1) of the governing combination; -1 none
    int calc_error;            // nonzero when the module cannot verify the connection
    // The values of the input file read last that its completion replaced
    // (owned, as the load array; null: none), each said by the report as a
    // hint while the value it names is used.
    std::vector<Axial_File_Note> *file_notes;
};

// The plausible range of an input value, limits included, in the record's
// units. A value outside it, or no number at all, is an input error of the
// record check, whose message gives value and limits in the display unit
// (converted by to_display; without a unit the one the check names, and the
// record's value as it stands).
struct Axial_Range {
    double min, max;
    const char *unit = "";
    double (*to_display)(double) = nullptr;
};

// A value of range in its display unit.
inline double Axial_Range_Display(Axial_Range range, double value)
{
    return range.to_display ? range.to_display(value) : value;
}

// The ranges of the record check (lengths in mm, strengths in N/mm², forces
// in N, shown in kN as the window's fields). The window's fields take what
// they hold; the check that every calculation runs first refuses what lies
// outside, for a position typed in the window and for one read from its file
// alike. A new range is a constant here and one errors.Range(...) call in
// the check (axialrec.cpp); its refusal then reaches the report, the message
// box and the diagnostics sink that the window lists.
constexpr Axial_Range AXIAL_RANGE_PARTIAL_FACTOR{NAD_RESISTANCE_FACTOR_MIN, NAD_RESISTANCE_FACTOR_MAX};
constexpr Axial_Range AXIAL_RANGE_PLATE_THICKNESS{1.0, 200.0, "mm"};
constexpr Axial_Range AXIAL_RANGE_PLATE_WIDTH{1.0, 5000.0, "mm"};
constexpr Axial_Range AXIAL_RANGE_PLATE_LENGTH{1.0, 20000.0, "mm"};
constexpr Axial_Range AXIAL_RANGE_STRENGTH{100.0, 1500.0,
                                           "N/mm²"}; // f_y, f_u of the steel, f_yb, f_ub of the bolt
constexpr Axial_Range AXIAL_RANGE_BOLT_DIAMETER{1.0, 100.0, "mm"}; // d and d0
constexpr Axial_Range AXIAL_RANGE_DISTANCE{0.0, 10000.0, "mm"};    // e, p, overlap, gap
constexpr Axial_Range AXIAL_RANGE_WELD_THROAT{0.0, 100.0, "mm"};
constexpr Axial_Range AXIAL_RANGE_WELD_LENGTH{0.0, 20000.0, "mm"};
// A weld length of type 3's plate-parallel welds at or below this (mm) is the
// full edge: the welds run the flat bar's whole width b1.
constexpr double AXIAL_WELD_FULL_EDGE = 0.1;
constexpr Axial_Range AXIAL_RANGE_FORCE{-1e8, 1e8, "kN", Unit_N_To_kN}; // N_Ed, 100 000 kN either way
constexpr Axial_Range AXIAL_RANGE_BETA_W{0.8, 1.0};                     // EN 1993-1-8 Table 4.1
// The modulus of elasticity of structural metals (aluminium 70 000, steel
// 210 000 N/mm²).
constexpr Axial_Range AXIAL_RANGE_MODULUS{60000.0, 230000.0, "N/mm²"};
// The bolt's shank area A may differ from pi d²/4 by this share (the
// decimals a file holds).
constexpr double AXIAL_BOLT_AREA_TOLERANCE = 0.01;
// The line of the input file that holds the bolt block's fields (docs/input-file.md).
constexpr int AXIAL_BOLT_FILE_LINE = 9;
// Bolts in one direction: at least one for the bolted types; a count beyond
// the maximum (or below 0) the window never writes, so a file holding one is
// damaged.
constexpr int AXIAL_MIN_BOLTS = 1;
constexpr int AXIAL_MAX_BOLTS = 99;

// Whether value lies in range; false for NaN.
inline bool Axial_In_Range(double value, Axial_Range range)
{
    return value >= range.min && value <= range.max;
}

// The one connection record of the program.
extern Axial_Rec axial_main_rec;

// The texts under which the page and the output document show a connection
// type; null for a value outside 0 to 3.
const char *Axial_Get_Type_Text(int type);

// Sets every field to its empty state (no bolts, no plate sizes, one unnamed
// combination of 0 N, the partial factors from the active annex, the output
// options' defaults with switch 9 off, results tabular and scale 0); frees the
// old load and result arrays. The record must be zero or hold arrays of its
// own. A failed allocation ends the program (Dlg_Out_Of_Memory).
void Axial_Init(Axial_Rec *rec);
// The same; nothing for a null record.
void Axial_Reset(Axial_Rec *rec);
// The program's example connection (M20 10.9, 3 x 2 bolts, plates 20 x 140
// and 30 x 160), completed and derived.
void Axial_Set_Defaults(Axial_Rec *rec);
// A new position's connection of a type (0 to 3; another value gives the
// example connection above), one design of each that passes every check,
// with one combination: type 0 two flat bars 20 x 160 S355 lapped once,
// 2 x 2 M16 8.8, 140 kN; type 1 a flat bar 140 x 20 S355 between cover plates
// 140 x 15 (l = 475), 3 x 2 M20 10.9, 580 kN; type 2 plates 20 x 140 and
// 20 x 160 S235 butt-welded, 520 kN; type 3 a flat bar 120 x 15 S355 on a
// head plate 25, plate-parallel fillet welds a = 6, l = 120, 390 kN.
// Completed and derived.
void Axial_Set_Type_Defaults(Axial_Rec *rec, int type);
// The record's rules of each connection type, the steps of its row
// (axialtyp.h). Axial_Defaults_TypeN: what the new position of type N sets
// on the example connection (as above; the caller completes). The derived
// values of the consistency step: Axial_Derive_Bolted e_z1 (the bolt rows
// centred on plate 1), Axial_Derive_Butt_Weld the weld length at most the
// narrower plate's width, Axial_Derive_Fillet_Tee the weld length of the
// welds on both faces at most the flat bar's width; a count or length out of
// its range is left as it is.
void Axial_Defaults_Type0(Axial_Rec *rec);
void Axial_Defaults_Type1(Axial_Rec *rec);
void Axial_Defaults_Type2(Axial_Rec *rec);
void Axial_Defaults_Type3(Axial_Rec *rec);
void Axial_Derive_Bolted(Axial_Rec *rec);
void Axial_Derive_Butt_Weld(Axial_Rec *rec);
void Axial_Derive_Fillet_Tee(Axial_Rec *rec);
// Switches the record to another connection type (nothing for the same type
// or one outside 0 to 3). What the old type did not use comes from the new
// type's defaults: the bolt and its pattern for a bolted type after a welded
// one, the weld for a welded type after a bolted one, the throat (at most
// 0.7 t_min) for the T-joint, the switch "beidseitig"/"blechparallel" (which
// means another thing in each welded type), the second plate's width (as the
// first's) after the T-joint. Between the two bolted types the bolts keep
// their distance to the other plate's end: the cover plate becomes
// 2 · overlap + gap, the overlap (l - gap) / 2. Then completed and derived as
// the consistency step does. The loads, partial factors, steel and plates
// stay. left (may be null) is the record as it was when the window last left
// the new type: what the old type did not use (the bolt and its pattern, the
// gap, the weld, the second plate's width) comes from it instead of the
// defaults, so that the values entered for a type stand again when the user
// comes back to it (a left of another type is not used).
void Axial_Set_Type(Axial_Rec *rec, int type, const Axial_Rec *left = nullptr);
// Frees the load and result arrays and the remarks (the end of a record that
// is not used again).
void Axial_Free(Axial_Rec *rec);

// The length in x in which the bolts of one plate lie: the overlap (type 0),
// else half the cover plate less the gap.
double Axial_Overlap_Length(const Axial_Rec *rec);

// Judges the record as Axial_Complete completes it, without changing it: the
// inputs the connection type uses:
// - user partial factors gamma_M0 and gamma_M2 in AXIAL_RANGE_PARTIAL_FACTOR;
// - plates, the bolt, the distances, the weld and every N_Ed in their
//   AXIAL_RANGE_*;
// - the steel completed for each plate's own thickness: the material check's
//   errors (user f_u below f_y, no strengths for that thickness), else its f_y
//   and f_u in AXIAL_RANGE_STRENGTH;
// - E of the steel in AXIAL_RANGE_MODULUS;
// - welded types: beta_w in AXIAL_RANGE_BETA_W, and with strengths not from
//   the grade table at least the factor of the steel the plates' largest f_u
//   belongs to (Matl_Table_Beta_W_For_F_u);
// - bolted types: A within AXIAL_BOLT_AREA_TOLERANCE of pi d²/4,
//   0 < A_s <= A, d0 >= d; f_yb, f_ub in AXIAL_RANGE_STRENGTH and
//   f_ub >= f_yb, user strengths judged as entered (before the bolt's
//   completion takes f_yb down to f_ub);
// - bolted types: 1 to AXIAL_MAX_BOLTS bolts in each direction, no two holes
//   overlapping (p >= d0), no hole cut by an edge of either plate
//   (e > d0 / 2 for e_x1, the remaining e_x2, and e_z in the narrower plate),
//   whether check_bolt_spacing is set or not;
// Each failure is written to the diagnostics sink (diagnose.h; with the
// field at fault where it is one of the record's values), printed into
// stream (may be null) as a data-check error with its reason and, with show,
// shown in one message box. The spacing rules
// of EN 1993-1-8 Table 3.3 are the modules' checks, under the switch.
// 0 consistent, 1 failed (also for a null record).
[[nodiscard]] int Axial_Check_Consistency(const Axial_Rec *rec, FILE *stream, int show);
// Completes the element records (the material for the thicker plate, both
// plates' material, the bolt) and derives e_z1 (types 0, 1) or l_w (types 2, 3).
void Axial_Complete(Axial_Rec *rec);
// The same check; the plain texts of its failures in their order, as its
// message box shows them; empty when the record is consistent.
std::vector<std::string> Axial_Input_Error_Texts(const Axial_Rec *rec);

// What one run of the check found, for a report that prints it later: each
// failure as the document's text (with markup) and the message box's.
struct Axial_Input_Errors_Rec {
    std::vector<std::string> doc_texts;
    std::vector<std::string> box_texts;
};
// The same check, run once: its failures go to the diagnostics sink as they
// come and are kept in errors (cleared first) for Axial_Print_Input_Errors.
// 0 consistent, 1 failed (also for a null record).
[[nodiscard]] int Axial_Judge_Record(const Axial_Rec *rec, Axial_Input_Errors_Rec *errors);
// Prints what a check found: a data-check line into stream (may be null) for
// each failure, its reason in brackets, and, with show, one message box of
// them all. Adds nothing to the sink: the check did that.
void Axial_Print_Input_Errors(const Axial_Input_Errors_Rec &errors, FILE *stream, int show);

// The per-load-case check that the hinged and welded modules call under an
// alternative standard, which this program never selects: does nothing, 0.
int Axial_Load_Case_Hook(void *module_rec, void *value, FILE *stream);

// Replaces the load array by count entries named " " of 0 N (count below 1
// counts as 1). A failed allocation ends the program.
void Axial_Alloc_Loads(Axial_Rec *rec, int count);
// Replaces the result array by count zeroed entries (at least one).
void Axial_Alloc_Results(Axial_Rec *rec, int count);
// Copies a name into a load entry: at most 40 characters, an empty or null
// name as " ".
void Axial_Set_Load_Name(Axial_Load_Rec *load, const char *name);
