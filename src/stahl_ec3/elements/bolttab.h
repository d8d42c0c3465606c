// Constant tables of fasteners: metric bolt sizes (normal and HV head sets),
// strength classes, rivet and pin materials, and the accessors that hand
// single values to masks, sketches and other modules.
#pragma once

enum { BOLT_SIZE_COUNT = 12, BOLT_CLASS_COUNT = 10 };

// Indexed by the size index 0..11 (M5..M36). The HV set holds values for
// the indexes 4..11 (M12..M36) only.
struct Bolt_Size_Table {
    double d[BOLT_SIZE_COUNT];       // nominal diameter, mm
    double a_s[BOLT_SIZE_COUNT];     // tensile stress area, cm²
    double delta_d[BOLT_SIZE_COUNT]; // normal hole clearance, mm
    double s[BOLT_SIZE_COUNT];       // width across flats
    double e[BOLT_SIZE_COUNT];       // width across corners
    double t_p[BOLT_SIZE_COUNT];     // washer thickness
    double d_p[BOLT_SIZE_COUNT];     // washer outer diameter
    double k[BOLT_SIZE_COUNT];       // head height
    double m[BOLT_SIZE_COUNT];       // nut height
    // HV set ("große Schlüsselweite")
    double hv_s[BOLT_SIZE_COUNT];
    double hv_e[BOLT_SIZE_COUNT];
    double hv_t_p[BOLT_SIZE_COUNT];
    double hv_d_p[BOLT_SIZE_COUNT];
    double hv_k[BOLT_SIZE_COUNT];
    double hv_m[BOLT_SIZE_COUNT];
};
extern const Bolt_Size_Table Bolt_Size_Tab;

// Indexed by the class index 0..9: 4.6 4.8 5.6 5.8 6.8 8.8 10.9 and the
// stainless classes 50 70 80.
struct Bolt_Class_Table {
    double number[BOLT_CLASS_COUNT];     // 4.6 .. 10.9, 50, 70, 80
    double f_yb[BOLT_CLASS_COUNT];       // N/mm²
    double f_ub[BOLT_CLASS_COUNT];       // N/mm²
    double elongation[BOLT_CLASS_COUNT]; // % (stainless: factor of d / L)
    double max_d[BOLT_CLASS_COUNT];      // largest admissible d (stainless), mm
};
extern const Bolt_Class_Table Bolt_Class_Tab;

struct Bolt_Material_Entry {
    char name[23];
    double f_y, f_u;
};
extern const Bolt_Material_Entry Rivet_Material_Tab[2];
extern const Bolt_Material_Entry Pin_Material_Tab[2];

// The classes that user strengths are matched with by f_ub: the family of a
// class, the carbon steel classes 4.6, 5.6, 6.8, 8.8, 10.9 (one for each
// f_ub: 4.8 and 5.8 share theirs with 4.6 and 5.6) for the indexes 0 to 6,
// the stainless 50, 70, 80 for 7 to 9; none for an index out of range.
struct Bolt_Class_Family {
    const int *classes; // class indexes, in the table's order
    int count;
};
Bolt_Class_Family Bolt_Get_Class_Family(int class_index);
// The class of the family of class_index whose f_ub lies nearest to f_ub
// (the first of two as near); class_index itself out of range.
int Bolt_Get_Nearest_Class(int class_index, double f_ub);

// Name accessors: each fills a static buffer of its own (the next call
// overwrites it); an index out of range gives an empty text.
const char *Bolt_Get_Class_Name(int class_index);
const char *Bolt_Get_Size_Name(int size_index);
const char *Bolt_Get_Rivet_Material_Name(int index);
const char *Bolt_Get_Pin_Material_Name(int index);

// Value accessors: the fallback is returned for an index out of range.
double Bolt_Get_Class_Fyb(int class_index, double fallback);
double Bolt_Get_Class_Fub(int class_index, double fallback);
double Bolt_Get_Class_Elongation(int class_index, double d, double L, double fallback);
double Bolt_Get_Rivet_Fy(int index, double fallback);
double Bolt_Get_Rivet_Fu(int index, double fallback);
double Bolt_Get_Pin_Fy(int index, double fallback);
double Bolt_Get_Pin_Fu(int index, double fallback);
double Bolt_Get_Diameter(int size_index, double fallback, int fitted);
double Bolt_Get_Gross_Area(int size_index, double fallback, int fitted);
double Bolt_Get_Stress_Area(int size_index, double fallback);
double Bolt_Get_Hole_Clearance(int size_index, double fallback, int fitted);
double Bolt_Get_Width_Across_Flats(int size_index, double fallback, int hv);
double Bolt_Get_Width_Across_Corners(int size_index, double fallback, int hv);
double Bolt_Get_Washer_Thickness(int size_index, double fallback, int hv);
double Bolt_Get_Washer_Diameter(int size_index, double fallback, int hv);
double Bolt_Get_Head_Height(int size_index, double fallback, int hv);
double Bolt_Get_Nut_Height(int size_index, double fallback, int hv);

// The nominal hole clearances of a bolt of diameter d (EN 1090-2 Table 11), mm over d: a normal
// round hole's, which is also a slot's width, an oversized round hole's and a short slot's on its
// length. A long slot's on its length is 1.5·d.
struct Bolt_Hole_Class_Row {
    double d; // the smallest bolt diameter of the row
    double normal, oversized, short_slot;
};
enum { BOLT_HOLE_CLASS_ROWS = 8 };
extern const Bolt_Hole_Class_Row Bolt_Hole_Class_Tab[BOLT_HOLE_CLASS_ROWS];
// The row of a bolt of diameter d: the one of the largest row diameter not above d (M27 and
// larger the last); a bolt below M12, which the table has not, takes the M12 row.
const Bolt_Hole_Class_Row &Bolt_Get_Hole_Class_Row(double d);
