/*
 * Fills, derives and stores the material records for concrete and reinforcing steel. The setters
 * copy a row of the grade tables, or of the older tables din1045_concrete_tab and
 * din1045_steel_tab, into a caller's record and add the derived values; small functions without
 * state compute stiffness, tensile strength, strains and safety factors from the strength.
 * Stresses are in kN/m², so the formulas made for N/mm² divide by 1000 first. The write and read
 * functions move a record through the open data file as a versioned block, and both must keep the
 * same field order. While a block is read, its version lies on the shared datafile_version_stack
 * and has to be popped again on success and on failure.
 */
#include "ui/beton.h"

#include "mtools/mavo.h"
#include "ui/datafile.h"
#include "ui/din1045.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Strengths are in kN/m² (12000 is 12 N/mm²), strains are plain fractions, negative in
// compression.
struct Grade_Row {
    const char *name;
    const char *light_name;
    double f_ck, eps_c1, eps_cu1, eps_c2, eps_cu2, n;
};

// Rows must stay in ascending f_ck: Concrete_Strains_For_Strength searches them in order and
// divides by the difference of neighbours. Normal and lightweight grades share the row index, so
// the rows with a lightweight name have to come first.
const Grade_Row grade_tab[CONCRETE_GRADE_COUNT] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// Row 0 holds the names set by Rebar_Steel_Set_Grade, row 1 those of Rebar_Steel_Set_Grade_B500;
// both use the same grade index.
const char *const steel_names[2][REBAR_STEEL_GRADE_COUNT] = {{"BSt 500 (A)", "BSt 500 (B)"},
                                                             {"B500A", "B500B"}};

constexpr char kWithdrawn[] = " (nicht mehr genormt!)";
// Written at the head of each block and handed to Begin_Block as the newest version this program
// knows.
constexpr double kConcreteVersion = 1.2;
constexpr double kSteelVersion = 1.0;
constexpr int kNameKept = 49;

// Cuts the name to 49 characters, or to less where the target is smaller, and terminates it in
// both cases. Source and target must not overlap.
void Copy_Name(char *dst, size_t size, const char *src) { std::snprintf(dst, size, "%.*s", kNameKept, src); }

// a of E_cm = a · E0 for the mean strength f_cm in N/mm².
double E_Factor(double f_cm) { return f_cm / 440.0 < 0.2 ? 0.8 + f_cm / 440.0 : 1.0; }

} // namespace

const char *Concrete_Grade_Name(int index)
{
    return index >= 0 && index < CONCRETE_GRADE_COUNT ? grade_tab[index].name : "";
}

const char *Concrete_Light_Grade_Name(int index)
{
    return index >= 0 && index < CONCRETE_LIGHT_GRADE_COUNT ? grade_tab[index].light_name : "";
}

// Any second_set other than 0 picks the second row of names; an index out of range gives an empty
// string.
const char *Rebar_Steel_Grade_Name(int index, int second_set)
{
    return index >= 0 && index < REBAR_STEEL_GRADE_COUNT ? steel_names[second_set ? 1 : 0][index] : "";
}

// An index out of range still sets lightweight and density but leaves the rest of the record as it
// was. For C20/25, f_cm is 28, e0 about 28.85e6 and the factor 0.8 + 28/440 = 0.864, so e_cm
// becomes about 24.9e6 kN/m².
void Concrete_Set_Grade(Concrete_Rec *rec, int index, int lightweight, double density)
{
    rec->lightweight = lightweight;
    // Normal concrete gets 2200 whatever the caller passes; with it Concrete_Eta1 gives 1 and the
    // tensile strength is not reduced.
    rec->density = lightweight ? density : 2200.0;
    const int count = lightweight ? CONCRETE_LIGHT_GRADE_COUNT : CONCRETE_GRADE_COUNT;
    if (index < 0 || index >= count) return;
    const Grade_Row &g = grade_tab[index];
    Copy_Name(rec->name, sizeof rec->name, lightweight ? g.light_name : g.name);
    rec->f_ck = g.f_ck;
    rec->alpha = lightweight ? 0.80 : 0.85;
    if (!lightweight) {
        rec->eps_c1 = g.eps_c1;
        rec->eps_cu1 = g.eps_cu1;
    }
    rec->eps_c2 = g.eps_c2;
    rec->eps_cu2 = g.eps_cu2;
    rec->n = g.n;
    rec->e_automatic = 1;
    const double f_cm = rec->f_ck * 0.001 + 8.0;
    const double e0 = 9.5e6 * std::cbrt(f_cm);
    const double a = E_Factor(f_cm);
    rec->e_cm = a * e0;
    if (lightweight) {
        const double eps = std::fabs(e0) < 1e-5 ? 0.0 : -1.2 * (rec->f_ck + 8000.0) / e0;
        rec->eps_c1 = eps;
        rec->eps_cu1 = eps;
        // The constant is 1/2200², so the modulus falls with the square of density/2200.
        rec->e_cm = a * e0 * 2.0661157024793388e-7 * rec->density * rec->density;
    }
}

// Clamps the index into the older table instead of refusing it, and returns the length of the name
// as stored, after any cut to the field's size.
int Concrete_Set_Old_Grade(Concrete_Rec *rec, int index)
{
    if (index < 0) index = 0;
    if (index > CONCRETE_OLD_GRADE_COUNT - 1) index = CONCRETE_OLD_GRADE_COUNT - 1;
    const Din1045_Concrete_Rec &old = din1045_concrete_tab[index];
    std::snprintf(rec->name, sizeof rec->name, "%s%s", old.name, kWithdrawn);
    // A beta_wn of 25000 gives an f_ck of 19531.25. This must be set before the strains below,
    // which are interpolated from it.
    rec->f_ck = 0.78125 * old.beta_wn;
    rec->alpha = 0.85;
    Concrete_Strains_For_Strength(&rec->eps_c1, &rec->eps_cu1, rec->f_ck);
    rec->lightweight = 0;
    rec->e_automatic = 1;
    rec->eps_c2 = -0.002;
    rec->eps_cu2 = -0.0035;
    rec->n = 2.0;
    rec->density = 2200.0;
    rec->e_cm = old.e_b;
    return static_cast<int>(std::strlen(rec->name));
}

int Concrete_Copy(Concrete_Rec *destination, const Concrete_Rec *source)
{
    // Copying a record onto itself would make Copy_Name's source and target less clearly separate,
    // so it is skipped; otherwise the copy is completed locally before the target changes.
    if (destination != source) {
        Concrete_Rec copy = *source;
        Copy_Name(copy.name, sizeof copy.name, source->name);
        *destination = copy;
    }
    return destination->e_automatic;
}

// Interpolates linearly between the two neighbouring grades and holds the end values outside the
// table. For 27500, halfway from C25/30 to C30/37, t is 0.5 and eps_c1 is -0.00225.
void Concrete_Strains_For_Strength(double *eps_c1, double *eps_cu1, double f_ck)
{
    if (f_ck <= grade_tab[0].f_ck) {
        *eps_c1 = grade_tab[0].eps_c1;
        *eps_cu1 = grade_tab[0].eps_cu1;
        return;
    }
    const Grade_Row &last = grade_tab[CONCRETE_GRADE_COUNT - 1];
    // NaN lands here too: it gets the strains of the strongest grade.
    if (!(f_ck <= last.f_ck)) {
        *eps_c1 = last.eps_c1;
        *eps_cu1 = last.eps_cu1;
        return;
    }
    // Ends with lo.f_ck < f_ck <= hi.f_ck; the early returns above guarantee that such a pair
    // exists.
    int k = 1;
    while (k < CONCRETE_GRADE_COUNT - 1 && f_ck > grade_tab[k].f_ck) k++;
    const Grade_Row &lo = grade_tab[k - 1], &hi = grade_tab[k];
    const double t = (f_ck - lo.f_ck) / (hi.f_ck - lo.f_ck);
    *eps_c1 = lo.eps_c1 + t * (hi.eps_c1 - lo.eps_c1);
    *eps_cu1 = lo.eps_cu1 + t * (hi.eps_cu1 - lo.eps_cu1);
}

double Concrete_E_C0m(double f_ck) { return 9.5e6 * std::cbrt(f_ck / 1000.0 + 8.0); }

double Concrete_E_Cm(double f_ck) { return Concrete_E_C0m(f_ck) * E_Factor(f_ck / 1000.0 + 8.0); }

// The factor is 0.6/2200, so a density of 2200 gives 1.0 and 1100 gives 0.7.
double Concrete_Eta1(double density) { return density * 0.00027272727272727274 + 0.4; }

namespace {
double Tensile(double f_ck, double density, double scale)
{
    const double f = f_ck / 1000.0;
    double f_ctm =
        std::lround(f_ck) < 55000 ? 0.3 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    // Rounding comes before the density factor and the scale. For f_ck 25000, 2.565 becomes 2.6,
    // so the mean is 2600 and the lower value 1820 kN/m² at density 2200.
    f_ctm = Util_Round_Decimals(f_ctm, 1);
    return Concrete_Eta1(density) * scale * f_ctm;
}
} // namespace

double Concrete_F_Ctm(double f_ck, double density) { return Tensile(f_ck, density, 1000.0); }

double Concrete_F_Ctk_005(double f_ck, double density) { return Tensile(f_ck, density, 700.0); }

double Concrete_Beta_Cc(double t, int cement_class)
{
    const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.20 : 0.21;
    if (t <= 1.0) return 1.0;
    // At 28 days the exponent is zero and the result 1; later ages exceed 1. Class 2 at 7 days
    // gives exp(0.25 · (1 - 2)) = 0.78.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Concrete_Gamma_C(double f_ck, int situation)
{
    const double a = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // The second factor only acts above 50000 kN/m²: for 80000 it is 1/0.94 = 1.064, which raises
    // 1.5 to about 1.6.
    return a * std::fmax(1.0, 1.0 / (1.1 - f_ck * 2e-6));
}

double Rebar_Steel_Gamma_S(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Concrete_Neg_Ratio(double a, double b, double c)
{
    // A divisor close to zero yields 0 instead of an infinite or huge ratio.
    if (std::fabs(c) < 1e-5) return 0.0;
    return -a * b / c;
}

void Rebar_Steel_Set_Grade(Rebar_Steel_Rec *rec, int index)
{
    if (index < 0 || index >= REBAR_STEEL_GRADE_COUNT) return;
    Copy_Name(rec->name, sizeof rec->name, steel_names[0][index]);
    rec->f_yk = 500000.0;
    rec->f_tk = 1.05 * rec->f_yk;
    rec->eps_uk = 0.025;
    rec->e_s = 2.0e8;
}

void Rebar_Steel_Set_Grade_B500(Rebar_Steel_Rec *rec, int index)
{
    // Checked here as well, because Rebar_Steel_Set_Grade returns nothing on a bad index and the
    // name lookup below would then read outside the table.
    if (index < 0 || index >= REBAR_STEEL_GRADE_COUNT) return;
    Rebar_Steel_Set_Grade(rec, index);
    Copy_Name(rec->name, sizeof rec->name, steel_names[1][index]);
}

void Rebar_Steel_Set_Old_Grade(Rebar_Steel_Rec *rec, int index)
{
    // Runs parallel to din1045_steel_tab: both are read with the same clamped index, so their
    // order must match.
    static const double f_tk[REBAR_STEEL_OLD_GRADE_COUNT] = {340000.0, 420000.0, 500000.0};
    if (index < 0) index = 0;
    if (index > REBAR_STEEL_OLD_GRADE_COUNT - 1) index = REBAR_STEEL_OLD_GRADE_COUNT - 1;
    const Din1045_Steel_Rec &old = din1045_steel_tab[index];
    std::snprintf(rec->name, sizeof rec->name, "%s%s", old.name, kWithdrawn);
    rec->f_yk = old.beta_s;
    rec->f_tk = f_tk[index];
    rec->eps_uk = 0.005;
    rec->e_s = 2.1e8;
}

// The field order is the file format and must match Concrete_Read. eps_c1 and eps_cu1 are not
// stored, so reading a block leaves them untouched in the record.
int Concrete_Write(const Concrete_Rec *rec)
{
    const double reserved = 0.0;
    if (Datafile_Write_Struct_Version(kConcreteVersion)) return 1;
    if (Datafile_Write_Field(rec->name, 't') || Datafile_Write_Field(&rec->f_ck, 'd') ||
        Datafile_Write_Field(&rec->alpha, 'd') || Datafile_Write_Field(&rec->eps_c2, 'd') ||
        Datafile_Write_Field(&rec->eps_cu2, 'd') || Datafile_Write_Field(&rec->n, 'd') ||
        Datafile_Write_Field(&rec->lightweight, 'i') || Datafile_Write_Field(&rec->density, 'd') ||
        Datafile_Write_Field(&reserved, 'd') || Datafile_Write_Field(&rec->e_automatic, 'i') ||
        Datafile_Write_Field(&rec->e_cm, 'd'))
        return 1;
    return Datafile_Write_Newline();
}

int Rebar_Steel_Write(const Rebar_Steel_Rec *rec)
{
    const double reserved = 0.0;
    if (Datafile_Write_Struct_Version(kSteelVersion)) return 1;
    if (Datafile_Write_Field(rec->name, 't') || Datafile_Write_Field(&rec->f_yk, 'd') ||
        Datafile_Write_Field(&rec->f_tk, 'd') || Datafile_Write_Field(&rec->eps_uk, 'd') ||
        Datafile_Write_Field(&rec->e_s, 'd') || Datafile_Write_Field(&reserved, 'd'))
        return 1;
    return Datafile_Write_Newline();
}

namespace {

// Pushes the block's structure version (version 0 when the block has none)
// and reads the name into the record. 0 done, 1 on an error; on success the
// caller pops the version.
[[nodiscard]] int Begin_Block(char *name, size_t size, double program_version)
{
    char text[256];
    // The position is kept because the first field can be either the version or already the name;
    // only its first character tells. A name in a block without a version therefore must not begin
    // with a digit.
    const long at = Datafile_Tell();
    if (Datafile_Read_Field(text, 't', 0.0, 0.0)) return 1;
    if (!std::isdigit(static_cast<unsigned char>(text[0]))) {
        // A block without a version line is read as version 0.
        Datafile_Version_Stack_Rec &stack = datafile_version_stack;
        // Keeps the pushed entry inside the array, since depth is the index of the current top.
        if (stack.depth + 1 >= DATAFILE_STACK_SIZE) return 1;
        stack.version[++stack.depth] = 0.0;
    } else {
        // Goes back so that Datafile_Push_Version reads the version line itself.
        if (Datafile_Seek(at)) return 1;
        const int pushed = Datafile_Push_Version(program_version);
        if (pushed != 0) {
            if (pushed == 2) Datafile_Pop_Version(); // a newer version was pushed
            return 1;
        }
        if (Datafile_Read_Field(text, 't', 0.0, 0.0)) {
            Datafile_Pop_Version();
            return 1;
        }
    }
    Copy_Name(name, size, text);
    return 0;
}

} // namespace

// Fields are read straight into the record, so after a failure it may be partly overwritten.
int Concrete_Read(Concrete_Rec *rec)
{
    if (Begin_Block(rec->name, sizeof rec->name, kConcreteVersion)) return 1;
    double reserved = 0.0;
    int bad =
        Datafile_Read_Field(&rec->f_ck, 'd', 0.0, 0.0) || Datafile_Read_Field(&rec->alpha, 'd', 0.0, 0.0) ||
        Datafile_Read_Field(&rec->eps_c2, 'd', 0.0, 0.0) ||
        Datafile_Read_Field(&rec->eps_cu2, 'd', 0.0, 0.0) || Datafile_Read_Field(&rec->n, 'd', 0.0, 0.0) ||
        Datafile_Read_Field(&rec->lightweight, 'i', 0.0, 0.0) ||
        Datafile_Read_Field(&rec->density, 'd', 0.0, 0.0);
    if (!bad) {
        if (!rec->lightweight) rec->density = 2200.0;
        // The modulus to fall back on needs strength, kind and density, hence the split into two
        // reads. A lightweight density of 1760 scales it by 0.8² = 0.64.
        double e_default = Concrete_E_Cm(rec->f_ck);
        if (rec->lightweight) e_default *= (rec->density / 2200.0) * (rec->density / 2200.0);
        bad = Datafile_Read_Field(&reserved, 'd', 0.0, 0.0) ||
              Datafile_Read_Field(&rec->e_automatic, 'i', 1.2, 1.0) ||
              Datafile_Read_Field(&rec->e_cm, 'd', 1.1, e_default);
    }
    // Runs after failed reads too, so that the enclosing block finds its own version on top again.
    Datafile_Pop_Version();
    return bad ? 1 : 0;
}

int Rebar_Steel_Read(Rebar_Steel_Rec *rec)
{
    if (Begin_Block(rec->name, sizeof rec->name, kSteelVersion)) return 1;
    double reserved = 0.0;
    const int bad =
        Datafile_Read_Field(&rec->f_yk, 'd', 0.0, 0.0) || Datafile_Read_Field(&rec->f_tk, 'd', 0.0, 0.0) ||
        Datafile_Read_Field(&rec->eps_uk, 'd', 0.0, 0.0) || Datafile_Read_Field(&rec->e_s, 'd', 0.0, 0.0) ||
        Datafile_Read_Field(&reserved, 'd', 0.0, 0.0);
    Datafile_Pop_Version();
    return bad ? 1 : 0;
}
