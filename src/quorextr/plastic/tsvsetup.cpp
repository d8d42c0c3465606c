// Plate models of the partial internal forces method.
#include "quorextr/plastic/tsvsetup.h"

#include <cmath>
#include <cstring>

#include "quorextr/checkmodel/sclassrec.h"
#include "quorextr/grades/stguete.h"
#include "quorextr/plastic/tsv.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Reduces a library or parametrised section to the plate parameters P of its method slot and
// decides whether the method applies. Setup clears the slot, lets one of two plate functions fill
// P and name the model kind, then stores the option word. Next it builds the section model and
// runs the method once per axis under the elastic limit moment, which yields the two plastic shape
// factors in P[14] and P[15]. The order matters, because these runs work on the slot just filled.
// The applicability test answers from type and options alone, without touching the slot.
const char *Profile_Name(const char *name) { return std::strlen(name) >= 4 ? name + 4 : ""; }
bool Marked(const char *name) { return name[0] == '-'; }

// The plates of a library profile; the model kind, 0 when not applicable.
int Library_Plates(int code, const float *v, bool turn, bool marked, bool fit, float *P)
{
    const float h = v[0], b = v[1], tw = v[2], tf = v[3];
    switch (code) {
    case PROF_TYPE_I:
        // Turned, the two flanges stand upright and merge into one web of double thickness, while
        // the real web lies across it as a flange at z = 0. With h = 20, b = 10, tf = 1 the web is
        // 10 x 2 and the flange 19 wide.
        if (turn && marked) {
            P[10] = b;
            P[11] = 2 * tf;
            P[12] = h - tf;
            P[13] = tw;
            return TSV_KIND_FLANGE_WEB;
        }
        P[3] = -(h - tf) / 2;
        P[7] = (h - tf) / 2;
        P[8] = P[12] = b;
        P[9] = P[13] = tf;
        // The web reaches from flange centre to flange centre, not just over the clear height: h =
        // 20, tf = 1 gives flange centres at -9.5 and 9.5 and a web height of 19.
        P[10] = h - tf;
        P[11] = tw;
        if (fit) {
            const double A = v[4], Wy = v[16], Wz = v[21], r = v[25];
            if (A > 0 && Wy > 0 && Wz > 0 && r >= 0) {
                // The fit moves the fillets into the web: a strip 2r + tw wide, taken from the
                // inner half of each flange thickness, counts as web area. W_w is then Wy less the
                // flanges' share b·tf·(h - tf) plus the share of these strips, whose centres lie h
                // - 1.5 tf apart.
                const double A_f = 2 * b * tf - (2 * r + tw) * tf, A_w = A - A_f;
                const double W_w = Wy - b * tf * (h - tf) + (2 * r + tw) * tf * (h - 1.5 * tf) / 2;
                // If the table values give no positive split of area and modulus, the nominal
                // plates set above stay in force.
                if (0 < A_w && A_w < A && 0 < W_w && W_w < Wy) {
                    // A rectangle has W = A·h/4, so height and thickness follow from area and
                    // modulus: W_w = 100 and A_w = 20 give 20 x 1. The flanges follow likewise
                    // from Wz: Wz = 75 and A_f = 30 give a width of 10 and a thickness of 1.5.
                    // Their distance from the centre restores the rest of Wy: (400 - 100) / 30 =
                    // 10.
                    P[10] = (float)(4 * W_w / A_w);
                    P[11] = (float)(A_w / P[10]);
                    P[8] = P[12] = (float)(4 * Wz / A_f);
                    P[9] = P[13] = (float)(A_f / (2 * P[8]));
                    P[7] = (float)((Wy - W_w) / A_f);
                    P[3] = -P[7];
                }
            }
        }
        return TSV_KIND_TWO_FLANGES;
    case PROF_TYPE_T:
        if (turn && marked) return 0;
        // z is measured downwards from mid-depth. With h = 10, tf = 1 the flange centre is at
        // -4.5, and the web, 9 high and centred at 0.5, runs from -4 to 5.
        P[3] = (tf - h) / 2;
        P[5] = tf / 2;
        P[8] = b;
        P[9] = tf;
        P[10] = h - tf;
        P[11] = tw;
        return TSV_KIND_FLANGE_WEB;
    case PROF_TYPE_CHANNEL:
        if (!turn) {
            P[3] = -(h - tf) / 2;
            P[7] = (h - tf) / 2;
            // The flanges stay centred at y = 0 and the web moves to their edge.
            P[4] = (b - tw) / 2;
            P[8] = P[12] = b;
            P[9] = P[13] = tf;
            P[10] = h - 2 * tf;
            P[11] = tw;
            return TSV_KIND_TWO_FLANGES;
        }
        if (!marked) return 0;
        P[7] = (b - tw) / 2;
        P[12] = h - 2 * tf;
        P[13] = tw;
        P[10] = b;
        P[11] = 2 * tf;
        return TSV_KIND_FLANGE_WEB;
    case PROF_TYPE_RHS:
        if (!turn) return 0;
        if (!marked) {
            P[3] = -(h - tf) / 2;
            P[7] = (h - tf) / 2;
            P[8] = P[12] = b;
            P[9] = P[13] = tf;
            P[10] = h - 2 * tf;
            P[11] = 2 * tw;
        } else {
            // A marked box lies on its side: h becomes the flange width and b the depth. In both
            // positions the two walls parallel to the depth are merged into one web of double
            // thickness.
            P[3] = -(b - tw) / 2;
            P[7] = (b - tw) / 2;
            P[8] = P[12] = h;
            P[9] = P[13] = tw;
            P[10] = b - 2 * tw;
            P[11] = 2 * tf;
        }
        return TSV_KIND_TWO_FLANGES;
    case PROF_TYPE_ANGLE:
        if (turn) return 0;
        P[4] = (b - tw) / 2;
        P[5] = -tf / 2;
        P[7] = (h - tf) / 2;
        P[12] = b;
        P[13] = tf;
        P[10] = h - tf;
        P[11] = tw;
        return TSV_KIND_FLANGE_WEB;
    case PROF_TYPE_Z:
        if (turn) return 0;
        P[2] = (b - tw / 2) / 2;
        P[6] = -P[2];
        P[3] = -(h - tf) / 2;
        P[7] = (h - tf) / 2;
        P[8] = P[12] = (b + tw) / 2;
        P[9] = P[13] = tf;
        P[10] = h - 2 * tf;
        P[11] = tw;
        return TSV_KIND_TWO_FLANGES;
    case PROF_TYPE_TUBE:
        P[10] = h;
        P[11] = tw;
        return TSV_KIND_CIRCLE;
    case PROF_TYPE_FLAT:
        P[10] = marked ? v[1] : v[0];
        P[11] = marked ? v[0] : v[1];
        return TSV_KIND_RECTANGLE;
    case PROF_TYPE_OTHER: // round bar
        P[10] = v[0];
        // A wall as thick as the radius leaves no hole.
        P[11] = v[0] / 2;
        return TSV_KIND_ROUND_BAR;
    default:
        return 0;
    }
}

void I_Plates(float h, float b, float s, float t, float *P)
{
    P[3] = -(h - t) / 2;
    P[7] = (h - t) / 2;
    P[8] = P[12] = b;
    P[9] = P[13] = t;
    P[10] = h - 2 * t;
    P[11] = s;
}

// The plates of a parametrised section; the model kind, 0 when not applicable.
int Parametrised_Plates(int type, const float *d, bool turn, float *P)
{
    const float h = d[0], b = d[1], s = d[2], t = d[3];
    switch (type) {
    case 1:
        I_Plates(h, b, s, t, P);
        return TSV_KIND_TWO_FLANGES;
    case 2:
        P[3] = (t - h) / 2;
        P[5] = t / 2;
        P[8] = b;
        P[9] = t;
        P[10] = h - t;
        P[11] = s;
        return TSV_KIND_FLANGE_WEB;
    case 3:
        I_Plates(h, b, s, t, P);
        P[4] = (b - s) / 2;
        return TSV_KIND_TWO_FLANGES;
    case 4:
        if (!turn) return 0;
        I_Plates(h, b, s, t, P);
        P[11] = 2 * s;
        return TSV_KIND_TWO_FLANGES;
    case 5:
        if (turn) return 0;
        P[4] = (b - s) / 2;
        P[5] = -t / 2;
        P[7] = (h - t) / 2;
        P[12] = b;
        P[13] = t;
        P[10] = h - t;
        P[11] = s;
        return TSV_KIND_FLANGE_WEB;
    case 6:
        if (turn) return 0;
        // Each flange starts at the web axis: b = 10, t = 1 gives a width of 9.5 centred at 4.75,
        // one flange to each side.
        P[2] = (2 * b - t) / 4;
        P[6] = -P[2];
        P[3] = -(h - t) / 2;
        P[7] = (h - t) / 2;
        P[8] = P[12] = (2 * b - t) / 2;
        P[9] = P[13] = t;
        P[10] = h - 2 * t;
        P[11] = s;
        return TSV_KIND_TWO_FLANGES;
    case 7:
        P[10] = d[0];
        P[11] = d[2];
        return TSV_KIND_CIRCLE;
    case 8:
    case 9:
        if (!turn) return 0;
        P[7] = (d[7] - d[1]) / 2;
        P[3] = (d[5] - d[7]) / 2;
        // With unequal flanges the web centre leaves mid-depth. For d[7] = 30, d[1] = 2, d[5] = 1
        // the web is 27 high and centred at -0.5, so it runs from -14 to 13 and meets both
        // flanges.
        P[5] = (d[5] - d[1]) / 2;
        P[13] = d[1];
        P[9] = d[5];
        P[12] = type == 9 ? 2 * d[0] : d[0];
        P[8] = d[4];
        P[11] = d[6];
        P[10] = d[7] - d[1] - d[5];
        return TSV_KIND_TWO_FLANGES;
    case 10:
        if (!turn) return 0;
        P[9] = d[5];
        // The lower flange is centred d[3] above the bottom edge, and the web passes it down to
        // that edge: with d[7] = 30 and d[5] = 1 it is 29 high, centred at 0.5.
        P[7] = d[7] / 2 - d[3];
        P[3] = (d[5] - d[7]) / 2;
        P[5] = d[5] / 2;
        P[13] = d[1];
        P[12] = d[4] - 2 * d[2] - d[6] / 2;
        P[8] = d[4];
        P[11] = d[6];
        P[10] = d[7] - d[5];
        return TSV_KIND_TWO_FLANGES;
    case 11:
        P[10] = d[0];
        P[11] = d[1];
        return TSV_KIND_RECTANGLE;
    case 12:
        P[10] = d[0];
        // Half the difference of the two values is the wall; with d[2] = 0 it equals the radius,
        // as for the library bar.
        P[11] = (d[0] - d[2]) / 2;
        return TSV_KIND_ROUND_BAR;
    case 13:
        P[7] = (d[0] - d[2]) / 2;
        P[3] = (d[1] - d[0]) / 2;
        P[5] = (d[1] - d[2]) / 2;
        P[13] = d[2];
        P[9] = d[1];
        P[8] = d[4];
        P[12] = d[5];
        P[11] = d[3];
        P[10] = d[0] - d[1] - d[2];
        return TSV_KIND_TWO_FLANGES;
    case 14:
        if (!turn) return 0;
        // The two side plates merge into a web 2·d[3] thick, and the plate between them becomes a
        // flange at z = 0: d[0] = 20, d[3] = 1 leaves 18 for its width.
        P[13] = d[2];
        P[12] = d[0] - 2 * d[3];
        P[11] = 2 * d[3];
        P[10] = d[1];
        return TSV_KIND_FLANGE_WEB;
    default:
        return 0;
    }
}

// 1/U of a run under one elastic moment, or 0 when the run gives none.
float Shape_Factor(const Sclass_Forces_Rec &f, const double *strengths, const Sclass_Section_Rec *section,
                   Sclass_Check_Work_Rec *work, const char *name)
{
    TSV_Result_Rec r;
    if (!TSV_Run(&f, strengths, section, work, name, &r)) return 0;
    // The negated comparison also rejects a NaN, which a plain U <= 0 would let through.
    if (!(r.status & TSV_ST_PARTS) || !(r.U > 0) || !std::isfinite(r.U)) return 0;
    // The load is the elastic limit moment, so the inverse utilisation is plastic over elastic
    // resistance: U = 0.8 gives 1.25.
    return (float)(1 / r.U);
}

} // namespace

// Gives 3 when the slot is set up, else 2. The option word is zeroed first, so a refusal leaves no
// valid bit from an earlier setup. On success it holds the kind in bits 0-3, the tag in bits 4-23
// and the valid bit above: kind 2 with tag 5 gives 0x1000052. The name must not be null.
int TSV_Setup_Section(int tag, const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                      const char *name, int options)
{
    // without a work record or a section there is no slot to set up
    if (!section || !Sclass_Set_TSV_Option_Word(section, work, 0)) return 2;
    float *P = Sclass_Get_TSV_Param_Block(section, work);
    std::memset(P, 0, 16 * sizeof(float));
    if (section->type == 99) return 2;
    const bool turn = options & TSV_SETUP_TURN, marked = Marked(name);
    int kind;
    if (section->n > 0) {
        const int code = Prof_Type_Code(Profile_Name(name));
        if (code > 12) return 2;
        float v[PROFIL_VALUES] = {};
        char status[5] = {};
        // The name must lead to the same library entry as section->n; otherwise the dimensions
        // would belong to another profile.
        if (Prof_Lookup_Values(Profile_Name(name), v, status) != section->n) return 2;
        kind = Library_Plates(code, v, turn, marked, (options & TSV_SETUP_FIT) && !turn, P);
    } else {
        kind = Parametrised_Plates(section->type, work->values, turn, P);
    }
    if (!kind) {
        std::memset(P, 0, 16 * sizeof(float));
        return 2;
    }
    // The web centre serves as reference point; it is the origin unless the plate function has
    // moved the web.
    P[0] = P[4];
    P[1] = P[5];
    // work is not null: the call cannot fail
    (void)Sclass_Set_TSV_Option_Word(section, work, kind | ((tag & 0xfffff) << 4) | TSV_OPTION_VALID);

    // A positive return ends the setup without shape factors: P[14] and P[15] keep their 0, but
    // plates and option word are stored, hence still 3.
    if (Qsect_Build_Section_Model(nullptr, section, name, work, 1, nullptr, nullptr) > 0) return 3;
    const DWQB_Section_Values_Rec &sv = dwqb_section_values;
    // The thickness is passed in mm and the strength converted to kN/cm²: 235 N/mm² becomes 23.5.
    const double f_y = Grade_Steel_Get_Fy(Sclass_Grade_Key(nullptr, section->grade), 10 * sv.t_max) * 0.1;
    const double strengths[2] = {f_y, f_y};
    Sclass_Forces_Rec f{};
    // The smaller modulus belongs to the edge that yields first; the moduli may be signed, hence
    // the absolute values. With 23.5 and moduli 500 and -400 the moment is 9400 kNcm.
    f.M_y = f_y * std::fmin(std::fabs(sv.W_xi_max), std::fabs(sv.W_xi_min));
    P[14] = Shape_Factor(f, strengths, section, work, name);
    // Clears M_y, so that the second run sees bending about the other axis alone.
    f = {};
    f.M_z = f_y * std::fmin(std::fabs(sv.W_eta_max), std::fabs(sv.W_eta_min));
    P[15] = Shape_Factor(f, strengths, section, work, name);
    return 3;
}

int TSV_Check_Section_With_Options(int tag, const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                                   const char *name, int options)
{
    if (!section || !work || !name) return 2;
    return TSV_Setup_Section(tag, section, work, name, options);
}

int TSV_Check_Section(int tag, const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                      const char *name)
{
    return TSV_Check_Section_With_Options(tag, section, work, name, 0);
}

// A 1 speaks for the shape only: setup can still refuse a library section whose name does not lead
// back to its entry. Keep the cases in step with the two plate functions when a type is added.
int TSV_Is_Applicable(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work, const char *name,
                      int options)
{
    if (!section || !work || !name || section->type == 99) return 0;
    const bool turn = options & TSV_SETUP_TURN, marked = Marked(name);
    if (section->n > 0) {
        switch (Prof_Type_Code(Profile_Name(name))) {
        case 1:
        case 7:
        case 11:
        case 12:
            return 1;
        case 2:
            return !(turn && marked);
        case 3:
            return !(turn && !marked);
        case 4:
            return turn;
        case 5:
        case 6:
            return !turn;
        default:
            return 0;
        }
    }
    switch (section->type) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13:
        return 1;
    case 4:
    case 8:
    case 9:
    case 10:
    case 14:
        return turn;
    case 2:
    case 5:
        return !turn;
    default:
        return 0;
    }
}

int TSV_Is_Applicable_Default(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work,
                              const char *name)
{
    return TSV_Is_Applicable(section, work, name, 0);
}
