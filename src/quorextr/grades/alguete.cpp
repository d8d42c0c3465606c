// Aluminium alloys of EN 1999-1-1 with their tempers and thickness ranges.
#include "quorextr/grades/alguete.h"

#include <cctype>
#include <cstring>

#include "output/basepath.h"
#include "quorextr/grades/gradeuser.h"

namespace {

// Serves material data of aluminium alloys by integer id. The table is expanded once, on first
// use, from compact rows; a lookup takes bit 0x8000 as the sign of a user alloy and searches the
// list, and otherwise indexes the table by the low bits of the id. What is not found resolves to
// one fallback entry, so the getters read through the result without a null test. Put, Remove and
// Clear change the shared user list, which owns heap copies of its texts, so a pointer into the
// list is good only until the next of these calls.
const char unknown_text[] = "?????";
// The two class texts are shared statics: entries point at them, and free_texts leaves them alone.
const char class_a[] = "A";
const char class_b[] = "B";

// Compact form of one alloy. It lacks E, G, nu and alpha_T, which are the same for the whole table
// and are added by Table.
struct Row {
    // Equals the row's position, because a lookup indexes by position and this number is only
    // copied into the entry. Inserting a row in the middle would shift the meaning of the ids that
    // callers already hold.
    int id;
    const char *name, *alloy, *temper;
    // Where two rows split a temper by thickness, the second starts just above the first: 5083
    // O/H111 ends at 50 in row 30 and goes on from 50.001 in row 31. No function here picks a row
    // by thickness; that choice is left to the caller.
    double t_min, t_max, f_o, f_u, A, f_o_haz, f_u_haz, rho_o_haz, rho_u_haz;
    const char *cls;
    // Rows 92-96 hold 0 here and in both rho columns, so code that divides by these values has to
    // test for 0 first.
    double n_p;
};

// Rows 0-50 and 51-91 follow the two product tables of EN 1999-1-1; rows
// 92-96 carry values by direction ("längs", "transversal").
const Row rows[] = {
    {0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23},
    {1, "3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, "B", 18},
    {2, "3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25},
    {3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20},
    {4, "3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, "B", 38},
    {5, "3005 H24", "3005", "H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 18},
    {6, "3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, "B", 43},
    {7, "3005 H26", "3005", "H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, "B", 24},
    {8, "3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, "B", 31},
    {9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, "B", 20},
    {10, "3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, "B", 48},
    {11, "3103 H26", "3103", "H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, "B", 28},
    {12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5},
    {13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18},
    {14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, "B", 11},
    {15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25},
    {16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, "B", 17},
    {17, "5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, "B", 17},
    {18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10},
    {19, "5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19},
    {20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11},
    {21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {22, "5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, "B", 5},
    {25, "5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, "B", 22},
    {26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, "B", 15},
    {27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {28, "5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {30, "5083 O/H111 ¾ 50", "5083", "O/H111, t ¾ 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6},
    {31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6},
    {32, "5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, "B", 22},
    {33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, "B", 14},
    {34, "5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22},
    {35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 14},
    {36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, "B", 23},
    {37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {38, "6061 T651", "6061", "T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8},
    {40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15},
    {41, "6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14},
    {42, "6082 T6/T651 ¾ 6", "6082", "T6/T651, t ¾ 6 mm", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, "A", 25},
    {43, "6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A",
     27},
    {44, "6082 T651", "6082", "T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21},
    {45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, "A", 19},
    {46, "7020 T651", "7020", "T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.8, "A", 19},
    {47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37},
    {48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 22},
    {49, "8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33},
    {50, "8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33},
    {51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5},
    {52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14},
    {53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A", 18},
    {54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, "B", 5},
    {55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, "B", 6},
    {56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, "B", 16},
    {57, "6060 T5 ¾ 5", "6060", "T5, t ¾ 5 mm", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, "B", 17},
    {58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B", 14},
    {59, "6060 T6 ¾ 15", "6060", "T6, t ¾ 15 mm", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24},
    {60, "6060 T6 ¾ 20", "6060", "T6, t ¾ 20 mm", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16},
    {61, "6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, "A", 12},
    {62, "6060 T66 ¾ 3", "6060", "T66, t ¾ 3 mm", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16},
    {63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18},
    {64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8},
    {65, "6061 T4 ¾ 20", "6061", "T4, t ¾ 20 mm", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8},
    {66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55},
    {67, "6061 T6 ¾ 20", "6061", "T6, t ¾ 20 mm", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, "A", 23},
    {68, "6063 T5 ¾ 3", "6063", "T5, t ¾ 3 mm", 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16},
    {69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13},
    {70, "6063 T6 ¾ 25", "6063", "T6, t ¾ 25 mm", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24},
    {71, "6063 T6 ¾ 20", "6063", "T6, t ¾ 20 mm", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, "A", 31},
    {72, "6063 T66 ¾ 10", "6063", "T66, t ¾ 10 mm", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22},
    {73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.53, "A", 21},
    {74, "6063 T66 ¾ 20", "6063", "T66, t ¾ 20 mm", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28},
    {75, "6005A T6 ¾ 5", "6005A", "T6, t ¾ 5 mm", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25},
    {76, "6005A T6 ¾ 10", "6005A", "T6, t ¾ 10 mm", 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24},
    {77, "6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {78, "6005A T6 ¾ 5", "6005A", "T6, t ¾ 5 mm", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26},
    {79, "6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {80, "6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20},
    {81, "6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8},
    {82, "6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, "B", 28},
    {83, "6082 T6 ¾ 5 (EP,ET)", "6082", "T6, t ¾ 5 mm (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, "A",
     32},
    {84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, "A", 25},
    {85, "6082 T6 ¾ 20", "6082", "T6, t ¾ 20 mm", 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, "A", 27},
    {86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, "A", 25},
    {87, "6082 T6 ¾ 5 (DT)", "6082", "T6, t ¾ 5 mm (DT)", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, "A", 22},
    {88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, "A",
     17},
    {89, "7020 T6 ¾ 15", "7020", "T6, t ¾ 15 mm", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, "A", 23},
    {90, "7020 T6 ¾ 40", "7020", "T6, t ¾ 40 mm", 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, "A", 19},
    {91, "7020 T6 ¾ 20", "7020", "T6, t ¾ 20 mm", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, "A", 18},
    {92, "5754 H112 (L)", "5754", "H112, längs", 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0},
    {93, "5083 H112 (L)", "5083", "H112, längs", 0, 150, 120, 270, 12, 120, 270, 0, 0, "B", 0},
    {94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, "B", 0},
    {95, "6082 T6 (L)", "6082", "T6, längs", 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0},
    {96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0},
};

constexpr int kCount = 97;
// Ties the count to the rows, since the constructor below reads exactly kCount of them. Id 97, the
// first one past the table, belongs to the fallback entry, so a new row at the end needs both the
// count and the fallback id moved on.
static_assert(sizeof(rows) / sizeof(rows[0]) == kCount, "97 built-in alloys");
constexpr double kE = 70000.0, kG = 27000.0, kNu = 0.3, kAlphaT = 2.3e-5;

// Full records of the built-in alloys. The texts are not copied: they point at the string literals
// of the rows, so these entries must not be passed to free_texts.
struct Table {
    Grade_Alu_Rec entries[kCount];
    Table()
    {
        for (int i = 0; i < kCount; i++) {
            const Row &r = rows[i];
            // The list is positional and consists mostly of doubles, so two swapped values would
            // still compile; keep it in the field order of Grade_Alu_Rec. The class letter is
            // turned into a pointer to the shared text.
            entries[i] = {
                r.id, r.name,    r.alloy,   r.temper,    r.t_min,     r.t_max,
                kE,   kG,        kNu,       kAlphaT,     r.f_o,       r.f_u,
                r.A,  r.f_o_haz, r.f_u_haz, r.rho_o_haz, r.rho_u_haz, r.cls[0] == 'B' ? class_b : class_a,
                r.n_p};
        }
    }
};

const Table &grade_alu_table()
{
    // Built on the first call. The language guarantees a single initialisation, even when several
    // threads arrive together.
    static const Table table;
    return table;
}

// Has the strengths of row 0, but a thickness range of 0 to 10 and class A. Looking up its id 97
// leads back to this entry.
const Grade_Alu_Rec grade_alu_fallback = {97,  unknown_text, unknown_text, unknown_text, 0,   10, kE,
                                          kG,  kNu,          kAlphaT,      180,          220, 1,  75,
                                          155, 0.42,         0.7,          class_a,      23};

Grade_User_List<Grade_Alu_Rec> grade_alu_user_list;

// A hit is remembered in last_found, so even a plain lookup writes to the shared list.
int find_user(int id) { return Grade_User_Find(grade_alu_user_list, id); }

void free_text(const char *text)
{
    if (text && text != unknown_text) Util_Free("alguete", __LINE__, "text", const_cast<char *>(text));
}

// Clears the pointers after freeing, so that a slot left beyond the end of the list or about to be
// overwritten holds no dangling text.
void free_texts(Grade_Alu_Rec *e)
{
    free_text(e->name);
    free_text(e->alloy);
    free_text(e->temper);
    e->name = e->alloy = e->temper = nullptr;
}

// Gives the entry a text of its own. A null text becomes a copy of the placeholder, and when the
// copy cannot be made the static placeholder itself is used, so the result is not null and running
// out of memory costs only the text.
const char *copy_text(const char *text)
{
    char *copy = Util_Strdup("alguete", __LINE__, "text", text ? text : unknown_text);
    return copy ? copy : unknown_text;
}

const char *or_unknown(const char *text) { return text ? text : unknown_text; }

} // namespace

const Grade_Alu_Rec *Grade_Alu_Lookup(int id)
{
    // Bit 15 alone decides between the two sources. Id 0x8005 goes to the user list, id 5 to row
    // 5, and 0x10005 also to row 5 because the upper bits are masked off below.
    if (id & 0x8000) {
        int pos = find_user(id);
        return pos >= 0 ? &grade_alu_user_list.items[pos] : &grade_alu_fallback;
    }
    // Bit 15 is clear here, so the index lies in 0 to 32767 even for a negative id, and the upper
    // bound is the only one to test.
    int index = id & 0xFFFF;
    return index < kCount ? &grade_alu_table().entries[index] : &grade_alu_fallback;
}

// These getters give no sign that an id is unknown. Grade_Alu_Get_Fo(200), for example, returns
// 180 from the fallback entry; a caller who must know compares the result of Grade_Alu_Lookup with
// Grade_Alu_Get_Fallback.
double Grade_Alu_Get_T_Min(int id) { return Grade_Alu_Lookup(id)->t_min; }
double Grade_Alu_Get_T_Max(int id) { return Grade_Alu_Lookup(id)->t_max; }
double Grade_Alu_Get_Fo(int id) { return Grade_Alu_Lookup(id)->f_o; }
double Grade_Alu_Get_Fu(int id) { return Grade_Alu_Lookup(id)->f_u; }

double Grade_Alu_Get_E_G(int id, double *G)
{
    const Grade_Alu_Rec *a = Grade_Alu_Lookup(id);
    // G is optional: a caller who wants only E passes null.
    if (G) *G = a->G;
    return a->E;
}

// The text belongs to the table or to the user entry. For a user alloy it is freed when the entry
// is replaced, removed or cleared, so copy it to keep it longer.
const char *Grade_Alu_Get_Name(int id) { return or_unknown(Grade_Alu_Lookup(id)->name); }
const char *Grade_Alu_Get_Alloy(int id) { return or_unknown(Grade_Alu_Lookup(id)->alloy); }
const char *Grade_Alu_Get_Temper(int id) { return or_unknown(Grade_Alu_Lookup(id)->temper); }

int Grade_Alu_Is_Class_B(int id)
{
    const char *c = Grade_Alu_Lookup(id)->buckling_class;
    // The first letter is enough, since entries hold only "A" or "B". The cast is needed because
    // toupper is undefined for negative char values.
    return c && std::toupper((unsigned char)c[0]) == 'B' ? 1 : 0;
}

// Adds a user alloy, or replaces the one with the same stored id. A replacement needs no new list
// slot, so 0 is returned only for a null alloy or when a new entry finds no memory.
int Grade_Alu_Put_User(const Grade_Alu_Rec *alloy)
{
    if (!alloy) return 0;
    Grade_User_List<Grade_Alu_Rec> &u = grade_alu_user_list;
    // Keeps the low 15 bits and sets bit 15: 5, 0x8005 and 0x18005 all name the entry 0x8005.
    int s = Grade_User_Stored_Id(alloy->id);
    Grade_Alu_Rec *entry = nullptr;
    int pos = find_user(alloy->id);
    if (pos >= 0) {
        entry = &u.items[pos];
        // The old texts have to be freed before the record is overwritten, as the entry holds the
        // only pointers to them.
        free_texts(entry);
    } else {
        entry = Grade_User_Append(u, "alguete", "grade_alu_user_list");
        if (!entry) return 0;
    }
    *entry = *alloy;
    // The assignment above copied the caller's pointers. They are replaced by owned copies at
    // once, because free_texts will later free whatever stands here.
    entry->name = copy_text(alloy->name);
    entry->alloy = copy_text(alloy->alloy);
    entry->temper = copy_text(alloy->temper);
    const char *c = alloy->buckling_class;
    // Stricter than Grade_Alu_Is_Class_B: only the single letter "B" or "b" counts as class B,
    // while null, "" or "B1" become class A. The caller's pointer is not kept.
    entry->buckling_class =
        (c && std::toupper((unsigned char)c[0]) == 'B' && c[1] == '\0') ? class_b : class_a;
    // Must follow the copy of the whole record, which brought in the caller's raw id; the search
    // compares with the stored form.
    entry->id = s;
    return s;
}

int Grade_Alu_Remove_User(int id)
{
    Grade_User_List<Grade_Alu_Rec> &u = grade_alu_user_list;
    int pos = find_user(id);
    if (pos < 0) return 0;
    // Free first: closing the gap moves the later entries over this one, and its text pointers
    // would be lost.
    free_texts(&u.items[pos]);
    // Later entries move down one position. The remembered last_found may now point at another
    // entry, which does no harm because the search checks its id again.
    Grade_User_Erase(u, pos);
    return 1;
}

void Grade_Alu_Clear_User(void)
{
    Grade_User_List<Grade_Alu_Rec> &u = grade_alu_user_list;
    for (int i = 0; i < u.count; i++) free_texts(&u.items[i]);
    // The array and its capacity stay for the next entries. Only the count is reset, which also
    // puts a remembered last_found out of range.
    u.count = 0;
}

int Grade_Alu_Count_User(void) { return grade_alu_user_list.count; }

// Takes a position from 0 to count - 1, not an id. Positions shift when an earlier entry is
// removed, so a loop that removes entries should run from the end.
const Grade_Alu_Rec *Grade_Alu_Get_User(int position)
{
    const Grade_User_List<Grade_Alu_Rec> &u = grade_alu_user_list;
    if (position < 0 || position >= u.count) return &grade_alu_fallback;
    return &u.items[position];
}

const Grade_Alu_Rec *Grade_Alu_Get_Fallback(void) { return &grade_alu_fallback; }
