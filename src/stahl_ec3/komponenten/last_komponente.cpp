#include "stahl_ec3/komponenten/last_komponente.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "nad/ec3print.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/komponenten/komp10screen.h"
#include "stahl_ec3/komponenten/komp11screen.h"
#include "stahl_ec3/komponenten/komp12screen.h"
#include "stahl_ec3/komponenten/komp15screen.h"
#include "stahl_ec3/komponenten/komp19screen.h"
#include "stahl_ec3/komponenten/komp1screen.h"
#include "stahl_ec3/komponenten/komp20screen.h"
#include "stahl_ec3/komponenten/komp2screen.h"
#include "stahl_ec3/komponenten/komp3screen.h"
#include "stahl_ec3/komponenten/komp4screen.h"
#include "stahl_ec3/komponenten/komp5screen.h"
#include "stahl_ec3/komponenten/komp6screen.h"
#include "stahl_ec3/komponenten/komp7screen.h"
#include "stahl_ec3/komponenten/komp8screen.h"
#include "stahl_ec3/komponenten/komp9screen.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"
#include "ui/textfile.h"

const int COMP_REPORT_ORDER[15] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};

// ---------------------------------------------------------------------------
// The operations of every component, reached by its number. A component
// joins the program with one row of this table; a number without a row
// answers as a number that is no component.

namespace {

// Mask hooks of the component's input page; null where the component has none.
struct Comp_Mask_Hooks {
    void (*save_options)(Comp_Rec *);
    void (*apply_edit)(Comp_Rec *);
    void (*build_layout)(Comp_Rec *, int, int, int *, int, int);
    void (*add_note)(Comp_Rec *, int, int, int *, int);
};

// The hooks of component n's input page, whose functions are CompMask<n>_...
// and whose sub-record is the field comp<n>.
#define COMP_MASK_HOOKS(n, note)                                                                             \
    Comp_Mask_Hooks                                                                                          \
    {                                                                                                        \
        [](Comp_Rec *c) { CompMask##n##_Save_Options(&c->comp##n); },                                        \
            [](Comp_Rec *c) { CompMask##n##_Apply_Edit(&c->comp##n); },                                      \
            [](Comp_Rec *c, int area, int x, int *y, int reserved, int active) {                             \
                CompMask##n##_Build_Layout(&c->comp##n, area, x, y, reserved, active);                       \
            },                                                                                               \
            note                                                                                             \
    }

// The input pages that are part of the program.
constexpr Comp_Mask_Hooks Mask_Hooks(int n)
{
    switch (n) {
    case 8:
        return COMP_MASK_HOOKS(8, nullptr);
    case 9:
        return COMP_MASK_HOOKS(9, nullptr);
    case 10:
        return COMP_MASK_HOOKS(10, nullptr);
    case 11:
        return COMP_MASK_HOOKS(11, nullptr);
    case 12:
        return COMP_MASK_HOOKS(12, nullptr);
    case 1:
        return COMP_MASK_HOOKS(1, nullptr);
    case 2:
        return COMP_MASK_HOOKS(2, nullptr);
    case 3:
        return COMP_MASK_HOOKS(3, nullptr);
    case 4:
        return COMP_MASK_HOOKS(4, [](Comp_Rec *c, int area, int left, int *y, int right) {
            CompMask4_Add_Note(&c->comp4, area, left, y, right);
        });
    case 5:
        return COMP_MASK_HOOKS(5, [](Comp_Rec *c, int area, int left, int *y, int right) {
            CompMask5_Add_Note(&c->comp5, area, left, y, right);
        });
    case 6:
        return COMP_MASK_HOOKS(6, nullptr);
    case 7:
        return COMP_MASK_HOOKS(7, nullptr);
    case 15:
        return COMP_MASK_HOOKS(15, nullptr);
    case 20:
        return COMP_MASK_HOOKS(20, nullptr);
    case 19:
        return COMP_MASK_HOOKS(19, nullptr);
    default:
        return {nullptr, nullptr, nullptr, nullptr};
    }
}

#undef COMP_MASK_HOOKS

struct Comp_Ops_Rec {
    int number;
    int (*calc)(Comp_Rec *, FILE *, int);
    void (*clear_result)(Comp_Rec *);
    void (*init)(Comp_Rec *);
    void (*refresh)(Comp_Rec *);
    void (*set_defaults)(Comp_Rec *);
    int (*check)(Comp_Rec *, FILE *, int, int);
    int (*write)(FILE *, Comp_Rec *);
    int (*read)(FILE *, Comp_Rec *);
    void (*report_input)(Comp_Rec *, FILE *, int, int);
    void (*get_sketch_extents)(Comp_Rec *, double *, double *, double *);
    void (*draw_sketch)(Comp_Rec *, FILE *, double, double, double, double, double, int);
    Comp_Mask_Hooks mask;
};

// The row of component n, whose sub-record is the field comp<n>, with its
// input echo and its mask hooks.
#define COMP_OPS_ROW_REPORT(n, ...)                                                                          \
    {                                                                                                        \
        n, [](Comp_Rec *c, FILE *d, int detail) { return Comp##n##_Calc(&c->comp##n, d, detail); },          \
            [](Comp_Rec *c) { Comp##n##_Clear_Result(&c->comp##n); },                                        \
            [](Comp_Rec *c) { Comp##n##_Init(&c->comp##n); },                                                \
            [](Comp_Rec *c) { Comp##n##_Refresh(&c->comp##n); },                                             \
            [](Comp_Rec *c) { Comp##n##_Set_Defaults(&c->comp##n); },                                        \
            [](Comp_Rec *c, FILE *d, int all, int msg) {                                                     \
                return Comp##n##_Check(&c->comp##n, d, all, msg);                                            \
            },                                                                                               \
            [](FILE *f, Comp_Rec *c) { return Comp##n##_Write(f, &c->comp##n); },                            \
            [](FILE *f, Comp_Rec *c) { return Comp##n##_Read(f, &c->comp##n); }, __VA_ARGS__,                \
            [](Comp_Rec *c, double *w1, double *w2, double *h) {                                             \
                Comp##n##_Get_Sketch_Extents(&c->comp##n, w1, w2, h);                                        \
            },                                                                                               \
            [](Comp_Rec *c, FILE *d, double s, double x, double y, double dx, double dy, int view) {         \
                Comp##n##_Draw_Sketch(&c->comp##n, d, s, x, y, dx, dy, view);                                \
            },                                                                                               \
            Mask_Hooks(n),                                                                                   \
    }

#define COMP_OPS_ROW(n)                                                                                      \
    COMP_OPS_ROW_REPORT(                                                                                     \
        n, [](Comp_Rec *c, FILE *d, int extra, int) { Comp##n##_Report_Input(&c->comp##n, d, extra); })
// Components 1 and 3 also echo what their sketch shows.
#define COMP_OPS_ROW_SKETCH_ECHO(n)                                                                          \
    COMP_OPS_ROW_REPORT(n, [](Comp_Rec *c, FILE *d, int extra, int sketch) {                                 \
        Comp##n##_Report_Input(&c->comp##n, d, extra, sketch);                                               \
    })

const Comp_Ops_Rec comp_ops_tab[] = {
    COMP_OPS_ROW_SKETCH_ECHO(1),
    COMP_OPS_ROW(2),
    COMP_OPS_ROW_SKETCH_ECHO(3),
    COMP_OPS_ROW(4),
    COMP_OPS_ROW(5),
    COMP_OPS_ROW(6),
    COMP_OPS_ROW(7),
    COMP_OPS_ROW(8),
    COMP_OPS_ROW(9),
    COMP_OPS_ROW(10),
    COMP_OPS_ROW(11),
    COMP_OPS_ROW(12),
    COMP_OPS_ROW(15),
    COMP_OPS_ROW(19),
    COMP_OPS_ROW(20),
};

#undef COMP_OPS_ROW_SKETCH_ECHO
#undef COMP_OPS_ROW
#undef COMP_OPS_ROW_REPORT

const Comp_Ops_Rec *comp_ops(int n)
{
    for (const Comp_Ops_Rec &ops : comp_ops_tab)
        if (ops.number == n) return &ops;
    return nullptr;
}

void print_input_error(FILE *doc)
{
    Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT, "╬HFehler in den Eingabedaten");
}

constexpr double EPS = 0.001;

// A force that is not a number is present: its check fails instead of being skipped.
bool force_present(double f) { return !(std::fabs(f) <= EPS); }

bool load_has_force(const Comp_Load_Rec &lc)
{
    return force_present(lc.force[0]) || force_present(lc.force[1]) || force_present(lc.force[2]);
}

bool this_program_is_host() { return CurOb_Application_Number() == KIV_APPLICATION_NUMBER; }

} // namespace

int Comp_Is_Available(int n) { return comp_ops(n) ? 1 : 0; }

// ---------------------------------------------------------------------------
// Dispatchers

void Comp_Init(Comp_Rec *crec, int n)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops) ops->init(crec);
}

void Comp_Refresh(Comp_Rec *crec, int n)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops) ops->refresh(crec);
}

void Comp_Clear_Results(Comp_Rec *crec, int n)
{
    if (!crec) return;
    for (int i = 0; crec->loads && i < crec->load_count; i++) {
        crec->loads[i].status = 0;
        crec->loads[i].utilisation = 0.0;
    }
    if (const Comp_Ops_Rec *ops = comp_ops(n)) ops->clear_result(crec);
}

void Comp_Set_Defaults(Comp_Rec *crec, int n)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops) ops->set_defaults(crec);
}

void Comp_Set_Defaults_Entry(Comp_Rec *crec, int n) { Comp_Set_Defaults(crec, n); }

int Comp_Write(FILE *file, Comp_Rec *crec, int n)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (!ops) return 0;
    return crec ? ops->write(file, crec) : 1;
}

int Comp_Read(FILE *file, Comp_Rec *crec, int n)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (!ops) return 0;
    return crec ? ops->read(file, crec) : 1;
}

void Comp_Report_Input(Comp_Rec *crec, int n, FILE *doc, int extra_info, int with_sketch)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops) ops->report_input(crec, doc, extra_info, with_sketch);
}

int Comp_Check(Comp_Rec *crec, int n, FILE *doc, int report_all, int msg)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (!ops || !crec) {
        print_input_error(doc);
        return -1;
    }
    int result = ops->check(crec, doc, report_all, msg);
    if (result) print_input_error(doc);
    return result;
}

int Comp_Check_And_Calc(Comp_Rec *crec, int n, FILE *doc, int detail)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (!ops || !crec) {
        print_input_error(doc);
        return -1;
    }
    // The check runs without message boxes and prints only the rules that fail.
    int result = ops->check(crec, doc, 0, 0);
    if (result) {
        print_input_error(doc);
        return result;
    }
    return ops->calc(crec, doc, detail);
}

void Comp_Mask_Save_Options(Comp_Rec *crec, int n)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops && ops->mask.save_options) ops->mask.save_options(crec);
}

void Comp_Mask_Apply_Edit(Comp_Rec *crec, int n)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops && ops->mask.apply_edit) ops->mask.apply_edit(crec);
}

void Comp_Mask_Build_Layout(Comp_Rec *crec, int n, int area, int x, int *y, int reserved, int active)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops && ops->mask.build_layout) ops->mask.build_layout(crec, area, x, y, reserved, active);
}

void Comp_Mask_Add_Note(Comp_Rec *crec, int n, int area, int left, int *y, int right)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops && ops->mask.add_note && (n == 4 || n == 5))
        ops->mask.add_note(crec, area, left, y, right);
}

void Comp_Get_Sketch_Extents(Comp_Rec *crec, int n, double *w1, double *w2, double *h)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops) ops->get_sketch_extents(crec, w1, w2, h);
}

void Comp_Draw_Sketch(Comp_Rec *crec, int n, FILE *doc, double m, double x, int view)
{
    const Comp_Ops_Rec *ops = comp_ops(n);
    if (crec && ops) ops->draw_sketch(crec, doc, m, x, 0.0, 0.6, 0.6, view);
}

void Comp_Reset(Comp_Rec *crec, int n)
{
    if (!crec) return;
    crec->state = 0;
    Comp_Reset_Loads(crec->loads, crec->load_count);
    Comp_Init(crec, n);
    Axial_Set_Output_Option_Defaults(&crec->options);
    crec->options.extra_info = 0;
    crec->options.material_factors = 0;
}

// ---------------------------------------------------------------------------
// Load table

void Comp_Reset_Loads(Comp_Load_Rec *loads, int count)
{
    if (!loads || count < 1) return;
    for (int i = 0; i < count; i++) {
        // The whole entry is set back, whatever fields the record gains.
        Comp_Load_Rec &lc = loads[i];
        lc = Comp_Load_Rec{};
        lc.name[0] = ' ';
    }
}

int Comp_Write_Loads(FILE *file, Comp_Rec *crec)
{
    if (!file || !crec) return 1;
    if (fprintf(file, " %d\n", (int)COMP_LOADS_VERSION) < 0) return 1;
    int count = crec->loads ? crec->load_count : 0;
    if (fprintf(file, " %d\n", count) < 0) return 1;
    for (int i = 0; i < count; i++) {
        Comp_Load_Rec &lc = crec->loads[i];
        // The name goes out as one token of 40 characters; in memory it ends trimmed.
        lc.name[sizeof lc.name - 1] = '\0';
        Util_Pad_Blanks(lc.name, 41);
        Util_Convert_Blank_To_Tilde(lc.name);
        int written = fprintf(file, " %s\n", lc.name);
        Util_Convert_Tilde_To_Blank(lc.name);
        Util_Trim_Blanks(lc.name);
        if (written < 0) return 1;
        if (fprintf(file, " %lf %lf %lf\n", lc.force[0], lc.force[1], lc.force[2]) < 0) return 1;
    }
    return ferror(file) ? 1 : 0;
}

int Comp_Read_Loads(FILE *file, Comp_Rec *crec)
{
    if (!file || !crec) return 1;
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, COMP_LOADS_VERSION, FILE_VERSION_INPUT)) return 1;
    int count = 0;
    if (fscanf(file, "%d", &count) != 1) return 1;
    Util_Free(__FILE__, __LINE__, "Comp_Load_Rec", crec->loads);
    crec->loads = nullptr;
    crec->load_count = 0;
    // A count that no file of the module can hold is a damaged block.
    if (count < 0 || count > COMP_MAX_LOADS) return 1;
    if (count == 0) return 0;
    auto *loads = static_cast<Comp_Load_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "Comp_Load_Rec", (size_t)count, sizeof(Comp_Load_Rec)));
    if (!loads) Dlg_Out_Of_Memory();
    crec->loads = loads;
    crec->load_count = count;
    for (int i = 0; i < count; i++) {
        Comp_Load_Rec &lc = loads[i];
        if (Util_Read_Token(file, lc.name, sizeof lc.name)) return 1;
        Util_Convert_Tilde_To_Blank(lc.name);
        Util_Trim_Blanks(lc.name);
        if (Util_Read_Fields(file, &lc.force[0], &lc.force[1], &lc.force[2]) != 3) return 1;
    }
    return 0;
}

namespace {

// Report labels of the three forces of a component (F0 in full, F1 and F2 by
// their subscripts) and what follows them.
struct Load_Labels {
    std::string f0;     // "F╬\\c,wc,Ed╬r"
    std::string f1_sub; // subscript of "F╬\\%s,Ed╬r"
    std::string f2_sub; // subscript of "V╬\\%s,Ed╬r"
    bool show_f1 = true;
    bool show_f2 = true;
    bool per_cm = false;   // forces per centimetre of weld
    bool per_bolt = false; // " je Schraube"
};

Load_Labels load_labels(const Comp_Rec *crec, int n)
{
    // F0 subscripts by component; F1 and F2 of the components that name them.
    struct Row {
        int number;
        const char *f0, *f1, *f2;
    };
    static const Row rows[] = {
        {1, "c,w", nullptr, nullptr},  {2, "c,wc", nullptr, nullptr}, {3, "t,wc", nullptr, nullptr},
        {4, "fc", nullptr, nullptr},   {5, "ep", nullptr, nullptr},   {6, "a", nullptr, nullptr},
        {7, "c,f", nullptr, nullptr},  {8, "t,wb", nullptr, nullptr}, {9, "t", "c", "p"},
        {10, "t", nullptr, nullptr},   {11, "v", "t", nullptr},       {12, "b", nullptr, nullptr},
        {15, "c,e", nullptr, nullptr}, {19, "w", "2,w", " "},         {20, "c,f,v", "c,f,b", "     "},
    };
    Load_Labels labels;
    const Row *row = nullptr;
    if (Comp_Is_Available(n))
        for (const Row &r : rows)
            if (r.number == n) row = &r;
    if (!row) {
        labels.f0 = "F╬\\,Ed╬r";
        return labels;
    }
    std::string f0 = row->f0;
    std::string blanks(f0.size(), ' ');
    labels.f1_sub = row->f1 ? row->f1 : blanks;
    labels.f2_sub = row->f2 ? row->f2 : blanks;
    if (n == 1) {
        labels.f0 = "V╬\\c,w,Ed╬r";
    } else if (n == 19) {
        const Comp19_Rec &c = crec->comp19;
        labels.f0 = c.directional ? "F╬\\1,w,Ed╬r" : "F╬\\w,Ed╬r";
        labels.show_f1 = labels.show_f2 = c.directional != 0;
        labels.per_cm = c.weld.l_w < 0.1;
    } else {
        labels.f0 = "F╬\\" + f0 + ",Ed╬r";
    }
    labels.per_bolt = n == 5 || n == 6 || (n == 4 && crec->comp4.bolted);
    return labels;
}

} // namespace

void Comp_Report_Loads(Comp_Rec *crec, int n, FILE *doc)
{
    if (!crec || !doc) return;
    const char *p = doc_message_prefix;
    Doc_Printf(doc, "%sBeanspruchung", p);
    Doc_Printf(doc, ":\n");
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    if (crec->load_count == 0 || !crec->loads) {
        Doc_Printf(doc, "%skeine Bemessungskräfte vorhanden !\n", p);
        return;
    }
    Doc_Set_Tab_Step(2, 5.0);
    Load_Labels labels = load_labels(crec, n);
    const char *unit_tail = labels.per_cm ? "/cm" : "";
    for (int k = 1; k <= crec->load_count; k++) {
        const Comp_Load_Rec &lc = crec->loads[k - 1];
        if (!load_has_force(lc)) continue;
        Doc_Printf(doc, "%sLk %-2d", p, k);
        Doc_Printf(doc, ":");
        if (force_present(lc.force[0]))
            Doc_Printf(doc, "  %s = %.1lf kN%s", labels.f0.c_str(), Unit_N_To_kN(lc.force[0]), unit_tail);
        if (labels.show_f1 && force_present(lc.force[1]))
            Doc_Printf(doc, "  F╬\\%s,Ed╬r = %.1lf kN%s", labels.f1_sub.c_str(), Unit_N_To_kN(lc.force[1]),
                       unit_tail);
        if (labels.show_f2 && force_present(lc.force[2]))
            Doc_Printf(doc, "  V╬\\%s,Ed╬r = %.1lf kN%s", labels.f2_sub.c_str(), Unit_N_To_kN(lc.force[2]),
                       unit_tail);
        if (labels.per_bolt) Doc_Printf(doc, " je Schraube");
        char name[sizeof lc.name];
        snprintf(name, sizeof name, "%s", lc.name);
        Util_Trim_Blanks(name);
        if (name[0]) Doc_Printf(doc, "╬r╬t[%s]", name);
        Doc_Printf(doc, "\n");
    }
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
}

// ---------------------------------------------------------------------------
// Module data file

int Comp_Write_File(FILE *file, Comp_Rec *crec, int n)
{
    if (!file || !crec) return 1;
    if (fprintf(file, " %d\n", (int)COMP_FILE_VERSION) < 0) return 1;
    if (fprintf(file, " %d\n", crec->state) < 0) return 1;
    if (Comp_Write(file, crec, n)) return 1;
    if (Axial_Write_Output_Options(file, &crec->options)) return 1;
    if (Comp_Write_Loads(file, crec)) return 1;
    return ferror(file) ? 1 : 0;
}

int Comp_Read_File(FILE *file, Comp_Rec *crec, int n)
{
    if (!file || !crec) return 1;
    Comp_Reset(crec, n);
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    if (version < 0) {
        Comp_Set_Defaults(crec, n);
        return 0;
    }
    if (!Util_Check_File_Version(version, COMP_FILE_VERSION, FILE_VERSION_INPUT)) return 1;
    if (fscanf(file, "%d", &crec->state) != 1) return 1;
    if (version == 0) {
        // Older files carried the module's partial factors; the component's own are used.
        Matl_Gamma_Rec scratch{};
        Matl_Gamma_Init(&scratch);
        if (Matl_Gamma_Read(file, &scratch)) return 1;
    }
    if (Comp_Read(file, crec, n)) return 1;
    if (Axial_Read_Output_Options(file, &crec->options)) return 1;
    return Comp_Read_Loads(file, crec) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Verification per load case

namespace {

// Takes the utilisation of one check into the load case: -1 marks a load case
// that cannot be verified, and it stays, as does a utilisation that is not a
// number.
void take_utilisation(Comp_Load_Rec &lc, double u) { lc.utilisation = Nachweis_Max_Case(lc.utilisation, u); }

struct Verify_Context {
    FILE *doc;
    bool print; // check lines: a document and a detail above 0
    int detail;
};

// The check line of a component, at the first tab; printed only when the
// context prints check lines. Returns U.
double check_line(const Verify_Context &v, const char *e_name, const char *r_name, const char *format,
                  double scale, double e, double r)
{
    const Nachweis_Line_Rec line{"╬t", e_name, format, scale, r_name, format, scale, "U"};
    return Nachweis_Print_Check(v.print ? v.doc : nullptr, line, e, r);
}

// The name of a stress, with its formula from the weld force above detail 1.
std::string stress_name(const Verify_Context &v, const char *stress, const char *force, bool has_length)
{
    std::string name = stress;
    if (v.detail != 1) {
        name += std::string(" = ") + force;
        name += has_length ? std::string("/(l╬\\w╬r") + doc_mult_dot + "a)" : std::string("/a");
    }
    return name;
}

// One force against one resistance, letter L and subscript S, after the
// lead text of the line ("╬t" for most components).
void check_generic(const Verify_Context &v, Comp_Load_Rec &lc, const char *L, const char *S, double F,
                   double R, const char *lead = "╬t")
{
    if (F < -EPS) {
        if (v.doc)
            Doc_Printf(v.doc, "%s%s╬\\%sEd╬r = %.1lf kN < 0  %s\n", lead, L, S, Unit_N_To_kN(F),
                       Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    // A loaded part without resistance cannot be verified (NaN included).
    if (!(R >= EPS)) {
        if (v.doc) Doc_Printf(v.doc, "%s%s╬\\Rd╬r ¾ 0  %s\n", lead, L, Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    const std::string e_name = std::string(L) + "╬\\" + S + "Ed╬r",
                      r_name = std::string(L) + "╬\\" + S + "Rd╬r";
    const Nachweis_Line_Rec line{lead,           e_name.c_str(), "%.1lf kN", 0.001,
                                 r_name.c_str(), "%.1lf kN",     0.001,      "U"};
    take_utilisation(lc, Nachweis_Print_Check(v.print ? v.doc : nullptr, line, F, R));
}

// Component 9: tension F0, compression F1 and shear F2 of the plate, each
// against the resistance of its kind. A force of a kind the component does
// not compute meets a resistance of 0 and fails: a loaded plate is never
// passed unverified.
void check_plate(const Verify_Context &v, const Comp9_Rec &c, Comp_Load_Rec &lc, int index, double F)
{
    static const char *const kinds[3] = {"Zug", "Druck", "Schub"};
    const double R = index == 0 ? c.N_t_Rd : index == 1 ? c.N_c_Rd : c.V_Rd;
    const bool shear = index == 2;
    const double E = shear ? std::fabs(F) : F;
    // The label leads every line that is printed: failures whenever there is a document.
    const bool fails = E < -EPS || !(R >= EPS);
    const std::string lead = std::string(doc_message_prefix) + "╬t" + kinds[index] + ":╬t";
    if (v.doc && (v.print || fails)) Doc_Printf(v.doc, "%s", lead.c_str());
    check_generic(v, lc, shear ? "V" : "F", "", E, R, "");
}

// Component 11: F0 the shear, F1 the tension of the bolt; F2 has no resistance.
void check_bolts(const Verify_Context &v, const Comp11_Rec &c, Comp_Load_Rec &lc, int index, double F)
{
    if (index == 0)
        check_generic(v, lc, "F", "v,", F, c.F_v_Rd);
    else
        // The tension is verified whatever the shear, also where the
        // component computes no tension resistance: that case fails.
        check_generic(v, lc, "F", "t,", F, index == 1 ? c.F_t_Rd : 0.0);
}

// Component 11, shear with tension (EN 1993-1-8 Table 3.4):
// F_v,Ed / F_v,Rd + F_t,Ed / (1.4 F_t,Rd) <= 1.
void check_bolts_interaction(const Verify_Context &v, const Comp11_Rec &c, Comp_Load_Rec &lc)
{
    const double F_v = lc.force[0], F_t = lc.force[1];
    if (!force_present(F_v) || !force_present(F_t)) return;
    if (c.F_t_Rd >= EPS && c.F_v_Rd >= EPS) {
        const double u = Nachweis_Round_U(F_t / (1.4 * c.F_t_Rd) + std::fabs(F_v) / c.F_v_Rd);
        if (v.doc) {
            Doc_Printf(v.doc, "╬tF╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = ", doc_mult_dot);
            Nachweis_Print_U(v.doc, u);
            Doc_Printf(v.doc, "\n");
        }
        take_utilisation(lc, u);
    }
    // A slip-resistant connection loses slip resistance with the tension
    // (EN 1993-1-8 3.9.2): F_s,Rd = k_s n mu (F_p,C - 0.8 F_t,Ed) / gamma_M3,
    // stricter at the limit than the interaction above.
    if (!Comp_Bolt_Is_Friction_Grip(&c.bolt) || !(c.F_v_Rd >= EPS)) return;
    const double reduced =
        c.F_p_C >= EPS && F_t > 0.0 ? c.F_v_Rd * (c.F_p_C - 0.8 * F_t) / c.F_p_C : c.F_v_Rd;
    if (!(reduced >= EPS)) {
        if (v.doc) Doc_Printf(v.doc, "╬tF╬\\s,Rd╬r ¾ 0  %s\n", Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    const double u = Nachweis_Round_U(std::fabs(F_v) / reduced);
    if (v.doc) {
        Doc_Printf(v.doc,
                   "╬tGleiten mit Zug:  F╬\\v,Ed╬r / (F╬\\v,Rd╬r%s(F╬\\p,C╬r-0.8%sF╬\\t,Ed╬r)/F╬\\p,C╬r) = "
                   "%.1lf kN / "
                   "%.1lf kN = ",
                   doc_mult_dot, doc_mult_dot, Unit_N_To_kN(std::fabs(F_v)), Unit_N_To_kN(reduced));
        Nachweis_Print_U(v.doc, u);
        Doc_Printf(v.doc, "\n");
    }
    take_utilisation(lc, u);
}

// The bolt rows and groups of rows of components 4 and 5, as their
// verification reads them.
struct Bolt_Rows {
    const char *sub; // "fc" or "ep"
    int bolts;       // bolts per row
    int rows;        // rows of the check
    int effective;   // rows that lie above the last stiffener
    const double *F_row;
    const int *row_bolts;
    bool all_groups; // every group of the automatic groups, else the governing ones
    int groups;
    const double *F_group;
    const int *first, *last;
    int top_rows; // component 4: rows above the first stiffener
    double F_top;
    int gov_rows;
    double F_gov;
    const char *between; // " (zwischen den Steifen, %d Reihen)" or the flanges'
    bool stiffened;
};

Bolt_Rows bolt_rows_of(const Comp_Rec *crec, int n)
{
    Bolt_Rows r{};
    if (n == 4) {
        const Comp4_Rec &c = crec->comp4;
        r.sub = "fc";
        r.bolts = c.bolts_per_row;
        r.rows = std::clamp(c.row_count, 0, (int)COMP4_MAX_ROWS);
        r.effective = Comp4_Effective_Rows(&c);
        r.F_row = c.F_row;
        r.row_bolts = c.row_bolts;
        const bool grouped = c.group_row_count >= 2 && (c.bolts_per_row == 2 || c.four_bolt_model == 2);
        r.all_groups = grouped && c.auto_groups && c.group_mode != 0;
        r.groups = r.all_groups ? std::clamp(c.group_row_count - 1, 0, (int)COMP4_MAX_ROWS) : 0;
        r.F_group = c.F_group;
        r.first = c.group_first;
        r.last = c.group_last;
        r.top_rows = c.top_group_rows;
        r.F_top = c.F_top_group;
        r.gov_rows = c.gov_rows;
        r.F_gov = c.F_gov;
        r.between = " (zwischen den Steifen, %d Reihen)";
        r.stiffened = c.has_stiffeners != 0;
    } else if (n == 5) {
        const Comp5_Rec &c = crec->comp5;
        r.sub = "ep";
        r.bolts = c.bolts_per_row;
        r.rows = std::clamp(c.row_count, 0, (int)COMP5_MAX_ROWS);
        r.effective = Comp5_Effective_Rows(&c);
        r.F_row = c.F_row;
        r.row_bolts = c.row_bolts;
        const bool grouped = c.bolts_per_row == 2 || c.four_bolt_model == 2;
        r.all_groups = grouped && c.auto_groups && c.group_mode != 0;
        r.groups = r.all_groups ? std::clamp(c.group_row_count - 1, 0, (int)COMP5_MAX_ROWS) : 0;
        r.F_group = c.F_group;
        r.first = c.group_first;
        r.last = c.group_last;
        r.gov_rows = c.gov_rows;
        r.F_gov = c.F_gov;
        r.between = " (zwischen den Flanschen, %d Reihen)";
        r.stiffened = true;
    }
    return r;
}

// A row or group force against its resistance after its lead text; a
// resistance below epsilon fails.
void check_row_force(const Verify_Context &v, Comp_Load_Rec &lc, double F, double R)
{
    if (!(R >= EPS)) {
        if (v.doc) Doc_Printf(v.doc, "F╬\\Rd╬r ¾ 0  %s\n", Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    const Nachweis_Line_Rec line{"", "F╬\\Ed╬r", "%.1lf kN", 0.001, "F╬\\Rd╬r", "%.1lf kN", 0.001, "U"};
    take_utilisation(lc, Nachweis_Print_Check(v.print ? v.doc : nullptr, line, F, R));
}

// Components 4 and 5: the force per bolt F0 on every bolt row and every group
// of rows. A loaded row without resistance fails, unless it carries no bolts
// or lies below the last stiffener, where no force reaches it.
void check_bolt_rows(const Verify_Context &v, const Bolt_Rows &r, Comp_Load_Rec &lc, double F)
{
    const char *p = doc_message_prefix, *x = doc_mult_dot;
    if (F < -EPS) {
        if (v.doc)
            Doc_Printf(v.doc, "╬tF╬\\%s,Ed╬r = %.1lf kN < 0  %s\n", r.sub, Unit_N_To_kN(F),
                       Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    const double F_row = r.bolts * F;
    if (v.print)
        Doc_Printf(v.doc, "╬tje Schraubenreihe:%sF╬\\Ed╬r = %d%sF╬\\%s,Ed╬r = %.1lf kN\n",
                   r.sub[0] == 'f' ? "   " : "  ", r.bolts, x, r.sub, Unit_N_To_kN(F_row));
    for (int i = 0; i < r.rows; i++) {
        const bool loaded = i < r.effective && r.row_bolts[i] > 0;
        const double R = r.F_row[i];
        if (!loaded && !(R >= EPS)) continue;
        if (v.print || (v.doc && !(R >= EPS))) Doc_Printf(v.doc, "%s╬tReihe %2d:  ", p, i + 1);
        check_row_force(v.print || !(R >= EPS) ? v : Verify_Context{nullptr, false, v.detail}, lc, F_row, R);
    }
    auto group = [&](const char *label, int m, double R) {
        const double F_g = r.bolts * m * F;
        if (v.print || (v.doc && !(R >= EPS))) {
            Doc_Printf(v.doc, "%s", label);
            Doc_Printf(v.doc, "F╬\\Ed╬r = %d%s%d%sF╬\\%s,Ed╬r = %.1lf kN\n", r.bolts, x, m, x, r.sub,
                       Unit_N_To_kN(F_g));
            Doc_Printf(v.doc, "%s╬t", p);
        }
        check_row_force(v.print || !(R >= EPS) ? v : Verify_Context{nullptr, false, v.detail}, lc, F_g, R);
    };
    char label[160];
    if (r.all_groups) {
        for (int g = 0; g < r.groups; g++) {
            const int m = r.last[g] - r.first[g] + 1;
            if (r.first[g] < 0 || m <= 1) continue;
            snprintf(label, sizeof label, "%s╬tSchraubengruppe %d:  ", p, g + 1);
            group(label, m, r.F_group[g]);
        }
        return;
    }
    if (r.top_rows > 1) {
        snprintf(label, sizeof label, "%s╬tSchraubengruppe (oberhalb einer Steife):  ", p);
        group(label, r.top_rows, r.F_top);
    }
    if (r.gov_rows > 1) {
        char between[64] = "";
        if (r.stiffened) snprintf(between, sizeof between, r.between, r.gov_rows);
        snprintf(label, sizeof label, "%s╬tSchraubengruppe%s:  ", p, between);
        group(label, r.gov_rows, r.F_gov);
    }
}

// Component 6: F is the force per bolt of the cleat's one row of two bolts;
// the row force 2 F meets the resistance of the cleat.
void check_cleat(const Verify_Context &v, const Comp6_Rec &c, Comp_Load_Rec &lc, double F)
{
    if (F < -EPS) {
        if (v.doc)
            Doc_Printf(v.doc, "╬tF╬\\a,Ed╬r = %.1lf kN < 0  %s\n", Unit_N_To_kN(F),
                       Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    const double F_row = 2.0 * F;
    if (v.print)
        Doc_Printf(v.doc, "╬tSchraubenreihe:  F╬\\Ed╬r = 2%sF╬\\a,Ed╬r = %.1lf kN\n", doc_mult_dot,
                   Unit_N_To_kN(F_row));
    const std::string lead = std::string(doc_message_prefix) + "╬t";
    check_generic(v, lc, "F", "", F_row, c.F_a_Rd, lead.c_str());
}

// Component 20: F0 meets the section haunch-column, F1 the section
// haunch-beam (the resistance of the web under the haunch flange, which with
// the angle rule alpha_v <= 45 degrees is never above its value in the plane
// of the beam flange); each only when the component verifies that section.
void check_haunch(const Verify_Context &v, const Comp20_Rec &c, Comp_Load_Rec &lc, int index, double F)
{
    if (index == 2) return;
    const bool column = index == 0;
    if (column ? !c.haunch_column : !c.haunch_beam) return;
    const double R = column ? c.F_c_f : c.F_c_w;
    const bool fails = F < -EPS || !(R >= EPS);
    if (v.doc && (v.print || fails))
        Doc_Printf(v.doc, "%s╬tAnschnitt %s:  ", doc_message_prefix,
                   column ? "Voute-Stütze" : "Voute-Träger");
    check_generic(v, lc, "F", "", F, R, "");
}

// The resistance of the components whose every force meets one resistance.
double single_resistance(const Comp_Rec *crec, int n)
{
    switch (n) {
    case 1:
        return crec->comp1.V_wp_Rd;
    case 2:
        return crec->comp2.F_c_wc_Rd;
    case 3:
        return crec->comp3.F_t_wc_Rd;
    case 7:
        return crec->comp7.F_c_fb_Rd;
    case 8:
        return crec->comp8.F_t_wb_Rd;
    case 10:
        return crec->comp10.F_tp_Rd;
    case 12:
        return crec->comp12.F_b_Rd;
    case 15:
        return crec->comp15.F_c_e_Rd;
    default:
        return 0.0;
    }
}

// The names in the check lines of component 19, the same in every load case:
// the stresses and strengths of the directional method's two directions and
// the stress of the plate check.
struct Weld_Names {
    std::string stress[2], strength[2];
    std::string plate_stress;
};

Weld_Names weld_names(const Verify_Context &v, const Comp19_Rec &c)
{
    Weld_Names names;
    bool has_length = c.weld.l_w >= 0.1;
    for (int index = 0; index < 2; index++) {
        const std::string d = std::to_string(index + 1);
        names.stress[index] =
            stress_name(v, ("f╬\\" + d + ",w,Ed╬r").c_str(), ("F╬\\" + d + ",w,Ed╬r").c_str(), has_length);
        names.strength[index] = "f╬\\" + d + "w,d╬r";
    }
    names.plate_stress =
        stress_name(v, "╠╬\\Ed╬r", c.directional ? "F╬\\1,w,Ed╬r" : "F╬\\w,Ed╬r", has_length);
    return names;
}

// Component 19: force `index` (0, 1, 2) of a load case.
void check_weld(const Verify_Context &v, const Comp19_Rec &c, const Weld_Names &names, Comp_Load_Rec &lc,
                int index, double F)
{
    // The diagnostics name the part as the report's strengths do
    // ("Tragfähigkeit einer Schweißnaht").
    const Diag_Part_Scope named("Schweißnaht");
    bool has_length = c.weld.l_w >= 0.1;
    if (!c.directional) {
        // The simplified method checks F0 and F2 against the weld resistance.
        if (index == 1) return;
        double E = std::fabs(F);
        if (!has_length) E *= 100.0; // N per cm to N per metre, the unit of the resistance
        double R = c.F_w_Rd;
        if (R < EPS) {
            if (v.doc) Doc_Printf(v.doc, "╬tF╬\\Rd╬r ¾ 0  %s\n", Nachweis_Verdict(v.doc, false));
            take_utilisation(lc, -1.0);
            return;
        }
        const double u = has_length ? check_line(v, "F╬\\Ed╬r", "F╬\\Rd╬r", "%.1lf kN", 0.001, E, R)
                                    : check_line(v, "F╬\\Ed╬r", "F╬\\Rd╬r", "%.1lf kN/cm", 0.00001, E, R);
        take_utilisation(lc, u);
        return;
    }
    // Directional method: F0 and F1 are the weld forces of the two directions,
    // each against the strength of its direction; F2 has none.
    double strength = index == 0 ? c.f1w_d : index == 1 ? c.f2w_d : 0.0;
    if (strength < EPS) {
        if (v.doc) Doc_Printf(v.doc, "╬tf╬\\w,Rd╬r ¾ 0  %s\n", Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    double l_w = c.weld.l_w > 0.1 ? c.weld.l_w : 10.0;
    double area = l_w * c.weld.a;
    double f = area > 0.0 ? std::fabs(F) / area : 0.0;
    take_utilisation(lc, check_line(v, names.stress[index].c_str(), names.strength[index].c_str(),
                                    "%.2lf N/mm²", 1.0, f, strength));
}

// Component 19, condition 3 of a fully penetrated butt weld: the stress of
// the larger weld force against the design strength of the weaker plate.
void check_weld_plate(const Verify_Context &v, const Comp19_Rec &c, const Weld_Names &names,
                      Comp_Load_Rec &lc, double F)
{
    const Diag_Part_Scope named("schwächeres Blech"); // "Tragfähigkeit des schwächeren Blechs"
    if (c.f3_d < EPS) {
        if (v.doc) Doc_Printf(v.doc, "╬tf╬\\y,d╬r ¾ 0  %s\n", Nachweis_Verdict(v.doc, false));
        take_utilisation(lc, -1.0);
        return;
    }
    double l_w = c.weld.l_w > 0.1 ? c.weld.l_w : 10.0;
    double area = l_w * c.weld.a;
    double f = area > 0.0 ? std::fabs(F) / area : 0.0;
    take_utilisation(lc,
                     check_line(v, names.plate_stress.c_str(), "f╬\\y,d╬r", "%.2lf N/mm²", 1.0, f, c.f3_d));
}

} // namespace

void Comp_Report_Verification(Comp_Rec *crec, int n, FILE *doc, int detail)
{
    if (!crec || crec->state == 0) return;
    Verify_Context v{doc, doc != nullptr && detail > 0, detail};
    const char *p = doc_message_prefix;
    const bool available = Comp_Is_Available(n) != 0;
    bool weld = n == 19 && available;
    const Weld_Names names = weld ? weld_names(v, crec->comp19) : Weld_Names{};
    const Bolt_Rows bolt_rows = available ? bolt_rows_of(crec, n) : Bolt_Rows{};

    int governing = 0, count = 0;
    double u_max = 0.0;
    // The head of every combination's lines, "%s%sLk %d╬r:", put together
    // behind the blank the writer puts before a line: the part before the
    // number once, the number and the end for each combination.
    std::string head(1, ' ');
    if (v.print) {
        head += p;
        if (detail != 1) head += "╬H";
        head += "Lk ";
    }
    const size_t head_number = head.size();
    head.resize(head_number + 16 + 3); // room for the number and "╬r:"
    const bool plate_check = weld && Comp19_Has_Plate_Check(&crec->comp19);
    for (int k = 1; crec->loads && k <= crec->load_count; k++) {
        Comp_Load_Rec &lc = crec->loads[k - 1];
        if (!load_has_force(lc)) {
            // A combination without force is not verified; the list says so
            // in its place, under its number of the load table.
            if (v.print) {
                Doc_Set_Tab_Step(2, 5.0);
                Doc_Print_Cases_Without_Forces(doc, &k, 1);
            }
            continue;
        }
        if (v.print) {
            Doc_Set_Tab_Step(2, 5.0);
            char *const number = head.data() + head_number;
            char *end = std::to_chars(number, number + 16, k).ptr;
            std::memcpy(end, "╬r:", 3);
            end += 3;
            Doc_Write_Blank_Text(doc, head.data(), static_cast<size_t>(end - head.data()) - 1);
        }
        lc.utilisation = 0.0;
        // Bolts without shear: the hint, and the tension is still verified.
        if (n == 11 && available && !force_present(lc.force[0]) && v.print)
            Doc_Printf(doc, "╬tF╬\\v,Ed╬r = 0  %s\n", Doc_Get_Mark_Violet());
        for (int i = 0; i < 3; i++) {
            double F = lc.force[i];
            if (!force_present(F)) continue;
            count++;
            if (!available)
                check_generic(v, lc, "F", "", F, 0.0); // no component: no resistance
            else if (n == 19)
                check_weld(v, crec->comp19, names, lc, i, F);
            else if (n == 9)
                check_plate(v, crec->comp9, lc, i, F);
            else if (n == 11)
                check_bolts(v, crec->comp11, lc, i, F);
            else if (n == 4 && !crec->comp4.bolted)
                check_generic(v, lc, "F", "", F, crec->comp4.F_welded);
            else if (n == 4 || n == 5) {
                // The force per bolt is F0; F1 and F2 have no resistance of their own.
                if (i == 0)
                    check_bolt_rows(v, bolt_rows, lc, F);
                else
                    check_generic(v, lc, "F", "", F, 0.0);
            } else if (n == 6)
                check_cleat(v, crec->comp6, lc, F);
            else if (n == 20)
                check_haunch(v, crec->comp20, lc, i, F);
            else
                // The web panel in shear is checked as V, every other single resistance as F.
                check_generic(v, lc, n == 1 ? "V" : "F", "", F, single_resistance(crec, n));
        }
        if (n == 11 && available) check_bolts_interaction(v, crec->comp11, lc);
        // A fully penetrated butt weld carries no more than the weaker plate:
        // the largest of the forces the method checks, against f_y / gamma_M0.
        if (plate_check) {
            const int second = crec->comp19.directional ? 1 : 2;
            double F_plate = 0.0;
            bool present = false;
            for (int i : {0, second}) {
                if (!force_present(lc.force[i])) continue;
                present = true;
                F_plate = std::max(F_plate, std::fabs(lc.force[i]));
            }
            if (present) {
                count++;
                check_weld_plate(v, crec->comp19, names, lc, F_plate);
            }
        }
        // Governing load case: the first that exceeds every earlier one, or the
        // first that cannot be verified (after which nothing changes).
        if (!Nachweis_U_Failed(u_max) && (Nachweis_U_Failed(lc.utilisation) || lc.utilisation > u_max)) {
            governing = k;
            u_max = lc.utilisation;
        }
    }

    if (!doc) return;
    const bool ok = Nachweis_Case_Ok(u_max, false);
    if (!Nachweis_U_Failed(u_max) && (!ok || count > 1 || detail == 0)) {
        bool red = !ok;
        const char *bold = detail > 0 ? "╬H" : "";
        if (detail > 0) {
            Doc_Set_Tab_Step(2, 5.0);
            if (count > 1) Doc_Printf(doc, "%sGesamt:\n", p);
        }
        // The blank keeps the label off the text when the bold label ends
        // just before the tab stop.
        Doc_Printf(doc, "%s%sLk %d: ╬r╬t%s", p, bold, governing, bold);
        if (red) Doc_Printf(doc, "%s", Doc_Get_Color_Red());
        Doc_Printf(doc, "maximale Ausnutzung U╬\\max╬r%s", bold);
        Doc_Printf(doc, " = ");
        Nachweis_Print_U(doc, u_max);
        if (red) Doc_Printf(doc, "%s", Doc_Get_Color_Reset());
        Doc_Printf(doc, "\n");
    }
    Nachweis_Print_Final_Verdict(doc, detail, u_max, false, crec->options.tolerance);
    Doc_Print_EC3_Condition_Hint(doc);
}

// ---------------------------------------------------------------------------
// Report

namespace {

// A chapter heading keeps 3 cm of the page for itself and what follows, or
// more where a short chapter is kept whole.
void chapter_heading(FILE *doc, const char *title, double keep_cm = 3.0)
{
    Doc_End_Paragraph(doc);
    OLI_reserveSpaceCM(doc, std::max(3.0, keep_cm));
    report_heading_level = 1;
    Oli_Printf_Heading_Bookmark(doc, report_heading_level, 0, "%s", title);
    report_heading_level = 2;
}

void sub_heading(FILE *doc, const char *title)
{
    Doc_End_Paragraph(doc);
    OLI_reserveSpaceCM(doc, 3.0);
    Oli_Printf_Heading(doc, report_heading_level, "%s", title);
    Doc_Add_Space(0.3);
}

} // namespace

namespace {

// The sources of the design models of four bolts per row (outside EN 1993-1-8)
// of components 4 and 5: the number of lines, 0 to 2; a null stream only
// counts them.
int print_four_bolt_literature(const Comp_Rec *crec, int n, FILE *doc)
{
    int model = -1;
    if (n == 4 && crec->comp4.bolted && crec->comp4.bolts_per_row == 4) model = crec->comp4.four_bolt_model;
    if (n == 5 && crec->comp5.bolts_per_row == 4) model = crec->comp5.four_bolt_model;
    if (model < 0) return 0;
    static const char *const model_0[] = {
        "Schlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige "
        "Kopfplattenverbindungen",
        "mit 4 Schrauben in einer Schraubenreihe auf der Grundlage der prEN 1993-1-8:2003, Forschungsprojekt "
        "P 10 000"};
    static const char *const model_1[] = {
        "Dissertation: Zum Tragverhalten von geschraubten, momententragfähigen Stirnplattenverbindungen",
        "mit 4 Schrauben in jeder Schraubenreihe, Dissertation, Technische Universität, 2008"};
    static const char *const model_2[] = {
        "Stahlbau-Praxis nach Eurocode 3, Band 3: Verbindungen und Anschlüsse, Bauwerk Verlag, 2014"};
    const char *const *lines = model == 0 ? model_0 : model == 1 ? model_1 : model == 2 ? model_2 : nullptr;
    const int count = model == 2 ? 1 : lines ? 2 : 0;
    if (!doc) return count;
    for (int i = 0; i < count; i++) Doc_Printf(doc, "%s%s\n", doc_message_prefix, lines[i]);
    Doc_Add_Space(0.3);
    return count;
}

// The height of the rules chapter in cm: its heading line (1 cm with its
// space), the lines of its entries (0.38 cm each) and the spaces of 0.3 cm
// after the heading, after each entry and at the end.
double rules_chapter_cm(const Comp_Rec *crec, int n)
{
    int lines = 0, spaces = 2;
    for (int entry : {11, 12, 13}) {
        const char *text[NAD_LITERATURE_LINES] = {};
        const int count = std::min<int>(NAD_Get_Literature_Entry(entry, text), NAD_LITERATURE_LINES);
        if (count <= 0) continue;
        lines += count;
        spaces++;
        if (entry != 13) continue;
        const int four_bolt = print_four_bolt_literature(crec, n, nullptr);
        lines += four_bolt;
        if (four_bolt > 0) spaces++;
    }
    return 1.0 + 0.38 * lines + 0.3 * spaces;
}

} // namespace

void Comp_Report(Comp_Rec *crec, int n, FILE *doc)
{
    if (!crec) return;
    Comp_Refresh(crec, n);
    Comp_Clear_Results(crec, n);
    crec->calc_failed = 0;
    const Output_Options_Rec &o = crec->options;
    bool own_host = this_program_is_host();
    int detail = o.results;

    if (!doc) {
        if (own_host && crec->state == 0) return;
        if (Comp_Check_And_Calc(crec, n, nullptr, detail) != 0) {
            crec->calc_failed = 1;
            return;
        }
        if (crec->state == 1) Comp_Report_Verification(crec, n, nullptr, detail);
        return;
    }

    bool with_loads = o.design_forces && crec->state == 1;
    OLI_setFlags(doc, 0x380);
    OLI_reserveSpaceCM(doc, o.graphics ? 10.0 : 3.0);
    if (!own_host) {
        Doc_Printf(doc, "Gk %d, %s\n", n, Comp_Get_Name(n, 0));
        Doc_Printf(doc, " ╬S%s, NA: %s\n", NAD_Get_Standard_Designation(13, 1, 1), NAD_Get_Display_Name());
        Doc_Add_Space(0.3);
        Doc_Print_Remarks(doc, o.remarks);
    }

    // Input chapter.
    if (o.input_echo || with_loads) {
        chapter_heading(doc, "Eingabeprotokoll");
        Doc_Add_Space(0.3);
    }
    if (o.graphics) {
        Doc_End_Paragraph(doc);
        Comp_Write_Report_Sketch(crec, n, doc, o.scale);
    }
    if (o.input_echo) Comp_Report_Input(crec, n, doc, o.extra_info, o.graphics);
    if (with_loads) Comp_Report_Loads(crec, n, doc);
    if (o.input_echo || with_loads) report_heading_level--;
    if (own_host && crec->state == 0) return;

    // Calculation chapter.
    chapter_heading(doc, "Berechnung");
    if (detail >= 1) sub_heading(doc, "Tragfähigkeit");
    if (Comp_Check_And_Calc(crec, n, doc, detail) != 0) {
        crec->calc_failed = 1;
        Doc_Add_Space(0.3);
    } else {
        if (crec->state == 1 && detail >= 1) sub_heading(doc, "Nachweis");
        if (crec->state == 1) Comp_Report_Verification(crec, n, doc, detail);
    }
    if (o.graphics || o.input_echo || with_loads) report_heading_level--;

    if (o.annex_params) {
        chapter_heading(doc, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        NAD_Print_EC3_1_Params(doc);
    }
    if (o.rules) {
        // The references are kept together: rather than leave a few of them
        // alone at the top of a page, the chapter moves there whole.
        chapter_heading(doc, "Vorschriften", rules_chapter_cm(crec, n));
        Doc_Add_Space(0.3);
        for (int entry : {11, 12, 13}) {
            const char *lines[NAD_LITERATURE_LINES] = {};
            int count = NAD_Get_Literature_Entry(entry, lines);
            for (int i = 0; i < count && i < NAD_LITERATURE_LINES; i++)
                Doc_Printf(doc, "%s%s\n", doc_message_prefix, lines[i] ? lines[i] : "");
            if (count > 0) Doc_Add_Space(0.3);
            if (entry == 13 && count > 0) print_four_bolt_literature(crec, n, doc);
        }
        Doc_Add_Space(0.3);
    }
    Doc_End_Paragraph(doc);
    Doc_Start_New_Paragraph();
}
