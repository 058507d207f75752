#include "core/corpora/page_file.h"

#include "core/text/cp1252.h"

namespace orvanel::corpora {

std::string missingFileProblem(const DataFolder& data, std::string_view legacyPath) {
    return data.missingOrEmptyMessage(legacyPath);
}

void writeChapterPage(const DataFolder& data, const std::string& html, ChapterPage& page) {
    if (!data.writeWhole(kChapterPagePath, html)) {
        page.problem = "La page " + data.shownUserPath(kChapterPagePath) +
                       " ne peut pas \xEAtre \xE9" "crite.";
        page.unwrittenPage = html;
        page.unwrittenPath = std::string(kChapterPagePath);
        return;
    }
    page.path = data.pathForWrite(kChapterPagePath);
}

}  // namespace orvanel::corpora
