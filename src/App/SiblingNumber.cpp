/*
 * Scans siblingNames in order for the number; empty text when none matches.
 */
#include "App/SiblingNumber.h"

namespace App {

std::string siblingName(SiblingNumber sibling) {
    for (const SiblingNameEntry& entry : siblingNames) {
        if (entry.number == sibling)
            return std::string(entry.name);
    }
    return {};
}

} // namespace App
