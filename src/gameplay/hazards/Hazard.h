#pragma once
// Base of the hazard behaviours a layout places: keeps the live list the console dump reads
// and lets each kind report its state. Parts of a bigger hazard (a laser's hit box, a
// roller's spikes) leave `kind` empty and stay out of the list's top level.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace gameplay::hazards {

class Hazard : public engine::Component {
public:
    std::string kind;  // the layout's name for it ("spikes", "laser", ...), empty for inner parts

    static const std::vector<Hazard*>& All() { return all_; }
    // Position and what the kind adds (beam on, level, lit, ...).
    nlohmann::json Dump() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void DumpState(nlohmann::json&) const {}

private:
    static inline std::vector<Hazard*> all_;
};

}  // namespace gameplay::hazards
