/*
 * Fills the registered labels from the current language pack, at Start and on each language change
 * until OnDestroy ends the subscription.
 */
#include "screens/IngameMultiLanguage.h"

#include "data/GameData.h"

namespace screens {

void IngameMultiLanguage::Add(engine::UILabel* label, std::string key, bool bold, std::string suffix) {
    captions.push_back({label, std::move(key), bold, std::move(suffix)});
    // Before Start the caption just waits in the list; after it, it must be filled here.
    if (started()) ChangeLanguage();
}

void IngameMultiLanguage::Start() {
    if (auto* gd = data::GameData::instance()) token_ = gd->OnChangeLanguage.Add([this](int) { ChangeLanguage(); }, this);
    ChangeLanguage();
}

void IngameMultiLanguage::OnDestroy() {
    if (auto* gd = data::GameData::instance(); gd && token_) gd->OnChangeLanguage.Remove(token_);
}

void IngameMultiLanguage::ChangeLanguage() {
    for (Caption& c : captions)
        if (c.label) c.label->text = (c.bold ? "[b]" : "") + data::GameData::GetText(c.key) + c.suffix;
}

}  // namespace screens
