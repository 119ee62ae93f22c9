/*
 * Tests the bundle store through csJsondatas, which inherits it: the names set on waking, text
 * lookups, their errors, and unloading. Each test starts with a new store and files packed sample
 * bundles from the fixture folder under their own names, skipping the download. The lookups then
 * run against real bundle files, while the missing-bundle cases come from leaving a name out or
 * filing an entry without a bundle.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/data/csTablereader.h"
#include "testkit/EngineTest.h"
#include "testkit/FixtureTables.h"

namespace {

namespace fs = std::filesystem;

using testkit::FixtureDir;

// Gives each test a fresh csJsondatas. The store pointer is borrowed: the component belongs to its
// game object, so after that object is destroyed the pointer must not be used.
class csJsondatasTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // AddComponent runs Awake, so the bundle names are set and INSTANCE points here before a
        // test body begins.
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
    }

    // Files a packed sample bundle as the boot sequence does.
    void File(const std::string& name) {
        auto load = eng::AssetBundle::LoadFromFile((FixtureDir() / name).string());
        // A failing ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(load) << load.error;
        csBundleentry entry(name, "3");
        entry.m_Bundle = load.bundle;
        store->m_assetDic.insert_or_assign(name, std::move(entry));
    }

    csJsondatas* store = nullptr;
};

TEST_F(csJsondatasTest, WakeSetsTheBundleNamesAndTheInstance) {
    EXPECT_EQ(csJsondatas::INSTANCE.get(), store);
    EXPECT_EQ(store->SYSTEMJSON, "systemjsons");
    EXPECT_EQ(store->MONSTERAI, "mai");
    EXPECT_EQ(store->WAVE, "wave");
    EXPECT_EQ(store->SCRIPTS, "scripts");
    EXPECT_EQ(store->ITEMS, "items");
    EXPECT_TRUE(store->m_assetDic.empty());
    EXPECT_TRUE(store->m_Popupcodes.m_dicTexts.empty());
    eng::DestroyImmediate(store->gameObject());
    // Destroying the object is enough for INSTANCE to read as empty.
    EXPECT_FALSE(csJsondatas::INSTANCE);
}

TEST_F(csJsondatasTest, TextAssetsComeOutOfFiledBundlesByName) {
    for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) {
        File(b);
        const std::vector<std::string> names = store->GetBundle(b)->GetAllAssetNames();
        ASSERT_FALSE(names.empty()) << b;
        for (const std::string& name : names) {
            std::string error;
            auto asset = store->LoadTextAsset(b, name, &error);
            ASSERT_TRUE(asset) << error;
            // The second lookup must give the very same object, not an equal copy.
            EXPECT_EQ(asset.get(), store->LoadTextAsset(b, name).get()) << "one object per asset";
        }
    }
    const eng::Ref<eng::TextAsset> codes = store->LoadTextAsset(store->SCRIPTS, "popupcodes");
    EXPECT_NO_THROW(csTablereader::ReadCryptTable("popupcodes", codes.get()));
}

TEST_F(csJsondatasTest, LookupsThatFindNothingAreErrorsNamingBundleAndAsset) {
    File("systemjsons");
    store->m_assetDic.insert_or_assign("mai", csBundleentry("mai", "1"));  // filed without a bundle
    // The last case differs from a filed name in its first letter alone, so names are matched by
    // case.
    const struct {
        const char* bundle;
        const char* asset;
        const char* reason;
    } cases[] = {{"wave", "wave1001", "'wave' is not loaded"},
                 {"mai", "M001", "'mai' is filed without a bundle"},
                 {"systemjsons", "nosuchtable", "no such asset"},
                 {"Systemjsons", "nosuchtable", "'Systemjsons' is not loaded"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(store->LoadTextAsset(c.bundle, c.asset, &error)) << c.bundle;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("'") + c.asset + "'"), std::string::npos) << error;
        try {
            store->ReadTableAsset(c.bundle, c.asset);
            ADD_FAILURE() << c.bundle << "/" << c.asset << ": no error";
        } catch (const csTableError& e) {
            // The throwing and the non-throwing way must report a failure in the same words.
            EXPECT_EQ(error, e.what());
        }
    }
}

TEST_F(csJsondatasTest, UnloadAssetbundleUnloadsAllFiveAndKeepsTheEntries) {
    for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) File(b);
    eng::Ref<eng::TextAsset> held = store->LoadTextAsset("scripts", "popupcodes");
    ASSERT_TRUE(held);

    EXPECT_TRUE(store->UnloadAssetbundle());
    EXPECT_EQ(store->m_assetDic.size(), 5u);
    // held still refers to the asset, yet reads as empty because unloading destroyed it.
    EXPECT_FALSE(held) << "objects loaded from a bundle go with it";
    for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) {
        ASSERT_NE(store->GetBundle(b), nullptr) << b;
        EXPECT_TRUE(store->GetBundle(b)->isUnloaded()) << b;
    }
    std::string error;
    EXPECT_FALSE(store->LoadTextAsset("systemjsons", "missiles", &error));
    EXPECT_NE(error.find("unloaded"), std::string::npos) << error;
}

TEST_F(csJsondatasTest, UnloadAssetbundleStopsAtTheFirstBundleNotFiled) {
    // Bundles are unloaded in the order systemjsons, mai, wave, scripts, items, so a missing third
    // one leaves two unloaded and two open.
    for (const char* b : {"systemjsons", "mai", "scripts", "items"}) File(b);  // no "wave"
    EXPECT_FALSE(store->UnloadAssetbundle());
    EXPECT_TRUE(store->GetBundle("systemjsons")->isUnloaded());
    EXPECT_TRUE(store->GetBundle("mai")->isUnloaded());
    EXPECT_FALSE(store->GetBundle("scripts")->isUnloaded()) << "after the missing one: untouched";
    EXPECT_FALSE(store->GetBundle("items")->isUnloaded());
    // The failed search must not have created an empty entry.
    EXPECT_EQ(store->m_assetDic.count("wave"), 0u);
}

}  // namespace
