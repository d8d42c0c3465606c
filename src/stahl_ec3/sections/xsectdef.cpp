// Default member cross sections, copy, compare and net area.
#include "stahl_ec3/sections/xsectdef.h"

#include <cmath>
#include <cstring>

#include "output/datafld.h"
#include "stahl_ec3/sections/xsectcomp.h"

int Xsect_Set_Library_Default(Xsect_Rec *rec, int type, const char *database_name, const char *file_name)
{
    if (!rec) return 1;
    // Clears the record first; source, type, profile data and grade are then put in, and
    // completion runs last because it derives its values from them.
    Xsect_Init(rec);
    rec->source = XSECT_SOURCE_LIBRARY;
    rec->type = type;
    Prof_Ref_Rec ref;
    rec->prof_manager = Prof_Open_Library(&ref);
    // The result of opening the library decides which spelling is looked up: nonzero means the
    // database and its designation, zero the older file with its short name.
    Prof_Find(&ref, rec->prof_manager ? database_name : file_name);
    Prof_Copy_To_Xsect(&ref, rec);
    Util_Trim_Blanks(rec->name);
    Matl_Set_From_Grade(&rec->matl);
    return Xsect_Complete(rec, nullptr, 0, "");
}

namespace {

// Strictly below 0.01, so 10.000 and 10.009 match. A NaN matches nothing, not even another NaN.
bool near(double a, double b) { return std::fabs(a - b) < 0.01; }

} // namespace

int Xsect_Set_Default_HE280A(Xsect_Rec *rec)
{
    return Xsect_Set_Library_Default(rec, XSECT_H, "HE280A", "HE280A");
}

int Xsect_Set_Default_L150x100x10(Xsect_Rec *rec)
{
    return Xsect_Set_Library_Default(rec, XSECT_ANGLE, "L 150 X 100 X 10", "L150X100X10");
}

int Xsect_Set_Default_L120x10(Xsect_Rec *rec)
{
    return Xsect_Set_Library_Default(rec, XSECT_ANGLE, "L 120 X 10", "L120X10");
}

int Xsect_Set_Default_L100x10(Xsect_Rec *rec)
{
    // The database knows the equal angle by its designation, the older file
    // by its short name.
    return Xsect_Set_Library_Default(rec, XSECT_ANGLE, "L100X100X10", "L100X10");
}

int Xsect_Set_Default_T100(Xsect_Rec *rec) { return Xsect_Set_Library_Default(rec, XSECT_T, "T100", "T100"); }

int Xsect_Set_Default_Tube(Xsect_Rec *rec)
{
    return Xsect_Set_Library_Default(rec, XSECT_TUBE, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)");
}

int Xsect_Copy(const Xsect_Rec *src, Xsect_Rec *dst)
{
    if (!dst) return 0;
    // dst is cleared before src is read, so the two must be different records; copying a record
    // onto itself would lose it.
    Xsect_Init(dst);
    if (!src) return 0;
    // Taken after Xsect_Init, so what is kept is the cleared value and not the one dst had before
    // the call.
    int prof_manager = dst->prof_manager;
    Matl_Rec matl = dst->matl;
    *dst = *src;
    // The plain assignment has just overwritten both members. They are put back so that the
    // material goes over through Matl_Copy alone and prof_manager is not inherited from src.
    dst->prof_manager = prof_manager;
    dst->matl = matl;
    Matl_Copy(&src->matl, &dst->matl);
    return 0;
}

int Xsect_Equal(const Xsect_Rec *a, const Xsect_Rec *b)
{
    if (!a || !b || a->source != b->source) return 0;
    if (a->source == XSECT_SOURCE_PARAM || a->source == XSECT_SOURCE_LIBRARY) {
        if (a->type != b->type || std::memcmp(a->name, b->name, sizeof a->name) != 0) return 0;
        if (!near(a->h, b->h) || !near(a->t_w, b->t_w) || !near(a->b_fo, b->b_fo) ||
            !near(a->t_fo, b->t_fo) || !near(a->b_fu, b->b_fu) || !near(a->t_fu, b->t_fu) ||
            !near(a->b_ueo, b->b_ueo) || !near(a->b_ueu, b->b_ueu) || a->rolled != b->rolled)
            return 0;
        // Only the details that belong to the kind of section are compared: the radii for a rolled
        // one, the weld throats and through-weld flags for a welded one. Leftovers in the other
        // group do not matter.
        if (a->rolled) {
            if (!near(a->r, b->r) || !near(a->r2, b->r2)) return 0;
        } else if (a->thru_welded_o != b->thru_welded_o || a->thru_welded_u != b->thru_welded_u ||
                   !near(a->a_o, b->a_o) || !near(a->a_u, b->a_u)) {
            return 0;
        }
        if (a->hot_formed != b->hot_formed) return 0;
    }
    return Matl_Compare(&a->matl, &b->matl) ? 1 : 0;
}

double Xsect_Calc_Net_Area(const Xsect_Rec *rec, int by_second_leg, int n, double d, double t)
{
    if (!rec) return 0.0;
    if (rec->type == XSECT_ANGLE) {
        Xsect_Rec leg;
        Xsect_Copy(rec, &leg);
        bool shorter = false;
        // The horizontal leg (b_fo, t_fo) is the connected one and the shorter, so it replaces the
        // vertical leg (h, t_w). For 150 x 100 x 10 this gives 100 x 100 x 10: without fillets
        // 1900 mm² instead of 2400, and 1680 mm² after one hole of 22 mm through 10 mm.
        if (by_second_leg && rec->b_fo < rec->h - 0.1) {
            leg.h = rec->b_fo;
            leg.t_w = rec->t_fo;
            shorter = true;
        } else if (!by_second_leg && rec->h < rec->b_fo - 0.1) {
            leg.b_fo = rec->h;
            leg.t_fo = rec->t_w;
            shorter = true;
        }
        if (shorter) {
            // The area must be derived anew, since leg.A still holds the value of the unequal
            // angle copied from rec.
            Xsect_Complete_Values(&leg); // a shorter leg of the completed angle: nothing new to refuse
            return leg.A - n * t * d;
        }
    }
    return rec->A - n * t * d;
}
