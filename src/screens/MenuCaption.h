#pragma once
// A label that shows a language text: prefix + text of key + suffix. Refresh re-reads it, so a
// language change relabels every caption of a screen in one walk.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace screens {

class MenuCaption : public engine::Component {
public:
    std::string key;
    std::string prefix;
    std::string suffix;
    // The key is a text whose "{name}" parts are language keys (a key mapping: "S,  {keydown}").
    bool fillKeys = false;

    void Refresh();
    // text with each "{name}" replaced by the language text of name.
    static std::string FillKeys(const std::string& text);
    void Start() override { Refresh(); }

    // Every caption under root, inactive ones too.
    static void RefreshAll(engine::Transform* root);
};

}  // namespace screens
