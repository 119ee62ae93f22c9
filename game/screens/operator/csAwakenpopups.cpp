/*
 * Fills the awakening screen's popups from table data and passes their buttons on to the screen,
 * the chosen row or the navigator. The question popup keeps its own copy of the step it is opened
 * with, and OK hands that copy to ExcuteAwake. The result popup draws its bonus, skill and skin
 * through the csAwakenView lookups, then says a random line picked by ChooseSpeech. Popups close
 * by deactivating their object rather than destroying it, so the next Init call has to overwrite
 * what an earlier one left behind.
 */
#include "game/screens/operator/csAwakenpopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csJsondatas.h"
#include "game/screens/operator/csAwakenView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csUIView.h"

namespace {

using Speechtable = std::optional<csIntTable<std::vector<std::string>>>;

// The table of an operator kind, or none for a kind outside the array.
template <size_t N>
const Speechtable* TableOf(const std::array<Speechtable, N>& tables, int32_t operatorindex) {
    // The kind is used directly as the array index, so both ends are checked: with N = 40, kinds 0
    // to 39 give a slot, while -1 and 40 give null. A slot can still hold an empty optional, which
    // the caller has to test.
    if (operatorindex < 0 || static_cast<size_t>(operatorindex) >= N) return nullptr;
    return &tables[static_cast<size_t>(operatorindex)];
}

const std::vector<std::string>* LinesOf(const Speechtable* table, int32_t situation) {
    // A missing table, a missing situation and an empty list all come back as null. A non-null
    // result therefore has at least one line, and ChooseSpeech relies on that when it draws an
    // index. The pointer refers into the table and is not a copy.
    if (table == nullptr || !table->has_value()) return nullptr;
    const auto it = (*table)->find(situation);
    return it != (*table)->end() && !it->second.empty() ? &it->second : nullptr;
}

}  // namespace

// ---- question ----

std::string csAwakenquestionpopup::SkillTypeIcon(const std::string& type) {
    // The match is exact and case-sensitive: "WEAPON" finds its icon, "weapon" falls through to
    // the empty string.
    if (type == "WEAPON") return "Images/UI/Mission/icon-skill-weapon";
    if (type == "PASSIVE") return "Images/UI/Mission/icon-skill-passive";
    if (type == "ACTIVE") return "Images/UI/Mission/icon-skill-active";
    return std::string();
}

void csAwakenquestionpopup::InitAwakequestionpopup(const ZGS_MYOPERATOR& record,
                                                   const jsOperatorawaken& step) {
    const int32_t kind = record.m_iOperatorindex;
    csIcon::SetText(m_strAttack, csAwakenView::AttackText(step, kind));
    // OnClickedOK takes no arguments, so the step shown has to be remembered here; OK then acts on
    // the same step the texts describe.
    m_Operatorawaken = step;

    const jsOperatorskill* skill = csAwakenView::SkillOf(step, kind);
    if (skill != nullptr) {
        // A skill without a type is read as "", for which SkillTypeIcon returns an empty path.
        const std::string type = skill->SKILLTYPE.value_or("");
        csIcon::SetSprite(m_imgLeftSkillicon_common, SkillTypeIcon(type));
        csIcon::SetSprite(m_imgLeftSkillicon,
                          csAwakenView::SkillIcon(kind, csAwakenView::SkillTypeNumber(type)));
    }
    // The icons are set only when the step has a skill. Hiding the block otherwise keeps the icons
    // of an earlier step out of sight.
    csIcon::SetActive(m_Skillback, skill != nullptr);

    const int64_t owned = csIcon::Owned(csAwakenView::OwnEssenceItem(kind));
    // The field refers to the cell object, so the image is looked up on it. D3 pads the kind to
    // three digits: kind 4 loads icon-item-ess-004.
    if (eng::GameObject* cell = m_objEssenceicon.get())
        if (auto* img = cell->GetComponent<eng::Image>())
            img->SetSprite(csIcon::LoadSprite(eng::Format("Images/UI/GameItem/icon-item-ess-{0:D3}", kind)));
    csIcon::SetText(m_strMycount, std::to_string(owned));
    csIcon::SetText(m_strNeedcount, "x" + std::to_string(step.NEEDPIECES));
    // Owning 4 of 5 needed pieces turns the count red, owning exactly 5 leaves it white. White is
    // set explicitly because the popup may still be red from an earlier step. The colour only
    // informs: OnClickedOK does not test the count.
    if (eng::Text* need = m_strNeedcount.get())
        need->SetColor(owned < step.NEEDPIECES ? eng::Color{1.f, 0.f, 0.f, 1.f}
                                               : eng::Color{1.f, 1.f, 1.f, 1.f});
}

void csAwakenquestionpopup::OnClickedOK() {
    // The local copy stays the same even if the call leads to this popup being filled again with
    // another step.
    const jsOperatorawaken step = m_Operatorawaken;
    if (csAwakenView* screen = m_lpParent.get()) screen->ExcuteAwake(step);
    gameObject()->SetActive(false);
}

void csAwakenquestionpopup::OnClickedCancel() { gameObject()->SetActive(false); }

// ---- result ----

std::optional<csAwakenResult::Line> csAwakenResult::ChooseSpeech(const csJsondatas& data,
                                                                 const csUserCollection& user,
                                                                 int32_t operatorindex,
                                                                 eng::RandomSource* random) {
    // Only the first skin whose item has DATA2 10 decides. If the first such skin is not owned,
    // the loop still stops, and owning a second one does not bring the skin lines. Skins without
    // item data are passed over.
    bool skinlines = false;
    const auto skins = data.m_hashOperatorSkindatas.find(operatorindex);
    if (skins != data.m_hashOperatorSkindatas.end() && skins->second) {
        for (const jsSkinResources& skin : *skins->second) {
            const auto info = data.m_hashIteminfo.find(skin.SKININDEX);
            if (info == data.m_hashIteminfo.end() || !info->second || info->second->DATA2 != 10) continue;
            // The presence of the item number as a key is what counts as owned; the stored entry
            // itself is not read.
            skinlines = user.m_hashMyitems.count(info->second->INDEX) > 0;
            break;
        }
    }
    const std::vector<std::string>* lines = nullptr;
    int32_t voice = 0;
    const Speechtable* skintable =
        skinlines ? TableOf(data.m_hashOperatorspeecheskin, operatorindex) : nullptr;
    // An owned skin whose kind has no skin table falls back to the normal lines, and voice then
    // stays 0.
    if (skintable != nullptr && skintable->has_value()) {
        // An owned skin with a table of its own: no line when it lacks the situation.
        lines = LinesOf(skintable, kSpeechSituation);
        voice = operatorindex;
    } else {
        lines = LinesOf(TableOf(data.m_hashOperatorspeeches2, operatorindex), kSpeechSituation);
    }
    if (lines == nullptr) return std::nullopt;
    const int count = static_cast<int>(lines->size());
    // The pick is used as an index, so count is an exclusive bound: three lines give 0, 1 or 2. A
    // caller that passes its own random source controls the draw; null uses the shared one.
    const int pick = random != nullptr ? random->Range(0, count) : eng::Random::Range(0, count);
    return Line{(*lines)[static_cast<size_t>(pick)], voice};
}

void csAwakenResult::InitAwakenResult(const ZGS_MYOPERATOR& record, const jsOperatorawaken& step) {
    const int32_t kind = record.m_iOperatorindex;
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* first = holder != nullptr ? holder->GetChild(0) : nullptr;
    if (auto* art = first != nullptr ? first->GetComponent<eng::SkeletonGraphic>() : nullptr) {
        // The order matters. The old skeleton is dropped before the new path is set, and
        // Initialize rebuilds from that path before an animation can be put on track 0. Advancing
        // by zero applies the idle pose without moving time, so the bounds are matched to that
        // pose.
        art->SetSkeletonData(nullptr);
        art->SetSkeletonDataPath(eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", kind));
        art->Initialize(true);
        art->ClearTracks();
        art->SetAnimation(0, "idle", true);
        art->Advance(0.f);
        art->MatchRectTransformWithBounds();
    }

    csIcon::SetSprite(m_imgAwakenicon, "Images/UI/" + step.BIGICON.value_or(""));
    csIcon::SetText(m_strAttack, csAwakenView::AttackText(step, kind));
    const jsOperatorskill* skill = csAwakenView::SkillOf(step, kind);
    if (skill != nullptr)
        csIcon::SetSprite(
            m_imgSkillicon,
            csAwakenView::SkillIcon(kind, csAwakenView::SkillTypeNumber(skill->SKILLTYPE.value_or(""))));
    csIcon::SetActive(m_Skillback, skill != nullptr);
    const jsAwakenSkin* skin = csAwakenView::SkinOf(step, kind);
    if (skin != nullptr) csIcon::SetSprite(m_imgSkinicon, "Images/UI/" + skin->TAGICON.value_or(""));
    csIcon::SetActive(m_Skinback, skin != nullptr);

    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The popup is already filled at this point; without tables or user data only the spoken line
    // is left out.
    if (db == nullptr || user == nullptr) return;
    const std::optional<Line> line = ChooseSpeech(*db, *user, kind);
    csSpeech* balloon = m_Balloon.get();
    if (!line || balloon == nullptr) return;
    balloon->gameObject()->SetActive(true);
    // The view refers to text owned by the local line, which lives until this function returns.
    balloon->InitSpeech(std::string_view(line->text), true, line->voice, false);
}

void csAwakenResult::OnClickedExit() { gameObject()->SetActive(false); }

void csAwakenResult::FixedUpdate() {
    // This class derives from eng::Component, not csUIView, so it polls the back key itself and
    // treats it as the exit button.
    if (csUIView::TakeBackKey()) OnClickedExit();
}

// ---- no essence ----

void csNoessencepopup::OnClickedExchangeessence() {
    gameObject()->SetActive(false);
    // The row does the exchange itself; if it no longer exists, the button just closes the popup.
    if (csAwakentable* row = m_Awakentable.get()) row->OnClickedPlusessence();
}

void csNoessencepopup::OnClickedMission() {
    gameObject()->SetActive(false);
    // The lobby's open screens close first, so the map is not left under them.
    if (csNavigator* nav = csNavigator::CURRENT) nav->GotoMissionmap2(true);
}

void csNoessencepopup::OnClickedCancel() { gameObject()->SetActive(false); }
