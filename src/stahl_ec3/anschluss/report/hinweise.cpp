// The notes of the moment-joint report.
#include "stahl_ec3/anschluss/report/hinweise.h"

#include <cmath>
#include <functional>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsectbeul.h"

namespace {

// Writes the notes that tell the reader of the joint report which model was used, what was not
// verified and where the resistance may not be ensured. Joint_Print_Notes builds a Note_Work,
// which evaluates the serious conditions once, and then prints either a single summary hint or the
// full list in four groups. The notes pass through a shared counter, which opens the block with
// the first one and becomes the return value. Three host application numbers suppress this output
// altogether. Two separate functions print short remarks on single components.
bool Host_Prints_Own_Notes()
{
    const int host = CurOb_Application_Number();
    return host == 155 || host == 167 || host == 168;
}

// The sides a joint processes: side 0 unless only side 1 exists, side 1
// unless only side 0 does.
bool Any_Side(const Joint_Geom_Rec &g, const std::function<bool(const Joint_Side_Rec &)> &test)
{
    for (int s = 0; s < 2; s++) {
        // The test never sees a side that is not processed, so leftover data there cannot trigger
        // a note. The search stops at the first match, and with no match the answer is false.
        if (Joint_Side_Processed(&g, s) && test(g.side[s])) return true;
    }
    return false;
}

// Covers the three bolted connection types; a welded side or one without a connection gives false.
bool Bolted(const Joint_Side_Rec &s)
{
    return s.conn_type == JOINT_CONN_END_PLATE || s.conn_type == JOINT_CONN_CLEATS ||
           s.conn_type == JOINT_CONN_COVER_PLATES;
}

bool Thin(double t) { return Comp_Is_In_Range_0_2_5(t) != 0; }

// The conditions that raise the summary hint. The detailed notes read the same values, so summary
// and list agree.
struct Conditions {
    bool n1, n3, n9, n10, n34, n36, n37;
};

Conditions Warning_Conditions(const Joint_Rec &J)
{
    const Joint_Geom_Rec &g = J.geom;
    Conditions c{};
    // Besides the joint state this needs a side with a connection type set and an e_1_col above
    // 0.1; a value of 0 counts as not given.
    c.n1 = g.state == JOINT_BEAM_TO_COLUMN &&
           Any_Side(g, [](const Joint_Side_Rec &s) { return s.conn_type > 0 && s.e_1_col > 0.1; });
    // A nonzero result for the column section or for the section of a processed side is enough.
    c.n3 = Xsect_Check_Flange_Width_For_Welds(&g.column) || Any_Side(g, [](const Joint_Side_Rec &s) {
               return Xsect_Check_Flange_Width_For_Welds(&s.section) != 0;
           });
    c.n9 = CurOb_Application_Number() == 161 && J.component_method == 0;
    // Excludes the condition before it, so at most one of the two hints about selected components
    // is printed. The order of the two assignments matters.
    c.n10 = !c.n9 && J.component_choice == 1;
    // True for an end plate with four bolts per row and more than three rows that hold bolts.
    // Empty rows are not counted: 4, 4, 0, 4, 4 gives four rows and meets the condition, 4, 4, 0,
    // 4 gives three and does not. The second bound keeps the index inside row_bolts.
    c.n34 = Any_Side(g, [](const Joint_Side_Rec &s) {
        if (s.conn_type != JOINT_CONN_END_PLATE || s.bolts_per_row != 4) return false;
        int rows = 0;
        for (int i = 0; i < s.rows && i < JOINT_MAX_ROWS; i++) rows += s.row_bolts[i] > 0;
        return rows > 3;
    });
    // Compares the narrower flange with the plate width less twice e_2. For b = 200 and e_2 = 40
    // the limit is 120, so flanges of 150 and 100 meet the condition.
    c.n36 = Any_Side(g, [](const Joint_Side_Rec &s) {
        return s.conn_type == JOINT_CONN_END_PLATE && s.separation_layer &&
               std::fmin(s.section.b_fo, s.section.b_fu) < s.end_plate.b - 2 * s.e_2;
    });
    // Both flags must be set, and in addition a side must be haunched or inclined; a T-joint
    // qualifies without either.
    c.n37 = J.verify_profile_welds && J.deviation_forces_announce_only &&
            (Any_Side(g, [](const Joint_Side_Rec &s) { return s.haunched || s.inclined; }) ||
             g.state == JOINT_T_JOINT);
    return c;
}

} // namespace

// Passes on the result of Doc_Printf; 0 without a stream. It does not touch the note counter.
int Joint_Print_Component_Needed(FILE *stream, int n)
{
    if (!stream) return 0;
    return Doc_Printf(
        stream,
        "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden %s\n",
        doc_message_prefix, n, Doc_Get_Mark_Violet());
}

int Joint_Print_Component_Not_Needed(FILE *stream)
{
    if (!stream) return 0;
    return Doc_Printf(stream, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n",
                      doc_message_prefix, Doc_Get_Mark_Violet());
}

namespace {

bool Cover_Plates(const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_COVER_PLATES; }

// The notes written so far; the first one opens the block "Hinweise".
struct Note_Work {
    // Held by reference, as is g, so the joint must outlive this object.
    const Joint_Rec &J;
    const Joint_Geom_Rec &g;
    // Calculated once on construction; later changes to the joint would not be seen.
    const Conditions c;
    FILE *stream;
    const char *const P = doc_message_prefix;
    const int st;
    // Number of notes, not of lines: continuation lines are printed directly and leave it alone.
    // Zero means that the block has not been opened.
    int count = 0;

    Note_Work(const Joint_Rec &j, FILE *s) : J(j), g(j.geom), c(Warning_Conditions(j)), stream(s), st(g.state)
    {}
    // The post-increment makes only the first call print the heading. A new note has to start
    // through note, hint or violet_note, or it may appear without the heading and be missing from
    // the count.
    void open()
    {
        if (count++ == 0) Doc_Printf(stream, "%s╬_Hinweise\n", doc_message_prefix);
    }
    // The text is itself the format and the prefix its only argument, so it needs exactly one %s,
    // and a literal percent sign must be doubled.
    void note(const char *text)
    {
        open();
        Doc_Printf(stream, text, doc_message_prefix);
    }
    // Unlike in note, no prefix is passed here, so these texts carry no %s.
    void hint(const char *text)
    {
        open();
        Doc_Print_Violet_Hint(stream, text);
    }
    // A note in violet followed by its hint line.
    void violet_note(const char *text, const char *hint_text)
    {
        // Prints just the prefix and counts the note; the coloured text follows as an argument and
        // is not read as a format.
        note("%s");
        Doc_Printf(stream, "%s%s%s\n", Doc_Get_Color_Violet(), text, Doc_Get_Color_Reset());
        // Called directly and not through hint, so that the two lines count as one note.
        Doc_Print_Violet_Hint(stream, hint_text);
    }
    bool side(const std::function<bool(const Joint_Side_Rec &)> &t) const { return Any_Side(g, t); }

    // The calculation model: a continuous column, a left connection turned into a right one,
    // the profiles, a lying connection.
    void Print_Model_Notes()
    {
        // The hint line belongs to the note above it and is printed without counting again.
        if (c.n1) {
            note("%sEs wird der Anschluss eines Trägers an eine durchlaufende Stütze nachgewiesen.\n");
            Doc_Print_Violet_Hint(
                stream,
                "  Zur vollständigen Bemessung eines Stützenendes sind ggf. weitere Nachweise erforderlich");
        }
        if (st == JOINT_FRAME_CORNER && g.sides == 1) {
            note("%sEin linksseitiger Anschluss wird in einen rechtsseitigen transformiert. Alle "
                 "Bezeichnungen "
                 "und\n");
            // Completes the sentence begun in the note; the line break falls between the two
            // calls.
            Doc_Printf(stream, "%s  Meldungen beziehen sich auf dieses Berechnungsmodell.\n", P);
        }
        if (c.n3)
            hint("Es können nur Verbindungen von Doppel-T-Profilen mit 2 ausgeprägten Flanschen berechnet "
                 "werden");
        // Variant 2 is calculated on the turned model, so the reader is told that beam, column and
        // internal forces are exchanged.
        if ((st == JOINT_FRAME_CORNER || st == JOINT_T_JOINT) && g.variant == 2) {
            note("%sDie Berechnung einer Verbindung mit liegendem Anschluss (Variante 2) erfolgt für das "
                 "gedrehte Modell,\n");
            Doc_Printf(stream,
                       "%s  d.h. nachfolgend sind Träger und Stütze sowie die Schnittgrößen vertauscht.\n",
                       P);
            Doc_Printf(stream,
                       "%s  Alle Bezeichnungen und Meldungen beziehen sich auf dieses Berechnungsmodell.\n",
                       P);
            // The remark on the stiffeners stays inside the block for variant 2 and needs one side
            // that is both inclined by more than 0.1 degrees and fitted with ribs.
            if (st == JOINT_T_JOINT && J.check_stiffeners &&
                side([](const Joint_Side_Rec &s) { return std::fabs(s.incl_deg) > 0.1 && s.ribs; })) {
                // With both sides the angle of side 0 is taken.
                const double deg = g.side[g.sides == 1 ? 1 : 0].joint_incl_deg;
                // The angle is converted to radians for the cosine: 30 degrees gives 1 / 0.866 and
                // is printed as 1.15.
                Doc_Printf(stream,
                           "%sDie Stegsteifen sind senkrecht zur Trägerachse angeordnet. Werden sie jedoch "
                           "parallel zur "
                           "Stützenachse\n%s  angebracht, ist die Ausnutzung der Steifen mit dem Faktor "
                           "1/cos(║╬\\b╬r) "
                           "= "
                           "%.2lf zu vergrößern.\n",
                           P, P, 1.0 / std::cos(deg * M_PI / 180.0));
            }
        }
    }

    // Preloaded bolts, bolt spacing, haunches, welded splices and the choice of the
    // components.
    void Print_Bolt_And_Method_Notes()
    {
        if (side([](const Joint_Side_Rec &s) { return Bolted(s) && s.bolt.preloadable; })) {
            note("%sDer Nachweis der Verbindung nach EC 3-1-8 erfolgt ohne Berücksichtigung der "
                 "Vorspannkräfte.\n");
            // One side with slip-resistant preloadable bolts selects the demand for planned
            // preloading; otherwise the second line merely permits it.
            if (side([](const Joint_Side_Rec &s) {
                    return Bolted(s) && s.bolt.preloadable && s.bolt.slip_resistant;
                }))
                Doc_Printf(stream,
                           "%s  Bei Nachweisen der Schraubenkategorie E (für Zug), C (für Abscheren) sind "
                           "HV-Schrauben "
                           "planmäßig vorzuspannen.\n",
                           P);
            else
                Doc_Printf(
                    stream,
                    "%s  Verbindungen können jedoch mit vorgespannten HV-Schrauben ausgeführt werden.\n", P);
        }
        if (!g.check_bolt_spacing && side(Bolted)) note("%sSchraubenabstände werden ╬_nicht╬r überprüft.\n");
        // Three lines form one note, printed once even if both sides are haunched.
        if (side([](const Joint_Side_Rec &s) { return s.haunched && s.section.rolled; })) {
            note(
                "%sBei gevouteten Trägern wird der untere Flansch des Trägerprofils nicht berücksichtigt. Es "
                "wird ein "
                "fiktives\n");
            Doc_Printf(
                stream,
                "%s  Profil aus dem oberen Trägerflansch, dem Trägersteg und dem Voutenflansch gebildet.\n",
                P);
            Doc_Printf(stream,
                       "%s  Lediglich bei der Berechnung des Stirnblechs geht der untere Trägerflansch als "
                       "Zwischensteife "
                       "ein.\n",
                       P);
        }
        if (st == JOINT_BEAM_SPLICE &&
            side([](const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_WELDED; }))
            note("%sDie Biegetragfähigkeit der Verbindung entspricht der Tragfähigkeit der Schweißnähte in "
                 "der "
                 "Verbindung.\n");
        if (c.n9)
            hint("Es wird nur Grundkomponente 15 nachgewiesen, die Tragfähigkeit der Verbindung ist ggf. "
                 "nicht "
                 "gewährleistet");
        if (c.n10)
            hint("Es sind einzelne Grundkomponenten ausgewählt, die ggf. die Tragfähigkeit der Verbindung "
                 "nicht "
                 "gewährleisten");
        // The per-case choice of rows is mentioned only with the component method and both
        // tension-zone options on. In a beam-to-column joint a connected side must also have
        // e_1_col above 0.1, as in the first warning condition.
        if (J.component_method && g.tension_zone_rows_only && g.tension_zone_per_case &&
            side([st = st](const Joint_Side_Rec &s) {
                // The joint state reaches the lambda as a copied init capture, so it does not need
                // the object itself.
                return s.conn_type > 0 && (st != JOINT_BEAM_TO_COLUMN || s.e_1_col > 0.1);
            }))
            note("%sDie relevanten Schraubenreihen werden je Lastkombination aus der elastischen Zugzone "
                 "ermittelt.\n");
    }

    // Sections, welds and stiffeners that are not verified.
    void Print_Unchecked_Notes()
    {
        // A beam splice depends on verify_sections_at_cut alone; the other joint states need
        // check_sections as well, and either flag being off brings the note.
        if (!J.verify_sections_at_cut || (st != JOINT_BEAM_SPLICE && !J.check_sections))
            note("%sDie Querschnittsprofile werden nicht nachgewiesen.\n");
        if (side(Cover_Plates)) note("%sBeulen wird nicht untersucht.\n");
        if (!J.check_haunch_connection && side([](const Joint_Side_Rec &s) { return s.haunched != 0; }))
            note("%sDer Anschluss der Voute an den Träger wird nicht nachgewiesen.\n");
        if (st == JOINT_BEAM_TO_COLUMN && !J.check_column_web)
            note("%sDas Stützenstegfeld wird nicht nachgewiesen.\n");
        // The column data count only outside a beam splice. The same guard recurs in the tests of
        // column stiffeners and web plates.
        if ((st != JOINT_BEAM_SPLICE && !g.column.rolled) ||
            side([](const Joint_Side_Rec &s) { return !s.section.rolled; }))
            note("%sDie Schweißnähte des geschweißten Profils werden nicht nachgewiesen.\n");
        if (side([](const Joint_Side_Rec &s) { return s.haunched && s.section.rolled; }))
            note("%sDie Schweißnähte des Voutenprofils werden nicht nachgewiesen.\n");
        // A weld size below 0.001 is taken as no weld given for the web plates.
        if (st != JOINT_BEAM_SPLICE && g.col_web_plates && g.col_web_plate_a < 0.001)
            note("%sDie Schweißnähte der Stegbleche werden nicht nachgewiesen.\n");
        if (!g.tstub_with_welds &&
            side([](const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_END_PLATE; }))
            note("%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht "
                 "berücksichtigt.\n");
        if (!g.check_cleat_bending &&
            side([](const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_CLEATS; }))
            note("%sDer an der Stütze anliegende Winkelschenkel wird nicht auf Biegung nachgewiesen.\n");
        if (!g.geom_option_a &&
            side([](const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_WELDED; }))
            note("%sDie Schweißnähte werden nicht überprüft.\n");
        // With the stiffener check off, the note still needs stiffeners to speak of: those of the
        // column, or ribs on a haunched side when the haunch connection is checked.
        if (!J.check_stiffeners && ((st != JOINT_BEAM_SPLICE && g.col_stiffeners) ||
                                    (J.check_haunch_connection &&
                                     side([](const Joint_Side_Rec &s) { return s.haunched && s.ribs; }))))
            note("%sStegsteifen werden nicht nachgewiesen.\n");
        if (st == JOINT_FRAME_CORNER && g.variant != 3 && !J.check_buckling)
            note("%sPlatten- und Schubbeulen wird nicht untersucht.\n");
        // Whether the shear field counts as covered depends on component_choice. For 0 the column
        // web check covers it, for 1 bit 0 of component_mask does: a mask of 5 suppresses the
        // note, a mask of 6 brings it. Other choices bring it regardless.
        if ((st == JOINT_FRAME_CORNER || st == JOINT_T_JOINT) && g.variant != 3 && !J.check_shear_field &&
            ((J.component_choice == 0 && !J.check_column_web) ||
             (J.component_choice == 1 && !(J.component_mask & 1)) ||
             (J.component_choice != 0 && J.component_choice != 1)))
            note("%sDas Schubfeld wird nicht untersucht.\n");
    }

    // Thin stiffeners, plates, the end-plate rows and the notes in violet.
    void Print_Detail_Notes()
    {
        // Three sources are tested: column stiffeners, ribs and intermediate stiffeners. The last
        // count only if the column has stiffeners too and their number is above 0.
        if ((st != JOINT_BEAM_SPLICE && g.col_stiffeners && Thin(g.col_stiffener.t)) ||
            side([](const Joint_Side_Rec &s) { return s.ribs && Thin(s.rib.t); }) ||
            (st != JOINT_BEAM_SPLICE && g.col_stiffeners && side([](const Joint_Side_Rec &s) {
                 return s.inter_stiffeners > 0 && Thin(s.inter_stiffener_t);
             })))
            note("%sStegsteifen mit Blechdicken < 2.5 mm werden ignoriert.\n");
        // Applies only to joints with two sides; among T-joints only to variant 1.
        if ((st == JOINT_BEAM_TO_COLUMN || (st == JOINT_T_JOINT && g.variant == 1)) && g.sides == 2 &&
            g.col_stiffeners && g.col_stiffener_level)
            note("%sDie zusätzlichen Stegsteifen in Höhe der inneren Trägerflansche werden nicht "
                 "nachgewiesen.\n");
        if (!g.check_web_plate_dims && ((st != JOINT_BEAM_SPLICE && g.col_web_plates) ||
                                        side([](const Joint_Side_Rec &s) { return s.web_plates != 0; })))
            note("%sDie Stegblechabmessungen werden nicht überprüft.\n");
        if (!g.tstub_method && side(Bolted))
            note("%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.\n");
        // Looks for an end plate whose h_o or h_u exceeds the matching e_o or e_u; one of the two
        // is enough.
        if (!g.projection_row_option && side([](const Joint_Side_Rec &s) {
                return s.conn_type == JOINT_CONN_END_PLATE &&
                       (s.end_plate_h_o > s.e_o || s.end_plate_h_u > s.e_u);
            }))
            note("%sZur Schraubenreihe im Überstand ist eine korrespondierende Reihe zwischen den "
                 "Trägerflanschen "
                 "erforderlich.\n");
        if (st == JOINT_T_JOINT && g.splice_gap > 0.1 &&
            side([](const Joint_Side_Rec &s) { return s.section.type != 1; }))
            note("%sDie Gurtlaschen werden nicht auf Biegung nachgewiesen.\n");
        // A thickness up to 0.1 means that there is no head plate, so nothing is said about its
        // effect.
        if ((st == JOINT_FRAME_CORNER || st == JOINT_T_JOINT) && (g.variant == 1 || g.variant == 2) &&
            g.head_plate_t > 0.1 && !g.head_plate_effective &&
            side([](const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_END_PLATE; }))
            note("%sDie Kopfplatte ist statisch nicht wirksam.\n");
        if (side(Cover_Plates)) note("%sBlockversagen von Schraubengruppen wird nicht untersucht.\n");
        if (J.consider_shear && J.component_method && g.shear_with_tension &&
            side([](const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_END_PLATE; }))
            note("%sDie vereinfachte Berechnung der Querkrafttragfähigkeit berücksichtigt alle "
                 "Schraubenreihen.\n");
        if (c.n34)
            violet_note("Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht,",
                        "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet");
        // The test for the welded case mixes joint and side data: the variant comes from g,
        // captured by reference, the splice flag from the side.
        if (!J.partial_forces && g.limit_bolt_resistance && side([&g = g](const Joint_Side_Rec &s) {
                return s.conn_type == JOINT_CONN_END_PLATE ||
                       (s.conn_type == JOINT_CONN_WELDED && g.variant == 1 && s.beam_end_plate_splice);
            })) {
            note("%sFür die Berechnung der Anschlusstragfähigkeit mit der Komponentenmethode wird bei "
                 "geschraubten\n");
            Doc_Printf(
                stream,
                "%s  Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC 3-konform!).\n", P);
        }
        if (c.n36)
            violet_note(
                "Berechnung der thermischen Trennschicht: Kein ausgeprägtes bzw. passendes Doppel-T-Profil "
                "vorhanden,",
                "  das Berechnungsverfahren ist ggf. nicht zulässig");
        if (c.n37)
            violet_note("Flanschneigung bzgl. Anschlussebene: Umlenkkräfte werden nicht berücksichtigt,",
                        "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet");
    }
};

} // namespace

// Returns the number of notes written. It is 0 for a null argument, for a host that prints its own
// notes, and in the summary mode even when the hint was printed.
int Joint_Print_Notes(const Joint_Rec *joint, FILE *stream, int flag)
{
    if (!joint || !stream || Host_Prints_Own_Notes()) return 0;
    Note_Work w(*joint, stream);
    const Conditions &c = w.c;
    // The summary goes straight to the stream without opening the block, since it only refers the
    // reader to the notes.
    if (flag == 1) {
        if (c.n1 || c.n3 || c.n9 || c.n10 || c.n34 || c.n36 || c.n37)
            Doc_Print_Violet_Hint(
                stream, "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)");
        return 0;
    }
    // The call order is the order in the report. Whichever group writes the first note opens the
    // block, so none of them depends on an earlier one.
    w.Print_Model_Notes();
    w.Print_Bolt_And_Method_Notes();
    w.Print_Unchecked_Notes();
    w.Print_Detail_Notes();
    return w.count;
}
