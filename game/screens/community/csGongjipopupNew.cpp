/*
 * Loads the notice list, shows the chosen notice and acts on its bottom button. The normal path
 * sends a request and waits for the reply: the list creates the title buttons and starts loading
 * the open notice, and each click on a title loads that one. While the invasion screen is shown
 * the coroutines just send, and the overloads taking a packet list accept replies read elsewhere.
 * A notice is a text, a bundled picture or a downloaded one; its button target is kept in
 * m_strBottomtarget until OnClickedBottom uses it.
 */
#include "game/screens/community/csGongjipopupNew.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/net/Download.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsGongji.h"
#include "game/screens/community/csCommunityKit.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"
#include "game/ui/csGongjitime.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csResourcename.h"
#include "game/ui/csUIView.h"

namespace {

bool InvasionShown() {
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    return hub != nullptr && hub->IsInvasionShown();
}

// Without a user manager the answer is 0, so anything with an opening level above 0 counts as
// locked.
int32_t LastMission() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr ? um->NORMALLASTMISSION() : 0;
}

using community::MissionName;

// The first byte is the most significant: 01 2C gives 1 * 256 + 44 = 300. There is no bounds check
// here, so callers test the size first, and n may be at most 4.
uint32_t BigEndian(std::string_view b, size_t at, size_t n) {
    uint32_t v = 0;
    for (size_t k = 0; k < n; ++k) v = v << 8 | static_cast<uint8_t>(b[at + k]);
    return v;
}

}  // namespace

// ---- title buttons ----

// A notice is the game's own server's text: its colour, size and line-break tags are meant to show.
void csGongjileftbutton::InitTitle(csGongjipopupNew* popup, int32_t index, std::string_view title) {
    for (const auto& label : m_strTitles) community::SetText(label, title);
    // This is the server's number for the notice, not its row in the menu; the content request
    // needs it.
    m_iUniqindex = index;
    m_Gongjipopup = popup;
}

void csGongjileftbutton::OnClickedButton() {
    // Hides the badge on screen only. The newest time was already stored when the list arrived, so
    // nothing has to be saved per click.
    community::Show(m_Alimicon, false);
    if (csGongjipopupNew* popup = m_Gongjipopup.get()) popup->ShowGongji(m_iUniqindex, gameObject());
}

// ---- the popup ----

void csGongjipopupNew::OnClickedExit() {
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
}

void csGongjipopupNew::InitGongjipopupNew(int32_t today) {
    // Empties the menu first, so titles from an earlier fill are not doubled.
    csUIView::DestroyChildren(m_tfLeftmenuparent.get());
    if (today == 0) community::Show(m_objTodayview, false);
    StartCoroutine(CoLoadgongjis(), "CoLoadgongjis");
}

// Sends one request and finishes without reading a reply. It tries again every frame until a
// client exists and accepts the send, so it has no failure result and no time limit.
eng::Task csGongjipopupNew::CoSendOnly(bool content, int32_t index) {
    eng::Ref<eng::GameObject> overlay;
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) overlay = loading->ShowLoadingView();
    co_await eng::NextFrame();
    for (;;) {
        csNetworkManager* net = csRequestTask::Network();
        if (net != nullptr && (content ? net->SendGetGongjicontent(index, 0) : net->SendGetGongjis(0))) break;
        co_await eng::NextFrame();
    }
    // Hides the overlay only if this call got one and it still exists, so a missing or already
    // destroyed overlay is not hidden a second time.
    if (overlay) {
        if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    }
}

eng::Task csGongjipopupNew::CoLoadgongjis() {
    if (InvasionShown()) {
        eng::Task send = CoSendOnly(false, 0);
        co_await send;
        co_return;
    }
    eng::TaskOf<csOutcome<ZGS_GET_GONGJIS_SUCC_U>> call = csRequestTask::Call<ZGS_GET_GONGJIS_SUCC_U>(
        [](csNetworkManager& n) { return n.SendGetGongjis(1); }, {.overlayFrame = true});
    const csOutcome<ZGS_GET_GONGJIS_SUCC_U> outcome = co_await call;
    // On failure the menu stays empty and no content is requested.
    if (outcome.ok()) ProcessLoadgongjis(outcome.value());
}

eng::Task csGongjipopupNew::CoLoadgongcontent(int32_t index) {
    if (InvasionShown()) {
        eng::Task send = CoSendOnly(true, index);
        co_await send;
        co_return;
    }
    eng::TaskOf<csOutcome<ZGS_GET_GONGJICONTENT_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_GONGJICONTENT_SUCC_U>(
            [index](csNetworkManager& n) { return n.SendGetGongjicontent(index, 1); },
            {.overlayFrame = true});
    const csOutcome<ZGS_GET_GONGJICONTENT_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessLoadgongcontent(outcome.value());
}

// Entry for replies collected elsewhere. It returns the open notice's index, or 0 when the list
// cannot be read, in which case no content load starts.
int32_t csGongjipopupNew::ProcessLoadgongjis(std::vector<PacketEntry>& replies) {
    const csOutcome<ZGS_GET_GONGJIS_SUCC_U> outcome = csRequestTask::Read<ZGS_GET_GONGJIS_SUCC_U>(replies);
    return outcome.ok() ? ProcessLoadgongjis(outcome.value()) : 0;
}

void csGongjipopupNew::ProcessLoadgongcontent(std::vector<PacketEntry>& replies) {
    const csOutcome<ZGS_GET_GONGJICONTENT_SUCC_U> outcome =
        csRequestTask::Read<ZGS_GET_GONGJICONTENT_SUCC_U>(replies);
    if (outcome.ok()) ProcessLoadgongcontent(outcome.value());
}

int32_t csGongjipopupNew::ProcessLoadgongjis(const ZGS_GET_GONGJIS_SUCC_U& rec) {
    // Times compare as signed numbers: real ones are yyyyMMddHHmmss and positive, and a negative
    // one from a broken list then is never new and never becomes the newest seen.
    const int64_t seen = csGongjitime::Read();
    int64_t newest = 0;
    for (const ZGS_GONGJI& notice : rec.m_arrNotices) {
        eng::GameObject* obj = csUIView::PlaceUnder(m_pfLeftmenu.get(), m_tfLeftmenuparent.get());
        auto* button = obj != nullptr ? obj->GetComponent<csGongjileftbutton>() : nullptr;
        // An entry that could not be built is left out of the newest time too, so a notice the
        // player never saw does not move it forward.
        if (button == nullptr) continue;
        button->InitTitle(this, notice.m_iNoticeindex, eng::Utf16ToUtf8(notice.m_strTitle));
        // Every notice is compared with the time read before the loop. With 20260301000000 seen, a
        // notice of 20260302090000 gets the badge and one of 20260228120000 does not; the later
        // time is stored after the loop.
        community::Show(button->m_Alimicon, notice.m_lPosttime > seen);
        if (eng::GameObject* selected = obj->FindChild("Selected"))
            selected->SetActive(notice.m_iNoticeindex == rec.m_iOpenindex);
        newest = std::max(newest, notice.m_lPosttime);
    }
    csGongjitime::Store(newest);
    StartCoroutine(CoLoadgongcontent(rec.m_iOpenindex), "CoLoadgongcontent");
    return rec.m_iOpenindex;
}

// The highlight goes by object identity: the clicked entry is switched on and its siblings off in
// one pass. The content is requested again on each click, even for a notice shown before.
void csGongjipopupNew::ShowGongji(int32_t index, eng::GameObject* button) {
    if (eng::GameObject* list = m_tfLeftmenuparent.get()) {
        for (int i = 0; i < list->childCount(); ++i) {
            eng::GameObject* entry = list->GetChild(i);
            if (eng::GameObject* selected = entry->FindChild("Selected"))
                selected->SetActive(entry == button);
        }
    }
    StartCoroutine(CoLoadgongcontent(index), "CoLoadgongcontent");
}

void csGongjipopupNew::SetPicture(std::string_view path) {
    if (eng::Image* img = m_imgBack.get()) img->SetSprite(csIcon::LoadSprite(path));
}

void csGongjipopupNew::ProcessLoadgongcontent(const ZGS_GET_GONGJICONTENT_SUCC_U& rec) {
    const ZGS_GONGJICONTENT& content = rec.m_arrContents[0];
    const std::string body = eng::Utf16ToUtf8(content.m_strContent);
    // An unknown type leaves text and picture as they were, but the bottom button below still
    // takes the new caption and target.
    switch (content.m_iContenttype) {
        case 0:
            community::Show(m_objBasicback, true);
            community::SetText(m_strContent, body);  // the notice's markup renders, as with its title
            SetPicture("Images/UI/Lobby_dot-white");
            break;
        case 1:
            // The server names a picture of our resources: only a plain name under its folder.
            if (const auto path = csResourceunder("Images/UI/Lobby/popup/", body)) SetPicture(*path);
            // Hidden even when the name was refused; the earlier picture then stays.
            community::Show(m_objBasicback, false);
            break;
        case 2:
            // The download runs on its own, so the button caption and target below are set without
            // waiting for the picture.
            StartCoroutine(CoLoadimage(body), "CoLoadimage");
            community::Show(m_objBasicback, false);
            break;
        default:
            break;
    }
    community::SetText(m_strBottombutton, eng::Utf16ToUtf8(content.m_strButtontext));
    m_strBottomtarget = eng::Utf16ToUtf8(content.m_strButtonlink);
}

// Reads width and height from the PNG or JPEG header without decoding any pixels. Anything else, a
// header cut short or a side outside the limits gives no size.
std::optional<eng::Vector2> csGongjipopupNew::PictureSize(std::string_view b) {
    uint32_t w = 0, h = 0;
    // A PNG has an 8-byte signature, then 4 length bytes and the name IHDR at 12, with width at 16
    // and height at 20. That is why 24 bytes are enough and must be present.
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
        b.substr(12, 4) == "IHDR") {
        w = BigEndian(b, 16, 4);
        h = BigEndian(b, 20, 4);
    } else if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8) {
        // Walk the marker segments up to the first frame header.
        size_t at = 2;
        for (;;) {
            if (at + 4 > b.size() || static_cast<uint8_t>(b[at]) != 0xFF) return std::nullopt;
            const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
            const size_t length = BigEndian(b, at + 2, 2);
            if (length < 2) return std::nullopt;
            // C0 to CF are JPEG frame headers except C4, C8 and CC, which are the Huffman tables,
            // a reserved code and the arithmetic coding table.
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // Marker, length and the precision byte take 5 bytes, then come height and width
                // with 2 each, hence 9. JPEG puts the height first, unlike PNG.
                if (at + 9 > b.size()) return std::nullopt;
                h = BigEndian(b, at + 5, 2);
                w = BigEndian(b, at + 7, 2);
                break;
            }
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 puts the next one at 20.
            at += 2 + length;
        }
    } else {
        return std::nullopt;
    }
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(kMaxPictureSide) ||
        h > static_cast<uint32_t>(kMaxPictureSide))
        return std::nullopt;
    return eng::Vector2(static_cast<float>(w), static_cast<float>(h));
}

// Takes the address by value, because the coroutine outlives the caller's local string.
eng::Task csGongjipopupNew::CoLoadimage(std::string address) {
    // The local pointer keeps this request alive across the waits even if a later notice replaces
    // m_Picturerequest.
    const std::shared_ptr<eng::DownloadRequest> request = eng::DownloadRequest::StartGet(address);
    m_Picturerequest = request;
    while (!request->isDone()) co_await eng::NextFrame();
    const eng::DownloadResult& result = request->result();
    if (!result.ok) {
        eng::Debug::Log("csGongjipopupNew: picture download failed: {}", result.error);
        co_return;
    }
    if (result.body.size() > kMaxPictureBytes) {
        eng::Debug::LogWarning("csGongjipopupNew: a picture of {} bytes is above the limit",
                               result.body.size());
        co_return;
    }
    const std::optional<eng::Vector2> size = PictureSize(result.body);
    if (!size) {
        eng::Debug::LogWarning("csGongjipopupNew: the downloaded notice picture does not decode");
        co_return;
    }
    auto sprite = std::make_unique<eng::Sprite>(address, *size, eng::Vector2(0.5f, 0.5f));
    if (eng::Image* img = m_imgBack.get()) {
        // The image is pointed at the new sprite before m_Downloaded takes it over. That
        // assignment frees the previous sprite, which the image would still be using if the order
        // were reversed.
        img->SetSprite(sprite.get());
        img->SetNativeSize();
    }
    m_Downloaded = std::move(sprite);
}

// A web address opens the web view and leaves the popup up. Known words lead to a game screen and
// then close the popup, and an unknown target just closes it.
void csGongjipopupNew::OnClickedBottom() {
    const std::string& target = m_strBottomtarget;
    csLobbyHub* hub = csLobbyHub::CURRENT;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const jsServiceArray* services = data != nullptr && data->m_Services ? data->m_Services.get() : nullptr;
    if (target.starts_with("http://") || target.starts_with("https://")) {
        if (hub != nullptr) hub->ShowWebview(target);
        return;
    }
    if (target == "MISSION") {
        if (hub != nullptr) hub->OnClickedBottommenu(0);
    } else if (target == "ARENASTORE") {
        // A missing service table counts as locked here.
        if (services == nullptr || LastMission() < services->PVPSTOREOPENLEVEL) return;  // locked: stays open
        if (hub != nullptr) hub->OnClickedPvpstore();
    } else if (target == "EVENTPAGE") {
        if (hub != nullptr) hub->OnClickedEventquest();
    } else if (target == "PICKUPGATE") {
        // With no table the level is 0, so the gate counts as open. When it is locked the message
        // names the mission that opens it, and the popup still closes below.
        const int32_t open = services != nullptr ? services->GACHYAOPENLEVEL : 0;
        if (LastMission() < open)
            csMessagePopup::ShowPopup(
                eng::Format(community::PopupText("csGongjipopupNew1-1"), MissionName(open)));
        else if (hub != nullptr)
            hub->OnClickedPickupgate();
    } else if (target == "RYUSERIN" || target == "RYUSERINSKIN") {
        if (hub != nullptr) hub->ShowMarketplanet(hub->HubObject(), target == "RYUSERIN" ? 1 : 2);
    }
    OnClickedExit();
}

void csGongjipopupNew::OnClickedTodayview() {
    community::Show(m_objTodayCheck, true);
    StartCoroutine(CoTodayview(), "CoTodayview");
}

eng::Task csGongjipopupNew::CoTodayview() {
    // Saved before the wait, so the choice holds even if the popup is closed during it. The short
    // delay leaves the tick visible for a moment.
    eng::PlayerPrefs::SetInt("GONGJIPOPUPDATE", eng::Clock::UtcNow().ToDateInt());
    co_await eng::WaitSeconds(0.3f);
    OnClickedExit();
}
