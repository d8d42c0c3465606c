// Member cross section: record, type codes and shared geometry.
#include "stahl_ec3/sections/xsect.h"

#include <cmath>
#include <cstring>

#include "material/ctools.h"
#include "output/datafld.h"
#include "quorextr/profiles/profil.h"

// Names the types of member cross sections and derives geometry from their records, such as corner
// sizes, web slope, clear flange width and torsion values. Xsect_Init has to come first because it
// clears the whole record; Prof_Copy_To_Xsect can then fill in the dimensions and section values
// of a library profile. The geometry functions branch on the type, treating I-like sections alike
// through Xsect_Is_In_Class, and the flange width builds on the corner sizes. Names are padded
// with blanks to ten characters.
const char XSECT_TYPE[XSECT_TYPE_COUNT][11] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    ",
};

namespace {

bool is_i_like(int type) { return Xsect_Is_In_Class(4, type); }

// Profile family of a library reference: the profile type code of its name
// (1 I, 2 T, 3 channel, 4 rectangular hollow, 5 angle, 6 Z, 7 tube, ... 13)
// mapped to the family index, -1 for anything else.
int library_kind(const Prof_Ref_Rec *ref)
{
    // Indexed by code - 1, so code 2 gives family 3 and code 4 gives family 1.
    // Xsect_Type_From_Library_Kind switches on these numbers, so both have to change together.
    static const int kind_of_code[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    char name[sizeof ref->name];
    std::memcpy(name, ref->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Util_Trim_Blanks(name);
    if (!name[0]) return -1;
    int code = Prof_Type_Code(name);
    return code >= 1 && code <= 13 ? kind_of_code[code - 1] : -1;
}

} // namespace

void Xsect_Init(Xsect_Rec *rec)
{
    if (!rec) return;
    // Has to precede the calls below, whose results it would otherwise wipe out.
    std::memset(rec, 0, sizeof *rec);
    Matl_Init(&rec->matl);
    rec->prof_manager = Prof_Open_Library(nullptr);
    Util_Pad_Blanks(rec->name, sizeof rec->name);
}

// Corner sizes come from the rolled radii or from the weld legs, then the type strikes out corners
// it does not have. A null or imported record gives zeros, and each output pointer may be null.
void Xsect_Get_Corner_Sizes(const Xsect_Rec *rec, double *top_out, double *bottom_out, double *r2_out)
{
    double top = 0.0, bottom = 0.0, second = 0.0;
    if (rec && rec->source != XSECT_SOURCE_IMPORTED) {
        if (rec->rolled) {
            top = bottom = rec->r;
            second = rec->r2;
        } else {
            // a·√2 is the leg length of a fillet weld of throat a.
            top = rec->thru_welded_o ? 0.0 : rec->a_o * std::sqrt(2.0);
            bottom = rec->thru_welded_u ? 0.0 : rec->a_u * std::sqrt(2.0);
        }
        switch (rec->type) {
        case XSECT_FLAT:
        case XSECT_ROUND:
        case XSECT_TUBE:
            top = bottom = second = 0.0;
            break;
        case XSECT_ANGLE:
        case XSECT_C:
        case XSECT_U:
            if (rec->rolled)
                bottom = 0.0;
            else
                top = bottom = second = 0.0;
            break;
        case XSECT_RHS:
            if (!rec->rolled) top = bottom = second = 0.0;
            break;
        case XSECT_T:
        case XSECT_HALF_I:
            bottom = 0.0;
            break;
        case XSECT_BOX:
        case XSECT_TRAPEZ:
            top = bottom = 0.0;
            break;
        default:
            if (is_i_like(rec->type)) {
                // A corner is dropped when the web and two of them do not fit the flange: t_w = 10
                // and top = 20 need 50, so a flange of 40 gets 0.
                if (rec->t_w + 2.0 * top > rec->b_fo) top = 0.0;
                if (rec->t_w + 2.0 * bottom > rec->b_fu) bottom = 0.0;
            }
            break;
        }
    }
    if (top_out) *top_out = top;
    if (bottom_out) *bottom_out = bottom;
    if (r2_out) *r2_out = second;
}

// Angle of the webs from the vertical in radians, positive when the bottom is wider. A trapezoid
// with b_fo = 200, b_fu = 300 and h = 50 gives atan2(50, 50), or 45°. Widths within 0.001 count as
// equal.
double Xsect_Get_Web_Inclination(const Xsect_Rec *rec)
{
    if (!rec || (rec->type != XSECT_BOX && rec->type != XSECT_TRAPEZ)) return 0.0;
    if (!(std::fabs(rec->b_fu - rec->b_fo) > 0.001)) return 0.0;
    double height = rec->type == XSECT_BOX ? rec->h - rec->t_fo - rec->t_fu : rec->h;
    return std::atan2((rec->b_fu - rec->b_fo) / 2.0, height);
}

double Xsect_Get_Clear_Flange_Width(const Xsect_Rec *rec, int top_flange)
{
    if (!rec) return 0.0;
    double top, bottom, second;
    Xsect_Get_Corner_Sizes(rec, &top, &bottom, &second);
    switch (rec->type) {
    case XSECT_ANGLE:
    case XSECT_C:
    case XSECT_U:
        return rec->b_fo - rec->t_w - top;
    case XSECT_T:
    case XSECT_Z:
    case XSECT_HALF_I:
        return (rec->b_fo - rec->t_w) / 2.0 - top;
    case XSECT_RHS:
        return rec->b_fo - 2.0 * rec->t_w - 2.0 * second;
    case XSECT_BOX:
        return top_flange ? rec->b_fo - 2.0 * rec->t_w - 2.0 * top
                          : rec->b_fu - 2.0 * rec->t_w - 2.0 * bottom;
    case XSECT_TRAPEZ: {
        if (std::fabs(rec->b_fu - rec->b_fo) > 0.001) {
            double theta = std::atan2((rec->b_fu - rec->b_fo) / 2.0, rec->h);
            // Width at the underside of the top flange: down to there the slope adds t_fo·tan θ
            // per side, and a sloping web takes up t_w / cos θ horizontally. θ = 45°, b_fo = 200
            // and both thicknesses 5 give 200 + 10 - 14.14 = 195.86.
            return rec->b_fo + 2.0 * rec->t_fo * std::tan(theta) - 2.0 * rec->t_w / std::cos(theta);
        }
        return rec->b_fo - 2.0 * rec->t_w;
    }
    default:
        if (is_i_like(rec->type))
            return top_flange ? (rec->b_fo - rec->t_w) / 2.0 - top : (rec->b_fu - rec->t_w) / 2.0 - bottom;
        return 0.0;
    }
}

namespace {

// The largest (sign 1) or smallest (sign -1) plate thickness.
double governing_thickness(const Xsect_Rec *rec, int sign)
{
    if (!rec || rec->source == XSECT_SOURCE_IMPORTED || rec->type <= 0 || rec->type >= XSECT_TYPE_COUNT)
        return 0.0;
    auto pick = [sign](double a, double b) { return sign > 0 ? std::fmax(a, b) : std::fmin(a, b); };
    switch (rec->type) {
    case XSECT_FLAT:
        // A flat takes its smaller side for either sign, so its largest and smallest thickness are
        // equal.
        return std::fmin(rec->h, rec->t_w);
    case XSECT_ROUND:
        return rec->h;
    case XSECT_TUBE:
        return rec->t_w;
    default:
        if (is_i_like(rec->type) || rec->type == XSECT_BOX) return pick(pick(rec->t_w, rec->t_fo), rec->t_fu);
        return pick(rec->t_w, rec->t_fo);
    }
}

} // namespace

double Xsect_Get_Max_Thickness(const Xsect_Rec *rec) { return governing_thickness(rec, 1); }

double Xsect_Get_Min_Thickness(const Xsect_Rec *rec) { return governing_thickness(rec, -1); }

// Copies the top flange onto the bottom one, and the weld only for welded sections. Angles and
// trapezoids take the web thickness throughout. Records from other sources stay unchanged.
void Xsect_Make_Symmetric(Xsect_Rec *rec)
{
    if (!rec || rec->source != XSECT_SOURCE_PARAM) return;
    if (is_i_like(rec->type) || rec->type == XSECT_BOX) {
        rec->b_fu = rec->b_fo;
        rec->t_fu = rec->t_fo;
        if (!rec->rolled) rec->a_u = rec->a_o;
    } else if (rec->type == XSECT_ANGLE || rec->type == XSECT_TRAPEZ) {
        rec->t_fo = rec->t_w;
        rec->t_fu = rec->t_w;
    }
}

// Maps the type to the number of its class and compares that. class_code therefore has to be 4,
// 11, 12 or 9, or the code of a type that stands for itself.
int Xsect_Is_In_Class(int class_code, int type)
{
    int mapped = type;
    switch (type) {
    case XSECT_I:
    case XSECT_H:
    case XSECT_DIL:
    case XSECT_S:
    case XSECT_W:
        mapped = 4;
        break;
    case XSECT_T:
    case XSECT_HALF_I:
        mapped = 11;
        break;
    case XSECT_C:
    case XSECT_U:
        mapped = 12;
        break;
    case XSECT_RHS:
    case XSECT_TUBE:
        mapped = 9;
        break;
    default:
        break;
    }
    return mapped == class_code ? 1 : 0;
}

// Returns 1 when the profile's family fits the type. A type of 0 is filled in from the family and
// the first letter of the name; a preset one is only checked, so an H profile also passes for a
// preset XSECT_W. Failure leaves *type_io unchanged.
int Xsect_Type_From_Library_Kind(const Prof_Ref_Rec *ref, int *type_io)
{
    if (!ref || !type_io) return 0;
    int kind = library_kind(ref);
    char first = ref->name[0];
    for (const char *p = ref->name; *p; ++p)
        if (*p != ' ') {
            first = *p;
            break;
        }
    int wanted = 0;
    switch (kind) {
    case 0:
        wanted = first == 'H'   ? XSECT_H
                 : first == 'D' ? XSECT_DIL
                 : first == 'S' ? XSECT_S
                 : first == 'W' ? XSECT_W
                                : XSECT_I;
        break;
    case 1:
        wanted = XSECT_RHS;
        break;
    case 2:
        wanted = first == 'C' ? XSECT_C : XSECT_U;
        break;
    case 3:
        wanted = first == 'T' ? XSECT_T : XSECT_HALF_I;
        break;
    case 4:
        wanted = XSECT_ANGLE;
        break;
    case 5:
        wanted = XSECT_Z;
        break;
    case 6:
        wanted = XSECT_TUBE;
        break;
    default:
        return 0;
    }
    if (*type_io == 0) {
        *type_io = wanted;
        return 1;
    }
    // A preset type fits when it lies in the family's class.
    switch (kind) {
    case 0:
        return is_i_like(*type_io) ? 1 : 0;
    case 2:
        return *type_io == XSECT_C || *type_io == XSECT_U ? 1 : 0;
    case 3:
        return *type_io == XSECT_T || *type_io == XSECT_HALF_I ? 1 : 0;
    default:
        return *type_io == wanted ? 1 : 0;
    }
}

// Moves the series letter behind the number: "HEB 200" becomes "HE 200B". Names that do not start
// with HEA, HEB or HEM, or that already end in a letter, are left as they are. The buffer must
// hold 40 characters.
void Xsect_Normalize_HE_Name(char *name)
{
    if (!name) return;
    char copy[40];
    std::strncpy(copy, name, sizeof copy - 1);
    copy[sizeof copy - 1] = '\0';
    Util_Convert_To_Upper(copy);
    Util_Trim_Blanks(copy);
    size_t n = std::strlen(copy);
    if (n < 3 || copy[0] != 'H' || copy[1] != 'E') return;
    if (copy[2] != 'A' && copy[2] != 'B' && copy[2] != 'M') return;
    if (!(static_cast<unsigned char>(copy[n - 1]) < 'A')) return;
    char out[40] = "HE";
    size_t k = 2;
    for (size_t i = 2; i < n; ++i)
        if (static_cast<unsigned char>(copy[i]) < 'A') out[k++] = copy[i];
    for (size_t i = 2; i < n; ++i)
        if (static_cast<unsigned char>(copy[i]) >= 'A') out[k++] = copy[i];
    out[k] = '\0';
    std::memcpy(name, out, k + 1);
    Util_Pad_Blanks(name, 40);
}

// Returns the torsion constant and, through w_t, the torsion modulus. Sides 20 and 10 have the
// ratio 2, so the results are 0.229 · 20 · 10³ = 4580 and 0.246 · 20 · 10² = 492. A side below
// 0.001 gives 0 for both.
double Xsect_Calc_Rect_Torsion(double a, double b, double *w_t)
{
    if (w_t) *w_t = 0.0;
    if (!(a >= 0.001 && b >= 0.001)) return 0.0;
    double big = std::fmax(a, b), small = std::fmin(a, b);
    // Saint-Venant factors of a solid rectangle by its side ratio.
    static const double ratio[8] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
    static const double alpha_tab[8] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
    static const double beta_tab[8] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
    double q = big / small;
    double alpha = 0.333, beta = 0.333;
    if (q <= 10.001) {
        // Holds for ratios just above 10, which no interval of the loop covers.
        alpha = beta = 0.313;
        for (int i = 0; i < 7; ++i)
            if (q <= ratio[i + 1]) {
                Geom2d_Interpolate_Linear(ratio[i], alpha_tab[i], ratio[i + 1], alpha_tab[i + 1], q, &alpha);
                Geom2d_Interpolate_Linear(ratio[i], beta_tab[i], ratio[i + 1], beta_tab[i + 1], q, &beta);
                break;
            }
    }
    if (w_t) *w_t = beta * big * small * small;
    return alpha * big * small * small * small;
}

double Xsect_Calc_Trapezoid_Area(double a, double b, double c)
{
    // c counts only when it exceeds b: a = 10, b = 20, c = 30 gives 250, while c = 20 gives the
    // rectangle of 200.
    return c > b + 0.001 ? (b + c) * a / 2.0 : a * b;
}

// One flange width and thickness serve for top and bottom. Type, source and weld data are not
// touched, so they have to be set separately. Nothing happens if either pointer is null.
void Prof_Copy_To_Xsect(Prof_Ref_Rec *ref, Xsect_Rec *rec)
{
    if (!ref || !rec) return;
    Prof_Xsect_Values_Rec v;
    Prof_Ref_Xsect_Values(ref, &v);
    rec->h = v.h;
    rec->t_w = v.t_w;
    rec->b_fo = rec->b_fu = v.b_f;
    rec->t_fo = rec->t_fu = v.t_f;
    rec->rolled = v.rolled;
    rec->r = v.r;
    rec->r2 = v.r2;
    std::memcpy(rec->name, v.name, sizeof rec->name);
    rec->A = v.A;
    rec->y_s = v.y_s;
    rec->z_s = v.z_s;
    rec->y_M = v.y_M;
    rec->z_M = v.z_M;
    rec->I_y = v.I_y;
    rec->I_z = v.I_z;
    rec->I_yz = v.I_yz;
    rec->I_T = v.I_T;
    rec->I_w = v.I_w;
    rec->alpha = v.alpha;
    rec->W_pl_y = v.W_pl_y;
    rec->W_pl_z = v.W_pl_z;
}

void Xsect_Init_Forces(Xsect_Forces_Rec *f)
{
    if (f) *f = Xsect_Forces_Rec{};
}

Xsect_Forces_kN_Rec Xsect_Forces_In_kN(const Xsect_Forces_Rec &f)
{
    // The divisors take N and mm to kN and m, so a moment of 25,000,000 Nmm becomes 25 kNm. Values
    // are matched by position and must follow the member order of the struct.
    return {f.N / 1000.0,   f.M_y / 1e6, f.M_z / 1e6, f.V_y / 1000.0,
            f.V_z / 1000.0, f.T_t / 1e6, f.T_w / 1e6, f.B / 1e9};
}

Xsect_Forces_Rec Xsect_Drop_Small_Forces(const Xsect_Forces_Rec &f)
{
    // The limit itself is kept: -9.9 becomes 0 for a force, 10 stays. The argument is not changed.
    auto drop = [](double v, double limit) { return std::fabs(v) < limit ? 0.0 : v; };
    return {drop(f.N, 10),   drop(f.M_y, 100), drop(f.M_z, 100), drop(f.V_y, 10),
            drop(f.V_z, 10), drop(f.T_t, 100), drop(f.T_w, 100), drop(f.B, 1000)};
}
