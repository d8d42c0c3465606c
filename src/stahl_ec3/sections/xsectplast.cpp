// Plastic interaction check of member sections (EN 1993-1-1, 6.2).
#include "stahl_ec3/sections/xsectplast.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/sections/xsectbeul.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectelast.h"
#include "stahl_ec3/sections/xsectvals.h"

namespace {

constexpr double SQRT3 = 1.7320508075688772;

double sqr(double x) { return x * x; }
bool present(double v) { return std::fabs(v) > 0.001; }

// The check state: the governing utilisation and whether a check exceeded 1.
struct Plastic_Ctx {
    FILE *doc;
    bool print;
    double U_res = 0;
    bool stop = false;
    const char *dot = doc_mult_dot;
    const char *prefix = doc_message_prefix;

    // One check line; a utilisation above 1 ends the check.
    void check(const std::string &ratio, double U)
    {
        U = Nachweis_Round_U(U);
        U_res = Nachweis_Max_U(U_res, U);
        if (doc) {
            Doc_Printf(doc, "%s%s%s = ", prefix, print ? "Nachweis: " : "", ratio.c_str());
            Nachweis_Print_U(doc, U);
            Doc_Printf(doc, "╬r\n");
        }
        if (!Nachweis_U_Ok(U)) stop = true;
    }
};

// Items of a list line: no separator before the first of a line, at most
// `first_line` items on the first line.
struct Item_List {
    FILE *doc;
    int first_line;
    int items = 0;
    const char *sep()
    {
        if (items == first_line) {
            Doc_Printf(doc, "\n%s  ", doc_message_prefix);
            ++items;
            return "";
        }
        return items++ == 0 ? "" : ", ";
    }
};

} // namespace

int Xsect_Check_Plastic(Xsect_Rec *s, double gamma_M0, int no_raise, int fire, int verify,
                        const Xsect_Forces_Rec &forces, double *U_max_out, double *U_res_out,
                        double *U_ct_out, FILE *doc, int detail)
{
    for (double *o : {U_max_out, U_res_out, U_ct_out})
        if (o) *o = 0;
    if (!s) return 2;
    const bool print = doc && detail >= 1;
    Plastic_Ctx c{doc, print};
    const char *p = doc_message_prefix;

    // 1. small values
    const Xsect_Forces_Rec used = Xsect_Drop_Small_Forces(forces);
    const double N = used.N, T_t = used.T_t;
    double M_y = used.M_y, M_z = used.M_z, V_y = used.V_y, V_z = used.V_z, T_w = used.T_w, B = used.B;

    // 2. nothing to verify
    bool all_zero = true;
    for (double f : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (!(std::fabs(f) < 0.001)) all_zero = false;
    if (verify && all_zero) {
        if (print)
            Doc_Printf(doc, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", p,
                       Doc_Get_Mark_Violet());
        return 0;
    }

    // 3. refusals
    const bool I_like = Xsect_Is_In_Class(4, s->type), hollow = Xsect_Is_In_Class(9, s->type);
    const bool flat = s->type == XSECT_FLAT, tube = s->type == XSECT_TUBE, rhs = s->type == XSECT_RHS;
    const char *refusal = nullptr;
    if (s->source == XSECT_SOURCE_IMPORTED)
        refusal = "%sOrvo-Skarn-Profil: Berechnung nicht möglich %s\n";
    else if (s->type == XSECT_ROUND || !(I_like || hollow || flat))
        refusal = "%sBerechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich %s\n";
    else if (I_like && (std::fabs(s->b_fo - s->b_fu) > 0.1 * std::max(s->b_fo, s->b_fu) ||
                        std::fabs(s->t_fo - s->t_fu) > 0.1 * std::max(s->t_fo, s->t_fu)))
        refusal = "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich %s\n";
    // Without a positive strength and partial factor every resistance would be
    // zero or infinite and the utilisations meaningless: refused as well.
    else if (!(s->matl.f_y > 0) || !(gamma_M0 > 0) || !std::isfinite(s->matl.f_y / gamma_M0))
        refusal = "%sFehler in den Eingabedaten: f╬\\y╬r/└╬\\M0╬r ungültig %s\n";
    if (refusal) {
        if (print) Doc_Printf(doc, refusal, p, Doc_Get_Mark_Red());
        return 2;
    }

    // 4. c/t against the class 3 limits
    double U_ct = 0;
    if (verify && U_ct_out && !flat) {
        U_ct = Xsect_Get_Profile_Ct_Utilisation(s, 0, used, gamma_M0, no_raise, fire, doc, detail);
        *U_ct_out = U_ct;
        if (U_max_out) *U_max_out = U_ct;
        if (detail >= 2 && print && U_ct > 0.001) Doc_Add_Space(0.3);
    }

    // 5. a circular tube carries the resultants
    if (verify && tube) {
        const bool both_V = present(V_y) && present(V_z), both_M = present(M_y) && present(M_z);
        V_z = std::hypot(V_y, V_z), M_y = std::hypot(M_y, M_z);
        V_y = M_z = 0;
        if (print && (both_V || both_M)) {
            Doc_Printf(doc, "%sKreis-Hohlprofil:  ", p);
            if (both_V) Doc_Printf(doc, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN", 0.001 * V_z);
            if (both_V && both_M) Doc_Printf(doc, ",  ");
            if (both_M) Doc_Printf(doc, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm", 1e-6 * M_y);
            Doc_Printf(doc, "\n");
        }
    }

    // 6. heading
    const bool heading = verify && print;
    if (heading) {
        Doc_Printf(doc, "%splastischer Spannungsnachweis für  ", p);
        Item_List l{doc, 4};
        if (present(N)) Doc_Printf(doc, "%sN╬\\Ed╬r = %.2lf kN", l.sep(), 0.001 * N);
        if (tube) {
            if (present(M_y)) Doc_Printf(doc, "%sM╬\\Ed╬r = %.2lf kNm", l.sep(), 1e-6 * M_y);
            if (present(V_z)) Doc_Printf(doc, "%sV╬\\Ed╬r = %.2lf kN", l.sep(), 0.001 * V_z);
        } else {
            if (present(M_y)) Doc_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", l.sep(), "y", 1e-6 * M_y);
            if (present(V_z)) Doc_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", l.sep(), "z", 0.001 * V_z);
            if (present(M_z)) Doc_Printf(doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", l.sep(), "z", 1e-6 * M_z);
            if (present(V_y)) Doc_Printf(doc, "%sV╬\\%s,Ed╬r = %.2lf kN", l.sep(), "y", 0.001 * V_y);
        }
        if (present(T_t)) Doc_Printf(doc, "%sT╬\\t,Ed╬r = %.2lf kNm", l.sep(), 1e-6 * T_t);
        if (present(T_w)) Doc_Printf(doc, "%sM╬\\ð,Ed╬r = %.2lf kNm", l.sep(), 1e-6 * T_w);
        if (present(B)) Doc_Printf(doc, "%sB╬\\Ed╬r = %.2lf kNm²", l.sep(), 1e-9 * B);
        Doc_Printf(doc, "\n");
    }

    const double f_y = s->matl.f_y, E = s->matl.E;
    const double h_w = s->h - s->t_fo - s->t_fu;

    // 7. local buckling of I sections
    if (verify && I_like) {
        FILE *out = detail >= 1 ? doc : nullptr;
        bool exact = false;
        if (std::fabs(N) > 10 || std::fabs(M_y) > 10 || std::fabs(M_z) > 10)
            exact = Xsect_Check_Profile_Buckling(s, 1, used, gamma_M0, out, 1) != 0;
        if (!exact && (std::fabs(V_y) > 10 || std::fabs(V_z) > 10))
            exact = Xsect_Check_Shear_Buckling(h_w, s->t_w, f_y, E, out, 1) != 0;
        if (exact) {
            if (heading) Doc_Printf(doc, "%sNachweis nicht möglich %s\n", p, Doc_Get_Mark_Red());
            return 2;
        }
    }

    // 8. warping torsion
    if (verify && (present(T_w) || present(B))) {
        if (tube || flat) {
            if (heading)
                Doc_Printf(doc, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n",
                           p, tube ? "Hohlprofil" : "Flachstahl");
            T_w = B = 0;
        } else {
            if (heading)
                Doc_Printf(doc, "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich %s\n", p,
                           Doc_Get_Mark_Red());
            return 2;
        }
    }

    // 9. plastic resistances
    Xsect_Set_Plastic_Moduli_Flag(1);
    Xsect_Complete(s, nullptr, 0, "");
    Xsect_Set_Plastic_Moduli_Flag(0);
    const double fyd = f_y / gamma_M0;
    const double N_pl = s->A * fyd, M_pl_y = s->W_pl_y * fyd, M_pl_z = s->W_pl_z * fyd;
    const double V_pl_y = s->A_vy * f_y / (SQRT3 * gamma_M0), V_pl_z = s->A_vz * f_y / (SQRT3 * gamma_M0);
    const char *g = fire ? ",fi" : "0";
    const char *dot = doc_mult_dot;
    if (print) {
        Doc_Printf(doc, "%splastische Kenngrößen: ", p);
        Item_List l{doc, 3};
        if (present(N))
            Doc_Printf(doc, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN", l.sep(), dot, g, 0.001 * N_pl);
        if (tube) {
            if (present(M_y))
                Doc_Printf(doc, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.sep(), dot, g,
                           1e-6 * M_pl_y);
            if (present(V_z))
                Doc_Printf(doc, "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN", l.sep(),
                           dot, dot, g, 0.001 * V_pl_z);
        } else {
            if (present(M_y))
                Doc_Printf(doc, "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.sep(), dot,
                           g, 1e-6 * M_pl_y);
            if (present(V_z))
                Doc_Printf(doc, "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                           l.sep(), dot, dot, g, 0.001 * V_pl_z);
            if (present(M_z))
                Doc_Printf(doc, "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", l.sep(), dot,
                           g, 1e-6 * M_pl_z);
            if (present(V_y))
                Doc_Printf(doc, "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN",
                           l.sep(), dot, dot, g, 0.001 * V_pl_y);
        }
        Doc_Printf(doc, "\n");
    }
    if (!verify) return 0;

    const bool moment = std::fabs(M_y) > 100 || std::fabs(M_z) > 100;
    const bool torsion = std::fabs(T_t) > 100;
    const bool shear = std::fabs(V_y) > 10 || std::fabs(V_z) > 10;
    const bool normal = std::fabs(N) > 10;
    auto finish = [&]() {
        if (U_res_out) *U_res_out = c.U_res;
        if (U_max_out) *U_max_out = Nachweis_Max_U(U_ct, c.U_res);
        return 0;
    };

    // 10. torsion
    const double tau_Rd = Matl_Shear_Design_Strength(f_y, gamma_M0);
    double tau_t = 0, W_t = 0;
    if (torsion) {
        if (tube) {
            const double r_m = (s->h - s->t_w) / 2;
            W_t = 2 * M_PI * s->t_w * r_m * r_m;
        } else if (rhs) {
            const double b = s->b_fo, hm = s->h - s->t_fo, bm = b - s->t_w;
            double A_m = hm * bm;
            if (s->rolled) {
                double r1 = 0, r3 = 0;
                Xsect_Get_Corner_Sizes(s, &r1, nullptr, &r3);
                const double r = (r1 + r3) / 2;
                A_m = bm * (hm - 2 * r) + (M_PI * r + 2 * (bm - 2 * r)) * r;
            }
            W_t = 2 * std::min(s->t_w, s->t_fo) * A_m;
        } else if (I_like) {
            W_t = s->I_T / std::max({s->t_fu, s->t_fo, s->t_w});
        } else {
            Xsect_Calc_Rect_Torsion(s->t_w, s->h, &W_t);
        }
        tau_t = W_t > 0.001 ? std::fabs(T_t) / W_t : 0;
        double U_T = tau_t / tau_Rd;
        if (std::fabs(tau_t - tau_Rd) < 0.01) tau_t = tau_Rd, U_T = 1;
        if (print) {
            Doc_Printf(doc, "%s╬_Torsion\n", p);
            if (tube) {
                Doc_Printf(doc, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²", p, tau_t);
                if (detail != 1) Doc_Printf(doc, ",  W╬\\t╬r = %.2lf cm·", 0.001 * W_t);
            } else {
                Doc_Printf(doc, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²", p, tau_t);
                Doc_Printf(doc, ",  min W╬\\t╬r = %.2lf cm·", 0.001 * W_t);
            }
            Doc_Printf(doc, "\n");
        }
        if (!moment && U_T > 0.001) c.check("Í╬\\t,Ed╬r/Í╬\\Rd╬r", U_T);
        if (c.stop) return finish();
    }

    // 11. shear resistance reduced for torsion
    std::string iVz = "pl,", iVy = "pl,";
    double V_Rd_z = V_pl_z, V_Rd_y = V_pl_y;
    if (torsion && shear) {
        if (print) Doc_Printf(doc, "%s╬_Querkraft und Torsion\n", p);
        const double ratio = tau_t / tau_Rd;
        if (std::fabs(V_z) > 10) {
            double f_T = 0, tau_z = tau_t;
            if (hollow)
                f_T = std::max(0.0, 1 - ratio);
            else if (flat)
                f_T = ratio > 1 ? 0 : std::sqrt(1 - ratio);
            else if (I_like) {
                tau_z = s->I_T > 0 ? std::fabs(T_t) * s->t_w / s->I_T : NAN;
                const double q = tau_z / (1.25 * tau_Rd);
                f_T = q > 1 ? 0 : std::sqrt(1 - q);
            }
            V_Rd_z = f_T * V_pl_z;
            iVz += "T,";
            if (print) {
                if (tube) {
                    Doc_Printf(doc, "%sAbminderung:  ", p);
                    if (detail != 1)
                        Doc_Printf(
                            doc,
                            "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²,  W╬\\t╬r = %.2lf cm·\n%s  ",
                            p, tau_t, 0.001 * W_t, p);
                    Doc_Printf(doc,
                               "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf  ê  V╬\\%sRd╬r = "
                               "V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n",
                               f_T, iVz.c_str(), dot, 0.001 * V_Rd_z);
                } else {
                    Doc_Printf(doc, "%sAbminderung V╬\\z╬r:  ", p);
                    if (detail != 1)
                        Doc_Printf(doc,
                                   "%sÍ╬\\t,z,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,z╬r = %.2lf N/mm²,  W╬\\t,z╬r = "
                                   "%.2lf cm·\n%s  ",
                                   p, tau_z, 0.001 * (tau_z > 0 ? std::fabs(T_t) / tau_z : 0), p);
                    if (rhs)
                        Doc_Printf(doc, "f╬\\T,z╬r = 1 - Í╬\\t,z,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", f_T);
                    else {
                        Doc_Printf(doc, "f╬\\T,z╬r = ");
                        if (f_T > 0.001)
                            Doc_Printf(doc, "(1 - Í╬\\t,z,Ed╬r/%s)╬/1/2╬r",
                                       I_like ? (std::string("(1.25") + dot + "Í╬\\Rd╬r)").c_str()
                                              : "Í╬\\Rd╬r");
                        Doc_Printf(doc, " = %.3lf", f_T);
                    }
                    Doc_Printf(doc, "  ê  V╬\\%sz,Rd╬r = V╬\\pl,z,Rd╬r%sf╬\\T,z╬r = %.2lf kN\n", iVz.c_str(),
                               dot, 0.001 * V_Rd_z);
                }
            }
        }
        if (std::fabs(V_y) > 10) {
            double f_T = 0, tau_y = tau_t;
            if (rhs)
                f_T = std::max(0.0, 1 - ratio);
            else if (flat)
                f_T = ratio > 1 ? 0 : std::sqrt(1 - ratio);
            else if (I_like) {
                tau_y = s->I_T > 0 ? std::fabs(T_t) * std::max(s->t_fo, s->t_fu) / s->I_T : NAN;
                const double q = tau_y / tau_Rd;
                f_T = q > 1 ? 0 : std::sqrt(1 - q);
            }
            V_Rd_y = f_T * V_pl_y;
            iVy += "T,";
            if (print) {
                Doc_Printf(doc, "%sAbminderung V╬\\y╬r:  ", p);
                if (detail != 1)
                    Doc_Printf(
                        doc,
                        "%sÍ╬\\t,y,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,y╬r = %.2lf N/mm²,  W╬\\t,y╬r = %.2lf cm·\n%s  ",
                        p, tau_y, 0.001 * (tau_y > 0 ? std::fabs(T_t) / tau_y : 0), p);
                if (rhs)
                    Doc_Printf(doc, "f╬\\T,y╬r = 1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", f_T);
                else {
                    Doc_Printf(doc, "f╬\\T,y╬r = ");
                    if (f_T > 0.001) Doc_Printf(doc, "(1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r");
                    Doc_Printf(doc, " = %.3lf", f_T);
                }
                Doc_Printf(doc, "  ê  V╬\\%sy,Rd╬r = V╬\\pl,y,Rd╬r%sf╬\\T,y╬r = %.2lf kN\n", iVy.c_str(), dot,
                           0.001 * V_Rd_y);
            }
        }
    }

    // 12. shear and the reduction factors of the yield strength
    double rho_y = 0, rho_z = 0;
    if (shear) {
        if (print) Doc_Printf(doc, "%s╬_Querkraft\n", p);
        if (!moment) {
            if (std::fabs(V_z) > 10)
                c.check(tube ? "V╬\\Ed╬r/V╬\\" + iVz + "Rd╬r" : "|V╬\\z,Ed╬r|/V╬\\" + iVz + "z,Rd╬r",
                        V_Rd_z > 0.001 ? std::fabs(V_z) / V_Rd_z : 1000);
            if (c.stop) return finish();
            if (std::fabs(V_y) > 10)
                c.check("|V╬\\y,Ed╬r|/V╬\\" + iVy + "y,Rd╬r",
                        V_Rd_y > 0.001 ? std::fabs(V_y) / V_Rd_y : 1000);
            if (c.stop || !normal) return finish();
        }
        if (moment || normal) {
            if (print) Doc_Printf(doc, tube ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n", p);
            auto rho_of = [&](double V, double V_Rd, const std::string &idx, const char *axis,
                              const char *part) {
                const double half = 0.5 * V_Rd;
                double raw = 0;
                if (half < 0.001)
                    raw = 1;
                else if (std::fabs(V) > half + 0.001)
                    raw = sqr(std::fabs(V) / half - 1);
                const double rho = std::min(raw, 1.0);
                if (print) {
                    if (tube)
                        Doc_Printf(doc, "%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN", 0.5, dot,
                                   idx.c_str(), 0.001 * half,
                                   Doc_Get_Relation_Symbol_Le((float)half, (float)std::fabs(V)),
                                   0.001 * std::fabs(V));
                    else
                        Doc_Printf(doc, "%s%s%.1lf%sV╬\\%s%s,Rd╬r = %.2lf kN  %s  |V╬\\%s,Ed╬r| = %.2lf kN",
                                   p, part, 0.5, dot, idx.c_str(), axis, 0.001 * half,
                                   Doc_Get_Relation_Symbol_Le((float)half, (float)std::fabs(V)), axis,
                                   0.001 * std::fabs(V));
                    const std::string r = tube ? "╦" : std::string("╦╬\\") + axis + "╬r";
                    if (raw > 0.001) {
                        if (tube)
                            Doc_Printf(doc, ":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf", 0.5, dot,
                                       idx.c_str(), raw);
                        else
                            Doc_Printf(doc, ":  %s = (|V╬\\%s,Ed╬r|/(%.1lf%sV╬\\%s%s,Rd╬r) - 1)² = %.3lf",
                                       r.c_str(), axis, 0.5, dot, idx.c_str(), axis, raw);
                    } else {
                        Doc_Printf(doc, ":  %s = %.0lf  (keine Abminderung)", r.c_str(), 0.0);
                    }
                    if (raw > 1.001) Doc_Printf(doc, " > 1  ê  %s = 1", r.c_str());
                    Doc_Printf(doc, "\n");
                }
                return rho;
            };
            if (std::fabs(V_z) > 10) rho_z = rho_of(V_z, V_Rd_z, iVz, "z", I_like ? "Steg:  " : "z-Ri:  ");
            if (std::fabs(V_y) > 10)
                rho_y = rho_of(V_y, V_Rd_y, iVy, "y", I_like ? "Flansche:  " : "y-Ri:  ");
            if (tube) rho_y = rho_z;
        }
    } else if (torsion && (moment || normal)) {
        const double q = tau_t / tau_Rd;
        double rho = 1 - std::sqrt(std::max(0.0, 1 - q * q));
        // Torsion beyond τ_Rd leaves no strength: ρ = 1 instead of the root of
        // a negative number.
        if (!(q <= 1)) rho = 1;
        rho_y = rho_z = rho;
        if (print) {
            Doc_Printf(
                doc,
                tube ? "%sAbminderungsfaktor:  ╦ = " : "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = ", p);
            if (rho <= 0.001)
                Doc_Printf(doc, "%.0lf  (keine Abminderung)", 0.0);
            else
                Doc_Printf(doc, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", rho);
            Doc_Printf(doc, "\n");
        }
    }
    const bool reduced = rho_y > 0.001 || rho_z > 0.001;

    // 13. normal force
    std::string iN = "pl,";
    double N_Rd = N_pl, A_red = s->A;
    double A_f = 0, A_w = 0;
    if (I_like) {
        A_f = s->b_fo * s->t_fo + s->b_fu * s->t_fu;
        A_w = s->A - A_f;
    } else if (flat) {
        if (s->h >= 5 * s->t_w)
            A_w = s->A;
        else if (5 * s->h <= s->t_w)
            A_f = s->A;
        else {
            A_w = s->A * s->h / (5 * s->t_w);
            A_f = s->A - A_w;
        }
    } else {
        A_w = s->A_vz;
        A_f = s->A - s->A_vz;
    }
    if (normal || reduced) {
        if (reduced) {
            iN += "V,";
            if (tube) {
                N_Rd = (1 - rho_z) * s->A * fyd;
                A_red = (1 - rho_z) * s->A;
            } else {
                A_red = s->A - rho_z * A_w - rho_y * A_f;
                N_Rd = A_red * fyd;
            }
        }
        if (normal && print) {
            Doc_Printf(doc, reduced ? "%s╬_Normalkraft und Querkraft%s\n" : "%s╬_Normalkraft%s\n", p,
                       reduced && torsion ? "/Torsion" : "");
            if (reduced && tube)
                Doc_Printf(doc, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n", p,
                           iN.c_str(), "", dot, dot, 0.001 * N_Rd);
            else if (reduced) {
                if (detail >= 2 && rho_z > 0.001)
                    Doc_Printf(doc, "%s%súA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²\n", p,
                               I_like ? "Steg:  " : "z-Ri:  ", dot, 0.01 * rho_z * A_w, 0.01 * A_w);
                if (detail >= 2 && rho_y > 0.001)
                    Doc_Printf(doc, "%s%súA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²\n", p,
                               I_like ? "Flansche:  " : "y-Ri:  ", dot, 0.01 * rho_y * A_f, 0.01 * A_f);
                Doc_Printf(doc, "%s  ê  N╬\\%sRd╬r = A╬\\red╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", p, iN.c_str(),
                           dot, 0.001 * N_Rd);
                if (detail != 1) {
                    Doc_Printf(doc, ",  A╬\\red╬r = A%s%s = %.2lf cm²\n",
                               rho_z * A_w > 0.001 ? " - úA╬\\w╬r" : "",
                               rho_y * A_f > 0.001 ? " - úA╬\\f╬r" : "", 0.01 * A_red);
                } else {
                    Doc_Printf(doc, "\n");
                }
            }
        }
        if (reduced && N_Rd < 0.001) {
            c.U_res = -1;
            return finish();
        }
        if (normal && !moment) {
            c.check("|N╬\\Ed╬r|/N╬\\" + iN + "Rd╬r", N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000);
            if (c.stop) return finish();
        }
    }
    if (!moment) return finish();

    // 14. bending with shear
    std::string iMy = "pl,", iMz = "pl,";
    double M_Rd_y = M_pl_y, M_Rd_z = M_pl_z;
    if (reduced) {
        if (print) Doc_Printf(doc, "%s╬_Biegung und Querkraft%s\n", p, torsion ? "/Torsion" : "");
        if (tube) {
            iMy += "V,";
            M_Rd_y = (1 - rho_z) * M_pl_y;
            if (print)
                Doc_Printf(doc, "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", p,
                           iMy.c_str(), dot, dot, 1e-6 * M_Rd_y);
        } else {
            if (rho_z > 0.001 && present(M_y)) {
                iMy += "V,";
                double W_V;
                if (flat) {
                    W_V = (1 - rho_z) * s->W_pl_y;
                    if (print)
                        Doc_Printf(doc, "%sz-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n", p, dot,
                                   0.001 * W_V);
                } else {
                    const double W_f = s->b_fu * s->t_fu * (s->h - s->z_s - s->t_fu / 2) +
                                       s->b_fo * s->t_fo * (s->z_s - s->t_fo / 2);
                    const double W_w = s->W_pl_y - W_f;
                    W_V = s->W_pl_y - rho_z * W_w;
                    if (print)
                        Doc_Printf(
                            doc,
                            "%s%sW╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = "
                            "W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = "
                            "2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = "
                            "%.2lf cm·\n",
                            p, I_like ? "Steg:  " : "z-Ri:  ", dot, 0.001 * W_V, 0.001 * W_w, dot, dot, dot,
                            0.001 * W_f);
                }
                M_Rd_y = W_V * fyd;
                if (print)
                    Doc_Printf(doc, "%s  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", p,
                               iMy.c_str(), dot, 1e-6 * M_Rd_y);
            }
            if (rho_y > 0.001 && present(M_z)) {
                iMz += "V,";
                double W_V;
                if (flat) {
                    W_V = (1 - rho_y) * s->W_pl_z;
                    if (print)
                        Doc_Printf(doc, "%sy-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n", p, dot,
                                   0.001 * W_V);
                } else {
                    const double W_f = (s->t_fu * sqr(s->b_fu) + s->t_fo * sqr(s->b_fo)) / 4;
                    W_V = s->W_pl_z - rho_y * W_f;
                    if (print)
                        Doc_Printf(
                            doc,
                            "%s%sW╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = "
                            "2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n",
                            p, I_like ? "Flansche:  " : "y-Ri:  ", dot, 0.001 * W_V, dot, dot, dot,
                            0.001 * W_f);
                }
                M_Rd_z = W_V * fyd;
                if (print)
                    Doc_Printf(doc, "%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", p,
                               iMz.c_str(), dot, 1e-6 * M_Rd_z);
            }
        }
    }

    // 15. bending with normal force
    const double n = normal ? (N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000) : 0;
    if (normal) {
        if (print) Doc_Printf(doc, "%s╬_Biegung und Normalkraft\n", p);
        auto clamp01 = [](double x) { return std::min(1.0, std::max(0.0, x)); };
        const std::string iA = reduced ? "red" : "";
        for (int axis = 0; axis < 2; ++axis) {
            const double M = axis == 0 ? M_y : M_z;
            if (!present(M)) continue;
            double &M_Rd = axis == 0 ? M_Rd_y : M_Rd_z;
            std::string &idx = axis == 0 ? iMy : iMz;
            const char *ax = axis == 0 ? "y" : "z";
            const bool full = print && detail != 1;
            if (print) Doc_Printf(doc, "%sAbminderung M╬\\%s╬r:  ", p, ax);
            // "f = ... = value  <sign>  1", the cap at 1 and the n text
            auto f_line = [&](const char *formula, double raw) {
                if (!full) return;
                Doc_Printf(doc, "f╬\\N,%s╬r = %s = %.3lf  %s  1", ax, formula, std::min(raw, 1.0),
                           Doc_Get_Relation_Symbol_Le((float)raw, 1.0f));
                if (raw > 1.001) Doc_Printf(doc, " ê f╬\\N,%s╬r = 1", ax);
                Doc_Printf(doc, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf", iN.c_str(), n);
            };
            // "a = (A-A_f)/A ≤ 0.5" and the area line of the part taken off
            auto a_lines = [&](double a, bool flanges, double part_area, double rho) {
                if (!full) return;
                Doc_Printf(doc, ",  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n", iA.c_str(),
                           flanges ? "f" : "w", iA.c_str(), a);
                if (flanges)
                    Doc_Printf(doc, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r", p, dot, dot);
                else
                    Doc_Printf(doc, "%s  A╬\\w╬r = 2%sh╬\\w╬r%st╬\\w╬r", p, dot, dot);
                if (rho > 0.001) Doc_Printf(doc, "%s(1-╦╬\\%s╬r)", dot, flanges ? "y" : "z");
                Doc_Printf(doc, " = %.2lf cm²,  A╬\\%s╬r = %.2lf cm²", 0.01 * part_area, iA.c_str(),
                           0.01 * A_red);
            };
            double f_N = 1;
            const char *lead = "  ê  ";
            if (flat) {
                f_N = n * n > 1 ? 0 : 1 - n * n;
                f_line("1-n²", f_N);
            } else if (tube) {
                const double q = std::pow(n, 1.7);
                f_N = q > 1 ? 0 : 1 - q;
                f_line("1-n╬/1.7╬r", f_N);
                if (full) Doc_Printf(doc, "\n");
            } else if (rhs) {
                const bool flanges = axis == 0;
                const double part = flanges ? (1 - rho_y) * (s->b_fo * s->t_fo + s->b_fu * s->t_fu)
                                            : (1 - rho_z) * 2 * h_w * s->t_w;
                const double a = A_red > 0 ? std::min(0.5, (A_red - part) / A_red) : 0;
                const double raw = (1 - n) / (1 - 0.5 * a);
                f_N = clamp01(raw);
                if (full) {
                    const std::string formula = std::string("(1-n)/(1-0.5") + dot + "a)";
                    f_line(formula.c_str(), raw);
                }
                a_lines(a, flanges, part, flanges ? rho_y : rho_z);
            } else {
                const double A_w_red = h_w * s->t_w * (1 - rho_z);
                const double A_f_red = (1 - rho_y) * (s->b_fo * s->t_fo + s->b_fu * s->t_fu);
                const double a = A_red > 0 ? std::min(0.5, (A_red - A_f_red) / A_red) : 0;
                const double N_lim = axis == 0 ? std::min(0.25 * N_Rd, 0.5 * A_w_red * fyd) : A_w_red * fyd;
                const bool full_moment = std::fabs(N) <= N_lim + 0.001 || (axis == 1 && n <= a + 0.001);
                double raw = 1;
                if (!full_moment) {
                    raw = axis == 0 ? (1 - n) / (1 - 0.5 * a) : 1 - sqr((n - a) / (1 - a));
                    f_N = axis == 0 ? clamp01(raw) : std::max(0.0, raw);
                }
                if (full && detail >= 2) {
                    if (axis == 0)
                        Doc_Printf(
                            doc,
                            "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN",
                            dot, iN.c_str(), dot, dot, 0.001 * N_lim);
                    else
                        Doc_Printf(doc, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", dot,
                                   0.001 * N_lim);
                    Doc_Printf(doc, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r", dot);
                    if (rho_z > 0.001) Doc_Printf(doc, "%s(1-╦╬\\z╬r)", dot);
                    Doc_Printf(doc, " = %.2lf cm²\n", 0.01 * A_w_red);
                    if (full_moment) {
                        Doc_Printf(doc,
                                   axis == 0 ? "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1"
                                             : "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1",
                                   p);
                    } else if (axis == 0) {
                        Doc_Printf(doc,
                                   "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1",
                                   p, dot, f_N, Doc_Get_Relation_Symbol_Le((float)raw, 1.0f));
                        Doc_Printf(doc, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf", iN.c_str(), n);
                        a_lines(a, true, A_f_red, rho_y);
                    } else {
                        Doc_Printf(doc,
                                   "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = "
                                   "%.3lf  %s  1\n",
                                   p, f_N, Doc_Get_Relation_Symbol_Le((float)raw, 1.0f));
                        Doc_Printf(doc, "%s", p);
                    }
                }
            }
            M_Rd *= f_N;
            idx += "N,";
            if (print) {
                if (full) Doc_Printf(doc, "%s", lead);
                Doc_Printf(doc, "M╬\\%s%s,Rd╬r = M╬\\pl,%s,Rd╬r%sf╬\\N,%s╬r = %.2lf kNm", idx.c_str(), ax, ax,
                           dot, ax, 1e-6 * M_Rd);
                if (!full) Doc_Printf(doc, ",  f╬\\N,%s╬r = %.3lf", ax, f_N);
                Doc_Printf(doc, "\n");
            }
        }
    }

    // 16. bending
    if (print) Doc_Printf(doc, "%s╬_Biegung\n", p);
    auto term = [](double M, double M_Rd, double e) {
        return M_Rd <= 0.001 ? 1000.0 : std::pow(std::fabs(M) / M_Rd, e);
    };
    if (present(M_y) && present(M_z)) {
        double alpha = 1, beta = 1;
        if (rhs)
            alpha = beta = std::min(6.0, std::max(1.0, 1.66 / (1 - 1.13 * n * n)));
        else if (tube)
            alpha = beta = 2;
        else if (I_like)
            alpha = 2, beta = std::max(1.0, 5 * n);
        // 1.66/(1 − 1.13 n²) with a negative denominator lies below 1: α = β = 1
        if (rhs && !(1 - 1.13 * n * n > 0)) alpha = beta = 1;
        const double u_y = term(M_y, M_Rd_y, alpha), u_z = term(M_z, M_Rd_z, beta);
        const double U_M = std::max(0.0, u_y + u_z);
        std::string ratio =
            flat ? "|M╬\\y,Ed╬r|/M╬\\" + iMy + "y,Rd╬r + |M╬\\z,Ed╬r|/M╬\\" + iMz + "z,Rd╬r"
                 : "(|M╬\\y,Ed╬r|/M╬\\" + iMy + "y,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\" + iMz + "z,Rd╬r)╬/╗╬r";
        if (detail >= 1) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " = %.3lf + %.3lf", u_y, u_z);
            ratio += buf;
        }
        c.check(ratio, U_M);
        if (print && !flat) {
            Doc_Printf(doc, "%s  mit ║ = %.2lf,  ╗ = %.2lf", p, alpha, beta);
            if (I_like) Doc_Printf(doc, " = 5%sn ‗ 1", dot);
            Doc_Printf(doc, "\n");
        }
    } else if (present(M_y)) {
        c.check("|M╬\\y,Ed╬r|/M╬\\" + iMy + "y,Rd╬r", term(M_y, M_Rd_y, 1));
    } else {
        c.check("|M╬\\z,Ed╬r|/M╬\\" + iMz + "z,Rd╬r", term(M_z, M_Rd_z, 1));
    }
    return finish();
}
