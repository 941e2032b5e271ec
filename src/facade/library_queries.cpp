// The facade's pipe-library queries: each holds the library open for its
// call; the private sub-value query they ask opens and closes it again
// inside, as every query does.
#include <functional>

#include "library/library_call.h"
#include "library/library_queries.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

using TarvexPipeDb::TarvexPipeLibTypes;

int32_t CTarvexPipeDb::LibGetTypeCount(TarvexPipeLibTypes type, const char* name) {
  tarvex::LibraryCall call(libFileName_.c_str());
  return tarvex::LibraryTypeCount(call.Library(), type, name, std::bind_front(&CTarvexPipeDb::LibGetSubValue, this));
}

void CTarvexPipeDb::LibGetStringValue(TarvexPipeLibTypes type, const char* name, int32_t index, char* buffer,
                                      int32_t* length) {
  tarvex::LibraryCall call(libFileName_.c_str());
  tarvex::LibraryStringValue(call.Library(), type, name, index, buffer, length,
                             std::bind_front(&CTarvexPipeDb::LibGetSubValue, this));
}

void CTarvexPipeDb::LibGetStringSubValue(TarvexPipeLibTypes type, const char* name, const char* subName,
                                         int32_t column, char* buffer, int32_t* length) {
  tarvex::LibraryCall call(libFileName_.c_str());
  tarvex::LibraryStringSubValue(call.Library(), type, name, subName, column, buffer, length);
}

int32_t CTarvexPipeDb::LibGetSubValue(int16_t kind, int16_t code, const char* name, char* buffer, int32_t* length,
                                      int32_t index) {
  tarvex::LibraryCall call(libFileName_.c_str());
  return tarvex::LibrarySubValue(call.Library(), kind, code, name, buffer, length, index);
}
