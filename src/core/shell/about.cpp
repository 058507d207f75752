#include "core/shell/about.h"

#include "core/shell/update_check.h"

namespace orvanel {

std::string aboutCaption() { return "\xC0 propos de " + std::string(kProductName); }

std::string aboutMailSubject(const ProgramVersion& version) {
    return std::string(kProductName) + " 2009 (v." + versionText(version) + ")";
}

}  // namespace orvanel
