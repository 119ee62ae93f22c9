/*
 * Sets up what a healing-room test runs on. SetUp registers the templates, fills the data store
 * and the user's operators, and fixes the clock, so that MakeRoom can build a room and Show can
 * activate it and wait for its entry request. Enter packs the reply to that request, with beds
 * made by Bed. The hub makes itself csLobbyHub::CURRENT, so what the screens ask of the lobby ends
 * up in its call list, where Count finds it.
 */
#pragma once
// Test-only: the shared screen test with the healing templates, settings of two start beds and two
// further beds, two owned operators, a frozen clock and a lobby hub that records what is asked.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsHealing.h"
#include "game/screens/healing/csHealingTemplates.h"
#include "game/screens/healing/csHealingroom.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMentalplusOpen.h"
#include "game/ui/csUIView.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace healtest {

// Stands in for the mental-recovery screen: keeps what it was opened with.
class MentalProbe : public csUIView {
    ENG_MESSAGES(MentalProbe, ENG_MSG(InitMentalplusView))
public:
    // An argument of another type, or null, changes nothing. Repeated opens add repeated entries
    // to opened, while opener keeps just the latest.
    void InitMentalplusView(eng::Object* arg) {
        if (auto* open = dynamic_cast<csMentalplusOpen*>(arg)) {
            opened.push_back(open->record.m_iUniqindex);
            opener = open->opener;
        }
    }
    std::vector<int32_t> opened;
    eng::Ref<eng::GameObject> opener;
};

class Hub : public csLobbyHub {
public:
    Hub() { CURRENT = this; }
    // Clears CURRENT only while it still points here, so a hub made later is not unset by an older
    // one going away.
    ~Hub() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    eng::GameObject* MentalplusView() const override { return mental.get(); }
    eng::GameObject* Healingroom() const override { return room.get(); }
    void ShowHealOperatorlist() override { calls.push_back("ShowHealOperatorlist"); }
    void HealStop(const ZGS_MYHEALSLOT& bed) override {
        // The bed index is part of the text: stopping bed 1 records "HealStop 1", and Count needs
        // that whole string, since it compares for equality.
        calls.push_back("HealStop " + std::to_string(bed.m_iSlotindex));
    }
    bool IsAdverpopupShown() const override { return advert; }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    std::vector<std::string> calls;
    eng::Ref<eng::GameObject> mental;
    eng::Ref<eng::GameObject> room;
    bool advert = false;
};

// The braces fill NetHealingslot by position, so the parameters have to stay in its field order.
inline NetHealingslot Bed(int32_t index, int32_t op, int64_t start, int32_t open) {
    return {index, op, start, open};
}

// Beds 0 and 1 for everyone; bed 2 (level 10, 5,000 gold) and bed 3 (level 20, 300 crystal) to earn.
// Operator 501 (kind 7, mental 40) and 502 (kind 8, full). One mental point heals in 60 seconds, one
// heart in 300; the clock stands at 2026-03-01 12:00:00.
class HealingScreenTest : public testkit::ScreenTest {
protected:
    // The frozen time as digits, year first: 2026 03 01 12 00 00. It has to agree with the
    // FromParts call in SetUp, and it needs 64 bits.
    static constexpr int64_t kNow = 20260301120000;

    void SetUp() override {
        ScreenTest::SetUp();
        RegisterHealingTemplates();
        auto services = std::make_shared<jsServiceArray>();
        services->MAXFATIGUE = 100;
        services->HEALING = jsHealing{};
        services->HEALING->STARTSLOT = 2;
        services->HEALING->HEALTIME = 60;
        services->HEALING->HEARTTIME = 300;
        // A row reads level, bed index, gold, crystal. The bed indexes go on from STARTSLOT, and
        // one row has just a gold price, the other just a crystal price, so both price branches of
        // the card can be reached.
        services->HEALING->LEVELUNLOCK = std::vector<jsLevelunlock>{{10, 2, 5000, 0}, {20, 3, 0, 300}};
        services->PREMIUMMONTHLYPAYMENT = jsPremiummonthly{};
        services->PREMIUMMONTHLYPAYMENT->SERVICEHEARTTIME = 20;
        Store().m_Services = services;
        Store().m_Popupcodes.AddText("csHealingcard1-1", "Lv.{0} needed");
        Store().m_Popupcodes.AddText("csHealingmenu1-1", "mental {0}%, stop?");
        // The key is the operator kind, which Op stores as m_iOperatorindex. That is how the card
        // of operator 501 finds the name Mira.
        for (const auto& [kind, name] :
             std::vector<std::pair<int32_t, std::string>>{{7, "Mira"}, {8, "Juno"}}) {
            auto row = std::make_shared<jsOperatordata>();
            row->UNIQINDEX = kind;
            row->NAME = name;
            Store().m_hashOperators[kind] = row;
        }
        um->m_hashMyoperators[501] = Op(501, 7, 40);
        um->m_hashMyoperators[502] = Op(502, 8, 100);
        um->m_strAbilitylevels = u"00000000000000";
        eng::PlayerPrefs::SetInt(csHealingroom::kTutorialKey, csHealingroom::kTutorial + 10);  // done
        // Healing progress is worked out from the clock, so a fixed time gives the same gauge and
        // hearts on each run.
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0));
        hub.mental = eng::GameObject::CreateUI("Mentalplus", canvas);
        hub.mental->AddComponent<MentalProbe>()->m_bHideback = true;
        hub.mental->SetActive(false);
    }
    void TearDown() override {
        // The clock setting is not tied to this object, so without the reset it would carry over
        // into later tests.
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }

    static ZGS_MYOPERATOR Op(int32_t uniq, int32_t kind, int32_t mental) {
        ZGS_MYOPERATOR o;
        o.m_iUniqindex = uniq;
        o.m_iOperatorindex = kind;
        o.m_strRank = u"C";
        o.m_iLevel = 5;
        o.m_iMental = mental;
        return o;
    }
    static PacketEntry Enter(std::vector<NetHealingslot> beds, int32_t hearts) {
        ZGS_ENTER_HEALINGROOM_SUCC_U rec;
        // The count is taken before the vector is moved from; after the move its size could no
        // longer be relied on.
        rec.m_iHealslotcount = static_cast<int32_t>(beds.size());
        rec.m_arrHealslots = std::move(beds);
        rec.m_arrHeart[0] = {12, hearts};
        return testkit::Reply(ZGSProtocol::ZGS_ENTER_HEALINGROOM_SUCC_U, rec);
    }
    // The room made from its template, not yet shown.
    csHealingroom* MakeRoom() {
        eng::GameObject* obj =
            csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(csHealingroom::kTemplatePath));
        hub.room = obj;
        return obj->GetComponent<csHealingroom>();
    }
    // Shows the room and lets its entry request settle.
    bool Show(csHealingroom* room) {
        // Counted before activation, because activating the room is what sends the request. On a
        // second Show with one request already sent, it therefore waits for the second.
        const size_t before = Sent(ZGSProtocol::ZGS_ENTER_HEALINGROOM).size();
        room->gameObject()->SetActive(true);
        return Settle(ZGSProtocol::ZGS_ENTER_HEALINGROOM, before + 1);
    }

    Hub hub;
};

}  // namespace healtest
