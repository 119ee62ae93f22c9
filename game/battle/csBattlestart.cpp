/*
 * Fills and plays the battle-start banner, then removes it and hands control on. StartBattleAni
 * sets the labels, marks and boss figures at once, then starts CoBattleAni, which waits the banner
 * out, with the boss balloon or the bonus sounds on the way. A label, mark, figure or balloon that
 * is not wired is skipped, so the banner still reaches its end.
 */
#include "game/battle/csBattlestart.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/csGameManager.h"
#include "game/data/csJsondatas.h"
#include "game/state/csPrefkeys.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csSpeech.h"

namespace {

constexpr int32_t kPvpSolo = 4;
constexpr int32_t kPvp3on3 = 5;
constexpr int32_t kGoblinWave = -1;

void Show(const eng::Ref<eng::Image>& img, bool on) {
    if (eng::Image* i = img.get()) i->gameObject()->SetActive(on);
}

void SetNumber(const eng::Ref<eng::Text>& label, int32_t n) {
    if (eng::Text* t = label.get()) t->SetText(std::to_string(n));
}

}  // namespace

// The order of the tests ranks the kinds: type 4 with isboss set still gives Duel1, and a boss at
// wave -1 gives Boss, not Bonus.
const char* csBattlestart::BannerAni(int32_t battletype, bool isboss, int32_t curwave) {
    if (battletype == kPvpSolo) return "Ani_UI_BattleStart_Duel1";
    if (battletype == kPvp3on3) return "Ani_UI_BattleStart_Duel2";
    if (isboss) return "Ani_UI_BattleStart_Boss";
    if (curwave == kGoblinWave) return "Ani_UI_BattleStart_Bonus";
    return "Ani_UI_BattleStart_Mission";
}

std::string csBattlestart::Bossline(int32_t operatorindex) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (store == nullptr || operatorindex < 0 ||
        operatorindex >= static_cast<int32_t>(store->m_hashOperatorspeeches2.size()))
        return {};
    const auto& table = store->m_hashOperatorspeeches2[static_cast<size_t>(operatorindex)];
    if (!table) return {};
    const auto it = table->find(kBosslineKind);
    if (it == table->end() || it->second.empty()) return {};
    const int count = static_cast<int>(it->second.size());
    // Empty lists have returned above, so count is at least 1 here.
    return it->second[static_cast<size_t>(eng::Random::Range(0, count))];
}

bool csBattlestart::StartBattleAni(std::string_view missiontext, int32_t /*missionindex*/, int32_t curwave,
                                   int32_t totalwave, bool isboss, int32_t operatorindex, int32_t battletype,
                                   int32_t /*stage*/, std::string_view /*text*/) {
    if (eng::Text* t = m_strMissionnum.get()) t->SetText(missiontext);
    SetNumber(m_strCurwave, curwave);
    SetNumber(m_strTotalwave, totalwave);

    // All five are hidden first, so just the pair chosen below shows: type 5 leaves the 3on3 and
    // duel marks.
    for (const auto* mark : {&m_imgSolobattle, &m_img3on3battle, &m_imgDuel, &m_imgMission, &m_imgWave})
        Show(*mark, false);
    if (battletype == kPvpSolo) {
        Show(m_imgSolobattle, true);
        Show(m_imgDuel, true);
    } else if (battletype == kPvp3on3) {
        Show(m_img3on3battle, true);
        Show(m_imgDuel, true);
    } else {
        Show(m_imgMission, true);
        Show(m_imgWave, true);
    }

    if (isboss) {
        // An unset preference counts as on; when off, the figures are tinted opaque black and show
        // as silhouettes.
        const bool lit = eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, true);
        const eng::Color colour = lit ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f};
        for (const eng::Ref<eng::SkeletonGraphic>& ref : m_sgBossoperators) {
            eng::SkeletonGraphic* figure = ref.get();
            if (figure == nullptr) continue;
            figure->SetColor(colour);
            // Indexes below 1 have no numbered figure and take the fixed one; 7 loads
            // Operator007_Enemy.
            if (operatorindex < 1) {
                figure->SetSkeletonDataPath("Spine/Char/npc_linda_SkeletonData");
                figure->initialSkinName = "Face000";
            } else {
                figure->SetSkeletonDataPath(
                    eng::Format("Spine/Char/Operator{0:D3}_Enemy_SkeletonData", operatorindex));
            }
            // Data path and skin must be set before this, and the rect is matched last, to the
            // figure as loaded.
            figure->Initialize(true);
            figure->Advance(0.f);
            figure->MatchRectTransformWithBounds();
        }
    }

    if (csSpeech* balloon = m_Speech.get()) balloon->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (auto* ani = GetComponent<eng::Animation>()) ani->Play(BannerAni(battletype, isboss, curwave));
    // Wave 1 of 1 is both first and last; wave -1 of 3 is neither, but goblin.
    StartCoroutine(
        CoBattleAni(isboss, operatorindex, curwave == 1, curwave == totalwave, curwave == kGoblinWave),
        "CoBattleAni");
    return true;
}

// Timed by its own waits, not by the animation's end: 1 s for a plain banner, 2 + 0.583 + 1 =
// 3.583 s for a boss, 0.083 + 4 x 0.5 + 1 = 3.083 s for a goblin wave.
eng::Task csBattlestart::CoBattleAni(bool isboss, int32_t operatorindex, bool firstwave, bool lastwave,
                                     bool isgoblin) {
    if (isboss) {
        co_await eng::WaitSeconds(2.f);
        const std::string line = Bossline(operatorindex);
        if (csSpeech* balloon = m_Speech.get()) {
            balloon->gameObject()->SetActive(true);
            // Without a line the balloon still opens, with its text left as it was.
            if (!line.empty()) balloon->InitSpeech(std::string_view(line), false, 0, false);
        }
        co_await eng::WaitSeconds(0.583f);
    }
    if (isgoblin) {
        co_await eng::WaitSeconds(0.083f);
        for (int i = 0; i < 5; ++i) {
            // Five plays have four gaps, the first play coming at once. A missing manager, source
            // or clip drops the sound but keeps the timing.
            if (i > 0) co_await eng::WaitSeconds(0.5f);
            csSoundManager* sound = csSoundManager::INSTANCE.get();
            eng::AudioSource* source = sound ? sound->m_ItemSource.get() : nullptr;
            if (auto* clip = eng::Resources::Load<eng::AudioClip>(kItemboxSound); clip && source) {
                source->SetClip(clip);
                source->Play();
            }
        }
        co_await eng::WaitSeconds(1.f);
    } else {
        co_await eng::WaitSeconds(1.f);
    }
    // From here on only the manager and the by-value flags are used, nothing of the banner.
    // Without a manager the banner still goes, but no handover happens.
    eng::Destroy(gameObject());
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->OnEndBattleAni(firstwave, lastwave);
}
