// The tutorial step overlay.
#include "game/battle/csTutorial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csTutorialTemplates.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSpeech.h"

namespace {

// A null row and a missing column both read as empty text, so callers need no checks of their own.
std::string Cell(const csTablerow* row, const char* column) {
    if (!row) return {};
    const auto it = row->find(column);
    return it == row->end() ? std::string() : it->second;
}

// Makes the object without a parent, or returns null when the template cannot be loaded. Callers
// must allow for null.
eng::GameObject* Make(std::string_view path) {
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(path));
    return tmpl ? eng::Instantiate(tmpl, nullptr) : nullptr;
}

// A warp zone with its label.
eng::GameObject* Warpzone(const char* label) {
    // The label sits two levels below the icon, at the first child of its first child. If a level
    // is missing, the zone is still returned, just without its label.
    eng::GameObject* zone = Make(kTutorialWarpzoneTemplate);
    eng::GameObject* icon = zone ? zone->FindChild("icon-warpzone2") : nullptr;
    if (icon && icon->childCount() > 0)
        if (eng::GameObject* inner = icon->GetChild(0); inner->childCount() > 0)
            if (auto* text = inner->GetChild(0)->GetComponent<eng::Text>()) text->SetText(label);
    return zone;
}

// A null hero means resize only: the mask stays where an earlier step put it.
void Redmask(csGameManager& gm, float scale, const csHero* hero) {
    eng::GameObject* mask = gm.m_objRedmask.get();
    if (!mask) return;
    mask->transform()->SetLocalScale({scale, scale, 1.f});
    if (hero) {
        const eng::Vector3 at = hero->transform()->position();
        // Only x and y follow the hero; the mask keeps its own depth.
        mask->transform()->SetPosition({at.x, at.y, mask->transform()->position().z});
    }
}

}  // namespace

// The index is stored first because PlaceStepPieces chooses by it. The pieces are placed even when
// no balloon could be made, so a null result does not mean that the step did nothing.
eng::GameObject* csTutorial::InitTutorial(int32_t tutorialindex, const csTablerow* row) {
    m_iTutorialindex = tutorialindex;
    eng::GameObject* balloon = MakeBalloon(row);
    PlaceStepPieces();
    if (!balloon) return nullptr;
    // "<BR>" in the table stands for a line break.
    const std::string source = Cell(row, "ENG");
    std::string text;
    // The text can only get shorter, four characters becoming one, so this one allocation is
    // enough.
    text.reserve(source.size());
    for (size_t at = 0; at < source.size();) {
        // Near the end compare sees only what is left, so a cut-off "<BR" is copied as it stands.
        // "A<BR>B" becomes A, a line break, B.
        if (source.compare(at, 4, "<BR>") == 0) {
            text.push_back('\n');
            at += 4;
        } else {
            text.push_back(source[at++]);
        }
    }
    if (eng::GameObject* body = balloon->GetChild(1))
        if (auto* speech = body->GetComponent<csSpeech>()) speech->m_textSpeech = text;
    return balloon;
}

eng::GameObject* csTutorial::MakeBalloon(const csTablerow* row) {
    eng::GameObject* root = csNavigator::CURRENT ? csNavigator::CURRENT->IngameRoot() : nullptr;
    eng::GameObject* canvas = root ? root->FindChild("Canvas") : nullptr;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kTutorialBalloonTemplate));
    eng::GameObject* balloon = tmpl && canvas ? eng::Instantiate(tmpl, canvas) : nullptr;
    if (!balloon) return nullptr;
    m_objTutorialBalloon = balloon;
    // Scale and position are reset before the mirroring below, which then starts from a known
    // state.
    balloon->transform()->SetLocalScale({1.f, 1.f, 1.f});
    balloon->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (eng::RectTransform* rt = balloon->rectTransform()) {
        if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
        rt->SetAnchoredPosition({0.f, 0.f});
    }
    // Compared as text: only the exact "-200" keeps the balloon as it is, so a row without this
    // column gets the mirrored one.
    if (Cell(row, "POSITION1") != "-200") {
        // Mirrored to the other side; the text holder mirrored back so it reads normally.
        balloon->transform()->SetLocalScale({-1.f, 1.f, 1.f});
        if (eng::GameObject* body = balloon->GetChild(1))
            if (eng::GameObject* holder = body->GetChild(0))
                holder->transform()->SetLocalScale({-1.f, 1.f, 1.f});
    }
    // Left inactive so that the caller can decide when it appears, after the speech text has been
    // set.
    balloon->SetActive(false);
    balloon->SetAsFirstSibling();
    return balloon;
}

void csTutorial::PlaceStepPieces() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return;
    csHero* hero = gm->HERO();
    // Without a hero the warp zones below are placed relative to the origin.
    const eng::Vector3 at = hero ? hero->transform()->position() : eng::Vector3{};
    switch (m_iTutorialindex) {
        case 10001:
            // A fixed place on the map, unlike the warp zones, which are set relative to the hero.
            gm->SetTutorialCheckPoint(Make(kTutorialCheckzoneTemplate), 7.f, 17.f);
            gm->OnEndBattleAni(false, false);
            // The touch hint that has just been switched on is the arrow's parent; if null comes
            // back, no arrow is placed.
            PlaceArrow(gm->ShowTouchAlim(true), {0.5f, 1.f, 1.f});
            break;
        case 10002:
            PlaceArrow(gm->m_btnDash.get(), {1.f, 1.f, 1.f});
            gm->ShowTouchAlim(false);
            if (eng::GameObject* dash = gm->m_btnDash.get()) dash->SetActive(true);
            break;
        case 10003:
            DestroyArrow();
            gm->SetTutorialCheckPoint(Warpzone("TUTORIAL"), at.x + 12.f, at.y);
            break;
        case 10004:
            Redmask(*gm, 10.f, hero);
            // The hold lasts through the next step and is released by 10006.
            if (hero) hero->m_bHold = true;
            break;
        case 10005:
            // The mask grows from 10 to 14 around the centre it already has, since no hero is
            // passed.
            Redmask(*gm, 14.f, nullptr);
            // No enemy is out yet: the ship fires without a target.
            if (hero) static_cast<csUserAI3*>(hero)->StartMissile(true);
            break;
        case 10006:
            if (hero) hero->m_bHold = false;
            break;
        case 70007:
            gm->SetTutorialCheckPoint(Warpzone("WAVE 1"), at.x - 10.f, at.y + 5.f);
            break;
        // Other steps have no pieces of their own, only the balloon.
        default:
            break;
    }
}

void csTutorial::PlaceArrow(eng::GameObject* parent, eng::Vector3 scale) {
    const eng::ObjectTemplate* tmpl = m_pfTutorialArrow.get();
    // Checked before the old arrow goes: if the template or the parent is missing, the earlier
    // arrow stays.
    if (!tmpl || !parent) return;
    DestroyArrow();
    eng::GameObject* arrow = eng::Instantiate(tmpl, parent);
    if (!arrow) return;
    arrow->transform()->SetLocalScale(scale);
    if (eng::RectTransform* rt = arrow->rectTransform()) rt->SetAnchoredPosition({0.f, 300.f});
    arrow->SetActive(true);
    m_objTutorialArrow = arrow;
}

void csTutorial::DestroyArrow() {
    if (eng::GameObject* arrow = m_objTutorialArrow.get()) eng::Destroy(arrow);
    // Cleared at once, so that nothing goes on using an arrow that is about to be destroyed.
    m_objTutorialArrow = nullptr;
}

// Removes the arrow and the balloon but keeps the index, so TUTORIALINDEX and DashComplete still
// answer for the finished step.
void csTutorial::FinishTutorial() {
    DestroyArrow();
    if (eng::GameObject* balloon = m_objTutorialBalloon.get()) eng::Destroy(balloon);
    m_objTutorialBalloon = nullptr;
}
