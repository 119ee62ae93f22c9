#include "game/battle/csMissile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csCharacter.h"

namespace {
constexpr int32_t kLaser = 1;
constexpr int32_t kUserlaser = 2;
constexpr int32_t kStrikearea = 3;
}  // namespace

void csMissile::InitMissile(bool isme, csCharacter* shootcharacter,
                            const csShared<jsMissiledata>& missiledata, float speed, float dist, float time,
                            float weaponpower, float basicpower, int32_t isndamage, float ndamagetime,
                            eng::Transform* parent, const jsDeadMissile* deadmissile, int32_t rangetype,
                            float gloveign, float longarmorign, float crasharmorign, int32_t heroattacktype,
                            float addpower, bool ismainmissile, int32_t pulltype, float pulldata,
                            bool secondary, const std::vector<jsWeirdtag>* arrWeirdtags) {
    if (arrWeirdtags)
        m_arrWeirdtags = *arrWeirdtags;
    else
        m_arrWeirdtags.clear();
    m_lpShootcharacter = shootcharacter;
    m_iHeroattacktype = heroattacktype;
    m_lpMissiledata = missiledata;
    m_iTeamnumber = shootcharacter ? shootcharacter->TEAMNUMBER() : 0;
    m_bIsheromissile = m_iTeamnumber == 1;

    m_fTime = time;
    m_fDist = dist;
    // Enemy shots fly at half the speed their records give.
    m_fSpeedvalue = speed * (isme ? 1.f : 0.5f);
    m_fWeaponpower = weaponpower;
    m_fBasicpower = basicpower;
    m_iNdamage = isndamage;
    m_fNdamagetime = ndamagetime;
    m_iRangetype = rangetype;
    m_fGloveign = gloveign;
    m_arrArmorign = {longarmorign, crasharmorign};
    m_fAddpower = addpower;
    m_bMainmissile = ismainmissile;
    m_iPulltype = pulltype;
    m_fPulldata = pulldata;
    m_bSecondary = secondary;

    const int32_t kind = MISSILETYPE();
    if (isndamage > 0 || kind == kStrikearea)
        m_arrContacts.emplace();
    else
        m_arrContacts.reset();
    if (kind == kUserlaser) m_fTime += 0.4f;

    m_tfParent = parent;
    if (deadmissile)
        m_lpDeadmissile = *deadmissile;
    else
        m_lpDeadmissile.reset();
    if ((kind == kLaser || kind == kUserlaser) && parent) transform()->SetParent(parent, true);

    m_vStartpos = transform()->position();
}
