#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
struct Color;
}  // namespace eng

// The fields of a server row that the list shows.
struct csServerrow {
    int32_t index = 0;
    std::string name;
    int32_t state = 0;
};

// The player's account on a server; server 0 means none.
struct csServeraccount {
    int32_t serverindex = 0;
    std::string nickname;
    int32_t operatorindex = 0;
    int32_t skinindex = 0;
    int64_t exp = 0;
};

// One row of the server list.
class csServeritem : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Serveritem";

    // The user manager's server choice; the application points it at SelectServer.
    static inline std::function<void(int32_t serverindex)> OnSelectServer;

    // Popup code and colour of a state; false for an unknown state.
    static bool StateLook(int32_t state, const char*& code, eng::Color& colour);
    // The lead operator's icon sprite path.
    static std::string IconPath(int32_t operatorindex, int32_t skinindex);

    int32_t m_iServerindex = 0;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::GameObject> m_objNew;
    eng::Ref<eng::Text> m_strServerstate;
    eng::Ref<eng::Image> m_imgServerstate;
    eng::Ref<eng::Image> m_imgOperatoricon;
    eng::Ref<eng::Text> m_strUsername;

    void InitServeritem(const csServerrow& server, const csServeraccount& account);
    void OnClickServeritem();
};
