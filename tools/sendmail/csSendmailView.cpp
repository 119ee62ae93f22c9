/*
 * Builds and runs a form that sends one in-game mail with up to five item rewards and shows the
 * server's reply as text. The two builders at the end create the widget trees and fill the view's
 * references; Start then sets the date lists and adds the first reward row. Each row calls back
 * into its view when its button is clicked, and the view decides whether the row is accepted and
 * another one follows. Sending runs as a coroutine that reads the widgets, validates them, sends
 * through a separate client and stores the outcome. A flag held from click to outcome keeps two
 * sends from overlapping.
 */
#include "tools/sendmail/csSendmailView.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMail.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

#ifndef WEX_SENDMAIL_HOST
// The build may define this itself; Start uses it only while m_strServerhost is still empty.
#define WEX_SENDMAIL_HOST ""
#endif

namespace {

// Removes every trailing copy of a three-byte mark, so a field holding nothing but marks counts as
// empty. Marks elsewhere in the text stay.
std::string Strip(std::string_view text) {
    static constexpr std::string_view kMark = "\xE2\x80\x8B";
    while (text.size() >= kMark.size() && text.substr(text.size() - kMark.size()) == kMark)
        text.remove_suffix(kMark.size());
    return std::string(text);
}

// A null reference reads as an empty string, the same as a field left blank.
std::string Typed(const eng::Ref<eng::InputField>& f) { return f ? Strip(f->text()) : std::string(); }

// A whole decimal number of the text, or false.
bool Number(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    // The end check rejects trailing characters: "12a" parses as 12 but returns false. In that
    // case out has already been written, so callers must go by the return value.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The cut must not be empty: an empty string is found at every pass and the loop would never end.
std::string Without(std::string text, std::string_view cut) {
    for (size_t at = text.find(cut); at != std::string::npos; at = text.find(cut)) text.erase(at, cut.size());
    return text;
}

// Replaces the options before setting the index, since chosen refers to the new list.
void Fill(const eng::Ref<eng::Dropdown>& dd, const std::vector<std::string>& options, int chosen) {
    eng::Dropdown* d = dd.get();
    if (d == nullptr) return;
    d->ClearOptions();
    d->AddOptions(options);
    d->SetValueWithoutNotify(chosen);
    d->RefreshShownValue();
}

}  // namespace

// One button serves both roles, chosen by m_bAdded: the first accepted click adds the row, the
// next one deletes it. Detaching comes before Destroy because the view counts and reads rows
// through the parent's children.
void csSendmailitem::OnClickAdditem() {
    if (m_bAdded) {
        eng::GameObject* obj = gameObject();
        obj->transform()->SetParent(nullptr, false);  // out of the list at once
        eng::Destroy(obj);
        return;
    }
    csSendmailView* owner = m_Sendmailview.get();
    // A row without an index stays in add mode.
    if (owner != nullptr && owner->OnClickedAdditem(this)) m_bAdded = true;
}

csSendmailView::csSendmailView() = default;
csSendmailView::~csSendmailView() = default;

// The index of each choice is its offset from the first entry: for 2024 the list runs 2020 to 2024
// and index 4 is chosen. The year must not be below kFirstYear, or the list is empty and the index
// negative.
void csSendmailView::FillDates(int year, int month, int day) {
    std::vector<std::string> years;
    for (int y = kFirstYear; y <= year; ++y) years.push_back(std::to_string(y));
    Fill(m_ddYear, years, year - kFirstYear);
    std::vector<std::string> months;
    for (int m = 1; m <= 12; ++m) months.push_back(std::to_string(m));
    Fill(m_ddMonth, months, month - 1);
    std::vector<std::string> days;
    for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
    Fill(m_ddDay, days, day - 1);
}

void csSendmailView::Start() {
    // The host is static, so a value assigned before Start wins and is shared by all views.
    if (m_strServerhost.empty()) m_strServerhost = WEX_SENDMAIL_HOST;
    if (eng::Text* t = m_txtSendname.get()) t->SetText(kSender);
    const eng::DateTime now = eng::Clock::UtcNow();
    FillDates(now.Year(), now.Month(), now.Day());
    AddRow();
}

void csSendmailView::AddRow() {
    eng::GameObject* parent = m_tfItemparent.get();
    const eng::ObjectTemplate* tmpl = m_pfSendmailitem.get();
    if (parent == nullptr || tmpl == nullptr) return;
    eng::GameObject* row = eng::Instantiate(tmpl, parent);
    if (row == nullptr) return;
    row->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // Without this back reference the row's button could not reach OnClickedAdditem and the row
    // would stay in add mode.
    if (auto* item = row->GetComponent<csSendmailitem>()) item->InitSendmailitem(this);
}

bool csSendmailView::OnClickedAdditem(csSendmailitem* row) {
    if (row == nullptr || Typed(row->m_strItemindex).empty()) return false;
    // Relies on the tree from BuildSendmailitem: the node must be named "Addbutton" and its label
    // must be child 0.
    if (eng::GameObject* button = row->gameObject()->FindChild("Addbutton"))
        if (eng::GameObject* labelObj = button->GetChild(0))
            if (auto* label = labelObj->GetComponent<eng::Text>()) label->SetText(kDelete);
    eng::GameObject* parent = m_tfItemparent.get();
    // The accepted row is already among the children. Accepting the fourth gives 4 < 5 and adds a
    // fifth; accepting the fifth adds nothing.
    if (parent != nullptr && parent->childCount() < kMaxRows) AddRow();
    return true;
}

bool csSendmailView::ValidDate(int32_t& date) const {
    // The date comes from the shown captions, not from the dropdown indices. Year "2024", month
    // "3월" and day "15일" become 20240000 + 300 + 15 = 20240315.
    const std::string year = m_txtYear ? m_txtYear->text().substr(0, 4) : std::string();
    const std::string month = m_txtMonth ? Without(m_txtMonth->text(), "월") : std::string();
    const std::string day = m_txtDay ? Without(m_txtDay->text(), "일") : std::string();
    int32_t y = 0, m = 0, d = 0;
    if (!Number(year, y) || !Number(month, m) || !Number(day, d)) return false;
    date = y * 10000 + m * 100 + d;
    return true;
}

void csSendmailView::SetResult(std::string text) {
    m_strResult = std::move(text);
    if (eng::Text* t = m_txtResult.get()) t->SetText(m_strResult);
}

void csSendmailView::OnClickedSend() {
    // CoSendmail clears this flag on each of its exits; a new early return there must do so too,
    // or the button stays dead.
    if (m_bSending) return;
    m_bSending = true;
    StartCoroutine(CoSendmail(), "CoSendmail");
}

eng::Task csSendmailView::CoSendmail() {
    // The fields are read after this wait, so they are taken as they stand on resuming, not at the
    // click.
    co_await eng::NextFrame();
    if (m_strServerhost.empty()) {
        SetResult("no send-mail server set");
        m_bSending = false;
        co_return;
    }
    int32_t date = 0;
    // Slots start at zero, so unused ones go out as item 0 with count 0.
    std::array<int32_t, kMaxRows> items{};
    std::array<int32_t, kMaxRows> counts{};
    bool ok = ValidDate(date);
    if (eng::GameObject* parent = m_tfItemparent.get(); ok && parent != nullptr) {
        size_t slot = 0;
        // The slot advances with the child even when a row is skipped: with the second row empty,
        // items[1] stays 0 and the third row still fills items[2]. A row counts once its index is
        // typed, whether or not its button was clicked.
        for (int i = 0; i < parent->childCount() && slot < items.size(); ++i, ++slot) {
            const auto* row = parent->GetChild(i)->GetComponent<csSendmailitem>();
            const std::string index = row != nullptr ? Typed(row->m_strItemindex) : std::string();
            if (index.empty()) continue;
            // An empty or non-numeric count beside a typed index stops the whole mail, not just
            // this row.
            if (!Number(index, items[slot]) || !Number(Typed(row->m_strCount), counts[slot])) ok = false;
        }
    }
    if (!ok) {
        SetResult("not a number: nothing sent");
        m_bSending = false;
        co_return;
    }
    // Its own client: the class-wide game server stays as it is for every other client.
    m_NetworkManager = std::make_unique<csNetworkManager>();
    m_NetworkManager->SetTarget(m_strServerhost, m_iServerport);
    const std::string recipient = Typed(m_txtRecvname);
    const std::string title = Typed(m_txtTitle);
    const std::string text = Typed(m_txtContent);
    std::string result;
    eng::TaskOf<bool> request = csRequestTask::Request(
        [=](csNetworkManager& n) {
            // The lambda holds its own copies of the texts, date and arrays. The reply handler
            // instead writes to result by reference, which works because that local lives in the
            // coroutine frame across the co_await.
            return n.SendSendMail(recipient, title, text, date, items[0], counts[0], items[1], counts[1],
                                  items[2], counts[2], items[3], counts[3], items[4], counts[4]);
        },
        [&result](std::vector<PacketEntry>& replies) {
            // Replies with other opcodes are ignored; if several match, the last one decides the
            // result.
            for (const PacketEntry& r : replies) {
                if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_SEND_MAIL_SUCC_U)) {
                    result = "SEND_MAIL_SUCC_U";
                } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_SEND_MAIL_FAIL_U)) {
                    ZGS_SEND_MAIL_FAIL_U fail;
                    // A payload that cannot be read still reports the failure, only without its
                    // code; a code of 3 would give "SEND_MAIL_FAIL_U 3".
                    result = csREAD_ZGSProtocol::csREAD_ZGS_SEND_MAIL_FAIL_U(r.m_arrPayload, fail)
                                 ? "SEND_MAIL_FAIL_U " + std::to_string(fail.m_iResult)
                                 : "SEND_MAIL_FAIL_U";
                }
            }
        },
        {.network = m_NetworkManager.get()});
    const bool answered = co_await request;
    // An empty result here means replies came but none carried either of the two opcodes.
    SetResult(!answered ? "no answer" : result.empty() ? "no result in the answer" : result);
    // Cleared after SetResult, so whoever sees IsSending() turn false finds the new Result() in
    // place.
    m_bSending = false;
}

// ---- templates ----

namespace {

eng::GameObject* BuildSendmailitem(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Sendmailitem");
    auto* row = b.Target<csSendmailitem>();
    row->m_strItemindex = b.Input("Itemindex");
    row->m_strCount = b.Input("Count");
    csTreeBuilder button = b.Node("Addbutton");
    button.AsButton(&csSendmailitem::OnClickAdditem);
    // The starting caption; OnClickedAdditem replaces it with kDelete once the row is accepted.
    button.Label("Label")->SetText("추가");
    return b;
}

// The same label becomes the dropdown's caption and the view's text reference, which is how
// ValidDate gets at the chosen values.
eng::Dropdown* Choice(const csTreeBuilder& b, const char* name, eng::Ref<eng::Text>& caption) {
    csTreeBuilder node = b.Node(name);
    auto* dd = node.Add<eng::Dropdown>();
    eng::Text* label = node.Label("Label");
    dd->SetCaptionText(label);
    caption = label;
    return dd;
}

eng::GameObject* BuildSendmailview(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Sendmailview");
    auto* view = b.Target<csSendmailView>();
    view->m_txtSendname = b.Label("Sendname");
    view->m_txtRecvname = b.Input("Recvname");
    view->m_txtTitle = b.Input("Title");
    view->m_txtContent = b.Input("Content");
    view->m_tfItemparent = b.Node("Items");
    // AddRow instantiates this template for each row and does nothing if it is null.
    view->m_pfSendmailitem = eng::Resources::Load<eng::ObjectTemplate>(csSendmailView::kItemTemplate);
    view->m_ddServer = Choice(b, "Server", view->m_txtServer);
    view->m_ddYear = Choice(b, "Year", view->m_txtYear);
    view->m_ddMonth = Choice(b, "Month", view->m_txtMonth);
    view->m_ddDay = Choice(b, "Day", view->m_txtDay);
    view->m_txtResult = b.Label("Result");
    b.Button("Send", &csSendmailView::OnClickedSend);
    return b;
}

}  // namespace

// Registers the row under the same kItemTemplate constant that BuildSendmailview loads, so the two
// must change together.
void RegisterSendmailTemplates() {
    csUITemplates::Register(csSendmailView::kItemTemplate, BuildSendmailitem);
    csUITemplates::Register(csSendmailView::kTemplate, BuildSendmailview);
}
