/*
 * Tests the inquiry form through its real template, with a fixed clock, numbered texts and
 * scripted server replies. The fixture opens the form and gives it a frame; the tests then write
 * into the fields, press buttons by name and check popups, visibility and the bytes of the sent
 * payload. Since the form sends through its own client, SettleOwn waits on that client while
 * stepping frames.
 */
#include "game/screens/community/csCustomerQuestion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/protocol/zgsAttendance.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ScreenTest.h"

namespace {

// The same three bytes that the form strips. Write appends them to both fields, so each test that
// uses it also covers the stripping.
constexpr const char* kInputMark = "\xE2\x80\x8B";

// The UTF-16 text of a fixed field of the payload, trailing NULs removed.
std::u16string Field(const std::vector<uint8_t>& p, size_t at, size_t bytes) {
    // Units are stored low byte first. The loop stops at the end of the field or of the payload,
    // whichever comes first, so a short payload yields a shorter text and no read past its end.
    std::u16string out;
    for (size_t i = at; i + 1 < at + bytes && i + 1 < p.size(); i += 2)
        out.push_back(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
    while (!out.empty() && out.back() == u'\0') out.pop_back();
    return out;
}
int32_t Int(const std::vector<uint8_t>& p, size_t at) {
    // The top byte is widened to unsigned first, because shifting it by 24 as a signed int could
    // run into the sign bit. The caller must make sure four bytes exist at the offset.
    return static_cast<int32_t>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (uint32_t{p[at + 3]} << 24));
}

class csCustomerQuestionTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Templates, texts, nickname and clock must all be ready before the form is opened,
        // because Start reads them.
        RegisterCommunityTemplates();
        csJsondatas& db = Store();
        // Each text carries its key number, so a result shows which key was used: "T7" is the
        // month March.
        for (int i = 1; i <= 19; ++i)
            db.m_Popupcodes.AddText("csCustomerQuestion1-" + std::to_string(i), "T" + std::to_string(i));
        um->m_strNickname = "Pilot";
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 1, 7, 45));
        opener = eng::GameObject::CreateUI("Settingview", canvas);
        form = ShowCustomerQuestion(opener)->GetComponent<csCustomerQuestion>();
        stepper.Step(1);
    }
    void TearDown() override {
        // The test clock is shared state and would otherwise leak into later tests.
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    void Write(const std::string& email, const std::string& contents) {
        form->m_txtInpuEmail->SetText(email + kInputMark);
        form->m_txtInputContents->SetText(contents + kInputMark);
    }
    // Settle for the form's own request client: each frame waits for its batch in real time.
    bool SettleOwn() {
        // Gives up after 600 frames. Success needs both a recorded question and no remaining work,
        // so a form that never sends anything ends in false.
        for (int frame = 0; frame < 600; ++frame) {
            if (csNetworkManager* n = form->Network())
                if (!testkit::WaitUntil([&] { return !n->IsReceiving(); })) return false;
            if (!Sent(ZGSProtocol::ZGS_GAME_QUESTION).empty() && Busy() == 0) return true;
            stepper.Step();
        }
        return false;
    }
    eng::GameObject* opener = nullptr;
    csCustomerQuestion* form = nullptr;
};

TEST_F(csCustomerQuestionTest, OpensOnTheCurrentUtcMoment) {
    // The year list starts at 2020, so 2026 is row 6.
    EXPECT_EQ(form->m_ddYear->value(), 6);
    EXPECT_EQ(form->m_ddYear->options().back().text, "2026");
    EXPECT_EQ(form->m_ddMonth->value(), 2);
    EXPECT_EQ(form->m_ddDay->value(), 0);
    EXPECT_EQ(form->m_txtHour->text(), "7");
    EXPECT_EQ(form->m_ddDay->options()[3].text, "4th");
    EXPECT_EQ(form->m_txtNickname->text(), "Pilot");
    EXPECT_EQ(form->TimeText(), "2026 T7 T17 7");
}

TEST_F(csCustomerQuestionTest, NineTypedCharactersPassTheLengthRule) {
    // The Korean case is 11 UTF-16 units with its two spaces, though 29 bytes in UTF-8; the rule
    // counts units.
    const std::vector<std::pair<std::string, bool>> cases{
        {"12345678", false}, {"123456789", true}, {"", false}, {"한국어로 아홉 글자다", true}};
    for (const auto& [typed, sends] : cases) {
        ClearPopups();
        EXPECT_EQ(csCustomerQuestion::DisplayedLength(typed) >= csCustomerQuestion::kMinLength, sends)
            << typed;
    }
    // Goes through the button with the end mark in place. If the mark were counted as typed text,
    // 8 + 1 + 1 would reach 10 and the question would be sent.
    Write("a@b.c", "12345678");
    ASSERT_TRUE(Press(form, "Confirm"));
    EXPECT_EQ(Popups(),
              std::vector<std::string>{csMessagePopup::GetEngmessage(csCustomerQuestion::kTooShort)});
    // Gives a wrongly started send a few frames to show up before the check that nothing went out.
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_GAME_QUESTION).empty());
}

TEST_F(csCustomerQuestionTest, SendsTheFieldsWithoutEndMarksCutToTheirWidths) {
    const std::string longMail = std::string(30, 'm') + "@" + "\xF0\x9F\x98\x80" + "xyz";  // 31 + a pair + 3
    Write(longMail, "Cannot log in");
    Script(ZGSProtocol::ZGS_GAME_QUESTION,
           {testkit::Reply(ZGSProtocol::ZGS_GAME_QUESTION_SUCC_U, ZGS_GAME_QUESTION_SUCC_U{})});
    ASSERT_TRUE(Press(form, "Confirm"));
    ASSERT_TRUE(SettleOwn());
    const auto sent = Sent(ZGSProtocol::ZGS_GAME_QUESTION);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<uint8_t>& p = sent[0].m_arrPayload;
    EXPECT_EQ(Field(p, 136, 32), u"T1");
    // 32 units: the pair would be split at unit 32, so the field ends before it.
    EXPECT_EQ(Field(p, 168, 64), eng::Utf8ToUtf16(std::string(30, 'm') + "@"));
    EXPECT_EQ(Field(p, 232, 64), u"2026 T7 T17 7");
    // The length counts UTF-16 units, not bytes: 13 units take the 26 bytes that follow at offset
    // 300 and end the payload.
    EXPECT_EQ(Int(p, 296), 13);
    EXPECT_EQ(Field(p, 300, 26), u"Cannot log in");
    EXPECT_EQ(p.size(), 300u + 26u);
    EXPECT_TRUE(form->m_uiCompletenotice->activeSelf());
    // Enough frames to outlast the one-second notice, after which the form hides itself.
    stepper.Step(61);
    EXPECT_FALSE(form->m_uiCompletenotice->activeSelf());
    EXPECT_FALSE(form->gameObject()->activeSelf());
}

// After a refusal the form must stay open, so the player keeps the text and can try again.
TEST_F(csCustomerQuestionTest, ARefusalShowsTheGenericTextNotTheNotice) {
    Write("a@b.c", "Something happened");
    Script(ZGSProtocol::ZGS_GAME_QUESTION,
           {testkit::Reply(ZGSProtocol::ZGS_GAME_QUESTION_FAIL_U, ZGS_GAME_QUESTION_FAIL_U{2})});
    ASSERT_TRUE(Press(form, "Confirm"));
    ASSERT_TRUE(SettleOwn());
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_FALSE(form->m_uiCompletenotice->activeSelf());
    EXPECT_TRUE(form->gameObject()->activeSelf());
}

TEST_F(csCustomerQuestionTest, CancelKeepsTheTextExitDestroys) {
    Write("a@b.c", "kept text here");
    ASSERT_TRUE(Press(form, "Cancel"));
    EXPECT_FALSE(form->gameObject()->activeSelf());
    form->gameObject()->SetActive(true);
    EXPECT_EQ(form->Contents(), "kept text here");
    // A tracked reference turns empty when its object is destroyed, which the raw form pointer
    // could not show. The step below lets the destruction take effect.
    eng::Ref<eng::GameObject> obj(form->gameObject());
    ASSERT_TRUE(Press(form, "Exit"));
    stepper.Step(1);
    EXPECT_FALSE(obj);
}

}  // namespace
