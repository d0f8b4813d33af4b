#include "core/kx_regex.h"

#include <cstddef>
#include <cstring>

#include "core/kx_mem.h"

namespace {

constexpr int32_t kNodeSize = 3;
constexpr int32_t kNoNode = -1;

// Bytes with a meaning of their own outside sets.
constexpr const char* kSpecialBytes = "^$.[()|?+*\\";

// Properties of a parsed piece, atom, alternative or group.
enum : uint8_t {
  kHasWidth = 1,   // cannot match the empty string
  kSimple = 2,     // matches exactly one byte
  kStarStart = 4,  // starts with a piece that carries * or +
};

bool IsRepeatOp(char c) { return c == '*' || c == '+' || c == '?'; }

int32_t LinkOf(const uint8_t* node) { return ((node[1] & 0x7F) << 8) | node[2]; }

// ---------------------------------------------------------------------------
// Compiler. The same parse runs twice: first with no buffer to measure the
// program, then into a block of exactly that size. Nodes are addressed by
// offset so that inserting a node in front of an operand keeps every
// relative link valid.

struct Compiler {
  const char* parse;  // cursor in the pattern
  uint8_t* code;      // null while measuring
  int32_t capacity;   // bytes available in code
  int32_t size;       // bytes emitted (or measured) so far
  int32_t groups;     // groups opened so far
  bool failed;
};

void EmitByte(Compiler& c, int b) {
  if (c.code != nullptr) {
    if (c.size >= c.capacity) {
      c.failed = true;
      return;
    }
    c.code[c.size] = static_cast<uint8_t>(b);
  }
  ++c.size;
}

int32_t EmitNode(Compiler& c, uint8_t op) {
  int32_t at = c.size;
  EmitByte(c, op);
  EmitByte(c, 0);
  EmitByte(c, 0);
  return at;
}

// Puts a node in front of the operand that starts at `at` (it has no link
// yet; the piece's own links are relative and survive the move).
void InsertNode(Compiler& c, uint8_t op, int32_t at) {
  if (c.code != nullptr) {
    if (c.size + kNodeSize > c.capacity) {
      c.failed = true;
      return;
    }
    std::memmove(c.code + at + kNodeSize, c.code + at, static_cast<size_t>(c.size - at));
    c.code[at] = op;
    c.code[at + 1] = 0;
    c.code[at + 2] = 0;
  }
  c.size += kNodeSize;
}

int32_t NextOffset(const Compiler& c, int32_t at) {
  if (c.code == nullptr) return kNoNode;
  int32_t link = LinkOf(c.code + at);
  if (link == 0) return kNoNode;
  return c.code[at] == kRegexBack ? at - link : at + link;
}

// Links the last node of the sequence that starts at `at` to `target`.
void LinkTail(Compiler& c, int32_t at, int32_t target) {
  if (c.code == nullptr || c.failed) return;
  int32_t last = at;
  for (int32_t next = NextOffset(c, last); next != kNoNode; next = NextOffset(c, last)) last = next;
  int32_t distance = c.code[last] == kRegexBack ? last - target : target - last;
  c.code[last + 1] = static_cast<uint8_t>((distance >> 8) & 0x7F);
  c.code[last + 2] = static_cast<uint8_t>(distance & 0xFF);
}

// Links the end of a branch node's alternative to `target`.
void LinkBranchTail(Compiler& c, int32_t at, int32_t target) {
  if (c.code == nullptr || c.failed || at == kNoNode || c.code[at] != kRegexBranch) return;
  LinkTail(c, at + kNodeSize, target);
}

int32_t ParseAlternation(Compiler& c, bool group, uint8_t* flags);

int32_t Fail(Compiler& c) {
  c.failed = true;
  return kNoNode;
}

int32_t ParseSet(Compiler& c, uint8_t* flags) {
  int32_t node;
  if (*c.parse == '^') {
    node = EmitNode(c, kRegexExcludedSet);
    ++c.parse;
  } else {
    node = EmitNode(c, kRegexSet);
  }
  if (*c.parse == ']' || *c.parse == '-') EmitByte(c, static_cast<unsigned char>(*c.parse++));
  while (*c.parse != '\0' && *c.parse != ']') {
    if (*c.parse != '-') {
      EmitByte(c, static_cast<unsigned char>(*c.parse++));
      continue;
    }
    ++c.parse;
    if (*c.parse == ']' || *c.parse == '\0') {
      EmitByte(c, '-');
      continue;
    }
    // The lower end (the byte before '-') is already a member.
    int lower = static_cast<unsigned char>(c.parse[-2]);
    int upper = static_cast<unsigned char>(*c.parse);
    if (upper < lower) return Fail(c);
    for (int b = lower + 1; b <= upper; ++b) EmitByte(c, b);
    ++c.parse;
  }
  EmitByte(c, 0);
  if (*c.parse != ']') return Fail(c);
  ++c.parse;
  *flags = kHasWidth | kSimple;
  return node;
}

int32_t ParseAtom(Compiler& c, uint8_t* flags) {
  *flags = 0;
  char ch = *c.parse;
  if (ch == '\0') return Fail(c);  // the alternative's loop stops before it
  ++c.parse;
  switch (ch) {
    case '^':
      return EmitNode(c, kRegexTextStart);
    case '$':
      return EmitNode(c, kRegexTextEnd);
    case '.':
      *flags = kHasWidth | kSimple;
      return EmitNode(c, kRegexAny);
    case '[':
      return ParseSet(c, flags);
    case '(': {
      uint8_t groupFlags = 0;
      int32_t node = ParseAlternation(c, true, &groupFlags);
      *flags = groupFlags & (kHasWidth | kStarStart);
      return node;
    }
    case '|':
    case ')':
      // The alternative's loop stops before these.
      return Fail(c);
    case '?':
    case '+':
    case '*':
      return Fail(c);  // nothing to repeat
    case '\\': {
      if (*c.parse == '\0') return Fail(c);
      int32_t node = EmitNode(c, kRegexLiteral);
      EmitByte(c, static_cast<unsigned char>(*c.parse++));
      EmitByte(c, 0);
      *flags = kHasWidth | kSimple;
      return node;
    }
    default: {
      --c.parse;
      size_t length = std::strcspn(c.parse, kSpecialBytes);
      if (length == 0) return Fail(c);
      // An operator governs only the last byte of a run.
      if (length > 1 && IsRepeatOp(c.parse[length])) --length;
      int32_t node = EmitNode(c, kRegexLiteral);
      for (size_t i = 0; i < length; ++i) EmitByte(c, static_cast<unsigned char>(*c.parse++));
      EmitByte(c, 0);
      *flags = length == 1 ? (kHasWidth | kSimple) : kHasWidth;
      return node;
    }
  }
}

int32_t ParsePiece(Compiler& c, uint8_t* flags) {
  uint8_t atomFlags = 0;
  int32_t atom = ParseAtom(c, &atomFlags);
  if (atom == kNoNode || c.failed) return Fail(c);
  char op = *c.parse;
  if (!IsRepeatOp(op)) {
    *flags = atomFlags;
    return atom;
  }
  if ((atomFlags & kHasWidth) == 0 && op != '?') return Fail(c);
  *flags = op == '?' ? 0 : op == '*' ? kStarStart : (kHasWidth | kStarStart);

  if (op == '*' && (atomFlags & kSimple) != 0) {
    InsertNode(c, kRegexStar, atom);
  } else if (op == '*') {
    // Loop: branch(atom, back to the branch) branch(nothing).
    InsertNode(c, kRegexBranch, atom);
    LinkBranchTail(c, atom, EmitNode(c, kRegexBack));
    LinkBranchTail(c, atom, atom);
    LinkTail(c, atom, EmitNode(c, kRegexBranch));
    LinkTail(c, atom, EmitNode(c, kRegexNothing));
  } else if (op == '+' && (atomFlags & kSimple) != 0) {
    InsertNode(c, kRegexPlus, atom);
  } else if (op == '+') {
    // atom, then branch(back to the atom) branch(nothing).
    int32_t loop = EmitNode(c, kRegexBranch);
    LinkTail(c, atom, loop);
    LinkTail(c, EmitNode(c, kRegexBack), atom);
    LinkTail(c, loop, EmitNode(c, kRegexBranch));
    LinkTail(c, atom, EmitNode(c, kRegexNothing));
  } else {
    // branch(atom) branch(nothing): the atom is tried first.
    InsertNode(c, kRegexBranch, atom);
    LinkTail(c, atom, EmitNode(c, kRegexBranch));
    int32_t nothing = EmitNode(c, kRegexNothing);
    LinkTail(c, atom, nothing);
    LinkBranchTail(c, atom, nothing);
  }
  ++c.parse;
  if (IsRepeatOp(*c.parse)) return Fail(c);
  return c.failed ? kNoNode : atom;
}

// One alternative: a branch node followed by its pieces (or a nothing node).
int32_t ParseAlternative(Compiler& c, uint8_t* flags) {
  *flags = 0;
  int32_t branch = EmitNode(c, kRegexBranch);
  int32_t chain = kNoNode;
  while (*c.parse != '\0' && *c.parse != '|' && *c.parse != ')') {
    uint8_t pieceFlags = 0;
    int32_t piece = ParsePiece(c, &pieceFlags);
    if (piece == kNoNode) return kNoNode;
    *flags |= pieceFlags & kHasWidth;
    if (chain == kNoNode) {
      *flags |= pieceFlags & kStarStart;
    } else {
      LinkTail(c, chain, piece);
    }
    chain = piece;
    // Stops the measuring pass of a huge pattern early.
    if (c.size >= kMaxRegexProgram) return Fail(c);
  }
  if (chain == kNoNode) EmitNode(c, kRegexNothing);
  return c.failed ? kNoNode : branch;
}

// Alternatives separated by '|': the whole pattern, or the inside of a group
// (whose '(' is already consumed).
int32_t ParseAlternation(Compiler& c, bool group, uint8_t* flags) {
  *flags = kHasWidth;
  int32_t start = kNoNode;
  int32_t number = 0;
  if (group) {
    if (c.groups >= kMaxRegexGroups) return Fail(c);
    number = ++c.groups;
    start = EmitNode(c, kRegexOpenGroup);
    EmitByte(c, number);
  }
  for (;;) {
    uint8_t altFlags = 0;
    int32_t branch = ParseAlternative(c, &altFlags);
    if (branch == kNoNode) return kNoNode;
    if (start == kNoNode) {
      start = branch;
    } else {
      LinkTail(c, start, branch);
    }
    if ((altFlags & kHasWidth) == 0) *flags &= static_cast<uint8_t>(~kHasWidth);
    *flags |= altFlags & kStarStart;
    if (*c.parse != '|') break;
    ++c.parse;
  }

  int32_t ender;
  if (group) {
    ender = EmitNode(c, kRegexCloseGroup);
    EmitByte(c, number);
  } else {
    ender = EmitNode(c, kRegexEnd);
  }
  LinkTail(c, start, ender);
  for (int32_t at = start; at != kNoNode; at = NextOffset(c, at)) LinkBranchTail(c, at, ender);

  if (group) {
    if (*c.parse != ')') return Fail(c);
    ++c.parse;
  } else if (*c.parse != '\0') {
    return Fail(c);  // a ')' with no open group
  }
  return c.failed ? kNoNode : start;
}

// Runs one pass; the measured or emitted size, or -1 when the pattern fails.
int32_t CompilePass(const char* pattern, uint8_t* code, int32_t capacity, uint8_t* flags) {
  Compiler c{pattern, code, capacity, 0, 0, false};
  EmitByte(c, kRegexMarker);
  if (ParseAlternation(c, false, flags) == kNoNode || c.failed) return -1;
  if (c.size >= kMaxRegexProgram) return -1;
  return c.size;
}

int32_t NextNodeOffset(const uint8_t* program, int32_t at) {
  int32_t link = LinkOf(program + at);
  if (link == 0) return kNoNode;
  return program[at] == kRegexBack ? at - link : at + link;
}

// Start shortcuts: they only spare work and never change an answer.
void FindShortcuts(RegexPattern* p, uint8_t flags, uint8_t* program) {
  constexpr int32_t kFirstBranch = 1;
  int32_t next = NextNodeOffset(program, kFirstBranch);
  if (next == kNoNode || program[next] != kRegexEnd) return;  // several alternatives
  int32_t first = kFirstBranch + kNodeSize;
  if (program[first] == kRegexLiteral) {
    p->firstChar = program[first + kNodeSize];
  } else if (program[first] == kRegexTextStart) {
    p->anchored = 1;
  }
  if ((flags & kStarStart) == 0) return;
  // A match must pass every literal on the alternative's own sequence; the
  // longest (the later of equal ones) is the most selective.
  const char* longest = nullptr;
  size_t longestLength = 0;
  for (int32_t at = first; at != kNoNode; at = NextNodeOffset(program, at)) {
    if (program[at] != kRegexLiteral) continue;
    const char* text = reinterpret_cast<const char*>(program + at + kNodeSize);
    size_t length = std::strlen(text);
    if (length >= longestLength) {
      longest = text;
      longestLength = length;
    }
  }
  p->required = longest;
}

RegexPattern* CompilePattern(const char* pattern) {
  if (pattern == nullptr) return nullptr;
  uint8_t flags = 0;
  int32_t size = CompilePass(pattern, nullptr, 0, &flags);
  if (size < 0) return nullptr;
  void* block = Mem_Alloc(static_cast<int32_t>(sizeof(RegexPattern)) + size);
  if (block == nullptr) return nullptr;
  auto* p = static_cast<RegexPattern*>(block);
  uint8_t* program = static_cast<uint8_t*>(block) + sizeof(RegexPattern);
  if (CompilePass(pattern, program, size, &flags) != size) {
    Mem_Free(block);
    return nullptr;
  }
  p->firstChar = 0;
  p->anchored = 0;
  p->required = nullptr;
  p->size = size;
  p->program = program;
  FindShortcuts(p, flags, program);
  return p;
}

// ---------------------------------------------------------------------------
// Matcher.

struct MatchState {
  const char* text;  // start of the whole text
  int32_t steps;     // matcher calls made in this Regex_ExecList call
};

const uint8_t* NextNode(const uint8_t* node) {
  int32_t link = LinkOf(node);
  if (link == 0) return nullptr;
  return node[0] == kRegexBack ? node - link : node + link;
}

const char* OperandText(const uint8_t* node) {
  return reinterpret_cast<const char*>(node + kNodeSize);
}

// How often the simple node matches in a row from `pos`.
ptrdiff_t RepeatCount(const uint8_t* node, const char* pos) {
  const char* operand = OperandText(node);
  switch (node[0]) {
    case kRegexAny:
      return static_cast<ptrdiff_t>(std::strlen(pos));
    case kRegexLiteral: {
      const char* p = pos;
      while (*p == *operand) ++p;  // operand is not NUL, so this stops at the text end
      return p - pos;
    }
    case kRegexSet:
      return static_cast<ptrdiff_t>(std::strspn(pos, operand));
    case kRegexExcludedSet:
      return static_cast<ptrdiff_t>(std::strcspn(pos, operand));
    default:
      return 0;
  }
}

// Depth of recursion is bounded by the step limit.
bool Regex_Match(MatchState& st, const uint8_t* node, const char* pos) {
  if (st.steps >= kMaxRegexSteps) return false;
  ++st.steps;
  const uint8_t* scan = node;
  while (scan != nullptr) {
    const uint8_t* next = NextNode(scan);
    switch (scan[0]) {
      case kRegexEnd:
        return true;
      case kRegexTextStart:
        if (pos != st.text) return false;
        break;
      case kRegexTextEnd:
        if (*pos != '\0') return false;
        break;
      case kRegexAny:
        if (*pos == '\0') return false;
        ++pos;
        break;
      case kRegexSet:
        if (*pos == '\0' || std::strchr(OperandText(scan), *pos) == nullptr) return false;
        ++pos;
        break;
      case kRegexExcludedSet:
        if (*pos == '\0' || std::strchr(OperandText(scan), *pos) != nullptr) return false;
        ++pos;
        break;
      case kRegexLiteral: {
        const char* literal = OperandText(scan);
        if (*literal != *pos) return false;
        size_t length = std::strlen(literal);
        if (length > 1 && std::strncmp(literal, pos, length) != 0) return false;
        pos += length;
        break;
      }
      case kRegexBack:
      case kRegexNothing:
        break;
      case kRegexBranch:
        if (next == nullptr || next[0] != kRegexBranch) {
          next = scan + kNodeSize;  // a single alternative: no choice
          break;
        }
        do {
          if (Regex_Match(st, scan + kNodeSize, pos)) return true;
          scan = NextNode(scan);
        } while (scan != nullptr && scan[0] == kRegexBranch);
        return false;
      case kRegexStar:
      case kRegexPlus: {
        const ptrdiff_t minimum = scan[0] == kRegexStar ? 0 : 1;
        const char nextChar =
            next != nullptr && next[0] == kRegexLiteral ? *OperandText(next) : '\0';
        for (ptrdiff_t count = RepeatCount(scan + kNodeSize, pos); count >= minimum; --count) {
          if (nextChar != '\0' && pos[count] != nextChar) continue;
          if (Regex_Match(st, next, pos + count)) return true;
        }
        return false;
      }
      case kRegexOpenGroup:
      case kRegexCloseGroup:
        return Regex_Match(st, next, pos);
      default:
        return false;
    }
    scan = next;
  }
  return false;  // a sequence without an end node
}

}  // namespace

RegexList* Regex_CompileList(const char* const* patterns) {
  if (patterns == nullptr || patterns[0] == nullptr || patterns[0][0] == '\0') return nullptr;
  constexpr int32_t kMaxCount = static_cast<int32_t>(kMaxMemRequest / sizeof(RegexPattern*));
  int32_t count = 0;
  while (patterns[count] == nullptr || patterns[count][0] != '\0') {
    if (++count >= kMaxCount) return nullptr;
  }
  auto* list = static_cast<RegexList*>(Mem_Alloc(static_cast<int32_t>(sizeof(RegexList))));
  if (list == nullptr) return nullptr;
  list->count = count;
  list->patterns =
      static_cast<RegexPattern**>(Mem_Alloc(count * static_cast<int32_t>(sizeof(RegexPattern*))));
  if (list->patterns == nullptr) {
    Mem_Free(list);
    return nullptr;
  }
  for (int32_t i = 0; i < count; ++i) list->patterns[i] = CompilePattern(patterns[i]);
  return list;
}

int32_t Regex_ExecList(const char* text, const RegexList* list, int32_t index) {
  if (text == nullptr) return -4;
  if (text[0] == '\0') return -5;
  if (list == nullptr || list->patterns == nullptr) return -1;
  if (index < 0 || index >= list->count) return -2;
  const RegexPattern* p = list->patterns[index];
  if (p == nullptr) return -3;
  if (p->program == nullptr || p->size < 1 || p->program[0] != kRegexMarker) return 0;
  if (p->required != nullptr && std::strstr(text, p->required) == nullptr) return 0;

  MatchState st{text, 0};
  const uint8_t* start = p->program + 1;
  if (p->anchored != 0) return Regex_Match(st, start, text) ? 1 : 0;
  if (p->firstChar != 0) {
    // The text start, then every later position holding the first byte.
    const char first = static_cast<char>(p->firstChar);
    for (const char* s = text; s != nullptr && st.steps < kMaxRegexSteps;
         s = std::strchr(s + 1, first)) {
      if (Regex_Match(st, start, s)) return 1;
    }
    return 0;
  }
  // Every position up to and including the terminating NUL; once the steps
  // are used up every further try would fail at once.
  for (const char* s = text; st.steps < kMaxRegexSteps; ++s) {
    if (Regex_Match(st, start, s)) return 1;
    if (*s == '\0') break;
  }
  return 0;
}

void Regex_FreeList(RegexList* list) {
  if (list == nullptr) return;
  if (list->patterns != nullptr) {
    for (int32_t i = 0; i < list->count; ++i) Mem_Free(list->patterns[i]);
    Mem_Free(list->patterns);
  }
  Mem_Free(list);
}
