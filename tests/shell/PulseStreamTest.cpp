#include "PulseStream.h"

#include "ScopedEnv.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr TPulseStream::TShape Shape{22050, 30ms, 4ms};
constexpr std::size_t QueueSamples = 22050 * 30 / 1000;
constexpr std::size_t LeastRequestSamples = 22050 * 4 / 1000;

QByteArray StandardErrorOf(const std::function<void()>& action)
{
    std::fflush(stderr);
    char path[] = "/tmp/zumbrel-stderr-XXXXXX";
    const int capture = mkstemp(path);
    const int saved = dup(STDERR_FILENO);
    dup2(capture, STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QByteArray written(4096, '\0');
    const ssize_t size = pread(capture, written.data(), written.size(), 0);
    close(capture);
    unlink(path);
    written.truncate(std::max<ssize_t>(size, 0));
    return written;
}

// Asks `done` again and again for up to two seconds; the server plays in
// real time, so what it asks for comes with time.
bool Eventually(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::msleep(5);
    }
    return true;
}

bool TakesConnections(const QString& path)
{
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name.constData());
    const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

// A sound server of the test's own, with one silent output, reached through
// a socket in a folder of its own, so the machine's own server (if any) is
// neither used nor disturbed.
class PulseStream : public testing::Test {
protected:
    void SetUp() override
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (server.isEmpty())
            GTEST_SKIP() << "no pulseaudio to run a sound server of the test's own";
        Socket = Folder.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            environment.insert(QString::fromLatin1(name), Folder.path());
        Server.setProcessEnvironment(environment);
        Server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Server.start(server, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                              QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                              QStringLiteral("--load=module-null-sink sink_name=silence"),
                              QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + Socket});
        ASSERT_TRUE(Server.waitForStarted());
        // The modules load in order, so once the socket takes connections
        // the output is there too.
        ASSERT_TRUE(Eventually([this] { return TakesConnections(Socket); })) << "the server did not open its socket";
        Address = std::make_unique<TScopedEnv>("PULSE_SERVER", ("unix:" + Socket).toLocal8Bit());
    }

    void TearDown() override
    {
        Address.reset();
        if (Server.state() != QProcess::NotRunning) {
            Server.kill();
            Server.waitForFinished();
        }
    }

    QTemporaryDir Folder;
    QString Socket;
    QProcess Server;
    std::unique_ptr<TScopedEnv> Address;
};

std::vector<std::int16_t> Tone(std::size_t count)
{
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::int16_t(i % 50 < 25 ? 4000 : -4000);
    return samples;
}

}  // namespace

// The server asks for a full queue at first, for what it has played since
// whenever the stream is fed, and for nothing while the stream is paused.
TEST_F(PulseStream, TheServerAsksForWhatItHasPlayedAndNothingWhilePaused)
{
    const std::unique_ptr<TPulseStream> stream = TPulseStream::Open("test", Shape);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->Working());

    const std::size_t first = stream->Room();
    EXPECT_GE(first, QueueSamples - 1);
    EXPECT_LE(first, QueueSamples + 1);
    stream->Write(Tone(first));
    EXPECT_EQ(stream->Room(), 0u) << "a full queue has no room";

    EXPECT_TRUE(Eventually([&] { return stream->Room() >= LeastRequestSamples; })) << "the queue is played";
    stream->Write(Tone(stream->Room()));
    stream->SetPaused(true);
    const std::size_t pausedRoom = stream->Room();
    QThread::msleep(200);
    EXPECT_LT(stream->Room(), pausedRoom + LeastRequestSamples) << "a paused stream is not played";

    stream->SetPaused(false);
    EXPECT_TRUE(Eventually([&] { return stream->Room() >= pausedRoom + LeastRequestSamples; }))
        << "the stream plays again";
    EXPECT_TRUE(stream->Working());
}

TEST_F(PulseStream, AServerThatGoesAwayStopsTheStreamQuietly)
{
    const std::unique_ptr<TPulseStream> stream = TPulseStream::Open("test", Shape);
    ASSERT_NE(stream, nullptr);
    stream->Write(Tone(stream->Room()));
    Server.kill();
    Server.waitForFinished();
    EXPECT_TRUE(Eventually([&] { return stream->Room() == 0 && !stream->Working(); }));
    stream->Write(Tone(100));
    stream->SetPaused(true);
    EXPECT_FALSE(stream->Working());
}

// No server at all is the ordinary case of a machine without sound, and one
// that takes the connection but never answers must not hold up the window;
// neither is worth a word on standard error.
TEST(PulseStreamWithoutServer, NoStreamAndNoMessage)
{
    QTemporaryDir folder;
    const QByteArray silentSocket = QDir(folder.path()).filePath(QStringLiteral("silent")).toLocal8Bit();
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", silentSocket.constData());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);

    const struct {
        const char* Name;
        QByteArray Server;
    } cases[] = {
        {"no server", "unix:" + QDir(folder.path()).filePath(QStringLiteral("nothing")).toLocal8Bit()},
        {"a server that never answers", "unix:" + silentSocket},
    };
    for (const auto& c : cases) {
        const TScopedEnv server("PULSE_SERVER", c.Server);
        std::unique_ptr<TPulseStream> stream;
        const QByteArray said = StandardErrorOf([&stream] { stream = TPulseStream::Open("test", Shape); });
        EXPECT_EQ(stream, nullptr) << c.Name;
        EXPECT_EQ(said.toStdString(), "") << c.Name;
    }
    close(listener);
}
