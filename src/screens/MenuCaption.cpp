/*
 * Puts a caption's text together from GameData and writes it into the UILabel on the same object,
 * if there is one.
 */
#include "screens/MenuCaption.h"

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace screens {

void MenuCaption::Refresh() {
    if (auto* l = gameObject()->GetComponent<engine::UILabel>())
        l->text = prefix + (fillKeys ? FillKeys(key) : data::GameData::GetText(key)) + suffix;
}

std::string MenuCaption::FillKeys(const std::string& text) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        // In "S,  {keydown}" open is 4 and close 12, so the name has 12 - 4 - 1 = 7 letters.
        size_t open = text.find('{', at);
        size_t close = open == std::string::npos ? open : text.find('}', open);
        // No complete pair is left: the rest, an unclosed brace included, is copied unchanged.
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        out += data::GameData::TextOr(text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return out;
}

void MenuCaption::RefreshAll(engine::Transform* root) {
    if (!root) return;
    for (MenuCaption* c : root->gameObject()->GetComponentsInChildren<MenuCaption>(true)) c->Refresh();
}

}  // namespace screens
