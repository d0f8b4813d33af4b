/*
 * Turns dictionary source text embedded in the code into the tagger files of the fixture database.
 * Each text is parsed into entries, the entries into records, and the records into a hashed set of
 * four files. The main word text must first pass a check that its marked readings can be told
 * apart by pronunciation. FixtureTaggerFiles drives the whole path and adds the word list and, for
 * two of the languages, a letter-to-sound tree set. Failures travel back as a false return, with
 * the reason passed through the shared error pointer.
 */
#include "kxdb/fixture_words.h"

#include "kxdb/lts_writer.h"

namespace kxdb {
namespace {

// key,analyses,pronunciations,extras (dict_writer.h). Costs: lower is the
// more usual reading. D flags: 0x20 past/present (read), 0x10 adjective
// before a noun, 0x04 stress homograph, 0x01 "minute", 0x40 teen numerals.
// Readings a context rule chooses carry a reading mark (NN1/NN2, VB1/VB2,
// JJ1/JJ2, PP1/PP2, NN3) and a pronunciation of their own; the clause-end
// rows (for, to, of) hold a FULL reading.
const char kTextAnalSource[] = R"(# articles, conjunctions, prepositions
a,AT=1;N=30;AT/FULL=40,AX0:AT;EY1:N;EY1:/FULL
an,AT=1,AX0 N:AT
the,AT=1,DH AX0
and,C=1;C/PP1=10,A1 N D;AX0 N:C/PP1
or,C=1,OO1 R
but,C=1;AP=5,B AH1 T
nor,C=1,N OO1 R
if,C=1,IH1 F
because,C=1,B IH0 K OH1 Z
although,C=1,OO2 L DH OW1
while,C=1;N=9,W AY1 L
than,C=1,DH A1 N
that,PD=1;C=2,DH A1 T
as,C=1;AP=2,A1 Z
at,AP=1,A1 T
about,AP=1;AV=2,AX0 B AW1 T
between,AP=1,B IH0 T W II1 N
by,AP=1,B AY1
for,AP=1;AP/FULL=40,F OO1 R;F OO1 R:/FULL
from,AP=1,F R OH1 M
in,AP=1;AV=3,IH1 N
into,AP=1,IH1 N T UU0
of,AP=1;AP/FULL=40,OH1 V;OH1 V:/FULL
on,AP=1;AV=3,OH1 N
to,AP=1;U=2;AP/FULL=40,T UU1;T UU1:/FULL
under,AP=1,AH1 N D ER0
with,AP=1,W IH1 DH
without,AP=1,W IH0 DH AW1 T
up,AV=1;AP=2,AH1 P
down,AV=1;AP=2,D AW1 N
out,AV=1,AW1 T
like,AP=1;V/VB1=2,L AY1 K
nearby,AV=1;AJ=2,N II1 R B AY2
# pronouns and determiners
i,PD=1;N=20,AY1
me,PD,M II1
my,PD,M AY1
you,PD,Y UU1
your,PD,Y OO1 R
he,PD,HH II1
him,PD,HH IH1 M
his,PD,HH IH1 Z
she,PD,SH II1
her,PD,HH ER1
it,PD,IH1 T
its,PD,IH1 T S
we,PD,W II1
us,PD,AH1 S
our,PD,AW1 ER0
they,PD,DH EY1
them,PD,DH EH1 M
their,PD,DH EH1 R
this,PD,DH IH1 S
these,PD,DH II1 Z
those,PD,DH OW1 Z
there,AV=1;PD=2,DH EH1 R
here,AV,HH II1 R
what,PD,W OH1 T
which,PD,W IH1 CH
who,PD,HH UU1
why,AV,W AY1
when,AV=1;C=2,W EH1 N
how,AV,HH AW1
some,PD,S AH1 M
all,PD,OO1 L
such,PD,S AH1 CH
other,PD=1;AJ=2,AH1 DH ER0
more,AV=1;PD=2,M OO1 R
most,AV=1;PD=2,M OW1 S T
much,AV=1;PD=2,M AH1 CH
no,PD=1;I=2,N OW1
not,AV,N OH1 T
now,AV,N AW1
so,AV=1;C=2,S OW1
either,C=1;PD=2,AY1 DH ER0
neither,C=1;PD=2,N AY1 DH ER0
# auxiliaries and modals
am,V/AUX,A1 M
is,V/AUX,IH1 Z
are,V/AUX,AA1 R
was,V/AUX,W OH1 Z
were,V/AUX,W ER1
be,V/AUX,B II1
been,V/AUX,B II1 N
being,V/AUX=1;N=5,B II1 IH0 NG
have,V/AUX=1;V=2,HH A1 V
has,V/AUX=1;V=2,HH A1 Z
had,V/AUX=1;V=2,HH A1 D
do,V/AUX=1;V=2,D UU1
does,V/AUX=1;V=2;N/NN1=20,D AH1 Z;D AH1 Z:V;D OW1 Z:N/NN1
did,V/AUX=1;V=2,D IH1 D
can,V/AUX=1;N/NN1=20,K A1 N,D=0x04
could,V/AUX,K UH1 D
will,V/AUX=1;N=20,W IH1 L
would,V/AUX,W UH1 D
should,V/AUX,SH UH1 D
may,V/AUX=1;N/F_PN=20,M EY1
might,V/AUX=1;N=20,M AY1 T
must,V/AUX,M AH1 S T
shall,V/AUX,SH A1 L
ought,V/AUX,OO1 T
need,V=1;N=2,N II1 D
can't,V/AUX,K AA1 N T
don't,V/AUX,D OW1 N T
didn't,V/AUX,D IH1 D AX0 N T
isn't,V/AUX,IH1 Z AX0 N T
aren't,V/AUX,AA1 R AX0 N T
got,V,G OH1 T
gonna,V,G AH1 N AX0
# numerals
zero,NU/CARD,Z II1 R OW0
one,NU/CARD=1;PD=2,W AH1 N
two,NU/CARD,T UU1
three,NU/CARD,TH R II1
four,NU/CARD,F OO1 R
five,NU/CARD,F AY1 V
six,NU/CARD,S IH1 K S
seven,NU/CARD,S EH1 V AX0 N
eight,NU/CARD,EY1 T
nine,NU/CARD,N AY1 N
ten,NU/CARD,T EH1 N
eleven,NU/CARD,IH0 L EH1 V AX0 N
twelve,NU/CARD,T W EH1 L V
thirteen,NU/CARD=1;NU/CARD_PREFIX=5,TH ER2 T II1 N:NU/CARD;TH ER1 T II2 N:NU/CARD_PREFIX,D=0x40
fourteen,NU/CARD=1;NU/CARD_PREFIX=5,F OO2 R T II1 N:NU/CARD;F OO1 R T II2 N:NU/CARD_PREFIX,D=0x40
fifteen,NU/CARD=1;NU/CARD_PREFIX=5,F IH2 F T II1 N:NU/CARD;F IH1 F T II2 N:NU/CARD_PREFIX,D=0x40
sixteen,NU/CARD=1;NU/CARD_PREFIX=5,S IH2 K S T II1 N:NU/CARD;S IH1 K S T II2 N:NU/CARD_PREFIX,D=0x40
seventeen,NU/CARD=1;NU/CARD_PREFIX=5,S EH2 V AX0 N T II1 N:NU/CARD;S EH1 V AX0 N T II2 N:NU/CARD_PREFIX,D=0x40
eighteen,NU/CARD=1;NU/CARD_PREFIX=5,EY2 T II1 N:NU/CARD;EY1 T II2 N:NU/CARD_PREFIX,D=0x40
nineteen,NU/CARD=1;NU/CARD_PREFIX=5,N AY2 N T II1 N:NU/CARD;N AY1 N T II2 N:NU/CARD_PREFIX,D=0x40
twenty,NU/CARD,T W EH1 N T II0
thirty,NU/CARD,TH ER1 T II0
forty,NU/CARD,F OO1 R T II0
fifty,NU/CARD,F IH1 F T II0
sixty,NU/CARD,S IH1 K S T II0
seventy,NU/CARD,S EH1 V AX0 N T II0
eighty,NU/CARD,EY1 T II0
ninety,NU/CARD,N AY1 N T II0
hundred,NU/CARD,HH AH1 N D R AX0 D
thousand,NU/CARD,TH AW1 Z AX0 N D
million,NU/CARD,M IH1 L Y AX0 N
first,NU/ORD=1;AV=3,F ER1 S T
second,NU/ORD=1;N/NN1=2,S EH1 K AX0 N D
third,NU/ORD,TH ER1 D
# homographs separated by reading marks and rule flags
read,V/VB1=10;V/VB2=12,R II1 D:V/VB1;R EH1 D:V/VB2,D=0x20
live,V/VB1=10;AJ/JJ1=12,L IH1 V:V;L AY1 V:AJ,D=0x10
lead,V/VB1=10;N/NN1=12;N/NN2=14,L II1 D:V;L II1 D:N/NN1;L EH1 D:N/NN2
record,N/NN1=10;V/VB1=12,R EH1 K ER0 D:N;R IH0 K OO1 R D:V,D=0x04
records,N/PLU=10;V=12,R EH1 K ER0 D Z:N;R IH0 K OO1 R D Z:V,D=0x04
present,N/NN1=10;AJ/JJ1=11;V/VB1=12,P R EH1 Z AX0 N T:N;P R EH1 Z AX0 N T:AJ;P R IH0 Z EH1 N T:V,D=0x04
object,N/NN1=10;V/VB1=12,OH1 B JH IH0 K T:N;AX0 B JH EH1 K T:V,D=0x04
project,N/NN1=10;V/VB1=12,P R OH1 JH EH0 K T:N;P R AX0 JH EH1 K T:V,D=0x04
produce,V/VB1=10;N/NN1=12,P R AX0 JH UU1 S:V;P R OH1 JH UU0 S:N,D=0x04
permit,V/VB1=10;N/NN1=12,P ER0 M IH1 T:V;P ER1 M IH0 T:N,D=0x04
conduct,V/VB1=10;N/NN1=12,K AX0 N D AH1 K T:V;K OH1 N D AH0 K T:N,D=0x04
refuse,V/VB1=10;N/NN1=12,R IH0 F Y UU1 Z:V;R EH1 F Y UU0 S:N,D=0x04
repeat,V/VB1=10;N/NN1=12,R IH0 P II1 T,D=0x04
use,V/VB1=10;N/NN1=12,Y UU1 Z:V;Y UU1 S:N,D=0x04
desert,N/NN1=10;V/VB1=12,D EH1 Z ER0 T:N;D IH0 Z ER1 T:V
content,N/NN1=10;AJ/JJ1=12,K OH1 N T EH0 N T:N;K AX0 N T EH1 N T:AJ
minute,N/NN1=10;AJ/JJ1=12,M IH1 N IH0 T:N;M AY0 N Y UU1 T:AJ,D=0x01
wind,N/NN1=10;V/VB1=12,W IH1 N D:N;W AY1 N D:V
winds,N/PLU=10;V/VB1=12,W IH1 N D Z:N;W AY1 N D Z:V
wound,N/NN1=10;V/VB2=12,W UU1 N D:N;W AW1 N D:V
tear,N/NN1=10;V/VB1=12,T II1 R:N;T EH1 R:V
bow,N/NN1=10;V/VB2=12;N/NN2=14,B OW1:N/NN1;B AW1:V;B AW1:N/NN2
row,N/NN1=10;N/NN2=12;V/VB1=14,R OW1:N/NN1;R AW1:N/NN2;R OW1:V
bass,N/NN1=10;N/NN2=12,B EY1 S:N/NN1;B A1 S:N/NN2
close,AJ=10;V/VB1=11;AV=12,K L OW1 S:AJ;K L OW1 Z:V;K L OW1 S:AV
sake,N/NN1=10;N/NN2=12,S EY1 K:N/NN1;S AA1 K EY0:N/NN2
nice,AJ=10;N/PN=20,N AY1 S:AJ;N II1 S:N
polish,V/VB1=10;N/NN1=11;AJ/PN=20;N/PN=22,P OH1 L IH0 SH:V;P OH1 L IH0 SH:N/NN1;P OW1 L IH0 SH:AJ;P OW1 L IH0 SH:N/PN
reading,N/NN1=10;V=11;N/PN=20,R II1 D IH0 NG:N/NN1;R II1 D IH0 NG:V;R EH1 D IH0 NG:N/PN
job,N/NN1=10;N/M_PN=20,JH OH1 B:N/NN1;JH OW1 B:N/M_PN
august,N/PN=10;AJ=20,OO1 G AX0 S T:N;OO0 G AH1 S T:AJ
won,V=10;N/PN=20,W AH1 N:V;W OH1 N:N
tons,N/PLU=10;N/PN=20,T AH1 N Z:N/PLU;T OH1 N Z:N/PN
appropriate,AJ=10;V/VB1=12,AX0 P R OW1 P R II0 AX0 T:AJ;AX0 P R OW1 P R II0 EY2 T:V
bows,N/NN1=10;N/NN2=12;V=14,B AW1 Z:N/NN1;B OW1 Z:N/NN2;B AW1 Z:V
bases,N/PLU=10;N/NN2=12;V=14,B EY1 S IH0 Z:N/PLU;B EY1 S II0 Z:N/NN2;B EY1 S IH0 Z:V
sewer,N/NN1=10;N/NN2=12,S UU1 AXR0:N/NN1;S OW1 AXR0:N/NN2
putting,V/VB1=10;V/VB2=12;N/NN1=14,P UH1 T IH0 NG:V/VB1;P AH1 T IH0 NG:V/VB2;P AH1 T IH0 NG:N/NN1
axes,N/NN1=10;N/NN2=12;V=14,A1 K S IH0 Z:N/NN1;A1 K S II0 Z:N/NN2;A1 K S IH0 Z:V
primer,N/NN1=10;N/NN2=12,P R AY1 M AXR0:N/NN1;P R IH1 M AXR0:N/NN2
primers,N/PLU=10;N/NN2=12,P R AY1 M AXR0 Z:N/PLU;P R IH1 M AXR0 Z:N/NN2
sardine,N/NN1=10;N/NN2=12,S AA0 R D II1 N:N/NN1;S AA1 R D AY0 N:N/NN2
defence,N/NN1=10;N/NN2=12,D IH0 F EH1 N S:N/NN1;D II1 F EH0 N S:N/NN2
subject,N/NN1=10;AJ=11;V=12,S AH1 B JH IH0 K T:N/NN1;S AH1 B JH IH0 K T:AJ;S AX0 B JH EH1 K T:V,D=0x04
upset,V=10;AJ=11;N/NN1=12,AX0 P S EH1 T:V;AX0 P S EH1 T:AJ;AH1 P S EH0 T:N/NN1,D=0x04
converse,V=10;N/NN1=12;AJ=14,K AX0 N V ER1 S:V;K OH1 N V ER0 S:N/NN1;K OH1 N V ER0 S:AJ,D=0x04
progress,N/NN1=10;V=12,P R OW1 G R EH0 S:N/NN1;P R AX0 G R EH1 S:V,D=0x04
supply,V=10;N/NN1=11;AV=20,S AX0 P L AY1:V;S AX0 P L AY1:N/NN1;S AH1 P L II0:AV
absent,AJ=10;V=12,A1 B S AX0 N T:AJ;AX0 B S EH1 N T:V,D=0x04
alloy,N/NN1=10;V=12,A1 L OY0:N/NN1;AX0 L OY1:V,D=0x04
concert,N/NN1=10;V=12,K OH1 N S AX0 T:N/NN1;K AX0 N S ER1 T:V,D=0x04
essay,N/NN1=10;V=12,EH1 S EY0:N/NN1;EH0 S EY1:V,D=0x04
overseas,AV=10;AJ/JJ1=12;AJ/JJ2=14,OW0 V AXR0 S II1 Z:AV;OW0 V AXR0 S II1 Z:AJ/JJ1;OW1 V AXR0 S II0 Z:AJ/JJ2
overnight,AV=10;AJ/JJ1=12;AJ/JJ2=14,OW0 V AXR0 N AY1 T:AV;OW0 V AXR0 N AY1 T:AJ/JJ1;OW1 V AXR0 N AY0 T:AJ/JJ2
underground,AJ=10;N/NN1=12;AV=14,AH1 N D AXR0 G R AW0 N D:AJ;AH1 N D AXR0 G R AW0 N D:N/NN1;AX0 N D AXR0 G R AW1 N D:AV
inside,AP/PP1=10;AP/PP2=12;AP/NN3=14;AV=16,IH0 N S AY1 D:AP/PP1;IH1 N S AY0 D:AP/PP2;IH1 N S AY0 D:AP/NN3;IH0 N S AY1 D:AV
outside,AP/PP1=10;AP/PP2=12;AP/NN3=14;AV=16,AW0 T S AY1 D:AP/PP1;AW1 T S AY0 D:AP/PP2;AW1 T S AY0 D:AP/NN3;AW0 T S AY1 D:AV
real,AJ=10;AV=12;N/NN1=20;N/NN2=22,R II1 L:AJ;R II1 L:AV;R II1 L:N/NN1;R EY0 AA1 L:N/NN2
mobile,AJ=10;N/NN1=12;N/PN=20,M OW1 B AY0 L:AJ;M OW1 B AY0 L:N/NN1;M OW0 B II1 L:N/PN
ran,V,R A1 N
fed,V,F EH1 D
met,V,M EH1 T
# nouns
cat,N,K A1 T
apple,N,A1 P AX0 L
dog,N,D OH1 G
house,N/NN1=10;V=12,HH AW1 S:N;HH AW1 Z:V,D=0x04
home,AV=10;N=12,HH OW1 M
book,N=10;V=12,B UH1 K
time,N=10;V=12,T AY1 M
day,N,D EY1
year,N,Y II1 R
week,N,W II1 K
month,N,M AH1 N TH
man,N,M A1 N
men,N/PLU,M EH1 N
woman,N,W UH1 M AX0 N
women,N/PLU,W IH1 M IH0 N
child,N,CH AY1 L D
children,N/PLU,CH IH1 L D R AX0 N
people,N/PLU,P II1 P AX0 L
person,N,P ER1 S AX0 N
way,N,W EY1
work,N=10;V=11,W ER1 K
world,N,W ER1 L D
life,N,L AY1 F
hand,N=10;V=12,HH A1 N D
eye,N,AY1
head,N=10;V=12,HH EH1 D
city,N,S IH1 T II0
town,N,T AW1 N
street,N,S T R II1 T
road,N,R OW1 D
car,N,K AA1 R
bus,N,B AH1 S
train,N=10;V=12,T R EY1 N
water,N=10;V=12,W OO1 T ER0
tea,N,T II1
food,N,F UU1 D
money,N,M AH1 N II0
school,N,S K UU1 L
word,N,W ER1 D
letter,N,L EH1 T ER0
number,N=10;V=12,N AH1 M B ER0
name,N=10;V=12,N EY1 M
text,N=10;V=12,T EH1 K S T
voice,N=10;V=12,V OY1 S
speech,N,S P II1 CH
sound,N=10;V=11;AJ=12,S AW1 N D
music,N,M Y UU1 Z IH0 K
song,N,S OH1 NG
phone,N=10;V=12,F OW1 N
computer,N,K AX0 M P Y UU1 T ER0
system,N,S IH1 S T AX0 M
weather,N,W EH1 DH ER0
rain,N=10;V=12,R EY1 N
sun,N,S AH1 N
morning,N,M OO1 R N IH0 NG
evening,N,II1 V N IH0 NG
night,N,N AY1 T
friend,N,F R EH1 N D
family,N,F A1 M IH0 L II0
mother,N,M AH1 DH ER0
father,N,F AA1 DH ER0
brother,N,B R AH1 DH ER0
sister,N,S IH1 S T ER0
tower,N/NN1=10;N/NN2=12,T AW1 ER0:N/NN1;T OW1 ER0:N/NN2
football,N,F UH1 T B OO2 L,M=s000s000
blackbird,N,B L A1 K B ER2 D,M=s0000s000
ballet,N,B A1 L EY0,O=FRE
pizza,N,P II1 T S AX0,O=ITA
fiesta,N,F II0 EH1 S T AX0,O=ESP
kindergarten,N,K IH1 N D ER0 G AA2 R T AX0 N,O=GER/133 R=5
# verbs
go,V,G OW1
going,V,G OW1 IH0 NG
went,V,W EH1 N T
gone,V,G OH1 N
come,V,K AH1 M
see,V,S II1
say,V,S EY1
said,V,S EH1 D
make,V,M EY1 K
take,V,T EY1 K
know,V,N OW1
think,V,TH IH1 NG K
get,V,G EH1 T
give,V,G IH1 V
find,V,F AY1 N D
tell,V,T EH1 L
ask,V,AA1 S K
want,V,W OH1 N T
look,V=10;N=12,L UH1 K
walk,V=10;N=12,W OO1 K
talk,V=10;N=12,T OO1 K
call,V=10;N=12,K OO1 L
play,V=10;N=12,P L EY1
run,V=10;N=12,R AH1 N
write,V,R AY1 T
speak,V,S P II1 K
open,V=10;AJ=11,OW1 P AX0 N
help,V=10;N=12,HH EH1 L P
love,V=10;N=11,L AH1 V
sing,V,S IH1 NG
eat,V,II1 T
drink,V=10;N=12,D R IH1 NG K
sleep,V=10;N=12,S L II1 P
start,V=10;N=12,S T AA1 R T
stop,V=10;N=12,S T OH1 P
hear,V,HH II1 R
listen,V,L IH1 S AX0 N
understand,V,AH2 N D ER0 S T A1 N D
resign,V/VB1=10;V/VB2=12,R IH0 Z AY1 N:V/VB1;R II2 S AY1 N:V/VB2
# adjectives and adverbs
new,AJ,N Y UU1
old,AJ,OW1 L D
good,AJ,G UH1 D
bad,AJ,B A1 D
big,AJ,B IH1 G
small,AJ,S M OO1 L
long,AJ=10;V=12,L OH1 NG
short,AJ,SH OO1 R T
little,AJ,L IH1 T AX0 L
great,AJ,G R EY1 T
happy,AJ,HH A1 P II0
quick,AJ,K W IH1 K
quickly,AV,K W IH1 K L II0
slow,AJ,S L OW1
green,AJ=10;N=12,G R II1 N
red,AJ=10;N=12,R EH1 D
blue,AJ=10;N=12,B L UU1
white,AJ=10;N=12,W AY1 T
black,AJ=10;N=12,B L A1 K
last,AJ=10;V=12,L AA1 S T
next,AJ=10;AV=12,N EH1 K S T
very,AV,V EH1 R II0
also,AV,OO1 L S OW0
only,AV=10;AJ=12,OW1 N L II0
just,AV=10;AJ=12,JH AH1 S T
again,AV,AX0 G EH1 N
always,AV,OO1 L W EY0 Z
never,AV,N EH1 V ER0
often,AV,OH1 F AX0 N
today,AV=10;N=12,T AX0 D EY1
tomorrow,AV=10;N=12,T AX0 M OH1 R OW0
yesterday,AV=10;N=12,Y EH1 S T ER0 D EY0
# interjections
hello,I,HH AX0 L OW1
yes,I,Y EH1 S
please,I=10;V=12,P L II1 Z
thanks,I=10;N/PLU=12,TH A1 NG K S
sorry,AJ=10;I=12,S OH1 R II0
# inflection and prefix morphemes (their phones come from the suffix and prefix rows)
s,N/PLU@x=5;V@x=6
es,N/PLU@x=5;V@x=6
's,N@x=5
ed,V@x=5
d,V@x=6
ing,V@x=5
er,AJ@x=6
est,AJ@x=6
un,AJ@p=5;N@p=6;V@p=6
re,V@p=5;N@p=6
anti,AJ@p=5;N@p=6
multi,AJ@p=5;N@p=6
semi,AJ@p=5;N@p=6
# a hyphenated noun with its second part, and a clitic form
x-ray,N,EH1 K S R EY2
ray,N,R EY1
he'll,PD,HH II1 L
# names
dublin,N/PN,D AH1 B L IH0 N
ireland,N/PN,AY1 R L AX0 N D
irish,AJ=10;N/PN=12,AY1 R IH0 SH
cork,N/PN=10;N/NN1=12,K OO1 R K
galway,N/PN,G OO1 L W EY0
kerry,N/PN,K EH1 R II0
shannon,N/PN,SH A1 N AX0 N
liffey,N/PN,L IH1 F II0
london,N/PN,L AH1 N D AX0 N
paris,N/PN,P A1 R IH0 S
mary,N/F_PN,M EH1 R II0
john,N/M_PN,JH OH1 N
patrick,N/M_PN,P A1 T R IH0 K
sean,N/M_PN,SH OO1 N
siobhan,N/F_PN,SH IH0 V OO1 N
niamh,N/F_PN,N II1 V
aoife,N/F_PN,II1 F AX0
brian,N/M_PN,B R AY1 AX0 N
ciara,N/F_PN,K II1 R AX0
# acronyms: spelled as written, tagged in lower case
BBC,,,S=E
bbc,N/PN
FBI,,,S=E
fbi,N/PN
USA,,,S=E
usa,N/PN
EU,,,S=E
eu,N/PN
UK,,,S=E
uk,N/PN
RTE,,,S=E
rte,N/PN
CIA,,,S=E
cia,N/PN
TV,,,S=E
tv,N
DVD,,,S=E*
dvd,N
NASA,,,S=A
nasa,N/PN,N A1 S AX0
)";

// Place and person names; the value's second byte is the number of words of
// the name (1-5).
const char kTppSource[] = R"(Dublin,=C1
Cork,=C1
Galway,=C1
Limerick,=C1
Belfast,=C1
Mary,=C1
Patrick,=C1
Brian,=C1
Henry,=C1
Louis,=C1
New-York,=C2
Los-Angeles,=C2
San-Francisco,=C2
Saint-Patrick,=C2
Rio-de-Janeiro,=C3
Stratford-upon-Avon,=C3
Newcastle-upon-Tyne,=C3
Saint-Jean-de-Luz,=C4
Saint-Jean-sur-le-Richelieu,=C5
)";

// Shared by both source texts. Tags and features are resolved with the Irish name tables whatever
// language is being built, so the same rows give the same records for every language code. A row
// that uses a name must therefore use one those tables know.
bool RecordsOf(const std::string& source, std::vector<DictRecord>* records, std::string* error) {
  std::vector<DictEntrySource> entries;
  // The && matters: entries is filled by the parse, and the conversion runs only once that has
  // succeeded, so records is not touched for a text that fails to parse.
  return ParseDictSource(source, IrishDictNames(), &entries, error) && DictRecordsFromEntries(entries, records, error);
}

// In a word with more than one pronunciation, every reading a context rule
// can choose by its mark must find its own: one with its mark, or one of its
// tag when no other reading has that tag. Otherwise the rule would choose a
// reading that sounds like another.
bool HomographsReadBack(const std::string& source, std::string* error) {
  // Parses the text for itself and drops the result at the end, since the check needs entries with
  // their analyses and pronunciations still side by side. The caller gets a verdict and no data.
  std::vector<DictEntrySource> entries;
  if (!ParseDictSource(source, IrishDictNames(), &entries, error)) return false;
  const DictNameTables& names = IrishDictNames();
  // Marks are compared by name, not by number, so the check holds if the feature tables are
  // renumbered. Other features, such as FULL, AUX, PN or CARD_PREFIX, are left out and place no
  // demand on a row. A new mark used by a context rule has to be added here, or its readings go
  // unchecked.
  static const char* const kMarks[] = {"NN1", "NN2", "NN3", "VB1", "VB2", "JJ1", "JJ2", "PP1", "PP2"};
  // Each source row is judged on its own. The capitalised BBC row and the lower-case bbc row are
  // two entries, and neither can supply a pronunciation for the other.
  for (const DictEntrySource& e : entries) {
    bool homograph = false;
    // Compares every pronunciation with the first, which is enough to find a difference anywhere
    // in the row. With no pronunciations, as in the BBC row, the loop body never runs, so front()
    // is not called on an empty list.
    for (const DictPron& p : e.prons) homograph |= p.phones != e.prons.front().phones;
    // Rows that sound the same throughout have nothing to confuse. "repeat" has VB1 and NN1
    // readings but one pronunciation, and "for" gives the same phones twice, once for FULL, so
    // both are skipped here.
    if (!homograph) continue;
    for (const DictAnalysis& a : e.analyses) {
      // Feature 0 stands for an analysis without a mark. The upper bound keeps the index into
      // names.features valid, both in the mark comparison and in the error text further down.
      if (a.feature == 0 || a.feature >= names.featureCount) continue;
      bool marked = false;
      for (const char* m : kMarks) marked |= std::string(names.features[a.feature]) == m;
      // "a" is a homograph, AX0 against EY1, yet passes: its analyses are AT, N and AT/FULL, and
      // none of them carries one of the listed marks.
      if (!marked) continue;
      bool own = false;
      int sameTag = 0;
      // The count includes the analysis being checked, so 1 means that no other reading of the
      // word has this tag. For "lead" (V/VB1, N/NN1, N/NN2) it is 1 for the verb and 2 for each
      // noun.
      for (const DictAnalysis& b : e.analyses) sameTag += b.tag == a.tag ? 1 : 0;
      // Two ways to qualify. A pronunciation may carry the same mark, with either the same tag or
      // none (a negative tag); or it may carry just the tag, which is accepted only when that tag
      // is unique in the row. In "lead", L II1 D:V serves V/VB1 because V occurs once, while the
      // two nouns need :N/NN1 and :N/NN2. Written as plain :N, the first noun's pronunciation
      // would be refused. The phones themselves are not compared: V/VB1 and N/NN1 of "lead" sound
      // alike and both pass.
      for (const DictPron& p : e.prons)
        own |= (p.feature == a.feature && (p.tag < 0 || p.tag == a.tag)) ||
               (p.tag == a.tag && p.feature == 0 && sameTag == 1);
      // The first reading that fails ends the check, so a text with several such rows reports them
      // one per run, in source order.
      if (!own) {
        // The message names the word, tag and mark, for example N/NN2, which is enough to find the
        // row to edit. A null error pointer loses the text but not the false result.
        if (error != nullptr)
          *error = "fixture word '" + e.key + "': the " + names.tags[a.tag] + "/" + names.features[a.feature] +
                   " reading has no pronunciation of its own";
        return false;
      }
    }
  }
  // Also the result for a text without any homographs, since every row is then skipped.
  return true;
}

}  // namespace

// The string is built from the literal on the first call and kept for the rest of the program, so
// callers may hold the reference. Rows added to the literal go through HomographsReadBack when
// records are made: a word with differing pronunciations needs one for each marked reading.
const std::string& FixtureTextAnalSource() {
  static const std::string kText(kTextAnalSource);
  return kText;
}

// Kept in the same way as the main text, built once and returned by reference. Its rows hold a
// name and a value such as =C3 but no analyses or pronunciations; the words of a longer name are
// joined by hyphens, as in Rio-de-Janeiro.
const std::string& FixtureTppSource() {
  static const std::string kText(kTppSource);
  return kText;
}

// A plain list with no tags or phones, so it bypasses the dictionary parser and goes straight to
// WabListFile. The words stand in alphabetical order without regard to case, which puts Africa
// between "according" and "ahead"; names keep their capital. Some words, such as "because" and
// "either", are also rows of the main dictionary, while others, such as "according", are not.
const std::vector<std::string>& FixtureWabWords() {
  static const std::vector<std::string> kWords = {
      "according",  "Africa",  "ahead",     "among",   "because", "Belfast", "besides",   "despite",
      "either",     "Galway",  "however",   "instead", "namely",  "neither", "otherwise", "rather",
      "regardless", "thereby", "therefore", "thus",    "whereas", "whether", "yet",
  };
  return kWords;
}

// The check comes first, so records stays untouched when a marked reading lacks its pronunciation.
// The text is parsed twice, once for the check and once for the conversion.
bool FixtureTextAnalRecords(std::vector<DictRecord>* records, std::string* error) {
  return HomographsReadBack(FixtureTextAnalSource(), error) && RecordsOf(FixtureTextAnalSource(), records, error);
}

// Needs no homograph check, because the name rows have no pronunciations to tell apart.
bool FixtureTppRecords(std::vector<DictRecord>* records, std::string* error) {
  return RecordsOf(FixtureTppSource(), records, error);
}

// The folder is put directly in front of each file name with no separator added, so it must bring
// its own if one is wanted. The language code affects the file names and the choice of tree set,
// not the dictionary contents. New entries are appended after whatever the list already holds.
bool FixtureTaggerFiles(const std::string& folder, const std::string& languageCode, const HashSetOptions& options,
                        std::vector<ContainerEntry>* entries, std::string* error) {
  std::vector<DictRecord> main, tpp;
  DictSetFiles mainSet, tppSet;
  std::vector<uint8_t> wab;
  // Both record lists must exist before their sets are built, and the || chain stops at the first
  // failure, leaving its reason in error. Nothing has been appended to entries at this point, so a
  // failure here leaves the caller's list as it was. Both sets are built with the same hash
  // options.
  if (!FixtureTextAnalRecords(&main, error) || !FixtureTppRecords(&tpp, error) ||
      !BuildDictSet(main, options, &mainSet, error) || !BuildDictSet(tpp, options, &tppSet, error) ||
      !WabListFile(FixtureWabWords(), &wab, error)) {
    return false;
  }
  // The names are asked for with the language code, and each struct has the same four parts as the
  // set it names. The pushes below must pair like with like: params, records, index, check.
  const DictSetNames mainNames = TextAnalDicSetNames(languageCode);
  const DictSetNames tppNames = TppDictSetNames(languageCode);
  entries->push_back({folder + mainNames.params, mainSet.params});
  entries->push_back({folder + mainNames.records, mainSet.records});
  entries->push_back({folder + mainNames.index, mainSet.index});
  entries->push_back({folder + mainNames.check, mainSet.check});
  entries->push_back({folder + tppNames.params, tppSet.params});
  entries->push_back({folder + tppNames.records, tppSet.records});
  entries->push_back({folder + tppNames.index, tppSet.index});
  entries->push_back({folder + tppNames.check, tppSet.check});
  // The ninth entry. Its name carries no language code, so two languages written under the same
  // folder prefix would give it the same name.
  entries->push_back({folder + "wab.txt2", wab});
  std::vector<uint8_t> lts;
  // For "ire" this adds a tenth entry, "atmt.ire.tree3". Any other code, "cfr" among them, ends
  // with nine entries and still returns true; the French tree sets have a builder of their own,
  // FixtureCfrLtsTreeFiles.
  if (languageCode == "ire" || languageCode == "ste") {
    if (!FixtureLtsTreeSet(languageCode, &lts, error)) return false;
    entries->push_back({folder + "atmt." + languageCode + ".tree3", lts});
  }
  return true;
}

}  // namespace kxdb
