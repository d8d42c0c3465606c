#include "ui/datafile.h"

#include "mtools/mavo.h"
#include "output/datafld.h"
#include "ui/widgetmsg.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kStackSize = 20;
constexpr char kEmptyMarker[] = "!º$%&/()=?";
constexpr int kTextMax = 255;

FILE *read_stream = nullptr;
FILE *write_stream = nullptr;
double datafile_version_stack[kStackSize];
int datafile_depth = 0;

// Skips everything below '!' and each '#' comment to the end of its line.
void Skip_Comments(FILE *f)
{
    for (;;) {
        int c = std::fgetc(f);
        if (c == EOF) return;
        if (c == '#') {
            while (c != EOF && c != '\n') c = std::fgetc(f);
            continue;
        }
        if (c < '!') continue;
        std::ungetc(c, f);
        return;
    }
}

// Reads one version number: 0 read, 1 not readable, 2 newer than the program.
int Read_Version(double *slot, double program_version)
{
    if (!read_stream) return 1;
    Skip_Comments(read_stream);
    double v = 0.0;
    if (Util_Read_Finite(read_stream, &v) != 0) return 1;
    *slot = v;
    if (v != -1.0 && program_version < v) {
        Widget_Message_Printf_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return 0;
}

} // namespace

int Datafile_Open_Write(FILE *stream, double data_version)
{
    write_stream = stream;
    if (!stream) return 1;
    return std::fprintf(stream, " %lf  # Datenversionsnummer\n", data_version) < 0;
}

int Datafile_Open_Read(FILE *stream, double program_version)
{
    read_stream = stream;
    datafile_depth = 0;
    datafile_version_stack[0] = 0.0;
    int r = Read_Version(&datafile_version_stack[0], program_version);
    if (r == 0 && datafile_version_stack[0] == -1.0) return -1;
    return r;
}

int Datafile_Write_Struct_Version(double version)
{
    if (!write_stream) return 1;
    return std::fprintf(write_stream, " %lf # Strukturversionsnummer\n", version) < 0;
}

int Datafile_Write_Field(const void *source, char type)
{
    if (!write_stream || !source) return 1;
    int n = -1;
    switch (type) {
    case 'c':
        n = std::fprintf(write_stream, " %c ", *static_cast<const char *>(source));
        break;
    case 'd':
        n = std::fprintf(write_stream, " %e ", *static_cast<const double *>(source));
        break;
    case 'i':
        n = std::fprintf(write_stream, " %d ", *static_cast<const int *>(source));
        break;
    case 's':
        n = std::fprintf(write_stream, " %s ", static_cast<const char *>(source));
        break;
    case 't': {
        char text[kTextMax + 1];
        std::strncpy(text, static_cast<const char *>(source), kTextMax);
        text[kTextMax] = '\0';
        for (char *p = text; *p; p++)
            if (*p == ' ') *p = '\x8C';
        n = std::fprintf(write_stream, " %s ", text[0] ? text : kEmptyMarker);
        break;
    }
    default:
        return 1;
    }
    return n < 0;
}

int Datafile_Write_Newline(void)
{
    if (!write_stream) return 1;
    return std::fputc('\n', write_stream) == EOF;
}

long Datafile_Tell(void) { return read_stream ? std::ftell(read_stream) : -1; }

void Datafile_Seek(long position)
{
    if (read_stream && position >= 0) std::fseek(read_stream, position, SEEK_SET);
}

int Datafile_Push_Version(double program_version)
{
    if (datafile_depth + 1 >= kStackSize) return 1;
    double v = 0.0;
    int r = Read_Version(&v, program_version);
    if (r == 1) return 1;
    datafile_version_stack[++datafile_depth] = v;
    return r;
}

int Datafile_Push_Given_Version(double version)
{
    if (datafile_depth + 1 >= kStackSize) return 1;
    datafile_version_stack[++datafile_depth] = version;
    return 0;
}

void Datafile_Pop_Version(void)
{
    if (datafile_depth > 0) datafile_depth--;
}

double Datafile_Current_Version(void) { return datafile_version_stack[datafile_depth]; }

int Datafile_Read_Field(void *destination, char type, double field_version, double default_value)
{
    if (!destination) return 1;
    if (field_version > Datafile_Current_Version()) {
        switch (type) {
        case 'c':
        case 's':
        case 't':
            static_cast<char *>(destination)[0] = '\0';
            return 0;
        case 'd':
            *static_cast<double *>(destination) = default_value;
            return 0;
        case 'i':
            *static_cast<int *>(destination) = static_cast<int>(std::lround(default_value));
            return 0;
        default:
            return 1;
        }
    }
    if (!read_stream) return 1;
    Skip_Comments(read_stream);
    switch (type) {
    case 'c': {
        int c = std::fgetc(read_stream);
        if (c == EOF) return 1;
        static_cast<char *>(destination)[0] = static_cast<char>(c);
        return 0;
    }
    case 'd':
        return Util_Read_Finite(read_stream, static_cast<double *>(destination)) != 0;
    case 'i':
        return Util_Read_Int(read_stream, static_cast<int *>(destination)) != 0;
    case 's':
    case 't': {
        char *text = static_cast<char *>(destination);
        if (Util_Read_Token(read_stream, text, kTextMax + 1) != 0) return 1;
        if (type == 't') {
            if (std::strcmp(text, kEmptyMarker) == 0) text[0] = '\0';
            for (char *p = text; *p; p++)
                if (*p == '\x8C') *p = ' ';
            if (std::strcmp(text, " ") == 0) text[0] = '\0';
        }
        return 0;
    }
    default:
        return 1;
    }
}
