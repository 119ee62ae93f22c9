#pragma once
// A buff pickup: a box that drifts over the screen, bounces off its edges and
// off other boxes, and keeps changing what it offers until the hero flies into
// it: a heal (kind 3), an operator-skill card of kind 12, 13 or 14 for a team
// operator chosen when it is collected, or a card for one team operator
// (kind 100 + its index). The battle manager creates it and handles the
// collection; this is the box itself and the two card checks it answers.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class Collider2D;
}

class csBuffIcon : public eng::Component {
public:
    static constexpr int32_t kNone = 0;  // not drawn yet
    static constexpr int32_t kHeal = 3;
    static constexpr int32_t kWeaponcard = 12, kPassivecard = 13, kActivecard = 14;
    static constexpr int32_t kOperatorkind = 100;  // 100 + i: a card for team operator i
    static constexpr std::string_view kGlowClip = "Ani_Buffbox_glow";

    std::vector<eng::Ref<eng::SpriteRenderer>> m_imgOperator;  // show the offer (set on the template)
    int32_t m_iBufftype = kNone;
    int32_t m_iOperatorindex = 0;         // the operator of a kind 100 + i offer, else 0
    std::vector<int32_t> m_arrOperators;  // team operators that may still gain a card
    float m_fSpeed = 70;                  // drift bonus in units per second, decays toward 0

    int32_t BUFFTYPE() const { return m_iBufftype; }
    int32_t OPERATORINDEX() const { return m_iOperatorindex; }

    // After creation: keeps the team operators that may still gain a card, draws the first
    // offer, turns away from where it came from (by up to 30 degrees either side of a half
    // turn when dropped at a screen point, any amount at a world point) and starts drifting.
    // Of each slot only the operator index is read; 0 is an empty slot.
    void InitBufficon(std::span<const ZGS_MYOPERATOR> slots, bool anywhere);

    // Whether the operator may still gain an operator-skill card: some kind of 12 to 14 the
    // battle's hero does not carry for it yet, or of which fewer than 4 have been taken.
    bool CheckOperator(int32_t operatorindex) const;
    // Saved cards of that kind taken for that operator (the resume snapshot's keys; missing
    // keys read as 0 and false, a missing count as no cards).
    static int32_t CheckOperatorSkill(int32_t operatorindex, int32_t kind);

    // Loads every picture the team's boxes can show, so the first drop does not stall.
    void PreloadImages(std::span<const ZGS_MYOPERATOR> slots);

    // Draws a new offer, never the current one, and shows its picture.
    void ChangeBufftype();

    // The picture of a kind, by its resource path ("" for kind 0 and unknown kinds).
    static std::string PicturePath(int32_t kind);

    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    eng::Task CoBufficonmove();
    // Off an edge: back toward the hero within 30 degrees, or mirrored without one.
    void Bounce();
    void Redraw(float& elapsed);
    eng::Sprite* PictureOf(int32_t kind) const;
    void CachePictures();

    // Pictures resolved at set-up, so a re-draw in flight builds no paths.
    std::array<eng::Ref<eng::Sprite>, 4> m_sprKinds;    // heal, 12, 13, 14
    std::vector<eng::Ref<eng::Sprite>> m_sprOperators;  // parallel to m_arrOperators
    std::vector<int32_t> m_arrCandidates;               // reused by every draw
};
