#pragma once
// The run's driving buttons: the on-screen pad's virtual buttons ("Jump" gas, "Brake", "Boom",
// "Turn") or, on a desktop, the arrow keys and space.
namespace rd::crash {

struct DriveInput {
  bool gasHeld() const;
  bool brakeHeld() const;
  bool boomHeld() const;
  bool boomPressed() const;  // this frame
  bool turnPressed() const;  // this frame
};

inline DriveInput driveInput() { return {}; }

}  // namespace rd::crash
