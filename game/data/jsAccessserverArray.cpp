/*
 * Turns the access-server JSON into records and picks a bundle set from them. Parse reads the text
 * into a tree, and the from_json overloads then fill the nested records, each JSR line naming a
 * field that is also its key.
 */
#include "game/data/jsAccessserverArray.h"

#include "game/data/jsRead.h"

void from_json(const nlohmann::json& j, jsServer& r) {
    JSR(VERSION);
    JSR(IP);
    JSR(PORT);
}
void from_json(const nlohmann::json& j, jsStoreArray& r) { JSR(GOOGLEPLAY); }
void from_json(const nlohmann::json& j, jsInspections& r) {
    JSR(ISINSPECT);
    JSR(MESSAGE);
}
void from_json(const nlohmann::json& j, jsAssetbundle& r) { JSR(MARKETURL); }
void from_json(const nlohmann::json& j, jsAssetinfo& r) {
    JSR(ASSET);
    JSR(DATA);
    JSR(VERSION);
}
void from_json(const nlohmann::json& j, jsAssetResources& r) {
    JSR(VERSION);
    JSR(EVENT);
    JSR(SYSTEMJSON);
    JSR(MAI);
    JSR(WAVE);
    JSR(SCRIPTS);
    JSR(ITEMS);
}
void from_json(const nlohmann::json& j, jsAccessserverArray& r) {
    JSR(ACCESSSERVERS_NEW);
    JSR(VERSION);
    JSR(GAMEVERSION);
    JSR(INSPECTION);
    JSR(ASSETS);
    JSR(RESOURCES);
}

bool jsAccessserverArray::Parse(std::string_view json, jsAccessserverArray& out, std::string* error) {
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        // Filled apart from out, so an exception halfway through leaves the caller's list as it
        // was.
        jsAccessserverArray list;
        jsGet(root, list);
        out = std::move(list);
        return true;
    } catch (const nlohmann::json::exception& ex) {
        if (error != nullptr) *error = ex.what();
        return false;
    }
}

const jsAssetResources* jsAccessserverArray::ChooseResources(int32_t appVersion) const {
    for (const auto& r : RESOURCES) {
        // Exact match only: with sets 99 and 100, version 101 falls through to 99 if that comes
        // first. The pointer refers into RESOURCES and lasts only as long as that vector is
        // unchanged.
        if (r.VERSION == appVersion) return &r;
    }
    return RESOURCES.empty() ? nullptr : &RESOURCES.front();
}
