/*
 * Downloads data bundles, opens them and hands out their text assets by name. A fetch looks its
 * address and version up in m_dicSources, waits for the download over as many frames as it takes,
 * and files the opened bundle in m_assetDic, where the readers find it. Readers go through
 * GetBundle, so they share its error texts. While a fetch runs, its name stands in m_setFetching,
 * which keeps a refetch from starting beside it.
 */
#include "game/data/csAssetBundleManager.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetBundle.h"
#include "engine/debug/Debug.h"
#include "engine/net/Download.h"
#include "game/data/csTableError.h"

namespace {

// Marks a bundle as being fetched for as long as the fetch's frame lives, however it ends. The
// frame may belong to another component's task and outlive the store.
class FetchMark {
public:
    FetchMark(csAssetBundleManager& store, std::set<std::string, std::less<>>& set, std::string name)
        : m_Store(&store), m_Set(set), m_Name(std::move(name)) {
        m_Set.insert(m_Name);
    }
    ~FetchMark() {
        // m_Set is a member of the store, so it may be touched only while the store lives; the Ref
        // turns empty once the component is destroyed.
        if (m_Store) m_Set.erase(m_Name);
    }
    FetchMark(const FetchMark&) = delete;
    FetchMark& operator=(const FetchMark&) = delete;

private:
    eng::Ref<csAssetBundleManager> m_Store;
    std::set<std::string, std::less<>>& m_Set;
    std::string m_Name;
};

}  // namespace

eng::AssetBundle* csAssetBundleManager::GetBundle(std::string_view bundleName, std::string* error) const {
    const auto it = m_assetDic.find(bundleName);
    if (it == m_assetDic.end()) {
        if (error) *error = "asset bundle '" + std::string(bundleName) + "' is not loaded";
        return nullptr;
    }
    if (!it->second.m_Bundle) {
        if (error) *error = "asset bundle '" + std::string(bundleName) + "' is filed without a bundle";
        return nullptr;
    }
    return it->second.m_Bundle.get();
}

eng::AssetBundle* csAssetBundleManager::BundleFor(std::string_view bundleName, std::string_view assetName,
                                                  std::string* error) const {
    eng::AssetBundle* bundle = GetBundle(bundleName, error);
    if (!bundle && error) *error += " (asking for asset '" + std::string(assetName) + "')";
    return bundle;
}

eng::Ref<eng::TextAsset> csAssetBundleManager::LoadTextAsset(std::string_view bundleName,
                                                             std::string_view assetName,
                                                             std::string* error) const {
    eng::AssetBundle* bundle = BundleFor(bundleName, assetName, error);
    return bundle ? bundle->LoadTextAsset(assetName, error) : eng::Ref<eng::TextAsset>();
}

std::string csAssetBundleManager::ReadTableAsset(std::string_view bundleName,
                                                 std::string_view assetName) const {
    std::string error, text;
    eng::AssetBundle* bundle = BundleFor(bundleName, assetName, &error);
    // Whichever of the two steps fails first has written the error, and the second is not tried
    // without a bundle.
    if (!bundle || !bundle->ReadTextAsset(assetName, text, &error)) throw csTableError(error);
    return text;
}

eng::TaskOf<csBundlefetch> csAssetBundleManager::CoFetchBundle(std::string name) {
    csBundlefetch out;
    const auto source = m_dicSources.find(name);
    if (source == m_dicSources.end()) {
        out.error = "no source for bundle '" + name + "'";
        co_return out;
    }
    // Set after the source check, so a name without a source is not marked, and taken back at
    // every co_return below.
    const FetchMark mark(*this, m_setFetching, name);
    // Copied before the first wait: m_dicSources may be changed while this coroutine is suspended,
    // which could leave the iterator dangling.
    const int32_t version = source->second.version;
    const std::string url = source->second.url;
    std::shared_ptr<eng::DownloadRequest> req;
    // A transfer cut off on the way, or a server failing for the moment, is asked again a few
    // times before the bundle is given up.
    for (int attempt = 1;; ++attempt) {
        req = eng::DownloadRequest::StartBundle(url, name, version);
        while (!req->isDone()) co_await eng::NextFrame();
        const eng::DownloadResult& tried = req->result();
        if (tried.ok || !tried.transient || attempt == kFetchAttempts) break;
        eng::Debug::LogWarning("bundle {}: {}; asking again ({} of {})", name, tried.error, attempt + 1,
                               kFetchAttempts);
        // The pause is 1 second after the first try and 2 after the second; the third ends the
        // loop above.
        co_await eng::WaitRealtime(kRetrySeconds * static_cast<float>(attempt));
    }
    const eng::DownloadResult& r = req->result();
    // Taken over before the ok check, so the caller learns of them after a failed download too.
    out.fromCache = r.fromCache;
    out.writeError = r.writeError;
    if (!r.ok) {
        out.error = r.error;
        co_return out;
    }
    eng::AssetBundleLoad load = eng::AssetBundle::LoadFromFile(r.path.string());
    if (!load) {
        out.error = load.error;
        co_return out;
    }
    csBundleentry entry(name, std::to_string(version));
    entry.m_Bundle = load.bundle;
    m_assetDic.insert_or_assign(name, std::move(entry));
    out.filed = true;
    co_return out;
}

void csAssetBundleManager::DropCachedBundle(std::string_view name) const {
    const auto source = m_dicSources.find(name);
    if (source == m_dicSources.end()) return;
    const std::filesystem::path path = eng::Download::CachePath(source->second.version, name);
    std::error_code ec;
    // remove gives false both when there was no file and when deleting failed, so the warning
    // appears only for a file really deleted.
    if (!path.empty() && std::filesystem::remove(path, ec))
        eng::Debug::LogWarning("bundle cache: {} cannot be read; deleted", path.string());
}

void csAssetBundleManager::RefetchBundle(std::string_view name) {
    if (IsFetching(name) || m_dicSources.find(name) == m_dicSources.end()) return;
    // The refetch asks for the same version, so a copy left in the cache would be taken again
    // instead of a download.
    DropCachedBundle(name);
    // The coroutine gets its own string, since the view's text may be gone by the time it resumes.
    StartCoroutine(CoRefetchBundle(std::string(name)), "CoRefetchBundle");
}

eng::Task csAssetBundleManager::CoRefetchBundle(std::string name) {
    eng::TaskOf<csBundlefetch> fetch = CoFetchBundle(name);
    const csBundlefetch got = co_await fetch;
    if (got.filed)
        eng::Debug::Log("bundle {} fetched again", name);
    else
        eng::Debug::LogWarning("bundle {} fetched again in vain: {}", name, got.error);
}
