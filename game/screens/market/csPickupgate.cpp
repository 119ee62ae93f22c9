/*
 * Fills and runs the screen for the featured operator's pulls, its operator info screen and its
 * rate text screen, from the single pickup row in the loaded tables. Opening the gate draws
 * prices, art, speech and skill texts from that row at once, then a coroutine asks the server for
 * the sky count and fills the tries label when the reply lands. The pull buttons raise the
 * question popup, ExcuteGachya starts the pull coroutine, and FinishFx repeats the whole setup so
 * balance, price colours and sky count are current again. The two side screens open over the gate
 * and destroy themselves on exit.
 */
#include "game/screens/market/csPickupgate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/market/csGachyaQuestionpopup.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/market/csMarketRows.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpeech.h"

namespace {

// Null means the tables are not loaded or hold no pickup row, so callers test it before reading.
// The pointer looks into csJsondatas itself and must not be kept beyond the life of those tables.
const jsPickupgateinfo* Pickupinfo() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Services || !data->m_Services->PICKUPGATEINFO) return nullptr;
    return &*data->m_Services->PICKUPGATEINFO;
}

// The skeleton sits on the holder's first child, not on the holder. An unset holder, a missing
// child or a child without the component all give null, and the caller then skips the art.
eng::SkeletonGraphic* Art(const eng::Ref<eng::GameObject>& holder) {
    eng::GameObject* h = holder.get();
    eng::GameObject* first = h != nullptr ? h->GetChild(0) : nullptr;
    return first != nullptr ? first->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

}  // namespace

// Runs on opening and again from FinishFx, so each step overwrites what an earlier run left.
// Balances and prices come first because they do not need the pickup row; without that row the
// method stops after them and sends no request.
void csPickupgate::InitPickupgate() {
    ShowBalances();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int64_t crystal = um != nullptr ? um->m_iCrystal : 0;
    for (const auto* ref : {&m_objPickup1btn, &m_objPickup10btn}) {
        eng::GameObject* button = ref->get();
        if (button == nullptr) continue;
        if (eng::GameObject* icon = button->FindChild("Icon")) icon->SetActive(true);
        // The loop holds addresses of the two members, so comparing the address tells the ten-pull
        // button from the single one. A missing price row counts as cost 0.
        const jsNeeditem* price = GachyaNeed(4, ref == &m_objPickup10btn, 0);
        const int64_t cost = price != nullptr ? price->COUNT : 0;
        eng::GameObject* text = button->FindChild("Text3");
        if (auto* t = text != nullptr ? text->GetComponent<eng::Text>() : nullptr) {
            t->SetText(eng::Format("{0:#,###}", cost));
            // Red marks a price the player cannot pay; a balance equal to the cost stays black.
            // With 2,000 crystals a price of 1,500 is black and one of 13,500 is red.
            t->SetColor(crystal < cost ? eng::Color{1.f, 0.f, 0.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
        }
    }
    const jsPickupgateinfo* info = Pickupinfo();
    if (info == nullptr) return;
    // The index is padded to three digits to match the asset names, so operator 7 loads
    // icon-item-char-007. The art paths below are built the same way.
    if (eng::GameObject* icon = m_objEquipicon2.get())
        csIcon::SetSprite(eng::Ref<eng::Image>(icon->GetComponent<eng::Image>()),
                          eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", info->OPERATORINDEX));
    csIcon::SetText(m_strTotalcount,
                    eng::Format(market::Popuptext("csPickupgate1-5"), std::to_string(info->SKYCOUNT)));
    if (eng::SkeletonGraphic* art = Art(m_objOperator)) {
        art->SetSkeletonDataPath(
            eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", info->OPERATORINDEX));
        // The skin name is set before Initialize so that the rebuild for the new skeleton path
        // starts from it.
        art->initialSkinName = "default";
        art->Initialize(true);
        art->MatchRectTransformWithBounds();
    }
    if (eng::SkeletonGraphic* art = Art(m_objSDOperator)) {
        art->SetSkeletonDataPath("Spine/Plane/" +
                                 eng::Format("Operator_SD_{0:D3}_SkeletonData", info->OPERATORINDEX));
        art->initialSkinName = "default";
        art->Initialize(true);
        art->Advance(0.f);
    }
    // The featured operator's balloon: one of its gate lines, or none.
    const std::vector<std::string>* lines = nullptr;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const int32_t op = info->OPERATORINDEX;
    // The speech table is indexed directly by operator number, so a negative or too large index
    // has to be turned away before the lookup. An operator without an entry simply gets no
    // balloon.
    if (data != nullptr && op >= 0 && op < static_cast<int32_t>(data->m_hashOperatorspeeches2.size())) {
        const auto& table = data->m_hashOperatorspeeches2[static_cast<size_t>(op)];
        if (table) {
            auto it = table->find(5);
            // Empty lists are refused here, which means the random pick below has at least one
            // line to choose from whenever lines is set.
            if (it != table->end() && !it->second.empty()) lines = &it->second;
        }
    }
    if (csSpeech* balloon = m_Balloon.get()) {
        // The balloon is switched on before InitSpeech runs on it, and switched off when there is
        // no line, which also hides one left from an earlier run.
        balloon->gameObject()->SetActive(lines != nullptr);
        if (lines != nullptr)
            balloon->InitSpeech(
                (*lines)[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(lines->size())))], false,
                0, false);
    }
    // A named local, because contents is a reference and needs an empty list that lives until the
    // labels are filled.
    const std::vector<std::string> none;
    const std::vector<std::string>& contents = info->OPERATORCONTENT ? *info->OPERATORCONTENT : none;
    // The order in OPERATORCONTENT is fixed: weapon, passive, active. A shorter list blanks the
    // remaining labels; with two entries the active label becomes empty.
    csIcon::SetText(m_textWeapon, contents.size() > 0 ? contents[0] : "");
    csIcon::SetText(m_textPassive, contents.size() > 1 ? contents[1] : "");
    csIcon::SetText(m_textActive, contents.size() > 2 ? contents[2] : "");
    csIcon::SetActive(m_Skillbox, true);
    // The comparison is strict, so the gate still counts as open on the day DATE names and the
    // notice appears from the next day on. Setup carries on below either way, so the sky count is
    // requested even for an ended pickup.
    if (market::TodayNumber() > info->DATE) {
        eng::Ref<csPickupgate> self(this);
        csMessagePopup::ShowPopup(
            market::Popuptext("csPickupgate1-4"),
            [self] {
                // The popup may be answered after the gate is gone, so the callback keeps a Ref
                // and checks it again instead of using a raw this.
                if (csPickupgate* g = self.get()) g->OnClickedExit();
            },
            false);
    }
    // Setup can run again while an earlier request is still waiting. Stopping that coroutine by
    // name first leaves one reply to write the labels.
    StopCoroutine("CoGetSkycount");
    StartCoroutine(CoGetSkycount(), "CoGetSkycount");
}

eng::Task csPickupgate::CoGetSkycount() {
    // Cleared before the request goes out, so a count from an earlier run does not stand while
    // waiting, and a failed call leaves the label empty.
    csIcon::SetText(m_strRemaintrycount, "");
    eng::TaskOf<csOutcome<ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetPickupgachyaSkycount(); }, {.overlayFrame = true});
    const csOutcome<ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U> outcome = co_await call;
    // On failure the disable marks keep the state they had, since ProcessSkycountReplies is what
    // sets them.
    if (outcome.ok()) ProcessSkycountReplies(outcome.value());
}

// Puts the server's count into the tries label and shows or hides the two disable marks together:
// the separate object and the first child of the equipment icon. Both are written on each reply,
// so a later reply that allows the try also takes them off.
void csPickupgate::ProcessSkycountReplies(const ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U& rec) {
    csIcon::SetText(m_strRemaintrycount,
                    eng::Format(market::Popuptext("csPickupgate1-6"), std::to_string(rec.m_iRemainskycount)));
    const bool disabled = rec.m_iCantry == 0;
    csIcon::SetActive(m_objDisabletry, disabled);
    if (eng::GameObject* icon = m_objEquipicon2.get())
        if (eng::GameObject* first = icon->GetChild(0)) first->SetActive(disabled);
}

// Both pull buttons come through here. A tap is dropped while a pull is running or its result is
// still on screen, so a second question cannot open over them.
void csPickupgate::Ask(bool is10gachya) {
    if (m_bProcessing || IsResultShown()) return;
    if (csGachyaQuestionpopup* question = m_Questionpopup.get()) question->InitQuestion(5, is10gachya);
}

void csPickupgate::ExcuteGachya(int32_t gachyaindex, bool is10gachya) {
    // Raised before the coroutine starts, so that Ask turns away taps from this moment on.
    m_bProcessing = true;
    StartCoroutine(CoGachya(gachyaindex, is10gachya, 0, {}), "CoGachya");
}

// Removes the pull effect and drops the reference to it, then redraws the gate. The redraw comes
// last because the pull may have changed the crystals, the price colours and the sky count.
void csPickupgate::FinishFx() {
    if (csGachyaFX* fx = m_GachyaFx.get()) eng::Destroy(fx->gameObject());
    m_GachyaFx = nullptr;
    InitPickupgate();
}

void csPickupgate::OnClickedPickupinfo() {
    if (eng::GameObject* obj = OpenOver(m_pfPickupinfoView, gameObject()))
        if (auto* view = obj->GetComponent<csPickupinfoView>()) view->InitPickupinfoView();
}

void csPickupgate::OnClickedPickuprate() {
    if (eng::GameObject* obj = OpenOver(m_pfPickuprateView, gameObject()))
        if (auto* view = obj->GetComponent<csPickuprateView>()) view->InitPickuprateView(5);
}

void csPickupgate::OnClickedGachyagate() {
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* gateobj = hub != nullptr ? hub->Gachyagate() : nullptr;
    auto* gate = gateobj != nullptr ? gateobj->GetComponent<csGachyagate>() : nullptr;
    // Without a normal gate kept by the home world the pickup gate stays.
    if (gate == nullptr) return;
    // This gate is hidden, not destroyed, and the other one is made active before InitGachyagate
    // runs on it.
    gameObject()->SetActive(false);
    gateobj->SetActive(true);
    gate->InitGachyagate();
}

void csPickupgate::OnClickedSelectOperator() { csIcon::SetActive(m_Skillbox, true); }
void csPickupgate::OnClickedSelectAccessary() { csIcon::SetActive(m_Skillbox, false); }

void csPickupgate::OnClickedExit() {
    // The base class does its own exit work while the object still exists; destroying it comes
    // after.
    csGachyasource::OnClickedExit();
    eng::Destroy(gameObject());
}

// ---- pickup info ----

void csPickupinfoView::InitPickupinfoView() {
    const jsPickupgateinfo* info = Pickupinfo();
    if (info == nullptr) return;
    // The player's copy of the featured operator, else grade C at level 1.
    m_lpOperator = ZGS_MYOPERATOR{};
    // These defaults are set first and replaced whole if the player owns the operator, so the
    // panel gets a usable record in both cases.
    m_lpOperator.m_iOperatorindex = info->OPERATORINDEX;
    m_lpOperator.m_strRank = std::u16string(1, u'C');
    m_lpOperator.m_iLevel = 1;
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        for (const auto& [uniq, op] : um->m_hashMyoperators) {
            if (op.m_iOperatorindex != info->OPERATORINDEX) continue;
            m_lpOperator = op;
            // The first match ends the search, so with several copies of the same operator the one
            // met first in the map's order is shown.
            break;
        }
    }
    // The info panel and the skill box belong to the operator screens.
    if (csFleetNavigator* nav = csFleetNavigator::CURRENT)
        nav->FillOperatorinfoPanel(m_Operatorinfo.get(), m_lpOperator, false, {}, nullptr);
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // Tiers 0 and 1 share grade C, and a tier outside 0 to 5 is treated as 0. Tier 3 gives B,
    // which picks both the rank picture and the row of the level table.
    static const char* const grades[6] = {"C", "C", "B", "A", "S", "SS"};
    const int32_t tier = info->TIERINFO >= 0 && info->TIERINFO <= 5 ? info->TIERINFO : 0;
    const std::string grade = grades[tier];
    if (data != nullptr) {
        auto equip = data->m_hashOperatorequips.find(info->EQUIPINDEX);
        if (equip != data->m_hashOperatorequips.end() && equip->second) {
            csIcon::SetSprite(m_objEquipicon2, eng::Format("Images/UI/Gameitem/{0}{1:D3}",
                                                           equip->second->ICON.value_or(""), info->TIERINFO));
            csIcon::SetText(m_strEquipname, equip->second->NAME.value_or(""));
            csIcon::SetSprite(m_imgRank, "Images/UI/Operator/text-" + grade);
            if (eng::Image* rank = m_imgRank.get()) {
                rank->SetNativeSize();
                rank->transform()->SetLocalScale({0.4f, 0.4f, 1.f});
            }
            csIcon::SetSprite(m_imgElemental,
                              eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", equip->second->ELEMENT));
            csIcon::SetText(m_strLevel, "1");
        }
        auto levels = data->m_hashOperatorequipNeedexp.find(grade);
        if (levels != data->m_hashOperatorequipNeedexp.end() && levels->second && levels->second->LEVELINFO) {
            for (const jsOperatorequipLevelinfo& row : *levels->second->LEVELINFO) {
                // Rows with negative EXP are passed over, and the break below ends the loop at the
                // first other row, so the labels describe that one level.
                if (row.EXP < 0) continue;
                // EXP 0 marks the top level, which has no next one. A row with LEVEL 1 and EXP 100
                // reads 1, 2 and "0 / 100"; a row with LEVEL 10 and EXP 0 reads 9, 10 and "0 / 0".
                const bool last = row.EXP == 0;
                csIcon::SetText(m_strCurlevel, std::to_string(last ? row.LEVEL - 1 : row.LEVEL));
                csIcon::SetText(m_strNextlevel, std::to_string(last ? row.LEVEL : row.LEVEL + 1));
                csIcon::SetText(m_strExp, "0 / " + std::to_string(row.EXP));
                if (eng::Slider* bar = m_sldExp.get()) bar->SetValue(0.f);
                csIcon::SetText(m_strStats[0],
                                row.ATTACK > 0.f ? "Attack +" + eng::Format("{0}", row.ATTACK) + "%" : "");
                csIcon::SetText(m_strStats[1], row.HP >= 1 ? "HP +" + std::to_string(row.HP) : "");
                csIcon::SetText(m_strStats[2],
                                row.ARMOR > 0.f ? "Armor +" + eng::Format("{0}", row.ARMOR) : "");
                break;
            }
        }
        auto skill = data->m_hashOperatorequipSkillinfo.find(info->SKILLINDEX);
        // A skill index missing from the table blanks both labels, so no template text is left
        // showing.
        const bool has = skill != data->m_hashOperatorequipSkillinfo.end() && skill->second;
        csIcon::SetText(m_strSkillboostname, has ? skill->second->SKILLNAME.value_or("") : "");
        csIcon::SetText(m_strSkillboostcontent, has ? skill->second->INFO.value_or("") : "");
    }
    OnClickedLeftMenu(0);
    // Opening tab 0 has just switched the operator on. It is hidden again until CoShowOperator has
    // waited a frame and can load the right art.
    csIcon::SetActive(m_objOperator, false);
    StartCoroutine(CoShowOperator(info->OPERATORINDEX, "idle"), "CoShowOperator");
}

eng::Task csPickupinfoView::CoShowOperator(int32_t operatorindex, std::string aniname) {
    co_await eng::NextFrame();
    csIcon::SetActive(m_objOperator, true);
    // The screen may have been closed or hidden during the waited frame; the art is then left
    // alone.
    if (!gameObject()->activeInHierarchy()) co_return;
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* first = holder != nullptr ? holder->GetChild(0) : nullptr;
    auto* art = first != nullptr ? first->GetComponent<eng::SkeletonGraphic>() : nullptr;
    if (art == nullptr) co_return;
    art->ClearTracks();
    art->SetSkeletonDataPath(eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", operatorindex));
    first->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = first->rectTransform()) rt->SetAnchoredPosition({-16.6f, 422.8f});
    art->SetAnimation(0, aniname, false);
    art->Initialize(true);
    art->MatchRectTransformWithBounds();
}

void csPickupinfoView::OnClickedLeftMenu(int32_t tab) {
    // Child 0 of a menu button is its selected look and child 1 the plain one, and exactly one of
    // them is on. This runs before the range check, so a tab outside 0 to 2 clears the highlight
    // but leaves the panels as they were.
    for (size_t i = 0; i < m_objLeftmenus.size(); ++i) {
        eng::GameObject* button = m_objLeftmenus[i].get();
        if (button == nullptr) continue;
        if (eng::GameObject* on = button->GetChild(0)) on->SetActive(static_cast<int32_t>(i) == tab);
        if (eng::GameObject* off = button->GetChild(1)) off->SetActive(static_cast<int32_t>(i) != tab);
    }
    if (tab < 0 || tab > 2) return;
    if (eng::Text* story = m_strStory.get()) story->gameObject()->SetActive(tab == 1);
    // The operator art belongs to tabs 0 and 1, the story text to tab 1, and the equipment panel
    // with its icon to tab 2.
    csIcon::SetActive(m_objOperator, tab != 2);
    csIcon::SetActive(m_Operatorinfo, tab == 0);
    csIcon::SetActive(m_Operatorequipinfo, tab == 2);
    if (eng::Image* icon = m_objEquipicon2.get()) icon->gameObject()->SetActive(tab == 2);
}

void csPickupinfoView::OnClickedExit() {
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
}

void csPickuprateView::InitPickuprateView(int32_t type) {
    const jsPickupgateinfo* info = Pickupinfo();
    eng::Text* label = m_strContent.get();
    if (label == nullptr) return;
    const jsPickuprateinfo* rates = info != nullptr && info->RATEINFO ? &*info->RATEINFO : nullptr;
    if (rates != nullptr) {
        const jsText* text = type == 2   ? &rates->ITEMINFOSSPECIAL_ENG
                             : type == 3 ? &rates->ITEMINFOSTARGET_ENG
                             : type == 4 ? &rates->ITEMINFOSTRIKER_ENG
                             : type == 5 ? &rates->ITEMINFOSPICKUP_ENG
                             : type == 6 ? &rates->ITEMINFOSPARTS_ENG
                                         : nullptr;
        // A type without a text here, such as 1, keeps what the label already holds.
        if (text != nullptr) label->SetText(text->value_or(""));
    }
    // Appends to whatever the label holds now, so for type 5 the result is the pickup text, two
    // breaks and the ALIM text. For a type without its own text, a second call on the same view
    // would append once more.
    label->SetText(label->text() + "<BR><BR>" +
                   (rates != nullptr ? rates->ALIM.value_or("") : std::string()));
}

void csPickuprateView::OnClickedExit() {
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
}
