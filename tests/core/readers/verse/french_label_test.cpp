#include "core/readers/verse/french_label.h"
#include "core/readers/verse/older_greek.h"
#include "verse_cases.h"

namespace orvanel {
namespace {

using test::Reading;
using test::W;

const std::vector<std::string> kLabelled = {
    "Gen-1-1-Au commencement~ Dieu créa les cieux",
    "Gen-1-10-Dieu appela le sec terre",
    "Gen-1-31-Dieu vit tout ce qu'il avait fait",
    "Gen-2-1-Ainsi furent achevés les cieux, et la terre,Gen-2-2-caché après une virgule",
    "Gen-2-3-premier",
    "Gen-2-3-second",
    "Php-1-1-Paul et Timothée, aux Philippiens",
    "Phi-1-1-Paul, à Philémon",
    "Jea-1-1-Au commencement était la Parole",
    "UnJn-1-1-Ce qui était dès le commencement",
};

TEST(FrenchLabelReaders, KeyAndLastField) {
    test::VerseFolder files;
    files.put("modules/Darby/darby.txt", kLabelled);
    const std::vector<Reading> readings = {
        {"Genèse", "1", "1", "Au commencement, Dieu créa les cieux"},
        {"Genèse", "1", "10", "Dieu appela le sec terre"},
        {"Genèse", "1", "31", "Dieu vit tout ce qu'il avait fait"},  // a chapter's last verse
        {"Genèse", "1", "32", std::nullopt},                         // one past it
        {"Genèse", "2", "1", "Ainsi furent achevés les cieux"},       // a real comma ends the field
        {"Genèse", "2", "2", "caché après une virgule"},             // a field after a comma is a field too
        {"Genèse", "2", "3", "second"},                              // the last field wins
        {"Philippiens", "1", "1", "Paul et Timothée"},
        {"Philémon", "1", "1", "Paul"},
        {"Jean", "1", "1", "Au commencement était la Parole"},
        {"1 Jean", "1", "1", "Ce qui était dès le commencement"},
        {"genèse", "1", "1", std::nullopt},
        {"Tobit", "1", "1", std::nullopt},
        {"Genèse", "1", "1-2", std::nullopt},
        {"Genèse", "01", "1", std::nullopt},
    };
    test::expectReadings(files.folder(), fctLireDarby, readings);
    const VerseResult r = fctLireDarby(files.folder(), W("Genèse"), "1", "1");
    EXPECT_EQ(r.font, "Times");
    EXPECT_EQ(r.fontSize, 12);
}

TEST(FrenchLabelReaders, EachReaderReadsItsFile) {
    const struct {
        test::BookReader read;
        const char* file;
        bool dashed;
    } readers[] = {
        {fctLireDarby, "modules/Darby/darby.txt", false}, {fctLireVulgate, "modules/Vg/vulgate.txt", false},
        {fctLireKJV, "modules/KJV/kjv.txt", false},       {fctLireYLT, "modules/YLT/ylt.txt", false},
        {fctLireWEB, "modules/WEB/web.txt", false},       {fctLireBBE, "modules/BBE/bbe.txt", false},
        {fctLireDR, "modules/DR/dr.txt", false},          {fctLireWebster, "modules/Webster/webster.txt", false},
        {fctLireJerusalem, "modules/JER/jer.txt", true},  {fctLireBFC, "modules/BFC/bfc.txt", true},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.file);
        test::VerseFolder files;
        if (reader.dashed)
            files.put(reader.file, {"Gen 1-1 un~ deux", "Gen 1-10 dix", "Phi 1-1 Philippiens", "Phm 1-1 Philémon",
                                    "Tob 1-1 Tobit"});
        else
            files.put(reader.file, {"Gen-1-1-un~ deux", "Gen-1-10-dix", "Php-1-1-Philippiens", "Phi-1-1-Philémon"});
        test::expectReadings(files.folder(), reader.read,
                             {{"Genèse", "1", "1", "un, deux"},
                              {"Genèse", "1", "10", "dix"},
                              {"Philippiens", "1", "1", "Philippiens"},
                              {"Philémon", "1", "1", "Philémon"},
                              {"Tobit", "1", "1", std::nullopt}});  // the 66 books only
        test::expectMissingFile(reader.read);
    }
}

// The key takes two-digit numbers; the heading shows them as typed, as every version does.
TEST(OlderGreekReaders, Na26NumbersKeyAndDisplay) {
    const std::pair<const char*, const char*> numbers[] = {
        {"1", "01"}, {"9", "09"}, {" 9", "09"}, {"09", "09"}, {"10", "10"}, {"1 0", "10"},
        {"3-5", "03"}, {"x", "00"}, {"", "00"}, {"0012", "12"}, {"99999999999999999999", "99999999999999999999"},
    };
    for (const auto& [text, number] : numbers) EXPECT_EQ(na26Number(text), number) << text;

    test::VerseFolder files;
    files.put("modules/NA26/na26.txt", {
                                           "Mat-01-01 BIBLOS GENESEWS~ IHSOU CRISTOU",
                                           "Mat-01-10 EZEKIAS DE EGENNHSEN",
                                           "Mat-01-01 second",
                                           "Mat-09-01 KAI EMBAS. TOUTOIS: OUS",
                                           "Jea-03-16 OUTWS GAR",
                                           "UnJn-01-01 O HN AP ARCHS",
                                       });
    test::expectReadings(files.folder(), fctLireNA26,
                         {
                             {"Matthieu", "1", "1", "bibloj genesewj, ihsou cristou", "Matthieu 1:1"},  // first wins
                             {"Matthieu", "1", "10", "ezekiaj de egennhsen", "Matthieu 1:10"},
                             {"Matthieu", "9", "1", "kai embaj. toutoij: ous", "Matthieu 9:1"},
                             {"Matthieu", " 9", "1", "kai embaj. toutoij: ous", "Matthieu  9:1"},
                             {"Matthieu", "1", "1-3", "bibloj genesewj, ihsou cristou", "Matthieu 1:1-3"},
                             {"Jean", "3", "16", "outwj gar", "Jean 3:16"},
                             {"1 Jean", "1", "1", "o hn ap archs", "1 Jean 1:1"},  // a closing sigma stays
                             {"Exode", "1", "1", std::nullopt, "Exode 1:1"},
                             {"Matthieu", "1", "2", std::nullopt, "Matthieu 1:2"},
                         });
    EXPECT_EQ(fctLireNA26(files.folder(), "Matthieu", "1", "1").font, "Grenet");
    test::expectMissingFile(fctLireNA26);
}

TEST(OlderGreekReaders, StephanusAndScrivener) {
    for (const auto& [read, file] : {std::pair<test::BookReader, const char*>{fctLireStephanos, "modules/TR1550/stephanos.txt"},
                                     {fctLireScrivener, "modules/Scrivener/scrivener.txt"}}) {
        SCOPED_TRACE(file);
        test::VerseFolder files;
        files.put(file, {
                            "Mat-3-4-autoV de o iwannhV eicen",
                            "Jea-1-1-en arch hn o logoV~ Cai v",
                            "Jea-1-10-en tw kosmw hn",
                            "Jea-1-1-second",
                            "Act-2-1-kai en tw",
                            "Php-1-1-paulos",
                            "Phi-1-1-pros filhmona",
                        });
        test::expectReadings(files.folder(), read,
                             {
                                 {"Jean", "1", "1", "en arxh hn o logoj, Cai v"},  // first wins; C and v stay
                                 {"Jean", "1", "10", "en tw kosmw hn"},
                                 {"Actes", "2", "1", "kai en tw"},
                                 {"Philippiens", "1", "1", "paulos"},
                                 {"Philémon", "1", "1", "pros filhmona"},
                                 {"Exode", "3", "4", "autoj de o iwannhj eixen", "Matthieu 3:4"},
                                 {"Jean", "1", "2", std::nullopt},
                             });
        const VerseResult outside = read(files.folder(), W("Exode"), "3", "4");
        EXPECT_EQ(outside.bookBox, "Matthieu");
        EXPECT_EQ(outside.font, "Grenet");
        EXPECT_FALSE(read(files.folder(), "Jean", "1", "1").bookBox.has_value());
        test::expectMissingFile(read);
    }
}

}  // namespace
}  // namespace orvanel
