#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/net/PacketEntry.h"
#include "game/ui/csInvasionScreen.h"
#include "game/ui/csUIView.h"

namespace eng {
class DownloadRequest;
class Image;
class ObjectTemplate;
class Text;
struct Sprite;
}  // namespace eng
struct ZGS_GET_GONGJICONTENT_SUCC_U;
struct ZGS_GET_GONGJIS_SUCC_U;
class csGongjipopupNew;

// One title button of the notice list.
class csGongjileftbutton : public eng::Component {
public:
    std::array<eng::Ref<eng::Text>, 2> m_strTitles;  // normal and selected looks
    eng::Ref<eng::GameObject> m_Alimicon;
    int32_t m_iUniqindex = 0;
    eng::Ref<csGongjipopupNew> m_Gongjipopup;

    void InitTitle(csGongjipopupNew* popup, int32_t index, std::string_view title);
    void OnClickedButton();
};

// The game's notices: titles on the left, the chosen notice on the right with a button that
// leads into the game or to a web page.
class csGongjipopupNew : public csUIView, public csGongjiReader {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Gongjipopup";
    static constexpr const char* kButtonTemplate = "Prefabs/UI/Gongjileftbutton";
    // Largest picture download kept; a larger one leaves the picture as it was.
    static constexpr size_t kMaxPictureBytes = 4u * 1024 * 1024;
    static constexpr int kMaxPictureSide = 4096;

    eng::Ref<eng::ObjectTemplate> m_pfLeftmenu;
    eng::Ref<eng::GameObject> m_tfLeftmenuparent;
    eng::Ref<eng::GameObject> m_objBasicback;
    eng::Ref<eng::Image> m_imgBack;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Text> m_strBottombutton;
    std::string m_strBottomtarget;
    eng::Ref<eng::GameObject> m_objTodayview;
    eng::Ref<eng::GameObject> m_objTodayCheck;

    void OnClickedExit() override;

    void InitGongjipopupNew(int32_t today);
    // The list as the server gave it; returns the notice index shown first.
    int32_t ProcessLoadgongjis(const ZGS_GET_GONGJIS_SUCC_U& rec);
    void ProcessLoadgongcontent(const ZGS_GET_GONGJICONTENT_SUCC_U& rec);
    // The invasion screen reads its own connection and hands the replies on: they go through the
    // reply table as a batch. 0: no list came.
    int32_t ProcessLoadgongjis(std::vector<PacketEntry>& replies) override;
    void ProcessLoadgongcontent(std::vector<PacketEntry>& replies) override;
    void ShowGongji(int32_t index, eng::GameObject* button);
    void OnClickedBottom();
    void OnClickedTodayview();

    // Width and height of a PNG or JPEG picture; none for anything else, a cut-off header or a
    // side above kMaxPictureSide.
    static std::optional<eng::Vector2> PictureSize(std::string_view bytes);
    // The picture made from the last download (kept while shown).
    const eng::Sprite* Downloaded() const { return m_Downloaded.get(); }
    // The picture download under way or last finished, none before the first.
    const std::shared_ptr<eng::DownloadRequest>& PictureRequest() const { return m_Picturerequest; }

private:
    eng::Task CoLoadgongjis();
    eng::Task CoLoadgongcontent(int32_t index);
    eng::Task CoLoadimage(std::string address);
    eng::Task CoTodayview();
    // The invasion screen's way: sent without a reply thread; its reception hands the replies on.
    eng::Task CoSendOnly(bool content, int32_t index);
    void SetPicture(std::string_view path);

    std::unique_ptr<eng::Sprite> m_Downloaded;
    std::shared_ptr<eng::DownloadRequest> m_Picturerequest;
};
