// The bundle (zip) reader on arbitrary bytes, opened from a file as a downloaded bundle is (an
// in-memory one): the quick check and the opening agree, and every asset it lists either reads
// or says why not, never past what the reader allows.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("bundle", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) std::abort();
    if (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();

    std::string why;
    const bool archive = eng::AssetBundle::IsArchive(path, &why);
    eng::AssetBundleLoad load = eng::AssetBundle::LoadFromFile(path);
    if (archive != static_cast<bool>(load)) std::abort();
    if (!load) return 0;
    for (const std::string& name : load.bundle->GetAllAssetNames()) {
        std::string error;
        const eng::Ref<eng::TextAsset> asset = load.bundle->LoadTextAsset(name, &error);
        if (asset) {
            if (asset->text().size() > eng::AssetBundle::kMaxAssetBytes) std::abort();
            if (load.bundle->LoadTextAsset(name).get() != asset.get()) std::abort();  // kept, not read twice
        } else if (error.empty()) {
            std::abort();
        }
    }
    load.bundle->Unload(true);
    if (!load.bundle->GetAllAssetNames().empty()) std::abort();
    return 0;
}
