// Rotational stiffness of one side of a moment joint (EN 1993-1-8 6.3.1):
// S_j,ini = E z² / sum(1/k_i), the stiffness ratio mu above 2/3 M_j,Rd, S_j
// and the rotation phi_j,Ed, with the check that the beam's axial force
// stays within 5 % of its plastic resistance (6.3.1(1)).
#include <cmath>
#include <string>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"

namespace {

constexpr double INF = JOINT_STIFF_INFINITE;
constexpr double DEG = 0.017453292519943295;
// A load table of this kind carries no axial force (and no web-panel term).
constexpr int LOADS_WITHOUT_AXIAL_FORCE = 3;

// Sum of the reciprocal coefficients; false when a coefficient that counts
// is unusable.
struct Sum {
    double value = 0.0;
    bool ok = true;
    void add(double k, double factor = 1.0)
    {
        if (!(k > 0.001)) {
            ok = false;
            return;
        }
        if (k < INF) value += factor / k;
    }
};

const char *K1_Part(bool k1) { return k1 ? "1/k╬\\1╬r + 1/k╬\\2╬r" : "1/k╬\\2╬r"; }

} // namespace

int Joint_Calc_Rotational_Stiffness(const Joint_Rec *joint, int side, Joint_Result_Rec *result, double unused,
                                    FILE *stream, int level)
{
    (void)unused;
    if (!joint || !result || side < 0 || side > 1) return 0;
    const Joint_Geom_Rec &G = joint->geom;
    const Joint_Side_Rec &S = G.side[side];
    Joint_Result_Side_Rec &B = result->sides[side];
    const char *P = doc_message_prefix;
    const char *X = doc_multiply_sign;
    if (B.load_kind != 0) {
        if (stream)
            Doc_Printf(
                stream,
                "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt %s\n", P,
                Doc_Get_Mark_Violet());
        return 0;
    }
    if (S.separation_layer) {
        if (stream)
            Doc_Printf(stream,
                       "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht "
                       "ermittelt "
                       "%s\n",
                       P, Doc_Get_Mark_Violet());
        return 0;
    }
    const Xsect_Rec &x = Joint_Model_Section(G, S, B);
    const double alpha = (B.model ? B.model->side.incl_deg : S.incl_deg) * DEG;

    // Lever arm and the centre of compression.
    double z = 0.0, e_c = 0.0;
    if (S.conn_type == JOINT_CONN_WELDED || S.conn_type == JOINT_CONN_CLEATS ||
        S.conn_type == JOINT_CONN_END_PLATE) {
        z = Joint_Calc_Lever_Arm(&G, side, &B, nullptr, &e_c, nullptr, 0);
        if (S.conn_type == JOINT_CONN_END_PLATE) e_c -= S.end_plate.t * std::tan(alpha);
    }
    const bool no_axial = joint->loads.type == LOADS_WITHOUT_AXIAL_FORCE;
    const double N = B.n_d, M = B.m_d, V = B.v_d;
    double M_j_Ed = std::fabs(M - e_c * N);
    if (M_j_Ed < 1e5) M_j_Ed = 0.0;
    const double N_b_Ed = no_axial ? 0.0 : std::fabs(N * std::cos(alpha) + V * std::sin(alpha));
    const double M_j_Rd = B.m_j_rd;
    const bool k1_counts = !no_axial && std::fabs(M - B.m_d2) > 0.001;

    if (stream && level >= 1) Doc_Printf(stream, "%s╬HSteifigkeitskoeffizienten\n", P);
    const auto k = [&](int comp) {
        return Joint_Calc_Stiffness_Coefficient(&G, side, 0, comp, &B, stream, level);
    };
    Sum sum;
    if (k1_counts) sum.add(k(1));
    const bool lines = stream && level >= 2;
    const char *head = "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = ";
    const int n = Joint_Tension_Row_Count(G, B);
    if (S.conn_type == JOINT_CONN_WELDED) {
        sum.add(k(2));
        sum.add(k(3));
        if (lines && sum.ok)
            Doc_Printf(stream, (std::string(head) + "%s + 1/k╬\\3╬r = %.3lf\n").c_str(), P,
                       K1_Part(k1_counts), sum.value);
    } else if (S.conn_type == JOINT_CONN_CLEATS) {
        for (int c : {2, 3, 4, 6, 10}) sum.add(k(c));
        sum.add(k(11), 2.0);
        sum.add(k(12), 4.0);
        if (lines && sum.ok)
            Doc_Printf(stream,
                       (std::string(head) +
                        "%s + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + 1/k╬\\10╬r + 2%s1/k╬\\11╬r + "
                        "4%s1/k╬\\12╬r = %.3lf\n")
                           .c_str(),
                       P, K1_Part(k1_counts), X, X, sum.value);
    } else if (S.conn_type == JOINT_CONN_END_PLATE && G.state != JOINT_BEAM_SPLICE) {
        sum.add(k(2));
        if (n == 1) {
            for (int c : {3, 4, 5, 10}) sum.add(k(c));
            if (lines && sum.ok)
                Doc_Printf(
                    stream,
                    (std::string(head) + "%s + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf\n")
                        .c_str(),
                    P, K1_Part(k1_counts), sum.value);
        } else {
            sum.add(Joint_Calc_Equivalent_Stiffness(&G, side, &B, stream, level));
            if (lines && sum.ok)
                Doc_Printf(stream, (std::string(head) + "%s + 1/k╬\\eq╬r = %.3lf\n").c_str(), P,
                           K1_Part(k1_counts), sum.value);
        }
    } else if (S.conn_type == JOINT_CONN_END_PLATE) {
        // Beam splice: the end plates and bolts of the row(s) alone.
        sum = Sum{};
        if (n == 1) {
            Joint_Row_Stiffness R = Joint_Eval_Row_Stiffness(G, side, B, 0, stream, level);
            if (R.k_eff < 0) sum.ok = false;
            if (R.k15_counts) R.sum -= 1.0 / R.k15;
            sum.value = R.sum;
            if (lines && sum.ok) {
                if (R.form == JOINT_ROW_FORM_SPLICE_FOUR_SIMPLE)
                    Doc_Printf(stream,
                               "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + "
                               "1/(2%sk╬\\10╬r) = %.3lf\n",
                               P, X, sum.value);
                else if (R.form == JOINT_ROW_FORM_SPLICE_TWO_PART)
                    Doc_Printf(stream,
                               "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1 / "
                               "(1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + "
                               "1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) = %.3lf\n",
                               P, sum.value);
                else {
                    Doc_Printf(stream, "%sSumme der Steifigkeitskoeffizienten ", P);
                    Doc_Printf(stream, "▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r");
                    Doc_Printf(stream, " = %.3lf\n", sum.value);
                }
            }
        } else {
            const double k_eq = Joint_Calc_Equivalent_Stiffness(&G, side, &B, stream, level);
            if (!(k_eq > 0.001 && k_eq < INF))
                sum.ok = false;
            else
                sum.value = 1.0 / k_eq;
            if (lines && sum.ok)
                Doc_Printf(stream,
                           "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\eq╬r = %.3lf\n", P,
                           sum.value);
        }
    }
    if (!sum.ok || !std::isfinite(sum.value) || std::fabs(sum.value - INF) < 1.0) {
        Doc_Print_Calc_Error(stream, "der Steifigkeitskoeffizienten");
        return 1;
    }

    if (stream && level >= 1) Doc_Printf(stream, "%s╬HRotationssteifigkeit\n", P);
    double S_ini, S_j, phi = 0.0;
    if (sum.value < 0.001) {
        if (stream) {
            Doc_Printf(stream, "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý", P, X, X);
            Doc_Printf(stream, ",  ▓(1/k╬\\i╬r) = 0");
            Doc_Printf(stream, "\n");
        }
        S_ini = S_j = INF;
    } else {
        if (S.conn_type == JOINT_CONN_END_PLATE)
            z = Joint_Calc_Equivalent_Lever_Arm(&G, side, &B, nullptr, 0);
        if (!(z > 0.001)) {
            Doc_Print_Calc_Error(stream, "der Rotationssteifigkeit");
            return 1;
        }
        const double E = x.matl.E;
        S_ini = E * z * z / sum.value;
        if (stream) {
            Doc_Printf(stream,
                       "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad",
                       P, X, S_ini * 1e-6);
            if (level >= 1) {
                if (S.conn_type == JOINT_CONN_END_PLATE && B.row_count > 1)
                    Doc_Printf(stream, ",  z = z╬\\eq╬r = %.1lf mm", z);
                else
                    Doc_Printf(stream, ",  z = %.1lf mm", z);
            }
            if (level <= 1) Doc_Printf(stream, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r", sum.value);
            Doc_Printf(stream, "\n");
        }
        if (M_j_Rd < 0.001) {
            S_j = 0.0;
            if (stream)
                Doc_Printf(stream,
                           "%sM╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n",
                           P, Doc_Get_Mark_Violet());
        } else {
            if (stream && !no_axial) {
                if (level >= 2)
                    Doc_Printf(
                        stream,
                        "%sBiegemomente im Anschluss ╬Sbzgl. des Druckpunkts╬r: M╬\\j,Ed╬r = %.2lf kNm,  "
                        "M╬\\j,Rd╬r = %.2lf kNm\n",
                        P, M_j_Ed * 1e-6, M_j_Rd * 1e-6);
                if (N_b_Ed > 0.1) {
                    if (level >= 2) {
                        Doc_Printf(stream, "%s", P);
                        Doc_Printf(stream, "Normalkraft im Träger: N╬\\b,Ed╬r");
                        if (std::fabs(alpha) <= 0.001 * DEG)
                            Doc_Printf(stream, " = N╬\\d╬r");
                        else
                            Doc_Printf(stream, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", X, X);
                        Doc_Printf(stream, " = %.2lf kN\n", N_b_Ed * 0.001);
                        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
                    }
                    const double N_pl = x.A * x.matl.f_y / joint->gamma.gamma_M0;
                    const double limit = 0.05 * N_pl;
                    Doc_Printf(
                        stream, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN", P,
                        N_b_Ed * 0.001,
                        Doc_Get_Relation_Symbol_Le(static_cast<float>(N_b_Ed), static_cast<float>(limit)), X,
                        limit * 0.001);
                    if (N_b_Ed <= limit + 0.001)
                        Doc_Printf(stream, "  %s", Doc_Get_Verdict_Ok());
                    else
                        Doc_Printf(stream, "  ê  Rotationssteifigkeit ggf. ungenau %s",
                                   Doc_Get_Mark_Violet());
                    Doc_Printf(stream, "\n");
                    if (level >= 2) {
                        Doc_Printf(stream, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n",
                                   P, X, N_pl * 0.001);
                        Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
                    }
                }
            }
            double mu = 1.0;
            if (M_j_Ed >= 1e5) {
                if (M_j_Ed <= 2.0 / 3.0 * M_j_Rd + 0.001) {
                    if (stream)
                        Doc_Printf(
                            stream,
                            "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = %.0lf\n", P,
                            M_j_Ed * 1e-6, 2.0 / 3.0 * M_j_Rd * 1e-6, mu);
                } else {
                    const double psi = S.conn_type == JOINT_CONN_CLEATS ? 3.1 : 2.7;
                    mu = std::pow(1.5 * M_j_Ed / M_j_Rd, psi);
                    if (stream)
                        Doc_Printf(stream,
                                   "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = "
                                   "((1.5%sM╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n",
                                   P, M_j_Ed * 1e-6, 2.0 / 3.0 * M_j_Rd * 1e-6, X, mu, psi);
                }
            }
            // Without a moment the joint stays in its initial range: S_j = S_j,ini.
            S_j = S_ini / mu;
            if (S_j > 0.001) phi = M_j_Ed / S_j;
            if (stream && M_j_Ed >= 1e5) {
                Doc_Printf(stream, "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad", P,
                           S_j * 1e-6);
                Doc_Printf(stream, "\n");
                if (phi > 1e-8)
                    Doc_Printf(stream, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n", P,
                               phi * 57.29577951308232);
            }
        }
    }
    if (S_j < -0.001) {
        Doc_Print_Calc_Error(stream, "der Rotationssteifigkeit");
        return 1;
    }
    B.s_j_ini = S_ini;
    B.s_j = S_j;
    B.phi_j = phi;
    return 0;
}
