#pragma once
// Routes pointers to widgets and draws every UI root. At the start of a frame (after input) it
// takes the frame's pointer events in order: a pointer going down hit-tests the tap areas from
// the top-most widget down and captures the object it hits; its drags and its release go to
// that object alone, wherever the pointer goes; a release over the same object is a click
// unless a scroll view took the drag. Each pointer id is routed on its own. In the Draw phase it
// adds the widgets' requests to the Renderer's list in screen space.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIDrawState.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIFocus.h"

namespace engine {

class GameObject;
class UICollider;
class Transform;
class UIRoot;
class UIWidget;

// A widget as drawn this frame.
struct UIWidgetInfo {
    UIWidget* widget = nullptr;
    float alpha = 0;             // with every panel's alpha
    engine::Rect uiBounds;       // widget space, axis-aligned around the corners
    bool clippedOut = false;     // wholly outside its panel's clip
};

class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The UI of this process (the last one made and still alive), or null.
    static UISystem* instance();

    // Widget units a pointer moves before its press counts as a drag.
    float dragThreshold = 10;
    // Screen-space draw order of a root: this plus its sortingOrder, so the UI covers other
    // screen-space requests (boards, world labels) of ordinary orders.
    static constexpr int kDrawOrderBase = 1000;

    // --- routing (BeginFrame feeds these from the input; tests may call them directly) -----
    void PointerDown(int id, Vector2 ui, GameObject* forcedTarget = nullptr);
    void PointerMove(int id, Vector2 ui);
    void PointerUp(int id, Vector2 ui);
    void Hover(Vector2 ui);
    void Wheel(Vector2 ui, Vector2 notches);
    void CancelClick(int id);

    // The top-most object whose enabled tap area holds the point (widget space), or null.
    GameObject* Raycast(Vector2 ui);
    // Every such object, top-most first.
    std::vector<GameObject*> RaycastAll(Vector2 ui);
    bool IsOverUI(Vector2 ui) { return Raycast(ui) != nullptr; }
    // The object a pointer holds captured, or null.
    GameObject* pressedObject(int id) const;
    GameObject* hoveredObject() const { return hovered_.get(); }
    // The centre of an object's tap area in widget space; false without an enabled collider.
    bool TapCenter(GameObject* go, Vector2* ui);

    // Queues a click on an object, down next frame and up the frame after, whatever covers it
    // (the console's `press`). False with a reason when it is inactive, disabled or has no tap
    // area.
    bool Press(GameObject* target, std::string* error);

    // --- key and pad focus ----------------------------------------------------------------
    UIFocus& focus() { return focus_; }
    // The widgets keys can reach now (see UIFocus).
    UIFocusLayer FocusLayer();

    // --- drawing --------------------------------------------------------------------------
    void EmitDraw(DrawList& list);
    std::vector<UIWidgetInfo> VisibleWidgets();

    void BeginFrame() override;
    void Draw() override;
    int order() const override { return -80; }  // after the input system

private:
    using SortKey = std::tuple<int, int, int, int, int>;  // root order, root, panel rank, widget depth, index
    struct PanelContext {
        float alpha = 1;
        bool clipped = false;
        engine::Rect clip;  // widget space
        int depth = 0;
        int index = 0;
        int parent = -1;
        int rank = 0;       // drawing position among all panels
        int rootOrder = 0;
        int rootIndex = 0;
        UIRoot* root = nullptr;
    };
    struct DrawItem {
        UIWidget* widget;
        Affine2D drawMatrix;  // with pressed-button scale
        Affine2D hitMatrix;
        Color tint;
        int context;
        SortKey key;
    };
    struct HitItem {
        Ref<GameObject> object;
        UICollider* collider;
        Affine2D matrix;
        engine::Rect rect;  // local
        float alpha = 1;
        int context;
        int firstWidget, endWidget;  // draw items of this object and below
        UIWidget* ownWidget;
        SortKey key;
    };
    struct Capture {
        Ref<GameObject> target;
        Vector2 press, last;
        bool dragging = false;
        bool clickCancelled = false;
        bool forced = false;
    };
    struct Look {
        Color tint = Color::white();
        float scale = 1;
    };

    void Collect();
    void RankPanels();
    void Visit(Transform* t, const Affine2D& hit, const Affine2D& draw, Color tint, int context, bool isRoot);
    const HitItem* HitAt(Vector2 ui) const;
    PointerEvent MakeEvent(int id, const Capture& c, Vector2 ui, Vector2 delta);
    void DrawFocusFrame(DrawList& list);
    void Send(GameObject* go, void (UIEventHandler::*fn)(const PointerEvent&), const PointerEvent& e);

    std::vector<PanelContext> contexts_;
    std::vector<DrawItem> draws_;
    std::vector<HitItem> hits_;
    std::map<const GameObject*, Look> looks_;
    std::map<int, Capture> captures_;
    Ref<GameObject> hovered_;
    UISystem* previous_ = nullptr;
    UIFocus focus_{*this};
};

}  // namespace engine
