#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/csAccessList.h"  // jsServer

// The access-server list: servers, store links, maintenance and the bundle
// sets per application version. A missing key leaves its field at 0, empty
// or absent.
struct jsStoreArray {
    std::string GOOGLEPLAY;
};

struct jsInspections {
    int32_t ISINSPECT = 0;
    std::string MESSAGE;
};

struct jsAssetbundle {
    jsStoreArray MARKETURL;
};

struct jsAssetinfo {
    std::string ASSET;
    std::string DATA;
    int32_t VERSION = 0;
};

struct jsAssetResources {
    int32_t VERSION = 0;
    jsAssetinfo EVENT, SYSTEMJSON, MAI, WAVE, SCRIPTS, ITEMS;
};

struct jsAccessserverArray {
    std::vector<jsServer> ACCESSSERVERS_NEW;
    int32_t VERSION = 0;
    std::string GAMEVERSION;
    std::optional<jsInspections> INSPECTION;
    std::vector<jsAssetbundle> ASSETS;
    std::vector<jsAssetResources> RESOURCES;

    // False (with the reason) on text that is not such a list.
    static bool Parse(std::string_view json, jsAccessserverArray& out, std::string* error);

    // The first set whose version equals appVersion, else the first; none
    // when the list has no set.
    const jsAssetResources* ChooseResources(int32_t appVersion) const;
};
