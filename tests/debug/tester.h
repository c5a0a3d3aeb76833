// A game that carries the developer tools, and the hands of the tester who works their menu.
#pragma once

#include "engine/core/scenes.h"
#include "support/game.h"

namespace pellow::test {

class Tester : public Game {
 public:
  explicit Tester(GameOptions options = {.stage = 30}) : Game(WithTools(std::move(options))) {
    Step();
  }

  size_t OpenLists() { return Find("Lists").ChildCount(); }

  void OpenPage(const std::string& title) {
    Press("Developer");
    Choose(title);
  }

  /// Scrolls down to an entry, and presses it.
  void Choose(const std::string& title) {
    const std::string entry = "Entries/" + title;
    StepUntil([&] {
      Wheel(CenterOf("Entries"), CanPress(entry) ? 0 : -1);
      return CanPress(entry);
    });
    Press(entry);
  }

  /// Replaces the text in an entry's field, and presses its button.
  void Enter(const std::string& title, const std::string& text) {
    Step();
    Press(title + "/Field");
    while (!TextOf(title + "/Field").empty()) PressKey(KeyCode::Backspace);
    Type(text);
    Press(title + "/OK");
  }

  void WaitForScene(const std::string& name) {
    StepUntil([&] { return Scenes::ActiveName() == name; });
  }

 private:
  static GameOptions WithTools(GameOptions options) {
    options.developerTools = true;
    return options;
  }
};

}  // namespace pellow::test
