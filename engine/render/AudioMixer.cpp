/*
 * Keeps named float parameters and named groups in plain lists searched from the front. A
 * parameter must be exposed before it can be set, read or cleared, and carries a default beside
 * its current value. Groups are created on first request and owned by the mixer.
 */
#include "engine/render/AudioMixer.h"

#include <cmath>

namespace eng {

void AudioMixer::ExposeParameter(std::string_view param, float defaultValue) {
    for (Param& p : m_params) {
        if (p.name == param) {
            // The current value stays: after setting -20, a new default of -5 shows only once
            // ClearFloat is called.
            p.defaultValue = defaultValue;
            return;
        }
    }
    m_params.push_back(Param{std::string(param), defaultValue, defaultValue});
}

bool AudioMixer::IsExposed(std::string_view param) const {
    for (const Param& p : m_params)
        if (p.name == param) return true;
    return false;
}

bool AudioMixer::SetFloat(std::string_view param, float value) {
    if (!std::isfinite(value)) return false;
    for (Param& p : m_params) {
        if (p.name == param) {
            p.value = value;
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view param, float& value) const {
    for (const Param& p : m_params) {
        if (p.name == param) {
            value = p.value;
            return true;
        }
    }
    return false;
}

bool AudioMixer::ClearFloat(std::string_view param) {
    for (Param& p : m_params) {
        if (p.name == param) {
            p.value = p.defaultValue;
            return true;
        }
    }
    return false;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string_view groupName) {
    for (const auto& g : m_groups)
        if (g->name == groupName) return g.get();
    auto g = std::make_unique<AudioMixerGroup>();
    g->name.assign(groupName);
    g->audioMixer = this;
    // Held by unique_ptr, so group pointers handed out earlier stay valid as the list grows.
    m_groups.push_back(std::move(g));
    return m_groups.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view prefix) const {
    std::vector<AudioMixerGroup*> out;
    // substr stops at the name's end, so a name shorter than the prefix simply fails to match.
    for (const auto& g : m_groups)
        if (std::string_view(g->name).substr(0, prefix.size()) == prefix) out.push_back(g.get());
    return out;
}

}  // namespace eng
