/*
 * Ties the UI classes to the type names used in data files and passes exceptions from UI listeners
 * on to the debug log.
 */
#include "engine/ui/Register.h"

#include <exception>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ReportListenerError(const std::exception_ptr& error) { Debug::LogException("UI listener", error); }

void RegisterUiComponents() {
    // The string is the name data files refer to, so renaming one breaks files that use it, while
    // the C++ class can be renamed freely. LayoutGroup and Graphic are left out because they are
    // only bases: the first has pure virtual methods, the second a protected constructor. A new
    // concrete component needs its own line here.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
}

}  // namespace engine::ui
