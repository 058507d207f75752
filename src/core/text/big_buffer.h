// Memory for the large arrays of the prepared texts (a whole text file, its searchable copy,
// its line table): left uninitialised, and held in large pages where the system offers them,
// since touching a few megabytes page by page costs more than reading them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace orvanel {

class BigBuffer {
public:
    BigBuffer() = default;
    explicit BigBuffer(std::size_t bytes);
    ~BigBuffer();
    BigBuffer(BigBuffer&& other) noexcept;
    BigBuffer& operator=(BigBuffer&& other) noexcept;
    BigBuffer(const BigBuffer&) = delete;
    BigBuffer& operator=(const BigBuffer&) = delete;

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_, size_}; }
    // Keeps the first `bytes` only (never more than it holds).
    void shrink(std::size_t bytes) {
        if (bytes < size_) size_ = bytes;
    }
    // What it takes from memory.
    std::size_t capacity() const { return capacity_; }
    // The line feeds it holds, when they were counted as it was read.
    std::optional<std::size_t> lineFeeds() const { return lineFeeds_; }
    void setLineFeeds(std::size_t n) { lineFeeds_ = n; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::optional<std::size_t> lineFeeds_;
};

// A whole file read straight into a buffer; nullopt when it cannot be read (or is a folder).
// `nulls`, when given, gets the count of its null bytes, taken while reading, and the buffer
// its count of line feeds, taken in the same pass.
std::optional<BigBuffer> readIntoBigBuffer(const std::filesystem::path& path, std::size_t* nulls = nullptr);

}  // namespace orvanel
