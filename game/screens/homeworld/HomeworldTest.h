#pragma once
// The home-world screens' shared test world: the screen test with the home-world templates, a
// frozen UTC clock, and a user manager whose rewarded advert the test scripts.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsContentrecords.h"
#include "game/screens/homeworld/csHomeworldTemplates.h"
#include "game/ui/csUIView.h"
#include "testkit/ScreenTest.h"

namespace homeworldtest {

// A user manager with a scripted advert: loaded or not, and the screens that asked for one.
class AdvertUser : public csUserManager {
public:
    bool loaded = false;
    int shows = 0;
    bool ISREWARDAD() const override { return loaded; }
    void ShowAdmob(eng::GameObject* /*requester*/) override { ++shows; }
};

class HomeworldTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterHomeworldTemplates();
        eng::GameObject::Create("Bundles")->AddComponent<csBundleManager>();
        eng::Clock::SetForTests(*eng::DateTime::FromDigits(20260310120000));
    }
    void TearDown() override {
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    // Replaces the user manager by one whose advert the test scripts.
    AdvertUser* UseAdvertUser() {
        if (net) net->Abort();
        eng::DestroyImmediate(um->gameObject());
        auto* user = eng::GameObject::Create("usermanager")->AddComponent<AdvertUser>();
        user->m_iUserindex = 4321;
        um = user;
        net = um->m_NetworkManager.get();
        return user;
    }
    // A screen from its template on the scene canvas, shown.
    template <class T>
    T* OpenScreen(const char* path) {
        eng::GameObject* obj = csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(path));
        obj->SetActive(true);
        return obj->GetComponent<T>();
    }
    void Item(int32_t index, std::string icon, std::string name = {}, std::string data21 = {}) {
        auto row = std::make_shared<jsIteminfo>();
        row->ICON = std::move(icon);
        if (!name.empty()) row->NAME = std::move(name);
        if (!data21.empty()) row->DATA21 = std::move(data21);
        Store().m_hashIteminfo[index] = row;
    }
    // Sprites exist only where registered; a missing one leaves an image as it was.
    static eng::Sprite* AddSprite(const std::string& path) {
        auto s = std::make_shared<eng::Sprite>(path, eng::Vector2{40.f, 40.f});
        eng::Resources::Register(path, s);
        return s.get();
    }
    static std::string SpriteName(const eng::Image* img) {
        return img && img->sprite() ? img->sprite()->name : std::string();
    }
    static bool Shown(const eng::GameObject* root, std::string_view path) {
        const eng::GameObject* obj = path.empty() ? root : root->FindChild(path);
        return obj != nullptr && obj->activeSelf();
    }
};

}  // namespace homeworldtest
