// The main-scene controller's battle side: the battle manager and hero it answers, the start
// calls it hands to the mode layer with their arguments, the end of a battle through the
// battle manager, the lobby operator's line after it, and chat news during a battle.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csPreviewmanager.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/chsProtocol.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csUIView.h"
#include "testkit/EngineTest.h"

namespace {

// A battle manager that counts the chat news it is given.
class ChatManager : public csGameManager {
public:
    int chats = 0;
    // The override does not call the base, so a chat record given to this manager ends in the
    // counter and touches no battle screen.
    void OnChatM(const CHS_CHAT_M& /*rec*/) override { ++chats; }
};

// The mode layer, recording the start calls and answering how the battle went.
class RecordingMode : public csWaveManager {
public:
    // Names of the start calls in the order they came. The tests compare the whole list, so an
    // extra, missing or swapped start fails them.
    std::vector<std::string> calls;
    // -1 marks a value no start has written yet, since 0 is a real buff count.
    int32_t missionindex = -1, usebuffcount = -1;
    std::array<int32_t, 4> usebuffitem{};
    bool islobby = false, isdebris = false, iseconomy = false;
    bool levelup = false, complete = false;
    std::array<int32_t, 4> ints{};

    // Notes only the index and adds nothing to calls, then lets the real base run. The base keeps
    // the index in m_iMission and goes on to the overload without an index, or to StartTutorial
    // when a tutorial is pending, so one start leaves one entry in calls.
    void StartMission(int32_t index, bool lobby, bool debris, int32_t count,
                      const std::array<int32_t, 4>& items, bool economy) override {
        missionindex = index;
        csWaveManager::StartMission(index, lobby, debris, count, items, economy);
    }
    // The end of the chain for a mission: it records and returns without the base, so no wave is
    // loaded and no ship is built in these tests.
    void StartMission(bool lobby, bool debris, int32_t count, const std::array<int32_t, 4>& items,
                      bool economy) override {
        calls.push_back("StartMission");
        islobby = lobby;
        isdebris = debris;
        usebuffcount = count;
        usebuffitem = items;
        iseconomy = economy;
    }
    // Another overload of the same name, logged as "Decoy" so that the list tells it apart from a
    // mission start.
    void StartMission(int32_t a, int32_t b, int32_t c, int32_t d) override {
        calls.push_back("Decoy");
        ints = {a, b, c, d};
    }
    void RestartMission() override { calls.push_back("RestartMission"); }
    // The slots without an argument are set to zero, so nothing from an earlier start survives:
    // StartAbyss(5, 6) leaves {5, 6, 0, 0}.
    void StartAbyss(int32_t a, int32_t b) override {
        calls.push_back("StartAbyss");
        ints = {a, b, 0, 0};
    }
    void Startpvp() override { calls.push_back("Startpvp"); }
    void StartTutorial(int32_t index) override {
        calls.push_back("StartTutorial");
        ints = {index, 0, 0, 0};
    }
    // The tests set these two answers by hand before BattleEnd, in place of a battle really played
    // to its result.
    bool ISUSERLEVELUP() const override { return levelup; }
    bool ISMISSIONCOMPLETE() const override { return complete; }
};

// Builds a small main scene for each test: a battle root and a lobby root under one controller,
// with the counting battle manager and the recording mode under the battle root. It starts in the
// lobby, and a test enters battle through the controller's own start calls.
class csMainManagerBattleTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved preferences steer the code under test (a stored tutorial index redirects a mission
        // start), so they are wiped here and again in TearDown to keep one test from changing the
        // next.
        eng::PlayerPrefs::DeleteAll();
        data = eng::GameObject::Create("Data")->AddComponent<csJsondatas>();
        user = eng::GameObject::Create("User")->AddComponent<csUserManager>();
        // This index is the prefix of the player's preference keys, as in "31_TUTORIALINDEX"
        // below.
        user->m_iUserindex = 31;
        auto* main = eng::GameObject::Create("Main");
        mm = main->AddComponent<csMainManager>();
        ingame = eng::GameObject::Create("Ingame", main);
        lobbyroot = eng::GameObject::Create("Lobby", main);
        ingame->SetActive(false);
        mm->m_objIngameScene = ingame;
        mm->m_objLobbyScene = lobbyroot;
        hub = eng::GameObject::Create("hub", lobbyroot)->AddComponent<csMainLobby>();
        check = eng::GameObject::Create("check", main);
        check->SetActive(false);
        mm->m_objTutorialCheck = check;
        gm = eng::GameObject::Create("GameManager", ingame)->AddComponent<ChatManager>();
        mode = eng::GameObject::Create("WaveManager", ingame)->AddComponent<RecordingMode>();
        // The link that brings the controller's start calls to the recorder: the battle manager
        // finds its mode through this object.
        gm->m_WaveManager = mode->gameObject();
    }
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }

    // The lobby shows operator 7 of set 2, page 1; the lines of operator 7 by situation.
    void LobbyOperator() {
        // The lookup runs from the edit set to the lines: page 1 names owned operator 501, whose
        // entry gives operator index 7, and 7 is the key of the speech table. Breaking one link
        // leaves the lobby with no line to speak.
        ZGS_MYOPERATOR op;
        op.m_iUniqindex = 501;
        op.m_iOperatorindex = 7;
        user->m_hashMyoperators[501] = op;
        user->m_lpLobbyeditset.m_iUniqindex = 2;
        user->m_lpLobbyeditset.m_iDelegateslot = 1;
        user->m_lpLobbyeditset.m_arrEditdatas[1].m_iMyoperator = 501;
        // The table entry must be made to hold a map before it is filled. Each situation gets a
        // single line (0 complete, 1 failed, 7 level-up), so the choice of line cannot vary.
        data->m_hashOperatorspeeches2[7].emplace();
        (*data->m_hashOperatorspeeches2[7])[0] = {"complete"};
        (*data->m_hashOperatorspeeches2[7])[1] = {"failed"};
        (*data->m_hashOperatorspeeches2[7])[7] = {"levelup"};
    }

    csJsondatas* data = nullptr;
    csUserManager* user = nullptr;
    csMainManager* mm = nullptr;
    csMainLobby* hub = nullptr;
    ChatManager* gm = nullptr;
    RecordingMode* mode = nullptr;
    eng::GameObject* ingame = nullptr;
    eng::GameObject* lobbyroot = nullptr;
    eng::GameObject* check = nullptr;
};

TEST_F(csMainManagerBattleTest, TheBattleStartHandsEveryArgumentToTheModeLayer) {
    auto* start = eng::GameObject::Create("StartMissioninfo", lobbyroot)->AddComponent<csUIView>();
    hub->m_StartMissioninfo = start;
    // The flags change places on the way: BattleStart takes debris then economy after the items,
    // while StartMission takes lobby and debris first. Unequal values for the two flags show up a
    // swap.
    mm->BattleStart(12, 2, {1, 0, 3, 0}, false, true);
    EXPECT_FALSE(start->gameObject()->activeSelf());  // closed by its own exit
    EXPECT_TRUE(ingame->activeSelf());
    EXPECT_EQ(mode->calls, std::vector<std::string>{"StartMission"});
    EXPECT_EQ(mode->missionindex, 12);
    EXPECT_TRUE(mode->islobby);
    EXPECT_FALSE(mode->isdebris);
    EXPECT_EQ(mode->usebuffcount, 2);
    EXPECT_EQ(mode->usebuffitem, (std::array<int32_t, 4>{1, 0, 3, 0}));
    EXPECT_TRUE(mode->iseconomy);

    // The start without an index keeps the mode's last one and carries no buffs.
    mode->calls.clear();
    mm->BattleStart(true);
    EXPECT_EQ(mode->calls, std::vector<std::string>{"StartMission"});
    // Reads the base's own field, because the recorder's missionindex would still hold 12 from the
    // first start even if this one had lost it.
    EXPECT_EQ(mode->m_iMission, 12);
    EXPECT_FALSE(mode->islobby);
    EXPECT_TRUE(mode->isdebris);
    EXPECT_EQ(mode->usebuffcount, 0);
    EXPECT_EQ(mode->usebuffitem, (std::array<int32_t, 4>{}));
    EXPECT_FALSE(mode->iseconomy);
}

TEST_F(csMainManagerBattleTest, TheTutorialRedirectLeavesTheMissionStartScreenOpen) {
    auto* start = eng::GameObject::Create("StartMissioninfo", lobbyroot)->AddComponent<csUIView>();
    hub->m_StartMissioninfo = start;
    // The stored index turns the start of mission 4 into StartTutorial(70003), so no mission start
    // is recorded.
    eng::PlayerPrefs::SetInt("31_TUTORIALINDEX", 70003);
    mm->BattleStart(4, 0, {}, false, false);
    EXPECT_TRUE(start->gameObject()->activeSelf());
    EXPECT_EQ(mode->calls, std::vector<std::string>{"StartTutorial"});
    EXPECT_EQ(mode->ints[0], 70003);
}

TEST_F(csMainManagerBattleTest, TheOtherEntriesCallTheirStarts) {
    // Decoystart and Abyssstart both write ints, so each is checked before the next call
    // overwrites it. The order of all five is checked once at the end.
    mm->Decoystart(1, 2, 3, 4);
    EXPECT_EQ(mode->ints, (std::array<int32_t, 4>{1, 2, 3, 4}));
    mm->Abyssstart(5, 6);
    EXPECT_EQ(mode->ints, (std::array<int32_t, 4>{5, 6, 0, 0}));
    mm->BattleRestart();
    mm->Pvpstart();
    mm->TutorialStart(70001);
    EXPECT_EQ(mode->calls, (std::vector<std::string>{"Decoy", "StartAbyss", "RestartMission", "Startpvp",
                                                     "StartTutorial"}));
}

TEST_F(csMainManagerBattleTest, GameManagerAndHeroOnlyWhileTheBattleIsLive) {
    EXPECT_EQ(csMainManager::GAMEMANAGER(), nullptr);  // in the lobby
    EXPECT_EQ(csMainManager::HERO(), nullptr);
    mm->BattleStart(12, 0, {}, false, false);
    EXPECT_EQ(csMainManager::GAMEMANAGER(), gm);
    EXPECT_EQ(csMainManager::HERO(), nullptr);  // no ship built
    // The battle root stays on here: the manager's own object must be active too before it is
    // answered.
    gm->gameObject()->SetActive(false);
    EXPECT_EQ(csMainManager::GAMEMANAGER(), nullptr);
}

TEST_F(csMainManagerBattleTest, InTheLobbyTheTeamPreviewStandsInForTheBattleManager) {
    // The holder stands outside both scene roots, so switching a root off later leaves the
    // preview's own object active.
    eng::GameObject* holder = eng::GameObject::Create("Teamscreen");
    csPreview* handle = mm->CreatePreview(holder);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->gameObject()->parent(), holder);
    auto* preview = handle->GetComponent<csPreviewmanager>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(csMainManager::GAMEMANAGER(), nullptr);  // made, not started
    handle->StartPreview(-1.f);
    EXPECT_EQ(csPreview::INSTANCE.get(), handle);
    EXPECT_FLOAT_EQ(preview->m_fPreviewheight, -1.f);
    EXPECT_EQ(csMainManager::GAMEMANAGER(), preview);
    EXPECT_EQ(csMainManager::HERO(), nullptr);  // the team cannot fly: no ship
    preview->gameObject()->SetActive(false);
    EXPECT_EQ(csMainManager::GAMEMANAGER(), nullptr);
    preview->gameObject()->SetActive(true);
    // Between the roots (neither shown) there is no stand-in either.
    mm->m_objLobbyScene->SetActive(false);
    // The preview is still active at this point, so the null answer comes from the hidden lobby
    // root alone.
    EXPECT_EQ(csMainManager::GAMEMANAGER(), nullptr);
    mm->m_objLobbyScene->SetActive(true);
    EXPECT_EQ(csMainManager::GAMEMANAGER(), preview);
    // The ship of a shown preview is the hero; a hidden preview's is none.
    auto* ship = eng::GameObject::Create("PreviewShip", preview->gameObject())->AddComponent<csHero>();
    preview->m_lpHero = ship;
    EXPECT_EQ(csMainManager::HERO(), ship);
    preview->gameObject()->SetActive(false);
    EXPECT_EQ(csMainManager::HERO(), nullptr);
    preview->gameObject()->SetActive(true);
    // The preview was shown again just before, so this proves that a running battle's manager wins
    // over it.
    mm->BattleStart(12, 0, {}, false, false);
    EXPECT_EQ(csMainManager::GAMEMANAGER(), gm);
}

TEST_F(csMainManagerBattleTest, BattleEndClearsTheBattleThenSpeaksTheLineOfHowItWent) {
    LobbyOperator();
    // The first case sets both flags and expects "levelup", so a level-up is preferred to a
    // completed mission. With neither flag set the line is "failed".
    struct Case {
        bool levelup, complete;
        const char* line;
    } cases[] = {{true, true, "levelup"}, {false, true, "complete"}, {false, false, "failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        mm->BattleStart(12, 0, {}, false, false);
        // The battle manager rides on a hero ship during a battle.
        auto* hero = eng::GameObject::Create("Hero", ingame);
        gm->gameObject()->SetParent(hero, false);
        // Seeded with 3 so that the 0 read after the end must have been written by it; the default
        // of -1 there tells a deleted key from a stored zero.
        eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 3);
        gm->m_bGaming = true;
        mode->levelup = c.levelup;
        mode->complete = c.complete;
        // Emptied for each case, or the line of the case before would hide an end that speaks
        // nothing, or one that speaks too early.
        hub->m_strSpeech.clear();

        mm->BattleEnd(true);
        EXPECT_EQ(gm->gameObject()->parent(), ingame);
        EXPECT_FALSE(gm->ISGAMING());
        EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), -1), 0);
        EXPECT_TRUE(hub->m_strSpeech.empty());  // the lobby is back only a frame later
        stepper.Step(1);
        EXPECT_TRUE(lobbyroot->activeSelf());
        EXPECT_EQ(hub->m_strSpeech, c.line);
        EXPECT_EQ(hub->m_iSpeechpage, 1);
        EXPECT_EQ(hub->m_iSpeechoperator, 0);  // no special skin
        // The battle manager has to be back under the battle root by now: destroying the ship
        // destroys its children, and the next case needs the manager again.
        eng::DestroyImmediate(hero);
    }
}

TEST_F(csMainManagerBattleTest, AnOwnedSpecialSkinSpeaksFromTheSkinLines) {
    LobbyOperator();
    user->m_lpLobbyeditset.m_arrEditdatas[1].m_iSkinselect = 3000;
    auto skins = std::make_shared<std::vector<jsSkinResources>>(1);
    (*skins)[0].SKININDEX = 3000;
    data->m_hashOperatorSkindatas[7] = skins;
    auto info = std::make_shared<jsIteminfo>();
    info->INDEX = 3000;
    info->DATA2 = 10;
    data->m_hashIteminfo[3000] = info;
    // Only situation 1 has a skin line. The recorder answers false to both level-up and completion
    // by default, so these battles count as failed and look up that entry.
    data->m_hashOperatorspeecheskin[7].emplace();
    (*data->m_hashOperatorspeecheskin[7])[1] = {"skinline"};

    // Not owned: the plain lines.
    mm->BattleStart(12, 0, {}, false, false);
    mm->BattleEnd(false);
    stepper.Step(1);
    EXPECT_EQ(hub->m_strSpeech, "failed");
    EXPECT_EQ(hub->m_iSpeechoperator, 0);

    // An entry under the skin's index among the player's items is what makes it owned. Nothing
    // else changes between the two battles, so the switch from "failed" to "skinline" comes from
    // this alone.
    user->m_hashMyitems[3000].m_iItemindex = 3000;
    mm->BattleStart(12, 0, {}, false, false);
    mm->BattleEnd(false);
    stepper.Step(1);
    EXPECT_EQ(hub->m_strSpeech, "skinline");
    EXPECT_EQ(hub->m_iSpeechpage, 1);
    EXPECT_EQ(hub->m_iSpeechoperator, 7);
}

// The list for the failed situation is still present but empty. The end must neither pick from it
// nor fall back to the "complete" or "levelup" line, which are both still there.
TEST_F(csMainManagerBattleTest, NoLineWithoutLinesForTheSituation) {
    LobbyOperator();
    (*data->m_hashOperatorspeeches2[7])[1].clear();
    mm->BattleStart(12, 0, {}, false, false);
    mm->BattleEnd(false);
    stepper.Step(1);
    EXPECT_TRUE(hub->m_strSpeech.empty());
}

TEST_F(csMainManagerBattleTest, ChatDuringABattleReachesTheBattleNotTheLobby) {
    CHS_CHAT_M rec;
    // Two lines in one record separate the two counters: the battle manager counts one call, while
    // the lobby's m_iNewchat rises by two, one for each line.
    rec.m_arrLines.resize(2);
    mm->BattleStart(12, 0, {}, false, false);
    mm->OnChatM(rec);
    EXPECT_EQ(gm->chats, 1);
    EXPECT_EQ(hub->m_iNewchat, 0);

    mm->BattleEnd(false);
    // The lobby root returns a frame after BattleEnd, so the step must come before the second
    // record for the lobby to receive it.
    stepper.Step(1);
    mm->OnChatM(rec);
    EXPECT_EQ(gm->chats, 1);
    EXPECT_EQ(hub->m_iNewchat, 2);
}

}  // namespace
