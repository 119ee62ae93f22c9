/*
 * Shows a team's combined figures on a status panel. Both public ways in unpack a loadout and end
 * in InitSpaceshipStatus, which gathers a TeamInput, lets spaceship::TeamStatus do the arithmetic
 * and writes the results into the labels. The panel is filled again and again, so each fill also
 * has to remove what the one before left.
 */
#include "game/screens/spaceship/csTotalStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/spaceship/csSpaceshipFigures.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"

void csTotalStatus::InitSpaceshipStatus(std::optional<float> heroShortarmor, const ZGS_MYSPACESHIP& ship,
                                        const jsSpaceship* row,
                                        const std::array<ZGS_MYOPERATOR, 4>& operators,
                                        const std::array<ZGS_MYPART, 4>& parts,
                                        const std::array<ZGS_MYSTRIKER, 2>& strikers,
                                        const std::vector<int32_t>* /*strikertypes*/, bool strikerteam) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Without the data tables or the player nothing is touched, so the panel keeps its earlier
    // figures.
    if (db == nullptr || um == nullptr) return;
    // Clears the first five labels up front, because the striker times are written only under a
    // condition; the sixth is written by every fill further down.
    for (size_t i = 0; i < 5; ++i) csIcon::SetText(m_strStatusEx[i], "");

    spaceship::TeamInput in;
    in.heroShortarmor = heroShortarmor;
    in.ship = ship;
    in.row = row;
    in.operators = operators;
    in.parts = parts;
    in.strikers = strikers;
    in.strikerteam = strikerteam;
    const spaceship::TeamFigures f = spaceship::TeamStatus(in, *db, *um);

    if (m_strStrikershowtimetag && m_strStatusEx[1]) {
        // A striker team's fill shows again what a fill of TEAM 1 hid: one panel serves all three
        // teams, and the striker times would otherwise stay hidden after the first TEAM 1 fill.
        for (const eng::Ref<eng::Text>* t :
             {&m_strStrikershowtimetag, &m_strStrikercooltimetag, &m_strStrikertypetag, &m_strStatusEx[1],
              &m_strStatusEx[2], &m_strStatusEx[3]})
            if (eng::Text* text = t->get()) text->gameObject()->SetActive(strikerteam);
        // Without striker times the labels of a striker team are shown but stay empty from the
        // clearing above.
        if (strikerteam && f.strikertimes) {
            csIcon::SetText(m_strStatusEx[1], f.ex[1]);
            csIcon::SetText(m_strStatusEx[2], f.ex[2]);
        }
    }
    csIcon::SetText(m_strStatusEx[0], f.ex[0]);
    for (size_t i = 0; i < f.status.size(); ++i) SetStatus(i, f.status[i]);
    m_iTotalhp = f.totalhp;
    // A fill without the cap clears the bracket an earlier fill left.
    csIcon::SetText(m_strCriticalCap, f.criticalcap);
    csIcon::SetText(m_strStatusEx[5], f.ex[5]);
    // Each child is detached before it is destroyed: the loop runs until childCount is 0, and
    // Destroy alone does not take the child out at once.
    if (eng::GameObject* list = m_tfPartseffectlist.get())
        while (list->childCount() > 0) {
            eng::GameObject* child = list->GetChild(list->childCount() - 1);
            child->transform()->SetParent(nullptr, false);
            eng::Destroy(child);
        }
}

// Leaves out the hero's value and the strikers' part, so the striker labels are hidden.
void csTotalStatus::ShowTeamstatus(const csTeamloadout& team) {
    InitSpaceshipStatus(std::nullopt, team.MYSPACESHIP(), team.SPACESHIPDATA().get(), team.MYOPERATORS(),
                        team.MYPARTS(), team.MYSTRIKERS(), nullptr, false);
}

void csTotalStatus::ShowEditedteam(const csTeamloadout& team, bool strikerteam,
                                   std::optional<float> heroShortarmor) {
    // the striker types are not read by the figures
    InitSpaceshipStatus(heroShortarmor, team.MYSPACESHIP(), team.SPACESHIPDATA().get(), team.MYOPERATORS(),
                        team.MYPARTS(), team.MYSTRIKERS(), nullptr, strikerteam);
}
