// Result array and summary of the moment-joint module.
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "output/basepath.h"
#include "ui/textfile.h"

// Manages the memory behind a joint's calculation: one kept result per load case, one working
// block cleared and reused from case to case, and two model copies of the beam sides. For a case,
// the working block is cleared first and the models are linked into it afterwards, since clearing
// wipes the links. Once the checks have filled the block, its lasting values are copied into the
// case's kept entry, which holds no pointer and so outlives the next clearing.
void Joint_Reset_Summary(Joint_Rec *joint)
{
    joint->governing_case = -1;
    joint->calc_failed = joint->verify_requested = joint->loaded_case_count = 0;
    joint->max_utilisation = 0.0;
    for (int s = 0; s < 2; s++) joint->min_s_j[s] = joint->s_j_ini_at_min[s] = joint->phi_j_at_min[s] = 0.0;
}

// The null pointers matter as much as the freeing: Cleared_Block allocates only into a null slot
// and would otherwise clear released memory.
void Joint_Free_Results(Joint_Rec *joint)
{
    Util_Free(__FILE__, __LINE__, "results", joint->results);
    joint->results = nullptr;
    Util_Free(__FILE__, __LINE__, "case_work", joint->case_work);
    joint->case_work = nullptr;
    Util_Free(__FILE__, __LINE__, "models", joint->models);
    joint->models = nullptr;
}

// Also drops the working block and the models, so pointers into them obtained earlier are invalid
// afterwards. The array is sized by loads.count at this moment; a later change of the count needs
// a new call.
void Joint_Alloc_Results(Joint_Rec *joint)
{
    Joint_Free_Results(joint);
    // An empty load table gets one case, so that the array has an entry to hold a result.
    if (joint->loads.count < 1) Joint_Load_Alloc(&joint->loads, 1, joint->loads.type);
    void *block = Util_Calloc("nchw_anschluss", 38, "results", static_cast<size_t>(joint->loads.count),
                              sizeof(Joint_Case_Result_Rec));
    if (!block) Dlg_Out_Of_Memory();
    joint->results = static_cast<Joint_Case_Result_Rec *>(block);
}

namespace {

// The record's block of `count` zero-filled entries in `slot`: allocated at
// the first call, cleared at every further one.
template <class T>
T *Cleared_Block(T *&slot, size_t count, const char *name)
{
    // Zero bytes stand in for construction here, which a member with its own constructor or
    // destructor would not survive.
    static_assert(std::is_trivially_copyable_v<T>);
    if (!slot) {
        slot = static_cast<T *>(Util_Calloc(__FILE__, __LINE__, name, count, sizeof(T)));
        if (!slot) Dlg_Out_Of_Memory();
    } else {
        // The block's size is not stored, so each slot must be passed the same count every time: 1
        // for case_work, 2 for models. The address stays the same.
        std::memset(static_cast<void *>(slot), 0, count * sizeof(T));
    }
    return slot;
}

} // namespace

Joint_Result_Rec *Joint_Clear_Case_Work(Joint_Rec *joint)
{
    return Cleared_Block(joint->case_work, 1, "case_work");
}

void Joint_Alloc_Models(Joint_Rec *joint, Joint_Result_Rec *result)
{
    if (!joint || !result) return;
    (void)Joint_Clear_Models(joint);
    Joint_Link_Models(joint, result);
}

Joint_Model_Side_Rec *Joint_Clear_Models(Joint_Rec *joint)
{
    return joint ? Cleared_Block(joint->models, 2, "models") : nullptr;
}

// Clears nothing, so models already filled can be attached again to a freshly cleared working
// block.
void Joint_Link_Models(Joint_Rec *joint, Joint_Result_Rec *result)
{
    if (!joint || !joint->models || !result) return;
    for (int s = 0; s < 2; s++) result->sides[s].model = &joint->models[s];
}

void Joint_Keep_Case_Result(const Joint_Result_Rec *work, Joint_Case_Result_Rec *kept)
{
    if (!work || !kept) return;
    for (int s = 0; s < 2; s++) {
        const Joint_Result_Side_Rec &a = work->sides[s];
        Joint_Case_Side_Result_Rec &b = kept->sides[s];
        b.u_sect_beam = a.u_sect_beam;
        b.u_sect_beam_ct = a.u_sect_beam_ct;
        b.u_sect_beam_aux = a.u_sect_beam_aux;
        b.u_sect_column = a.u_sect_column;
        b.u_sect_column_ct = a.u_sect_column_ct;
        b.u_sect_column_aux = a.u_sect_column_aux;
        b.u_sect_haunch = a.u_sect_haunch;
        b.u_sect_haunch_ct = a.u_sect_haunch_ct;
        b.u_sect_haunch_aux = a.u_sect_haunch_aux;
        b.u_comp15_a = a.u_comp15_a;
        b.u_comp15_b = a.u_comp15_b;
        b.m_j_rd = a.m_j_rd;
        b.n_j_t_rd = a.n_j_t_rd;
        b.u_bending = a.u_bending;
        // A v_ep_rd of zero means no end plate value, not zero resistance. With v_j_rd = 300000
        // and v_ep_rd = 250000 the kept value is 250000; with v_ep_rd = 0 it stays 300000.
        b.v_j_rd = a.v_ep_rd > 0.001 ? std::min(a.v_j_rd, a.v_ep_rd) : a.v_j_rd;
        b.u_shear_bolts = a.u_shear_bolts;
        b.u_shear_flange = a.u_shear_flange;
        b.n_j_c_rd = a.n_j_c_rd;
        b.v_pl_rd_half = a.v_pl_rd_half;
        b.u_shear_column_web = a.u_shear_column_web;
        b.u_shear_beam_web = a.u_shear_beam_web;
        b.u_shear_end_plate = a.u_shear_end_plate;
        b.u_welds = a.u_welds;
        b.u_stiffeners = a.u_stiffeners;
        b.u_partial_forces = a.u_partial_forces;
        b.u_buckling = a.u_buckling;
        b.u_shear_panel = a.u_shear_panel;
        b.u_side = a.u_side;
        b.u_side_model = a.u_side_model;
        b.s_j = a.s_j;
        b.s_j_ini = a.s_j_ini;
        b.phi_j = a.phi_j;
        b.u_splice_sigma = a.u_splice_sigma;
        b.u_splice_ct = a.u_splice_ct;
        b.u_splice_l = a.u_splice_l;
        b.u_inter_plate = a.u_inter_plate;
        b.flags = a.flags;
    }
    kept->u_case = work->u_case;
}

// A linked model wins even if geom is null or side is out of range; side is not compared with the
// block, so the caller must pass a matching pair. The result is borrowed, and a model's content
// lasts only until the models are next cleared.
const Joint_Side_Rec *Joint_Get_Model_Side(const Joint_Geom_Rec *geom, int side,
                                           const Joint_Result_Side_Rec *block)
{
    if (block && block->model) return &block->model->side;
    return geom && side >= 0 && side <= 1 ? &geom->side[side] : nullptr;
}
