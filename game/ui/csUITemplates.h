#pragma once

#include <string>

#include "engine/resources/Resources.h"

namespace eng {
class GameObject;
}

// Screen templates of the framework. A template is a factory that builds the
// children and components the code looks up by name (with csTreeBuilder);
// Register wraps it so
// that, once built and wired, the creation hooks of its localised-template
// and sound components run (objects built inactive run them when first
// activated).
class csUITemplates {
public:
    static void Register(std::string path, eng::TemplateFactory factory);
    // Runs (or arms) the creation hooks of every csPrefabEng and csUISound
    // in the tree, parents before children. Scene builders that make such
    // objects without a template call it themselves.
    static void RunCreationHooks(eng::GameObject* root);

    // One registration per template.
    static void RegisterMessagepopup();       // "Prefabs/UI/Messagepopup"
    static void RegisterMessageitempopup();   // "Prefabs/UI/Messageitempopup" (+ its cell)
    static void RegisterItemrecvpopup();      // "Prefabs/UI/Itemrecvpopup" (+ its cells)
    static void RegisterOperatorrecvpopup();  // "Prefabs/UI/Operatorrecvpopup"
    static void RegisterLoadingView();        // "Prefabs/UI/LoadingView"
};

// Registers every template of the framework, the icon templates included.
void RegisterUiTemplates();
