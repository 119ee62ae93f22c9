#include "game/screens/worldmap/csWorldmapTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;

constexpr const char* kMissionitemPath = "Prefabs/UI/Missionitem2";
constexpr const char* kExploretablePath = "Prefabs/UI/Exploretable";

eng::ObjectTemplate* Template(const char* path) { return eng::Resources::Load<eng::ObjectTemplate>(path); }

GameObject* BuildMissionitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Missionitem2");
    b.Target<csMissionitem2>();
    b.Button("Mission", &csMissionitem2::OnClickedMission);
    b.Label("Name");
    return b;
}

GameObject* BuildExploretable(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Exploretable");
    auto* table = b.Target<csExploretable>();
    table->m_strName = b.Label("Name");
    table->m_strState = b.Label("State");
    b.Button("Getreward", &csExploretable::OnClickedGetReward);
    return b;
}

GameObject* BuildExploreinfo(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Exploreinfo");
    auto* info = b.Target<csExploreinfo>();
    info->m_strTitle = b.Label("Title");
    info->m_strTime = b.Label("Time");
    b.Button("Exit", &csExploreinfo::OnClickedExit);
    b->SetActive(false);
    return b;
}

GameObject* BuildWorldmap(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Worldmap2");
    auto* map = b.Target<csWorldmap2>();
    csTreeBuilder missiontitle = b.Node("Missiontitle");
    map->m_objMissiontitle = missiontitle.obj();
    map->m_strChaptername = missiontitle.Label("Chaptername");
    csTreeBuilder missioncontent = b.Node("Missioncontent");
    map->m_objMissioncontent = missioncontent.obj();
    map->m_tfMissionlist = missioncontent.Node("Missionlist").obj();
    csTreeBuilder missionbottom = b.Node("Missionbottom");
    map->m_objMissionbottom = missionbottom.obj();
    map->m_btnExplore = missionbottom.Button("Explore", &csWorldmap2::OnClickedExplore)->gameObject();
    missionbottom.At(map->m_btnExplore.get()).Node("Lock");
    map->m_btnMoiwar = missionbottom.Button("Moiwar", &csWorldmap2::OnClickedMoiwar)->gameObject();
    missionbottom.At(map->m_btnMoiwar.get()).Node("Lock");

    csTreeBuilder exploretitle = b.Node("Exploretitle");
    map->m_objExploretitle = exploretitle.obj();
    exploretitle.Label("Title");
    csTreeBuilder explorecontent = b.Node("Explorecontent");
    map->m_objExplorecontent = explorecontent.obj();
    map->m_tfExplorelist = explorecontent.Node("Explorelist").obj();
    csTreeBuilder explorebottom = b.Node("Explorebottom");
    map->m_objExplorebottom = explorebottom.obj();
    explorebottom.Button("Mission", &csWorldmap2::OnClickecMissionmode);
    for (GameObject* off :
         {map->m_objExploretitle.get(), map->m_objExplorecontent.get(), map->m_objExplorebottom.get()})
        off->SetActive(false);

    // The moi-war stage ladder over the map; its start screen is linked in by the scene.
    csTreeBuilder moiwar = b.Node("Moiwar");
    map->m_Moiwar = moiwar.Add<csMoiwar>();
    moiwar.Button("Exit", &csWorldmap2::OnClickedMoiwarExit);
    moiwar->SetActive(false);

    map->m_pfMissionitem = Template(kMissionitemPath);
    map->m_pfExploretable = Template(kExploretablePath);
    map->m_pfExploreinfo = Template(csExploreinfo::kTemplatePath);
    return b;
}

}  // namespace

void RegisterWorldmapTemplates() {
    csUITemplates::Register(kMissionitemPath, BuildMissionitem);
    csUITemplates::Register(kExploretablePath, BuildExploretable);
    csUITemplates::Register(csExploreinfo::kTemplatePath, BuildExploreinfo);
    csUITemplates::Register(csWorldmap2::kTemplatePath, BuildWorldmap);
}
