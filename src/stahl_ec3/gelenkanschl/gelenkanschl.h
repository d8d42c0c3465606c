// Hinged beam connection module: the shear connection of up to two secondary
// beams (right and left) to a support (main-beam web, main-beam flange or a
// plate) by angles, an end plate or a fin plate. The record with its geometry,
// sides and result table, and its elementary operations.
//
// Lengths mm, forces N, moments N·mm, utilisations plain ratios; a
// utilisation below -0.1 is undetermined (normally -1).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "output/nachweis.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/gelenkanschl/last_gelenkanschl.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsect.h"

enum {
    HINGE_SPACINGS = 20, // spacings per direction, so at most 21 rows or columns
    HINGE_MAX_ROWS = HINGE_SPACINGS + 1,
    HINGE_MAX_PATTERN_BOLTS = 100,
    HINGE_BOLTS_PER_SIDE = 30, // per-bolt bearing utilisations kept per side
    HINGE_CHECK_NAME = 96,     // room of the report's heading of a resistance, with its end
};

// Connection types.
enum {
    HINGE_TYPE_ANGLES_WELDED = 0, // angles bolted to the support, welded to the beam
    HINGE_TYPE_ANGLES_BOLTED = 1, // angles bolted to both
    HINGE_TYPE_END_PLATE = 2,
    HINGE_TYPE_FIN_PLATE = 3,
    HINGE_TYPE_NONE = 4, // tolerated by derived values and accessors, set by no caller
};

// Supports.
enum { HINGE_SUPPORT_WEB = 0, HINGE_SUPPORT_FLANGE = 1, HINGE_SUPPORT_PLATE = 2 };

// Sides: index into Hinge_Geom_Rec::side.
enum { HINGE_RIGHT = 0, HINGE_LEFT = 1 };

// The judgement of a host's input check on the geometry it completed
// (Hinge_Geom_Rec::host_judgement).
enum {
    HINGE_JUDGED_NONE = 0,   // no host judged this geometry as it stands
    HINGE_JUDGED_OK = 1,     // judged without an input error
    HINGE_JUDGED_ERRORS = 2, // judged with an input error
};

// Flag word of a result entry.
enum {
    HINGE_FLAG_NOT_VERIFIABLE = 0x07,     // bits 0-2: the case cannot be verified
    HINGE_FLAG_ECCS_LEFT = 0x02,          // left side in compression, ECCS method
    HINGE_FLAG_ECCS_RIGHT = 0x04,         // right side in compression, ECCS method
    HINGE_FLAG_WELD_VS_PLATE = 0x08,      // the weld-versus-plate control failed
    HINGE_FLAG_SLOT_NO_BEARING = 0x10,    // a bolt pushed along its slot: no bearing resistance
    HINGE_FLAG_OVERSIZED_NO_SHEAR = 0x20, // a bolt in a hole with a large clearance: no shear resistance
    HINGE_FLAG_CLEARANCE_GROUP = 0x40,    // M12 in 2 mm holes: the group's bearing below its shear
};

// The rule of the bolts' holes that a result entry's flags say failed it, in words (a slot along
// the force leaves no bearing, a hole with a large clearance no shear), or null.
const char *Hinge_Hole_Rule(int result_flags);

struct Hinge_Side_Rec {
    int present;
    int side_word;           // kept, copied and stored; not evaluated
    Xsect_Rec nt_section;    // secondary beam; types 8, 9 hollow
    Xsect_Rec angle_section; // angle (type 3) of types 0, 1, or the tee at a hollow beam
    Plate_Rec end_plate;     // type 2: t, b width, l length
    Plate_Rec fin_plate;     // type 3: t, b vertical width, l length from the support face
    double angle_length;     // b_a
    double notch_top_e;      // e_o, depth of the top notch
    double notch_bottom_e;   // e_u
    double notch_top_a;      // a_o, length of the top notch
    double notch_bottom_a;   // a_u
    double gap_s;            // s, end of the beam to the support face
    double overhang_top;     // ü_o, top of the beam to the top of the element
    double support_top;      // h_o, top of the support to the top of the beam
    int notch_top;           // notch requested at the top
    int notch_bottom;        // notch requested at the bottom
    int notch_with_hole;     // 1 drilled corner (r_b), 0 rounded (r_a)
    double notch_radius;
    int centre_element;    // 1: the element is centred in the straight web, ü_o derived
    int web_reinforcement; // type 0: "Stegverstärkung"
    // Bolts at the support (main beam, "HT").
    Bolt_Rec ht_bolt;
    int ht_bolt_print_flag; // bit 0: thread in the shear plane
    int ht_rows;            // n_z
    double ht_edge_z;       // e_z,0 from the top of the element
    double ht_pitch_z[HINGE_SPACINGS];
    int ht_cols;      // n_x, 2 to 4 (pairs beside the beam web)
    double ht_edge_x; // e_x,0
    double ht_pitch_x;
    // Bolts at the secondary beam ("NT"), types 1 and 3.
    Bolt_Rec nt_bolt;
    int nt_bolt_print_flag; // bit 0: thread in the shear plane
    int nt_rows;
    double nt_edge_z;
    double nt_pitch_z[HINGE_SPACINGS];
    int nt_cols;
    double nt_edge_x; // first column from the free end of the element
    double nt_pitch_x[HINGE_SPACINGS];
    double weld_a;   // a_w: main weld
    double weld_a_s; // a_w,s: end weld of the web reinforcement, or weld to a hollow beam
    // Derived by the input check, not stored in the data file.
    double support_bottom;  // h_u, bottom of the beam to the bottom of the support
    double overhang_bottom; // ü_u, bottom of the element to the bottom of the beam
    int nt_web_flag_a;      // top notch effective (requested, both sizes > 0.01, web support)
    int nt_web_flag_b;      // bottom notch effective
    double lever_ht;        // horizontal eccentricity of the force transfer at the support
    double ht_force_z;      // vertical eccentricity at the support
    double lever_nt;        // horizontal eccentricity at the secondary beam
    double nt_force_z;      // vertical eccentricity at the secondary beam
    // Side results, zeroed by every reset.
    double min_v_rd, min_n_rd;
    double cap_v_rd, cap_n_rd;
    // The resistance of cap_v_rd and cap_n_rd as the report names it: the heading of its check
    // ("Anschlussblech mit Biegung", empty where the side has none) and its 1-based number in the
    // report's list (N_Rd,5), 0 for none. The heading is kept where the report prints the
    // checks or the diagnostics are collected (the window), the only ones that read it.
    char cap_v_name[HINGE_CHECK_NAME], cap_n_name[HINGE_CHECK_NAME];
    int cap_v_index, cap_n_index;
    // The bearing utilisations of each bolt at the main beam's web, vertical (z) and horizontal
    // (y), of the load case being computed: the check of the web under both sides adds them up
    // bolt by bolt in the same case, so they are working values of the case, not kept with it.
    // Cleared at the start of every case's connection check.
    double case_bolt_u_y[HINGE_BOLTS_PER_SIDE], case_bolt_u_z[HINGE_BOLTS_PER_SIDE];
    double ht_bearing_v_rd;
    double result_spare[3];
    int ht_bearing_index;
    double u_max;       // the side's maximum utilisation (driver)
    double req_plate_t; // t_u, minimum web thickness of the main beam
};

struct Hinge_Geom_Rec {
    double gamma_m_din; // single factor of DIN 18800
    Matl_Gamma_Rec gamma;
    int conn_type;   // HINGE_TYPE_*
    int weld_method; // 1 directional, 0 simplified
    int method;      // 0 conventional, 1 ECCS design document on simple joints (2009)
    int support;     // HINGE_SUPPORT_*
    // Hinge at the support: 1 the point of zero moment lies between element
    // and support (so the element is checked at its first bolt row), 0 at the
    // centre of the beam's bolt group (checked next to the weld).
    int plate_check_at_bolts;
    Xsect_Rec ht_section; // the support
    Hinge_Side_Rec side[2];
    int uniform_grade;
    Matl_Rec material;
    int uniform_bolt;
    Bolt_Rec bolt;
    int bolt_thread; // common bolt: 1 thread in the shear plane
    int check_spacings;
    int full_strength_welds;   // end plate weld switch (EC 3-1-8 4.9(6))
    int eccs_checks_info_only; // ECCS prerequisites not verified
    int no_contact_pressure;
    double contact_height;         // resistance parameter h_D
    double bearing_param;          // % bearing admitted along slotted holes
    int nt_bearing_option;         // fin plate, single row: bearing at the beam not limited
    double support_height;         // derived
    double support_half_thickness; // derived
    int embedded_a;                // joint-type switch: shear table, throats written back
    int embedded_b;                // runs inside a host program
    // HINGE_JUDGED_*: the host's input check of the geometry it completed,
    // whose outcomes the record keeps (Hinge_Rec::host_check), so that the
    // calculation prints them instead of judging again.
    int host_judgement;
    int no_ecc_y; // the eccentricity of the connection is neglected
};

// One load case's results: 160 doubles and a flag word; pairs are right side,
// then left side.
struct Hinge_Result_Tab {
    double n_ed[2], m_ed[2], vz_ed[2], mz_ed[2], vy_ed[2];
    double u_sigma[2]; // cross section of the beam at the notch
    double u_ct[2];
    double u_shear[2];       // U_v
    double u_normal[2];      // U_t
    double u_interaction[2]; // U_vt
    double u_weld[2];        // U_w
    double u_weld_hollow[2]; // U_w,h
    double u_conn[2];        // U_a, utilisation of the connection; [0] is read by the host
    double u_bolt_shear[2];
    double u_bolt_pair[2]; // a further pair of the resistance code
    double u_bolt_tension[2];
    double case_req_plate_t[2];
    double case_min_v_rd[2];
    double case_min_n_rd[2];
    double u_ht_bearing; // main-beam web under the bolts of both sides
    double spare;
    int result_flags; // HINGE_FLAG_*
};

// The bolt spacings of one place of the connection, as the input check
// judged them (EN 1993-1-8 Table 3.3).
struct Hinge_Spacing_Place_Rec {
    bool support = false;   // the bolts at the support, else those at the beam
    bool left = false;      // of the left side, else of the right one
    bool host_beam = false; // the beam of a host's connection, which names no side
    // The slot the distances are measured in (kind, width, length), whose distances are measured
    // as the table measures them; "" for round holes.
    std::string hole;
    std::vector<Bolt_Distance_List> pairs; // each judged edge distance and spacing, in their order
};

// What the input check of the geometry judged (Hinge_Judge_Input): its
// verdict and what every rule said, so that one judgement serves the
// report of every mode, its boxes and the sink.
struct Hinge_Judgement_Rec {
    bool error = false;                    // an input error was found
    Nachweis_Outcome_List rules;           // the sections' and the sides' rules, in their order
    std::vector<Bolt_Judgement_Rec> bolts; // the record check of each bolt
    // The rules and the bolts found no error: the check passes them, notes
    // what a sound input calls for and judges the bolt spacings.
    bool input_ok = false;
    Nachweis_Outcome_List notes;                   // on a sound input
    std::vector<Hinge_Spacing_Place_Rec> spacings; // empty: no spacing check
    Nachweis_Outcome_List spacing_verdict;         // what the spacings say as a whole
    void clear() { *this = Hinge_Judgement_Rec(); }
};

struct Hinge_Rec {
    int standard; // 0 EN 1993-1-8 with the national annex, 1 DIN 18800
    int pass;     // 0 input pass, 1 result pass
    int resistance_check;
    int notch_check;
    int notch_plastic;
    int notch_region_only;
    int weld_check;
    Hinge_Geom_Rec geom;
    Hinge_Load_Tab loads;
    Output_Options_Rec output_options;
    Hinge_Result_Tab *results; // one per load case, owned
    double max_utilisation;
    double max_utilisation_ct;
    int governing_case; // 1-based, -1 none
    int error_flag;
    int record_flag; // kept with the file, not evaluated
    // Facts of the whole load table, set by the driver once per calculation
    // before the cases: the cases with a force, and whether a horizontal
    // shear V_y counts (Hinge_Load_Has_Shear_Y).
    int loaded_case_count;
    int shear_y;
    int checks_active;
    // What the host's input check of the geometry said (Hinge_Judge_Input),
    // beside its verdict geom.host_judgement: the report prints it at its
    // mode and shows its boxes instead of judging again. Cleared while no
    // host judged the geometry as it stands.
    Hinge_Judgement_Rec host_check;
};

// The record the driver computes on, read by the report sections and sketches.
extern Hinge_Rec hinge_work_rec;

// Reset: nothing for a null record. The record must be zero or hold arrays of
// its own. A failed allocation ends the program.
void Hinge_Reset(Hinge_Rec *rec);
void Hinge_Geom_Init(Hinge_Geom_Rec *geom);
void Hinge_Side_Copy(const Hinge_Side_Rec *source, Hinge_Side_Rec *target);
// Copies the input, not the results; nothing for null pointers.
void Hinge_Copy(const Hinge_Rec *source, Hinge_Rec *target);
// 1 when the geometries are equal (partial factors, materials and switches
// are not compared), 0 otherwise or for a null pointer.
int Hinge_Geom_Equal(const Hinge_Geom_Rec *a, const Hinge_Geom_Rec *b);
// Zeroes the side results (resistances, maximum utilisation, t_u).
void Hinge_Clear_Side_Results(Hinge_Side_Rec *side);
// Empties the names of the governing resistances (cap_v_name, cap_n_name).
void Hinge_Clear_Governing_Names(Hinge_Side_Rec *side);
// Replaces the result table by max(count, 1) zero-filled entries.
void Hinge_Alloc_Results(Hinge_Rec *rec, int count);
// Frees the tables and the remarks (the end of a record not used again).
void Hinge_Free(Hinge_Rec *rec);

// 1 when some force of case i of the active array exceeds 0.001 N.
int Hinge_Load_Case_Nonzero(const Hinge_Load_Tab *tab, int i);
inline int Hinge_Load_Has_Value(const Hinge_Load_Tab *tab, int i) { return Hinge_Load_Case_Nonzero(tab, i); }

// Geometry of the connection element by type; other types give 0.
double Hinge_Element_Length(int type, const Hinge_Side_Rec *side);
double Hinge_Element_Extension(int type, const Hinge_Side_Rec *side);
double Hinge_Element_Half_Width(int type, const Hinge_Side_Rec *side);
double Hinge_Element_Thickness_NT(int type, const Hinge_Side_Rec *side);
double Hinge_Element_Thickness_HT(int type, const Hinge_Side_Rec *side);
// The names the resistance code uses for the same accessors.
inline double Hinge_Get_Element_Height(int type, const Hinge_Side_Rec *side)
{
    return Hinge_Element_Length(type, side);
}
inline double Hinge_Get_Element_Depth(int type, const Hinge_Side_Rec *side)
{
    return Hinge_Element_Extension(type, side);
}
inline double Hinge_Get_Element_Half_Width(int type, const Hinge_Side_Rec *side)
{
    return Hinge_Element_Half_Width(type, side);
}
inline double Hinge_Get_Element_Thickness(int type, const Hinge_Side_Rec *side)
{
    return Hinge_Element_Thickness_NT(type, side);
}
inline double Hinge_Get_Element_Thickness_HT(int type, const Hinge_Side_Rec *side)
{
    return Hinge_Element_Thickness_HT(type, side);
}

int Hinge_Side_Beam_Is_Hollow(const Hinge_Side_Rec *side);
inline int Hinge_Side_Is_Hollow_NT(const Hinge_Side_Rec *side) { return Hinge_Side_Beam_Is_Hollow(side); }
int Hinge_Any_Beam_Is_Hollow(const Hinge_Geom_Rec *geom);
int Hinge_Beam_Bolts_Slotted(const Hinge_Geom_Rec *geom);
