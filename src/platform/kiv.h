// Stand-in for the desktop environment: environment values, the current object,
// tool start, file services and the shared stdio function table.
#pragma once

#include <cstddef>
#include <cstdio>

// The desktop's table of stream functions, in the order the desktop library expects.
struct Stdio_Fct_Tab {
    long count; // 18
    FILE *(*fopen_fct)(const char *, const char *);
    int (*fclose_fct)(FILE *);
    size_t (*fread_fct)(void *, size_t, size_t, FILE *);
    size_t (*fwrite_fct)(const void *, size_t, size_t, FILE *);
    int (*ferror_fct)(FILE *);
    int (*fscanf_fct)(FILE *, const char *, ...);
    int (*fprintf_fct)(FILE *, const char *, ...);
    int (*fseek_fct)(FILE *, long, int);
    long (*ftell_fct)(FILE *);
    int (*fsetpos_fct)(FILE *, const fpos_t *);
    int (*fgetpos_fct)(FILE *, fpos_t *);
    char *(*fgets_fct)(char *, int, FILE *);
    int (*fgetc_fct)(FILE *);
    int (*fputs_fct)(const char *, FILE *);
    int (*fputc_fct)(int, FILE *);
    int (*ungetc_fct)(int, FILE *);
    int (*sscanf_fct)(const char *, const char *, ...);
    int (*sprintf_fct)(char *, const char *, ...);
};

// The table in use. Before the program hands over its own table, it points to
// a table of the C runtime, so that writers work in every state.
extern const Stdio_Fct_Tab *KIV_STDIO_FCT;
void KIVSetStdioFctPtr(const Stdio_Fct_Tab *tab);
