#pragma once
// Test-only: an engine with a small data-table store, a user state and the
// icon templates, shared by the icon, grid and team panel tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIconTemplates.h"
#include "testkit/EngineTest.h"

// Records the by-name messages a parent object receives.
class csMessageSink : public eng::Component {
    ENG_MESSAGES(csMessageSink, ENG_MSG(OnClickedIcon), ENG_MSG(OnClickedBlankicon),
                 ENG_MSG(OnClickedTeamicon), ENG_MSG(OnClickedTeamselectStart),
                 ENG_MSG(OnClickedTeamselectEnd), ENG_MSG(OnClickedStrikertype))

public:
    std::vector<std::string> log;
    eng::Object* lastObject = nullptr;
    void OnClickedIcon(eng::GameObject* o) { log.push_back("OnClickedIcon"), lastObject = o; }
    void OnClickedBlankicon(eng::Object* o) { log.push_back("OnClickedBlankicon"), lastObject = o; }
    void OnClickedTeamicon(eng::GameObject* o) { log.push_back("OnClickedTeamicon"), lastObject = o; }
    void OnClickedTeamselectStart(int t) { log.push_back("Start " + std::to_string(t)); }
    void OnClickedTeamselectEnd(int t) { log.push_back("End " + std::to_string(t)); }
    void OnClickedStrikertype(int t) { log.push_back("Type " + std::to_string(t)); }
};

class IconTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        db = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        user = eng::GameObject::Create("Usermanager")->AddComponent<csUserManager>();
        auto services = std::make_shared<jsServiceArray>();
        services->MAXFATIGUE = 100;
        services->HEALING.emplace();
        services->HEALING->HEALTIME = 60;
        services->HEALING->MENTALCOLOR = std::vector<jsMentalcolor>{{"#FF0000", 0, 0}, {"#00FF00", 50, 0}};
        db->m_Services = services;
        RegisterIconTemplates();
        parent = eng::GameObject::Create("Parent");
        sink = parent->AddComponent<csMessageSink>();
    }

    // Sprites exist only where registered; a missing one leaves an image empty.
    static eng::Sprite* AddSprite(const std::string& path, eng::Vector2 size = {40.f, 40.f}) {
        auto s = std::make_shared<eng::Sprite>(path, size);
        eng::Resources::Register(path, s);
        return s.get();
    }
    static std::string SpriteName(const eng::Ref<eng::Image>& img) {
        return img && img->sprite() ? img->sprite()->name : std::string();
    }
    template <class T>
    T* Make(const char* path) {
        eng::GameObject* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), nullptr);
        return obj == nullptr ? nullptr : obj->GetComponent<T>();
    }
    void Own(int32_t item, int32_t count) { user->m_hashMyitems[item] = ZGS_MYITEM{item, count}; }

    csJsondatas* db = nullptr;
    csUserManager* user = nullptr;
    eng::GameObject* parent = nullptr;
    csMessageSink* sink = nullptr;
};

// Rank texts are set through here: assigning a literal straight into the
// record's text trips a false -Wrestrict in GCC 12.
inline void SetRank(std::u16string& out, std::u16string_view rank) {
    out.clear();
    for (char16_t c : rank) out.push_back(c);
}
