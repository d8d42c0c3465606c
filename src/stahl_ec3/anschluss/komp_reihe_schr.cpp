// Bolt components of a moment-joint side: 10 bolts in tension, 11 bolts in
// shear, 12 bolts in bearing.
#include "output/olimark.h"
#include "stahl_ec3/anschluss/komp_reihe_intern.h"
#include "stahl_ec3/komponenten/komp_shared.h"

int Joint_Calc_Bolt_Component(int component, const Joint_Rec &joint, int side, Joint_Result_Side_Rec &B,
                              FILE *stream, int detail, int with_sketch)
{
    (void)joint, (void)side, (void)B, (void)detail, (void)with_sketch;
    // Not yet evaluated here: the component counts as failed.
    Doc_Print_Not_Calculated(stream, Comp_Get_Name(component, 1));
    return 1;
}
