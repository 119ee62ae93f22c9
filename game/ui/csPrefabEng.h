#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUISound.h"

// The localised screen-template base. When an object built from a screen
// template is created, its fixed texts are replaced by the English texts of
// the data tables, its title bar is re-fitted and the template's interface
// sounds are bound.
class csPrefabEng : public eng::Component {
public:
    using csSoundwatch = std::vector<std::pair<eng::Ref<eng::GameObject>, csSoundrow>>;

    csPrefabEng() = default;

    // [0]: children whose show row waits for them to become active;
    // [1]: children whose hide row waits for them to become inactive.
    // A map exists once its first child is added.
    std::array<std::optional<csSoundwatch>, 2> m_dicSoundwatch;

    // Creation hook: the text and sound binding.
    virtual void OnCreate();

    // Runs the creation hook now, or at the first activation when the object
    // is inactive (the template factories call it once wired).
    void eng_Create();

    void OnEnable() final;
    void OnDisable() final;
    // Show and hide hooks for derived popups; nothing here.
    virtual void OnShow() {}
    virtual void OnHide() {}

    // The title re-fit: the "Title/Titlelayount" bar's content-size fitter on
    // "Titlekor", then its horizontal layout group, when they exist.
    static void RefitTitle(eng::GameObject* obj);
    // The template name of an object: its name with every "(Clone)" removed.
    static std::string TemplateName(std::string_view objectName);

protected:
    eng::Task CoWatchSounds();

    bool m_bCreatePending = false;
    bool m_bCreated = false;
};
