// The widget part of the developer gallery: a "UI widgets" button that opens a panel showing
// every widget kind (labels with markup, sprites, filled sprites and a slider, buttons, a grid,
// a scroll view that centres its entries, a multi-touch pad and the tweens), under its own root
// over the drawing board.
#include "app/GalleryScene.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"

namespace app {
using namespace engine;

namespace {

const Color kCaption = Color::FromBytes(200, 206, 230);
const Color kTitle = Color::FromBytes(255, 214, 90);

// The position is relative to the parent. The hierarchy holds the new object, so callers keep the
// pointer just for setup and never delete it.
GameObject* Node(const std::string& name, Transform* parent, Vector2 pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    return go;
}

// The default depth of 1 puts a sprite over its section frame at 0 and under button backgrounds at
// 2 and labels at 3.
UISprite* Sprite(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                 int depth = 1) {
    auto* s = Node(name, parent, pos)->AddComponent<UISprite>();
    s->spriteName = sprite;
    s->SetSize(size);
    s->depth = depth;
    return s;
}

// The pivot chooses which point of the text box lands on pos: with Left the text starts there,
// with Center it spreads to both sides. Depth 3 keeps a caption above the button background at
// depth 2.
UILabel* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 pos, float size = 16,
               UIPivot pivot = UIPivot::Center, Color color = Color::white(), int depth = 3) {
    auto* l = Node(name, parent, pos)->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = size;
    l->pivot = pivot;
    l->color = color;
    l->depth = depth;
    return l;
}

// The button component sits on the background sprite's own object, and the caption is a child, so
// both move and scale together. The caption's size follows the height: 64 gives 64 * 0.36, about
// 23. An empty caption creates no label at all, so code that looks for a label under such a button
// finds none unless the caller adds one.
UIButton* Button(Transform* parent, const std::string& name, const std::string& sprite, const std::string& caption,
                 Vector2 pos, Vector2 size) {
    UISprite* bg = Sprite(parent, name, sprite, pos, size, 2);
    if (!caption.empty()) Label(bg->transform(), "Caption", "[b]" + caption + "[/b]", {0, 2}, size.y * 0.36f);
    return bg->gameObject()->AddComponent<UIButton>();
}

// A titled frame for one widget kind.
Transform* Section(Transform* parent, const std::string& name, const std::string& title, Vector2 centre, Vector2 size) {
    UISprite* frame = Sprite(parent, name, "panel", centre, size, 0);
    frame->color = Color(1, 1, 1, 0.55f);
    // Positions inside a section count from the centre of its frame. For a size of {380, 210} the
    // title starts at x -190 + 14 = -176 and sits at y 105 - 16 = 89. Content near the top has to
    // stay below that.
    Label(frame->transform(), "Title", "[b]" + title + "[/b]", {-size.x * 0.5f + 14, size.y * 0.5f - 16}, 17,
          UIPivot::Left, kTitle);
    return frame->transform();
}

void AddLabels(Transform* panel) {
    Transform* s = Section(panel, "Labels", "Labels", {-420, 185}, {380, 210});
    Label(s, "Markup", "[b]Bold[/b], [s]struck[/s], [FFD700FF]gold[-] and plain", {-175, 45}, 20, UIPivot::Left);
    UILabel* wrapped = Label(s, "Wrapped",
                             "A wrapped label keeps its width and grows downwards when the text needs more lines.",
                             {-175, 20}, 16, UIPivot::TopLeft, kCaption);
    // The width stays at 350 and the height follows the text. The TopLeft pivot fixes the upper
    // edge at y 20, so extra lines push the lower edge down and not into the label above.
    wrapped->overflow = UILabelOverflow::ResizeHeight;
    wrapped->width = 350;
    UILabel* shrunk = Label(s, "Shrunk", "ShrinkContent squeezes a long caption into a small fixed box", {-175, -62}, 22,
                            UIPivot::Left, Color::FromBytes(150, 230, 150));
    // Here both sides of the box are fixed, so the text has to give way: 22 is the size it starts
    // from, not necessarily the size it is drawn at.
    shrunk->overflow = UILabelOverflow::ShrinkContent;
    shrunk->width = 250;
    shrunk->height = 44;
    UILabel* outlined = Label(s, "Outlined", "[b]x12[/b]", {140, -68}, 26);
    outlined->outlineColor = Color::FromBytes(120, 30, 0);
    outlined->outlineWidth = 2;
}

void AddSprites(Transform* panel) {
    Transform* s = Section(panel, "Sprites", "Sprites by name", {0, 185}, {420, 210});
    const char* names[] = {"star", "star 2", "coin", "heart", "lock", "gift"};
    for (int i = 0; i < 6; ++i) {
        // Six icons 66 apart run from -165 to -165 + 5 * 66 = 165, which centres the row in the
        // section.
        float x = -165 + i * 66;
        Sprite(s, names[i], names[i], {x, 25}, {54, 54});
        Label(s, std::string(names[i]) + " caption", names[i], {x, -14}, 12, UIPivot::Center, kCaption);
    }
    UISprite* turned = Sprite(s, "Turned", "up", {-120, -60}, {44, 44});
    turned->transform()->localRotation = 45;
    Label(s, "Turned caption", "rotated", {-120, -90}, 12, UIPivot::Center, kCaption);
    UISprite* mirrored = Sprite(s, "Mirrored", "right", {-40, -60}, {44, 44});
    // A negative x scale flips the sprite about its own centre line. The caption is a sibling, not
    // a child, so it stays readable.
    mirrored->transform()->localScale = {-1, 1, 1};
    Label(s, "Mirrored caption", "mirrored", {-40, -90}, 12, UIPivot::Center, kCaption);
    UISprite* tinted = Sprite(s, "Tinted", "star", {40, -60}, {44, 44});
    tinted->color = Color::FromBytes(120, 200, 255);
    Label(s, "Tinted caption", "tinted", {40, -90}, 12, UIPivot::Center, kCaption);
    UISprite* hero = Sprite(s, "Hero", "santa", {130, -55}, {60, 60});
    // This replaces the 60 by 60 size given above with the image's native one. The reduction to
    // 0.6 goes on the transform, so the widget's own size remains the native size the caption
    // speaks of.
    hero->MakePixelPerfect();
    hero->transform()->localScale = {0.6f, 0.6f, 1};
    Label(s, "Hero caption", "native size x0.6", {130, -90}, 12, UIPivot::Center, kCaption);
}

void AddButtons(Transform* panel) {
    Transform* s = Section(panel, "Buttons", "Buttons", {420, 185}, {380, 210});
    UILabel* count = Label(s, "Count", "pressed 0 times", {-60, -5}, 16, UIPivot::Center, kCaption);
    // The click handler outlives this function, so the counter lives on the heap and the handler
    // shares ownership of it. A local int captured by reference would be gone by the first click.
    auto presses = std::make_shared<int>(0);
    UIButton* press = Button(s, "ButtonPress", "button green", "Press me", {-60, 45}, {200, 64});
    // Widgets are captured as Ref and tested before use, because the handler may outlast the label
    // it writes to. The other handlers in this toolkit page follow the same pattern.
    press->onClick.Add([count = Ref<UILabel>(count), presses] {
        if (!count) return;
        ++*presses;
        count->text = "pressed " + std::to_string(*presses) + (*presses == 1 ? " time" : " times");
    });
    UIButton* other = Button(s, "ButtonDisabled", "button red", "Disabled", {-60, -60}, {200, 56});
    // The button starts disabled but still gets its handler, so the toggle below has nothing to
    // attach when it enables the button.
    other->SetIsEnabled(false);
    other->onClick.Add([count = Ref<UILabel>(count)] {
        if (count) count->text = "the red one was pressed";
    });
    UIButton* toggle = Button(s, "ButtonToggle", "button grey", "", {110, -60}, {90, 56});
    UILabel* state = Label(toggle->transform(), "State", "[b]enable[/b]", {0, 2}, 18);
    // The new state is derived from the button itself, so there is no second flag to keep in step.
    // The first press finds it disabled, sets on to true, and the captions become "Enabled" on the
    // red button and "disable" on this one: the toggle names what its next press will do.
    toggle->onClick.Add([other = Ref<UIButton>(other), state = Ref<UILabel>(state)] {
        if (!other || !state) return;
        bool on = !other->isEnabled();
        other->SetIsEnabled(on);
        // This reaches the label that Button made as a child. It relies on the red button having a
        // non-empty caption, since the result is used without a test.
        other->gameObject()->GetComponentInChildren<UILabel>()->text = on ? "[b]Enabled[/b]" : "[b]Disabled[/b]";
        state->text = on ? "[b]disable[/b]" : "[b]enable[/b]";
    });
    Button(s, "ButtonIcon", "settings", "", {110, 40}, {64, 64})->pressedScale = 0.85f;
}

void AddFills(Transform* panel) {
    Transform* s = Section(panel, "Fills", "Filled sprites and a slider", {-420, -20}, {380, 180});
    // The slider component shares an object with the background sprite, while the bar and the
    // thumb are children of it. All three start at the same centre, and the slider gets hold of
    // the moving parts through foregroundWidget and thumb.
    GameObject* sliderGo = Node("Slider", s, {-40, 25});
    auto* bg = sliderGo->AddComponent<UISprite>();
    bg->spriteName = "bar bg";
    bg->SetSize({260, 24});
    bg->depth = 1;
    UISprite* fg = Sprite(sliderGo->transform(), "Bar", "bar fill", {0, 0}, {260, 24}, 2);
    fg->type = UISpriteType::Filled;
    UISprite* thumb = Sprite(sliderGo->transform(), "Thumb", "circle", {0, 0}, {34, 34}, 3);
    auto* slider = sliderGo->AddComponent<UISlider>();
    slider->foregroundWidget = fg;
    slider->thumb = thumb->transform();
    UILabel* value = Label(s, "Value", "75%", {140, 25}, 18);

    UISprite* across = Sprite(s, "Across", "bar red", {-90, -35}, {160, 22});
    across->type = UISpriteType::Filled;
    UISprite* up = Sprite(s, "Up", "heart", {40, -40}, {56, 56});
    up->type = UISpriteType::Filled;
    // The three samples differ just in fill direction: the bar keeps the default, the heart fills
    // vertically and the coin fills around its centre. One slider value drives them all.
    up->fillDirection = UIFillDirection::Vertical;
    UISprite* round = Sprite(s, "Round", "coin", {120, -40}, {56, 56});
    round->type = UISpriteType::Filled;
    round->fillDirection = UIFillDirection::Radial360;
    slider->onChange.Add([value = Ref<UILabel>(value), fills = std::vector<Ref<UISprite>>{across, up, round}](float v) {
        // Adding 0.5 before the cast rounds to the nearest percent, where the cast alone would cut
        // off the fraction: 0.296 gives 30.1 and so 30, not 29.
        if (value) value->text = std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%";
        for (auto& f : fills)
            if (f) f->fillAmount = v;
    });
    // Set after the handler is attached, so that a change raised by this call reaches the label
    // and the three fills as well. The label's initial text already matches this value.
    slider->SetValue(0.75f);
}

void AddGrid(Transform* panel) {
    Transform* s = Section(panel, "GridSection", "Layout grid", {0, -20}, {420, 180});
    GameObject* gridGo = Node("Grid", s, {-150, 30});
    auto* grid = gridGo->AddComponent<UIGrid>();
    grid->cellWidth = 62;
    grid->cellHeight = 62;
    grid->maxPerLine = 4;
    const char* icons[] = {"heal", "shield", "buff", "weapon", "coin", "star", "gift", "trophy"};
    // The number of cells is shared by the Add and Remove handlers, which are separate closures.
    // It is also the index of the next icon and of the next child, so cells must be added and
    // removed at the end only.
    auto count = std::make_shared<int>(0);
    // The icon array is captured by value, because the button keeps a copy of this closure after
    // the function returns. The limit of 8 equals the array's length and has to change with it.
    // Calling the same closure five times below fills the grid by the path the button uses.
    auto add = [gridGo = Ref<GameObject>(gridGo), count, icons] {
        if (!gridGo || *count >= 8) return;
        Sprite(gridGo->transform(), "Cell" + std::to_string(*count), icons[*count], {0, 0}, {54, 54});
        ++*count;
        // A new cell is created at {0, 0} and gets its real place here. With four cells per line
        // the fifth starts the second row; 54-wide icons in 62-wide cells leave a gap of 8.
        gridGo->GetComponent<UIGrid>()->Reposition();
    };
    for (int i = 0; i < 5; ++i) add();
    Button(s, "ButtonAdd", "button blue", "Add", {140, 30}, {110, 46})->onClick.Add(add);
    Button(s, "ButtonRemove", "button yellow", "Remove", {140, -25}, {110, 46})->onClick.Add([gridGo = Ref<GameObject>(gridGo), count] {
        if (!gridGo || *count == 0) return;
        // Decrementing first turns the count into the index of the last cell: with five cells it
        // becomes 4, and child 4 is destroyed. This holds as long as the grid object has no
        // children other than cells.
        --*count;
        Destroy(gridGo->transform()->GetChild(*count)->gameObject());
        gridGo->GetComponent<UIGrid>()->Reposition();
    });
    Label(s, "Hint", "rows of four, re-laid out on change", {-40, -70}, 13, UIPivot::Center, kCaption);
}

void AddTouchPad(Transform* panel) {
    Transform* s = Section(panel, "Touch", "Pointers", {420, -20}, {380, 180});
    GameObject* pad = Node("TouchPad", s, {0, -12});
    auto* area = pad->AddComponent<UISprite>();
    area->spriteName = "panel dark";
    area->SetSize({340, 130});
    area->depth = 1;
    UILabel* info = Label(pad->transform(), "Info", "drag here, with several fingers", {0, 0}, 15, UIPivot::Center,
                          kCaption);
    // One marker per pointer that is down, keyed by pointer id. The press, drag and release
    // handlers share the map, so a marker made by one is found by the others.
    auto markers = std::make_shared<std::map<int, Ref<GameObject>>>();
    auto* trigger = pad->AddComponent<UIEventTrigger>();
    auto show = [pad = Ref<GameObject>(pad), info = Ref<UILabel>(info), markers](const PointerEvent& e) {
        if (!pad || !info) return;
        // Indexing inserts an empty Ref for an id not seen before, and the next line fills it with
        // a new marker. That lets one handler serve both press and drag, and a drag without a
        // recorded press still gets its marker.
        Ref<GameObject>& m = (*markers)[e.pointerId];
        if (!m) m = Sprite(pad->transform(), "Finger" + std::to_string(e.pointerId), "joystick knob", {}, {40, 40}, 2)
                        ->gameObject();
        Vector2 local;
        // The event's position is in UI space and the marker is a child of the pad, so it has to
        // be converted. If the conversion fails, the marker stays where it was.
        if (pad->GetComponent<UIWidget>()->UiToLocal(e.position, &local)) m->transform()->localPosition = local;
        std::string text;
        // The text is rebuilt from the whole map on each event, in ascending id order, so two
        // fingers read like "#0 12,-30  #1 80,5". The casts drop the fraction: 12.7 shows as 12.
        for (auto& [id, obj] : *markers) {
            if (!obj) continue;
            Vector3 p = obj->transform()->localPosition;
            text += "#" + std::to_string(id) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y)) + "  ";
        }
        info->text = text;
    };
    trigger->onPress.Add(show);
    trigger->onDrag.Add(show);
    // The entry is erased along with its marker, so an id that comes back later starts with a new
    // one. The hint returns once the last pointer has gone.
    trigger->onRelease.Add([markers, info = Ref<UILabel>(info)](const PointerEvent& e) {
        if (auto it = markers->find(e.pointerId); it != markers->end()) {
            if (it->second) Destroy(it->second.get());
            markers->erase(it);
        }
        if (markers->empty() && info) info->text = "drag here, with several fingers";
    });
}

void AddScrollView(Transform* panel) {
    Transform* s = Section(panel, "Scroll", "Scroll view centring on an entry", {-210, -210}, {800, 180});
    GameObject* view = Node("WorldList", s, {0, -12});
    auto* clip = view->AddComponent<UIPanel>();
    clip->depth = 1;
    clip->clipping = UIClipping::Clip;
    // The window is exactly four cells of 190 wide. The seven entries take 7 * 190 = 1330, so part
    // of the row is always outside and there is something to scroll.
    clip->clipSize = {760, 130};
    view->AddComponent<UIScrollView>();
    GameObject* gridGo = Node("Worlds", view->transform(), {0, 0});
    auto* grid = gridGo->AddComponent<UIGrid>();
    grid->cellWidth = 190;
    grid->pivot = UIPivot::Left;
    // Sits on the grid object because the entries to centre on are that object's children.
    auto* centre = gridGo->AddComponent<UICenterOnChild>();
    UILabel* centred = Label(s, "Centred", "centred: -", {300, 72}, 15, UIPivot::Center, kCaption);
    centre->onCenter.Add([centred = Ref<UILabel>(centred)](GameObject* g) {
        // The entry's object name is shown to the user here, so renaming the objects below changes
        // the text.
        if (centred) centred->text = "centred: [b]" + g->name + "[/b]";
    });
    for (int i = 0; i < 7; ++i) {
        std::string name = "World " + std::to_string(i + 1);
        // Titles count from 1 and picture names from 0: "World 1" shows "m0".
        UISprite* pic = Sprite(gridGo->transform(), name, "m" + std::to_string(i), {0, 0}, {170, 110}, 1);
        Label(pic->transform(), "Name", "[b]" + name + "[/b]", {0, -40}, 16);
        // The entries cover most of the window, so each one needs this for a drag that begins on
        // it to move the scroll view. The button on the same object handles a plain click by
        // centring that entry.
        pic->gameObject()->AddComponent<UIDragScrollView>();
        pic->gameObject()->AddComponent<UIButton>()->onClick.Add(
            [centre = Ref<UICenterOnChild>(centre), t = Ref<Transform>(pic->transform())] {
                if (centre && t) centre->CenterOn(t);
            });
    }
    // Entries are created on top of each other at {0, 0}, so they must be laid out before one is
    // centred; otherwise the target position would be meaningless. Child 2 is "World 3".
    grid->Reposition();
    centre->CenterOn(gridGo->transform()->GetChild(2));
}

void AddTweens(Transform* panel) {
    Transform* s = Section(panel, "Tweens", "Tweens", {420, -210}, {380, 180});
    // Sets what the samples have in common. It overwrites the easing method, so a tween that wants
    // another one must set it after this call, as the rotation does. Ignoring the time scale keeps
    // the samples moving when game time is slowed or stopped.
    auto loop = [](Tweener* t, TweenStyle style, float duration) {
        t->style = style;
        t->duration = duration;
        t->ignoreTimeScale = true;
        t->method = Ease::EaseInOut;
    };
    UISprite* spin = Sprite(s, "Spin", "star", {-130, -5}, {56, 56});
    auto* r = spin->gameObject()->AddComponent<TweenRotation>();
    r->from = 0;
    r->to = -360;
    loop(r, TweenStyle::Loop, 2);
    // Constant speed matters for a loop: -360 is the same angle as 0, so the jump back to the
    // start can't be seen, whereas easing would slow the star down once per turn.
    r->method = Ease::Linear;
    UISprite* pulse = Sprite(s, "Pulse", "heart", {-45, -5}, {56, 56});
    auto* sc = pulse->gameObject()->AddComponent<TweenScale>();
    sc->from = {0.7f, 0.7f, 1};
    sc->to = {1.15f, 1.15f, 1};
    loop(sc, TweenStyle::PingPong, 0.6f);
    UISprite* bob = Sprite(s, "Bob", "coin", {40, -5}, {50, 50});
    auto* pos = bob->gameObject()->AddComponent<TweenPosition>();
    // The tween writes the whole position, so x 40 is repeated at both ends to keep the coin in
    // its column while y swings between -25 and 20.
    pos->from = {40, -25, 0};
    pos->to = {40, 20, 0};
    loop(pos, TweenStyle::PingPong, 0.8f);
    UISprite* fade = Sprite(s, "Fade", "gift", {125, -5}, {56, 56});
    auto* a = fade->gameObject()->AddComponent<TweenAlpha>();
    a->from = 1;
    a->to = 0.1f;
    loop(a, TweenStyle::PingPong, 1);
    const char* captions[] = {"rotation", "scale", "position", "alpha"};
    // The spacing repeats the sprites' x positions: -130, -45, 40 and 125. The caption order must
    // match the order in which the samples were made.
    for (int i = 0; i < 4; ++i)
        Label(s, std::string(captions[i]) + " caption", captions[i], {-130.0f + i * 85, -62}, 12, UIPivot::Center, kCaption);
}

}  // namespace

// Builds the panel with all its sections while it is active, then hides it. From then on it is
// driven by two buttons: one fades it in, the other fades it out, and the end of the fade-out
// deactivates it.
void AddGalleryWidgets(Scene&) {
    GameObject* root = GameObject::Create("UI");
    root->AddComponent<UIRoot>();
    // The drawing board fills the screen, so the widgets come as a panel over it.
    GameObject* panelGo = Node("WidgetPanel", root->transform(), {0, -18});
    auto* panel = panelGo->AddComponent<UIPanel>();
    panel->depth = 10;
    // Starts transparent so that the first opening fades in from nothing.
    panel->alpha = 0;
    // Added up front and disabled, so the finish handler is in place before a button asks for a
    // fade and nothing plays while the page is being built.
    auto* fade = panelGo->AddComponent<TweenAlpha>();
    fade->SetEnabled(false);
    fade->duration = 0.2f;
    fade->ignoreTimeScale = true;
    fade->onFinished.Add([panelGo, panel] {
        // The end of a fade in either direction can lead here, and the alpha tells which: near 0
        // the panel has just closed and is deactivated, near 1 it has opened and stays. The small
        // margin avoids an exact comparison of floats.
        if (panel->alpha < 0.01f) panelGo->SetActive(false);
    }, panelGo);
    UISprite* back = Sprite(panelGo->transform(), "Background", "panel dark", {0, 0}, {1264, 660}, 0);
    UICollider::Ensure(back->gameObject());  // holds pointers that miss every widget
    Label(panelGo->transform(), "Title", "[b]UI widgets[/b]", {-615, 308}, 24, UIPivot::Left, Color::white());
    Transform* p = panelGo->transform();
    AddLabels(p);
    AddSprites(p);
    AddButtons(p);
    AddFills(p);
    AddGrid(p);
    AddTouchPad(p);
    AddScrollView(p);
    AddTweens(p);

    auto open = [panelGo = Ref<GameObject>(panelGo)] {
        if (!panelGo) return;
        // Activated before the fade begins, since a finished close leaves the object inactive.
        panelGo->SetActive(true);
        TweenAlpha::Begin(panelGo, 0.2f, 1)->ignoreTimeScale = true;
    };
    auto close = [panelGo = Ref<GameObject>(panelGo)] {
        // Deactivating here would cut the fade short, so that is left to the finish handler above.
        if (panelGo) TweenAlpha::Begin(panelGo, 0.2f, 0)->ignoreTimeScale = true;
    };
    Button(p, "ButtonClose", "close", "", {600, 300}, {44, 44})->onClick.Add(close);
    // Hangs under the root and not under the panel, so it remains available while the panel is
    // inactive.
    Button(root->transform(), "ButtonWidgets", "button blue", "UI widgets", {0, 336}, {170, 38})->onClick.Add(open);
    panelGo->SetActive(false);
}

}  // namespace app
