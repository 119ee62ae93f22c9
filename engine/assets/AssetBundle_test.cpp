/*
 * Builds small zip archives on disk with libzip, opens them through AssetBundle and checks what
 * comes back: texts, sorted names, error texts and the state after unloading. The fixture gives
 * every test its own temporary folder, and its helpers write an archive, read a file's raw bytes
 * and write raw bytes. The damage tests chain the three: write a good zip, read it back, alter or
 * cut the bytes, write them out again and open the result. Faults are checked as returned values
 * and texts, since the loader reports them that way.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

class AssetBundleTest : public ::testing::Test {
protected:
    // The process id and the test's name together keep tests apart when several run at once.
    // Clearing the folder first removes what an earlier run with the same id may have left if it
    // ended before TearDown.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                ("wex-assetbundle-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Writes a zip; a name ending in '/' becomes a folder entry. Stored
    // uncompressed so a test can find and damage an entry's bytes.
    std::string WriteZip(const std::string& file,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
        const std::string path = (m_dir / file).string();
        int err = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(z, nullptr);
        for (const auto& [name, data] : entries) {
            if (!name.empty() && name.back() == '/') {
                zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
                continue;
            }
            // The last argument, 0, leaves the buffer with the caller: libzip reads the data only
            // when the archive is closed, so `entries` must outlive zip_close below. The caller's
            // reference sees to that.
            zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
            const zip_int64_t idx = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
            EXPECT_GE(idx, 0);
            // Without this libzip may deflate the data, and searching the file for an entry's
            // content would then find nothing.
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
        }
        // Closing is what writes the file, so the path is of no use to a test before this has
        // succeeded.
        EXPECT_EQ(zip_close(z), 0);
        return path;
    }

    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // file is complete on return. An existing file of that name is replaced, which lets a test put
    // damaged bytes over the archive they came from.
    std::string WriteFile(const std::string& file, const std::string& bytes) {
        const std::string path = (m_dir / file).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Binary mode keeps each byte as it is on disk; a file that cannot be opened gives an empty
    // string.
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_dir;
};

// Entries are written out of order, with a folder among them: the listing must come back sorted,
// without "json/" but with "json/access" under its full path.
TEST_F(AssetBundleTest, LoadsNamedTextAssetsAndListsThem) {
    const std::string path = WriteZip("systemjsons", {{"missiles", "TWlzc2lsZXM="},
                                                      {"json/", ""},
                                                      {"json/access", "{\"A\":1}"},
                                                      {"empty", ""},
                                                      {"korean", "\xED\x95\x9C\xEA\xB8\x80"}});
    auto load = eng::AssetBundle::LoadFromFile(path);
    // A fatal check, because the next line dereferences the bundle.
    ASSERT_TRUE(load) << load.error;
    eng::AssetBundle& b = *load.bundle;
    EXPECT_EQ(b.name(), "systemjsons");
    EXPECT_EQ(b.GetAllAssetNames(), (std::vector<std::string>{"empty", "json/access", "korean", "missiles"}));

    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"missiles", "TWlzc2lsZXM="},
                 {"json/access", "{\"A\":1}"},
                 {"empty", ""},
                 {"korean", "\xED\x95\x9C\xEA\xB8\x80"}};
    // Each text must come back byte for byte, with nothing decoded or converted on the way.
    // `error` is declared inside the loop so that a message from one asset cannot show up under
    // another.
    for (const auto& c : cases) {
        std::string error;
        auto asset = b.LoadAsset<eng::TextAsset>(c.name, &error);
        ASSERT_TRUE(asset) << c.name << ": " << error;
        EXPECT_EQ(asset->name(), c.name);
        EXPECT_EQ(asset->text(), c.text) << c.name;
    }
    // the same object each time, so handles taken earlier stay meaningful
    EXPECT_EQ(b.LoadTextAsset("missiles").get(), b.LoadTextAsset("missiles").get());
}

TEST_F(AssetBundleTest, MissingAssetIsNoneWithAnErrorNamingBundleAndAsset) {
    const std::string path = WriteZip("mai", {{"M001", "x"}});
    auto load = eng::AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(load);
    // Names match exactly: against the single entry "M001", a different case, a trailing space or
    // a folder-like name is as absent as "M002".
    for (const char* name : {"M002", "m001", "M001 ", "", "json/", "json"}) {
        std::string error;
        EXPECT_FALSE(load.bundle->LoadTextAsset(name, &error)) << name;
        EXPECT_NE(error.find("'mai'"), std::string::npos) << error;
        // The quotes are part of the search, so "M001 " must be reported with its trailing space,
        // exactly as it was asked for.
        EXPECT_NE(error.find("'" + std::string(name) + "'"), std::string::npos) << error;
        EXPECT_FALSE(load.bundle->Contains(name));
    }
    EXPECT_FALSE(load.bundle->LoadTextAsset("M002"));  // no error out-parameter: still none
}

TEST_F(AssetBundleTest, FilesThatAreNotBundlesAreErrorsNamingTheBundle) {
    // Half of this archive serves as the truncated case below. A zip keeps its central directory
    // at the end, so the cut loses the list of entries.
    const std::string zip = ReadAll(WriteZip("whole", {{"a", std::string(300, 'a')}, {"b", "b"}}));
    const struct {
        const char* file;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"items", "this is plain text, not an archive", "not a zip"},
        {"wave", "", ""},
        {"scripts", zip.substr(0, zip.size() / 2), ""},              // cut short
        {"systemjsons", "PK\x03\x04garbage-after-a-zip-magic", ""},  // looks like one, is not
    };
    for (const auto& c : cases) {
        const std::string path = WriteFile(c.file, c.bytes);
        auto load = eng::AssetBundle::LoadFromFile(path);
        EXPECT_FALSE(load) << c.file;
        EXPECT_EQ(load.bundle, nullptr);
        EXPECT_NE(load.error.find(std::string("asset bundle '") + c.file + "'"), std::string::npos)
            << load.error;
        EXPECT_NE(load.error.find(c.reason), std::string::npos) << load.error;
    }

    // The path is a full one, yet the message is searched for the last component in quotes, the
    // bundle's name.
    auto missing = eng::AssetBundle::LoadFromFile((m_dir / "nowhere").string());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("'nowhere'"), std::string::npos) << missing.error;
    EXPECT_FALSE(eng::AssetBundle::LoadFromFile(m_dir.string())) << "a folder is not a bundle";
}

// Damage inside one entry's data must not stop the bundle from opening or its other entries from
// being read.
TEST_F(AssetBundleTest, DamagedEntryIsAnErrorNotGarbage) {
    const std::string content = "0123456789abcdefghij-unique-payload";
    std::string bytes = ReadAll(WriteZip("systemjsons", {{"good", "fine"}, {"bad", content}}));
    const auto at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    // Flips one bit of the payload: the character '5' (0x35) becomes 0x15. Length and directory
    // stay valid, so only the CRC-32 stored for the entry can tell that the data changed.
    bytes[at + 5] ^= 0x20;
    const std::string path = WriteFile("systemjsons", bytes);

    auto load = eng::AssetBundle::LoadFromFile(path);
    // Opening succeeds because the directory is intact; the fault shows only when the entry is
    // read.
    ASSERT_TRUE(load) << load.error;
    std::string error;
    EXPECT_FALSE(load.bundle->LoadTextAsset("bad", &error));
    EXPECT_NE(error.find("'bad'"), std::string::npos) << error;
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    ASSERT_TRUE(load.bundle->LoadTextAsset("good"));
    EXPECT_EQ(load.bundle->LoadTextAsset("good")->text(), "fine");
}

TEST_F(AssetBundleTest, UnloadClosesTheBundleAndOptionallyItsAssets) {
    const std::string path = WriteZip("scripts", {{"popupcodes", "p"}, {"tooltip", "t"}});
    // Each round opens the file anew, since an unloaded bundle cannot load again.
    for (const bool all : {true, false}) {
        auto load = eng::AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(load);
        eng::Ref<eng::TextAsset> held = load.bundle->LoadTextAsset("popupcodes");
        ASSERT_TRUE(held);

        load.bundle->Unload(all);
        EXPECT_TRUE(load.bundle->isUnloaded());
        // The handle was taken before the unload: with true it must now read as none, with false
        // it must still reach its asset.
        EXPECT_EQ(static_cast<bool>(held), !all) << "unloadAllLoadedObjects=" << all;
        if (!all) {
            EXPECT_EQ(held->text(), "p");
        }
        std::string error;
        // "tooltip" was not loaded before the unload and "popupcodes" was; both must fail now, so
        // a kept asset is not handed out by a closed bundle.
        EXPECT_FALSE(load.bundle->LoadTextAsset("tooltip", &error));
        EXPECT_NE(error.find("unloaded"), std::string::npos) << error;
        EXPECT_FALSE(load.bundle->LoadTextAsset("popupcodes")) << "loaded before, but the bundle is closed";
        EXPECT_TRUE(load.bundle->GetAllAssetNames().empty());
        load.bundle->Unload(true);  // twice is harmless
    }
}

}  // namespace

// A text read once answers as a load would, text and faults alike, with or without a load before it.
TEST_F(AssetBundleTest, ReadingATextOnceGivesWhatALoadGives) {
    const std::string content = "0123456789abcdefghij-unique-payload";
    std::string bytes = ReadAll(WriteZip("systemjsons", {{"good", "fine"}, {"bad", content}, {"empty", ""}}));
    const auto at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 5] ^= 0x20;
    const std::string path = WriteFile("systemjsons", bytes);

    // The first round reads from a bundle that has loaded nothing under that name, the second
    // after a load has already succeeded or failed.
    for (const bool loadedBefore : {false, true}) {
        auto load = eng::AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(load) << load.error;
        for (const char* name : {"good", "empty", "bad", "missing"}) {
            if (loadedBefore) load.bundle->LoadTextAsset(name);
            // `text` starts with other content, so a successful read must replace it and not
            // append to it.
            std::string loadError, readError, text = "left over";
            // The read has to come before the load: the other way round, the first round would
            // also find the asset already kept.
            const bool read = load.bundle->ReadTextAsset(name, text, &readError);
            const eng::Ref<eng::TextAsset> loaded = load.bundle->LoadTextAsset(name, &loadError);
            EXPECT_EQ(read, static_cast<bool>(loaded)) << name;
            // The two ways in must word a fault identically, for the damaged entry as for the
            // missing one.
            EXPECT_EQ(readError, loadError) << name;
            if (read && loaded) {
                EXPECT_EQ(text, loaded->text()) << name;
            }
            // read again, after the load kept its copy: the same text
            std::string again;
            EXPECT_EQ(load.bundle->ReadTextAsset(name, again), read) << name;
            if (read) {
                EXPECT_EQ(again, text) << name;
            }
        }
        load.bundle->Unload(true);
        std::string error, text;
        EXPECT_FALSE(load.bundle->ReadTextAsset("good", text, &error));
        EXPECT_NE(error.find("unloaded"), std::string::npos) << error;
    }
}
