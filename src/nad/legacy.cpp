// Active-name key of the data files and the legacy list of the old combined
// annex file.
#include "nad/legacy.h"

#include "nad/ec0.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "nad/nadwahl.h"
#include "nad/registry.h"
#include "output/datafld.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Keeps a doubly linked list of annex entries so that an old data file, which carries its own copy
// of the parameters, can be matched to a named annex. The list is built on the first legacy query:
// one entry with recommended values, then those of the combined file. Local definitions are
// appended as a further entry, compared with the earlier ones and dropped again when one matches.
// The selected entry then supplies the name reported to callers. The newer key, which holds just a
// name, bypasses the list and goes straight to the active set.
NAD_Legacy_Rec *list_head = nullptr;
NAD_Legacy_Rec *list_tail = nullptr;
int list_count = 0;
NAD_Legacy_Rec *list_selected = nullptr;
int list_loaded = 0;

// Flattens the recommended EN 1990 building factors into the old layout. The gamma index is s * 14
// + k * 2 + j, so situation 1, kind 2, inf lands in slot 14 + 4 + 1 = 19.
void Default_Factors(NAD_Legacy_Factors *f)
{
    NAD_EC0_Rec ec0;
    NAD_EC0_Init(&ec0);
    for (int s = 0; s < 4; s++)
        for (int k = 0; k < 7; k++)
            for (int j = 0; j < 2; j++) f->gamma[s * 14 + k * 2 + j] = ec0.bldg_gamma[s][k][j];
    for (int r = 0; r < 12; r++)
        for (int j = 0; j < 3; j++) f->psi[r][j] = ec0.bldg_psi[r][j];
}

// Compares with a tolerance of 0.0001, because the values of one side may have been through a text
// file: 1.35 and 1.35004 count as equal, 1.35 and 1.351 do not.
bool Factors_Equal(const NAD_Legacy_Factors &a, const NAD_Legacy_Factors &b)
{
    for (int i = 0; i < 56; i++)
        if (std::fabs(a.gamma[i] - b.gamma[i]) > 0.0001) return false;
    for (int r = 0; r < 12; r++)
        for (int j = 0; j < 3; j++)
            if (std::fabs(a.psi[r][j] - b.psi[r][j]) > 0.0001) return false;
    return true;
}

// The blocks of one entry after its name: EC2, EC3 and EC5 in their old
// layouts, then optionally the word "Lastfaktoren" with the load factors.
void Read_Entry_Blocks(FILE *file, NAD_Legacy_Rec *node)
{
    NAD_EC2_Init(&node->ec2);
    NAD_EC3_Init(&node->ec3);
    NAD_EC5_Init(&node->ec5);
    // The list only serves to find the annex of an old data file again: a
    // block that cannot be read whole keeps the recommended values.
    (void)NAD_EC2_Read(file, &node->ec2);
    (void)NAD_EC3_Read(file, &node->ec3, 0);
    (void)NAD_EC5_Read(file, &node->ec5, 0);
    // Any other word is left in the stream: it may be the "#NAD" of the next entry.
    long before = std::ftell(file);
    char word[64];
    if (std::fscanf(file, "%63s", word) == 1 && std::strcmp(word, "Lastfaktoren") == 0)
        (void)NAD_Legacy_Read_EC0(file, &node->factors);
    else
        std::fseek(file, before, SEEK_SET);
}

// Removes and frees the last entry; an empty list is left alone. The selection is not touched, so
// a caller must move or clear list_selected when it points at the tail.
void Unlink_Tail(void)
{
    NAD_Legacy_Rec *node = list_tail;
    if (!node) return;
    list_tail = node->previous;
    if (list_tail)
        list_tail->next = nullptr;
    else
        list_head = nullptr;
    list_count--;
    std::free(node);
}

} // namespace

// The default annex is chosen even when the file is null, so a call without a file can still
// change the active set.
void NAD_Write_Active_Name_Key(FILE *file)
{
    NAD_Choose_Default_If_None();
    if (!file) return;
    std::fputs("\n\nACTIV_NADNAME\n", file);
    NAD_Write_Quoted(file, nad_active_name ? nad_active_name : "Deutschland");
    std::fputc('\n', file);
}

void NAD_Write_Active_Name_Key_2(FILE *file, int) { NAD_Write_Active_Name_Key(file); }

void NAD_Write_Active_Name_Key_3(FILE *file) { NAD_Write_Active_Name_Key(file); }

// An empty or unreadable name counts like a missing key: both fall through to the German annex.
int NAD_Read_Active_Name_Key(FILE *file)
{
    if (file && NAD_Find_Keyword(file, "ACTIV_NADNAME", nullptr)) {
        char name[100];
        if (NAD_Read_Quoted(file, name) > 0) return NAD_Select_By_Name(name);
    }
    NAD_Scan_Registry();
    NAD_Set_Active_Name("Deutschland");
    return NAD_Activate();
}

int NAD_Read_Legacy_Key_2(FILE *file)
{
    // The list is what the local definitions are matched against: a file
    // without them leaves it to the first query that needs it, so that a
    // current data file does not look for the old combined file.
    if (!file || !NAD_Find_Keyword(file, "ACTIV_NAD_EC2", nullptr)) return 0;
    if (!list_loaded) NAD_Legacy_Load_List();
    NAD_Legacy_Read_Local(file);
    return 1;
}

int NAD_Read_Legacy_Key(FILE *file) { return NAD_Read_Legacy_Key_2(file); }

// The first call may read the combined file. The text belongs to the list entry and is gone after
// NAD_Legacy_Free_List.
const char *NAD_Get_Legacy_Active_Name(void)
{
    if (!list_loaded) NAD_Legacy_Load_List();
    return list_selected ? list_selected->name : "*** unbekannt ***";
}

// Appends an entry filled with recommended values and makes it the selected one. Callers that
// build several entries must therefore set the selection themselves afterwards. When memory fails,
// list and selection stay as they were.
NAD_Legacy_Rec *NAD_Legacy_New_Entry(void)
{
    auto *node = static_cast<NAD_Legacy_Rec *>(std::calloc(1, sizeof(NAD_Legacy_Rec)));
    if (!node) return nullptr;
    node->previous = list_tail;
    if (list_tail)
        list_tail->next = node;
    else
        list_head = node;
    list_tail = node;
    list_count++;
    node->flag_index = NAD_FLAG_EC;
    node->kind = 1;
    NAD_Copy_Text("EC-Standardparameter", node->name, sizeof node->name);
    NAD_EC2_Init(&node->ec2);
    NAD_EC3_Init(&node->ec3);
    NAD_EC5_Init(&node->ec5);
    Default_Factors(&node->factors);
    list_selected = node;
    return node;
}

NAD_Legacy_Rec *NAD_Legacy_Load_List(void)
{
    // The recommended values come first, so the list has an entry to match and to select even
    // without a combined file.
    NAD_Legacy_Rec *first = NAD_Legacy_New_Entry();
    if (first) first->kind = 0;
    const char *dram = NAD_Process_Env("DRAM");
    FILE *file = nullptr;
    if (dram) file = NAD_Open((std::string(dram) + "\\NADs-EC2.DEF").c_str(), "r");
    if (file) {
        char line[200];
        while (NAD_Read_Line(file, line, sizeof line)) {
            // Skipping every line that is no entry head also steps over the rest of a block that
            // could not be read, up to the next "#NAD".
            if (std::strncmp(line, "#NAD", 4) != 0) continue;
            NAD_Legacy_Rec *node = NAD_Legacy_New_Entry();
            if (!node) break;
            int flag = NAD_FLAG_EC;
            if (std::fscanf(file, " %d", &flag) == 1) node->flag_index = flag;
            char name[100];
            NAD_Read_Quoted(file, name);
            name[25] = 0; // the list keeps the first 25 characters
            NAD_Copy_Text(name, node->name, sizeof node->name);
            Read_Entry_Blocks(file, node);
        }
        std::fclose(file);
        NAD_Report_Newer_Blocks();
    }
    // Each new entry has selected itself, so the choice is made anew: the first entry with the
    // German flag, otherwise the head.
    list_selected = list_head;
    for (NAD_Legacy_Rec *n = list_head; n; n = n->next) {
        if (n->flag_index == NAD_FLAG_GERMANY) {
            list_selected = n;
            break;
        }
    }
    // Set even when no combined file was found, so that later queries do not look for it again
    // until the list is freed.
    list_loaded = 1;
    return list_selected;
}

// Reads the local definitions into a new tail entry and searches the entries before it in two
// passes: first for equal values, then for shared German rules. Without a match the new entry
// stays in the list and remains selected.
int NAD_Legacy_Read_Local(FILE *file)
{
    NAD_Legacy_Rec *previous_selection = list_selected;
    NAD_Legacy_Rec *node = NAD_Legacy_New_Entry();
    if (!node) {
        list_selected = previous_selection;
        return 1;
    }
    node->flag_index = 17;
    node->kind = 2;
    NAD_Copy_Text("lokale Definitionen", node->name, sizeof node->name);
    Read_Entry_Blocks(file, node);
    NAD_Report_Newer_Blocks();

    NAD_Legacy_Rec *match = nullptr;
    // The search stops before the new entry, which is in the list already and would otherwise
    // match itself.
    for (NAD_Legacy_Rec *n = list_head; n && n != node; n = n->next) {
        if (NAD_EC2_Compare(&n->ec2, &node->ec2) == 0 && NAD_EC3_Compare(&n->ec3, &node->ec3) == 0 &&
            NAD_EC5_Compare(&n->ec5, &node->ec5) == 0 && Factors_Equal(n->factors, node->factors)) {
            match = n;
            break;
        }
    }
    // The looser second pass takes the first entry that has the German rules set in the same
    // block, EC2, EC3 or EC5, as the local definitions, even though the numbers differ.
    if (!match) {
        for (NAD_Legacy_Rec *n = list_head; n && n != node; n = n->next) {
            if ((n->ec2.de_rules && node->ec2.de_rules) || (n->ec3.de_rules && node->ec3.de_rules) ||
                (n->ec5.rules_flag && node->ec5.rules_flag)) {
                match = n;
                break;
            }
        }
    }
    if (match) {
        // The selection moves to the match before the tail is freed, since it still points at that
        // tail.
        list_selected = match;
        Unlink_Tail();
    }
    return 1;
}

// The leading number v tells how many gammas follow: 14 (situation 0) when it is 0 or less, all 56
// when it is above 0. The 36 psi values come after them in both cases. With the short form, slots
// 14 to 55 keep what the caller put there. A failed read returns at once and does not restore the
// slots filled before it.
int NAD_Legacy_Read_EC0(FILE *file, NAD_Legacy_Factors *factors)
{
    if (!file || !factors) return 0;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1) return 0;
    auto rd = [file](double *slot) { return Util_Read_Fields(file, slot) == 1; };
    for (int i = 0; i < 14; i++)
        if (!rd(&factors->gamma[i])) return 0;
    if (v > 0) {
        for (int i = 14; i < 56; i++)
            if (!rd(&factors->gamma[i])) return 0;
    }
    for (int r = 0; r < 12; r++)
        for (int j = 0; j < 3; j++)
            if (!rd(&factors->psi[r][j])) return 0;
    return 1;
}

const NAD_Legacy_Rec *NAD_Legacy_Head(int *count)
{
    if (count) *count = list_count;
    return list_head;
}

// Pointers to entries or their names held by callers become invalid here.
void NAD_Legacy_Free_List(void)
{
    while (list_tail) Unlink_Tail();
    list_selected = nullptr;
    list_loaded = 0;
}

void NAD_Startup(int) {}

int NAD_Legacy_Placeholder(void) { return 0; }

int NAD_Menu_Select(void) { return NAD_Run_Selection_Dialog(); }
