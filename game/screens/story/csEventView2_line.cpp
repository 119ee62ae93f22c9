// The line interpreter of the story player: one script row on the stage.
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/story/csEventView2.h"
#include "game/screens/story/csStoryKit.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csSpeech.h"
#include "game/ui/csUIView.h"

namespace {

using storykit::kDim;
// Tint of the current speaker; it undoes the half-bright kDim left on a figure by an earlier
// DimSides.
constexpr eng::Color kFull{1.f, 1.f, 1.f, 1.f};

// The cells every line must carry; the others may be missing.
constexpr std::array<const char*, 15> kRequired = {"COMMAND",
                                                   "BACKGROUND",
                                                   "BGM",
                                                   "SFX",
                                                   "CAMERAANI",
                                                   "OPERATORINDEX",
                                                   "APPEARTYPE",
                                                   "SPEECHSKININDEX",
                                                   "OPERATORSKIN",
                                                   "ENDLOOP",
                                                   "NAME_ENG",
                                                   "SPEECH_ENG",
                                                   "SPEECHOPERATORINDEX",
                                                   "SPEECHSKIN",
                                                   "MINTIME"};

// A line's numbers, checked before anything on the stage changes.
struct csLinenumbers {
    bool background = false, character = false, speech = false;
    int32_t operatorindex = 0, appeartype = 0, variant = 0;
    // Stays empty when the line has no speech or its speaker cell is blank; the text is then shown
    // without lighting a figure.
    std::optional<int32_t> speaker;
    std::vector<int32_t> emotionremove;
    std::optional<float> mintime;  // none: "-1"
};

using storykit::Text;

// Works on its own copy of the cell, since the table row stays const. "one<BR>two" followed by an
// ellipsis character becomes "one", a newline, and "two.".
std::string Speechtext(std::string text) {
    for (size_t at = text.find("<BR>"); at != std::string::npos; at = text.find("<BR>", at + 1))
        text.replace(at, 4, "\n");
    // The ellipsis is one character but three bytes in UTF-8, so the replacement covers
    // kEllipsis.size() bytes; replacing a single byte would leave broken UTF-8 behind.
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    for (size_t at = text.find(kEllipsis); at != std::string::npos; at = text.find(kEllipsis, at + 1))
        text.replace(at, kEllipsis.size(), ".");
    return text;
}

// Accepts null and objects without a SkeletonGraphic, which lets DimSides hand over whatever
// children a parent has.
void SetFigureColor(eng::GameObject* character, eng::Color c) {
    if (character == nullptr) return;
    if (auto* figure = character->GetComponent<eng::SkeletonGraphic>()) figure->SetColor(c);
}

using storykit::Refit;

// The character must not be null. Both callers run this after Refit, because fitting the figure to
// its bounds would set the size again.
void ZeroSize(eng::GameObject* character) {
    if (eng::RectTransform* rt = character->rectTransform()) rt->SetSizeDelta({0.f, 0.f});
}

}  // namespace

// The order of the tests matters: an index above 1000 is an npc and 0 has a fixed name, both
// whatever the variant. Index 1000 itself is still an operator. D3 pads to at least three digits,
// so 7 becomes "007" while 1000 keeps all four.
std::string csEventView2::SkeletonName(int32_t o, int32_t v) {
    if (o > 1000) return eng::Format("npc_{0}_SkeletonData", o);
    if (o == 0) return "npc_linda_SkeletonData";
    switch (v) {
        case 0:
            return eng::Format("Operator{0:D3}_N_SkeletonData", o);
        case 1:
            return eng::Format("Operator{0:D3}_EnemyDamage1_SkeletonData", o);
        case 2:
            return eng::Format("Operator{0:D3}_EnemyDamage2_SkeletonData", o);
        case 3:
            return eng::Format("Operator{0:D3}_L_Defeat_SkeletonData", o);
        case 100:
            return eng::Format("Operator{0:D3}_Enemy_SkeletonData", o);
        // Variant 3 is the first defeat skeleton and has no number; later ones count on from 2, so
        // 4 gives "-2" and 5 gives "-3".
        default:
            return eng::Format("Operator{0:D3}-{1}_L_Defeat_SkeletonData", o, v - 2);
    }
}

// One index can stand in several groups, because an entry replaces only the copy in its own group.
// The first hit in the order left, right, centre wins; null means that no group has the index or
// that its object is gone.
eng::GameObject* csEventView2::Speaker(int32_t s) const {
    for (const csCharacters* group : {&m_hashLeftcharacters, &m_hashRightcharacters, &m_hashCentercharacters})
        if (const auto it = group->find(s); it != group->end()) return it->second.get();
    return nullptr;
}

// Tints the children of the left and right parents and leaves the centre group as it is. The
// exception is compared by pointer only, so null dims everyone on both sides, and a centre figure
// passed as exception simply matches nobody.
void csEventView2::DimSides(const eng::GameObject* except) const {
    for (const auto* group : {&m_tfLeftparent, &m_tfRightparent})
        if (eng::GameObject* parent = group->get())
            for (int i = 0; i < parent->childCount(); ++i)
                if (eng::GameObject* c = parent->GetChild(i); c != except) SetFigureColor(c, kDim);
}

namespace {

// Parses what the line's actions need; none (with the reason) when the line cannot be played.
std::optional<csLinenumbers> Check(const csTablerow& line, const csEventView2& view, std::string& why) {
    // Only a missing column fails here; an empty cell passes. Past this loop, an empty Text() for
    // one of these columns therefore means a blank cell and not an absent one.
    for (const char* column : kRequired)
        if (csStoryscript::Cell(line, column) == nullptr) {
            why = eng::Format("no column {0}", column);
            return std::nullopt;
        }
    csLinenumbers n;
    const std::string& command = Text(line, "COMMAND");
    // COMMAND is read as a set of digits in any order: "321" asks for background, character and
    // speech, "2" for a character alone. A line with none of them still runs its sound, camera,
    // emotion removal, centre image and wait.
    n.background = command.find('3') != std::string::npos;
    n.character = command.find('2') != std::string::npos;
    n.speech = command.find('1') != std::string::npos;
    // INT32_MIN as the second argument marks a cell that must hold a number: a blank one then goes
    // to the parser and is refused with a reason. Any other value is the default for a blank cell,
    // as with 0 for SPEECHSKININDEX.
    auto number = [&](const char* column, int32_t empty) -> std::optional<int32_t> {
        const std::string& cell = Text(line, column);
        if (cell.empty() && empty != INT32_MIN) return empty;
        const auto v = csStoryscript::Int(cell);
        if (!v) why = eng::Format("{0} \"{1}\" is not a number", column, cell);
        return v;
    };
    // These cells are parsed only when the line moves a character, so a pure speech line may leave
    // them blank. A leaving line needs them as well.
    if (n.character) {
        const auto o = number("OPERATORINDEX", INT32_MIN);
        if (!o) return std::nullopt;
        const auto t = number("APPEARTYPE", INT32_MIN);
        if (!t) return std::nullopt;
        const auto v = number("SPEECHSKININDEX", 0);
        if (!v) return std::nullopt;
        n.operatorindex = *o;
        n.appeartype = *t;
        n.variant = *v;
    }
    if (n.speech && !Text(line, "SPEECHOPERATORINDEX").empty()) {
        n.speaker = number("SPEECHOPERATORINDEX", INT32_MIN);
        if (!n.speaker) return std::nullopt;
        // Predicts the groups as they will be when the speech step runs, which is after the
        // character step. A speaker entering in this very line is accepted though no group has it
        // yet; one leaving in it is refused though it is still on the stage.
        const bool enters = n.character && n.appeartype != 3 && n.operatorindex == *n.speaker;
        const bool leaves = n.character && n.appeartype == 3 && n.operatorindex == *n.speaker;
        if (leaves || (!enters && !view.m_hashLeftcharacters.count(*n.speaker) &&
                       !view.m_hashRightcharacters.count(*n.speaker) &&
                       !view.m_hashCentercharacters.count(*n.speaker))) {
            why = eng::Format("speaker {0} is on no group", *n.speaker);
            return std::nullopt;
        }
    }
    // The column is optional. For "3,12" the first pass takes "3" up to the comma at 1, the second
    // takes "12" from 2 to the end at 4, and at = 5 stops the loop. Empty parts are passed over,
    // so a blank cell or a trailing comma adds nothing, but one bad part refuses the whole line.
    if (const csTablecell* remove = csStoryscript::Cell(line, "EMOTIONREMOVE"))
        for (size_t at = 0; at <= remove->size();) {
            size_t comma = remove->find(',', at);
            if (comma == std::string::npos) comma = remove->size();
            const std::string_view part(remove->data() + at, comma - at);
            if (!part.empty()) {
                const auto o = csStoryscript::Int(part);
                if (!o) {
                    why = eng::Format("EMOTIONREMOVE \"{0}\" is not a number", *remove);
                    return std::nullopt;
                }
                n.emotionremove.push_back(*o);
            }
            at = comma + 1;
        }
    const std::string& mintime = Text(line, "MINTIME");
    // The marker is compared as text. "-1.0" is not the marker and is refused as a negative time,
    // while "0" is a valid wait.
    if (mintime != "-1") {
        n.mintime = csStoryscript::Float(mintime);
        if (!n.mintime || *n.mintime < 0.f) {
            why = eng::Format("MINTIME \"{0}\" is not a time", mintime);
            return std::nullopt;
        }
    }
    return n;
}

}  // namespace

// Returns true when the caller may go straight on to the next line, which holds for a skipped line
// and for MINTIME "-1", and false when this line has to stand for its minimum time.
bool csEventView2::ProcessEventline(const csTablerow& line) {
    std::string why;
    // Everything that can refuse the line is decided before the first change, so a skipped line
    // leaves the stage, the sound and the line clock as they were.
    const std::optional<csLinenumbers> checked = Check(line, *this, why);
    if (!checked) {
        eng::Debug::LogWarning("story {}: line skipped: {}", m_iEventindex, why);
        return true;
    }
    const csLinenumbers& n = *checked;
    m_fLinetime = 0.f;

    // Old markers go before the character and speech steps, so a marker this same line puts on the
    // same character survives. Indexes without a marker, or listed twice, do no harm.
    for (int32_t o : n.emotionremove)
        if (const auto it = m_dicEmotions.find(o); it != m_dicEmotions.end()) {
            eng::Destroy(it->second.get());
            m_dicEmotions.erase(it);
        }

    // The tag is the parent object of the name text. Only the exact cell "1" hides it; a missing
    // column or another value shows it, so a hidden tag lasts for one played line.
    const csTablecell* nonametag = csStoryscript::Cell(line, "NONAMETAG");
    if (eng::Text* name = m_strOperatorname.get())
        if (eng::GameObject* tag = name->gameObject()->parent())
            tag->SetActive(nonametag == nullptr || *nonametag != "1");

    // Sound manager and sources may be absent; m_bMusicchanged is then set all the same. A blank
    // BGM or SFX cell leaves what is playing alone.
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    if (const std::string& bgm = Text(line, "BGM"); !bgm.empty()) {
        if (eng::AudioSource* music = sound ? sound->m_BgmSource.get() : nullptr) {
            music->SetClip(eng::Resources::Load<eng::AudioClip>("Sound/" + bgm));
            music->Play();
        }
        m_bMusicchanged = true;
    }
    if (const std::string& sfx = Text(line, "SFX"); !sfx.empty()) {
        if (eng::AudioSource* actor = sound ? sound->m_ActorSource.get() : nullptr) {
            actor->SetClip(eng::Resources::Load<eng::AudioClip>("Sound/" + sfx));
            actor->Play();
        }
        m_bMusicchanged = true;
    }
    if (const std::string& camera = Text(line, "CAMERAANI"); !camera.empty())
        if (eng::GameObject* shake = m_objCamerashake.get())
            if (auto* animation = shake->GetComponent<eng::Animation>()) {
                const csNavigator* nav = csNavigator::CURRENT;
                const eng::GameObject* ingame = nav ? nav->IngameRoot() : nullptr;
                // With an active in-game root the clip is played under its own name; otherwise its
                // "_Lobby" counterpart is used, so a cell "Shake" asks for "Shake_Lobby".
                animation->Play(ingame != nullptr && ingame->activeSelf() ? camera : camera + "_Lobby");
            }

    if (n.background)
        if (eng::Image* background = m_imgBackground.get())
            background->SetSprite(
                eng::Resources::Load<eng::Sprite>("Images/UI/Event/" + Text(line, "BACKGROUND")));

    const csTablecell* emotion = csStoryscript::Cell(line, "EMOTION");
    const bool hasEmotion = emotion != nullptr && !emotion->empty();
    if (n.character) {
        const int32_t o = n.operatorindex;
        if (n.appeartype == 3) {
            // Removes one copy at most, from the first group that has the index in the same order
            // Speaker uses. If no group has it, nothing leaves and the arrangement comes out the
            // same.
            for (csCharacters* group :
                 {&m_hashLeftcharacters, &m_hashRightcharacters, &m_hashCentercharacters})
                if (const auto it = group->find(o); it != group->end()) {
                    eng::Destroy(it->second.get());
                    group->erase(it);
                    break;
                }
            ArrangeCharacters();
        } else {
            // Runs before the newcomer exists, so the figures already at the sides are dimmed and
            // the new one keeps its own tint.
            DimSides(nullptr);
            // 1 is left, 4 is centre, and every other value except 3 goes right, so "7" stands
            // right like "2". The parent below is chosen by the same rule; change both together or
            // a figure is counted in one group and placed under another.
            csCharacters& group = n.appeartype == 1   ? m_hashLeftcharacters
                                  : n.appeartype == 4 ? m_hashCentercharacters
                                                      : m_hashRightcharacters;
            eng::GameObject* parent = n.appeartype == 1   ? m_tfLeftparent.get()
                                      : n.appeartype == 4 ? m_tfCenterparent.get()
                                                          : m_tfRightparent.get();
            // Entering twice would leave the first copy unowned on the stage.
            if (const auto old = group.find(o); old != group.end()) {
                eng::Destroy(old->second.get());
                group.erase(old);
            }
            eng::GameObject* character = csUIView::PlaceUnder(m_pfCharacter, parent);
            if (character != nullptr) {
                character->SetActive(true);
                if (auto* figure = character->GetComponent<eng::SkeletonGraphic>()) {
                    // The loop flag and the data path have to be set before Refit, whose
                    // Initialize(true) rebuilds the figure from them. A blank ENDLOOP makes the
                    // starting animation loop.
                    figure->startingLoop = Text(line, "ENDLOOP").empty();
                    figure->SetSkeletonDataPath("Spine/Char/" + SkeletonName(o, n.variant));
                }
                Refit(character, Text(line, "OPERATORSKIN"));
                group[o] = character;
                ZeroSize(character);
                eng::Transform* tf = character->transform();
                const eng::Vector3 p = tf->localPosition();
                tf->SetLocalScale({1.f, 1.f, 1.f});
                // Height is settled here because ArrangeCharacters keeps y and overwrites x and z.
                tf->SetLocalPosition({p.x, 0.f, p.z});
                if (hasEmotion) ShowEmotion(o, character, *emotion);
            }
            // Comes after the table entry, so the newcomer is counted: a second figure on the left
            // moves the first from 0 to -180.
            ArrangeCharacters();
        }
    }

    // Must follow the character step, or a speaker who enters in this line would not be found.
    // Name and text are set even when no speaker is given.
    if (n.speech) {
        if (eng::Text* name = m_strOperatorname.get()) name->SetText(Text(line, "NAME_ENG"));
        if (csSpeech* speech = m_Speech.get())
            speech->InitSpeech(Speechtext(Text(line, "SPEECH_ENG")), false, 0, true);
        if (n.speaker)
            if (eng::GameObject* speaker = Speaker(*n.speaker)) {
                SetFigureColor(speaker, kFull);
                Refit(speaker, Text(line, "SPEECHSKIN"));
                // Later siblings are drawn on top, so the speaker moves in front of its own group
                // and the group in front of the other parents.
                speaker->SetAsLastSibling();
                if (eng::GameObject* group = speaker->parent()) group->SetAsLastSibling();
                DimSides(speaker);
                ZeroSize(speaker);
                // If this line also brought the speaker in, this second call replaces the marker
                // made at the entry. The two can sit on different copies, since the lookup starts
                // at the left.
                if (hasEmotion) ShowEmotion(*n.speaker, speaker, *emotion);
            }
    }

    if (eng::Image* centre = m_imgCenterevent.get()) {
        // Hidden first, so an event image lasts only until the next played line unless that line
        // names one too.
        centre->gameObject()->SetActive(false);
        if (const csTablecell* image = csStoryscript::Cell(line, "IMAGE");
            image != nullptr && !image->empty()) {
            centre->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/Event/" + *image));
            centre->gameObject()->SetActive(true);
        }
    }

    if (!n.mintime) return true;
    m_fMintime = *n.mintime;
    if (eng::GameObject* next = m_btnNext.get()) next->SetActive(false);
    // A wait left from an earlier line is stopped by name before the new one starts, so that it
    // cannot run on into this line's minimum time.
    StopCoroutine("CoMintime");
    StartCoroutine(CoMintime(m_fMintime), "CoMintime");
    return false;
}

// Every group counts its characters by its table, so one removed in this step no longer takes a
// slot.
void csEventView2::ArrangeCharacters() {
    // The row is the group size less one and the column is the character's place in its table. The
    // right table is shifted by -700 when placed: a lone figure stands at 560 - 700 = -140, a pair
    // at -250 and 160.
    static constexpr std::array<std::array<float, 4>, 4> kLeft = {
        {{0, 0, 0, 0}, {-180, 180, 0, 0}, {-180, 200, 580, 0}, {-200, 100, 400, 700}}};
    static constexpr std::array<std::array<float, 4>, 4> kRight = {
        {{560, 0, 0, 0}, {450, 860, 0, 0}, {250, 560, 910, 0}, {0, 300, 600, 900}}};
    static constexpr std::array<std::array<float, 4>, 4> kCentre = {
        {{0, 0, 0, 0}, {-220, 220, 0, 0}, {-350, 0, 350, 0}, {-450, -150, 150, 450}}};
    auto place = [](const csCharacters& group, const std::array<std::array<float, 4>, 4>& slots,
                    float shift) {
        if (group.empty()) return;
        // Groups larger than four use the four-character row, and from the fifth character on x
        // falls back to 0 plus the shift. The early return above keeps size() - 1 from wrapping
        // round on an empty group.
        const auto& row = slots[std::min<size_t>(group.size(), 4) - 1];
        size_t k = 0;
        for (const auto& [index, ref] : group) {
            const float x = (k < row.size() ? row[k] : 0.f) + shift;
            // Counted before the null check, so an entry whose object is gone still takes up its
            // slot.
            ++k;
            if (eng::GameObject* c = ref.get()) {
                eng::Transform* tf = c->transform();
                tf->SetLocalPosition({x, tf->localPosition().y, 0.f});
            }
        }
    };
    place(m_hashLeftcharacters, kLeft, 0.f);
    place(m_hashRightcharacters, kRight, -700.f);
    place(m_hashCentercharacters, kCentre, 0.f);
}

// Keeps at most one marker per character index; character must not be null. The old marker is
// removed even if the new one could not be created, so a stale emotion does not stay on show.
void csEventView2::ShowEmotion(int32_t o, eng::GameObject* character, std::string_view clip) {
    eng::GameObject* marker = csUIView::PlaceUnder(m_pfEmotion, character);
    if (marker != nullptr) {
        marker->SetActive(true);
        if (auto* animation = marker->GetComponent<eng::Animation>()) animation->Play(clip);
    }
    if (const auto it = m_dicEmotions.find(o); it != m_dicEmotions.end()) {
        eng::Destroy(it->second.get());
        m_dicEmotions.erase(it);
    }
    if (marker != nullptr) m_dicEmotions[o] = marker;
}
