// The Old Testament books by French name, with the book codes of the two Hebrew morphology
// texts: the WHM code ("gn") and the WTM key ("Gen").
#pragma once

#include <array>
#include <string_view>

namespace orvanel {

struct HebrewBookCodes {
    std::string_view french;
    std::string_view whm;
    std::string_view wtm;
};

inline constexpr std::array<HebrewBookCodes, 39> kHebrewBooks{{
    {"Gen\xE8se", "gn", "Gen"}, {"Exode", "ex", "Exo"}, {"L\xE9vitique", "lv", "Lev"},
    {"Nombres", "nu", "Num"}, {"Deut\xE9ronome", "dt", "Deu"}, {"Josu\xE9", "js", "Jos"},
    {"Juges", "ju", "Jdg"}, {"Ruth", "ru", "Rut"}, {"1 Samuel", "1s", "1Sa"},
    {"2 Samuel", "2s", "2Sa"}, {"1 Rois", "1k", "1Ki"}, {"2 Rois", "2k", "2Ki"},
    {"1 Chroniques", "1c", "1Ch"}, {"2 Chroniques", "2c", "2Ch"}, {"Esdras", "er", "Ezr"},
    {"N\xE9h\xE9mie", "ne", "Neh"}, {"Esther", "es", "Est"}, {"Job", "jb", "Job"},
    {"Psaumes", "ps", "Psa"}, {"Proverbes", "pr", "Pro"}, {"Eccl\xE9siaste", "ec", "Ecc"},
    {"Cantique des cantiques", "ca", "Sol"}, {"Esa\xEF" "e", "is", "Isa"},
    {"J\xE9r\xE9mie", "je", "Jer"}, {"Lamentations", "lm", "Lam"}, {"Ez\xE9" "chiel", "ek", "Eze"},
    {"Daniel", "da", "Dan"}, {"Os\xE9" "e", "ho", "Hos"}, {"Jo\xEBl", "jl", "Joe"},
    {"Amos", "am", "Amo"}, {"Abdias", "ob", "Oba"}, {"Jonas", "jn", "Jon"},
    {"Mich\xE9" "e", "mi", "Mic"}, {"Nahoum", "na", "Nah"}, {"Habaquq", "hb", "Hab"},
    {"Sophonie", "zp", "Zep"}, {"Agg\xE9" "e", "hg", "Hag"}, {"Zacharie", "zc", "Zec"},
    {"Malachie", "ma", "Mal"},
}};

}  // namespace orvanel
