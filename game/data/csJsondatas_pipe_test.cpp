// The '|' tables: golden values of the grouped tables over the packed sample
// set, each loader's faults on small hand-written tables, and the broken
// sample variants through the whole load.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "testkit/BundleFile.h"
#include "testkit/EngineTest.h"
#include "testkit/FixtureTables.h"
#include "tools/csJsoncrypt/csJsoncrypt.h"

namespace {

namespace fs = std::filesystem;

using testkit::kFixtureBundles;

using testkit::FixtureDir;

// The loaders are protected: tests call them on hand-made rows.
class csPipeProbe : public csJsondatas {
public:
    using csJsondatas::LoadEvents;
    using csJsondatas::LoadExtrastorecsv;
    using csJsondatas::LoadInvasion;
    using csJsondatas::LoadItemscsv;
    using csJsondatas::LoadMarketplanetcsvs;
    using csJsondatas::LoadMenunames;
    using csJsondatas::LoadMissions;
    using csJsondatas::LoadOperatorrankup;
    using csJsondatas::LoadPaidmissions;
    using csJsondatas::LoadPopupcodes;
    using csJsondatas::LoadPopupmessages;
    using csJsondatas::LoadPvpcsv;
    using csJsondatas::LoadQuestcsv;
    using csJsondatas::LoadResearches;
    using csJsondatas::LoadSpaceshiprankup;
    using csJsondatas::LoadSpeeches;
    using csJsondatas::LoadStrikerrankup;
    using csJsondatas::LoadTavikExcept;
    using csJsondatas::LoadTutorialtexts;
    using csJsondatas::LoadUiupgradesound;
    using csJsondatas::m_iLoadingRow;
    using csJsondatas::m_pSpaceshipsTable;
};

// Parses hand-written text: the first line names the columns and the lines after it are the data
// rows. Those rows count from 0, so "row 1" in the expectations below is the third line of the
// text.
std::vector<csTablerow> Rows(std::string_view text) { return csTablereader::ReadPlainTable(text); }

// Gives a reference into the row and copies nothing, so it must not be used after the table that
// holds the row is gone.
const csTablecell& At(const csRow& row, const std::string& column) { return row->at(column); }

// A rank's cost slots as (item, count), absent where the row names no item.
using Need = std::pair<int32_t, int32_t>;
using Slots = std::vector<std::optional<Need>>;
// Flattens a cost list into values that gtest can compare with ==. A missing list gives an empty
// Slots, while a list without items gives as many empty entries as it has slots, so the two stay
// distinguishable.
Slots SlotsOf(const std::optional<jsNeedslots>& needs) {
    Slots out;
    if (!needs) return out;
    for (const std::optional<jsNeeditem>& n : *needs) {
        // Whether a slot is absent depends on the record being there, not on its numbers: an item
        // with COUNT 0 comes out as a Need and not as an empty slot.
        out.push_back(n ? std::optional<Need>(Need{n->ITEMINDEX, n->COUNT}) : std::nullopt);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Golden values over the packed sample set.

class csJsondatasPipeTest : public testkit::EngineTest {
protected:
    // Files the sample bundles first and then runs the whole load, so each test below reads tables
    // filled in the real order. A fatal ASSERT in here makes gtest skip the test body, so the
    // bodies can use store without checking it.
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        for (const char* b : kFixtureBundles) {
            auto load = eng::AssetBundle::LoadFromFile((FixtureDir() / b).string());
            ASSERT_TRUE(load) << load.error;
            csBundleentry entry(b, "3");
            entry.m_Bundle = load.bundle;
            // The entry goes in under the bundle's own name, and this has to happen before
            // LoadAllTables, which finds its tables through m_assetDic.
            store->m_assetDic.insert_or_assign(b, std::move(entry));
        }
        // On failure the message carries the table, the row and the error text the store recorded,
        // which is enough to find the broken sample row.
        ASSERT_TRUE(store->LoadAllTables()) << store->m_strLoadFailedTable << " row "
                                            << store->m_iLoadFailedRow << ": " << store->m_strLoadError;
    }
    // Not owned by the fixture: the component belongs to its GameObject and the fixture never
    // deletes it.
    csJsondatas* store = nullptr;
};

// A unit's rows share one UNIQINDEX and stand next to each other. The first makes the record and
// each one adds a RANK entry, so operator 5 with its two rows ends up with two ranks, C and then
// B. Rows of one operator that stand apart are an error, as the bad-row cases further down show.
TEST_F(csJsondatasPipeTest, RankRowsMakeOneOperatorPerRunOfRows) {
    ASSERT_EQ(store->m_hashOperators.size(), 4u);
    EXPECT_EQ(store->m_hashOperators.at(1)->NAME, "Nova");
    const jsOperatordata& aria = *store->m_hashOperators.at(5);
    EXPECT_EQ(aria.UNIQINDEX, 5);
    EXPECT_EQ(aria.NAME, "Aria");  // the reader strips the quotes
    EXPECT_EQ(aria.ELEMENT, 1);
    EXPECT_EQ(aria.ICON, "op_005");
    EXPECT_EQ(aria.PREFAB, "Operator/Aria");
    ASSERT_EQ(aria.RANK.size(), 2u);
    EXPECT_EQ(aria.RANK[0].RANKING, "C");
    EXPECT_EQ(aria.RANK[1].RANKING, "B");
    // Six cost slots; DATA1 filled and DATA2 empty leaves slot 1 absent.
    EXPECT_EQ(SlotsOf(aria.RANK[0].NEEDITEM), (Slots{Need{1001, 3}, {}, {}, {}, {}, {}}));
    // Filled slots keep their column position: DATA1 to DATA3 give the first three entries and the
    // rest stay absent, so the list is six long for any rank.
    EXPECT_EQ(SlotsOf(aria.RANK[1].NEEDITEM),
              (Slots{Need{1001, 6}, Need{1002, 1}, Need{7, 500}, {}, {}, {}}));
    EXPECT_EQ(store->m_hashOperators.at(7)->RANK.size(), 1u);
}

// A striker's stat table joins three sources: the armour, HP and reduction of its own row, the
// attack values of the weapon filed under the same key, and the growth of the tiers.
TEST_F(csJsondatasPipeTest, StrikersAndTheirStatTables) {
    ASSERT_EQ(store->m_hashStrikers.size(), 3u);
    const jsStrikerdata& kite = *store->m_hashStrikers.at(1);
    EXPECT_EQ(kite.NAME, "Kite");
    EXPECT_EQ(kite.STAR, 3);
    EXPECT_EQ(kite.HP, 100);
    EXPECT_EQ(kite.DAMAGEREDUCE, 4);
    EXPECT_EQ(kite.RANK.size(), 2u);

    // {long, crash, hp, reduce, attack, afterphs}: bases 12, 24, 100, 4 and
    // weapon 1's 20 and 1.5, grown over the nine striker tiers.
    ASSERT_EQ(store->m_hashStrikerstats.size(), 3u);
    const csStattable& st = store->m_hashStrikerstats.at(1);
    // Levels run from 1 to 90: nine tiers of ten levels each.
    EXPECT_EQ(st.size(), 90u);
    // The levels chosen sit on both sides of a tier's edge. Attack grows by 2 a level from 20 to
    // 38 at level 10, jumps by 6 to 44 at level 11, and then grows by 2 again to 62 at level 20.
    // An error of one level at the edge changes these numbers.
    const std::map<int32_t, std::vector<float>> expected = {
        {1, {12, 24, 100, 4, 20, 1.5f}},  {2, {13, 26, 110, 4, 22, 1.5f}},
        {10, {21, 42, 190, 4, 38, 1.5f}}, {11, {24, 49, 220, 5, 44, 1.5f}},
        {20, {33, 67, 310, 5, 62, 1.5f}}, {90, {195, 430, 1760, 66, 344, 5.5f}}};
    // Whole vectors are compared with ==, so the floats must match exactly, with no tolerance.
    for (const auto& [level, values] : expected) EXPECT_EQ(st.at(level), values) << "level " << level;
}

TEST_F(csJsondatasPipeTest, ShipsTheirRanksAndStatTables) {
    ASSERT_EQ(store->m_hashSpaceships.size(), 3u);
    const jsSpaceship& v = *store->m_hashSpaceships.at(1);
    EXPECT_EQ(v.NAME, "Vanguard");
    EXPECT_EQ(v.DIEEXPLSION, "Fx/Explode1");
    EXPECT_EQ(v.ELEMENTAL, 1);
    EXPECT_FLOAT_EQ(v.LONGARMOR, 30.5f);
    EXPECT_FLOAT_EQ(v.DASHCOOLTIME, 2.25f);
    EXPECT_FLOAT_EQ(v.CRITICALRATE, 0.05f);
    EXPECT_EQ(v.PRICE, 5000);
    EXPECT_EQ(v.MONEYTYPE, 1);
    EXPECT_EQ(v.UIDESC, "A sturdy first ship.");
    EXPECT_EQ(v.AP, 10);
    ASSERT_TRUE(v.RANK);
    // The rank list has nine entries however few rank rows the ship has. Ship 1 fills two of them,
    // so a caller must test RANKING and not the list's size.
    ASSERT_EQ(v.RANK->size(), 9u);
    const jsSpaceshiprank& c = (*v.RANK)[0];
    const jsSpaceshiprank& b = (*v.RANK)[1];
    EXPECT_EQ(c.RANKING, "C");
    EXPECT_EQ(c.ICON, "ship_001_c");
    EXPECT_EQ(c.PARTSSLOT2, 1);
    EXPECT_EQ(c.PARTSSLOT3, 0);
    EXPECT_EQ(c.STRIKERSHOWTIME, 0);
    EXPECT_EQ(b.PARTSSLOT3, 2);
    EXPECT_EQ(b.STRIKERSHOWTIME, 12);
    EXPECT_EQ(b.STRIKERCOOLTIME, 30);
    // Seven cost slots; DATA2 without its count costs 0 of item 1001.
    EXPECT_EQ(SlotsOf(b.NEEDITEM), (Slots{Need{7, 2000}, Need{1001, 0}, {}, {}, {}, {}, {}}));
    // Slots(7) is seven absent entries. A missing list would give an empty Slots and fail here, so
    // the list has to exist even for a rank that costs nothing.
    EXPECT_EQ(SlotsOf(store->m_hashSpaceships.at(2)->RANK->at(0).NEEDITEM), Slots(7));  // no items at all
    EXPECT_FALSE((*v.RANK)[2].RANKING);  // slots past the ship's ranks stay empty

    const jsSpaceship& w = *store->m_hashSpaceships.at(2);
    EXPECT_EQ(w.PRICE, 0);  // empty PRICE and MONEYTYPE
    EXPECT_EQ(w.MONEYTYPE, 0);

    // {long, crash, hp, reduce} from 30.5, 20, 1000, 3 over the nine ship tiers.
    const csStattable& st = store->m_hashSpaceshipstats.at(1);
    EXPECT_EQ(st.size(), 90u);
    // The first armour value grows by 2 a level, from 30.5 to 48.5 at level 10, then steps by 5 to
    // 53.5 at level 11. HP goes by 50 to 1450 and then steps by 150 to 1600. The reduction stays
    // at 3 across that edge.
    const std::map<int32_t, std::vector<float>> expected = {{1, {30.5f, 20, 1000, 3}},
                                                            {10, {48.5f, 29, 1450, 3}},
                                                            {11, {53.5f, 32, 1600, 3}},
                                                            {90, {262.5f, 167, 8550, 7}}};
    for (const auto& [level, values] : expected) EXPECT_EQ(st.at(level), values) << "level " << level;
    EXPECT_TRUE(store->m_hashSpaceshipstats.count(2));
}

TEST_F(csJsondatasPipeTest, MissionsGroupRowsAndFileBossesByCutType) {
    // Several rows may share a mission's INDEX; they are kept as a list in table order, so [1] is
    // the second wave.
    ASSERT_EQ(store->m_hashMissionCsvs.at(1001).size(), 2u);
    EXPECT_EQ(At(store->m_hashMissionCsvs.at(1001)[1], "NAME"), "Outpost 1 (second wave)");
    EXPECT_EQ(store->m_dicMissiontypes.at(1003), 1);
    EXPECT_EQ(store->m_dicMissiontypes.at(1006), 3);
    // Each boss slot holds a map after the load, even one without bosses. The lookups below
    // dereference the slots without a check and rely on this.
    for (const auto& slot : store->m_hashMissionBossses) EXPECT_TRUE(slot.has_value());
    // The slot comes from the cut type: 1 stays at 1, 4 becomes 4 + 3 = 7, and 14 becomes 17, the
    // last slot. The next one, 15, would give 18 and is refused, as the first bad-row case shows.
    struct Case {
        size_t slot;
        int32_t boss, mission;
    } cases[] = {
        {1, 501, 1002},   // cut type 1 keeps its slot
        {7, 502, 1003},   // 4 and up skip three slots
        {0, 503, 1004},   // negative: slot 0; the first mission of a boss stays
        {17, 504, 1006},  // the last slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(store->m_hashMissionBossses[c.slot]->at(c.boss), c.mission);
    }
    // One entry only: a later mission with the same boss neither replaces the first nor adds a
    // second.
    EXPECT_EQ(store->m_hashMissionBossses[0]->size(), 1u);
    // Cut type 4 lands in slot 7, so slot 4 gets no boss, yet its map exists and is empty.
    EXPECT_TRUE(store->m_hashMissionBossses[4]->empty());
}

TEST_F(csJsondatasPipeTest, KeyedAndListedRowTables) {
    // Research rows are filed by ability and then by level. The cell keeps its text as written, so
    // "2000,4" is not split or converted by the loader.
    EXPECT_EQ(At(store->m_hashResearchCsvs.at(1).at(2), "NEEDCOUNT"), "2000,4");
    EXPECT_EQ(store->m_hashResearchCsvs.at(2).size(), 1u);
    EXPECT_EQ(At(store->m_hashMilestoneskinCsvs.at(2), "SKIN"), "bram_winter");
    EXPECT_EQ(store->m_hashMoiwarCsvs.at(1).size(), 2u);
    EXPECT_EQ(At(store->m_hashDecoyCsvs.at(3)[0], "HP"), "1500");
    EXPECT_EQ(At(store->m_hashRankingrewardCsvs.at(10), "COUNT"), "1");
    EXPECT_EQ(At(store->m_hashArenastoreitemCsvs.at(2), "PRICE"), "250");
    ASSERT_EQ(store->m_dicOperatorskilltexts.at(5).size(), 2u);
    EXPECT_EQ(At(store->m_dicOperatorskilltexts.at(5)[1], "SKILLTYPE"), "PASSIVE");
    EXPECT_EQ(At(store->m_hashEvents.at(1), "DATA1"), "1002");
    EXPECT_EQ(store->m_hashEventquestcsvs.at(1).size(), 2u);
    // The index by quest key points to the same row object as the grouped list, not to a copy.
    // Comparing the raw pointers proves that; comparing cells would not.
    EXPECT_EQ(store->m_hashEventquestcsvsindexes.at(3).get(), store->m_hashEventquestcsvs.at(2)[0].get());
    EXPECT_EQ(At(store->m_hashAybssrankCsvs.at(2), "COUNT"), "2");
    ASSERT_EQ(store->m_hashAybssmissionCsvs.size(), 2u);  // the abyss's waves, by INDEX
    EXPECT_EQ(At(store->m_hashAybssmissionCsvs.at(2), "FILENAME"), "5002");
    EXPECT_EQ(At(store->m_hashAybssmissionCsvs.at(1), "BOSSHP"), "4000");
    ASSERT_EQ(store->m_lstRelationships[0].size(), 2u);
    ASSERT_EQ(store->m_lstRelationships[1].size(), 3u);
    EXPECT_EQ(At(store->m_lstRelationships[1][2], "ITEMINDEX"), "2001");
    EXPECT_EQ(store->m_arrTooltips, (std::vector<std::string>{"Tap a ship to see its parts.",
                                                              "Strikers launch from the hero ship."}));
    EXPECT_EQ(store->m_Popupcodes.GetText("csServeritem1-1"), "원활");
    // GetText gives the stored text with its "{0}" still in place, so filling in the number is
    // left to the caller.
    EXPECT_EQ(store->m_Popupcodes.GetText("csCheckTutorial1-1"), "{0} steps left");
}

TEST_F(csJsondatasPipeTest, MenuAndPopupTexts) {
    EXPECT_EQ(store->m_hashEngmenus.at("Canvas/Title/Start"), "Start");  // the first row wins
    EXPECT_EQ(store->m_hashEngmenus.size(), 2u);
    // Rows whose TYPE is not SCENE are grouped under that TYPE as whole rows in table order, while
    // SCENE rows are mapped from path to text. The check for "SCENE" below makes sure that the two
    // kinds do not mix.
    ASSERT_EQ(store->m_hashEngprefabs.at("csShoppopup").size(), 2u);
    EXPECT_EQ(At(store->m_hashEngprefabs.at("csShoppopup")[1], "ENG"), "Buy");
    EXPECT_FALSE(store->m_hashEngprefabs.count("SCENE"));

    // Popup texts are looked up by their original content, not by ID. The content has to match to
    // the letter, including a <BR> inside it.
    EXPECT_EQ(store->m_hashEngpopups.at("골드"), "Gold");
    EXPECT_EQ(store->m_hashEngpopups.at("확인"), "OK");
    EXPECT_EQ(store->m_hashEngpopups.at("크리스탈이 부족합니다.<BR>상점으로 이동할까요?"),
              "Not enough crystals.<BR>Go to the shop?");
    // Three-part ids only, one row per text, longest text first.
    std::vector<std::string> listed;
    // Collects the IDs in list order, so the comparison below checks the sorting as well as which
    // rows were left out.
    for (const csRow& r : store->m_lstEngpopups) listed.push_back(At(r, "ID"));
    EXPECT_EQ(listed, (std::vector<std::string>{"2-1-3", "1-1-1", "1-1-2"}));
}

// NEXTINDEX is not in the table: the loader adds it to each row from the UNIQINDEX of the row
// after it. The order of the rows is therefore the order of the steps, and moving a row changes
// the chain.
TEST_F(csJsondatasPipeTest, TutorialRowsPointToTheNextRow) {
    // The first battle's steps follow the sample rows, the lobby's first lesson follows them, the
    // healing room's side step follows that; the last row ends the chain.
    std::map<int32_t, std::string> expected = {{1, "2"},         {2, "5"},           {5, "10001"},
                                               {10009, "50001"}, {50009, "2000003"}, {2000003, "1000000"}};
    // Inside a run the next step is the key plus one, 10001 to "10002" and so on. The last step of
    // a run jumps to another run, so 10009 and 50009 are written out above and the loops stop
    // before them.
    for (int32_t step = 10001; step < 10009; ++step) expected[step] = std::to_string(step + 1);
    for (int32_t step = 50001; step < 50009; ++step) expected[step] = std::to_string(step + 1);
    // Six written steps and two runs of eight make 22. With the sizes equal and each expected key
    // found, the table can hold no other step.
    ASSERT_EQ(store->m_hashTutorialtextCsvs.size(), expected.size());
    for (const auto& [key, next] : expected)
        EXPECT_EQ(At(store->m_hashTutorialtextCsvs.at(key), "NEXTINDEX"), next);
}

TEST_F(csJsondatasPipeTest, ItemsAndStoreRecords) {
    const jsIteminfo& box = *store->m_hashIteminfo.at(2001);
    EXPECT_EQ(box.INDEX, 2001);
    EXPECT_EQ(box.NAME, "Starter box");
    EXPECT_EQ(box.INFO, "Opens into \"gear\".");  // the reader drops the backslashes
    EXPECT_EQ(box.PACKAGE, 1);
    EXPECT_EQ(box.DATA1, 1001);
    EXPECT_EQ(box.DATA2, 1002);
    // An empty number cell of an item reads as 0, while the text columns such as DATA41 give an
    // empty string.
    EXPECT_EQ(box.DATA3, 0);
    EXPECT_EQ(box.DATA21, "x3");
    EXPECT_EQ(box.DATA41, "");
    EXPECT_EQ(box.ISSELECTPACKAGE, 1);
    // TYPE is optional and absent here, which is a different state from a value of 0 or an empty
    // text.
    EXPECT_FALSE(box.TYPE);
    EXPECT_EQ(store->m_hashIteminfo.at(1001)->REFUND, 5);
    // Items share their records' blocks: one held outlives the table.
    const csShared<jsIteminfo> kept = store->m_hashIteminfo.at(2001);
    store->m_hashIteminfo.clear();
    EXPECT_EQ(kept->NAME, "Starter box");

    const jsExtrastoreItemsDetail& gear = *store->m_hashExtrastoreItems.at(1);
    EXPECT_EQ(gear.BUYLIMITCOUNT, 5);
    EXPECT_EQ(gear.NAME, "Gear for a rank-up.");
    EXPECT_EQ(gear.SALEMAX, 30);
    EXPECT_EQ(gear.SALEMIN, 10);
    const jsExtrastoreItemsDetail& cores = *store->m_hashExtrastoreItems.at(2);
    EXPECT_EQ(cores.ISCRYSTAL, 1);
    EXPECT_EQ(cores.GRADE, "S");
    EXPECT_EQ(cores.SALEMAX, 0);
}

TEST_F(csJsondatasPipeTest, SlottedTables) {
    // Market types and arena modes are the slot numbers.
    EXPECT_EQ(store->m_hashMarketplanetcsvs[0]->size(), 2u);
    EXPECT_EQ(At(store->m_hashMarketplanetcsvs[3]->at(1), "COUNT"), "5");
    EXPECT_EQ(store->m_hashMarketplanetcsvs[6]->size(), 1u);
    // A market type without rows still has an empty map in its slot, so code may look into it
    // without a null check.
    EXPECT_TRUE(store->m_hashMarketplanetcsvs[5]->empty());
    EXPECT_EQ(store->m_hashPvpCsvs[0]->size(), 3u);
    EXPECT_EQ(At(store->m_hashPvpCsvs[1]->at(2), "LEAGUEPOINT"), "200");
    EXPECT_EQ(At(store->m_hashPvpCsvs[2]->at(1), "LEVEL"), "1");

    // Quest types fold into four slots.
    const std::map<int32_t, size_t> questSlot = {{1, 0}, {2, 1}, {3, 1}, {4, 2},
                                                 {5, 2}, {6, 3}, {7, 3}, {8, 1}};
    for (const auto& [quest, slot] : questSlot)
        EXPECT_TRUE(store->m_hashQuestCsvs[slot]->count(quest)) << quest;
    // The loop above would miss a quest filed in two slots. The sum over the slots must equal the
    // eight quests, which rules that out.
    size_t total = 0;
    for (const auto& slot : store->m_hashQuestCsvs) total += slot->size();
    EXPECT_EQ(total, questSlot.size());
}

TEST_F(csJsondatasPipeTest, UpgradeSoundRows) {
    // The slot number is the ACTIVECHECK value, which runs from 1 to 5. Slot 0 is never created
    // and stays null, unlike slot 3, which has no scene row but holds an empty map.
    EXPECT_FALSE(store->m_hashUpgradeSoundCsvs[0]);
    for (size_t k = 1; k <= 5; ++k) EXPECT_TRUE(store->m_hashUpgradeSoundCsvs[k]) << k;
    EXPECT_EQ(At(store->m_hashUpgradeSoundCsvs[1]->at("Canvas/Lobby/Upgrade"), "AUDIOCLIP"), "ui_upgrade");
    // An empty ACTIVECHECK leaves the row out without an error, whereas a filled one outside 1 to
    // 5 stops the load.
    EXPECT_EQ(store->m_hashUpgradeSoundCsvs[1]->size(), 1u);  // the row without ACTIVECHECK is left out
    EXPECT_EQ(At(store->m_hashUpgradeSoundCsvs[5]->at("Canvas/Hangar/Launch"), "SCENECHECK"), "2");
    // Template rows are keyed by their path inside the template; the first row of a key stays.
    const auto& shop = store->m_hashUpgradeSoundPrefabCsvs[3]->at("csShoppopup");
    // The outer key is the template's name and the inner key the path below it, so the empty path
    // stands for a row that names only the template.
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(At(shop.at("Tabs/Gold"), "AUDIOCLIP"), "ui_tab");
    EXPECT_EQ(At(shop.at(""), "AUDIOCLIP"), "ui_open");
    EXPECT_TRUE(store->m_hashUpgradeSoundCsvs[3]->empty());
}

TEST_F(csJsondatasPipeTest, SpeechBlocksOfTwentyFiveRows) {
    const auto& aria = *store->m_hashOperatorspeeches2[5];
    // A block's row number minus 4 is the speech number: row 4 gives 0 and row 24 gives 20, which
    // makes 21 speeches.
    ASSERT_EQ(aria.size(), 21u);  // rows 4 to 24 of the block
    EXPECT_EQ(aria.at(0), (std::vector<std::string>{"Hello, commander.", "Ready when you are."}));
    // One cell gives a list of texts, and a text may contain a line break of its own: the first
    // entry here is a single text on two lines.
    EXPECT_EQ(aria.at(1), (std::vector<std::string>{"Line one\ncontinued", "Line two"}));
    // An empty cell still takes its number with an empty list. Dropping it would shift nothing
    // else, but at(2) would no longer find an entry.
    EXPECT_TRUE(aria.at(2).empty());
    EXPECT_EQ(aria.at(20), (std::vector<std::string>{"Aria speech 20."}));
    // The 26th row starts the next block; its rows 1 to 3 are not speeches.
    const auto& bram = *store->m_hashOperatorspeeches2[7];
    // The last block may be shorter than 25 rows: with three speeches it ends after its row 6.
    ASSERT_EQ(bram.size(), 3u);
    EXPECT_EQ(bram.at(0), (std::vector<std::string>{"Bram speech 0."}));
    EXPECT_TRUE(store->m_hashOperatorspeeches2[0]->empty());
}

TEST_F(csJsondatasPipeTest, PaidMissionChaptersInvasionGroupsAndPickups) {
    // Reduces each chapter to the keys of its rows, in their order, so the whole grouping can be
    // checked in one comparison.
    std::map<int32_t, std::vector<std::string>> chapters;
    for (const auto& [chapter, rows] : store->m_dicPaidmissions_chapter)
        for (const csRow& r : rows) chapters[chapter].push_back(At(r, "UNIQINDEX"));
    EXPECT_EQ(chapters, (std::map<int32_t, std::vector<std::string>>{
                            {1, {"1", "2"}}, {2, {"3", "4", "5"}}, {3, {"6"}}}));
    EXPECT_EQ(store->m_dicPaidmissions.size(), 6u);

    // Group 1 is filed twice: under its own slot and in slot 0.
    ASSERT_TRUE(store->m_dicInvasioncsvs[0] && store->m_dicInvasioncsvs[1]);
    EXPECT_EQ(store->m_dicInvasioncsvs[0]->size(), 2u);
    // Both slots hold the same row object, so a change made through one would be seen through the
    // other.
    EXPECT_EQ(store->m_dicInvasioncsvs[0]->at(2).get(), store->m_dicInvasioncsvs[1]->at(2).get());
    EXPECT_EQ(At(store->m_dicInvasioncsvs[2]->at(3), "COUNT"), "6");
    EXPECT_EQ(store->m_dicInvasioncsvs[3]->size(), 1u);
    EXPECT_FALSE(store->m_dicInvasioncsvs[4]);

    // "tavik_except" names operator 99, which does not exist.
    EXPECT_EQ(store->m_hashOperators.size(), 4u);
    EXPECT_EQ(store->m_arrNonepickupoperators, (std::vector<int32_t>{5, 7}));
}

// ---------------------------------------------------------------------------
// Loaders on hand-made tables.

class csPipeLoaderTest : public testkit::EngineTest {
protected:
    // No bundles are filed here: the tests call single loaders with their own rows, and must set
    // up beforehand whatever a loader takes from other tables.
    void SetUp() override {
        EngineTest::SetUp();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csPipeProbe>();
    }
    // Nine tiers of ten levels each, all growth 0: stats equal the bases.
    static std::vector<jsStrikerTierinfo> FlatTiers() {
        std::vector<jsStrikerTierinfo> tiers(9);
        // MAXLEVEL is the last level a tier reaches, counted from the start and not within the
        // tier: 10, 20 and so on up to 90.
        for (int32_t i = 0; i < 9; ++i) tiers[i].MAXLEVEL = 10 * (i + 1);
        return tiers;
    }
    csPipeProbe* store = nullptr;
};

using Loader = void (csJsondatas::*)(std::vector<csTablerow>);

// Runs one loader per case and expects a csTableError that names the table, the row and the fault.
// Naming a loader through csPipeProbe makes it accessible, but a using-declaration adds no new
// member, so the pointer still has the csJsondatas type that Loader asks for. Many cases put a
// valid row first, often at the very limit, such as market type 6 before 7, so that the error has
// to name the right row.
TEST_F(csPipeLoaderTest, BadRowsFailNamingTableAndRow) {
    struct Case {
        const char* what;
        Loader load;
        const char* text;
        int32_t row;      // the data row named, -1 for none
        const char* has;  // in the error text
    } cases[] = {
        // slot indexes out of range
        {"cut type past the last slot", &csPipeProbe::LoadMissions,
         "INDEX|MODE|BOSSINDEX|CUTTYPE\n1|0|5|14\n2|0|6|15\n", 1, "boss slot 18"},
        {"market type 7", &csPipeProbe::LoadMarketplanetcsvs, "TYPE|INDEX\n6|1\n7|1\n", 1, "TYPE 7"},
        {"market type -1", &csPipeProbe::LoadMarketplanetcsvs, "TYPE|INDEX\n-1|1\n", 0, "TYPE -1"},
        {"speech operator 31", &csPipeProbe::LoadSpeeches, "OPERATORINDEX|SPEECH_ENG\n31|x\n", 0,
         "OPERATORINDEX 31"},
        {"speech operator -1", &csPipeProbe::LoadSpeeches, "OPERATORINDEX|SPEECH_ENG\n-1|x\n", 0,
         "OPERATORINDEX -1"},
        {"quest type 4", &csPipeProbe::LoadQuestcsv, "UNIQINDEX|QUESTTYPE\n1|31\n2|4\n", 1, "QUESTTYPE 4"},
        {"quest type -1", &csPipeProbe::LoadQuestcsv, "UNIQINDEX|QUESTTYPE\n1|-1\n", 0, "QUESTTYPE -1"},
        {"arena mode 3", &csPipeProbe::LoadPvpcsv, "MODE|UNIQINDEX\n2|1\n3|1\n", 1, "MODE 3"},
        {"active check 0", &csPipeProbe::LoadUiupgradesound,
         "SCENECHECK|ACTIVECHECK|TYPE|POPUPNAME\n3|0||a\n", 0, "ACTIVECHECK 0"},
        {"active check 6", &csPipeProbe::LoadUiupgradesound,
         "SCENECHECK|ACTIVECHECK|TYPE|POPUPNAME\n3|5||a\n3|6||b\n", 1, "ACTIVECHECK 6"},
        {"group 100", &csPipeProbe::LoadInvasion, "GROUPINDEX|UNIQINDEX\n99|1\n100|1\n", 1, "GROUPINDEX 100"},
        {"group -1", &csPipeProbe::LoadInvasion, "GROUPINDEX|UNIQINDEX\n-1|1\n", 0, "GROUPINDEX -1"},
        // a group or chapter met again would replace what was filed for it
        {"invasion group again", &csPipeProbe::LoadInvasion, "GROUPINDEX|UNIQINDEX\n1|1\n2|1\n1|2\n", 2,
         "group 1 occurs again"},
        {"group 0 after group 1", &csPipeProbe::LoadInvasion, "GROUPINDEX|UNIQINDEX\n1|1\n0|2\n", 1,
         "group 0"},
        {"chapter again", &csPipeProbe::LoadPaidmissions, "UNIQINDEX|QUESTTYPE\n1|1\n2|2\n3|1\n", 2,
         "chapter 1 occurs again"},
        {"last chapter again", &csPipeProbe::LoadPaidmissions, "UNIQINDEX|QUESTTYPE\n1|2\n2|1\n", 1,
         "chapter 1 occurs again"},
        // keys inserted twice
        {"invasion key twice in a group", &csPipeProbe::LoadInvasion, "GROUPINDEX|UNIQINDEX\n2|1\n2|1\n", 1,
         "key 1 occurs twice"},
        {"event key twice", &csPipeProbe::LoadEvents, "UNIQINDEX\n4\n4\n", 1, "key 4 occurs twice"},
        {"research level twice", &csPipeProbe::LoadResearches, "ABILITYINDEX|LEVEL\n1|1\n1|2\n1|1\n", 2,
         "key 1 occurs twice"},
        {"operator rows apart", &csPipeProbe::LoadOperatorrankup,
         "UNIQINDEX|ELEMENT|NAME|ICON|PREFAB|RANKS|DATA1|DATA2|DATA3|DATA4|DATA5|DATA6\n"
         "5|1|a|i|p|C||||||\n7|1|b|i|p|C||||||\n5|1|a|i|p|B||||||\n",
         2, "key 5 occurs twice"},
        {"popup code twice", &csPipeProbe::LoadPopupcodes, "UNIQCODE|ENG\na1-1|x\na1-1|y\n", 1, "a1-1"},
        {"upgrade sound path twice", &csPipeProbe::LoadUiupgradesound,
         "SCENECHECK|ACTIVECHECK|TYPE|POPUPNAME\n3|2||a\n3|2||a\n", 1, "\"a\" occurs twice"},
        // cells that are not decimal integers
        {"letters after digits", &csPipeProbe::LoadResearches, "ABILITYINDEX|LEVEL\n1|1\n1|2a\n", 1,
         "LEVEL \"2a\""},
        {"a fraction", &csPipeProbe::LoadEvents, "UNIQINDEX\n1.5\n", 0, "UNIQINDEX \"1.5\""},
        {"past 32 bits", &csPipeProbe::LoadEvents, "UNIQINDEX\n2147483648\n", 0, "2147483648"},
        {"empty number", &csPipeProbe::LoadQuestcsv, "UNIQINDEX|QUESTTYPE\n1|\n", 0, "QUESTTYPE \"\""},
        {"scene check", &csPipeProbe::LoadUiupgradesound,
         "SCENECHECK|ACTIVECHECK|TYPE|POPUPNAME\n3|2||a\nthree|2||b\n", 1, "SCENECHECK \"three\""},
        {"ship float", &csPipeProbe::LoadSpaceshiprankup,
         "UNIQINDEX|NAME|TAGIMG|PREFAB|DIEEXPLSION|ELEMENTAL|LONGARMOR\n1|n|t|p|d|1|1,5\n", 0,
         "LONGARMOR \"1,5\""},
        // columns that are read and missing
        {"no CUTTYPE", &csPipeProbe::LoadMissions, "INDEX|MODE|BOSSINDEX\n1|0|\n2|0|5\n", 1,
         "no column CUTTYPE"},
        {"no SCENECHECK", &csPipeProbe::LoadUiupgradesound, "ACTIVECHECK|TYPE|POPUPNAME\n1||a\n", 0,
         "no column SCENECHECK"},
        {"no DATA3", &csPipeProbe::LoadOperatorrankup,
         "UNIQINDEX|ELEMENT|NAME|ICON|PREFAB|RANKS|DATA1|DATA11|DATA2\n5|1|a|i|p|C|1|1|\n", 0,
         "no column DATA3"},
        {"short row", &csPipeProbe::LoadItemscsv, "INDEX|NAME_ENG|INFO_ENG|ICON|PACKAGE\n1|a|b\n", 0,
         "no column ICON"},
        {"tutorial already has NEXTINDEX", &csPipeProbe::LoadTutorialtexts, "UNIQINDEX|NEXTINDEX\n1|2\n", 0,
         "NEXTINDEX"},
        // a rank row before any unit
        {"operator 0 first", &csPipeProbe::LoadOperatorrankup, "UNIQINDEX|RANKS\n0|C\n", 0, "UNIQINDEX 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a new engine and store, because a failed load leaves its row
        // number and its half-filled tables behind. The old store pointer must not be used after
        // the reset.
        testkit::ResetEngine();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csPipeProbe>();
        csPipeProbe& probe = *store;
        try {
            std::invoke(c.load, probe, Rows(c.text));
            // Reached only if the loader threw nothing. An exception of another type is not caught
            // here and fails the test through gtest.
            ADD_FAILURE() << "no error";
        } catch (const csTableError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.has), std::string::npos) << text;
            // The loader leaves m_iLoadingRow on the row it was reading when it threw, so the row
            // is still known after the stack has unwound.
            EXPECT_EQ(store->m_iLoadingRow, c.row);
            if (c.row >= 0) {
                EXPECT_NE(text.find("row " + std::to_string(c.row)), std::string::npos) << text;
            }
            // rfind with position 0 can match only at the start, so this checks that the text
            // begins with the table's name.
            EXPECT_EQ(text.rfind("table '", 0), 0u) << text;
        }
    }
}

// Pins down which cells count as decimal: a sign and blanks around the digits are accepted, and so
// are both ends of the 32-bit range. 2147483648, one past the upper end, is among the failing
// cases above.
TEST_F(csPipeLoaderTest, DecimalCellsTakeSignsAndBlanks) {
    struct Case {
        const char* cell;
        int32_t key;
    } cases[] = {{"7", 7},
                 {"-3", -3},
                 {"+12", 12},
                 {" 42 ", 42},
                 {"2147483647", 2147483647},
                 {"-2147483648", INT32_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        testkit::ResetEngine();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csPipeProbe>();
        store->LoadEvents(Rows(std::string("UNIQINDEX|X\n") + c.cell + "|y\n"));
        EXPECT_TRUE(store->m_hashEvents.count(c.key));
        // A load that succeeds puts the row back to -1, so a later fault outside of any row is not
        // blamed on an old one.
        EXPECT_EQ(store->m_iLoadingRow, -1);
    }
}

TEST_F(csPipeLoaderTest, ExceptedOperatorsLeaveTheTable) {
    // The operators have to be in the table before this loader runs, since it removes entries from
    // it; the records themselves can be empty.
    store->m_hashOperators[5] = std::make_shared<jsOperatordata>();
    store->m_hashOperators[7] = std::make_shared<jsOperatordata>();
    // Row 1 names operator 42, which is not there, and row 2 has an empty except_OP; neither is an
    // error. The nonepickup cells are collected in row order whether or not the row excepts an
    // operator, which gives 9 and then 5.
    store->LoadTavikExcept(Rows("UNIQINDEX|except_OP|nonepickup\n1|5|\n2|42|\n3||9\n4|7|5\n"));
    EXPECT_TRUE(store->m_hashOperators.empty());
    EXPECT_EQ(store->m_arrNonepickupoperators, (std::vector<int32_t>{9, 5}));
}

TEST_F(csPipeLoaderTest, ARankRowPastTheNinthSlotFails) {
    std::string text =
        "UNIQINDEX|NAME|TAGIMG|PREFAB|DIEEXPLSION|ELEMENTAL|LONGARMOR|CRASHARMOR|HP|DAMAGEREDUCE|SPEED|"
        "DASHCOOLTIME|CRITICALRATE|PRICE|MONEYTYPE|UIDESC_ENG|AP|RANK|ICON|PARTSSLOT1|PARTSSLOT2|"
        "PARTSSLOT3|PARTSSLOT4|DATA1|DATA2|DATA3|DATA4|DATA5|DATA6|DATA7\n";
    // Ten rows for the same ship 3: rows 0 to 8 fill the nine rank slots and row 9 has no slot
    // left. The item cells are empty, so the count columns that the header leaves out are not
    // needed.
    for (int i = 0; i < 10; ++i) text += "3|n|t|p|d|1|1|1|1|1|1|1|1|||u|1|C|i|||||||||||\n";
    try {
        // No tier table is set here. The rank fault is raised while the rows are read, before the
        // stat tables need the tiers.
        store->LoadSpaceshiprankup(Rows(text));
        ADD_FAILURE() << "no error";
    } catch (const csTableError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 9 ranks"), std::string::npos) << e.what();
        EXPECT_EQ(store->m_iLoadingRow, 9);
    }
    // The ship is filed before its rows are complete, so after the error it is still in the table
    // with its ninth rank filled. A failed load does not undo what it has already filed.
    EXPECT_EQ((*store->m_hashSpaceships.at(3)->RANK)[8].RANKING, "C");
}

TEST_F(csPipeLoaderTest, RankCostSlotsAreAbsentWhereTheRowNamesNoItem) {
    const std::string operators =
        "UNIQINDEX|ELEMENT|NAME|ICON|PREFAB|RANKS|DATA1|DATA11|DATA2|DATA21|DATA3|DATA31|"
        "DATA4|DATA41|DATA5|DATA51|DATA6|DATA61\n";
    // The cells come in pairs, item then count, so DATA3 and DATA31 are the fifth and sixth. In
    // "||||300001|2||||||" four empty cells come first, and the item therefore lands in the third
    // slot.
    struct Case {
        const char* name;
        const char* cells;  // DATA1 to DATA61
        Slots slots;
    } cases[] = {
        {"none", "|||||||||||", Slots(6)},
        {"only the third", "||||300001|2||||||", Slots{{}, {}, Need{300001, 2}, {}, {}, {}}},
        {"first and last", "7|500|||||||||300002|1", Slots{Need{7, 500}, {}, {}, {}, {}, Need{300002, 1}}},
        {"an item of count 0 is there", "9|0||||||||||", Slots{Need{9, 0}, {}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::ResetEngine();
        store = eng::GameObject::Create("Jsondatas")->AddComponent<csPipeProbe>();
        store->LoadOperatorrankup(Rows(operators + "5|1|n|i|p|C|" + c.cells + "\n"));
        EXPECT_EQ(SlotsOf(store->m_hashOperators.at(5)->RANK.at(0).NEEDITEM), c.slots);
    }

    // Ships: seven slots; a count only where its cell is filled.
    store->m_pSpaceshipsTable = std::make_shared<jsSpaceshipArray>();
    auto tiers = FlatTiers();
    // Builds the ship tiers by converting the striker tiers one by one, so both kinds of unit use
    // the same flat growth.
    store->m_pSpaceshipsTable->TIERINFO = std::vector<jsTierinfo>(tiers.begin(), tiers.end());
    store->LoadSpaceshiprankup(Rows(
        "UNIQINDEX|NAME|TAGIMG|PREFAB|DIEEXPLSION|ELEMENTAL|LONGARMOR|CRASHARMOR|HP|DAMAGEREDUCE|SPEED|"
        "DASHCOOLTIME|CRITICALRATE|PRICE|MONEYTYPE|UIDESC_ENG|AP|RANK|ICON|PARTSSLOT1|PARTSSLOT2|PARTSSLOT3|"
        "PARTSSLOT4|DATA1|DATA11|DATA2|DATA21|DATA3|DATA31|DATA4|DATA41|DATA5|DATA51|DATA6|DATA61|DATA7|"
        "DATA71\n"
        "3|n|t|p|d|1|1|1|1|1|1|1|1|||u|1|C|i|||||||1001||||||||||7|9\n"));
    // DATA2 names item 1001 with an empty DATA21, which gives a count of 0 and not an absent slot.
    // DATA7 and DATA71 fill the seventh slot with 7 and 9.
    EXPECT_EQ(SlotsOf(store->m_hashSpaceships.at(3)->RANK->at(0).NEEDITEM),
              (Slots{{}, Need{1001, 0}, {}, {}, {}, {}, Need{7, 9}}));
}

TEST_F(csPipeLoaderTest, StatTablesNeedWeaponsAndNineTiers) {
    const char* striker =
        "UNIQINDEX|ELEMENT|NAME_ENG|ICON|PREFAB|STAR|LONGARMOR|CRASHARMOR|HP|DAMAGEREDUCE|RANKS|DATA1|DATA2|"
        "DATA3|DATA4|"
        "DATA5|DATA6\n4|1|n|i|p|3|1|2|3|4|C||||||\n";
    // The striker's stats come from its weapon; a striker without one is broken data.
    store->m_StrikerWeapondata = std::make_shared<jsStrikerdataArray>();
    // The nine tiers are in place, so the missing weapon is the only thing left that can fail.
    store->m_StrikerWeapondata->TIERINFO = FlatTiers();
    try {
        store->LoadStrikerrankup(Rows(striker));
        ADD_FAILURE() << "no error";
    } catch (const csTableError& e) {
        EXPECT_NE(std::string(e.what()).find("striker 4 has no weapon"), std::string::npos) << e.what();
        // The stats are built after all rows have been read, so there is no current row and the
        // error names the striker instead.
        EXPECT_EQ(store->m_iLoadingRow, -1);
    }

    testkit::ResetEngine();
    store = eng::GameObject::Create("Jsondatas")->AddComponent<csPipeProbe>();
    store->m_StrikerWeapondata = std::make_shared<jsStrikerdataArray>();
    store->m_StrikerWeapondata->TIERINFO = FlatTiers();
    auto weapon = std::make_shared<jsStrikerWeapondata>();
    weapon->ATTACK = 5;
    weapon->AFTERPHS = 0.5f;
    // The weapon is found by the striker's own key, 4, and has to be filed before the striker
    // table is loaded.
    store->m_hashStrikerWeapons[4] = weapon;
    store->LoadStrikerrankup(Rows(striker));
    // With no growth, level 90 equals the bases: 1, 2, 3 and 4 from the striker's row, then 5 and
    // 0.5 from its weapon.
    EXPECT_EQ(store->m_hashStrikerstats.at(4).at(90), (std::vector<float>{1, 2, 3, 4, 5, 0.5f}));

    // Eight tiers are not enough.
    testkit::ResetEngine();
    store = eng::GameObject::Create("Jsondatas")->AddComponent<csPipeProbe>();
    store->m_pSpaceshipsTable = std::make_shared<jsSpaceshipArray>();
    auto tiers = FlatTiers();
    store->m_pSpaceshipsTable->TIERINFO = std::vector<jsTierinfo>(tiers.begin(), tiers.end() - 1);
    // The table has a header and no rows, so the error can come only from the tier count, which is
    // checked even when there is no ship to build stats for.
    EXPECT_THROW(store->LoadSpaceshiprankup(Rows("UNIQINDEX\n")), csTableError);
}

TEST_F(csPipeLoaderTest, PopupRowsWithoutContentAndIdsOfOtherLengths) {
    store->LoadPopupmessages(Rows("ID|CONTENT|ENG\n1-2-3-4|aaaa|A\n1--3|bb|B\n1-2|ccc|C\n"));
    // "1--3" splits into three parts, one of them empty.
    ASSERT_EQ(store->m_lstEngpopups.size(), 1u);
    EXPECT_EQ(At(store->m_lstEngpopups[0], "ID"), "1--3");
    // The number of parts in an ID decides only about the list. The rows with two and four parts
    // are still in the map and can be looked up by their content.
    EXPECT_EQ(store->m_hashEngpopups.size(), 3u);
}

TEST_F(csPipeLoaderTest, MenuRowsWithoutTextColumns) {
    // Without an ENG column the SCENE row has no text to map and is skipped, while the csPopup row
    // is filed whole. TYPE cannot be missing, because it decides where a row goes, so the second
    // table below throws.
    store->LoadMenunames(Rows("TYPE|LOCATE\nSCENE|Canvas/A\ncsPopup|Canvas/B\n"));
    EXPECT_TRUE(store->m_hashEngmenus.empty());  // no ENG column: nothing to map
    EXPECT_EQ(store->m_hashEngprefabs.at("csPopup").size(), 1u);
    EXPECT_THROW(store->LoadMenunames(Rows("LOCATE|ENG\na|b\n")), csTableError);
}

TEST_F(csPipeLoaderTest, NoPaidMissionRowsStillFileChapterOne) {
    // The loader starts with chapter 1 as its current chapter and files the current one when the
    // chapter changes and once more at the end. With no rows, that last step files an empty
    // chapter 1. It is also why a table that starts with chapter 2 fails above when chapter 1
    // follows.
    store->LoadPaidmissions(Rows("UNIQINDEX|QUESTTYPE\n"));
    ASSERT_EQ(store->m_dicPaidmissions_chapter.size(), 1u);
    EXPECT_TRUE(store->m_dicPaidmissions_chapter.at(1).empty());
}

// ---------------------------------------------------------------------------
// The broken sample variants through the whole load.

using testkit::ReadBundle;

class csPipeBrokenTest : public testkit::EngineTest {
protected:
    void TearDown() override {
        // The engine goes down before the directory is deleted, since the store holds bundles that
        // were loaded from the files in it.
        EngineTest::TearDown();
        std::error_code ec;
        // The overload with an error code does not throw if the directory cannot be removed. An
        // empty path means that there is nothing left to delete.
        if (!scratch.empty()) fs::remove_all(scratch, ec);
    }
    // The good bundles with the variant's assets laid over them.
    void FileVariant(csJsondatas* store, const std::string& variant) {
        const fs::path broken = FixtureDir() / "broken" / variant;
        ASSERT_TRUE(fs::is_directory(broken)) << broken;
        // The name joins the variant with the fixture's address, so that fixtures alive at the
        // same time in one process do not share a directory.
        scratch = fs::temp_directory_path() / ("jsondatas-pipe-" + variant + "-" +
                                               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(scratch);
        for (const char* b : kFixtureBundles) {
            auto assets = ReadBundle(FixtureDir() / b);
            // An empty text in the variant deletes the asset of that name; other text replaces it
            // or adds a new one. A variant therefore needs to hold only what differs from the good
            // bundle.
            for (auto& [name, text] : ReadBundle(broken / b)) {
                if (text.empty())
                    assets.erase(name);
                else
                    assets[name] = text;
            }
            std::string error;
            // The merged assets are written to a real bundle file and loaded back, so a variant
            // takes the same way into the store as the good samples do in the fixture above.
            ASSERT_TRUE(
                csJsoncrypt::WriteBundle((scratch / b).string(), {assets.begin(), assets.end()}, &error))
                << error;
            auto load = eng::AssetBundle::LoadFromFile((scratch / b).string());
            ASSERT_TRUE(load) << load.error;
            csBundleentry entry(b, "3");
            entry.m_Bundle = load.bundle;
            store->m_assetDic.insert_or_assign(b, std::move(entry));
        }
    }
    fs::path scratch;
};

TEST_F(csPipeBrokenTest, EachPipeVariantStopsAtItsTableAndRow) {
    struct Case {
        const char* variant;
        const char* table;
        int32_t row;
        const char* errorHas;
        // Fault rows count from 0, so a fault in row 2 of the item table leaves rows 0 and 1
        // filed, which is 2. The other variants fail in tables loaded before the items and leave
        // 0.
        size_t itemsFiled;  // the item rows before a fault in the item table
    } cases[] = {
        {"missing_column", "missions_mode", 2, "no column CUTTYPE", 0},
        {"non_decimal_cell", "researches", 1, "LEVEL \"2a\"", 0},
        {"duplicate_key", "pvpstore", 2, "key 1 occurs twice", 0},
        {"non_decimal_item", "itemscsv", 2, "INDEX \"1003x\"", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        testkit::ResetEngine();
        csJsondatas* store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        FileVariant(store, c.variant);
        EXPECT_FALSE(store->LoadAllTables());
        // A failed load has to set the failure flag and also leave the complete flag unset, so
        // code that polls either of them sees the same result.
        EXPECT_FALSE(store->m_bLoadComplete);
        EXPECT_TRUE(store->m_bLoadFailed);
        EXPECT_EQ(store->m_strLoadFailedTable, c.table);
        EXPECT_EQ(store->m_iLoadFailedRow, c.row);
        EXPECT_NE(store->m_strLoadError.find(c.errorHas), std::string::npos) << store->m_strLoadError;
        // Tables before the failing one stay filled, the ones after stay empty.
        EXPECT_FALSE(store->m_hashSpaceships.empty());
        EXPECT_EQ(store->m_hashIteminfo.size(), c.itemsFiled);
        std::error_code ec;
        // FileVariant gives scratch a new path for the next case, and TearDown knows only the last
        // one, so each case removes its own directory here.
        fs::remove_all(scratch, ec);
        scratch.clear();
    }
}

}  // namespace
