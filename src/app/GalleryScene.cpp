/*
 * Builds a scene that puts samples of the renderer's output side by side: a screen-space board,
 * two textured strips, stick figures made of capsules and a repeating particle burst, then calls
 * the builder of the widget samples. Each object is created, then set up through its components'
 * public fields, and the scene argument is just passed on to the widget part. The sortingOrder
 * values decide what covers what: the board at 0, the figures at 10 to 12, ground and water at 120
 * and 121, the sparks at 130.
 */
#include "app/GalleryScene.h"

#include "app/GalleryBoard.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScrollingTexture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace app {
using namespace engine;

namespace {

// A stickman of capsules, the way fighters' limbs are drawn.
void AddStickman(Vector2 hip, Color color) {
    GameObject* root = GameObject::Create("Stickman");
    root->transform()->localPosition = hip;
    // All parts are children of the root, so this one scale shrinks the whole figure. With the hip
    // at y -4.38, the lower leg ends at -4.38 - 1.1 * 0.7 = -5.15.
    root->transform()->localScale = {0.7f, 0.7f, 1};
    // The limb objects stay at the root's origin, so both end points are in the figure's own
    // space. A lower limb starts at the exact point where the upper one ends, such as {-0.3,
    // -0.55} for the left knee; move one and the other must follow, or the joint opens.
    auto limb = [&](const char* name, Vector2 a, Vector2 b, float radius) {
        GameObject* o = GameObject::Create(name, root->transform());
        auto* s = o->AddComponent<ShapeRenderer>();
        s->shape = ShapeRenderer::Shape::Capsule;
        s->from = a;
        s->to = b;
        s->radius = radius;
        s->color = color;
        s->sortingOrder = 10;
    };
    limb("LeftLeg", {0, 0}, {-0.3f, -0.55f}, 0.09f);
    limb("LeftKnee", {-0.3f, -0.55f}, {-0.35f, -1.1f}, 0.09f);
    limb("RightLeg", {0, 0}, {0.25f, -0.55f}, 0.09f);
    limb("RightKnee", {0.25f, -0.55f}, {0.4f, -1.1f}, 0.09f);
    limb("Hip", {0, 0}, {0.05f, 0.75f}, 0.11f);
    limb("LeftArm", {0.05f, 0.7f}, {-0.4f, 0.35f}, 0.08f);
    limb("LeftElbow", {-0.4f, 0.35f}, {-0.55f, -0.1f}, 0.08f);
    limb("RightArm", {0.05f, 0.7f}, {0.5f, 0.8f}, 0.08f);
    limb("RightElbow", {0.5f, 0.8f}, {0.85f, 1.05f}, 0.08f);
    // The circle reaches down to 1.05 - 0.26 = 0.79 while the torso capsule, with its radius,
    // reaches up to 0.86. They overlap, and the higher order lets the head cover the seam.
    GameObject* head = GameObject::Create("Head", root->transform());
    head->transform()->localPosition = {0.08f, 1.05f};
    auto* h = head->AddComponent<ShapeRenderer>();
    h->shape = ShapeRenderer::Shape::Circle;
    h->radius = 0.26f;
    h->color = color;
    h->sortingOrder = 11;
    GameObject* zzz = GameObject::Create("Marker", root->transform());
    zzz->transform()->localPosition = {0.6f, 1.45f};
    auto* t = zzz->AddComponent<TextMesh>();
    t->text = "[b]zzz[/b]";
    t->fontSize = 0.4f;
    t->color = Color::white();
    t->sortingOrder = 12;
}

}  // namespace

void BuildGalleryScene(Scene& scene) {
    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6;
    camera->backgroundColor = Color::FromBytes(36, 40, 56);

    GameObject* board = GameObject::Create("Board");
    board->AddComponent<GalleryBoard>()->sortingOrder = 0;

    // Ground and water along the bottom of the view (world space).
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->localPosition = {-4.5f, -5.6f};
    auto* g = ground->AddComponent<SpriteRenderer>();
    g->sprite = "ground";
    g->size = {13, 0.9f};
    g->textureScale = {6, 1};
    g->sortingOrder = 120;

    GameObject* water = GameObject::Create("water");
    water->transform()->localPosition = {6.6f, -5.65f};
    auto* w = water->AddComponent<SpriteRenderer>();
    w->sprite = "water";
    w->size = {8.2f, 0.9f};
    w->textureScale = {4, 1};
    w->color = Color(1, 1, 1, 0.9f);
    w->sortingOrder = 121;
    water->AddComponent<ScrollingTexture>()->scrollSpeed = {0.25f, 0};

    AddStickman({-8.5f, -4.38f}, Color::FromBytes(240, 240, 240));
    AddStickman({-6.3f, -4.38f}, Color::FromBytes(230, 70, 60));

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->localPosition = {-2.0f, -5.1f};
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startColor = Color::FromBytes(255, 190, 60);
    ps->startColor2 = Color::FromBytes(255, 90, 40);
    ps->randomBetweenColors = true;
    ps->spreadAngle = 70;
    ps->startSpeedMin = 2.5f;
    ps->startSpeedMax = 5.5f;
    ps->startLifetime = 1.1f;
    ps->startSize = 0.28f;
    ps->endSize = 0.06f;
    ps->gravity = {0, -7};
    ps->sortingOrder = 130;
    // Re-emitted so that a screenshot at any moment shows a burst in flight.
    ps->InvokeRepeating("Burst", 0, 0.7f, [ps] { ps->Emit(45); });

    AddGalleryWidgets(scene);
}

}  // namespace app
