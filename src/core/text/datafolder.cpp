#include "core/text/datafolder.h"

#include "core/text/cp1252.h"
#include "core/text/html.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include <unistd.h>

namespace fs = std::filesystem;

namespace orvanel {

namespace {

// Lower case for file-name comparison: ASCII and the Latin-1 capitals, on UTF-8 bytes.
std::string foldName(std::string_view utf8) {
    return cp1252ToUtf8(lowerCp1252(utf8ToCp1252(utf8)));
}

std::optional<fs::path> matchChild(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::path exact = dir / fs::u8path(name);
    if (fs::exists(exact, ec)) return exact;
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    const std::string want = foldName(name);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (foldName(it->path().filename().string()) == want) return it->path();
    }
    return std::nullopt;
}

std::vector<std::string> utf8Components(std::string_view legacyPath) {
    auto parts = legacyPathComponents(legacyPath);
    for (auto& p : parts) p = cp1252ToUtf8(p);
    return parts;
}

// The user-layer path of a legacy path: each component takes the spelling already on
// disk in the user layer, else in the data layer, else the given one.
fs::path userLayerPath(const fs::path& userDir, const fs::path& dataDir,
                       const std::vector<std::string>& parts) {
    fs::path u = userDir;
    fs::path d = dataDir;
    bool dataFollows = !dataDir.empty();
    for (const auto& part : parts) {
        std::string spelled = part;
        if (auto m = matchChild(u, part)) {
            spelled = m->filename().string();
        } else if (dataFollows) {
            if (auto md = matchChild(d, part)) spelled = md->filename().string();
        }
        if (dataFollows) {
            if (auto md = matchChild(d, part)) d = *md;
            else dataFollows = false;
        }
        u /= fs::u8path(spelled);
    }
    return u;
}

// The path of `parts` under `root`: each component spelled as on disk while it exists, the
// rest as given.
fs::path spelledPath(const fs::path& root, const std::vector<std::string>& parts) {
    fs::path p = root;
    bool onDisk = true;
    for (const auto& part : parts) {
        if (onDisk) {
            if (auto m = matchChild(p, part)) {
                p = *m;
                continue;
            }
            onDisk = false;
        }
        p /= fs::u8path(part);
    }
    return p;
}

// A path as message text: file names are UTF-8, messages Windows-1252.
std::string shown(const fs::path& p) { return utf8ToCp1252(p.string()); }

}  // namespace

std::vector<std::string> legacyPathComponents(std::string_view legacyPath) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : legacyPath) {
        if (c == '\\' || c == '/') {
            if (!cur.empty() && cur != ".") parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty() && cur != ".") parts.push_back(cur);
    return parts;
}

std::optional<fs::path> findCaseInsensitive(const fs::path& root, const std::vector<std::string>& parts) {
    if (root.empty()) return std::nullopt;
    fs::path p = root;
    for (const auto& part : parts) {
        if (part == "..") return std::nullopt;  // stays inside its layer
        auto m = matchChild(p, part);
        if (!m) return std::nullopt;
        p = *m;
    }
    return p;
}

DataFolder::DataFolder(fs::path dataDir, fs::path userDir)
    : dataDir_(std::move(dataDir)), userDir_(std::move(userDir)) {}

std::optional<fs::path> DataFolder::find(std::string_view legacyPath) const {
    const auto parts = utf8Components(legacyPath);
    if (auto p = findCaseInsensitive(userDir_, parts)) return p;
    return findCaseInsensitive(dataDir_, parts);
}

fs::path DataFolder::fullPath(std::string_view legacyPath) const {
    if (auto p = find(legacyPath)) return *p;
    return userLayerPath(userDir_, dataDir_, utf8Components(legacyPath));
}

std::string DataFolder::placesLookedIn(std::string_view legacyPath) const {
    // Both layers hold the same folders: the path inside them names the file once.
    if (auto p = find(legacyPath)) {
        for (const fs::path* root : {&userDir_, &dataDir_}) {
            if (root->empty()) continue;
            const fs::path inside = p->lexically_relative(*root);
            if (!inside.empty() && *inside.begin() != "..") return shown(inside.generic_string());
        }
        return shown(*p);
    }
    auto parts = utf8Components(legacyPath);
    std::erase(parts, std::string(".."));
    const fs::path& root = dataDir_.empty() ? userDir_ : dataDir_;
    if (root.empty() || parts.empty()) return std::string(legacyPath);
    return shown(spelledPath(root, parts).lexically_relative(root).generic_string());
}

fs::path DataFolder::userPath(std::string_view legacyPath) const {
    auto parts = utf8Components(legacyPath);
    std::erase(parts, std::string(".."));
    return userLayerPath(userDir_, dataDir_, parts);
}

fs::path DataFolder::pathForWrite(std::string_view legacyPath) const {
    fs::path p = userPath(legacyPath);
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    return p;
}

std::shared_ptr<const std::string> DataFolder::read(std::string_view legacyPath) const {
    auto p = find(legacyPath);
    if (!p) return nullptr;
    return readFileCached(*p);
}

bool DataFolder::writeWhole(std::string_view legacyPath, std::string_view bytes) const {
    return writeFileAtomic(pathForWrite(legacyPath), bytes);
}

bool DataFolder::append(std::string_view legacyPath, std::string_view bytes) const {
    // All or nothing: the old content and the new bytes are written whole beside the file,
    // then renamed over it, so a failed append leaves the file exactly as it was.
    const fs::path target = pathForWrite(legacyPath);
    std::error_code ec;
    std::string whole;
    if (fs::exists(fs::symlink_status(target, ec))) {
        auto old = readFileBytes(target);
        if (!old) return false;
        whole = std::move(*old);
    } else if (auto base = findCaseInsensitive(dataDir_, utf8Components(legacyPath))) {
        auto old = readFileBytes(*base);
        if (!old) return false;
        whole = std::move(*old);
    }
    whole.append(bytes);
    return writeFileAtomic(target, whole);
}

std::optional<std::string> readFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    std::string data;
    const auto size = fs::file_size(path, ec);
    if (!ec) data.reserve(static_cast<std::size_t>(size));
    char buf[1 << 16];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) data.append(buf, static_cast<std::size_t>(in.gcount()));
    return data;
}

std::shared_ptr<const std::string> readFileCached(const fs::path& path) {
    struct Entry {
        fs::file_time_type mtime;
        std::uintmax_t size = 0;
        std::shared_ptr<const std::string> data;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Entry> cache;

    std::error_code ec;
    const auto mtime = fs::last_write_time(path, ec);
    if (ec) return nullptr;
    const auto size = fs::file_size(path, ec);
    if (ec) return nullptr;
    const std::string key = path.string();
    {
        std::lock_guard lock(mutex);
        auto it = cache.find(key);
        if (it != cache.end() && it->second.mtime == mtime && it->second.size == size) return it->second.data;
    }
    auto bytes = readFileBytes(path);
    if (!bytes) return nullptr;
    auto data = std::make_shared<const std::string>(std::move(*bytes));
    std::lock_guard lock(mutex);
    cache[key] = Entry{mtime, size, data};
    return data;
}

bool writeFileAtomic(const fs::path& path, std::string_view page) {
    // A generated page names its encoding: no browser is left to guess it.
    std::string declared;
    if (isHtmlFileName(path.filename().string())) declared = withEncodingDeclared(page);
    const std::string_view bytes = declared.empty() ? page : std::string_view(declared);
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace orvanel
