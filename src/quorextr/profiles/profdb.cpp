// Profile database of the profile manager and the library's common profile record.
#include "quorextr/profiles/profdb.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/profiles/proflib.h"
#include "ui/textfile.h"

// Finds library profiles by name and delivers them in one common record. Prof_Get_Record asks the
// binary database when the profile manager is enabled and present, going through a cached list to
// a search of the file; otherwise it scans the older profile file. Database records have a fixed
// size and scrambled names, and are decoded and encoded here as well. The cached list and the
// single common record are shared state, so a later lookup can overwrite an earlier answer. Shear
// areas by profile series and a point-in-outline test complete the code.
const char prof_db_kind_letters[11] = "DUTLRKZEFO";

int prof_manager_enabled = 0;
// -1 means not tested yet; the first query replaces it by 0 or 1.
int prof_manager_present = -1;
int prof_model_window_present = -1;

namespace {

// The list owns its records and keeps them in order of loading until Prof_Db_Free_List.
Prof_Db_Rec *db_list_first = nullptr;
Prof_Db_Rec *db_list_last = nullptr;
// Prof_Get_Record hands out a pointer to this one record, so callers must copy what they need
// before the next lookup.
Prof_Lib_Rec lib_record;

// Maps the letters a to z and leaves other byte values, such as accented letters, unchanged.
int Upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// Case-insensitive equality; a missing name equals nothing.
bool Names_Equal(const char *a, const char *b)
{
    if (!a || !b) return false;
    return Prof_Db_Compare_Names(a, b) == 0;
}

// "folder\name" of a desktop folder variable; empty when the variable is not set.
std::string Folder_File(const char *variable, const char *name)
{
    const char *folder = KIVGetEnv(variable);
    if (!folder || !*folder) return std::string();
    return std::string(folder) + "\\" + name;
}

// Built byte by byte, so the result does not depend on the byte order of the machine.
uint32_t Get_U32_Le(const unsigned char *p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void Put_U32_Le(unsigned char *p, uint32_t v)
{
    for (int i = 0; i < 4; i++) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// A length of 0 gives a null pointer, so an empty stored name counts as missing. The copy must be
// released with free.
char *Copy_Bytes(const unsigned char *bytes, int n)
{
    if (n <= 0) return nullptr;
    char *text = static_cast<char *>(std::malloc(static_cast<size_t>(n) + 1));
    if (!text) return nullptr;
    std::memcpy(text, bytes, static_cast<size_t>(n));
    text[n] = '\0';
    return text;
}

void Free_Names(Prof_Db_Rec *rec)
{
    std::free(rec->name1);
    std::free(rec->name2);
    // Cleared so that a second call on the same record does not free the names twice.
    rec->name1 = rec->name2 = nullptr;
}

// Reads record `index` (from 0); 1 when it was read whole and sound.
int Read_Record_At(FILE *file, long index, Prof_Db_Rec *rec)
{
    // The old names go first because Prof_Read_Database_Record overwrites both pointers without
    // freeing them.
    Free_Names(rec);
    if (index < 0 || std::fseek(file, index * PROF_DB_RECORD_SIZE, SEEK_SET) != 0) return 0;
    return Prof_Read_Database_Record(file, rec);
}

} // namespace

void Prof_Enable_Database(void)
{
    prof_manager_enabled = 1;
    DWQB_Set_Library_Ready();
}

int Prof_Test_Manager_Present(void)
{
    std::string path = Folder_File("EXEC", "Dizizez.exe");
    prof_manager_present = !path.empty() && Util_Access_Path(path.c_str(), 0) ? 1 : 0;
    return prof_manager_present;
}

// The file test runs once, on the first query after enabling; Prof_Test_Manager_Present called
// directly repeats it.
int Prof_Database_Enabled(void)
{
    if (!prof_manager_enabled) return 0;
    if (prof_manager_present < 0) Prof_Test_Manager_Present();
    return prof_manager_present;
}

int Prof_Test_Model_Window_Present(void)
{
    if (prof_model_window_present < 0) {
        std::string path = Folder_File("EXEC", "Orvo-Skarn\\Dadavadiz.exe");
        prof_model_window_present = !path.empty() && Util_Access_Path(path.c_str(), 0) ? 1 : 0;
    }
    return prof_model_window_present;
}

// The key byte of position i: an affine sequence in the position, offset by
// the record's parameter, so that equal names in records of different
// parameters are stored differently.
static unsigned char Scramble_Key(int i, int parameter)
{
    // The sum wraps at 256: position 5 with parameter 3 gives 90 + 69 + 205 = 364, stored as 108.
    return static_cast<unsigned char>((0x5A + 23 * (parameter & 0x0F) + 41 * i) & 0xFF);
}

// Works in place by exclusive or. Positions run on over both names, which lie end to end, so they
// must be handled in one call.
void Prof_Unscramble_Names(unsigned char *names, int n, int parameter)
{
    if (!names) return;
    if (n > PROF_DB_NAME_BYTES) n = PROF_DB_NAME_BYTES;
    for (int i = 0; i < n; i++) names[i] ^= Scramble_Key(i, parameter);
}

void Prof_Scramble_Names(unsigned char *names, int n, int parameter)
{
    // The combination is its own inverse.
    Prof_Unscramble_Names(names, n, parameter);
}

int Prof_Read_Database_Record(FILE *file, Prof_Db_Rec *rec)
{
    if (!file || !rec) return 0;
    // The caller must have released former names, since they are dropped here.
    rec->name1 = rec->name2 = nullptr;
    unsigned char bytes[PROF_DB_RECORD_SIZE];
    if (std::fread(bytes, 1, 5 + PROF_DB_NAME_BYTES, file) != 5 + PROF_DB_NAME_BYTES) return 0;
    int len1 = bytes[1], len2 = bytes[2];
    // Each length byte alone can reach 255, so the sum is checked before it is used to index the
    // name area.
    if (len1 + len2 > PROF_DB_NAME_BYTES) return 0;
    int kind = bytes[0] >> 4;
    // The upper half of the first byte is a position in the letter table; 10 to 15 lie outside it
    // and give type 0 without rejecting the record. The lower half is the scramble parameter.
    rec->type = kind < 10 ? prof_db_kind_letters[kind] : 0;
    rec->series = bytes[3];
    // One byte packs four fields: 0xAC, or 1 0 101 100 in bits, gives flag7 = 1, flag6 = 0, code35
    // = 5 and code02 = 4.
    rec->flag7 = (bytes[4] >> 7) & 1;
    rec->flag6 = (bytes[4] >> 6) & 1;
    rec->code35 = (bytes[4] >> 3) & 7;
    rec->code02 = bytes[4] & 7;
    unsigned char *names = bytes + 5;
    Prof_Unscramble_Names(names, len1 + len2, bytes[0] & 0x0F);
    unsigned char *value_bytes = bytes + 5 + PROF_DB_NAME_BYTES;
    if (std::fread(value_bytes, 1, 4 * PROF_DB_VALUES, file) != 4 * PROF_DB_VALUES) return 0;
    for (int i = 0; i < PROF_DB_VALUES; i++) {
        uint32_t bits = Get_U32_Le(value_bytes + 4 * i);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) return 0;
        rec->values[i] = v;
    }
    // Names are allocated after the last check that can fail, so a rejected record leaves nothing
    // to free.
    rec->name2 = Copy_Bytes(names + len1, len2);
    rec->name1 = Copy_Bytes(names, len1);
    rec->values[12] *= 0.1f;
    rec->values[13] *= 0.1f;
    // Type Z turns one flange's width into the width over both, counting the shared web once: 80
    // and 10 give 150.
    if (rec->type == 'Z') rec->values[1] = 2 * rec->values[1] - rec->values[2];
    // The factor is pi / 100, so values[0] = 200 gives 6.283.
    if (rec->type == 'K') rec->values[36] = static_cast<float>(rec->values[0] * 0.03141592654);
    rec->next = nullptr;
    return 1;
}

// Values are written as they stand, without undoing the adjustments made on reading, so the record
// must hold them in file form.
int Prof_Encode_Database_Record(const Prof_Db_Rec *rec, int parameter, unsigned char out[PROF_DB_RECORD_SIZE])
{
    if (!rec || !out) return 0;
    const char *kind = rec->type ? std::strchr(prof_db_kind_letters, rec->type) : nullptr;
    if (!kind || !*kind) return 0;
    size_t len1 = rec->name1 ? std::strlen(rec->name1) : 0;
    size_t len2 = rec->name2 ? std::strlen(rec->name2) : 0;
    if (len1 + len2 > PROF_DB_NAME_BYTES) return 0;
    // Zeroing first gives the unused rest of the name area a fixed content.
    std::memset(out, 0, PROF_DB_RECORD_SIZE);
    out[0] = static_cast<unsigned char>((kind - prof_db_kind_letters) << 4 | (parameter & 0x0F));
    out[1] = static_cast<unsigned char>(len1);
    out[2] = static_cast<unsigned char>(len2);
    out[3] = static_cast<unsigned char>(rec->series);
    out[4] = static_cast<unsigned char>((rec->flag7 & 1) << 7 | (rec->flag6 & 1) << 6 |
                                        (rec->code35 & 7) << 3 | (rec->code02 & 7));
    if (len1) std::memcpy(out + 5, rec->name1, len1);
    if (len2) std::memcpy(out + 5 + len1, rec->name2, len2);
    Prof_Scramble_Names(out + 5, static_cast<int>(len1 + len2), parameter);
    for (int i = 0; i < PROF_DB_VALUES; i++) {
        uint32_t bits;
        std::memcpy(&bits, &rec->values[i], sizeof bits);
        Put_U32_Le(out + 5 + PROF_DB_NAME_BYTES + 4 * i, bits);
    }
    return 1;
}

// Returns -1, 0 or 1, with a missing name before any other. The binary search relies on this
// order, so the file must be sorted by first name in the same way.
int Prof_Db_Compare_Names(const char *a, const char *b)
{
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    for (;; a++, b++) {
        int ca = Upper(static_cast<unsigned char>(*a)), cb = Upper(static_cast<unsigned char>(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
}

void Prof_Db_Free_Record(Prof_Db_Rec *rec)
{
    if (!rec) return;
    Free_Names(rec);
    std::free(rec);
}

// The record returned belongs to the caller, who releases it with Prof_Db_Free_Record or, as
// Prof_Db_Find_Cached does, keeps it in a list.
Prof_Db_Rec *Prof_Find_In_Database(const char *name)
{
    if (!name) return nullptr;
    std::string path = Folder_File("DATA", "ProfilData.bin");
    if (path.empty()) return nullptr;
    FILE *file = Util_Fopen_Path(path.c_str(), "rb");
    if (!file) return nullptr;
    // Zeroed memory matters: the first read frees the record's names, which must be null by then.
    Prof_Db_Rec *rec = static_cast<Prof_Db_Rec *>(std::calloc(1, sizeof(Prof_Db_Rec)));
    if (!rec) {
        std::fclose(file);
        return nullptr;
    }
    bool found = false;
    // First and last record, then a binary search between them. A record
    // that cannot be read ends the search; the scan by second name follows.
    if (Read_Record_At(file, 0, rec)) {
        found = Names_Equal(rec->name1, name);
        long hi = -1;
        // The file size gives the last index; a partial record at the end falls away in the
        // division.
        if (!found && std::fseek(file, 0, SEEK_END) == 0) hi = std::ftell(file) / PROF_DB_RECORD_SIZE - 1;
        if (!found && hi > 0 && Read_Record_At(file, hi, rec)) {
            found = Names_Equal(rec->name1, name);
            long lo = 0, previous = 0;
            while (!found) {
                // Both limits have been compared already, so a repeated middle means nothing is
                // left between them. With hi = 7 and a name near the end, mid runs 3, 5, 6 and
                // then 6 again, which stops the loop.
                long mid = (lo + hi) / 2;
                if (mid == previous || !Read_Record_At(file, mid, rec)) break;
                int order = Prof_Db_Compare_Names(rec->name1, name);
                if (order == 0 && rec->name1) {
                    found = true;
                } else if (order < 0) {
                    lo = mid;
                } else {
                    hi = mid;
                }
                previous = mid;
            }
        }
    }
    // Second names are not searched by order, so this pass reads from the start until a match or
    // the first record that cannot be read.
    if (!found) {
        std::rewind(file);
        for (;;) {
            Free_Names(rec);
            if (!Prof_Read_Database_Record(file, rec)) break;
            if (Names_Equal(rec->name2, name)) {
                found = true;
                break;
            }
        }
    }
    std::fclose(file);
    if (!found) {
        Prof_Db_Free_Record(rec);
        return nullptr;
    }
    rec->next = nullptr;
    return rec;
}

// First names of the whole list are tried before second names, so a match by first name wins over
// an earlier record's second name. The list keeps ownership. A failed search is not remembered and
// reads the file again next time.
Prof_Db_Rec *Prof_Db_Find_Cached(const char *name)
{
    if (!name) return nullptr;
    for (Prof_Db_Rec *r = db_list_first; r; r = r->next)
        if (Names_Equal(r->name1, name)) return r;
    for (Prof_Db_Rec *r = db_list_first; r; r = r->next)
        if (Names_Equal(r->name2, name)) return r;
    Prof_Db_Rec *rec = Prof_Find_In_Database(name);
    if (!rec) return nullptr;
    if (db_list_last)
        db_list_last->next = rec;
    else
        db_list_first = rec;
    db_list_last = rec;
    return rec;
}

// Pointers obtained from Prof_Db_Find_Cached are invalid afterwards.
void Prof_Db_Free_List(void)
{
    while (db_list_first) {
        Prof_Db_Rec *next = db_list_first->next;
        Prof_Db_Free_Record(db_list_first);
        db_list_first = next;
    }
    db_list_last = nullptr;
}

int Prof_Db_To_Record(const char *name, Prof_Lib_Rec *rec)
{
    if (!rec) return 0;
    const Prof_Db_Rec *db = Prof_Db_Find_Cached(name);
    if (!db) return 0;
    rec->type = static_cast<char>(db->type);
    for (int i = 0; i <= 8; i++) rec->values[i] = db->values[i];
    // Database value 9 has no place in the common record, so the later ones move down by one:
    // value 10 lands at 9.
    for (int i = 9; i < PROF_LIB_VALUES; i++) rec->values[i] = db->values[i + 1];
    // The field holds 18 characters; a longer second name is cut.
    const char *label = db->name2 ? db->name2 : "neues Profil   ";
    std::snprintf(rec->name, sizeof rec->name, "%.*s", PROF_LIB_NAME_CHARS, label);
    return 1;
}

Prof_Lib_Rec *Prof_Get_Record(const char *name)
{
    if (!name) return nullptr;
    // With the manager active a name missing from the database ends here; the older file is not
    // tried.
    if (prof_manager_enabled && Prof_Database_Enabled())
        return Prof_Db_To_Record(name, &lib_record) ? &lib_record : nullptr;

    // The older profile file: the key without surrounding blanks, at most 15
    // characters, compared with each record's name as a whole (the stored
    // name ends at its first blank), without regard to case.
    char key[PROFIL_NAME_CHARS + 1];
    std::snprintf(key, sizeof key, "%.*s", PROFIL_NAME_CHARS, Tool_Trim_Blanks(name));
    if (!key[0]) return nullptr;
    std::string path = Folder_File("DATA", "PROFIL");
    if (path.empty()) return nullptr;
    FILE *file = Util_Fopen_Path(path.c_str(), "rb");
    if (!file) return nullptr;
    Prof_Lib_Rec *answer = nullptr;
    long count = Prof_Profil_Record_Count(file);
    Profil_Record_Rec record;
    for (long i = 0; i < count && !answer; i++) {
        if (!Prof_Profil_Read_Record(file, i, &record)) break;
        if (Prof_Db_Compare_Names(record.name, key) != 0) continue;
        lib_record.type = record.code[3];
        // The answer carries the caller's key in capitals and padded, not the spelling stored in
        // the file.
        Util_Convert_To_Upper(key);
        std::snprintf(lib_record.name, sizeof lib_record.name, "%s",
                      Tool_Copy_Padded(key, PROFIL_NAME_CHARS));
        for (int v = 0; v < PROF_LIB_VALUES; v++) lib_record.values[v] = record.values[v];
        answer = &lib_record;
    }
    std::fclose(file);
    return answer;
}

// Any output pointer may be null. Outputs are set to zero first, so a missing record or an unknown
// series returns 0 with zero areas.
int Prof_Db_Calc_Shear_Areas(const Prof_Db_Rec *rec, double *web_area, double *A_w2, double *A_v)
{
    double dummy[3];
    if (!web_area) web_area = &dummy[0];
    if (!A_w2) A_w2 = &dummy[1];
    if (!A_v) A_v = &dummy[2];
    *web_area = *A_w2 = *A_v = 0;
    if (!rec) return 0;
    const float *f = rec->values;
    double h = f[0], b = f[1], t_w = f[2], t_f = f[3], A = f[4], r = f[26];
    switch (rec->series) {
    // With h = 200, b = 100, t_w = 6, t_f = 10, r = 12 and A = 3200 the web gives 1080, the two
    // flanges 2000 and A_v = 3200 - 2000 + 300 = 1500.
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 45:
    case 46:
    case 47:
    case 53:
    case 58: // rolled I and H
        *web_area = t_w * (h - 2 * t_f);
        *A_w2 = 2 * b * t_f;
        *A_v = A - 2 * b * t_f + (t_w + 2 * r) * t_f;
        return 1;
    // A channel has its fillets on one side of the web, so r counts once here.
    case 15:
    case 16:
    case 17:
    case 18:
    case 34:
    case 54:
    case 55:
    case 59: // rolled channels
        *web_area = t_w * (h - 2 * t_f);
        *A_w2 = 2 * b * t_f;
        *A_v = A - 2 * b * t_f + (t_w + r) * t_f;
        return 1;
    // One flange instead of two, and half of the strip beside the web.
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 48:
    case 49:
    case 50: // rolled tees
        *web_area = t_w * (h - t_f);
        *A_w2 = b * t_f;
        *A_v = A - b * t_f + (t_w + 2 * r) * t_f / 2;
        return 1;
    // The area is shared out by side lengths: A = 3000, b = 100 and h = 200 give 1000 and 2000.
    // web_area stays 0.
    case 26:
    case 27:
    case 28:
    case 29:
    case 31:
    case 42:
    case 43: // rectangular hollow
        if (b + h == 0) return 1;
        *A_w2 = A * b / (b + h);
        *A_v = A * h / (b + h);
        return 1;
    // The factor is 2 / pi, the same for both directions.
    case 24:
    case 25:
    case 41:
    case 44: // circular hollow
        *A_w2 = *A_v = 0.6366197723677421 * A;
        return 1;
    case 32:
    case 33:
    case 51:
    case 52:
    case 60:
        *A_w2 = b * t_f;
        *A_v = h * t_f;
        return 1;
    // Known series without shear areas: the result is 1, but the outputs remain 0.
    case 30:
    case 56:
    case 57:
        return 1;
    default:
        return 0;
    }
}

// Counts the edges crossed on the way towards smaller y; an odd number means inside. An open chain
// is closed by an edge back to its first point.
int Prof_Point_In_Outline(const Prof_Outline_Point_Rec *first, double y, double z)
{
    if (!first) return 0;
    // Whole thousandths, truncated toward zero, as the outline builders compare.
    auto milli = [](double v) { return static_cast<double>(static_cast<long long>(v * 1000.0)); };
    // Corners lie on whole thousandths and the test line half a step above, so it cannot pass
    // through a corner. No corner is counted twice, and level edges drop out before the division
    // by Zj - Zi.
    double Y = milli(y), Z = milli(z), Zh = Z + 0.5;
    int crossings = 0;
    const Prof_Outline_Point_Rec *p = first;
    // A chain that does not come back to its first point ends after this many points.
    int guard = 1000000;
    do {
        const Prof_Outline_Point_Rec *q = p->next ? p->next : first;
        double Yi = milli(p->y), Zi = milli(p->z), Yj = milli(q->y), Zj = milli(q->z);
        // A point within one thousandth of a corner in both directions counts as outside.
        if (std::fabs(Y - Yi) <= 1 && std::fabs(Z - Zi) <= 1) return 0;
        if ((Zh > Zi && Zh < Zj) || (Zh > Zj && Zh < Zi))
            if (Y > Yi + (Yj - Yi) * (Zh - Zi) / (Zj - Zi)) crossings++;
        p = p->next;
    } while (p && p != first && --guard > 0);
    return crossings % 2;
}
