#pragma once
// The pickup gate: pulls of one featured operator for a limited time, with a guaranteed pick after
// a number of pulls (the sky count the server keeps); its info screen and the rate text screen.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/market/csGachyasource.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng

class csSpeech;

class csPickupgate : public csGachyasource {
public:
    eng::Ref<eng::Text> m_strRemaintrycount;
    eng::Ref<eng::Text> m_strTotalcount;
    eng::Ref<eng::GameObject> m_objDisabletry;
    eng::Ref<eng::GameObject> m_objEquipicon2;
    eng::Ref<eng::GameObject> m_objPickup1btn;
    eng::Ref<eng::GameObject> m_objPickup10btn;
    // The skill texts' panel and its three labels.
    eng::Ref<eng::GameObject> m_Skillbox;
    eng::Ref<eng::Text> m_textWeapon;
    eng::Ref<eng::Text> m_textPassive;
    eng::Ref<eng::Text> m_textActive;
    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::GameObject> m_objSDOperator;
    eng::Ref<csSpeech> m_Balloon;
    eng::Ref<eng::ObjectTemplate> m_pfPickupinfoView;
    eng::Ref<eng::ObjectTemplate> m_pfPickuprateView;

    void InitPickupgate();
    void OnClickedPickup1() { Ask(false); }
    void OnClickedPickup10() { Ask(true); }
    void ExcuteGachya(int32_t gachyaindex, bool is10gachya) override;
    void FinishFx() override;
    void OnClickedPickupinfo();
    void OnClickedPickuprate();
    void OnClickedGachyagate();
    void OnClickedSelectOperator();
    void OnClickedSelectAccessary();
    void OnClickedExit() override;
    void ProcessSkycountReplies(const ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U& rec);

private:
    void Ask(bool is10gachya);
    eng::Task CoGetSkycount();
};

class csPickupinfoView : public csUIView {
public:
    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::GameObject> m_Operatorinfo;
    eng::Ref<eng::GameObject> m_Operatorequipinfo;
    eng::Ref<eng::Image> m_objEquipicon2;
    eng::Ref<eng::Text> m_strStory;
    std::array<eng::Ref<eng::GameObject>, 3> m_objLeftmenus;
    // The equipment tab's labels.
    eng::Ref<eng::Text> m_strEquipname;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgElemental;
    eng::Ref<eng::Text> m_strLevel;
    std::array<eng::Ref<eng::Text>, 3> m_strStats;
    eng::Ref<eng::Text> m_strSkillboostname;
    eng::Ref<eng::Text> m_strSkillboostcontent;
    eng::Ref<eng::Text> m_strCurlevel;
    eng::Ref<eng::Text> m_strNextlevel;
    eng::Ref<eng::Text> m_strExp;
    eng::Ref<eng::Slider> m_sldExp;
    // The operator shown: the player's copy of the featured operator, else a display record.
    ZGS_MYOPERATOR m_lpOperator;

    void InitPickupinfoView();
    void OnClickedLeftMenu(int32_t tab);
    eng::Task CoShowOperator(int32_t operatorindex, std::string aniname);
    void OnClickedExit() override;
};

class csPickuprateView : public csUIView {
public:
    eng::Ref<eng::Text> m_strContent;
    void InitPickuprateView(int32_t type);
    void OnClickedExit() override;
};
