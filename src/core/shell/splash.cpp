#include "core/shell/splash.h"

namespace orvanel {

std::string versionLabel(const ProgramVersion& version) {
    return "Version " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

std::string dateLabel(std::string_view today) {
    std::string label = "Nous sommes le ";
    label.append(today);
    return label;
}

std::string splashGloss(std::string_view gloss) {
    if (gloss.size() < 30) return std::string(gloss);
    std::string cut(gloss.substr(0, 15));
    cut += "...";
    return cut;
}

}  // namespace orvanel
