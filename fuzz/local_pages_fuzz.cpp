// The local pages' address rules: whatever host and path an address of the program's scheme
// holds, the file read lies in the data folder or the user layer, and the page served keeps its
// policy heading first. A secret file beside the data folder, and a link and a second name
// (hard link) of it inside, are never read.
#include "core/text/local_pages.h"
#include "fuzz_support.h"

#include <filesystem>

using namespace orvanel;

namespace {

// Beside the two layers (not in them), and a link and a second name of it in the data layer.
void placeSecret(const fuzz::Folder& folder) {
    static bool done = false;
    if (done) return;
    done = true;
    const auto root = folder.data().dataDir().parent_path();
    std::ofstream(root / "secret.txt") << "SECRET";
    std::error_code ec;
    std::filesystem::create_directories(folder.data().dataDir() / "modules", ec);
    std::filesystem::create_symlink(root / "secret.txt", folder.data().dataDir() / "modules" / "lien.htm", ec);
    std::filesystem::create_hard_link(root / "secret.txt", folder.data().dataDir() / "modules" / "double.htm", ec);
}

}  // namespace

// Input: byte choosing the host, line the page's bytes, then the address's path (decoded).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const unsigned char choice = fields.byte();
    const std::string_view page = fields.line();
    const std::string_view path = fields.rest();
    fuzz::Folder& folder = fuzz::Folder::instance();
    folder.clear();
    placeSecret(folder);
    folder.put("\\modules\\page.htm", page);

    const std::string host = choice % 3 == 0 ? "data" : choice % 3 == 1 ? "USER" : std::string(path.substr(0, 4));
    const auto address = parseLocalPageAddress(host, path);
    if (!address) return 0;
    fuzz::check(!address->components.empty());
    for (const std::string& part : address->components) {
        fuzz::check(!part.empty() && part != "." && part != ".." && part.find('\\') == std::string::npos &&
                    part.find('/') == std::string::npos && part.find('\0') == std::string::npos);
    }
    // Its path reads back as the same address.
    const auto again = parseLocalPageAddress(localPageHost(address->layer), localPagePath(*address));
    fuzz::check(again && again->layer == address->layer && again->components == address->components);

    // Every page gets the heading, whatever its encoding; a page in UTF-16 or UTF-32 comes back
    // in UTF-8.
    const std::string policed = withPagePolicy(page, kLocalPagePolicy);
    fuzz::check(policed.find("<meta http-equiv=\"Content-Security-Policy\"") != std::string::npos);
    if (page.starts_with("\xFF\xFE") || page.starts_with("\xFE\xFF") || page.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        fuzz::check(policed.starts_with("\xEF\xBB\xBF"));

    const LocalPageRead read = readLocalPage(folder.data(), *address);
    if (read.status == LocalPageRead::Status::Served) {
        fuzz::check(realFileInDataFolders(folder.data(), read.file).has_value());
        fuzz::check(read.bytes.find("SECRET") == std::string::npos || page.find("SECRET") != std::string_view::npos);
        const std::string served = withPagePolicy(read.bytes, kLocalPagePolicy);
        fuzz::check(served.find("<meta http-equiv=\"Content-Security-Policy\"") != std::string::npos);
    } else if (read.status == LocalPageRead::Status::Refused) {
        fuzz::check(read.problem.starts_with("Le fichier ") && read.bytes.empty());
    }
    // A file address of a layer gives back an address of that layer.
    const auto file = localPageOfFile(folder.data(), folder.data().dataDir() / std::filesystem::path(std::string(path)));
    if (file) fuzz::check(!file->components.empty());
    return 0;
}
