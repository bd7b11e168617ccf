// BezierCurve: a cubic Bézier curve of 2D points.
#pragma once

#include "engine/core/Vector2.h"

struct BezierCurve {
  engine::Vector2 StartPoint;
  engine::Vector2 EndPoint;
  engine::Vector2 CtrlPoint1;
  engine::Vector2 CtrlPoint2;

  BezierCurve() = default;
  BezierCurve(engine::Vector2 start, engine::Vector2 end, engine::Vector2 ctrl1, engine::Vector2 ctrl2)
      : StartPoint(start), EndPoint(end), CtrlPoint1(ctrl1), CtrlPoint2(ctrl2) {}

  // The point at t (0 the start, 1 the end).
  engine::Vector2 GetSegment(float time) const {
    const float u = 1.0f - time;
    return StartPoint * (u * u * u) + CtrlPoint1 * (3.0f * u * u * time) + CtrlPoint2 * (3.0f * u * time * time) +
           EndPoint * (time * time * time);
  }
};
