#pragma once

// Starting the application when the user logs on.
class AutoStart
{
public:
    virtual ~AutoStart() = default;

    // On: the application starts at log-on; off: it does not. Failures are logged, not reported.
    virtual void apply(bool on) = 0;

    // The application starts at log-on already: an entry that starts another copy of it is pointed at
    // this one where the platform moves such entries. Nothing to do by default.
    virtual void refresh() {}
};
