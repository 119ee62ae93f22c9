/*
 * Turns script lines written as structs into the enciphered table a story player reads, then opens
 * a player on it. Plain lays the lines out as pipe-separated text, Enciphered encrypts that text
 * and reads it back through csStoryscript, and UseScript keeps the resulting rows. A test calls
 * UseScript before Open, because the story starts playing while Open runs. The kept table and the
 * input state are shared by all tests, so the fixture clears them.
 */
#pragma once
// Test-only: the shared screen test with the story templates and a story script enciphered with
// the tables' key, kept as the script table.

#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "game/data/csAESCrypto.h"
#include "game/screens/story/csEventView2.h"
#include "game/screens/story/csStoryTemplates.h"
#include "game/screens/story/csStoryscript.h"
#include "game/ui/csUIView.h"
#include "testkit/ScreenTest.h"

namespace storytest {

// Script columns in the table's order; a row gives the cells in the same order.
inline const std::vector<std::string> kColumns = {"UNIQINDEX",
                                                  "COMMAND",
                                                  "BACKGROUND",
                                                  "BGM",
                                                  "SFX",
                                                  "CAMERAANI",
                                                  "NONAMETAG",
                                                  "EMOTIONREMOVE",
                                                  "OPERATORINDEX",
                                                  "APPEARTYPE",
                                                  "SPEECHSKININDEX",
                                                  "OPERATORSKIN",
                                                  "ENDLOOP",
                                                  "EMOTION",
                                                  "NAME_ENG",
                                                  "SPEECH_ENG",
                                                  "SPEECHOPERATORINDEX",
                                                  "SPEECHSKIN",
                                                  "IMAGE",
                                                  "MINTIME"};

// The defaults make a plain spoken line, so a test sets just the cells it is about. MINTIME is "0"
// and not "-1", so the player stops after a default line.
struct Line {
    std::string uniq = "1", command = "1", background, bgm, sfx, camera, nonametag, emotionremove, op, appear,
                variant, skin, endloop, emotion, name = "Linda", speech = "hello", speaker, speechskin, image,
                mintime = "0";
};

// Passing other columns reorders the table, leaves a column out or adds an unknown one.
inline std::string Plain(const std::vector<Line>& lines, const std::vector<std::string>& columns = kColumns) {
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i) text += (i ? "|" : "") + columns[i];
    for (const Line& l : lines) {
        // Matched to kColumns by position alone: a new column needs its cell at the same place in
        // both lists.
        const std::vector<std::string> cells = {
            l.uniq,          l.command, l.background, l.bgm,        l.sfx,   l.camera,  l.nonametag,
            l.emotionremove, l.op,      l.appear,     l.variant,    l.skin,  l.endloop, l.emotion,
            l.name,          l.speech,  l.speaker,    l.speechskin, l.image, l.mintime};
        text += "\n";
        for (size_t i = 0; i < columns.size(); ++i) {
            // An unknown column runs k to the end and gets an empty cell: columns SPEECH_ENG and
            // FOO give the row "hello|".
            size_t k = 0;
            while (k < kColumns.size() && kColumns[k] != columns[i]) ++k;
            text += (i ? "|" : "") + (k < cells.size() ? cells[k] : std::string());
        }
    }
    return text;
}

// Goes through the same encrypt and read steps as a real asset, so a test also covers the
// deciphering.
inline csStoryscript::Rows Enciphered(const std::string& plain) {
    const eng::TextAsset asset("archives_eng", csAESCrypto::AESEncrypt128(plain));
    return csStoryscript::Read("archives_eng", &asset);
}

class StoryTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterStoryTemplates();
        // Drops a table left by an earlier test.
        csStoryscript::Keep(nullptr);
    }
    void TearDown() override {
        // Escape is released here because a key still held would skip the story of the next test.
        csStoryscript::Keep(nullptr);
        eng::Input::ClearTouches();
        eng::Input::SetKey(eng::KeyCode::Escape, false);
        ScreenTest::TearDown();
    }
    void UseScript(const std::vector<Line>& lines) { csStoryscript::Keep(Enciphered(Plain(lines))); }

    // Returns null when the template cannot be placed. The template must carry a csEventView2,
    // which is used without a test.
    csEventView2* Open(int32_t story) {
        eng::GameObject* obj =
            csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(csEventView2::kTemplatePath));
        if (obj == nullptr) return nullptr;
        obj->SetActive(true);
        view = obj->GetComponent<csEventView2>();
        view->InitEventView(story);
        return view.get();
    }
    bool NextShown() const { return view && view->m_btnNext && view->m_btnNext->activeSelf(); }
    static float X(const eng::Ref<eng::GameObject>& c) { return c->transform()->localPosition().x; }

    eng::Ref<csEventView2> view;
};

}  // namespace storytest
