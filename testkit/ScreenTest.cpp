#include "testkit/ScreenTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/Quiet.h"

namespace testkit {

namespace {

eng::GameObject* At(const eng::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    return path.empty() ? const_cast<eng::GameObject*>(root) : root->FindChild(path);
}

const eng::GameObject* ObjectOf(const eng::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

void ScreenTest::SetUp() {
    UiTest::SetUp();
    csRequestClientBase::SessionValue = 0;
    um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    um->m_iUserindex = 4321;
    net = um->m_NetworkManager.get();
    csNetworkManager::m_strGamehost = server.Host();
    csNetworkManager::m_iGameport = server.Port();
    loading = eng::GameObject::Create("Loading")->AddComponent<csLoadingManager>();
}

void ScreenTest::TearDown() {
    if (net) net->Abort();  // no reply thread outlives the test
    UiTest::TearDown();
}

void ScreenTest::Script(ZGSProtocol request, std::vector<PacketEntry> replies) {
    server.Script(proto::Op(request), std::move(replies));
}

std::vector<FakeServer::Request> ScreenTest::Sent(ZGSProtocol request) const {
    return server.RequestsOf(proto::Op(request));
}

bool ScreenTest::Press(const eng::GameObject* root, std::string_view path) {
    eng::GameObject* obj = At(root, path);
    eng::Button* button = obj ? obj->GetComponent<eng::Button>() : nullptr;
    return button && button->Click();
}

bool ScreenTest::Press(const eng::Component* root, std::string_view path) {
    return Press(ObjectOf(root), path);
}

std::string ScreenTest::Label(const eng::GameObject* root, std::string_view path) {
    eng::GameObject* obj = At(root, path);
    const eng::Text* text = obj ? obj->GetComponent<eng::Text>() : nullptr;
    return text ? text->text() : std::string();
}

std::string ScreenTest::Label(const eng::Component* root, std::string_view path) {
    return Label(ObjectOf(root), path);
}

bool ScreenTest::Type(const eng::Component* root, std::string_view path, std::string_view text) {
    eng::GameObject* obj = At(ObjectOf(root), path);
    eng::InputField* field = obj ? obj->GetComponent<eng::InputField>() : nullptr;
    if (!field) return false;
    field->SetText(text);
    return true;
}

std::vector<std::string> ScreenTest::Popups() const {
    std::vector<std::string> out;
    for (int i = 0; i < canvas->childCount(); ++i) {
        const auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>();
        if (p && p->m_strMessage) out.push_back(p->m_strMessage->text());
    }
    return out;
}

bool ScreenTest::Answer(bool yes) {
    for (int i = canvas->childCount() - 1; i >= 0; --i) {
        const auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>();
        const eng::Button* b = p ? (yes ? p->m_btnOK : p->m_btnCancel).get() : nullptr;
        if (b && b->gameObject()->activeSelf()) return Press(p, yes ? "Popup/OK" : "Popup/Cancel");
    }
    return false;
}

void ScreenTest::ClearPopups() {
    for (int i = canvas->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = canvas->GetChild(i);
        if (child->GetComponent<csMessagePopup>()) eng::DestroyImmediate(child);
    }
}

int ScreenTest::Busy() const { return loading ? loading->showCount() : 0; }

bool ScreenTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int frame = 0;; ++frame) {
        if (!Quiet::Wait()) return false;
        if (pred()) return true;
        if (frame == maxFrames) return false;
        stepper.Step();
    }
}

bool ScreenTest::Settle(ZGSProtocol request, size_t count) {
    return StepUntil([&] { return Sent(request).size() >= count && Busy() == 0; });
}

}  // namespace testkit
