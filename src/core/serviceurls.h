#pragma once
#include <QString>

// Roots of the maker's web services. Each comes from a build setting and is overridden by the
// environment variable of the same name (ORVANE_URL_AUTH, ...). An empty root means the service
// is not configured and callers answer "service unavailable" at once.
namespace ServiceUrls
{

// QrPoll: the QR-login service's long-poll host; unset, it is the Qr host.
enum class Service { Auth, DriverApi, DriverApi2, File, Software, Firmware, Ai, Qr, QrPoll };

// "http(s)://host[:port]" as configured, or empty when unset or invalid (invalid values are logged).
QString root(Service service);

// root() followed by the service's fixed path ("/TolvoDriver/Software/repositoryAudioWin/" for
// Software, "/TolvoDriver/Firmware/" for Firmware, "/" otherwise); empty when not configured.
QString base(Service service);

// The environment variable that overrides the service's root.
const char *variableName(Service service);

} // namespace ServiceUrls
