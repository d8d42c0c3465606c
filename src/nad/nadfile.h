// The national annex file: one set per text file, a version line, a header
// with flag index, name and German-rules flag, and one section per Eurocode
// ("#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"). Built-in sets lie in
// <DATA>\NAD\<name>.NAD, the user's sets in <DRAM>\NADS\<n>.NAD (n = 1, 2, ...).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct NAD_Set_Rec;

// Writes the whole file to an open stream; 1 when no write failed.
[[nodiscard]] int NAD_File_Write(FILE *file, const NAD_Set_Rec *set);
// 0 when the stream does not begin with "NAD/Version %d" (nothing is read),
// else reads the header and every section the file holds and returns 1.
[[nodiscard]] int NAD_File_Read(FILE *file, NAD_Set_Rec *set);
// Loads the user set number (> 0) or the built-in set name (number 0);
// 1 on success, 0 when the file is missing or no annex file.
[[nodiscard]] int NAD_File_Load(int number, const char *name, NAD_Set_Rec *set);
// The identity of the file NAD_File_Load would read: its path and, when it is
// there, its device, inode, size and time of change, as one text (empty when
// the environment variable is not set). Equal texts: the same, unchanged file.
std::string NAD_File_Identity(int number, const char *name);
// The path of that file (empty when the environment variable is not set).
std::string NAD_File_Path(int number, const char *name);
// With a set: writes the user set number (through a temporary file, so a
// failed save keeps the old file); with a null set: deletes it. 1 done, 0 failed.
[[nodiscard]] int NAD_File_Save(int number, const NAD_Set_Rec *set);
// Writes the active set to path + "_EC2.NAD"; 1 written, 0 when it cannot be.
[[nodiscard]] int NAD_Write_EC2_Copy(const char *path);
// Makes sure <DRAM>\NADS exists; in the run that creates it, the old
// combined file <DRAM>\NADs-EC2.DEF is converted into numbered user files.
void Safeguard_Proper_Version(void);
// The same for a caller that then looks for the user's files: true and the
// names of the regular files in <DRAM>\NADS when that folder was there and
// could be listed; false otherwise (also in the run that creates it), names
// then empty, and each file is to be looked for on its own.
[[nodiscard]] bool NAD_Safeguard_User_Folder(std::vector<std::string> &files);
