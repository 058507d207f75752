// The program's own text-to-PDF writer: a plain text (Windows-1252 bytes) becomes a PDF 1.2
// document of one standard Type 1 font in WinAnsiEncoding, lines wrapped and paged, each page
// numbered at its foot, with the document information. Bytes end to end: every offset in the
// cross-reference table counts the bytes written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanel {

struct PdfOptions {
    // The document information, in UTF-8: any script the user typed reaches the document.
    std::string author, creator, keywords, subject, title;
    std::string fontName = "Times-Roman";  // "Courier", "Times-Roman" or "Arial"
    int fontSize = 10;                     // 8 to 20 points
    int rotation = 0;                      // 0, 90, 180 or 270 degrees
    float pageWidth = 8.5f;                // inches
    float pageHeight = 11.f;
};

// The local date and time of the document information.
struct PdfDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The page geometry and metrics a conversion uses.
struct PdfMetrics {
    int pageWidth = 0, pageHeight = 0;  // points
    long leading = 0;                   // ten-thousandths of a point
    int linesPerPage = 0;
    int charactersPerLine = 0;
};
PdfMetrics pdfMetrics(const PdfOptions& options);

// A text string of the document information from UTF-8: a literal "(...)" when it holds only
// printable ASCII and Latin-1 letters, otherwise UTF-16BE in hexadecimal after the byte-order
// mark ("<FEFF03BB>"). Malformed UTF-8 reads as U+FFFD.
std::string pdfTextString(std::string_view utf8);

// A number of ten-thousandths written with "." and without trailing zeros ("14.4", "12").
std::string pdfDecimal(long tenThousandths);

// The whole document. Input lines end at CR LF or a lone CR; a form feed starts a new page.
std::string ConvertToPDF(std::string_view text, const PdfOptions& options, const PdfDateTime& now);

inline constexpr std::string_view kPdfProducer = "Text-PDF v1.0";

// The text a browser shows of an HTML page, as lines ended by CR LF: tags dropped, the contents
// of script, style and title elements and comments dropped, entities decoded to Windows-1252
// (a character the code page lacks becomes "?"), runs of blanks and line breaks of the source
// read as one blank, and the block elements (br, p, div, hr, headings, list items, table rows…)
// as line breaks. A page that declares UTF-8 is read as UTF-8.
std::string pdfPageText(std::string_view html);

// Converts a file (an HTML page, by its name, as the text it shows): refused with a message (returned) when the input is missing or empty, or is
// the destination itself; the document goes to a temporary file beside the destination, every
// write checked, then renamed over it, so a failure leaves any older file whole. Empty on success.
std::string convertFileToPdf(const std::filesystem::path& input, const std::filesystem::path& output,
                             std::string_view inputName, const PdfOptions& options, const PdfDateTime& now);

// "Le fichier '" name "'n'existe pas."
std::string pdfMissingInputMessage(std::string_view inputName);

// The whole number at the start of a list entry ("10pt" 10, "90\xBA" 90); 0 when none.
int pdfLeadingWhole(std::string_view text);
// The decimal number at the start of a text, "." as separator ("8.5\"" 8.5); 0 when none.
float pdfLeadingDecimal(std::string_view text);

}  // namespace orvanel
