// Section description record: a member's cross section as a library profile
// by name, a parametrised section of one of 13 types (optionally tapered),
// or a section imported from the cross-section program; its dimensions, the
// interpolation along a tapered member, its text block in data files and its
// change to another type.
#pragma once

#include <cstdio>

struct Qimport_Section_Rec;
struct Prof_Ref_Rec;
struct Sclass_Section_Rec;
struct Sclass_Check_Work_Rec;

enum {
    QSECT_TYPES = 13,     // parametrised types 0 .. 12
    QSECT_IMPORTED = 999, // type of an imported section
    QSECT_DIMS = 10,
    QSECT_NAME = 36,           // name field, at most 35 characters
    QSECT_SERIES = 13,         // profile series 1 .. 13
    QSECT_NO_SERIES = 0x10000, // series index of a name outside the series lists
    QSECT_CHECK_NAME = 41,     // name text handed to the checks: 40 characters and a NUL
};

struct Qsect_Rec {
    int type;     // 0..12 parametrised type; 999 imported
    int material; // material code for the checks and the section builder
    int option;   // second caller value of the setters
    int parametrised;
    int series;       // profile series of a library profile (1 .. 13)
    int series_index; // position of the name in its series; QSECT_NO_SERIES
    int tapered;
    int second_index; // thickness position of a circular hollow name
    int library_code; // result of the profile lookup for the name
    int int9;         // stored and saved only
    int mirrored;
    int int11, int12;           // stored and saved only
    double general[QSECT_DIMS]; // stored and saved only
    double d[QSECT_DIMS];       // dimensions at the member start
    double e[QSECT_DIMS];       // dimensions at the member end
    char name[QSECT_NAME];
    Qimport_Section_Rec *imported; // one use of a section of the store
};

// One profile series: its names in index order.
struct Qsect_Series_Rec {
    const char *const *names;
    int count;
};
extern const Qsect_Series_Rec qsect_series_tab[QSECT_SERIES];
// Name at a position of series 1 .. 13; null outside the lists.
const char *Qsect_Series_Name(int series, int index);
// Position of a name in a series, -1 when it is not there.
int Qsect_Find_Series_Index(int series, const char *name);

// The record operations give 1 when done and 0 for a null record (Qsect_Set_Type
// also for a type outside the table, Qsect_Change_Type for an unknown new
// type, Qsect_Edit_Imported for a section that is not imported).
[[nodiscard]] int Qsect_Init(Qsect_Rec *q);
[[nodiscard]] int Qsect_Set_Library_Profile(Qsect_Rec *q, int material, int option, const char *name);
[[nodiscard]] int Qsect_Set_Type(Qsect_Rec *q, int material, int option, int type, int tapered,
                                 const double *start, const double *end);
[[nodiscard]] int Qsect_Set_Imported(Qsect_Rec *q, int material, int option, Qimport_Section_Rec *section);
[[nodiscard]] int Qsect_Copy(Qsect_Rec *dst, const Qsect_Rec *src);
void Qsect_Release(Qsect_Rec *q);
[[nodiscard]] int Qsect_Refresh(Qsect_Rec *q);
[[nodiscard]] int Qsect_Store_Dimensions(Qsect_Rec *q, const double start[QSECT_DIMS],
                                         const double end[QSECT_DIMS]);
[[nodiscard]] int Qsect_Get_Dimensions(const Qsect_Rec *q, double start[QSECT_DIMS], double end[QSECT_DIMS]);
[[nodiscard]] int Qsect_Fill_Dimensions(Qsect_Rec *q);
[[nodiscard]] int Qsect_Copy_At(Qsect_Rec *dst, const Qsect_Rec *src, double x);
[[nodiscard]] int Qsect_Cut_Taper(Qsect_Rec *q, double x1, double x2);
// The section at the relative member position x (0 start, 1 end) as the
// records of the section checks: grade key, section type code (0 library, 1-13
// parametrised, 99 imported), the parametrised dimension vector in cm and the
// name text (QSECT_CHECK_NAME bytes). 0 for a null pointer, an imported
// section without number or a type above 12.
[[nodiscard]] int Qsect_To_Check_Records(const Qsect_Rec *q, double x, Sclass_Section_Rec *section,
                                         Sclass_Check_Work_Rec *work, char *name);
[[nodiscard]] int Qsect_Fill_Check_Records(const Qsect_Rec *q, Sclass_Section_Rec *section,
                                           Sclass_Check_Work_Rec *work, double x, char *name);
// Builds the current thin-walled model of the section at x through the section
// builder; placement (three doubles or null) and force_kind are handed through.
// 1 on success, else 0.
[[nodiscard]] int Qsect_Build_Model_At(const Qsect_Rec *q, double x, const double *placement, int force_kind);
// The same from check records; an imported section (type code 99) is read from
// the section file of the imported sections.
[[nodiscard]] int Qsect_Build_From_Check_Records(const double *placement, const Sclass_Section_Rec *section,
                                                 const Sclass_Check_Work_Rec *work, const char *name,
                                                 int force_kind);
// The two dimensions of a flat bar at x: 1 for a flat bar, else 0 (both 0).
[[nodiscard]] int Qsect_Flat_Bar_Dims(const Qsect_Rec *q, double x, double *out1, double *out2);
// The record's text block: 1 written or read, 0 for a null argument, a failed
// write, or a read that is incomplete, not finite or names an unknown type or
// a missing imported section.
[[nodiscard]] int Qsect_Write(FILE *stream, const Qsect_Rec *q);
[[nodiscard]] int Qsect_Read(FILE *stream, Qsect_Rec *q);
int Prof_Kind_Of_Ref(const Prof_Ref_Rec *ref);
[[nodiscard]] int Qsect_Change_Type(int new_type, Qsect_Rec *q);
int Qsect_Reload_Imported(void);
int Qsect_Save_Imported(void);
[[nodiscard]] int Qsect_Edit_Imported(Qsect_Rec *q);
