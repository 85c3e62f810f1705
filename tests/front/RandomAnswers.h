#pragma once

#include <random>

#include "U_PictureSession.h"

// A student's answers at random, some right, most not: every kind of input on every kind of
// question (clicks alone, where nothing may depend on the focus), for `actions` steps or until
// the result is on. A click may miss every item, also by one past the last.
inline void AnswerAtRandom(TPictureSession& picture, std::mt19937& chance, int actions,
                           bool clicksOnly = false) {
  using TKey = TPracticeRun::TKey;
  for (int i = 0; i < actions && !picture.Practice()->IsShowingResult(); ++i) {
    switch (clicksOnly ? 5 : chance() % 6) {
      case 0:
        picture.PracticeKey(TKey::Enter);
        break;
      case 1:
        picture.PracticeKey(chance() % 2 ? TKey::Left : TKey::Right);
        break;
      case 2:
        picture.PracticeKey(TKey::Delete);
        break;
      case 3:
        picture.PracticeDigit(static_cast<int>(chance() % 10));
        break;
      default:
        picture.PracticeClick(
            static_cast<int>(chance() % static_cast<unsigned>(picture.Walk().ItemCount() + 1)));
    }
  }
}
