// Module adapter: the dispatch over the connection types and the hook points
// of the calculation modules (see axialmod.h).
#include "stahl_ec3/zugverb/axialmod.h"

#include "output/basepath.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

// Type 0: hinged beam connection module (fin-plate connection). Not built in.
int Axial_Fill_Type0(const Axial_Rec *) { return 0; }
void Axial_Input_Pass_Type0(FILE *) {}
void Axial_Result_Pass_Type0(Axial_Rec *, FILE *) {}

// Type 1: moment-joint module as a cover-plate splice. Not built in.
int Axial_Fill_Type1(const Axial_Rec *) { return 0; }
void Axial_Input_Pass_Type1(FILE *) {}
void Axial_Result_Pass_Type1(Axial_Rec *, FILE *) {}

// Type 2: basic component 19, the weld, of the component module.

Comp_Rec axial_comp_rec;

namespace {

constexpr int COMP_WELD = 19;

} // namespace

int Axial_Fill_Type2(const Axial_Rec *rec)
{
    Comp_Rec *crec = &axial_comp_rec;
    Comp19_Rec *weld_comp = &crec->comp19;
    Comp_Reset(crec, COMP_WELD);
    crec->state = 1;
    // The component follows the annex only while the position's partial
    // factors do: a user-defined gamma_M2 of the position is the one computed
    // with (with the normed flag set, the report would take the annex's value).
    weld_comp->normed = rec->partial_factors.from_annex ? 1 : 0;
    weld_comp->gamma_M2 = rec->partial_factors.gamma_M2;
    // gamma_M0 of the plate check of the butt weld, from the same source.
    weld_comp->gamma_M0 = rec->partial_factors.gamma_M0;
    Plate_Copy(&rec->plate_1, &weld_comp->plate_1);
    Plate_Copy(&rec->plate_2, &weld_comp->plate_2);

    Weld_Rec *weld = &weld_comp->weld;
    weld->a = std::min(rec->plate_1.t, rec->plate_2.t);
    weld->l_w = rec->l_w;
    if (rec->type == AXIAL_TYPE_BUTT_WELD) {
        // In-line butt weld, fully penetrated.
        weld->theta = 0.0;
        weld->type = WELD_BUTT;
        weld->full_penetration = 1;
    } else {
        weld->theta = 90.0;
        weld->type = WELD_FILLET;
        weld->full_penetration = 0;
    }
    weld->full_length = 1;
    weld_comp->directional = 1;
    weld_comp->weld_side = rec->weld_two_sided ? 0 : 1;

    int result = Comp_Check(crec, COMP_WELD, nullptr, 0, 0);
    Axial_Copy_Output_Options(&rec->output_options, &crec->options);
    // The component has no tabular or governing-case result form.
    if (crec->options.results > OUTPUT_RESULTS_DETAILED) crec->options.results = OUTPUT_RESULTS_STANDARD;
    return result;
}

void Axial_Input_Pass_Type2(FILE *doc)
{
    axial_comp_rec.state = 0;
    Comp_Report(&axial_comp_rec, COMP_WELD, doc);
}

void Axial_Result_Pass_Type2(Axial_Rec *rec, FILE *doc)
{
    Comp_Rec *crec = &axial_comp_rec;
    int count = std::max(rec->load_count, 1);
    Util_Free(__FILE__, __LINE__, "Comp_Load_Rec", crec->loads);
    crec->loads = static_cast<Comp_Load_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "Comp_Load_Rec", static_cast<size_t>(count), sizeof(Comp_Load_Rec)));
    if (!crec->loads) Dlg_Out_Of_Memory();
    crec->load_count = count;
    Comp_Reset_Loads(crec->loads, count);
    for (int i = 0; rec->loads && i < rec->load_count; i++) {
        Comp_Load_Rec &load = crec->loads[i];
        std::snprintf(load.name, sizeof load.name, "%.*s", AXIAL_LOAD_NAME_SIZE - 1, rec->loads[i].name);
        // The directional method takes the splice force in both directions.
        load.force[0] = rec->loads[i].N_Ed;
        load.force[1] = rec->loads[i].N_Ed;
    }
    crec->state = 1;
    // The export ends in its own message; the calculation goes on either way.
    if (rec->export_flag) (void)Axial_Export_Comp19(crec);

    Output_Options_Rec &options = crec->options;
    options.graphics = 0;
    options.extra_info = 0;
    options.material_factors = 0;
    options.input_echo = 0;
    options.design_forces = 0;
    Comp_Report(crec, COMP_WELD, doc);

    std::vector<double> utilisations(static_cast<size_t>(count));
    for (int j = 0; j < count; j++) utilisations[static_cast<size_t>(j)] = crec->loads[j].utilisation;
    Axial_Find_Governing_Case(rec, utilisations.data(), count);
    // A component that cannot be computed (an input error, a resistance that
    // cannot be determined) leaves every utilisation at 0; that is no verified
    // connection, so it is an error as well.
    if (Comp_Check_And_Calc(crec, COMP_WELD, nullptr, options.results) != 0) rec->calc_error = 1;
}

// Type 3: welded connection module. Not built in.
int Axial_Fill_Type3(const Axial_Rec *) { return 0; }
void Axial_Input_Pass_Type3(FILE *) {}
void Axial_Result_Pass_Type3(Axial_Rec *, FILE *) {}

namespace {

int Fill(const Axial_Rec *rec, int type)
{
    switch (type) {
    case AXIAL_TYPE_BOLTED_DIRECT:
        return Axial_Fill_Type0(rec);
    case AXIAL_TYPE_BOLTED_COVER:
        return Axial_Fill_Type1(rec);
    case AXIAL_TYPE_BUTT_WELD:
        return Axial_Fill_Type2(rec);
    case AXIAL_TYPE_FILLET_TEE:
        return Axial_Fill_Type3(rec);
    default:
        return 0;
    }
}

} // namespace

int Axial_Run_Module(const Axial_Rec *rec, int mode)
{
    if (!rec) return 0;
    if (mode != 1) return Fill(rec, rec->type);
    int result = 0;
    for (int type = 0; type < AXIAL_TYPE_COUNT; type++) result = Fill(rec, type);
    return result;
}
