/*
 * Prepares a screen the first time it is active: writes the texts the tables list for its
 * template, refits the title and attaches the interface sounds. eng_Create does this at once on an
 * active object and otherwise leaves it to OnEnable, with two flags keeping it to a single run.
 * Children whose showing or hiding has a sound go into m_dicSoundwatch, which CoWatchSounds polls
 * frame by frame. Toggles, buttons and the screen's own hide sound go through a csUISound
 * component instead.
 */
#include "game/ui/csPrefabEng.h"

#include <algorithm>

#include "engine/text/ReplaceAll.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csTreeBuilder.h"

namespace {

using eng::ReplaceAll;

// A child by path; the empty path is the object itself.
eng::GameObject* Lookup(eng::GameObject* obj, std::string_view path) {
    return path.empty() ? obj : obj->FindChild(path);
}

void SendUISound(const csSoundrow& row, int32_t type) {
    if (!row) return;
    if (csSoundManager* sm = csSoundManager::INSTANCE.get()) sm->UISound(row, type);
}

// One hook serves all sound types of an object, so a toggle listed for both on and off keeps a
// single component.
csUISound* SoundHookOf(eng::GameObject* target) {
    csUISound* s = target->GetComponent<csUISound>();
    return s ? s : target->AddComponent<csUISound>();
}

// Whether `target` is active once `self` is: its own and its ancestors'
// flags up to `self`. (While `self` is being activated its children's
// hierarchy flags are not yet up to date.)
bool ActiveUnder(const eng::GameObject* self, const eng::GameObject* target) {
    // The walk stops before self, whose own flag is not read; a target that is self therefore
    // counts as active.
    for (const eng::GameObject* g = target; g && g != self; g = g->parent()) {
        if (!g->activeSelf()) return false;
    }
    return true;
}

bool Watched(const csPrefabEng::csSoundwatch& w, const eng::GameObject* obj) {
    return std::any_of(w.begin(), w.end(), [&](const auto& p) { return p.first.get() == obj; });
}

// Counts pairs, not living children: a pair whose child was destroyed still counts.
bool HasPairs(const std::array<std::optional<csPrefabEng::csSoundwatch>, 2>& w) {
    return (w[0] && !w[0]->empty()) || (w[1] && !w[1]->empty());
}

}  // namespace

std::string csPrefabEng::TemplateName(std::string_view objectName) {
    std::string name(objectName);
    // The tables are keyed by template name, so a copy called "Shop(Clone)" must be looked up as
    // "Shop".
    ReplaceAll(name, "(Clone)", "");
    return name;
}

void csPrefabEng::RefitTitle(eng::GameObject* obj) {
    eng::GameObject* title = obj->FindChild("Title");
    if (!title) return;
    eng::GameObject* layout = title->FindChild("Titlelayount");
    if (!layout) return;
    if (eng::GameObject* kor = layout->FindChild("Titlekor")) {
        // The fitter runs before the group, since the group places its children by widths that the
        // fitter has just changed.
        if (auto* fitter = kor->GetComponent<eng::ContentSizeFitter>()) fitter->SetLayoutHorizontal();
    }
    if (auto* group = layout->GetComponent<eng::HorizontalLayoutGroup>()) group->SetLayoutHorizontal();
}

void csPrefabEng::eng_Create() {
    if (m_bCreated) return;
    if (gameObject()->activeInHierarchy()) {
        m_bCreatePending = false;
        // Set before OnCreate runs, so a call to eng_Create from inside it returns at once.
        m_bCreated = true;
        OnCreate();
    } else {
        m_bCreatePending = true;
    }
}

void csPrefabEng::OnEnable() {
    // A creation put off while the object was inactive runs here, before OnShow, so OnShow finds
    // the texts and sounds in place.
    if (m_bCreatePending) {
        m_bCreatePending = false;
        m_bCreated = true;
        OnCreate();
    }
    OnShow();
}

void csPrefabEng::OnDisable() { OnHide(); }

void csPrefabEng::OnCreate() {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    // The tables must be there before the first activation: m_bCreated is already set, so this is
    // not tried again.
    if (!store) return;
    eng::GameObject* self = gameObject();
    const std::string name = TemplateName(self->name());

    // Fixed texts.
    if (auto it = store->m_hashEngprefabs.find(name); it != store->m_hashEngprefabs.end()) {
        // Table paths start at the canvas. For the template "Shop", "Canvas
        // (Environment)/Shop/Title/Name" becomes "Title/Name", which is looked up from this
        // object.
        const std::string prefix = "Canvas (Environment)/" + name + "/";
        for (const csRow& row : it->second) {
            if (!row) continue;
            auto locate = row->find("LOCATE");
            // This local shares its name with the namespace. Uses such as eng::Text below still
            // work, because a name before :: is looked up only among namespaces, types and
            // templates.
            auto eng = row->find("ENG");
            if (locate == row->end() || eng == row->end()) continue;
            std::string path = locate->second;
            ReplaceAll(path, prefix, "");
            eng::GameObject* child = Lookup(self, path);
            if (!child) continue;
            if (auto* text = child->GetComponent<eng::Text>()) text->SetText(eng->second);
        }
    }

    // Has to follow the texts, since the title's width depends on what was just written.
    RefitTitle(self);

    // Interface sounds.
    for (int32_t type = 1; type <= 5; ++type) {
        // The type is the index itself, so entry 0 is not read here.
        const auto& table = store->m_hashUpgradeSoundPrefabCsvs[static_cast<std::size_t>(type)];
        if (!table) continue;
        auto it = table->find(name);
        if (it == table->end()) continue;
        for (const auto& [path, row] : it->second) {
            eng::GameObject* target = Lookup(self, path);
            if (!target) continue;
            switch (type) {
                case csUISound::kShow:
                    // A child that is already visible sounds right away; one still inactive is put
                    // on the show list. Watched keeps each child there once, with the row that
                    // came first.
                    if (ActiveUnder(self, target)) {
                        SendUISound(row, type);
                    } else {
                        auto& w = m_dicSoundwatch[0];
                        if (!w) w.emplace();
                        if (!Watched(*w, target)) w->emplace_back(target, row);
                    }
                    break;
                case csUISound::kHide:
                    // The object's own hide sound is left to its hook, while a child's hiding is
                    // noticed by polling.
                    if (target == self) {
                        SoundHookOf(target)->InitSoundtype(type, row);
                    } else {
                        auto& w = m_dicSoundwatch[1];
                        if (!w) w.emplace();
                        if (!Watched(*w, target)) w->emplace_back(target, row);
                    }
                    break;
                case csUISound::kToggleOn:
                case csUISound::kToggleOff: {
                    auto* toggle = target->GetComponent<eng::Toggle>();
                    // A target without a Toggle gets no hook. The break leaves only the switch, so
                    // the remaining rows are still handled.
                    if (!toggle) break;
                    csUISound* hook = SoundHookOf(target);
                    hook->InitSoundtype(type, row);
                    csTreeBuilder::Bind(toggle->onValueChanged, hook, &csUISound::OnCheckButton);
                    break;
                }
                case csUISound::kClick: {
                    auto* button = target->GetComponent<eng::Button>();
                    if (!button) break;
                    csUISound* hook = SoundHookOf(target);
                    hook->InitSoundtype(type, row);
                    csTreeBuilder::Bind(button->onClick, hook, &csUISound::OnClickButton);
                    break;
                }
                default:
                    break;
            }
        }
        if (type == csUISound::kHide && (m_dicSoundwatch[0] || m_dicSoundwatch[1])) {
            StartCoroutine(CoWatchSounds(), "CoWatchSounds");
        }
    }
}

// A mark means that the sound for a child's present state has been played. It is dropped once that
// state ends, so the next change sounds again, while a child that stays as it is sounds once.
eng::Task csPrefabEng::CoWatchSounds() {
    std::vector<eng::GameObject*> showMarks;
    std::vector<eng::GameObject*> hideMarks;
    if (!HasPairs(m_dicSoundwatch)) co_return;
    showMarks.reserve(m_dicSoundwatch[0] ? m_dicSoundwatch[0]->size() : 0);
    hideMarks.reserve(m_dicSoundwatch[1] ? m_dicSoundwatch[1]->size() : 0);
    // The first check waits a frame, by which time the activation that started this task is over.
    co_await eng::NextFrame();
    // A child destroyed meanwhile reads as none: it is passed over, and its
    // mark (a plain pointer, compared only) is dropped with the others.
    auto marked = [](const std::vector<eng::GameObject*>& marks, const eng::GameObject* o) {
        return std::find(marks.begin(), marks.end(), o) != marks.end();
    };
    for (;;) {
        if (auto& w = m_dicSoundwatch[0]) {
            for (const auto& [ref, row] : *w) {
                eng::GameObject* child = ref.get();
                // activeInHierarchy also covers the parents, so a child appears or disappears with
                // any object above it.
                if (child && child->activeInHierarchy() && !marked(showMarks, child)) {
                    SendUISound(row, csUISound::kShow);
                    showMarks.push_back(child);
                }
            }
            for (auto it = showMarks.begin(); it != showMarks.end(); ++it) {
                // Checked before the mark is used: a destroyed child matches no pair, and the
                // short circuit below then keeps its dangling pointer from being followed.
                const bool alive =
                    std::any_of(w->begin(), w->end(), [&](const auto& p) { return p.first.get() == *it; });
                if (!alive || !(*it)->activeInHierarchy()) {
                    showMarks.erase(it);
                    // Erasing invalidates the iterator, so the loop ends here. At most one show
                    // mark goes per frame, and others wait for the following frames.
                    break;
                }
            }
        }
        // The same scheme with the test reversed: a mark holds while the child is inactive and
        // goes when it is active again or destroyed.
        if (auto& w = m_dicSoundwatch[1]) {
            for (const auto& [ref, row] : *w) {
                eng::GameObject* child = ref.get();
                if (child && !child->activeInHierarchy() && !marked(hideMarks, child)) {
                    SendUISound(row, csUISound::kHide);
                    hideMarks.push_back(child);
                }
            }
            for (auto it = hideMarks.begin(); it != hideMarks.end(); ++it) {
                const bool alive =
                    std::any_of(w->begin(), w->end(), [&](const auto& p) { return p.first.get() == *it; });
                if (!alive || (*it)->activeInHierarchy()) {
                    hideMarks.erase(it);
                    break;
                }
            }
        }
        // Looked at again each frame, so the task ends by itself once both lists are empty.
        if (!HasPairs(m_dicSoundwatch)) co_return;
        co_await eng::NextFrame();
    }
}
