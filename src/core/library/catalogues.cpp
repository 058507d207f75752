#include "core/library/catalogues.h"

#include "core/text/url.h"

namespace orvanel {

const std::array<Catalogue, 43> kCatalogues = {{
    {"SUDOC", CatalogueKind::Words,
     "SUDOC : Syst\xE8me Universitaire de DOCumentation, 8 millions de notices. 3000 \xE9tablissements. Pr\xEAt en biblioth\xE8ques. Reproduction. Localisation.",
     "http://www.sudoc.abes.fr",
     {"/DB=2.1/CHARSET=UTF-8/CMD?ACT=SRCHA&IKT=1016&SRT=RLV&TRM="},
     {}},
    {"Lectura", CatalogueKind::Words,
     "Recherche simultan\xE9" "e dans les catalogues des biblioth\xE8ques d'Annecy, Bourg-en-Bresse, Chamb\xE9ry, Grenoble, Lyon, Roanne, Saint-\xC9tienne et Valence (pr\xE8s de 2,5 millions de r\xE9" "f\xE9rences documentaires et pr\xE8s de 20 000 documents num\xE9ris\xE9s.",
     "http://www.lectura.fr",
     {"/fr/catalogues/resultats.cfm?mode=all&tou="},
     {"&x=0&y=0"}},
    {"Biblindex", CatalogueKind::FixedPage,
     "Son objectif \xE0 terme est de permettre le rep\xE9rage des citations bibliques de toute la litt\xE9rature juive et chr\xE9tienne de l'Antiquit\xE9 et du Moyen Age. Pour l'heure, il permet d\xE9j\xE0 l'interrogation simple d'un corpus d'environ 400.000 r\xE9" "f\xE9rences bibliques. Inscription n\xE9" "cessaire.",
     "http://www.biblindex.mom.fr",
     {"/index.php?option=com_content&view=article&id=6&Itemid=8"},
     {}},
    {"BML", CatalogueKind::Words,
     "Biblioth\xE8que Municipale de Lyon. Environ 2 250 000 notices.",
     "http://catalogue.bm-lyon.fr",
     {"/cgi-bin/bestn?id=&act=8&auto=0&nov=1&scl=1&v0=0&sl=1&x=53&y=7&t0="},
     {"&i0=0&s0=5&v1=0&v2=0&v3=0&sy=&ey=&scr=1"}},
    {"Reference Search", CatalogueKind::Words,
     "Des centaines d'articles acad\xE9miques en ligne, accessibles depuis leur sujet, leur r\xE9" "f\xE9rence biblique ou leur auteur. Incroyable !",
     "http://www.referencesearch.org",
     {"/default.py?st="},
     {}},
    {"WorldCat", CatalogueKind::Words,
     "Base de consultation mondiale de catalogues d'universit\xE9s. Particuli\xE8rement utile est la fonction 'Citer un ouvrage', pour la r\xE9" "f\xE9rence bibliographique.",
     "http://www.worldcat.org",
     {"/search?q="},
     {"&qt=search_items&search=Chercher"}},
    {"The British Library", CatalogueKind::Words,
     "13 millions de notices, 920 journaux, 3 millions d'enregistrements sonores, 57 millions de brevets...",
     "http://catalogue.bl.uk",
     {"/F/?func=find-b&request="},
     {"&find_code=WRD&adjacent=N"}},
    {"OAister", CatalogueKind::Words,
     "Pr\xE8s de 13 380 000 notices d'ouvrages, de th\xE8ses, d'articles, etc., couvrant tous les domaines.",
     "http://quod.lib.umich.edu",
     {"/cgi/b/bib/bib-idx?type=boolean&size=10&rgn1=entire+record&rgn2=entire+record&rgn3=entire+record&c=oaister&sid=", kOaisterSession, "&searchfield=Entire+Record&q1="},
     {"&op2=And&searchfield=Entire+Record&q2=&op3=And&searchfield=Entire+Record&q3=&op6=And&rgn6=norm&restype=all+types&sort=weighted+hit+frequency&submit2=search"}},
    {"Google Scholar", CatalogueKind::Words,
     "Recherche puissante d'articles, d'ouvrages et de th\xE8ses, qu'ils soient accessibles int\xE9gralement en ligne ou non.",
     "http://scholar.google.fr",
     {"/scholar?q="},
     {"&hl=fr&lr=&btnG=Rechercher&lr="}},
    {"Questia", CatalogueKind::Words,
     "1.5 million de r\xE9" "f\xE9rences (articles, ouvrages, p\xE9riodiques), etc.",
     "http://www.questia.com",
     {"/app/direct/SM.qst?formids=Hidden%2CTextField%2Cbooks%2Cjournals%2Cmagazines%2Cnewspapers%2Cencyclopedia&component=%24coreweb%24search%24components%24basicSearch_0.%24coreweb%24common%24questiaForm&page=retail%2Fhome%2FhomePage&service=direct&session=T&submitmode=submit&submitname=&Hidden=T&TextField="},
     {"&books=on&journals=on&magazines=on&newspapers=on&encyclopedia=on"}},
    {"Google Print", CatalogueKind::Words,
     "Google Print : Des dizaines de milliers d'ouvrages num\xE9ris\xE9s. A terme, 15 millions d'ouvrages en ligne.",
     "http://www.proxyweb.net",
     {"/?__new_url=", kGooglePrintTarget, "?q="},
     {}},
    {"Archive", CatalogueKind::Words,
     "Internet Archive : environ 380 000 ouvrages du domaine public, 112 000 vid\xE9os, 48 000 concerts, 243 000 enregistrements sonores (dont des lectures de la Bible).",
     "http://www.archive.org",
     {"/search.php?query="},
     {}},
    {"Gigapedia", CatalogueKind::Words,
     "Des milliers d'eBooks et de documents multim\xE9" "dias. Attention : n\xE9" "cessit\xE9 de se loguer pour consulter les ouvrages.",
     "http://gigapedia.com",
     {"/1/"},
     {}},
    {"JHS", CatalogueKind::Words,
     "Journal of Hebrew Scriptures.",
     "http://search.atomz.com",
     {"/search/?sp-q="},
     {"&sp-a=sp10022cb7&sp-g=2&sp-f=ISO-8859-1"}},
    {"Alibris", CatalogueKind::Words,
     "60 millions d'ouvrages neufs, d'occasion ou rares/\xE9puis\xE9s. [Titres uniquement]",
     "http://www.alibris.com",
     {"/search/search.cfm?title="},
     {}},
    {"A9", CatalogueKind::Words,
     "Moteur de recherche d'Amazon. Permet d'effectuer des recherches au coeur des ouvrages.",
     "http://www.amazon.com",
     {"/s/ref=sr_a9ps_home/?url=search-alias%3Daps&tag=amzna9-1-20&field-keywords="},
     {}},
    {"IngentaConnect", CatalogueKind::Words,
     "Plus de 22 584 000 d'articles, d'extraits d'ouvrages, ou de compte-rendus accessibles moyennant paiement, ou gratuitement.",
     "http://www.ingentaconnect.com",
     {"/search?form_name=advanced&title="},
     {"&title_type=tka&author=&journal=&journal_type=words&volume=&issue=&database=1&year_from=2002&year_to=2007&pageSize=20&x=50&y=4"}},
    {"SAGE", CatalogueKind::Words,
     "Recherche dans le catalogue de plusieurs revues bibliques importantes, dont Journal for the Study of the New Testament et Expository Times.",
     "http://online.sagepub.com",
     {"/cgi/searchresults?fulltext="},
     {"&src=hw"}},
    {"Index Theologicus", CatalogueKind::FixedPage,
     "Base de donn\xE9" "es d'articles th\xE9ologiques. Le plus pratique est d'indiquer le livre \xE9tudi\xE9, puis la r\xE9" "f\xE9rence du verset.",
     "http://www.ixtheo.de",
     {"/scriptref.html"},
     {}},
    {"Bible Translator Bibliography", CatalogueKind::Words,
     "Catalogue de la United Bible Society. plus de 3500 r\xE9" "f\xE9rences bibliographiques pour la traduction biblique.",
     "http://www.ubs-translations.org",
     {"/cgi-bin/dbman/db.cgi?db=transbib&uid=default&ID=&Author=&Role=&Year=&Title="},
     {"&Degree=&Collection+Title=&Editor=&Place=&Publisher=&Pages=&Journal=&Volume=&Issue=&Date=&Series=&Abstract=&Keywords=&keyword=&mh=10&sb=---&so=ascend&view_records=View+Records"}},
    {"Bible Commentaries Bibliography", CatalogueKind::Words,
     "Catalogue de la United Bible Society. De nombreuses r\xE9" "f\xE9rences bibliographiques concernant les commentaires bibliques.",
     "http://www.ubs-translations.org",
     {"/cgi-bin/dbman/db.cgi?db=commbib&uid=default&ID=&Author=&Year=&Title="},
     {"&Collection+Title=&Editor=&Place=&Publisher=&Pages=&Series=&Abstract=&Keywords=&Recommendation=&keyword=&mh=10&sb=---&so=ascend&view_records=View+Records"}},
    {"The Bible Translator", CatalogueKind::Words,
     "Acc\xE8s au texte int\xE9gral de cette revue consacr\xE9" "e \xE0 la th\xE9orie et \xE0 la pratique de la traduction biblique (archives de 1950 \xE0 2000).",
     "http://www.ubs-translations.org",
     {"/cgi-bin/dbman/db.cgi?db=tbtbib&uid=default&ID=&Author=&Title="},
     {"&Abstract=&Source=&Go+to+article=&keyword=&mh=2&sb=---&so=ascend&view_records=View+Records"}},
    {"BSW", CatalogueKind::Words,
     "Biblical Studies on the WEB. Acc\xE8s int\xE9gral (HTML ou PDF) \xE0 plusieurs revues, dont BSW Journal, Biblica et Filologia Neotestamentaria. Mise \xE0 jour r\xE9guli\xE8re.",
     "http://www.google.fr",
     {"/search?hl=fr&q="},
     {"+site%3A", "www.bsw.org", "&btnG=Rechercher&meta="}},
    {"Frantiq", CatalogueKind::Words,
     "FRANTIQ est une coop\xE9rative de Centres de recherches du CNRS, des Universit\xE9s et du Minist\xE8re de la culture, mettant en commun des bases de donn\xE9" "es sur les sciences de l'Antiquit\xE9, de la pr\xE9histoire au Moyen \xC2ge. Plus de 250 000 notices.",
     "http://www.frantiq.fr",
     {"/cgi-bin/koha/opac-search.pl?op=do_search&type=opac&marclist=&and_or=and&excluding=&operator=contains&value="},
     {}},
    {"Rachel", CatalogueKind::Words,
     "Catalogue collectif des fonds des biblioth\xE8ques de l'Alliance isra\xE9lite universelle, de la Maison de la culture yiddish - Biblioth\xE8que Medem, et du S\xE9minaire isra\xE9lite de France, Rachel regroupe plus de 200 000 notices.",
     "http://rachel.aiu.org",
     {"/F/", kRachelSession, "?func=find-b&request="},
     {"&find_code=WRD&adjacent=N&x=58&y=1"}},
    {"JSTOR", CatalogueKind::Words,
     "The Scholarly Journal Archive. Acc\xE8s payant au texte int\xE9gral de tr\xE8s nombreuses \xE9tudes bibliques.",
     "http://www.google.fr",
     {"/search?hl=fr&q="},
     {"+site%3A", "links.jstor.org", "&btnG=Rechercher&meta="}},
    {"INIST", CatalogueKind::Words,
     "INIST : INstitut de l'Information Scientifique et Technique. Consultation des articles et monographies du fonds pour retrouver la r\xE9" "f\xE9rence d'un article, d'une revue, d'un ouvrage, d'un rapport ou d'un congr\xE8s.",
     "http://catalogue.inist.fr",
     {"/cgi-bin/public/a_k2search?tlibre="},
     {"&sourceid=mozilla-search&start=0&start=0&modele=fre%2Fa_k2resu91.htm&base=9&base=8&oe=utf-8"}},
    {"Gallica", CatalogueKind::Words,
     "Gallica : Biblioth\xE8que num\xE9rique de la Biblioth\xE8que Nationale de France. 90 000 ouvrages num\xE9ris\xE9s. 80 000 images. 500 documents sonores.",
     "http://gallica.bnf.fr",
     {"/Search?ArianeWireIndex=index&q="},
     {"&p=1&lang=fr"}},
    {"---", CatalogueKind::None, "", "", {}, {}},
    {"CCFR", CatalogueKind::Browser,
     "CCFR : Catalogue Collectif de FRance : 20 millions de notices.",
     "http://ccfr.bnf.fr",
     {"/accdis/accdis.htm"},
     {}},
    {"Bibil", CatalogueKind::Browser,
     "Bibliographie Biblique Informatis\xE9" "e de Lausanne. Possibilit\xE9 de rechercher des termes h\xE9" "breux ou grecs, et d'exporter les r\xE9" "f\xE9rences.",
     "https://www.bibil.net",
     {"/bibil//bi/fr/bibilhome.html?BiMenu=13&BiMain=4"},
     {}},
    {"ICP", CatalogueKind::Browser,
     "Institut Catholique de Paris : plus de 500 000 notices provenant de 5 biblioth\xE8ques (dont la BOSEB, Biblioth\xE8que Oecum\xE9nique et Scientifique d'Etudes Bibliques).",
     "http://bibliotheques.icp.fr",
     {"/uPortal/tag.idempotent.render.userLayoutRootNode.uP?uP_root=root&uP_sparam=activeTab&activeTab=2"},
     {}},
    {"BRISE ES/Ville", CatalogueKind::Browser,
     "Le r\xE9seau BRISE (Biblioth\xE8ques en R\xE9seau Informatis\xE9 de Saint-Etienne) comprend deux catalogues collectifs : BRISE ES (27 biblioth\xE8ques et centres de documentation) et Brise Ville (7 biblioth\xE8ques municipales).",
     "http://brise.univ-st-etienne.fr:8080",
     {"/"},
     {}},
    {"BILDI", CatalogueKind::FixedPage,
     "Catalogue du Department for Biblical Studies and Historical Theology de l'Universit\xE9 Innsbruck.",
     "http://www.uibk.ac.at",
     {"/bildi/bildi/search/index.html.en"},
     {}},
    {"Ariane", CatalogueKind::FixedPage,
     "Catalogue de l'Universit\xE9 de Laval. 5 millions de documents.",
     "http://ariane2.ulaval.ca",
     {"/web2/tramp2.exe/log_in?setting_key=french"},
     {}},
    {"Archim\xE8" "de", CatalogueKind::FixedPage,
     "Portail de consultation des th\xE8ses soutenues \xE0 l'Universit\xE9 de Laval.",
     "http://archimede.bibl.ulaval.ca",
     {"/archimede/pages/exploration/search/results.jsf"},
     {}},
    {"Cyberth\xE8ses", CatalogueKind::FixedPage,
     "Projet francophone d'archivage et de diffusion \xE9lectronique des th\xE8ses.",
     "http://www.cybertheses.org",
     {"/index.php/search"},
     {}},
    {"PMC", CatalogueKind::Browser,
     "Le r\xE9seau PMC (Premier Mill\xE9naire Chr\xE9tien) couvre l\x92" "ensemble de l\x92information publi\xE9" "e relative au premier mill\xE9naire chr\xE9tien ainsi qu\x92" "aux \xE9tudes bibliques et s\xE9mitiques.",
     "http://www.pmc.tm.fr",
     {"/zsearch/rubrique.php3?id_rubrique=30"},
     {}},
    {"Portail SUDOC", CatalogueKind::Browser,
     "Acc\xE8s au texte int\xE9gral de th\xE8ses et d'articles scientifiques.",
     "http://www.portail-sudoc.abes.fr",
     {"/cda/menu.aspx?INSTANCE=SUDOC&SYNCMENU=#"},
     {}},
    {"TREN", CatalogueKind::FixedPage,
     "Theological Research Exchange Network. 6800 articles ou th\xE8ses th\xE9ologiques.",
     "http://www.tren.com",
     {"/search.cfm?q="},
     {}},
    {"European Library", CatalogueKind::Browser,
     "Acc\xE8s \xE0 47 biblioth\xE8ques nationales europ\xE9" "ennes, soit plus de 11 000 000 de notices.",
     "http://www.theeuropeanlibrary.org",
     {"/portal/"},
     {}},
    {"Library of Congress", CatalogueKind::FixedPage,
     "La plus grande biblioth\xE8que au monde. En 2007, 20 854 810 notices et plus de 138 000 000 d'items au total (notices, mais aussi manuscrits, microfilms, \xE9l\xE9ments multim\xE9" "dias.",
     "http://catalog.loc.gov",
     {"/cgi-bin/Pwebrecon.cgi?DB=local&PAGE=First"},
     {}},
    {"TEL", CatalogueKind::Words,
     "",
     "http://tel.archives-ouvertes.fr",
     {"/index.php?s_type=simple&submit=1&halsid=", kTelSession, "&orderby=DATEPROD&ascdesc=DESC&v_0="},
     {"&f_0=ANY&c_0=&begin_at=0"}},
}};

const Catalogue* findCatalogue(std::string_view name) {
    for (const Catalogue& c : kCatalogues)
        if (c.name == name) return c.kind == CatalogueKind::None ? nullptr : &c;
    return nullptr;
}

std::string_view catalogueDescription(std::string_view name) {
    const Catalogue* c = findCatalogue(name);
    return c ? c->description : std::string_view();
}

bool catalogueTakesWords(std::string_view name) {
    const Catalogue* c = findCatalogue(name);
    return c && (c->kind == CatalogueKind::Words || c->name == "ICP");
}

std::string foldSearchWords(std::string_view text) {
    // The chain of replacements: lower-case accented vowels lose their accents; capitals,
    // "\xE7" and "\xFC" stay.
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (static_cast<unsigned char>(ch)) {
        case 0xE9: case 0xE8: case 0xEA: case 0xEB: out += 'e'; break;
        case 0xE0: case 0xE2: case 0xE4: out += 'a'; break;
        case 0xEE: case 0xEF: out += 'i'; break;
        case 0xF4: case 0xF6: out += 'o'; break;
        case 0xFB: case 0xF9: out += 'u'; break;
        default: out += ch;
        }
    }
    return out;
}

namespace {

void append(std::string& out, const std::array<std::string_view, 3>& parts) {
    for (std::string_view p : parts) out += p;
}

// The site whose address declares the single-byte Western code takes its words in that code.
bool wantsSingleByte(const Catalogue& c) {
    for (std::string_view p : c.after)
        if (p.find("ISO-8859-1") != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string catalogueAddress(const Catalogue& catalogue, std::string_view words) {
    std::string out(catalogue.site);
    append(out, catalogue.before);
    if (catalogue.kind != CatalogueKind::Words) return out;
    const std::string folded = foldSearchWords(words);
    const bool singleByte = wantsSingleByte(catalogue);
    std::string_view rest = folded;
    // Each blank of the typed text becomes one "+" between encoded words.
    for (;;) {
        const std::size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        out += singleByte ? percentEncodeBytes(word) : percentEncodeText(word);
        if (blank == std::string_view::npos) break;
        out += '+';
        rest.remove_prefix(blank + 1);
    }
    append(out, catalogue.after);
    return out;
}

}  // namespace orvanel
