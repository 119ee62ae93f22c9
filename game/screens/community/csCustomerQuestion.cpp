/*
 * Runs the support inquiry form, from its prefilled fields to the sent question. Start fills the
 * dropdowns from the current UTC time and shows the nickname and device. Confirm checks the length
 * of the text, then starts a coroutine that collects the fields, sends them through a client owned
 * by the form and waits for the outcome. m_bSending spans that wait and blocks a second send.
 * Success shows a short notice and hides the form, while failure leaves it open with its text.
 */
#include "game/screens/community/csCustomerQuestion.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "engine/text/Utf.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAttendance.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// The mark is the zero-width space U+200B, three bytes in UTF-8. Just trailing marks go: "ab" plus
// two marks is 8 bytes and shrinks to 5, then 2. A mark inside the text stays.
std::string Strip(std::string_view text) {
    static constexpr std::string_view kMark = "\xE2\x80\x8B";
    while (text.size() >= kMark.size() && text.substr(text.size() - kMark.size()) == kMark)
        text.remove_suffix(kMark.size());
    return std::string(text);
}

// Without the data tables the result is an empty string, so a list still gets its full number of
// rows and the row indexes stay right.
std::string Code(const char* key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->m_Popupcodes.GetText(key) : std::string();
}

std::string Caption(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); }

void Fill(const eng::Ref<eng::Dropdown>& dd, const std::vector<std::string>& options, int chosen) {
    eng::Dropdown* d = dd.get();
    if (d == nullptr) return;
    d->ClearOptions();
    d->AddOptions(options);
    // The options must be in place before a row is chosen. Choosing without notifying keeps this
    // setup from looking like a choice by the player, so the shown caption is refreshed by hand.
    d->SetValueWithoutNotify(chosen);
    d->RefreshShownValue();
}

}  // namespace

csCustomerQuestion::csCustomerQuestion() = default;
csCustomerQuestion::~csCustomerQuestion() = default;

// Text keys 1 to 4 are inquiry types, 5 to 16 months and 17 to 19 the first three days. Rows count
// from 0, so 1 March 2026 selects year row 6, month row 2 (key 7) and day row 0 (key 17).
void csCustomerQuestion::FillChoices(int year, int month, int day, int hour) {
    std::vector<std::string> types;
    for (int i = 1; i <= 4; ++i) types.push_back(Code(("csCustomerQuestion1-" + std::to_string(i)).c_str()));
    Fill(m_ddTypes, types, 0);
    std::vector<std::string> years;
    for (int y = kFirstYear; y <= year; ++y) years.push_back(std::to_string(y));
    Fill(m_ddYear, years, year - kFirstYear);
    std::vector<std::string> months;
    for (int i = 5; i <= 16; ++i)
        months.push_back(Code(("csCustomerQuestion1-" + std::to_string(i)).c_str()));
    Fill(m_ddMonth, months, month - 1);
    std::vector<std::string> days;
    for (int i = 17; i <= 19; ++i) days.push_back(Code(("csCustomerQuestion1-" + std::to_string(i)).c_str()));
    for (int d = 4; d <= 31; ++d) days.push_back(std::to_string(d) + "th");
    Fill(m_ddDay, days, day - 1);
    std::vector<std::string> hours;
    for (int h = 0; h < 24; ++h) hours.push_back(std::to_string(h));
    Fill(m_ddHour, hours, hour);
}

void csCustomerQuestion::Start() {
    csUIView::Start();
    // One reading of the clock serves every list, so the parts cannot disagree when an hour or a
    // day turns over.
    const eng::DateTime now = eng::Clock::UtcNow();
    FillChoices(now.Year(), now.Month(), now.Day(), now.Hour());
    if (eng::Text* t = m_txtNickname.get())
        if (const csUserManager* um = csUserManager::INSTANCE.get()) t->SetText(um->m_strNickname);
    if (eng::Text* t = m_txtPhoneos.get()) {
        const eng::ISystemInfo& info = eng::Device::SystemInfo();
        t->SetText(info.DeviceModel() + "(" + info.OperatingSystem() + ")");
    }
}

std::string csCustomerQuestion::Contents() const {
    if (const eng::InputField* f = m_txtInputContents.get()) return Strip(f->text());
    return Strip(Caption(m_txtContents));
}

std::string csCustomerQuestion::Email() const {
    if (const eng::InputField* f = m_txtInpuEmail.get()) return Strip(f->text());
    return Strip(Caption(m_txtEmail));
}

// Eight typed characters give 8 + 1 = 9 and are refused, nine give 10 and pass. A character
// outside the basic plane counts as two units.
int32_t csCustomerQuestion::DisplayedLength(const std::string& typed) {
    return static_cast<int32_t>(eng::Utf8ToUtf16(typed).size()) + 1;
}

std::string csCustomerQuestion::TimeText() const {
    return Caption(m_txtYear) + " " + Caption(m_txtMonth) + " " + Caption(m_txtDay) + " " +
           Caption(m_txtHour);
}

void csCustomerQuestion::OnClickedConfirm() {
    if (m_bSending) return;
    if (DisplayedLength(Contents()) < kMinLength) {
        csMessagePopup::ShowPopup(kTooShort);
        return;
    }
    // Set before the coroutine starts, so another press returns early until the outcome is in.
    m_bSending = true;
    StartCoroutine(CoSendQuestion(), "CoSendQuestion");
}

eng::Task csCustomerQuestion::CoSendQuestion() {
    // A client of its own, on the game server the player chose (the class-wide target).
    m_NetworkManager = std::make_unique<csNetworkManager>();
    // The fields are read once, before the wait. The lambda holds copies, so edits made while the
    // request runs do not change what is sent.
    const std::string phone = Caption(m_txtPhoneos);
    const std::string type = Caption(m_txtType);
    const std::string email = Email();
    const std::string when = TimeText();
    const std::string contents = Contents();
    eng::TaskOf<csOutcome<ZGS_GAME_QUESTION_SUCC_U>> call = csRequestTask::Call<ZGS_GAME_QUESTION_SUCC_U>(
        [=](csNetworkManager& n) { return n.SendGameQuestion(phone, type, email, when, contents); },
        {.network = m_NetworkManager.get()});
    const csOutcome<ZGS_GAME_QUESTION_SUCC_U> outcome = co_await call;
    // Cleared before the outcome is looked at, so a refused question can be sent again.
    m_bSending = false;
    // Refused, unreadable or given up: the request showed the generic text.
    if (!outcome.ok()) co_return;
    if (eng::GameObject* notice = m_uiCompletenotice.get()) notice->SetActive(true);
    co_await eng::WaitSeconds(1.f);
    // Looked up again after the wait, because the notice may have been destroyed in that second.
    if (eng::GameObject* notice = m_uiCompletenotice.get()) notice->SetActive(false);
    gameObject()->SetActive(false);
}

// Clears captions as well as input fields, since Contents and Email fall back to the captions when
// no input field is bound.
void csCustomerQuestion::OnClickedRewrite() {
    if (eng::InputField* f = m_txtInputContents.get()) f->SetText("");
    if (eng::InputField* f = m_txtInpuEmail.get()) f->SetText("");
    if (eng::Text* t = m_txtContents.get()) t->SetText("");
    if (eng::Text* t = m_txtEmail.get()) t->SetText("");
}

void csCustomerQuestion::OnClickedCancel() { gameObject()->SetActive(false); }

void csCustomerQuestion::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
