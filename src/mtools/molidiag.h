// Value diagrams along a member: ordinates square to the member line, the
// filled area under the curve, the values at the ends and at the turning
// points, and sign marks at the turning points.
#pragma once

struct Plot_Value_Diagram_Rec {
    char name[12];         // carried along, not drawn
    int filling;           // filling of the area; negative: no filling record
    double x1, y1, x2, y2; // member line (drawing coordinates)
    int base_line;         // non-zero: a dashed line beside the member line
    int reserved;          // copied, not read by the drawing
    int count;             // number of stations
    double *positions;     // distance of each station from P1 (counted allocation)
    double *values;        // value at each station (counted allocation)
    double factor;         // drawing length per unit of value
    double text_distance;  // paper cm between the curve and the value texts
    int decimals;          // decimals of the value texts
    int side;              // 1: positive values on the right of P1 -> P2; 0: on the left
};

void Plot_Value_Diagram_Init(Plot_Value_Diagram_Rec *rec, int count);
void Plot_Value_Diagram_Copy(Plot_Value_Diagram_Rec *dst, const Plot_Value_Diagram_Rec *src);
void Plot_Value_Diagram_Free(Plot_Value_Diagram_Rec *rec);
// 0; the count when it is 0 or less (nothing drawn then).
int Plot_Draw_Value_Diagram(const Plot_Value_Diagram_Rec *rec);
