#include "tools/sendmail/csSendmailView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMail.h"
#include "testkit/ScreenTest.h"

namespace {

std::u16string Field(const std::vector<uint8_t>& p, size_t at, size_t bytes) {
    std::u16string out;
    for (size_t i = at; i + 1 < at + bytes && i + 1 < p.size(); i += 2)
        out.push_back(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
    while (!out.empty() && out.back() == u'\0') out.pop_back();
    return out;
}
int32_t Int(const std::vector<uint8_t>& p, size_t at) {
    return static_cast<int32_t>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (uint32_t{p[at + 3]} << 24));
}

// The game server is the shared test server; the mail server is a second one of its own.
class csSendmailViewTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSendmailTemplates();
        csSendmailView::m_strServerhost = mail.Host();
        csSendmailView::m_iServerport = mail.Port();
        eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 5, 1, 12));
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csSendmailView::kTemplate);
        tool = eng::Instantiate(tmpl, canvas)->GetComponent<csSendmailView>();
        stepper.Step(1);
    }
    void TearDown() override {
        eng::Clock::Reset();
        csSendmailView::m_strServerhost.clear();
        csSendmailView::m_iServerport = csSendmailView::kPort;
        ScreenTest::TearDown();
    }
    csSendmailitem* Row(int i) const {
        return tool->m_tfItemparent->GetChild(i)->GetComponent<csSendmailitem>();
    }
    int Rows() const { return tool->m_tfItemparent->childCount(); }
    void Fill(int i, const std::string& index, const std::string& count) {
        Row(i)->m_strItemindex->SetText(index);
        Row(i)->m_strCount->SetText(count);
    }
    bool SendAndWait() {
        tool->OnClickedSend();
        for (int frame = 0; frame < 600; ++frame) {
            if (csNetworkManager* n = tool->Network())
                if (!testkit::WaitUntil([&] { return !n->IsReceiving(); })) return false;
            if (!tool->IsSending()) return true;
            stepper.Step();
        }
        return false;
    }
    testkit::FakeServer mail;
    csSendmailView* tool = nullptr;
};

TEST_F(csSendmailViewTest, OpensOnTodayWithOneEmptyRow) {
    EXPECT_EQ(tool->m_txtSendname->text(), csSendmailView::kSender);
    EXPECT_EQ(tool->m_txtYear->text(), "2026");
    EXPECT_EQ(tool->m_txtMonth->text(), "5");
    EXPECT_EQ(tool->m_txtDay->text(), "1");
    EXPECT_EQ(Rows(), 1);
}

TEST_F(csSendmailViewTest, RowsAreAddedUpToFiveAndDeletedOnTheSecondTap) {
    Row(0)->OnClickAdditem();  // empty index: not accepted, stays in add mode
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(Row(0)->m_bAdded);
    for (int i = 0; i < 5; ++i) {
        Fill(i, std::to_string(100 + i), "1");
        Row(i)->OnClickAdditem();
        EXPECT_EQ(ScreenTest::Label(Row(i)->gameObject(), "Addbutton/Label"), csSendmailView::kDelete);
    }
    EXPECT_EQ(Rows(), 5);
    Row(1)->OnClickAdditem();  // deletes
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Row(1)->m_strItemindex->text(), "102");
}

TEST_F(csSendmailViewTest, SendMailGoesToItsOwnServerAndShowsTheAnswer) {
    const std::string shared = csNetworkManager::m_strGamehost;
    const int32_t sharedPort = csNetworkManager::m_iGameport;
    tool->m_txtRecvname->SetText("Commander");
    tool->m_txtTitle->SetText(std::string(40, 't'));  // over the 32-unit field
    tool->m_txtContent->SetText("Your reward\xE2\x80\x8B");
    Fill(0, "101", "5");
    Row(0)->OnClickAdditem();
    Fill(1, "", "");
    mail.Script(proto::Op(ZGSProtocol::ZGS_SEND_MAIL),
                {testkit::Reply(ZGSProtocol::ZGS_SEND_MAIL_SUCC_U, ZGS_SEND_MAIL_SUCC_U{})});
    ASSERT_TRUE(SendAndWait());
    EXPECT_EQ(tool->Result(), "SEND_MAIL_SUCC_U");
    EXPECT_EQ(ScreenTest::Label(tool->gameObject(), "Result"), "SEND_MAIL_SUCC_U");
    EXPECT_EQ(csNetworkManager::m_strGamehost, shared);
    EXPECT_EQ(csNetworkManager::m_iGameport, sharedPort);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SEND_MAIL).empty());  // nothing on the game server
    const auto requests = mail.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::vector<uint8_t>& p = requests[0].m_arrPayload;
    EXPECT_EQ(Field(p, 0, 64), u"Commander");
    EXPECT_EQ(Field(p, 64, 64), std::u16string(32, u't'));
    ASSERT_EQ(Int(p, 128), 11);
    EXPECT_EQ(Field(p, 132, 22), u"Your reward");
    const size_t after = 132 + 22;
    EXPECT_EQ(Int(p, after), 20260501);
    EXPECT_EQ(Int(p, after + 4), 101);
    EXPECT_EQ(Int(p, after + 8), 5);
    EXPECT_EQ(Int(p, after + 12), 0);
    EXPECT_EQ(p.size(), after + 44);
}

TEST_F(csSendmailViewTest, ARefusalIsShownWithItsCode) {
    tool->m_txtRecvname->SetText("Commander");
    mail.Script(proto::Op(ZGSProtocol::ZGS_SEND_MAIL),
                {testkit::Reply(ZGSProtocol::ZGS_SEND_MAIL_FAIL_U, ZGS_SEND_MAIL_FAIL_U{3})});
    ASSERT_TRUE(SendAndWait());
    EXPECT_EQ(tool->Result(), "SEND_MAIL_FAIL_U 3");
}

TEST_F(csSendmailViewTest, NothingIsSentWithoutAServerOrWithANonNumber) {
    Fill(0, "abc", "1");
    ASSERT_TRUE(SendAndWait());
    EXPECT_EQ(tool->Result(), "not a number: nothing sent");
    csSendmailView::m_strServerhost.clear();
    Fill(0, "101", "1");
    ASSERT_TRUE(SendAndWait());
    EXPECT_EQ(tool->Result(), "no send-mail server set");
    EXPECT_TRUE(mail.Requests().empty());
}

}  // namespace
