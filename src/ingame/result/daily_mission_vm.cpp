/*
 * Connects the mission model to the panel. Init() resets the view, then the base class stores the
 * model and calls Bind(), which sets the ticks and subscribes to changes, and finally the rows get
 * their texts.
 */
#include "ingame/result/daily_mission_vm.h"

#include <algorithm>

#include "services/daily_mission_service.h"

namespace pellow {

void DailyMissionVM::Init(std::shared_ptr<DailyMissionModel> prop) {
  // Must precede the base Init(): that one calls Bind(), whose ticks and gift icon would be wiped
  // by a later reset.
  _view->Init();
  VM::Init(std::move(prop));
  for (size_t i = 0; i < ShownCount(); ++i) {
    const MissionModel& mission = _prop->Missions[i];
    _view->SetMissionInfo(i, mission.Title, mission.ProgressCount.Value(),
                          mission.RequiredClearCount);
  }
}

void DailyMissionVM::Bind() {
  const DailyMissionService& service = *DailyMissionService::I();
  UpdateIsReceiveReward();
  _view->SetTimeText(DailyMissionView::UnixTimeToTimeString(service.GetNextUpdateTime()));

  // With today's reward taken, the panel shows its final state and returns before any subscription
  // is made, so nothing animates afterwards.
  if (service.IsReceiveTodayReward()) {
    _view->SetGiftIcon(true);
    for (size_t i = 0; i < ShownCount(); ++i) _view->SetMissionClear(i, true);
    return;
  }

  _prop->IsUIReceiveReward.Subscribe(this, [this](bool isShow) { _view->ShowGiftIcon(isShow); });
  for (size_t i = 0; i < ShownCount(); ++i) {
    const MissionModel& mission = _prop->Missions[i];
    // The present state is set without a pop; the subscriptions below animate what changes later.
    _view->SetMissionClear(i, mission.IsMissionClear.Value());
    mission.ProgressCount.Changes().Subscribe(
        this, [this, i](int count) { _view->UpdateCount(i, count); });
    mission.IsMissionClear.Changes().Subscribe(
        this, [this, i](bool isClear) { _view->ShowMissionCheckIcon(i, isClear); });
  }
}

size_t DailyMissionVM::ShownCount() const {
  // Keeps every index valid for both the missions and the rows: five missions on three rows give
  // 3.
  return std::min(_prop->Missions.size(), _view->_missionViews.size());
}

}  // namespace pellow
