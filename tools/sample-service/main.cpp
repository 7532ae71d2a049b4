// The local sample service: "qorv_sample_service [port]" listens on 127.0.0.1 (port 0 or none: a free
// one) and prints the port it listens on.
#include "SampleService.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    quint16 port = 0;
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty()) {
        bool ok = false;
        const uint value = args.first().toUInt(&ok);
        if (!ok || value > 65535) {
            QTextStream(stderr) << "usage: qorv_sample_service [port]\n";
            return 2;
        }
        port = quint16(value);
    }
    Qorvalynx::SampleService::SampleService service;
    const quint16 chosen = service.Listen(port);
    if (chosen == 0) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    QTextStream(stdout) << "Listening on 127.0.0.1:" << chosen << Qt::endl;
    return app.exec();
}
