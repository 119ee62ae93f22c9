#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csBundleentry.h"

namespace eng {
class AssetBundle;
class TextAsset;
}  // namespace eng

// Where a data bundle comes from: its address and the access list's version of it.
struct csBundlesource {
    std::string url;
    int32_t version = 0;
};

// How one fetch of a data bundle went.
struct csBundlefetch {
    bool filed = false;      // the bundle is open and filed under its name
    bool fromCache = false;  // the copy came from the bundle cache, not the network
    std::string error;       // why it is not filed
    std::string writeError;  // why the data folder could not take the copy; empty otherwise
};

// The downloaded data bundles by name. The boot sequence empties and fills
// m_assetDic; the table loader, wave readers and story screens take text
// assets out of it.
class csAssetBundleManager : public eng::Component {
public:
    using BundleDic = std::map<std::string, csBundleentry, std::less<>>;

    // How often one fetch asks for a bundle whose transfer broke off, and the pause before the
    // second try (the next pauses grow by as much).
    static constexpr int kFetchAttempts = 3;
    static constexpr float kRetrySeconds = 1.f;

    // Fetches bundle `name` from its source in m_dicSources (the cached copy of that version when
    // there is one), opens it and files it under its name in place of what was filed before. A
    // download cut off on its way is tried again, up to kFetchAttempts in all.
    eng::TaskOf<csBundlefetch> CoFetchBundle(std::string name);
    // A bundle that could not be read: its cached copy is deleted and it is fetched once more, in
    // the background; nothing when a fetch of it is already under way or it has no source.
    void RefetchBundle(std::string_view name);
    // Deletes the cached copy of the bundle's version, so that the next fetch downloads it.
    void DropCachedBundle(std::string_view name) const;
    bool IsFetching(std::string_view name) const { return m_setFetching.count(name) != 0; }

    // The filed bundle of that name; nullptr when none was filed (a failed
    // download) or the entry holds no bundle, with *error saying which.
    eng::AssetBundle* GetBundle(std::string_view bundleName, std::string* error = nullptr) const;

    // Text asset `assetName` of bundle `bundleName`; none when the bundle is
    // not filed, unloaded or lacks the asset, with *error naming both.
    eng::Ref<eng::TextAsset> LoadTextAsset(std::string_view bundleName, std::string_view assetName,
                                           std::string* error = nullptr) const;

    // Its text, read for the table loader alone (the bundle keeps nothing of it): throws
    // csTableError naming both instead of none.
    std::string ReadTableAsset(std::string_view bundleName, std::string_view assetName) const;

    BundleDic m_assetDic;
    // The source of every bundle the boot asked for, filed or not, so that one can be asked again.
    std::map<std::string, csBundlesource, std::less<>> m_dicSources;
    std::string m_strGongjiurl;  // notice page address, kept for the screens

private:
    // GetBundle, its error naming the asset asked for.
    eng::AssetBundle* BundleFor(std::string_view bundleName, std::string_view assetName,
                                std::string* error) const;
    eng::Task CoRefetchBundle(std::string name);
    std::set<std::string, std::less<>> m_setFetching;
};
