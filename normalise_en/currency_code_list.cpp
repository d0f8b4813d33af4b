// Currencies by ISO 4217 code (and three extra keys), sorted by code in
// byte order: singular, plural and minor unit as English names them.
// Codes and official names from Debian iso-codes (iso_4217.json,
// LGPL-2.1+), written beside each row; the English names are our own.
// Written by tools/unit_tables/make_tables.py from tools/unit_tables/currency_codes.tsv; do not edit by hand.
#include "normalise_en/currency_lists.h"

const UnitEntry CurrencyCodeList[CurrencyCodeCount] = {
    {"AED", "United Arab Emirates dirham", "United Arab Emirates dirhams", "fils"},  // ISO 4217: UAE Dirham
    {"AFN", "Afghan afghani", "Afghan afghanis", "pul"},  // ISO 4217: Afghani
    {"ALL", "Albanian lek", "Albanian leks", "qindarka"},  // ISO 4217: Lek
    {"AMD", "Armenian dram", "Armenian drams", "luma"},  // ISO 4217: Armenian Dram
    {"ANG", "Netherlands Antillean guilder", "Netherlands Antillean guilders", "cent"},  // ISO 4217: Netherlands Antillean Guilder
    {"AOA", "Angolan kwanza", "Angolan kwanzas", "centimo"},  // ISO 4217: Kwanza
    {"ARS", "Argentine peso", "Argentine pesos", "centavo"},  // ISO 4217: Argentine Peso
    {"AUD", "Australian dollar", "Australian dollars", "cent"},  // ISO 4217: Australian Dollar
    {"AUS", "Australian dollar", "Australian dollars", "cent"},  // extra key for AUD
    {"AWG", "Aruban florin", "Aruban florins", "cent"},  // ISO 4217: Aruban Florin
    {"AZN", "Azerbaijani manat", "Azerbaijani manats", "qapik"},  // ISO 4217: Azerbaijan Manat
    {"BAM", "Bosnia and Herzegovina convertible mark", "Bosnia and Herzegovina convertible marks", "fening"},  // ISO 4217: Convertible Mark
    {"BBD", "Barbadian dollar", "Barbadian dollars", "cent"},  // ISO 4217: Barbados Dollar
    {"BDT", "Bangladeshi taka", "Bangladeshi taka", "poisha"},  // ISO 4217: Taka
    {"BGN", "Bulgarian lev", "Bulgarian leva", "stotinka"},  // ISO 4217: Bulgarian Lev
    {"BHD", "Bahraini dinar", "Bahraini dinars", "fils"},  // ISO 4217: Bahraini Dinar
    {"BIF", "Burundian franc", "Burundian francs", ""},  // ISO 4217: Burundi Franc
    {"BMD", "Bermudian dollar", "Bermudian dollars", "cent"},  // ISO 4217: Bermudian Dollar
    {"BND", "Brunei dollar", "Brunei dollars", "cent"},  // ISO 4217: Brunei Dollar
    {"BOB", "Bolivian boliviano", "Bolivian bolivianos", "centavo"},  // ISO 4217: Boliviano
    {"BRL", "Brazilian real", "Brazilian reais", "centavo"},  // ISO 4217: Brazilian Real
    {"BSD", "Bahamian dollar", "Bahamian dollars", "cent"},  // ISO 4217: Bahamian Dollar
    {"BTN", "Bhutanese ngultrum", "Bhutanese ngultrums", "chhertum"},  // ISO 4217: Ngultrum
    {"BWP", "Botswana pula", "Botswana pula", "thebe"},  // ISO 4217: Pula
    {"BYR", "Belarusian ruble", "Belarusian rubles", ""},  // withdrawn in 2016 (now BYN)
    {"BZD", "Belize dollar", "Belize dollars", "cent"},  // ISO 4217: Belize Dollar
    {"CAD", "Canadian dollar", "Canadian dollars", "cent"},  // ISO 4217: Canadian Dollar
    {"CDF", "Congolese franc", "Congolese francs", "centime"},  // ISO 4217: Congolese Franc
    {"CDN", "Canadian dollar", "Canadian dollars", "cent"},  // extra key for CAD
    {"CHF", "Swiss franc", "Swiss francs", "rappen"},  // ISO 4217: Swiss Franc
    {"CLP", "Chilean peso", "Chilean pesos", ""},  // ISO 4217: Chilean Peso
    {"CND", "Canadian dollar", "Canadian dollars", "cent"},  // extra key for CAD
    {"CNY", "Chinese yuan", "Chinese yuan", ""},  // ISO 4217: Yuan Renminbi
    {"CRC", "Costa Rican colon", "Costa Rican colones", "centimo"},  // ISO 4217: Costa Rican Colon
    {"CUC", "Cuban convertible peso", "Cuban convertible pesos", "centavo"},  // ISO 4217: Peso Convertible
    {"CUP", "Cuban peso", "Cuban pesos", "centavo"},  // ISO 4217: Cuban Peso
    {"CVE", "Cape Verdean escudo", "Cape Verdean escudos", "centavo"},  // ISO 4217: Cabo Verde Escudo
    {"CZK", "Czech koruna", "Czech korunas", "haler"},  // ISO 4217: Czech Koruna
    {"DJF", "Djiboutian franc", "Djiboutian francs", ""},  // ISO 4217: Djibouti Franc
    {"DKK", "Danish krone", "Danish kroner", "\xF8re"},  // ISO 4217: Danish Krone
    {"DOP", "Dominican peso", "Dominican pesos", "centavo"},  // ISO 4217: Dominican Peso
    {"DZD", "Algerian dinar", "Algerian dinars", "centime"},  // ISO 4217: Algerian Dinar
    {"EGP", "Egyptian pound", "Egyptian pounds", "piastre"},  // ISO 4217: Egyptian Pound
    {"ERN", "Eritrean nakfa", "Eritrean nakfa", "cent"},  // ISO 4217: Nakfa
    {"ETB", "Ethiopian birr", "Ethiopian birr", "santim"},  // ISO 4217: Ethiopian Birr
    {"EUR", "euro", "euros", "cent"},  // ISO 4217: Euro
    {"FJD", "Fiji dollar", "Fiji dollars", "cent"},  // ISO 4217: Fiji Dollar
    {"FKP", "Falkland Islands pound", "Falkland Islands pounds", "penny"},  // ISO 4217: Falkland Islands Pound
    {"GBP", "British pound", "British pounds", "penny"},  // ISO 4217: Pound Sterling
    {"GEL", "Georgian lari", "Georgian lari", "tetri"},  // ISO 4217: Lari
    {"GHS", "Ghanaian cedi", "Ghanaian cedis", "pesewa"},  // ISO 4217: Ghana Cedi
    {"GIP", "Gibraltar pound", "Gibraltar pounds", "penny"},  // ISO 4217: Gibraltar Pound
    {"GMD", "Gambian dalasi", "Gambian dalasis", "butut"},  // ISO 4217: Dalasi
    {"GNF", "Guinean franc", "Guinean francs", ""},  // ISO 4217: Guinean Franc
    {"GTQ", "Guatemalan quetzal", "Guatemalan quetzales", "centavo"},  // ISO 4217: Quetzal
    {"GYD", "Guyanese dollar", "Guyanese dollars", "cent"},  // ISO 4217: Guyana Dollar
    {"HKD", "Hong Kong dollar", "Hong Kong dollars", "cent"},  // ISO 4217: Hong Kong Dollar
    {"HNL", "Honduran lempira", "Honduran lempiras", "centavo"},  // ISO 4217: Lempira
    {"HRK", "Croatian kuna", "Croatian kunas", "lipa"},  // ISO 4217: Kuna
    {"HTG", "Haitian gourde", "Haitian gourdes", "centime"},  // ISO 4217: Gourde
    {"HUF", "Hungarian forint", "Hungarian forints", "fill\xE9r"},  // ISO 4217: Forint
    {"IDR", "Indonesian rupiah", "Indonesian rupiahs", "sen"},  // ISO 4217: Rupiah
    {"ILS", "Israeli new shekel", "Israeli new shekels", "agora"},  // ISO 4217: New Israeli Sheqel
    {"INR", "Indian rupee", "Indian rupees", "paisa"},  // ISO 4217: Indian Rupee
    {"IQD", "Iraqi dinar", "Iraqi dinars", "fils"},  // ISO 4217: Iraqi Dinar
    {"IRR", "Iranian rial", "Iranian rials", ""},  // ISO 4217: Iranian Rial
    {"ISK", "Icelandic krona", "Icelandic kronur", ""},  // ISO 4217: Iceland Krona
    {"JMD", "Jamaican dollar", "Jamaican dollars", "cent"},  // ISO 4217: Jamaican Dollar
    {"JOD", "Jordanian dinar", "Jordanian dinars", "fils"},  // ISO 4217: Jordanian Dinar
    {"JPY", "Japanese yen", "Japanese yen", ""},  // ISO 4217: Yen
    {"KES", "Kenyan shilling", "Kenyan shillings", "cent"},  // ISO 4217: Kenyan Shilling
    {"KGS", "Kyrgyzstani som", "Kyrgyzstani soms", "tyiyn"},  // ISO 4217: Som
    {"KHR", "Cambodian riel", "Cambodian riels", "sen"},  // ISO 4217: Riel
    {"KMF", "Comorian franc", "Comorian francs", ""},  // ISO 4217: Comorian Franc
    {"KPW", "North Korean won", "North Korean won", "chon"},  // ISO 4217: North Korean Won
    {"KRW", "South Korean won", "South Korean won", ""},  // ISO 4217: Won
    {"KWD", "Kuwaiti dinar", "Kuwaiti dinars", "fils"},  // ISO 4217: Kuwaiti Dinar
    {"KYD", "Cayman Islands dollar", "Cayman Islands dollars", "cent"},  // ISO 4217: Cayman Islands Dollar
    {"KZT", "Kazakhstani tenge", "Kazakhstani tenge", "tiyn"},  // ISO 4217: Tenge
    {"LAK", "Lao kip", "Lao kip", "att"},  // ISO 4217: Lao Kip
    {"LBP", "Lebanese pound", "Lebanese pounds", "piastre"},  // ISO 4217: Lebanese Pound
    {"LKR", "Sri Lankan rupee", "Sri Lankan rupees", "cent"},  // ISO 4217: Sri Lanka Rupee
    {"LRD", "Liberian dollar", "Liberian dollars", "cent"},  // ISO 4217: Liberian Dollar
    {"LSL", "Lesotho loti", "Lesotho maloti", "sente"},  // ISO 4217: Loti
    {"LTL", "Lithuanian litas", "Lithuanian litai", "centas"},  // withdrawn in 2015 (now EUR)
    {"LVL", "Latvian lats", "Latvian lati", "santims"},  // withdrawn in 2014 (now EUR)
    {"LYD", "Libyan dinar", "Libyan dinars", "dirham"},  // ISO 4217: Libyan Dinar
    {"MAD", "Moroccan dirham", "Moroccan dirhams", "centime"},  // ISO 4217: Moroccan Dirham
    {"MDL", "Moldovan leu", "Moldovan lei", "ban"},  // ISO 4217: Moldovan Leu
    {"MGA", "Malagasy ariary", "Malagasy ariary", "iraimbilanja"},  // ISO 4217: Malagasy Ariary
    {"MKD", "Macedonian denar", "Macedonian denars", "deni"},  // ISO 4217: Denar
    {"MMK", "Myanmar kyat", "Myanmar kyats", "pya"},  // ISO 4217: Kyat
    {"MNT", "Mongolian tugrik", "Mongolian tugriks", "mongo"},  // ISO 4217: Tugrik
    {"MOP", "Macanese pataca", "Macanese patacas", "avo"},  // ISO 4217: Pataca
    {"MRO", "Mauritanian ouguiya", "Mauritanian ouguiyas", "khoums"},  // withdrawn in 2018 (now MRU)
    {"MUR", "Mauritian rupee", "Mauritian rupees", "cent"},  // ISO 4217: Mauritius Rupee
    {"MVR", "Maldivian rufiyaa", "Maldivian rufiyaa", "laari"},  // ISO 4217: Rufiyaa
    {"MWK", "Malawian kwacha", "Malawian kwacha", "tambala"},  // ISO 4217: Malawi Kwacha
    {"MXN", "Mexican peso", "Mexican pesos", "centavo"},  // ISO 4217: Mexican Peso
    {"MYR", "Malaysian ringgit", "Malaysian ringgits", "sen"},  // ISO 4217: Malaysian Ringgit
    {"MZN", "Mozambican metical", "Mozambican meticais", "centavo"},  // ISO 4217: Mozambique Metical
    {"NAD", "Namibian dollar", "Namibian dollars", "cent"},  // ISO 4217: Namibia Dollar
    {"NGN", "Nigerian naira", "Nigerian naira", "kobo"},  // ISO 4217: Naira
    {"NIO", "Nicaraguan cordoba", "Nicaraguan cordobas", "centavo"},  // ISO 4217: Cordoba Oro
    {"NOK", "Norwegian krone", "Norwegian kroner", "\xF8re"},  // ISO 4217: Norwegian Krone
    {"NPR", "Nepalese rupee", "Nepalese rupees", "paisa"},  // ISO 4217: Nepalese Rupee
    {"NZD", "New Zealand dollar", "New Zealand dollars", "cent"},  // ISO 4217: New Zealand Dollar
    {"OMR", "Omani rial", "Omani rials", "baisa"},  // ISO 4217: Rial Omani
    {"PAB", "Panamanian balboa", "Panamanian balboas", "centesimo"},  // ISO 4217: Balboa
    {"PEN", "Peruvian sol", "Peruvian soles", "centimo"},  // ISO 4217: Sol
    {"PGK", "Papua New Guinean kina", "Papua New Guinean kina", "toea"},  // ISO 4217: Kina
    {"PHP", "Philippine peso", "Philippine pesos", "centavo"},  // ISO 4217: Philippine Peso
    {"PKR", "Pakistani rupee", "Pakistani rupees", "paisa"},  // ISO 4217: Pakistan Rupee
    {"PLN", "Polish zloty", "Polish zlotys", "grosz"},  // ISO 4217: Zloty
    {"PYG", "Paraguayan guarani", "Paraguayan guaranis", ""},  // ISO 4217: Guarani
    {"QAR", "Qatari riyal", "Qatari riyals", "dirham"},  // ISO 4217: Qatari Rial
    {"RON", "Romanian leu", "Romanian lei", "ban"},  // ISO 4217: Romanian Leu
    {"RSD", "Serbian dinar", "Serbian dinars", "para"},  // ISO 4217: Serbian Dinar
    {"RUB", "Russian rouble", "Russian roubles", ""},  // ISO 4217: Russian Ruble
    {"RWF", "Rwandan franc", "Rwandan francs", ""},  // ISO 4217: Rwanda Franc
    {"SAR", "Saudi riyal", "Saudi riyals", "halala"},  // ISO 4217: Saudi Riyal
    {"SBD", "Solomon Islands dollar", "Solomon Islands dollars", "cent"},  // ISO 4217: Solomon Islands Dollar
    {"SCR", "Seychellois rupee", "Seychellois rupees", "cent"},  // ISO 4217: Seychelles Rupee
    {"SDG", "Sudanese pound", "Sudanese pounds", "piastre"},  // ISO 4217: Sudanese Pound
    {"SEK", "Swedish krona", "Swedish kronor", "\xF6re"},  // ISO 4217: Swedish Krona
    {"SGD", "Singapore dollar", "Singapore dollars", "cent"},  // ISO 4217: Singapore Dollar
    {"SHP", "Saint Helena pound", "Saint Helena pounds", "penny"},  // ISO 4217: Saint Helena Pound
    {"SLL", "Sierra Leonean leone", "Sierra Leonean leones", "cent"},  // ISO 4217: Leone
    {"SOS", "Somali shilling", "Somali shillings", "cent"},  // ISO 4217: Somali Shilling
    {"SRD", "Surinamese dollar", "Surinamese dollars", "cent"},  // ISO 4217: Surinam Dollar
    {"STD", "Sao Tome and Principe dobra", "Sao Tome and Principe dobras", "centimo"},  // withdrawn in 2018 (now STN)
    {"SYP", "Syrian pound", "Syrian pounds", "piastre"},  // ISO 4217: Syrian Pound
    {"SZL", "Swazi lilangeni", "Swazi emalangeni", "cent"},  // ISO 4217: Lilangeni
    {"THB", "Thai baht", "Thai baht", "satang"},  // ISO 4217: Baht
    {"TJS", "Tajikistani somoni", "Tajikistani somoni", "diram"},  // ISO 4217: Somoni
    {"TMT", "Turkmenistan manat", "Turkmenistan manat", "tenge"},  // ISO 4217: Turkmenistan New Manat
    {"TND", "Tunisian dinar", "Tunisian dinars", "millime"},  // ISO 4217: Tunisian Dinar
    {"TOP", "Tongan pa'anga", "Tongan pa'anga", "seniti"},  // ISO 4217: Pa'anga
    {"TRY", "Turkish lira", "Turkish liras", "kurus"},  // ISO 4217: Turkish Lira
    {"TTD", "Trinidad and Tobago dollar", "Trinidad and Tobago dollars", "cent"},  // ISO 4217: Trinidad and Tobago Dollar
    {"TWD", "New Taiwan dollar", "New Taiwan dollars", "cent"},  // ISO 4217: New Taiwan Dollar
    {"TZS", "Tanzanian shilling", "Tanzanian shillings", "cent"},  // ISO 4217: Tanzanian Shilling
    {"UAH", "Ukrainian hryvnia", "Ukrainian hryvnias", "kopiyka"},  // ISO 4217: Hryvnia
    {"UGX", "Ugandan shilling", "Ugandan shillings", ""},  // ISO 4217: Uganda Shilling
    {"USD", "U.S. dollar", "U.S. dollars", "cent"},  // ISO 4217: US Dollar
    {"UYU", "Uruguayan peso", "Uruguayan pesos", "centesimo"},  // ISO 4217: Peso Uruguayo
    {"UZS", "Uzbekistani som", "Uzbekistani soms", "tiyin"},  // ISO 4217: Uzbekistan Sum
    {"VEF", "Venezuelan bolivar", "Venezuelan bolivares", "centimo"},  // withdrawn in 2018 (now VES)
    {"VND", "Vietnamese dong", "Vietnamese dong", ""},  // ISO 4217: Dong
    {"VUV", "Vanuatu vatu", "Vanuatu vatu", ""},  // ISO 4217: Vatu
    {"WST", "Samoan tala", "Samoan tala", "sene"},  // ISO 4217: Tala
    {"XCD", "East Caribbean dollar", "East Caribbean dollars", "cent"},  // ISO 4217: East Caribbean Dollar
    {"YER", "Yemeni rial", "Yemeni rials", "fils"},  // ISO 4217: Yemeni Rial
    {"ZAR", "South African rand", "South African rand", "cent"},  // ISO 4217: Rand
    {"ZMK", "Zambian kwacha", "Zambian kwacha", "ngwee"},  // withdrawn in 2013 (now ZMW)
    {"ZWL", "Zimbabwean dollar", "Zimbabwean dollars", "cent"},  // ISO 4217: Zimbabwe Dollar
};
