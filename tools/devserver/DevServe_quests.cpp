// Quests of the three kinds (claiming one or every finished one of a kind) and the event quests.

#include <algorithm>

#include "game/protocol/zgsQuest.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// The list of a kind, 1..3; a quest type of 11 and above belongs to kind type / 10.
std::vector<ZGS_MYQUEST>* QuestList(Player& p, int32_t questtype) {
    const int32_t kind = questtype < 11 ? questtype : questtype / 10;
    switch (kind) {
        case 1:
            return &p.quests.m_arrQuests1;
        case 2:
            return &p.quests.m_arrQuests2;
        case 3:
            return &p.quests.m_arrQuests3;
        default:
            return nullptr;
    }
}

// A quest is done once its progress reaches what the reward catalogue says it needs.
bool Claimable(const Player& p, const ZGS_MYQUEST& q) {
    const Offer* r = p.OfferOf("QUEST", q.m_iQuestindex);
    return r != nullptr && q.m_iRecved != 1 && q.m_iProgress >= r->need;
}

void CountDown(Player& p, int32_t questtype) {
    const int32_t kind = questtype < 11 ? questtype : questtype / 10;
    if (kind < 1 || kind > 3) return;
    int32_t& n = p.account.m_arrNewquestcount[static_cast<size_t>(kind)];
    n = std::max(0, n - 1);
}

}  // namespace

void ServeQuests(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_GET_MYQUEST>(game, Z::ZGS_GET_MYQUEST, player, [](Player& p, const ZGS_GET_MYQUEST&, Frames& out) {
        out.push_back(Reply(Z::ZGS_GET_MYQUEST_SUCC_U, p.quests));
    });
    On<ZGS_REWARD_MYQUEST>(
        game, Z::ZGS_REWARD_MYQUEST, player, [](Player& p, const ZGS_REWARD_MYQUEST& r, Frames& out) {
            std::vector<ZGS_MYQUEST>* list = QuestList(p, r.m_iQuesttype);
            auto it = list == nullptr ? std::vector<ZGS_MYQUEST>::iterator{}
                                      : std::find_if(list->begin(), list->end(), [&](const ZGS_MYQUEST& q) {
                                            return q.m_iQuestindex == r.m_iQuestindex;
                                        });
            // Code 1 tells the screen the quest's period is over; a quest that is not there, not
            // finished or already claimed gets another.
            if (list == nullptr || it == list->end() || !Claimable(p, *it)) {
                out.push_back(Refuse<ZGS_REWARD_MYQUEST_FAIL_U>(Z::ZGS_REWARD_MYQUEST_FAIL_U, 2));
                return;
            }
            it->m_iRecved = 1;
            ZGS_REWARD_MYQUEST_SUCC_U s;
            s.m_iQuesttype = r.m_iQuesttype;
            s.m_iQuestindex = r.m_iQuestindex;
            const Offer& reward = *p.OfferOf("QUEST", r.m_iQuestindex);
            s.m_arrItems = p.Faulty("quest-gives-nothing") ? reward.items : p.Grant(reward);
            s.m_lExp = p.account.m_lExp;
            CountDown(p, r.m_iQuesttype);
            s.m_iNewquestcount = p.account.m_arrNewquestcount[static_cast<size_t>(
                std::clamp(r.m_iQuesttype < 11 ? r.m_iQuesttype : r.m_iQuesttype / 10, 0, 3))];
            out.push_back(Reply(Z::ZGS_REWARD_MYQUEST_SUCC_U, s));
        });
    On<ZGS_REWARD_MYQUEST_ALL>(
        game, Z::ZGS_REWARD_MYQUEST_ALL, player, [](Player& p, const ZGS_REWARD_MYQUEST_ALL& r, Frames& out) {
            std::vector<ZGS_MYQUEST>* list = QuestList(p, r.m_iQuesttype);
            if (list == nullptr || r.m_iQuesttype > 3) {
                out.push_back(Refuse<ZGS_REWARD_MYQUEST_ALL_FAIL_U>(Z::ZGS_REWARD_MYQUEST_ALL_FAIL_U, 2));
                return;
            }
            ZGS_REWARD_MYQUEST_ALL_SUCC_U s;
            s.m_iQuesttype = r.m_iQuesttype;
            for (ZGS_MYQUEST& q : *list) {
                if (!Claimable(p, q)) continue;
                q.m_iRecved = 1;
                const Offer& reward = *p.OfferOf("QUEST", q.m_iQuestindex);
                for (const ZGS_MYITEM& i :
                     p.Faulty("quests-all-give-nothing") ? reward.items : p.Grant(reward))
                    s.m_arrItems.push_back(i);
            }
            p.account.m_arrNewquestcount[static_cast<size_t>(r.m_iQuesttype)] = 0;
            s.m_lExp = p.account.m_lExp;
            s.m_arrNewquestcount = p.account.m_arrNewquestcount;
            out.push_back(Reply(Z::ZGS_REWARD_MYQUEST_ALL_SUCC_U, s));
        });

    On<ZGS_GET_EVENTQUEST>(
        game, Z::ZGS_GET_EVENTQUEST, player, [](Player& p, const ZGS_GET_EVENTQUEST&, Frames& out) {
            // The list names the completed quests: the screen takes any it
            // names as done.
            ZGS_GET_EVENTQUEST_SUCC_U s = p.eventquests;
            std::erase_if(s.m_arrQuests, [](const ZGS_MYEVENTQUEST& q) { return q.m_iState <= 0; });
            s.m_iQuestcount = static_cast<int32_t>(s.m_arrQuests.size());
            out.push_back(Reply(Z::ZGS_GET_EVENTQUEST_SUCC_U, s));
        });
    // An event quest can be claimed once its type's points reach the catalogue's need (the points
    // of the quests before it in the type and its own); its reward comes by mail.
    On<ZGS_COMPLETE_EVENTQUEST>(
        game, Z::ZGS_COMPLETE_EVENTQUEST, player,
        [](Player& p, const ZGS_COMPLETE_EVENTQUEST& r, Frames& out) {
            auto& quests = p.eventquests.m_arrQuests;
            auto it = std::find_if(quests.begin(), quests.end(), [&](const ZGS_MYEVENTQUEST& q) {
                return q.m_iQuestindex == r.m_iQuestindex;
            });
            const Offer* reward = p.OfferOf("EVENTQUEST", r.m_iQuestindex);
            const int32_t type = r.m_iQuesttype;
            if (it == quests.end() || it->m_iState > 0 || reward == nullptr || type < 1 || type > 7 ||
                p.eventquests.m_arrTypepoints[static_cast<size_t>(type - 1)] < reward->need) {
                out.push_back(Refuse<ZGS_COMPLETE_EVENTQUEST_FAIL_U>(Z::ZGS_COMPLETE_EVENTQUEST_FAIL_U, 1));
                return;
            }
            it->m_iState = 1;
            ZGS_COMPLETE_EVENTQUEST_SUCC_U s;
            s.m_iQuestindex = r.m_iQuestindex;
            s.m_iValue = reward->points;
            if (!reward->items.empty()) {
                s.m_arrItems[0] = reward->items.front();
                if (!p.Faulty("eventquest-mails-nothing")) p.SendMail(u"Event quest reward", reward->items);
            }
            out.push_back(Reply(Z::ZGS_COMPLETE_EVENTQUEST_SUCC_U, s));
        });
}

}  // namespace devserver
