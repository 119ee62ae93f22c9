#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng

// The commander-name change screen: local name rules, then the change request.
class csRegistCommander : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/RegistCommander";
    static constexpr const char* kLengthText = "함장이름을 한글로 2글자 이상 8자 이하여야 합니다.";
    static constexpr const char* kSpecialText = "함장이름에 특수문자를 빼주세요.";

    enum class NameCheck { Ok, Length, Special };

    // 2 for each letter without case (Hangul, CJK, kana, Arabic ...), 1 for any other character.
    static int32_t TextWeight(std::u32string_view text);
    static std::u32string ToCodepoints(std::string_view utf8);
    // The text with trailing zero-width spaces (U+200B) removed.
    static std::string TrimZeroWidth(std::string_view utf8);
    // Weight 4..14, then only 0-9, a-z, A-Z, 가-힣 and '_'.
    static NameCheck CheckNickname(std::string_view utf8);

    eng::Ref<eng::InputField> m_txtNickname;
    eng::Ref<eng::Text> m_txtIntroname;  // placeholder: the current or suggested name
    eng::Ref<eng::GameObject> m_objOpener;

    // First-show hook: the screen's shape follows the screen's, then the base hook.
    void Start() override;

    void SetParent(eng::GameObject* parent) { m_objOpener = parent; }
    void SetAutoNickname(const std::string& name);
    void OnCheckNickname();
    void OnClickedConfirm();
    void OnClickedCancel();

private:
    eng::Task CoAutoNickname(std::string name);
    eng::Task CoChangeNickname(std::string name);
};
