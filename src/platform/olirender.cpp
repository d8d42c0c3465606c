// Renderer of the output document: the characters of the output font, the
// reader of the records, the table layout, and the HTML and PDF writers.
#include "platform/olirender.h"

#include "platform/cp850.h"
#include "platform/olirender_graphic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

#include <cairo-pdf.h>
#include <cairo.h>

namespace {

constexpr unsigned char MARKUP = static_cast<unsigned char>('╬');
constexpr unsigned char QUOTE_OPEN = static_cast<unsigned char>('«');
constexpr unsigned char QUOTE_CLOSE = static_cast<unsigned char>('»');
constexpr size_t MAX_DOCUMENT_BYTES = 64u << 20;

// The bytes that the desktop's output font draws as Greek letters and signs
// instead of their code-page glyph (shown after the byte), with the reports
// that use them. One table for all reports: where two reports give one byte
// different meanings the common one is kept (noted at the entry).
struct Font_Sign {
    unsigned char byte;
    char32_t code;
};
const Font_Sign output_font_signs[] = {
    {0x0F, U'\u00A4'}, // control byte: currency sign, as the code page's screen font shows it
    {0x14, U'\u00B6'}, // control byte: pilcrow
    {0x15, U'\u00A7'}, // control byte: section sign
    {0x88, U'\u21D2'}, // ê: "hence" arrow of conclusions ("ê  Gruppe geschlossen", "keine Belastung
                       //   vorhanden  ê  Nachweise werden nicht geführt"): T-stubs, joints, hinged module
    {0x89, U'\u2030'}, // ë: per mille, the strain unit of section strain planes and diagram labels
    {0x8C, U'\u2300'}, // î: diameter sign of reinforcement table cells and of the hole note
                       //   "Bohrung ... mit î 17 mm" of the hinged module
    {0xA2, U'\u03C7'}, // ó: χ, reduction factor in the moment-joint verification
    {0xA3, U'\u0394'}, // ú: Δ, hole clearance Δd, distances Δx/Δz of checked sections, "úp"
    {0xA5, U'\u03A6'}, // Ñ: Φ, in the basic components and the moment-joint texts
    {0xB0, U'\u03B8'}, // ░: θ, angles in the connection-element texts
    {0xB2, U'\u03A3'}, // ▓: Σ, sums such as Σl_eff of T-stubs, the sum sign of table sum rows
    {0xB8, U'\u03C8'}, // ©: ψ, connection-element and moment-joint texts
    {0xBA, U'\u03B1'}, // ║: α, bearing factors α_b, T-stub α, line angles of sections
    {0xBB, U'\u03B2'}, // ╗: β, weld correlation factor β_w, transfer parameter β
    {0xBC, U'\u03C7'}, // ╝: χ, reduction factors of plates and members
    {0xBD, U'\u03C8'}, // ¢: ψ, weighting factors ψ_F, ψ_S of T-stubs, shares of four-bolt rows
    {0xBE, U'\u03B5'}, // ¥: ε = (235/f_y)^0.5, strains
    {0xC0, U'\u03B3'}, // └: γ, the partial factors γ_M0, γ_M1, γ_M2 ... of every report
    {0xC1, U'\u03B7'}, // ┴: η, also the first principal axis of a section
    {0xC5, U'\u03BB'}, // ┼: λ, slenderness (some texts mean the relative λ̄), T-stub λ1, λ2
    {0xC6, U'\u03BC'}, // ã: μ, friction coefficient of preloaded bolts
    {0xC7, U'\u03BD'}, // Ã: ν, Poisson's ratio of materials
    {0xC9, U'\u03C0'}, // ╔: π in T-stub and weld formulas
    {0xCA, U'\u03D1'}, // ╩: ϑ, the derivative of the twist in torsion output of sections
    {0xCB, U'\u03C1'}, // ╦: ρ, reduction factors (the T-stub weighting factors κ_Fi, κ_Fa use
                       //   the same byte; ρ is the common meaning)
    {0xCC, U'\u03C3'}, // ╠: σ, normal stresses of section and weld checks
    {0xD0, U'\u03C9'}, // ð: ω, column web factor ω and the warping index
    {0xD1, U'\u03BE'}, // Ð: ξ, moment-joint verification
    {0xD2, U'\u03C8'}, // Ê: ψ, stress ratio of section classes
    {0xD3, U'\u03B6'}, // Ë: ζ, the second principal axis of a section
    {0xD6, U'\u03C4'}, // Í: τ, shear stresses
    {0xDA, U'\u03C6'}, // ┌: φ, opening angle of a weld, rotation of a joint
    {0xE0, U'\u03B1'}, // Ó: α, connection-element texts
    {0xEC, U'\u221E'}, // ý: ∞, the reserved table values ±1e100, stiffness of rigid joints
    {0xF2, U'\u2265'}, // ‗: ≥, relation sign of the checks (greater or equal)
    {0xF3, U'\u2264'}, // ¾: ≤, relation sign of the checks, grade names "t ¾ 40 mm"
    {0xF7, U'\u2248'}, // ¸: ≈, values equal within a tolerance in text and result lines
    {0xFA, U'\u00B3'}, // ·: superscript 3 in "cm·", "d·", "kg/m·"
};

double Number(const std::string &text, size_t &pos, bool &ok)
{
    const char *start = text.c_str() + pos;
    char *end = nullptr;
    double v = std::strtod(start, &end);
    ok = end != start && std::isfinite(v);
    if (ok) pos += static_cast<size_t>(end - start);
    return v;
}

std::vector<double> Numbers(const std::string &text)
{
    std::vector<double> v;
    size_t pos = 0;
    bool ok = true;
    while (v.size() < 64) {
        double d = Number(text, pos, ok);
        if (!ok) break;
        v.push_back(d);
    }
    return v;
}

// True when the line holds nothing but numbers (at least one).
[[nodiscard]] bool Numeric_Line(const std::string &line, std::vector<double> &values)
{
    values = Numbers(line);
    if (values.empty()) return false;
    size_t pos = 0;
    bool ok = true;
    for (size_t k = 0; k < values.size(); k++) Number(line, pos, ok);
    return line.find_first_not_of(" \t", pos) == std::string::npos;
}

bool Is_Record(const std::string &line, const char *name)
{
    size_t n = std::strlen(name);
    if (line.compare(0, n, name) != 0) return false;
    return line.find_first_not_of(" \t", n) == std::string::npos;
}

bool Starts_With(const std::string &line, const char *prefix)
{
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string Trim(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// A brace group of the markup: colour, rule or shading.
void Brace_Group(const unsigned char *s, size_t n, Render_Line_Rec *line, unsigned &style, int &colour)
{
    size_t i = 0;
    while (i < n && (s[i] == ' ' || s[i] == MARKUP)) i++;
    if (i >= n) return;
    unsigned char kind = s[i++];
    std::vector<double> v = Numbers(std::string(reinterpret_cast<const char *>(s + i), n - i));
    switch (kind) {
    case 'C':
        if (v.size() == 1) {
            // The end of a colour group also ends the styles begun inside it.
            colour = -1;
            style = 0;
        } else if (v.size() >= 3) {
            size_t k = v.size() - 3;
            int rgb[3];
            for (int c = 0; c < 3; c++) rgb[c] = static_cast<int>(std::clamp(v[k + c], 0.0, 255.0));
            colour = (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
        }
        break;
    case 'L': {
        double y = v.size() >= 5 ? (v[3] + v[4]) / 2 : 1.0;
        line->rules |= y <= 0.25 ? RENDER_RULE_TOP : y >= 0.75 ? RENDER_RULE_BOTTOM : RENDER_RULE_MIDDLE;
        break;
    }
    case 'R':
        line->shade = v.empty() ? 1 : static_cast<int>(std::clamp(v[0], 0.0, 1000.0));
        break;
    default:
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Characters

char32_t Render_Output_Font_Char(unsigned char byte)
{
    struct Table {
        char32_t code[256];
        Table()
        {
            for (int b = 0; b < 256; b++)
                code[b] = b >= 0x80               ? Cp850_Char(static_cast<unsigned char>(b))
                          : b < 0x20 || b == 0x7F ? U' '
                                                  : static_cast<char32_t>(b);
            for (const Font_Sign &s : output_font_signs) code[s.byte] = s.code;
        }
    };
    static const Table table;
    return table.code[byte];
}

std::string Render_Html_Escape(const std::string &utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

std::string Render_Text_To_Utf8(const char *text)
{
    std::string out;
    if (!text) return out;
    try {
        Render_Line_Rec line;
        Render_Parse_Markup_Line(text, std::strlen(text), &line);
        for (const Render_Glyph_Rec &g : line.glyphs)
            Utf8_Append(out, g.code == RENDER_TAB_CHAR ? U' ' : g.code);
    } catch (const std::bad_alloc &) {
        out.clear();
    }
    return out;
}

void Render_Parse_Markup_Line(const char *text, size_t n, Render_Line_Rec *line)
{
    if (!line) return;
    line->glyphs.clear();
    line->heading = 0;
    line->rules = 0;
    line->shade = -1;
    if (!text) return;
    const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
    unsigned style = 0;
    int colour = -1;
    for (size_t i = 0; i < n;) {
        if (s[i] != MARKUP) {
            line->glyphs.push_back({Render_Output_Font_Char(s[i]), style, colour});
            i++;
            continue;
        }
        if (i + 1 >= n) break;
        unsigned char code = s[i + 1];
        if (code == '{') {
            size_t j = i + 2;
            while (j < n && s[j] != '}') j++;
            Brace_Group(s + i + 2, j - (i + 2), line, style, colour);
            i = j < n ? j + 1 : n;
            continue;
        }
        switch (code) {
        case 'r':
            style = 0;
            break;
        case 'H':
            style |= RENDER_STYLE_HEAD;
            break;
        case 'b':
            style |= RENDER_STYLE_BOLD;
            break;
        case 'B':
            style |= RENDER_STYLE_EMPHASIS;
            break;
        case 'u':
            style |= RENDER_STYLE_UNDERLINE;
            break;
        case '_':
            style |= RENDER_STYLE_SUBHEAD;
            break;
        case 'S':
            style |= RENDER_STYLE_SECONDARY;
            break;
        case '\\':
            style = (style & ~RENDER_STYLE_SUP) | RENDER_STYLE_SUB;
            break;
        case '/':
            style = (style & ~RENDER_STYLE_SUB) | RENDER_STYLE_SUP;
            break;
        case 't':
            line->glyphs.push_back({RENDER_TAB_CHAR, style, colour});
            break;
        case '@':
            line->heading = 1;
            break;
        default:
            break; // an unknown code takes no room
        }
        i += 2;
    }
}

// ---------------------------------------------------------------------------
// Reading the document

namespace {

// Unit code of a paragraph length: 1 and 4 are centimetres; tab positions of
// code 2 count character columns.
double Tab_Length_Cm(int unit_code, double value)
{
    return std::clamp(unit_code == 2 ? value * RENDER_TAB_UNIT_CM : value, 0.0, 100.0);
}

struct Para_Settings {
    int format = 4;
    double space = 0;
    double indent = 0;
    int tab_count = 0;
    std::vector<double> tabs;
    double tab_step = 0;
};

// Interprets a paragraph block (the lines between its flags line and "-1")
// from line first on; true when the lines are used up exactly.
[[nodiscard]] bool Parse_Para_Block_From(const std::vector<std::string> &b, size_t first, unsigned flags,
                                         Para_Settings &p)
{
    size_t k = first;
    auto next = [&](std::vector<double> &v) {
        if (k >= b.size()) return false;
        v = Numbers(b[k++]);
        return true;
    };
    std::vector<double> v;
    if (!next(v) || v.empty()) return false;
    p.format = static_cast<int>(std::clamp(v[0], -1000.0, 1000.0));
    if (flags & 0x10) {
        if (!next(v) || v.size() < 2) return false;
        p.space = std::clamp(v[1], -30.0, 30.0);
    }
    if (flags & 0x20) {
        if (!next(v) || v.size() < 2) return false;
        p.indent = std::clamp(v[1], 0.0, RENDER_PAGE_TEXT_WIDTH_CM);
    }
    if (flags & 0x40) {
        if (k >= b.size()) return false;
        const std::string &head = b[k++];
        unsigned long tab_flags = std::strtoul(head.c_str(), nullptr, 16);
        std::vector<double> hv = Numbers(head.substr(std::min(head.size(), head.find(' '))));
        if (tab_flags == 2 && hv.empty()) {
            if (!next(v) || v.size() < 2) return false;
            p.tab_count = -1;
            p.tab_step = Tab_Length_Cm(static_cast<int>(v[0]), v[1]);
        } else {
            int n = hv.empty() ? 0 : static_cast<int>(std::clamp(hv[0], 0.0, 100.0));
            p.tab_count = n;
            for (int t = 0; t < n; t++) {
                if (!next(v) || v.size() < 2) return false;
                p.tabs.push_back(Tab_Length_Cm(static_cast<int>(v[0]), v[1]));
            }
        }
    }
    if (flags & 0x400)
        if (!next(v)) return false;
    if (flags & 0x800)
        if (!next(v)) return false;
    if (flags & 0x200)
        if (!next(v)) return false;
    return k == b.size();
}

Para_Settings Parse_Para_Block(const std::vector<std::string> &b)
{
    Para_Settings p;
    if (b.empty()) return p;
    unsigned flags = static_cast<unsigned>(std::strtoul(b[0].c_str(), nullptr, 16));
    // The lines of the two item writers (flags 0x1 and 0x2) have no fixed
    // form; they are the lines before the rest of the block fits.
    size_t last_first = flags & 0x3 ? b.size() : 1;
    for (size_t first = 1; first <= last_first; first++) {
        Para_Settings t;
        if (Parse_Para_Block_From(b, first, flags, t)) return t;
    }
    return p;
}

// A block that shows on the page (a paragraph, a table or a graphic).
bool Visible(const Render_Block_Rec &b)
{
    return b.kind == RENDER_BLOCK_PARA || b.kind == RENDER_BLOCK_TABLE || b.kind == RENDER_BLOCK_GRAPHIC;
}

struct Parser {
    std::vector<std::string> lines;
    size_t i = 0;
    Render_Doc_Rec *doc = nullptr;

    double pending = 0;
    double margin_left = 0, margin_right = 0;
    double reserve = 0;
    std::vector<std::pair<double, double>> margin_stack;
    struct Store {
        int slot;
        size_t block;
        double pending;
    };
    std::vector<Store> stores;
    int bookmark_depth = 0;
    bool page_has_content = false;

    bool para_open = false;
    Para_Settings para;
    long para_block = -1; // block that takes the next text line, or -1

    bool More() const { return i < lines.size(); }
    const std::string &Line() const { return lines[i]; }

    Render_Block_Rec &New_Block(int kind)
    {
        Render_Block_Rec b{};
        b.kind = kind;
        b.anchor = -1;
        b.graphic.window[1] = 10;
        b.graphic.window[3] = 5;
        b.margin_left_cm = margin_left;
        b.margin_right_cm = margin_right;
        if (Visible(b)) {
            b.space_cm = pending;
            b.reserve_cm = reserve;
            pending = 0;
            reserve = 0;
            page_has_content = true;
        }
        doc->blocks.push_back(std::move(b));
        para_block = -1;
        return doc->blocks.back();
    }

    void Page_Break()
    {
        if (!page_has_content) return;
        New_Block(RENDER_BLOCK_PAGE);
        page_has_content = false;
        pending = 0;
        stores.clear();
    }

    void Text_Line(const std::string &raw, bool strip_blank)
    {
        std::string text = strip_blank && !raw.empty() && raw[0] == ' ' ? raw.substr(1) : raw;
        if (Trim(text) == "#NEWPAGE") {
            para_block = -1;
            Page_Break();
            return;
        }
        if (para_block < 0) {
            Render_Block_Rec &b = New_Block(RENDER_BLOCK_PARA);
            b.para.format = para.format;
            b.para.indent_cm = para.indent;
            b.para.tab_count = para.tab_count;
            b.para.tabs_cm = para.tabs;
            b.para.tab_step_cm = para.tab_step;
            para_block = static_cast<long>(doc->blocks.size()) - 1;
        }
        Render_Line_Rec line;
        Render_Parse_Markup_Line(text.data(), text.size(), &line);
        doc->blocks[static_cast<size_t>(para_block)].para.lines.push_back(std::move(line));
    }

    // Lines up to the end mark "-1" (not included); stops before a record.
    std::vector<std::string> Block_Lines()
    {
        std::vector<std::string> b;
        while (More() && b.size() < 400) {
            const std::string &l = Line();
            if (Trim(l) == "-1") {
                i++;
                break;
            }
            if (!l.empty() && l[0] == '#') break;
            b.push_back(l);
            i++;
        }
        return b;
    }

    void Open_Para(const std::vector<std::string> &block)
    {
        para = Parse_Para_Block(block);
        pending += para.space;
        para_open = true;
        para_block = -1;
    }

    void End_Of_Text()
    {
        para_block = -1;
        if (!More() || !Starts_With(Line(), "0x")) {
            para_open = false;
            return;
        }
        unsigned flags = static_cast<unsigned>(std::strtoul(Line().c_str(), nullptr, 16));
        i++;
        if (flags & 0x1000) {
            std::vector<double> v;
            if (More() && Numeric_Line(Line(), v)) {
                if (v.size() >= 2) pending += std::clamp(v[1], -30.0, 30.0);
                i++;
            }
        }
        if (flags & 0x4) {
            Open_Para(Block_Lines());
        } else {
            para_open = false;
            if (More() && Trim(Line()) == "-1") i++;
        }
    }

    void Table()
    {
        Render_Block_Rec &b = New_Block(RENDER_BLOCK_TABLE);
        Render_Table_Rec &t = b.table;
        std::vector<double> v;
        auto text_line = [](const std::string &l) {
            Render_Line_Rec line;
            std::string s = !l.empty() && l[0] == ' ' ? l.substr(1) : l;
            Render_Parse_Markup_Line(s.data(), s.size(), &line);
            return line;
        };
        // Header counts and the caption lines they announce.
        if (More() && Numeric_Line(Line(), v)) {
            i++;
            long captions = 0;
            for (size_t k = 0; k < 3 && k < v.size(); k++)
                if (v[k] > 0) captions += static_cast<long>(std::min(v[k], 100.0));
            for (; captions > 0 && More() && (Line().empty() || Line()[0] != '#'); captions--, i++)
                t.captions.push_back(text_line(Line()));
            // The layout line: head rows, unit rows, two words, number of rules.
            if (More() && Numeric_Line(Line(), v)) {
                i++;
                if (v.size() >= 2)
                    t.head_rows = static_cast<int>(std::clamp(v[0], 0.0, 20.0) + std::clamp(v[1], 0.0, 20.0));
                if (v.size() >= 5 && v[4] > 0 && More() && Numeric_Line(Line(), v)) {
                    i++;
                    t.rules = v;
                }
            }
        }
        while (More()) {
            const std::string &l = Line();
            if (Is_Record(l, "#END_OF_TEXT")) {
                i++;
                t.complete = 1;
                break;
            }
            if (Is_Record(l, "#SHOWTABLE") || Is_Record(l, "#SHOWPARA") || Is_Record(l, "#SHOWGRAFIC"))
                break; // a table without its end
            i++;
            if (l.empty() || l[0] == '#')
                continue; // rows begin with a blank; other records inside are passed over
            t.rows.push_back(text_line(l));
        }
        if (t.head_rows > static_cast<int>(t.rows.size())) t.head_rows = static_cast<int>(t.rows.size());
    }

    void Graphic()
    {
        Render_Block_Rec &b = New_Block(RENDER_BLOCK_GRAPHIC);
        Render_Graphic_Rec &g = b.graphic;
        g.kind = 1;
        std::vector<double> v;
        auto header_line = [&](std::vector<double> &out) {
            if (!More() || (!Line().empty() && Line()[0] == '#')) return false;
            out = Numbers(Line());
            i++;
            return true;
        };
        for (int group = 0; group < 2; group++) {
            if (!header_line(v)) return;
            int captions = 0;
            for (size_t k = 0; k < 3 && k < v.size(); k++) captions += v[k] != 0;
            for (; captions > 0 && More() && (Line().empty() || Line()[0] != '#'); captions--, i++)
                g.captions.push_back(Trim(Line()));
        }
        if (!header_line(v)) return;
        unsigned flags = 0;
        if (v.size() >= 3 && v[0] == -999) {
            flags = static_cast<unsigned>(v[1]);
            g.kind = static_cast<int>(v[2]);
        } else if (!v.empty()) {
            g.kind = static_cast<int>(std::clamp(v[0], -1e9, 1e9));
        }
        if ((flags & 0x10000) && !header_line(v)) return;
        if (!header_line(v)) return;
        if (v.size() >= 4)
            for (int k = 0; k < 4; k++) g.window[k] = v[k];
        if (g.kind == 3 && !header_line(v)) return;
        while (More()) {
            const std::string &l = Line();
            if (Trim(l) == "-1") {
                i++;
                g.complete = 1;
                break;
            }
            if (!l.empty() && l[0] == '#') break; // a block without its end line
            if (!l.empty() && g.records.size() < 200000) g.records.push_back(l);
            i++;
        }
    }

    void Anchor(const std::string &text, int level)
    {
        Render_Block_Rec &b = New_Block(RENDER_BLOCK_ANCHOR);
        b.anchor = static_cast<int>(doc->outline.size());
        doc->outline.push_back({text, level});
    }

    // The text of a bookmark record: between the first « and the last ».
    static std::string Bookmark_Text(const std::string &l)
    {
        size_t a = l.find(static_cast<char>(QUOTE_OPEN));
        size_t b = l.rfind(static_cast<char>(QUOTE_CLOSE));
        if (a == std::string::npos || b == std::string::npos || b <= a) return "";
        return Trim(Render_Text_To_Utf8(l.substr(a + 1, b - a - 1).c_str()));
    }

    void Layout_Record(const std::string &l)
    {
        std::vector<double> v = Numbers(l.substr(std::min(l.size(), l.find(' '))));
        if (Starts_With(l, "#OLI_MARGINS ")) {
            if (v.size() >= 3) {
                margin_left = std::clamp(v[1], 0.0, RENDER_PAGE_TEXT_WIDTH_CM - 1);
                margin_right = std::clamp(v[2], 0.0, RENDER_PAGE_TEXT_WIDTH_CM - 1 - margin_left);
            }
        } else if (Starts_With(l, "#OLI_YPOS ")) {
            if (v.size() >= 2 && v[0] == 1) pending += std::clamp(v[1], -30.0, 30.0);
        } else if (Starts_With(l, "#OLI_RESERVE ")) {
            if (!v.empty()) reserve = std::max(reserve, std::clamp(v[0], 0.0, 30.0));
        } else if (Is_Record(l, "#OLI_PUSHMARGINS")) {
            if (margin_stack.size() < 16) margin_stack.emplace_back(margin_left, margin_right);
        } else if (Starts_With(l, "#OLI_POPMARGINS")) {
            if (!margin_stack.empty()) {
                margin_left = margin_stack.back().first;
                margin_right = margin_stack.back().second;
                margin_stack.pop_back();
            }
        } else if (Starts_With(l, "#OLI_STOREYPOS ")) {
            if (!v.empty() && stores.size() < 16)
                stores.push_back({static_cast<int>(v[0]), doc->blocks.size(), pending});
        } else if (Starts_With(l, "#OLI_RESTOREYPOS ")) {
            if (!v.empty()) Restore_Position(static_cast<int>(v[0]));
        } else if (Starts_With(l, "#OLI_BOOKMARK ")) {
            int kind = v.empty() ? -1 : static_cast<int>(v[0]);
            std::string text = Bookmark_Text(l);
            if (kind == 16) {
                bookmark_depth = std::min(bookmark_depth + 1, 20);
                Anchor(text, bookmark_depth);
            } else if (kind == 17) {
                bookmark_depth = std::max(bookmark_depth - 1, 0);
            } else if (kind == 0 && !text.empty()) {
                Anchor(text, bookmark_depth + 1);
            }
        }
    }

    // What was written since the store of the slot lies over the text that
    // follows: it is bracketed as an overlay, and the vertical position
    // returns to where it was.
    void Restore_Position(int slot)
    {
        for (size_t k = stores.size(); k-- > 0;) {
            if (stores[k].slot != slot) continue;
            Store s = stores[k];
            stores.resize(k);
            bool visible = false;
            for (size_t b = s.block; b < doc->blocks.size(); b++) visible |= Visible(doc->blocks[b]);
            if (visible) {
                Render_Block_Rec begin{};
                begin.kind = RENDER_BLOCK_OVERLAY_BEGIN;
                begin.anchor = -1;
                begin.space_cm = s.pending;
                doc->blocks.insert(doc->blocks.begin() + static_cast<long>(s.block), std::move(begin));
                New_Block(RENDER_BLOCK_OVERLAY_END);
            }
            pending = s.pending;
            para_block = -1;
            return;
        }
    }

    // Records of an older layout interface: "#SETMARGINS" with the line
    // "mode left right", "#SETYPOS" and "#SETFLAGS" with one argument line.
    void Old_Layout_Record(const std::string &l)
    {
        std::vector<double> v;
        if (More() && Numeric_Line(Line(), v)) {
            i++;
            if (Is_Record(l, "#SETMARGINS") && v.size() >= 3) {
                margin_left = std::clamp(v[1], 0.0, RENDER_PAGE_TEXT_WIDTH_CM - 1);
                margin_right = std::clamp(v[2], 0.0, RENDER_PAGE_TEXT_WIDTH_CM - 1 - margin_left);
            }
        }
    }

    void Run()
    {
        while (More()) {
            const std::string l = Line();
            i++;
            if (l.empty()) continue;
            if (l[0] == ' ') {
                Text_Line(l, true);
            } else if (Is_Record(l, "#SHOWPARA")) {
                Open_Para(Block_Lines());
            } else if (Is_Record(l, "#END_OF_TEXT")) {
                End_Of_Text();
            } else if (Is_Record(l, "#SHOWTABLE")) {
                Table();
            } else if (Is_Record(l, "#SHOWGRAFIC")) {
                Graphic();
            } else if (Is_Record(l, "#NEWPAGE")) {
                para_block = -1;
                Page_Break();
            } else if (Is_Record(l, "#CONTENTS")) {
                std::string text;
                if (More() && (Line().empty() || Line()[0] != '#'))
                    text = Trim(Render_Text_To_Utf8(lines[i++].c_str()));
                if (doc->title.empty()) doc->title = text;
                if (!text.empty()) Anchor(text, 0);
                bookmark_depth = 0;
            } else if (Starts_With(l, "#OLI_")) {
                Layout_Record(l);
                para_block = -1;
            } else if (Is_Record(l, "#SETMARGINS") || Is_Record(l, "#SETYPOS") || Is_Record(l, "#SETFLAGS")) {
                Old_Layout_Record(l);
                para_block = -1;
            } else if (l[0] == '#') {
                // A record of the desktop that does not show.
            } else if (para_open) {
                Text_Line(l, false);
            }
        }
    }
};

// The overlay between the markers begin and end, when it starts above its
// stored position right after the graphic g (a note beside a sketch): its
// first block may go up as far as the top of the graphic's box (the room
// above the box is not counted, as a block after the graphic is held at the
// box's lower edge, not at the room's), and the result is the
// lowest point the overlay reaches below the graphic's end (cm, down
// positive). Not such an overlay, or one whose height is not known (a nested
// overlay, a table that cannot be laid out): no result.
[[nodiscard]] bool Raised_Overlay(Render_Doc_Rec &doc, size_t begin, size_t end, const Render_Block_Rec &g,
                                  double *bottom)
{
    Render_Block_Rec *first = nullptr;
    for (size_t k = begin + 1; k < end && !first; k++)
        if (Visible(doc.blocks[k])) first = &doc.blocks[k];
    if (!first || !(first->space_cm < doc.blocks[begin].space_cm - 1e-9)) return false;
    double gw, gh;
    Render_Graphic_Shown_Size(&g, &gw, &gh);
    first->rise_cm = gh + RENDER_GRAPHIC_ROOM_BELOW_CM;
    doc.blocks[begin].rise_cm = doc.blocks[end].rise_cm = first->rise_cm; // marks the overlay as raised
    double y = 0;
    for (size_t k = begin + 1; k < end; k++) {
        const Render_Block_Rec &b = doc.blocks[k];
        if (b.kind == RENDER_BLOCK_OVERLAY_BEGIN) return false;
        if (!Visible(b)) continue;
        y += Render_Block_Space(&b);
        if (b.kind == RENDER_BLOCK_PARA) {
            y += static_cast<double>(b.para.lines.size()) * Render_Line_Height_Cm(b.para.format);
        } else if (b.kind == RENDER_BLOCK_TABLE) {
            double t = Render_Table_Height_Cm(&b);
            if (t < 0) return false;
            y += t;
        } else {
            double w, h;
            Render_Graphic_Shown_Size(&b, &w, &h);
            y += h + RENDER_GRAPHIC_ROOM_ABOVE_CM + RENDER_GRAPHIC_ROOM_BELOW_CM;
        }
    }
    *bottom = y;
    return true;
}

// Whether a block is a table with rules (one with room below it).
bool Ruled_Table(const Render_Block_Rec &b)
{
    Render_Table_Layout_Rec lay;
    return b.kind == RENDER_BLOCK_TABLE && Render_Layout_Table(&b.table, &lay) == 0 && lay.ruled;
}

// What follows a graphic starts below its box: a move back up after it (the
// sketches and pictures move up by 0.3 or 0.5 cm when they end) takes the
// next block no higher than the box's lower edge, and below what a raised
// overlay beside the graphic reaches (Raised_Overlay). What follows a ruled
// table keeps a gap below its bottom rule (RENDER_TABLE_LEGEND_GAP_CM).
void Place_After_Graphics(Render_Doc_Rec &doc)
{
    long last_flow = -1; // the last visible block outside the overlays
    size_t begin = 0;
    int depth = 0;
    bool has_floor = false;
    double floor = 0;
    for (size_t i = 0; i < doc.blocks.size(); i++) {
        Render_Block_Rec &b = doc.blocks[i];
        if (b.kind == RENDER_BLOCK_PAGE) {
            last_flow = -1;
            depth = 0;
            has_floor = false;
        } else if (b.kind == RENDER_BLOCK_OVERLAY_BEGIN) {
            if (depth++ == 0) begin = i;
        } else if (b.kind == RENDER_BLOCK_OVERLAY_END) {
            if (depth > 0 && --depth == 0 && last_flow >= 0 &&
                doc.blocks[static_cast<size_t>(last_flow)].kind == RENDER_BLOCK_GRAPHIC) {
                double bottom;
                // A reference: the overlay's blocks change, the graphic before it does not.
                const Render_Block_Rec &g = doc.blocks[static_cast<size_t>(last_flow)];
                if (Raised_Overlay(doc, begin, i, g, &bottom)) {
                    floor = has_floor ? std::max(floor, bottom) : bottom;
                    has_floor = true;
                } else if (!(doc.blocks[begin].rise_cm > 0)) {
                    // An overlay that is not raised starts where the flow
                    // stands: its first block is held at the graphic's box
                    // as the flow's next block is, so that views side by
                    // side stay level.
                    for (size_t k = begin + 1; k < i; k++)
                        if (Visible(doc.blocks[k])) {
                            doc.blocks[k].space_cm =
                                std::max(doc.blocks[k].space_cm, -RENDER_GRAPHIC_ROOM_BELOW_CM);
                            break;
                        }
                }
            }
        } else if (Visible(b) && depth == 0) {
            if (last_flow >= 0 && doc.blocks[static_cast<size_t>(last_flow)].kind == RENDER_BLOCK_GRAPHIC)
                b.space_cm = std::max(b.space_cm, -RENDER_GRAPHIC_ROOM_BELOW_CM);
            if (last_flow >= 0 && Ruled_Table(doc.blocks[static_cast<size_t>(last_flow)]))
                b.space_cm = std::max(b.space_cm, RENDER_TABLE_LEGEND_GAP_CM - RENDER_TABLE_ROOM_BELOW_CM);
            if (has_floor) b.space_cm = std::max(b.space_cm, floor);
            has_floor = false;
            last_flow = static_cast<long>(i);
        }
    }
}

// The text of a line as UTF-8 without the secondary remarks in it, trimmed.
std::string Main_Text(const Render_Line_Rec &line)
{
    std::string out;
    for (const Render_Glyph_Rec &g : line.glyphs)
        if (!(g.style & RENDER_STYLE_SECONDARY)) Utf8_Append(out, g.code == RENDER_TAB_CHAR ? U' ' : g.code);
    return Trim(out);
}

// The report's title and the product header for the head of the printed
// pages: the first two lines of the first paragraph of the flow, and the
// table laid over the right half of the first page before it.
void Frame_Texts(Render_Doc_Rec &doc)
{
    int depth = 0;
    for (const Render_Block_Rec &b : doc.blocks) {
        if (b.kind == RENDER_BLOCK_OVERLAY_BEGIN) depth++;
        if (b.kind == RENDER_BLOCK_OVERLAY_END && depth > 0) depth--;
        if (b.kind == RENDER_BLOCK_PAGE) break;
        if (b.kind == RENDER_BLOCK_TABLE && depth > 0 && doc.product.empty() &&
            b.margin_left_cm >= RENDER_PAGE_TEXT_WIDTH_CM / 2) {
            for (const Render_Line_Rec &r : b.table.rows) {
                Render_Line_Rec all = r; // the product header is secondary text as a whole
                for (Render_Glyph_Rec &g : all.glyphs) g.style &= ~RENDER_STYLE_SECONDARY;
                std::string t = Main_Text(all);
                if (!t.empty()) doc.product += (doc.product.empty() ? "" : " ") + t;
            }
        }
        if (b.kind == RENDER_BLOCK_PARA && depth == 0) {
            for (size_t k = 0; k < b.para.lines.size() && k < 2; k++) {
                std::string t = Main_Text(b.para.lines[k]);
                if (t.empty()) continue;
                if (!doc.report.empty()) {
                    doc.report += ' ';
                    Utf8_Append(doc.report, U'\u2013');
                    doc.report += ' ';
                }
                doc.report += t;
            }
            break;
        }
    }
}

[[nodiscard]] bool Read_All(FILE *in, std::string &data)
{
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (data.size() + n > MAX_DOCUMENT_BYTES) return false;
        data.append(buffer, n);
    }
    return !std::ferror(in);
}

} // namespace

int Render_Parse_Document(FILE *in, Render_Doc_Rec *doc)
{
    if (!in || !doc) return -1;
    try {
        *doc = Render_Doc_Rec{};
        std::string data;
        if (!Read_All(in, data)) return -1;
        Parser p;
        p.doc = doc;
        size_t start = 0;
        while (start < data.size()) {
            size_t end = data.find('\n', start);
            if (end == std::string::npos) end = data.size();
            std::string line = data.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            p.lines.push_back(std::move(line));
            start = end + 1;
        }
        p.Run();
        Place_After_Graphics(*doc);
        Frame_Texts(*doc);
        return 0;
    } catch (const std::bad_alloc &) {
        *doc = Render_Doc_Rec{};
        return -1;
    }
}

// ---------------------------------------------------------------------------
// Table layout

namespace {

bool Blank(const Render_Glyph_Rec &g)
{
    return g.code == U' ' || g.code == U'\u00A0' || g.code == RENDER_TAB_CHAR;
}

// Numbers, reserved values and dashes are set flush right in their cells.
bool Numeric_Cell(const std::vector<Render_Glyph_Rec> &glyphs)
{
    if (glyphs.empty()) return false;
    std::u32string s;
    for (const Render_Glyph_Rec &g : glyphs) s.push_back(g.code);
    if (s == U"---" || s == U"n.e." || s == U"auto" || s == U"-" || s == U"\u221E" || s == U"-\u221E")
        return true;
    // A value may carry the mark of the governing case (*) or of one above 1 (!).
    if (s.size() > 1 && (s.back() == U'*' || s.back() == U'!')) s.pop_back();
    bool digit = false;
    for (char32_t c : s) {
        if (c >= U'0' && c <= U'9')
            digit = true;
        else if (c != U'.' && c != U',' && c != U'-' && c != U'+' && c != U'e' && c != U'E' && c != U'%')
            return false;
    }
    return digit;
}

} // namespace

int Render_Layout_Table(const Render_Table_Rec *table, Render_Table_Layout_Rec *layout)
{
    if (!table || !layout) return -1;
    try {
        *layout = Render_Table_Layout_Rec{};
        layout->head_rows = table->head_rows;
        layout->ruled = !table->rules.empty() || table->head_rows > 0;

        // Column boundaries; two rules closer than 0.75 characters are one double rule.
        std::vector<double> rules;
        for (double r : table->rules)
            if (r > 0 && r < 1000) rules.push_back(r);
        std::sort(rules.begin(), rules.end());
        std::vector<double> bounds;
        std::vector<int> doubled;
        for (size_t k = 0; k < rules.size(); k++) {
            double at = rules[k];
            int twice = 0;
            if (k + 1 < rules.size() && rules[k + 1] - rules[k] < 0.75) {
                at = (rules[k] + rules[k + 1]) / 2;
                twice = 1;
                k++;
            }
            // A rule written twice at one place (the double rule after the
            // number column, once more for a column left out) is one rule,
            // not an empty column between two.
            if (!bounds.empty() && at - bounds.back() < 0.75) {
                doubled.back() |= twice;
                continue;
            }
            bounds.push_back(at);
            doubled.push_back(twice);
        }
        size_t longest = 0;
        for (const Render_Line_Rec &r : table->rows) longest = std::max(longest, r.glyphs.size());
        // The column after the last rule exists only when some row reaches into it.
        bool tail = bounds.empty();
        if (!bounds.empty())
            for (const Render_Line_Rec &r : table->rows)
                for (size_t p = 0; p < r.glyphs.size(); p++)
                    if (p + 0.5 >= bounds.back() && !Blank(r.glyphs[p])) tail = true;
        size_t columns = bounds.size() + (tail ? 1 : 0);
        if (columns == 0) columns = 1;
        for (size_t c = 0; c < columns; c++) {
            double left = c == 0 ? 0 : bounds[c - 1];
            double right =
                c < bounds.size() ? bounds[c] : std::max<double>(static_cast<double>(longest), left + 1);
            layout->widths.push_back(std::max(1.0, right - left));
            layout->double_rule.push_back(c < doubled.size() ? doubled[c] : 0);
        }
        auto column_of = [&](size_t p) {
            size_t c = 0;
            while (c < bounds.size() && p + 0.5 >= bounds[c]) c++;
            return std::min(c, columns - 1);
        };

        for (size_t r = 0; r < table->rows.size(); r++) {
            const Render_Line_Rec &row = table->rows[r];
            bool head = static_cast<int>(r) < table->head_rows;
            std::vector<std::vector<Render_Glyph_Rec>> raw(columns);
            std::vector<size_t> first_pos(columns, row.glyphs.size());
            for (size_t p = 0; p < row.glyphs.size(); p++) {
                size_t c = column_of(p);
                if (raw[c].empty()) first_pos[c] = p;
                raw[c].push_back(row.glyphs[p]);
            }
            bool empty = true;
            for (const Render_Glyph_Rec &g : row.glyphs) empty &= Blank(g);
            // A line that holds only a rule in its middle separates the rows around it.
            if (!head && empty && (row.rules & RENDER_RULE_MIDDLE) && !layout->rows.empty()) {
                layout->row_rules.back() |= RENDER_RULE_BOTTOM;
                continue;
            }
            std::vector<Render_Cell_Rec> cells;
            for (size_t c = 0; c < columns; c++) {
                // A head text that runs on over a rule (a title over several
                // columns) joins the cells on both sides.
                size_t f = first_pos[c];
                bool join = head && !cells.empty() && !raw[c].empty() && f > 0 && !Blank(row.glyphs[f]) &&
                            !Blank(row.glyphs[f - 1]);
                if (join) {
                    cells.back().glyphs.insert(cells.back().glyphs.end(), raw[c].begin(), raw[c].end());
                    cells.back().span++;
                    continue;
                }
                Render_Cell_Rec cell;
                cell.span = 1;
                cell.align = 0;
                cell.glyphs = std::move(raw[c]);
                cells.push_back(std::move(cell));
            }
            for (Render_Cell_Rec &cell : cells) {
                std::vector<Render_Glyph_Rec> &g = cell.glyphs;
                size_t a = 0, b = g.size();
                while (a < b && Blank(g[a])) a++;
                while (b > a && Blank(g[b - 1])) b--;
                g = std::vector<Render_Glyph_Rec>(g.begin() + static_cast<long>(a),
                                                  g.begin() + static_cast<long>(b));
                cell.align = head ? 1 : Numeric_Cell(g) ? 2 : 0;
            }
            layout->rows.push_back(std::move(cells));
            layout->row_rules.push_back(row.rules & (RENDER_RULE_TOP | RENDER_RULE_BOTTOM));
            layout->row_shade.push_back(row.shade);
        }
        return 0;
    } catch (const std::bad_alloc &) {
        *layout = Render_Table_Layout_Rec{};
        return -1;
    }
}

double Render_Format_Points(int format)
{
    static const double sizes[11] = {9, 9, 7, 8.5, 10, 13, 9, 9.5, 8, 8, 7};
    return format >= 0 && format <= 10 ? sizes[format] : 10;
}

namespace {

double Points_Cm(double points) { return points * 2.54 / 72.0; }

// The height of one text line of a font of that size in points, in cm.
double Line_Cm(double points) { return Points_Cm(points * 1.32); }

} // namespace

double Render_Line_Height_Cm(int format) { return Line_Cm(Render_Format_Points(format)); }

double Render_Table_Height_Cm(const Render_Block_Rec *b)
{
    Render_Table_Layout_Rec lay;
    if (!b || Render_Layout_Table(&b->table, &lay) != 0) return -1;
    double h = static_cast<double>(b->table.captions.size()) * Line_Cm(RENDER_TABLE_POINTS);
    if (!lay.ruled) return h + static_cast<double>(b->table.rows.size()) * Line_Cm(RENDER_PLAIN_TABLE_POINTS);
    return h +
           static_cast<double>(lay.rows.size()) * Points_Cm(Render_Table_Row_Points(RENDER_TABLE_POINTS)) +
           RENDER_TABLE_ROOM_BELOW_CM;
}

void Render_Graphic_Shown_Size(const Render_Block_Rec *b, double *w, double *h)
{
    const double max_h = RENDER_GRAPHIC_MAX_HEIGHT_CM;
    (void)Render_Graphic_Window_Size(&b->graphic, w, h);
    double room = std::max(2.0, RENDER_PAGE_TEXT_WIDTH_CM - b->margin_left_cm - b->margin_right_cm);
    if (*w > room) {
        *h *= room / *w;
        *w = room;
    }
    if (*h > max_h) {
        *w *= max_h / *h;
        *h = max_h;
    }
}

double Render_Block_Space(const Render_Block_Rec *b)
{
    return std::clamp(b->space_cm, -std::max(0.6, b->rise_cm), 10.0);
}

// ---------------------------------------------------------------------------
// What the page head takes from outside the document

std::string Render_Position_File_Project(const std::string &text)
{
    try {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size() && lines.size() < 3) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            start = end + 1;
        }
        if (lines.size() < 3) return "";
        std::string first = lines[0].substr(0, 100);
        return Trim(Render_Text_To_Utf8(first.c_str()));
    } catch (const std::bad_alloc &) {
        return "";
    }
}

void Render_Document_Context(FILE *in, const char *in_path, Render_Doc_Rec *doc)
{
    if (!in || !doc) return;
    try {
        int fd = fileno(in);
        struct stat st;
        if (fd >= 0 && fstat(fd, &st) == 0) {
            std::tm local{};
            char buffer[16];
            if (localtime_r(&st.st_mtime, &local) &&
                std::strftime(buffer, sizeof buffer, "%d.%m.%Y", &local) > 0)
                doc->date = buffer;
        }
        // The position file sits beside the document under the same name.
        if (!in_path || !in_path[0]) return;
        std::string name(in_path);
        size_t slash = name.rfind('/');
        size_t dot = name.rfind('.');
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return;
        for (const char *ext : {".TXT", ".txt"}) {
            FILE *f = std::fopen((name.substr(0, dot) + ext).c_str(), "rb");
            if (!f) continue;
            char text[1024];
            size_t got = std::fread(text, 1, sizeof text, f);
            std::fclose(f);
            doc->project = Render_Position_File_Project(std::string(text, got));
            return;
        }
    } catch (const std::bad_alloc &) {
        doc->project.clear();
    }
}

// ---------------------------------------------------------------------------
// Whole documents

int Oli_Render_Html(FILE *in, const char *in_path, FILE *out)
{
    if (!in || !out) return -1;
    Render_Doc_Rec doc;
    if (Render_Parse_Document(in, &doc) != 0) return -1;
    Render_Document_Context(in, in_path, &doc);
    return Render_Write_Html(out, &doc);
}

int Oli_Render_Pdf(FILE *in, const char *in_path, FILE *out)
{
    if (!in || !out) return -1;
    Render_Doc_Rec doc;
    if (Render_Parse_Document(in, &doc) != 0) return -1;
    Render_Document_Context(in, in_path, &doc);
    return Render_Write_Pdf(out, &doc);
}

// ---------------------------------------------------------------------------
// HTML

namespace {

struct Html_Out {
    FILE *f;
    bool ok = true;
    void S(const char *text)
    {
        if (ok && std::fputs(text, f) < 0) ok = false;
    }
    void S(const std::string &text)
    {
        if (ok && !text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size()) ok = false;
    }
};

// A number for CSS and data attributes: at most three decimals, trailing
// zeros removed.
std::string Num(double v) { return Render_Css_Number(v); }

std::string Cm(double v) { return Num(v) + "cm"; }

// The four colour groups of the reports have names of their own.
const char *Colour_Class(int colour)
{
    switch (colour) {
    case 0x288CFF:
        return "c-blue";
    case 0xE60000:
        return "c-red";
    case 0xA54BA5:
        return "c-violet";
    case 0x6E6E6E:
        return "c-grey";
    default:
        return nullptr;
    }
}

// The characters of a line or cell as runs of equal style.
std::string Html_Glyphs(const std::vector<Render_Glyph_Rec> &glyphs)
{
    std::string out;
    size_t k = 0;
    while (k < glyphs.size()) {
        const Render_Glyph_Rec &g = glyphs[k];
        if (g.code == RENDER_TAB_CHAR) {
            out += "<span class=\"tab\"></span>";
            k++;
            continue;
        }
        size_t end = k;
        std::string utf8;
        while (end < glyphs.size() && glyphs[end].code != RENDER_TAB_CHAR && glyphs[end].style == g.style &&
               glyphs[end].colour == g.colour)
            Utf8_Append(utf8, glyphs[end++].code);
        std::string text = Render_Html_Escape(utf8);
        k = end;
        if (g.style == 0 && g.colour < 0) {
            out += text;
            continue;
        }
        std::string classes;
        static const struct {
            unsigned bit;
            const char *name;
        } names[] = {
            {RENDER_STYLE_HEAD, "m-H"},      {RENDER_STYLE_BOLD, "m-b"},    {RENDER_STYLE_EMPHASIS, "m-B"},
            {RENDER_STYLE_UNDERLINE, "m-u"}, {RENDER_STYLE_SUBHEAD, "m-_"}, {RENDER_STYLE_SECONDARY, "m-S"},
        };
        for (const auto &n : names)
            if (g.style & n.bit) classes += std::string(classes.empty() ? "" : " ") + n.name;
        std::string style;
        if (g.colour >= 0) {
            if (const char *c = Colour_Class(g.colour)) {
                classes += std::string(classes.empty() ? "" : " ") + c;
            } else {
                char buffer[40];
                std::snprintf(buffer, sizeof buffer, " style=\"color:#%06x\"", g.colour & 0xFFFFFF);
                style = buffer;
            }
        }
        if (g.style & RENDER_STYLE_SUB)
            text = "<sub>" + text + "</sub>";
        else if (g.style & RENDER_STYLE_SUP)
            text = "<sup>" + text + "</sup>";
        if (classes.empty() && style.empty())
            out += text;
        else
            out += "<span" + (classes.empty() ? std::string() : " class=\"" + classes + "\"") + style + ">" +
                   text + "</span>";
    }
    return out;
}

std::string Line_Classes(const Render_Line_Rec &line)
{
    std::string c = "line";
    if (line.heading) c += " heading";
    if (line.rules & RENDER_RULE_TOP) c += " rule-top";
    if (line.rules & RENDER_RULE_MIDDLE) c += " rule-middle";
    if (line.rules & RENDER_RULE_BOTTOM) c += " rule-bottom";
    if (line.shade >= 0) c += " shade";
    return c;
}

bool Has_Tab(const Render_Line_Rec &line)
{
    for (const Render_Glyph_Rec &g : line.glyphs)
        if (g.code == RENDER_TAB_CHAR) return true;
    return false;
}

std::string Block_Style(const Render_Block_Rec &b)
{
    std::string s;
    if (std::fabs(b.space_cm) > 0.0005) s += "margin-top:" + Cm(Render_Block_Space(&b)) + ";";
    if (b.margin_left_cm > 0.0005) s += "margin-left:" + Cm(b.margin_left_cm) + ";";
    if (b.margin_right_cm > 0.0005) s += "margin-right:" + Cm(b.margin_right_cm) + ";";
    return s.empty() ? s : " style=\"" + s + "\"";
}

// A paragraph; keep counts the lines of text that still stay on the page of
// the heading or lead-in before them (Render_Leading_Line: it keeps the two
// lines of text after it, also where they begin the next paragraph, as the
// PDF keeps them): each of them but the last, and the heading, is marked to
// have no page break after it.
void Html_Para(Html_Out &o, const Render_Block_Rec &b, bool in_overlay, int &keep)
{
    const Render_Para_Rec &p = b.para;
    int format = p.format >= 0 && p.format <= 10 ? p.format : 4;
    std::vector<bool> kept(p.lines.size(), false);
    for (size_t k = 0; k < p.lines.size(); k++) {
        const std::vector<Render_Glyph_Rec> &g = p.lines[k].glyphs;
        const bool blank = std::all_of(g.begin(), g.end(), [](const Render_Glyph_Rec &c) {
            return Blank(c) || c.code == RENDER_TAB_CHAR;
        });
        if (Render_Leading_Line(&p, k)) {
            kept[k] = true;
            keep = 2;
        } else if (keep > 0) {
            // An empty line between keeps, but is no line of text.
            kept[k] = blank || --keep > 0;
        }
    }
    const bool keep_next = !kept.empty() && kept.back();
    std::string head = "<div class=\"para f" + std::to_string(format) +
                       (in_overlay && b.margin_left_cm >= RENDER_PAGE_TEXT_WIDTH_CM / 2 ? " right" : "") +
                       (keep_next ? " keep" : "") + "\"" + Block_Style(b) + ">\n";
    o.S(head);
    std::string tabs;
    if (p.tab_count > 0) {
        tabs = " data-tabs=\"";
        for (size_t k = 0; k < p.tabs_cm.size(); k++) tabs += (k ? " " : "") + Num(p.tabs_cm[k]);
        tabs += "\"";
    } else if (p.tab_count < 0 && p.tab_step_cm > 0) {
        tabs = " data-step=\"" + Num(p.tab_step_cm) + "\"";
    }
    std::string indent = p.indent_cm > 0.0005 ? " style=\"padding-left:" + Cm(p.indent_cm) + "\"" : "";
    for (size_t k = 0; k < p.lines.size(); k++) {
        const Render_Line_Rec &line = p.lines[k];
        o.S("<div class=\"" + Line_Classes(line) + (kept[k] ? " keep" : "") + "\"" + indent +
            (Has_Tab(line) ? tabs : "") + ">" + Html_Glyphs(line.glyphs) + "</div>\n");
    }
    o.S("</div>\n");
}

void Html_Table(Html_Out &o, const Render_Block_Rec &b, bool in_overlay)
{
    Render_Table_Layout_Rec lay;
    if (Render_Layout_Table(&b.table, &lay) != 0) {
        o.ok = false;
        return;
    }
    bool right = in_overlay && b.margin_left_cm >= RENDER_PAGE_TEXT_WIDTH_CM / 2;
    o.S(std::string("<div class=\"table") + (lay.ruled ? "" : " plain") + (right ? " right" : "") + "\"" +
        Block_Style(b) + ">\n");
    for (const Render_Line_Rec &c : b.table.captions)
        o.S("<div class=\"" + Line_Classes(c) + " caption\">" + Html_Glyphs(c.glyphs) + "</div>\n");
    if (!lay.ruled) {
        for (const Render_Line_Rec &row : b.table.rows)
            o.S("<div class=\"" + Line_Classes(row) + "\">" + Html_Glyphs(row.glyphs) + "</div>\n");
        o.S("</div>\n");
        return;
    }
    o.S("<table>\n<colgroup>");
    for (double w : lay.widths) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "<col style=\"width:%.1fch\">", w);
        o.S(buffer);
    }
    o.S("</colgroup>\n");
    size_t columns = lay.widths.size();
    for (size_t r = 0; r < lay.rows.size(); r++) {
        bool head = static_cast<int>(r) < lay.head_rows;
        if (r == 0 && head) o.S("<thead>\n");
        if (static_cast<int>(r) == lay.head_rows) o.S("<tbody>\n");
        std::string tr = "<tr";
        std::string cls;
        if (lay.row_rules[r] & RENDER_RULE_TOP) cls += " rule-top";
        if (lay.row_rules[r] & RENDER_RULE_BOTTOM) cls += " rule-bottom";
        if (lay.row_shade[r] >= 0) cls += " shade";
        if (!cls.empty()) tr += " class=\"" + cls.substr(1) + "\"";
        o.S(tr + ">");
        size_t column = 0;
        for (const Render_Cell_Rec &cell : lay.rows[r]) {
            size_t last = std::min(columns - 1, column + static_cast<size_t>(cell.span) - 1);
            std::string td = head ? "<th" : "<td";
            std::string c = cell.align == 2 ? "right" : cell.align == 1 ? "centre" : "";
            if (last + 1 < columns)
                c += std::string(c.empty() ? "" : " ") + (lay.double_rule[last] ? "rule-double" : "rule");
            if (!c.empty()) td += " class=\"" + c + "\"";
            if (cell.span > 1) td += " colspan=\"" + std::to_string(cell.span) + "\"";
            o.S(td + ">" + Html_Glyphs(cell.glyphs) + (head ? "</th>" : "</td>"));
            column = last + 1;
        }
        o.S("</tr>\n");
        if (head && static_cast<int>(r) + 1 == lay.head_rows) o.S("</thead>\n");
    }
    if (static_cast<int>(lay.rows.size()) > lay.head_rows) o.S("</tbody>\n");
    o.S("</table>\n</div>\n");
}

void Html_Graphic(Html_Out &o, const Render_Block_Rec &b, int number)
{
    const Render_Graphic_Rec &g = b.graphic;
    Render_Drawing_Rec drawing;
    if (Render_Graphic_Drawing(&g, &drawing) != 0) {
        o.ok = false;
        return;
    }
    double w, h;
    Render_Graphic_Shown_Size(&b, &w, &h);
    o.S("<div class=\"graphic\"" + Block_Style(b) + ">\n");
    for (const std::string &c : g.captions)
        o.S("<div class=\"line caption\">" + Render_Html_Escape(Render_Text_To_Utf8(c.c_str())) + "</div>\n");
    o.S(Render_Drawing_Svg(drawing, w, h, "g" + std::to_string(number)));
    o.S("</div>\n");
}

const char *html_style = R"(
@page { size: A4; }
html { background: #d9dbde; }
body { margin: 0; padding: 0.8cm 0; color: #000;
  font-family: "Liberation Sans", Arial, Helvetica, "DejaVu Sans", sans-serif; font-size: 10pt; }
nav.outline { box-sizing: border-box; width: 21cm; margin: 0 auto 0.5cm; padding: 0.3cm 1.5cm;
  background: #f6f6f6; border: 1px solid #b9bcc0; font-size: 9pt; }
nav.outline h2 { font-size: 10pt; margin: 0 0 0.15cm; }
nav.outline ul { margin: 0; padding-left: 1.2em; }
nav.outline a { color: #1a4f8b; text-decoration: none; }
.page { box-sizing: border-box; position: relative; width: 21cm; min-height: 29.7cm; margin: 0 auto 0.8cm;
  padding: 2.6cm 1.5cm 2.1cm 1.5cm; background: #fff; box-shadow: 0 1px 5px rgba(0,0,0,0.35); }
.page-head { position: absolute; left: 1.5cm; right: 1.5cm; top: 0.9cm; height: 1.15cm; box-sizing: border-box;
  border-bottom: 0.5pt solid #000; font-size: 8pt; line-height: 1.3; }
.page-head div { display: flex; justify-content: space-between; gap: 1em; white-space: nowrap; overflow: hidden; }
.page-head .project, .page-head .report { font-weight: bold; }
.para, .table, .graphic { position: relative; }
.overlay { height: 0; display: flow-root; position: relative; z-index: 1; }
.right { text-align: right; }
.line { white-space: pre-wrap; line-height: 1.32; min-height: 1.32em; }
.f0, .f1, .f6 { font-size: 9pt; } .f2, .f10 { font-size: 7pt; } .f3 { font-size: 8.5pt; }
.f4 { font-size: 10pt; } .f5 { font-size: 13pt; font-weight: bold; } .f7 { font-size: 9.5pt; }
.f8, .f9 { font-size: 8pt; }
.heading { font-weight: bold; }
.keep { break-after: avoid; }
/* An anchor stands before a heading: a box of its own, so that no page
   break falls between it and the heading. */
a.anchor { display: block; break-after: avoid; }
.tab { display: inline-block; width: 1.5em; }
.m-H, .m-b { font-weight: bold; }
.m-B { font-weight: bold; font-style: italic; }
.m-u { text-decoration: underline; }
.m-_ { text-decoration: underline; }
.m-S { font-size: 85%; color: #6e6e6e; }
.c-blue { color: #288cff; } .c-red { color: #e60000; } .c-violet { color: #a54ba5; } .c-grey { color: #6e6e6e; }
sub, sup { font-size: 72%; line-height: 0; }
.rule-top { border-top: 1px solid #000; }
.rule-bottom { border-bottom: 1px solid #000; }
.line.rule-middle { background: linear-gradient(#000, #000) 0 50% / 100% 1px no-repeat; }
.shade { background-color: #e4e4e4; }
.caption { font-weight: bold; }
table { border-collapse: collapse; border: 1px solid #000; }
th, td { white-space: pre; line-height: 1.3; vertical-align: middle; }
th { font-weight: normal; }
thead tr:last-child th { border-bottom: 1px solid #000; }
thead th { background: #f0f0f0; }
td.rule, th.rule { border-right: 1px solid #000; }
td.rule-double, th.rule-double { border-right: 3px double #000; }
tr.rule-top td { border-top: 1px solid #000; }
tr.rule-bottom td { border-bottom: 1px solid #000; }
.centre { text-align: center; } td.right, th.right { text-align: right; }
.sketch { display: block; overflow: visible; }
@media print {
  html { background: none; } body { padding: 0; } nav.outline { display: none; }
  .page { width: auto; min-height: 0; margin: 0; padding: 0; box-shadow: none; break-after: page; }
  .page-head { display: none; }
  .page:last-child { break-after: auto; }
  thead th { background: none; }
}
)";

// A UTF-8 text as a CSS string, quoted; control bytes are dropped.
std::string Css_String(const std::string &utf8)
{
    std::string out = "\"";
    for (char c : utf8) {
        // A "<" is written as its code, so that no text of the position can close the style
        // element ("</style>") and go on as markup of the page.
        if (c == '<') {
            out += "\\3C ";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out.push_back(c);
    }
    return out + "\"";
}

// The printed page as the PDF prints it: the head (project, position and the
// report's title on the left, product and date on the right) above a rule
// 0.55 cm over the text, the foot (project and position, "Seite n von m")
// below a rule 0.5 cm under it (the right column ends in a line holding a
// no-break space, so that its two lines stand beside the first two on the
// left). The head and foot stand in the page's margin
// boxes, so that the browser repeats them on every printed page and prints
// no address or date of its own there.
std::string Html_Print_Style(const Render_Doc_Rec &doc)
{
    const std::string box = " font-size: 8pt; line-height: 1.3; white-space: pre; color: #000;"
                            " font-family: \"DejaVu Sans\", sans-serif; }\n";
    const std::string head = " vertical-align: bottom; margin-bottom: 0.55cm;"
                             " border-bottom: 0.5pt solid #000;" +
                             box;
    const std::string foot = " vertical-align: top; margin-top: 0.5cm; border-top: 0.5pt solid #000;" + box;
    std::string where = doc.project;
    if (!doc.title.empty()) where += (where.empty() ? "" : ", ") + doc.title;
    return "@page {\n  margin: 2.6cm 1.5cm 2.1cm 1.5cm;\n  @top-left { content: " + Css_String(doc.project) +
           " \"\\A \" " + Css_String(doc.title) + " \"\\A \" " + Css_String(doc.report) +
           "; width: 62%; text-align: left;" + head + "  @top-right { content: " + Css_String(doc.product) +
           " \"\\A \" " + Css_String(doc.date) + " \"\\A \\A0\"; width: 38%; text-align: right;" + head +
           "  @bottom-left { content: " + Css_String(where) + "; width: 70%; text-align: left;" + foot +
           "  @bottom-right { content: \"Seite \" counter(page) \" von \" counter(pages);"
           " width: 30%; text-align: right;" +
           foot + "}\n";
}

// The rules of the style whose sizes the layout counts with (Place_After_Graphics):
// the room above and below a graphic's box, and the fonts, the rows and the
// room below of a table. The outer rule of a ruled table adds 1px to the
// height of its rows, which its room below gives back.
std::string Html_Layout_Style()
{
    const std::string table_pt = Num(RENDER_TABLE_POINTS) + "pt";
    return ".graphic { padding: " + Cm(RENDER_GRAPHIC_ROOM_ABOVE_CM) + " 0 " +
           Cm(RENDER_GRAPHIC_ROOM_BELOW_CM) + "; }\n.table { padding-bottom: calc(" +
           Cm(RENDER_TABLE_ROOM_BELOW_CM) + " - 1px); font-size: " + table_pt +
           "; }\n.table.plain { padding-bottom: 0; font-size: " + Num(RENDER_PLAIN_TABLE_POINTS) +
           "pt; }\n.table .caption { font-size: " + table_pt +
           "; }\nth, td { box-sizing: border-box; height: " +
           Num(Render_Table_Row_Points(RENDER_TABLE_POINTS)) + "pt; padding: 0 0.14cm; }\n";
}

// Sets each tab to the next tab stop behind the text before it: the stops of
// the paragraph (cm from the line's left edge) or multiples of its tab step,
// else steps of 1.25 cm. Consecutive lines of a paragraph with the same
// number of tabs form the rows of one block, whose k-th tabs all go to the
// farthest stop any of them reaches, so that its columns stand aligned as in
// the PDF; a block whose rows wrap so is set again with each row's own stops.
// The k-th tabs of all lines are measured and set together, so that the page
// is laid out once per tab column, not per tab.
const char *html_script = R"(
(function () {
  var cm = 96 / 2.54;
  function set(lines, aligned) {
    var most = 0;
    for (var i = 0; i < lines.length; i++) {
      most = Math.max(most, lines[i].tabs.length);
      for (var t = 0; t < lines[i].tabs.length; t++) lines[i].tabs[t].style.width = '0px';
    }
    for (var i = 0; i < lines.length; i++) lines[i].left = lines[i].line.getBoundingClientRect().left;
    for (var k = 0; k < most; k++) {
      var set_to = [], far = {};
      for (var i = 0; i < lines.length; i++) {
        var l = lines[i];
        if (k >= l.tabs.length) continue;
        var x = (l.tabs[k].getBoundingClientRect().left - l.left) / cm, to = null;
        for (var s = 0; s < l.stops.length; s++) if (l.stops[s] > x + 0.02) { to = l.stops[s]; break; }
        if (to === null && l.step > 0) to = (Math.floor((x + 0.02) / l.step) + 1) * l.step;
        if (aligned && to !== null) far[l.block] = Math.max(far[l.block] || 0, to);
        set_to.push([l, x, to]);
      }
      for (var w = 0; w < set_to.length; w++) {
        var l = set_to[w][0], x = set_to[w][1], to = set_to[w][2];
        if (to !== null && aligned && l.alone === false) to = Math.max(to, far[l.block]);
        l.tabs[k].style.width = to === null ? '0.5em' : ((to - x) * cm) + 'px';
      }
    }
  }
  var lines = [], all = document.querySelectorAll('.line'), block = 0, last = null;
  for (var i = 0; i < all.length; i++) {
    var tabs = all[i].querySelectorAll('.tab');
    if (!tabs.length) { last = null; continue; }
    var stops = (all[i].getAttribute('data-tabs') || '').split(' ').filter(function (s) { return s; }).map(Number);
    var step = Number(all[i].getAttribute('data-step')) || (stops.length ? 0 : 1.25);
    var same = last && last.line.nextElementSibling === all[i] && last.tabs.length === tabs.length;
    var l = { line: all[i], tabs: tabs, stops: stops, step: step, block: same ? last.block : ++block };
    if (same) { last.alone = false; l.alone = false; } else l.alone = true;
    lines.push(l);
    last = l;
  }
  set(lines, true);
  var wrapped = {}, again = [];
  for (var i = 0; i < lines.length; i++) {
    var e = lines[i].line, h = parseFloat(getComputedStyle(e).lineHeight);
    if (!lines[i].alone && e.getBoundingClientRect().height > 1.5 * h) wrapped[lines[i].block] = true;
  }
  for (var i = 0; i < lines.length; i++) if (wrapped[lines[i].block]) again.push(lines[i]);
  if (again.length) set(again, false);
})();
)";

// After the tabs are set: the block that follows a note or table raised
// beside a sketch starts no higher than the lowest point the raised overlays
// before it reach, as in the PDF. The layout has already placed it below
// them as their lines are written; this moves it further only where a line
// of them wraps. All moves are measured first and then made, each taking
// what follows it along, so that the page is laid out once.
const char *html_floor_script = R"(
(function () {
  var moves = [];
  var raised = document.querySelectorAll('.overlay.raised');
  for (var i = 0; i < raised.length; i++) {
    var bottom = -Infinity;
    for (var c = raised[i].firstElementChild; c; c = c.nextElementSibling)
      bottom = Math.max(bottom, c.getBoundingClientRect().bottom);
    var next = raised[i].nextElementSibling;
    while (next && !next.matches('.para, .table, .graphic')) next = next.nextElementSibling;
    if (!next) continue;
    var below = bottom - next.getBoundingClientRect().top;
    if (below < 0.5) continue;
    var m = moves.length && moves[moves.length - 1][0] === next ? moves[moves.length - 1] : null;
    if (m) m[1] = Math.max(m[1], below); else moves.push([next, below]);
  }
  for (var k = 0; k < moves.length; k++) {
    var e = moves[k][0];
    e.style.marginTop = (parseFloat(getComputedStyle(e).marginTop) + moves[k][1]) + 'px';
  }
})();
)";

// The head of a page: project and product header, position and date, the
// report's title, as the PDF prints them on every page.
std::string Html_Page_Head(const Render_Doc_Rec &doc)
{
    auto span = [](const char *cls, const std::string &text) {
        return "<span class=\"" + std::string(cls) + "\">" + Render_Html_Escape(text) + "</span>";
    };
    return "<header class=\"page-head\">\n<div>" + span("project", doc.project) +
           span("product", doc.product) + "</div>\n<div>" + span("position", doc.title) +
           span("date", doc.date) + "</div>\n<div>" + span("report", doc.report) + "</div>\n</header>\n";
}

void Html_Outline(Html_Out &o, const Render_Doc_Rec &doc)
{
    if (doc.outline.empty()) return;
    o.S("<nav class=\"outline\">\n<h2>Inhalt</h2>\n<ul>");
    // Levels relative to the highest entry; an entry goes at most one level
    // deeper than the one before it.
    int base = 1000;
    for (const Render_Outline_Rec &e : doc.outline) base = std::min(base, e.level);
    int depth = 0;
    for (size_t k = 0; k < doc.outline.size(); k++) {
        int level = std::clamp(doc.outline[k].level - base, 0, depth + (k ? 1 : 0));
        if (k == 0) {
            // the first entry opens the list
        } else if (level > depth) {
            o.S("<ul>");
        } else {
            o.S("</li>");
            for (; depth > level; depth--) o.S("</ul></li>");
        }
        depth = level;
        std::string text = doc.outline[k].text.empty() ? std::string("(ohne Namen)") : doc.outline[k].text;
        o.S("\n<li><a href=\"#o" + std::to_string(k) + "\">" + Render_Html_Escape(text) + "</a>");
    }
    o.S("</li>");
    for (; depth > 0; depth--) o.S("</ul></li>");
    o.S("</ul>\n</nav>\n");
}

} // namespace

int Render_Write_Html(FILE *out, const Render_Doc_Rec *doc)
{
    if (!out || !doc) return -1;
    try {
        Html_Out o{out};
        std::string title = doc->title.empty() ? std::string("Ausdruck") : doc->title;
        o.S("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
            Render_Html_Escape(title) + "</title>\n<style>");
        o.S(html_style);
        o.S(Html_Layout_Style());
        o.S(Html_Print_Style(*doc));
        o.S("</style>\n</head>\n<body>\n");
        Html_Outline(o, *doc);
        int page = 1;
        int overlay = 0;
        int graphics = 0;
        int keep = 0; // lines still kept with the heading before them (Html_Para)
        const std::string head = Html_Page_Head(*doc);
        o.S("<main>\n<section class=\"page\" id=\"page1\">\n" + head);
        for (const Render_Block_Rec &b : doc->blocks) {
            switch (b.kind) {
            case RENDER_BLOCK_PARA:
                // What lies beside a sketch keeps nothing with the flow.
                if (overlay > 0) {
                    int none = 0;
                    Html_Para(o, b, true, none);
                } else {
                    Html_Para(o, b, false, keep);
                }
                break;
            case RENDER_BLOCK_TABLE:
                Html_Table(o, b, overlay > 0);
                if (overlay == 0) keep = 0;
                break;
            case RENDER_BLOCK_GRAPHIC:
                Html_Graphic(o, b, ++graphics);
                if (overlay == 0) keep = 0;
                break;
            case RENDER_BLOCK_ANCHOR:
                o.S("<a class=\"anchor\" id=\"o" + std::to_string(b.anchor) + "\"></a>\n");
                break;
            case RENDER_BLOCK_OVERLAY_BEGIN:
                // A raised overlay (its begin marker carries the rise, see
                // Place_After_Graphics) is marked for html_floor_script.
                o.S(b.rise_cm > 0 ? "<div class=\"overlay raised\">\n" : "<div class=\"overlay\">\n");
                overlay++;
                break;
            case RENDER_BLOCK_OVERLAY_END:
                if (overlay > 0) {
                    o.S("</div>\n");
                    overlay--;
                }
                break;
            case RENDER_BLOCK_PAGE:
                for (; overlay > 0; overlay--) o.S("</div>\n");
                o.S("</section>\n<section class=\"page\" id=\"page" + std::to_string(++page) + "\">\n" +
                    head);
                break;
            default:
                break;
            }
        }
        for (; overlay > 0; overlay--) o.S("</div>\n");
        o.S("</section>\n</main>\n<script>");
        o.S(html_script);
        o.S(html_floor_script);
        o.S("</script>\n</body>\n</html>\n");
        if (o.ok && std::fflush(out) != 0) o.ok = false;
        return o.ok ? 0 : -1;
    } catch (const std::bad_alloc &) {
        return -1;
    }
}

namespace {

// A line that heads what follows it: a numbered heading, or a line whose
// every character is set, in the text colour, as a heading, a sub-heading or
// underlined.
bool Heading_Line(const Render_Line_Rec &line, int format)
{
    if (line.heading || format == 5) return true;
    bool any = false;
    for (const Render_Glyph_Rec &g : line.glyphs) {
        if (Blank(g)) continue;
        // A coloured bold line is a verdict ("ok", "nicht ok !!"), no heading.
        if (!(g.style & (RENDER_STYLE_HEAD | RENDER_STYLE_SUBHEAD | RENDER_STYLE_UNDERLINE)) || g.colour >= 0)
            return false;
        any = true;
    }
    return any;
}

// A letter of the reports' texts: Latin, with the accented letters of code
// page 850 (no sign, digit or punctuation).
bool Letter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'\u00C0' && c <= U'\u024F' && c != U'\u00D7' && c != U'\u00F7');
}

// A plain line k of a paragraph that leads into the lines after it as a
// heading does, though it carries no heading's mark: it ends with a colon
// ("Schraube 3:", "Laschen am Träger:"), or it is a name of one to three
// words of letters alone above more lines of its paragraph, which it heads
// as the lines of a part ("Träger", "je Lasche").
bool Lead_In_Line(const Render_Para_Rec &p, size_t k)
{
    const std::vector<Render_Glyph_Rec> &g = p.lines[k].glyphs;
    size_t end = g.size();
    while (end > 0 && Blank(g[end - 1])) end--;
    if (end == 0) return false;
    bool letters = true;
    int words = 0;
    for (size_t c = 0; c < end; c++) {
        if (g[c].code == RENDER_TAB_CHAR) return false;
        if (Blank(g[c])) continue;
        if (!Letter(g[c].code) || g[c].style != 0 || g[c].colour >= 0) letters = false;
        if (c == 0 || Blank(g[c - 1])) words++;
    }
    return g[end - 1].code == U':' || (letters && words <= 3 && k + 1 < p.lines.size());
}

// A line that a page must not end with: a heading or a lead-in.
bool Leading_Line(const Render_Para_Rec &p, size_t k)
{
    return Heading_Line(p.lines[k], p.format) || Lead_In_Line(p, k);
}

} // namespace

bool Render_Heading_Line(const Render_Line_Rec *line, int format)
{
    return line && Heading_Line(*line, format);
}

bool Render_Leading_Line(const Render_Para_Rec *p, size_t k)
{
    return p && k < p->lines.size() && Leading_Line(*p, k);
}

bool Render_Heading_Para(const Render_Block_Rec *b)
{
    if (!b || b->kind != RENDER_BLOCK_PARA || b->para.lines.empty() || b->para.lines.size() > 3) return false;
    for (size_t k = 0; k < b->para.lines.size(); k++)
        if (!Leading_Line(b->para, k)) return false;
    return true;
}

// ---------------------------------------------------------------------------
// PDF: the same content in a simple text layout on A4 pages (cairo).

namespace {

constexpr double PT_PER_CM = 72.0 / 2.54;
constexpr double PDF_PAGE_W = 21.0 * PT_PER_CM;
constexpr double PDF_PAGE_H = 29.7 * PT_PER_CM;
constexpr double PDF_LEFT = 1.5 * PT_PER_CM;
// The text area lies between the page head (project, position, title, date)
// and the page foot (page number) that every page carries.
constexpr double PDF_TOP = 2.6 * PT_PER_CM;
constexpr double PDF_BOTTOM = PDF_PAGE_H - 2.1 * PT_PER_CM;
constexpr double PDF_HEAD_RULE = 2.05 * PT_PER_CM;
constexpr double PDF_FOOT_RULE = PDF_PAGE_H - 1.6 * PT_PER_CM;
constexpr double PDF_FRAME_POINTS = 8.0;
constexpr const char *PDF_FONT = "DejaVu Sans";

double Format_Size(int format) { return Render_Format_Points(format); }

// Tab stops of a line in pt from its left edge, and the columns of its
// paragraph: the k-th tab of a line goes no less far than columns[k], the
// farthest stop that the k-th tab of any line of the paragraph reaches.
struct Pdf_Tabs {
    std::vector<double> stops;
    double step = 1.25 * PT_PER_CM;
    std::vector<double> columns;
};

struct Pdf_Writer {
    cairo_t *cr = nullptr;
    double y = PDF_TOP;
    bool used = false;
    std::vector<double> overlay_y;
    // Where a raised overlay ended: the next text starts no higher. The layout
    // gives the same place (Place_After_Graphics) for lines as written; this
    // holds also where a line of the overlay wraps.
    double floor_y = -1;
    int page = 0;
    std::vector<Render_Place_Rec> *places = nullptr; // where each block went, when asked
    const Render_Doc_Rec *doc = nullptr;
    int page_count = 0; // of the whole document, 0 while it is not known

    // A text of the page head or foot, cut with "..." to the width it may take.
    void Frame_Text(std::string text, bool bold, double x, double baseline, double room, bool right)
    {
        Font(bold ? RENDER_STYLE_BOLD : 0, PDF_FRAME_POINTS);
        if (Width(text) > room) {
            while (!text.empty() && Width(text + "...") > room) {
                text.pop_back();
                while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
                    text.pop_back();
            }
            text += "...";
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, right ? x - Width(text) : x, baseline);
        cairo_show_text(cr, text.c_str());
    }

    // The head and foot of the page now begun.
    void Frame()
    {
        if (!doc) return;
        const double l = PDF_LEFT, r = PDF_PAGE_W - PDF_LEFT, w = r - l;
        const double line = PDF_FRAME_POINTS * 1.3;
        double base = PDF_HEAD_RULE - 3 - 2 * line;
        Frame_Text(doc->project, true, l, base, w * 0.62, false);
        Frame_Text(doc->product, false, r, base, w * 0.36, true);
        Frame_Text(doc->title, false, l, base + line, w * 0.62, false);
        Frame_Text(doc->date, false, r, base + line, w * 0.36, true);
        Frame_Text(doc->report, true, l, base + 2 * line, w, false);
        Rule(l, PDF_HEAD_RULE, r, PDF_HEAD_RULE, 0.5);
        Rule(l, PDF_FOOT_RULE, r, PDF_FOOT_RULE, 0.5);
        double foot = PDF_FOOT_RULE + 3 + PDF_FRAME_POINTS;
        std::string where = doc->project;
        if (!doc->title.empty()) where += (where.empty() ? "" : ", ") + doc->title;
        Frame_Text(where, false, l, foot, w * 0.7, false);
        std::string number = "Seite " + std::to_string(page + 1);
        if (page_count > 0) number += " von " + std::to_string(page_count);
        Frame_Text(number, false, r, foot, w * 0.28, true);
    }

    void New_Page()
    {
        // A block that had drawn nothing yet begins on the new page.
        if (y == block_top) page_of_top = page + 1;
        cairo_show_page(cr);
        page++;
        Frame();
        y = PDF_TOP;
        used = false;
        overlay_y.clear();
        floor_y = -1;
    }
    // Starts a new page when height does not fit on the rest of this one.
    void Need(double height)
    {
        if (used && y + height > PDF_BOTTOM) New_Page();
        used = true;
    }
    void Font(unsigned style, double size)
    {
        bool bold = style & (RENDER_STYLE_HEAD | RENDER_STYLE_BOLD | RENDER_STYLE_EMPHASIS);
        cairo_select_font_face(
            cr, PDF_FONT, style & RENDER_STYLE_EMPHASIS ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
            bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        double s = size;
        if (style & (RENDER_STYLE_SUB | RENDER_STYLE_SUP))
            s *= 0.72;
        else if (style & RENDER_STYLE_SECONDARY)
            s *= 0.85;
        cairo_set_font_size(cr, s);
    }
    void Colour(int colour, unsigned style)
    {
        int c = colour >= 0 ? colour : (style & RENDER_STYLE_SECONDARY) ? 0x6E6E6E : 0;
        cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
    }
    double Width(const std::string &utf8)
    {
        cairo_text_extents_t e;
        cairo_text_extents(cr, utf8.c_str(), &e);
        return e.x_advance;
    }
    void Rule(double x1, double y1, double x2, double y2, double width = 0.6)
    {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, width);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_stroke(cr);
    }

    // Width of a run of glyphs of one style (no tabs).
    double Run_Width(const std::vector<Render_Glyph_Rec> &g, size_t a, size_t b, unsigned extra, double size)
    {
        double w = 0;
        for (size_t k = a; k < b;) {
            size_t e = k;
            std::string text;
            while (e < b && g[e].style == g[k].style) Utf8_Append(text, g[e++].code);
            Font(g[k].style | extra, size);
            w += Width(text);
            k = e;
        }
        return w;
    }

    // Draws glyphs [a, b) (no tabs) from x on the baseline; returns the new x.
    double Draw_Run(const std::vector<Render_Glyph_Rec> &g, size_t a, size_t b, unsigned extra, double size,
                    double x, double baseline)
    {
        for (size_t k = a; k < b;) {
            size_t e = k;
            std::string text;
            while (e < b && g[e].style == g[k].style && g[e].colour == g[k].colour)
                Utf8_Append(text, g[e++].code);
            unsigned style = g[k].style | extra;
            Font(style, size);
            Colour(g[k].colour, style);
            double dy = style & RENDER_STYLE_SUB ? 0.22 * size : style & RENDER_STYLE_SUP ? -0.38 * size : 0;
            cairo_move_to(cr, x, baseline + dy);
            cairo_show_text(cr, text.c_str());
            double w = Width(text);
            if (style & (RENDER_STYLE_UNDERLINE | RENDER_STYLE_SUBHEAD)) {
                cairo_set_line_width(cr, 0.5);
                cairo_move_to(cr, x, baseline + dy + 1.5);
                cairo_line_to(cr, x + w, baseline + dy + 1.5);
                cairo_stroke(cr);
            }
            x += w;
            k = e;
        }
        return x;
    }

    // Where the tab with index column of a line, at x (from the line's left
    // edge), takes the text.
    // A text past the last stop goes half an em on (below 0: no stop), to its
    // block's column where the block has one, so that the column stays aligned.
    static double Tab_Stop(const Pdf_Tabs &tabs, double at, double size, size_t column)
    {
        double to = -1 - size * 0.5; // no stop: half an em on
        for (double s : tabs.stops)
            if (s > at + 0.5) {
                to = s;
                break;
            }
        if (tabs.stops.empty() && tabs.step > 0) to = (std::floor((at + 0.5) / tabs.step) + 1) * tabs.step;
        if (column < tabs.columns.size() && tabs.columns[column] >= 0)
            to = std::max(to < 0 ? at + size * 0.5 : to, tabs.columns[column]);
        return to;
    }

    // The number of tabs of a line.
    static size_t Tab_Count(const Render_Line_Rec &l)
    {
        size_t n = 0;
        for (const Render_Glyph_Rec &g : l.glyphs) n += g.code == RENDER_TAB_CHAR;
        return n;
    }

    // Walks line l at the given size: where its tab with index column takes
    // the text (pt from the line's left edge, below 0 where the line has no
    // such tab), or for column SIZE_MAX where the line ends.
    double Tab_Walk(const Render_Line_Rec &l, unsigned extra, double size, double indent,
                    const Pdf_Tabs &tabs, size_t column)
    {
        double x = indent;
        size_t tab = 0, from = 0;
        for (size_t k = 0; k < l.glyphs.size(); k++) {
            if (l.glyphs[k].code != RENDER_TAB_CHAR) continue;
            x += Run_Width(l.glyphs, from, k, extra, size);
            double to = Tab_Stop(tabs, x, size, tab);
            x = to < 0 ? x + size * 0.5 : to;
            if (tab == column) return x;
            from = k + 1;
            tab++;
        }
        return column == SIZE_MAX ? x + Run_Width(l.glyphs, from, l.glyphs.size(), extra, size) : -1;
    }

    // The columns of the rows [first, last) of a paragraph at the given size,
    // into tabs; false when a row does not fit the width with them.
    bool Block_Columns(const Render_Para_Rec &p, size_t first, size_t last, double size, double indent,
                       double width, Pdf_Tabs &tabs)
    {
        const size_t n = Tab_Count(p.lines[first]);
        auto extra = [&](const Render_Line_Rec &l) {
            return l.heading || p.format == 5 ? unsigned{RENDER_STYLE_HEAD} : 0u;
        };
        tabs.columns.clear();
        for (size_t column = 0; column < n; column++) {
            double farthest = -1;
            for (size_t k = first; k < last; k++)
                farthest =
                    std::max(farthest, Tab_Walk(p.lines[k], extra(p.lines[k]), size, indent, tabs, column));
            tabs.columns.push_back(farthest);
        }
        for (size_t k = first; k < last; k++)
            if (Tab_Walk(p.lines[k], extra(p.lines[k]), size, indent, tabs, SIZE_MAX) > width) return false;
        return true;
    }

    // The tab columns (Pdf_Tabs) and the font size of each line of a
    // paragraph. Consecutive lines with the same number of tabs form the rows
    // of one block: a text too wide for its column in one row (one that runs
    // past the stop) moves that column on to the next stop in every row, so
    // that each column of the block stands aligned. The block takes the
    // largest of the sizes a line tries (Line) at which every row fits the
    // width so; where none fits, its rows keep their own stops.
    struct Para_Rows {
        std::vector<std::vector<double>> columns;
        std::vector<double> sizes;
    };
    Para_Rows Tab_Columns(const Render_Para_Rec &p, double size, double indent, double width,
                          const Pdf_Tabs &tabs)
    {
        Para_Rows rows{std::vector<std::vector<double>>(p.lines.size()),
                       std::vector<double>(p.lines.size(), size)};
        for (size_t first = 0, last; first < p.lines.size(); first = last) {
            const size_t n = Tab_Count(p.lines[first]);
            for (last = first + 1; last < p.lines.size() && Tab_Count(p.lines[last]) == n;) last++;
            if (n == 0 || last - first < 2) continue;
            Pdf_Tabs block = tabs;
            for (double f = 1.0; f > 0.84; f -= 0.03) {
                if (!Block_Columns(p, first, last, size * f, indent, width, block)) continue;
                for (size_t k = first; k < last; k++) {
                    rows.columns[k] = block.columns;
                    rows.sizes[k] = size * f;
                }
                break;
            }
        }
        return rows;
    }

    static bool Break_Sign(char32_t c)
    {
        return c == U'\u21D2' || c == U'<' || c == U'>' || c == U'\u2264' || c == U'\u2265' ||
               c == U'\u2248' || c == U'=' || c == U'+' || c == U'-' || c == U'\u2212' || c == U'\u00B7';
    }

    // How well a wrapped line breaks before the word that starts at k: 3
    // between two formulas (after ",  ", after a gap of two blanks, before
    // an arrow), 2 before a relation sign, 1 before "=" or an operator, 0
    // elsewhere (inside a formula).
    static int Break_Rank(const std::vector<Render_Glyph_Rec> &g, size_t k)
    {
        if (k < 2 || k >= g.size()) return 0;
        size_t e = k;
        while (e < g.size() && !Blank(g[e])) e++;
        char32_t c = e - k == 1 ? g[k].code : 0;
        // Never right behind a sign: the sign goes with what follows it.
        size_t p = k;
        while (p > 0 && Blank(g[p - 1])) p--;
        if (p >= 1 && (p == 1 || Blank(g[p - 2])) && Break_Sign(g[p - 1].code)) return 0;
        if (c == U'\u21D2' || (Blank(g[k - 1]) && Blank(g[k - 2]))) return 3;
        if (c == U'<' || c == U'>' || c == U'\u2264' || c == U'\u2265' || c == U'\u2248') return 2;
        if (c == U'=' || c == U'+' || c == U'-' || c == U'\u2212' || c == U'\u00B7') return 1;
        return 0;
    }

    // One text line. A line a little too long for its room is set in a
    // smaller size; a longer one wraps at blanks, where it can between two
    // formulas or before a sign (Break_Rank) in the second half of the line.
    void Line(const Render_Line_Rec &line, double size, double left, double indent, double right,
              const Pdf_Tabs &tabs, bool flush_right = false)
    {
        const std::vector<Render_Glyph_Rec> &g = line.glyphs;
        unsigned extra = line.heading ? RENDER_STYLE_HEAD : 0;
        double start = left + indent;
        // The words of the line with the blanks behind them; a tab is a word of its own.
        struct Word {
            size_t a, b, blanks;
            double w;
            bool tab;
        };
        std::vector<Word> words;
        for (size_t k = 0; k < g.size();) {
            if (g[k].code == RENDER_TAB_CHAR) {
                words.push_back({k, k + 1, k + 1, 0, true});
                k++;
                continue;
            }
            size_t e = k;
            while (e < g.size() && g[e].code != RENDER_TAB_CHAR && !Blank(g[e])) e++;
            size_t blanks = e;
            while (blanks < g.size() && g[blanks].code != RENDER_TAB_CHAR && Blank(g[blanks])) blanks++;
            words.push_back({k, e, blanks, 0, false});
            k = blanks;
        }
        auto natural_end = [&](double at_size) {
            double x = start;
            size_t column = 0;
            for (const Word &w : words) {
                if (w.tab) {
                    double to = Tab_Stop(tabs, x - left, at_size, column++);
                    x = to < 0 ? x + at_size * 0.5 : left + to;
                } else {
                    x += Run_Width(g, w.a, &w == &words.back() ? w.b : w.blanks, extra, at_size);
                }
            }
            return x;
        };
        if (!flush_right && !words.empty()) {
            // Tab stops stay where they are: the smaller sizes are tried in steps.
            if (natural_end(size) > right)
                for (double f = 0.97; f > 0.84; f -= 0.03)
                    if (natural_end(size * f) <= right) {
                        size *= f;
                        break;
                    }
        }
        double height = size * 1.32;
        if (flush_right) {
            size_t end = g.size();
            while (end > 0 && Blank(g[end - 1])) end--;
            start = std::max(start, right - Run_Width(g, 0, end, extra, size));
        }
        // The printed lines: the first word of each and where every word goes.
        std::vector<double> at(words.size());
        std::vector<int> row(words.size());
        {
            double x = start;
            int r = 0;
            size_t first = 0, column = 0;
            for (size_t k = 0; k < words.size(); k++) {
                const Word &w = words[k];
                if (w.tab) {
                    double to = Tab_Stop(tabs, x - left, size, column++);
                    at[k] = x;
                    row[k] = r;
                    x = to < 0 ? x + size * 0.5 : left + to;
                    continue;
                }
                double width = Run_Width(g, w.a, w.b, extra, size);
                if (x + width > right && x > start + 0.5) {
                    // Back to the best break between formulas or at a sign
                    // in the second half of the line, when there is one.
                    size_t back = k;
                    int best = Break_Rank(g, words[k].a);
                    for (size_t j = k; j > first + 1; j--) {
                        if (words[j - 1].tab || at[j - 1] - start < (right - start) / 2) break;
                        int rank = Break_Rank(g, words[j - 1].a);
                        if (rank > best) {
                            best = rank;
                            back = j - 1;
                        }
                    }
                    k = back;
                    r++;
                    first = k;
                    x = start;
                }
                at[k] = x;
                row[k] = r;
                x += Run_Width(g, words[k].a, words[k].blanks, extra, size);
            }
        }
        int drawn = -1;
        // Begins the next printed line with its shading and rules.
        auto begin_line = [&]() {
            if (drawn >= 0) y += height;
            Need(height);
            if (line.shade >= 0) {
                cairo_set_source_rgb(cr, 0.89, 0.89, 0.89);
                cairo_rectangle(cr, left, y, right - left, height);
                cairo_fill(cr);
            }
            if (drawn < 0 && (line.rules & RENDER_RULE_TOP)) Rule(left, y, right, y);
            if (line.rules & RENDER_RULE_MIDDLE) Rule(left, y + height / 2, right, y + height / 2);
            drawn++;
        };
        for (size_t k = 0; k < words.size(); k++) {
            while (drawn < row[k]) begin_line();
            if (!words[k].tab) Draw_Run(g, words[k].a, words[k].blanks, extra, size, at[k], y + size * 1.0);
        }
        if (drawn < 0) begin_line();
        if (line.rules & RENDER_RULE_BOTTOM) Rule(left, y + height, right, y + height);
        y += height;
    }

    // What lies over the text at the right of the page (the product header) is set flush right.
    bool Flush_Right(const Render_Block_Rec &b) const
    {
        return !overlay_y.empty() && b.margin_left_cm >= RENDER_PAGE_TEXT_WIDTH_CM / 2;
    }

    // What stays on the page of line k of a paragraph when that line heads
    // what follows (Leading_Line: a heading or a lead-in): the two lines of
    // text after it, where a heading or lead-in does not count, so that a
    // chain of them stays with its first two lines of text; and the
    // beginning of the next block too when the paragraph ends before a line
    // of text.
    struct Kept {
        size_t lines;
        bool and_next;
    };
    static Kept Kept_After(const Render_Para_Rec &p, size_t k)
    {
        size_t after = 0, text = 0;
        for (size_t m = k + 1; m < p.lines.size() && text < 2; m++, after++)
            if (!Leading_Line(p, m)) text++;
        return {after, text == 0};
    }

    // Whether a paragraph holds only lines that head what follows (headings
    // and lead-ins): it keeps with the beginning of the next block as a
    // whole.
    static bool Leads_Into_Next(const Render_Block_Rec &b)
    {
        return b.kind == RENDER_BLOCK_PARA && !b.para.lines.empty() && Leading_Line(b.para, 0) &&
               Kept_After(b.para, 0).and_next;
    }

    // The height of a block as written (its lines not wrapped) and of its
    // beginning that a heading before it is kept with: two lines of a
    // paragraph (more when it begins with a heading), the captions, head and first row of a table, a whole
    // graphic.
    static double Block_Height(const Render_Block_Rec &b, bool lead)
    {
        double space = std::max(0.0, Render_Block_Space(&b)) * PT_PER_CM;
        if (b.kind == RENDER_BLOCK_PARA) {
            const Render_Para_Rec &p = b.para;
            size_t n = p.lines.size();
            // A paragraph that begins with a heading begins a page with the
            // lines that heading keeps (Para), else it would leave the
            // heading before it alone.
            if (lead)
                n = std::max(std::min<size_t>(2, n),
                             n > 0 && Leading_Line(p, 0) ? 1 + Kept_After(p, 0).lines : 0);
            return space + static_cast<double>(n) * Format_Size(p.format) * 1.32;
        }
        if (b.kind == RENDER_BLOCK_TABLE) {
            double h = Render_Table_Height_Cm(&b) * PT_PER_CM;
            if (!lead || h < 0) return space + std::max(0.0, h);
            double caption = Line_Cm(RENDER_TABLE_POINTS) * PT_PER_CM;
            double rows = static_cast<double>(std::min<size_t>(b.table.rows.size(), b.table.head_rows + 1));
            return space + std::min(h, static_cast<double>(b.table.captions.size()) * caption +
                                           rows * Render_Table_Row_Points(RENDER_TABLE_POINTS));
        }
        double w, h;
        Render_Graphic_Shown_Size(&b, &w, &h);
        return space + (h + RENDER_GRAPHIC_ROOM_ABOVE_CM + RENDER_GRAPHIC_ROOM_BELOW_CM) * PT_PER_CM;
    }

    // What the block being drawn keeps with it (pt): the beginning of the
    // next block of the flow after a heading; what the rest of the document
    // up to its next page start takes, which caps a reserved height.
    double next_lead = 0;
    double rest = 0;
    int page_of_top = 0;   // the page the block being drawn began on
    double block_top = -1; // where it stood when it began

    // Starts a new page unless the heading line and what follows it fit.
    void Keep_Heading(double height, double following)
    {
        double want = std::min(height + following, PDF_BOTTOM - PDF_TOP);
        if (used && y + want > PDF_BOTTOM) New_Page();
    }

    // The lines whose tab columns a paragraph shares (Tab_Runs): the
    // paragraph drawn next is lines [run_offset, ...) of run.
    const Render_Para_Rec *run = nullptr;
    size_t run_offset = 0;

    // Whether two paragraphs set their tabs alike: the same format, indent,
    // margins and tab stops.
    static bool Same_Tab_Settings(const Render_Block_Rec &a, const Render_Block_Rec &b)
    {
        const Render_Para_Rec &p = a.para, &q = b.para;
        return p.format == q.format && p.indent_cm == q.indent_cm && a.margin_left_cm == b.margin_left_cm &&
               a.margin_right_cm == b.margin_right_cm && p.tab_count == q.tab_count &&
               p.tabs_cm == q.tabs_cm && p.tab_step_cm == q.tab_step_cm;
    }

    // Paragraphs that follow each other with nothing between them and set
    // their tabs alike, where the last line of one and the first of the next
    // have the same tabs, are one run: their rows form the blocks of aligned
    // columns as the rows of one paragraph do ("horizontal:" and "vertikal:"
    // lines a report writes as paragraphs of their own). Per block: the run
    // it belongs to (lines of all its paragraphs) and where its lines begin;
    // an index past the runs for a block in none.
    struct Tab_Runs {
        std::vector<Render_Para_Rec> runs;
        std::vector<size_t> run_of, offset;
    };
    static Tab_Runs Find_Tab_Runs(const std::vector<Render_Block_Rec> &blocks)
    {
        Tab_Runs t{{}, std::vector<size_t>(blocks.size(), SIZE_MAX), std::vector<size_t>(blocks.size(), 0)};
        for (size_t i = 0; i < blocks.size(); i++) {
            const Render_Block_Rec &b = blocks[i];
            if (b.kind != RENDER_BLOCK_PARA || b.para.lines.empty()) continue;
            const Render_Block_Rec *before = i > 0 ? &blocks[i - 1] : nullptr;
            const bool joins = before && t.run_of[i - 1] != SIZE_MAX && Same_Tab_Settings(*before, b) &&
                               Tab_Count(before->para.lines.back()) > 0 &&
                               Tab_Count(before->para.lines.back()) == Tab_Count(b.para.lines.front());
            if (!joins) {
                t.runs.push_back(b.para);
                t.run_of[i] = t.runs.size() - 1;
                continue;
            }
            Render_Para_Rec &run = t.runs[t.run_of[i - 1]];
            t.run_of[i] = t.run_of[i - 1];
            t.offset[i] = run.lines.size();
            run.lines.insert(run.lines.end(), b.para.lines.begin(), b.para.lines.end());
        }
        return t;
    }

    void Para(const Render_Block_Rec &b)
    {
        const Render_Para_Rec &p = b.para;
        // The rows of the run this paragraph belongs to, itself alone without one.
        const Render_Para_Rec &rows_of = run ? *run : p;
        const size_t first_row = run ? run_offset : 0;
        double size = Format_Size(p.format);
        double left = PDF_LEFT + b.margin_left_cm * PT_PER_CM;
        double right = PDF_LEFT + (RENDER_PAGE_TEXT_WIDTH_CM - b.margin_right_cm) * PT_PER_CM;
        Pdf_Tabs tabs;
        if (p.tab_count > 0)
            for (double t : p.tabs_cm) tabs.stops.push_back(t * PT_PER_CM);
        else if (p.tab_count < 0 && p.tab_step_cm > 0)
            tabs.step = p.tab_step_cm * PT_PER_CM;
        if (p.format == 5) size = Format_Size(5);
        const Para_Rows rows = Tab_Columns(rows_of, size, p.indent_cm * PT_PER_CM, right - left, tabs);
        for (size_t k = 0; k < p.lines.size(); k++) {
            tabs.columns = rows.columns[first_row + k];
            Render_Line_Rec l = p.lines[k];
            if (p.format == 5) l.heading = 1;
            if (overlay_y.empty() && Leading_Line(p, k)) {
                // A heading or lead-in stays with the lines after it and,
                // where the paragraph ends before a line of text, with the
                // beginning of the next block (Kept_After).
                const Kept kept = Kept_After(p, k);
                Keep_Heading(size * 1.32,
                             static_cast<double>(kept.lines) * size * 1.32 + (kept.and_next ? next_lead : 0));
            }
            Line(l, rows.sizes[first_row + k], left, p.indent_cm * PT_PER_CM, right, tabs,
                 Flush_Right(b) && !Has_Tab(l));
        }
    }

    void Table(const Render_Block_Rec &b)
    {
        Render_Table_Layout_Rec lay;
        if (Render_Layout_Table(&b.table, &lay) != 0) return;
        double left = PDF_LEFT + b.margin_left_cm * PT_PER_CM;
        double right = PDF_LEFT + (RENDER_PAGE_TEXT_WIDTH_CM - b.margin_right_cm) * PT_PER_CM;
        Pdf_Tabs tabs;
        // The captions and the head rows stay with the first row.
        if (overlay_y.empty()) Keep_Heading(Block_Height(b, true), 0);
        for (const Render_Line_Rec &c : b.table.captions) {
            Render_Line_Rec l = c;
            l.heading = 1;
            Line(l, RENDER_TABLE_POINTS, left, 0, right, tabs);
        }
        if (!lay.ruled) {
            for (const Render_Line_Rec &row : b.table.rows)
                Line(row, RENDER_PLAIN_TABLE_POINTS, left, 0, right, tabs, Flush_Right(b) && !Has_Tab(row));
            return;
        }
        double size = RENDER_TABLE_POINTS;
        Font(0, size);
        double char_w = Width("0");
        // Room between a cell's text and its rules; a double rule takes
        // 1 pt of it on either side.
        double pad = 4.0;
        std::vector<double> widths;
        double total = 0;
        for (double w : lay.widths) {
            widths.push_back(w * char_w + 2 * pad);
            total += widths.back();
        }
        if (total > right - left && total > 0) {
            double f = (right - left) / total;
            for (double &w : widths) w *= f;
            size = std::max(5.0, size * f);
            total = right - left;
        }
        std::vector<double> edges{left};
        for (double w : widths) edges.push_back(edges.back() + w);
        double height = Render_Table_Row_Points(size);
        bool top_drawn = false;
        for (size_t r = 0; r < lay.rows.size(); r++) {
            bool head = static_cast<int>(r) < lay.head_rows;
            if (used && y + height > PDF_BOTTOM) {
                New_Page();
                top_drawn = false;
            }
            used = true;
            double top = y, bottom = y + height;
            if (head) {
                cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
                cairo_rectangle(cr, left, top, total, height);
                cairo_fill(cr);
            } else if (lay.row_shade[r] >= 0) {
                cairo_set_source_rgb(cr, 0.89, 0.89, 0.89);
                cairo_rectangle(cr, left, top, total, height);
                cairo_fill(cr);
            }
            if (!top_drawn || (lay.row_rules[r] & RENDER_RULE_TOP)) Rule(left, top, left + total, top);
            top_drawn = true;
            Rule(left, top, left, bottom);
            Rule(left + total, top, left + total, bottom);
            size_t column = 0;
            for (const Render_Cell_Rec &cell : lay.rows[r]) {
                size_t last = std::min(widths.size() - 1, column + static_cast<size_t>(cell.span) - 1);
                double x1 = edges[column], x2 = edges[last + 1];
                double w = Run_Width(cell.glyphs, 0, cell.glyphs.size(), 0, size);
                double x = cell.align == 2 ? x2 - pad - w : cell.align == 1 ? (x1 + x2 - w) / 2 : x1 + pad;
                std::vector<Render_Glyph_Rec> plain = cell.glyphs;
                for (Render_Glyph_Rec &gl : plain)
                    if (gl.code == RENDER_TAB_CHAR) gl.code = U' ';
                Draw_Run(plain, 0, plain.size(), 0, size, x, top + size * 1.05 + 1);
                if (last + 1 < widths.size()) {
                    if (lay.double_rule[last]) {
                        Rule(x2 - 1.0, top, x2 - 1.0, bottom);
                        Rule(x2 + 1.0, top, x2 + 1.0, bottom);
                    } else {
                        Rule(x2, top, x2, bottom);
                    }
                }
                column = last + 1;
            }
            bool last_row = r + 1 == lay.rows.size();
            bool next_breaks = !last_row && bottom + height > PDF_BOTTOM;
            if ((head && static_cast<int>(r) + 1 == lay.head_rows) ||
                (lay.row_rules[r] & RENDER_RULE_BOTTOM) || last_row || next_breaks)
                Rule(left, bottom, left + total, bottom);
            y = bottom;
        }
        y += RENDER_TABLE_ROOM_BELOW_CM * PT_PER_CM;
    }

    void Graphic(const Render_Block_Rec &b)
    {
        Render_Drawing_Rec drawing;
        if (Render_Graphic_Drawing(&b.graphic, &drawing) != 0) throw std::bad_alloc();
        double sw, sh;
        Render_Graphic_Shown_Size(&b, &sw, &sh);
        double left = PDF_LEFT + b.margin_left_cm * PT_PER_CM;
        Need((sh + RENDER_GRAPHIC_ROOM_ABOVE_CM + RENDER_GRAPHIC_ROOM_BELOW_CM) * PT_PER_CM);
        y += RENDER_GRAPHIC_ROOM_ABOVE_CM * PT_PER_CM;
        Render_Drawing_Cairo(cr, drawing, left, y, PT_PER_CM * sw / drawing.width_cm);
        y += (sh + RENDER_GRAPHIC_ROOM_BELOW_CM) * PT_PER_CM;
    }

    void Space(const Render_Block_Rec &b)
    {
        // A reserved height asks for no more than what follows up to the
        // next page start: a heading near the end does not leave its page
        // for a last one that holds only it and a line or two.
        if (b.reserve_cm > 0) Need(std::min(b.reserve_cm * PT_PER_CM, rest));
        y = std::max(PDF_TOP, y + Render_Block_Space(&b) * PT_PER_CM);
        if (overlay_y.empty() && floor_y >= 0) {
            y = std::max(y, floor_y);
            floor_y = -1;
        }
    }

    // Places and draws a paragraph, table or graphic.
    void Visible_Block(const Render_Block_Rec &b)
    {
        Space(b);
        int first_page = page;
        double top = y;
        page_of_top = page;
        block_top = y;
        if (b.kind == RENDER_BLOCK_PARA)
            Para(b);
        else if (b.kind == RENDER_BLOCK_TABLE)
            Table(b);
        else
            Graphic(b);
        if (places)
            places->push_back(
                {page, (page == first_page ? top : PDF_TOP) / PT_PER_CM, y / PT_PER_CM, page_of_top});
    }

    void Document(const Render_Doc_Rec &doc)
    {
        // Per block: the beginning of the next block of the flow on its page
        // (for a heading) and the height of the flow after it up to the next
        // page start (for a reservation); what lies in overlays is not counted.
        const size_t n = doc.blocks.size();
        std::vector<double> leads(n, 0), rests(n, 0);
        {
            std::vector<int> depth(n, 0);
            int d = 0;
            for (size_t i = 0; i < n; i++) {
                if (doc.blocks[i].kind == RENDER_BLOCK_OVERLAY_END && d > 0) d--;
                depth[i] = d;
                if (doc.blocks[i].kind == RENDER_BLOCK_OVERLAY_BEGIN) d++;
                if (doc.blocks[i].kind == RENDER_BLOCK_PAGE) d = 0;
            }
            double lead = 0, sum = 0;
            for (size_t i = n; i-- > 0;) {
                const Render_Block_Rec &b = doc.blocks[i];
                if (b.kind == RENDER_BLOCK_PAGE) {
                    lead = sum = 0;
                    continue;
                }
                // A reservation stands before its block's space and height.
                if (Visible(b) && depth[i] == 0) {
                    rests[i] = sum + Block_Height(b, false);
                    leads[i] = lead;
                    // A paragraph of headings or lead-ins alone keeps with
                    // what follows it too, so that a heading before it does
                    // not stay alone at a page's foot when the chain moves on.
                    lead = Leads_Into_Next(b) ? Block_Height(b, false) + lead : Block_Height(b, true);
                    // The block moves to the next page when its reserved
                    // height does not fit (Space): a heading before it keeps
                    // that height free too, or it would stay behind alone.
                    if (b.reserve_cm > 0) lead = std::max(lead, std::min(b.reserve_cm * PT_PER_CM, rests[i]));
                    sum = rests[i];
                } else {
                    rests[i] = sum;
                    leads[i] = lead;
                }
            }
        }
        const Tab_Runs tab_runs = Find_Tab_Runs(doc.blocks);
        for (size_t i = 0; i < n; i++) {
            const Render_Block_Rec &b = doc.blocks[i];
            next_lead = leads[i];
            rest = rests[i];
            run = tab_runs.run_of[i] < tab_runs.runs.size() ? &tab_runs.runs[tab_runs.run_of[i]] : nullptr;
            run_offset = tab_runs.offset[i];
            if (places && !Visible(b)) places->push_back({-1, 0, 0, -1});
            switch (b.kind) {
            case RENDER_BLOCK_PARA:
            case RENDER_BLOCK_TABLE:
            case RENDER_BLOCK_GRAPHIC:
                Visible_Block(b);
                break;
            case RENDER_BLOCK_OVERLAY_BEGIN:
                overlay_y.push_back(y);
                break;
            case RENDER_BLOCK_OVERLAY_END:
                if (!overlay_y.empty()) {
                    // The end marker carries the rise of its begin: see Place_After_Graphics.
                    if (b.rise_cm > 0 && overlay_y.size() == 1) floor_y = std::max(floor_y, y);
                    y = overlay_y.back();
                    overlay_y.pop_back();
                }
                break;
            case RENDER_BLOCK_PAGE:
                if (used) New_Page();
                break;
            default:
                break;
            }
        }
    }
};

struct Pdf_Sink {
    FILE *out;
    bool ok;
};

cairo_status_t Pdf_Write(void *closure, const unsigned char *data, unsigned int length)
{
    Pdf_Sink *sink = static_cast<Pdf_Sink *>(closure);
    if (!sink->out) return CAIRO_STATUS_SUCCESS; // laid out only
    if (!sink->ok || std::fwrite(data, 1, length, sink->out) != length) {
        sink->ok = false;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// Lays the document out on PDF pages and writes them to out, or to nowhere
// for a null out; places, when given, takes where each block went.
[[nodiscard]] int Pdf_Run(FILE *out, const Render_Doc_Rec *doc, std::vector<Render_Place_Rec> *places,
                          int page_count, int *pages)
{
    Pdf_Sink sink{out, true};
    cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(Pdf_Write, &sink, PDF_PAGE_W, PDF_PAGE_H);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return -1;
    }
    if (!doc->title.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, doc->title.c_str());
    cairo_t *cr = cairo_create(surface);
    bool ok = true;
    try {
        Pdf_Writer w;
        w.cr = cr;
        w.places = places;
        w.doc = doc;
        w.page_count = page_count;
        w.Frame();
        w.Document(*doc);
        cairo_show_page(cr);
        if (pages) *pages = w.page + 1;
    } catch (const std::bad_alloc &) {
        ok = false;
    }
    ok = ok && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    ok = ok && sink.ok && (!out || std::fflush(out) == 0);
    return ok ? 0 : -1;
}

} // namespace

int Render_Write_Pdf(FILE *out, const Render_Doc_Rec *doc)
{
    if (!out || !doc) return -1;
    // The page foot counts the pages: the document is laid out once to count
    // them, then written.
    int pages = 0;
    if (Pdf_Run(nullptr, doc, nullptr, 0, &pages) != 0) return -1;
    return Pdf_Run(out, doc, nullptr, pages, nullptr);
}

int Render_Place_Pdf(const Render_Doc_Rec *doc, std::vector<Render_Place_Rec> *places)
{
    if (!doc || !places) return -1;
    try {
        places->clear();
        places->reserve(doc->blocks.size());
    } catch (const std::bad_alloc &) {
        return -1;
    }
    int r = Pdf_Run(nullptr, doc, places, 0, nullptr);
    if (r != 0) places->clear();
    return r;
}
