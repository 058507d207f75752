// One parallel reading run: the rows' verses read through the analysis window's show operation
// and the direct readers, the glossed pages written through the lemmatisers, the page composed
// and written to the scratch page. The window only copies the reference, shows the page and
// leaves the analysis window on the last version read.
#pragma once

#include "core/concordance/parallel.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel::concordance {

// The settings the run needs: the online sites' hosts and the tagged Hebrew text's line key.
struct ParallelSettings {
    std::string englishBibleSite;
    std::string jewishLibrarySite;
    std::string whmLineKey;
};

// The addresses of the address builders' links for a reference.
OnlineBibleAddresses onlineBibleAddresses(const ParallelSettings& settings, std::string_view book,
                                          std::string_view chapter, std::string_view verse);

// The reader of a run over the data folder. Every verse starts from an empty text: a version
// or a direct reader that lacks the verse gives an empty row, never the row before's text.
class DisplayParallelReader : public ParallelReader {
public:
    DisplayParallelReader(const DataFolder& data, std::string_view book, std::string_view chapter,
                          std::string_view verse, std::string whmLineKey);

    std::string verse(VerseSource source, std::string_view code) override;
    void writeGlossedPage(std::string_view code) override;

    // The last version read through the show operation ("" before the first).
    const std::string& lastVersion() const { return lastVersion_; }
    // The readers' and builders' messages (a missing text, a page not written), each once.
    const std::vector<std::string>& messages() const { return messages_; }
    // Whether any row's reader gave text for the verse.
    bool anyVerseText() const { return anyVerseText_; }

private:
    std::string read(VerseSource source, std::string_view code);
    std::string shown(std::string_view version);
    void note(const std::string& message);

    const DataFolder& data_;
    std::string book_, chapter_, verse_, whmLineKey_;
    std::string lastVersion_;
    std::vector<std::string> messages_;
    bool anyVerseText_ = false;
};

struct ParallelReading {
    // Set when nothing was shown: the reference cannot be read or the page cannot be written.
    std::string problem;
    std::vector<std::string> messages;  // the readers' messages; the page was written all the same
    std::string lastVersion;            // the version the analysis window is left on
    std::string caption;                // the window's caption after the run
    bool ok() const { return problem.empty(); }
};

// The whole run of a group at a reference: the reference checked, the page composed and written
// to the scratch page. Never throws.
ParallelReading readParallel(const DataFolder& data, ReadingGroup group, std::string_view book,
                             std::string_view chapter, std::string_view verse, const ParallelSettings& settings);

}  // namespace orvanel::concordance
