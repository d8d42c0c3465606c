// Shear and normal-force capacity of one side at the secondary beam. The bolt
// and bearing checks need the bolt components; until they are linked the
// capacity is not available, which the side reports as a failed calculation.
#include "stahl_ec3/gelenkanschl/gelenkkap.h"

#include "output/olimark.h"

double hinge_bolt_y[HINGE_MAX_PATTERN_BOLTS];
double hinge_bolt_z[HINGE_MAX_PATTERN_BOLTS];

int Hinge_Calc_Connection_Capacity(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out, int,
                                   int, int)
{
    if (!geom || !entry || side < 0 || side > 1 || !geom->side[side].present) return 0;
    Doc_Print_Calc_Error(out, "Tragfähigkeit am Nebenträger nicht verfügbar");
    return 1;
}
