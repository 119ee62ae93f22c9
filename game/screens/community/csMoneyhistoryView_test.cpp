/*
 * Drives the money history screen against scripted answers and checks what its lines, tabs and
 * popup show. A test queues the answers with Script before the opening or press that sends the
 * request, lets Settle deliver them, then reads the widgets. History and Entry build those
 * answers, while Kinds decodes the requests the screen sent, which tells an answer taken from the
 * cache from one asked for again.
 */
#include "game/screens/community/csMoneyhistoryView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ScreenTest.h"

namespace {

// date packs year, month and day as decimal digits and time packs hours, minutes and seconds, so
// 20240305 and 93005 stand for 2024/03/05 09:30:05.
ZGS_MONEYHISTORY Entry(int32_t date, int32_t time, int32_t money, int64_t total, const char* tag) {
    return ZGS_MONEYHISTORY{date, time, money, total, eng::Utf8ToUtf16(tag)};
}

// The count written ahead of the lines comes from the same vector, so the two cannot disagree in a
// built answer.
PacketEntry History(std::vector<ZGS_MONEYHISTORY> lines) {
    return testkit::Frame(ZGSProtocol::ZGS_GET_MYMONEYHISTORY_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMONEYHISTORY_SUCC_U(w, static_cast<int32_t>(lines.size()),
                                                                        lines);
    });
}

class csMoneyhistoryViewTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterCommunityTemplates();
        opener = eng::GameObject::CreateUI("Settingview", canvas);
    }
    csMoneyhistoryView* Open() {
        eng::GameObject* obj = ShowMoneyhistoryView(opener);
        return obj != nullptr ? obj->GetComponent<csMoneyhistoryView>() : nullptr;
    }
    static int Lines(csMoneyhistoryView* v) { return v->m_tfMoneyitemparent->childCount(); }
    std::vector<int32_t> Kinds() const {
        std::vector<int32_t> out;
        // A request whose payload does not decode is left out, so it shows up as a missing number
        // in the compared list.
        for (const auto& r : Sent(ZGSProtocol::ZGS_GET_MYMONEYHISTORY)) {
            if (const auto rec = testkit::Asked<ZGS_GET_MYMONEYHISTORY>(r.m_arrPayload))
                out.push_back(rec->m_iType);
        }
        return out;
    }
    eng::GameObject* opener = nullptr;
};

TEST_F(csMoneyhistoryViewTest, LinesShowTimesAndGroupedAmounts) {
    struct Case {
        ZGS_MONEYHISTORY entry;
        const char *time, *money, *total;
    };
    // Time 5 checks the padding to 00:00:05, a zero amount is drawn as empty text rather than 0,
    // and a negative amount keeps its sign and its grouping.
    const std::vector<Case> cases{
        {Entry(20240305, 93005, 1500, 12345678, "Shop"), "2024/03/05 09:30:05", "1,500", "12,345,678"},
        {Entry(20241231, 235959, 0, 0, "Zero"), "2024/12/31 23:59:59", "", ""},
        {Entry(20240101, 5, -2500, 700, "Spent"), "2024/01/01 00:00:05", "-2,500", "700"},
    };
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csMoneyhistoryView::kItemTemplate);
    for (const Case& c : cases) {
        auto* line = eng::Instantiate(tmpl, canvas)->GetComponent<csMoneyhistoryitem>();
        line->InitMoneyhistoryitem(c.entry);
        EXPECT_EQ(line->m_strTime->text(), c.time);
        EXPECT_EQ(line->m_strMoney->text(), c.money) << c.time;
        EXPECT_EQ(line->m_strTotalmoney->text(), c.total) << c.time;
        EXPECT_EQ(line->m_strTag->text(), eng::Utf16ToUtf8(c.entry.m_strTag));
    }
}

TEST_F(csMoneyhistoryViewTest, EachTabAsksOnceWhileItsAnswerIsKept) {
    Script(ZGSProtocol::ZGS_GET_MYMONEYHISTORY,
           {History({Entry(20240101, 100000, 10, 10, "a"), Entry(20240102, 100000, 20, 30, "b")})});
    csMoneyhistoryView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_objHideBack.get(), opener);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMONEYHISTORY));
    EXPECT_EQ(Lines(v), 2);
    Script(ZGSProtocol::ZGS_GET_MYMONEYHISTORY, {History({})});
    ASSERT_TRUE(Press(v, "Leftmenus/Gold"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMONEYHISTORY, 2));
    stepper.Step(1);
    EXPECT_EQ(Lines(v), 0);
    EXPECT_TRUE(v->m_objLeftmenus[1]->GetChild(0)->activeSelf());
    EXPECT_FALSE(v->m_objLeftmenus[0]->GetChild(0)->activeSelf());
    ASSERT_TRUE(Press(v, "Leftmenus/Gold"));     // already selected: nothing
    ASSERT_TRUE(Press(v, "Leftmenus/Crystal"));  // from the cache
    // No Settle here: going back to Crystal sends nothing, and its two lines return from the kept
    // answer.
    stepper.Step(3);
    EXPECT_EQ(Lines(v), 2);
    Script(ZGSProtocol::ZGS_GET_MYMONEYHISTORY, {History({})});
    ASSERT_TRUE(Press(v, "Leftmenus/Gold"));  // its answer was empty: asked again
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMONEYHISTORY, 3));
    // The 0 is sent on opening and the two 1s by the Gold presses made from the other tab;
    // pressing Gold while it was selected and returning to Crystal added nothing.
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{0, 1, 1}));
}

TEST_F(csMoneyhistoryViewTest, RefusalShowsTheGenericTextAndExitDestroys) {
    Script(ZGSProtocol::ZGS_GET_MYMONEYHISTORY,
           {testkit::Reply(ZGSProtocol::ZGS_GET_MYMONEYHISTORY_FAIL_U, ZGS_GET_MYMONEYHISTORY_FAIL_U{4})});
    csMoneyhistoryView* v = Open();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMONEYHISTORY));
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_TRUE(v->m_arrCrystalhistory.empty());
    ASSERT_TRUE(DismissByTouch(NewestPopup()));
    // The Ref is taken while the object lives; once the object is destroyed it tests false,
    // whereas the plain pointer v could no longer be read.
    eng::Ref<eng::GameObject> obj(v->gameObject());
    ASSERT_TRUE(Press(v, "Exit"));
    stepper.Step(1);
    EXPECT_FALSE(obj);
}

}  // namespace
