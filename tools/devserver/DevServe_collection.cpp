// The player's units: operators (level-up, rank-up, awakening, reset, recruiting, items, the lead
// operator), strikers, spaceships, the fleet teams, the lobby arrangements and the relationships.
// Growth costs what the catalogue says: "OPERATORLEVELUP" + rank by level (its EXP the experience
// total of the next level), "OPERATORRANKUP" + next rank by operator kind, "OPERATORAWAKEN" by
// step, "OPERATORBUY" by kind, "OPERATORREFUND" + rank by level, "OPERATORITEM" by item (its EXP
// and POINTS what one item adds to experience and mental), and the same for strikers ("STRIKER...")
// and spaceships ("SPACESHIP...").

#include <algorithm>
#include <string>

#include "engine/text/Utf.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "tools/devserver/DevServe.h"

namespace devserver {
namespace {

using Z = ZGSProtocol;

std::string Rank(const std::u16string& rank) { return eng::Utf16ToUtf8(rank); }

// The code a growth refusal carries when something is short: the first missing item (gold 7,
// crystal 9), as the screens read it.
int32_t Missing(const Player& p, const std::vector<ZGS_MYITEM>& price) {
    for (const ZGS_MYITEM& c : price) {
        const int64_t have = c.m_iItemindex == Player::kGoldItem      ? p.account.m_lGold
                             : c.m_iItemindex == Player::kCrystalItem ? p.account.m_iCrystal
                                                                      : p.ItemCount(c.m_iItemindex);
        if (have < c.m_iCount) return c.m_iItemindex;
    }
    return 1;
}

void ServeOperators(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_OPERATOR_LEVELUP>(
        game, Z::ZGS_OPERATOR_LEVELUP, player, [](Player& p, const ZGS_OPERATOR_LEVELUP& r, Frames& out) {
            using F = ZGS_OPERATOR_LEVELUP_FAIL_U;
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const Offer* step =
                op != nullptr ? p.OfferOf("OPERATORLEVELUP" + Rank(op->m_strRank), op->m_iLevel) : nullptr;
            if (step == nullptr) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_LEVELUP_FAIL_U, 1));
                return;
            }
            ZGS_OPERATOR_LEVELUP_SUCC_U s;
            if (!p.Pay(step->price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_LEVELUP_FAIL_U, Missing(p, step->price)));
                return;
            }
            ++op->m_iLevel;
            op->m_lExp = std::max(op->m_lExp, step->exp);
            s.m_lGold = p.account.m_lGold;
            s.m_arrOperators[0] = *op;
            out.push_back(Reply(Z::ZGS_OPERATOR_LEVELUP_SUCC_U, s));
        });
    On<ZGS_OPERATOR_RANKUP>(
        game, Z::ZGS_OPERATOR_RANKUP, player, [](Player& p, const ZGS_OPERATOR_RANKUP& r, Frames& out) {
            using F = ZGS_OPERATOR_RANKUP_FAIL_U;
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const Offer* step =
                op != nullptr ? p.OfferOf("OPERATORRANKUP" + Rank(r.m_strNextrank), op->m_iOperatorindex)
                              : nullptr;
            if (step == nullptr) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_RANKUP_FAIL_U, 1));
                return;
            }
            ZGS_OPERATOR_RANKUP_SUCC_U s;
            if (!p.Pay(step->price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_OPERATOR_RANKUP_FAIL_U, Missing(p, step->price)));
                return;
            }
            op->m_strRank = r.m_strNextrank;
            op->m_iLevel = 1;
            op->m_lExp = 0;
            s.m_iOperator = r.m_iOperator;
            s.m_arrOperators[0] = *op;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_OPERATOR_RANKUP_SUCC_U, s));
        });
    On<ZGS_OPERATOR_AWAKEN>(
        game, Z::ZGS_OPERATOR_AWAKEN, player, [](Player& p, const ZGS_OPERATOR_AWAKEN& r, Frames& out) {
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const Offer* step = p.OfferOf("OPERATORAWAKEN", r.m_iAwakenstep);
            ZGS_OPERATOR_AWAKEN_SUCC_U s;
            if (op == nullptr || step == nullptr || r.m_iAwakenstep != op->m_iAwaken + 1 ||
                !p.Pay(step->price, &s.m_arrItems)) {
                out.push_back(Refuse<ZGS_OPERATOR_AWAKEN_FAIL_U>(Z::ZGS_OPERATOR_AWAKEN_FAIL_U, 1));
                return;
            }
            op->m_iAwaken = r.m_iAwakenstep;
            s.m_iOperator = r.m_iOperator;
            s.m_iAwakenstep = r.m_iAwakenstep;
            out.push_back(Reply(Z::ZGS_OPERATOR_AWAKEN_SUCC_U, s));
        });
    // A reset gives back what the operator's levels cost and starts it over at level 1.
    On<ZGS_REFUND_OPERATOR>(
        game, Z::ZGS_REFUND_OPERATOR, player, [](Player& p, const ZGS_REFUND_OPERATOR& r, Frames& out) {
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            const Offer* back =
                op != nullptr ? p.OfferOf("OPERATORREFUND" + Rank(op->m_strRank), op->m_iLevel) : nullptr;
            if (back == nullptr || op->m_iLevel <= 1) {
                out.push_back(Refuse<ZGS_REFUND_OPERATOR_FAIL_U>(Z::ZGS_REFUND_OPERATOR_FAIL_U, 1));
                return;
            }
            if (!p.Pay(back->price)) {
                out.push_back(Refuse<ZGS_REFUND_OPERATOR_FAIL_U>(Z::ZGS_REFUND_OPERATOR_FAIL_U, 2));
                return;
            }
            ZGS_REFUND_OPERATOR_SUCC_U s;
            s.m_arrListitems = p.Grant(*back);
            op->m_iLevel = 1;
            op->m_lExp = 0;
            s.m_lMygold = p.account.m_lGold;
            s.m_iOperator = r.m_iOperator;
            s.m_iCrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_REFUND_OPERATOR_SUCC_U, s));
        });
    On<ZGS_BUY_OPERATOR>(
        game, Z::ZGS_BUY_OPERATOR, player, [](Player& p, const ZGS_BUY_OPERATOR& r, Frames& out) {
            const Offer* offer = p.OfferOf("OPERATORBUY", r.m_iOperator);
            ZGS_BUY_OPERATOR_SUCC_U s;
            std::vector<ZGS_MYITEM> totals;
            if (offer == nullptr || !p.Pay(offer->price, &totals)) {
                out.push_back(Refuse<ZGS_BUY_OPERATOR_FAIL_U>(Z::ZGS_BUY_OPERATOR_FAIL_U, 1));
                return;
            }
            ZGS_MYOPERATOR op;
            op.m_iUniqindex = p.NewUniqindex();
            op.m_iOperatorindex = r.m_iOperator;
            op.m_strRank = u"C";
            op.m_iLevel = 1;
            op.m_iMental = 100;
            p.operators.push_back(op);
            if (!totals.empty()) s.m_arrCostitem[0] = totals.front();
            s.m_arrOperators[0] = op;
            out.push_back(Reply(Z::ZGS_BUY_OPERATOR_SUCC_U, s));
        });
    On<ZGS_USE_OPERATOR_ITEM>(
        game, Z::ZGS_USE_OPERATOR_ITEM, player, [](Player& p, const ZGS_USE_OPERATOR_ITEM& r, Frames& out) {
            ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator);
            bool known = op != nullptr && !r.m_arrUseitems.empty();
            for (const ZGS_MYITEM& use : r.m_arrUseitems)
                known = known && p.OfferOf("OPERATORITEM", use.m_iItemindex) != nullptr;
            ZGS_USE_OPERATOR_ITEM_SUCC_U s;
            if (!known || !p.Pay(r.m_arrUseitems, &s.m_arrUseitems)) {
                out.push_back(Refuse<ZGS_USE_OPERATOR_ITEM_FAIL_U>(Z::ZGS_USE_OPERATOR_ITEM_FAIL_U, 1));
                return;
            }
            for (const ZGS_MYITEM& use : r.m_arrUseitems) {
                const Offer* effect = p.OfferOf("OPERATORITEM", use.m_iItemindex);
                op->m_lExp += effect->exp * use.m_iCount;
                op->m_iMental = std::min(100, op->m_iMental + effect->points * use.m_iCount);
            }
            s.m_arrOperators[0] = *op;
            out.push_back(Reply(Z::ZGS_USE_OPERATOR_ITEM_SUCC_U, s));
        });
    On<ZGS_SET_SENIOR_OPERATOR>(
        game, Z::ZGS_SET_SENIOR_OPERATOR, player,
        [](Player& p, const ZGS_SET_SENIOR_OPERATOR& r, Frames& out) {
            if (r.m_iCheck == 1 && p.Operator(r.m_iOperator) == nullptr) {
                out.push_back(Refuse<ZGS_SET_SENIOR_OPERATOR_FAIL_U>(Z::ZGS_SET_SENIOR_OPERATOR_FAIL_U, 1));
                return;
            }
            p.account.m_iSenioroperatorindex = r.m_iCheck == 1 ? r.m_iOperator : 0;
            if (ZGS_MYOPERATOR* op = p.Operator(r.m_iOperator)) op->m_iSkin = r.m_iSkinindex;
            out.push_back(
                Reply(Z::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                      ZGS_SET_SENIOR_OPERATOR_SUCC_U{p.account.m_iSenioroperatorindex, r.m_iSkinindex}));
        });
}

void ServeStrikers(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_LOCK_MYSTRIKER>(
        game, Z::ZGS_LOCK_MYSTRIKER, player, [](Player& p, const ZGS_LOCK_MYSTRIKER& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            if (st == nullptr) {
                out.push_back(Refuse<ZGS_LOCK_MYSTRIKER_FAIL_U>(Z::ZGS_LOCK_MYSTRIKER_FAIL_U, 1));
                return;
            }
            st->m_iLock = r.m_iIslock == 1 ? 1 : 0;
            out.push_back(Reply(Z::ZGS_LOCK_MYSTRIKER_SUCC_U,
                                ZGS_LOCK_MYSTRIKER_SUCC_U{st->m_iUniqindex, st->m_iLock}));
        });
    On<ZGS_RANKUP_MYSTRIKER>(
        game, Z::ZGS_RANKUP_MYSTRIKER, player, [](Player& p, const ZGS_RANKUP_MYSTRIKER& r, Frames& out) {
            using F = ZGS_RANKUP_MYSTRIKER_FAIL_U;
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            const Offer* step = st != nullptr
                                    ? p.OfferOf("STRIKERRANKUP" + Rank(r.m_strNextrank), st->m_iStrikerindex)
                                    : nullptr;
            if (step == nullptr || st->m_iLevel < step->need) {
                out.push_back(Refuse<F>(Z::ZGS_RANKUP_MYSTRIKER_FAIL_U, 1));
                return;
            }
            ZGS_RANKUP_MYSTRIKER_SUCC_U s;
            if (!p.Pay(step->price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_RANKUP_MYSTRIKER_FAIL_U, Missing(p, step->price)));
                return;
            }
            st->m_strRank = r.m_strNextrank;
            st->m_iLevel = 1;
            st->m_lExp = 0;
            s.m_arrList[0] = *st;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_RANKUP_MYSTRIKER_SUCC_U, s));
        });
    // Feeding: each material striker adds the catalogue's "STRIKERFEED" experience (index 0),
    // each chip its "STRIKERITEM" experience.
    On<ZGS_EXPUP_MYSTRIKER>(
        game, Z::ZGS_EXPUP_MYSTRIKER, player, [](Player& p, const ZGS_EXPUP_MYSTRIKER& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            bool ok = st != nullptr && (!r.m_iMaterialstrikerindex.empty() || !r.m_arrChipitems.empty());
            for (int32_t m : r.m_iMaterialstrikerindex) {
                const ZGS_MYSTRIKER* mat = p.Striker(m);
                ok = ok && mat != nullptr && m != r.m_iMystrikerindex && mat->m_iLock != 1;
            }
            for (const ZGS_MYITEM& c : r.m_arrChipitems)
                ok = ok && p.OfferOf("STRIKERITEM", c.m_iItemindex) != nullptr;
            ZGS_EXPUP_MYSTRIKER_SUCC_U s;
            if (!ok || !p.Pay(r.m_arrChipitems, &s.m_arrChipitems)) {
                out.push_back(Refuse<ZGS_EXPUP_MYSTRIKER_FAIL_U>(Z::ZGS_EXPUP_MYSTRIKER_FAIL_U, 1));
                return;
            }
            const Offer* feed = p.OfferOf("STRIKERFEED", 0);
            st->m_lExp +=
                (feed != nullptr ? feed->exp : 0) * static_cast<int64_t>(r.m_iMaterialstrikerindex.size());
            for (const ZGS_MYITEM& c : r.m_arrChipitems)
                st->m_lExp += p.OfferOf("STRIKERITEM", c.m_iItemindex)->exp * c.m_iCount;
            for (int32_t m : r.m_iMaterialstrikerindex)
                std::erase_if(p.strikers, [m](const ZGS_MYSTRIKER& x) { return x.m_iUniqindex == m; });
            st = p.Striker(r.m_iMystrikerindex);
            s.m_arrList[0] = *st;
            s.m_iMaterialstrikerindex = r.m_iMaterialstrikerindex;
            out.push_back(Reply(Z::ZGS_EXPUP_MYSTRIKER_SUCC_U, s));
        });
    On<ZGS_STRIKER_AWAKEN>(
        game, Z::ZGS_STRIKER_AWAKEN, player, [](Player& p, const ZGS_STRIKER_AWAKEN& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            bool ok = st != nullptr && r.m_iAwakenstep == st->m_iAwaken + 1;
            for (int32_t m : r.m_iAwakenmaterials)
                ok = ok && p.Striker(m) != nullptr && m != r.m_iMystrikerindex;
            if (!ok) {
                out.push_back(Refuse<ZGS_STRIKER_AWAKEN_FAIL_U>(Z::ZGS_STRIKER_AWAKEN_FAIL_U, 1));
                return;
            }
            st->m_iAwaken = r.m_iAwakenstep;
            for (int32_t m : r.m_iAwakenmaterials)
                std::erase_if(p.strikers, [m](const ZGS_MYSTRIKER& x) { return x.m_iUniqindex == m; });
            ZGS_STRIKER_AWAKEN_SUCC_U s;
            s.m_iMystrikerindex = r.m_iMystrikerindex;
            s.m_iAwakenstep = r.m_iAwakenstep;
            s.m_iAwakenmaterials = r.m_iAwakenmaterials;
            out.push_back(Reply(Z::ZGS_STRIKER_AWAKEN_SUCC_U, s));
        });
    On<ZGS_GET_STRIKERGACHYA_SKYCOUNT>(
        game, Z::ZGS_GET_STRIKERGACHYA_SKYCOUNT, player,
        [](Player& p, const ZGS_GET_STRIKERGACHYA_SKYCOUNT&, Frames& out) {
            out.push_back(Reply(Z::ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U,
                                ZGS_GET_STRIKERGACHYA_SKYCOUNT_SUCC_U{p.pickupgate.m_iRemainskycount}));
        });
    On<ZGS_MENTALUP_MYSTRIKER>(
        game, Z::ZGS_MENTALUP_MYSTRIKER, player, [](Player& p, const ZGS_MENTALUP_MYSTRIKER& r, Frames& out) {
            ZGS_MYSTRIKER* st = p.Striker(r.m_iMystrikerindex);
            bool ok = st != nullptr && !r.m_arrUseitems.empty();
            for (const ZGS_MYITEM& c : r.m_arrUseitems)
                ok = ok && p.OfferOf("STRIKERITEM", c.m_iItemindex) != nullptr;
            ZGS_MENTALUP_MYSTRIKER_SUCC_U s;
            if (!ok || !p.Pay(r.m_arrUseitems, &s.m_arrUseitems)) {
                out.push_back(Refuse<ZGS_MENTALUP_MYSTRIKER_FAIL_U>(Z::ZGS_MENTALUP_MYSTRIKER_FAIL_U, 1));
                return;
            }
            for (const ZGS_MYITEM& c : r.m_arrUseitems)
                st->m_iMental = std::min(
                    100, st->m_iMental + p.OfferOf("STRIKERITEM", c.m_iItemindex)->points * c.m_iCount);
            s.m_arrList[0] = *st;
            out.push_back(Reply(Z::ZGS_MENTALUP_MYSTRIKER_SUCC_U, s));
        });
}

void ServeSpaceships(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_SPACESHIP_LEVELUP>(
        game, Z::ZGS_SPACESHIP_LEVELUP, player, [](Player& p, const ZGS_SPACESHIP_LEVELUP& r, Frames& out) {
            using F = ZGS_SPACESHIP_LEVELUP_FAIL_U;
            ZGS_MYSPACESHIP* ship = p.Spaceship(r.m_iMyspaceshipindex);
            const Offer* step = ship != nullptr
                                    ? p.OfferOf("SPACESHIPLEVELUP" + Rank(ship->m_strRank), ship->m_iLevel)
                                    : nullptr;
            if (step == nullptr) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_LEVELUP_FAIL_U, 1));
                return;
            }
            ZGS_SPACESHIP_LEVELUP_SUCC_U s;
            if (!p.Pay(step->price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_LEVELUP_FAIL_U, Missing(p, step->price)));
                return;
            }
            ++ship->m_iLevel;
            s.m_iMyspaceshipindex = ship->m_iUniqindex;
            s.m_Nextlevel = ship->m_iLevel;
            s.m_lGold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_SPACESHIP_LEVELUP_SUCC_U, s));
        });
    On<ZGS_SPACESHIP_RANKUP>(
        game, Z::ZGS_SPACESHIP_RANKUP, player, [](Player& p, const ZGS_SPACESHIP_RANKUP& r, Frames& out) {
            using F = ZGS_SPACESHIP_RANKUP_FAIL_U;
            ZGS_MYSPACESHIP* ship = p.Spaceship(r.m_iMyspaceshipindex);
            const Offer* step = ship != nullptr ? p.OfferOf("SPACESHIPRANKUP" + Rank(r.m_strNextrank),
                                                            ship->m_iSpaceshipindex)
                                                : nullptr;
            if (step == nullptr) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_RANKUP_FAIL_U, 1));
                return;
            }
            ZGS_SPACESHIP_RANKUP_SUCC_U s;
            if (!p.Pay(step->price, &s.m_arrItems)) {
                out.push_back(Refuse<F>(Z::ZGS_SPACESHIP_RANKUP_FAIL_U, Missing(p, step->price)));
                return;
            }
            ship->m_strRank = r.m_strNextrank;
            ship->m_iLevel = 1;
            s.m_iMyspaceshipindex = ship->m_iUniqindex;
            s.m_strNextrank = ship->m_strRank;
            s.m_lGold = p.account.m_lGold;
            s.m_Nextlevel = ship->m_iLevel;
            out.push_back(Reply(Z::ZGS_SPACESHIP_RANKUP_SUCC_U, s));
        });
    On<ZGS_BUY_SPACESHIP>(
        game, Z::ZGS_BUY_SPACESHIP, player, [](Player& p, const ZGS_BUY_SPACESHIP& r, Frames& out) {
            using F = ZGS_BUY_SPACESHIP_FAIL_U;
            const Offer* offer = p.OfferOf("SPACESHIPBUY", r.m_iBuyindex);
            const bool owned =
                std::any_of(p.spaceships.begin(), p.spaceships.end(),
                            [&](const ZGS_MYSPACESHIP& s) { return s.m_iSpaceshipindex == r.m_iBuyindex; });
            if (offer == nullptr || owned) {
                out.push_back(Refuse<F>(Z::ZGS_BUY_SPACESHIP_FAIL_U, 2));
                return;
            }
            if (!p.Pay(offer->price)) {
                const bool crystal =
                    !offer->price.empty() && offer->price.front().m_iItemindex == Player::kCrystalItem;
                out.push_back(Refuse<F>(Z::ZGS_BUY_SPACESHIP_FAIL_U, crystal ? 4 : 5));
                return;
            }
            ZGS_MYSPACESHIP ship;
            ship.m_iUniqindex = p.NewUniqindex();
            ship.m_iSpaceshipindex = r.m_iBuyindex;
            ship.m_strRank = u"C";
            ship.m_iLevel = 1;
            p.spaceships.push_back(ship);
            ZGS_BUY_SPACESHIP_SUCC_U s;
            s.m_arrDatas[0] = ship;
            s.m_iCrystal = p.account.m_iCrystal;
            s.m_lMygold = p.account.m_lGold;
            out.push_back(Reply(Z::ZGS_BUY_SPACESHIP_SUCC_U, s));
        });
    On<ZGS_REFUND_SPACESHIP>(
        game, Z::ZGS_REFUND_SPACESHIP, player, [](Player& p, const ZGS_REFUND_SPACESHIP& r, Frames& out) {
            ZGS_MYSPACESHIP* ship = p.Spaceship(r.m_iMyspaceshipindex);
            const Offer* back = ship != nullptr
                                    ? p.OfferOf("SPACESHIPREFUND" + Rank(ship->m_strRank), ship->m_iLevel)
                                    : nullptr;
            if (back == nullptr || ship->m_iLevel <= 1 || !p.Pay(back->price)) {
                out.push_back(Refuse<ZGS_REFUND_SPACESHIP_FAIL_U>(Z::ZGS_REFUND_SPACESHIP_FAIL_U, 1));
                return;
            }
            ZGS_REFUND_SPACESHIP_SUCC_U s;
            s.m_arrListitems = p.Grant(*back);
            ship->m_iLevel = 1;
            s.m_lMygold = p.account.m_lGold;
            s.m_iMyspaceshipindex = ship->m_iUniqindex;
            s.m_iCrystal = p.account.m_iCrystal;
            out.push_back(Reply(Z::ZGS_REFUND_SPACESHIP_SUCC_U, s));
        });
    // Team group 0: the fleet teams; 1: the arena teams.
    On<ZGS_CHANGE_TEAM_SPACESHIPSKIN>(
        game, Z::ZGS_CHANGE_TEAM_SPACESHIPSKIN, player,
        [](Player& p, const ZGS_CHANGE_TEAM_SPACESHIPSKIN& r, Frames& out) {
            if ((r.m_iTeamgroup != 0 && r.m_iTeamgroup != 1) || r.m_iTeamindex < 0 || r.m_iTeamindex > 3) {
                out.push_back(
                    Refuse<ZGS_CHANGE_TEAM_SPACESHIPSKIN_FAIL_U>(Z::ZGS_CHANGE_TEAM_SPACESHIPSKIN_FAIL_U, 1));
                return;
            }
            ZGS_MYTEAM& team =
                (r.m_iTeamgroup == 0 ? p.teams : p.pvpteams)[static_cast<size_t>(r.m_iTeamindex)];
            team.m_strSkinrank = r.m_strNewskinrank;
            team.m_iShipskin = r.m_iNewskinindex;
            ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U s;
            s.m_iTeamgroup = r.m_iTeamgroup;
            s.m_iTeamindex = r.m_iTeamindex;
            s.m_arrDatas[0] = team;
            out.push_back(Reply(Z::ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U, s));
        });
}

void ServeTeams(testkit::FakeServer& game, PlayerRef player) {
    On<ZGS_CHANGE_MYTEAMS>(game, Z::ZGS_CHANGE_MYTEAMS, player,
                           [](Player& p, const ZGS_CHANGE_MYTEAMS& r, Frames& out) {
                               ZGS_CHANGE_MYTEAMS_SUCC_U s;
                               for (size_t k = 0; k < r.m_iTeamindex.size() && k < r.m_arrDatas.size(); ++k) {
                                   const uint8_t team = r.m_iTeamindex[k];
                                   if (team > 2) continue;
                                   p.teams[team] = r.m_arrDatas[k];
                                   s.m_iTeamindex.push_back(team);
                                   s.m_arrDatas.push_back(r.m_arrDatas[k]);
                               }
                               s.m_iCount = static_cast<int32_t>(s.m_arrDatas.size());
                               out.push_back(Reply(Z::ZGS_CHANGE_MYTEAMS_SUCC_U, s));
                           });
    // Lobby arrangements: 0 saves a new one; the selected one cannot be removed.
    On<ZGS_CHANGE_LOBBYOPERATOREDIT>(
        game, Z::ZGS_CHANGE_LOBBYOPERATOREDIT, player,
        [](Player& p, const ZGS_CHANGE_LOBBYOPERATOREDIT& r, Frames& out) {
            auto& sets = p.lobbysets.m_arrDatas;
            auto it = std::find_if(sets.begin(), sets.end(), [&](const NetLobbyeditset& s) {
                return s.m_iUniqindex == r.m_iEditindex;
            });
            if (r.m_iEditindex == 0) {
                if (sets.size() >= static_cast<size_t>(ZGS_GET_LOBBYOPERATOREDIT_U::kMaxDatas)) {
                    out.push_back(Refuse<ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U>(
                        Z::ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U, 1));
                    return;
                }
                NetLobbyeditset set;
                set.m_iUniqindex = p.NewUniqindex();
                sets.push_back(set);
                it = sets.end() - 1;
            } else if (it == sets.end()) {
                out.push_back(
                    Refuse<ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U>(Z::ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U, 1));
                return;
            }
            it->m_iDelegateslot = r.m_iDelegate;
            it->m_arrEditdatas = r.m_arrList;
            out.push_back(
                Reply(Z::ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U,
                      ZGS_CHANGE_LOBBYOPERATOREDIT_SUCC_U{it->m_iUniqindex, r.m_iDelegate, r.m_arrList}));
        });
    On<ZGS_DELETE_LOBBYOPERATOREDIT>(
        game, Z::ZGS_DELETE_LOBBYOPERATOREDIT, player,
        [](Player& p, const ZGS_DELETE_LOBBYOPERATOREDIT& r, Frames& out) {
            auto& sets = p.lobbysets.m_arrDatas;
            if (r.m_iEditindex == p.lobbysets.m_iEditindex ||
                std::erase_if(
                    sets, [&](const NetLobbyeditset& s) { return s.m_iUniqindex == r.m_iEditindex; }) == 0) {
                out.push_back(
                    Refuse<ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U>(Z::ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U, 1));
                return;
            }
            out.push_back(Reply(Z::ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U,
                                ZGS_DELETE_LOBBYOPERATOREDIT_SUCC_U{r.m_iEditindex}));
        });
    On<ZGS_SELECT_LOBBYOPERATOREDIT>(
        game, Z::ZGS_SELECT_LOBBYOPERATOREDIT, player,
        [](Player& p, const ZGS_SELECT_LOBBYOPERATOREDIT& r, Frames& out) {
            const auto& sets = p.lobbysets.m_arrDatas;
            if (r.m_iEditindex != 0 && std::none_of(sets.begin(), sets.end(), [&](const NetLobbyeditset& s) {
                    return s.m_iUniqindex == r.m_iEditindex;
                })) {
                out.push_back(
                    Refuse<ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U>(Z::ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U, 1));
                return;
            }
            p.lobbysets.m_iEditindex = r.m_iEditindex;
            out.push_back(Reply(Z::ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U,
                                ZGS_SELECT_LOBBYOPERATOREDIT_SUCC_U{r.m_iEditindex}));
        });
    // Relationships: collected per reward track; each gives the catalogue's "RELATIONSHIP" reward.
    On<ZGS_GET_MYRELATIONSHIPS>(
        game, Z::ZGS_GET_MYRELATIONSHIPS, player,
        [](Player& p, const ZGS_GET_MYRELATIONSHIPS& r, Frames& out) {
            if (r.m_iRewardtype != 0 && r.m_iRewardtype != 1) {
                out.push_back(Refuse<ZGS_GET_MYRELATIONSHIPS_FAIL_U>(Z::ZGS_GET_MYRELATIONSHIPS_FAIL_U, 1));
                return;
            }
            ZGS_GET_MYRELATIONSHIPS_SUCC_U s;
            s.m_iCompleteindexes = p.relationships[static_cast<size_t>(r.m_iRewardtype)];
            s.m_iRewardtype = r.m_iRewardtype;
            out.push_back(Reply(Z::ZGS_GET_MYRELATIONSHIPS_SUCC_U, s));
        });
    On<ZGS_RELATIONSHIP_COMPLETE>(
        game, Z::ZGS_RELATIONSHIP_COMPLETE, player,
        [](Player& p, const ZGS_RELATIONSHIP_COMPLETE& r, Frames& out) {
            const Offer* offer = p.OfferOf("RELATIONSHIP", r.m_iIndex);
            if ((r.m_iRewardtype != 0 && r.m_iRewardtype != 1) || offer == nullptr) {
                out.push_back(
                    Refuse<ZGS_RELATIONSHIP_COMPLETE_FAIL_U>(Z::ZGS_RELATIONSHIP_COMPLETE_FAIL_U, 1));
                return;
            }
            std::vector<int32_t>& done = p.relationships[static_cast<size_t>(r.m_iRewardtype)];
            if (std::find(done.begin(), done.end(), r.m_iIndex) != done.end()) {
                out.push_back(
                    Refuse<ZGS_RELATIONSHIP_COMPLETE_FAIL_U>(Z::ZGS_RELATIONSHIP_COMPLETE_FAIL_U, 2));
                return;
            }
            done.push_back(r.m_iIndex);
            ZGS_RELATIONSHIP_COMPLETE_SUCC_U s;
            s.m_arrRewards = p.Grant(*offer);
            s.m_iAddhp = offer->points;
            p.account.m_iAddhp += offer->points;
            out.push_back(Reply(Z::ZGS_RELATIONSHIP_COMPLETE_SUCC_U, s));
        });
}

}  // namespace

void ServeCollection(testkit::FakeServer& game, PlayerRef player) {
    ServeOperators(game, player);
    ServeStrikers(game, player);
    ServeSpaceships(game, player);
    ServeTeams(game, player);
}

}  // namespace devserver
