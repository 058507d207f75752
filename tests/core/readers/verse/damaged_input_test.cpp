// Damaged files and odd references: every reader of these layouts ends with a result, never
// a crash or an endless loop, whatever the bytes; a verse it cannot find shows nothing.
#include "core/readers/verse/chapter_files.h"
#include "core/readers/verse/french_label.h"
#include "core/readers/verse/further_french.h"
#include "core/readers/verse/headed.h"
#include "core/readers/verse/older_greek.h"
#include "core/readers/verse/per_book.h"
#include "core/readers/verse/tischendorf_diaglott.h"
#include "core/readers/verse/tmn.h"
#include "verse_cases.h"

#include <optional>
#include <random>

namespace orvanel {
namespace {

using test::W;

const char* const kFiles[] = {
    "modules/Darby/darby.txt", "modules/JER/jer.txt",         "modules/NA26/na26.txt",
    "modules/TR1550/stephanos.txt", "modules/TIS/tis.txt",    "modules/Diaglott/Diaglott.txt",
    "modules/CRP/Crp.txt",     "modules/Fillion/Fillion.txt", "modules/TRES/Tresmontant.txt",
    "modules/CHOU/chou.txt",   "modules/NS21/NS21.txt",       "modules/BDL/bdl.txt",
    "modules/SACI/AT.txt",     "modules/SACI/Saci.txt",       "modules/NBS/Jean.txt",
    "modules/DF/Jean.txt",     "modules/TMN/TMN.txt",         "modules/ZK/ZK.txt",
    "modules/PC/PC.txt",       "modules/NIV/niv.txt",         "modules/Vg/nova.txt",
};

const test::BookReader kReaders[] = {
    fctLireDarby, fctLireJerusalem, fctLireNA26, fctLireStephanos, fctLireTIS, fctDiaglott, fctLireCRP,
    fctLireFillion, fctLireTresmontant, fctLireChouraqui, fctLireNS21, fctLireBDL, fctLireSaci, fctVersetNBS,
    fctLireNTDF, fctLireTMNSimple, fctLireZK, fctLirePC,
    [](const DataFolder& d, std::string_view b, std::string_view c, std::string_view v) {
        return fctVersionEn(d, "NIV", b, c, v);
    },
    [](const DataFolder& d, std::string_view b, std::string_view c, std::string_view v) {
        return fctLireNova(d, "NOV", b, c, v);
    },
};

// Pieces of every layout, cut and joined at random, with random bytes between them.
std::string damagedText(std::mt19937& random) {
    static const std::string pieces[] = {
        "Jean", "Chapitre 1", "Chapitre_1 ", "1 ", "1", "10 ", "Jn 1-1- ", "Jn 1:1* ", "Jn 1,1. ", "Jea-1-1-",
        "Jea-01-01 ", "Joh 1:1 ", "John 1:1 ", "Jude 1 ", "(Jean 1:1 Liturgie) ", "Chapter ", "JEAN", "CHAPITRE 1",
        "PSAUME 1", "Jean 1", "1-1 ", "** Jean **", "Jn 1:1", "  Jn 1:1  ", "43N-1-1-", "\r\n", "\n", "\r", ",",
        "~", "*", "-", ":", "", " ", "\xE9", "\x00",
    };
    std::string text;
    const int n = static_cast<int>(random() % 60);
    for (int i = 0; i < n; ++i) {
        if (random() % 4 == 0) text.push_back(static_cast<char>(random() % 256));
        else text += pieces[random() % std::size(pieces)];
    }
    return text;
}

TEST(VerseReadersOnDamagedInput, AlwaysEndWithAResult) {
    std::mt19937 random(1234);
    const std::string references[][3] = {
        {"Jean", "1", "1"}, {"Jean", "", "1"}, {"Jean", "1", ""}, {"", "", ""}, {"Jean", "1,1", "1\r\n"},
        {"Jude", "1", "1"}, {"Psaumes", "1", "1"}, {"1 Jean", "-", "*"}, {"Jean", "99999999999999999999", "1"},
    };
    for (int round = 0; round < 30; ++round) {
        test::VerseFolder files;
        for (const char* file : kFiles) files.data.write(file, damagedText(random));
        const DataFolder data = files.folder();
        for (const auto& read : kReaders)
            for (const auto& ref : references) {
                const VerseResult r = read(data, W(ref[0]), ref[1], ref[2]);
                // A verse not found shows nothing.
                if (r.status != ReadStatus::Found) {
                    EXPECT_EQ(r.text, "");
                }
            }
    }
}

// A file without a verse label anywhere gives no verse; an empty or absent file is said missing.
TEST(VerseReadersOnDamagedInput, NoLabelIsNotFoundAndNoFileIsMissing) {
    const std::string noise = "\x01\x02 ~*-: \x7F\xFF,\r\n\n\r  ** --\r\n";
    struct Case {
        const char* what;
        std::optional<std::string> content;  // nullopt: no file at all
        ReadStatus status;
    };
    const Case cases[] = {
        {"noise", noise, ReadStatus::NotFound},
        {"empty", std::string(), ReadStatus::FileMissing},
        {"absent", std::nullopt, ReadStatus::FileMissing},
    };
    for (const Case& c : cases) {
        test::VerseFolder files;
        if (c.content)
            for (const char* file : kFiles) files.data.write(file, *c.content);
        const DataFolder data = files.folder();
        for (std::size_t i = 0; i < std::size(kReaders); ++i) {
            SCOPED_TRACE(std::string(c.what) + " reader " + std::to_string(i));
            const VerseResult r = kReaders[i](data, "Jean", "1", "1");
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(r.text, "");
        }
    }
}

}  // namespace
}  // namespace orvanel
