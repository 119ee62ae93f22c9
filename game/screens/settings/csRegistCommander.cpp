/*
 * Holds the text rules for commander names and carries out the rename. OnClickedConfirm takes the
 * typed name or the placeholder, has CheckNickname approve it, and starts CoChangeNickname. If the
 * server accepts, the lobby label and the chat login are renewed, the screen is hidden and the
 * opener is told; otherwise the screen stays open. The coupon screen uses the same trimming, code
 * point and weight helpers, so a change to them shifts its length rule too.
 */
#include "game/screens/settings/csRegistCommander.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// Both ends belong to the range, so a single character is written with lo equal to hi.
struct Range {
    char32_t lo, hi;
};

// Scripts whose letters have no case (the "other letter" category), main blocks.
constexpr Range kOtherLetters[] = {
    {0x01BB, 0x01BB}, {0x01C0, 0x01C3}, {0x05D0, 0x05EA}, {0x0620, 0x063F}, {0x0641, 0x064A},
    {0x066E, 0x066F}, {0x0671, 0x06D3}, {0x06D5, 0x06D5}, {0x06EE, 0x06EF}, {0x06FA, 0x06FC},
    {0x0904, 0x0939}, {0x0E01, 0x0E30}, {0x0E32, 0x0E33}, {0x0E40, 0x0E45}, {0x1100, 0x11FF},
    {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x3131, 0x318E}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA960, 0xA97C}, {0xAC00, 0xD7A3}, {0xD7B0, 0xD7FB}, {0xF900, 0xFAFF}, {0xFB1D, 0xFDFB},
    {0xFE70, 0xFEFC}, {0xFF66, 0xFF6F}, {0xFF71, 0xFF9D}, {0xFFA0, 0xFFDC}, {0x20000, 0x3134A},
};

bool IsOtherLetter(char32_t c) {
    return std::any_of(std::begin(kOtherLetters), std::end(kOtherLetters),
                       [c](const Range& r) { return c >= r.lo && c <= r.hi; });
}

// Of Hangul, only whole syllables are allowed. A lone letter such as ㄱ (U+3131) weighs 2 in
// TextWeight but is refused here.
bool IsNameChar(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xAC00 && c <= 0xD7A3) || c == U'_';
}

}  // namespace

// Goes through UTF-16 and joins each surrogate pair into one character, so that it is weighed
// once. For D83D DE00 that is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its
// partner is kept as it is and weighs 1.
std::u32string csRegistCommander::ToCodepoints(std::string_view utf8) {
    const std::u16string units = eng::Utf8ToUtf16(utf8);
    std::u32string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

// "가나1" gives 2 + 2 + 1 = 5.
int32_t csRegistCommander::TextWeight(std::u32string_view text) {
    int32_t w = 0;
    for (char32_t c : text) w += IsOtherLetter(c) ? 2 : 1;
    return w;
}

std::string csRegistCommander::TrimZeroWidth(std::string_view utf8) {
    static constexpr std::string_view kZwsp = "\xE2\x80\x8B";
    // The size test must come first, since the unsigned subtraction would wrap on a shorter text.
    // Each pass drops one three-byte mark from the end; marks further inside stay.
    while (utf8.size() >= kZwsp.size() && utf8.substr(utf8.size() - kZwsp.size()) == kZwsp)
        utf8.remove_suffix(kZwsp.size());
    return std::string(utf8);
}

// Length is judged before the characters, so a name that breaks both rules reports Length: "a-"
// weighs 2 and gives Length, "ab-cd" weighs 5 and gives Special.
csRegistCommander::NameCheck csRegistCommander::CheckNickname(std::string_view utf8) {
    const std::u32string cps = ToCodepoints(utf8);
    const int32_t w = TextWeight(cps);
    if (w < 4 || w > 14) return NameCheck::Length;
    if (!std::all_of(cps.begin(), cps.end(), IsNameChar)) return NameCheck::Special;
    return NameCheck::Ok;
}

void csRegistCommander::Start() {
    if (eng::RectTransform* rt = gameObject()->rectTransform()) {
        const float sw = static_cast<float>(eng::Screen::width());
        const float sh = static_cast<float>(eng::Screen::height());
        // Guards the division below. Only the height changes: a width of 720 on a 1080 by 1920
        // screen gives 720 * 1920 / 1080 = 1280.
        if (sw > 0.f) {
            eng::Vector2 size = rt->sizeDelta();
            size.y = size.x * sh / sw;
            rt->SetSizeDelta(size);
        }
    }
    csUIView::Start();
}

void csRegistCommander::SetAutoNickname(const std::string& name) {
    StartCoroutine(CoAutoNickname(name), "CoAutoNickname");
}

// The name is taken by value because the caller's string may be gone when the one-second wait
// ends.
eng::Task csRegistCommander::CoAutoNickname(std::string name) {
    co_await eng::WaitSeconds(1.f);
    if (m_txtNickname) m_txtNickname->SetText(name);
}

// Strips plain spaces from the field. The text is written back without notifying, so the change
// does not call this handler again, and a text without spaces is left alone.
void csRegistCommander::OnCheckNickname() {
    if (!m_txtNickname) return;
    std::string t = m_txtNickname->text();
    if (t.find(' ') == std::string::npos) return;
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    m_txtNickname->SetTextWithoutNotify(t);
}

void csRegistCommander::OnClickedConfirm() {
    std::string name = TrimZeroWidth(m_txtNickname ? m_txtNickname->text() : std::string());
    // An untouched field submits the name displayed as placeholder, which gets the same trimming
    // and the same checks as a typed one.
    if (name.empty() && m_txtIntroname) name = TrimZeroWidth(m_txtIntroname->text());
    switch (CheckNickname(name)) {
        case NameCheck::Length:
            csMessagePopup::ShowPopup(kLengthText);
            return;
        case NameCheck::Special:
            csMessagePopup::ShowPopup(kSpecialText);
            return;
        case NameCheck::Ok:
            break;
    }
    StartCoroutine(CoChangeNickname(std::move(name)), "CoChangeNickname");
}

eng::Task csRegistCommander::CoChangeNickname(std::string name) {
    eng::TaskOf<csOutcome<ZGS_CHANGE_NICKNAME_SUCC_U>> call = csRequestTask::Call<ZGS_CHANGE_NICKNAME_SUCC_U>(
        [name](csNetworkManager& n) { return n.SendChangeNickname(name); },
        {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_CHANGE_NICKNAME_SUCC_U> outcome = co_await call;
    // A refusal gets its popup here and then leaves through the close test below. Any other
    // failure leaves there too, with no popup from this method.
    if (outcome.refused()) {
        const int32_t result = outcome.result();
        csMessagePopup::ShowPopup(
            result == 4 ? "허용하지 않는 단어가 포함되어 있습니다.\n다른 이름으로 변경해 주세요."
            : result == 1 ? "이미 존재하는 이름입니다.\n다른 이름으로 변경해 주세요."
                          : csRequestTask::kFailText);
    }
    const bool close = outcome.ok();
    // The state holds the new name, and the one name change is used up.
    if (close)
        if (csUserManager* um = csUserManager::INSTANCE.get()) {
            // The label takes the name stored in the user manager, not the text that was sent.
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowUsername(um->m_strNickname);
            // The chat server names lines by the name given at its login: log in again under the new one.
            um->ChatServerLogin();
        }
    if (!close) co_return;
    // The opener is looked up while the screen is still active and messaged last, so its handler
    // runs with this screen already hidden.
    eng::GameObject* opener = m_objOpener.get();
    gameObject()->SetActive(false);
    if (opener) opener->SendMessage("OnNicknameChanged");
}

// Cancelling destroys the screen, whereas a successful rename only deactivates it.
void csRegistCommander::OnClickedCancel() { eng::Destroy(gameObject()); }
