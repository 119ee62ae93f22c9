// The options screen against the fake server: volumes, push and profile switches, the account link.
#include "game/screens/settings/csSettingView.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioMixer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Look.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSoundManager.h"
#include "testkit/ScreenTest.h"

namespace {

using PushArr = std::array<int32_t, 4>;
using testkit::Reply;

// Both halves must agree: a switch with "On" and "Off" both shown, or both hidden, counts as off.
// A false result therefore does not prove that "Off" is visible.
bool IsOn(const eng::Ref<eng::GameObject>& b) {
    return b->FindChild("On")->activeSelf() && !b->FindChild("Off")->activeSelf();
}

class SettingView : public testkit::ScreenTest {
protected:
    // The templates must be registered before the load by path can find one. The view is created
    // without a parent; tests that need it on the canvas attach it themselves.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
        sound = csSoundManager::CreateSoundObject();
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csSettingView::kTemplatePath);
        ASSERT_NE(tmpl, nullptr);
        view = eng::Instantiate(tmpl, nullptr)->GetComponent<csSettingView>();
        ASSERT_NE(view, nullptr);
    }
    // EXPECT is used because gtest's ASSERT macros cannot appear in a function that returns a
    // value. The starting 1 is a level no test here expects, so an unwritten result does not pass
    // for a real one.
    float Mixer(const char* p) const {
        float v = 1.f;
        EXPECT_TRUE(sound->m_AudioMixer->GetFloat(p, v));
        return v;
    }
    // Indexes 0 to 3 line up with m_arrPushsettings; index 4 is the night switch, whose state
    // lives apart in m_bYaganpush.
    std::array<bool, 5> Drawn() const {
        std::array<bool, 5> d{};
        for (int i = 0; i < 5; ++i) d[i] = IsOn(view->m_btnPushes[i]);
        return d;
    }

    csSoundManager* sound = nullptr;
    csSettingView* view = nullptr;
};

TEST_F(SettingView, MusicSliderMapsToDecibelsAndStoresTheVolume) {
    struct Case {
        float value;
        float db;
        bool muted;
    };
    // The expected level is 20 * log10(volume): 0.5 gives -6.0206 dB, 1 gives 0 dB and 0.0001
    // gives -80 dB. Zero has no logarithm, so it is pinned to -80. The last row lands on that same
    // level yet must not read as muted, which shows that mute follows the slider value and not the
    // decibels.
    for (const Case c : {Case{0.f, -80.f, true}, Case{0.5f, -6.0206f, false}, Case{1.f, 0.f, false},
                         Case{0.0001f, -80.f, false}}) {
        SCOPED_TRACE(c.value);
        view->m_sldBGM->SetValue(c.value);
        // The handler is called directly, so the checks below hold whether or not SetValue raises
        // the slider's own change event.
        view->OnChangeBGMSoundslider();
        EXPECT_NEAR(Mixer("BGMVol"), c.db, 0.01f);
        // The fallback of -1 lies outside the volume range, so a key that was never written fails
        // the comparison, even for the case that stores 0.
        EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("BGMVOLUME", -1.f), c.value);
        EXPECT_EQ(view->m_tglBGM->isOn(), c.muted);
    }
}

TEST_F(SettingView, EffectMuteOffAtZeroRestoresFullVolume) {
    view->m_sldEffect->SetValue(0.3f);
    // No handler is called here, unlike in the music test: the toggle's change has to reach the
    // view by itself and move the slider, the mixer and the stored volume together.
    view->m_tglEffect->SetIsOn(true);  // mute: slider to 0
    EXPECT_FLOAT_EQ(view->m_sldEffect->value(), 0.f);
    EXPECT_FLOAT_EQ(Mixer("FxVol"), -80.f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("EFFECTVOLUME", -1.f), 0.f);
    view->m_tglEffect->SetIsOn(false);
    // The earlier 0.3 is not brought back. Muting has already overwritten both the slider and the
    // stored volume with 0, and unmuting from 0 goes to full volume.
    EXPECT_FLOAT_EQ(view->m_sldEffect->value(), 1.f);
    EXPECT_FLOAT_EQ(Mixer("FxVol"), 0.f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("EFFECTVOLUME", -1.f), 1.f);
}

TEST_F(SettingView, OpeningReadsStoredVolumesAndFillsPushSwitches) {
    eng::PlayerPrefs::SetFloat("BGMVOLUME", 0.f);
    eng::PlayerPrefs::SetFloat("EFFECTVOLUME", 0.4f);
    // Switch 0 is off while the three notices are on, a combination that opening the screen
    // corrects. The completed array is written back to the user data, not merely drawn, and the
    // night switch at index 4 is left out of that rule.
    um->m_arrPushsettings = {0, 1, 1, 1};
    view->InitSettingView();
    EXPECT_TRUE(view->m_tglBGM->isOn());
    EXPECT_FALSE(view->m_tglEffect->isOn());
    EXPECT_FLOAT_EQ(view->m_sldEffect->value(), 0.4f);
    EXPECT_EQ(um->m_arrPushsettings, (PushArr{1, 1, 1, 1}));
    EXPECT_EQ(Drawn(), (std::array<bool, 5>{true, true, true, true, false}));
}

TEST_F(SettingView, GamesButtonIsHiddenAfterFirstShowEvenForGuests) {
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
    view->InitSettingView();
    EXPECT_TRUE(view->m_btnGooglelogin->activeSelf());
    // InitSettingView shows the button for account type 1, but Start runs with the first frame and
    // hides it again, so the result depends on which of the two ran last.
    stepper.Step();
    EXPECT_FALSE(view->m_btnGooglelogin->activeSelf());
}

// ComputePush is static and works from its arguments alone, so the rules are tested without a
// screen or server. Switch 0 sets all four entries. Turning off one of the others clears switch 0,
// and turning on the last missing one sets it.
TEST(SettingViewPush, SwitchRules) {
    struct Case {
        const char* name;
        PushArr cur;
        bool yagan;
        int k;
        PushArr want;
        bool night, registration;
        std::optional<bool> draw4;
        int topic;
    };
    // Three results depend on more than the final array. Registration looks at the notices before
    // the click: with switch 0 turned off, {1,0,0,0} gives false but {1,0,1,0} gives true, though
    // both end as all zeros. A night request is made only when switch 0 itself is clicked and the
    // night state differs from its new value. The topic moves for clicks on switches 0 and 1, and
    // stays at 0 for 2 and 3, even when those change switch 0.
    const Case cases[] = {
        {"switch 2 off turns 0 off, topic alone", {1, 1, 1, 1}, true, 2, {0, 1, 0, 1}, false, true, {}, 0},
        {"switch 1 off unsubscribes", {0, 1, 0, 0}, false, 1, {0, 0, 0, 0}, false, true, {}, -1},
        {"switch 0 on, night off: draws 4, asks night",
         {0, 0, 0, 0},
         false,
         0,
         {1, 1, 1, 1},
         true,
         true,
         true,
         1},
        {"switch 0 on, night on", {0, 1, 0, 0}, true, 0, {1, 1, 1, 1}, false, true, {}, 1},
        {"switch 0 off, no notices: option false",
         {1, 0, 0, 0},
         false,
         0,
         {0, 0, 0, 0},
         false,
         false,
         {},
         -1},
        {"switch 0 off, a notice on: option true",
         {1, 0, 1, 0},
         true,
         0,
         {0, 0, 0, 0},
         true,
         true,
         false,
         -1},
        {"last notice on completes 0", {0, 1, 1, 0}, false, 3, {1, 1, 1, 1}, false, true, {}, 0},
        {"switch 1 on subscribes", {0, 0, 1, 0}, false, 1, {0, 1, 1, 0}, false, true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = csSettingView::ComputePush(c.cur, c.yagan, c.k);
        EXPECT_EQ(r.settings, c.want);
        EXPECT_EQ(r.night, c.night);
        EXPECT_EQ(r.registration, c.registration);
        EXPECT_EQ(r.draw4, c.draw4);
        EXPECT_EQ(r.topic, c.topic);
    }
}

TEST_F(SettingView, AcceptedPushIsWrittenThenNightPushFollows) {
    um->m_arrPushsettings = {0, 0, 0, 0};
    um->m_bYaganpush = false;
    view->InitSettingView();
    // Both replies are scripted before the click because the second request follows from the first
    // reply, with no further input from the test.
    Script(ZGSProtocol::ZGS_CHANGE_PUSHSETTING,
           {Reply(ZGSProtocol::ZGS_CHANGE_PUSHSETTING_SUCC_U, ZGS_CHANGE_PUSHSETTING_SUCC_U{})});
    ZGS_CHANGE_YAGANPUSH_SUCC_U night{};
    night.m_iYaganpush = 1;
    Script(ZGSProtocol::ZGS_CHANGE_YAGANPUSH, {Reply(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U, night)});

    view->OnClickedSetpush(0);
    // The switches are drawn at once, before any answer. All five are on, as switch 0 pulls the
    // night switch along when it was off.
    EXPECT_EQ(Drawn(), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(um->m_arrPushsettings, (PushArr{0, 0, 0, 0}));  // not before the answer
    // Waiting for the night request covers both exchanges, since it is sent only after the push
    // change has been accepted.
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_YAGANPUSH));
    EXPECT_EQ(um->m_arrPushsettings, (PushArr{1, 1, 1, 1}));
    EXPECT_TRUE(um->m_bYaganpush);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ISYAGANPUSH", -1), 1);
    const auto sent = Sent(ZGSProtocol::ZGS_CHANGE_YAGANPUSH);
    ASSERT_EQ(sent.size(), 1u);
    // The requested night state is a 32-bit integer that starts at byte 8 of the payload; 1 asks
    // for on.
    EXPECT_EQ(proto::ReadI32(sent[0].m_arrPayload, 8), 1);
    EXPECT_EQ(devices.Push().Topics(), std::vector<std::string>{"EVENTALIM"});
    EXPECT_TRUE(Popups().empty());
}

// The event-notice switch answers with a dated consent notice for 2 s; the other switches with none.
TEST_F(SettingView, OnlyTheEventNoticeSwitchShowsTheDatedConsentNotice) {
    struct Case {
        int k;
        bool notice;
    };
    // The silent switch goes first, while m_objPushtoast has not yet been set by a notice. Both
    // passes share one server, so the expected request count is running: 1 for the first pass, 2
    // for the second.
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.k);
        um->m_arrPushsettings = {0, 0, 0, 0};
        view->InitSettingView();
        Script(ZGSProtocol::ZGS_CHANGE_PUSHSETTING,
               {Reply(ZGSProtocol::ZGS_CHANGE_PUSHSETTING_SUCC_U, ZGS_CHANGE_PUSHSETTING_SUCC_U{})});
        view->OnClickedSetpush(c.k);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PUSHSETTING, c.k == 2 ? 1 : 2));
        eng::GameObject* notice = view->m_objPushtoast.get();
        ASSERT_EQ(notice != nullptr, c.notice);
        if (!c.notice) continue;
        const std::string text = Label(notice, "Frame/Text");
        // The length is asserted first because positions 4 and 7 are indexed next. Slashes there
        // fit a date with a four-digit year and a two-digit month, such as 2000/01/31.
        ASSERT_GE(text.size(), 10u) << "today's date first";
        EXPECT_EQ(text[4], '/');
        EXPECT_EQ(text[7], '/');
        // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle.
        // Running 2.1 s goes just past the 2 s the notice stays up.
        eng::Ref<eng::GameObject> held(notice);
        stepper.RunFor(2.1f);
        EXPECT_FALSE(held);
    }
}

TEST_F(SettingView, RefusedPushRevertsSwitchesTopicAndOption) {
    um->m_arrPushsettings = {0, 0, 1, 0};
    um->m_bYaganpush = false;
    devices.Push().SetRegisterAtStart(true);
    view->InitSettingView();
    ZGS_CHANGE_PUSHSETTING_FAIL_U fail{};
    fail.m_iResult = 1;
    Script(ZGSProtocol::ZGS_CHANGE_PUSHSETTING, {Reply(ZGSProtocol::ZGS_CHANGE_PUSHSETTING_FAIL_U, fail)});

    view->OnClickedSetpush(1);
    // The click turns {0,0,1,0} into {0,1,1,0} on screen straight away. That early drawing is what
    // the refusal has to undo, along with the topic subscription.
    EXPECT_TRUE(IsOn(view->m_btnPushes[1]));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PUSHSETTING));
    EXPECT_EQ(um->m_arrPushsettings, (PushArr{0, 0, 1, 0}));
    EXPECT_EQ(Drawn(), (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_TRUE(devices.Push().Topics().empty());
    EXPECT_TRUE(devices.Push().TokenRegistrationOnInitEnabled());
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_CHANGE_YAGANPUSH).empty());
}

// The connection closes with no reply and no end of batch, so there is no failure message to react
// to. The missing success alone must bring back the old switches and topic and show the failure
// text.
TEST_F(SettingView, PushBatchCutBeforeAnyReplyIsAFailureAndReverts) {
    um->m_arrPushsettings = {0, 0, 1, 0};
    um->m_bYaganpush = false;
    view->InitSettingView();
    testkit::FakeServer::Batch cut;
    cut.end = false;
    cut.closeAfter = true;
    server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_CHANGE_PUSHSETTING), cut);

    view->OnClickedSetpush(1);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_PUSHSETTING));
    EXPECT_EQ(um->m_arrPushsettings, (PushArr{0, 0, 1, 0}));
    EXPECT_EQ(Drawn(), (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_TRUE(devices.Push().Topics().empty());
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
}

TEST_F(SettingView, NightPushReplyOrRefusal) {
    // Both passes use the same view and server, so the user data is reset, the screen redrawn and
    // the popups cleared each time. Requests pile up across passes, which is why the count is
    // taken before the click and one is added.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        um->m_arrPushsettings = {1, 1, 1, 1};
        um->m_bYaganpush = true;
        view->InitSettingView();
        ClearPopups();
        if (accept) {
            // The success reply is left at its defaults and the night state is expected to end up
            // off. The accepted push test sets m_iYaganpush to 1 for the opposite outcome.
            Script(ZGSProtocol::ZGS_CHANGE_YAGANPUSH,
                   {Reply(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U, ZGS_CHANGE_YAGANPUSH_SUCC_U{})});
        } else {
            Script(ZGSProtocol::ZGS_CHANGE_YAGANPUSH,
                   {Reply(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_FAIL_U, ZGS_CHANGE_YAGANPUSH_FAIL_U{})});
        }
        const size_t before = Sent(ZGSProtocol::ZGS_CHANGE_YAGANPUSH).size();
        view->OnClickedSetYaganpush();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHANGE_YAGANPUSH, before + 1));
        EXPECT_EQ(um->m_bYaganpush, !accept);
        EXPECT_EQ(IsOn(view->m_btnPushes[4]), !accept);
        EXPECT_EQ(IsOn(view->m_btnPushes[0]), !accept);  // night off takes switch 0 with it
        EXPECT_EQ(Popups().size(), accept ? 0u : 1u);
    }
}

TEST_F(SettingView, ProfileSwitchKeepsServerAnswerOrReverts) {
    um->m_arrStatsettings = {1, 0, 0, 0};
    view->InitSettingView();
    ZGS_MYINFO_OPEN_SUCC_U ok{};
    ok.m_arrStatsettings = {1, 1, 0, 0};
    Script(ZGSProtocol::ZGS_MYINFO_OPEN, {Reply(ZGSProtocol::ZGS_MYINFO_OPEN_SUCC_U, ok)});
    view->OnClickedStatsetting(1);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_MYINFO_OPEN));
    // The array carried by the reply is what is kept, here {1,1,0,0}, which matches the state that
    // was asked for.
    EXPECT_EQ(um->m_arrStatsettings, (std::array<uint8_t, 4>{1, 1, 0, 0}));
    const auto sent = Sent(ZGSProtocol::ZGS_MYINFO_OPEN);
    ASSERT_EQ(sent.size(), 1u);
    // The payload is 8 leading bytes plus one byte per profile switch, 12 in all. The size is
    // asserted first so that the slice from byte 8 is valid. All four switches are sent, not just
    // the one clicked.
    ASSERT_EQ(sent[0].m_arrPayload.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(sent[0].m_arrPayload.begin() + 8, sent[0].m_arrPayload.end()),
              (std::vector<uint8_t>{1, 1, 0, 0}));

    Script(ZGSProtocol::ZGS_MYINFO_OPEN,
           {Reply(ZGSProtocol::ZGS_MYINFO_OPEN_FAIL_U, ZGS_MYINFO_OPEN_FAIL_U{})});
    // Switch 0 was on, so the click draws it off at once. The refusal must draw it on again and
    // leave the stored array as the earlier success set it.
    view->OnClickedStatsetting(0);
    EXPECT_FALSE(IsOn(view->m_btnStatinfos[0]));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_MYINFO_OPEN, 2));
    EXPECT_EQ(um->m_arrStatsettings, (std::array<uint8_t, 4>{1, 1, 0, 0}));
    EXPECT_TRUE(IsOn(view->m_btnStatinfos[0]));
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
}

TEST_F(SettingView, GamesLinkKeepsTypeOnlyWhenAccepted) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
        eng::PlayerPrefs::SetString("USERID", "guest-7");
        um->m_strID = "guest-7";
        // The accepted pass leaves the device signed in, so each pass signs out and sets the
        // sign-in result afresh before the link starts.
        devices.GamesSignIn().SignOut();
        devices.GamesSignIn().SetResult(eng::SignInResult{true, "games-9", "", ""});
        if (accept) {
            Script(ZGSProtocol::ZGS_LOGIN, {Reply(ZGSProtocol::ZGS_LOGIN_SUCC_U, ZGS_LOGIN_SUCC_U{})});
        } else {
            ZGS_LOGIN_FAIL_U fail{};
            fail.m_iResult = 1;
            Script(ZGSProtocol::ZGS_LOGIN, {Reply(ZGSProtocol::ZGS_LOGIN_FAIL_U, fail)});
        }
        const size_t before = Sent(ZGSProtocol::ZGS_LOGIN).size();
        // The quit request is device-wide state and the accepted pass ends by raising it. Without
        // this reset the refused pass would see that old request and fail.
        eng::Device::ClearQuit();
        view->OnClickedGooglelogin();
        ASSERT_TRUE(Answer(true));  // the link question
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOGIN, before + 1));
        // An accepted link moves the account type from 1 to 2 and takes the games id. A refusal
        // must leave type 1 and guest-7, so that the next login still reaches the guest account.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE", -1), accept ? 2 : 1);
        EXPECT_EQ(um->m_strID, accept ? "games-9" : "guest-7");
        EXPECT_EQ(view->m_btnGooglelogin->activeSelf(), !accept);
        if (accept) {
            EXPECT_FALSE(eng::Device::QuitRequested());
            // The link alone does not quit; the request comes only after the player confirms the
            // restart notice, so the flag is checked on both sides of this answer.
            ASSERT_TRUE(Answer(true));  // the restart notice's OK
            EXPECT_TRUE(eng::Device::QuitRequested());
        } else {
            EXPECT_FALSE(eng::Device::QuitRequested());
            // The refused login reply must not stay in the network manager's list once it has been
            // handled.
            EXPECT_TRUE(um->m_NetworkManager->GetReplies().empty());
            EXPECT_EQ(Popups().back(), csSettingView::kSupportFailText);
        }
    }
}

TEST_F(SettingView, LogoutStoresGuestTypeAndQuitsNextFrame) {
    eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 2);
    view->OnClickedLogout();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE", -1), 2) << "not before the answer";
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("ACCOUNTTYPE", -1), 0);
    // The guest type is stored as soon as the question is answered, but the quit is raised by a
    // later frame. The flag is therefore still clear here and set after the steps.
    EXPECT_FALSE(eng::Device::QuitRequested());
    stepper.Step(2);
    EXPECT_TRUE(eng::Device::QuitRequested());
}

TEST_F(SettingView, WithdrawalRefusalTextByCode) {
    struct Case {
        int32_t code;
        const char* text;
    };
    size_t n = 0;
    // Code 2 gets the text that sends the player to support, while code 5 gets the general request
    // failure text. The counter n grows with each pass because Settle counts every withdrawal
    // request sent so far.
    for (const Case c : {Case{2, csSettingView::kSupportFailText}, Case{5, csRequestTask::kFailText}}) {
        ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U fail{};
        fail.m_iResult = c.code;
        Script(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL,
               {Reply(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL_FAIL_U, fail)});
        view->OnClickedWidthdrawal();
        ASSERT_TRUE(Answer(true));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL, ++n));
        EXPECT_EQ(Popups().back(), c.text);
    }
    EXPECT_FALSE(eng::Device::QuitRequested());
}

TEST_F(SettingView, WithdrawalTakenQuitsNextFrame) {
    Script(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL,
           {Reply(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U, ZGS_ACCOUNT_WIDTHDRAWAL_SUCC_U{})});
    view->OnClickedWidthdrawal();
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL));
    stepper.Step(2);
    EXPECT_TRUE(eng::Device::QuitRequested());
    // A completed withdrawal quits without a further notice, unlike the account link, which waits
    // for an OK.
    EXPECT_TRUE(Popups().empty());
}

}  // namespace

namespace {

// Puts the view on the canvas and activates it, because these tests read drawn words and press
// buttons by name. The base SetUp must run first, as it creates the view.
class SettingViewLook : public SettingView {
protected:
    void SetUp() override {
        SettingView::SetUp();
        view->transform()->SetParent(canvas->transform(), false);
        view->gameObject()->SetActive(true);
    }
    std::string Words(const eng::Ref<eng::GameObject>& b) const {
        // The flush comes before the read so that the words reflect the latest switch changes.
        eng::Look::Flush();
        return std::string(eng::Look::WordsOf(*b).text);
    }
    // The five push switches come first, then the four profile switches, so profile switch 1 sits
    // at index 6. Later checks match results to switches by this order.
    std::vector<eng::Ref<eng::GameObject>> Switches() const {
        std::vector<eng::Ref<eng::GameObject>> all(view->m_btnPushes.begin(), view->m_btnPushes.end());
        all.insert(all.end(), view->m_btnStatinfos.begin(), view->m_btnStatinfos.end());
        return all;
    }
};

// Each switch says what it sets and whether it is on; a tap reaches its own switch and changes
// its words alone.
TEST_F(SettingViewLook, EachSwitchSaysWhatItSetsAndItsState) {
    // Each group mixes on and off, so both endings are exercised. Switch 2 being off also keeps
    // InitSettingView from completing switch 0.
    um->m_arrPushsettings = {0, 1, 0, 1};
    um->m_arrStatsettings = {1, 0, 1, 0};
    view->InitSettingView();
    const std::vector<eng::Ref<eng::GameObject>> all = Switches();
    std::vector<std::string> before;
    for (const auto& b : all) {
        SCOPED_TRACE(b->name());
        const std::string w = Words(b);
        const bool on = IsOn(b);
        EXPECT_TRUE(w.ends_with(on ? ": on" : ": off")) << w;
        // Comparing with all earlier words covers each pair once. Two switches in the same state
        // must therefore still differ in the part that says what they set.
        for (const std::string& other : before) EXPECT_NE(w, other) << "two switches read the same";
        EXPECT_EQ(Unreachable(view, b->name()), "");
        before.push_back(w);
    }
    // Where each switch is, its box whole: one that changes its state moves none of them, itself
    // included.
    std::vector<std::array<float, 4>> boxes;
    for (const auto& c : all) boxes.push_back({c->look().x, c->look().y, c->look().w, c->look().h});
    ZGS_MYINFO_OPEN_SUCC_U ok{};
    // The answer differs from the starting {1,0,1,0} only at index 1, so a change in the words of
    // another switch cannot come from the server's data.
    ok.m_arrStatsettings = {1, 1, 1, 0};
    Script(ZGSProtocol::ZGS_MYINFO_OPEN, {Reply(ZGSProtocol::ZGS_MYINFO_OPEN_SUCC_U, ok)});
    // Pressing by name goes through the button's own wiring, which also proves that "Stat1" is
    // tied to index 1 and not to a neighbour.
    ASSERT_TRUE(Press(view, "Stat1"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_MYINFO_OPEN));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]->name());
        const std::string w = Words(all[i]);
        if (all[i].get() == view->m_btnStatinfos[1].get()) {
            EXPECT_TRUE(w.ends_with(": on")) << w;
        } else {
            EXPECT_EQ(w, before[i]);
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]->name());
        const eng::LookState& l = all[i]->look();
        // The comparison is exact, with no tolerance: changing from off to on may not shift or
        // resize a box at all.
        EXPECT_EQ((std::array<float, 4>{l.x, l.y, l.w, l.h}), boxes[i]);
    }
}

}  // namespace
