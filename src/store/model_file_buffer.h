#pragma once
// The stream buffer of the model file's reader and writer. glibc's setvbuf
// keeps its own 4 KiB buffer when it is given a size without a buffer, so
// the buffer is ours, and it must outlive the stream it serves.
#include <cstdio>
#include <memory>

#include "store/model_file_layout.h"

namespace tarvex {

using ModelFileBuffer = std::unique_ptr<char[]>;

inline ModelFileBuffer BufferModelFile(std::FILE* file) {
  ModelFileBuffer buffer(new char[kModelFileBufferSize]);
  if (std::setvbuf(file, buffer.get(), _IOFBF, kModelFileBufferSize) != 0) buffer.reset();
  return buffer;
}

}  // namespace tarvex
