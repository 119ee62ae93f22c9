// Seeds of the bundle target: small bundles of the sample tables, stored and compressed, as the
// packing tool makes them.
#include <zip.h>

#include "FixtureSeeds.h"

namespace {

// Packs the texts of the given assets into one zip file; main calls it six times, for three
// fixture folders, each stored and then deflated. An entry is named by its file's stem, so two
// assets that differ only in extension clash and the result is false. main reports a seed as taken
// only after its bundle was written.
bool Bundle(const std::filesystem::path& file, const std::vector<std::filesystem::path>& assets,
            bool compress) {
    int code = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (z == nullptr) return false;
    std::vector<std::string> texts;
    // libzip keeps pointers into these strings and reads them in zip_close, so the vector must not
    // reallocate while it fills.
    texts.reserve(assets.size());
    for (const auto& a : assets) {
        texts.push_back(fuzzseeds::ReadAll(a));
        zip_source_t* src = zip_source_buffer(z, texts.back().data(), texts.back().size(), 0);
        const zip_int64_t i = zip_file_add(z, a.stem().c_str(), src, ZIP_FL_ENC_UTF_8);
        if (i < 0) return false;
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 0);
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(i), 0, 0);
    }
    return zip_close(z) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir;
    if (!fuzzseeds::Folder(argc, argv, dir)) return 2;
    fuzzseeds::Writer seeds(dir);
    for (const char* folder : {"mai", "wave", "items"})
        for (bool compress : {false, true}) {
            if (!Bundle(seeds.Next(), fuzzseeds::SmallFiles(folder, 2048), compress)) {
                std::fprintf(stderr, "cannot write a bundle of %s\n", folder);
                return 1;
            }
            seeds.Took();
        }
    return seeds.Done();
}
