// The tutorial step overlay.
#include "game/battle/csTutorial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSpeech.h"

namespace {
constexpr const char* kBalloonTemplate = "Prefabs/UI/Ingame/TutorialNew2";

std::string Cell(const csTablerow* row, const char* column) {
    if (!row) return {};
    const auto it = row->find(column);
    return it == row->end() ? std::string() : it->second;
}
}  // namespace

eng::GameObject* csTutorial::InitTutorial(int32_t tutorialindex, const csTablerow* row) {
    m_iTutorialindex = tutorialindex;
    eng::GameObject* root = csNavigator::CURRENT ? csNavigator::CURRENT->IngameRoot() : nullptr;
    eng::GameObject* canvas = root ? root->FindChild("Canvas") : nullptr;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kBalloonTemplate);
    eng::GameObject* balloon = tmpl && canvas ? eng::Instantiate(tmpl, canvas) : nullptr;
    if (!balloon) return nullptr;
    m_objTutorialBalloon = balloon;
    balloon->transform()->SetLocalScale({1.f, 1.f, 1.f});
    balloon->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (eng::RectTransform* rt = balloon->rectTransform()) {
        if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
        rt->SetAnchoredPosition({0.f, 0.f});
    }
    if (Cell(row, "POSITION1") != "-200") {
        // Mirrored to the other side; the text holder mirrored back so it reads normally.
        balloon->transform()->SetLocalScale({-1.f, 1.f, 1.f});
        if (eng::GameObject* body = balloon->GetChild(1))
            if (eng::GameObject* holder = body->GetChild(0))
                holder->transform()->SetLocalScale({-1.f, 1.f, 1.f});
    }
    balloon->SetActive(false);
    balloon->SetAsFirstSibling();
    // "<BR>" in the table stands for a line break.
    const std::string source = Cell(row, "ENG");
    std::string text;
    text.reserve(source.size());
    for (size_t at = 0; at < source.size();) {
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

void csTutorial::FinishTutorial() {
    if (eng::GameObject* arrow = m_objTutorialArrow.get()) eng::Destroy(arrow);
    if (eng::GameObject* balloon = m_objTutorialBalloon.get()) eng::Destroy(balloon);
    m_objTutorialArrow = nullptr;
    m_objTutorialBalloon = nullptr;
}
