#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/story/csStoryscript.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class DownloadRequest;
class Image;
class Text;
class ObjectTemplate;
}  // namespace eng
class csSpeech;

// The story dialogue player: plays one story line by line on a three-group stage, the next
// button waiting for each line's minimum time; closes itself when the lines run out or the
// player skips. Story 0 is the opening movie.
class csEventView2 : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Event/EventView2";
    static constexpr float kEscapeInterval = 0.9f;
    static constexpr float kMovieSeconds = 40.f;

    inline static eng::Ref<eng::GameObject> INSTANCE;

    eng::Ref<eng::Image> m_imgBackground;
    eng::Ref<eng::Text> m_strOperatorname;
    eng::Ref<csSpeech> m_Speech;
    eng::Ref<eng::GameObject> m_btnNext;
    const eng::ObjectTemplate* m_pfVideoplayer = nullptr;
    const eng::ObjectTemplate* m_pfEmotion = nullptr;
    eng::Ref<eng::Image> m_imgCenterevent;
    eng::Ref<eng::GameObject> m_tfLeftparent;
    eng::Ref<eng::GameObject> m_tfRightparent;
    eng::Ref<eng::GameObject> m_tfCenterparent;
    const eng::ObjectTemplate* m_pfCharacter = nullptr;

    eng::Ref<eng::GameObject> m_objCamerashake;
    // A group's characters by operator index; the map's order is the slot order.
    using csCharacters = std::map<int32_t, eng::Ref<eng::GameObject>>;
    csCharacters m_hashLeftcharacters, m_hashRightcharacters, m_hashCentercharacters;
    std::map<int32_t, eng::Ref<eng::GameObject>> m_dicEmotions;
    int32_t m_iEventindex = 0;
    float m_fLinetime = 0.f;
    float m_fMintime = 0.f;
    bool m_bMusicchanged = false;

    // Where the test story "teststory.csv" is fetched from: a setting of the test scene. Empty:
    // no test story, and its player closes at once.
    inline static std::string m_strTeststoryurl;

    void InitEventView(int32_t eventindex);
    // The test story: fetched from m_strTeststoryurl, deciphered as the tables are, and played
    // whatever its story numbers. A failed download plays nothing: the player closes.
    void InitStotytest();
    // Plays rows already read, every row of them (what the test story's download gives).
    void PlayTeststory(csStoryscript::Rows rows);
    // The test story's download while it runs.
    std::shared_ptr<eng::DownloadRequest> TeststoryRequest() const { return m_Request; }
    void OnClickedNext();
    void OnClickedSkip();
    // Plays the next queued line; false (and the story ends) when none is left.
    bool PlayNextline();
    // Plays one line; true when the next line follows at once ("-1" or a skipped line).
    bool ProcessEventline(const csTablerow& line);
    void ArrangeCharacters();
    void ShowEmotion(int32_t operatorindex, eng::GameObject* character, std::string_view clip);

    size_t QueuedLines() const { return m_arrEventlines.size() - m_iNextline; }
    static std::string SkeletonName(int32_t operatorindex, int32_t variant);

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Reset();
    void Queue(csStoryscript::Rows rows, bool wholeTable);
    eng::GameObject* Speaker(int32_t operatorindex) const;
    void DimSides(const eng::GameObject* except) const;
    eng::Task CoMintime(float mintime);
    eng::Task CoOpeningmovie();
    eng::Task CoLoadTeststory();

    csStoryscript::Rows m_Rows;  // keeps the queued lines alive
    std::vector<const csTablerow*> m_arrEventlines;
    size_t m_iNextline = 0;
    std::shared_ptr<eng::DownloadRequest> m_Request;
};
