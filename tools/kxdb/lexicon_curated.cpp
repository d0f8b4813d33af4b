// The curated rows of the pronouncing dictionary and the names of the
// second dictionary. The rows began as the fixture dictionary's
// hand-written rows (fixture_words.cpp) and hold what CMU and poslex cannot
// give: the function words with their weak and full forms, the readings the
// homograph rules choose between, the affix readings of the morpheme
// lattice, spelled acronyms, contractions and Irish words.
//
// Row format (lexicon.h): SOURCE key,analyses,prons,extras. SOURCE is
// "project" for rows written here, "cmu" where the phones are CMU's
// (through the phone map) and the readings were written here, "poslex"
// where the costs follow poslex's scores. A key starting with '+' adds to
// the key's CMU row instead of replacing it.
//
// Conventions:
// - Phones are the Irish build's, with stress 0 and 1 only (as CMU gives
//   it), so that every phone is one the demo voice has units for: AX0 for
//   schwa, AXR0 for an unstressed r-coloured vowel, ER1 stressed.
// - Costs follow the tool's scale: 10 (or 1 for a function word's usual
//   reading) for the most frequent reading, more for rarer ones.
// - A pronunciation without a tag serves every reading that has none of its
//   own, and must come first; a reading with its own pronunciation names a
//   feature (NN2, VB2, ...) that its pronunciation carries, since the
//   lattice takes a feature's own pronunciation before the first untagged
//   one. When the first pronunciation is tagged, every reading has one of
//   its tag (the tool checks this).
// - A function word's full form is the pronunciation with the feature FULL
//   (AUX_FULL for auxiliaries, CARD_FULL for "one"), with a dear reading of
//   the same feature, which the rules choose at a clause end.
// - D flags: 0x20 past and present of "read", 0x10 adjective before a noun,
//   0x04 nominal against verbal reading, 0x01 "minute", 0x40 teen numerals.
#include "kxdb/lexicon.h"

namespace kxdb {
namespace {

// Keeps two dictionary tables as plain text compiled into the program and hands each one out
// whole. The first table gives words their readings, costs and phones; the second lists place
// names and given names with a word count. Each accessor copies its table into a string on the
// first call and returns a reference to that same string from then on. The two accessors share no
// state and can be called in either order. Nothing here splits or checks a row, so a mistyped row
// still compiles and matters only once the text is read.
const char kCurated[] = R"(# ---- Function words: the usual (weak) reading first, the full form last ----
project a,AT=1;N/NN1=30;AT/FULL=40,AX0;EY1:N/NN1;EY1:/FULL
project about,AP=1;AV=2;AP/FULL=40,AX0 B AW1 T;AX0 B AW1 T:/FULL
project all,PD=1;AV=5;PD/FULL=40,OO1 L;OO1 L:/FULL
project although,C=1;C/FULL=40,OO0 L DH OW1;OO0 L DH OW1:/FULL
project am,V/AUX=1;V/AUX_FULL=40,AX0 M;A1 M:/AUX_FULL
project an,AT=1;AT/FULL=40,AX0 N;A1 N:/FULL
project and,C=1;C/PP1=10;C/FULL=40,AX0 N D;AX0 N:C/PP1;A1 N D:/FULL
project are,V/AUX=1;V/AUX_FULL=40,AXR0;AA1 R:/AUX_FULL
project aren't,V/AUX=1;V/AUX_FULL=40,AA1 R AX0 N T;AA1 R AX0 N T:/AUX_FULL
project as,C=1;AP=2;C/FULL=40,AX0 Z;A1 Z:/FULL
project at,AP=1;AP/FULL=40,AX0 T;A1 T:/FULL
project be,V/AUX=1;V/AUX_FULL=40,B II0;B II1:/AUX_FULL
project because,C=1;C/FULL=40,B IH0 K AX0 Z;B IH0 K OH1 Z:/FULL
project been,V/AUX=1;V/AUX_FULL=40,B IH0 N;B II1 N:/AUX_FULL
project between,AP=1;AP/FULL=40,B IH0 T W II1 N;B IH0 T W II1 N:/FULL
project but,C=1;AP=5;C/FULL=40,B AX0 T;B AH1 T:/FULL
project by,AP=1;AV=5;AP/FULL=40,B AY0;B AY1:/FULL
project can,V/AUX=1;N/NN1=20;V/VB1=25;V/AUX_FULL=40,K AX0 N:V;K A1 N:N/NN1;K A1 N:V/VB1;K A1 N:/AUX_FULL,D=0x04
project can't,V/AUX=1;V/AUX_FULL=40,K AA1 N T;K AA1 N T:/AUX_FULL
project could,V/AUX=1;V/AUX_FULL=40,K AX0 D;K UH1 D:/AUX_FULL
project could've,V/AUX=1;V/AUX_FULL=40,K UH1 D AX0 V;K UH1 D AX0 V:/AUX_FULL
project coulda,V/AUX=1;V/AUX_FULL=40,K UH1 D AX0;K UH1 D AX0:/AUX_FULL
project de,AP=1;AP/FULL=40,D AX0;D EH1:/FULL
project did,V/AUX=1;V=2;V/AUX_FULL=40,D IH1 D;D IH1 D:/AUX_FULL
project didn't,V/AUX=1;V/AUX_FULL=40,D IH1 D AX0 N T;D IH1 D AX0 N T:/AUX_FULL
project do,V/AUX=1;V=2;V/AUX_FULL=40,D UU0;D UU1:/AUX_FULL
project does,V/AUX=1;V=2;N/PLU=30;V/AUX_FULL=40,D AX0 Z:V;D OW1 Z:N;D AH1 Z:/AUX_FULL
project don't,V/AUX=1;V/AUX_FULL=40,D OW1 N T;D OW1 N T:/AUX_FULL
project either,C=1;PD=2;AV=3;C/FULL=40,AY1 DH AXR0;AY1 DH AXR0:/FULL
project for,AP=1;C=5;AP/FULL=40,F AXR0;F OO1 R:/FULL
project from,AP=1;AP/FULL=40,F R AX0 M;F R OH1 M:/FULL
project gonna,V/AUX=1;V/AUX_FULL=40,G AX0 N AX0;G AH1 N AX0:/AUX_FULL
project got,V=1;V/AUX=2;V/AUX_FULL=40,G OH1 T;G OH1 T:/AUX_FULL
project had,V/AUX=1;V=2;V/AUX_FULL=40,HH AX0 D;HH A1 D:/AUX_FULL
project hadn't,V/AUX=1;V/AUX_FULL=40,HH A1 D AX0 N T;HH A1 D AX0 N T:/AUX_FULL
project has,V/AUX=1;V=2;V/AUX_FULL=40,HH AX0 Z;HH A1 Z:/AUX_FULL
project hasn't,V/AUX=1;V/AUX_FULL=40,HH A1 Z AX0 N T;HH A1 Z AX0 N T:/AUX_FULL
project have,V/AUX=1;V=2;V/AUX_FULL=40,HH AX0 V;HH A1 V:/AUX_FULL
project haven't,V/AUX=1;V/AUX_FULL=40,HH A1 V AX0 N T;HH A1 V AX0 N T:/AUX_FULL
project he,PD=1;PD/FULL=40,HH II0;HH II1:/FULL
project he'd,PD=1;PD/FULL=40,HH II1 D;HH II1 D:/FULL
project he'll,PD=1;PD/FULL=40,HH II1 L;HH II1 L:/FULL
project he's,PD=1;PD/FULL=40,HH II1 Z;HH II1 Z:/FULL
project her,PD=1;PD/FULL=40,HH AXR0;HH ER1:/FULL
project her's,PD=1;PD/FULL=40,HH ER1 Z;HH ER1 Z:/FULL
project herself,PD=1;PD/FULL=40,HH AXR0 S EH1 L F;HH ER1 S EH1 L F:/FULL
project him,PD=1;PD/FULL=40,HH IH0 M;HH IH1 M:/FULL
project himself,PD=1;PD/FULL=40,HH IH0 M S EH1 L F;HH IH1 M S EH1 L F:/FULL
project his,PD=1;PD/FULL=40,HH IH0 Z;HH IH1 Z:/FULL
project how,AV=1;AV/FULL=40,HH AW1;HH AW1:/FULL
project i,PD=1;N/NN1=20;PD/FULL=40,AY1;AY1:N/NN1;AY1:/FULL
project i'd,PD=1;PD/FULL=40,AY1 D;AY1 D:/FULL
project i'll,PD=1;PD/FULL=40,AY1 L;AY1 L:/FULL
project i'm,PD=1;PD/FULL=40,AY1 M;AY1 M:/FULL
project i've,PD=1;PD/FULL=40,AY1 V;AY1 V:/FULL
project if,C=1;C/FULL=40,IH0 F;IH1 F:/FULL
project in,AP=1;AV=3;AP/FULL=40,IH0 N;IH1 N:/FULL
project into,AP=1;AP/FULL=40,IH1 N T AX0;IH1 N T UU1:/FULL
project is,V/AUX=1;V/AUX_FULL=40,IH0 Z;IH1 Z:/AUX_FULL
project isn't,V/AUX=1;V/AUX_FULL=40,IH1 Z AX0 N T;IH1 Z AX0 N T:/AUX_FULL
project it,PD=1;PD/FULL=40,IH0 T;IH1 T:/FULL
project it'd,PD=1;PD/FULL=40,IH1 T AX0 D;IH1 T AX0 D:/FULL
project it'll,PD=1;PD/FULL=40,IH1 T AX0 L;IH1 T AX0 L:/FULL
project it's,PD=1;PD/FULL=40,IH1 T S;IH1 T S:/FULL
project its,PD=1;PD/FULL=40,IH0 T S;IH1 T S:/FULL
project la,AP=1;N/NN1=20;AP/FULL=40,L AX0;L AA1:N/NN1;L AA1:/FULL
project like,AP=1;V/VB1=2;C=3;AJ=4;AP/FULL=40,L AY1 K;L AY1 K:/FULL
project may,V/AUX=1;N/F_PN=20;V/AUX_FULL=40,M EY1;M EY1:/AUX_FULL
project me,PD=1;PD/FULL=40,M II0;M II1:/FULL
project more,AV=1;PD=2;AV/FULL=40,M OO1 R;M OO1 R:/FULL
project most,AV=1;PD=2;AV/FULL=40,M OW1 S T;M OW1 S T:/FULL
project much,AV=1;PD=2;AV/FULL=40,M AH1 CH;M AH1 CH:/FULL
project must,V/AUX=1;V/AUX_FULL=40,M AX0 S T;M AH1 S T:/AUX_FULL
project my,PD=1;PD/FULL=40,M AY0;M AY1:/FULL
project nearby,AV=1;AJ=2;AV/FULL=40,N II1 R B AY1;N II1 R B AY1:/FULL
project need,V=1;N=2;V/AUX=3;V/AUX_FULL=40,N II1 D;N II1 D:/AUX_FULL
project neither,C=1;PD=2;AV=3;C/FULL=40,N AY1 DH AXR0;N AY1 DH AXR0:/FULL
project no,PD=1;I=2;AV=3;PD/FULL=40,N OW1;N OW1:/FULL
project nor,C=1;C/FULL=40,N AXR0;N OO1 R:/FULL
project not,AV=1;AV/FULL=40,N OH1 T;N OH1 T:/FULL
project now,AV=1;AV/FULL=40,N AW1;N AW1:/FULL
project of,AP=1;AP/FULL=40,AX0 V;OH1 V:/FULL
project on,AP=1;AV=3;AP/FULL=40,OH0 N;OH1 N:/FULL
project one,NU/CARD=1;PD=2;NU/CARD_FULL=40,W AH1 N;W AH1 N:/CARD_FULL
project or,C=1;C/FULL=40,AXR0;OO1 R:/FULL
project other,PD=1;AJ=2;PD/FULL=40,AH1 DH AXR0;AH1 DH AXR0:/FULL
project ought,V/AUX=1;V/AUX_FULL=40,OO1 T;OO1 T:/AUX_FULL
project our,PD=1;PD/FULL=40,AW1 AXR0;AW1 AXR0:/FULL
project out,AV=1;AP=2;AV/FULL=40,AW1 T;AW1 T:/FULL
project she,PD=1;PD/FULL=40,SH II0;SH II1:/FULL
project she'd,PD=1;PD/FULL=40,SH II1 D;SH II1 D:/FULL
project she'll,PD=1;PD/FULL=40,SH II1 L;SH II1 L:/FULL
project she's,PD=1;PD/FULL=40,SH II1 Z;SH II1 Z:/FULL
project should,V/AUX=1;V/AUX_FULL=40,SH AX0 D;SH UH1 D:/AUX_FULL
project should've,V/AUX=1;V/AUX_FULL=40,SH UH1 D AX0 V;SH UH1 D AX0 V:/AUX_FULL
project shouldn't,V/AUX=1;V/AUX_FULL=40,SH UH1 D AX0 N T;SH UH1 D AX0 N T:/AUX_FULL
project so,AV=1;C=2;AV/FULL=40,S OW1;S OW1:/FULL
project some,PD=1;PD/FULL=40,S AX0 M;S AH1 M:/FULL
project such,PD=1;PD/FULL=40,S AX0 CH;S AH1 CH:/FULL
project than,C=1;C/FULL=40,DH AX0 N;DH A1 N:/FULL
project that,C=1;PD/DT1=2;AV=5;C/FULL=40,DH AX0 T;DH A1 T:PD/DT1;DH A1 T:/FULL
project that'd,PD=1;PD/FULL=40,DH A1 T AX0 D;DH A1 T AX0 D:/FULL
project that'll,PD=1;PD/FULL=40,DH A1 T AX0 L;DH A1 T AX0 L:/FULL
project that's,PD=1;PD/FULL=40,DH A1 T S;DH A1 T S:/FULL
project the,AT=1;AT/FULL=40,DH AX0;DH II1:/FULL
project their,PD=1;PD/FULL=40,DH AXR0;DH EH1 R:/FULL
project them,PD=1;PD/FULL=40,DH AX0 M;DH EH1 M:/FULL
project there,AV=1;PD=2;AV/FULL=40,DH AXR0;DH EH1 R:/FULL
project there's,AV=1;AV/FULL=40,DH EH1 R Z;DH EH1 R Z:/FULL
project these,PD=1;PD/FULL=40,DH II1 Z;DH II1 Z:/FULL
project they,PD=1;PD/FULL=40,DH EY1;DH EY1:/FULL
project they'd,PD=1;PD/FULL=40,DH EY1 D;DH EY1 D:/FULL
project they'll,PD=1;PD/FULL=40,DH EY1 L;DH EY1 L:/FULL
project they're,PD=1;PD/FULL=40,DH EH1 R;DH EH1 R:/FULL
project they've,PD=1;PD/FULL=40,DH EY1 V;DH EY1 V:/FULL
project this,PD=1;PD/FULL=40,DH IH1 S;DH IH1 S:/FULL
project to,U=1;AP=2;U/FULL=40,T AX0;T UU1:/FULL
project under,AP=1;AV=2;AP/FULL=40,AH1 N D AXR0;AH1 N D AXR0:/FULL
project up,AV=1;AP=2;AV/FULL=40,AH1 P;AH1 P:/FULL
project us,PD=1;PD/FULL=40,AX0 S;AH1 S:/FULL
project was,V/AUX=1;V/AUX_FULL=40,W AX0 Z;W OH1 Z:/AUX_FULL
project we,PD=1;PD/FULL=40,W II0;W II1:/FULL
project we'd,PD=1;PD/FULL=40,W II1 D;W II1 D:/FULL
project we'll,PD=1;PD/FULL=40,W II1 L;W II1 L:/FULL
project we're,PD=1;PD/FULL=40,W II1 R;W II1 R:/FULL
project we've,PD=1;PD/FULL=40,W II1 V;W II1 V:/FULL
project were,V/AUX=1;V/AUX_FULL=40,W AXR0;W ER1:/AUX_FULL
project what,PD=1;PD/FULL=40,W OH1 T;W OH1 T:/FULL
project when,AV=1;C=2;AV/FULL=40,W EH1 N;W EH1 N:/FULL
project which,PD=1;PD/FULL=40,W IH1 CH;W IH1 CH:/FULL
project while,C=1;N/NN1=20;C/FULL=40,W AY1 L;W AY1 L:/FULL
project who,PD=1;PD/FULL=40,HH UU1;HH UU1:/FULL
project who'd,PD=1;PD/FULL=40,HH UU1 D;HH UU1 D:/FULL
project who'll,PD=1;PD/FULL=40,HH UU1 L;HH UU1 L:/FULL
project who's,PD=1;PD/FULL=40,HH UU1 Z;HH UU1 Z:/FULL
project why,AV=1;AV/FULL=40,W AY1;W AY1:/FULL
project will,V/AUX=1;N/NN1=20;V/AUX_FULL=40,W IH0 L;W IH1 L:N/NN1;W IH1 L:/AUX_FULL
project with,AP=1;AP/FULL=40,W IH0 DH;W IH1 DH:/FULL
project without,AP=1;AP/FULL=40,W IH0 DH AW1 T;W IH0 DH AW1 T:/FULL
project would,V/AUX=1;V/AUX_FULL=40,W AX0 D;W UH1 D:/AUX_FULL
project would've,V/AUX=1;V/AUX_FULL=40,W UH1 D AX0 V;W UH1 D AX0 V:/AUX_FULL
project wouldn't,V/AUX=1;V/AUX_FULL=40,W UH1 D AX0 N T;W UH1 D AX0 N T:/AUX_FULL
project you,PD=1;PD/FULL=40,Y AX0;Y UU1:/FULL
project you'd,PD=1;PD/FULL=40,Y UU1 D;Y UU1 D:/FULL
project you'll,PD=1;PD/FULL=40,Y UU1 L;Y UU1 L:/FULL
project you're,PD=1;PD/FULL=40,Y OO1 R;Y OO1 R:/FULL
project you've,PD=1;PD/FULL=40,Y UU1 V;Y UU1 V:/FULL
project your,PD=1;PD/FULL=40,Y AXR0;Y OO1 R:/FULL

# ---- Other contractions (CMU has no apostrophe words) ----
project won't,V/AUX=1,W OW1 N T
project doesn't,V/AUX=1,D AH1 Z AX0 N T
project wasn't,V/AUX=1,W OH1 Z AX0 N T
project weren't,V/AUX=1,W ER1 N T
project couldn't,V/AUX=1,K UH1 D AX0 N T
project mustn't,V/AUX=1,M AH1 S AX0 N T
project mightn't,V/AUX=1,M AY1 T AX0 N T
project needn't,V/AUX=1,N II1 D AX0 N T
project shan't,V/AUX=1,SH AA1 N T
project ain't,V/AUX=1,EY1 N T
project let's,V=1,L EH1 T S
project what's,PD=1,W OH1 T S
project where's,AV=1,W EH1 R Z
project here's,AV=1,HH II1 R Z
project how's,AV=1,HH AW1 Z
project why's,AV=1,W AY1 Z
project when's,AV=1,W EH1 N Z
project you'd've,PD=1,Y UU1 D AX0 V
project o'clock,AV=1,AX0 K L OH1 K
project y'all,PD=1,Y OO1 L
project ma'am,N/NN1=10,M A1 M

# ---- Numerals: teen words stress their first part before another number ----
project zero,NU/CARD=10;N/NN1=20,Z II1 R OW0
project two,NU/CARD=10,T UU1
project three,NU/CARD=10,TH R II1
project four,NU/CARD=10,F OO1 R
project five,NU/CARD=10,F AY1 V
project six,NU/CARD=10,S IH1 K S
project seven,NU/CARD=10,S EH1 V AX0 N
project eight,NU/CARD=10,EY1 T
project nine,NU/CARD=10,N AY1 N
project ten,NU/CARD=10,T EH1 N
project eleven,NU/CARD=10,IH0 L EH1 V AX0 N
project twelve,NU/CARD=10,T W EH1 L V
project thirteen,NU/CARD=10;NU/CARD_PREFIX=14,TH ER1 T II1 N;TH ER1 T II0 N:NU/CARD_PREFIX,D=0x40
project fourteen,NU/CARD=10;NU/CARD_PREFIX=14,F OO1 R T II1 N;F OO1 R T II0 N:NU/CARD_PREFIX,D=0x40
project fifteen,NU/CARD=10;NU/CARD_PREFIX=14,F IH1 F T II1 N;F IH1 F T II0 N:NU/CARD_PREFIX,D=0x40
project sixteen,NU/CARD=10;NU/CARD_PREFIX=14,S IH1 K S T II1 N;S IH1 K S T II0 N:NU/CARD_PREFIX,D=0x40
project seventeen,NU/CARD=10;NU/CARD_PREFIX=14,S EH1 V AX0 N T II1 N;S EH1 V AX0 N T II0 N:NU/CARD_PREFIX,D=0x40
project eighteen,NU/CARD=10;NU/CARD_PREFIX=14,EY1 T II1 N;EY1 T II0 N:NU/CARD_PREFIX,D=0x40
project nineteen,NU/CARD=10;NU/CARD_PREFIX=14,N AY1 N T II1 N;N AY1 N T II0 N:NU/CARD_PREFIX,D=0x40
project twenty,NU/CARD=10,T W EH1 N T II0
project thirty,NU/CARD=10,TH ER1 T II0
project forty,NU/CARD=10,F OO1 R T II0
project fifty,NU/CARD=10,F IH1 F T II0
project sixty,NU/CARD=10,S IH1 K S T II0
project seventy,NU/CARD=10,S EH1 V AX0 N T II0
project eighty,NU/CARD=10,EY1 T II0
project ninety,NU/CARD=10,N AY1 N T II0
project hundred,NU/CARD=10,HH AH1 N D R AX0 D
project thousand,NU/CARD=10,TH AW1 Z AX0 N D
project million,NU/CARD=10,M IH1 L Y AX0 N
project billion,NU/CARD=10,B IH1 L Y AX0 N
project first,NU/ORD=10;AV=13,F ER1 S T
project second,NU/ORD=10;N/NN1=12;V/VB1=20,S EH1 K AX0 N D;S EH1 K AX0 N D:N/NN1;S IH0 K OH1 N D:V/VB1
project third,NU/ORD=10,TH ER1 D

# ---- Homographs: readings the context rules choose between ----
# "a": the letter's name is the noun reading (above). Readings marked 1 and 2
# (NN1/NN2, VB1/VB2, JJ1/JJ2, PP1/PP2) are the ones the rules name.
project read,V/VB1=10;V/VB2=12;N/NN1=30,R II1 D:V/VB1;R EH1 D:V/VB2;R II1 D:N/NN1,D=0x20
cmu+project live,V/VB1=10;AJ/JJ1=12,L IH1 V:V/VB1;L AY1 V:AJ/JJ1,D=0x10
project lead,V/VB1=10;N/NN1=12;N/NN2=14;AJ=16,L II1 D:V/VB1;L II1 D:N/NN1;L EH1 D:N/NN2;L II1 D:AJ
cmu+project house,N/NN1=10;V=12;N/PN=20,HH AW1 S:N/NN1;HH AW1 Z:V;HH AW1 S:N/PN,D=0x04
project houses,N/PLU=10;V=12,HH AW1 Z IH0 Z:N/PLU;HH AW1 Z IH0 Z:V
cmu+project use,V/VB1=10;N/NN1=12,Y UU1 Z:V/VB1;Y UU1 S:N/NN1,D=0x04
cmu+project repeat,V/VB1=10;N/NN1=12,R IH0 P II1 T,D=0x04
project minute,N/NN1=10;AJ/JJ1=12,M IH1 N IH0 T:N/NN1;M AY0 N Y UU1 T:AJ/JJ1,D=0x01
project minutes,N/PLU=10,M IH1 N IH0 T S
cmu+project wind,N/NN1=10;V/VB1=12,W IH1 N D:N/NN1;W AY1 N D:V/VB1
project winds,N/PLU=10;V/VB1=12,W IH1 N D Z:N/PLU;W AY1 N D Z:V/VB1
project wound,N/NN1=10;V/VB1=12;V/VB2=14,W UU1 N D:N/NN1;W UU1 N D:V/VB1;W AW1 N D:V/VB2
project bow,N/NN1=10;V/VB2=12;N/NN2=14;V/VB1=16,B OW1:N/NN1;B AW1:V/VB2;B AW1:N/NN2;B OW1:V/VB1
project bows,N/NN1=10;N/NN2=12;V=14,B AW1 Z:N/NN1;B OW1 Z:N/NN2;B AW1 Z:V
project row,N/NN1=10;N/NN2=12;V/VB1=14,R OW1:N/NN1;R AW1:N/NN2;R OW1:V/VB1
project rows,N/PLU=10;N/NN2=12;V=14,R OW1 Z:N/PLU;R AW1 Z:N/NN2;R OW1 Z:V
project bass,N/NN1=10;N/NN2=12;AJ=14,B EY1 S:N/NN1;B A1 S:N/NN2;B EY1 S:AJ
project sake,N/NN1=10;N/NN2=12,S EY1 K:N/NN1;S AA1 K II0:N/NN2
project sewer,N/NN1=10;N/NN2=12,S UU1 AXR0:N/NN1;S OW1 AXR0:N/NN2
project sewers,N/PLU=10;N/NN2=12,S UU1 AXR0 Z:N/PLU;S OW1 AXR0 Z:N/NN2
project putting,V/VB1=10;V/VB2=12;N/NN1=14,P UH1 T IH0 NG:V/VB1;P AH1 T IH0 NG:V/VB2;P AH1 T IH0 NG:N/NN1
project tower,N/NN1=10;N/NN2=12,T AW1 AXR0:N/NN1;T OW1 AXR0:N/NN2
project defence,N/NN1=10;N/NN2=12,D IH0 F EH1 N S:N/NN1;D II1 F EH0 N S:N/NN2
project defense,N/NN1=10;N/NN2=12,D IH0 F EH1 N S:N/NN1;D II1 F EH0 N S:N/NN2
project defences,N/PLU=10;N/NN2=12,D IH0 F EH1 N S IH0 Z:N/PLU;D II1 F EH0 N S IH0 Z:N/NN2
project defenses,N/PLU=10;N/NN2=12,D IH0 F EH1 N S IH0 Z:N/PLU;D II1 F EH0 N S IH0 Z:N/NN2
project agape,AV=10;AJ=12,AX0 G EY1 P:AV;A1 G AX0 P EY0:AJ
project bases,N/PLU=10;N/NN2=12;V=14,B EY1 S IH0 Z:N/PLU;B EY1 S II0 Z:N/NN2;B EY1 S IH0 Z:V
project mobile,AJ=10;N/NN1=12;N/PN=20,M OW1 B AY0 L:AJ;M OW1 B AY0 L:N/NN1;M OW0 B II1 L:N/PN
project real,AJ=10;AV=12;N/NN1=20;N/NN2=22,R II1 L:AJ;R II1 L:AV;R II1 L:N/NN1;R EY0 AA1 L:N/NN2
project supply,V=10;N/NN1=11;AV=20,S AX0 P L AY1:V;S AX0 P L AY1:N/NN1;S AH1 P L II0:AV
cmu+project content,AJ=10;N/NN1=12;V=14,K AX0 N T EH1 N T:AJ;K OH1 N T EH0 N T:N/NN1;K AX0 N T EH1 N T:V,D=0x04
project transplant,N/NN1=10;V=12,T R A1 N S P L A0 N T:N/NN1;T R A0 N S P L A1 N T:V,D=0x04
project document,N/NN1=10;V=12,D OH1 K Y UU0 M AX0 N T:N/NN1;D OH1 K Y UU0 M EH1 N T:V,D=0x04
cmu+project present,AJ=10;N/NN1=11;V=12;AV=20,P R EH1 Z AX0 N T:AJ;P R EH1 Z AX0 N T:N/NN1;P R IH0 Z EH1 N T:V;P R EH1 Z AX0 N T:AV,D=0x04
cmu+project invalid,AJ=10;N/NN1=12,IH0 N V A1 L IH0 D:AJ;IH1 N V AX0 L IH0 D:N/NN1
cmu+project unused,AJ/JJ1=10;AJ/JJ2=12,AX0 N Y UU1 Z D:AJ/JJ1;AX0 N Y UU1 S T:AJ/JJ2
cmu+project upset,V=10;AJ=11;N/NN1=12,AX0 P S EH1 T:V;AX0 P S EH1 T:AJ;AH1 P S EH0 T:N/NN1,D=0x04
project pussy,N/NN1=10;AJ=12,P UH1 S II0:N/NN1;P AH1 S II0:AJ
project inside,AP/PP1=10;AP/PP2=12;AP/NN3=14;AV=16;AJ=18;N/NN1=20,IH0 N S AY1 D:AP/PP1;IH1 N S AY0 D:AP/PP2;IH1 N S AY0 D:AP/NN3;IH0 N S AY1 D:AV;IH1 N S AY0 D:AJ;IH1 N S AY0 D:N/NN1
project outside,AP/PP1=10;AP/PP2=12;AP/NN3=14;AV=16;AJ=18;N/NN1=20,AW0 T S AY1 D:AP/PP1;AW1 T S AY0 D:AP/PP2;AW1 T S AY0 D:AP/NN3;AW0 T S AY1 D:AV;AW1 T S AY0 D:AJ;AW1 T S AY0 D:N/NN1
project overseas,AV=10;AJ/JJ1=12;AJ/JJ2=14;N/NN1=20,OW0 V AXR0 S II1 Z:AV;OW0 V AXR0 S II1 Z:AJ/JJ1;OW1 V AXR0 S II0 Z:AJ/JJ2;OW1 V AXR0 S II0 Z:N/NN1
project overnight,AV=10;AJ/JJ1=12;AJ/JJ2=14,OW0 V AXR0 N AY1 T:AV;OW0 V AXR0 N AY1 T:AJ/JJ1;OW1 V AXR0 N AY0 T:AJ/JJ2
project overhead,AJ=10;N/NN1=12;AV=14,OW1 V AXR0 HH EH0 D:AJ;OW1 V AXR0 HH EH0 D:N/NN1;OW0 V AXR0 HH EH1 D:AV
project underground,AJ=10;N/NN1=12;AV=14,AH1 N D AXR0 G R AW0 N D:AJ;AH1 N D AXR0 G R AW0 N D:N/NN1;AX0 N D AXR0 G R AW1 N D:AV
project primer,N/NN1=10;N/NN2=12,P R AY1 M AXR0:N/NN1;P R IH1 M AXR0:N/NN2
project primers,N/PLU=10;N/NN2=12,P R AY1 M AXR0 Z:N/PLU;P R IH1 M AXR0 Z:N/NN2
project axes,N/NN1=10;N/NN2=12;V=14,A1 K S IH0 Z:N/NN1;A1 K S II0 Z:N/NN2;A1 K S IH0 Z:V
project sardine,N/NN1=10;N/NN2=12,S AA0 R D II1 N:N/NN1;S AA1 R D AY0 N:N/NN2
project alloy,N/NN1=10;V=12,A1 L OY0:N/NN1;AX0 L OY1:V,D=0x04
project essay,N/NN1=10;V=12,EH1 S EY0:N/NN1;EH0 S EY1:V,D=0x04
project essays,N/PLU=10;V=12,EH1 S EY0 Z:N/PLU;EH0 S EY1 Z:V,D=0x04
project absent,AJ=10;V=12,A1 B S AX0 N T:AJ;AX0 B S EH1 N T:V,D=0x04
project nice,AJ=10;N/PN=20,N AY1 S:AJ;N II1 S:N/PN
project polish,V=10;N/NN1=11;AJ/PN=20;N/PN=22,P OH1 L IH0 SH:V;P OH1 L IH0 SH:N/NN1;P OW1 L IH0 SH:AJ/PN;P OW1 L IH0 SH:N/PN
project reading,N/NN1=10;V=11;N/PN=20,R II1 D IH0 NG:N/NN1;R II1 D IH0 NG:V;R EH1 D IH0 NG:N/PN
project reading's,N/NN1=10;N/PN=20,R II1 D IH0 NG Z:N/NN1;R EH1 D IH0 NG Z:N/PN
project job,N/NN1=10;N/PN=20,JH OH1 B:N/NN1;JH OW1 B:N/PN
project job's,N/NN1=10;N/PN=20,JH OH1 B Z:N/NN1;JH OW1 B Z:N/PN
project liege,N/NN1=10;N/PN=20,L II1 JH:N/NN1;L II0 EH1 ZH:N/PN
project rainier,AJ=10;N/PN=20,R EY1 N II0 AXR0:AJ;R AX0 N II1 AXR0:N/PN
project scone,N/NN1=10;N/PN=20,S K OH1 N:N/NN1;S K UU1 N:N/PN
project trier,N/NN1=10;N/PN=20,T R AY1 AXR0:N/NN1;T R II1 AXR0:N/PN
project valence,N/NN1=10;N/PN=20,V EY1 L AX0 N S:N/NN1;V A0 L OH1 N S:N/PN
project august,N/PN=10;AJ=20,OO1 G AX0 S T:N/PN;OO0 G AH1 S T:AJ
project won,V=10;N/PN=20,W AH1 N:V;W OH1 N:N/PN
project tons,N/PLU=10;N/PN=20,T AH1 N Z:N/PLU;T OH1 N Z:N/PN
cmu+project appropriate,AJ=10;V=12,AX0 P R OW1 P R II0 AX0 T:AJ;AX0 P R OW1 P R II0 EY1 T:V,D=0x04
project resign,V/VB1=10;V/VB2=12,R IH0 Z AY1 N:V/VB1;R II1 S AY1 N:V/VB2
cmu+project close,AJ=10;V=11;AV=12;N/NN1=14;N/PN=20,K L OW1 S:AJ;K L OW1 Z:V;K L OW1 S:AV;K L OW1 Z:N/NN1;K L OW1 S:N/PN,D=0x04
project record,N/NN1=10;V=12;AJ=14,R EH1 K AXR0 D:N/NN1;R IH0 K OO1 R D:V;R EH1 K AXR0 D:AJ,D=0x04
project records,N/PLU=10;V=12,R EH1 K AXR0 D Z:N/PLU;R IH0 K OO1 R D Z:V,D=0x04
cmu+project object,N/NN1=10;V=12,OH1 B JH EH0 K T:N/NN1;AX0 B JH EH1 K T:V,D=0x04
cmu+project project,N/NN1=10;V=12,P R OH1 JH EH0 K T:N/NN1;P R AX0 JH EH1 K T:V,D=0x04
cmu+project projects,N/PLU=10;V=12,P R OH1 JH EH0 K T S:N/PLU;P R AX0 JH EH1 K T S:V,D=0x04
cmu+project produce,V=10;N/NN1=12,P R AX0 JH UU1 S:V;P R OH1 JH UU0 S:N/NN1,D=0x04
cmu+project permit,V=10;N/NN1=12,P AXR0 M IH1 T:V;P ER1 M IH0 T:N/NN1,D=0x04
cmu+project conduct,V=10;N/NN1=12,K AX0 N D AH1 K T:V;K OH1 N D AX0 K T:N/NN1,D=0x04
cmu+project refuse,V=10;N/NN1=12,R IH0 F Y UU1 Z:V;R EH1 F Y UU0 S:N/NN1,D=0x04
cmu+project desert,N/NN1=10;V=12,D EH1 Z AXR0 T:N/NN1;D IH0 Z ER1 T:V,D=0x04
cmu+project subject,N/NN1=10;AJ=11;V=12,S AH1 B JH IH0 K T:N/NN1;S AH1 B JH IH0 K T:AJ;S AX0 B JH EH1 K T:V,D=0x04
cmu+project progress,N/NN1=10;V=12,P R OW1 G R EH0 S:N/NN1;P R AX0 G R EH1 S:V,D=0x04
cmu+project transport,N/NN1=10;V=12;N/PN=20,T R A1 N S P OO0 R T:N/NN1;T R A0 N S P OO1 R T:V;T R A1 N S P OO0 R T:N/PN,D=0x04
cmu+project converse,V=10;N/NN1=12;AJ=14,K AX0 N V ER1 S:V;K OH1 N V AXR0 S:N/NN1;K OH1 N V AXR0 S:AJ,D=0x04
cmu+project concert,N/NN1=10;V=12,K OH1 N S AXR0 T:N/NN1;K AX0 N S ER1 T:V,D=0x04
cmu+project concerts,N/PLU=10;V=12,K OH1 N S AXR0 T S:N/PLU;K AX0 N S ER1 T S:V,D=0x04
cmu+project survey,N/NN1=10;V=12,S ER1 V EY0:N/NN1;S AXR0 V EY1:V,D=0x04
cmu+project surveys,N/PLU=10;V=12,S ER1 V EY0 Z:N/PLU;S AXR0 V EY1 Z:V,D=0x04
project tear,N/NN1=10;V/VB1=12,T II1 R:N/NN1;T EH1 R:V/VB1
project tears,N/PLU=10;V/VB1=12,T II1 R Z:N/PLU;T EH1 R Z:V/VB1

# ---- THOUGHT words CMU gives the American LOT vowel (b aa t) ----
project bought,V=10,B OO1 T
project caught,V=10,K OO1 T

# ---- Nouns and names the fixture wrote by hand ----
project football,N/NN1=10,F UH1 T B OO1 L,M=s000s000
project blackbird,N/NN1=10,B L A1 K B ER1 D,M=s0000s000
project ballet,N/NN1=10,B A1 L EY0,O=FRE
project pizza,N/NN1=10,P II1 T S AX0,O=ITA
project fiesta,N/NN1=10,F II0 EH1 S T AX0,O=ESP
project kindergarten,N/NN1=10,K IH1 N D AXR0 G AA1 R T AX0 N,O=GER/133 R=5
project x-ray,N/NN1=10;V=12,EH1 K S R EY1
project ask,V=10;N/NN1=20,A1 S K
project dublin,N/PN=10,D AH1 B L IH0 N
project ireland,N/PN=10,AY1 R L AX0 N D
project irish,AJ=10;N/PN=12,AY1 R IH0 SH
project cork,N/PN=10;N/NN1=12,K OO1 R K
project galway,N/PN=10,G OO1 L W EY0
project kerry,N/PN=10,K EH1 R II0
project shannon,N/PN=10,SH A1 N AX0 N
project liffey,N/PN=10,L IH1 F II0
project mary,N/F_PN=10,M EH1 R II0
project john,N/M_PN=10,JH OH1 N
project patrick,N/M_PN=10,P A1 T R IH0 K
project sean,N/M_PN=10,SH OO1 N
project siobhan,N/F_PN=10,SH IH0 V OO1 N
project niamh,N/F_PN=10,N II1 V
project aoife,N/F_PN=10,II1 F AX0
project brian,N/M_PN=10,B R AY1 AX0 N
project ciara,N/F_PN=10,K II1 R AX0

# ---- Irish words and names CMU lacks or reads the American way ----
project saoirse,N/F_PN=10,S IH1 R SH AX0
project sinead,N/F_PN=10,SH IH0 N EY1 D
project padraig,N/M_PN=10,P OO1 R IH0 G
project eoin,N/M_PN=10,OW1 IH0 N
project oisin,N/M_PN=10,AX0 SH II1 N
project caoimhe,N/F_PN=10,K II1 V AX0
project grainne,N/F_PN=10,G R OO1 N Y AX0
project roisin,N/F_PN=10,R OW0 SH II1 N
project aisling,N/F_PN=10,A1 SH L IH0 NG
project orla,N/F_PN=10,OO1 R L AX0
project cian,N/M_PN=10,K II1 AX0 N
project ciaran,N/M_PN=10,K II1 R AX0 N
project darragh,N/M_PN=10,D A1 R AX0
project cillian,N/M_PN=10,K IH1 L II0 AX0 N
project tadhg,N/M_PN=10,T AY1 G
project fionn,N/M_PN=10,F IH1 N
project eimear,N/F_PN=10,II1 M AXR0
project clodagh,N/F_PN=10,K L OW1 D AX0
project deirdre,N/F_PN=10,D IH1 R D R AX0
project niall,N/M_PN=10,N AY1 AX0 L
project eamon,N/M_PN=10,EY1 M AX0 N
project dara,N/M_PN=10,D A1 R AX0
project laois,N/PN=10,L II1 SH
project portlaoise,N/PN=10,P OO1 R T L II1 SH AX0
project naas,N/PN=10,N EY1 S
project cobh,N/PN=10,K OW1 V
project youghal,N/PN=10,Y OO1 L
project tralee,N/PN=10,T R AX0 L II1
project sligo,N/PN=10,S L AY1 G OW0
project meath,N/PN=10,M II1 DH
project offaly,N/PN=10,OH1 F AX0 L II0
project drogheda,N/PN=10,D R OH1 HH AX0 D AX0
project leitrim,N/PN=10,L II1 T R IH0 M
project tyrone,N/PN=10,T IH0 R OW1 N
project armagh,N/PN=10,AA0 R M AA1
project monaghan,N/PN=10,M OH1 N AX0 HH AX0 N
project fermanagh,N/PN=10,F AXR0 M A1 N AX0
project louth,N/PN=10,L AW1 DH
project carlow,N/PN=10,K AA1 R L OW0
project kilkenny,N/PN=10,K IH0 L K EH1 N II0
project athlone,N/PN=10,A1 TH L OW1 N
project dundalk,N/PN=10,D AX0 N D OO1 K
project tipperary,N/PN=10,T IH1 P AX0 R EH1 R II0
project dail,N/PN=10,D OY1 L
project taoiseach,N/NN1=10,T II1 SH AX0 K
project gardai,N/PLU=10,G AA0 R D II1
project garda,N/NN1=10,G AA1 R D AX0
project ceili,N/NN1=10,K EY1 L II0
project craic,N/NN1=10,K R A1 K

# ---- Affix readings of the morpheme lattice (inflections keep no phones of
# their own: the morpheme assembly chooses them after the stem) ----
project +s,N/PLU@x=5;V@x=6
project +es,N/PLU@x=5;V@x=6
project +'s,N@x=5
project +s',N@x=5
project +ed,V@x=5
project +d,V@x=6
project +ing,V@x=5;N@x=6
project +er,AJ@x=6;N@x=6
project +est,AJ@x=6
project +ers,N@x=6
project +ly,AJ@x=6
project +ness,N@x=6;AJ@x=7
project +able,AJ@x=6;V@x=7
project +ably,AV@x=6
project +ally,AV@x=6
project +ance,N@x=6
project +dom,N@x=6
project +ery,N@x=6
project +ies,N/PLU@x=6
project +isation,N@x=6
project +ization,N@x=6
project +ise,V@x=6
project +ize,V@x=6
project +ised,AJ@x=6
project +ism,N@x=6
project +ity,N@x=6
project +anti,AJ@p=5;N@p=6;V@p=6
project +de,N@p=6;V@p=6
project +de-,N@p=6;V@p=6
project +e-,AJ@p=6;N@p=6;V@p=6
project +giga,AJ@p=6;N@p=6;V@p=6
project +i-,AJ@p=6;N@p=6;V@p=6
project +inter-,AJ@p=6;N@p=6;V@p=6
project +mac-,AJ@p=6;N@p=6;V@p=6
project +mal,AJ@p=6;N@p=6;V@p=6
project +mc-,AJ@p=6;N@p=6;V@p=6
project +multi,AJ@p=5;N@p=6;V@p=6
project +o-,AJ@p=6;N@p=6;V@p=6
project +poly,AJ@p=6;N@p=6;V@p=6
project +re,V@p=5;N@p=6
project +re-,AJ@p=6;N@p=6;V@p=6
project +semi,AJ@p=5;N@p=6;V@p=6
project +un,AJ@p=5;N@p=6;V@p=6

# ---- Acronyms: spelled when written in capitals (S=E), said as words with
# S=A; the lower-case rows give the letters' names where CMU has none ----
project BBC,,,S=E
project FBI,,,S=E
project fbi,N/PN=10,EH1 F B II1 AY1
project USA,,,S=E
project EU,,,S=E
project eu,N/PN=10,II1 Y UU1
project UK,,,S=E
project RTE,,,S=E
project rte,N/PN=10,OO1 R T II1 II1
project CIA,,,S=E
project cia,N/PN=10,S II1 AY1 EY1
project TV,,,S=E
project tv,N/NN1=10,T II1 V II1
project DVD,,,S=E*
project dvd,N/NN1=10,D II1 V II1 D II1
project CD,,,S=E
project PC,,,S=E
project pc,N/NN1=10,P II1 S II1
project ID,,,S=E
project BMW,,,S=E
project bmw,N/PN=10,B II1 EH1 M D AH1 B AX0 L Y UU0
project CEO,,,S=E
project ceo,N/NN1=10,S II1 II1 OW1
project DNA,,,S=E
project dna,N/NN1=10,D II1 EH1 N EY1
project ATM,,,S=E
project atm,N/NN1=10,EY1 T II1 EH1 M
project GPS,,,S=E
project gps,N/NN1=10,JH II1 P II1 EH1 S
project HIV,,,S=E
project NHS,,,S=E
project nhs,N/PN=10,EH1 N HH EY1 CH EH1 S
project SMS,,,S=E
project sms,N/NN1=10,EH1 S EH1 M EH1 S
project UFO,,,S=E
project ufo,N/NN1=10,Y UU1 EH1 F OW1
project UCD,,,S=E
project ucd,N/PN=10,Y UU1 S II1 D II1
project TCD,,,S=E
project tcd,N/PN=10,T II1 S II1 D II1
project DCU,,,S=E
project dcu,N/PN=10,D II1 S II1 Y UU1
project HSE,,,S=E
project hse,N/PN=10,HH EY1 CH EH1 S II1
project GAA,,,S=E
project gaa,N/PN=10,JH II1 EY1 EY1
project ESB,,,S=E
project esb,N/PN=10,II1 EH1 S B II1
project RIP,,,S=E
project VIP,,,S=E
project IRA,,,S=E
project IBM,,,S=E
project ibm,N/PN=10,AY1 B II1 EH1 M
project HTML,,,S=E
project html,N/NN1=10,EY1 CH T II1 EH1 M EH1 L
project URL,,,S=E
project url,N/NN1=10,Y UU1 OO1 R EH1 L
project USB,,,S=E
project usb,N/NN1=10,Y UU1 EH1 S B II1
project CPU,,,S=E
project cpu,N/NN1=10,S II1 P II1 Y UU1
project FAQ,,,S=E
project faq,N/NN1=10,EH1 F EY1 K Y UU1
project PDF,,,S=E
project pdf,N/NN1=10,P II1 D II1 EH1 F
project LED,,,S=E
project AI,,,S=E
project EC,,,S=E
project IMF,,,S=E
project imf,N/PN=10,AY1 EH1 M EH1 F
project TD,,,S=E
project td,N/NN1=10,T II1 D II1
project MP,,,S=E
project mp,N/NN1=10,EH1 M P II1
project BT,,,S=E
project ABC,,,S=E
project abc,N/PN=10,EY1 B II1 S II1
project CNN,,,S=E
project cnn,N/PN=10,S II1 EH1 N EH1 N
project NASA,,,S=A
project NATO,,,S=A
project UNESCO,,,S=A
project OPEC,,,S=A
project opec,N/PN=10,OW1 P EH0 K
project FIFA,,,S=A
project fifa,N/PN=10,F II1 F AX0
)";

// Places and given names, each with the number of its words (a multi-word
// name is written with '-' between its words).
const char kTpp[] = R"(Antrim,=C1
Armagh,=C1
Carlow,=C1
Cavan,=C1
Clare,=C1
Cork,=C1
Derry,=C1
Donegal,=C1
Down,=C1
Dublin,=C1
Fermanagh,=C1
Galway,=C1
Kerry,=C1
Kildare,=C1
Kilkenny,=C1
Laois,=C1
Leitrim,=C1
Limerick,=C1
Longford,=C1
Louth,=C1
Mayo,=C1
Meath,=C1
Monaghan,=C1
Offaly,=C1
Roscommon,=C1
Sligo,=C1
Tipperary,=C1
Tyrone,=C1
Waterford,=C1
Westmeath,=C1
Wexford,=C1
Wicklow,=C1
Athlone,=C1
Ballina,=C1
Bandon,=C1
Bangor,=C1
Belfast,=C1
Bray,=C1
Carrickfergus,=C1
Castlebar,=C1
Clonmel,=C1
Cobh,=C1
Dundalk,=C1
Dungarvan,=C1
Ennis,=C1
Enniscorthy,=C1
Enniskillen,=C1
Drogheda,=C1
Kilkee,=C1
Killarney,=C1
Kinsale,=C1
Letterkenny,=C1
Lisburn,=C1
Mallow,=C1
Maynooth,=C1
Mullingar,=C1
Naas,=C1
Navan,=C1
Newbridge,=C1
Newry,=C1
Omagh,=C1
Portlaoise,=C1
Skibbereen,=C1
Swords,=C1
Tralee,=C1
Tullamore,=C1
Westport,=C1
Youghal,=C1
Howth,=C1
Dalkey,=C1
Malahide,=C1
Clontarf,=C1
Rathmines,=C1
Ranelagh,=C1
Tallaght,=C1
Blanchardstown,=C1
Lucan,=C1
Dun-Laoghaire,=C2
Carrick-on-Shannon,=C3
Carrick-on-Suir,=C3
Bunclody,=C1
Aran,=C1
Achill,=C1
Connemara,=C1
Burren,=C1
Shannon,=C1
Liffey,=C1
Boyne,=C1
Corrib,=C1
Leinster,=C1
Munster,=C1
Connacht,=C1
Ulster,=C1
London,=C1
Paris,=C1
Berlin,=C1
Madrid,=C1
Rome,=C1
Lisbon,=C1
Vienna,=C1
Prague,=C1
Warsaw,=C1
Budapest,=C1
Athens,=C1
Brussels,=C1
Amsterdam,=C1
Copenhagen,=C1
Stockholm,=C1
Oslo,=C1
Helsinki,=C1
Reykjavik,=C1
Edinburgh,=C1
Glasgow,=C1
Cardiff,=C1
Manchester,=C1
Liverpool,=C1
Birmingham,=C1
Leeds,=C1
Bristol,=C1
Oxford,=C1
Cambridge,=C1
Moscow,=C1
Istanbul,=C1
Cairo,=C1
Nairobi,=C1
Lagos,=C1
Johannesburg,=C1
Delhi,=C1
Mumbai,=C1
Beijing,=C1
Shanghai,=C1
Tokyo,=C1
Seoul,=C1
Bangkok,=C1
Singapore,=C1
Sydney,=C1
Melbourne,=C1
Auckland,=C1
Toronto,=C1
Montreal,=C1
Vancouver,=C1
Ottawa,=C1
Boston,=C1
Chicago,=C1
Washington,=C1
Philadelphia,=C1
Seattle,=C1
Houston,=C1
Dallas,=C1
Miami,=C1
Atlanta,=C1
Denver,=C1
Detroit,=C1
Lima,=C1
Bogota,=C1
Santiago,=C1
Havana,=C1
Munich,=C1
Hamburg,=C1
Frankfurt,=C1
Cologne,=C1
Zurich,=C1
Geneva,=C1
Milan,=C1
Naples,=C1
Venice,=C1
Florence,=C1
Barcelona,=C1
Seville,=C1
Valencia,=C1
Porto,=C1
Lyon,=C1
Marseille,=C1
Bordeaux,=C1
Toulouse,=C1
Nice,=C1
Quebec,=C1
New-York,=C2
New-Delhi,=C2
New-Orleans,=C2
New-Jersey,=C2
New-Zealand,=C2
Los-Angeles,=C2
Las-Vegas,=C2
San-Francisco,=C2
San-Diego,=C2
San-Jose,=C2
Buenos-Aires,=C2
Hong-Kong,=C2
Tel-Aviv,=C2
Cape-Town,=C2
Mexico-City,=C2
Kuala-Lumpur,=C2
Sao-Paulo,=C2
Saint-Patrick,=C2
Saint-Louis,=C2
Saint-Petersburg,=C2
Salt-Lake-City,=C3
Rio-de-Janeiro,=C3
Stratford-upon-Avon,=C3
Newcastle-upon-Tyne,=C3
Kingston-upon-Hull,=C3
Saint-Jean-de-Luz,=C4
Saint-Jean-sur-le-Richelieu,=C5
Aidan,=C1
Aisling,=C1
Alan,=C1
Alice,=C1
Andrew,=C1
Anna,=C1
Anne,=C1
Aoife,=C1
Barry,=C1
Brendan,=C1
Brian,=C1
Bridget,=C1
Caitlin,=C1
Caoimhe,=C1
Catherine,=C1
Cian,=C1
Ciara,=C1
Ciaran,=C1
Clodagh,=C1
Colm,=C1
Conor,=C1
Cormac,=C1
Daniel,=C1
Dara,=C1
Darragh,=C1
David,=C1
Declan,=C1
Deirdre,=C1
Denis,=C1
Donal,=C1
Eamon,=C1
Eileen,=C1
Eimear,=C1
Elizabeth,=C1
Emma,=C1
Eoin,=C1
Fergal,=C1
Fiona,=C1
Fionn,=C1
Gerard,=C1
Grainne,=C1
Helen,=C1
Hugh,=C1
James,=C1
Jane,=C1
John,=C1
Joseph,=C1
Kate,=C1
Kevin,=C1
Laura,=C1
Liam,=C1
Maeve,=C1
Margaret,=C1
Mary,=C1
Michael,=C1
Muireann,=C1
Niall,=C1
Niamh,=C1
Noel,=C1
Nora,=C1
Oisin,=C1
Orla,=C1
Padraig,=C1
Patrick,=C1
Paul,=C1
Peter,=C1
Rachel,=C1
Roisin,=C1
Ronan,=C1
Rory,=C1
Ruth,=C1
Saoirse,=C1
Sarah,=C1
Sean,=C1
Seamus,=C1
Shane,=C1
Sinead,=C1
Siobhan,=C1
Sophie,=C1
Tadhg,=C1
Thomas,=C1
Una,=C1
)";

}  // namespace

// Gives the reader the whole curated table as one string, with rows in the order written above and
// the '#' section lines still in it. The text starts with such a line, so a reader must skip these
// before it splits a line into fields. Blank lines between the sections are part of the text as
// well.
const std::string& LexiconCuratedSource() {
  // The static local is built the first time control gets here, and later calls skip the copy. If
  // several threads arrive first together, one builds the string and the others wait for it. If
  // the allocation throws, the string counts as not built and the next call tries again. The
  // source array is constant data, so this also works when the call comes from the initialiser of
  // a global in another source file. The constructor copies up to the first zero byte, so the
  // table must not contain one.
  static const std::string kText(kCurated);
  // The reference stays valid after the return because the string is static; with an ordinary
  // local it would dangle. Each call returns the same object, so views or pointers into the text
  // hold until the string is destroyed at program exit. Code that runs in the destructor of
  // another static object should not count on it still being there. A caller that wants to edit
  // the text has to take its own copy.
  return kText;
}

// Gives the reader the names table, whose rows are simpler than the curated ones: no source word
// in front, no '#' lines, a capitalised name, one comma and a count. The count equals the hyphens
// plus one. Dublin has none and is C1, Dun-Laoghaire has one and is C2, and
// Saint-Jean-sur-le-Richelieu has four and is C5. The count is typed by hand and nothing here
// compares it with the name, so both must be changed together.
const std::string& LexiconTppSource() {
  // This string is separate from the curated one and is built on its own first call, so a program
  // that never asks for the names never pays for the copy. The same rules hold: one construction,
  // even with several threads, and a new attempt on the next call if the allocation throws.
  static const std::string kText(kTpp);
  // The returned text begins with a row and ends with a line break after the last one, so a reader
  // that splits on line breaks gets the last name complete and must accept an empty piece after
  // it. New rows go before the closing delimiter, each on its own line, to keep that shape.
  return kText;
}

}  // namespace kxdb
