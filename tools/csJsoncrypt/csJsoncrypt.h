#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The table encryptor of the development project, in two forms.
//
// Enciphered table files: for each of the resource folders "json/System",
// "json/Mission", "json/MonsterAI" and "json/Wave", in that order, every text
// resource under it (".txt", ".json", ".bytes", ".csv", sub-folders too) is
// enciphered with the table cipher and written to
// "jsoncrypt/<folder>/<name>.txt" of the same resource folder, replacing a
// file of that name.
//
// Bundles, for this client's bundle store: the input folder holds one
// sub-folder per bundle ("systemjsons", "mai", "wave", "scripts", "items");
// every file in it becomes one text asset, named by the file's stem
// ("missiles.json" -> "missiles"), holding the file's text enciphered with the
// table cipher. A file ending in ".raw" is stored as it is, not enciphered:
// broken sample sets use it for assets that must fail to decipher. Each bundle
// is written as a zip file named like its folder, without extension.
class csJsoncrypt {
public:
    // The command line's option of the enciphered table files.
    static constexpr std::string_view kResourcesOption = "--resources";

    // "System", "Mission", "MonsterAI", "Wave": the folders under "json/", in their order.
    static const std::vector<std::string_view>& ResourceFolders();

    // Writes the enciphered table files of resourceDir (see above). A folder that is missing holds
    // no tables. False with *error on the first problem: no resource folder, two resources of one
    // name in a folder, a text that is not UTF-8, a write failure. One line per folder to *log.
    static bool EncipherResources(const std::string& resourceDir, std::string* error,
                                  std::ostream* log = nullptr);

    // The bundles the client reads; other folder names are packed too, with a note.
    static const std::vector<std::string_view>& BundleNames();

    // Packs every sub-folder of inputDir into outputDir/<folder name>
    // (outputDir is created). False with *error on the first problem: a
    // missing input, no bundle folder, a folder inside a bundle folder, two
    // files with one stem, a file that is not UTF-8 text, a write failure.
    // Notes (unknown bundle names) and one line per bundle go to *log.
    static bool PackFolder(const std::string& inputDir, const std::string& outputDir, std::string* error,
                           std::ostream* log = nullptr);

    // One bundle folder -> one bundle file.
    static bool PackBundle(const std::string& folder, const std::string& bundlePath, std::string* error,
                           std::size_t* assetCount = nullptr);

    // Writes the given (name, text) assets as a bundle, as they are: no
    // cipher. The assets are stored sorted by name with a fixed time stamp,
    // so equal input gives equal bytes.
    static bool WriteBundle(const std::string& bundlePath,
                            std::vector<std::pair<std::string, std::string>> assets, std::string* error);

    // The command line: csJsoncrypt <input-folder> <output-folder> packs bundles;
    // csJsoncrypt --resources <resource-folder> writes the enciphered table files.
    // 0 on success, 1 on a packing error, 2 on a usage error.
    static int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};
