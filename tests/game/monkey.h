// Someone who does anything that the screen allows, in any order and at any moment. The same seed
// does the same things.
#pragma once

#include <random>
#include <set>
#include <string>

#include "support/game.h"

namespace pellow::test {

class Monkey {
 public:
  Monkey(Game& game, unsigned seed) : _game(game), _random(seed) {}

  void Act();

  /// The names of the controls that it has pressed.
  const std::set<std::string>& Pressed() const { return _pressed; }

 private:
  int Below(int limit) { return static_cast<int>(_random() % limit); }
  Vec2 Anywhere();

  void PressControl();
  void TapBolts();
  void Fumble();
  void UseKeyboard();
  void LeaveAndReturn();

  Game& _game;
  std::mt19937 _random;
  std::set<std::string> _pressed;
};

}  // namespace pellow::test
