/*
 * Reads the JSON access list into jsServer entries and picks the one for an application version.
 * Parse fills the vector, AppVersionNumber turns the version text into a number, and Choose takes
 * both.
 */
#include "game/data/csAccessList.h"

#include <charconv>

#include "game/data/jsRead.h"

namespace {

// A missing or null value leaves out untouched, so the defaults of jsServer stay.
template <class T>
void Field(const nlohmann::json& obj, const char* key, T& out) {
    auto it = obj.find(key);
    if (it != obj.end() && !it->is_null()) jsGet(*it, out);
}

}  // namespace

bool csAccessList::Parse(std::string_view json, std::vector<jsServer>& servers, std::string* error) {
    servers.clear();
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        // Thrown as the library's own exception so that a wrong shape and bad syntax end in the
        // same handler below.
        if (!root.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &root);
        auto list = root.find("ACCESSSERVERS_NEW");
        if (list == root.end() || list->is_null()) return true;
        if (!list->is_array()) throw nlohmann::json::type_error::create(302, "expected an array", &*list);
        for (const auto& e : *list) {
            if (!e.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &e);
            jsServer s;
            Field(e, "VERSION", s.VERSION);
            Field(e, "IP", s.IP);
            Field(e, "PORT", s.PORT);
            servers.push_back(std::move(s));
        }
        return true;
    } catch (const nlohmann::json::exception& ex) {
        // Drops entries read before the bad one, so a failure gives no partial list.
        servers.clear();
        if (error != nullptr) *error = ex.what();
        return false;
    }
}

// The result points into servers and is valid until that vector changes or goes away.
const jsServer* csAccessList::Choose(const std::vector<jsServer>& servers, int32_t appVersion) {
    for (const auto& s : servers) {
        if (s.VERSION == appVersion) return &s;
    }
    return servers.empty() ? nullptr : &servers.front();
}

int32_t csAccessList::AppVersionNumber(std::string_view version) {
    int32_t v = 0;
    const auto res = std::from_chars(version.data(), version.data() + version.size(), v);
    // The whole text must be used up: "12a" stops at the "a" and gives -1, as does a number too
    // large for int32_t.
    if (res.ec != std::errc() || res.ptr != version.data() + version.size() || version.empty()) return -1;
    return v;
}
