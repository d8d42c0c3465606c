// Tools library core and number helpers.
#include "mtools/mavo.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "output/basepath.h"
#include "output/textfmt.h"
#include "platform/errout.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"

// ======================================================================== output

namespace {
int console_output_on = 1;
}

int Util_Fprintf(FILE *stream, const char *format, ...)
{
    if (!stream || !format) return 0;
    // A record without conversions (" 30\n") is written as it stands.
    if (!std::strchr(format, '%')) {
        const size_t size = std::strlen(format);
        return fwrite(format, 1, size, stream) == size ? static_cast<int>(size) : -1;
    }
    // Formatted once by the report formatter (its fast numbers), then
    // written; the text is kept from call to call so that a record costs no
    // allocation.
    static std::string text;
    text.clear();
    va_list ap;
    va_start(ap, format);
    int r = Util_Vformat_Append(text, format, ap);
    va_end(ap);
    if (r != 0 || fwrite(text.data(), 1, text.size(), stream) != text.size()) return -1;
    return static_cast<int>(text.size());
}

int Util_Console_Printf(const char *format, ...)
{
    if (!console_output_on || !format) return 0;
    va_list ap;
    va_start(ap, format);
    int r = vprintf(format, ap);
    va_end(ap);
    fflush(stdout);
    return r;
}

void Util_Set_Console_Output(int on) { console_output_on = on; }

// ======================================================================== counted allocation

namespace {
int live_block_count = 0;
int alloc_extra = 0;
} // namespace

void Util_Out_Of_Memory_Exit()
{
    // No formatting and no buffer: this path must work with the heap exhausted.
    Err_Printf("Speicher nicht aussreichend!\n");
    std::exit(3);
}

void *Util_Check_Alloc(void *ptr)
{
    if (!ptr) Util_Out_Of_Memory_Exit();
    return ptr;
}

void Util_Set_Alloc_Extra(int extra) { alloc_extra = extra < 0 ? 0 : extra; }
void Util_Reset_Block_Count() { live_block_count = 0; }
int Util_Get_Block_Count() { return live_block_count; }

void *Util_Realloc_Counted(void *block, long size, int zero)
{
    long total = size + alloc_extra;
    if (total <= 0) {
        // Resizing to nothing releases the block, so the caller's pointer never
        // outlives its memory.
        if (block) {
            Util_Free(__FILE__, __LINE__, "counted", block);
            --live_block_count;
        }
        return nullptr;
    }
    void *p = Util_Realloc(__FILE__, __LINE__, "counted", block, static_cast<size_t>(total));
    Util_Check_Alloc(p);
    if (!block) ++live_block_count;
    if (zero) memset(p, 0, static_cast<size_t>(total));
    return p;
}

void *Util_Calloc_Counted(long size)
{
    long total = size + alloc_extra;
    if (total < 1) total = 1;
    void *p = Util_Calloc(__FILE__, __LINE__, "counted", 1, static_cast<size_t>(total));
    Util_Check_Alloc(p);
    ++live_block_count;
    return p;
}

char *Util_Strdup_Counted(const char *text)
{
    if (!text) return nullptr;
    size_t len = strlen(text);
    char *p = static_cast<char *>(Util_Calloc_Counted(static_cast<long>(len + 1)));
    memcpy(p, text, len + 1);
    return p;
}

void Util_Free_And_Null(void **ptr)
{
    if (!ptr || !*ptr) return;
    Util_Free(__FILE__, __LINE__, "counted", *ptr);
    --live_block_count;
    *ptr = nullptr;
}

double *Util_Store_Reals(int n, double **var, const double *values)
{
    if (!var) return nullptr;
    bool was_new = (*var == nullptr);
    int before = live_block_count;
    long size = n > 0 ? static_cast<long>(n) * static_cast<long>(sizeof(double)) : 0;
    double *p = static_cast<double *>(Util_Realloc_Counted(*var, size, 0));
    if (p && values && n > 0) memcpy(p, values, static_cast<size_t>(n) * sizeof(double));
    *var = p;
    if (was_new) live_block_count = before + (n > 0 ? 2 : 1);
    return p;
}

double **Util_Alloc_Row_Table(double **block, int r, int c)
{
    if (r < 1 || c < 1) {
        void *p = block;
        Util_Free_And_Null(&p);
        return nullptr;
    }
    bool was_new = (block == nullptr);
    int before = live_block_count;
    long size = static_cast<long>(r) * static_cast<long>(sizeof(double *)) +
                static_cast<long>(r) * c * static_cast<long>(sizeof(double));
    double **rows = static_cast<double **>(Util_Realloc_Counted(block, size, 1));
    if (!rows) return nullptr;
    double *data = reinterpret_cast<double *>(rows + r);
    for (int i = 0; i < r; ++i) rows[i] = data + static_cast<long>(i) * c;
    if (was_new) live_block_count = before + 2;
    return rows;
}

// ======================================================================== numbers and texts

double Util_Interpolate_Table(int n, const double *xs, const double *ys, double x)
{
    if (n < 1 || !xs || !ys) return 0.0;
    if (n == 1) return ys[0];
    std::vector<int> idx(static_cast<size_t>(n));
    Util_Sort_Index_Ascending(xs, idx.data(), n);
    // Points whose x agree to 4 decimals keep the order they had in the table.
    for (int i = 0; i + 1 < n; ++i) {
        if (Util_Round_Decimals(xs[idx[i]], 4) == Util_Round_Decimals(xs[idx[i + 1]], 4) &&
            idx[i] > idx[i + 1])
            std::swap(idx[i], idx[i + 1]);
    }
    int k = 0;
    if (x > xs[idx[0]]) {
        k = -1;
        for (int i = 0; i + 1 < n; ++i) {
            if (x >= xs[idx[i]] && x <= xs[idx[i + 1]]) {
                k = i;
                break;
            }
        }
        if (k < 0) k = n - 2;
    }
    double x0 = xs[idx[k]], y0 = ys[idx[k]], x1 = xs[idx[k + 1]], y1 = ys[idx[k + 1]];
    if (x0 != x1) return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
    if (y0 != y1) return x >= 0 ? 1e100 : -1e100;
    return y1;
}

namespace {
char number_word_buf[16];
char words_small_buf[32], words_tens_buf[32], words_99_buf[64], words_999_buf[128];
char words_thousands_buf[256], words_millions_buf[384], words_billions_buf[512], words_buf[512];

const char *const small_words[20] = {"",         "ein",       "zwei",     "drei",     "vier",
                                     "fünf",     "sechs",     "sieben",   "acht",     "neun",
                                     "zehn",     "elf",       "zwölf",    "dreizehn", "vierzehn",
                                     "fünfzehn", "sechszehn", "siebzehn", "achtzehn", "neunzehn"};
const char *const tens_words[10] = {"",        "",        "zwanzig", "dreissig", "vierzig",
                                    "fünfzig", "sechzig", "siebzig", "achtzig",  "neunzig"};
const char error_word[] = "-Fehler-";

const char *store(char *buf, size_t size, const std::string &s)
{
    snprintf(buf, size, "%s", s.c_str());
    return buf;
}

// The words of n (0 gives an empty text); eins applies to a final 1.
std::string words_below_1000(unsigned n, int eins)
{
    std::string s;
    if (n >= 100) {
        s += small_words[n / 100];
        s += "hundert";
        n %= 100;
    }
    if (n == 0) return s;
    if (n < 20) {
        s += small_words[n];
        if (n == 1 && eins) s += "s";
        return s;
    }
    if (n % 10) {
        s += small_words[n % 10];
        s += "und";
    }
    s += tens_words[n / 10];
    return s;
}

std::string words_any(unsigned long long n, int eins)
{
    std::string s;
    unsigned long long billions = n / 1000000000ULL, millions = (n / 1000000ULL) % 1000ULL,
                       thousands = (n / 1000ULL) % 1000ULL, rest = n % 1000ULL;
    if (billions)
        s += billions == 1 ? "einemilliarde"
                           : words_below_1000(static_cast<unsigned>(billions), 0) + "milliarden";
    if (millions)
        s += millions == 1 ? "einemillion"
                           : words_below_1000(static_cast<unsigned>(millions), 0) + "millionen";
    if (thousands) s += words_below_1000(static_cast<unsigned>(thousands), 0) + "tausend";
    s += words_below_1000(static_cast<unsigned>(rest), eins);
    return s;
}
} // namespace

const char *Util_Get_Number_Word(int n)
{
    static const char *const words[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                          "fünf",   "sechs", "sieben", "acht", "neun"};
    if (n >= 0 && n <= 9) return words[n];
    snprintf(number_word_buf, sizeof number_word_buf, "%d", n);
    return number_word_buf;
}

const char *Util_Number_Word_Small(unsigned n, int eins)
{
    if (n < 1 || n > 19) return store(words_small_buf, sizeof words_small_buf, error_word);
    return store(words_small_buf, sizeof words_small_buf, words_below_1000(n, eins));
}

const char *Util_Number_Word_Tens(unsigned n)
{
    if (n < 20 || n > 90 || n % 10) return store(words_tens_buf, sizeof words_tens_buf, error_word);
    return store(words_tens_buf, sizeof words_tens_buf, tens_words[n / 10]);
}

const char *Util_Number_Words_99(unsigned n, int eins)
{
    if (n < 1 || n > 99) return store(words_99_buf, sizeof words_99_buf, error_word);
    return store(words_99_buf, sizeof words_99_buf, words_below_1000(n, eins));
}

const char *Util_Number_Words_999(unsigned n, int eins)
{
    if (n < 1 || n > 999) return store(words_999_buf, sizeof words_999_buf, error_word);
    return store(words_999_buf, sizeof words_999_buf, words_below_1000(n, eins));
}

const char *Util_Number_Words_Thousands(unsigned n, int eins)
{
    if (n < 1 || n > 999999) return store(words_thousands_buf, sizeof words_thousands_buf, error_word);
    return store(words_thousands_buf, sizeof words_thousands_buf, words_any(n, eins));
}

const char *Util_Number_Words_Millions(unsigned n, int eins)
{
    if (n < 1 || n > 999999999) return store(words_millions_buf, sizeof words_millions_buf, error_word);
    return store(words_millions_buf, sizeof words_millions_buf, words_any(n, eins));
}

const char *Util_Number_Words_Billions(unsigned n, int eins)
{
    if (n < 1) return store(words_billions_buf, sizeof words_billions_buf, error_word);
    return store(words_billions_buf, sizeof words_billions_buf, words_any(n, eins));
}

const char *Util_Number_Words(unsigned n, int eins)
{
    if (n == 0) return store(words_buf, sizeof words_buf, "Null");
    return store(words_buf, sizeof words_buf, words_any(n, eins));
}

namespace {
char list_text[300];
int list_count = 0;

void list_append(const char *s)
{
    size_t len = strlen(list_text);
    snprintf(list_text + len, sizeof list_text - len, "%s", s);
}

// The final ", " of the list becomes " und ".
void list_last_comma_to_und()
{
    size_t len = strlen(list_text);
    if (len >= 2 && list_text[len - 2] == ',' && list_text[len - 1] == ' ') {
        list_text[len - 2] = '\0';
        list_append(" und ");
    }
}
} // namespace

void Util_List_Reset()
{
    list_text[0] = '\0';
    list_count = 0;
}

void Util_List_Add(const char *item)
{
    list_append(item ? item : "");
    list_append(", ");
    ++list_count;
}

void Util_List_Add_Int(int item)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", item);
    Util_List_Add(buf);
}

void Util_List_Add_Last(const char *item)
{
    if (list_count > 0) list_last_comma_to_und();
    list_append(item ? item : "");
    ++list_count;
}

void Util_List_Add_Last_Int(int item)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", item);
    Util_List_Add_Last(buf);
}

const char *Util_List_Get() { return list_text; }

const char *Util_Format_Number_List(int count, const int *values)
{
    Util_List_Reset();
    if (!values) return list_text;
    char buf[40];
    for (int i = 0; i < count;) {
        int j = i;
        while (j + 1 < count && values[j + 1] == values[j] + 1) ++j;
        if (j > i)
            snprintf(buf, sizeof buf, "%d bis %d", values[i], values[j]);
        else
            snprintf(buf, sizeof buf, "%d", values[i]);
        Util_List_Add(buf);
        i = j + 1;
    }
    size_t len = strlen(list_text);
    if (len >= 2) list_text[len - 2] = '\0';
    // The last remaining ", " separates the final item.
    char *last = nullptr;
    for (char *p = strstr(list_text, ", "); p; p = strstr(p + 1, ", ")) last = p;
    if (last) {
        std::string tail = last + 2;
        *last = '\0';
        list_append(" und ");
        list_append(tail.c_str());
    }
    return list_text;
}

int Util_Strip_Trailing_Blanks(char *text)
{
    if (!text) return -1;
    int i = static_cast<int>(strlen(text)) - 1;
    for (; i >= 0; --i) {
        if (text[i] == ' ')
            text[i] = '\0';
        else if (text[i] != '\n')
            break;
    }
    return i;
}

void Util_Parse_Last_Word_Code(const char *text, int *first, int *second, char *tail)
{
    int a = 0, b = 0;
    char c1 = 0, c2 = 0;
    char t[5] = "???";
    if (text) {
        int len = static_cast<int>(strlen(text));
        int i = len - 2;
        while (i >= 0 && text[i] != ' ') --i;
        const char *word = text + (i >= 0 ? i + 1 : 0);
        sscanf(word, "%d%c%d%c%4s", &a, &c1, &b, &c2, t);
    }
    if (first) *first = a;
    if (second) *second = b;
    if (tail) memcpy(tail, t, sizeof t);
}

int Util_Compare_Last_Word_Codes(const char *a, const char *b)
{
    int a1, a2, b1, b2;
    char ta[5], tb[5];
    Util_Parse_Last_Word_Code(a, &a1, &a2, ta);
    Util_Parse_Last_Word_Code(b, &b1, &b2, tb);
    if (a2 != b2) return a2 > b2 ? 1 : -1;
    if (a1 != b1) return a1 > b1 ? 1 : -1;
    int c = strcmp(ta, tb);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

int Util_Has_Section_Program()
{
    static int asked = 0, answer = 0;
    if (!asked) {
        asked = 1;
        const char *exec = KIVGetEnv("EXEC");
        if (exec && *exec) {
            std::string path = std::string(exec) + "\\Orvo-Skarn\\Skarn.exe";
            answer = Util_Access_Path(path.c_str(), 0) ? 1 : 0;
        }
    }
    return answer;
}

int Util_Replace_In_Text_File(const char *name, const char *word, const char *replacement)
{
    if (!name || !*name || !word || !*word) return 0;
    if (!replacement) replacement = "";
    FILE *in = Util_Fopen_Path(name, "r");
    if (!in) return 0;
    // The new text goes to a temporary file beside the old one and replaces it
    // only when it was written whole.
    Util_Atomic_Rec atomic;
    FILE *out = Util_Open_Atomic(name, "w", &atomic);
    if (!out) {
        fclose(in);
        return 0;
    }
    int count = 0;
    size_t wlen = strlen(word);
    std::string line;
    for (int ch = 0; ch != EOF;) {
        line.clear();
        while ((ch = fgetc(in)) != EOF) {
            line += static_cast<char>(ch);
            if (ch == '\n') break;
        }
        if (line.empty()) break;
        std::string changed;
        size_t pos = 0;
        for (size_t hit; (hit = line.find(word, pos)) != std::string::npos; pos = hit + wlen) {
            changed.append(line, pos, hit - pos);
            changed += replacement;
            ++count;
        }
        changed.append(line, pos, std::string::npos);
        fputs(changed.c_str(), out);
    }
    bool read_ok = !ferror(in);
    fclose(in);
    if (!read_ok) {
        Util_Abort_Atomic(&atomic);
        return 0;
    }
    return Util_Commit_Atomic(&atomic) == 0 ? count : 0;
}

// ======================================================================== periodic functions

namespace {
std::vector<Util_Idle_Fct> idle_stack;
int idle_active = 0;

void hand_over(Util_Idle_Fct f) { Set_CallSometimesFunc_to_PS(f); }
} // namespace

void Util_Push_Idle_Function(Util_Idle_Fct fct)
{
    if (idle_stack.size() == idle_stack.capacity()) idle_stack.reserve(idle_stack.size() + 10);
    idle_stack.push_back(fct);
    idle_active = 1;
    hand_over(fct);
}

void Util_Pop_Idle_Function()
{
    bool had_more = idle_stack.size() > 1;
    if (!idle_stack.empty()) idle_stack.pop_back();
    idle_active = 1;
    hand_over(had_more ? idle_stack.back() : nullptr);
}

void Util_Disable_Idle_Function()
{
    idle_active = 0;
    hand_over(nullptr);
}

void Util_Enable_Idle_Function()
{
    idle_active = 1;
    hand_over(idle_stack.empty() ? nullptr : idle_stack.back());
}

void Util_Clear_Idle_Functions()
{
    idle_stack.clear();
    hand_over(nullptr);
}

// ======================================================================== computing time

namespace {
int timing_on = 0;
int timers_cleared = 0;
clock_t start_clocks[100], stop_clocks[100];
} // namespace

void Util_Set_Timing(int on)
{
    if (on) {
        Util_Console_Printf("\n>> Rechenzeitmessung aktiviert\n");
        timing_on = 1;
    } else {
        if (timing_on) Util_Console_Printf("\n>> Rechenzeitmessung deaktiviert\n");
        timing_on = 0;
    }
}

void Util_Timer_Start(int timer)
{
    if (!timing_on || timer < 0 || timer > 99) return;
    if (!timers_cleared) {
        for (clock_t &c : start_clocks) c = 0;
        timers_cleared = 1;
    }
    start_clocks[timer] = clock();
}

void Util_Timer_Stop(int timer, const char *label)
{
    if (!timing_on || timer < 0 || timer > 99) return;
    stop_clocks[timer] = clock();
    double sec = static_cast<double>(stop_clocks[timer] - start_clocks[timer]) / CLOCKS_PER_SEC;
    if (label)
        Util_Console_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", timer, sec, label);
    else
        Util_Console_Printf(">> Rechenzeit %2d: %10.2f sec\n", timer, sec);
}

// ======================================================================== number helpers

const double Util_Round_Decimals_Table[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
double util_extreme_min = 1e100;
double util_extreme_max = -1e100;

double Util_Round_Decimals(double x, int n)
{
    if (n < 0) n = 0;
    if (n <= 13) {
        long double p = Util_Round_Decimals_Table[n];
        return static_cast<double>(floorl(static_cast<long double>(x) * p + 0.5L) / p);
    }
    // Beyond 13 decimals the product would lose digits: go through the text.
    x += pow(10.0, -n - 6);
    char fmt[16];
    snprintf(fmt, sizeof fmt, "%%.%dlf", n);
    int len = snprintf(nullptr, 0, fmt, x);
    if (len < 0) return x;
    std::vector<char> buf(static_cast<size_t>(len) + 1);
    snprintf(buf.data(), buf.size(), fmt, x);
    return atof(buf.data());
}

int Util_Index_Of_Extreme(int n, const double *values, int max)
{
    if (n < 2 || !values) return 0;
    int k = 0;
    for (int i = 1; i < n; ++i) {
        if (max ? values[i] > values[k] : values[i] < values[k]) k = i;
    }
    return k;
}

namespace {
void find_extremes(int n, const double *values)
{
    util_extreme_min = 1e100;
    util_extreme_max = -1e100;
    if (!values) return;
    for (int i = 0; i < n; ++i) {
        util_extreme_min = std::min(util_extreme_min, values[i]);
        util_extreme_max = std::max(util_extreme_max, values[i]);
    }
}
} // namespace

double Util_Max_Of(int n, const double *values)
{
    find_extremes(n, values);
    return util_extreme_max;
}

double Util_Min_Of(int n, const double *values)
{
    find_extremes(n, values);
    return util_extreme_min;
}

double Util_Power(double x, double e)
{
    if (x <= 0) return 0.0;
    if (e == 2) return x * x;
    return pow(x, e);
}

int Util_Count_Digits(int n)
{
    double v = fabs(static_cast<double>(n));
    int count = 0;
    do {
        v *= 0.1;
        ++count;
    } while (Util_Round_Decimals(v - 1.0, 8) >= 0.0);
    return count;
}

void Util_Swap_Reals(double *a, double *b)
{
    if (!a || !b) return;
    double t = *a;
    *a = *b;
    *b = t;
}

namespace {
const double *sort_reals = nullptr;
const int *sort_ints = nullptr;

int cmp_tol(double a, double b)
{
    if (fabs(a - b) < 1e-5) return 0;
    return a < b ? -1 : 1;
}

int cmp_int(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A stable merge sort with the given qsort comparator: the tolerant real
// comparators are not transitive, which the runtime's qsort does not allow.
template <class T>
void sort_with(T *first, int n, int (*cmp)(const void *, const void *))
{
    if (!first || n < 2) return;
    std::stable_sort(first, first + n, [cmp](const T &a, const T &b) { return cmp(&a, &b) < 0; });
}
} // namespace

int Util_Cmp_Index_Real_Asc(const void *a, const void *b)
{
    return cmp_tol(sort_reals[*static_cast<const int *>(a)], sort_reals[*static_cast<const int *>(b)]);
}
int Util_Cmp_Index_Real_Desc(const void *a, const void *b) { return -Util_Cmp_Index_Real_Asc(a, b); }
int Util_Cmp_Index_Int_Asc(const void *a, const void *b)
{
    return cmp_int(sort_ints[*static_cast<const int *>(a)], sort_ints[*static_cast<const int *>(b)]);
}
int Util_Cmp_Index_Int_Desc(const void *a, const void *b) { return -Util_Cmp_Index_Int_Asc(a, b); }
int Util_Cmp_Real_Asc(const void *a, const void *b)
{
    return cmp_tol(*static_cast<const double *>(a), *static_cast<const double *>(b));
}
int Util_Cmp_Real_Desc(const void *a, const void *b) { return -Util_Cmp_Real_Asc(a, b); }

void Util_Sort_Index_Ascending(const double *values, int *index, int n)
{
    Util_Sort_Index_Reals(n, values, index, 1);
}

void Util_Sort_Index_Reals(int n, const double *values, int *index, int ascending)
{
    if (n < 1 || !values || !index) return;
    for (int i = 0; i < n; ++i) index[i] = i;
    sort_reals = values;
    sort_with(index, n, ascending ? Util_Cmp_Index_Real_Asc : Util_Cmp_Index_Real_Desc);
}

void Util_Sort_Index_Ints(int n, const int *values, int *index, int ascending)
{
    if (n < 1 || !values || !index) return;
    for (int i = 0; i < n; ++i) index[i] = i;
    sort_ints = values;
    sort_with(index, n, ascending ? Util_Cmp_Index_Int_Asc : Util_Cmp_Index_Int_Desc);
}

void Util_Sort_Reals(int n, double *values, int ascending)
{
    sort_with(values, n, ascending ? Util_Cmp_Real_Asc : Util_Cmp_Real_Desc);
}

int Util_Sort_Unique_Reals(int n, double *values, int ascending, int decimals)
{
    if (n <= 0 || !values) return 0;
    Util_Sort_Reals(n, values, ascending);
    int kept = 1;
    double prev = values[0];
    for (int i = 1; i < n; ++i) {
        double v = values[i];
        if (Util_Round_Decimals(v - prev, decimals) != 0.0) values[kept++] = v;
        prev = v;
    }
    return kept;
}

void Util_Sort_Pairs(int n, double *x, int ascending, double *y, int group, int decimals)
{
    if (n < 2 || !x || !y) return;
    std::vector<int> idx(static_cast<size_t>(n));
    Util_Sort_Index_Reals(n, x, idx.data(), ascending);
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[i] = x[idx[i]];
        ys[i] = y[idx[i]];
    }
    if (group) {
        for (int i = 0; i < n;) {
            int j = i;
            while (j + 1 < n && Util_Round_Decimals(xs[j + 1] - xs[j], decimals) == 0.0) ++j;
            if (j > i) {
                std::vector<int> sub(static_cast<size_t>(j - i + 1));
                Util_Sort_Index_Reals(j - i + 1, &ys[i], sub.data(), 1);
                std::vector<double> gx, gy;
                for (int k : sub) {
                    gx.push_back(xs[i + k]);
                    gy.push_back(ys[i + k]);
                }
                for (int k = 0; k <= j - i; ++k) {
                    xs[i + k] = gx[k];
                    ys[i + k] = gy[k];
                }
            }
            i = j + 1;
        }
    }
    std::copy(xs.begin(), xs.end(), x);
    std::copy(ys.begin(), ys.end(), y);
}

void Util_Orient_Polygon(int n, double *x, double *y, int flag)
{
    if (n < 2 || !x || !y) return;
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        area += x[i] * y[j] - x[j] * y[i];
    }
    area *= 0.5;
    if ((area < 0 && (flag & 1)) || (area > 0 && !(flag & 1))) {
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
}

double Util_Table_Lookup(const double *table, int n, int row_length, double x, int key_col, int val_col,
                         int extrapolate)
{
    if (!table || n < 1 || row_length < 1 || key_col < 0 || key_col >= row_length || val_col < 0 ||
        val_col >= row_length)
        return 0.0;
    auto key = [&](int i) { return table[static_cast<long>(i) * row_length + key_col]; };
    auto val = [&](int i) { return table[static_cast<long>(i) * row_length + val_col]; };
    if (n == 1) return val(0);
    bool ascending = key(n - 1) >= key(0);
    int lo_row = ascending ? 0 : n - 1, hi_row = ascending ? n - 1 : 0;
    int k = -1;
    for (int i = 0; i + 1 < n; ++i) {
        double a = key(i), b = key(i + 1);
        if ((x >= a && x <= b) || (x <= a && x >= b)) {
            k = i;
            break;
        }
    }
    if (k < 0) {
        // Outside the keys: the end pair on the side of x.
        bool before_first = ascending ? x < key(0) : x > key(0);
        k = before_first ? 0 : n - 2;
    }
    if (!extrapolate) {
        if (x < key(lo_row) - 1e-5) return val(lo_row);
        if (x > key(hi_row) + 1e-5) return val(hi_row);
    }
    double ka = key(k), kb = key(k + 1), ya = val(k), yb = val(k + 1);
    if (fabs(ya - yb) < 1e-5) return ya;
    if (ka != kb) return ya + (yb - ya) / (kb - ka) * (x - ka);
    return x >= 0 ? 1e100 : -1e100;
}

double Util_Table_Lookup_2D(const double *table, int rows, int cols, double row_arg, double col_arg,
                            int extrapolate)
{
    if (!table || rows < 1 || cols < 1) return 0.0;
    const int len = cols + 1;
    const double *body = table + len;
    if (cols == 1) return Util_Table_Lookup(body, rows, len, row_arg, 0, 1, extrapolate);
    // The pair of columns that brackets the column argument, as for the rows.
    int k = -1;
    for (int j = 1; j < cols; ++j) {
        double a = table[j], b = table[j + 1];
        if ((col_arg >= a && col_arg <= b) || (col_arg <= a && col_arg >= b)) {
            k = j;
            break;
        }
    }
    if (k < 0) {
        bool ascending = table[cols] >= table[1];
        bool before_first = ascending ? col_arg < table[1] : col_arg > table[1];
        k = before_first ? 1 : cols - 1;
    }
    double pair[4];
    pair[0] = table[k];
    pair[1] = Util_Table_Lookup(body, rows, len, row_arg, 0, k, extrapolate);
    pair[2] = table[k + 1];
    pair[3] = Util_Table_Lookup(body, rows, len, row_arg, 0, k + 1, extrapolate);
    // Clamping at the ends of the column keys follows the whole key range.
    if (!extrapolate) {
        bool ascending = table[cols] >= table[1];
        double lo = ascending ? table[1] : table[cols], hi = ascending ? table[cols] : table[1];
        int lo_col = ascending ? 1 : cols, hi_col = ascending ? cols : 1;
        if (col_arg < lo - 1e-5) return Util_Table_Lookup(body, rows, len, row_arg, 0, lo_col, 0);
        if (col_arg > hi + 1e-5) return Util_Table_Lookup(body, rows, len, row_arg, 0, hi_col, 0);
    }
    return Util_Table_Lookup(pair, 2, 2, col_arg, 0, 1, extrapolate);
}
