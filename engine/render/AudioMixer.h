#pragma once
// A mixer with exposed float parameters (volumes in decibels, "BGMVol",
// "FxVol") and named groups that sources send to. SetFloat/GetFloat of a
// parameter that is not exposed fail (false) and change nothing. Can be
// registered in Resources under its path.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class AudioMixer;

struct AudioMixerGroup : Object {
    std::string name;
    AudioMixer* audioMixer = nullptr;  // the owning mixer
};

class AudioMixer : public Object {
public:
    AudioMixer() = default;
    explicit AudioMixer(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const noexcept { return m_name; }

    // Adds (or resets the default of) an exposed parameter.
    void ExposeParameter(std::string_view param, float defaultValue = 0.f);
    bool IsExposed(std::string_view param) const;
    // Non-finite values are refused.
    bool SetFloat(std::string_view param, float value);
    bool GetFloat(std::string_view param, float& value) const;
    // Back to the default value.
    bool ClearFloat(std::string_view param);

    // Adds a group (or gives the existing one of that name).
    AudioMixerGroup* AddGroup(std::string_view groupName);
    // Groups whose name starts with `prefix` ("" all), in the order added.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view prefix) const;

private:
    struct Param {
        std::string name;
        float value;
        float defaultValue;
    };
    std::string m_name;
    std::vector<Param> m_params;
    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
};

}  // namespace eng
