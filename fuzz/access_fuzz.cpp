// The access list's JSON on arbitrary text: the first byte picks the reader (the whole list as
// the boot reads it, or the start-up check's entries); a list that reads gives a choice that is
// one of its own entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/csAccessList.h"
#include "game/data/jsAccessserverArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view json(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        jsAccessserverArray list;
        if (!jsAccessserverArray::Parse(json, list, &error)) return 0;
        for (int32_t version : {list.VERSION, 0, -1}) {
            const jsAssetResources* set = list.ChooseResources(version);
            if ((set == nullptr) != list.RESOURCES.empty()) std::abort();
            if (set && (set < list.RESOURCES.data() || set >= list.RESOURCES.data() + list.RESOURCES.size()))
                std::abort();
        }
    } else {
        std::vector<jsServer> servers;
        if (!csAccessList::Parse(json, servers, &error)) return 0;
        const jsServer* entry =
            csAccessList::Choose(servers, csAccessList::AppVersionNumber(json.substr(0, 4)));
        if ((entry == nullptr) != servers.empty()) std::abort();
    }
    return 0;
}
