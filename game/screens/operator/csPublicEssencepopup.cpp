/*
 * Lets the player choose an amount on a slider and exchange it through one server request. The
 * slider's value is the only store of the amount: the buttons and the typed number just set it,
 * OnSliderChanged redraws both counts from it, and Amount reads it for the request.
 * InitPublicEssencepopup must run first, since it sets the range, the essence to ask for and the
 * opener. A successful exchange notifies the opener and hides the popup, while cancelling destroys
 * it.
 */
#include "game/screens/operator/csPublicEssencepopup.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsEssence.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

constexpr const char* kNoamountText = "변환할 수량을 결정해 주세요.";

// "0" below 1, else the count with thousands grouped.
std::string Grouped(int64_t count) { return count < 1 ? std::string("0") : eng::Format("{0:#,###}", count); }

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->SetText(text);
}

void SetSprite(const eng::Ref<eng::Image>& img, const std::string& path) {
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    // Without a bundle manager the picture is cleared, so no sprite from an earlier filling stays
    // behind.
    if (eng::Image* i = img.get()) i->SetSprite(bundles != nullptr ? bundles->Resourceload(path) : nullptr);
}

// A whole decimal number (blanks around it allowed), or false.
bool ParseWhole(std::string_view text, int64_t& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed, so "4x" is refused, as is a number too large for 64 bits.
    // After "4x" out already holds 4, so it may be used only when the result is true.
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

int32_t csPublicEssencepopup::Amount() const {
    // A missing slider counts as amount 0, which OnClickedChange refuses to send.
    const eng::Slider* s = m_sldItemcount.get();
    return s != nullptr ? static_cast<int32_t>(std::trunc(s->value())) : 0;
}

void csPublicEssencepopup::InitPublicEssencepopup(eng::GameObject* opener, int32_t publiccount,
                                                  int32_t essenceitemindex, int32_t needed, int32_t owned) {
    // The remainder is the operator's kind: 300003 gives 3. If that kind has no row, star stays 0
    // and still goes into the picture path.
    const int32_t kind = essenceitemindex % kEssencebase;
    int32_t star = 0;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        if (const auto it = db->m_hashOperators.find(kind); it != db->m_hashOperators.end() && it->second)
            star = it->second->STAR;
    SetSprite(m_imgLefticon, eng::Format("Images/UI/GameItem/icon-item-ess-{0:D1}00", star));
    SetText(m_strLeftcount, Grouped(publiccount));
    if (eng::Slider* s = m_sldItemcount.get()) {
        // The range is set before the value, so that the value is limited by the new maximum and
        // not an earlier one. With 1200 needed and 100 owned the start is 1100, but only 300 if
        // that is all the public essence there is. A need already covered starts at 0.
        s->SetMaxValue(static_cast<float>(std::max(publiccount, 0)));
        s->SetValue(static_cast<float>(std::max(0, needed - owned)));
        // Written after the change handler: this one has no grouping.
        SetText(m_strRightcount, std::to_string(Amount()));
    }
    SetSprite(m_imgRighticon, eng::Format("Images/UI/GameItem/icon-item-ess-{0:D3}", kind));
    m_objOpener = opener;
    m_iEssenceitemindex = essenceitemindex;
}

void csPublicEssencepopup::OnSliderChanged() {
    const eng::Slider* s = m_sldItemcount.get();
    if (s == nullptr) return;
    // The left count is what would remain: a maximum of 5000 and a value of 1100 show "3,900" and
    // "1,100".
    SetText(m_strLeftcount, Grouped(static_cast<int64_t>(std::trunc(s->maxValue() - s->value()))));
    SetText(m_strRightcount, Grouped(static_cast<int64_t>(std::trunc(s->value()))));
}

void csPublicEssencepopup::OnClickedPlus() {
    if (eng::Slider* s = m_sldItemcount.get()) s->SetValue(std::min(s->value() + 1.f, s->maxValue()));
}

void csPublicEssencepopup::OnClickedMinus() {
    if (eng::Slider* s = m_sldItemcount.get()) s->SetValue(std::max(s->value() - 1.f, 0.f));
}

void csPublicEssencepopup::OnInputend() {
    const eng::InputField* field = m_strInputtext.get();
    eng::Slider* s = m_sldItemcount.get();
    // Empty or unreadable input leaves the slider, and so the amount, as it was.
    if (field == nullptr || s == nullptr || field->text().empty()) return;
    int64_t value = 0;
    if (!ParseWhole(field->text(), value)) return;
    // Numbers out of range are pulled to the nearest end while still whole numbers: with a maximum
    // of 1500, 99999 becomes 1500 and -5 becomes 0.
    s->SetValue(static_cast<float>(std::clamp<int64_t>(value, 0, static_cast<int64_t>(s->maxValue()))));
}

void csPublicEssencepopup::OnClickedChange() {
    const int32_t amount = Amount();
    if (amount == 0) {
        csMessagePopup::ShowPopup(kNoamountText, false);
        return;
    }
    // The amount is handed over by value, so moving the slider while the request runs does not
    // change what was asked for.
    StartCoroutine(CoExchangePublicessence(amount), "CoExchangePublicessence");
}

void csPublicEssencepopup::OnClickedCancel() { eng::Destroy(gameObject()); }

eng::Task csPublicEssencepopup::CoExchangePublicessence(int32_t amount) {
    // Copied to a local so that the request lambda holds its own value and does not reach back
    // into the popup.
    const int32_t essence = m_iEssenceitemindex;
    // No reply changes nothing; a refusal or a reply that cannot be read shows the generic text.
    eng::TaskOf<csOutcome<ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U>> call =
        csRequestTask::Call<ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U>(
            [amount, essence](csNetworkManager& n) { return n.SendExchangePublicessence(amount, essence); },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U> outcome = co_await call;
    ProcessExchangePublicessence(outcome);
}

void csPublicEssencepopup::ProcessExchangePublicessence(
    const csOutcome<ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U>& outcome) {
    if (outcome.ok()) {
        // The opener is held by a reference that can be empty by now, hence the check. The popup
        // is only hidden, so it can be activated and filled again.
        if (eng::GameObject* opener = m_objOpener.get()) eng::SendMessage(opener, "RefreshItemlist");
        gameObject()->SetActive(false);
    } else if (outcome.unreadable() && outcome.answer().Opcode() != 0) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    }
}
