#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

// One stream of 16-bit mono samples to the sound server's default output.
//
// The connection has a main loop of its own that no one ever waits on: the
// server's messages (above all its requests for more sound, several a frame)
// stay in the socket until the owner next writes or asks for room, which in
// a game happens once a frame on a wake-up the program has anyway. So the
// stream adds no wake-ups and no thread; a toolkit's audio output woke the
// process several hundred times a second for the same sound.
//
// The server plays from a queue it keeps full to the length asked for; room
// is what it has asked to be refilled so far. Nothing is written for the
// owner behind its back: if it stops writing, the queue runs dry and the
// output falls silent until it writes again.
class TPulseStream {
public:
    struct TShape {
        int SampleRate;
        std::chrono::milliseconds Queued;  // kept ahead of the speaker
        std::chrono::milliseconds LeastRequest;  // the server asks for no less
    };

    // Nullptr where there is no sound server, it has no output, or it does
    // not answer within a moment. Says nothing on standard error.
    static std::unique_ptr<TPulseStream> Open(const char* name, const TShape& shape);
    ~TPulseStream();
    TPulseStream(const TPulseStream&) = delete;
    TPulseStream& operator=(const TPulseStream&) = delete;

    // False once the server has gone or refused the stream; the stream takes
    // nothing more after that.
    bool Working() const;
    // Samples the server has asked for and not yet been given.
    std::size_t Room();
    void Write(const std::vector<std::int16_t>& samples);
    // A paused stream keeps its queue and costs the server nothing.
    void SetPaused(bool paused);
    bool Paused() const { return FPaused; }

private:
    TPulseStream();
    bool Connect(const char* name, std::chrono::steady_clock::time_point deadline);
    bool StartPlaying(const char* name, const TShape& shape, std::chrono::steady_clock::time_point deadline);
    void HandleMessages();

    pa_mainloop* FLoop;
    pa_context* FContext = nullptr;
    pa_stream* FStream = nullptr;
    bool FPaused = false;
};
