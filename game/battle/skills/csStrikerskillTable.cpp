/*
 * Maps skill keywords to factories, built once on the first lookup. Each entry pairs a component
 * type with a small set-up lambda, and one of two wrappers turns that pair into a factory which
 * checks its input, adds the component, runs the lambda and returns the component. The wrappers
 * differ in where the component lives and in whether the striker gets a direct reference to it. A
 * caller finds the factory by keyword and then calls it with a filled csStrikerskillsetup.
 */
#include "game/battle/skills/csStrikerskillTable.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csStriker.h"
#include "game/battle/skills/csStrikerskills.h"

namespace {

// A component of kind T on the striker, set up by `init` and kept in the striker's `ref`.
template <class T, class Init>
csStrikerskillfactory OnStriker(eng::Ref<T> csStriker::*ref, Init init) {
    // The lambda copies the member pointer and `init`, so the factory outlives this call. Striker
    // and skill are checked here because the set-up lambdas dereference them; the hero is not
    // checked and reaches the component as it is, null included.
    return [ref, init](const csStrikerskillsetup& s) -> eng::Component* {
        if (!s.striker || !s.skill) return nullptr;
        T* c = s.striker->gameObject()->template AddComponent<T>();
        init(*c, s);
        // Set after `init`, so set-up code can't yet find the component through the striker. A
        // second skill of the same kind would move the reference to the newer component.
        s.striker->*ref = c;
        return c;
    };
}

// A component of kind T on the anchor, which the striker looks up there.
template <class T, class Init>
csStrikerskillfactory OnAnchor(Init init) {
    // The anchor is required too, since it is the object that receives the component. No reference
    // is stored on the striker, so several components of one kind can stand on its anchors side by
    // side.
    return [init](const csStrikerskillsetup& s) -> eng::Component* {
        if (!s.striker || !s.skill || !s.anchor) return nullptr;
        T* c = s.anchor->gameObject()->template AddComponent<T>();
        init(*c, s);
        return c;
    };
}

// Same rule as csStrikerskill::MT0, needed here because set-up runs before the component holds its
// row.
const jsAttackMissile* First(const jsStrikerskill& k) {
    return k.MISSILETYPE && !k.MISSILETYPE->empty() ? &k.MISSILETYPE->front() : nullptr;
}

using S = csStrikerskillsetup;
using Table = std::map<std::string, csStrikerskillfactory, std::less<>>;

Table Build() {
    Table t;
    t["RELOADPOWERUP"] = OnStriker(&csStriker::m_lpReloadpowerup, [](csReloadpowerup& c, const S& s) {
        c.InitReloadpowerup(s.skill, s.striker);
    });
    t["TIMELIMITPOWERUP"] =
        OnStriker(&csStriker::m_lpTimelimitpowerup,
                  [](csTimelimitpowerup& c, const S& s) { c.InitTimelimitpowerup(s.skill, s.striker); });
    t["DISTANCEPOWERUP"] = OnStriker(&csStriker::m_lpDistancepowerup, [](csDistancepowerup& c, const S& s) {
        c.InitDistancepowerup(s.skill, s.striker);
    });
    t["RELOADIGNITE"] = OnStriker(&csStriker::m_lpRoloadignite, [](csRoloadignite& c, const S& s) {
        c.InitReloadignite(s.skill, s.striker, s.striker->m_tfWeapon.get());
    });
    t["TIMELIMITMAINSPEED"] =
        OnStriker(&csStriker::m_lpTimelimitMainspeed,
                  [](csTimelimitMainspeed& c, const S& s) { c.InitTimelimitSpeedup(s.skill, s.striker); });
    t["ATTACKCOUNTPOWERUP"] =
        OnStriker(&csStriker::m_lpAttackcountPowerup,
                  [](csAttackcountPowerup& c, const S& s) { c.InitAttackcountPowerup(s.skill, s.striker); });
    t["TIMELIMITWEAPONDIST"] = OnStriker(
        &csStriker::m_lpTimelimitWeapondist,
        [](csTimelimitWeapondist& c, const S& s) { c.InitTimelimitWeapondist(s.skill, s.striker); });
    t["WEIRDCOOLTIME"] = OnStriker(&csStriker::m_lpWeirdCooltime, [](csWeirdCooltime& c, const S& s) {
        c.InitWeirdCooltime(s.skill, s.striker, s.hero);
    });
    t["MAINARMORTIME"] = OnStriker(&csStriker::m_lpMainarmortime, [](csMainarmortime& c, const S& s) {
        c.InitMainarmortime(s.skill, s.striker, s.hero);
    });
    t["RESURRECTION"] = OnStriker(
        &csStriker::m_lpStrikerResurrection,
        [](csStrikerResurrection& c, const S& s) { c.InitStrikerResurrection(s.skill, s.striker, s.hero); });
    // Takes no values from the row: the component's presence in the striker's reference is all
    // that is set up.
    t["CLEARMISSILE"] = OnStriker(&csStriker::m_lpClearmissile, [](csClearmissile&, const S&) {});
    t["STRIKERRELAUNCH"] = OnStriker(&csStriker::m_lpStrikerRelaunch, [](csStrikerRelaunch& c, const S& s) {
        const jsAttackMissile* m = First(*s.skill);
        // The missile row is looked up here and handed over; without a missile type, or with an
        // index not in the data, the component gets null.
        c.InitStrikerRelaunch(s.skill, s.striker, s.hero,
                              m ? csStrikerskill::MissileRow(m->UNIQINDEX) : nullptr);
    });
    t["STRENGTHENTWOSIDE"] = OnStriker(
        &csStriker::m_lpStrengthenTwoside,
        [](csStrengthenTwoside& c, const S& s) { c.InitStrengthenTwoside(s.skill, s.striker, s.hero); });
    t["TWICEWEIRD"] = OnStriker(&csStriker::m_lpTwiceWeird, [](csTwiceWeird& c, const S& s) {
        c.InitTwiceWeird(s.skill, s.striker, s.hero);
    });
    t["REMOVEMISSILE"] = OnStriker(
        &csStriker::m_lpStrikerRemovemissile,
        [](csStrikerRemovemissile& c, const S& s) { c.InitRemovemissile(s.skill, s.striker, s.hero); });
    t["MOVEUP"] = OnStriker(&csStriker::m_lpStrikerMoveup, [](csStrikerMoveup& c, const S& s) {
        c.InitStrikerMoveup(s.skill, s.striker, s.hero);
    });
    t["MOVEUP2"] = OnStriker(&csStriker::m_lpStrikerMoveup2, [](csStrikerMoveup2& c, const S& s) {
        c.InitStrikerMoveup(s.skill, s.striker, s.hero);
    });
    t["REDUCECOOLTIME"] = OnStriker(&csStriker::m_lpReduceCooltime, [](csReduceCooltime& c, const S& s) {
        c.InitReduceCooltime(s.skill, s.striker, s.hero);
    });
    // The hit value comes from the set-up and not from the row; ATTACKDATA1 and ATTACKDATA2 follow
    // as plain numbers, the reach and the rest time between bursts.
    t["BLEEDDEAD"] = OnAnchor<csBleeddead>([](csBleeddead& c, const S& s) {
        c.InitBleeddead(s.anchor->gameObject(), s.skill, s.striker, s.power, s.skill->ATTACKDATA1,
                        s.skill->ATTACKDATA2);
    });
    t["APCHECKER"] =
        OnAnchor<csApchecker>([](csApchecker& c, const S& s) { c.InitApchecker(s.skill, s.striker); });
    return t;
}

}  // namespace

const csStrikerskillfactory* csStrikerskillTable::Find(std::string_view keyword) {
    // The table is never changed after it is built, so the returned pointers stay valid. Its
    // std::less<> comparison lets find take the string_view without making a string.
    static const Table table = Build();
    const auto it = table.find(keyword);
    return it == table.end() ? nullptr : &it->second;
}
