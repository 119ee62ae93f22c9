// Missions and the other battles of the world map: a mission's start, wave completion and
// continue (from the mission fixture, with the player's totals, items, stars and progress going
// on from them), mission information, sweeps, paid missions, fleet energy, explorations, help
// rewards and the moi war.

#include <algorithm>
#include <tuple>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsSpecialwar.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

// The sweep ticket.
constexpr int32_t kSweepTicket = 14;
// What pays a lost mission's continue.
constexpr int32_t kContinueItem = 11;
// An exploration's time reduction: the reduce items, and the advert that stands as item 1.
constexpr int32_t kFirstReduceItem = 201;
constexpr int32_t kLastReduceItem = 299;
constexpr int32_t kAdvertItem = 1;
constexpr int32_t kAdvertSeconds = 600;

void MarkCleared(Player& p, int32_t mission, int32_t stars) {
    if (mission < 0 || mission >= ZGS_GET_MYMISSION_STARS_SUCC_U::kMaxStars) return;
    int32_t& s = p.stars[mission];
    s = std::max(s, std::clamp(stars, 0, 3));
    // The next normal mission in order opens.
    if (mission == p.account.m_arrMylastmission[0] + 1) p.account.m_arrMylastmission[0] = mission;
}

ExploreRecord* FindExplore(Player& p, int32_t index) {
    for (ExploreRecord& e : p.explore.m_arrExplores)
        if (e.m_iExploreindex == index) return &e;
    return nullptr;
}

}  // namespace

void ServeMissions(testkit::FakeServer& game, PlayerRef player, const testkit::MissionReplies& missions,
                   const GameRules& rules) {
    auto replies = std::make_shared<testkit::MissionReplies>(missions);
    auto open = std::make_shared<testkit::MissionPlayer>();
    // The player's account says what the server keeps: the totals, and the mission started and not
    // completed, which the next login reports so that the client may resume it.
    const auto keep = [](Player& p, const testkit::MissionPlayer& m) {
        p.account.m_lGold = m.gold;
        p.account.m_lExp = m.exp;
        p.account.m_iPlaying = m.playing ? 1 : 0;
        p.account.m_iPlayingmission = m.playing ? m.mission : 0;
        p.account.m_iPlayingteam = m.playing ? m.team : 0;
    };
    const auto take = [open](const Player& p) {
        open->gold = p.account.m_lGold;
        open->exp = p.account.m_lExp;
    };
    // Each start's battle key is its own (the fixture's first), so that a completion names the
    // battle it ends: the one asked again is told from the next battle of the same mission.
    auto starts = std::make_shared<int32_t>(0);
    game.ScriptWith(proto::Op(Z::ZGS_MISSION_START), [player, replies, open, keep, take,
                                                      starts](const testkit::FakeServer::Request& r) {
        take(*player);
        testkit::FakeServer::Batch b = testkit::AnswerMissionStart(*replies, *open, r);
        open->battlekey = replies->battlekey + (*starts)++;
        keep(*player, *open);
        // The start reports the player's own fleet energy (a mission costs none
        // here), not the fixture's.
        for (PacketEntry& e : b.frames) {
            ZGS_MISSION_START_SUCC_U start;
            if (e.m_iOpcode != proto::Op(Z::ZGS_MISSION_START_SUCC_U) || !Read(e.m_arrPayload, start))
                continue;
            start.m_iHeartcount = player->account.m_iHeartcount;
            start.m_iHeartremaintime = player->account.m_iHeartremaintime;
            start.m_iBattleserial = open->battlekey;
            e = Reply(Z::ZGS_MISSION_START_SUCC_U, start);
        }
        return b;
    });
    // A battle's completion is paid once: asked again (the same mission, waves cleared and battle
    // key, as after its answer was lost) it gets the first answer again and changes nothing, or is
    // refused when the rules say so.
    using Completion = std::tuple<int32_t, int32_t, int32_t>;
    auto completed = std::make_shared<PaidAnswers<Completion>>(PaidAnswers<Completion>{rules, {}});
    game.ScriptWith(proto::Op(Z::ZGS_COMPLETE_WAVE), [player, replies, open, keep, take,
                                                      completed](const testkit::FakeServer::Request& r) {
        Player& p = *player;
        ZGS_COMPLETE_WAVE ask;
        const bool read = Read(r.m_arrPayload, ask);
        const Completion which{ask.m_iMissionindex, ask.m_iWavescleared, ask.m_iBattleserial};
        if (read) {
            testkit::FakeServer::Batch again;
            if (completed->AnswerAgain<ZGS_COMPLETE_WAVE_FAIL_U>(which, Z::ZGS_COMPLETE_WAVE_FAIL_U,
                                                                 again.frames))
                return again;
        }
        take(p);
        testkit::FakeServer::Batch b = testkit::AnswerCompleteWave(*replies, *open, r);
        keep(p, *open);
        const bool cleared = read && ask.m_iStargrade > 0;
        // The first-clear reward is the first clear's alone.
        const bool first = cleared && p.Stars(ask.m_iMissionindex) == 0;
        if (cleared) {
            for (const ZGS_MYITEM& i : replies->items) p.AddItem(i.m_iItemindex, i.m_iCount);
            if (first)
                for (const ZGS_MYITEM& i : replies->firstitems) p.AddItem(i.m_iItemindex, i.m_iCount);
            p.account.m_iMilestonepoint += replies->milestonepoint;
            // The clear's mails, as many as the fixture says it sends, each with its goods.
            for (int32_t n = 0; n < replies->newmailcount; ++n)
                p.SendMail(u"Mission cleared", replies->mailitems);
            MarkCleared(p, ask.m_iMissionindex, ask.m_iStargrade);
        }
        // A repeat clear's rewards come without the first-clear list; the reply's new-mail count is
        // the mailbox's total, which the client takes.
        for (PacketEntry& e : b.frames) {
            ZGS_COMPLETE_MISSION_U won;
            if (!first && e.m_iOpcode == proto::Op(Z::ZGS_COMPLETE_MISSION_U) && Read(e.m_arrPayload, won)) {
                won.m_iFirstitemcount = 0;
                won.m_arrFirstitems.clear();
                e = Reply(Z::ZGS_COMPLETE_MISSION_U, won);
                continue;
            }
            ZGS_COMPLETE_WAVE_SUCC_U done;
            if (e.m_iOpcode != proto::Op(Z::ZGS_COMPLETE_WAVE_SUCC_U) || !Read(e.m_arrPayload, done))
                continue;
            done.m_iNewmailcount = p.account.m_iNewmailcount;
            e = Reply(Z::ZGS_COMPLETE_WAVE_SUCC_U, done);
        }
        // Unlike OnPaidOnce's, a refused completion is kept too: asked again, it is not answered anew.
        if (read) completed->Keep(which, b.frames);
        return b;
    });
    // A continue revives the fleet once in the mission being flown: for one continue item, or for
    // an advert watched (counted among the day's); without an item it is refused with 1, another
    // one with 2, and one outside the mission flown as a system error. The same continue asked
    // again (its answer lost) gets the first answer again and takes nothing more.
    struct Continued {
        int32_t battlekey = 0, adver = 0;
        Frames answer;
    };
    auto continued = std::make_shared<Continued>();
    On<ZGS_MISSION_CONTINUE>(
        game, Z::ZGS_MISSION_CONTINUE, player,
        [open, continued, adverts = std::make_shared<int32_t>(missions.advercount)](
            Player& p, const ZGS_MISSION_CONTINUE& r, Frames& out) {
            using F = ZGS_MISSION_CONTINUE_FAIL_U;
            if (!open->playing || r.m_iMissionindex != open->mission) {
                out.push_back(Refuse<F>(Z::ZGS_MISSION_CONTINUE_FAIL_U, 3));
                return;
            }
            if (open->revived) {
                if (continued->battlekey == open->battlekey && continued->adver == r.m_iAdver)
                    out = continued->answer;
                else
                    out.push_back(Refuse<F>(Z::ZGS_MISSION_CONTINUE_FAIL_U, 2));
                return;
            }
            ZGS_MISSION_CONTINUE_SUCC_U s;
            s.m_iMissionindex = r.m_iMissionindex;
            if (r.m_iAdver == 1) {
                ++*adverts;
            } else {
                if (p.ItemCount(kContinueItem) < 1) {
                    out.push_back(Refuse<F>(Z::ZGS_MISSION_CONTINUE_FAIL_U, 1));
                    return;
                }
                s.m_arrItem[0] = p.AddItem(kContinueItem, -1);
                // The fault takes another, the reply naming the count after one.
                if (p.Faulty("continue-takes-two") && p.ItemCount(kContinueItem) > 0)
                    p.AddItem(kContinueItem, -1);
            }
            s.m_iAdvercount = *adverts;
            open->revived = true;
            out.push_back(Reply(Z::ZGS_MISSION_CONTINUE_SUCC_U, s));
            *continued = {open->battlekey, r.m_iAdver, out};
        });
    game.ScriptWith(proto::Op(Z::ZGS_WAVE_RESTART), [open](const testkit::FakeServer::Request& r) {
        return testkit::AnswerWaveRestart(*open, r);
    });

    On<ZGS_GET_MISSION_INFO>(game, Z::ZGS_GET_MISSION_INFO, player,
                             [](Player& p, const ZGS_GET_MISSION_INFO& r, Frames& out) {
                                 ZGS_GET_MISSION_INFO_SUCC_U s;
                                 s.m_iMissionindex = r.m_iMissionindex;
                                 s.m_iInfo1 = p.Stars(r.m_iMissionindex) > 0 ? 1 : 0;
                                 s.m_iInfo2 = r.m_iMissionindex;
                                 s.m_arrRecvrates = {100, 100};
                                 out.push_back(Reply(Z::ZGS_GET_MISSION_INFO_SUCC_U, s));
                             });
    // A sweep replays a cleared mission without the battle: one ticket and the mission's rewards a
    // run.
    // A sweep is its own start and end, and its request carries no battle key: it is keyed by the
    // session value it presents, which every answer's batch end replaces, so that a sweep asked again
    // before its answer came (its batch cut off) is told from the next one and paid once.
    OnPaidOnce<ZGS_SWEEP_MISSION, ZGS_SWEEP_MISSION_FAIL_U>(
        game, Z::ZGS_SWEEP_MISSION, Z::ZGS_SWEEP_MISSION_FAIL_U, player, rules,
        [](const ZGS_SWEEP_MISSION& r) {
            return std::tuple{r.m_iSessionvalue, r.m_iMissionindex, r.m_iRuncount};
        },
        [replies](Player& p, const ZGS_SWEEP_MISSION& r, Frames& out) {
            if (p.Stars(r.m_iMissionindex) == 0) {
                out.push_back(Refuse<ZGS_SWEEP_MISSION_FAIL_U>(Z::ZGS_SWEEP_MISSION_FAIL_U, 1));
                return;
            }
            if (r.m_iRuncount < 1 || p.ItemCount(kSweepTicket) < r.m_iRuncount) {
                out.push_back(Refuse<ZGS_SWEEP_MISSION_FAIL_U>(Z::ZGS_SWEEP_MISSION_FAIL_U, 2));
                return;
            }
            for (int32_t run = 0; run < r.m_iRuncount && run < 10; ++run) {
                ZGS_MISSION_START_SUCC_U start;
                start.m_iHeartcount = p.account.m_iHeartcount;
                start.m_arrRecvrates = {100, 100};
                out.push_back(Reply(Z::ZGS_MISSION_START_SUCC_U, start));
                ZGS_COMPLETE_MISSION_U won;
                won.m_arrItems = replies->items;
                for (const ZGS_MYITEM& item : won.m_arrItems) p.AddItem(item.m_iItemindex, item.m_iCount);
                out.push_back(Reply(Z::ZGS_COMPLETE_MISSION_U, won));
                if (!p.Faulty("sweep-gives-no-gold")) p.account.m_lGold += replies->goldwon;
            }
            ZGS_SWEEP_MISSION_SUCC_U s;
            s.m_arrTicket[0] = p.AddItem(kSweepTicket, -std::min(r.m_iRuncount, 10));
            s.m_iHeartcount = p.account.m_iHeartcount;
            s.m_iHeartremaintime = p.account.m_iHeartremaintime;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_SWEEP_MISSION_SUCC_U, s));
        });

    // Paid missions: the passes owned per chapter and the rewards taken.
    On<ZGS_GET_MYPAIDMISSIONS>(game, Z::ZGS_GET_MYPAIDMISSIONS, player,
                               [](Player& p, const ZGS_GET_MYPAIDMISSIONS&, Frames& out) {
                                   out.push_back(Reply(Z::ZGS_GET_MYPAIDMISSIONS_SUCC_U, p.paidmissions));
                               });
    // A reward is taken once: asked again it gets its first answer again.
    OnPaidOnce<ZGS_MYPAIDMISSIONS_COMPLETE, ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U>(
        game, Z::ZGS_MYPAIDMISSIONS_COMPLETE, Z::ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U, player, rules,
        [](const ZGS_MYPAIDMISSIONS_COMPLETE& r) { return r.m_iPaidindex; },
        [](Player& p, const ZGS_MYPAIDMISSIONS_COMPLETE& r, Frames& out) {
            std::vector<int32_t>& taken = p.paidmissions.m_arrIndexes;
            const Offer* reward = p.OfferOf("PAIDMISSION", r.m_iPaidindex);
            if (reward == nullptr || std::find(taken.begin(), taken.end(), r.m_iPaidindex) != taken.end()) {
                out.push_back(
                    Refuse<ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U>(Z::ZGS_MYPAIDMISSIONS_COMPLETE_FAIL_U, 1));
                return;
            }
            taken.push_back(r.m_iPaidindex);
            ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U s;
            s.m_arrItems = p.Faulty("paidmission-gives-nothing") ? reward->items : p.Grant(*reward);
            s.m_iPaidindex = r.m_iPaidindex;
            out.push_back(Reply(Z::ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U, s));
        });

    // Fleet energy: items refill the hearts, one heart per item used.
    On<ZGS_GET_MYFLEETENERGY>(
        game, Z::ZGS_GET_MYFLEETENERGY, player, [](Player& p, const ZGS_GET_MYFLEETENERGY&, Frames& out) {
            out.push_back(
                Reply(Z::ZGS_GET_MYFLEETENERGY_SUCC_U,
                      ZGS_GET_MYFLEETENERGY_SUCC_U{p.account.m_iFleetenergyA, p.account.m_iFleetenergyB}));
        });
    // A fleet-energy item's points: its item row's DATA1, at least 1.
    const auto energyOf = [](const Player& p, int32_t item) {
        if (p.tables == nullptr) return 1;
        const auto row = p.tables->m_hashIteminfo.find(item);
        return row != p.tables->m_hashIteminfo.end() && row->second ? std::max(row->second->DATA1, 1) : 1;
    };
    // Each fleet-energy item gives its item row's DATA1 points (an advert one), never past the
    // gauge's top: 1 for an item not held, 2 for a refill that would overfill.
    On<ZGS_USE_FLEETENERGYITEM>(
        game, Z::ZGS_USE_FLEETENERGYITEM, player,
        [energyOf](Player& p, const ZGS_USE_FLEETENERGYITEM& r, Frames& out) {
            using F = ZGS_USE_FLEETENERGYITEM_FAIL_U;
            ZGS_USE_FLEETENERGYITEM_SUCC_U s;
            int64_t points = r.m_iAdver == 1 ? 1 : 0;
            for (const ZGS_MYITEM& use : r.m_arrItems) {
                if (use.m_iCount < 1 || p.ItemCount(use.m_iItemindex) < use.m_iCount) {
                    out.push_back(Refuse<F>(Z::ZGS_USE_FLEETENERGYITEM_FAIL_U, 1));
                    return;
                }
                points += int64_t{energyOf(p, use.m_iItemindex)} * use.m_iCount;
            }
            const int32_t top =
                p.tables != nullptr && p.tables->m_Services ? p.tables->m_Services->HEARTMAXCOUNT : 0;
            if (top > 0 && p.account.m_iHeartcount + points > top) {
                out.push_back(Refuse<F>(Z::ZGS_USE_FLEETENERGYITEM_FAIL_U, 2));
                return;
            }
            for (const ZGS_MYITEM& use : r.m_arrItems)
                s.m_arrItems.push_back(p.AddItem(use.m_iItemindex, -use.m_iCount));
            p.account.m_iHeartcount = static_cast<int32_t>(p.account.m_iHeartcount + points);
            s.m_iHeartcount = p.account.m_iHeartcount;
            s.m_iHeartremaintime = p.account.m_iHeartremaintime;
            out.push_back(Reply(Z::ZGS_USE_FLEETENERGYITEM_SUCC_U, s));
        });

    // Explorations: one runs per exploration index until it is claimed or stopped.
    On<ZGS_GET_MYEXPLORE>(game, Z::ZGS_GET_MYEXPLORE, player,
                          [](Player& p, const ZGS_GET_MYEXPLORE&, Frames& out) {
                              out.push_back(Reply(Z::ZGS_GET_MYEXPLORE_SUCC_U, p.explore));
                          });
    On<ZGS_EXPLORE_START>(
        game, Z::ZGS_EXPLORE_START, player, [](Player& p, const ZGS_EXPLORE_START& r, Frames& out) {
            if (r.m_iExploreindex <= 0 || FindExplore(p, r.m_iExploreindex) != nullptr ||
                r.m_arrOperators.empty()) {
                out.push_back(Refuse<ZGS_EXPLORE_START_FAIL_U>(Z::ZGS_EXPLORE_START_FAIL_U, 1));
                return;
            }
            ExploreRecord e;
            e.m_iExploreindex = r.m_iExploreindex;
            for (size_t k = 0; k < e.m_arrOperatoruniqindexes.size() && k < r.m_arrOperators.size(); ++k)
                e.m_arrOperatoruniqindexes[k] = r.m_arrOperators[k];
            e.m_lStarttime = NowDigits();
            p.explore.m_arrExplores.push_back(e);
            ZGS_EXPLORE_START_SUCC_U s;
            s.m_arrExplore[0] = e;
            out.push_back(Reply(Z::ZGS_EXPLORE_START_SUCC_U, s));
        });
    On<ZGS_EXPLORE_RECV>(
        game, Z::ZGS_EXPLORE_RECV, player, [](Player& p, const ZGS_EXPLORE_RECV& r, Frames& out) {
            ZGS_EXPLORE_RECV_SUCC_U s;
            s.m_iRecvall = r.m_iRecvall;
            for (int32_t index : r.m_arrExploreindexes) {
                if (FindExplore(p, index) == nullptr) continue;
                std::erase_if(p.explore.m_arrExplores,
                              [index](const ExploreRecord& e) { return e.m_iExploreindex == index; });
                s.m_arrClosed.push_back(index);
                if (const Offer* reward = p.OfferOf("EXPLORE", index)) {
                    for (const ZGS_MYITEM& i : p.Grant(*reward)) s.m_arrItems.push_back(i);
                    s.m_iGoldgained += static_cast<int32_t>(reward->gold);
                }
            }
            if (s.m_arrClosed.empty()) {
                out.push_back(Refuse<ZGS_EXPLORE_RECV_FAIL_U>(Z::ZGS_EXPLORE_RECV_FAIL_U, 1));
                return;
            }
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_EXPLORE_RECV_SUCC_U, s));
        });
    On<ZGS_EXPLORE_STOP>(
        game, Z::ZGS_EXPLORE_STOP, player, [](Player& p, const ZGS_EXPLORE_STOP& r, Frames& out) {
            ExploreRecord* e = FindExplore(p, r.m_iExploreindex);
            if (e == nullptr) {
                out.push_back(Refuse<ZGS_EXPLORE_STOP_FAIL_U>(Z::ZGS_EXPLORE_STOP_FAIL_U, 1));
                return;
            }
            ZGS_EXPLORE_STOP_SUCC_U s;
            s.m_arrExplore[0] = *e;
            s.m_arrExplore[0].m_iExploreindex = 0;  // the slot is free again
            const int32_t index = r.m_iExploreindex;
            std::erase_if(p.explore.m_arrExplores,
                          [index](const ExploreRecord& x) { return x.m_iExploreindex == index; });
            out.push_back(Reply(Z::ZGS_EXPLORE_STOP_SUCC_U, s));
        });
    // Time reduction: each reduce item (201 to 299) credits its item row's DATA1 seconds; the advert
    // (item 1, no count) credits ten minutes, once an exploration.
    On<ZGS_EXPLORE_REDUCETIME>(
        game, Z::ZGS_EXPLORE_REDUCETIME, player, [](Player& p, const ZGS_EXPLORE_REDUCETIME& r, Frames& out) {
            using F = ZGS_EXPLORE_REDUCETIME_FAIL_U;
            ExploreRecord* e = FindExplore(p, r.m_iExploreindex);
            const bool advert = r.m_arrItems.size() == 1 && r.m_arrItems[0].m_iItemindex == kAdvertItem &&
                                r.m_arrItems[0].m_iCount == 0;
            bool ok =
                e != nullptr && p.tables != nullptr && !r.m_arrItems.empty() && (!advert || e->m_iAdver == 0);
            if (ok && !advert)
                for (const ZGS_MYITEM& use : r.m_arrItems)
                    ok = ok && use.m_iItemindex >= kFirstReduceItem && use.m_iItemindex <= kLastReduceItem &&
                         use.m_iCount > 0;
            ZGS_EXPLORE_REDUCETIME_SUCC_U s;
            if (!ok || (!advert && !p.Pay(r.m_arrItems, &s.m_arrItems))) {
                out.push_back(Refuse<F>(Z::ZGS_EXPLORE_REDUCETIME_FAIL_U, 1));
                return;
            }
            int64_t seconds = 0;
            if (advert) {
                seconds = kAdvertSeconds;
                e->m_iAdver = 1;
                ++p.explore.m_iAdvercount;
            }
            for (const ZGS_MYITEM& use : advert ? std::vector<ZGS_MYITEM>{} : r.m_arrItems) {
                const auto row = p.tables->m_hashIteminfo.find(use.m_iItemindex);
                if (row != p.tables->m_hashIteminfo.end() && row->second)
                    seconds += int64_t{std::max(row->second->DATA1, 0)} * use.m_iCount;
            }
            e->m_iCreditedseconds =
                static_cast<int32_t>(std::min<int64_t>(INT32_MAX, e->m_iCreditedseconds + seconds));
            s.m_arrExplore[0] = *e;
            s.m_iAdvercount = p.explore.m_iAdvercount;
            out.push_back(Reply(Z::ZGS_EXPLORE_REDUCETIME_SUCC_U, s));
        });
    // Help rewards: each of the eight once, ten crystals.
    On<ZGS_RECV_HELP>(game, Z::ZGS_RECV_HELP, player, [](Player& p, const ZGS_RECV_HELP& r, Frames& out) {
        const int32_t k = r.m_iHelptype;
        if (k < 0 || k >= static_cast<int32_t>(p.account.m_arrHelprecv.size()) ||
            p.account.m_arrHelprecv[static_cast<size_t>(k)] == 1) {
            out.push_back(Refuse<ZGS_RECV_HELP_FAIL_U>(Z::ZGS_RECV_HELP_FAIL_U, 1));
            return;
        }
        p.account.m_arrHelprecv[static_cast<size_t>(k)] = 1;
        p.account.m_iCrystal += 10;
        out.push_back(Reply(Z::ZGS_RECV_HELP_SUCC_U, ZGS_RECV_HELP_SUCC_U{k, 10}));
    });

    // A rewarded advert's reward: the catalogue's "ADVERREWARD" by reward number, times the multiple
    // the offer's roulette chose (2 to 4; any other is refused with 2).
    On<ZGS_ADVER_MISSIONREWARD>(game, Z::ZGS_ADVER_MISSIONREWARD, player,
                                [](Player& p, const ZGS_ADVER_MISSIONREWARD& r, Frames& out) {
                                    const Offer* offer = p.OfferOf("ADVERREWARD", r.m_iRewardnumber);
                                    if (offer == nullptr || r.m_iMultiple < 2 || r.m_iMultiple > 4) {
                                        out.push_back(Refuse<ZGS_ADVER_MISSIONREWARD_FAIL_U>(
                                            Z::ZGS_ADVER_MISSIONREWARD_FAIL_U, offer == nullptr ? 1 : 2));
                                        return;
                                    }
                                    Offer times = *offer;
                                    for (ZGS_MYITEM& i : times.items) i.m_iCount *= r.m_iMultiple;
                                    times.gold *= r.m_iMultiple;
                                    times.crystal *= r.m_iMultiple;
                                    times.exp *= r.m_iMultiple;
                                    ZGS_ADVER_MISSIONREWARD_SUCC_U s;
                                    // The fault pays the offer once, the reply naming it times the multiple.
                                    if (p.Faulty("advert-pays-once")) {
                                        p.Grant(*offer);
                                        s.m_arrItems = times.items;
                                    } else {
                                        s.m_arrItems = p.Grant(times);
                                    }
                                    out.push_back(Reply(Z::ZGS_ADVER_MISSIONREWARD_SUCC_U, s));
                                });
    // The wave start of the older protocol: the waves as asked.
    On<ZGS_WAVE_START>(game, Z::ZGS_WAVE_START, player, [](Player& p, const ZGS_WAVE_START& r, Frames& out) {
        ZGS_WAVE_START_SUCC_U s;
        s.m_arrWaves = r.m_arrWaves;
        for (size_t k = 0; k < 4; ++k)
            if (const ZGS_MYOPERATOR* o = p.Operator(p.teams[0].m_iOperators[k])) s.m_arrOperators[k] = *o;
        out.push_back(Reply(Z::ZGS_WAVE_START_SUCC_U, s));
    });

    // The debris war: a run costs its entry ("DEBRIWARSTART", index 0: the price, whose first
    // stack's new total the start reply carries); its end, under the key of the run last started,
    // pays the gold its kills dropped, once by that key. The goblin stage gives its catalogue reward
    // ("GOBLIN" by mission).
    auto debris = std::make_shared<int32_t>(0);
    auto debrisopen = std::make_shared<bool>(false);
    On<ZGS_DEBRIWAR_START>(
        game, Z::ZGS_DEBRIWAR_START, player,
        [debris, debrisopen](Player& p, const ZGS_DEBRIWAR_START&, Frames& out) {
            const Offer* entry = p.OfferOf("DEBRIWARSTART", 0);
            if (entry == nullptr || entry->price.empty() || !p.Pay(entry->price)) {
                out.push_back(Refuse<ZGS_DEBRIWAR_START_FAIL_U>(Z::ZGS_DEBRIWAR_START_FAIL_U, 1));
                return;
            }
            ZGS_DEBRIWAR_START_SUCC_U s;
            s.m_iBattleserial = ++*debris + 4000;
            *debrisopen = true;
            const int32_t ticket = entry->price.front().m_iItemindex;
            s.m_arrItem[0] = {ticket, p.ItemCount(ticket)};
            out.push_back(Reply(Z::ZGS_DEBRIWAR_START_SUCC_U, s));
        });
    auto best = std::make_shared<int64_t>(0);
    OnPaidOnce<ZGS_DEBRIWAR_END, ZGS_DEBRIWAR_END_FAIL_U>(
        game, Z::ZGS_DEBRIWAR_END, Z::ZGS_DEBRIWAR_END_FAIL_U, player, rules,
        [](const ZGS_DEBRIWAR_END& r) { return r.m_iBattleserial; },
        [debris, debrisopen, best](Player& p, const ZGS_DEBRIWAR_END& r, Frames& out) {
            if (!*debrisopen || r.m_iBattleserial != *debris + 4000 || r.m_iRewardvalue < 0) {
                out.push_back(Refuse<ZGS_DEBRIWAR_END_FAIL_U>(Z::ZGS_DEBRIWAR_END_FAIL_U, 1));
                return;
            }
            *debrisopen = false;
            const int64_t score = std::max<int64_t>(r.m_lScore, 0);
            p.account.m_lGold += r.m_iRewardvalue;
            ZGS_DEBRIWAR_END_SUCC_U s;
            s.m_lScore = score;
            s.m_iNewbest = score > *best ? 1 : 0;
            *best = std::max(*best, score);
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_DEBRIWAR_END_SUCC_U, s));
        });
    On<ZGS_GOBLIN_START>(game, Z::ZGS_GOBLIN_START, player,
                         [](Player&, const ZGS_GOBLIN_START&, Frames& out) {
                             out.push_back({proto::Op(Z::ZGS_GOBLIN_START_SUCC_U), {}});
                         });
    On<ZGS_COMPLETE_GOBLIN>(game, Z::ZGS_COMPLETE_GOBLIN, player,
                            [](Player& p, const ZGS_COMPLETE_GOBLIN& r, Frames& out) {
                                ZGS_COMPLETE_GOBLIN_SUCC_U s;
                                if (const Offer* offer = p.OfferOf("GOBLIN", r.m_iMissionindex)) {
                                    const std::vector<ZGS_MYITEM> got = p.Grant(*offer);
                                    if (!got.empty()) s.m_arrItems = {got.front()};
                                }
                                s.m_lGold = p.account.m_lGold;
                                out.push_back(Reply(Z::ZGS_COMPLETE_GOBLIN_SUCC_U, s));
                            });

    // Moi war: stages in order; a stage's reward is the catalogue's, paid once by the battle key.
    auto serial = std::make_shared<int32_t>(7000);
    On<ZGS_MOIWAR_START>(
        game, Z::ZGS_MOIWAR_START, player, [serial](Player& p, const ZGS_MOIWAR_START& r, Frames& out) {
            if (r.m_iStageindex < 1 || r.m_iStageindex > p.account.m_iMylastmoiwar + 1) {
                out.push_back(Refuse<ZGS_MOIWAR_START_FAIL_U>(Z::ZGS_MOIWAR_START_FAIL_U, 1));
                return;
            }
            ZGS_MOIWAR_START_SUCC_U s;
            s.m_iBattleserial = ++*serial;
            out.push_back(Reply(Z::ZGS_MOIWAR_START_SUCC_U, s));
        });
    OnPaidOnce<ZGS_COMPLETE_MOIWAR, ZGS_COMPLETE_MOIWAR_FAIL_U>(
        game, Z::ZGS_COMPLETE_MOIWAR, Z::ZGS_COMPLETE_MOIWAR_FAIL_U, player, rules,
        [](const ZGS_COMPLETE_MOIWAR& r) { return r.m_iBattleserial; },
        [serial](Player& p, const ZGS_COMPLETE_MOIWAR& r, Frames& out) {
            if (r.m_iBattleserial != *serial) {
                out.push_back(Refuse<ZGS_COMPLETE_MOIWAR_FAIL_U>(Z::ZGS_COMPLETE_MOIWAR_FAIL_U, 1));
                return;
            }
            ZGS_COMPLETE_MOIWAR_SUCC_U s;
            const bool first = r.m_iStageindex > p.account.m_iMylastmoiwar;
            if (first) p.account.m_iMylastmoiwar = r.m_iStageindex;
            if (const Offer* reward = p.OfferOf("MOIWAR", r.m_iStageindex)) s.m_arrItems = p.Grant(*reward);
            out.push_back(Reply(Z::ZGS_COMPLETE_MOIWAR_SUCC_U, s));
        });
}

}  // namespace devserver
