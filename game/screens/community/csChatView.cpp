/*
 * Shows the public chat as rows, pages older lines in above them, and leads from a tapped row to
 * the sender's info. Live lines, history pages and deletions enter through OnChatM,
 * OnGetChathistorySuccU and OnDeleteChatM; AddRow builds the row for the first two. They share
 * m_iOldestchatindex, the lowest index shown, which is both the key of the next history request
 * and the test for which lines of an answer are new; 0 means nothing is loaded. ClearAllChats
 * resets that state before a new login to the chat server. A tapped row opens csChatblackback,
 * which requests the profile and closes once the profile is complete.
 */
#include "game/screens/community/csChatView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/chsProtocol.h"
#include "game/screens/community/csCommunityKit.h"
#include "game/state/csCommunityReplies.h"
#include "game/state/csOutcome.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"
#include "game/ui/csUserinfoData.h"

namespace {

constexpr std::string_view kEndMark = "\xE2\x80\x8B";  // U+200B

// Each mark is removed as its whole three bytes, so a multi-byte character before it stays intact.
std::string StripEndMarks(std::string_view text) {
    while (text.ends_with(kEndMark)) text.remove_suffix(kEndMark.size());
    return std::string(text);
}

// Only NULs at the end are dropped; one in the middle of the text stays.
std::string StripNul(std::string text) {
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

eng::RectTransform* RectOf(const eng::Ref<eng::GameObject>& obj) {
    eng::GameObject* g = obj.get();
    return g != nullptr ? g->rectTransform() : nullptr;
}

}  // namespace

// ---- one row ----

std::string csChatitem::TimeText(int32_t time) {
    // For 153045, 153045 / 10000 is 15 and 1530 % 100 is 30, giving "[ 15:30 ]"; the seconds are
    // dropped.
    return eng::Format("[ {0:D2}:{1:D2} ]", time / 10000, time / 100 % 100);
}

std::string csChatitem::RankingIcon(int32_t ranking) {
    if (ranking <= 0 || ranking > 50) return {};
    // The top three have icons of their own (2 gives "ranking-icon-02"); after that the file
    // number falls as the rank gets worse: 7 gives 06, 15 gives 05, 40 gives 04.
    if (ranking <= 3) return eng::Format("Images/UI/Arena/ranking-icon-{0:D2}", ranking);
    if (ranking <= 10) return "Images/UI/Arena/ranking-icon-06";
    if (ranking <= 20) return "Images/UI/Arena/ranking-icon-05";
    return "Images/UI/Arena/ranking-icon-04";
}

void csChatitem::InitChat(bool isMine, const CHS_CHATLINE& line) {
    InitChat(isMine ? 1 : 0, line.m_iChatindex, line.m_iUserindex, eng::Utf16ToUtf8(line.m_strNickname),
             line.m_iOperatorindex, line.m_iExtra1, eng::Utf16ToUtf8(line.m_strChat), line.m_iExtra2,
             line.m_iTime, line.m_iLevel, line.m_iFullawaken == 1, line.m_iArenarank);
}

// The texts are set before they are measured, and the row has its final height on return.
// OnGetChathistorySuccU reads that height to shift the list, so this must run before a row's size
// is used.
void csChatitem::InitChat(int32_t isMine, int32_t chatIndex, int32_t userIndex, std::string_view nickname,
                          int32_t operatorIndex, int32_t /*spareA*/, std::string_view text,
                          int32_t /*spareB*/, int32_t time, int32_t level, bool fullAwaken, int32_t ranking) {
    m_iChatindex = chatIndex;
    m_iUserindex = userIndex;
    m_iOperatorindex = operatorIndex;
    community::SetOutsideText(m_strNickname, StripNul(std::string(nickname)));
    community::SetOutsideText(m_strChat, StripNul(std::string(text)));
    community::SetText(m_strTime, TimeText(time));
    community::SetText(m_strUserlvel, std::to_string(level));
    community::Show(m_objFullawaken, fullAwaken);
    if (eng::Image* rank = m_imgRankicon.get()) {
        // A ranking above 50 leaves the medal visible with the sprite it already has, because
        // RankingIcon returns an empty path for it.
        rank->gameObject()->SetActive(ranking > 0);
        const std::string icon = RankingIcon(ranking);
        if (!icon.empty()) rank->SetSprite(csIcon::LoadSprite(icon));
    }
    // An operator index below 1 falls back to portrait 001; index 7 loads "icon-item-char-007".
    if (eng::Image* icon = m_imgIcon.get())
        icon->SetSprite(csIcon::LoadSprite(
            eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", operatorIndex < 1 ? 1 : operatorIndex)));

    // The bubble grows with the text, up to its widest.
    const float textW = m_strChat ? m_strChat->preferredWidth() : 0.f;
    const float textH = m_strChat ? m_strChat->preferredHeight() : 0.f;
    const float nickW = m_strNickname ? m_strNickname->preferredWidth() : 0.f;
    // A text 60 high gives a row of 140; one 40 high would give 120 and is raised to kMinHeight.
    const float height = std::max(textH + 80.f, kMinHeight);
    if (eng::RectTransform* rt = gameObject()->rectTransform()) rt->SetSizeDelta({rt->sizeDelta().x, height});
    // The wider of text and nickname counts, so a long name over a short line still fits, up to
    // the limit: 200 and 120 give 200, while 500 gives 355.
    const float w = std::min(std::max(textW, nickW), kMaxBubbleWidth);
    // Own lines mirror to the left by a negative x. With w 200 and height 140 the back is 270 wide
    // at x 285 for others and -285 for own lines, with y -70 in both cases.
    const float side = isMine == 1 ? -1.f : 1.f;
    if (eng::RectTransform* back = RectOf(m_objChatback)) {
        back->SetSizeDelta({w + 70.f, height});
        back->SetAnchoredPosition({side * (170.f + (w + 30.f) * 0.5f), -height * 0.5f});
    }
    // The time's parent object is moved, not the text itself. For w 200 and height 140 it goes to
    // x 280 (or -280) and y -115, so it follows the bubble's size.
    if (eng::Text* t = m_strTime.get())
        if (eng::GameObject* parent = t->gameObject()->parent())
            if (eng::RectTransform* rt = parent->rectTransform())
                rt->SetAnchoredPosition({side * (w + 70.f + 10.f), 25.f - height});
}

void csChatitem::OnClickedChat() {
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* root = nav != nullptr ? nav->LobbyRoot() : nullptr;
    eng::GameObject* canvas = root != nullptr ? root->FindChild("Canvas") : nullptr;
    eng::GameObject* obj =
        csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(csChatblackback::kTemplate), canvas);
    auto* overlay = obj != nullptr ? obj->GetComponent<csChatblackback>() : nullptr;
    if (overlay == nullptr) return;
    if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    const eng::Image* icon = m_imgIcon.get();
    // The overlay takes its look from what the row already shows, so it opens without a request;
    // the user index is what the later profile request needs.
    overlay->InitChatblackback(m_iUserindex, icon != nullptr ? icon->transform()->position() : eng::Vector3{},
                               icon, m_strUserlvel ? m_strUserlvel->text() : std::string(),
                               m_objFullawaken && m_objFullawaken->activeSelf());
}

// ---- the sender's overlay ----

void csChatblackback::OnClickedExit() { eng::Destroy(gameObject()); }

// A null iconImage keeps the overlay's own sprite. levelText may view a temporary of the caller,
// so it must not be kept past this call.
void csChatblackback::InitChatblackback(int32_t userIndex, eng::Vector3 iconPosition,
                                        const eng::Image* iconImage, std::string_view levelText,
                                        bool fullAwaken) {
    m_iUserindex = userIndex;
    if (eng::Image* icon = m_imgIcon.get()) {
        icon->transform()->SetPosition(iconPosition);
        if (iconImage != nullptr) icon->SetSprite(iconImage->sprite());
    }
    community::SetText(m_strUserlvel, levelText);
    community::Show(m_objFullawaken, fullAwaken);
}

// The coroutine is started on the overlay itself, unlike the ranking row's, which runs on the user
// manager.
void csChatblackback::OnClickedViewinfo() { StartCoroutine(CoViewinfo(m_iUserindex), "CoViewinfo"); }

eng::Task csChatblackback::CoViewinfo(int32_t userindex) {
    eng::TaskOf<csOutcome<ZGS_GET_USERINFO_START_U>> call = csRequestTask::Call<ZGS_GET_USERINFO_START_U>(
        [userindex](csNetworkManager& n) { return n.SendGetUserinfo(userindex); },
        {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_GET_USERINFO_START_U> outcome = co_await call;
    // Only an outcome that is ok is walked; after any other the overlay stays open and the player
    // can tap again.
    if (outcome.ok()) ProcessUserinfo(outcome.answer());
}

// Collects the records in order and acts at the end message. A team number outside 0 to 3 is
// logged and skipped without spoiling the rest, and a repeated number overwrites the earlier team.
void csChatblackback::ProcessUserinfo(const csReplyAnswer& answer) {
    csUserinfoData info;
    bool profile = false;
    for (const csReplyAnswer::Record& r : answer.Records()) {
        if (const auto* start = r.As<ZGS_GET_USERINFO_START_U>()) {
            info.m_Profile = *start;
            profile = true;
        } else if (const auto* team = r.As<ZGS_GET_USERINFO_MISSIONTEAM_U>()) {
            if (team->m_iTeamnumber >= 0 && team->m_iTeamnumber < 4)
                info.m_hashMissionteams[team->m_iTeamnumber] = *team;
            else
                eng::Debug::LogWarning("csChatblackback: a mission team that does not fit is skipped");
        } else if (const auto* arena = r.As<ZGS_GET_USERINFO_PVPTEAM_U>()) {
            if (arena->TEAMINDEX >= 0 && arena->TEAMINDEX < 4)
                info.m_hashArenateams[arena->TEAMINDEX] = *arena;
            else
                eng::Debug::LogWarning("csChatblackback: an arena team that does not fit is skipped");
        } else if (r.Is(ZGSProtocol::ZGS_GET_USERINFO_END_U)) {
            if (!profile) continue;  // no profile came: nothing to show
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowUserinfo(info);
            // Runs after the hub got the info, and also when there is no hub; an answer without a
            // profile never gets here and leaves the overlay open.
            OnClickedExit();
        }
    }
}

// ---- the window ----

std::vector<csChatitem*> csChatView::Rows() const {
    // Rows come in sibling order, which is the order on screen; children without a csChatitem are
    // left out. The pointers are not owned and hold only while the rows live.
    std::vector<csChatitem*> rows;
    eng::GameObject* parent = m_tfChatparent.get();
    if (parent == nullptr) return rows;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* row = parent->GetChild(i)->GetComponent<csChatitem>()) rows.push_back(row);
    return rows;
}

float csChatView::ScrollPosition() const {
    const eng::ScrollRect* scroll = m_scrChatlist.get();
    return scroll != nullptr ? scroll->verticalNormalizedPosition() : 0.f;
}

void csChatView::SetScrollPosition(float v) {
    if (eng::ScrollRect* scroll = m_scrChatlist.get()) scroll->SetVerticalNormalizedPosition(v);
}

csChatitem* csChatView::AddRow(const CHS_CHATLINE& line) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Without a user manager no line counts as own, so the template for others is used.
    const bool mine = um != nullptr && line.m_iUserindex == um->m_iUserindex;
    eng::GameObject* obj = csUIView::PlaceUnder(m_pfChatitem[mine ? 1 : 0].get(), m_tfChatparent.get());
    auto* row = obj != nullptr ? obj->GetComponent<csChatitem>() : nullptr;
    if (row == nullptr) return nullptr;
    obj->transform()->SetLocalScale({kRowScale, kRowScale, kRowScale});
    row->InitChat(mine, line);
    return row;
}

void csChatView::OnChatM(const CHS_CHAT_M& rec) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (const CHS_CHATLINE& line : rec.m_arrLines) {
        if (AddRow(line) == nullptr) continue;
        // 0 stands for an empty list, so the first line sets the index whatever its value; later
        // lines can only lower it.
        if (m_iOldestchatindex == 0 || line.m_iChatindex < m_iOldestchatindex)
            m_iOldestchatindex = line.m_iChatindex;
        const bool mine = um != nullptr && line.m_iUserindex == um->m_iUserindex;
        const eng::GameObject* hub = m_lpParent.get();
        // The list follows new lines only for the player's own line or when it already stands
        // within 5 percent of the bottom, so someone reading older lines is not pulled away. Both
        // objects must be active, as the window also receives lines while closed.
        if ((mine || ScrollPosition() < 0.05f) && hub != nullptr && hub->activeInHierarchy() &&
            gameObject()->activeInHierarchy())
            StartCoroutine(CoScrollbottom(false), "CoScrollbottom");
    }
}

void csChatView::OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec) {
    int32_t newest = eng::PlayerPrefs::GetInt("LASTCHATINDEX", 0);
    const int32_t oldestAtEntry = m_iOldestchatindex;
    for (const CHS_CHATLINE& line : rec.m_arrLines) {
        if (!(m_iOldestchatindex < 1 || line.m_iChatindex < m_iOldestchatindex)) continue;
        csChatitem* row = AddRow(line);
        if (row == nullptr) continue;
        // Each accepted line is older than the one before, so putting it first leaves the oldest
        // at the top.
        row->gameObject()->SetAsFirstSibling();
        // Rows already on screen stay where they were.
        if (eng::RectTransform* list = m_tfChatparent ? m_tfChatparent->rectTransform() : nullptr) {
            // Adding a row on top pushes the others down; moving the list by the row's height plus
            // 10 evens that out. A row 140 high moves y by 150.
            const eng::RectTransform* rt = row->gameObject()->rectTransform();
            const float height = rt != nullptr ? rt->sizeDelta().y : 0.f;
            const eng::Vector2 at = list->anchoredPosition();
            list->SetAnchoredPosition({at.x, at.y + height + 10.f});
        }
        m_iOldestchatindex = line.m_iChatindex;
        // The stored index only rises: with 120 stored, a page of 125, 124, 123 stores 125 once
        // and reports it as seen once.
        if (line.m_iChatindex > newest) {
            newest = line.m_iChatindex;
            eng::PlayerPrefs::SetInt("LASTCHATINDEX", newest);
            if (csUserManager* um = csUserManager::INSTANCE.get()) communityreplies::SeenChat(*um, newest);
        }
    }
    // The value from before the loop tells the first page from an older one, since the loop
    // changes the index. The first page jumps to the newest line; an older page keeps the reading
    // position.
    if (oldestAtEntry == 0)
        SetScrollPosition(0.f);
    else
        m_bPullhistory = false;
    // Cleared even when no line was taken; otherwise RequestChathistory would return early from
    // then on.
    m_bRequestinghistory = false;
}

void csChatView::OnDeleteChatM(const CHS_DELETE_CHAT_M& rec) {
    for (int32_t index : rec.m_arrChatindexes) {
        for (csChatitem* row : Rows()) {
            if (row->m_iChatindex != index) continue;
            // The row is detached before it is destroyed, so the next call of Rows() cannot find
            // it even if the destruction takes effect later. An index without a row is passed
            // over, and m_iOldestchatindex stays, so paging goes on from the same place.
            row->transform()->SetParent(nullptr, false);
            eng::Destroy(row->gameObject());
            break;
        }
    }
}

void csChatView::RequestChathistory() {
    if (m_bRequestinghistory) return;
    // The oldest index is the page key. If the rows reach down to 81, 81 is asked once; an answer
    // with older lines lowers the key and allows the next page, while an empty one leaves it at 81
    // and ends the paging.
    if (std::find(m_arrRequestedindexes.begin(), m_arrRequestedindexes.end(), m_iOldestchatindex) !=
        m_arrRequestedindexes.end())
        return;
    // Only a request that went out waits for its answer and counts as asked: one lost before it
    // left (no connection) would otherwise keep the page from ever being asked again.
    csUserManager* um = csUserManager::INSTANCE.get();
    csStreamingNetwork* chat = um != nullptr ? um->m_ChatNetwork.get() : nullptr;
    if (chat == nullptr || !chat->GetChathistory(m_iOldestchatindex)) return;
    m_bRequestinghistory = true;
    m_arrRequestedindexes.push_back(m_iOldestchatindex);
}

void csChatView::ClearAllChats() {
    // Every caller logs in to the chat server again, which drops an answer still awaited: the
    // login's request must not be held back by it.
    m_bRequestinghistory = false;
    m_arrRequestedindexes.clear();
    // Back at 0, the next history answer is accepted from any index and treated as a first page.
    // The request list must be emptied as well, or key 0 would count as already asked.
    m_iOldestchatindex = 0;
    csUIView::DestroyChildren(m_tfChatparent.get());
}

void csChatView::OnClickedSend() {
    // Counted without the trailing end marks, which some input fields add to what they show
    // and others do not: 1 to 60 typed characters are sent.
    const std::string line = StripEndMarks(m_strChat ? m_strChat->text() : std::string());
    // The limit counts UTF-16 units, not bytes: a Hangul syllable is three bytes in UTF-8 but one
    // unit, while an emoji outside the basic plane takes two.
    const size_t length = eng::Utf16Length(line);
    if (length >= 1 && length <= 60) {
        const csUserManager* um = csUserManager::INSTANCE.get();
        int32_t portrait = 1;
        if (um != nullptr) {
            // The portrait is the senior operator's index; if that operator is not among the
            // player's own, it stays 1.
            const auto it = um->m_hashMyoperators.find(um->m_iSenioroperatorindex);
            if (it != um->m_hashMyoperators.end()) portrait = it->second.m_iOperatorindex;
        }
        if (um != nullptr)
            if (csStreamingNetwork* chat = um->m_ChatNetwork.get()) chat->Chat(line, portrait, 0, 0);
        if (eng::InputField* input = m_inpChat.get()) input->SetText("");
        // The row comes with the server's echo.
    } else if (length > 60) {
        // The typed text stays in the field so it can be shortened; an empty line does nothing at
        // all.
        csMessagePopup::ShowPopup(kTooLong);
    }
}

void csChatView::OnClickedExit() {
    // The hub is reached by message name, so its handler must keep the name "OnClickedChatting".
    if (eng::GameObject* hub = m_lpParent.get()) hub->SendMessage("OnClickedChatting");
}

void csChatView::OnEnable() { StartCoroutine(CoShowlatest(), "CoShowlatest"); }

void csChatView::FixedUpdate() {
    const bool top = ScrollPosition() >= 1.f;
    // A touch at the top only arms the pull, and the request goes out once the finger is lifted,
    // so holding the list there asks once. An oldest index of 0 (nothing loaded) or 1 never arms
    // it, nor does a missing scroll view, whose position reads as 0.
    if (top && m_iOldestchatindex > 1 && eng::Input::touchCount() > 0) {
        m_bPullhistory = true;
    } else if (m_bPullhistory && eng::Input::touchCount() == 0) {
        RequestChathistory();
        m_bPullhistory = false;
    }
    if (csUIView::TakeBackKey()) {
        OnClickedExit();
    }
}

eng::Task csChatView::CoScrollbottom(bool isreqhistory) {
    // The position is set one frame later, so that the rows added in this frame can be laid out
    // first; set at once, it would refer to the old content height.
    co_await eng::NextFrame();
    SetScrollPosition(0.f);
    if (isreqhistory) m_bPullhistory = false;
}

eng::Task csChatView::CoShowlatest() {
    // Opening the window waits a frame for the same reason, then shows the newest line, including
    // those that came while it was closed.
    co_await eng::NextFrame();
    SetScrollPosition(0.f);
}
