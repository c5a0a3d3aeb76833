// Binds today's missions to their panel. It lives on the result popup.
#pragma once

#include "ingame/result/daily_mission_model.h"
#include "ingame/result/daily_mission_view.h"

namespace pellow {

class DailyMissionVM : public QX::MVVM::VM<DailyMissionModel> {
 public:
  void Init(std::shared_ptr<DailyMissionModel> prop) override;

  Tween ShowDailyMission(bool isShow, bool withTween) {
    return _view->ShowDailyMission(isShow, withTween);
  }
  void DoShinyEffect(float duration) { _view->DoShinyEffect(duration); }

  bool GetIsReceiveReward() const { return _prop->IsReceiveReward.Value(); }
  void UpdateIsReceiveReward() { _prop->UpdateIsReceiveReward(); }
  void UpdateIsUIReceiveReward() { _prop->UpdateIsUIReceiveReward(); }
  void UpdateUIData() { _prop->UpdateUIData(); }

  // Wired by the template.
  Ref<DailyMissionView> _view;

 private:
  void Bind() override;
  /// Missions beyond the panel's rows are not shown.
  size_t ShownCount() const;
};

}  // namespace pellow
