// Comma-separated fields: the parser behind the user-dictionary loader and
// the host's CSV calls.
#pragma once
#include <cstdint>

#include "core/kx_limits.h"


struct CsvParser {
  const char* text;     // the caller's text of the last parse
  char* workingCopy;    // owned copy of that text
  char** fields;        // owned array of kMaxCsvFields field pointers
  int32_t fieldLimit;
  int32_t fieldCount;
  char* delimiters;     // owned copy of ","
};

CsvParser* CsvParser_Create();
void CsvParser_Destroy(CsvParser* parser);
// 1 parsed; -1 null parser; -2 null text; -3 no memory; -4 more than 100
// fields. Mode 1 splits the caller's text in place, other modes a copy.
int32_t CsvParser_Parse(CsvParser* parser, char* text, int32_t mode);
int32_t CsvParser_ParseText(CsvParser* parser, char* text, int32_t mode);
int32_t CsvParser_FieldCount(const CsvParser* parser);
char* CsvParser_GetField(const CsvParser* parser, int32_t index);
// Writes the fields as one quoted line: 1, or -1 for an empty field, no room
// or an output size below 1.
int32_t Csv_Make(char** fields, int32_t count, char* output, int32_t size);
// 1 when the first line of text (within length) has at least minimum fields.
int32_t Csv_IsCsv(char* text, int32_t minimum, int32_t length);
