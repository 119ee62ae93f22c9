#pragma once
// Base of the unit list screens: icon factories for the four unit kinds and
// the placement of icons into the staggered grid, creating rows as needed.

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "game/ui/csIcon.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace eng

class csOctagonlist;
class csOperatoricon;
class csPartsicon;
class csSpaceshipicon;
class csStrikericon;
struct ZGS_MYOPERATOR;
struct ZGS_MYPART;
struct ZGS_MYSPACESHIP;
struct ZGS_MYSTRIKER;
struct jsOperatordata;
struct jsSpaceship;

class csUnitlist : public csUIView {
public:
    // [0] operator, [1] spaceship, [2] parts, [3] striker icon templates.
    std::array<eng::Ref<eng::ObjectTemplate>, 4> m_pfItemicon;
    // [0] the grid-row template (carries a csOctagonlist); [1] unused here.
    std::array<eng::Ref<eng::ObjectTemplate>, 2> m_pfUnitlistitem;

    void Start() override;

    // ---- icon factories: the new icon reports its clicks to this screen ----
    csOperatoricon* CreateOperatorIcon(const ZGS_MYOPERATOR& record);
    csOperatoricon* CreateOperatorTableIcon(std::shared_ptr<const jsOperatordata> data);
    csSpaceshipicon* CreateSpaceshipIcon(const ZGS_MYSPACESHIP& record);
    csSpaceshipicon* CreateSpaceshipTableIcon(std::shared_ptr<const jsSpaceship> data);
    csPartsicon* CreatePartsIcon(const ZGS_MYPART& record);
    csPartsicon* CreatePartsIcon2(const ZGS_MYPART& record);
    csStrikericon* CreateStrikerIcon(const ZGS_MYSTRIKER& record, const csStrikercounts* counts,
                                     int32_t useMainLock);

    // ---- the grid ----
    // Puts `icon` into grid position `index` under `container`, appending rows
    // of `perRow` slots (scaled by `scale`) until row index / perRow exists,
    // and returns that row. `kind` does not change the placement. Returns
    // none, with an error, when a child that is not a grid row sits at the
    // row's place, when the arguments cannot name a slot, or when no row can
    // be built: the container is left as it was found plus any rows appended.
    csOctagonlist* PlaceIconInGrid(int index, csIcon* icon, eng::Transform* container, int kind, int perRow,
                                   float scale, bool keepSlots);
    // Destroys every child of the container (at the end of the frame).
    static void ClearGrid(eng::Transform* container);
    // Local scale (0.75, 0.75, 1); the row is not read.
    static void ScaleGridIcon(eng::Transform* icon, csOctagonlist* row);

private:
    template <class T>
    T* Instantiate(int slot);
};
