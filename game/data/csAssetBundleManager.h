#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/csBundleentry.h"

namespace eng {
class AssetBundle;
class TextAsset;
}  // namespace eng

// The downloaded data bundles by name. The boot sequence empties and fills
// m_assetDic; the table loader, wave readers and story screens take text
// assets out of it.
class csAssetBundleManager : public eng::Component {
public:
    using BundleDic = std::map<std::string, csBundleentry, std::less<>>;

    // The filed bundle of that name; nullptr when none was filed (a failed
    // download) or the entry holds no bundle, with *error saying which.
    eng::AssetBundle* GetBundle(std::string_view bundleName, std::string* error = nullptr) const;

    // Text asset `assetName` of bundle `bundleName`; none when the bundle is
    // not filed, unloaded or lacks the asset, with *error naming both.
    eng::Ref<eng::TextAsset> LoadTextAsset(std::string_view bundleName, std::string_view assetName,
                                           std::string* error = nullptr) const;

    // The same for the table loader: throws csTableError instead of none.
    eng::TextAsset& LoadTableAsset(std::string_view bundleName, std::string_view assetName) const;

    BundleDic m_assetDic;
    std::string m_strGongjiurl;  // notice page address, kept for the screens
};
