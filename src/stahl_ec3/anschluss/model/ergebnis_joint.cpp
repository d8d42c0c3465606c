// Result array and summary of the moment-joint module.
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"

#include "output/basepath.h"
#include "ui/textfile.h"

void Joint_Reset_Summary(Joint_Rec *joint)
{
    joint->governing_case = -1;
    joint->calc_failed = joint->verify_requested = joint->loaded_case_count = 0;
    joint->max_utilisation = 0.0;
    for (int s = 0; s < 2; s++) joint->min_s_j[s] = joint->s_j_ini_at_min[s] = joint->phi_j_at_min[s] = 0.0;
}

void Joint_Free_Results(Joint_Rec *joint)
{
    Util_Free(__FILE__, __LINE__, "results", joint->results);
    joint->results = nullptr;
    Util_Free(__FILE__, __LINE__, "models", joint->models);
    joint->models = nullptr;
}

void Joint_Alloc_Results(Joint_Rec *joint)
{
    Joint_Free_Results(joint);
    if (joint->loads.count < 1) Joint_Load_Alloc(&joint->loads, 1, joint->loads.type);
    void *block = Util_Calloc("nchw_anschluss", 38, "results", static_cast<size_t>(joint->loads.count),
                              sizeof(Joint_Result_Rec));
    if (!block) Dlg_Out_Of_Memory();
    joint->results = static_cast<Joint_Result_Rec *>(block);
}

void Joint_Alloc_Models(Joint_Rec *joint, int shared)
{
    if (!joint || !joint->results) return;
    Util_Free(__FILE__, __LINE__, "models", joint->models);
    const size_t count = shared ? 1 : static_cast<size_t>(joint->loads.count);
    void *block = Util_Calloc(__FILE__, __LINE__, "models", 2 * count, sizeof(Joint_Model_Side_Rec));
    if (!block) Dlg_Out_Of_Memory();
    joint->models = static_cast<Joint_Model_Side_Rec *>(block);
    for (int i = 0; i < joint->loads.count; i++)
        for (int s = 0; s < 2; s++) joint->results[i].sides[s].model = &joint->models[shared ? s : 2 * i + s];
}

const Joint_Side_Rec *Joint_Get_Model_Side(const Joint_Geom_Rec *geom, int side,
                                           const Joint_Result_Side_Rec *block)
{
    if (block && block->model) return &block->model->side;
    return geom && side >= 0 && side <= 1 ? &geom->side[side] : nullptr;
}
