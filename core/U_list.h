#pragma once

#include <memory>

#include "U_Pool.h"

class TItem;

// One cell of a TLinList. It carries an item it does not own.
class TElement {
 public:
  BAUMDEMO_ARENA_ALLOCATED

  explicit TElement(const TItem* item) : FItem(item) {}
  TElement(const TElement&) = delete;
  TElement& operator=(const TElement&) = delete;

  const TItem* GetItem() const { return FItem; }
  TElement* GetNext() const { return FNext.get(); }
  void SetNext(std::unique_ptr<TElement> next) { FNext = std::move(next); }
  std::unique_ptr<TElement> TakeNext() { return std::move(FNext); }

 private:
  std::unique_ptr<TElement> FNext;
  const TItem* FItem;
};

// A singly linked list of item references with one cursor, which stands before the first cell,
// on a cell or at the end. The list owns its cells but never its items. Every operation works
// at the cursor; one that has nothing to act on there changes nothing.
class TLinList {
 public:
  TLinList() = default;
  TLinList(const TLinList&) = delete;
  TLinList& operator=(const TLinList&) = delete;
  ~TLinList();

  void Next();
  void Previous();
  void First();
  // Links a new cell in at the cursor: as the first cell while the cursor stands before first,
  // directly behind the cursor's cell otherwise. At the end the item is not stored.
  void Insert(const TItem* item);
  // Unlinks and releases the cell under the cursor; the cursor moves onto the following cell.
  void Delete();

  const TItem* GetItem() const { return FCurrent ? FCurrent->GetItem() : nullptr; }
  bool IsEmpty() const { return FHead == nullptr; }
  bool IsAtEnd() const { return FAtEnd; }
  bool IsBeforeFirst() const { return FBeforeFirst; }

 private:
  std::unique_ptr<TElement> FHead;
  // Null while the cursor stands before first or at the end.
  TElement* FCurrent = nullptr;
  bool FBeforeFirst = true;
  bool FAtEnd = false;
};
