// The axial-force connection record: init, reset, defaults and consistency.
#include "stahl_ec3/zugverb/axialrec.h"

#include "output/basepath.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstring>

Axial_Rec axial_main_rec;

namespace {

const char *const type_texts[AXIAL_TYPE_COUNT] = {
    "geschraubter Stoß (direkt, einseitig)",
    "geschraubter Stoß (indirekt, beidseitige Laschen)",
    "geschweißter Stoß (Stumpfnaht, durchgeschweißt)",
    "geschweißter T-Anschluss (Kehlnaht)",
};

// Remaining edge distances below this fail; the inputs are decimal millimetres,
// so a distance that is 0.01 in decimal but a hair less in binary passes.
constexpr double MIN_EDGE_REST = 0.01 - 1e-9;

// e_z1 of the bolted types: the bolt rows centred on plate 1.
void Derive_Edge_Distance(Axial_Rec *rec)
{
    rec->e_z1 = (rec->plate_1.b - (rec->bolts_across - 1) * rec->p_z) * 0.5;
}

// The derivations of the consistency step; 1 when the bolt distances were
// tested and failed.
int Derive(Axial_Rec *rec, FILE *stream, int show, bool test_spacing)
{
    const double b1 = rec->plate_1.b, b2 = rec->plate_2.b;
    switch (rec->type) {
    case AXIAL_TYPE_BOLTED_DIRECT: {
        Derive_Edge_Distance(rec);
        if (!test_spacing || !rec->check_bolt_spacing) return 0;
        double rest_x = rec->overlap - rec->e_x1 - (rec->bolts_along - 1) * rec->p_x;
        double rest_z = b1 - rec->e_z1 - (rec->bolts_across - 1) * rec->p_z;
        if (rest_x >= MIN_EDGE_REST && rest_z >= MIN_EDGE_REST) return 0;
        Doc_Print_Data_Check_Error(stream, "(Schraubenabstände zum Blechrand)");
        if (show) PrintMessage("Fehler: Schraubenabstände zum Blechrand überprüfen");
        return 1;
    }
    case AXIAL_TYPE_BOLTED_COVER:
        Derive_Edge_Distance(rec);
        return 0;
    case AXIAL_TYPE_BUTT_WELD:
        rec->l_w = std::min({rec->l_w, b1, b2});
        return 0;
    case AXIAL_TYPE_FILLET_TEE:
        if (rec->weld_two_sided) rec->l_w = std::min(rec->l_w, b1);
        return 0;
    default:
        return 0;
    }
}

} // namespace

const char *Axial_Get_Type_Text(int type)
{
    return type >= 0 && type < AXIAL_TYPE_COUNT ? type_texts[type] : nullptr;
}

void Axial_Set_Load_Name(Axial_Load_Rec *load, const char *name)
{
    if (!load) return;
    if (!name || !*name) name = " ";
    size_t n = strnlen(name, AXIAL_LOAD_NAME_SIZE - 1);
    std::memmove(load->name, name, n);
    load->name[n] = '\0';
}

void Axial_Alloc_Loads(Axial_Rec *rec, int count)
{
    if (!rec) return;
    if (count < 1) count = 1;
    Util_Free(__FILE__, __LINE__, "loads", rec->loads);
    rec->loads = static_cast<Axial_Load_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "loads", static_cast<size_t>(count), sizeof(Axial_Load_Rec)));
    if (!rec->loads) Dlg_Out_Of_Memory();
    rec->load_count = count;
    // Each name " ", as Axial_Set_Load_Name(load, " ") sets it: the rest of
    // the name is zero from the allocation.
    for (int i = 0; i < count; i++) rec->loads[i].name[0] = ' ';
}

void Axial_Alloc_Results(Axial_Rec *rec, int count)
{
    if (!rec) return;
    if (count < 1) count = 1;
    Util_Free(__FILE__, __LINE__, "results", rec->results);
    rec->results = static_cast<Axial_Result_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "results", static_cast<size_t>(count), sizeof(Axial_Result_Rec)));
    if (!rec->results) Dlg_Out_Of_Memory();
    rec->result_count = count;
}

void Axial_Init(Axial_Rec *rec)
{
    if (!rec) return;
    Matl_Gamma_Init(&rec->partial_factors);
    rec->partial_factors.from_annex = 1;
    rec->partial_factors.source = 0;
    Matl_Fill_Gamma_From_NAD(rec->partial_factors.source, &rec->partial_factors.gamma_M0);
    Matl_Init(&rec->material);
    Bolt_Init(&rec->bolt);
    rec->thread_in_shear_plane = 0;
    Plate_Init(&rec->plate_1);
    Plate_Init(&rec->plate_2);
    rec->bolts_along = rec->bolts_across = 0;
    rec->e_x1 = rec->p_x = rec->e_z1 = rec->p_z = rec->overlap = rec->gap = 0.0;
    rec->neglect_eccentricity = 0;
    rec->a_w = rec->l_w = 0.0;
    rec->weld_two_sided = 0;
    rec->type = AXIAL_TYPE_BOLTED_DIRECT;
    rec->weld_method = 0;
    rec->check_bolt_spacing = 0;
    rec->check_weld_length = 0;
    rec->export_flag = 0;

    Axial_Alloc_Loads(rec, 1);

    Axial_Set_Output_Option_Defaults(&rec->output_options);
    rec->output_options.explanatory = 0;
    rec->output_options.results = OUTPUT_RESULTS_TABULAR;
    rec->output_options.scale = 0.0;

    rec->auto_calc = 1;
    Axial_Alloc_Results(rec, 1);
    rec->max_utilisation = 0.0;
    rec->governing_case = -1;
    rec->calc_error = 0;
}

void Axial_Reset(Axial_Rec *rec) { Axial_Init(rec); }

void Axial_Free(Axial_Rec *rec)
{
    if (!rec) return;
    Util_Free(__FILE__, __LINE__, "loads", rec->loads);
    Util_Free(__FILE__, __LINE__, "results", rec->results);
    rec->loads = nullptr;
    rec->results = nullptr;
    rec->load_count = rec->result_count = 0;
    Axial_Free_Output_Options(&rec->output_options);
}

void Axial_Set_Defaults(Axial_Rec *rec)
{
    if (!rec) return;
    Axial_Init(rec);
    Matl_Set_From_Grade(&rec->material);
    Bolt_Set_Defaults(&rec->bolt);
    rec->plate_1.t = 20.0;
    rec->plate_1.b = 140.0;
    rec->plate_1.l = 475.0;
    rec->plate_2.t = 30.0;
    rec->plate_2.b = 160.0;
    rec->bolts_along = 3;
    rec->bolts_across = 2;
    rec->e_x1 = 40.0;
    rec->p_x = 80.0;
    rec->e_z1 = 35.0;
    rec->p_z = 70.0;
    rec->overlap = 240.0;
    rec->gap = 5.0;
    rec->a_w = 6.0;
    rec->l_w = 140.0;
    rec->weld_two_sided = 1;
    rec->weld_method = 1;
    rec->check_bolt_spacing = 1;
    rec->check_weld_length = 1;

    // Completing the default element records, which pass their checks.
    (void)Matl_Check(&rec->material, 30.0, nullptr, 0, "");
    Matl_Copy(&rec->material, &rec->plate_1.material);
    Matl_Copy(&rec->material, &rec->plate_2.material);
    (void)Bolt_Check(&rec->bolt, nullptr, 0);
    Derive(rec, nullptr, 0, false);
}

int Axial_Check_Consistency(Axial_Rec *rec, FILE *stream, int show)
{
    if (!rec) return 1;
    // Completing the element records; their own results do not count here.
    (void)Matl_Check(&rec->material, std::max(rec->plate_1.t, rec->plate_2.t), nullptr, 0, "");
    Matl_Copy(&rec->material, &rec->plate_1.material);
    Matl_Copy(&rec->material, &rec->plate_2.material);
    (void)Bolt_Check(&rec->bolt, nullptr, 0);
    return Derive(rec, stream, show, true);
}

int Axial_Load_Case_Hook(void *, void *, FILE *) { return 0; }
