#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"

namespace eng {

class AssetBundle;

// What LoadFromFile gives: the bundle, or none and a text naming the bundle.
struct AssetBundleLoad {
    std::shared_ptr<AssetBundle> bundle;
    std::string error;
    explicit operator bool() const noexcept { return bundle != nullptr; }
};

// One downloaded bundle: a zip archive of named assets, the zip entry's name
// being the asset's name ("missiles", "popupcodes"). The file is read whole
// when the bundle opens and its bytes kept until Unload; assets are read from
// them on first load and kept, so loading a name twice gives the same object.
// Main thread only.
class AssetBundle : public Object {
public:
    // Largest asset the reader accepts; a damaged directory could claim more.
    static constexpr std::uint64_t kMaxAssetBytes = 64ull * 1024 * 1024;
    // Largest bundle file opened: it is held in memory while open.
    static constexpr std::uint64_t kMaxBundleBytes = 256ull * 1024 * 1024;

    ~AssetBundle() override;

    // A file that is missing, unreadable or not a zip is an error value whose
    // text names the bundle (the file's last path component) and the reason.
    static AssetBundleLoad LoadFromFile(const std::string& path);
    // Whether the file opens as a consistent zip archive (any thread: it
    // makes no engine object); *why says what is wrong when it does not.
    static bool IsArchive(const std::string& path, std::string* why = nullptr);

    // The bundle's name: the last component of the path it was opened from.
    const std::string& name() const noexcept { return m_name; }

    // None when the bundle has no such asset, the asset cannot be read, or
    // the bundle was unloaded; *error (when given) then says which and why.
    Ref<TextAsset> LoadTextAsset(std::string_view assetName, std::string* error = nullptr);
    // The asset's text into `text` without keeping it in the bundle, for a text read once (the
    // data tables: what the bundle kept would outlive the records made of it); false on the same
    // faults. An asset loaded before is copied from where it is.
    bool ReadTextAsset(std::string_view assetName, std::string& text, std::string* error = nullptr);

    template <class T>
    Ref<T> LoadAsset(std::string_view assetName, std::string* error = nullptr) {
        static_assert(std::is_same_v<T, TextAsset>, "bundles hold text assets");
        return LoadTextAsset(assetName, error);
    }

    bool Contains(std::string_view assetName) const;

    // Every asset name in the archive, sorted; empty once unloaded.
    std::vector<std::string> GetAllAssetNames() const;

    // Closes the archive; nothing more can be loaded from the bundle. With
    // true, every asset loaded from it is destroyed too (handles to them read
    // as none); with false they stay alive as long as the bundle object does.
    void Unload(bool unloadAllLoadedObjects);

    bool isUnloaded() const noexcept { return m_archive == nullptr; }

private:
    struct Archive;
    explicit AssetBundle(std::string name);

    std::string m_name;
    std::unique_ptr<Archive> m_archive;
    struct Entry {
        std::uint64_t index = 0;            // in the zip
        std::unique_ptr<TextAsset> loaded;  // once read
    };
    std::map<std::string, Entry, std::less<>> m_entries;          // by asset name
    static constexpr std::uint64_t kNoEntry = ~std::uint64_t{0};  // an index no zip entry has
    bool ReadEntry(std::string_view assetName, std::uint64_t index, std::string& text, std::string* error);
    std::vector<std::unique_ptr<TextAsset>> m_kept;  // loaded before an Unload(false)
};

}  // namespace eng
