/*
 * Runs the table encryptor on real folders on disk, then opens what it wrote with the engine's
 * bundle loader and the game's cipher and compares the result with the plain text as name-to-text
 * maps. The fixture gives each test its own scratch folder, with the input under "in" and the
 * bundles under "out"; enciphered resource tables land inside the input folder instead. The last
 * two tests use no scratch folder: they compare bundles packed beforehand with the plain sample
 * set and its broken variants.
 */
#include "tools/csJsoncrypt/csJsoncrypt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "game/data/csAESCrypto.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps "\r\n" and every other byte as stored. A file that cannot be opened reads as
// an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every asset of a bundle file, deciphered unless named in `raw`.
std::map<std::string, std::string> OpenAndDecipher(const fs::path& bundlePath,
                                                   const std::set<std::string>& raw = {}) {
    std::map<std::string, std::string> out;
    // The checks here are EXPECTs because an ASSERT cannot be used in a function that returns a
    // value. A bundle that does not load gives an empty map, and an asset that does not load is
    // left out, so the caller's comparison shows the loss too.
    auto load = eng::AssetBundle::LoadFromFile(bundlePath.string());
    EXPECT_TRUE(load) << load.error;
    if (!load) return out;
    for (const std::string& name : load.bundle->GetAllAssetNames()) {
        auto asset = load.bundle->LoadTextAsset(name);
        EXPECT_TRUE(asset) << name;
        if (!asset) continue;
        // A raw asset was stored without the cipher, so it is taken as it is; deciphering it would
        // report a failure.
        if (raw.count(name)) {
            out[name] = asset->text();
            continue;
        }
        std::string plain, error;
        EXPECT_TRUE(csAESCrypto::TryAESDecrypt128(asset->text(), plain, &error, name)) << error;
        out[name] = plain;
    }
    return out;
}

class csJsoncryptTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folders: process 4711 running CommandLineExitCodes gets
        // "wex-jsoncrypt-4711-CommandLineExitCodes".
        m_dir =
            fs::temp_directory_path() / ("wex-jsoncrypt-" + std::to_string(::getpid()) + "-" + info->name());
        // A folder left by a killed run with the same process id would otherwise add its files to
        // this test's input.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    // Runs after a failed ASSERT as well, since that only leaves the test's body.
    void TearDown() override { fs::remove_all(m_dir); }

    // The first part of `rel` is the bundle folder, as in "scripts/tooltip.txt". "in" itself
    // exists only once something is put there, which the "no input folder" cases rely on.
    void Put(const std::string& rel, const std::string& bytes) {
        const fs::path p = m_dir / "in" / rel;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the packer reads it.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string In() const { return (m_dir / "in").string(); }
    std::string Out() const { return (m_dir / "out").string(); }

    fs::path m_dir;
};

TEST_F(csJsoncryptTest, RoundTripFromPlainFilesThroughBundlesBackToTheSameText) {
    // Line ends of both kinds and Korean text must come back byte for byte.
    const std::string popupcodes = "UNIQCODE|ENG\r\ncsLobby1-1|\"{0} 개\"\r\n";
    Put("systemjsons/missiles.json", "{\"GENERAL\":[{\"UNIQINDEX\":1}]}");
    Put("systemjsons/operatorrankup.txt", "UNIQINDEX|RANKS\n5|C\n");
    Put("systemjsons/Striker_weapons.json", "{}");
    Put("mai/M001.json", "{\"ACTION1\":[]}");
    Put("wave/wave1001.json", "\xEF\xBB\xBF{\"A\":1}");  // the mark is dropped
    Put("scripts/popupcodes.txt", popupcodes);
    Put("scripts/.hidden.txt", "never packed");
    Put("items/itemscsv.txt", "");
    // Only the last extension is cut: "v1.2.txt" becomes "v1.2", not "v1".
    Put("items/v1.2.txt", "stem keeps inner dots");
    // The byte 0xff never occurs in UTF-8, so this file would be refused if it were handled as
    // text.
    Put("items/extrastore.raw", "stored as it is, \xff not even UTF-8");

    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(csJsoncrypt::PackFolder(In(), Out(), &error, &log)) << error;

    const std::map<std::string, std::map<std::string, std::string>> expected = {
        {"systemjsons",
         {{"missiles", "{\"GENERAL\":[{\"UNIQINDEX\":1}]}"},
          {"operatorrankup", "UNIQINDEX|RANKS\n5|C\n"},
          {"Striker_weapons", "{}"}}},
        {"mai", {{"M001", "{\"ACTION1\":[]}"}}},
        {"wave", {{"wave1001", "{\"A\":1}"}}},
        {"scripts", {{"popupcodes", popupcodes}}},
        {"items", {{"itemscsv", ""}, {"v1.2", "stem keeps inner dots"}}},
    };
    const std::map<std::string, std::string> raw = {{"extrastore", "stored as it is, \xff not even UTF-8"}};
    // The pair is copied, not referenced, so that the raw asset can be added to `assets` while
    // `expected` stays const.
    for (auto [bundle, assets] : expected) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(Out()) / bundle)) << bundle << " written without extension";
        if (bundle == "items") assets.insert(raw.begin(), raw.end());
        EXPECT_EQ(OpenAndDecipher(fs::path(Out()) / bundle, {"extrastore"}), assets) << bundle;
    }
    // All five folders bear known bundle names, so the log may hold its line per bundle but no
    // note.
    EXPECT_EQ(log.str().find("note"), std::string::npos) << log.str();
}

TEST_F(csJsoncryptTest, PackingTwiceGivesTheSameBytes) {
    Put("scripts/tooltip.txt", "ENG\nTip one\nTip two\n");
    Put("scripts/popupcodes.txt", "UNIQCODE|ENG\n");
    std::string error;
    ASSERT_TRUE(csJsoncrypt::PackFolder(In(), Out(), &error)) << error;
    // Read before the second run, which writes to the same path.
    const std::string first = ReadAll(fs::path(Out()) / "scripts");
    ASSERT_TRUE(csJsoncrypt::PackFolder(In(), Out(), &error)) << error;
    EXPECT_EQ(ReadAll(fs::path(Out()) / "scripts"), first);
}

TEST_F(csJsoncryptTest, AnEmptyBundleFolderGivesAnEmptyBundle) {
    // Made directly because Put would also create a file. An empty bundle folder is valid input,
    // while an input folder without any bundle folder is an error.
    fs::create_directories(m_dir / "in" / "wave");
    std::string error;
    ASSERT_TRUE(csJsoncrypt::PackFolder(In(), Out(), &error)) << error;
    auto load = eng::AssetBundle::LoadFromFile(Out() + "/wave");
    ASSERT_TRUE(load) << load.error;
    EXPECT_TRUE(load.bundle->GetAllAssetNames().empty());
}

TEST_F(csJsoncryptTest, UnknownBundleNamesArePackedWithANote) {
    Put("extras/a.txt", "A");
    // Beside a bundle folder a loose file only earns a note; alone, as in the "no bundle folder"
    // case below, it makes packing fail.
    Put("README.md", "not a bundle");
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(csJsoncrypt::PackFolder(In(), Out(), &error, &log)) << error;
    EXPECT_NE(log.str().find("'extras' is not one of the bundles"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("README.md is not a bundle folder"), std::string::npos) << log.str();
    EXPECT_FALSE(fs::exists(fs::path(Out()) / "README.md"));
    EXPECT_EQ(OpenAndDecipher(fs::path(Out()) / "extras"), (std::map<std::string, std::string>{{"a", "A"}}));
}

TEST_F(csJsoncryptTest, BadInputIsAClearError) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* message;
    } cases[] = {
        {"no input folder", {}, "is not a folder"},
        {"no bundle folder", {{"loose.txt", "x"}}, "has no bundle folder"},
        {"two files, one stem",
         {{"scripts/tooltip.txt", "a"}, {"scripts/tooltip.json", "b"}},
         "both make asset 'tooltip'"},
        {"nested folder", {{"systemjsons/more/missiles.json", "{}"}}, "holds the folder 'more'"},
        {"not UTF-8", {{"items/itemscsv.txt", "INDEX\n\xff\xfe\n"}}, "'itemscsv.txt' is not UTF-8"},
    };
    for (const auto& c : cases) {
        // Each case starts from nothing, or the files of the case before could raise their own
        // error first. With no files listed, "in" stays missing.
        fs::remove_all(m_dir / "in");
        fs::remove_all(m_dir / "out");
        for (const auto& [rel, bytes] : c.files) Put(rel, bytes);
        std::string error;
        EXPECT_FALSE(csJsoncrypt::PackFolder(In(), Out(), &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(csJsoncryptTest, CommandLineExitCodes) {
    Put("scripts/tooltip.txt", "ENG\nx\n");
    // The cases keep bare c_str() pointers, so the strings need names that outlive the loop;
    // pointers into the temporaries of In() and Out() would dangle.
    const std::string in = In();
    const std::string out = Out();
    const std::string missing = (m_dir / "missing").string();
    fs::create_directories(m_dir / "blocker");
    // A folder cannot be created below a plain file, whatever rights the user running the test
    // has.
    std::ofstream(m_dir / "blocker" / "file") << "x";
    const std::string blocked = (m_dir / "blocker" / "file" / "out").string();  // under a plain file

    const struct {
        std::vector<const char*> args;
        int code;
        const char* err;
    } cases[] = {
        {{"csJsoncrypt"}, 2, "usage"},
        {{"csJsoncrypt", in.c_str()}, 2, "usage"},
        {{"csJsoncrypt", in.c_str(), out.c_str(), "extra"}, 2, "usage"},
        {{"csJsoncrypt", missing.c_str(), out.c_str()}, 1, "error"},
        {{"csJsoncrypt", in.c_str(), blocked.c_str()}, 1, "cannot create output folder"},
        {{"csJsoncrypt", in.c_str(), out.c_str()}, 0, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream o, e;
        EXPECT_EQ(csJsoncrypt::Main(static_cast<int>(c.args.size()), c.args.data(), o, e), c.code) << e.str();
        // The success row has an empty text, which find() meets at position 0 in any string, so
        // this check says nothing there; the one below demands that the error stream stayed empty.
        EXPECT_NE(e.str().find(c.err), std::string::npos) << e.str();
        if (c.code == 0) {
            EXPECT_TRUE(e.str().empty()) << e.str();
        }
    }
    EXPECT_TRUE(fs::is_regular_file(fs::path(out) / "scripts"));
}

// The development project's resource folder: every text of json/System, json/Mission,
// json/MonsterAI and json/Wave, enciphered, in jsoncrypt/<folder>/<name>.txt.
TEST_F(csJsoncryptTest, ResourceTablesAreEncipheredIntoJsoncryptFolders) {
    Put("json/System/missiles.json", "{\"GENERAL\":[]}");
    Put("json/System/operatorrankup.txt", "UNIQINDEX|RANKS\n5|C\n");
    Put("json/Mission/mission1001.json", "\xEF\xBB\xBF{\"A\":\"작전\"}");  // the mark is dropped
    // The sub-folder is not kept in the output: this becomes "MonsterAI/M001.txt", without "Boss".
    Put("json/MonsterAI/Boss/M001.json", "{\"ACTION1\":[]}");              // a sub-folder's text too
    Put("json/MonsterAI/M001.json.meta", "not a text resource");
    Put("json/Wave/.hidden.json", "never read");
    Put("json/Other/left.json", "not one of the four folders");
    Put("jsoncrypt/System/missiles.txt", "an older file, replaced");
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(csJsoncrypt::EncipherResources(In(), &error, &log)) << error;

    const fs::path out = m_dir / "in" / "jsoncrypt";
    const std::map<std::string, std::string> expected = {
        {"System/missiles.txt", "{\"GENERAL\":[]}"},
        {"System/operatorrankup.txt", "UNIQINDEX|RANKS\n5|C\n"},
        {"Mission/mission1001.txt", "{\"A\":\"작전\"}"},
        {"MonsterAI/M001.txt", "{\"ACTION1\":[]}"},
    };
    std::map<std::string, std::string> written;
    // The whole output tree is collected, so a file written for the hidden, ".meta" or "Other"
    // input would show up as an extra key.
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        std::string plain, why;
        EXPECT_TRUE(csAESCrypto::TryAESDecrypt128(ReadAll(e.path()), plain, &why)) << e.path() << why;
        // Keys are relative with forward slashes, such as "System/missiles.txt", to match
        // `expected` on any platform.
        written[e.path().lexically_relative(out).generic_string()] = plain;
    }
    EXPECT_EQ(written, expected);
    // The stored form is the cipher's Base64 text, nothing around it.
    EXPECT_EQ(ReadAll(out / "System" / "missiles.txt"), csAESCrypto::AESEncrypt128("{\"GENERAL\":[]}"));
    // The four folders in their order, one line each; a folder with no tables writes nothing.
    const std::string lines = log.str();
    const size_t system = lines.find("json/System: 2 tables");
    const size_t mission = lines.find("json/Mission: 1 table");
    const size_t monster = lines.find("json/MonsterAI: 1 table");
    const size_t wave = lines.find("json/Wave: 0 tables");
    // npos is the largest size_t, so a missing earlier line already breaks the chain of
    // comparisons below. Only the last position could be npos and still pass, hence its own check.
    ASSERT_NE(wave, std::string::npos) << lines;
    EXPECT_TRUE(system < mission && mission < monster && monster < wave) << lines;
    // Its only file was hidden, so not even the folder is made.
    EXPECT_FALSE(fs::exists(out / "Wave"));
    EXPECT_FALSE(fs::exists(out / "Other"));
}

TEST_F(csJsoncryptTest, ResourceTablesRefuseWhatWouldLoseOrBreakATable) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* message;
    } cases[] = {
        {"no resource folder", {}, "is not a folder"},
        {"two resources of one name",
         {{"json/Wave/wave1.json", "{}"}, {"json/Wave/more/wave1.txt", "{}"}},
         "are both resource 'wave1'"},
        {"not UTF-8", {{"json/Mission/m.json", "\xff\xfe"}}, "m.json is not UTF-8"},
    };
    for (const auto& c : cases) {
        // This clears old output too, as it is written to "in/jsoncrypt". In the second case both
        // files would become "jsoncrypt/Wave/wave1.txt", and one table would be lost.
        fs::remove_all(m_dir / "in");
        for (const auto& [rel, bytes] : c.files) Put(rel, bytes);
        std::string error;
        EXPECT_FALSE(csJsoncrypt::EncipherResources(In(), &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(csJsoncryptTest, CommandLineWritesTheResourceTables) {
    Put("json/System/tooltip.json", "{}");
    const std::string in = In();
    const std::string missing = (m_dir / "missing").string();
    const char* ok[] = {"csJsoncrypt", "--resources", in.c_str()};
    const char* bad[] = {"csJsoncrypt", "--resources", missing.c_str()};
    const char* alone[] = {"csJsoncrypt", "--resources"};
    // The three runs share these streams, so the error text adds up from call to call.
    std::ostringstream o, e;
    EXPECT_EQ(csJsoncrypt::Main(3, ok, o, e), 0) << e.str();
    EXPECT_TRUE(fs::is_regular_file(m_dir / "in" / "jsoncrypt" / "System" / "tooltip.txt"));
    EXPECT_EQ(csJsoncrypt::Main(3, bad, o, e), 1);
    EXPECT_NE(e.str().find("is not a folder"), std::string::npos) << e.str();
    // The option without its folder is a usage error, not a packing error.
    EXPECT_EQ(csJsoncrypt::Main(2, alone, o, e), 2);
}

// A packed set holds exactly the files of its plain source set.
void ExpectPackedMatches(const fs::path& source, const fs::path& packed) {
    for (const auto& folder : fs::directory_iterator(source)) {
        if (!folder.is_directory()) continue;
        std::map<std::string, std::string> expected;
        std::set<std::string> raw;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            // Names with a leading dot are skipped, as the packer skips them.
            if (file.path().filename().string().rfind('.', 0) == 0) continue;
            std::string text = ReadAll(file.path());
            // The packer's rules again: a ".raw" file keeps every byte, even a leading byte order
            // mark, and any other file loses that mark.
            if (file.path().extension() == ".raw")
                raw.insert(file.path().stem().string());
            else if (text.rfind("\xEF\xBB\xBF", 0) == 0)
                text.erase(0, 3);
            expected[file.path().stem().string()] = text;
        }
        const fs::path bundle = packed / folder.path().filename();
        // A failed ASSERT leaves only this helper, so the calling test goes on, for instance with
        // its next variant.
        ASSERT_TRUE(fs::is_regular_file(bundle)) << bundle;
        EXPECT_EQ(OpenAndDecipher(bundle, raw), expected) << bundle;
    }
}

fs::path PackedDir() {
    // An unset and an empty variable both fall back to the build's fixture folder.
    const char* env = std::getenv("WEX_FIXTURES");
    return env && *env ? fs::path(env) : fs::path(build_settings::kFixtureDir);
}

TEST(csJsoncryptFixtureTest, BuildTimeBundlesMatchThePlainSampleTables) {
    const fs::path source = WEX_FIXTURE_SOURCE;
    ASSERT_TRUE(fs::is_directory(source));
    // The comparison below walks only the folders that the source has, so a bundle absent from the
    // sample set has to be caught here.
    for (std::string_view name : csJsoncrypt::BundleNames())
        EXPECT_TRUE(fs::is_directory(source / std::string(name))) << "the sample set lacks " << name;
    ExpectPackedMatches(source, PackedDir());
}

TEST(csJsoncryptFixtureTest, EveryBrokenVariantIsPackedAlike) {
    // The variants lie in "broken" beside the sample set, but inside the packed folder on the
    // output side.
    const fs::path broken = fs::path(WEX_FIXTURE_SOURCE).parent_path() / "broken";
    if (!fs::is_directory(broken)) GTEST_SKIP() << "no broken variants yet";
    for (const auto& variant : fs::directory_iterator(broken)) {
        if (!variant.is_directory()) continue;
        // Names the variant in each failure reported from the helper during this pass of the loop.
        SCOPED_TRACE(variant.path().filename().string());
        ExpectPackedMatches(variant.path(), PackedDir() / "broken" / variant.path().filename());
    }
}

}  // namespace
