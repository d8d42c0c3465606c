// One side of a load case, the bearing of the main beam's web under both
// sides, and the safety of the model.
#include "stahl_ec3/gelenkanschl/gelenkrot.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/moliwrt.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/gelenkanschl/gelenkkap.h"
#include "stahl_ec3/gelenkanschl/gelenkschr.h"

namespace {

// Each side gets a numbered section of its own when both sides are present.
struct Side_Frame {
    FILE *out;
    bool on;
    int level;
    Side_Frame(FILE *o, const Hinge_Geom_Rec &g, int side)
        : out(o), on(o && g.side[0].present && g.side[1].present), level(report_heading_level)
    {
        if (!on) return;
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 3.0);
        Oli_Printf_Heading_Bookmark(out, report_heading_level, 16, "Anschluss %s",
                                    side == HINGE_RIGHT ? "rechts" : "links");
        ++report_heading_level;
        Doc_Add_Space(0.3);
    }
    ~Side_Frame()
    {
        if (!on) return;
        Doc_End_Paragraph(out);
        OLI_setBookmark(out, 17, 0);
        report_heading_level = level;
    }
};

bool Side_Loaded(const Hinge_Result_Tab *e, int s)
{
    for (double v : {e->n_ed[s], e->m_ed[s], e->vz_ed[s], e->mz_ed[s], e->vy_ed[s]})
        if (std::fabs(v) > 0.001) return true;
    return false;
}

// The smaller of two resistances, a value of at most 0.001 counting as none.
double Min_Resistance(double a, double b)
{
    if (!(a > 0.001)) return b;
    if (!(b > 0.001)) return a;
    return std::fmin(a, b);
}

} // namespace

int Hinge_Calc_Side_Load_Case(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out, int detail,
                              int intermediate, int explain)
{
    if (!geom || !entry || side < 0 || side > 1) return 0;
    Hinge_Side_Rec &s = geom->side[side];
    if (!s.present || !Side_Loaded(entry, side)) return 0;
    Side_Frame frame(out, *geom, side);
    const double n_ed = entry->n_ed[side];
    int result = 0;
    const int type = geom->conn_type;
    switch (type) {
    case HINGE_TYPE_ANGLES_BOLTED:
        result = Hinge_Calc_Side_Resistance(geom, entry, 0, side, out, detail, intermediate, 0);
        if (!result)
            result = Hinge_Calc_Connection_Capacity(geom, entry, side, out, detail, intermediate, explain);
        break;
    case HINGE_TYPE_ANGLES_WELDED:
        result = Hinge_Calc_Side_Resistance(geom, entry, 0, side, out, detail, intermediate, 0);
        if (result || geom->conn_type != HINGE_TYPE_ANGLES_WELDED) break;
        if (Hinge_Side_Is_Hollow_NT(&s)) {
            result = Hinge_Calc_Connection_Capacity(geom, entry, side, out, detail, intermediate, explain);
        } else if (out && detail >= 1) {
            Doc_End_Paragraph(out);
            Oli_Printf_Heading(out, report_heading_level, "Winkelschenkel am Nebenträger");
            Doc_Add_Space(0.3);
            Doc_Printf(out,
                       "%ss. Schweißnahtnachweis für den Anschluss des Nebenträgers an die Winkelschenkel\n",
                       doc_message_prefix);
        }
        break;
    case HINGE_TYPE_END_PLATE:
        result = Hinge_Calc_Side_Resistance(geom, entry, 0, side, out, detail, intermediate, 0);
        break;
    case HINGE_TYPE_FIN_PLATE:
        result = Hinge_Calc_Connection_Capacity(geom, entry, side, out, detail, intermediate, explain);
        break;
    default:
        break;
    }
    if (!result) {
        if (type == HINGE_TYPE_ANGLES_WELDED || type == HINGE_TYPE_END_PLATE) {
            entry->case_min_v_rd[side] = s.min_v_rd;
            entry->case_min_n_rd[side] = s.min_n_rd;
        } else if (type == HINGE_TYPE_ANGLES_BOLTED) {
            entry->case_min_v_rd[side] = Min_Resistance(s.min_v_rd, s.cap_v_rd);
            entry->case_min_n_rd[side] = Min_Resistance(s.min_n_rd, s.cap_n_rd);
            const double v = entry->case_min_v_rd[side], n = entry->case_min_n_rd[side];
            if ((v > 0.001 || n > 0.001) && out && detail > 0) {
                Doc_End_Paragraph(out);
                Oli_Printf_Heading(out, report_heading_level, "Minimale Tragfähigkeit");
                ++report_heading_level;
                Doc_Add_Space(0.3);
                Doc_Printf(out, "%s", doc_message_prefix);
                if (v > 0.001) Doc_Printf(out, "min V╬\\Rd╬r = %.1lf kN", v / 1000.0);
                if (v > 0.001 && n > 0.001) Doc_Printf(out, ",  ");
                if (n > 0.001) Doc_Printf(out, "min N╬\\Rd╬r = %.1lf kN", n / 1000.0);
                Doc_Printf(out, "\n");
                Doc_Add_Space(0.3);
                --report_heading_level;
            }
        } else if (type == HINGE_TYPE_FIN_PLATE) {
            entry->case_min_v_rd[side] = s.cap_v_rd;
            entry->case_min_n_rd[side] = s.cap_n_rd;
        }
        if (geom->embedded_a && type != HINGE_TYPE_END_PLATE)
            (void)Hinge_Calc_Side_Resistance(geom, entry, 0, side, out, detail, intermediate, 1);
    }
    entry->n_ed[side] = n_ed;
    return result;
}

int Hinge_Calc_Side_Capacity(Hinge_Geom_Rec *geom, int side, int skip_normal, FILE *out, int detail,
                             int intermediate)
{
    if (!geom || side < 0 || side > 1 || !geom->side[side].present) return 0;
    Side_Frame frame(out, *geom, side);
    return Hinge_Calc_Side_Resistance(geom, nullptr, skip_normal, side, out, detail, intermediate, 0);
}

int Hinge_Calc_Two_Sided_Bearing(Hinge_Rec *rec, Hinge_Result_Tab *entry, FILE *out, int detail)
{
    if (!rec || !entry) return 0;
    const Hinge_Geom_Rec &g = rec->geom;
    const Hinge_Side_Rec &R = g.side[HINGE_RIGHT], &L = g.side[HINGE_LEFT];
    if (g.support == HINGE_SUPPORT_FLANGE || !R.present || !L.present || g.conn_type > 2) return 0;
    const char *p = doc_message_prefix;
    if (out) {
        const double tabs_1[3] = {10, 23, 30}, tabs[3] = {10, 19, 26};
        Doc_Set_Tabs(2, nullptr, detail == 1 ? tabs_1 : tabs, 3);
        Doc_Printf(out, "%s", p);
        if (detail >= 2) Doc_Printf(out, "╬H");
        Doc_Printf(out, "╬_beidseitiger Anschluss");
        if (detail >= 1) Doc_Printf(out, " am Hauptträger");
        Doc_Printf(out, ":\n");
        if (detail >= 2) Doc_Add_Space(0.3);
        if (detail >= 1) Doc_Printf(out, "%sTrägersteg (HT) mit Lochleibung:\n", p);
    }
    double U = 0.0;
    if (g.conn_type == HINGE_TYPE_END_PLATE) {
        const double u_r =
            R.ht_bearing_v_rd > 0.001 ? std::fabs(entry->vz_ed[HINGE_RIGHT]) / R.ht_bearing_v_rd : 0;
        const double u_l =
            L.ht_bearing_v_rd > 0.001 ? std::fabs(entry->vz_ed[HINGE_LEFT]) / L.ht_bearing_v_rd : 0;
        U = Nachweis_Round_U(u_l + u_r);
        if (U > -0.001 && U < 0) U = 0;
        if (out && detail > 0 && U > 0.001)
            Doc_Printf(out,
                       "%sU╬\\b╬r = V╬\\Ed╬r/V╬\\Rd,%d,links╬r + V╬\\Ed╬r/V╬\\Rd,%d,rechts╬r = %.3lf + %.3lf "
                       "= %.3lf\n",
                       p, L.ht_bearing_index, R.ht_bearing_index, u_l, u_r, U);
    } else {
        const int m = R.ht_cols / 2;
        const int n = std::min(R.ht_rows * m, static_cast<int>(HINGE_BOLTS_PER_SIDE));
        bool undetermined = false;
        for (int k = 0; k < n; ++k) {
            auto sum = [&](const double(&a)[2][HINGE_BOLTS_PER_SIDE]) {
                const double r = a[HINGE_RIGHT][k], l = a[HINGE_LEFT][k];
                return (r > -0.001 && l > -0.001) ? Nachweis_Round_U(r + l) : -1.0;
            };
            const double uy = sum(entry->bolt_u_y), uz = sum(entry->bolt_u_z);
            const bool bad = uy < 0 || uz < 0;
            if (bad) undetermined = true;
            if (!undetermined) U = std::fmax(U, std::fmax(uy, uz));
            if (out && detail > 0) {
                Doc_Printf(out, "%sSchraube %d: ", p, k + 1);
                if (detail == 1 || bad) {
                    if (uz > 0.001) Doc_Printf(out, "╬tU╬\\b,z,%d╬r = %.3lf", k + 1, uz);
                    if (uy > 0.001) Doc_Printf(out, "╬tU╬\\b,y,%d╬r = %.3lf", k + 1, uy);
                    if (bad) Doc_Printf(out, "╬t%s", Doc_Get_Verdict_Not_Ok());
                    Doc_Printf(out, "\n");
                } else {
                    if (uz > 0.001)
                        Doc_Printf(out, "╬tvertikal:  ╬tU╬\\b,z,%d╬r = %.3lf + %.3lf = %.3lf\n", k + 1,
                                   entry->bolt_u_z[HINGE_RIGHT][k], entry->bolt_u_z[HINGE_LEFT][k], uz);
                    if (uy > 0.001)
                        Doc_Printf(out, "╬thorizontal:  ╬tU╬\\b,y,%d╬r = %.3lf + %.3lf = %.3lf\n", k + 1,
                                   entry->bolt_u_y[HINGE_RIGHT][k], entry->bolt_u_y[HINGE_LEFT][k], uy);
                }
            }
        }
        if (undetermined) U = -1.0;
    }
    entry->u_ht_bearing = U;
    const bool ok = Nachweis_U_Ok(U) && !(U < -0.1);
    if (out) {
        Doc_Printf(out, "%s", p);
        if (detail > 0) Doc_Printf(out, "Nachweis: ╬t");
        Doc_Printf(out, "max U╬\\b╬r = ");
        Nachweis_Print_U(out, U, ok);
        Doc_Printf(out, "\n");
        if (detail > 0) Doc_Add_Space(0.3);
    }
    return ok ? 0 : 1;
}

int Hinge_Check_Model_Safety_HT(Hinge_Geom_Rec *, int, FILE *, int) { return 0; }
int Hinge_Check_Model_Safety_NT(Hinge_Geom_Rec *, int, FILE *, int) { return 0; }
void Hinge_Empty_Hook(void) {}
