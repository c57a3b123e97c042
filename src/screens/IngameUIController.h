#pragma once
// The gameplay scene's heads-up display and its full-screen panels. It follows the level
// controller's state broadcast and shows one panel root per state: pre-game (title, missions,
// tip), in play (bars, boosters, drop button, movement buttons, flying coins, the sleeping-enemy
// notice), pause (sound, music, particles, control style) and the result (missions and next
// level, endless scores, or the offer after a try-free level). It also runs the rate dialog and
// the unlock-by-coins and unlock-by-video flows of a lent hero or world. The time scale is 0
// only while paused. Every widget reference may be missing; the HUD then skips that widget.
#include <string>

#include "data/HeroData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "gameplay/GameplayState.h"

namespace fighters { class Stickman; class Weapon; }
namespace gameplay { class GameplayController; }
namespace input { class InputController; }

namespace screens {

class FlyingCoinText;

class IngameUIController : public engine::Component {
public:
    using GO = engine::Ref<engine::GameObject>;
    using Label = engine::Ref<engine::UILabel>;
    using Sprite = engine::Ref<engine::UISprite>;

    static inline engine::Ref<IngameUIController> instance;

    engine::Ref<gameplay::GameplayController> gController;
    GO pregame, playing, pause, postgame;
    Label premission1, premission2, premission3, postmission1, postmission2, postmission3;
    Label worldPregame, worldPostgame;
    GO normalPreGame, normalPostGame, endlessPregame, endlessPostGame, tryfreepregame, tryfreepostgame;
    Label killEndless, timeEndless, highScoreEndless;
    GO buttonNextLevel, buttonUpgrade;
    Label healBooster, shieldBooster, killBooster, weaponBooster;
    engine::Ref<engine::UIGrid> gridBooster;
    engine::Ref<engine::Transform> flyingTextParent;  // where flying texts go (playing when unset)
    Label lbTip;
    GO sleepingIndicator;
    engine::Ref<engine::Transform> sleepingTransformer;
    Label lbpreTry, lbposttry, lbDoyouwant;
    GO dropButton, dropGroup;
    GO laterButton, tryagainbutton, continueButton;
    GO TutUnderlay, TutMove, TutWeapon;
    GO healCon, healHet, shieldCon, shieldHet, damageCon, damageHet, weaponCon, weaponHet;
    Label lbhealprice, lbshieldprice, lbdamageprice, lbweaponprice;
    bool boosterShow = false;
    engine::Ref<engine::TweenPosition> boosterTween;
    engine::Ref<engine::UISlider> slideSound, slideMusic;
    engine::Ref<engine::Transform> onoroff;
    int playcount = 0;
    GO dialog;
    Sprite sprHealth, sprHealthEnemy, sprSkill;
    GO skillBar;
    engine::Ref<engine::Transform> namePlayer;
    engine::Ref<engine::UILabel> lbResult;  // the post-game title: the banner's verdict
    GO worldGroup, heroGroup;
    Label lbHealthtitle, lbDamagetitle;
    Sprite sprHealthBar, sprDamage, sprWeapon;
    Label lbName, lbCoin, lbHealthAmount, lbDamageAmount, lbVideoPrice;
    Sprite sprIcon;
    GO groupButton;
    data::HeroData selectingHero;
    GO figureGroup;
    int priceMapCoin = 0;
    Label lbCoinWorld;
    GO buttonVideoPurchase;
    engine::Ref<input::InputController> stickController;
    Label lbControl;
    // The countdown and banner texts: put away while the pause panel is up, so they never cover it.
    GO bannerGroup;

    // --- called by the fighters and the level controller ---
    void OnStateChange(gameplay::GAMEPLAY_STATE newState);
    void ShowPlayerHealth(float percent);
    void ShowEnemyHealth(float percent);
    void ShowSpecialSKill(float percent);
    void ShowSkillOrNot(bool flag);
    void SetBoosters(int heal, int shield, int buff, int weapon);
    void ShowFlyingText(engine::Transform* torso, int coin);
    void ShowSleepingEnemy(fighters::Stickman* enemy);
    void OnPickUpWeapon(fighters::Weapon*);
    void OnDropWeapon();

    // --- widget actions ---
    void DropWeapon();
    void ShowHideBooster();
    void UpdateSound();
    void UpdateMusic();
    void Particles();
    void Rate();
    void Later();
    void Never();
    void UnlockCoin();
    void BuyWithVideo();
    void UnlockCoinTry();
    void LaterTry();
    void CloseDoYouLikeIt();
    void ButtonLeft();
    void ButtonRight();
    void StopButtonMove();
    void ButtonUp();
    void ButtonDown();
    void NextControl();
    void PrevControl();
    // Opens the shop's booster page with the run held, as a booster box does.
    void OpenBoosterShop();

    // The last countdown or banner text shown, for the console.
    gameplay::GAMEPLAY_STATE shownState() const { return shownState_; }
    int boosterCount(int kind) const { return boosters_[kind]; }
    float playerHealthShown() const { return sprHealth ? sprHealth->fillAmount : 0; }
    float enemyHealthShown() const { return sprHealthEnemy ? sprHealthEnemy->fillAmount : 0; }
    float skillShown() const { return sprSkill ? sprSkill->fillAmount : 0; }
    // The hero display table: name key, icon and weapon sprite of a hero id (-1 the default
    // character); false for any other id.
    struct HeroLook {
        const char* nameKey;
        const char* icon;
        const char* weapon;
    };
    static bool HeroDisplay(int heroId, HeroLook* look);
    // Fills the hero offer for an id (try-free or help hero).
    void ShowHeroOffer(int heroId);
    void ShowWorldOffer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMission(engine::UILabel* m1, engine::UILabel* m2, engine::UILabel* m3, bool done1, bool done2, bool done3,
                     bool win);
    void CheckRate();
    void MirrorParticles();
    void RefreshControlLabel();
    // The texts built from language lookups (not the fixed captions, see IngameMultiLanguage).
    void SetTexts();
    void AfterControlChange();
    void HeroUnlocked();
    void ApplyOfferLayout(bool tryFree);
    engine::Routine SleepingRoutine(engine::Vector3 at);

    gameplay::GAMEPLAY_STATE shownState_ = gameplay::GAMEPLAY_STATE::NONE;
    int boosters_[4] = {0, 0, 0, 0};
    uint64_t stateToken_ = 0;
    uint64_t slideToken_ = 0;
    uint64_t languageToken_ = 0;
    int tip_ = -1;
    bool heroOfferShown_ = false;
};

}  // namespace screens
