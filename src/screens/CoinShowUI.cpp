#include "screens/CoinShowUI.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/GameData.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/UILabel.h"
#include "gameplay/GameMusicPlayer.h"

namespace screens {

void CoinShowUI::Awake() {
    if (!instance) instance = this;
}

void CoinShowUI::Start() {
    if (auto* gd = data::GameData::instance()) {
        token_ = gd->OnChangeCoin.Add([this](int c) { OnCoinChanged(c); }, this);
        subscribed_ = true;
        ShowCoinLabel(gd->Coin());
    }
}

void CoinShowUI::OnDestroy() {
    if (subscribed_)
        if (auto* gd = data::GameData::instance()) gd->OnChangeCoin.Remove(token_);
    if (instance.get() == this) instance = nullptr;
}

void CoinShowUI::ShowCoinLabel(int coin) {
    coinShow = coin;
    if (lbCoin) lbCoin->text = "[b]" + std::to_string(coin);
}

void CoinShowUI::OnCoinChanged(int coin) {
    upCoinAmount = (coin - coinShow) * 5;
    if (upCoinAmount == 0) upCoinAmount = 1;
}

void CoinShowUI::Update() {
    auto* gd = data::GameData::instance();
    if (!gd) return;
    int c = gd->Coin();
    if (c == coinShow) return;
    float gap = static_cast<float>(c - coinShow);
    float t = std::fabs(engine::Time::deltaTime() * upCoinAmount / gap);
    float m = 1.0f / std::fabs(gap);
    float f = std::min(1.0f, std::max(t, m));
    ShowCoinLabel(static_cast<int>(coinShow + gap * f));
}

bool CoinShowUI::CheckEnoughCoin(int price) {
    auto* gd = data::GameData::instance();
    if (gd && price < gd->Coin()) return true;
    if (twCoin) {
        twCoin->ResetToBeginning();
        twCoin->PlayForward();
    }
    if (auto* m = gameplay::GameMusicPlayer::instance.get()) m->PlayNotEnoughMoneySound();
    return false;
}

bool CoinShowUI::Check(int price) {
    if (auto* c = instance.get()) return c->CheckEnoughCoin(price);
    auto* gd = data::GameData::instance();
    return gd && price < gd->Coin();
}

}  // namespace screens
