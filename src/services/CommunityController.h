#pragma once
// The studio's pages outside the game: the list of its other games and its community page,
// both settings of the table "ServiceSettings".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace services {

class CommunityController : public engine::Component {
public:
    static CommunityController* instance();

    std::string urlMoregames;  // set when it first runs
    std::string urlCommunity;

    void Awake() override;
    void Start() override;
    void OpenMoreGames();
    void OpenCommunityPage();

private:
    static engine::Ref<CommunityController>& Instance();
};

}  // namespace services
