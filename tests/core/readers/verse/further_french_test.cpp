#include "core/readers/verse/further_french.h"
#include "verse_cases.h"

namespace orvanel {
namespace {

using test::Reading;
using test::W;

TEST(Ns21Reader, KeyContinuationAndLabel) {
    test::VerseFolder files;
    files.put("modules/NS21/NS21.txt", {
                                           "Mt 5:3* Heureux les pauvres en esprit (cf. Mt 5:10), le royaume",
                                           "des cieux est à eux.",
                                           "",
                                           "Mt 5:30* Si ta main droite",
                                           "Jn 3:16* En effet, Dieu a tant aimé le monde",
                                           "qu'il a donné (Jn 3 le dit) son Fils*unique",
                                           "Jn 3:17* Dieu n'a pas envoyé",
                                           "Ph 1:1* Paul et Timothée",
                                           "Phm 1:1* Paul, prisonnier",
                                           "1Jn 1:1* Ce qui était dès le commencement",
                                           "Jd 1:25* au Dieu unique",
                                           "",
                                           "",
                                       });
    test::expectReadings(
        files.folder(), fctLireNS21,
        {
            {"Matthieu", "5", "3", "3  Heureux les pauvres en esprit (cf. Mt 5:10), le royaume\r\ndes cieux est à eux."},
            {"Matthieu", "5", "30", "30  Si ta main droite"},
            {"Jean", "3", "16",
             "16  En effet, Dieu a tant aimé le monde\r\nqu'il a donné (Jn 3 le dit) son Fils unique"},
            {"Philippiens", "1", "1", "1  Paul et Timothée"},
            {"Philémon", "1", "1", "1  Paul, prisonnier"},
            {"1 Jean", "1", "1", "1  Ce qui était dès le commencement"},
            {"Jude", "1", "25", "25  au Dieu unique"},  // the file's last verse, empty lines after it
            {"Jean", "3", "18", std::nullopt},
            {"Genèse", "1", "1", std::nullopt},
        });
    EXPECT_EQ(fctLireNS21(files.folder(), "Jean", "3", "17").font, "Times New Roman");
    test::expectMissingFile(fctLireNS21);
}

TEST(BracketedMarkerReaders, BdlAndBa) {
    for (const auto& [read, file, word] :
         {std::tuple<test::BookReader, const char*, const char*>{fctLireBDL, "modules/BDL/bdl.txt", "Liturgie"},
          {fctLireBA, "modules/BA/BA.txt", "FreBBB"}}) {
        SCOPED_TRACE(file);
        const std::string w = word;
        test::VerseFolder files;
        files.put(file, {
                            "Genèse Chapter 1",
                            "(Genèse 1:1 " + w + ")  Au commencement, Dieu créa",
                            "les cieux",
                            "et la terre.",
                            "(Genèse 1:10 " + w + ")  Dieu appela",
                            "Genèse Chapter 2",
                            "(Genèse 2:1 " + w + ")  Ainsi furent achevés",
                            "(Philippiens 1:1 " + w + ")  aux Philippiens",
                            "(Philémon 1:1 " + w + ")  à Philémon",
                            "(Apocalypse 22:21 " + w + ")  Que la grâce",
                            "soit avec tous!",
                        });
        test::expectReadings(files.folder(), read,
                             {
                                 {"Genèse", "1", "1", "Au commencement, Dieu créa les cieux et la terre."},
                                 {"Genèse", "1", "10", "Dieu appela"},  // ends at the chapter line
                                 {"Genèse", "1", "11", std::nullopt},
                                 {"Philippiens", "1", "1", "aux Philippiens"},
                                 {"Philémon", "1", "1", "à Philémon"},
                                 {"Révélation", "22", "21", "Que la grâce soit avec tous!", "Apocalypse 22:21"},
                             });
        test::expectMissingFile(read);
    }
}

TEST(SaciReader, TestamentAndBookFromTheBookAsked) {
    test::VerseFolder files;
    files.put("modules/SACI/AT.txt", {
                                         "GENESE",
                                         "CHAPITRE 1",
                                         "1.  Au commencement Dieu créa",
                                         "10. Dieu donna à l'élément aride le nom de terre",
                                         "CHAPITRE 2",
                                         "1. Le ciel et la terre furent donc achevés",
                                         "EXODE",
                                         "CHAPITRE 1",
                                         "1. Voici les noms",
                                         "PSAUMES",
                                         "PSAUME 23",
                                         "1 Le Seigneur me conduit",
                                         "ESAIE",
                                         "CHAPITRE 1",
                                         "1. Vision d'Isaïe",
                                     });
    files.put("modules/SACI/Saci.txt", {
                                           "Jean 1",
                                           "1 Au commencement était le Verbe",
                                           "10 Il était dans le monde",
                                           "Jean 2",
                                           "1 Trois jours après",
                                           "1 Jean 1",
                                           "1 Ce qui a été dès le commencement",
                                           "Apocalypse 22",
                                           "21 Que la grâce",
                                       });
    test::expectReadings(files.folder(), fctLireSaci,
                         {
                             {"Genèse", "1", "1", "Au commencement Dieu créa"},
                             {"Genèse", "1", "10", "Dieu donna à l'élément aride le nom de terre"},
                             {"Genèse", "1", "2", std::nullopt},   // never the next chapter's verse
                             {"Genèse", "3", "1", std::nullopt},   // never the next book's chapter
                             {"Psaumes", "23", "1", "Le Seigneur me conduit"},
                             {"Esaïe", "1", "1", "Vision d'Isaïe"},
                             {"Jean", "1", "1", "Au commencement était le Verbe"},
                             {"Jean", "1", "10", "Il était dans le monde"},
                             {"Jean", "1", "11", std::nullopt},    // not in "Jean 2" nor "1 Jean 1"
                             {"1 Jean", "1", "1", "Ce qui a été dès le commencement"},
                             {"Révélation", "22", "21", "Que la grâce"},  // the heading keeps the book asked
                         });
    test::expectMissingFile(fctLireSaci);
    test::expectMissingFile(fctLireSaci, "Genèse");
}

}  // namespace
}  // namespace orvanel
