#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/screens/settings/csServeritem.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

// Closes a title-scene selection screen on the back key, sharing the screen
// base's time stamp (csUIView::ESCAPETIME), 0.9 s apart.
bool csSelectionBackKey();

// The game-server list of the title screen.
class csServerselectview : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Serverselectview";

    // The user manager's region door; the application points it at OnClickedRegionselect.
    static inline std::function<void()> OnRegionselect;

    const eng::ObjectTemplate* m_pfServeritem = nullptr;
    eng::Ref<eng::GameObject> m_tfServerlist;
    eng::Ref<eng::GameObject> m_btnRegion;

    void FixedUpdate() override;

    // Rebuilds the rows in ascending server order.
    void InitServerselectview(const std::map<int32_t, csServerrow>& servers,
                              const std::map<int32_t, csServeraccount>& accounts);
    void OnClickedExit();
    void OnClickedRegion();
};

// The region picker: every choice only closes it.
class csRegionselectview : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Regionselectview";

    void FixedUpdate() override;
    void OnClickedRegionbutton(const std::string& region);
    void OnClickedExit();
};
