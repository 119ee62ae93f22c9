/*
 * Drives screens in tests as a player would, against a fake server. SetUp points the network
 * settings at that server and creates the user manager and loading overlay; the helpers then find
 * controls by path, tap them and read what is shown. Whatever has to wait goes through StepUntil,
 * which lets the network fall quiet before it looks and steps a frame only when the condition does
 * not hold yet.
 */
#include "testkit/ScreenTest.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLoadingView.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/Quiet.h"

namespace testkit {

namespace {

// An empty path means the root itself, so callers can name a control directly; a null root gives
// null rather than a crash.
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
    // Borrowed from the user manager, which is why TearDown uses it before the base class cleans
    // up.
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
    // No press for what a player cannot press either: missing, hidden or not interactable.
    if (!button || !obj->activeInHierarchy() || !button->IsInteractable()) return false;
    // As a finger: where it is drawn, and only when nothing covers it.
    std::string why;
    // A control that is there but cannot be tapped fails the test with the reason, whereas a
    // missing, hidden or disabled one only returns false, so a test can assert that.
    if (!eng::TapControl(*obj, why)) {
        ADD_FAILURE() << "Press(\"" << path << "\"): " << why;
        return false;
    }
    return true;
}

bool ScreenTest::Press(const eng::Component* root, std::string_view path) {
    return Press(ObjectOf(root), path);
}

std::string ScreenTest::Unreachable(const eng::GameObject* root, std::string_view path) {
    eng::GameObject* obj = At(root, path);
    if (!obj) return "no control at '" + std::string(path) + "'";
    std::string why;
    // Empty means a tap would reach the control; nothing is pressed here.
    return eng::ReachedByTap(*obj, why) ? std::string() : why;
}

std::string ScreenTest::Unreachable(const eng::Component* root, std::string_view path) {
    return Unreachable(ObjectOf(root), path);
}

std::string ScreenTest::Label(const eng::GameObject* root, std::string_view path) {
    eng::GameObject* obj = At(root, path);
    const eng::Text* text = obj ? obj->GetComponent<eng::Text>() : nullptr;
    // A missing object, an object without text and an empty text all read as an empty string.
    return text ? text->text() : std::string();
}

std::string ScreenTest::Label(const eng::Component* root, std::string_view path) {
    return Label(ObjectOf(root), path);
}

bool ScreenTest::Type(const eng::Component* root, std::string_view path, std::string_view text) {
    eng::GameObject* obj = At(ObjectOf(root), path);
    eng::InputField* field = obj ? obj->GetComponent<eng::InputField>() : nullptr;
    if (!field) return false;
    // The text is set directly, with no tap to focus the field and no check that it is visible.
    field->SetText(text);
    return true;
}

// Lists messages in canvas order, including those of popups that are inactive; NewestPopup and
// Answer skip these.
std::vector<std::string> ScreenTest::Popups() const {
    std::vector<std::string> out;
    for (int i = 0; i < canvas->childCount(); ++i) {
        const auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>();
        if (p && p->m_strMessage) out.push_back(p->m_strMessage->text());
    }
    return out;
}

eng::GameObject* ScreenTest::NewestPopup() const {
    for (int i = canvas->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = canvas->GetChild(i);
        if (child->GetComponent<csMessagePopup>() && child->activeSelf()) return child;
    }
    return nullptr;
}

bool ScreenTest::Answer(bool yes) {
    // Goes from the last child down, so the newest popup is met first. If it has no button to
    // press, it is touched away and the search moves on: with such a popup at index 3 over one
    // with buttons at 2, the touch removes the first and the press lands on the second.
    for (int i = canvas->childCount() - 1; i >= 0; --i) {
        auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>();
        if (!p || !p->gameObject()->activeSelf()) continue;
        const eng::Button* b = (yes ? p->m_btnOK : p->m_btnCancel).get();
        if (b && b->gameObject()->activeSelf()) return Press(p, yes ? "Popup/OK" : "Popup/Cancel");
        // A popup without buttons over it goes at a touch anywhere, as a player's finger sends it.
        if (!DismissByTouch(p->gameObject())) return false;
    }
    return false;
}

bool ScreenTest::DismissByTouch(eng::GameObject* popup) {
    if (!popup) return false;
    // The popup may be destroyed while frames run, so it is held by a reference that is tested
    // before each use.
    eng::Ref<eng::GameObject> held(popup);
    eng::Input::BeginTouch(0, {640.f, 360.f});
    const bool gone = StepUntil([&] { return !held || !held->activeInHierarchy(); }, 240);
    // The finger is lifted whether or not the popup went, so the next touch starts clean. The step
    // in between gives the screens a frame in which the touch has ended before it is removed.
    eng::Input::EndTouch(0);
    stepper.Step();
    eng::Input::RemoveEndedTouches();
    return gone;
}

bool ScreenTest::CloseItemrecv() {
    // Taken before the press, so the wait below follows this popup and not whatever INSTANCE names
    // later.
    eng::Ref<eng::GameObject> popup(csItemrecvPopup::INSTANCE.get());
    if (!popup || !Press(popup.get(), "Exit")) return false;
    return StepUntil([&] { return !popup; });
}

void ScreenTest::ClearPopups() {
    // Going down keeps the indexes still to visit valid when a child is destroyed at once.
    for (int i = canvas->childCount() - 1; i >= 0; --i) {
        eng::GameObject* child = canvas->GetChild(i);
        if (child->GetComponent<csMessagePopup>()) eng::DestroyImmediate(child);
    }
}

int ScreenTest::Busy() const { return loading ? loading->showCount() : 0; }

bool ScreenTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int frame = 0;; ++frame) {
        // Waits before the condition is read, so replies already due have arrived. The condition
        // is checked once more than frames are stepped: with maxFrames 0 it is checked once and no
        // frame runs.
        if (!Quiet::Wait()) return false;
        if (pred()) return true;
        if (frame == maxFrames) return false;
        stepper.Step();
    }
}

bool ScreenTest::Idle() const {
    // Gone as drawn, too: a reply that came before the request first looked hides the overlay
    // within the press, and its object goes only at the end of the frame.
    const auto* view = canvas->GetComponentInChildren<csLoadingView>();
    return Busy() == 0 && !(view && view->gameObject()->activeInHierarchy());
}

bool ScreenTest::Settle(ZGSProtocol request, size_t count) {
    // The count matters because a screen that has not sent its request yet is idle too; more
    // requests than asked for also pass.
    return StepUntil([&] { return Sent(request).size() >= count && Idle(); });
}

bool ScreenTest::Settle() {
    // Returns at the first check when nothing is loading, so a request that starts some frames
    // later needs the overload with a count.
    return StepUntil([&] { return Idle(); });
}

}  // namespace testkit
