/*
 * Builds a small, predictable striker world for screen tests: SetUp fills the shared tables
 * through Store() and installs a StubHub as the current lobby hub, so calls from a screen end up
 * in a list of strings. Tests then add strikers and items with Own and OwnItem, create a screen
 * with Make, and read its widgets through Text and SpriteName. SetUp must run first, as SetUnlocks
 * changes a table created there.
 */
#pragma once
// Test-only: the shared screen test with the striker templates, a small striker table, owned
// strikers and a lobby hub that records what the screens ask of it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/striker/csStrikerTemplates.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace striketest {

class StubHub : public csLobbyHub {
public:
    // Constructing the stub is what installs it: code that asks for CURRENT gets this object from
    // here on.
    StubHub() { CURRENT = this; }
    ~StubHub() override {
        // Clears the pointer only if it is still this hub, so destroying an older stub does not
        // remove a newer one.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void SetLobbyData() override { calls.push_back("SetLobbyData"); }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void ReshowWindow(int32_t n) override { calls.push_back("ReshowWindow " + std::to_string(n)); }
    void CloseWindow(int32_t n) override { calls.push_back("CloseWindow " + std::to_string(n)); }
    bool IsAdverpopupShown() const override { return advert; }
    // Matches whole strings, so calls with an argument need it in the text: "CloseWindow 3" is
    // counted, "CloseWindow" alone is not.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    std::vector<std::string> calls;
    // Set by a test to choose the answer of IsAdverpopupShown; that query is not added to calls.
    bool advert = false;
};

// Exp is not derived from level. Level 5 begins at 400 in the table, so a test that looks at
// progress has to pass a matching value instead of relying on the default 0.
inline ZGS_MYSTRIKER Striker(int32_t uniq, int32_t kind, std::u16string_view rank, int32_t level,
                             int64_t exp = 0, int32_t awaken = 0, int32_t lock = 0, int32_t mental = 50) {
    ZGS_MYSTRIKER s;
    s.m_iUniqindex = uniq;
    s.m_iStrikerindex = kind;
    s.m_strRank = std::u16string(rank);
    s.m_iLevel = level;
    s.m_lExp = exp;
    s.m_iAwaken = awaken;
    s.m_iLock = lock;
    s.m_iMental = mental;
    return s;
}

// Grades "C" .. "SS" with level limits 10, 20, .. 90; level L begins at (L - 1) x 100 exp over
// 100 levels. Kinds: 1 (3 stars, element 2), 2 (5 stars, element 5), 3 (1 star, element 1),
// 4 (4 stars, element 3). Chips 1300001 (100 exp) and 1300002 (1000 exp); mental items 600001
// (10) and 600002 (50) out of 100. Awakening steps 0 to 3 need 0, 1, 2, 2 copies.
class StrikerScreenTest : public testkit::ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override {
        // Destroys the hub, and with it the CURRENT pointer, before the base class takes down the
        // rest.
        hub.reset();
        ScreenTest::TearDown();
    }
    // Keyed by the unique index: a second striker with the same one replaces the first, while
    // several may share a kind.
    void Own(const ZGS_MYSTRIKER& s) { um->m_hashMystrikers[s.m_iUniqindex] = s; }
    void OwnItem(int32_t item, int32_t count) { um->m_hashMyitems[item] = ZGS_MYITEM{item, count}; }
    template <class T>
    T* Make(const char* path) {
        eng::GameObject* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), canvas);
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string("<none>"); }
    static std::string SpriteName(const eng::Image* img) {
        return img != nullptr && img->sprite() != nullptr ? img->sprite()->name : std::string();
    }
    static void AddSprite(const std::string& path) {
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path, eng::Vector2{40.f, 40.f}));
    }
    void AddKind(int32_t index, int32_t star, int32_t element, const char* name);
    // The STAR lists per grade of the slot table.
    void SetUnlocks(int32_t star, std::vector<std::vector<int32_t>> perGrade);

    std::unique_ptr<StubHub> hub;
    static constexpr const char* kRanks[9] = {"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"};
};

inline void StrikerScreenTest::AddKind(int32_t index, int32_t star, int32_t element, const char* name) {
    auto kind = std::make_shared<jsStrikerdata>();
    kind->UNIQINDEX = index;
    kind->STAR = star;
    kind->ELEMENT = element;
    kind->NAME = name;
    kind->PREFAB = std::to_string(100 + index);
    // Starts at 1, so RANK holds eight entries, "C+" to "SS", and its index 0 is "C+" rather than
    // "C".
    for (size_t r = 1; r < 9; ++r) {
        jsOperatorrank rank;
        rank.RANKING = kRanks[r];
        rank.NEEDITEM = jsNeedslots{jsNeeditem{7, 1000}, jsNeeditem{101, 2}};
        kind->RANK.push_back(rank);
    }
    Store().m_hashStrikers[index] = kind;
    std::map<int32_t, std::vector<float>> stats;
    // Only the first value grows, from 11.2 at level 1 to 110.2 at level 100; the others stay
    // constant, so a changed number on a screen can be traced to the level.
    for (int32_t level = 1; level <= 100; ++level)
        stats[level] = {10.2f + static_cast<float>(level), 20.f, 30.f, 40.f, 200.f, 0.f};
    Store().m_hashStrikerstats[index] = stats;
}

// Rewrites one star's list in every grade; grades beyond perGrade get an empty list. The star must
// be 1 to 5, as it indexes the array below unchecked. Only the tiers inside m_StrikerWeapondata
// change, not the separate rows in m_hashStrikerWeapontierinfo.
inline void StrikerScreenTest::SetUnlocks(int32_t star, std::vector<std::vector<int32_t>> perGrade) {
    auto& tiers = *Store().m_StrikerWeapondata->TIERINFO;
    for (size_t r = 0; r < tiers.size(); ++r) {
        jsStrikerSkillUnlock& u = *tiers[r].UNLOCKSKILL;
        // The five lists are separate fields, so an array of pointers lets the star number pick
        // one.
        std::optional<std::vector<int32_t>>* lists[] = {&u.STAR1, &u.STAR2, &u.STAR3, &u.STAR4, &u.STAR5};
        *lists[star - 1] = r < perGrade.size() ? perGrade[r] : std::vector<int32_t>();
    }
}

inline void StrikerScreenTest::SetUp() {
    ScreenTest::SetUp();
    RegisterStrikerTemplates();
    hub = std::make_unique<StubHub>();
    canvas->rectTransform()->SetSizeDelta({1280.f, 720.f});
    csJsondatas& db = Store();
    for (int32_t r = 0; r < 9; ++r) {
        auto row = std::make_shared<jsStrikerlevelupinfo>();
        row->UNIQINDEX = r + 1;
        row->RANKING = kRanks[r];
        row->MAXLEVEL = (r + 1) * 10;
        db.m_hashStrikerlevelupinfo[kRanks[r]] = row;
        // The same row object goes into the map and the list, so a change made through one shows
        // in the other.
        db.m_arrStrikerlevelupinfo.push_back(row);
        auto tier = std::make_shared<jsStrikerTierinfo>();
        tier->RANKING = kRanks[r];
        tier->TIERGROW = 0.5f;
        tier->UNLOCKSKILL = jsStrikerSkillUnlock{};
        db.m_hashStrikerWeapontierinfo[kRanks[r]] = tier;
    }
    // Level 1 begins at 0, level 2 at 100 and level 100 at 9900.
    for (int32_t level = 1; level <= 100; ++level) db.m_hashStrikerexpinfo[level] = (level - 1) * 100;
    auto head = std::make_shared<jsStrikerdataArray>();
    head->MAXFATIGUE = 100;
    head->MENTALCOLOR =
        std::vector<jsMentalcolor>{{"#FF0000", 0, 0}, {"#FFFF00", 30, 10}, {"#00FF00", 70, 20}};
    head->MATERIALINFO = std::vector<int32_t>{100, 200, 300, 400, 500};
    head->MATERIALN1 = 2;
    head->MATERIALN2 = 10;
    head->TIERINFO.emplace();
    for (int32_t r = 0; r < 9; ++r) {
        jsStrikerTierinfo t;
        t.RANKING = kRanks[r];
        t.UNLOCKSKILL = jsStrikerSkillUnlock{};
        head->TIERINFO->push_back(t);
    }
    db.m_StrikerWeapondata = head;
    // Colours are added for elements 2 and 5 only, those of kinds 1 and 2; kinds 3 and 4 have
    // elements that get none here.
    db.m_Elementcolors[2] = "#3366FF";
    db.m_Elementcolors[5] = "#FFFFFF";
    AddKind(1, 3, 2, "Lance");
    AddKind(2, 5, 5, "Nova");
    AddKind(3, 1, 1, "Pip");
    AddKind(4, 4, 3, "Brute");
    // Needs the tiers stored above. Five lists cover "C" to "A" with one number each; "A+" to "SS"
    // become empty.
    SetUnlocks(3, {{1}, {2}, {3}, {4}, {5}});

    auto weapon = std::make_shared<jsStrikerWeapondata>();
    weapon->ATTACK = 40.f;
    weapon->ROTATESPEED = 350.f;
    db.m_hashStrikerWeapons[7] = weapon;
    for (int32_t step = 0; step <= 3; ++step) {
        auto a = std::make_shared<jsStrikerAwaken>();
        a->STEP = step;
        a->NEEDSTRIKERCOUNT = step == 0 ? 0 : std::min(step, 2);
        a->ATTACKDATA = step == 0 ? 0.f : 0.1f * static_cast<float>(step);
        a->STATUS = std::vector<float>{0.1f * static_cast<float>(step), 0.f, 0.f, 0.f};
        a->BIGICON = "Awaken/" + std::to_string(step);
        a->SKILLDATA.emplace();
        // Skill data exists for striker 1 alone, so the other kinds find no entry of their own in
        // an awakening step.
        jsStrikerskilldata d;
        d.STRIKERINDEX = 1;
        d.WEAPON = jsStrikerskill{};
        d.WEAPON->ATTACKDATA1 = 7.f;
        d.WEAPON->SKILLLV = 1;
        d.WEAPON->ICON = "weapon" + std::to_string(step);
        // All five skills share the same values, with a level of step + 1: 1 at step 0 and 4 at
        // step 3. The weapon's level stays 1 throughout, and only its icon follows the step.
        for (auto* p : {&d.PASSIVE1, &d.PASSIVE2, &d.PASSIVE3, &d.PASSIVE4, &d.ACTIVE}) {
            *p = jsStrikerskill{};
            (*p)->ATTACKTYPE = "SHOT";
            (*p)->SKILLLV = step + 1;
            (*p)->ICON = "skill" + std::to_string(step);
        }
        a->SKILLDATA->push_back(d);
        db.m_hashStrikerAwakens[step] = a;
    }
    // DATA1 carries the amount an item gives, such as 100 exp for the small chip; the rank-up
    // material 101 has 0.
    const auto item = [&](int32_t index, const char* name, const char* icon, int32_t data1) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = index;
        row->NAME = name;
        row->ICON = icon;
        row->DATA1 = data1;
        db.m_hashIteminfo[index] = row;
    };
    item(101, "Hardron", "GameItem/icon-101", 0);
    item(1300001, "Chip S", "GameItem/chip-1", 100);
    item(1300002, "Chip L", "GameItem/chip-2", 1000);
    item(600001, "Calm S", "GameItem/calm-1", 10);
    item(600002, "Calm L", "GameItem/calm-2", 50);
    db.m_Popupcodes.AddText("csSpaceshipRankup1-1", "{0} is missing");
    db.m_Popupcodes.AddText("csBattleshipinfo1-3", "Not ready");
    db.m_Popupcodes.AddText("csStrikerrankupitem1-1", "Rank up");
    um->m_lGold = 1'000'000;
}

}  // namespace striketest
