#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUIView.h"

namespace eng {
class Dropdown;
class InputField;
class Text;
}  // namespace eng
class csNetworkManager;
struct PacketEntry;

// The support inquiry form: type, e-mail, when it happened, free text, with the nickname and
// the phone model filled in. One GAME_QUESTION over a request client of its own.
class csCustomerQuestion : public csUIView {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/CustomerQuestion";
    static constexpr int32_t kMinLength = 10;  // displayed units, end mark included
    static constexpr int32_t kFirstYear = 2020;
    static constexpr const char* kTooShort = "내용을 좀 더 상세히 입력해주세요.";

    eng::Ref<eng::Text> m_txtNickname, m_txtPhoneos;
    eng::Ref<eng::Dropdown> m_ddTypes, m_ddYear, m_ddMonth, m_ddDay, m_ddHour;
    eng::Ref<eng::Text> m_txtType, m_txtYear, m_txtMonth, m_txtDay, m_txtHour;
    eng::Ref<eng::InputField> m_txtInpuEmail, m_txtInputContents;
    eng::Ref<eng::Text> m_txtEmail, m_txtContents;
    eng::Ref<eng::GameObject> m_uiCompletenotice;

    csCustomerQuestion();
    ~csCustomerQuestion() override;

    void Start() override;
    void OnClickedConfirm();
    void OnClickedRewrite();
    void OnClickedCancel();
    void OnClickedExit() override;

    // The typed text without its end marks; the length the check counts (its UTF-16 units plus
    // the one end mark of the display).
    std::string Contents() const;
    std::string Email() const;
    static int32_t DisplayedLength(const std::string& typed);
    // "Y M D H" of the four captions.
    std::string TimeText() const;
    // Fills the five dropdowns for a moment in UTC.
    void FillChoices(int year, int month, int day, int hour);

    bool m_bSending = false;
    // This inquiry's request client while one exists.
    csNetworkManager* Network() const { return m_NetworkManager.get(); }

private:
    eng::Task CoSendQuestion();
    std::unique_ptr<csNetworkManager> m_NetworkManager;  // this inquiry's own request client
};
