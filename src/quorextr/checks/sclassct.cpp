// Classification of plate parts by c/t.
#include "quorextr/checks/sclassct.h"

#include <cmath>

#include "quorextr/checkmodel/qsmodel.h"

namespace {

// What decides the limits of a part.
struct Rules {
    bool en;      // EN 1993 rows of the table (else DIN 18800)
    bool alu;     // EN 1999-1-1 Table 6.2
    bool alpha_1; // flags bit 1: α = 1
    bool class_b; // aluminium buckling class B
    bool welded;  // aluminium welded section
};

// The working state of one part. Prepare may change kind between 0 and 1, so anything that depends
// on the kind has to run after it. The users start from a zeroed Part: a limit that no branch sets
// stays 0, and the loops over the parts skip a limit of 0.
struct Part {
    int kind;
    double sigma_1, sigma_2; // compression positive, sigma_1 the larger
    double eps, eps_3, alpha, psi, k_sigma, limit[3];
};

// β/ε of EN 1999-1-1 Table 6.2: [outstand, internal][class A, A welded, B, B welded][class 1..3].
constexpr double alu_beta[2][4][3] = {
    {{3, 4.5, 6}, {2.5, 4, 5}, {3.5, 4.5, 5}, {3, 3.5, 4}},
    {{11, 16, 22}, {9, 13, 18}, {13, 16.5, 18}, {10, 13.5, 15}},
};

// Classes 1 and 2 scale with eps and class 3 with eps_3, which the callers may have raised for a
// low stress. Both must be set before this call, as must alpha, psi and k_sigma from Prepare.
void Steel_Limits(Part &p, const Rules &r)
{
    const double e = p.eps, e3 = p.eps_3, a = p.alpha, psi = p.psi, ks = p.k_sigma;
    double *L = p.limit;
    if (r.en) {
        if (p.kind < -1 || p.kind > 2) return;
        Sclass_Steel_Ct_Limits(p.kind, a, psi, L);
        // A tube's d/t limits go with ε², a plate's c/t limits with ε: for ε = 0.814 the class 1
        // limit of a tube is 50 · 0.662 = 33.1.
        const bool tube = p.kind == -1;
        L[0] *= tube ? e * e : e;
        L[1] *= tube ? e * e : e;
        L[2] *= tube ? e3 * e3 : e3;
        return;
    }
    switch (p.kind) {
    case 0:
        L[0] = 9 * e;
        L[1] = 11 * e;
        // Under uniform compression k_σ is 0.43, so the limit is 19.6876 · 0.656 = 12.9 times ε_3.
        L[2] = 19.6876 * e3 * std::sqrt(ks);
        break;
    case 1: {
        const double d = a * std::sqrt(a);
        L[0] = r.alpha_1 ? 9 * e / d : 9 * e;
        L[1] = r.alpha_1 ? 11 * e / d : 11 * e;
        L[2] = 19.6876 * e3 * std::sqrt(ks);
        break;
    }
    case 2: {
        // Prepare gives an α between 0.5 and 1 for a part in compression, so the class 1 limit
        // lies between 64·ε in bending and 32·ε in pure compression.
        const double ad = a < 0.5 && !r.alpha_1 ? 0.5 : a;
        L[0] = 32 * e / ad;
        L[1] = 37 * e / ad;
        L[2] = 27.1367 * e3 * std::sqrt(ks);
        // At ψ = 1, k_σ = 4 gives 54.3 and this factor of 0.697 brings it down to 37.8 times ε_3.
        // At ψ = 0 the factor is 1, so the limit has no jump where the condition switches.
        if (psi > 0) L[2] *= 1 - 0.278 * psi - 0.025 * psi * psi;
        break;
    }
    case -1:
        L[0] = 50 * e * e;
        L[1] = 70 * e * e;
        // Runs from 70·ε_3² in uniform compression (ψ = 1) to 90·ε_3² in bending (ψ = −1).
        L[2] = (90 - 10 * (psi + 1)) * e3 * e3;
        break;
    default:
        break;
    }
}

// Limits from the β/ε table. k_sigma is overwritten with the gradient factor η, so the result
// record of an aluminium part carries η in that field. eps_3 is not used here: class 3 takes the
// plain eps as well.
void Alu_Limits(Part &p, const Rules &r)
{
    if (p.kind < -1 || p.kind > 2) return;
    const int row = p.kind == 0 || p.kind == 1 ? 0 : 1;
    // The column order of the table: 0 class A, 1 A welded, 2 B, 3 B welded.
    const int col = (r.class_b ? 2 : 0) + (r.welded ? 1 : 0);
    p.k_sigma = p.kind == 0 ? 1 : 0.70 + 0.30 * p.psi; // η
    for (int k = 0; k < 3; ++k) {
        const double beta = alu_beta[row][col][k] * p.eps;
        // The table limits β, so c/t follows by solving for it: β = η·c/t for a plate, β =
        // 3·√(D/t) for a tube. An internal class A part at ψ = 0 has η = 0.7 and a class 1 limit
        // of 11 / 0.7 = 15.7 times ε; a tube gets 121 / 9 = 13.4 times ε².
        p.limit[k] = p.kind == -1 ? beta * beta / 9 : beta / p.k_sigma;
    }
}

// Orders the ends, finds ψ, α and k_σ: false when the part is not in
// compression (then ψ = −1000 and α = 0).
bool Prepare(Part &p, double sigma_a, double sigma_b, double f_y, const Rules &r)
{
    // The stresses come in with tension positive. Ends at −200 and 100 become c1 = 200 and c2 =
    // −100, hence ψ = −0.5 and α = 1 / 1.5 = 0.667.
    double c1 = -sigma_a, c2 = -sigma_b;
    if (c2 > c1) {
        std::swap(c1, c2);
        // With the ends exchanged, the larger compression sits at the other end of the outstand,
        // so tip in compression and tip in tension change places. This must precede Sclass_K_Sigma
        // below, which depends on the kind.
        if (p.kind == 0 || p.kind == 1) p.kind = 1 - p.kind;
    }
    p.sigma_1 = c1;
    p.sigma_2 = c2;
    // a stress that is not a number is treated as compression, so that the
    // limits (and the utilisations) become not-a-number and fail
    if (c1 <= f_y * 0.00001) {
        p.psi = -1000;
        p.alpha = 0;
        return false;
    }
    p.psi = c2 / c1;
    if (p.psi < -1) {
        // Tension larger than the compression is treated as pure bending. The clamp keeps ψ inside
        // the range of the k_σ formulas and α at 0.5 or more.
        p.psi = -1;
        p.alpha = r.alpha_1 ? 1 : 0.5;
    } else {
        p.alpha = r.alpha_1 || p.psi >= 0 ? 1 : 1 / (1 - p.psi);
    }
    p.k_sigma = Sclass_K_Sigma(p.kind, p.psi);
    return true;
}

// A utilisation; a ratio or a limit that is not a finite number gives an
// infinite one, which fails every limit test.
double Utilisation(double ratio, double limit)
{
    // The infinite value is needed because Keep compares with >, and a NaN would lose that
    // comparison and vanish from the result.
    const double u = ratio / limit;
    return std::isfinite(u) && std::isfinite(ratio) ? u : INFINITY;
}

double Ratio(double ct)
{
    // A NaN is passed on so that Utilisation turns it into a failure; a negative ratio counts as
    // 0.
    if (std::isnan(ct)) return ct;
    return ct < 0 ? 0 : ct;
}

const Qsect_Check_State_Rec &Model(const Qsect_Check_State_Rec *m) { return m ? *m : qsect_check_state; }

double Eps_1101(int standard, int flags, double f_y, double factor)
{
    // Without a positive f_y, ε stays 1. For f_y = 355 the EN value is √(235/355) = 0.814.
    double e = 1;
    if (f_y > 0) e = std::sqrt(((standard & 0xffff) == 1 ? 235.0 : 240.0) / f_y);
    if (flags & 0x4) e *= factor;
    return e;
}

double Eps_1103(int code, int flags, double f_y, double E, double factor)
{
    double e = 1;
    if (f_y > 0) e = std::sqrt((code == 0 ? 240.0 : (code == 2 ? 250.0 : 235.0)) / f_y);
    if (flags & 0x4) e *= factor;
    // A reduced modulus lowers ε: steel with E = 147000 gets the factor √0.7 = 0.837. An E of 0 or
    // less skips the correction.
    if (E > 0) e *= std::sqrt(E / (code == 2 ? 70000.0 : 210000.0));
    return e;
}

Rules Rules_Of(int code, int flags)
{
    Rules r{};
    r.en = code == 1;
    r.alu = code == 2;
    r.alpha_1 = (flags & 0x2) != 0;
    r.class_b = (flags & 0x1000) != 0;
    r.welded = (flags & 0x2000) != 0;
    return r;
}

// The classification of one part under the rules of the c/t check: false
// when it is not in compression.
bool Ct_Part(Part &p, int code, int flags, double f_y, double E, double f_yd, double sa, double sb,
             double factor)
{
    const Rules r = Rules_Of(code, flags);
    // Set before Prepare can return false, since Sclass_Ct_Limits_Of_Part reports ε for parts
    // without compression too.
    p.eps = p.eps_3 = Eps_1103(code, flags, f_y, E, factor);
    if (!Prepare(p, sa, sb, f_y, r)) return false;
    // A part stressed below f_yd may be more slender in class 3: with f_yd = 235 and σ_1 = 58.75,
    // ε_3 is twice ε. The comparison keeps ε_3 from falling below ε. EN 1993 needs flag 0x1 for
    // this.
    if (!r.alu && f_yd > 0 && p.sigma_1 < f_yd && (code != 1 || (flags & 0x1)))
        p.eps_3 = p.eps * std::sqrt(f_yd / p.sigma_1);
    if (r.alu)
        Alu_Limits(p, r);
    else
        Steel_Limits(p, r);
    return true;
}

void Keep(double &slot, double u)
{
    if (u > slot) slot = u;
}

} // namespace

int Sclass_Classify_Parts(const Sclass_Class_Request_Rec *request, Sclass_Class_Result_Rec *result)
{
    if (!result) return 0;
    *result = Sclass_Class_Result_Rec{};
    if (!request) return 0;
    const Qsect_Check_State_Rec &m = Model(request->model);
    const int code = request->standard & 0xffff;
    // Code 2 is mapped to 0 here and the aluminium flags are masked out, so this classification
    // uses steel rules throughout.
    const Rules r = Rules_Of(code == 1 ? 1 : 0, request->flags & 0x2);
    const double f_y = request->f_y;
    const double f_yd = request->gamma > 0 ? f_y / request->gamma : f_y;
    for (int i = 0; i < m.parts && i < QSECT_MAX_PARTS; ++i) {
        double a = 0, b = 0;
        Part p{};
        p.kind = Qsect_Get_Part_Stresses(i, nullptr, &a, &b);
        if (p.kind == QSECT_PART_NONE) continue;
        p.eps = p.eps_3 = Eps_1101(code, request->flags, f_y, request->eps_factor);
        if (!Prepare(p, a, b, f_y, r)) continue;
        if (p.sigma_1 < f_yd && (code != 1 || (request->flags & 0x1)))
            p.eps_3 = p.eps * std::sqrt(f_yd / p.sigma_1);
        Steel_Limits(p, r);
        const double ratio = Ratio(m.part_ct[i]);
        // Prepare's exchange of kinds 0 and 1 stays within the outstand group, so it cannot move a
        // part to the other slot.
        double *slot = p.kind == 0 || p.kind == 1 ? result->outstand : result->internal;
        for (int k = 0; k < 3; ++k) {
            // Skips a limit that was not set, but lets a NaN limit through so that it ends as an
            // infinite utilisation.
            if (!(p.limit[k] > 0) && !std::isnan(p.limit[k])) continue;
            const double u = Utilisation(ratio, p.limit[k]);
            Keep(slot[k], u);
            Keep(result->all[k], u);
        }
    }
    return 1;
}

int Sclass_Classify_Part(const Sclass_Part_Input_Rec *in, Sclass_Part_Class_Rec *result)
{
    if (!in) return 0;
    const int code = in->standard & 0xffff;
    const Rules r = Rules_Of(code == 1 ? 1 : 0, in->flags & 0x2);
    Part p{};
    p.kind = in->kind;
    p.eps = p.eps_3 = Eps_1101(code, in->flags, in->f_y, in->eps_factor);
    p.alpha = p.psi = 1;
    // Stays 1 for a part without compression, while Prepare sets ψ and α in either case.
    p.k_sigma = 1;
    const double f_yd = in->gamma > 0 ? in->f_y / in->gamma : in->f_y;
    const bool known = p.kind >= -1 && p.kind <= 2;
    // Prepare stands first in the condition so that ψ and α are filled for an unknown kind as
    // well; its limits stay 0.
    if (Prepare(p, in->sigma_a, in->sigma_b, in->f_y, r) && known) {
        if (p.sigma_1 < f_yd && (code != 1 || (in->flags & 0x1)))
            p.eps_3 = p.eps * std::sqrt(f_yd / p.sigma_1);
        Steel_Limits(p, r);
    }
    if (!known) p.k_sigma = 1;
    if (result) {
        result->eps = p.eps;
        result->alpha = p.alpha;
        result->psi = p.psi;
        result->k_sigma = p.k_sigma;
        for (int k = 0; k < 3; ++k) result->limit[k] = p.limit[k];
    }
    return 1;
}

int Sclass_Ct_Check_Parts(const Sclass_Ct_Request_Rec *request, Sclass_Ct_Result_Rec *result)
{
    if (!result) return 0;
    *result = Sclass_Ct_Result_Rec{};
    if (!request) return 0;
    const Qsect_Check_State_Rec &m = Model(request->model);
    const int code = request->standard & 0xffff;
    for (int i = 0; i < m.parts && i < QSECT_MAX_PARTS; ++i) {
        double a = 0, b = 0;
        Part p{};
        p.kind = Qsect_Get_Part_Stresses(i, nullptr, &a, &b);
        if (p.kind == QSECT_PART_NONE) continue;
        if (!Ct_Part(p, code, request->flags, request->f_y, request->E, request->f_yd, a, b,
                     request->eps_factor))
            continue;
        const double ratio = Ratio(m.part_ct[i]);
        double *slot = p.kind == 0 || p.kind == 1 ? result->outstand : result->internal;
        for (int k = 0; k < 3; ++k) {
            if (!(p.limit[k] > 0) && !std::isnan(p.limit[k])) continue;
            const double u = Utilisation(ratio, p.limit[k]);
            Keep(slot[k], u);
            // The ε is stored together with the maximum, so that eps[k] belongs to the part that
            // governs class k.
            if (u > result->all[k]) {
                result->all[k] = u;
                result->eps[k] = k < 2 ? p.eps : p.eps_3;
            }
        }
        if ((request->flags & 0x1) && p.eps_3 > 0) {
            const double u3 = slot[2] * p.eps / p.eps_3;
            if (u3 > 1) Keep(result->class4[2], slot[2] * slot[2]);
        }
    }
    return 1;
}

int Sclass_Ct_Limits_Of_Part(const Sclass_Ct_Part_Input_Rec *in, Sclass_Ct_Part_Rec *result)
{
    if (!in) return 0;
    Part p{};
    p.kind = in->kind;
    p.alpha = p.psi = 1;
    if (p.kind != QSECT_PART_NONE)
        Ct_Part(p, in->standard & 0xffff, in->flags, in->f_y, in->E, in->f_yd, in->sigma_a, in->sigma_b,
                in->eps_factor);
    else
        p.eps = p.eps_3 = Eps_1103(in->standard & 0xffff, in->flags, in->f_y, in->E, in->eps_factor);
    if (result) {
        result->eps = p.eps;
        result->eps_3 = p.eps_3;
        result->alpha = p.alpha;
        result->psi = p.psi;
        result->k_sigma = p.k_sigma;
        for (int k = 0; k < 3; ++k) result->limit[k] = p.limit[k];
    }
    return 1;
}

// The branches meet at ψ = 0: 0.578 / 0.34 = 1.7 for kind 1 and 8.2 / 1.05 = 7.81 for kind 2. The
// formulas are meant for ψ from −1 to 1, which Prepare ensures by its clamp.
double Sclass_K_Sigma(int kind, double psi)
{
    switch (kind) {
    case 0:
        return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    case 1:
        return psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
    case 2:
        return psi > 0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    default:
        return 1;
    }
}

void Sclass_Steel_Ct_Limits(int kind, double alpha, double psi, double limit[3])
{
    const bool compression = psi >= 1.0;
    switch (kind) {
    case 0:
    case 1: {
        const double d = kind == 0 ? alpha : alpha * std::sqrt(alpha);
        limit[0] = 9 / d;
        limit[1] = 10 / d;
        limit[2] = compression ? 14 : 21 * std::sqrt(Sclass_K_Sigma(kind, psi));
        break;
    }
    case 2:
        // Both formulas give 72 at α = 0.5, so the limit is continuous; pure compression gives 396
        // / 12 = 33.
        limit[0] = alpha > 0.5 ? 396 / (13 * alpha - 1) : 36 / alpha;
        limit[1] = alpha > 0.5 ? 456 / (13 * alpha - 1) : 41.5 / alpha;
        // ψ = 1 gives 42 and ψ = −1 gives 62 · 2 = 124. A NaN ψ takes the second formula and stays
        // NaN.
        limit[2] = psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * std::sqrt(-psi);
        break;
    case -1:
        limit[0] = 50, limit[1] = 70, limit[2] = 90;
        break;
    default:
        limit[0] = limit[1] = limit[2] = 0;
        break;
    }
}
