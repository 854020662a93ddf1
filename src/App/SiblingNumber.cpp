#include "App/SiblingNumber.h"

namespace App {

std::string siblingName(SiblingNumber sibling) {
    switch (sibling) {
    case SiblingNumber::Quayline:
        return "Quayline";
    case SiblingNumber::Harrow:
        return "Harrow";
    case SiblingNumber::Tillard:
        return "Tillard";
    case SiblingNumber::Meridale:
        return "Meridale";
    case SiblingNumber::Larchet:
        return "Larchet";
    case SiblingNumber::Corrie:
        return "Corrie";
    case SiblingNumber::Thornet:
        return "Thornet";
    case SiblingNumber::Wendle:
        return "Wendle";
    case SiblingNumber::Gorsey:
        return "Gorsey";
    }
    return {};
}

} // namespace App
