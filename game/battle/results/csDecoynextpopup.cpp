/*
 * Builds and fills the card for the next decoy. Build creates the labels, images and OK button,
 * and InitDecoynextpopup then writes one decoy table row into them, treating a missing row or
 * column as empty text. It sets the changing colours on both branches, so the same card can be
 * filled again for another decoy.
 */
#include "game/battle/results/csDecoynextpopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csTreeBuilder.h"

namespace {

constexpr eng::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr eng::Color kHighlight{1.f, 220.f / 255.f, 0.f, 1.f};  // #FFDC00

std::string Col(const csTablerow* row, const char* key) {
    if (row == nullptr) return {};
    const auto it = row->find(key);
    return it == row->end() ? std::string() : it->second;
}

// Table names stay under their root.
bool Safe(const std::string& name) {
    // The name is appended to a root folder, so ".." anywhere in it is refused, even inside
    // "a..b". An empty name passes, and testing for it first keeps front() off an empty string.
    return name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           (name.empty() || name.front() != '/');
}

// A refused name clears the picture. A scale of 0 leaves the rectangle alone; a positive one goes
// back to the sprite's native size first, so a 100 wide sprite at 0.3 becomes 30 wide, however
// often it is set.
void Sprite(eng::Image* img, const std::string& root, const std::string& name, float scale) {
    if (img == nullptr) return;
    img->SetSprite(Safe(name) ? eng::Resources::Load<eng::Sprite>(root + name) : nullptr);
    if (scale <= 0.f) return;
    img->SetNativeSize();
    if (eng::RectTransform* rt = img->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * scale);
}

}  // namespace

csDecoynextpopup* csDecoynextpopup::Build(eng::GameObject* card) {
    csTreeBuilder b(card);
    auto* popup = b.Target<csDecoynextpopup>();
    popup->m_strName = b.Label("Name");
    popup->m_strChance = b.Label("Chance");
    popup->m_strTime = b.Label("Time");
    popup->m_strContent = b.Label("Content");
    popup->m_strLevel = b.Label("Level");
    popup->m_imgDecoyicon = b.Image("Decoyicon");
    popup->m_imgRank = b.Image("Rank");
    popup->m_imgClass = b.Image("Class");
    popup->m_imgLevel = b.Image("Levelback");
    popup->m_imgArea = b.Image("Area");
    b.Button("OK", &csDecoynextpopup::OnClickedOK);
    return popup;
}

void csDecoynextpopup::InitDecoynextpopup(int32_t decoyindex, int32_t level, bool newdecoy) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csTablerow* row = nullptr;
    // An index maps to a list of rows and the first one is used. An unknown index, an empty list
    // or a null entry leaves row null.
    if (db != nullptr)
        if (const auto it = db->m_hashDecoyCsvs.find(decoyindex);
            it != db->m_hashDecoyCsvs.end() && !it->second.empty() && it->second.front())
            row = it->second.front().get();
    if (m_strName) m_strName->SetText(Col(row, "NAME_ENG"));
    Sprite(m_imgDecoyicon.get(), "Images/UI/Mosung/", Col(row, "ICON"), 0.f);
    const std::string cls = Col(row, "CLASS");
    // CLASS "2" loads "text-beta"; a value outside 1 to 3 leaves just "text-".
    const std::string word = cls == "1" ? "alpha" : cls == "2" ? "beta" : cls == "3" ? "gamma" : "";
    Sprite(m_imgClass.get(), "Images/UI/Mosung/", "text-" + word, 0.3f);
    if (m_strChance) m_strChance->SetText(Col(row, "TRYCOUNT"));
    if (m_strTime) m_strTime->SetText(Col(row, "TIMELIMIT") + "min");
    const std::string key = newdecoy ? "csDecoynextpopup1-2" : "csDecoynextpopup1-1";
    if (m_strLevel) {
        m_strLevel->SetText(newdecoy ? "1" : std::to_string(level));
        m_strLevel->SetColor(newdecoy ? kWhite : kHighlight);
    }
    if (m_strContent) m_strContent->SetText(db != nullptr ? db->m_Popupcodes.GetText(key) : std::string());
    if (m_imgLevel) m_imgLevel->SetColor(newdecoy ? kWhite : kHighlight);
    // Rank takes the opposite colour to the level: a new decoy highlights its rank, a levelled one
    // its level.
    if (m_imgRank) m_imgRank->SetColor(newdecoy ? kHighlight : kWhite);
    Sprite(m_imgRank.get(), "Images/UI/Operator/", "text-" + Col(row, "RANK"), 0.3f);
}
