#include "core/grammars/members.h"

#include "core/grammars/tables/greek.h"
#include "core/grammars/tables/hebrew.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orvanel {

namespace {

using L = GrammarLanguage;

constexpr std::array<GrammarMember, 27> kGrammarMembers{{
    {L::Greek, "Abel, Grammaire du grec biblique", "fctGrammaireAbel", fctGrammaireAbel, nullptr,
     "\\ref\\abel\\abel.pdf", ""},
    {L::Greek, "Boxus, Grammaire grecque", "fctGrammaireBoxus", fctGrammaireBoxus, nullptr, "\\ref\\boxus\\Boxus.pdf",
     ""},
    {L::Greek, "Blass/Debrunner/Funk - A Greek Grammar...", "fctGrammaireBDF", fctGrammaireBDF, nullptr,
     "\\ref\\grk\\BDF.pdf", "Blass/Debrunner/Funk - A Greek Grammar of the NT and Other Early Christian Literature"},
    {L::Greek, "Wallace - Greek Grammar Beyond the Basics", "fctGrammaireWallaceGGBB", fctGrammaireWallaceGGBB,
     nullptr, "\\ref\\grk\\wallacegg.pdf", ""},
    {L::Greek, "Robertson - A Grammar of the Greek New Testament...", "fctGrammaireRobertson", fctGrammaireRobertson,
     nullptr, "\\ref\\grk\\Robertson.pdf",
     "Robertson - A Grammar of the Greek New Testament in the Light of Historical Research"},
    {L::Greek, "Wallace/Mounce, Greek Grammar Compilation", "fctGrammaireWallace", fctGrammaireWallace, nullptr,
     "\\ref\\GG\\gg.pdf", ""},
    {L::Greek, "Greenlee - Concise Exegetical Grammar", "fctGrammaireGreenlee", fctGrammaireGreenlee, nullptr,
     "\\ref\\grk\\Greenlee.pdf", ""},
    {L::Greek, "Smyth - Greek Grammar for Colleges", "fctGrammaireSmyth", fctGrammaireSmyth, nullptr,
     "\\ref\\smith\\smith.pdf", ""},
    {L::Greek, "Burnouf - M\xE9thode pour \xE9tudier la langue grecque", "fctGrammaireBurnouf", fctGrammaireBurnouf,
     nullptr, "\\ref\\grk\\Burnouf.pdf", ""},
    {L::Greek, "Burton - Moods and Tenses of New Testament Greek", "fctGrammaireBurton", fctGrammaireBurton, nullptr,
     "\\ref\\burton\\burton.pdf", ""},
    {L::Greek, "Conybeare - Grammar of Septuagint Greek", "fctGrammaireConybeare", fctGrammaireConybeare, nullptr,
     "\\ref\\cony\\conybeare.pdf", ""},
    {L::Greek, "Eulalie - Le grec sans larmes", "fctGrammaireEulalie", fctGrammaireEulalie, nullptr,
     "\\ref\\grk\\Eulalie.pdf", ""},
    {L::Greek, "Botte - Grammaire grecque du Nouveau Testament", "fctGrammaireBotte", fctGrammaireBotte, nullptr,
     "\\ref\\grk\\Botte_GrammaireGrecqueduNT.pdf", ""},
    {L::Greek, "Thrall - Greek Particules in the New Testament", "fctGrammaireThrall", fctGrammaireThrall, nullptr,
     "\\ref\\grk\\Thrall_GreekParticles.pdf", ""},
    {L::Greek, "Votaw - The Use of the Infinitive in Biblical Greek", "fctGrammaireVotaw", fctGrammaireVotaw, nullptr,
     "\\ref\\sup\\Votaw.pdf", ""},
    // Read online: listed after Votaw while the online library's site is set.
    {L::Greek, "Jeffrey A. Rydberg-Cox, Overview of Greek Syntax", "fctGrammaireCox", nullptr, fctGrammaireCox, "",
     ""},
    {L::Greek, "Basil Lanneau Gildersleeve, Syntax of Classical Greek", "fctGrammaireGildersleeve", nullptr,
     fctGrammaireGildersleeve, "", ""},

    {L::Hebrew, "Jo\xFCon - Grammaire de l'h\xE9" "breu biblique", "fctGrammaireJouon", fctGrammaireJouon, nullptr,
     "\\ref\\heb\\Jouon.pdf", "Jo\xFCon - Grammaire de l'h\xE9" "brue biblique"},
    {L::Hebrew, "Weingreen - Practical Grammar for Classical Hebrew", "fctGrammaireWeingreen", fctGrammaireWeingreen,
     nullptr, "\\ref\\heb\\weingreen.pdf", ""},
    {L::Hebrew, "Gesenius - Hebrew Grammar", "fctGrammaireGesenius", fctGrammaireGesenius, nullptr,
     "\\ref\\ges\\gesenius.pdf", ""},
    {L::Hebrew, "Waltke / O'Connor - Biblical Hebrew Syntax", "fctGrammaireWaltke", fctGrammaireWaltke, nullptr,
     "\\ref\\heb\\waltke.pdf", ""},
    {L::Hebrew, "Cellerier - El\xE9ments de grammaire h\xE9" "bra\xEFque", "fctGrammaireCellerier",
     fctGrammaireCellerier, nullptr, "\\ref\\cel\\cellerier.pdf", ""},
    {L::Hebrew, "Auvray - Initiation \xE0 l'h\xE9" "breu biblique", "fctGrammaireAuvray", fctGrammaireAuvray, nullptr,
     "\\ref\\auv\\auvray.pdf", ""},
    {L::Hebrew, "Scott - Simplified Guide to the BHS", "fctGrammaireScott", fctGrammaireScott, nullptr,
     "\\ref\\heb\\scott.pdf", ""},
    {L::Hebrew, "Ingelaere - R\xE9sum\xE9 de grammaire h\xE9" "bra\xEFque", "fctGrammaireIngelaere",
     fctGrammaireIngelaere, nullptr, "\\ref\\heb\\ingelaere.pdf", ""},
    {L::Hebrew, "R\xF6mer & Macchi - Guide de la Bible h\xE9" "bra\xEFque", "fctGrammaireGuide", fctGrammaireGuide,
     nullptr, "\\ref\\heb\\GuideBHS.pdf", ""},
    {L::Hebrew, "Driver - A Treatise on the Use of the Tenses in Hebrew", "fctGrammaireDriver", fctGrammaireDriver,
     nullptr, "\\ref\\heb\\Driver_Tenses.djvu", "", true},
}};

const GrammarMember* memberTitled(std::span<const GrammarMember> members, std::string_view title) {
    for (const GrammarMember& m : members)
        if (m.title == title) return &m;
    return nullptr;
}

}  // namespace

std::span<const GrammarMember> grammarMembers() { return kGrammarMembers; }

std::string grammarAnswer(const GrammarMember& member, std::string_view keyword, std::string_view siteAddress) {
    if (member.address) return siteAddress.empty() ? std::string() : member.address(keyword, siteAddress);
    return member.pages ? member.pages(keyword) : std::string();
}

std::vector<const GrammarMember*> grammarsForKeyword(std::span<const GrammarMember> members,
                                                     GrammarLanguage language, std::string_view keyword,
                                                     std::string_view siteAddress) {
    std::vector<const GrammarMember*> answered;
    for (const GrammarMember& m : members)
        if (m.language == language && !grammarAnswer(m, keyword, siteAddress).empty()) answered.push_back(&m);
    return answered;
}

std::optional<std::int32_t> grammarPageNumber(std::string_view answer) {
    std::size_t i = answer.find_first_not_of(' ');
    if (i == std::string_view::npos || answer[i] < '0' || answer[i] > '9') return std::nullopt;
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i)
        value = std::min(kHighest, value * 10 + (answer[i] - '0'));
    return static_cast<std::int32_t>(value);
}

GrammarOpening grammarOpening(std::span<const GrammarMember> members, std::string_view title,
                              std::optional<std::string_view> keyword, std::string_view siteAddress) {
    GrammarOpening opening;
    const GrammarMember* m = memberTitled(members, title);
    if (!m) return opening;
    if (m->wholeDocument) {
        opening.kind = GrammarOpening::Kind::Document;
        opening.document = m->document;
        opening.caption = m->caption.empty() ? m->title : m->caption;
        return opening;
    }
    if (!keyword) return opening;
    const std::string answer = grammarAnswer(*m, *keyword, siteAddress);
    if (answer.empty()) return opening;
    if (m->address) {
        opening.kind = GrammarOpening::Kind::WebAddress;
        opening.address = answer;
        return opening;
    }
    const std::optional<std::int32_t> page = grammarPageNumber(answer);
    if (!page) return opening;
    opening.kind = GrammarOpening::Kind::PdfPage;
    opening.document = m->document;
    opening.caption = m->caption.empty() ? m->title : m->caption;
    opening.page = *page;
    return opening;
}

}  // namespace orvanel
