#include "core/text/local_pages.h"

#include "core/text/cp1252.h"
#include "core/text/utf8.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace orvanel {

namespace {

bool plainName(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\') return false;
    return true;
}

const fs::path& root(const DataFolder& folder, PageLayer layer) {
    return layer == PageLayer::User ? folder.userDir() : folder.dataDir();
}

// The path of `file` under `base`, when it lies there (not the base itself).
std::optional<fs::path> under(const fs::path& file, const fs::path& base) {
    if (base.empty()) return std::nullopt;
    const fs::path rel = file.lexically_relative(base);
    if (rel.empty() || rel == "." || *rel.begin() == ".." || rel.is_absolute()) return std::nullopt;
    return rel;
}

// A layer's folder as named and with its links resolved.
std::vector<fs::path> rootForms(const fs::path& layerRoot) {
    if (layerRoot.empty()) return {};
    std::error_code ec;
    std::vector<fs::path> forms{fs::absolute(layerRoot, ec).lexically_normal()};
    const fs::path real = fs::weakly_canonical(layerRoot, ec);
    if (!ec && real != forms[0]) forms.push_back(real);
    return forms;
}

bool insideLayers(const DataFolder& folder, const fs::path& real) {
    for (const PageLayer layer : {PageLayer::Data, PageLayer::User}) {
        std::error_code ec;
        const fs::path r = fs::weakly_canonical(root(folder, layer), ec);
        if (!ec && under(real, r)) return true;
    }
    return false;
}

std::string shown(const DataFolder& folder, const LocalPageAddress& address, const fs::path& file) {
    // The path inside its layer, as the messages give it ("modules/TC/page.htm").
    for (const PageLayer layer : {PageLayer::Data, PageLayer::User})
        for (const fs::path& r : rootForms(root(folder, layer)))
            if (const auto rel = under(file, r)) return utf8ToCp1252(rel->generic_string());
    std::string path;
    for (const auto& part : address.components) path += (path.empty() ? "" : "/") + part;
    return utf8ToCp1252(path);
}

// Why a file with several names is not read (after "Le fichier X").
const char* const kSeveralNames =
    " ne peut pas \xEAtre lu : c'est un fichier \xE0 plusieurs liens, qui peut se trouver aussi hors du dossier "
    "du programme.";

std::string cannotOpen(int error) {
    return std::string(" existe mais ne peut pas \xEAtre lu") +
           (error == EACCES || error == EPERM ? " : acc\xE8s refus\xE9." : ".");
}

}  // namespace

std::optional<LocalPageAddress> parseLocalPageAddress(std::string_view host, std::string_view decodedPath) {
    LocalPageAddress address;
    const std::string h = lowerCp1252(host);
    if (h == "data") address.layer = PageLayer::Data;
    else if (h == "user") address.layer = PageLayer::User;
    else return std::nullopt;
    std::size_t at = 0;
    while (at <= decodedPath.size()) {
        std::size_t end = decodedPath.find('/', at);
        if (end == std::string_view::npos) end = decodedPath.size();
        const std::string_view part = decodedPath.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") continue;
        if (!plainName(part)) return std::nullopt;
        address.components.emplace_back(part);
    }
    if (address.components.empty()) return std::nullopt;
    return address;
}

std::string localPageHost(PageLayer layer) { return layer == PageLayer::User ? "user" : "data"; }

std::string localPagePath(const LocalPageAddress& address) {
    std::string path;
    for (const auto& part : address.components) path += "/" + part;
    return path;
}

std::optional<LocalPageAddress> localPageOfFile(const DataFolder& folder, const fs::path& file) {
    std::error_code ec;
    fs::path given = fs::absolute(file, ec).lexically_normal();
    if (ec) return std::nullopt;
    // A final slash names the same folder as the name without it.
    if (!given.has_filename() && given.has_relative_path()) given = given.parent_path();
    // The deeper of the two layers wins, should one lie inside the other.
    std::optional<LocalPageAddress> best;
    std::size_t bestDepth = 0;
    for (const PageLayer layer : {PageLayer::Data, PageLayer::User}) {
        for (const fs::path& r : rootForms(root(folder, layer))) {
            const auto rel = under(given, r);
            if (!rel) continue;
            LocalPageAddress address{layer, {}};
            bool plain = true;
            for (const auto& part : *rel) {
                if (!plainName(part.string())) plain = false;
                address.components.push_back(part.string());
            }
            const std::size_t depth = std::distance(r.begin(), r.end());
            if (plain && (!best || depth > bestDepth)) {
                best = std::move(address);
                bestDepth = depth;
            }
        }
    }
    return best;
}

std::optional<fs::path> realFileInDataFolders(const DataFolder& folder, const fs::path& file) {
    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    if (ec || !insideLayers(folder, real)) return std::nullopt;
    return real;
}

LocalPageRead readLocalPage(const DataFolder& folder, const LocalPageAddress& address, std::uintmax_t limit) {
    LocalPageRead out;
    const PageLayer other = address.layer == PageLayer::User ? PageLayer::Data : PageLayer::User;
    std::optional<fs::path> found = findCaseInsensitive(root(folder, address.layer), address.components);
    if (!found) found = findCaseInsensitive(root(folder, other), address.components);
    if (!found) return out;
    out.file = *found;
    const auto refuse = [&](std::string why) {
        out.status = LocalPageRead::Status::Refused;
        out.problem = "Le fichier " + shown(folder, address, out.file) + why;
        return out;
    };
    // Opened without blocking (a fifo would block an open for reading), then checked on the
    // open file: what is read is what was checked.
    const int fd = ::open(found->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return out;
        return refuse(cannotOpen(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(cannotOpen(errno));
    if (S_ISDIR(st.st_mode)) return refuse(" ne peut pas \xEAtre lu : c'est un dossier.");
    if (!S_ISREG(st.st_mode)) return refuse(" ne peut pas \xEAtre lu : ce n'est pas un fichier ordinaire.");
    // A data file has one name. A second one (a hard link) may lie anywhere, and nothing tells
    // from here whether the file came from outside the folders: refused.
    if (st.st_nlink > 1) return refuse(kSeveralNames);
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        return refuse(" ne peut pas \xEAtre lu : il d\xE9passe " + std::to_string(limit >> 20) + " Mo.");
    // The file opened, every link followed: inside the two layers only.
    char real[PATH_MAX];
    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(fdPath.c_str(), real, sizeof real - 1);
    if (n <= 0 || !insideLayers(folder, fs::path(std::string(real, static_cast<std::size_t>(n)))))
        return refuse(" ne peut pas \xEAtre lu : il renvoie hors du dossier du programme.");
    // Read to its size when opened: a file that grows meanwhile is not followed.
    out.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out.bytes.size()) {
        const ssize_t got = ::read(fd, out.bytes.data() + done, out.bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    out.bytes.resize(done);
    out.status = LocalPageRead::Status::Served;
    return out;
}

namespace {

// A page in UTF-32 or UTF-16, told by its byte-order mark, in UTF-8 with UTF-8's mark (which the
// engine obeys before any charset the page names); nullopt for any other page. Units that make
// no character become U+FFFD.
std::optional<std::string> utf8OfWidePage(std::string_view html) {
    const auto byte = [&html](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(html[i])); };
    int width = 0;
    bool little = false;
    if (html.starts_with(std::string_view("\xFF\xFE\0\0", 4))) width = 4, little = true;
    else if (html.starts_with(std::string_view("\0\0\xFE\xFF", 4))) width = 4;
    else if (html.starts_with("\xFF\xFE")) width = 2, little = true;
    else if (html.starts_with("\xFE\xFF")) width = 2;
    else return std::nullopt;
    const auto unit = [&](std::size_t at) {
        char32_t v = 0;
        for (int k = 0; k < width; ++k) v |= byte(at + k) << (8 * (little ? k : width - 1 - k));
        return v;
    };
    std::string out = "\xEF\xBB\xBF";
    out.reserve(html.size() * 3 / 2 + 3);
    std::size_t at = width;
    for (; at + width <= html.size(); at += width) {
        char32_t c = unit(at);
        if (width == 2 && c >= 0xD800 && c < 0xDC00 && at + 2 * width <= html.size()) {
            const char32_t low = unit(at + width);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at += width;
            }
        }
        if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = 0xFFFD;
        appendUtf8(out, c);
    }
    if (at < html.size()) appendUtf8(out, 0xFFFD);
    return out;
}

}  // namespace

std::string withPagePolicy(std::string_view given, std::string_view policy) {
    // A page in UTF-16 or UTF-32 gets its heading once in UTF-8: an ASCII heading in it would
    // not be read as one.
    const std::optional<std::string> wide = utf8OfWidePage(given);
    const std::string_view html = wide ? std::string_view(*wide) : given;
    std::size_t at = 0;
    if (html.starts_with("\xEF\xBB\xBF")) at = 3;
    // Blanks, an XML declaration (read by the engine as a comment ending at its first ">") and a
    // doctype stay first: the page keeps its mode.
    const auto blanks = [&html](std::size_t i) {
        while (i < html.size() && (html[i] == ' ' || html[i] == '\t' || html[i] == '\r' || html[i] == '\n' || html[i] == '\f'))
            ++i;
        return i;
    };
    std::size_t look = blanks(at);
    while (html.substr(look).starts_with("<?")) {
        const std::size_t close = html.find('>', look);
        if (close == std::string_view::npos) break;
        at = close + 1;
        look = blanks(at);
    }
    if (html.size() - look >= 9 && lowerCp1252(html.substr(look, 9)) == "<!doctype") {
        const std::size_t close = html.find('>', look);
        if (close != std::string_view::npos) at = close + 1;
    }
    std::string out;
    out.reserve(html.size() + policy.size() + 64);
    out.append(html.substr(0, at));
    out.append("<meta http-equiv=\"Content-Security-Policy\" content=\"");
    for (char c : policy) {
        if (c == '"') out += "&quot;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    out.append("\">");
    out.append(html.substr(at));
    return out;
}

}  // namespace orvanel
