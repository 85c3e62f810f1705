#include "U_Pool.h"

#include <cstddef>
#include <memory_resource>
#include <new>

#ifndef BAUMDEMO_PLAIN_ALLOCATION

namespace {

// The pool is never destroyed: a tree or key held by a static object may be released after every
// other static is gone, and its memory must still belong to a live pool then. What the pool
// holds at exit goes back to the system with the process.
std::pmr::memory_resource& Pool() {
  using TPool = std::pmr::synchronized_pool_resource;
  alignas(TPool) static std::byte storage[sizeof(TPool)];
  static TPool* const pool = ::new (storage) TPool;
  return *pool;
}

}  // namespace

void* TPooled::operator new(std::size_t size) {
  return Pool().allocate(size);
}

void TPooled::operator delete(void* object, std::size_t size) noexcept {
  Pool().deallocate(object, size);
}

#else

void* TPooled::operator new(std::size_t size) {
  return ::operator new(size);
}

void TPooled::operator delete(void* object, std::size_t) noexcept {
  ::operator delete(object);
}

#endif
