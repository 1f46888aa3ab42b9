#pragma once
// The table of baked pictures that the art baker writes as C++ source and the
// game compiles in (art/BakedArt reads it). Raw pixels are premultiplied
// ARGB32 rows of width * 4 bytes; PNG is the file's bytes.

#include <cstddef>

namespace art::baked {

struct Entry {
    const char* name;
    int width;
    int height;
    bool png;
    const unsigned char* data;
    size_t bytes;
};

extern const Entry kEntries[];
extern const size_t kEntryCount;

} // namespace art::baked
