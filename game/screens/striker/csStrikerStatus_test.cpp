/*
 * Checks the status panel as the detail screen's template builds it, with rows from the test
 * store: slot states by grade, level texts by awakening step, rounding of the stats, description
 * texts and the popup. Some tests edit the store's rows and then fill the panel again, since the
 * panel reads the tables at the time of each fill.
 */
#include "game/screens/striker/csStrikerStatus.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/ui/csIcon.h"

namespace {

using striketest::Striker;

// Supplies the panel from the detail screen's template and turns its six slots into short words
// that can be compared as one list.
class csStrikerStatusTest : public striketest::StrikerScreenTest {
protected:
    csStrikerStatus* Panel() {
        // No hub is needed: the panel sits at Strikerinfo/Status inside the detail screen.
        auto* setting = Make<csUIView>("Prefabs/UI/StrikerSetting");
        eng::GameObject* status = setting->gameObject()->FindChild("Strikerinfo")->FindChild("Status");
        return status->GetComponent<csStrikerStatus>();
    }
    // "open", "locked: <message>" or "empty" per slot.
    static std::vector<std::string> States(const csStrikerStatus* panel) {
        std::vector<std::string> out;
        for (const auto& ref : panel->m_Strikerweapons) {
            const csStrikerweaponitem* slot = ref.get();
            // The order of the checks matters: a locked slot shows its content under the cover, so
            // the cover has to be looked at before a slot may be called open.
            if (csIcon::IsActive(slot->m_objEmpty))
                out.push_back("empty");
            else if (csIcon::IsActive(slot->m_objDisable))
                out.push_back("locked: " + slot->m_strDisablemessage->text());
            else
                out.push_back("open");
        }
        return out;
    }
};

TEST_F(csStrikerStatusTest, SlotsOpenUpToTheGradeAndNameTheGradeBeyond) {
    csStrikerStatus* panel = Panel();
    const auto& kind = *Store().m_hashStrikers.at(1);  // 3 stars: C opens slot 1, C+ 2, B 3, B+ 4, A 5
    struct Case {
        const char* rank;
        std::vector<std::string> states;
    } cases[] = {
        {"C",
         {"open", "locked: C+ RANK\nREQUIRED", "locked: B RANK\nREQUIRED", "locked: B+ RANK\nREQUIRED",
          "locked: A RANK\nREQUIRED", "empty"}},
        {"B", {"open", "open", "open", "locked: B+ RANK\nREQUIRED", "locked: A RANK\nREQUIRED", "empty"}},
        {"SS", {"open", "open", "open", "open", "open", "empty"}},
    };
    // One panel serves all the cases, so each fill must also undo the locks of the one before. The
    // sixth slot stays empty at every grade because no tier names it for three stars.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        std::u16string rank;
        // Records hold the grade as UTF-16; the names used here are plain ASCII, so widening each
        // character is enough.
        for (const char* p = c.rank; *p != 0; ++p) rank.push_back(static_cast<char16_t>(*p));
        panel->InitStrikerStatus(Striker(1, 1, rank, 10), kind);
        EXPECT_EQ(States(panel), c.states);
    }
}

TEST_F(csStrikerStatusTest, LevelTextsFollowTheAwakeningStep) {
    csStrikerStatus* panel = Panel();
    const auto& kind = *Store().m_hashStrikers.at(1);
    // Step 2 reached: the open passive shows level 3; the locked one shows its own SKILLLV (3).
    panel->InitStrikerStatus(Striker(1, 1, u"C+", 10, 0, 2), kind);
    // An open slot shows the reached step plus one, 2 + 1 = 3.
    EXPECT_EQ(panel->m_Strikerweapons[1]->m_strLevel->text(), "LEVEL <size=28>3</size>");
    EXPECT_EQ(panel->m_Strikerweapons[2]->m_strLevel->text(), "LEVEL <size=28>3</size>");
    EXPECT_EQ(SpriteName(panel->m_Strikerweapons[1]->m_imgWeaponicon.get()), "");
    // A passive without an attack type at the step counts as none: the lower step's is shown.
    Store().m_hashStrikerAwakens[2]->SKILLDATA->front().PASSIVE1->ATTACKTYPE = "";
    // Added before the refill so that the sprite's name shows which step's row supplied the icon.
    AddSprite("Images/UI/Striker/Icon/skill1");
    panel->InitStrikerStatus(Striker(1, 1, u"C+", 10, 0, 2), kind);
    EXPECT_EQ(SpriteName(panel->m_Strikerweapons[1]->m_imgWeaponicon.get()), "Images/UI/Striker/Icon/skill1");
    // Skill level 0 or step 13 read MAX.
    Store().m_hashStrikerAwakens[0]->SKILLDATA->front().WEAPON->SKILLLV = 0;
    // The reached step is 0, far from 13, so MAX can come only from the skill level of 0.
    panel->InitStrikerStatus(Striker(1, 1, u"C", 10, 0, 0), kind);
    EXPECT_EQ(panel->m_Strikerweapons[0]->m_strLevel->text(), "LEVEL <size=28>MAX</size>");
    // A locked slot whose first future skill is at level 13 reads MAX too.
    Store().m_hashStrikerAwakens[0]->SKILLDATA->front().PASSIVE2->SKILLLV = 13;
    // The upward search for a locked slot starts at the reached step itself, here 0, so the row
    // just edited is the first one it finds.
    panel->InitStrikerStatus(Striker(1, 1, u"C", 10, 0, 0), kind);
    EXPECT_EQ(panel->m_Strikerweapons[2]->m_strLevel->text(), "LEVEL <size=28>MAX</size>");
}

TEST_F(csStrikerStatusTest, StatsRoundUpWithTheAwakeningBonus) {
    csStrikerStatus* panel = Panel();
    const auto& kind = *Store().m_hashStrikers.at(1);
    panel->InitStrikerStatus(Striker(1, 1, u"C", 0), kind);  // no row for level 0: zeros
    EXPECT_EQ(panel->m_strStatus[0]->text(), "0");
    Store().m_hashStrikerstats[1][5] = {10.2f, 20.f, 30.f, 40.f, 200.f, 0.f};
    panel->InitStrikerStatus(Striker(1, 1, u"C", 5), kind);
    // Rounding to the nearest would give 10.
    EXPECT_EQ(panel->m_strStatus[0]->text(), "11");
    // Step 1 adds 10 %: 10.2 x 1.1 = 11.22 -> 12.
    panel->InitStrikerStatus(Striker(1, 1, u"C", 5, 0, 1), kind);
    // The bonus goes in before rounding: 11 x 1.1 = 12.1 would have read 13.
    EXPECT_EQ(panel->m_strStatus[0]->text(), "12");
}

TEST_F(csStrikerStatusTest, DescriptionsFormatTheWeaponAndSkillRows) {
    jsStrikerskill weapon;
    weapon.ATTACKDATA1 = 7.f;
    weapon.UIDESC = "{0} dmg, grade {8}";
    // 99.2 rounds up to 100, and the letter comes from the store's weapon 7, found through
    // ATTACKDATA1.
    EXPECT_EQ(csStrikerweaponEx::Describe(weapon, 0, 99.2f), "100 dmg, grade B");
    jsStrikerskill skill;
    skill.COOLTIME = 5.f;
    skill.ATTACKDATA1 = 0.5f;
    skill.UIDESC = "{0}s {15} {18} {30} {37}";
    jsAttackMissile m;
    m.POWER = 2.f;
    jsWeirdtag t;
    t.MULTIPLEDMG = 1.f;
    m.WEIRD = std::vector<jsWeirdtag>{t};
    skill.MISSILETYPE = std::vector<jsAttackMissile>{m};
    // {15} is 2 x 10, {18} is (2 + 1) x 10, {30} is 3 / 2 and {37} is 0.5 x 10.
    EXPECT_EQ(csStrikerweaponEx::Describe(skill, 1, 10.f), "5s 20 30 1.50 5");
    // No missile: its values read 0 and the texts are empty.
    skill.MISSILETYPE.reset();
    // The double space is the empty ratio {30}. {37} still reads 5 because it comes from the
    // skill, not from the missile.
    EXPECT_EQ(csStrikerweaponEx::Describe(skill, 1, 10.f), "5s 0 0  5");
    skill.UIDESC.reset();
    EXPECT_EQ(csStrikerweaponEx::Describe(skill, 1, 10.f), "");
}

TEST_F(csStrikerStatusTest, ATappedSlotOpensThePopupWithItsSlots) {
    csStrikerStatus* panel = Panel();
    panel->InitStrikerStatus(Striker(1, 1, u"B", 10), *Store().m_hashStrikers.at(1));
    // The popup is filled from the record the tapped slot keeps, so its slots must match the
    // panel's at grade B: the third open, the fourth locked.
    eng::GameObject* popup = panel->m_Strikerweapons[0]->OnClickeditem();
    ASSERT_NE(popup, nullptr);
    eng::Ref<csStrikerStatus> inner = popup->GetComponent<csStrikerStatus>();
    EXPECT_EQ(States(inner.get())[2], "open");
    EXPECT_EQ(States(inner.get())[3], "locked: B+ RANK\nREQUIRED");
    ASSERT_TRUE(Press(popup, "Exit"));
    // Destruction takes effect in the step, after which the Ref reads as empty.
    stepper.Step();
    EXPECT_FALSE(inner);
}

}  // namespace
