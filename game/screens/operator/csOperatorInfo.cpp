/*
 * Fills the operator info panel from one owned record and keeps its mental gauge moving while that
 * operator lies in a healing bed. InitOperatorInfo does the full fill, stores the record and the
 * bed in the panel, and returns whether the next awakening step can be paid. OnEnable repeats that
 * fill with the current record from the user manager, while FixedUpdate redraws only the gauge
 * from the stored values. A flag keeps the activation inside a fill from starting another one.
 * Tables and user state may be absent; the parts that need them are then skipped or drawn from
 * zeros. The click handlers pass the stored operator on to the detail screen or the team screen.
 */
#include "game/screens/operator/csOperatorInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorgrades.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatoricon.h"

namespace {

int64_t OwnedCount(int32_t item) { return csIcon::Owned(item); }

// Native size, then scaled; only when a sprite was found (a missing one must not shrink the
// image fill after fill).
using operatorkit::FitSprite;

// Falls back to fully transparent black when there are no tables, when the element is outside the
// colour list or when its entry is empty, so an unknown element is invisible and not wrongly
// coloured.
eng::Color ElementColor(int32_t element) {
    eng::Color c(0.f, 0.f, 0.f, 0.f);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || element < 0 || static_cast<size_t>(element) >= db->m_Elementcolors.size()) return c;
    if (const auto& text = db->m_Elementcolors[static_cast<size_t>(element)]) eng::ParseHtmlString(*text, c);
    return c;
}

}  // namespace

bool csOperatorInfo::IsPanelTutorial(int32_t s) {
    if (s >= 140000 && s <= 149999) return true;
    if (s >= 60000 && s <= 69999) return true;
    // The remainder is taken over the whole block of 10000, so only 30000 to 30005 pass: 30006
    // fails, and so does 31003 with its remainder of 1003.
    return s >= 30000 && s <= 39999 && s % 10000 <= 5;
}

bool csOperatorInfo::InitOperatorInfo(const ZGS_MYOPERATOR& record, bool arenamode, bool teamslot) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    const int32_t kind = record.m_iOperatorindex;
    eng::Color color(0.f, 0.f, 0.f, 0.f);
    m_bFilling = true;  // activating the panel below must not refill it with the old record

    // A kind below 1 means there is no operator: the panel is hidden, but the shared part after
    // the branches still runs. It stores the record, hides the piece count of a record without a
    // unique id and returns the affordability result.
    if (kind < 1) {
        gameObject()->SetActive(false);
        csIcon::SetSprite(m_imgElemental, eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", 5));
        color = ElementColor(5);
        // Without an operator the name shown is that of the base essence item, 300000 itself with
        // no kind added.
        if (db != nullptr)
            if (const auto it = db->m_hashIteminfo.find(kEssencebase);
                it != db->m_hashIteminfo.end() && it->second)
                csIcon::SetText(m_strName, it->second->NAME.value_or(""));
    } else {
        gameObject()->SetActive(true);
        m_bFilling = false;
        std::shared_ptr<const jsOperatordata> row;
        if (db != nullptr)
            if (const auto it = db->m_hashOperators.find(kind); it != db->m_hashOperators.end())
                row = it->second;

        // With STAR 3 the children 0, 1 and 2 are lit and 3 and 4 are switched off, so stars left
        // from an earlier operator disappear.
        if (row)
            if (eng::GameObject* stars = m_tfStarparent.get())
                for (int i = 0; i < 5; ++i)
                    if (eng::GameObject* star = stars->GetChild(i)) star->SetActive(i < row->STAR);

        if (eng::Image* rank = m_imgRank.get()) {
            const std::string_view entry = csOperatorgrades::Rank(record.m_strRank);
            // A rank missing from the grade list clears the image, so the panel doesn't keep
            // showing the rank of the operator filled before.
            rank->SetSprite(entry.empty() ? nullptr
                                          : csIcon::LoadSprite("Images/UI/Operator/text-" +
                                                               csOperatorgrades::Upper(entry)));
            FitSprite(rank, 0.4f);
        }

        if (row) {
            csIcon::SetSprite(m_imgElemental,
                              eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", row->ELEMENT));
            color = ElementColor(row->ELEMENT);
            if (eng::Image* el = m_imgElemental.get()) el->SetColor(color);
            csIcon::SetText(m_strName, row->NAME.value_or(""));
        }

        if (csOperatoricon* icon = m_Operatoricon.get()) {
            icon->InitIcon(record, row, false, true);
            // The bed of the previous fill: the tag shows from the second fill on.
            if (!arenamode && m_lpHealslot.m_iOperatorindex == record.m_iUniqindex)
                icon->SetHealtable(m_lpHealslot);
        }

        csIcon::SetText(m_strLevel, std::to_string(record.m_iLevel));

        // This has to come after the icon step above, which still reads the old bed. Resetting
        // first means that an operator in no bed ends with zeros, which also stops the gauge
        // updates in FixedUpdate.
        m_lpHealslot = ZGS_MYHEALSLOT{};
        if (user != nullptr)
            if (const auto bed = user->m_hashMyhealoperators.find(record.m_iUniqindex);
                bed != user->m_hashMyhealoperators.end())
                m_lpHealslot = bed->second;
        RefreshMentalgauge(record, m_lpHealslot);

        if (db != nullptr) {
            const int32_t rows = static_cast<int32_t>(db->m_hashOperatorexpinfo.size());
            const int32_t level = record.m_iLevel;
            // At the top of the table the pair stays on the last step. With 100 rows, level 99
            // shows 99 and 100, and level 100 shows 99 and 100 as well.
            const bool last = level + 1 > rows;
            csIcon::SetText(m_strCurlevel, std::to_string(last ? level - 1 : level));
            csIcon::SetText(m_strNextlevel, std::to_string(last ? level : level + 1));

            if (const auto step = db->m_hashOperatorAwakens.find(record.m_iAwaken + 1);
                step != db->m_hashOperatorAwakens.end() && step->second)
                csIcon::SetText(m_strExp, std::to_string(OwnedCount(kEssencebase + kind)) + "/" +
                                              std::to_string(step->second->NEEDPIECES));
        }

        // The power text needs the weapon skill of the awakening step and the weapon tables;
        // without them the text stays.
        if (eng::Text* power = m_strPower.get(); power && row && db) {
            const auto step = row->AWAKENDATA.find(record.m_iAwaken);
            if (step != row->AWAKENDATA.end())
                if (const auto weapon = step->second.find("WEAPON");
                    weapon != step->second.end() && !weapon->second.empty()) {
                    // The text is built before SetText is called, so a table error leaves the old
                    // text in place, and the rest of the fill goes on.
                    try {
                        power->SetText(
                            db->GetOperatorBasicPowerText(&weapon->second.front(), nullptr, *row, record));
                    } catch (const csTableError&) {
                    }
                }
        }
    }

    m_bFilling = false;
    if (eng::Text* pieces = m_strPiececount.get()) pieces->gameObject()->SetActive(record.m_iUniqindex > 0);
    // The colour is applied here for both branches. If the kind has no table row it is still
    // transparent, which hides the element icon left from the previous fill.
    if (eng::Image* el = m_imgElemental.get()) {
        el->SetColor(color);
        if (el->sprite() != nullptr) el->SetNativeSize();
    }

    m_bArenamode = arenamode;
    m_lpOperator = record;

    bool result = false;
    // The affordability result is worked out only together with the count text, so a panel without
    // that text returns false however much essence is owned.
    if (m_strPiececount) {
        const int64_t owned = OwnedCount(kEssencebase + kind);
        int32_t need = 0;
        std::string prefix = "<color=red>";
        if (db != nullptr)
            if (const auto step = db->m_hashOperatorAwakens.find(record.m_iAwaken + 1);
                step != db->m_hashOperatorAwakens.end() && step->second) {
                // The count is red until the need is reached: 8 owned of 10 is red and gives
                // false, 10 of 10 gives true. With no next step the need stays 0 and the result
                // false.
                need = step->second->NEEDPIECES;
                if (owned >= need) {
                    prefix.clear();
                    result = true;
                }
            }
        m_strPiececount->SetText(prefix + std::to_string(owned) + "</color> / " + std::to_string(need));
    }

    // Tutorials start only while a navigator exists, and not from arena panels or team slots. The
    // saved step is kept per user; if none is saved, the default 10000 lies outside the panel's
    // blocks and nothing starts.
    if (csNavigator::CURRENT != nullptr && !arenamode && !teamslot) {
        const int32_t userindex = user != nullptr ? user->m_iUserindex : 0;
        const int32_t s = eng::PlayerPrefs::GetInt(std::to_string(userindex) + "_TUTORIALINDEX", 10000);
        if (s >= 1 && IsPanelTutorial(s) && !(db != nullptr && db->IsTutorialMissionResult(s)))
            StartCoroutine(CoStartTutorial(s), "CoStartTutorial");
    }
    return result;
}

// Shows the stored points plus the healing done since the bed was taken; the record itself is not
// changed. The heal time acts as seconds per point: with a maximum of 100, 40 points, 60 seconds
// per point and 600 seconds elapsed, the gauge is 0.4 + 600 / 6000 = 0.5.
void csOperatorInfo::RefreshMentalgauge(const ZGS_MYOPERATOR& record, const ZGS_MYHEALSLOT& bed) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const float healtime = csOperatoricon::HealTime();
    eng::Slider* slider = m_sldMental.get();
    if (slider == nullptr) return;
    const float maxfatigue =
        db != nullptr && db->m_Services ? static_cast<float>(db->m_Services->MAXFATIGUE) : 0.f;
    // Without the service table the maximum is 0, and the gauge then shows 0 where it would
    // otherwise divide by zero.
    float value = maxfatigue > 0.f ? static_cast<float>(record.m_iMental) / maxfatigue : 0.f;
    if (bed.m_iOperatorindex >= 1) {
        // The start stamp is read once per bed: the gauge runs every physics step.
        if (bed.m_lStarttime != m_lStartstamp) {
            m_lStartstamp = bed.m_lStarttime;
            m_oStartticks.reset();
            // The table gives the time passed since the stamp. Subtracting it from the present
            // yields a fixed start, so later steps need only the clock.
            if (db != nullptr)
                if (const auto diff = db->GetTimeDiff(bed.m_lStarttime))
                    m_oStartticks = eng::Clock::UtcNow().Ticks() - diff->m_lTicks;
        }
        // Stays 0 when the stamp gave no time, and never goes below 0, so a start that lies ahead
        // of the clock can't lower the gauge.
        int64_t elapsed = 0;
        if (m_oStartticks)
            elapsed = std::max<int64_t>(
                0, (eng::Clock::UtcNow().Ticks() - *m_oStartticks) / eng::DateTime::kTicksPerSecond);
        const float span = healtime * maxfatigue;
        if (span > 0.f) value = std::min(1.f, value + static_cast<float>(elapsed) / span);
    }
    slider->SetValue(value);

    // The band reads the record's points, not the healing progress.
    int32_t band = 0;
    const std::vector<jsMentalcolor>* rows = nullptr;
    if (db != nullptr && db->m_Services && db->m_Services->HEALING && db->m_Services->HEALING->MENTALCOLOR)
        rows = &*db->m_Services->HEALING->MENTALCOLOR;
    if (rows != nullptr)
        for (const jsMentalcolor& row : *rows) {
            // The rows must be in rising order of MINPERCENT, since the first one not reached ends
            // the search. With a maximum of 200, 100 points and rows at 0, 40 and 60 percent, the
            // limits are 0, 80 and 120, and the 40 row gives the band.
            if (row.MINPERCENT * 0.01 * static_cast<double>(maxfatigue) > record.m_iMental) break;
            band = row.EXPACC;
        }
    // Redrawn only when something changed: the healing gauge runs every physics step.
    if (value == m_fDrawnMental && band == m_iDrawnBand) return;
    m_fDrawnMental = value;
    m_iDrawnBand = band;

    const float percent = value * 100.f;
    eng::Color mental(0.f, 0.f, 0.f, 0.f);
    if (db != nullptr) eng::ParseHtmlString(db->GetMentalColor(percent), mental);
    if (eng::GameObject* fill = slider->gameObject()->FindChild("Fill Area/Fill"))
        if (auto* img = fill->GetComponent<eng::Image>()) img->SetColor(mental);
    if (eng::Text* t = m_strMental.get()) {
        t->SetColor(mental);
        t->SetText("EXP획득 " + std::to_string(band) + "%");
    }
    if (eng::Text* t = m_strMentalper.get()) {
        t->SetColor(mental);
        // Rounded down first, because the format alone would turn 99.7 into 100% before the gauge
        // is full.
        t->SetText(eng::Format("{0:F0}%", std::floor(percent)));
    }
}

// Waits one frame, so the tutorial starts after the fill has finished. The navigator is read after
// the wait, since the one seen during the fill may be gone by then.
eng::Task csOperatorInfo::CoStartTutorial(int32_t tutorialindex) {
    co_await eng::NextFrame();
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* root = nav->LobbyRoot();
    nav->StartTutorial(tutorialindex, root != nullptr ? root->FindChild("Canvas") : nullptr, false);
}

void csOperatorInfo::OnEnable() {
    // Activation in the middle of a fill, or with no operator remembered, must not start a fill
    // here.
    if (m_bFilling || m_lpOperator.m_iUniqindex == 0) return;
    const csUserManager* user = csUserManager::INSTANCE.get();
    const ZGS_MYOPERATOR* owned = nullptr;
    if (user != nullptr)
        if (const auto it = user->m_hashMyoperators.find(m_lpOperator.m_iUniqindex);
            it != user->m_hashMyoperators.end())
            owned = &it->second;
    if (owned == nullptr) {
        m_lpOperator.m_iUniqindex = 0;  // no longer owned: nothing to refill
        return;
    }
    // A copy is taken so that the refill doesn't hang on an entry of the owned map while it runs.
    const ZGS_MYOPERATOR record = *owned;
    InitOperatorInfo(record, m_bArenamode, false);
}

void csOperatorInfo::FixedUpdate() {
    // Only an occupied bed changes the gauge over time; without one the value drawn by the fill
    // stays right.
    if (m_lpHealslot.m_iOperatorindex >= 1) RefreshMentalgauge(m_lpOperator, m_lpHealslot);
}

void csOperatorInfo::OnClickedOperatorView() {
    csBattleshipsetting* team = m_BattleshipSetting.get();
    // The backdrop goes first, even if there turns out to be no lobby hub to open the screen.
    if (team != nullptr) team->HideBlackback();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub == nullptr) return;
    // Outside the team screen there is no team object, and the detail screen is then opened with a
    // null opener.
    eng::GameObject* screen = hub->ShowOperatorSetting(team != nullptr ? team->gameObject() : nullptr);
    if (auto* setting = screen != nullptr ? screen->GetComponent<csOperatorSetting>() : nullptr)
        setting->InitOperatorSetting(m_lpOperator, true, false, nullptr);
}

void csOperatorInfo::OnClickedRightExit() {
    if (csBattleshipsetting* team = m_BattleshipSetting.get()) team->HideBlackback();
}

void csOperatorInfo::OnClickedReleasebutton() {
    if (csBattleshipsetting* team = m_BattleshipSetting.get())
        team->ReleaseOperator(m_lpOperator.m_iUniqindex);
}
