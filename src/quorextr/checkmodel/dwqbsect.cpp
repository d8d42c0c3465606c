// Section description record.
#include "quorextr/checkmodel/dwqbsect.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "output/datafld.h"
#include "quorextr/checkmodel/qsmodel.h"
#include "quorextr/exchange/qimport.h"
#include "quorextr/exchange/qskarn.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/profiles/proflib.h"

namespace {

const double default_vector[QSECT_DIMS] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};

// Storing a vector V into the dimensions: d_k = V[store_tab[row][k]] (−1:
// stays 0). Row 0 serves types 0 to 6, library profiles and imported ones.
const int store_tab[7][8] = {
    {0, 1, -1, -1, -1, 3, 2, -1},    // 0-6
    {3, 2, 1, 0, 6, -1, -1, -1},     // 7
    {0, 4, 5, 2, 8, 9, 6, 7},        // 8
    {0, 4, 2, 8, 9, 6, 7, -1},       // 9
    {0, 2, -1, -1, -1, -1, -1, -1},  // 10
    {2, -1, -1, -1, -1, -1, -1, -1}, // 11
    {0, 4, 5, -1, 9, 8, 2, -1},      // 12
};

// Reading the dimensions into a vector: V_k = factor · d[index].
struct Term {
    double factor;
    int index;
};
const Term get_tab[7][QSECT_DIMS] = {
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {1, 1}, {0.4, 1}, {0.2, 1}, {0.2, 1}, {1, 5}, {1, 5}}, // 0-6
    {{1, 3}, {1, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 4}, {1, 4}, {1, 4}, {1, 0}, {1, 0}},       // 7
    {{1, 0}, {1, 1}, {1, 3}, {1, 4}, {1, 1}, {1, 2}, {1, 6}, {1, 7}, {1, 4}, {1, 5}},       // 8
    {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 1}, {2, 6}, {1, 5}, {1, 6}, {1, 3}, {1, 4}},       // 9
    {{1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 0}, {0.4, 0}, {0.2, 0}, {0.2, 0}, {1, 1}, {1, 1}}, // 10
    {{10, 0}, {10, 0}, {1, 0}, {1, 0}, {10, 0}, {4, 0}, {2, 0}, {2, 0}, {1, 0}, {1, 0}},    // 11
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {1, 1}, {1, 2}, {0.2, 1}, {0.2, 1}, {1, 5}, {1, 4}},   // 12
};

int Row_Of(int type) { return type >= 7 && type <= 12 ? type - 6 : 0; }

bool Is_Library(const Qsect_Rec *q) { return !q->parametrised && q->type != QSECT_IMPORTED; }

bool Uses_End(const Qsect_Rec *q) { return q->parametrised && q->tapered && q->type != 6; }

void Store_One(int type, const double V[QSECT_DIMS], double d[QSECT_DIMS])
{
    const int *row = store_tab[Row_Of(type)];
    for (int k = 0; k < QSECT_DIMS; ++k) d[k] = k < 8 && row[k] >= 0 ? V[row[k]] : 0;
}

void Get_One(int type, const double d[QSECT_DIMS], double V[QSECT_DIMS])
{
    const Term *row = get_tab[Row_Of(type)];
    for (int k = 0; k < QSECT_DIMS; ++k) V[k] = row[k].factor * d[row[k].index];
}

// Vector of a library profile from its first four table values; 0 when the
// library does not know the name.
[[nodiscard]] int Library_Vector(const Qsect_Rec *q, double V[QSECT_DIMS])
{
    float values[PROFIL_VALUES];
    char status[5];
    if (Prof_Lookup_Values(q->name, values, status) <= 0) return 0;
    const double a = values[0], b = values[1], c = values[2], d = values[3];
    V[0] = a;
    V[1] = b;
    V[2] = c;
    V[3] = d;
    V[4] = V[5] = b;
    V[6] = V[7] = 2 * c;
    V[8] = V[9] = d;
    const char first = q->name[0];
    if (first == 'Z' || first == 'z') {
        V[1] = V[4] = V[5] = (b + c) / 2;
    } else if (first == 'F' || first == 'f') {
        V[1] = V[4] = V[5] = c;
        V[2] = b;
        V[6] = V[7] = 2 * b;
        if (q->mirrored) {
            V[0] = b;
            V[2] = a;
            V[6] = V[7] = 2 * a;
        }
    }
    return 1;
}

void Interpolate(const Qsect_Rec *q, double x, double out[QSECT_DIMS])
{
    for (int k = 0; k < QSECT_DIMS; ++k) out[k] = (1 - x) * q->d[k] + x * q->e[k];
}

void Copy_Name(char dst[QSECT_NAME], const char *src)
{
    // A longer name is cut to the field.
    std::snprintf(dst, QSECT_NAME, "%.*s", QSECT_NAME - 1, src ? src : "");
}

// Profile type code of each parametrised type (also the section type code of
// the checks).
const int type_code_tab[QSECT_TYPES] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Dimension vector of the checks: f_k = factor · d[index] (factor 0: 0).
const Term check_tab[QSECT_TYPES][8] = {
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 0
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 1
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 2
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 3
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 4
    {{1, 0}, {1, 1}, {1, 6}, {1, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 5
    {{1, 0}, {0, 0}, {1, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 6
    {{1, 2}, {1, 0}, {1, 4}, {0, 0}, {1, 2}, {1, 0}, {2, 1}, {1, 3}}, // 7
    {{1, 2}, {1, 5}, {1, 6}, {1, 7}, {1, 1}, {1, 4}, {2, 3}, {1, 0}}, // 8
    {{1, 1}, {1, 4}, {1, 5}, {1, 6}, {1, 1}, {1, 3}, {2, 2}, {1, 0}}, // 9
    {{1, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 10
    {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // 11
    {{1, 0}, {1, 5}, {1, 4}, {1, 6}, {1, 1}, {1, 2}, {0, 0}, {0, 0}}, // 12
};

// The records of the checks from a section whose dimensions are already those
// at the wanted position.
[[nodiscard]] int Fill_Records(const Qsect_Rec *q, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                               char *name)
{
    section->grade = q->material;
    section->n = 0;
    section->type = -1;
    section->shape_kind = 0;
    std::memset(name, 0, QSECT_CHECK_NAME);
    if (q->type == QSECT_IMPORTED) {
        const int number = Qimport_Section_Number(q->imported);
        if (number < 1) return 0;
        std::snprintf(name, QSECT_CHECK_NAME, "    #Q%06d", number);
        section->type = 99;
        return 1;
    }
    if (q->parametrised) {
        if (q->type < 0 || q->type >= QSECT_TYPES) return 0;
        section->type = type_code_tab[q->type];
        for (int k = 0; k < 8; ++k) {
            const Term &t = check_tab[q->type][k];
            work->values[k] = (float)(t.factor * q->d[t.index]);
        }
        return 1;
    }
    std::memcpy(name, q->mirrored ? "-   " : "    ", 4);
    Util_Copy_Trim_Pad(q->name, name + 4, QSECT_NAME, 4);
    section->n = q->library_code;
    section->type = 0;
    return 1;
}

// A copy whose two dimension sets are the interpolation at x (tapered
// sections only); the copy takes no use of an imported section.
Qsect_Rec Section_At(const Qsect_Rec *q, double x)
{
    Qsect_Rec copy = *q;
    if (q->tapered) {
        Interpolate(q, x, copy.d);
        std::memcpy(copy.e, copy.d, sizeof copy.e);
    }
    return copy;
}

} // namespace

const char *Qsect_Series_Name(int series, int index)
{
    if (series < 1 || series > QSECT_SERIES) return nullptr;
    const Qsect_Series_Rec &s = qsect_series_tab[series - 1];
    return index >= 0 && index < s.count ? s.names[index] : nullptr;
}

int Qsect_Find_Series_Index(int series, const char *name)
{
    if (!name || series < 1 || series > QSECT_SERIES) return -1;
    const Qsect_Series_Rec &s = qsect_series_tab[series - 1];
    for (int i = 0; i < s.count; ++i)
        if (std::strcmp(s.names[i], name) == 0) return i;
    return -1;
}

int Qsect_Init(Qsect_Rec *q)
{
    if (!q) return 0;
    *q = Qsect_Rec{};
    q->material = 5;
    q->option = 110;
    q->series = 5;
    q->series_index = 32;
    q->library_code = 311;
    q->int12 = 7319;
    q->general[0] = 180.0;
    q->general[1] = 1.0;
    Copy_Name(q->name, "IPE300");
    return 1;
}

void Qsect_Release(Qsect_Rec *q)
{
    if (!q) return;
    if (q->imported) Qimport_Add_Use(q->imported, -1);
    q->imported = nullptr;
}

int Qsect_Set_Library_Profile(Qsect_Rec *q, int material, int option, const char *name)
{
    if (!q) return 0;
    Qsect_Release(q);
    (void)Qsect_Init(q); // q is not null: the call cannot fail
    q->material = material;
    q->option = option;
    if (name) {
        Copy_Name(q->name, name);
        (void)Qsect_Fill_Dimensions(q); // q is not null: the call cannot fail
    }
    return 1;
}

int Qsect_Set_Type(Qsect_Rec *q, int material, int option, int type, int tapered, const double *start,
                   const double *end)
{
    if (!q) return 0;
    // a type outside the table has no dimensions to keep
    if (type < 0 || type >= QSECT_TYPES) return 0;
    Qsect_Release(q);
    (void)Qsect_Init(q); // q is not null: the call cannot fail
    q->type = type;
    q->parametrised = 1;
    q->material = material;
    q->option = option;
    q->tapered = tapered != 0;
    // neither pointer is null: the call cannot fail
    if (start && end) (void)Qsect_Store_Dimensions(q, start, end);
    return 1;
}

int Qsect_Set_Imported(Qsect_Rec *q, int material, int option, Qimport_Section_Rec *section)
{
    if (!q) return 0;
    Qsect_Release(q);
    (void)Qsect_Init(q); // q is not null: the call cannot fail
    q->type = QSECT_IMPORTED;
    q->material = material;
    q->option = option;
    q->imported = Qimport_Add_Use(section, 1);
    return 1;
}

int Qsect_Copy(Qsect_Rec *dst, const Qsect_Rec *src)
{
    if (!dst || !src) return 0;
    if (dst != src) {
        *dst = *src;
        Qimport_Add_Use(dst->imported, 1);
    }
    return 1;
}

int Qsect_Refresh(Qsect_Rec *q)
{
    if (!q) return 0;
    if (Is_Library(q)) (void)Qsect_Fill_Dimensions(q); // q is not null: the call cannot fail
    return 1;
}

int Qsect_Store_Dimensions(Qsect_Rec *q, const double start[QSECT_DIMS], const double end[QSECT_DIMS])
{
    if (!q || !start) return 0;
    Store_One(q->type, start, q->d);
    if (Uses_End(q) && end)
        Store_One(q->type, end, q->e);
    else
        std::memcpy(q->e, q->d, sizeof q->e);
    return 1;
}

int Qsect_Get_Dimensions(const Qsect_Rec *q, double start[QSECT_DIMS], double end[QSECT_DIMS])
{
    if (!q || !start) return 0;
    if (q->type == QSECT_IMPORTED || q->type < 0 || q->type >= QSECT_TYPES ||
        (Is_Library(q) && !Library_Vector(q, start))) {
        std::memcpy(start, default_vector, sizeof default_vector);
    } else if (!Is_Library(q)) {
        Get_One(q->type, q->d, start);
    }
    if (end) {
        if (Uses_End(q))
            Get_One(q->type, q->e, end);
        else
            std::memcpy(end, start, sizeof(double) * QSECT_DIMS);
    }
    return 1;
}

int Qsect_Fill_Dimensions(Qsect_Rec *q)
{
    if (!q) return 0;
    float values[PROFIL_VALUES];
    char status[5];
    q->library_code = Prof_Lookup_Values(q->name, values, status);
    double V[QSECT_DIMS], W[QSECT_DIMS];
    (void)Qsect_Get_Dimensions(q, V, W); // no pointer is null: the calls cannot fail
    (void)Qsect_Store_Dimensions(q, V, W);
    return 1;
}

int Qsect_Copy_At(Qsect_Rec *dst, const Qsect_Rec *src, double x)
{
    if (!dst || !src) return 0;
    Qsect_Rec copy = *src;
    if (src->tapered) {
        Interpolate(src, x, copy.d);
        std::memcpy(copy.e, copy.d, sizeof copy.e);
    } else {
        std::memcpy(copy.e, copy.d, sizeof copy.e);
    }
    *dst = copy;
    Qimport_Add_Use(dst->imported, 1);
    return 1;
}

int Qsect_Cut_Taper(Qsect_Rec *q, double x1, double x2)
{
    if (!q) return 0;
    if (!q->tapered) return 1;
    double a[QSECT_DIMS], b[QSECT_DIMS];
    Interpolate(q, x1, a);
    Interpolate(q, x2, b);
    // a side at the member start (0) or end (1) stays as it is
    if (!(std::fabs(x1) <= 1e-6)) std::memcpy(q->d, a, sizeof a);
    if (!(std::fabs(x2 - 1) <= 1e-6)) std::memcpy(q->e, b, sizeof b);
    return 1;
}

int Qsect_Flat_Bar_Dims(const Qsect_Rec *q, double x, double *out1, double *out2)
{
    double a = 0, b = 0;
    int r = 0;
    if (q && Is_Library(q) && Prof_Type_Code(q->name) == PROF_TYPE_FLAT) {
        float values[PROFIL_VALUES];
        char status[5];
        if (q->library_code > 0 && Prof_Lookup_Values(q->name, values, status) == q->library_code) {
            a = values[0];
            b = values[1];
            if (q->mirrored) {
                const double t = a;
                a = b;
                b = t;
            }
            r = 1;
        }
    } else if (q && q->parametrised && q->type == 10) {
        double d[QSECT_DIMS];
        if (q->tapered)
            Interpolate(q, x, d);
        else
            std::memcpy(d, q->d, sizeof d);
        a = d[0];
        b = d[1];
        r = 1;
    }
    if (out1) *out1 = a;
    if (out2) *out2 = b;
    return r;
}

int Qsect_Write(FILE *stream, const Qsect_Rec *q)
{
    if (!stream || !q) return 0;
    if (std::fprintf(stream, "%d %d %d\n", q->type, q->material, q->option) < 0) return 0;
    const int ints[10] = {q->parametrised, q->series, q->series_index, q->tapered, q->second_index,
                          q->library_code, q->int9,   q->mirrored,     q->int11,   q->int12};
    for (int v : ints)
        if (std::fprintf(stream, " %d", v) < 0) return 0;
    if (std::fprintf(stream, "\n") < 0) return 0;
    for (const double *block : {q->general, q->d, q->e}) {
        for (int k = 0; k < QSECT_DIMS; ++k)
            if (std::fprintf(stream, " %lf", block[k]) < 0) return 0;
        if (std::fprintf(stream, "\n") < 0) return 0;
    }
    if (Util_Write_Quoted(stream, q->name) != 0 || std::fprintf(stream, "\n") < 0) return 0;
    return std::fprintf(stream, "%d\n", q->imported ? Qimport_Section_Number(q->imported) : 0) < 0 ? 0 : 1;
}

int Qsect_Read(FILE *stream, Qsect_Rec *q)
{
    if (!stream || !q) return 0;
    if (std::fscanf(stream, " %d%d%d", &q->type, &q->material, &q->option) != 3) return 0;
    int *ints[10] = {&q->parametrised, &q->series, &q->series_index, &q->tapered, &q->second_index,
                     &q->library_code, &q->int9,   &q->mirrored,     &q->int11,   &q->int12};
    for (int *p : ints)
        if (std::fscanf(stream, " %d", p) != 1) return 0;
    for (double *block : {q->general, q->d, q->e})
        for (int k = 0; k < QSECT_DIMS; ++k)
            if (std::fscanf(stream, " %lf", &block[k]) != 1 || !std::isfinite(block[k])) return 0;
    char buffer[100];
    if (Util_Read_Quoted(stream, buffer) <= 0) return 0;
    Copy_Name(q->name, buffer);
    int number = 0;
    if (std::fscanf(stream, " %d", &number) != 1) return 0;
    // the record names a type and a series that its operations index with
    if (!((q->type >= 0 && q->type < QSECT_TYPES) || q->type == QSECT_IMPORTED)) return 0;
    q->tapered = q->tapered != 0;
    q->imported = nullptr;
    if (number != 0) {
        Qimport_Section_Rec *s = number > 0 ? Qimport_Section_At(number) : nullptr;
        q->imported = Qimport_Add_Use(s, 1);
        if (!s && q->type == QSECT_IMPORTED) return 0;
    }
    return 1;
}

int Prof_Kind_Of_Ref(const Prof_Ref_Rec *ref)
{
    static const int kind_of_code[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    if (!ref || !ref->record) return -1;
    const int code = Prof_Type_Code(ref->name);
    return code >= 1 && code <= 13 ? kind_of_code[code - 1] : -1;
}

int Qsect_Change_Type(int new_type, Qsect_Rec *q)
{
    if (!q) return 0;
    if (new_type == QSECT_IMPORTED) {
        q->type = QSECT_IMPORTED;
        return 1;
    }
    if (new_type < 0 || new_type >= QSECT_TYPES) return 0;
    double V[QSECT_DIMS], W[QSECT_DIMS];
    (void)Qsect_Get_Dimensions(q, V, W); // no pointer is null: the call cannot fail
    if (Is_Library(q)) {
        int series = 0;
        const int s = q->series;
        switch (new_type) {
        case 0:
            series = (s == 5 || s == 7 || s == 9 || s == 12 || s == 3 || s == 4) ? s : 5;
            break;
        case 1:
            series = 8;
            break;
        case 2:
            series = s == 11 ? 11 : 2;
            break;
        case 3:
            series = (s == 10 || s == 1) ? s : 10;
            break;
        case 4:
            series = 6;
            break;
        case 5:
            series = 13;
            break;
        default:
            break;
        }
        if (series) {
            const Qsect_Series_Rec &list = qsect_series_tab[series - 1];
            int index = q->series_index;
            if (index < 0) index = 0;
            if (index >= list.count) index = list.count - 1;
            q->series = series;
            q->series_index = index;
            q->type = new_type;
            q->tapered = 0;
            Copy_Name(q->name, list.names[index]);
            (void)Qsect_Fill_Dimensions(q); // q is not null: the call cannot fail
            return 1;
        }
        if (new_type == 6 || new_type == 10) {
            if (q->series_index == QSECT_NO_SERIES) {
                q->series = new_type == 6 ? 4096 : 4097;
                q->type = new_type;
                q->tapered = 0;
                (void)Qsect_Fill_Dimensions(q); // q is not null: the call cannot fail
                return 1;
            }
            if (new_type == 6) {
                int row = q->series_index, pos = q->second_index, rel = 0;
                Prof_Tube_Clamp_Indices(&row, &pos, &rel);
                char name[16];
                Prof_Tube_Name_Of(row, pos, name);
                q->series_index = row;
                q->second_index = pos;
                q->type = new_type;
                q->tapered = 0;
                Copy_Name(q->name, name);
                (void)Qsect_Fill_Dimensions(q); // q is not null: the call cannot fail
                return 1;
            }
        }
    }
    q->type = new_type;
    q->parametrised = 1;
    if (new_type == 6) q->tapered = 0;
    (void)Qsect_Store_Dimensions(q, V, W); // no pointer is null: the call cannot fail
    return 1;
}

int Qsect_Reload_Imported(void)
{
    Qimport_Read_GRQ(-1);
    Qimport_Write_Frame_Section_File();
    return 1;
}

int Qsect_Save_Imported(void)
{
    Qimport_Delete_Unreferenced();
    Qimport_Write_GRQ(-1);
    Qimport_Write_Frame_Section_File();
    return 1;
}

int Qsect_Edit_Imported(Qsect_Rec *q)
{
    if (!q || q->type != QSECT_IMPORTED) return 0;
    Qimport_Section_Rec *copy = Qimport_Copy_Section(q->imported);
    if (!copy) return 1;
    Qimport_Section_Rec *result = Qimport_Run_Section_Program(3, copy);
    result = Qimport_Merge_Duplicate(result);
    if (result && result != q->imported) {
        Qimport_Add_Use(q->imported, -1);
        q->imported = Qimport_Add_Use(result, 1);
    }
    Qimport_Delete_Unreferenced();
    Qimport_Write_Frame_Section_File();
    return 1;
}

int Qsect_Fill_Check_Records(const Qsect_Rec *q, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                             double x, char *name)
{
    if (!q || !section || !work || !name) return 0;
    const Qsect_Rec at = Section_At(q, x);
    return Fill_Records(&at, section, work, name);
}

int Qsect_To_Check_Records(const Qsect_Rec *q, double x, Sclass_Section_Rec *section,
                           Sclass_Check_Work_Rec *work, char *name)
{
    if (!q || !section || !work || !name) return 0;
    return Qsect_Fill_Check_Records(q, section, work, x, name);
}

int Qsect_Build_From_Check_Records(const double *placement, const Sclass_Section_Rec *section,
                                   const Sclass_Check_Work_Rec *work, const char *name, int force_kind)
{
    if (!section || !work || !name) return 0;
    FILE *imported = section->type == 99 ? Qimport_Open_Frame_File("r") : nullptr;
    const int r = Qsect_Build_Section_Model(placement, section, name, work, force_kind, imported, nullptr);
    if (imported) std::fclose(imported);
    return r < 1 ? 1 : 0;
}

int Qsect_Build_Model_At(const Qsect_Rec *q, double x, const double *placement, int force_kind)
{
    if (!q) return 0;
    Sclass_Section_Rec section{};
    Sclass_Check_Work_Rec work{};
    char name[QSECT_CHECK_NAME];
    if (!Qsect_Fill_Check_Records(q, &section, &work, x, name)) return 0;
    return Qsect_Build_From_Check_Records(placement, &section, &work, name, force_kind);
}
