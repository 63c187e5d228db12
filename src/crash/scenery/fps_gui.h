#pragma once
// Debug overlays with the frame rate averaged over half a second, drawn at the top left; the car and
// walker variants put their key help above it.
#include <string>

#include "platform/core/registry.h"

namespace rd::crash {

class FpsCounter : public Behaviour {
public:
  float fpsAccum = 0;
  int fpsFrames = 0;
  float fpsTimeLeft = 0.5f;  // seconds until the next average
  float fps = 0;

  // One frame of `dt` seconds at time scale `scale`; a frame of 0 s is left out with one log line.
  void count(float dt, float scale);
  std::string fpsLine() const;

  void update() override;

protected:
  template <class T>
  static void describeCounter(TypeBuilder<T>& t);
  // The lines drawn above the frame rate.
  virtual std::string help() const = 0;

private:
  bool warnedZero_ = false;
};

class BasicGUI : public FpsCounter {
public:
  static void describe(TypeBuilder<BasicGUI>& t) { describeCounter(t); }
protected:
  std::string help() const override { return {}; }
};

class CarGUI : public FpsCounter {
public:
  static void describe(TypeBuilder<CarGUI>& t) { describeCounter(t); }
protected:
  std::string help() const override { return "Arrows: movement\nCtrl: flip car\n"; }
};

class LerpzGUI : public FpsCounter {
public:
  static void describe(TypeBuilder<LerpzGUI>& t) { describeCounter(t); }
protected:
  std::string help() const override { return "Arrows: movement\nSpace: jump\nCtrl: walk\n"; }
};

template <class T>
void FpsCounter::describeCounter(TypeBuilder<T>& t) {
  t.field("fpsTimeLeft", &FpsCounter::fpsTimeLeft).field("fps", &FpsCounter::fps);
}

}  // namespace rd::crash
