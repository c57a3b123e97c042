/*
 * Checks one JSON hazard entry and turns it into a live object. Read does all the checking and
 * fills a HazardDef, Validate runs it just for its messages, and Build passes the result to
 * BuildHazard only when Read succeeds.
 */
#include "gameplay/hazards/HazardBuilder.h"

#include "engine/core/GameObject.h"
#include "gameplay/hazards/HazardDefs.h"
#include "gameplay/hazards/HazardFields.h"
#include "gameplay/hazards/HazardKinds.h"

namespace gameplay::hazards {

// Entries without a usable kind stop at once, since the kind decides which fields belong. After
// that, problems are gathered so one call can report several. On false, `out` may be partly
// filled.
bool HazardBuilder::Read(const nlohmann::json& def, const std::string& where, HazardDef& out,
                         std::vector<std::string>& errors) {
    if (!def.is_object()) {
        errors.push_back(where + ": a hazard must be a JSON object, not " + def.dump());
        return false;
    }
    auto kind = def.find("kind");
    if (kind == def.end()) {
        errors.push_back(where + ": field \"kind\" is missing");
        return false;
    }
    // The type test comes first because get<std::string>() throws on a non-string.
    if (!kind->is_string() || !IsHazardKind(kind->get<std::string>())) {
        int count = 0;
        const char* const* kinds = HazardKinds(count);
        std::string list;
        for (int i = 0; i < count; ++i) list += std::string(i ? ", " : "") + kinds[i];
        errors.push_back(where + ": field \"kind\" must be one of " + list + ", not " + kind->dump());
        return false;
    }
    out.kind = kind->get<std::string>();
    HazardFields f(def, where + " (" + out.kind + ")");
    out.position = {f.Number("x"), f.Number("y")};
    out.rotation = f.Number("rotation", 0);
    if (out.rotation < -360 || out.rotation > 360) f.Fail("field \"rotation\" must be from -360 to 360 degrees");
    out.fields = ReadKind(out.kind, f);
    // Runs after ReadKind, which is what asks for the kind's own fields.
    f.RejectUnknown();
    errors.insert(errors.end(), f.errors().begin(), f.errors().end());
    // Judges this entry's errors alone, as the caller's list may already hold others.
    return f.errors().empty();
}

std::vector<std::string> HazardBuilder::Validate(const nlohmann::json& def, const std::string& where) {
    HazardDef parsed;
    std::vector<std::string> errors;
    Read(def, where, parsed, errors);
    return errors;
}

engine::GameObject* HazardBuilder::Build(const nlohmann::json& def, engine::Transform* parent, std::string& error) {
    HazardDef parsed;
    std::vector<std::string> errors;
    if (!Read(def, "hazard", parsed, errors)) {
        // Drops any old text, then joins the messages with "; ".
        error.clear();
        for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
        return nullptr;
    }
    error.clear();
    return BuildHazard(parsed, parent);
}

}  // namespace gameplay::hazards
