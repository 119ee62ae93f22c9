#include "tools/csJsoncrypt/csJsoncrypt.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>

#include "game/data/csAESCrypto.h"

namespace fs = std::filesystem;

namespace {

// A fixed entry time, so packing the same tables twice gives the same bytes.
constexpr time_t kEntryTime = 1262304000;  // 2010-01-01

constexpr std::string_view kRawExtension = ".raw";

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool Hidden(const fs::path& p) {
    const std::string n = p.filename().string();
    return !n.empty() && n[0] == '.';
}

std::vector<fs::path> SortedChildren(const fs::path& dir, std::error_code& ec) {
    std::vector<fs::path> out;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

bool ReadFile(const fs::path& p, std::string& text) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The table text of a file enciphered as the client stores it; a leading byte-order mark is not
// table text. False when the text is not UTF-8 (the cipher's round trip would change it).
bool Encipher(std::string text, std::string& stored) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    stored = csAESCrypto::AESEncrypt128(text);
    std::string back;
    return csAESCrypto::TryAESDecrypt128(stored, back) && back == text;
}

// The files the resource folders read as text assets.
bool IsTextResource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".txt" || ext == ".json" || ext == ".bytes" || ext == ".csv";
}

// An archive with no entries: libzip would not write one at all.
bool WriteEmptyZip(const std::string& path) {
    const char eocd[22] = {'P', 'K', 5, 6};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(eocd, sizeof eocd);
    return static_cast<bool>(out);
}

}  // namespace

const std::vector<std::string_view>& csJsoncrypt::BundleNames() {
    static const std::vector<std::string_view> names = {"systemjsons", "mai", "wave", "scripts", "items"};
    return names;
}

bool csJsoncrypt::WriteBundle(const std::string& bundlePath,
                              std::vector<std::pair<std::string, std::string>> assets, std::string* error) {
    const std::string label = "bundle '" + fs::path(bundlePath).filename().string() + "'";
    std::sort(assets.begin(), assets.end());
    for (std::size_t i = 0; i < assets.size(); ++i) {
        if (assets[i].first.empty()) return Fail(error, label + ": an asset has no name");
        if (i > 0 && assets[i].first == assets[i - 1].first)
            return Fail(error, label + ": asset '" + assets[i].first + "' given twice");
    }
    std::error_code ec;
    const fs::path parent = fs::path(bundlePath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) return Fail(error, label + ": cannot create folder " + parent.string() + ": " + ec.message());
    if (fs::is_directory(bundlePath, ec)) return Fail(error, label + ": " + bundlePath + " is a folder");

    if (assets.empty()) {
        if (!WriteEmptyZip(bundlePath)) return Fail(error, label + ": cannot write " + bundlePath);
        return true;
    }
    int code = 0;
    zip_t* z = zip_open(bundlePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        std::string why = zip_error_strerror(&e);
        zip_error_fini(&e);
        return Fail(error, label + ": cannot create " + bundlePath + ": " + why);
    }
    for (const auto& [name, text] : assets) {
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        const zip_int64_t idx = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (src) zip_source_free(src);
            std::string why = zip_strerror(z);
            zip_discard(z);
            return Fail(error, label + ": cannot add asset '" + name + "': " + why);
        }
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(idx), kEntryTime, 0);
    }
    if (zip_close(z) != 0) {
        std::string why = zip_strerror(z);
        zip_discard(z);
        return Fail(error, label + ": cannot write " + bundlePath + ": " + why);
    }
    return true;
}

bool csJsoncrypt::PackBundle(const std::string& folder, const std::string& bundlePath, std::string* error,
                             std::size_t* assetCount) {
    const std::string bundle = fs::path(folder).filename().string();
    const std::string label = "bundle folder '" + bundle + "'";
    std::error_code ec;
    const std::vector<fs::path> files = SortedChildren(folder, ec);
    if (ec) return Fail(error, label + ": cannot list " + folder + ": " + ec.message());

    std::vector<std::pair<std::string, std::string>> assets;
    std::map<std::string, std::string> fileOfAsset;
    for (const fs::path& file : files) {
        if (Hidden(file)) continue;
        if (fs::is_directory(file, ec))
            return Fail(error, label + ": holds the folder '" + file.filename().string() +
                                   "'; tables must sit directly in the bundle folder");
        if (!fs::is_regular_file(file, ec)) continue;
        const std::string asset = file.stem().string();
        const auto [it, fresh] = fileOfAsset.emplace(asset, file.filename().string());
        if (!fresh)
            return Fail(error, label + ": files '" + it->second + "' and '" + file.filename().string() +
                                   "' both make asset '" + asset + "'");
        std::string text;
        if (!ReadFile(file, text)) return Fail(error, label + ": cannot read " + file.string());
        if (file.extension() == kRawExtension) {
            assets.emplace_back(asset, std::move(text));
            continue;
        }
        std::string stored;
        if (!Encipher(std::move(text), stored))
            return Fail(error, label + ": file '" + file.filename().string() + "' is not UTF-8 text");
        assets.emplace_back(asset, std::move(stored));
    }
    const std::size_t count = assets.size();
    if (!WriteBundle(bundlePath, std::move(assets), error)) return false;
    if (assetCount) *assetCount = count;
    return true;
}

bool csJsoncrypt::PackFolder(const std::string& inputDir, const std::string& outputDir, std::string* error,
                             std::ostream* log) {
    std::error_code ec;
    if (!fs::is_directory(inputDir, ec)) return Fail(error, "input folder " + inputDir + " is not a folder");
    const std::vector<fs::path> children = SortedChildren(inputDir, ec);
    if (ec) return Fail(error, "cannot list " + inputDir + ": " + ec.message());

    std::vector<fs::path> folders;
    for (const fs::path& c : children) {
        if (Hidden(c)) continue;
        if (fs::is_directory(c, ec))
            folders.push_back(c);
        else if (log)
            *log << "note: " << c.filename().string() << " is not a bundle folder; left out\n";
    }
    if (folders.empty()) return Fail(error, "input folder " + inputDir + " has no bundle folder");

    fs::create_directories(outputDir, ec);
    if (ec || !fs::is_directory(outputDir)) return Fail(error, "cannot create output folder " + outputDir);

    const auto& known = BundleNames();
    for (const fs::path& folder : folders) {
        const std::string name = folder.filename().string();
        if (log && std::find(known.begin(), known.end(), name) == known.end())
            *log << "note: '" << name << "' is not one of the bundles the client reads\n";
        const std::string out = (fs::path(outputDir) / name).string();
        std::size_t count = 0;
        if (!PackBundle(folder.string(), out, error, &count)) return false;
        if (log)
            *log << name << ": " << count << (count == 1 ? " table" : " tables") << " -> " << out << "\n";
    }
    return true;
}

const std::vector<std::string_view>& csJsoncrypt::ResourceFolders() {
    static const std::vector<std::string_view> folders = {"System", "Mission", "MonsterAI", "Wave"};
    return folders;
}

bool csJsoncrypt::EncipherResources(const std::string& resourceDir, std::string* error, std::ostream* log) {
    std::error_code ec;
    if (!fs::is_directory(resourceDir, ec))
        return Fail(error, "resource folder " + resourceDir + " is not a folder");
    const fs::path root(resourceDir);
    for (std::string_view name : ResourceFolders()) {
        const std::string folder(name);
        const fs::path from = root / "json" / folder;
        const std::string label = "json/" + folder;
        // Every text resource under the folder, sub-folders too, in name order.
        std::vector<fs::path> files;
        if (fs::is_directory(from, ec)) {
            for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
                if (Hidden(it->path())) {
                    if (it->is_directory(ec)) it.disable_recursion_pending();
                    continue;
                }
                if (it->is_regular_file(ec) && IsTextResource(it->path())) files.push_back(it->path());
            }
            if (ec) return Fail(error, label + ": cannot list " + from.string() + ": " + ec.message());
        }
        std::sort(files.begin(), files.end());
        // Two resources of one name would write one file: the second would replace the first.
        std::map<std::string, fs::path> fileOfName;
        for (const fs::path& file : files) {
            const auto [it, fresh] = fileOfName.emplace(file.stem().string(), file);
            if (!fresh)
                return Fail(error, label + ": " + it->second.lexically_relative(from).string() + " and " +
                                       file.lexically_relative(from).string() + " are both resource '" +
                                       it->first + "'");
        }
        const fs::path to = root / "jsoncrypt" / folder;
        if (!files.empty()) {
            fs::create_directories(to, ec);
            if (ec) return Fail(error, label + ": cannot create folder " + to.string() + ": " + ec.message());
        }
        for (const auto& [resource, file] : fileOfName) {
            std::string text, stored;
            if (!ReadFile(file, text)) return Fail(error, label + ": cannot read " + file.string());
            if (!Encipher(std::move(text), stored))
                return Fail(error, label + ": " + file.filename().string() + " is not UTF-8 text");
            const fs::path target = to / (resource + ".txt");
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            out << stored;
            out.close();
            if (!out) return Fail(error, label + ": cannot write " + target.string());
        }
        if (log)
            *log << label << ": " << files.size() << (files.size() == 1 ? " table" : " tables") << " -> "
                 << to.string() << "\n";
    }
    return true;
}

int csJsoncrypt::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const bool resources = argc == 3 && std::string_view(argv[1]) == kResourcesOption;
    if (argc != 3) {
        err << "usage: csJsoncrypt <input-folder> <output-folder>\n"
               "  packs each sub-folder of the input folder (systemjsons, mai, wave, scripts, items)\n"
               "  into an enciphered bundle file of the same name in the output folder\n"
               "usage: csJsoncrypt --resources <resource-folder>\n"
               "  enciphers every text under json/System, json/Mission, json/MonsterAI and json/Wave\n"
               "  of the resource folder into jsoncrypt/<folder>/<name>.txt beside them\n";
        return 2;
    }
    std::string error;
    if (resources) {
        if (!EncipherResources(argv[2], &error, &out)) {
            err << "csJsoncrypt: error: " << error << "\n";
            return 1;
        }
        return 0;
    }
    if (!PackFolder(argv[1], argv[2], &error, &out)) {
        err << "csJsoncrypt: error: " << error << "\n";
        return 1;
    }
    return 0;
}
