/*
 * Opens the popup through its static Show functions on a test canvas and checks its cells,
 * heading, row fitting, cascade, icons and closing. The tests reach a popup through the returned
 * object or through INSTANCE. They advance frames with the stepper, because destruction and the
 * cascade take effect over later frames.
 */
#include "game/ui/csItemrecvPopup.h"

#include <gtest/gtest.h>

#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/csPartsicon.h"
#include "testkit/UiTest.h"

namespace {

// Receives the popup's close notice.
class Notified : public eng::Component {
    // Makes the handler reachable by name, which is how OnClickedExit sends its notice.
    ENG_MESSAGES(Notified, ENG_MSG(OnItemrecvpopupClosed))
public:
    int closes = 0;
    void OnItemrecvpopupClosed() { ++closes; }
};

class csItemrecvPopupTest : public uitest::UiTest {
protected:
    static csItemrecvPopup* PopupOf(eng::GameObject* g) {
        return g ? g->GetComponent<csItemrecvPopup>() : nullptr;
    }
    // Needs a live popup: PopupOf gives null for a missing one, and that result is dereferenced
    // here.
    static eng::GameObject* Row(eng::GameObject* g) { return PopupOf(g)->m_objItemlist.get(); }
    // Gives items 100, 101 and so on with a count of 1 each, so every record yields a cell and
    // none shows a count.
    static std::vector<ZGS_MYITEM> Items(int n) {
        std::vector<ZGS_MYITEM> out;
        for (int i = 0; i < n; ++i) out.push_back({100 + i, 1});
        return out;
    }
};

// Of the five records only the first two give cells: 1'100'000 falls in the skipped number range,
// and the counts 0 and -3 are below 1.
TEST_F(csItemrecvPopupTest, CountsShowWithThousandsSeparatorsAndSingleItemsShowNone) {
    Store().m_Popupcodes.AddText("csAttendanceView1-1", "보상을 획득했습니다");
    const std::vector<ZGS_MYITEM> items{{100, 1}, {101, 1500}, {1'100'000, 5}, {102, 0}, {103, -3}};
    eng::GameObject* g = csItemrecvPopup::ShowItemrecvPopup(&items);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->parent(), canvas);
    EXPECT_EQ(PopupOf(g)->m_strContent->text(), "보상을 획득했습니다");
    eng::GameObject* row = Row(g);
    ASSERT_EQ(row->childCount(), 2);
    EXPECT_FALSE(row->GetChild(0)->GetChild(0)->activeSelf());
    eng::GameObject* count = row->GetChild(1)->GetChild(0);
    EXPECT_TRUE(count->activeSelf());
    EXPECT_EQ(count->GetChild(0)->GetComponent<eng::Text>()->text(), "1,500");
    EXPECT_EQ(csItemrecvPopup::INSTANCE.get(), g);
}

TEST_F(csItemrecvPopupTest, NothingToShowDestroysThePopup) {
    // Both ends of the skipped range are covered, since 1'100'000 and 1'199'999 each divide to 11;
    // the third record fails on its count.
    const std::vector<ZGS_MYITEM> items{{1'100'000, 1}, {1'199'999, 3}, {104, 0}};
    // Held by eng::Ref because the object is destroyed during the next step, after which the
    // reference must read as empty.
    eng::Ref<eng::GameObject> g(csItemrecvPopup::ShowItemrecvPopup(&items));
    stepper.Step();
    EXPECT_FALSE(g);
    EXPECT_FALSE(csItemrecvPopup::INSTANCE);
    eng::Ref<eng::GameObject> none(csItemrecvPopup::ShowItemrecvPopup(nullptr));
    stepper.Step();
    EXPECT_FALSE(none);
}

TEST_F(csItemrecvPopupTest, HeadingFormAndRowFitting) {
    struct Case {
        int cells;
        eng::ContentSizeFitter::FitMode fit;
    };
    // Four cells are the most that leave the fitter alone; seven lie clearly beyond that limit.
    for (const Case c : {Case{4, eng::ContentSizeFitter::FitMode::Unconstrained},
                         Case{7, eng::ContentSizeFitter::FitMode::PreferredSize}}) {
        const auto items = Items(c.cells);
        eng::GameObject* g = csItemrecvPopup::ShowItemrecvPopup("우편 보상", &items);
        EXPECT_EQ(PopupOf(g)->m_strContent->text(), "우편 보상");
        EXPECT_EQ(Row(g)->GetComponent<eng::ContentSizeFitter>()->horizontalFit, c.fit) << c.cells;
        // Removed at once, so that the next case does not start with this popup still on the
        // canvas.
        eng::DestroyImmediate(g);
    }
}

TEST_F(csItemrecvPopupTest, CellsCascadeOneFramePerCell) {
    const auto items = Items(3);
    eng::GameObject* g = csItemrecvPopup::ShowItemrecvPopup(&items);
    eng::GameObject* row = Row(g);
    // Counts the animations running now. The totals add up only while the earlier cells' 0.3 s
    // clips are still playing.
    auto playing = [&] {
        int n = 0;
        for (int i = 0; i < row->childCount(); ++i)
            n += row->GetChild(i)->GetComponent<eng::Animation>()->isPlaying();
        return n;
    };
    EXPECT_EQ(playing(), 1) << "the first cell starts at once";
    stepper.Step();
    EXPECT_EQ(playing(), 2);
    stepper.Step();
    EXPECT_EQ(playing(), 3);
}

TEST_F(csItemrecvPopupTest, EquipmentCellsShowTheIconOfTheirGrade) {
    auto ring = std::make_shared<jsOperatorArtifact>();
    ring->ICON = "icon-ring";
    Store().m_hashOperatorequips[11] = ring;
    auto hull = std::make_shared<jsSpaceshipequipArtifact>();
    hull->ICON = "icon-hull";
    Store().m_hashSpaceshipArtifacts[21] = hull;
    // Only the exact graded names are registered: S is number 4, hence "004", and SS is number 5,
    // hence "005". A wrong number would find no sprite.
    eng::Resources::Register("Images/UI/Gameitem/icon-ring004", std::make_shared<eng::Sprite>("ring-S"));
    eng::Resources::Register("Images/UI/Gameitem/icon-hull005", std::make_shared<eng::Sprite>("hull-SS"));

    // One good record, one with a known index but an unknown grade, and one with a valid grade but
    // an unknown index, so each failure is tested by itself.
    ZGS_MYOPERATOREQUIP s, bad, missing;
    s.m_iEquipindex = 11;
    s.m_strRank = u"S";
    bad.m_iEquipindex = 11;
    bad.m_strRank = u"Z";
    missing.m_iEquipindex = 99;
    missing.m_strRank = u"C";
    ZGS_MYSPACESHIPEQUIP ss;
    ss.m_iArtifactindex = 21;
    ss.m_strRank = u"SS";
    const std::vector<ZGS_MYOPERATOREQUIP> ops{s, bad, missing};
    const std::vector<ZGS_MYSPACESHIPEQUIP> ships{ss};
    const std::vector<ZGS_MYITEM> items{{100, 2}};

    eng::Ref<Notified> notified(eng::GameObject::Create("Notify")->AddComponent<Notified>());
    csItemrecvPopup::ShowItemrecvPopup(&items, nullptr, &ops, &ships, notified->gameObject());
    eng::GameObject* g = csItemrecvPopup::INSTANCE.get();
    ASSERT_NE(g, nullptr);
    eng::GameObject* row = Row(g);
    ASSERT_EQ(row->childCount(), 5) << "items first, then operator, then spaceship equipment";
    // Cell 0 is the plain item, so the operator equipment stands at 1 to 3 and the spaceship
    // equipment at 4.
    auto spriteName = [&](int i) {
        eng::Sprite* sp = row->GetChild(i)->GetComponent<eng::Image>()->sprite();
        return sp ? sp->name : std::string("none");
    };
    EXPECT_EQ(spriteName(1), "ring-S");
    EXPECT_EQ(spriteName(2), "none") << "an unknown grade letter";
    EXPECT_EQ(spriteName(3), "none") << "an index the table lacks";
    EXPECT_EQ(spriteName(4), "hull-SS");

    // The notice is sent inside this call; the step afterwards lets the destruction happen, which
    // empties INSTANCE.
    PopupOf(g)->OnClickedExit();
    stepper.Step();
    EXPECT_EQ(notified->closes, 1);
    EXPECT_FALSE(csItemrecvPopup::INSTANCE);
}

TEST_F(csItemrecvPopupTest, PartsCellsCarryTheirRecordWithThePopupAsParent) {
    ZGS_MYPART part;
    part.m_iUniqindex = 31;
    part.m_iPartindex = 2001;
    part.m_arrTier = {3};
    const std::vector<ZGS_MYPART> parts{part};
    const std::vector<ZGS_MYITEM> items{{100, 1}};
    // With four arguments this is the form that returns nothing, as the one taking a parent has no
    // default for it. The popup is therefore read from INSTANCE.
    csItemrecvPopup::ShowItemrecvPopup(&items, &parts, nullptr, nullptr);
    eng::GameObject* g = csItemrecvPopup::INSTANCE.get();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(Row(g)->childCount(), 2);
    auto* icon = Row(g)->GetChild(1)->GetComponent<csPartsicon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_Mypartsdata.m_iUniqindex, 31);
    EXPECT_EQ(icon->m_objParent.get(), g);
    // The size comes from MakeCell, which overrides whatever size the parts icon was built with.
    EXPECT_EQ(Row(g)->GetChild(1)->rectTransform()->sizeDelta(), (eng::Vector2{350.f, 404.f}));
}

TEST_F(csItemrecvPopupTest, BackKeyClosesAfterOneSecondAndTouchesNever) {
    UseQuarterSteps();
    const auto items = Items(1);
    eng::Ref<eng::GameObject> g(csItemrecvPopup::ShowItemrecvPopup(&items));
    Touch(true);
    stepper.RunFor(3.f);
    EXPECT_TRUE(g) << "touches do not close it";
    Touch(false);
    // After 3 s the popup's own one-second wait is long over, so the shared time set here is what
    // holds the key back. Three quarter steps make 0.75 s, too early; two more make 1.25 s and the
    // popup closes.
    csUIView::ESCAPETIME = eng::Time::time;
    HoldBack(true);
    stepper.Step(3);  // 0.75 s since the shared time
    EXPECT_TRUE(g);
    stepper.Step(2);
    EXPECT_FALSE(g);
}

}  // namespace
