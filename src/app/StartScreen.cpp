/*
 * Builds a plain screen of text and two buttons under one UI root. The helpers place each object
 * relative to its parent, and pressing a button loads the scene whose name it was given. Those
 * names have to match the ones registered with the scene manager.
 */
#include "app/StartScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace app {
using namespace engine;

namespace {
// Creates a text object and returns its label, so that a caller can go on changing it.
UILabel* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 pos, float size,
               Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* l = go->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
    // One more than the 2 of a button's background, so that a caption is drawn on top of it.
    l->depth = 3;
    return l;
}

void SceneButton(Transform* parent, const std::string& name, const std::string& sprite, const std::string& caption,
                 Vector2 pos, const std::string& scene) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* bg = go->AddComponent<UISprite>();
    bg->spriteName = sprite;
    bg->SetSize({360, 76});
    bg->depth = 2;
    // The caption is a child of the button and moves with it; its offset of 3 counts from the
    // button's own position.
    Label(go->transform(), "Caption", "[b]" + caption + "[/b]", {0, 3}, 30, Color::white());
    // The scene name is captured by value, because the handler runs long after this call and its
    // reference parameters have ended.
    go->AddComponent<UIButton>()->onClick.Add([scene] { Engine::current().sceneManager.LoadScene(scene); });
}
}  // namespace

void BuildStartScreen() {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(30, 34, 48);
    GameObject* root = GameObject::Create("Start");
    root->AddComponent<UIRoot>();
    Transform* t = root->transform();
    Label(t, "Title", "[b]RAGBRAWL[/b]", {0, 200}, 96, Color::FromBytes(255, 214, 90));
    Label(t, "Subtitle", "ragdoll stickman brawler", {0, 120}, 26, Color::FromBytes(200, 206, 230));
    // Buttons are 76 high and stand 100 apart, which leaves a gap of 24 between them.
    SceneButton(t, "ButtonSandbox", "button green", "Sandbox fight", {0, 10}, "sandbox");
    SceneButton(t, "ButtonGallery", "button blue", "Drawing gallery", {0, -90}, "gallery");
    Label(t, "Keys", "A / D move    Space jump    S down    K strike    ` console", {0, -250}, 20,
          Color::FromBytes(150, 160, 190));
}

}  // namespace app
