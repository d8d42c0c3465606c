// Welded connection record, input check and data file.
#include "stahl_ec3/schweissnaht/schweissnaht.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "stahl_ec3/sections/xsectweld.h"
#include "ui/textfile.h"

namespace {

// Limit of forces and slot sizes that count as none.
constexpr double NONE = 0.001;

// Puts each slot to "no weld", also those past weld_count, which the reader of the data file
// leaves untouched in newer files. Lists the fields by hand, so a field added to Wconn_Weld_Rec
// needs a line here, in Wconn_Copy and in both data file functions.
void Clear_Weld(Wconn_Weld_Rec *w)
{
    w->uniform_grade = 0;
    Matl_Init(&w->material);
    Xsect_Init(&w->section);
    Plate_Init(&w->plate);
    w->seam_type = 0;
    w->fillet_full = 0;
    w->all_round = 0;
    w->full_penetration = 0;
    w->a_w = w->a_w_fo = w->a_w_fu = 0.0;
    w->contact_share = 0.0;
    w->weld_count = 0;
    for (int i = 0; i < WCONN_SLOTS; i++) {
        w->weld_number[i] = 0;
        w->weld_a[i] = 0.0;
        w->weld_l[i] = 0.0;
    }
    w->skip_length_check = 0;
    w->skip_throat_check = 0;
    w->shear_split = 0;
    w->neglect_short_welds = 0;
}

bool Is_I_Like(int type) { return Xsect_Is_In_Class(4, type) != 0; }
bool Is_Tee(int type) { return type == XSECT_T || type == XSECT_HALF_I; }
bool Is_Channel(int type) { return type == XSECT_C || type == XSECT_U || type == XSECT_Z; }
bool Is_Round(int type) { return type == XSECT_ROUND || type == XSECT_TUBE; }

// Throat and length must both reach the limit. An edge with a 5 mm throat but no length counts as
// unwelded, and so does not make Limit_Butt_Throats halve the share of the weld opposite.
bool Has_Weld(const Wconn_Weld_Rec *w, int slot)
{
    return w->weld_a[slot] >= NONE && w->weld_l[slot] >= NONE;
}

// The butt-weld throat a plate of thickness t allows: t less max(0.2 t, 3 mm),
// or t itself when the throat rules are off.
double Reduced(const Wconn_Weld_Rec *w, double t)
{
    // For t = 10 the deduction is max(2, 3) = 3, leaving 7; for t = 20 it is max(4, 3) = 4,
    // leaving 16. The two rules meet at t = 15. Below 3 mm the result is negative, and
    // Normalise_Slots raises it to 0 afterwards.
    return w->skip_throat_check ? t : t - std::max(0.2 * t, 3.0);
}

// Only lowers: a throat at or below x stays as entered. The lowered value replaces the entry in
// the record, so a thicker plate chosen later does not bring the old throat back.
void Limit(Wconn_Weld_Rec *w, int slot, double x)
{
    if (w->weld_a[slot] > x) w->weld_a[slot] = x;
}

// Throats of the single or full-penetration butt welds by the thicknesses of
// the plates the welds join.
void Limit_Butt_Throats(Wconn_Weld_Rec *w)
{
    const Xsect_Rec &s = w->section;
    const int type = s.type;
    if (type == XSECT_RHS) {
        // A hollow section's wall is welded from one side only, so a slot may take the whole wall
        // thickness, with neither halving nor the deduction of Reduced. Full penetration sets the
        // throat; otherwise the thickness is just a cap.
        for (int slot : {0, 3}) w->full_penetration ? void(w->weld_a[slot] = s.t_fo) : Limit(w, slot, s.t_fo);
        for (int slot : {1, 2}) w->full_penetration ? void(w->weld_a[slot] = s.t_w) : Limit(w, slot, s.t_w);
        return;
    }
    if (type == XSECT_FLAT) {
        const double h = s.h, t = s.t_w;
        // Opposite welds share the thickness between them: for h = 100 and t = 10 the ends get 50
        // each and the faces 5 each, whatever was entered before.
        if (w->full_penetration) {
            w->weld_a[0] = w->weld_a[3] = h / 2.0;
            w->weld_a[1] = w->weld_a[2] = t / 2.0;
            return;
        }
        // Both shares are worked out before the first Limit, because Limit changes the throats
        // that Has_Weld reads. With t = 10 and both faces welded each may have 7 / 2 = 3.5; a
        // single face may have 7.
        const double ends = Reduced(w, h) / (Has_Weld(w, 0) && Has_Weld(w, 3) ? 2.0 : 1.0);
        const double faces = Reduced(w, t) / (Has_Weld(w, 1) && Has_Weld(w, 2) ? 2.0 : 1.0);
        Limit(w, 0, ends);
        Limit(w, 3, ends);
        Limit(w, 1, faces);
        Limit(w, 2, faces);
        return;
    }
    if (w->full_penetration) {
        // The two inner edges of a flange lie on the same side, left and right of the web. Each
        // therefore gets the same half as the outer face, and outer plus inner make up the flange
        // thickness.
        for (int slot : {0, 1, 5}) w->weld_a[slot] = s.t_fo / 2.0;
        for (int slot : {2, 6}) w->weld_a[slot] = s.t_w / 2.0;
        for (int slot : {3, 4, 7}) w->weld_a[slot] = s.t_fu / 2.0;
    } else {
        // Halved only when the flange is welded from both sides; one inner edge is enough for
        // that, and the second changes nothing. For t_fo = 20 the cap is 16 with the outer weld
        // alone and 8 together with slot 1 or 5.
        const double top =
            Reduced(w, s.t_fo) / (Has_Weld(w, 0) && (Has_Weld(w, 1) || Has_Weld(w, 5)) ? 2.0 : 1.0);
        const double web = Reduced(w, s.t_w) / (Has_Weld(w, 2) && Has_Weld(w, 6) ? 2.0 : 1.0);
        // For channel, U and Z sections the bottom flange is capped by t_fo, the thickness of the
        // top one.
        const double t_bottom = Is_Channel(type) ? s.t_fo : s.t_fu;
        const double bottom =
            Reduced(w, t_bottom) / (Has_Weld(w, 3) && (Has_Weld(w, 4) || Has_Weld(w, 7)) ? 2.0 : 1.0);
        for (int slot : {0, 1, 5}) Limit(w, slot, top);
        for (int slot : {2, 6}) Limit(w, slot, web);
        for (int slot : {3, 4, 7}) Limit(w, slot, bottom);
    }
    // The flange tips carry no butt weld. A zero throat is enough for Has_Weld to skip them; their
    // length and number stay.
    for (int slot = 8; slot <= 11; slot++) w->weld_a[slot] = 0.0;
}

// The steps of the input check after the element checks.
void Normalise_Slots(Wconn_Weld_Rec *w)
{
    // Needs a completed section, since its type selects the slots and its thicknesses cap the
    // throats. Changes the record in place, and runs with each Wconn_Complete_Input.
    const int type = w->section.type;
    if (!w->all_round) {
        // Single welds never sit on the tips of flanges and legs; round
        // members are always welded all round.
        auto clear = [w](std::initializer_list<int> slots) {
            for (int slot : slots) w->weld_number[slot] = 0;
        };
        if (Is_Round(type))
            w->all_round = 1;
        else if (type == XSECT_FLAT || type == XSECT_ANGLE || Is_Channel(type))
            clear({8, 9});
        else if (Is_Tee(type))
            clear({8, 9, 10, 12});
        else if (Is_I_Like(type))
            clear({8, 9, 10, 11, 12, 13});
    } else if (Is_Tee(type)) {
        w->a_w_fu = 0.0; // no bottom flange
    }
    // Does not depend on all_round: the input page stores the full-penetration butt weld with
    // all_round set, and its throats come from here. Fillet throats are not capped.
    if (w->seam_type == WCONN_SEAM_BUTT && !Is_Round(type)) Limit_Butt_Throats(w);
    // Has to follow the caps, which can turn negative: a 2 mm web gives 2 - 3 = -1, and Limit
    // writes that even into a slot that held 0.
    for (double &a : w->weld_a)
        if (a < 0.0) a = 0.0;
}

} // namespace

// ---------------------------------------------------------------------------
// Record

void Wconn_Alloc_Results(Wconn_Rec *rec, int count)
{
    // The old array is released first, so pointers to earlier result entries are dead after this
    // call.
    Util_Free(__FILE__, __LINE__, "Wconn_Result_Rec", rec->results);
    const int n = std::max(count, 1);
    rec->results = static_cast<Wconn_Result_Rec *>(Util_Calloc(
        __FILE__, __LINE__, "Wconn_Result_Rec", static_cast<size_t>(n), sizeof(Wconn_Result_Rec)));
    if (!rec->results) Dlg_Out_Of_Memory();
}

void Wconn_Clear(Wconn_Rec *rec)
{
    rec->standard = 0;
    rec->gamma_m = 0.0;
    Matl_Gamma_Init(&rec->gamma);
    rec->section_check = 0;
    rec->section_method = 0;
    rec->weld_method = 0;
    Clear_Weld(&rec->weld);
    Wconn_Load_Alloc(rec, 0);
    Axial_Set_Output_Option_Defaults(&rec->options);
    // Comes after the load table has been emptied, because its size is taken from loads.count.
    Wconn_Alloc_Results(rec, rec->loads.count);
    rec->governing_case = -1;
    rec->error_flag = 0;
    rec->loaded_case_count = 0;
    rec->pass = 1;
    rec->max_utilisation = 0.0;
    rec->max_utilisation_ct = 0.0;
}

void Wconn_Reset(Wconn_Rec *rec)
{
    if (rec) Wconn_Clear(rec);
}

// Leaves null pointers and a count of 0 behind, so that Wconn_Load_Case_Has_Forces answers 0 and
// Wconn_Clear can set the record up again.
void Wconn_Free(Wconn_Rec *rec)
{
    if (!rec) return;
    Util_Free(__FILE__, __LINE__, "Wconn_Load_Rec", rec->loads.cases);
    rec->loads.cases = nullptr;
    rec->loads.count = 0;
    Util_Free(__FILE__, __LINE__, "Wconn_Result_Rec", rec->results);
    rec->results = nullptr;
    Axial_Free_Output_Options(&rec->options);
}

void Wconn_Set_Defaults(Wconn_Rec *rec)
{
    if (!rec) return;
    Wconn_Clear(rec);
    rec->gamma.from_annex = 1;
    Matl_Gamma_Refresh_From_NAD(&rec->gamma);
    rec->gamma_m = 1.1;
    Wconn_Weld_Rec *w = &rec->weld;
    w->uniform_grade = 1;
    Matl_Set_From_Grade(&w->material);
    (void)Xsect_Set_Default_HE280A(&w->section); // the input check completes it and reports
    w->plate.t = 35.0;
    Matl_Set_From_Grade(&w->plate.material);
    Plate_Complete(&w->plate);
    // Reads the edges of the section set above, so the section must come first. A negative return
    // counts as no edges, and the loop below then gives no slot a throat.
    w->weld_count = std::max(Xsect_Weld_Group_Edge_Lengths(&w->section, w->weld_l, w->weld_number), 0);
    for (int i = 0; i < w->weld_count && i < WCONN_SLOTS; i++) w->weld_a[i] = 5.0;
    w->a_w = w->a_w_fo = w->a_w_fu = 5.0;
    w->shear_split = WCONN_SHEAR_CONVENTIONAL;
    w->contact_share = 0.75;
    Wconn_Complete_Input(w); // every calculation checks and reports
    rec->options.scale = 5.0;
}

// src and dst must be two different records: dst is cleared before src is read, so a copy onto
// itself would lose the input. The slot arrays go over whole, whatever weld_count says. pass, the
// error flag and the maxima keep their cleared values.
int Wconn_Copy(const Wconn_Rec *src, Wconn_Rec *dst)
{
    if (!src || !dst) return 0;
    Wconn_Clear(dst);
    dst->standard = src->standard;
    dst->gamma_m = src->gamma_m;
    Matl_Gamma_Copy(&src->gamma, &dst->gamma);
    dst->section_check = src->section_check;
    dst->section_method = src->section_method;
    dst->weld_method = src->weld_method;
    const Wconn_Weld_Rec &s = src->weld;
    Wconn_Weld_Rec &d = dst->weld;
    d.uniform_grade = s.uniform_grade;
    Matl_Copy(&s.material, &d.material);
    Xsect_Copy(&s.section, &d.section);
    Plate_Copy(&s.plate, &d.plate);
    d.all_round = s.all_round;
    d.weld_count = s.weld_count;
    std::memcpy(d.weld_number, s.weld_number, sizeof d.weld_number);
    std::memcpy(d.weld_a, s.weld_a, sizeof d.weld_a);
    std::memcpy(d.weld_l, s.weld_l, sizeof d.weld_l);
    d.a_w = s.a_w;
    d.a_w_fo = s.a_w_fo;
    d.a_w_fu = s.a_w_fu;
    d.contact_share = s.contact_share;
    d.seam_type = s.seam_type;
    d.fillet_full = s.fillet_full;
    d.skip_length_check = s.skip_length_check;
    d.skip_throat_check = s.skip_throat_check;
    d.shear_split = s.shear_split;
    d.neglect_short_welds = s.neglect_short_welds;
    d.full_penetration = s.full_penetration;
    Wconn_Load_Copy(src, dst);
    Axial_Copy_Output_Options(&src->options, &dst->options);
    return 0;
}

// i counts from 0; an index outside the table is answered like an empty case. The sign does not
// matter: N = -5 makes a loaded case, while values up to 0.001 on all six leave it empty.
int Wconn_Load_Case_Has_Forces(const Wconn_Rec *rec, int i)
{
    if (!rec || !rec->loads.cases || i < 0 || i >= rec->loads.count) return 0;
    const Wconn_Load_Rec &c = rec->loads.cases[i];
    for (double f : {c.N, c.M_y, c.M_z, c.V_y, c.V_z, c.M_x})
        if (!(std::fabs(f) <= NONE)) return 1; // a value that is no number is no empty case
    return 0;
}

int Wconn_Check_Input(const Wconn_Weld_Rec *weld, FILE *stream, int, int messages)
{
    if (!weld) return 1;
    // Its failure does not end the function: the section is judged too, so one run reports the
    // errors of both.
    int failed = Plate_Check(&weld->plate, stream, messages, weld->uniform_grade ? 0x40 : 0x43, "") != 0;
    // The section was completed with the weld part: it is judged as it is,
    // without computing its section values once more.
    if (Xsect_Validate(&weld->section, stream, messages, "") != 0) failed = 1;
    return failed;
}

// The order matters: Normalise_Slots reads the type and thicknesses that the section's completion
// has to settle first.
void Wconn_Complete_Input(Wconn_Weld_Rec *weld)
{
    if (!weld) return;
    Plate_Complete(&weld->plate);
    Xsect_Complete_Values(&weld->section); // its errors are the check's
    Normalise_Slots(weld);
}

void Wconn_Print_Input_Errors(const Wconn_Weld_Rec *weld, FILE *stream)
{
    // Only the lines are wanted here; the verdict is the calculation's.
    [[maybe_unused]] const int refused = Wconn_Check_Input(weld, stream, 0, 0);
}

// ---------------------------------------------------------------------------
// Data file

int Wconn_Write_Datafile(FILE *stream, Wconn_Rec *rec)
{
    // The order of the fields here is the order Wconn_Read_Datafile expects. It stops at the first
    // failed write, which leaves an incomplete file behind.
    if (!stream || !rec) return 1;
    const Wconn_Weld_Rec &w = rec->weld;
    if (fprintf(stream, " %d\n", (int)WCONN_FILE_VERSION) < 0) return 1;
    if (fprintf(stream, " %d %d %d %d %lf\n", rec->standard, rec->section_check, rec->section_method,
                rec->weld_method, rec->gamma_m) < 0)
        return 1;
    if (Matl_Gamma_Write(stream, &rec->gamma)) return 1;
    if (fprintf(stream, " %d\n", (int)WCONN_WELD_VERSION) < 0) return 1;
    if (fprintf(stream, " %d\n", w.uniform_grade) < 0) return 1;
    if (Matl_Write(stream, &w.material)) return 1;
    if (Xsect_Write(stream, &w.section)) return 1;
    if (Plate_Write(stream, &w.plate)) return 1;
    // Keeps the count written equal to the number of rows below and within the 0 to 20 the reader
    // accepts: 25 becomes 20, a negative count 0.
    const int count = std::clamp(w.weld_count, 0, (int)WCONN_SLOTS);
    if (fprintf(stream, " %d %d\n", w.all_round, count) < 0) return 1;
    for (int i = 0; i < count; i++)
        if (fprintf(stream, " %lf %lf %d\n", w.weld_a[i], w.weld_l[i], w.weld_number[i]) < 0) return 1;
    // Ends without a line break; the next print continues the same line.
    if (fprintf(stream, " %lf %d %d %d %lf %d %d", w.a_w, w.seam_type, w.fillet_full, w.skip_length_check,
                w.contact_share, w.skip_throat_check, w.shear_split) < 0)
        return 1;
    // The fields stand in the order in which the weld part versions gained them: the flange
    // throats with version 2, neglect_short_welds with 5, full_penetration with 6. The reader
    // stops early for older files, so a further field belongs at the end, with a higher
    // WCONN_WELD_VERSION.
    if (fprintf(stream, " %lf %lf %d %d\n", w.a_w_fo, w.a_w_fu, w.neglect_short_welds, w.full_penetration) <
        0)
        return 1;
    if (Wconn_Load_Write(stream, rec)) return 1;
    return Axial_Write_Output_Options(stream, &rec->options);
}

int Wconn_Read_Datafile(FILE *stream, Wconn_Rec *rec)
{
    if (!stream || !rec) return 1;
    // Fields that an older file does not hold keep the values set here, unless a version branch
    // below gives them others.
    Wconn_Clear(rec);
    int version = 0;
    if (Util_Read_Int(stream, &version)) return 1;
    // A negative version asks for the defaults; nothing after it is read.
    if (version < 0) {
        Wconn_Set_Defaults(rec);
        return 2;
    }
    if (!Util_Check_File_Version(version, WCONN_FILE_VERSION, FILE_VERSION_INPUT)) return 1;
    if (Util_Read_Fields(stream, &rec->standard, &rec->section_check, &rec->section_method, &rec->weld_method,
                         &rec->gamma_m) != 5)
        return 1;
    if (Matl_Gamma_Read(stream, &rec->gamma)) return 1;
    int w_version = 0;
    if (Util_Read_Int(stream, &w_version)) return 1;
    // A newer weld part is named by the kind of file that is read.
    if (!Util_Check_File_Version(w_version, WCONN_WELD_VERSION,
                                 import_mode ? FILE_VERSION_IMPORT : FILE_VERSION_INPUT))
        return 1;

    Wconn_Weld_Rec *w = &rec->weld;
    Clear_Weld(w);
    if (Util_Read_Int(stream, &w->uniform_grade)) return 1;
    if (Matl_Read(stream, &w->material) || Xsect_Read(stream, &w->section) || Plate_Read(stream, &w->plate))
        return 1;
    if (Util_Read_Fields(stream, &w->all_round, &w->weld_count) != 2) return 1;
    // The slot arrays hold 20 entries: a count outside 0..20 is a damaged file.
    if (w->weld_count < 0 || w->weld_count > WCONN_SLOTS) return 1;
    auto read_slot = [stream](double *a, double *l, int *number) {
        return Util_Read_Fields(stream, a, l, number) == 3;
    };
    for (int i = 0; i < w->weld_count; i++)
        if (!read_slot(&w->weld_a[i], &w->weld_l[i], &w->weld_number[i])) return 1;
    // These rows must be consumed even where they are unused, or the read of a_w below would start
    // in the middle of them. A version 2 file with weld_count 8 has 8 + 12 + 10 = 30 rows.
    if (w_version <= 3) {
        // Older files hold all 20 slots, and before version 3 ten more that are unused.
        for (int i = w->weld_count; i < WCONN_SLOTS; i++)
            if (!read_slot(&w->weld_a[i], &w->weld_l[i], &w->weld_number[i])) return 1;
        if (w_version <= 2) {
            double a = 0.0, l = 0.0;
            int number = 0;
            for (int i = 0; i < 10; i++)
                if (!read_slot(&a, &l, &number)) return 1;
        }
    }
    if (Util_Read_Fields(stream, &w->a_w, &w->seam_type, &w->fillet_full, &w->skip_length_check,
                         &w->contact_share) != 5)
        return 1;
    // Version 0 has neither field. The split becomes the stiffness one, not the 0 of the cleared
    // record, while skip_throat_check stays 0.
    if (w_version <= 0) {
        w->shear_split = WCONN_SHEAR_STIFFNESS;
    } else if (Util_Read_Fields(stream, &w->skip_throat_check, &w->shear_split) != 2) {
        return 1;
    }
    // Before version 2 a single throat held for web and flanges, so it is passed on to both
    // flanges.
    if (w_version <= 1) {
        w->a_w_fo = w->a_w_fu = w->a_w;
    } else if (Util_Read_Fields(stream, &w->a_w_fo, &w->a_w_fu) != 2) {
        return 1;
    }
    if (w_version <= 2 && w->section.type == XSECT_U && !refresh_mode)
        PrintMessage("Die Orientierung des U-Profils hat sich geändert\nBitte überprüfen Sie die Eingabe.");
    if (w_version > 4 && Util_Read_Int(stream, &w->neglect_short_welds)) return 1;
    if (w_version > 5 && Util_Read_Int(stream, &w->full_penetration)) return 1;
    // Must wait for the last weld field: the normalising depends on seam_type, all_round,
    // full_penetration and skip_throat_check.
    Wconn_Complete_Input(w); // every calculation checks again
    if (Wconn_Load_Read(stream, rec)) return 1;
    // Only now is the number of load cases known; the array made by Wconn_Clear was sized for the
    // emptied table.
    Wconn_Alloc_Results(rec, rec->loads.count);
    // Any failure is turned into 1, because 2 tells the caller that the defaults were loaded.
    return Axial_Read_Output_Options(stream, &rec->options) ? 1 : 0;
}
