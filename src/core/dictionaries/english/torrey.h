// The English topical index (\modules\dictionnaires\torrey\): a list of topic names and the
// topics' text, each topic under a head line holding its name alone.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kTorreyList = "\\modules\\dictionnaires\\torrey\\listetorrey.txt";
inline constexpr std::string_view kTorreyText = "\\modules\\dictionnaires\\torrey\\torrey.txt";

struct TorreyTopic {
    std::string word;   // the upper-cased word, replaced by the topic name the list chose
    std::string html;   // "<strong>NAME</strong><br>line…", empty when no topic is found
    std::string error;  // "Le fichier … est introuvable ou vide." when a file is missing
};

// The list chooses the topic: every list line that contains the word takes it over (the word
// becomes that line, the line after it ends the topic), to the end of the list. The topic's
// lines follow its head line: "-" items become bullets, "." notes italics. An empty word has no
// topic.
TorreyTopic fctTorrey(const DataFolder& data, std::string_view word);

// The same on the two files' contents (for callers holding them in memory).
TorreyTopic fctTorrey(std::string_view list, std::string_view text, std::string_view word);

}  // namespace orvanel
