#pragma once

#include <cstddef>

// Tree nodes and keys are small and many, made one after the other and released in bulk. Classes
// derived from TPooled take their memory from one shared pool instead of the general heap: no
// allocator header per object, and objects made together lie together, which matters on every
// descent through the tree. The pool is thread-safe.
//
// Sanitizer builds use the general heap instead, so that every object is checked on its own.
class TPooled {
 public:
  static void* operator new(std::size_t size);
  static void operator delete(void* object, std::size_t size) noexcept;
};
