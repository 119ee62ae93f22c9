#include "game/screens/spaceship/csSpaceshipTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/spaceship/csBattleshipLevelupView.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipLeveldownView.h"
#include "game/screens/spaceship/csSpaceshipRankup.h"
#include "game/screens/spaceship/csSpaceshipRankupResult.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/screens/spaceship/csSpaceshipStatusEx.h"
#include "game/screens/spaceship/csSpaceshipskincard.h"
#include "game/screens/spaceship/csTotalStatus.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

constexpr const char* kGameiconPath = "Prefabs/UI/Pieces/SpaceshipGameicon";

// Press and release of the level-up button, which repeats while held.
class csSpaceshipHoldrelay : public eng::Component,
                             public eng::IPointerDownHandler,
                             public eng::IPointerUpHandler {
public:
    eng::Signal<> onDown;
    eng::Signal<> onUp;
    void OnPointerDown(const eng::PointerEventData&) override { onDown.Invoke(); }
    void OnPointerUp(const eng::PointerEventData&) override { onUp.Invoke(); }
};

GameObject* Hidden(GameObject* obj) {
    obj->SetActive(false);
    return obj;
}

eng::ObjectTemplate* Template(const char* path) { return eng::Resources::Load<eng::ObjectTemplate>(path); }

GameObject* BuildPartsslot(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Partsslot");
    b.Add<eng::Image>();
    Hidden(b.Node("unlock"))->transform();
    b.At(b->FindChild("unlock")).Label("Text");
    Hidden(b.Node("Up"));
    return b;
}

// The figure texts (each with an "Up" mark), the strip, the level cap and the rank image.
void WireStatus(const csTreeBuilder& b, csSpaceshipStatus* status) {
    for (size_t i = 0; i < status->m_strStatus.size(); ++i) {
        csTreeBuilder line = b.Node("Status" + std::to_string(i));
        eng::Text* text = line.Add<eng::Text>();
        Hidden(line.Node("Up"));
        status->m_strStatus[i] = text;
    }
    status->m_tfPartsslotparent = b.Node("Partsslots").obj();
    status->m_pfPartsslot = Template(csSpaceshipStatus::kPartsslotPath);
    csTreeBuilder limit = b.Node("Levellimit");
    status->m_strLevellimit = limit.Add<eng::Text>();
    Hidden(limit.Node("Up"));
    status->m_imgRank = b.Image("Rank");
}

GameObject* BuildSpaceshipStatus(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipStatus");
    WireStatus(b, b.Target<csSpaceshipStatus>());
    return b;
}

// The extended panel: the figures with a bar under each of the first seven.
GameObject* BuildSpaceshipStatusEx(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipStatusEx");
    auto* status = b.Target<csSpaceshipStatusEx>();
    WireStatus(b, status);
    for (size_t i = 0; i < status->m_sldStatus.size(); ++i)
        status->m_sldStatus[i] = b.Node("Bar" + std::to_string(i)).Add<eng::Slider>();
    return b;
}

// A status panel made from its template, so that it can be copied.
csSpaceshipStatus* StatusAt(GameObject* parent) {
    GameObject* panel = eng::Instantiate(Template(csSpaceshipStatus::kTemplatePath), parent);
    return panel != nullptr ? panel->GetComponent<csSpaceshipStatus>() : nullptr;
}

GameObject* BuildTotalStatus(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "TotalStatus");
    auto* status = b.Target<csTotalStatus>();
    WireStatus(b, status);
    for (size_t i = 0; i < status->m_strStatusEx.size(); ++i)
        status->m_strStatusEx[i] = b.Label("StatusEx" + std::to_string(i));
    status->m_strCriticalCap = b.Label("CriticalCap");
    status->m_tfPartseffectlist = b.Node("Partseffectlist").obj();
    status->m_strStrikershowtimetag = b.Label("Strikershowtimetag");
    status->m_strStrikercooltimetag = b.Label("Strikercooltimetag");
    status->m_strStrikertypetag = b.Label("Strikertypetag");
    return b;
}

GameObject* BuildSkincard(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Spaceshipskincard");
    auto* card = b.Target<csSpaceshipskincard>();
    b.AsButton(&csSpaceshipskincard::OnClickedSkin);
    card->m_objDisable = Hidden(b.Node("Disable"));
    card->m_objSelected = Hidden(b.Node("Selected"));
    card->m_imgRank[0] = b.Image("Rank1");
    card->m_imgRank[1] = b.Image("Rank2");
    card->m_imElemental = b.Image("Elemental");
    card->m_objRanktype = b.Node("Ranktype").obj();
    card->m_objCharatertype = b.Node("Charatertype").obj();
    card->m_objCheckmark = Hidden(b.Node("Checkmark"));
    csTreeBuilder ship = b.Node("Spaceship");
    ship.Node("Model").Add<eng::SkeletonGraphic>();
    card->m_objSpaceship = ship.obj();
    return b;
}

// A cost or refund cell: "itemicon" (with "check" and "Count", whose first child is a text) and
// "tagname".
GameObject* BuildGameicon(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Gameicon");
    csTreeBuilder icon = b.Node("itemicon");
    icon.Add<eng::Image>();
    Hidden(icon.Node("check"));
    csTreeBuilder count = icon.Node("Count");
    Hidden(count);
    count.Label("Text");
    b.Label("tagname");
    return b;
}

// The cost row's fixed children: "TABLELEFT" and "LEVEL" (two texts).
void BuildItemlist(const csTreeBuilder& list) {
    list.Node("TABLELEFT");
    csTreeBuilder level = list.Node("LEVEL");
    level.Label("Now");
    level.Label("Max");
}

GameObject* BuildBattleshipinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Battleshipinfo");
    Hidden(b);
    auto* view = b.Target<csBattleshipinfo>();
    view->m_bHideback = true;
    csTreeBuilder content = b.Node("Content");
    csTreeBuilder back = content.Node("Spaceshipinfoback");
    view->m_objSpaceshipinfoback = back.obj();
    view->m_Spaceshipicon = csSpaceshipicon::Build(back)->GetComponent<csSpaceshipicon>();
    view->m_imgRank = back.Image("Rank");
    view->m_strLevel = back.Label("Level");
    view->m_imgTag = back.Image("Tag");
    csTreeBuilder ship = back.Node("Spaceship");
    ship.Node("Model").Add<eng::SkeletonGraphic>();
    view->m_objSpaceship = ship.obj();
    csTreeBuilder needs = back.Node("Needitems");
    view->m_tfNeeditemparent = needs.obj();
    view->m_strGoldcount = needs.Label("Goldcount");
    view->m_imgRaremetalicon = needs.Image("Raremetalicon");
    view->m_strRaremetalcount = needs.Label("Raremetalcount");
    view->m_imgHardronicon = needs.Image("Hardronicon");
    view->m_strHardroncount = needs.Label("Hardroncount");
    view->m_strLevelupmessage = back.Label("Levelupmessage");
    csTreeBuilder levelup = back.At(back.Button("Levelup", &csBattleshipinfo::OnClickedLevelup));
    auto* hold = levelup.Add<csSpaceshipHoldrelay>();
    levelup.On(hold->onDown, &csBattleshipinfo::OnPointerdownLevelup);
    levelup.On(hold->onUp, &csBattleshipinfo::OnPointerupLevelup);
    levelup.Node("enable");
    view->m_btnLevelup = levelup.obj();
    csTreeBuilder rankup = back.At(back.Button("Rankup", &csBattleshipinfo::OnClickedRankup));
    rankup.Label("text");
    csTreeBuilder enable = rankup.Node("enable");
    enable.Label("text");
    enable.Image("Image");
    view->m_btnRankup = rankup.obj();
    view->m_btnDown = back.Button("Down", &csBattleshipinfo::OnClickedDown)->gameObject();
    view->m_imgElemental = back.Image("Elemental");
    view->m_strElemental = back.Label("Elementalname");
    view->m_SpaceshipStatus = StatusAt(back.Node("Statuspos"));
    view->m_objLevelup = Hidden(back.Node("Levelupeffect"));
    for (int32_t i = 0; i < static_cast<int32_t>(view->m_btnSkins.size()); ++i) {
        csTreeBuilder skin =
            back.At(back.Button("Skin" + std::to_string(i), &csBattleshipinfo::OnClickedSkin, i));
        Hidden(skin.Node("Locked"));
        Hidden(skin.Node("Selected"));
        view->m_btnSkins[static_cast<size_t>(i)] = skin.obj();
    }
    view->m_objSelected = back.Node("Skinselected").obj();
    csTreeBuilder equip = back.Node("Equipback");
    view->m_objEquipback = equip.obj();
    for (int32_t k = 0; k < 3; ++k) {
        csTreeBuilder cell = equip.At(
            equip.Button("GameItemitem" + std::to_string(k + 1), &csBattleshipinfo::OnClickedAccessory, k));
        csTreeBuilder picture = cell.Node("Picture");
        picture.Add<eng::Image>();
        picture.Label("Level");
        Hidden(picture);
        Hidden(cell.Node("Highlight"));
        Hidden(cell.Node("lock"));
        view->m_strEquiplock[static_cast<size_t>(k)] = cell.Label("Locktext");
    }
    view->m_objBlackback = Hidden(content.Node("Blackback"));
    csTreeBuilder purchase = back.At(back.Button("Purchase", &csBattleshipinfo::OnClickedBuy));
    view->m_btnPurchase = purchase.obj();
    view->m_strPrice = purchase.Label("Price");
    view->m_imgCrystal = purchase.Image("Crystal");
    view->m_imgGold = purchase.Image("Gold");
    csTreeBuilder teamequip = back.At(back.Button("Equip", &csBattleshipinfo::OnClickedEquip));
    teamequip.Node("enable").Label("text");
    view->m_btnEquip = Hidden(teamequip);
    back.Button("Exit", &csBattleshipinfo::OnClickedExit);
    view->m_pfLevelupView = Template(csBattleshipLevelupView::kTemplatePath);
    view->m_pfLeveldownview = Template(csSpaceshipLeveldownView::kTemplatePath);
    view->m_pfSpaceshipRankup = Template(csSpaceshipRankup::kTemplatePath);
    return b;
}

GameObject* BuildLevelupView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "BattleshipLevelupView");
    Hidden(b);
    auto* view = b.Target<csBattleshipLevelupView>();
    csTreeBuilder content = b.Node("Content");
    view->m_LeftSpaceshipicon = csSpaceshipicon::Build(content.Node("Left"))->GetComponent<csSpaceshipicon>();
    view->m_RightSpaceshipicon =
        csSpaceshipicon::Build(content.Node("Right"))->GetComponent<csSpaceshipicon>();
    view->m_LeftStatus = StatusAt(content.Node("LeftStatus"));
    view->m_RightStatus = StatusAt(content.Node("RightStatus"));
    csTreeBuilder confirm = content.At(content.Button("Confirm", &csBattleshipLevelupView::OnClickedLevelup));
    Hidden(confirm.Node("Cover"));
    view->m_btnRankup = confirm.obj();
    csTreeBuilder list = content.Node("Itemlist");
    BuildItemlist(list);
    view->m_tfItemlist = list.obj();
    view->m_pfGameicon = Template(kGameiconPath);
    content.Button("Exit", &csBattleshipLevelupView::OnClickedExit);
    return b;
}

GameObject* BuildLeveldownView(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipLeveldownView");
    Hidden(b);
    auto* view = b.Target<csSpaceshipLeveldownView>();
    csTreeBuilder content = b.Node("Content");
    view->m_LeftSpaceshipicon = csSpaceshipicon::Build(content.Node("Left"))->GetComponent<csSpaceshipicon>();
    view->m_RightSpaceshipicon =
        csSpaceshipicon::Build(content.Node("Right"))->GetComponent<csSpaceshipicon>();
    view->m_strLeftLevel = content.Label("LeftLevel");
    view->m_strRightLevel = content.Label("RightLevel");
    view->m_imgLeftRank = content.Image("LeftRank");
    view->m_imgRightRank = content.Image("RightRank");
    view->m_tfLevelupItemlist = content.Node("Levelupitems").obj();
    view->m_tfRankupItemlist = content.Node("Rankupitems").obj();
    view->m_pfGameicon = Template(kGameiconPath);
    view->m_strNeedcrystal = content.Label("Needcrystal");
    content.Button("Confirm", &csSpaceshipLeveldownView::OnClickedLeveldown);
    content.Button("Exit", &csSpaceshipLeveldownView::OnClickedExit);
    return b;
}

GameObject* BuildRankup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipRankup");
    Hidden(b);
    auto* view = b.Target<csSpaceshipRankup>();
    csTreeBuilder content = b.Node("Content");
    view->m_LeftSpaceshipicon = csSpaceshipicon::Build(content.Node("Left"))->GetComponent<csSpaceshipicon>();
    view->m_RightSpaceshipicon =
        csSpaceshipicon::Build(content.Node("Right"))->GetComponent<csSpaceshipicon>();
    view->m_LeftStatus = StatusAt(content.Node("LeftStatus"));
    view->m_RightStatus = StatusAt(content.Node("RightStatus"));
    view->m_imgHardronicon = content.Image("Hardronicon");
    view->m_imgRaremetalicon = content.Image("Raremetalicon");
    view->m_strRaremetal = content.Label("Raremetal");
    view->m_strHardron = content.Label("Hardron");
    view->m_strGold = content.Label("Gold");
    csTreeBuilder confirm = content.At(content.Button("Rankup", &csSpaceshipRankup::OnClickedRankup));
    Hidden(confirm.Node("disable"));
    view->m_btnRankup = confirm.obj();
    csTreeBuilder list = content.Node("Itemlist");
    BuildItemlist(list);
    view->m_tfItemlist = list.obj();
    view->m_pfGameicon = Template(kGameiconPath);
    view->m_objMarketplanetitem =
        content.Button("Marketplanetitem", &csSpaceshipRankup::OnClickedMarketplanetitem)->gameObject();
    view->m_pfRankupResult = Template(csSpaceshipRankupResult::kTemplatePath);
    content.Button("Exit", &csSpaceshipRankup::OnClickedExit);
    return b;
}

GameObject* BuildRankupResult(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "SpaceshipRankupResult");
    Hidden(b);
    auto* view = b.Target<csSpaceshipRankupResult>();
    csTreeBuilder content = b.Node("Content");
    view->m_Spaceshipicon = csSpaceshipicon::Build(content.Node("Icon"))->GetComponent<csSpaceshipicon>();
    view->m_objSpaceshipstatuspos = content.Node("Statuspos").obj();
    view->m_Spaceship = content.Node("Spaceship").Add<eng::SkeletonGraphic>();
    content.Button("Exit", &csSpaceshipRankupResult::OnClickedExit);
    return b;
}

}  // namespace

void RegisterSpaceshipTemplates() {
    // Pieces first: the screens look their templates up while they are built.
    csUITemplates::Register(csSpaceshipStatus::kPartsslotPath, BuildPartsslot);
    csUITemplates::Register(kGameiconPath, BuildGameicon);
    csUITemplates::Register(csSpaceshipStatus::kTemplatePath, BuildSpaceshipStatus);
    csUITemplates::Register(csTotalStatus::kTemplatePath, BuildTotalStatus);
    csUITemplates::Register(csSpaceshipStatusEx::kTemplatePath, BuildSpaceshipStatusEx);
    csUITemplates::Register(csSpaceshipskincard::kTemplatePath, BuildSkincard);
    csUITemplates::Register(csSpaceshipRankupResult::kTemplatePath, BuildRankupResult);
    csUITemplates::Register(csBattleshipLevelupView::kTemplatePath, BuildLevelupView);
    csUITemplates::Register(csSpaceshipLeveldownView::kTemplatePath, BuildLeveldownView);
    csUITemplates::Register(csSpaceshipRankup::kTemplatePath, BuildRankup);
    csUITemplates::Register(csBattleshipinfo::kTemplatePath, BuildBattleshipinfo);
}
