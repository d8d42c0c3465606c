// Load-factor printout.
#include "nad/ec0print.h"

#include "nad/appdef.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "platform/quorgrft.h"

#include <vector>

namespace {

// Writes the load factors of the active annex to an open stream as marked-up text: table blocks
// from #SHOWTABLE to #END_OF_TEXT, with OLI_ calls between them for margins and positions.
// NAD_EC0_Print fetches the record and passes it to Print_Buildings and Print_Bridges, which share
// Gamma_Tables for the partial factors and then print their own combination factors. The label
// arrays run parallel to the arrays of NAD_EC0_Rec, so neither order may change alone. Position
// slot 4 is shared layout state: Part_Heading stores it, and later steps return to it to set one
// table beside another.
const char *const bldg_kind_label[7] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
    "Erdbeben"};
// Entry i belongs to bldg_psi[i] and bldg_psi_category[i]. The field in Print_Buildings pads to 30
// characters but does not cut, so a longer label would push its numbers to the right.
const char *const bldg_psi_label[12] = {"Wohn-, Büroräume",
                                        "Versammlungs-, Verkaufsräume",
                                        "Lagerräume",
                                        "Fahrzeuge bis 30 kN",
                                        "Fahrzeuge bis 160 kN",
                                        "Dächer",
                                        "Schnee/Eis bis 1000 m ü.NN",
                                        "Schnee/Eis über 1000 m ü.NN",
                                        "Wind",
                                        "Temperatur",
                                        "Baugrundsetzungen",
                                        "sonstige Einwirkungen"};
const char *const bldg_psi_category[12] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                           "",     "",     "",     "",     "",     ""};
// The position is the action kind, the second index of bridge_gamma. The lists of kinds pick
// labels by number, so "Temperatur" has to stay at 12 although 11 is not listed.
const char *const bridge_kind_label[15] = {"ständige Lasten",
                                           "Vorspannung linear",
                                           "Vorspannung nichtlinear",
                                           "Vorspannung lokal",
                                           "Setzung linear",
                                           "Setzung nichtlinear",
                                           "Straßenverkehr",
                                           "Fußgängerverkehr",
                                           "Schienenverkehr Lastgruppe 11 bis 31",
                                           "Schienenverkehr Lastgr. 16, 17, SW/2",
                                           "veränderliche Lasten",
                                           "Bauausführung",
                                           "Temperatur",
                                           "außergwöhnliche Einwirkungen",
                                           "Erdbeben"};
// "Wind ständige Bemessungssituation" fills the 33 characters of the printed column exactly; a
// longer text needs a wider column.
const char *const road_label[14] = {"gr1a Doppelachse",
                                    "gr1a Gleichmäßig verteilte Last",
                                    "gr1a Geh- und Radwegbelastung",
                                    "gr1b (Einzelachse)",
                                    "gr2 (Horizontalkräfte",
                                    "gr3 (Gehwegbelastung)",
                                    "gr4 (LM4 - Menschengedränge)",
                                    "gr5 (LM5 - Spezialfahrzeuge)",
                                    "Wind ständige Bemessungssituation",
                                    "Temperatur",
                                    "Baugrundsetzungen",
                                    "Temperaturlasten",
                                    "Schneelasten (Bauzeit)",
                                    "Lasten aus Bauausführung"};
const char *const foot_label[7] = {"gr1╬\\ ╬r", "Q╬\\fwk╬r",  "gr2╬\\ ╬r", "F╬\\wk╬r",
                                   "T╬\\k╬r",   "Q╬\\Sn,k╬r", "Q╬\\c╬r"};
// Rows 8 and 25 are first halves of labels; Print_Bridges prints the second halves on lines of
// their own. Rows 26 to 30 contain ╬ codes, three in row 27 and two in the others, which affects
// their field widths.
const char *const rail_label[31] = {"LM 71",
                                    "SW/0",
                                    "SW/2",
                                    "Unbeladener Zug",
                                    "HSLM",
                                    "Seitenstoß",
                                    "Lasten auf Dienstwege",
                                    "Betriebslastenzug",
                                    "Horizontaler Erddruck infolge",
                                    "Aerodynamische Einwirkungen",
                                    "gr11 (LM 71 + SW/0)",
                                    "gr12 (LM 71 + SW/0)",
                                    "gr13 (Bremsen/Anfahren)",
                                    "gr14 (Zentrifugalkraft/Seitenstoß)",
                                    "gr15 (unbeladener Zug)",
                                    "gr16 (SW/2)",
                                    "gr17 (SW/2)",
                                    "gr21 (LM 71 +SW/0)",
                                    "gr22 (LM 71 +SW/0)",
                                    "gr23 (Bremsen/Anfahren)",
                                    "gr24 (Zentrifugalkraft/Seitenstoß)",
                                    "gr26 (SW/2)",
                                    "gr27 (SW/2)",
                                    "gr31 (LM 71 +SW/0)",
                                    "Aerodynamische Einwirkungen",
                                    "Allgemeine Lasten aus",
                                    "F╬\\wk╬r   ",
                                    "F╬\\W╬/**   ╬r",
                                    "T╬\\k╬r   ",
                                    "Q╬\\Sn,k╬r (Bauausführung)   ",
                                    "Q╬\\c╬r   "};

const char *const situation_title[4] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"};

// The four partial-factor tables of one part, two side by side per row.
// width is the label column (33 buildings, 37 bridges), side the left margin
// of the right-hand table.
template <class Pair>
void Gamma_Tables(FILE *f, Pair pair_of, const char *const *labels,
                  const std::vector<std::vector<int>> &kinds, int width, const char *columns, double side)
{
    // Tables 0 and 2 stand on the left, 1 and 3 on the right. The caller must have stored the
    // starting height in slot 4, because the step after table 0 already goes back to it.
    for (int s = 0; s < 4; s++) {
        std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
        std::fprintf(f, "%s", situation_title[s]);
        std::fprintf(f, "%s", columns);
        std::fprintf(f, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n", width, "Einwirkungsart");
        for (int k : kinds[s]) {
            // pair_of hides the different array shapes of the two parts and returns a pointer into
            // the record, not a copy. k must be valid for the labels as well as for the gamma
            // table.
            const double *pair = pair_of(s, k);
            // The positions in columns follow from this format: a blank and 33 label characters
            // give 34, and a blank with a five-wide number adds 6, giving 40. With width 37 they
            // are 38 and 44, so width and columns must change together.
            std::fprintf(f, " %-*s %5.2lf %5.2lf\n", width, labels[k], pair[0], pair[1]);
        }
        std::fprintf(f, "#END_OF_TEXT\n");
        if (s == 0 || s == 2) {
            OLI_restoreYPosition(f, 4);
            OLI_setMarginsCM(f, 0x10001, side, 0);
        } else if (s == 1) {
            // The first pair is done: the margin goes back to the left, and slot 4 takes the
            // height at which table 2 starts and to which table 3 returns.
            OLI_setYPositionCM(f, 4, 0);
            OLI_setMarginsCM(f, 1, 0, 0);
            OLI_reserveSpaceCM(f, 5.0);
            OLI_storeYPosition(f, 4);
        } else {
            OLI_setYPositionCM(f, 4, 0);
            OLI_setMarginsCM(f, 1, 0, 0);
        }
    }
}

// The height is stored after the heading is printed, so that the right-hand table returns to a
// place below the heading and not onto it.
void Part_Heading(FILE *f, const char *title)
{
    NAD_Print_Annex_Heading(f, title);
    OLI_storeYPosition(f, 4);
    OLI_setMarginsCM(f, 1, 0, 0);
}

void Print_Buildings(FILE *f, const NAD_EC0_Rec *r)
{
    OLI_setFlags(f, 0x380);
    OLI_reserveSpaceCM(f, 6.0);
    Part_Heading(f, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    // One list per situation, in the order of situation_title. Accidental actions (5) appear in
    // situation 1 and seismic ones (6) in situation 2.
    const std::vector<std::vector<int>> kinds = {
        {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
    Gamma_Tables(
        f, [r](int s, int k) { return r->bldg_gamma[s][k]; }, bldg_kind_label, kinds, 33,
        "1 0 -1 -1 2\n 34 40\n", 9.5);

    OLI_reserveSpaceCM(f, 8.0);
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(f, " ╬HKombinationsbeiwerte\n");
    std::fprintf(
        f, " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n");
    // The 4 counts the positions on the next line. In the row format the blank before the first
    // number has offset 1 + 30 + 3 + 5 + 2 = 41, and each further number adds 6: 47 and 53.
    std::fprintf(f, "1 0 -1 -1 4\n 30 41 47 53\n");
    std::fprintf(f, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung", "Kategorie");
    for (int i = 0; i < 12; i++)
        std::fprintf(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", bldg_psi_label[i],
                     bldg_psi_category[i], r->bldg_psi[i][0], r->bldg_psi[i][1], r->bldg_psi[i][2],
                     r->bldg_psi[i][3]);
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, "
                    "sonstige Einwirkungen\n");
    std::fprintf(f, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_resetMaxMargin(f);
}

// width must equal the label width of the rows that follow, 33 for roads and footbridges and 34
// for railways, or the heads do not stand over their numbers.
void Psi_Head(FILE *f, int width)
{
    std::fprintf(f, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", width, "Einwirkung");
}

void Print_Bridges(FILE *f, const NAD_EC0_Rec *r)
{
    OLI_setFlags(f, 0x380);
    OLI_reserveSpaceCM(f, 6.0);
    if (nad_app_undefined == 0) {
        std::fprintf(f, "#SHOWTABLE\n1 0 0\n");
        std::fprintf(f, " Nationale Anhänge zu den Eurocodes\n");
        std::fprintf(f, "0 0 -1 -1\n");
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    Part_Heading(f, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n");
    // Every situation shows the kinds 0 to 10 and "Temperatur".
    const std::vector<int> shown = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    Gamma_Tables(
        f, [r](int s, int k) { return r->bridge_gamma[s][k]; }, bridge_kind_label,
        {shown, shown, shown, shown}, 37, "1 0 -1 -1 2\n 38 44\n", 9.0);

    // Slot 4 now marks the top of the combination factors: the road and footbridge tables run down
    // the left side, and the railway table returns to this height on the right.
    OLI_storeYPosition(f, 4);
    OLI_reserveSpaceCM(f, 11.0);
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(f, " ╬HKombinationsbeiwerte Straßenbrücken\n");
    std::fprintf(f, "1 0 -1 -1 3\n 34 40 46\n");
    Psi_Head(f, 33);
    for (int i = 0; i < 14; i++)
        std::fprintf(f, " %-33s %5.2lf %5.2lf %5.2lf\n", road_label[i], r->road_psi[i][0], r->road_psi[i][1],
                     r->road_psi[i][2]);
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(f, " ╬HKombinationsbeiwerte Fußgängerbrücken\n");
    std::fprintf(f, "1 0 -1 -1 3\n 34 40 46\n");
    Psi_Head(f, 33);
    // printf counts the four code characters of each label, which take no room in the printed
    // column, so the field is 33 + 4 = 37 wide.
    for (int i = 0; i < 7; i++)
        std::fprintf(f, " %-37s %5.2lf %5.2lf %5.2lf\n", foot_label[i], r->foot_psi[i][0], r->foot_psi[i][1],
                     r->foot_psi[i][2]);
    std::fprintf(f, "#END_OF_TEXT\n");

    OLI_restoreYPosition(f, 4);
    OLI_setMarginsCM(f, 0x10001, 9.0, 0);
    OLI_reserveSpaceCM(f, 12.0);
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(f, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n");
    std::fprintf(f, "1 0 -1 -1 3\n 35 41 47\n");
    Psi_Head(f, 34);
    // The field is 34 plus the code characters of the label: 34 + 6 = 40 for row 27 and 34 + 4 =
    // 38 for the other rows from 26 on. The test for 27 must therefore come before the one for 26
    // and above.
    for (int i = 0; i < 31; i++) {
        const double *p = r->rail_psi[i];
        // These rows print the letter a instead of p[1]; its three values follow below the table.
        // The seven characters "   a   " replace a blank, a five-wide number and a blank, which
        // keeps ψ2 in its column.
        if (i == 0 || i == 1 || i == 8)
            std::fprintf(f, " %-34s %5.2lf   a   %5.2lf\n", rail_label[i], p[0], p[2]);
        else if (i == 27)
            std::fprintf(f, " %-40s %5.2lf %5.2lf %5.2lf\n", rail_label[i], p[0], p[1], p[2]);
        else if (i >= 26)
            std::fprintf(f, " %-38s %5.2lf %5.2lf %5.2lf\n", rail_label[i], p[0], p[1], p[2]);
        else
            std::fprintf(f, " %-34s %5.2lf %5.2lf %5.2lf\n", rail_label[i], p[0], p[1], p[2]);
        if (i == 8) std::fprintf(f, " %-34s\n", "Überschreitung der Verkehrslasten");
        if (i == 25) std::fprintf(f, " %-34s\n", "Instandhaltung für Dienstgehwege");
    }
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(f, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", r->rail_a[0]);
    std::fprintf(f, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", r->rail_a[1]);
    std::fprintf(f, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", r->rail_a[2]);
    std::fprintf(f, "    belastet werden\n");
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_resetMaxMargin(f);
}

} // namespace

// Returns 0 on every path, so the result does not tell a printout from a missing stream or annex
// set. The two parts are tested separately; one, both or neither may be printed.
int NAD_EC0_Print(FILE *file)
{
    if (!file) return 0;
    const NAD_EC0_Rec *r = NAD_Get_EC0_Set();
    if (!r) return 0;
    if (NAD_App_Uses_Part(0, 0)) Print_Buildings(file, r);
    if (NAD_App_Uses_Part(0, 1)) Print_Bridges(file, r);
    return 0;
}
