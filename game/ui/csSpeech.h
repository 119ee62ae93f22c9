#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Text;
}

// The speech balloon: types its text one visible character a frame (a rich
// text tag goes in whole), optionally plays an operator voice line, and can
// hide itself five seconds after the text is complete.
class csSpeech : public eng::Component {
public:
    eng::Ref<eng::Text> m_textBalloon;
    std::string m_textSpeech;     // lines separated by line feeds
    float m_fSpeechtime = 0.f;    // game clock when typing last started
    bool m_bBottommatch = false;  // move up 12 after each typed line
    float m_fY = 0.f;             // anchored height restored at every start
    bool m_bAutohide = true;

    bool ISFINISH() const noexcept { return m_bFinish; }

    void InitSpeech(std::string_view text, bool autohide = true, int32_t operatorindex = 0,
                    bool unused = false);
    // A literal would otherwise pick the restart form.
    void InitSpeech(const char* text, bool autohide = true, int32_t operatorindex = 0, bool unused = false) {
        InitSpeech(std::string_view(text), autohide, operatorindex, unused);
    }
    // Restarts typing of m_textSpeech; the flag is not read.
    void InitSpeech(bool flag = false);
    void TutorialSpeech(bool autohide);
    // Sets the balloon's text at once (a running typing task goes on).
    void FastSpeech(std::string_view text);

    void Start() override;

private:
    eng::Task CoSpeech();
    bool m_bFinish = false;
};
