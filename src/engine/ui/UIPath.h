#pragma once
// Widget paths: the names of an object and its ancestors from the scene root down, joined by
// "/" ("Root/Panel/ButtonPlay"). A query names an object by its whole path or by a unique end
// of it cut at a "/" ("ButtonPlay", "Panel/ButtonPlay").
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

namespace UIPath {
std::string Of(const GameObject* go);
// Objects of the loaded scenes matching the query, inactive ones included; only objects with a
// tap area when pressableOnly. An exact path match, when there is one, comes alone.
std::vector<GameObject*> Find(std::string_view query, bool pressableOnly);
}  // namespace UIPath

}  // namespace engine
