#pragma once
// Lets an item inside a scroll view drag the scroll view: presses and drags on this object's
// tap area go to the scroll view too. Once the drag passes the threshold the scroll view takes
// it and the item gets no click. Disable it to pin the list (the tutorial does).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIScrollView;

class UIDragScrollView : public Component, public UIEventHandler {
public:
    Ref<UIScrollView> scrollView;  // the nearest one above when unset

    UIScrollView* target();

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace engine
