// The diagnostics sink.
#include "output/diagnose.h"

#include <cstring>
#include <new>

namespace {

// The list of the innermost open scope.
Diag_List *open_list = nullptr;
// The part of the innermost part scope (the scope's caller keeps the text).
const char *open_part = nullptr;

// Only kind and text count, so the same message about another input field is dropped and the first
// record's field stays.
bool Same(const Diag_Rec &a, const Diag_Rec &b) { return a.kind == b.kind && a.text == b.text; }

bool Is_Check(const Diag_Rec &r) { return r.kind == DIAG_CHECK_FAILED || r.kind == DIAG_CHECK_PASSED; }

// Whether check a governs check b: a failed one before a passed one, then
// the larger utilisation; NaN counts as the larger, as it does in the kit.
bool Governs(const Diag_Rec &a, const Diag_Rec &b)
{
    if (a.kind != b.kind) return a.kind == DIAG_CHECK_FAILED;
    return !(a.value <= b.value);
}

int Counted(const Diag_List &list)
{
    int n = 0;
    for (const Diag_Rec &r : list.records)
        if (r.kind != DIAG_CHECK_PASSED) n++;
    return n;
}

// Looks for a match before testing the cap, so a repeat that reaches a full list does not raise
// dropped.
void Add_To(Diag_List &list, const Diag_Rec &rec)
{
    for (Diag_Rec &old : list.records) {
        if (Is_Check(rec) && Is_Check(old) && old.what == rec.what) {
            // Overwrites in place, so the check keeps the position of its first record: with a
            // passed 0.80 kept, a passed 0.95 replaces it and a later 0.90 changes nothing.
            if (Governs(rec, old)) old = rec;
            return;
        }
        if (Same(old, rec)) return;
    }
    // Has to be >=, since a failed check that overwrites a passed one above skips this test and
    // can take the count over the cap.
    if (rec.kind != DIAG_CHECK_PASSED && Counted(list) >= DIAG_MAX_RECORDS) {
        list.dropped++;
        return;
    }
    list.records.push_back(rec);
}

} // namespace

// Points into records, so the result holds only until the list is next changed; of equal
// utilisations the earliest stays.
const Diag_Rec *Diag_List::Governing_Check() const
{
    const Diag_Rec *governing = nullptr;
    for (const Diag_Rec &r : records)
        if (r.kind == DIAG_CHECK_FAILED && (!governing || Governs(r, *governing))) governing = &r;
    return governing;
}

bool Diag_List::Has_Error() const
{
    for (const Diag_Rec &r : records)
        if (r.kind == DIAG_INPUT_ERROR || r.kind == DIAG_CALC_ERROR) return true;
    return false;
}

// Scopes must end in reverse order of opening, as each restores the list it found. A null list
// pauses collecting until its scope ends.
Diag_Scope::Diag_Scope(Diag_List *list) : previous_(open_list) { open_list = list; }

Diag_Scope::~Diag_Scope() { open_list = previous_; }

bool Diag_Active(void) { return open_list != nullptr; }

Diag_Part_Scope::Diag_Part_Scope(const char *part) : previous_(open_part) { open_part = part; }

Diag_Part_Scope::~Diag_Part_Scope() { open_part = previous_; }

const char *Diag_Part(void) { return open_part; }

void Diag_Add(const Diag_Rec &rec)
{
    if (!open_list) return;
    try {
        Add_To(*open_list, rec);
    } catch (const std::bad_alloc &) {
        open_list->dropped++;
    }
}

void Diag_Add_Text(int kind, const char *text, const char *what)
{
    if (!open_list) return;
    try {
        Diag_Rec rec;
        rec.kind = kind;
        if (what) rec.what = what;
        rec.text = Diag_Plain_Text(text);
        // A null text, or one of markup alone, files no record.
        if (!rec.text.empty()) Add_To(*open_list, rec);
    } catch (const std::bad_alloc &) {
        open_list->dropped++;
    }
}

std::string Diag_Plain_Text(const char *markup)
{
    std::string plain;
    if (!markup) return plain;
    // Compared with single bytes, so this literal must stay one char: the source has to keep a
    // single-byte encoding.
    const char escape = '╬';
    const size_t size = std::strlen(markup);
    for (size_t i = 0; i < size; ++i) {
        const char c = markup[i];
        if (c != escape) {
            if (c == '\n' || c == '\t') continue;
            // Looks at the output, not the input, so blanks on both sides of a removed code also
            // merge into one.
            if (c != ' ' || (!plain.empty() && plain.back() != ' ')) plain += c;
            continue;
        }
        if (i + 1 >= size) break;
        const char code = markup[i + 1];
        if (code == '{') {
            const char *end = std::strchr(markup + i, '}');
            if (!end) break;
            i = static_cast<size_t>(end - markup);
            // The marks "!!" stand in bold between a colour and its reset.
            if (std::strncmp(markup + i + 1, "╬H!!", std::strlen("╬H!!")) == 0) i += std::strlen("╬H!!");
        } else if (code == '/' && i + 2 < size && markup[i + 2] == '.') {
            plain += "×";
            i += 2;
        } else {
            // Skips the code character alone: "U╬\max╬r" becomes "Umax".
            i += 1;
        }
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    size_t start = 0;
    while (start < plain.size() && plain[start] == ' ') start++;
    return plain.substr(start);
}
