// The connection sketch of page 1.
#include "stahl_ec3/zugverb/axialskizze.h"

#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/gelenkanschl/gelenkscreen.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/schweissnaht/wconnscreen.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

namespace {

bool modules_filled = false;

} // namespace

int Axial_Draw_Module_Sketch(Axial_Rec *rec, int x1, int y1, int x2, int y2, int *flag)
{
    if (!rec) return 0;
    // The input check's result shows in the sketches themselves.
    if (!modules_filled) {
        (void)Axial_Run_Module(rec, 1);
        modules_filled = true;
    } else if (!rec->auto_calc) {
        (void)Axial_Run_Module(rec, 0);
    }
    const Axial_Type_Rec *type = Axial_Type(rec->type);
    if (!type) return rec->type;
    type->draw(x1, y1, x2, y2, flag);
    return 0;
}

void Axial_Draw_Sketch_Type0(int x1, int y1, int x2, int y2, int * /*flag*/)
{
    Hinge_Draw_View(x1, y1, x2, y2, &axial_hinge_rec.geom);
}

void Axial_Draw_Sketch_Type1(int x1, int y1, int x2, int y2, int * /*flag*/)
{
    Joint_View_Set_Mode(1, 0);
    (void)Joint_View_Draw(x1, y1, x2, y2, 0.0, &axial_joint_rec.geom);
}

void Axial_Draw_Sketch_Type2(int x1, int y1, int x2, int y2, int *flag)
{
    Comp_Draw_Screen_Sketch(&axial_comp_rec, 19, x1, y1, x2, y2, flag);
}

void Axial_Draw_Sketch_Type3(int x1, int y1, int x2, int y2, int * /*flag*/)
{
    // The weld numbers stand outside the section, a text line away at most:
    // the section keeps that room from the frame on every side, and the frame
    // stays on the box.
    const int m = 15 + RFONT_HEIGHT;
    Wconn_Fit_View_Scale(m, x2 - x1 - 2 * m, y2 - y1 - 2 * m, &axial_wconn_rec.weld);
    Wconn_Draw_View(x1 + m, y1 + m, x2 - m, y2 - m, &axial_wconn_rec.weld);
}
