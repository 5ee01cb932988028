#pragma once
// The file functions minizip reads an archive through. minizip steps through a directory
// entry's extra field with a seek per record; the C library answers each seek by dropping
// and refilling its buffer, which made a sound 2.6 MB archive of long extra fields take
// seconds to list. Here a seek only moves a position, and reads are served from one window
// of the file held in memory.
#include <minizip/ioapi.h>

namespace tx {

zlib_filefunc64_def windowedFileFunctions();

}  // namespace tx
