#!/usr/bin/env python3
"""Writes normalise_fr/abbrev_lists_cfr.cpp: the French abbreviation lists
(abbreviations before a number, dotted acronyms, dotted and undotted
abbreviations, titles and short forms, the multi-word form, the title lists
of name runs) as Latin-1 tables sorted for their searches.

Sources: the keys are the engine's own list of French short forms; the
expansions are ordinary French words and phrases written for this project.
Every expansion word is a word of the French word list of Debian's
`wfrench` (/usr/share/dict/french, GPL-2+), or of the short reviewed
ALLOWED list below (proper names, Latin, letters and forms the word list
lacks).

Usage:
  tools/abbrev_lists_cfr/make_abbrev_lists_cfr.py > normalise_fr/abbrev_lists_cfr.cpp
  tools/abbrev_lists_cfr/make_abbrev_lists_cfr.py --check [WORDLIST]
"""
import sys

# Keys searched without regard to case are sorted in the engine's folded
# order (Latin-1 capitals to small letters), the others in byte order.

NUMBER_CONTEXT = [  # searched 'I'
    ("art", "article"), ("bp", "boîte postale"), ("ca", "circa"), ("chap", "chapitre"),
    ("dim", "dimanche"), ("ex", "exemple"), ("fasc", "fascicule"), ("fig", "figure"),
    ("jeu", "jeudi"), ("livr", "livraison"), ("lun", "lundi"), ("mar", "mardi"),
    ("mer", "mercredi"), ("n:o", "numéro"), ("no", "numéro"), ("n°", "numéro"), ("nº", "numéro"),
    ("p", "page"), ("pag", "page"), ("par", "paragraphe"), ("pp", "pages"), ("ptie", "partie"),
    ("sam", "samedi"), ("v", "volume"), ("ven", "vendredi"), ("vol", "volume"),
    ("vol no", "volume numéro"), ("vol nr", "volume numéro"), ("vol. no", "volume numéro"),
    ("vol. nr", "volume numéro"), ("éd", "édition"),
]

DOTTED_ACRONYMS = [  # searched 'S'
    ("A.C.N.", "A C N"), ("A.M.", "avant midi"), ("A.P.I.", "A P I"), ("Alb.", "Alberta"),
    ("B.O.F.", "beurre oeufs fromages"), ("B.P.", "boîte postale"), ("C.A.", "chiffre d'affaires"),
    ("C.N.", "Canadien National"), ("C.N.S.", "C N S"), ("C.P.", "case postale"), ("C.P.I.", "C P I"),
    ("C.Q.F.D.", "ce qu'il fallait démontrer"), ("C.R.", "compte rendu"), ("C.S.", "C S"),
    ("E.V.", "en ville"), ("F.G.", "frais généraux"), ("F.S.A.", "F S A"), ("H.T.", "hors taxes"),
    ("Ing.", "ingénieur"), ("J.O.", "jeux olympiques"), ("M.", "monsieur"), ("M.A.", "maîtrise ès arts"),
    ("MM.", "messieurs"), ("N.B.", "nota bene"), ("N.D.", "Notre-Dame"), ("N.D.T.", "note du traducteur"),
    ("N.P.A.I.", "n'habite pas à l'adresse indiquée"), ("N.S.", "Nouvelle-Écosse"), ("Neg.", "négatif"),
    ("Ont.", "Ontario"), ("R.-V.", "rendez-vous"), ("R.A.S.", "rien à signaler"),
    ("R.I.P.", "repose en paix"), ("R.P.", "révérend père"), ("RDV.", "rendez-vous"),
    ("S.A.", "société anonyme"), ("S.A.I.", "Son Altesse Impériale"), ("S.A.R.", "Son Altesse Royale"),
    ("S.E.", "Son Excellence"), ("S.M.", "Sa Majesté"), ("S.S.", "Sa Sainteté"), ("SS.", "saints"),
    ("Sask.", "Saskatchewan"), ("Sig.", "signature"), ("Tél.", "téléphone"), ("X.O.", "X O"),
    ("Z.A.", "zone d'activité"), ("Z.A.C.", "zone d'aménagement concerté"), ("Z.I.", "zone industrielle"),
    ("auj.", "aujourd'hui"), ("bcp.", "beaucoup"), ("ir.", "ingénieur"), ("jms.", "jamais"),
    ("gvt.", "gouvernement"), ("lgtps.", "longtemps"), ("mdr.", "mort de rire"), ("mvt.", "mouvement"),
    ("pb.", "problème"), ("pdt.", "pendant"), ("pq.", "pourquoi"), ("sam.", "samedi"),
    ("svt.", "souvent"), ("tjs.", "toujours"), ("tps.", "temps"), ("ts.", "tous"), ("tt.", "tout"),
]

DOTTED = [  # searched 'I'; "fém." is written twice in the source list and kept once
    ("6'gar.", "cigare"), ("abr.", "abréviation"), ("ac.", "académie"), ("acad.", "académie"),
    ("accomp.", "accompagnement"), ("act.", "action"), ("ad lib.", "ad libitum"), ("adr.", "adresse"),
    ("alg.", "algèbre"), ("amén.", "aménagement"), ("ann.", "annexe"), ("ap. j.-c.", "après Jésus-Christ"),
    ("approx.", "approximativement"), ("apr.", "après"), ("apr. j.-c.", "après Jésus-Christ"),
    ("arr.", "arrondissement"), ("art. préc.", "article précédent"), ("asc.", "ascenseur"),
    ("assoc.", "association"), ("athlé.", "athlétisme"), ("auj.", "aujourd'hui"),
    ("automat.", "automatique"), ("av.", "avenue"), ("av. j.-c.", "avant Jésus-Christ"),
    ("avant j.-c.", "avant Jésus-Christ"), ("ave.", "avenue"), ("balc.", "balcon"), ("ban.", "banlieue"),
    ("bibl.", "bibliothèque"), ("blbliogr.", "bibliographie"), ("bld.", "boulevard"), ("blv.", "boulevard"),
    ("bout.", "boutique"), ("bur.", "bureau"), ("c-à-d.", "c'est-à-dire"), ("c.-a-d.", "c'est-à-dire"),
    ("c.-b.", "Colombie-Britannique"), ("c.-à-.d.", "c'est-à-dire"), ("c.-à-d.", "c'est-à-dire"),
    ("c.a.", "courant alternatif"), ("c.a.d.", "c'est-à-dire"), ("c.c.", "copie conforme"),
    ("c.c.p.", "compte chèque postal"), ("c.q.f.d.", "ce qu'il fallait démontrer"), ("carac.", "caractère"),
    ("ccial.", "commercial"), ("ccp.", "compte chèque postal"), ("cdt.", "commandant"), ("cf.", "confer"),
    ("ch.", "chambre"), ("ch.-l.", "chef-lieu"), ("chap.", "chapitre"), ("chf. cent.", "chauffage central"),
    ("cie.", "compagnie"), ("cin.", "cinéma"), ("cntre.", "centre"), ("collabo.", "collaboration"),
    ("comm.", "commune"), ("conf.", "conférence"), ("config.", "configuration"), ("constr.", "construction"),
    ("contr.", "contrat"), ("coop.", "coopérative"), ("correc.", "correction"), ("cpgn.", "campagne"),
    ("ctre.", "centre"), ("ctre. ccial.", "centre commercial"), ("cuis.", "cuisine"), ("dep.", "depuis"),
    ("dest.", "destinataire"), ("diff.", "diffusion"), ("dim.", "dimanche"), ("dir.", "direction"),
    ("div.", "divers"), ("doc.", "document"), ("drap.", "drapeau"), ("dém.", "démonstration"),
    ("e. g.", "par exemple"), ("e.g.", "par exemple"), ("e.v.", "en ville"), ("en partic.", "en particulier"),
    ("enr.", "enregistrée"), ("env.", "environ"), ("esc.", "escalier"), ("et al.", "et autres"),
    ("etc.", "et cetera"), ("excl.", "exclusivement"), ("exempl.", "exemplaire"), ("expo.", "exposition"),
    ("fasc.", "fascicule"), ("faub.", "faubourg"), ("fig.", "figure"), ("fl.", "fleuve"),
    ("fluo.", "fluorescent"), ("fr.", "français"), ("féd.", "fédéral"), ("fém.", "féminin"),
    ("févr.", "février"), ("g.-b.", "Grande-Bretagne"), ("gouv.", "gouvernement"), ("grav.", "gravure"),
    ("génér.", "général"), ("hab.", "habitants"), ("hist.", "histoire"), ("hor.", "horaire"),
    ("hum", "humour"), ("hyp.", "hypothèse"), ("i.e.", "c'est-à-dire"), ("ibid.", "ibidem"), ("id.", "idem"),
    ("imm.", "immeuble"), ("impr.", "imprimerie"), ("inc.", "incorporée"), ("incl.", "inclus"),
    ("ind.", "industrie"), ("indisp.", "indispensable"), ("infl.", "influence"), ("int.", "intérieur"),
    ("interj.", "interjection"), ("introd.", "introduction"), ("inv.", "invariable"),
    ("j-c.", "Jésus-Christ"), ("j.-c.", "Jésus-Christ"), ("jan.", "janvier"), ("janv.", "janvier"),
    ("jap.", "japonais"), ("jr.", "junior"), ("l'e.", "l'est"), ("larg.", "largeur"),
    ("ling.", "linguistique"), ("ll.aa.", "Leurs Altesses"), ("ll.ee.", "Leurs Excellences"),
    ("ll.mm.", "Leurs Majestés"), ("loc.", "locution"), ("loc. cit.", "loco citato"), ("log.", "logement"),
    ("lun.", "lundi"), ("masc.", "masculin"), ("mens.", "mensuel"), ("mod.", "moderne"),
    ("ms.", "manuscrit"), ("mus.", "musique"), ("métrop.", "métropole"), ("n.-b.", "Nouveau-Brunswick"),
    ("n.-é.", "Nouvelle-Écosse"), ("n.b.", "nota bene"), ("n.d.a.", "note de l'auteur"),
    ("n.d.e.", "note de l'éditeur"), ("n.d.l.r.", "note de la rédaction"), ("n.d.t.", "note du traducteur"),
    ("n/réf.", "notre référence"), ("nbre.", "nombre"), ("nr.", "numéro"), ("objec.", "objectif"),
    ("op.", "opus"), ("p. ex.", "par exemple"), ("p.-s.", "post-scriptum"), ("p.c.", "pour cent"),
    ("p.c.c.", "pour copie conforme"), ("p.cent.", "pour cent"), ("p.ex.", "par exemple"),
    ("p.i.", "par intérim"), ("p.j.", "pièce jointe"), ("p.o.", "par ordre"), ("p.p.", "par procuration"),
    ("par ex.", "par exemple"), ("paragr.", "paragraphe"), ("patiss.", "pâtisserie"), ("pav.", "pavillon"),
    ("pers.", "personne"), ("phot.", "photographie"), ("pisc.", "piscine"), ("pl.", "place"),
    ("possib.", "possibilité"), ("posth.", "posthume"), ("pp.", "pages"), ("proch.", "prochain"),
    ("prof.", "professeur"), ("propri.", "propriétaire"), ("prov.", "province"), ("prox.", "proximité"),
    ("pâtiss.", "pâtisserie"), ("qcq.", "quelconque"), ("qq ch.", "quelque chose"),
    ("qq.ch.", "quelque chose"), ("qqch.", "quelque chose"), ("qqn.", "quelqu'un"),
    ("r.-de-ch.", "rez-de-chaussée"), ("r.s.v.p.", "répondez s'il vous plaît"), ("rem.", "remarque"),
    ("rsvp.", "répondez s'il vous plaît"), ("récep.", "réception"), ("réf.", "référence"),
    ("s.d.", "sans date"), ("s. d'eau.", "salle d'eau"), ("s.l.", "sans lieu"),
    ("s.l.n.d.", "sans lieu ni date"), ("s.o.", "sans objet"), ("s.v.p.", "s'il vous plaît"),
    ("sect.", "section"), ("sing.", "singulier"), ("spéc.", "spécialité"), ("sq.", "et suivante"),
    ("sqq.", "et suivantes"), ("sté.", "société"), ("suppl.", "supplément"), ("svp.", "s'il vous plaît"),
    ("symb.", "symbole"), ("syst.", "système"), ("sécu.", "sécurité"), ("séj.", "séjour"),
    ("sép.", "séparé"), ("t. n.-o.", "Territoires du Nord-Ouest"), ("t.-n.", "Terre-Neuve"),
    ("t.s.v.p.", "tournez s'il vous plaît"), ("temp.", "température"), ("tr.", "tour"),
    ("troph.", "trophée"), ("tél. cell.", "téléphone cellulaire"), ("tél.", "téléphone"),
    ("téléc.", "télécopieur"), ("urba.", "urbanisme"), ("v/réf.", "votre référence"), ("vb.", "verbe"),
    ("ven.", "vendredi"), ("voc.", "vocabulaire"), ("vs.", "contre"), ("y c.", "y compris"),
    ("y.c.", "y compris"), ("v.t.", "verbe transitif"), ("° c.", "degrés Celsius"),
    ("° f.", "degrés Fahrenheit"), ("° k.", "kelvins"), ("°c.", "degrés Celsius"),
    ("°f.", "degrés Fahrenheit"), ("°k.", "kelvins"), ("é.-u.", "États-Unis"), ("éd.", "édition"),
    ("éduc.", "éducation"), ("ét.", "étage"),
]

TITLES = [  # titles and short forms, searched 'S'
    ("Dr", "docteur"), ("HT", "hors taxes"), ("Ier", "premier"), ("J.O", "jeux olympiques"),
    ("Jr", "junior"), ("MHz", "mégahertz"), ("MM", "messieurs"), ("Me", "maître"),
    ("Mgr", "monseigneur"), ("M°", "métro"), ("Pr", "professeur"), ("RDV", "rendez-vous"),
    ("St", "saint"), ("Ste", "sainte"), ("XIIe", "douzième"), ("XIXe", "dix neuvième"),
    ("XVIIIe", "dix huitième"), ("XVe", "quinzième"), ("auj", "aujourd'hui"), ("bcp", "beaucoup"),
    ("gvt", "gouvernement"), ("kW", "kilowatt"), ("kWh", "kilowattheure"), ("lgtps", "longtemps"),
    ("mdr", "mort de rire"), ("mvt", "mouvement"), ("pb", "problème"), ("pdt", "pendant"),
    ("pq", "pourquoi"), ("svt", "souvent"), ("tjs", "toujours"), ("tps", "temps"), ("ts", "tous"),
    ("tt", "tout"),
]

UNDOTTED = [  # searched 'I'; "exp" and "qsp" are written twice in the source list and kept once
    ("6'gar", "cigare"), ("a/s", "aux soins de"), ("abbevile", "Abbeville"), ("abr", "abréviation"),
    ("abréviat°", "abréviation"), ("agefiph", "A G E F I P H"), ("amgt", "aménagement"),
    ("anc. franç", "ancien français"), ("ap. j-c", "après Jésus-Christ"), ("app", "appartement"),
    ("appt", "appartement"), ("apr. j-c", "après Jésus-Christ"), ("apr. j.-c", "après Jésus-Christ"),
    ("assos", "associations"), ("av. j-c", "avant Jésus-Christ"), ("av. j.-c", "avant Jésus-Christ"),
    ("ave", "avenue"), ("avk", "avec"), ("avt", "avant"), ("b.t.p", "bâtiment et travaux publics"),
    ("b2b", "entreprise à entreprise"), ("bcp", "beaucoup"), ("bd", "boulevard"),
    ("bdc", "bon de commande"), ("biobeds", "lits biologiques"), ("blv", "boulevard"),
    ("blvd", "boulevard"), ("bât.", "bâtiment"), ("c-a-d", "c'est-à-dire"), ("c-v", "curriculum vitae"),
    ("c-à-d", "c'est-à-dire"), ("c.-b", "Colombie-Britannique"), ("c.a.d", "c'est-à-dire"),
    ("c/c", "compte courant"), ("c/o", "aux soins de"), ("carac", "caractère"),
    ("ccp", "compte chèque postal"), ("ch.-l", "chef-lieu"), ("chpnat", "championnat"),
    ("cm", "centimètre"), ("comme d'hab", "comme d'habitude"), ("cpdt", "cependant"),
    ("ctre. ccial", "centre commercial"), ("dcs", "décès"), ("dpdv ", "du point de vue"),
    ("ds", "dans"), ("dsl", "désolé"), ("dvt", "devant"), ("dz", "douzaine"), ("dép", "département"),
    ("et. nf", "état neuf"), ("etc", "et cetera"), ("exp", "expéditeur"), ("extranet", "extranet"),
    ("fg", "faubourg"), ("franctv", "France Télévisions"), ("févr", "février"),
    ("g.-b", "Grande-Bretagne"), ("gd", "grand"), ("huffpost", "Huffington Post"), ("incl", "inclus"),
    ("j-c", "Jésus-Christ"), ("jms", "jamais"), ("kg", "kilogramme"), ("km", "kilomètre"),
    ("ll.aa", "Leurs Altesses"), ("ll.ee", "Leurs Excellences"), ("ll.mm", "Leurs Majestés"),
    ("loc", "locution"), ("logt", "logement"), ("m-à-j", "mise à jour"), ("messrs", "messieurs"),
    ("mgr", "monseigneur"), ("ml", "millilitre"), ("mlle", "mademoiselle"), ("mlles", "mesdemoiselles"),
    ("mme", "madame"), ("mmes", "mesdames"), ("mr", "monsieur"), ("mrs", "madame"),
    ("n.-b", "Nouveau-Brunswick"), ("n.-é", "Nouvelle-Écosse"), ("n/", "notre"),
    ("n/réf", "notre référence"), ("nbre", "nombre"), ("ns", "nous"), ("n°", "numéro"), ("nº", "numéro"),
    ("nég°", "négociant"), ("op. cit", "opere citato"), ("opt", "option"), ("p. ex", "par exemple"),
    ("p.-s", "post-scriptum"), ("pb", "problème"), ("pdt", "pendant"), ("plrs", "plusieurs"),
    ("pm", "après-midi"), ("pt", "point"), ("pts", "points"), ("pv", "procès-verbal"),
    ("qcq", "quelconque"), ("qd", "quand"), ("qed", "ce qu'il fallait démontrer"), ("qq", "quelques"),
    ("qq ch", "quelque chose"), ("qq.ch", "quelque chose"), ("qqa", "quelqu'un"),
    ("qqch", "quelque chose"), ("qqf", "quelquefois"), ("qqn", "quelqu'un"),
    ("qsp", "quantité suffisante pour"), ("qté", "quantité"), ("r.-de-ch", "rez-de-chaussée"),
    ("r.-v", "rendez-vous"), ("rd", "route"), ("rsvp", "répondez s'il vous plaît"),
    ("s. d'eau", "salle d'eau"), ("s.v.p", "s'il vous plaît"), ("s.v.t", "s'il vous plaît"),
    ("s/nm", "sans nom"), ("s/o", "sans objet"), ("s/terrain", "sur terrain"), ("s/w", "logiciel"),
    ("sgdg", "sans garantie du gouvernement"), ("slt", "salut"), ("ssi", "si et seulement si"),
    ("stp", "s'il te plaît"), ("sté", "société"), ("svp", "s'il vous plaît"), ("t.-n", "Terre-Neuve"),
    ("tgv", "train à grande vitesse"), ("tjr", "toujours"), ("tlm", "tout le monde"),
    ("toys'r'us", "toïzarosse"), ("tq", "tel que"), ("tr/s", "tours par seconde"), ("ts", "tous"),
    ("tsf", "télégraphie sans fil"), ("tt", "tout"), ("tél", "téléphone"), ("v/réf", "votre référence"),
    ("vs", "contre"), ("y cis", "y compris"), ("°c", "degrés Celsius"), ("°f", "degrés Fahrenheit"),
    ("°k", "kelvins"), ("à.p", "à partir"), ("é.-u", "États-Unis"),
]

MULTI_WORD = [("Cuil. à s", "cuillerées à soupe")]

# Title lists of name runs (the reading is the singular field).
TITLES_CIVIL = [  # 'S'
    ("Cdt", "Commandant"), ("Cel", "Colonel"), ("Ctesse", "Comtesse"), ("Gal", "Général"),
    ("Lt", "Lieutenant"), ("M", "Monsieur"), ("S.-Lt", "Sous-Lieutenant"),
]
TITLES_UNDOTTED = [  # 'I'
    ("doct", "docteurs"), ("dr", "docteur"), ("drs", "docteurs"), ("pr", "professeur"),
    ("prof", "professeur"), ("prs", "professeurs"),
]
TITLES_DOTTED = [("Dr.", "docteur"), ("Prof.", "professeur"), ("dr.", "docteur"), ("prof.", "professeur")]  # 'S'

# Words the French word list lacks, reviewed one by one: names of places,
# people and firms, Latin, and the reading of a brand name.
ALLOWED = {
    "Abbeville", "Alberta", "Bretagne", "Brunswick", "Celsius", "Colombie", "E", "Fahrenheit", "France", "Huffington",
    "Ontario", "Post", "Saskatchewan",
    "ad", "circa", "citato", "libitum", "loco", "opere", "post", "scriptum", "toïzarosse",
}


def fold(b):
    if 0x41 <= b <= 0x5A or (0xC0 <= b <= 0xDE and b != 0xD7):
        return b + 32
    return b


def key_bytes(key, folded):
    data = key.encode("cp1252")
    return bytes(fold(b) for b in data) if folded else data


def unique_sorted(rows, folded):
    seen = {}
    for key, value in rows:
        k = key_bytes(key, folded)
        if k not in seen:
            seen[k] = (key, value)
    return [seen[k] for k in sorted(seen)]


def escape(text):
    out = []
    data = text.encode("cp1252")
    for i, b in enumerate(data):
        if b >= 0x80:
            out.append("\\x%02x" % b)
            # A hex escape runs on into a following hex digit: close the literal.
            if i + 1 < len(data) and chr(data[i + 1]) in "0123456789abcdefABCDEF":
                out.append('" "')
        elif b in (0x22, 0x5C):
            out.append("\\" + chr(b))
        else:
            out.append(chr(b))
    return '"' + "".join(out) + '"'


TABLES = [
    # (C name, count constant, rows, folded, record)
    ("FrAbbrevNumberContext", "kFrAbbrevNumberContextCount", NUMBER_CONTEXT, True, "AbbrevEntry"),
    ("FrAbbrevDottedAcronyms", "kFrAbbrevDottedAcronymCount", DOTTED_ACRONYMS, False, "AbbrevEntry"),
    ("FrAbbrevDotted", "kFrAbbrevDottedCount", DOTTED, True, "AbbrevEntry"),
    ("FrAbbrevTitles", "kFrAbbrevTitleCount", TITLES, False, "AbbrevEntry"),
    ("FrAbbrevUndotted", "kFrAbbrevUndottedCount", UNDOTTED, True, "AbbrevEntry"),
    ("FrAbbrevMultiWord", "kFrAbbrevMultiWordCount", MULTI_WORD, False, "AbbrevEntry"),
    ("FrTitlesCivil", "kFrTitleCivilCount", TITLES_CIVIL, False, "UnitEntry"),
    ("FrTitlesUndotted", "kFrTitleUndottedCount", TITLES_UNDOTTED, True, "UnitEntry"),
    ("FrTitlesDotted", "kFrTitleDottedCount", TITLES_DOTTED, False, "UnitEntry"),
]


def check(path):
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            words.add(line.strip())
    missing = []
    for _, _, rows, _, _ in TABLES:
        for key, value in rows:
            for part in value.replace("-", " ").split():
                if part in words:
                    continue  # "aujourd'hui", "quelqu'un"
                for piece in part.split("'"):
                    if piece == "" or piece in ALLOWED or piece in words or piece.lower() in words:
                        continue
                    if piece in ("l", "d", "c", "s", "n", "qu", "m", "t", "j"):
                        continue  # elided articles and pronouns
                    missing.append((key, piece))
    for key, piece in missing:
        print("not in the word list: %r (%s)" % (piece, key))
    for name, _, rows, _, _ in TABLES:
        for key, value in rows:
            if len(key.encode("cp1252")) >= 30 or len(value.encode("cp1252")) >= 90:
                print("too long for its field: %s %r" % (name, key))
                missing.append((key, value))
    return 1 if missing else 0


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--check":
        sys.exit(check(sys.argv[2] if len(sys.argv) > 2 else "/usr/share/dict/french"))
    print("// Generated by tools/abbrev_lists_cfr/make_abbrev_lists_cfr.py; edit the tool, not this file.")
    print("//")
    print("// The French abbreviation lists. Keys: the engine's list of French short forms.")
    print("// Expansions: French words and phrases written for this project, each word")
    print("// from Debian's wfrench word list (GPL-2+) or the tool's reviewed allow-list.")
    print("// Lists searched without regard to case are in folded order, the others in")
    print("// byte order; a key written twice in the source list is kept once.")
    print('#include "normalise_fr/abbrev_cfr.h"')
    for name, count, rows, folded, record in TABLES:
        rows = unique_sorted(rows, folded)
        print()
        print("const %s %s[%s] = {" % (record, name, count))
        for key, value in rows:
            extra = ', "", ""' if record == "UnitEntry" else ""
            print("    {%s, %s%s}," % (escape(key), escape(value), extra))
        print("};")
        print("static_assert(sizeof %s / sizeof %s[0] == %d);" % (name, name, len(rows)))


if __name__ == "__main__":
    main()
