// Shared steel grades: EN 1993 and DIN 18800 tables, fallbacks, user list.
#include "quorextr/grades/stguete.h"

#include <cstdlib>
#include <cstring>

#include "output/basepath.h"
#include "platform/quorwin.h"
#include "quorextr/grades/gradeuser.h"

namespace {

// Serves steel grades by an id that packs a row or user number, a user bit and a standard
// selector. Each source row is expanded on first use into an EN and a DIN record, and find() is
// the one place where an id is resolved; the strength, modulus and name getters build on it.
// Unknown ids yield the fallback entry of their standard instead of null. User grades sit in one
// list shared by both standards, which owns copies of their names, so pointers into it last only
// until the list is next changed.
const char unknown_name[] = "?????";

// Row of the built-in tables: the two blocks differ only in some names and in
// f_y1, so one description with both variants is expanded into 88 entries.
struct Row {
    const char *name_en;
    // Filled only for S235, S275 and S355 in rows 5 to 7, which show the DIN name in brackets
    // under DIN.
    const char *name_din; // null: same as name_en
    // Only f_y1 differs by standard: S235 has 235 in the EN block and 240 in the DIN block, while
    // f_y2 is 215 in both.
    double f_y1_en, f_y1_din, f_y2, t_limit, t_max, f_u, weld_factor;
};

// The position is the grade's id, so new rows belong at the end. The size here and kRows must
// change together with the fallback ids of 44.
const Row rows[44] = {
    {"S235JR (St37-2)", nullptr, 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", nullptr, 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", nullptr, 235, 240, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", nullptr, 235, 240, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", nullptr, 355, 360, 335, 40, 80, 490, 0.8},
    {"S235", "S235 (St37)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S275", "S275 (St44)", 275, 275, 255, 40, 80, 410, 0.95},
    {"S355", "S355 (St52)", 355, 360, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", nullptr, 275, 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", nullptr, 275, 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", nullptr, 355, 360, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", nullptr, 355, 360, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", nullptr, 460, 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", nullptr, 460, 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", nullptr, 240, 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", nullptr, 270, 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", nullptr, 320, 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", nullptr, 355, 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", nullptr, 390, 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", nullptr, 430, 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", nullptr, 460, 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", nullptr, 500, 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", nullptr, 180, 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", nullptr, 240, 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", nullptr, 320, 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", nullptr, 300, 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", nullptr, 400, 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", nullptr, 640, 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", nullptr, 900, 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", nullptr, 240, 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", nullptr, 275, 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", nullptr, 360, 360, 335, 40, 80, 510, 0.8},
    {"S450", nullptr, 440, 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", nullptr, 420, 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", nullptr, 420, 420, 390, 40, 80, 520, 0.6},
    {"S220GD", nullptr, 220, 220, 220, 40, 100, 300, 0.6},
    {"S250GD", nullptr, 250, 250, 250, 40, 100, 330, 0.6},
    {"S280GD", nullptr, 280, 280, 280, 40, 100, 360, 0.6},
    {"S320GD", nullptr, 320, 320, 320, 40, 100, 390, 0.6},
    {"S350GD", nullptr, 350, 350, 350, 40, 100, 420, 0.6},
    {"S390GD", nullptr, 390, 390, 390, 40, 100, 460, 0.6},
    {"S420GD", nullptr, 420, 420, 420, 40, 100, 480, 0.6},
    {"S450GD", nullptr, 450, 450, 450, 40, 100, 510, 0.6},
    {"S550GD", nullptr, 550, 550, 550, 40, 100, 560, 0.6},
};

constexpr int kRows = 44;
constexpr double kE = 210000.0, kG = 81000.0, kNu = 0.3, kAlphaT = 1.2e-5;

struct Tables {
    Grade_Steel_Rec en[kRows];
    Grade_Steel_Rec din[kRows];
    Tables()
    {
        for (int i = 0; i < kRows; i++) {
            const Row &r = rows[i];
            // The initialiser is positional and follows the field order of Grade_Steel_Rec; most
            // values are doubles, so the compiler would not notice a swap.
            en[i] = {i,         r.name_en, kE,        kG,      kNu,   kAlphaT,
                     r.f_y1_en, r.f_y2,    r.t_limit, r.t_max, r.f_u, r.weld_factor};
            // Start from the EN record, then replace the two fields that can differ.
            din[i] = en[i];
            din[i].name = r.name_din ? r.name_din : r.name_en;
            din[i].f_y1 = r.f_y1_din;
        }
    }
};

const Tables &grade_steel_table()
{
    static const Tables tables;
    return tables;
}

// Both fallback entries carry the values of S235 in their own standard. Their id 44 is the first
// index past the table, so looking it up leads back to a fallback.
const Grade_Steel_Rec grade_steel_fallback_en = {44,  unknown_name, kE, kG,  kNu, kAlphaT,
                                                 235, 215,          40, 100, 360, 0.95};
const Grade_Steel_Rec grade_steel_fallback_din = {44,  unknown_name, kE, kG,  kNu, kAlphaT,
                                                  240, 215,          40, 100, 360, 0.95};

Grade_User_List<Grade_Steel_Rec> grade_steel_user_list;

// Id 0x10005 gives 1, the EN block; a plain 5 gives 0 and so the DIN block.
int selector_of(int id) { return id >> 16; }

const Grade_Steel_Rec *fallback_of(int id)
{
    return selector_of(id) == 1 ? &grade_steel_fallback_en : &grade_steel_fallback_din;
}

int find_user(int id) { return Grade_User_Find(grade_steel_user_list, id); }

void free_name(const char *name)
{
    // The static placeholder is not heap memory and is recognised by its address.
    if (name && name != unknown_name) Util_Free("stguete", __LINE__, "name", const_cast<char *>(name));
}

// Entry of an id; *is_fallback tells whether a built-in index above 43 took
// the fallback entry.
const Grade_Steel_Rec *find(int id, int *builtin_fallback)
{
    // Stays 0 for a user id, even when that id is missing and the fallback is returned.
    // Grade_Steel_Calc_Design_Strengths therefore returns 1 in that case.
    if (builtin_fallback) *builtin_fallback = 0;
    if (id & 0x8000) {
        int pos = find_user(id);
        if (pos >= 0) return &grade_steel_user_list.items[pos];
        // The selector plays no part for a user grade that is found; it only chooses the fallback
        // for one that is not.
        return fallback_of(id);
    }
    int index = id & 0xFFFF;
    if (index < kRows)
        return selector_of(id) == 1 ? &grade_steel_table().en[index] : &grade_steel_table().din[index];
    if (builtin_fallback) *builtin_fallback = 1;
    return fallback_of(id);
}

// The limit itself belongs to the first band: for S235 in the EN block, t = 40 gives 235 and t =
// 40.1 gives 215. t_max is not tested, so a thicker part still gets f_y2.
double fy_for(const Grade_Steel_Rec *g, double t) { return t > g->t_limit ? g->f_y2 : g->f_y1; }

} // namespace

const Grade_Steel_Rec *Grade_Steel_Lookup(int id) { return find(id, nullptr); }

double Grade_Steel_Get_Fy(int id, double t) { return fy_for(find(id, nullptr), t); }

double Grade_Steel_Get_E_G(int id, double *G)
{
    const Grade_Steel_Rec *g = find(id, nullptr);
    if (G) *G = g->G;
    return g->E;
}

const char *Grade_Steel_Get_Name(int id)
{
    const Grade_Steel_Rec *g = find(id, nullptr);
    return g->name ? g->name : unknown_name;
}

int Grade_Steel_Calc_Design_Strengths(int id, double t, double gamma_M, double *out)
{
    if (!out) return 0;
    int builtin_fallback = 0;
    const Grade_Steel_Rec *g = find(id, &builtin_fallback);
    double f = fy_for(g, t);
    // A zero factor yields zero strengths instead of a division by zero; the return value still
    // tells only about the id.
    if (gamma_M == 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        double fd = f / gamma_M;
        out[0] = fd;
        out[1] = fd;
        // The factor is 1/√3, for shear. With f = 235 and gamma_M = 1.1, fd is 213.6 and this
        // entry 123.3.
        out[2] = fd * 0.5773502691896258;
        out[3] = fd;
    }
    return builtin_fallback ? 0 : 1;
}

int Grade_Steel_Put_User(const Grade_Steel_Rec *grade)
{
    if (!grade) return 0;
    Grade_User_List<Grade_Steel_Rec> &u = grade_steel_user_list;
    int s = Grade_User_Stored_Id(grade->id);
    Grade_Steel_Rec *entry = nullptr;
    int pos = find_user(grade->id);
    if (pos >= 0) {
        entry = &u.items[pos];
        // Freed before the record is overwritten, since the entry holds the only pointer to the
        // old name.
        free_name(entry->name);
        entry->name = nullptr;
    } else {
        entry = Grade_User_Append(u, "stguete", "grade_steel_user_list");
        if (!entry) return 0;
    }
    *entry = *grade;
    char *copy = Util_Strdup("stguete", __LINE__, "name", grade->name ? grade->name : unknown_name);
    // Replaces the caller's pointer copied just above, so that free_name later frees only memory
    // owned by the list, or skips the placeholder when the copy failed.
    entry->name = copy ? copy : unknown_name;
    entry->id = s;
    return s;
}

int Grade_Steel_Remove_User(int id)
{
    Grade_User_List<Grade_Steel_Rec> &u = grade_steel_user_list;
    int pos = find_user(id);
    if (pos < 0) return 0;
    // The name must go before the later entries are moved over this one.
    free_name(u.items[pos].name);
    Grade_User_Erase(u, pos);
    return 1;
}

void Grade_Steel_Clear_User(void)
{
    Grade_User_List<Grade_Steel_Rec> &u = grade_steel_user_list;
    for (int i = 0; i < u.count; i++) free_name(u.items[i].name);
    u.count = 0;
}

int Grade_Steel_Count_User(void) { return grade_steel_user_list.count; }

const Grade_Steel_Rec *Grade_Steel_Get_User(int position)
{
    const Grade_User_List<Grade_Steel_Rec> &u = grade_steel_user_list;
    // A position carries no standard selector, so a bad one yields the EN fallback.
    if (position < 0 || position >= u.count) return &grade_steel_fallback_en;
    return &u.items[position];
}

const Grade_Steel_Rec *Grade_Steel_Get_Fallback(int standard_code)
{
    return standard_code == 1 ? &grade_steel_fallback_en : &grade_steel_fallback_din;
}

// The names are appended in the order of ids, so a position in a list that was empty before equals
// an index into ids and can go to Grade_Steel_Id_At_Choice. A result of 0 can mean the first
// entry, no match or no ids.
int Grade_Steel_Fill_Choice_List(void *string_list, const int *ids, int n, int key)
{
    if (!ids || n <= 0) return 0;
    int found = 0;
    for (int i = 0; i < n; i++) {
        Fill_Stringlist_of_PS(string_list, BLACK_CI, Grade_Steel_Get_Name(ids[i]));
        // Compares the whole id with its selector: with ids {5, 0x10005} and key 0x10005 the
        // result is 1.
        if (ids[i] == key) found = i;
    }
    return found;
}

int Grade_Steel_Id_At_Choice(int position, const int *ids, int n)
{
    // Id 5 without a selector is S235 in the DIN block, so a bad position still gives a usable
    // grade.
    if (!ids || position < 0 || position >= n) return 5;
    return ids[position];
}
