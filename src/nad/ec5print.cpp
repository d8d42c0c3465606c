// Timber group switches and printout.
#include "nad/ec5print.h"

#include "nad/appdef.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "platform/quorgrft.h"

namespace {

// Prints the timber parameters of the active annex as text tables, with nine on/off switches
// deciding which groups appear. NAD_EC5_Print first has NAD_EC5_Set_Visibility refill the switches
// from the running application, then walks through the groups and writes table commands and rows
// to the output document. The switches are shared state: NAD_EC5_Get_Visibility reports what the
// last refill left, and all are on before the first one. Switch 7 leads to Rules_Table, the long
// list of annex choices, which shares Crack_Block with the print routine.
int ec5_switch[NAD_EC5_SWITCH_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// Writes a complete block from #SHOWTABLE to #END_OF_TEXT, so a caller has to close its own table
// first. The numbers are fixed text and do not come from the record; a changed crack rule has to
// be edited here.
void Crack_Block(FILE *f, bool german)
{
    std::fprintf(f, "#SHOWTABLE\n0 1 2\n");
    std::fprintf(f, " Rissfaktor\n");
    std::fprintf(f, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    std::fprintf(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    std::fprintf(f, "0 0 -1 -1 0\n");
    if (german) {
        std::fprintf(f, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
        std::fprintf(f, " k╬\\cr╬r = 0.67       für Laubholz\n");
        std::fprintf(f, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
        std::fprintf(f, " k╬\\cr╬r = 1.0        sonst\n");
    } else {
        std::fprintf(f, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
        std::fprintf(f, " k╬\\cr╬r = 1.00   sonst                         \n");
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}

// The value has no field width: 1.30 takes four characters, while 10.00 would push the product
// name one column to the right.
void Gamma_Line(FILE *f, double value, const char *product)
{
    std::fprintf(f, "              └╬\\M╬r = %.2lf                     %s\n", value, product);
}

// Which rows follow the common factors depends on rules_flag. crack_printed tells whether the
// caller has already written the crack factor block, so that the German branch does not repeat it.
void Rules_Table(FILE *f, const NAD_EC5_Rec *r, bool crack_printed)
{
    NAD_Print_Table_Head(f);
    // Both alternatives are padded to 29 characters, so the text after them starts in the same
    // column either way. The paired texts up to 8.2.4 keep this width; new wording needs the same
    // padding.
    std::fprintf(f, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
                 r->na1_duration_classes ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
    std::fprintf(f, "\n");
    std::fprintf(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    std::fprintf(f, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n", r->gm_solid);
    Gamma_Line(f, r->gm_glulam, "Brettschichtholz");
    Gamma_Line(f, r->gm_clt, "Brettsperrholz");
    Gamma_Line(f, r->gm_lvl_plywood_osb, "LVL, Sperrholz, OSB");
    Gamma_Line(f, r->gm_particleboard, "Spanplatten");
    Gamma_Line(f, r->gm_hard_fibreboard, "Harte Faserplatten");
    Gamma_Line(f, r->gm_medium_fibreboard, "Mittelharte Faserplatten");
    Gamma_Line(f, r->gm_mdf, "MDF-Faserplatten");
    Gamma_Line(f, r->gm_soft_fibreboard, "Weiche Faserplatten");
    Gamma_Line(f, r->gm_connections, "Verbindungen");
    Gamma_Line(f, r->gm_punched_plates, "Nagelplatten");
    // Without the German rules the factor table ends here and the general crack factors follow.
    // The table is closed before Crack_Block because that opens a table of its own.
    if (!r->rules_flag) {
        std::fprintf(f, "\n\n");
        std::fprintf(f, "#END_OF_TEXT\n");
        Crack_Block(f, false);
    } else {
        // These two factors and the choices below are printed only under the German rules; each
        // choice row turns one flag of the record into words.
        Gamma_Line(f, r->gm_steel_in_connections, "Stahl in Verbindungen");
        Gamma_Line(f, r->gm_plasterboard, "Gipskarton, etc.");
        std::fprintf(f, " 3.1.3        %s Modifikationsbeiwerte\n\n",
                     r->na4_kmod_table ? "Tabelle NA.4 anwenden        " : "Tabelle NA.4 nicht anwenden  ");
        std::fprintf(f, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n\n",
                     r->na15_nail_strength ? "Tabelle NA.15 anwenden       "
                                           : "Tabelle NA.15 nicht anwenden ");
        std::fprintf(f, " 8.3.1.2      %s Einschlagtiefen > 4 d\n\n",
                     r->na11_nail_depth ? "NA.11 anwenden               " : "NA.11 nicht anwenden         ");
        std::fprintf(f, " 8.5.3 (2)    %s Gewindestangen zulassen\n\n",
                     r->na_threaded_rods ? "Gewindestangen nach NAD      " : "keine Gewindestangen         ");
        std::fprintf(f, " 6.3.3 (7)    %s Biegedrillknicknachweis\n\n",
                     r->na_ltb ? "Biegedrillknicken nach NAD   " : "Biegedrillknicken nach EC 5  ");
        std::fprintf(f, " 8.2.4 (1)    %s Verbindungsmittel\n\n",
                     r->na_simplified_fasteners ? "vereinfachtes Verf. nach NAD "
                                                : "Verfahren nach EC 5          ");
        // From here on one string fills both columns, so the gap to the second column is part of
        // the text: 22 characters and 8 blanks give the same 30 as 29 plus a blank above.
        std::fprintf(f, " 9.2.4.2      %s\n",
                     r->na20_wall_reduction ? "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"
                                            : "Keine Abminderung der Tragf.");
        std::fprintf(f, " (NA.20)  \n");
        std::fprintf(f, " 9.2.4.2      %s\n",
                     r->na21_sill_increase ? "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"
                                           : "Keine Erhöhung der char. Tragf.");
        std::fprintf(f, " (NA.21)  \n");
        std::fprintf(f, " 6.1          %s\n",
                     r->na_tension_joints
                         ? "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."
                         : "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.");
        std::fprintf(f, " (NA.8.1.6)  \n");
        std::fprintf(f, " 8.6          %s\n",
                     r->na_bore_hole ? "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"
                                     : "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen");
        std::fprintf(f, " (NA.7)  \n");
        std::fprintf(f, "\n");
        std::fprintf(f, "#END_OF_TEXT\n");
        if (!crack_printed) Crack_Block(f, true);
    }
    std::fprintf(f, "\n");
    std::fprintf(f, "#END_OF_TEXT\n");
}

} // namespace

// Settles the switches in three stages: all on, then the application's parts list if it has one,
// otherwise its number. An application that matches no rule keeps all nine groups.
void NAD_EC5_Set_Visibility(void)
{
    // The reset is needed because the array outlives the call; without it, an application with no
    // rule of its own would inherit the switches of an earlier call.
    for (int &s : ec5_switch) s = 1;
    // A parts list takes precedence: its answers fill all nine switches and the application number
    // is not looked at.
    if (NAD_App_Has_Parts_List()) {
        for (int k = 0; k < NAD_EC5_SWITCH_COUNT; k++) ec5_switch[k] = NAD_App_Uses_Part(5, k);
        return;
    }
    const int number = NAD_Find_App_Definition();
    // An undefined application leaves here with every switch still on.
    if (nad_app_undefined) return;
    // Number 242 ends with switches 0 to 6 and 8 on, number 220 with 0 to 6 only; the annex
    // choices of switch 7 are off for both.
    if (number == 220 || number == 242) {
        for (int k = 0; k <= 6; k++) ec5_switch[k] = 1;
        ec5_switch[7] = 0;
        ec5_switch[8] = number == 242 ? 1 : 0;
    } else if (number >= 73 && number <= 76) {
        // Numbers 73 to 76 show the annex choices alone. Switch 5 is off too, so Rules_Table
        // supplies the crack factors itself.
        for (int &s : ec5_switch) s = 0;
        ec5_switch[7] = 1;
    }
}

// An index outside 0 to 8 counts as switched off. The call does not refresh the switches.
int NAD_EC5_Get_Visibility(int k) { return (k >= 0 && k < NAD_EC5_SWITCH_COUNT) ? ec5_switch[k] : 0; }

// Returns 0 on every path, whether or not something was printed, so the result does not tell a
// caller if there was output. A null file or a missing set ends the call before the switches are
// touched.
int NAD_EC5_Print(FILE *f)
{
    if (!f) return 0;
    const NAD_EC5_Rec *r = NAD_Get_EC5_Set();
    if (!r) return 0;
    // The refill has to come before the first test of a switch; it also changes what
    // NAD_EC5_Get_Visibility reports afterwards.
    NAD_EC5_Set_Visibility();
    const int *sw = ec5_switch;
    OLI_setFlags(f, 0x380);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, 6.0);
    bool any = false;
    // The loop stops at 7 on purpose of the heading: switch 8 alone prints its shape factor text
    // further down without a title.
    for (int k = 0; k <= 7; k++) any = any || sw[k];
    if (any) {
        std::fprintf(f, "#SHOWTABLE\n1 3 0\n");
        std::fprintf(f, " Ausgewählte Nachweisparameter des nationalen Anhangs\n");
        std::fprintf(f, " %s\n", NAD_Get_Active_Name());
        std::fprintf(f, " \n");
        std::fprintf(f, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        std::fprintf(f, "0 0 0 0 0\n");
        OLI_setYPositionCM(f, 1, -0.5);
        // Switch 0 also governs the page layout. The position is kept in slot 4 before the
        // material factors, so that the next tables can start at the same height beside them.
        if (sw[0]) OLI_storeYPosition(f, 4);
        if (sw[1]) {
            std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
            std::fprintf(f, " Materialsicherheitsbeiwerte\n");
            std::fprintf(f, "1 0 -1 -1 2\n 27 45\n");
            std::fprintf(f, " Bemessungssituation         Holzart            Wert\n");
            std::fprintf(f, " ständig und vorübergehend   Vollholz           %.2f\n", r->gm_solid);
            std::fprintf(f, "                             Brettschichtholz   %.2f\n", r->gm_glulam);
            std::fprintf(f, " außergewöhnlich             alle Arten         %.2f\n", r->gm_accidental);
            std::fprintf(f, " Brandschutz                 alle Arten         %.2f\n", r->gm_fire);
            std::fprintf(f, "#END_OF_TEXT\n");
        }
        if (sw[0]) {
            // Goes back to the stored height and sets the 11.0 cm margin, which puts the following
            // tables next to the material factors. Slot 4 was filled above under the same switch.
            OLI_restoreYPosition(f, 4);
            OLI_setMarginsCM(f, 1, 11.0, 0);
        }
    }
    if (sw[2]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
        std::fprintf(f, " Modifikationsbeiwerte\n");
        std::fprintf(f, "2 0 -1 -1 1\n 10\n");
        std::fprintf(f, "            Nutzungsklasse\n");
        std::fprintf(f, " KLED        1     2     3\n");
        // The order of the rows must match the first index of kmod: 0 is permanent, 4 very short.
        // The second index is the service class less one, so kmod[1][2] appears under "lange" in
        // column 3.
        const char *rows[5] = {" ständig    %.2f  %.2f  %.2f\n", " lange      %.2f  %.2f  %.2f\n",
                               " mittel     %.2f  %.2f  %.2f\n", " kurz       %.2f  %.2f  %.2f\n",
                               " sehr kurz  %.2f  %.2f  %.2f\n"};
        // Each entry of rows serves as the format string, so every one must take exactly three
        // doubles.
        for (int d = 0; d < 5; d++) std::fprintf(f, rows[d], r->kmod[d][0], r->kmod[d][1], r->kmod[d][2]);
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    if (sw[3]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
        std::fprintf(f, " Verformungsbeiwerte\n");
        std::fprintf(f, "2 0 -1 -1 1\n 10\n");
        std::fprintf(f, "            Nutzungsklasse\n");
        std::fprintf(f, " KLED        1     2     3\n");
        std::fprintf(f, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", r->kdef[0], r->kdef[1], r->kdef[2]);
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    if (sw[4]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
        std::fprintf(f, " Verformungsgrenzwerte\n");
        std::fprintf(f, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
        std::fprintf(f, "1 0 -1 -1 1\n 10\n");
        std::fprintf(f, " Nachweis     normal    Kragarm\n");
        // The record holds the divisors of the span, not lengths: 300.0 prints as l/300, rounded
        // to a whole number. The first index picks the deflection, the second the normal span (0)
        // or the cantilever (1).
        std::fprintf(f, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", r->defl_limit[0][0], r->defl_limit[0][1]);
        std::fprintf(f, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", r->defl_limit[1][0], r->defl_limit[1][1]);
        std::fprintf(f, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", r->defl_limit[2][0], r->defl_limit[2][1]);
        std::fprintf(f, "#END_OF_TEXT\n");
        // Ends the side-by-side layout begun for switch 0, so that the texts below use the full
        // width again.
        if (sw[0]) {
            OLI_setMarginsCM(f, 1, 0, 0);
            OLI_setYPositionCM(f, 1, -6.2);
        }
    }
    // Only mode 1 selects the general crack factors; any other value prints the German ones.
    if (sw[5]) Crack_Block(f, r->kcr_mode != 1);
    // Switch 8 comes before 6, so the order on the page is not that of the switch numbers.
    if (sw[8]) {
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n");
        std::fprintf(f, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        // Prints the formula only. A coefficient of 0.15 and a maximum of 2.00 read "1 + 0.15 h/b,
        // jedoch maximal 2.00"; no h/b is evaluated here.
        std::fprintf(f, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", r->kshape_coeff, r->kshape_max);
        std::fprintf(f, "0 0 0 0 0\n");
    }
    if (sw[6]) {
        std::fprintf(f, "#SHOWTABLE\n0 3 1\n");
        std::fprintf(f, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        std::fprintf(f, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
        // Mode 1 names the characteristic combination; every other value falls to the
        // quasi-permanent one of the German amendment.
        if (r->sls3_mode == 1) {
            std::fprintf(f, " charakteristischer Kombination\n");
            std::fprintf(f, " gemäß EC5 (7.2) (2.2)...(2.5)\n");
        } else {
            std::fprintf(f, " quasiständiger Kombination\n");
            std::fprintf(f, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
        }
        std::fprintf(f, "0 0 0 0 0\n");
    }
    if (sw[0]) {
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n");
        std::fprintf(f, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
                        "Brettschichtholz):\n");
        std::fprintf(f, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", r->ltb_factor);
        std::fprintf(f, "0 0 0 0 0\n");
    }
    // Passing on switch 5 keeps the German crack factors from being printed twice.
    if (sw[7]) Rules_Table(f, r, sw[5] != 0);
    return 0;
}
