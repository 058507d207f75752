// The further Hebrew lexicons, concordances and reference works of the Hebrew dictionary
// window: a local document under \ref\ or a page of an outside site (its host a setting).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

enum class LexiconArrangement { None, Vertical, Horizontal };

struct ReferenceLexicon {
    std::string_view procedure;  // "mnuST_Click"…; the menu-less launchers have none
    std::string_view submenu;    // menu path; empty: reached by no menu
    std::string_view item;
    std::string_view localPath;  // "\ref\heb\Allouch.djvu", or empty for an online work
    std::string_view hostSetting;  // online: the setting that names the host
    std::string_view webPath;      // online: the path after the host ("/hebrew/" + number + ".htm" is built)
    std::string_view caption;
    bool closeAllFirst = false;
    LexiconArrangement arrangement = LexiconArrangement::Vertical;
    bool separatorBefore = false;
};

// The 17 menu items in menu order, then the ten launchers no menu calls.
std::span<const ReferenceLexicon> referenceLexicons();

// The address of an online work: host + path; "Strong (Biblos)*" adds the number and ".htm",
// the Crosswalk launcher its query. Empty when the host setting is empty.
std::string referenceLexiconAddress(const ReferenceLexicon& work, std::string_view host, std::string_view strongNumber);

// The number after "Strong : " in the window's label; "" when none.
std::string strongNumberOfLabel(std::string_view label);

}  // namespace orvanel
