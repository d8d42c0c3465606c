// Input listing of a bolted plate connection.
#include "stahl_ec3/elements/boltlist.h"

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltprint.h"

namespace {

// Raises the left indent by 0.3 cm for a block and restores it at its end.
struct Indent_Block {
    // Holds the exact indent found on entry. The destructor writes this value back instead of
    // subtracting 0.3, so nested blocks unwind in reverse order without rounding drift, and an
    // early return restores the indent too.
    double saved;
    Indent_Block() : saved(Doc_Get_Left_Indent()) { Doc_Set_Left_Indent(saved + 0.3); }
    ~Indent_Block() { Doc_Set_Left_Indent(saved); }
    Indent_Block(const Indent_Block &) = delete;
    Indent_Block &operator=(const Indent_Block &) = delete;
};

// The type code is used directly as the index, so the words must stay in the order of the codes: 2
// gives "Injektionsschraube". A code outside 0 to 3 gives an empty string, which is still valid
// for the %s of the callers.
const char *Kind_Word(int type)
{
    static const char *const words[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
    return (type >= 0 && type <= 3) ? words[type] : "";
}

// Each plate line is built from several calls: only the first piece carries the message prefix,
// and the dimensions follow the word "mit" on the same line. After the plates, a pin gets its gap
// and edge distances, any other fastener its filler plate.
void Print_Plates(const Bolt_Conn_Rec *c, FILE *out, int detail)
{
    const bool pin = c->bolt.type == BOLT_TYPE_PIN;
    // Bit 0x1 is added only when the material is not listed in bands, giving 0x45 instead of 0x44.
    // With bands, the material follows below through Matl_Print_Bands.
    const int flags = 0x44 | (c->plate_material_bands ? 0 : 0x1);
    // Both format strings take exactly one %s, so the choice between them must keep the argument
    // list the same.
    Doc_Printf(out, pin ? "%sAugenstab 1" : "%sBlech 1", doc_message_prefix);
    if (c->options & BOLT_CONN_NO_PLATE1) Doc_Printf(out, " (ohne Nachweis)");
    Doc_Printf(out, " mit ");
    Plate_Print_Dimensions(&c->plate1, out, flags, detail, "1");
    Doc_Printf(out, pin ? "%sAugenstab 2" : "%sBlech 2", doc_message_prefix);
    if (c->options & BOLT_CONN_NO_PLATE2) Doc_Printf(out, " (ohne Nachweis)");
    Doc_Printf(out, " mit ");
    Plate_Print_Dimensions(&c->plate2, out, flags, detail, "2");
    if (pin) {
        if (c->plate_material_bands) Matl_Print_Bands(&c->plate1.material, out, 0x44, detail, "p");
        Doc_Printf(out, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n", doc_message_prefix,
                   c->pin_gap);
        // The edge distances of a pin matter only to the geometry check, so they are listed only
        // when one of its options is chosen.
        if (c->pin_geometry_option > 0) {
            Doc_Printf(out, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n",
                       doc_message_prefix, c->e1);
            Doc_Printf(out, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n",
                       doc_message_prefix, c->e2);
        }
    } else {
        if (c->filler) {
            Doc_Printf(out, "%sFutterblech mit ", doc_message_prefix);
            Doc_Printf(out, "Dicke t╬\\p╬r = %.1lf mm\n", c->filler_t);
        }
        if (c->plate_material_bands)
            Matl_Print_Bands(&c->plate1.material, out, 0x44, detail,
                             c->bolt.type == BOLT_TYPE_RIVET ? "r" : "");
    }
}

// Expects a shear category of at least 1, which the caller tests. The title names the category and
// the checks that apply to it; the indented lines below give the data those checks use.
void Print_Shear(const Bolt_Conn_Rec *c, FILE *out)
{
    const int cat = c->shear_category;
    const char *kind = Kind_Word(c->bolt.type);
    // Categories 1, 2 and 3 become A, B and C, for example 'A' + 3 - 1 = 'C'. Another number shows
    // as a question mark.
    Doc_Printf(out, "%sScherverbindung Kategorie %c", doc_message_prefix,
               cat >= 1 && cat <= 3 ? 'A' + cat - 1 : '?');
    // One slot for each of the four conditions below; a further check needs a larger array.
    const char *items[4];
    int n = 0;
    if (c->check_shear) items[n++] = "Abscheren";
    if (c->check_bearing) items[n++] = "Lochleibungsversagen";
    // The switch alone is not enough: slip is named only for categories B and C, net section
    // failure only for C. With all four switches on, category A therefore lists just "Abscheren,
    // Lochleibungsversagen".
    if (c->check_slip && (cat == BOLT_CAT_B || cat == BOLT_CAT_C)) items[n++] = "Gleiten";
    if (c->check_net_section && cat == BOLT_CAT_C) items[n++] = "Querschnittsversagen";
    if (n > 0) {
        Doc_Printf(out, " (");
        for (int i = 0; i < n; ++i) Doc_Printf(out, "%s%s", i ? ", " : "", items[i]);
        Doc_Printf(out, ")");
    }
    Doc_Printf(out, ":\n");

    // Created after the title is complete, so the title keeps the outer indent and all that
    // follows in this function is set in.
    Indent_Block block;
    // Forces are stored in N and shown in kN, so 25000 prints as 25.0. Category B adds the
    // serviceability force because its slip check is made in that state; category C adds the sum
    // of the shear forces.
    if (c->with_loads) {
        Doc_Printf(out, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n",
                   doc_message_prefix, kind, Unit_N_To_kN(c->f_v_ed));
        if (cat == BOLT_CAT_B)
            Doc_Printf(out,
                       "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n",
                       doc_message_prefix, kind, Unit_N_To_kN(c->f_v_ed_ser));
        if (cat == BOLT_CAT_C)
            Doc_Printf(out, "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n",
                       doc_message_prefix, kind, Unit_N_To_kN(c->sum_f_v_ed));
    }
    if (c->bolt.type == BOLT_TYPE_BOLT)
        Doc_Printf(out,
                   (c->options & BOLT_CONN_THREAD_IN_SHEAR_PLANE)
                       ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                       : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                   doc_message_prefix);
    // Lengths up to 0.001 mm count as not given here and in the distances below, so an unset zero
    // prints no line.
    if (c->l_j > 0.001)
        Doc_Printf(out, "%sAbscheren:  Langer Anschluss mit L╬\\j╬r = %.1lf mm\n", doc_message_prefix,
                   c->l_j);
    // The line is put together from the distances that are present. With e1 = 30, e1_2 = 0 and p1
    // = 70 it shows the edge distance 30.0 mm, a comma and the hole spacing 70.0 mm.
    if (c->e1 > 0.001 || c->e1_2 > 0.001 || c->p1 > 0.001) {
        Doc_Printf(out, "%sLochleibung in Kraftrichtung", doc_message_prefix);
        Doc_Printf(out, ":\n");
        // Nested in the outer block, this sets the distances in by 0.6 cm in total; the indent
        // falls back to 0.3 cm at the closing brace.
        Indent_Block line;
        Doc_Printf(out, "%s", doc_message_prefix);
        // Decides both whether the word "Randabstand" appears and whether a comma is needed before
        // the hole spacing.
        bool edge = c->e1 > 0.001 || c->e1_2 > 0.001;
        if (edge) {
            Doc_Printf(out, "Randabstand ");
            if (c->e1 > 0.001) Doc_Printf(out, "e╬\\1,1╬r = %.1lf mm", c->e1);
            if (c->e1 > 0.001 && c->e1_2 > 0.001) Doc_Printf(out, ", ");
            if (c->e1_2 > 0.001) Doc_Printf(out, "e╬\\1,2╬r = %.1lf mm", c->e1_2);
        }
        if (c->p1 > 0.001) {
            if (edge) Doc_Printf(out, ",  ");
            Doc_Printf(out, "Lochabstand p╬\\1╬r = %.1lf mm", c->p1);
        }
        Doc_Printf(out, "\n");
    }
    if (c->e2 > 0.001 || c->p2 > 0.001) {
        Doc_Printf(out, "%sLochleibung quer zur Kraftrichtung", doc_message_prefix);
        Doc_Printf(out, ":\n");
        Indent_Block line;
        Doc_Printf(out, "%s", doc_message_prefix);
        if (c->e2 > 0.001) Doc_Printf(out, "Randabstand e╬\\2╬r = %.1lf mm", c->e2);
        if (c->e2 > 0.001 && c->p2 > 0.001) Doc_Printf(out, ",  ");
        if (c->p2 > 0.001) Doc_Printf(out, "Lochabstand p╬\\2╬r = %.1lf mm", c->p2);
        Doc_Printf(out, "\n");
    }
    // A missing p2 means there is no second row across the force, which in single shear is a case
    // of its own for bearing.
    if (c->n_shear_planes == 1 && c->p2 < 0.001)
        Doc_Printf(out,
                   "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                   doc_message_prefix);
    if (cat == BOLT_CAT_B || cat == BOLT_CAT_C) {
        // The class letter is a single character, so it gets a terminator to be printed with %s.
        char letter[2] = {Bolt_Conn_Get_Slip_Class_Letter(c->slip_class), '\0'};
        Doc_Printf(out, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", doc_message_prefix,
                   letter, Bolt_Conn_Get_Slip_Factor_Mu(c->slip_class));
        // The net area is kept in mm² and shown in cm²: 1250 mm² prints as 12.500 cm². An area up
        // to 0.1 mm² counts as not given.
        if (cat == BOLT_CAT_C && c->a_net > 0.1)
            Doc_Printf(out,
                       "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = "
                       "%.3lf cm²\n",
                       doc_message_prefix, Unit_mm2_To_cm2_Div(c->a_net));
    }
    if (c->skip_spacing_check) Doc_Printf(out, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n");
}

// Lists tension, block tearing and angles in one leg, each only when it is switched on. The caller
// does not come here for pins or injection bolts.
void Print_Further(const Bolt_Conn_Rec *c, FILE *out)
{
    const char *kind = Kind_Word(c->bolt.type);
    const int cat = c->tension_category;
    if (cat >= 1) {
        Doc_Printf(out, "%sZugverbindung Kategorie %c", doc_message_prefix,
                   cat == BOLT_CAT_D   ? 'D'
                   : cat == BOLT_CAT_E ? 'E'
                                       : '?');
        // With loads the title ends in a colon and the forces follow; without them the line is
        // simply closed, as there is nothing to list below it.
        if (c->with_loads) {
            if (c->check_punching) Doc_Printf(out, " (Zug, Durchstanzen)");
            Doc_Printf(out, ":\n");
            Indent_Block block;
            Doc_Printf(out, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Edr╬r = %.1lf kN\n",
                       doc_message_prefix, kind, Unit_N_To_kN(c->f_t_ed));
            // The condition is the shear category, not the tension category: the slip resistance
            // of category B in the serviceability state is reduced by the tension force of that
            // same state.
            if (c->shear_category == BOLT_CAT_B)
                Doc_Printf(
                    out, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n",
                    doc_message_prefix, kind, Unit_N_To_kN(c->f_t_ed_ser));
        } else {
            Doc_Printf(out, "\n");
        }
    }
    // For rivets the listing ends with tension; block tearing and angles are not listed even if
    // their switches are set.
    if (c->bolt.type == BOLT_TYPE_RIVET) return;
    if (c->check_block_tearing) {
        Doc_Printf(out, "%sBlockversagen von Schraubengruppen:\n", doc_message_prefix);
        Indent_Block block;
        if (c->with_loads)
            Doc_Printf(out, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n",
                       doc_message_prefix, kind, Unit_N_To_kN(c->v_eff_ed));
        // These areas are printed in mm² as stored, unlike the net area of the slip check, which
        // is converted to cm².
        Doc_Printf(out, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n", doc_message_prefix,
                   c->a_nt);
        Doc_Printf(out, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n",
                   doc_message_prefix, c->a_nv);
        Doc_Printf(out,
                   (c->options & BOLT_CONN_CENTRIC_GROUP)
                       ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                       : "%sSchraubengruppe unter exzentrischer Belastung\n",
                   doc_message_prefix);
    }
    if (c->check_angle) {
        Doc_Printf(out, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", doc_message_prefix);
        Indent_Block block;
        if (c->with_loads)
            Doc_Printf(out, "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n",
                       doc_message_prefix, kind, Unit_N_To_kN(c->n_ed_angle));
        Doc_Printf(out, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", doc_message_prefix, c->angle_bolts);
        Doc_Printf(out, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n", doc_message_prefix,
                   c->a_net_angle);
    }
}

} // namespace

// Prints nothing when the record or the stream is null. Fastener and plates come first for every
// type; then pins take a branch of their own, and the other types go on to Print_Shear and
// Print_Further.
void Bolt_Conn_Print_Input(const Bolt_Conn_Rec *c, FILE *out, int detail)
{
    if (!c || !out) return;
    const bool pin = c->bolt.type == BOLT_TYPE_PIN;

    Doc_Printf(out, "%s╬HVerbindungsmittel\n", doc_message_prefix);
    {
        // The braces end this block before the next heading, so that heading returns to the outer
        // indent.
        Indent_Block block;
        Bolt_Print(&c->bolt, -1, 0, out, detail);
    }
    Doc_Printf(out, "%s╬HAnschlussbleche\n", doc_message_prefix);
    {
        Indent_Block block;
        Print_Plates(c, out, detail);
    }

    if (pin) {
        // Without loads the listing of a pin ends after the plates, before the heading of the
        // checks, so no empty section is left.
        if (!c->with_loads) return;
        Doc_Printf(out, "%s╬HNachweise\n", doc_message_prefix);
        Indent_Block block;
        // For a pin, f_v_ed is the force in the eye bar; for the other fasteners the same field is
        // the shear force of one fastener.
        Doc_Printf(out, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n",
                   doc_message_prefix, Kind_Word(c->bolt.type), Unit_N_To_kN(c->f_v_ed));
        if (c->bolt.pin_replaceable)
            Doc_Printf(
                out,
                "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n",
                doc_message_prefix, Kind_Word(c->bolt.type), Unit_N_To_kN(c->f_v_ed_ser));
        // Option 1 prints as A and every higher value as B; zero or less prints nothing.
        if (c->pin_geometry_option >= 1) {
            Doc_Printf(out, "%sGeometrische Anforderungen an Augenstäbe mit ", doc_message_prefix);
            Doc_Printf(out, "%s\n",
                       c->pin_geometry_option == 1
                           ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"
                           : "Möglichkeit B: Geometrie ist vorgegeben");
        }
        return;
    }

    Doc_Printf(out, "%s╬HNachweise\n", doc_message_prefix);
    // Lives to the end of the function, so the return for injection bolts below restores the
    // indent as well.
    Indent_Block block;
    // Any number of shear planes other than 1 is listed as double shear.
    Doc_Printf(out, c->n_shear_planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n",
               doc_message_prefix);
    if (c->shear_category >= 1) Print_Shear(c, out);
    if (c->bolt.type == BOLT_TYPE_INJECTION) return;
    Print_Further(c, out);
}
