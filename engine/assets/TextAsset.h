#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace eng {

// A named piece of text: what a bundle yields, or text a caller wraps itself
// (a downloaded file read the same way as a bundled one).
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : m_name(std::move(name)), m_text(std::move(text)) {}

    const std::string& name() const noexcept { return m_name; }
    const std::string& text() const noexcept { return m_text; }

private:
    std::string m_name;
    std::string m_text;
};

}  // namespace eng
