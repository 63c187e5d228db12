#pragma once
// The runner's three states: waiting for the start, a run in play, the run over.

namespace rd::runner {

enum class GAMESTATE { START = 0, PLAY = 1, OVER = 2 };

}  // namespace rd::runner
