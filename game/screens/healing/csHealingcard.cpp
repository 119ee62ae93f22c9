/*
 * Runs one bed card of the healing room. Three InitHealingcard overloads put it into a state: an
 * operator healing, a bed without one (open or for sale), or a bed locked by level. While an
 * operator heals, a coroutine redraws time, gauge and hearts once a second and FixedUpdate handles
 * touches and speech; an operator id of zero in m_Myoperator ends the first and silences the
 * second. Unlocking a bed and stopping a healing both redraw the card from the user's bed table,
 * so that table has to be up to date before their replies are shown here.
 */
#include "game/screens/healing/csHealingcard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsHealing.h"
#include "game/screens/healing/csHealingmenu.h"
#include "game/screens/healing/csHealingroom.h"
#include "game/screens/healing/csHealstate.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpeech.h"

namespace {

void SetObj(const eng::Ref<eng::GameObject>& obj, bool on) { csIcon::SetActive(obj, on); }

template <class C>
void SetOn(const eng::Ref<C>& c, bool on) {
    // Switches the component's whole object, not just the component; an empty reference is
    // skipped.
    if (C* p = c.get()) p->gameObject()->SetActive(on);
}

}  // namespace

// ---- speech tables ----

bool csHealingcard::OwnsSkin(int32_t operatorindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (db == nullptr || user == nullptr) return false;
    const auto skins = db->m_hashOperatorSkindatas.find(operatorindex);
    if (skins == db->m_hashOperatorSkindatas.end() || !skins->second) return false;
    for (const jsSkinResources& skin : *skins->second) {
        const auto info = db->m_hashIteminfo.find(skin.SKININDEX);
        // Skins without an item row, or with another DATA2, are passed over. The first one that
        // matches decides the answer, owned or not, and later skins are not looked at.
        if (info == db->m_hashIteminfo.end() || !info->second || info->second->DATA2 != 10) continue;
        return user->m_hashMyitems.contains(info->second->INDEX);
    }
    return false;
}

// Returns a pointer into the shared data, or null if the index is out of range or there is no
// table or no entry for this kind. The voice is set even when null is returned: 0 for the normal
// table, the operator's index for the skin table.
const std::vector<std::string>* csHealingcard::Speeches(int32_t operatorindex, int32_t kind, int32_t* voice) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (voice != nullptr) *voice = 0;
    if (db == nullptr || operatorindex < 0 ||
        static_cast<size_t>(operatorindex) >= db->m_hashOperatorspeeches2.size())
        return nullptr;
    const auto k = static_cast<size_t>(operatorindex);
    const auto* table = &db->m_hashOperatorspeeches2[k];
    // The skin's table replaces the normal one as a whole. A kind that it lacks gives null, even
    // if the normal table has lines for it.
    if (OwnsSkin(operatorindex) && db->m_hashOperatorspeecheskin[k]) {
        table = &db->m_hashOperatorspeecheskin[k];
        if (voice != nullptr) *voice = operatorindex;
    }
    if (!*table) return nullptr;
    const auto it = (*table)->find(kind);
    return it != (*table)->end() ? &it->second : nullptr;
}

// ---- states ----

void csHealingcard::SetIndexAndMenu(const ZGS_MYHEALSLOT& bed) {
    m_lpMyhealtable = bed;
    // Beds count from 0 but are shown from 1 with two digits, so bed 0 reads "01".
    csIcon::SetText(m_strIndex, eng::Format("{0:D2}", bed.m_iSlotindex + 1));
    // The menu is given this card's object along with the bed, so it knows which card it belongs
    // to.
    if (eng::GameObject* menuobj = m_objHealingmenu.get())
        if (auto* menu = menuobj->GetComponent<csHealingmenu>()) menu->InitHealingmenu(bed, gameObject());
}

// Puts the card into the healing state. A true washealing means the bed was healing before, and
// the start line is then left out, so a mere redraw does not make the operator greet again.
void csHealingcard::InitHealingcard(const ZGS_MYHEALSLOT& bed, const ZGS_MYOPERATOR& record,
                                    bool washealing) {
    // Lines left over belong to the operator shown before; with the list empty, Speak fetches
    // those of the new one.
    m_arrSpeeches.clear();
    SetIndexAndMenu(bed);
    m_Myoperator = record;
    if (eng::SkeletonGraphic* art = m_Operator.get()) {
        // A locked card has its frame hidden and an empty one its art, so both are switched on
        // again.
        if (eng::GameObject* frame = art->gameObject()->parent()) frame->SetActive(true);
        art->gameObject()->SetActive(true);
        // The index is padded to three digits: operator 7 loads "Operator007_N_SkeletonData". The
        // skeleton is then rebuilt from the new path before its bounds are used to size the
        // rectangle.
        art->SetSkeletonDataPath(
            eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", record.m_iOperatorindex));
        art->Initialize(true);
        art->MatchRectTransformWithBounds();
    }
    // An unknown operator or a row without a name leaves this empty, and the tag shows the level
    // alone.
    std::string name;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        if (const auto it = db->m_hashOperators.find(record.m_iOperatorindex);
            it != db->m_hashOperators.end() && it->second && it->second->NAME)
            name = *it->second->NAME;
    csIcon::SetText(m_strName, "Lv." + std::to_string(record.m_iLevel) + " " + name);
    SetObj(m_objNametag, true);
    SetObj(m_objTimetag, true);
    SetObj(m_objLocktag, false);
    SetObj(m_objBlanktag, false);
    SetObj(m_objUnlocktag, false);
    if (!washealing) SayStart();
    // The timer of the bed shown before is stopped first, or two timers would write to the same
    // labels. The new one starts after m_Myoperator is set, because its loop runs only while that
    // id is above zero.
    StopCoroutine("CoHealtimer");
    StartCoroutine(CoHealtimer(bed), "CoHealtimer");
}

// Shows a bed with no operator in it. The price row is read only for a bed not yet open, and may
// be null.
void csHealingcard::InitHealingcard(const ZGS_MYHEALSLOT& bed, const jsLevelunlock* row) {
    m_arrSpeeches.clear();
    SetIndexAndMenu(bed);
    // This also ends the timer: CoHealtimer sees the zero when it next wakes and leaves its loop,
    // and FixedUpdate returns at once.
    m_Myoperator.m_iUniqindex = 0;
    SetOn(m_Balloon, false);
    SetOn(m_Operator, false);
    // The frame comes back on even though its art is now off, since a locked card had hidden it.
    if (eng::SkeletonGraphic* art = m_Operator.get())
        if (eng::GameObject* frame = art->gameObject()->parent()) frame->SetActive(true);
    SetObj(m_objNametag, false);
    SetObj(m_objTimetag, false);
    if (eng::Slider* s = m_sldMental.get()) s->SetValue(0.f);
    csIcon::SetText(m_strMentalper, "");
    SetObj(m_objLocktag, false);
    // An m_iSpare of 1 marks an open bed, which offers the choice of an operator; other values
    // offer the unlock button with its price.
    if (bed.m_iSpare == 1) {
        SetObj(m_objBlanktag, true);
        SetObj(m_objUnlocktag, false);
        return;
    }
    SetObj(m_objBlanktag, false);
    SetObj(m_objUnlocktag, true);
    if (row == nullptr) return;  // a start bed keeps the icon and price it had
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    // Sets icon and amount together, with thousands separated: 5000 reads "5,000". This pattern
    // prints nothing for zero, but both calls below pass at least 1.
    auto price = [&](const char* sprite, int32_t amount) {
        if (eng::Image* icon = m_imgGoldicon.get(); icon != nullptr && bundles != nullptr)
            icon->SetSprite(bundles->Resourceload(sprite));
        csIcon::SetText(m_strUnlockgold, eng::Format("{0:#,###}", amount));
    };
    // Gold wins if a row has both prices. A row with 5000 gold shows the gold icon, one with 0
    // gold and 300 crystal the other icon and "300"; with neither, icon and text stay as they
    // were.
    if (row->GOLD >= 1)
        price("Images/UI/Parts/icon-Parts-Gold", row->GOLD);
    else if (row->CRYSTAL >= 1)
        price("Images/UI/Parts/icon-Parts-Boost", row->CRYSTAL);
}

// Shows a bed that the user's level does not reach yet. A stored record that already carries this
// row's index is kept; otherwise a new one is made with just the index, its other values zero.
void csHealingcard::InitHealingcard(const jsLevelunlock& row) {
    m_arrSpeeches.clear();
    // A locked card stands for its row's bed: left at bed 0 it would take bed 0's finished healing.
    if (m_lpMyhealtable.m_iSlotindex != row.HEALINGINDEX)
        m_lpMyhealtable = ZGS_MYHEALSLOT{row.HEALINGINDEX, 0, 0, 0};
    // Hiding the frame takes the art inside it along.
    if (eng::SkeletonGraphic* art = m_Operator.get())
        if (eng::GameObject* frame = art->gameObject()->parent()) frame->SetActive(false);
    SetObj(m_objNametag, false);
    SetObj(m_objTimetag, false);
    if (eng::Slider* s = m_sldMental.get()) s->SetValue(0.f);
    csIcon::SetText(m_strMentalper, "");
    SetObj(m_objLocktag, false);
    SetObj(m_objBlanktag, false);
    SetObj(m_objUnlocktag, false);
    SetObj(m_objLocktag, true);
    // With the text "Lv.{0} needed", a row of level 10 gives "Lv.10 needed". Without the data
    // tables the label is emptied.
    std::string text;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        eng::TryFormat(text, db->m_Popupcodes.GetText("csHealingcard1-1"), row.LEVEL);
    csIcon::SetText(m_strLockleveltxt, text);
}

// ---- the healing state ----

eng::Task csHealingcard::CoHealtimer(ZGS_MYHEALSLOT bed) {
    // Draws first and waits afterwards, so the labels don't stay blank for a second. The bed is
    // the coroutine's own copy, since it outlives the call that started it, while m_Myoperator is
    // read afresh each round so that clearing its id ends the loop.
    while (m_Myoperator.m_iUniqindex > 0) {
        RefreshHealstate(bed, m_Myoperator);
        co_await eng::WaitSeconds(1.f);
    }
}

void csHealingcard::RefreshHealstate(const ZGS_MYHEALSLOT& bed, const ZGS_MYOPERATOR& record) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (db == nullptr || user == nullptr) return;
    // The state is worked out anew from the bed, the operator's mental value and the current time.
    // Nothing is added up between calls, so a late or skipped tick causes no drift.
    const csHealstate::State s = csHealstate::Heal(bed, record.m_iMental, *db, user->m_strAbilitylevels,
                                                   user->m_bPremiummonthly, eng::Clock::UtcNow());
    csIcon::SetText(m_strTime, s.time);
    if (eng::Slider* slider = m_sldMental.get()) slider->SetValue(s.gauge);
    // Printed without decimals and without a percent sign; the sign is a separate image, which is
    // why it is coloured separately below.
    csIcon::SetText(m_strMentalper, eng::Format("{0:F0}", static_cast<float>(s.percent)));
    // The gauge is a fraction and the colour lookup takes a percentage: 0.4 is passed as 40.
    const std::string colour = db->GetMentalColor(s.gauge * 100.f);
    csIcon::SetHtmlColor(m_imgMentalfill, colour);
    csIcon::SetHtmlColor(m_imgPercent, colour);
    if (eng::Text* t = m_strMentalper.get()) {
        eng::Color c;
        // A colour that can't be parsed leaves the text in the colour it had.
        if (eng::ParseHtmlString(colour, c)) t->SetColor(c);
    }
    csIcon::SetText(m_strHeartcount, std::to_string(s.hearts));
}

// ---- speech ----

void csHealingcard::SayStart() {
    int32_t voice = 0;
    // The line is picked straight from the shared table and not used up, unlike in Speak, so the
    // same start line can come twice in a row.
    const std::vector<std::string>* lines = Speeches(m_Myoperator.m_iOperatorindex, kSpeechStart, &voice);
    csSpeech* balloon = m_Balloon.get();
    if (lines == nullptr || lines->empty() || balloon == nullptr) return;
    const int n = static_cast<int>(lines->size());
    // The list is not empty here, so n - 1 is at least 0 and the clamp's bounds are valid; the
    // clamp keeps the index inside the list.
    const int k = std::clamp(eng::Random::Range(0, n), 0, n - 1);
    balloon->gameObject()->SetActive(true);
    balloon->InitSpeech(std::string_view((*lines)[static_cast<size_t>(k)]), true, voice, false);
}

// Says a random line and then strikes it from the card's own list, which is refilled only once it
// is empty. With three lines, three calls say each of them once and the fourth starts over.
void csHealingcard::Speak() {
    int32_t voice = 0;
    // Looked up even when lines are left, because the voice is needed for each speech.
    const std::vector<std::string>* lines = Speeches(m_Myoperator.m_iOperatorindex, kSpeechHealing, &voice);
    if (m_arrSpeeches.empty() && lines != nullptr) m_arrSpeeches = *lines;
    csSpeech* balloon = m_Balloon.get();
    if (m_arrSpeeches.empty() || balloon == nullptr) return;
    const int n = static_cast<int>(m_arrSpeeches.size());
    const auto k = static_cast<size_t>(std::clamp(eng::Random::Range(0, n), 0, n - 1));
    balloon->gameObject()->SetActive(true);
    balloon->InitSpeech(std::string_view(m_arrSpeeches[k]), true, voice, false);
    // Erased last: the view passed to InitSpeech points into this very element.
    m_arrSpeeches.erase(m_arrSpeeches.begin() + static_cast<std::ptrdiff_t>(k));
}

// Works by the time since the balloon's m_fSpeechtime: after 1 second a touch can bring a line,
// after 5 an open balloon closes, and after 10 seconds without a balloon a line may come by
// chance.
void csHealingcard::FixedUpdate() {
    if (m_Myoperator.m_iUniqindex == 0) return;
    csSpeech* balloon = m_Balloon.get();
    if (balloon == nullptr) return;
    const float now = eng::Time::time;
    bool speak = false;
    // Exactly one finger counts, and the one-second gap keeps a finger held down from asking for a
    // line at each physics step.
    if (eng::Input::touchCount() == 1 && now - balloon->m_fSpeechtime > 1.f)
        if (const eng::Camera* cam = eng::Camera::main()) {
            // The skeleton found on the hit object has to be this card's own, so touching another
            // card's art does nothing here. m_Operator is tested too, because a hit without a
            // skeleton gives null, which would equal an empty reference.
            const eng::Touch t = eng::Input::GetTouch(0);
            const eng::Vector3 world = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0.f});
            // A point test: the ray has no direction.
            if (const eng::Collider2D* hit = eng::Physics2D::OverlapPoint({world.x, world.y}))
                speak =
                    m_Operator && hit->gameObject()->GetComponent<eng::SkeletonGraphic>() == m_Operator.get();
        }
    // Closing comes before the ten-second test below, which requires the balloon to be closed.
    if (now - balloon->m_fSpeechtime > 5.f && balloon->gameObject()->activeSelf())
        balloon->gameObject()->SetActive(false);
    if (now - balloon->m_fSpeechtime > 10.f && !balloon->gameObject()->activeSelf()) {
        // One chance in ten. A failed draw restarts the time, so the next draw comes ten seconds
        // later and not at the next physics step, where a line would soon be certain.
        if (eng::Random::Range(0, 100) < 10)
            speak = true;
        else
            balloon->m_fSpeechtime = now;
    }
    if (speak) Speak();
}

// ---- unlock and select ----

void csHealingcard::OnClickedUnlockslot() {
    // A further click replaces the coroutine still waiting, so this card has at most one unlock
    // waiting for its answer.
    StopCoroutine("CoHealingUnlockindex");
    StartCoroutine(CoHealingUnlockindex(HEALINDEX()), "CoHealingUnlockindex");
}

// The bed index is held by value here and in the lambda, so it stays the one that was clicked even
// if the card is given another bed during the wait.
eng::Task csHealingcard::CoHealingUnlockindex(int32_t bed) {
    // Only the shortfalls have texts; another refusal shows nothing.
    eng::TaskOf<csOutcome<ZGS_HEALING_UNLOCKINDEX_SUCC_U>> call =
        csRequestTask::Call<ZGS_HEALING_UNLOCKINDEX_SUCC_U>(
            [bed](csNetworkManager& n) { return n.SendHealingUnlockindex(bed); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_HEALING_UNLOCKINDEX_SUCC_U> outcome = co_await call;
    ProcessHealingUnlockindex(outcome);
}

void csHealingcard::ProcessHealingUnlockindex(const csOutcome<ZGS_HEALING_UNLOCKINDEX_SUCC_U>& outcome) {
    if (const auto code = outcome.refusedAs<ZGS_HEALING_UNLOCKINDEX_FAIL_U>()) {
        // Code 2 means too little crystal and code 1 too little gold. An outcome that is neither a
        // refusal nor a success passes through with nothing done.
        if (*code == 2) csMessagePopup::ShowPopup(kNoCrystalText, false);
        if (*code == 1) csMessagePopup::ShowPopup(kNoGoldText, false);
    }
    if (outcome.ok()) ShowHealingUnlocked(outcome.value());
}

// The new state is read from the user's bed table and not from the reply, which only names the
// bed. If the table lacks that bed, the card stays as it is, though gold and quests have been
// refreshed.
void csHealingcard::ShowHealingUnlocked(const ZGS_HEALING_UNLOCKINDEX_SUCC_U& rec) {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) hub->RefreshMygold();
    if (hub != nullptr) hub->RefreshQuest();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    // No price row is needed: a bed recorded as open returns before the price is looked at.
    if (const auto it = user->m_hashMyhealtables.find(rec.m_iHealingindex);
        it != user->m_hashMyhealtables.end())
        InitHealingcard(it->second, nullptr);
}

void csHealingcard::OnClickedSelectOperator() {
    // Without a current lobby the click does nothing.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowHealOperatorlist();
}

// ---- the healing menu's stop ----

void csHealingcard::OnHealStopSucc(eng::Object* reply) {
    // The message carries a general object; one of another type, or null, is ignored.
    if (auto* stop = dynamic_cast<csHealStopReply*>(reply)) ShowHealStop(stop->rec);
}

void csHealingcard::ShowHealStop(const ZGS_HEALING_OUT_OPERATOR_SUCC_U& reply) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    const auto bed = user->m_hashMyhealtables.find(reply.m_iHealingindex);
    if (bed == user->m_hashMyhealtables.end()) return;
    // Copied, because it is used again at the end, after calls that could change the table and
    // leave a reference into it dangling.
    const ZGS_MYHEALSLOT record = bed->second;
    // Turns the card into an empty bed, which also clears the operator id and so ends the timer
    // and the speech.
    InitHealingcard(record, nullptr);
    // Only the first entry of the reply is looked at, and only if it is the heart item. The label
    // belongs to the room, so without a room this step is skipped.
    if (reply.m_arrHeartitem[0].m_iItemindex == csHealstate::kHeartitem)
        if (csHealingroom* room = m_Healingroom.get())
            csIcon::SetText(room->m_strHeartcount, csHealstate::CountText(reply.m_arrHeartitem[0].m_iCount));
    // Told last, when the card already shows the bed as empty.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->HealStop(record);
}
