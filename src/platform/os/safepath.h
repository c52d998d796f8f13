#pragma once
#include <QString>

// Names that come from outside (a device, a profile, a server, a peer) become one path component
// here, and paths built from them stay in their folder. Keeping a damaged file aside is
// AtomicFile::setAside.
namespace SafePath
{

enum class DotFiles { Allowed, Refused };

// One plain file or folder name: not empty, not "." or "..", no "/", "\" or NUL. With
// DotFiles::Refused no leading "." either, so no hidden file.
bool isPlainComponent(const QString &name, DotFiles dotFiles = DotFiles::Allowed);

enum class Form {
    // Every "/", "\" and control character as "_", a leading "." as "_", an empty name as "_". Readable,
    // but two names may meet.
    Replaced,
    // Everything but ASCII letters, digits, "-" and "_" percent-encoded, dots included: no two names
    // meet.
    Encoded,
    // The part after the last "/" or "\" of a name sent as a path; empty when that part is not a plain
    // component or longer than 255 UTF-8 bytes.
    LastComponent,
};

// The name as one component in the given form.
QString toPlainComponent(const QString &name, Form form);

// base + "/" + name when name is a plain component, the cleaned path stays under base and is not a
// symbolic link; empty otherwise.
QString childPath(const QString &base, const QString &name);

} // namespace SafePath
