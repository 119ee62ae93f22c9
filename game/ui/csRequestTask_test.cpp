/*
 * Runs real requests against a scripted fake server and checks the handler calls, the player's
 * state, the overlay and the popups. Two clocks are at work: replies arrive on a thread in real
 * time, while the request task moves when the stepper runs a frame. The tests therefore wait for
 * the client to stop receiving and then step, which delivers the batch. The first fixture covers
 * the raw Request with a handler; the second builds on it for the typed Call, whose replies go
 * through the reply table into the state.
 */
#include "game/ui/csRequestTask.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLoadingView.h"
#include "testkit/FakeServer.h"
#include "testkit/Frames.h"
#include "testkit/UiTest.h"

namespace {

constexpr int32_t kRequest = 0x20000095;
constexpr int32_t kSucc = 0x20000096;
constexpr int32_t kFail = 0x20000097;

std::vector<uint8_t> I32(int32_t v) {
    std::vector<uint8_t> out(4);
    std::memcpy(out.data(), &v, 4);  // little-endian hosts only, as the wire
    return out;
}

class csRequestTaskTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Session value, server address and default time-out are static and would carry over
        // between tests, so they are set anew before each.
        csRequestClientBase::SessionValue = 0;
        user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
        user->m_iUserindex = 4321;
        net = user->m_NetworkManager.get();
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        loading = eng::GameObject::Create("Loading")->AddComponent<csLoadingManager>();
        owner = eng::GameObject::Create("Screen")->AddComponent<csLoadingView>();  // any component
        csRequestTask::m_fTimeout = 20.f;
        // A code's text takes two lookups: the key gives the Korean text, which FailText returns,
        // and the popup shows its English entry. Code 3 thus ends as "The mailbox is full."
        Store().m_Popupcodes.AddText("csMailView1-3", "우편함이 가득 찼습니다.");
        Store().m_hashEngpopups["우편함이 가득 찼습니다."] = "The mailbox is full.";
        Store().m_hashEngpopups[csRequestTask::kFailText] = "System error. Please try again later.";
    }
    void TearDown() override {
        if (net) net->Abort();
        UiTest::TearDown();
    }

    // Builds a sender that reports a busy connection for the first busyFirst attempts. This needs
    // the counter: with busyFirst 3, attempts 1 to 3 return none and the fourth sends, while
    // without a counter each attempt counts as the first. The counter must outlive the request.
    csRequestTask::Sender Send(int* calls = nullptr, int busyFirst = 0) {
        return [calls, busyFirst](csNetworkManager& n) -> eng::Ref<csWexnet> {
            const int call = calls ? ++*calls : 1;
            if (call <= busyFirst) return nullptr;
            return n.SendRequest(kRequest, [](proto::Writer& s, int32_t session, int32_t user) {
                s.Clear();
                const int32_t v[2] = {session, user};
                s.Seek(sizeof v);
                std::memcpy(s.Data(), v, sizeof v);
                return static_cast<int64_t>(sizeof v);
            });
        };
    }
    // A handler that reports failure codes as the screens do.
    csRequestTask::Handler Handle() {
        return [this](std::vector<PacketEntry>& replies) {
            ++handled;
            for (const PacketEntry& e : replies) {
                opcodes.push_back(e.m_iOpcode);
                // A failure too short to hold a code is still recorded in opcodes but shows no
                // popup.
                if (e.m_iOpcode == kFail && e.m_arrPayload.size() >= 4) {
                    int32_t code = 0;
                    std::memcpy(&code, e.m_arrPayload.data(), 4);
                    csRequestTask::ShowFailPopup(code, {{3, "csMailView1-3"}});
                }
            }
        };
    }
    // Runs the raw request as a task of the screen.
    void StartRequest(csRequestTask::Sender send, csRequestTask::Handler handle,
                      csRequestTask::Options options = {}) {
        // Runs the task up to its first wait before returning, so the overlay and the first send
        // can be checked without a step.
        owner->StartCoroutine(RunRequest(std::move(send), std::move(handle), options), "CoRequest");
    }
    // Takes sender and handler by value because the coroutine's frame must own them after
    // StartRequest has returned.
    static eng::Task RunRequest(csRequestTask::Sender send, csRequestTask::Handler handle,
                                csRequestTask::Options options) {
        eng::TaskOf<bool> request = csRequestTask::Request(std::move(send), std::move(handle), options);
        co_await request;
    }
    // Lets the reply thread finish in real time, then runs the frame that hands the replies over.
    void FinishReceiving() {
        ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
        // The task looks at IsReceiving once a frame, so the ended batch is noticed in this step.
        stepper.Step();
    }
    // Texts of the message popups on the scene canvas.
    std::vector<std::string> Popups() const {
        std::vector<std::string> out;
        for (int i = 0; i < canvas->childCount(); ++i) {
            if (auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>())
                out.push_back(p->m_strMessage->text());
        }
        return out;
    }
    // Counts overlay objects, which stay on the canvas until the end of the frame; showCount drops
    // as soon as the hold is released.
    int Overlays() const {
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i)
            n += canvas->GetChild(i)->GetComponent<csLoadingView>() != nullptr;
        return n;
    }

    testkit::FakeServer server;
    csUserManager* user = nullptr;
    csNetworkManager* net = nullptr;
    csLoadingManager* loading = nullptr;
    eng::Component* owner = nullptr;
    int handled = 0;
    std::vector<int32_t> opcodes;
};

TEST_F(csRequestTaskTest, RepliesReachTheHandlerUnderTheOverlay) {
    // Two replies in one batch must give one handler call with both, in order.
    server.Script(kRequest, {{kSucc, I32(1)}, {kSucc, I32(2)}});
    StartRequest(Send(), Handle());
    EXPECT_EQ(Overlays(), 1);
    FinishReceiving();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(opcodes, (std::vector<int32_t>{kSucc, kSucc}));
    EXPECT_TRUE(net->GetReplies().empty()) << "the list is cleared";
    stepper.Step();
    EXPECT_EQ(Overlays(), 0);
    EXPECT_TRUE(Popups().empty());
}

// A loaded machine may finish the whole batch before the task looks at it again. The replies
// still wait for the next frame, where a screen that sent as it opened has run its Start.
TEST_F(csRequestTaskTest, ABatchDoneBeforeTheSendReturnsIsHandedOverOnTheNextFrame) {
    server.Script(kRequest, {{kSucc, I32(1)}});
    const csRequestTask::Sender send = Send();
    StartRequest(
        [&](csNetworkManager& n) {
            eng::Ref<csWexnet> sent = send(n);
            // Holds the send until the batch has ended, so IsReceiving is already false when
            // Exchange begins to wait. The frame it waits before its first look is what keeps
            // handled at 0.
            EXPECT_TRUE(testkit::WaitUntil([&] { return !n.IsReceiving(); }));
            return sent;
        },
        Handle());
    EXPECT_EQ(handled, 0) << "handed over inside the frame that sent";
    stepper.Step();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Overlays(), 0);
}

TEST_F(csRequestTaskTest, FailureCodesChooseThePopupText) {
    struct Case {
        int32_t code;
        const char* text;
    };
    const Case cases[] = {{3, "The mailbox is full."}, {9, "System error. Please try again later."}};
    for (const Case& c : cases) {
        server.Script(kRequest, {{kFail, I32(c.code)}});
        StartRequest(Send(), Handle());
        FinishReceiving();
        EXPECT_EQ(Popups(), (std::vector<std::string>{c.text})) << c.code;
        // Backwards, because each removal shifts the children after it. The popup must go, since
        // the next case compares the whole list.
        for (int i = canvas->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(canvas->GetChild(i));
    }
    // An empty table yields the untranslated generic text; the translation is the popup's work.
    EXPECT_EQ(csRequestTask::FailText(3, {}), csRequestTask::kFailText);
}

TEST_F(csRequestTaskTest, BusyConnectionIsAskedAgainEachFrame) {
    int calls = 0;
    server.Script(kRequest, {{kSucc, I32(1)}});
    StartRequest(Send(&calls, 3), Handle());
    // The first attempt falls inside StartRequest; three steps bring the remaining two busy
    // answers and the send that succeeds, four calls in all.
    EXPECT_EQ(calls, 1);
    stepper.Step(3);
    EXPECT_EQ(calls, 4);
    FinishReceiving();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(server.RequestsOf(kRequest).size(), 1u);
}

TEST_F(csRequestTaskTest, SilentServerTimesOutWithTheGenericPopup) {
    server.SetBehaviour(testkit::FakeServer::Behaviour::Silent);
    csRequestTask::m_fTimeout = 2.f;
    StartRequest(Send(), Handle());
    // 1.9 seconds stay under the time-out of 2; the further 0.2 make 2.1 and pass it.
    stepper.RunFor(1.9f);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Overlays(), 1);
    stepper.RunFor(0.2f);
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); })) << "the batch is abandoned";
    stepper.Step();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"System error. Please try again later."}));
    EXPECT_EQ(Overlays(), 0);
}

TEST_F(csRequestTaskTest, NeverSentTimesOutToo) {
    csRequestTask::m_fTimeout = 1.f;
    // The sender gives none on each attempt, so Exchange leaves from its sending loop: no batch
    // was claimed and there is none to abort.
    StartRequest([](csNetworkManager&) { return eng::Ref<csWexnet>(); }, Handle());
    stepper.RunFor(1.2f);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(loading->showCount(), 0);
}

TEST_F(csRequestTaskTest, ConnectionCutBeforeAnyReplyIsAFailure) {
    testkit::FakeServer::Batch cut;
    // Without its end and with the connection closed, the batch is left incomplete with an empty
    // list, the one combination Request turns into a failure although Exchange returned the
    // client.
    cut.end = false;
    cut.closeAfter = true;
    server.ScriptBatch(kRequest, cut);
    StartRequest(Send(), Handle());
    FinishReceiving();
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(csRequestTaskTest, ScreenClosedMidRequestLeavesNoOverlay) {
    server.SetBehaviour(testkit::FakeServer::Behaviour::Silent);
    StartRequest(Send(), Handle());
    EXPECT_EQ(loading->showCount(), 1);
    // Switching the object off destroys the task in the middle of its wait. The overlay hold is
    // released with its frame, and the popup code behind the wait is not reached.
    owner->gameObject()->SetActive(false);
    EXPECT_EQ(loading->showCount(), 0);
    stepper.Step();
    EXPECT_EQ(Overlays(), 0);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(csRequestTaskTest, LeadAndOverlayFramesComeBeforeTheFirstSend) {
    struct Case {
        bool lead, overlay;
        int overlayAt, sendAt;  // frames after the start
    };
    // Each option adds one frame: lead delays both overlay and send, overlay the send alone, so
    // both together put the overlay at 1 and the send at 2.
    const Case cases[] = {{false, false, 0, 0}, {true, false, 1, 1}, {false, true, 0, 1}, {true, true, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lead " << c.lead << " overlay " << c.overlay);
        int calls = 0;
        server.Script(kRequest, {{kSucc, I32(1)}});
        server.Hold();  // a reply that came at once would end the request inside its first frame
        StartRequest(Send(&calls), Handle(), {.leadFrame = c.lead, .overlayFrame = c.overlay});
        // Frame 0 is the part that StartRequest ran at once, before any step.
        for (int frame = 0; frame <= c.sendAt; ++frame) {
            EXPECT_EQ(loading->showCount(), frame >= c.overlayAt ? 1 : 0) << frame;
            EXPECT_EQ(calls, frame >= c.sendAt ? 1 : 0) << frame;
            if (frame < c.sendAt) stepper.Step();
        }
        server.Release();
        FinishReceiving();
        stepper.Step();
        EXPECT_EQ(loading->showCount(), 0);
    }
    EXPECT_EQ(handled, 4);
}

TEST_F(csRequestTaskTest, TimeoutOptionOverridesTheDefault) {
    server.SetBehaviour(testkit::FakeServer::Behaviour::Silent);
    // The default is 20 here, so a popup after 1.1 seconds can come from the option alone.
    StartRequest(Send(), Handle(), {.timeout = 1.f});
    stepper.RunFor(0.9f);
    EXPECT_TRUE(Popups().empty());
    stepper.RunFor(0.2f);
    EXPECT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    stepper.Step();
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Overlays(), 0);
}

// ---- the typed call: the reply table applies the batch, the caller gets what it came to ----

using Refill = ZGS_USE_FLEETENERGYITEM_SUCC_U;

PacketEntry Refilled(int32_t hearts) {
    Refill rec;
    rec.m_iHeartcount = hearts;
    return testkit::Reply(ZGSProtocol::ZGS_USE_FLEETENERGYITEM_SUCC_U, rec);
}

PacketEntry RefillRefused(int32_t code) {
    return testkit::Reply(ZGSProtocol::ZGS_USE_FLEETENERGYITEM_FAIL_U, ZGS_USE_FLEETENERGYITEM_FAIL_U{code});
}

class csRequestCallTest : public csRequestTaskTest {
protected:
    static constexpr int32_t kAsked = proto::Op(ZGSProtocol::ZGS_USE_FLEETENERGYITEM);

    void SetUp() override {
        csRequestTaskTest::SetUp();
        // Differs from the 4 that the replies carry, so an applied reply shows in the state.
        user->m_iHeartcount = 1;
    }
    static csRequestTask::Sender SendRefill() {
        return [](csNetworkManager& n) { return n.SendUseFleetenergyitem(0, std::vector<ZGS_MYITEM>(2), 1); };
    }
    // Starts the call as a task of the screen; the outcome lands in `outcome` when it ends.
    void Call(csRequestTask::CallOptions options = {}) {
        done = false;
        owner->StartCoroutine(RunCall(this, std::move(options)), "CoCall");
    }
    static eng::Task RunCall(csRequestCallTest* self, csRequestTask::CallOptions options) {
        eng::TaskOf<csOutcome<Refill>> call = csRequestTask::Call<Refill>(SendRefill(), std::move(options));
        // Stored before done is set, as the tests read the outcome once done is true.
        self->outcome = co_await call;
        self->done = true;
    }
    void ClearCanvas() {
        for (int i = canvas->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(canvas->GetChild(i));
    }

    csOutcome<Refill> outcome;
    bool done = false;
};

TEST_F(csRequestCallTest, TheOutcomeTellsWhatTheBatchCameTo) {
    PacketEntry cut = Refilled(4);
    // One byte short of the record, so the opcode says success but the payload cannot be decoded.
    cut.m_arrPayload.pop_back();
    struct Case {
        const char* what;
        testkit::FakeServer::Batch batch;
        csRequestTask::CallOptions options;
        csReplyEnd end;
        int32_t hearts;  // after the call
        int32_t result;
        std::vector<std::string> popups;
    };
    const auto Batch = [](std::vector<PacketEntry> frames) {
        testkit::FakeServer::Batch b;
        b.frames = std::move(frames);
        return b;
    };
    const std::string generic = "System error. Please try again later.";
    // Three things are checked for each end: the state changes from 1 to 4 on success alone, the
    // result is the refusal's code and 0 otherwise, and the popups follow the codes and the show
    // flags.
    const Case cases[] = {
        {"applied and read", Batch({Refilled(4)}), {}, csReplyEnd::Success, 4, 0, {}},
        {"refused: the code's popup text",
         Batch({RefillRefused(3)}),
         {.codes = {{3, "csMailView1-3"}}},
         csReplyEnd::Refused,
         1,
         3,
         {"The mailbox is full."}},
        {"refused with a code the screen does not name",
         Batch({RefillRefused(9)}),
         {.codes = {{3, "csMailView1-3"}}},
         csReplyEnd::Refused,
         1,
         9,
         {generic}},
        {"refused, the popup left to the caller",
         Batch({RefillRefused(3)}),
         {.showRefusal = false},
         csReplyEnd::Refused,
         1,
         3,
         {}},
        {"a success that does not decode is lost", Batch({cut}), {}, csReplyEnd::Unreadable, 1, 0, {generic}},
        {"an unexpected kind is lost",
         Batch({{kSucc, I32(1)}}),
         {.showUnreadable = false},
         csReplyEnd::Unreadable,
         1,
         0,
         {}},
        {"given up at the time-out (the server stays silent)",
         Batch({}),
         {.timeout = 1.f},
         csReplyEnd::GivenUp,
         1,
         0,
         {generic}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user->m_iHeartcount = 1;
        ClearCanvas();
        const bool silent = c.end == csReplyEnd::GivenUp;
        server.SetBehaviour(silent ? testkit::FakeServer::Behaviour::Silent
                                   : testkit::FakeServer::Behaviour::Answer);
        if (!silent) server.ScriptBatch(kAsked, c.batch);
        Call(c.options);
        EXPECT_EQ(Overlays(), 1);
        // The bound of 600 frames turns a call that does not end into a failed assertion. Answered
        // batches are awaited in real time; the silent one ends by stepped time, so it is left to
        // reach its time-out of 1 second.
        for (int i = 0; i < 600 && !done; ++i) {
            if (net->IsReceiving() && !silent) {
                ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
            }
            stepper.Step();
        }
        ASSERT_TRUE(done);
        EXPECT_EQ(outcome.answer().End(), c.end);
        EXPECT_EQ(outcome.ok(), c.end == csReplyEnd::Success);
        if (outcome.ok()) {
            EXPECT_EQ(outcome.value().m_iHeartcount, 4);
        }
        EXPECT_EQ(outcome.result(), c.result);
        EXPECT_EQ(user->m_iHeartcount, c.hearts);
        stepper.Step();
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Overlays(), 0);
    }
}

// The state is right whatever the screen did: a batch whose call stopped waiting still goes
// through the table once it ends, on the main thread.
TEST_F(csRequestCallTest, ABatchThatComesAfterItsCallGaveUpIsAppliedAllTheSame) {
    // The screen closes while the batch is on its way.
    server.Script(kAsked, {Refilled(4)});
    server.Hold();
    Call();
    // Makes sure the request is out before the screen closes; a claim without a sent batch has
    // nothing to give up.
    ASSERT_TRUE(server.WaitForRequests(1));
    owner->gameObject()->SetActive(false);
    EXPECT_EQ(Overlays(), 1) << "gone at the frame's end";
    server.Release();
    ASSERT_TRUE(testkit::WaitUntil([&] { return !net->IsReceiving(); }));
    EXPECT_EQ(user->m_iHeartcount, 1) << "not before the frame that takes it";
    // The given-up batch goes through the reply table in this step, so the hearts go from 1 to 4
    // although the call is gone and outcome stays unset.
    stepper.Step();
    EXPECT_EQ(user->m_iHeartcount, 4);
    EXPECT_FALSE(done);
    EXPECT_TRUE(Popups().empty());
}

}  // namespace
