/*
 * Shows queued pages one at a time: OnClickedNext takes the front page off m_arrPages and gives it
 * to ShowPage, which fills the widgets and words the button by what is left. A click on an empty
 * queue destroys the popup, so starting a fresh popup with no pages closes it at once.
 */
#include "game/screens/story/csTutorialpopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUIView.h"

namespace {

std::string Code(std::string_view key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db ? db->m_Popupcodes.GetText(key) : std::string(key);
}

}  // namespace

void csTutorialpopup::InitTutorialpopup(const std::vector<jsTutoScreen>& pages) {
    m_arrPages.insert(m_arrPages.end(), pages.begin(), pages.end());
    OnClickedNext();
}

void csTutorialpopup::InitTutorialpopup(std::string_view text, std::string_view image) {
    // With the queue empty, the single page gets the closing caption and the next click destroys
    // the popup.
    m_arrPages.clear();
    ShowPage(std::string(image), std::string(text));
}

void csTutorialpopup::OnClickedNext() {
    if (m_arrPages.empty()) {
        eng::Destroy(gameObject());
        return;
    }
    // Taken out before pop_front destroys the element, and popped before ShowPage, which reads the
    // queue to choose the caption.
    const jsTutoScreen page = std::move(m_arrPages.front());
    m_arrPages.pop_front();
    ShowPage(page.IMAGE.value_or(""), page.COTENT_ENG.value_or(""));
}

void csTutorialpopup::ShowPage(const std::string& image, const std::string& text) {
    if (eng::Image* screen = m_imgScreen.get()) {
        screen->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/Tutorial/" + image));
        screen->SetNativeSize();
        const eng::GameObject* canvas = csUIView::SceneCanvas();
        const eng::RectTransform* crt = canvas ? canvas->rectTransform() : nullptr;
        eng::RectTransform* rt = screen->gameObject()->rectTransform();
        if (crt != nullptr && rt != nullptr && rt->rect().width > 0.f) {
            // A picture 640 wide on a canvas 1280 wide gets k = 2. Height uses the same factor,
            // keeping the proportions; the width check above prevents a division by zero.
            const float k = crt->rect().width / rt->rect().width;
            rt->SetLocalScale({k, k, 1.f});
        }
    }
    if (eng::Text* content = m_strContent.get()) content->SetText(text);
    if (eng::Text* caption = m_strNextbtn.get())
        caption->SetText(Code(m_arrPages.empty() ? "csTutorialpopup1-1" : "csTutorialpopup1-2"));
}
