/*
 * Draws one ship card and decides whether its New badge shows. InitSpaceshipcard stores the record
 * and fills in the pictures and name, and RefreshCard works out the badge from per-user
 * PlayerPrefs flags. It only reads those flags, so a badge goes away at the next refresh after
 * they were set elsewhere.
 */
#include "game/screens/parts/csSpaceshiplibcard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsShiprecords.h"
#include "game/screens/parts/csLibraryKit.h"
#include "game/screens/parts/csLibrarySpaceshipSelectview.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"

namespace {

using librarykit::Show;

}  // namespace

int32_t csSpaceshiplibcard::RankOrder(std::string_view rank) {
    static constexpr std::string_view kRanks[] = {"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"};
    // The position plus one is the order, so "B" is 3, "A" is 5 and "S" is 7; the limits in
    // RefreshCard depend on this sequence.
    for (size_t i = 0; i < std::size(kRanks); ++i)
        if (kRanks[i] == rank) return static_cast<int32_t>(i) + 1;
    return 0;
}

void csSpaceshiplibcard::InitSpaceshipcard(csLibrarySpaceshipSelectview* picker,
                                           const ZGS_MYSPACESHIP& record, const jsSpaceship& row) {
    m_Selectview = picker;
    m_Myspaceship = record;
    m_bInited = true;
    if (record.m_iUniqindex == 0) Show(m_imgLock, true);
    eng::Sprite* sprite = eng::Resources::Load<eng::Sprite>(
        eng::Format("Images/UI/SkinLibrary/icon-lib-bt{0:D2}", row.UNIQINDEX));
    if (eng::Image* img = m_imgSpaceship.get()) img->SetSprite(sprite);
    if (eng::Image* img = m_imgLock.get()) img->SetSprite(sprite);
    if (eng::Text* name = m_strName.get()) name->SetText(row.NAME.value_or(""));
    RefreshCard();
}

void csSpaceshiplibcard::OnEnable() {
    // Being enabled before InitSpaceshipcard has run does nothing, as there is no record to judge
    // yet.
    if (m_bInited) RefreshCard();
}

void csSpaceshiplibcard::RefreshCard() {
    Show(m_imgNew, false);
    if (m_Myspaceship.m_iUniqindex < 1) return;
    const csUserManager* user = csUserManager::INSTANCE.get();
    const int32_t me = user ? user->m_iUserindex : 0;
    const int32_t uniq = m_Myspaceship.m_iUniqindex;
    // A missing flag reads as 0, so a ship never looked at gets the badge whatever its rank.
    if (eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(me, csPrefkeys::ISSPACESHIPCARD, uniq), 0) == 0) {
        Show(m_imgNew, true);
        return;
    }
    // The limits add up: "A+" is 6 and checks the B and A flags, "SS" is 9 and checks all three.
    // An unknown rank gives 0 and checks none.
    const int32_t r = RankOrder(eng::Utf16ToUtf8(m_Myspaceship.m_strRank));
    bool unseen = false;
    if (r > 2)
        unseen |= eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(me, csPrefkeys::ISSPACESHIPCARD_RANKB, uniq),
                                           0) == 0;
    if (r > 4)
        unseen |= eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(me, csPrefkeys::ISSPACESHIPCARD_RANKA, uniq),
                                           0) == 0;
    if (r > 6)
        unseen |= eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(me, csPrefkeys::ISSPACESHIPCARD_RANKS, uniq),
                                           0) == 0;
    if (unseen) Show(m_imgNew, true);
}

void csSpaceshiplibcard::OnClickedCard() {
    // A ship that is not owned has index 0, and its card does not react to a click.
    if (m_Myspaceship.m_iUniqindex == 0) return;
    if (csLibrarySpaceshipSelectview* picker = m_Selectview.get()) {
        const ZGS_MYSPACESHIP record = m_Myspaceship;
        picker->ShowSpaceshipView(record);
    }
}
