// The staff send-mail program: writes one mail to a player through the send-mail server.
//
//   sendmail --host HOST --to NAME --title TITLE --text TEXT [--date YYYYMMDD] [--item INDEX:COUNT]...
//
// The server's address has no default: --host, else the environment's WEX_SENDMAIL_HOST, else the
// build setting WEX_SENDMAIL_HOST. Prints the server's answer; exit status 0 only on success.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/ui/csUITemplates.h"
#include "tools/sendmail/csSendmailView.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: sendmail --host HOST --to NAME --title TITLE --text TEXT [--date YYYYMMDD] "
                 "[--item INDEX:COUNT]... (up to 5 items)\n");
    return 2;
}

void Choose(eng::Dropdown* dd, const std::string& text) {
    if (dd == nullptr) return;
    const auto& options = dd->options();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].text == text) dd->SetValue(static_cast<int>(i));
}

}  // namespace

int main(int argc, char** argv) {
    std::string host, to, title, text, date;
    std::vector<std::pair<std::string, std::string>> items;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--host") {
            host = value;
        } else if (arg == "--to") {
            to = value;
        } else if (arg == "--title") {
            title = value;
        } else if (arg == "--text") {
            text = value;
        } else if (arg == "--date") {
            date = value;
        } else if (arg == "--item") {
            const size_t colon = value.find(':');
            if (colon == std::string::npos || items.size() >= csSendmailView::kMaxRows) return Usage();
            items.emplace_back(value.substr(0, colon), value.substr(colon + 1));
        } else {
            return Usage();
        }
    }
    if (host.empty())
        if (const char* env = std::getenv("WEX_SENDMAIL_HOST")) host = env;
    if (!host.empty()) csSendmailView::m_strServerhost = host;
    if (to.empty()) return Usage();

    RegisterUiTemplates();
    RegisterSendmailTemplates();
    eng::GameObject* obj =
        eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csSendmailView::kTemplate));
    auto* view = obj != nullptr ? obj->GetComponent<csSendmailView>() : nullptr;
    if (view == nullptr) return 1;
    eng::Loop::Tick(1.f / 60.f);  // its first frame fills the dates and the first row
    if (view->m_strServerhost.empty()) {
        std::fprintf(stderr, "sendmail: no send-mail server set (--host or WEX_SENDMAIL_HOST)\n");
        return 2;
    }
    view->m_txtRecvname->SetText(to);
    view->m_txtTitle->SetText(title);
    view->m_txtContent->SetText(text);
    if (date.size() == 8) {
        Choose(view->m_ddYear.get(), date.substr(0, 4));
        Choose(view->m_ddMonth.get(), std::to_string(std::atoi(date.substr(4, 2).c_str())));
        Choose(view->m_ddDay.get(), std::to_string(std::atoi(date.substr(6, 2).c_str())));
    }
    for (const auto& [index, count] : items) {
        eng::GameObject* parent = view->m_tfItemparent.get();
        auto* row = parent->GetChild(parent->childCount() - 1)->GetComponent<csSendmailitem>();
        row->m_strItemindex->SetText(index);
        row->m_strCount->SetText(count);
        row->OnClickAdditem();
        eng::Loop::Tick(1.f / 60.f);
    }
    view->OnClickedSend();
    for (int frame = 0; frame < 60 * 60 && (frame == 0 || view->IsSending()); ++frame)
        eng::Loop::Tick(1.f / 60.f);
    std::printf("%s\n", view->Result().c_str());
    return view->Result() == "SEND_MAIL_SUCC_U" ? 0 : 1;
}
