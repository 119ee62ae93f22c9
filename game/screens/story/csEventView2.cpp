/*
 * Runs a story view from opening to closing. Lines come from the kept table, from rows passed in
 * or from a download; Queue stores them, PlayNextline hands them to ProcessEventline, and the view
 * destroys itself when they run out, on a skip or after the opening movie. Every start goes
 * through Reset first, and the queued pointers are valid only while m_Rows holds their table.
 * Event index 0 queues no story by itself: InitEventView stops the music for the movie and
 * OnDestroy starts it again.
 */
#include "game/screens/story/csEventView2.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/net/Download.h"
#include "engine/render/AudioSource.h"
#include "engine/render/VideoPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csUIView.h"

namespace {

// Null without a sound manager, so callers test the result.
eng::AudioSource* Music() {
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    return sound ? sound->m_BgmSource.get() : nullptr;
}
eng::AudioSource* Actor() {
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    return sound ? sound->m_ActorSource.get() : nullptr;
}

}  // namespace

void csEventView2::Reset() {
    // Takes the first sibling with this name; if there is none, the reference stays as it was.
    if (eng::GameObject* parent = gameObject()->parent())
        for (int i = 0; i < parent->childCount(); ++i)
            if (eng::GameObject* sibling = parent->GetChild(i); sibling->name() == "Camera_Shake") {
                m_objCamerashake = sibling;
                break;
            }
    if (eng::Text* name = m_strOperatorname.get()) name->SetText("");
    if (csSpeech* speech = m_Speech.get()) speech->FastSpeech("");
    m_bMusicchanged = false;
    m_hashLeftcharacters.clear();
    m_hashRightcharacters.clear();
    m_hashCentercharacters.clear();
    m_arrEventlines.clear();
    m_iNextline = 0;
    for (auto* group : {&m_tfLeftparent, &m_tfRightparent, &m_tfCenterparent})
        csUIView::DestroyChildren(group->get());
    if (eng::GameObject* next = m_btnNext.get()) next->SetActive(false);
}

// Expects a queue emptied by Reset, because the whole-table branch appends: rows left from before
// would stay queued and point into the table just released.
void csEventView2::Queue(csStoryscript::Rows rows, bool wholeTable) {
    m_Rows = rows ? std::move(rows) : std::make_shared<std::vector<csTablerow>>();
    if (wholeTable) {
        m_arrEventlines.reserve(m_Rows->size());
        for (const csTablerow& row : *m_Rows) m_arrEventlines.push_back(&row);
    } else {
        m_arrEventlines = csStoryscript::Story(*m_Rows, m_iEventindex);
    }
    m_iNextline = 0;
}

void csEventView2::InitEventView(int32_t eventindex) {
    Reset();
    m_iEventindex = eventindex;
    // The movie path returns before any line is queued.
    if (eventindex == 0) {
        if (eng::AudioSource* music = Music()) music->Stop();
        StartCoroutine(CoOpeningmovie());
        return;
    }
    Queue(csStoryscript::Table(), false);
    PlayNextline();
}

// Clears the stage now; the queue is filled only when the coroutine has its rows.
void csEventView2::InitStotytest() {
    Reset();
    StartCoroutine(CoLoadTeststory(), "CoLoadTeststory");
}

void csEventView2::PlayTeststory(csStoryscript::Rows rows) {
    Reset();
    Queue(std::move(rows), true);
    PlayNextline();
}

eng::Task csEventView2::CoLoadTeststory() {
    // Starts as an empty table, so a missing address and a failed download both fall through to
    // PlayNextline, which closes the view.
    csStoryscript::Rows rows = std::make_shared<std::vector<csTablerow>>();
    if (m_strTeststoryurl.empty()) {
        eng::Debug::LogWarning("story tester: no test story address set");
    } else {
        // Kept in a member so that OnDestroy can let go of it while it runs.
        m_Request = eng::DownloadRequest::StartGet(m_strTeststoryurl);
        while (!m_Request->isDone()) co_await eng::NextFrame();
        // Copied out before the request is released, as the body is still needed below.
        const eng::DownloadResult result = m_Request->result();
        m_Request.reset();
        if (result.ok) {
            const eng::TextAsset asset("teststory.csv", result.body);
            // A script from outside the game's data names no resource path.
            rows = csStoryscript::PlainNames(*csStoryscript::Read("teststory.csv", &asset));
        } else {
            eng::Debug::LogWarning("story tester: {}", result.error);
        }
    }
    Queue(std::move(rows), true);
    PlayNextline();
}

// False only if the queue was empty on entry. When the last line asks for the next at once, the
// story ends in this call and the result is still true.
bool csEventView2::PlayNextline() {
    bool played = false;
    while (m_iNextline < m_arrEventlines.size()) {
        const csTablerow* line = m_arrEventlines[m_iNextline++];
        played = true;
        if (!ProcessEventline(*line)) return true;
    }
    OnClickedSkip();
    return played;
}

void csEventView2::OnClickedNext() {
    if (m_fLinetime < m_fMintime) return;
    PlayNextline();
}

// Without a user manager the view stays open.
void csEventView2::OnClickedSkip() {
    if (!csUserManager::INSTANCE) return;
    eng::Destroy(gameObject());
}

eng::Task csEventView2::CoMintime(float mintime) {
    co_await eng::WaitSeconds(mintime);
    if (eng::GameObject* next = m_btnNext.get()) next->SetActive(true);
}

// Covers the stage in black until the video is prepared, then starts the sound, waits one frame
// and lifts the cover. Without a video object the wait for it is passed over, and the view still
// closes after kMovieSeconds.
eng::Task csEventView2::CoOpeningmovie() {
    eng::Image* background = m_imgBackground.get();
    // Fetched before the video is placed, since the video becomes first sibling and would then be
    // child 0 itself.
    eng::GameObject* cover = background ? background->gameObject()->GetChild(0) : nullptr;
    if (background) background->SetColor({0.f, 0.f, 0.f, 1.f});
    if (csSpeech* speech = m_Speech.get()) speech->gameObject()->SetActive(false);
    if (cover) cover->SetActive(true);
    co_await eng::NextFrame();
    eng::GameObject* video =
        background ? csUIView::PlaceUnder(m_pfVideoplayer, background->gameObject()) : nullptr;
    if (video) {
        video->SetActive(true);
        video->SetAsFirstSibling();
    }
    eng::VideoPlayer* player = video ? video->GetComponent<eng::VideoPlayer>() : nullptr;
    while (player != nullptr && !player->isPrepared()) co_await eng::NextFrame();
    if (eng::AudioSource* actor = Actor())
        if (auto* clip = eng::Resources::Load<eng::AudioClip>("Sound/1")) {
            actor->SetClip(clip);
            actor->Play();
        }
    co_await eng::NextFrame();
    if (cover) cover->SetActive(false);
    // A fixed time counted from lifting the cover; the end of the video is not watched.
    co_await eng::WaitSeconds(kMovieSeconds);
    eng::Destroy(gameObject());
}

// Shrinks the second child to fit a view lower than 3556: a height of 1778 gives a scale of 0.5.
// Taller views are not enlarged, and a height of 0 is ignored.
void csEventView2::Start() {
    INSTANCE = gameObject();
    eng::RectTransform* rt = gameObject()->rectTransform();
    if (rt == nullptr || gameObject()->childCount() < 2) return;
    const float height = rt->sizeDelta().y;
    if (height > 0.f && height < 3556.f) {
        const float k = height / 3556.f;
        gameObject()->GetChild(1)->transform()->SetLocalScale({k, k, 1.f});
    }
}

// Stamps the shared Escape time before skipping, so other views that check it do not act on the
// same press.
void csEventView2::FixedUpdate() {
    if (eng::Input::GetKey(eng::KeyCode::Escape) &&
        eng::Time::time - csUIView::ESCAPETIME > kEscapeInterval) {
        csUIView::ESCAPETIME = eng::Time::time;
        OnClickedSkip();
    }
    m_fLinetime += eng::Time::fixedDeltaTime;
}

void csEventView2::OnDestroy() {
    // Undoes what the opening movie did to the sound.
    if (m_iEventindex == 0) {
        if (eng::AudioSource* actor = Actor()) actor->Stop();
        if (eng::AudioSource* music = Music()) music->Play();
    }
    m_arrEventlines.clear();
    m_Rows.reset();
    m_Request.reset();  // a test story still downloading is given up
    if (m_bMusicchanged)
        if (csNavigator* nav = csNavigator::CURRENT) nav->LobbyMusicStart();
    // Cleared only if it still names this view, so a newer view that registered itself in Start
    // keeps its place.
    if (INSTANCE.get() == gameObject()) INSTANCE = nullptr;
}
