/*
 * Plays a story script line by line. InitEventView or InitStotytest queues pointers into a row
 * table, PlayNextline feeds them to ProcessEventline, and a line may change music, background,
 * characters and speech before the player waits for a click. When the queue is empty or the player
 * skips, OnClickedSkip closes the view, or first reports the story to the server and shows its
 * rewards. The queued pointers are valid only while m_Rows holds their table, and the three
 * character maps follow the objects under the three parents.
 */
#include "game/screens/story/csEventView.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/story/csStoryKit.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csUIView.h"

namespace {

using storykit::kDim;
// Seconds between two accepted Escapes; a held key would otherwise count on each fixed step.
constexpr float kEscapeInterval = 0.9f;

using storykit::Text;

// Does nothing for a null object or one without a skeleton figure.
void Tint(eng::GameObject* c, eng::Color color) {
    if (auto* figure = c ? c->GetComponent<eng::SkeletonGraphic>() : nullptr) figure->SetColor(color);
}

using storykit::Refit;

}  // namespace

// Empties the queue before a caller replaces m_Rows, so no pointer into the old table is left
// behind.
void csEventView::Reset() {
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

// m_Rows takes its share of the table before the story's lines are picked, which keeps them alive
// if another table is kept meanwhile. A story without lines ends at once.
void csEventView::InitEventView(int32_t eventindex) {
    Reset();
    m_iEventindex = eventindex;
    m_Rows = csStoryscript::Table();
    m_arrEventlines = csStoryscript::Story(*m_Rows, eventindex);
    PlayNextline();
}

// Queues every row, whatever its story. The event index is left as it was, 0 in a fresh view, and
// at 0 OnClickedSkip reports nothing. Null rows become an empty table and the view ends at once.
void csEventView::InitStotytest(csStoryscript::Rows rows) {
    Reset();
    m_Rows = rows ? std::move(rows) : std::make_shared<std::vector<csTablerow>>();
    for (const csTablerow& row : *m_Rows) m_arrEventlines.push_back(&row);
    PlayNextline();
}

// Returns false only when the queue was already empty. With MINTIME cells "-1", "-1" and "2", one
// call plays all three lines and returns true; the next call finds nothing, ends the story and
// returns false. If the last line is itself a "-1", the story ends in the call that played it, and
// the result is still true.
bool csEventView::PlayNextline() {
    bool played = false;
    while (m_iNextline < m_arrEventlines.size()) {
        played = true;
        if (!ProcessEventline(*m_arrEventlines[m_iNextline++])) return true;
    }
    OnClickedSkip();
    return played;
}

// Tests the time itself as well as relying on the hidden button: with a minimum of 2 seconds, a
// click at 1.5 is dropped.
void csEventView::OnClickedNext() {
    if (m_bReporting || m_fLinetime < m_fMintime) return;
    PlayNextline();
}

// The end of the queue, the skip button and Escape all lead here, so m_bReporting keeps a second
// call from sending a second report or closing the view under the first.
void csEventView::OnClickedSkip() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || m_bReporting) return;
    // Finished stories are held as a string with one UTF-16 unit per story index, so story 300 is
    // searched as the unit 300. An index above 0xFFFF would wrap, 65537 to 1, which is why the
    // next test rules it out.
    const bool done =
        um->m_strEventcompletes.find(static_cast<char16_t>(m_iEventindex)) != std::u16string::npos;
    if (um->m_iUserindex != 0 && m_iEventindex > 0 && m_iEventindex <= 0xFFFF && !done) {
        m_bReporting = true;
        StartCoroutine(CoEventComplete(m_iEventindex));
        return;
    }
    eng::Destroy(gameObject());
}

// Keeps the view until the reply is in and the reward popup is gone. A refused or unreadable reply
// gives no popup, and the view closes straight away.
eng::Task csEventView::CoEventComplete(int32_t eventindex) {
    eng::TaskOf<csOutcome<ZGS_EVENT_COMPLETE_SUCC_U>> call = csRequestTask::Call<ZGS_EVENT_COMPLETE_SUCC_U>(
        [eventindex](csNetworkManager& n) { return n.SendEventComplete(eventindex); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_EVENT_COMPLETE_SUCC_U> outcome = co_await call;
    if (outcome.unreadable())
        eng::Debug::LogWarning("story {}: completion reply does not decode", m_iEventindex);
    // Held as a Ref so that the loop below ends once the popup is destroyed.
    eng::Ref<eng::GameObject> popup(outcome.ok() ? ProcessEventComplete(outcome.value()) : nullptr);
    while (popup) co_await eng::NextFrame();
    eng::Destroy(gameObject());
}

// Null when the story brought no items, which lets the caller close without waiting.
eng::GameObject* csEventView::ProcessEventComplete(const ZGS_EVENT_COMPLETE_SUCC_U& rec) {
    if (rec.m_arrItems.empty()) return nullptr;
    const csItemrecvPopup::csItems items(rec.m_arrItems.begin(), rec.m_arrItems.end());
    eng::GameObject* canvas = csUIView::SceneCanvas();
    return csItemrecvPopup::ShowItemrecvPopup(&items, nullptr, nullptr, nullptr,
                                              canvas ? canvas->transform() : nullptr);
}

// Only shows the button; whether a click counts is decided by m_fLinetime in OnClickedNext.
eng::Task csEventView::CoMintime(float mintime) {
    co_await eng::WaitSeconds(mintime);
    if (eng::GameObject* next = m_btnNext.get()) next->SetActive(true);
}

// COMMAND is searched for digits, so one line can do several things: '3' sets the background, '2'
// moves a character, '1' speaks. They run in that order whatever the order in the cell, so "12"
// brings a character on before it speaks. True means the next line follows at once, as after "-1"
// or a skipped line.
bool csEventView::ProcessEventline(const csTablerow& line) {
    static constexpr std::array<const char*, 11> kRequired = {
        "COMMAND", "BACKGROUND",       "BGM",  "APPEARTYPE", "OPERATORSKIN",  "SPEECHSKIN",
        "MINTIME", "OPERATORRESOURCE", "NAME", "SPEECH",     "SPEECHRESOURCE"};
    // Runs before anything on the stage changes, so a skipped line leaves no half-done effect.
    for (const char* column : kRequired)
        if (csStoryscript::Cell(line, column) == nullptr) {
            eng::Debug::LogWarning("story {}: line skipped: no column {}", m_iEventindex, column);
            return true;
        }
    const std::string& command = Text(line, "COMMAND");
    const bool character = command.find('2') != std::string::npos;
    // APPEARTYPE is read only for a character command; otherwise 0 stands in, so an empty cell
    // does not cost the line.
    const std::optional<int32_t> t = character ? csStoryscript::Int(Text(line, "APPEARTYPE")) : 0;
    const std::string& mintimeText = Text(line, "MINTIME");
    // "-1" is a marker and counts as 0 here; any other negative, such as "-2", skips the line.
    const std::optional<float> mintime = mintimeText == "-1" ? 0.f : csStoryscript::Float(mintimeText);
    if (!t || !mintime || *mintime < 0.f) {
        eng::Debug::LogWarning("story {}: line skipped: a number cell is not a number", m_iEventindex);
        return true;
    }
    m_fLinetime = 0.f;
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    if (const std::string& bgm = Text(line, "BGM"); !bgm.empty()) {
        if (eng::AudioSource* music = sound ? sound->m_BgmSource.get() : nullptr) {
            music->SetClip(eng::Resources::Load<eng::AudioClip>("Sound/" + bgm));
            music->Play();
        }
        // Tells OnDestroy to bring the lobby music back.
        m_bMusicchanged = true;
    }
    if (command.find('3') != std::string::npos)
        if (eng::Image* background = m_imgBackground.get())
            background->SetSprite(
                eng::Resources::Load<eng::Sprite>("Images/UI/Event/" + Text(line, "BACKGROUND")));
    // Darkens the left and right groups except one object; the centre group is left alone.
    auto dimSides = [this](const eng::GameObject* except) {
        for (const auto* group : {&m_tfLeftparent, &m_tfRightparent})
            if (eng::GameObject* parent = group->get())
                for (int i = 0; i < parent->childCount(); ++i)
                    if (eng::GameObject* c = parent->GetChild(i); c != except) Tint(c, kDim);
    };
    if (character) {
        const std::string& r = Text(line, "OPERATORRESOURCE");
        // Type 3 takes a character off, from the first of left, right and centre that holds it.
        if (*t == 3) {
            for (csCharacters* group :
                 {&m_hashLeftcharacters, &m_hashRightcharacters, &m_hashCentercharacters})
                if (const auto it = group->find(r); it != group->end()) {
                    eng::Destroy(it->second.get());
                    group->erase(it);
                    break;
                }
        } else {
            // Dims those already on the sides before the newcomer is placed, so the newcomer keeps
            // its full colour. Type 1 enters left, 4 centre and every other value right.
            dimSides(nullptr);
            csCharacters& group = *t == 1   ? m_hashLeftcharacters
                                  : *t == 4 ? m_hashCentercharacters
                                            : m_hashRightcharacters;
            eng::GameObject* parent = *t == 1   ? m_tfLeftparent.get()
                                      : *t == 4 ? m_tfCenterparent.get()
                                                : m_tfRightparent.get();
            // A skeleton entering its group again replaces its old object, as the map has one
            // place per name.
            if (const auto old = group.find(r); old != group.end()) {
                eng::Destroy(old->second.get());
                group.erase(old);
            }
            if (eng::GameObject* c = csUIView::PlaceUnder(m_pfCharacter, parent)) {
                c->SetActive(true);
                if (auto* figure = c->GetComponent<eng::SkeletonGraphic>())
                    figure->SetSkeletonDataPath("Spine/Char/" + r);
                Refit(c, Text(line, "OPERATORSKIN"));
                group[r] = c;
                if (eng::RectTransform* rt = c->rectTransform()) rt->SetSizeDelta({0.f, 0.f});
                // These two skeletons stand at full size at height 0, the rest at 0.85 and height
                // 200. ArrangeCharacters later sets x and keeps this height.
                const bool guide = r == "npc_linda_SkeletonData" || r == "npc_system_SkeletonData";
                eng::Transform* tf = c->transform();
                const eng::Vector3 p = tf->localPosition();
                tf->SetLocalScale(guide ? eng::Vector3{1.f, 1.f, 1.f} : eng::Vector3{0.85f, 0.85f, 1.f});
                tf->SetLocalPosition({p.x, guide ? 0.f : 200.f, p.z});
            }
        }
        // Needed after an exit as well as an entrance, because the slots depend on the group's
        // size.
        ArrangeCharacters();
    }
    if (command.find('1') != std::string::npos) {
        if (eng::Text* name = m_strOperatorname.get()) name->SetText(Text(line, "NAME"));
        std::string speech = Text(line, "SPEECH");
        // Each match shrinks to one byte, so the search goes on at the next: "a<BR>b" matches at
        // 1, becomes a, newline, b, and resumes at 2. The second loop turns the three-byte UTF-8
        // ellipsis into a single full stop the same way.
        for (size_t at = speech.find("<BR>"); at != std::string::npos; at = speech.find("<BR>", at + 1))
            speech.replace(at, 4, "\n");
        for (size_t at = speech.find("\xE2\x80\xA6"); at != std::string::npos;
             at = speech.find("\xE2\x80\xA6", at + 1))
            speech.replace(at, 3, ".");
        if (csSpeech* balloon = m_Speech.get()) balloon->InitSpeech(speech, false, 0, true);
        // Looked up after the character step, so a speaker may enter on this very line. The first
        // group holding the name wins.
        if (const std::string& s = Text(line, "SPEECHRESOURCE"); !s.empty()) {
            eng::GameObject* speaker = nullptr;
            for (const csCharacters* group :
                 {&m_hashLeftcharacters, &m_hashRightcharacters, &m_hashCentercharacters})
                if (const auto it = group->find(s); speaker == nullptr && it != group->end())
                    speaker = it->second.get();
            if (speaker == nullptr) {
                eng::Debug::LogWarning("story {}: speaker {} is on no group", m_iEventindex, s);
            } else {
                // Undoes the dimming from an entrance or from another character's speech.
                Tint(speaker, {1.f, 1.f, 1.f, 1.f});
                Refit(speaker, Text(line, "SPEECHSKIN"));
                if (auto* figure = speaker->GetComponent<eng::SkeletonGraphic>()) {
                    const std::string voice = Text(line, "SFX");
                    // Runs later, when the animation raises an event whose name starts with "SFX",
                    // so it captures its own copy of the clip name and not a reference to the row.
                    figure->onEvent.AddListener([voice](eng::TrackEntry&, const eng::SkeletonEventData& e) {
                        if (e.name.rfind("SFX", 0) != 0) return;
                        csSoundManager* sm = csSoundManager::INSTANCE.get();
                        if (eng::AudioSource* actor = sm ? sm->m_ActorSource.get() : nullptr) {
                            actor->SetClip(
                                eng::Resources::Load<eng::AudioClip>("Sound/VOICE/tutorial/" + voice));
                            actor->Play();
                        }
                    });
                }
                speaker->SetAsLastSibling();
                dimSides(speaker);
                if (eng::RectTransform* rt = speaker->rectTransform()) rt->SetSizeDelta({0.f, 0.f});
            }
        }
    }
    // Tests the text, since "-1" and "0" both gave 0 above. The "-1" line leaves the button and
    // minimum time untouched; "0" stops and waits for a click.
    if (mintimeText == "-1") return true;
    m_fMintime = *mintime;
    if (eng::GameObject* next = m_btnNext.get()) next->SetActive(false);
    // A timer still running from the line before could show the button too early for this one.
    StopCoroutine("CoMintime");
    StartCoroutine(CoMintime(m_fMintime), "CoMintime");
    return false;
}

// Row n-1 of a table holds the x positions for n characters; more than four use the last row. Two
// on the right stand at 450 - 700 = -250 and 860 - 700 = 160. Slots go by the map's order, by
// skeleton name, not by who entered first.
void csEventView::ArrangeCharacters() {
    static constexpr std::array<std::array<float, 4>, 4> kLeft = {
        {{400, 0, 0, 0}, {290, 700, 0, 0}, {90, 400, 710, 0}, {0, 300, 600, 900}}};
    static constexpr std::array<std::array<float, 4>, 4> kRight = {
        {{560, 0, 0, 0}, {450, 860, 0, 0}, {250, 560, 910, 0}, {0, 300, 600, 900}}};
    auto place = [](const csCharacters& group, const std::array<std::array<float, 4>, 4>* slots,
                    float shift) {
        if (group.empty()) return;
        size_t k = 0;
        for (const auto& [name, ref] : group) {
            const auto& row =
                slots ? (*slots)[std::min<size_t>(group.size(), 4) - 1] : std::array<float, 4>{};
            const float x = (slots && k < row.size() ? row[k] : 0.f) + shift;
            ++k;
            if (eng::GameObject* c = ref.get()) {
                eng::Transform* tf = c->transform();
                // Keeps the height chosen at entrance.
                tf->SetLocalPosition({x, tf->localPosition().y, 0.f});
            }
        }
    };
    place(m_hashLeftcharacters, &kLeft, 0.f);
    place(m_hashRightcharacters, &kRight, -700.f);
    place(m_hashCentercharacters, nullptr, 0.f);
}

// With index 0, as for test rows in a fresh view, the current music plays on.
void csEventView::Start() {
    if (m_iEventindex == 0) return;
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    if (eng::AudioSource* music = sound ? sound->m_BgmSource.get() : nullptr) {
        music->SetClip(eng::Resources::Load<eng::AudioClip>("Sound/VUZA_BGM_OUT"));
        music->Play();
    }
}

// ESCAPETIME is shared through csUIView, so an Escape another view took less than 0.9 seconds ago
// does not also skip the story.
void csEventView::FixedUpdate() {
    if (eng::Input::GetKey(eng::KeyCode::Escape) &&
        eng::Time::time - csUIView::ESCAPETIME > kEscapeInterval) {
        csUIView::ESCAPETIME = eng::Time::time;
        OnClickedSkip();
    }
    m_fLinetime += eng::Time::fixedDeltaTime;
}

// Drops the pointers before the table they point into, and restarts the lobby music only if a line
// changed it.
void csEventView::OnDestroy() {
    m_arrEventlines.clear();
    m_Rows.reset();
    if (m_bMusicchanged)
        if (csNavigator* nav = csNavigator::CURRENT) nav->LobbyMusicStart();
}
