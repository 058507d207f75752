"""Hand-made samples of the English Bible dictionaries under modules/dictionnaires/.

The 19th-century works carry short public-domain wording; Vine's and Nelson's carry our own
placeholder text in their layouts. Entries hold the cases the look-ups must get right
(Abraham beside Abrahams and Abraham-bosom, MOSES twice in ATSBD, a short ATSBD line, a Wace
run of fourteen blanks, ISBE's ABEL (1)).
"""

D = "modules/dictionnaires/"


def dollar(entries):
    lines = []
    for i, (head, body) in enumerate(entries, 1):
        lines.append("\\%s\\ %s" % (head, body[0]))
        lines.extend(body[1:])
        lines.append("$$T%07d" % i)
    return lines


def write_all(write):
    write(D + "easton.txt", dollar([
        ("Abraham", ["father of a multitude, son of Terah, was born in Ur of the Chaldees.",
                     "He was called to leave his country for a land that God would show him."]),
        ("Abrahams", ["(placeholder) a head word that the search for Abraham must not find."]),
        ("Abraham-bosom", ["Abraham's bosom: the place of rest of the righteous dead (Luke 16:22)."]),
        ("Moses", ["drawn out of the water; the great lawgiver of Israel (Exodus 2:10)."]),
    ]))
    write(D + "smith.txt", dollar([
        ("Abraham", ["originally Abram, the son of Terah, and founder of the great Hebrew nation."]),
        ("Moses", ["the legislator of the Jewish people, of the tribe of Levi."]),
    ]))
    write(D + "isbe.txt", dollar([
        ("ABRAHAM", ["a'-bra-ham: the friend of God and father of the faithful."]),
        ("ABEL", ["a'-bel: the second son of Adam and Eve, a keeper of sheep."]),
    ]))
    write(D + "hitch.txt", dollar([
        ("Abraham", ["father of a great multitude"]),
        ("Aaron", ["a teacher; lofty; mountain of strength"]),
    ]))
    write(D + "ATSBD.txt", [
        "MOSES",
        "The great lawgiver of the Hebrews, of the tribe of Levi, born in Egypt",
        "",
        "and hidden by his mother in an ark of bulrushes by the river.",
        "AARON",
        "The son of Amram and Jochebed, elder brother of Moses.",
        "MOSES",
        "His burial place was hidden, that it might not be honoured.",
        "ABEL",
        "Vanity.",
        "ABNER",
        "The son of Ner and captain of the host of Saul, king of Israel.",
    ])
    write(D + "WBST/a.txt", [
        "Abase v. t. To lower or depress; to throw or cast down.",
        "Abbey n. A monastery or society of persons secluded from the world.",
        "Abbey n. The church of a monastery.",
        "Abbot n. The superior of an abbey.",
    ])
    write(D + "WBST/m.txt", ["Manna n. The food supplied to the Israelites in the wilderness."])
    write(D + "nuttall.txt", [
        "AARON, the elder brother of Moses, and first high-priest of the",
        "Jews; died on Mount Hor, aged 123.",
        "",
        "MOSES, the great leader and legislator of the Jews, born in Egypt.",
        "",
    ])
    write(D + "wace.txt", [
        "   Arius, a presbyter of Alexandria, from whom the Arian heresy is named,",
        "taught that the Son was a creature, made              out of nothing.",
        "Athanasius.",
        "   Athanasius, bishop of Alexandria, defender of the Nicene faith against Arius.",
        "End.",
    ])
    write(D + "Vine.txt", [
        "Word: Love (Noun and Verb)",
        "[ A-1, Verb, G25, agapao ]",
        "(placeholder) the love that seeks the good of the one loved.",
        "\u00ab",
        "[ A-2, Verb, G5368, phileo ]",
        "(placeholder) the love of friendship and affection.",
        "\u00ab",
        "Word: Beloved",
        "[ A-1, Adjective, g27, agapetos ]",
        "(placeholder) loved, dear; compare G25, the verb.",
        "\u00ab",
        "Word: Power",
        "[ A-1, Noun, G1411, dunamis ]",
        "(placeholder) ability, might; not the verb of G125, text.",
        "\u00ab",
    ])
    write(D + "listenelson.txt", ["ABIDE", "GOD", "LORD"])
    write(D + "nelson.txt", [
        "TO ABIDE",
        "yashab (3427), to dwell, sit, remain.",
        "(placeholder) the verb of settled dwelling in the land?",
        "GOD",
        "'elohim (430), God, gods.",
        "(placeholder) the plural of majesty, used of the true God.",
        "'el (410), God, mighty one.",
        "(placeholder) the short form.",
        "LORD",
        "YHWH (3068), the name of God.",
        "(placeholder) the covenant name.",
        "",
    ])
    write(D + "nelson.htm", ["<html><body><h3>Nelson's Expository Dictionary of Old Testament Words</h3>",
                             "<p>Tapez un mot anglais ou un num\u00e9ro Strong.</p></body></html>"])
    write(D + "liste_FBD.txt", ["??AARON", "??ABEL", "??JACOB'S WELL", "??MOSES", "---"])
    write(D + "FBD.txt", [
        "AARON",
        "Son of Amram and Jochebed, of the tribe of Levi. He was the mouth of Moses before God.",
        "1. His call 2. His priesthood_His death on Mount Hor.",
        "ABEL",
        "Keeper of sheep; his offering was accepted by faith.",
        "JACOB'S WELL",
        "At Sychar, where the Lord spoke with the woman of Samaria.",
        "MOSES",
        "The lawgiver, drawn out of the water by Pharaoh's daughter.",
    ])
    write(D + "liste_ISBE.txt", ["ABEL (1)", "ABEL (2)", "ABRAHAM"])
    write(D + "isbe2.txt", [
        "ABEL",
        "<p>a'-bel ($hebhel$): the second son of Adam and Eve.</p>",
        "",
        "ABEL (2)",
        "<p>a place name, a meadow.</p>",
        "",
        "ABRAHAM",
        "<p>the friend of God.</p>",
        "",
    ])
    write(D + "ISBE.htm", ["<html><body><h3>International Standard Bible Encyclopedia</h3></body></html>"])
    write("modules/ISBE/isbe.html", ["<html><body><h1>ISBE</h1><p>Articles A-Z.</p></body></html>"])
