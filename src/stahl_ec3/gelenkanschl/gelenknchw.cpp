// Force transformation and connection check of one load case.
#include "stahl_ec3/gelenkanschl/gelenknchw.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "mtools/moliwrt.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/gelenkanschl/gelenkkap.h"
#include "stahl_ec3/gelenkanschl/gelenkrot.h"

namespace {

const char *Side_Word(int s) { return s == HINGE_LEFT ? "links" : "rechts"; }

// The side heading "Anschluss links:" / "rechts:" when both sides are present.
void Print_Side_Heading(FILE *out, int detail, int s)
{
    Doc_Printf(out, "%s", doc_message_prefix);
    if (detail > 1) {
        Doc_Printf(out, "╬H╬_Anschluss %s:\n", Side_Word(s));
        Doc_Add_Space(0.3);
    } else {
        Doc_Printf(out, "╬_Anschluss %s:\n", Side_Word(s));
    }
}

// U_a takes u when u fails (the kit's failure markers, or no number), or
// when it is larger and U_a has not failed.
void Raise_Conn(double &u_a, double u) { u_a = Nachweis_Max_Case(u_a, u); }

// Compares the three forces in N and the two moments in Nmm with the same limit of 0.001.
// Hinge_Check_Connection skips a side for which this is false, so the side's utilisations in the
// entry stay as the resistance step left them.
bool Side_Loaded(const Hinge_Result_Tab *e, int s)
{
    for (double v : {e->n_ed[s], e->m_ed[s], e->vz_ed[s], e->mz_ed[s], e->vy_ed[s]})
        if (std::fabs(v) > 0.001) return true;
    return false;
}

// One line "<E> = .. kN: ╬t<E> / min <R> = U  ≤  1  ok" of the connection check. The
// diagnostics name the governing resistance of the side as the report heads it, with its number
// ("Anschlussblech mit Biegung (N_Rd,5): ..."), where the side named it.
double Check_Line(FILE *out, int detail, double e, double r, const char *sym, const char *governing,
                  int index, const char *why = nullptr)
{
    // The symbol texts are held in local strings because the check record and the printing below
    // take plain character pointers into them, which must stay valid until the return.
    const std::string e_text = std::string(sym) + "╬\\Ed╬r", r_text = std::string(sym) + "╬\\Rd╬r";
    const char *e_name = e_text.c_str(), *r_name = r_text.c_str();
    // The name of the governing resistance is put together only while diagnostics are being
    // gathered and the side has set both a name and an index above 0; otherwise the scope gets
    // null. `part` is declared before the scope object and therefore outlives it.
    const bool names = index > 0 && governing[0] && Diag_Active();
    const std::string part =
        names ? std::string(governing) + " (" + sym + "╬\\Rd," + std::to_string(index) + "╬r)"
              : std::string();
    const Diag_Part_Scope named(names ? part.c_str() : nullptr);
    // Written as a negation so that a resistance that is no number lands here as well as zero and
    // negative ones; r <= 0.001 would let NaN through to the division below.
    if (!(r > 0.001)) {
        // No resistance: the line and the diagnostics name it (and `why`, where the side knows
        // it) instead of a utilisation that is no number.
        if (Diag_Active()) {
            std::string text = names ? part + ": " : std::string();
            text += why ? std::string(why) : "min " + r_text + " nicht ermittelbar";
            Diag_Add_Text(DIAG_CALC_ERROR, text.c_str());
        }
        if (out) {
            Doc_Printf(out, "%s", doc_message_prefix);
            if (detail > 0) Doc_Printf(out, "%s = %.1lf kN: ╬t", e_name, Unit_N_To_kN(std::fabs(e)));
            Doc_Printf(out, "min %s nicht ermittelbar  %s\n", r_name, Nachweis_Verdict(out, false));
        }
        // Negative failure marker instead of a utilisation: Raise_Conn takes it over whatever the
        // target held, so a side without a resistance cannot end up with a passing U.
        return -1.0;
    }
    if (out) {
        Doc_Printf(out, "%s", doc_message_prefix);
        if (detail > 0) Doc_Printf(out, "%s = %.1lf kN: ╬t", e_name, Unit_N_To_kN(std::fabs(e)));
        Doc_Printf(out, "%s / min %s = ", e_name, r_name);
    }
    // The sign of the force is dropped, so tension and compression are set against the same
    // resistance: e = -50000 N and r = 80000 N give U = 0.625. The call is also made without a
    // document, since the caller needs the returned U.
    return Nachweis_Print_U_Check(out, {nullptr, e_name, "%.1lf kN", 0.001, r_name, "%.2lf kN", 0.001, "U"},
                                  std::fabs(e), r, std::fabs(e) / r);
}

} // namespace

// Fills the entry's design forces of both sides, in N and Nmm, from the load table's record for
// this case. Hinge_Check_Connection reads them from the entry, so this has to run first. Returns 1
// when the ECCS method meets compression on either side, otherwise 0; the forces are in the entry
// in both cases.
int Hinge_Transform_Forces(Hinge_Result_Tab *entry, int load_case, FILE *out, int detail)
{
    Hinge_Rec &h = hinge_work_rec;
    Hinge_Geom_Rec &g = h.geom;
    const int biax = h.shear_y;
    // Affects the report alone; forces, flags and return value come out the same with or without
    // it.
    const bool print = h.output_options.design_forces && h.standard != 1 && out && detail > 0;
    if (print) {
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 3.0);
        Oli_Printf_Heading(out, report_heading_level, "Bemessungsgrößen");
        Doc_Add_Space(0.3);
        Doc_Set_Tab_Step(2, biax ? 2.0 : 1.5);
    }

    // Indexed by side, 0 right and 1 left. The zeros are what the entry receives for an absent
    // side, or for both sides when the load case index lies outside the table.
    double N[2] = {0, 0}, Vz[2] = {0, 0}, Vy[2] = {0, 0}, My[2] = {0, 0}, Mz[2] = {0, 0}, ex[2] = {0, 0};
    const Hinge_Load_Tab &t = h.loads;
    const Hinge_Load_Rec *c = nullptr;
    if (load_case >= 0 && load_case < t.count) {
        if (t.kind == 0 && t.entries_0) c = &t.entries_0[load_case];
        if (t.kind == 1 && t.entries_1) c = &t.entries_1[load_case];
    }
    const bool present[2] = {g.side[HINGE_RIGHT].present != 0, g.side[HINGE_LEFT].present != 0};
    // Loads of kind 0 are taken over as they are: no eccentricity is applied, so both moments stay
    // zero.
    if (c && t.kind == 0) {
        if (present[0]) N[0] = c->n_1, Vz[0] = c->v_1z, Vy[0] = c->v_1y;
        if (present[1]) N[1] = c->n_2, Vz[1] = c->v_2z, Vy[1] = c->v_2y;
    } else if (c && t.kind == 1) {
        // The loads act in the axis of the secondary beam; moved to the hinge
        // they take the moment of the eccentricity at the support.
        for (int s = 0; s < 2; ++s) ex[s] = -g.side[s].lever_ht;
        // ex is the negative lever arm, so a positive shear gives a negative moment here: Vz =
        // 40000 N with a lever of 60 mm gives My = 40000 * -60 = -2400000 Nmm, that is -2.4 kNm.
        if (present[0]) {
            N[0] = c->n_1, Vz[0] = c->v_1z, Vy[0] = c->v_1y;
            My[0] = Vz[0] * ex[0], Mz[0] = Vy[0] * ex[0];
        }
        if (present[1]) {
            // The vertical shear of the left side changes its sign on the way in, while N and Vy
            // keep theirs. A v_2z of 40000 N with a 60 mm lever becomes Vz = -40000 N and My =
            // +2.4 kNm. The turn must come before the moment is formed, as My uses the turned
            // value.
            N[1] = c->n_2, Vz[1] = -c->v_2z, Vy[1] = c->v_2y;
            My[1] = Vz[1] * ex[1], Mz[1] = Vy[1] * ex[1];
        }
    }

    if (print && t.kind == 1) {
        const char *p = doc_message_prefix;
        const char *x = doc_multiply_sign;
        switch (g.conn_type) {
        case 0:
        case 1:
            Doc_Printf(out, "%sDie Schnittgrößen wirken im Gelenk im Anschnitt von %s und Hauptträger\n", p,
                       Hinge_Any_Beam_Is_Hollow(&g) ? "Anschlussprofil" : "Winkelschenkel");
            break;
        case 2:
            Doc_Printf(
                out, "%sDie Schnittgrößen wirken im Gelenk im Anschnitt von Stirnblech und Hauptträger\n", p);
            break;
        case 3:
            Doc_Printf(out, "%sDie Schnittgrößen wirken im Gelenk %s", p,
                       g.plate_check_at_bolts
                           ? "im Anschnitt von Fahnenblech und Hauptträger\n"
                           : "im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers\n");
            break;
        case 4:
            Doc_Printf(out, "%sDie Schnittgrößen wirken am %s\n", p,
                       g.support == 0   ? "Steg des Hauptträgers"
                       : g.support == 1 ? "Flansch des Hauptträgers"
                                        : "Hauptträger");
            break;
        default:
            break;
        }
        Doc_Printf(
            out, "%s ê Transformation der Schnittgrößen in den Bezugspunkt (Schnittpunkt der Trägerachsen)\n",
            p);
        Doc_Add_Space(0.3);
        // The report lists the left side first, although it is index 1 in the arrays. The
        // subscript k follows the load record's numbering: 1 for the right side, 2 for the left.
        for (int s : {HINGE_LEFT, HINGE_RIGHT}) {
            const int k = s == HINGE_RIGHT ? 1 : 2;
            bool any = std::fabs(N[s]) > 0.001 || std::fabs(My[s]) > 0.001 || std::fabs(Vz[s]) > 0.001 ||
                       std::fabs(Vy[s]) > 0.001 || (s == HINGE_LEFT && std::fabs(Mz[s]) > 0.001);
            if (!any) continue;
            if (present[0] && present[1]) Print_Side_Heading(out, detail, s);
            if (std::fabs(N[s]) > 0.001)
                Doc_Printf(out, "%sN╬\\%d,Ed╬r ╬t= %.2lf kN\n", p, k, Unit_N_To_kN(N[s]));
            const char *zsub = biax ? "z" : "";
            if (std::fabs(Vz[s]) > 0.001)
                Doc_Printf(out, "%sV╬\\%d%s,Ed╬r ╬t= %.2lf kN\n", p, k, zsub, Unit_N_To_kN(Vz[s]));
            if (std::fabs(My[s]) > 0.001) {
                Doc_Printf(out, "%sM╬\\%d%s,Ed╬r ╬t=", p, k, biax ? "y" : "");
                // The product V * e is written out only where it contributes to the moment;
                // otherwise the line shows the bare value.
                const bool lever = std::fabs(Vz[s] * ex[s]) > 0.001;
                if (lever) Doc_Printf(out, " V╬\\%d%s,Ed╬r%se╬\\%dx╬r", k, zsub, x, k);
                Doc_Printf(out, " = %.2lf kNm", Unit_Nmm_To_kNm(My[s]));
                if (lever) Doc_Printf(out, ",  e╬\\%dx╬r = %.1lf mm", k, ex[s]);
                Doc_Printf(out, "\n");
            }
            if (biax) {
                if (std::fabs(Vy[s]) > 0.001)
                    Doc_Printf(out, "%sV╬\\%dy,Ed╬r ╬t= %.2lf kN\n", p, k, Unit_N_To_kN(Vy[s]));
                if (std::fabs(Mz[s]) > 0.001)
                    Doc_Printf(
                        out,
                        "%sM╬\\%dz,Ed╬r ╬t= V╬\\%dy,Ed╬r%se╬\\%dx╬r = %.2lf kNm,  e╬\\%dx╬r = %.1lf mm\n", p,
                        k, k, x, k, Unit_Nmm_To_kNm(Mz[s]), k, ex[s]);
            }
            Doc_Add_Space(0.3);
        }
    }

    // Copied before the ECCS rules below, which then clear components in the entry; the other
    // order would bring the cleared values back.
    for (int s = 0; s < 2; ++s) {
        entry->n_ed[s] = N[s];
        entry->m_ed[s] = My[s];
        entry->vz_ed[s] = Vz[s];
        entry->mz_ed[s] = Mz[s];
        entry->vy_ed[s] = Vy[s];
    }

    int result = 0;
    // Under the ECCS method a negative N on one side is enough for the return value 1, which
    // covers the whole load case. The flags tell the sides apart: each is set for its own side
    // once the compression exceeds 0.1 N.
    if (g.method == 1) {
        if (N[0] < 0 || N[1] < 0) {
            if (print && (N[0] < -0.1 || N[1] < -0.1)) {
                Doc_Printf(out, "ECCS: Es werden nur Zugkräfte berücksichtigt. ");
                Doc_Print_Red_Message(out, "Der Lastfall wird nicht nachgewiesen");
                Doc_Add_Space(0.3);
            }
            if (N[0] < -0.1) entry->result_flags |= HINGE_FLAG_ECCS_RIGHT;
            if (N[1] < -0.1) entry->result_flags |= HINGE_FLAG_ECCS_LEFT;
            result = 1;
        }
        // Largest lateral action of both sides, taken from shears in N and moments in Nmm alike.
        // If it exceeds 0.01, the lateral components of both sides are dropped: Vy = 500 N on the
        // right also clears vy_ed and mz_ed on the left.
        const double lim = std::fmax(std::fmax(std::fabs(Vy[0]), std::fabs(Vy[1])),
                                     std::fmax(std::fabs(Mz[0]), std::fabs(Mz[1])));
        if (lim > 0.01) {
            if (print && lim > 0.1) {
                Doc_Printf(out, "ECCS: Nur einachsige Beanspruchung. ");
                Doc_Print_Violet_Hint(out, "Die Schnittgrößen V╬\\y╬r und M╬\\z╬r werden ignoriert");
                Doc_Add_Space(0.3);
            }
            for (int s = 0; s < 2; ++s) entry->vy_ed[s] = entry->mz_ed[s] = 0.0;
        }
    }
    return result;
}

// Works in three stages: resistances of the sides, then utilisations from the forces that
// Hinge_Transform_Forces left in the entry, then the main beam's web where both sides exist.
// Returns 1 when a resistance could not be calculated or the web step reports failure. `setup` may
// be null; the free edges are then not checked here.
int Hinge_Check_Connection(Hinge_Result_Tab *entry, FILE *out, int detail, const Hinge_Case_Setup_Rec *setup)
{
    Hinge_Rec &h = hinge_work_rec;
    Hinge_Geom_Rec &g = h.geom;
    const Output_Options_Rec &o = h.output_options;
    const bool present[2] = {g.side[HINGE_RIGHT].present != 0, g.side[HINGE_LEFT].present != 0};
    // The bolt utilisations belong to one load case but live in the shared work record, so both
    // sides are cleared first and nothing of an earlier case remains.
    for (Hinge_Side_Rec &s : g.side) {
        std::fill(std::begin(s.case_bolt_u_y), std::end(s.case_bolt_u_y), 0.0);
        std::fill(std::begin(s.case_bolt_u_z), std::end(s.case_bolt_u_z), 0.0);
    }

    // 1. Resistances of the sides.
    if (g.conn_type == HINGE_TYPE_END_PLATE && g.method == 1) {
        // The ECCS capacity of an end plate was computed once for all cases.
        for (int s = 0; s < 2; ++s) {
            entry->case_min_v_rd[s] = g.side[s].min_v_rd;
            entry->case_min_n_rd[s] = g.side[s].min_n_rd;
            entry->case_req_plate_t[s] = g.side[s].req_plate_t;
        }
    } else if (g.conn_type >= 0 && g.conn_type <= 3) {
        // The heading level is raised so that headings printed by the side resistances nest below
        // this one. It is lowered again before the failure return; otherwise every later heading
        // would sit one level too deep.
        const bool head = out && detail > 0;
        if (head) {
            Doc_End_Paragraph(out);
            OLI_reserveSpaceCM(out, 3.0);
            Oli_Printf_Heading(out, report_heading_level, "Tragfähigkeit der Verbindung");
            ++report_heading_level;
            Doc_Add_Space(0.3);
        }
        int failed = 0;
        // A failure on the left does not stop the loop, so the right side is still calculated and
        // reported.
        for (int s : {HINGE_LEFT, HINGE_RIGHT}) {
            if (!present[s]) continue;
            // At detail 0 the resistances are computed without a document, while the checks
            // further down still print their short lines into out.
            if (Hinge_Side_Resistance(&g, entry, s, detail != 0 ? out : nullptr, detail, o.intermediate,
                                      o.extra_info, setup))
                failed = 1;
        }
        if (head) --report_heading_level;
        if (failed) {
            // One failed side marks every present side as failed, because the return below skips
            // the checks for both.
            for (int s = 0; s < 2; ++s)
                if (present[s]) entry->u_conn[s] = -1.0;
            return 1;
        }
    } else {
        // Connection types outside 0 to 3 leave here with success and without any check; their
        // entry is untouched by this function.
        return 0;
    }

    // 2. The input pass computes no checks.
    if (!h.pass) {
        // The resistances found above stay in the entry; just the three utilisations are reset,
        // and the main web step is not reached.
        for (int s = 0; s < 2; ++s) entry->u_shear[s] = entry->u_normal[s] = entry->u_interaction[s] = 0.0;
        return 0;
    }

    // 3. The checks of the sides.
    if (out) {
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 3.0);
        Oli_Printf_Heading(out, report_heading_level, "Nachweis der Verbindung");
        Doc_Add_Space(0.3);
        const double tab = g.weld_method ? 17.0 : 14.0;
        Doc_Set_Tabs(2, nullptr, &tab, 1);
    }
    for (int s : {HINGE_LEFT, HINGE_RIGHT}) {
        // A skipped side keeps the utilisations it already has. Switching the checks off does not
        // stop the main web step after the loop.
        if (!present[s] || !Side_Loaded(entry, s) || !h.checks_active) continue;
        if (out && present[0] && present[1]) Print_Side_Heading(out, detail, s);
        if (std::fabs(entry->vz_ed[s]) > 0.01) {
            // The new U is merged, not assigned, so a larger or failed value already in the entry
            // survives. The text from Hinge_Hole_Rule is used solely when there is no resistance,
            // as the reason given in the diagnostics.
            Raise_Conn(entry->u_shear[s], Check_Line(out, detail, entry->vz_ed[s], entry->case_min_v_rd[s],
                                                     "V", g.side[s].cap_v_name, g.side[s].cap_v_index,
                                                     Hinge_Hole_Rule(entry->result_flags)));
        }
        if (std::fabs(entry->n_ed[s]) > 0.01) {
            Raise_Conn(entry->u_normal[s], Check_Line(out, detail, entry->n_ed[s], entry->case_min_n_rd[s],
                                                      "N", g.side[s].cap_n_name, g.side[s].cap_n_index,
                                                      Hinge_Hole_Rule(entry->result_flags)));
        }
        // The free edges of the lapped plates in compression (EN 1993-1-8 Table 3.3, note 2).
        const double u_edge =
            entry->n_ed[s] < -0.01 && setup ? Hinge_Check_Free_Edges(out, detail, setup->side[s]) : 0.0;
        // The bolt utilisations are read from the entry, not worked out here. With 0.6 in shear
        // and 0.5 in tension the sum is 0.6 + 0.5/1.4 = 0.957, which passes although the plain sum
        // of 1.1 would not.
        const double uvb = entry->u_bolt_shear[s], utb = entry->u_bolt_tension[s];
        if (uvb > 0.001 && utb > 0.001) {
            // EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1
            if (out) {
                Doc_Printf(out, "%s", doc_message_prefix);
                if (detail > 0) Doc_Printf(out, "Abscheren mit Zug: ╬t");
                Doc_Printf(out, "U╬\\v╬r + U╬\\t╬r/1.4 = %.3lf + %.3lf/1.4 = ", uvb, utb);
            }
            // The sum has no single force and resistance, so both are passed as 0 with null names
            // and the finished U is handed over as the last argument.
            const double hu = Nachweis_Print_U_Check(
                out, {nullptr, "U╬\\v╬r + U╬\\t╬r/1.4", nullptr, 1.0, nullptr, nullptr, 1.0, "U"}, 0.0, 0.0,
                uvb + utb / 1.4);
            Raise_Conn(entry->u_interaction[s], hu);
        }
        if (out && detail > 0) Doc_Add_Space(0.3);
        // u_conn gathers the side's result, and a failure marker in any of the four values carries
        // through to it. The free edge enters here directly and is not part of u_normal.
        for (double u : {entry->u_shear[s], entry->u_normal[s], entry->u_interaction[s], u_edge})
            Raise_Conn(entry->u_conn[s], u);
    }

    int result = 0;
    // Runs once for both sides together, even if the loop skipped them as unloaded. A side
    // utilisation above 1 does not alter the return value; it shows in the entry.
    if (present[0] && present[1] && Hinge_Check_Main_Web_Both_Sides(&h, entry, out, detail)) result = 1;
    if (out && detail == 0) Doc_Add_Space(0.3);
    return result;
}
