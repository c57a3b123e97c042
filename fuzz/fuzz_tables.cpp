// The JSON tables (scene table, shop table, level table) and language packs: any text is
// read without a crash, and what a reader gives back is usable.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "data/GameDataScene.h"
#include "data/LevelTable.h"
#include "data/ShopTable.h"
#include "data/TableErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string s = fuzz::Text(data, size);
    data::GameDataScene::FromText(s);

    nlohmann::json worlds, boosters, heroes;
    data::ShopTable::Parse(s, worlds, boosters, heroes);
    for (int id : {-1, 0, 1, 2, 7}) {
        data::ShopTable::Price(worlds, id, "worlds");
        data::ShopTable::Price(boosters, id, "boosters");
        data::ShopTable::Hero(heroes, id);
    }

    nlohmann::json levels = data::LevelTable::Parse(s);
    std::vector<int> counts = data::LevelTable::CountLevels(levels);
    for (int w = -1; w <= static_cast<int>(counts.size()) && w < 8; ++w)
        for (int m : {-1, 0, 1, 2, 50}) data::LevelTable::GetMap(levels, w, m);

    // A language pack is a flat object of texts; the reader must not trust it to be one.
    nlohmann::json pack = data::TableErrors::Parse("langFuzz", s);
    if (pack.is_object())
        for (auto it = pack.begin(); it != pack.end(); ++it)
            if (it->is_string()) (void)it->get_ref<const std::string&>();
    return 0;
}
