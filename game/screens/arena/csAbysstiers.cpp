/*
 * Holds the tier displays that surround the abyss lobby: a row of the tier list, the announcement
 * of a tier change, the season's reward view and a small countdown with the player's mark. They
 * share the tier table as their source, and the character figures come from columns of tier 1, the
 * row with the top rewards. The announcement and the small countdown each run a one-second loop,
 * started when they are filled or enabled and stopped by name when they go away.
 */
#include "game/screens/arena/csAbysstiers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsContentrecords.h"
#include "game/data/jsUnitrecords.h"
#include "game/screens/arena/csAbyssUtil.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csResourcename.h"

namespace {

// The component may sit on the object itself or deeper in its children; the object's own one wins.
eng::SkeletonGraphic* Figure(const eng::Ref<eng::GameObject>& obj) {
    eng::GameObject* o = obj.get();
    if (o == nullptr) return nullptr;
    if (auto* f = o->GetComponent<eng::SkeletonGraphic>()) return f;
    return o->GetComponentInChildren<eng::SkeletonGraphic>(true);
}

// A reward character: its data under root (a name that would leave root loads nothing), skin
// "default", "idle" looping, fitted to its rectangle.
void LoadCharacter(const eng::Ref<eng::GameObject>& obj, std::string_view root, std::string_view name) {
    eng::SkeletonGraphic* f = Figure(obj);
    if (f == nullptr) return;
    f->Initialize(true);
    f->ClearTracks();
    // A rejected name leaves the figure's previous data path in place, and the steps below still
    // run with it.
    if (const auto path = csResourceunder(root, name)) f->SetSkeletonDataPath(*path);
    f->SetSkin("default");
    // The second Initialize rebuilds the figure from the new data and skin, so the animation is
    // set only after it.
    f->Initialize(true);
    f->SetAnimation(0, "idle", true);
    // Advancing by zero applies the first idle pose without passing time, so the fit below
    // measures that pose.
    f->Advance(0.f);
    f->MatchRectTransformWithBounds();
}

// A reward the tier does not earn stays visible but faint, at 0.3 opacity.
void SetAlpha(const eng::Ref<eng::GameObject>& obj, bool bright) {
    if (eng::SkeletonGraphic* f = Figure(obj)) f->SetColor(eng::Color{1.f, 1.f, 1.f, bright ? 1.f : 0.3f});
}

}  // namespace

void csAbysstieritem::InitAbysstieritem(int32_t tier, bool here, int32_t rank, int32_t points, int32_t upper,
                                        int32_t lower) {
    const csRow row = abyss::TierRow(tier);
    csIcon::SetActive(m_objHere, here);
    // These texts are written only for the player's own tier; in other rows they are left as they
    // are.
    if (here) {
        if (const csUserManager* um = csUserManager::INSTANCE.get())
            csIcon::SetText(m_strName, eng::EscapeRichText(um->m_strNickname));
        csIcon::SetText(m_strMyhighscore, std::to_string(points) + "<size=15>pt</size>");
        csIcon::SetText(m_strMyrank, std::to_string(rank) + "<size=15>th</size>");
        csIcon::SetText(m_strNexttier, abyss::BoundText(tier == 1, upper));
        csIcon::SetText(m_strPrevtier, abyss::BoundText(tier == abyss::TierCount(), lower));
    }
    abyss::SetTierMark(m_imgMytiermark1, tier);
    abyss::ShowRewardIcons(m_imgRewardicons, row);
    for (size_t i = 0; i < m_imgRewardskins.size(); ++i) {
        eng::Image* skin = m_imgRewardskins[i].get();
        if (skin == nullptr) continue;
        // Skins 0 and 1 read DATA5 and DATA6, following the four columns used by the reward icons.
        // An empty column hides its image.
        const std::string name = arena::Column(row, "DATA" + std::to_string(i + 5));
        skin->gameObject()->SetActive(!name.empty());
        if (!name.empty()) skin->SetSprite(abyss::LoadUnder("Images/UI/GameItem/", name));
    }
    // A row stores only its upper limit, so the lower one is the limit of the tier before. With
    // limits 1 and 5 for tiers 1 and 2, tier 2 shows 1 to 5, and tier 1 starts at 0.
    const int32_t from = tier == 1 ? 0 : arena::IntColumn(abyss::TierRow(tier - 1), "PERCENTILE");
    csIcon::SetText(m_strAlim, eng::Format(arena::Popupcode("csAbysstieritem1-1"), from,
                                           arena::IntColumn(row, "PERCENTILE")));
}

void csAbysstieralimView::Start() {
    const csRow top = abyss::TierRow(1);
    LoadCharacter(m_objOperators[0], "Resources_moved/Spine/Char/", arena::Column(top, "DATA555"));
    LoadCharacter(m_objOperators[1], "Resources_moved/Spine/Char/", arena::Column(top, "DATA666"));
    csUIView::Start();
}

void csAbysstieralimView::OnHide() {
    StopCoroutine("CoRemaintime");
    csUIView::OnHide();
}

// The old values come from saved preferences and the new ones from the current reply. Skin frames
// always come from tier 1, while the owned marks and the brightness of the figures follow the new
// tier.
void csAbysstieralimView::InitTieralimView(int32_t oldtier, int32_t oldrank, double oldpercentile,
                                           int32_t tier, int32_t rank, double percentile) {
    abyss::SetTierMark(m_imgPrevtiermark, oldtier);
    csIcon::SetText(m_strPrevPercentile, abyss::RankPercentText(oldrank, oldpercentile));
    abyss::SetTierMark(m_imgNexttiermark, tier);
    csIcon::SetText(m_strNextPercentile, abyss::RankPercentText(rank, percentile));
    abyss::ShowSkinFrames(m_imgRewardskins, abyss::TierRow(1));
    const csRow row = abyss::TierRow(tier);
    abyss::ShowRewardIcons(m_imgRewardicons, row);
    abyss::ShowSkinOwned(m_imgRewardskins, row);
    SetAlpha(m_objOperators[0], arena::IntColumn(row, "DATA5555") == 1);
    SetAlpha(m_objOperators[1], arena::IntColumn(row, "DATA6666") == 1);
    m_lRemainseconds = arena::SeasonSeconds(abyss::Lastday());
    // Prevents a second loop on the same counter when the view is filled again while open.
    StopCoroutine("CoRemaintime");
    StartCoroutine(CoRemaintime(), "CoRemaintime");
}

eng::Task csAbysstieralimView::CoRemaintime() {
    while (true) {
        abyss::RemainStep(m_lRemainseconds, m_strRemaintime, "csAbysstieralimView1-1");
        co_await eng::WaitSeconds(1.f);
    }
}

namespace abyss {

// Turns a character name into a skin number by its position among the operator's skins. Yields 0
// when the tables, the operator or a matching skin is absent.
int32_t RewardSkin(int32_t operatorindex, std::string_view character) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto skins = db->m_hashOperatorSkindatas.find(operatorindex);
    if (skins == db->m_hashOperatorSkindatas.end() || !skins->second) return 0;
    int32_t c = 0;
    for (const jsSkinResources& res : *skins->second) {
        const auto item = db->m_hashIteminfo.find(res.SKININDEX);
        // Skins without an item row, or whose item has another DATA2, are skipped without being
        // counted, so they do not shift the numbers of later ones.
        if (item == db->m_hashIteminfo.end() || !item->second || item->second->DATA2 != 10) continue;
        // The numbering jumps after the first counted skin: a match at position 0 gives 6, at
        // position 1 gives 15 and at position 2 gives 16.
        if (res.PREFAB.value_or(std::string()) == character) return c == 0 ? 6 : c + 14;
        ++c;
    }
    return 0;
}

}  // namespace abyss

void csAbyssrewardalimView::Start() {
    const csRow top = abyss::TierRow(1);
    // Figures 0 and 1 show the DATA666 character and the later ones DATA555.
    for (size_t i = 0; i < m_objOperators.size(); ++i)
        LoadCharacter(m_objOperators[i], "Spine/Char/", arena::Column(top, i < 2 ? "DATA666" : "DATA555"));
    for (size_t i = 0; i < 2; ++i) {
        // Index 0 pairs with the DATA666 columns and index 1 with DATA555, the reverse of the
        // order in csAbysstieralimView. OnClickedShowoperator relies on this pairing and on Start
        // having run.
        m_iRewardoperators[i] = arena::IntColumn(top, i == 0 ? "DATA66666" : "DATA55555");
        m_iRewardskins[i] =
            abyss::RewardSkin(m_iRewardoperators[i], arena::Column(top, i == 0 ? "DATA666" : "DATA555"));
    }
    csUIView::Start();
}

void csAbyssrewardalimView::OnClickedShowoperator(int32_t index) {
    // Only two rewards are stored, so another index from a button is ignored before it can reach
    // the arrays.
    if (index < 0 || index > 1) return;
    // The lobby's operator view, over this one, in the reward's skin and without its notice marks.
    const auto i = static_cast<size_t>(index);
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowOperatorView(gameObject(), m_iRewardoperators[i], m_iRewardskins[i], true, false, true);
}

void csAbyssminialim::OnEnable() {
    const int32_t lastday = abyss::Lastday();
    // Without a season end in the login record the counter starts at 0, which makes the loop show
    // its end text at once.
    m_lRemainseconds = lastday >= 1 ? arena::SeasonSeconds(lastday) : 0;
    // The mark uses the standing already held in the user state; no request is sent from here.
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        abyss::SetTierMark(m_imgMark, um->m_Abyssdata.TIERINDEX);
    StopCoroutine("CoRemaintime");
    StartCoroutine(CoRemaintime(), "CoRemaintime");
}

// Paired with OnEnable, so the loop runs only while the object is enabled and starts from a fresh
// time on return.
void csAbyssminialim::OnDisable() { StopCoroutine("CoRemaintime"); }

eng::Task csAbyssminialim::CoRemaintime() {
    while (true) {
        abyss::RemainStep(m_lRemainseconds, m_strDate, "csEventquestlist1-2");
        co_await eng::WaitSeconds(1.f);
    }
}
