#include "PulseStream.h"

#include <pulse/pulseaudio.h>

namespace {

using TClock = std::chrono::steady_clock;

// A server on this machine answers within milliseconds; one that does not
// answer for this long would only hold up the window's opening.
constexpr std::chrono::milliseconds Patience{1500};
// Each pass over the connection's loop handles what is waiting; more than a
// few in a row would mean the server floods us, and the next feed goes on.
constexpr int MostPassesAtOnce = 8;

enum class TProgress { Waiting, Ready, Failed };

TProgress ProgressOf(pa_context* context)
{
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY)
        return TProgress::Ready;
    return PA_CONTEXT_IS_GOOD(state) ? TProgress::Waiting : TProgress::Failed;
}

TProgress ProgressOf(pa_stream* stream)
{
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY)
        return TProgress::Ready;
    return PA_STREAM_IS_GOOD(state) ? TProgress::Waiting : TProgress::Failed;
}

// Runs the loop, waiting for the server, until `progress` is ready or has
// failed, or the deadline has passed.
template <typename TProgressOf>
bool RunUntilReady(pa_mainloop* loop, TClock::time_point deadline, TProgressOf progress)
{
    for (;;) {
        switch (progress()) {
        case TProgress::Ready:
            return true;
        case TProgress::Failed:
            return false;
        case TProgress::Waiting:
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - TClock::now());
        if (left.count() <= 0)
            return false;
        if (pa_mainloop_prepare(loop, int(left.count())) < 0 || pa_mainloop_poll(loop) < 0 ||
            pa_mainloop_dispatch(loop) < 0)
            return false;
    }
}

std::uint32_t BytesOf(std::chrono::milliseconds time, const pa_sample_spec& spec)
{
    return std::uint32_t(pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(time).count()), &spec));
}

}  // namespace

TPulseStream::TPulseStream() : FLoop(pa_mainloop_new()) {}

TPulseStream::~TPulseStream()
{
    if (FStream) {
        pa_stream_disconnect(FStream);
        pa_stream_unref(FStream);
    }
    if (FContext) {
        pa_context_disconnect(FContext);
        pa_context_unref(FContext);
    }
    pa_mainloop_free(FLoop);
}

std::unique_ptr<TPulseStream> TPulseStream::Open(const char* name, const TShape& shape)
{
    std::unique_ptr<TPulseStream> output(new TPulseStream);
    const TClock::time_point deadline = TClock::now() + Patience;
    if (!output->Connect(name, deadline) || !output->StartPlaying(name, shape, deadline))
        return nullptr;
    return output;
}

// No server is an ordinary case (a machine without sound): never start one,
// only use the one the desktop runs.
bool TPulseStream::Connect(const char* name, TClock::time_point deadline)
{
    FContext = pa_context_new(pa_mainloop_get_api(FLoop), name);
    return FContext && pa_context_connect(FContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
           RunUntilReady(FLoop, deadline, [this] { return ProgressOf(FContext); });
}

bool TPulseStream::StartPlaying(const char* name, const TShape& shape, TClock::time_point deadline)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(shape.SampleRate), 1};
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    FStream = pa_stream_new_with_proplist(FContext, name, &spec, nullptr, properties);
    pa_proplist_free(properties);
    if (!FStream)
        return false;
    // The server starts playing once the queue is full less one request,
    // and asks for more in pieces of at least the least request, so a few
    // frames' worth of requests wait in the socket at most.
    pa_buffer_attr queue;
    queue.maxlength = std::uint32_t(-1);
    queue.tlength = BytesOf(shape.Queued, spec);
    queue.prebuf = std::uint32_t(-1);
    queue.minreq = BytesOf(shape.LeastRequest, spec);
    queue.fragsize = std::uint32_t(-1);
    return pa_stream_connect_playback(FStream, nullptr, &queue, PA_STREAM_NOFLAGS, nullptr, nullptr) >= 0 &&
           RunUntilReady(FLoop, deadline, [this] { return ProgressOf(FStream); });
}

bool TPulseStream::Working() const
{
    return ProgressOf(FContext) == TProgress::Ready && ProgressOf(FStream) == TProgress::Ready;
}

// Reads the server's messages that have come since the last call and sends
// what was written since, without waiting for anything.
void TPulseStream::HandleMessages()
{
    for (int pass = 0; pass < MostPassesAtOnce; ++pass) {
        if (pa_mainloop_iterate(FLoop, 0, nullptr) <= 0)
            return;
    }
}

std::size_t TPulseStream::Room()
{
    HandleMessages();
    if (!Working())
        return 0;
    const std::size_t bytes = pa_stream_writable_size(FStream);
    return bytes == std::size_t(-1) ? 0 : bytes / sizeof(std::int16_t);
}

void TPulseStream::Write(const std::vector<std::int16_t>& samples)
{
    if (samples.empty() || !Working())
        return;
    pa_stream_write(FStream, samples.data(), samples.size() * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    HandleMessages();
}

void TPulseStream::SetPaused(bool paused)
{
    if (paused == FPaused)
        return;
    FPaused = paused;
    if (!Working())
        return;
    if (pa_operation* cork = pa_stream_cork(FStream, paused, nullptr, nullptr))
        pa_operation_unref(cork);
    HandleMessages();
}
