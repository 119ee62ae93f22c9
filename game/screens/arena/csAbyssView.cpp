/*
 * Drives the abyss lobby in two stages: whatever the loaded tables and the local user state
 * provide is drawn at once, and the player's standing follows when the server answers. Start
 * builds the boss row, in the order later used to mark icons by wave. Each OnShow resets the
 * countdowns, restarts the one-second loop and sends a new request, whose successful reply goes
 * through ProcessGetAbyssdata and ends in ShowTierchange. That last step compares the reply with
 * preferences saved from an earlier one, so it has to read them before overwriting them.
 */
#include "game/screens/arena/csAbyssView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/jsGamesettings.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAbyss.h"
#include "game/screens/arena/csAbyssUtil.h"
#include "game/screens/arena/csAbyssrankView.h"
#include "game/screens/arena/csAbyssteamalimView.h"
#include "game/screens/arena/csAbysstiers.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csMiniteamsetting.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

// Indexed directly by the ELEMENT column, so the order matters, and the array's length doubles as
// the range check in Start.
constexpr std::array<const char*, 6> kElements = {"", "HUMAN", "HIVE", "ADVANCED", "SOLID", "SPECIAL"};

// The first `count` gauges (0..5, clamped) take the gauge colour.
void Gauges(const std::array<eng::Ref<eng::Image>, 5>& gauges, int32_t count) {
    // Clamping keeps the loop inside the array: a count of 7 colours five images and -1 colours
    // none. Images past the count keep the colour they had.
    const int32_t n = std::clamp<int32_t>(count, 0, static_cast<int32_t>(gauges.size()));
    for (int32_t i = 0; i < n; ++i) csIcon::SetHtmlColor(gauges[i], "#EB5F8E");
}

// Adds to the present value instead of setting it, so a caller that wants an absolute position
// must call Zero first.
void Grow(const eng::Ref<eng::Slider>& s, float by) {
    if (eng::Slider* slider = s.get()) slider->SetValue(slider->value() + by);
}

void Zero(const eng::Ref<eng::Slider>& s) {
    if (eng::Slider* slider = s.get()) slider->SetValue(0.f);
}

void Show(const eng::Ref<eng::Slider>& s, bool on) {
    if (eng::Slider* slider = s.get()) slider->gameObject()->SetActive(on);
}

std::string Points(int64_t points) { return std::to_string(points) + "<size=12>pt</size>"; }

}  // namespace

void csAbyssView::Start() {
    const std::vector<csRow> bosses = abyss::Bosses();
    if (!bosses.empty()) {
        // The first boss in key order stands for the whole season: ELEMENT 3 gives
        // icon-elemental-03 and the name ADVANCED.
        const int32_t e = arena::IntColumn(bosses.front(), "ELEMENT");
        if (e >= 0 && e < static_cast<int32_t>(kElements.size())) {  // another element shows nothing
            csIcon::SetSprite(m_imgElement, eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", e));
            csIcon::SetText(m_strElement, kElements[static_cast<size_t>(e)]);
        }
    }
    if (const jsAbysseventinfo* info = abyss::Eventinfo()) {
        Gauges(m_imgAttackGauges, info->ATTACKGAUGE);
        Gauges(m_imgHpGauges, info->HPGAUGE);
        Gauges(m_imgDefGauges, info->DEFGAUGE);
        Gauges(m_imgLongdefGauges, info->LONGDEFGAUGE);
        Gauges(m_imgShortdefGauges, info->SHORTDEFGAUGE);
    }
    for (const csRow& row : bosses) {
        // Icons are added in boss order, so child i of the parent stands for boss i;
        // ProcessGetAbyssdata depends on that. The picture belongs on the icon's first child, not
        // on the icon itself.
        eng::GameObject* icon = PlaceUnder(m_pfBossicon, m_tfBossiconparent.get());
        eng::GameObject* boss = icon != nullptr ? icon->GetChild(0) : nullptr;
        if (auto* img = boss != nullptr ? boss->GetComponent<eng::Image>() : nullptr) {
            img->SetSprite(abyss::LoadUnder(abyss::kAbyssFolder, arena::Column(row, "ICON")));
            img->SetNativeSize();
        }
    }
    csUIView::Start();
}

// The team summaries are read again on each show, so a team changed while another view was in
// front appears correctly on return.
void csAbyssView::OnShow() {
    InitAbyssView();
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (size_t i = 0; i < m_Miniteamsetting.size(); ++i)
            if (m_Miniteamsetting[i]) m_Miniteamsetting[i]->InitTeamsetting(um->m_Pvp3on3team[i], false);
    csUIView::OnShow();
}

void csAbyssView::OnHide() {
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

// Fills tickets and times from local state without waiting for the server; the reply later
// replaces the ticket count with its own.
void csAbyssView::InitAbyssView() {
    const int32_t held = abyss::Tickets();
    m_lTicketseconds = abyss::TicketSeconds(held);
    csIcon::SetText(m_strAbysstickettime, arena::Hms(m_lTicketseconds));
    csIcon::SetText(m_strAbyssticketcount, arena::TicketCountText(held, abyss::DailyTickets()));
    m_lRemainseconds = arena::SeasonSeconds(abyss::Lastday());
    // Without this stop, a second call would leave two loops running and both countdowns would
    // drop two seconds per second.
    StopCoroutine("CoRemaintime");
    StartCoroutine(CoRemaintime(), "CoRemaintime");
    StartCoroutine(CoGetAbyssdata(), "CoGetAbyssdata");
}

eng::Task csAbyssView::CoGetAbyssdata() {
    // a failure shows nothing
    eng::TaskOf<csOutcome<ZGS_GET_ABYSSDATA_SUCC_U>> call = csRequestTask::Call<ZGS_GET_ABYSSDATA_SUCC_U>(
        [](csNetworkManager& n) { return n.SendGetAbyssdata(); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_ABYSSDATA_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessGetAbyssdata(outcome.value());
}

eng::Task csAbyssView::CoRemaintime() {
    // Has no exit of its own: OnHide or the next InitAbyssView ends it by name, so the name must
    // match the one given to StartCoroutine.
    while (true) {
        abyss::TicketStep(m_lTicketseconds, m_strAbysstickettime);
        abyss::RemainStep(m_lRemainseconds, m_strRemaintime, "csAbysstieralimView1-1");
        co_await eng::WaitSeconds(1.f);
    }
}

void csAbyssView::ProcessGetAbyssdata(const ZGS_GET_ABYSSDATA_SUCC_U& a) {
    const int32_t tiers = abyss::TierCount();
    csIcon::SetText(m_strMyhighscore2, std::to_string(a.HIGHSCORE) + "<size=15>pt</size>");
    csIcon::SetText(m_strPercentile, abyss::RankPercentText(a.TIERRANK, a.TIERPERCENTILE));
    // The top tier, 1, has no tier above it and the last tier has none below, so the matching
    // bound is left blank there.
    csIcon::SetText(m_strNexttier, abyss::BoundText(a.TIERINDEX == 1, a.NEXTTIERRANK));
    csIcon::SetText(m_strPrevtier, abyss::BoundText(a.TIERINDEX == tiers, a.PREVTIERRANK));

    csIcon::SetText(m_strAbyssticketcount,
                    arena::TicketCountText(a.TICKET[0].m_iCount, abyss::DailyTickets()));

    abyss::ShowSkinFrames(m_imgRewardskins, abyss::TierRow(1));
    const csRow tier = abyss::TierRow(a.TIERINDEX);  // none outside the table: rewards keep their state
    if (tier) {
        abyss::ShowRewardIcons(m_imgRewardicons, tier);
        abyss::ShowSkinOwned(m_imgRewardskins, tier);
    }

    if (eng::GameObject* parent = m_tfBossiconparent.get())
        for (int i = 0; i < parent->childCount(); ++i) {
            eng::GameObject* boss = parent->GetChild(i)->GetChild(0);
            // The wave reached is itself not marked: with MAXWAVE 3, icons 0 and 1 get the mark
            // and icon 2 does not.
            if (eng::GameObject* mark = boss != nullptr ? boss->GetChild(0) : nullptr)
                mark->SetActive(i + 1 < a.MAXWAVE);
        }

    const RankingRowBlock& first = a.FIRSTPLACE[0];
    csIcon::SetText(m_strMyhighscore, Points(a.HIGHSCORE));
    // The last score has its own bar only while it is below the best one; with equal scores the
    // two bars would coincide.
    Show(m_sldMylastscore, a.LASTSCORE < a.HIGHSCORE);
    csIcon::SetText(m_strMylastscore, Points(a.LASTSCORE));
    csIcon::SetText(m_str1stscore, Points(first.SCORE));
    // The nickname arrives as UTF-16 and is escaped after conversion, so tags typed into a name
    // show as text instead of styling the label.
    csIcon::SetText(m_str1stName, "1ST " + eng::EscapeRichText(eng::Utf16ToUtf8(first.NICKNAME)));
    Show(m_sld1stscore, first.USERINDEX > 0);

    // Grow adds to the current value, so without this reset a second reply would stack its scores
    // on top of the first reply's.
    for (const auto* s : {&m_sldMyhighscore, &m_sldMyhighscoreback, &m_sldMylastscore, &m_sld1stscore})
        Zero(*s);
    const std::vector<int64_t> hps = abyss::BossHps();
    const float best = abyss::ScoreBar(a.HIGHSCORE, hps);
    Grow(m_sldMyhighscore, best);
    Grow(m_sldMyhighscoreback, best);
    Grow(m_sldMylastscore, abyss::ScoreBar(a.LASTSCORE, hps));
    Grow(m_sld1stscore, abyss::ScoreBar(first.SCORE, hps));

    // The total is the number of boss rows, one wave per boss: wave 7 of 10 bosses reads 7/10,
    // with the 7 large and coloured.
    csIcon::SetText(m_strMaxwave, "<color=#E5397E><size=70>" + std::to_string(a.MAXWAVE) +
                                      "</size></color>/" + std::to_string(hps.size()));
    abyss::SetTierMark(m_imgMytiermark1, a.TIERINDEX);
    abyss::SetTierMark(m_imgMytiermark2, a.TIERINDEX);
    csIcon::SetActive(m_objFinishpan, a.ISFINISH == 1);
    // Has to come after the Show calls above, which may just have switched on the last-score and
    // first-place bars.
    if (a.ISFINISH == 1)
        for (const auto* s : {&m_sldMyhighscore, &m_sldMyhighscoreback, &m_sldMylastscore, &m_sld1stscore})
            Show(*s, false);

    ShowTierchange(a);
}

void csAbyssView::ShowTierchange(const ZGS_GET_ABYSSDATA_SUCC_U& a) {
    using eng::PlayerPrefs;
    const std::string tierkey = abyss::PrefKey("ABYSSTIERINDEX");
    const std::string rankkey = abyss::PrefKey("ABYSSTIERRANK");
    const std::string percentkey = abyss::PrefKey("ABYSSTIERPERCENTILE");
    // An absent key reads as tier 1, but the rank then reads as 0 and stops the popup below, so a
    // first visit in a season announces nothing.
    const int32_t p = PlayerPrefs::GetInt(tierkey, 1);
    // Announces a move only for a ranked player in a running season. Stored tier 5 with rank 120
    // against a reply of tier 4 with rank 80 opens the view with both pairs; an unchanged tier
    // opens nothing.
    if (a.TIERRANK > 0 && p != 0 && p != a.TIERINDEX && a.ISFINISH == 0) {
        const int32_t r = PlayerPrefs::GetInt(rankkey, 0);
        if (r != 0 && m_AbysstieralimView) {
            const float q = PlayerPrefs::GetFloat(percentkey, 0.f);
            m_AbysstieralimView->gameObject()->SetActive(true);
            m_AbysstieralimView->InitTieralimView(p, r, q, a.TIERINDEX, a.TIERRANK, a.TIERPERCENTILE);
        }
    }
    // Saved whether or not the popup opened, so the same change is not announced again on the next
    // reply.
    PlayerPrefs::SetInt(tierkey, a.TIERINDEX);
    PlayerPrefs::SetInt(rankkey, a.TIERRANK);
    PlayerPrefs::SetFloat(percentkey, static_cast<float>(a.TIERPERCENTILE));
    const std::string viewkey = abyss::PrefKey("ABYSSREWARDVIEW");
    // The key contains the user and the season end, so the rewards open by themselves once per
    // user and season; afterwards the button opens them.
    if (PlayerPrefs::GetInt(viewkey, 0) == 0) {
        if (m_AbyssrewardalimView) m_AbyssrewardalimView->gameObject()->SetActive(true);
        PlayerPrefs::SetInt(viewkey, 1);
    }
}

void csAbyssView::OnClickedStartgame() {
    if (!m_AbyssteamalimView) return;
    m_AbyssteamalimView->gameObject()->SetActive(true);
    m_AbyssteamalimView->InitAbyssteamalimView();
}

void csAbyssView::OnClickedTeamsetting() {
    // The navigator's editor is preferred; the view wired to this screen is used only when there
    // is no navigator or it returns no view.
    if (csNavigator* nav = csNavigator::CURRENT)
        if (nav->ShowArenaTeamsetting(gameObject(), 2) != nullptr) return;
    if (!m_Arena3on3Teamsetting) return;
    // The back target is set before activation, so the editor already knows this screen when it is
    // shown.
    if (auto* view = m_Arena3on3Teamsetting->GetComponent<csUIView>()) view->m_objHideBack = gameObject();
    m_Arena3on3Teamsetting->SetActive(true);
}

void csAbyssView::OnClickedRewardinfo() {
    if (m_AbyssrewardalimView) m_AbyssrewardalimView->gameObject()->SetActive(true);
}

void csAbyssView::OnClickedShowrank() {
    if (!m_AbyssrankView) return;
    m_AbyssrankView->gameObject()->SetActive(true);
    m_AbyssrankView->InitAbyssrankView();
}

void csAbyssView::OnClickedExit() { eng::Destroy(gameObject()); }
