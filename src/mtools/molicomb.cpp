// Load-combination table of the output-list writer.
#include "mtools/molicomb.h"

#include <algorithm>
#include <string>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/molitab.h"
#include "platform/quorgrft.h"

namespace {
// The built formula texts, one slot of slot_length + 1 bytes each.
std::vector<char> combination_texts;
// Slot length and number of the formula texts built last. Oli_Write_Combination_Table sets both
// together with the buffer, and Oli_Get_Combination_Text finds its text through them, so the three
// must change together.
int combination_slot = 0;
int combination_built = 0;

std::string factor_text(double f)
{
    char out[64];
    formatNumber(f, 882, 20, 5, 2, out);
    return std::string(out) + "╬/.╬r";
}

std::string action_text(const Oli_Combination_Table *t, int k)
{
    // The callback receives the index k, not the action number, and a null name becomes an empty
    // text. Without a callback, number 3 reads "Lf3".
    if (t->action_name) {
        const char *name = t->action_name(k);
        return name ? name : "";
    }
    return "Lf" + std::to_string(t->action_numbers[k]);
}

// Collects the actions that share the same pair of factors and writes the pair once before them.
// First factors 1.35, 1.5, 1.35 with second factors 1 give 1.35 before (Lf1+Lf3), then 1.5 before
// Lf2. The groups follow the order of their first action.
std::string formula(const Oli_Combination_Table *t, const Oli_Combination &c)
{
    const int n = t->action_count;
    std::vector<char> taken(static_cast<size_t>(n), 0), written(static_cast<size_t>(n), 0);
    std::string text;
    // A missing factor array counts as 1 for every action.
    auto factor = [&](const double *f, int k) { return f ? f[k] : 1.0; };
    for (int k = 0; k < n; ++k) {
        const double f1 = factor(c.first_factors, k), f2 = factor(c.second_factors, k);
        // An action drops out when one of its factors is 0 or its number is -1.
        if (taken[k] || f1 == 0 || f2 == 0 || t->action_numbers[k] == -1) continue;
        taken[k] = 1;
        bool grouped = false;
        for (int j = k + 1; j < n; ++j)
            if (t->action_numbers[j] != -1 && factor(c.first_factors, j) == f1 &&
                factor(c.second_factors, j) == f2)
                taken[j] = 1, grouped = true;
        if (f1 != 1) text += factor_text(f1);
        if (f2 != 1) text += factor_text(f2);
        // A bracket is needed only where a written factor applies to several actions; with both
        // factors 1 the plain sum is enough.
        const bool bracket = grouped && (f1 != 1 || f2 != 1);
        if (bracket) text += "(";
        // Earlier groups are already marked as written, so the actions taken but not yet written
        // are exactly the current group.
        for (int j = k; j < n; ++j)
            if (taken[j] && !written[j]) {
                text += action_text(t, j) + "+";
                written[j] = 1;
            }
        // Removes the plus after the last action. Action k is written in each pass, so there is
        // always one to remove.
        text.pop_back();
        if (bracket) text += ")";
        text += "+";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

double *new_factors(int n)
{
    // The extra element keeps the request above zero bytes when the table has no actions.
    return static_cast<double *>(
        Util_Check_Alloc(Util_Calloc_Counted((n + 1) * static_cast<long>(sizeof(double)))));
}

// Texts cut to 30 characters, "???" for a missing one; the widest display length + 1.
int short_texts(std::vector<std::string> &texts, int *slot_data_size, std::vector<char> &slots)
{
    int widest = 0;
    slots.assign(texts.size() * 30, '\0');
    for (size_t i = 0; i < texts.size(); ++i) {
        // Cutting to 29 bytes leaves the last byte of each 30-byte slot as the terminating zero.
        // The cut counts bytes, while the returned width comes from the display length.
        texts[i] = texts[i].substr(0, 29);
        std::copy(texts[i].begin(), texts[i].end(), slots.begin() + static_cast<long>(i * 30));
        widest = std::max(widest, MT_String_Length(texts[i].c_str()));
    }
    *slot_data_size = 30;
    return widest + 1;
}
} // namespace

int Oli_Init_Combination_Table(Oli_Combination_Table *table, int action_count, int combination_count)
{
    // The record is overwritten without freeing what it pointed to, so a table already in use must
    // go through Oli_Free_Combination_Table first.
    if (!table) return -1;
    *table = Oli_Combination_Table{};
    table->no_name_column = 1;
    table->action_count = action_count > 0 ? action_count : 0;
    table->combination_count = combination_count > 0 ? combination_count : 0;
    table->action_numbers =
        static_cast<int *>(Util_Check_Alloc(Util_Calloc_Counted((table->action_count + 1) * sizeof(int))));
    // Numbers start at 1. With the factors of 1 set below, an untouched combination of three
    // actions reads Lf1+Lf2+Lf3.
    for (int k = 0; k < table->action_count; ++k) table->action_numbers[k] = k + 1;
    table->combinations = static_cast<Oli_Combination *>(
        Util_Check_Alloc(Util_Calloc_Counted((table->combination_count + 1) * sizeof(Oli_Combination))));
    for (int i = 0; i < table->combination_count; ++i) {
        Oli_Combination &c = table->combinations[i];
        c.first_factors = new_factors(table->action_count);
        c.second_factors = new_factors(table->action_count);
        for (int k = 0; k < table->action_count; ++k) c.first_factors[k] = c.second_factors[k] = 1.0;
    }
    return 0;
}

void Oli_Free_Combination_Table(Oli_Combination_Table *table)
{
    if (!table) return;
    if (table->action_numbers) Util_Free_And_Null(&table->action_numbers);
    // Must run before the array is released and before the count is reset, as it needs both. A
    // combination's name is freed here too, so it has to be an allocated block that the table
    // owns, not a literal.
    for (int i = 0; table->combinations && i < table->combination_count; ++i) {
        Oli_Combination &c = table->combinations[i];
        if (c.name) Util_Free_And_Null(&c.name);
        if (c.first_factors) Util_Free_And_Null(&c.first_factors);
        if (c.second_factors) Util_Free_And_Null(&c.second_factors);
    }
    if (table->combinations) Util_Free_And_Null(&table->combinations);
    table->action_count = table->combination_count = 0;
    table->situation_name = nullptr;
    table->action_name = nullptr;
}

const char *Oli_Get_Combination_Text(int k)
{
    if (k < 0 || k >= combination_built) return "???";
    return combination_texts.data() + static_cast<size_t>(k) * static_cast<size_t>(combination_slot + 1);
}

void Oli_Write_Combination_Table(FILE *stream, Oli_Combination_Table *table)
{
    if (!table) return;
    const int count = table->combination_count;
    std::vector<std::string> texts;
    // Bytes and display length are tracked apart, because the first sets the slot size and the
    // second the column width. Both start at 10 as a minimum and are capped at 75 below, so a
    // longer formula is cut.
    int bytes = 10, display = 10;
    for (int i = 0; i < count; ++i) {
        texts.push_back(formula(table, table->combinations[i]));
        bytes = std::max(bytes, static_cast<int>(texts.back().size()));
        display = std::max(display, MT_String_Length(texts.back().c_str()));
    }
    bytes = std::min(bytes, 75);
    display = std::min(display, 75);
    combination_slot = bytes;
    // The buffer is filled with zeros and has one byte more per slot, because the copy below adds
    // no terminator.
    combination_texts.assign(static_cast<size_t>(count) * static_cast<size_t>(bytes + 1), '\0');
    for (int i = 0; i < count; ++i)
        texts[i].copy(combination_texts.data() + static_cast<size_t>(i) * static_cast<size_t>(bytes + 1),
                      static_cast<size_t>(bytes));
    combination_built = count;

    std::vector<std::string> names, situations;
    std::vector<char> name_slots, situation_slots;
    int name_width = 0, situation_width = 0, slot = 30;
    if (!table->no_name_column) {
        for (int i = 0; i < count; ++i)
            names.push_back(table->combinations[i].name ? table->combinations[i].name : "???");
        name_width = short_texts(names, &slot, name_slots);
    }
    if (!table->no_situation_column) {
        for (int i = 0; i < count; ++i) {
            const char *s =
                table->situation_name ? table->situation_name(table->combinations[i].situation) : nullptr;
            situations.push_back(s ? s : "???");
        }
        situation_width = short_texts(situations, &slot, situation_slots);
    }
    // The texts are built before this return, so a call without a stream still prepares them for
    // Oli_Get_Combination_Text.
    if (!stream) return;
    if (count > 10) OLI_setFlags(stream, 640);
    Oli_Table_Column *cols = nullptr;
    Oli_Alloc_Table_Columns(7, &cols);
    int n = 0;
    // Fills the next free column. For a text column, decimals carries the distance in bytes
    // between two cell texts, and data is stored as a bare pointer, so the slot buffers must
    // outlive the OliTabelle call.
    auto text_column = [&](const char *title, int width, int slot_size, const char *data) {
        Oli_Table_Column &c = cols[n++];
        snprintf(c.subtitle, sizeof c.subtitle, "%s", title);
        snprintf(c.kind, sizeof c.kind, "TXT");
        c.width = width;
        c.decimals = slot_size;
        c.data = data;
    };
    snprintf(cols[n].subtitle, sizeof cols[n].subtitle, "LK");
    cols[n++].width = 3;
    if (!table->no_name_column) text_column("Bezeichnung", name_width, slot, name_slots.data());
    if (!table->no_situation_column)
        text_column("Bemessungssit.", situation_width, slot, situation_slots.data());
    // A text cell holds its width less one place (two leading blanks): one
    // place more than the longest formula, so that none loses its end.
    text_column("Faktorisierung", display + 1, bytes + 1, combination_texts.data());
    OliTabelle(stream, n, count, cols, nullptr, nullptr, 0, table->flags ? 9 : 1, nullptr, nullptr, 0,
               nullptr);
    Oli_Free_Table_Columns(&cols);
    OLI_setFlags(stream, 896);
}
