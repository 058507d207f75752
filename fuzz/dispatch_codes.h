// The version codes of the dispatch table, for the targets that pick a version by an input byte
// (one choice past the end takes the code from the input).
#pragma once

#include "core/analysis/dispatch.h"

#include <string_view>
#include <vector>

namespace orvanel::fuzz {

inline const std::vector<std::string_view>& dispatchCodes() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> all;
        for (const DispatchRow& row : dispatchTable()) all.insert(all.end(), row.codes.begin(), row.codes.end());
        return all;
    }();
    return list;
}

}  // namespace orvanel::fuzz
