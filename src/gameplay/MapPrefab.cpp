/*
 * Runs an arena's life in the scene: Awake sets up the floor and gathers the scenery under one
 * "tweener" child, which then slides in from the left and out to the right. Spawn points stay
 * outside it, so the slide does not move them. GetSpawnPositions has to run before Awake, which
 * tells scenery from spawn points by those lists. TweenShow starts the slide and OnDoneTween ends
 * it; TweenHide slides out and destroys the arena, and ResetSlide rearms the way in.
 */
#include "gameplay/MapPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponent.h"
#include "gameplay/hazards/Ground.h"

namespace gameplay {
using namespace engine;

namespace {

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

void SetOrder(GameObject* go, int order) {
    for (RenderComponent* r : go->GetComponents<RenderComponent>()) r->sortingOrder = order;
}

// The dust of hazards::Ground goes on every walking floor.
void AddGroundBehaviour(GameObject* go) {
    if (!go->GetComponent<hazards::Ground>()) go->AddComponent<hazards::Ground>();
}

void SortByX(std::vector<Ref<Transform>>& list) {
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i]->position().x > list[j]->position().x) std::swap(list[i], list[j]);
}

}  // namespace

void MapPrefab::Awake() {
    // Floor and soil are found among direct children, so this must precede CreateSlideTween, which
    // moves them a level down.
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (Has(go->name, "ground")) {
            AddGroundBehaviour(go);
            SetOrder(go, kGroundOrder);
        } else if (Has(go->name, "dat") || Has(go->name, "quad51")) {
            SetOrder(go, kSoilOrder);
        }
    }
    CreateSlideTween();
}

bool MapPrefab::IsSpawnPoint(const Transform* t) const {
    for (auto* list : {&playerSpawnPosition, &botSpawnPosition, &weaponsSpawnPosition})
        for (const Ref<Transform>& p : *list)
            if (p.get() == t) return true;
    return false;
}

void MapPrefab::CreateSlideTween() {
    GameObject* tweener = GameObject::Create("tweener");
    tweener->transform()->SetPosition({0, 0, 0});
    // Collected first, because SetParent changes the child list being walked.
    std::vector<Transform*> scenery;
    for (Transform* child : transform()->children())
        if (!IsSpawnPoint(child)) scenery.push_back(child);
    for (Transform* t : scenery) t->SetParent(tweener->transform(), true);
    tweener->transform()->SetParent(transform(), true);

    auto* tween = tweener->AddComponent<TweenPosition>();
    tween->from = {-kSlideDistance, 0, 0};
    tween->to = {0, 0, 0};
    tween->method = curve;
    tween->duration = kSlideSeconds;
    tween->ignoreTimeScale = true;
    tween->onFinished.Add([this] { OnDoneTween(); }, this);
    tween->SetEnabled(false);
    tweenerP = tween;
}

void MapPrefab::TweenShow() {
    savedRb.clear();
    // Only bodies that were not kinematic are frozen and remembered, so those that already were
    // stay so when the slide ends.
    for (Rigidbody* rb : gameObject()->GetComponentsInChildren<Rigidbody>(true))
        if (!rb->isKinematic()) {
            rb->SetKinematic(true);
            savedRb.emplace_back(rb);
        }
    if (tweenerP) tweenerP->PlayForward();
}

void MapPrefab::OnDoneTween() {
    // Listeners run while the bodies are still frozen; a body that is gone by then is skipped.
    OnSlideInDone.Invoke();
    for (Ref<Rigidbody>& rb : savedRb)
        if (rb) rb->SetKinematic(false);
}

void MapPrefab::TweenHide() {
    TweenPosition* tween = tweenerP.get();
    if (!tween) return;
    tween->from = {0, 0, 0};
    tween->to = {kSlideDistance, 0, 0};
    // Replaces OnDoneTween, so the end of this slide removes the arena instead of releasing
    // bodies.
    tween->onFinished.Clear();
    tween->onFinished.Add([this] { Destroy(gameObject(), 0.1f); }, this);
    tween->Play(true);
    tween->ResetToBeginning();
}

void MapPrefab::ResetSlide() {
    TweenPosition* tween = tweenerP.get();
    if (!tween) return;
    tween->from = {-kSlideDistance, 0, 0};
    tween->to = {0, 0, 0};
    // Drops the handler that destroys the arena, in case TweenHide set it.
    tween->onFinished.Clear();
    tween->onFinished.Add([this] { OnDoneTween(); }, this);
    tween->Play(true);
    tween->ResetToBeginning();
    tween->SetEnabled(false);
}

// Clears the lists first, so it can be called again without duplicates. The first matching word
// decides, and the sort by world x makes index 0 the leftmost point.
void MapPrefab::GetSpawnPositions() {
    playerSpawnPosition.clear();
    botSpawnPosition.clear();
    weaponsSpawnPosition.clear();
    for (Transform* child : transform()->children()) {
        const std::string& name = child->gameObject()->name;
        if (Has(name, "player")) playerSpawnPosition.emplace_back(child);
        else if (Has(name, "bot")) botSpawnPosition.emplace_back(child);
        else if (Has(name, "weapon")) weaponsSpawnPosition.emplace_back(child);
    }
    SortByX(playerSpawnPosition);
    SortByX(botSpawnPosition);
    SortByX(weaponsSpawnPosition);
}

}  // namespace gameplay
