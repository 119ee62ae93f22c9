#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/ui/csItem.h"

// Put on an item icon of any screen: a tap opens the item popup (information only) for the
// bound item. The screen draws the icon; the shortcut only knows the item.
class csItemshortcut : public csItem {
public:
    static constexpr int32_t kSkinEntry = 1100000;

    eng::Ref<eng::GameObject> m_objOpener;

    void Start() override;
    // COUNT becomes the owned count when the player owns the item, else keeps its value.
    void InitItemshortcut(int32_t itemindex, eng::GameObject* opener);
    void InitPartsshortcut(int32_t index, int32_t grade) {
        ITEMINDEX = index;
        COUNT = grade;
    }
    void OnClickedItem();
};
