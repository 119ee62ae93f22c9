// The player's actions of the feature tables (csActions.h), each done once through the screens.
#include <algorithm>
#include <cctype>

#include "app/client/csScreenshots.h"
#include "app/client/csWalk.h"
#include "app/client/journey/csJourneyRun.h"
#include "app/client/journey/csRequests.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csUIView.h"

namespace {

constexpr int kAnswerFrames = 1800;  // a step's requests are answered within 30 s
constexpr std::size_t kAgain = 10;   // times a step runs again at most

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

eng::Task csJourneyRun::DoAction(const journey::Action* action) {
    const std::string title = "action " + action->name;
    Begin();
    if (journey::KindOf(action->request) != journey::RequestKind::Action) {
        FailLine(title + ": " + action->request + " is not an action's request of this client");
        co_return;
    }
    // What the player is asked about is the player before the action (for an entry action, the
    // one before the login); a reason that does not hold is a failure.
    if (action->atEntry) m_bDevRead = m_bDevAtStart;
    if (action->notDue)
        if (const std::string why = action->notDue(*this); !why.empty() || Failed()) {
            if (Failed())
                FailLine(title + ": " + Failure());
            else
                walk::Print(title + ": not done: " + why);
            co_return;
        }
    // An entry action's request went out before the journey began: its steps start on what it
    // opened, and the player before it is the one read before the login.
    if (!action->atEntry) {
        eng::TaskOf<bool> back = BackToLobby();
        co_await back;
    }
    m_bDevRead = action->atEntry ? m_bDevAtStart : ReadDev(m_DevBefore);
    m_bQuitExpected = action->quits;
    const std::size_t mark = action->atEntry ? 0 : LogMark();
    bool stepped = true;
    int flying = 0;  // frames of a battle under way
    for (std::size_t i = 0, again = 0; i < action->steps.size() && stepped; ++i) {
        stepped = action->steps[i](*this);
        eng::TaskOf<bool> rest = Rest(kAnswerFrames);
        if (!co_await rest)
            stepped = Act::Fail("step " + std::to_string(i + 1) + ": its requests were not answered in time");
        std::function<bool()> until;
        float seconds = 0.f;
        std::string what;
        if (TakeUntil(until, seconds, what) && stepped) {
            // A refusal the screen shows instead ends the wait.
            bool came = false;
            std::string said;
            for (int f = 0; f < static_cast<int>(seconds * 60.f) && !(came = until()) && said.empty(); ++f) {
                co_await eng::NextFrame();
                // A battle the step started: pictured once under way.
                const csGameManager* gm = csGameManager::INSTANCE.get();
                const csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
                const csMainLobby* lobby = csMainLobby::INSTANCE.get();
                const bool battle =
                    mode && mode->m_iBattlekey != 0 && !(lobby && lobby->gameObject()->activeInHierarchy());
                flying = battle ? flying + 1 : 0;
                BattlePicture(action->name, flying);
                if (csMessagePopup* popup = walk::ShownPopup(csUIView::SceneCanvas());
                    popup && popup->m_strMessage)
                    said = popup->m_strMessage->text();
            }
            if (!came)
                stepped =
                    Act::Fail(what + (said.empty() ? " did not come within " +
                                                         std::to_string(static_cast<int>(seconds)) + " s"
                                                   : " did not come: the screen says \"" + said + "\""));
            eng::TaskOf<bool> settle = Rest(kAnswerFrames);
            co_await settle;
        }
        NoteShown(title);
        {
            eng::Task pictured = Drawn();
            co_await pictured;
        }
        Trace(title + " step " + std::to_string(i + 1) + ": " + (stepped ? std::string("done") : Failure()));
        if (TakeAgain() && stepped && ++again < kAgain) {
            --i;
        } else {
            again = 0;
        }
    }
    // The request went out, was answered, and not with a refusal.
    std::string request = action->request;
    if (!Failed())
        if (const std::optional<std::string> answered = Answered(action->request, mark)) request = *answered;
    // Steps that failed on a price the player cannot pay leave the action not done (why).
    std::string shown, instead, why;
    if (!Failed()) {
        m_bDevRead = m_bDevRead && ReadDev(m_Dev);
        if (action->check) shown = action->check(*this);
    } else {
        why = Unaffordable(*action, instead);
    }
    if (!why.empty()) {
        walk::Print(title + ": not done: " + why);
    } else if (Failed()) {
        FailLine(title + ": " + (instead.empty() ? Failure() : instead));
    } else {
        m_Done.insert(action->request);
        walk::Print(title + ": " + request + ", shown: " + shown);
        // Each request sent on the way, on its own: answered, not refused, its own check passed.
        for (const journey::Also& also : action->also) {
            const std::map<std::string, std::string> kept = m_Kept;
            Begin();
            m_Kept = kept;
            const std::string name = "action " + also.name;
            std::string words = also.request;
            if (const std::optional<std::string> answered = Answered(also.request, mark)) words = *answered;
            const std::string alsoShown = !Failed() && also.check ? also.check(*this) : std::string();
            if (!Failed() && !also.check) Act::Fail("it has no check of its own");
            if (Failed()) {
                FailLine(name + ": " + Failure());
                continue;
            }
            m_Done.insert(also.request);
            walk::Print(name + ": " + words + ", shown: " + alsoShown);
        }
    }
    // What the action left on the screen.
    screenshots::Request("action-" + action->name);
    {
        eng::Task pictured = Drawn();
        co_await pictured;
    }
    eng::TaskOf<bool> back = BackToLobby();
    co_await back;
    m_bQuitExpected = false;
}

namespace {

bool Has(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// The money a message says is short: gold (7), crystal (9), else 0.
int32_t ShortMoney(std::string_view words) {
    if (!Has(words, "부족") && !Has(words, "not enough")) return 0;
    if (Has(words, "골드") || Has(words, "gold")) return 7;
    if (Has(words, "크리스탈") || Has(words, "crystal")) return 9;
    return 0;
}

const char* MoneyName(int32_t item) { return item == 7 ? "gold" : "crystal"; }

}  // namespace

std::string csJourneyRun::Unaffordable(const journey::Action& action, std::string& instead) {
    // What the client says: a message naming the money short, or a list of what is needed with the
    // money's amount; the amount, when the message gives none, from what the action's screen draws
    // of the price (which alone speaks where the client says nothing).
    std::optional<journey::Price> said;
    for (eng::Component* c : ShownComponents()) {
        if (auto* popup = dynamic_cast<csMessagePopup*>(c); popup && popup->m_strMessage) {
            const std::string words = journey::Act::Drawn(popup->m_strMessage->gameObject());
            if (const int32_t item = ShortMoney(words)) said = journey::Price{item, 0, words};
        } else if (auto* needs = dynamic_cast<csMessageitempopup*>(c); needs && needs->m_tfItemlist) {
            eng::GameObject* list = needs->m_tfItemlist.get();
            const std::string words =
                needs->m_strMessage ? journey::Act::Drawn(needs->m_strMessage->gameObject()) : std::string();
            for (int i = 0; i < list->childCount() && !said; ++i) {
                journey::steps::Goods goods;
                std::string unknown;
                journey::steps::DrawnCell(list->GetChild(i), "itemicon", "tagname", goods, unknown);
                for (const auto& [item, count] : goods)
                    if (item == 7 || item == 9)
                        said = journey::Price{item, count,
                                              words + ": " + std::to_string(count) + " " + MoneyName(item)};
            }
        }
        if (said) break;
    }
    const std::optional<journey::Price> drawn = action.price ? action.price(*this) : std::nullopt;
    std::string words = said ? "the client says \"" + said->words + "\"" : std::string();
    if (said && said->amount == 0 && drawn && drawn->item == said->item) {
        said->amount = drawn->amount;
        words += ", its screen draws the price \"" + drawn->words + "\"";
    }
    if (!said && drawn) {
        said = drawn;
        words = "the screen draws the price \"" + drawn->words + "\"";
    }
    if (!said || !m_bDevRead) return {};
    // The server's player could not pay it (held none, where no price is drawn), and paid nothing.
    csDevPlayer after;
    if (!ReadDev(after)) return {};
    const std::optional<int64_t> held = journey::steps::Held(m_DevBefore, said->item);
    const std::optional<int64_t> now = journey::steps::Held(after, said->item);
    const std::string money = MoneyName(said->item);
    if (!held || !now) return {};
    if (said->amount > 0 ? *held >= said->amount : *held > 0) {
        instead = words + ", yet the player holds " + std::to_string(*held) + " " + money +
                  (said->amount > 0 ? "" : " and no price is drawn") + " (" + Failure() + ")";
        return {};
    }
    if (*now != *held) {
        instead = words + ", yet the server's " + money + " went from " + std::to_string(*held) + " to " +
                  std::to_string(*now) + " (" + Failure() + ")";
        return {};
    }
    return words + ": the player holds " + std::to_string(*held) + " " + money + " (" + Failure() + ")";
}

eng::Task csJourneyRun::DoEntryActions() {
    for (const journey::Actions* table : journey::Actions::All())
        for (const journey::Action& action : table->m_arrActions) {
            if (!action.atEntry) continue;
            if (!action.blocked.empty()) {
                walk::Print("action " + action.name + ": not done: " + action.blocked);
                continue;
            }
            eng::Task one = DoAction(&action);
            co_await one;
        }
}

void csJourneyRun::CheckEntryRequestsOnce() {
    for (const journey::Actions* table : journey::Actions::All())
        for (const journey::Action& action : table->m_arrActions)
            if (const int times = TimesSent(action.request); action.atEntry && times > 1)
                FailLine("action " + action.name + ": the lobby sent " + action.request + " " +
                         std::to_string(times) + " times, where the day's answer should end it");
}

std::optional<std::string> csJourneyRun::Answered(const std::string& request, std::size_t mark) {
    const Sent* sent = nullptr;
    for (std::size_t k = mark; k < m_arrLog.size(); ++k)
        if (m_arrLog[k].request == request) sent = &m_arrLog[k];
    if (!sent) {
        Act::Fail(request + " was not sent");
        return std::nullopt;
    }
    if (sent->held || !sent->taken || sent->replies.empty()) {
        Act::Fail(request + " got no answer");
        return std::nullopt;
    }
    for (const std::string& r : sent->replies)
        if (EndsWith(r, "_FAIL_U")) {
            Act::Fail("refused: " + r);
            return std::nullopt;
        }
    // The request's own reply names the outcome (a sweep's runs come before it).
    const auto own = std::find_if(sent->replies.begin(), sent->replies.end(),
                                  [&](const std::string& r) { return r.starts_with(request + "_"); });
    return request + " -> " + (own != sent->replies.end() ? *own : sent->replies.front());
}

eng::Task csJourneyRun::DoActions() {
    for (const journey::Actions* table : journey::Actions::All())
        for (const journey::Action& action : table->m_arrActions) {
            if (action.atEntry) continue;
            if (!action.blocked.empty()) {
                walk::Print("action " + action.name + ": not done: " + action.blocked);
                continue;
            }
            if (m_bStuck) {
                walk::Print("action " + action.name + ": not tried, the lobby does not show");
                continue;
            }
            eng::Task one = DoAction(&action);
            co_await one;
        }
}
