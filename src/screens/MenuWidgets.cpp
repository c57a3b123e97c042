/*
 * Builds menu widgets by stacking small builders: Sprite and Label each make one new node under
 * the parent, Caption adds a language-driven text to a Label, Button joins a Sprite, a Caption and
 * a click handler, and PanelRoot and Frame prepare the containers. Each returns a raw pointer to
 * what it made, so a caller can adjust the widget further.
 */
#include "screens/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UISprite.h"
#include "gameplay/GameMusicPlayer.h"
#include "screens/MenuCaption.h"

namespace screens::menuwidgets {
using namespace engine;

GameObject* Node(Transform* parent, const std::string& name, Vector2 pos) { return UINode(parent, name, pos); }

UISprite* Sprite(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                 int depth) {
    return UISpriteNode(parent, name, sprite, pos, size, depth);
}

UILabel* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 pos, Vector2 size,
               float fontSize, Color color, int depth) {
    auto* l = Node(parent, name, pos)->AddComponent<UILabel>();
    l->text = text;
    l->overflow = UILabelOverflow::ShrinkContent;
    l->SetSize(size);
    l->fontSize = fontSize;
    l->color = color;
    l->depth = depth;
    return l;
}

UILabel* Caption(Transform* parent, const std::string& name, const std::string& key, Vector2 pos, Vector2 size,
                 float fontSize, Color color, const std::string& prefix, int depth) {
    // The label starts empty; Refresh below fills it, so key and prefix must be set before that
    // call.
    UILabel* l = Label(parent, name, "", pos, size, fontSize, color, depth);
    auto* c = l->gameObject()->AddComponent<MenuCaption>();
    c->key = key;
    c->prefix = prefix;
    c->Refresh();
    return l;
}

UIButton* Button(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                 std::function<void()> onClick, const std::string& captionKey, float fontSize, int depth) {
    UISprite* bg = Sprite(parent, name, sprite, pos, size, depth);
    // The caption box is inset from the button: a 200 by 60 button gets a 176 by 46 caption,
    // raised by 2. Depth + 2 keeps it above the background.
    if (!captionKey.empty())
        Caption(bg->transform(), "Caption", captionKey, {0, 2}, {size.x - 24, size.y - 14}, fontSize, Color::white(),
                "[b]", depth + 2);
    auto* b = bg->gameObject()->AddComponent<UIButton>();
    // The handler owns the callback by move. The click sound comes first, and a button with an
    // empty callback still makes it.
    b->onClick.Add([click = std::move(onClick)] {
        if (auto* m = gameplay::GameMusicPlayer::instance.get()) m->PlayButtonSound();
        if (click) click();
    });
    return b;
}

GameObject* PanelRoot(Transform* parent, const std::string& name, int depth, float dim) {
    GameObject* go = Node(parent, name);
    go->AddComponent<UIPanel>()->depth = depth;
    // With dim at 0 neither the sprite nor its collider is made, so this root does not stop taps.
    if (dim > 0) {
        UISprite* s = Sprite(go->transform(), "Dim", "white", {0, 0}, {1280, 720}, 0);
        s->color = Color(0.03f, 0.04f, 0.08f, dim);
        // Modal: taps on the dimmed screen stop here.
        UICollider::Ensure(s->gameObject());
    }
    return go;
}

UISprite* Frame(Transform* parent, const std::string& name, Vector2 pos, Vector2 size, int depth,
                const std::string& sprite) {
    UISprite* s = Sprite(parent, name, sprite, pos, size, depth);
    s->type = UISpriteType::Sliced;
    s->border = 28;
    return s;
}

}  // namespace screens::menuwidgets
