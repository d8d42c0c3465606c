// Partial safety factors of a module: filled from the active national annex
// set (EN 1993 or EN 1999 section) or given by the user.
#include "stahl_ec3/elements/gamma.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "nad/nadio.h"
#include "nad/nadset.h"
#include "output/datafld.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/matl.h"

namespace {

// Moves partial safety factors between the active national annex set, a module's record, a text
// file and the report. Nine of the factors travel as an array in one fixed order, which the copy
// helpers, the annex fill and the file format share; the serviceability and fire factors are
// handled separately beside it. A record flagged as following the annex is overwritten on refresh,
// while one with the user's own factors is left alone. The remaining functions compare, print and
// describe records, read two factors straight from the active set and check a value the user
// entered.
const NAD_EC3_Rec *ec3_set() { return static_cast<const NAD_EC3_Rec *>(NAD_Get_EC3_Set()); }

// The nine factors gamma_M0 .. gamma_M3_ser of a record, in array order.
void get_nine(const Matl_Gamma_Rec *g, double *f)
{
    const double v[9] = {g->gamma_M0, g->gamma_M1,     g->gamma_M2, g->gamma_M3,    g->gamma_M4,
                         g->gamma_M5, g->gamma_M6_ser, g->gamma_M7, g->gamma_M3_ser};
    for (int i = 0; i < 9; i++) f[i] = v[i];
}
// Counterpart of get_nine; the two lists must name the factors in the same order, or a read and
// write back would swap values.
void set_nine(Matl_Gamma_Rec *g, const double *f)
{
    double *const v[9] = {&g->gamma_M0, &g->gamma_M1,     &g->gamma_M2, &g->gamma_M3,    &g->gamma_M4,
                          &g->gamma_M5, &g->gamma_M6_ser, &g->gamma_M7, &g->gamma_M3_ser};
    for (int i = 0; i < 9; i++) *v[i] = f[i];
}

// The first three factors come from the ec3_1 part of the set, the other six from ec3_8. The
// indexes must match the order in get_nine, with gamma_M3_ser last at 8 and not next to gamma_M3.
void copy_ec3_factors(const NAD_EC3_Rec *ec3, double *f)
{
    f[0] = ec3->ec3_1.gamma_M0;
    f[1] = ec3->ec3_1.gamma_M1;
    f[2] = ec3->ec3_1.gamma_M2;
    f[3] = ec3->ec3_8.gamma_M3;
    f[4] = ec3->ec3_8.gamma_M4;
    f[5] = ec3->ec3_8.gamma_M5;
    f[6] = ec3->ec3_8.gamma_M6_ser;
    f[7] = ec3->ec3_8.gamma_M7;
    f[8] = ec3->ec3_8.gamma_M3_ser;
}

} // namespace

// Callers hand &rec.gamma_M0 to Matl_Fill_Gamma_From_NAD as the nine-factor array.
static_assert(offsetof(Matl_Gamma_Rec, gamma_M3_ser) - offsetof(Matl_Gamma_Rec, gamma_M0) ==
                  8 * sizeof(double),
              "the nine factors are contiguous");

// The caller must cast the result according to `source`. `factors` may be null when just the
// section is wanted; otherwise it needs room for nine values. Null comes back both for a missing
// set, which leaves `factors` untouched, and for an unknown source, which zeroes them.
void *Matl_Fill_Gamma_From_NAD(int source, double *factors)
{
    if (source == 0) {
        NAD_EC3_Rec *ec3 = static_cast<NAD_EC3_Rec *>(NAD_Get_EC3_Set());
        if (ec3 && factors) copy_ec3_factors(ec3, factors);
        return ec3;
    }
    if (source == 2) {
        NAD_EC9_Rec *ec9 = static_cast<NAD_EC9_Rec *>(NAD_Get_EC9_Set());
        // Just the first two entries are written here; the other seven keep what the caller put
        // in.
        if (ec9 && factors) {
            factors[0] = ec9->gm0_section;
            factors[1] = ec9->gm1_instability;
        }
        return ec9;
    }
    if (factors)
        for (int i = 0; i < 9; i++) factors[i] = 0.0;
    return nullptr;
}

void Matl_Gamma_Refresh_From_NAD(Matl_Gamma_Rec *g)
{
    // Factors given by the user must survive a change of annex.
    if (!g || !g->from_annex) return;
    double f[9];
    // Loading the present values first matters because the fill may write two factors or none;
    // those it skips then return to the record unchanged.
    get_nine(g, f);
    Matl_Fill_Gamma_From_NAD(g->source, f);
    set_nine(g, f);
    // These two lie outside the nine-factor array and come from the EN 1993 set even for source 2.
    // Without a set they become 0.
    const NAD_EC3_Rec *ec3 = ec3_set();
    g->gamma_M_ser = ec3 ? ec3->ec3_8.gamma_M_ser : 0.0;
    g->gamma_M_fi = ec3 ? ec3->ec3_1.gamma_M_fi : 0.0;
}

// All zeros also means from_annex = 0, so a fresh record counts as user-given and
// Matl_Gamma_Refresh_From_NAD does nothing until the flag is set.
void Matl_Gamma_Init(Matl_Gamma_Rec *g)
{
    if (g) std::memset(g, 0, sizeof *g);
}

// dst is cleared before src is read, so the two must be different records. A null src leaves dst
// zeroed. The return value is the copied source, and 0 also stands for a null argument.
int Matl_Gamma_Copy(const Matl_Gamma_Rec *src, Matl_Gamma_Rec *dst)
{
    if (!dst) return 0;
    Matl_Gamma_Init(dst);
    if (!src) return 0;
    *dst = *src;
    return dst->source;
}

// Returns 1 for equal and 0 for different, the reverse of strcmp. Factors up to 0.01 apart count
// as equal, so 1.10 and 1.105 match, while the annex flag must agree exactly; `source` is not
// looked at.
int Matl_Gamma_Compare(const Matl_Gamma_Rec *a, const Matl_Gamma_Rec *b)
{
    if (!a || !b || a->from_annex != b->from_annex) return 0;
    const double fa[11] = {a->gamma_M0,     a->gamma_M1,    a->gamma_M2,     a->gamma_M3,
                           a->gamma_M4,     a->gamma_M5,    a->gamma_M6_ser, a->gamma_M7,
                           a->gamma_M3_ser, a->gamma_M_ser, a->gamma_M_fi};
    const double fb[11] = {b->gamma_M0,     b->gamma_M1,    b->gamma_M2,     b->gamma_M3,
                           b->gamma_M4,     b->gamma_M5,    b->gamma_M6_ser, b->gamma_M7,
                           b->gamma_M3_ser, b->gamma_M_ser, b->gamma_M_fi};
    for (int i = 0; i < 11; i++)
        if (std::fabs(fa[i] - fb[i]) > 0.01) return 0;
    return 1;
}

// Returns 0 on success. The layout is a line with the version, a line with the flag and a line
// with eleven factors, which Matl_Gamma_Read_Fields expects in this order. `source` is not
// written, so a reader's record keeps its own.
int Matl_Gamma_Write(FILE *fp, const Matl_Gamma_Rec *g)
{
    if (!fp || !g) return 1;
    int bad = 0;
    bad |= std::fprintf(fp, " %d\n", (int)MATL_GAMMA_DATA_VERSION) < 0;
    bad |= std::fprintf(fp, " %d\n", g->from_annex) < 0;
    double f[9];
    get_nine(g, f);
    for (int i = 0; i < 9; i++) bad |= std::fprintf(fp, " %lf", f[i]) < 0;
    bad |= std::fprintf(fp, " %lf", g->gamma_M_ser) < 0;
    bad |= std::fprintf(fp, " %lf", g->gamma_M_fi) < 0;
    bad |= std::fprintf(fp, "\n") < 0;
    return (bad || std::ferror(fp)) ? 1 : 0;
}

int Matl_Gamma_Read(FILE *fp, Matl_Gamma_Rec *g)
{
    if (!fp) return 1;
    Util_Fields_Rec r = Util_Fields_Open(fp, 0);
    return Matl_Gamma_Read_Fields(&r, g);
}

// Returns 0 on success. Values go into the record as they are read, so a failure part way leaves
// it partly updated; a caller that needs the old state must keep a copy.
int Matl_Gamma_Read_Fields(Util_Fields_Rec *r, Matl_Gamma_Rec *g)
{
    if (!r || !r->stream || !g) return 1;
    int version = 0;
    if (Util_Fields_Version(r, &version, MATL_GAMMA_DATA_VERSION, 0) != 0) return 1;
    if (Util_Fields_Int_In(r, &g->from_annex, "Schalter \"genormt\"", 0, 1) != 0 ||
        Util_Fields_End_Line(r) != 0)
        return 1;
    double f[9];
    // Starts from the present factors so that storing the array after a failure leaves those
    // behind the failing one as they were.
    get_nine(g, f);
    for (int i = 0; i < 9; i++) {
        if (Util_Fields_Double(r, &f[i]) != 0) {
            set_nine(g, f); // the factors read so far keep their new values
            return 1;
        }
    }
    set_nine(g, f);
    // The factor line grew with the version: nine values in version 0, gamma_M_ser added in 1 and
    // gamma_M_fi in 2. For older data the missing ones keep the value already in the record.
    if (version >= 1 && Util_Fields_Double(r, &g->gamma_M_ser) != 0) return 1;
    if (version >= 2 && Util_Fields_Double(r, &g->gamma_M_fi) != 0) return 1;
    return Util_Fields_End_Line(r);
}

// `flags` is a bit mask in which one bit can select several lines: 0x40 prints gamma_M0, gamma_M2
// and gamma_M6_ser, and 0x100 prints gamma_M0 and gamma_M3. Zero selects the full list except
// gamma_M5.
void Matl_Gamma_Print(const Matl_Gamma_Rec *g, FILE *out, int flags)
{
    if (!g || !out) return;
    const char *p = doc_message_prefix;
    const bool all = flags == 0;
    if (!g->from_annex)
        Doc_Printf(out, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n", p);
    if (all || (flags & 0x154))
        Doc_Printf(out, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n", p, g->gamma_M0);
    if (all || (flags & 0x8))
        Doc_Printf(out, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n", p,
                   g->gamma_M1);
    if (all || (flags & 0x73))
        Doc_Printf(
            out,
            "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = %.2lf\n", p,
            g->gamma_M2);
    if (all || (flags & 0x100))
        Doc_Printf(out, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n", p, g->gamma_M3);
    if (all || (flags & 0x80))
        Doc_Printf(out, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n", p, g->gamma_M3_ser);
    if (all || (flags & 0x20))
        Doc_Printf(out, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n", p,
                   g->gamma_M4);
    if (all || (flags & 0x40))
        Doc_Printf(out, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n", p, g->gamma_M6_ser);
    // Has no `all` test, so gamma_M5 appears when its bit is set and not with flags 0.
    if (flags & 0x1000)
        Doc_Printf(out, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n", p, g->gamma_M5);
    if (all || (flags & 0x200))
        Doc_Printf(out, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n", p, g->gamma_M7);
    if (all || (flags & 0x400))
        Doc_Printf(out, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n", p, g->gamma_M_ser);
    if (all || (flags & 0x800))
        Doc_Printf(out, "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n", p,
                   g->gamma_M_fi);
}

// A null record is described like one that follows the annex. If no display name is available, the
// text is just "NA: ".
std::string Matl_Gamma_Source_Text(const Matl_Gamma_Rec *g)
{
    if (g && !g->from_annex) return "Vorgabe, nicht genormt";
    const char *name = NAD_Get_Display_Name();
    return std::string("NA: ") + (name ? name : "");
}

// Reads the active set, not a record, so a user's own value does not show here. 0.0 means that no
// set is available and must not be used as a divisor.
double Matl_Get_Gamma_M_Ser(void)
{
    const NAD_EC3_Rec *ec3 = ec3_set();
    return ec3 ? ec3->ec3_8.gamma_M_ser : 0.0;
}

int Matl_Check_Partial_Factor(double value, const char *index, FILE *out, int show_messages)
{
    if (NAD_Resistance_Factor_Ok(value)) return 0;
    if (!index) index = "";
    // One outcome: the failed line and its box (the factor named
    // "gamma<index>") say the value and the range alike; it files nothing in
    // the diagnostics sink. %g shows a tiny or huge value as it is; "%.2lf"
    // would print 1e-320 as 0.00.
    const std::string range = Nachweis_Format_Text(" = %g liegt nicht zwischen %.1lf und %.1lf", value,
                                                   NAD_RESISTANCE_FACTOR_MIN, NAD_RESISTANCE_FACTOR_MAX);
    Nachweis_Outcome_List list;
    // `o` refers to the outcome held in the list, so its box text has to be set before the list is
    // reported.
    Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
        list, NACHWEIS_OUTCOME_ERROR, 0,
        Nachweis_Format_Text("%sTeilsicherheitsbeiwert └╬\\%s╬r", doc_message_prefix, index) + range + "  ",
        NACHWEIS_MARK_FAILED);
    // The box gets plain text without the report's markup: index "M0" with 0.9 reads
    // "Teilsicherheitsbeiwert gammaM0 = 0.9 liegt nicht zwischen 1.0 und 3.5".
    o.box = Nachweis_Format_Text("Teilsicherheitsbeiwert gamma%s", index) + range;
    Nachweis_Report_Outcomes(out, list, 0, show_messages);
    return 1;
}

// Like Matl_Get_Gamma_M_Ser, but the value comes from the ec3_1 part of the set.
double Matl_Get_Gamma_M_Fi(void)
{
    const NAD_EC3_Rec *ec3 = ec3_set();
    return ec3 ? ec3->ec3_1.gamma_M_fi : 0.0;
}
