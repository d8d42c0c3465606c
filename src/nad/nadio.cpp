// Stream helpers of the annex files.
#include "nad/nadio.h"

#include "nad/nadset.h"

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "platform/textline.h"
#include "ui/textfile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Wraps the file, text and environment functions for the annex code and gathers problems met while
// reading, so that one warning can stand for many. Block and factor readers only mark a newer
// block or a refused factor in shared pending state; the caller reports after the whole file is
// read, which clears the mark. Code that needs to know about such a problem must therefore ask
// before it reports. A separate list remembers, during a refresh, which annex files were missing.
int newer_blocks_pending = 0;
int refused_factors_pending = 0;
// The annex files a refresh found missing.
std::vector<std::string> missing_in_refresh;

// A line shorter than the keyword compares unequal, so no length test is needed.
bool Begins_With(const std::string &line, const char *keyword)
{
    return line.compare(0, std::strlen(keyword), keyword) == 0;
}

// Leaves out unchanged when no number follows: "#EC3 2" with the keyword "#EC3" gives 2, "#EC3"
// alone keeps the caller's value.
void Read_Number_After(const std::string &line, const char *keyword, int *out)
{
    if (!out) return;
    int value = 0;
    if (std::sscanf(line.c_str() + std::strlen(keyword), "%d", &value) == 1) *out = value;
}

} // namespace

FILE *NAD_Open(const char *path, const char *mode) { return Util_Fopen_Path(path, mode); }

FILE *NAD_Open_Optional(const char *path, const char *mode)
{
    if (!path || KIVKnownAbsent(path)) return nullptr;
    return Util_Fopen_Path(path, mode);
}

// The writer returns 0 for failure, which discards the new file and leaves the loaded set
// remembered. Only a complete write forgets that set, just before the commit. The commit's 0 for
// success is turned into 1 here.
int NAD_Write_Atomic(const char *path, int (*writer)(FILE *file, const void *data), const void *data)
{
    if (!path || !writer) return 0;
    Util_Atomic_Rec rec{};
    FILE *file = Util_Open_Atomic(path, "w", &rec);
    if (!file) return 0;
    if (!writer(file, data)) {
        Util_Abort_Atomic(&rec);
        return 0;
    }
    NAD_Forget_Loaded_Set();
    return Util_Commit_Atomic(&rec) == 0 ? 1 : 0;
}

int NAD_Remove(const char *path)
{
    NAD_Forget_Loaded_Set();
    return Util_Remove_Path(path);
}

const char *NAD_Env(const char *name) { return KIVGetEnv(name); }

// Asks the process environment directly, not through KIVGetEnv, and treats an empty value as not
// set.
const char *NAD_Process_Env(const char *name)
{
    const char *value = std::getenv(name);
    return (value && *value) ? value : nullptr;
}

int NAD_Find_Keyword(FILE *file, const char *keyword, int *out)
{
    return Tool_Find_Keyword(keyword, file, out);
}

// Returns 1 with the stream after the keyword line, 2 when the stop keyword came first, 0 when
// neither was found. The last two put the stream back where it started, so the caller can search
// for something else. A line that begins with both keywords counts as found, because the keyword
// is tested first.
int NAD_Find_Keyword_Line(FILE *file, const char *keyword, const char *stop_keyword, int *out)
{
    if (!file || !keyword) return 0;
    long start = std::ftell(file);
    std::string line;
    while (Text_Read_Line(file, line)) {
        if (Begins_With(line, keyword)) {
            Read_Number_After(line, keyword, out);
            return 1;
        }
        if (stop_keyword && Begins_With(line, stop_keyword)) {
            std::fseek(file, start, SEEK_SET);
            return 2;
        }
    }
    std::clearerr(file);
    std::fseek(file, start, SEEK_SET);
    return 0;
}

// The buffer is emptied before the read, and a negative result becomes 0, so callers can test for
// a length above 0.
int NAD_Read_Quoted(FILE *file, char *buffer)
{
    if (!buffer) return 0;
    buffer[0] = 0;
    if (!file) return 0;
    int n = Util_Read_Quoted(file, buffer);
    return n < 0 ? 0 : n;
}

int NAD_Write_Quoted(FILE *file, const char *text) { return Util_Write_Quoted(file, text); }

// Takes the whole line from the stream even when the buffer is smaller: with size 200, 199
// characters are kept and the next call starts on the following line.
int NAD_Read_Line(FILE *file, char *buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (!file) return 0;
    std::string line;
    if (!Text_Read_Line(file, line)) return 0;
    NAD_Copy_Text(line.c_str(), buffer, static_cast<size_t>(size));
    return 1;
}

// Cuts the text to size - 1 characters and ends it with a zero; a null source gives an empty text.
void NAD_Copy_Text(const char *src, char *dst, size_t size)
{
    if (!dst || size == 0) return;
    if (!src) src = "";
    size_t n = std::strlen(src);
    if (n >= size) n = size - 1;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// The copy comes from malloc and belongs to the caller; text must not be null.
char *NAD_Dup_Text(const char *text)
{
    size_t n = std::strlen(text);
    char *copy = static_cast<char *>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// Counts refusals instead of setting a flag, because NAD_File_Read compares the count before and
// after a section to tell a newer block from a damaged one.
int NAD_Block_Version_Ok(int v, int known)
{
    if (Util_Check_File_Version(v, known, FILE_VERSION_SILENT)) return 1;
    newer_blocks_pending++;
    return 0;
}

void NAD_Report_Newer_Blocks(void)
{
    if (!newer_blocks_pending) return;
    newer_blocks_pending = 0;
    // The newer blocks were refused already; only the warning is left.
    Util_Warn_Newer_File(FILE_VERSION_INPUT);
}

int NAD_Newer_Blocks_Pending(void) { return newer_blocks_pending; }

// Both bounds are excluded: 0 and 100 give the fallback, as do infinity and NaN.
double NAD_Valid_Factor(double value, double fallback)
{
    return (std::isfinite(value) && value > 0.0 && value < 100.0) ? value : fallback;
}

bool NAD_Resistance_Factor_Ok(double value)
{
    // NaN fails both comparisons and is refused without a test of its own.
    return value >= NAD_RESISTANCE_FACTOR_MIN && value <= NAD_RESISTANCE_FACTOR_MAX;
}

double NAD_Valid_Resistance_Factor(double value, double fallback)
{
    if (NAD_Resistance_Factor_Ok(value)) return value;
    refused_factors_pending = 1;
    return fallback;
}

// Result 2 marks a refused factor but still returns true, so the caller goes on with the next
// value; only result 1 stops the reading.
bool NAD_Read_Factor(FILE *file, double *slot)
{
    int result = Util_Read_Finite(file, slot);
    if (result == 2) refused_factors_pending = 1;
    return result != 1;
}

void NAD_Report_Refused_Factors(void)
{
    if (!refused_factors_pending) return;
    refused_factors_pending = 0;
    PrintMessage("!! ACHTUNG !!\nDie Datei des nationalen Anhangs enthält Teilsicherheitsbeiwerte\n"
                 "außerhalb von 1.0 bis 3.5; dafür gelten die empfohlenen Werte.");
}

int NAD_Refused_Factors_Pending(void) { return refused_factors_pending; }

// Outside a refresh the answer is false even for a noted path, so the file is looked for again.
bool NAD_Known_Missing(const std::string &path)
{
    if (!refresh_mode) return false;
    for (const std::string &missing : missing_in_refresh)
        if (missing == path) return true;
    return false;
}

void NAD_Note_Missing(const std::string &path)
{
    if (refresh_mode && !NAD_Known_Missing(path)) missing_in_refresh.push_back(path);
}

void NAD_Forget_Missing(void) { missing_in_refresh.clear(); }
