/*
 * Checks the parts icon against a single table row, a single picture and a single backdrop. The
 * fixture fills these in and builds the icon, and each test then reads the sprites and marks the
 * calls leave behind.
 */
#include "game/ui/csPartsicon.h"

#include <gtest/gtest.h>

#include "game/ui/csResourceManager.h"
#include "testkit/IconTest.h"

namespace {

class csPartsiconTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        auto row = std::make_shared<jsParts>();
        row->UNIQINDEX = 30;
        row->ICON = "p30";
        db->m_hashPartses.emplace(30, row);
        AddSprite("Images/UI/Parts/Icon/p30");
        rm = eng::GameObject::Create("Resources")->AddComponent<csResourceManager>();
        grade2 = std::make_shared<eng::Sprite>("grade2");
        // Entry 1 is the backdrop of grade 2, matching the record's first tier. The fixture's
        // shared pointer keeps the sprite alive while the tests compare it.
        rm->m_imgPartsbases[1] = grade2.get();
        record.m_iUniqindex = 8;
        record.m_iPartindex = 30;
        record.m_arrTier[0] = 2;
        icon = Make<csPartsicon>(iconpaths::kPartsicon);
        ASSERT_NE(icon, nullptr);
    }
    csResourceManager* rm = nullptr;
    std::shared_ptr<eng::Sprite> grade2;
    ZGS_MYPART record;
    csPartsicon* icon = nullptr;
};

TEST_F(csPartsiconTest, DrawsPictureAndGradeBackdropAndLevelupWaitsForRefresh) {
    icon->InitIcon(parent, record);
    EXPECT_EQ(icon->m_iIcontype, 2);
    EXPECT_EQ(SpriteName(icon->m_imgPartimg), "Images/UI/Parts/Icon/p30");
    EXPECT_EQ(icon->m_imgPartsbase->sprite(), grade2.get());

    ZGS_MYPART locked = record;
    locked.m_iLock = 1;
    locked.m_arrTier[0] = 0;  // a grade below 1 has no backdrop
    icon->PartsLevelup(locked);
    // The new record is stored by now, but the drawn lock and backdrop must still be those of the
    // old one.
    EXPECT_FALSE(icon->m_objLock->activeSelf());
    EXPECT_EQ(icon->m_imgPartsbase->sprite(), grade2.get());
    icon->RefreshIcon();
    EXPECT_TRUE(icon->m_objLock->activeSelf());
    EXPECT_EQ(icon->m_imgPartsbase->sprite(), nullptr);

    icon->InitIcon2(parent, locked);
    EXPECT_TRUE(icon->m_objLock2->activeSelf());
}

TEST_F(csPartsiconTest, RewardFormStoresNothingAndCheckStates) {
    const auto row = icon->InitIcon(30, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UNIQINDEX, 30);
    // The stored record still has its default index 0, which shows that this form kept nothing.
    EXPECT_EQ(icon->m_Mypartsdata.m_iUniqindex, 0);
    EXPECT_EQ(icon->InitIcon(999, 12), nullptr);  // unknown parts, grade past the list: nothing, no fault
    // The icon starts unchecked, so the first toggle must report true.
    EXPECT_TRUE(icon->SetCheck());
    EXPECT_TRUE(icon->m_objSelected->activeSelf());
    icon->SetCheck(false);
    EXPECT_FALSE(icon->ISCHECK());
    EXPECT_FALSE(icon->m_objSelected->activeSelf());
}

}  // namespace
