// The whole game in the benchmark's own process, and someone who plays it through pointer events.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/host/app.h"
#include "foundation/globals.h"
#include "platform/desktop/desktop_clients.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "support/temp_dir.h"

namespace pellow::bench {

/// A host whose pointer is worked from here, and whose frames are a sixtieth of a second each,
/// however long they take.
template <class Base>
class Scripted : public Base {
 public:
  using Base::Base;

  std::vector<HostEvent> TakeEvents(bool /*sleep*/) override {
    Base::TakeEvents(false);
    return std::exchange(Events, {});
  }
  float BeginFrame(int /*framesPerSecond*/) override { return 1.f / GlobalParameter::Fps; }

  std::vector<HostEvent> Events;
};

struct Stage {
  int number = 1;
  bool isSpecial = false;
};

class Player {
 public:
  /// Returns once the start-up is over.
  template <class Base>
  explicit Player(Scripted<Base>& host) : Player(host, host.Events) {}

  /// The shipped stage with the most nuts, and a name for it in a report.
  Stage Largest() const { return _largest; }
  std::string NameOfLargest() const;

  /// Asks for the stage; the next frame builds it.
  void Load(Stage stage);
  /// Loads the stage and works out how to win it.
  void Begin(Stage stage);

  bool CanInput() const { return _puzzle->CanInput(); }
  bool HasTapsLeft() const { return _frame / FramesPerTap < std::ssize(_taps); }

  /// Does what the player does in the coming frame.
  void Play();
  /// Runs a frame and gives its milliseconds.
  double TimeFrame();

  App& GetApp() { return _app; }

  /// A brisk player, whose next nut is in the air before the last has landed.
  int FramesPerTap = 12;

 private:
  Player(Host& host, std::vector<HostEvent>& events);

  test::TempDir _dataDir;
  App _app;
  platform::DesktopClients _clients;
  std::vector<HostEvent>& _events;
  Stage _largest;
  int _mostNuts = 0;
  Ref<SortPuzzlePresenter> _puzzle;
  std::vector<int> _taps;
  int _frame = 0;
};

}  // namespace pellow::bench
