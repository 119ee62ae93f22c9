/*
 * Fills one card of the ship skin selection and hands its tap to the selection. The fill sets the
 * marks, the pictures and the Spine model from its arguments; a tap marks nothing here, since the
 * owner is told and SelectedCard is there for it to call.
 */
#include "game/screens/spaceship/csSpaceshipskincard.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/ui/csIcon.h"
#include "game/ui/csSpaceshipTeamsetting.h"

void csSpaceshipskincard::InitSpaceshipskincard(csSpaceshipskinOwner* owner, int32_t /*unused*/,
                                                int32_t spaceshipindex, int32_t ownlook,
                                                const std::string& rank, int32_t canchoose, int32_t chosen) {
    m_lpSkinsetting = owner;
    m_strRank = rank;
    // A grade card leaves the kind as it was, though its model is still drawn from spaceshipindex.
    if (rank.empty()) m_iSpaceshipindex = spaceshipindex;
    const auto row = spaceship::SpaceshipRow(spaceshipindex);
    SelectedCard(chosen != 0);
    csIcon::SetActive(m_objDisable, canchoose == 0);
    // Without a path for the rank, both pictures lose their sprite, so none stays from an earlier
    // fill.
    const auto rankpath = spaceship::ResourcePath("Images/UI/Operator/text-", rank);
    for (const eng::Ref<eng::Image>& img : m_imgRank)
        if (eng::Image* i = img.get()) i->SetSprite(rankpath ? csIcon::LoadSprite(*rankpath) : nullptr);
    if (eng::Image* e = m_imElemental.get()) {
        e->SetSprite(csIcon::LoadSprite(
            eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", row ? row->ELEMENTAL : 0)));
        e->SetNativeSize();
    }
    csIcon::SetActive(m_objCharatertype, ownlook != 0);
    csIcon::SetActive(m_objRanktype, ownlook == 0);
    eng::GameObject* holder = m_objSpaceship.get();
    eng::GameObject* model = holder != nullptr ? holder->GetChild(0) : nullptr;
    if (auto* g = model != nullptr ? model->GetComponent<eng::SkeletonGraphic>() : nullptr) {
        // The data path and skin must be set before Initialize, which builds the skeleton from
        // them; true rebuilds it even if one exists.
        g->SetSkeletonDataPath(eng::Format("Spine/Plane/Plane_{0:D3}_SkeletonData", spaceshipindex));
        g->initialSkinName = "default";
        g->Initialize(true);
        g->Advance(0.f);
        g->Initialize(true);
        g->ClearTracks();
        g->SetAnimation(0, Animation(ownlook != 0, rank), true);
        // Applies the first pose without moving time on, so the rectangle is fitted to the
        // animation just set.
        g->Advance(0.f);
        g->MatchRectTransformWithBounds();
    }
}

std::string csSpaceshipskincard::Animation(bool ownlook, const std::string& rank) {
    // The own look ignores the rank; "A+" has grade 3 and gives "idle_lv3".
    return ownlook ? std::string("idle") : "idle_lv" + std::to_string(spaceship::RankGrade(rank));
}

void csSpaceshipskincard::SelectedCard(bool selected) {
    csIcon::SetActive(m_objSelected, selected);
    csIcon::SetActive(m_objCheckmark, selected);
}

void csSpaceshipskincard::OnClickedSkin() {
    // The greyed overlay is itself the lock: no other flag says that the card cannot be chosen.
    if (csIcon::IsActive(m_objDisable) || m_lpSkinsetting == nullptr) return;
    m_lpSkinsetting->SelectSkincard(this);
}
