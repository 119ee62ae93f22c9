#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Dropdown;
class InputField;
class ObjectTemplate;
class Text;
}  // namespace eng
class csNetworkManager;
class csSendmailView;

// One reward row of the tool: item index and count; once added its button deletes it.
class csSendmailitem : public eng::Component {
public:
    eng::Ref<eng::InputField> m_strItemindex;
    eng::Ref<eng::InputField> m_strCount;
    eng::Ref<csSendmailView> m_Sendmailview;
    bool m_bAdded = false;

    void InitSendmailitem(csSendmailView* owner) { m_Sendmailview = owner; }
    void OnClickAdditem();
};

// The staff tool for writing a mail to a player: recipient, title, text, last day of validity
// and up to five rewards. It sends SEND_MAIL through a request client of its own, pointed at the
// send-mail server, and shows the server's answer.
class csSendmailView : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Tools/Sendmailview";
    static constexpr const char* kItemTemplate = "Prefabs/Tools/Sendmailitem";
    static constexpr int32_t kPort = 4964;
    static constexpr int32_t kMaxRows = 5;
    static constexpr int32_t kFirstYear = 2020;
    static constexpr const char* kSender = "지구연방 우주군사령부";
    static constexpr const char* kDelete = "삭제";

    // The send-mail server; empty until configured (nothing is sent then).
    inline static std::string m_strServerhost;
    inline static int32_t m_iServerport = kPort;

    eng::Ref<eng::Text> m_txtSendname;
    eng::Ref<eng::InputField> m_txtRecvname, m_txtTitle, m_txtContent;
    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfSendmailitem;
    eng::Ref<eng::Dropdown> m_ddServer;
    eng::Ref<eng::Text> m_txtServer;
    eng::Ref<eng::Dropdown> m_ddYear, m_ddMonth, m_ddDay;
    eng::Ref<eng::Text> m_txtYear, m_txtMonth, m_txtDay;
    eng::Ref<eng::Text> m_txtResult;  // the server's answer

    csSendmailView();
    ~csSendmailView() override;

    void Start() override;
    void OnClickedSend();
    // Accepts a filled row and adds the next empty one; false when the row's index is empty.
    bool OnClickedAdditem(csSendmailitem* row);
    void FillDates(int year, int month, int day);

    bool IsSending() const { return m_bSending; }
    // "SEND_MAIL_SUCC_U", "SEND_MAIL_FAIL_U <code>", or why nothing was sent.
    const std::string& Result() const { return m_strResult; }
    // The tool's request client while one exists.
    csNetworkManager* Network() const { return m_NetworkManager.get(); }

    // The validity date yyyymmdd of the three captions; false when one is not a number.
    bool ValidDate(int32_t& date) const;

private:
    void AddRow();
    void SetResult(std::string text);
    eng::Task CoSendmail();

    std::unique_ptr<csNetworkManager> m_NetworkManager;
    bool m_bSending = false;
    std::string m_strResult;
};

// Registers the tool's two templates.
void RegisterSendmailTemplates();
