#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Image;
}
class csSpaceshipskinOwner;

// One look the team's battleship can wear: the ship's own look or a rank grade's (C, B, A, S).
// The skin selection fills it, marks the chosen card and takes the player's tap.
class csSpaceshipskincard : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Spaceshipskincard";

    eng::Ref<eng::GameObject> m_objDisable;
    eng::Ref<eng::GameObject> m_objSelected;
    std::array<eng::Ref<eng::Image>, 2> m_imgRank;
    eng::Ref<eng::Image> m_imElemental;
    eng::Ref<eng::GameObject> m_objRanktype;
    eng::Ref<eng::GameObject> m_objCharatertype;
    eng::Ref<eng::GameObject> m_objCheckmark;
    eng::Ref<eng::GameObject> m_objSpaceship;         // first child: the model
    int32_t m_iSpaceshipindex = 0;                    // own-look card: the kind; 0 on grade cards
    std::string m_strRank;                            // grade card: "C", "B", "A" or "S"
    csSpaceshipskinOwner* m_lpSkinsetting = nullptr;  // the selection that owns (and outlives) the card

    void InitSpaceshipskincard(csSpaceshipskinOwner* owner, int32_t unused, int32_t spaceshipindex,
                               int32_t ownlook, const std::string& rank, int32_t canchoose, int32_t chosen);
    void SelectedCard(bool selected);
    void OnClickedSkin();
    // The model's looping animation: "idle" for the own look, else "idle_lv" + the grade.
    static std::string Animation(bool ownlook, const std::string& rank);
};
