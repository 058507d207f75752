// The settings file: parsed from the input, written back and parsed again, every known key
// (and one key of the input) must give the same value and the same "set" state; a value set
// from the input survives the same round trip.
#include "core/text/settings.h"
#include "fuzz_support.h"

using namespace orvanel;

namespace {

void checkSame(const Settings& a, const Settings& b, std::string_view extraKey) {
    for (const SettingInfo& row : kSettings) {
        fuzz::check(a.value(row.key) == b.value(row.key));
        fuzz::check(a.isSet(row.key) == b.isSet(row.key));
    }
    fuzz::check(a.value(extraKey) == b.value(extraKey));
}

}  // namespace

// Input: byte choosing a known key, a line of value, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const SettingInfo& row = kSettings[fields.byte() % kSettings.size()];
    const std::string_view value = fields.line();
    const std::string_view file = fields.rest();

    Settings first = Settings::parse(file);
    const std::string bytes = first.toFileBytes();
    const Settings second = Settings::parse(bytes);
    checkSame(first, second, value);
    // Written again, the file does not change any more.
    fuzz::check(second.toFileBytes() == bytes);

    first.set(row.key, value);
    fuzz::check(first.isSet(row.key));
    const Settings third = Settings::parse(first.toFileBytes());
    checkSame(first, third, value);
    return 0;
}
