// Version of the database tool's formats; later writers add their own files.
namespace kxdb {
const char* ToolVersion() { return "kxdb 1"; }
}  // namespace kxdb
