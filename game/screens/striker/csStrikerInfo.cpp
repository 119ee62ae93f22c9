/*
 * Fills a panel from one owned striker's record and its kind, and keeps a copy of that record for
 * the buttons. InitStrikerInfo passes the data to the status panel and the icon, draws the texts,
 * stars and exp bar, and leaves the mental gauge to RefreshMental. The two click handlers work on
 * the stored copy, so they act on whatever striker was shown last.
 */
#include "game/screens/striker/csStrikerInfo.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerStatus.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csStrikericon.h"

namespace {

// Changes ASCII letters only, so "c+" becomes "C+" and other bytes stay as they are.
std::string Upper(std::u16string_view rank) {
    std::string s = strikergrowth::Utf8(rank);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The native size has to be restored first. Scaling the current size would shrink the image
// further with each refresh.
void ScaleNative(eng::Image* img, float k) {
    img->SetNativeSize();
    if (eng::RectTransform* rt = img->gameObject()->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * k);
}

}  // namespace

// A striker index below 1 means an empty slot: the panel hides itself, but the record is still
// stored and the element image still set.
float csStrikerInfo::InitStrikerInfo(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind, bool /*flag*/) {
    if (csStrikerStatus* status = m_StrikerStatus.get()) status->InitStrikerStatus(record, kind);
    if (csStrikericon* icon = m_Strikericon.get()) {
        const csStrikercounts counts = strikergrowth::OwnedCounts();
        // `counts` ends with this block, so the pointer is good only during the call.
        icon->InitIcon(record, strikergrowth::Kind(record.m_iStrikerindex), &counts, 1);
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Stays white when the element has no entry in the colour list.
    const auto color = [db](int32_t element) {
        eng::Color c(1.f, 1.f, 1.f, 1.f);
        if (db != nullptr && element >= 0 && static_cast<size_t>(element) < db->m_Elementcolors.size() &&
            db->m_Elementcolors[static_cast<size_t>(element)])
            eng::ParseHtmlString(*db->m_Elementcolors[static_cast<size_t>(element)], c);
        return c;
    };
    float value = 0.f;
    int32_t element = 5;
    if (record.m_iStrikerindex < 1) {
        gameObject()->SetActive(false);
        csIcon::SetSprite(m_imgElemental, eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", 5));
    } else {
        gameObject()->SetActive(true);
        element = kind.ELEMENT;
        if (eng::Image* rank = m_imgRank.get()) {
            csIcon::SetSprite(m_imgRank, "Images/UI/Operator/text-" + Upper(record.m_strRank));
            ScaleNative(rank, 0.4f);
        }
        csIcon::SetSprite(m_imgElemental,
                          eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", kind.ELEMENT));
        csIcon::SetText(m_strName, kind.NAME.value_or(""));
        for (size_t i = 0; i < m_imgStars.size(); ++i)
            if (eng::Image* star = m_imgStars[i].get())
                star->gameObject()->SetActive(static_cast<int32_t>(i) < kind.STAR);
        csIcon::SetText(m_strLevel, std::to_string(record.m_iLevel));
        RefreshMental(record);
        const int32_t n = strikergrowth::ExpLevels();
        const int32_t level = record.m_iLevel;
        // The highest level has no row after it, so the bar shows the step that led there: with
        // 100 rows, level 100 shows 99 and 100 rather than 100 and 101.
        const bool top = level + 1 > n;
        const int32_t cur = top ? level - 1 : level, next = top ? level : level + 1;
        const int64_t low = strikergrowth::ExpAt(cur), high = strikergrowth::ExpAt(next);
        csIcon::SetText(m_strCurlevel, std::to_string(cur));
        csIcon::SetText(m_strNextlevel, std::to_string(next));
        if (eng::Slider* bar = m_sldExp.get()) {
            // The second test keeps the division below from a zero or negative span, which a
            // missing row (bound 0) could cause. At level 1 with bounds 0 and 100, exp 50 gives
            // 0.5 and exp 100 gives "MAX".
            if (record.m_lExp < high && high > low) {
                csIcon::SetText(m_strExp,
                                std::to_string(record.m_lExp - low) + " / " + std::to_string(high - low));
                value = static_cast<float>(static_cast<double>(record.m_lExp - low) /
                                           static_cast<double>(high - low));
            } else {
                value = 1.f;
                csIcon::SetText(m_strExp, "MAX");
            }
            bar->SetValue(value);
        }
    }
    // Runs after either branch has set the sprite, because the native size comes from the sprite.
    if (eng::Image* img = m_imgElemental.get()) {
        img->SetColor(color(element));
        ScaleNative(img, 0.4f);
    }
    m_Mystriker = record;
    return value;
}

// Without a gauge the method returns at once, so the two mental texts are not updated either.
void csStrikerInfo::RefreshMental(const ZGS_MYSTRIKER& record) {
    eng::Slider* gauge = m_sldMental.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (gauge == nullptr || db == nullptr) return;
    const int32_t full = db->m_StrikerWeapondata ? db->m_StrikerWeapondata->MAXFATIGUE : 0;
    // A maximum of 0 shows an empty gauge instead of dividing by zero.
    const float value = full > 0 ? static_cast<float>(record.m_iMental) / static_cast<float>(full) : 0.f;
    gauge->SetValue(value);
    const float percent = value * 100.f;
    eng::Color c(1.f, 1.f, 1.f, 1.f);
    eng::ParseHtmlString(db->GetStrikerMentalColor(percent), c);
    if (eng::GameObject* area = gauge->gameObject()->FindChild("Fill Area"))
        if (eng::GameObject* fill = area->FindChild("Fill"))
            if (auto* img = fill->GetComponent<eng::Image>()) img->SetColor(c);
    if (eng::Text* t = m_strMental.get()) t->SetColor(c);
    if (eng::Text* t = m_strMentalper.get()) t->SetColor(c);
    csIcon::SetText(
        m_strMental,
        std::string(kMentalText) + std::to_string(strikergrowth::MentalBonus(record.m_iMental, full)) + "%");
    // Rounding down first keeps a nearly full gauge from reading 100: 199 of 200 is 99.5 and shows
    // "99%".
    csIcon::SetText(m_strMentalper, eng::Format("{0:F0}%", std::floor(percent)));
}

// The team screen is optional. Without it the setting view still opens, with no object to hide.
void csStrikerInfo::OnClickedStikersetting() {
    csBattleshipsetting* team = m_BattleshipSetting.get();
    if (team != nullptr) team->HideBlackback();
    csStrikerSetting* view = m_StrikerView.get();
    if (view == nullptr) return;
    view->m_objHideBack = team != nullptr ? team->gameObject() : nullptr;
    view->gameObject()->SetActive(true);
    view->InitStrikerSetting(m_Mystriker);
}

// Uses the unique id from the stored record, which DestroyStrikerinfo sets to 0.
void csStrikerInfo::OnClickedReleasebutton() {
    if (csBattleshipsetting* team = m_BattleshipSetting.get()) team->ReleaseStriker(m_Mystriker.m_iUniqindex);
}
