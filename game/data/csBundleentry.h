#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class AssetBundle;
}

// One loaded data bundle as the store files it: its name, the version from
// the access list, and the bundle (set by the boot sequence after download).
class csBundleentry {
public:
    // Throws csTableError when the version text is not a 32-bit decimal
    // integer (white space around it and a sign are allowed).
    csBundleentry(std::string key, std::string_view versionText);

    std::string m_strBundlename;
    int32_t m_iVersion = 0;
    std::shared_ptr<eng::AssetBundle> m_Bundle;
};
