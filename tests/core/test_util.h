// Helpers shared by the core tests.
#pragma once

#include "core/text/cp1252.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanel::test {

// Test sources are UTF-8; the core works on Windows-1252 bytes.
inline std::string W(std::string_view utf8) { return utf8ToCp1252(utf8); }

inline std::filesystem::path fixtures() { return ORVANEL_FIXTURES_DIR; }

// A fresh empty folder under the system temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes bytes to a file under the folder, creating parents.
    std::filesystem::path write(const std::string& relative, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace orvanel::test
