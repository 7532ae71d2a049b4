// qorv-sample-service: serves the sample sports data on 127.0.0.1 for development and tests.
#include "SampleServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::SampleService;

// Checks every option value before the server is created, so a bad one ends the run with code 2
// before a port is opened. A failed listen returns 1; otherwise the result is that of the event
// loop.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"qorv-sample-service"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Local sample sports-data service. Answers the client's endpoints under /mobile/v4/ on 127.0.0.1 with "
        "synthetic data for all sports; prints \"listening 127.0.0.1:PORT\" once it is ready, then \"push token TOKEN\" "
        "(the X-Push-Token header that POST /dev/push requires)."_s);
    parser.addHelpOption();
    const QCommandLineOption portOption({u"p"_s, u"port"_s}, u"Port to listen on; 0 takes a free one."_s, u"port"_s,
                                        u"0"_s);
    // Defaults are read from a default-constructed options object, so the help text and the values
    // used without an option follow the struct.
    const QCommandLineOption emailOption(u"login-email"_s, u"E-mail of the test account that login accepts."_s,
                                         u"email"_s, SampleServerOptions().LoginEmail);
    const QCommandLineOption passwordOption(u"login-password"_s, u"Password of the test account."_s, u"password"_s,
                                            SampleServerOptions().LoginPassword);
    const QCommandLineOption seedOption(u"seed"_s, u"Seed of the sample world."_s, u"seed"_s,
                                        QString::number(SampleServerOptions().Seed));
    const QCommandLineOption timeOption(u"time"_s,
                                        u"Start the service clock at this Unix time (seconds); it then runs on."_s,
                                        u"seconds"_s);
    // The mode names come from FaultSettings, so a mode added there shows up in the help without
    // an edit here.
    const QCommandLineOption faultsOption(
        u"faults"_s,
        u"Put faults into the replies: a comma-separated list of "_s + FaultSettings::AllNames().join(u", "_s)
            + u" or all; each faulty request gets one of them at random, except markup, which appends markup to "
              "every human-readable text of every reply. POST /dev/faults changes them while "
              "running ({\"modes\": []} switches them off)."_s,
        u"modes"_s);
    const QCommandLineOption faultShareOption(u"fault-share"_s, u"The share of requests that get a fault, 0 to 1."_s,
                                              u"share"_s, QString::number(FaultSettings().Share));
    const QCommandLineOption faultDelayOption(u"fault-delay"_s, u"Seconds the delay fault holds a reply back."_s,
                                              u"seconds"_s, QString::number(FaultSettings().DelaySeconds));
    const QCommandLineOption pushTokenOption(u"push-token"_s,
                                             u"Token that POST /dev/push requires (X-Push-Token); a random one by default."_s,
                                             u"token"_s);
    // Options must be registered before parsing; one left out of this list would be refused as
    // unknown.
    parser.addOptions({portOption, emailOption, passwordOption, seedOption, timeOption, pushTokenOption, faultsOption,
                       faultShareOption, faultDelayOption});
    // Ends the process itself after printing help or on an unknown option, so the code below sees
    // only command lines that parsed.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // A failed conversion returns 0, which is also the valid request for a free port, so only ok
    // tells them apart. The upper limit matters because of the later cast to 16 bits: 70000 would
    // turn into 4464.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    SampleServerOptions options;
    options.LoginEmail = parser.value(emailOption);
    options.LoginPassword = parser.value(passwordOption);
    // Each conversion overwrites ok, so it has to be tested before the next one. Without the
    // option, the default's text is parsed back and passes the same check.
    options.Seed = parser.value(seedOption).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "invalid seed: %s\n", qPrintable(parser.value(seedOption)));
        return 2;
    }
    // Without the option, the clock that SampleServerOptions sets up stays in place.
    if (parser.isSet(timeOption)) {
        const qint64 start = parser.value(timeOption).toLongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "invalid time: %s\n", qPrintable(parser.value(timeOption)));
            return 2;
        }
        // Shared ownership keeps the timer alive after this block, and copies of the lambda go on
        // reading the same timer.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        // Milliseconds are cut to whole seconds: start 1700000000 after 2500 ms gives 1700000002.
        // Changes to the system clock do not move this time where the timer's source is monotonic.
        options.Clock = [start, timer] { return start + timer->elapsed() / 1000; };
    }

    options.PushToken = parser.value(pushTokenOption);
    if (parser.isSet(faultsOption)) {
        const auto modes = FaultSettings::ParseModes(parser.value(faultsOption));
        // A list that cannot be parsed stops the start, and the message names the accepted modes.
        if (!modes) {
            std::fprintf(stderr, "invalid faults: %s (known: %s, all)\n", qPrintable(parser.value(faultsOption)),
                         qPrintable(FaultSettings::AllNames().join(u","_s)));
            return 2;
        }
        options.Faults.Modes = *modes;
    }
    options.Faults.Share = parser.value(faultShareOption).toDouble(&ok);
    // Both ends are accepted: 0 and 1 pass, while -0.1 and 1.5 are refused. The share is checked
    // even when no fault modes are given.
    if (!ok || options.Faults.Share < 0 || options.Faults.Share > 1) {
        std::fprintf(stderr, "invalid fault share: %s\n", qPrintable(parser.value(faultShareOption)));
        return 2;
    }
    options.Faults.DelaySeconds = parser.value(faultDelayOption).toInt(&ok);
    // A delay of 0 is accepted; negative numbers and text that is not a whole number are refused.
    if (!ok || options.Faults.DelaySeconds < 0) {
        std::fprintf(stderr, "invalid fault delay: %s\n", qPrintable(parser.value(faultDelayOption)));
        return 2;
    }
    // Created after app and so destroyed before it, which keeps the application object there for
    // the server's whole life.
    SampleServer server(options);
    const quint16 chosen = server.Listen(quint16(port));
    // Listen reports the port in use, which differs from the requested one when that was 0; a
    // result of 0 means failure.
    if (chosen == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("listening 127.0.0.1:%u\n", unsigned(chosen));
    // Asks the server for the token instead of the options, so a generated one is printed too.
    std::printf("push token %s\n", qPrintable(server.PushToken()));
    // Output to a pipe is usually buffered and exec blocks, so without the flush a program waiting
    // for these lines could wait until the service ends.
    std::fflush(stdout);
    return app.exec();
}
