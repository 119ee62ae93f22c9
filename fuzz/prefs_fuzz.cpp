// The preference file's reader on arbitrary bytes. Whatever it keeps, written again, reads back
// whole and writes the very same text once more: a store never writes what it cannot read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace eng::prefsfile;
    Reading first;
    Parse(std::string_view(reinterpret_cast<const char*>(data), size), first);
    if (first.dropped.size() > first.droppedCount) std::abort();
    std::string text;
    Serialize(first.entries, text);
    Reading again;
    Parse(text, again);
    if (!again.Whole() || again.entries.size() != first.entries.size()) std::abort();
    std::string twice;
    Serialize(again.entries, twice);
    if (twice != text) std::abort();
    return 0;
}
