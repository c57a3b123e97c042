#pragma once
// The tutorial level: the level controller with its roster, fighter factory and death handler,
// but no level run. Three stages (moving, attacking, boosters) move on through checkpoints that
// the player's actions (from any device), the deaths, the fighter's damage and the booster hints
// report. The store's Tutorial value holds the stage (-1 when no tutorial runs).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlayerAction.h"

namespace engine {
class TweenScale;
}

namespace gameplay {

class MapPrefab;

class TutorialController : public GameplayController {
public:
    // --- scene values ---
    engine::Ref<MapPrefab> MapTutorial;
    engine::Ref<engine::GameObject> leftJoystick, rightJoyStick, stage1, stage2, stage3;
    engine::Ref<engine::GameObject> preTut, playingTut, postTut;
    engine::Ref<engine::UILabel> lbStage;
    engine::Ref<engine::UILabel> healBooster, shieldBooster, killBooster, weaponBooster;
    engine::Ref<engine::GameObject> healIcon, shieldIcon, killIcon, weaponIcon, rightstick;
    engine::Ref<engine::GameObject> healb, shieldb, buffb, weaponb;
    engine::Ref<engine::TweenScale> twner;
    engine::Ref<engine::UILabel> lbstart, lbcontinue, lbright, lbbheal, lbbshield, lbbbuff, lbbweap, lbtitle1,
        lbtitle2, lbtut1, lbtut2, lbfinal, lbswleft, lbswright, lbswup, lbswdown, lbMoveLeft, lbAttackRight,
        lbDropWeapon;
    engine::Vector3 moveHerePosition;
    engine::Ref<engine::GameObject> continuebutton, tomenubutton, touchAttackObject;
    engine::Ref<engine::GameObject> groupMoveRight, groupMoveLeft, groupJump, groupCrounch, groupMoveHere;
    // HUD parts that belong to the fight (drop button, controls, pause): gone with the end panel.
    std::vector<engine::Ref<engine::GameObject>> inPlayOnly;

    // Tuning from assets/templates/tutorial.json.
    int playerHealth = 200;
    int punchingBagHealth = 20;
    float boosterHintDelay = 6;
    int firstTimeReward = 500;
    float attackReportDelay = 1;

    // What to press for an action on a device, from the input layer ("W, Space or ↑").
    std::function<std::string(PlayerAction, int boosterSlot, InputDevice)> controlNames;

    // --- progress ---
    int playingcheckpoint = 0;
    int playingstage = 0;

    void CompleteCheckPoint(int stage, int checkpoint);
    // The fighters' older name for the same entry.
    void CompleteCheckpoint(int stage, int checkpoint) { CompleteCheckPoint(stage, checkpoint); }
    void StartTutorial();
    void DeFreezePlayers();
    void FreezePlayers();
    void Continue();
    void ToMenuFromTutorial();
    void SetBoosters(int heal, int shield, int kill, int weapon);
    void NextTutorialStage();
    void StartTutorialStage(int stage);
    void ToDoneTutorial();

    // The input layer reports every action the player gives, and the device that gave it.
    void OnPlayerAction(PlayerAction action, InputDevice device);
    // The instruction follows the device in use.
    void SetDevice(InputDevice device);
    InputDevice device() const { return device_; }
    // Confirm on a device with no pointer: the start or end panel's button.
    void Confirm();
    // Escape or pad Start: pause while the stages run, resume while paused.
    void TogglePause();

    void Start() override;

private:
    void SetStageText(const std::string& key);
    void ShowInstruction();
    void OnState(GAMEPLAY_STATE state);
    void ShowOnly(engine::GameObject* group);
    void BoosterHint(const std::string& key, const engine::Ref<engine::GameObject>& hint,
                     const engine::Ref<engine::GameObject>& icon);

    std::string stageKey_;
    InputDevice device_ = InputDevice::Touch;
    bool started_ = false;
    bool leaving_ = false;
};

}  // namespace gameplay
