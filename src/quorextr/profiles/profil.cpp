// Profile lookup by name, the older profile file, the registered profiles and
// the round tube sizes.
#include "quorextr/profiles/profil.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "quorextr/profiles/profdb.h"

namespace {

// Changes only the letters a to z and ignores the locale; other codes pass through unchanged, so
// the case 171 in Prof_Type_Code still matches. Callers cast to unsigned char first, as a plain
// char may be negative.
int Upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The older file's path; empty without a "DATA" folder.
std::string Profil_Path(void)
{
    // An unset and an empty variable count the same. Without this test an empty folder would give
    // the path "\PROFIL" in the root of the drive.
    const char *folder = KIVGetEnv("DATA");
    if (!folder || !*folder) return std::string();
    return std::string(folder) + "\\PROFIL";
}

// Opened in binary mode because record offsets are computed in bytes. The caller closes the file;
// null means there is no folder or the file did not open.
FILE *Open_Profil(void)
{
    std::string path = Profil_Path();
    return path.empty() ? nullptr : Util_Fopen_Path(path.c_str(), "rb");
}

// The last lookup that found its profile.
struct Lookup_Memory {
    // An empty name means that nothing is remembered. This is also the state at program start,
    // since the object has static storage and begins zeroed.
    char name[37];
    float values[PROFIL_VALUES];
    char status[5];
    int result;
} memory;

// One registered profile with its values and type code as they were when it was added. Its number
// is the handle given to callers and differs from its index in the array.
struct Cache_Entry {
    int number;
    int type;
    char name[36];
    float values[PROFIL_VALUES];
};
// A growing array of which the first cache_count entries are valid. Prof_Cache_Add may move it and
// Prof_Cache_Clear releases it, so a pointer to an entry must not be kept across either call.
Cache_Entry *cache_entries = nullptr;
int cache_count = 0;
int cache_capacity = 0;

// The name as the search compares it: ended at its first blank, at most 36 characters.
std::string Search_Key(const char *name)
{
    // Cutting at the first blank matches Prof_Profil_Read_Record, which ends the stored names
    // there too. "IPE 200" is therefore searched as "IPE", while "IPE200" stays whole.
    std::string key;
    for (const char *p = name; *p && *p != ' ' && key.size() < 36; p++) key += *p;
    return key;
}

// The common answer of a failed search: zeroed values and the status "ERR". Either pointer may be
// null, so callers can pass on arguments they have not checked.
void Not_Found(float values[PROFIL_VALUES], char status[5])
{
    if (values)
        for (int i = 0; i < PROFIL_VALUES; i++) values[i] = 0;
    if (status) std::snprintf(status, 5, "ERR");
}

// A linear scan with an exact, case-sensitive comparison. The argument must have gone through the
// same Util_Copy_Trim_Pad call as the stored names, or an existing entry is missed.
Cache_Entry *Cache_Entry_By_Name(const char *trimmed)
{
    for (int i = 0; i < cache_count; i++)
        if (std::strcmp(cache_entries[i].name, trimmed) == 0) return &cache_entries[i];
    return nullptr;
}

// Searches for the number instead of computing an index from it, so a foreign or outdated number
// gives null and no access outside the array.
Cache_Entry *Cache_Entry_By_Number(int number)
{
    for (int i = 0; i < cache_count; i++)
        if (cache_entries[i].number == number) return &cache_entries[i];
    return nullptr;
}

// Copies min(n, 35) values and zeroes the caller's values from 35 up to n.
void Copy_Entry_Values(const Cache_Entry *e, float *values, int n, int *type)
{
    // A zero or negative n copies nothing, and the type is still reported. Values and type can
    // each be left out with a null pointer.
    if (values)
        for (int i = 0; i < n; i++) values[i] = i < PROFIL_VALUES ? e->values[i] : 0.0f;
    if (type) *type = e->type;
}

// A counted name as a terminated text of at most 35 characters.
std::string Counted_Name(const char *name, int length)
{
    if (!name || length <= 0) return std::string();
    // The text ends at the given length, at 35 characters or at a terminator, whichever comes
    // first, so the caller's buffer needs no terminator within its length. 35 characters and the
    // terminator fill the 36-byte names of the cache.
    size_t n = strnlen(name, static_cast<size_t>(length < 35 ? length : 35));
    return std::string(name, n);
}

} // namespace

// ---------------------------------------------------------------------------
// Records of the older file

long Prof_Profil_Record_Count(FILE *file)
{
    if (!file) return 0;
    // The caller's file position is noted here and restored after the size has been measured, so
    // counting can be mixed with sequential reading.
    long here = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0) return 0;
    long size = std::ftell(file);
    if (here >= 0) std::fseek(file, here, SEEK_SET);
    // The division drops an incomplete record at the end of the file, so the count covers only
    // records that can be read whole.
    return size > 0 ? size / PROFIL_RECORD_SIZE : 0;
}

// The index counts from 0, while the search works with record numbers from 1 and passes number -
// 1. After a return of 0 rec may be partly filled, because the name and earlier values are stored
// before a bad value is met.
int Prof_Profil_Read_Record(FILE *file, long index, Profil_Record_Rec *rec)
{
    if (!file || !rec || index < 0) return 0;
    unsigned char bytes[PROFIL_RECORD_SIZE];
    if (std::fseek(file, index * PROFIL_RECORD_SIZE, SEEK_SET) != 0) return 0;
    if (std::fread(bytes, 1, PROFIL_RECORD_SIZE, file) != PROFIL_RECORD_SIZE) return 0;
    // The name ends at its first blank or zero byte. Anything behind that within the name field is
    // ignored.
    int n = 0;
    while (n < PROFIL_NAME_CHARS && bytes[n] != ' ' && bytes[n] != '\0') n++;
    std::memcpy(rec->name, bytes, static_cast<size_t>(n));
    rec->name[n] = '\0';
    for (int i = 0; i < PROFIL_VALUES; i++) {
        const unsigned char *p = bytes + 16 + 4 * i;
        // Putting the bits together from single bytes, lowest first, gives the same number on
        // every host byte order. The bytes 00 00 80 3F become 0x3F800000, which is 1.0.
        uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                        static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        // An infinity or NaN makes the whole record unreadable, so callers never calculate with
        // one. In the search such a record ends the search as not found.
        if (!std::isfinite(v)) return 0;
        rec->values[i] = v;
    }
    // The 35 values of 4 bytes from byte 16 end at 156, where the four code characters begin. They
    // carry no terminator in the file, so one is added.
    std::memcpy(rec->code, bytes + 156, 4);
    rec->code[4] = '\0';
    return 1;
}

// The inverse of Prof_Profil_Read_Record. The code must supply four readable bytes, as no
// terminator is looked for, and the values must be finite, since the reader refuses a record with
// any other.
int Prof_Profil_Encode_Record(const char *name, const float values[PROFIL_VALUES], const char code[4],
                              unsigned char out[PROFIL_RECORD_SIZE])
{
    if (!name || !*name || !values || !code || !out) return 0;
    size_t n = std::strlen(name);
    // A blank inside the name is refused because the reader would cut the name there and the
    // record could not be found under its full name.
    if (n > PROFIL_NAME_CHARS || std::strchr(name, ' ')) return 0;
    std::memset(out, ' ', 16);
    std::memcpy(out, name, n);
    for (int i = 0; i < PROFIL_VALUES; i++) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], sizeof bits);
        for (int b = 0; b < 4; b++) out[16 + 4 * i + b] = static_cast<unsigned char>(bits >> (8 * b));
    }
    std::memcpy(out + 156, code, 4);
    return 1;
}

// Returns the record number from 1, or 0 with zeroed values and "ERR". The records must be sorted
// by name, as each pass discards a part of the range by comparing names.
int Prof_Profil_Search(const char *name, FILE *file, int count, float values[PROFIL_VALUES], char status[5])
{
    if (!name || !file || !values || !status) {
        Not_Found(values, status);
        return 0;
    }
    // The file's own size bounds the search: a shorter file than the caller
    // expects is never read past its end.
    long in_file = Prof_Profil_Record_Count(file);
    // The smaller of both counts wins; a zero or negative count from the caller falls into the
    // not-found branch below.
    int n = count < in_file ? count : static_cast<int>(in_file);
    std::string key = Search_Key(name);
    if (n < 1 || key.empty()) {
        Not_Found(values, status);
        return 0;
    }
    // The search quarters or halves its range each pass; 11 passes reach every
    // record of 2364, a larger file gets the passes its size needs.
    int passes = 11;
    // One more pass for each doubling beyond 2364 records. For 5000 records span runs through 2364
    // and 4728, which gives 13 passes.
    for (long span = 2364; span < n; span *= 2) passes++;

    Profil_Record_Rec rec;
    // Reads into the shared rec, so each call overwrites the record read before. The names are
    // therefore copied into their own strings.
    auto name_of = [&](int number, std::string &out) {
        if (!Prof_Profil_Read_Record(file, number - 1, &rec)) return false;
        out = rec.name;
        return true;
    };
    // Not greater: the capitalised key against the stored bytes.
    auto not_greater = [&](const std::string &stored) {
        // Past its end a name counts as 0, so a shorter name sorts before a longer one that begins
        // with it. Equal names end at the common 0 and give true.
        for (size_t i = 0;; i++) {
            int ck = i < key.size() ? Upper(static_cast<unsigned char>(key[i])) : 0;
            int cs = i < stored.size() ? static_cast<unsigned char>(stored[i]) : 0;
            if (ck != cs) return ck < cs;
            if (!ck) return true;
        }
    };
    // L and H are record numbers from 1, both inside the range. With 2364 records the first mid is
    // 1182.
    int L = 1, H = n;
    std::string nl, nm, nh, nq;
    for (;;) {
        int mid = (L + H) / 2;
        if (!name_of(L, nl) || !name_of(H, nh) || !name_of(mid, nm)) break;
        // Both ends are compared as well as the middle. Once H is L + 1, mid rounds down to L, and
        // without its own comparison the record H would never be found.
        int answer = 0;
        if (Prof_Db_Compare_Names(key.c_str(), nl.c_str()) == 0)
            answer = L;
        else if (Prof_Db_Compare_Names(key.c_str(), nm.c_str()) == 0)
            answer = mid;
        else if (Prof_Db_Compare_Names(key.c_str(), nh.c_str()) == 0)
            answer = H;
        if (answer) {
            // The record must be read again, because rec holds the middle record at this point
            // while the answer may be L or H.
            if (!Prof_Profil_Read_Record(file, answer - 1, &rec)) break;
            std::memcpy(values, rec.values, sizeof rec.values);
            std::memcpy(status, rec.code, 5);
            return answer;
        }
        // The range never becomes empty, since L stays at or below H. For an absent name the pass
        // counter is therefore what ends the loop.
        if (--passes <= 0) break;
        if (not_greater(nm)) {
            int q = (L + mid) / 2;
            if (!name_of(q, nq)) break;
            if (not_greater(nq))
                H = q;
            else
                L = q;
        } else {
            // The key lies behind mid, so the upper half is split once more. With L = 1, H = 2364
            // and mid = 1182, q is 1773, and the range becomes 1182 to 1773 or 1773 to 2364.
            int q = (mid + H) / 2;
            if (!name_of(q, nq)) break;
            if (not_greater(nq)) {
                L = mid;
                H = q;
            } else {
                L = q;
            }
        }
    }
    Not_Found(values, status);
    return 0;
}

// Turns the search result around for callers that ask for failure: 1 when the name is missing, 0
// when values and status were filled from a record.
int Prof_Profil_Not_Found(const char *name, FILE *file, int count, float values[PROFIL_VALUES],
                          char status[5])
{
    return Prof_Profil_Search(name, file, count, values, status) == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Lookup by name

void Prof_Db_Lookup_Vector(const Prof_Db_Rec *db, float values[PROFIL_VALUES])
{
    if (!db || !values) return;
    const float *f = db->values;
    for (int i = 0; i <= 8; i++) values[i] = f[i];
    // From here on the indices are shifted by one, because f9 has no place in the older order:
    // value 9 is f10 and value 23 is f24.
    for (int i = 9; i <= 23; i++) values[i] = f[i + 1];
    values[24] = f[25];
    values[25] = f[26];
    values[26] = f[27];
    // f28 is left out too, so the shift grows to two here and drops back to one from value 29 on,
    // which is f30. Values 28 and 34 have no source in the database and are set to 0.
    values[27] = f[29];
    values[28] = 0;
    for (int i = 29; i <= 33; i++) values[i] = f[i + 1];
    values[34] = 0;
    // Only values 24 to 33 are raised to 0 when negative; the ones before them keep their sign.
    for (int i = 24; i <= 33; i++)
        if (values[i] < 0) values[i] = 0;
}

// Emptying the name is enough, because Prof_Lookup_Values never compares an empty key with the
// memory.
void Prof_Lookup_Forget(void) { memory.name[0] = '\0'; }

// Fills values and status from the database or the older file and remembers the last success. The
// result is PROF_LOOKUP_DATABASE or the record number in the older file; 0 means failure.
int Prof_Lookup_Values(const char *name, float values[PROFIL_VALUES], char status[5])
{
    if (!values || !status) return 0;
    char key[37];
    Util_Copy_Trim_Pad(name, key, sizeof key, 3);
    // The memory is asked before the choice of source, so a change of source or of its contents
    // needs Prof_Lookup_Forget to take effect for the remembered name. The comparison is exact;
    // another spelling in upper or lower case is looked up anew.
    if (key[0] && std::strcmp(key, memory.name) == 0) {
        std::memcpy(values, memory.values, sizeof memory.values);
        std::memcpy(status, memory.status, 5);
        return memory.result;
    }
    int result = 0;
    if (Prof_Database_Enabled()) {
        const Prof_Db_Rec *db = key[0] ? Prof_Db_Find_Cached(key) : nullptr;
        // With the database enabled, a missing name fails here; the older file is not tried as a
        // substitute.
        if (!db) {
            Not_Found(values, status);
            Prof_Lookup_Forget();
            return 0;
        }
        Prof_Db_Lookup_Vector(db, values);
        // Database profiles carry no status code of their own, so they get a fixed one of four
        // characters, the same length as a code of the older file.
        std::snprintf(status, 5, "0   ");
        result = PROF_LOOKUP_DATABASE;
    } else {
        FILE *file = Open_Profil();
        if (!file) {
            Prof_Lookup_Forget();
            return 0;
        }
        result =
            Prof_Profil_Search(key, file, static_cast<int>(Prof_Profil_Record_Count(file)), values, status);
        std::fclose(file);
        if (result <= 0) {
            Prof_Lookup_Forget();
            return 0;
        }
    }
    // Reached only after a success. Failures leave the memory empty, so a missing name is searched
    // again on each call.
    std::memcpy(memory.name, key, sizeof memory.name);
    std::memcpy(memory.values, values, sizeof memory.values);
    std::memcpy(memory.status, status, 5);
    memory.result = result;
    return result;
}

// The database's type letter decides when the database is enabled and knows the name. Otherwise,
// and for letters without a case such as 'E', the first letters of the name are used.
int Prof_Type_Code(const char *name)
{
    if (!name) return PROF_TYPE_NONE;
    if (Prof_Database_Enabled()) {
        char key[36];
        Util_Copy_Trim_Pad(name, key, sizeof key, 3);
        if (const Prof_Db_Rec *db = key[0] ? Prof_Db_Find_Cached(key) : nullptr) {
            switch (db->type) {
            case 'D':
                return PROF_TYPE_I;
            case 'T':
                return PROF_TYPE_T;
            case 'U':
                return PROF_TYPE_CHANNEL;
            case 'R':
                return PROF_TYPE_RHS;
            case 'L':
                return PROF_TYPE_ANGLE;
            case 'Z':
                return PROF_TYPE_Z;
            case 'K':
                return PROF_TYPE_TUBE;
            case 'F':
                return PROF_TYPE_FLAT;
            case 'O':
                return PROF_TYPE_OTHER;
            default:
                break;
            }
        }
    }
    int first = Upper(static_cast<unsigned char>(name[0]));
    // The second character is read only when the first is not the terminator, so an empty name is
    // not read past its end.
    int second = first ? Upper(static_cast<unsigned char>(name[1])) : 0;
    switch (first) {
    case '1':
    case 'T':
    case 171:
        return PROF_TYPE_T;
    case 'C':
    case 'U':
        return PROF_TYPE_CHANNEL;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W':
        return PROF_TYPE_I;
    case 'F':
        return PROF_TYPE_FLAT;
    case 'L':
        return PROF_TYPE_ANGLE;
    case 'M':
        return PROF_TYPE_RHS;
    case 'Q':
        return second == 'R' ? PROF_TYPE_RHS : PROF_TYPE_NONE;
    // "RR" at the start means a rectangular hollow section; any other name with R, such as
    // "R48.3X3.2", is a round tube.
    case 'R':
        return second == 'R' ? PROF_TYPE_RHS : PROF_TYPE_TUBE;
    case 'Z':
        return PROF_TYPE_Z;
    default:
        return PROF_TYPE_NONE;
    }
}

// ---------------------------------------------------------------------------
// Registered profiles

int Prof_Cache_Add(const char *name)
{
    char trimmed[36];
    Util_Copy_Trim_Pad(name, trimmed, sizeof trimmed, 3);
    // Adding a name twice gives the number of the first registration and no second entry.
    if (const Cache_Entry *e = Cache_Entry_By_Name(trimmed)) return e->number;
    if (cache_count >= cache_capacity) {
        void *grown = Util_Realloc(__FILE__, __LINE__, "Prof_Cache_Add", cache_entries,
                                   sizeof(Cache_Entry) * static_cast<size_t>(cache_capacity + 10));
        // The old array and its capacity stay in place until the larger block is there, so a
        // failed growth loses no registered profile.
        if (!grown) return 0;
        cache_entries = static_cast<Cache_Entry *>(grown);
        cache_capacity += 10;
    }
    // The entry is filled in the first free slot but does not count yet. If the lookup fails,
    // cache_count is unchanged and the slot is reused by the next call.
    Cache_Entry *e = &cache_entries[cache_count];
    char status[5];
    if (Prof_Lookup_Values(trimmed, e->values, status) <= 0) return 0;
    std::memcpy(e->name, trimmed, sizeof e->name);
    e->type = Prof_Type_Code(trimmed);
    cache_count++;
    // The count is raised first, so the first profile gets PROF_CACHE_NUMBER_BASE + 1 and the
    // numbers rise without gaps.
    e->number = PROF_CACHE_NUMBER_BASE + cache_count;
    return e->number;
}

// Looks only among the registered profiles and never registers or loads one; 0 means the name has
// not been added.
int Prof_Cache_Find(const char *name, float *values, int n, int *type)
{
    char trimmed[36];
    Util_Copy_Trim_Pad(name, trimmed, sizeof trimmed, 3);
    const Cache_Entry *e = Cache_Entry_By_Name(trimmed);
    if (!e) return 0;
    Copy_Entry_Values(e, values, n, type);
    return e->number;
}

int Prof_Cache_Get(int number, char *name, int name_size, float *values, int n, int *type)
{
    const Cache_Entry *e = Cache_Entry_By_Number(number);
    if (!e) return 0;
    // A name too long for the caller's buffer is cut and still terminated.
    if (name && name_size > 0) std::snprintf(name, static_cast<size_t>(name_size), "%s", e->name);
    Copy_Entry_Values(e, values, n, type);
    return e->number;
}

// Numbers given out before become invalid, and later registrations use the same numbers again for
// other profiles. The lookup memory is not touched.
void Prof_Cache_Clear(void)
{
    if (cache_entries) Util_Free(__FILE__, __LINE__, "Prof_Cache_Clear", cache_entries);
    cache_entries = nullptr;
    cache_count = cache_capacity = 0;
}

void Prof_Lookup_Values_Counted(int *result, float values[PROFIL_VALUES], const char *name, int length)
{
    if (!result) return;
    // The counted lookup serves the database only: without it the result is -1, which differs from
    // the 0 of a name not found, and the values stay untouched.
    if (!Prof_Database_Enabled()) {
        *result = -1;
        return;
    }
    char status[5];
    *result = Prof_Lookup_Values(Counted_Name(name, length).c_str(), values, status);
}

void Prof_Cache_Add_Counted(int *number, const char *name, int length)
{
    if (number) *number = Prof_Cache_Add(Counted_Name(name, length).c_str());
}

void Prof_Cache_Find_Counted(int *number, float *values, const int *n, int *type, const char *name,
                             int length)
{
    if (!number) return;
    char trimmed[36];
    Util_Copy_Trim_Pad(Counted_Name(name, length).c_str(), trimmed, sizeof trimmed, 3);
    const Cache_Entry *e = Cache_Entry_By_Name(trimmed);
    *number = e ? e->number : 0;
    // A null n counts as 0, so the type can be asked for without any values.
    if (e && e->number > 0) Copy_Entry_Values(e, values, n ? *n : 0, type);
}

void Prof_Cache_Get_Counted(int *number_out, const int *number, float *values, const int *n, int *type,
                            char *name, int length)
{
    if (!number_out) return;
    const Cache_Entry *e = number ? Cache_Entry_By_Number(*number) : nullptr;
    *number_out = e ? e->number : 0;
    if (!e || e->number <= 0) return;
    if (name && length > 0) {
        // The name goes out padded with blanks and without a terminator: "IPE200" with length 8
        // gets two blanks, and a longer name is cut at length.
        size_t len = strnlen(e->name, static_cast<size_t>(length));
        std::memcpy(name, e->name, len);
        std::memset(name + len, ' ', static_cast<size_t>(length) - len);
    }
    Copy_Entry_Values(e, values, n ? *n : 0, type);
}

// ---------------------------------------------------------------------------
// Round tubes

const char *const prof_tube_thickness_tab[PROF_TUBE_THICKNESSES] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2", " 3.6", " 4.0", " 4.5",
    " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0", "11.0", "12.5", "14.2", "16.0", "17.5", "20.0",
    "22.2", "25.0", "28.0", "30.0", "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

// Each row holds the diameter and the first and last index, both included, into the thickness
// table. Row 15, 48.3 with 1 to 21, covers the thicknesses 1.2 to 12.5.
const Prof_Tube_Row_Rec prof_tube_diameter_tab[PROF_TUBE_ROWS] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
    {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
    {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
    {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
    {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
    {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
    {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
    {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32}};

void Prof_Tube_Name_Of(int row, int position, char name[16])
{
    if (!name) return;
    // The placeholder is written first, so every early return and an unsuccessful search leave a
    // usable text in name.
    std::snprintf(name, 16, " ??? ");
    if (row < 0 || row >= PROF_TUBE_ROWS) return;
    const Prof_Tube_Row_Rec &r = prof_tube_diameter_tab[row];
    if (position < r.first || position > r.last) return;
    double d = std::atof(r.diameter), t = std::atof(prof_tube_thickness_tab[position]);
    FILE *file = Open_Profil();
    if (!file) return;
    long count = Prof_Profil_Record_Count(file);
    Profil_Record_Rec rec;
    float fd, ft;
    // Leaves diameter and thickness of the record in fd and ft as a side effect; "R48.3X3.2" gives
    // 48.3 and 3.2. The comparison in the loop below relies on the call in its condition having
    // just set them.
    auto is_tube = [&](long i) {
        return Prof_Profil_Read_Record(file, i, &rec) && std::sscanf(rec.name, "R%fX%f", &fd, &ft) == 2;
    };
    // The tubes form one block of the sorted file. The desktop's file has it
    // from record 894 on; a file of other contents is searched for its first tube.
    long first = PROFIL_TUBE_FIRST;
    // The expected start is accepted only if it is a tube and the record before it is not, which
    // proves that the block begins there. A file without tubes leaves first at count, and the loop
    // below does not run.
    if (!(first < count && is_tube(first) && (first == 0 || !is_tube(first - 1))))
        for (first = 0; first < count && !is_tube(first); first++) {
        }
    for (long i = first; i < count && i < first + PROFIL_TUBE_MAX && is_tube(i); i++) {
        // The tolerance absorbs the rounding of float against double and is far below the smallest
        // step of the thickness table, 0.2.
        if (std::fabs(fd - d) < 0.01 && std::fabs(ft - t) < 0.01) {
            std::snprintf(name, 16, "%s", rec.name);
            break;
        }
    }
    std::fclose(file);
}

// "R48.3X3.2" gives row 15, position 9 and relative 8. A known diameter with a thickness outside
// its row returns 0 but leaves row set, so callers can still use the diameter.
int Prof_Tube_Parse_Name(const char *name, int *row, int *relative, int *position)
{
    int dummy[3];
    if (!row) row = &dummy[0];
    if (!relative) relative = &dummy[1];
    if (!position) position = &dummy[2];
    *row = *relative = *position = -1;
    if (!name || name[0] != 'R') return 0;
    char copy[101];
    std::snprintf(copy, sizeof copy, "%s", name);
    copy[0] = ' ';
    // The X must become a blank, since the second number conversion would otherwise stop at it.
    // Only a capital X separates the numbers.
    for (char *p = copy; *p; p++)
        if (*p == 'X') *p = ' ';
    double d, t;
    if (std::sscanf(copy, "%lf%lf", &d, &t) != 2) return 0;
    for (int i = 0; i < PROF_TUBE_ROWS; i++) {
        if (std::fabs(std::atof(prof_tube_diameter_tab[i].diameter) - d) >= 0.01) continue;
        *row = i;
        for (int k = prof_tube_diameter_tab[i].first; k <= prof_tube_diameter_tab[i].last; k++) {
            if (std::fabs(std::atof(prof_tube_thickness_tab[k]) - t) < 0.01) {
                *position = k;
                *relative = k - prof_tube_diameter_tab[i].first;
                return 1;
            }
        }
        return 0;
    }
    return 0;
}

void Prof_Tube_Clamp_Indices(int *row, int *position, int *relative)
{
    if (!row || !position) return;
    // The row is limited first because the allowed positions depend on it. Row 15 with position 30
    // ends at position 21 and relative 20.
    if (*row < 0) *row = 0;
    if (*row >= PROF_TUBE_ROWS) *row = PROF_TUBE_ROWS - 1;
    const Prof_Tube_Row_Rec &r = prof_tube_diameter_tab[*row];
    if (*position < r.first) *position = r.first;
    if (*position > r.last) *position = r.last;
    if (relative) *relative = *position - r.first;
}

// The diameters are passed on in table order, which is the order of the row index used by the
// other tube functions.
void Prof_Tube_Fill_Diameters(void *string_list)
{
    for (const Prof_Tube_Row_Rec &r : prof_tube_diameter_tab)
        Fill_Stringlist_of_PS(string_list, BLACK_CI, r.diameter);
}

void Prof_Tube_Fill_Thicknesses(int row, void *string_list)
{
    if (row < 0 || row >= PROF_TUBE_ROWS) return;
    const Prof_Tube_Row_Rec &r = prof_tube_diameter_tab[row];
    // The first text belongs to position r.first, so the order of the texts follows the relative
    // index of Prof_Tube_Parse_Name, not the position in the whole table.
    for (int k = r.first; k <= r.last; k++)
        Fill_Stringlist_of_PS(string_list, BLACK_CI, prof_tube_thickness_tab[k]);
}
