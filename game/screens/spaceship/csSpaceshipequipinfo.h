#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng
struct ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U;
class csBattleshipinfo;

// The detail of one equipment piece: picture, name, rank, slot kind, level and experience gauge,
// its stats and the ship that wears it. From the battleship detail it changes the piece (the
// change list), removes it from the ship, or opens the upgrade screen, which derives from it.
class csSpaceshipequipinfo : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Spaceshipequipinfo";

    eng::Ref<eng::Image> m_imgTitleicon;
    eng::Ref<eng::GameObject> m_objEquipicon;  // an image; its first child is the level text
    eng::Ref<eng::Text> m_strEquipname;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgCategory;
    eng::Ref<eng::Text> m_strCategoryname;
    eng::Ref<eng::Text> m_strLevel;
    std::array<eng::Ref<eng::Text>, 4> m_strStats;
    eng::Ref<eng::GameObject> m_objEquiped;             // child "Spaceshipicon"
    eng::Ref<eng::Text> m_strCurlevel, m_strNextlevel;  // optional
    eng::Ref<eng::Slider> m_sldExp;
    eng::Ref<eng::Text> m_strExp;
    int32_t m_iMyspaceshipindex = 0;
    int32_t m_iMyequipindex = 0;
    eng::Ref<csBattleshipinfo> m_lpBattleshipinfo;
    bool m_bBusy = false;

    // Fills the screen for the piece; the piece's level.
    int32_t InitSpaceshipequipinfo(int32_t myspaceshipindex, int32_t myequipindex,
                                   const ZGS_MYSPACESHIPEQUIP& piece, csBattleshipinfo* opener);

    void OnClickedChangeequip();
    void OnClickedRemoveequip();
    void OnClickedUpgradeequip();
    void OnClickedRightExit();

    // Taken off (stored by the reply table): the detail shows the piece `worn` before as removed.
    void ProcessRemoveEquip(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec, int32_t worn);

    // The piece's picture ("Images/UI/Gameitem/" + its slot kind's icon + its grade) on the image.
    static void SetEquipPicture(eng::Image* img, const ZGS_MYSPACESHIPEQUIP& piece);
    // The worn-by mark: hidden for a free piece, else its "Spaceshipicon" shows the wearing ship.
    static void SetWornby(eng::GameObject* mark, int32_t myspaceshipindex, eng::GameObject* parent);

protected:
    eng::Task CoRemoveEquip(int32_t myspaceshipindex, int32_t equiptype);
};
