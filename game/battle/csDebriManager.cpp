// Debris-war layer: the run's start, generator, kills and end.
#include "game/battle/csDebriManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/csDebri.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {
constexpr const char* kRefused = "시스템 오류입니다.";

// Waiting time before the monster with this number, with the list used in a circle: gaps of 2 and
// 5 give 2, 5, 2, 5. Without a list the answer is infinity, a time the line's timer never passes,
// so no monster comes.
float Gap(const jsDebriline& line, int32_t counter) {
    const auto& gaps = line.SHOWDELTATIME;
    if (!gaps || gaps->empty()) return std::numeric_limits<float>::infinity();
    return (*gaps)[static_cast<size_t>(counter) % gaps->size()];
}
}  // namespace

// Template names count from 1 and slots from 0, so slot 0 holds the piece whose path ends in 1.
void csDebriManager::Start() {
    for (size_t i = 0; i < m_objDebris.size(); ++i)
        m_objDebris[i] =
            eng::Resources::Load<eng::ObjectTemplate>(std::string(kDebriTemplate) + std::to_string(i + 1));
}

void csDebriManager::StartDebri(int32_t /*unused*/) { StartCoroutine(CoStartDebri(), "CoStartDebri"); }

// An unreadable file, text that is not JSON and a record of the wrong shape all end in one logged
// error and false. The lines are assigned last, so a failure leaves the caller's deque untouched.
bool csDebriManager::ReadDebrilines(std::deque<jsDebriline>& lines) {
    std::string text, error;
    bool ok = ReadWavetext("debriwar", text, error);
    if (ok) {
        // With exceptions switched off, bad text yields a discarded value instead of a throw,
        // which is why it is tested for below.
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        try {
            jsDebriArray file;
            if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object");
            from_json(j, file);
            // Without a timeline both iterators are value-initialised and equal, which makes an
            // empty range and so an empty deque.
            lines.assign(
                file.TIMELINES ? file.TIMELINES->begin() : std::vector<jsDebriline>::const_iterator{},
                file.TIMELINES ? file.TIMELINES->end() : std::vector<jsDebriline>::const_iterator{});
        } catch (const std::exception& e) {
            error = e.what();
            ok = false;
        }
    }
    if (!ok) eng::Debug::LogError("the debris-war file cannot be read: {}", error);
    return ok;
}

eng::Task csDebriManager::CoStartDebri() {
    // Copied before the wait, so the request and the start that follows use the same mission even
    // if the member changes meanwhile.
    const int32_t mission = m_iMission;
    // The call's own popups are turned off because a failure is reported here with one fixed
    // message. A call that was given up ends silently.
    eng::TaskOf<csOutcome<ZGS_DEBRIWAR_START_SUCC_U>> call = csRequestTask::Call<ZGS_DEBRIWAR_START_SUCC_U>(
        [mission](csNetworkManager& net) { return net.SendDebriwarStart(mission); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_DEBRIWAR_START_SUCC_U> outcome = co_await call;
    if (outcome.givenUp()) co_return;
    if (!outcome.ok()) {
        csMessagePopup::ShowPopup(kRefused);
        co_return;
    }
    OnDebriStarted(mission, outcome.value());
}

// Clears what the last run left behind, reads the lines, and sets the battle up before the wait
// for loading begins. Without a battle manager it stops after the reset.
void csDebriManager::OnDebriStarted(int32_t mission, const ZGS_DEBRIWAR_START_SUCC_U& rec) {
    // The state has taken the reply's items; the debris war flies the first team.
    csUserManager* user = csUserManager::INSTANCE.get();
    ResetWavecache();
    m_hashAlivemonsters.clear();
    m_iDebrigold = 0;
    m_lpBosswavefile = nullptr;
    m_iMission = mission;
    m_iEventindex = 1;
    m_iBattlekey = rec.m_iBattleserial;
    m_arrDebrilines.clear();
    ReadDebrilines(m_arrDebrilines);
    m_lpCurdebriline.reset();
    csGameManager* gm = GM();
    if (!gm) return;
    gm->SetMissionInfo(m_iMission, 0, m_iTotalwavecount, 8, 0, nullptr, 0, false);
    // Static, so the pointer handed to InitGameManager stays valid after this method returns when
    // there is no user to supply a team.
    static const csTeamloadout kNoteam{};
    const csTeamloadout* team = &kNoteam;
    if (user) team = &user->MYTEAM();
    gm->InitGameManager(false, 1, 0, 1, team->MYSPACESHIP().m_iSpaceshipindex, team->MYSPACESHIP().m_iLevel,
                        team->MYOPERATORS(), team, false, 0, 0, 8, false, nullptr, 0);
    gm->ISWAVING(true);
    StartCoroutine(CoStartWhenLoaded(), "CoStartWhenLoaded");
}

eng::Task csDebriManager::CoStartWhenLoaded() {
    if (m_iBattletype != 8) {
        // Other battle types run the inherited start to its end. The same test on m_iBattletype
        // opens the overrides below.
        co_await csTutorialManager::CoStartWhenLoaded();
        co_return;
    }
    Answering("csDebriManager", "CoStartWhenLoaded");
    // A data store that does not exist yet counts as not loaded, so the wait covers its creation
    // too.
    co_await eng::WaitUntil([] {
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        return data && data->m_bLoadComplete;
    });
    if (csGameManager* gm = GM())
        gm->ShowBattleStart("", m_iMission, m_iWaveindex, 0, m_iTotalwavecount, false, 0, 0, 0.f, 8, nullptr,
                            0.f, false, 0, "");
    co_await eng::WaitSeconds(3.5f);
    ShowStriker();
}

void csDebriManager::ShowStriker() {
    if (m_iBattletype != 8) return csTutorialManager::ShowStriker();
    Answering("csDebriManager", "ShowStriker");
    csGameManager* gm = GM();
    if (!gm) return;
    // The generator's steps and FixedUpdate do nothing while this is off, so the run really begins
    // here.
    gm->ISGAMETIMING(true);
    if (eng::GameObject* root = gm->m_DebriManager.get())
        for (int i = 0; i < root->childCount(); ++i) eng::Destroy(root->GetChild(i));
    // Stopped by name first, so that two generators never consume the same lines or move the same
    // cursor.
    StopCoroutine("CoDebriGenerator");
    StartCoroutine(CoDebriGenerator(), "CoDebriGenerator");
}

bool csDebriManager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 8) return csTutorialManager::DeadHero(hero, killer, wavetime);
    Answering("csDebriManager", "DeadHero");
    StartCoroutine(CoDeadHeroDebri(), "CoDeadHeroDebri");
    return true;
}

// The fall ends the run: 3 s later the end goes to the server (under the busy overlay) with the
// key and the gold the kills dropped, asked again until its answer came, and the result shows;
// its OK goes back to the lobby. A run the server refused still shows its result, so the player
// is never left in the field.
eng::Task csDebriManager::CoDeadHeroDebri() {
    // Freezes the debris at once: with timing off, the line timer, the columns and the speed all
    // stand still during the wait.
    if (csGameManager* gm = GM()) gm->ISGAMETIMING(false);
    co_await eng::WaitSeconds(3.f);
    // Read after the wait, so gold from kills in those 3 s is still included. The wave is the
    // number of lines begun, at least 1.
    const int32_t key = m_iBattlekey, gold = m_iDebrigold, wave = std::max(m_iLinesbegun, 1);
    // Fetched again because the manager may have gone during the wait; the score is then 0.
    const csGameManager* gm = GM();
    const int64_t score = gm ? gm->m_lBattlescore : 0;
    // The debris layer counts no skills: the one-shot flag and the active count keep their start values.
    eng::TaskOf<csOutcome<ZGS_DEBRIWAR_END_SUCC_U>> call = CoReportEnd<ZGS_DEBRIWAR_END_SUCC_U>(
        [=](csNetworkManager& net) { return net.SendDebriwarEnd(key, wave, score, gold, 0, 1, 0); });
    const csOutcome<ZGS_DEBRIWAR_END_SUCC_U> outcome = co_await call;
    // A refusal is told by the result itself: a popup over it would stay behind the battle left and
    // take the back key of every screen after it.
    if (csGameManager* shown = GM()) shown->ShowDebriwarResult(outcome.ok() ? gold : 0, outcome.ok());
}

// Pays the reward of the line running at the moment of the kill, even if the monster came in an
// earlier one. The total grows whether or not a manager is there to show the coins.
void csDebriManager::DeadMonster(eng::Transform* unit) {
    if (m_iBattletype != 8 || !m_lpCurdebriline || !unit) return;
    const int32_t gold = m_lpCurdebriline->REWARDGOLD;
    if (csGameManager* gm = GM()) gm->CreateGold(gold, unit->position(), 0);
    m_iDebrigold += gold;
}

void csDebriManager::FixedUpdate() {
    if (m_iBattletype != 8 || !m_lpCurdebriline) return;
    csGameManager* gm = GM();
    if (!gm || !gm->ISGAMETIMING()) return;
    // Speed builds up over the line by a tenth of ACCEL per second: an ACCEL of 2 adds 2 in 10 s.
    // BeginDebriline sets it back to the new line's SPEED.
    m_fDebrispeed += eng::Time::fixedDeltaTime * m_lpCurdebriline->ACCEL * 0.1f;
    gm->DebriSpeed(m_fDebrispeed);
}

// ---- the generator ----

bool csDebriManager::InHole(float y, float width) const {
    // Held to 3 because there are three lanes to index. With no holes nothing is open and the
    // column can fill its whole height.
    const int32_t holes = std::clamp(m_lpCurdebriline ? m_lpCurdebriline->HOLECOUNT : 0, 0, 3);
    // The width is the full opening, half on each side: a lane at 2 with width 4 is open for y
    // between 0 and 4, both ends excluded.
    for (int32_t i = 0; i < holes; ++i)
        if (std::abs(y - m_arrWay[static_cast<size_t>(i)]) < width * 0.5f) return true;
    return false;
}

void csDebriManager::BuildColumn(float x, float width) {
    csGameManager* gm = GM();
    eng::GameObject* root = gm ? gm->m_DebriManager.get() : nullptr;
    // Climbs from -10 to 10 in random steps of 1 to 2, so a column has roughly 10 to 20 slots.
    for (float y = -10.f; y < 10.f; y += eng::Random::Range(1.f, 2.f)) {
        // The integer range leaves out its upper end, so only a 9 passes the first test and about
        // one slot in ten stays empty at random.
        if (eng::Random::Range(0, 10) > 8 || InHole(y, width)) continue;
        const eng::ObjectTemplate* tmpl = m_objDebris[static_cast<size_t>(eng::Random::Range(0, 6))].get();
        const float angle = eng::Random::Range(0.f, 360.f);
        // Pieces appear 30 ahead of the cursor, with a little sideways scatter so that columns do
        // not look ruled.
        const eng::Vector3 at{x + 30.f + eng::Random::Range(-0.3f, 0.3f), y, 0.f};
        if (!tmpl) continue;
        if (eng::GameObject* piece =
                eng::Instantiate(tmpl, root, at, eng::Quaternion::Euler(0.f, 0.f, angle))) {
            const float s = eng::Random::Range(0.9f, 1.7f);
            piece->transform()->SetLocalScale({s, s, s});
        }
    }
}

void csDebriManager::DropPickups(float from, float to, float dt) {
    csGameManager* gm = GM();
    const jsDebriline& line = *m_lpCurdebriline;
    const int32_t holes = std::clamp(line.HOLECOUNT, 0, 3);
    float s = from;
    // Runs at least once, then every 1.5 units: from 0 to 3 drops at 0 and 1.5.
    do {
        const int32_t d = eng::Random::Range(0, 100);
        // Of the 100 possible draws, 0 to 2 give 0, 3 to 5 give 20, 6 to 19 give 5 and the other
        // 80 give 1.
        const int32_t ap = d <= 2 ? 0 : d <= 5 ? 20 : d <= 19 ? 5 : 1;
        const size_t lane = static_cast<size_t>(holes > 0 ? eng::Random::Range(0, holes) : 0);
        const float y = m_arrWay[lane] + eng::Random::Range(-m_fTunnel * 0.5f, m_fTunnel * 0.5f);
        if (gm) gm->CreateAP(ap, {s + 30.f, y, 0.f});
        // All three lanes wander even when fewer are open. Because they move here, the path bends
        // only as pickups are dropped.
        for (size_t i = 0; i < m_arrWay.size(); ++i) {
            m_arrWay[i] = std::clamp(m_arrWay[i] + dt * static_cast<float>(m_arrWaydir[i]) *
                                                       eng::Random::Range(0.f, line.WAYGRADE),
                                     -7.f, 7.f);
            // The nearer a lane is to the limit of 7, the likelier it turns: at 0 the chance is
            // about 1 in 70, at 7 the range shrinks to 0.1 and a turn is all but certain.
            if (eng::Random::Range(0.f, std::max(7.f - std::abs(m_arrWay[i]), 0.1f)) < 0.1f)
                m_arrWaydir[i] = -m_arrWaydir[i];
        }
        s += 1.5f;
    } while (s < to);
}

void csDebriManager::SpawnLineMonster() {
    const jsDebriline& line = *m_lpCurdebriline;
    csGameManager* gm = GM();
    csHero* hero = gm ? gm->HERO() : nullptr;
    if (gm && hero && line.MONSTERS && !line.MONSTERS->empty()) {
        const int32_t index =
            (*line.MONSTERS)[static_cast<size_t>(m_iMonstercounter) % line.MONSTERS->size()];
        // Shown to the fleet as a target (no boss, so no arrow): the kills are what pay the run.
        if (eng::GameObject* made = gm->CreateMonsterHead(0, 0, index, hero->gameObject(), hero->gameObject(),
                                                          4, 270.f, 40.f, 1.f, 10.f, 0.f, 0, false, 1, true,
                                                          false, true, nullptr, 0, false, 0.f)) {
            // Only the height is drawn anew; the position along the flight stays as
            // CreateMonsterHead chose it.
            eng::Vector3 p = made->transform()->position();
            p.y = eng::Random::Range(-7.f, 7.f);
            made->transform()->SetPosition(p);
        }
    }
    // Counts even when nothing was made, so a missing hero or an empty list does not hold up the
    // schedule.
    ++m_iMonstercounter;
    // Added to the due time, not to the current timer, so late frames do not push the schedule
    // back: gaps of 2 and 5 fall due at 2, 7, 9 and 14.
    m_fNextmonster += Gap(line, m_iMonstercounter);
}

void csDebriManager::CleanDebris(float herox) {
    csGameManager* gm = GM();
    eng::GameObject* root = gm ? gm->m_DebriManager.get() : nullptr;
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        eng::GameObject* piece = root->GetChild(i);
        const eng::Vector3 p = piece->transform()->position();
        // Stops at the first piece in view, which takes the children to stand in build order with
        // the oldest first. Pieces out of view but ahead of the hero are kept.
        if (gm->IsViewScreen(p)) break;
        if (p.x < herox) eng::Destroy(piece);
    }
}

// Advances the line by one frame and tells whether it still has time left. BeginDebriline must
// have set a current line. While timing is off or there is no hero, the timer stands still and the
// line simply waits.
bool csDebriManager::StepDebriline(float dt) {
    csGameManager* gm = GM();
    csHero* hero = gm ? gm->HERO() : nullptr;
    if (gm && gm->ISGAMETIMING() && hero) {
        const jsDebriline& line = *m_lpCurdebriline;
        m_fLinetimer += dt;
        const float herox = hero->transform()->position().x;
        const float front = herox + 3.f;
        // Kept from before the columns move the cursor, so pickups cover just the stretch built in
        // this frame.
        const float old = m_fCursor;
        if (line.MODE == 1) {
            // A width of 0 or less would never leave the loop: one column per front step then.
            const float step = line.WIDTH > 0.f ? line.WIDTH : 1.5f;
            while (m_fCursor < front) {
                BuildColumn(m_fCursor, line.HOLESIZE);
                m_fCursor += step;
            }
        } else if (line.MODE == 0) {
            // The tunnel only narrows, by up to 2 per second, until it reaches HOLESIZE. Without
            // this test a line with a larger hole would widen it in one jump.
            if (m_fTunnel > line.HOLESIZE)
                m_fTunnel = std::max(line.HOLESIZE, m_fTunnel - dt * eng::Random::Range(0.f, 2.f));
            while (m_fCursor < front) {
                BuildColumn(m_fCursor, m_fTunnel);
                m_fCursor += 1.5f;
            }
        }
        // In the two column modes the cursor has caught up with the front by now, so a frame that
        // built no column drops nothing.
        const float reach = std::max(m_fCursor, front);
        if (old < reach) DropPickups(old, reach, dt);
        if (m_fNextmonster < m_fLinetimer) SpawnLineMonster();
        CleanDebris(herox);
    }
    return m_fLinetimer < static_cast<float>(m_lpCurdebriline->PLAYTIME);
}

// Takes the next line off the deque, which must not be empty. The cursor and the tunnel width are
// not reset, so the field runs on without a break between lines.
void csDebriManager::BeginDebriline() {
    m_lpCurdebriline = m_arrDebrilines.front();
    m_arrDebrilines.pop_front();
    m_fDebrispeed = m_lpCurdebriline->SPEED;
    // All lanes start from where the first one ended, so the opening stays connected across the
    // change of line. The second then drifts the opposite way and the third goes with the first.
    m_arrWay[1] = m_arrWay[2] = m_arrWay[0];
    m_arrWaydir[1] = -m_arrWaydir[0];
    m_arrWaydir[2] = m_arrWaydir[0];
    m_fNextmonster = Gap(*m_lpCurdebriline, 0);
    m_iMonstercounter = 0;
    m_fLinetimer = 0.f;
    ++m_iLinesbegun;
}

// Resets the state shared by all lines, then plays them in file order until the deque is empty.
// The lines are used up as they run, so another run needs them read again.
eng::Task csDebriManager::CoDebriGenerator() {
    m_arrWay = {0.f, 0.f, 0.f};
    // Only the first direction matters here, as BeginDebriline derives the other two from it.
    m_arrWaydir = {1, 0, 0};
    m_fTunnel = 20.f;
    m_fCursor = 0.f;
    m_iLinesbegun = 0;
    while (!m_arrDebrilines.empty()) {
        BeginDebriline();
        // The first frame of a line runs at once, like the frames after it.
        while (StepDebriline(eng::Time::deltaTime)) co_await eng::NextFrame();
    }
}
