/*
 * Drives the home-world map screen: it places the tiles and area panels once, asks the server for
 * the map, writes the reply into its fields and children, and counts down to the next request. A
 * map travels from InitMosungview through StartGetMap, CoGetMap and ProcessGetMap to ShowMap,
 * which starts CoCountdown; at zero the countdown calls StartGetMap again. Touches are read at
 * each physics step: they choose an area or, while a decoy stands, bring up the reason none can be
 * chosen, and they also drag and zoom the content. m_Placeddecoy, m_arrUsedareas and m_arrTiles
 * are shared by these paths, so ShowMap stores them before it calls the methods that read them.
 */
#include "game/screens/homeworld/csMosungview.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csMosungtile.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csLook.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csResourceManager.h"

namespace {

// Without the data tables the count is 0, and the decoy button then refuses: a used count of 0
// already meets it.
int32_t Daycount() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services ? db->m_Services->MOSUNGDAYCOUNT : 0;
}

// Guards the indexing of m_objAreas: a negative area cast to size_t would become a huge index.
bool ValidArea(int32_t area) { return area >= 0 && area < mosung::kAreas; }

bool ResourcesLoaded() {
    const csResourceManager* rm = csResourceManager::INSTANCE.get();
    return rm != nullptr && rm->m_bResourceload;
}

}  // namespace

csMosungview::csMosungview() { m_bHideback = true; }

// Start, OnShow and InitMosungview all call this, so whichever comes first with the containers
// wired does the work and the later calls return at once. A template that fails to place leaves
// its slot null, and the loops over tiles and areas allow for that.
void csMosungview::Build() {
    // Not before the template has wired the containers (it shows the screen while it builds).
    if (m_bBuilt || !m_tfTileparents[0] || !m_tfTileparents[1] || !m_tfBatchparents[0] ||
        !m_tfBatchparents[1])
        return;
    m_pfMosungtile = eng::Resources::Load<eng::ObjectTemplate>(kTilePath);
    m_pfDecoybatch = eng::Resources::Load<eng::ObjectTemplate>(kAreaPath);
    for (int32_t i = 0; i < mosung::kTiles; ++i) {
        // Rows of six alternate between the two containers: tiles 0-5 go to the first, 6-11 to the
        // second, 12-17 to the first again.
        eng::GameObject* parent = m_tfTileparents[static_cast<size_t>((i / 6) % 2)].get();
        eng::GameObject* tile = csUIView::PlaceUnder(m_pfMosungtile.get(), parent);
        if (tile == nullptr) continue;
        tile->transform()->SetLocalRotation({});
        // The rows laid out as the areas pair their tiles (odd rows half a tile over).
        const eng::Vector2 at = mosung::TilePlace(i);
        tile->transform()->SetLocalPosition({at.x, at.y, 0.f});
        m_objTiles[static_cast<size_t>(i)] = tile;
        if (auto* c = tile->GetComponent<csMosungtile>()) c->InitMosungtile(gameObject(), i);
    }
    for (int32_t a = 0; a < mosung::kAreas; ++a) {
        // The same alternation by rows of five: area 7 gives 7 / 5 = 1, the second container; area
        // 12 gives 2 % 2 = 0, the first.
        eng::GameObject* parent = m_tfBatchparents[static_cast<size_t>((a / 5) % 2)].get();
        eng::GameObject* area = csUIView::PlaceUnder(m_pfDecoybatch.get(), parent);
        if (area == nullptr) continue;
        area->transform()->SetLocalRotation({});
        // Its centre (what a tap is measured to) amid its three tiles; its box hangs below it, in
        // the gap between the tile rows.
        const eng::Vector2 at = mosung::AreaPlace(a);
        area->transform()->SetLocalPosition({at.x, at.y, 0.f});
        if (auto* rect = area->GetComponent<eng::RectTransform>()) {
            rect->SetSizeDelta({mosung::kTileW, kAreaH});
            rect->SetPivot({0.5f, 1.f});
        }
        csLook::SetRole(area, eng::LookRole::Mapped);
        // Areas count from 0 in code and on the wire, from 1 on the screen: area 0 reads "Area 1".
        homeworld::SetChildText(area, "Area", "Area " + std::to_string(a + 1));
        // A standing decoy's bar: centred along the screen's foot (its place is a fraction of the
        // area's box, which stands for the screen), naming its area.
        if (eng::GameObject* bar = area->FindChild("redback")) {
            // With the present constants this is 0.34 * 44 = 14.96 units below the area's origin.
            bar->transform()->SetLocalPosition({0.f, -kDecoybarAt * kAreaH, 0.f});
            homeworld::SetChildText(area, "redback/Decoyhere", "The decoy in Area " + std::to_string(a + 1));
        }
        m_objAreas[static_cast<size_t>(a)] = area;
    }
    m_bBuilt = true;
}

void csMosungview::Start() {
    csUIView::Start();
    Build();
}

void csMosungview::OnShow() {
    Build();
    InitMosungview();
    csNavigator* nav = csNavigator::CURRENT;
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (nav != nullptr && um != nullptr && (hub == nullptr || !hub->IsAdverpopupShown())) {
        // The saved step is kept per user, its key beginning with the user's index. With nothing
        // saved it reads 10000, which is not kTutorial, so no tutorial starts.
        const int32_t step =
            eng::PlayerPrefs::GetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", 10000);
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        // Missing tables count as "not finished yet", so the tutorial still starts.
        if (step == kTutorial && (db == nullptr || !db->IsTutorialMissionResult(step)))
            StartCoroutine(CoStartTutorial(step), "CoStartTutorial");
    }
    csUIView::OnShow();
}

eng::Task csMosungview::CoStartTutorial(int32_t tutorial) {
    // The navigator is looked up again after the wait, since the one OnShow saw may be gone a
    // frame later.
    co_await eng::NextFrame();
    if (csNavigator* nav = csNavigator::CURRENT) nav->StartTutorial(tutorial, nullptr, false);
}

// Puts the screen back to its opening state and asks for a fresh map. It can be called again on a
// screen already built, and returns true whether or not a request went out.
bool csMosungview::InitMosungview() {
    Build();
    // The old countdown must not run on while the new map is on its way, or it could reach zero
    // and ask for another. ShowMap starts the next one.
    StopCoroutine("CoCountdown");
    eng::PlayerPrefs::SetInt(kViewpref, 1);
    // Hides the standing decoy's bar on every area; ShowPanel turns it on again for the one area
    // the reply names.
    for (const auto& area : m_objAreas) homeworld::SetChildActive(area.get(), "redback", false);
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um != nullptr) {
        if (m_strGold) m_strGold->SetText(homeworld::MoneyText(um->m_lGold));
        if (m_strCrystal) m_strCrystal->SetText(homeworld::MoneyText(um->m_iCrystal));
    }
    if (eng::GameObject* content = m_objContent.get()) {
        content->transform()->SetLocalPosition({});
        content->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (content->childCount() > 0 && eng::Screen::width() > 0) {
            // Only the screen's shape matters here, as height is divided by width: 1920x1080 and
            // 1280x720 both give about 0.644, while a wider 2400x1080 gives about 0.516. It goes
            // on the content's child, leaving the content's own scale at 1, where the pinch zoom
            // starts.
            const float s = static_cast<float>(eng::Screen::height()) * 0.0005966333f *
                            (1920.f / static_cast<float>(eng::Screen::width()));
            content->GetChild(0)->transform()->SetLocalScale({s, s, 1.f});
        }
    }
    // No request goes out without a signed-in user and loaded resources; the countdown stays
    // stopped then too.
    if (um != nullptr && um->m_iUserindex > 0 && ResourcesLoaded()) StartGetMap();
    return true;
}

// Gives each tile's mask the size of the back image and centres it on the content instead of on
// its tile. Does nothing without the content or the back image.
void csMosungview::AlignMasks() {
    eng::GameObject* content = m_objContent.get();
    const eng::GameObject* back = m_objBackimage.get();
    if (content == nullptr || back == nullptr) return;
    const auto* backrect = back->GetComponent<eng::RectTransform>();
    for (const auto& ref : m_objTiles) {
        eng::GameObject* tile = ref.get();
        eng::GameObject* mask = tile != nullptr ? tile->FindChild("Maskback") : nullptr;
        if (mask == nullptr) continue;
        // The mask hangs under the content for a moment so that the zero position set below is
        // measured from there.
        mask->transform()->SetParent(content->transform(), true);
        if (auto* rect = mask->GetComponent<eng::RectTransform>()) {
            if (backrect != nullptr) rect->SetSizeDelta(backrect->rect().size());
            rect->SetAnchoredPosition({});
        }
        // Back under its tile, where the next run of this method looks for "Maskback" again.
        mask->transform()->SetParent(tile->transform(), true);
        mask->transform()->SetAsFirstSibling();
    }
}

void csMosungview::StartGetMap() {
    AlignMasks();
    // Sent through the request task: a failed send is tried again, and a map that never comes
    // ends in the generic text instead of a black cover for ever.
    StartCoroutine(CoGetMap(), "CoGetMap");
}

eng::Task csMosungview::CoGetMap() {
    // The request task's own messages for a refusal and for an unreadable reply are turned off,
    // because ProcessGetMap shows the text for both.
    eng::TaskOf<csOutcome<ZGS_GET_MOSUNG_MAP_SUCC_U>> call = csRequestTask::Call<ZGS_GET_MOSUNG_MAP_SUCC_U>(
        [](csNetworkManager& n) { return n.SendGetMosungMap(); },
        {.leadFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_MOSUNG_MAP_SUCC_U> outcome = co_await call;
    ProcessGetMap(outcome);
}

// Only a good reply reaches ShowMap; after anything else the tiles, areas and stamp already held
// stay as they were.
void csMosungview::ProcessGetMap(const csOutcome<ZGS_GET_MOSUNG_MAP_SUCC_U>& outcome) {
    if (outcome.refusedAs<ZGS_GET_MOSUNG_MAP_FAIL_U>() ||
        outcome.undecoded(ZGSProtocol::ZGS_GET_MOSUNG_MAP_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
    if (outcome.ok()) ShowMap(outcome.value());
}

// Stores the tiles and redraws each by its element: 1 to 4 show that element's picture, a locked
// tile shows its cover and price, any other value only loses the cover. IsAreaBlocked reads the
// stored tiles, so ShowMap calls this before it looks for an area to select.
void csMosungview::SetBreaktiles(const mosung::Tiles& tiles, int32_t price, bool adver) {
    m_arrTiles = tiles;
    for (int32_t i = 0; i < mosung::kTiles; ++i) {
        eng::GameObject* tile = m_objTiles[static_cast<size_t>(i)].get();
        if (tile == nullptr) continue;
        const int32_t element = m_arrTiles[static_cast<size_t>(i)].m_iElement;
        if (element >= 1 && element <= 4) {
            if (eng::GameObject* image = tile->FindChild("Element")) {
                image->SetActive(true);
                if (auto* img = image->GetComponent<eng::Image>())
                    if (eng::Sprite* s =
                            homeworld::LoadSafe("Images/UI/Mosung/tile-elemental-0", std::to_string(element)))
                        img->SetSprite(s);
            }
            homeworld::SetChildActive(tile, "blockarea", false);
        } else if (element == mosung::kLocked) {
            homeworld::SetChildActive(tile, "blockarea", true);
            // One price holds for all locked tiles, and 0 is written as "FREE".
            if (auto* c = tile->GetComponent<csMosungtile>())
                if (eng::Text* t = c->m_strPrice.get())
                    t->SetText(price == 0 ? "FREE" : std::to_string(price));
        } else {
            homeworld::SetChildActive(tile, "blockarea", false);
        }
    }
    m_bAdverunlock = adver;
}

// Applies a map reply as a whole. The order matters: used areas, tiles and the placed decoy are
// stored first, since the count, the blocked test and the decoy's panel are worked out from them.
void csMosungview::ShowMap(const ZGS_GET_MOSUNG_MAP_SUCC_U& rec) {
    m_arrUsedareas.clear();
    for (const int32_t area : rec.m_arrUsedslots) {
        // Dropped here, an area off the map can't index m_objAreas further down, and isn't counted
        // in ShowBatchcount either.
        if (ValidArea(area))
            m_arrUsedareas.push_back(area);
        else
            eng::Debug::LogWarning("home-world map: used area {} is off the map; ignored", area);
    }
    // Held with the map it came with, and sent back by Battlestart.
    m_iMapstamp = rec.m_iMapnumber;
    // The reply's one value the map itself does not use counts the rewards the server still holds
    // for the player: while there are any, their button is offered (a claim hides it again).
    if (eng::GameObject* button = m_btnReaminreward.get()) button->SetActive(rec.m_iExtra > 0);
    m_iRemaintime = rec.m_iRenewalseconds;
    m_iUnlockprice = rec.m_iUnlockprice;
    // Tile counts and today's count (areas used plus the decoy standing) are the user state's.
    const int32_t left = Daycount() - rec.m_iUsedslotcount;
    SetBreaktiles(rec.m_arrTiles, rec.m_iUnlockprice, rec.m_iAdver == 1);
    const PlacedDecoyRecord& placed = rec.m_arrPlaceddecoy[0];
    // The reply's record replaces the held one even when it names no decoy: a decoy that ended or
    // was withdrawn since the last map is gone, and keeping it would block the area taps and send
    // its battle for a decoy the server no longer has.
    m_Placeddecoy = placed;
    ShowBatchcount();
    // An id below 1 means no decoy stands. The decoy button is then freed and, if placements are
    // left today, the lowest-numbered area that isn't blocked is selected for the player.
    if (placed.m_iPlacementid < 1) {
        homeworld::SetChildActive(m_btnSelect.get(), "disable", false);
        if (left > 0)
            for (int32_t a = 0; a < mosung::kAreas; ++a)
                if (!IsAreaBlocked(a)) {
                    SelectArea(a);
                    break;
                }
    } else {
        homeworld::SetChildActive(m_btnSelect.get(), "disable", true);
        ShowPanel(placed);
    }
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMosungbox();
    // Cleared on every area before the used ones are marked, so an area no longer used loses its
    // mark from the previous map.
    for (const auto& area : m_objAreas) homeworld::SetChildActive(area.get(), "Lockedback", false);
    for (const int32_t area : m_arrUsedareas)
        homeworld::SetChildActive(m_objAreas[static_cast<size_t>(area)].get(), "Lockedback", true);
    // A countdown still running has to end first: two loops would each take one off m_iRemaintime
    // every second, and the clock would run twice as fast.
    StopCoroutine("CoCountdown");
    StartCoroutine(CoCountdown(), "CoCountdown");
    m_bReloadmap = false;
    // The notice has a fixed first part and a second chosen by m_iMailed; the hub's mail is
    // refreshed only when that is 1.
    if (rec.m_iWithdrawal == 1) {
        std::string text = homeworld::Popupcode("csDecoywithdrawpopup1-2") + "<BR>";
        if (rec.m_iMailed == 1) {
            text += homeworld::Popupcode("csDecoywithdrawpopup1-3");
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMail();
        } else {
            text += homeworld::Popupcode("csDecoywithdrawpopup1-4");
        }
        csMessagePopup::ShowPopup(text);
    }
    // Lifted last, so the player first sees the map with its areas, tiles and decoy already in
    // place.
    if (eng::GameObject* cover = m_objBlackback.get()) cover->SetActive(false);
}

// The panel of a decoy's area; an area off the map shows no panel.
void csMosungview::ShowPanel(const PlacedDecoyRecord& record) {
    if (!ValidArea(record.m_iSlot)) {
        eng::Debug::LogWarning("home-world map: decoy area {} is off the map", record.m_iSlot);
        return;
    }
    eng::GameObject* panel = m_objAreas[static_cast<size_t>(record.m_iSlot)].get();
    if (panel == nullptr) return;
    homeworld::SetChildActive(panel, "redback", true);
    homeworld::SetChildActive(panel, "Selected", false);
    homeworld::SetChildText(panel, "redback/Trycount", std::to_string(record.m_iTrycount));
    panel->SendMessage("ShowCharacter");
    homeworld::SetChildActive(panel, "redback/Withdraw", false);
    // The message hands over this screen and not the record; both callers have stored the record
    // in m_Placeddecoy by then.
    panel->SendMessage("InitDecoyingdata", static_cast<eng::Object*>(this));
}

// Shows a new placement at once, without waiting for another map: the record is held, the decoy
// button closed, the panel opened and the count lowered. A record without a valid id changes
// nothing.
void csMosungview::CompleteBatch(const PlacedDecoyRecord& record) {
    if (record.m_iPlacementid < 1) return;
    m_Placeddecoy = record;
    homeworld::SetChildActive(m_btnSelect.get(), "disable", true);
    ShowPanel(record);
    ShowBatchcount();
}

// The placements left today: the day's count less the areas used and the decoy standing, the
// same count the decoy button holds to, so that a placement shows at once.
void csMosungview::ShowBatchcount() {
    const int32_t standing = m_Placeddecoy.m_iPlacementid > 0 ? 1 : 0;
    // With a day count of 5, two areas used and a decoy standing, 5 - 2 - 1 shows 2.
    const int32_t left = Daycount() - static_cast<int32_t>(m_arrUsedareas.size()) - standing;
    if (m_strMosungbatchcount) m_strMosungbatchcount->SetText(std::to_string(left));
}

// Copies the reply's block field by field into the map's own record, the centre tile index
// becoming the slot, and leaves the id check to the other overload.
void csMosungview::CompleteBatch(const DecoyBlock& record) {
    PlacedDecoyRecord placed;
    placed.m_iPlacementid = record.UNIQINDEX;
    placed.m_iDecoyindex = record.HOMEWORLDINDEX;
    placed.m_iTrycount = record.TRYCOUNT;
    placed.m_iSlot = record.TILECENTERINDEX;
    placed.m_iExtra = record.LEVEL;
    placed.m_lPlacementtime = record.BATCHTIME;
    CompleteBatch(placed);
}

// Takes one off before showing, so 60 seconds in the reply read as 59 at once and a value of 1
// fetches without any wait. The loop ends when it asks for the map; the reply's ShowMap starts a
// new one.
eng::Task csMosungview::CoCountdown() {
    for (;;) {
        --m_iRemaintime;
        if (m_iRemaintime <= 0) {
            StartGetMap();
            co_return;
        }
        if (m_strRemaintime) m_strRemaintime->SetText(homeworld::Hms(m_iRemaintime));
        co_await eng::WaitSeconds(1.f);
    }
}

// Marks the area as selected or as not open to a decoy, one or the other. A blocked area is
// remembered too, so the decoy button can refuse it. The marks on other areas are left alone:
// HandleTouches clears them before it calls this.
void csMosungview::SelectArea(int32_t area) {
    if (!ValidArea(area)) return;
    m_iSelectedarea = area;
    const bool blocked = IsAreaBlocked(area);
    eng::GameObject* panel = m_objAreas[static_cast<size_t>(area)].get();
    homeworld::SetChildActive(panel, "Selected", !blocked);
    homeworld::SetChildActive(panel, "Nobatch", blocked);
}

bool csMosungview::IsAreaBlocked(int32_t area) const {
    return mosung::IsAreaBlocked(m_arrTiles, m_arrUsedareas, area);
}

// Checks run from the widest refusal to the narrowest: a decoy already standing, no placements
// left today, a blocked area, no decoy reached. The first that applies shows its text and ends the
// press.
void csMosungview::OnClickedDecoyselect() {
    const eng::GameObject* button = m_btnSelect.get();
    // The button's "disable" child doubles as the flag for a standing decoy; ShowMap and
    // CompleteBatch keep it in step with the record.
    const eng::GameObject* disable = button != nullptr ? button->FindChild("disable") : nullptr;
    if (disable != nullptr && disable->activeSelf()) {
        csMessagePopup::ShowPopup(kDecoyStanding);
        return;
    }
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    if (um->m_iUnlockmosungcount >= Daycount()) {
        csMessagePopup::ShowPopup(kNoPlacementToday);
        return;
    }
    if (IsAreaBlocked(m_iSelectedarea)) {
        csMessagePopup::ShowPopup(kAreaBlocked);
        return;
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t decoy =
        db != nullptr ? mosung::ChooseDecoy(db->m_hashDecoyCsvs, um->NORMALLASTMISSION()) : 0;
    // No decoy reached yet: decoy 0 is no decoy, so nothing is placed.
    if (decoy == 0) {
        eng::Debug::LogWarning("home-world map: no decoy is open at mission {}", um->NORMALLASTMISSION());
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
        return;
    }
    // Set before the message below, because the placement screen reads it from this screen.
    m_iChosendecoy = decoy;
    if (eng::GameObject* placement = m_Decoybatchview.get()) {
        placement->SetActive(true);
        placement->SendMessage("InitDecoybatchview", static_cast<eng::Object*>(this));
    }
}

// Passes on the hub's answer, or false when there is no hub.
bool csMosungview::Battlestart() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub == nullptr) return false;
    return hub->Decoystart(m_Placeddecoy.m_iPlacementid, m_Placeddecoy.m_iSlot, m_Placeddecoy.m_iDecoyindex,
                           m_iMapstamp);
}

void csMosungview::OnClickedExit() {
    // Hidden before it is destroyed, so it is out of sight from this call on.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

void csMosungview::FixedUpdate() {
    csUIView::FixedUpdate();
    HandleTouches();
}

// Tells three cases apart: no value when the touch belongs to something else, a value with tile
// false over bare ground, and a value with tile true over a tile.
std::optional<csMosungview::MapTouch> csMosungview::TileUnder(const eng::Touch& touch) {
    eng::GameObject* content = m_objContent.get();
    // Over the map itself (this screen's own ground and its content) the touch is the map's; over
    // anything else shown on the canvas (a button, a popup) it is not.
    if (eng::GameObject* top = eng::EventSystem::RaycastAt(touch.position);
        top != nullptr && top != gameObject() && !(content != nullptr && top->IsChildOf(content)))
        return std::nullopt;
    // The first test lets through whatever lies under the content, so this one looks at all the
    // hits for a button among them.
    eng::EventSystem::RaycastAll(touch.position, m_Hits);
    for (const eng::GameObject* hit : m_Hits)
        if (hit != nullptr && hit->tag() == "BUTTON") return std::nullopt;
    MapTouch on;
    // Without a main camera the touch still counts as the map's, but with no tile under it.
    if (const eng::Camera* camera = eng::Camera::main()) {
        const eng::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.f});
        on.point = {world.x, world.y};
        const eng::Collider2D* hit = eng::Physics2D::OverlapPoint(on.point);
        on.tile = hit != nullptr && hit->gameObject()->name() == kTileName;
    }
    return on;
}

// Follows one touch over many steps. m_bTouchheld says a finger is being followed, m_bTapping that
// it may still be a tap, and m_bLifted that an ended touch may still be listed.
void csMosungview::WatchTapWhilePlaced(int count) {
    // A decoy stands: a tap on the map chooses no area, and says why; a drag only moves the map.
    if (count == 0) m_bLifted = false;
    if (m_bTouchheld) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        // A finger can vanish between two physics steps, so an empty list counts as lifted just
        // like a single touch in its Ended phase.
        const bool lifted = count == 0 || (count == 1 && touch.phase == eng::TouchPhase::Ended);
        if (count == 1) {
            const float dx = touch.position.x - m_vecTapstart.x, dy = touch.position.y - m_vecTapstart.y;
            // Squares are compared to save the root: a move of 8 by 8 pixels gives 128, under 144,
            // and stays a tap; 9 by 9 gives 162 and is a drag. Once cleared, the flag stays so for
            // this touch, even if the finger returns.
            if (dx * dx + dy * dy > kTapSlop * kTapSlop) m_bTapping = false;
        } else if (count > 1) {
            // A second finger means a zoom, so the tap is given up.
            m_bTapping = false;
        }
        if (!lifted) return;
        m_bTouchheld = false;
        if (m_bTapping) csMessagePopup::ShowPopup(kDecoyStanding);
        m_bTapping = false;
        // Only a finger still in the list needs remembering; with a count of 0 there is nothing
        // left to mistake for a new touch.
        if (count == 1) Lifted(touch);
        return;
    }
    if (count != 1) return;
    const eng::Touch touch = eng::Input::GetTouch(0);
    const std::optional<MapTouch> on = TileUnder(touch);
    if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) {
        // A finger lifted stays listed until its frame ends: the one just looked at is not new. One
        // that came and went within a frame is a tap.
        if (m_bLifted && touch.fingerId == m_iLiftedfinger && touch.position.x == m_vecLiftedat.x &&
            touch.position.y == m_vecLiftedat.y)
            return;
        if (touch.phase == eng::TouchPhase::Ended && on && on->tile)
            csMessagePopup::ShowPopup(kDecoyStanding);
        // Remembered so that further physics steps in the same frame, which see the same ended
        // touch, don't show the message again.
        Lifted(touch);
        return;
    }
    // A touch that begins off the tiles is followed as well, but with no tap in it, so sliding
    // onto a tile later brings up nothing.
    m_bTouchheld = true;
    m_bTapping = on && on->tile;
    m_vecTapstart = touch.position;
}

// The position is kept beside the id because ids can be used again: the same id at another place
// is taken as a new touch.
void csMosungview::Lifted(const eng::Touch& touch) {
    m_bLifted = true;
    m_iLiftedfinger = touch.fingerId;
    m_vecLiftedat = touch.position;
}

// Measures from where the finger stood at the last step. If it went from 100 to 110 in a frame
// with two steps, they get 10 and 0, not 10 twice; if two frames pass without a step, the one
// after them gets the movement of both. A finger not seen in this slot before falls back on its
// frame's movement.
eng::Vector2 csMosungview::SinceLastStep(const eng::Touch& touch, int slot) const {
    if (slot < m_iSeen && m_Seen[static_cast<size_t>(slot)].finger == touch.fingerId) {
        const eng::Vector2 last = m_Seen[static_cast<size_t>(slot)].at;
        return {touch.position.x - last.x, touch.position.y - last.y};
    }
    return touch.deltaPosition;
}

// Works in three parts: measure each finger's movement, choose an area or watch for a tap, then
// drag and zoom the content.
void csMosungview::HandleTouches() {
    eng::GameObject* content = m_objContent.get();
    const int count = eng::Input::touchCount();
    // A frame's movement would count again at each of its physics steps: each step takes only
    // what moved since the last one (for a finger new to it, its frame's movement).
    m_Moved = {};
    for (int i = 0; i < std::min(count, 2); ++i) {
        const eng::Touch touch = eng::Input::GetTouch(i);
        // Must come before the line below overwrites the slot, and m_iSeen changes only after the
        // loop, or there would be no earlier position to measure from.
        m_Moved[static_cast<size_t>(i)] = SinceLastStep(touch, i);
        m_Seen[static_cast<size_t>(i)] = {touch.fingerId, touch.position};
    }
    m_iSeen = std::min(count, 2);
    if (m_Placeddecoy.m_iPlacementid < 1) {
        m_bTapping = false;
        // An area is chosen as the finger lands on a tile, not as it lifts. The held flag then
        // blocks another choice until all fingers are off the screen.
        if (m_bTouchheld) {
            if (count == 0) m_bTouchheld = false;
        } else if (count == 1) {
            const std::optional<MapTouch> on = TileUnder(eng::Input::GetTouch(0));
            // Returning here also skips the drag and zoom, so a press on a button or popup doesn't
            // move the map beneath it.
            if (!on) return;
            if (on->tile) {
                std::array<eng::Vector2, mosung::kAreas> centres;
                for (int32_t a = 0; a < mosung::kAreas; ++a) {
                    eng::GameObject* panel = m_objAreas[static_cast<size_t>(a)].get();
                    // All marks are cleared first, as SelectArea sets only those of the area it is
                    // given.
                    homeworld::SetChildActive(panel, "Selected", false);
                    homeworld::SetChildActive(panel, "Nobatch", false);
                    // A missing panel is never the nearest.
                    const eng::Vector3 p =
                        panel != nullptr ? panel->transform()->position() : eng::Vector3{1e9f, 1e9f, 0.f};
                    centres[static_cast<size_t>(a)] = {p.x, p.y};
                }
                SelectArea(mosung::NearestArea(centres, on->point));
                m_bTouchheld = true;
            }
        }
    } else {
        WatchTapWhilePlaced(count);
    }
    if (content == nullptr || count < 1) return;
    eng::Transform* t = content->transform();
    const eng::Touch first = eng::Input::GetTouch(0);
    const eng::Touch second = count >= 2 ? eng::Input::GetTouch(1) : eng::Touch{};
    const eng::Vector2 da = m_Moved[0], db = m_Moved[1];
    if (da.x != 0.f || da.y != 0.f) {
        // The first finger alone moves the map, even during a zoom: 10 pixels become 10 * 0.004 *
        // 100 = 4 units.
        t->Translate(da.x * kDrag * kUnit, da.y * kDrag * kUnit, 0.f);
        eng::Look::MarkDirty();  // the tiles are drawn where the map now stands
    }
    // Zoom needs exactly two fingers; with three or more the map is only dragged.
    if (count != 2) return;
    const eng::Vector2 a = first.position, b = second.position;
    // The earlier positions are worked back from this step's movement, so the zoom too counts each
    // movement once.
    const eng::Vector2 a0{a.x - da.x, a.y - da.y};
    const eng::Vector2 b0{b.x - db.x, b.y - db.y};
    auto dist = [](eng::Vector2 p, eng::Vector2 q) {
        return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
    };
    // Fingers moving from 200 to 250 pixels apart give 50 * 0.001 = 0.05 more scale; closing them
    // gives a negative value.
    const float e = (dist(a, b) - dist(a0, b0)) * kPinch;
    const eng::Vector3 scale = t->localScale();
    // Each axis is held between 1 and 1.6: from 1.58, a further 0.05 stops at 1.6.
    t->SetLocalScale({std::clamp(scale.x + e, 1.f, 1.6f), std::clamp(scale.y + e, 1.f, 1.6f), 1.f});
    t->Translate(-e * kUnit, -e * kUnit, 0.f);
    if (e != 0.f) eng::Look::MarkDirty();
}
