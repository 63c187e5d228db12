#include "kids/destroy_by_time.h"

#include "platform/core/scene.h"

namespace rd::kids {

// Asked once, on the first frame: asking again every frame would only add later requests, and the
// earliest one is the one that removes it.
void DestroyByTime::start() { scene().destroy(&object(), time); }

}  // namespace rd::kids
