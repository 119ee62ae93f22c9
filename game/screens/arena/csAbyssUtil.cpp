/*
 * Holds the lookups, countdowns and widget fillers that the abyss screens share. Data comes from
 * two global instances, the loaded tables and the user's state, and while one of them is absent
 * the lookups answer with 0, null or an empty list. Tier and boss rows are read by column name,
 * and the Show functions put their values into the icons and skin frames that the template
 * builders made, relying on those trees' child names and order. The functions keep no state of
 * their own: a countdown lives in the caller's variable.
 */
#include "game/screens/arena/csAbyssUtil.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csResourcename.h"

namespace abyss {

namespace {

// A tick is 100 nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

// The whole text must be one number: "12a", " 12", an empty text and a value too large for 64 bits
// give 0, while "-5" gives -5.
int64_t ParseInt64(std::string_view text) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

eng::Text* TextOf(eng::GameObject* obj) { return obj != nullptr ? obj->GetComponent<eng::Text>() : nullptr; }

}  // namespace

// The result points into the loaded tables, so it must not be kept beyond their lifetime. Null
// means that no event is set.
const jsAbysseventinfo* Eventinfo() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services && db->m_Services->ABYSSEVENT ? &*db->m_Services->ABYSSEVENT
                                                                         : nullptr;
}

int32_t DailyTickets() {
    const jsAbysseventinfo* info = Eventinfo();
    return info != nullptr ? info->DAILYTICKETCOUNT : 0;
}

int32_t Tickets() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return 0;
    const auto it = um->m_hashMyitems.find(kTicketitem);
    return it == um->m_hashMyitems.end() ? 0 : it->second.m_iCount;
}

// Seconds until the next midnight in UTC, or 0 when no ticket is due. At 18:30:00, 66600 seconds
// have passed, which leaves 19800. Part seconds are dropped before subtracting, so a wait is never
// shorter than 1.
int64_t TicketSeconds(int32_t held) {
    if (held >= DailyTickets()) return 0;
    const eng::DateTime now = eng::Clock::UtcNow();
    return 86400 - (now.Ticks() - now.Date().Ticks()) / kTicksPerSecond;
}

int32_t Lastday() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr ? um->m_Abyssdata.ENDDATE : 0;
}

// Shows the value first and then takes one off, so the caller sets the pace and should call once a
// second. From 0 on, the label is left alone.
void TicketStep(int64_t& seconds, const eng::Ref<eng::Text>& label) {
    if (seconds < 1) return;
    csIcon::SetText(label, arena::Hms(seconds));
    --seconds;
}

void RemainStep(int64_t& seconds, const eng::Ref<eng::Text>& label, std::string_view endkey) {
    if (seconds <= 0) {
        csIcon::SetText(label, arena::Popupcode(endkey));
        return;
    }
    // For 93784 seconds, d is 1 and r is 7384, which gives 2 hours, 3 minutes and 4 seconds. The
    // text's placeholders take them in that order.
    const int64_t d = seconds / 86400, r = seconds % 86400;
    csIcon::SetText(label,
                    eng::Format(arena::Popupcode("csAbyssminialim1-1"), d, r / 3600, (r / 60) % 60, r % 60));
    --seconds;
}

// Null rows are dropped, and the order is that of the map's own iteration.
std::vector<csRow> Bosses() {
    std::vector<csRow> rows;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        for (const auto& [key, row] : db->m_hashAybssmissionCsvs)
            if (row) rows.push_back(row);
    return rows;
}

std::vector<int64_t> BossHps() {
    std::vector<int64_t> hps;
    // An unreadable value becomes 0 but keeps its place, so index i here and in Bosses means the
    // same boss.
    for (const csRow& row : Bosses()) hps.push_back(ParseInt64(arena::Column(row, "BOSSHP")));
    return hps;
}

// Every boss owns an equal share of the bar, whatever its hit points. With {100, 300} and a score
// of 250, the first gives 0.5, the 150 left give half of the second share, and the result is 0.75.
float ScoreBar(int64_t score, std::span<const int64_t> hps) {
    float value = 0.f;
    if (hps.empty()) return value;
    const double s = 1.0 / static_cast<double>(hps.size());
    int64_t left = score;
    for (const int64_t h : hps) {
        if (left < 1) break;
        if (left >= h) {
            value += static_cast<float>(s);
            left -= std::max<int64_t>(h, 0);  // a broken row takes nothing
        } else {
            // Here left is at least 1 and below h, so h cannot be zero in the division.
            value += static_cast<float>(s * static_cast<double>(left) / static_cast<double>(h));
            left = 0;
        }
    }
    return value;
}

int32_t TierCount() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? static_cast<int32_t>(db->m_hashAybssrankCsvs.size()) : 0;
}

// Null means there is no such tier, and the mark functions below use that as their test.
csRow TierRow(int32_t tier) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashAybssrankCsvs.find(tier);
    return it == db->m_hashAybssrankCsvs.end() ? nullptr : it->second;
}

eng::Sprite* TierMark(int32_t tier) {
    if (!TierRow(tier)) return nullptr;
    // The 0 is fixed text and not padding: tier 3 gives "abysstier-icon-03".
    return csIcon::LoadSprite(std::string(kAbyssFolder) + "abysstier-icon-0" + std::to_string(tier));
}

// For an unknown tier the image keeps the sprite it has.
void SetTierMark(const eng::Ref<eng::Image>& img, int32_t tier) {
    if (!img || !TierRow(tier)) return;
    img->SetSprite(TierMark(tier));
}

// User 42, the name "Seen" and an end day of 7 give "42Seen7". Values are thus kept apart by user,
// and an event with another end day starts with fresh keys.
std::string PrefKey(std::string_view name) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t user = um != nullptr ? um->m_iUserindex : 0;
    return std::to_string(user) + std::string(name) + std::to_string(Lastday());
}

eng::Sprite* LoadUnder(std::string_view root, std::string_view name) {
    const auto path = csResourceunder(root, name);
    return path ? csIcon::LoadSprite(*path) : nullptr;
}

// Null when the item is unknown, its row is null or it has no icon name.
eng::Sprite* ItemIcon(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashIteminfo.find(item);
    if (it == db->m_hashIteminfo.end() || !it->second || !it->second->ICON) return nullptr;
    return LoadUnder("Images/UI/", *it->second->ICON);
}

void ShowRewardIcons(const std::array<eng::Ref<eng::Image>, 4>& icons, const csRow& row) {
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icon 0 reads its item from DATA1 and its count from DATA11, icon 3 from DATA4 and
        // DATA44. An empty item column leaves the icon as it was.
        const std::string k = std::to_string(i + 1);
        const std::string item = arena::Column(row, "DATA" + k);
        eng::Image* icon = icons[i].get();
        if (item.empty() || icon == nullptr) continue;
        icon->SetSprite(ItemIcon(arena::IntColumn(row, "DATA" + k)));
        eng::GameObject* count = icon->gameObject()->FindChild("Count");
        if (eng::Text* t = TextOf(count != nullptr && count->childCount() > 0 ? count->GetChild(0) : nullptr))
            t->SetText(arena::Column(row, "DATA" + k + k));
    }
}

void ShowSkinFrames(const std::array<eng::Ref<eng::Image>, 2>& skins, const csRow& top) {
    for (size_t i = 0; i < skins.size(); ++i) {
        // Skins follow the four item rewards: frame 0 takes its skin from DATA5 and its own
        // picture from DATA55, frame 1 from DATA6 and DATA66.
        const std::string k = std::to_string(i + 5);
        const std::string skin = arena::Column(top, "DATA" + k);
        eng::Image* frame = skins[i].get();
        if (skin.empty() || frame == nullptr) continue;
        if (frame->gameObject()->childCount() > 0)
            if (auto* img = frame->gameObject()->GetChild(0)->GetComponent<eng::Image>())
                img->SetSprite(LoadUnder("Images/UI/GameItem/", skin));
        frame->SetSprite(LoadUnder(kAbyssFolder, arena::Column(top, "DATA" + k + k)));
    }
}

void ShowSkinOwned(const std::array<eng::Ref<eng::Image>, 2>& skins, const csRow& row) {
    for (size_t i = 0; i < skins.size(); ++i) {
        eng::Image* frame = skins[i].get();
        if (frame == nullptr) continue;
        // An empty column is not skipped here as it is in ShowSkinFrames: it turns "disable" on
        // and the owned mark off, so marks from an earlier row do not linger.
        const bool none = arena::Column(row, "DATA" + std::to_string(i + 5)).empty();
        eng::GameObject* obj = frame->gameObject();
        if (eng::GameObject* disable = obj->FindChild("disable")) disable->SetActive(none);
        eng::GameObject* skin = obj->childCount() > 0 ? obj->GetChild(0) : nullptr;
        if (skin != nullptr && skin->childCount() > 0) skin->GetChild(0)->SetActive(!none);
    }
}

// Rank 12 with 3.46 reads as 12th (3.5%), the suffixes in smaller type.
std::string RankPercentText(int32_t rank, double percentile) {
    return std::to_string(rank) + "<size=13>th</size> (" + eng::Format("{0:N1}", percentile) +
           "<size=13>%</size>)";
}

// When none is set, the rank is ignored and the label goes blank.
std::string BoundText(bool none, int32_t rank) {
    return none ? std::string() : std::to_string(rank) + "<size=13>th</size>";
}

}  // namespace abyss
