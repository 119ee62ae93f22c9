// The map's small parts and the stand-alone unlock screen: the element cycle, the presses the
// tiles pass on by name, and the unlock screen's tiles and its own unlock.
#include "game/screens/homeworld/csMosungtile.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/screens/homeworld/MosungTest.h"
#include "game/screens/homeworld/csMosungbreak.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using Op = ZGSProtocol;

// Records the by-name calls a tile sends to its owner.
class Owner : public eng::Component {
    // OnClickedElementicon is not listed, so that press finds no receiver here and leaves no entry
    // in calls.
    ENG_MESSAGES(Owner, ENG_MSG(OnClickedBreakIcon), ENG_MSG(OpenBreakconfirm))

public:
    std::vector<std::pair<std::string, int>> calls;
    void OnClickedBreakIcon(int tile) { calls.emplace_back("OnClickedBreakIcon", tile); }
    void OpenBreakconfirm(int tile) { calls.emplace_back("OpenBreakconfirm", tile); }
};

class MosungtileParts : public mosungtest::MosungTest {};

// A step of 0.25 is past the 0.1 interval each time, so the image changes on each step and the
// fifth returns to the first image. With 0.06 the time passes 0.1 only on the second and fourth
// steps, because it restarts from zero after a change.
TEST_F(MosungtileParts, ElementCycleRunsOneToFourOncePerStep) {
    for (int i = 1; i <= 4; ++i) AddSprite(eng::Format("Images/UI/Mosung/tile-elemental-{0:D2}", i));
    struct Case {
        float step;
        std::vector<std::string> seen;  // the image after each of five steps
    } const cases[] = {
        {0.25f,
         {"tile-elemental-01", "tile-elemental-02", "tile-elemental-03", "tile-elemental-04",
          "tile-elemental-01"}},
        {0.06f, {"", "tile-elemental-01", "tile-elemental-01", "tile-elemental-02", "tile-elemental-02"}},
    };
    for (const Case& c : cases) {
        // A new object for each case starts the elapsed time and the frame number afresh.
        eng::GameObject* obj = eng::GameObject::Create("blockarea");
        auto* cycle = obj->AddComponent<csBlockarea>();
        cycle->m_imgElement = obj->AddComponent<eng::Image>();
        eng::Time::fixedDeltaTime = c.step;
        for (size_t i = 0; i < c.seen.size(); ++i) {
            cycle->FixedUpdate();
            const std::string name = SpriteName(cycle->m_imgElement.get());
            // Only the end of the name is compared, so a folder in front of it does not matter.
            EXPECT_TRUE(name.ends_with(c.seen[i])) << c.step << " step " << i << ": " << name;
        }
        eng::DestroyImmediate(obj);
    }
    // The step length is a global, so it is put back for the tests that follow; the checks above
    // are EXPECTs, which let the test run on to this line after a failure.
    eng::Time::fixedDeltaTime = 0.02f;
}

TEST_F(MosungtileParts, TilesPassTheirPressesByName) {
    auto* owner = eng::GameObject::Create("owner")->AddComponent<Owner>();
    auto* tile = eng::GameObject::Create("tile")->AddComponent<csMosungtile>();
    tile->InitMosungtile(owner->gameObject(), 5);
    tile->OnClickedBreakIcon();
    tile->OnClickedElementIcon();  // no one answers it
    auto* icon = eng::GameObject::Create("icon")->AddComponent<csBreakicon>();
    icon->InitBreakicon(owner->gameObject(), 11);
    icon->OnClickedIcon();
    // Two entries for three presses: the element press in between was dropped, and each tile sent
    // its own number.
    EXPECT_EQ(owner->calls, (std::vector<std::pair<std::string, int>>{{"OnClickedBreakIcon", 5},
                                                                      {"OpenBreakconfirm", 11}}));
}

class Mosungbreak : public mosungtest::MosungTest {
protected:
    // The map may be null, as in UnlockFailures; the screen then still makes its own unlocks but
    // has no map screen to update.
    csMosungbreak* OpenBreak(csMosungview* map, const mosung::Tiles& tiles, int32_t price) {
        auto* view = OpenScreen<csMosungbreak>(csMosungbreak::kTemplatePath);
        view->InitMosungbreakview(map, nullptr, tiles, {}, price, 77, false);
        return view;
    }
    static eng::GameObject* BreakTile(const csMosungbreak* v, int32_t t) {
        return v->m_objTiles[static_cast<size_t>(t)].get();
    }
};

TEST_F(Mosungbreak, TilesPricesAndAnUnlockWhileTheMapIsHidden) {
    // The balances are set before the screen opens because its Gold label is filled only while it
    // is being set up.
    um->m_lGold = 0;
    um->m_iCrystal = 4500;
    ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
    // Two locked tiles are needed: one is unlocked while the map is shown, the other while it is
    // hidden. Tile 4 stands for a tile with no element.
    rec.m_arrTiles[2].m_iElement = 0;
    rec.m_arrTiles[3].m_iElement = 0;
    rec.m_arrTiles[4].m_iElement = 999;
    csMosungview* map = Open(rec);
    // Both screens start from the same tiles, so a later difference between them comes from the
    // unlock alone.
    csMosungbreak* view = OpenBreak(map, rec.m_arrTiles, 0);
    EXPECT_EQ(Label(view, "Gold"), "0");
    EXPECT_EQ(Label(view, "Crystal"), "4,500");
    for (const int32_t t : {2, 3}) {
        EXPECT_TRUE(Shown(BreakTile(view, t), "blockarea"));
        EXPECT_EQ(Label(BreakTile(view, t), "blockarea/Breakicon/Price"), "FREE");
    }
    EXPECT_TRUE(Shown(BreakTile(view, 4), "back"));
    EXPECT_FALSE(Shown(BreakTile(view, 4), "blockarea"));

    // The icon opens the confirmation, which names the map screen.
    ASSERT_TRUE(Press(BreakTile(view, 2), "blockarea/Breakicon"));
    EXPECT_TRUE(view->m_Confirmview->gameObject()->activeSelf());
    EXPECT_EQ(view->m_Confirmview->m_lpParent.get(), map);

    // Its own unlock redraws the map screen while that is shown.
    Script(Op::ZGS_UNLOCK_MOSUNG_MAP, {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U,
                                                      ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{2, 150, 4400, 1, 3})});
    // This calls the screen's own unlock directly, not the confirmation's, which would go through
    // the map screen. The reply opens tile 2 with element 3, sets the next price to 150, leaves
    // 4400 crystal and turns the advert unlock on.
    view->ExcuteBreakMosungmap(2, 0);
    ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP));
    EXPECT_EQ(map->m_arrTiles[2].m_iElement, 3);
    EXPECT_TRUE(map->m_bAdverunlock);
    // Tile 3 was not the one unlocked, yet its price goes from FREE to 150, because a reply's
    // price is drawn on all the tiles still locked.
    EXPECT_EQ(Label(BreakTile(view, 3), "blockarea/Breakicon/Price"), "150");
    EXPECT_EQ(Label(view, "Crystal"), "4,400");

    // With the map hidden it is not.
    map->gameObject()->SetActive(false);
    // The reply gives tile 3 the value 999, so it opens to its plain back instead of an element.
    Script(Op::ZGS_UNLOCK_MOSUNG_MAP, {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U,
                                                      ZGS_UNLOCK_MOSUNG_MAP_SUCC_U{3, 120, 4300, 0, 999})});
    view->ExcuteBreakMosungmap(3, 0);
    // The count passed to Settle goes up by one with each unlock sent in the same test.
    ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP, 2));
    EXPECT_TRUE(Shown(BreakTile(view, 3), "back"));
    EXPECT_FALSE(Shown(BreakTile(view, 3), "blockarea"));
    // The map screen still has tile 3 locked, although the unlock screen has already drawn it
    // open.
    EXPECT_EQ(map->m_arrTiles[3].m_iElement, 0);
}

// Each failure code must show its own text and leave the tile locked. Code 1 comes last because
// its popup is the market offer that the end of the test accepts.
TEST_F(Mosungbreak, UnlockFailures) {
    struct Case {
        int32_t code;
        const char* text;
    } const cases[] = {
        {2, csMosungview::kRenewed}, {9, csRequestTask::kFailText}, {1, csMosungview::kNoCrystal}};
    ZGS_GET_MOSUNG_MAP_SUCC_U rec = Map();
    rec.m_arrTiles[2].m_iElement = 0;
    csMosungbreak* view = OpenBreak(nullptr, rec.m_arrTiles, 30);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Older popups are removed so that the last one can only come from this case.
        ClearPopups();
        Script(Op::ZGS_UNLOCK_MOSUNG_MAP, {testkit::Reply(Op::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U,
                                                          ZGS_UNLOCK_MOSUNG_MAP_FAIL_U{cases[i].code})});
        view->ExcuteBreakMosungmap(2, 0);
        ASSERT_TRUE(Settle(Op::ZGS_UNLOCK_MOSUNG_MAP, i + 1));
        ASSERT_FALSE(Popups().empty());
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(cases[i].text)) << cases[i].code;
        EXPECT_EQ(view->m_arrTiles[2].m_iElement, 0);
    }
    // The market offer closes the screen and opens the market from the lobby.
    const eng::Ref<csMosungbreak> ref(view);
    // The Ref is there to see the screen go; the plain pointer view must not be used after this
    // answer.
    ASSERT_TRUE(Answer(true));
    // The closed screen is expected to be gone only after a step, not straight after the answer.
    Step();
    EXPECT_EQ(ref.get(), nullptr);
    // The 0 shows that the market was opened by GotoMarketplanet; the screen's own market button
    // passes 6.
    EXPECT_EQ(hub.calls.back(), "Marketplanet0");
}

}  // namespace
