#include "ui/views/hebrew_buffer.h"

#include "core/hebrew/verse_pages.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/platform/appdata.h"
#include "ui/shell/forms.h"

namespace orvanel::ui {

std::string& txtMT() {
    static std::string buffer;
    return buffer;
}

namespace {

void takePage(HebrewVersePage page) {
    if (!page.written) return;
    txtMT() = std::move(page.buffer);
    Forms::get<frmWLC>()->showPage(kHebrewVersePageFile, page.page);
}

}  // namespace

void fctLireMT(std::string_view book, std::string_view chapter, std::string_view verse) {
    takePage(orvanel::fctLireMT(dataFolder(), book, chapter, verse));
}

void fctHebreuModerne(std::string_view book, std::string_view chapter, std::string_view verse) {
    takePage(orvanel::fctHebreuModerne(dataFolder(), book, chapter, verse));
}

}  // namespace orvanel::ui
