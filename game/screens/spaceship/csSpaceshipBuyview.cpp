/*
 * Puts one spaceship kind on sale, asks before buying, sends the request and presents the new
 * ship. InitSpaceshipBuyview fills the screen from a table row, and browsing calls it again with
 * the row that NextKind finds. Buying goes from OnClickedBuy to the question popup, whose OK calls
 * back into OnBuySpaceship, which starts the coroutine. m_bBusy keeps a second purchase from
 * starting while one runs. A reply with a ship ends in ShowBought, and leaving the result panel
 * closes the purchase screen as well.
 */
#include "game/screens/spaceship/csSpaceshipBuyview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/screens/spaceship/csSpaceshipStatusEx.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

namespace {

constexpr int32_t kGoldicon = 7;  // the items whose icons say a price's currency
constexpr int32_t kCrystalicon = 9;

// The model is looked up again at each use rather than kept. Null means an empty holder, no first
// child or no skeleton on it, and callers then skip the model.
eng::SkeletonGraphic* Model(const eng::Ref<eng::GameObject>& holder) {
    eng::GameObject* h = holder.get();
    eng::GameObject* m = h != nullptr ? h->GetChild(0) : nullptr;
    return m != nullptr ? m->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

// The idle track is set and advanced by zero time so that the skeleton stands in its first idle
// pose before the rect is matched to its bounds. Matching earlier would measure another pose.
void PlayIdle(eng::SkeletonGraphic* g) {
    g->Initialize(true);
    g->ClearTracks();
    g->SetAnimation(0, "idle_Plane", true);
    g->Advance(0.f);
    g->MatchRectTransformWithBounds();
}

// Path and skin name are set before Initialize, which builds the skeleton from them. The kind is
// padded to three digits: 7 loads "Plane_007_SkeletonData".
void LoadModel(eng::SkeletonGraphic* g, int32_t kind) {
    g->SetSkeletonDataPath(eng::Format("Spine/Plane/Plane_{0:D3}_SkeletonData", kind));
    g->initialSkinName = "default";
    g->Initialize(true);
    g->Advance(0.f);
}

// A row without an image name clears the sprite, so that browsing doesn't leave the previous
// ship's name on the screen.
void NameArt(eng::Image* img, const jsSpaceship& row, float factor) {
    if (img == nullptr) return;
    const auto path = row.TAGIMG ? ResourcePath("Images/UI/Spaceship/Names/", *row.TAGIMG) : std::nullopt;
    img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
    NativeScaled(img, factor);
}

// Two ships of one kind put that kind in the list twice, which is harmless because NextKind just
// tests for membership. Without a user manager the list is empty and no kind counts as owned.
std::vector<int32_t> OwnedKinds() {
    std::vector<int32_t> kinds;
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (const auto& [id, ship] : um->m_hashMyspaceships) kinds.push_back(ship.m_iSpaceshipindex);
    return kinds;
}

}  // namespace

// ---- the question ----

void csSpaceshipbuypopup::InitQuestionpopup(const jsSpaceship& row) {
    m_iBuyspaceshipindex = row.UNIQINDEX;
    if (csSpaceshipicon* icon = m_Spaceshipicon.get()) {
        // The ship isn't owned yet, so there is no record to draw. The icon gets one built here,
        // at rank C and level 1.
        ZGS_MYSPACESHIP shown;
        shown.m_strRank.assign(1, u'C');
        shown.m_iLevel = 1;
        icon->InitIcon(gameObject(), shown, SpaceshipRow(row.UNIQINDEX), false, 0, std::u16string(), false);
    }
    const std::string money =
        Popuptext(row.MONEYTYPE == 0 ? "csSpaceshipbuypopup1-1" : "csSpaceshipbuypopup1-2");
    csIcon::SetText(m_strContent, eng::Format(Popuptext("csSpaceshipbuypopup1-3"), row.NAME.value_or(""),
                                              row.PRICE, money));
}

void csSpaceshipbuypopup::OnClickedOK() {
    // The purchase coroutine is started on the view, not on this popup, so the popup can be hidden
    // straight away.
    if (csSpaceshipBuyview* view = m_Parent.get()) view->OnBuySpaceship(m_iBuyspaceshipindex);
    gameObject()->SetActive(false);
}

void csSpaceshipbuypopup::OnClickedCancel() { gameObject()->SetActive(false); }

// ---- the result ----

void csSpaceshipBuyresult::InitSpaceshipBuyresult(csSpaceshipBuyview* parent, const ZGS_MYSPACESHIP& record) {
    m_lpParent = parent;
    const auto row = SpaceshipRow(record.m_iSpaceshipindex);
    if (csSpaceshipicon* icon = m_Spaceshipicon.get())
        icon->InitIcon(nullptr, record, row, false, 0, std::u16string(), false);
    if (csSpaceshipStatus* status = m_SpaceshipStatus.get()) status->InitSpaceshipStatus(record, row.get());
    if (row)
        for (const auto& img : m_imgName) NameArt(img.get(), *row, 1.f);
    // The model depends on the record's kind alone, so it is loaded even when the kind has no
    // table row and the name art is skipped.
    if (eng::SkeletonGraphic* g = Model(m_objSpaceship)) {
        LoadModel(g, record.m_iSpaceshipindex);
        PlayIdle(g);
    }
}

void csSpaceshipBuyresult::OnClickedExit() {
    // The panel hides itself first, then the parent's exit closes the purchase screen under it.
    gameObject()->SetActive(false);
    if (csSpaceshipBuyview* view = m_lpParent.get()) view->OnClickedExit();
}

// ---- the purchase screen ----

void csSpaceshipBuyview::Awake() {
    // This is the upper end of the range NextKind wraps in. Kinds above 99 are left out: rows 1,
    // 12 and 140 give 12. With no tables it stays 0, and NextKind then returns its starting kind.
    m_iMaxSpaceshipindex = 0;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& [kind, row] : db->m_hashSpaceships)
            if (row && row->UNIQINDEX <= 99)
                m_iMaxSpaceshipindex = std::max(m_iMaxSpaceshipindex, row->UNIQINDEX);
    csUIView::Awake();
}

void csSpaceshipBuyview::InitSpaceshipBuyview(std::shared_ptr<const jsSpaceship> row) {
    // A null row leaves the present ship on the screen, so Browse can hand over a lookup result
    // unchecked.
    if (!row) return;
    m_Spaceshipdata = row;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int64_t gold = csIcon::Gold();
    const int32_t crystal = um != nullptr ? um->m_iCrystal : 0;
    csIcon::SetText(m_strGold, gold <= 0 ? std::string("0") : Amount(gold));
    csIcon::SetText(m_strCrystal, crystal < 1 ? std::string("0") : Amount(crystal));

    const int32_t element = row->ELEMENTAL;
    // Valid elements are 0 to 5, and 0 has an empty label. A number outside that range also gets
    // an empty label instead of indexing past the array.
    const bool known = element >= 0 && static_cast<size_t>(element) < kSpaceshipElements.size();
    if (eng::Image* img = m_imgElemental.get()) {
        img->SetSprite(csIcon::LoadSprite(eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", element)));
        if (const csJsondatas* db = csJsondatas::INSTANCE.get();
            db != nullptr && element >= 0 && static_cast<size_t>(element) < db->m_Elementcolors.size() &&
            db->m_Elementcolors[static_cast<size_t>(element)])
            csIcon::SetHtmlColor(m_imgElemental, *db->m_Elementcolors[static_cast<size_t>(element)]);
        NativeScaled(img, 0.5f);
    }
    csIcon::SetText(m_strElemental, known ? kSpaceshipElements[static_cast<size_t>(element)] : "");

    // OnClickedSkin refuses a button whose "Locked" child is active, so buttons 2 to 4 are
    // unlocked here. Buttons 0 and 1 keep the state they have.
    for (size_t b = 2; b < m_btnSkins.size(); ++b) SetChildActive(m_btnSkins[b].get(), "Locked", false);
    if (eng::GameObject* marker = m_objSelected.get(); marker != nullptr && m_btnSkins[0]) {
        eng::Vector3 p = marker->transform()->position();
        p.y = m_btnSkins[0]->transform()->position().y;
        marker->transform()->SetPosition(p);
    }
    // The new skeleton must be in place before OnClickedSkin(0) at the end of this method, which
    // scales it and starts its idle animation.
    if (eng::SkeletonGraphic* g = Model(m_objSpaceship)) LoadModel(g, row->UNIQINDEX);

    const bool ingold = row->MONEYTYPE == 0;
    const int64_t money = ingold ? gold : crystal;
    csIcon::SetText(m_strPrice, Amount(row->PRICE));
    // The colour is a hint and doesn't block buying. At a price of 500, a balance of 499 shows red
    // and 500 shows white.
    if (eng::Text* t = m_strPrice.get()) t->SetColor(money < row->PRICE ? kRed : kWhite);
    // The price's currency, shown by its item's own icon.
    if (eng::Image* i = m_imgCrystal.get()) {
        i->gameObject()->SetActive(!ingold);
        if (eng::Sprite* s = inventory::ItemSprite(kCrystalicon)) i->SetSprite(s);
    }
    if (eng::Image* i = m_imgGold.get()) {
        i->gameObject()->SetActive(ingold);
        if (eng::Sprite* s = inventory::ItemSprite(kGoldicon)) i->SetSprite(s);
    }
    NameArt(m_imgUnitname.get(), *row, 2.f);
    csIcon::SetText(m_strContent, row->UIDESC.value_or(""));
    if (csSpaceshipStatusEx* status = m_SpaceshipStatus.get()) status->InitSpaceshipStatusEx(*row, "C");
    OnClickedSkin(0);
}

void csSpaceshipBuyview::OnClickedSkin(int32_t button) {
    if (button < 0 || static_cast<size_t>(button) >= m_btnSkins.size()) return;
    eng::GameObject* chosen = m_btnSkins[static_cast<size_t>(button)].get();
    if (chosen == nullptr) return;
    // A locked button returns before anything is changed, so the earlier selection, marker and
    // model stay as they were.
    if (const eng::GameObject* locked = chosen->FindChild("Locked"); locked && locked->activeSelf()) return;
    for (size_t b = 0; b < m_btnSkins.size(); ++b)
        SetChildActive(m_btnSkins[b].get(), "Selected", static_cast<int32_t>(b) == button);
    if (eng::GameObject* marker = m_objSelected.get()) {
        eng::Vector3 p = marker->transform()->position();
        // The marker moves vertically only and keeps its own x and z.
        p.y = chosen->transform()->position().y;
        marker->transform()->SetPosition(p);
    }
    if (eng::SkeletonGraphic* g = Model(m_objSpaceship)) {
        g->gameObject()->transform()->SetLocalScale({2.f, 2.f, 1.f});
        PlayIdle(g);
    }
}

int32_t csSpaceshipBuyview::NextKind(int32_t from, int32_t direction, int32_t max, const csJsondatas& db,
                                     const std::vector<int32_t>& owned) {
    // Example with max 5, kind 1 owned and no row for 2: going right from 5 gives 6, which wraps
    // to 1 (owned), then 2 (gap), then 3, which is returned.
    int32_t x = from;
    // At most one full turn: a table where every kind is owned (or missing) ends the search.
    for (int32_t step = 0; step < max; ++step) {
        x += direction;
        if (x < 1) x = max;
        if (x > max) x = 1;
        if (x == from) return from;
        const auto row = db.m_hashSpaceships.find(x);
        if (row == db.m_hashSpaceships.end() || !row->second) continue;  // a gap in the kind numbers
        if (std::find(owned.begin(), owned.end(), x) == owned.end()) return x;
    }
    return from;
}

void csSpaceshipBuyview::Browse(int32_t direction) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !m_Spaceshipdata) return;
    const int32_t from = m_Spaceshipdata->UNIQINDEX;
    const int32_t next = NextKind(from, direction, m_iMaxSpaceshipindex, *db, OwnedKinds());
    // Getting the same kind back means there is nothing else to show. Returning here avoids a
    // refill, which would reset the skin selection.
    if (next == from) return;
    InitSpaceshipBuyview(SpaceshipRow(next));
}

void csSpaceshipBuyview::OnClickedBuy() {
    csSpaceshipbuypopup* popup = m_Questionpopup.get();
    if (popup == nullptr || !m_Spaceshipdata) return;
    popup->gameObject()->SetActive(true);
    popup->InitQuestionpopup(*m_Spaceshipdata);
}

void csSpaceshipBuyview::OnBuySpaceship(int32_t spaceshipindex) {
    if (m_bBusy) return;
    // Set before the coroutine starts, so a second OK arriving meanwhile is dropped by the check
    // above.
    m_bBusy = true;
    StartCoroutine(CoBuySpaceship(spaceshipindex), "CoBuySpaceship");
}

eng::Task csSpaceshipBuyview::CoBuySpaceship(int32_t spaceshipindex) {
    csBusyHold<csSpaceshipBuyview> hold{this, &csSpaceshipBuyview::m_bBusy};
    // An earlier purchase whose answer was lost is dealt with first. If that ship turns up, the
    // callback shows it through ShowBought, and a false result ends here without sending a new
    // request.
    eng::TaskOf<bool> clear =
        m_Buydoubt.ClearToBuy([this](const ZGS_MYSPACESHIP& ship) { ShowBought(ship); });
    if (!co_await clear) co_return;
    // Taken before the request goes out, so that Lost receives the purse as it stood before this
    // purchase could change it.
    const csPurse paid = csPurse::Now();
    // The general refusal message is switched off because ProcessBuySpaceship shows its own, with
    // a way to the market.
    eng::TaskOf<csOutcome<ZGS_BUY_SPACESHIP_SUCC_U>> call = csRequestTask::Call<ZGS_BUY_SPACESHIP_SUCC_U>(
        [spaceshipindex](csNetworkManager& n) { return n.SendBuySpaceship(spaceshipindex); },
        {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_BUY_SPACESHIP_SUCC_U> outcome = co_await call;
    if (outcome.lost()) m_Buydoubt.Lost(spaceshipindex, paid);
    ProcessBuySpaceship(outcome);
}

void csSpaceshipBuyview::ProcessBuySpaceship(const csOutcome<ZGS_BUY_SPACESHIP_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowBought(outcome.value().m_arrDatas[0]);
    } else if (outcome.refused()) {
        // The refusal's callback may run after this screen is gone, so it captures a Ref and
        // checks it instead of capturing this.
        eng::Ref<csSpaceshipBuyview> self(this);
        spaceship::ShowBuyRefusal(outcome.result(), [self] {
            if (csSpaceshipBuyview* s = self.get()) s->OpenMarketplanet();
        });
    }
}

// Reached both from a normal reply and from the check on a lost purchase, so it must not rely on a
// request having just been made.
void csSpaceshipBuyview::ShowBought(const ZGS_MYSPACESHIP& ship) {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    if (csSpaceshipBuyresult* result = m_SpaceshipBuyresult.get()) {
        result->gameObject()->SetActive(true);
        result->InitSpaceshipBuyresult(this, ship);
    }
}

void csSpaceshipBuyview::OpenMarketplanet() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(gameObject(), 6);
}

void csSpaceshipBuyview::OnClickedExit() { CloseScreen(gameObject()); }
