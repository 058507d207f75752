#include "core/readers/verse/chapter_files.h"
#include "verse_cases.h"

namespace orvanel {
namespace {

using test::Reading;
using test::W;

TEST(HeadedBlockReaders, ZkAndPc) {
    for (const auto& [read, file, pad] :
         {std::tuple<test::BookReader, const char*, const char*>{fctLireZK, "modules/ZK/ZK.txt", ""},
          {fctLirePC, "modules/PC/PC.txt", "  "}}) {
        SCOPED_TRACE(file);
        const std::string p = pad;
        test::VerseFolder files;
        files.put(file, {
                            p + "Ge 1:1" + p,
                            "",
                            "Au commencement,",
                            "",
                            "Dieu créa le ciel",
                            "et la terre.",
                            p + "Ge 1:10" + p,
                            "Dieu nomma le continent: Terre",
                            "Le nom: Terre.",
                            p + "Le 1:1" + p,
                            "L'Éternel appela Moïse",
                            "Le sacrifice sera offert",
                            p + "Ph 1:1" + p,
                            "Paul aux Philippiens",
                            p + "Phm 1:1" + p,
                            "Paul à Philémon",
                        });
        test::expectReadings(files.folder(), read,
                             {
                                 {"Genèse", "1", "1", "Au commencement, Dieu créa le ciel et la terre."},
                                 {"Genèse", "1", "10", "Dieu nomma le continent: Terre Le nom: Terre."},
                                 {"Lévitique", "1", "1", "L'Éternel appela Moïse Le sacrifice sera offert"},
                                 {"Genèse", "1", "2", std::nullopt},
                                 {"Philippiens", "1", "1", "Paul aux Philippiens"},
                                 {"Philémon", "1", "1", "Paul à Philémon"},  // the file's last block
                             });
        test::expectMissingFile(read);
    }
    // ZK compares its heading lines exactly.
    test::VerseFolder files;
    files.put("modules/ZK/ZK.txt", {" Ge 1:1 ", "Au commencement"});
    EXPECT_EQ(fctLireZK(files.folder(), W("Genèse"), "1", "1").status, ReadStatus::NotFound);
    for (const char* line : {"Ge 1:1", "  Apo 22:21 ", "Phm 1:1"}) EXPECT_TRUE(isZkHeading(line)) << line;
    for (const char* line : {"Le nom: Terre.", "Xx 1:1", "Ge 1", "Ge 1:", "Ge :1"})
        EXPECT_FALSE(isZkHeading(line)) << line;
}

TEST(VerseLineReaders, EnglishCjbBrenton) {
    const std::vector<std::string> lines = {
        "Gen 1:1 In the beginning, God~ created",
        "Gen 1:10 God called the dry land",
        "Gen 1:1 later line",
        "Phi 1:1 Paul to the Philippians",
        "Phm 1:1 Paul to Philemon",
        "Joh 1:1 In the beginning was the Word",
        "1Jo 1:1 That which was from the beginning",
    };
    const std::vector<Reading> readings = {
        {"Genèse", "1", "1", "later line"},  // the last line wins; "~" stays
        {"Genèse", "1", "10", "God called the dry land"},
        {"Genèse", "1", "2", std::nullopt},
        {"Philippiens", "1", "1", "Paul to the Philippians"},
        {"Philémon", "1", "1", "Paul to Philemon"},
        {"Jean", "1", "1", "In the beginning was the Word"},
        {"1 Jean", "1", "1", "That which was from the beginning"},
    };
    const std::pair<const char*, const char*> english[] = {
        {"NIV", "niv"}, {"NAB", "nabsn"}, {"NKJ", "nkj"}, {"NRS", "nrssn"}, {"NJB", "njb"},
        {"NLT", "nlt"}, {"TNIV", "tnv"},  {"ESV", "esvsn"}, {"CSB", "hol"}, {"NASB", "nasb"},
    };
    for (const auto& [code, name] : english) {
        SCOPED_TRACE(code);
        test::VerseFolder files;
        files.put(std::string("modules/NIV/") + name + ".txt", lines);
        const std::string version = code;
        const test::BookReader read = [version](const DataFolder& d, std::string_view b, std::string_view c,
                                                std::string_view v) { return fctVersionEn(d, version, b, c, v); };
        test::expectReadings(files.folder(), read, readings);
        EXPECT_EQ(read(files.folder(), W("Genèse"), "1", "1").font, "Times");
        test::expectMissingFile(read);
        EXPECT_EQ(fctVersionEn(files.folder(), "KJV", "Jean", "1", "1").status, ReadStatus::FileMissing);
    }
    for (const auto& [read, file] : {std::pair<test::BookReader, const char*>{fctLireCJB, "modules/CJB/cjb.txt"},
                                     {fctLireBRE, "modules/LXX/brenton.txt"}}) {
        SCOPED_TRACE(file);
        test::VerseFolder files;
        files.put(file, lines);
        test::expectReadings(files.folder(), read, readings);
        test::expectMissingFile(read);
    }
}

TEST(NumberedLineReaders, NovaAndClementine) {
    test::VerseFolder files;
    files.put("modules/Vg/nova.txt", {
                                         "01O-1-1-In principio creavit Deus caelum et terram.",
                                         "01O-1-10-Et vocavit Deus aridam Terram - congregationes",
                                         "50N-1-1-Paulus Philippensibus",
                                         "57N-1-1-Paulus Philemoni",
                                         "43N-1-1-In principio erat Verbum",
                                         "62N-1-1-Quod fuit ab initio",
                                     });
    files.put("modules/Vg/clem.txt", {"01O-1-1-clementina"});
    const test::BookReader nova = [](const DataFolder& d, std::string_view b, std::string_view c, std::string_view v) {
        return fctLireNova(d, "NOV", b, c, v);
    };
    test::expectReadings(files.folder(), nova,
                         {
                             {"Genèse", "1", "1", "In principio creavit Deus caelum et terram."},
                             {"Genèse", "1", "10", "Et vocavit Deus aridam Terram - congregationes"},
                             {"Genèse", "1", "2", std::nullopt},
                             {"Philippiens", "1", "1", "Paulus Philippensibus"},
                             {"Philémon", "1", "1", "Paulus Philemoni"},
                             {"Jean", "1", "1", "In principio erat Verbum"},
                             {"1 Jean", "1", "1", "Quod fuit ab initio"},
                         });
    EXPECT_EQ(fctLireNova(files.folder(), "CLEM", W("Genèse"), "1", "1").text, "clementina");
    test::expectMissingFile(nova);
}

}  // namespace
}  // namespace orvanel
