#pragma once

namespace win32 {

// COM on the user-interface thread, started the first time something needs it (the screen
// readers' names of the controls, the save dialog, the mail program) rather than before the
// first window: the program starts without loading it. Both are called on the
// user-interface thread only.

// True when COM runs on this thread: started here now or before, or by someone else.
bool StartCom();
// Ends what StartCom started, as the program ends.
void EndCom();

}  // namespace win32
