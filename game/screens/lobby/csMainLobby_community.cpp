// The lobby's way into the community screens: mailbox, notices, chat window, profiles.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/WebView.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/ui/Text.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csGongjitime.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csUIView.h"

namespace {

// Connects the lobby's community buttons to their screens and keeps their badges in step with the
// user state. The current navigator opens the mailbox, notices and profiles, while the chat window
// is an object the lobby holds and toggles itself. The mail and notice badges are worked out
// afresh from csUserManager at each refresh. The chat badge works differently: a new line or
// unread history raises it, and opening the window clears it.
void ShowBadge(const eng::Ref<eng::GameObject>& button, bool on) {
    if (eng::GameObject* b = button.get())
        if (eng::GameObject* badge = b->FindChild("Alimicon")) badge->SetActive(on);
}

// Looks at the window's own flag and ignores hidden parents, the same test OnClickedChatting uses
// to choose between opening and closing.
bool ChatOpen(const eng::Ref<eng::GameObject>& view) {
    const eng::GameObject* v = view.get();
    return v != nullptr && v->activeSelf();
}

void PlayClip(eng::GameObject* obj, const char* clip) {
    if (auto* animation = obj->GetComponent<eng::Animation>()) animation->Play(clip);
}

}  // namespace

void csMainLobby::OnClickedMails() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowMaillistView(gameObject());
}

void csMainLobby::OnClickedEvent(int32_t kind) {
    if (kind != 0) return;
    // The mark goes at the press, without waiting for the popup. RefreshGongjibadge raises it
    // again if the newest notice is still later than the stored time.
    ShowBadge(m_btnPatchnote, false);
    ShowGongjipopupNew(0);
}

void csMainLobby::ShowGongjipopupNew(int32_t today) {
    // Without a navigator, m_Adverpopup keeps its previous value.
    if (csNavigator* nav = csNavigator::CURRENT) m_Adverpopup = nav->ShowGongjipopupNew(gameObject(), today);
}

void csMainLobby::RefreshGongjibadge() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The times compare as plain numbers: 20240102000000 against a stored 20240101000000 shows the
    // mark, equal values hide it. Without a user manager the badge stays as it was.
    if (user != nullptr) ShowBadge(m_btnPatchnote, user->m_lGongjilasttime > csGongjitime::Read());
}

std::string csMainLobby::NewCountText(int64_t count) {
    return count > 0 ? std::to_string(count) + " new" : std::string();
}

void csMainLobby::RefreshMail() {
    ++m_iMailRefreshes;
    const csUserManager* user = csUserManager::INSTANCE.get();
    // No user manager counts as 0 mails, so the label empties and the mark goes, unlike the notice
    // badge, which is then left alone.
    const int32_t count = user != nullptr ? user->m_iNewmailcount : 0;
    if (eng::GameObject* button = m_btnMail.get())
        if (eng::GameObject* label = button->FindChild("Mailcount"))
            if (auto* text = label->GetComponent<eng::Text>()) text->SetText(NewCountText(count));
    ShowBadge(m_btnMail, count > 0);
}

void csMainLobby::ShowUserinfo(const csUserinfoData& info) {
    if (csNavigator* nav = csNavigator::CURRENT) nav->ShowUserinfoView(gameObject(), info);
}

void csMainLobby::ShowWebview(const std::string& url) {
    if (!eng::IWebView::IsWebAddress(url)) return;
    eng::Device::WebView().Open(url, {});
}

bool csMainLobby::IsInvasionShown() const {
    const eng::GameObject* invasion = m_InvasionView.get();
    // Asks the whole hierarchy: an invasion screen still active under a hidden parent does not
    // count as shown.
    return invasion != nullptr && invasion->activeInHierarchy();
}

void csMainLobby::OnClickedChatting() {
    eng::GameObject* view = m_uiChatView.get();
    if (view == nullptr) return;
    if (!view->activeSelf()) {
        // The decoy battle's header takes the window along; it comes back under the live canvas.
        csUIView::MoveOnCanvas(view);
        view->SendMessage("SetChatParent", static_cast<eng::Object*>(gameObject()));
        // Cleared here because ShowChatbadgeUnlessOpen leaves the badge alone while the window is
        // open.
        ShowBadge(m_btnChat, false);
        view->SetActive(true);
        PlayClip(view, "Ani_UI_ChatBox_In");
        // The chat may have died unseen: its ping, as on regaining focus.
        if (csNavigator* nav = csNavigator::CURRENT) nav->OnApplicationFocus(true);
    } else {
        PlayClip(view, "Ani_UI_ChatBox_Out");
        view->SetActive(false);
    }
}

void csMainLobby::ReconnectChatserver() {
    if (eng::GameObject* view = m_uiChatView.get()) view->SendMessage("ClearAllChats");
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->ChatServerLogin();
}

void csMainLobby::ShowChatbadgeUnlessOpen() {
    if (!ChatOpen(m_uiChatView)) ShowBadge(m_btnChat, true);
}

void csMainLobby::ShowChatbadgeForHistory() {
    // Read before the chat window raises the stored index with this page.
    const csUserManager* user = csUserManager::INSTANCE.get();
    // A missing key reads as 0, so any positive newest index marks the button. Stored 5 with
    // newest 9 marks it; 9 with 9 changes nothing, as this check never lowers the badge.
    if (user != nullptr && eng::PlayerPrefs::GetInt("LASTCHATINDEX", 0) < user->m_iLastchatindex)
        ShowBadge(m_btnChat, true);
}

void csMainLobby::ShowChatfail(int32_t result) {
    // Other result codes show no popup.
    if (result == 1)
        csMessagePopup::ShowPopup("허용하지 않는 단어가 포함되어 있습니다.");
    else if (result == 5)
        csMessagePopup::ShowPopup("채팅이 금지되었습니다.");
}
