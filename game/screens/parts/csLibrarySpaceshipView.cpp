/*
 * Presents one owned ship and lets the player step to the others without opening a new view.
 * InitSpaceshipView does the full set-up for a record: it marks the ship as seen, loads art, log,
 * title and tag, and ends by selecting the first skin. The arrows go through Navigate, which finds
 * the next owned ship and runs the same set-up on the same view, so whatever a ship can change
 * must be set again there. OnCreate has to run first, because Navigate does nothing until it has
 * found the highest ship number.
 */
#include "game/screens/parts/csLibrarySpaceshipView.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/parts/csLibraryKit.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLibrarySkins.h"

namespace {

using librarykit::Child;
using librarykit::MoveMarker;
using librarykit::SetShown;

// Gives null when the holder, its first child or the graphic is absent, so callers need a single
// check.
eng::SkeletonGraphic* ArtOf(const eng::Ref<eng::GameObject>& holder) {
    eng::GameObject* h = holder.get();
    eng::GameObject* art = h && h->childCount() > 0 ? h->GetChild(0) : nullptr;
    return art ? art->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

std::optional<int32_t> Decimal(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int32_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

// The result is a table even on failure, never a null pointer. InitSpaceshipView tests only the
// pointer, so a failed read is not tried again for this view.
std::shared_ptr<const std::vector<csTablerow>> csLibrarySpaceshipView::ReadLogs(const eng::TextAsset* asset) {
    auto rows = std::make_shared<std::vector<csTablerow>>();
    std::string error;
    if (asset == nullptr || !csTablereader::TryReadCryptTable(kLogTable, asset, *rows, &error)) {
        eng::Debug::LogWarning("spaceship logs: {}", asset == nullptr ? std::string("no table") : error);
        // Drops rows that were read before the failure, so a broken table counts as empty instead
        // of partly filled.
        rows->clear();
    }
    return rows;
}

std::optional<std::string> csLibrarySpaceshipView::LogOf(const std::vector<csTablerow>& rows,
                                                         int32_t spaceshipindex) {
    for (const csTablerow& row : rows) {
        const auto number = row.find("SPACESHIPINDEX");
        // An unreadable number compares as different from every ship number, so its row is passed
        // over. The first matching row wins, and a match without a LOG column gives an empty text
        // rather than none.
        if (number == row.end() || Decimal(number->second) != spaceshipindex) continue;
        const auto log = row.find("LOG");
        std::string text = log != row.end() ? log->second : std::string();
        // The search resumes just behind the inserted line break: in "a<KR>b" the mark is at 1,
        // the text becomes "a\nb" and the next search starts at 2.
        for (size_t at = text.find("<KR>"); at != std::string::npos; at = text.find("<KR>", at + 1))
            text.replace(at, 4, "\n");
        return text;
    }
    return std::nullopt;
}

// Finds the highest table number up to 99, the upper end of the range Navigate walks: ships 2, 5,
// 30 and 150 give 30. Without a database it stays 0 and the arrows do nothing.
void csLibrarySpaceshipView::OnCreate() {
    m_iMaxspaceshipindex = 0;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& [number, row] : db->m_hashSpaceships)
            if (row && row->UNIQINDEX <= 99)
                m_iMaxspaceshipindex = std::max(m_iMaxspaceshipindex, row->UNIQINDEX);
}

void csLibrarySpaceshipView::InitSpaceshipView(const ZGS_MYSPACESHIP& record) {
    m_Myspaceship = record;
    // Only the first skin button stays visible. The "New" marks are cleared from index 2 on, the
    // buttons whose clicks store a rank key.
    for (size_t i = 2; i < m_btnSkins.size(); ++i) SetShown(Child(m_btnSkins[i], "New"), false);
    for (size_t i = 1; i < m_btnSkins.size(); ++i) SetShown(m_btnSkins[i].get(), false);
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The key joins user and owned ship: user 42 opening the ship with unique index 71 stores 1
    // under "42_ISSPACESHIPCARD71". It uses the unique index, not the ship number, so two ships of
    // one kind are tracked apart.
    eng::PlayerPrefs::SetInt(
        csPrefkeys::PerUser(user ? user->m_iUserindex : 0, csPrefkeys::ISSPACESHIPCARD, record.m_iUniqindex),
        1);
    MoveMarker(m_objSelected.get(), m_btnSkins[0].get());

    // The number is padded to three digits, so ship 2 loads "Plane_002". The forced Initialize
    // makes the graphic take up the new path, since the same object is reused from ship to ship.
    if (eng::SkeletonGraphic* art = ArtOf(m_objSpaceship)) {
        art->SetSkeletonDataPath(
            eng::Format("Spine/Plane/Plane_{0:D3}_SkeletonData", record.m_iSpaceshipindex));
        art->initialSkinName = "default";
        art->Initialize(true);
        art->Advance(0.f);
    }

    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Rows handed in by the picker, or kept from an earlier ship, skip the load.
    if (!m_Logs) {
        eng::Ref<eng::TextAsset> asset =
            db ? db->LoadTextAsset(db->SCRIPTS, kLogTable) : eng::Ref<eng::TextAsset>();
        m_Logs = ReadLogs(asset.get());
    }
    // A ship without a log row leaves the text already shown in place. The height is taken after
    // SetText because it depends on the new text; the width is kept.
    if (const auto log = LogOf(*m_Logs, record.m_iSpaceshipindex))
        if (eng::Text* content = m_strContent.get()) {
            content->SetText(*log);
            if (eng::RectTransform* rt = content->gameObject()->rectTransform())
                rt->SetSizeDelta({rt->sizeDelta().x, content->preferredHeight()});
        }

    // Cleared before the lookup, so a ship missing from the table shows an empty title instead of
    // the previous ship's name.
    m_Spaceshipdata.reset();
    if (db != nullptr)
        if (const auto it = db->m_hashSpaceships.find(record.m_iSpaceshipindex);
            it != db->m_hashSpaceships.end())
            m_Spaceshipdata = it->second;
    if (eng::Text* title = m_strTitle.get()) {
        title->SetText(m_Spaceshipdata ? m_Spaceshipdata->NAME.value_or("") : "");
        if (eng::RectTransform* rt = title->gameObject()->rectTransform())
            rt->SetSizeDelta({title->preferredWidth(), rt->sizeDelta().y});
    }
    if (eng::Image* tag = m_imgTag2.get()) {
        const std::string name = m_Spaceshipdata ? m_Spaceshipdata->TAGIMG.value_or("") : "";
        // A tag named out of its folder is not loaded.
        tag->SetSprite(csLibrarySkins::SafeName(name)
                           ? eng::Resources::Load<eng::Sprite>("Images/UI/Spaceship/Names/" + name)
                           : nullptr);
        tag->SetNativeSize();
        if (eng::RectTransform* rt = tag->gameObject()->rectTransform())
            rt->SetSizeDelta(rt->sizeDelta() * 2.f);
    }
    // Comes last because it starts the idle animation on the skeleton rebuilt above and moves the
    // selection back to the first skin.
    OnClickedSkin(0);
}

void csLibrarySpaceshipView::OnClickedSkin(int32_t skin) {
    if (skin < 0 || skin >= static_cast<int32_t>(m_btnSkins.size())) return;
    const eng::Ref<eng::GameObject>& button = m_btnSkins[static_cast<size_t>(skin)];
    // An active "Locked" child makes the click a no-op before anything changes, so the earlier
    // selection stays.
    if (eng::GameObject* locked = Child(button, "Locked"); locked && locked->activeSelf()) return;
    for (size_t i = 0; i < m_btnSkins.size(); ++i)
        SetShown(Child(m_btnSkins[i], "Selected"), static_cast<int32_t>(i) == skin);
    MoveMarker(m_objSelected.get(), button.get());
    if (eng::SkeletonGraphic* art = ArtOf(m_objSpaceship)) {
        art->transform()->SetLocalScale({2.f, 2.f, 1.f});
        // The order matters: the rebuilt skeleton gets its animation, Advance(0) applies the first
        // pose without moving time on, and the rectangle is then fitted to that pose.
        art->Initialize(true);
        art->ClearTracks();
        art->SetAnimation(0, "idle_Plane", true);
        art->Advance(0.f);
        art->MatchRectTransformWithBounds();
    }
    static const csPrefkeys::Key* kRankKeys[] = {&csPrefkeys::ISSPACESHIPCARD_RANKB,
                                                 &csPrefkeys::ISSPACESHIPCARD_RANKA,
                                                 &csPrefkeys::ISSPACESHIPCARD_RANKS};
    // Skins 2, 3 and 4 map to the B, A and S keys through skin - 2; skins 0 and 1 store nothing.
    // The range check at the top keeps this index within the three keys.
    if (skin >= 2) {
        const csUserManager* user = csUserManager::INSTANCE.get();
        eng::PlayerPrefs::SetInt(csPrefkeys::PerUser(user ? user->m_iUserindex : 0, *kRankKeys[skin - 2],
                                                     m_Myspaceship.m_iUniqindex),
                                 1);
        SetShown(Child(button, "New"), false);
    }
}

void csLibrarySpaceshipView::Navigate(bool right) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr || m_iMaxspaceshipindex < 1) return;
    // Both lists are indexed directly by ship number, hence one slot more than the maximum, with
    // slot 0 unused. Ships outside 1 to the maximum are left out, so the arrows cannot reach them.
    std::vector<bool> owned(static_cast<size_t>(m_iMaxspaceshipindex) + 1, false);
    std::vector<const ZGS_MYSPACESHIP*> records(owned.size(), nullptr);
    for (const auto& [uniq, ship] : user->m_hashMyspaceships)
        if (ship.m_iSpaceshipindex >= 1 && ship.m_iSpaceshipindex <= m_iMaxspaceshipindex) {
            owned[static_cast<size_t>(ship.m_iSpaceshipindex)] = true;
            records[static_cast<size_t>(ship.m_iSpaceshipindex)] = &ship;
        }
    const int32_t from = m_Myspaceship.m_iSpaceshipindex;
    // With ships 2 and 5 owned, going right from 5 wraps round to 2 and going left from 2 gives 5.
    // When no other ship is owned the start number comes back and the view is left untouched.
    const int32_t n = csLibraryOperatorView::Walk(from, m_iMaxspaceshipindex, right, owned);
    if (n == from || records[static_cast<size_t>(n)] == nullptr) return;
    // Copied, so the set-up works on its own record and not on a reference into the player's map.
    const ZGS_MYSPACESHIP record = *records[static_cast<size_t>(n)];
    InitSpaceshipView(record);
}

void csLibrarySpaceshipView::OnClickedLeft() { Navigate(false); }
void csLibrarySpaceshipView::OnClickedRight() { Navigate(true); }

void csLibrarySpaceshipView::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
