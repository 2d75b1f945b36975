#pragma once

namespace lumora::platform::console {

// Ctrl+C (SIGINT) as the batch program's STOP. The handler only notes the interrupt; the pump
// takes it up at its next call. After the first interrupt the default action is back in place,
// so a second Ctrl+C ends the program at once, even inside a step that never reaches the pump.
void catchInterrupt();

// Whether an interrupt came since the last call; taking it clears it.
bool takeInterrupt();

}  // namespace lumora::platform::console
