// Result array and summary of the moment-joint module.
#include "stahl_ec3/anschluss/ergebnis_joint.h"

#include "output/basepath.h"
#include "ui/textfile.h"

// Keeps the per-load-case result array of a joint record and the summary fields beside it;
// allocating releases the old array first, while the summary changes only through its own reset.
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
}

void Joint_Alloc_Results(Joint_Rec *joint)
{
    Joint_Free_Results(joint);
    // The array is sized from loads.count, so the table must hold a case before the allocation.
    if (joint->loads.count < 1) Joint_Load_Alloc(&joint->loads, 1, joint->loads.type);
    void *block = Util_Calloc("nchw_anschluss", 38, "results", static_cast<size_t>(joint->loads.count),
                              sizeof(Joint_Result_Rec));
    if (!block) Dlg_Out_Of_Memory();
    joint->results = static_cast<Joint_Result_Rec *>(block);
}
