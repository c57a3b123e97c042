#pragma once
// The coin counter: it shows the stored coins, runs its number up or down to a new balance in
// about a fifth of a second, and is the one gate every coin purchase goes through. A refused
// purchase shakes the coin icon and plays the not-enough sound; it never changes the balance.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/UILabel.h"

namespace screens {

class CoinShowUI : public engine::Component {
public:
    static inline engine::Ref<CoinShowUI> instance;

    engine::Ref<engine::UILabel> lbCoin;
    long long coinShow = 0;
    long long upCoinAmount = 1;
    engine::Ref<engine::TweenRotation> twCoin;
    // Refusals since the counter was made (the console and tests read it).
    int refusals = 0;

    // True when the stored coins are more than the price; a refusal gives feedback.
    // The caller then spends through the wallet (GameData::TrySpend).
    bool CheckEnoughCoin(long long price);
    // The counter's check when one exists; the plain rule (without feedback) otherwise.
    static bool Check(long long price);
    void ShowCoinLabel(long long coin);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnChangeCoin(long long coin);
    uint64_t coinToken_ = 0;
};

}  // namespace screens
