/*
 * Draws a compact view of one team from its loadout and builds the object tree for it.
 * InitTeamsetting sets each slot to shown or hidden on every call, so one panel can be reused for
 * different teams. Parts and strikers are stored as an id plus a record, and a slot is shown only
 * when the two agree. Build fills the references that InitTeamsetting draws through.
 */
#include "game/ui/csMiniteamsetting.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/data/csJsondatas.h"
#include "game/state/csTeamloadout.h"
#include "game/ui/csIcon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csResourcename.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTreeBuilder.h"

void csMiniteamsetting::RefreshPartsmark() {
    for (const auto& p : m_Partsicons)
        if (csPartsicon* icon = p.get()) icon->gameObject()->SetActive(false);
}

void csMiniteamsetting::InitTeamsetting(const csTeamloadout& team, bool tag) {
    csIcon::SetActive(m_objTagback, tag);
    if (csSpaceshipicon* ship = m_Battleshipicon.get()) {
        // A unique index below 1 marks a team without a ship.
        if (team.m_Spaceship.m_iUniqindex < 1) {
            ship->gameObject()->SetActive(false);
        } else {
            ship->gameObject()->SetActive(true);
            ship->InitIcon(gameObject(), team.m_Spaceship, team.m_Spaceshipdata, false, team.m_iSkinindex,
                           team.m_strSkinrank, false);
        }
    }
    for (size_t i = 0; i < m_imgSkillmarks.size(); ++i) {
        eng::Image* mark = m_imgSkillmarks[i].get();
        if (mark == nullptr) continue;
        const int32_t n = team.m_Operators[i].m_iOperatorindex;
        if (n < 1) {
            mark->gameObject()->SetActive(false);
            continue;
        }
        mark->gameObject()->SetActive(true);
        // The first slot shows skill 1, the two middle slots skill 2 and the last slot skill 3.
        // Operator 7 in the last slot therefore asks for skillicon-007-3.
        const int32_t skill = i == 0 ? 1 : i == 3 ? 3 : 2;
        mark->SetSprite(
            csIcon::LoadSprite(eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", n, skill)));
    }
    // The loop below only ever turns icons on, so all of them are hidden first; otherwise a part
    // from the previous team would stay visible.
    RefreshPartsmark();
    for (size_t i = 0; i < m_Partsicons.size(); ++i) {
        csPartsicon* icon = m_Partsicons[i].get();
        const int32_t id = team.m_iPartsids[i];
        // A slot naming part 5 while its record holds part 7 is skipped and stays hidden.
        if (icon == nullptr || id <= 0 || id != team.m_Parts[i].m_iUniqindex) continue;
        icon->gameObject()->SetActive(true);
        icon->InitIcon(gameObject(), team.m_Parts[i]);
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Borrowed from the table entry under key 0, the only one read here. It stays null when the
    // table or that entry is absent.
    const jsStrikerAwaken* awaken = nullptr;
    if (db != nullptr)
        if (const auto it = db->m_hashStrikerAwakens.find(0);
            it != db->m_hashStrikerAwakens.end() && it->second)
            awaken = it->second.get();
    for (size_t i = 0; i < m_imgStrikericons.size(); ++i) {
        eng::Image* img = m_imgStrikericons[i].get();
        if (img == nullptr) continue;
        const int32_t id = team.m_iStrikerids[i];
        if (id <= 0 || id != team.m_Strikers[i].m_iUniqindex) {
            img->gameObject()->SetActive(false);
            continue;
        }
        img->gameObject()->SetActive(true);
        // Without skill data the striker is still shown, with whatever picture it already had.
        if (awaken == nullptr || !awaken->SKILLDATA) continue;
        for (const jsStrikerskilldata& entry : *awaken->SKILLDATA) {
            if (entry.STRIKERINDEX != team.m_Strikers[i].m_iStrikerindex) continue;
            // A table name that could leave the folder keeps the picture as it was.
            if (entry.ACTIVE && entry.ACTIVE->ICON && csIsResourcename(*entry.ACTIVE->ICON))
                img->SetSprite(csIcon::LoadSprite("Images/UI/Striker/Icon/" + *entry.ACTIVE->ICON));
            // The first entry for a striker decides, even when it has no usable icon.
            break;
        }
    }
}

eng::GameObject* csMiniteamsetting::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Miniteamsetting");
    auto* panel = root.Target<csMiniteamsetting>();
    panel->m_Battleshipicon =
        csSpaceshipicon::Build(root.Node("Battleship"))->GetComponent<csSpaceshipicon>();
    // Child names count from 1 while the arrays count from 0, so index 0 is "Skillmark1" and
    // "Parts1".
    for (size_t i = 0; i < 4; ++i) {
        panel->m_imgSkillmarks[i] = root.Image("Skillmark" + std::to_string(i + 1));
        panel->m_Partsicons[i] =
            csPartsicon::Build(root.Node("Parts" + std::to_string(i + 1)))->GetComponent<csPartsicon>();
    }
    for (size_t i = 0; i < 2; ++i)
        panel->m_imgStrikericons[i] = root.Image("Striker" + std::to_string(i + 1));
    panel->m_objTagback = root.Node("Tagback").obj();
    return root;
}
