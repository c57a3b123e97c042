#pragma once
// What a bot's difficulty adds to its fight score's rule: patience before it commits, how
// often it reads an enemy's strike (guard or step back, then strike back) and how tightly it
// aims, and how quickly it strikes once its enemy is in reach. Loaded once from assets/templates/botbrain.json.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fighters {

struct BotTuning {
    std::vector<float> patience{5};
    float commitSeconds = 2.5f;
    std::vector<float> readStrike{0};
    float strikeReach = 7;
    float dodgeSeconds = 0.35f;
    std::vector<float> counterDelay{0.5f};
    std::vector<float> aimSpread{1};
    std::vector<float> armedHesitation{0};
    std::vector<float> aimTolerance{180};
    std::vector<float> flameAimLift{0};
    std::vector<float> reaction{0};

    // The value of a per-difficulty list: negative difficulties take the first, higher ones the last.
    static float ByDifficulty(const std::vector<float>& list, int difficulty);

    // Reads the definition; a missing or mistyped field keeps its default and adds an error naming it.
    static BotTuning FromJson(const nlohmann::json& j, std::vector<std::string>& errors);
    static const BotTuning& Shared();
};

}  // namespace fighters
