// User dictionary: loading from files and memory, the entry checks, the
// indexes and look-ups, the flags, and refusal of broken input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kx_tts.h"
#include "kxdb/userdict_writer.h"
#include "lang_build.h"
#include "normalise/user_dict.h"

namespace {

namespace fs = std::filesystem;
using kxdb::UserDictRow;

// Lets DictPtr release its dictionary through UserDict_Free. Entry pointers handed out by Find
// point into the dictionary, so they must not be used after the DictPtr is reset or assigned a new
// one.
struct DictDeleter {
  void operator()(UserDict* d) const { UserDict_Free(d); }
};
using DictPtr = std::unique_ptr<UserDict, DictDeleter>;

// Loads from memory alone: the path is null, so there is no file to fall back on. The length comes
// from size(), so a NUL inside the text reaches the loader. An empty text passes length 0, which
// counts as no buffer.
DictPtr FromText(const std::string& text, const UserDictWordReader* reader = nullptr) {
  return DictPtr(UserDict_Load(nullptr, text.data(), static_cast<int32_t>(text.size()), 0, reader));
}

// A writer failure is recorded but does not stop the test; the caller then goes on with whatever
// text was produced.
std::string Csv(const std::vector<UserDictRow>& rows) {
  std::string text, error;
  EXPECT_TRUE(kxdb::UserDictCsv(rows, &text, &error)) << error;
  return text;
}

// Looks a phone name up by exact spelling. The search starts at 1 because codes are kept in
// NUL-ended strings, where a 0 would end the string; 0 is therefore free to mean "not found",
// which also fails the test.
int32_t Code(const char* name) {
  for (int32_t c = 1; c < kPhoneCount; ++c) {
    if (std::strcmp(PhoneTable[c], name) == 0) return c;
  }
  ADD_FAILURE() << "no phone " << name;
  return 0;
}

// Builds the expected code string for a list of phone names. "#" and "-" have constants of their
// own and are not looked up through Code.
std::string Codes(std::initializer_list<const char*> names) {
  std::string out;
  for (const char* n : names) {
    if (std::strcmp(n, "#") == 0) {
      out.push_back(static_cast<char>(kPhoneCodeNameHash));
    } else if (std::strcmp(n, "-") == 0) {
      out.push_back(static_cast<char>(kPhoneCodeNameDash));
    } else {
      out.push_back(static_cast<char>(Code(n)));
    }
  }
  return out;
}

// The separator goes between units and not after the last one, so three "a" with " " give "a a a",
// 5 bytes. The byte totals in the limit tests rest on this: four 24-letter words make 4 * 24 + 3 =
// 99.
std::string Repeat(const std::string& unit, int n, const std::string& sep = "") {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? sep : "") + unit;
  return out;
}

// The entry a word look-up finds at the start of text, case-sensitive first.
const UserDictEntry* Find(const UserDict* d, const char* text) {
  // The two look-ups return positions in two different arrays, so each result must be used with
  // the index it came from. The pointer returned still belongs to the dictionary.
  int32_t i = UserDict_FindWord(d, text);
  if (i >= 0) return &d->caseIndex->entries[i];
  i = UserDict_FindWordNoCase(d, text);
  return i >= 0 ? &d->noCaseIndex->entries[i] : nullptr;
}

std::string TargetOf(const UserDict* d, const char* text) {
  const UserDictEntry* e = Find(d, text);
  return e == nullptr ? "<none>" : std::string(e->target, static_cast<size_t>(e->targetLength));
}

UserDictRow Row(const std::string& source, const std::string& target, const std::string& type, uint32_t flags = 0) {
  UserDictRow r;
  r.source = source;
  r.target = target;
  r.type = type;
  r.flags = flags;
  return r;
}

// Holds five case-sensitive rows and one case-insensitive row ("nasa"), the counts ExpectBasic
// checks. "new" and "new york" share a beginning on purpose for the longest-match test, and "um"
// has no target because its skip flag supplies one. A row added here changes those counts.
const std::vector<UserDictRow> kBasicRows = {
    Row("hello", "HH AH0 # L OW1", "P"),
    Row("new", "N UU1", "P"),
    Row("new york", "N UU1 Y OH1 R K", "W"),
    Row("nasa", "N AA1 S AH0", "P", kxdb::kUserDictFlagCaseInsensitive),
    Row("um", "", "A", kxdb::kUserDictFlagSkip),
    Row("ab", "XY", "T"),
};

// ---- Loading ------------------------------------------------------------------

class UserDictFiles : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files. Tests within one process reuse the name, which works because TearDown removes the
  // directory after each of them.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kx_udict_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, bool wrapped) {
    std::string path = (dir_ / name).string(), error;
    EXPECT_TRUE(kxdb::WriteUserDict(path, kBasicRows, wrapped, 0x37, &error)) << error;
    return path;
  }
  fs::path dir_;
};

// Shared by the load routes, so all of them must give the same dictionary. A failed ASSERT leaves
// only this helper, and the calling test carries on with its next route.
void ExpectBasic(const UserDict* d) {
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caseCount, 5);
  EXPECT_EQ(d->noCaseCount, 1);
  EXPECT_EQ(d->mode, 0);  // an A line was read
  EXPECT_EQ(TargetOf(d, "hello there"), Codes({"HH", "AH0", "#", "L", "OW1"}));
  EXPECT_EQ(TargetOf(d, "NASA"), Codes({"N", "AA1", "S", "AH0"}));
  EXPECT_EQ(TargetOf(d, "um"), "");
  // "ab" is a substitution, so it matches although "c" follows directly; a word entry would need a
  // word end there.
  EXPECT_GE(UserDict_FindLongest(d, "abc"), 0);
}

TEST_F(UserDictFiles, LoadsPlainAndWrappedFilesAndBuffers) {
  for (bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped ? "wrapped" : "plain");
    std::string path = Write(wrapped ? "w.csv" : "p.csv", wrapped);
    DictPtr fromFile(UserDict_Load(path.c_str(), nullptr, -1, 0));
    ExpectBasic(fromFile.get());

    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(kxdb::UserDictBytes(kBasicRows, wrapped, 0x37, &bytes, &error));
    DictPtr fromMemory(
        UserDict_Load(nullptr, reinterpret_cast<const char*>(bytes.data()), static_cast<int32_t>(bytes.size()), 0));
    ExpectBasic(fromMemory.get());

    // A buffer without a positive length means: read the file.
    DictPtr fallback(UserDict_Load(path.c_str(), "x,y,T", 0, 0));
    // Had the buffer been used, the dictionary would hold the single entry "x" and the counts
    // would not be 5 and 1.
    ExpectBasic(fallback.get());
  }
}

// A user's file that merely begins and ends with the same three bytes is
// plain text, not a scrambled file: one entry from memory and from a file.
TEST_F(UserDictFiles, OneLineEndingLikeItsStartLoadsAsItStands) {
  const std::string line = "\"T\",\"tee\",\"T\"";  // no line end
  const std::string path = (dir_ / "one.csv").string();
  // Binary mode keeps the bytes exactly as given, with no line-end translation.
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(line.data(), 1, line.size(), f), line.size());
  // The file must be closed before it is loaded, since the bytes may still sit in the stream's
  // buffer until then.
  std::fclose(f);
  DictPtr fromFile(UserDict_Load(path.c_str(), nullptr, -1, 0));
  DictPtr fromMemory = FromText(line);
  for (const UserDict* d : {fromFile.get(), fromMemory.get()}) {
    ASSERT_NE(d, nullptr);
    // The sum is compared because the test is about how many entries load, not which index holds
    // them.
    EXPECT_EQ(d->caseCount + d->noCaseCount, 1);
    EXPECT_GE(UserDict_FindLongest(d, "T"), 0);
  }
}

TEST_F(UserDictFiles, NothingToReadGivesNull) {
  EXPECT_EQ(UserDict_Load((dir_ / "missing.csv").string().c_str(), nullptr, -1, 0), nullptr);
  EXPECT_EQ(UserDict_Load(nullptr, nullptr, -1, 0), nullptr);
  // The text is a valid line, but a negative length means the buffer is not read, and there is no
  // path to turn to.
  EXPECT_EQ(UserDict_Load(nullptr, "a,b,T", -1, 0), nullptr);
  std::string empty = (dir_ / "empty.csv").string();
  std::string error;
  // Writing no rows succeeds; it is the load that reports the lack of entries by returning null.
  ASSERT_TRUE(kxdb::WriteUserDict(empty, {}, false, 0, &error));
  EXPECT_EQ(UserDict_Load(empty.c_str(), nullptr, -1, 0), nullptr);
}

// ---- Broken input ------------------------------------------------------------

struct TextCase {
  const char* name;
  std::string text;
  int32_t entries;  // -1: refused
};

// The first line has a stricter rule than the rest: two fields there, or a quote left open, refuse
// the whole text even when a valid line follows. A first line with a bad type or too many fields
// is merely skipped. An open quote further down costs only its own line, so "a,b,T", "\"c,d,T",
// "e,f,T" gives 2 entries. The NUL case passes its length of 18 because a plain literal would stop
// at the NUL.
TEST(UserDictText, LinesAreUsedOrSkippedByTheirShape) {
  const std::string big(100000, 'x');
  const std::vector<TextCase> cases = {
      {"first line of two fields", "a,b\nc,d,T\n", -1},
      {"no valid line", "a,b,X\nc,d,AB\n", -1},
      {"valid after skipped lines", "a,b,X\n\n   \r\nc,d,AB\ne,f,g,h,i\nk,l,T\n", 1},
      {"lower-case type", "x,HH,p\ny,z,t\n", 2},
      {"fourth field not read", "x,HH,P,anything\n", 1},
      {"five fields", "x,HH,P,a,b\ny,z,T\n", 1},
      {"empty type", "x,HH,\"\"\ny,z,T\n", 1},
      {"trailing blank in type", "x,HH,P \ny,z,T\n", 1},
      {"carriage returns only", "a,b,T\rc,d,T\re,f,T", 3},
      {"leading white space", "  \t a,b,T\n", 1},
      {"unclosed quote", "a,b,T\n\"c,d,T\ne,f,T\n", 2},
      {"unclosed quote on the first line", "\"a,b,T\nc,d,T\n", -1},
      {"quoted fields", "\"a, b\",\"say \"\"hi\"\"\",\"T\"\n", 1},
      {"NUL ends the text", std::string("a,b,T\nc,d,T\0e,f,T\n", 18), 2},
      {"huge source", big + ",HH,P\nx,y,T\n", 1},
      {"huge substitution", "x," + big + ",T\ny,z,T\n", 1},
      {"huge phone target", "x," + Repeat("HH", 50000, " ") + ",P\ny,z,T\n", 1},
      {"huge word target", "x," + big + ",A\ny,z,T\n", 1},
      {"too many fields", Repeat("f", 150, ",") + "\ny,z,T\n", 1},
      {"only blanks", "   \n\t\n", -1},
      {"bytes above 127", "caf\xE9,\xE9t\xE9,T\n\xFF\xFE,\x80,T\n", 2},
      {"empty source or target", "\"\",x,T\nx,\"\",T\n  ,x,T\ny,  ,T\nz,w,T\n", 1},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    DictPtr d = FromText(c.text);
    if (c.entries < 0) {
      // Refusal covers both a bad first line and a text in which no line gives an entry.
      EXPECT_EQ(d, nullptr);
    } else {
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->caseCount + d->noCaseCount, c.entries);
    }
  }
}

// Random bytes from the characters the loader treats specially: whatever
// loads, every kept entry is found again by its own source.
TEST(UserDictText, RandomTextsLoadConsistently) {
  // The comma is listed three times so that random lines reach three fields more often.
  const std::string alphabet = ",,,\"\n\r \t[]<>#-aAbBTtPpWw0\xE9\x9D\x8F";
  // The fixed seed and the plain remainders give the same texts on each run and platform; the
  // standard distributions may differ between libraries.
  std::mt19937 rng(12345);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    int n = 20 + static_cast<int>(rng() % 400);
    for (int i = 0; i < n; ++i) text.push_back(alphabet[rng() % alphabet.size()]);
    // Even rounds start with a valid line, so the text is not refused for its first line and the
    // random part is really read. Odd rounds leave the first line to chance.
    if (round % 2 == 0) text = "a,b,T\n" + text;
    DictPtr d = FromText(text);
    // Refusal is a correct outcome for a random text; only what loads has to be consistent.
    if (d == nullptr) continue;
    for (int32_t i = 0; i < d->caseCount; ++i) {
      const UserDictEntry& e = d->caseIndex->entries[i];
      // This must stop the test on failure, because the next line uses the result as an array
      // position and -1 would read before the array.
      ASSERT_GE(UserDict_FindWord(d.get(), e.source), 0) << e.source;
      EXPECT_STREQ(d->caseIndex->entries[UserDict_FindWord(d.get(), e.source)].source, e.source);
    }
    for (int32_t i = 0; i < d->noCaseCount; ++i) {
      const UserDictEntry& e = d->noCaseIndex->entries[i];
      EXPECT_GE(UserDict_FindWordNoCase(d.get(), e.source), 0) << e.source;
    }
  }
}

// ---- Checks ------------------------------------------------------------------

TEST(UserDictChecks, Source) {
  // A positive result is the length of the trimmed source, a negative one the reason for refusal.
  // On refusal the output is expected to be an empty string.
  struct Case {
    std::string source;
    int32_t result;
    std::string out;
  };
  // 49 bytes is the longest source that leaves room for the NUL in the 50-byte buffer. In the
  // cases below, literals such as "a\x9D\x8F" "b" are split because a hex escape swallows all hex
  // digits that follow, and "b" is one.
  const std::string a49(49, 'a');
  // The limit holds for the bytes the 50-byte buffer takes: leading blanks
  // are skipped before it, trailing blanks fill it before they are trimmed.
  const std::vector<Case> cases = {
      {"  word  ", 4, "word"},
      {"new york", 8, "new york"},
      {"", -1, ""},
      {" \t\r\n ", -1, ""},
      {a49, 49, a49},
      {std::string(50, 'a'), -5, ""},
      {std::string(80, 'a'), -5, ""},
      {std::string(100, ' ') + "\t\n" + a49, 49, a49},
      {a49 + " ", 49, a49},                                  // 50 bytes copied, nothing after them
      {a49 + "  ", -5, ""},                                  // a 51st byte to come
      {"\t" + a49 + "  ", -5, ""},
      {std::string(48, 'a') + " \t", 48, std::string(48, 'a')},
      {std::string(48, 'a') + " \t\r", -5, ""},
      {"a" + std::string(49, ' '), 1, "a"},
      {"a" + std::string(50, ' '), -5, ""},
      {std::string(49, 'a') + "\x9D\x8F", -3, ""},            // a pair starting inside the buffer
      {std::string(50, 'a') + "\x9D\x8F", -5, ""},            // one past it is never read
      {"a\x9D\x8F" "b", -3, ""},
      {"a\x9D\x8D", -3, ""},
      {"\x8F\x9D", -3, ""},
      {"a\x8D\x8F", 3, "a\x8D\x8F"},  // the span start is not a marker pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source.size()) + " bytes: " + c.source.substr(0, 12));
    char out[kUserDictSourceBytes];
    // Filling the buffer first shows whether the check wrote a terminator, and whether it emptied
    // the buffer on refusal. Without a NUL, strnlen stops at the buffer's end and the comparison
    // fails.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(UserDict_CheckSourceNorm(out, c.source.c_str()), c.result);
    EXPECT_EQ(std::string(out, strnlen(out, sizeof out)), c.out);
    // The exported function takes no output buffer but must give the same number as the internal
    // check.
    EXPECT_EQ(KX_FN(KX_CheckUserDict_SourceNorm)(c.source.c_str()), c.result);
    // The loader keeps the entry exactly when the check passes, under the
    // trimmed source (a quoted field keeps its blanks; line ends end lines).
    if (c.source.find_first_of("\r\n") != std::string::npos) continue;
    // The source goes between the quotes unescaped, which works as long as no case contains a
    // quote. The target is a valid one, so the source alone decides whether the line loads.
    DictPtr d = FromText("\"" + c.source + "\",\"N UU1\",\"P\"\n");
    if (c.result > 0) {
      ASSERT_NE(d, nullptr);
      ASSERT_EQ(d->caseCount, 1);
      EXPECT_EQ(std::string(d->entries[0].source), c.out);
      EXPECT_EQ(d->entries[0].sourceLength, c.result);
    } else {
      EXPECT_EQ(d, nullptr);
    }
  }
  char out[kUserDictSourceBytes];
  // Null is answered like an empty source, with -1.
  EXPECT_EQ(UserDict_CheckSourceNorm(out, nullptr), -1);
  EXPECT_EQ(KX_FN(KX_CheckUserDict_SourceNorm)(nullptr), -1);
}

// Here blanks at both ends are trimmed before the length is measured, unlike the source check: two
// blanks, 499 letters and a final \xA0 pass, while 500 letters are refused. "[CI]" is plain text
// in a substitution, so the result stays 1 and does not become 2.
TEST(UserDictChecks, Substitution) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"text", 1},
      {"[CI] is text", 1},
      {"", -1},
      {" \t\xA0 ", -1},
      {"a\x9D\x8D" "b", -3},
      {std::string(499, 'x'), 1},
      {"  " + std::string(499, 'x') + "\xA0", 1},
      {std::string(500, 'x'), -5},
  };
  for (const auto& [target, result] : cases) {
    SCOPED_TRACE(target.substr(0, 20));
    EXPECT_EQ(UserDict_CheckSubstitution(target.c_str()), result);
  }
  EXPECT_EQ(UserDict_CheckSubstitution(nullptr), -1);
}

// Result 1 is a pass and 2 a pass for an entry marked "[CI]"; negative values are refusals, for
// which the text left behind is not compared.
struct TargetCase {
  std::string target;
  int32_t result;
  std::string after;  // the target after a passing check
};

// Blanks at the ends are trimmed before the "[CI]" marker is cut, so "corp [ci]" keeps the blank
// that stood before the marker. After a skip marker the "[ci]" stays in place. Three limits apply
// side by side: 30 letters a word, 10 words, and a total that 99 bytes meet and 103 exceed.
TEST(UserDictChecks, NormalisedTarget) {
  const std::string w30(30, 'a'), w31(31, 'a');
  const std::vector<TargetCase> cases = {
      {"hello world", 1, "hello world"},
      {" \t hello \xA0", 1, "hello"},
      {"<ABC> corp[CI]", 2, "<ABC> corp"},
      {"corp [ci]", 2, "corp "},
      {"caf\xE9 ol\xC9", 1, "caf\xE9 ol\xC9"},
      {"well-known", 1, "well-known"},
      {"<A>b", 1, "<A>b"},
      {"a<BC>", 1, "a<BC>"},
      {"[SKIP]", 1, "[SKIP]"},
      {"[skip][ci]", 2, "[skip][ci]"},
      {"[SKIPX]", -11, ""},
      {"[CI]", -11, ""},
      {"", -1, ""},
      {"  \t", -1, ""},
      {"-known", -2, ""},
      {"well-", -2, ""},
      {"well--known", -2, ""},
      {"a1", -2, ""},
      {"a,b", -2, ""},
      {"a>", -2, ""},
      {"<a<b>", -2, ""},
      {"<>", -2, ""},
      {"a\x9D\x8F", -3, ""},
      {"<a b>", -4, ""},
      {"<abc", -8, ""},
      {"a[CI] b", -12, ""},
      {"a [XX]", -12, ""},
      {w30 + " " + w30, 1, w30 + " " + w30},
      {w31, -6, ""},
      {w31 + " a", -6, ""},
      {Repeat("a", 10, " "), 1, Repeat("a", 10, " ")},
      {Repeat("a", 11, " "), -7, ""},
      {"a" + std::string(10, ' ') + "b", -7, ""},  // every blank ends a word
      {Repeat(std::string(24, 'a'), 4, " "), 1, Repeat(std::string(24, 'a'), 4, " ")},  // 99 bytes
      {Repeat(std::string(25, 'a'), 4, " "), -5, ""},                                   // 103 bytes
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.target);
    // The check edits its argument in place: it moves the text to the front and cuts trailing
    // blanks and the marker. It therefore needs a writable, NUL-ended copy.
    std::vector<char> buf(c.target.begin(), c.target.end());
    buf.push_back('\0');
    EXPECT_EQ(UserDict_CheckTargetNorm(buf.data()), c.result);
    if (c.result > 0) {
      EXPECT_EQ(std::string(buf.data()), c.after);
    }
  }
  EXPECT_EQ(UserDict_CheckTargetNorm(nullptr), -1);
}

// The largest run that passes is one phone short of kMaxUserDictPhones. Blanks inside the target
// are kept as written, tabs included, since only the ends are trimmed.
TEST(UserDictChecks, PhoneticTarget) {
  const std::vector<TargetCase> cases = {
      {"HH AH0 # L OW1", 1, "HH AH0 # L OW1"},
      {"  HH\tAH0  ", 1, "HH\tAH0"},
      {"HH AH0[CI]", 2, "HH AH0"},
      {"HH AH0 \t[ci]", 2, "HH AH0 \t"},
      {"- # -", 1, "- # -"},
      {"EN", 1, "EN"},  // read as EN0
      {"HH XX AH0", -2, ""},
      {"hh AH0", -2, ""},  // names are compared exactly
      {"HH XX", -9, ""},   // an unknown last name counts as too many
      {"XX", -9, ""},
      {"HH XX[CI]", -9, ""},
      {"", -1, ""},
      {" \t ", -1, ""},
      {"HH [XY]", -12, ""},
      {"HH [CI] AH0", -12, ""},
      {Repeat("HH", kMaxUserDictPhones - 1, " "), 1, Repeat("HH", kMaxUserDictPhones - 1, " ")},
      {Repeat("HH", kMaxUserDictPhones, " "), -9, ""},
      {Repeat("HH", 1000, " "), -9, ""},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.target.substr(0, 40));
    std::vector<char> buf(c.target.begin(), c.target.end());
    buf.push_back('\0');
    EXPECT_EQ(UserDict_CheckTargetPhon(buf.data()), c.result);
    if (c.result > 0) {
      EXPECT_EQ(std::string(buf.data()), c.after);
    }
  }
}

TEST(UserDictChecks, PhonesToCodes) {
  uint8_t out[kUserDictCodeBytes];
  // The 0x55 fill keeps the codes of the previous call from passing as the result of this one. The
  // string is read up to the first NUL, so its size is the number of codes written.
  auto run = [&](const std::string& t) {
    std::memset(out, 0x55, sizeof out);
    int32_t r = UserDict_PhonesToCodes(out, t.c_str());
    return std::make_pair(r, std::string(reinterpret_cast<char*>(out)));
  };
  EXPECT_EQ(run("HH AH0 # L OW1"), std::make_pair(1, Codes({"HH", "AH0", "#", "L", "OW1"})));
  // The conversion is more lenient than the target check: it accepts lower-case names and line
  // ends between names, and reads "EN" in either case as EN0.
  EXPECT_EQ(run(" \tEN\r\n- en"), std::make_pair(1, Codes({"EN0", "-", "EN0"})));
  EXPECT_EQ(run("hh aa1"), std::make_pair(1, Codes({"HH", "AA1"})));
  EXPECT_EQ(run("HH XX").first, 0);
  EXPECT_EQ(run("HH AAAAAAAAAAAAAAAAAAA").first, 0);
  // A full run of codes still gets its NUL; one more is refused.
  auto full = run(Repeat("HH", kMaxUserDictCodes, " "));
  EXPECT_EQ(full.first, 1);
  EXPECT_EQ(full.second.size(), static_cast<size_t>(kMaxUserDictCodes));
  // One code too many gives 0 and an empty string, not a run cut to fit.
  EXPECT_EQ(run(Repeat("HH", kMaxUserDictCodes + 1, " ")), std::make_pair(0, std::string()));
}

TEST(UserDictChecks, TagAliasAndLimits) {
  char en[8] = "en";
  // The digit is appended and the letters keep their case. "en0" takes 4 bytes with its NUL, which
  // is why the 3-byte buffer below stays unchanged. "ENG" shows that the whole tag must match, not
  // just its beginning.
  UserDict_NormaliseTag(en, sizeof en);
  EXPECT_STREQ(en, "en0");
  char small[3] = "EN";  // no room for the digit: left alone
  UserDict_NormaliseTag(small, sizeof small);
  EXPECT_STREQ(small, "EN");
  char other[8] = "ENG";
  UserDict_NormaliseTag(other, sizeof other);
  EXPECT_STREQ(other, "ENG");

  const int32_t expected[] = {30, 10, 50, 100, 100, 500};
  for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(UserDict_Limit(i), expected[i]) << i;
  EXPECT_EQ(UserDict_Limit(6), -1);
  // As a signed number this index would be -1 and pass a bare "less than 6" test, so the range
  // check has to hold for unsigned values.
  EXPECT_EQ(UserDict_Limit(0xFFFFFFFFu), -1);
}

// ---- Look-ups -------------------------------------------------------------------

int32_t DotEndsWord(const char* text, int32_t n) { return text[n] == '.' ? 1 : 0; }

TEST(UserDictLookup, SubstitutionsMatchAnywhereLongestFirst) {
  DictPtr d = FromText(Csv({Row("ab", "X", "T"), Row("abi", "Y", "T"), Row("cab", "HH", "P"), Row("zz", "Z", "T")}));
  ASSERT_NE(d, nullptr);
  const char* cabin = "cabin";
  // The look-up starts at the pointer given, here "abin". Both "ab" and "abi" fit and the longer
  // one wins, with no word end needed after it. The result is a position in d->entries, not in one
  // of the two word indexes.
  int32_t i = UserDict_FindLongest(d.get(), cabin + 1);
  ASSERT_GE(i, 0);
  EXPECT_STREQ(d->entries[i].source, "abi");
  i = UserDict_FindLongest(d.get(), "abc");
  ASSERT_GE(i, 0);
  EXPECT_STREQ(d->entries[i].source, "ab");
  EXPECT_EQ(UserDict_FindLongest(d.get(), cabin), -1);  // "cab" is a word entry
  // The text ends before the source "ab" does, so a partial match does not count.
  EXPECT_EQ(UserDict_FindLongest(d.get(), "a"), -1);
  EXPECT_EQ(UserDict_FindLongest(d.get(), ""), -1);
  EXPECT_EQ(UserDict_FindLongest(nullptr, "ab"), -1);
}

TEST(UserDictLookup, WordsNeedAWordEnd) {
  DictPtr d = FromText(Csv(kBasicRows));
  ASSERT_NE(d, nullptr);
  EXPECT_NE(Find(d.get(), "hello"), nullptr);
  EXPECT_NE(Find(d.get(), "hello\tthere"), nullptr);
  EXPECT_EQ(Find(d.get(), "helloworld"), nullptr);
  EXPECT_EQ(Find(d.get(), "hell"), nullptr);
  EXPECT_EQ(UserDict_FindWord(d.get(), "hello."), -1);
  // The callback can declare further word ends. It is given the text and the number of bytes
  // matched, here 5, and looks at the byte after the match, which is the dot.
  EXPECT_GE(UserDict_FindWord(d.get(), "hello.", DotEndsWord), 0);
  // The longest source wins.
  EXPECT_STREQ(Find(d.get(), "new york city")->source, "new york");
  // "new york" matches the first 8 bytes, but "e" follows, so the look-up falls back to "new",
  // which has a blank after it.
  EXPECT_STREQ(Find(d.get(), "new yorker")->source, "new");
  // Case: sensitive entries only as written, [CI] ones in any case.
  EXPECT_EQ(Find(d.get(), "Hello"), nullptr);
  // FindWord searches only the case-sensitive entries, so the "[CI]" entry "nasa" has to be asked
  // for through the other function.
  EXPECT_EQ(UserDict_FindWord(d.get(), "NaSa"), -1);
  EXPECT_GE(UserDict_FindWordNoCase(d.get(), "NaSa"), 0);
}

TEST(UserDictLookup, EveryKeyOfALargeDictionaryIsFound) {
  std::vector<UserDictRow> rows;
  std::set<std::string> keys;
  std::mt19937 rng(7);
  while (keys.size() < 600) {
    std::string w;
    int n = 1 + static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) w.push_back(static_cast<char>('a' + rng() % 26));
    // A word drawn twice is dropped and drawn again, so the loop ends with exactly 600 different
    // keys.
    if (!keys.insert(w).second) continue;
    // The size is taken after the insert, so the 3rd, 6th and so on up to the 600th key become
    // case-insensitive, 200 in all. Their added "9" keeps them apart from the plain keys, which
    // have letters only; otherwise a case-insensitive entry could cover a plain one and lower the
    // count.
    bool ci = keys.size() % 3 == 0;
    rows.push_back(Row(ci ? w + "9" : w, "HH", "P", ci ? kxdb::kUserDictFlagCaseInsensitive : 0u));
  }
  DictPtr d = FromText(Csv(rows));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caseCount + d->noCaseCount, 600);
  for (const UserDictRow& r : rows) {
    // The added blank ends the word, and the "x" puts more text behind it, as in running text.
    const UserDictEntry* e = Find(d.get(), (r.source + " x").c_str());
    ASSERT_NE(e, nullptr) << r.source;
    // Shorter keys may begin the same way, so the entry found must carry this very source.
    EXPECT_STREQ(e->source, r.source.c_str());
    if (r.flags != 0) {
      std::string upper = r.source;
      for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      EXPECT_GE(UserDict_FindWordNoCase(d.get(), upper.c_str()), 0) << upper;
    }
  }
  // No key is a bare digit, and the two runs of letters are longer than the 12 letters a key can
  // have.
  for (const char* absent : {"0", "zzzzzzzzzzzzz", "aaaaaaaaaaaaaa"}) EXPECT_EQ(Find(d.get(), absent), nullptr);
}

TEST(UserDictLookup, DuplicatesKeepOneEntry) {
  // Two substitutions with one source keep the first; "dr" (T) and "Dr" (P)
  // differ in case and both stay.
  DictPtr d = FromText(Csv({Row("dr", "doctor", "T"), Row("dr", "drive", "T"), Row("Dr", "D R", "P")}));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caseCount, 2);
  int32_t i = UserDict_FindLongest(d.get(), "dr");
  ASSERT_GE(i, 0);
  // The first of two equal substitutions wins, so "drive" is dropped.
  EXPECT_STREQ(d->entries[i].target, "doctor");
  EXPECT_NE(Find(d.get(), "Dr"), nullptr);

  // A case-insensitive entry covers the same source written in another case.
  d = FromText(Csv({Row("DR", "D", "P"),
                    Row("Dr", "R", "P", kxdb::kUserDictFlagCaseInsensitive),
                    Row("dR", "D R", "P", kxdb::kUserDictFlagCaseInsensitive)}));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caseCount, 0);
  EXPECT_EQ(d->noCaseCount, 1);
  // The target shows which row survived: the case-sensitive "DR" is gone although it came first,
  // and of the two "[CI]" rows the earlier one stays.
  EXPECT_EQ(TargetOf(d.get(), "DR"), Codes({"R"}));
}

// ---- The word rule and the flags -------------------------------------------------

struct AddedWord {
  // Word and target are copied into strings, so the later checks do not depend on how long the
  // callback's pointers stay valid.
  std::string word, target;
  int32_t start, end, tokenClass;
};
struct Tokens {
  std::vector<AddedWord> added;
  // When set, AddWord takes no more tokens, which lets a test play a receiver that has run out of
  // room.
  bool full = false;
};
// Returns 1 when the token is taken and 0 when it is refused; a refused token leaves the list
// unchanged. The context must be the Tokens object given to UserDict_ApplyWordRule.
int32_t AddWord(void* context, const char* word, const char* target, int32_t start, int32_t end, int32_t tokenClass) {
  auto* t = static_cast<Tokens*>(context);
  if (t->full) return 0;
  t->added.push_back({word, target, start, end, tokenClass});
  return 1;
}

TEST(UserDictRule, AppliesWordsSkipsAndSubstitutions) {
  std::string longSource = Repeat("x", 35);
  std::vector<UserDictRow> rows = kBasicRows;
  rows.push_back(Row(longSource, "HH", "P"));
  rows.push_back(Row("q", "y[CI]", "T"));
  DictPtr d = FromText(Csv(rows));
  ASSERT_NE(d, nullptr);
  Tokens t;
  // The position is only added to the reported spans; matching starts at the beginning of text. In
  // the first call "hello" lies at byte 3 and pos is 7, so the token starts at 10. The return
  // value counts the bytes used, leading blanks included: 3 + 5 = 8.
  auto apply = [&](const std::string& text, int32_t pos) {
    return UserDict_ApplyWordRule(d.get(), text.c_str(), pos, &t, AddWord, nullptr);
  };

  EXPECT_EQ(apply(" \t\xA0hello world", 7), 3 + 5);
  ASSERT_EQ(t.added.size(), 1u);
  EXPECT_EQ(t.added[0].word, "hello");
  EXPECT_EQ(t.added[0].target, Codes({"HH", "AH0", "#", "L", "OW1"}));
  // The token spans the word itself, after the three blanks.
  EXPECT_EQ(t.added[0].start, 10);
  EXPECT_EQ(t.added[0].end, 15);
  EXPECT_EQ(t.added[0].tokenClass, kUserDictTokenClass);

  t.added.clear();
  EXPECT_EQ(apply("um, well", 0), -1);  // "," ends no word without the normaliser's patterns
  EXPECT_EQ(apply("um well", 0), 2);
  EXPECT_EQ(apply("  UM", 0), -1);  // [SKIP] without [CI] is case-sensitive
  EXPECT_TRUE(t.added.empty());     // the skipped source adds nothing

  // The result is 4, the bytes used, and not the end position 7.
  EXPECT_EQ(apply("NASA", 3), 4);
  EXPECT_EQ(t.added.back().word, "nasa");  // the entry's own source
  EXPECT_EQ(apply(longSource, 0), 35);
  // This 35-byte source is passed on under the fixed word "source" and not under its own text.
  EXPECT_EQ(t.added.back().word, "source");

  EXPECT_EQ(apply("ab", 0), -1);  // a substitution is not a word entry
  EXPECT_EQ(apply("nothing", 0), -1);
  t.full = true;
  // 0 tells that an entry matched but its token was refused, while -1 means that nothing matched.
  EXPECT_EQ(apply("hello", 0), 0);

  // "[CI]" in a substitution is text and leaves the entry case-sensitive.
  int32_t i = UserDict_FindLongest(d.get(), "q");
  ASSERT_GE(i, 0);
  EXPECT_STREQ(d->entries[i].target, "y[CI]");
  EXPECT_EQ(UserDict_FindLongest(d.get(), "Q"), -1);
  EXPECT_EQ(UserDict_ApplyWordRule(nullptr, "hello", 0, &t, AddWord, nullptr), -1);
}

TEST(UserDictRule, SkipInAnyCase) {
  DictPtr d = FromText(Csv({Row("er", "", "A", kxdb::kUserDictFlagSkip | kxdb::kUserDictFlagCaseInsensitive)}));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->noCaseCount, 1);
  Tokens t;
  // One blank and the two letters of "ER" are used up, although no token is added.
  EXPECT_EQ(UserDict_ApplyWordRule(d.get(), " ER yes", 0, &t, AddWord, nullptr), 3);
  EXPECT_TRUE(t.added.empty());
}

// ---- Word targets through a reader ----------------------------------------------

// A stand-in for the normaliser's plain splitting: one token per blank-separated
// word, dropping words in '[' ']', one phone per letter.
struct FakeContext {
  // Owns the phone strings, so the pointers handed out by the reader stay valid until the next
  // target is read or the context is deleted. The dictionary is only borrowed.
  std::vector<std::string> phones;
  UserDict* dict;
};
const UserDictWordReader kFakeReader = {
    [](UserDict* dict) -> void* { return new FakeContext{{}, dict}; },
    [](void* c) { delete static_cast<FakeContext*>(c); },
    [](void* c, const char* target) -> int32_t {
      auto* ctx = static_cast<FakeContext*>(c);
      EXPECT_EQ(ctx->dict->mode, 0);  // plain splitting asked
      ctx->phones.clear();
      // The blank added at the end makes the last word finish in the same branch as the others.
      std::string t = target, word;
      t += ' ';
      for (char ch : t) {
        if (ch != ' ') {
          word += ch;
          continue;
        }
        if (!word.empty() && word[0] != '[') {
          std::string p;
          for (char l : word) {
            // Angle brackets give no phone, so "<ABC>" yields three.
            if (l != '<' && l != '>') p.push_back(static_cast<char>(Code("AA1")));
          }
          ctx->phones.push_back(p);
        }
        // The word is cleared after a dropped one too; otherwise its letters would run into the
        // next word.
        word.clear();
      }
      return static_cast<int32_t>(ctx->phones.size());
    },
    [](void* c, int32_t i) -> const char* { return static_cast<FakeContext*>(c)->phones[static_cast<size_t>(i)].c_str(); },
};

TEST(UserDictWords, PronunciationsAreJoinedWithinAPhoneString) {
  const std::string w9(9, 'a'), w10(10, 'a');
  std::vector<UserDictRow> rows = {
      Row("abc", "<ABC> corp", "A", kxdb::kUserDictFlagCaseInsensitive),
      Row("nine", Repeat(w9, 10, " "), "A"),            // 90 phones and 9 separators: 99 bytes
      Row("ten", Repeat(w9, 9, " ") + " " + w10, "A"),  // passes the check, but 91 + 9 bytes
      Row("um", "", "A", kxdb::kUserDictFlagSkip),
  };
  DictPtr d = FromText(Csv(rows), &kFakeReader);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mode, 0);
  std::string aa(1, static_cast<char>(Code("AA1")));
  std::string sep(1, static_cast<char>(kPhoneCodeWordSeparator));
  // "<ABC> corp" becomes 3 phones, one separator and 4 phones. The separator is a code of its own
  // and takes a byte of the limit.
  EXPECT_EQ(TargetOf(d.get(), "ABC"), Repeat(aa, 3) + sep + Repeat(aa, 4));
  EXPECT_EQ(TargetOf(d.get(), "nine").size(), 99u);
  // A pronunciation that does not fit drops the entry as a whole; it is not shortened.
  EXPECT_EQ(Find(d.get(), "ten"), nullptr);
  EXPECT_EQ(TargetOf(d.get(), "um"), "");

  // Without a reader only the skip form of an A line loads.
  d = FromText(Csv(rows));
  ASSERT_NE(d, nullptr);
  // Of the four A rows only "um" is left, because its empty pronunciation needs no reader.
  EXPECT_EQ(d->caseCount + d->noCaseCount, 1);
  EXPECT_EQ(TargetOf(d.get(), "um"), "");
  // No A line: the mode byte stays as made.
  d = FromText(Csv({Row("x", "HH", "P")}));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mode, 255);
}

// ---- The writer --------------------------------------------------------------------

TEST(UserDictWriter, QuotesFieldsAndRefusesWhatALineCannotCarry) {
  UserDictRow noted = Row("a \"b\"", "c,d", "T");
  // The fourth field is written only for a row that sets this flag; the other two rows come out
  // with three fields.
  noted.hasFourth = true;
  noted.fourth = "note";
  EXPECT_EQ(Csv({noted, Row("x", "HH", "P", 1), Row("y", "", "A", 3)}),
            "\"a \"\"b\"\"\",\"c,d\",\"T\",\"note\"\n\"x\",\"HH[CI]\",\"P\"\n\"y\",\"[SKIP][CI]\",\"A\"\n");
  std::string text, error;
  // A line end is refused even though fields are quoted, because the loader ends the line there
  // regardless of quotes.
  EXPECT_FALSE(kxdb::UserDictCsv({Row("a\nb", "c", "T")}, &text, &error));
  // The loader takes "[CI]" in a substitution as part of its text, so the flag could not be
  // carried by a T line.
  EXPECT_FALSE(kxdb::UserDictCsv({Row("a", "c", "T", kxdb::kUserDictFlagCaseInsensitive)}, &text, &error));
  EXPECT_FALSE(kxdb::UserDictCsv({Row("a", "c", "P", kxdb::kUserDictFlagSkip)}, &text, &error));
  // The error text belongs to the last refused call, the skip flag on a P row.
  EXPECT_NE(error.find("[SKIP]"), std::string::npos);
  // The engine reads the quoted fields back as written.
  DictPtr d = FromText(Csv({Row("a \"b\"", "c,d", "T")}));
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->entries[0].source, "a \"b\"");
  EXPECT_STREQ(d->entries[0].target, "c,d");
}

}  // namespace
