/*
 * Runs the tutorial overlay: it darkens the screen, shows a balloon with the step's text and marks
 * the object the step points at. InitTutorialView sets up a step from its table row and CoShowStep
 * displays it until the step or its balloon changes. A step passes through OnClickedHole, called
 * by the hole button or by FixedUpdate once a timed step has run down, which saves the next index
 * and carries out the step's action through the navigator. That action then starts another step,
 * waits for its target or destroys the overlay. Side tours share this path but keep their own
 * progress keys and a running flag.
 */
#include "game/screens/story/csTutorialView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/story/csStoryscript.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csTutorialPress.h"

namespace {

// Returns a reference to a static empty cell when the column is missing, so callers can hold the
// result and need not tell a missing column from a blank one.
const csTablecell& Cell(const csTablerow& row, const char* column) {
    static const csTablecell empty;
    const csTablecell* cell = csStoryscript::Cell(row, column);
    return cell ? *cell : empty;
}

float Number(const csTablerow& row, const char* column) {
    return csStoryscript::Float(Cell(row, column)).value_or(0.f);
}

std::string Lines(std::string text) {
    // The search resumes just after the inserted line break, so "a<BR><BR>b" becomes two breaks in
    // a row.
    for (size_t at = text.find("<BR>"); at != std::string::npos; at = text.find("<BR>", at + 1))
        text.replace(at, 4, "\n");
    return text;
}

eng::GameObject* FirstChild(eng::GameObject* o) { return o ? o->GetChild(0) : nullptr; }

}  // namespace

// User 42 gets "42_TUTORIALINDEX"; with no user manager the index is 0.
std::string csTutorialView::MainKey() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return std::to_string(um ? um->m_iUserindex : 0) + "_TUTORIALINDEX";
}

// Integer division drops the step within the tour, so 1100001 and 1100008 both give
// "TUTOEX1100000" and a tour has one saved position.
std::string csTutorialView::SideKey(int32_t step) { return "TUTOEX" + std::to_string(step / 10000 * 10000); }

// Used by steps 4 to 14 of the 2500000 tour, which record the step to come before they act or wait
// for its target.
void csTutorialView::Store(int32_t value) const {
    const csUserManager* um = csUserManager::INSTANCE.get();
    eng::PlayerPrefs::SetInt(std::to_string(um ? um->m_iUserindex : 0) + "TUTOEX2500000", value);
}

csRow csTutorialView::Row(int32_t step) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashTutorialtextCsvs.find(step);
    return it == db->m_hashTutorialtextCsvs.end() ? nullptr : it->second;
}

// Looks up PARENT by name, then its child number CHILD. A blank or negative CHILD means the parent
// itself. When the child does not exist, exactchild decides between no target and falling back to
// the parent.
eng::GameObject* csTutorialView::FindTarget(const csTablerow& row, bool exactchild) {
    const std::string& parent = Cell(row, "PARENT");
    if (parent.empty()) return nullptr;
    eng::GameObject* found = eng::GameObject::Find(parent);
    if (found == nullptr) return nullptr;
    const auto child = csStoryscript::Int(Cell(row, "CHILD"));
    if (child && *child >= 0) {
        if (eng::GameObject* c = found->GetChild(*child)) return c;
        if (exactchild) return nullptr;
    }
    return found;
}

// Fits both the overlay and its Content node to the parent's current size. Without a parent that
// has a RectTransform, the built sizes are left alone.
void csTutorialView::Awake() {
    eng::GameObject* parent = gameObject()->parent();
    const eng::RectTransform* prt = parent ? parent->rectTransform() : nullptr;
    if (prt == nullptr) return;
    if (eng::RectTransform* rt = gameObject()->rectTransform()) rt->SetSizeDelta(prt->rect().size());
    if (eng::GameObject* content = gameObject()->FindChild("Content"))
        if (eng::RectTransform* rt = content->rectTransform()) rt->SetSizeDelta(prt->rect().size());
}

// Returns false when the step cannot be shown; StartStep and CoWaitTarget answer that by
// destroying the overlay. A target passed in, as CoWaitTarget does, skips the lookup and the
// active check below.
bool csTutorialView::InitTutorialView(int32_t step, bool tutorialex, eng::GameObject* target) {
    // The last four digits number the step within its tour, so 20000 names a tour and not a step.
    if (step % 10000 == 0) return false;
    csRow row = Row(step);
    if (!row) return false;
    const csUserManager* um = csUserManager::INSTANCE.get();
    eng::Device::Analytics().LogEvent(eng::Format("TUTORIAL_{0}", step),
                                      {{"item_id", std::to_string(um ? um->m_iUserindex : 0)},
                                       {"item_name", um ? um->m_strNickname : std::string()},
                                       {"TUTORIAL", std::to_string(step)}});
    const std::string& time = Cell(*row, "TIME");
    if (eng::Text* label = m_strPressanykey.get()) label->gameObject()->SetActive(time != "0");
    if (target == nullptr && !Cell(*row, "PARENT").empty()) {
        target = FindTarget(*row, true);
        // Refusals up to here leave m_iTutorialindex at the previous step, and that is the step
        // OnDestroy matches against the events.
        if (target == nullptr || !target->activeInHierarchy()) return false;
    }
    m_bTutorialex = tutorialex;
    m_iTutorialindex = step;
    m_bPressed = false;
    if (tutorialex) {
        // Only a tour's first step may start it: 1100001 sets the running flag, while 1100002 is
        // refused unless the flag is already set.
        if (step % 100 >= 2 && !m_bTutorialplayex) return false;
        m_bTutorialplayex = true;
    }
    m_Row = row;
    // Transparent until CoShowStep darkens it a frame later, when the balloon appears too.
    if (eng::Image* back = m_imgBlackback.get()) back->SetColor({0.f, 0.f, 0.f, 0.f});
    eng::Destroy(m_objGuide.get());
    eng::GameObject* guide =
        csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(kBalloonPath), gameObject()->parent());
    // The balloon is placed beside the overlay, under the same parent, so destroying the overlay
    // does not take it along; OnDestroy and FinishTutorial destroy it themselves.
    m_objGuide = guide;
    if (guide != nullptr) {
        if (eng::RectTransform* rt = guide->rectTransform()) {
            rt->SetSizeDelta({Number(*row, "WIDTH"), Number(*row, "HEIGHT")});
            rt->SetAnchoredPosition({-200.f, -350.f});
        }
        if (Cell(*row, "POSITION1") != "-200") {
            // Mirrors the whole balloon, then mirrors its text a second time so that it still
            // reads left to right.
            guide->transform()->SetLocalScale({-1.f, 1.f, 1.f});
            if (eng::GameObject* text = FirstChild(guide->GetChild(1)))
                text->transform()->SetLocalScale({-1.f, 1.f, 1.f});
        }
        guide->SetActive(false);
    }
    for (auto& hole : m_objHoles)
        if (hole) hole->SetActive(false);
    // A positive TIME makes the step timed: FixedUpdate ignores input until it has run down, and
    // Tail later goes straight on to the next step.
    m_fRemaintime = Number(*row, "TIME");
    m_bTimed = m_fRemaintime > 0.f;
    m_objTarget = target;
    StartCoroutine(CoShowStep(row, step));
    return true;
}

// Each InitTutorialView that succeeds starts one of these, so an older one may still be running.
// It ends by itself once the step number or the balloon is no longer the one it began with.
eng::Task csTutorialView::CoShowStep(csRow row, int32_t step) {
    co_await eng::NextFrame();
    // The step may have been passed or replaced during the frame just waited.
    if (m_iTutorialindex != step || !m_objGuide) co_return;
    if (eng::Image* back = m_imgBlackback.get()) back->SetColor({0.f, 0.f, 0.f, 0.8f});
    eng::GameObject* guide = m_objGuide.get();
    guide->SetActive(true);
    if (auto* speech = guide->GetChild(1) ? guide->GetChild(1)->GetComponent<csSpeech>() : nullptr) {
        speech->m_textSpeech = Lines(Cell(*row, "ENG"));
        speech->TutorialSpeech(false);
    }
    const bool labelShown = m_strPressanykey && m_strPressanykey->gameObject()->activeSelf();
    const int32_t w2 = csStoryscript::Int(Cell(*row, "WIDTH2")).value_or(0);
    const int32_t h2 = csStoryscript::Int(Cell(*row, "HEIGHT2")).value_or(0);
    // Repeats every two frames, so the holes follow a target that moves or changes size.
    while (m_iTutorialindex == step && m_objGuide.get() == guide) {
        co_await eng::NextFrame();
        if (eng::GameObject* target = m_objTarget.get()) {
            eng::GameObject* parent = target->parent();
            // Remembered so the target can go back to its exact place among its siblings, which in
            // a UI also decides what is drawn on top.
            const int sibling = target->GetSiblingIndex();
            // The target sits under the overlay only while its anchors and position are copied, so
            // that they are read relative to the overlay. There is no wait before it is put back,
            // so no frame passes with it moved.
            target->SetParent(gameObject(), true);
            const eng::RectTransform* trt = target->rectTransform();
            if (trt != nullptr) {
                // WIDTH2 and HEIGHT2 override the hole's size if either is not zero: 120 and 80
                // give a 120 by 80 hole, while blank cells give the target's own size.
                const eng::Vector2 size = w2 != 0 || h2 != 0
                                              ? eng::Vector2{static_cast<float>(w2), static_cast<float>(h2)}
                                              : trt->rect().size();
                for (size_t k = 0; k < m_objHoles.size(); ++k) {
                    eng::GameObject* hole = m_objHoles[k].get();
                    // With the label showing, a press anywhere passes the step through
                    // FixedUpdate, so the hole button stays hidden.
                    if (hole == nullptr || (k == 1 && labelShown)) continue;
                    if (eng::RectTransform* hrt = hole->rectTransform()) {
                        hrt->SetAnchorMax(trt->anchorMax());
                        hrt->SetAnchorMin(trt->anchorMin());
                        hrt->SetAnchoredPosition(trt->anchoredPosition());
                        hrt->SetSizeDelta(size);
                    }
                    hole->SetActive(true);
                }
            }
            target->SetParent(parent, true);
            target->SetSiblingIndex(sibling);
        }
        co_await eng::NextFrame();
        if (m_imgBlackback) m_imgBlackback->gameObject()->SetActive(true);
    }
}

void csTutorialView::FixedUpdate() {
    if (!m_bTimed) return;
    m_fRemaintime -= eng::Time::fixedDeltaTime;
    if (m_fRemaintime > 0.f) return;
    // A touch already down when the time runs out counts as a press too, and passes the step on
    // release.
    const bool held = eng::Input::touchCount() > 0 || eng::Input::GetMouseButton(0) ||
                      eng::Input::GetKey(eng::KeyCode::Escape);
    // A press counts once and the step passes when it ends, so a touch held down never passes a
    // step while the finger is still on the screen.
    if (held) {
        if (!m_bPressed && eng::Time::time - csUIView::ESCAPETIME > kTouchInterval) {
            m_bPressed = true;
            csUIView::ESCAPETIME = eng::Time::time;
        }
    } else if (m_bPressed) {
        m_bPressed = false;
        OnClickedHole();
    }
}

// Hands the action to the current navigator along with the step's target. False when there is no
// navigator; CoLeaveBattleManage relies on that to end its loop.
bool csTutorialView::Press(csTutorialPress press, int32_t arg, int32_t arg2) {
    csNavigator* nav = csNavigator::CURRENT;
    return nav != nullptr && nav->TutorialPress(press, arg, arg2, m_objTarget.get());
}

// Expects the target to be there now: if the step names a PARENT that is not found or not active,
// the overlay closes. WaitFor is for targets that appear later.
void csTutorialView::StartStep(int32_t step) {
    if (!InitTutorialView(step, m_bTutorialex, nullptr)) eng::Destroy(gameObject());
}

// Clears the running flag as well, so later steps of a side tour are refused until a first step
// starts one again.
void csTutorialView::End() {
    m_bTutorialplayex = false;
    eng::Destroy(gameObject());
}

void csTutorialView::WaitFor(int32_t step) { StartCoroutine(CoWaitTarget(step, true)); }

// Goes by step + 1, not by the saved NEXTINDEX. A timed step 20001 leads to 20002 in this overlay,
// while an untimed one closes it.
void csTutorialView::Tail(int32_t step) {
    if (m_bTimed)
        StartStep(step + 1);
    else
        eng::Destroy(gameObject());
}

// The missing balloon is what stops a second press from passing the same step twice. Clearing it
// also ends the CoShowStep loop that was placing the holes.
void csTutorialView::OnClickedHole() {
    if (!m_objGuide || !m_Row) return;
    eng::Destroy(m_objGuide.get());
    m_objGuide = nullptr;
    for (auto& hole : m_objHoles)
        if (hole) hole->SetActive(false);
    // Step and next index are read before the action runs, because the action can start another
    // step, which replaces m_iTutorialindex and m_Row.
    const int32_t step = m_iTutorialindex;
    const std::optional<int32_t> next = csStoryscript::Int(Cell(*m_Row, "NEXTINDEX"));
    if (m_bTutorialex) {
        if (next) eng::PlayerPrefs::SetInt(SideKey(step), *next);
        ProcessTutorialex(step);
        return;
    }
    if (next) eng::PlayerPrefs::SetInt(MainKey(), *next);
    if (MainAction(step)) Tail(step);
}

// Returns true when the caller should finish with Tail, and false when Tail must not run. After
// StartStep, m_bTimed already belongs to the new step, so a Tail for 30003 would start 30004 a
// second time or close the overlay that shows it.
bool csTutorialView::MainAction(int32_t step) {
    using P = csTutorialPress;
    switch (step) {
        case 20001:
        case 40001:
        case 50009:
        case 70001:
            Press(P::LobbyTab, 0);
            return true;
        case 20002:
            Press(P::MissionInfo, 1);
            return true;
        case 40002:
            Press(P::MissionInfo, 3);
            return true;
        case 50010:
        case 70002:
            Press(P::MissionInfo, 4);
            return true;
        case 20003:
        case 40003:
        case 50011:
        case 70003:
            Press(P::MissionStartbattle);
            return true;
        case 20004:
        case 40004:
        case 50012:
        case 70008:
        case 80005:
            Press(P::BackToLobby);
            return true;
        case 30001:
        case 50001:
            Press(P::LobbyUnits);
            return true;
        case 30002:
            Press(P::FleetIcon, 0);
            return true;
        case 30003:
            Press(P::FleetBlankicon, 0);
            Press(P::StopPreview, 0);
            StartStep(step + 1);
            return false;
        case 30004:
            Press(P::FleetExit, 0);
            Press(P::TutorialCheck);
            return false;
        case 50002:
            Press(P::FleetIcon, 0);
            StartStep(step + 1);
            return false;
        case 50003:
            Press(P::FleetBlankicon, 0);
            StartStep(step + 1);
            return false;
        case 50004:
        case 50007:
            Press(P::StopPreview, 0);
            return true;
        case 50005:
        case 50006:
            Press(P::FleetTeamicon, 0);
            StartStep(step + 1);
            return false;
        case 50008:
            Press(P::FleetExit, 0);
            StartStep(step + 1);
            return false;
        case 60001:
            Press(P::LobbyTab, 2);
            return true;
        case 60002:
            Press(P::ManageBattleshipsetting);
            return true;
        case 60003:
            Press(P::FleetIcon, 1);
            StartStep(step + 1);
            return false;
        case 60004:
            Press(P::FleetBlankicon, 1);
            StartStep(step + 1);
            Press(P::StopPreview, 1);
            return false;
        case 60005:
            Press(P::FleetClickExit, 1);
            return true;
        case 60006:
            Press(P::ManageSpaceship, 1);
            return true;
        case 60007:
            Press(P::SpaceshipIcon);
            return true;
        case 60009:
            Press(P::SpaceshipLevelup);
            StartStep(step + 1);
            return false;
        case 60010:
            Press(P::SpaceshipLevelup);
            eng::Destroy(gameObject());
            return false;
        case 60011:
            Press(P::ManageExit);
            Press(P::TutorialCheck);
            return true;
        case 80001:
            Press(P::LobbyTab, 3);
            return true;
        case 80002:
            Press(P::Gachya);
            return true;
        case 80003:
            Press(P::ExcuteGachya, 2, 0);
            return true;
        case 80004:
            eng::Destroy(gameObject());
            return false;
        default:
            return true;
    }
}

// Splits the step into tour and position, so 1800003 becomes 1800000 and 3. A case that returns
// has already chosen what comes next; one that breaks falls through to Tail at the end.
void csTutorialView::ProcessTutorialex(int32_t step) {
    using P = csTutorialPress;
    const int32_t base = step / 10000 * 10000;
    const int32_t sub = step % 10000;
    switch (base) {
        case 1100000:
            if (sub == 1) {
                Press(P::Exploremode);
                WaitFor(step + 1);
                return;
            }
            if (sub == 2) {
                Press(P::ExploreReward);
                break;
            }
            if (sub == 8) {
                End();
                return;
            }
            break;
        case 1200000:
            if (sub == 3) {
                End();
                return;
            }
            break;
        case 1300000:
            if (sub == 1) {
                Press(P::Moiwar);
                break;
            }
            if (sub == 2) {
                End();
                return;
            }
            break;
        case 1500000:
        case 1600000:
            End();
            return;
        case 1700000:
            if (sub == 1) {
                Press(P::Awaken);
                break;
            }
            if (sub == 4) {
                End();
                return;
            }
            break;
        case 1800000:
            if (sub == 1) {
                Press(P::InventoryMenu, 3);
                WaitFor(step + 1);
                return;
            }
            if (sub == 2) {
                Press(P::InventoryItem, 0);
                break;
            }
            if (sub == 3) {
                Press(P::UseItem);
                // With the flag cleared, Tail closes the overlay either way: a timed step tries
                // 1800004, which InitTutorialView refuses because the tour is no longer running.
                m_bTutorialplayex = false;
                break;
            }
            break;
        case 1900000:
            if (sub == 1) {
                Press(P::FleetChangeView, 1);
                StartStep(step + 1);
                return;
            }
            if (sub == 2) {
                End();
                return;
            }
            break;
        case 2100000:
            if (sub == 4) {
                End();
                return;
            }
            break;
        case 2200000:
        case 2300000:
            if (sub == 1) {
                WaitFor(base + 2);
                return;
            }
            if (sub == 2) {
                WaitFor(base + 3);
                return;
            }
            if (sub == 3) {
                End();
                return;
            }
            break;
        case 2500000:
            switch (sub) {
                case 1:
                    Press(P::LobbyTab, 3);
                    Tail(step);
                    return;
                case 2:
                    Press(P::Gachya);
                    Tail(step);
                    return;
                case 3:
                    Press(P::ExcuteGachya, 4, 1);
                    Tail(step);
                    return;
                case 4:
                    Store(2500005);
                    StartStep(2500005);
                    return;
                case 5:
                    Store(2500006);
                    Press(P::GachyaConfirm);
                    WaitFor(2500006);
                    return;
                case 6:
                    Store(2500007);
                    Press(P::GachyaExit);
                    WaitFor(2500007);
                    return;
                case 7:
                    Store(2500008);
                    Press(P::LobbyTab, 2);
                    WaitFor(2500008);
                    return;
                case 8:
                    Store(2500009);
                    Press(P::ManageBattleshipsetting);
                    WaitFor(2500009);
                    return;
                case 9:
                    Store(2500010);
                    Press(P::FleetUnitlisttab, 1, 3);
                    WaitFor(2500010);
                    return;
                case 10:
                case 12:
                    // Steps 10 and 12 pick an icon and 11 and 13 a blank slot, so one pair of
                    // cases serves two rounds: 2500010 saves and waits for 2500011, 2500012 for
                    // 2500013.
                    Store(step + 1);
                    Press(P::FleetIcon, 1);
                    WaitFor(step + 1);
                    return;
                case 11:
                case 13:
                    Store(step + 1);
                    Press(P::FleetBlankicon, 1);
                    WaitFor(step + 1);
                    return;
                case 14:
                    Store(2500015);
                    Press(P::FleetClickExit, 1);
                    StartCoroutine(CoLeaveBattleManage());
                    return;
                case 16:
                    Press(P::ShowStriker, 1);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    Tail(step);
}

// Polls once a frame for the step's target and hands it to InitTutorialView. A step without a
// PARENT has nothing to wait for and starts at once; a step without a row is refused there and
// closes the overlay.
eng::Task csTutorialView::CoWaitTarget(int32_t step, bool tutorialex) {
    co_await eng::NextFrame();
    csRow row = Row(step);
    if (!row || Cell(*row, "PARENT").empty()) {
        if (!InitTutorialView(step, tutorialex, nullptr)) eng::Destroy(gameObject());
        co_return;
    }
    // Measured in unscaled time, so the limit still runs out while the game's time scale is zero.
    const float until = eng::Time::unscaledTime + m_fWaitTimeout;
    for (;;) {
        if (eng::GameObject* target = FindTarget(*row)) {
            if (!InitTutorialView(step, tutorialex, target)) eng::Destroy(gameObject());
            co_return;
        }
        if (eng::Time::unscaledTime >= until) {
            // A target that never shows would leave a dark screen with no way through.
            eng::Debug::LogWarning("tutorial {}: no {} to point at, the tour ends", step,
                                   Cell(*row, "PARENT"));
            if (tutorialex) m_bTutorialplayex = false;
            eng::Destroy(gameObject());
            co_return;
        }
        co_await eng::NextFrame();
    }
}

// Asks each frame whether the fleet is still saving and exits the manage screen only once that
// answer is false. Step 2500015 is then started through the navigator a frame later, not in this
// overlay, which is destroyed.
eng::Task csTutorialView::CoLeaveBattleManage() {
    while (Press(csTutorialPress::FleetSaving, 1)) co_await eng::NextFrame();
    Press(csTutorialPress::ManageExit);
    co_await eng::NextFrame();
    if (csNavigator* nav = csNavigator::CURRENT) nav->TutorialStart(2500015);
    eng::Destroy(gameObject());
}

// With the balloon and the timer cleared, neither a press nor FixedUpdate can pass the step any
// more. m_iTutorialindex is kept, so OnDestroy can still start the event tied to the step.
void csTutorialView::FinishTutorial() {
    eng::Destroy(m_objGuide.get());
    m_objGuide = nullptr;
    m_bTimed = false;
    // Gone from sight at once; the object itself goes at the end of the frame, since the caller
    // may be running inside this overlay's own step action.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

void csTutorialView::OnDestroy() {
    eng::Destroy(m_objGuide.get());
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    csNavigator* nav = csNavigator::CURRENT;
    // Index 0 means no step got far enough to be recorded, so there is no event to look for.
    if (db == nullptr || nav == nullptr || m_iTutorialindex == 0) return;
    // Starts the event of type 2 whose DATA1 is the overlay's last step. Only the first match
    // counts, even if it turns out to be completed and not repeatable.
    for (const auto& [eventindex, row] : db->m_hashEvents) {
        if (!row || Cell(*row, "EVENTTYPE") != "2" ||
            csStoryscript::Int(Cell(*row, "DATA1")) != m_iTutorialindex)
            continue;
        // Completed events are stored as characters whose code is the event index. The range check
        // keeps the cast from wrapping, as 70000 would turn into 4464; an index outside it counts
        // as not done.
        const bool done =
            um != nullptr && eventindex > 0 && eventindex <= 0xFFFF &&
            um->m_strEventcompletes.find(static_cast<char16_t>(eventindex)) != std::u16string::npos;
        if (Cell(*row, "ISAGAIN") == "1" || !done) nav->StartEvent(eventindex, nullptr);
        break;
    }
}
