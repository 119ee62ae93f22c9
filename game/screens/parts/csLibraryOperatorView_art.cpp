// The art area of the library operator view: loading, drag, pinch, drift, touch reactions,
// the transform swap and speech.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csJsondatas.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLibrarySkins.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSpeech.h"

namespace {

// Gives the difference of two points, not a length. Taking a touch's delta from its position
// yields where the finger was before, which the pinch needs.
eng::Vector2 Length2(eng::Vector2 a, eng::Vector2 b) { return {a.x - b.x, a.y - b.y}; }
float Magnitude(eng::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The speech table of an operator; none for a number outside the table.
const std::vector<std::string>* SpeechList(
    const std::array<std::optional<csIntTable<std::vector<std::string>>>, 31>& tables, int32_t op,
    int32_t key) {
    // An operator number can also lie within the array and have no table; both cases end in null.
    // The result points into the tables, so callers copy the list before changing it.
    if (op < 0 || static_cast<size_t>(op) >= tables.size() || !tables[static_cast<size_t>(op)])
        return nullptr;
    const auto& table = *tables[static_cast<size_t>(op)];
    const auto it = table.find(key);
    return it != table.end() ? &it->second : nullptr;
}

}  // namespace

// Hides the art for a frame, then builds it anew from the operator number. The chosen skin affects
// it only through ismine, which decides the colour, the caption and, in editor mode, the select
// button.
eng::Task csLibraryOperatorView::LoadArtRoutine(int32_t /*skin*/, ZGS_MYOPERATOR myoperator,
                                                std::string aniname, bool ismine) {
    eng::SkeletonGraphic* art = Art();
    if (art == nullptr) co_return;
    eng::GameObject* artObj = art->gameObject();
    artObj->SetActive(false);
    co_await eng::NextFrame();
    // The view may have been closed or the art removed during the wait, so both are looked at
    // again before anything is touched.
    if (!gameObject()->activeInHierarchy()) co_return;
    art = Art();
    if (art == nullptr) co_return;
    // Whichever skin was chosen, the art is the operator's default skeleton.
    art->ClearTracks();
    // The number is padded to three digits: operator 7 loads Operator007_N_SkeletonData.
    const std::string path =
        eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", myoperator.m_iOperatorindex);
    if (eng::GameObject* tavik = m_objTavikoperator.get()) eng::Destroy(tavik);
    artObj->SetActive(true);
    artObj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = artObj->rectTransform()) rt->SetAnchoredPosition({-16.6f, 422.8f});
    // Path and skin name must be in place before Initialize, which rebuilds the skeleton from
    // them.
    art->SetSkeletonDataPath(path);
    art->initialSkinName = "default";
    art->Initialize(true);
    art->ClearTracks();
    art->SetAnimation(0, aniname, false);
    // Advancing by no time applies the first pose of the animation, so the bounds fitted next
    // belong to that pose.
    art->Advance(0.f);
    art->MatchRectTransformWithBounds();
    // Full colour needs both an owned skin and the switch, which counts as on when nothing is
    // stored. A locked skin stays black either way.
    const bool colour = ismine && eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, true);
    const float c = colour ? 1.f : 0.f;
    art->SetColor({c, c, c, 1.f});
    if (eng::GameObject* alim = m_objSkinalim.get()) {
        alim->SetActive(!ismine);
        if (!ismine)
            if (eng::GameObject* cap = alim->FindChild("Titlekor"))
                if (auto* t = cap->GetComponent<eng::Text>()) t->SetText("");
    }
    // Outside editor mode the button was hidden by InitOperatorView and must stay so; within it, a
    // locked skin cannot be picked.
    if (m_bEditormode)
        if (eng::GameObject* select = m_btnSelect.get()) select->SetActive(ismine);
    m_iTouchcount = 0;
}

// Handles the balloon times first, then the reaction timer, the touches and last the speech. The
// wish to speak is gathered in one flag on the way, so a step starts one line at most.
void csLibraryOperatorView::FixedUpdate() {
    csUIView::FixedUpdate();
    const float now = eng::Time::time;
    csSpeech* balloon = m_Balloon.get();
    const float since = balloon ? now - balloon->m_fSpeechtime : 0.f;
    const bool balloonShown = balloon != nullptr && balloon->gameObject()->activeSelf();
    // With a speech time of 100, the balloon is hidden once the clock passes 105, and a new line
    // comes by itself after 110. The idle test below needs the balloon hidden, so this runs before
    // it.
    if (balloonShown && since > kBalloonHide) balloon->gameObject()->SetActive(false);
    bool speak = balloon != nullptr && since > kIdleSpeech && !balloon->gameObject()->activeSelf();

    // A series of one to four touches is forgotten after three seconds without another. Five is
    // left out: the transform is then running, and the count returns to 0 when its closing
    // animation ends.
    if (m_iTouchcount >= 1 && m_iTouchcount <= 4) {
        m_fReactiontime += eng::Time::fixedDeltaTime;
        if (m_fReactiontime >= kReactionReset) m_iTouchcount = 0;
    }

    eng::GameObject* holder = m_objOperator.get();
    const int touches = eng::Input::touchCount();
    if (touches >= 1) {
        const eng::Touch t0 = eng::Input::GetTouch(0);
        if (touches == 1) {
            if (const eng::Camera* cam = eng::Camera::main()) {
                const eng::Vector3 world = cam->ScreenToWorldPoint({t0.position.x, t0.position.y, 0.f});
                // A point test: the ray has no direction.
                if (const eng::Collider2D* hit = eng::Physics2D::OverlapPoint({world.x, world.y})) {
                    // A touch on a collider asks for a line after one second instead of the ten of
                    // the idle case, even when the skin has no touch reaction.
                    if (balloon != nullptr && since > kTouchSpeech) speak = true;
                    eng::SkeletonGraphic* art = Art();
                    const auto* data = art ? art->animationData() : nullptr;
                    // The first touch counts at once and later ones only half a second after the
                    // last, so a finger held down is not counted in every step. Five is refused
                    // while the transform runs.
                    const bool ready =
                        m_iTouchcount == 0 || (m_iTouchcount <= 4 && m_fReactiontime >= kReactionGap);
                    if (art != nullptr && art->gameObject()->activeSelf() &&
                        csLibrarySkins::IsTransformSkin(m_iSkinindex) && data != nullptr &&
                        data->animations.size() >= 3 && !SkinLocked(m_iSkinindex) && ready) {
                        // Kept for ReactToTouch, which places the heart at this screen position.
                        m_vTouchpoint = t0.position;
                        ReactToTouch(hit, hit->gameObject()->name(), speak);
                    }
                }
            }
        }
        m_bDragging = true;
        // A finger moving 100 pixels shifts the holder by 0.4. With two fingers the first one
        // still drags while both scale.
        const eng::Vector2 d{t0.deltaPosition.x * kDragPerPixel, t0.deltaPosition.y * kDragPerPixel};
        if (holder != nullptr) holder->transform()->Translate(d.x, d.y, 0.f);
        // The last movement is kept as the starting speed of the drift after release.
        m_vDragdelta = {d.x, d.y, 0.f};
        if (touches == 2) {
            const eng::Touch t1 = eng::Input::GetTouch(1);
            const eng::Vector2 was0 = Length2(t0.position, t0.deltaPosition);
            const eng::Vector2 was1 = Length2(t1.position, t1.deltaPosition);
            // Fingers that were 200 pixels apart and are now 300 apart add 0.1 to the scale;
            // moving together gives a negative value and shrinks it.
            const float e = (Magnitude(Length2(t0.position, t1.position)) - Magnitude(Length2(was0, was1))) *
                            kPinchPerPixel;
            eng::SkeletonGraphic* art = Art();
            eng::GameObject* target =
                art && art->gameObject()->activeSelf() ? holder : m_objTavikoperator.get();
            if (target != nullptr && holder != nullptr) {
                const eng::Vector3 s = holder->transform()->localScale();
                // The limit applies to the result: 0.65 with a change of -0.1 gives 0.6 instead of
                // 0.55.
                target->transform()->SetLocalScale(
                    {std::max(kMinScale, s.x + e), std::max(kMinScale, s.y + e), 0.f});
                target->transform()->Translate(-e, -e, 0.f);
            }
        }
    } else if (m_bDragging) {
        // Must be false before the routine starts, since the drift runs only as long as no drag is
        // on. The flag also makes the release count once.
        m_bDragging = false;
        StopCoroutine("DriftRoutine");
        StartCoroutine(DriftRoutine(), "DriftRoutine");
    }

    // At a count of five the transform has the stage, so no line is started over it.
    if (speak && m_iTouchcount <= 4) Speak();
}

// Says a random line and takes it off the list, so the lines are used up before the table is read
// again. Without a balloon, tables or lines nothing is shown.
void csLibraryOperatorView::Speak() {
    csSpeech* balloon = m_Balloon.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (balloon == nullptr || db == nullptr) return;
    const int32_t op = m_Myoperator.m_iOperatorindex;
    const bool transform = csLibrarySkins::IsTransformSkin(m_iSkinindex);
    if (m_arrSpeeches.empty()) {
        const int32_t key = csLibrarySkins::SpeechKey(m_iSkinindex);
        // The table for skins is used only for a transform skin whose operator has one; otherwise
        // the lines come from the general table, under the same key.
        const bool skinTable = transform && op >= 0 &&
                               static_cast<size_t>(op) < db->m_hashOperatorspeecheskin.size() &&
                               db->m_hashOperatorspeecheskin[static_cast<size_t>(op)].has_value();
        const auto* list =
            SpeechList(skinTable ? db->m_hashOperatorspeecheskin : db->m_hashOperatorspeeches2, op, key);
        if (list != nullptr) m_arrSpeeches = *list;
    }
    if (m_arrSpeeches.empty()) return;
    // The upper bound is excluded: three lines give 0, 1 or 2. The empty list has already returned
    // above.
    const int i = eng::Random::Range(0, static_cast<int>(m_arrSpeeches.size()));
    balloon->gameObject()->SetActive(true);
    // A copy, because InitSpeech receives only a view of the text and the list entry is erased
    // afterwards.
    const std::string text = m_arrSpeeches[static_cast<size_t>(i)];
    balloon->InitSpeech(std::string_view(text), true, transform ? op : 0, false);
    m_arrSpeeches.erase(m_arrSpeeches.begin() + i);
}

// Counts the touches on the art. The first four play the short reaction with a heart, the fifth
// starts the transform, whose event then swaps the skeleton in OnArtEvent. A hit counts only when
// the collider's object has the same name as the art.
void csLibraryOperatorView::ReactToTouch(const eng::Collider2D* hit, const std::string& name, bool& speak) {
    eng::SkeletonGraphic* art = Art();
    if (hit == nullptr || art == nullptr || name != art->gameObject()->name()) return;
    // The timing is tested here as well, since the method is public and may be called without the
    // test in FixedUpdate.
    if (!(m_iTouchcount == 0 || (m_iTouchcount <= 4 && m_fReactiontime >= kReactionGap))) return;
    art->Initialize(true);
    art->ClearTracks();
    ++m_iTouchcount;
    if (m_iTouchcount >= 1 && m_iTouchcount <= 4) {
        // The heart of the touch before goes first, so hearts of quick touches do not pile up.
        if (eng::GameObject* old = m_objSkinHeart.get()) eng::Destroy(old);
        // Both limits run from here: the next touch counts after half a second, and the series
        // ends after three.
        m_fReactiontime = 0.f;
        eng::GameObject* holder = m_objOperator.get();
        if (eng::GameObject* heart = eng::Instantiate(m_pfSkinHeart.get(), holder)) {
            eng::GameObject* inner = heart->childCount() > 0 ? heart->GetChild(0) : nullptr;
            eng::GameObject* imgObj = inner && inner->childCount() > 0 ? inner->GetChild(0) : nullptr;
            // The picture follows the count in two digits, so the third touch loads heartgau-03.
            if (auto* img = imgObj ? imgObj->GetComponent<eng::Image>() : nullptr)
                img->SetSprite(eng::Resources::Load<eng::Sprite>(
                    eng::Format("Images/UI/Lobby/heartgau-{0:D2}", m_iTouchcount)));
            heart->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            heart->transform()->SetLocalScale({1.f, 1.f, 1.f});
            if (eng::RectTransform* rt = heart->rectTransform()) rt->SetAnchoredPosition(m_vTouchpoint);
            m_objSkinHeart = heart;
            StartCoroutine(csResourceManager::DestroyEffect(heart, kHeartLife));
        }
        if (eng::TrackEntry* entry = art->SetAnimation(0, "in", false)) {
            // The handler keeps a reference it can test rather than the bare pointer, because the
            // animation may end after the view is gone.
            eng::Ref<csLibraryOperatorView> self(this);
            entry->Complete.AddListener([self](eng::TrackEntry& e) {
                if (csLibraryOperatorView* v = self.get()) v->OnInComplete(e);
            });
        }
    } else if (m_iTouchcount == 5) {
        art->SetAnimation(0, "transform", false);
        // Bound once: a handler per fifth touch would swap the skeleton several times an event.
        if (!m_bArtEventBound) {
            m_bArtEventBound = true;
            eng::Ref<csLibraryOperatorView> self(this);
            art->onEvent.AddListener([self](eng::TrackEntry& e, const eng::SkeletonEventData& ev) {
                if (csLibraryOperatorView* v = self.get()) v->OnArtEvent(e, ev);
            });
        }
        // This is the caller's flag, so the line that the same touch had just asked for is
        // withdrawn too.
        speak = false;
        if (csSpeech* balloon = m_Balloon.get()) balloon->gameObject()->SetActive(false);
    }
    art->Advance(0.f);
    art->MatchRectTransformWithBounds();
}

// Swaps the art between the two forms of a transform skin when the running animation reports an
// event whose name starts with transform; others are ignored. The first owned row that fits the
// current skeleton decides the new form, which then plays its closing animation.
void csLibraryOperatorView::OnArtEvent(eng::TrackEntry& /*entry*/, const eng::SkeletonEventData& event) {
    if (event.name.rfind("transform", 0) != 0) return;
    eng::SkeletonGraphic* art = Art();
    if (art == nullptr) return;
    if (eng::GameObject* fx = eng::Instantiate(m_pfSkinFx.get(), art->gameObject())) {
        fx->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        fx->transform()->SetLocalScale({1.f, 1.f, 1.f});
        m_objSkinFx = fx;
        StartCoroutine(csResourceManager::DestroyEffect(fx, kFxLife));
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const eng::SkeletonData* current = art->skeletonData();
    // Without a skeleton the name is empty and cannot start with the 19 characters compared below,
    // so no row fits.
    const std::string currentName = current ? current->name : std::string();
    std::string next;
    if (db != nullptr)
        if (const auto it = db->m_hashOperatorSkindatas.find(m_Myoperator.m_iOperatorindex);
            it != db->m_hashOperatorSkindatas.end() && it->second)
            for (const jsSkinResources& row : *it->second) {
                const auto item = db->m_hashIteminfo.find(row.SKININDEX);
                if (item == db->m_hashIteminfo.end() || !item->second || item->second->DATA2 != 10) continue;
                if (!csLibrarySkins::Owns(row.SKININDEX)) continue;
                const std::string prefab = row.PREFAB.value_or("");
                const std::string prefab2 = row.PREFAB2.value_or("");
                // Both forms are told apart by a shared prefix; a shorter name cannot match.
                if (prefab.size() < kPrefabPrefix ||
                    currentName.rfind(prefab.substr(0, kPrefabPrefix), 0) != 0)
                    continue;
                // From PREFAB the art goes to PREFAB2; any other name with the same prefix leads
                // to PREFAB. Touching five times again thus switches back.
                const bool toSecond = currentName == prefab;
                next = toSecond ? prefab2 : prefab;
                // Remembers the form per operator and skin item: 1 for the second, 0 for the
                // first.
                eng::PlayerPrefs::SetInt(
                    csPrefkeys::Numbered(csPrefkeys::SPINE_TRANSFORM, m_Myoperator.m_iOperatorindex) + "_" +
                        std::to_string(row.SKININDEX),
                    toSecond ? 1 : 0);
                break;
            }
    // No owned form matches, or a name that would leave its folder: the current skeleton stays.
    if (!csLibrarySkins::SafeName(next)) return;
    art->SetSkeletonDataPath("Spine/Char/" + next);
    art->initialSkinName = "default";
    art->Initialize(true);
    art->ClearTracks();
    // Plays on the new skeleton. Its end leads to PlayIdle, which takes the count from five back
    // to 0 and so allows touches and speech again.
    if (eng::TrackEntry* entry = art->SetAnimation(0, "out", false)) {
        eng::Ref<csLibraryOperatorView> self(this);
        entry->Complete.AddListener([self](eng::TrackEntry& e) {
            if (csLibraryOperatorView* v = self.get()) v->OnOutComplete(e);
        });
    }
    art->Advance(0.f);
    art->MatchRectTransformWithBounds();
}

// Both closing handlers end here, and the count starts over. Five touches therefore add up only if
// each one comes before the reaction to the last has finished playing.
void csLibraryOperatorView::PlayIdle() {
    if (eng::SkeletonGraphic* art = Art()) art->SetAnimation(0, "idle", true);
    m_iTouchcount = 0;
}

void csLibraryOperatorView::OnInComplete(eng::TrackEntry& /*entry*/) { PlayIdle(); }
void csLibraryOperatorView::OnOutComplete(eng::TrackEntry& /*entry*/) { PlayIdle(); }

// Lets the art glide on after release, each frame moving 0.8 of the step before: a last step of 1
// is followed by 0.8, 0.64 and 0.512, together never more than 4. The loop has no end of its own;
// a new drag sets the flag that stops it.
eng::Task csLibraryOperatorView::DriftRoutine() {
    while (!m_bDragging) {
        m_vDragdelta = m_vDragdelta * kDrift;
        if (eng::GameObject* holder = m_objOperator.get()) holder->transform()->Translate(m_vDragdelta);
        co_await eng::NextFrame();
    }
}
