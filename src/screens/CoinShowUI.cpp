/*
 * Runs a displayed coin number after the stored balance and answers whether a price can be paid.
 * GameData's change event only sets the speed; Update reads the balance itself each frame and
 * moves the label, so the number follows even without an event. The first counter to wake becomes
 * the shared instance that Check uses.
 */
#include "screens/CoinShowUI.h"

#include <cmath>

#include "data/GameData.h"
#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/GameMusicPlayer.h"
#include "screens/ShopAllUI.h"

namespace screens {
using namespace engine;

namespace {
int StoredCoins() {
    auto* gd = data::GameData::instance();
    return gd ? gd->Coin() : 0;
}
}  // namespace

void CoinShowUI::Awake() {
    if (!instance) instance = this;
}

void CoinShowUI::Start() {
    if (auto* gd = data::GameData::instance()) coinToken_ = gd->OnChangeCoin.Add([this](int c) { OnChangeCoin(c); }, this);
    ShowCoinLabel(StoredCoins());
}

void CoinShowUI::OnDestroy() {
    if (auto* gd = data::GameData::instance(); gd && coinToken_) gd->OnChangeCoin.Remove(coinToken_);
    if (instance.get() == this) instance = nullptr;
}

void CoinShowUI::ShowCoinLabel(int coin) {
    coinShow = coin;
    if (lbCoin) lbCoin->text = "[b]" + std::to_string(coin);
}

void CoinShowUI::OnChangeCoin(int coin) {
    // Speed in coins per second, five times the gap: from 100 to 200 it is 500, which closes the
    // gap in 0.2 s.
    upCoinAmount = (coin - coinShow) * 5;
    if (upCoinAmount == 0) upCoinAmount = 1;
}

void CoinShowUI::Update() {
    int target = StoredCoins();
    if (coinShow == target) return;
    float gap = static_cast<float>(target - coinShow);
    float t = std::fabs(Time::deltaTime() * static_cast<float>(upCoinAmount) / gap);
    float m = 1.0f / std::fabs(gap);
    // m is the share of the gap worth one coin; a smaller step up would be lost in the cast to
    // int. The cap of 1 prevents overshoot.
    float f = std::min(1.0f, std::max(t, m));
    ShowCoinLabel(static_cast<int>(static_cast<float>(coinShow) + gap * f));
}

bool CoinShowUI::CheckEnoughCoin(int price) {
    if (price < StoredCoins()) return true;
    ++refusals;
    if (twCoin) {
        // Rewound first, so a refusal during a running shake starts it again.
        twCoin->ResetToBeginning();
        twCoin->SetEnabled(true);
        twCoin->PlayForward();
    }
    if (auto* music = gameplay::GameMusicPlayer::instance.get()) music->PlayNotEnoughMoneySound();
    Console::instance().Print("coins: " + std::to_string(StoredCoins()) + " do not cover the price " +
                              std::to_string(price));
    return false;
}

bool CoinShowUI::Check(int price) {
    CoinShowUI* c = instance.get();
    // The shop keeps its counter while closed (inactive, so it has not registered yet).
    if (!c)
        if (ShopAllUI* shop = ShopAllUI::instance(); shop && shop->coinUI) c = shop->coinUI->coinShow.get();
    if (c) return c->CheckEnoughCoin(price);
    return price < StoredCoins();
}

// Before Start has run the label is left alone, as Start fills it.
void CoinShowUI::OnEnable() {
    // Changes made while the counter was hidden show at once when it opens.
    if (started()) ShowCoinLabel(StoredCoins());
}

}  // namespace screens
