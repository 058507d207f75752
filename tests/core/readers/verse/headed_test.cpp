#include "core/readers/verse/headed.h"
#include "verse_cases.h"

namespace orvanel {
namespace {

using test::Reading;
using test::W;

TEST(HeadedVerseText, BookChapterVerseAndContinuation) {
    const std::vector<std::string> text = {
        "Genèse",
        "Chapitre 1",
        "1 Au commencement~ Dieu créa",
        "2 La terre était informe",
        " et vide:",
        "0 une ligne qui commence par zéro",
        "",
        "10 Dieu appela le sec terre",
        "Chapitre 10",
        "1 Voici la postérité",
        "2 Fils de Japhet",
        "Exode",
        "Chapitre 1",
        "1 Voici les noms",
        "Philippiens",
        "Chapitre 1",
        "1 Paul aux Philippiens",
        "Philémon",
        "Chapitre 1",
        "1 Paul à Philémon",
    };
    for (const auto& [read, file] : {std::pair<test::BookReader, const char*>{fctLireCRP, "modules/CRP/Crp.txt"},
                                     {fctLireMRT, "modules/MRT/mrt.txt"},
                                     {fctLireOST, "modules/OST/ost.txt"}}) {
        SCOPED_TRACE(file);
        test::VerseFolder files;
        files.put(file, text);
        test::expectReadings(
            files.folder(), read,
            {
                {"Genèse", "1", "1", "Au commencement~ Dieu créa"},  // "~" stays
                {"Genèse", "1", "2", "La terre était informe et vide:0 une ligne qui commence par zéro"},
                {"Genèse", "1", "10", "Dieu appela le sec terre"},  // the last of the chapter
                {"Genèse", "1", "11", std::nullopt},                // one past it: not in chapter 10
                {"Genèse", "10", "1", "Voici la postérité"},
                {"Genèse", "10", "2", "Fils de Japhet"},            // a book's last verse ends at the next book
                {"Genèse", "10", "3", std::nullopt},                // never the next book's verse
                {"Genèse", "2", "1", std::nullopt},                 // never another book's chapter
                {"Exode", "1", "1", "Voici les noms"},
                {"Philippiens", "1", "1", "Paul aux Philippiens"},
                {"Philémon", "1", "1", "Paul à Philémon"},
                {"Lévitique", "1", "1", std::nullopt},
            });
        test::expectMissingFile(read);
    }
}

TEST(FillionReader, KeyAndLastLine) {
    test::VerseFolder files;
    files.put("modules/Fillion/Fillion.txt", {
                                                 "Gn 1,1. Au commencement, Dieu créa  ",
                                                 "Gn 1,10. Dieu appela",
                                                 "Gn 1,1. second, avec virgule",
                                                 "Is 1,1. Vision d'Isaïe",
                                                 "Phil 1,1. Paul aux Philippiens",
                                                 "Philem 1,1. Paul à Philémon",
                                                 "Jn 1,1. Au commencement était le Verbe",
                                                 "I Jn 1,1. Ce qui était",
                                                 "II Thes 1,1. Paul, Silvain",
                                             });
    test::expectReadings(files.folder(), fctLireFillion,
                         {
                             {"Genèse", "1", "1", "second, avec virgule"},
                             {"Genèse", "1", "10", "Dieu appela"},
                             {"Genèse", "1", "2", std::nullopt},
                             {"Isaïe", "1", "1", "Vision d'Isaïe"},
                             {"Esaïe", "1", "1", std::nullopt},
                             {"Philippiens", "1", "1", "Paul aux Philippiens"},
                             {"Philémon", "1", "1", "Paul à Philémon"},
                             {"Jean", "1", "1", "Au commencement était le Verbe"},
                             {"1 Jean", "1", "1", "Ce qui était"},
                             {"2 Thessaloniciens", "1", "1", "Paul, Silvain"},
                         });
    test::expectMissingFile(fctLireFillion);
}

TEST(TresmontantReader, GospelsOnly) {
    test::VerseFolder files;
    files.put("modules/TRES/Tresmontant.txt", {
                                                  "Jn 3-16- Car Dieu a tellement aimé le monde~  ",
                                                  "qu'il a donné son fils",
                                                  "",
                                                  "l'unique.",
                                                  "Jn 3-17- Car Dieu n'a pas envoyé",
                                                  "Jn 2-1- Et le troisième jour",
                                                  "Mt 5-1- Et voyant les foules",
                                                  "il monta",
                                                  "Mc 1-1- Commencement",
                                              });
    test::expectReadings(files.folder(), fctLireTresmontant,
                         {
                             {"Jean", "3", "16", "Car Dieu a tellement aimé le monde,\r\nqu'il a donné son fils\r\nl'unique.",
                              "Iôhanan 3:16"},
                             {"Jean", "3", "1", std::nullopt, "Iôhanan 3:1"},
                             {"Matthieu", "5", "1", "Et voyant les foules\r\nil monta", "Mattatiah 5:1"},
                             {"Marc", "1", "1", "Commencement", "Iôhanan, surnommé Maqqabah (Marcus) 1:1"},
                             {"Luc", "1", "1", std::nullopt, "Loukas Iaïros Iaïr 1:1"},
                             {"Actes", "2", "1", "Et le troisième jour", "Iôhanan 2:1"},
                         });
    const VerseResult acts = fctLireTresmontant(files.folder(), "Actes", "2", "1");
    EXPECT_EQ(acts.message, "Cette version ne contient que les Evangiles !");
    EXPECT_EQ(acts.bookBox, "Jean");
    EXPECT_EQ(acts.font, "Times New Roman");
    const VerseResult john = fctLireTresmontant(files.folder(), "Jean", "2", "1");
    EXPECT_EQ(john.message, "");
    EXPECT_FALSE(john.bookBox.has_value());
    test::expectMissingFile(fctLireTresmontant);
}

TEST(ChouraquiReader, ChapterLineAndVerseMark) {
    test::VerseFolder files;
    files.put("modules/CHOU/chou.txt", {
                                           "Genèse 1",
                                           "1 Entête Elohîms créait les ciels, la terre en 10 jours",
                                           "2 La terre était tohu et bohu",
                                           "10 Elohîms crie au sec: Terre",
                                           "",
                                           "Genèse 2",
                                           "3 Elohîms bénit le septième jour",
                                           "",
                                           "Apocalypse 1",
                                           "1 Découvrement de Iéshoua",
                                           "",
                                           "1 Thessalonic 1",
                                           "1 Paulos, Silvanos",
                                           "",
                                       });
    test::expectReadings(files.folder(), fctLireChouraqui,
                         {
                             {"Genèse", "1", "1", "Entête Elohîms créait les ciels, la terre en 10 jours"},
                             {"Genèse", "1", "10", "Elohîms crie au sec: Terre"},
                             {"Genèse", "1", "3", std::nullopt},  // never the next chapter's verse
                             {"Genèse", "3", "1", std::nullopt},
                             {"Révélation", "1", "1", "Découvrement de Iéshoua", "Apocalypse 1:1"},
                             {"1 Thessaloniciens", "1", "1", "Paulos, Silvanos", "1 Thessalonic 1:1"},
                         });
    test::expectMissingFile(fctLireChouraqui);
}

}  // namespace
}  // namespace orvanel
