#include "core/text/settings.h"

#include "core/text/cp1252.h"
#include "core/text/datafolder.h"

#include <array>

namespace orvanel {

namespace {

constexpr std::array kSettingRows{
    SettingInfo{"hebrew_lexicons_site", "https://www.tyndalearchive.com",
                "Site des lexiques h\xE9" "breux en ligne (Gesenius, Rodeza, Jastrow ; pages /TABS/\x85) ; vide : fonction non disponible."},
    SettingInfo{"strong_dictionary_site", "https://biblehub.com", "Site du dictionnaire Strong en ligne (\xAB Strong (Biblos)* \xBB)."},
    SettingInfo{"sdbh_site", "https://semanticdictionary.org", "Site du Semantic Dictionary of Biblical Hebrew."},
    SettingInfo{"crosswalk_site", "", "Site du lexique h\xE9" "breu NAS en ligne ; vide : fonction non disponible."},
    SettingInfo{"hebrew_lexicon_access_code", "zofirma",
                "Mot de passe du \xAB Mode Edition \xBB du dictionnaire h\xE9" "breu (ajout au lexique de l'utilisateur)."},
    SettingInfo{"bug_report_address", "bogue@orvanel.org",
                "Adresse du courrier de \xAB Signaler un bogue \xBB (menu Aide)."},
    SettingInfo{"net_interlinear_page", "https://netbible.org/interlinear/",
                "Page de l'interlin\xE9" "aire anglais en ligne ouverte par le bouton \xAB Interlin\xE9" "aire EN \xBB "
                "(le livre, le chapitre et le verset y sont ajout\xE9s)."},
    SettingInfo{"update_version_page", "",
                "Page du site de Orvanel o\xF9 la v\xE9rification des mises \xE0 jour lit la derni\xE8re version "
                "(\xAB Version : 1.0.4 \xBB) ; vide : aucune v\xE9rification."},
    SettingInfo{"update_product_page", "https://www.orvanel.org/",
                "Page du site officiel de Orvanel ouverte par la fen\xEAtre des mises \xE0 jour."},
    SettingInfo{"maker_site", "https://www.orvanel.org/",
                "Site officiel de Orvanel (bo\xEEte \xAB \xC0 propos \xBB) ; il sert aussi le Sander et Trenel en "
                "ligne du dictionnaire h\xE9" "breu (/SanderTrenel.djvu)."},
    SettingInfo{"maker_mail", "contact@orvanel.org",
                "Adresse du courrier \xE0 l'auteur (bo\xEEte \xAB \xC0 propos \xBB)."},
    SettingInfo{"whm_line_key", "mzr",
                "Cl\xE9 de lecture des lignes du texte h\xE9" "breu WHM (\\modules\\WHM\\*.whm)."},
    SettingInfo{"jastrow_site", "https://www.tyndalearchive.com",
                "Site du dictionnaire de Jastrow en ligne (la page /jastrow/ y est ouverte)."},
    SettingInfo{"strong_lexicon_site", "https://www.studylight.org",
                "Site du lexique de Strong en ligne (page /cgi-bin/words.pl d'un num\xE9ro de Strong ; Thayer et "
                "Gesenius du menu de \xAB LSG & Strong \xBB)."},
    SettingInfo{"system_info_program", "",
                "Programme d'informations syst\xE8me lanc\xE9 par \xAB Infos... \xBB (bo\xEEte \xAB \xC0 propos \xBB) ; "
                "vide : non disponible."},
    SettingInfo{"patristics_program", "",
                "Programme de patristique lanc\xE9 par la commande \xAB mpg \xBB de la bo\xEEte de recherche ; "
                "vide : non disponible."},
    SettingInfo{"strong_pronunciation_page", "https://www.studylight.org/cgi-bin/lexicon.pl?id=",
                "Page de prononciation de la fen\xEAtre Strong et des cartes de vocabulaire (le num\xE9ro sur 4 chiffres et \xAB g \xBB ou "
                "\xAB h \xBB y sont ajout\xE9s)."},
    SettingInfo{"latin_morphology_site", "",
                "Site de morphologie latine du dictionnaire latin et de \xAB Analyse Collatinus \xBB du menu du latin "
                "(\xAB forme=m: \xBB et le mot y sont ajout\xE9s) ; "
                "vide : fonction non disponible."},
    SettingInfo{"latin_books_site", "https://books.google.com",
                "Site du dictionnaire \xE9tymologique de Valpy num\xE9ris\xE9 (dictionnaire latin)."},
    SettingInfo{"latin_estienne_site", "",
                "Site du Dictionarium latinogallicum d'Estienne (dictionnaire latin) ; vide : fonction non disponible."},
    SettingInfo{"flashcards_home_host", "www.crosswire.org",
                "Site (sans \xAB https:// \xBB) du programme Flashcards, cit\xE9 dans sa description (\xAB Plus "
                "d'options \xBB de l'outil d'apprentissage du vocabulaire)."},
    SettingInfo{"strong_lexicon_page", "https://www.studylight.org/cgi-bin/words.pl?strongs=",
                "Page Thayer / Gesenius de la fen\xEAtre Strong (le num\xE9ro et \xAB &page=1&flag_full=1 \xBB y "
                "sont ajout\xE9s)."},
    SettingInfo{"lsj_site", "https://www.perseus.tufts.edu",
                "Site de la biblioth\xE8que en ligne des pages du Liddell-Scott-Jones et de l'analyse "
                "morphologique (fen\xEAtre \xAB Analyse morphologique \xBB, lien \xAB Perseus \xBB de Zarudov, analyse et "
                "Lewis/Short du menu du latin), et des "
                "deux syntaxes grecques de l'aide grammaticale ; vide : ces deux syntaxes ne sont pas propos\xE9" "es."},
    SettingInfo{"manuscript_list_site", "https://www.laparola.net",
                "Site de la liste compl\xE8te des manuscrits grecs du Nouveau Testament (fen\xEAtre \xAB Apparat "
                "critique \xBB, \xAB mss \xBB : la page /greco/manoscritti.php y est ouverte) ; vide : non disponible."},
    SettingInfo{"nt_transcripts_site", "http://nttranscripts.uni-muenster.de",
                "Serveur des transcriptions de manuscrits du Nouveau Testament (page de l'apparat critique : "
                "/AnaServer?NTtranscripts\x85 au verset ; \xAB Prototype du Nestle-Aland 28 \xBB du menu du grec)."},
    SettingInfo{"papyri_search_site", "http://wwwapp.cc.columbia.edu",
                "Site de la base de donn\xE9" "es de papyrus (page de l'apparat critique : /ldpd/app/apis/search\x85 "
                "pour le livre)."},
    SettingInfo{"cantillation_site", "",
                "Site des lectures chant\xE9" "es de la Torah de \xAB Chanter ce verset \xBB (le chemin "
                "/webmedia/t1/0103.ra y est ajout\xE9) ; vide : fonction non disponible."},
    SettingInfo{"lsj_document", "Perseus:text:1999.04.0057",
                "Identifiant du Liddell-Scott-Jones sur ce site (\xAB doc= \xBB de la page d'un article)."},
    SettingInfo{"maker_download_site", "",
                "Site de t\xE9l\xE9" "chargement des documents de Orvanel (Abbott-Smith, Robinson, Thayer, Sander-Trenel, grammaires "
                "de Gesenius et de Cellerier) ; vide : fonction non "
                "disponible."},
    SettingInfo{"maker_second_download_site", "",
                "Second site de t\xE9l\xE9" "chargement de Orvanel (Bailly) ; vide : fonction non disponible."},
    SettingInfo{"greek_french_lexicon_site", "",
                "Site du lexique grec-fran\xE7" "ais en ligne (\xAB Hodoi Elektronikai* \xBB) ; vide : fonction non "
                "disponible."},
    SettingInfo{"greek_lexicon_site", "https://www.laparola.net",
                "Site du Louw-Nida en ligne (\xAB Louw-Nida* \xBB, page /greco/louwnida.php) et de l'apparat "
                "critique du menu du grec (/greco/index.php au verset) ; vide : fonction non disponible."},
    SettingInfo{"classics_dictionary_site", "",
                "Site des dictionnaires classiques (Bonitz, Autenrieth ; page /cgi-bin/dict) ; vide : fonction non "
                "disponible."},
    SettingInfo{"woodhouse_site", "",
                "Site du dictionnaire anglais-grec de Woodhouse en ligne ; vide : fonction non disponible."},
    SettingInfo{"inscriptions_site", "",
                "Site du Corpus des Inscriptions Grecques (page /inscriptions/main) ; vide : fonction non "
                "disponible."},
    SettingInfo{"commentary_site", "https://www.studylight.org",
                "Site des commentaires en ligne de la fen\xEAtre Commentaires (pages /com/\x85/view.cgi)."},
    SettingInfo{"word_studies_site", "https://www.godrules.net",
                "Site des \xE9tudes de mots de Marvin Vincent (pages /library/vincent/)."},
    SettingInfo{"scripture_search_site", "https://ccel.org",
                "Site de la recherche par passage de la ligne \xAB ccel.org \xBB des commentaires."},
    SettingInfo{"passage_site", "https://bible.org",
                "Site des pages de passage de la ligne \xAB bible.org \xBB des commentaires."},
    SettingInfo{"lecturer_site", "https://www.gordon.edu/hildebrandt/",
                "Adresse racine des pages de Hildebrandt (ligne \xAB Hildebrandt \xBB des commentaires)."},
    SettingInfo{"digital_library_site", "https://quod.lib.umich.edu",
                "Biblioth\xE8que num\xE9rique des volumes d'Olshausen."},
    SettingInfo{"annotated_bible_site", "",
                "Site de la Bible annot\xE9" "e en ligne (ligne \xAB Bible Annot\xE9" "e \xBB) ; vide : fonction non "
                "disponible."},
    SettingInfo{"bible_study_site", "https://www.blueletterbible.org",
                "Site des commentaires verset par verset de la ligne \xAB Blue Letter \xBB."},
    SettingInfo{"net_bible_site", "https://netbible.org",
                "Site de la NET Bible (onglet des commentaires d'un verset, ligne \xAB NET Bible \xBB)."},
    SettingInfo{"library_archive_site", "https://archive.org",
                "Biblioth\xE8que num\xE9rique en ligne des ouvrages de Ginsburg et de Levita (Biblioth\xE8que, F5)."},
    SettingInfo{"library_patrology_site", "https://www.documentacatholicaomnia.eu",
                "Biblioth\xE8que patristique en ligne de \xAB Migne - Patrologie Grecque* \xBB et \xAB Latine* \xBB."},
    SettingInfo{"library_manuscript_site", "https://codexsinaiticus.org",
                "Visionneuse en ligne de \xAB Codex Sina\xEFticus Online* \xBB."},
    SettingInfo{"library_hebrew_texts_site", "https://mechon-mamre.org",
                "Biblioth\xE8que en ligne des textes h\xE9" "breux (Talmud, Mishna, Tosefta) de la Biblioth\xE8que."},
    SettingInfo{"sacred_texts_site", "https://sacred-texts.com",
                "Biblioth\xE8que en ligne de textes sacr\xE9s (sommaire du Talmud en anglais, lien des pages du Talmud)."},
    SettingInfo{"library_bible_lands_site", "https://www.bibleplaces.com",
                "Site d'images des pays bibliques de \xAB Pictorial Library of Bible Lands* \xBB."},
    SettingInfo{"library_classics_site", "https://www.ccel.org",
                "Biblioth\xE8que en ligne des classiques chr\xE9tiens (les deux dictionnaires de Hastings)."},
    SettingInfo{"library_pseudepigrapha_site", "https://ocp.tyndale.ca",
                "Site de \xAB Online Critical Pseudepigraphia* \xBB."},
    SettingInfo{"audio_bible_site", "",
                "Site du lecteur audio de la Bible anglaise (\xAB Lire ce chapitre \xBB, page "
                "/bibleplayer/mp3bibleplayer.cfm) ; vide : fonction non disponible."},
    SettingInfo{"english_bible_site", "http://www.biblegateway.com",
                "Site de la Bible anglaise en ligne en huit versions (page /passage/ d'un verset)."},
    SettingInfo{"jewish_library_site", "http://www.judaica-library.org",
                "Site de la premi\xE8re biblioth\xE8que juive en ligne (\xAB Judeopedia \xBB, version Samuel Cahen)."},
    SettingInfo{"jewish_library2_site", "http://www.judaica-texts.org",
                "Site de la seconde biblioth\xE8que juive en ligne (\xAB Sefarim \xBB)."},
    SettingInfo{"greek_nt_site", "http://www.greek-nt-reader.org",
                "Site du Nouveau Testament grec en ligne (\xAB Quellor \xBB, page /bible?source=greek)."},
    SettingInfo{"maker_documents_site", "",
                "Site de Orvanel qui sert le lexique de Gesenius en ligne (\xAB Gesenius \xBB du menu Dictionnaires) ; "
                "vide : fonction non disponible."},
    SettingInfo{"bible_dictionary_site", "",
                "Site du dictionnaire de Calmet en ligne (page /calmet/calmet.htm) ; vide : fonction non disponible."},
    SettingInfo{"book_scanning_site", "https://books.google.com",
                "Service de livres num\xE9ris\xE9s de la grammaire de Glaire (page /books?vid=\x85)."},
    SettingInfo{"hebrew_course_site", "",
                "Site du cours d'h\xE9" "breu en ligne de la grammaire de Macchi ; vide : fonction non disponible."},
    SettingInfo{"archive_files_site", "",
                "Serveur de fichiers de la biblioth\xE8que num\xE9rique en ligne (grammaire de Botte, "
                "/2/items/\x85) ; vide : fonction non disponible."},
    SettingInfo{"greek_grammar_course_site", "http://bcs.fltr.ucl.ac.be",
                "Site de la grammaire grecque en ligne de Boxus (page /GraGre/00.Plan.htm)."},
    SettingInfo{"national_library_site", "https://gallica.bnf.fr",
                "Biblioth\xE8que num\xE9rique nationale des grammaires de Burnouf et de Viteau."},
    SettingInfo{"companion_bible_site", "",
                "Site de \xAB Bullinger - The Companion Bible* \xBB (Biblioth\xE8que) ; vide : fonction non disponible."},
    SettingInfo{"bible_study_portal_site", "https://www.studylight.org",
                "Portail d'\xE9tude biblique de \xAB The Holman Bible Dictionary* \xBB (Biblioth\xE8que, page /dic/hbd/)."},
    SettingInfo{"second_bible_study_portal_site", "https://www.biblestudytools.com",
                "Portail d'\xE9tude biblique de \xAB Baker's Evangelical Dictionary of Biblical Theology* \xBB "
                "(Biblioth\xE8que)."},
    SettingInfo{"french_dictionary_site", "http://atilf.atilf.fr",
                "Site du dictionnaire fran\xE7" "ais en ligne (Tr\xE9sor de la Langue Fran\xE7" "aise et analyse "
                "morphologique du menu du fran\xE7" "ais, pages /dendien/scripts/\x85) ; vide : fonction non disponible."},
    SettingInfo{"bible_concordance_site", "",
                "Site de la concordance anglais-h\xE9" "breu/grec du menu de l'anglais (page /search/lexiconc.cfm) ; "
                "vide : fonction non disponible."},
    SettingInfo{"vine_dictionary_site", "",
                "Site du dictionnaire de Vine en ligne (Biblioth\xE8que) ; vide : fonction non disponible."},
};

// Keys are compared on their bytes, A-Z matching a-z.
bool sameKey(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}


std::string oneLine(std::string_view value) {
    std::string v(value);
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    return v;
}

}  // namespace

const std::span<const SettingInfo> kSettings{kSettingRows};

const SettingInfo* findSetting(std::string_view key) {
    // The table's keys are ASCII, so the Windows-1252 key compares as it stands.
    for (const SettingInfo& row : kSettings)
        if (sameKey(row.key, key)) return &row;
    return nullptr;
}

Settings Settings::parse(std::string_view bytes) {
    Settings s;
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Kept internally in UTF-8: a Windows-1252 file converts without loss.
    const std::string utf8 = isWellFormedUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
    std::string_view rest = utf8;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (endsWith(line, "\r")) {
            line.remove_suffix(1);
            s.crlf_ = true;
        }
        Line l{std::string(line), std::nullopt, {}};
        const std::string_view body = trimView(line);
        const std::size_t eq = body.find('=');
        if (eq != std::string_view::npos && !body.starts_with('#') && !body.starts_with(';')) {
            const std::string_view key = trimView(body.substr(0, eq));
            if (!key.empty()) {
                l.key = std::string(key);
                l.value = std::string(trimView(body.substr(eq + 1)));
            }
        }
        s.lines_.push_back(std::move(l));
    }
    return s;
}

Settings Settings::load(const DataFolder& data) {
    const auto parts = legacyPathComponents(kSettingsPath);
    if (const auto own = findCaseInsensitive(data.userDir(), parts)) {
        const auto bytes = readFileCached(*own);
        return bytes ? parse(*bytes) : Settings{};
    }
    const auto found = findCaseInsensitive(data.dataDir(), parts);
    const auto bytes = found ? readFileCached(*found) : nullptr;
    if (!bytes) return Settings{};
    Settings s = parse(*bytes);
    std::erase_if(s.lines_, [](const Line& l) { return l.key && isProgramSetting(utf8ToCp1252(*l.key)); });
    return s;
}

std::optional<std::size_t> Settings::lineOf(std::string_view key) const {
    const std::string k = cp1252ToUtf8(key);
    for (std::size_t i = lines_.size(); i-- > 0;)
        if (lines_[i].key && sameKey(*lines_[i].key, k)) return i;
    return std::nullopt;
}

std::string Settings::value(std::string_view key) const {
    if (const auto i = lineOf(key)) return utf8ToCp1252(lines_[*i].value);
    if (const SettingInfo* row = findSetting(key)) return std::string(row->defaultValue);
    return {};
}

bool Settings::isSet(std::string_view key) const { return lineOf(key).has_value(); }

std::string Settings::webAddress(std::string_view key) const {
    std::string v = value(key);
    return isWebAddress(v) ? std::string(trimView(v)) : std::string();
}

bool isProgramSetting(std::string_view key) {
    return sameKey(key, "patristics_program") || sameKey(key, "system_info_program");
}

std::string noSiteMessage(std::string_view key) {
    return "Fonction non disponible : aucune adresse web n'est indiqu\xE9" "e pour cet ouvrage. Indiquez-la dans le "
           "fichier de r\xE9glages tools/orvanel.ini, \xE0 la ligne \xAB " +
           std::string(key) + "= \xBB.";
}

bool isWebAddress(std::string_view address) {
    std::string_view a = trimView(address);
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (a.size() <= scheme.size() || lowerCp1252(a.substr(0, scheme.size())) != scheme) continue;
        // A host: something before the path, query or fragment, and no blank or control byte.
        const std::string_view rest = a.substr(scheme.size());
        const std::size_t hostEnd = rest.find_first_of("/?#");
        const std::string_view host = rest.substr(0, hostEnd);
        if (host.empty() || host == "@" || host.front() == ':') return false;
        for (char c : a)
            if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == '\x7F') return false;
        return true;
    }
    return false;
}

void Settings::set(std::string_view key, std::string_view value) {
    // Trimmed as the file's values are read, so that the value set is the value saved.
    const std::string v = cp1252ToUtf8(trimView(oneLine(value)));
    if (const auto i = lineOf(key)) {
        Line& l = lines_[*i];
        l.value = v;
        l.text = *l.key + "=" + v;
        return;
    }
    const SettingInfo* row = findSetting(key);
    const std::string k = cp1252ToUtf8(row ? row->key : key);
    lines_.push_back(Line{k + "=" + v, k, v});
}

std::string Settings::toFileBytes() const {
    const std::string_view eol = crlf_ ? "\r\n" : "\n";
    std::string out;
    for (const Line& l : lines_) {
        out += l.text;
        out += eol;
    }
    return out;
}

bool Settings::save(const DataFolder& data) const { return data.writeUserFile(kSettingsPath, toFileBytes()); }

}  // namespace orvanel
