#pragma once
// The holder of the coin counter inside the shop container: the tutorial and the progress store
// fade the counter out and back in through it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/CoinShowUI.h"

namespace screens {

class CoinUI : public engine::Component {
public:
    engine::Ref<CoinShowUI> coinShow;
    engine::Ref<engine::GameObject> coinshow;  // the counter's root object

    void FadeCoin() {
        if (coinshow) coinshow->SetActive(false);
    }
    void UnFadeCoin() {
        if (coinshow) coinshow->SetActive(true);
    }
};

}  // namespace screens
