#pragma once
// The end of an abyss run over the battle: points with the new-record mark, time used, the boss
// reached and how far it was damaged, the three teams' ships with bars comparing their hits,
// damage and healing, and the rewards. Its exit tears the battle down and returns to the lobby.

#include <array>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
class csSpaceshipicon;

class csAbyssClear : public csPrefabEng {
    ENG_MESSAGES(csAbyssClear, (::eng::detail::MessageEntry{
                                   "StartCompleteAbyss",
                                   &::eng::detail::InvokeHandler<&csAbyssClear::OnStartCompleteAbyss>}))

public:
    static constexpr const char* kTemplatePath = "csAbyssClear";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Abyssresultitems";
    static constexpr const char* kCellTemplatePath = "Prefabs/UI/Abyssgameitem";
    static constexpr size_t kCellsPerRow = 8;

    eng::Ref<eng::Text> m_strMyscore;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::GameObject> m_objHighscore;
    eng::Ref<eng::Slider> m_sldBosshp;
    eng::Ref<eng::Text> m_strCurscore;
    eng::Ref<eng::Text> m_strCurwave;
    eng::Ref<eng::Image> m_imgBossicon;
    std::array<eng::Ref<csSpaceshipicon>, 3> m_MySpaceshipicons;
    std::array<eng::Ref<eng::Slider>, 3> m_sldMyHitdatas, m_sldMyDamagedatas, m_sldMyHealdatas;
    eng::ObjectTemplate* m_pfBattleresultitems = nullptr;
    eng::Ref<eng::GameObject> m_tfItemsparent;
    eng::ObjectTemplate* m_pfGameitem = nullptr;

    void OnCreate() override;
    void StartCompleteAbyss(const csAbyssResultArgs& args);
    void OnClickedExit();
    // A new reward row; its cell container (none without the row template).
    eng::GameObject* AddItemRow();

private:
    void OnStartCompleteAbyss(const csAbyssResultArgs* args);
};
