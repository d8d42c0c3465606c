// Keyed records, result records and the placement and section data of objects.
#include "kivlib/kivresult.h"

#include "output/basepath.h"
#include "output/datafld.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Works on three kinds of export data. Keyed records are written as a tag line, a key of integers
// and a value set; a search goes from tag to tag and parses the values after a matching key.
// Result records hold quantities as numbers, and the kind in the key picks the table whose rows
// give their order. Placement and section data come out of export objects, chosen by the type in
// the object's header. Storage and range checks rest with the Param functions, so the small
// wrappers here mainly add a null test and a default.
const char KEY_TAG[] = "<KXP";

// Kinds 0 and 2: quantities in the member's local axes.
const KXP_Quantity_Table_Rec local_table = {2,
                                            KXP_QUANTITY_COUNT,
                                            {{"ul", "mm", 0},
                                             {"um", "mm", 1},
                                             {"un", "mm", 2},
                                             {"vl", "\x89", 3},
                                             {"vm", "\x89", 4},
                                             {"vn", "\x89", 5},
                                             {"N", "kN", 6},
                                             {"V\xC1", "kN", 7},
                                             {"V\xD3", "kN", 8},
                                             {"T", "kN/m", 9},
                                             {"M\xC1", "kN/m", 10},
                                             {"M\xD3", "kN/m", 11},
                                             {"kmod", "-", 24}}};
// Kinds 1 and 3: quantities in the global axes.
const KXP_Quantity_Table_Rec global_table = {2,
                                             KXP_QUANTITY_COUNT,
                                             {{"ur", "mm", 12},
                                              {"us", "mm", 13},
                                              {"ut", "mm", 14},
                                              {"vr", "\x89", 15},
                                              {"vs", "\x89", 16},
                                              {"vt", "\x89", 17},
                                              {"APr", "kN", 18},
                                              {"APs", "kN", 19},
                                              {"APt", "kN", 20},
                                              {"AMr", "kN/m", 21},
                                              {"AMs", "kN/m", 22},
                                              {"AMt", "kN/m", 23},
                                              {"kmod", "-", 24}}};

// Row of kmod in both tables above; a row number is also the index into a record's numbers, so a
// change to the tables must keep the three in step.
constexpr int KMOD_ROW = 12;

int Kind(const KXP_Result_Rec *record) { return record->key.entry[6]; }
bool Has_Kmod(const KXP_Result_Rec *record) { return Kind(record) == 2 || Kind(record) == 3; }

void Unset_Key(KXP_Key *key)
{
    // -1 marks an unset entry, and in a search pattern it stands for any value.
    for (int &e : key->entry) e = -1;
}

const KXP_Data_Rec *Data_Of(const KXP_Object *object)
{
    // The address of the operations table identifies the type behind the untyped data pointer; an
    // object with other operations or none gives null instead of a wrong cast.
    return object && object->ops == &kxp_data_ops ? static_cast<const KXP_Data_Rec *>(object->data) : nullptr;
}

bool Carries_Data(const KXP_Object *object, int type)
{
    return object && object->data && object->header.type == type;
}

} // namespace

// ---------------------------------------------------------------------------
// Keys and keyed records

int KXP_Write_Key_Tag(FILE *stream)
{
    if (stream == nullptr) return 0;
    return fprintf(stream, "\n%s\n", KEY_TAG) < 0 ? 0 : 1;
}

int KXP_Seek_Key_Tag(FILE *stream, int rewind_first)
{
    return Util_Seek_Keyword_Line(stream, KEY_TAG, rewind_first);
}

int KXP_Write_Key(FILE *stream, const KXP_Key *key)
{
    if (stream == nullptr || key == nullptr) return 0;
    for (int i = 0; i < KXP_KEY_SIZE; ++i)
        if (fprintf(stream, "%s%d", i == 0 ? "" : "|", key->entry[i]) < 0) return 0;
    return fputc('\n', stream) == EOF ? 0 : 1;
}

int KXP_Read_Key(FILE *stream, KXP_Key *key)
{
    if (key == nullptr) return 0;
    // A short line is valid: 4|7 and a line feed give entries 4 and 7, and the rest keep -1. An
    // entry followed by something other than a bar or a line end makes the read fail, with the
    // entries read so far left in the key.
    Unset_Key(key);
    if (stream == nullptr) return 0;
    for (int i = 0; i < KXP_KEY_SIZE; ++i) {
        int v = 0;
        if (Util_Read_Int(stream, &v) != 0) return 0;
        key->entry[i] = v;
        int c = fgetc(stream);
        // A carriage return before the line feed belongs to the line end.
        if (c == '\r') {
            c = fgetc(stream);
            if (c != '\n') return 0;
        }
        if (c == '\n') return 1;
        if (c != '|') return 0;
    }
    Util_Skip_Line(stream); // entries beyond the seventh are not ours
    return 1;
}

int KXP_Get_Key_Value(const KXP_Key *key, int index)
{
    if (key == nullptr || index < 0 || index >= KXP_KEY_SIZE) return 0;
    return key->entry[index];
}

int KXP_Key_Matches(const KXP_Key *key, const KXP_Key *pattern)
{
    if (key == nullptr) return 0;
    if (pattern == nullptr) return 1;
    // -1 is a wildcard in the pattern alone: pattern entries 5 and -1 accept key entries 5 and 3,
    // but 5 and 3 reject 5 and -1.
    for (int i = 0; i < KXP_KEY_SIZE; ++i)
        if (pattern->entry[i] != -1 && pattern->entry[i] != key->entry[i]) return 0;
    return 1;
}

int KXP_Write_Key_Rec(FILE *stream, const KXP_Key_Rec *record)
{
    if (stream == nullptr || record == nullptr) return 0;
    return KXP_Write_Key_Tag(stream) && KXP_Write_Key(stream, &record->key) &&
                   Param_Write_Values(stream, &record->values)
               ? 1
               : 0;
}

int KXP_Find_Key_Rec(FILE *stream, const KXP_Key *pattern, KXP_Key_Rec *record)
{
    if (stream == nullptr || record == nullptr) return 0;
    // The search starts at the current position, so repeated calls step through the matches; the
    // caller rewinds for a fresh search. Param_Read_Values drops the pointers in the record
    // without freeing them, so values from an earlier match must be released before the next call.
    // After a miss the key may hold that of another record.
    for (;;) {
        if (!KXP_Seek_Key_Tag(stream, 0)) return 0;
        if (!KXP_Read_Key(stream, &record->key)) return 0;
        if (KXP_Key_Matches(&record->key, pattern))
            return Param_Read_Values(stream, 0, 0, 0, &record->values, 1);
    }
}

void KXP_Key_Rec_Init(KXP_Key_Rec *record)
{
    if (record == nullptr) return;
    Unset_Key(&record->key);
    (void)Param_Init_Values(&record->values); // fails only for a null set
}

int KXP_Key_Rec_Resize(KXP_Key_Rec *record, int int_count, int double_count, int text_count)
{
    return record ? Param_Resize_Values(&record->values, int_count, double_count, text_count) : 0;
}

void KXP_Key_Rec_Free_Values(KXP_Key_Rec *record)
{
    if (record) Param_Free_Values(&record->values);
}

int KXP_Key_Rec_Get_Int(const KXP_Key_Rec *record, int index)
{
    return record ? Param_Get_Int(&record->values, index) : 0;
}

double KXP_Key_Rec_Get_Double(const KXP_Key_Rec *record, int index)
{
    return record ? Param_Get_Double(&record->values, index) : 0.0;
}

const char *KXP_Key_Rec_Get_String(const KXP_Key_Rec *record, int index)
{
    return Param_Get_String(record ? &record->values : nullptr, index);
}

// ---------------------------------------------------------------------------
// Result records

void KXP_Result_Rec_Init(KXP_Result_Rec *record)
{
    if (record == nullptr) return;
    Unset_Key(&record->key);
    (void)Param_Init_Values(&record->values); // fails only for a null set
    record->words[0] = record->words[1] = record->words[2] = 0;
    record->table = nullptr;
}

KXP_Result_Rec *KXP_Result_Rec_New(void)
{
    auto *r =
        static_cast<KXP_Result_Rec *>(Util_Malloc(__FILE__, __LINE__, "result", sizeof(KXP_Result_Rec)));
    // The memory comes uncleared, so the record is set up before it is handed out; the initialiser
    // ignores null, so a failed allocation comes back as null.
    KXP_Result_Rec_Init(r);
    return r;
}

int KXP_Result_Rec_Resize(KXP_Result_Rec *record, int int_count, int double_count, int text_count)
{
    return record ? Param_Resize_Values(&record->values, int_count, double_count, text_count) : 0;
}

void KXP_Result_Rec_Free_Values(KXP_Result_Rec *record)
{
    if (record) Param_Free_Values(&record->values);
}

void KXP_Result_Rec_Free(KXP_Result_Rec *record)
{
    if (record == nullptr) return;
    Param_Free_Values(&record->values);
    Util_Free(__FILE__, __LINE__, "result", record);
}

const KXP_Quantity_Table_Rec *KXP_Quantity_Table(int kind)
{
    if (kind == 0 || kind == 2) return &local_table;
    if (kind == 1 || kind == 3) return &global_table;
    return nullptr;
}

const KXP_Quantity_Table_Rec *KXP_Result_Quantity_Table(const KXP_Result_Rec *record)
{
    return record ? KXP_Quantity_Table(Kind(record)) : nullptr;
}

int KXP_Quantity_Row(const KXP_Quantity_Table_Rec *table, int code)
{
    if (table == nullptr) return -1;
    // Bounded by the array size too, as count is a plain field. Code 24 is row 12 in both tables,
    // while code 12 is row 0 of the global one and missing, so -1, in the local one.
    for (int i = 0; i < table->count && i < KXP_QUANTITY_COUNT; ++i)
        if (table->entries[i].code == code) return i;
    return -1;
}

const KXP_Quantity_Entry_Rec *KXP_Quantity_Entry(const KXP_Quantity_Table_Rec *table, int code)
{
    const int row = KXP_Quantity_Row(table, code);
    return row < 0 ? nullptr : &table->entries[row];
}

int KXP_Result_Get_Quantities(const KXP_Result_Rec *record, const int *codes, int count, double *out)
{
    if (record == nullptr || out == nullptr) {
        for (int j = 0; out && j < count; ++j) out[j] = 0.0;
        return 0;
    }
    const KXP_Quantity_Table_Rec *table = record->table ? record->table : KXP_Result_Quantity_Table(record);
    // A table is needed just to translate codes; without codes, position j is read directly.
    if (table == nullptr && codes != nullptr) {
        for (int j = 0; j < count; ++j) out[j] = 0.0;
        return 0;
    }
    for (int j = 0; j < count; ++j) {
        // For kind 1 with its standard table, codes 18 and 24 become rows 6 and 12, so numbers 6
        // and 12 are returned. An unknown code gives 0.0 and the result is still 1.
        const int row = codes ? KXP_Quantity_Row(table, codes[j]) : j;
        out[j] = row < 0 ? 0.0 : Param_Get_Double(&record->values, row);
    }
    return 1;
}

double KXP_Result_Get_Kmod(const KXP_Result_Rec *record)
{
    // The other kinds give 0.0 although their table lists a kmod row.
    return record && Has_Kmod(record) ? Param_Get_Double(&record->values, KMOD_ROW) : 0.0;
}

int KXP_Result_Get_First_Int(const KXP_Result_Rec *record)
{
    return record && Has_Kmod(record) ? Param_Get_Int(&record->values, 0) : 0;
}

// ---------------------------------------------------------------------------
// Placement and section data

int KXP_Get_Placement(const KXP_Object *object, double *p, int mode, int transpose)
{
    if (p == nullptr) return 0;
    static const double defaults[KXP_PLACEMENT_SIZE] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Filled in before the object is looked at, so even a failed call leaves a zero origin and the
    // identity; p must have room for KXP_PLACEMENT_SIZE numbers.
    memcpy(p, defaults, sizeof defaults);
    if (object == nullptr) return 0;
    const Param_Values *v = &object->values;
    if (object->header.type == 3) {
        // Type 3 stores the twelve numbers from index 1 on and the angle, in radians, at 13. Mode
        // 2 skips the stored directions and keeps the identity.
        for (int i = 0; i < 3; ++i) p[i] = Param_Get_Double(v, i + 1);
        if (mode != 2)
            for (int i = 3; i < KXP_PLACEMENT_SIZE; ++i) p[i] = Param_Get_Double(v, i + 1);
        const double angle = Param_Get_Double(v, 13);
        if ((mode == 1 || mode == 2) && std::fabs(angle) > 1e-10) {
            const double c = std::cos(angle), s = std::sin(angle);
            if (mode == 1) {
                for (int axis = 3; axis < KXP_PLACEMENT_SIZE; axis += 3) {
                    // Both old components are saved because the first assignment overwrites one of
                    // them. At a quarter turn (c = 0, s = 1) the triple 0, 1, 0 becomes 0, 0, 1
                    // and 0, 0, 1 becomes 0, -1, 0.
                    const double b = p[axis + 1], cc = p[axis + 2];
                    p[axis + 1] = c * b - s * cc;
                    p[axis + 2] = s * b + c * cc;
                }
            } else {
                // What mode 1 would give on the identity, written out directly; the first triple
                // stays 1, 0, 0.
                p[6] = 0.0, p[7] = c, p[8] = s;
                p[9] = 0.0, p[10] = -s, p[11] = c;
            }
        }
    } else if (object->header.type == 4) {
        // Missing numbers read as 0.0 here and replace the defaults; type 4 has no angle, and mode
        // plays no part.
        for (int i = 0; i < KXP_PLACEMENT_SIZE; ++i) p[i] = Param_Get_Double(v, i);
    }
    if (transpose == 1) {
        // Swaps the off-diagonal pairs of the 3 by 3 block that starts at p[3]; the first three
        // numbers stay put.
        std::swap(p[4], p[6]);
        std::swap(p[5], p[9]);
        std::swap(p[8], p[10]);
    }
    return 1;
}

int KXP_Get_Section_Data(const KXP_Object *object, KXP_Section_Data_Rec *out)
{
    if (out == nullptr) return 0;
    *out = KXP_Section_Data_Rec{};
    const KXP_Data_Rec *data = Data_Of(object);
    if (data == nullptr) return 0;
    if (object->header.type == 3 && (data->flags & 1)) {
        for (int i = 0; i < 5; ++i) out->ints[i] = Param_Get_Int(&data->values, i);
        (void)Param_Get_Values(&data->values, nullptr, nullptr, 0, out->numbers, nullptr, 8, nullptr, nullptr,
                               0);
        // Points into the object's own value set and is valid just until that text is replaced or
        // freed.
        out->text = Param_Get_String(&data->values, 0);
    }
    return 1;
}

int KXP_Set_Section_Data(KXP_Object *object, const KXP_Section_Data_Rec *record)
{
    auto *data = const_cast<KXP_Data_Rec *>(Data_Of(object));
    if (data == nullptr || object->header.type != 3) return 0;
    static const KXP_Section_Data_Rec zero = {};
    // A null record clears bit 0 and overwrites the values with zeros and a null text, so old data
    // is neither written by KXP_Data_Write nor left behind in these entries.
    const KXP_Section_Data_Rec *r = record ? record : &zero;
    if (record)
        data->flags |= 1;
    else
        data->flags &= ~1;
    const char *texts[1] = {r->text};
    return Param_Set_Values(&data->values, r->ints, nullptr, 5, nullptr, r->numbers, nullptr, 8, nullptr,
                            texts, nullptr, 1, nullptr);
}

int KXP_Object_Get_Int(const KXP_Object *object, int type, int index)
{
    // Data has to be present, yet the number comes from the object's main value set, not from that
    // data.
    return Carries_Data(object, type) ? Param_Get_Int(&object->values, index) : 0;
}

double KXP_Object_Get_Double(const KXP_Object *object, int type, int index)
{
    return Carries_Data(object, type) ? Param_Get_Double(&object->values, index) : 0.0;
}

const char *KXP_Object_Get_String(const KXP_Object *object, int type, int index)
{
    return Param_Get_String(Carries_Data(object, type) ? &object->values : nullptr, index);
}

int KXP_Object_Get_Int_2(const KXP_Object *object)
{
    if (object == nullptr || (object->header.type != 3 && object->header.type != 4)) return 0;
    return Param_Get_Int(&object->values, 2);
}
