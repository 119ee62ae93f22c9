#pragma once

#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
}

// The one popup through which the player looks at an item and acts on it: information, parts
// information, use, package choice and refund pages, one shown at a time, under two tabs.
class csItempopup : public csUIView {
    ENG_MESSAGES(csItempopup, ENG_MSG(OnClickExit))

public:
    static constexpr const char* kTemplate = "Prefabs/UI/Itempopup";

    eng::Ref<eng::GameObject> m_objInfoitem;
    eng::Ref<eng::GameObject> m_objInfoparts;
    eng::Ref<eng::GameObject> m_objUseitem;
    eng::Ref<eng::GameObject> m_objSelectitem;
    eng::Ref<eng::GameObject> m_objRefunditem;
    eng::Ref<eng::GameObject> m_btnInfoitem;
    eng::Ref<eng::GameObject> m_btnUseitem;

    int32_t m_iItemindex = 0;
    int32_t m_iCount = 0;
    eng::Ref<eng::GameObject> m_objOpener;

    // The live item popup; while it exists a blocking popup is open.
    inline static eng::Ref<eng::GameObject> INSTANCE;

    void Awake() override;
    void FixedUpdate() override;  // the back key, without the blocking-popup test

    void InitItempopup(int32_t itemindex, int32_t count, bool fromShortcut, eng::GameObject* opener);
    void DropItempopup(int32_t itemindex, int32_t owned, bool flag);
    void SelectItempopup(int32_t itemindex);
    void OnClickedUseitem();
    void OnClickedInfoitem();
    void OnClickedExit() override;
    void OnClickExit() { OnClickedExit(); }

    // Registers the popup with the blocking-popup test once.
    static void RegisterBlockingProbe();

private:
    void Tabs(bool useSelected);
    static void Show(const eng::Ref<eng::GameObject>& obj, bool shown);
    bool m_bClosed = false;
};
