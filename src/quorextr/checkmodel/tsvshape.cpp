// Plastic interaction of the basic shapes.
#include "quorextr/checkmodel/tsvshape.h"

#include <cmath>
#include <utility>

// Computes closed-form plastic capacities and elastic values of simple cross sections. For the
// plastic check, a dispatcher picks one of five shape functions, which test shear and normal
// force, reduce the section for high shear and give a limiting moment; the dispatcher turns that
// into a utilisation and an exceeded flag. The elastic values come either as a 17-slot array for
// simple shapes or as a record for standard sections, where mode bits choose what is computed. A
// zero divisor is treated differently in the two halves: a missing capacity counts as exceeded,
// while a missing modulus becomes 0. The output hook is the only mutable state.
TSV_Output_Hook tsv_output_hook = nullptr;

namespace {

constexpr double inv_sqrt3 = 0.5773502691896258;
constexpr double two_inv_sqrt3 = 1.1547005383792517;
constexpr double inv_pi = 0.3183098861837907;
constexpr double half_pi = 1.5707963267948966;

// A ratio whose capacity is zero, negative or not a number stands for an
// exceeded capacity: it is given as 1000 so that every limit test fails.
constexpr double ratio_no_capacity = 1000.0;

// The negated comparison also catches a NaN capacity. A NaN force still passes through as a NaN
// ratio, which the callers' limit tests have to catch. Ratio(-50, 200) gives 0.25, and Ratio(0, 0)
// gives 1000.
double Ratio(double x, double capacity)
{
    if (!(capacity > 0) || !std::isfinite(capacity)) return ratio_no_capacity;
    return std::fabs(x) / capacity;
}

// What a shape function hands to the dispatcher. The error is 1 for normal force, 2 for shear, 3
// for the signed normal force ratio of kind 2 and 4 for the moment of kind 5; x and limit have a
// meaning only with an error. M_gr carries no sign from M, which the dispatcher applies.
struct Outcome {
    int error = 0;
    double x = 0, limit = 1.0;
    double q = 0, n = 0, M_gr = 0;
};

// Error when x exceeds the limit; a NaN ratio exceeds every limit.
bool Exceeds(Outcome &o, int code, double x, double limit)
{
    if (x <= limit) return false;
    o.error = code;
    o.x = x;
    o.limit = limit;
    return true;
}

Outcome Kind_1(double N, double V, const double *v)
{
    Outcome o;
    const double A = v[0], h_S = v[1], s = v[2], W_pl = v[3], f = v[4];
    o.n = Ratio(N, f * A);
    o.q = Ratio(V, f * inv_sqrt3 * h_S * s);
    const double M_pl = f * W_pl;
    // A NaN n fails this comparison and goes to the other branch, where the test against 1.0
    // reports it. For n = 0.05 and q = 0.5 the moment is 1.1364·(1 − 0.185) = 0.926·M_pl.
    if (o.n <= 0.1) {
        if (Exceeds(o, 2, o.q, 0.9)) return o;
        o.M_gr = o.q > 0.33 ? 1.1363636363636365 * (1 - 0.37 * o.q) * M_pl : M_pl;
    } else {
        if (Exceeds(o, 1, o.n, 1.0) || Exceeds(o, 2, o.q, 0.9)) return o;
        // At low shear the moment falls linearly from M_pl at n = 0.1, where 1.1111·0.9 = 1 joins
        // the branch above, to 0 at n = 1. At high shear the bracket can turn negative: n = 1 and
        // q = 0.9 give 1 − 0.297 − 0.89 = −0.187, which the dispatcher treats as no capacity.
        o.M_gr =
            o.q > 0.33 ? 1.25 * (1 - 0.33 * o.q - 0.89 * o.n) * M_pl : 1.1111111111111112 * (1 - o.n) * M_pl;
    }
    return o;
}

Outcome Kind_2(double N, double M, double V, const double *v)
{
    Outcome o;
    // The sign of M swaps the two flange areas, so the formulas below need to cover one bending
    // direction only.
    const double a = M >= 0 ? v[0] : v[1], b = M >= 0 ? v[1] : v[0];
    double A_3 = v[2];
    const double h_S = v[3], f = v[4];
    o.q = Ratio(V, f * inv_sqrt3 * A_3);
    if (Exceeds(o, 2, o.q, 1.0)) return o;
    // High shear takes part of the web away from the bending capacity: q = 0.6 leaves 0.8 of the
    // web area. A_t and N_pl must therefore be formed after this line.
    if (o.q > 0.33333) A_3 *= std::sqrt(1 - o.q * o.q);
    const double A_t = a + b + A_3, N_pl = f * A_t;
    // compression positive; the sign is kept so that a tension beyond N_pl
    // hands back a negative value
    const double nu =
        N_pl > 0 && std::isfinite(N_pl) ? -N / N_pl : (N > 0 ? -ratio_no_capacity : ratio_no_capacity);
    if (!(std::fabs(nu) <= 1.0)) {
        o.error = 3;
        o.x = nu;
        o.limit = 1.0;
        return o;
    }
    const double alpha_a = a / A_t, alpha_b = b / A_t, w = A_3 / (2 * A_t), M_0 = N_pl * h_S;
    // The bounds c and 2·alpha_a − 1 mark where the neutral axis leaves the web for a flange;
    // between them a quadratic term is subtracted that vanishes at c, so the branches join. With a
    // = b = 20, A_3 = 10, f = 20, h_S = 30 and N = 0, M_0 is 30000 and M_gr = 30000·(0.5 − 0.05) =
    // 13500, which is 12000 from the flanges and 1500 from the web.
    const double c = 1 - 2 * alpha_b;
    if (nu >= c)
        o.M_gr = (1 - nu) * (alpha_a + w) * M_0;
    else if (nu <= 2 * alpha_a - 1)
        o.M_gr = (1 + nu) * (alpha_b + w) * M_0;
    else if (A_3 > 0)
        o.M_gr = M_0 * ((1 - nu) * (alpha_a + w) - (nu - c) * (nu - c) / (4 * A_3 / A_t));
    else
        o.M_gr = 0; // no web between the bounds: no capacity
    o.n = std::fabs(nu);
    return o;
}

Outcome Kind_3(double N, double V, const double *v)
{
    Outcome o;
    double A = v[0], A_S = v[1];
    const double h_S = v[2], f = v[4];
    o.q = Ratio(V, f * inv_sqrt3 * A_S);
    // Shear is tested against its limit only inside this branch, which is enough since a ratio
    // above 1 always enters it. A NaN q skips it and is caught by the dispatcher.
    if (o.q > 0.33333) {
        if (Exceeds(o, 2, o.q, 1.0)) return o;
        const double rho = std::sqrt(1 - o.q * o.q);
        A -= (1 - rho) * A_S;
        A_S *= rho;
    }
    const double N_pl = f * A;
    o.n = Ratio(N, N_pl);
    if (Exceeds(o, 1, o.n, 1.0)) return o;
    // s is the web's share of the reduced area. While n ≤ s the web alone takes the normal force
    // and the moment drops quadratically; beyond that it drops linearly to 0 at n = 1. For s = 0.2
    // both formulas give 0.889 at n = 0.2, so they join without a step.
    const double s = A_S / A;
    double m;
    if (o.n <= s)
        m = s > 0 ? 1 + o.n * o.n / ((1 - s) * (1 - s) - 1) : 1; // s = 0 leaves n = 0
    else
        m = (1 - o.n) / (1 - s / 2);
    o.M_gr = m * (h_S / 4) * (2 - s) * N_pl;
    return o;
}

Outcome Kind_4(double N, double V, const double *v)
{
    Outcome o;
    const double A_G = v[0], A_S = v[1], b = v[2], f = v[4], W_lim = v[5];
    o.q = Ratio(V, two_inv_sqrt3 * f * A_G);
    if (Exceeds(o, 2, o.q, 1.0)) return o;
    const double rho = o.q > 0.25 ? std::sqrt(1 - o.q * o.q) : 1;
    const double A_t = 2 * rho * A_G + A_S, N_pl = f * A_t;
    o.n = Ratio(N, N_pl);
    // Stopping just short of 1 keeps t below 1 and the parabola below positive. The negated form
    // also catches a NaN.
    if (!(o.n <= 0.999)) {
        o.error = 1;
        o.x = o.n;
        o.limit = 1.0;
        return o;
    }
    const double s = A_S / A_t;
    // The product (1 − s)·N_pl is the part of both flanges, each bending in its own plane as a
    // rectangle of width b. The web carries normal force up to n = s without cost to the moment;
    // with s = 0.2 and n = 0.6, t is 0.5 and 0.75 of the moment remains.
    o.M_gr = (1 - s) * N_pl * b / 4;
    if (o.n > s) {
        const double t = (o.n - s) / (1 - s);
        o.M_gr *= 1 - t * t;
    }
    // The sixth input value caps the moment here and in kind 5, so it must be filled for both: a
    // zero gives M_gr = 0, which the dispatcher reports as exceeded.
    o.M_gr = std::fmin(o.M_gr, 1.25e-6 * f * W_lim);
    return o;
}

Outcome Kind_5(double N, double M, double V, const double *v)
{
    Outcome o;
    const double d_M = v[0], t = v[1], f = v[4], W_lim = v[5];
    // Thin-walled tube on its mean diameter: the area is π·A_0 and M_pl = d_M·N_pl/π = f·d_M²·t.
    // The shear reduction acts on N_pl and so reaches M_pl as well.
    const double A_0 = d_M * t;
    o.q = Ratio(V, two_inv_sqrt3 * f * A_0);
    if (Exceeds(o, 2, o.q, 1.0)) return o;
    double N_pl = M_PI * f * A_0;
    if (o.q > 0.25) N_pl *= std::sqrt(1 - o.q * o.q);
    o.n = Ratio(N, N_pl);
    if (Exceeds(o, 1, o.n, 1.0)) return o;
    const double M_pl = d_M * N_pl * inv_pi;
    if (Exceeds(o, 4, Ratio(M, M_pl), 1.0)) return o;
    // The moment follows a cosine of the normal force ratio, so n = 0.5 leaves 0.707·M_pl. The
    // test above compared M with the full M_pl, and the dispatcher compares it again with this
    // smaller value.
    o.M_gr = std::fmin(std::cos(half_pi * o.n) * M_pl, 1.25e-6 * f * W_lim);
    return o;
}

} // namespace

// Sums the series for St. Venant torsion of a solid rectangle, returning the torsion modulus and
// writing the torsion constant when asked. The sides are sorted, so their order does not matter,
// and a side that is not positive gives 0 for both. A square of side a yields about 0.1406·a⁴ and
// 0.208·a³.
double Shape_Rect_Torsion_Values(double *I_T, double a, double b)
{
    double it = 0, wt = 0;
    if (a > 0 && b > 0) {
        const double t = std::fmin(a, b), h = std::fmax(a, b);
        double S1 = 0, S2 = 0;
        for (int n = 1; n <= 29; n += 2) {
            const double x = n * half_pi * h / t;
            const double t1 = std::tanh(x) / std::pow(n, 5);
            const double ch = std::cosh(x);
            // For slender rectangles cosh overflows to infinity; the term is then set to 0, its
            // true limit.
            const double t2 = std::isfinite(ch) ? 1 / (n * n * ch) : 0;
            S1 += t1;
            S2 += t2;
            if (std::fabs(t1) < 1e-5 && t2 < 1e-5) break;
        }
        it = (1 - 192 * t * S1 / (306.01968478528136 * h)) * t * t * t * h / 3;
        wt = (it / t) / (1 - 0.8105694691387022 * S2);
    }
    if (I_T) *I_T = it;
    return wt;
}

// Unlike std::copysign, a negative zero in b counts as positive, and a NaN in b gives the negative
// sign.
double Shape_Copy_Sign(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

int TSV_Shape_Plastic_Interaction(const int *, double N, double M, double V, const double values[6], int kind,
                                  double *M_gr, int *exceeded, double *U, double *error_values, int)
{
    double u_dummy, m_dummy;
    int e_dummy;
    if (!U) U = &u_dummy;
    if (!M_gr) M_gr = &m_dummy;
    if (!exceeded) exceeded = &e_dummy;
    // An unknown kind or null values set only the utilisation, to 0, and leave the moment and the
    // flag untouched, so the return value −1 has to be tested first.
    if (kind < 1 || kind > 5 || !values) {
        *U = 0;
        return -1;
    }
    *U = -1;
    *exceeded = 0;
    *M_gr = M;
    Outcome o;
    switch (kind) {
    case 1:
        o = Kind_1(N, V, values);
        break;
    case 2:
        o = Kind_2(N, M, V, values);
        break;
    case 3:
        o = Kind_3(N, V, values);
        break;
    case 4:
        o = Kind_4(N, V, values);
        break;
    default:
        o = Kind_5(N, M, V, values);
        break;
    }
    // With an error the flag stays 0 and M_gr still holds M, so a caller has to look at the return
    // code before using them. A shear ratio of 0.95 against the limit 0.9 gives a utilisation of
    // 1.056.
    if (o.error) {
        *U = o.x / o.limit;
        if (error_values) {
            error_values[0] = o.x;
            error_values[1] = o.limit;
        }
        return o.error;
    }
    // No moment capacity (M_gr = 0, e.g. n = 1 in kind 3, or a NaN): exceeded,
    // whatever M is, so that M = 0 cannot pass as 0/0.
    if (!(o.M_gr > 0) || !std::isfinite(o.M_gr)) {
        *M_gr = Shape_Copy_Sign(std::isfinite(o.M_gr) ? o.M_gr : 0, M);
        *exceeded = 1;
        *U = ratio_no_capacity;
        return 0;
    }
    *exceeded = o.M_gr < std::fabs(M) ? 1 : 0;
    *M_gr = Shape_Copy_Sign(o.M_gr, M);
    // a NaN governs the maximum, so that it fails the test below
    const double u_m = std::fabs(M / *M_gr);
    *U = std::isnan(o.q) || std::isnan(o.n) || std::isnan(u_m) ? NAN : std::fmax(std::fmax(o.q, o.n), u_m);
    // A utilisation of exactly 1 counts as exceeded, and so does a NaN.
    if (!(*U < 1)) *exceeded = 1;
    return 0;
}

int TSV_Call_Output_Hook(int key, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work, char *name)
{
    return tsv_output_hook ? tsv_output_hook(key, section, work, name) : 0;
}

void TSV_Reset_Output_Hooks(void) { tsv_output_hook = nullptr; }

// ---------------------------------------------------------------------------
// Simple shape values

namespace {

constexpr double pi = 3.14159265358979323846;

// A vanishing distance or area gives 0 instead of infinity, so degenerate dimensions leave finite
// values.
double Div(double a, double b) { return b != 0 ? a / b : 0.0; }

// The moduli, extents and centroid of a shape from its fibre distances.
void Shape_Fibres(double *v, double z_1, double z_2, double b_max, double H, double z_c)
{
    // The second moments v[8] and v[9] must be set before the call. Each modulus takes the sign of
    // its fibre distance, so those on the negative side come out negative.
    v[2] = Div(v[8], z_1);
    v[3] = Div(v[8], z_2);
    v[4] = Div(v[9], b_max / 2);
    v[5] = Div(v[9], -b_max / 2);
    v[12] = z_c;
    v[13] = -b_max / 2;
    v[14] = b_max / 2;
    v[16] = H;
}

} // namespace

// Fills a local array of 17 values and copies as many as the caller has room for, with zeros
// beyond the 17th. Null dimensions give zeros throughout. The return value is 0 in every case and
// tells nothing about success.
int Solid_Simple_Shape_Values(int kind, const float *d, double *out, int count)
{
    if (!out || count <= 0) return 0;
    double v[17] = {};
    if (!d) {
        // nothing to compute
    } else if (kind == 1) {
        const double b = d[0], h = d[1], A = b * h;
        v[0] = A;
        v[1] = Shape_Rect_Torsion_Values(&v[10], b, h);
        v[8] = A * h * h / 12;
        v[9] = A * b * b / 12;
        v[6] = v[7] = 2 * A / 3;
        Shape_Fibres(v, h / 2, -h / 2, b, h, h / 2);
    } else if (kind == 2) {
        // plate b × t_f with its outer face at z = 0, web t_w × h_w below it
        const double b = d[0], h_w = d[1], t_w = d[2], t_f = d[3], H = t_f + h_w;
        const double A_f = b * t_f, A_w = h_w * t_w, A = A_f + A_w;
        // For b = 10, h_w = 10 and both thicknesses 1, z_c = (10·0.5 + 10·6)/20 = 3.25 from the
        // outer flange face.
        const double z_c = Div(A_f * t_f / 2 + A_w * (t_f + h_w / 2), A);
        v[0] = A;
        v[8] = A_f * (t_f * t_f / 12 + (z_c - t_f / 2) * (z_c - t_f / 2)) +
               A_w * (h_w * h_w / 12 + (z_c - t_f - h_w / 2) * (z_c - t_f - h_w / 2));
        v[9] = (A_f * b * b + A_w * t_w * t_w) / 12;
        v[1] = Shape_Rect_Torsion_Values(&v[10], H, b);
        const double s = H - z_c;
        v[7] = 2 * A / 3;
        // This shear area makes V/v[6] the greatest web shear stress V·S/(I·t_w): the web below
        // the centroid has S = t_w·s²/2, so t_w cancels. It takes the centroid to lie in the web.
        v[6] = Div(2 * v[8], s * s);
        Shape_Fibres(v, H - z_c, -z_c, std::fmax(b, t_w), H, z_c);
    } else if (kind == 3) {
        // plate A with its outer face at z = 0, the web from t_A, plate B on it
        const double t_B = d[0], b_B = d[1], h_w = d[2], t_w = d[3], t_A = d[4], b_A = d[5];
        const double H = t_A + h_w + t_B;
        const double A_i[3] = {b_A * t_A, t_w * h_w, b_B * t_B};
        const double z_i[3] = {t_A / 2, t_A + h_w / 2, t_A + h_w + t_B / 2}, t_i[3] = {t_A, h_w, t_B};
        const double A = A_i[0] + A_i[1] + A_i[2];
        const double z_c = Div(A_i[0] * z_i[0] + A_i[1] * z_i[1] + A_i[2] * z_i[2], A);
        v[0] = A;
        for (int i = 0; i < 3; ++i) v[8] += A_i[i] * (t_i[i] * t_i[i] / 12 + (z_c - z_i[i]) * (z_c - z_i[i]));
        v[9] = (A_i[1] * t_w * t_w + A_i[2] * b_B * b_B + A_i[0] * b_A * b_A) / 12;
        v[1] = Shape_Rect_Torsion_Values(&v[10], t_w, H);
        const double s = z_c - t_A;
        v[7] = 2 * A / 3;
        // Same idea as for the T shape, with the first moment now taken on the side of plate A:
        // t_w·s²/2 plus A_A·(s + t_A/2). The quotient of areas times h_w is A_A/t_w.
        v[6] = Div(2 * v[8], s * s + Div(A_i[0], A_i[1]) * h_w * (2 * s + t_A));
        Shape_Fibres(v, z_c, z_c - H, std::fmax(t_w, std::fmax(b_B, b_A)), H, z_c);
    } else if (kind == 4) {
        const double D = d[0], R = D / 2, r = d[1] / 2;
        const double A = pi * (R * R - r * r), I = pi / 4 * (R * R * R * R - r * r * r * r);
        v[0] = A;
        v[8] = v[9] = I;
        v[10] = 2 * I;
        v[1] = Div(2 * I, R);
        // A solid round has a peak shear stress of 4/3·V/A and a thin ring 2·V/A, hence 3A/4 and
        // A/2. Any positive inner diameter selects the ring value.
        v[6] = v[7] = d[1] > 0 ? A / 2 : 3 * A / 4;
        Shape_Fibres(v, R, -R, D, D, R);
    } else if (kind == 99) {
        // given in m, m², m³, m⁴
        const double A = 1e4 * d[0], H = 100.0 * d[5], b_max = 100.0 * d[4];
        v[0] = A;
        v[8] = 1e8 * d[1];
        v[9] = 1e8 * d[2];
        v[10] = 1e8 * d[3];
        v[6] = v[7] = 2 * A / 3;
        // Fibre distances are recovered from the given moduli; a zero modulus falls back to half
        // the extent. With I = 1e-4 m⁴ (10000 cm⁴) and W = 1e-3 m³ the distance is 10 cm. Taking
        // the magnitude makes the sign of the input irrelevant.
        const double z_1 = d[9] != 0 ? std::fabs(1e-6 * v[8] / d[9]) : H / 2;
        const double z_2 = d[10] != 0 ? -std::fabs(1e-6 * v[8] / d[10]) : -H / 2;
        const double y_1 = d[11] != 0 ? std::fabs(1e-6 * v[9] / d[11]) : b_max / 2;
        const double y_2 = d[12] != 0 ? -std::fabs(1e-6 * v[9] / d[12]) : -b_max / 2;
        Shape_Fibres(v, z_1, z_2, b_max, H, H / 2);
        // Replaces the moduli that the call above derived from ±b_max/2, so it must come after
        // that call.
        v[4] = Div(v[9], y_1);
        v[5] = Div(v[9], y_2);
    } else {
        // Other kinds carry an area and two moduli only. The moduli change places between input
        // and output and keep their given sign, and every slot from the fifth on is zeroed.
        v[0] = 1e4 * d[0];
        v[2] = 1e6 * d[3];
        v[3] = 1e6 * d[2];
        for (int i = 0; i < count; ++i) out[i] = i < 4 ? v[i] : 0;
        return 0;
    }
    for (int i = 0; i < count; ++i) out[i] = i < 17 ? v[i] : 0;
    return 0;
}

// ---------------------------------------------------------------------------
// Standard section values

namespace {

// A rectangle of a standard section: centre and extents.
struct Rect {
    double y, z, l_y, l_z;
    double A() const { return l_y * l_z; }
};

// Area, centroid, moments and moduli of a section built from rectangles; the
// extents of the b × h box measured from the centroid.
void Rect_Values(const Rect *r, int n, double b, double h, Standard_Section_Values_Rec &o, double &I_yz)
{
    // Sums are taken about the centre of the b × h box and then shifted to the centroid, so the
    // rectangles must be given from that centre and must not overlap. The product moment is handed
    // back separately because only sections without a symmetry axis need it.
    double A = 0, Sy = 0, Sz = 0, Iy = 0, Iz = 0, Iyz = 0;
    for (int i = 0; i < n; ++i) {
        const double a = r[i].A();
        A += a;
        Sy += a * r[i].y;
        Sz += a * r[i].z;
        Iz += a * r[i].l_y * r[i].l_y / 12 + a * r[i].y * r[i].y;
        Iy += a * r[i].l_z * r[i].l_z / 12 + a * r[i].z * r[i].z;
        Iyz += a * r[i].y * r[i].z;
    }
    o.A = A;
    o.y_c = Div(Sy, A);
    o.z_c = Div(Sz, A);
    o.I_z = Iz - A * o.y_c * o.y_c;
    o.I_y = Iy - A * o.z_c * o.z_c;
    I_yz = Iyz - A * o.y_c * o.z_c;
    o.W_y_pos = Div(o.I_y, h / 2 - o.z_c);
    o.W_y_neg = Div(o.I_y, -h / 2 - o.z_c);
    o.W_z_pos = Div(o.I_z, b / 2 - o.y_c);
    o.W_z_neg = Div(o.I_z, -b / 2 - o.y_c);
}

// Principal axes of an angle or a Z section; the moduli from the extents of
// the outline's corners in the principal axes.
void Principal_Axes(double I_yz, const double (*corner)[2], int n, Standard_Section_Values_Rec &o)
{
    // A negligible product moment means that the section axes are already principal; the angle and
    // the moduli found before are then kept.
    if (std::fabs(I_yz) <= 1e-6 * (std::fabs(o.I_y) + std::fabs(o.I_z))) return;
    double alpha = 0.5 * std::atan2(-2 * I_yz, o.I_y - o.I_z);
    const double R = 0.5 * std::sqrt((o.I_y - o.I_z) * (o.I_y - o.I_z) + 4 * I_yz * I_yz);
    const double m = 0.5 * (o.I_y + o.I_z);
    double I_y = m + R, I_z = m - R;
    constexpr double quarter = 0.7853981633974483;
    // The larger moment was paired with the angle found. Beyond 45° the moments change places and
    // the angle turns back by 90°, e.g. 60° becomes −30°, so that I_y stays with the axis nearest
    // to y.
    if (alpha > quarter || alpha < -quarter) {
        std::swap(I_y, I_z);
        alpha += alpha > 0 ? -2 * quarter : 2 * quarter;
    }
    o.alpha = alpha;
    o.I_y = I_y;
    o.I_z = I_z;
    const double c = std::cos(alpha), s = std::sin(alpha);
    double eta_min = 1e300, eta_max = -1e300, zeta_min = 1e300, zeta_max = -1e300;
    for (int i = 0; i < n; ++i) {
        // A rotated coordinate takes its extremes over a polygon at corners, so checking the
        // listed corners is enough, provided all outer ones are listed.
        const double y = corner[i][0] - o.y_c, z = corner[i][1] - o.z_c;
        const double eta = c * y + s * z, zeta = c * z - s * y;
        eta_min = std::fmin(eta_min, eta);
        eta_max = std::fmax(eta_max, eta);
        zeta_min = std::fmin(zeta_min, zeta);
        zeta_max = std::fmax(zeta_max, zeta);
    }
    o.W_y_pos = Div(I_y, zeta_max);
    o.W_y_neg = Div(I_y, zeta_min);
    o.W_z_pos = Div(I_z, eta_max);
    o.W_z_neg = Div(I_z, eta_min);
}

// The junction term alpha_J·D⁴ of the torsion constant of open sections.
double Junction(int type, double s, double t)
{
    // D is the diameter of the circle inscribed where web and flange meet. A web at mid-flange
    // with s = 1 and t = 2 gives D = 4.25/2 = 2.125 and a term of about 1.478; a corner with s = t
    // = 1 gives D = 1.172 and about 0.143.
    const double hi = std::fmax(s, t), lo = std::fmin(s, t);
    if (hi == 0) return 0;
    if (type == 1 || type == 2) {
        if (t == 0) return 0;
        const double D = (s * s / 4 + t * t) / t;
        return 0.145 * lo / hi * D * D * D * D;
    }
    const double D = 2 * ((s + t) - std::sqrt(2 * std::fabs(s * t)));
    return 0.076 * lo / hi * D * D * D * D;
}

void Open_Section(int type, const float *d, int mode, Standard_Section_Values_Rec &o)
{
    const double h = d[0], b = d[1], s = d[2], t = d[3];
    o.b = b;
    o.h = h;
    // Bit 2 asks for area, moments and moduli, bit 4 for the torsion constant; the same bits are
    // set in the flags once computed. The outer dimensions are filled in either case.
    if (mode & 2) {
        Rect r[3];
        int n = 3;
        switch (type) {
        case 1:
            // The web is shortened by the flanges so that no area counts twice: h = 20, b = 10, s
            // = 1, t = 2 give 20 + 20 + 16 = 56.
            r[0] = {0, -(h - t) / 2, b, t}, r[1] = {0, (h - t) / 2, b, t}, r[2] = {0, 0, s, h - 2 * t};
            break;
        case 2:
            r[0] = {0, -(h - t) / 2, b, t}, r[1] = {0, t / 2, s, h - t}, n = 2;
            break;
        case 3:
            r[0] = {0, -(h - t) / 2, b, t}, r[1] = {0, (h - t) / 2, b, t},
            r[2] = {(b - s) / 2, 0, s, h - 2 * t};
            break;
        case 5:
            r[0] = {(b - s) / 2, 0, s, h}, r[1] = {-s / 2, (h - t) / 2, b - s, t}, n = 2;
            break;
        default: { // 6 Z
            // Here b spans both flanges, which overlap over the web. With b = 19 and s = 1 each
            // flange is 10 wide and shifted by 4.5, reaching from −0.5 to 9.5 = b/2.
            const double b_f = (b + s) / 2, e = (b_f - s) / 2;
            r[0] = {e, -(h - t) / 2, b_f, t}, r[1] = {-e, (h - t) / 2, b_f, t}, r[2] = {0, 0, s, h - 2 * t};
        }
        }
        double I_yz = 0;
        Rect_Values(r, n, b, h, o, I_yz);
        if (type == 5) {
            const double c[6][2] = {{b / 2, -h / 2},     {b / 2, h / 2},         {-b / 2, h / 2},
                                    {-b / 2, h / 2 - t}, {b / 2 - s, h / 2 - t}, {b / 2 - s, -h / 2}};
            Principal_Axes(I_yz, c, 6, o);
        } else if (type == 6) {
            const double c[8][2] = {{b / 2, -h / 2},     {b / 2, -h / 2 + t}, {s / 2, -h / 2 + t},
                                    {s / 2, h / 2},      {-b / 2, h / 2},     {-b / 2, h / 2 - t},
                                    {-s / 2, h / 2 - t}, {-s / 2, -h / 2}};
            Principal_Axes(I_yz, c, 8, o);
        }
        o.flags |= 2;
    }
    if (mode & 4) {
        // Each plate adds length·thickness³/3, less 0.315 thicknesses for each free end. A flange
        // with two free ends therefore loses 0.63·t, one joined at a corner 0.315·t, and a web
        // between two flanges nothing.
        const double J = Junction(type, s, t), s3 = s * s * s, t3 = t * t * t;
        switch (type) {
        case 1:
            o.I_T = 2 * J + (2 * (b - 0.63 * t) * t3 + (h - 2 * t) * s3) / 3;
            break;
        case 2:
            o.I_T = J + ((h - t - 0.315 * s) * s3 + (b - 0.63 * t) * t3) / 3;
            break;
        case 3:
            o.I_T = 2 * J + (2 * (b - 0.315 * t) * t3 + (h - 2 * t) * s3) / 3;
            break;
        case 5:
            o.I_T = J + ((h - t - 0.315 * s) * s3 + (b - 0.315 * t) * t3) / 3;
            break;
        default:
            o.I_T = 2 * J + (2 * ((b + s) / 2 - 0.315 * t) * t3 + (h - 2 * t) * s3) / 3;
        }
        o.flags |= 4;
    }
}

void Box_Section(const float *d, int mode, Standard_Section_Values_Rec &o)
{
    const double h = d[0], b = d[1], s = d[2], t = d[3];
    const double h_i = h - 2 * t, b_i = b - 2 * s;
    o.b = b;
    o.h = h;
    if (mode & 2) {
        o.A = h * b - h_i * b_i;
        o.I_y = (h * h * h * b - h_i * h_i * h_i * b_i) / 12;
        o.I_z = (b * b * b * h - b_i * b_i * b_i * h_i) / 12;
        o.W_y_pos = Div(o.I_y, h / 2);
        o.W_y_neg = -o.W_y_pos;
        o.W_z_pos = Div(o.I_z, b / 2);
        o.W_z_neg = -o.W_z_pos;
        o.flags |= 2;
    }
    if (mode & 4) {
        // Closed thin-walled cell: a is the area inside the wall centre lines, and the result
        // equals 4a²/Σ(l/t). For h = 21, b = 11 and walls of 1, a = 200 and I_T = 80000/30 = 2667.
        const double a = (h - t) * (b - s);
        o.I_T = Div(2 * a * a * s * t, t * (h - t) + s * (b - s));
        o.flags |= 4;
    }
}

void Tube_Section(const float *d, int mode, Standard_Section_Values_Rec &o)
{
    // The wall thickness is the third dimension; the second is not read.
    const double D = d[0], t = d[2];
    const double R2 = D * D / 4, r2 = (D - 2 * t) * (D - 2 * t) / 4;
    constexpr double pi = 3.14159265358979323846;
    o.b = o.h = D;
    if (mode & 2) {
        o.A = pi * (R2 - r2);
        o.I_y = o.I_z = o.A * (R2 + r2) / 4;
        o.W_y_pos = o.W_z_pos = Div(o.I_y, D / 2);
        o.W_y_neg = o.W_z_neg = -o.W_y_pos;
        o.flags |= 2;
    }
    if (mode & 4) {
        o.I_T = pi / 2 * (R2 * R2 - r2 * r2);
        o.flags |= 4;
    }
}

// Singly symmetric I: upper flange b_o × t_o, web s × h_w, lower flange b_u × t_u.
void Singly_Symmetric_I(const float *d, int mode, Standard_Section_Values_Rec &o)
{
    const double h = d[0], t_o = d[1], t_u = d[2], s = d[3], b_o = d[4], b_u = d[5];
    const double b = std::fmax(b_o, b_u), h_w = h - t_o - t_u;
    o.b = b;
    o.h = h;
    if (mode & 2) {
        const double A_o = b_o * t_o, A_w = s * h_w, A_u = b_u * t_u;
        // Positions count from mid-height, with the upper flange on the negative side. Unequal
        // flanges move the web centre: t_o = 3 and t_u = 1 put it at +1.
        const double z_o = -(h - t_o) / 2, z_w = (t_o - t_u) / 2, z_u = (h - t_u) / 2;
        o.A = A_o + A_w + A_u;
        o.z_c = Div(A_o * z_o + A_w * z_w + A_u * z_u, o.A);
        o.I_z = (s * s * A_w + b_u * b_u * A_u + b_o * b_o * A_o) / 12;
        o.I_y = A_o * z_o * z_o + A_w * z_w * z_w + A_u * z_u * z_u +
                (t_u * t_u * A_u + t_o * t_o * A_o + h_w * h_w * A_w) / 12 - o.A * o.z_c * o.z_c;
        o.W_z_pos = Div(o.I_z, b / 2);
        o.W_z_neg = -o.W_z_pos;
        o.W_y_pos = Div(o.I_y, h / 2 - o.z_c);
        o.W_y_neg = Div(o.I_y, -h / 2 - o.z_c);
        o.flags |= 2;
    }
    if (mode & 4) {
        auto J = [s](double t_f) {
            const double hi = std::fmax(s, t_f);
            if (t_f == 0 || hi == 0) return 0.0;
            const double D = (t_f * t_f + s * s / 4) / t_f;
            return 0.145 * std::fmin(s, t_f) / hi * D * D * D * D;
        };
        // Both flanges have two free ends and are shortened accordingly; the web runs into a
        // flange at either end and keeps its full clear height.
        o.I_T =
            ((b_o - 0.63 * t_o) * t_o * t_o * t_o + (b_u - 0.63 * t_u) * t_u * t_u * t_u + s * s * s * h_w) /
                3 +
            J(t_o) + J(t_u);
        o.flags |= 4;
    }
}

} // namespace

// The record is cleared before anything else, so a 0 for null dimensions or an unsupported type
// leaves no old values behind. A return of 1 says only that the type is known; the flags tell
// which groups of values were computed.
int Solid_Standard_Section_Values(int type, const float *dims, int mode, Standard_Section_Values_Rec *out)
{
    if (!out) return 0;
    *out = Standard_Section_Values_Rec{};
    if (!dims) return 0;
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        Open_Section(type, dims, mode, *out);
        return 1;
    case 4:
        Box_Section(dims, mode, *out);
        return 1;
    case 7:
        Tube_Section(dims, mode, *out);
        return 1;
    case 13:
        Singly_Symmetric_I(dims, mode, *out);
        return 1;
    default:
        return 0;
    }
}
