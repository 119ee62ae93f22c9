#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One access-list entry: the server address an application version uses.
struct jsServer {
    int32_t VERSION = 0;
    std::string IP;
    int32_t PORT = 0;
};

// The part of the built-in access list ("json/access") the start-up check
// reads: the entries of "ACCESSSERVERS_NEW".
class csAccessList {
public:
    // False (with the reason) on text that is not such a list; a missing
    // key leaves its field at 0 or empty.
    static bool Parse(std::string_view json, std::vector<jsServer>& servers, std::string* error);

    // The first entry whose version equals the application's, else the
    // first entry; none for an empty list.
    static const jsServer* Choose(const std::vector<jsServer>& servers, int32_t appVersion);

    // The application version read as a decimal integer; -1 when the text
    // is not one (no entry then matches and the first is used).
    static int32_t AppVersionNumber(std::string_view version);
};
