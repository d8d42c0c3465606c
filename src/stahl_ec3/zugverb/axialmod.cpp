// Module adapter: the table of the connection types, the protocol of the
// module passes and the hook points of the calculation modules (see
// axialmod.h).
#include "stahl_ec3/zugverb/axialmod.h"

#include "output/basepath.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/scopedset.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"
#include "stahl_ec3/gelenkanschl/nchw_gelenkanschl.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialskizze.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Whether the second pass's report shows the module's message boxes:
// automatic recalculations raise none, since the page shows their outcome
// and the report lists the input errors.
int Result_Pass_Boxes(const Axial_Rec &rec) { return rec.auto_calc ? 0 : 1; }

// The second pass switches off "Grafik", "zusätzliche Informationen",
// "Materialsicherheitsbeiwerte", "Eingabeparameter" and "Bemessungsgrößen".
void Clear_Result_Pass_Options(Output_Options_Rec &options)
{
    options.graphics = 0;
    options.extra_info = 0;
    options.material_factors = 0;
    options.input_echo = 0;
    options.design_forces = 0;
}

// The module's table is compacted: its cases are the combinations with a
// force, each with its number in the input table (number(j) of module case
// j). Each result (utilisation(j)) and the governing case go back to the
// combination of that number; a combination without force keeps 0.
template <typename N, typename U>
void Take_Numbered_Results(Axial_Rec *rec, int module_count, int module_governing, double max_utilisation,
                           int error_flag, N number, U utilisation)
{
    Axial_Alloc_Results(rec, rec->load_count);
    rec->max_utilisation = max_utilisation;
    rec->governing_case = -1;
    // A utilisation that is no number (a resistance that does not exist) fails the
    // calculation as an error of the module does.
    rec->calc_error = error_flag || Nachweis_U_Failed(max_utilisation) ? 1 : 0;
    for (int j = 0; rec->results && j < module_count; j++) {
        const int i = number(j) - 1;
        if (i < 0 || i >= rec->result_count) continue;
        rec->results[i].utilisation = utilisation(j);
        if (j + 1 == module_governing) rec->governing_case = i + 1;
    }
}

} // namespace

// Type 0: the hinged beam connection module as a fin-plate connection
// embedded in this program: the wider plate is the "secondary beam", the
// other plate the fin plate lapped onto it, and the plate support the wider
// plate again (a real plate, so that its strength band is one the record
// check judged: a support of the larger width and the larger thickness could
// be thicker than both plates' nominal thicknesses, an S460 N/NL support 90
// thick with no strengths at all); the plate's bolt pattern is the fin
// plate's.

Hinge_Rec axial_hinge_rec;

namespace {

// The wider plate is the beam (plate 1 on a tie within 0.001 mm).
bool Type0_Beam_Is_Plate_2(const Axial_Rec *rec) { return rec->plate_2.b > rec->plate_1.b + 0.001; }

} // namespace

int Axial_Fill_Type0(const Axial_Rec *rec)
{
    Hinge_Rec *h = &axial_hinge_rec;
    Hinge_Reset(h);
    h->standard = 0;
    h->resistance_check = 1;
    h->notch_check = 0;
    h->weld_check = 0;
    Hinge_Geom_Rec &g = h->geom;
    g.embedded_a = 0;
    g.embedded_b = 1;
    Matl_Gamma_Copy(&rec->partial_factors, &g.gamma);
    g.conn_type = HINGE_TYPE_FIN_PLATE;
    g.method = 0;
    g.support = HINGE_SUPPORT_PLATE;
    g.plate_check_at_bolts = 0;
    g.uniform_grade = 1;
    Matl_Copy(&rec->material, &g.material);
    g.uniform_bolt = 1;
    Bolt_Copy(&rec->bolt, &g.bolt);
    g.bolt_thread = rec->thread_in_shear_plane ? 1 : 0;
    g.check_spacings = rec->check_bolt_spacing;
    g.full_strength_welds = 0;
    g.no_ecc_y = rec->neglect_eccentricity;

    const Plate_Rec &p1 = rec->plate_1, &p2 = rec->plate_2;
    const bool second_wider = Type0_Beam_Is_Plate_2(rec);
    const Plate_Rec &beam = second_wider ? p2 : p1, &fin = second_wider ? p1 : p2;
    Plate_Rec support{};
    Plate_Init(&support);
    support.b = beam.b;
    support.t = beam.t;
    Matl_Copy(&rec->material, &support.material);
    (void)Xsect_Set_Flat_From_Plate(&support, &g.ht_section); // the input check reports
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    s.present = 1;
    g.side[HINGE_LEFT].present = 0;
    Plate_Rec beam_plate = beam;
    Matl_Copy(&rec->material, &beam_plate.material);
    (void)Xsect_Set_Flat_From_Plate(&beam_plate, &s.nt_section); // the input check reports
    Plate_Init(&s.fin_plate);
    s.fin_plate.t = fin.t;
    s.fin_plate.b = fin.b;
    s.fin_plate.l = rec->overlap;
    s.weld_a = 0.0;
    Matl_Copy(&rec->material, &s.fin_plate.material);
    Plate_Complete(&s.fin_plate); // the input check reports
    s.notch_top = s.notch_bottom = 0;
    s.centre_element = 1;
    Bolt_Copy(&g.bolt, &s.nt_bolt);
    s.nt_bolt_print_flag = g.bolt_thread;
    // The counts go in as given: the module's input check refuses a pattern
    // larger than its record holds; only the spacings are kept inside it.
    s.nt_rows = rec->bolts_across;
    s.nt_edge_z = rec->e_z1 - 0.5 * std::max(p1.b - p2.b, 0.0);
    for (int i = 0; i + 1 < s.nt_rows && i < HINGE_SPACINGS; i++) s.nt_pitch_z[i] = rec->p_z;
    s.nt_cols = rec->bolts_along;
    s.nt_edge_x = rec->e_x1;
    for (int i = 0; i + 1 < s.nt_cols && i < HINGE_SPACINGS; i++) s.nt_pitch_x[i] = rec->p_x;
    s.weld_a_s = 0.0;
    Hinge_Propagate_Grade_And_Bolt(&g);
    // The geometry's one completion and judgement of the calculation: the
    // module's passes take this host's record (embedded_b) as completed and
    // judged here; its report prints the rules at its place and shows their
    // boxes there.
    Axial_Copy_Output_Options(&rec->output_options, &h->output_options);
    return Hinge_Judge_Host_Input(h);
}

namespace {

void Hand_Loads_Type0(const Axial_Rec *rec)
{
    Hinge_Rec *h = &axial_hinge_rec;
    // The calculation reads the active array alone: the table holds no other,
    // nor does the working copy made from it.
    Hinge_Load_Alloc_Active(&h->loads, rec->load_count, 1);
    for (int i = 0; rec->loads && i < rec->load_count && i < h->loads.count; i++) {
        Hinge_Load_Rec &e = h->loads.entries_1[i];
        std::snprintf(e.name, sizeof e.name, "%.*s", AXIAL_LOAD_NAME_SIZE - 1, rec->loads[i].name);
        e.n_1 = rec->loads[i].N_Ed;
    }
}

void Take_Results_Type0(Axial_Rec *rec)
{
    const Hinge_Rec *h = &axial_hinge_rec;
    Take_Numbered_Results(
        rec, h->loads.count, h->governing_case, h->max_utilisation, h->error_flag,
        [h](int j) { return Hinge_Load_Case_Number(&h->loads, j); },
        [h](int j) { return h->results[j].u_conn[HINGE_RIGHT]; });
}

} // namespace

// Type 1: the moment-joint module as a cover-plate splice of two equal flat
// bars (plate 2) with a cover plate (plate 1) on each face, bolted to both
// bars with the same pattern.

Joint_Rec axial_joint_rec;

int Axial_Fill_Type1(const Axial_Rec *rec)
{
    Joint_Rec *j = &axial_joint_rec;
    Joint_Free_Results(j);
    Joint_Init(j);
    Matl_Gamma_Copy(&rec->partial_factors, &j->gamma);
    j->same_material = 1;
    Matl_Copy(&rec->material, &j->material);
    j->same_bolt = 1;
    Bolt_Copy(&rec->bolt, &j->bolt);
    j->verify_profile_welds = 0;
    j->check_buckling = 0;
    j->check_stiffeners = 0;
    Joint_Geom_Rec &g = j->geom;
    g.state = JOINT_BEAM_SPLICE;
    g.check_bolt_spacing = rec->check_bolt_spacing;
    g.side[0].conn_type = JOINT_CONN_COVER_PLATES;
    Plate_Rec bar = rec->plate_2;
    Matl_Copy(&rec->material, &bar.material);
    (void)Xsect_Set_Flat_From_Plate(&bar, &g.side[0].section); // the input check reports
    Xsect_Copy(&g.side[0].section, &g.side[1].section);
    Splice_Plate_Group_Rec &web = g.plate_group[1];
    web.has_outer_plates = 1;
    web.has_inner_plates = 0;
    Plate_Copy(&rec->plate_1, &web.outer_plate);
    Splice_Bolt_Pattern_Rec &p = web.bolts_left;
    Bolt_Copy(&rec->bolt, &p.bolt);
    p.thread_in_shear_plane = rec->thread_in_shear_plane ? 1 : 0;
    p.rows = rec->bolts_along;
    p.per_row = rec->bolts_across;
    p.e1 = rec->e_x1;
    p.p1 = rec->p_x;
    p.e2 = rec->e_z1;
    p.p2 = rec->p_z;
    Splice_Copy_Bolt_Pattern(&web.bolts_left, &web.bolts_right);
    g.splice_gap = rec->gap;
    g.common_material = 1;
    g.common_bolt = 1;
    Joint_Derive_Values(j);
    const int result = Joint_Check_Data(&g, 0, nullptr, 0, 0);
    Joint_Complete_Data(&g, 0);
    Axial_Copy_Output_Options(&rec->output_options, &j->out_opts);
    return result;
}

namespace {

void Hand_Loads_Type1(const Axial_Rec *rec)
{
    Joint_Rec *j = &axial_joint_rec;
    // The calculation reads the loads at the node alone: the table holds no
    // other array, nor does the working copy made from it.
    Joint_Load_Alloc_Active(&j->loads, rec->load_count, JOINT_LOADS_NODE);
    for (int i = 0; rec->loads && i < rec->load_count && i < j->loads.count; i++) {
        Joint_Load_Rec &e = j->loads.node[i];
        std::snprintf(e.name, sizeof e.name, "%.*s", AXIAL_LOAD_NAME_SIZE - 1, rec->loads[i].name);
        e.n_b = rec->loads[i].N_Ed;
    }
}

void Take_Results_Type1(Axial_Rec *rec)
{
    const Joint_Rec *j = &axial_joint_rec;
    Axial_Alloc_Results(rec, rec->load_count);
    rec->max_utilisation = j->max_utilisation;
    rec->governing_case = j->governing_case;
    rec->calc_error = j->calc_failed;
    for (int i = 0; j->results && rec->loads && i < rec->load_count && i < j->loads.count; i++)
        rec->results[i].utilisation = j->results[i].u_case; // both beams and their sections
}

} // namespace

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
    const Axial_Type_Rec *type = Axial_Type(rec->type);
    if (type && type->weld == AXIAL_WELD_BUTT) {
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

namespace {

void Hand_Loads_Type2(const Axial_Rec *rec)
{
    Comp_Rec *crec = &axial_comp_rec;
    const int count = std::max(rec->load_count, 1);
    Util_Free(__FILE__, __LINE__, "Comp_Load_Rec", crec->loads);
    crec->loads = static_cast<Comp_Load_Rec *>(
        Util_Calloc(__FILE__, __LINE__, "Comp_Load_Rec", static_cast<size_t>(count), sizeof(Comp_Load_Rec)));
    if (!crec->loads) Dlg_Out_Of_Memory();
    crec->load_count = count;
    Comp_Reset_Loads(crec->loads, count);
    for (int i = 0; rec->loads && i < rec->load_count; i++) {
        Comp_Load_Rec &load = crec->loads[i];
        static_assert(sizeof load.name >= AXIAL_LOAD_NAME_SIZE, "a load name fits the component's");
        const size_t length = strnlen(rec->loads[i].name, AXIAL_LOAD_NAME_SIZE - 1);
        std::memcpy(load.name, rec->loads[i].name, length);
        load.name[length] = '\0';
        // The directional method takes the splice force in both directions.
        load.force[0] = rec->loads[i].N_Ed;
        load.force[1] = rec->loads[i].N_Ed;
    }
}

void Take_Results_Type2(Axial_Rec *rec)
{
    const Comp_Rec *crec = &axial_comp_rec;
    const int count = crec->load_count;
    std::vector<double> utilisations(static_cast<size_t>(count));
    for (int j = 0; j < count; j++) utilisations[static_cast<size_t>(j)] = crec->loads[j].utilisation;
    Axial_Find_Governing_Case(rec, utilisations.data(), count);
    // A component that cannot be computed (an input error, a resistance that
    // cannot be determined) leaves every utilisation at 0; that is no verified
    // connection, so it is an error as well. The report has just judged it.
    if (crec->calc_failed) rec->calc_error = 1;
}

} // namespace

// Type 3: the welded connection module, a flat bar (plate 1) fillet-welded
// to a base plate (plate 2).

Wconn_Rec axial_wconn_rec;

int Axial_Fill_Type3(const Axial_Rec *rec)
{
    Wconn_Rec *wrec = &axial_wconn_rec;
    Wconn_Reset(wrec);
    Matl_Gamma_Copy(&rec->partial_factors, &wrec->gamma);
    wrec->standard = 0;
    // The flat bar is checked at the weld before its welds: a bar that cannot
    // carry the force must not pass on the strength of its welds alone.
    wrec->section_check = 1;
    wrec->weld_method = rec->weld_method;
    Wconn_Weld_Rec *w = &wrec->weld;
    w->uniform_grade = 1;
    Matl_Copy(&rec->material, &w->material);
    (void)Xsect_Set_Flat_From_Plate(&rec->plate_1, &w->section); // the input check reports
    Plate_Copy(&rec->plate_2, &w->plate);
    w->plate.b = 0.0;
    w->plate.l = 0.0;
    w->seam_type = WCONN_SEAM_FILLET;
    w->fillet_full = 1;
    w->all_round = rec->weld_two_sided ? 0 : 1;
    w->a_w = rec->a_w;
    w->contact_share = 0.0;
    // Plate-parallel welds on both faces: welds 2 and 3; the ends carry none.
    // A length of at most AXIAL_WELD_FULL_EDGE is the full edge, the bar's
    // width: the module is handed that width, as it would take a length up to
    // that bound, so that no small length drops the welds (below 0.01 mm the
    // module would take a weld of that length for none at all).
    w->weld_count = 4;
    const double l_w = rec->l_w <= AXIAL_WELD_FULL_EDGE ? rec->plate_1.b : rec->l_w;
    const double throats[4] = {0.0, rec->a_w, rec->a_w, 0.0}, lengths[4] = {0.0, l_w, l_w, 0.0};
    for (int i = 0; i < 4; i++) {
        w->weld_number[i] = i + 1;
        w->weld_a[i] = throats[i];
        w->weld_l[i] = lengths[i];
    }
    w->skip_length_check = rec->check_weld_length ? 0 : 1;
    w->skip_throat_check = 0;
    w->shear_split = -1;
    const int result = Wconn_Check_Input(w, nullptr, 0, 0);
    Wconn_Complete_Input(w);
    Axial_Copy_Output_Options(&rec->output_options, &wrec->options);
    return result;
}

namespace {

void Hand_Loads_Type3(const Axial_Rec *rec)
{
    Wconn_Rec *wrec = &axial_wconn_rec;
    const int count = Wconn_Load_Alloc(wrec, rec->load_count);
    wrec->loads.force_units = 0;
    for (int i = 0; rec->loads && i < rec->load_count && i < count; i++) {
        std::snprintf(wrec->loads.cases[i].name, WCONN_LOAD_NAME_SIZE, "%.*s", AXIAL_LOAD_NAME_SIZE - 1,
                      rec->loads[i].name);
        wrec->loads.cases[i].N = rec->loads[i].N_Ed;
    }
}

void Take_Results_Type3(Axial_Rec *rec)
{
    const Wconn_Rec *wrec = &axial_wconn_rec;
    Take_Numbered_Results(
        rec, wrec->loads.count, wrec->governing_case, wrec->max_utilisation, wrec->error_flag,
        [wrec](int j) { return Wconn_Load_Case_Number(wrec, j); },
        [wrec](int j) { return Nachweis_Max_Case(wrec->results[j].U_sigma, wrec->results[j].U_w); });
}

} // namespace

// The table of the connection types. Where a module reports through its own
// record the steps name that record's fields.

namespace {

constexpr Axial_Plate_Caption_Rec PLATE_1 = {"Blech 1", 0x60, "1"}, PLATE_2 = {"Blech 2", 0x60, "2"};

constexpr Axial_Type_Rec axial_types[] = {
    {
        .text = "geschraubter Stoß (direkt, einseitig)",
        .note = "Anwendung von Orvo-Pamir - Gelenkiger Trägeranschluss",
        .export_caption = "Daten nach Orvo-Pamir exportieren",
        .load_picture = "EC3_zuglasten_pic.bmp",
        .plate_1 = PLATE_1,
        .plate_2 = PLATE_2,
        .bolted = true,
        .join = AXIAL_JOIN_OVERLAP,
        .weld = AXIAL_WELD_NONE,
        .weld_length_bound = nullptr,
        .plate_2_width = true,
        .bolt_mask = {"schraubenbild_0.bmp", "Abstände bezogen auf Blech 1", nullptr},
        .report_without_sketch = nullptr,
        .set_defaults = Axial_Defaults_Type0,
        .derive = Axial_Derive_Bolted,
        .fill = Axial_Fill_Type0,
        .pass_switch = &axial_hinge_rec.pass,
        .hand_loads = Hand_Loads_Type0,
        .export_file = [] { return Axial_Export_Hinge(&axial_hinge_rec); },
        .options = &axial_hinge_rec.output_options,
        .message_boxes = &hinge_message_boxes,
        .report = [](FILE *doc) { Hinge_Calc_Report(&axial_hinge_rec, doc); },
        .take_results = Take_Results_Type0,
        .draw = Axial_Draw_Sketch_Type0,
    },
    {
        .text = "geschraubter Stoß (indirekt, beidseitige Laschen)",
        .note = "Anwendung von Orvo-Tobra - Laschenstoß",
        .export_caption = "Daten nach Orvo-Tobra exportieren",
        .load_picture = "EC3_zuglasten_pic1.bmp",
        .plate_1 = {"Lasche", 0x70, "la"},
        .plate_2 = {"Blech", 0x60, "p"},
        .bolted = true,
        .join = AXIAL_JOIN_GAP,
        .weld = AXIAL_WELD_NONE,
        .weld_length_bound = nullptr,
        .plate_2_width = true,
        .bolt_mask = {"schraubenbild_1.bmp", "Abstände bezogen auf die Laschen",
                      "Schraubenanordnung symmetrisch bezüglich der Stoßachse"},
        .report_without_sketch = nullptr,
        .set_defaults = Axial_Defaults_Type1,
        .derive = Axial_Derive_Bolted,
        .fill = Axial_Fill_Type1,
        .pass_switch = &axial_joint_rec.report_pass,
        .hand_loads = Hand_Loads_Type1,
        .export_file = [] { return Axial_Export_Joint(&axial_joint_rec); },
        .options = &axial_joint_rec.out_opts,
        .message_boxes = &joint_message_boxes,
        .report = [](FILE *doc) { Joint_Calc_And_Report(&axial_joint_rec, doc); },
        .take_results = Take_Results_Type1,
        .draw = Axial_Draw_Sketch_Type1,
    },
    {
        .text = "geschweißter Stoß (Stumpfnaht, durchgeschweißt)",
        .note = "Anwendung von Orvo-Veska - Grundkomponente 19 (Schweißnaht)",
        // Its exchange file is written only by the calculation's export switch.
        .export_caption = nullptr,
        .load_picture = "EC3_zuglasten_pic2.bmp",
        .plate_1 = PLATE_1,
        .plate_2 = PLATE_2,
        .bolted = false,
        .join = AXIAL_JOIN_NONE,
        .weld = AXIAL_WELD_BUTT,
        .weld_length_bound = "min(b1, b2)",
        .plate_2_width = true,
        .bolt_mask = {},
        // The component's report draws no sketch.
        .report_without_sketch = "die Druckliste des geschweißten Stoßes (Stumpfnaht)",
        .set_defaults = Axial_Defaults_Type2,
        .derive = Axial_Derive_Butt_Weld,
        .fill = Axial_Fill_Type2,
        .pass_switch = &axial_comp_rec.state,
        .hand_loads = Hand_Loads_Type2,
        .export_file = [] { return Axial_Export_Comp19(&axial_comp_rec); },
        .options = &axial_comp_rec.options,
        .message_boxes = nullptr,
        .report = [](FILE *doc) { Comp_Report(&axial_comp_rec, COMP_WELD, doc); },
        .take_results = Take_Results_Type2,
        .draw = Axial_Draw_Sketch_Type2,
    },
    {
        .text = "geschweißter T-Anschluss (Kehlnaht)",
        .note = "Anwendung von Orvo-Lundo - Schweißnahtanschluss",
        .export_caption = "Daten nach Orvo-Lundo exportieren",
        .load_picture = "EC3_zuglasten_pic3.bmp",
        .plate_1 = {"Blech", 0x60, ""},
        .plate_2 = {"Platte", 0x40, "p"},
        .bolted = false,
        .join = AXIAL_JOIN_NONE,
        .weld = AXIAL_WELD_FILLET,
        .weld_length_bound = "b1",
        .plate_2_width = false,
        .bolt_mask = {},
        .report_without_sketch = nullptr,
        .set_defaults = Axial_Defaults_Type3,
        .derive = Axial_Derive_Fillet_Tee,
        .fill = Axial_Fill_Type3,
        .pass_switch = &axial_wconn_rec.pass,
        .hand_loads = Hand_Loads_Type3,
        .export_file = [] { return Axial_Export_Wconn(&axial_wconn_rec); },
        .options = &axial_wconn_rec.options,
        .message_boxes = &wconn_message_boxes,
        .report = [](FILE *doc) { Wconn_Calc_Report(&axial_wconn_rec, doc); },
        .take_results = Take_Results_Type3,
        .draw = Axial_Draw_Sketch_Type3,
    },
};

// One row for every type, and every row states how it joins its plates: a
// bolted one by an overlap or a gap, with its bolt pattern's picture and
// caption and no weld, a welded one by its weld with the bound of its length
// and no join. A type without its row, or a row that leaves them out, does
// not compile.
static_assert(std::size(axial_types) == AXIAL_TYPE_COUNT);
constexpr bool States_How_It_Joins(const Axial_Type_Rec &t)
{
    if (t.bolted)
        return t.join != AXIAL_JOIN_NONE && t.weld == AXIAL_WELD_NONE && !t.weld_length_bound &&
               t.bolt_mask.picture && t.bolt_mask.caption;
    return t.join == AXIAL_JOIN_NONE && t.weld != AXIAL_WELD_NONE && t.weld_length_bound;
}
static_assert(std::all_of(std::begin(axial_types), std::end(axial_types), States_How_It_Joins));

} // namespace

// The first pass: the module's input part.
void Axial_Input_Pass(const Axial_Type_Rec &type, FILE *doc)
{
    if (type.pass_switch) *type.pass_switch = 0;
    type.report(doc);
}

// The second pass: the combinations into the module, its exchange file, its
// results into doc and back into the record.
void Axial_Result_Pass(const Axial_Type_Rec &type, Axial_Rec *rec, FILE *doc)
{
    type.hand_loads(rec);
    if (type.pass_switch) *type.pass_switch = 1;
    // The export reports its own outcome in a message; the report is written either way.
    if (rec->export_flag) (void)type.export_file();
    Clear_Result_Pass_Options(*type.options);
    {
        std::optional<Util_Scoped_Set<int>> boxes;
        if (type.message_boxes) boxes.emplace(*type.message_boxes, Result_Pass_Boxes(*rec));
        type.report(doc);
    }
    type.take_results(rec);
}

namespace {

// A module's word for a part of the connection and the page's words for it.
struct Part_Words {
    std::string module, page;
};

// The parts a module names in words of its own, with the page's names of
// them; the module's word stays in brackets, as the report's headings have
// it. Type 0: the hinged module's secondary beam is the wider plate, its
// connection plate the other one (Axial_Fill_Type0). Type 1: the splice
// module's beam is the bar, the page's "Blech"; its cover plates are the
// page's "Lasche" already. Types 2 and 3 name their parts as the page does.
std::vector<Part_Words> Page_Part_Words(const Axial_Rec *rec)
{
    if (rec->type == AXIAL_TYPE_BOLTED_DIRECT) {
        const bool second = Type0_Beam_Is_Plate_2(rec);
        const std::string beam = second ? "Blech 2" : "Blech 1", fin = second ? "Blech 1" : "Blech 2";
        return {{"Nebenträger", beam + " (Nebenträger)"}, {"Anschlussblech", fin + " (Anschlussblech)"}};
    }
    if (rec->type == AXIAL_TYPE_BOLTED_COVER) return {{"Träger", "Blech (Träger)"}};
    return {};
}

// Whether text begins with the word, as a word of its own.
bool Begins_With_Word(const std::string &text, const std::string &word)
{
    return text.compare(0, word.size(), word) == 0 &&
           (text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == ':');
}

} // namespace

std::string Axial_Page_Check_Text(const Axial_Rec *rec, const Diag_Rec &check)
{
    if (!rec || check.part.empty()) return check.text;
    for (const Part_Words &w : Page_Part_Words(rec))
        if (Begins_With_Word(check.part, w.module) && Begins_With_Word(check.text, w.module))
            return w.page + check.text.substr(w.module.size());
    return check.text;
}

const Axial_Type_Rec *Axial_Type(int type)
{
    return type >= 0 && type < AXIAL_TYPE_COUNT ? &axial_types[type] : nullptr;
}

int Axial_Run_Module(const Axial_Rec *rec, int mode)
{
    if (!rec) return 0;
    if (mode != 1) {
        const Axial_Type_Rec *type = Axial_Type(rec->type);
        return type ? type->fill(rec) : 0;
    }
    int result = 0;
    for (const Axial_Type_Rec &type : axial_types) result = type.fill(rec);
    return result;
}
