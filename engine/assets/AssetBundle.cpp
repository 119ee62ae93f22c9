/*
 * Serves text entries from a zip archive whose file is read into memory once. Loading opens the
 * zip over those bytes and maps each entry name to its position in the archive. A later request
 * looks the name up and reads by position, and one path also keeps the asset it made so that
 * repeated requests share it. The archive pointer doubles as the loaded state: once unloading has
 * reset it, lookups and reads fail.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>

namespace eng {

struct AssetBundle::Archive {
    // The bundle file's bytes, read once: its assets are then read with no
    // call to the file system each.
    std::string bytes;
    zip_t* zip = nullptr;
    // This body runs before the members are destroyed, so the zip is let go while the bytes it
    // reads from still exist.
    ~Archive() {
        if (zip) zip_discard(zip);  // read-only: nothing to write back
    }
};

namespace {

std::string ZipErrorText(int code) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    // The message belongs to err, so it is copied into a string before zip_error_fini releases it.
    std::string text = zip_error_strerror(&err);
    zip_error_fini(&err);
    return text;
}

std::string BundleLabel(std::string_view name) { return "asset bundle '" + std::string(name) + "'"; }

bool ReadWhole(const std::string& path, std::string& bytes, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        why = "cannot be read";
        return false;
    }
    if (size == 0) {
        why = "not a zip archive";  // opened from memory, no bytes would make an empty archive
        return false;
    }
    // Checked before the resize below, so an oversized file costs no allocation.
    if (size > AssetBundle::kMaxBundleBytes) {
        why = "file of " + std::to_string(size) + " bytes is too large";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = "cannot be read";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    // The size was taken before the read, so both directions are tested: with 100 bytes expected,
    // a file cut to 80 gives a short read, and one grown to 120 still has a byte for fgetc. ferror
    // tells a failed read from a real end of file, as fgetc returns EOF for both.
    const bool whole = got == bytes.size() && std::fgetc(f) == EOF && !std::ferror(f);
    std::fclose(f);
    if (!whole) why = "changed while it was read";
    return whole;
}

}  // namespace

AssetBundle::AssetBundle(std::string name) : m_name(std::move(name)) {}

AssetBundle::~AssetBundle() = default;

AssetBundleLoad AssetBundle::LoadFromFile(const std::string& path) {
    AssetBundleLoad result;
    const std::string name = std::filesystem::path(path).filename().string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        result.error = BundleLabel(name) + ": no such file (" + path + ")";
        return result;
    }
    auto archive = std::make_unique<Archive>();
    std::string why;
    if (!ReadWhole(path, archive->bytes, why)) {
        result.error = BundleLabel(name) + ": " + why + " (" + path + ")";
        return result;
    }
    zip_error_t err;
    zip_error_init(&err);
    // The 0 leaves the buffer with us: libzip neither copies nor frees it. The bytes must
    // therefore stay unchanged and outlive the zip, which is why both live in one heap-allocated
    // Archive that is moved only by pointer.
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &err);
    zip_t* z = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &err) : nullptr;
    // Taken before zip_error_fini, because the failure branch below still needs the code.
    const int code = zip_error_code_zip(&err);
    zip_error_fini(&err);
    if (!z) {
        if (source) zip_source_free(source);  // the archive did not take it
        result.error = BundleLabel(name) + ": " +
                       (code == ZIP_ER_NOZIP ? std::string("not a zip archive") : ZipErrorText(code)) + " (" +
                       path + ")";
        return result;
    }
    archive->zip = z;
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(name));
    bundle->m_archive = std::move(archive);

    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entry || !*entry) continue;
        std::string entryName(entry);
        if (entryName.back() == '/') continue;  // a folder
        // The position counts skipped entries too, since libzip reads by it: in an archive of "a/"
        // and "a/x.txt", the text is stored with index 1.
        bundle->m_entries.emplace(std::move(entryName), Entry{static_cast<std::uint64_t>(i), nullptr});
    }
    result.bundle = std::move(bundle);
    return result;
}

// Opens and discards the archive without reading any entry's data, so an entry with damaged
// contents shows only when it is read.
bool AssetBundle::IsArchive(const std::string& path, std::string* why) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        if (why) *why = code == ZIP_ER_NOZIP ? std::string("not a zip archive") : ZipErrorText(code);
        return false;
    }
    zip_discard(z);
    return true;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return m_archive && m_entries.find(assetName) != m_entries.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!m_archive) return names;
    names.reserve(m_entries.size());
    for (const auto& [n, entry] : m_entries) names.push_back(n);
    return names;
}

// The first successful call creates the asset, and later calls return a Ref to that same object,
// which the entry owns. A failed read stores nothing, so the next call tries again.
Ref<TextAsset> AssetBundle::LoadTextAsset(std::string_view assetName, std::string* error) {
    if (!m_archive) {
        if (error)
            *error = BundleLabel(m_name) + ", asset '" + std::string(assetName) + "': the bundle is unloaded";
        return Ref<TextAsset>();
    }
    // one lookup finds the asset read before or where to read it
    const auto entry = m_entries.find(assetName);
    if (entry != m_entries.end() && entry->second.loaded) return Ref<TextAsset>(entry->second.loaded.get());
    std::string text;
    // An unknown name goes in as kNoEntry, which ReadEntry always refuses, so the lines after this
    // one can rely on entry being valid.
    if (!ReadEntry(assetName, entry == m_entries.end() ? kNoEntry : entry->second.index, text, error))
        return Ref<TextAsset>();
    entry->second.loaded = std::make_unique<TextAsset>(entry->first, std::move(text));
    return Ref<TextAsset>(entry->second.loaded.get());
}

// Copies the text out without creating a kept asset; one already loaded saves the read from the
// archive.
bool AssetBundle::ReadTextAsset(std::string_view assetName, std::string& text, std::string* error) {
    if (!m_archive) return ReadEntry(assetName, kNoEntry, text, error);
    const auto entry = m_entries.find(assetName);
    if (entry != m_entries.end() && entry->second.loaded) {
        text = entry->second.loaded->text();
        return true;
    }
    return ReadEntry(assetName, entry == m_entries.end() ? kNoEntry : entry->second.index, text, error);
}

// Shared by both readers. The unloaded check comes before the index check, so a caller passing
// kNoEntry after an unload gets the right message. On failure, text may already be overwritten, so
// it counts only when the result is true.
bool AssetBundle::ReadEntry(std::string_view assetName, std::uint64_t index, std::string& text,
                            std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = BundleLabel(m_name) + ", asset '" + std::string(assetName) + "': " + why;
        return false;
    };
    if (!m_archive) return fail("the bundle is unloaded");
    if (index == kNoEntry) return fail("no such asset");

    zip_t* z = m_archive->zip;
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known, as the limit, the buffer and the completeness test below all depend
    // on it.
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return fail(std::string("cannot read: ") + zip_strerror(z));
    if (st.size > kMaxAssetBytes) return fail("asset of " + std::to_string(st.size) + " bytes is too large");

    zip_file_t* f = zip_fopen_index(z, index, 0);
    if (!f) return fail(std::string("cannot open: ") + zip_strerror(z));
    text.assign(static_cast<std::size_t>(st.size), '\0');
    zip_uint64_t got = 0;
    // One call may return less than asked: an entry of 10 bytes can arrive as 6 and then 4. Zero
    // or a negative count ends the loop early, leaving got short of the size.
    while (got < st.size) {
        const zip_int64_t n = zip_fread(f, text.data() + got, st.size - got);
        if (n <= 0) break;
        got += static_cast<zip_uint64_t>(n);
    }
    // a checksum mismatch shows on the last read or on close
    char extra;
    // Asking for one byte more finds data beyond the stated size and also takes libzip to the end
    // of the entry, where it compares the checksum.
    const bool overlong = got == st.size && zip_fread(f, &extra, 1) > 0;
    // Copied before zip_fclose, which frees the file and its error with it.
    std::string readError = zip_error_strerror(zip_file_get_error(f));
    const bool closedOk = zip_fclose(f) == 0;
    if (got != st.size || overlong || !closedOk) return fail("damaged entry (" + readError + ")");
    return true;
}

// With false, loaded assets move to m_kept, so Refs handed out earlier still point at living
// objects. With true, those kept by an earlier call go as well, and clearing the entries destroys
// the rest.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    m_archive.reset();
    if (unloadAllLoadedObjects) {
        m_kept.clear();
    } else {
        for (auto& [name, entry] : m_entries)
            if (entry.loaded) m_kept.push_back(std::move(entry.loaded));
    }
    m_entries.clear();
}

}  // namespace eng
