#include "core/readers/verse/tischendorf_diaglott.h"
#include "verse_cases.h"

namespace orvanel {
namespace {

using test::Reading;
using test::W;

TEST(TischendorfReader, FirstLineWithTheKey) {
    test::VerseFolder files;
    files.put("modules/TIS/tis.txt", {
                                         "Mat 5:1 ivdw.n de.~ tou.j",
                                         "Mat 5:10 maka,rioi",
                                         "Mat 5:1 second",
                                         "Phi 1:1 Pau/loj",
                                         "Phm 1:1 Pau/loj de,smioj",
                                         "Joh 1:1 VEn avrch/|",
                                         "1Jo 1:1 }O h=n",
                                     });
    test::expectReadings(files.folder(), fctLireTIS,
                         {
                             {"Matthieu", "5", "1", "ivdw.n de., tou.j"},  // first wins, "~" shown as ","
                             {"Matthieu", "5", "10", "maka,rioi"},
                             {"Matthieu", "5", "11", std::nullopt},
                             {"Philippiens", "1", "1", "Pau/loj"},
                             {"Philémon", "1", "1", "Pau/loj de,smioj"},
                             {"Jean", "1", "1", "VEn avrch/|"},
                             {"1 Jean", "1", "1", "}O h=n"},
                             {"Genèse", "1", "1", std::nullopt},
                         });
    const VerseResult r = fctLireTIS(files.folder(), "Jean", "1", "1");
    EXPECT_EQ(r.font, "Bwgrkn");
    EXPECT_EQ(r.fontSize, 14);
    test::expectMissingFile(fctLireTIS);
}

TEST(DiaglottReader, RecordsOverSeveralLines) {
    test::VerseFolder files;
    files.put("modules/Diaglott/Diaglott.txt", {
                                                   "Matthew 5:1 And seeing the multitudes, he went up",
                                                   "into a mountain: and when he was set, 3:16 stays",
                                                   "his disciples came unto him:",
                                                   "Matthew 5:10 Blessed are they",
                                                   "Matthew 5:1 a later record",
                                                   "Philippians 1:1 Paul and Timotheus",
                                                   "Philemon 1:1 Paul, a prisoner",
                                                   "John 1:1 In the beginning was the Word,",
                                                   "and the Word was with God.",
                                                   "Jude 5 I will therefore put you",
                                                   "in remembrance, Jude and 2:3 stay.",
                                                   "1 John 1:1 That which was",
                                                   "from the beginning.",
                                               });
    test::expectReadings(
        files.folder(), fctDiaglott,
        {
            {"Matthieu", "5", "1", "a later record"},  // the last record wins
            {"Matthieu", "5", "10", "Blessed are they"},
            {"Philippiens", "1", "1", "Paul and Timotheus"},
            {"Philémon", "1", "1", "Paul, a prisoner"},
            {"Jean", "1", "1", "In the beginning was the Word, and the Word was with God."},
            // Jude is keyed without its chapter; a record mark inside the running text stays.
            {"Jude", "1", "5", "I will therefore put you in remembrance, Jude and 2:3 stay."},
            {"Jude", "7", "5", "I will therefore put you in remembrance, Jude and 2:3 stay."},
            {"1 Jean", "1", "1", "That which was from the beginning."},  // the file's last record
            {"Matthieu", "5", "2", std::nullopt},
            {"Genèse", "1", "1", std::nullopt},
        });
    const VerseResult r = fctDiaglott(files.folder(), "Jean", "1", "1");
    EXPECT_EQ(r.caption, "The Emphatic Diaglott, Benjamin Rodeza [1942]");
    EXPECT_EQ(r.font, "Times");
    EXPECT_EQ(fctDiaglott(files.folder(), "Matthieu", "5", "2").caption, r.caption);
    test::expectMissingFile(fctDiaglott);

    files.put("modules/Diaglott/Diaglott.txt", {"Matthew 5:1 the first record,", "  3:16 running text"});
    EXPECT_EQ(fctDiaglott(files.folder(), "Matthieu", "5", "1").text, "the first record,   3:16 running text");
}

TEST(DiaglottReader, RecordStarts) {
    for (const char* line : {"John 1:1 In", "1 John 2:10 x", "Jude 5 I", "Jude 25", "Revelation 22:21"})
        EXPECT_TRUE(isDiaglottRecordStart(line)) << line;
    for (const char* line : {"John 1 In", "Genesis 1:1 x", "into 3:16", "Jude and", "Judea 5:1", "John :1", ""})
        EXPECT_FALSE(isDiaglottRecordStart(line)) << line;
}

}  // namespace
}  // namespace orvanel
