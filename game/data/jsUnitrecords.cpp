#include "game/data/jsUnitrecords.h"

#include "game/data/jsRead.h"

namespace {
// The keys a dead-missile pattern holds besides its nested pattern.
void jsReadDeadMissileOwn(const nlohmann::json& j, jsDeadMissile& r) {
    from_json(j, static_cast<jsMissile&>(r));
    JSR(WEIRD);
}
}  // namespace

// ---- shared costs, tiers and bands ----

void from_json(const nlohmann::json& j, jsNeeditem& r) {
    jsExpectObject(j);
    JSR(ITEMINDEX);
    JSR(COUNT);
}

void from_json(const nlohmann::json& j, jsSpaceshipLevelupinfo& r) {
    jsExpectObject(j);
    JSR(RANKING);
    JSR(NEEDITEM);
}

void from_json(const nlohmann::json& j, jsTierinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(RANKING);
    JSR(NAME);
    JSR(MAXLEVEL);
    JSR(STARTLEVEL);
    JSR(GROWTHRATE);
    JSR(TIERGROW);
}

void from_json(const nlohmann::json& j, jsMentalcolor& r) {
    jsExpectObject(j);
    JSR(COLOR);
    JSR(MINPERCENT);
    JSR(EXPACC);
}

// ---- shot patterns ----

void from_json(const nlohmann::json& j, jsMissile& r) {
    jsExpectObject(j);
    JSR(ATTACKANINAME);
    JSR(AXISNAME);
    JSR(ANISTARTTIME);
    JSR(UNIQINDEX);
    JSR(SHOOTCOUNT);
    JSR(POWER);
    JSR(SPEED);
    JSR(TIME);
    JSR(DIST);
    JSR(SHOOTDELTATIME);
    JSR(ISNDAMAGE);
    JSR(NDAMAGETIME);
    JSR(ANGLEMODE);
    JSR(ANGLE);
    JSR(SIZE);
    JSR(ISPULL);
    JSR(PULLDATA);
    JSR(GLOVEIGNORE);
    JSR(LONGARMORIGNORE);
    JSR(CRASHARMORIGNORE);
}

void from_json(const nlohmann::json& j, jsWeirdtag& r) {
    jsExpectObject(j);
    JSR(TYPE);
    JSR(CALCUL);
    JSR(DELWEIRD);
    JSR(PLUSWEIRD);
    JSR(IFWEIRD);
    JSR(ADDDMG);
    JSR(MULTIPLEDMG);
}

// The nested chain is walked in a loop, not by recursion, and capped, so a
// deep text neither overflows the stack here nor later when it is copied.
void from_json(const nlohmann::json& j, jsDeadMissile& r) {
    jsExpectObject(j);
    jsReadDeadMissileOwn(j, r);
    const nlohmann::json* node = &j;
    jsDeadMissile* cur = &r;
    for (int depth = 1;; ++depth) {
        auto it = node->find("DEADMISSILE");
        if (it == node->end() || it->is_null()) return;
        jsExpectObject(*it);
        if (depth > kDeadMissileMaxDepth)
            throw nlohmann::json::out_of_range::create(406, "DEADMISSILE nested too deep", &*it);
        jsDeadMissileCore& next = cur->DEADMISSILE.emplace();
        jsReadDeadMissileOwn(*it, next);
        node = &*it;
        cur = &next;
    }
}

void from_json(const nlohmann::json& j, jsDeadMissileCore& r) {
    from_json(j, static_cast<jsDeadMissile&>(r));
}

void from_json(const nlohmann::json& j, jsAttackMissile& r) {
    jsExpectObject(j);
    from_json(j, static_cast<jsMissile&>(r));
    JSR(DEADMISSILE);
    JSR(WEIRD);
}

// ---- skills ----

void from_json(const nlohmann::json& j, jsStatuscoeffMeta& r) {
    jsExpectObject(j);
    JSR(PT_GUNNERY);
    JSR(PT_SPEED);
    JSR(PT_JUDGE);
    JSR(PT_TEMPER);
}

void from_json(const nlohmann::json& j, jsOperatorskill& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(SKILLTYPE);
    JSR(ATTACKTYPE);
    JSR(AP);
    JSR(ISNOWEAPONSKILL);
    JSR(ACTIVESOUND);
    JSR(ISLOOP);
    JSR(COOLTIME);
    JSR(ATTACKDATA1);
    JSR(ATTACKDATA2);
    JSR(ATTACKDATA3);
    JSR(RANGETYPE);
    JSR(GLOVEIGNORE);
    JSR(LONGARMORIGNORE);
    JSR(CRASHARMORIGNORE);
    JSR(SKILLCOEFFICIENT);
    JSR(STATUSCOEFFICIENT);
    JSR(STATUSCOEFFICIENT_META);
    JSR(TYPETEXT_ENG);
    JSR(PREVTEXT_ENG);
    JSR(ADDTEXT_ENG);
    JSR(DEADTEXT_ENG);
    JSR(ISACTIVEDASH);
    JSR(MISSILETYPE);
}

// ---- weapons ----

void from_json(const nlohmann::json& j, jsWeapondata& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(NAME);
    JSR(TYPE);
    JSR(PREFAB);
    JSR(SHOOTEFFECT);
    JSR(ATTACK);
    JSR(ATTACK1COUNT);
    JSR(DELTA1TIME);
    JSR(NEXTDELTATIME);
    JSR(TOTALBULLET);
    JSR(RELOADTIME);
    JSR(AFTERPHS);
    JSR(MISSILEINDEX);
    JSR(TIME);
    JSR(SPEED);
    JSR(DIST);
    JSR(ROTATESPEED);
    JSR(ANGLEMODE);
    JSR(ANGLE);
    JSR(ISNDAMAGE);
    JSR(NDAMAGETIME);
    JSR(DEADMISSILE);
    JSR(SKILLTYPE);
    JSR(SHORTARMOR);
    JSR(LOCKONANGLE);
    JSR(PULLTYPE);
    JSR(PULLDATA);
    JSR(HEROCHILD);
}

void from_json(const nlohmann::json& j, jsWeapondataArray& r) {
    jsExpectObject(j);
    JSR(TIERINFO);
    JSR(WEAPONS);
}

void from_json(const nlohmann::json& j, jsBuffWeapondata& r) {
    from_json(j, static_cast<jsWeapondata&>(r));
    JSR(APPLYTYPE);
}

void from_json(const nlohmann::json& j, jsBuffjsOperatorskill& r) {
    from_json(j, static_cast<jsOperatorskill&>(r));
    JSR(APPLYTYPE);
}

void from_json(const nlohmann::json& j, jsBuffskill& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(SKILLTYPE);
    JSR(ATTACKTYPE);
    JSR(WEAPONDATAS);
    JSR(PASSIVEDATAS);
    JSR(ACTIVEDATAS);
}

void from_json(const nlohmann::json& j, jsBuffupgrades& r) {
    jsExpectObject(j);
    JSR(STEP);
    JSR(SKILLDATA);
}

void from_json(const nlohmann::json& j, jsBuffupgradesArray& r) {
    jsExpectObject(j);
    JSR(UPGRADE);
}

// ---- operators ----

void from_json(const nlohmann::json& j, jsOperatorlevelupinfo& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(RANKING);
    JSR(MAXLEVEL);
    JSR(GIJUNLEVEL);
    JSR(FUNCDATA1);
    JSR(FUNCDATA2);
}

void from_json(const nlohmann::json& j, jsSkillname& r) {
    jsExpectObject(j);
    JSR(CODE);
    JSR(NAME);
    JSR(NAME_ENG);
    JSR(FF);
    JSR(B);
    JSR(MAX);
}

void from_json(const nlohmann::json& j, jsOperatorrankneeditem& r) {
    jsExpectObject(j);
    JSR(RANK);
    JSR(NEEDITEM);
}

void from_json(const nlohmann::json& j, jsOperatorrank& r) {
    jsExpectObject(j);
    JSR(RANKING);
    JSR(RANKINGS);
    JSR(NEEDITEM);
}

// RANK and AWAKENDATA belong to the loader and stay as they are.
void from_json(const nlohmann::json& j, jsOperatordata& r) {
    jsExpectObject(j);
    JSR(UNIQINDEX);
    JSR(STAR);
    JSR(NAME);
    JSR(ELEMENT);
    JSR(PREFAB);
    JSR(ICON);
    JSR(RANKS);
}

void from_json(const nlohmann::json& j, jsSkinResources& r) {
    jsExpectObject(j);
    JSR(SKININDEX);
    JSR(PREFAB);
    JSR(PREFAB2);
    JSR(PORTRAITICON);
    JSR(NAME);
    JSR(NAME_ENG);
    JSR(TAGICON);
    JSR(ISPAYMENT);
}

void from_json(const nlohmann::json& j, jsSkinData& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(SKINRESOURCES);
}

void from_json(const nlohmann::json& j, jsStarinfo& r) {
    jsExpectObject(j);
    JSR(STAR);
    JSR(ATK);
    JSR(OPERATORS);
}

void from_json(const nlohmann::json& j, jsOperatordataArray& r) {
    jsExpectObject(j);
    JSR(ELEMENTUP);
    JSR(SPECIALUP);
    JSR(LEVELUPINFO);
    JSR(SKILLNAMES);
    JSR(OPERATORS);
    JSR(INGAMEBACKCOLORS);
    JSR(SKINDATA);
    JSR(LEVELUP);
    JSR(STARINFO);
    JSR(PICKOVERESSE);
}

void from_json(const nlohmann::json& j, jsAwakenSkin& r) {
    jsExpectObject(j);
    JSR(OPERATORINDEX);
    JSR(ITEMINDEX);
    JSR(TAGICON);
}

void from_json(const nlohmann::json& j, jsOperatorawaken& r) {
    jsExpectObject(j);
    JSR(STEP);
    JSR(BIGICON);
    JSR(SMALLICON);
    JSR(NEEDPIECES);
    JSR(ATTACKDATA);
    JSR(SKILLDATA);
    JSR(SKINDATA);
}

void from_json(const nlohmann::json& j, jsOperatorawakenArray& r) {
    jsExpectObject(j);
    JSR(AWAKENSKIN);
    JSR(AWAKEN);
}

// ---- strikers ----

void from_json(const nlohmann::json& j, jsStrikerdata& r) {
    from_json(j, static_cast<jsOperatordata&>(r));
    JSR(HP);
    JSR(DAMAGEREDUCE);
    JSR(LONGARMOR);
    JSR(CRASHARMOR);
}

void from_json(const nlohmann::json& j, jsStrikerrank& r) { from_json(j, static_cast<jsOperatorrank&>(r)); }

void from_json(const nlohmann::json& j, jsStrikerrankneeditem& r) {
    from_json(j, static_cast<jsOperatorrankneeditem&>(r));
}

void from_json(const nlohmann::json& j, jsStrikerlevelupinfo& r) {
    from_json(j, static_cast<jsOperatorlevelupinfo&>(r));
}

void from_json(const nlohmann::json& j, jsStrikerWeapondata& r) {
    from_json(j, static_cast<jsWeapondata&>(r));
}

void from_json(const nlohmann::json& j, jsStrikerSkillUnlock& r) {
    jsExpectObject(j);
    JSR(STAR1);
    JSR(STAR2);
    JSR(STAR3);
    JSR(STAR4);
    JSR(STAR5);
}

void from_json(const nlohmann::json& j, jsStrikerTierinfo& r) {
    from_json(j, static_cast<jsTierinfo&>(r));
    JSR(UNLOCKSKILL);
}

void from_json(const nlohmann::json& j, jsStrikerdataArray& r) {
    jsExpectObject(j);
    JSR(MAXFATIGUE);
    JSR(MENTALCOLOR);
    JSR(MATERIALINFO);
    JSR(MATERIALN1);
    JSR(MATERIALN2);
    JSR(TIERINFO);
    JSR(LEVELUPINFO);
    JSR(WEAPONS);
}

void from_json(const nlohmann::json& j, jsStrikerskill& r) {
    from_json(j, static_cast<jsOperatorskill&>(r));
    JSR(SKILLLV);
    JSR(UIDESC);
    JSR(ICON);
    JSR(ISGAMESTARTACTIVE);
}

void from_json(const nlohmann::json& j, jsStrikerskilldata& r) {
    jsExpectObject(j);
    JSR(STRIKERINDEX);
    JSR(WEAPON);
    JSR(PASSIVE1);
    JSR(PASSIVE2);
    JSR(PASSIVE3);
    JSR(PASSIVE4);
    JSR(ACTIVE);
}

void from_json(const nlohmann::json& j, jsStrikermovedata& r) {
    jsExpectObject(j);
    JSR(STRIKERINDEX);
    JSR(MOVETYPE);
    JSR(ANGLE);
    JSR(DIST);
    JSR(SPEED);
    JSR(RADIUS);
}

void from_json(const nlohmann::json& j, jsStrikerWeird& r) {
    jsExpectObject(j);
    JSR(TYPEINDEX);
    JSR(TIME);
    JSR(OVERLAPCOUNT);
    JSR(TYPE);
    JSR(ISTIMERESET);
    JSR(DATA1);
    JSR(DATA2);
    JSR(DATA3);
    JSR(MISSILE);
    JSR(AFTERIMMTIME);
    JSR(GLOVEIGN);
    JSR(LONGAMORIGN);
    JSR(SHORTAMORIGN);
}

void from_json(const nlohmann::json& j, jsStrikerAwaken& r) {
    jsExpectObject(j);
    JSR(STEP);
    JSR(NEEDSTRIKERCOUNT);
    JSR(SMALLICON);
    JSR(ATTACKDATA);
    JSR(STATUS);
    JSR(BIGICON);
    JSR(SKILLDATA);
}

void from_json(const nlohmann::json& j, jsStrikerAwakenArray& r) {
    jsExpectObject(j);
    JSR(WEIRDDATA);
    JSR(MOVEDATA);
    JSR(AWAKEN);
}
