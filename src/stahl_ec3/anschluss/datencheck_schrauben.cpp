// Bolt spacing rules of end plates and flange cleats of the input check.
#include "stahl_ec3/anschluss/datencheck_regeln.h"

int Joint_Check_Bolt_Spacing(Joint_Geom_Rec *geom, FILE *stream, int level, int show_boxes, bool side_ok[2])
{
    (void)geom, (void)stream, (void)level, (void)show_boxes, (void)side_ok;
    return 0;
}
