/*
 * Turns the decoy table into numbers, lists and icons for the decoy screens. Table access goes
 * through Rows, FirstRow and Col, which answer missing data with null or an empty text, and ToInt
 * turns that into 0, so callers can chain them without checks. ElementTally feeds MatchIcons,
 * whose entries BuildMatchPanel draws through RewardIcon. The fuel functions work on a list of
 * level costs, and Need is derived from FuelGauge so that the two cannot disagree. Nothing is
 * stored here between calls; the table and user singletons are tested for null where they are
 * read.
 */
#include "game/screens/homeworld/csDecoyUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csUIView.h"

namespace decoy {

// The result points into the table's own entry, so it must not be kept longer than that entry
// lives.
const csRowlist* Rows(int32_t decoy) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashDecoyCsvs.find(decoy);
    return it == db->m_hashDecoyCsvs.end() ? nullptr : &it->second;
}

// Null covers four cases alike: no database, an unknown decoy, an empty row list and an empty
// first slot.
const csTablerow* FirstRow(int32_t decoy) {
    const csRowlist* rows = Rows(decoy);
    return rows != nullptr && !rows->empty() && rows->front() ? rows->front().get() : nullptr;
}

std::string Col(const csTablerow* row, std::string_view key) {
    if (row == nullptr) return {};
    const auto it = row->find(std::string(key));
    return it == row->end() ? std::string() : it->second;
}

// Blanks are trimmed first because from_chars does not skip them. It then reads as far as the
// digits go: " 42 " gives 42 and "12abc" gives 12, while "abc", "+5" and a number too large for 32
// bits give 0.
int32_t ToInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() ? v : 0;
}

int32_t ColInt(const csTablerow* row, std::string_view key) { return ToInt(Col(row, key)); }

std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> out;
    // Without this test an empty text would come back as one empty entry.
    if (list.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        out.emplace_back(
            list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // Tested after the entry is stored, so the last one is kept: "5,,7" gives "5", "" and "7",
        // and "5," gives "5" and "".
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string At(const std::vector<std::string>& list, size_t k) {
    return k < list.size() ? list[k] : std::string();
}

std::string ClassWord(int32_t cls) {
    switch (cls) {
        case 1:
            return "alpha";
        case 2:
            return "beta";
        case 3:
            return "gamma";
        default:
            return {};
    }
}

std::map<int32_t, int32_t> ElementTally(int32_t area, const Tiles& tiles) {
    std::map<int32_t, int32_t> tally;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return tally;
    const auto it = db->m_hashMosungTileindexes.find(area);
    if (it == db->m_hashMosungTileindexes.end()) return tally;
    for (const int32_t tile : it->second) {
        // Tile numbers come from a table and are checked against the map array before they index
        // it.
        if (tile < 0 || static_cast<size_t>(tile) >= tiles.size()) continue;
        const int32_t e = tiles[static_cast<size_t>(tile)].m_iElement;
        // Only elements found get a key, so every count is at least 1. Tiles of elements 2, 2 and
        // 4 give {2: 2, 4: 1}. The lower limit of 1 also keeps the index e - 1 in MatchIcons from
        // going negative.
        if (e >= 1 && e <= 4) ++tally[e];
    }
    return tally;
}

int32_t MostMatched(const std::map<int32_t, int32_t>& tally) {
    int32_t m = 0;
    for (const auto& [e, n] : tally) m = std::max(m, n);
    return m;
}

std::vector<MatchIcon> MatchIcons(const std::map<int32_t, int32_t>& tally,
                                  const std::vector<std::string>& match,
                                  const std::vector<std::string>* counts) {
    std::vector<MatchIcon> out;
    for (const auto& [e, n] : tally) {
        // The lists start at 0 and elements at 1. A missing or non-numeric entry reads as 0 and
        // skips the element.
        const int32_t item = ToInt(At(match, static_cast<size_t>(e - 1)));
        if (item <= 0 || n < 1) continue;
        const std::string count = counts != nullptr ? At(*counts, static_cast<size_t>(e - 1)) : std::string();
        // The separator goes in front of a group, and only once something has been output, so a
        // skipped element leaves no stray or double "+". A tally of {1: 1, 3: 2} with items for
        // both gives one icon, a "+", then four icons, the first of them with two tags.
        if (!out.empty())
            out.push_back(MatchIcon{.plus = true, .item = 0, .element = 0, .tags = 0, .count = {}});
        const int32_t icons = n >= 3 ? 9 : n == 2 ? 4 : 1;
        for (int32_t i = 0; i < icons; ++i)
            out.push_back(MatchIcon{.plus = false,
                                    .item = item,
                                    .element = e,
                                    .tags = i == 0 ? std::min(n, 3) : 0,
                                    .count = count});
    }
    return out;
}

// With REWARDGOLD 500 and 3 matched the base is 1500. If the decoy is at LEVEL 10, the next at 20
// and lastmission is 13, the bonus is 3/10 * 1500 * 0.8 = 360, cut to 300, so the result is 1800.
// A missing row gives 0.
int64_t GoldReward(int32_t decoy, int32_t matched, int32_t lastmission) {
    const csTablerow* row = FirstRow(decoy);
    int64_t gold = int64_t{matched} * ColInt(row, "REWARDGOLD");
    // The INT32_MAX test keeps decoy + 1 from overflowing. Without a next decoy there is no bonus.
    if (const csTablerow* next = decoy < INT32_MAX ? FirstRow(decoy + 1) : nullptr; next != nullptr) {
        const int64_t level = ColInt(row, "LEVEL");
        const int64_t span = ColInt(next, "LEVEL") - level;
        const int64_t progress = int64_t{lastmission} - level;
        // A span below 1 would divide by zero or turn the sign, and progress below 1 earns
        // nothing.
        if (span >= 1 && progress >= 1) {
            const double bonus =
                static_cast<double>(progress) / static_cast<double>(span) * static_cast<double>(gold) * 0.8;
            gold += static_cast<int64_t>(bonus) / 100 * 100;
        }
    }
    return gold;
}

// In C++ the remainder takes the sign of the dividend, so 3 is added before the second remainder.
// 7 gives 2, and -1 gives -1, then 2, then 3.
int32_t PlaneNumber(int32_t yyyymmdd) { return ((yyyymmdd % 3) + 3) % 3 + 1; }

std::string PlanePath(int32_t yyyymmdd) {
    char buf[48];
    // The number is padded to three digits: 2 gives "Spine/Plane/Plane_002_SkeletonData", which
    // fits the buffer.
    std::snprintf(buf, sizeof buf, "Spine/Plane/Plane_%03d_SkeletonData", PlaneNumber(yyyymmdd));
    return buf;
}

int32_t Bound(int32_t levellimit, size_t costs) {
    // Compared in 64 bits so that a signed limit and an unsigned size can be mixed. A limit of 10
    // with 3 costs gives 3; a negative limit ends as 0.
    const int64_t b =
        std::min<int64_t>({int64_t{levellimit}, static_cast<int64_t>(costs), int64_t{kMaxLevel}});
    return static_cast<int32_t>(std::max<int64_t>(b, 0));
}

int32_t Multiplier(int32_t level) {
    // The array is sized by kMaxLevel, so raising that constant without adding values here would
    // fill the new levels with 0.
    static constexpr std::array<int32_t, kMaxLevel + 1> kTable{0, 1, 3, 5, 7};
    return level >= 0 && level <= kMaxLevel ? kTable[static_cast<size_t>(level)] : 0;
}

// Adds up the costs level by level until the fuel no longer covers the sum. With costs {10, 20,
// 30}, bound 3 and fuel 15, level 1 is paid and the walk stops at level 2: threshold 30, maximum
// 20, value 5, level 1, progress 2.
Gauge FuelGauge(int64_t fuel, const std::vector<int32_t>& costs, int32_t bound) {
    Gauge g;
    bool paid = true;
    int64_t before = 0;  // cost of the levels before the one in progress
    for (int32_t k = 1; k <= bound && static_cast<size_t>(k) <= costs.size(); ++k) {
        const int64_t cost = std::max(0, costs[static_cast<size_t>(k - 1)]);
        before = g.threshold;
        g.threshold += cost;
        g.progress = k;
        g.maximum = cost;
        // Strictly less, so fuel equal to the sum pays the level and the walk moves on to the next
        // one.
        if (fuel < g.threshold) {
            paid = false;
            break;
        }
    }
    if (g.progress == 0) return g;  // nothing to pay: 0/0 and level 0
    // The clamp holds surplus fuel at the last level's cost: fuel 100 in the example gives 30 of
    // 30.
    g.value = std::clamp<int64_t>(fuel - before, 0, g.maximum);
    // Fuel that exactly pays the earlier levels shows a full gauge, not an empty one: fuel 10 in
    // the example gives 20 of 20 with level still 1. Level 1 is left out, so no fuel at all shows
    // as empty.
    if (fuel - before == 0 && g.progress >= 2) g.value = g.maximum;
    g.level = paid ? g.progress : g.progress - 1;
    return g;
}

int64_t Need(int64_t fuel, const std::vector<int32_t>& costs, int32_t bound) {
    const Gauge g = FuelGauge(fuel, costs, bound);
    // Also true when no level counts, where both are 0. Otherwise fuel 15 against a threshold of
    // 30 leaves 15 to pay.
    if (g.level >= g.progress) return 0;
    return g.threshold - fuel;
}

std::vector<ZGS_MYITEM> BuildUselist(int32_t levels, const std::vector<int32_t>& costs,
                                     const std::map<int32_t, int32_t>& picked,
                                     const std::map<int32_t, int32_t>& fuels) {
    std::vector<ZGS_MYITEM> use;
    int64_t need = 0;
    for (int32_t k = 0; k < levels && static_cast<size_t>(k) < costs.size(); ++k)
        need += std::max(0, costs[static_cast<size_t>(k)]);
    // Walks items in ascending number and takes units one at a time, so the last unit may
    // overshoot. For a need of 30, with four units of item 5 worth 6 each and ten of item 6 worth
    // 4 each, it takes all four (24), then two more (32). If the pick runs out first, the list
    // simply holds what was usable.
    for (const auto& [item, units] : picked) {
        if (need <= 0) break;
        const auto f = fuels.find(item);
        const int64_t v = f == fuels.end() ? 0 : f->second;
        // An item worth nothing must be skipped, since the loop below would use up all its units
        // without lowering the need.
        if (units < 1 || v <= 0) continue;
        int32_t taken = 0;
        while (taken < units && need > 0) {
            ++taken;
            need -= v;
        }
        use.push_back({item, taken});
    }
    return use;
}

eng::GameObject* RewardIcon(eng::GameObject* panel, const eng::ObjectTemplate* tmpl, int32_t item,
                            const std::string* count) {
    eng::GameObject* icon = csUIView::PlaceUnder(tmpl, panel);
    if (icon == nullptr) return nullptr;
    if (eng::RectTransform* rt = icon->rectTransform()) rt->SetSizeDelta({75.f, 75.f});
    if (auto* shortcut = icon->GetComponent<csItemshortcut>()) shortcut->InitItemshortcut(item, nullptr);
    if (eng::GameObject* img = icon->FindChild("Item"))
        if (auto* image = img->GetComponent<eng::Image>()) image->SetSprite(homeworld::ItemIcon(item));
    if (count != nullptr)
        if (eng::GameObject* c = icon->FindChild("Count")) {
            // Depends on the pointer and not on the text, so an empty count still shows the node.
            c->SetActive(true);
            if (c->childCount() > 0) homeworld::SetChildText(c->GetChild(0), "", *count);
        }
    return icon;
}

void BuildMatchPanel(eng::GameObject* panel, const eng::ObjectTemplate* icon, const eng::ObjectTemplate* plus,
                     const std::vector<MatchIcon>& icons, bool withCount) {
    // Emptied first, so drawing the panel again replaces the icons instead of adding to them.
    csUIView::DestroyChildren(panel);
    for (const MatchIcon& m : icons) {
        if (m.plus) {
            csUIView::PlaceUnder(plus, panel);
            continue;
        }
        // Passing null keeps "Count" hidden even when the entry carries a count.
        eng::GameObject* obj = RewardIcon(panel, icon, m.item, withCount ? &m.count : nullptr);
        if (obj == nullptr) continue;
        for (int32_t t = 1; t <= m.tags; ++t) {
            eng::GameObject* tag = obj->FindChild("Element" + std::to_string(t));
            if (tag == nullptr) continue;
            tag->SetActive(true);
            char name[16];
            // The name with a two-digit element fills the 16 characters exactly, ending included;
            // a longer name would be cut off.
            std::snprintf(name, sizeof name, "elementaltag-%02d", m.element);
            if (auto* img = tag->GetComponent<eng::Image>())
                img->SetSprite(eng::Resources::Load<eng::Sprite>(std::string("Images/UI/Mosung/") + name));
        }
    }
}

std::vector<int32_t> PossibleDrops(const csRowlist& rows) {
    std::vector<int32_t> out;
    for (const csRow& row : rows) {
        const std::vector<std::string> list = Split(Col(row.get(), "ITEMINDEX"));
        // An empty first entry drops the whole row, so ",12" adds nothing.
        if (list.empty() || list.front().empty()) continue;
        for (const std::string& entry : list) {
            const int32_t item = ToInt(entry);
            // A linear search keeps the order of first appearance: rows "12,7" and "7,30" give 12,
            // 7, 30.
            if (item > 0 && std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
        }
    }
    return out;
}

void DrawPossibleDrops(eng::GameObject* panel, const eng::ObjectTemplate* icon, const csRowlist* rows) {
    csUIView::DestroyChildren(panel);
    if (rows != nullptr)
        for (const int32_t item : PossibleDrops(*rows)) RewardIcon(panel, icon, item, nullptr);
}

void DrawMissionRewards(eng::GameObject* panel, const eng::ObjectTemplate* icon, const csTablerow* row) {
    csUIView::DestroyChildren(panel);
    const std::vector<std::string> counts = Split(Col(row, "DATA12"));
    size_t k = 0;
    for (const std::string& e : Split(Col(row, "REWARDINDEX"))) {
        if (e.empty()) continue;
        // The counter moves on non-empty entries only: "5,,8" with counts "10,20" gives item 5 the
        // 10 and item 8 the 20. An entry that is not a number still uses up its count.
        const std::string count = At(counts, k++);
        if (const int32_t item = ToInt(e); item > 0) RewardIcon(panel, icon, item, &count);
    }
}

namespace {
// A table-named sprite stays under its root.
void Badge(eng::Image* img, const std::string& root, const std::string& name, float scale) {
    if (img == nullptr) return;
    // The name comes from table text, so it has to pass SafeName before it is joined to the root;
    // otherwise the sprite is cleared.
    img->SetSprite(homeworld::SafeName(name) ? eng::Resources::Load<eng::Sprite>(root + name) : nullptr);
    // Resetting to the native size before scaling keeps repeated calls from shrinking or growing
    // the badge further each time.
    img->SetNativeSize();
    if (eng::RectTransform* rt = img->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * scale);
}
}  // namespace

void DrawBadges(const csTablerow* row, eng::Image* rank, eng::Image* cls, float scale) {
    Badge(rank, "Images/UI/Operator/", "text-" + Col(row, "RANK"), scale);
    Badge(cls, "Images/UI/Mosung/", "text-" + ClassWord(ColInt(row, "CLASS")), scale);
}

void DrawPlane(eng::GameObject* holder, std::string_view animation) {
    eng::GameObject* figure = holder != nullptr && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    auto* art = figure != nullptr ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr;
    if (art == nullptr) return;
    // The data path and skin have to be set before Initialize, which sets the figure up from them.
    art->SetSkeletonDataPath(PlanePath(homeworld::TodayDigits()));
    art->initialSkinName = "default";
    art->Initialize(true);
    art->Advance(0.f);
    art->ClearTracks();
    art->SetAnimation(0, animation, true);
    // Advancing by zero time applies the new animation's first pose, so that the size matched next
    // belongs to that pose.
    art->Advance(0.f);
    art->MatchRectTransformWithBounds();
}

int32_t PendingTutorial() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    if (um == nullptr || db == nullptr || csNavigator::CURRENT == nullptr) return 0;
    if (hub != nullptr && hub->IsAdverpopupShown()) return 0;
    // The key starts with the user's number, as in "42_TUTORIALINDEX", so users on one device keep
    // separate steps. The default of 10000 lies outside the accepted range and so ends as 0.
    const int32_t t = eng::PlayerPrefs::GetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", 10000);
    if (t < 110000 || t > 119999 || db->IsTutorialMissionResult(t)) return 0;
    return t;
}

eng::Task CoStartTutorial(int32_t step, bool underLobby) {
    co_await eng::NextFrame();
    // Read after the wait, because the navigator may have changed or gone during that frame;
    // without one, no tutorial starts.
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* lobby = underLobby ? nav->LobbyRoot() : nullptr;
    // The parent is null both when the lobby was not asked for and when it has no root.
    nav->StartTutorial(step, lobby != nullptr ? lobby->FindChild("Canvas") : nullptr, false);
}

}  // namespace decoy
