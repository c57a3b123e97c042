#pragma once
// The coin counter: shows the balance, runs the shown number to a new balance in about a fifth
// of a second, and approves or refuses every coin purchase. A purchase passes only when the
// balance is strictly greater than the price; the caller takes the coins itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class TweenRotation;
}  // namespace engine

namespace screens {

class CoinShowUI : public engine::Component {
public:
    static inline engine::Ref<CoinShowUI> instance;

    engine::Ref<engine::UILabel> lbCoin;
    int coinShow = 0;
    int upCoinAmount = 0;  // coins per second of the running count
    engine::Ref<engine::TweenRotation> twCoin;

    // Refuses with a shake of the icon and the not-enough sound.
    bool CheckEnoughCoin(int price);
    void ShowCoinLabel(int coin);

    // The counter of the running scenes, or a plain balance check when none is up.
    static bool Check(int price);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCoinChanged(int coin);
    uint64_t token_ = 0;
    bool subscribed_ = false;
};

}  // namespace screens
