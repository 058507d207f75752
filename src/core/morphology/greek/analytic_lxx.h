// The analytic Septuagint (\modules\LXX\lxxm.dat): chapter headers ("Genesis 1") followed by
// verse lines ("1 word <strong> {code} ..."); one verse read back one item a line.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

class DataFolder;

// The chapter headers' English name of a French Old Testament book name; empty for others.
std::string_view nomAnglaisLXX(std::string_view livre);

struct VersetAnalytique {
    bool fichierLu = false;  // false: the analytic text could not be read
    std::string cleVerset;   // the verse number and one blank
    std::string resultat;    // the items, one a line (CR LF between), empty when not found
    std::string texte;       // the verse text before its cutting into lines
};

// The verse's line is sought from the chapter's header up to the next chapter header only.
VersetAnalytique fctAnalyticLXX(const DataFolder& data, std::string_view livre, std::string_view chapitre,
                                std::string_view verset);

// Writes the verse's items to \modules\LXX\temp.txt (the hover window's item file); false when
// the verse is not found or the file cannot be written.
bool ecrireItemsLXX(const DataFolder& data, std::string_view livre, std::string_view chapitre,
                    std::string_view verset);

}  // namespace orvanel
