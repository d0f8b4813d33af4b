// The host's CSV calls: thin wrappers over the kernel's parser; nothing here can throw.
#include "core/kx_csv.h"
#include "kx_tts.h"

// The returned parser is the handle for the parsing, count and field calls; the host owns it and
// ends its life with KX_CsvParser_Exit.
KX_API CsvParser* KX_FN(KX_CsvParser_Init)(void) KX_NOTHROW { return CsvParser_Create(); }
KX_API int32_t KX_FN(KX_CsvParser_Parsing)(CsvParser* parser, char* text, int32_t mode) KX_NOTHROW {
  return CsvParser_ParseText(parser, text, mode);
}
KX_API void KX_FN(KX_CsvParser_Exit)(CsvParser* parser) KX_NOTHROW { CsvParser_Destroy(parser); }
KX_API int32_t KX_FN(KX_CsvParser_GetNfields)(CsvParser* parser) KX_NOTHROW { return CsvParser_FieldCount(parser); }
KX_API char* KX_FN(KX_CsvParser_GetField)(CsvParser* parser, int32_t index) KX_NOTHROW {
  return CsvParser_GetField(parser, index);
}
// Works without a parser, straight from the host's array, so no KX_CsvParser_Init is needed first;
// the same holds for KX_CsvParser_IsCsv.
KX_API int32_t KX_FN(KX_CsvParser_MakeCsv)(char** fields, int32_t fieldCount, char* output, int32_t outputSize) KX_NOTHROW {
  return Csv_Make(fields, fieldCount, output, outputSize);
}
KX_API int32_t KX_FN(KX_CsvParser_IsCsv)(char* text, int32_t minimumFields, int32_t textLength) KX_NOTHROW {
  return Csv_IsCsv(text, minimumFields, textLength);
}
