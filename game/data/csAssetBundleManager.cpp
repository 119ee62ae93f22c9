#include "game/data/csAssetBundleManager.h"

#include "engine/assets/AssetBundle.h"
#include "game/data/csTableError.h"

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

eng::Ref<eng::TextAsset> csAssetBundleManager::LoadTextAsset(std::string_view bundleName,
                                                             std::string_view assetName,
                                                             std::string* error) const {
    eng::AssetBundle* bundle = GetBundle(bundleName, error);
    if (!bundle) {
        if (error) *error += " (asking for asset '" + std::string(assetName) + "')";
        return {};
    }
    return bundle->LoadTextAsset(assetName, error);
}

eng::TextAsset& csAssetBundleManager::LoadTableAsset(std::string_view bundleName,
                                                     std::string_view assetName) const {
    std::string error;
    eng::Ref<eng::TextAsset> asset = LoadTextAsset(bundleName, assetName, &error);
    if (!asset) throw csTableError(error);
    return *asset;
}
