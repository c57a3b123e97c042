#pragma once
// The tutorial as the fighters reach it: its current checkpoint, the checkpoint report and the
// unfreezing of the fighters. The guided level itself is the tutorial work.
#include "engine/core/Component.h"

namespace gameplay {

class TutorialController : public engine::Component {
public:
    int playingcheckpoint = 0;
    int lastStage = -1, lastCheckpoint = -1;
    int defreezeCount = 0;

    void CompleteCheckpoint(int stage, int checkpoint) {
        lastStage = stage;
        lastCheckpoint = checkpoint;
    }
    void DeFreezePlayers() { ++defreezeCount; }
};

}  // namespace gameplay
