// orvane-fake-services: the fake web services as a program, for trying the application by hand
// and for tests that start the real binary.
#include "fakeservices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Does all the setup before listening, so the first client already meets the complete set of
// routes and accounts. A setup step that fails prints its reason to stderr and ends with exit code
// 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-fake-services"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake web services on 127.0.0.1 (prints its base URL)."));
    parser.addHelpOption();
    const QCommandLineOption root("root", "Serve files below <dir> by URL path.", "dir");
    const QCommandLineOption routes("routes", "Scripted answers from <file> (JSON).", "file");
    const QCommandLineOption log("log", "Append each request to <file> as a JSON line.", "file");
    const QCommandLineOption tls("tls", "Speak HTTPS with the self-signed fixture certificate.");
    const QCommandLineOption accounts("accounts",
                                      "Users and codes of the account service from <file> (JSON).", "file");
    parser.addOptions({root, routes, log, tls, accounts});
    // Prints the help or a complaint about unknown options and exits by itself, so the code below
    // sees only valid options.
    parser.process(app);

    QTextStream err(stderr);
    orvane::test::FakeServices services;
    if (parser.isSet(root))
        services.setRoot(parser.value(root));
    QString error;
    if (parser.isSet(routes) && !services.loadRoutes(parser.value(routes), &error)) {
        err << error << '\n';
        return 2;
    }
    if (parser.isSet(accounts) && !services.loadAccounts(parser.value(accounts), &error)) {
        err << error << '\n';
        return 2;
    }
    if (parser.isSet(log) && !services.setLogFile(parser.value(log))) {
        err << "cannot write " << parser.value(log) << '\n';
        return 2;
    }
    if (!services.listen(parser.isSet(tls))) {
        err << "cannot listen on 127.0.0.1\n";
        return 2;
    }
    QTextStream out(stdout);
    // The port is picked at random, so this line is how a caller learns the address. It comes
    // after a successful listen(), and endl flushes it, so a parent reading through a pipe can
    // connect as soon as it arrives.
    out << services.baseUrl() << Qt::endl;
    return app.exec();
}
