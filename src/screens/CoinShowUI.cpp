/*
 * Shows the stored coins as a running number and decides whether a price may be paid. A balance
 * change sets the running speed, and Update moves the shown number toward the store's current
 * value, which it reads afresh each frame. The static Check finds a counter, open or closed, and
 * passes the price on; a refusal gives feedback and leaves the coins alone.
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
long long StoredCoins() {
    auto* gd = data::GameData::instance();
    return gd ? gd->Coin() : 0;
}

// The shops' gate asks for more coins than the price; the wallet itself only for enough.
bool Affordable(long long price) { return price < StoredCoins(); }
}  // namespace

void CoinShowUI::Awake() {
    if (!instance) instance = this;
}

void CoinShowUI::Start() {
    if (auto* gd = data::GameData::instance()) coinToken_ = gd->OnChangeCoin.Add([this](long long c) { OnChangeCoin(c); }, this);
    ShowCoinLabel(StoredCoins());
}

void CoinShowUI::OnDestroy() {
    // The callback captures this object, so it must be removed before the counter goes.
    if (auto* gd = data::GameData::instance(); gd && coinToken_) gd->OnChangeCoin.Remove(coinToken_);
    if (instance.get() == this) instance = nullptr;
}

void CoinShowUI::ShowCoinLabel(long long coin) {
    coinShow = coin;
    if (lbCoin) lbCoin->text = "[b]" + std::to_string(coin);
}

void CoinShowUI::OnChangeCoin(long long coin) {
    // The speed is five gaps per second. From 100 to 200 it is 500, so a frame of 0.02 s adds 10
    // coins.
    upCoinAmount = (coin - coinShow) * 5;
    if (upCoinAmount == 0) upCoinAmount = 1;
}

void CoinShowUI::Update() {
    long long target = StoredCoins();
    if (coinShow == target) return;
    double gap = static_cast<double>(target - coinShow);
    double t = std::fabs(Time::deltaTime() * static_cast<double>(upCoinAmount) / gap);
    // This is the share of the gap that one coin makes. It keeps the step from shrinking to a
    // fraction, which the cast to whole coins would drop.
    double m = 1.0 / std::fabs(gap);
    // Capping the share at 1 prevents overshooting.
    double f = std::min(1.0, std::max(t, m));
    ShowCoinLabel(static_cast<long long>(static_cast<double>(coinShow) + gap * f));
}

bool CoinShowUI::CheckEnoughCoin(long long price) {
    if (Affordable(price)) return true;
    ++refusals;
    if (twCoin) {
        // Rewinding first lets a second refusal restart a shake still in progress.
        twCoin->ResetToBeginning();
        twCoin->SetEnabled(true);
        twCoin->PlayForward();
    }
    if (auto* music = gameplay::GameMusicPlayer::instance.get()) music->PlayNotEnoughMoneySound();
    Console::instance().Print("coins: " + std::to_string(StoredCoins()) + " do not cover the price " +
                              std::to_string(price));
    return false;
}

bool CoinShowUI::Check(long long price) {
    CoinShowUI* c = instance.get();
    // The shop keeps its counter while closed (inactive, so it has not registered yet).
    if (!c)
        if (ShopAllUI* shop = ShopAllUI::instance(); shop && shop->coinUI) c = shop->coinUI->coinShow.get();
    if (c) return c->CheckEnoughCoin(price);
    return Affordable(price);
}

// On the first enable Start has not run yet and will set the label itself.
void CoinShowUI::OnEnable() {
    // Changes made while the counter was hidden show at once when it opens.
    if (started()) ShowCoinLabel(StoredCoins());
}

}  // namespace screens
