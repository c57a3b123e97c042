/*
 * Builders that create a child node under the given parent, set up its component and return a raw
 * pointer for the caller to adjust. Button builds on Sprite, and Caption sizes its Label from the
 * sprite that Button put on the same object.
 */
#include "screens/IngameWidgetKit.h"

#include "engine/ui/UIBuild.h"

namespace screens::kit {
using namespace engine;

GameObject* Node(const std::string& name, Transform* parent, Vector2 pos) { return UINode(parent, name, pos); }

UISprite* Sprite(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                 int depth) {
    return UISpriteNode(parent, name, sprite, pos, size, depth);
}

UILabel* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 pos, Vector2 box,
               float fontSize, Color color, int depth) {
    auto* l = Node(name, parent, pos)->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = fontSize;
    l->overflow = UILabelOverflow::ShrinkContent;
    l->alignment = UILabelAlignment::Center;
    l->SetSize(box);
    l->color = color;
    l->depth = depth;
    l->outlineColor = kLabelOutline;
    // Larger text gets the thicker rim: size 28 gives width 2, while 25.2 gives 1.
    l->outlineWidth = fontSize >= 28 ? 2 : 1;
    return l;
}

UIButton* Button(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                 std::function<void()> onClick, int depth) {
    UISprite* face = Sprite(parent, name, sprite, pos, size, depth);
    auto* b = face->gameObject()->AddComponent<UIButton>();
    // An empty handler is not added, since calling an empty std::function throws.
    if (onClick) b->onClick.Add(std::move(onClick));
    return b;
}

UILabel* Caption(UIButton* button, const std::string& text, float fontSize) {
    auto* face = button->gameObject()->GetComponent<UISprite>();
    // Without a sprite the face counts as 160 by 60, which leaves a 140 by 46 text box.
    Vector2 size = face ? face->size() : Vector2{160, 60};
    // Zero or less derives the size from the face height: 60 gives 25.2.
    if (fontSize <= 0) fontSize = size.y * 0.42f;
    // Two above the face, so a default button at depth 2 gets its text at 4.
    int depth = face ? face->depth + 2 : 4;
    return Label(button->transform(), "Caption", text, {0, 3}, {size.x - 20, size.y - 14}, fontSize, Color::white(),
                 depth);
}

GameObject* Anchored(const std::string& name, Transform* parent, UIPivot side, Vector2 offset) {
    GameObject* go = Node(name, parent);
    auto* a = go->AddComponent<UIAnchor>();
    a->side = side;
    a->pixelOffset = offset;
    return go;
}

}  // namespace screens::kit
