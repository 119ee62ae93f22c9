/*
 * Types m_textSpeech into the balloon's label from a coroutine and plays a voice clip when an
 * operator index above 0 comes with the text. CoSpeech appends to whatever the label holds, so
 * both starters first set the label, to nothing or to a size tag, and stop a running task by name;
 * two tasks would mix their letters. m_bFinish is cleared by a start and set once the last line is
 * out.
 */
#include "game/ui/csSpeech.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csSoundManager.h"

namespace {

// Bytes of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    // The lead byte of 안 is 0xEC, so it counts three bytes. Continuation bytes, 0xC0, 0xC1 and
    // anything above 0xF4 fall through to 1, which keeps the typing loop moving on broken text.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// The spoken text itself is the key, so it must match the table exactly. Anything missing on the
// way, from table to clip, means silence and leaves the typing alone.
void PlayVoice(int32_t operatorindex, std::string_view text) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    // Only the upper bound is tested; the caller passes indexes above 0 only.
    if (!store || !sm || operatorindex >= static_cast<int32_t>(store->m_hashOperatorsounds.size())) return;
    const auto& table = store->m_hashOperatorsounds[static_cast<std::size_t>(operatorindex)];
    if (!table) return;
    auto it = table->find(text);
    if (it == table->end() || it->second.empty()) return;
    const int count = static_cast<int>(it->second.size());
    const std::string& file = it->second[static_cast<std::size_t>(eng::Random::Range(0, count))];
    // Operator 7 with file hello_01 loads Sound/VOICE/007/hello_01.
    auto* clip =
        eng::Resources::Load<eng::AudioClip>(eng::Format("Sound/VOICE/{0:D3}/{1}", operatorindex, file));
    eng::AudioSource* source = sm->m_ActorSource.get();
    if (!clip || !source) return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace

void csSpeech::InitSpeech(std::string_view text, bool autohide, int32_t operatorindex, bool) {
    m_textSpeech.assign(text);
    m_bFinish = false;
    m_bAutohide = autohide;
    if (operatorindex > 0) PlayVoice(operatorindex, text);
    InitSpeech(false);
}

void csSpeech::InitSpeech(bool) {
    m_bFinish = false;
    gameObject()->SetActive(true);
    // Undoes the rise that bottom matching added during the last speech; x is left alone.
    if (auto* rt = gameObject()->rectTransform()) {
        const eng::Vector2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({p.x, m_fY});
    }
    eng::GameObject* parent = gameObject()->parent();
    // Under an inactive parent the balloon is switched on but nothing is typed: the label keeps
    // its old text and ISFINISH stays false until another start.
    if (parent && !parent->activeInHierarchy()) return;
    StopCoroutine("CoSpeech");
    if (eng::Text* t = m_textBalloon.get()) t->SetText("");
    StartCoroutine(CoSpeech(), "CoSpeech");
}

void csSpeech::TutorialSpeech(bool autohide) {
    m_bFinish = false;
    if (eng::GameObject* name = gameObject()->FindChild("Name")) {
        if (auto* t = name->GetComponent<eng::Text>()) {
            std::string s = t->text();
            // 린다 is six bytes and Linda five, so six are replaced and the search goes on five
            // further, behind the new name.
            for (std::size_t at = 0; (at = s.find("린다", at)) != std::string::npos; at += 5)
                s.replace(at, 6, "Linda");
            t->SetText(s);
        }
    }
    m_bAutohide = autohide;
    StopCoroutine("CoSpeech");
    // The tag is left open on purpose of the typing that follows it: "ok" ends up as "<size=22>ok"
    // and a line feed.
    if (eng::Text* t = m_textBalloon.get()) t->SetText("<size=22>");
    StartCoroutine(CoSpeech(), "CoSpeech");
}

void csSpeech::FastSpeech(std::string_view text) {
    if (eng::Text* t = m_textBalloon.get()) t->SetText(text);
}

void csSpeech::Start() { m_fSpeechtime = eng::Time::time; }

eng::Task csSpeech::CoSpeech() {
    m_fSpeechtime = eng::Time::time;
    // The text is read from a copy: callers may set m_textSpeech meanwhile.
    const std::string text = m_textSpeech;
    std::string shown;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        bool inTag = false;
        for (std::size_t i = 0; i < line.size();) {
            // The cap keeps a sequence cut off at the end of the line from reading past it.
            const std::size_t n =
                std::min(SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
            const char c = line[i];
            if (c == '<')
                inTag = true;
            else if (c == '>')
                inTag = false;
            if (eng::Text* t = m_textBalloon.get()) {
                // The label is read again for each character, so text put there by FastSpeech
                // meanwhile is kept and typed on.
                shown = t->text();
                shown.append(line.substr(i, n));
                t->SetText(shown);
            }
            i += n;
            // The closing bracket has already cleared inTag, so a whole tag costs one frame, spent
            // after its last character.
            if (!inTag) co_await eng::NextFrame();
        }
        if (eng::Text* t = m_textBalloon.get()) {
            shown = t->text();
            shown.push_back('\n');
            t->SetText(shown);
        }
        if (m_bBottommatch) {
            if (auto* rt = gameObject()->rectTransform()) {
                const eng::Vector2 p = rt->anchoredPosition();
                rt->SetAnchoredPosition({p.x, p.y + 12.f});
            }
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    m_textSpeech.clear();
    // Set before the wait, so ISFINISH is true while the balloon is still visible. A start that
    // stops this task during the wait also cancels the hiding.
    m_bFinish = true;
    if (m_bAutohide) {
        co_await eng::WaitSeconds(5.f);
        gameObject()->SetActive(false);
    }
}
