// General solid cross section: stress-strain lines, nodes, edges and groups
// with their typed object header, construction, destruction, the element
// lists of a section and the module globals of the solid-section code.
// Coordinates in the section's units, stresses in kN/m², strains in mm/m.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include <cstdio>

struct Ptrarr_Rec;
struct Solid_Hull_Rec;

struct Solid_Object_Type_Rec {
    const char *long_name;
    const char *tag;
    int type_number;
};

struct Solid_Object_Header_Rec {
    const Solid_Object_Type_Rec *type;
    int id;
    int number;    // section-wide element number, 0 until added
    int ref_count; // records pointing to this one (counts only)
};

extern const Solid_Object_Type_Rec solid_type_material; // "M"
extern const Solid_Object_Type_Rec solid_type_node;     // "N"
extern const Solid_Object_Type_Rec solid_type_edge;     // "E"
extern const Solid_Object_Type_Rec solid_type_group;    // "G"
extern const Solid_Object_Type_Rec solid_type_section;  // "Q"

// The parameter block of a stress-strain line.
struct Solid_Bilinear_Law_Rec {
    double betaD;    // compressive strength
    double betaZ;    // tensile strength
    double epsD;     // strain at the compressive strength
    double epsZ;     // strain at the tensile strength
    double epsu;     // ultimate strain (its sign selects the class of other types)
    double epsV;     // pre-strain
    double exponent; // exponent of the rising branch
    double steigung; // slope beyond the yield strain
    double pre_curvature;
    double pre_angle;
};

// Piece of a stress-strain law: sigma = start + increment * F(K),
// K = (eps - ref_strain) * scale, valid up to upper_strain.
struct Solid_Law_Segment_Rec {
    double ref_strain;
    double upper_strain;
    double stress_jump;
    double tangent_jump;
    double start_stress;
    double increment;
    double scale;
    double param;
    int kind; // -1 none, 0 constant, 1 linear, 2 parabola, 3 power, 4, 5 ratio, 6 circle
};

// Polar strain plane: eps = strain + curvature * (cos angle * y' + sin angle * z') - scale * g.
struct Solid_Strain_Plane_Rec {
    double angle;
    double strain;
    double curvature;
    double scale;
};

// Internal forces N, My, Mz and the initial-strain resultant W.
struct Solid_Forces_Rec {
    double N, My, Mz, W;
};

// Accumulator of the integrators: R = (N, M1, M2, W) in v[0..3] and the
// tangent K[j][i] = dR_i/dx_j (x = eps0, k_u, k_v, w) in v[4 + 4j + i].
struct Solid_Result_Rec {
    double v[20];
};
inline double &Solid_K(Solid_Result_Rec &r, int j, int i) { return r.v[4 + 4 * j + i]; }
inline double Solid_K(const Solid_Result_Rec &r, int j, int i) { return r.v[4 + 4 * j + i]; }

const int solid_max_segments = 10;

// Line kinds in the low bits of the kind word.
const int solid_kind_type_mask = 0x7FFF;
const int solid_kind_predefined = 0x8000;
const int solid_kind_secondary = 0x800000;

struct Solid_Material_Rec {
    Solid_Object_Header_Rec header;
    int kind; // bits 0-14 type, 15 predefined, 23 secondary (file), 24-31 law function
    char *name;
    Solid_Bilinear_Law_Rec params;
    Solid_Material_Rec *secondary;
    double secondary_weight;
    int secondary_number;
    int reserved;
    Solid_Strain_Plane_Rec integ_plane; // the plane the integration last used
    Solid_Strain_Plane_Rec pre_plane;   // pre-strain plane from the parameters
    int n_segments;
    Solid_Law_Segment_Rec segments[solid_max_segments];
};

struct Solid_Node_Rec {
    Solid_Object_Header_Rec header;
    double y, z;   // input coordinates
    double yc, zc; // in the calculation axes
};

struct Solid_Edge_Rec {
    Solid_Object_Header_Rec header;
    int type; // 0 straight, 1 arc (sagitta not 0)
    Solid_Node_Rec *start;
    Solid_Node_Rec *end;
    double sagitta;
};

struct Solid_Group_Point_Rec {
    Solid_Node_Rec *node;
    double area;
};

struct Solid_Group_Line_Rec {
    Solid_Edge_Rec *edge;
    double thickness;
};

// Initial-strain plane g0 + gy*y + gz*z of a group in input coordinates.
struct Solid_Initial_Strain_Rec {
    double g0, gy, gz;
    int flags; // 0x10000 active
    int reserved;
};

struct Solid_Group_Options_Rec {
    int option;
    int value_int;
    double factor;
};

enum { solid_group_points = 0, solid_group_polygon = 1, solid_group_circle = 2, solid_group_lines = 3 };

struct Solid_Group_Rec {
    Solid_Object_Header_Rec header;
    int kind;
    Solid_Material_Rec *material;
    Ptrarr_Rec *items;      // kinds 0, 1, 3
    Solid_Node_Rec *centre; // kind 2
    double radius;
    int option;
    int option_int;
    double factor;
    Solid_Initial_Strain_Rec initial;
};

struct Solid_Options_Rec {
    int option; // 0x1 continue laws, 0x2/0x4 not for class 1/2, 0x1000 no pre-strains, 0x2000 initial strains
    int option_int;
    double value;
};

// Section flags.
enum {
    solid_flag_axes = 0x1,
    solid_flag_limits = 0x2,
    solid_flag_laws = 0x4,
    solid_flag_hull_valid = 0x800,
    solid_flag_keep = 0x1000,
    solid_flag_pre_strain = 0x2000,
    solid_flag_pre_in_extremes = 0x4000,
    solid_flag_hull_mode = 0x8000,
    solid_flag_initial_checked = 0x10000,
    solid_flag_initial_active = 0x20000,
};

struct Solid_Section_Rec {
    Solid_Object_Header_Rec header;
    int highest_number;
    Ptrarr_Rec *nodes;
    Ptrarr_Rec *edges;
    Ptrarr_Rec *materials;
    Ptrarr_Rec *groups;
    double axes[3];         // y0, z0, angle of the calculation axes
    double applied_axes[3]; // the axes last applied to the nodes
    double reserved0;
    double limits[4]; // class 1 lowest limit, highest epsD; class 2 lowest, highest limit
    double reserved[4];
    Solid_Options_Rec options;
    int flags;
    int user_size;
    Solid_Hull_Rec *hull;
    unsigned char *user_data;
};

struct Solid_Global_Factors_Rec {
    double f[4];
    int on;
};

extern int solid_global_flags;
extern Solid_Global_Factors_Rec solid_global_factors;
extern double solid_pre_strain_scale;

// Object header.
Solid_Object_Header_Rec *Solid_Header_Init(Solid_Object_Header_Rec *h, const Solid_Object_Type_Rec *type,
                                           int id, int ref_count);
[[nodiscard]] int Solid_Header_Copy(Solid_Object_Header_Rec *dst, const Solid_Object_Header_Rec *src);
[[nodiscard]] int Solid_Header_Set_Number(Solid_Object_Header_Rec *h, int number);
int Solid_Ref_Acquire(Solid_Object_Header_Rec *h);
int Solid_Ref_Release(Solid_Object_Header_Rec *h);
int Solid_Ref_Count(const Solid_Object_Header_Rec *h);
int Solid_Header_Id(const Solid_Object_Header_Rec *h);
int Solid_Header_Number(const Solid_Object_Header_Rec *h);
const Solid_Object_Type_Rec *Solid_Header_Type(const Solid_Object_Header_Rec *h);

// Constructors: the new record, or null.
Solid_Material_Rec *Solid_New_Material(int id, int kind, const char *name,
                                       const Solid_Bilinear_Law_Rec *params);
Solid_Node_Rec *Solid_New_Node(int id, double y, double z);
Solid_Edge_Rec *Solid_New_Edge(int id, Solid_Node_Rec *start, Solid_Node_Rec *end, double sagitta);
Solid_Group_Rec *Solid_New_Point_Group(int id, Solid_Material_Rec *m);
Solid_Group_Rec *Solid_New_Polygon_Group(int id, Solid_Material_Rec *m);
Solid_Group_Rec *Solid_New_Line_Group(int id, Solid_Material_Rec *m);
Solid_Group_Rec *Solid_New_Circle_Group(int id, Solid_Material_Rec *m, Solid_Node_Rec *centre, double radius);
Solid_Section_Rec *Solid_New_Section(int id, int user_size);

void Solid_Free_Material(Solid_Material_Rec *m);
void Solid_Free_Node(Solid_Node_Rec *n);
void Solid_Free_Edge(Solid_Edge_Rec *e);
void Solid_Free_Group(Solid_Group_Rec *g);
void Solid_Destroy_Section(Solid_Section_Rec *s);
void Solid_Free_Section(Solid_Section_Rec *s); // not with the keep flag 0x1000

// Element lists.
[[nodiscard]] int Solid_Add_Node(Solid_Section_Rec *s, Solid_Node_Rec *e);
[[nodiscard]] int Solid_Add_Edge(Solid_Section_Rec *s, Solid_Edge_Rec *e);
[[nodiscard]] int Solid_Add_Material(Solid_Section_Rec *s, Solid_Material_Rec *e);
[[nodiscard]] int Solid_Add_Group(Solid_Section_Rec *s, Solid_Group_Rec *e);
Solid_Node_Rec *Solid_Remove_Node_At(Solid_Section_Rec *s, int index);
Solid_Edge_Rec *Solid_Remove_Edge_At(Solid_Section_Rec *s, int index);
Solid_Material_Rec *Solid_Remove_Material_At(Solid_Section_Rec *s, int index);
Solid_Group_Rec *Solid_Remove_Group_At(Solid_Section_Rec *s, int index);
int Solid_Node_Count(const Solid_Section_Rec *s);
int Solid_Edge_Count(const Solid_Section_Rec *s);
int Solid_Material_Count(const Solid_Section_Rec *s);
int Solid_Group_Count(const Solid_Section_Rec *s);
int Solid_Node_Index(const Solid_Section_Rec *s, const Solid_Node_Rec *e);
int Solid_Edge_Index(const Solid_Section_Rec *s, const Solid_Edge_Rec *e);
int Solid_Material_Index(const Solid_Section_Rec *s, const Solid_Material_Rec *e);
int Solid_Group_Index(const Solid_Section_Rec *s, const Solid_Group_Rec *e);
Solid_Node_Rec *Solid_Node_At(const Solid_Section_Rec *s, int index);
Solid_Edge_Rec *Solid_Edge_At(const Solid_Section_Rec *s, int index);
Solid_Material_Rec *Solid_Material_At(const Solid_Section_Rec *s, int index);
Solid_Group_Rec *Solid_Group_At(const Solid_Section_Rec *s, int index);
Solid_Node_Rec *Solid_Find_Node(const Solid_Section_Rec *s, int id);
Solid_Edge_Rec *Solid_Find_Edge(const Solid_Section_Rec *s, int id);
Solid_Material_Rec *Solid_Find_Material(const Solid_Section_Rec *s, int id);
Solid_Group_Rec *Solid_Find_Group(const Solid_Section_Rec *s, int id);
Solid_Node_Rec *Solid_Find_Node_Number(const Solid_Section_Rec *s, int number);
Solid_Edge_Rec *Solid_Find_Edge_Number(const Solid_Section_Rec *s, int number);
Solid_Material_Rec *Solid_Find_Material_Number(const Solid_Section_Rec *s, int number);
Solid_Group_Rec *Solid_Find_Group_Number(const Solid_Section_Rec *s, int number);

// Record accessors.
[[nodiscard]] int Solid_Set_Material_Params(Solid_Section_Rec *s, Solid_Material_Rec *m,
                                            const Solid_Bilinear_Law_Rec *params);
[[nodiscard]] int Solid_Copy_Material(Solid_Material_Rec *dst, const Solid_Material_Rec *src);
Solid_Material_Rec *Solid_Clone_Material(const Solid_Material_Rec *m);
[[nodiscard]] int Solid_Set_Secondary_Material(Solid_Material_Rec *m, Solid_Material_Rec *secondary,
                                               double weight);
[[nodiscard]] int Solid_Set_Node(Solid_Node_Rec *n, double y, double z);
[[nodiscard]] int Solid_Set_Edge_Sagitta(Solid_Edge_Rec *e, double sagitta);
[[nodiscard]] int Solid_Group_Set_Material(Solid_Group_Rec *g, Solid_Material_Rec *m);
Solid_Group_Point_Rec *Solid_Group_Add_Point(Solid_Group_Rec *g, Solid_Node_Rec *n, double area);
[[nodiscard]] int Solid_Group_Add_Edge(Solid_Group_Rec *g, Solid_Edge_Rec *e);
Solid_Group_Line_Rec *Solid_Group_Add_Line(Solid_Group_Rec *g, Solid_Edge_Rec *e, double thickness);
int Solid_Group_Point_Count(const Solid_Group_Rec *g);
int Solid_Group_Edge_Count(const Solid_Group_Rec *g);
int Solid_Group_Line_Count(const Solid_Group_Rec *g);
Solid_Group_Point_Rec *Solid_Group_Point_At(const Solid_Group_Rec *g, int index);
Solid_Edge_Rec *Solid_Group_Edge_At(const Solid_Group_Rec *g, int index);
Solid_Group_Line_Rec *Solid_Group_Line_At(const Solid_Group_Rec *g, int index);
[[nodiscard]] int Solid_Group_Item_Set_Value(Solid_Group_Point_Rec *item, double value);
[[nodiscard]] int Solid_Group_Item_Set_Value(Solid_Group_Line_Rec *item, double value);
[[nodiscard]] int Solid_Set_Circle_Radius(Solid_Group_Rec *g, double radius);
[[nodiscard]] int Solid_Group_Get_Options(Solid_Group_Options_Rec *out, const Solid_Group_Rec *g);
[[nodiscard]] int Solid_Group_Swap_Options(Solid_Group_Options_Rec *out, Solid_Group_Rec *g,
                                           const Solid_Group_Options_Rec *in);
[[nodiscard]] int Solid_Group_Get_Material_Params(Solid_Bilinear_Law_Rec *out, const Solid_Group_Rec *g);
[[nodiscard]] int Solid_Group_Swap_Material_Params(Solid_Bilinear_Law_Rec *out, Solid_Group_Rec *g,
                                                   const Solid_Bilinear_Law_Rec *in);
[[nodiscard]] int Solid_Set_Group_Initial_Strain(Solid_Group_Rec *g, const Solid_Initial_Strain_Rec *plane);
void *Solid_User_Data(Solid_Section_Rec *s);
int Solid_Set_Hull_Mode(Solid_Section_Rec *s, int on);

// Module globals.
int Solid_Get_Global_Flags(void);
int Solid_Set_Global_Flags(int flags);
[[nodiscard]] int Solid_Set_Global_Factors(const double *factors);
double *Solid_Get_Global_Factors(double *out);
int Solid_Initial_Strain_Active(const Solid_Initial_Strain_Rec *plane);
int Solid_Has_Initial_Strains(const Solid_Section_Rec *s);
