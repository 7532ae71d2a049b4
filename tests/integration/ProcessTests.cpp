// The program itself: started as a child on a free port, it prints where it listens and answers.
#include "SampleServiceFixture.h"

#include "api/model/EventList.h"

#include <QNetworkProxy>
#include <QProcess>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;

namespace Qorvalynx::Tests {

TEST(SampleServiceProcess, PrintsItsPortAndAnswersWithItsClock)
{
    QProcess process;
    QByteArray line;
    // Port 0 lets the system choose a free port, so the number to use is the one the program
    // prints. The time is 2026-03-14 15:00 UTC, and output read so far is left in line.
    const int port = StartSampleServiceProgram(process, { u"--port"_s, u"0"_s, u"--time"_s, u"1773500400"_s }, line);
    ASSERT_GT(port, 0) << line.toStdString();
    // The second line names the token the development push endpoint requires.
    while (line.count('\n') < 2 && process.waitForReadyRead(10000))
        line += process.readAllStandardOutput();
    // If the second line never came, value(1) gives an empty array and the assertion below fails
    // with the output shown.
    const QByteArray tokenLine = line.split('\n').value(1).trimmed();
    ASSERT_TRUE(tokenLine.startsWith("push token ")) << line.toStdString();
    const QByteArray token = tokenLine.mid(int(qstrlen("push token ")));
    EXPECT_EQ(token.size(), 32);

    QNetworkAccessManager nam;
    // Keeps a proxy configured on the machine from catching requests meant for the loopback
    // address.
    nam.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest push(QUrl(u"http://127.0.0.1:%1/dev/push?type=raw"_s.arg(port)));
    push.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    // The push without a token has to go first, because the header set next stays on the same
    // request object.
    EXPECT_EQ(Await(nam.post(push, QByteArray("<sync>"))).Status, 403);
    push.setRawHeader("X-Push-Token", token);
    EXPECT_EQ(Await(nam.post(push, QByteArray("<sync>"))).Status, 200);

    const auto reply = Await(nam.get(QNetworkRequest(QUrl(u"http://127.0.0.1:%1/mobile/v4/list/live/tennis"_s.arg(port)))));
    EXPECT_EQ(reply.Status, 200);
    EXPECT_TRUE(ReadRecord<EventList>(reply.Body));
    // The prefix leaves the last minute digit and the seconds open, so any answer from 15:00:00 to
    // 15:09:59 passes.
    EXPECT_TRUE(reply.Date.startsWith("Sat, 14 Mar 2026 15:0")) << reply.Date.toStdString();

    process.kill();
    // Waits for the killed child to end before the QProcess object goes out of scope.
    process.waitForFinished(10000);
}

TEST(SampleServiceProcess, HelpDescribesTheOptions)
{
    QProcess process;
    process.start(QStringLiteral(QORV_SAMPLE_SERVICE_PATH), {u"--help"_s});
    // Also false when the program could not be started, so the exit code is read only after a real
    // run.
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    const QByteArray out = process.readAllStandardOutput();
    for (const char* option : {"--port", "--login-email", "--login-password", "--seed", "--time", "--push-token"})
        EXPECT_TRUE(out.contains(option)) << option;
}

} // namespace Qorvalynx::Tests
