#!/usr/bin/env python3
"""Writes normalise_en/address_lists.cpp: the street, unit, direction and
region lists that street addresses and postal codes are read with.

Sources:
- Street suffixes, the abbreviations inside street names and secondary
  unit designators: USPS Publication 28, Postal Addressing Standards,
  appendices C1 and C2 (a work of the United States government, public
  domain). Each key below is one of the commonly
  used forms Publication 28 lists for a suffix; the expansion is the
  suffix's primary name, written in title case.
- State and territory codes and names: ISO 3166-2:US from Debian's
  iso-codes (/usr/share/iso-codes/json/iso_3166-2.json, LGPL-2.1+), with the
  three freely associated states that USPS Publication 28 appendix B codes
  as well (FM, MH, PW). The older abbreviations are the traditional forms
  of the United States Government Publishing Office style manual (public
  domain), keyed to their row of the code list.
- Canadian provinces: Canada Post's symbols of the provinces and
  territories, with the older forms NF and PQ.

Usage: tools/address_lists/make_address_lists.py [ISO_3166_2_JSON] > normalise_en/address_lists.cpp
"""
import json
import sys

# Primary street name -> the abbreviations read as it.
STREET_SUFFIXES = {
    "Alley": "ALLEE ALLY ALY", "Annex": "ANEX ANNX ANX", "Arcade": "ARC",
    "Avenue": "AV AVE AVEN AVENU AVN AVNUE", "Bayou": "BAYOU BYU", "Beach": "BCH", "Bend": "BND",
    "Bluff": "BLF BLUF", "Bluffs": "BLFS", "Bottom": "BOT BOTTM BTM", "Boulevard": "BLVD BOUL BOULV",
    "Branch": "BR BRNCH", "Bridge": "BRDGE BRG", "Brook": "BRK", "Brooks": "BRKS", "Burg": "BG",
    "Burgs": "BGS", "Bypass": "BYP BYPA BYPAS BYPS", "Camp": "CMP CP", "Canyon": "CANYN CNYN CYN",
    "Cape": "CPE", "Causeway": "CAUSWAY CSWY", "Center": "CEN CENT CENTR CENTRE CNTER CNTR CTR",
    "Centers": "CTRS", "Circle": "CIR CIRC CIRCL CRCL CRCLE", "Circles": "CIRS", "Cliff": "CLF",
    "Cliffs": "CLFS", "Club": "CLB", "Common": "CMN", "Corner": "COR", "Corners": "CORS",
    "Course": "CRSE", "Court": "CRT CT", "Courts": "CTS", "Cove": "CV", "Coves": "CVS",
    "Creek": "CK CR CRK", "Crescent": "CRECENT CRES CRESENT CRSCNT CRSENT CRSNT", "Crest": "CRST",
    "Crossing": "CRSSING CRSSNG XING", "Crossroad": "XRD", "Curve": "CURV", "Dale": "DL", "Dam": "DM",
    "Divide": "DIV DV", "Drive": "DR DRIV DRV", "Drives": "DRS", "Estate": "EST", "Estates": "ESTS",
    "Expressway": "EXP EXPR EXPW EXPY", "Extension": "EXT EXTN EXTNSN", "Extensions": "EXTS",
    "Falls": "FLS", "Ferry": "FRRY FRY", "Field": "FLD", "Fields": "FLDS", "Flat": "FLT", "Flats": "FLTS",
    "Ford": "FRD", "Fords": "FRDS", "Forest": "FORESTS FRST", "Forge": "FORG FRG", "Forges": "FRGS",
    "Fork": "FRK", "Forks": "FRKS", "Fort": "FRT FT", "Freeway": "FREEWY FRWAY FRWY FWY",
    "Garden": "GARDN GDN GRDEN GRDN", "Gardens": "GDNS GRDNS", "Gateway": "GATEWY GATWAY GTWAY GTWY",
    "Glen": "GLN", "Glens": "GLNS", "Green": "GRN", "Greens": "GRNS", "Grove": "GROV GRV",
    "Groves": "GRVS", "Harbor": "HARB HARBR HBR HRBOR", "Harbors": "HBRS", "Haven": "HAVN HVN",
    "Heights": "HEIGHT HGTS HT HTS", "Highway": "HIGHWY HIWAY HIWY HWAY HWY", "Hill": "HL",
    "Hills": "HLS", "Hollow": "HLLW HOLW HOLWS", "Inlet": "INLT", "Island": "ISLND",
    "Islands": "ISLNDS ISS", "Junction": "JCT JCTION JCTN JUNCTN JUNCTON", "Junctions": "JCTNS JCTS",
    "Key": "KY", "Keys": "KYS", "Knoll": "KNL KNOL", "Knolls": "KNLS", "Lake": "LK", "Lakes": "LKS",
    "Landing": "LNDG LNDNG", "Lane": "LN", "Light": "LGT", "Lights": "LGTS", "Loaf": "LF", "Lock": "LCK",
    "Locks": "LCKS", "Lodge": "LDG LDGE LODG", "Manor": "MNR", "Manors": "MNRS", "Meadow": "MDW",
    "Meadows": "MDWS MEDOWS", "Mill": "ML", "Mills": "MLS", "Mission": "MISSN MSN MSSN",
    "Motorway": "MTWY", "Mount": "MNT MT", "Mountain": "MNTAIN MNTN MOUNTIN MTIN MTN",
    "Mountains": "MNTNS MTNS", "Neck": "NCK", "Orchard": "ORCH ORCHRD", "Oval": "OVL", "Overpass": "OPAS",
    "Park": "PK PRK", "Parkway": "PARKWY PKWAY PKWY PKY", "Parkways": "PKWYS", "Passage": "PSGE",
    "Pine": "PNE", "Pines": "PNES", "Place": "PL", "Plain": "PLN", "Plains": "PLAINES PLNS",
    "Plaza": "PLZ PLZA", "Point": "PT", "Points": "PTS", "Port": "PRT", "Ports": "PRTS",
    "Prairie": "PR PRARIE PRR", "Radial": "RAD RADIEL RADL", "Ranch": "RNCH", "Ranches": "RNCHS",
    "Rapid": "RPD", "Rapids": "RPDS", "Rest": "RST", "Ridge": "RDG RDGE", "Ridges": "RDGS",
    "River": "RIV RIVR RVR", "Road": "RD", "Roads": "RDS", "Route": "RTE", "Shoal": "SHL", "Shoals": "SHLS",
    "Shore": "SHOAR SHR", "Shores": "SHOARS SHRS", "Skyway": "SKWY", "Spring": "SPG SPNG SPRNG",
    "Springs": "SPGS SPNGS SPRNGS", "Spur": "SPUR", "Square": "SQ SQR SQRE SQU", "Squares": "SQRS SQS",
    "Station": "STA STATN STN", "Stravenue": "STRA STRAV STRAVE STRAVEN STRAVN STRVN STRVNUE",
    "Stream": "STREME STRM", "Street": "ST STR STRT", "Streets": "STS", "Summit": "SMT SUMIT SUMITT",
    # "TERRE" is the French form of a terrace seen in Canadian addresses.
    "Terrace": "TER TERR TERRE", "Throughway": "TRWY", "Trace": "TRCE", "Track": "TRAK TRK",
    "Tracks": "TRKS", "Trafficway": "TRFY", "Trail": "TR TRAILS TRL TRLS",
    "Tunnel": "TUNEL TUNL TUNLS TUNNELS TUNNL", "Turnpike": "TPK TPKE TRNPK TRPK TURNPK",
    "Underpass": "UPAS", "Union": "UN", "Unions": "UNS", "Valley": "VALLY VLLY VLY", "Valleys": "VLYS",
    "Viaduct": "VDCT VIADCT", "View": "VW", "Views": "VWS", "Village": "VILL VILLAG VILLG VILLIAGE VLG",
    "Villages": "VLGS", "Ville": "VL", "Vista": "VIS VIST VST VSTA", "Way": "WY", "Well": "WL", "Wells": "WLS",
}

STREET_WORDS = """Alley Annex Arcade Avenue Bayoo Beach Bend Bluff Bluffs Bottom Boulevard Branch Bridge Brook
Brooks Burg Burgs Bypass Camp Canyon Cape Causeway Center Centers Circle Circles Cliff Cliffs Club Common
Corner Corners Course Court Courts Cove Coves Creek Crescent Crest Crossing Crossroad Curve Dale Dam Divide
Drive Drives Estate Estates Expressway Extension Extensions Fall Falls Ferry Field Fields Flat Flats Ford
Fords Forest Forge Forges Fork Forks Fort Freeway Garden Gardens Gateway Glen Glens Green Greens Grove Groves
Harbor Harbors Haven Heights Highway Hill Hills Hollow Hollows Inlet Island Islands Isle Isles Junction
Junctions Key Keys Knoll Knolls Lake Lakes Land Landing Lane Light Lights Loaf Lock Locks Lodge Loop Loops
Mall Manor Manors Meadow Meadows Mews Mill Mills Mission Motorway Mount Mountain Mountains Neck Orchard Oval
Overpass Park Parks Parkway Parkways Pass Passage Path Paths Pike Pikes Pine Pines Place Plain Plains Plaza
Point Points Port Ports Prairie Radial Ramp Ranch Ranches Rapid Rapids Rest Ridge Ridges River Road Roads
Route Row Rue Run Shoal Shoals Shore Shores Skyway Spring Springs Spur Spurs Square Squares Station Stravenue
Stream Street Streets Summit Terrace Throughway Trace Traces Track Tracks Trafficway Trail Tunnel Turnpike
Underpass Union Unions Valley Valleys Viaduct View Views Village Villages Ville Vista Walk Walks Wall Way
Ways Well Wells""".split()

# Abbreviations read inside a street name ("12 Mt. Pleasant", "5 St. Patrick"):
# the standard suffix abbreviations of USPS Publication 28 appendix C1 for
# the words that also open or continue place names, its directional
# abbreviations (N, NE ... W), and the name words "ST" Saint, "STE" Sainte,
# "MT" Mount and "UNIV" University (public domain, as above).
STREET_NAME_ABBREVS = [
    ("BCH", "Beach"), ("BLF", "Bluff"), ("BLFS", "Bluffs"), ("BLVD", "Boulevard"), ("BND", "Bend"),
    ("BR", "Branch"), ("BRG", "Bridge"), ("BRK", "Brook"), ("BRKS", "Brooks"), ("BTM", "Bottom"),
    ("BYP", "Bypass"), ("CLB", "Club"), ("CLF", "Cliff"), ("CLFS", "Cliffs"), ("CMN", "Common"),
    ("CMP", "Camp"), ("COR", "Corner"), ("CORS", "Corners"), ("CPE", "Cape"), ("CRES", "Crescent"),
    ("CRK", "Creek"), ("CRST", "Crest"), ("CSWY", "Causeway"), ("CTR", "Center"), ("CTRS", "Centers"),
    ("CV", "Cove"), ("CYN", "Canyon"), ("DL", "Dale"), ("DM", "Dam"), ("DV", "Divide"), ("E", "East"),
    ("EST", "Estate"), ("ESTS", "Estates"), ("EXPY", "Expressway"), ("EXT", "Extension"), ("FLD", "Field"),
    ("FLDS", "Fields"), ("FLS", "Falls"), ("FLT", "Flat"), ("FLTS", "Flats"), ("FRD", "Ford"),
    ("FRG", "Forge"), ("FRK", "Fork"), ("FRKS", "Forks"), ("FRST", "Forest"), ("FRY", "Ferry"),
    ("FT", "Fort"), ("GDN", "Garden"), ("GDNS", "Gardens"), ("GLN", "Glen"), ("GRN", "Green"),
    ("GRV", "Grove"), ("HBR", "Harbor"), ("HL", "Hill"), ("HLS", "Hills"), ("HOLW", "Hollow"),
    ("HTS", "Heights"), ("HVN", "Haven"), ("INLT", "Inlet"), ("IS", "Island"), ("ISS", "Islands"),
    ("JCT", "Junction"), ("KNL", "Knoll"), ("KY", "Key"), ("LCK", "Lock"), ("LDG", "Lodge"), ("LGT", "Light"),
    ("LK", "Lake"), ("LKS", "Lakes"), ("LNDG", "Landing"), ("MDW", "Meadow"), ("MDWS", "Meadows"),
    ("ML", "Mill"), ("MLS", "Mills"), ("MNR", "Manor"), ("MSN", "Mission"), ("MT", "Mount"),
    ("MTN", "Mountain"), ("MTNS", "Mountains"), ("N", "North"), ("NCK", "Neck"), ("NE", "Northeast"),
    ("NW", "Northwest"), ("ORCH", "Orchard"), ("PLN", "Plain"), ("PLNS", "Plains"), ("PNES", "Pines"),
    ("PR", "Prairie"), ("PRT", "Port"), ("PT", "Point"), ("PTS", "Points"), ("RDG", "Ridge"),
    ("RIV", "River"), ("RNCH", "Ranch"), ("RPDS", "Rapids"), ("S", "South"), ("SE", "Southeast"),
    ("SHR", "Shore"), ("SHRS", "Shores"), ("SMT", "Summit"), ("SPG", "Spring"), ("SPGS", "Springs"),
    ("SQ", "Square"), ("ST", "Saint"), ("STA", "Station"), ("STE", "Sainte"), ("STRM", "Stream"),
    ("SW", "Southwest"), ("UN", "Union"), ("UNIV", "University"), ("VLG", "Village"), ("VLY", "Valley"),
    ("VW", "View"), ("W", "West"), ("WLS", "Wells"), ("XING", "Crossing"),
]
# Pairs of lists: (C name, count constant, rows).
COMPASS_ABBREVS = [("E", "East"), ("N", "North"), ("N.E", "Northeast"), ("N.W", "Northwest"), ("NE", "Northeast"),
                   ("NW", "Northwest"), ("S", "South"), ("S.E", "Southeast"), ("S.W", "Southwest"),
                   ("SE", "Southeast"), ("SW", "Southwest"), ("W", "West")]
COMPASS_WORDS = ["East", "North", "Northeast", "Northwest", "South", "Southeast", "Southwest", "West"]
UNIT_ABBREVS = [("APT", "Apartment"), ("BLDG", "Building"), ("DEPT", "Department"), ("FLR", "Floor"),
                ("FY", "Factory"), ("HNGR", "Hangar"), ("RM", "Room"), ("SE", "Suite"), ("SL", "Stall"),
                ("SPC", "Space"), ("STE", "Suite"), ("TRLR", "Trailer"), ("VLLA", "Villa")]
UNIT_WORDS = ["Apartment", "Building", "Department", "Factory", "Flat", "Floor", "Hangar", "Level", "Lot", "Office",
              "Pier", "Room", "Shed", "Shop", "Site", "Slip", "Space", "Stall", "Suite", "Trailer", "Unit", "Villa",
              "Warehouse"]
FLOOR_ABBREVS = [("BSMT", "Basement"), ("FRNT", "Front"), ("LBBY", "Lobby"), ("LOWR", "Lower"), ("OFC", "Office"),
                 ("PH", "Penthouse"), ("UPPR", "Upper")]
FLOOR_WORDS = ["Basement", "Front", "Lobby", "Lower", "Office", "Penthouse", "Rear", "Side", "Upper"]
MOUNT_SAINT = [("MT", "Mount"), ("ST", "Saint")]
PROVINCE_CODES = [("AB", "Alberta"), ("BC", "British Columbia"), ("MB", "Manitoba"), ("NB", "New Brunswick"),
                  ("NF", "New Foundland"), ("NS", "Nova Scotia"), ("NT", "Northwest Territories"),
                  ("ON", "Ontario"), ("PE", "Prince Edward Island"), ("PQ", "Quebec"), ("QC", "Quebec"),
                  ("SK", "Saskatchewan"), ("YT", "Yukon Territory")]
PROVINCE_NAMES = ["Alberta", "British Columbia", "Manitoba", "New Brunswick", "Newfoundland and Labrador",
                  "Northwest Territories", "Nova Scotia", "Nunavut Territory", "Ontario", "Prince Edward Island",
                  "Quebec", "Saskatchewan", "Yukon Territory"]
AUSTRALIAN_STATES = ["Australian Capital Territory", "New South Wales", "Northern Territory", "Queensland",
                     "South Australia", "Tasmania", "Victoria", "Western Australia"]

# Freely associated states that USPS codes beside ISO 3166-2:US.
USPS_EXTRA_CODES = {"FM": "Federated States of Micronesia", "MH": "Marshall Islands", "PW": "Palau"}
# Names written otherwise in addresses than in ISO 3166-2.
NAME_FIXES = {"Virgin Islands, U.S.": "Virgin Islands"}
# How codes read when the name is not what is said.
CODE_READINGS = {"DC": "D.C."}
# The region name of the three armed-forces codes (AA, AE, AP), whose
# second word follows in the text.
ARMED_FORCES = "Armed Forces"

# Traditional state abbreviations -> code.
OLD_ABBREVS = {
    "Ala": "AL", "Alas": "AK", "Ariz": "AZ", "Ark": "AR", "Cal": "CA", "Calif": "CA", "Colo": "CO", "Conn": "CT",
    "D.C": "DC", "Del": "DE", "Fla": "FL", "Ga": "GA", "Ida": "ID", "Ill": "IL", "Ind": "IN", "Kan": "KS",
    "Kans": "KS", "Ky": "KY", "La": "LA", "Mass": "MA", "Md": "MD", "Mich": "MI", "Minn": "MN", "Miss": "MS",
    "Mo": "MO", "Mont": "MT", "N.C": "NC", "N.D": "ND", "N.Dak": "ND", "N.H": "NH", "N.J": "NJ", "N.M": "NM",
    "N.Mex": "NM", "N.Y": "NY", "Neb": "NE", "Nebr": "NE", "Nev": "NV", "Okla": "OK", "Ore": "OR", "Oreg": "OR",
    "P.R": "PR", "Pa": "PA", "Penn": "PA", "Penna": "PA", "R.I": "RI", "S.C": "SC", "S.D": "SD", "S.Dak": "SD",
    "Tenn": "TN", "Tex": "TX", "V.I": "VI", "Va": "VA", "Vt": "VT", "W.Va": "WV", "Wash": "WA", "Wis": "WI",
    "Wyo": "WY",
}


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def abbrev_list(name, count, rows, note):
    out = [f"// {note}", f"const AbbrevEntry {name}[{count}] = {{"]
    out += [f"    {{{c_string(k)}, {c_string(v)}}}," for k, v in rows]
    out.append("};")
    return out


def string_list(name, count, rows, note):
    out = [f"// {note}", f"const char* const {name}[{count}] = {{"]
    line = "   "
    for r in rows:
        item = " " + c_string(r) + ","
        if len(line) + len(item) > 110:
            out.append(line)
            line = "   "
        line += item
    out.append(line)
    out.append("};")
    return out


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/iso-codes/json/iso_3166-2.json"
    with open(path, encoding="utf-8") as f:
        subdivisions = json.load(f)["3166-2"]
    us = {s["code"][3:]: NAME_FIXES.get(s["name"], s["name"]) for s in subdivisions if s["code"].startswith("US-")}
    us.update(USPS_EXTRA_CODES)
    codes = sorted(us)
    state_codes = [(c, CODE_READINGS.get(c, us[c])) for c in codes]
    row = {c: i for i, c in enumerate(codes)}
    state_names = sorted([us[c] for c in codes] + [ARMED_FORCES])
    old = sorted(OLD_ABBREVS.items())

    street = sorted((k, v) for v, ks in STREET_SUFFIXES.items() for k in ks.split())
    keys = [k for k, _ in street]
    assert len(keys) == len(set(keys)), "a key read two ways"

    lines = [
        "// Generated by tools/address_lists/make_address_lists.py; edit that script, not this file.",
        "// Sources and licences: see the script (USPS Publication 28, public domain; iso-codes",
        "// ISO 3166-2, LGPL-2.1+; Canada Post's province symbols).",
        '#include "normalise_en/address_lists.h"',
        "",
    ]
    lines += abbrev_list("StreetAbbrevList", "kStreetAbbrevCount", street,
                         "Street suffix abbreviations, capitals, sorted (USPS Publication 28, C1).")
    lines.append("")
    lines += string_list("StreetWordList", "kStreetWordCount", STREET_WORDS, "Street words, sorted.")
    lines.append("")
    lines += abbrev_list("StreetNameAbbrevList", "kStreetNameAbbrevCount", sorted(STREET_NAME_ABBREVS),
                         "Abbreviations inside street names, capitals, sorted (USPS Publication 28; public domain).")
    lines.append("")
    lines += abbrev_list("AddressCompassAbbrevList", "kAddressCompassAbbrevCount", COMPASS_ABBREVS,
                         "Direction abbreviations, sorted.")
    lines.append("")
    lines += string_list("AddressCompassWords", "kAddressCompassWordCount", COMPASS_WORDS, "Direction words, sorted.")
    lines.append("")
    lines += abbrev_list("AddressUnitAbbrevList", "kAddressUnitAbbrevCount", UNIT_ABBREVS,
                         "Secondary unit abbreviations, sorted (USPS Publication 28, C2).")
    lines.append("")
    lines += string_list("AddressUnitWords", "kAddressUnitWordCount", UNIT_WORDS, "Secondary unit words, sorted.")
    lines.append("")
    lines += abbrev_list("AddressFloorAbbrevList", "kAddressFloorAbbrevCount", FLOOR_ABBREVS,
                         "Floor and position abbreviations, sorted (USPS Publication 28, C2).")
    lines.append("")
    lines += string_list("AddressFloorWords", "kAddressFloorWordCount", FLOOR_WORDS, "Floor and position words, sorted.")
    lines.append("")
    lines += abbrev_list("AddressMountSaintList", "kAddressMountSaintCount", MOUNT_SAINT,
                         "\"Mount\" and \"Saint\" before a name.")
    lines.append("")
    lines += abbrev_list("StateCodeList", "kStateCodeCount", state_codes,
                         "State, district and territory codes, sorted (ISO 3166-2:US and USPS).")
    lines.append("")
    lines += [f"// Traditional state abbreviations and their row of StateCodeList, sorted.",
              "const StateAbbrevEntry StateAbbrevList[kStateAbbrevCount] = {"]
    lines += [f"    {{{c_string(k)}, {row[c]}}},  // {c}" for k, c in old]
    lines.append("};")
    lines.append("")
    lines += string_list("StateNameList", "kStateNameCount", state_names,
                         "State, district and territory names, sorted (ISO 3166-2:US), with the armed forces.")
    lines.append("")
    lines += abbrev_list("ProvinceCodeList", "kProvinceCodeCount", PROVINCE_CODES,
                         "Canadian province and territory symbols, sorted (Canada Post).")
    lines.append("")
    lines += string_list("ProvinceNameList", "kProvinceNameCount", PROVINCE_NAMES,
                         "Canadian province and territory names, sorted.")
    lines.append("")
    lines += string_list("StateNameListAustralia", "kAustralianStateCount", AUSTRALIAN_STATES,
                         "Australian state and territory names, sorted.")
    print("\n".join(lines))
    print(f"// rows: street {len(street)}, words {len(STREET_WORDS)}, names {len(STREET_NAME_ABBREVS)}, codes {len(state_codes)}, "
          f"old {len(old)}, names {len(state_names)}", file=sys.stderr)


if __name__ == "__main__":
    main()
