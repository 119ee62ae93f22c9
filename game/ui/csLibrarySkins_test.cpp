/*
 * Checks the skin conversions and unlock rules against a small set of tables built in SetUp. The
 * cases lean on operator 3, which has one item of each kind, and on operator 5, which has no rows
 * and so shows the fallbacks. Ownership and mission progress are set inside the tests, since the
 * fixture adds neither.
 */
#include "game/ui/csLibrarySkins.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csUserManager.h"
#include "testkit/ScreenTest.h"

namespace {

ZGS_MYOPERATOR Operator(int32_t uniq, int32_t number, int32_t skin = 0) {
    ZGS_MYOPERATOR op;
    op.m_iUniqindex = uniq;
    op.m_iOperatorindex = number;
    op.m_iSkin = skin;
    return op;
}

// Operator 3 with skin items 901 (kind 1), 902 (kind 2) and 903 (a transform skin), and mission
// skins 1 (mission 1010) and 7 (1020); operator 5 without skins.
class csLibrarySkinsTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        // The base set-up runs before the helpers write to the store and the user.
        ScreenTest::SetUp();
        Item(901, 1);
        Item(902, 2);
        Item(903, 10);
        auto skins = std::make_shared<std::vector<jsSkinResources>>();
        for (int32_t item : {901, 902, 903}) {
            jsSkinResources s;
            s.SKININDEX = item;
            s.PREFAB = "Operator003_Skin" + std::to_string(item);
            skins->push_back(s);
        }
        Store().m_hashOperatorSkindatas[3] = skins;
        // emplace() creates the table for this skin number and returns it, so [3] then sets the
        // entry of operator 3. Skin 2 gets no entry and is later expected to stay locked.
        Store().m_hashMissionBossses[1].emplace()[3] = 1010;
        Store().m_hashMissionBossses[7].emplace()[3] = 1020;
    }
    void Item(int32_t index, int32_t kind) {
        auto item = std::make_shared<jsIteminfo>();
        item->INDEX = index;
        item->DATA2 = kind;
        Store().m_hashIteminfo[index] = item;
    }
    // Owns looks only for the key, so one entry is enough.
    void Own(int32_t item) { um->m_hashMyitems[item] = ZGS_MYITEM{item, 1}; }
};

TEST_F(csLibrarySkinsTest, SkinItemsFillTheirSlotsByKind) {
    const csLibrarySkins::Items items = csLibrarySkins::SkinItems(3);
    EXPECT_EQ(items[4], 901);
    EXPECT_EQ(items[5], 902);
    EXPECT_EQ(items[6], 903);
    // With a single transform row the second transform slot stays 0.
    EXPECT_EQ(items[15], 0);
    EXPECT_EQ(csLibrarySkins::SkinItems(5), csLibrarySkins::Items{});
}

TEST_F(csLibrarySkinsTest, TheStartingSkinComesFromTheLeadsStoredSkin) {
    struct Case {
        int32_t stored;
        bool lead;
        int32_t skin;
    } cases[] = {
        {0, true, 0},   {-3, true, 0},  {12, true, 12}, {3, true, 3},
        {902, true, 5}, {901, true, 4}, {903, true, 6},  // items by kind
        {18, true, 0},                                   // no button 18
        {999, true, 0},                                  // an item the table lacks
        {12, false, 0},                                  // not the lead
    };
    // Kind 7 belongs to no skin group, so a known item of that kind also opens on 0.
    Item(950, 7);  // an item of another kind
    EXPECT_EQ(csLibrarySkins::StartSkin(Operator(501, 3, 950), true), 0);
    for (const Case& c : cases)
        EXPECT_EQ(csLibrarySkins::StartSkin(Operator(501, 3, c.stored), c.lead), c.skin) << c.stored;
}

// Covers plain numbers, owned and unowned items, a transform place without a row, and 18, which
// the lead value passes through but the editor value refuses.
TEST_F(csLibrarySkinsTest, LeadAndEditorValuesPerSkin) {
    struct Case {
        int32_t skin;
        bool owned;  // the player owns the items 901..903
        int32_t lead;
        std::optional<int32_t> editor;
    } cases[] = {
        {0, false, 0, 0},
        {3, false, 3, 3},
        {12, false, 12, 12},
        {4, false, 0, std::nullopt},  // item present, not owned: no editor pick
        {4, true, 901, 901},
        {5, true, 902, 902},
        {6, true, 903, 903},
        {15, true, 903, 15},  // only one transform skin: the lead takes it, the editor the number
        {6, false, 0, 6},
        {18, true, 18, std::nullopt},
    };
    for (const Case& c : cases) {
        // Ownership is cleared for each case, or items from an earlier one would make the unowned
        // cases pass as owned.
        um->m_hashMyitems.clear();
        if (c.owned)
            for (int32_t item : {901, 902, 903}) Own(item);
        EXPECT_EQ(csLibrarySkins::LeadValue(3, c.skin), c.lead) << c.skin;
        EXPECT_EQ(csLibrarySkins::EditorValue(3, c.skin), c.editor) << c.skin;
    }
    // An operator without skin rows hands the skin number itself to the editor.
    EXPECT_EQ(csLibrarySkins::EditorValue(5, 4), 4);
    // No row means no owned item, so the lead value falls back to 0 while the editor still gets 4.
    EXPECT_EQ(csLibrarySkins::LeadValue(5, 4), 0);
}

TEST_F(csLibrarySkinsTest, SpeechKeysAndSafeNames) {
    // One or more numbers from each branch: 1 and 2 give 16, the other mission skins 17, and base,
    // item and unused numbers 8.
    const std::pair<int32_t, int32_t> keys[] = {{0, 8},   {1, 16}, {2, 16}, {3, 17}, {7, 17},
                                                {11, 17}, {4, 8},  {6, 8},  {12, 8}, {17, 8}};
    for (auto [skin, key] : keys) EXPECT_EQ(csLibrarySkins::SpeechKey(skin), key) << skin;
    EXPECT_TRUE(csLibrarySkins::SafeName("Operator003_Transf_B"));
    // Two dots inside a longer part are allowed; only a part that is exactly ".." is refused.
    EXPECT_TRUE(csLibrarySkins::SafeName("Sub/Name..x"));
    // Covers the empty name, parent parts at the start and in the middle, both leading separators,
    // a drive letter, and a parent part split off by a backslash.
    for (const char* bad : {"", "../x", "a/../b", "/abs", "\\abs", "C:x", "..\\x"})
        EXPECT_FALSE(csLibrarySkins::SafeName(bad)) << bad;
}

TEST_F(csLibrarySkinsTest, MissionSkinsUnlockAtTheirMission) {
    const csLibrarySkins::Items items = csLibrarySkins::SkinItems(3);
    // One short of mission 1010, to pin the boundary before the next step reaches it exactly.
    um->m_iMylastmission[0] = 1009;
    EXPECT_FALSE(csLibrarySkins::Unlocked(1, 3, items));
    um->m_iMylastmission[0] = 1010;
    EXPECT_TRUE(csLibrarySkins::Unlocked(1, 3, items));
    EXPECT_FALSE(csLibrarySkins::Unlocked(2, 3, items));  // no mission for it
    // 13 is neither a mission nor an item skin, so no progress or item unlocks it.
    EXPECT_FALSE(csLibrarySkins::Unlocked(13, 3, items));
    EXPECT_TRUE(csLibrarySkins::Unlocked(0, 3, items));
}

}  // namespace
