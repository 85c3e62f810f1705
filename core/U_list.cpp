#include "U_list.h"

#include <utility>

TLinList::~TLinList() {
  // Front to back, one cell at a time: a cell is released only after its successor has been
  // unlinked from it, so a long list never recurses.
  First();
  while (!IsEmpty())
    Delete();
}

void TLinList::Next() {
  if (FAtEnd) return;
  if (IsEmpty()) {
    FAtEnd = true;
    FBeforeFirst = false;
  } else if (FBeforeFirst) {
    FCurrent = FHead.get();
    FBeforeFirst = false;
  } else {
    FCurrent = FCurrent->GetNext();
    if (!FCurrent) FAtEnd = true;
  }
}

void TLinList::Previous() {
  if (FBeforeFirst) return;
  FAtEnd = false;
  if (IsEmpty()) {
    FBeforeFirst = true;
  } else if (FCurrent == FHead.get()) {
    FCurrent = nullptr;
    FBeforeFirst = true;
  } else {
    // From the end FCurrent is null, and the walk stops at the last cell.
    TElement* cell = FHead.get();
    while (cell->GetNext() != FCurrent)
      cell = cell->GetNext();
    FCurrent = cell;
  }
}

void TLinList::First() {
  if (IsEmpty()) {
    FAtEnd = true;
    FBeforeFirst = false;
  } else {
    FCurrent = FHead.get();
    FBeforeFirst = false;
    FAtEnd = false;
  }
}

void TLinList::Insert(const TItem* item) {
  if (FAtEnd) return;
  auto cell = std::make_unique<TElement>(item);
  if (FBeforeFirst) {
    cell->SetNext(std::move(FHead));
    FHead = std::move(cell);
  } else {
    cell->SetNext(FCurrent->TakeNext());
    FCurrent->SetNext(std::move(cell));
  }
}

void TLinList::Delete() {
  if (FBeforeFirst || FAtEnd) return;
  if (FCurrent == FHead.get()) {
    std::unique_ptr<TElement> first = std::move(FHead);
    FHead = first->TakeNext();
    FCurrent = FHead.get();
    if (!FCurrent) FAtEnd = true;
  } else {
    Previous();  // onto the predecessor of the cell to release
    std::unique_ptr<TElement> released = FCurrent->TakeNext();
    FCurrent->SetNext(released->TakeNext());
    Next();
  }
}
