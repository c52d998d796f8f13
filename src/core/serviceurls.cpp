/*
 * Works out the address of each web service from an environment variable or, failing that, a
 * built-in constant. root picks and checks the bare host address, and base adds the service's path
 * to it. An address of the wrong form is logged and treated like a missing one, so callers need to
 * test only for an empty string.
 */
#include "serviceurls.h"

#include "core/applog.h"
#include "core/buildconstants.h"

#include <QDebug>
#include <QRegularExpression>

namespace ServiceUrls
{

namespace
{
const char *builtin(Service s)
{
    switch (s) {
    case Service::Auth:
        return OrvaneBuiltinUrlAuth;
    case Service::DriverApi:
        return OrvaneBuiltinUrlDriverApi;
    case Service::DriverApi2:
        return OrvaneBuiltinUrlDriverApi2;
    case Service::File:
        return OrvaneBuiltinUrlFile;
    case Service::Software:
        return OrvaneBuiltinUrlSoftware;
    case Service::Firmware:
        return OrvaneBuiltinUrlFirmware;
    case Service::Ai:
        return OrvaneBuiltinUrlAi;
    case Service::Qr:
        return OrvaneBuiltinUrlQr;
    case Service::QrPoll:
        return OrvaneBuiltinUrlQrPoll;
    }
    return "";
}
} // namespace

// A new Service value needs a case here and in builtin(); without one both fall through to an
// empty string.
const char *variableName(Service s)
{
    switch (s) {
    case Service::Auth:
        return "ORVANE_URL_AUTH";
    case Service::DriverApi:
        return "ORVANE_URL_DRIVER_API";
    case Service::DriverApi2:
        return "ORVANE_URL_DRIVER_API2";
    case Service::File:
        return "ORVANE_URL_FILE";
    case Service::Software:
        return "ORVANE_URL_SOFTWARE";
    case Service::Firmware:
        return "ORVANE_URL_FIRMWARE";
    case Service::Ai:
        return "ORVANE_URL_AI";
    case Service::Qr:
        return "ORVANE_URL_QR";
    case Service::QrPoll:
        return "ORVANE_URL_QR_POLL";
    }
    return "";
}

QString root(Service s)
{
    const char *var = variableName(s);
    // A variable that is set but empty still wins over the built-in address and leaves value
    // empty.
    const QString value =
        qEnvironmentVariableIsSet(var) ? qEnvironmentVariable(var) : QString::fromUtf8(builtin(s));
    // The recursion goes one level deep, because Qr itself takes the other branch. Only an empty
    // QrPoll address falls back to the Qr host; a malformed one ends at the check below.
    if (value.isEmpty())
        return s == Service::QrPoll ? root(Service::Qr) : QString();
    static const QRegularExpression form(QStringLiteral("^https?://[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (!form.match(value).hasMatch()) {
        qCCritical(lcApp).noquote() << "ServiceUrls::root()" << var
                                    << "is not http(s)://host[:port]:" << value << "- service not configured";
        return {};
    }
    return value;
}

QString base(Service s)
{
    const QString r = root(s);
    if (r.isEmpty())
        return {};
    switch (s) {
    case Service::Software:
        return r + QStringLiteral("/TolvoDriver/Software/repositoryAudioWin/");
    case Service::Firmware:
        return r + QStringLiteral("/TolvoDriver/Firmware/");
    default:
        return r + QStringLiteral("/");
    }
}

} // namespace ServiceUrls
