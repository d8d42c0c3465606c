// Module adapter: the dispatch over the connection types and the hook points
// of the calculation modules (see axialmod.h).
#include "stahl_ec3/zugverb/axialmod.h"

// Type 0: hinged beam connection module (fin-plate connection). Not built in.
int Axial_Fill_Type0(const Axial_Rec *)
{
    return 0;
}
void Axial_Input_Pass_Type0(FILE *) {}
void Axial_Result_Pass_Type0(Axial_Rec *, FILE *) {}

// Type 1: moment-joint module as a cover-plate splice. Not built in.
int Axial_Fill_Type1(const Axial_Rec *)
{
    return 0;
}
void Axial_Input_Pass_Type1(FILE *) {}
void Axial_Result_Pass_Type1(Axial_Rec *, FILE *) {}

// Type 2: basic component 19, the weld, of the component module. Not built in.
int Axial_Fill_Type2(const Axial_Rec *)
{
    return 0;
}
void Axial_Input_Pass_Type2(FILE *) {}
void Axial_Result_Pass_Type2(Axial_Rec *, FILE *) {}

// Type 3: welded connection module. Not built in.
int Axial_Fill_Type3(const Axial_Rec *)
{
    return 0;
}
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
    if (!rec)
        return 0;
    if (mode != 1)
        return Fill(rec, rec->type);
    int result = 0;
    for (int type = 0; type < AXIAL_TYPE_COUNT; type++)
        result = Fill(rec, type);
    return result;
}
