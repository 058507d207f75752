"""Latin, Greek and Hebrew sample wording (Vulgate, Greek New Testament, Septuagint,
Hebrew Bible, Delitzsch Hebrew New Testament: public domain), in Unicode; handmade.py
turns the Greek and Hebrew into the legacy codes of the data files."""

VULGATE_GEN_1 = """In principio creavit Deus cælum et terram.
Terra autem erat inanis et vacua, et tenebræ erant super faciem abyssi: et spiritus Dei ferebatur super aquas.
Dixitque Deus: Fiat lux. Et facta est lux.
Et vidit Deus lucem quod esset bona: et divisit lucem a tenebris.
Appellavitque lucem Diem, et tenebras Noctem: factumque est vespere et mane, dies unus.
Dixit quoque Deus: Fiat firmamentum in medio aquarum: et dividat aquas ab aquis.
Et fecit Deus firmamentum, divisitque aquas, quæ erant sub firmamento, ab his, quæ erant super firmamentum. Et factum est ita.
Vocavitque Deus firmamentum, Cælum: et factum est vespere et mane, dies secundus.
Dixit vero Deus: Congregentur aquæ, quæ sub cælo sunt, in locum unum: et appareat arida. Et factum est ita.
Et vocavit Deus aridam Terram, congregationesque aquarum appellavit Maria. Et vidit Deus quod esset bonum.
Et ait: Germinet terra herbam virentem, et facientem semen, et lignum pomiferum faciens fructum juxta genus suum, cujus semen in semetipso sit super terram. Et factum est ita.
Et protulit terra herbam virentem, et facientem semen juxta genus suum, lignumque faciens fructum, et habens unumquodque sementem secundum speciem suam. Et vidit Deus quod esset bonum.
Et factum est vespere et mane, dies tertius.
Dixit autem Deus: Fiant luminaria in firmamento cæli, et dividant diem ac noctem, et sint in signa et tempora, et dies et annos:
ut luceant in firmamento cæli, et illuminent terram. Et factum est ita.
Fecitque Deus duo luminaria magna: luminare majus, ut præesset diei: et luminare minus, ut præesset nocti: et stellas.
Et posuit eas in firmamento cæli, ut lucerent super terram,
et præessent diei ac nocti, et dividerent lucem ac tenebras. Et vidit Deus quod esset bonum.
Et factum est vespere et mane, dies quartus.
Dixit etiam Deus: Producant aquæ reptile animæ viventis, et volatile super terram sub firmamento cæli.
Creavitque Deus cete grandia, et omnem animam viventem atque motabilem, quam produxerant aquæ in species suas, et omne volatile secundum genus suum. Et vidit Deus quod esset bonum.
Benedixitque eis, dicens: Crescite, et multiplicamini, et replete aquas maris: avesque multiplicentur super terram.
Et factum est vespere et mane, dies quintus.
Dixit quoque Deus: Producat terra animam viventem in genere suo, jumenta, et reptilia, et bestias terræ secundum species suas. Factumque est ita.
Et fecit Deus bestias terræ juxta species suas, et jumenta, et omne reptile terræ in genere suo. Et vidit Deus quod esset bonum,
et ait: Faciamus hominem ad imaginem et similitudinem nostram: et præsit piscibus maris, et volatilibus cæli, et bestiis, universæque terræ, omnique reptili, quod movetur in terra.
Et creavit Deus hominem ad imaginem suam: ad imaginem Dei creavit illum, masculum et feminam creavit eos.
Benedixitque illis Deus, et ait: Crescite et multiplicamini, et replete terram, et subjicite eam, et dominamini piscibus maris, et volatilibus cæli, et universis animantibus, quæ moventur super terram.
Dixitque Deus: Ecce dedi vobis omnem herbam afferentem semen super terram, et universa ligna quæ habent in semetipsis sementem generis sui, ut sint vobis in escam:
et cunctis animantibus terræ, omnique volucri cæli, et universis quæ moventur in terra, et in quibus est anima vivens, ut habeant ad vescendum. Et factum est ita.
Viditque Deus cuncta quæ fecerat, et erant valde bona. Et factum est vespere et mane, dies sextus."""

VULGATE_GEN_2 = """Igitur perfecti sunt cæli et terra, et omnis ornatus eorum.
Complevitque Deus die septimo opus suum quod fecerat: et requievit die septimo ab universo opere quod patrarat.
Et benedixit diei septimo, et sanctificavit illum: quia in ipso cessaverat ab omni opere suo quod creavit Deus ut faceret.
Istæ sunt generationes cæli et terræ, quando creata sunt, in die quo fecit Dominus Deus cælum et terram:
et omne virgultum agri antequam oriretur in terra, omnemque herbam regionis priusquam germinaret: non enim pluerat Dominus Deus super terram, et homo non erat qui operaretur terram:
sed fons ascendebat e terra, irrigans universam superficiem terræ.
Formavit igitur Dominus Deus hominem de limo terræ, et inspiravit in faciem ejus spiraculum vitæ, et factus est homo in animam viventem.
Plantaverat autem Dominus Deus paradisum voluptatis a principio: in quo posuit hominem quem formaverat.
Produxitque Dominus Deus de humo omne lignum pulchrum visu, et ad vescendum suave: lignum etiam vitæ in medio paradisi, lignumque scientiæ boni et mali.
Et fluvius egrediebatur de loco voluptatis ad irrigandum paradisum, qui inde dividitur in quatuor capita.
Nomen uni Phison: ipse est qui circuit omnem terram Hevilath, ubi nascitur aurum:
et aurum terræ illius optimum est: ibi invenitur bdellium, et lapis onychinus.
Et nomen fluvii secundi Gehon: ipse est qui circumit omnem terram Æthiopiæ.
Nomen vero fluminis tertii, Tigris: ipse vadit contra Assyrios. Fluvius autem quartus, ipse est Euphrates.
Tulit ergo Dominus Deus hominem, et posuit eum in paradiso voluptatis, ut operaretur, et custodiret illum:
præcepitque ei dicens: Ex omni ligno paradisi comede:
de ligno autem scientiæ boni et mali ne comedas: in quocumque enim die comederis ex eo, morte morieris.
Dixit quoque Dominus Deus: Non est bonum esse hominem solum: faciamus ei adjutorium simile sibi.
Formatis igitur Dominus Deus de humo cunctis animantibus terræ, et universis volatilibus cæli, adduxit ea ad Adam, ut videret quid vocaret ea: omne enim quod vocavit Adam animæ viventis, ipsum est nomen ejus.
Appellavitque Adam nominibus suis cuncta animantia, et universa volatilia cæli, et omnes bestias terræ: Adæ vero non inveniebatur adjutor similis ejus.
Immisit ergo Dominus Deus soporem in Adam: cumque obdormisset, tulit unam de costis ejus, et replevit carnem pro ea.
Et ædificavit Dominus Deus costam, quam tulerat de Adam, in mulierem: et adduxit eam ad Adam.
Dixitque Adam: Hoc nunc os ex ossibus meis, et caro de carne mea: hæc vocabitur Virago, quoniam de viro sumpta est.
Quam ob rem relinquet homo patrem suum, et matrem, et adhærebit uxori suæ: et erunt duo in carne una.
Erat autem uterque nudus, Adam scilicet et uxor ejus: et non erubescebant."""

VULGATE_JEAN_1 = """In principio erat Verbum, et Verbum erat apud Deum, et Deus erat Verbum.
Hoc erat in principio apud Deum.
Omnia per ipsum facta sunt: et sine ipso factum est nihil, quod factum est.
In ipso vita erat, et vita erat lux hominum:
et lux in tenebris lucet, et tenebræ eam non comprehenderunt.
Fuit homo missus a Deo, cui nomen erat Joannes.
Hic venit in testimonium ut testimonium perhiberet de lumine, ut omnes crederent per illum.
Non erat ille lux, sed ut testimonium perhiberet de lumine.
Erat lux vera, quæ illuminat omnem hominem venientem in hunc mundum.
In mundo erat, et mundus per ipsum factus est, et mundus eum non cognovit.
In propria venit, et sui eum non receperunt.
Quotquot autem receperunt eum, dedit eis potestatem filios Dei fieri, his qui credunt in nomine ejus:
qui non ex sanguinibus, neque ex voluntate carnis, neque ex voluntate viri, sed ex Deo nati sunt.
Et Verbum caro factum est, et habitavit in nobis: et vidimus gloriam ejus, gloriam quasi unigeniti a Patre, plenum gratiæ et veritatis.
Joannes testimonium perhibet de ipso, et clamat dicens: Hic erat quem dixi: Qui post me venturus est, ante me factus est: quia prior me erat.
Et de plenitudine ejus nos omnes accepimus, et gratiam pro gratia:
quia lex per Moysen data est, gratia et veritas per Jesum Christum facta est.
Deum nemo vidit umquam: unigenitus Filius, qui est in sinu Patris, ipse enarravit."""

VULGATE_JEAN_3_16 = "Sic enim Deus dilexit mundum, ut Filium suum unigenitum daret: ut omnis qui credit in eum, non pereat, sed habeat vitam æternam."

# Greek New Testament, Jean 1:1-18.
GREEK_JEAN_1 = """Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν, καὶ θεὸς ἦν ὁ λόγος.
οὗτος ἦν ἐν ἀρχῇ πρὸς τὸν θεόν.
πάντα δι' αὐτοῦ ἐγένετο, καὶ χωρὶς αὐτοῦ ἐγένετο οὐδὲ ἕν. ὃ γέγονεν
ἐν αὐτῷ ζωὴ ἦν, καὶ ἡ ζωὴ ἦν τὸ φῶς τῶν ἀνθρώπων·
καὶ τὸ φῶς ἐν τῇ σκοτίᾳ φαίνει, καὶ ἡ σκοτία αὐτὸ οὐ κατέλαβεν.
Ἐγένετο ἄνθρωπος, ἀπεσταλμένος παρὰ θεοῦ, ὄνομα αὐτῷ Ἰωάννης·
οὗτος ἦλθεν εἰς μαρτυρίαν ἵνα μαρτυρήσῃ περὶ τοῦ φωτός, ἵνα πάντες πιστεύσωσιν δι' αὐτοῦ.
οὐκ ἦν ἐκεῖνος τὸ φῶς, ἀλλ' ἵνα μαρτυρήσῃ περὶ τοῦ φωτός.
Ἦν τὸ φῶς τὸ ἀληθινόν, ὃ φωτίζει πάντα ἄνθρωπον, ἐρχόμενον εἰς τὸν κόσμον.
ἐν τῷ κόσμῳ ἦν, καὶ ὁ κόσμος δι' αὐτοῦ ἐγένετο, καὶ ὁ κόσμος αὐτὸν οὐκ ἔγνω.
εἰς τὰ ἴδια ἦλθεν, καὶ οἱ ἴδιοι αὐτὸν οὐ παρέλαβον.
ὅσοι δὲ ἔλαβον αὐτόν, ἔδωκεν αὐτοῖς ἐξουσίαν τέκνα θεοῦ γενέσθαι, τοῖς πιστεύουσιν εἰς τὸ ὄνομα αὐτοῦ,
οἳ οὐκ ἐξ αἱμάτων οὐδὲ ἐκ θελήματος σαρκὸς οὐδὲ ἐκ θελήματος ἀνδρὸς ἀλλ' ἐκ θεοῦ ἐγεννήθησαν.
Καὶ ὁ λόγος σὰρξ ἐγένετο καὶ ἐσκήνωσεν ἐν ἡμῖν, καὶ ἐθεασάμεθα τὴν δόξαν αὐτοῦ, δόξαν ὡς μονογενοῦς παρὰ πατρός, πλήρης χάριτος καὶ ἀληθείας.
Ἰωάννης μαρτυρεῖ περὶ αὐτοῦ καὶ κέκραγεν λέγων· οὗτος ἦν ὃν εἶπον· ὁ ὀπίσω μου ἐρχόμενος ἔμπροσθέν μου γέγονεν, ὅτι πρῶτός μου ἦν.
ὅτι ἐκ τοῦ πληρώματος αὐτοῦ ἡμεῖς πάντες ἐλάβομεν καὶ χάριν ἀντὶ χάριτος·
ὅτι ὁ νόμος διὰ Μωϋσέως ἐδόθη, ἡ χάρις καὶ ἡ ἀλήθεια διὰ Ἰησοῦ Χριστοῦ ἐγένετο.
θεὸν οὐδεὶς ἑώρακεν πώποτε· μονογενὴς θεὸς ὁ ὢν εἰς τὸν κόλπον τοῦ πατρὸς ἐκεῖνος ἐξηγήσατο."""

GREEK_JEAN_3_16 = "Οὕτως γὰρ ἠγάπησεν ὁ θεὸς τὸν κόσμον, ὥστε τὸν υἱὸν τὸν μονογενῆ ἔδωκεν, ἵνα πᾶς ὁ πιστεύων εἰς αὐτὸν μὴ ἀπόληται ἀλλ' ἔχῃ ζωὴν αἰώνιον."

# Jean 1:1-5 word by word: form, lemma, Greek parsing code, Strong number, Robinson code.
GREEK_JEAN_1_PARSED = [
    [("Ἐν", "ἐν", "pd", "1722", "PREP"), ("ἀρχῇ", "ἀρχή", "ndfsc", "746", "N-DSF"),
     ("ἦν", "εἰμί", "viia3s", "2258 5713", "V-IXI-3S"), ("ὁ", "ὁ", "dnms", "3588", "T-NSM"),
     ("λόγος", "λόγος", "nnmsc", "3056", "N-NSM"), ("καὶ", "καί", "cc", "2532", "CONJ"),
     ("ὁ", "ὁ", "dnms", "3588", "T-NSM"), ("λόγος", "λόγος", "nnmsc", "3056", "N-NSM"),
     ("ἦν", "εἰμί", "viia3s", "2258 5713", "V-IXI-3S"), ("πρὸς", "πρός", "pa", "4314", "PREP"),
     ("τὸν", "ὁ", "dams", "3588", "T-ASM"), ("θεόν", "θεός", "namsc", "2316", "N-ASM"),
     ("καὶ", "καί", "cc", "2532", "CONJ"), ("θεὸς", "θεός", "nnmsc", "2316", "N-NSM"),
     ("ἦν", "εἰμί", "viia3s", "2258 5713", "V-IXI-3S"), ("ὁ", "ὁ", "dnms", "3588", "T-NSM"),
     ("λόγος", "λόγος", "nnmsc", "3056", "N-NSM")],
    [("οὗτος", "οὗτος", "rdnms", "3778", "D-NSM"), ("ἦν", "εἰμί", "viia3s", "2258 5713", "V-IXI-3S"),
     ("ἐν", "ἐν", "pd", "1722", "PREP"), ("ἀρχῇ", "ἀρχή", "ndfsc", "746", "N-DSF"),
     ("πρὸς", "πρός", "pa", "4314", "PREP"), ("τὸν", "ὁ", "dams", "3588", "T-ASM"),
     ("θεόν", "θεός", "namsc", "2316", "N-ASM")],
    [("πάντα", "πᾶς", "annpn", "3956", "A-NPN"), ("δι'", "διά", "pg", "1223", "PREP"),
     ("αὐτοῦ", "αὐτός", "rpgms", "846", "P-GSM"), ("ἐγένετο", "γίνομαι", "viam3s", "1096 5633", "V-2ADI-3S"),
     ("καὶ", "καί", "cc", "2532", "CONJ"), ("χωρὶς", "χωρίς", "pg", "5565", "ADV"),
     ("αὐτοῦ", "αὐτός", "rpgms", "846", "P-GSM"), ("ἐγένετο", "γίνομαι", "viam3s", "1096 5633", "V-2ADI-3S"),
     ("οὐδὲ", "οὐδέ", "cc", "3761", "ADV"), ("ἕν", "εἷς", "acnnsn", "1520", "A-NSN"),
     ("ὃ", "ὅς", "rrnns", "3739", "R-NSN"), ("γέγονεν", "γίνομαι", "vixa3s", "1096 5754", "V-2RAI-3S")],
    [("ἐν", "ἐν", "pd", "1722", "PREP"), ("αὐτῷ", "αὐτός", "rpdms", "846", "P-DSM"),
     ("ζωὴ", "ζωή", "nnfsc", "2222", "N-NSF"), ("ἦν", "εἰμί", "viia3s", "2258 5713", "V-IXI-3S"),
     ("καὶ", "καί", "cc", "2532", "CONJ"), ("ἡ", "ὁ", "dnfs", "3588", "T-NSF"),
     ("ζωὴ", "ζωή", "nnfsc", "2222", "N-NSF"), ("ἦν", "εἰμί", "viia3s", "2258 5713", "V-IXI-3S"),
     ("τὸ", "ὁ", "dnns", "3588", "T-NSN"), ("φῶς", "φῶς", "nnnsc", "5457", "N-NSN"),
     ("τῶν", "ὁ", "dgmp", "3588", "T-GPM"), ("ἀνθρώπων", "ἄνθρωπος", "ngmpc", "444", "N-GPM")],
    [("καὶ", "καί", "cc", "2532", "CONJ"), ("τὸ", "ὁ", "dnns", "3588", "T-NSN"),
     ("φῶς", "φῶς", "nnnsc", "5457", "N-NSN"), ("ἐν", "ἐν", "pd", "1722", "PREP"),
     ("τῇ", "ὁ", "ddfs", "3588", "T-DSF"), ("σκοτίᾳ", "σκοτία", "ndfsc", "4653", "N-DSF"),
     ("φαίνει", "φαίνω", "vipa3s", "5316 5719", "V-PAI-3S"), ("καὶ", "καί", "cc", "2532", "CONJ"),
     ("ἡ", "ὁ", "dnfs", "3588", "T-NSF"), ("σκοτία", "σκοτία", "nnfsc", "4653", "N-NSF"),
     ("αὐτὸ", "αὐτός", "rpans", "846", "P-ASN"), ("οὐ", "οὐ", "x", "3756", "PRT-N"),
     ("κατέλαβεν", "καταλαμβάνω", "viaa3s", "2638 5627", "V-2AAI-3S")],
]

# Jean 1:6-18 word by word for the parsed NA27 text: form, lemma, Greek parsing code.
GREEK_JEAN_1_PARSED_REST = [
    [("Ἐγένετο", "γίνομαι", "viam3s"), ("ἄνθρωπος", "ἄνθρωπος", "nnmsc"), ("ἀπεσταλμένος", "ἀποστέλλω", "vpxpnms"),
     ("παρὰ", "παρά", "pg"), ("θεοῦ", "θεός", "ngmsc"), ("ὄνομα", "ὄνομα", "nnnsc"), ("αὐτῷ", "αὐτός", "rpdms"),
     ("Ἰωάννης", "Ἰωάννης", "nnmsp")],
    [("οὗτος", "οὗτος", "rdnms"), ("ἦλθεν", "ἔρχομαι", "viaa3s"), ("εἰς", "εἰς", "pa"),
     ("μαρτυρίαν", "μαρτυρία", "nafsc"), ("ἵνα", "ἵνα", "cs"), ("μαρτυρήσῃ", "μαρτυρέω", "vsaa3s"),
     ("περὶ", "περί", "pg"), ("τοῦ", "ὁ", "dgns"), ("φωτός", "φῶς", "ngnsc"), ("ἵνα", "ἵνα", "cs"),
     ("πάντες", "πᾶς", "annmpn"), ("πιστεύσωσιν", "πιστεύω", "vsaa3p"), ("δι'", "διά", "pg"),
     ("αὐτοῦ", "αὐτός", "rpgms")],
    [("οὐκ", "οὐ", "x"), ("ἦν", "εἰμί", "viia3s"), ("ἐκεῖνος", "ἐκεῖνος", "rdnms"), ("τὸ", "ὁ", "dnns"),
     ("φῶς", "φῶς", "nnnsc"), ("ἀλλ'", "ἀλλά", "cc"), ("ἵνα", "ἵνα", "cs"), ("μαρτυρήσῃ", "μαρτυρέω", "vsaa3s"),
     ("περὶ", "περί", "pg"), ("τοῦ", "ὁ", "dgns"), ("φωτός", "φῶς", "ngnsc")],
    [("Ἦν", "εἰμί", "viia3s"), ("τὸ", "ὁ", "dnns"), ("φῶς", "φῶς", "nnnsc"), ("τὸ", "ὁ", "dnns"),
     ("ἀληθινόν", "ἀληθινός", "annnsn"), ("ὃ", "ὅς", "rrnns"), ("φωτίζει", "φωτίζω", "vipa3s"),
     ("πάντα", "πᾶς", "anamsn"), ("ἄνθρωπον", "ἄνθρωπος", "namsc"), ("ἐρχόμενον", "ἔρχομαι", "vppeans"),
     ("εἰς", "εἰς", "pa"), ("τὸν", "ὁ", "dams"), ("κόσμον", "κόσμος", "namsc")],
    [("ἐν", "ἐν", "pd"), ("τῷ", "ὁ", "ddms"), ("κόσμῳ", "κόσμος", "ndmsc"), ("ἦν", "εἰμί", "viia3s"),
     ("καὶ", "καί", "cc"), ("ὁ", "ὁ", "dnms"), ("κόσμος", "κόσμος", "nnmsc"), ("δι'", "διά", "pg"),
     ("αὐτοῦ", "αὐτός", "rpgms"), ("ἐγένετο", "γίνομαι", "viam3s"), ("καὶ", "καί", "cc"), ("ὁ", "ὁ", "dnms"),
     ("κόσμος", "κόσμος", "nnmsc"), ("αὐτὸν", "αὐτός", "rpams"), ("οὐκ", "οὐ", "x"), ("ἔγνω", "γινώσκω", "viaa3s")],
    [("εἰς", "εἰς", "pa"), ("τὰ", "ὁ", "danp"), ("ἴδια", "ἴδιος", "ananpn"), ("ἦλθεν", "ἔρχομαι", "viaa3s"),
     ("καὶ", "καί", "cc"), ("οἱ", "ὁ", "dnmp"), ("ἴδιοι", "ἴδιος", "annmpn"), ("αὐτὸν", "αὐτός", "rpams"),
     ("οὐ", "οὐ", "x"), ("παρέλαβον", "παραλαμβάνω", "viaa3p")],
    [("ὅσοι", "ὅσος", "rrnmp"), ("δὲ", "δέ", "cc"), ("ἔλαβον", "λαμβάνω", "viaa3p"), ("αὐτόν", "αὐτός", "rpams"),
     ("ἔδωκεν", "δίδωμι", "viaa3s"), ("αὐτοῖς", "αὐτός", "rpdmp"), ("ἐξουσίαν", "ἐξουσία", "nafsc"),
     ("τέκνα", "τέκνον", "nanpc"), ("θεοῦ", "θεός", "ngmsc"), ("γενέσθαι", "γίνομαι", "vnam"),
     ("τοῖς", "ὁ", "ddmp"), ("πιστεύουσιν", "πιστεύω", "vppadmp"), ("εἰς", "εἰς", "pa"), ("τὸ", "ὁ", "dans"),
     ("ὄνομα", "ὄνομα", "nansc"), ("αὐτοῦ", "αὐτός", "rpgms")],
    [("οἳ", "ὅς", "rrnmp"), ("οὐκ", "οὐ", "x"), ("ἐξ", "ἐκ", "pg"), ("αἱμάτων", "αἷμα", "ngnpc"),
     ("οὐδὲ", "οὐδέ", "cc"), ("ἐκ", "ἐκ", "pg"), ("θελήματος", "θέλημα", "ngnsc"), ("σαρκὸς", "σάρξ", "ngfsc"),
     ("οὐδὲ", "οὐδέ", "cc"), ("ἐκ", "ἐκ", "pg"), ("θελήματος", "θέλημα", "ngnsc"), ("ἀνδρὸς", "ἀνήρ", "ngmsc"),
     ("ἀλλ'", "ἀλλά", "cc"), ("ἐκ", "ἐκ", "pg"), ("θεοῦ", "θεός", "ngmsc"), ("ἐγεννήθησαν", "γεννάω", "viap3p")],
    [("Καὶ", "καί", "cc"), ("ὁ", "ὁ", "dnms"), ("λόγος", "λόγος", "nnmsc"), ("σὰρξ", "σάρξ", "nnfsc"),
     ("ἐγένετο", "γίνομαι", "viam3s"), ("καὶ", "καί", "cc"), ("ἐσκήνωσεν", "σκηνόω", "viaa3s"), ("ἐν", "ἐν", "pd"),
     ("ἡμῖν", "ἐγώ", "rpd-p"), ("καὶ", "καί", "cc"), ("ἐθεασάμεθα", "θεάομαι", "viam1p"), ("τὴν", "ὁ", "dafs"),
     ("δόξαν", "δόξα", "nafsc"), ("αὐτοῦ", "αὐτός", "rpgms"), ("δόξαν", "δόξα", "nafsc"), ("ὡς", "ὡς", "cs"),
     ("μονογενοῦς", "μονογενής", "angmsn"), ("παρὰ", "παρά", "pg"), ("πατρός", "πατήρ", "ngmsc"),
     ("πλήρης", "πλήρης", "annmsn"), ("χάριτος", "χάρις", "ngfsc"), ("καὶ", "καί", "cc"),
     ("ἀληθείας", "ἀλήθεια", "ngfsc")],
    [("Ἰωάννης", "Ἰωάννης", "nnmsp"), ("μαρτυρεῖ", "μαρτυρέω", "vipa3s"), ("περὶ", "περί", "pg"),
     ("αὐτοῦ", "αὐτός", "rpgms"), ("καὶ", "καί", "cc"), ("κέκραγεν", "κράζω", "vixa3s"), ("λέγων", "λέγω", "vppanms"),
     ("οὗτος", "οὗτος", "rdnms"), ("ἦν", "εἰμί", "viia3s"), ("ὃν", "ὅς", "rrams"), ("εἶπον", "λέγω", "viaa1s"),
     ("ὁ", "ὁ", "dnms"), ("ὀπίσω", "ὀπίσω", "b"), ("μου", "ἐγώ", "rpg-s"), ("ἐρχόμενος", "ἔρχομαι", "vppenms"),
     ("ἔμπροσθέν", "ἔμπροσθεν", "b"), ("μου", "ἐγώ", "rpg-s"), ("γέγονεν", "γίνομαι", "vixa3s"),
     ("ὅτι", "ὅτι", "cs"), ("πρῶτός", "πρῶτος", "aonmsn"), ("μου", "ἐγώ", "rpg-s"), ("ἦν", "εἰμί", "viia3s")],
    [("ὅτι", "ὅτι", "cs"), ("ἐκ", "ἐκ", "pg"), ("τοῦ", "ὁ", "dgns"), ("πληρώματος", "πλήρωμα", "ngnsc"),
     ("αὐτοῦ", "αὐτός", "rpgms"), ("ἡμεῖς", "ἐγώ", "rpn-p"), ("πάντες", "πᾶς", "annmpn"),
     ("ἐλάβομεν", "λαμβάνω", "viaa1p"), ("καὶ", "καί", "cc"), ("χάριν", "χάρις", "nafsc"), ("ἀντὶ", "ἀντί", "pg"),
     ("χάριτος", "χάρις", "ngfsc")],
    [("ὅτι", "ὅτι", "cs"), ("ὁ", "ὁ", "dnms"), ("νόμος", "νόμος", "nnmsc"), ("διὰ", "διά", "pg"),
     ("Μωϋσέως", "Μωϋσῆς", "ngmsp"), ("ἐδόθη", "δίδωμι", "viap3s"), ("ἡ", "ὁ", "dnfs"), ("χάρις", "χάρις", "nnfsc"),
     ("καὶ", "καί", "cc"), ("ἡ", "ὁ", "dnfs"), ("ἀλήθεια", "ἀλήθεια", "nnfsc"), ("διὰ", "διά", "pg"),
     ("Ἰησοῦ", "Ἰησοῦς", "ngmsp"), ("Χριστοῦ", "Χριστός", "ngmsp"), ("ἐγένετο", "γίνομαι", "viam3s")],
    [("θεὸν", "θεός", "namsc"), ("οὐδεὶς", "οὐδείς", "annmsn"), ("ἑώρακεν", "ὁράω", "vixa3s"),
     ("πώποτε", "πώποτε", "b"), ("μονογενὴς", "μονογενής", "annmsn"), ("θεὸς", "θεός", "nnmsc"), ("ὁ", "ὁ", "dnms"),
     ("ὢν", "εἰμί", "vppanms"), ("εἰς", "εἰς", "pa"), ("τὸν", "ὁ", "dams"), ("κόλπον", "κόλπος", "namsc"),
     ("τοῦ", "ὁ", "dgms"), ("πατρὸς", "πατήρ", "ngmsc"), ("ἐκεῖνος", "ἐκεῖνος", "rdnms"),
     ("ἐξηγήσατο", "ἐξηγέομαι", "viam3s")],
]

# Septuagint, Genèse 1:1-5.
GREEK_LXX_GEN_1 = """ἐν ἀρχῇ ἐποίησεν ὁ θεὸς τὸν οὐρανὸν καὶ τὴν γῆν.
ἡ δὲ γῆ ἦν ἀόρατος καὶ ἀκατασκεύαστος, καὶ σκότος ἐπάνω τῆς ἀβύσσου, καὶ πνεῦμα θεοῦ ἐπεφέρετο ἐπάνω τοῦ ὕδατος.
καὶ εἶπεν ὁ θεός Γενηθήτω φῶς. καὶ ἐγένετο φῶς.
καὶ εἶδεν ὁ θεὸς τὸ φῶς ὅτι καλόν. καὶ διεχώρισεν ὁ θεὸς ἀνὰ μέσον τοῦ φωτὸς καὶ ἀνὰ μέσον τοῦ σκότους.
καὶ ἐκάλεσεν ὁ θεὸς τὸ φῶς ἡμέραν καὶ τὸ σκότος ἐκάλεσεν νύκτα. καὶ ἐγένετο ἑσπέρα καὶ ἐγένετο πρωί, ἡμέρα μία."""

GREEK_LXX_GEN_1_PARSED = [
    [("ἐν", "ἐν", "pd"), ("ἀρχῇ", "ἀρχή", "ndfsc"), ("ἐποίησεν", "ποιέω", "viaa3s"),
     ("ὁ", "ὁ", "dnms"), ("θεὸς", "θεός", "nnmsc"), ("τὸν", "ὁ", "dams"),
     ("οὐρανὸν", "οὐρανός", "namsc"), ("καὶ", "καί", "cc"), ("τὴν", "ὁ", "dafs"), ("γῆν", "γῆ", "nafsc")],
    [("ἡ", "ὁ", "dnfs"), ("δὲ", "δέ", "cc"), ("γῆ", "γῆ", "nnfsc"), ("ἦν", "εἰμί", "viia3s"),
     ("ἀόρατος", "ἀόρατος", "annfsn"), ("καὶ", "καί", "cc"), ("ἀκατασκεύαστος", "ἀκατασκεύαστος", "annfsn"),
     ("καὶ", "καί", "cc"), ("σκότος", "σκότος", "nnnsc"), ("ἐπάνω", "ἐπάνω", "b"),
     ("τῆς", "ὁ", "dgfs"), ("ἀβύσσου", "ἄβυσσος", "ngfsc"), ("καὶ", "καί", "cc"),
     ("πνεῦμα", "πνεῦμα", "nnnsc"), ("θεοῦ", "θεός", "ngmsc"), ("ἐπεφέρετο", "ἐπιφέρω", "viie3s"),
     ("ἐπάνω", "ἐπάνω", "b"), ("τοῦ", "ὁ", "dgns"), ("ὕδατος", "ὕδωρ", "ngnsc")],
    [("καὶ", "καί", "cc"), ("εἶπεν", "λέγω", "viaa3s"), ("ὁ", "ὁ", "dnms"), ("θεός", "θεός", "nnmsc"),
     ("Γενηθήτω", "γίνομαι", "vdap3s"), ("φῶς", "φῶς", "nnnsc"), ("καὶ", "καί", "cc"),
     ("ἐγένετο", "γίνομαι", "viam3s"), ("φῶς", "φῶς", "nnnsc")],
    [("καὶ", "καί", "cc"), ("εἶδεν", "ὁράω", "viaa3s"), ("ὁ", "ὁ", "dnms"), ("θεὸς", "θεός", "nnmsc"),
     ("τὸ", "ὁ", "dans"), ("φῶς", "φῶς", "nansc"), ("ὅτι", "ὅτι", "cs"), ("καλόν", "καλός", "annnsn"),
     ("καὶ", "καί", "cc"), ("διεχώρισεν", "διαχωρίζω", "viaa3s"), ("ὁ", "ὁ", "dnms"), ("θεὸς", "θεός", "nnmsc"),
     ("ἀνὰ", "ἀνά", "pa"), ("μέσον", "μέσος", "aansn"), ("τοῦ", "ὁ", "dgns"), ("φωτὸς", "φῶς", "ngnsc"),
     ("καὶ", "καί", "cc"), ("ἀνὰ", "ἀνά", "pa"), ("μέσον", "μέσος", "aansn"), ("τοῦ", "ὁ", "dgns"),
     ("σκότους", "σκότος", "ngnsc")],
    [("καὶ", "καί", "cc"), ("ἐκάλεσεν", "καλέω", "viaa3s"), ("ὁ", "ὁ", "dnms"), ("θεὸς", "θεός", "nnmsc"),
     ("τὸ", "ὁ", "dans"), ("φῶς", "φῶς", "nansc"), ("ἡμέραν", "ἡμέρα", "nafsc"), ("καὶ", "καί", "cc"),
     ("τὸ", "ὁ", "dans"), ("σκότος", "σκότος", "nansc"), ("ἐκάλεσεν", "καλέω", "viaa3s"),
     ("νύκτα", "νύξ", "nafsc"), ("καὶ", "καί", "cc"), ("ἐγένετο", "γίνομαι", "viam3s"),
     ("ἑσπέρα", "ἑσπέρα", "nnfsc"), ("καὶ", "καί", "cc"), ("ἐγένετο", "γίνομαι", "viam3s"),
     ("πρωί", "πρωί", "b"), ("ἡμέρα", "ἡμέρα", "nnfsc"), ("μία", "εἷς", "annfsn")],
]

# Hebrew Bible, Genèse 1:1-5 (logical order; handmade.py writes it in display order).
HEBREW_GEN_1 = """בְּרֵאשִׁית בָּרָא אֱלֹהִים אֵת הַשָּׁמַיִם וְאֵת הָאָרֶץ׃
וְהָאָרֶץ הָיְתָה תֹהוּ וָבֹהוּ וְחֹשֶׁךְ עַל־פְּנֵי תְהוֹם וְרוּחַ אֱלֹהִים מְרַחֶפֶת עַל־פְּנֵי הַמָּיִם׃
וַיֹּאמֶר אֱלֹהִים יְהִי אוֹר וַיְהִי־אוֹר׃
וַיַּרְא אֱלֹהִים אֶת־הָאוֹר כִּי־טוֹב וַיַּבְדֵּל אֱלֹהִים בֵּין הָאוֹר וּבֵין הַחֹשֶׁךְ׃
וַיִּקְרָא אֱלֹהִים לָאוֹר יוֹם וְלַחֹשֶׁךְ קָרָא לָיְלָה וַיְהִי־עֶרֶב וַיְהִי־בֹקֶר יוֹם אֶחָד׃"""

# Strong numbers of the words of Genèse 1:1-5 above (maqqef-joined words count apart).
HEBREW_GEN_1_STRONG = [
    ["7225", "1254", "430", "853", "8064", "853", "776"],
    ["776", "1961", "8414", "922", "2822", "5921", "6440", "8415", "7307", "430", "7363", "5921", "6440", "4325"],
    ["559", "430", "1961", "216", "1961", "216"],
    ["7200", "430", "853", "216", "3588", "2896", "914", "430", "996", "216", "996", "2822"],
    ["7121", "430", "216", "3117", "2822", "7121", "3915", "1961", "6153", "1961", "1242", "3117", "259"],
]

# Delitzsch Hebrew New Testament, Jean 1:1-3.
HEBREW_JEAN_1 = """בְּרֵאשִׁית הָיָה הַדָּבָר וְהַדָּבָר הָיָה אֵת הָאֱלֹהִים וֵאלֹהִים הָיָה הַדָּבָר׃
הוּא הָיָה בְרֵאשִׁית אֵת הָאֱלֹהִים׃
הַכֹּל נִהְיָה עַל־יָדוֹ וּמִבַּלְעָדָיו לֹא נִהְיָה כָּל־אֲשֶׁר נִהְיָה׃"""

# Transliterated Hebrew Bible and Greek New Testament (our own simple transliteration).
TRANS_GEN_1 = """bere'shit bara' 'elohim 'et hashamayim we'et ha'arets.
weha'arets hayetah tohu wabohu wehoshek 'al-pene tehom weruah 'elohim merahephet 'al-pene hammayim.
wayyo'mer 'elohim yehi 'or wayehi-'or."""
TRANS_JEAN_1 = """en arche en ho logos kai ho logos en pros ton theon kai theos en ho logos.
houtos en en arche pros ton theon.
panta di' autou egeneto kai choris autou egeneto oude hen. ho gegonen"""
