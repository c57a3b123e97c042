/*
 * Registers the console's press, focus and widgets commands and the "ui" section of a state dump.
 * Press and focus turn the typed query into exactly one object through Resolve, so an ambiguous or
 * unknown path fails with a message instead of acting on a guess. The widgets command and the dump
 * walk the visible widgets and give each to Describe, which builds one JSON object, so both print
 * the same fields. The handlers look up the UI system when they run and keep no state between
 * calls.
 */
#include "engine/ui/UICommands.h"

#include "engine/console/Console.h"
#include "engine/console/LiveEngine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
// The object a press query names, or a message saying why there is none.
GameObject* Resolve(const std::string& query, std::string* error) {
    // The first search takes only objects with a tap area. The wider search further down runs only
    // when this one finds nothing, to tell a widget that cannot be tapped from a path that does
    // not exist.
    std::vector<GameObject*> found = UIPath::Find(query, true);
    if (found.size() == 1) return found[0];
    if (found.empty()) {
        if (!UIPath::Find(query, false).empty()) *error = "\"" + query + "\" has no tap area";
        else *error = "no widget \"" + query + "\"";
        return nullptr;
    }
    std::string list;
    // At most five paths are spelled out, but the message gives the full count. Seven matches
    // print "matches 7 widgets", five paths and then ", ...".
    for (size_t i = 0; i < found.size() && i < 5; ++i) list += (i ? ", " : "") + UIPath::Of(found[i]);
    if (found.size() > 5) list += ", ...";
    *error = "\"" + query + "\" matches " + std::to_string(found.size()) + " widgets: " + list;
    return nullptr;
}

nlohmann::json Describe(const UIWidgetInfo& info) {
    UIWidget* w = info.widget;
    // x and y are the centre of the widget, not its corner, converted to design space (origin
    // top-left, y down). w and h come from uiBounds as they are.
    Vector2 c = UISpace::ToDesign(info.uiBounds.center());
    nlohmann::json j = {{"path", UIPath::Of(w->gameObject())},
                        {"kind", w->kind()},
                        {"x", c.x},
                        {"y", c.y},
                        {"w", info.uiBounds.w},
                        {"h", info.uiBounds.h},
                        {"alpha", info.alpha}};
    // The fields from here on appear only where they apply: text on labels, sprite on sprites,
    // fill on filled sprites, enabled and value when a button or slider sits on the same object. A
    // reader of the JSON must expect them to be absent.
    if (auto* l = dynamic_cast<UILabel*>(w)) j["text"] = l->text;
    if (auto* s = dynamic_cast<UISprite*>(w)) {
        j["sprite"] = s->spriteName;
        if (s->type == UISpriteType::Filled) j["fill"] = s->fillAmount;
    }
    if (auto* b = w->gameObject()->GetComponent<UIButton>()) j["enabled"] = b->isEnabled();
    if (auto* sl = w->gameObject()->GetComponent<UISlider>()) j["value"] = sl->value();
    return j;
}
}  // namespace

void RegisterUiCommands(UISystem& ui) {
    Console& c = Console::instance();
    c.Register("press", "press PATH", "click a widget by its path or a unique end of it (\"Panel/ButtonPlay\")",
               [](const CommandArgs& a) {
                   UISystem& ui = LiveSystem<UISystem>(a, "interface");
                   a.Expect(1, 1, "press PATH");
                   const std::string& query = a.Str(0, "PATH");
                   std::string error;
                   GameObject* target = Resolve(query, &error);
                   if (!target) a.Fail(error);
                   std::string path = UIPath::Of(target);
                   if (!ui.Press(target, &error)) a.Fail("\"" + path + "\": " + error);
                   Vector2 centre;
                   // The press has already been accepted here, so a widget lying under another one
                   // gives a note and not a failure. The test compares the target with what a
                   // raycast at its tap centre hits.
                   if (ui.TapCenter(target, &centre)) {
                       GameObject* top = ui.Raycast(centre);
                       if (top && top != target)
                           Console::instance().Print("press: note: \"" + path + "\" is covered by \"" +
                                                     UIPath::Of(top) + "\"");
                   }
                   // Down in the next frame, up in the one after: the click has happened when
                   // the script goes on.
                   return CommandResult::WaitFrames(2);
               });
    c.Register("focus", "focus [PATH]",
               "print the widget holding the key focus, or move it to a widget of the top panel by its path",
               [](const CommandArgs& a) {
                   UISystem& ui = LiveSystem<UISystem>(a, "interface");
                   a.Expect(0, 1, "focus [PATH]");
                   // Without an argument the command only reports, and prints "null" when nothing
                   // is focused.
                   if (!a.has(0)) {
                       GameObject* f = ui.focus().focused();
                       Console::instance().Print(f ? UIPath::Of(f) : "null");
                       return CommandResult::Ok();
                   }
                   std::string error;
                   GameObject* target = Resolve(a.Str(0, "PATH"), &error);
                   if (!target) a.Fail(error);
                   if (!ui.focus().SetFocus(target, &error)) a.Fail(error);
                   return CommandResult::Ok();
               });
    c.Register("widgets", "widgets [PATH]", "list the widgets on screen (design coordinates), optionally under a path",
               [](const CommandArgs& a) {
                   UISystem& ui = LiveSystem<UISystem>(a, "interface");
                   a.Expect(0, 1, "widgets [PATH]");
                   std::string prefix = a.has(0) ? a.Str(0, "PATH") : "";
                   int shown = 0;
                   for (const UIWidgetInfo& info : ui.VisibleWidgets()) {
                       // Nearly transparent and fully clipped widgets are left out. The dump
                       // section below applies the same two tests, so keep them in step.
                       if (info.alpha < 0.001f || info.clippedOut) continue;
                       nlohmann::json j = Describe(info);
                       std::string path = j["path"];
                       // The filter matches anywhere in the full path, not just at its start:
                       // "Play" keeps "Panel/ButtonPlay".
                       if (!prefix.empty() && path.find(prefix) == std::string::npos) continue;
                       Console::instance().Print(j.dump());
                       ++shown;
                   }
                   if (shown == 0) Console::instance().Print("no widgets");
                   return CommandResult::Ok();
               });
    c.AddDumpSection("ui", [] {
        // A dump may be taken with no UI system alive; the section is then a JSON null. With one
        // alive, "focus" is null while nothing holds the focus.
        UISystem* live = UISystem::instance();
        if (!live) return nlohmann::json();
        UISystem& ui = *live;
        nlohmann::json widgets = nlohmann::json::array();
        for (const UIWidgetInfo& info : ui.VisibleWidgets())
            if (info.alpha >= 0.001f && !info.clippedOut) widgets.push_back(Describe(info));
        GameObject* focused = ui.focus().focused();
        return nlohmann::json{{"widgets", widgets},
                              {"focus", focused ? nlohmann::json(UIPath::Of(focused)) : nlohmann::json()}};
    });
}

}  // namespace engine
