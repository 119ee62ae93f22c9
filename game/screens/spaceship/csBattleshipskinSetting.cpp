/*
 * Fills the skin screen with cards for one ship, lets the player pick one and plays the team's
 * preview. A picked card comes back through SelectSkincard, which marks it, passes the choice to
 * the owner and only then starts the preview again. The preview takes its team from the owner, so
 * nothing plays without one.
 */
#include "game/screens/spaceship/csBattleshipskinSetting.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "game/screens/spaceship/csSpaceshipskincard.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csPreview.h"

// Gives a rank's place from 1 for C to 9 for SS; a text outside the list gives 0, below each
// listed rank.
int32_t csBattleshipskinSetting::RankOrder(const std::string& rank) {
    static constexpr std::array<const char*, 9> kOrder{"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"};
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (rank == kOrder[i]) return static_cast<int32_t>(i) + 1;
    return 0;
}

void csBattleshipskinSetting::InitBattleshipskinSetting(csBattleshipsetting* owner, int32_t team,
                                                        const ZGS_MYSPACESHIP& ship,
                                                        const std::u16string& ranking, int32_t index) {
    m_lpBattleshipsetting = owner;
    // A rank outside the order opens no rank look.
    const int32_t r = RankOrder(eng::Utf16ToUtf8(ship.m_strRank));
    eng::GameObject* parent = m_tfCardparent.get();
    DestroyChildren(parent);
    const auto card = [&](int32_t ownlook, const std::string& rank, bool available, bool selected) {
        eng::GameObject* obj = PlaceUnder(m_pfSpaceshipcard.get(), parent);
        if (auto* c = obj ? obj->GetComponent<csSpaceshipskincard>() : nullptr)
            c->InitSpaceshipskincard(this, team, ship.m_iSpaceshipindex, ownlook, rank, available ? 1 : 0,
                                     selected ? 1 : 0);
    };
    card(1, "", true, ranking.empty());
    // A look opens from its own rank upwards: a B+ ship has order 4, which meets B at 3 but not A
    // at 5. The mark needs index 0 as well as a matching rank.
    for (const char* rank : kRanks)
        card(0, rank, r >= RankOrder(rank), index == 0 && eng::Utf16ToUtf8(ranking) == rank);
    StartTeampreview();
}

void csBattleshipskinSetting::SelectSkincard(csSpaceshipskincard* card) {
    if (eng::GameObject* parent = m_tfCardparent.get())
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* c = parent->GetChild(i)->GetComponent<csSpaceshipskincard>())
                c->SelectedCard(c == card);
    // A null card clears the marks above but leaves the owner's choice as it was.
    if (csBattleshipsetting* owner = m_lpBattleshipsetting.get(); owner && card)
        owner->SelectSkincard(card->m_strRank, card->m_iSpaceshipindex);
    StartTeampreview();
}

void csBattleshipskinSetting::StartTeampreview() {
    csBattleshipsetting* owner = m_lpBattleshipsetting.get();
    // This screen's own stage: the team screen's pauses as this screen hides it, and takes INSTANCE
    // back when it is shown again.
    csPreview* preview = owner != nullptr ? csPreview::Own(m_HeroManager, gameObject()) : nullptr;
    // A preview exists only when there is an owner, so owner needs no check of its own here.
    if (preview != nullptr) preview->StartPreview(owner->GetCurteam(), -1.f);
}
