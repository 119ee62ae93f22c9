// The card strip of the planet market, built from the list reply.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/state/csUserManager.h"
#include "game/ui/csUIView.h"

using market::Col;
using market::ColInt;

namespace {

// Added to a section's total for every big card and every new small holder.
constexpr float kCardWidth = 400.f;

struct Entry {
    ZGS_MYMARKETPLANETITEM state;
    csRow row;
};

// Entries with a row, by ascending ORDER; equal ORDERs keep their order of arrival.
std::vector<Entry> Grouped(int32_t type, const std::vector<ZGS_MYMARKETPLANETITEM>& states) {
    // A state without a table row drops out here, so later code can read e.row unchecked.
    std::vector<Entry> out;
    for (const ZGS_MYMARKETPLANETITEM& s : states)
        if (csRow row = market::MarketRow(type, s.m_iUniqindex)) out.push_back({s, row});
    // Stability matters: items 4, 2, 1 arriving with ORDER 2, 1, 2 must come out as 2, 4, 1.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return ColInt(a.row, "ORDER") < ColInt(b.row, "ORDER");
    });
    return out;
}

// One entry per ORDER value, ascending; of two with one ORDER the first listed stays.
std::vector<Entry> Keyed(int32_t type, const std::vector<ZGS_MYMARKETPLANETITEM>& states) {
    // The map sorts by ORDER, and emplace leaves a taken key alone, so a later state with the same
    // ORDER is dropped.
    std::map<int32_t, Entry> keyed;
    for (const ZGS_MYMARKETPLANETITEM& s : states)
        if (csRow row = market::MarketRow(type, s.m_iUniqindex))
            keyed.emplace(ColInt(row, "ORDER"), Entry{s, row});
    std::vector<Entry> out;
    for (auto& [order, e] : keyed) out.push_back(std::move(e));
    return out;
}

}  // namespace

void csMarketplanet::SetupOperator() {
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* first = holder != nullptr ? holder->GetChild(0) : nullptr;
    auto* art = first != nullptr ? first->GetComponent<eng::SkeletonGraphic>() : nullptr;
    if (art == nullptr) return;
    const bool view = eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true);
    // With the setting off the figure is tinted opaque black, not hidden.
    art->SetColor(view ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
    art->SetSkeletonDataPath("Spine/Char/npc_Market_Girl_SkeletonData");
    art->initialSkinName = "default";
    art->Initialize(true);
    art->ClearTracks();
    art->SetAnimation(0, "idle", true);
    art->Advance(0.f);
    art->MatchRectTransformWithBounds();
}

// Appends a copy of the template, so cards stand in the order they are created. Returns null when
// the list, the template or the copy is missing, which callers must check. The name marks the
// section, and the skin pass searches by it.
eng::GameObject* csMarketplanet::NewCard(const eng::Ref<eng::ObjectTemplate>& tmpl, const char* name) {
    eng::GameObject* list = m_tfItemlist.get();
    const eng::ObjectTemplate* t = tmpl.get();
    if (list == nullptr || t == nullptr) return nullptr;
    eng::GameObject* card = eng::Instantiate(t, list);
    if (card == nullptr) return nullptr;
    card->SetAsLastSibling();
    card->transform()->SetLocalScale({1.f, 1.f, 1.f});
    card->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    card->SetName(name);
    return card;
}

// Rebuilds the whole strip section by section, then the tab positions. Without a list it stops
// after setting up the operator and leaves the old positions.
void csMarketplanet::BuildMarketlist(const std::vector<ZGS_MYMARKETPLANETITEM>& packages,
                                     const std::vector<ZGS_MYMARKETPLANETITEM>& monthlies,
                                     const std::vector<ZGS_MYMARKETPLANETITEM>& moneys,
                                     const std::vector<ZGS_MYMARKETPLANETITEM>& skins) {
    SetupOperator();
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return;
    csUIView::DestroyChildren(list);
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t lastmission = um != nullptr ? um->NORMALLASTMISSION() : 0;
    const int32_t today = market::TodayNumber();
    std::array<float, 4> w{};
    csMarketplanetitemSmall* holder = nullptr;

    // Puts an item into the open holder, or into a new one when none is open or newHolder asks for
    // it. Two items sharing a holder count 400 once. A result of 2 or more from the card closes
    // the holder.
    auto small = [&](const Entry& e, const char* name, int32_t type, bool first, bool newHolder) {
        if (holder == nullptr || newHolder) {
            eng::GameObject* card = NewCard(m_pfItemSmall, name);
            holder = card != nullptr ? card->GetComponent<csMarketplanetitemSmall>() : nullptr;
            w[static_cast<size_t>(type)] += kCardWidth;
        }
        if (holder != nullptr && holder->InitMarketplanetitemsmall(this, e.state, e.row, first, type) >= 2)
            holder = nullptr;
    };
    // Returns the card only when its Init call reports true, which callers take as sold out; null
    // also covers a card still on sale. It leaves holder alone, so a half-filled small holder
    // stays open past big cards.
    auto big = [&](const Entry& e, const char* name, int32_t type, bool first) -> csMarketplanetitemBig* {
        eng::GameObject* card = NewCard(m_pfItemBig, name);
        w[static_cast<size_t>(type)] += kCardWidth;
        auto* c = card != nullptr ? card->GetComponent<csMarketplanetitemBig>() : nullptr;
        if (c != nullptr && c->InitMarketplanetitembig(this, e.state, e.row, first, type)) return c;
        return nullptr;
    };

    // PACKAGE
    bool first = true;
    std::vector<eng::Ref<eng::GameObject>> soldouts;
    for (const Entry& e : Grouped(kMarketPackage, packages)) {
        if (Col(e.row, "BANNER") != "1") {
            small(e, "PACKAGE", kMarketPackage, first, false);
        } else {
            const std::string& enddate = Col(e.row, "ENDDATE");
            // Dates compare as yyyymmdd numbers: with today 20260310, 20260309 is skipped and
            // 20260310 still shows. The skip leaves first unchanged for the next card.
            if (!enddate.empty() && ColInt(e.row, "ENDDATE") < today) continue;
            if (csMarketplanetitemBig* c = big(e, "PACKAGE", kMarketPackage, first))
                soldouts.emplace_back(c->gameObject());
        }
        first = false;
    }
    // Must run before the monthlies are added, while the end of the list is still the end of the
    // packages.
    for (const auto& card : soldouts)
        if (eng::GameObject* c = card.get()) c->SetAsLastSibling();

    // MONTHLY
    first = true;
    // Otherwise a small monthly could slip into a half-filled package holder.
    holder = nullptr;
    for (const Entry& e : Keyed(kMarketMonthly, monthlies)) {
        if (!Col(e.row, "MISSIONAPPEAR").empty() && ColInt(e.row, "MISSIONAPPEAR") > lastmission) continue;
        if (Col(e.row, "BANNER") == "1")
            big(e, "MONTHLY", kMarketMonthly, first);
        else
            small(e, "MONTHLY", kMarketMonthly, first, false);
        first = false;
    }

    // MONEY: small slots of one ITEMINDEX share a holder (16, 17 and 18 join any).
    first = true;
    holder = nullptr;
    int32_t previous = 0;
    for (const Entry& e : Keyed(kMarketMoney, moneys)) {
        if (Col(e.row, "BANNER") == "1") {
            big(e, "MONEY", kMarketMoney, first);
        } else {
            const int32_t item = ColInt(e.row, "ITEMINDEX");
            // previous also records 16 to 18, so after items 2 and 16 another 2 counts as a
            // change.
            const bool change = previous >= 1 && previous != item && item != 16 && item != 17 && item != 18;
            small(e, "MONEY", kMarketMoney, first, change);
            previous = item;
        }
        first = false;
    }

    // SKIN
    first = true;
    std::vector<int32_t> soldoutskins;
    for (const Entry& e : Grouped(kMarketSkin, skins)) {
        if (big(e, "SKIN", kMarketSkin, first) != nullptr) soldoutskins.push_back(e.state.m_iUniqindex);
        first = false;
    }
    // Waits until the skin cards exist, since the skin named in BUYDISAPPEAR may come later by
    // ORDER.
    for (int32_t index : soldoutskins) {
        const csRow row = market::MarketRow(kMarketSkin, index);
        if (Col(row, "BUYDISAPPEAR").empty()) continue;
        const int32_t y = ColInt(row, "BUYDISAPPEAR");
        for (int i = list->childCount() - 1; i >= 0; --i) {
            eng::GameObject* child = list->GetChild(i);
            if (child->name() != "SKIN") continue;
            auto* c = child->GetComponent<csMarketplanetitemBig>();
            if (c != nullptr && c->UNIQINDEX() == y) {
                c->Soldout();
                break;
            }
        }
    }

    // Four sections of 2000 give 8000 - 1242.19 = 6757.81, so the second starts at 2015 / 6757.81,
    // about 0.298. Three cards or fewer make d negative; steps of 400 never make it zero.
    const float d = w[0] + w[1] + w[2] + w[3] - 1242.19f;
    m_fTabpositions[0] = 0.f;
    m_fTabpositions[1] = (w[0] + 15.f) / d;
    m_fTabpositions[2] = (w[0] + w[1] + 45.f) / d;
    m_fTabpositions[3] = (w[0] + w[1] + w[2] + 75.f) / d;
}
