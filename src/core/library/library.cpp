#include "core/library/library.h"

#include <array>

namespace orvanel {

namespace {

constexpr std::array kLibrary{
#include "core/library/library_table.inc"
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::span<const LibraryRow> libraryRows() { return kLibrary; }

std::string libraryRowText(const LibraryRow& row) {
    if (row.opener != LibraryOpener::Heading) return std::string(row.title);
    const std::string rule(62, '-');
    return rule + " " + std::string(row.title) + " " + rule;
}

const LibraryRow* findLibraryWork(std::string_view title) {
    for (const LibraryRow& row : kLibrary)
        if (row.opener != LibraryOpener::Heading && row.title == title) return &row;
    return nullptr;
}

std::string libraryCaption() {
    const int works = static_cast<int>(kLibrary.size()) - kLibraryHeadingCount;
    return "Biblioth\xE8que :  " + std::to_string(works) + " r\xE9" "f\xE9rences";
}

std::string libraryLocalPath(const LibraryRow& row) {
    if (row.kind == LibraryTarget::File) return std::string(row.target);
    if (row.kind == LibraryTarget::HelpPage) {
        const std::string_view file = row.target.substr(0, row.target.find("::/"));
        return replaceAll(std::string(file), "%20", " ");
    }
    return {};
}

std::filesystem::path libraryLocalFile(const LibraryRow& row, const DataFolder& folder) {
    const std::string path = libraryLocalPath(row);
    return path.empty() ? std::filesystem::path() : folder.fullPath(path);
}

std::string libraryAddress(const LibraryRow& row, const DataFolder& folder, std::string_view site) {
    switch (row.kind) {
    case LibraryTarget::File: return libraryLocalFile(row, folder).string();
    case LibraryTarget::HelpPage: {
        const std::size_t page = row.target.find("::/");
        return "mk:@MSITStore:" + libraryLocalFile(row, folder).string() + std::string(row.target.substr(page));
    }
    case LibraryTarget::Web:
        if (site.empty()) return {};
        while (site.ends_with('/')) site.remove_suffix(1);
        return std::string(site) + std::string(row.target);
    case LibraryTarget::None:
    case LibraryTarget::Command: break;
    }
    return {};
}

}  // namespace orvanel
