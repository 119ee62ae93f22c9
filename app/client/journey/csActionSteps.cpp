// Steps more than one table of actions takes.
#include <set>
#include <vector>

#include "app/client/csWalk.h"
#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csOperatoricon.h"

namespace journey::steps {

// The step is taken several times, one tap each: first to the map's tab, then if needed from the
// exploration tab to the missions, and last on the mission itself.
bool OpenMission(Act& a, int32_t mission) {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* map = lobby ? lobby->LobbyView(0) : nullptr;
    if (!map) return a.Fail("no world map");
    // Asking for another look comes first, so the taps that merely move between screens need
    // nothing more. The paths that end the step below take the request back.
    a.Again();
    if (!map->activeInHierarchy()) {
        if (lobby->m_btnBottommenus.empty()) return a.Fail("no world map tab");
        return a.Tap(lobby->m_btnBottommenus.front().get());
    }
    std::vector<csMissionitem2*> items;
    map->GetComponentsInChildren<csMissionitem2>(items, false);
    for (csMissionitem2* item : items)
        if (item->m_iMissionindex == mission) {
            // The mission is found, so this tap is the step's last. Left standing, the request
            // would run the step again after the mission had been pressed.
            a.TakeAgain();
            return a.Tap(item->gameObject()->FindChild("Mission"));
        }
    // The map left on its exploration tab: back to its missions.
    if (eng::GameObject* missions = map->FindChild("Explorebottom/Mission");
        missions && missions->activeInHierarchy())
        return a.Tap(missions);
    a.TakeAgain();
    return a.Fail("mission " + std::to_string(mission) + " is not on the world map");
}

// The kinds of battle each have their own result object, and a defeat has one as well. A caller
// learns that a result is up, not whether the battle was won.
eng::GameObject* BattleResult() {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return nullptr;
    for (eng::GameObject* g :
         {gm->m_objBattleclear.get(), gm->m_objDecoyclear.get(), gm->m_objAbyssclear.get(),
          gm->m_uiPvpsoloClear.get(), gm->m_objInvasionclear.get(), gm->m_objBattlefail.get()})
        if (g && g->activeInHierarchy()) return g;
    return nullptr;
}

bool FlyToResult(Act& a, float seconds) {
    // The condition carries its own autopilot flag between looks. The autopilot waits for a wave
    // manager with a battle key other than 0 and is tried again until SetAutopilot reports
    // success, after which it is left alone.
    a.Until(
        [autopilot = false]() mutable {
            csGameManager* gm = csGameManager::INSTANCE.get();
            csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
            if (!autopilot && mode && mode->m_iBattlekey != 0) autopilot = walk::SetAutopilot(*gm);
            // A result alone does not end the wait; the walk must have stopped being busy too, so
            // the next step does not start in the middle of it.
            return BattleResult() != nullptr && !walk::Busy();
        },
        seconds, "the battle's result");
    return true;
}

eng::GameObject* OperatorIconUnder(eng::Component* root, int32_t uniq) {
    // Callers pass what Shown gives them straight in, so a screen that is not open arrives here as
    // null and simply has no icon.
    if (!root) return nullptr;
    std::vector<csOperatoricon*> icons;
    root->gameObject()->GetComponentsInChildren<csOperatoricon>(icons, false);
    for (csOperatoricon* icon : icons)
        if (icon->m_Myoperatordata.m_iUniqindex == uniq) return icon->gameObject();
    return nullptr;
}

// Each look takes the nearest way forward: the detail already open, an icon in the operator list,
// an icon in the fleet hub, the hub's list button, then the hub's tab. A tap leaves the request
// for another look standing until the detail shows this operator.
bool OpenOperator(Act& a, int32_t uniq) {
    a.Again();
    // The detail may be open on a different operator, so its unique index is compared before the
    // step is called done.
    if (auto* setting = a.Shown<csOperatorSetting>(); setting && setting->m_lpOperator.m_iUniqindex == uniq) {
        a.TakeAgain();
        return true;
    }
    if (eng::GameObject* icon = OperatorIconUnder(a.Shown<csOperatorlist>(), uniq)) return a.Tap(icon);
    if (auto* manage = a.Shown<csBattleManage>()) {
        if (eng::GameObject* icon = OperatorIconUnder(manage, uniq)) return a.Tap(icon);
        // The list button is pressed just while the list is closed. With the list open and no icon
        // found in it or in the hub, another press would lead nowhere and the step fails below.
        if (eng::GameObject* list = manage->m_objOperatorlistbutton.get(); list && !a.Shown<csOperatorlist>())
            return a.Tap(list);
        a.TakeAgain();
        return a.Fail("the fleet hub shows no icon of operator " + std::to_string(uniq));
    }
    if (a.Tap("Bottommenu/btnFleet")) return true;
    a.TakeAgain();
    return a.Fail("no fleet hub tab");
}

namespace {

// The item the tables name so; 0 when none does.
int32_t ItemNamed(std::string_view name) {
    // Names are compared exactly, through a scan of the whole item table. If two rows shared a
    // name, the first one met would be returned.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (!db || name.empty()) return 0;
    for (const auto& [index, row] : db->m_hashIteminfo)
        if (row && row->NAME && *row->NAME == name) return index;
    return 0;
}

}  // namespace

// The unique index names one owned operator; the server's player gives its OPERATORINDEX, and that
// is the key into the tables where the name stands. A gap anywhere on the way gives an empty name.
std::string OperatorName(const csDevPlayer& dev, int64_t uniq) {
    const std::optional<int64_t> kind =
        dev.Number("FLEET.OPERATORS[UNIQINDEX=" + std::to_string(uniq) + "].OPERATORINDEX");
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (!kind || !db) return {};
    const auto it = db->m_hashOperators.find(static_cast<int32_t>(*kind));
    return it != db->m_hashOperators.end() && it->second && it->second->NAME ? std::string(*it->second->NAME)
                                                                             : std::string();
}

// The caller says which item the price is in; the drawing supplies the amount and the words. A
// drawing without a figure gives no price, not a price of 0.
std::optional<Price> DrawnPrice(eng::GameObject* drawn, int32_t item) {
    const std::string words = Act::Drawn(drawn);
    const std::optional<int64_t> amount = Act::Figure(words);
    if (!amount) return std::nullopt;
    return Price{item, *amount, words};
}

std::optional<Price> DrawnNeed(eng::GameObject* cells) {
    for (int i = 0; cells && i < cells->childCount(); ++i) {
        // The goods start afresh for each cell, so the test below speaks of this cell alone and
        // the price is read from the right tag.
        Goods goods;
        std::string unknown;
        eng::GameObject* cell = cells->GetChild(i);
        DrawnCell(cell, "itemicon", "tagname", goods, unknown);
        // Items 7 and 9 are gold and crystal, the two that Held reads from fields of their own.
        // The first cell that draws either one decides, and cells of other items are passed over.
        for (const int32_t money : {7, 9})
            if (goods.contains(money)) return DrawnPrice(cell->FindChild("tagname"), money);
    }
    return std::nullopt;
}

void DrawnCell(eng::GameObject* cell, std::string_view picture, std::string_view count, Goods& into,
               std::string& unknown) {
    const std::string words = Act::Drawn(cell, picture);
    const int32_t item = ItemNamed(words);
    if (item == 0) {
        // Unnamed cells are gathered in quotes and parted by commas, so a caller can report them
        // in one failure: "Bolt" and then "Nut" give "Bolt", "Nut".
        unknown += (unknown.empty() ? "\"" : ", \"") + words + "\"";
        return;
    }
    const std::string drawn = Act::Drawn(cell, count);
    // A cell with no count drawn stands for one piece, while a count that holds no figure adds 0.
    // Cells of the same item add up: one drawing 20 and one drawing no count make 21.
    into[item] += drawn.empty() ? 1 : Act::Figure(drawn).value_or(0);
}

std::optional<int64_t> LobbyGoldDrawn() {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby && lobby->m_strGold ? Act::Figure(Act::Drawn(lobby->m_strGold->gameObject())) : std::nullopt;
}

// This has to run before the purchase, as GoldPaid takes the kept figure as the gold held
// beforehand.
void KeepGoldBefore(Act& a) {
    if (const std::optional<int64_t> gold = LobbyGoldDrawn()) a.m_Kept["gold"] = std::to_string(*gold);
}

std::string GoldPaid(Act& a) {
    const std::optional<int64_t> after = LobbyGoldDrawn();
    const std::optional<int64_t> price = Act::Figure(a.m_Kept["price"]);
    const std::optional<int64_t> before = Act::Figure(a.m_Kept["gold"]);
    if (!price || *price <= 0) a.Fail("no gold price was drawn (\"" + a.m_Kept["price"] + "\")");
    // The drop in the drawn gold must equal the drawn price: 5,000 before and 3,800 after fit a
    // price of 1,200. The comparison is left out when one of the three figures is missing.
    if (price && before && after && *before - *after != *price)
        a.Fail("the gold drawn went from " + std::to_string(*before) + " to " + std::to_string(*after) +
               ", not down by the price drawn, " + std::to_string(*price));
    std::optional<int64_t> paid;
    // Spending shows up as a negative gain, so the sign is turned: 3,800 less 5,000 is -1,200, and
    // 1,200 was paid.
    if (const std::optional<int64_t> gained = ServerGain(a, "GOLD")) paid = -*gained;
    return a.Same("price", price, paid) + ", " + a.Same("gold", after, a.Dev().Number("GOLD"));
}

Goods DrawnGoods(eng::GameObject* cells, std::string& unknown) {
    Goods goods;
    // No cell container gives empty goods, which GoodsCame and GoodsMailed then report as a
    // failure. Hidden cells are skipped, so what they hold is not counted as drawn.
    for (int i = 0; cells && i < cells->childCount(); ++i)
        if (eng::GameObject* cell = cells->GetChild(i); cell->activeInHierarchy())
            DrawnCell(cell, {}, "Count/Text", goods, unknown);
    return goods;
}

// An empty result means that nothing can be said: the server was not read, or one of the two
// readings lacks the path. It must not be taken for a gain of 0.
std::optional<int64_t> ServerGain(const Act& a, std::string_view path) {
    if (!a.DevRead()) return std::nullopt;
    const std::optional<int64_t> before = a.DevBefore().Number(path), after = a.Dev().Number(path);
    return before && after ? std::optional<int64_t>(*after - *before) : std::nullopt;
}

// Gold and crystal are fields of the player and not entries among the items, so their indexes are
// turned aside before the item count is asked for.
std::optional<int64_t> Held(const csDevPlayer& dev, int32_t item) {
    if (item == 7) return dev.Number("GOLD");
    if (item == 9) return dev.Number("CRYSTAL");
    return dev.ItemCount(item);
}

std::string GoodsWords(const Goods& goods) {
    std::string out;
    for (const auto& [item, count] : goods)
        out += (out.empty() ? "" : ", ") + std::to_string(count) + " of item " + std::to_string(item);
    return out.empty() ? std::string("nothing") : out;
}

std::string GoodsCame(Act& a, const Goods& drawn) {
    if (drawn.empty()) a.Fail("the screen draws no goods received");
    if (!a.DevRead()) return "drawn " + GoodsWords(drawn) + " (unchecked)";
    Goods gained;
    for (const auto& [item, count] : drawn) {
        const std::optional<int64_t> before = Held(a.DevBefore(), item), after = Held(a.Dev(), item);
        if (!before || !after) {
            a.Fail("the server's player holds no count of item " + std::to_string(item));
            // One item without a count does not end the check; the remaining items are still
            // compared, and this one is left out of the gains reported.
            continue;
        }
        gained[item] = *after - *before;
        if (*after - *before != count)
            a.Fail("the screen draws " + std::to_string(count) + " of item " + std::to_string(item) +
                   " received, the server's player gained " + std::to_string(*after - *before));
    }
    return "drawn " + GoodsWords(drawn) + " (server gained " + GoodsWords(gained) + ")";
}

std::string GoodsMailed(Act& a, const Goods& drawn) {
    if (drawn.empty()) a.Fail("the screen draws no goods sent");
    if (!a.DevRead()) return "drawn " + GoodsWords(drawn) + " (unchecked)";
    // Mails are told apart by unique index and not by place in the list, since a new mail may
    // shift the others. With 41 and 42 before and 43, 41, 42 after, 43 alone is new.
    std::set<int64_t> old;
    for (int n = 0;; ++n) {
        const auto mail = a.DevBefore().Number("MAILS[" + std::to_string(n) + "].UNIQINDEX");
        // The list's length is not asked for; the first place without a UNIQINDEX marks its end,
        // here and in the loop below.
        if (!mail) break;
        old.insert(*mail);
    }
    Goods mailed;
    int mails = 0;
    for (int n = 0;; ++n) {
        const std::string at = "MAILS[" + std::to_string(n) + "].";
        const auto mail = a.Dev().Number(at + "UNIQINDEX");
        if (!mail) break;
        if (old.count(*mail)) continue;
        ++mails;
        for (int k = 0; k < 5; ++k) {
            const auto item = a.Dev().Number(at + "ITEMINDEXES[" + std::to_string(k) + "]");
            const auto count = a.Dev().Number(at + "ITEMCOUNTS[" + std::to_string(k) + "]");
            // A place with no item or no count carries nothing and is skipped. Equal items in
            // several places or several new mails are summed, to match the way DrawnCell sums the
            // drawn cells.
            if (item && count && *item > 0 && *count > 0) mailed[static_cast<int32_t>(*item)] += *count;
        }
    }
    // The two sets must match both ways, so an item that was mailed but not drawn fails as well.
    // GoodsCame looks up just the items drawn.
    if (mailed != drawn)
        a.Fail("the screen draws " + GoodsWords(drawn) + " sent, the server's " + std::to_string(mails) +
               " new mail(s) carry " + GoodsWords(mailed));
    return "drawn " + GoodsWords(drawn) + " (server: " + std::to_string(mails) + " new mail(s) with " +
           GoodsWords(mailed) + ")";
}

Goods ReceivedGoods(Act& a, csItemrecvPopup& popup) {
    std::string unknown;
    Goods drawn = DrawnGoods(popup.m_objItemlist.get(), unknown);
    // A cell whose picture names no item is missing from the goods, so it is reported here;
    // otherwise the comparison would run on fewer goods than the popup shows.
    if (!unknown.empty()) a.Fail("received cells draw " + unknown + ", which names no item");
    return drawn;
}

std::string ReceivedCame(Act& a, bool mailed) {
    auto* got = a.Shown<csItemrecvPopup>();
    if (!got) {
        a.Fail("no received popup shows what was given");
        return "nothing drawn received";
    }
    const Goods drawn = ReceivedGoods(a, *got);
    // Mailed goods are looked for in new mails, because they do not raise the counts that
    // GoodsCame compares; the caller has to know which way its goods travel.
    return mailed ? GoodsMailed(a, drawn) : GoodsCame(a, drawn);
}

}  // namespace journey::steps
