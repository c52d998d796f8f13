#pragma once

// Starting the application when the user logs on.
class AutoStart
{
public:
    virtual ~AutoStart() = default;

    // On: the application starts at log-on; off: it does not. Failures are logged, not reported.
    virtual void apply(bool on) = 0;
};
