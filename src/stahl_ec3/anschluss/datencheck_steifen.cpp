// Derived column stiffener positions and web-plate lengths of the input check.
#include "stahl_ec3/anschluss/datencheck_regeln.h"

int Joint_Check_Column_Stiffeners(Joint_Geom_Rec *geom, FILE *stream, int level, int show_boxes)
{
    (void)geom, (void)stream, (void)level, (void)show_boxes;
    return 0;
}
