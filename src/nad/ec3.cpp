// EN 1993 section: defaults, the two versioned blocks of the "#EC3" section,
// compare and copy.
#include "nad/ec3.h"

#include "nad/nadio.h"
#include "output/datafld.h"

#include <cmath>

namespace {

// Every partial factor read from a file must lie in the range of a resistance
// factor; one outside, zero or garbage falls back to the recommended value.
void Sanitize_EC3_1(NAD_EC3_1_Rec *r)
{
    // The record's own defaults serve as fallbacks, so each factor returns to its own value: a
    // rejected gamma_M2 becomes 1.25, a rejected gamma_M0 becomes 1.0. They come from
    // NAD_EC3_1_Init and not from the German set, so a rejected gamma_M1 becomes 1.0 even in a
    // file with German values.
    NAD_EC3_1_Rec d;
    NAD_EC3_1_Init(&d);
    r->gamma_M0 = NAD_Valid_Resistance_Factor(r->gamma_M0, d.gamma_M0);
    r->gamma_M1 = NAD_Valid_Resistance_Factor(r->gamma_M1, d.gamma_M1);
    r->gamma_M2 = NAD_Valid_Resistance_Factor(r->gamma_M2, d.gamma_M2);
    r->gamma_M0_acc = NAD_Valid_Resistance_Factor(r->gamma_M0_acc, d.gamma_M0_acc);
    r->gamma_M1_acc = NAD_Valid_Resistance_Factor(r->gamma_M1_acc, d.gamma_M1_acc);
    r->gamma_M2_acc = NAD_Valid_Resistance_Factor(r->gamma_M2_acc, d.gamma_M2_acc);
    r->gamma_M_fi = NAD_Valid_Resistance_Factor(r->gamma_M_fi, d.gamma_M_fi);
}

// Runs after a failed read as well, because a block that breaks off may already have filled some
// factors. It leaves version alone, which keeps the mark of an unread block intact.
void Sanitize_EC3_8(NAD_EC3_8_Rec *r)
{
    NAD_EC3_8_Rec d;
    NAD_EC3_8_Init(&d);
    r->gamma_M3 = NAD_Valid_Resistance_Factor(r->gamma_M3, d.gamma_M3);
    r->gamma_M4 = NAD_Valid_Resistance_Factor(r->gamma_M4, d.gamma_M4);
    r->gamma_M5 = NAD_Valid_Resistance_Factor(r->gamma_M5, d.gamma_M5);
    r->gamma_M6_ser = NAD_Valid_Resistance_Factor(r->gamma_M6_ser, d.gamma_M6_ser);
    r->gamma_M7 = NAD_Valid_Resistance_Factor(r->gamma_M7, d.gamma_M7);
    r->gamma_M3_ser = NAD_Valid_Resistance_Factor(r->gamma_M3_ser, d.gamma_M3_ser);
    r->gamma_Mf_dt_low = NAD_Valid_Resistance_Factor(r->gamma_Mf_dt_low, d.gamma_Mf_dt_low);
    r->gamma_Mf_sl_low = NAD_Valid_Resistance_Factor(r->gamma_Mf_sl_low, d.gamma_Mf_sl_low);
    r->gamma_Mf_dt_high = NAD_Valid_Resistance_Factor(r->gamma_Mf_dt_high, d.gamma_Mf_dt_high);
    r->gamma_Mf_sl_high = NAD_Valid_Resistance_Factor(r->gamma_Mf_sl_high, d.gamma_Mf_sl_high);
    r->gamma_M_ser = NAD_Valid_Resistance_Factor(r->gamma_M_ser, d.gamma_M_ser);
    r->eta = NAD_Valid_Factor(r->eta, d.eta);
    // The shear-lag rule knows only notes 2 and 3.
    if (r->note != 2 && r->note != 3) r->note = d.note;
}

bool Differ(double a, double b) { return std::fabs(a - b) > 0.0001; }

// Reads one partial factor; false when the block ends.
[[nodiscard]] bool Read_Double(FILE *file, double *value) { return NAD_Read_Factor(file, value); }

// Each block version appends fields to the one before, so the body returns 0 as soon as the fields
// of version v are read. The rest keep what the caller preset, so the record must be initialised
// first. A version 2 block ends after f_modification and leaves gamma_M_fi at 1.0.
[[nodiscard]] int Read_EC3_1_Body(FILE *file, NAD_EC3_1_Rec *r)
{
    int v = 0;
    if (Util_Read_Int(file, &v) != 0) return 1;
    // Without an accepted version the layout of the following numbers is unknown, so none of them
    // is read. Version 0 makes NAD_EC3_1_Compare pass over the record.
    if (!NAD_Block_Version_Ok(v, NAD_EC3_BLOCK_VERSION)) {
        NAD_EC3_1_Init(r);
        r->version = 0;
        return 1;
    }
    // Stored before the factors are read, so a block that breaks off further down returns 1 but
    // still carries the version from the file.
    r->version = v;
    if (!Read_Double(file, &r->gamma_M0) || !Read_Double(file, &r->gamma_M1) ||
        !Read_Double(file, &r->gamma_M2))
        return 1;
    if (v <= 0) return 0;
    if (!Read_Double(file, &r->gamma_M0_acc) || !Read_Double(file, &r->gamma_M1_acc) ||
        !Read_Double(file, &r->gamma_M2_acc))
        return 1;
    if (v <= 1) return 0;
    if (Util_Read_Int(file, &r->f_modification) != 0) return 1;
    if (v <= 2) return 0;
    if (!Read_Double(file, &r->gamma_M_fi)) return 1;
    if (v <= 3) return 0;
    // The last line may be shorter; only a block that ends before it fails.
    // A value that is no finite number ends the line like a missing one.
    int n = Util_Read_Fields(file, &r->lambda_LT0, &r->beta, &r->f_given, &r->f, &r->kc_from_table, &r->kc);
    // Both conditions are needed: a partly filled line that hits the end of the file is a success,
    // and so is a line with no usable value that is followed by more text.
    return n == 0 && std::feof(file) ? 1 : 0;
}

// Works by version like the EC3-1 body and also relies on preset defaults: version 1 has only the
// six joint factors, version 2 adds note and eta, version 3 the four fatigue factors and version 4
// gamma_M_ser.
[[nodiscard]] int Read_EC3_8_Body(FILE *file, NAD_EC3_8_Rec *r)
{
    int v = 0;
    if (Util_Read_Int(file, &v) != 0) return 1;
    if (!NAD_Block_Version_Ok(v, NAD_EC3_BLOCK_VERSION)) return 1;
    if (!Read_Double(file, &r->gamma_M3) || !Read_Double(file, &r->gamma_M4) ||
        !Read_Double(file, &r->gamma_M5) || !Read_Double(file, &r->gamma_M6_ser) ||
        !Read_Double(file, &r->gamma_M7) || !Read_Double(file, &r->gamma_M3_ser))
        return 1;
    if (v > 1) {
        if (Util_Read_Fields(file, &r->note, &r->eta) != 2) return 1;
    }
    if (v > 2) {
        if (!Read_Double(file, &r->gamma_Mf_dt_low) || !Read_Double(file, &r->gamma_Mf_sl_low) ||
            !Read_Double(file, &r->gamma_Mf_dt_high) || !Read_Double(file, &r->gamma_Mf_sl_high))
            return 1;
    }
    if (v > 3) {
        if (!Read_Double(file, &r->gamma_M_ser)) return 1;
    }
    // Set last, so after any failure the version is still the 0 from NAD_EC3_8_Read and the
    // comparison ignores the half-read block.
    r->version = v;
    return 0;
}

} // namespace

// These values are the starting record, the fallback for rejected factors and the content of
// fields that an older block lacks. Changing one therefore also changes how existing files are
// read. The pointer is returned so that NAD_EC3_1_Init_DE can detect null.
NAD_EC3_1_Rec *NAD_EC3_1_Init(NAD_EC3_1_Rec *r)
{
    if (!r) return r;
    r->version = NAD_EC3_BLOCK_VERSION;
    r->gamma_M0 = 1.0;
    r->gamma_M1 = 1.0;
    r->gamma_M2 = 1.25;
    r->gamma_M0_acc = 1.0;
    r->gamma_M1_acc = 1.0;
    r->gamma_M2_acc = 1.25;
    r->f_modification = 0;
    r->gamma_M_fi = 1.0;
    r->lambda_LT0 = 0.4;
    r->beta = 0.75;
    r->f_given = 0;
    r->f = 1.0;
    r->kc_from_table = 1;
    r->kc = 1.0;
    return r;
}

// Only the values that deviate are set here; all others follow NAD_EC3_1_Init, including later
// changes to it.
NAD_EC3_1_Rec *NAD_EC3_1_Init_DE(NAD_EC3_1_Rec *r)
{
    if (!NAD_EC3_1_Init(r)) return r;
    r->gamma_M1 = 1.1;
    r->gamma_M2_acc = 1.15;
    r->f_modification = 1;
    return r;
}

NAD_EC3_8_Rec *NAD_EC3_8_Init(NAD_EC3_8_Rec *r)
{
    if (!r) return r;
    r->version = NAD_EC3_BLOCK_VERSION;
    r->gamma_M3 = 1.25;
    r->gamma_M4 = 1.0;
    r->gamma_M5 = 1.0;
    r->gamma_M6_ser = 1.0;
    r->gamma_M7 = 1.1;
    r->gamma_M3_ser = 1.1;
    r->note = 3;
    r->eta = 1.2;
    r->gamma_Mf_dt_low = 1.0;
    r->gamma_Mf_sl_low = 1.15;
    r->gamma_Mf_dt_high = 1.15;
    r->gamma_Mf_sl_high = 1.35;
    r->gamma_M_ser = 1.0;
    return r;
}

// The German annex to EN 1993-1-8, -1-5, -1-9 and EN 1993-6 keeps the
// recommended values of these parameters.
NAD_EC3_8_Rec *NAD_EC3_8_Init_DE(NAD_EC3_8_Rec *r) { return NAD_EC3_8_Init(r); }

void NAD_EC3_Init(NAD_EC3_Rec *rec)
{
    if (!rec) return;
    rec->de_rules = 0;
    NAD_EC3_1_Init(&rec->ec3_1);
    NAD_EC3_8_Init(&rec->ec3_8);
}

void NAD_EC3_Init_DE(NAD_EC3_Rec *rec)
{
    if (!rec) return;
    rec->de_rules = 1;
    NAD_EC3_1_Init_DE(&rec->ec3_1);
    NAD_EC3_8_Init_DE(&rec->ec3_8);
}

// NAD_EC3_Write does not store the flag and NAD_EC3_Read resets it to 0, taking it only from the
// old layouts. For the current layout it must be set after reading, or the read overwrites it.
void NAD_EC3_Set_Rules_Flag(NAD_EC3_Rec *rec, int flag)
{
    if (rec) rec->de_rules = flag;
}

// Writes the current version number whatever r->version holds, since the full set of fields
// follows. The order must match Read_EC3_1_Body; a new field belongs at the end, together with a
// higher version and a new step in the reader.
void NAD_EC3_1_Write(FILE *file, const NAD_EC3_1_Rec *r)
{
    if (!file || !r) return;
    std::fprintf(file, " %d", NAD_EC3_BLOCK_VERSION);
    std::fprintf(file, " %lf %lf %lf", r->gamma_M0, r->gamma_M1, r->gamma_M2);
    std::fprintf(file, " %lf %lf %lf", r->gamma_M0_acc, r->gamma_M1_acc, r->gamma_M2_acc);
    std::fprintf(file, " %d %lf\n", r->f_modification, r->gamma_M_fi);
    std::fprintf(file, " %lf %lf %d %lf %d %lf\n", r->lambda_LT0, r->beta, r->f_given, r->f, r->kc_from_table,
                 r->kc);
}

// Defaults come first to cover fields missing from the block, and version 0 marks the record as
// unread until the body sets it. Even when 1 is returned for a null file, the record holds usable
// defaults.
int NAD_EC3_1_Read(FILE *file, NAD_EC3_1_Rec *r)
{
    if (!r) return 1;
    NAD_EC3_1_Init(r);
    r->version = 0;
    if (!file) return 1;
    int result = Read_EC3_1_Body(file, r);
    Sanitize_EC3_1(r);
    return result;
}

// Field order mirrors Read_EC3_8_Body, with the groups in the order in which the versions
// introduced them. As in the EC3-1 block, the current version is written instead of r->version.
void NAD_EC3_8_Write(FILE *file, const NAD_EC3_8_Rec *r)
{
    if (!file || !r) return;
    std::fprintf(file, " %d", NAD_EC3_BLOCK_VERSION);
    std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", r->gamma_M3, r->gamma_M4, r->gamma_M5, r->gamma_M6_ser,
                 r->gamma_M7, r->gamma_M3_ser);
    std::fprintf(file, " %d %lf\n", r->note, r->eta);
    std::fprintf(file, " %lf %lf %lf %lf\n", r->gamma_Mf_dt_low, r->gamma_Mf_sl_low, r->gamma_Mf_dt_high,
                 r->gamma_Mf_sl_high);
    std::fprintf(file, " %lf\n", r->gamma_M_ser);
}

int NAD_EC3_8_Read(FILE *file, NAD_EC3_8_Rec *r)
{
    if (!r) return 1;
    NAD_EC3_8_Init(r);
    r->version = 0;
    if (!file) return 1;
    int result = Read_EC3_8_Body(file, r);
    Sanitize_EC3_8(r);
    return result;
}

void NAD_EC3_Write(FILE *file, const NAD_EC3_Rec *rec)
{
    if (!file || !rec) return;
    // NAD_EC3_Read searches for these two titles in this order, so a changed text or order has to
    // be changed there too.
    std::fputs(" EC3-1 Parameter\n", file);
    NAD_EC3_1_Write(file, &rec->ec3_1);
    std::fputs(" EC3-8 Parameter\n", file);
    NAD_EC3_8_Write(file, &rec->ec3_8);
}

// Returns 0 on success and 1 when a block fails. Missing arguments count as an error only for
// in_nad_file. A keyword search result other than 1 is passed on unchanged, and the blocks not
// reached then keep their defaults with version 0.
int NAD_EC3_Read(FILE *file, NAD_EC3_Rec *rec, int in_nad_file)
{
    if (!file || !rec) return in_nad_file;
    rec->de_rules = 0;
    NAD_EC3_1_Init(&rec->ec3_1);
    NAD_EC3_8_Init(&rec->ec3_8);
    rec->ec3_1.version = 0;
    rec->ec3_8.version = 0;

    if (!in_nad_file) {
        // Old layouts: " EC3 Parameter" with the flag before the two blocks, or
        // " EC3-8 Parameter" with the flag, an EC3-1 block and six joint factors.
        if (NAD_Find_Keyword_Line(file, " EC3 Parameter", "#NAD", nullptr) == 1) {
            // In this layout only the flag precedes the two blocks, so control continues with the
            // common block reading below.
            if (Util_Read_Int(file, &rec->de_rules) != 0) return 1;
        } else {
            int found = NAD_Find_Keyword_Line(file, " EC3-8 Parameter", "#NAD", nullptr);
            if (found != 1) return found;
            if (Util_Read_Int(file, &rec->de_rules) != 0) return 1;
            int failed = NAD_EC3_1_Read(file, &rec->ec3_1);
            if (failed) return failed;
            // The six factors have no version number in front, so NAD_EC3_8_Read cannot take them.
            // The version stays 0, and NAD_EC3_8_Compare therefore skips a record from this
            // layout.
            NAD_EC3_8_Rec *r8 = &rec->ec3_8;
            double *slots[6] = {&r8->gamma_M3,     &r8->gamma_M4, &r8->gamma_M5,
                                &r8->gamma_M6_ser, &r8->gamma_M7, &r8->gamma_M3_ser};
            for (double *slot : slots) {
                // A short list is accepted: if the fifth number cannot be read, gamma_M3_ser keeps
                // its default 1.1 and the result is still 0.
                if (!Read_Double(file, slot)) break;
            }
            // Needed here because this path bypasses NAD_EC3_8_Read, which otherwise does the
            // range check.
            Sanitize_EC3_8(r8);
            return 0;
        }
    }
    int found = NAD_Find_Keyword_Line(file, " EC3-1 Parameter", "#NAD", nullptr);
    if (found != 1) return found;
    if (NAD_EC3_1_Read(file, &rec->ec3_1)) return 1;
    found = NAD_Find_Keyword_Line(file, " EC3-8 Parameter", "#NAD", nullptr);
    if (found != 1) return found;
    return NAD_EC3_8_Read(file, &rec->ec3_8);
}

// Returns 1 for a difference and 0 for a match; a null pointer counts as a difference, even when
// both are null.
int NAD_EC3_1_Compare(const NAD_EC3_1_Rec *a, const NAD_EC3_1_Rec *b)
{
    if (!a || !b) return 1;
    // Version 2 is the first to contain f_modification. A record below that matches anything, so
    // defaults standing in for absent fields are not reported as differences.
    if (a->version < 2 || b->version < 2) return 0;
    if (a->f_modification != b->f_modification || a->f_given != b->f_given ||
        a->kc_from_table != b->kc_from_table)
        return 1;
    return Differ(a->gamma_M0, b->gamma_M0) || Differ(a->gamma_M1, b->gamma_M1) ||
           Differ(a->gamma_M2, b->gamma_M2) || Differ(a->gamma_M0_acc, b->gamma_M0_acc) ||
           Differ(a->gamma_M1_acc, b->gamma_M1_acc) || Differ(a->gamma_M2_acc, b->gamma_M2_acc) ||
           Differ(a->gamma_M_fi, b->gamma_M_fi) || Differ(a->lambda_LT0, b->lambda_LT0) ||
           Differ(a->beta, b->beta) || Differ(a->f, b->f) || Differ(a->kc, b->kc);
}

int NAD_EC3_8_Compare(const NAD_EC3_8_Rec *a, const NAD_EC3_8_Rec *b)
{
    if (!a || !b) return 1;
    // The limit is lower than for EC3-1: a version 1 block is compared, with the defaults in the
    // fields it lacked. Only an unread block with version 0 matches anything.
    if (a->version <= 0 || b->version <= 0) return 0;
    if (a->note != b->note) return 1;
    return Differ(a->gamma_M3, b->gamma_M3) || Differ(a->gamma_M4, b->gamma_M4) ||
           Differ(a->gamma_M5, b->gamma_M5) || Differ(a->gamma_M6_ser, b->gamma_M6_ser) ||
           Differ(a->gamma_M7, b->gamma_M7) || Differ(a->gamma_M3_ser, b->gamma_M3_ser) ||
           Differ(a->eta, b->eta) || Differ(a->gamma_Mf_dt_low, b->gamma_Mf_dt_low) ||
           Differ(a->gamma_Mf_sl_low, b->gamma_Mf_sl_low) ||
           Differ(a->gamma_Mf_dt_high, b->gamma_Mf_dt_high) ||
           Differ(a->gamma_Mf_sl_high, b->gamma_Mf_sl_high) || Differ(a->gamma_M_ser, b->gamma_M_ser);
}

int NAD_EC3_Compare(const NAD_EC3_Rec *a, const NAD_EC3_Rec *b)
{
    if (!a || !b) return 1;
    if (NAD_EC3_1_Compare(&a->ec3_1, &b->ec3_1)) return 1;
    // Checked independently of the block versions, so two records with unread blocks still differ
    // when their flags differ.
    if (a->de_rules != b->de_rules) return 1;
    return NAD_EC3_8_Compare(&a->ec3_8, &b->ec3_8);
}

// The destination keeps its own version, so it must be initialised before the call. Copying into a
// record with version 0 fills in the values, but NAD_EC3_1_Compare goes on skipping it.
void NAD_EC3_1_Copy(const NAD_EC3_1_Rec *src, NAD_EC3_1_Rec *dst)
{
    if (!dst || !src) return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

void NAD_EC3_8_Copy(const NAD_EC3_8_Rec *src, NAD_EC3_8_Rec *dst)
{
    if (!dst || !src) return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

// Transfers only the parameters of the two blocks; de_rules and both versions of the destination
// stay as they were.
void NAD_EC3_Copy(const NAD_EC3_Rec *src, NAD_EC3_Rec *dst)
{
    if (!dst || !src) return;
    NAD_EC3_1_Copy(&src->ec3_1, &dst->ec3_1);
    NAD_EC3_8_Copy(&src->ec3_8, &dst->ec3_8);
}

int NAD_EC3_Placeholder_1(void) { return 0; }
int NAD_EC3_Placeholder_2(void) { return 0; }
int NAD_EC3_Placeholder_3(void) { return 0; }
