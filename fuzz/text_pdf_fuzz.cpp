// The text-to-PDF writer over any text, font, size and page size: the document stays whole
// (header, "%%EOF", startxref at the cross-reference table). The same text read as an HTML page
// gives lines, each ended by CR LF and none beginning with a blank.
#include "core/studytools/text_pdf.h"
#include "fuzz_support.h"

using namespace orvanel;

// Input: lines font size entry ("10pt"), page size entry ("8.5\" x 11\""), author, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    PdfOptions options;
    options.fontSize = pdfLeadingWhole(fields.line());
    const std::string_view page = fields.line();
    options.pageWidth = pdfLeadingDecimal(page);
    options.pageHeight = pdfLeadingDecimal(page.size() >= 3 ? page.substr(page.size() - 3) : page);
    options.author = std::string(fields.line());
    if (options.fontSize < 1 || options.fontSize > 20 || options.pageWidth < 1 || options.pageWidth > 20 ||
        options.pageHeight < 1 || options.pageHeight > 20)
        return 0;  // the dialog offers only these
    const std::string text(fields.rest());

    const std::string pdf = ConvertToPDF(text, options, {});
    fuzz::check(pdf.starts_with("%PDF-1.2\r") && pdf.ends_with("%%EOF\r"));
    const std::size_t startxref = pdf.rfind("startxref\r");
    fuzz::check(startxref != std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
    fuzz::check(pdf.compare(xref, 5, "xref\r") == 0);
    // The author as a text string: a literal or UTF-16BE hexadecimal after the byte-order mark.
    const std::string author = pdfTextString(options.author);
    if (author.front() == '<') {
        fuzz::check(author.starts_with("<FEFF") && author.back() == '>' && (author.size() - 2) % 4 == 0);
        fuzz::check(author.find_first_not_of("0123456789ABCDEF", 1) == author.size() - 1);
    } else {
        fuzz::check(author.front() == '(' && author.back() == ')');
    }

    const std::string shown = pdfPageText(text);
    fuzz::check(shown.empty() || shown.ends_with("\r\n"));
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t end = shown.find("\r\n", at);
        fuzz::check(end != std::string::npos);
        const std::string_view line = std::string_view(shown).substr(at, end - at);
        fuzz::check(line.find('\n') == std::string_view::npos && (line.empty() || line.front() != ' '));
        at = end + 2;
    }
    return 0;
}
