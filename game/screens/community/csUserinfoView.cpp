/*
 * Fills and runs the profile screen of another player: a general tab with name, level, progress,
 * medal and mission teams, and arena tabs the profile may keep closed. InitUserinfoView copies the
 * open flags, fills the panels those flags allow and then selects tab 0. OnClickedTabbutton shows
 * one panel and hides the others, and that switching drives the previews, since a panel starts its
 * preview when enabled and pauses it when disabled. The general tab passes its teams to the
 * read-only team panel, which reports each new choice back to it.
 */
#include "game/screens/community/csUserinfoView.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "game/screens/community/csArenasoloinfo.h"
#include "game/screens/community/csCommunityKit.h"
#include "game/ui/csIcon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csUserinfoData.h"

namespace {

// The search resumes at the cut, so text that moves up into the gap is examined too. part must not
// be empty, because find would then match at the same place without end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

// ---- general tab ----

std::string csGeneralinfo::ProgressName(int32_t progress, bool moiwar) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (progress < 1 || data == nullptr) return {};
    const auto& table = moiwar ? data->m_hashMoiwarCsvs : data->m_hashMissionCsvs;
    const auto count = static_cast<int32_t>(table.size());
    // Relies on keys running from 1 to the table size. With three missions progress 9 is read as
    // 3, so MISSION 1-3 gives 1-3; if that key is absent the result is empty.
    const auto it = table.find(std::min(progress, count));
    if (it == table.end() || it->second.empty() || !it->second.front()) return {};
    const auto name = it->second.front()->find("NAME");
    if (name == it->second.front()->end()) return {};
    return RemoveAll(name->second, moiwar ? "BATTLE " : "MISSION ");
}

// A skin's own picture wins if its row names one; otherwise the operator kind is padded to three
// digits, so kind 3 ends in 003.
std::string csGeneralinfo::PortraitPath(int32_t operatorkind, int32_t skinindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (skinindex >= 1 && data != nullptr) {
        const auto skins = data->m_hashOperatorSkindatas.find(operatorkind);
        if (skins != data->m_hashOperatorSkindatas.end() && skins->second) {
            const auto row = std::find_if(skins->second->begin(), skins->second->end(),
                                          [&](const jsSkinResources& r) { return r.SKININDEX == skinindex; });
            // A row may exist with no picture or a blank one, and both fall through to the default
            // portrait.
            if (row != skins->second->end() && row->PORTRAITICON && !row->PORTRAITICON->empty())
                return "Images/UI/" + *row->PORTRAITICON;
        }
    }
    return eng::Format("Images/UI/Operator/Icon/icon-img-operator-{0:D3}", operatorkind);
}

std::string csGeneralinfo::RankingMedal(int32_t ranking) {
    // Indexed by the result of ZgsRankingIcon, not by the ranking itself. The file numbers do not
    // follow the index: index 4 names 06 and index 6 names 04. Index 0 means no medal.
    static constexpr const char* kMedals[] = {"", "01", "02", "03", "06", "05", "04"};
    const int32_t medal = ZgsRankingIcon(ranking);
    return medal > 0 ? std::string("Images/UI/Arena/ranking-icon-") + kMedals[medal] : std::string();
}

// Can run while the tab is hidden or visible: texts and marks are set at once, and the closing
// StartPreview does nothing if the tab is hidden, leaving the start to OnEnable.
void csGeneralinfo::InitGeneralinfo(const ZGS_GET_USERINFO_START_U& profile,
                                    const std::map<int32_t, ZGS_GET_USERINFO_MISSIONTEAM_U>& missionteams,
                                    bool showteams) {
    // The nickname is text another player typed, so it does not go through SetText like the other
    // labels; a name with a bold tag is not kept as it stands.
    community::SetOutsideText(m_strName, eng::Utf16ToUtf8(profile.m_strNickname));
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    int32_t level = 0;
    // A failed level lookup is logged and leaves level 0, so the rest of the tab is still filled.
    try {
        if (data != nullptr) level = data->GetUserLevel(profile.m_lExp, 0);
    } catch (const std::exception& e) {
        eng::Debug::LogWarning("csGeneralinfo: {}", e.what());
    }
    community::SetText(m_strLevel, std::to_string(level));
    community::SetText(m_strMission, ProgressName(profile.m_iLastmission, false));
    community::SetText(m_strMoi, ProgressName(profile.m_iLastmoiwar, true));
    csIcon::SetSprite(m_imgIcon, PortraitPath(profile.m_iSenioroperatorindex, profile.m_iOperatorskin));
    community::Show(m_objFullawaken, profile.m_iFullawaken == 1);
    community::Show(m_objPremium, profile.m_iPremiummonthly == 1);
    const std::string medal = RankingMedal(profile.m_iRanking);
    if (eng::Image* rank = m_imgRankicon.get()) {
        rank->gameObject()->SetActive(!medal.empty());
        if (!medal.empty()) rank->SetSprite(csIcon::LoadSprite(medal));
    }
    // Cleared first, so a profile that hides its teams leaves no team from an earlier fill for the
    // preview.
    m_Curteam.reset();
    if (showteams) {
        std::vector<csTeamloadout> teams;
        // A team the profile did not send becomes an empty loadout, which keeps list positions
        // equal to team numbers.
        for (int32_t k = 0; k < 4; ++k) {
            const auto it = missionteams.find(k);
            csTeamloadout loadout = it != missionteams.end() ? Loadout(it->second) : csTeamloadout();
            loadout.m_iStrikerids = {};  // the mission teams show no strikers
            teams.push_back(std::move(loadout));
        }
        // The first team is copied before the list is moved into the viewer, and it serves a
        // hidden tab, which the viewer does not tell.
        m_Curteam = teams[0];
        if (csTeamsettingViewer* viewer = m_Teamsetting.get())
            viewer->InitTeamsettingViewer(4, std::move(teams));
    }
    if (csPreview* preview = m_HeroManager.get()) preview->gameObject()->SetActive(showteams);
    // Must come before StartPreview, which refuses a tab that is not marked as filled.
    m_bInited = true;
    community::Show(m_objBlackback, !showteams);
    StartPreview();
}

void csGeneralinfo::SetTeamsetting(const csTeamloadout* team) {
    if (team != nullptr)
        m_Curteam = *team;
    else
        m_Curteam.reset();
    // The coroutine is started just for a visible tab. A hidden one keeps the team in m_Curteam,
    // and OnEnable flies it later.
    if (gameObject()->activeInHierarchy()) StartCoroutine(CoStartPreview(), "CoStartPreview");
}

eng::Task csGeneralinfo::CoStartPreview() {
    co_await eng::NextFrame();
    // m_Curteam is read after the wait, so two quick choices both start the later team, and a tab
    // hidden meanwhile starts nothing.
    StartPreview();
}

// ---- the screen ----

void csUserinfoView::InitUserinfoView(const csUserinfoData& info) {
    const ZGS_GET_USERINFO_START_U& p = info.m_Profile;
    // Flag 0 decides whether the general tab shows its teams, not whether it opens; flags 1 to 3
    // open their tabs. They are stored before OnClickedTabbutton below reads them.
    m_bytOpentabs = p.m_arrStatsettings;
    if (csGeneralinfo* general = m_Generalinfo.get())
        general->InitGeneralinfo(p, info.m_hashMissionteams, m_bytOpentabs[0] == 1);
    if (m_bytOpentabs[2] == 1)
        if (csArenasoloinfo* solo = m_Arenasoloinfo.get()) {
            // Arena team 0 is the solo team; without it the panel is still filled, with no team.
            const auto it = info.m_hashArenateams.find(0);
            solo->InitArenasoloinfo(true, p.m_iSoloscore,
                                    it != info.m_hashArenateams.end() ? &it->second : nullptr);
        }
    if (m_bytOpentabs[3] == 1)
        if (csArenateaminfo* team = m_Arenateaminfo.get())
            team->InitArenateaminfo(true, p.m_iTeamwins, p.m_iTeamlosses, p.m_iTeamscore,
                                    info.m_hashArenateams, p.m_iRanking, p.m_iTeamranking);
    for (size_t k = 1; k < 4; ++k) {
        eng::Button* button = m_btnLeftmenus[k].get();
        // The text has to be the button's first child. Open tabs turn grey and closed ones black.
        eng::GameObject* first = button != nullptr ? button->gameObject()->GetChild(0) : nullptr;
        auto* label = first != nullptr ? first->GetComponent<eng::Text>() : nullptr;
        if (label == nullptr) continue;
        label->SetColor(m_bytOpentabs[k] == 1 ? eng::Color{0.5f, 0.5f, 0.5f, 1.f}
                                              : eng::Color{0.f, 0.f, 0.f, 1.f});
    }
    m_iSelectedtab = -1;
    OnClickedTabbutton(0);
}

void csUserinfoView::OnClickedTabbutton(int32_t tab) {
    if (tab < 0 || tab > 3) return;
    // Tab 0 opens whatever its flag says, so the screen has a tab to start on; a closed tab leaves
    // selection and panels as they are.
    if (tab != 0 && m_bytOpentabs[static_cast<size_t>(tab)] != 1) return;
    m_iSelectedtab = tab;
    if (eng::Button* button = m_btnLeftmenus[static_cast<size_t>(tab)].get()) {
        if (eng::GameObject* marker = m_objSelected.get()) {
            // One marker serves the four buttons: it moves to the pressed one and takes over its
            // title.
            marker->transform()->SetLocalPosition(button->transform()->localPosition());
            eng::GameObject* from = button->gameObject()->FindChild("title");
            eng::GameObject* to = marker->FindChild("title");
            const auto* text = from != nullptr ? from->GetComponent<eng::Text>() : nullptr;
            if (auto* label = to != nullptr ? to->GetComponent<eng::Text>() : nullptr; label && text)
                label->SetText(text->text());
        }
    }
    // Hide first, so the preview of the panel left pauses before the next one starts.
    if (csGeneralinfo* g = m_Generalinfo.get(); g && tab != 0) g->gameObject()->SetActive(false);
    if (csArenasoloinfo* s = m_Arenasoloinfo.get(); s && tab != 2) s->gameObject()->SetActive(false);
    if (csArenateaminfo* t = m_Arenateaminfo.get(); t && tab != 3) t->gameObject()->SetActive(false);
    if (csGeneralinfo* g = m_Generalinfo.get(); g && tab == 0) g->gameObject()->SetActive(true);
    if (csArenasoloinfo* s = m_Arenasoloinfo.get(); s && tab == 2) s->gameObject()->SetActive(true);
    if (csArenateaminfo* t = m_Arenateaminfo.get(); t && tab == 3) t->gameObject()->SetActive(true);
}

void csUserinfoView::OnClickedExit() { eng::Destroy(gameObject()); }

void csUserinfoView::FixedUpdate() {
    if (csUIView::TakeBackKey()) {
        OnClickedExit();
    }
}
