// The exchange actions of the welded connection module's input page.
#include "stahl_ec3/zugverb/wconnaktion.h"

#include "stahl_ec3/schweissnaht/wconnmask.h"
#include "stahl_ec3/zugverb/axialexport.h"
#include "stahl_ec3/zugverb/axialwin.h"

// Acts on the two request flags of the shared mask record, where only the value 1 counts.
int Wconn_Mask_Exchange_Action(void)
{
    Wconn_Mask_Rec *m = Wconn_Mask_Variables();
    int result = 0;
    if (m->import_request == 1) result = Axial_Import_Exchange_File();
    if (m->export_request == 1) {
        Axial_Export_Module_Data();
        // With both requests at 1, a failed import's 1 is overwritten and the caller gets 0.
        result = 0;
    }
    m->import_request = m->export_request = 0;
    return result;
}
