// The fields of the input file that the window writes from other fields (the
// plates' steel from the connection's, the steel's strengths, E and alpha_T
// from its grade, nu and G from E, a table bolt's dimensions and strengths
// from its size and class, e_z1 and l_w from the plates): one table of where
// each stands, what it is called and where the completion takes it from. The
// calculation completes every record from those others again (Axial_Complete),
// whatever the file holds there. The reader keeps a note of each stored value
// that the completion replaces, and the report says it as a hint, so that a
// file another writer filled differently is computed and says what it was
// computed with. docs/input-file.md calls these fields "completed"; a test
// holds the document against this table.
#pragma once

#include <cstdio>
#include <vector>

#include "stahl_ec3/zugverb/axialrec.h"

// One row of the table as the document lists it.
struct Axial_Completed_Field {
    int line;         // the line in a file of the current block versions
    int field;        // its place on the line, from 1
    const char *name; // as the hint names it ("Schubmodul G")
    const char *doc;  // the document's words after "completed" in the field's use
};
// Every row, in the order of the file.
const std::vector<Axial_Completed_Field> &Axial_Completed_Fields();

// stored: the record as the file holds it (each steel block as stored, before
// its completion); bolt_version: the version of its bolt block, whose fields
// the block holds. The notes of every value the completion of the record
// replaces, in the order of the table.
std::vector<Axial_File_Note> Axial_Note_Completed_Fields(const Axial_Rec &stored, int bolt_version);

// The hints of the record's notes whose replacing value the record, completed,
// still uses (one the user changed since says nothing): each a violet line in
// doc (may be null) and a hint in the diagnostics sink, which the window's
// page lists.
void Axial_Print_File_Notes(const Axial_Rec *rec, FILE *doc);

// Forgets the record's notes: once its completed values stand in the input
// file, the file holds nothing that they replaced.
void Axial_Drop_File_Notes(Axial_Rec *rec);
