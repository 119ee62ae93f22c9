// The loading task over the packed sample set and its broken variants.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/util/Clock.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "testkit/BundleFile.h"
#include "testkit/EngineTest.h"
#include "testkit/FixtureTables.h"
#include "tools/csJsoncrypt/csJsoncrypt.h"

namespace {

namespace fs = std::filesystem;

using testkit::kFixtureBundles;

using testkit::FixtureDir;

using testkit::ReadBundle;

class csJsondatasLoadTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics = std::make_shared<eng::LocalAnalytics>();
        eng::Device::SetAnalytics(analytics);
        eng::GameObject* root = eng::GameObject::Create("Managers");
        store = root->AddComponent<csJsondatas>();
        Listen();
    }
    // Records the load's news as the layers above hear it.
    void Listen() {
        ids[0] = csJsondatas::onLoadStatus.AddListener([this](const std::string& t) { status = t; });
        ids[1] = csJsondatas::onLoadViews.AddListener([this](int32_t v) { views.push_back(v); });
        ids[2] = csJsondatas::onEventFound.AddListener([this](const csEventNews& e) { event = e; });
    }
    void Unlisten() {
        csJsondatas::onLoadStatus.RemoveListener(ids[0]);
        csJsondatas::onLoadViews.RemoveListener(ids[1]);
        csJsondatas::onEventFound.RemoveListener(ids[2]);
    }
    void TearDown() override {
        Unlisten();
        eng::Clock::Reset();
        EngineTest::TearDown();
        std::error_code ec;
        if (!scratch.empty()) fs::remove_all(scratch, ec);
    }

    // Files the five packed bundles as the boot sequence does. With a
    // variant, its assets are laid over the good ones (an empty one removes
    // the asset) and the merged bundles are filed instead.
    void FileBundles(const std::string& variant = {}) {
        fs::path dir = FixtureDir();
        if (!variant.empty()) {
            const fs::path broken = FixtureDir() / "broken" / variant;
            ASSERT_TRUE(fs::is_directory(broken)) << broken;
            scratch = fs::temp_directory_path() /
                      ("jsondatas-" + variant + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
            fs::create_directories(scratch);
            for (const char* b : kFixtureBundles) {
                auto assets = ReadBundle(FixtureDir() / b);
                for (auto& [name, text] : ReadBundle(broken / b)) {
                    if (text.empty())
                        assets.erase(name);
                    else
                        assets[name] = text;
                }
                std::string error;
                ASSERT_TRUE(
                    csJsoncrypt::WriteBundle((scratch / b).string(), {assets.begin(), assets.end()}, &error))
                    << error;
            }
            dir = scratch;
        }
        for (const char* b : kFixtureBundles) {
            auto load = eng::AssetBundle::LoadFromFile((dir / b).string());
            ASSERT_TRUE(load) << load.error;
            csBundleentry entry(b, "3");
            entry.m_Bundle = load.bundle;
            store->m_assetDic.insert_or_assign(b, std::move(entry));
        }
    }

    std::shared_ptr<eng::LocalAnalytics> analytics;
    csJsondatas* store = nullptr;
    std::array<int, 3> ids{};
    std::string status;
    std::vector<int32_t> views;
    csEventNews event;
    fs::path scratch;
};

TEST_F(csJsondatasLoadTest, TheTaskLoadsInTwoAdvances) {
    FileBundles();
    const eng::Coroutine task =
        store->StartCoroutine(store->CoSystemBundleDownload(), "CoSystemBundleDownload");

    // First advance: the start event and the status text, then a pause.
    EXPECT_TRUE(task.running());
    EXPECT_TRUE(analytics->Logged("LOADDATA_START"));
    EXPECT_FALSE(analytics->Logged("LOADDATA_COMPLETE"));
    EXPECT_EQ(status, "Load the game data.");
    EXPECT_FALSE(store->m_bLoadComplete);
    EXPECT_TRUE(store->m_hashMissiles.empty());

    // Second advance: every table in one frame, then the flag.
    stepper.Step(1);
    EXPECT_FALSE(task.running());
    EXPECT_TRUE(store->m_bLoadComplete) << store->m_strLoadFailedTable << ": " << store->m_strLoadError;
    EXPECT_FALSE(store->m_bLoadFailed);
    EXPECT_TRUE(store->m_strLoadFailedTable.empty());
    EXPECT_TRUE(analytics->Logged("LOADDATA_COMPLETE"));
    ASSERT_EQ(views, std::vector<int32_t>{3});

    // One table of each kind made it in.
    EXPECT_FALSE(store->m_hashMissiles.empty());
    EXPECT_FALSE(store->m_hashOperators.empty());
    EXPECT_FALSE(store->m_hashBuffupgrades.empty());
    EXPECT_EQ(store->m_hashMosungTileindexes.size(), 15u);
    // The development tables feature a pickup gate: without it the gate shows nobody and asks the
    // server nothing.
    ASSERT_TRUE(store->m_Services && store->m_Services->PICKUPGATEINFO);
    const jsPickupgateinfo& pickup = *store->m_Services->PICKUPGATEINFO;
    EXPECT_TRUE(store->m_hashOperators.contains(pickup.OPERATORINDEX));
    EXPECT_TRUE(store->m_hashOperatorequips.contains(pickup.EQUIPINDEX));
    EXPECT_GT(pickup.SKYCOUNT, 0);
    ASSERT_TRUE(store->m_Services->GACHYACOST);
    EXPECT_GT(store->m_Services->GACHYACOST->size(), 4u) << "the pickup gate's prices are the fifth row";
}

TEST_F(csJsondatasLoadTest, TheMosungTilesAreTheFixedFifteenLists) {
    FileBundles();
    ASSERT_TRUE(store->LoadAllTables()) << store->m_strLoadError;
    const std::map<int32_t, std::vector<int32_t>> expected = {
        {0, {0, 1, 6}},     {1, {1, 2, 7}},     {2, {2, 3, 8}},     {3, {3, 4, 9}},     {4, {4, 5, 10}},
        {5, {6, 7, 13}},    {6, {7, 8, 14}},    {7, {8, 9, 15}},    {8, {9, 10, 16}},   {9, {10, 11, 17}},
        {10, {12, 13, 18}}, {11, {13, 14, 19}}, {12, {14, 15, 20}}, {13, {15, 16, 21}}, {14, {16, 17, 22}}};
    EXPECT_EQ(store->m_hashMosungTileindexes,
              (csIntTable<std::vector<int32_t>>(expected.begin(), expected.end())));
}

// What the development tables give the boards a person reads: the attendance board's seven days
// and four stages each an item the item table knows with its count; each gacha gate its ticket and
// price; each arena grade its series or tier and its level.
TEST_F(csJsondatasLoadTest, TheAttendanceBoardsGachaGatesAndArenaGradesAreWholeRows) {
    FileBundles();
    ASSERT_TRUE(store->LoadAllTables()) << store->m_strLoadError;
    ASSERT_TRUE(store->m_Attendances);
    for (const auto& [name, row] : {std::pair{"general", &store->m_Attendances->GENERALUSER},
                                    std::pair{"back after long", &store->m_Attendances->LONGTIMENOSEE}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(row->has_value());
        for (const auto& [list, pairs] :
             {std::pair{&(*row)->DAILYREWARDS, 7u}, std::pair{&(*row)->CUMULREWARDS, 4u}}) {
            ASSERT_TRUE(list->has_value());
            ASSERT_EQ((*list)->size(), 2 * pairs);
            for (size_t k = 0; k < pairs; ++k) {
                EXPECT_TRUE(store->m_hashIteminfo.contains(std::stoi((**list)[2 * k]))) << (**list)[2 * k];
                EXPECT_GT(std::stoi((**list)[2 * k + 1]), 0);
            }
        }
    }
    // The gacha gates by row: the normal and special gates a ticket then a price, the limited and
    // striker gates a ticket, the pickup and parts gates a price; each an item the table knows.
    ASSERT_TRUE(store->m_Services && store->m_Services->GACHYACOST);
    const std::vector<jsGachyacost>& gates = *store->m_Services->GACHYACOST;
    ASSERT_GE(gates.size(), 6u);
    const size_t needs[6] = {2, 2, 1, 1, 1, 1};
    for (size_t row = 0; row < 6; ++row)
        for (const auto* list : {&gates[row].GACHYA1, &gates[row].GACHYA10}) {
            SCOPED_TRACE(testing::Message() << "gate row " << row);
            ASSERT_TRUE(list->has_value());
            ASSERT_EQ((*list)->size(), needs[row]);
            for (const jsNeeditem& need : **list) {
                EXPECT_TRUE(store->m_hashIteminfo.contains(need.ITEMINDEX)) << need.ITEMINDEX;
                EXPECT_GT(need.COUNT, 0);
            }
        }
    for (size_t mode : {1u, 2u}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(store->m_hashPvpCsvs[mode]);
        ASSERT_FALSE(store->m_hashPvpCsvs[mode]->empty());
        for (const auto& [key, grade] : *store->m_hashPvpCsvs[mode]) {
            EXPECT_GT(std::stoi(grade->at("LEAGUE")), 0) << key;
            EXPECT_GT(std::stoi(grade->at("LEVEL")), 0) << key;
        }
    }
}

TEST_F(csJsondatasLoadTest, LoadingTwiceFillsNothingTwice) {
    FileBundles();
    ASSERT_TRUE(store->LoadAllTables());
    const size_t missiles = store->m_hashMissiles.size();
    EXPECT_TRUE(store->LoadAllTables());
    EXPECT_EQ(store->m_hashMissiles.size(), missiles);
}

TEST_F(csJsondatasLoadTest, TheRunningEventFollowsTheDate) {
    struct Case {
        int year, month, day;
        int32_t enddate;
        const char* name;
        const char* type;
    } cases[] = {
        {2030, 1, 6, 20300112, "Deep Abyss", "ABYSS"},   // both running: the abyss wins
        {2030, 1, 12, 20300112, "Deep Abyss", "ABYSS"},  // reward day still counts
        {2030, 1, 15, 20300120, "Star Hunt", "QUEST"},   // after the abyss, inside the quest
        {2030, 1, 21, 0, "", ""},                        // neither: left as it was
        {2029, 12, 31, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        testkit::ResetEngine();
        eng::GameObject* root = eng::GameObject::Create("Managers");
        store = root->AddComponent<csJsondatas>();
        event = {};
        eng::Clock::SetForTests(*eng::DateTime::FromParts(c.year, c.month, c.day, 12));
        FileBundles();
        ASSERT_TRUE(store->LoadAllTables()) << store->m_strLoadError;
        EXPECT_EQ(event.enddate, c.enddate);
        EXPECT_EQ(event.name, c.name);
        EXPECT_EQ(event.type, c.type);
    }
}

TEST_F(csJsondatasLoadTest, AMissingBundleStopsLoadingAndSaysWhich) {
    FileBundles();
    store->m_assetDic.erase("items");
    const eng::Coroutine task = store->StartCoroutine(store->CoSystemBundleDownload());
    stepper.Step(1);
    EXPECT_FALSE(task.running());
    EXPECT_FALSE(store->m_bLoadComplete);
    EXPECT_TRUE(store->m_bLoadFailed);
    EXPECT_EQ(store->m_strLoadFailedTable, "pvpstore");  // the first table of that bundle
    EXPECT_NE(store->m_strLoadError.find("items"), std::string::npos) << store->m_strLoadError;
    EXPECT_FALSE(analytics->Logged("LOADDATA_COMPLETE"));
    EXPECT_TRUE(views.empty());
    // What was read before stays.
    EXPECT_FALSE(store->m_hashMonsters.empty());
    EXPECT_TRUE(store->m_hashChapters.empty());
}

TEST_F(csJsondatasLoadTest, EachBrokenVariantStopsAtItsTable) {
    struct Case {
        const char* variant;
        const char* table;
        const char* errorHas;
    } cases[] = {
        {"bad_base64", "buff", "buff"},
        {"wrong_key", "parts", "parts"},
        {"missing_asset", "attendance", "attendance"},
        {"ss_curve_base1", "operators", "FUNCDATA1"},
        {"awaken_without_base", "operatorsAwaken",
         "operator 1, step 1: ACTIVE skills with nothing to inherit from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        testkit::ResetEngine();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        FileBundles(c.variant);
        EXPECT_FALSE(store->LoadAllTables());
        EXPECT_FALSE(store->m_bLoadComplete);
        EXPECT_TRUE(store->m_bLoadFailed);
        EXPECT_EQ(store->m_strLoadFailedTable, c.table);
        EXPECT_NE(store->m_strLoadError.find(c.errorHas), std::string::npos) << store->m_strLoadError;
        std::error_code ec;
        fs::remove_all(scratch, ec);
        scratch.clear();
    }
}

// A key given twice in a record reads as its last value, as nlohmann reads
// it, even where the first value is of the wrong kind.
TEST_F(csJsondatasLoadTest, AJsonKeyGivenTwiceReadsAsItsLastValue) {
    FileBundles("repeated_json_key");
    ASSERT_TRUE(store->LoadAllTables()) << store->m_strLoadFailedTable << ": " << store->m_strLoadError;
    ASSERT_TRUE(store->m_hashMails.count(1) && store->m_hashMails.count(2));
    EXPECT_EQ(store->m_hashMails.at(1)->MAILCONTENT, "Welcome aboard, commander.");
    EXPECT_EQ(store->m_hashMails.at(2)->DATA1, 10);
}

}  // namespace
