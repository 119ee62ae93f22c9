#pragma once
// The library view of one owned spaceship: its art, name, name tag, log text, five skin buttons
// (only the first is offered) and arrows to the previous or next owned ship.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/csTablereader.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Text;
class TextAsset;
}  // namespace eng
struct jsSpaceship;

class csLibrarySpaceshipView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LibrarySpaceshipView";
    static constexpr const char* kLogTable = "spaceshiplogs";

    ZGS_MYSPACESHIP m_Myspaceship;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Image> m_imgTag2;
    eng::Ref<eng::GameObject> m_objSpaceship;             // child 0: the art
    std::array<eng::Ref<eng::GameObject>, 5> m_btnSkins;  // children "Selected", "Locked", "New"
    eng::Ref<eng::GameObject> m_objSelected;
    std::shared_ptr<const jsSpaceship> m_Spaceshipdata;
    int32_t m_iMaxspaceshipindex = 0;
    // The log rows, read once and kept for the view's life.
    std::shared_ptr<const std::vector<csTablerow>> m_Logs;

    // The log rows of a text asset; empty when it does not read.
    static std::shared_ptr<const std::vector<csTablerow>> ReadLogs(const eng::TextAsset* asset);
    // The log text of a ship ("<KR>" as line breaks); none without a row for it.
    static std::optional<std::string> LogOf(const std::vector<csTablerow>& rows, int32_t spaceshipindex);

    void OnCreate() override;
    void InitSpaceshipView(const ZGS_MYSPACESHIP& record);
    void OnClickedSkin(int32_t skin);
    void OnClickedLeft();
    void OnClickedRight();
    void OnClickedExit() override;

private:
    void Navigate(bool right);
};
