// Structural material record: grades of the EN 1993-1-1 list, the data-file
// block, the completion and check for a thickness, and the report lines.
#include "stahl_ec3/elements/matl.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "nad/nadset.h"
#include "output/datafld.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "platform/quorwin.h"
#include "quorextr/grades/alguete.h"
#include "quorextr/grades/stguete.h"

const Grade_EC3_Rec ec3_grade_table[EC3_GRADE_COUNT] = {
    {"S235            ", 0.8, 235, 360, 215, 360},  // 0
    {"S275            ", 0.85, 275, 430, 255, 410}, // 1
    {"S355            ", 0.9, 355, 490, 335, 470},  // 2
    {"S450            ", 1.0, 440, 550, 410, 550},  // 3
    {"S275 N/NL       ", 0.85, 275, 390, 255, 370}, // 4
    {"S355 N/NL       ", 0.9, 355, 490, 335, 470},  // 5
    {"S420 N/NL       ", 1.0, 420, 520, 390, 520},  // 6
    {"S460 N/NL       ", 1.0, 460, 540, 430, 540},  // 7
    {"S275 M/ML       ", 0.85, 275, 370, 255, 360}, // 8
    {"S355 M/ML       ", 0.9, 355, 470, 335, 450},  // 9
    {"S420 M/ML       ", 1.0, 420, 520, 390, 500},  // 10
    {"S460 M/ML       ", 1.0, 460, 540, 430, 530},  // 11
    {"S235 W          ", 0.8, 235, 360, 215, 340},  // 12
    {"S355 W          ", 0.9, 355, 490, 335, 490},  // 13
    {"S460 Q/QL/QL1   ", 1.0, 460, 570, 440, 550},  // 14
    {"S235 H          ", 0.8, 235, 360, 215, 340},  // 15
    {"S275 H          ", 0.85, 275, 430, 255, 410}, // 16
    {"S355 H          ", 0.9, 355, 510, 335, 490},  // 17
    {"S275 NH/NLH     ", 0.85, 275, 390, 255, 370}, // 18
    {"S355 NH/NLH     ", 0.9, 355, 490, 335, 470},  // 19
    {"S420 NH/NLH     ", 1.0, 420, 540, 390, 520},  // 20
    {"S460 NH/NLH     ", 1.0, 460, 560, 430, 550},  // 21
    {"S275 MH/MLH     ", 0.85, 275, 360, 0, 0},     // 22
    {"S355 MH/MLH     ", 0.9, 355, 470, 0, 0},      // 23
    {"S420 MH/MLH     ", 1.0, 420, 500, 0, 0},      // 24
    {"S460 MH/MLH     ", 1.0, 460, 530, 0, 0},      // 25
};

namespace {

// Plates thicker than 80 mm: EN 1993-1-1 Table 3.1 ends at 80 mm and leaves
// the rest to the product standard. EN 10025-2 gives the minimum yield
// strength R_eH and the lower end of the tensile strength R_m of the
// non-alloy grades S235, S275 and S355 (table rows 0 to 2) by nominal
// thickness; the other rows have no values here above 80 mm.
struct Thick_Band {
    double t_max; // upper end of the band, mm (the band starts at the end of the one before, or 80)
    double f_y[3], f_u[3];
};
constexpr Thick_Band thick_bands[] = {
    {100.0, {215, 235, 315}, {360, 410, 470}},
    {150.0, {195, 225, 295}, {350, 400, 450}},
    {200.0, {185, 215, 285}, {340, 380, 450}},
};
constexpr int kThickGrades = 3;

// The band of thickness t (above 80 mm) of a row that has one, else null.
const Thick_Band *thick_band(int grade, double t)
{
    if (grade < 0 || grade >= kThickGrades) return nullptr;
    for (const Thick_Band &band : thick_bands)
        if (t <= band.t_max) return &band;
    return nullptr;
}

} // namespace

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kShearFactor = 0.3846153846153846; // G = E / 2.6
constexpr double kTol = 0.01;

// Ring of ten name buffers: a returned name stays valid for ten more names.
char grade_name_ring[10][20];
int grade_name_next = 0;

char *next_name_buffer()
{
    char *buf = grade_name_ring[grade_name_next];
    grade_name_next = (grade_name_next + 1) % 10;
    buf[0] = '\0';
    return buf;
}

bool in_table(int index) { return (unsigned)index < (unsigned)EC3_GRADE_COUNT; }

bool differ(double a, double b) { return std::fabs(a - b) > kTol; }

void pad_designation(Matl_Rec *m)
{
    m->designation[sizeof(m->designation) - 1] = '\0';
    Util_Pad_Blanks(m->designation, 26);
}

// Reads one blank-separated token; keeps at most size - 1 characters and
// consumes the rest of a longer token. 0 at the end of the stream.
[[nodiscard]] int read_token(FILE *fp, char *buf, size_t size)
{
    int c;
    do {
        c = getc_unlocked(fp);
    } while (c != EOF && std::isspace(c));
    if (c == EOF) return 0;
    size_t n = 0;
    while (c != EOF && !std::isspace(c)) {
        if (n + 1 < size) buf[n++] = (char)c;
        c = getc_unlocked(fp);
    }
    buf[n] = '\0';
    if (c != EOF) std::ungetc(c, fp);
    return 1;
}

// f_y and f_u of the thickness band of t: up to 40 mm, up to 80 mm, above.
void use_thickness_band(Matl_Rec *m, double t)
{
    if (t < 40.001) {
        m->f_y = m->f_y_40;
        m->f_u = m->f_u_40;
    } else if (t < 80.001) {
        m->f_y = m->f_y_80;
        m->f_u = m->f_u_80;
    } else {
        m->f_y = m->f_y_over_80;
        m->f_u = m->f_u_over_80;
    }
}

int de_rules_active()
{
    const NAD_EC3_Rec *ec3 = static_cast<const NAD_EC3_Rec *>(NAD_Get_EC3_Set());
    return ec3 && ec3->de_rules ? 1 : 0;
}

// User values of an aluminium material: f_o and f_u of the lowest band.
void complete_user_alu(Matl_Rec *m, Matl_Faults *faults)
{
    char line[256], box[256];
    m->f_y = m->f_y_40;
    m->f_u = m->f_u_40;
    const double f_o = m->f_y;
    if (!(f_o >= 1.0)) { // NaN fails as well
        std::snprintf(line, sizeof line, "0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²", f_o, 1.0);
        std::snprintf(box, sizeof box, "0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²", f_o, 1.0);
        faults->add(line, box);
    } else if (!(m->f_u >= f_o - 1.0)) {
        std::snprintf(line, sizeof line, "Zugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²",
                      m->f_u, f_o);
        std::snprintf(box, sizeof box, "Zugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²", m->f_u, f_o);
        faults->add(line, box);
    } else if (m->f_u < f_o) {
        m->f_u = f_o;
    }
}

// User values of a steel material for thickness t_used.
void complete_user_steel(Matl_Rec *m, double t_used, Matl_Faults *faults)
{
    char line[256], box[256];
    // Grades above 25 have only the values up to 40 mm.
    use_thickness_band(m, m->grade > 25 ? 0.0 : t_used);
    if (!(m->f_y >= 1.0)) {
        std::snprintf(line, sizeof line, "Streckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²", m->f_y, 1.0);
        std::snprintf(box, sizeof box, "Streckgrenze fy = %.1lf N/mm² < %.0lf N/mm²", m->f_y, 1.0);
        faults->add(line, box);
    }
    if (!(m->f_u >= m->f_y - 0.001)) {
        std::snprintf(line, sizeof line,
                      "Zugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²", m->f_u,
                      m->f_y);
        std::snprintf(box, sizeof box, "Zugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²",
                      m->f_u, m->f_y);
        faults->add(line, box);
    } else if (m->f_u < m->f_y) {
        m->f_u = m->f_y;
    }
}

void check_user_E(const Matl_Rec *m, Matl_Faults *faults)
{
    if (m->E >= 1.0) return;
    char line[256], box[256];
    std::snprintf(line, sizeof line, "E-Modul E = %.1lf N/mm² < %.1lf N/mm²", m->E, 1.0);
    std::snprintf(box, sizeof box, "E-Modul E = %.1lf N/mm² < %.1lf N/mm²", m->E, 1.0);
    faults->add(line, box);
}

// The correlation factor of the German annex for the grades it changes.
double de_rules_beta_w(int grade, double beta_w)
{
    switch (grade) {
    case 6:
    case 10:
    case 20:
    case 24:
        return 0.88;
    case 3:
    case 7:
    case 11:
    case 14:
    case 21:
    case 25:
        return 0.85;
    default:
        return beta_w;
    }
}

// A grade of the EN 1993-1-1 list for thickness t_used (t as given).
void complete_ec3_grade(Matl_Rec *m, double t_used, double t, Matl_Faults *faults)
{
    const int de_rules = de_rules_active();
    if (m->grade < 0) {
        m->grade = 0;
        faults->error = true;
    }
    if (m->grade > 25) {
        m->alpha_T = 1.2;
        return;
    }
    const Grade_EC3_Rec &row = ec3_grade_table[m->grade];
    const bool upper_band = !(t_used < 40.001);
    const bool over_80 = !(t_used < 80.001);
    m->f_y_40 = row.f_y_40;
    m->f_u_40 = row.f_u_40;
    m->f_y_80 = row.f_y_80;
    m->f_u_80 = row.f_u_80;
    // The band above 80 mm holds the product standard's values when the
    // thickness completed lies above 80 mm (a row without them then gets no
    // strength at all, below); otherwise the 40-80 values, as files hold them.
    const Thick_Band *band = over_80 ? thick_band(m->grade, t_used) : nullptr;
    m->f_y_over_80 = band ? band->f_y[m->grade] : over_80 ? 0.0 : row.f_y_80;
    m->f_u_over_80 = band ? band->f_u[m->grade] : over_80 ? 0.0 : row.f_u_80;
    m->f_y = over_80 ? m->f_y_over_80 : upper_band ? row.f_y_80 : row.f_y_40;
    m->f_u = over_80 ? m->f_u_over_80 : upper_band ? row.f_u_80 : row.f_u_40;
    m->beta_w = row.beta_w;
    m->E = 210000.0;
    m->alpha_T = 1.2;
    if (de_rules) m->beta_w = de_rules_beta_w(m->grade, m->beta_w);
    // Rows 22-25 (the MH/MLH hollow sections) are defined only up to 40 mm;
    // above that the table holds no strengths, and a zero strength must never
    // pass as a checked material.
    if (upper_band && row.f_y_80 < 1.0) {
        char name[20], line[256], box[256];
        std::snprintf(name, sizeof name, "%s", Grade_Get_EC3_Name(0, m->grade));
        std::snprintf(
            line, sizeof line,
            "Stahlgüte %s ist nur für t ¾ 40 mm definiert: t = %.1lf mm, Materialparameter vorgeben", name,
            t);
        std::snprintf(
            box, sizeof box,
            "Stahlgüte %s ist nur für t <= 40 mm definiert: t = %.1lf mm, Materialparameter vorgeben", name,
            t);
        faults->add(line, box);
    } else if (over_80 && !band) {
        char name[20], line[256], box[256];
        std::snprintf(name, sizeof name, "%s", Grade_Get_EC3_Name(0, m->grade));
        // The band named: above the last band of a row that has bands, else above 80 mm.
        const double limit = m->grade < kThickGrades ? thick_bands[std::size(thick_bands) - 1].t_max : 80.0;
        const char *format = "Stahlgüte %s: für t = %.1lf mm > %.0lf mm sind keine Festigkeitswerte "
                             "hinterlegt, Materialparameter vorgeben";
        std::snprintf(line, sizeof line, format, name, t, limit);
        std::snprintf(box, sizeof box, format, name, t, limit);
        faults->add(line, box);
    }
}

// A grade of the shared steel list for thickness t_used.
void complete_shared_grade(Matl_Rec *m, double t_used, Matl_Faults *faults)
{
    if (m->grade < 0) {
        m->grade = 0;
        faults->error = true;
    }
    if (m->grade == 3 || m->grade == 7 || m->grade == 11) m->grade--;
    if (m->grade <= 10) {
        const int code = Grade_Get_Library_Code(m->grade) & 0xFFFF;
        const Grade_Steel_Rec *g = Grade_Steel_Lookup(code);
        m->f_y = Grade_Steel_Get_Fy(code, t_used);
        m->f_u = g->f_u;
        m->f_y_40 = Grade_Steel_Get_Fy(code, 1.0);
        m->f_y_80 = Grade_Steel_Get_Fy(code, 41.0);
        m->f_y_over_80 = Grade_Steel_Get_Fy(code, 81.0);
        m->f_u_40 = m->f_u_80 = m->f_u_over_80 = g->f_u;
        m->beta_w = g->weld_factor;
    }
    m->E = 210000.0;
    m->alpha_T = 1.2;
}

void complete_alu_grade(Matl_Rec *m)
{
    const Grade_Alu_Rec *a = Grade_Alu_Lookup(m->grade);
    m->f_y = m->f_y_40 = m->f_y_80 = m->f_y_over_80 = a->f_o;
    m->f_u = m->f_u_40 = m->f_u_80 = m->f_u_over_80 = a->f_u;
    m->beta_w = 0.0;
    m->E = 70000.0;
    m->alpha_T = 2.3;
}

// Each fault as a failed report line with its box, filed by the line.
void add_faults(const Matl_Faults &faults, const char *prefix, Nachweis_Outcome_List &list)
{
    for (int i = 0; i < faults.count; i++) {
        Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
            list, NACHWEIS_OUTCOME_ERROR, 0,
            std::string(doc_message_prefix) + prefix + faults.item[i].line + "  ", NACHWEIS_MARK_FAILED);
        Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, nullptr);
        o.box = std::string(prefix) + faults.item[i].box;
    }
}

// One completion pass for thickness t, its faults into faults; with report
// the checking form (with the E test), else the silent form.
void complete(Matl_Rec *m, double t, Matl_Faults &faults, bool report)
{
    const double t_used = (m->kind == 0 && t > 80.1) ? t : (t < 80.0 ? t : 80.0);
    if (m->user_values) {
        if (m->kind == 2)
            complete_user_alu(m, &faults);
        else
            complete_user_steel(m, t_used, &faults);
        if (report) check_user_E(m, &faults);
    } else if (m->kind == 0) {
        complete_ec3_grade(m, t_used, t, &faults);
    } else if (m->kind == 1) {
        complete_shared_grade(m, t_used, &faults);
    } else if (m->kind == 2) {
        complete_alu_grade(m);
    }

    if (m->kind >= 0 && m->kind <= 2) {
        m->nu = 0.3;
        m->G = m->E * kShearFactor;
    }
    m->table_grade = m->grade;
    pad_designation(m);
}

} // namespace

void Matl_Faults::add(const char *line, const char *box)
{
    error = true;
    if (count >= 4) return;
    std::snprintf(item[count].line, sizeof item[count].line, "%s", line);
    std::snprintf(item[count].box, sizeof item[count].box, "%s", box);
    count++;
}

bool Matl_Thick_Band(int grade, double t, double *from, double *to)
{
    if (!(t > 80.1)) return false;
    const Thick_Band *band = thick_band(grade, t);
    if (!band) return false;
    double lower = 80.0;
    for (const Thick_Band &b : thick_bands) {
        if (&b == band) break;
        lower = b.t_max;
    }
    if (from) *from = lower;
    if (to) *to = band->t_max;
    return true;
}

int Matl_Check_Faults(const Matl_Rec *m, double t, Matl_Faults *faults)
{
    if (!m || !faults) return 0;
    // The checking completion judges the values it completes; it works on a
    // copy, so that the caller's record stays as it is.
    Matl_Rec judged = *m;
    complete(&judged, t, *faults, true);
    return faults->error ? 1 : 0;
}

void Matl_Show_Box(const char *format, ...)
{
    char text[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    PrintMessage(text);
}

std::string Matl_Rule_Box_Text(const Nachweis_Rule_Rec &box_names, double value, const char *relation,
                               double limit, bool with_value)
{
    if (with_value) return Nachweis_Rule_Text(box_names, value, relation, limit);
    std::string text = std::string(box_names.what) + " " + (relation ? relation : "?") + " ";
    if (box_names.limit_name) text += std::string(box_names.limit_name) + " = ";
    (void)Util_Format_Value_Append(
        text, box_names.limit_format ? box_names.limit_format : box_names.value_format, limit);
    return text;
}

int Matl_Init(Matl_Rec *m)
{
    if (!m) return 0;
    std::memset(m, 0, sizeof *m);
    pad_designation(m);
    m->beta_w = 0.8;
    m->E = 210000.0;
    m->alpha_T = 1.2;
    m->nu = 0.3;
    m->G = 210000.0 / 2.6;
    return 0;
}

void Matl_Set_From_Grade(Matl_Rec *m)
{
    if (!m) return;
    Matl_Init(m);
    Matl_Faults faults; // a grade of the table, no user values to refuse
    complete(m, 0.0, faults, false);
}

void Matl_Copy(const Matl_Rec *src, Matl_Rec *dst)
{
    if (!dst) return;
    Matl_Init(dst);
    if (!src) return;
    *dst = *src;
    dst->designation[sizeof(dst->designation) - 1] = '\0';
}

void Matl_Copy_For_Thickness(const Matl_Rec *src, Matl_Rec *dst, double t)
{
    Matl_Copy(src, dst);
    if (!dst || !src) return;
    use_thickness_band(dst, t);
}

int Matl_Compare(const Matl_Rec *a, const Matl_Rec *b)
{
    if (!a || !b) return 0;
    if (a->user_values != b->user_values || a->grade != b->grade || a->kind != b->kind) return 0;
    if (a->user_values) {
        if (differ(a->f_y_40, b->f_y_40) || differ(a->f_u_40, b->f_u_40) || differ(a->f_y_80, b->f_y_80) ||
            differ(a->f_u_80, b->f_u_80) || differ(a->f_y_over_80, b->f_y_over_80) ||
            differ(a->f_u_over_80, b->f_u_over_80) || differ(a->E, b->E) || differ(a->beta_w, b->beta_w))
            return 0;
    }
    if (differ(a->f_y, b->f_y) || differ(a->f_u, b->f_u) || differ(a->nu, b->nu) || differ(a->G, b->G) ||
        differ(a->alpha_T, b->alpha_T))
        return 0;
    return 1;
}

int Matl_Write(FILE *fp, const Matl_Rec *m)
{
    if (!fp || !m) return 1;
    // The designation goes out as one token: blanks as '~', never empty.
    char token[sizeof(m->designation)];
    std::snprintf(token, sizeof token, "%.27s", m->designation);
    if (token[0] == '\0') Util_Pad_Blanks(token, 26);
    Util_Convert_Blank_To_Tilde(token);
    int bad = 0;
    bad |= std::fprintf(fp, " %d\n", (int)MATL_DATA_VERSION) < 0;
    bad |= std::fprintf(fp, " %d %d %lf %lf %lf", m->grade, m->user_values, 0.0, 0.0, m->beta_w) < 0;
    bad |= std::fprintf(fp, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0;
    bad |= std::fprintf(fp, " %lf %lf %lf %lf %lf %lf\n", m->f_y_40, m->f_u_40, m->f_y_80, m->f_u_80,
                        m->f_y_over_80, m->f_u_over_80) < 0;
    bad |= std::fprintf(fp, " %s\n", token) < 0;
    return (bad || std::ferror(fp)) ? 1 : 0;
}

int Matl_Read(FILE *fp, Matl_Rec *m)
{
    if (!fp) return 1;
    Util_Fields_Rec r = Util_Fields_Open(fp, 0);
    return Matl_Read_Fields(&r, m);
}

int Matl_Read_Fields(Util_Fields_Rec *r, Matl_Rec *m, Matl_Rec *stored)
{
    if (!r || !r->stream || !m) return 1;
    int version = 0;
    if (Util_Fields_Version(r, &version, MATL_DATA_VERSION, 0) != 0) return 1;
    double f_y_single = 0.0, f_u_single = 0.0;
    if (Util_Fields_Read(r, &m->grade, &m->user_values, &f_y_single, &f_u_single, &m->beta_w) != 0) return 1;
    // Grade 26 stands for a stainless steel that holds its own strengths.
    if (m->kind == 0 && Util_Fields_Index(r, 1, "Stahlsorte", m->grade, EC3_GRADE_COUNT + 1) != 0) return 1;
    if (Util_Fields_Range(r, 2, "Schalter \"Vorgabe\"", m->user_values, 0, 1) != 0) return 1;
    if (Util_Fields_Read(r, &m->E, &m->nu, &m->G, &m->alpha_T) != 0) return 1;
    if (version <= 0) {
        if (Util_Fields_End_Line(r) != 0) return 1;
        m->f_y_40 = m->f_y_80 = m->f_y_over_80 = f_y_single;
        m->f_u_40 = m->f_u_80 = m->f_u_over_80 = f_u_single;
    } else {
        if (Util_Fields_Line(r, &m->f_y_40, &m->f_u_40, &m->f_y_80, &m->f_u_80, &m->f_y_over_80,
                             &m->f_u_over_80) != 0)
            return 1;
        if (version >= 2) {
            // The modules' files have always been read with the token cut to
            // the field; the line mode refuses a longer one.
            if (r->lines ? Util_Fields_Token(r, m->designation, sizeof m->designation) != 0 ||
                               Util_Fields_End_Line(r) != 0
                         : !read_token(r->stream, m->designation, sizeof m->designation))
                return 1;
            Util_Convert_Tilde_To_Blank(m->designation);
        }
    }
    if (stored) *stored = *m;
    // Completes the record only; a faulty value is reported when the record is
    // checked for its thickness, and does not make the read fail.
    Matl_Complete(m, 0.0);
    return 0;
}

int Matl_Judge(const Matl_Rec *m, double t, const char *prefix, Nachweis_Outcome_List &list)
{
    if (!m) return 0;
    if (!prefix) prefix = "";
    if (m->kind == 0 && t > 80.1 && !m->user_values) {
        std::string box;
        (void)Util_Format_Append(
            box, "%sStahldicke t = %.1lf mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)", prefix,
            t);
        Nachweis_Add_Box(list, box);
    }
    Matl_Faults faults;
    const int result = Matl_Check_Faults(m, t, &faults);
    add_faults(faults, prefix, list);
    return result;
}

int Matl_Check(const Matl_Rec *m, double t, FILE *out, int show_messages, const char *prefix)
{
    Nachweis_Outcome_List list;
    const int result = Matl_Judge(m, t, prefix, list);
    Nachweis_Report_Outcomes(out, list, 0, show_messages);
    return result;
}

void Matl_Complete(Matl_Rec *m, double t)
{
    if (!m) return;
    Matl_Faults faults;
    complete(m, t, faults, false);
}

const char *Grade_Get_EC3_Name(int flag, int index)
{
    char *buf = next_name_buffer(); // silent; Matl_Check reports
    if (flag || !in_table(index)) return buf;
    // "%s" into 20 bytes: the name (17 bytes with its end) always fits.
    static_assert(sizeof ec3_grade_table[0].name < 20, "a grade name fits the buffer");
    size_t n = strnlen(ec3_grade_table[index].name, sizeof ec3_grade_table[0].name);
    std::memcpy(buf, ec3_grade_table[index].name, n);
    buf[n] = '\0';
    while (n > 0 && buf[n - 1] == ' ') buf[--n] = '\0';
    return buf;
}

int Grade_Is_S235(int i) { return i == 0 || i == 12 || i == 15; }
int Grade_Is_S275(int i) { return i == 1 || i == 4 || i == 8 || i == 16 || i == 18 || i == 22; }
int Grade_Is_S355(int i) { return i == 2 || i == 5 || i == 9 || i == 13 || i == 17 || i == 19 || i == 23; }
int Grade_Is_S420(int i) { return i == 6 || i == 10 || i == 20 || i == 24; }
int Grade_Is_S460(int i) { return i == 3 || i == 7 || i == 11 || i == 14 || i == 21 || i == 25; }
int Grade_Is_Weathering(int i) { return i == 12 || i == 13; }

Matl_Beta_W_Rec Matl_Table_Beta_W_For_F_u(double f_u)
{
    // The rows of EN 10025 products; the hollow sections of EN 10210 and
    // EN 10219 follow them.
    constexpr int en10025_rows = 15;
    static const struct {
        int (*is)(int);
        const char *name;
    } classes[] = {{Grade_Is_S235, "S235"},
                   {Grade_Is_S275, "S275"},
                   {Grade_Is_S355, "S355"},
                   {Grade_Is_S420, "S420"},
                   {Grade_Is_S460, "S460"}};
    const int de_rules = de_rules_active();
    Matl_Beta_W_Rec found{};
    for (const auto &c : classes) {
        int lowest = -1;
        for (int row = 0; row < en10025_rows; row++)
            if (c.is(row) && (lowest < 0 || ec3_grade_table[row].f_u_40 < ec3_grade_table[lowest].f_u_40))
                lowest = row;
        if (lowest < 0) continue;
        const Grade_EC3_Rec &row = ec3_grade_table[lowest];
        // The lowest class stands for every f_u below it; a higher one is
        // taken only when f_u reaches it (NaN reaches none).
        if (found.class_name && !(f_u >= row.f_u_40)) continue;
        found.beta_w = de_rules ? de_rules_beta_w(lowest, row.beta_w) : row.beta_w;
        found.threshold = row.f_u_40;
        found.class_name = c.name;
    }
    return found;
}

int Grade_Get_Library_Code(int index)
{
    static const int codes[EC3_GRADE_COUNT] = {5, 6,  7, 32, 8, 10, 33, 12, 9,  11, 34, 13, 5,
                                               7, 12, 5, 6,  7, 6,  7,  33, 12, 6,  7,  33, 12};
    return in_table(index) ? codes[index] : -1;
}

int Grade_From_Library_Code(int code)
{
    switch (code) {
    case 5:
        return 0;
    case 6:
        return 1;
    case 7:
        return 2;
    case 32:
        return 3;
    case 8:
        return 4;
    case 10:
        return 5;
    case 33:
        return 6;
    case 12:
        return 7;
    case 9:
        return 8;
    case 11:
        return 9;
    case 34:
        return 10;
    case 13:
        return 11;
    default:
        return -1;
    }
}

double Grade_Get_EC3_Limit(int flag, int index, double value)
{
    return (flag == 0 && in_table(index)) ? 150.0 : value;
}

const Grade_Choice_Name *Grade_Build_Shared_List_Names(void)
{
    static Grade_Choice_Name names[11];
    static bool built = false;
    if (!built) {
        static const int codes[11] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
        for (int i = 0; i < 11; i++)
            std::snprintf(names[i], sizeof names[i], "%.16s",
                          codes[i] < 0 ? "---" : Grade_Steel_Get_Name(codes[i]));
        built = true;
    }
    return names;
}

double Matl_Design_Strength(double f, double gamma) { return f / gamma; }

double Matl_Shear_Design_Strength(double f, double gamma) { return f / (gamma * kSqrt3); }

namespace {

// Trimmed copy of the designation; true when it is longer than one character.
bool trimmed_designation(const Matl_Rec *m, char (&buf)[sizeof(Matl_Rec::designation)])
{
    // "%.27s": at most 27 bytes, up to the first zero.
    const size_t n = strnlen(m->designation, sizeof buf - 1);
    std::memcpy(buf, m->designation, n);
    buf[n] = '\0';
    Util_Trim_Blanks(buf);
    return std::strlen(buf) > 1;
}

void raise_indent(double by) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + by); }

void print_plain_strengths(const Matl_Rec *m, FILE *out, const char *suffix)
{
    Doc_Printf(out, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", doc_message_prefix, suffix, m->f_y);
    Doc_Printf(out, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", doc_message_prefix, suffix, m->f_u);
}

void print_beta_w(const Matl_Rec *m, FILE *out, const char *suffix)
{
    Doc_Printf(out, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n", doc_message_prefix, suffix,
               m->beta_w);
}

void print_E(const Matl_Rec *m, FILE *out, const char *suffix)
{
    Doc_Printf(out, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", doc_message_prefix, suffix, m->E);
}

// One strength in its three thickness bands. A band no plate takes is not
// judged by the record check, so its user value may be any number: beyond
// the bound it is said by the bound, as every printed value is.
void print_band_strengths(FILE *out, const char *name, const char *symbol, const char *suffix,
                          const double (&f)[3])
{
    char text[3][UTIL_FIXED_MAX];
    for (int i = 0; i < 3; i++) Util_Format_Stated(text[i], f[i], 1);
    Doc_Printf(out, "%s%s %s%s,t¾40mm╬r %s N/mm²,  ", doc_message_prefix, name, symbol, suffix, text[0]);
    Doc_Printf(out, "%s%s,t¾80mm╬r %s N/mm²,  ", symbol, suffix, text[1]);
    Doc_Printf(out, "%s%s,t>80mm╬r %s N/mm²\n", symbol, suffix, text[2]);
}

// Heading of a steel material; false when the output ends with it.
bool print_steel_heading(const Matl_Rec *m, FILE *out, int with_values)
{
    char desig[sizeof(Matl_Rec::designation)];
    const bool long_desig = trimmed_designation(m, desig);
    if (m->user_values) {
        Doc_Printf(out, "%s", doc_message_prefix);
        if (long_desig) Doc_Printf(out, "%s, ", desig);
        Doc_Printf(out, "Stahlparameter:\n");
        return true;
    }
    Doc_Printf(out, "%sStahlgüte %s", doc_message_prefix, Grade_Get_EC3_Name(0, m->grade));
    if (long_desig) Doc_Printf(out, "  (%s)", desig);
    if (m->grade == 26) Doc_Printf(out, ", Edelstahl");
    if (!with_values) {
        Doc_Printf(out, "\n");
        return false;
    }
    Doc_Printf(out, ", Rechenparameter:\n");
    return true;
}

void print_alu(const Matl_Rec *m, FILE *out, int flags, int with_values, const char *suffix)
{
    char desig[sizeof(Matl_Rec::designation)];
    const bool long_desig = trimmed_designation(m, desig);
    if (m->user_values) {
        Doc_Printf(out, "%s", doc_message_prefix);
        if (long_desig) Doc_Printf(out, "%s, ", desig);
        Doc_Printf(out, "Parameter:\n");
    } else {
        Doc_Printf(out, "%sLegierung %s, %s", doc_message_prefix, Grade_Alu_Get_Alloy(m->grade),
                   Grade_Alu_Get_Temper(m->grade));
        if (long_desig) Doc_Printf(out, "  (%s)", desig);
        if (with_values) Doc_Printf(out, ", Rechenparameter:");
        Doc_Printf(out, "\n");
        if (!with_values) return;
    }
    raise_indent(0.3);
    Doc_Printf(out, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n", doc_message_prefix, m->f_y);
    Doc_Printf(out, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", doc_message_prefix, suffix, m->f_u);
    if (flags & 0x4) print_E(m, out, suffix);
    raise_indent(-0.3);
}

} // namespace

void Matl_Print(const Matl_Rec *m, FILE *out, int flags, int with_values, const char *suffix)
{
    if (!m || !out) return;
    if (!suffix) suffix = "";
    if (m->kind == 2) {
        print_alu(m, out, flags, with_values, suffix);
        return;
    }
    if (m->kind != 0 && m->kind != 1) return;
    if (!print_steel_heading(m, out, with_values)) return;
    raise_indent(0.3);
    print_plain_strengths(m, out, suffix);
    if (flags & 0x2) print_beta_w(m, out, suffix);
    if (flags & 0x4) print_E(m, out, suffix);
    if (flags & 0x80)
        Doc_Printf(out, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n",
                   doc_message_prefix, suffix, m->alpha_T, doc_times_sign);
    raise_indent(-0.3);
}

void Matl_Print_Bands(const Matl_Rec *m, FILE *out, int flags, int with_values, const char *suffix)
{
    if (!m || !out) return;
    if (!suffix) suffix = "";
    if (m->kind == 2) {
        print_alu(m, out, flags, with_values, suffix);
        return;
    }
    if (m->kind != 0 && m->kind != 1) return;

    double f_y[3], f_u[3];
    if (m->kind == 1 && m->grade >= 0 && m->grade <= 10) {
        const int code = Grade_Get_Library_Code(m->grade) & 0xFFFF;
        f_y[0] = Grade_Steel_Get_Fy(code, 40.0);
        f_y[1] = Grade_Steel_Get_Fy(code, 80.0);
        f_y[2] = Grade_Steel_Get_Fy(code, 81.0);
        f_u[0] = f_u[1] = f_u[2] = Grade_Steel_Lookup(code)->f_u;
    } else if (m->kind == 1) {
        f_y[0] = f_y[1] = f_y[2] = m->f_y;
        f_u[0] = f_u[1] = f_u[2] = m->f_u;
    } else if (!m->user_values && in_table(m->grade)) {
        // Above 80 mm the values the completion took from the product
        // standard; a record not completed yet shows those of 80-100 mm.
        const Grade_EC3_Rec &row = ec3_grade_table[m->grade];
        const Thick_Band *band = thick_band(m->grade, 100.0);
        const bool completed = m->f_y_over_80 >= 1.0;
        f_y[0] = row.f_y_40;
        f_y[1] = row.f_y_80;
        f_y[2] = completed ? m->f_y_over_80 : band ? band->f_y[m->grade] : row.f_y_80;
        f_u[0] = row.f_u_40;
        f_u[1] = row.f_u_80;
        f_u[2] = completed ? m->f_u_over_80 : band ? band->f_u[m->grade] : row.f_u_80;
    } else {
        f_y[0] = m->f_y_40;
        f_y[1] = m->f_y_80;
        f_y[2] = m->f_y_over_80;
        f_u[0] = m->f_u_40;
        f_u[1] = m->f_u_80;
        f_u[2] = m->f_u_over_80;
    }

    if (!print_steel_heading(m, out, with_values)) return;
    raise_indent(0.3);
    if (m->grade > 25) {
        print_plain_strengths(m, out, suffix);
    } else {
        print_band_strengths(out, "char. Streckgrenze", "f╬\\y", suffix, f_y);
        print_band_strengths(out, "char. Zugfestigkeit", "f╬\\u", suffix, f_u);
    }
    if (flags & 0x2) print_beta_w(m, out, suffix);
    if (flags & 0x4) print_E(m, out, suffix);
    raise_indent(-0.3);
}
