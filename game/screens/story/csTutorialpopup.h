#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/jsContentrecords.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// A short illustrated guide shown page by page: a picture across the screen, a text and a
// button reading "next" while pages remain and "close" on the last.
class csTutorialpopup : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorialpopup";

    eng::Ref<eng::Image> m_imgScreen;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Text> m_strNextbtn;
    std::deque<jsTutoScreen> m_arrPages;

    void InitTutorialpopup(const std::vector<jsTutoScreen>& pages);
    void InitTutorialpopup(std::string_view text, std::string_view image);
    void OnClickedNext();

private:
    void ShowPage(const std::string& image, const std::string& text);
};
