// Calculation and report driver of the hinged connection module, with the
// parts of the report it writes itself: the report start, the input
// protocol, the notes, the final result, the annex parameters and the
// literature.
#include "stahl_ec3/gelenkanschl/nchw_gelenkanschl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mtools/moliwrt.h"
#include "mtools/oliframe.h"
#include "nad/ec3print.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "output/datafld.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/gelenkanschl/gelenkausg.h"
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"
#include "stahl_ec3/gelenkanschl/gelenkkap.h"
#include "stahl_ec3/gelenkanschl/gelenknchw.h"
#include "stahl_ec3/gelenkanschl/gelenkrot.h"
#include "stahl_ec3/gelenkanschl/gelenkskizze.h"
#include "stahl_ec3/sections/xsectprint.h"

int hinge_message_boxes = 1;

namespace {

int Show_Boxes() { return !refresh_mode && hinge_message_boxes ? 1 : 0; }

constexpr double NONE = 0.001;
constexpr int HOST_APPLICATION = 157; // the program whose reports carry the remarks here

bool Hollow(const Hinge_Side_Rec &s)
{
    return s.present && (s.nt_section.type == XSECT_RHS || s.nt_section.type == XSECT_TUBE);
}
bool Flat(const Hinge_Side_Rec &s) { return s.nt_section.type == XSECT_FLAT; }
bool Host(const Hinge_Rec &w) { return w.geom.embedded_a || w.geom.embedded_b; }
bool Any_Present(const Hinge_Geom_Rec &g, bool (*test)(const Hinge_Side_Rec &))
{
    for (const Hinge_Side_Rec &s : g.side)
        if (s.present && test(s)) return true;
    return false;
}

// A fin plate whose eccentricity the position chose to neglect: the note the
// input and the final result print, and the window lists from the sink.
bool Eccentricity_Neglected(const Hinge_Rec &w)
{
    return w.standard == 0 && w.geom.conn_type == HINGE_TYPE_FIN_PLATE && w.geom.method == 0 &&
           w.geom.no_ecc_y;
}
constexpr const char *ECCENTRICITY_NEGLECTED =
    "Exzentrizität der Verbindung nicht berücksichtigt, die Tragfähigkeit ist ggf. nicht gewährleistet";

void Space(FILE *stream)
{
    if (stream) Doc_Add_Space(0.3);
}

std::string Trimmed(const char *name)
{
    char buffer[HINGE_LOAD_NAME_SIZE];
    std::snprintf(buffer, sizeof buffer, "%s", name);
    Util_Trim_Blanks(buffer);
    return buffer;
}

Hinge_Load_Rec *Active(Hinge_Load_Tab &t) { return t.kind == 1 ? t.entries_1 : t.entries_0; }

// What a restriction changed in the input, said as a violet hint: its line
// (one line, the box's line breaks as blanks), its sink entry and its box,
// which the report prints, files and shows with the input (Say_Changes).
void Add_Change(Nachweis_Outcome_List &said, const std::string &text)
{
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
        said, NACHWEIS_OUTCOME_HINT, 0, std::string(doc_message_prefix) + line + " ", NACHWEIS_MARK_VIOLET);
    Nachweis_Outcome_Texts(o, DIAG_HINT, nullptr);
    o.box = text;
}

// Steps 3 to 5: transverse shears, the restrictions of DIN 18800 and the
// notch consistency on the working copy. true when the geometry was changed
// (the loads aside), so that its completion has to be made again. Each
// restriction the user is told of goes into said.
bool Restrict_Input(Hinge_Rec &w, Nachweis_Outcome_List &said)
{
    Hinge_Load_Tab &t = w.loads;
    // The y-shear switch is always on in this program: V_y is dropped.
    for (Hinge_Load_Rec *e : {t.entries_0, t.entries_1})
        for (int i = 0; e && i < t.count; i++) e[i].v_1y = e[i].v_2y = 0.0;
    Hinge_Geom_Rec &g = w.geom;
    const bool din = w.standard == 1;
    bool changed = false;
    auto set = [&changed](auto &field, auto value) {
        if (field != value) changed = true;
        field = value;
    };
    auto message = [din, &said](const std::string &text) {
        if (din) Add_Change(said, text);
    };
    if (din) {
        changed = true; // the side and the support below are taken as DIN 18800 has them
        Hinge_Side_Rec &r = g.side[HINGE_RIGHT], &l = g.side[HINGE_LEFT];
        if (r.present && l.present) {
            message("DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen.");
        } else if (!r.present) {
            Hinge_Side_Copy(&l, &r);
            for (Hinge_Load_Rec *e : {t.entries_0, t.entries_1})
                for (int i = 0; e && i < t.count; i++) e[i].v_1z = e[i].v_1y = 0.0;
        }
        l.present = 0;
        if (g.support != HINGE_SUPPORT_WEB) {
            message("DIN 18800: Es wird nur der Anschluss an einen Trägersteg nachgewiesen.");
            g.support = HINGE_SUPPORT_WEB;
        }
        if (g.conn_type != HINGE_TYPE_END_PLATE && (r.nt_web_flag_a || r.nt_web_flag_b) &&
            std::fabs(r.notch_radius - 8.5) > 0.1) {
            message("DIN 18800: Bohrung bzw. Ausrundung werden mit î 17 mm angenommen.");
            r.notch_radius = 8.5;
        }
    } else if (g.method == 1 && g.conn_type == HINGE_TYPE_ANGLES_WELDED) {
        Add_Change(said,
                   "Der geschraubte/geschweißte Winkelanschluss kann nicht nach ECCS berechnet werden.\nEs "
                   "wird das konventionelle Verfahren verwendet.");
        set(g.method, 0);
    }
    for (int side : {HINGE_RIGHT, HINGE_LEFT}) {
        Hinge_Side_Rec &s = g.side[side];
        if (!s.present) continue;
        const std::string label = side == HINGE_RIGHT ? "Träger rechts: " : "Träger links: ";
        auto side_message = [&](const char *text) { message(label + text); };
        const bool top = s.notch_top_a >= 0.01 && s.notch_top_e >= 0.01;
        const bool bottom = s.notch_bottom_a >= 0.01 && s.notch_bottom_e >= 0.01;
        auto clear_top = [&] {
            set(s.notch_top_a, 0.0);
            set(s.notch_top_e, 0.0);
        };
        auto clear_bottom = [&] {
            set(s.notch_bottom_a, 0.0);
            set(s.notch_bottom_e, 0.0);
        };
        if (!top && !bottom) {
            clear_top();
            clear_bottom();
        } else if (din && g.conn_type == HINGE_TYPE_FIN_PLATE) {
            side_message("DIN 18800: Ausklinkungen können nicht berücksichtigt werden.");
            clear_top();
            clear_bottom();
        } else if (top && !bottom) {
            clear_bottom();
        } else if (bottom && !top) {
            clear_top();
            if (din) {
                side_message("DIN 18800: Eine untere Ausklinkung kann nicht berücksichtigt werden.");
                clear_bottom();
            }
        } else if (din && (std::fabs(s.notch_top_a - s.notch_bottom_a) > 0.01 ||
                           std::fabs(s.notch_top_e - s.notch_bottom_e) > 0.01)) {
            s.notch_bottom_a = s.notch_top_a;
            s.notch_bottom_e = s.notch_top_e;
            side_message("DIN 18800: Die obere und untere Ausklinkung müssen gleich sein.");
        }
        if (din && g.conn_type == HINGE_TYPE_ANGLES_WELDED && s.gap_s > 10.0)
            side_message("DIN 18800: Der Abstand zwischen Nebenträger und Hauptträger sollte s = 10 mm nicht "
                         "überschreiten.");
    }
    return changed;
}

// ---------------------------------------------------------------------------
// Report start and input protocol

void Print_Start(Hinge_Rec &w, FILE *stream)
{
    OLI_setFlags(stream, 896);
    if (w.geom.side[0].present && w.geom.side[1].present) Oli_Set_Bookmark_Depth(4);
    if (!Host(w)) {
        Doc_Printf(stream, "Gelenkiger Trägeranschluss");
        if (w.standard == 1)
            Doc_Printf(stream, "  ╬S%s\n\n", NAD_Get_Standard_Designation(25, 1, 1));
        else
            Doc_Printf(stream, "  ╬S%s, NA: %s\n", NAD_Get_Standard_Designation(13, 1, 1),
                       NAD_Get_Display_Name());
        Doc_Add_Space(0.3);
    }
    if (CurOb_Application_Number() == HOST_APPLICATION) Doc_Print_Remarks(stream, w.output_options.remarks);
}

void Print_Description(const Hinge_Rec &w, FILE *stream)
{
    const Hinge_Geom_Rec &g = w.geom;
    const bool hollow = Any_Present(g, Hollow);
    if (!g.embedded_b && g.conn_type != HINGE_TYPE_NONE) {
        Doc_Printf(stream, "%s", doc_message_prefix);
        Doc_Printf(stream, "Trägeranschluss mit ");
        switch (g.conn_type) {
        case HINGE_TYPE_ANGLES_WELDED:
        case HINGE_TYPE_ANGLES_BOLTED:
            Doc_Printf(stream, "%s",
                       hollow ? "Hohlprofil geschlitzt am T-Profil"
                       : g.conn_type == HINGE_TYPE_ANGLES_WELDED
                           ? "zwei angeschraubten/angeschweißten Winkelprofilen"
                           : "zwei angeschraubten Winkelprofilen");
            break;
        case HINGE_TYPE_END_PLATE:
            Doc_Printf(stream, "Stirnplatte");
            break;
        default:
            Doc_Printf(stream, "Fahnenblech");
            break;
        }
        if (w.standard == 0) {
            Doc_Printf(stream, ", Anschluss an ");
            const char *support[] = {"den Steg des Hauptträgers", "den Flansch des Hauptträgers",
                                     " ein Blech"};
            Doc_Printf(stream, "%s", g.support >= 0 && g.support <= 2 ? support[g.support] : " ???");
        }
        Doc_Printf(stream, "\n");
    }
    switch (g.conn_type) {
    case HINGE_TYPE_ANGLES_WELDED:
    case HINGE_TYPE_ANGLES_BOLTED:
        Doc_Printf(stream, "%sGelenk %s und Hauptträger\n", doc_message_prefix,
                   hollow ? "im Anschnitt von Anschlussprofil" : "im Anschnitt von Winkelschenkel");
        break;
    case HINGE_TYPE_END_PLATE:
        Doc_Printf(stream, "%sGelenk im Anschnitt von Stirnblech und Hauptträger\n", doc_message_prefix);
        break;
    case HINGE_TYPE_FIN_PLATE:
        if (!g.embedded_b)
            Doc_Printf(stream, "%sGelenk %s", doc_message_prefix,
                       g.plate_check_at_bolts
                           ? "im Anschnitt von Fahnenblech und Hauptträger\n"
                           : "im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers\n");
        break;
    default:
        break;
    }
}

void Print_Verification_Block(const Hinge_Rec &w, FILE *stream)
{
    const Hinge_Geom_Rec &g = w.geom;
    const int type = g.conn_type;
    const bool angles = type == HINGE_TYPE_ANGLES_WELDED || type == HINGE_TYPE_ANGLES_BOLTED;
    const bool notch = w.notch_check && (g.support == HINGE_SUPPORT_WEB || !w.notch_region_only);
    const bool welds = w.weld_check && type != HINGE_TYPE_ANGLES_BOLTED && type != HINGE_TYPE_NONE;
    const bool due = g.method == 1 || (angles && g.no_contact_pressure) ||
                     (w.weld_check && (type == 0 || type == 2 || type == 3)) || notch;
    if (!due) return;
    Doc_Printf(stream, "%s╬HTragfähigkeit\n", doc_message_prefix);
    if (angles && g.no_contact_pressure)
        Doc_Printf(stream, "%sNachweis ohne Kontaktpressung\n", doc_message_prefix);
    if (g.method == 1) Doc_Printf(stream, "%sBemessung nach ECCS, 2009\n", doc_message_prefix);
    if (welds)
        Doc_Printf(stream, "%sNachweis der Schweißnähte mit dem %sVerfahren\n", doc_message_prefix,
                   g.weld_method == 1 ? "richtungsbezogenen " : "vereinfachten ");
    if (notch)
        Doc_Printf(stream, "%s%sr Querschnittsnachweis des Nebenträgers%s\n", doc_message_prefix,
                   w.notch_plastic ? "Plastische" : "Elastische",
                   w.notch_region_only ? " (nur im Bereich von Ausklinkungen)" : "");
}

void Print_Input_Data(Hinge_Rec &w, FILE *stream)
{
    Hinge_Geom_Rec &g = w.geom;
    const Output_Options_Rec &o = w.output_options;
    const int detail = o.results, extra = o.extra_info;
    Print_Description(w, stream);
    if (g.uniform_grade) {
        Doc_Printf(stream, "%s╬HStahlsorte\n", doc_message_prefix);
        Matl_Print_Bands(&g.material, stream, 6, extra, "");
    }
    if (g.uniform_bolt && g.conn_type != HINGE_TYPE_NONE) {
        Doc_Printf(stream, "%s╬HSchrauben\n", doc_message_prefix);
        // Without an open section on any side the holes are normal ones.
        const int hole = g.bolt.kind_of_hole;
        bool open = false;
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present && !Hollow(s)) open = true;
        if (g.conn_type != HINGE_TYPE_END_PLATE && !open) g.bolt.kind_of_hole = 0;
        Bolt_Print(&g.bolt, g.bolt_thread, 22, stream, extra);
        // The beam's bolts go through the element and the web: both take their holes.
        const bool fin = g.conn_type == HINGE_TYPE_FIN_PLATE;
        if (fin || g.conn_type == HINGE_TYPE_ANGLES_BOLTED)
            Bolt_Print_Hole_Plates(&g.bolt,
                                   !fin           ? "Winkeln und Trägersteg"
                                   : g.embedded_b ? "Anschlussblech und Nebenträger"
                                                  : "Fahnenblech und Trägersteg",
                                   stream);
        g.bolt.kind_of_hole = hole;
        Hinge_Print_Slip_Not_Verified(&g.bolt, stream);
    }
    Doc_Printf(stream, "%s╬HGeometrie\n", doc_message_prefix);
    const int plate_kind = g.conn_type == HINGE_TYPE_END_PLATE || g.conn_type == HINGE_TYPE_FIN_PLATE ? 2 : 0;
    const int section_flags = (g.uniform_grade ? 0 : 1) | plate_kind;
    if (g.conn_type != HINGE_TYPE_NONE && !Host(w)) {
        Doc_Printf(stream, "%s╬_Hauptträger\n", doc_message_prefix);
        Xsect_Print(&g.ht_section, stream, detail, extra, section_flags);
    }
    const bool both = g.side[0].present && g.side[1].present;
    for (int side : {HINGE_LEFT, HINGE_RIGHT}) {
        Hinge_Side_Rec &s = g.side[side];
        if (!s.present) continue;
        const char *suffix = both ? (side == HINGE_LEFT ? " links" : " rechts") : "";
        Doc_Printf(stream, "%s╬_Nebenträger%s\n", doc_message_prefix, suffix);
        Xsect_Print(&s.nt_section, stream, detail, extra, section_flags);
        Doc_Printf(stream, "%s╬_Anschlusskonfiguration%s\n", doc_message_prefix, suffix);
        Hinge_Print_Side_Geometry(&s, g.conn_type, g.uniform_bolt, g.uniform_grade, g.embedded_a,
                                  g.embedded_b, stream, detail, extra);
    }
    if (Eccentricity_Neglected(w)) Doc_Print_Violet_Hint(stream, ECCENTRICITY_NEGLECTED);
    if (w.standard == 0) Print_Verification_Block(w, stream);
    Hinge_Load_Print(&w, stream, detail);
}

void Print_Factors(const Hinge_Rec &w, FILE *stream)
{
    if (w.standard == 1) {
        Doc_Printf(stream, "%s╬HMaterialsicherheitsbeiwert╬r └╬\\M╬r = %.2lf\n", doc_message_prefix,
                   w.geom.gamma_m_din);
        return;
    }
    Doc_Printf(stream, "%s╬HMaterialsicherheitsbeiwerte\n", doc_message_prefix);
    Matl_Gamma_Print(&w.geom.gamma, stream, 7);
    if (w.geom.method == 1)
        Doc_Printf(stream, "%sBeanspruchbarkeit bei Zugbelastung └╬\\Mu╬r = %.2lf\n", doc_message_prefix,
                   1.1);
}

// The input protocol (report steps 2 to 6).
void Print_Input_Protocol(Hinge_Rec &w, int caller_graphics, FILE *stream)
{
    const Output_Options_Rec &o = w.output_options;
    const bool protocol = o.input_echo || o.material_factors;
    if (protocol) {
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0);
        report_heading_level = 1;
        if (Host(w))
            Oli_Printf_Heading_Bookmark(stream, 1, 0, "Eingabeprotokoll ╬S(Orvo-Pamir)");
        else
            Oli_Printf_Heading_Bookmark(stream, 1, 0, "Eingabeprotokoll");
        report_heading_level = 2;
        Doc_Add_Space(0.3);
    }
    if (o.graphics) Hinge_Draw_Report_Sketches(&w, caller_graphics, stream);
    if (o.input_echo) Print_Input_Data(w, stream);
    if (o.material_factors) Print_Factors(w, stream);
    if (protocol) {
        report_heading_level--;
        Doc_Add_Space(0.3);
    }
}

// ---------------------------------------------------------------------------
// Notes

void Print_Notes(const Hinge_Rec &w, FILE *stream)
{
    const Hinge_Geom_Rec &g = w.geom;
    const bool en = w.standard == 0, embedded = g.embedded_b != 0;
    const int type = g.conn_type;
    const bool fin = type == HINGE_TYPE_FIN_PLATE;
    std::vector<std::string> lines;
    auto due = [&](int number) {
        return (!embedded || number == 1 || number == 3 || number == 5) &&
               (en || number == 1 || number == 4 || number == 12);
    };
    auto add = [&lines](const char *text) { lines.emplace_back(std::string(doc_message_prefix) + text); };
    bool red_weld_line = false;

    if (due(1) && fin) {
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present && !Hollow(s) && s.nt_cols * s.nt_rows < 2) {
                add("Zur Übertragung des Exzentrizitätsmoments sind mindestens 2 Schrauben erforderlich.");
                break;
            }
    }
    if (due(2) && fin && g.method == 0 && g.nt_bearing_option) {
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present && !Hollow(s) && !Flat(s) && s.nt_rows < 2) {
                add("Bei nur einer Schraubenreihe in Querkraftrichtung wird die Lochleibungstragfähigkeit am "
                    "Nebenträger");
                add("  nicht nach EC 3-1-8, 6.3.1(10) begrenzt. Die Verbiegung des Trägerstegs ist "
                    "vernachlässigbar.");
                break;
            }
    }
    if (due(3) && g.bearing_param > 0.1) {
        bool slotted = g.uniform_bolt && g.bolt.kind_of_hole >= 2;
        if (!g.uniform_bolt)
            for (const Hinge_Side_Rec &s : g.side)
                if (s.present && s.nt_bolt.kind_of_hole > 1) slotted = true;
        if (slotted) {
            char text[160];
            std::snprintf(
                text, sizeof text,
                "Bei Langlöchern wird parallel zur Längsachse eine %d%%-ige Lochleibungstragfähigkeit "
                "zugelassen.",
                static_cast<int>(g.bearing_param + 0.1));
            add(text);
        }
    }
    if (due(4) && type <= HINGE_TYPE_FIN_PLATE)
        add("Die Tragfähigkeit des Hauptträgers wird nicht nachgewiesen.");
    if (due(5) && w.resistance_check && !g.check_spacings && type != HINGE_TYPE_NONE)
        add("Die Schraubenabstände werden ╬_nicht╬r überprüft.");
    if (due(6) && !w.weld_check &&
        (type == HINGE_TYPE_ANGLES_WELDED || type == HINGE_TYPE_NONE || (fin && g.plate_check_at_bolts)))
        add("Die Schweißnähte werden nicht nachgewiesen.");
    if (due(7) && w.resistance_check && g.method == 0) {
        bool weld_throats = true;
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present && !(s.weld_a > NONE)) weld_throats = false;
        const bool note = type == HINGE_TYPE_ANGLES_WELDED || type == HINGE_TYPE_ANGLES_BOLTED ||
                          (type == HINGE_TYPE_END_PLATE && !g.full_strength_welds) ||
                          (fin && g.plate_check_at_bolts && !(g.full_strength_welds && weld_throats));
        if (note) {
            add("Die Sicherheit der Modellbildung (EC 3-1-8, 4.9(6)) wird nicht überprüft.");
            if (!w.weld_check) {
                red_weld_line = true;
                lines.emplace_back(); // the red line is written in its place
            }
        }
    }
    if (due(8) && type == HINGE_TYPE_ANGLES_WELDED && !w.weld_check)
        add("Der Schweißnahtnachweis für den Anschluss des Nebenträgers wird nicht geführt.");
    if (due(9) && !w.notch_check) {
        for (const Hinge_Side_Rec &s : g.side)
            if (s.present && !Hollow(s) && (s.nt_web_flag_a || s.nt_web_flag_b)) {
                std::string text =
                    "Der Querschnittsnachweis im Bereich der Ausklinkgungen wird nicht geführt ";
                add((text + Nachweis_Mark_Red(stream)).c_str());
                break;
            }
    }
    if (due(10) && type <= HINGE_TYPE_END_PLATE && (g.side[0].ht_cols > 2 || g.side[1].ht_cols > 2)) {
        add("4 vertikale Schraubenreihen am Hauptträger:");
        lines.emplace_back(
            "Bei Zugbeanspruchung wird der Nachweis der Biegetragfähigkeit nur für die inneren 2 "
            "Reihen geführt.");
    }
    if (due(11) && g.method == 1 && g.eccs_checks_info_only)
        add("Die Voraussetzungen nach ECCS werden ignoriert.");
    if (due(12)) {
        const Hinge_Load_Rec *e = Active(const_cast<Hinge_Load_Tab &>(w.loads));
        for (int i = 0; e && i < w.loads.count; i++)
            if (Hinge_Load_Case_Nonzero(&w.loads, i) && std::fabs(e[i].v_1z) < NONE &&
                std::fabs(e[i].v_1y) > NONE) {
                add("Bezugsgröße für die Querkrafttragfähigkeit ist V╬\\z╬r. Bei V╬\\z╬r = 0 wird V╬\\y╬r "
                    "ignoriert.");
                break;
            }
    }
    if (lines.empty()) return;
    Doc_Printf(stream, "%s╬_Hinweis%s\n", doc_message_prefix, lines.size() == 1 ? "" : "e");
    for (const std::string &line : lines) {
        if (line.empty() && red_weld_line) {
            Doc_Print_Red_Message(stream, "Ein Schweißnahtnachweis ist erforderlich");
            continue;
        }
        Doc_Printf(stream, "%s\n", line.c_str());
    }
    Space(stream);
}

// ---------------------------------------------------------------------------
// Calculation

// Step 11: the checks of the connection before the load cases; false when
// one of them fails.
[[nodiscard]] bool Pre_Checks(Hinge_Rec &w, FILE *stream)
{
    Hinge_Geom_Rec &g = w.geom;
    const Output_Options_Rec &o = w.output_options;
    const int zw = o.intermediate;
    const int type = g.conn_type;
    if ((type == HINGE_TYPE_FIN_PLATE && !g.plate_check_at_bolts) || type == HINGE_TYPE_NONE) return true;
    bool ok = true;
    const bool both = g.side[0].present && g.side[1].present;
    for (int side : {HINGE_LEFT, HINGE_RIGHT}) {
        if (!g.side[side].present) continue;
        if (both && stream && (g.method == 1 || (type == HINGE_TYPE_END_PLATE && g.full_strength_welds))) {
            const char *heading = side == HINGE_LEFT ? "╬_Anschluss links:" : "╬_Anschluss rechts:";
            if (o.results > 1) {
                Doc_Printf(stream, "╬H%s\n", heading);
                Doc_Add_Space(0.3);
            } else {
                Doc_Printf(stream, "%s\n", heading);
            }
        }
        if (type <= HINGE_TYPE_END_PLATE && Hinge_Check_Model_Safety_HT(&g, side, stream, zw)) ok = false;
        if ((type == HINGE_TYPE_ANGLES_BOLTED || type == HINGE_TYPE_FIN_PLATE) &&
            Hinge_Check_Model_Safety_NT(&g, side, stream, zw))
            ok = false;
    }
    if (type == HINGE_TYPE_END_PLATE && g.method == 1) {
        bool no_tension = true;
        const Hinge_Load_Rec *e = Active(w.loads);
        for (int i = 0; i < w.loads.count; i++) {
            if (g.side[HINGE_RIGHT].present && std::fabs(e[i].n_1) > NONE) no_tension = false;
            if (g.side[HINGE_LEFT].present && std::fabs(e[i].n_2) > NONE) no_tension = false;
        }
        if (stream && o.results >= 1) {
            Oli_Printf_Heading(stream, report_heading_level, "Tragfähigkeit der Verbindung");
            report_heading_level++;
            Doc_Add_Space(0.3);
        }
        for (int side : {HINGE_LEFT, HINGE_RIGHT})
            if (g.side[side].present &&
                Hinge_Calc_Side_Capacity(&g, side, no_tension ? 1 : 0, stream, o.results, zw))
                ok = false;
        if (stream && o.results >= 1) report_heading_level--;
    }
    return ok;
}

// Step 12 for one case, with what the calculation's cases share; a case
// that failed raises the record's error flag.
void Compute_Case(Hinge_Rec &w, int i, FILE *stream, bool with_heading, const Hinge_Case_Setup_Rec &setup)
{
    const Output_Options_Rec &o = w.output_options;
    const int detail = o.results;
    Hinge_Result_Tab *entry = &w.results[i];
    if (stream && with_heading) {
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0);
        OLI_setBookmark(stream, 19, nullptr);
        report_heading_level = 1;
        const std::string name = Trimmed(Active(w.loads)[i].name);
        const int number = Hinge_Load_Case_Number(&w.loads, i);
        if (!name.empty())
            Oli_Printf_Heading_Bookmark(stream, 1, 16, "Lk %d: %s", number,
                                        Doc_Format_Grey_Message(name.c_str()));
        else
            Oli_Printf_Heading_Bookmark(stream, 1, 16, "Lk %d", number);
        report_heading_level = 2;
        Doc_Add_Space(0.3);
    }
    bool ok = Hinge_Transform_Forces(entry, i, stream, detail) == 0;
    if (w.standard == 1) {
        // The checks of DIN 18800 belong to a host that provides them; this
        // program has none, so such a case is not verified (never passed).
        entry->u_conn[HINGE_RIGHT] = -1.0;
        Doc_Print_Calc_Error(stream, "der Anschlusstragfähigkeit");
        ok = false;
    } else {
        if (w.resistance_check && Hinge_Check_Connection(entry, stream, detail, &setup) != 0) {
            Space(stream);
            Doc_Print_Calc_Error(stream, "der Anschlusstragfähigkeit");
            Space(stream);
            ok = false;
        }
        const int type = w.geom.conn_type;
        if (w.weld_check && w.pass == 1) {
            const int sketch = detail > 0 && o.intermediate && o.explanatory;
            const int zw = detail > 0 ? o.intermediate : 0;
            int weld = 0;
            if (type == HINGE_TYPE_ANGLES_WELDED ||
                (type == HINGE_TYPE_ANGLES_BOLTED && Hinge_Any_Beam_Is_Hollow(&w.geom)))
                weld = Hinge_Check_Welds_Angles(entry, stream, detail, sketch, zw);
            else if (type == HINGE_TYPE_END_PLATE)
                weld = Hinge_Check_Welds_End_Plate(entry, stream, detail, sketch, zw);
            else if (type == HINGE_TYPE_FIN_PLATE)
                weld = Hinge_Check_Welds_Fin_Plate(entry, stream, detail, sketch, zw);
            if (weld) {
                Space(stream);
                Doc_Print_Calc_Error(stream, "der Schweißnähte");
                Space(stream);
                ok = false;
            }
        }
        if (w.notch_check) {
            const int r = Hinge_Check_Notch_Section(entry, stream, detail, detail > 0 ? o.explanatory : 0);
            if (r) {
                ok = false;
                if (r == 2 && Show_Boxes())
                    PrintMessage(
                        "Fehler bei der Profilbezeichnung\nBitte wählen Sie das Profil erneut aus !");
                Space(stream);
                Doc_Print_Calc_Error(stream, "der Querschnittstragfähigkeit");
                Space(stream);
            }
        }
    }
    // M12 bolts in 2 mm holes whose group bears less than it shears: the holes are not allowed.
    if (entry->result_flags & HINGE_FLAG_CLEARANCE_GROUP) ok = false;
    if (w.checks_active) Hinge_Print_Case_Result(entry, Host(w) ? nullptr : stream, detail);
    if (!ok) w.error_flag = 1;
    if (stream && with_heading) {
        Doc_End_Paragraph(stream);
        OLI_setBookmark(stream, 17, nullptr);
        report_heading_level--;
        OLI_setBookmark(stream, 20, nullptr);
    }
}

// Whether a load case puts the connection in compression.
bool Any_Compression(const Hinge_Load_Tab &loads)
{
    const Hinge_Load_Rec *e = loads.kind == 0 ? loads.entries_0 : loads.kind == 1 ? loads.entries_1 : nullptr;
    for (int i = 0; e && i < loads.count; i++)
        if (e[i].n_1 < -0.01 || e[i].n_2 < -0.01) return true;
    return false;
}

// Steps 10 to 12: notes, pre-checks and the cases (all, or only `only`), with
// what the calculation's cases share: `setup` is worked out here, before the
// first cases of the calculation that pass the pre-checks, and every later run
// of its cases (the detailed case after the chapters) reads the same.
void Run_Cases(Hinge_Rec &w, FILE *case_stream, FILE *stream, int only,
               std::optional<Hinge_Case_Setup_Rec> &setup)
{
    if (case_stream) Print_Notes(w, case_stream);
    if (w.resistance_check && !Pre_Checks(w, case_stream)) {
        if (case_stream) {
            Doc_Print_Calc_Error(case_stream, "der Anschlusstragfähigkeit");
            Space(case_stream);
        } else if (stream && !w.error_flag) {
            // Once more with the report, so that the failing check is printed.
            Run_Cases(w, stream, stream, only, setup);
            return;
        }
        w.error_flag = 1;
        return;
    }
    if (!setup) {
        const Output_Options_Rec &o = w.output_options;
        setup.emplace();
        if (w.resistance_check && w.standard != 1) {
            Hinge_Setup_Cases(&w.geom, o.results, o.intermediate, o.extra_info, &*setup);
            // Plates in compression between bolts whose distance needs no
            // buckling check, and those whose free edge keeps its limit:
            // each said once, before the cases.
            if (Any_Compression(w.loads)) Hinge_Print_Buckling_Note(stream, &*setup);
            if (Any_Compression(w.loads)) Hinge_Print_Edge_Note(stream, &*setup);
        }
    }
    const int first = only >= 0 ? only : 0, last = only >= 0 ? only : w.loads.count - 1;
    for (int i = first; i <= last; i++) {
        if (i > first && !Hinge_Load_Case_Nonzero(&w.loads, i)) continue;
        Compute_Case(w, i, case_stream, only < 0, *setup);
    }
}

// Step 13: the maximum utilisation and the governing case. An unverifiable
// value (below -0.001) governs and stays; a value of -0.001 to 0 counts 0.
// A utilisation within rounding below 0 counts as 0.
double Clean_U(double u) { return u < 0.0 && u > -NONE ? 0.0 : u; }

// The utilisation of one side of a case: its stresses, its connection and,
// with both sides present, the bearing between them; a failed one stays.
double Side_Value(const Hinge_Rec &w, const Hinge_Result_Tab &e, int i)
{
    double v = Clean_U(e.u_sigma[i]);
    if (!Nachweis_U_Failed(v)) v = Nachweis_Max_Case(v, Clean_U(e.u_conn[i]));
    if (!Nachweis_U_Failed(v) && w.geom.side[0].present && w.geom.side[1].present)
        v = Nachweis_Max_Case(v, Clean_U(e.u_ht_bearing));
    return v;
}

void Find_Maxima(Hinge_Rec &w)
{
    w.max_utilisation = 0.0;
    w.max_utilisation_ct = 0.0;
    w.governing_case = -1;
    for (int k = 0; k < w.loads.count && !Nachweis_U_Failed(w.max_utilisation); k++) {
        const Hinge_Result_Tab &e = w.results[k];
        if (e.result_flags & 0x0F) {
            // A case that cannot be verified ends the search.
            w.governing_case = k + 1;
            w.max_utilisation = 0.0;
            break;
        }
        for (int i : {HINGE_LEFT, HINGE_RIGHT}) {
            const double v = Side_Value(w, e, i);
            w.geom.side[i].u_max = Nachweis_Max_Case(w.geom.side[i].u_max, v);
            if (!Nachweis_U_Failed(w.max_utilisation) && (Nachweis_U_Failed(v) || v > w.max_utilisation)) {
                w.max_utilisation = std::isfinite(v) ? v : -1.0;
                w.governing_case = k + 1;
            }
        }
        for (int i : {HINGE_LEFT, HINGE_RIGHT})
            w.max_utilisation_ct = Nachweis_Max_Case(w.max_utilisation_ct, Clean_U(e.u_ct[i]));
    }
}

// The bolts of the connection that are slip-resistant, which the module
// verifies as a bearing-type connection: the common bolt, or the first of
// the present sides that is.
const Bolt_Rec *First_Slip_Resistant_Bolt(const Hinge_Geom_Rec &g)
{
    if (g.conn_type == HINGE_TYPE_NONE) return nullptr;
    if (g.uniform_bolt) return g.bolt.slip_resistant ? &g.bolt : nullptr;
    for (const Hinge_Side_Rec &s : g.side) {
        if (!s.present) continue;
        if (s.ht_bolt.slip_resistant) return &s.ht_bolt;
        if (s.nt_bolt.slip_resistant) return &s.nt_bolt;
    }
    return nullptr;
}

void Print_Final_Result(const Hinge_Rec &w, FILE *stream)
{
    const Output_Options_Rec &o = w.output_options;
    const int level = o.results;
    const double m = w.max_utilisation;
    Oli_Print_Module_Chapter(stream, "Endergebnis");
    if (m > NONE) {
        const double tabs[2] = {23.0, 34.0};
        Doc_Set_Tabs(2, nullptr, tabs, 2);
        Doc_Printf(stream, "%s%sMaximale Ausnutzung", doc_message_prefix, level > 0 ? "╬H" : "");
        if (w.loads.count > 1 && w.governing_case >= 1)
            Doc_Printf(stream, " [Lk %d]", Hinge_Load_Case_Number(&w.loads, w.governing_case - 1));
        Doc_Printf(stream, ":╬r ");
        Doc_Printf(stream, "╬tTragfähigkeit  ╬tmax U = ");
        Nachweis_Print_U(stream, m);
        Doc_Printf(stream, "\n");
        const double ct = w.max_utilisation_ct;
        if (ct > NONE) {
            Doc_Printf(stream, "╬tc/t-Verhältnis ╬tmax U = ");
            Nachweis_Print_U(stream, ct);
            Doc_Printf(stream, "\n");
        }
    }
    if (m < -0.1) {
        // A case whose bolts are pushed along their slots fails for want of a bearing
        // resistance, one whose bolts sit in holes with a large clearance for want of a shear
        // resistance: the result says so for each such case. Any other failing case keeps
        // the general error line.
        bool named = false, other = false;
        for (int i = 0; i < w.loads.count; i++) {
            const Hinge_Result_Tab &e = w.results[i];
            if (const char *rule = Hinge_Hole_Rule(e.result_flags)) {
                char text[160];
                std::snprintf(text, sizeof text, "Lk %d: %s", Hinge_Load_Case_Number(&w.loads, i), rule);
                Doc_Print_Red_Message(stream, text);
                named = true;
                continue;
            }
            if (e.result_flags & HINGE_FLAG_NOT_VERIFIABLE) other = true;
            for (int k : {HINGE_LEFT, HINGE_RIGHT})
                if (Nachweis_U_Failed(Side_Value(w, e, k))) other = true;
        }
        if (other || !named) Doc_Print_Calc_Error(stream, "der maximalen Ausnutzung");
    }
    if (w.error_flag)
        for (int i = 0; i < w.loads.count; i++)
            if (w.results[i].result_flags & HINGE_FLAG_CLEARANCE_GROUP) {
                const std::string text = Nachweis_Format_Text(
                    "Lk %d: %s", Hinge_Load_Case_Number(&w.loads, i), Bolt_Clearance_Group_Failed_Text());
                Doc_Print_Red_Message(stream, text.c_str());
            }
    if (w.error_flag)
        for (int i = 0; i < w.loads.count; i++)
            if (w.results[i].result_flags & HINGE_FLAG_WELD_VS_PLATE) {
                char text[120];
                std::snprintf(text, sizeof text,
                              "Lk %d: Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit",
                              Hinge_Load_Case_Number(&w.loads, i));
                Doc_Print_Red_Message(stream, text);
            }
    Hinge_Print_Slip_Not_Verified(First_Slip_Resistant_Bolt(w.geom), stream);
    Nachweis_Print_Final_Verdict(stream, level, m, w.error_flag != 0, o.tolerance);
    if (Eccentricity_Neglected(w)) Doc_Print_Violet_Hint(stream, ECCENTRICITY_NEGLECTED);
    Doc_Print_EC3_Condition_Hint(stream);
    Doc_Add_Space(0.3);
}

void Print_Literature_Group(FILE *stream, int group)
{
    const char *lines[NAD_LITERATURE_LINES] = {};
    const int n = NAD_Get_Literature_Entry(group, lines);
    for (int j = 0; j < n && j < NAD_LITERATURE_LINES; j++)
        Doc_Printf(stream, "%s%s\n", doc_message_prefix, lines[j] ? lines[j] : "");
    if (n > 0) Doc_Add_Space(0.3);
}

void Print_Chapters_After(const Hinge_Rec &w, FILE *stream)
{
    const Output_Options_Rec &o = w.output_options;
    if (o.annex_params) {
        Oli_Print_Module_Chapter(stream, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        NAD_Print_EC3_1_Params(stream);
    }
    if (!o.rules) return;
    Oli_Print_Module_Chapter(stream, "Vorschriften");
    if (w.standard == 1) {
        Print_Literature_Group(stream, 25);
    } else {
        for (int group : {11, 12, 13}) Print_Literature_Group(stream, group);
        Doc_Printf(
            stream,
            "%sECCS Document No. 126: European Recommendations for the Design of Simple Joints in Steel "
            "Structures.\n",
            doc_message_prefix);
        Doc_Printf(stream,
                   "%s  ECCS TC10 - Structural Connections, 2009. J.-P. Jaspart, J.-F. Demonceau, S. Renkin, "
                   "M. L. Guillaume\n",
                   doc_message_prefix);
        Doc_Add_Space(0.3);
    }
    if (w.geom.embedded_a) {
        Doc_Printf(stream,
                   "%sDeutscher Stahlbau-Verband: Typisierte Anschlüsse im Stahlhochbau nach EN 1993-1-8,\n",
                   doc_message_prefix);
        Doc_Printf(stream, "%s  IS - Gelenkige Stirnplattenanschlüsse, IW - Gelenkige Winkelanschlüsse\n",
                   doc_message_prefix);
        Doc_Printf(stream, "%s  IG - Gelenkige Winkelanschlüsse mit großem Spalt, IK - Ausklinkungen,\n",
                   doc_message_prefix);
        Doc_Printf(stream, "%s  Stahlbau Verlags- und Service GmbH, Düsseldorf, Ausgabe 2013\n",
                   doc_message_prefix);
        Doc_Add_Space(0.3);
    }
}

// What of a case's entry goes back into the caller's record: the
// utilisations and flags, and of an embedded record the plate's required
// thickness and least V_Rd; the rest stays 0.
Hinge_Result_Tab Handed_Back(const Hinge_Result_Tab &a, bool embedded)
{
    Hinge_Result_Tab b{};
    for (int i = 0; i < 2; i++) {
        b.u_sigma[i] = a.u_sigma[i];
        b.u_ct[i] = a.u_ct[i];
        b.u_shear[i] = a.u_shear[i];
        b.u_normal[i] = a.u_normal[i];
        b.u_interaction[i] = a.u_interaction[i];
        b.u_weld[i] = a.u_weld[i];
        b.u_conn[i] = a.u_conn[i];
        if (embedded) {
            b.case_req_plate_t[i] = a.case_req_plate_t[i];
            b.case_min_v_rd[i] = a.case_min_v_rd[i];
        }
    }
    b.result_flags = a.result_flags;
    return b;
}

// Step 14: what goes back into the caller's record.
void Write_Back(Hinge_Rec &w, Hinge_Rec *rec)
{
    for (int i = 0; i < 2; i++) {
        rec->geom.side[i].u_max = w.geom.side[i].u_max;
        if (w.geom.embedded_a) {
            rec->geom.side[i].weld_a = w.geom.side[i].weld_a;
            rec->geom.side[i].min_v_rd = w.geom.side[i].min_v_rd;
            rec->geom.side[i].req_plate_t = w.geom.side[i].req_plate_t;
        }
    }
    rec->max_utilisation = w.max_utilisation;
    rec->governing_case = w.governing_case;
    rec->max_utilisation_ct = w.max_utilisation_ct;
    rec->error_flag = w.error_flag;
    const bool embedded = w.geom.embedded_a != 0;
    // The caller's table was allocated empty for this calculation (step 1).
    // Of the same size, it takes the working copy's table over, each entry
    // cut to what goes back, which is what copying into it leaves; the
    // working copy keeps the caller's empty table, in which the detailed case
    // computes its one entry afresh. So the combinations' results are not
    // written into a second table of their size.
    if (rec->loads.count == w.loads.count) {
        for (int c = 0; c < w.loads.count; c++) w.results[c] = Handed_Back(w.results[c], embedded);
        std::swap(rec->results, w.results);
        return;
    }
    for (int c = 0; c < rec->loads.count && c < w.loads.count; c++)
        rec->results[c] = Handed_Back(w.results[c], embedded);
}

// Step 15: one case in detail after the chapters, chosen by its number in
// the input table; a chosen combination without forces says that it was not
// computed.
void Print_Detailed_Case(Hinge_Rec &w, FILE *stream, const std::vector<int> &without_forces,
                         std::optional<Hinge_Case_Setup_Rec> &setup)
{
    const int governing = w.governing_case >= 1 ? Hinge_Load_Case_Number(&w.loads, w.governing_case - 1) : -1;
    const int number = Output_Detailed_Case_Number(&w.output_options, governing);
    const int chosen = Hinge_Load_Case_Of_Number(&w.loads, number);
    Doc_End_Paragraph(stream);
    if (chosen < 0) {
        if (std::find(without_forces.begin(), without_forces.end(), number) != without_forces.end()) {
            Doc_Print_Cases_Without_Forces(stream, &number, 1);
            Doc_End_Paragraph(stream);
        }
        Doc_Start_New_Paragraph();
        return;
    }
    OLI_reserveSpaceCM(stream, 3.0);
    OLI_setBookmark(stream, 19, nullptr);
    report_heading_level = 1;
    Oli_Printf_Heading_Bookmark(stream, 1, 16, "Lk %d%s", number,
                                w.output_options.detail_case > 0 ? " (maßgebend)" : "");
    report_heading_level = 2;
    Doc_Add_Space(0.3);
    w.output_options.results = OUTPUT_RESULTS_STANDARD;
    w.results[chosen] = Hinge_Result_Tab{};
    Run_Cases(w, stream, stream, chosen, setup);
    Doc_End_Paragraph(stream);
}

// The input check's mode in a report of rec's detail: the forms without the
// cases print only its verdict line. *silent: the report does not print the
// check at all.
int Report_Check_Mode(const Hinge_Rec &rec, bool *silent)
{
    const int detail = rec.output_options.results;
    *silent = rec.geom.embedded_a && detail == OUTPUT_RESULTS_GOVERNING;
    return *silent || detail == OUTPUT_RESULTS_TABULAR || detail == OUTPUT_RESULTS_GOVERNING ? 1 : detail;
}

} // namespace

int Hinge_Judge_Host_Input(Hinge_Rec *rec)
{
    Hinge_Geom_Rec &g = rec->geom;
    Hinge_Complete_Reported_Input(rec->standard, &g, nullptr, 0);
    // The rules are judged once, here: their outcomes are kept for the
    // report, which prints them at its mode and shows their boxes, and filed
    // in the diagnostics sink now, for the window's calculation without one.
    const int errors = Hinge_Judge_Input(rec->standard, &g, rec->host_check);
    Hinge_File_Judgement(rec->host_check);
    g.host_judgement = errors ? HINGE_JUDGED_ERRORS : HINGE_JUDGED_OK;
    return errors;
}

void Hinge_Calc_Report(Hinge_Rec *rec, FILE *stream)
{
    if (!rec) return;
    // 1. The caller's record. A host's record (embedded_b) comes completed and
    // judged by the host's own input check; every other is completed here.
    const bool host_completed = rec->geom.embedded_b != 0;
    if (!host_completed)
        Hinge_Complete_Input(rec->standard, &rec->geom, 0); // the working copy's check judges
    // The combinations without forces are not computed; the result table and
    // a detailed request of one name them by their numbers.
    std::vector<int> without_forces;
    Hinge_Load_Drop_Empty(&rec->loads, &without_forces);
    if (rec->loads.count < 1) rec->loads.count = 1;
    Hinge_Alloc_Results(rec, rec->loads.count);
    for (Hinge_Side_Rec &s : rec->geom.side) Hinge_Clear_Side_Results(&s);
    rec->max_utilisation = rec->max_utilisation_ct = 0.0;
    rec->governing_case = -1;
    rec->error_flag = rec->loaded_case_count = rec->checks_active = 0;

    // 2. The working copy.
    Hinge_Rec &w = hinge_work_rec;
    Hinge_Reset(&w);
    Hinge_Copy(rec, &w);
    Hinge_Alloc_Results(&w, w.loads.count);

    // 3.-5. Transverse shears, restrictions, notches; then the one completion
    // of the working copy, as its report has it, before the sketches, the
    // protocol and the check read it. The copy of a host's completed record
    // is completed again only where the restrictions changed it.
    const int detail = rec->output_options.results;
    bool silent_check = false;
    const int mode = Report_Check_Mode(*rec, &silent_check);
    FILE *check_stream = silent_check ? nullptr : stream;
    const int check_messages = silent_check ? 0 : Show_Boxes();
    // What the restrictions and the completion change in the input, said
    // with the input (step 7).
    Nachweis_Outcome_List changes;
    if (Restrict_Input(w, changes) || !host_completed) {
        Hinge_Complete_Reported_Input(w.standard, &w.geom, check_stream, check_messages, &changes);
        // What the host judged is no longer the geometry computed.
        w.geom.host_judgement = HINGE_JUDGED_NONE;
        w.host_check.clear();
    }

    // 6. The facts of the load table, once for every case; 7. the run.
    for (int i = 0; i < w.loads.count; i++) w.loaded_case_count += Hinge_Load_Case_Nonzero(&w.loads, i);
    w.shear_y = Hinge_Load_Has_Shear_Y(&w);
    w.checks_active = (w.resistance_check || w.notch_check || w.weld_check) ? w.pass : 0;
    if (stream) {
        Print_Start(w, stream);
        Print_Input_Protocol(w, rec->output_options.graphics, stream);
    }
    // The restrictions' boxes show whether the check prints or not, as
    // before a box of them came up where it was made.
    Nachweis_Report_Outcomes(check_stream, changes, 0, Show_Boxes());
    if (w.geom.embedded_b && !w.checks_active) return;

    // 8. The input check with the report, on the completed working copy. A
    // host's judgement stands with its outcomes, which its check filed in
    // the diagnostics sink already: this report prints them at its own mode
    // and shows their boxes. A geometry no host judged as it stands is
    // judged here, once, and its outcomes filed. The flags the printed lines
    // raise (a failed check, the EC 3 hint) are raised here, where the lines
    // stand.
    // What no case changes, worked out once for every case of the calculation,
    // printing or silent, the detailed case after the chapters included: the
    // resistances of the bolts and the plates that depend on the geometry alone
    // (made by the first run of the cases).
    std::optional<Hinge_Case_Setup_Rec> setup;
    int errors = 0;
    if (w.geom.host_judgement != HINGE_JUDGED_NONE) {
        errors = w.geom.host_judgement == HINGE_JUDGED_ERRORS;
    } else {
        errors = Hinge_Judge_Input(w.standard, &w.geom, w.host_check);
        Hinge_File_Judgement(w.host_check);
    }
    Hinge_Print_Judgement(check_stream, w.host_check, mode);
    if (check_messages) Hinge_Show_Judgement_Boxes(w.host_check);
    bool computed = false;
    if (errors) {
        if (stream)
            Doc_Printf(stream, "%s╬H%sFehler in den Eingabedaten !!%s\n", doc_message_prefix,
                       Doc_Get_Color_Red(), Doc_Get_Color_Reset());
        Nachweis_File_Input_Refused();
        w.error_flag = 1;
    } else if (w.loaded_case_count == 0) {
        Doc_Print_No_Load(stream);
        if (stream) {
            Doc_Add_Space(0.3);
            Doc_End_Paragraph(stream);
            Doc_Start_New_Paragraph();
        }
        return;
    } else {
        // 9.-12. The cases, silently for the tabular and governing-case forms.
        FILE *case_stream =
            silent_check || detail == OUTPUT_RESULTS_TABULAR || detail == OUTPUT_RESULTS_GOVERNING ? nullptr
                                                                                                   : stream;
        Run_Cases(w, case_stream, stream, -1, setup);
        computed = true;
    }

    // The note that slip-resistant bolts were verified as bearing-type
    // ones, for the window, whether or not a report is written.
    // So is the note on an eccentricity the position neglects.
    if (computed && w.checks_active && w.loaded_case_count > 0 && First_Slip_Resistant_Bolt(w.geom))
        Diag_Add_Text(DIAG_HINT, Hinge_Slip_Not_Verified_Text());
    if (computed && w.checks_active && w.loaded_case_count > 0 && Eccentricity_Neglected(w))
        Diag_Add_Text(DIAG_HINT, ECCENTRICITY_NEGLECTED);

    // 13. Maxima, the result table and the final result.
    if (computed && w.checks_active) Find_Maxima(w);
    if (stream && computed && detail == OUTPUT_RESULTS_TABULAR) {
        if (w.geom.embedded_a)
            Hinge_Print_Shear_Table(stream, without_forces);
        else
            Hinge_Print_Utilisation_Table(stream, without_forces);
    }
    if (stream && computed && w.checks_active && w.loaded_case_count > 0) Print_Final_Result(w, stream);

    // 14. Write-back; 15. the chapters after the result.
    Write_Back(w, rec);
    if (!stream) return;
    Print_Chapters_After(w, stream);
    Print_Detailed_Case(w, stream, without_forces, setup);
}
