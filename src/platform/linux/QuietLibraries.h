// Stops the system's libraries from complaining of a missing sound device or display, which the game says
// itself.
#pragma once

namespace zib {

// To be called before the window or the sound device is opened.
void QuietLibraries();

}  // namespace zib
