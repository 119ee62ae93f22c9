/*
 * Sets up a small in-memory game for the parts screens' tests: tables in the shared data store,
 * templates, and recorders in place of the lobby hub and the team-setting screen. A screen that
 * asks the hub for a parts view gets a real one built from its template, while requests such as
 * SetLobbyData are only counted. Tests make records with Part and WithStats, open a screen with
 * Open after SetUp has run, and read the result through Shown and the recorders.
 */
#pragma once
// What the parts screens' tests share: the screen test with the parts templates, a small parts
// table (parts 4001..4005 of slot shapes 1..5, 4009 without a valid shape), reinforce rows of a
// percent kind (2) and plain kinds (4, 10), tier rows 1..9, the reroll costs, a lobby hub and a
// team-setting screen that record what they are asked.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/parts/csPartsTemplates.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csPartsViewBase.h"
#include "testkit/ScreenTest.h"

namespace partstest {

inline ZGS_MYPART Part(int32_t uniq, uint8_t tier = 1, int32_t partsindex = 4001, int32_t lock = 0) {
    ZGS_MYPART p;
    p.m_iUniqindex = uniq;
    p.m_iPartindex = partsindex;
    p.m_arrTier = {tier};
    p.m_iLock = lock;
    return p;
}

// Part with open stat slots: kind, grade and value per slot, the rest closed.
struct Stat {
    uint8_t kind;
    uint8_t grade;
    float value;
};
// Works on its own copy, so the part passed in stays as it was. Stats go into slots 0, 1, 2 and so
// on in list order; the list must not exceed the part's slots, since k is not checked.
inline ZGS_MYPART WithStats(ZGS_MYPART p, std::initializer_list<Stat> stats) {
    size_t k = 0;
    for (const Stat& s : stats) {
        p.m_arrOptionkinds[k] = s.kind;
        p.m_arrOptiongrades[k] = s.grade;
        p.m_arrOptionvalues[k] = s.value;
        ++k;
    }
    return p;
}

class FleetRecorder : public csBattleshipsetting {
public:
    std::vector<std::string> calls;
    // Set only by calls that carry a part; calls such as ReloadPartslist leave the earlier value.
    int32_t lastUniq = 0;
    bool lastEquipped = false;
    void PartsTeamSelect(bool equipped, int32_t uniq, int32_t) override {
        calls.push_back("PartsTeamSelect");
        lastEquipped = equipped;
        lastUniq = uniq;
    }
    void ReleaseParts(int32_t uniq) override {
        calls.push_back("ReleaseParts");
        lastUniq = uniq;
    }
    void HideBlackback() override { calls.push_back("HideBlackback"); }
    void CancelOperatorTeamselect() override { calls.push_back("CancelOperatorTeamselect"); }
    void ReloadTotalinfo() override { calls.push_back("ReloadTotalinfo"); }
    void SetAllTeamsettings() override { calls.push_back("SetAllTeamsettings"); }
    void ReloadPartslist() override { calls.push_back("ReloadPartslist"); }
    void ChangeLockParts(const ZGS_MYPART& r) override {
        calls.push_back("ChangeLockParts");
        lastUniq = r.m_iUniqindex;
    }
    void RefereshMyteam() override { calls.push_back("RefereshMyteam"); }
};

class HubRecorder : public csLobbyHub {
public:
    HubRecorder() { CURRENT = this; }
    ~HubRecorder() override {
        // A newer recorder may have taken CURRENT over, as happens when a derived fixture has its
        // own hub; only the current one clears it.
        if (CURRENT == this) CURRENT = nullptr;
    }
    csBattleshipsetting* BattleshipSetting() const override { return fleet.get(); }
    void SetLobbyData() override { ++lobbyDatas; }
    void RefreshQuest() override { ++questRefreshes; }
    csPartsViewBase* ShowPartsView(eng::GameObject* opener, const ZGS_MYPART& record, bool fromTeamsetting,
                                   csBattleshipsetting* fleetsetting, int32_t shipindex,
                                   const std::string& rank) override {
        csPartsViewBase* view = csPartsViewBase::Open(
            eng::Resources::Load<eng::ObjectTemplate>(csPartsViewBase::kTemplatePath), opener);
        if (view) view->InitPartsview(record, 0, fromTeamsetting, fleetsetting, shipindex, rank);
        // The request is recorded even when no view could be opened.
        shown.push_back(record.m_iUniqindex);
        return view;
    }
    // Null until a test assigns one, so by default the hub reports no team-setting screen.
    eng::Ref<csBattleshipsetting> fleet;
    int lobbyDatas = 0;
    int questRefreshes = 0;
    std::vector<int32_t> shown;
};

class PartsTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterPartsTemplates();
        csJsondatas& db = Store();
        for (int32_t shape = 1; shape <= 5; ++shape) AddParts(4000 + shape, shape);
        AddParts(4009, 9);
        db.m_PartsReinforceinfo = std::make_shared<std::vector<jsReinforceinfo>>();
        // This list has no row for other kinds, so a stat of kind 3, for example, finds no
        // description in it.
        for (auto [kind, desc] : {std::pair{2, "Attack"}, {4, "Armor"}, {10, "Speed"}, {14, "Crit"}}) {
            jsReinforceinfo r;
            r.ABILITYINDEX = kind;
            r.ABILITYDESC_ENG = desc;
            db.m_PartsReinforceinfo->push_back(r);
        }
        for (int32_t tier = 1; tier <= 9; ++tier) {
            auto row = std::make_shared<jsPartsTierinfo>();
            row->UNIQINDEX = tier;
            // Tiers 1 to 4 give as many basic stats as their number; from tier 5 on it stays at 5,
            // so tier 7 also gives 5.
            row->BASICSTATCOUNT = tier < 5 ? tier : 5;
            row->NEEDTIERUPCOUNT = 3;
            row->NOSHAPE = 0;
            db.m_hashPartsTierinfos[tier] = row;
            auto rank = std::make_shared<jsPartsUIinfo>();
            rank->TYPE = "RANK";
            rank->INDEX = tier;
            rank->ICON = "Parts/rank-" + std::to_string(tier);
            db.m_hashPartsdescripts2[tier] = rank;
        }
        db.m_Partsdatas = std::make_shared<jsPartsArray>();
        // REROLL needs a value before its cost list can be written through it.
        db.m_Partsdatas->REROLL = jsReroll{};
        db.m_Partsdatas->REROLL->NEEDREROLLMONEY = std::vector<int32_t>{100, 1200, 300, 0, 500};
        auto ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = 1001;
        jsSpaceshiprank b, a;
        b.RANKING = "B";
        b.PARTSSLOT1 = 1;
        b.PARTSSLOT2 = 2;
        a.RANKING = "A";
        a.PARTSSLOT1 = 3;
        // Ship 1001 has just ranks B and A, in that order; rank A sets only its first slot,
        // leaving PARTSSLOT2 at its default.
        ship->RANK = std::vector<jsSpaceshiprank>{b, a};
        db.m_hashSpaceships[1001] = ship;
    }

    void AddParts(int32_t index, int32_t shape) {
        auto row = std::make_shared<jsParts>();
        row->UNIQINDEX = index;
        row->ICON = "icon-" + std::to_string(index);
        row->SLOTSHAPE = shape;
        Store().m_hashPartses[index] = row;
        auto ui = std::make_shared<jsPartsUIinfo>();
        ui->TYPE = "SHAPE";
        ui->INDEX = index;
        ui->INFO2_ENG = "About " + std::to_string(index);
        Store().m_hashPartsdescripts1[index] = ui;
    }

    // A sprite registered under its path, so an image tells which path it was given.
    static void Sprite(const std::string& path) {
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
    }

    // Returns null when the template is missing, cannot be instantiated or has no T, so a test
    // should check the result before use. The object is activated whatever state its template has.
    template <class T>
    T* Open(const char* path) {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
        eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl, canvas) : nullptr;
        if (obj) obj->SetActive(true);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    // Reads the object's own flag, so a shown child of a hidden parent counts as shown. An empty
    // path means the root itself, and a child that is not found counts as not shown.
    static bool Shown(const eng::GameObject* root, std::string_view path) {
        const eng::GameObject* o = path.empty() ? root : root->FindChild(path);
        return o && o->activeSelf();
    }
    static bool Shown(const eng::Component* root, std::string_view path) {
        return Shown(root->gameObject(), path);
    }

    // Built before SetUp runs, so a hub is already CURRENT when the first screen opens.
    HubRecorder hub;
};

}  // namespace partstest
