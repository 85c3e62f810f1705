#include "U_Pool.h"

#include <memory_resource>
#include <new>

#ifndef BAUMDEMO_PLAIN_ALLOCATION

namespace {

std::pmr::memory_resource& Pool() {
  static std::pmr::synchronized_pool_resource pool;
  return pool;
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

void TPooled::operator delete(void* object, std::size_t) noexcept { ::operator delete(object); }

#endif
