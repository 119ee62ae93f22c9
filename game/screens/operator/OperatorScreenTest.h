#pragma once
// Test-only: the shared screen test with the operator templates, a small data-table store and an
// owned operator, and a lobby hub that records what the screens ask of it.

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csReplyBatch.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorTemplates.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMarketcard.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csUIView.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace optest {

// Records the hub calls; opens detail screens from the template like the lobby does.
class StubHub : public csLobbyHub {
public:
    // Constructing a hub is enough to install it, so with two hubs the one made last is current.
    StubHub() { CURRENT = this; }
    ~StubHub() override {
        // Clears the pointer only if it is still this hub. When a unique_ptr is given a new hub,
        // the new one is constructed before the old one is destroyed, and an unconditional reset
        // would wipe out the new registration.
        if (CURRENT == this) CURRENT = nullptr;
    }
    // There is no lobby object in these tests, so code that asks for one gets null.
    eng::GameObject* HubObject() override { return nullptr; }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshMail() override { calls.push_back("RefreshMail"); }
    void RefreshItems() override { calls.push_back("RefreshItems"); }
    // The argument is dropped from the log, so entries for different arguments look the same.
    void RefreshMainlobby(int32_t) override { calls.push_back("RefreshMainlobby"); }
    void SetSenioroperator() override { calls.push_back("SetSenioroperator"); }
    void RefreshMyoperatoricon() override { calls.push_back("RefreshMyoperatoricon"); }
    void CheckLevelupIcons() override { calls.push_back("CheckLevelupIcons"); }
    eng::GameObject* ShowOperatorSetting(eng::GameObject* opener) override;
    // Only logs the call: no screen opens and the arguments are lost, unlike ShowOperatorSetting,
    // which creates a real one.
    void ShowOperatorView(eng::GameObject*, int32_t, int32_t, bool, bool, bool) override {
        calls.push_back("ShowOperatorView");
    }
    void ShowLobbyeditView(eng::GameObject*) override { calls.push_back("ShowLobbyeditView"); }
    // Hands out the hub's own vector, so what a screen adds or removes shows up in the field. The
    // pointer is good only as long as the hub lives.
    std::vector<ZGS_MYOPERATOR>* Addoperators() override { return &added; }
    bool InvasionViewActive() const override { return invasion; }
    bool IsAdverpopupShown() const override { return adverpopup; }
    void ShowMentalplusView(eng::GameObject*, const ZGS_MYOPERATOR&) override {
        calls.push_back("ShowMentalplusView");
    }
    void ShowMarketplanetBuypopup(eng::GameObject*, const ZGS_MYMARKETPLANETITEM& state, int32_t markettype,
                                  int32_t userdata) override {
        // Kept as a copy, so a test can look at it after the caller's object is gone. Each further
        // call overwrites it.
        buystate = state;
        // The numbers are part of the entry: unique index 12, market type 3 and user data 0 give
        // "ShowMarketplanetBuypopup 12 3 0".
        calls.push_back("ShowMarketplanetBuypopup " + std::to_string(state.m_iUniqindex) + " " +
                        std::to_string(markettype) + " " + std::to_string(userdata));
    }
    void HideMarketplanetBuypopup() override { calls.push_back("HideMarketplanetBuypopup"); }
    void ReloadPartslist() override { calls.push_back("ReloadPartslist"); }
    void SetInventoryRefresh() override { calls.push_back("SetInventoryRefresh"); }
    void ReshowWindow(int32_t n) override { calls.push_back("ReshowWindow " + std::to_string(n)); }
    void SetLobbyData() override { calls.push_back("SetLobbyData"); }
    // Compares whole entries. For calls logged with numbers the numbers must be given too:
    // "ReshowWindow" alone finds nothing, "ReshowWindow 2" does.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    // Not owned. SetUp points it at the fixture's canvas, and ShowOperatorSetting uses it as the
    // parent of the screen it opens.
    eng::GameObject* canvas = nullptr;
    // Entries stand in call order, so a test can check the sequence as well as the number of
    // calls.
    std::vector<std::string> calls;
    std::vector<ZGS_MYOPERATOR> added;  // the lobby's recruited operators
    bool invasion = false;              // what InvasionViewActive answers
    bool adverpopup = false;            // what IsAdverpopupShown answers
    ZGS_MYMARKETPLANETITEM buystate;    // the purchase state the last buy popup was asked with
};

// The market's large card as a screen of this folder shows an offer on it: what it was filled
// with, and its button.
struct Marketcard : eng::Component, csMarketcard {
    // Keeps the last offer only, while the counter shows how often the card was filled, even if
    // the same offer came twice.
    void InitMarketcard(const ZGS_MYMARKETPLANETITEM& s, const csRow& r) override {
        state = s;
        row = r;
        ++fills;
    }
    static void Register() {
        // SetUp does not call this, so a test whose screen shows the large card has to register it
        // before the screen loads the path.
        eng::Resources::RegisterTemplate(csMarketcard::kTemplatePath, [](eng::GameObject* parent) {
            eng::GameObject* obj = eng::GameObject::CreateUI("ItemBig", parent);
            obj->AddComponent<Marketcard>();
            eng::GameObject::CreateUI("Button", obj)->AddComponent<eng::Button>();
            return obj;
        });
    }
    ZGS_MYMARKETPLANETITEM state;
    csRow row;
    int fills = 0;
};

// uniq is the key under which the player owns this operator, kind the entry in the operator table.
// Both are plain integers, so the compiler will not notice if they are swapped.
inline ZGS_MYOPERATOR Operator(int32_t uniq, int32_t kind, std::u16string_view rank, int32_t level) {
    ZGS_MYOPERATOR o;
    o.m_iUniqindex = uniq;
    o.m_iOperatorindex = kind;
    for (char16_t c : rank) o.m_strRank.push_back(c);
    o.m_iLevel = level;
    return o;
}

// The piece carries its experience, not a level. wearer is the unique index of an operator, such
// as 501, not its kind; left out, it is 0.
inline ZGS_MYOPERATOREQUIP Piece(int32_t uniq, int32_t kind, std::u16string_view grade, int32_t exp,
                                 int32_t skill = 0, int32_t wearer = 0) {
    ZGS_MYOPERATOREQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iEquipindex = kind;
    e.m_iSkillindex = skill;
    e.m_iExp = exp;
    for (char16_t c : grade) e.m_strRank.push_back(c);
    e.m_iOperatoruniqindex = wearer;
    return e;
}

// Kinds: operator 3 (element 2, three skill texts), operator 4 (element 4, one text row).
// Equipment kind 1 of element 2, kind 2 of element 4; grades "C" and "SS" with level tables.
// Boost skills: 10030 passive for kind 3, 10041 active for kind 4, 20000 common.
// Ranks "C" (limit 10), "S+" (90), "SS" (99); a level-up of rank "C" takes items 101 x 2, 102 x 3.
class OperatorScreenTest : public testkit::ScreenTest {
protected:
    static constexpr int32_t kOwned = 501;  // operator 3, rank C, level 5

    void SetUp() override;
    void TearDown() override {
        // The hub goes first, so that CURRENT no longer points to it while the base class tears
        // down the rest.
        hub.reset();
        ScreenTest::TearDown();
    }

    // Sprites exist only where registered.
    static void AddSprite(const std::string& path, eng::Vector2 size = {40.f, 40.f}) {
        // A test that expects an icon has to add its path first, for example "GameItem/icon-101"
        // for item 101.
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path, size));
    }
    static std::string SpriteName(const eng::Image* img) {
        // An empty name can mean no image or an image without a sprite; the caller cannot tell the
        // two apart.
        return img != nullptr && img->sprite() != nullptr ? img->sprite()->name : std::string();
    }
    template <class T>
    T* Make(const char* path, eng::GameObject* parent) {
        eng::GameObject* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), parent);
        // Null comes back when no object was created, and also when the created object has no
        // component T.
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    // Sets the count instead of adding to it. Own(101, 0) leaves an entry with count 0, which
    // differs from having no entry.
    void Own(int32_t item, int32_t count) { um->m_hashMyitems[item] = ZGS_MYITEM{item, count}; }
    // Keyed by unique index: a second operator of the same kind needs its own index, or it
    // replaces the first.
    void OwnOperator(const ZGS_MYOPERATOR& o) { um->m_hashMyoperators[o.m_iUniqindex] = o; }
    void OwnPiece(const ZGS_MYOPERATOREQUIP& e) { um->m_hashMyoperatorequips[e.m_iUniqindex] = e; }
    // What the market's buy popup does with a purchase's reply: the reply table applies it, and
    // the opener hears the applied answer by name.
    void AnswerPurchase(eng::GameObject* opener, const PacketEntry& reply) {
        csReplyBatch batch;
        // The batch is put together by hand as a finished answer to the purchase request, with the
        // one reply in it.
        batch.m_iRequest = proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM);
        batch.m_arrReplies = {reply};
        batch.m_bComplete = true;
        const csReplyAnswer answer =
            um->Replies().ApplyAnswer(batch, typeid(ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U));
        // The argument and the answer it points to are locals of this method, so a receiver must
        // use them during the call and keep no pointer to them.
        csPacketArg arg(reply, &answer);
        // The handler is named by a string the compiler does not check, so renaming it in a screen
        // means changing it here too.
        opener->SendMessage("ProcessBuyMymarketplanetItem", eng::MessageArg(static_cast<eng::Object*>(&arg)));
    }

    // The counts of the open need-item popup, in order; empty when none is open.
    std::vector<std::string> NeeditemCounts() const;

    std::unique_ptr<StubHub> hub;
};

inline eng::GameObject* StubHub::ShowOperatorSetting(eng::GameObject* opener) {
    // Logged before anything can fail, so the call is counted even when no template is registered
    // and null is returned.
    calls.push_back("ShowOperatorSetting");
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/OperatorSetting");
    eng::GameObject* screen = tmpl != nullptr ? eng::Instantiate(tmpl, canvas) : nullptr;
    if (screen == nullptr) return nullptr;
    // The opener is set before the screen is activated, so it is already there for code that runs
    // on activation.
    if (auto* view = screen->GetComponent<csUIView>()) view->m_objHideBack = opener;
    screen->SetActive(true);
    return screen;
}

inline void OperatorScreenTest::SetUp() {
    // The base class goes first, because the canvas and the user state it provides are used below.
    ScreenTest::SetUp();
    RegisterOperatorTemplates();
    hub = std::make_unique<StubHub>();
    hub->canvas = canvas;
    csJsondatas& db = Store();

    auto services = std::make_shared<jsServiceArray>();
    services->OPERATORGOLDUNIT = 1000;
    // The first entry of m_iMylastmission, set at the end of this method, has the same value 5, so
    // the equipment slot is tested right at its opening level. Change the two together.
    services->OPERATOREQUIPOPENLEVEL = 5;
    services->MAXFATIGUE = 100;
    // HEALING starts out empty and has to be given a value before its fields can be written
    // through the arrow.
    services->HEALING.emplace();
    services->HEALING->HEALTIME = 60;
    services->HEALING->MENTALCOLOR =
        std::vector<jsMentalcolor>{{"#FF0000", 0, 10}, {"#FFFF00", 30, 20}, {"#00FF00", 70, 30}};
    db.m_Services = services;
    // Elements 2 and 5 get a colour. Element 4, which operator 4 has, gets none here.
    db.m_Elementcolors[2] = "#3366FF";
    db.m_Elementcolors[5] = "#FFFFFF";

    auto op3 = std::make_shared<jsOperatordata>();
    op3->UNIQINDEX = 3;
    op3->STAR = 3;
    op3->ELEMENT = 2;
    op3->NAME = "Aria";
    db.m_hashOperators[3] = op3;
    auto op4 = std::make_shared<jsOperatordata>();
    op4->UNIQINDEX = 4;
    op4->STAR = 5;
    op4->ELEMENT = 4;
    op4->NAME = "Bryn";
    db.m_hashOperators[4] = op4;

    int32_t order = 1;
    for (const auto& [rank, max] :
         std::vector<std::pair<std::string, int32_t>>{{"C", 10}, {"S+", 90}, {"SS", 99}}) {
        auto row = std::make_shared<jsOperatorlevelupinfo>();
        row->UNIQINDEX = order++;
        row->RANKING = rank;
        row->MAXLEVEL = max;
        // One row is shared by both containers: the map finds it by rank, the array keeps the
        // ladder order C, S+, SS, numbered 1 to 3.
        db.m_hashOperatorlevelupinfo[rank] = row;
        db.m_arrOperatorlevelupinfo.push_back(row);
    }
    auto tier = std::make_shared<jsSpaceshipLevelupinfo>();
    tier->RANKING = "C";
    // Only rank C has a price. With the 50 of each item owned below, item 102 runs out first: 16
    // payments use 48 of it, and a 17th would need 51.
    tier->NEEDITEM = std::vector<jsNeeditem>{{101, 2}, {102, 3}};
    db.m_hashOperatortierinfo["C"] = tier;
    // The table goes one past the highest level limit, 99, so a lookup of the level after it still
    // finds a row. Level 5 has the value 500.
    for (int32_t level = 1; level <= 100; ++level) db.m_hashOperatorexpinfo[level] = level * 100;

    const auto item = [&](int32_t index, const char* name, const char* icon, int32_t data2) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = index;
        row->NAME = name;
        row->ICON = icon;
        row->DATA2 = data2;
        db.m_hashIteminfo[index] = row;
    };
    item(101, "Hardron", "GameItem/icon-101", 0);
    item(102, "Raremetal", "GameItem/icon-102", 0);
    item(300000, "Public essence", "GameItem/icon-essence", 0);
    item(5001, "Skin A", "GameItem/skin-a", 1);
    item(5002, "Skin B", "GameItem/skin-b", 2);
    // Shares its last number, 2, with the skin above, so two skins of operator 3 have the same
    // one.
    item(5003, "Skin B2", "GameItem/skin-b2", 2);
    item(5010, "Skin C", "GameItem/skin-c", 10);
    // An item only: 5020 is missing from operator 3's skin list below.
    item(5020, "Skin D", "GameItem/skin-d", 3);
    auto skins = std::make_shared<std::vector<jsSkinResources>>(4);
    // The vector size, the loop bound and the array length must stay equal when a skin is added.
    for (size_t i = 0; i < 4; ++i) (*skins)[i].SKININDEX = std::array<int32_t, 4>{5001, 5002, 5003, 5010}[i];
    db.m_hashOperatorSkindatas[3] = skins;

    const auto equipkind = [&](int32_t index, const char* name, const char* icon, int32_t element) {
        auto row = std::make_shared<jsOperatorArtifact>();
        row->UNIQINDEX = index;
        row->NAME = name;
        row->ICON = icon;
        row->ELEMENT = element;
        db.m_hashOperatorequips[index] = row;
    };
    // Each piece matches the element of one operator: Blade that of operator 3, Shield that of
    // operator 4.
    equipkind(1, "Blade", "icon-blade", 2);
    equipkind(2, "Shield", "icon-shield", 4);
    auto c = std::make_shared<jsOperatorequipNeedexp>();
    c->RANK = "C";
    const auto level = [](int32_t lv, int32_t exp, int32_t hp, float armor, float attack) {
        jsOperatorequipLevelinfo row;
        row.LEVEL = lv;
        row.EXP = exp;
        row.HP = hp;
        row.ARMOR = armor;
        row.ATTACK = attack;
        return row;
    };
    // The last level has EXP 0 in both grades, as no level follows it. Some armour and attack
    // values are 0 too, so stats with nothing to give occur as well. The fractions are exact in a
    // float, so printed values suffer no rounding.
    c->LEVELINFO = std::vector<jsOperatorequipLevelinfo>{
        level(1, 100, 10, 0.5f, 1.5f), level(2, 300, 20, 0.f, 2.f), level(3, 0, 30, 1.25f, 0.f)};
    db.m_hashOperatorequipNeedexp["C"] = c;
    auto ss = std::make_shared<jsOperatorequipNeedexp>();
    ss->RANK = "SS";
    ss->LEVELINFO =
        std::vector<jsOperatorequipLevelinfo>{level(1, 500, 50, 0.f, 5.f), level(2, 0, 90, 0.f, 9.f)};
    db.m_hashOperatorequipNeedexp["SS"] = ss;
    const auto skill = [&](int32_t index, const char* name, const char* type) {
        auto row = std::make_shared<jsOperatorequipSkill>();
        row->SKILLINDEX = index;
        row->SKILLNAME = name;
        // The description is derived from the name: "Aria boost" gets "Aria boost info".
        row->INFO = std::string(name) + " info";
        row->SKILLTYPE = type;
        db.m_hashOperatorequipSkillinfo[index] = row;
    };
    skill(10030, "Aria boost", "PASSIVE");
    skill(10041, "Bryn boost", "ACTIVE");
    skill(20000, "Common boost", "COMMON");

    db.m_dicOperatorskilltexts[3] = {uitest::Row({{"SKILLUI", "Weapon 3"}}),
                                     uitest::Row({{"SKILLUI", "Passive 3"}}),
                                     uitest::Row({{"SKILLUI", "Active 3"}})};
    // One row against operator 3's three, so a screen must cope with missing passive and active
    // texts.
    db.m_dicOperatorskilltexts[4] = {uitest::Row({{"SKILLUI", "Weapon 4"}})};
    db.m_Popupcodes.AddText("csSkillbox1-1", " rank ");
    db.m_Popupcodes.AddText("csSpaceshipStatuis1-2", "Max Lv.");
    db.m_Popupcodes.AddText("csBattleshipinfo1-2", "Level up");
    db.m_Popupcodes.AddText("csBattleshipinfo1-3", "Rank up");
    db.m_Popupcodes.AddText("csOperatorSetting1-2", "Awaken");
    db.m_Popupcodes.AddText("csOperatorSetting1-7", "Not enough");

    um->m_lGold = 1'000'000;
    um->m_iMylastmission[0] = 5;  // the equipment slot is open
    // Level 5 is below rank C's limit of 10, so there is room for level-ups before the rank has to
    // rise.
    OwnOperator(Operator(kOwned, 3, u"C", 5));
    Own(101, 50);
    Own(102, 50);
}

inline std::vector<std::string> OperatorScreenTest::NeeditemCounts() const {
    std::vector<std::string> out;
    // Looks only at direct children of the canvas; a popup placed deeper is not found. If two were
    // open, their counts would follow one another in one list.
    for (int i = 0; i < canvas->childCount(); ++i) {
        const auto* popup = canvas->GetChild(i)->GetComponent<csMessageitempopup>();
        const eng::GameObject* row = popup != nullptr ? popup->m_tfItemlist.get() : nullptr;
        // Skips both children that are no need-item popup and a popup whose list is not set.
        if (row == nullptr) continue;
        for (int k = 0; k < row->childCount(); ++k)
            if (const eng::GameObject* tag = row->GetChild(k)->FindChild("tagname"))
                out.push_back(tag->GetComponent<eng::Text>()->text());
    }
    return out;
}

}  // namespace optest
