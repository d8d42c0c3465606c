// Standard designations, literature entries and application version texts.
#include "nad/normen.h"

#include "nad/nadio.h"
#include "nad/nadset.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Looks up design standards by number, giving a name from a table and literature lines from two
// switches, and reads the version text of an application folder. Table and switches share one
// numbering, though some numbers have literature and no name. The edition value below steers both:
// 0 picks later editions, any other value the older ones. It must be set before a lookup, since
// the chosen text is copied out at that moment. Literature entries with German annex lines also
// depend on the annex set that is active during the call.
int nad_standard_edition = 1;

namespace {

// Held only for the getter and setter at the end: nothing here dereferences or frees it, so the
// object stays the caller's and must live as long as someone may fetch it.
void *context_pointer = nullptr;

// The four texts cover the two independent choices of a lookup, long or short and with or without
// edition. They point to string literals, so nothing has to be freed.
struct Designation {
    // The search key. It is not the position in the table, because the numbering has gaps.
    int n;
    const char *long_form;
    const char *short_form;
    const char *long_edition;
    const char *short_edition;
};

// Numbers 14, 15, 17 to 20, 28 and 30 have a literature entry but no row here, so asking for their
// designation gives an empty text. Rows 16 and 25 carry the same texts but stay separate, because
// their literature differs: 16 lists parts 1 to 3 of DIN 18800, 25 only part 1. If a number were
// entered twice, the first row would win.
const Designation designations[] = {
    {0, "DIN 1045", "DIN 1045", "DIN 1045 (7.88)", "DIN 1045 (7.88)"},
    {1, "DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (7.01)"},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102 (3.03)"},
    {3, "ÖNORM B 4700", "ÖN B 4700", "ÖNORM B 4700 (6.01)", "ÖN B 4700 (6.01)"},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2 (1.11)"},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101 (3.03)"},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103 (3.03)"},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104 (3.03)"},
    {8, "DIN 1055-100", "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)"},
    {9, "DIN 1053-100", "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)"},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "EN 1992-1-2 (EC 2, Brandfall, 12.10)",
     "EC 2-1-2 (12.10)"},
    {11, "EN 1990 (EC 0)", "EC 0", "EN 1990 (EC 0, 12.10)", "EC 0 (12.10)"},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1 (12.10)"},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)",
     "EC 3-1-8 (12.10)"},
    {16, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)"},
    {21, "EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "EN 1992-2 (EC 2, Betonbrücken, 12.10)",
     "EC 2-2 (12.10)"},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "EN 1996-1-1 (EC 6, 2.13)", "EC 6 (2.13)"},
    {23, "EN 1991 (EC 1)", "EC 1", "EN 1991 (EC 1, 12.10)", "EC 1 (12.10)"},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     "EC 3-1-5 (10.19)"},
    {25, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)"},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "EN 1993-1-9 (EC 3, Ermüdung, 12.10)",
     "EC 3-1-9 (12.10)"},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6 (12.10)"},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1 (3.14)"},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "EN 1993-1-2 (EC 3, Brandfall, 12.10)",
     "EC 3-1-2 (12.10)"},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "EN 1991-1-2 (EC 1, Brandfall, 12.10)",
     "EC 1-1-2 (12.10)"},
};

// One literature line; `de` marks the lines of the German national annex documents.
struct Line {
    // Points to a string literal, so a vector of lines can be copied and dropped without freeing a
    // text. Two leading spaces mark the continuation of the line above.
    const char *text;
    bool de;
};

// The publisher named after "Deutscher Ausschuss für Stahlbeton, " and the
// authors of the explanations to DIN 1045.
#define DAFSTB_PUBLISHER "Verlag Kessel & Sohn"
// Both names have to be macros that expand to string literals, because the entries join them with
// neighbouring literals at compile time; a variable would not compile there.
#define DIN1045_AUTHORS "Hartwig, Lindemann"

// The literature of a Eurocode: the standard and its German national annex;
// false for a number that is no Eurocode.
[[nodiscard]] bool Eurocode_Entry(int n, std::vector<Line> &lines)
{
    // Each case replaces the whole vector, while the default leaves it untouched, so that Entry
    // can pass the same vector on to National_Entry.
    switch (n) {
    // The usual shape of these entries: the standard's own lines come first and are given under
    // every annex, then the German annex line. This one has four lines with the German annex and
    // three without.
    case 4:
        lines = {
            {"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
             false},
            {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", false},
            {"  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", false},
            {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013", true}};
        return true;
    case 10:
        lines = {
            {"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
             false},
            {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", false},
            {"  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", false},
            {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010", true}};
        return true;
    case 11:
        lines = {
            {"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;", false},
            {"  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", false},
            {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010", true}};
        return true;
    case 12:
        // The A1 supplement belongs to the standard itself, so it is not marked as German and
        // stays in the entry under other annexes: five lines with the German annex, four without.
        lines = {{"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
                 {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", false},
                 {"  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010", false},
                 {"  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014", false},
                 {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018", true}};
        return true;
    case 13:
        lines = {{"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
                 {"  Teil 1-8: Bemessung von Anschlüssen;", false},
                 {"  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", false},
                 {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010", true}};
        return true;
    case 19:
        // The longest entry. The two DIN 1052-10 lines are marked as German along with the annex,
        // so it shrinks from six lines to three when the German annex is not in use. Both lines
        // need the mark, or the continuation would be left without its heading.
        lines = {{"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
                 {"  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;", false},
                 {"  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", false},
                 {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010", true},
                 {"DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -", true},
                 {"  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012", true}};
        return true;
    case 20:
        lines = {{"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
                 {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", false},
                 {"  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", false},
                 {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010", true}};
        return true;
    case 21:
        lines = {
            {"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
             false},
            {"  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;", false},
            {"  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", false},
            {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013", true}};
        return true;
    case 22:
        lines = {{"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -", false},
                 {"  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;", false},
                 {"  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", false},
                 {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019", true}};
        return true;
    case 23:
        lines = {{"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", false},
                 {"  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010", false},
                 {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010", true}};
        return true;
    case 24:
        // Adjacent literals without a comma between them form one text, so this is a single line
        // and the entry has three lines, not four. A comma slipped in there would change the
        // structure of the list.
        lines = {{"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: "
                  "Plattenförmige Bauteile;",
                  false},
                 {"  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019",
                  false},
                 {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010", true}};
        return true;
    case 26:
        lines = {{"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;",
                  false},
                 {"  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010", false},
                 {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010", true}};
        return true;
    case 27:
        lines = {{"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
                  false},
                 {"  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", false},
                 {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010", true}};
        return true;
    case 28:
        lines = {{"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -", false},
                 {"  Teil 3: Einwirkungen infolge von Kranen und Maschinen;", false},
                 {"  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", false},
                 {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010", true}};
        return true;
    case 29:
        // Two lines are marked as German here, the annex and its amendments, so the entry has five
        // lines with the German annex and three without.
        lines = {{"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -", false},
                 {"  Teil 1-1: Allgemeine Bemessungsregeln;", false},
                 {"  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014", false},
                 {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013", true},
                 {"EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen", true}};
        return true;
    case 31:
        lines = {
            {"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine "
             "Regeln -",
             false},
            {"  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010",
             false},
            {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010", true}};
        return true;
    case 32:
        lines = {
            {"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
             false},
            {"  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010", false},
            {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015", true}};
        return true;
    default:
        return false;
    }
}

// The literature of a national standard or guideline; false for a number
// that is none.
[[nodiscard]] bool National_Entry(int n, std::vector<Line> &lines)
{
    // No number appears both here and in Eurocode_Entry, so the order in which Entry asks the two
    // does not matter. None of these lines is marked as German, so they are given whatever annex
    // is active.
    switch (n) {
    case 0:
        lines = {{"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988", false},
                 {DIN1045_AUTHORS ": Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,", false},
                 {"  Heft 400, Deutscher Ausschuss für Stahlbeton, " DAFSTB_PUBLISHER ", 1989", false}};
        return true;
    case 1:
        // Edition 0 gives the three lines of the 2008 standard and returns at once. Any other
        // value falls to the four lines of the 2001 standard with its corrections below.
        if (nad_standard_edition == 0) {
            lines = {{"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
                      "Konstruktion,",
                      false},
                     {"  Ausgabe August 2008", false},
                     {"Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für "
                      "Stahlbeton, " DAFSTB_PUBLISHER ", 2010",
                      false}};
            return true;
        }
        lines = {
            {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
             false},
            {"  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005", false},
            {"Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, " DAFSTB_PUBLISHER
             ", 2003",
             false},
            {"Berichtigung 1 zum DAfStb-Heft 525, Mai 2005", false}};
        return true;
    case 2:
        lines = {{"DIN-Fachbericht 102: Betonbrücken, März 2009", false}};
        return true;
    case 3:
        lines = {{"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive "
                  "Durchbildung.",
                  false},
                 {"  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01", false}};
        return true;
    case 5:
        lines = {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009", false}};
        return true;
    case 6:
    case 7:
        // Numbers 6 and 7 are known but have no lines. Returning true with an empty vector makes
        // the literature count 0, whereas an unknown number ends in Entry's substitute line and a
        // count of 1.
        lines = {};
        return true;
    case 8:
        lines = {
            {"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:", false},
            {"  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001",
             false}};
        return true;
    case 9:
        lines = {{"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen "
                  "Sicherheitskonzepts,",
                  false},
                 {"  Ausgabe September 2007", false}};
        return true;
    case 14:
        lines = {{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", false}};
        return true;
    case 15:
        lines = {{"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", false}};
        return true;
    case 16:
        lines = {
            {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", false},
            {"DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,",
             false},
            {"  Ausgabe November 2008", false},
            {"DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008",
             false}};
        return true;
    case 17:
        lines = {{"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988", false},
                 {"DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe "
                  "Oktober 1996",
                  false}};
        return true;
    case 18:
        lines = {
            {"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
             false},
            {"  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008", false}};
        return true;
    case 25:
        lines = {
            {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", false}};
        return true;
    case 30:
        lines = {
            {"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)", false},
            {"  Ausgabe Dezember 2017", false}};
        return true;
    default:
        return false;
    }
}

// Asks the Eurocodes first and the national standards only when those do not know the number. The
// vector is returned by value, so the caller may filter it freely.
std::vector<Line> Entry(int n)
{
    std::vector<Line> lines;
    if (Eurocode_Entry(n, lines) || National_Entry(n, lines)) return lines;
    // A number that neither function knows still gives one line, so the caller gets a count of 1
    // instead of 0.
    return {{"", false}};
}

} // namespace

// Takes effect from the next lookup; a text already handed out keeps its edition until its buffer
// is filled again. The value is not checked, and every nonzero one acts like 1.
void NAD_Set_Standard_Edition(int value) { nad_standard_edition = value; }

int NAD_Get_Standard_Edition(void) { return nad_standard_edition; }

// Finds the row by number, picks one of its four texts, adapts the edition if needed and copies
// the result into the static buffer. Two results used in one expression share that buffer and
// would show the same text, so the first has to be copied before the second call.
const char *NAD_Get_Standard_Designation(int n, int with_edition, int short_form)
{
    static char buffer[128];
    // Clears the previous call's text. Without this an unknown number would return the designation
    // asked for last; so it returns an empty text and never null.
    buffer[0] = 0;
    for (const Designation &d : designations) {
        if (d.n != n) continue;
        const char *text = with_edition ? (short_form ? d.short_edition : d.long_edition)
                                        : (short_form ? d.short_form : d.long_form);
        // Declared outside the edition branch because text may point into it until the copy below
        // is done.
        std::string later;
        // Without the edition in the text there is nothing to adapt, so the setting matters only
        // when with_edition is set.
        if (with_edition && nad_standard_edition == 0) {
            // The later editions: DIN 1045-1 of 8.08 and the DIN-Fachberichte of 3.09.
            if (n == 1) {
                // Replaces the whole text, because the long form also names a correction that
                // belongs to the 2001 edition. Long and short form are therefore the same here.
                later = "DIN 1045-1 (8.08)";
                text = later.c_str();
            } else if (n == 2 || n == 5 || n == 6 || n == 7) {
                later = text;
                // Only the date is exchanged, so one branch serves both forms: "DIN-Fb 102 (3.03)"
                // becomes "DIN-Fb 102 (3.09)". The 6 below is the length of "(3.03)"; a row with
                // another date would keep it.
                size_t at = later.find("(3.03)");
                if (at != std::string::npos) later.replace(at, 6, "(3.09)");
                // Taken only after the replacement, because changing the string can invalidate an
                // earlier c_str pointer.
                text = later.c_str();
            }
        }
        NAD_Copy_Text(text, buffer, sizeof buffer);
        break;
    }
    return buffer;
}

// Fetches the entry, decides once whether its German lines count, then copies the remaining lines
// into static rows and points the caller's array at them. A second call rewrites those rows, so
// pointers kept from the first call then show the new entry.
int NAD_Get_Literature_Entry(int n, const char **lines)
{
    // A row holds 109 bytes and the terminator; a longer entry text cannot be kept whole and has
    // to be split into a line and its continuation.
    static char buffer[NAD_LITERATURE_LINES][NAD_LITERATURE_WIDTH];
    std::memset(buffer, 0, sizeof buffer);
    const std::vector<Line> entry = Entry(n);
    // The German annex documents are named only when the report used the
    // German annex: not when its file could not be read and the recommended
    // values stand in for it (the header says so too).
    bool germany = false;
    // The active set is consulted only when the entry has a marked line, and the first such line
    // settles the answer for all of them. Entries without one do not depend on the active annex.
    for (const Line &l : entry) {
        if (l.de) {
            germany = std::strcmp(NAD_Get_Active_Name(), "Deutschland") == 0 &&
                      nad_active_set.fallback != NAD_FALLBACK_UNREADABLE &&
                      nad_active_set.fallback != NAD_FALLBACK_MISSING;
            break;
        }
    }
    int count = 0;
    for (const Line &l : entry) {
        // Skipped lines do not advance count, so the filled rows stay without gaps even if a
        // marked line were followed by an unmarked one.
        if (l.de && !germany) continue;
        // Guards the static rows and the caller's array alike. The longest entry now has six
        // lines, so the limit of ten matters only when entries grow.
        if (count >= NAD_LITERATURE_LINES) break;
        NAD_Copy_Text(l.text, buffer[count], sizeof buffer[count]);
        // A null array is allowed for a caller that only wants the number of lines. Elements from
        // the returned count onward are not written and keep what the caller had in them.
        if (lines) lines[count] = buffer[count];
        count++;
    }
    return count;
}

// Takes the first line as the version, then lets later lines overwrite its last two characters.
// Null comes back when EXEC or the folder is missing, the file cannot be opened or no first line
// can be read, so callers have to check before using the text.
const char *NAD_Read_App_Version(const char *folder)
{
    // Static because the pointer is returned; the next successful read replaces the text.
    static char version[256];
    const char *exec = NAD_Process_Env("EXEC");
    if (!exec || !folder) return nullptr;
    char path[4200];
    std::snprintf(path, sizeof path, "%s\\%s\\VERSION", exec, folder);
    FILE *file = NAD_Open(path, "r");
    if (!file) return nullptr;
    if (!NAD_Read_Line(file, version, sizeof version)) {
        std::fclose(file);
        return nullptr;
    }
    // A later line with "<xy" carries the two last characters of the version.
    char line[256];
    while (NAD_Read_Line(file, line, sizeof line)) {
        // Overwriting never changes the length, since only nonzero characters are put in place of
        // existing ones.
        size_t length = std::strlen(version);
        // Goes through every '<' of the line, so the last usable one in the file wins. With a
        // first line "V 12.00", a later "<05>" gives "V 12.05", and a further "<07>" after it
        // would give "V 12.07".
        for (const char *lt = std::strchr(line, '<'); lt; lt = std::strchr(lt + 1, '<')) {
            // A version shorter than two characters has no room for the pair and stays as it is.
            // Testing lt[1] before lt[2] keeps the read inside the line when '<' is its last
            // character.
            if (length >= 2 && lt[1] && lt[2]) {
                version[length - 2] = lt[1];
                version[length - 1] = lt[2];
            }
        }
    }
    std::fclose(file);
    return version;
}

// Replaces the earlier pointer without releasing it; passing null clears it.
void NAD_Set_Context_Pointer(void *pointer) { context_pointer = pointer; }

// Gives null until a pointer has been set.
void *NAD_Get_Context_Pointer(void) { return context_pointer; }
