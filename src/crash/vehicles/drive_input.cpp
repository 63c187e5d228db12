/*
 * Combines two input sources so that either one is enough. The held queries stay true while a
 * button is down, and the pressed ones suit actions that must happen once per press.
 */
#include "crash/vehicles/drive_input.h"

#include "platform/input/input_module.h"

namespace rd::crash {

bool DriveInput::gasHeld() const { return input().buttonHeld("Jump") || input().keyHeld("Right"); }
bool DriveInput::brakeHeld() const { return input().buttonHeld("Brake") || input().keyHeld("Left"); }
bool DriveInput::boomHeld() const { return input().buttonHeld("Boom") || input().keyHeld("Space"); }
bool DriveInput::boomPressed() const { return input().buttonDown("Boom") || input().keyDown("Space"); }
bool DriveInput::turnPressed() const { return input().buttonDown("Turn") || input().keyDown("Up"); }

}  // namespace rd::crash
