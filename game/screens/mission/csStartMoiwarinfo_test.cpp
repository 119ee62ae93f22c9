// The moi-war start screen: rewards from the stage rows (skips, counts, more than the icons),
// waves and boss waves, the start checks in their order, and the auto-play toggle.
#include "game/screens/mission/csStartMoiwarinfo.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/state/csPrefkeys.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/ScreenTest.h"

namespace {

using uitest::Row;

// Opens the screen from its template with a valid team, so a test changes just what it is about.
class StartMoiwarinfo : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Open loads the screen by its template path, which needs this registration.
        RegisterMissionTemplates();
        // Pref reads with the same index, so the two must change together.
        um->m_iUserindex = 7;
        for (int32_t item : {5001, 5002, 5003}) Store().m_hashIteminfo[item] = std::make_shared<jsIteminfo>();
        csTeamloadout& team = um->MYTEAM();
        // Ship 11 and operators 21 and 22 satisfy the start checks; the two zeros are empty slots,
        // which are allowed after the first.
        team.m_iSpaceshipid = 11;
        team.m_iOperatorids = {21, 22, 0, 0};
    }
    csStartMoiwarinfo* Open(int32_t stage) {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csStartMoiwarinfo::kTemplatePath);
        auto* view = eng::Instantiate(tmpl, canvas)->GetComponent<csStartMoiwarinfo>();
        view->InitStartMoiwarinfo(stage);
        return view;
    }
    // (item, count) of each shown reward icon.
    static std::vector<std::pair<int32_t, std::string>> Rewards(const csStartMoiwarinfo* view) {
        std::vector<std::pair<int32_t, std::string>> out;
        // The screen turns icons on and does not turn them off, so an unused icon is recognised by
        // staying inactive as in the template.
        for (const auto& icon : view->m_Rewardicons)
            if (icon->activeSelf())
                out.emplace_back(icon->GetComponent<csItemshortcut>()->ITEMINDEX,
                                 Label(icon.get(), "Count/Text"));
        return out;
    }
    static int Pref(const csPrefkeys::Key& key) {
        // The default of -1 tells a key that was never written from a stored 0.
        return eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(7, key), -1);
    }
};

TEST_F(StartMoiwarinfo, RewardsWavesAndBossWaves) {
    using R = std::vector<std::pair<int32_t, std::string>>;
    struct Case {
        const char* name;
        csRowlist rows;
        R rewards;
        std::string waves, bosses;
    };
    const Case cases[] = {
        {"skips and counts",
         {Row({{"NAME", "Nest"}, {"WAVECHECK", "0"}, {"ITEMINDEX", "5001,0,5002"}, {"DATA11", "3,,"}})},
         {{5001, "3"}, {5002, "1"}},
         "1",
         "x0"},
        {"empty lists and boss waves",
         {Row({{"WAVECHECK", "0"}, {"ITEMINDEX", ""}}), Row({{"WAVECHECK", "1"}, {"ITEMINDEX", "5003"}}),
          Row({{"WAVECHECK", "0"}})},
         {{5003, "1"}},
         "3",
         "x1"},
        {"more rewards than icons",
         {Row({{"WAVECHECK", "0"}, {"ITEMINDEX", "5001,5002"}}),
          Row({{"WAVECHECK", "1"}, {"ITEMINDEX", "5003,5001"}})},
         {{5001, "1"}, {5002, "1"}, {5003, "1"}},
         "2",
         "x1"},
    };
    // Each case gets its own stage number and a new view, so icons lit by one case cannot count
    // for the next.
    int32_t stage = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().m_hashMoiwarCsvs[stage] = c.rows;
        csStartMoiwarinfo* view = Open(stage++);
        // In the last case the rows name four rewards for three icons, and the second 5001 is
        // dropped.
        EXPECT_EQ(Rewards(view), c.rewards);
        EXPECT_EQ(view->m_strWavecount->text(), c.waves);
        EXPECT_EQ(view->m_strBosscount->text(), c.bosses);
        EXPECT_EQ(view->m_strChance->text(), "100%");
    }
    // A stage the table lacks shows nothing and does not stop.
    csStartMoiwarinfo* view = Open(99);
    EXPECT_EQ(view->m_strWavecount->text(), "0");
    EXPECT_TRUE(Rewards(view).empty());
}

// Cases share one user state: it is reset to a startable team, changed by the case, and then start
// is pressed.
TEST_F(StartMoiwarinfo, StartChecksInOrder) {
    struct Case {
        const char* name;
        int32_t lastmoiwar, stage;
        std::function<void(csUserManager&)> change;
        const char* popup;  // none: no popup
        bool started;
    };
    const Case cases[] = {
        {"not the next stage", 3, 5, [](csUserManager&) {}, nullptr, false},
        {"no battleship", 4, 5, [](csUserManager& u) { u.MYTEAM().m_iSpaceshipid = 0; },
         csStartMoiwarinfo::kNoBattleship, false},
        {"empty first slot before healing", 4, 5,
         [](csUserManager& u) {
             // Two refusals apply here at once; the popup for the empty slot has to win.
             u.MYTEAM().m_iOperatorids[0] = 0;
             u.m_hashMyhealoperators[22] = ZGS_MYHEALSLOT{0, 22, 0, 0};
         },
         csStartMoiwarinfo::kNoOperator, false},
        {"healing operator", 4, 5,
         [](csUserManager& u) {
             // Operator 22 stands in the second slot, so the check has to look past the first.
             u.m_hashMyhealoperators[22] = ZGS_MYHEALSLOT{0, 22, 0, 0};
         },
         csStartMoiwarinfo::kHealingOperator, false},
        {"starts", 4, 5, [](csUserManager&) {}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups and recorded calls outlast a case and would be counted again in the next.
        ClearPopups();
        navigator.calls.clear();
        csTeamloadout& team = um->MYTEAM();
        team.m_iSpaceshipid = 11;
        team.m_iOperatorids = {21, 22, 0, 0};
        um->m_hashMyhealoperators.clear();
        um->m_iMylastmoiwar = c.lastmoiwar;
        // Applied after the reset above, which would otherwise undo it.
        c.change(*um);
        csStartMoiwarinfo* view = Open(c.stage);
        view->OnClickedStartbattle();
        if (c.popup) {
            // The expected text goes through the popup's own lookup, since the shown text can
            // differ from the constant passed in.
            EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(c.popup)});
        } else {
            EXPECT_TRUE(Popups().empty());
        }
        EXPECT_EQ(!navigator.calls.empty(), c.started);
        EXPECT_EQ(view->gameObject()->activeSelf(), !c.started);
        if (c.started) {
            EXPECT_EQ(navigator.moiwarstage, 5);
        }
    }
}

// The team screen the start screen holds opens over it for the lobby's team, its lists built as
// for a pre-battle screen.
TEST_F(StartMoiwarinfo, TheTeamButtonOpensTheHeldTeamScreenOverIt) {
    csStartMoiwarinfo* view = Open(1);
    auto* setting = eng::GameObject::CreateUI("Teamsetting", canvas)->AddComponent<csBattleshipsetting>();
    // Closed beforehand, so that the active state checked below can come from the click alone.
    setting->gameObject()->SetActive(false);
    view->m_Battleshipsetting = setting;
    view->OnClickedTeamSetting();
    EXPECT_TRUE(setting->gameObject()->activeSelf());
    EXPECT_EQ(setting->m_objHideBack.get(), view->gameObject());
    // The flag is waited for over frames instead of being read right after the click.
    ASSERT_TRUE(StepUntil([&] { return setting->m_bIsstartmissioninfo; }));
}

TEST_F(StartMoiwarinfo, AutoPlayOffClearsLoopAndSpeed) {
    // With auto play stored as on, one click means off; loop and speed start on as well so that
    // clearing them shows.
    for (const csPrefkeys::Key* key :
         {&csPrefkeys::ISAUTOMODE, &csPrefkeys::ISLOOPPLAY, &csPrefkeys::ISSPEEDUP})
        eng::PlayerPrefs::SetInt(csPrefkeys::PerUser(7, *key), 1);
    csStartMoiwarinfo* view = Open(1);
    view->OnClickedAutomode();
    EXPECT_EQ(Pref(csPrefkeys::ISAUTOMODE), 0);
    EXPECT_EQ(Pref(csPrefkeys::ISLOOPPLAY), 0);
    EXPECT_EQ(Pref(csPrefkeys::ISSPEEDUP), 0);
    // Opening with speed on hid this mark, so the click must have brought it back.
    EXPECT_TRUE(view->m_btn2xspeed->transform()->Find("disable")->gameObject()->activeSelf());
}

}  // namespace
