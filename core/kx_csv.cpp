#include "core/kx_csv.h"

#include <cstring>

#include "core/kx_buffer.h"
#include "core/kx_mem.h"
#include "core/kx_str.h"

namespace {

// The parser's blanks: tab, line feed, carriage return and space.
inline bool IsCsvBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool IsDelimiter(const CsvParser* parser, char c) {
  return c != '\0' && std::strchr(parser->delimiters, c) != nullptr;
}

}  // namespace

CsvParser* CsvParser_Create() {
  auto* parser = static_cast<CsvParser*>(Mem_AllocZero(1, sizeof(CsvParser)));
  if (parser == nullptr) return nullptr;
  parser->fieldLimit = kMaxCsvFields;
  parser->delimiters = Str_Dup(",");
  return parser;
}

void CsvParser_Destroy(CsvParser* parser) {
  if (parser == nullptr) return;
  Mem_Free(parser->workingCopy);
  Mem_Free(parser->fields);
  Mem_Free(parser->delimiters);
  Mem_Free(parser);
}

int32_t CsvParser_Parse(CsvParser* parser, char* text, int32_t mode) {
  if (parser == nullptr) return -1;
  if (text == nullptr) return -2;
  parser->text = text;
  Mem_Free(parser->workingCopy);
  parser->workingCopy = Str_Dup(text);
  Mem_Free(parser->fields);
  parser->fields = static_cast<char**>(Mem_AllocZero(kMaxCsvFields, sizeof(char*)));
  parser->fieldCount = 0;
  if (parser->workingCopy == nullptr || parser->fields == nullptr) return -3;

  char* p = mode == 1 ? text : parser->workingCopy;
  for (;;) {
    while (IsCsvBlank(*p)) ++p;
    char* field;
    if (*p == '"') {
      field = ++p;
      char* out = p;
      while (*p != '\0') {
        if (*p == '"') {
          if (p[1] == '"') {
            *out++ = '"';
            p += 2;
            continue;
          }
          ++p;  // the closing quote
          break;
        }
        *out++ = *p++;
      }
      // An unclosed quote ends at the terminator, which stays in place.
      if (out < p) *out = '\0';
    } else {
      field = p;
      while (*p != '\0' && !IsDelimiter(parser, *p)) ++p;
    }
    while (IsCsvBlank(*p)) ++p;
    bool atEnd = *p == '\0';
    *p = '\0';
    parser->fields[parser->fieldCount++] = field;
    if (atEnd) return 1;
    ++p;
    if (*p == '\0') return 1;  // a trailing delimiter adds no empty field
    if (parser->fieldCount == kMaxCsvFields) return -4;
  }
}

int32_t CsvParser_ParseText(CsvParser* parser, char* text, int32_t mode) {
  return CsvParser_Parse(parser, text, mode);
}

int32_t CsvParser_FieldCount(const CsvParser* parser) { return parser == nullptr ? 0 : parser->fieldCount; }

char* CsvParser_GetField(const CsvParser* parser, int32_t index) {
  if (parser == nullptr || parser->fields == nullptr || index < 0 || index >= parser->fieldCount) {
    return nullptr;
  }
  return parser->fields[index];
}

int32_t Csv_Make(char** fields, int32_t count, char* output, int32_t size) {
  if (output == nullptr || size < 1) return -1;
  std::memset(output, '1', static_cast<size_t>(size));
  output[size - 1] = '\0';
  // Bytes may go at 0..size-2; the last byte is kept for the terminator.
  int32_t at = 0;
  auto put = [&](char c) {
    if (at >= size - 1) return false;
    output[at++] = c;
    return true;
  };
  for (int32_t i = 0; i < count; ++i) {
    const char* f = fields == nullptr ? nullptr : fields[i];
    if (i > 0 && !put(',')) return -1;
    if (!put('"')) return -1;
    if (f == nullptr || *f == '\0') return -1;
    // Byte by byte: a quote is doubled wherever it stands, so the parser
    // reads the line back into the same fields.
    for (; *f != '\0'; ++f) {
      if (*f == '"' && !put('"')) return -1;
      if (!put(*f)) return -1;
    }
    if (!put('"')) return -1;
  }
  output[at] = '\0';
  return 1;
}

int32_t Csv_IsCsv(char* text, int32_t minimum, int32_t length) {
  if (text == nullptr || length <= 0) return 0;
  // The scan stays inside the caller's text even when length overstates it.
  char* end = text + strnlen(text, static_cast<size_t>(length));
  char* cursor = text;
  char* line = Buffer_NextLine(&cursor, end);
  if (line == nullptr) return 0;
  CsvParser* parser = CsvParser_Create();
  if (parser == nullptr) return 0;
  int32_t rc = CsvParser_Parse(parser, line, 2);
  int32_t result = (rc == 1 || rc == -4) && parser->fieldCount >= minimum ? 1 : 0;
  CsvParser_Destroy(parser);
  return result;
}

