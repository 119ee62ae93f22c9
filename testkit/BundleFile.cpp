/*
 * Packs test assets into a zip archive with libzip and reads bundles back through the engine's own
 * AssetBundle loader, so a round trip exercises that loader too.
 */
#include "testkit/BundleFile.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/assets/AssetBundle.h"

namespace testkit {

void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string>& assets) {
    std::filesystem::create_directories(path.parent_path());
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr) << "cannot write " << path;
    for (const auto& [name, text] : assets) {
        // The 0 means libzip neither copies nor frees the buffer. It reads it in zip_close, so the
        // strings must stay alive until then.
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    if (zip_close(z) != 0) {
        // A failed zip_close leaves the archive open: its message is read first, then zip_discard
        // frees it.
        ADD_FAILURE() << "cannot write " << path << ": " << zip_strerror(z);
        zip_discard(z);
    }
}

std::map<std::string, std::string> ReadBundle(const std::filesystem::path& path) {
    std::map<std::string, std::string> assets;
    if (!std::filesystem::is_regular_file(path)) return assets;
    auto load = eng::AssetBundle::LoadFromFile(path.string());
    if (!load) return assets;
    for (const std::string& name : load.bundle->GetAllAssetNames())
        if (auto a = load.bundle->LoadTextAsset(name)) assets[name] = a->text();
    load.bundle->Unload(true);
    return assets;
}

}  // namespace testkit
