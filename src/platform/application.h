#pragma once
// The application's own requests to the frame loop that runs it. Quit() asks the
// loop to stop after the frame in progress, as closing the window does; the
// loop then ends normally and the program shuts down in order (the device
// store closed last, every value already committed).

namespace lc {

class Application {
public:
    static void Quit() { quitRequested_ = true; }
    static bool IsQuitRequested() { return quitRequested_; }
    // A loop clears it as it starts, so that an old request does not end a new run.
    static void ClearQuitRequest() { quitRequested_ = false; }

private:
    static inline bool quitRequested_ = false;
};

}  // namespace lc
