// The project's documents held against the program where they list what it
// says: the README names every reason a file operation can fail with, stays
// short, and no document shows a sign of the report's output font by the code
// page 850 character of its byte.
#include "platform/cp850.h"
#include "platform/syserror.h"
#include "zvtest.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

using zvtest::Read_File;

namespace {

const std::vector<std::string> kDocuments = {
    "README.md",         "docs/input-file.md", "docs/limits.md",           "docs/window.md",
    "docs/benchmark.md", "docs/profiles.md",   "tests/positions/README.md"};

std::string Document(const std::string &name) { return Read_File(std::string(ZV_SOURCE_DIR "/") + name); }

} // namespace

TEST(Documents, TheReadmeNamesEveryReasonAFileCanFailWith)
{
    // Every reason the program words, found by asking for each error number
    // the system has (and the read-only file of the program's own rule); the
    // numbers without words of their own are said by their number.
    std::set<std::string> reasons;
    for (int error = 0; error < 200; error++) reasons.insert(Sys_Error_Reason(error));
    reasons.insert(Sys_Error_Reason(SYS_ERROR_READ_ONLY_FILE));
    // The README's lines wrap between the words of a reason.
    std::string readme = Document("README.md");
    for (char &c : readme)
        if (c == '\n') c = ' ';
    int worded = 0;
    for (const std::string &reason : reasons) {
        if (reason.rfind("Systemfehler ", 0) == 0) continue;
        worded++;
        // The program's texts are code page 850, the document UTF-8.
        const std::string words = Cp850_To_Utf8(reason.c_str(), reason.size());
        EXPECT_NE(readme.find("\"" + words + "\""), std::string::npos) << words;
    }
    EXPECT_GE(worded, 13);
    EXPECT_NE(readme.find("\"Systemfehler <n> (Dateizugriff fehlgeschlagen)\""), std::string::npos);
    EXPECT_EQ(Sys_Error_Reason(199), "Systemfehler 199 (Dateizugriff fehlgeschlagen)");
}

TEST(Documents, TheReadmeStaysWithinThreeHundredLines)
{
    // Detail goes into docs/, linked from the README.
    std::istringstream readme(Document("README.md"));
    int lines = 0;
    for (std::string line; std::getline(readme, line);) lines++;
    EXPECT_LE(lines, 300);
}

TEST(Documents, NoDocumentShowsAGreekSignByItsCodePageCharacter)
{
    // The report's output font draws these bytes as γ, β, μ, σ, α, λ, ν, ε and
    // τ; a document quoting a report line writes the sign itself.
    using testutil::U;
    const std::vector<std::string> glyphs = {U(u8"└"), U(u8"╗"), U(u8"ã"), U(u8"╠"), U(u8"║"),
                                             U(u8"┼"), U(u8"Ã"), U(u8"¥"), U(u8"Í")};
    for (const std::string &name : kDocuments) {
        const std::string text = Document(name);
        ASSERT_FALSE(text.empty()) << name;
        for (const std::string &glyph : glyphs)
            EXPECT_EQ(text.find(glyph), std::string::npos) << name << ": " << glyph;
    }
}
