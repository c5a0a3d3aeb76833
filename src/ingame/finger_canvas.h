// A marker that follows the pointer, for screen recordings. It lives as long as the process, and is
// drawn only in a developer's run.
#pragma once

#include <map>
#include <stop_token>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/singleton.h"

namespace pellow {

class FingerCanvas : public QXSingletonBehaviour<FingerCanvas> {
 public:
  void ReleaseFromFinger(const Object& targetTransform);
  /// The world point under the marker, so far in front of the camera.
  Vec3 GetStickFingerPosition(const Camera& mainCamera, float cameraDistance) const;

  // Wired by the template.
  Ref<Canvas> _canvas;
  Ref<RectTransform> _touchPoint;
  bool _isDeveloperRun = false;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<RectTransform> _rectTransform;
  std::map<const Object*, std::stop_source> _stickFingerCancellationTokenSources;
};

}  // namespace pellow
