/*
 * Builds a bundle's entry from its name and version text, refusing text that is not wholly a
 * 32-bit number; the bundle itself is set later.
 */
#include "game/data/csBundleentry.h"

#include <charconv>

#include "engine/assets/AssetBundle.h"
#include "game/data/csTableError.h"

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool ParseInt32(std::string_view s, int32_t& out) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    // std::from_chars takes no leading plus, so it is cut off here; without the check below, "+-1"
    // would then pass as -1.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;  // one sign only
    }
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end check refuses leftovers as in "7a", the error code refuses overflow.
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

csBundleentry::csBundleentry(std::string key, std::string_view versionText)
    : m_strBundlename(std::move(key)) {
    if (!ParseInt32(versionText, m_iVersion))
        throw csTableError("asset bundle '" + m_strBundlename + "': version '" + std::string(versionText) +
                           "' is not a decimal integer");
}
