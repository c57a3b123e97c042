/*
 * Hands two configured web addresses to LinkOpener under the labels "more games" and "community",
 * after Start has taken from ServiceSettings whichever address was left empty.
 */
#include "services/CommunityController.h"

#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"
#include "services/LinkOpener.h"
#include "services/ServiceSettings.h"

namespace services {

engine::Ref<CommunityController>& CommunityController::Instance() {
    static engine::Ref<CommunityController> instance;
    return instance;
}

CommunityController* CommunityController::instance() {
    engine::Ref<CommunityController>& r = Instance();
    // Awake normally fills the slot. A caller that comes earlier triggers a search of the running
    // engine, and gets null when no engine is running.
    if (!r)
        if (engine::Engine* e = engine::Engine::currentOrNull()) r = e->FindObjectOfType<CommunityController>();
    return r.get();
}

void CommunityController::Awake() { engine::ClaimInstance(Instance(), this, false); }

void CommunityController::Start() {
    const ServiceSettings& s = ServiceSettings::Shared();
    if (urlMoregames.empty()) urlMoregames = s.urlMoregames;
    if (urlCommunity.empty()) urlCommunity = s.urlCommunity;
}

void CommunityController::OpenMoreGames() { LinkOpener::Open("more games", urlMoregames); }

void CommunityController::OpenCommunityPage() { LinkOpener::Open("community", urlCommunity); }

}  // namespace services
