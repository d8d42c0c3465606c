// EN 1995 section: defaults, the versioned "#EC5" block (versions 0 to 17),
// compare and copy.
#include "nad/ec5.h"

#include "nad/nadio.h"
#include "output/datafld.h"

#include <cstring>

namespace {

// Keeps the timber section as a text block that starts with its version and rules flag. Reading
// first fills the record with the recommended values, then overwrites what the block's version
// contains, so a field an old block lacks keeps its default or follows the rules flag. The partial
// factors pass through one more check at the end. Writing puts out the newest layout only, and its
// order must match Read_Versioned number for number. A new field therefore goes to the end of the
// block under a new version number.
const double kmod_default[5][3] = {
    {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};

// fscanf helpers: false once a read fails; the slot keeps its value then.
[[nodiscard]] bool Int(FILE *f, int *slot)
{
    // The two utilities report success differently: here it is 0, in Dbl it is 1. The local
    // variable is what leaves the slot untouched when the read fails.
    int v = 0;
    if (Util_Read_Int(f, &v) != 0) return false;
    *slot = v;
    return true;
}

[[nodiscard]] bool Dbl(FILE *f, double *slot)
{
    double v = 0;
    if (Util_Read_Fields(f, &v) != 1) return false;
    *slot = v;
    return true;
}

// A partial factor: a refused one keeps its recommended value (NAD_Read_Factor).
[[nodiscard]] bool Fac(FILE *f, double *slot) { return NAD_Read_Factor(f, slot); }

// Reads the block after its version and flag; false at the first failed read.
[[nodiscard]] bool Read_Versioned(FILE *f, NAD_EC5_Rec *r, int v)
{
    // Numbers that stand in the block but are not used are read into these two, so that the
    // position stays right for what follows.
    int skip_i = 0;
    double skip_d = 0;
    // A version 0 block has one number after the flag, which is dropped; the fields then come from
    // the defaults or the rules flag.
    if (v == 0 && !Dbl(f, &skip_d)) return false;
    if (v >= 1) {
        if (!Int(f, &r->na1_duration_classes)) return false;
        // A kcr switch and three kcr values stand here and are discarded. A block of version 1 to
        // 7 thus leaves kcr at mode 1, 0.67 and 1.0; from version 8 on the kcr settings are read
        // further down.
        if (!Int(f, &skip_i) || !Dbl(f, &skip_d) || !Dbl(f, &skip_d) || !Dbl(f, &skip_d)) return false;
    }
    if (v >= 2 && !Int(f, &r->na11_nail_depth)) return false;
    if (v >= 3) {
        // Line 6 begins with gm_solid and gm_glulam and line 7 ends with
        // gm_accidental; from version 7 on they are read from line 10.
        if (!Dbl(f, &skip_d) || !Dbl(f, &skip_d)) return false;
        // The pointer lists follow the order of the numbers in the file; moving an entry would
        // load a factor into the wrong product.
        double *line6[4] = {&r->gm_lvl_plywood_osb, &r->gm_particleboard, &r->gm_hard_fibreboard,
                            &r->gm_medium_fibreboard};
        for (double *slot : line6)
            if (!Fac(f, slot)) return false;
        double *line7[4] = {&r->gm_mdf, &r->gm_soft_fibreboard, &r->gm_connections, &r->gm_punched_plates};
        for (double *slot : line7)
            if (!Fac(f, slot)) return false;
        if (!Dbl(f, &skip_d)) return false;
        if (!Fac(f, &r->gm_steel_in_connections) || !Fac(f, &r->gm_plasterboard)) return false;
        if (!Int(f, &r->na4_kmod_table)) return false;
    }
    if (v >= 4 && !Int(f, &r->na15_nail_strength)) return false;
    if (v >= 5 && !Int(f, &r->na_threaded_rods)) return false;
    if (v >= 6 && (!Int(f, &r->na_ltb) || !Int(f, &r->na_simplified_fasteners))) return false;
    if (v >= 7) {
        if (!Int(f, &r->na1_index_b) || !Fac(f, &r->gm_solid) || !Fac(f, &r->gm_glulam) ||
            !Fac(f, &r->gm_accidental))
            return false;
        // The file runs by service class first, the record by duration class. With the defaults
        // the first five numbers, 0.60 0.70 0.80 0.90 1.10, go to kmod[0][0] up to kmod[4][0].
        for (int c = 0; c < 3; c++)
            for (int d = 0; d < 5; d++)
                if (!Dbl(f, &r->kmod[d][c])) return false;
        for (int c = 0; c < 3; c++)
            if (!Dbl(f, &r->kdef[c])) return false;
        // The three limits of the normal span come first, then the three of the cantilever: by
        // default 300 200 300, then 150 100 150.
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 3; i++)
                if (!Dbl(f, &r->defl_limit[i][j])) return false;
    }
    if (v >= 8 && (!Int(f, &r->kcr_mode) || !Dbl(f, &r->kcr_solid_glulam) || !Dbl(f, &r->kcr_other)))
        return false;
    if (v >= 9 && !Int(f, &r->sls3_mode)) return false;
    if (v >= 10 && (!Int(f, &r->extra_switch) || !Fac(f, &r->gm_fire))) return false;
    if (v >= 11 && !Int(f, &r->na21_sill_increase)) return false;

    // Switches that older blocks lack follow the German-rules flag of the block.
    const int rules = r->rules_flag != 0;
    // For version 11 and later the value has just been read and must not be overwritten. A read
    // that failed earlier has already returned, so these switches then stay at the 0 from
    // NAD_EC5_Init.
    if (v < 11) r->na21_sill_increase = rules;
    if (v >= 12) {
        if (!Int(f, &r->na20_wall_reduction)) return false;
    } else {
        r->na20_wall_reduction = rules;
    }
    if (v >= 13) {
        if (!Int(f, &r->na_tension_joints)) return false;
    } else {
        r->na_tension_joints = rules;
    }
    if (v >= 14) {
        if (!Int(f, &r->na_bore_hole)) return false;
    } else {
        r->na_bore_hole = rules;
    }
    if (v >= 15) {
        if (!Dbl(f, &r->kshape_coeff) || !Dbl(f, &r->kshape_max)) return false;
    } else {
        // Without the flag these are the same numbers as in NAD_EC5_Init; with it, a block of
        // version 14 or older gets 0.05 and 1.3.
        r->kshape_coeff = rules ? 0.05 : 0.15;
        r->kshape_max = rules ? 1.3 : 2.0;
    }
    // There is no else branch for the last two fields: an older block keeps 1.0 for ltb_factor and
    // 1.3 for gm_clt.
    if (v >= 16 && !Dbl(f, &r->ltb_factor)) return false;
    if (v >= 17 && !Fac(f, &r->gm_clt)) return false;
    return true;
}

// Passes each partial factor with its recommended value to NAD_Valid_Resistance_Factor and stores
// what comes back. The recommended values come from a freshly initialised record, so they need to
// be maintained in NAD_EC5_Init alone.
void Sanitize(NAD_EC5_Rec *r)
{
    NAD_EC5_Rec d;
    NAD_EC5_Init(&d);
    // got and def are paired by index: a factor added to one list must stand at the same place in
    // the other, as the loop takes its length from got.
    double *got[] = {&r->gm_lvl_plywood_osb,
                     &r->gm_particleboard,
                     &r->gm_hard_fibreboard,
                     &r->gm_medium_fibreboard,
                     &r->gm_mdf,
                     &r->gm_soft_fibreboard,
                     &r->gm_connections,
                     &r->gm_punched_plates,
                     &r->gm_steel_in_connections,
                     &r->gm_plasterboard,
                     &r->gm_solid,
                     &r->gm_glulam,
                     &r->gm_accidental,
                     &r->gm_fire,
                     &r->gm_clt};
    const double def[] = {d.gm_lvl_plywood_osb,
                          d.gm_particleboard,
                          d.gm_hard_fibreboard,
                          d.gm_medium_fibreboard,
                          d.gm_mdf,
                          d.gm_soft_fibreboard,
                          d.gm_connections,
                          d.gm_punched_plates,
                          d.gm_steel_in_connections,
                          d.gm_plasterboard,
                          d.gm_solid,
                          d.gm_glulam,
                          d.gm_accidental,
                          d.gm_fire,
                          d.gm_clt};
    for (size_t i = 0; i < sizeof got / sizeof got[0]; i++)
        *got[i] = NAD_Valid_Resistance_Factor(*got[i], def[i]);
}

} // namespace

// Sets the whole record to the recommended values and returns the pointer it was given, null
// included. NAD_EC5_Read starts from this state, so changing a number here also changes what old
// blocks yield for the fields they lack.
NAD_EC5_Rec *NAD_EC5_Init(NAD_EC5_Rec *rec)
{
    if (!rec) return rec;
    // Clears the fields that are not set below; the switches whose names begin with na start as 0
    // this way.
    std::memset(rec, 0, sizeof *rec);
    rec->rules_flag = 0;
    rec->version = NAD_EC5_BLOCK_VERSION;
    rec->gm_lvl_plywood_osb = 1.2;
    rec->gm_particleboard = 1.3;
    rec->gm_hard_fibreboard = 1.3;
    rec->gm_medium_fibreboard = 1.3;
    rec->gm_mdf = 1.3;
    rec->gm_soft_fibreboard = 1.3;
    rec->gm_connections = 1.3;
    rec->gm_punched_plates = 1.25;
    rec->gm_steel_in_connections = 1.3;
    rec->gm_plasterboard = 1.3;
    rec->extra_switch = 1;
    rec->gm_solid = 1.3;
    rec->gm_glulam = 1.3;
    rec->gm_accidental = 1.0;
    rec->gm_fire = 1.0;
    std::memcpy(rec->kmod, kmod_default, sizeof rec->kmod);
    rec->kdef[0] = 0.6;
    rec->kdef[1] = 0.8;
    rec->kdef[2] = 2.0;
    rec->defl_limit[0][0] = 300;
    rec->defl_limit[0][1] = 150;
    rec->defl_limit[1][0] = 200;
    rec->defl_limit[1][1] = 100;
    rec->defl_limit[2][0] = 300;
    rec->defl_limit[2][1] = 150;
    rec->kcr_mode = 1;
    rec->sls3_mode = 1;
    rec->kcr_solid_glulam = 0.67;
    rec->kcr_other = 1.0;
    rec->kshape_coeff = 0.15;
    rec->kshape_max = 2.0;
    rec->ltb_factor = 1.0;
    rec->gm_clt = 1.3;
    return rec;
}

// Writes the layout of NAD_EC5_BLOCK_VERSION whatever version the record carries, and leaves the
// record unchanged. The heading that NAD_EC5_Read may search for is not written here.
int NAD_EC5_Write(FILE *file, const NAD_EC5_Rec *r)
{
    if (!file || !r) return 0;
    int n = 0;
    // Each write is done only while the previous ones succeeded.
    auto put = [&](auto... args) {
        if (n >= 0) n = std::fprintf(file, args...);
    };
    put(" %d\n", NAD_EC5_BLOCK_VERSION);
    put(" %d\n", r->rules_flag);
    put(" %d\n", r->na1_duration_classes);
    // Read_Versioned discards these four numbers, but they must stay, or the fields after them
    // would shift. The solid and glulam value fills two of the places.
    put(" %d %lf %lf %lf\n", r->kcr_mode == 0 ? 1 : 0, r->kcr_solid_glulam, r->kcr_solid_glulam,
        r->kcr_other);
    put(" %d\n", r->na11_nail_depth);
    // gm_solid and gm_glulam here, and gm_accidental in the next line, only hold their places; the
    // values read back are those after na1_index_b.
    put(" %lf %lf %lf %lf %lf %lf\n", r->gm_solid, r->gm_glulam, r->gm_lvl_plywood_osb, r->gm_particleboard,
        r->gm_hard_fibreboard, r->gm_medium_fibreboard);
    put(" %lf %lf %lf %lf %lf\n", r->gm_mdf, r->gm_soft_fibreboard, r->gm_connections, r->gm_punched_plates,
        r->gm_accidental);
    put(" %lf %lf\n", r->gm_steel_in_connections, r->gm_plasterboard);
    put(" %d\n", r->na4_kmod_table);
    put(" %d\n", r->na15_nail_strength);
    put(" %d\n", r->na_threaded_rods);
    put(" %d %d\n", r->na_ltb, r->na_simplified_fasteners);
    // These are stored with two decimals: a gm_solid of 1.234 comes back as 1.23, although the
    // line further up carries six.
    put(" %d %.2f %.2f %.2f\n", r->na1_index_b, r->gm_solid, r->gm_glulam, r->gm_accidental);
    // One line for each service class with its five duration classes, matching the loops in
    // Read_Versioned.
    for (int c = 0; c < 3; c++)
        put(" %.2f %.2f %.2f %.2f %.2f\n", r->kmod[0][c], r->kmod[1][c], r->kmod[2][c], r->kmod[3][c],
            r->kmod[4][c]);
    put(" %.2f %.2f %.2f\n", r->kdef[0], r->kdef[1], r->kdef[2]);
    // The limits are stored as whole numbers. No line end follows until gm_fire, so the limits,
    // kcr, sls3_mode and the fire factor share one line.
    put(" %.0f %.0f %.0f", r->defl_limit[0][0], r->defl_limit[1][0], r->defl_limit[2][0]);
    put(" %.0f %.0f %.0f", r->defl_limit[0][1], r->defl_limit[1][1], r->defl_limit[2][1]);
    put(" %d %.2f %.2f", r->kcr_mode, r->kcr_solid_glulam, r->kcr_other);
    put(" %d", r->sls3_mode);
    put(" %d %.2f\n", r->extra_switch, r->gm_fire);
    put(" %d  \n", r->na21_sill_increase);
    put(" %d  \n", r->na20_wall_reduction);
    put(" %d  \n", r->na_tension_joints);
    put(" %d  \n", r->na_bore_hole);
    put(" %f %f %f\n", r->kshape_coeff, r->kshape_max, r->ltb_factor);
    put(" %lf \n", r->gm_clt);
    // On success this is the character count of the last line, not of the block.
    return n;
}

// With in_nad_file set, the stream must already stand at the version number; otherwise the heading
// is searched for first. A result of 1 does not mean an unchanged record: it may hold a mix of
// read and default values. With a null file only the version is changed, to 0.
int NAD_EC5_Read(FILE *file, NAD_EC5_Rec *rec, int in_nad_file)
{
    if (!rec) return 1;
    rec->version = 0;
    if (!file) return 1;
    NAD_EC5_Init(rec);
    if (!in_nad_file && NAD_Find_Keyword_Line(file, " EC5 Parameter", "#NAD", nullptr) != 1) return 1;
    int v = 0;
    if (!Int(file, &v)) return 1;
    // Checked before the rest is read, since the version decides which numbers follow.
    if (!NAD_Block_Version_Ok(v, NAD_EC5_BLOCK_VERSION)) return 1;
    rec->version = v;
    if (!Int(file, &rec->rules_flag)) return 1;
    // The result is kept until after Sanitize, so that the factors of a partly read record are
    // checked too.
    bool ok = Read_Versioned(file, rec, v);
    Sanitize(rec);
    return ok ? 0 : 1;
}

// Changes the flag alone; the switches that reading derives from it for older blocks are not
// derived again.
void NAD_EC5_Set_Rules_Flag(NAD_EC5_Rec *rec, int flag)
{
    if (rec) rec->rules_flag = flag;
}

// Returns 1 at the first difference found. Numbers are compared exactly, so a factor that was
// rounded when written differs from the one still in memory.
int NAD_EC5_Compare(const NAD_EC5_Rec *a, const NAD_EC5_Rec *b)
{
    if (!a || !b) return 1;
    // If either version is below 10 the two count as equal, without a look at their values.
    if (a->version < 10 || b->version < 10) return 0;
    // ia and ib, like da and db below, are matched by position, so a new field goes into both
    // lists at the same place.
    const int ia[] = {a->rules_flag,
                      a->na1_duration_classes,
                      a->na11_nail_depth,
                      a->na4_kmod_table,
                      a->na15_nail_strength,
                      a->na_threaded_rods,
                      a->na_ltb,
                      a->na_simplified_fasteners,
                      a->na1_index_b,
                      a->kcr_mode,
                      a->sls3_mode,
                      a->na20_wall_reduction,
                      a->na21_sill_increase,
                      a->na_tension_joints,
                      a->na_bore_hole};
    const int ib[] = {b->rules_flag,
                      b->na1_duration_classes,
                      b->na11_nail_depth,
                      b->na4_kmod_table,
                      b->na15_nail_strength,
                      b->na_threaded_rods,
                      b->na_ltb,
                      b->na_simplified_fasteners,
                      b->na1_index_b,
                      b->kcr_mode,
                      b->sls3_mode,
                      b->na20_wall_reduction,
                      b->na21_sill_increase,
                      b->na_tension_joints,
                      b->na_bore_hole};
    for (size_t i = 0; i < sizeof ia / sizeof ia[0]; i++)
        if (ia[i] != ib[i]) return 1;
    const double da[] = {a->gm_lvl_plywood_osb,
                         a->gm_particleboard,
                         a->gm_hard_fibreboard,
                         a->gm_medium_fibreboard,
                         a->gm_mdf,
                         a->gm_soft_fibreboard,
                         a->gm_connections,
                         a->gm_punched_plates,
                         a->gm_steel_in_connections,
                         a->gm_plasterboard,
                         a->gm_solid,
                         a->gm_glulam,
                         a->gm_accidental,
                         a->kcr_solid_glulam,
                         a->kcr_other,
                         a->kshape_coeff,
                         a->kshape_max,
                         a->ltb_factor,
                         a->gm_clt};
    const double db[] = {b->gm_lvl_plywood_osb,
                         b->gm_particleboard,
                         b->gm_hard_fibreboard,
                         b->gm_medium_fibreboard,
                         b->gm_mdf,
                         b->gm_soft_fibreboard,
                         b->gm_connections,
                         b->gm_punched_plates,
                         b->gm_steel_in_connections,
                         b->gm_plasterboard,
                         b->gm_solid,
                         b->gm_glulam,
                         b->gm_accidental,
                         b->kcr_solid_glulam,
                         b->kcr_other,
                         b->kshape_coeff,
                         b->kshape_max,
                         b->ltb_factor,
                         b->gm_clt};
    for (size_t i = 0; i < sizeof da / sizeof da[0]; i++)
        if (da[i] != db[i]) return 1;
    for (int d = 0; d < 5; d++)
        for (int c = 0; c < 3; c++)
            if (a->kmod[d][c] != b->kmod[d][c]) return 1;
    for (int c = 0; c < 3; c++)
        if (a->kdef[c] != b->kdef[c]) return 1;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            if (a->defl_limit[i][j] != b->defl_limit[i][j]) return 1;
    return 0;
}

// dst takes over everything except the version, so rules_flag comes from src. The record holds no
// pointers, which is why plain assignment copies it whole.
void NAD_EC5_Copy(const NAD_EC5_Rec *src, NAD_EC5_Rec *dst)
{
    if (!dst || !src) return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

int NAD_EC5_Placeholder(void) { return 0; }
