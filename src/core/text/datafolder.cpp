#include "core/text/datafolder.h"

#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "core/text/write_error.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The lock file of the user layer, at its root.
constexpr const char* kWriteLockName = ".orvanel-write.lock";
// How long a write waits for another instance's write to end before it gives up.
constexpr auto kWriteLockPatience = std::chrono::seconds(10);

// The user layer's write lock: an advisory lock (flock) on one file of the layer, held from
// the read of a user file's old content to the rename of its new one, so that two program
// instances sharing the layer never write a user file from the same old content. The system
// drops it when the process ends, so an instance killed mid-write never leaves it held.
// A layer whose lock file cannot be made (a read-only folder) is written without it.
class WriteLock {
public:
    explicit WriteLock(const fs::path& userDir) {
        if (userDir.empty()) return;
        std::error_code ec;
        fs::create_directories(userDir, ec);
        fd_ = ::open((userDir / kWriteLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + kWriteLockPatience;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
                busy_ = errno == EWOULDBLOCK;
                ::close(fd_);
                fd_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~WriteLock() {
        if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    // False only when another instance held the lock past the patience: the write is not made.
    bool mayWrite() const { return !busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

// The file a write of `path` replaces: a symbolic link is followed to its target (a chain of
// links too), so that the link stays and its target takes the new content.
fs::path writeTarget(const fs::path& path) {
    fs::path p = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.lexically_normal();
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncs a folder's entries (a rename in it) to the disk.
void syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "<name>.tmp<pid>-<n>": the pid of the temporary file of writeFileAtomic, else nullopt.
std::optional<pid_t> temporaryFilePid(const std::string& name) {
    const std::size_t dash = name.rfind('-');
    const std::size_t tmp = name.rfind(".tmp", dash);
    if (dash == std::string::npos || tmp == std::string::npos || tmp == 0) return std::nullopt;
    const std::string pid = name.substr(tmp + 4, dash - tmp - 4);
    const std::string n = name.substr(dash + 1);
    const auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(pid) || !digits(n)) return std::nullopt;
    return static_cast<pid_t>(std::stol(pid));
}

bool processRuns(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// Why a file fails the reading checks, as the end of its message after its name; nullopt when
// it is missing or passes. A fifo, device or socket is refused on its type, never opened.
std::optional<std::string> failedCheck(const fs::path& path, std::uintmax_t limit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return std::string(" existe mais ne peut pas \xEAtre lu") +
               (errno == EACCES || errno == EPERM ? " : acc\xE8s refus\xE9." : ".");
    }
    if (S_ISDIR(st.st_mode)) return std::string(" ne peut pas \xEAtre lu : c'est un dossier.");
    if (!S_ISREG(st.st_mode)) return std::string(" ne peut pas \xEAtre lu : ce n'est pas un fichier ordinaire.");
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        return " ne peut pas \xEAtre lu : il d\xE9passe " + std::to_string(limit >> 20) + " Mo.";
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    return std::string(" existe mais ne peut pas \xEAtre lu") +
           (errno == EACCES || errno == EPERM ? " : acc\xE8s refus\xE9." : ".");
}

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

DataFolder::DataFolder(fs::path dataDir, fs::path userDir, fs::path builtDir)
    : dataDir_(std::move(dataDir)), userDir_(std::move(userDir)), builtDir_(std::move(builtDir)) {}

std::optional<fs::path> DataFolder::find(std::string_view legacyPath) const {
    const auto parts = utf8Components(legacyPath);
    if (auto p = findCaseInsensitive(userDir_, parts)) return p;
    if (auto p = findCaseInsensitive(dataDir_, parts)) return p;
    if (builtDir_.empty()) return std::nullopt;
    return findCaseInsensitive(builtDir_, parts);
}

fs::path DataFolder::fullPath(std::string_view legacyPath) const {
    if (auto p = find(legacyPath)) return *p;
    return userPath(legacyPath);
}

std::optional<std::string> DataFolder::unreadableMessage(std::string_view legacyPath, std::uintmax_t limit) const {
    const auto p = find(legacyPath);
    if (!p) return std::nullopt;
    const auto failed = failedCheck(*p, limit);
    if (!failed) return std::nullopt;
    return "Le fichier " + placesLookedIn(legacyPath) + *failed;
}

std::optional<std::string> DataFolder::unreadableTextMessage(std::string_view legacyPath) const {
    if (auto unreadable = unreadableMessage(legacyPath)) return unreadable;
    if (!find(legacyPath)) return std::nullopt;
    if (auto damaged = damagedTextMessage(legacyPath)) return damaged;
    const auto bytes = read(legacyPath);
    if (bytes && bytes->empty()) return "Le fichier " + placesLookedIn(legacyPath) + " ne peut pas \xEAtre lu : il est vide.";
    return std::nullopt;
}

std::string DataFolder::textProblem(std::string_view legacyPath, std::string missing) const {
    if (auto unreadable = unreadableTextMessage(legacyPath)) return std::move(*unreadable);
    return missing;
}

// The message for a file that is there and holds something, but cannot be read as text.
std::optional<std::string> DataFolder::damagedTextMessage(std::string_view legacyPath) const {
    const auto p = find(legacyPath);
    const auto bytes = p ? readFileBytes(*p) : std::nullopt;
    if (!bytes || bytes->empty()) return std::nullopt;
    const auto reason = damagedTextReason(*bytes);
    if (!reason) return std::nullopt;
    return "Le fichier " + placesLookedIn(legacyPath) + " ne peut pas \xEAtre lu : " + *reason + ".";
}

std::string DataFolder::notFoundMessage(std::string_view legacyPath) const {
    if (auto unreadable = unreadableMessage(legacyPath)) return *unreadable;
    if (auto damaged = damagedTextMessage(legacyPath)) return *damaged;
    return "Le fichier " + placesLookedIn(legacyPath) + " est introuvable.";
}

std::string DataFolder::missingOrEmptyMessage(std::string_view legacyPath) const {
    if (auto unreadable = unreadableMessage(legacyPath)) return *unreadable;
    if (auto damaged = damagedTextMessage(legacyPath)) return *damaged;
    return "Le fichier " + placesLookedIn(legacyPath) + " est introuvable ou vide.";
}

std::string DataFolder::placesLookedIn(std::string_view legacyPath) const {
    // Both layers hold the same folders: the path inside them names the file once.
    if (auto p = find(legacyPath)) {
        for (const fs::path* root : {&userDir_, &dataDir_, &builtDir_}) {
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

std::string DataFolder::shownUserPath(std::string_view legacyPath) const { return shown(userPath(legacyPath)); }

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

bool DataFolder::writeUserFile(std::string_view legacyPath, std::string_view bytes) const {
    const WriteLock lock(userDir_);
    if (!lock.mayWrite()) return false;
    return writeFileAtomic(pathForWrite(legacyPath), bytes, true);
}

bool DataFolder::append(std::string_view legacyPath, std::string_view bytes) const {
    // All or nothing: the old content and the new bytes are written whole beside the file,
    // then renamed over it, so a failed append leaves the file exactly as it was. The lock
    // spans the read of the old content, so no other instance's append comes in between.
    const WriteLock lock(userDir_);
    if (!lock.mayWrite()) return false;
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
    return writeFileAtomic(target, whole, true);
}

std::optional<std::string> unreadableFileMessage(const fs::path& path, std::uintmax_t limit) {
    const auto failed = failedCheck(path, limit);
    if (!failed) return std::nullopt;
    return "Le fichier " + shown(path) + *failed;
}

CheckedFile::CheckedFile(const fs::path& path, std::uintmax_t limit) {
    // Opened without blocking (a fifo put in its place after a check would block an open for
    // reading), then checked on the open file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > limit) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::uintmax_t>(st.st_size);
}

CheckedFile::~CheckedFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t CheckedFile::read(char* into, std::size_t bytes, std::size_t* nulls) {
    // Counting asks for pieces small enough to be counted while they are still in the cache.
    constexpr std::size_t kPiece = std::size_t{256} << 10;
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes) {
        const ssize_t n = ::read(fd_, into + done, nulls ? std::min(kPiece, bytes - done) : bytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (nulls) *nulls += nullBytesIn(std::string_view(into + done, static_cast<std::size_t>(n)));
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::optional<std::string> readFileBytes(const fs::path& path, std::size_t* nulls) {
    CheckedFile file(path);
    if (!file.isOpen()) return std::nullopt;
    // Read to its size when opened: a file that grows meanwhile is not followed.
    std::string data(static_cast<std::size_t>(file.size()), '\0');
    if (nulls) *nulls = 0;
    data.resize(file.read(data.data(), data.size(), nulls));
    return data;
}

std::size_t nullBytesIn(std::string_view bytes) {
    std::size_t n = 0;
    for (const char* at = bytes.data(), *end = bytes.data() + bytes.size();;) {
        const void* found = std::memchr(at, 0, static_cast<std::size_t>(end - at));
        if (!found) return n;
        ++n;
        at = static_cast<const char*>(found) + 1;
    }
}

bool blankStrayNulls(char* bytes, std::size_t size) {
    if (std::memchr(bytes, 0, size) == nullptr) return false;
    return blankStrayNulls(bytes, size, nullBytesIn(std::string_view(bytes, size)));
}

bool blankStrayNulls(char* bytes, std::size_t size, std::size_t nulls) {
    if (nulls == 0 || damagedTextReason(std::string_view(bytes, size), nulls)) return false;
    for (char* at = bytes; (at = static_cast<char*>(std::memchr(at, 0, static_cast<std::size_t>(bytes + size - at))));)
        *at++ = ' ';
    return true;
}

std::optional<std::string> damagedTextReason(std::string_view bytes) { return damagedTextReason(bytes, nullBytesIn(bytes)); }

std::optional<std::string> damagedTextReason(std::string_view bytes, std::size_t nulls) {
    if (bytes.empty()) return "il est vide";
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF)))
        return "il est en UTF-16";
    // A few stray null bytes (a damaged copy) leave a text a text: they read as blanks
    // (withNullsBlanked). A file made mostly of them is not one (UTF-16 without its mark is half
    // null bytes).
    if (nulls * 10 > bytes.size()) return "il contient des octets nuls";
    // Windows-1252 text lines hold no control characters but tabs and line breaks (and the old
    // end-of-file mark); random bytes hold one in nine.
    const std::string_view sample = bytes.substr(0, std::size_t{1} << 16);
    std::size_t controls = 0;
    for (const char ch : sample) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1A && c != 0) || c == 0x7F) ++controls;
    }
    if (controls * 100 > sample.size()) return "ce n'est pas un texte";
    return std::nullopt;
}

namespace {

// The files read through readFileCached, the most recently used first in `order`.
struct FileCache {
    struct Entry {
        fs::file_time_type mtime;
        std::uintmax_t size = 0;
        std::shared_ptr<const std::string> data;
        std::list<std::string>::iterator use;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> order;
    std::size_t bytes = 0;
    std::size_t limit = kDefaultFileCacheLimit;

    void drop(std::unordered_map<std::string, Entry>::iterator it) {
        bytes -= it->second.data->size();
        order.erase(it->second.use);
        entries.erase(it);
    }
    // Drops the least recently used files until `incoming` more bytes fit.
    void makeRoom(std::size_t incoming) {
        while (!order.empty() && bytes + incoming > limit) drop(entries.find(order.back()));
    }
};

FileCache& fileCache() {
    static FileCache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const std::string> readFileCached(const fs::path& path) {
    FileCache& cache = fileCache();
    std::error_code ec;
    const auto mtime = fs::last_write_time(path, ec);
    if (ec) return nullptr;
    const auto size = fs::file_size(path, ec);
    if (ec) return nullptr;
    const std::string key = path.string();
    {
        std::lock_guard lock(cache.mutex);
        auto it = cache.entries.find(key);
        if (it != cache.entries.end()) {
            if (it->second.mtime == mtime && it->second.size == size) {
                cache.order.splice(cache.order.begin(), cache.order, it->second.use);
                return it->second.data;
            }
            cache.drop(it);
        }
    }
    std::size_t nulls = 0;
    auto bytes = readFileBytes(path, &nulls);
    if (!bytes) return nullptr;
    blankStrayNulls(bytes->data(), bytes->size(), nulls);
    auto data = std::make_shared<const std::string>(std::move(*bytes));
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.entries.find(key); it != cache.entries.end()) cache.drop(it);
    if (data->size() > cache.limit) return data;
    cache.makeRoom(data->size());
    cache.order.push_front(key);
    cache.entries.emplace(key, FileCache::Entry{mtime, size, data, cache.order.begin()});
    cache.bytes += data->size();
    return data;
}

std::size_t setFileCacheLimit(std::size_t bytes) {
    FileCache& cache = fileCache();
    std::lock_guard lock(cache.mutex);
    const std::size_t previous = cache.limit;
    cache.limit = bytes;
    cache.makeRoom(0);
    return previous;
}

namespace {
thread_local int lastWriteErrno = 0;
}  // namespace

int lastWriteError() { return lastWriteErrno; }

bool writeFileAtomic(const fs::path& path, std::string_view page, bool durable) {
    lastWriteErrno = 0;
    // A generated page names its encoding: no browser is left to guess it.
    const std::string_view declaration =
        isHtmlFileName(path.filename().string()) ? encodingDeclaration(page) : std::string_view();

    static std::atomic<unsigned> counter{0};
    const fs::path target = writeTarget(path);
    std::error_code ec, folderError;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), folderError);
    fs::path tmp = target;
    tmp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        lastWriteErrno = folderError ? folderError.value() : errno;
        return false;
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    bool ok = writeAll(fd, declaration) && writeAll(fd, page);
    if (ok && durable) ok = ::fsync(fd) == 0;
    if (!ok) lastWriteErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        lastWriteErrno = errno;
    }
    if (ok) {
        // A file written over is swapped with the new one, which then goes: renaming over it
        // makes ext4 write the new file out first, a wait of milliseconds that a page written
        // for every search would pay. A durable write, synced already, is renamed over it.
        bool swapped = false;
#if defined(__linux__) && defined(RENAME_EXCHANGE)
        if (!durable && S_ISREG(old.st_mode))
            swapped = ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
        if (swapped) ::unlink(tmp.c_str());
#endif
        if (!swapped) {
            fs::rename(tmp, target, ec);
            ok = !ec;
            if (ec) lastWriteErrno = ec.value();
        }
    }
    if (!ok) {
        fs::remove(tmp, ec);
        return false;
    }
    if (durable) syncFolder(target.parent_path());
    return true;
}

std::size_t removeStaleTemporaryFiles(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
    const auto dayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto pid = temporaryFilePid(it->path().filename().string());
        if (!pid) continue;
        const auto written = fs::last_write_time(it->path(), ec);
        if (!processRuns(*pid) || (!ec && written < dayAgo)) stale.push_back(it->path());
        ec.clear();
    }
    for (const fs::path& p : stale)
        if (fs::remove(p, ec)) ++removed;
    return removed;
}

}  // namespace orvanel
