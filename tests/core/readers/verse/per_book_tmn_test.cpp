#include "core/readers/verse/per_book.h"
#include "core/readers/verse/tmn.h"
#include "verse_cases.h"

namespace orvanel {
namespace {

using test::Reading;
using test::W;

TEST(PerBookReaders, PathsOnlyFromKnownBooks) {
    EXPECT_EQ(perBookPath("\\modules\\NBS\\", W("Révélation")), "\\modules\\NBS\\Apocalypse.txt");
    EXPECT_EQ(perBookPath("\\modules\\NBS\\", "Habaquq"), "\\modules\\NBS\\Habakuk.txt");
    EXPECT_EQ(perBookPath("\\modules\\DF\\", "Jean"), "\\modules\\DF\\Jean.txt");
    for (const char* book : {"..\\..\\tools\\prefs", "../x", "Tobit", "jean", ""})
        EXPECT_EQ(perBookPath("\\modules\\NBS\\", book), "") << book;
}

TEST(PerBookReaders, NbsGathersItsLines) {
    test::VerseFolder files;
    files.put("modules/NBS/Genèse.txt", {
                                            "1-1 Au commencement~ Dieu créa",
                                            "les cieux et la terre.",
                                            "1-10 Dieu appela",
                                            "mi-journée coupée ici",
                                            "11-1 Toute la terre",
                                            "50-26 Joseph mourut",
                                            "à cent dix ans.",
                                        });
    files.put("modules/NBS/Apocalypse.txt", {"22-21 Que la grâce"});
    files.put("modules/NBS/Philippiens.txt", {"1-1 Paul aux Philippiens"});
    files.put("modules/NBS/Philémon.txt", {"1-1 Paul à Philémon"});
    test::expectReadings(files.folder(), fctVersetNBS,
                         {
                             {"Genèse", "1", "1", "Au commencement, Dieu créa\r\nles cieux et la terre."},
                             {"Genèse", "1", "10", "Dieu appela"},  // "-" as third character begins a verse
                             {"Genèse", "11", "1", "Toute la terre"},
                             {"Genèse", "50", "26", "Joseph mourut\r\nà cent dix ans."},  // the book's last verse
                             {"Genèse", "50", "27", std::nullopt},
                             {"Révélation", "22", "21", "Que la grâce", "Apocalypse 22:21"},
                             {"Philippiens", "1", "1", "Paul aux Philippiens"},
                             {"Philémon", "1", "1", "Paul à Philémon"},
                             {"Tobit", "1", "1", std::nullopt},
                         });
    test::expectMissingFile(fctVersetNBS);
}

TEST(PerBookReaders, NtAnnoteShowsAFirstLine) {
    test::VerseFolder files;
    files.put("modules/DF/Jean.txt", {
                                         "1-1 Au commencement était la Parole~ et la Parole",
                                         "était avec Dieu.",
                                         "1-10 Elle était dans le monde, et le monde",
                                         "11-1 Or il y avait un malade",
                                     });
    files.put("modules/DF/1 Jean.txt", {"1-1 Ce qui était dès le commencement"});
    test::expectReadings(files.folder(), fctLireNTDF,
                         {
                             {"Jean", "1", "1", "Au commencement était la Parole, et la Parole"},
                             {"Jean", "1", "10", "Elle était dans le monde"},
                             {"Jean", "11", "1", "Or il y avait un malade"},
                             {"Jean", "1", "2", std::nullopt},
                             {"1 Jean", "1", "1", "Ce qui était dès le commencement"},
                             {"Tobit", "1", "1", std::nullopt},
                         });
    test::expectMissingFile(fctLireNTDF);
}

TEST(TmnReader, BookChapterVerse) {
    test::VerseFolder files;
    files.put("modules/TMN/TMN.txt", {
                                         "** Genèse **",
                                         "Chapitre_1 Au commencement Dieu créa les 2 cieux",
                                         "  2 La terre était sans forme",
                                         "  20 Dieu dit: Que les eaux",
                                         "Chapitre_10 Voici l'histoire",
                                         "2 Les fils de Japhet",
                                         "** Psaumes **",
                                         "Chapitre_119 Heureux ceux",
                                         "40 Voici, je désire",
                                         "** Philippiens **",
                                         "Chapitre_1 Paul aux Philippiens",
                                         "** Philémon **",
                                         "Chapitre_1 Paul à Philémon",
                                     });
    test::expectReadings(files.folder(), fctLireTMNSimple,
                         {
                             {"Genèse", "1", "1", "Au commencement Dieu créa les 2 cieux"},  // only the number goes
                             {"Genèse", "1", "2", "La terre était sans forme"},
                             {"Genèse", "1", "20", "Dieu dit: Que les eaux"},
                             {"Genèse", "1", "3", std::nullopt},     // never chapter 10's verse
                             {"Genèse", "10", "1", "Voici l'histoire"},
                             {"Genèse", "10", "3", std::nullopt},    // never the next book's verse
                             {"Genèse", "11", "1", std::nullopt},
                             {"Psaumes", "119", "1", "Heureux ceux"},
                             {"Psaumes", "119", "40", "Voici, je désire"},
                             {"Philippiens", "1", "1", "Paul aux Philippiens"},
                             {"Philémon", "1", "1", "Paul à Philémon"},
                             {"Exode", "1", "1", std::nullopt},
                         });
    EXPECT_EQ(fctLireTMNSimple(files.folder(), W("Genèse"), "1", "1").font, "Times");
    test::expectMissingFile(fctLireTMNSimple);
}

}  // namespace
}  // namespace orvanel
