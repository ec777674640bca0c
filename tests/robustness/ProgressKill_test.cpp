#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A process killed at any moment of a save leaves the progress file whole:
// the old line or the new one, never a part or nothing.
TEST(ProgressFile, SurvivesAKillAtAnyMomentOfASave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Data.txt");
    const QByteArray zeros = QByteArray(60, '0') + "\r\n";
    const QByteArray ones = QByteArray(60, '1') + "\r\n";
    {
        QFile seed(path);
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
        seed.write(zeros);
    }
    QRandomGenerator random(20261215);
    for (int round = 0; round < 40; ++round) {
        QProcess saver;
        saver.start(PROGRESS_SAVE_LOOP, {path});
        ASSERT_TRUE(saver.waitForReadyRead(10000));
        // Let it run for a varying while, so the kill lands anywhere in a save.
        QThread::usleep(random.bounded(200, 20000));
        saver.kill();
        saver.waitForFinished();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "round " << round;
        const QByteArray content = file.readAll();
        ASSERT_TRUE(content == zeros || content == ones) << "round " << round << ": " << content.size() << " bytes";
    }
}

}  // namespace
