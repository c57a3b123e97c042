/*
 * Turns an ad kind into a fixed word for logs, or "?" for an unknown value.
 */
#include "services/AdProvider.h"

namespace services {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    return "?";
}

}  // namespace services
