#include "core/dictionaries/scratch_buffers.h"

namespace orvanel {

std::string_view LineListBuffer::item(std::size_t index) const {
    return index < items_.size() ? std::string_view(items_[index]) : std::string_view();
}

LineListBuffer& lstHebreu() {
    static LineListBuffer list;
    return list;
}

TextBuffers& scratchText() {
    static TextBuffers buffers;
    return buffers;
}

void resetScratchBuffers() {
    lstHebreu().clear();
    scratchText() = TextBuffers{};
}

}  // namespace orvanel
