#pragma once
#include <QUrl>

namespace TransferAddress
{

// The HTTP classes only ever talk to absolute http or https addresses with a host. Anything else
// (an empty service root, a relative redirect, another scheme) is refused before a request goes out.
bool isAcceptable(const QUrl &url);

// A redirect from https to http would expose what the secure answer protected.
bool isDowngrade(const QUrl &from, const QUrl &to);

} // namespace TransferAddress
