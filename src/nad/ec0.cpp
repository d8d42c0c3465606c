// EN 1990 section: defaults, the versioned "#EC0" block, compare and copy.
#include "nad/ec0.h"

#include "nad/nadio.h"
#include "output/datafld.h"

#include <cmath>
#include <cstring>

namespace {

// Persistent building factors (sup, inf) per action kind.
const double bldg_persistent[7][2] = {{1.35, 1.00}, {1.50, 0}, {1.35, 0}, {1.00, 0},
                                      {1.00, 1.00}, {0, 0},    {0, 0}};
// The fourth column travels apart from the other three: it stands at the very end of the block and
// only from version 5 on.
const double bldg_psi_default[12][4] = {{0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8},
                                        {0.7, 0.7, 0.6, 0.6}, {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},
                                        {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5}, {0.6, 0.2, 0, 0},
                                        {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}};
const double bridge_persistent[15][2] = {{1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0},
                                         {1.35, 0},    {1.50, 0},    {1.50, 0},    {1.45, 0},    {1.20, 0},
                                         {1.50, 0},    {1.50, 0},    {1.50, 0},    {0, 0},       {0, 0}};
const double road_default[14][3] = {{0.75, 0.75, 0}, {0.40, 0.40, 0}, {0.40, 0.40, 0}, {0, 0.75, 0},
                                    {0, 0, 0},       {0, 0.40, 0},    {0, 0, 0},       {0, 0, 0},
                                    {0.60, 0.20, 0}, {0.80, 0, 0},    {1.00, 0, 0},    {0.60, 0.60, 0.50},
                                    {0.80, 0, 0},    {1.00, 0, 1.00}};
const double foot_default[7][3] = {{0.40, 0.40, 0},    {0, 0, 0},    {0, 0, 0},      {0.30, 0.20, 0},
                                   {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00}};
const double rail_default[31][3] = {
    {0.80, -0.1, 0}, {0.80, -0.1, 0}, {0, 1.00, 0},    {1.00, 0, 0},    {1.00, 1.00, 0},    {1.00, 0.80, 0},
    {0.80, 0.50, 0}, {1.00, 1.00, 0}, {0.80, -0.2, 0}, {0.80, 0.50, 0}, {0.80, 0.80, 0},    {0.80, 0.80, 0},
    {0.80, 0.80, 0}, {0.80, 0.80, 0}, {0.80, 0.80, 0}, {0.80, 0.80, 0}, {0.80, 0.80, 0},    {0.80, 0.70, 0},
    {0.80, 0.70, 0}, {0.80, 0.70, 0}, {0.80, 0.70, 0}, {0.80, 0.70, 0}, {0.80, 0.70, 0},    {0.80, 0.60, 0},
    {0.80, 0.50, 0}, {0.80, 0.50, 0}, {0.75, 0.50, 0}, {1.00, 0, 0},    {0.60, 0.60, 0.50}, {0.80, 0, 0},
    {1.00, 0, 1.00}};

// Reads values one at a time; after the first failure nothing more is read
// and the remaining slots keep what they held.
struct Reader {
    FILE *file;
    // Once false it stays false, so a caller can chain many reads and test the outcome once.
    bool ok = true;
    bool Get(double *slot)
    {
        if (!ok) return false;
        double value = 0.0;
        // Reads into a local value first, so a failed read leaves the slot untouched.
        if (Util_Read_Fields(file, &value) != 1) {
            ok = false;
            return false;
        }
        *slot = value;
        return true;
    }
    // count values into the slots from slots on.
    void Get_Run(double *slots, int count)
    {
        // Fewer values than asked for count as a failure and stop all later reads of this reader.
        if (ok && Util_Read_Finites(file, slots, count) != count) ok = false;
    }
};

} // namespace

int NAD_EC0_Init(NAD_EC0_Rec *rec)
{
    if (!rec) return 0;
    // 0 marks a set that was not read from a block; NAD_EC0_Read puts 2 or the block's own number
    // here.
    rec->version = 0;
    for (int k = 0; k < 7; k++) {
        for (int j = 0; j < 2; j++) rec->bldg_gamma[0][k][j] = bldg_persistent[k][j];
        // The other three situations follow a rule instead of a table: sup is 1.0, and inf is 1.0
        // only for kinds 0 and 4. Kinds 5 and 6 count in a single situation each: kind 5 gets 1.0
        // and 1.0 in situation 1 and zeros in 2 and 3, kind 6 the same in situation 2.
        for (int s = 1; s < 4; s++) {
            double sup = 1.0;
            double inf = (k == 0 || k == 4) ? 1.0 : 0.0;
            if (k == 5) sup = inf = (s == 1) ? 1.0 : 0.0;
            if (k == 6) sup = inf = (s == 2) ? 1.0 : 0.0;
            rec->bldg_gamma[s][k][0] = sup;
            rec->bldg_gamma[s][k][1] = inf;
        }
    }
    std::memcpy(rec->bldg_psi, bldg_psi_default, sizeof rec->bldg_psi);
    for (int k = 0; k < 15; k++) {
        for (int j = 0; j < 2; j++) rec->bridge_gamma[0][k][j] = bridge_persistent[k][j];
        for (int s = 1; s < 4; s++) {
            // Matches the zeros of the persistent table: kind 2 gets 1.0 and 1.0, kind 8 gets 1.0
            // and 0, and kind 13 gets 0 and 0.
            rec->bridge_gamma[s][k][0] = k <= 12 ? 1.0 : 0.0;
            rec->bridge_gamma[s][k][1] = k <= 3 ? 1.0 : 0.0;
        }
    }
    std::memcpy(rec->road_psi, road_default, sizeof rec->road_psi);
    std::memcpy(rec->foot_psi, foot_default, sizeof rec->foot_psi);
    std::memcpy(rec->rail_psi, rail_default, sizeof rec->rail_psi);
    rec->rail_a[0] = 0.80;
    rec->rail_a[1] = 0.70;
    rec->rail_a[2] = 0.60;
    return 0;
}

// The order of the values is the file format and must stay in step with NAD_EC0_Read. Two decimals
// are kept, so 1.333 comes back as 1.33, which NAD_EC0_Compare reports as a difference.
void NAD_EC0_Write(FILE *file, const NAD_EC0_Rec *rec)
{
    if (!file || !rec) return;
    for (int s = 0; s < 4; s++)
        for (int k = 0; k < 7; k++)
            std::fprintf(file, " %.2f %.2f\n", rec->bldg_gamma[s][k][0], rec->bldg_gamma[s][k][1]);
    for (int r = 0; r < 12; r++)
        std::fprintf(file, " %.2f %.2f %.2f\n", rec->bldg_psi[r][0], rec->bldg_psi[r][1],
                     rec->bldg_psi[r][2]);
    // The version stands in the middle of the block: the building tables before it are read
    // without knowing it, and it decides how the tables behind it are laid out.
    std::fprintf(file, " %d\n", NAD_EC0_BLOCK_VERSION);
    for (int s = 0; s < 4; s++)
        for (int k = 0; k < 15; k++)
            std::fprintf(file, " %.2f %.2f\n", rec->bridge_gamma[s][k][0], rec->bridge_gamma[s][k][1]);
    for (int r = 0; r < 14; r++)
        std::fprintf(file, " %.2f %.2f %.2f\n", rec->road_psi[r][0], rec->road_psi[r][1],
                     rec->road_psi[r][2]);
    for (int r = 0; r < 7; r++)
        std::fprintf(file, " %.2f %.2f %.2f\n", rec->foot_psi[r][0], rec->foot_psi[r][1],
                     rec->foot_psi[r][2]);
    for (int r = 0; r < 31; r++)
        std::fprintf(file, " %.2f %.2f %.2f\n", rec->rail_psi[r][0], rec->rail_psi[r][1],
                     rec->rail_psi[r][2]);
    std::fprintf(file, " %.2f %.2f %.2f\n", rec->rail_a[0], rec->rail_a[1], rec->rail_a[2]);
    for (int r = 0; r < 12; r++) std::fprintf(file, " %.2f", rec->bldg_psi[r][3]);
}

int NAD_EC0_Read(FILE *file, NAD_EC0_Rec *rec, int in_nad_file)
{
    if (!file || !rec) return 1;
    // Stays 1 when the block lies inside an annex file; otherwise the number on the keyword line
    // replaces it. With 0 or less the file holds building factors for the persistent situation
    // only, and situations 1 to 3 keep what the record held.
    int legacy = 1;
    if (!in_nad_file) {
        if (NAD_Find_Keyword_Line(file, " Lastfaktoren", "#NAD", &legacy) != 1) return 1;
    }
    // Put back only when the version is refused. After any other failure the record may hold a mix
    // of new and earlier values, so a caller must heed the result 1.
    const NAD_EC0_Rec before = *rec;
    Reader in{file};
    // The tables in the order of their slots: situation, action kind, sup and inf.
    in.Get_Run(&rec->bldg_gamma[0][0][0], 7 * 2);
    if (legacy > 0) in.Get_Run(&rec->bldg_gamma[1][0][0], 3 * 7 * 2);
    for (int r = 0; r < 12; r++) in.Get_Run(rec->bldg_psi[r], 3);
    if (!in.ok) return 1;

    // Stands until the real number is read. When none follows the building tables, the record
    // keeps them with version 2, and the result is still 1.
    rec->version = 2;
    int version = 0;
    if (Util_Read_Int(file, &version) != 0) return 1;
    if (!NAD_Block_Version_Ok(version, NAD_EC0_BLOCK_VERSION)) {
        *rec = before; // a newer block is refused as a whole
        return 1;
    }
    rec->version = version;
    for (int s = 0; s < 4; s++) {
        // Up to version 3 a situation has 14 pairs, 28 numbers instead of 30. Reading slot 7 as
        // well would shift every later value of the block.
        if (version <= 3) {
            // Before version 4 the pedestrian-traffic pair was not stored; it
            // follows the road-traffic pair.
            for (int k = 0; k < 15; k++) {
                if (k == 7) continue;
                in.Get(&rec->bridge_gamma[s][k][0]);
                in.Get(&rec->bridge_gamma[s][k][1]);
            }
            // Copied only after a complete read, since slot 6 could otherwise still hold an
            // earlier value.
            if (in.ok) {
                rec->bridge_gamma[s][7][0] = rec->bridge_gamma[s][6][0];
                rec->bridge_gamma[s][7][1] = rec->bridge_gamma[s][6][1];
            }
        } else {
            in.Get_Run(&rec->bridge_gamma[s][0][0], 15 * 2);
        }
    }
    in.Get_Run(&rec->road_psi[0][0], 14 * 3);
    in.Get_Run(&rec->foot_psi[0][0], 7 * 3);
    in.Get_Run(&rec->rail_psi[0][0], 31 * 3);
    in.Get_Run(rec->rail_a, 3);
    // For older blocks the fourth column keeps the record's earlier values, for example the
    // defaults if NAD_EC0_Init ran before.
    if (version >= 5) {
        for (int r = 0; r < 12; r++) in.Get(&rec->bldg_psi[r][3]);
    }
    return in.ok ? 0 : 1;
}

int NAD_EC0_Compare(const NAD_EC0_Rec *a, const NAD_EC0_Rec *b)
{
    // The result is 1 for different and 0 for equal, and a missing record counts as different. The
    // version numbers are not compared.
    if (!a || !b) return 1;
    // Walks a nested table as one flat run of doubles. The tolerance is absolute: 0.70 and 0.70005
    // are equal, 0.70 and 0.71 are not.
    auto differ = [](const double *pa, const double *pb, size_t n) {
        for (size_t i = 0; i < n; i++) {
            if (std::fabs(pa[i] - pb[i]) > 0.0001) return true;
        }
        return false;
    };
    // Takes the array by reference, which keeps its full type; as a pointer, sizeof would give the
    // pointer's size. The building factors with 4 situations, 7 kinds and 2 values give 56.
    auto count = [](const auto &array) { return sizeof array / sizeof(double); };
    return differ(&a->bldg_gamma[0][0][0], &b->bldg_gamma[0][0][0], count(a->bldg_gamma)) ||
                   differ(&a->bldg_psi[0][0], &b->bldg_psi[0][0], count(a->bldg_psi)) ||
                   differ(&a->bridge_gamma[0][0][0], &b->bridge_gamma[0][0][0], count(a->bridge_gamma)) ||
                   differ(&a->road_psi[0][0], &b->road_psi[0][0], count(a->road_psi)) ||
                   differ(&a->foot_psi[0][0], &b->foot_psi[0][0], count(a->foot_psi)) ||
                   differ(&a->rail_psi[0][0], &b->rail_psi[0][0], count(a->rail_psi)) ||
                   differ(a->rail_a, b->rail_a, 3)
               ? 1
               : 0;
}

void NAD_EC0_Copy(const NAD_EC0_Rec *src, NAD_EC0_Rec *dst)
{
    if (!dst || !src) return;
    // The target keeps its own version number while all tables are replaced, so NAD_EC0_Compare
    // finds the two records equal afterwards even if their versions differ.
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

int NAD_EC0_Placeholder(void) { return 0; }
