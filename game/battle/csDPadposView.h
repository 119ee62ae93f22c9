#pragma once
// The editor in which the player drags the fixed stick pad to where it sits.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/csPrefabEng.h"

class csDPadposView : public csPrefabEng {
public:
    eng::Ref<eng::GameObject> m_objDpad;  // the pad image being placed
    bool m_bDragging = false;

    void OnShow() override;
    void Update() override;

private:
    void MovePad(eng::Vector2 touch);
};
