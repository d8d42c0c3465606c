// The diagnostics sink: the refusals and failures of a calculation as
// records, so that the window lists what the report says without reading the
// report back.
//
// A caller that wants to know why a calculation refused or failed, or which
// check governs it, opens a Diag_Scope around it; while one is open, every
// input check, every error line of the report layer (olimark.h) and every
// check of the kit (nachweis.h), passed or failed, adds its record, whether
// a document is written or not.
// Without an open scope nothing is kept and adding costs one test.
#pragma once

#include <string>
#include <vector>

enum Diag_Kind {
    DIAG_INPUT_ERROR = 0,  // an input refused by a data check
    DIAG_CALC_ERROR = 1,   // a calculation that cannot be carried out
    DIAG_CHECK_FAILED = 2, // a check whose utilisation is over 1, no number or the failure marker
    DIAG_CHECK_PASSED = 3, // a check whose utilisation passes
    DIAG_HINT = 4,         // a rule not kept that the calculation goes on past (a violet note)
};

struct Diag_Rec {
    int kind = DIAG_INPUT_ERROR;
    std::string what;            // plain name of the value or the check, e.g. "t1", "Ft,Ed / Ft,Rd"
    double value = 0.0;          // in the display unit; a check: its utilisation
    double limit = 0.0;          // the limit the value missed, in the display unit; a check: 1
    bool has_value = false;      // value and limit hold numbers
    double action = 0.0;         // a check: its action, in the display unit
    double resistance = 0.0;     // a check: its resistance, in the display unit
    bool has_forces = false;     // a check: action and resistance hold numbers
    std::string unit;            // display unit of value and limit (a check: of action and resistance)
    std::string text;            // the whole message in plain words (code page 850)
    std::string part;            // a check: the part it is about (Diag_Part_Scope); text begins "<part>: "
    const void *field = nullptr; // the input value at fault (its address in the record), or null
};

// The records of one calculation in the order they came. Identical messages
// are kept once; of checks of the same name only the one that governs (the
// same check over many load combinations): a failed one before a passed
// one, else the one with the largest utilisation.
struct Diag_List {
    std::vector<Diag_Rec> records;
    int dropped = 0; // records beyond DIAG_MAX_RECORDS

    // The check that governs: the failed one with the largest utilisation
    // (no number first), or null when none failed.
    const Diag_Rec *Governing_Check() const;
    // Whether an input or calculation error is among the records (a hint
    // is none).
    bool Has_Error() const;
};

// A record that is not a passed check is dropped when this many are kept;
// the passed checks (one per name) are not counted, so that they never crowd
// out an error.
constexpr int DIAG_MAX_RECORDS = 100;

// Collects into list for its lifetime (the list is not cleared); scopes nest,
// the inner one collects.
class Diag_Scope {
public:
    explicit Diag_Scope(Diag_List *list);
    ~Diag_Scope();
    Diag_Scope(const Diag_Scope &) = delete;
    Diag_Scope &operator=(const Diag_Scope &) = delete;

private:
    Diag_List *previous_;
};

// The part a module's checks are about while it lives ("Naht 2, Pkt. 1"):
// the text of every check recorded meanwhile begins with "<part>: ", so that
// the governing check says where it is; its name stays, so that the checks
// of the same name over every part keep the one that governs. Parts nest,
// the inner one names.
class Diag_Part_Scope {
public:
    explicit Diag_Part_Scope(const char *part);
    ~Diag_Part_Scope();
    Diag_Part_Scope(const Diag_Part_Scope &) = delete;
    Diag_Part_Scope &operator=(const Diag_Part_Scope &) = delete;

private:
    const char *previous_;
};
// The part named by the innermost Diag_Part_Scope, or null.
const char *Diag_Part(void);

// Whether a scope is open.
bool Diag_Active(void);
// Adds a record to the open scope's list; nothing without one.
void Diag_Add(const Diag_Rec &rec);
// Adds a record of only a text (markup is removed), and the name of what it
// is about where what is not null.
void Diag_Add_Text(int kind, const char *text, const char *what = nullptr);

// A text of the document's markup as plain text: colour escapes, the red
// and violet marks "!!" and the other markup codes removed, the raised dot
// of products as "×", runs of blanks made one, no blanks at both ends.
std::string Diag_Plain_Text(const char *markup);
