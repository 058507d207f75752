#include "core/studytools/text_pdf.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <vector>

using namespace orvanel;
namespace fs = std::filesystem;

namespace {

const PdfDateTime kNow{2024, 3, 5, 7, 8, 9};

std::string lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

std::string convert(std::string_view text, PdfOptions options = {}) { return ConvertToPDF(text, options, kNow); }

// The strings shown by "T* (…\r\n) Tj" lines, in order, with the page they stand on.
struct Shown {
    int page;
    std::string text;
};
std::vector<Shown> shownLines(const std::string& pdf) {
    std::vector<Shown> found;
    int page = 0;
    for (std::size_t at = 0; at < pdf.size();) {
        const std::size_t bt = pdf.find("stream\r\nBT\r", at);
        const std::size_t t = pdf.find("T* (", at);
        if (t == std::string::npos) break;
        if (bt != std::string::npos && bt < t) {
            ++page;
            at = bt + 1;
            continue;
        }
        const std::size_t end = pdf.find("\r\n) Tj\r", t);
        found.push_back({page, pdf.substr(t + 4, end - t - 4)});
        at = end + 1;
    }
    return found;
}

std::vector<std::string> texts(const std::string& pdf) {
    std::vector<std::string> out;
    for (const Shown& s : shownLines(pdf)) out.push_back(s.text);
    return out;
}

std::string value(const std::string& pdf, const std::string& key) {
    const std::size_t at = pdf.find(key);
    if (at == std::string::npos) return {};
    const std::size_t end = pdf.find('\r', at);
    return pdf.substr(at + key.size(), end - at - key.size());
}

}  // namespace

TEST(TextPdf, MetricsOfTheLetterPage) {
    const struct {
        int size;
        const char* leading;
        int lines, courier, times, arial;
    } rows[] = {
        {8, "9.6", 75, 115, 168, 153},  {10, "12", 60, 92, 135, 122}, {12, "14.4", 50, 76, 112, 102},
        {14, "16.8", 43, 66, 96, 87},   {16, "19.2", 38, 57, 84, 76}, {18, "21.6", 33, 51, 75, 68},
        {20, "24", 30, 46, 67, 61},
    };
    for (const auto& r : rows) {
        PdfOptions o;
        o.fontSize = r.size;
        int perFont[3] = {r.courier, r.times, r.arial};
        const char* fonts[3] = {"Courier", "Times-Roman", "Arial"};
        for (int f = 0; f < 3; ++f) {
            o.fontName = fonts[f];
            const PdfMetrics m = pdfMetrics(o);
            EXPECT_EQ(m.pageWidth, 612);
            EXPECT_EQ(m.pageHeight, 792);
            EXPECT_EQ(pdfDecimal(m.leading), r.leading);
            EXPECT_EQ(m.linesPerPage, r.lines) << r.size;
            EXPECT_EQ(m.charactersPerLine, perFont[f]) << r.size << fonts[f];
        }
    }
}

TEST(TextPdf, DecimalsIgnoreTheLocale) {
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8", "C.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    PdfOptions o;
    o.fontSize = 12;
    const std::string pdf = convert("a\r\n", o);
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(pdf.find("\r14.4 TL\r"), std::string::npos);
    EXPECT_NE(pdf.find("\r1 0 0 1 306 25 Tm\r"), std::string::npos);
}

TEST(TextPdf, TwoPageStructure) {
    const std::string pdf = convert(lines(61));
    EXPECT_TRUE(pdf.starts_with("%PDF-1.2\r%\xE2\xE3\xCF\xD3\r1 0 obj\r"));
    EXPECT_TRUE(pdf.ends_with("%%EOF\r"));
    EXPECT_EQ(value(pdf, "/Kids "), "[ 7 0 R 10 0 R ]");
    EXPECT_EQ(value(pdf, "/Size "), "13");
    EXPECT_EQ(value(pdf, "/Count "), "2");
    EXPECT_EQ(value(pdf, "/MediaBox "), "[ 0 0 612 792 ]");
    EXPECT_EQ(value(pdf, "/CreationDate "), "(D:20240305070809)");
    EXPECT_EQ(value(pdf, "/Producer "), "(Text-PDF v1.0)");
    EXPECT_EQ(value(pdf, "/BaseFont /"), "Times-Roman");

    // startxref names the "xref" line; each entry is 20 bytes and points at its object.
    const std::size_t xref = std::stoul(value(pdf, "startxref\r"));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\r"), 0);
    const std::size_t table = pdf.find("0000000000 65535 f \r", xref);
    ASSERT_NE(table, std::string::npos);
    for (int k = 1; k <= 12; ++k) {
        const std::string entry = pdf.substr(table + 20 * static_cast<std::size_t>(k), 20);
        ASSERT_TRUE(entry.ends_with(" 00000 n \r")) << k;
        const std::size_t offset = std::stoul(entry.substr(0, 10));
        EXPECT_EQ(pdf.compare(offset, std::to_string(k).size() + 6, std::to_string(k) + " 0 obj"), 0) << k;
    }
    // The objects stand in the order 1, 4, 5, 6, the pages, 2, 3.
    std::vector<std::size_t> at;
    for (int k : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3}) at.push_back(pdf.find("\r" + std::to_string(k) + " 0 obj\r"));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));

    // Each stream: "stream" CR LF, then BT … ET CR exactly Length bytes, then "endstream".
    int streams = 0;
    for (std::size_t s = pdf.find("stream\r\n"); s != std::string::npos; s = pdf.find("stream\r\n", s + 1)) {
        const std::size_t data = s + 8;
        const std::string start = "BT\r/F1 10 Tf\r1 0 0 1 50 752 Tm\r12 TL\rT* (line ";
        EXPECT_EQ(pdf.compare(data, start.size(), start), 0);
        const std::string lengthObject = std::to_string(7 + 3 * streams + 2) + " 0 obj\r";
        const std::size_t length = std::stoul(value(pdf, lengthObject));
        EXPECT_EQ(pdf.compare(data + length - 3, 13, "ET\rendstream\r"), 0);
        ++streams;
    }
    EXPECT_EQ(streams, 2);
    const auto shown = shownLines(pdf);
    ASSERT_EQ(shown.size(), 61u);
    EXPECT_EQ(shown[59].page, 1);
    EXPECT_EQ(shown[60].page, 2);
    EXPECT_NE(pdf.find("1 0 0 1 306 25 Tm\r(1) Tj\r"), std::string::npos);
    EXPECT_NE(pdf.find("1 0 0 1 306 25 Tm\r(2) Tj\r"), std::string::npos);
    EXPECT_EQ(convert(lines(60)).find("/Count 1\r") != std::string::npos, true);
}

TEST(TextPdf, Wrapping) {
    // 10 pt Courier: 92 characters a line.
    PdfOptions o;
    o.fontName = "Courier";
    const std::string word92(92, 'w');
    const struct {
        const char* name;
        std::string input;
        std::vector<std::string> shown;
    } cases[] = {
        {"exact width", word92, {word92}},
        {"one more: hard cut", word92 + "x", {word92, "x"}},
        {"break kept at the end", std::string(60, 'a') + "," + std::string(40, 'b'),
         {std::string(60, 'a') + ",", std::string(40, 'b')}},
        {"two spaces at a break", std::string(91, 'a') + "  " + std::string(40, 'b'),
         {std::string(91, 'a') + " ", " " + std::string(40, 'b')}},
        {"break in the first half is not taken", std::string(10, 'a') + " " + std::string(90, 'b'),
         {std::string(10, 'a') + " " + std::string(81, 'b'), std::string(9, 'b')}},
        {"escapes", "a(b)c", {"a\\(b\\)c"}},
        {"backslash", "C:\\x", {"C:\\\\x"}},
        {"70 parentheses count double", std::string(70, '('),
         [] {
             std::string e;
             for (int i = 0; i < 70; ++i) e += "\\(";
             return std::vector<std::string>{e.substr(0, 92), e.substr(92)};
         }()},
        {"a hard cut never parts an escape pair", std::string(91, 'a') + "(b",
         {std::string(91, 'a'), "\\(b"}},
        {"spaces trimmed", "   a b   ", {"a b"}},
        {"lone LF stays", "a\nb\rc", {"a\nb", "c"}},
        {"empty line", "a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(convert(c.input, o)), c.shown) << c.name;
}

TEST(TextPdf, FormFeeds) {
    // A form feed in the first line: page 1 holds only its number.
    auto shown = shownLines(convert("\fa\r\nb\r\n"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].page, 2);
    EXPECT_EQ(shown[0].text, "\fa");
    const std::string first = convert("\fa\r\n");
    EXPECT_EQ(value(first, "/Count "), "2");
    EXPECT_NE(first.find("(1) Tj"), std::string::npos);
    EXPECT_NE(first.find("(2) Tj"), std::string::npos);
    // A long line whose rest holds a form feed opens a page after each printed piece.
    PdfOptions o;
    o.fontName = "Courier";
    shown = shownLines(convert("a\r\n" + std::string(100, 'x') + "\f" + std::string(100, 'y'), o));
    std::vector<int> pages;
    for (const Shown& s : shown) pages.push_back(s.page);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 3}));  // the line itself opens page 2 first
}

TEST(TextPdf, InformationIsEscaped) {
    PdfOptions o;
    o.author = "J. (ed.)";
    o.title = "C:\\";
    o.creator = "Orvanel";
    const std::string pdf = convert("a", o);
    EXPECT_EQ(value(pdf, "/Author "), "(J. \\(ed.\\))");
    EXPECT_EQ(value(pdf, "/Title "), "(C:\\\\)");
    EXPECT_EQ(value(pdf, "/Keywords "), "()");
}

TEST(TextPdf, InformationOutsideLatin1IsWrittenAsUtf16) {
    struct Case {
        const char* utf8;
        const char* written;
    } cases[] = {
        {"Jean Dupr\xC3\xA9", "(Jean Dupr\xE9)"},           // Latin-1 letters stay literal
        {"\xCE\xBB\xCF\x8C", "<FEFF03BB03CC>"},              // Greek
        {"a (\xD7\x90)", "<FEFF00610020002805D00029>"},      // Hebrew; no escapes in hexadecimal
        {"\xF0\x9D\x90\x80", "<FEFFD835DC00>"},              // beyond the first plane: a surrogate pair
        {"\xE2\x82\xAC", "<FEFF20AC>"},                       // the euro sign differs in the document encoding
        {"x\xFFy", "<FEFF0078FFFD0079>"},                     // a malformed byte
        {"\xC0\xAF", "<FEFFFFFDFFFD>"},                       // an overlong form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(pdfTextString(c.utf8), c.written);
        PdfOptions o;
        o.title = c.utf8;
        EXPECT_EQ(value(convert("a", o), "/Title "), c.written);
    }
}

TEST(TextPdf, ManyPagesAreWrittenWhole) {
    PdfOptions o;
    o.fontSize = 20;  // 30 lines a page
    const std::string pdf = convert(lines(30 * 1700), o);
    EXPECT_EQ(value(pdf, "/Count "), "1700");
    EXPECT_EQ(value(pdf, "/Size "), std::to_string(3 * 1700 + 7));
    const std::size_t xref = std::stoul(value(pdf, "startxref\r"));
    const std::size_t last = pdf.find("0000000000 65535 f \r", xref) + 20 * (3 * 1700 + 6);
    const std::size_t offset = std::stoul(pdf.substr(last, 10));
    EXPECT_EQ(pdf.compare(offset, 11, "5106 0 obj\r"), 0);
}

TEST(TextPdf, LeadingNumbers) {
    EXPECT_EQ(pdfLeadingWhole("10pt"), 10);
    EXPECT_EQ(pdfLeadingWhole("90\xBA"), 90);
    EXPECT_EQ(pdfLeadingWhole("pt"), 0);
    EXPECT_FLOAT_EQ(pdfLeadingDecimal("8.5\" x 11\""), 8.5f);
    EXPECT_FLOAT_EQ(pdfLeadingDecimal("11\""), 11.f);
    EXPECT_FLOAT_EQ(pdfLeadingDecimal("x"), 0.f);
}

// ---- the text of a page ---------------------------------------------------------------------

TEST(PdfPageText, TextAsABrowserShowsIt) {
    struct Case {
        const char* name;
        std::string html, text;
    };
    const Case cases[] = {
        {"tags dropped, blocks on lines of their own",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
         "<font face='Arial' size='2'>R\xE9sultats pour <b>qeo,j</b><hr><br>&#8226; Gen 1:1 <font color='red'>a</font>b"
         "<p>next</p>end\r\n",
         "R\xE9sultats pour qeo,j\r\n\r\n\x95 Gen 1:1 ab\r\nnext\r\nend\r\n"},
        {"entities named and numbered; unknown ones and bare signs kept",
         "a &lt;b&gt; &amp; &eacute;&#233;&#xE9; &rsquo;&#x3B8; &bogus; a < b c&d",
         "a <b> & \xE9\xE9\xE9 \x92? &bogus; a < b c&d\r\n"},
        {"blanks and source line breaks collapse, numbered ones too",
         "  one \r\n  two\t\tthree &#10;<br>  four&#13;&#10;five  ", "one two three\r\nfour five\r\n"},
        {"script, style, title and comments are not shown",
         "<html><head><title>T</title><style>p{}</style><script>x<y</script></head><body><!-- c -->shown</body>",
         "shown\r\n"},
        {"a UTF-8 page is read as such", "<meta charset=\"utf-8\">Gen\xC3\xA8se", "Gen\xE8se\r\n"},
        {"table cells side by side, rows on lines", "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>",
         "a b\r\nc\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(pdfPageText(c.html), c.text) << c.name;
}

// ---- files ----------------------------------------------------------------------------------

class TextPdfFiles : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("orvanel-pdf-" + std::to_string(std::random_device{}()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    void write(const fs::path& p, std::string_view bytes) {
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string run(const std::string& command) {
        std::string out;
        if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            pclose(pipe);
        }
        return out;
    }
    static bool haveTools() { return std::system("command -v qpdf >/dev/null && command -v pdfinfo >/dev/null") == 0; }
};

TEST_F(TextPdfFiles, RefusalsLeaveTheOldFileWhole) {
    const fs::path input = dir / "in.txt", output = dir / "out.pdf";
    write(output, "old");
    EXPECT_EQ(convertFileToPdf(dir / "none.txt", output, "none.txt", {}, kNow), "Le fichier 'none.txt'n'existe pas.");
    write(input, "");
    EXPECT_EQ(convertFileToPdf(input, output, "in.txt", {}, kNow), "Le fichier 'in.txt'n'existe pas.");
    write(input, "text\r\n");
    EXPECT_FALSE(convertFileToPdf(input, input, "in.txt", {}, kNow).empty());
    EXPECT_EQ(read(input), "text\r\n");
    // An unwritable folder: a message, the old file kept, no leftover.
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (!std::ofstream(dir / "probe")) {  // not root
        EXPECT_FALSE(convertFileToPdf(input, output, "in.txt", {}, kNow).empty());
    }
    EXPECT_FALSE(convertFileToPdf(input, dir / "missing" / "out.pdf", "in.txt", {}, kNow).empty());
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(read(output), "old");
    EXPECT_FALSE(fs::exists(dir / "out.pdf.tmp"));
    // Success replaces it.
    EXPECT_EQ(convertFileToPdf(input, output, "in.txt", {}, kNow), "");
    EXPECT_TRUE(read(output).starts_with("%PDF-1.2"));
}

// A page goes into the PDF as its text: none of its markup is printed.
TEST_F(TextPdfFiles, PageIsWrittenAsItsText) {
    ASSERT_TRUE(haveTools()) << "qpdf or poppler-utils missing: scripts/packages.txt installs them";
    const fs::path input = dir / "temp.htm", output = dir / "out.pdf";
    write(input, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
                 "<font face='Arial' size='2'>R\xE9sultats pour <b>logos</b><hr><br>Joh 1:1 "
                 "<font color ='red'>lo,goj</font> &amp; more\r\n");
    ASSERT_EQ(convertFileToPdf(input, output, "temp.htm", {}, kNow), "");
    const std::string text = run("pdftotext '" + output.string() + "' -");
    EXPECT_NE(text.find("R\xC3\xA9sultats pour logos"), std::string::npos) << text;
    EXPECT_NE(text.find("Joh 1:1 lo,goj & more"), std::string::npos) << text;
    for (const char* markup : {"<", "meta", "font", "&amp;"}) EXPECT_EQ(text.find(markup), std::string::npos) << markup;
}

TEST_F(TextPdfFiles, ReadBackByPdfTools) {
    ASSERT_TRUE(haveTools()) << "qpdf or poppler-utils missing: scripts/packages.txt installs them";
    const fs::path input = dir / "in.txt", output = dir / "out.pdf";
    write(input, lines(61));
    PdfOptions o;
    o.rotation = 90;
    o.title = "Jean (1) \\ test";
    o.creator = "Orvanel";
    ASSERT_EQ(convertFileToPdf(input, output, "in.txt", o, kNow), "");
    EXPECT_NE(run("qpdf --check '" + output.string() + "'").find("No syntax or stream encoding errors"),
              std::string::npos);

    std::map<std::string, std::string> info;
    std::istringstream lines(run("pdfinfo '" + output.string() + "'"));
    const auto trim = [](std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
        while (!s.empty() && s.front() == ' ') s.erase(0, 1);
        return s;
    };
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t colon = line.find(':'); colon != std::string::npos)
            info[trim(line.substr(0, colon))] = trim(line.substr(colon + 1));
    EXPECT_EQ(info["PDF version"], "1.2");
    EXPECT_EQ(info["Pages"], "2");
    EXPECT_EQ(info["Page rot"], "90");
    EXPECT_EQ(info["Producer"], "Text-PDF v1.0");
    EXPECT_EQ(info["Creator"], "Orvanel");
    EXPECT_EQ(info["Title"], "Jean (1) \\ test");
    EXPECT_NE(info["Page size"].find("612 x 792"), std::string::npos);

    const std::string fonts = run("pdffonts '" + output.string() + "'");
    EXPECT_NE(fonts.find("Times-Roman"), std::string::npos);
    EXPECT_NE(fonts.find("Type 1"), std::string::npos);
    EXPECT_NE(fonts.find(" no "), std::string::npos) << fonts;  // not embedded

    const std::string text = run("pdftotext -layout '" + output.string() + "' -");
    std::size_t at = 0;
    for (int i = 1; i <= 61; ++i) {
        at = text.find("line " + std::to_string(i) + "\n", at);
        ASSERT_NE(at, std::string::npos) << i;
    }
    EXPECT_NE(text.find("1\n"), std::string::npos);
    EXPECT_NE(text.find("2\n"), std::string::npos);
}
